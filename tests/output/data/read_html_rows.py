#!/usr/bin/env python3
"""Reads the DOM a browser built from an HTML export (on standard input) and
prints one line per table row: its background colour, 1 when its text is in
italics, the text of its last cell (trailing blanks and no-break spaces
removed), and the texts in bold joined by "|", separated by tabs.
"""
import sys
from html.parser import HTMLParser


class Rows(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = []
        self.row = None
        self.italic = 0
        self.bold = 0

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.row = {"bg": dict(attrs).get("bgcolor", ""), "em": False, "cells": [], "bold": []}
        elif self.row is not None:
            if tag == "td":
                self.row["cells"].append("")
            elif tag == "em":
                self.italic += 1
            elif tag == "b":
                self.bold += 1
                self.row["bold"].append("")

    def handle_endtag(self, tag):
        if tag == "tr" and self.row is not None:
            self.rows.append(self.row)
            self.row = None
        elif tag == "em":
            self.italic -= 1
        elif tag == "b":
            self.bold -= 1

    def handle_data(self, data):
        if self.row is None or not self.row["cells"]:
            return
        self.row["cells"][-1] += data
        if self.italic > 0 and data.strip("\u00a0 "):
            self.row["em"] = True
        if self.bold > 0:
            self.row["bold"][-1] += data


parser = Rows()
parser.feed(sys.stdin.read())
for row in parser.rows:
    text = row["cells"][-1].rstrip("\u00a0 ")
    print("\t".join([row["bg"], "1" if row["em"] else "0", text, "|".join(row["bold"])]))
