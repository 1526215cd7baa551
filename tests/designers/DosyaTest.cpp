// The report design file through the designer: opened, edited with the
// mouse, saved through the menus and read back with the codec.
#include "Tasarimci.h"

#include "designers/Olcu.h"
#include "reporting/engine/RaporKaydi.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using dizayn::TRaporKaydi;
using tasarimtest::Tasarimci;

namespace {

// A design with four bands, a sub-detail table and three items of every kind of attribute.
QList<TRaporKaydi> zenginTasarim() {
    // Record 0 is the page and records 1 to 7 are the bands; the items are appended behind them,
    // so the first item has index 8.
    QList<TRaporKaydi> l(8);
    // A reference into the list: it may be used only until oge appends, because growing the list
    // can move its records.
    TRaporKaydi& s = l[0];
    s.Bantlar[dizayn::SayfaBaslik] = s.Bantlar[dizayn::Detay] = s.Bantlar[dizayn::AltDetay] =
        s.Bantlar[dizayn::SayfaAlti] = true;
    s.Sol = 30, s.Ust = 40, s.Sag = 25, s.Alt = 35;
    s.Genislik = 794, s.Yukseklik = 1123;
    s.Cizgiler[dizayn::SolCizgi] = s.Cizgiler[dizayn::AltCizgi] = true;
    s.InfoGroup = QStringLiteral("Fatura");
    s.CizgiGenisligi = 2;
    s.CizgiRengi = 0x000000FF;
    s.WWrap = true;
    // The heights add up to 265, which the reopen test expects as the height of ZTBands1.
    const int boy[7] = {120, 1, 1, 22, 30, 1, 90};
    for (int n = 0; n < 7; ++n) {
        TRaporKaydi& b = l[n + 1];
        b.Yukseklik = boy[n];
        // Widths and colours differ from band to band (n = 2 gives width 3 and 0x00204060), so
        // bands written or read in the wrong order show up in the comparison.
        b.CizgiGenisligi = n + 1;
        b.CizgiRengi = 0x00102030u * quint32(n);
        b.Renk = n == 3 ? 0x00E0F0FF : 0x00FFFFFF;
        b.Cizgiler[dizayn::UstCizgi] = n % 2 == 0;
        b.Cizgiler[dizayn::SagCizgi] = n == 3;
    }
    // Record 5 is the band that the tests read back as Band(5), with this text as its DataSet.
    l[5].InfoGroup = QStringLiteral("Fatura Hareketleri");
    // Appends one item record. Sahip is the number of the band record that owns it, and only items
    // with tag 2 get an InfoGroup and an Info.
    auto oge = [&](int sahip, int tag, const QString& metin, int x, int y) {
        TRaporKaydi o;
        o.Sahip = sahip;
        o.Tag = tag;
        o.Metin = metin;
        o.Sol = x, o.Ust = y, o.Genislik = 120, o.Yukseklik = 18;
        o.FontAdi = QStringLiteral("DejaVu Sans");
        o.FontBoyut = 11;
        o.FontRengi = 0x00800000;
        o.FontStili = 1 | 4;
        o.Hizalama = 2;
        o.WWrap = true;
        o.Cizgiler[dizayn::SolCizgi] = o.Cizgiler[dizayn::AltCizgi] = true;
        o.CizgiGenisligi = 3;
        o.CizgiRengi = 0x0000FF00 + 1;
        o.Renk = 0x00C0FFFF;
        if (tag == 2) {
            o.InfoGroup = QStringLiteral("Cari");
            o.Info = QStringLiteral("UNVANI-Tic. Ünvanı");
        }
        l << o;
    };
    // These calls fix the record numbers the tests use: 8 for the title, 9 for the data item, 10
    // for the text on band 5.
    oge(1, 1, QStringLiteral("FATURA"), 300, 60);
    oge(2, 2, QStringLiteral("UNVANI-Tic. Ünvanı-1"), 10, 20);
    oge(5, 1, QStringLiteral("Şeker ığdır"), 5, 2);
    return l;
}

// Compares the fields shared by all records, and with Oge set also those of an item. The checks do
// not stop at the first difference, so one run lists every field that was lost.
void esitKayit(const TRaporKaydi& a, const TRaporKaydi& b, bool Oge) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.Cizgiler[i], b.Cizgiler[i]) << i;
    EXPECT_EQ(a.CizgiGenisligi, b.CizgiGenisligi);
    EXPECT_EQ(a.CizgiRengi, b.CizgiRengi);
    EXPECT_EQ(a.Yukseklik, b.Yukseklik);
    if (!Oge) return;
    EXPECT_EQ(a.Sahip, b.Sahip);
    EXPECT_EQ(a.Tag, b.Tag);
    EXPECT_EQ(a.Metin, b.Metin);
    EXPECT_EQ(a.InfoGroup, b.InfoGroup);
    EXPECT_EQ(a.Info, b.Info);
    EXPECT_EQ(a.FontAdi, b.FontAdi);
    EXPECT_EQ(a.FontBoyut, b.FontBoyut);
    EXPECT_EQ(a.FontRengi, b.FontRengi);
    EXPECT_EQ(a.FontStili, b.FontStili);
    EXPECT_EQ(a.Hizalama, b.Hizalama);
    EXPECT_EQ(a.WWrap, b.WWrap);
    EXPECT_EQ(a.Sol, b.Sol);
    EXPECT_EQ(a.Ust, b.Ust);
    EXPECT_EQ(a.Genislik, b.Genislik);
    EXPECT_EQ(a.Renk, b.Renk);
}

} // namespace

TEST(TasarimDosyasi, EmptyDesignIsEightRecords) {
    QTemporaryDir dir;
    Tasarimci t;
    const QString yol = dir.filePath(QStringLiteral("bos.lrd"));
    // Paths put into Dosyalar answer the file dialogs in turn, so one must be queued before each
    // action that asks for a file.
    t.Dosyalar << yol;
    t.w->KaydetButon->trigger();
    EXPECT_TRUE(t.Mesajlar.isEmpty());
    // Eight records of 460 bytes each: 8 * 460 = 3680.
    EXPECT_EQ(QFileInfo(yol).size(), 3680);
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_TRUE(t.w->windowTitle().startsWith(QStringLiteral("DRAVOSEN - Rapor Dizayn s7.02.01 - ") + yol));
    const QList<TRaporKaydi> k = dizayn::RaporDosyasiOku(yol);
    EXPECT_EQ(k[0].Sol, 38);
    EXPECT_EQ(k[0].Genislik, 794);
    EXPECT_EQ(k[0].Yukseklik, 1123);
    for (int n = 0; n < 7; ++n) EXPECT_FALSE(k[0].Bantlar[n]);
}

TEST(TasarimDosyasi, ReopenRestoresEverythingAndAnEditIsWrittenBack) {
    QTemporaryDir dir;
    const QString kaynak = dir.filePath(QStringLiteral("kaynak.lrd"));
    const QList<TRaporKaydi> yazilan = zenginTasarim();
    dizayn::RaporDosyasiYaz(kaynak, yazilan);
    Tasarimci t({kaynak});
    ASSERT_EQ(t.w->DosyaAdi(), kaynak);
    ASSERT_EQ(t.Ogeler().size(), 3);
    // Filling the window from a file must not count as an edit, or closing an untouched design
    // would ask to save it.
    EXPECT_FALSE(t.w->Degisti());
    EXPECT_EQ(t.R()->ZTBands1->Band(5)->DataSet, QStringLiteral("Fatura Hareketleri"));
    EXPECT_EQ(t.R()->ZTBands1->height(), 120 + 1 + 1 + 22 + 30 + 1 + 90);
    // 28 is the left margin 30 less 2; the right line stands at 794 - 25 - 2 = 767.
    EXPECT_EQ(t.R()->ShapeSizeable2->x(), 28);
    EXPECT_EQ(t.R()->ShapeSizeable4->x(), 794 - 25 - 2);
    EXPECT_EQ(t.I()->ComboBox1->count(), 3);

    const QString kopya = dir.filePath(QStringLiteral("kopya.lrd"));
    t.Dosyalar << kopya;
    t.w->FarkliKaydet->trigger();
    const QList<TRaporKaydi> okunan = dizayn::RaporDosyasiOku(kopya);
    // The loops below index both lists by the same number, so a difference in length has to stop
    // the test first.
    ASSERT_EQ(okunan.size(), yazilan.size());
    EXPECT_EQ(okunan[0].Sol, 30);
    EXPECT_EQ(okunan[0].Ust, 40);
    EXPECT_EQ(okunan[0].Sag, 25);
    EXPECT_EQ(okunan[0].Alt, 35);
    EXPECT_EQ(okunan[0].InfoGroup, QStringLiteral("Fatura"));
    EXPECT_TRUE(okunan[0].WWrap);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(okunan[0].Bantlar[n], yazilan[0].Bantlar[n]);
    // Passed as a non-item, so the page's margins, InfoGroup and WWrap are not covered by this
    // call and are checked one by one above.
    esitKayit(okunan[0], yazilan[0], false);
    for (int n = 1; n < 8; ++n) {
        SCOPED_TRACE(n);
        esitKayit(okunan[n], yazilan[n], false);
        EXPECT_EQ(okunan[n].Renk, yazilan[n].Renk);
    }
    EXPECT_EQ(okunan[5].InfoGroup, QStringLiteral("Fatura Hareketleri"));
    for (int i = 8; i < okunan.size(); ++i) {
        SCOPED_TRACE(i);
        esitKayit(okunan[i], yazilan[i], true);
    }

    // one item moved with the mouse, then saved over the open file
    tasarim::TFaturaText* o = t.Ogeler()[1];
    ASSERT_EQ(o->pos(), QPoint(10, 20));
    // The item is grabbed at (40, 6) inside itself and dragged by (30, 12): from (10, 20) it lands
    // on (40, 32).
    Tasarimci::Surukle(o, {40, 6}, {30, 12});
    ASSERT_EQ(o->pos(), QPoint(40, 32));
    // Nothing is queued in Dosyalar: the save goes to the copy, which became the open file when it
    // was saved under its new name.
    t.w->KaydetMenu->trigger();
    EXPECT_FALSE(t.w->Degisti());
    const QList<TRaporKaydi> son = dizayn::RaporDosyasiOku(kopya);
    EXPECT_EQ(son[9].Sol, 40);
    EXPECT_EQ(son[9].Ust, 32);
    EXPECT_EQ(son[9].Sahip, 2);
    // The neighbouring item keeps its place, so the drag moved one record only.
    EXPECT_EQ(son[8].Sol, 300);
}

TEST(TasarimDosyasi, TextsAreCutToCapacityAndOutsideCp1254IsLost) {
    QTemporaryDir dir;
    Tasarimci t;
    tasarim::TFaturaText* o = t.Yap(false, {50, 50});
    t.Satir(24);
    const QString uzun = QString(300, QLatin1Char('x'));
    t.Yaz(uzun);
    // The window keeps all 300 characters; the text is cut only on its way through the file.
    ASSERT_EQ(o->Caption(), uzun);
    tasarim::TFaturaText* v = t.Yap(true, {50, 150});
    // 42 characters, of which the file keeps 30, so the "-B" at the end is lost with the last ten
    // letters.
    v->Info = QString(40, QLatin1Char('A')) + QStringLiteral("-B");
    v->setFont(QFont(QString(60, QLatin1Char('F')), 9));
    tasarim::TFaturaText* y = t.Yap(false, {50, 250});
    t.Satir(24);
    t.Yaz(QStringLiteral("Ж中 çğış"));
    const QString yol = dir.filePath(QStringLiteral("kes.lrd"));
    t.Dosyalar << yol;
    t.w->KaydetMenu->trigger();
    // Empties the page, so that the items checked below can come only from the file.
    t.w->YeniRapor->trigger();
    t.Dosyalar << yol;
    t.w->RaporAc->trigger();
    ASSERT_EQ(t.Ogeler().size(), 3);
    EXPECT_EQ(t.Ogeler()[0]->Caption(), QString(250, QLatin1Char('x')));
    EXPECT_EQ(t.Ogeler()[1]->Info, QString(30, QLatin1Char('A')));
    EXPECT_EQ(t.Ogeler()[1]->font().family().size(), 50);
    // Cp1254 has no code for the first two characters, so they cannot come back, while the Turkish
    // letters after them do.
    EXPECT_NE(t.Ogeler()[2]->Caption(), QStringLiteral("Ж中 çğış"));
    EXPECT_TRUE(t.Ogeler()[2]->Caption().endsWith(QStringLiteral(" çğış")));
    (void)y;
}

TEST(TasarimDosyasi, PartialRecordsAndShortFiles) {
    QTemporaryDir dir;
    QList<TRaporKaydi> k = zenginTasarim();
    // Ten records remain, that is two items.
    k.removeLast();
    const QString yol = dir.filePath(QStringLiteral("parca.lrd"));
    dizayn::RaporDosyasiYaz(yol, k);
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // 300 bytes are less than one record of 460; such a remainder at the end is passed over
        // without a message.
        f.write(QByteArray(300, 'z'));
    }
    Tasarimci t({yol});
    EXPECT_EQ(t.Ogeler().size(), 2);
    EXPECT_TRUE(t.Mesajlar.isEmpty());

    // seven records: refused, and the open design stays as it was
    const QString kisa = dir.filePath(QStringLiteral("kisa.lrd"));
    {
        QFile f(kisa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 3220 bytes, one record short of the eight that every design has.
        f.write(QByteArray(7 * 460, '\0'));
    }
    tasarim::TFaturaText* o = t.Ogeler()[0];
    // The drag makes the design a changed one, so opening another file first asks whether to save.
    // That question is message 0, and the refusal is message 1.
    Tasarimci::Surukle(o, {40, 6}, {0, 12});
    ASSERT_TRUE(t.w->Degisti());
    t.Cevap = QMessageBox::No;
    t.Dosyalar << kisa;
    t.w->SablonuAc->trigger();
    EXPECT_EQ(t.Mesajlar.value(1),
              QStringLiteral("Dikkat|Dosya açılırken hata meydana geldi\rUyumsuz dosya olabililir"));
    EXPECT_EQ(t.Ogeler().size(), 2);
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_TRUE(t.w->Degisti());
    EXPECT_EQ(t.R()->ZTBands1->Band(5)->DataSet, QStringLiteral("Fatura Hareketleri"));
}

TEST(BirlesikRapor, TwoFieldsGiveTwoEmptyLines) {
    QTemporaryDir dir;
    Tasarimci t;
    const QString yol = dir.filePath(QStringLiteral("birlesik.lrb"));

    // Queued before the trigger, because trigger() returns only after the modal dialog is closed;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<tasarim::TRaporBirlestirF*>(QApplication::activeModalWidget());
        if (!d) {
            // Closes any other modal window, so that trigger() returns and the checks below fail
            // instead of the test hanging.
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
            return;
        }
        d->Dosya[0]->setText(QStringLiteral("/a/b/Fatura 1.lrd"));
        d->Dosya[1]->setText(QStringLiteral("İrsaliye.lrd"));
        t.Dosyalar << yol;
        QTest::mouseClick(d->Kaydet, Qt::LeftButton);
    });
    t.w->RaporBirlestir->trigger();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The folder of the first path is dropped, and İ is the single byte DD in cp1254. The two
    // fields left empty give the two empty lines at the end.
    EXPECT_EQ(f.readAll(), QByteArray("Fatura 1.lrd\r\n\xDDrsaliye.lrd\r\n\r\n\r\n"));
}

TEST(TasarimDosyasi, AnItemOfAnUnknownParentStaysOffThePageAndKeepsItsCode) {
    QTemporaryDir dir;
    QList<TRaporKaydi> k = zenginTasarim();
    // Record 8 is the first item, and the band records end at 7, so no band has the number 9.
    k[8].Sahip = 9;
    const QString yol = dir.filePath(QStringLiteral("a.lrd")), kopya = dir.filePath(QStringLiteral("b.lrd"));
    dizayn::RaporDosyasiYaz(yol, k);
    Tasarimci t({yol});
    ASSERT_EQ(t.Ogeler().size(), 3);
    EXPECT_EQ(t.Ogeler()[0]->parentWidget(), nullptr);
    // A widget without a parent would appear as a window of its own if it were shown.
    EXPECT_FALSE(t.Ogeler()[0]->isVisible());
    t.Dosyalar << kopya;
    t.w->FarkliKaydet->trigger();
    const QList<TRaporKaydi> l = dizayn::RaporDosyasiOku(kopya);
    ASSERT_EQ(l.size(), 11);
    // The unknown number is written back as it was read, so saving does not move the item to
    // another band.
    EXPECT_EQ(l[8].Sahip, 9);
    EXPECT_EQ(l[9].Sahip, 2);
}
