#!/bin/sh
# A person's search in the real program, in an SDL2 window on the current X
# display, driven with xdotool: the search dialog that opens at start-up, an
# expression typed and confirmed, a word dragged over and Enter, the editing
# keys in the search field, then a long list scrolled by the wheel and by
# Page Down, and a notch back up. Screenshots and the desktop clipboard are
# left beside OUT; a step that never shows its effect is named in OUT.failed.
#   desktop_search_run.sh WORDFERRET SETTINGS OUT
program="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" &
pid=$!

# Copies (with the keys given) and waits for the clipboard to change from
# what it held, then keeps it in OUT.NAME.txt.
copy_as() {
    name="$1"
    shift
    before=$(holds clipboard)
    xdotool key "$@"
    wait_until holds_other_than clipboard "$before" || fail "clipboard after $name"
    holds clipboard > "$out.$name.txt"
}

find_window "$pid" || fail "no window"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
wait_until dialog_open || fail "dialog at start-up"
shot start

# The dialog has the focus in its search field: type and confirm.
type_text haus
keys Return
wait_until dialog_closed || fail "dialog closing"
wait_until settled || fail "hits"
shot hits

# Drag over the second row (the first hit's target text), copy it, and
# open the dialog from it with Enter; its field, all selected, is copied.
row2=$((Y + 43))
xdotool mousemove $((X + 8)) "$row2" mousedown 1
for step in 20 30 40 50 60 70; do
    xdotool mousemove $((X + step)) "$row2"
    sleep 0.05
done
xdotool mouseup 1
copy_as selection ctrl+c
keys Return
wait_until dialog_open || fail "dialog from Enter"
shot dialog
copy_as field ctrl+c

# The editing keys: the typed text replaces the selected field; Home,
# Delete, End and BackSpace trim it; Left and a typed letter insert. Each
# copy differs from the one before, so that its arrival can be seen.
type_text xbootx
keys Home Delete End BackSpace Left Left
type_text O
copy_as edited ctrl+a ctrl+c
# Shift+Left selects the last two letters; Ctrl+X cuts them, two pastes
# bring them back twice.
keys End shift+Left shift+Left
copy_as cut ctrl+x
copy_as pasted ctrl+v ctrl+v ctrl+a ctrl+c
keys Escape
wait_until dialog_closed || fail "Escape"

# A long list: Ctrl+F opens the dialog; every line with an "e".
keys ctrl+f
wait_until dialog_open || fail "dialog from Ctrl+F"
type_text e
keys Return
wait_until dialog_closed || fail "dialog closing for the long list"
wait_until settled || fail "long list"
shot long
# Each scroll: wait until the window changes, then until it settles.
scroll() {
    name="$1"
    shift
    before=$(window_sum)
    "$@"
    wait_until changed_from "$before" || fail "$name"
    wait_until settled || fail "$name settling"
    shot "$name"
}
scroll wheel xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 5
scroll pagedown xdotool key Next
scroll wheelup xdotool click 4

quit_program
