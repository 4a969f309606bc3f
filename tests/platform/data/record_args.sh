#!/bin/sh
# Stands in for the desktop opener: writes each argument on a line of its own.
for arg in "$@"; do printf '%s\n' "$arg"; done > "$WF_OPENER_RECORD"
