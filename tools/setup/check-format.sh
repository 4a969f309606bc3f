#!/bin/sh
# Checks that every C++ source and header of ours is formatted as the
# checked-in .clang-format says, without changing any file.
# Usage: tools/setup/check-format.sh   (fix with clang-format -i FILE)
set -eu

cd "$(dirname "$0")/../.."
if ! find bench core output platform resources settings shell tests texts tools view \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror; then
    echo "check-format: the files above differ from .clang-format; run clang-format -i on them" >&2
    exit 1
fi
echo "Format check passed."
