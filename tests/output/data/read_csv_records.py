#!/usr/bin/env python3
"""Reads an export with Python's csv module and prints one record per line,
its fields separated by a tab: what a spreadsheet would import.

    read_csv_records.py FILE ENCODING
"""
import csv
import sys

with open(sys.argv[1], newline="", encoding=sys.argv[2]) as export:
    for record in csv.reader(export):
        print("\t".join(record))
