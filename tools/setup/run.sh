#!/bin/sh
# Installs what is missing, builds Wordferret and runs it on the bundled
# sample: for now the start-up read of wordferret-search --show-profile.
set -eu

cd "$(dirname "$0")/../.."
tools/setup/install-deps.sh

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWF_BUILD_TESTS=OFF
cmake --build build/run --target wordferret-search

build/run/bin/wordferret-search --show-profile
