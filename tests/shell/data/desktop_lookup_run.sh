#!/bin/sh
# Look-ups from outside the window, in the real program on the current X
# display, as a hot key or a terminal gives them: --help, which opens no
# window; --search with no instance running, which opens the window with
# its hits; then, with that window running, --search for nothing, --search
# haus, --selection on the primary selection "  Haus, " and a malformed
# request written straight to the single-instance socket. After each
# look-up that finds hits the window's list is exported with File > Export
# > CSV.
#   desktop_lookup_run.sh WORDFERRET SETTINGS OUT
# Left beside OUT: help.txt and help.status (the --help output, its exit
# status), help.windows (windows open after it), NAME.txt and NAME.status
# (what each look-up printed and its exit status, NAME one of nothing,
# haus, selection), NAME.csv (the list exported after it, NAME one of
# start, haus, selection), malformed.reply and malformed.same (the socket's
# reply and "yes" when the window was unchanged), and err.txt (the window's
# standard error). A step that never shows its effect is named in OUT.failed.
program="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
export WF_BACKEND=sdl WF_ZOOM=1 WF_LAYOUT=handheld
socket=$(instance_socket)

wordferret_windows() { xdotool search --name '^Wordferret$' 2> /dev/null | wc -l; }

"$program" --help > "$out.help.txt" 2>&1
echo $? > "$out.help.status"
sleep 0.5
wordferret_windows > "$out.help.windows"

# No instance runs: this start is the window, and it searches at once.
"$program" --search haus "$settings" 2> "$out.err.txt" &
pid=$!
find_window "$pid" || fail "no window"
wait_until listening_on "$socket" || fail "listening"
wait_until menu_bar_drawn || fail "window drawn"
wait_until settled || fail "hits at start"
shot start

export_csv start

# Each look-up from a second start: its output, its status, the list.
look_up() {
    name="$1"
    shift
    "$program" "$@" > "$out.$name.txt" 2>> "$out.$name.txt"
    echo $? > "$out.$name.status"
    wait_until settled || fail "window after $name"
}
look_up nothing --search zzzzqx
look_up haus --search haus
export_csv haus
look_up nothing-again --search zzzzqx
printf '  Haus, ' | xclip -selection primary
wait_until test "$(holds primary)" = "  Haus, " || fail "primary selection"
look_up selection --selection
export_csv selection

# A request no start sends: refused, logged, and the window stays as it was.
before=$(window_sum)
python3 - "$socket" > "$out.malformed.reply" <<'PYTHON'
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.sendall(b"search \x01haus\n")
sys.stdout.write(s.recv(16).decode())
PYTHON
sleep 0.5
wait_until settled || fail "window after the malformed request"
if [ "$(window_sum)" = "$before" ]; then echo yes; else echo no; fi > "$out.malformed.same"

quit_program
