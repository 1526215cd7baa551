"""Independent reader of the workbooks written by the spreadsheet library.

Usage: read_xls.py MODE FILE [PASSWORD]
  ole      the compound file's streams (olefile)
  records  the records of the Workbook stream (deciphered with PASSWORD if given)
  xlrd     cells, formats, fonts, widths, merged ranges, links and notes (xlrd)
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


main()
