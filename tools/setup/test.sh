#!/bin/sh
# Installs what is missing, checks the formatting and that no layer includes
# a header of a layer above it, then builds and runs every
# test twice: a plain build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer, both with warnings as errors. The plain build is
# also installed and packaged, and both are checked; the names are checked
# against the convention over the plain build.
set -eu

cd "$(dirname "$0")/../.."
tools/setup/install-deps.sh

tools/setup/check-format.sh
tools/setup/check_includes.py

jobs="$(nproc)"

run_suite() {
    build_dir="$1"
    shift
    echo "=== $build_dir"
    # Warnings fail the CI builds only: a developer's build on a newer
    # compiler with new warnings still builds.
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
    cmake --build "$build_dir" -j "$jobs"
    # Every discovered test has a timeout of its own (tests/CMakeLists.txt);
    # this one bounds any other.
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 120
}

run_suite build/ci-plain
# The installed files and the Debian package of the plain build.
tools/setup/check-install.sh build/ci-plain
tools/setup/check-naming.sh build/ci-plain

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/ci-asan -DWF_SANITIZE=ON

echo "All tests passed, plain and with sanitizers."
