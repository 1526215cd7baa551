// The label designer's window driven by mouse and keys: the label page and
// its shadow, the sheet rows of the panel (and the values they refuse), the
// label tables' field lists, the arrow keys, saving and reopening.
#include "Tasarimci.h"

#include "designers/EtiketU.h"
#include "designers/Olcu.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {

struct Etiketci : Tasarimci {
    Etiketci() : Tasarimci({}, true) {}
    // Types v into the page's row n.
    void SayfaSatiri(int n, const QString& v) {
        Tikla(Sayfa(), QPoint(2, 2));
        Satir(n);
        Yaz(v);
    }
};

QList<int> gorunen(const Tasarimci& t) {
    QList<int> l;
    for (int n = 1; n <= tasarim::TInspectorF::SatirSayisi; ++n)
        if (t.I()->SatirGorunur(n)) l << n;
    return l;
}

} // namespace

TEST(EtiketPenceresi, TheLabelPageIsTheSubjectAndItsShadowFollowsItsHeight) {
    Etiketci t;
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN Lumora - Etiket Dizayn s7.02.01[*]"));
    EXPECT_EQ(t.R()->Konu, 0);
    EXPECT_EQ(gorunen(t), QList<int>({12, 13, 14, 15, 16, 17, 27, 28, 29, 30, 31}));
    EXPECT_EQ(t.L(30), QStringLiteral("3"));
    EXPECT_EQ(t.L(31), QStringLiteral("21"));
    EXPECT_EQ(t.L(29), tasarim::MmMetni(tasarim::Yuvarla(38 * tasarim::F)));
    EXPECT_EQ(t.Sayfa()->pos(), QPoint(31, 31));
    EXPECT_EQ(t.Sayfa()->width(), t.R()->ESayfa.EtiketGenisligi());
    EXPECT_FALSE(t.R()->ZTBands1->isVisible());
    t.SayfaSatiri(29, QStringLiteral("25"));
    const int h = tasarim::Yuvarla(25 * tasarim::F);
    EXPECT_EQ(t.R()->ESayfa.EYukseklik, h);
    EXPECT_EQ(t.Sayfa()->height(), h);
    EXPECT_EQ(t.R()->Panel3->geometry(), QRect(39, 39, t.Sayfa()->width() + 10, h + 10));
    // fewer columns: a wider label and shadow
    t.SayfaSatiri(30, QStringLiteral("2.4"));
    EXPECT_EQ(t.R()->ESayfa.SutunSayisi, 2);
    EXPECT_EQ(t.L(30), QStringLiteral("2"));
    EXPECT_EQ(t.Sayfa()->width(), t.R()->ESayfa.EtiketGenisligi());
    EXPECT_EQ(t.R()->Panel3->width(), t.Sayfa()->width() + 10);
    t.SayfaSatiri(31, QStringLiteral("29.6"));
    EXPECT_EQ(t.R()->ESayfa.EtiketSayi, 30);
    EXPECT_TRUE(t.Mesajlar.isEmpty());
}

TEST(EtiketPenceresi, SheetValuesThatLayOutNoLabelAreRefusedAndChangeNothing) {
    struct Durum {
        int satir;
        const char* deger;
    } durumlar[] = {{30, "0"}, {30, "-1"}, {31, "-1"}, {27, "-1"}, {28, "-2"}, {29, "-1"}, {12, "-1"}, {27, "100"}, {12, "200"}};
    Etiketci t;
    const QByteArray once = t.R()->Durum();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.satir) + " " + d.deger);
        t.Mesajlar.clear();
        t.SayfaSatiri(d.satir, QString::fromLatin1(d.deger));
        EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Bilgi|Hatalı değer girdiniz.")}));
        EXPECT_EQ(t.R()->Durum(), once);
    }
}

TEST(EtiketPenceresi, ArrowKeysMoveAndWidenByOnePixelOnly) {
    struct Durum {
        Qt::KeyboardModifiers m;
        int dx, dw;
    } durumlar[] = {{Qt::ShiftModifier, 0, 1}, {Qt::ShiftModifier | Qt::ControlModifier, 0, 1}, {Qt::ControlModifier, 1, 0}, {Qt::NoModifier, 1, 0}};
    Etiketci t;
    TFaturaText* a = t.Yap(false, {20, 20});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parentWidget(), t.Sayfa());
    for (const Durum& d : durumlar) {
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
    t.Satir(18);
    QStringList tablolar;
    for (int i = 0; i < t.I()->ComboTable->count(); ++i) tablolar << t.I()->ComboTable->itemText(i);
    EXPECT_EQ(tablolar, QStringList({QStringLiteral("Cari Kartlar"), QStringLiteral("Stok Kartları"),
                                     QStringLiteral("Tel. Adres Rehberi")}));
    Tasarimci::Sec(t.I()->ComboTable, QStringLiteral("Cari Kartlar"));
    EXPECT_EQ(t.I()->ComboVeri->count(), 35);
    EXPECT_GE(t.I()->ComboVeri->findText(QStringLiteral("UNVANI-Tic. Ünvanı")), 0);
    EXPECT_LT(t.I()->ComboVeri->findText(QStringLiteral("STOKKODU-Stok Kodu")), 0);
    t.Satir(19);
    Tasarimci::Sec(t.I()->ComboVeri, QStringLiteral("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(v->Info, QStringLiteral("UNVANI-Tic. Ünvanı"));
    Tasarimci::Surukle(v, {40, 8}, {30, 20});
    const QPoint yer = v->pos();
    EXPECT_EQ(yer, QPoint(40, 30));
    t.SayfaSatiri(30, QStringLiteral("2"));
    t.SayfaSatiri(27, QStringLiteral("4"));
    t.Dosyalar << yol;
    t.w->KaydetButon->trigger();
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_FALSE(t.w->Degisti());

    const tasarim::TEtiketTasarimi g = tasarim::EtiketTasarimiOku(yol);
    EXPECT_EQ(g.Sayfa.SutunSayisi, 2);
    EXPECT_EQ(g.Sayfa.EYatayAralik, tasarim::Yuvarla(4 * tasarim::F));
    EXPECT_EQ(g.Sayfa.EtiketSayi, 21);
    ASSERT_EQ(g.Ogeler.size(), 1);
    EXPECT_EQ(g.Ogeler[0].Info, QStringLiteral("UNVANI-Tic. Ünvanı"));
    EXPECT_EQ(g.Ogeler[0].InfoGroup, QStringLiteral("Cari Kartlar"));
    EXPECT_EQ(QPoint(g.Ogeler[0].Sol, g.Ogeler[0].Ust), yer);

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
    t.SayfaSatiri(30, QStringLiteral("2"));
    t.Dosyalar << yol;
    t.w->FarkliKaydet->trigger();
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn - ") + yol + QStringLiteral("[*]"));
    const QByteArray once = t.R()->Durum();
    t.Dosyalar << bozuk;
    t.w->SablonuAc->trigger();
    EXPECT_EQ(t.Mesajlar.size(), 1);
    EXPECT_TRUE(t.Mesajlar.value(0).startsWith(QStringLiteral("Dikkat|Dosya açılırken hata meydana geldi")));
    EXPECT_EQ(t.R()->Durum(), once);
    EXPECT_EQ(t.Ogeler(), QList<TFaturaText*>({o}));
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    t.w->YeniSablon->trigger();
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Etiket Dizayn s7.02.01[*]"));
    EXPECT_TRUE(t.Ogeler().isEmpty());
    EXPECT_EQ(t.R()->ESayfa.SutunSayisi, 3);
    EXPECT_EQ(t.L(30), QStringLiteral("3"));
    // Yes to the save question, then the save dialog cancelled: the design stays
    TFaturaText* n = t.Yap(false, {20, 20});
    t.Mesajlar.clear();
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
    const double f = tasarim::F, sutun = s.EtiketGenisligi() / f + s.EYatayAralik / f;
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
        kullanilir = (s.Genislik - s.SolBosluk - s.SagBosluk) / f;
        aralik = s.EYatayAralik / f;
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
    EXPECT_NEAR(adim(a), (kullanilir + aralik) / 2, 0.05);
}
