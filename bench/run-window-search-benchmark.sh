#!/bin/sh
# A search in the window against wordferret-search --count on Debian's
# German-English word list (1,650 hits for "Haus", MaxHits 9999).
#
#   bench/run-window-search-benchmark.sh [ROUNDS] [EXPRESSION] [DICTIONARY]
#
# Builds Release under build/bench-release and runs wf_window_search_bench:
# the real main window on the headless back end with the system fonts,
# Return pressed in its search dialog, timed to the end of the scan, in turn
# with the scan that wordferret-search --count makes (same process, same
# file, A B A B ...). Then wordferret-search --count itself, as a whole
# process, with hyperfine. Installs trans-de-en and hyperfine when missing.
set -eu

cd "$(dirname "$0")/.."
rounds="${1:-21}"
expression="${2:-Haus}"
dictionary="${3:-/usr/share/trans/de-en}"
build=build/bench-release
# The log sits beside the build folder: on a fresh clone build/ is not there yet.
mkdir -p "$(dirname "$build")"

. bench/missing-packages.sh
install_missing_packages trans-de-en hyperfine

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }
cmake --build "$build" --target wf_window_search_bench wordferret-search \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }

cat "$dictionary" > /dev/null  # from the page cache from now on
"$build/bin/wf_window_search_bench" "$dictionary" "$expression" "$rounds"
echo
echo "wordferret-search --count as a whole process (hyperfine, $rounds runs):"
hyperfine --runs "$rounds" --warmup 2 --style basic --ignore-failure \
    "$build/bin/wordferret-search --settings /dev/null/none --dict '$dictionary' --count -m 9999 '$expression'" \
    2>&1 | grep -E "Time|Range"
