#!/bin/sh
# The installed wordferret on its first start in a fresh home, in an SDL2
# window on the current X display, driven with xdotool: the Getting Started
# text it opens with, File > Help > About, and a click on the box's OK.
# Screenshots and the window's geometry are left beside OUT.
#   installed_help_run.sh WORDFERRET OUT
program="$1"
out="$2"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

# Where two screenshots differ: sets w, h, left and top (w 0 when nowhere).
changed() {
    box=$(convert "$out.$1.png" "$out.$2.png" -compose difference -composite \
        -threshold 0 -format '%@' info: 2>/dev/null)
    w=${box%%x*}
    rest=${box#*x}
    h=${rest%%+*}
    rest=${rest#*+}
    left=${rest%%+*}
    top=${rest#*+}
}

WF_BACKEND=sdl WF_ZOOM=1 "$program" &
pid=$!
find_window "$pid" || fail "no window"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
# The class by which a desktop ties the window to its launcher.
xprop -id "$WINDOW" WM_CLASS > "$out.class"
wait_until menu_bar_drawn || fail "the window drawn"
wait_until settled || fail "start"
shot start

# File is the menu bar's first button, at the bottom left. Its menu opens
# upwards with Help on top; Help's sub-menu opens beside it with About on
# top. Each is found where the screen changed.
before=$(window_sum)
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 10)) click 1
wait_until changed_from "$before" || fail "File menu"
wait_until settled || fail "File menu settling"
shot file
changed start file
before=$(window_sum)
xdotool mousemove $((left + 30)) $((top + 12)) click 1
wait_until changed_from "$before" || fail "Help sub-menu"
wait_until settled || fail "Help sub-menu settling"
shot help
changed file help
xdotool mousemove $((left + w - 40)) $((top + 12))
wait_until settled || fail "About highlighted"
xdotool click 1
wait_until dialog_open || fail "About box"
wait_until settled || fail "About box settling"
shot about

# The box is where the screen changed; its OK button is the template's,
# at 91..135 of 139 units across and 6..20 of 110 down.
changed start about
echo "$w x $h at $left, $top" > "$out.box"
if [ "$w" -gt 0 ] && [ "$h" -gt 0 ]; then
    xdotool mousemove $((left + w * 113 / 139)) $((top + h / 5)) click 1
fi
wait_until dialog_closed || fail "About box closing"
wait_until settled || fail "window after OK"
shot closed

quit_program
