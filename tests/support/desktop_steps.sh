# Steps for the desktop test scripts that drive a program in a real window
# on an X display (POSIX sh; sourced). The program answers in its own time,
# much more slowly on a loaded machine or in a sanitizer build, so a step
# waits for what it must show rather than for a fixed time.
# A script sets pid (the program's process) and out (the prefix of the
# files it leaves) before it uses fail, shot or quit_program; find_window
# sets WINDOW, X, Y, WIDTH and HEIGHT.

# How long a step may wait for its effect before it counts as never shown.
: "${WF_WAIT_SECONDS:=60}"

# In sanitizer builds the display libraries (session bus, GL driver) keep a
# few blocks until exit; our own leaks are checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS

# Waits until the command succeeds; fails after WF_WAIT_SECONDS.
wait_until() {
    wait_deadline=$(($(date +%s) + WF_WAIT_SECONDS))
    until "$@"; do
        [ "$(date +%s)" -lt "$wait_deadline" ] || return 1
        sleep 0.1
    done
}

# Starts an X server of its own (WF_DISPLAY_SIZE=WxH, 800x800 unless given)
# and points DISPLAY at it. Each server
# takes its display number with a lock file, which servers started by
# other tools respect; one that finds its number taken ends at once and
# the next number is tried. (A server told to pick a number itself, with
# -displayfd, takes no lock file, so another tool could start a second
# server on that number and take over its socket.) The numbers start far
# above those other tools pick first. The server counts as started once a
# client is served. It never resets: by default a server resets when its
# last client leaves, and a program connecting just as a look of the
# script's (xdotool, import) ended found no display. Sets server (its
# process).
start_display() {
    display_number=$((200 + $$ % 500))
    for _ in $(seq 50); do
        Xvfb ":$display_number" -screen 0 "${WF_DISPLAY_SIZE:-800x800}x24" -nolisten tcp \
            -noreset > /dev/null 2>&1 &
        server=$!
        DISPLAY=":$display_number"
        export DISPLAY
        unset XAUTHORITY
        for _ in $(seq 200); do
            ended "$server" && break
            # Served by this server: it holds the number's lock.
            [ "$( (tr -d ' \n' < "/tmp/.X$display_number-lock") 2> /dev/null)" = "$server" ] &&
                display_serves && return 0
            sleep 0.1
        done
        stop_display
        display_number=$((display_number + 1))
    done
    return 1
}
display_serves() { xdotool getdisplaygeometry > /dev/null 2>&1; }
stop_display() {
    kill "$server" 2> /dev/null
    wait "$server" 2> /dev/null
}

# Gone, or a zombie not yet reaped by this shell (which may reap it while
# the state is read: then nothing is read).
ended() {
    process_state=$(awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null)
    [ -z "$process_state" ] || [ "$process_state" = Z ]
}

# Wordferret's single-instance socket on this display (one instance per
# display: the socket is named after the display too).
instance_socket() {
    printf '%s/Wordferret@%s.instance' "$XDG_RUNTIME_DIR" \
        "$(printf %s "$DISPLAY" | tr -c 'A-Za-z0-9_-' '_')"
}

# A program listens on the socket $1: the kernel has a listening socket
# bound to its path (a stale file has none). Looked up without connecting,
# which the program would take for a second start.
listening_on() {
    awk -v path="$1" '$4 == "00010000" && $NF == path { found = 1 } END { exit !found }' \
        /proc/net/unix
}

# The window of process $1 once it is mapped; sets WINDOW and its place.
window_shown() {
    WINDOW=$(xdotool search --onlyvisible --pid "$1" 2> /dev/null | head -n 1)
    [ -n "$WINDOW" ]
}
find_window() {
    wait_until window_shown "$1" || return 1
    window_geometry "$WINDOW"
}
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

window_sum() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage rgb:- 2> /dev/null | md5sum
}
# A mapped window shows nothing until its first frame is presented: then
# it holds more than one colour.
drawn() {
    [ "$(import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -format '%k' info: \
        2> /dev/null)" -gt 1 ] 2> /dev/null
}
# The main window has drawn itself down to the menu bar's grey at the
# bottom right.
menu_bar_drawn() {
    import -window root -crop "1x1+$((X + WIDTH - 20))+$((Y + HEIGHT - 5))" +repage -depth 8 \
        txt:- 2> /dev/null | grep -q '#E0E0E0'
}
# The window no longer changes between two looks, and the program (when
# pid names it) is waiting at both: on a loaded machine a program kept
# from running leaves its window unchanged, too.
waiting() { [ -z "$pid" ] || [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2> /dev/null)" != R ]; }
settled() {
    waiting || return 1
    settled_first=$(window_sum)
    sleep 0.3
    waiting && [ "$(window_sum)" = "$settled_first" ]
}
changed_from() { [ "$(window_sum)" != "$1" ]; }

# A dialog's caption strip crosses the window's middle column.
dialog_open() {
    import -window root -crop "1x$HEIGHT+$((X + WIDTH / 2))+$Y" +repage -depth 8 txt:- 2> /dev/null |
        grep -q '#0046A0'
}
dialog_closed() { ! dialog_open; }

# Keys and text as a person gives them, a little apart.
keys() { xdotool key --delay 150 "$@"; }
type_text() { xdotool type --delay 50 "$1"; }

# What the desktop's clipboard or primary selection holds.
holds() { xclip -o -selection "$1" 2> /dev/null; }
holds_other_than() { [ -n "$(holds "$1")" ] && [ "$(holds "$1")" != "$2" ]; }

shot() { import -window root "$out.$1.png"; }

# Exports the list with File > Export > CSV into OUT.NAME.csv, in the
# handheld layout: File is the menu bar's first button, at the bottom left;
# Export is the fourth entry of its menu, CSV the second of Export's. The
# save dialog takes a full path in its name field.
export_csv() {
    rm -f "$out.$1.csv"
    before=$(window_sum)
    xdotool mousemove $((X + 20)) $((Y + HEIGHT - 10)) click 1
    wait_until changed_from "$before" || fail "File menu for $1"
    wait_until settled || fail "File menu settling for $1"
    keys Down Down Down Down Right Down Return
    wait_until dialog_open || fail "save dialog for $1"
    wait_until settled || fail "save dialog settling for $1"
    keys ctrl+a
    type_text "$out.$1.csv"
    keys Return
    wait_until dialog_closed || fail "save dialog closing for $1"
    wait_until test -s "$out.$1.csv" || fail "export for $1"
    wait_until settled || fail "window after the export for $1"
}

# Names the step that never showed its effect in OUT.failed, keeps the
# screen as it was then and ends the program.
fail() {
    echo "$1" > "$out.failed"
    import -window root "$out.failed.png" 2> /dev/null
    kill "$pid" 2> /dev/null
    exit 4
}

# Ctrl+Q must end the program. Keys go to the window with the focus,
# which without a window manager is the one under the pointer until a
# window takes it.
quit_program() {
    xdotool windowfocus --sync "$WINDOW" key ctrl+q
    wait_until ended "$pid" || fail "Ctrl+Q"
    wait "$pid"
}
