#!/bin/sh
# The result list laid out again after a resize, on a full list store of
# Debian's German-English word list (MaxHits 9999; the store fills first).
#
#   bench/run-list-relayout-benchmark.sh [ROUNDS] [EXPRESSION] [DICTIONARY]
#
# Builds Release under build/bench-release and runs wf_list_relayout_bench:
# the real main window on the headless back end with the system fonts,
# one search that fills the store, then the width changed between 1200 and
# 480 pixels, timed for the new layout alone and for the whole resize with
# its repaint. The target is one frame (16 ms). Installs trans-de-en when
# missing.
set -eu

cd "$(dirname "$0")/.."
rounds="${1:-21}"
expression="${2:-zeit}"
dictionary="${3:-/usr/share/trans/de-en}"
build=build/bench-release

. bench/missing-packages.sh
install_missing_packages trans-de-en

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }
cmake --build "$build" --target wf_list_relayout_bench > "$build.log" 2>&1 ||
    { cat "$build.log"; exit 1; }

cat "$dictionary" > /dev/null  # from the page cache from now on
"$build/bin/wf_list_relayout_bench" "$dictionary" "$expression" "$rounds"
