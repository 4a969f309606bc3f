#!/bin/sh
# Start-up and memory of the wordferret window under Xvfb, as it starts by
# default (SDL's software renderer) and with WF_RENDERER=accelerated (an
# accelerated SDL renderer, the former default), in turn (A B A B ...), so
# both see the same load on the machine.
#
#   bench/run-startup-benchmark.sh [RUNS]
#
# Each run starts the Release build of wordferret with the sample settings
# (the search dialog opens at once) and a probe preloaded from outside the
# program: at the first presented frame it notes the time since the launch
# and asks the window to close, as its close button would. The launcher
# reports, per run: milliseconds to the first presented frame, milliseconds
# to the end of the process (the closed window), processor milliseconds and
# peak resident memory (the kernel's accounting of the reaped process).
# Printed are the medians, with min and max. Wall times on a shared machine
# are noisy; processor time and memory are steadier.
set -eu

cd "$(dirname "$0")/.."
runs="${1:-15}"
build=build/bench-release

for program in xvfb-run cmake; do
    command -v "$program" > /dev/null || { echo "$program is missing (tools/setup/install-deps.sh)"; exit 1; }
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }
cmake --build "$build" --target wordferret wf_first_present_probe wf_startup_launcher \
    > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }

program="$build/bin/wordferret"
probe=$(find "$build/bench/startup" -name '*wf_first_present_probe.so' | head -n 1)
launcher="$build/bin/wf_startup_launcher"
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# One Xvfb for all runs; each run is its own process start. A private
# runtime folder keeps the single-instance socket away from a running copy.
export XDG_RUNTIME_DIR="$results"
xvfb-run -a -s "-screen 0 1280x1400x24" sh -c '
    i=0
    while [ "$i" -lt "$1" ]; do
        env -u WF_RENDERER "$3" "$4" "$5" >> "$2/default"
        WF_RENDERER=accelerated "$3" "$4" "$5" >> "$2/accelerated"
        i=$((i + 1))
    done' sh "$runs" "$results" "$launcher" "$probe" "$program"

# Column $2 of file $1: "median (min-max)".
summary() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '
        { v[NR] = $1 }
        END { printf "%8.1f (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

echo "wordferret start-up under Xvfb, $runs runs each, median (min-max)"
printf '%-12s %-22s %-22s %-22s %-26s %s\n' renderer "first frame ms" "closed ms" \
    "processor ms" "peak memory KiB" "exits"
for mode in default accelerated; do
    file="$results/$mode"
    printf '%-12s %-22s %-22s %-22s %-26s %s\n' "$mode" "$(summary "$file" 1)" \
        "$(summary "$file" 2)" "$(summary "$file" 3)" "$(summary "$file" 4)" \
        "$(cut -d' ' -f5 "$file" | sort | uniq -c | awk '{ printf "%s x%s ", $2, $1 }')"
done
echo "accelerated: WF_RENDERER=accelerated, the former default."
echo "A first frame of -1 means the probe saw none."
