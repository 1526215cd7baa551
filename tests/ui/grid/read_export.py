"""Independent reader of the grid's exports.

Usage: read_export.py MODE FILE
  txt   UTF-16 tab-separated text (csv): rows of cells
  html  the table (html.parser): rows of cell texts
  xml   the ROWS document (xml.etree): rows of {element: text}
  xls   cells of the first sheet with their look (xlrd, formatting_info)
Prints one JSON document.
"""
import csv
import io
import json
import sys
from html.parser import HTMLParser
import xml.etree.ElementTree as ET


class Table(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = ""

    def handle_endtag(self, tag):
        if tag == "td" and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "txt":
        raw = open(path, "rb").read()
        assert raw[:2] == b"\xff\xfe", "no UTF-16 LE byte-order mark"
        text = raw[2:].decode("utf-16-le")
        assert text.endswith("\r\n")
        assert "\n" not in text.replace("\r\n", ""), "a bare line feed"
        rows = list(csv.reader(io.StringIO(text, newline=""), delimiter="\t", quoting=csv.QUOTE_NONE))
        print(json.dumps(rows))
    elif mode == "html":
        raw = open(path, "rb").read()
        assert raw[:3] == b"\xef\xbb\xbf"
        t = Table()
        t.feed(raw[3:].decode("utf-8"))
        print(json.dumps(t.rows))
    elif mode == "xml":
        root = ET.parse(path).getroot()
        print(json.dumps([{e.tag: (e.text or "") for e in row} for row in root]))
    elif mode == "xls":
        import xlrd
        book = xlrd.open_workbook(path, formatting_info=True)
        sh = book.sheet_by_index(0)
        cells = []
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                xf = book.xf_list[cell.xf_index]
                font = book.font_list[xf.font_index]
                fill = xf.background
                cells.append({"r": r, "c": c, "type": cell.ctype, "value": cell.value,
                              "format": book.format_map[xf.format_key].format_str,
                              "bold": font.weight >= 700, "font": font.name,
                              "colour": book.colour_map.get(font.colour_index),
                              "fill": fill.fill_pattern,
                              "fill_colour": book.colour_map.get(fill.pattern_colour_index),
                              "halign": xf.alignment.hor_align})
        print(json.dumps({"nrows": sh.nrows, "cells": cells}))


main()
