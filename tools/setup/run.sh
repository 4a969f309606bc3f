#!/bin/sh
# Installs what is missing, builds Wordferret and starts the windowed program
# on the bundled sample dictionary. Without a display it runs in a virtual X
# server (xvfb-run); close the window, or press Ctrl+C, to end it.
set -eu

cd "$(dirname "$0")/../.."
tools/setup/install-deps.sh

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWF_BUILD_TESTS=OFF
cmake --build build/run --target wordferret wordferret-search

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found; running in a virtual X server (xvfb-run -a)" >&2
    exec xvfb-run -a build/run/bin/wordferret "$@"
fi
exec build/run/bin/wordferret "$@"
