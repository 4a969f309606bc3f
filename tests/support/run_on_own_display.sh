#!/bin/sh
# Runs a desktop test script on an X server of its own, which ends with
# it; the script's exit status (125 when no server started).
#   run_on_own_display.sh SCRIPT ARGUMENTS...
. "$(dirname "$0")/desktop_steps.sh"
# The scripts were written for the handheld layout; one that drives the
# desktop layout says so (WF_LAYOUT=desktop, or unsets it for the default).
: "${WF_LAYOUT=handheld}"
export WF_LAYOUT
start_display || exit 125
sh "$@"
status=$?
stop_display
exit "$status"
