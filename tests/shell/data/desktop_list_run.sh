#!/bin/sh
# Runs the filled main window in a real SDL2 window on the current X display,
# photographs the X screen once it has painted, records the desktop window's
# icon property, and lets it end.
#   desktop_list_run.sh PROGRAM SETTINGS EXPRESSION OUT.png
program="$1"
settings="$2"
expression="$3"
out="$4"
WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" "$expression" 4000 &
pid=$!
sleep 2
import -window root "$out"
shot=$?
window=$(xdotool search --name '^Wordferret$' | head -n 1)
xprop -id "$window" _NET_WM_ICON > "$out.icon" 2>&1
wait "$pid"
program_rc=$?
[ "$shot" -eq 0 ] && [ "$program_rc" -eq 0 ]
