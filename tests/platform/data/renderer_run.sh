#!/bin/sh
# Starts the demonstration in a real SDL2 window on the current X display,
# once as it starts by default and once with WF_RENDERER=accelerated, and
# writes for each whether an OpenGL library was mapped into the process once
# its window showed its first frame: "default 0", "accelerated 1". Last,
# "gl-installed 1" when the system has an OpenGL library at all.
#   renderer_run.sh DEMO OUT
demo="$1"
record="$2"
out="$record"
. "$(dirname "$0")/../../support/desktop_steps.sh"
rm -f "$out.failed"
: > "$record"
gl_pattern='libGL\.so|libGLX|libEGL|_dri\.so|libgallium|libLLVM'
for mode in default accelerated; do
    renderer=""
    [ "$mode" = accelerated ] && renderer=accelerated
    WF_BACKEND=sdl WF_ZOOM=1 WF_RENDERER="$renderer" "$demo" --exit-after 4000 &
    pid=$!
    find_window "$pid" || fail "no $mode window"
    # The renderer is made before the first frame is presented.
    wait_until drawn || fail "the $mode window drawn"
    mapped=0
    grep -Eq "$gl_pattern" "/proc/$pid/maps" && mapped=1
    echo "$mode $mapped" >> "$record"
    wait "$pid" || exit 1
done
installed=0
ldconfig -p 2>/dev/null | grep -q 'libGL\.so\.1' && installed=1
echo "gl-installed $installed" >> "$record"
