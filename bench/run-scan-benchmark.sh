#!/bin/sh
# Times wordferret-search --count against grep and ripgrep on a tenfold copy
# of Debian's German-English word list, and prints the ratios side by side.
# wc -l, which only reads the file and counts its line ends, is the floor
# that reading the file costs.
#
#   bench/run-scan-benchmark.sh [RUNS]
#
# Installs trans-de-en, ripgrep and hyperfine when missing, builds
# wordferret-search in Release under build/bench-release and the word list
# copy under build/bench-data (both git-ignored; the list is never committed).
set -eu

cd "$(dirname "$0")/.."
runs="${1:-20}"
source_list=/usr/share/trans/de-en
data_dir=build/bench-data
data="$data_dir/de-en-x10.txt"
tool=build/bench-release/bin/wordferret-search

# --- what the benchmark needs ------------------------------------------------
. bench/missing-packages.sh
install_missing_packages trans-de-en ripgrep hyperfine time

. bench/tenfold-word-list.sh
build_tenfold_word_list "$source_list" "$data"

cmake -S . -B build/bench-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > build/bench-release.log 2>&1 || { cat build/bench-release.log; exit 1; }
cmake --build build/bench-release --target wordferret-search > build/bench-release.log 2>&1 \
    || { cat build/bench-release.log; exit 1; }

# Warm the page cache: every tool reads the file from memory.
cat "$data" > /dev/null

size=$(wc -c < "$data")
echo "File: $data, $size bytes; $runs runs per command (hyperfine, mean)"
echo

# --- timing -----------------------------------------------------------------
# hyperfine's mean in milliseconds; the command runs through sh so that
# grep's output can be piped (grep -c writing to /dev/null stops at the
# first match).
mean_ms() {
    hyperfine --runs "$runs" --warmup 2 --ignore-failure --style none \
        --export-csv "$data_dir/timing.csv" "$1" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$data_dir/timing.csv"
}

quote() {
    printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"
}

printf '%9s %9s %9s %9s %9s %8s  %8s %8s %8s  %-15s  %s\n' \
    "wf ms" "grep ms" "rg-nm ms" "rg ms" "wc ms" "wf GB/s" "wf/rg-nm" "wf/rg" "wf/wc" \
    "hits wf / rg" "query"
for query in "Haus" "house" "zzyzxq" "Größe" "to be"; do
    q=$(quote "$query")
    wf=$(mean_ms "$tool --settings /dev/null/none --dict $data --count -m 0 $q 2>/dev/null | cat")
    grep_ms=$(mean_ms "grep -c -i -F $q $data | cat")
    rg_nommap=$(mean_ms "rg -c -i -F --no-mmap $q $data | cat")
    rg_mmap=$(mean_ms "rg -c -i -F --mmap $q $data | cat")
    wc_ms=$(mean_ms "wc -l $data | cat")
    wf_hits=$("$tool" --settings /dev/null/none --dict "$data" --count -m 0 "$query" 2>/dev/null || true)
    rg_hits=$(rg -c -i -F --no-mmap "$query" "$data" || echo 0)
    awk -v q="$query" -v wf="$wf" -v g="$grep_ms" -v rn="$rg_nommap" -v r="$rg_mmap" \
        -v wc="$wc_ms" -v size="$size" -v wh="$wf_hits" -v rh="$rg_hits" 'BEGIN {
        printf "%9.1f %9.1f %9.1f %9.1f %9.1f %8.2f  %8.2f %8.2f %8.2f  %-15s  \"%s\"\n",
            wf, g, rn, r, wc, size / (wf / 1000) / 1e9, wf / rn, wf / r, wf / wc, wh " / " rh, q }'
done

echo
echo "Peak memory (maximum resident set size):"
for query in "Haus" "to be"; do
    /usr/bin/time -v "$tool" --settings /dev/null/none --dict "$data" --count -m 0 "$query" \
        2> "$data_dir/time.txt" > /dev/null || true
    printf '  wordferret-search --count -m 0 %-8s %6s KB\n' "'$query'" \
        "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$data_dir/time.txt")"
done
/usr/bin/time -v rg -c -i -F --no-mmap "Haus" "$data" 2> "$data_dir/time.txt" > /dev/null || true
printf '  rg -c -i -F --no-mmap %-17s %6s KB\n' "'Haus'" \
    "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$data_dir/time.txt")"
echo
echo "wf: wordferret-search --count -m 0; grep: grep -c -i -F; rg-nm: rg -c -i -F --no-mmap;"
echo "rg: rg -c -i -F --mmap; wc: wc -l. All outputs piped."
echo "Ratios below 1.00 mean wordferret-search was faster. Hit line counts may differ"
echo "where the dictionary rules differ from a plain substring search (comment lines,"
echo "\"#\" removed inside a line, blank runs stored as one blank)."
