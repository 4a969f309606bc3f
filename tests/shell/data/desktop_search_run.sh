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
# In sanitizer builds the display libraries keep a few blocks until exit;
# our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" &
pid=$!

fail() {
    echo "$1" > "$out.failed"
    kill "$pid" 2>/dev/null
    exit 4
}

clipboard_is_not() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]; }
shot() { import -window root "$out.$1.png"; }
# Copies (with the keys given) and waits for the clipboard to change from
# what it held, then keeps it in OUT.NAME.txt.
copy_as() {
    name="$1"
    shift
    before=$(xclip -o -selection clipboard 2>/dev/null)
    xdotool key "$@"
    wait_until clipboard_is_not "$before" || fail "clipboard after $name"
    xclip -o -selection clipboard > "$out.$name.txt" 2>/dev/null
}

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Wordferret$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window"
xdotool getwindowgeometry --shell "$window" > "$out.geometry"
window_geometry "$window"
wait_until dialog_open || fail "dialog at start-up"
shot start

# The dialog has the focus in its search field: type and confirm.
xdotool type --delay 20 haus
xdotool key Return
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
xdotool key Return
wait_until dialog_open || fail "dialog from Enter"
shot dialog
copy_as field ctrl+c

# The editing keys: the typed text replaces the selected field; Home,
# Delete, End and BackSpace trim it; Left and a typed letter insert. Each
# copy differs from the one before, so that its arrival can be seen.
xdotool type --delay 20 xbootx
xdotool key Home Delete End BackSpace Left Left
xdotool type --delay 20 O
copy_as edited ctrl+a ctrl+c
# Shift+Left selects the last two letters; Ctrl+X cuts them, two pastes
# bring them back twice.
xdotool key End shift+Left shift+Left
copy_as cut ctrl+x
copy_as pasted ctrl+v ctrl+v ctrl+a ctrl+c
xdotool key Escape
wait_until dialog_closed || fail "Escape"

# A long list: Ctrl+F opens the dialog; every line with an "e".
xdotool key ctrl+f
wait_until dialog_open || fail "dialog from Ctrl+F"
xdotool type --delay 20 e
xdotool key Return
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

xdotool key ctrl+q
wait "$pid"
