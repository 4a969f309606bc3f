#!/bin/sh
# Stands in for the desktop opener: writes the mask of the signals it was
# started with ignored (hexadecimal, bit N-1 for signal N). The record
# appears whole (written aside, then renamed).
awk '/^SigIgn:/ { print $2 }' /proc/$$/status > "$WF_OPENER_RECORD.part"
mv "$WF_OPENER_RECORD.part" "$WF_OPENER_RECORD"
