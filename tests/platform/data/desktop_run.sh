#!/bin/sh
# Runs the demonstration in a real SDL2 window on the current X display,
# photographs the whole X screen once it has painted, and lets it end.
#   desktop_run.sh DEMO OUT.png
demo="$1"
out="$2"
# In sanitizer builds the display libraries (session bus, GL driver) keep a
# few blocks until exit; our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    WF_BACKEND=sdl WF_ZOOM=1 "$demo" --exit-after 5000 &
pid=$!
sleep 2
import -window root "$out"
shot=$?
wait "$pid"
demo_rc=$?
[ "$shot" -eq 0 ] && [ "$demo_rc" -eq 0 ]
