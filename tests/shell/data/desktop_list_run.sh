#!/bin/sh
# Runs the filled main window in a real SDL2 window on the current X display,
# photographs the X screen once it has painted, records the desktop window's
# icon property, and ends it with Ctrl+Q.
# A second start of wordferret meanwhile must hand over to it and end with 0.
#   desktop_list_run.sh PROGRAM SETTINGS EXPRESSION OUT.png WORDFERRET
program="$1"
settings="$2"
expression="$3"
picture="$4"
wordferret="$5"
out="$picture"
. "$(dirname "$0")/../../support/desktop_steps.sh"
socket=$(instance_socket)
# It closes itself after a minute should the Ctrl+Q below never come.
WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" "$expression" 60000 &
pid=$!
find_window "$pid" || fail "no window"
wait_until menu_bar_drawn || fail "the window drawn"
wait_until settled || fail "the hits drawn"
import -window root "$picture"
shot=$?
xprop -id "$WINDOW" _NET_WM_ICON > "$out.icon" 2>&1
# The window shows before the program listens for second starts.
wait_until listening_on "$socket" || fail "listening for second starts"
WF_BACKEND=sdl "$wordferret" "$settings"
echo "second start: $? windows: $(xdotool search --name '^Wordferret$' | wc -l)" > "$out.second"
quit_program
program_rc=$?
[ "$shot" -eq 0 ] && [ "$program_rc" -eq 0 ]
