#!/bin/sh
# Runs the X error probe twice on the current display and records each
# run's output and exit status in OUT.
#   x_error_run.sh PROBE OUT
probe="$1"
out="$2"
"$probe" > "$out.wake" 2> /dev/null
echo "wake $? $(cat "$out.wake")" > "$out"
"$probe" other > "$out.other" 2> /dev/null
echo "other $? $(cat "$out.other")" >> "$out"
rm -f "$out.wake" "$out.other"
