#!/bin/sh
# Searches in the real program in an SDL2 window on the current X display,
# drags over the first hit, copies it with Ctrl+C and then with the
# selection's pop-up menu (a right click, then Copy), and records what the
# desktop's clipboard and primary selection hold.
#   desktop_selection_run.sh WORDFERRET SETTINGS EXPRESSION OUT
# writes OUT.clipboard, OUT.primary and OUT.popup.
program="$1"
settings="$2"
expression="$3"
out="$4"
# In sanitizer builds the display libraries keep a few blocks until exit;
# our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
# The test font: rows 12 pixels high from y = 18, so the first hit's source
# line is the row at y 18..29 and its target line the row at 30..41.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 WF_FONTS=test "$program" "$settings" &
pid=$!
wid=""
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    sleep 0.5
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
done
[ -n "$wid" ] || { kill "$pid"; exit 1; }
sleep 1.5  # the search dialog opens at start-up
xdotool windowfocus --sync "$wid"
step() { xdotool "$@"; sleep 0.5; }
step type --delay 50 "$expression"
step key Return
sleep 1.5  # the scan
step mousemove --window "$wid" 1 24 mousedown 1
step mousemove --window "$wid" 200 30
step mousemove --window "$wid" 400 36
step mouseup 1
step key ctrl+c
xclip -o -selection clipboard > "$out.clipboard" 2>&1
xclip -o -selection primary > "$out.primary" 2>&1
# Other text on the clipboard, then the pop-up's Copy.
printf 'replaced' | xclip -i -selection clipboard
sleep 0.3
step mousemove --window "$wid" 30 24 click 3
step key Down Return
xclip -o -selection clipboard > "$out.popup" 2>&1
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
