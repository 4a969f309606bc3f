#!/bin/sh
# Searches in the real program in an SDL2 window on the current X display,
# drags over the first hit, copies it with Ctrl+C and then with the
# selection's pop-up menu (a right click, then Copy), and records what the
# desktop's clipboard and primary selection hold. Each step waits for what
# it must show; one that never shows it is named in OUT.failed.
#   desktop_selection_run.sh WORDFERRET SETTINGS EXPRESSION OUT
# writes OUT.clipboard, OUT.primary and OUT.popup.
program="$1"
settings="$2"
expression="$3"
out="$4"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
# The test font: rows 12 pixels high from y = 18, so the first hit's source
# line is the row at y 18..29 and its target line the row at 30..41.
WF_BACKEND=sdl WF_ZOOM=1 WF_SCREEN_SIZE=480x640 WF_FONTS=test "$program" "$settings" &
pid=$!

find_window "$pid" || fail "no window"
wait_until dialog_open || fail "dialog at start-up"
xdotool windowfocus --sync "$WINDOW"
type_text "$expression"
keys Return
wait_until dialog_closed || fail "dialog closing"
wait_until settled || fail "hits"

# The first hit, from its source line's first unit to beyond the end of its
# target line; the lifted button offers it as the primary selection.
xdotool mousemove --window "$WINDOW" 1 24 mousedown 1
sleep 0.1
xdotool mousemove --window "$WINDOW" 200 30
sleep 0.1
xdotool mousemove --window "$WINDOW" 400 36
sleep 0.1
xdotool mouseup 1
wait_until holds_other_than primary "" || fail "primary selection"
xdotool key ctrl+c
wait_until holds_other_than clipboard "" || fail "clipboard after Ctrl+C"
holds clipboard > "$out.clipboard"
holds primary > "$out.primary"

# Other text on the clipboard, then the pop-up's Copy.
printf 'replaced' | xclip -i -selection clipboard
wait_until holds_other_than clipboard "" || fail "clipboard replaced"
before=$(window_sum)
xdotool mousemove --window "$WINDOW" 30 24 click 3
wait_until changed_from "$before" || fail "pop-up menu"
wait_until settled || fail "pop-up menu settling"
keys Down Return
wait_until holds_other_than clipboard replaced || fail "clipboard after the pop-up's Copy"
holds clipboard > "$out.popup"

quit_program
