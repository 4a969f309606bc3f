# Steps for the desktop test scripts that drive a program in a real window
# on the current X display (POSIX sh; sourced). The program answers in its
# own time, more slowly on a busy machine, so a step waits for what it must
# show rather than for a fixed time.
# Call window_geometry WINDOW first: it sets X, Y, WIDTH and HEIGHT.

window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# Waits (up to 10 s) until the command succeeds.
wait_until() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

window_sum() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage rgb:- 2>/dev/null | md5sum
}

# A dialog's caption strip crosses the window's middle column.
dialog_open() {
    import -window root -crop "1x$HEIGHT+$((X + WIDTH / 2))+$Y" +repage -depth 8 txt:- 2>/dev/null |
        grep -q '#0046A0'
}
dialog_closed() { ! dialog_open; }

# The window no longer changes between two looks.
settled() {
    first=$(window_sum)
    sleep 0.3
    [ "$(window_sum)" = "$first" ]
}
changed_from() { [ "$(window_sum)" != "$1" ]; }
