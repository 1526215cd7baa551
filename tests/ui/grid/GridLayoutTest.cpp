/*
 * Checks how a grid's column layout goes to its settings files and comes back: order, widths,
 * visibility, colours, fonts and row height, and also the custom Enter order. The fixture joins a
 * memory table, a data source and a form with a grid, and attach() then hands over the general
 * component, from which the grid gets its file names. The tests change the grid and save it, or
 * write a file by hand and load it, then compare. The grid reports its layout under an .ini name
 * while the text lives in the .agr beside it; a binary file at the .ini name is converted or
 * dropped.
 */
#include "GridFixture.h"
#include "core/util/TextLines.h"
#include "ui/grid/GridIni.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QtEndian>

using namespace db;

namespace {

class GridLayoutTest : public ::testing::Test {
protected:
    // Leaves the grid without its general component on purpose. Tests that need files call
    // attach() themselves, and the reopening and naming tests depend on the unattached state.
    void SetUp() override {
        fillSample(ds);
        form.grid->SetDataSource(&src);
    }
    // The attach sequence: design layout saved, user layout loaded.
    void attach() { form.grid->SetZtGenel1(home.genel.get()); }
    QString userAgr() const { return home.genel->GridDizini() + "TF_GridDenemeF_ZTRXDBGrid1.agr"; }
    // Goes through the places from left to right and asks which column stands there, so the list
    // follows the screen and not the order of the fields.
    QStringList order() const {
        QStringList out;
        for (int p = 0; p < form.grid->ColumnCount(); ++p)
            out << form.grid->ColumnFieldName(form.grid->ColumnAtPosition(p));
        return out;
    }
    // The order of these members matters: they are destroyed in reverse, so the form and its grid
    // go first, while the source, the table and the general component they point to are still
    // alive.
    GridHome home;
    MemDataSet ds;
    DataSource src{&ds};
    TF_GridDenemeF form;
};

TEST_F(GridLayoutTest, SavedLayoutComesBackInAnotherGrid) {
    attach();
    EXPECT_EQ(form.grid->GetIniFileNameUser(), home.genel->GridDizini() + "TF_GridDenemeF_ZTRXDBGrid1.ini");
    EXPECT_TRUE(QFile::exists(home.genel->GridDizini() + "TF_GridDenemeF_ZTRXDBGrid1_o.agr"));
    TZTRXDBGrid& g = *form.grid;
    // TUTAR moves to the front, which gives TUTAR, KOD, ADI, MIKTAR, NOTLAR. That is why the file
    // must hold INDEX=2 for ADI and INDEX=3 for MIKTAR further down.
    g.MoveColumn(g.ColumnByFieldName("TUTAR"), 0);
    g.setColumnWidth(g.ColumnByFieldName("ADI"), 123);
    g.setColumnHidden(g.ColumnByFieldName("MIKTAR"), true);
    g.ColumnStyle(g.ColumnByFieldName("ADI")).Color = ztcolor::clRed;
    g.ColumnStyle(g.ColumnByFieldName("ADI")).FontColor = static_cast<ztcolor::TColor>(0x123456);
    g.ColumnStyle(g.ColumnByFieldName("ADI")).Font.setBold(true);
    g.SetRowsHeight(31);
    g.Save(g.GetIniFileNameUser());

    // The file is read as raw bytes, without text mode, so that the byte-order mark and the CRLF
    // line ends can be compared exactly.
    const QByteArray raw = [&] {
        QFile f(userAgr());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(raw.startsWith("\xEF\xBB\xBF")) << "UTF-8 with byte-order mark";
    EXPECT_TRUE(raw.contains("[ADI]\r\nINDEX=2\r\nCOLOR=clRed\r\nVISIBLE=1\r\nWIDTH=123\r\n"));
    // A colour with a name is written by that name, as clRed above; this one is written as $ and
    // eight hex digits, so 0x123456 becomes $00123456.
    EXPECT_TRUE(raw.contains("FONT_COLOR=$00123456\r\n"));
    EXPECT_TRUE(raw.contains("[MIKTAR]\r\nINDEX=3\r\nCOLOR=clWindow\r\nVISIBLE=0\r\nWIDTH=-1\r\n"));
    EXPECT_TRUE(raw.contains("[SELFGRID]\r\nFIXEDCOLS=0\r\nROWSHEIGHT=31"));

    // Another copy of the form takes the user layout at its attach.
    SampleForm again(home.genel.get());
    TZTRXDBGrid& h = again.grid();
    EXPECT_EQ(h.ColumnAtPosition(0), h.ColumnByFieldName("TUTAR"));
    EXPECT_EQ(h.columnWidth(h.ColumnByFieldName("ADI")), 123);
    EXPECT_TRUE(h.isColumnHidden(h.ColumnByFieldName("MIKTAR")));
    EXPECT_EQ(h.ColumnStyle(h.ColumnByFieldName("ADI")).Color, ztcolor::clRed);
    EXPECT_EQ(h.ColumnStyle(h.ColumnByFieldName("ADI")).FontColor, 0x123456);
    EXPECT_TRUE(h.ColumnStyle(h.ColumnByFieldName("ADI")).Font.bold());
    EXPECT_EQ(h.RowsHeight(), 31);
    // The design layout brings the form's own order back.
    h.Load(h.GetIniFileNameOrj());
    EXPECT_EQ(h.ColumnAtPosition(0), h.ColumnByFieldName("KOD"));
    EXPECT_FALSE(h.isColumnHidden(h.ColumnByFieldName("MIKTAR")));
}

// Runs without attach(), so no settings file can help: the grid itself has to keep places and
// widths while its table is closed and its fields come back.
TEST_F(GridLayoutTest, LayoutSurvivesTheQueryReopening) {
    TZTRXDBGrid& g = *form.grid;
    g.MoveColumn(g.ColumnByFieldName("ADI"), 4);
    g.setColumnWidth(g.ColumnByFieldName("KOD"), 77);
    ds.close();
    ds.open();
    EXPECT_EQ(order(), (QStringList{"KOD", "TUTAR", "MIKTAR", "NOTLAR", "ADI"}));
    EXPECT_EQ(g.columnWidth(g.ColumnByFieldName("KOD")), 77);
}

TEST_F(GridLayoutTest, LoadingFollowsTheFileRulesAndKeepsForeignSections) {
    attach();
    textlines::write(userAgr(),
                     {"[ESKI_ALAN]", "INDEX=0", "WIDTH=44", "[ADI]", "INDEX=99", "COLOR=clBlack", "WIDTH=66",
                      "[TUTAR]", "COLOR=$000000FF", "FONT_BOLD=1", "[SELFGRID]", "FIXEDCOLS=1", "ROWSHEIGHT=0"},
                     true);
    const int before = form.grid->RowsHeight();
    // ADI goes to the last place first, giving KOD, TUTAR, MIKTAR, NOTLAR, ADI. TUTAR has no INDEX
    // and takes the place of its section, counted from 0 with the foreign ESKI_ALAN included, so
    // it lands at 2 and ADI stays last.
    form.grid->Load(QString());  // empty: the user layout
    TZTRXDBGrid& g = *form.grid;
    EXPECT_EQ(order().last(), "ADI") << "INDEX beyond the end: the last place";
    EXPECT_EQ(g.ColumnStyle(g.ColumnByFieldName("ADI")).Color, ztcolor::clWindow) << "black reads as the window";
    EXPECT_EQ(g.columnWidth(g.ColumnByFieldName("ADI")), 66);
    const TZtColumnStyle& tutar = g.ColumnStyle(g.ColumnByFieldName("TUTAR"));
    EXPECT_EQ(tutar.Color, ztcolor::clRed);
    EXPECT_EQ(tutar.Font.family(), "MS Sans Serif") << "missing font name";
    EXPECT_EQ(tutar.Font.pointSize(), 8);
    EXPECT_TRUE(tutar.Font.bold());
    EXPECT_EQ(order().indexOf("TUTAR"), 2) << "section position as the INDEX fallback";
    EXPECT_EQ(g.RowsHeight(), before) << "ROWSHEIGHT 0 leaves the height";
    EXPECT_EQ(g.FixedCols, 1);

    g.Save(g.GetIniFileNameUser());
    TGridIniFile ini;
    ini.Load(userAgr());
    ASSERT_TRUE(ini.SectionExists("ESKI_ALAN")) << "a section of a field that is not a column stays";
    EXPECT_EQ(ini.ReadString("ESKI_ALAN", "WIDTH", ""), "44");
    EXPECT_EQ(ini.Sections().front().name, "ESKI_ALAN");
    // Saving writes the place the column really has: the 99 that was read is now 4, the last of
    // five.
    EXPECT_EQ(ini.ReadString("ADI", "INDEX", ""), "4");
}

TEST_F(GridLayoutTest, DamagedFileSkipsBadLinesAndAppliesTheValidSections) {
    attach();
    QFile f(userAgr());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Mixes broken lines with good ones: text before the first section, control bytes, a value
    // that is no number, a line without a key, a section without its closing bracket and an empty
    // one. KOD, MIKTAR and NOTLAR are the sections that count, at positions 0, 1 and 2.
    f.write("\xEF\xBB\xBF" "garbage before any section\r\n[KOD]\r\nINDEX=3\r\n\x01\x02\xff\xfe junk\r\n"
            "WIDTH=abc\r\n=no key\r\n[ADI\r\nno value here\r\n[MIKTAR]\r\nVISIBLE=0\r\nINDEX\r\n"
            "[NOTLAR]\r\nCOLOR=not a colour\r\nWIDTH=55\r\n[]\r\n[");
    f.close();
    const int kodWidth = form.grid->columnWidth(0);
    form.grid->Load(form.grid->GetIniFileNameUser());
    TZTRXDBGrid& g = *form.grid;
    // KOD to 3, then MIKTAR and NOTLAR to their sections' places (their INDEX lines are broken).
    EXPECT_EQ(order(), (QStringList{"ADI", "MIKTAR", "NOTLAR", "TUTAR", "KOD"}));
    EXPECT_EQ(g.columnWidth(g.ColumnByFieldName("KOD")), kodWidth) << "a non-numeric width keeps the width";
    EXPECT_TRUE(g.isColumnHidden(g.ColumnByFieldName("MIKTAR")));
    EXPECT_EQ(g.columnWidth(g.ColumnByFieldName("NOTLAR")), 55);
    EXPECT_EQ(g.ColumnStyle(g.ColumnByFieldName("NOTLAR")).Color, ztcolor::clWindow);
}

// One record of the old binary layout.
QByteArray oldRecord(const QByteArray& field, const QByteArray& title, int width, bool visible, quint32 color,
                     quint8 style) {
    // Builds a record of fixed size in which a value is found by its offset alone. The title's
    // font, colours and text come first, then the cell font, colour, width, visibility, field name
    // and read-only mark; bytes not set here stay zero.
    QByteArray r(492, '\0');
    // Strings are a length byte followed by the bytes. The replacement is as long as what it
    // covers, so the record keeps its 492 bytes. The length counts UTF-8 bytes, not letters: "Cari
    // Adı" has 8 letters and stores 9.
    auto put = [&](int at, const QByteArray& s) {
        r[at] = char(s.size());
        r.replace(at + 1, s.size(), s);
    };
    put(0, "Arial");
    qToLittleEndian<quint16>(11, r.data() + 52);
    r[54] = char(1);
    qToLittleEndian<quint32>(0x0000FF, r.data() + 56);
    qToLittleEndian<quint32>(0x00FFFF, r.data() + 60);
    put(64, title);
    put(115, "Courier");
    qToLittleEndian<quint16>(9, r.data() + 166);
    qToLittleEndian<quint32>(0x00FF00, r.data() + 168);
    // The style is a set of bits: 1 reads back as bold, 2 as italic, and 4 | 8 includes
    // strike-out.
    r[172] = char(style);
    qToLittleEndian<quint32>(color, r.data() + 176);
    qToLittleEndian<qint32>(width, r.data() + 180);
    r[184] = visible ? 1 : 0;
    put(185, field);
    r[236] = 1;
    return r;
}

// Records follow each other with no header. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void writeRecords(const QString& name, const QList<QByteArray>& records) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QByteArray& r : records) f.write(r);
}

TEST_F(GridLayoutTest, OldBinaryLayoutIsConvertedOnce) {
    attach();
    const QString ini = form.grid->GetIniFileNameUser();
    // The sequence of the records is the column order the grid must take over, since a record
    // carries no index of its own.
    writeRecords(ini, {oldRecord("NOTLAR", "Notlar", 90, true, 0, 2),
                       oldRecord("ADI", "Cari Adı", 150, true, 0x0000FF, 0), oldRecord("KOD", "Kod", 40, false, 0, 0),
                       oldRecord("TUTAR", "Tutar", 70, true, 0xFFFFFF, 4 | 8),
                       oldRecord("MIKTAR", "Miktar", 60, true, 0, 0)});
    form.grid->Load(ini);
    TZTRXDBGrid& g = *form.grid;
    EXPECT_FALSE(QFile::exists(ini)) << "the binary file is gone";
    EXPECT_TRUE(QFile::exists(userAgr()));
    EXPECT_EQ(order(), (QStringList{"NOTLAR", "ADI", "KOD", "TUTAR", "MIKTAR"}));
    const int adi = g.ColumnByFieldName("ADI");
    EXPECT_EQ(g.ColumnTitle(adi), QString::fromUtf8("Cari Adı"));
    EXPECT_EQ(g.columnWidth(adi), 150);
    EXPECT_EQ(g.ColumnStyle(adi).Color, ztcolor::clRed);
    EXPECT_EQ(g.ColumnStyle(adi).Font.family(), "Courier");
    EXPECT_EQ(g.ColumnStyle(adi).Font.pointSize(), 9);
    EXPECT_EQ(g.ColumnStyle(adi).FontColor, 0x00FF00);
    EXPECT_TRUE(g.ColumnStyle(adi).TitleFont.bold());
    // Colours keep red in the lowest byte, so 0x0000FF is a red title text and 0x00FFFF a yellow
    // title background.
    EXPECT_EQ(g.model()->headerData(adi, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(g.model()->headerData(adi, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_TRUE(g.ColumnStyle(adi).ReadOnly);
    EXPECT_EQ(g.ColumnStyle(g.ColumnByFieldName("NOTLAR")).Color, ztcolor::clWindow) << "black: the window";
    EXPECT_TRUE(g.ColumnStyle(g.ColumnByFieldName("NOTLAR")).Font.italic());
    EXPECT_TRUE(g.isColumnHidden(g.ColumnByFieldName("KOD")));
    EXPECT_TRUE(g.ColumnStyle(g.ColumnByFieldName("TUTAR")).Font.strikeOut());
    EXPECT_FALSE(g.model()->flags(g.model()->index(0, adi)) & Qt::ItemIsEditable);

    // The converted layout is what the next grid reads.
    TGridIniFile agr;
    agr.Load(userAgr());
    EXPECT_EQ(agr.ReadString("ADI", "WIDTH", ""), "150");
    EXPECT_EQ(agr.ReadString("KOD", "VISIBLE", ""), "0");
}

TEST_F(GridLayoutTest, OldBinaryLayoutOfAnotherColumnCountIsDropped) {
    attach();
    const QString ini = form.grid->GetIniFileNameUser();
    // One record against five columns does not fit, so none of it is applied, not even for ADI,
    // whose name matches.
    writeRecords(ini, {oldRecord("ADI", "Adı", 150, true, 0, 0)});
    const QStringList before = order();
    form.grid->Load(ini);
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(order(), before);
    EXPECT_TRUE(QFile::exists(userAgr())) << "the current layout is saved in its place";
}

TEST_F(GridLayoutTest, CustomEnterOrderFile) {
    attach();
    const QString name = form.grid->GetTabOrderFileName();
    EXPECT_EQ(name, home.genel->GridDizini() + "TF_GridDenemeF_ZTRXDBGrid1_TabOrder.ini");
    // The first line is the switch and the lines after it are field names in Enter order. The list
    // is read even when the switch is off.
    textlines::write(name, {"yes", "ADI", "KOD"});
    form.grid->TabOrderYukle();
    form.grid->Zt_CustomTabOrder = true;
    EXPECT_FALSE(form.grid->GetIsCustomTabOrder()) << "only \"1\" switches it on";
    EXPECT_EQ(form.grid->TabOrderList(), (QStringList{"ADI", "KOD"}));
    form.grid->TabOrderKaydet(true, {"TUTAR", "ADI"});
    EXPECT_EQ(textlines::read(name).mid(0, 3), (QStringList{"1", "TUTAR", "ADI"}));
    EXPECT_TRUE(form.grid->GetIsCustomTabOrder());
    // Both must agree: the switch in the file and the grid's own property. Turning the property
    // off is enough to disable an order that the file has on.
    form.grid->Zt_CustomTabOrder = false;
    EXPECT_FALSE(form.grid->GetIsCustomTabOrder());
    form.grid->Zt_CustomTabOrder = true;

    // Enter walks the order; the last field goes on as Tab.
    form.show();
    TZTRXDBGrid& g = *form.grid;
    // The order is TUTAR, ADI. The first Enter jumps back from column 2 to column 1; ADI ends the
    // list, so the second acts as Tab and steps right to column 2.
    g.setCurrentIndex(g.model()->index(0, g.ColumnByFieldName("TUTAR")));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.currentIndex().column(), g.ColumnByFieldName("ADI"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.currentIndex().column(), g.ColumnByFieldName("TUTAR")) << "Tab moves to the next cell";
}

TEST_F(GridLayoutTest, NamesNeedTheGeneralComponentAndTheMd5OfTheFields) {
    EXPECT_EQ(form.grid->GetIniFileNameUser(), "");
    attach();
    EXPECT_EQ(form.grid->GetColumnsMD5(), "CEE68FFF8E51D55BC0B580E1C39D462C");
}

} // namespace
