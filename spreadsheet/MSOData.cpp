/*
 * Turns pictures and sheet shapes into the OfficeArt drawing records of a spreadsheet file, and
 * rebuilds them from such records. For writing, pictures go in first, then the shapes that refer
 * to them by index; prepareWriteMSOData must number the shapes per sheet before the global and
 * sheet writers run. For reading, the drawing group fills the picture list, and a shape's drawing
 * data, object record and text must come in that order, because the later ones act on the last
 * shape added. Comment records then find their shape by sheet and object number, and
 * deleteUnconfirmedShapes removes what was not completed.
 */
#include "spreadsheet/MSOData.h"

#include <QFile>
#include <zlib.h>

namespace xls {

namespace {
// OfficeArt record header: version (4 bits) and instance (12 bits), type, length.
void artHeader(QByteArray& b, int ver, int inst, quint16 type, quint32 len) {
    // The version fills the low 4 bits and the instance the upper 12, so version 3 with instance 2
    // gives 0x0023. The whole header is 8 bytes, which the length sums further down rely on.
    putWord(b, quint16((ver & 0xF) | (inst << 4)));
    putWord(b, type);
    putDWord(b, len);
}
void patchDWordAt(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
void patchWordAt(QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
quint16 be16(const QByteArray& b, qsizetype at) { return quint16((uchar(b[at]) << 8) | uchar(b[at + 1])); }
} // namespace

// Judges by content, not by file extension. A metafile is known by a 10-byte marker: eight 0xFF
// bytes, a kind byte of 2 or 3, and another 0xFF. Input shorter than a signature fails the
// comparison and ends as blipNone.
int detectBlipType(const QByteArray& h) {
    if (h.size() >= 10 && h.left(8) == QByteArray(8, char(0xFF)) && uchar(h[9]) == 0xFF) {
        if (h[8] == 2) return blipEMF;
        if (h[8] == 3) return blipWMF;
    }
    if (h.mid(1, 3) == "PNG") return blipPNG;
    if (h.mid(6, 4) == "JFIF") return blipJPEG;
    if (h.left(2) == "BM") return blipDIB;
    return blipNone;
}

// Detects the kind from the first ten bytes, takes the pixel size from the format's own header and
// strips what the drawing layer does not keep. A picture already in the list is not added again:
// its index and stored size are returned. The list changes after the checks, so a throw here
// leaves it as it was.
int TMSOData::addBLIPData(const QString& fileName, const QByteArray& imageData, int& widthPx, int& heightPx) {
    QByteArray src;
    if (!fileName.isEmpty()) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            throw XLSPlainError(QString("Cannot open file \"%1\". %2").arg(fileName, f.errorString()));
        src = f.readAll();
    } else {
        src = imageData;
    }
    const int type = detectBlipType(src.left(10));
    QByteArray data;
    int w = 0, h = 0;
    switch (type) {
    case blipNone:
        throw XLSPlainError("Unsupported image file format");
    case blipEMF:
    case blipWMF:
        // No pixel size is read for a metafile, so 1 by 1 is reported. The 10-byte marker is cut
        // off; addMSODrawingGroupData puts it back when reading.
        w = h = 1;
        data = src.mid(10);
        break;
    case blipPNG:
        if (src.size() < 26) throw XLSPlainError("Unsupported image file format");
        w = be16(src, 18);
        h = be16(src, 22);
        data = src;
        break;
    case blipDIB:
        if (src.size() < 26) throw XLSPlainError("Unsupported image file format");
        // Offsets 18 and 22 lie in the bitmap's info header. The 14-byte file header before it is
        // not part of the stored picture.
        w = int(getDWord(src, 18));
        h = int(getDWord(src, 22));
        data = src.mid(14);
        break;
    case blipJPEG: {
        // Starts after the two-byte start marker and looks for a start-of-frame marker: 0xC0 to
        // 0xCF without 0xC4, 0xC8 and 0xCC, which have other uses. A 2-byte length and one
        // precision byte follow it, so the height is at i + 5 and the width at i + 7. The loop
        // condition keeps the last byte read, i + 8, inside the data.
        qsizetype i = 2;
        bool found = false;
        while (i + 8 < src.size()) {
            if (uchar(src[i]) == 0xFF) {
                uchar m = uchar(src[i + 1]);
                if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                    h = be16(src, i + 5);
                    w = be16(src, i + 7);
                    found = true;
                    break;
                }
            }
            ++i;
        }
        if (!found) throw XLSPlainError("Invalid JPEG file format");
        data = src;
        break;
    }
    }
    // With a file name, an equal name is enough and the bytes are not compared; without one, the
    // stripped bytes are. A second load under the same name therefore gives back the first
    // picture's size.
    for (size_t k = 0; k < blips_.size(); ++k) {
        const TMSOBLIP& b = *blips_[k];
        bool same = !fileName.isEmpty() ? b.FileName == fileName : b.ImageData.data() == data;
        if (same) {
            widthPx = b.OriginalWidthPx;
            heightPx = b.OriginalHeightPx;
            return int(k);
        }
    }
    auto b = std::make_unique<TMSOBLIP>();
    b->BLIPType = quint8(type);
    b->FileName = fileName;
    b->OriginalWidthPx = w;
    b->OriginalHeightPx = h;
    b->ImageData = EasyStream(data);
    blips_.push_back(std::move(b));
    widthPx = w;
    heightPx = h;
    return int(blips_.size() - 1);
}

void TMSOData::addShapeImage(int sheetIndex, int blipIndex, const TMSOClientAnchor& anchor) {
    auto s = std::make_unique<TMSOShapeImage>();
    s->SheetIndex = sheetIndex;
    // A zero-based index; writeMSODataSheet adds 1 for the file. In shapes read by
    // addMSODrawingData this field holds the file's one-based number instead.
    s->BLIPID = blipIndex;
    s->Anchor = anchor;
    blips_.at(size_t(blipIndex))->RefCount++;
    shapes_.push_back(std::move(s));
    shapes_.back()->ObjectID = int(shapes_.size());
}

void TMSOData::addShapeComment(int sheetIndex, int row, int column, const QString& text, const QString& author,
                               const QByteArray& richFormat, const TMSOClientAnchor& anchor) {
    auto s = std::make_unique<TMSOShapeComment>();
    s->SheetIndex = sheetIndex;
    s->LinkedToRow = row;
    s->LinkedToColumn = column;
    s->Text = text;
    s->Author = author;
    s->RichFormat = richFormat;
    s->Anchor = anchor;
    shapes_.push_back(std::move(s));
    shapes_.back()->ObjectID = int(shapes_.size());
}

// Groups the shapes by sheet and gives them their final numbers: object numbers count from 1
// within a sheet, shape ids from the sheet's block of 1024. The third shape of sheet 1 gets 2 *
// 1024 + 3 = 2051, while 2048 is left for the sheet's root shape. The clusters hold bare pointers
// to objects owned by shapes_, so call this again after shapes are added or removed and before
// writing.
void TMSOData::prepareWriteMSOData() {
    clusters_.clear();
    maxSPID_ = 0;
    maxSheetIndex_ = -1;
    for (auto& s : shapes_) {
        if (int(clusters_.size()) <= s->SheetIndex) clusters_.resize(size_t(s->SheetIndex + 1));
        auto& c = clusters_[size_t(s->SheetIndex)];
        c.push_back(s.get());
        s->ObjectID = int(c.size());
        s->SPID = (s->SheetIndex + 1) * 1024 + int(c.size());
        maxSPID_ = std::max(maxSPID_, s->SPID);
        maxSheetIndex_ = std::max(maxSheetIndex_, s->SheetIndex);
    }
}

QByteArray TMSOData::writeMSODataGlobal() const {
    QByteArray b;
    if (shapes_.empty()) return b;
    int clusters = 0;
    for (const auto& c : clusters_)
        if (!c.empty()) ++clusters;
    artHeader(b, 15, 0, 0xF000, 0);
    // Drawing-group record.
    artHeader(b, 0, 0, 0xF006, quint32(16 + 8 * clusters));
    // Four 4-byte numbers and one 8-byte pair per sheet with shapes, hence 16 + 8 * clusters in
    // the header. The shape count includes a root shape for such a sheet: 2 sheets with 5 shapes
    // together give 3 and 7 here.
    putDWord(b, quint32(maxSPID_));
    putDWord(b, quint32(clusters + 1));
    putDWord(b, quint32(clusters + shapes_.size()));
    putDWord(b, 1);
    for (size_t i = 0; i < clusters_.size(); ++i) {
        if (clusters_[i].empty()) continue;
        putDWord(b, quint32(i + 1));
        putDWord(b, quint32(clusters_[i].size() + 1));
    }
    if (!blips_.empty()) {
        qsizetype storeAt = b.size();
        artHeader(b, 15, int(blips_.size()), 0xF001, 0);
        for (const auto& bl : blips_) {
            const QByteArray& bytes = bl->ImageData.data();
            const bool metafile = bl->BLIPType == blipEMF || bl->BLIPType == blipWMF;
            // A picture record is its 8-byte header plus the bytes; kinds other than metafiles
            // also get a 16-byte identifier and one tag byte, making 25. A PNG of 1000 bytes gives
            // recSize 1025, an entry length of 36 + 1025 = 1061 and an inner length of 1017.
            // Metafile bytes must already begin with their identifier and header.
            const quint32 recSize = quint32(bytes.size() + (metafile ? 8 : 25));
            artHeader(b, 2, bl->BLIPType, 0xF007, 36 + recSize);
            b.append(char(bl->BLIPType)).append(char(bl->BLIPType));
            b.append(QByteArray(16, '\0'));
            putWord(b, 0x00FF);
            putDWord(b, recSize);
            putDWord(b, quint32(bl->RefCount));
            putDWord(b, 0);
            b.append(QByteArray(4, '\0'));
            int inst = bl->BLIPType == blipEMF ? 0x3D4 : bl->BLIPType == blipWMF ? 0x216
                     : bl->BLIPType == blipJPEG ? 0x46A : bl->BLIPType == blipPNG ? 0x6E0 : 0x7A8;
            artHeader(b, 0, inst, quint16(0xF018 + bl->BLIPType), recSize - 8);
            if (!metafile) {
                b.append(QByteArray(16, '\0'));
                b.append(char(0xFF));
            }
            b.append(bytes);
        }
        patchDWordAt(b, storeAt + 4, quint32(b.size() - storeAt - 8));
    }
    artHeader(b, 3, 3, 0xF00B, 18);
    putWord(b, 0x00BF);
    putDWord(b, 0x00080008);
    putWord(b, 0x0181);
    putDWord(b, 0x08000041);
    putWord(b, 0x01C0);
    putDWord(b, 0x08000040);
    artHeader(b, 0, 4, 0xF11E, 16);
    for (quint32 v : {0x0800000Du, 0x0800000Cu, 0x08000017u, 0x100000F7u}) putDWord(b, v);
    patchDWordAt(b, 4, quint32(b.size() - 8));
    return b;
}

// Writes a drawing record and an object record per shape, for comments also the text box and text
// records, and the note records after the last shape. The drawing's containers span several sheet
// records, so their lengths sum the OfficeArt parts alone. A sheet without shapes gives empty
// bytes; the index must not be negative.
QByteArray TMSOData::writeMSODataSheet(int sheetIndex) const {
    QByteArray out;
    if (sheetIndex >= int(clusters_.size()) || clusters_[size_t(sheetIndex)].empty()) return out;
    const auto& cluster = clusters_[size_t(sheetIndex)];
    auto record = [&](quint16 num, const QByteArray& body) {
        putWord(out, num);
        putWord(out, quint16(body.size()));
        out.append(body);
    };
    qsizetype dgLenAt = -1, grpLenAt = -1; // offsets in `out` of the two lengths patched at the end
    quint32 artBytes = 0;                   // OfficeArt bytes after each container header
    quint32 grpBytes = 0;
    for (size_t k = 0; k < cluster.size(); ++k) {
        const TMSOShape& s = *cluster[k];
        QByteArray d;
        qsizetype localDg = -1, localGrp = -1;
        if (k == 0) {
            // The first shape's record also opens the sheet's drawing and group containers and
            // carries the root shape. The root's 40 bytes are 8 + 16 for its coordinates and 8 + 8
            // for its id.
            localDg = d.size();
            artHeader(d, 15, 0, 0xF002, 0);
            artHeader(d, 0, 1, 0xF008, 8);
            putDWord(d, quint32(shapesCount() + 1));
            putDWord(d, quint32(cluster.back()->SPID));
            localGrp = d.size();
            artHeader(d, 15, 0, 0xF003, 0);
            artHeader(d, 15, 0, 0xF004, 40);
            artHeader(d, 1, 0, 0xF009, 16);
            d.append(QByteArray(16, '\0'));
            artHeader(d, 2, 0, 0xF00A, 8);
            putDWord(d, quint32((sheetIndex + 1) * 1024));
            putDWord(d, 5);
        }
        qsizetype spAt = d.size();
        artHeader(d, 15, 0, 0xF004, 0);
        if (!s.isComment()) {
            const auto& im = static_cast<const TMSOShapeImage&>(s);
            artHeader(d, 2, 0x4B, 0xF00A, 8);
            putDWord(d, quint32(s.SPID));
            putDWord(d, 0x0A00);
            QByteArray name = wideToBytes(blips_.at(size_t(im.BLIPID))->FileName);
            name.append('\0').append('\0');
            artHeader(d, 3, 2, 0xF00B, quint32(12 + name.size()));
            // 0x4104 is property 0x0104 with flag 0x4000; its value is a picture number counted
            // from 1. 0xC105 also has 0x8000, which says that its value is the length of data
            // placed after the property table.
            putWord(d, 0x4104);
            putDWord(d, quint32(im.BLIPID + 1));
            putWord(d, 0xC105);
            putDWord(d, quint32(name.size()));
            d.append(name);
        } else {
            artHeader(d, 2, 0xCA, 0xF00A, 8);
            putDWord(d, quint32(s.SPID));
            putDWord(d, 0x0A00);
            artHeader(d, 3, 9, 0xF00B, 54);
            const std::pair<quint16, quint32> props[] = {
                {0x0080, 0x00ED1AE8}, {0x00BF, 0x00080008}, {0x0158, 0}, {0x0181, 0x08000050},
                {0x0183, 0x08000050}, {0x01BF, 0x00110010}, {0x0201, 0}, {0x023F, 0x00030003},
                {0x03BF, 0x000A0002}};
            for (const auto& [id, v] : props) {
                putWord(d, id);
                putDWord(d, v);
            }
        }
        artHeader(d, 0, 0, 0xF010, 18);
        putWord(d, 0x0002);
        const TMSOClientAnchor& a = s.Anchor;
        for (quint32 v : {a.ColumnFrom, a.ColumnFromAddition, a.RowFrom, a.RowFromAddition, a.ColumnTo,
                          a.ColumnToAddition, a.RowTo, a.RowToAddition})
            putWord(d, quint16(v));
        // The object record follows this empty atom. A comment's shape container also includes the
        // 8-byte text box header, which is written later in a record of its own, so those 8 bytes
        // are counted now.
        artHeader(d, 0, 0, 0xF011, 0);
        quint32 spLen = quint32(d.size() - spAt - 8) + (s.isComment() ? 8 : 0);
        patchDWordAt(d, spAt + 4, spLen);

        // These positions must be taken before record() appends. 4 bytes of record header come
        // first, and a length sits 4 bytes into its OfficeArt header: the drawing length lands at
        // 4 + 0 + 4 = 8, the group length at 4 + 24 + 4 = 32.
        const qsizetype bodyAt = out.size() + 4;
        if (localDg >= 0) dgLenAt = bodyAt + localDg + 4;
        if (localGrp >= 0) grpLenAt = bodyAt + localGrp + 4;
        // Container lengths count the OfficeArt bytes only.
        artBytes += quint32(d.size()) - (k == 0 ? 8 : 0);
        grpBytes += quint32(d.size()) - (k == 0 ? quint32(localGrp + 8) : 0);
        record(0x00EC, d);

        QByteArray obj;
        if (!s.isComment()) {
            // An object record is a chain of sub-records, with number, length and data. The first
            // holds the type (8 for a picture) and the object number; the four zero bytes at the
            // end are the mark at which addDescribesObjectData stops.
            putWord(obj, 0x0015);
            putWord(obj, 0x0012);
            putWord(obj, 8);
            putWord(obj, quint16(s.ObjectID));
            putWord(obj, 0x6011);
            obj.append(QByteArray(12, '\0'));
            putWord(obj, 0x0007);
            putWord(obj, 0x0002);
            putWord(obj, 0xFFFF);
            putWord(obj, 0x0008);
            putWord(obj, 0x0002);
            putWord(obj, 0x0001);
            putDWord(obj, 0);
            record(0x005D, obj);
        } else {
            const auto& c = static_cast<const TMSOShapeComment&>(s);
            putWord(obj, 0x0015);
            putWord(obj, 0x0012);
            putWord(obj, 25);
            putWord(obj, quint16(s.ObjectID));
            putWord(obj, 0x4011);
            obj.append(QByteArray(12, '\0'));
            putWord(obj, 0x000D);
            putWord(obj, 0x0016);
            obj.append(QByteArray("\x38\x98\xEB\x79\x19\x2D\x92\x42\xBE\x49\x77\x64\xE2\xC4\x18\xED\x00\x00\x10\x00\x00\x00", 22));
            putDWord(obj, 0);
            record(0x005D, obj);
            // The text box header stands in its own drawing record between the object and the
            // text. Both outer containers include it, so both sums grow by 8.
            QByteArray tb;
            artHeader(tb, 0, 0, 0xF00D, 0);
            artBytes += 8;
            grpBytes += 8;
            record(0x00EC, tb);
            QByteArray txo;
            putWord(txo, 0x0212);
            putWord(txo, 0);
            txo.append(QByteArray(6, '\0'));
            // The text length is in characters, the length of the runs in bytes. The text must be
            // written before the runs, because the reader tells them apart by position.
            putWord(txo, quint16(c.Text.size()));
            putWord(txo, quint16(c.RichFormat.size()));
            putDWord(txo, 0);
            record(0x01B6, txo);
            QByteArray text("\1", 1);
            text.append(wideToBytes(c.Text));
            record(0x003C, text);
            record(0x003C, c.RichFormat);
        }
    }
    if (dgLenAt >= 0) patchDWordAt(out, dgLenAt, artBytes);
    if (grpLenAt >= 0) patchDWordAt(out, grpLenAt, grpBytes);
    for (const TMSOShape* s : cluster) {
        if (!s->isComment()) continue;
        const auto& c = static_cast<const TMSOShapeComment&>(*s);
        QByteArray note;
        putWord(note, quint16(c.LinkedToRow));
        putWord(note, quint16(c.LinkedToColumn));
        putWord(note, 0);
        putWord(note, quint16(c.ObjectID));
        putWord(note, quint16(c.Author.size()));
        note.append('\1');
        note.append(wideToBytes(c.Author));
        note.append('\0'); // one reserved byte closes the record
        record(0x001C, note);
    }
    (void)patchWordAt;
    return out;
}

// ---------------------------------------------------------------- reading
namespace {
struct ArtHeader {
    int ver, inst;
    quint16 type;
    quint32 len;
};
ArtHeader readHeader(const QByteArray& b, int at) {
    quint16 vi = getWord(b, at);
    return {vi & 0xF, vi >> 4, getWord(b, at + 2), getDWord(b, at + 4)};
}
bool isContainer(quint16 type) { return type >= 0xF000 && type <= 0xF005; }

// Visits the atoms of OfficeArt data, entering containers; an atom longer than the
// data left is an error.
template <class Fn>
void walkArtRecords(const QByteArray& b, Fn fn) {
    // A container is entered by stepping over its header and ignoring its length, so nested
    // records arrive as one flat sequence. Fewer than 8 trailing bytes cannot hold a header and
    // are ignored.
    int at = 0;
    while (b.size() - at > 7) {
        ArtHeader h = readHeader(b, at);
        const int start = at + 8;
        if (isContainer(h.type)) {
            at = start;
            continue;
        }
        // Compared in 64 bits, so a length beyond the int range is caught before the cast below.
        if (qint64(h.len) > b.size() - start) throw EXLSError(EXLS_INVALIDDRAWING);
        fn(h, start);
        at = start + int(h.len);
    }
}
} // namespace

// An entry without data still gets a place in the list, because shapes refer to pictures by
// position.
void TMSOData::addMSODrawingGroupData(const QByteArray& b) {
    walkArtRecords(b, [&](const ArtHeader& h, int start) {
        if (h.type == 0xF007) {
            auto blip = std::make_unique<TMSOBLIP>();
            blip->BLIPType = quint8(h.inst & 0xF);
            // 2 + 16 + 2 bytes lead to the size field, and the name length follows 9 bytes after
            // it. The check covers the 36-byte fixed part before it is read.
            int p = start + 20;
            if (p + 4 + 9 + 1 + 2 > b.size()) throw EXLSError(EXLS_INVALIDDRAWING);
            const quint32 size = getDWord(b, p);
            p += 4 + 9;
            const int nameLen = quint8(b[p]);
            p += 1 + 2;
            if (nameLen) p += 2 * nameLen + 2;
            blip->IsEmpty = size == 0;
            if (!blip->IsEmpty) {
                const bool metafile = blip->BLIPType == blipEMF || blip->BLIPType == blipWMF;
                const int skip = metafile ? 8 : 25;
                const qint64 n = qint64(size) - skip;
                if (n < 0 || p + skip + n > b.size()) throw EXLSError(EXLS_INVALIDDRAWING);
                QByteArray bytes = b.mid(p + skip, int(n));
                // Puts back the start that the record leaves out: 3 + 11 = 14 bytes in place of a
                // bitmap's file header, or the 10-byte marker of a metafile.
                if (blip->BLIPType == blipDIB) bytes.prepend(QByteArray("BMK", 3) + QByteArray(11, '\0'));
                else if (metafile)
                    bytes.prepend(QByteArray(8, char(0xFF)) + char(blip->BLIPType) + char(0xFF));
                blip->ImageData = EasyStream(bytes);
            }
            blips_.push_back(std::move(blip));
        }
    });
}

// A 0xF00A atom starts a new shape, and the property and anchor atoms after it fill the last one
// added. The object number stays -1 until an object record confirms the shape. The sheet's root
// and other kinds become plain TMSOShape objects, which deleteUnconfirmedShapes drops.
void TMSOData::addMSODrawingData(const QByteArray& b, int sheetIndex) {
    walkArtRecords(b, [&](const ArtHeader& h, int start) {
        if (h.type == 0xF00A) {
            std::unique_ptr<TMSOShape> s;
            if (h.inst == 0xCA) s = std::make_unique<TMSOShapeComment>();
            else if (h.inst == 0x4B) s = std::make_unique<TMSOShapeImage>();
            else s = std::make_unique<TMSOShape>();
            s->SheetIndex = sheetIndex;
            s->ObjectID = -1;
            if (h.len >= 4) s->SPID = int(getDWord(b, start));
            shapes_.push_back(std::move(s));
        } else if (h.type == 0xF00B && !shapes_.empty()) {
            auto* im = dynamic_cast<TMSOShapeImage*>(shapes_.back().get());
            for (int p = 0; im && p < h.inst && start + 6 * p + 6 <= start + int(h.len); ++p) {
                const quint16 id = getWord(b, start + 6 * p);
                if ((id & 0x3FFF) == 0x0104 && (id & 0x4000) && !(id & 0x8000))
                    im->BLIPID = int(getDWord(b, start + 6 * p + 2));
            }
        } else if (h.type == 0xF010 && !shapes_.empty()) {
            if (h.len < 18) throw EXLSError(EXLS_INVALIDDRAWING);
            TMSOClientAnchor& a = shapes_.back()->Anchor;
            quint32* f[] = {&a.ColumnFrom, &a.ColumnFromAddition, &a.RowFrom, &a.RowFromAddition,
                            &a.ColumnTo, &a.ColumnToAddition, &a.RowTo, &a.RowToAddition};
            for (int k = 0; k < 8; ++k) *f[k] = getWord(b, start + 2 + 2 * k);
        }
    });
}

// Steps through the sub-records by 4 + cb bytes, so one with 18 bytes of data puts the next 22
// bytes on. The number of a picture or comment goes to the last shape, whose drawing data must
// have been added before. The type is kept for addTextObjectData.
void TMSOData::addDescribesObjectData(const QByteArray& b, int) {
    int at = 0;
    while (b.size() - at >= 4) {
        const quint16 ft = getWord(b, at), cb = getWord(b, at + 2);
        if (ft == 0x0015) {
            if (cb < 4 || at + 8 > b.size()) throw EXLSError(EXLS_INVALIDDRAWING);
            const int type = getWord(b, at + 4), id = getWord(b, at + 6);
            if ((type == 25 || type == 8) && !shapes_.empty()) shapes_.back()->ObjectID = id;
            lastObj_ = type;
        }
        if (ft == 0 && cb == 0) break;
        at += 4 + cb;
    }
}

// Part 1 is the text and part 2 the run bytes; other parts are ignored. Text of an object that is
// not a comment is passed over, but a comment object without a comment shape at the end of the
// list is an error.
void TMSOData::addTextObjectData(const QByteArray& b, int, int continueNumber) {
    if (lastObj_ != 25) return;
    auto* c = shapes_.empty() ? nullptr : dynamic_cast<TMSOShapeComment*>(shapes_.back().get());
    if (!c) throw EXLSError(EXLS_INVALIDDRAWING);
    if (continueNumber == 1) {
        if (b.isEmpty()) return;
        c->Text = (b[0] & 1) ? bytesToWide(b.mid(1)) : QString::fromLatin1(b.mid(1));
    } else if (continueNumber == 2) {
        c->RichFormat = b;
    }
}

// Row, column and object number lie at 0, 2 and 6, the author's length at 8, a flag byte at 10 and
// the characters from 11, two bytes apiece if the flag's low bit is set. A note that matches no
// comment shape of the sheet is an error.
void TMSOData::addCommentData(const QByteArray& b, int sheetIndex) {
    if (b.size() < 10) throw EXLSError(EXLS_INVALIDDRAWING);
    const int row = getWord(b, 0), col = getWord(b, 2), id = getWord(b, 6);
    const int n = getWord(b, 8);
    QString author;
    if (n && b.size() > 10) {
        const bool wide = b[10] & 1;
        author = wide ? bytesToWide(b.mid(11, 2 * n)) : QString::fromLatin1(b.mid(11, n));
    }
    for (auto& s : shapes_) {
        auto* c = dynamic_cast<TMSOShapeComment*>(s.get());
        if (c && c->SheetIndex == sheetIndex && c->ObjectID == id) {
            c->Author = author;
            c->LinkedToRow = row;
            c->LinkedToColumn = col;
            return;
        }
    }
    throw EXLSError(EXLS_INVALIDDRAWING);
}

// Runs from the end so that an erase does not shift shapes still to be checked. Picture numbers
// are one-based here, and testing their range first keeps the IsEmpty lookup inside the list.
void TMSOData::deleteUnconfirmedShapes() {
    for (int i = int(shapes_.size()) - 1; i >= 0; --i) {
        TMSOShape* s = shapes_[size_t(i)].get();
        auto* im = dynamic_cast<TMSOShapeImage*>(s);
        bool drop = false;
        if (!im && !s->isComment()) drop = true;
        else if (s->ObjectID == -1) drop = true;
        else if (im && (im->BLIPID < 1 || im->BLIPID > blipCount() || blips_[size_t(im->BLIPID - 1)]->IsEmpty))
            drop = true;
        if (drop) shapes_.erase(shapes_.begin() + i);
    }
}

void savePicture(const QByteArray& bytes, const QString& fileName, int type) {
    QByteArray out;
    if (type == blipEMF || type == blipWMF) {
        // Metafile data as kept: the 10-byte marker, a 16-byte identifier, the 34-byte
        // metafile header, then the zlib stream. Written as a complete gzip file.
        if (bytes.size() < 62) throw EXLSError(EXLS_INVALIDDRAWING);
        // 10 + 16 + 34 = 60 bytes precede the zlib stream, and the size check leaves at least 2
        // bytes of it.
        const QByteArray z = bytes.mid(60);
        z_stream zs{};
        if (inflateInit(&zs) != Z_OK) throw EXLSError(EXLS_INVALIDDRAWING);
        QByteArray plain;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.constData()));
        zs.avail_in = uInt(z.size());
        char buf[65536];
        int rc;
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buf);
            zs.avail_out = sizeof buf;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) {
                inflateEnd(&zs);
                throw EXLSError(EXLS_INVALIDDRAWING);
            }
            plain.append(buf, qsizetype(sizeof buf - zs.avail_out));
        } while (rc != Z_STREAM_END && zs.avail_in > 0);
        inflateEnd(&zs);
        z_stream gz{};
        // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of its own.
        deflateInit2(&gz, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        gz.next_in = reinterpret_cast<Bytef*>(plain.data());
        gz.avail_in = uInt(plain.size());
        do {
            gz.next_out = reinterpret_cast<Bytef*>(buf);
            gz.avail_out = sizeof buf;
            rc = deflate(&gz, Z_FINISH);
            out.append(buf, qsizetype(sizeof buf - gz.avail_out));
        } while (rc != Z_STREAM_END);
        deflateEnd(&gz);
    } else if (type == blipDIB) {
        out = bytes;
        if (out.size() < 14) throw EXLSError(EXLS_INVALIDDRAWING);
        patchDWordAt(out, 2, quint32(out.size()));
        patchDWordAt(out, 10, 54);
    } else {
        out = bytes;
    }
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        throw XLSPlainError(QString("Cannot create file \"%1\". %2").arg(fileName, f.errorString()));
}

} // namespace xls
