#!/bin/sh
# Look-ups handed to the real program while it scans a dictionary whose
# scan runs for half a minute: each new one must cancel the running scan
# and run instead. The first two starts wait for their answers; the third
# does not wait, and cancels the second's scan.
#   desktop_lookup_cancel_run.sh WORDFERRET SETTINGS OUT
# Left beside OUT: NAME.txt and NAME.status (output and exit status of the
# starts first, second and third), and err.txt (the window's standard
# error). A step that never shows its effect is named in OUT.failed.
program="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
export WF_BACKEND=sdl WF_ZOOM=1 WF_LAYOUT=handheld
socket=$(instance_socket)

"$program" "$settings" 2> "$out.err.txt" &
pid=$!
find_window "$pid" || fail "no window"
wait_until listening_on "$socket" || fail "listening"
wait_until menu_bar_drawn || fail "window drawn"

# Starts a look-up in the background; its pid is left in looker.
look_up() {
    name="$1"
    shift
    "$program" "$@" > "$out.$name.txt" 2>&1 &
    looker=$!
}
# Waits for the look-up's start to end and keeps its status.
answered() {
    wait_until ended "$2" || fail "answer to $1"
    wait "$2"
    echo $? > "$out.$1.status"
}
# The window is scanning: it keeps the processor busy.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
scanning() {
    first_ticks=$(ticks)
    sleep 0.3
    [ $(($(ticks) - first_ticks)) -gt 5 ]
}

look_up first --search eins
first=$looker
wait_until scanning || fail "the first scan"
look_up second --search zwei
second=$looker
answered first "$first"
wait_until scanning || fail "the second scan"
look_up third --search drei --no-wait
answered third "$looker"
answered second "$second"
wait_until scanning || fail "the third scan"

# Ctrl+Q stops the third scan and ends the program.
find_window "$pid"
quit_program
