#!/bin/sh
# Starts wordferret in a real SDL2 window on the current X display, brings
# it into a state, ends it from outside and records how it ended.
#   desktop_lifecycle_run.sh WORDFERRET SETTINGS STATE END OUT
# STATE: idle; dialog (the search dialog, which the settings open at
#   start-up); menu (the File menu, opened with a click on its button);
#   scan (a search started from the dialog); popup (a search from the
#   dialog, a hit selected with the mouse and the list's pop-up menu opened
#   on it with the right button).
# END: display (the X server is killed; the program then runs on an X server
#   of its own, since the one of xvfb-run must outlive this script) or a
#   signal name (TERM, INT, HUP).
# OUT gets one "key value" line each: status (the exit status, or "hung"
# when it did not end within 5 s), elapsed_ms (from the end request to the
# process being gone), busy_ticks (processor ticks it used in the half
# second before the end request), listening (yes when the single-instance
# socket was there before the end) and socket (gone or left after it).
# OUT.err gets the program's standard error, OUT.png the screen just
# before the end (and for a pop-up, OUT.before.png the screen before it
# opened).
wordferret="$1"
settings="$2"
state="$3"
end="$4"
out="$5"
. "$(dirname "$0")/../../support/desktop_steps.sh"
# In sanitizer builds the display libraries keep a few blocks until exit.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

if [ "$end" = display ]; then
    Xvfb -displayfd 3 -screen 0 800x800x24 -nolisten tcp 3> "$out.display" 2> /dev/null &
    server=$!
    for _ in $(seq 40); do
        [ -s "$out.display" ] && break
        sleep 0.25
    done
    DISPLAY=":$(cat "$out.display")"
    export DISPLAY
    unset XAUTHORITY
fi

# One instance per display: the socket is named after the display too.
display_key=$(printf %s "$DISPLAY" | tr -c 'A-Za-z0-9_-' '_')
socket="$XDG_RUNTIME_DIR/Wordferret@$display_key.instance"

# A background job of a script starts with SIGINT ignored, and the program
# keeps an ignored stop signal ignored; started from a terminal or a
# desktop it has them all at their defaults, as here.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 env --default-signal=INT,HUP,TERM \
    "$wordferret" "$settings" 2> "$out.err" &
pid=$!

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Gone, or a zombie not yet reaped by this shell (which may reap it while
# the state is read: then nothing is read).
ended() {
    process_state=$(awk '{ print $3 }' "/proc/$pid/stat" 2> /dev/null)
    [ -z "$process_state" ] || [ "$process_state" = Z ]
}

wid=""
for _ in $(seq 40); do
    sleep 0.25
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
done
[ -n "$wid" ] || { echo "status no-window" > "$out"; kill -KILL "$pid"; exit 0; }
# The desktop window shows before the program listens for second starts.
for _ in $(seq 40); do
    [ -S "$socket" ] && break
    sleep 0.25
done
window_geometry "$wid"
# The state is reached when the window shows it; else the record says so.
unreached() {
    echo "status unreached:$1" > "$out"
    kill -KILL "$pid"
    exit 0
}
case "$state" in
    idle)
        wait_until settled || unreached "settled window"
        ;;
    dialog)
        wait_until dialog_open || unreached "dialog at start-up"
        ;;
    menu)
        wait_until settled || unreached "settled window"
        before=$(window_sum)
        # The File button at the left end of the menu bar.
        xdotool mousemove --window "$wid" 23 625 click 1
        wait_until changed_from "$before" || unreached "File menu"
        ;;
    scan)
        wait_until dialog_open || unreached "dialog at start-up"
        xdotool windowfocus --sync "$wid" type wort
        xdotool key Return
        wait_until dialog_closed || unreached "dialog closing"
        sleep 0.5
        ;;
    popup)
        wait_until dialog_open || unreached "dialog at start-up"
        xdotool windowfocus --sync "$wid" type haus
        xdotool key Return
        wait_until dialog_closed || unreached "dialog closing"
        wait_until settled || unreached "hits"
        xdotool mousemove --window "$wid" 5 28 mousedown 1 \
            mousemove --window "$wid" 300 28 mouseup 1
        wait_until settled || unreached "selection"
        import -window root "$out.before.png"
        before=$(window_sum)
        xdotool mousemove --window "$wid" 150 28 click 3
        wait_until changed_from "$before" || unreached "pop-up menu"
        ;;
esac
# A scan keeps changing the status line; every other state comes to rest.
[ "$state" = scan ] || wait_until settled || unreached "settled $state"
import -window root "$out.png"
if [ -S "$socket" ]; then listening=yes; else listening=no; fi
before=$(ticks)
sleep 0.5
busy=$(( $(ticks) - before ))

start=$(date +%s%N)
if [ "$end" = display ]; then
    kill -KILL "$server"
else
    kill "-$end" "$pid"
fi
for _ in $(seq 250); do
    ended && break
    sleep 0.02
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
if ended; then
    wait "$pid"
    status=$?
else
    status=hung
    kill -KILL "$pid"
fi
if [ -e "$socket" ]; then left=left; else left=gone; fi
printf 'status %s\nelapsed_ms %s\nbusy_ticks %s\nlistening %s\nsocket %s\n' \
    "$status" "$elapsed" "$busy" "$listening" "$left" > "$out"
