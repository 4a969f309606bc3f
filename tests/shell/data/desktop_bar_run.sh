#!/bin/sh
# The desktop layout's search bar in the real program on the current X
# display, with the layout the program picks itself (WF_LAYOUT unset) and
# no state file yet: "haus" typed and Return at start-up, the list exported
# with File > Export > CSV; then "hau" and "s" typed with "As you type" on,
# exported again; "zeit" searched, and Up, Up, Down in the field; the
# program ended and started again, Up once more; then the state file
# damaged and the program started once more.
#   desktop_bar_run.sh WORDFERRET SETTINGS STATE OUT
# Left beside OUT: geometry and restart.geometry (the window's place),
# start.png, haus.png, asyoutype.png, damaged.png, NAME.csv (NAME haus,
# asyoutype), up1.txt, up2.txt, down1.txt and restart-up.txt (the field's
# text after each key), err.txt. A step that never shows its effect is
# named in OUT.failed.
program="$1"
settings="$2"
state="$3"
out="$4"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
export WF_BACKEND=sdl WF_ZOOM=1
unset WF_LAYOUT WF_SCREEN_SIZE

start_program() {
    "$program" "$settings" 2>> "$out.err.txt" &
    pid=$!
    find_window "$pid" || fail "no window"
    wait_until drawn || fail "window drawn"
    wait_until settled || fail "window settled"
}

# File is the first button of the menu bar at the top left; Export is the
# fourth entry of its menu, CSV the second of Export's. The save dialog
# takes a full path in its name field.
export_csv() {
    rm -f "$out.$1.csv"
    before=$(window_sum)
    xdotool mousemove $((X + 20)) $((Y + 10)) click 1
    wait_until changed_from "$before" || fail "File menu for $1"
    wait_until settled || fail "File menu settling for $1"
    keys Down Down Down Down Right Down Return
    wait_until dialog_open || fail "save dialog for $1"
    wait_until settled || fail "save dialog settling for $1"
    keys ctrl+a
    type_text "$out.$1.csv"
    keys Return
    wait_until dialog_closed || fail "save dialog closing for $1"
    wait_until test -s "$out.$1.csv" || fail "export for $1"
    wait_until settled || fail "window after the export for $1"
}

# The field's text, through the clipboard.
field_text() {
    printf 'none' | xclip -selection clipboard
    keys ctrl+a ctrl+c
    wait_until holds_other_than clipboard none || true
    holds clipboard > "$out.$1.txt"
}

start_program
window_geometry "$WINDOW"
printf 'X=%s\nY=%s\nWIDTH=%s\nHEIGHT=%s\n' "$X" "$Y" "$WIDTH" "$HEIGHT" > "$out.geometry"
shot start

# The field has the focus at start-up.
xdotool windowfocus --sync "$WINDOW"
type_text haus
keys Return
wait_until settled || fail "hits of haus"
shot haus
export_csv haus

# Ctrl+F selects the field's text; typing replaces it and searches.
xdotool windowfocus --sync "$WINDOW"
keys ctrl+f
type_text hau
wait_until settled || fail "hits of hau"
type_text s
wait_until settled || fail "hits of haus as typed"
shot asyoutype
export_csv asyoutype

xdotool windowfocus --sync "$WINDOW"
keys ctrl+f
type_text zeit
keys Return
wait_until settled || fail "hits of zeit"
keys Up
wait_until settled || fail "first Up"
field_text up1
keys Up
wait_until settled || fail "second Up"
field_text up2
keys Down
wait_until settled || fail "Down"
field_text down1
quit_program

start_program
window_geometry "$WINDOW"
printf 'X=%s\nY=%s\nWIDTH=%s\nHEIGHT=%s\n' "$X" "$Y" "$WIDTH" "$HEIGHT" > "$out.restart.geometry"
xdotool windowfocus --sync "$WINDOW"
keys Up
wait_until settled || fail "Up after the restart"
field_text restart-up
quit_program

printf '# Wordferret state\nHistory1=\\q\n\001\002garbage\n' > "$state"
start_program
shot damaged
quit_program
