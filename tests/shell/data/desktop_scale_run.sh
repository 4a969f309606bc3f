#!/bin/sh
# The main window in a real SDL2 window on the current X display, before and
# after xdotool resizes it: a search for "haus" through the search dialog,
# then screenshots of the list (OUT.list-before.png, OUT.list-after.png)
# and of the search dialog opened again (OUT.dialog-before.png,
# OUT.dialog-after.png), the window's geometry before and after beside
# them (OUT.geometry-before, OUT.geometry-after).
#   desktop_scale_run.sh WORDFERRET SETTINGS OUT WIDTH HEIGHT
# The environment gives the zoom and the screen size the program starts
# with.
program="$1"
settings="$2"
out="$3"
new_width="$4"
new_height="$5"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_LAYOUT=handheld WF_FONTS=test "$program" "$settings" &
pid=$!

find_window "$pid" || fail "no window"
# At the screen's corner, so that the grown window stays on the screen.
xdotool windowmove --sync "$WINDOW" 0 0
window_geometry "$WINDOW"
wait_until menu_bar_drawn || fail "the window drawn"
wait_until settled || fail "start"

# Return in the list opens the search dialog; the focus is in its field.
open_dialog() {
    xdotool windowfocus --sync "$WINDOW" 2> /dev/null
    keys Return
    wait_until dialog_open || fail "search dialog $1"
    wait_until settled || fail "search dialog $1 settling"
}
close_dialog() {
    keys Escape
    wait_until dialog_closed || fail "search dialog closed $1"
    wait_until settled || fail "search dialog closed $1 settling"
}

open_dialog first
type_text haus
keys Return
wait_until dialog_closed || fail "the search"
wait_until settled || fail "the hits"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry-before"
shot list-before
open_dialog before
shot dialog-before
close_dialog before

xdotool windowsize "$WINDOW" "$new_width" "$new_height"
resized() {
    window_geometry "$WINDOW"
    [ "$WIDTH" -eq "$new_width" ] && [ "$HEIGHT" -eq "$new_height" ]
}
wait_until resized || fail "resized"
wait_until menu_bar_drawn || fail "drawn at the new size"
wait_until settled || fail "resized settling"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry-after"
shot list-after
open_dialog after
shot dialog-after
close_dialog after
quit_program
