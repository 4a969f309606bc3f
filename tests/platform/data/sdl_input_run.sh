#!/bin/sh
# Drives the input probe in a real SDL2 window on the current X display with
# xdotool: keys, a left click, a right click, a drag, the wheel turned up
# and down, a resize of the desktop
# window, then Ctrl+Q, which must end the probe.
#   sdl_input_run.sh PROBE LOG
probe="$1"
log="$2"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    WF_BACKEND=sdl WF_SCREEN_SIZE=240x320 WF_ZOOM=2 "$probe" "$log" &
pid=$!
wid=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.5
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
done
[ -n "$wid" ] || { kill "$pid"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$wid"
step() { xdotool "$@"; sleep 0.3; }
step key Up Down Return Escape Left Delete
step mousemove --window "$wid" 100 60 click 1
step mousemove --window "$wid" 200 200 click 3
step mousemove --window "$wid" 40 40 mousedown 1 mousemove --window "$wid" 120 160 mouseup 1
step mousemove --window "$wid" 80 100 click 4
step click 5
step windowsize "$wid" 600 400
sleep 0.5
step key ctrl+q
for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    exit 1
fi
wait "$pid"
