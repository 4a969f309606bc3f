#!/bin/sh
# Runs the filled main window in a real SDL2 window on the current X display,
# photographs the X screen once it has painted, records the desktop window's
# icon property, and lets it end.
# A second start of wordferret meanwhile must hand over to it and end with 0.
#   desktop_list_run.sh PROGRAM SETTINGS EXPRESSION OUT.png WORDFERRET
program="$1"
settings="$2"
expression="$3"
out="$4"
wordferret="$5"
# In sanitizer builds the display libraries (session bus, GL driver) keep a
# few blocks until exit; our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" "$expression" 4000 &
pid=$!
sleep 2
import -window root "$out"
shot=$?
window=$(xdotool search --name '^Wordferret$' | head -n 1)
xprop -id "$window" _NET_WM_ICON > "$out.icon" 2>&1
WF_BACKEND=sdl "$wordferret" "$settings"
echo "second start: $? windows: $(xdotool search --name '^Wordferret$' | wc -l)" > "$out.second"
wait "$pid"
program_rc=$?
[ "$shot" -eq 0 ] && [ "$program_rc" -eq 0 ]
