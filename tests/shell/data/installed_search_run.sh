#!/bin/sh
# The installed wordferret on its first start in a fresh home with the
# system's word list present, in an SDL2 window on the current X display:
# "haus" typed and Return pressed as the window starts (into the search
# dialog it opens, or the search field that has the focus), the hits
# photographed (OUT.hits.png), then Ctrl+Q.
#   installed_search_run.sh WORDFERRET OUT
program="$1"
out="$2"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_ZOOM=1 "$program" &
pid=$!
find_window "$pid" || fail "no window"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
wait_until menu_bar_drawn || fail "the window drawn"
wait_until settled || fail "start"
shot start
xdotool windowfocus --sync "$WINDOW" 2> /dev/null
before=$(window_sum)
type_text haus
keys Return
wait_until changed_from "$before" || fail "the search"
wait_until dialog_closed || fail "the search dialog closed"
wait_until settled || fail "the hits"
shot hits
quit_program
