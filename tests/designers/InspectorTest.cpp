// The property panel: its rows per subject, row navigation, and edits typed
// or chosen in it reaching the design.
#include "Tasarimci.h"

#include "designers/AlanBasliklari.h"
#include "designers/Olcu.h"

#include <QAction>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {
// Drives the property panel of a designer through clicks, keys and typed text, then checks the
// panel, the design and the messages shown. A test selects a subject, opens a row with Satir, and
// enters a value with Yaz or Sec; the value goes to whatever is selected at that moment, so the
// order matters. gorunen collects the numbers of the visible rows, which depend on the subject.
// The last test needs no panel and checks the table captions and field entries behind its lists.
QList<int> gorunen(const Tasarimci& t) {
    QList<int> l;
    for (int n = 1; n <= 26; ++n)
        if (t.I()->SatirGorunur(n)) l << n;
    return l;
}
} // namespace

TEST(OzellikPaneli, RowsShownPerSubject) {
    Tasarimci t;
    // page: bands, lines, margins, size, table, line colour and width
    EXPECT_EQ(gorunen(t), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23}));
    t.BantAc(4);
    t.BantAc(5);
    // Clicking a band makes it the subject, which takes the margin and size rows of the page away.
    Tasarimci::Tikla(t.R()->ZTBands1->Band(4), {100, 10});
    EXPECT_EQ(gorunen(t), QList<int>({8, 9, 10, 11, 17, 21, 22, 23}));
    EXPECT_EQ(t.L(17), tasarim::MmMetni(50));
    Tasarimci::Tikla(t.R()->ZTBands1->Band(5), {100, 10});
    // Row 18, the table, is offered for this band but not for band 4.
    EXPECT_EQ(gorunen(t), QList<int>({8, 9, 10, 11, 17, 18, 21, 22, 23}));
    t.Satir(18);
    Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Fatura Hareketleri"));
    // The choice goes to the selected band, and the page's own table stays empty.
    EXPECT_EQ(t.R()->ZTBands1->Band(5)->DataSet, QStringLiteral("Fatura Hareketleri"));
    EXPECT_TRUE(t.R()->Sayfa.Dataset.isEmpty());
    TFaturaText* m = t.Yap(false, {100, 600});
    EXPECT_EQ(gorunen(t), QList<int>({8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 24, 25}));
    Tasarimci::Tikla(m, {40, 5});
    // Row 26, the alignment, appears once the item itself has been clicked.
    EXPECT_EQ(gorunen(t), QList<int>({8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26}));
    // A data item gains rows 18 and 19, table and field, and lacks row 24 of the plain text.
    TFaturaText* v = t.Yap(true, {10, 10}, 4);
    EXPECT_EQ(gorunen(t), QList<int>({8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26}));
    EXPECT_EQ(t.L(12), tasarim::MmMetni(10));
    (void)v;
}

TEST(OzellikPaneli, UpAndDownStopAtTheEndsAndSkipHiddenRows) {
    Tasarimci t;
    t.Satir(1);
    EXPECT_EQ(t.I()->AcikSatir(), 1);
    QTest::keyClick(t.I()->Combo, Qt::Key_Up);
    EXPECT_EQ(t.I()->AcikSatir(), 1);
    t.Satir(18);
    QTest::keyClick(t.I()->ComboTable, Qt::Key_Down);
    // Rows 19 to 21 are hidden for the page, so Down goes from 18 straight to 22.
    EXPECT_EQ(t.I()->AcikSatir(), 22);
    QTest::keyClick(t.I()->EditRenk, Qt::Key_Down);
    EXPECT_EQ(t.I()->AcikSatir(), 23);
    QTest::keyClick(t.I()->Edit, Qt::Key_Down);
    // Rows 24 to 26 are hidden as well, which makes 23 the last stop.
    EXPECT_EQ(t.I()->AcikSatir(), 23);
    QTest::keyClick(t.I()->Edit, Qt::Key_Up);
    EXPECT_EQ(t.I()->AcikSatir(), 22);
    // Each row brings its own editor, and the one of the row just left is hidden. Keys therefore
    // have to be sent to the editor of the open row.
    EXPECT_TRUE(t.I()->EditRenk->isVisible());
    EXPECT_FALSE(t.I()->Edit->isVisible());
}

TEST(OzellikPaneli, TypedLengths) {
    struct Durum {
        const char* ad;
        int konu;  // 0 page, 4 detail band, 8 a text item
        // Row 12 is the left margin or left edge, 16 the width, 17 the height and 23 the line
        // width.
        int satir;
        const char* metin;
        bool gecerli;
    };
    const Durum durumlar[] = {
        {"page left margin", 0, 12, "20", true},      {"page width", 0, 16, "180", true},
        {"a word", 0, 16, "abc", false},              {"zero width", 0, 16, "0", false},
        {"negative height", 0, 17, "-5", false},      {"negative margin", 0, 12, "-1", false},
        {"margins fill the page", 0, 12, "205", false}, {"negative line width", 0, 23, "-1", false},
        {"band height", 4, 17, "12", true},           {"zero band height", 4, 17, "0", false},
        {"item width", 8, 16, "30", true},            {"item zero width", 8, 16, "0", false},
        {"item negative height", 8, 17, "-3", false}, {"item text not a number", 8, 12, "x1", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A new designer for each case, so a refused or accepted value has no effect on the next.
        Tasarimci t;
        t.BantAc(4);
        TFaturaText* o = t.Yap(false, {100, 600});
        // The item just made is the subject, so the page or the band has to be clicked to take its
        // place.
        if (d.konu == 0) Tasarimci::Tikla(t.Sayfa(), {700, 1100});
        if (d.konu == 4) Tasarimci::Tikla(t.R()->ZTBands1->Band(4), {300, 10});
        ASSERT_EQ(t.R()->Konu, d.konu);
        // The whole design before typing, to compare with after a refused value.
        const QByteArray once = t.R()->Durum();
        // Building the page already marks the design as changed; clearing the mark lets the check
        // below see the typing alone.
        t.w->setDegisti(false);
        t.Satir(d.satir);
        t.Yaz(QString::fromUtf8(d.metin));
        // The typed text stays in the row and the design counts as changed even when the value is
        // refused.
        EXPECT_EQ(t.L(d.satir), QString::fromUtf8(d.metin));
        EXPECT_TRUE(t.w->Degisti());
        if (!d.gecerli) {
            EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Bilgi|Hatalı değer girdiniz.")}));
            EXPECT_EQ(t.R()->Durum(), once);
            continue;
        }
        EXPECT_TRUE(t.Mesajlar.isEmpty());
        // Millimetres to whole pixels, with the same factor and rounding functions as the
        // designer.
        const int px = tasarim::Yuvarla(QString::fromUtf8(d.metin).toDouble() * tasarim::F);
        if (d.konu == 0 && d.satir == 12) {
            EXPECT_EQ(t.R()->Sayfa.SolBosluk, px);
            // The margin handle starts 2 pixels before the margin and the bands 1 pixel after it:
            // for a margin of 76 pixels, at 74 and 77.
            EXPECT_EQ(t.R()->ShapeSizeable2->x(), px - 2);
            EXPECT_EQ(t.R()->ZTBands1->x(), px + 1);
        } else if (d.konu == 0) {
            EXPECT_EQ(t.Sayfa()->width(), px);
            EXPECT_EQ(t.R()->Panel2->width(), px + 100);
            // Moves with the right edge of the page: for a width of 680 pixels the panel is 780
            // wide and this handle stands at 640.
            EXPECT_EQ(t.R()->ShapeSizeable4->x(), px - 38 - 2);
        } else if (d.konu == 4) {
            EXPECT_EQ(t.R()->ZTBands1->Band(4)->Yukseklik(), px);
            // Band 4 is the one band opened, so the container is its height plus 6.
            EXPECT_EQ(t.R()->ZTBands1->height(), px + 6);
        } else {
            EXPECT_EQ(o->width(), px);
        }
    }
}

TEST(OzellikPaneli, ChoicesReachTheSelectedItems) {
    Tasarimci t;
    TFaturaText* a = t.Yap(true, {100, 100});
    TFaturaText* b = t.Yap(true, {100, 200});
    TFaturaText* m = t.Yap(false, {100, 300});
    Tasarimci::Tikla(a, {40, 5});
    Tasarimci::Tikla(b, {40, 5}, Qt::ShiftModifier);
    // 9 is the subject when several items are selected; Shift adds to the selection instead of
    // replacing it.
    ASSERT_EQ(t.R()->Konu, 9);
    t.Satir(18);
    EXPECT_EQ(t.I()->ComboTable->count(), 128);
    // The table has to be chosen before the field, because it decides what ComboVeri lists.
    Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Cari"));
    EXPECT_EQ(a->InfoGroup, QStringLiteral("Cari"));
    EXPECT_EQ(b->InfoGroup, QStringLiteral("Cari"));
    EXPECT_TRUE(m->InfoGroup.isEmpty());
    EXPECT_EQ(t.I()->ComboVeri->count(), 37);
    t.Satir(19);
    Tasarimci::Sec(t.I()->ComboVeri, QStringLiteral("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(a->Info, QStringLiteral("UNVANI-Tic. Ünvanı"));
    // The caption is the chosen field with a running number, which keeps two items on the same
    // field apart.
    EXPECT_EQ(a->Caption(), QStringLiteral("UNVANI-Tic. Ünvanı-1"));
    EXPECT_EQ(b->Caption(), QStringLiteral("UNVANI-Tic. Ünvanı-2"));
    EXPECT_GE(t.I()->ComboBox1->findText(QStringLiteral("UNVANI-Tic. Ünvanı-2")), 0);
    // The old caption must leave the object list, or it would name an item that no longer has it.
    EXPECT_EQ(t.I()->ComboBox1->findText(QStringLiteral("Veri Alanı-1")), -1);

    // a colour: lime is refused, another reaches both items once deselected
    t.Satir(21);
    t.Renkler << QColor(0, 255, 0);
    QTest::mouseClick(t.I()->ButonRenk, Qt::LeftButton);
    // Lime leaves the earlier colour, white, in place.
    EXPECT_EQ(a->Color2, 0x00FFFFFFu);
    t.Renkler << QColor(255, 0, 0);
    QTest::mouseClick(t.I()->ButonRenk, Qt::LeftButton);
    // The value keeps red in its lowest byte, so QColor(255, 0, 0) reads 0x000000FF.
    EXPECT_EQ(a->Color2, 0x000000FFu);
    EXPECT_EQ(b->Color2, 0x000000FFu);
    EXPECT_EQ(m->Color2, 0x00FFFFFFu);
    EXPECT_TRUE(a->Secili());
    // a font for both
    t.Satir(20);
    // Queued as the answer to the font dialog, so it must be there before the button is clicked.
    t.Fontlar << QFont(QStringLiteral("DejaVu Serif"), 14);
    QTest::mouseClick(t.I()->ButonFont, Qt::LeftButton);
    EXPECT_EQ(a->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(b->font().pointSize(), 14);
    EXPECT_NE(m->font().pointSize(), 14);
    // alignment and lines
    t.Satir(26);
    Tasarimci::Sec(t.I()->ComboHizalama, QStringLiteral("Ortaya"));
    t.Satir(8);
    Tasarimci::Sec(t.I()->Combo, QStringLiteral("Var"));
    EXPECT_EQ(a->Hizalama(), 2);
    EXPECT_TRUE(a->LeftLine && b->LeftLine);
    EXPECT_FALSE(m->LeftLine);
    Tasarimci::Tikla(t.Sayfa(), {700, 1000});
    // Color2 held the chosen colour while the item was selected; Color is checked after the click
    // on the empty page has deselected it.
    EXPECT_EQ(a->Color(), 0x000000FFu);
    // the object list selects the item chosen in it
    t.I()->ComboBox1->setEnabled(true);
    // Calls the change handler directly with the index of the caption.
    t.I()->ComboBox1Change(t.I()->ComboBox1->findText(QStringLiteral("Metin-1")));
    EXPECT_TRUE(m->Secili());
    EXPECT_EQ(t.R()->Konu, 8);
}

TEST(AlanSozlugu, CaptionsOfferSortedEntries) {
    const QStringList& b = tasarim::TabloBasliklari();
    ASSERT_EQ(b.size(), 128);
    EXPECT_EQ(b.first(), QStringLiteral("Banka Bakiyeler Alt Toplam"));
    EXPECT_EQ(b.last(), QStringLiteral("Valor Raporu"));
    int uzun = 0, toplam = 0;
    for (const QString& c : b) {
        SCOPED_TRACE(c.toStdString());
        const QStringList g = tasarim::AlanGirisleri(c);
        ASSERT_FALSE(g.isEmpty());
        QStringList s = g;
        // QString compares by character code, not by Turkish alphabet, so this is the order the
        // entries must have.
        std::sort(s.begin(), s.end());
        EXPECT_EQ(g, s);
        for (const QString& e : g) {
            const qsizetype tire = e.indexOf(QLatin1Char('-'));
            // The first hyphen splits field from caption and neither may be empty. In
            // "CIRO4-Ciro4" it is at 5, and the length 11 is greater than 6.
            ASSERT_GT(tire, 0) << e.toStdString();
            EXPECT_GT(e.size(), tire + 1) << e.toStdString();
            ++toplam;
            if (e.size() > 30) ++uzun;
        }
    }
    // Fewer than one entry in twenty may be longer than 30 characters: of 1000 entries, at most
    // 49.
    EXPECT_LT(uzun, toplam / 20);
    EXPECT_TRUE(tasarim::AlanGirisleri(QStringLiteral("Çek Senet")).contains(QStringLiteral("CIRO4-Ciro4")));
    EXPECT_TRUE(tasarim::AlanGirisleri(QStringLiteral("Cari")).contains(QStringLiteral("CARIKODU-Cari Kodu")));
    EXPECT_TRUE(tasarim::AlanGirisleri(QStringLiteral("Özel Değerler")).contains(QStringLiteral("NAKLIYEKUN-Nakli Yekün")));
    EXPECT_EQ(tasarim::AlanGirisleri(QStringLiteral("Fatura Açıklama Bilgileri")),
              QStringList({QStringLiteral("ACIKLAMA-Açıklama")}));
}
