#!/bin/sh
# Runs a demonstration in a real SDL2 window on the current X display,
# photographs the whole X screen once it has painted, and lets it end: it
# closes itself five seconds after its window first showed.
#   desktop_run.sh DEMO OUT.png
demo="$1"
picture="$2"
out="$picture"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
WF_BACKEND=sdl WF_ZOOM=1 "$demo" --exit-after 5000 &
pid=$!
find_window "$pid" || fail "no window"
wait_until drawn || fail "the window drawn"
wait_until settled || fail "the window settled"
import -window root "$picture"
shot=$?
wait "$pid"
demo_rc=$?
[ "$shot" -eq 0 ] && [ "$demo_rc" -eq 0 ]
