#!/bin/sh
# Installs the Debian packages Wordferret needs to build, run and test.
# Runs apt-get only when something is missing; uses sudo when not root.
set -eu

PACKAGES="cmake ninja-build g++ clang clang-format clang-tidy libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev
fonts-dejavu-core libicu-dev libgtest-dev libbenchmark-dev libstb-dev xvfb xdotool xclip xauth imagemagick x11-utils
desktop-file-utils appstream groff lintian dpkg-dev fakeroot file gzip python3 chromium
tre-agrep"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi

echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
