#!/bin/sh
# A person's search in the real program, in an SDL2 window on the current X
# display, driven with xdotool: the search dialog that opens at start-up, an
# expression typed and confirmed, a word dragged over and Enter, the editing
# keys in the search field, then a long list scrolled by the wheel and by
# Page Down, and a notch back up. Screenshots and the desktop clipboard are left beside OUT.
#   desktop_search_run.sh WORDFERRET SETTINGS OUT
program="$1"
settings="$2"
out="$3"
# In sanitizer builds the display libraries keep a few blocks until exit;
# our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

clipboard() {
    xclip -o -selection clipboard > "$out.$1.txt" 2>/dev/null
}
shot() {
    sleep "${2:-0.5}"
    import -window root "$out.$1.png"
}

WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" &
pid=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Wordferret$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { kill "$pid"; exit 3; }
xdotool getwindowgeometry --shell "$window" > "$out.geometry"
. "$out.geometry"
shot start 1

# The dialog has the focus in its search field: type and confirm.
xdotool type --delay 20 haus
xdotool key Return
shot hits 1

# Drag over the second row (the first hit's target text), copy it, and
# open the dialog from it with Enter; its field, all selected, is copied.
row2=$((Y + 43))
xdotool mousemove $((X + 8)) "$row2" mousedown 1
for step in 20 30 40 50 60 70; do
    xdotool mousemove $((X + step)) "$row2"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
xdotool key ctrl+c
sleep 0.3
clipboard selection
xdotool key Return
shot dialog 1
xdotool key ctrl+c
sleep 0.3
clipboard field

# The editing keys: the typed text replaces the selected field; Home,
# Delete, End and BackSpace trim it; Left and a typed letter insert.
xdotool type --delay 20 xbootx
xdotool key Home Delete End BackSpace Left Left
xdotool type --delay 20 O
xdotool key ctrl+a ctrl+c
sleep 0.3
clipboard edited
# Cut empties the field, two pastes bring the text back twice.
xdotool key ctrl+x
sleep 0.3
clipboard cut
xdotool key ctrl+v ctrl+v ctrl+a ctrl+c
sleep 0.3
clipboard pasted
xdotool key Escape
sleep 0.5

# A long list: Ctrl+F opens the dialog; every line with an "e".
xdotool key ctrl+f
sleep 0.5
xdotool type --delay 20 e
xdotool key Return
shot long 2
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 5
shot wheel
xdotool key Next
shot pagedown
# A notch back up leaves three rows of the page before in view.
xdotool click 4
shot wheelup

xdotool key ctrl+q
wait "$pid"
