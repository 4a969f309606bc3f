#!/bin/sh
# Kills a running wordferret with SIGKILL, which leaves its single-instance
# socket behind, then starts it again on the current X display: the new
# instance must take over the stale socket, so that a third start hands
# over to it and ends with 0.
#   desktop_restart_run.sh WORDFERRET SETTINGS OUT
# OUT gets "key value" lines: killed_socket (left or gone after SIGKILL),
# restarted (yes when the second start opened its window and listens on
# the socket), handover (the third start's exit status), windows (desktop
# windows named Wordferret after it), status (the second start's exit
# status after SIGTERM) and socket (gone or left after that).
wordferret="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
socket=$(instance_socket)
export WF_BACKEND=sdl WF_ZOOM=1

"$wordferret" "$settings" 2>> "$out.err" &
first=$!
find_window "$first" || { echo "restarted first-never-started" > "$out"; exit 0; }
# The desktop window shows before the program listens for second starts.
wait_until test -S "$socket" || { echo "restarted first-never-listened" > "$out"; exit 0; }
kill -KILL "$first"
wait "$first"
if [ -e "$socket" ]; then killed=left; else killed=gone; fi

"$wordferret" "$settings" 2>> "$out.err" &
second=$!
# It takes the socket over after its window shows; a third start before
# then would find nobody answering.
if find_window "$second" && wait_until listening_on "$socket"; then restarted=yes; else restarted=no; fi
"$wordferret" "$settings" 2>> "$out.err"
handover=$?
windows=$(xdotool search --name '^Wordferret$' 2> /dev/null | wc -l)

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
