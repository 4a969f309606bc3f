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
#   of its own, since the one this script runs on must outlive it) or a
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

# The one X server this program talks to, so that killing it takes the
# display from the program alone.
if [ "$end" = display ]; then
    start_display || { echo "status no-display" > "$out"; exit 0; }
    # However the script ends: a server left behind would hold the test's
    # output open.
    trap stop_display EXIT
fi

socket=$(instance_socket)

# A background job of a script starts with SIGINT ignored, and the program
# keeps an ignored stop signal ignored; started from a terminal or a
# desktop it has them all at their defaults, as here.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 env --default-signal=INT,HUP,TERM \
    "$wordferret" "$settings" 2> "$out.err" &
pid=$!

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

find_window "$pid" || { echo "status no-window" > "$out"; kill -KILL "$pid"; exit 0; }
# The state is reached when the window shows it; else the record says so.
unreached() {
    echo "status unreached:$1" > "$out"
    kill -KILL "$pid"
    exit 0
}
# The desktop window shows before the program listens for second starts.
wait_until test -S "$socket"
# A look before the first frame is presented would see an empty window.
wait_until menu_bar_drawn || unreached "window drawn"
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
        xdotool mousemove --window "$WINDOW" 23 625 click 1
        wait_until changed_from "$before" || unreached "File menu"
        ;;
    scan)
        wait_until dialog_open || unreached "dialog at start-up"
        xdotool windowfocus --sync "$WINDOW"
        type_text wort
        keys Return
        wait_until dialog_closed || unreached "dialog closing"
        # The status line counts the scan's progress.
        before=$(window_sum)
        wait_until changed_from "$before" || unreached "scan running"
        ;;
    popup)
        wait_until dialog_open || unreached "dialog at start-up"
        xdotool windowfocus --sync "$WINDOW"
        type_text haus
        keys Return
        wait_until dialog_closed || unreached "dialog closing"
        wait_until settled || unreached "hits"
        xdotool mousemove --window "$WINDOW" 5 28 mousedown 1 \
            mousemove --window "$WINDOW" 300 28 mouseup 1
        wait_until settled || unreached "selection"
        shot before
        before=$(window_sum)
        xdotool mousemove --window "$WINDOW" 150 28 click 3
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
    ended "$pid" && break
    sleep 0.02
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
if ended "$pid"; then
    wait "$pid"
    status=$?
else
    status=hung
    kill -KILL "$pid"
fi
if [ -e "$socket" ]; then left=left; else left=gone; fi
printf 'status %s\nelapsed_ms %s\nbusy_ticks %s\nlistening %s\nsocket %s\n' \
    "$status" "$elapsed" "$busy" "$listening" "$left" > "$out"
