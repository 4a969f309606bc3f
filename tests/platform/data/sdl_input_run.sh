#!/bin/sh
# Drives the input probe in a real SDL2 window on the current X display with
# xdotool: keys, a left click, a right click, a drag, the wheel turned up
# and down, a resize of the desktop window, then Ctrl+Q, which must end
# the probe. Each step waits until the probe has logged its last message;
# one that never shows is named in LOG.failed.
#   sdl_input_run.sh PROBE LOG
probe="$1"
log="$2"
out="$log"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
WF_BACKEND=sdl WF_SCREEN_SIZE=240x320 WF_ZOOM=2 "$probe" "$log" &
pid=$!
find_window "$pid" || fail "no window"
wait_until grep -qx "size 240 320" "$log" || fail "first size"
xdotool windowfocus --sync "$WINDOW"
logged() { grep -qx "$1" "$log"; }
# STEP LAST-LINE XDOTOOL-ARGUMENTS...
step() {
    name="$1"
    last="$2"
    shift 2
    xdotool "$@"
    wait_until logged "$last" || fail "$name"
}
step keys "key 46 0" key Up Down Return Escape Left Delete
step click "up 50 30 0" mousemove --window "$WINDOW" 100 60 click 1
step "right click" "up 100 100 0" mousemove --window "$WINDOW" 200 200 click 3
step drag "up 60 80 0" mousemove --window "$WINDOW" 40 40 mousedown 1 \
    mousemove --window "$WINDOW" 120 160 mouseup 1
step "wheel up" "wheel 120 40 50" mousemove --window "$WINDOW" 80 100 click 4
step "wheel down" "wheel -120 40 50" click 5
step resize "size 300 200" windowsize "$WINDOW" 600 400
step "Ctrl+Q" "close" key ctrl+q
wait_until ended "$pid" || fail "ending after Ctrl+Q"
wait "$pid"
