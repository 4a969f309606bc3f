#!/bin/sh
# Starts the demonstration in a real SDL2 window on the current X display,
# once as it starts by default and once with WF_RENDERER=accelerated, and
# writes for each whether an OpenGL library was mapped into the process once
# its window showed: "default 0", "accelerated 1". Last, "gl-installed 1"
# when the system has an OpenGL library at all.
#   renderer_run.sh DEMO OUT
demo="$1"
out="$2"
: > "$out"
gl_pattern='libGL\.so|libGLX|libEGL|_dri\.so|libgallium|libLLVM'
for mode in default accelerated; do
    renderer=""
    [ "$mode" = accelerated ] && renderer=accelerated
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        WF_BACKEND=sdl WF_ZOOM=1 WF_RENDERER="$renderer" "$demo" --exit-after 4000 &
    pid=$!
    wid=""
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        sleep 0.2
        wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
    done
    [ -n "$wid" ] || { kill "$pid"; exit 1; }
    sleep 0.5  # the renderer is made right after the window
    mapped=0
    grep -Eq "$gl_pattern" "/proc/$pid/maps" && mapped=1
    echo "$mode $mapped" >> "$out"
    wait "$pid" || exit 1
done
installed=0
ldconfig -p 2>/dev/null | grep -q 'libGL\.so\.1' && installed=1
echo "gl-installed $installed" >> "$out"
