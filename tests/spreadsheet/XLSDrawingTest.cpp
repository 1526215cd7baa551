/*
 * Checks pictures and cell comments from the drawing store up to whole .xls files. Some tests
 * drive TMSOData directly with small hand-built pictures; others save a workbook through TXLSFile
 * and look at its raw records. The last test closes the circle by feeding the saved records into a
 * fresh TMSOData, with the workbook's drawing group first and the sheet's records after it. Files
 * live in a QTemporaryDir and disappear with it.
 */
#include "spreadsheet/MSOData.h"
#include "spreadsheet/XLSFile.h"
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace xls;

namespace {
// The returned path is good only as long as the caller keeps dir alive.
QString pngFile(const QTemporaryDir& dir, const QString& name, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString p = dir.filePath(name);
    img.save(p, "PNG");
    return p;
}

// The client anchors (F010) in the drawing records of a sheet, in order.
std::vector<std::array<int, 8>> anchors(const std::vector<xlstest::Record>& sheet) {
    std::vector<std::array<int, 8>> out;
    for (const auto& r : xlstest::recordsOf(sheet, 0x00EC)) {
        const QByteArray& b = r.body;
        // Tries every byte offset instead of walking the nested records. A hit needs the type at
        // +2 and a length of exactly 18 at +4, which is one leading word and eight anchor words.
        for (int i = 0; i + 8 <= b.size(); ++i)
            if (getWord(b, i + 2) == 0xF010 && getDWord(b, i + 4) == 18 && i + 8 + 18 <= b.size()) {
                std::array<int, 8> a{};
                // Skips the 8-byte header and the leading word. The eight words are column, x
                // offset, row and y offset of the start, then the same four for the end.
                for (int k = 0; k < 8; ++k) a[size_t(k)] = getWord(b, i + 10 + 2 * k);
                out.push_back(a);
            }
    }
    return out;
}
} // namespace

TEST(XlsDrawing, SamePictureOnTwoSheetsIsStoredOnce) {
    QTemporaryDir dir;
    const QString png = pngFile(dir, "a.png", 300, 200);
    TMSOData d;
    int w = 0, h = 0;
    int a = d.addBLIPData(png, {}, w, h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    int b = d.addBLIPData(png, {}, w, h);
    EXPECT_EQ(a, b);
    d.addShapeImage(0, a, {});
    d.addShapeImage(1, b, {});
    // Has to run before the ids below are read.
    d.prepareWriteMSOData();
    EXPECT_EQ(d.blipCount(), 1);
    EXPECT_EQ(d.blip(0).RefCount, 2);
    // Each sheet has its own block of 1024 shape ids: 1 * 1024 + 1 for the first sheet, 2 * 1024 +
    // 1 for the second.
    EXPECT_EQ(d.shape(0).SPID, 1025);
    EXPECT_EQ(d.shape(1).SPID, 2049);
}

TEST(XlsDrawing, PictureKindsAndRefusals) {
    QByteArray bmp("BM");
    // Fills up to offset 18, where a BMP keeps its width, followed by its height at 22.
    bmp += QByteArray(16, '\0');
    putDWord(bmp, 7);
    putDWord(bmp, 5);
    bmp += QByteArray(30, '\x11');
    TMSOData d;
    int w, h;
    int i = d.addBLIPData({}, bmp, w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    // The 14-byte BMP file header is dropped, so the stored picture begins with the info header.
    EXPECT_EQ(d.blip(i).ImageData.data(), bmp.mid(14));
    QByteArray exif = QByteArray::fromHex("FFD8FFE1001845786966");
    try {
        d.addBLIPData({}, exif + QByteArray(40, '\0'), w, h);
        FAIL();
    } catch (const XLSPlainError& e) {
        EXPECT_STREQ(e.what(), "Unsupported image file format");
    }
    QByteArray jfif = QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(30, '\0');
    EXPECT_THROW(d.addBLIPData({}, jfif, w, h), XLSPlainError); // no frame marker
    EXPECT_EQ(detectBlipType(QByteArray::fromHex("FFFFFFFFFFFFFFFF02FF")), blipEMF);
}

TEST(XlsDrawing, CommentsOnlyMakeNoPictureStore) {
    TMSOData d;
    d.addShapeComment(0, 1, 1, "t", "a", {}, {});
    d.prepareWriteMSOData();
    QByteArray g = d.writeMSODataGlobal();
    bool store = false;
    // A type of F001 alone could be chance data; the low four bits of the first word must also be
    // F, the mark of a container.
    for (int i = 0; i + 4 <= g.size(); ++i)
        if (getWord(g, i + 2) == 0xF001 && (getWord(g, i) & 0xF) == 0xF) store = true;
    EXPECT_FALSE(store);
    EXPECT_EQ(getWord(g, 2), 0xF000);
    // The length leaves out the container's own 8-byte header, so equality means that it spans the
    // whole output.
    EXPECT_EQ(getDWord(g, 4), quint32(g.size() - 8));
}

TEST(XlsDrawing, SavedMetafilesAreCompleteGzipStreams) {
    QTemporaryDir dir;
    const QByteArray plain = QByteArray("metafile records ") .repeated(50);
    QByteArray z(compressBound(uLong(plain.size())), '\0');
    uLongf zlen = uLongf(z.size());
    // compress gives a zlib stream, while the saved file has to be gzip, so savePicture must
    // change the wrapper and not just copy the bytes.
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(plain.data()),
                       uLong(plain.size())), Z_OK);
    z.resize(qsizetype(zlen));
    // The compressed data starts at byte 60: 10 bytes of signature, then 16 + 34 bytes of headers,
    // left at zero here.
    QByteArray kept = QByteArray::fromHex("FFFFFFFFFFFFFFFF02FF") + QByteArray(16 + 34, '\0') + z;
    const QString out = dir.filePath("pic.emz");
    savePicture(kept, out, blipEMF);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray gz = f.readAll();
    EXPECT_EQ(gz.left(2), QByteArray::fromHex("1F8B"));
    z_stream zs{};
    // 15 is the largest window; adding 16 makes zlib accept a gzip wrapper only.
    ASSERT_EQ(inflateInit2(&zs, 16 + 15), Z_OK);
    // The 16 spare bytes let output that is too long show up as a wrong size.
    QByteArray back(plain.size() + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(gz.data());
    zs.avail_in = uInt(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(back.data());
    zs.avail_out = uInt(back.size());
    EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END); // the trailer (CRC and size) is there and right
    back.resize(qsizetype(zs.total_out));
    inflateEnd(&zs);
    EXPECT_EQ(back, plain);
    EXPECT_THROW(savePicture(QByteArray(40, '\0'), out, blipWMF), EXLSError);
}

TEST(XlsDrawing, ImageKindAndSaveWithExtension) {
    QTemporaryDir dir;
    const QString png = pngFile(dir, "b.png", 10, 10);
    TXLSFile f;
    TXLSImage* im = f.workbook().sheets()[0]->images().add(wideToAnsi(png), 0, 0);
    EXPECT_EQ(im->imageType(), xlimgPNG);
    // With true the extension is added from the picture kind, so "copy" is written as "copy.png".
    im->saveAs(dir.filePath("copy"), true);
    EXPECT_TRUE(QFile::exists(dir.filePath("copy.png")));
}

TEST(XlsDrawing, AnchorsOfCommentsAndPictures) {
    QTemporaryDir dir;
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cellComments().at(0, 0)->setText("ilk");
    // Column 255 is the last one, so the usual place one column to the right does not exist and
    // the box has to move left.
    s->cellComments().at(0, 255)->setText("son");
    s->images().addStretch(wideToAnsi(pngFile(dir, "c.png", 5, 5)), 1, 2, 3, 5);
    const QString file = dir.filePath("anchors.xls");
    f.saveAs(file);
    // Substream 0 holds the workbook's own records, 1 those of the first sheet.
    auto a = anchors(xlstest::substream(xlstest::records(file), 1));
    ASSERT_EQ(a.size(), 3u); // pictures first, then comments
    // Picture: from column 1 row 2, to the start of column 4 row 6.
    EXPECT_EQ(a[0][0], 1);
    // The stretch includes its last cell, column 3 and row 5, so the end anchor is the start of
    // the cell after it, with zero offsets.
    EXPECT_EQ(a[0][2], 2);
    EXPECT_EQ(a[0][4], 4);
    EXPECT_EQ(a[0][5], 0);
    EXPECT_EQ(a[0][6], 6);
    EXPECT_EQ(a[0][7], 0);
    // Comment on A1: starts 15 px into column B and 10 px into row 1.
    EXPECT_EQ(a[1][0], 1);
    // Horizontal offsets are in 1/1024 of the column width: 15 of 64 pixels give 240. Vertical
    // ones are in 1/256 of the row height, and 150.6 is rounded to 151.
    EXPECT_EQ(a[1][1], 15 * 1024 / 64);
    EXPECT_EQ(a[1][2], 0);
    EXPECT_EQ(a[1][3], 151); // 10 / 17 * 256
    // Comment in the last column starts at column 249.
    EXPECT_EQ(a[2][0], 249);
}

TEST(XlsDrawing, WrittenDrawingsReadBack) {
    QTemporaryDir dir;
    const QString png = pngFile(dir, "d.png", 12, 8);
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    // Pictures take the column first, comments the row first; the checks at the end rely on this.
    s->images().add(wideToAnsi(png), 2, 3);
    s->cellComments().at(5, 1)->assign(QString::fromUtf8("Açıklama"), QString::fromUtf8("Gül"), {}, false);
    const QString file = dir.filePath("round.xls");
    f.saveAs(file);
    auto recs = xlstest::records(file);
    TMSOData d;
    QByteArray group;
    // Record 003C continues whatever came before it, so its bytes count only while the drawing
    // group is the record being continued.
    bool inGroup = false;
    for (const auto& r : xlstest::substream(recs, 0)) {
        if (r.num == 0x00EB) {
            group = r.body;
            inGroup = true;
        } else if (r.num == 0x003C && inGroup) group += r.body;
        else inGroup = false;
    }
    d.addMSODrawingGroupData(group);
    // Numbers the continuations of a text object: 01B6 sets 1, the following 003C records are
    // passed on as 1, 2 and so on, and a record kind not listed sets it back to 0.
    int cont = 0;
    for (const auto& r : xlstest::substream(recs, 1)) {
        switch (r.num) {
        case 0x00EC: d.addMSODrawingData(r.body, 0); break;
        case 0x005D: d.addDescribesObjectData(r.body, 0); break;
        case 0x01B6: cont = 1; break;
        case 0x003C: if (cont) d.addTextObjectData(r.body, 0, cont++); break;
        case 0x001C: d.addCommentData(r.body, 0); break;
        default: cont = 0; break;
        }
    }
    // Comes after the whole sheet has been fed in, because the object and note records follow the
    // drawing data they belong to.
    d.deleteUnconfirmedShapes();
    ASSERT_EQ(d.blipCount(), 1);
    QFile pf(png);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    // The PNG must come back byte for byte as the file had it, not encoded anew.
    EXPECT_EQ(d.blip(0).ImageData.data(), pf.readAll());
    ASSERT_EQ(d.shapesCount(), 2);
    EXPECT_FALSE(d.shape(0).isComment());
    EXPECT_EQ(d.shape(0).Anchor.ColumnFrom, 2u);
    EXPECT_EQ(d.shape(0).Anchor.RowFrom, 3u);
    // The cast depends on the order of shapes: the picture comes first, the comment second.
    const auto& c = static_cast<const TMSOShapeComment&>(d.shape(1));
    EXPECT_EQ(c.Text, QString::fromUtf8("Açıklama"));
    EXPECT_EQ(c.Author, QString::fromUtf8("Gül"));
    EXPECT_EQ(c.LinkedToRow, 5);
    EXPECT_EQ(c.LinkedToColumn, 1);
    // In the BIFF8 note layout this is row 1, column 1 and object number 99, while the sheet has
    // just two shapes. A note cut to four bytes must be refused as well.
    QByteArray note = QByteArray::fromHex("0100 0100 0000 6300 0000");
    EXPECT_THROW(d.addCommentData(note, 0), EXLSError);
    EXPECT_THROW(d.addCommentData(QByteArray(4, '\0'), 0), EXLSError);
}
