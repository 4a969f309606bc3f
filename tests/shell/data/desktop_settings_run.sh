#!/bin/sh
# The settings dialog in the real program, in an SDL2 window on the current
# X display, driven with xdotool's keys as a person at a keyboard would.
#   desktop_settings_run.sh WORDFERRET SETTINGS OUT MODE
# MODE "size-and-language": File > Settings, the font size 9 on the Search
#   Result tab, Deutsch on the Others tab, OK.
# MODE "second-dictionary": File > Settings, Down to the second dictionary
#   in the list, OK.
# MODE "concurrent-add": File > Settings; while the dialog is open,
#   SEARCH --settings SETTINGS --add-dictionary EXTRA (arguments 5 and 6)
#   adds a dictionary; then Down to the second dictionary in the list, OK.
# MODE "look": only the window as it starts.
# Screenshots (OUT.start.png, OUT.dialog.png, OUT.saved.png) and the
# window's geometry are left beside OUT; a step that never shows its effect
# is named in OUT.failed.
program="$1"
settings="$2"
out="$3"
mode="$4"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"

WF_BACKEND=sdl WF_ZOOM=1 "$program" "$settings" &
pid=$!

# Keys, then wait until the window shows their effect and settles.
keys_shown() {
    name="$1"
    shift
    before=$(window_sum)
    keys "$@"
    wait_until changed_from "$before" || fail "$name"
    wait_until settled || fail "$name settling"
}
find_window "$pid" || fail "no window"
xdotool getwindowgeometry --shell "$WINDOW" > "$out.geometry"
wait_until menu_bar_drawn || fail "the window drawn"
wait_until settled || fail "start"
shot start
bar_sum() {
    import -window root -crop "${WIDTH}x24+$X+$((Y + HEIGHT - 24))" +repage rgb:- 2>/dev/null | md5sum
}
bar_at_start=$(bar_sum)
bar_changed() { [ "$(bar_sum)" != "$bar_at_start" ]; }

if [ "$mode" != look ]; then
    # File is the menu bar's first button, at the bottom left; Settings
    # follows Help in its menu.
    before=$(window_sum)
    xdotool mousemove $((X + 20)) $((Y + HEIGHT - 10)) click 1
    wait_until changed_from "$before" || fail "File menu"
    wait_until settled || fail "File menu settling"
    keys_shown "Settings in the menu" Down Down
    keys Return
    wait_until dialog_open || fail "settings dialog"
    wait_until settled || fail "settings dialog settling"
    shot dialog
    # The focus is in the dictionary list.
    if [ "$mode" = size-and-language ]; then
        # Tab to the tabs, Right to Search Result; Up moves to the field
        # before the tabs, the font size, all of it selected.
        keys_shown "Search Result tab" Tab Right Right Right
        keys_shown "font size field" Up
        type_text 9
        # Back to the tabs, Right to Others; Up and two Shift+Tabs reach the
        # language, Down chooses Deutsch.
        keys_shown "Others tab" Tab Right
        keys Up shift+Tab shift+Tab
        keys_shown "Deutsch" Down
        # Enter on a page is the "x" button, on the list page OK.
        keys_shown "back to the list" Return
        keys Return
        wait_until bar_changed || fail "menu bar in the new language"
    else
        if [ "$mode" = concurrent-add ]; then
            "$5" --settings "$settings" --add-dictionary "$6" || fail "the other program's add"
        fi
        keys_shown "second dictionary" Down
        keys Return
    fi
    wait_until dialog_closed || fail "dialog closing"
    wait_until settled || fail "window after OK"
    shot saved
fi

quit_program
