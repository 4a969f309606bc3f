#!/bin/sh
# The menu bar's keys in the real program, in an SDL2 window on the current
# X display: Alt+F opens File (OUT.file.png), Down moves on in it
# (OUT.down.png), Escape closes it (OUT.closed.png); F10 opens it again and
# the pointer moved over its last item highlights that one
# (OUT.hover.png, the pointer's place in OUT.pointer); Escape, then Ctrl+Q.
#   desktop_menu_keys_run.sh WORDFERRET SETTINGS OUT
program="$1"
settings="$2"
out="$3"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_ZOOM=1 WF_FONTS=test "$program" "$settings" &
pid=$!
find_window "$pid" || fail "no window"
xdotool windowmove --sync "$WINDOW" 0 0
window_geometry "$WINDOW"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
wait_until drawn || fail "the window drawn"
wait_until settled || fail "start"
shot start
xdotool windowfocus --sync "$WINDOW" 2> /dev/null

keys_shown() {
    name="$1"
    shift
    before=$(window_sum)
    keys "$@"
    wait_until changed_from "$before" || fail "$name"
    wait_until settled || fail "$name settling"
}
keys_shown "Alt+F" alt+f
shot file
keys_shown "Down in File" Down
shot down
keys_shown "Escape" Escape
shot closed
closed_sum=$(window_sum)
keys_shown "F10" F10
shot f10
# The pointer onto the middle of where the F10 picture and the closed one
# differ (the menu and its pressed button): an item below the first.
box=$(convert "$out.closed.png" "$out.f10.png" -compose difference -composite \
    -threshold 0 -format '%@' info: 2> /dev/null)
w=${box%%x*}
rest=${box#*x}
h=${rest%%+*}
rest=${rest#*+}
left=${rest%%+*}
top=${rest#*+}
pointer_x=$((left + w / 2))
pointer_y=$((top + h / 2))
# Highlight blue in the menu and its button: the pressed button and one
# item once an item is highlighted, as just after F10.
blue_in_box() {
    import -window root -crop "${w}x${h}+$left+$top" +repage -depth 8 txt:- 2> /dev/null |
        grep -c '#0046A0'
}
with_item=$(($(blue_in_box) * 9 / 10))
# Over a separator nothing is highlighted: a few pixels further down then.
for _ in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$pointer_x" "$pointer_y"
    sleep 0.5
    wait_until settled || fail "hover settling"
    [ "$(blue_in_box)" -ge "$with_item" ] && break
    pointer_y=$((pointer_y + 4))
done
echo "$pointer_x $pointer_y" > "$out.pointer"
shot hover
# The item may have a sub-menu, which the pointer opened: Escape closes
# one level at a time.
for _ in 1 2 3; do
    [ "$(window_sum)" = "$closed_sum" ] && break
    keys Escape
    wait_until settled || fail "Escape after hover"
done
[ "$(window_sum)" = "$closed_sum" ] || fail "Escape after hover"
quit_program
