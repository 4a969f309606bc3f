#!/bin/sh
# Stands in for the desktop opener: writes each argument on a line of its
# own. The record appears whole (written aside, then renamed), so that a
# reader that sees it sees all of it.
for arg in "$@"; do printf '%s\n' "$arg"; done > "$WF_OPENER_RECORD.part"
mv "$WF_OPENER_RECORD.part" "$WF_OPENER_RECORD"
