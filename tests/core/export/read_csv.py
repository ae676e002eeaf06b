#!/usr/bin/env python3
"""Prints each record of a semicolon-separated UTF-8 file (byte-order mark
allowed) as Python's csv module reads it: one JSON list a line."""
import csv
import json
import sys

sys.stdout.reconfigure(encoding="utf-8", newline="\n")
with open(sys.argv[1], encoding="utf-8-sig", newline="") as source:
    for record in csv.reader(source, delimiter=";"):
        print(json.dumps(record, ensure_ascii=False))
