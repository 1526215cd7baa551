// The label designer's window driven by mouse and keys: the label page and
// its shadow, the sheet rows of the panel (and the values they refuse), the
// rows of each subject, the label tables' field lists, the arrow keys, the
// preview, saving, reopening and the start with a file.
#include "Tasarimci.h"

#include "designers/EtiketU.h"
#include "designers/Olcu.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "tests/support/EtiketTasarimi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {

// The second argument of the base starts the label designer in place of the report designer; the
// empty list means no command line.
struct Etiketci : Tasarimci {
    Etiketci() : Tasarimci({}, true) {}
    // Types v into the page's row n.
    void SayfaSatiri(int n, const QString& v) {
        // The click close to the corner makes the label page the subject, so that its rows are the
        // ones shown. An item covering (2, 2) would take the click instead.
        Tikla(Sayfa(), QPoint(2, 2));
        Satir(n);
        Yaz(v);
    }
};

// Goes through the rows in rising order, so the result can be compared directly with the sorted
// lists in the tests.
QList<int> gorunen(const Tasarimci& t) {
    QList<int> l;
    for (int n = 1; n <= tasarim::TInspectorF::SatirSayisi; ++n)
        if (t.I()->SatirGorunur(n)) l << n;
    return l;
}

// A file that cannot be opened gives an empty array.
QByteArray icerik(const QString& d) {
    QFile f(d);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A text the preview draws: its page, the text and its top left (mm).
struct Cizim {
    int sayfa;
    QString metin;
    QPointF yer;
};
// Runs the preview with a hook in place of its window and collects the texts of all pages in
// drawing order. The list is complete when trigger() returns.
QList<Cizim> onizle(Tasarimci& t) {
    QList<Cizim> l;
    report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
        for (int s = 0; s < p.count(); ++s)
            for (const report::DrawOp& d : p.page(s).ops)
                if (d.kind == report::DrawOp::Text) l << Cizim{s, d.text, d.rect.topLeft()};
    };
    t.w->Onizleme->trigger();
    // The hook is global and refers to the local list, so it must be gone before this function
    // returns.
    report::PreviewHook = nullptr;
    return l;
}

// The sheet rows of the panel, as shown.
const QList<int> kSayfaSatirlari{12, 13, 14, 15, 16, 17, 27, 28, 29, 30, 31};

} // namespace

TEST(EtiketPenceresi, TheLabelPageIsTheSubjectAndItsShadowFollowsItsHeight) {
    Etiketci t;
    // The title before any file is opened or saved. "[*]" is Qt's place for the mark of a changed
    // window and stays in the text that windowTitle() returns.
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN Lumora - Etiket Dizayn s7.02.01[*]"));
    EXPECT_EQ(t.R()->Konu, 0);
    EXPECT_EQ(gorunen(t), QList<int>({12, 13, 14, 15, 16, 17, 27, 28, 29, 30, 31}));
    EXPECT_EQ(t.L(30), QStringLiteral("3"));
    EXPECT_EQ(t.L(31), QStringLiteral("21"));
    // The sheet is kept in whole pixels, so the row shows the millimetres of the rounded pixel
    // value and not exactly what 38 mm would print.
    EXPECT_EQ(t.L(29), tasarim::MmMetni(tasarim::Yuvarla(38 * tasarim::F)));
    EXPECT_EQ(t.Sayfa()->pos(), QPoint(31, 31));
    EXPECT_EQ(t.Sayfa()->width(), t.R()->ESayfa.EtiketGenisligi());
    EXPECT_FALSE(t.R()->ZTBands1->isVisible());
    t.SayfaSatiri(29, QStringLiteral("25"));
    const int h = tasarim::Yuvarla(25 * tasarim::F);
    EXPECT_EQ(t.R()->ESayfa.EYukseklik, h);
    EXPECT_EQ(t.Sayfa()->height(), h);
    // The shadow starts 8 pixels right of and below the page at (31, 31) and is 10 pixels larger
    // each way, so it has to be set again whenever the page changes size.
    EXPECT_EQ(t.R()->Panel3->geometry(), QRect(39, 39, t.Sayfa()->width() + 10, h + 10));
    // fewer columns: a wider label and shadow
    t.SayfaSatiri(30, QStringLiteral("2.4"));
    // Columns are whole numbers: 2.4 is rounded to 2, and the row then shows the value in use, not
    // the one typed.
    EXPECT_EQ(t.R()->ESayfa.SutunSayisi, 2);
    EXPECT_EQ(t.L(30), QStringLiteral("2"));
    EXPECT_EQ(t.Sayfa()->width(), t.R()->ESayfa.EtiketGenisligi());
    EXPECT_EQ(t.R()->Panel3->width(), t.Sayfa()->width() + 10);
    t.SayfaSatiri(31, QStringLiteral("29.6"));
    // 29.6 gives 30, which shows rounding; cutting off the fraction would give 29.
    EXPECT_EQ(t.R()->ESayfa.EtiketSayi, 30);
    EXPECT_TRUE(t.Mesajlar.isEmpty());
}

TEST(EtiketPenceresi, SheetValuesThatLayOutNoLabelAreRefusedAndChangeNothing) {
    // Zero columns and negative values are refused for themselves, the last two for their size:
    // with the three columns of a new sheet, 100 mm between columns already asks for 200 mm of
    // gaps.
    struct Durum {
        int satir;
        const char* deger;
    } durumlar[] = {{30, "0"}, {30, "-1"}, {31, "-1"}, {27, "-1"}, {28, "-2"}, {29, "-1"}, {12, "-1"}, {27, "100"}, {12, "200"}};
    Etiketci t;
    // The state of the whole design as bytes. As no refused value may change it, the cases can
    // share one window and be compared with this one copy.
    const QByteArray once = t.R()->Durum();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.satir) + " " + d.deger);
        // Cleared for each case, so that the comparison below means exactly one message per
        // refused value.
        t.Mesajlar.clear();
        t.SayfaSatiri(d.satir, QString::fromLatin1(d.deger));
        EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Bilgi|Hatalı değer girdiniz.")}));
        EXPECT_EQ(t.R()->Durum(), once);
    }
}

TEST(EtiketPenceresi, ArrowKeysMoveAndWidenByOnePixelOnly) {
    // The change in x and in width expected of one press of the right arrow. Shift widens, with or
    // without Ctrl; Ctrl alone moves by one pixel, just as the bare key does.
    struct Durum {
        Qt::KeyboardModifiers m;
        int dx, dw;
    } durumlar[] = {{Qt::ShiftModifier, 0, 1}, {Qt::ShiftModifier | Qt::ControlModifier, 0, 1}, {Qt::ControlModifier, 1, 0}, {Qt::NoModifier, 1, 0}};
    Etiketci t;
    TFaturaText* a = t.Yap(false, {20, 20});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parentWidget(), t.Sayfa());
    for (const Durum& d : durumlar) {
        // Measured anew before each press, since the presses add up on the same item.
        const QRect g = a->geometry();
        QTest::keyClick(a, Qt::Key_Right, d.m);
        EXPECT_EQ(a->x() - g.x(), d.dx) << int(d.m);
        EXPECT_EQ(a->width() - g.width(), d.dw) << int(d.m);
        EXPECT_EQ(a->y(), g.y());
    }
}

TEST(EtiketPenceresi, ADataItemOffersTheLabelTablesAndTheDrawnLabelSavesAndReopens) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("cari.lrd"));
    Etiketci t;
    TFaturaText* v = t.Yap(true, {10, 10});
    ASSERT_TRUE(v);
    // Row 18 chooses the table and row 19 the field. The table comes first, because choosing it
    // fills the list of fields.
    t.Satir(18);
    QStringList tablolar;
    for (int i = 0; i < t.I()->ComboTable->count(); ++i) tablolar << t.I()->ComboTable->itemText(i);
    EXPECT_EQ(tablolar, QStringList({QStringLiteral("Cari Kartlar"), QStringLiteral("Stok Kartları"),
                                     QStringLiteral("Tel. Adres Rehberi")}));
    Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Cari Kartlar"));
    EXPECT_EQ(t.I()->ComboVeri->count(), 35);
    // findText gives -1 for a text that is not in the list, so 0 or more means present and below 0
    // absent.
    EXPECT_GE(t.I()->ComboVeri->findText(QStringLiteral("UNVANI-Tic. Ünvanı")), 0);
    EXPECT_LT(t.I()->ComboVeri->findText(QStringLiteral("STOKKODU-Stok Kodu")), 0);
    t.Satir(19);
    Tasarimci::Sec(t.I()->ComboVeri, QStringLiteral("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(v->Info, QStringLiteral("UNVANI-Tic. Ünvanı"));
    Tasarimci::Surukle(v, {40, 8}, {30, 20});
    const QPoint yer = v->pos();
    // From (10, 10) dragged by (30, 20).
    EXPECT_EQ(yer, QPoint(40, 30));
    t.SayfaSatiri(30, QStringLiteral("2"));
    t.SayfaSatiri(27, QStringLiteral("4"));
    t.Dosyalar << yol;
    t.w->KaydetButon->trigger();
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_FALSE(t.w->Degisti());

    // Read with the file's own reader and not through a window, so an error in saving cannot be
    // hidden by a matching one in opening.
    const tasarim::TEtiketTasarimi g = tasarim::EtiketTasarimiOku(yol);
    EXPECT_EQ(g.Sayfa.SutunSayisi, 2);
    // The file holds the spacing in pixels, so the 4 mm typed are compared after the same
    // rounding.
    EXPECT_EQ(g.Sayfa.EYatayAralik, tasarim::Yuvarla(4 * tasarim::F));
    EXPECT_EQ(g.Sayfa.EtiketSayi, 21);
    ASSERT_EQ(g.Ogeler.size(), 1);
    EXPECT_EQ(g.Ogeler[0].Info, QStringLiteral("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(g.Ogeler[0].InfoGroup, QStringLiteral("Cari Kartlar"));
    EXPECT_EQ(QPoint(g.Ogeler[0].Sol, g.Ogeler[0].Ust), yer);

    // A second window, which knows of the design only what the file says.
    Etiketci a;
    a.Dosyalar << yol;
    a.w->SablonuAc->trigger();
    EXPECT_EQ(a.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn s7.02.01 - ") + yol + QStringLiteral("[*]"));
    EXPECT_EQ(a.R()->Konu, 0);
    EXPECT_EQ(a.L(30), QStringLiteral("2"));
    EXPECT_EQ(a.L(27), tasarim::MmMetni(tasarim::Yuvarla(4 * tasarim::F)));
    ASSERT_EQ(a.Ogeler().size(), 1);
    EXPECT_EQ(a.Ogeler()[0]->pos(), yer);
    EXPECT_EQ(a.Sayfa()->width(), g.Sayfa.EtiketGenisligi());
}

TEST(EtiketPenceresi, TitlesAndAFileThatCannotBeOpenedChangesNothing) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("a.lrd")), bozuk = dir.filePath(QStringLiteral("b.lrd"));
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, 'x'));  // shorter than one record
    }
    Etiketci t;
    TFaturaText* o = t.Yap(false, {10, 10});
    // Moves the sheet away from its starting values; otherwise a failed open that reset it to
    // three columns would go unnoticed.
    t.SayfaSatiri(30, QStringLiteral("2"));
    t.Dosyalar << yol;
    t.w->FarkliKaydet->trigger();
    // After "Farklı Kaydet" the title has no version number, unlike after "Kaydet" or after
    // opening a file.
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn - ") + yol + QStringLiteral("[*]"));
    // Taken right after the save. With nothing left to save, the open asks no question, and the
    // single message below is the error itself.
    const QByteArray once = t.R()->Durum();
    t.Dosyalar << bozuk;
    t.w->SablonuAc->trigger();
    EXPECT_EQ(t.Mesajlar.size(), 1);
    EXPECT_TRUE(t.Mesajlar.value(0).startsWith(QStringLiteral("Dikkat|Dosya açılırken hata meydana geldi")));
    EXPECT_EQ(t.R()->Durum(), once);
    // The same item object, not merely an equal one: the design was not torn down and built again.
    EXPECT_EQ(t.Ogeler(), QList<TFaturaText*>({o}));
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    t.w->YeniSablon->trigger();
    // The title after New differs from that of a freshly started window, which has "Lumora" in it.
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn s7.02.01[*]"));
    EXPECT_TRUE(t.Ogeler().isEmpty());
    EXPECT_EQ(t.R()->ESayfa.SutunSayisi, 3);
    EXPECT_EQ(t.L(30), QStringLiteral("3"));
    // Yes to the save question, then the save dialog cancelled: the design stays
    TFaturaText* n = t.Yap(false, {20, 20});
    t.Mesajlar.clear();
    // The one queued path after this point would be the save dialog's answer; as none is queued,
    // the dialog counts as cancelled.
    t.Cevap = QMessageBox::Yes;
    t.w->YeniSablon->trigger();
    EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Onayla|Yapılan değişiklikler kaydedilsin mi?")}));
    EXPECT_EQ(t.Ogeler(), QList<TFaturaText*>({n}));
    EXPECT_TRUE(t.w->Degisti());
}

TEST(EtiketPenceresi, ThePreviewShowsTheLabelsOfTheSheetWithTheWatermark) {
    Etiketci t;
    TFaturaText* o = t.Yap(false, {12, 14});
    ASSERT_TRUE(o);
    t.SayfaSatiri(30, QStringLiteral("2"));
    t.SayfaSatiri(31, QStringLiteral("5"));
    int sayfa = 0;
    QList<QPointF> filigran, metin;
    report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
        // Only page 0 is searched for texts, so the page count is kept and must be 1 for the five
        // labels to be complete.
        sayfa = p.count();
        for (const report::DrawOp& d : p.page(0).ops) {
            if (d.kind != report::DrawOp::Text) continue;
            if (d.text == tasarim::Filigran) filigran << d.rect.topLeft();
            else if (d.text == o->Caption()) metin << d.rect.topLeft();
        }
    };
    t.w->Onizleme->trigger();
    report::PreviewHook = nullptr;
    ASSERT_EQ(sayfa, 1);
    ASSERT_EQ(filigran.size(), 5);
    ASSERT_EQ(metin.size(), 5);
    const tasarim::TEtiketSayfasi& s = t.R()->ESayfa;
    // The step from one column to the next in millimetres: the label's width and the spacing after
    // it.
    const double f = tasarim::F, sutun = s.EtiketGenisligi() / f + s.EYatayAralik / f;
    // Labels fill the sheet row by row: with two columns, label 3 stands in column 1 of row 1. The
    // tolerance of 0.3 mm leaves room for rounding to whole pixels.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(metin[i].x(), s.SolBosluk / f + (i % 2) * sutun + 12 / f, 0.3) << i;
        EXPECT_NEAR(metin[i].y(), s.UstBosluk / f + (i / 2) * (s.EYukseklik + s.EDikeyAralik) / f + 14 / f, 0.3) << i;
    }
}

// The column spacing: typed into the panel, the preview rounds it to whole
// millimetres; a design opened from its file is previewed as stored.
TEST(EtiketPenceresi, ThePreviewRoundsATypedColumnSpacingAndKeepsAnOpenedOne) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("aralik.lrd"));
    // Previews the design and gives the distance between the left edges of the first two "A"
    // texts, which is the step between two columns. With fewer than two it gives -1, which no
    // expected step can match.
    auto adim = [](Etiketci& t) {
        QList<double> x;
        report::PreviewHook = [&](const report::PageStore& p, const QString&, const QList<report::PreviewAction>&) {
            for (const report::DrawOp& d : p.page(0).ops)
                if (d.kind == report::DrawOp::Text && d.text == QStringLiteral("A")) x << d.rect.left();
        };
        t.w->Onizleme->trigger();
        report::PreviewHook = nullptr;
        return x.size() >= 2 ? x[1] - x[0] : -1.0;
    };
    const double f = tasarim::F;
    // Measured in the first window and needed again after that window is gone.
    double kullanilir = 0, aralik = 0;
    {
        Etiketci t;
        TFaturaText* o = t.Yap(false, {10, 10});
        ASSERT_TRUE(o);
        t.Satir(24);
        t.Yaz(QStringLiteral("A"));
        t.SayfaSatiri(30, QStringLiteral("2"));
        t.SayfaSatiri(27, QStringLiteral("3.4"));
        const tasarim::TEtiketSayfasi& s = t.R()->ESayfa;
        // The width left between the side margins. Two columns share it, so their step is (usable
        // - spacing) / 2 + spacing = (usable + spacing) / 2.
        kullanilir = (s.Genislik - s.SolBosluk - s.SagBosluk) / f;
        aralik = s.EYatayAralik / f;
        // The step changes by half the difference in spacing. With more than 0.2 mm between stored
        // and rounded spacing, the two steps are over 0.1 mm apart, and the tolerance of 0.05 can
        // tell them from each other.
        ASSERT_GT(std::abs(aralik - 3), 0.2);
        // two columns: each (usable - spacing) / 2 wide, one spacing apart
        EXPECT_NEAR(adim(t), (kullanilir + 3) / 2, 0.05);
        t.Dosyalar << yol;
        t.w->KaydetButon->trigger();
        ASSERT_TRUE(t.Mesajlar.isEmpty()) << t.Mesajlar.join('|').toStdString();
    }
    Etiketci a;
    a.Dosyalar << yol;
    a.w->SablonuAc->trigger();
    // The same design, now with the stored spacing in place of the 3 mm that the typed one was
    // rounded to.
    EXPECT_NEAR(adim(a), (kullanilir + aralik) / 2, 0.05);
}

TEST(EtiketPenceresi, TheFileMenuNamesLabelDesignsAndEachSubjectShowsItsRows) {
    Etiketci t;
    QStringList menu;
    // Hidden actions and separators are left out, so the list is what the user reads in the menu.
    for (QAction* a : t.w->findChild<QMenu*>(QStringLiteral("Dosya"))->actions())
        if (a->isVisible() && !a->isSeparator()) menu << a->text();
    EXPECT_EQ(menu, QStringList({QStringLiteral("Yeni Etiket Dizaynı"), QStringLiteral("Etiket Dizaynı Aç"),
                                 QStringLiteral("Kaydet"), QStringLiteral("Farklı Kaydet"), QStringLiteral("Kapat")}));
    EXPECT_FALSE(t.w->findChild<QMenu*>(QStringLiteral("Resim"))->menuAction()->isVisible());

    // The rows expected for each kind of selection. A data item adds 18 and 19 to the rows of a
    // text; row 24 is there for a data item just made, but not for one pressed later. A mixed
    // selection keeps only the rows that texts and pressed data items share.
    const QList<int> metin{8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26};
    const QList<int> yeniVeri{8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    const QList<int> veri{8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26};
    const QList<int> ikisi{8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 25, 26};
    // Filled in by the steps below and captured by reference, so a step may press only an item
    // that an earlier step has made.
    TFaturaText *m = nullptr, *v = nullptr, *m2 = nullptr, *v2 = nullptr;
    struct Durum {
        const char* ad;
        std::function<void()> yap;
        QList<int> satirlar;
        int konu;
    };
    // The order matters: each step starts from the selection the one before left behind. The Shift
    // press on the text, for example, needs the data item still selected.
    const Durum durumlar[] = {
        {"a text item made", [&] { m = t.Yap(false, {10, 10}); }, metin, 8},
        {"a data item made", [&] { v = t.Yap(true, {10, 40}); }, yeniVeri, 9},
        {"the label page", [&] { Tasarimci::Tikla(t.Sayfa(), {2, 2}); }, kSayfaSatirlari, 0},
        {"the text item pressed", [&] { Tasarimci::Tikla(m, {8, 5}); }, metin, 8},
        {"the data item pressed", [&] { Tasarimci::Tikla(v, {8, 5}); }, veri, 9},
        {"a text and a data item", [&] { Tasarimci::Tikla(m, {8, 5}, Qt::ShiftModifier); }, ikisi, 9},
        {"another data item made", [&] { v2 = t.Yap(true, {10, 70}); }, yeniVeri, 9},
        {"two data items", [&] {
             // The plain press starts a new selection, and the Shift press adds the second item to
             // it.
             Tasarimci::Tikla(v, {8, 5});
             Tasarimci::Tikla(v2, {8, 5}, Qt::ShiftModifier);
         }, veri, 9},
        {"another text item made", [&] { m2 = t.Yap(false, {10, 100}); }, metin, 8},
        {"two text items", [&] {
             Tasarimci::Tikla(m, {8, 5});
             Tasarimci::Tikla(m2, {8, 5}, Qt::ShiftModifier);
         }, metin, 8},
        {"the label page again", [&] { Tasarimci::Tikla(t.Sayfa(), {2, 2}); }, kSayfaSatirlari, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.yap();
        EXPECT_EQ(gorunen(t), d.satirlar);
        EXPECT_EQ(t.R()->Konu, d.konu);
    }
    // the data item just made names itself in the text row; its text row renames it
    Tasarimci::Tikla(t.Sayfa(), {2, 2});
    TFaturaText* n = t.Yap(true, {10, 130});
    // A new data item shows its own caption in row 24, which is why the row is offered at this
    // moment.
    EXPECT_EQ(t.L(24), n->Caption());
    t.Satir(24);
    t.Yaz(QStringLiteral("Adres"));
    EXPECT_EQ(n->Caption(), QStringLiteral("Adres"));
    // New from the menu
    t.Cevap = QMessageBox::No;
    // The items were never saved, so New asks about them first, and No lets it discard them.
    t.w->YeniRapor->trigger();
    EXPECT_TRUE(t.Ogeler().isEmpty());
    EXPECT_EQ(gorunen(t), kSayfaSatirlari);
}

TEST(EtiketPenceresi, ADataItemsFieldListHoldsOnlyTheChosenLabelTablesFields) {
    // For each table: the number of its fields, one field it must offer, and one of another kind
    // that must be absent.
    struct Durum {
        const char* tablo;
        int sayi;
        const char* var;
        const char* yok;
    } durumlar[] = {{"Cari Kartlar", 35, "CARIKODU-Cari Kodu", "CINSI-Cinsi"},
                    {"Stok Kartları", 30, "STOKKODU-Stok Kodu", "CARIKODU-Cari Kodu"},
                    {"Tel. Adres Rehberi", 46, "TIC_UNVANI-Tıcari Ünvanı", "NAKLIYEKUN-Nakli Yekün"}};
    Etiketci t;
    TFaturaText* v = t.Yap(true, {10, 10});
    ASSERT_TRUE(v);
    // Reads the list as it stands at the moment of the call, so it can be used before and after
    // the item is pressed.
    auto alanlar = [&] {
        QStringList l;
        for (int i = 0; i < t.I()->ComboVeri->count(); ++i) l << t.I()->ComboVeri->itemText(i);
        return l;
    };
    for (const Durum& d : durumlar) {
        const QString tablo = QString::fromUtf8(d.tablo);
        SCOPED_TRACE(d.tablo);
        t.Satir(18);
        Tasarimci::Sec(t.I()->ComboTable, tablo);
        const QStringList l = alanlar();
        EXPECT_EQ(l.size(), d.sayi);
        EXPECT_TRUE(l.contains(QString::fromUtf8(d.var)));
        EXPECT_FALSE(l.contains(QString::fromUtf8(d.yok)));
        t.Satir(19);
        Tasarimci::Sec(t.I()->ComboVeri, QString::fromUtf8(d.var));
        EXPECT_EQ(v->InfoGroup, tablo);
        EXPECT_EQ(v->Info, QString::fromUtf8(d.var));
        // pressed again after the page: the list of its own table
        Tasarimci::Tikla(t.Sayfa(), {2, 2});
        // Emptied by hand, so that a list found after the press must have been built again from
        // the item's own table.
        t.I()->ComboVeri->clear();
        Tasarimci::Tikla(v, {8, 5});
        EXPECT_EQ(alanlar(), l);
        EXPECT_EQ(t.L(18), tablo);
    }
}

TEST(EtiketPenceresi, TwoColumns4mmApartAnd30LabelsReopenWithTheSamePanelAndPreview) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("iki.lrd")), yine = dir.filePath(QStringLiteral("yine.lrd"));
    // Both outlive the first window, to be compared with what the second one shows.
    QStringList panel;
    QList<Cizim> once;
    {
        Etiketci t;
        TFaturaText* o = t.Yap(false, {12, 14});
        ASSERT_TRUE(o);
        t.Satir(24);
        t.Yaz(QStringLiteral("AD"));
        t.SayfaSatiri(30, QStringLiteral("2"));
        t.SayfaSatiri(27, QStringLiteral("4"));
        t.SayfaSatiri(31, QStringLiteral("30"));
        // Ends the editing of row 31 and makes the page the subject again before the rows are
        // read.
        Tasarimci::Tikla(t.Sayfa(), {2, 2});
        for (int n : kSayfaSatirlari) panel << t.L(n);
        once = onizle(t);
        t.Dosyalar << yol;
        t.w->KaydetMenu->trigger();
        ASSERT_TRUE(t.Mesajlar.isEmpty()) << t.Mesajlar.join('|').toStdString();
    }
    EXPECT_EQ(panel.value(kSayfaSatirlari.indexOf(30)), QStringLiteral("2"));
    EXPECT_EQ(panel.value(kSayfaSatirlari.indexOf(27)), tasarim::MmMetni(tasarim::Yuvarla(4 * tasarim::F)));
    EXPECT_EQ(panel.value(kSayfaSatirlari.indexOf(31)), QStringLiteral("30"));
    int filigran = 0, ad = 0;
    for (const Cizim& c : once) {
        // A comparison adds 1 when it is true and 0 when not, so these lines count the matching
        // texts.
        filigran += c.metin == tasarim::Filigran;
        ad += c.metin == QStringLiteral("AD");
    }
    EXPECT_EQ(filigran, 30);
    EXPECT_EQ(ad, 30);

    Etiketci a;
    a.Dosyalar << yol;
    a.w->SablonuAc->trigger();
    QStringList sonra;
    for (int n : kSayfaSatirlari) sonra << a.L(n);
    // The panel shows values converted from whole pixels, so reopening must not shift any of them
    // by another rounding.
    EXPECT_EQ(sonra, panel);
    // the typed spacing is previewed in whole millimetres, the opened one as stored: 4 mm and 15 px
    const QList<Cizim> yeni = onizle(a);
    ASSERT_EQ(yeni.size(), once.size());
    // The texts are compared pair by pair, so the drawing order must be the same too. With two
    // columns the step differs by only half the gap between rounded and stored spacing, which the
    // 0.05 mm allow for.
    for (qsizetype i = 0; i < yeni.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(yeni[i].sayfa, once[i].sayfa);
        EXPECT_EQ(yeni[i].metin, once[i].metin);
        EXPECT_NEAR(yeni[i].yer.x(), once[i].yer.x(), 0.05);
        EXPECT_NEAR(yeni[i].yer.y(), once[i].yer.y(), 0.05);
    }
    // saved again, the file is the same
    a.Dosyalar << yine;
    a.w->FarkliKaydet->trigger();
    // Compared byte by byte: opening and saving must neither lose nor add anything.
    EXPECT_EQ(icerik(yine), icerik(yol));
}

TEST(EtiketPenceresi, SaveNamesTheFileInTheTitleAndTheEmptyLabelIsOneRecordPreviewedAsEmptyLabels) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("bos.lrd"));
    Etiketci t;
    // the empty label's preview: the watermark alone, in 3 columns and 7 rows
    const QList<Cizim> c = onizle(t);
    const tasarim::TEtiketSayfasi& s = t.R()->ESayfa;
    const double f = tasarim::F;
    // The starting sheet has 21 labels, and an empty label draws nothing but its watermark.
    ASSERT_EQ(c.size(), 21);
    QSet<QPair<int, int>> yerler;
    for (const Cizim& d : c) {
        EXPECT_EQ(d.metin, tasarim::Filigran);
        EXPECT_EQ(d.sayfa, 0);
        // Turns the position back into a column by dividing by the step and taking the nearest
        // whole number; the checks after it then make sure the text really lies at that place.
        const int sutun = int(std::lround((d.yer.x() - s.SolBosluk / f) / ((s.EtiketGenisligi() + s.EYatayAralik) / f)));
        // The row step is the label's height alone, which counts on the starting sheet having no
        // gap between its rows.
        const int satir = int(std::lround((d.yer.y() - s.UstBosluk / f) / (s.EYukseklik / f)));
        EXPECT_NEAR(d.yer.x(), (s.SolBosluk + sutun * (s.EtiketGenisligi() + s.EYatayAralik)) / f, 0.3);
        EXPECT_NEAR(d.yer.y(), (s.UstBosluk + satir * s.EYukseklik) / f, 0.3);
        yerler << qMakePair(sutun, satir);
    }
    // 21 different places, all within 3 columns and 7 rows, mean that each place is filled exactly
    // once.
    EXPECT_EQ(yerler.size(), 21);
    for (const auto& [sutun, satir] : yerler) {
        EXPECT_TRUE(sutun >= 0 && sutun < 3) << sutun;
        EXPECT_TRUE(satir >= 0 && satir < 7) << satir;
    }

    t.Dosyalar << yol;
    t.w->KaydetButon->trigger();
    const QString baslik = QStringLiteral("DRAVOSEN - Etiket Dizayn s7.02.01 - ") + yol + QStringLiteral("[*]");
    EXPECT_EQ(t.w->windowTitle(), baslik);
    // A label design starts with one record for the sheet, followed by one for each item; with no
    // items the file is that single record.
    EXPECT_EQ(QFileInfo(yol).size(), dizayn::EtiketKayitBoyu);
    EXPECT_FALSE(t.w->Degisti());
    // a change, and Save writes the same file without asking
    t.SayfaSatiri(30, QStringLiteral("2"));
    EXPECT_TRUE(t.w->isWindowModified());
    t.w->KaydetMenu->trigger();
    // Still the one question of the first save: the second went straight to the known file.
    EXPECT_EQ(t.DosyaSorulari, 1);
    EXPECT_EQ(t.w->windowTitle(), baslik);
    EXPECT_FALSE(t.w->isWindowModified());
    EXPECT_EQ(tasarim::EtiketTasarimiOku(yol).Sayfa.SutunSayisi, 2);
    EXPECT_TRUE(t.Mesajlar.isEmpty()) << t.Mesajlar.join('|').toStdString();
}

TEST(EtiketPenceresi, StartsWithTheLabelFileNamedOnTheCommandLine) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Etiket Dosyaları")));
    // The folder name has a space and the file name two in a row, which a command line cut at
    // spaces must survive.
    const QString iyi = dir.filePath(QStringLiteral("Etiket Dosyaları/cari  etiket.lrd"));
    const QString bozuk = dir.filePath(QStringLiteral("bozuk etiket.lrd"));
    testetiket::Yaz(iyi, {QStringLiteral("UNVANI"), QStringLiteral("CARIKODU")}, 12, 2);
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, 'x'));  // shorter than one record
    }
    using testetiket::px;
    for (const QString& yol : {iyi, bozuk}) {
        const bool acilir = yol == iyi;
        SCOPED_TRACE(yol.toStdString());
        // Hands the path over in pieces, as it arrives when it is not quoted. The double space
        // gives an empty piece between two others, and the window has to put the exact path
        // together again.
        Tasarimci t(yol.split(QLatin1Char(' ')), true);
        // The file is opened from a timer after the start, so the test waits until the command
        // line is known and the timer has stopped, for at most 200 * 10 ms = 2 seconds.
        for (int i = 0; i < 200 && (t.w->KomutSatiri().isEmpty() || t.w->Timer1->isActive()); ++i) QTest::qWait(10);
        EXPECT_EQ(t.w->KomutSatiri(), yol);
        EXPECT_EQ(t.R()->Konu, 0);
        EXPECT_FALSE(t.w->Degisti());
        EXPECT_EQ(gorunen(t), kSayfaSatirlari);
        const tasarim::TEtiketSayfasi& s = t.R()->ESayfa;
        if (acilir) {
            EXPECT_TRUE(t.Mesajlar.isEmpty()) << t.Mesajlar.join('|').toStdString();
            EXPECT_EQ(t.w->DosyaAdi(), yol);
            EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn s7.02.01 - ") + yol + QStringLiteral("[*]"));
            // One more item than the two fields handed to Yaz.
            EXPECT_EQ(t.Ogeler().size(), 3);
            EXPECT_EQ(s.SutunSayisi, 2);
            EXPECT_EQ(s.EtiketSayi, 12);
            EXPECT_EQ(s.SolBosluk, px(10));
            EXPECT_EQ(s.UstBosluk, px(10));
            EXPECT_EQ(s.EYukseklik, px(30));
            EXPECT_EQ(t.L(30), QStringLiteral("2"));
            EXPECT_EQ(t.L(31), QStringLiteral("12"));
            EXPECT_EQ(t.L(12), tasarim::MmMetni(px(10)));
        } else {
            EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral(
                                      "Dikkat|Dosya açılırken hata meydana geldi\rUyumsuz dosya olabililir")}));
            // After a failed start the window has no file name, and the sheet is that of a new
            // design: 3 columns, 21 labels, margins of 7 and 15 mm.
            EXPECT_TRUE(t.w->DosyaAdi().isEmpty());
            EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN Lumora - Etiket Dizayn s7.02.01[*]"));
            EXPECT_TRUE(t.Ogeler().isEmpty());
            EXPECT_EQ(s.SutunSayisi, 3);
            EXPECT_EQ(s.EtiketSayi, 21);
            EXPECT_EQ(s.SolBosluk, int(std::lround(7 * tasarim::F)));
            EXPECT_EQ(s.UstBosluk, int(std::lround(15 * tasarim::F)));
            EXPECT_EQ(t.L(30), QStringLiteral("3"));
        }
        // Holds for both files: the page and its shadow must fit the sheet in use, whether it was
        // read or is the starting one.
        EXPECT_EQ(t.Sayfa()->size(), QSize(s.EtiketGenisligi(), s.EYukseklik));
        EXPECT_EQ(t.R()->Panel3->geometry(), QRect(39, 39, s.EtiketGenisligi() + 10, s.EYukseklik + 10));
    }
}

TEST(EtiketPenceresi, AnOpenedItemLiesOnTheLabelAndStaysAtLeastTwentyWide) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("tasan.lrd")), yine = dir.filePath(QStringLiteral("yine.lrd"));
    testetiket::Yaz(yol, {QStringLiteral("UNVANI")});
    QList<dizayn::TRaporKaydi> l = dizayn::EtiketDosyasiOku(yol);
    // Record 0 is the sheet, so l[1] is the first item. Both copies are taken before the list
    // grows and differ from it only in the values set below.
    dizayn::TRaporKaydi dar = l[1], tasan = l[1];
    dar.Sol = -10;
    dar.Genislik = 3;
    tasan.Sol = 5000;
    tasan.Ust = 5000;
    l << dar << tasan;
    dizayn::EtiketDosyasiYaz(yol, l);

    Etiketci t;
    t.Dosyalar << yol;
    t.w->SablonuAc->trigger();
    ASSERT_EQ(t.Ogeler().size(), 4);
    // The two added records follow the two items that Yaz wrote, so they come back as items 2 and
    // 3.
    TFaturaText* d = t.Ogeler()[2];
    TFaturaText* u = t.Ogeler()[3];
    const QRect etiket(QPoint(0, 0), t.Sayfa()->size());
    for (TFaturaText* o : t.Ogeler()) {
        EXPECT_EQ(o->parentWidget(), t.Sayfa());
        EXPECT_TRUE(etiket.contains(o->geometry())) << o->x() << " " << o->y();
        EXPECT_GE(o->width(), tasarim::EnAzOgeGenisligi);
    }
    // Only what does not fit is corrected: x goes from -10 to 0, while the height on the page
    // stays as stored.
    EXPECT_EQ(d->geometry().topLeft(), QPoint(0, dar.Ust));
    // An item far outside is pushed back until its corner meets the label's, so it can still be
    // seen and grabbed.
    EXPECT_EQ(u->geometry().bottomRight(), etiket.bottomRight());
    // dragged narrower, it stops at the smallest width
    Tasarimci::Surukle(d, {d->width() - 2, 5}, {-15, 0});
    // The drag took hold 2 pixels inside the right edge, which changes the width and not the
    // place. The item was already at its smallest, so the 15 pixels to the left have no effect.
    EXPECT_EQ(d->width(), tasarim::EnAzOgeGenisligi);
    // what the window shows is what it saves
    t.Dosyalar << yine;
    t.w->FarkliKaydet->trigger();
    const tasarim::TEtiketTasarimi g = tasarim::EtiketTasarimiOku(yine);
    ASSERT_EQ(g.Ogeler.size(), 4);
    // The corrected places are the ones saved, not those of the opened file, and the items keep
    // their order.
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(QRect(g.Ogeler[i].Sol, g.Ogeler[i].Ust, g.Ogeler[i].Genislik, g.Ogeler[i].Yukseklik),
                  t.Ogeler()[i]->geometry())
            << i;
}

TEST(EtiketPenceresi, TheLongCaptionsOfThePanelStandWholeBeforeTheirEditors) {
    Etiketci t;
    auto satirlar = [&](const QList<int>& l) {
        for (int n : l) {
            QFrame* p = t.I()->P(n);
            SCOPED_TRACE(n);
            // A row's frame holds two kinds of label, the caption and the value L(n); the caption
            // is the one that is not L(n).
            QLabel* baslik = nullptr;
            for (QLabel* b : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (b != t.I()->L(n)) baslik = b;
            ASSERT_TRUE(baslik);
            // Measured in the caption's own font, so a changed font or text that no longer fits is
            // noticed.
            EXPECT_LE(baslik->fontMetrics().horizontalAdvance(baslik->text()), baslik->width())
                << baslik->text().toStdString();
            // Opening the row brings up its editor, and only visible ones are collected; rows can
            // also hold hidden widgets.
            t.Satir(n);
            QList<QWidget*> editor;
            for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!qobject_cast<QLabel*>(w) && w->isVisible()) editor << w;
            ASSERT_FALSE(editor.isEmpty());
            for (QWidget* w : editor) {
                // An editor that began further left would cover the end of the caption.
                EXPECT_GT(w->x(), baslik->geometry().right());
                EXPECT_LE(w->geometry().right(), p->width());
            }
        }
    };
    satirlar(kSayfaSatirlari);
    // The rows of an item exist on the panel only while one is selected, so the sheet rows are
    // checked first and a data item is made for the others.
    ASSERT_TRUE(t.Yap(true, {10, 10}));
    satirlar({8, 15, 18, 19, 20, 22, 23, 26});
}
