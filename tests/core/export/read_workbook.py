#!/usr/bin/env python3
"""Prints what a spreadsheet reader sees in a workbook, one fact a line:
the sheet's name, frozen panes, autofilter and column widths, then every
non-empty cell as "<cell> <type> <value>" with its number format (when not
General), "bold" and its fill colour. Exit 3 when openpyxl is missing."""
import sys

try:
    import openpyxl
except ImportError:
    print("python3-openpyxl is not installed", file=sys.stderr)
    sys.exit(3)

sys.stdout.reconfigure(encoding="utf-8", newline="\n")
book = openpyxl.load_workbook(sys.argv[1])
print("sheets", len(book.worksheets))
sheet = book.worksheets[0]
print("sheet", sheet.title)
print("freeze", sheet.freeze_panes)
print("filter", sheet.auto_filter.ref)
for letter, dimension in sorted(sheet.column_dimensions.items()):
    print("width", letter, round(dimension.width, 2))
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        value = cell.value
        if cell.data_type == "d":
            value = value.date().isoformat()
        line = f"{cell.coordinate} {cell.data_type} {value!r}"
        if cell.number_format != "General":
            line += f" format={cell.number_format}"
        if cell.font.b:
            line += " bold"
        if cell.fill.fill_type == "solid":
            line += f" fill={cell.fill.fgColor.rgb[-6:]}"
            colour = cell.font.color.rgb if cell.font.color else "FF000000"
            line += f" text={colour[-6:]}"
        print(line)
