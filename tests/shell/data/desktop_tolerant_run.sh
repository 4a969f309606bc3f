#!/bin/sh
# The tolerant search offered after a search without hits, in the real
# program on the current X display: a start with --search Gebeude finds
# nothing, F3 searches again with one error, and the list is exported with
# File > Export > CSV.
#   desktop_tolerant_run.sh WORDFERRET SETTINGS OUT
# Left beside OUT: exact.txt (what the start printed), f3.csv (the list
# after F3). A step that never shows its effect is named in OUT.failed.
program="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
export WF_BACKEND=sdl WF_ZOOM=1 WF_LAYOUT=handheld

"$program" --search Gebeude "$settings" > "$out.exact.txt" 2>&1 &
pid=$!
find_window "$pid" || fail "no window"
wait_until menu_bar_drawn || fail "window drawn"
wait_until settled || fail "search at start"
before=$(window_sum)
xdotool windowfocus --sync "$WINDOW" key F3
wait_until changed_from "$before" || fail "F3"
wait_until settled || fail "search after F3"
export_csv f3
quit_program
