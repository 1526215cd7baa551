// Workbooks written by the library, read back by independent readers.
#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/CFile.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWriter.h"
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xls;
using xlstest::readBack;

namespace {

class XlsWriterTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

quint16 w16(const QByteArray& b, int at) { return getWord(b, at); }

using xlstest::fillExportLike;
using xlstest::kTurkish;

TEST_F(XlsWriterTest, ExportLikeWorkbookReadsBackInXlrd) {
    TXLSFile f;
    fillExportLike(f);
    const QString file = path("export.xls");
    f.saveAs(file);

    QJsonObject doc = readBack("xlrd", file).object();
    QJsonObject sh = doc["sheets"].toArray()[0].toObject();
    EXPECT_EQ(sh["name"].toString(), "Sheet1");
    QMap<QPair<int, int>, QJsonObject> cells;
    for (const auto& v : sh["cells"].toArray()) {
        QJsonObject o = v.toObject();
        cells[{o["r"].toInt(), o["c"].toInt()}] = o;
    }
    auto cellAt = [&](int r, int c) { return cells.value({r, c}); };
    EXPECT_EQ(cellAt(0, 0)["value"].toString(), QString::fromUtf8("Ünvan"));
    EXPECT_TRUE(cellAt(0, 0)["bold"].toBool());
    EXPECT_EQ(cellAt(0, 0)["font"].toString(), "Arial");
    EXPECT_FALSE(cellAt(1, 0)["bold"].toBool());
    EXPECT_EQ(cellAt(3, 0)["value"].toString(), kTurkish + "3");
    EXPECT_EQ(cellAt(3, 0)["colour"].toInt(), 10); // red of the palette
    EXPECT_DOUBLE_EQ(cellAt(2, 1)["value"].toDouble(), 2469.0);
    EXPECT_EQ(cellAt(2, 1)["format"].toString(), "0.00");
    EXPECT_EQ(cellAt(2, 1)["fill"].toInt(), 1);
    EXPECT_EQ(cellAt(2, 1)["fill_colour"].toInt(), 13); // yellow
    EXPECT_DOUBLE_EQ(cellAt(4, 2)["value"].toDouble(), 40.0);
    EXPECT_EQ(cellAt(4, 2)["format"].toString(), "0");
    EXPECT_EQ(cellAt(7, 0)["value"].toString(), "merged");

    QJsonArray merged = sh["merged"].toArray();
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0].toArray(), (QJsonArray{7, 9, 0, 3})); // rows 7..8, columns 0..2 (end exclusive)

    // Auto-fit: the Turkish column is far wider than the default, the short column stays narrower.
    QJsonObject widths = sh["widths"].toObject();
    TSheet* s = f.workbook().sheets()[0];
    EXPECT_GT(s->columns().column(0)->widthPx(), 150);
    EXPECT_EQ(widths["0"].toInt(), units::fileUnitsFromChars(s->columns().column(0)->width()));
    EXPECT_LT(widths["2"].toInt(), widths["0"].toInt());
}

TEST_F(XlsWriterTest, RowsKeepTheirHiddenAndOutlineBits) {
    TXLSFile f;
    fillExportLike(f);
    TSheet* s = f.workbook().sheets()[0];
    s->rows().row(1)->setHidden(true);
    s->groupRows(2, 3);
    s->groupRows(3, 3);
    const QString file = path("rows.xls");
    f.saveAs(file);
    const QJsonObject rows = readBack("xlrd", file).object()["sheets"].toArray()[0].toObject()["rows"].toObject();
    auto row = [&](int r) { return rows[QString::number(r)].toObject(); };
    EXPECT_TRUE(row(1)["hidden"].toBool());
    EXPECT_EQ(row(1)["outline"].toInt(), 0);
    EXPECT_FALSE(row(2)["hidden"].toBool());
    EXPECT_EQ(row(2)["outline"].toInt(), 1);
    EXPECT_EQ(row(3)["outline"].toInt(), 2);
    EXPECT_FALSE(row(0)["hidden"].toBool());
    EXPECT_EQ(row(0)["outline"].toInt(), 0);
}

TEST_F(XlsWriterTest, CompoundFileHoldsTheOneWorkbookStream) {
    TXLSFile f;
    fillExportLike(f);
    const QString file = path("one.xls");
    f.saveAs(file);
    QJsonObject ole = readBack("ole", file).object();
    EXPECT_EQ(ole["streams"].toArray(), QJsonArray{"Workbook"});
    EXPECT_EQ(ole["size"].toInt() % 512, 0);
}

TEST_F(XlsWriterTest, EmptyWorkbookHasOneSheetAndConsistentGlobals) {
    TXLSFile f;
    const QString file = path("empty.xls");
    f.saveAs(file);
    auto recs = xlstest::records(file);
    auto globals = xlstest::substream(recs, 0);
    ASSERT_FALSE(globals.empty());
    EXPECT_EQ(globals.front().num, 0x0809);
    // The palette holds exactly the 56 colours of the format.
    auto pal = xlstest::recordsOf(globals, 0x0092);
    ASSERT_EQ(pal.size(), 1u);
    EXPECT_EQ(w16(pal[0].body, 0), 56);
    EXPECT_EQ(pal[0].body.size(), 2 + 56 * 4);
    auto sst = xlstest::recordsOf(globals, 0x00FC);
    ASSERT_EQ(sst.size(), 1u);
    EXPECT_EQ(getDWord(sst[0].body, 0), 0u);
    EXPECT_EQ(getDWord(sst[0].body, 4), 0u);
    // BOUNDSHEET points at the sheet's BOF.
    auto bs = xlstest::recordsOf(globals, 0x0085);
    ASSERT_EQ(bs.size(), 1u);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    auto sheet = xlstest::substream(recs, 1);
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.front().num, 0x0809);
    EXPECT_EQ(w16(sheet.front().body, 2), 0x0010);
    EXPECT_TRUE(xlstest::recordsOf(sheet, 0x0200).empty()); // no DIMENSIONS without cells
    EXPECT_EQ(sheet.back().num, 0x000A);
    QJsonObject doc = readBack("xlrd", file).object();
    EXPECT_EQ(doc["sheets"].toArray()[0].toObject()["name"].toString(), "Sheet1");
}

TEST_F(XlsWriterTest, BoundSheetPositionsPointAtEachBof) {
    TXLSFile f;
    f.workbook().sheets().add("İkinci");
    f.workbook().sheets()[1]->cell(0, 0)->setValue(XLSValue::fromString("x"));
    const QString file = path("two.xls");
    f.saveAs(file);
    TCFile cf(cfCreateFromFile, file);
    auto* stream = dynamic_cast<TCFileStream*>(cf.root()->findItem("workbook"));
    ASSERT_NE(stream, nullptr);
    const QByteArray data = stream->data();
    int pos = 0, seen = 0;
    while (pos + 4 <= data.size()) {
        quint16 num = getWord(data, pos), len = getWord(data, pos + 2);
        if (num == 0) break;
        if (num == 0x0085) {
            quint32 bof = getDWord(data, pos + 4);
            EXPECT_EQ(getWord(data, int(bof)), 0x0809);
            EXPECT_EQ(getWord(data, int(bof) + 6), 0x0010);
            ++seen;
        }
        pos += 4 + len;
    }
    EXPECT_EQ(seen, 2);
    QJsonObject doc = readBack("xlrd", file).object();
    EXPECT_EQ(doc["sheets"].toArray()[1].toObject()["name"].toString(), QString::fromUtf8("İkinci"));
}

TEST_F(XlsWriterTest, LongSharedStringTableIsSplitIntoContinueRecords) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    QStringList texts;
    for (int r = 0; r < 1500; ++r) {
        QString t = QString::fromUtf8("Satır %1 ğüşiöç ").arg(r) + QString(r % 37, QChar(0x015F));
        texts << t;
        s->cell(r, 0)->setValue(XLSValue::fromString(t));
        s->cell(r, 1)->setValue(XLSValue::fromString("tekrar")); // one entry used 1500 times
    }
    const QString file = path("sst.xls");
    f.saveAs(file);
    auto globals = xlstest::substream(xlstest::records(file), 0);
    auto sst = xlstest::recordsOf(globals, 0x00FC);
    ASSERT_EQ(sst.size(), 1u);
    EXPECT_EQ(getDWord(sst[0].body, 0), 3000u); // every use counts
    EXPECT_EQ(getDWord(sst[0].body, 4), 1501u);
    int continues = 0;
    bool afterSst = false;
    for (const auto& r : globals) {
        EXPECT_LE(r.body.size(), 8224);
        if (r.num == 0x00FC) afterSst = true;
        else if (afterSst && r.num == 0x003C) ++continues;
        else afterSst = false;
    }
    EXPECT_GE(continues, 2);

    QJsonObject sh = readBack("xlrd", file).object()["sheets"].toArray()[0].toObject();
    int checked = 0;
    for (const auto& v : sh["cells"].toArray()) {
        QJsonObject o = v.toObject();
        const QString expected = o["c"].toInt() == 0 ? texts[o["r"].toInt()] : QStringLiteral("tekrar");
        EXPECT_EQ(o["value"].toString(), expected);
        ++checked;
    }
    EXPECT_EQ(checked, 3000);
}

TEST_F(XlsWriterTest, FormulaHyperlinkCommentPictureAndProtectedSheet) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(0, 0)->setValue(XLSValue::fromDouble(2));
    s->cell(0, 1)->setValue(XLSValue::fromDouble(3));
    TCell* sum = s->cell(0, 2);
    sum->setFormula("=SUM(A1:B1)*-2");
    sum->setValue(XLSValue::fromDouble(-10));
    s->cell(2, 0)->setHyperlink("http://example.com/fiyat");
    TCellComment* note = s->cellComments().at(4, 1);
    note->assign(QString::fromUtf8("Kontrol edildi, teşekkürler"), "Ayşe", {}, true);
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString png = path("logo.png");
    ASSERT_TRUE(img.save(png, "PNG"));
    s->images().add(wideToAnsi(png), 3, 5);
    s->protect("gizli");
    const QString file = path("features.xls");
    f.saveAs(file);

    QJsonObject sh = readBack("xlrd", file).object()["sheets"].toArray()[0].toObject();
    bool sawFormula = false;
    for (const auto& v : sh["cells"].toArray()) {
        QJsonObject o = v.toObject();
        if (o["r"].toInt() == 0 && o["c"].toInt() == 2) {
            EXPECT_DOUBLE_EQ(o["value"].toDouble(), -10.0);
            sawFormula = true;
        }
    }
    EXPECT_TRUE(sawFormula);
    QJsonArray links = sh["links"].toArray();
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].toObject()["type"].toString(), "url");
    EXPECT_EQ(links[0].toObject()["url"].toString(), "http://example.com/fiyat");
    EXPECT_EQ(links[0].toObject()["r"].toInt(), 2);
    QJsonArray notes = sh["notes"].toArray();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].toObject()["author"].toString(), QString::fromUtf8("Ayşe"));
    EXPECT_EQ(notes[0].toObject()["text"].toString(),
              QString::fromUtf8("Ayşe:\nKontrol edildi, teşekkürler"));
    EXPECT_EQ(notes[0].toObject()["r"].toInt(), 4);

    auto recs = xlstest::records(file);
    auto sheet = xlstest::substream(recs, 1);
    auto formula = xlstest::recordsOf(sheet, 0x0006);
    ASSERT_EQ(formula.size(), 1u);
    const QByteArray tokens = formula[0].body.mid(22);
    EXPECT_EQ(tokens.toHex(' '), QByteArray("25 00 00 00 00 00 c0 01 c0 42 01 04 00 1f 00 00 00 00 00 00 00 40 13 05"));
    auto protect = xlstest::recordsOf(sheet, 0x0012);
    ASSERT_EQ(protect.size(), 1u);
    EXPECT_EQ(w16(protect[0].body, 0), 1);
    auto pass = xlstest::recordsOf(sheet, 0x0013);
    ASSERT_EQ(pass.size(), 1u);
    EXPECT_EQ(w16(pass[0].body, 0), protectionPasswordHash("gizli"));
    auto group = xlstest::recordsOf(xlstest::substream(recs, 0), 0x00EB);
    ASSERT_EQ(group.size(), 1u);
    QFile pf(png);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(group[0].body.contains(pf.readAll())); // the picture is stored whole
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x005D).size(), 2u);  // one OBJ per shape
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x001C).size(), 1u);  // one NOTE
    // Column records are 12 bytes.
    s->columns().column(3)->setWidth(20);
    f.saveAs(file);
    auto cols = xlstest::recordsOf(xlstest::substream(xlstest::records(file), 1), 0x007D);
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_EQ(cols[0].body.size(), 12);
}

TEST_F(XlsWriterTest, EncryptedWorkbookOpensWithItsPasswordOnly) {
    TXLSFile f;
    fillExportLike(f);
    const QString file = path("secret.xls");
    f.saveAsProtected(file, QString::fromUtf8("Şifre123"));
    QJsonObject ole = readBack("ole", file).object();
    EXPECT_EQ(ole["size"].toInt() % 1024, 0);
    QJsonObject doc = readBack("xlrd", file, QString::fromUtf8("Şifre123")).object();
    QJsonArray cells = doc["sheets"].toArray()[0].toObject()["cells"].toArray();
    bool found = false;
    for (const auto& v : cells) {
        QJsonObject o = v.toObject();
        if (o["r"].toInt() == 3 && o["c"].toInt() == 0) {
            EXPECT_EQ(o["value"].toString(), kTurkish + "3");
            found = true;
        }
    }
    EXPECT_TRUE(found);
    auto globals = xlstest::substream(xlstest::records(file), 0);
    auto fp = xlstest::recordsOf(globals, 0x002F);
    ASSERT_EQ(fp.size(), 1u);
    EXPECT_EQ(fp[0].body.mid(6, 16), fp[0].body.mid(22, 16)); // salt and verifier are the same bytes

    QProcess p;
    p.start(LUMORA_PYTHON3, {LUMORA_XLS_READER, "xlrd", file, "wrong"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("wrong password"));
}

TEST_F(XlsWriterTest, ProtectedWorkbookIsEncipheredWithTheDefaultPassword) {
    TXLSFile f;
    f.workbook().sheets()[0]->cell(0, 0)->setValue(XLSValue::fromString("korumalı"));
    f.workbook().protect("yapı");
    const QString file = path("wbprot.xls");
    f.saveAs(file);
    auto globals = xlstest::substream(xlstest::records(file), 0);
    EXPECT_EQ(xlstest::recordsOf(globals, 0x002F).size(), 1u);
    QJsonObject doc = readBack("xlrd", file, defaultWorkbookPassword()).object();
    EXPECT_EQ(doc["sheets"].toArray()[0].toObject()["cells"].toArray()[0].toObject()["value"].toString(),
              QString::fromUtf8("korumalı"));
    // Saving to a stream applies no default password.
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    f.saveToStream(buf);
    const QString streamed = path("streamed.xls");
    QFile out(streamed);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(buf.data());
    out.close();
    auto g2 = xlstest::substream(xlstest::records(streamed), 0);
    EXPECT_TRUE(xlstest::recordsOf(g2, 0x002F).empty());
    EXPECT_EQ(xlstest::recordsOf(g2, 0x0013).size(), 1u);
}

TEST_F(XlsWriterTest, FailedSavesLeaveNoFileAndKeepAnExistingOne) {
    TXLSFile f;
    const QString file = path("kept.xls");
    f.saveAs(file);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    f.clear();
    try {
        f.saveAs(file);
        FAIL() << "saved a workbook without sheets";
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_NOSHEETS);
        EXPECT_STREQ(e.what(), "There are no sheets in the workbook.");
    }
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    try {
        TXLSFile g;
        g.saveAs(path("missing/dir/x.xls"));
        FAIL();
    } catch (const ECFileError& e) {
        EXPECT_STREQ(e.what(), "Can not create a file");
    }
    TXLSFile h;
    EXPECT_THROW(h.saveAsProtected(path("long.xls"), "0123456789abcdef"), XLSPlainError);
    EXPECT_FALSE(QFile::exists(path("long.xls")));
}

TEST_F(XlsWriterTest, RowsBeyondTheFormatAreRefused) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(65535, 0)->setValue(XLSValue::fromInt(1));
    try {
        s->cell(65536, 0);
        FAIL() << "row 65536 accepted";
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_ROWLIMIT);
    }
    EXPECT_EQ(s->cells().count(), 1);
    EXPECT_EQ(s->cells().item(0)->row(), 65535);
}

TEST_F(XlsWriterTest, SheetRecordsFollowTheModel) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(0, 0)->setValue(XLSValue::fromDate(QDate(1900, 2, 28)));
    s->cell(1, 0)->setValue(XLSValue::fromDate(QDate(1900, 3, 1)));
    s->cell(2, 0)->setValue(XLSValue::fromBool(true));
    s->cell(3, 0)->setValue(XLSValue());
    s->cell(4, 0)->setFormula("=\"a\"&\"b\"");
    s->cell(4, 0)->setValue(XLSValue::fromString("ab"));
    s->cell(5, 0)->setFormula("=1");
    s->cell(5, 0)->setValue(XLSValue::fromString(""));
    s->freeze(3, 0);
    s->pageBreaks().add(10, 0);
    for (int i = 0; i < 1500; ++i) s->ranges().addFromA1Ref(QString("B%1:C%1").arg(i + 1))->mergeCells();
    const QString file = path("records.xls");
    f.saveAs(file);
    auto sheet = xlstest::substream(xlstest::records(file), 1);
    auto numbers = xlstest::recordsOf(sheet, 0x0203);
    ASSERT_EQ(numbers.size(), 2u);
    double d0, d1;
    memcpy(&d0, numbers[0].body.constData() + 6, 8);
    memcpy(&d1, numbers[1].body.constData() + 6, 8);
    EXPECT_EQ(d0, 59.0);
    EXPECT_EQ(d1, 61.0);
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x0205).size(), 1u);
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x0201).size(), 1u + 3000u); // the empty cell and the merged cells
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x0006).size(), 2u);
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x0207).size(), 1u); // only the non-empty text result
    auto pane = xlstest::recordsOf(sheet, 0x0041);
    ASSERT_EQ(pane.size(), 1u);
    EXPECT_EQ(w16(pane[0].body, 8), 2);
    auto win = xlstest::recordsOf(sheet, 0x023E);
    ASSERT_EQ(win.size(), 1u);
    EXPECT_EQ(w16(win[0].body, 0) & 0x0108, 0x0108);
    auto merged = xlstest::recordsOf(sheet, 0x00E5);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(w16(merged[0].body, 0), 1024);
    EXPECT_EQ(w16(merged[1].body, 0), 476);
    auto hpb = xlstest::recordsOf(sheet, 0x001B);
    ASSERT_EQ(hpb.size(), 1u);
    EXPECT_EQ(w16(hpb[0].body, 0), 1);
    EXPECT_EQ(w16(hpb[0].body, 2), 10);
}

} // namespace

namespace {

TEST_F(XlsWriterTest, NamesValidationsAndPageSetupAreWritten) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    f.workbook().sheets().add("Liste");
    s->cell(0, 0)->setValue(XLSValue::fromInt(1));
    TRange* named = s->ranges().addFromA1Ref("A1:B4");
    named->setName("Bolge");
    s->pageSetup().printArea().addRect(0, 9, 0, 3);
    s->pageSetup().printTitleRows(0, 1);
    s->pageSetup().HeaderText = QString::fromUtf8("Başlık");
    s->pageSetup().Orientation = xlLandscape;
    s->cell(1, 1)->setFormula("=Bolge");
    s->cellValidations().addValidation(cvtIsInteger, cvoBetween, "1", "9", true, true, true, cveStop, {}, 0, 9, 2, 2);
    const QString file = path("names.xls");
    f.saveAs(file);
    QJsonObject doc = readBack("xlrd", file).object();
    QStringList names;
    for (const auto& n : doc["names"].toArray()) names << n.toString();
    EXPECT_TRUE(names.contains("Bolge"));
    EXPECT_TRUE(names.contains("Print_Area"));
    EXPECT_TRUE(names.contains("Print_Titles"));
    auto recs = xlstest::records(file);
    auto sheet = xlstest::substream(recs, 1);
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x01B2).size(), 1u);
    EXPECT_EQ(xlstest::recordsOf(sheet, 0x01BE).size(), 1u);
    auto header = xlstest::recordsOf(sheet, 0x0014);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(bytesToWide(header[0].body.mid(3)), QString::fromUtf8("&CBaşlık"));
    auto setup = xlstest::recordsOf(sheet, 0x00A1);
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_EQ(getWord(setup[0].body, 10) & 2, 0); // landscape
    // The formula names the first local name.
    auto formula = xlstest::recordsOf(sheet, 0x0006);
    ASSERT_EQ(formula.size(), 1u);
    EXPECT_EQ(formula[0].body.mid(22).toHex(' '), QByteArray("23 01 00 00 00"));
}

TEST_F(XlsWriterTest, SaveSelectsAFirstSheetAndReportsProgress) {
    TXLSFile f;
    f.workbook().sheets().add("B");
    f.workbook().sheets()[0]->setSelected(false);
    for (int r = 0; r < 50; ++r) f.workbook().sheets()[1]->cell(r, 0)->setValue(XLSValue::fromInt(r));
    std::vector<double> steps;
    f.OnProgress = [&](double p) { steps.push_back(p); };
    f.saveAs(path("progress.xls"));
    EXPECT_TRUE(f.workbook().sheets()[0]->selected());
    ASSERT_GT(steps.size(), 50u);
    EXPECT_EQ(steps.front(), 0.0);
    EXPECT_EQ(steps.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

TEST_F(XlsWriterTest, EmptyPasswordWritesThePlainFile) {
    TXLSFile f;
    f.workbook().sheets()[0]->cell(0, 0)->setValue(XLSValue::fromString("aynı"));
    f.saveAs(path("a.xls"));
    f.saveAsProtected(path("b.xls"), {});
    TCFile a(cfCreateFromFile, path("a.xls")), b(cfCreateFromFile, path("b.xls"));
    auto* sa = dynamic_cast<TCFileStream*>(a.root()->findItem("Workbook"));
    auto* sb = dynamic_cast<TCFileStream*>(b.root()->findItem("Workbook"));
    ASSERT_TRUE(sa && sb);
    EXPECT_EQ(sa->data(), sb->data());
}

TEST_F(XlsWriterTest, CopiedSheetKeepsCellsFormatsAndMerges) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->cell(0, 0)->setValue(XLSValue::fromString("kaynak"));
    s->cell(0, 0)->setFontBold(true);
    s->columns().column(0)->setWidth(20);
    s->ranges().addFromA1Ref("B2:C3")->mergeCells();
    s->cellComments().at(0, 0)->setText("not copied");
    TSheet* c = f.workbook().sheets().copy(0, 1, "Kopya");
    EXPECT_EQ(c->index(), 1);
    EXPECT_TRUE(c->cells().findCell(0, 0)->fontBold());
    EXPECT_EQ(c->columns().column(0)->width(), 20);
    EXPECT_EQ(c->cellComments().count(), 0);
    f.saveAs(path("copy.xls"));
    QJsonArray sheets = readBack("xlrd", path("copy.xls")).object()["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[1].toObject()["name"].toString(), "Kopya");
    EXPECT_EQ(sheets[1].toObject()["merged"].toArray().size(), 1);
    EXPECT_THROW(f.workbook().sheets().copy(0, 0, "Kopya"), EXLSError);
}

} // namespace

namespace {
TEST_F(XlsWriterTest, VeryLongStringsCrossRecordBorders) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    QString wide;
    for (int i = 0; i < 20000; ++i) wide += QChar(0x011F + (i % 3));
    const QString narrow = QString("x").repeated(9000) + QString::fromUtf8("é");
    s->cell(0, 0)->setValue(XLSValue::fromString(narrow));
    s->cell(1, 0)->setValue(XLSValue::fromString(wide));
    s->cell(2, 0)->setValue(XLSValue::fromAnsi(QByteArray(12000, 'a')));
    f.saveAs(path("long.xls"));
    QJsonArray cells = readBack("xlrd", path("long.xls")).object()["sheets"].toArray()[0].toObject()["cells"].toArray();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].toObject()["value"].toString(), narrow);
    EXPECT_EQ(cells[1].toObject()["value"].toString(), wide);
    EXPECT_EQ(cells[2].toObject()["value"].toString(), QString(12000, 'a'));
}
} // namespace

namespace {
TEST_F(XlsWriterTest, BadFormulaFailsTheSaveAndLeavesTheNamesClean) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    s->ranges().addFromA1Ref("A1:A2")->setName("Alan");
    TCell* c = s->cell(0, 1);
    c->setFormula("=\"" + QByteArray(300, 'z') + "\"");
    try {
        f.saveAs(path("bad.xls"));
        FAIL() << "saved an invalid formula";
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_BADFORMULA);
        EXPECT_TRUE(QString(e.what()).startsWith("Invalid formula. =\"zzz"));
    }
    EXPECT_FALSE(QFile::exists(path("bad.xls")));
    c->setFormula("=SUM(Alan)");
    f.saveAs(path("good.xls"));
    auto globals = xlstest::substream(xlstest::records(path("good.xls")), 0);
    EXPECT_EQ(xlstest::recordsOf(globals, 0x0018).size(), 1u);
    EXPECT_EQ(xlstest::recordsOf(globals, 0x01AE).size(), 1u);
}
} // namespace

namespace {
// An export names its sheet before it saves: a forbidden name stops it with no file.
TEST_F(XlsWriterTest, ForbiddenSheetNameLeavesNoFile) {
    const QString names[] = {QString::fromUtf8("Müşteri Bakiyeleri ve Yaşlandırma Listesi"), "Kasa/Banka", "'Kasa'"};
    for (const QString& name : names) {
        const QString file = path("liste.xls");
        try {
            TXLSFile f;
            f.workbook().sheets()[0]->setName(name);
            f.workbook().sheets()[0]->cell(0, 0)->setValue(XLSValue::fromInt(1));
            f.saveAs(file);
            ADD_FAILURE() << "saved a sheet named " << name.toStdString();
        } catch (const EXLSError& e) {
            EXPECT_EQ(e.code(), EXLS_BADSHEETNAME);
        }
        EXPECT_FALSE(QFile::exists(file)) << name.toStdString();
    }
}

// A Turkish sheet name in a formula is the sheet of this workbook: the link table
// holds this workbook alone and the token addresses the sheet's own XTI entry.
TEST_F(XlsWriterTest, FormulaOnATurkishSheetNameRefersToThisWorkbook) {
    TXLSFile f;
    const QString other = QString::fromUtf8("Şube Ödemeleri");
    TSheet* s = f.workbook().sheets()[0];
    f.workbook().sheets().add(other)->cell(1, 1)->setValue(XLSValue::fromInt(21));
    s->cell(0, 0)->setValue(XLSValue::fromInt(42));
    s->cell(0, 0)->setFormula(QString::fromUtf8("='Şube Ödemeleri'!B2*2"));
    EXPECT_EQ(s->cell(0, 0)->formula(), QString::fromUtf8("='Şube Ödemeleri'!B2*2"));
    const QString file = path("sube.xls");
    f.saveAs(file);
    auto globals = xlstest::substream(xlstest::records(file), 0);
    auto supbooks = xlstest::recordsOf(globals, 0x01AE);
    ASSERT_EQ(supbooks.size(), 1u);
    EXPECT_EQ(supbooks[0].body.toHex(' '), QByteArray("02 00 01 04"));
    EXPECT_TRUE(xlstest::recordsOf(globals, 0x0023).empty()); // no outside name
    auto externs = xlstest::recordsOf(globals, 0x0017);
    ASSERT_EQ(externs.size(), 1u);
    EXPECT_EQ(w16(externs[0].body, 0), 2); // one XTI entry per sheet, none added
    auto formula = xlstest::recordsOf(xlstest::substream(xlstest::records(file), 1), 0x0006);
    ASSERT_EQ(formula.size(), 1u);
    EXPECT_EQ(formula[0].body.mid(22).toHex(' '),
              QByteArray("5a 01 00 01 00 01 c0 1f 00 00 00 00 00 00 00 40 05"));
    QJsonObject doc = readBack("xlrd", file).object();
    EXPECT_EQ(doc["sheets"].toArray()[1].toObject()["name"].toString(), other);

    s->cell(1, 0)->setFormula("=Sube!B2");
    try {
        f.saveAs(path("yanlis.xls"));
        ADD_FAILURE() << "saved a formula on a misspelt sheet";
    } catch (const EXLSError& e) {
        EXPECT_STREQ(e.what(), "Invalid formula. =Sube!B2");
    }
    EXPECT_FALSE(QFile::exists(path("yanlis.xls")));
}

TEST_F(XlsWriterTest, RichTextRunsReachTheSharedStrings) {
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    TCell* c = s->cell(0, 0);
    c->setValue(XLSValue::fromString(QString::fromUtf8("Kalın ve düz")));
    c->setRichFormat("1-5(style:b;);");
    s->cell(1, 0)->setValue(XLSValue::fromString(QString::fromUtf8("Kalın ve düz"))); // plain: its own entry
    f.saveAs(path("rich.xls"));
    QJsonObject doc = readBack("xlrd", path("rich.xls")).object();
    auto globals = xlstest::substream(xlstest::records(path("rich.xls")), 0);
    EXPECT_EQ(getDWord(xlstest::recordsOf(globals, 0x00FC)[0].body, 4), 2u);
    QJsonArray cells = doc["sheets"].toArray()[0].toObject()["cells"].toArray();
    QJsonArray runs = cells[0].toObject()["runs"].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].toArray()[0].toInt(), 0);
    EXPECT_EQ(runs[1].toArray()[0].toInt(), 5);
    QJsonArray fonts = doc["fonts"].toArray();
    EXPECT_TRUE(fonts[runs[0].toArray()[1].toInt()].toObject()["bold"].toBool());
    EXPECT_FALSE(fonts[runs[1].toArray()[1].toInt()].toObject()["bold"].toBool());
    EXPECT_TRUE(cells[1].toObject()["runs"].toArray().isEmpty());
}
} // namespace
