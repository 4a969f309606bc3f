#!/bin/sh
# The time from `wordferret --search EXPRESSION` to its printed answer, with
# the window running on Debian's German-English word list under Xvfb: the
# second start's whole process (hand-over, the window's scan and its
# drawing, the answer), timed by hyperfine. Each expression runs twice: with
# the profile's default maximum of 99 hits and with MaxHits 9999 (the whole
# list read for "Haus"). "zzzzqx" finds nothing, so its scan reads all.
#
#   bench/run-lookup-benchmark.sh [RUNS] [DICTIONARY]
#
# Builds Release under build/bench-release. Installs trans-de-en, hyperfine
# and xvfb when missing. WF_LAYOUT=handheld times the handheld layout instead
# of the desktop one.
set -eu

cd "$(dirname "$0")/.."
runs="${1:-30}"
dictionary="${2:-/usr/share/trans/de-en}"
build=build/bench-release

. bench/missing-packages.sh
install_missing_packages trans-de-en hyperfine xvfb xauth

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }
cmake --build "$build" --target wordferret > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
cat "$dictionary" > /dev/null  # from the page cache from now on

cat > "$work/run.sh" <<'SCRIPT'
set -eu
program="$1" dictionary="$2" runs="$3" work="$4"
export XDG_RUNTIME_DIR="$work" WF_BACKEND=sdl WF_ZOOM=1
for max in 99 9999; do
    # A folder each: the window keeps what it remembers (the maximum among
    # it) in a state file beside the settings.
    mkdir -p "$work/$max"
    printf '[Debian]\nDataBase=%s\nOpenDialog=0\nMaxHits=%s\n' "$dictionary" "$max" \
        > "$work/$max/bench.ini"
    "$program" "$work/$max/bench.ini" 2> "$work/window.err" &
    window=$!
    for _ in $(seq 100); do
        [ -S "$work"/Wordferret@*.instance ] 2> /dev/null && break
        sleep 0.1
    done
    sleep 1
    for expression in Haus zzzzqx; do
        echo "MaxHits $max, wordferret --search $expression: $("$program" --search "$expression")"
        hyperfine --runs "$runs" --warmup 3 --style basic --ignore-failure \
            "$program --search $expression" 2>&1 | grep -E "Time|Range"
    done
    kill "$window"
    wait "$window" || true
done
SCRIPT
xvfb-run -a sh "$work/run.sh" "$PWD/$build/bin/wordferret" "$dictionary" "$runs" "$work"
