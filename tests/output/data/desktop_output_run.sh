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
# In sanitizer builds the display libraries keep a few blocks until exit;
# our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
rm -f "$out.failed"

# The test font: rows 12 pixels high from y = 18, the menu bar at the
# bottom of the 480x640 screen with the File button at its left end.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 WF_FONTS=test "$program" "$settings" &
pid=$!

fail() {
    echo "$1" > "$out.failed"
    import -window root "$out.failed.png" 2>/dev/null
    kill "$pid" 2>/dev/null
    exit 4
}
# Waits (up to 10 s) until the command succeeds: the program answers in its
# own time, more slowly on a busy machine.
wait_until() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
window_sum() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage rgb:- 2>/dev/null | md5sum
}
# A dialog's caption strip crosses the window's middle column.
dialog_open() {
    import -window root -crop "1x$HEIGHT+$((X + WIDTH / 2))+$Y" +repage -depth 8 txt:- 2>/dev/null |
        grep -q '#0046A0'
}
dialog_closed() { ! dialog_open; }
settled() {
    first=$(window_sum)
    sleep 0.3
    [ "$(window_sum)" = "$first" ]
}
changed_from() { [ "$(window_sum)" != "$1" ]; }
# A file that exists and has stopped growing.
written() {
    [ -f "$1" ] || return 1
    size=$(wc -c < "$1")
    sleep 0.2
    [ "$(wc -c < "$1")" = "$size" ]
}
key() { xdotool key --delay 60 "$@"; }
# Opens the File menu and walks it with the keys given.
file_menu() {
    before=$(window_sum)
    xdotool mousemove --window "$wid" 23 625 click 1
    wait_until changed_from "$before" || fail "File menu"
    key "$@"
}
# Export > CSV is second to last: Up reaches Exit, then Export.
export_csv() {
    file_menu Up Up Right Down Return
    wait_until dialog_open || fail "save dialog for $1"
    xdotool type --delay 20 "$1"
    key Return
    wait_until dialog_closed || fail "save dialog closing for $1"
    wait_until written "$1" || fail "export $1"
}
# Scratchpad is third: Help, Settings, Scratchpad; its sub-menu opens on
# Create.
scratchpad_menu() { file_menu Down Down Down Right "$@"; }

wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --name '^Wordferret$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || fail "no window"
xdotool getwindowgeometry --shell "$wid" > "$out.geometry"
. "$out.geometry"
wait_until dialog_open || fail "search dialog at start-up"
xdotool type --delay 20 haus
key Return
wait_until dialog_closed || fail "search dialog closing"
wait_until settled || fail "hits"

export_csv "$out.hits.csv"

scratchpad_menu Return
wait_until written "$scratchpad" || fail "Create"

# The first hit: its source row and its target row, dragged over, then the
# pop-up's second entry.
xdotool mousemove --window "$wid" 1 24 mousedown 1
for x in 50 100 200 300 400; do
    xdotool mousemove --window "$wid" "$x" 36
    sleep 0.05
done
xdotool mouseup 1
wait_until settled || fail "selection"
before=$(window_sum)
xdotool mousemove --window "$wid" 30 24 click 3
wait_until changed_from "$before" || fail "pop-up"
key Down Down Return
wait_until settled || fail "pop-up closing"
for _ in $(seq 100); do
    [ -s "$scratchpad" ] && break
    sleep 0.1
done
[ -s "$scratchpad" ] || fail "Append to Scratchpad"

before=$(window_sum)
scratchpad_menu Down Return
wait_until changed_from "$before" || fail "Show"
wait_until settled || fail "Show settling"
import -window root "$out.shown.png"

export_csv "$out.pad.csv"

key ctrl+q
wait "$pid"
