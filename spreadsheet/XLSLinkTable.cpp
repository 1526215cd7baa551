/*
 * Resolves the text of references and names into link parameters, and turns the tables behind them
 * into record bodies and back. Documents own sheet names and defined names; an XTI entry ties a
 * document position to a first and last sheet. Resolving text may add documents, sheets, names and
 * entries, so the tables should be written after the formulas are compiled. Loading goes the other
 * way and depends on order: documents with their external names, then XTI entries, then defined
 * names, which find their sheet through those entries.
 */
#include "spreadsheet/XLSLinkTable.h"

#include "spreadsheet/XLSBase.h"

namespace xls {

// The list is indexed by the enum, so both must keep the same order; binNoName gives empty text.
QString builtInNameText(TXLSBuiltInName n) {
    static const char* texts[] = {"", "Consolidate_Area", "Auto_Open", "Auto_Close", "Extract", "Database",
                                  "Criteria", "Print_Area", "Print_Titles", "Recorder", "Data_From",
                                  "Auto_Activate", "Auto_Deactivate", "Sheet_Title", "_FilterDatabase"};
    return QString::fromLatin1(texts[n]);
}

// ---------------------------------------------------------------- documents
void TXLSLinkDocument::addSheetName(const QString& name) {
    // Names are compared as raw bytes, so two that differ only in case are separate sheets. A
    // repeated name is dropped and keeps its first position.
    QByteArray b = wideToBytes(name);
    for (const auto& s : sheetNames_)
        if (s == b) return;
    sheetNames_.push_back(b);
}

quint16 TXLSLinkDocument::getSheetIndex(const QString& name) const {
    QByteArray b = wideToBytes(name);
    for (size_t i = 0; i < sheetNames_.size(); ++i)
        if (sheetNames_[i] == b) return quint16(i);
    return 0xFFFF;
}

QString TXLSLinkDocument::sheetName(int i) const { return bytesToWide(sheetNames_.at(size_t(i))); }

quint16 TXLSLinkDocument::getNameIndex(const QString& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i]->Name == name) return quint16(i);
    return 0xFFFF;
}

// A built-in name takes its fixed text and ignores the name argument. Duplicates are not checked;
// getNameIndex finds the first.
void TXLSLinkDocument::addName(const QString& name, const TRangeRects& area, quint16 sheetIndex,
                               TXLSBuiltInName builtIn) {
    auto n = std::make_unique<TXLSLinkName>();
    n->Name = builtIn == binNoName ? name : builtInNameText(builtIn);
    n->SheetIndex = sheetIndex;
    n->Area.addRangeRects(area);
    n->BuiltInName = builtIn;
    names_.push_back(std::move(n));
}

// ---------------------------------------------------------------- table
void TXLSLinkTable::clear() {
    docs_.clear();
    items_.clear();
    auto d = std::make_unique<TXLSLinkDocument>();
    d->IsLocal = true;
    local_ = d.get();
    docs_.push_back(std::move(d));
}

// Drops this workbook's sheets and names only; other documents and the XTI entries keep their
// positions.
void TXLSLinkTable::clearLocalDocumentData() { local_->clear(); }

// The position is searched for because addSupbook can move the local document away from 0.
quint16 TXLSLinkTable::localDocumentIndex() const {
    for (size_t i = 0; i < docs_.size(); ++i)
        if (docs_[i].get() == local_) return quint16(i);
    return 0xFFFF;
}

// Equal triples share one entry, and a new one goes to the end so that positions already placed in
// tokens keep their meaning. On an empty table, adding (0, 2, 2) gives 0, and asking for it again
// gives 0.
quint16 TXLSLinkTable::xtiIndex(quint16 doc, quint16 first, quint16 last, bool add) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == std::array<quint16, 3>{doc, first, last}) return quint16(i);
    if (!add) return 0xFFFF;
    items_.push_back({doc, first, last});
    return quint16(items_.size() - 1);
}

// Gives each local sheet an entry of its own; with three sheets and the local document at 0 these
// are (0,0,0), (0,1,1) and (0,2,2). Entries already present are reused.
void TXLSLinkTable::addLocalSheetIndexes() {
    quint16 d = localDocumentIndex();
    for (int i = 0; i < local_->sheetsCount(); ++i) xtiIndex(d, quint16(i), quint16(i), true);
}

// An empty name asks for the add-in document, any other for an external document with exactly that
// name. A missing one is created at the end, which leaves known positions unchanged.
int TXLSLinkTable::findOrAddDocument(const QString& name) {
    for (size_t i = 0; i < docs_.size(); ++i) {
        const auto& d = docs_[i];
        if (d->IsLocal) continue;
        if (name.isEmpty() ? d->IsAddin : (d->isExternal() && d->DocumentName == name)) return int(i);
    }
    auto d = std::make_unique<TXLSLinkDocument>();
    d->DocumentName = name;
    d->IsAddin = name.isEmpty();
    docs_.push_back(std::move(d));
    return int(docs_.size() - 1);
}

namespace {
QString unquote(const QString& s) {
    if (s.size() >= 2 && s.startsWith('\'') && s.endsWith('\'')) return s.mid(1, s.size() - 2);
    return s;
}

// A single cell is stored as an area whose two corners coincide. Despite its name, a set bit in
// RelativeFlags means absolute: 1 for the column, 2 for the row.
void fillCell(TXLSLinkParameters& p, const TCellCoord& c) {
    p.RowFrom = p.RowTo = c.Row;
    p.ColumnFrom = p.ColumnTo = c.Column;
    p.ColumnFromIsAbsolute = p.ColumnToIsAbsolute = c.RelativeFlags & 1;
    p.RowFromIsAbsolute = p.RowToIsAbsolute = c.RelativeFlags & 2;
}

// Flags 1 and 2 belong to the first corner, 4 and 8 to the second. When the text is no range, p is
// left untouched and the caller can try another form.
bool fillArea(TXLSLinkParameters& p, const QString& text) {
    if (!text.contains(':')) return false;
    TRangeRect r;
    if (!parseRange(text, r)) return false;
    p.RowFrom = r.RowFrom;
    p.RowTo = r.RowTo;
    p.ColumnFrom = r.ColumnFrom;
    p.ColumnTo = r.ColumnTo;
    p.ColumnFromIsAbsolute = r.RelativeFlags & 1;
    p.RowFromIsAbsolute = r.RelativeFlags & 2;
    p.ColumnToIsAbsolute = r.RelativeFlags & 4;
    p.RowToIsAbsolute = r.RelativeFlags & 8;
    return true;
}

// Splits "first:last" or "one" into two non-empty sheet names.
bool splitSheets(const QString& part, QString& first, QString& last) {
    qsizetype c = part.indexOf(':');
    if (c < 0) first = last = part;
    else {
        first = part.left(c);
        last = part.mid(c + 1);
    }
    return !first.isEmpty() && !last.isEmpty();
}
} // namespace

// The forms are tried in a fixed order and the first match wins, so AB12 is a cell even if a name
// with that text exists. False means a sheet this workbook lacks or an empty name; other unmatched
// text ends as an external name. LinkType tells which of the other fields were filled.
bool TXLSLinkTable::parseLinkText(TXLSLinkParameters& p) {
    const QString text = p.LinkText;
    TCellCoord cell;
    // 1, 2: on the formula's sheet.
    if (!text.contains('!') && !text.contains(':') && parseCell(text, cell)) {
        fillCell(p, cell);
        p.LinkType = tlLocalRef;
        return true;
    }
    if (!text.contains('!') && fillArea(p, text)) {
        p.LinkType = tlLocalRect;
        return true;
    }
    qsizetype bang = text.indexOf('!');
    if (bang > 0) {
        QString sheetPart = unquote(text.left(bang));
        QString ref = text.mid(bang + 1);
        QString first, last;
        // 3, 4: sheets of this workbook. A cell or area on a sheet this workbook lacks,
        // naming no other document in brackets, is a misspelt sheet, not an outside name.
        if (!sheetPart.contains(']') && splitSheets(sheetPart, first, last)) {
            bool isCell = !ref.contains(':') && parseCell(ref, cell);
            bool isArea = !isCell && fillArea(p, ref);
            if (isCell || isArea) {
                quint16 a = local_->getSheetIndex(first), b = local_->getSheetIndex(last);
                if (a == 0xFFFF || b == 0xFFFF) return false;
                if (isCell) fillCell(p, cell);
                p.ExternSheetIndex = xtiIndex(localDocumentIndex(), a, b, true);
                // A cell on one sheet differs in kind from a cell through several, while an area
                // has one kind for both. With Sheet1 and Sheet3 at positions 0 and 2,
                // Sheet1:Sheet3!B2 uses sheets 0 to 2 and becomes tl3dRefMsheet.
                p.LinkType = isCell ? (a == b ? tl3dRef : tl3dRefMsheet) : tl3dRect;
                return true;
            }
        }
    }
    // 5: a defined name of this workbook.
    {
        quint16 n = local_->getNameIndex(unquote(text));
        if (n != 0xFFFF) {
            p.LinkType = tlName;
            // Stored one-based: the name at position 0 becomes 1.
            p.NameIndex = quint16(n + 1);
            return true;
        }
    }
    // 6, 7: sheets of another workbook.
    if (bang > 0) {
        QString sheetPart = unquote(text.left(bang));
        QString ref = text.mid(bang + 1);
        qsizetype close = sheetPart.indexOf(']');
        if (close >= 0) {
            // A path before the bracket stays part of the document name: C:\dir\[book.xls]Sheet1
            // gives the document C:\dir\book.xls and the sheet Sheet1.
            QString doc = sheetPart.left(close + 1);
            doc.remove('[').remove(']');
            QString first, last;
            if (splitSheets(sheetPart.mid(close + 1), first, last)) {
                bool isCell = !ref.contains(':') && parseCell(ref, cell);
                bool isArea = !isCell && fillArea(p, ref);
                if (isCell || isArea) {
                    if (isCell) fillCell(p, cell);
                    int d = findOrAddDocument(doc);
                    TXLSLinkDocument* dd = docs_[size_t(d)].get();
                    // Both sheets must be registered before their positions are looked up below.
                    // The names are taken as written, and when both are the same the second call
                    // adds nothing.
                    dd->addSheetName(first);
                    dd->addSheetName(last);
                    p.ExternSheetIndex =
                        xtiIndex(quint16(d), dd->getSheetIndex(first), dd->getSheetIndex(last), true);
                    p.LinkType = isCell ? tlExternal3dRef : tlExternal3dRect;
                    return true;
                }
            }
        }
    }
    // 8: a name of another document (or of the add-in document).
    QString docPart, name;
    // Text without '!' has no document part, so an unknown bare name lands in the add-in document.
    if (bang < 0) name = text;
    else {
        docPart = text.left(bang);
        name = text.mid(bang + 1);
    }
    if (name.isEmpty()) return false;
    docPart = unquote(docPart);
    docPart.remove('[').remove(']');
    int d = findOrAddDocument(docPart);
    TXLSLinkDocument* dd = docs_[size_t(d)].get();
    quint16 ni = dd->getNameIndex(name);
    if (ni == 0xFFFF) {
        // A name met for the first time is registered with no area, just so that it has a position
        // to refer to.
        dd->addName(name, TRangeRects(), 0, binNoName);
        ni = quint16(dd->namesCount() - 1);
    }
    // 0xFFFE in both sheet fields marks an entry that serves names and not a range of sheets.
    p.ExternSheetIndex = xtiIndex(quint16(d), 0xFFFE, 0xFFFE, true);
    p.LinkType = tlExternalName;
    p.NameIndex = quint16(ni + 1);
    return true;
}

// Builds only the part that names something, not the cell address. A sheet link gives
// '[book.xls]Sheet1:Sheet3' without '!', an external name gives 'book.xls'!Rate, and an add-in
// name stands alone. NameIndex is read as a zero-based position. Positions outside the tables
// throw, and link types not handled here give empty text.
QString TXLSLinkTable::compileLinkText(const TXLSLinkParameters& p) const {
    auto bad = [] { return EXLSError(EXLS_INVALIDLINKTABLE); };
    QString text;
    TXLSLinkDocument* doc = nullptr;
    std::array<quint16, 3> xti{};
    if (p.LinkType == tlSheet || p.LinkType == tlExternalName) {
        if (p.ExternSheetIndex >= items_.size()) throw bad();
        xti = items_[p.ExternSheetIndex];
        if (xti[0] >= docs_.size()) throw bad();
        doc = docs_[xti[0]].get();
        text = doc->DocumentName;
    }
    QString nameText;
    if (p.LinkType == tlName) {
        if (p.NameIndex >= local_->namesCount()) throw bad();
        nameText = local_->name(p.NameIndex)->Name;
    } else if (p.LinkType == tlExternalName) {
        if (p.NameIndex >= doc->namesCount()) throw bad();
        nameText = doc->name(p.NameIndex)->Name;
    }
    if (p.LinkType == tlSheet) {
        if (xti[1] >= doc->sheetsCount() || xti[2] >= doc->sheetsCount()) throw bad();
        QString sheets = doc->sheetName(xti[1]);
        if (xti[2] != xti[1]) sheets += ':' + doc->sheetName(xti[2]);
        if (!text.isEmpty()) {
            // Only what follows the last backslash is shown, so C:\dir\book.xls becomes
            // [book.xls].
            qsizetype bs = text.lastIndexOf('\\');
            text = '[' + text.mid(bs + 1) + ']';
        }
        text += sheets;
    }
    if (!text.isEmpty()) {
        text = '\'' + text + '\'';
        if (p.LinkType == tlExternalName && doc) text += '!';
    }
    if (nameText.contains(' ') && !nameText.startsWith('\'')) nameText = '\'' + nameText + '\'';
    return text + nameText;
}

// Replaces path separators with control characters. C:\dir\book.xls becomes 1, 1, C, dir, 3,
// book.xls: the first 1 opens the path, the second announces a drive letter, and 3 steps into a
// folder. The backslash after the drive is dropped because decodeDocumentName puts it back.
QString encodeDocumentName(const QString& name) {
    QString s = trimControl(name);
    // Pairs must be replaced first, or the next line would turn each of their backslashes into a
    // 3.
    s.replace("\\\\", QString(QChar(1)) + '@');
    s.replace('\\', QChar(3));
    if (s.size() >= 2 && s[1] == ':') {
        QString rest = s.mid(2);
        if (rest.startsWith(QChar(3))) rest = rest.mid(1);
        s = QString(QChar(1)) + s[0] + rest;
    }
    // Text with a bar gets no leading 1, and by that decodeDocumentName tells the two forms apart.
    if (s.contains('|')) s.replace('|', QChar(3));
    else s.prepend(QChar(1));
    return s;
}

// A body kept from a file is returned byte for byte. Otherwise the second word shows the kind:
// bytes 1 and 4 for this workbook, 1 and 3A for the add-in document, and for another workbook the
// length of its encoded name.
QByteArray TXLSLinkTable::supbookData(int i) const {
    const TXLSLinkDocument& d = *docs_.at(size_t(i));
    QByteArray b;
    if (!d.RawData.isEmpty()) return d.RawData;
    if (d.IsLocal) {
        putWord(b, quint16(d.sheetsCount()));
        b.append('\1').append('\4');
    } else if (d.IsAddin) {
        b.append('\1').append('\0').append('\1').append('\x3A');
    } else {
        QString enc = encodeDocumentName(d.DocumentName);
        putWord(b, quint16(d.sheetsCount()));
        putWord(b, quint16(enc.size()));
        // The flag says that UTF-16 follows; the lengths count characters, not bytes.
        b.append('\1');
        b.append(wideToBytes(enc));
        for (int s = 0; s < d.sheetsCount(); ++s) {
            QString n = d.sheetName(s);
            putWord(b, quint16(n.size()));
            b.append('\1');
            b.append(wideToBytes(n));
        }
    }
    return b;
}

// A name read from a file goes back unchanged. A new one loses its surrounding quotes before its
// length is taken.
QByteArray TXLSLinkTable::externalNameData(int doc, int name) const {
    const TXLSLinkName& n = *docs_.at(size_t(doc))->name(name);
    if (!n.RawData.isEmpty()) return n.RawData;
    QString t = n.Name;
    if (t.startsWith('\'')) t = t.mid(1);
    if (t.endsWith('\'')) t.chop(1);
    QByteArray b;
    putWord(b, 0);
    putDWord(b, 0);
    b.append(char(t.size())).append('\1');
    b.append(wideToBytes(t));
    b.append(QByteArray("\x00\x00\x00\x02\x00\x1C\x17", 7));
    return b;
}

// Writes the entry count, then three words for each entry, the layout addExternsheet reads.
QByteArray TXLSLinkTable::externsheetData() const {
    QByteArray b;
    putWord(b, quint16(items_.size()));
    for (const auto& e : items_)
        for (quint16 v : e) putWord(b, v);
    return b;
}

// May append an XTI entry for the sheet of the name, so externsheetData() must be taken after the
// names are built, or this formula could point past the entries written.
QByteArray TXLSLinkTable::nameData(int i) {
    TXLSLinkName& n = *local_->name(i);
    const bool builtIn = n.BuiltInName != binNoName;
    QByteArray f;
    const quint16 xti = xtiIndex(localDocumentIndex(), n.SheetIndex, n.SheetIndex, true);
    for (int r = 0; r < n.Area.rectsCount(); ++r) {
        TRangeRect rc = n.Area.rect(r);
        f.append('\x3B');
        putWord(f, xti);
        putWord(f, rc.RowFrom);
        putWord(f, rc.RowTo);
        putWord(f, rc.ColumnFrom);
        putWord(f, rc.ColumnTo);
        // In postfix order the union operator follows its second operand, so three areas are
        // written as area, area, operator, area, operator.
        if (r >= 1) f.append('\x10');
    }
    if (n.Area.rectsCount() >= 2) {
        // Several areas are preceded by a token with their total length. Two areas take 11 + 12 =
        // 23 bytes, so with this 3-byte head the formula has 26.
        QByteArray head("\x29", 1);
        putWord(head, quint16(f.size()));
        f.prepend(head);
    }
    QByteArray b;
    putWord(b, builtIn ? 0x0020 : 0);
    b.append('\0');
    // A built-in name is stored as a single code character, hence the length 1. The code is the
    // enum value less one, so binPrintArea, 7, is written as 6.
    b.append(char(builtIn ? 1 : n.Name.size()));
    putWord(b, quint16(f.size()));
    // Built-in names belong to one sheet, counted from 1; 0 makes an ordinary name valid in the
    // whole workbook.
    putWord(b, builtIn ? quint16(n.SheetIndex + 1) : 0);
    putWord(b, builtIn ? quint16(n.SheetIndex + 1) : 0);
    putDWord(b, 0);
    if (builtIn) {
        b.append('\0');
        b.append(char(n.BuiltInName - 1));
    } else {
        b.append('\1');
        b.append(wideToBytes(n.Name));
    }
    b.append(f);
    return b;
}

// After the opening 1, a further 1 with @ gives two backslashes, and with a letter gives a drive,
// a colon and, if more follows, a backslash. Without the opening 1, each 3 becomes a bar. A path
// loses one trailing backslash.
QString decodeDocumentName(const QString& e) {
    QString out;
    if (e.startsWith(QChar(1))) {
        const QString s = e.mid(1);
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c == QChar(3) || c == QChar(2)) out += '\\';
            else if (c == QChar(1) && i + 1 < s.size()) {
                if (s[i + 1] == '@') out += "\\\\";
                else {
                    out += s[i + 1];
                    out += ':';
                    if (i + 2 < s.size()) out += '\\';
                }
                ++i;
            } else out += c;
        }
        if (out.endsWith('\\')) out.chop(1);
        return out;
    }
    out = e;
    out.replace(QChar(3), '|');
    return out;
}

namespace {
// A string of the records: character count, flag byte, then UTF-16 or 8-bit characters.
QString readRecordString(const QByteArray& b, int& at, int count) {
    // The flag byte is required even for a count of 0. On return, at stands just past the string.
    if (at >= b.size()) throw EXLSError(EXLS_INVALIDLINKTABLE);
    const bool wide = quint8(b[at]) & 1;
    ++at;
    const int bytes = wide ? 2 * count : count;
    if (at + bytes > b.size()) throw EXLSError(EXLS_INVALIDLINKTABLE);
    QString s = wide ? bytesToWide(b.mid(at, bytes)) : QString::fromLatin1(b.mid(at, bytes));
    at += bytes;
    return s;
}
} // namespace

// Documents are kept in the order of their records, because XTI entries name them by position.
void TXLSLinkTable::addSupbook(const QByteArray& body) {
    if (body.size() < 4) throw EXLSError(EXLS_INVALIDLINKTABLE);
    const QByteArray tail = body.mid(2, 2);
    if (tail == QByteArray("\x01\x04", 2)) {
        // This workbook takes the position of its record.
        for (size_t i = 0; i < docs_.size(); ++i)
            if (docs_[i].get() == local_) {
                // Only the owning pointer moves to the end; the object stays where it is, so
                // local_ remains valid.
                auto d = std::move(docs_[i]);
                docs_.erase(docs_.begin() + qsizetype(i));
                docs_.push_back(std::move(d));
                break;
            }
        return;
    }
    auto d = std::make_unique<TXLSLinkDocument>();
    if (tail == QByteArray("\x01\x3A", 2)) {
        d->IsAddin = true;
    } else {
        const int sheets = getWord(body, 0);
        int at = 2;
        const int n = getWord(body, at);
        at += 2;
        d->DocumentName = decodeDocumentName(readRecordString(body, at, n));
        for (int s = 0; s < sheets; ++s) {
            if (at + 2 > body.size()) throw EXLSError(EXLS_INVALIDLINKTABLE);
            const int len = getWord(body, at);
            at += 2;
            d->addSheetName(readRecordString(body, at, len));
        }
        d->RawData = body;
    }
    docs_.push_back(std::move(d));
}

void TXLSLinkTable::addExternname(const QByteArray& body) {
    // An external name belongs to the document record read just before it. The local document
    // exists from the start, so fewer than two means no such record has come.
    if (docs_.size() < 2 || body.size() < 8) throw EXLSError(EXLS_INVALIDLINKTABLE);
    auto n = std::make_unique<TXLSLinkName>();
    n->SheetIndex = getWord(body, 2);
    int at = 7;
    n->Name = readRecordString(body, at, quint8(body[6]));
    n->RawData = body;
    docs_.back()->addNameItem(std::move(n));
}

// Entries are appended as they come, repeats included, because tokens address them by position.
// Three entries need 3 * 6 + 2 = 20 bytes.
void TXLSLinkTable::addExternsheet(const QByteArray& body) {
    if (body.size() < 2) return;
    const int n = getWord(body, 0);
    if (body.size() < n * 6 + 2) throw EXLSError(EXLS_INVALIDLINKTABLE);
    for (int i = 0; i < n; ++i)
        items_.push_back({getWord(body, 2 + 6 * i), getWord(body, 4 + 6 * i), getWord(body, 6 + 6 * i)});
}

// Must run after addExternsheet, since the operands are resolved through its entries. A record
// with other options or too short a body is still added, undecoded, so that later names keep their
// positions.
void TXLSLinkTable::addName(const QByteArray& body) {
    auto n = std::make_unique<TXLSLinkName>();
    n->RawData = body;
    const quint16 options = body.size() >= 2 ? getWord(body, 0) : 0xFFFF;
    if ((options == 0 || options == 0x0020) && body.size() >= 15) {
        const int len = quint8(body[3]);
        const int cce = getWord(body, 4);
        if (options == 0x0020) {
            const int code = body.size() > 15 ? quint8(body[15]) : 0xFF;
            // The reverse of the step in nameData: code 6 becomes 7, binPrintArea. Codes above 13
            // have no enum value.
            n->BuiltInName = code <= 13 ? TXLSBuiltInName(code + 1) : binNoName;
            n->Name = builtInNameText(n->BuiltInName);
        }
        int at = 14;
        QString name = readRecordString(body, at, len);
        if (options == 0) n->Name = name;
        QByteArray f = body.mid(at, cce);
        int i = 0;
        // Skips the head that nameData puts before several areas.
        if (f.size() >= 3 && quint8(f[0]) == 0x29) i = 3;
        bool first = true;
        while (i < f.size()) {
            const quint8 ptg = quint8(f[i]);
            const bool cell = ptg == 0x3A || ptg == 0x5A || ptg == 0x7A;
            const bool area = ptg == 0x3B || ptg == 0x5B || ptg == 0x7B;
            // Any other token ends the scan; the areas gathered before it are kept.
            if (!cell && !area) break;
            if (i + (area ? 11 : 7) > f.size()) break;
            const quint16 xti = getWord(f, i + 1);
            if (xti >= items_.size()) throw EXLSError(EXLS_INVALIDLINKTABLE);
            if (first) n->SheetIndex = items_[xti][1];
            // The mask keeps the column number and drops the relative flags held in the high bits
            // of the word.
            if (area)
                n->Area.addRect(getWord(f, i + 3), getWord(f, i + 5), getWord(f, i + 7) & 0xFF, getWord(f, i + 9) & 0xFF);
            else
                n->Area.addRect(getWord(f, i + 3), getWord(f, i + 3), quint8(f[i + 5]), quint8(f[i + 5]));
            i += area ? 11 : 7;
            if (!first) ++i; // the operator after every operand from the second on
            first = false;
        }
    }
    local_->addNameItem(std::move(n));
}

} // namespace xls
