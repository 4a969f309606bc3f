#!/bin/sh
# Checks the names in our own sources against the convention in
# CONTRIBUTING.md with clang-tidy's identifier-naming check (configured in
# .clang-tidy), in parallel over a configured build's compile_commands.json.
# Usage: tools/setup/check-naming.sh [BUILD_DIR]   (default build/dev)
set -eu

cd "$(dirname "$0")/../.."
build_dir="${1:-build/dev}"
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "check-naming: no $build_dir/compile_commands.json; configure that build first" >&2
    exit 2
fi

root="$(pwd)"
ours="^$root/(bench|core|output|platform|resources|settings|shell|tests|texts|tools|view)/"
# run-clang-tidy fails when any file has a naming error (WarningsAsErrors).
if ! run-clang-tidy -quiet -j "$(nproc)" -p "$build_dir" -header-filter="$ours" "$ours" \
        >"$build_dir/naming-check.log" 2>&1; then
    sed "s/\x1b\[[0-9;]*m//g" "$build_dir/naming-check.log" | grep -E "error:" | sort -u >&2 || true
    echo "check-naming: names break the convention (full output: $build_dir/naming-check.log)" >&2
    exit 1
fi
echo "Naming check passed."
