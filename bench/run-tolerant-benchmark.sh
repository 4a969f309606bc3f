#!/bin/sh
# Times the error-tolerant search, wordferret-search --count -k N, against
# ugrep -c -i -ZN and tre-agrep -c -i -N on Debian's German-English word list
# and on its tenfold copy, side by side, and prints the ratios.
#
#   bench/run-tolerant-benchmark.sh [RUNS]
#
# Installs trans-de-en, ugrep, tre-agrep and hyperfine when missing, builds
# wordferret-search in Release under build/bench-release and the tenfold copy
# under build/bench-data (both git-ignored; the list is never committed).
set -eu

cd "$(dirname "$0")/.."
runs="${1:-10}"
source_list=/usr/share/trans/de-en
data_dir=build/bench-data
tenfold="$data_dir/de-en-x10.txt"
tool=build/bench-release/bin/wordferret-search

. bench/missing-packages.sh
install_missing_packages trans-de-en ugrep tre-agrep hyperfine
. bench/tenfold-word-list.sh
build_tenfold_word_list "$source_list" "$tenfold"

cmake -S . -B build/bench-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > build/bench-release.log 2>&1 || { cat build/bench-release.log; exit 1; }
cmake --build build/bench-release --target wordferret-search > build/bench-release.log 2>&1 \
    || { cat build/bench-release.log; exit 1; }

# hyperfine's mean in milliseconds. Every command's output is piped: ugrep
# and grep stop at the first match when they write to /dev/null.
mean_ms() {
    hyperfine --runs "$2" --warmup 1 --ignore-failure --style none \
        --export-csv "$data_dir/tolerant-timing.csv" "$1" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$data_dir/tolerant-timing.csv"
}

export LC_ALL=C.UTF-8
for data in "$source_list" "$tenfold"; do
    tre_runs=3
    [ "$data" = "$tenfold" ] && tre_runs=1
    cat "$data" > /dev/null
    echo "File: $data, $(wc -c < "$data") bytes; $runs runs per command (hyperfine, mean)"
    printf '%2s %9s %9s %9s %9s %9s  %-21s  %s\n' \
        "N" "wf ms" "ugrep ms" "tre ms" "wf/ugrep" "wf/tre" "hits wf/ugrep/tre" "query"
    for errors in 1 2; do
        for query in "Gebeude" "Hauss" "in der Naehe" "Strasse" "tomatoe"; do
            q="'$query'"
            wf=$(mean_ms "$tool --settings /dev/null/none --dict $data --count -m 0 -k $errors $q | cat" \
                "$runs")
            ug=$(mean_ms "ugrep -c -i -Z$errors $q $data | cat" "$runs")
            # tre-agrep takes seconds a run, tens of them on the tenfold copy.
            tre=$(mean_ms "tre-agrep -c -i -$errors $q $data | cat" "$tre_runs")
            hits="$("$tool" --settings /dev/null/none --dict "$data" --count -m 0 -k "$errors" \
                "$query" 2> /dev/null || true)/$(ugrep -c -i -Z"$errors" "$query" "$data" || true)"
            hits="$hits/$(tre-agrep -c -i -"$errors" "$query" "$data" || true)"
            awk -v n="$errors" -v wf="$wf" -v ug="$ug" -v tre="$tre" -v h="$hits" -v q="$query" \
                'BEGIN { printf "%2d %9.1f %9.1f %9.1f %9.2f %9.2f  %-21s  \"%s\"\n",
                    n, wf, ug, tre, wf / ug, wf / tre, h, q }'
        done
    done
    echo
done
echo "Ratios below 1.00 mean wordferret-search was faster. ugrep -Z requires the"
echo "first character to match, so it finds fewer lines; tre-agrep counts as"
echo "wordferret-search does."
