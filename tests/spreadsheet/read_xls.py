"""Independent reader of the workbooks written by the spreadsheet library.

Usage: read_xls.py MODE FILE [PASSWORD]
  ole      the compound file's streams (olefile)
  records  the records of the Workbook stream (deciphered with PASSWORD if given)
  xlrd     cells, formats, fonts, widths, merged ranges, links and notes (xlrd)
  html     the table of a saved sheet page (html.parser)
  csv, tab the rows of saved separated text (csv)
  xlwt     FILE is a folder: writes workbooks there with xlwt, then lists every
           cell of them as xlrd reads it
Prints one JSON document.
"""
import hashlib
import json
import struct
import sys

import olefile
import xlrd


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for b in data:
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) & 0xFF])
    return bytes(out)


def block_key(digest, block):
    return hashlib.md5(digest[:5] + struct.pack("<I", block)).digest()


def decrypt(stream, password):
    """RC4 decryption of a workbook stream (binary document RC4 encryption)."""
    pos = 0
    filepass = None
    while pos + 4 <= len(stream):
        num, size = struct.unpack_from("<HH", stream, pos)
        if num == 0x002F:
            filepass = (pos, stream[pos + 4:pos + 4 + size])
            break
        pos += 4 + size
    if filepass is None:
        return stream, False
    body = filepass[1]
    kind, major, minor = struct.unpack_from("<HHH", body, 0)
    assert kind == 1 and major == 1 and minor == 1, "not RC4"
    salt, verifier, verifier_hash = body[6:22], body[22:38], body[38:54]
    h0 = hashlib.md5(password.encode("utf-16-le")).digest()
    digest = hashlib.md5((h0[:5] + salt) * 16).digest()
    both = rc4(block_key(digest, 0), verifier + verifier_hash)
    if hashlib.md5(both[:16]).digest() != both[16:32]:
        raise SystemExit(json.dumps({"error": "wrong password"}))
    out = bytearray(stream)
    keystreams = {}

    def ks(offset):
        block = offset // 1024
        if block not in keystreams:
            keystreams[block] = rc4(block_key(digest, block), bytes(1024))
        return keystreams[block][offset % 1024]

    pos = 0
    seen_filepass = False
    clear_next = 0
    while pos + 4 <= len(stream):
        num, size = struct.unpack_from("<HH", stream, pos)
        if num == 0 and size == 0:
            break
        start = pos + 4
        encrypted = seen_filepass and clear_next == 0 and num not in (0x0809, 0x002F, 0x00E1)
        if encrypted:
            first = 4 if num == 0x0085 else 0
            for k in range(start + first, start + size):
                out[k] = stream[k] ^ ks(k)
        if num == 0x002F:
            seen_filepass = True
            out[pos:pos + 2] = struct.pack("<H", 0x0161)  # hide FILEPASS from xlrd
        pos = start + size
    return bytes(out), True


def workbook_stream(path, password):
    ole = olefile.OleFileIO(path)
    data = ole.openstream("Workbook").read()
    if password is not None:
        data, _ = decrypt(data, password)
    return data


def records(data):
    out = []
    pos = 0
    while pos + 4 <= len(data):
        num, size = struct.unpack_from("<HH", data, pos)
        if num == 0 and size == 0:
            break
        out.append([num, size, data[pos + 4:pos + 4 + size].hex()])
        pos += 4 + size
    return out


def dump_xlrd(data):
    book = xlrd.open_workbook(file_contents=data, formatting_info=True)
    res = {"sheets": [], "fonts": [], "formats": {}}
    for f in book.font_list:
        res["fonts"].append({"name": f.name, "bold": f.weight >= 700, "italic": bool(f.italic),
                             "colour": f.colour_index, "height": f.height, "underline": f.underline_type})
    for k, v in book.format_map.items():
        res["formats"][str(k)] = v.format_str
    for sh in book.sheets():
        s = {"name": sh.name, "nrows": sh.nrows, "ncols": sh.ncols, "cells": [], "widths": {},
             "merged": [list(m) for m in sh.merged_cells], "links": [], "notes": []}
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                xf = book.xf_list[cell.xf_index]
                font = book.font_list[xf.font_index]
                fmt = book.format_map[xf.format_key].format_str
                s["cells"].append({"r": r, "c": c, "type": cell.ctype, "value": cell.value, "format": fmt,
                                   "bold": font.weight >= 700, "font": font.name, "colour": font.colour_index,
                                   "fill": xf.background.fill_pattern,
                                   "fill_colour": xf.background.pattern_colour_index,
                                   "halign": xf.alignment.hor_align, "wrap": xf.alignment.text_wrapped,
                                   "runs": [list(x) for x in sh.rich_text_runlist_map.get((r, c), [])]})
        for c, info in sh.colinfo_map.items():
            s["widths"][str(c)] = info.width
        s["rows"] = {str(r): {"hidden": bool(info.hidden), "outline": info.outline_level}
                     for r, info in sh.rowinfo_map.items()}
        for link in sh.hyperlink_list:
            s["links"].append({"r": link.frowx, "c": link.fcolx, "type": link.type, "url": link.url_or_path,
                               "desc": link.desc, "textmark": link.textmark})
        for (r, c), note in sh.cell_note_map.items():
            s["notes"].append({"r": r, "c": c, "author": note.author, "text": note.text})
        res["sheets"].append(s)
    res["names"] = [n.name for n in book.name_obj_list]
    return res


def make_xlwt(folder):
    """Two workbooks of another program: texts with Turkish letters and 8-bit
    "\u00dd\u00fe\u00f0", numbers, dates, Booleans, formulas, merges, widths,
    styles, a long text that crosses records; the second in the 1904 date system."""
    import datetime
    import os
    import xlwt
    out = []
    for n, in1904 in ((1, False), (2, True)):
        wb = xlwt.Workbook(encoding="utf-8")
        wb.dates_1904 = in1904
        bold = xlwt.easyxf("font: bold on, name Tahoma, colour red; pattern: pattern solid, fore_colour yellow")
        date = xlwt.easyxf(num_format_str="DD.MM.YYYY")
        stamp = xlwt.easyxf(num_format_str="DD.MM.YYYY HH:MM:SS")
        money = xlwt.easyxf(num_format_str="#,##0.00 \"TL\"")
        s1 = wb.add_sheet("Sayfa %d" % n)
        s2 = wb.add_sheet("\u00dd\u00fe\u00f0 \u015eube")
        texts = ["\u00c7a\u011fr\u0131 \u0130\u011eD\u0130R \u00f6\u011f\u00fc\u015f \u0131i",
                 "\u00dd\u00fe\u00f0", "\u00ff \u00e9t\u00e9", "a\"b,c;d", "", "x" * 300 + "\u011f" * 9000]
        for r, t in enumerate(texts):
            s1.write(r, 0, t, bold if r == 0 else xlwt.Style.default_style)
        for r, v in enumerate([0, 1, -1, 3.25, 1e100, 123456789012.5, -0.001, 2 ** 40]):
            s1.write(r, 1, v, money if r % 2 else xlwt.Style.default_style)
        for r, d in enumerate([datetime.date(2026, 12, 16), datetime.date(1904, 1, 2), datetime.date(2000, 2, 29)]):
            s1.write(r, 2, d, date)
        s1.write(3, 2, datetime.datetime(2024, 7, 1, 13, 45, 30), stamp)
        s1.write(0, 3, True)
        s1.write(1, 3, False)
        s1.write(0, 4, xlwt.Formula("B1+B2*2"), )
        s1.write(1, 4, xlwt.Formula("SUM(B1:B4)"))
        s1.write_merge(10, 11, 0, 2, "birle\u015fik", bold)
        s1.col(0).width = 9000
        s1.col(5).width = 300
        for r in range(20, 60):
            for c in range(6):
                s2.write(r, c, r * 10 + c if c % 2 else "h\u00fccre %d/%d" % (r, c))
        path = os.path.join(folder, "xlwt%d.xls" % n)
        wb.save(path)
        book = xlrd.open_workbook(path, formatting_info=True)
        res = {"file": path, "datemode": book.datemode, "sheets": []}
        for sh in book.sheets():
            sj = {"name": sh.name, "cells": [], "merged": [list(m) for m in sh.merged_cells],
                  "widths": {str(c): i.width for c, i in sh.colinfo_map.items()}}
            for r in range(sh.nrows):
                for c in range(sh.ncols):
                    cell = sh.cell(r, c)
                    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                        continue
                    xf = book.xf_list[cell.xf_index]
                    font = book.font_list[xf.font_index]
                    o = {"r": r, "c": c, "bold": font.weight >= 700, "font": font.name,
                         "format": book.format_map[xf.format_key].format_str}
                    if cell.ctype == xlrd.XL_CELL_TEXT:
                        o.update(type="text", value=cell.value)
                    elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                        o.update(type="bool", value=bool(cell.value))
                    elif cell.ctype == xlrd.XL_CELL_DATE:
                        dt = xlrd.xldate_as_datetime(cell.value, book.datemode)
                        o.update(type="date", value=dt.strftime("%Y-%m-%dT%H:%M:%S"))
                    else:
                        o.update(type="number", value=cell.value)
                    if c == 4 and r < 2:
                        o.update(type="formula", value=None)
                    sj["cells"].append(o)
            res["sheets"].append(sj)
        out.append(res)
    return out


def dump_html(path):
    """Cells of the table of a saved sheet page as Python's html.parser reads them."""
    from html.parser import HTMLParser

    class Page(HTMLParser):
        def __init__(self):
            super().__init__(convert_charrefs=True)
            self.rows, self.cell, self.style, self.in_style, self.table_width = [], None, "", False, None

        def handle_starttag(self, tag, attrs):
            a = dict(attrs)
            if tag == "style":
                self.in_style = True
            elif tag == "table":
                self.table_width = a.get("width")
            elif tag == "tr":
                self.rows.append([])
            elif tag == "td":
                self.cell = {"text": "", "class": a.get("class"), "colspan": a.get("colspan"),
                             "rowspan": a.get("rowspan"), "width": a.get("width"), "height": a.get("height")}
                self.rows[-1].append(self.cell)
            elif tag == "a" and self.cell is not None:
                self.cell["href"] = a.get("href")
                self.cell["anchor_attrs"] = len(attrs)

        def handle_endtag(self, tag):
            if tag == "style":
                self.in_style = False
            elif tag == "td":
                self.cell = None

        def handle_data(self, data):
            if self.in_style:
                self.style += data
            elif self.cell is not None:
                self.cell["text"] += data

    p = Page()
    with open(path, encoding="cp1254") as f:
        p.feed(f.read())
    p.close()
    styles = {}
    for block in p.style.split("}"):
        if "{" in block:
            name, body = block.split("{", 1)
            styles[name.strip().lstrip(".")] = body
    return {"rows": p.rows, "styles": styles, "table_width": p.table_width}


def dump_separated(path, tab):
    import csv
    with open(path, encoding="cp1254", newline="") as f:
        if tab:
            return [line.split("\t") for line in f.read().split("\r\n")[:-1]]
        return list(csv.reader(f))


def main():
    mode, path = sys.argv[1], sys.argv[2]
    password = sys.argv[3] if len(sys.argv) > 3 else None
    if mode == "ole":
        ole = olefile.OleFileIO(path)
        streams = ["/".join(e) for e in ole.listdir(streams=True, storages=True)]
        print(json.dumps({"streams": streams, "size": ole.get_size("Workbook")}))
    elif mode == "records":
        print(json.dumps(records(workbook_stream(path, password))))
    elif mode == "xlrd":
        print(json.dumps(dump_xlrd(workbook_stream(path, password))))
    elif mode == "html":
        print(json.dumps(dump_html(path)))
    elif mode in ("csv", "tab"):
        print(json.dumps(dump_separated(path, mode == "tab")))
    elif mode == "xlwt":
        print(json.dumps(make_xlwt(path)))


main()
