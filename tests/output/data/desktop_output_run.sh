#!/bin/sh
# A person's export and scratchpad session in the real program, in an SDL2
# window on the current X display, driven with xdotool: a search from the
# dialog that opens at start-up, File > Export > CSV with a typed file name,
# File > Scratchpad > Create, the first hit dragged over and appended
# through the right-click pop-up, File > Scratchpad > Show, and that list
# exported as CSV too. A step that never shows its effect is named in
# OUT.failed.
#   desktop_output_run.sh WORDFERRET SETTINGS SCRATCHPAD OUT
# writes OUT.hits.csv and OUT.pad.csv.
program="$1"
settings="$2"
scratchpad="$3"
out="$4"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

# The test font: rows 12 pixels high from y = 18, the menu bar at the
# bottom of the 480x640 screen with the File button at its left end.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 WF_FONTS=test "$program" "$settings" &
pid=$!

# A file that exists and has stopped growing while the program waited:
# a program kept from running on a loaded machine stops writing too.
written() {
    [ -f "$1" ] && waiting || return 1
    size=$(wc -c < "$1")
    sleep 0.2
    waiting && [ "$(wc -c < "$1")" = "$size" ]
}
# Opens the File menu and walks it with the keys given.
file_menu() {
    before=$(window_sum)
    xdotool mousemove --window "$WINDOW" 23 625 click 1
    wait_until changed_from "$before" || fail "File menu"
    keys "$@"
}
# Export > CSV is second to last: Up reaches Exit, then Export.
export_csv() {
    file_menu Up Up Right Down Return
    wait_until dialog_open || fail "save dialog for $1"
    type_text "$1"
    keys Return
    wait_until dialog_closed || fail "save dialog closing for $1"
    wait_until written "$1" || fail "export $1"
}
# Scratchpad is third: Help, Settings, Scratchpad; its sub-menu opens on
# Create.
scratchpad_menu() { file_menu Down Down Down Right "$@"; }

find_window "$pid" || fail "no window"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
wait_until dialog_open || fail "search dialog at start-up"
type_text haus
keys Return
wait_until dialog_closed || fail "search dialog closing"
wait_until settled || fail "hits"

export_csv "$out.hits.csv"

scratchpad_menu Return
wait_until written "$scratchpad" || fail "Create"

# The first hit: its source row and its target row, dragged over, then the
# pop-up's second entry.
xdotool mousemove --window "$WINDOW" 1 24 mousedown 1
for x in 50 100 200 300 400; do
    xdotool mousemove --window "$WINDOW" "$x" 36
    sleep 0.05
done
xdotool mouseup 1
wait_until settled || fail "selection"
before=$(window_sum)
xdotool mousemove --window "$WINDOW" 30 24 click 3
wait_until changed_from "$before" || fail "pop-up"
keys Down Down Return
wait_until settled || fail "pop-up closing"
wait_until test -s "$scratchpad" || fail "Append to Scratchpad"

before=$(window_sum)
scratchpad_menu Down Return
wait_until changed_from "$before" || fail "Show"
wait_until settled || fail "Show settling"
shot shown

export_csv "$out.pad.csv"

quit_program
