#!/bin/sh
# Kills a running wordferret with SIGKILL, which leaves its single-instance
# socket behind, then starts it again on the current X display: the new
# instance must take over the stale socket, so that a third start hands
# over to it and ends with 0.
#   desktop_restart_run.sh WORDFERRET SETTINGS OUT
# OUT gets "key value" lines: killed_socket (left or gone after SIGKILL),
# restarted (yes when the second start opened its window), handover (the
# third start's exit status), windows (desktop windows named Wordferret
# after it), status (the second start's exit status after SIGTERM) and
# socket (gone or left after that).
wordferret="$1"
settings="$2"
out="$3"
# One instance per display: the socket is named after the display too.
display_key=$(printf %s "$DISPLAY" | tr -c 'A-Za-z0-9_-' '_')
socket="$XDG_RUNTIME_DIR/Wordferret@$display_key.instance"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS WF_BACKEND=sdl WF_ZOOM=1

# The window of process $1, or nothing after 10 s.
window_of() {
    for _ in $(seq 40); do
        sleep 0.25
        found=$(xdotool search --pid "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return; }
    done
}

"$wordferret" "$settings" 2>> "$out.err" &
first=$!
[ -n "$(window_of "$first")" ] || { echo "restarted first-never-started" > "$out"; exit 0; }
# The desktop window shows before the program listens for second starts.
for _ in $(seq 40); do
    [ -S "$socket" ] && break
    sleep 0.25
done
kill -KILL "$first"
wait "$first"
if [ -e "$socket" ]; then killed=left; else killed=gone; fi

"$wordferret" "$settings" 2>> "$out.err" &
second=$!
if [ -n "$(window_of "$second")" ]; then restarted=yes; else restarted=no; fi
"$wordferret" "$settings" 2>> "$out.err"
handover=$?
windows=$(xdotool search --name '^Wordferret$' 2>/dev/null | wc -l)

# Gone, or a zombie not yet reaped by this shell (which may reap it while
# the state is read: then nothing is read).
ended() {
    process_state=$(awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null)
    [ -z "$process_state" ] || [ "$process_state" = Z ]
}

kill -TERM "$second"
for _ in $(seq 250); do
    ended "$second" && break
    sleep 0.02
done
if ended "$second"; then
    wait "$second"
    status=$?
else
    kill -KILL "$second"
    wait "$second"
    status=hung
fi
if [ -e "$socket" ]; then left=left; else left=gone; fi
printf 'killed_socket %s\nrestarted %s\nhandover %s\nwindows %s\nstatus %s\nsocket %s\n' \
    "$killed" "$restarted" "$handover" "$windows" "$status" "$left" > "$out"
