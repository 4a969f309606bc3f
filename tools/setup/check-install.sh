#!/bin/sh
# Checks what a finished build installs and packages, as a user's machine
# and its tools see it:
#   - cmake --install into a temporary prefix; the desktop entry, the
#     AppStream file, the manual pages and the theme icons read by their
#     own validators and a PNG reader;
#   - the installed wordferret-search in a fresh home showing the XDG
#     paths, the build tree's copy still showing the paths beside itself;
#   - the Debian package from cpack, lintian on it, and (as root) dpkg -i,
#     wordferret-search --version from /usr/bin and dpkg -r.
#
#   check-install.sh BUILD_DIR
set -eu

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
app_id=org.wordferret.Wordferret
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

# Runs a validator; any output at all (a warning included) is a failure.
quiet_or_fail() {
    if ! output=$("$@" 2>&1) || [ -n "$output" ]; then
        printf '%s\n' "$output" >&2
        fail "$1 did not accept $(basename "$2")"
    fi
}

expect_line() {
    grep -qxF "$2" "$1" || { cat "$1" >&2; fail "expected the line '$2'"; }
}

echo "=== cmake --install"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
for file in bin/wordferret bin/wordferret-search share/wordferret/trans-de-en.ini \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/man/man1/wordferret.1 share/man/man1/wordferret-search.1 \
    share/bash-completion/completions/wordferret-search \
    share/bash-completion/completions/wordferret \
    share/doc/wordferret/ReadMe.txt share/doc/wordferret/LiesMich.txt \
    share/doc/wordferret/LICENSE share/doc/wordferret/de-en.txt; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done

quiet_or_fail desktop-file-validate "$prefix/share/applications/$app_id.desktop"
if ! output=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    printf '%s\n' "$output" | grep -q '^[EW]:'; then
    printf '%s\n' "$output" >&2
    fail "appstreamcli did not accept the AppStream file"
fi
# The entry names the installed icon; the AppStream file launches the entry
# and names both programs.
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=wordferret --selection" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry has no action that looks up the selection"
for needle in "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "<binary>wordferret</binary>" "<binary>wordferret-search</binary>" \
    "<project_license>GPL-3.0-or-later</project_license>"; do
    grep -qF "$needle" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "the AppStream file lacks $needle"
done
for page in wordferret wordferret-search; do
    quiet_or_fail groff -man -ww -z "$prefix/share/man/man1/$page.1"
done
python3 "$here/check_png_sizes.py" "$prefix/share/icons/hicolor" "$app_id" 16 24 32 48 64 128 256
# The completion takes the options from the installed program's --help.
completed=$(bash -c '. "$1"; COMP_WORDS=("$2" --word-b); COMP_CWORD=1; _wordferret_search
    echo "${COMPREPLY[*]}"' completion "$prefix/share/bash-completion/completions/wordferret-search" \
    "$prefix/bin/wordferret-search") || fail "the bash completion failed"
[ "$completed" = "--word-begin" ] || fail "the bash completion offered '$completed' for --word-b"
# The windowed program's completion likewise, from its own --help.
completed=$(bash -c '. "$1"; COMP_WORDS=("$2" --sel); COMP_CWORD=1; _wordferret
    echo "${COMPREPLY[*]}"' completion "$prefix/share/bash-completion/completions/wordferret" \
    "$prefix/bin/wordferret") || fail "the bash completion of wordferret failed"
[ "$completed" = "--selection" ] || fail "the bash completion offered '$completed' for --sel"
completed=$(bash -c '. "$1"; COMP_WORDS=("$2" --no); COMP_CWORD=1; _wordferret
    echo "${COMPREPLY[*]}"' completion "$prefix/share/bash-completion/completions/wordferret" \
    "$prefix/bin/wordferret") || fail "the bash completion of wordferret failed"
[ "$completed" = "--no-wait" ] || fail "the bash completion offered '$completed' for --no"
# The directions come quoted: bare, the shell would take > and < for
# redirections. Each case: the word typed so far, then what is offered.
while IFS='|' read -r typed offered; do
    completed=$(bash -c '. "$1"; COMP_WORDS=(wordferret-search --direction "$2"); COMP_CWORD=2
        _wordferret_search; echo "${COMPREPLY[*]}"' completion \
        "$prefix/share/bash-completion/completions/wordferret-search" "$typed") ||
        fail "the bash completion failed"
    [ "$completed" = "$offered" ] ||
        fail "the bash completion offered [$completed] for --direction $typed, not [$offered]"
done <<'CASES'
|'<>' '>>' '<<'
'|'<>' '>>' '<<'
>|'>>'
'<|'<>' '<<'
'<<|'<<'
CASES
python3 - "$prefix/share/doc/wordferret/ReadMe.txt" "$prefix/share/doc/wordferret/LiesMich.txt" <<'PYTHON' ||
import sys
for name in sys.argv[1:]:
    lines = open(name, encoding="utf-8").read().split("\n")
    wide = [i + 1 for i, line in enumerate(lines) if len(line) >= 80]
    if wide:
        sys.exit("%s: lines %s are 80 columns or wider" % (name, wide))
PYTHON
    fail "the ReadMe files must be UTF-8 with lines under 80 columns"
echo "desktop entry, AppStream file, manual pages, icons, completion and ReadMe files accepted"

echo "=== where each copy keeps its files"
home="$work/home"
mkdir -p "$home"
# Without a system word list (this machine may have one installed), the
# default dictionary is the user's data folder's; with one, a first start
# takes it.
no_list="$work/no-word-list"
env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    WF_SYSTEM_WORD_LIST="$no_list" \
    "$prefix/bin/wordferret-search" --show-profile > "$work/installed.txt"
expect_line "$work/installed.txt" "SettingsPath=$work/config/wordferret/wordferret.ini"
expect_line "$work/installed.txt" "DictionaryPath=$work/data/wordferret/de-en.txt"
env -i PATH="$PATH" HOME="$home" WF_SYSTEM_WORD_LIST="$no_list" \
    "$prefix/bin/wordferret-search" --show-profile > "$work/home.txt"
expect_line "$work/home.txt" "SettingsPath=$home/.config/wordferret/wordferret.ini"
expect_line "$work/home.txt" "DictionaryPath=$home/.local/share/wordferret/de-en.txt"
printf 'Haus :: house\n' > "$work/word-list"
env -i PATH="$PATH" HOME="$home" WF_SYSTEM_WORD_LIST="$work/word-list" \
    "$prefix/bin/wordferret-search" --show-profile > "$work/system-list.txt"
expect_line "$work/system-list.txt" "DictionaryPath=$work/word-list"
[ ! -e "$home/.config/wordferret/wordferret.ini" ] || fail "a first start wrote a settings file"
env -i PATH="$PATH" HOME="$home" "$build/bin/wordferret-search" --show-profile > "$work/portable.txt"
expect_line "$work/portable.txt" "SettingsPath=$build/bin/wordferret.ini"
cat "$work/installed.txt" "$work/portable.txt"

echo "=== cpack -G DEB and lintian"
rm -f "$build"/wordferret_*_amd64.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log") || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
set -- "$build"/wordferret_*_amd64.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no wordferret_<version>_amd64.deb"
package="$1"
dpkg-deb -f "$package" Depends | grep -q 'libsdl2' || fail "the package lacks its library dependencies"
lintian --tag-display-limit 0 "$package" > "$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -q '^E:' "$work/lintian.txt"; then
    fail "lintian reports errors"
fi
echo "$(basename "$package"): no lintian error"

if [ "$(id -u)" -ne 0 ]; then
    echo "=== dpkg -i skipped: not root"
    exit 0
fi
echo "=== dpkg -i, /usr/bin/wordferret-search --version, dpkg -r"
dpkg -i "$package"
version=$(/usr/bin/wordferret-search --version)
dpkg -r wordferret
echo "$version"
case "$version" in
    "wordferret-search "*) ;;
    *) fail "unexpected version line '$version'" ;;
esac
[ ! -e /usr/bin/wordferret-search ] || fail "dpkg -r left /usr/bin/wordferret-search"
echo "installed, run and removed"
