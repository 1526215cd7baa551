// The designer's main window: start-up with and without a file, the
// ask-to-save rule of New, Open and Close, and failed saves and opens.
#include "Tasarimci.h"

#include "designers/Olcu.h"
#include "reporting/engine/RaporKaydi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {
// Writes a design file in which record 0 is the page, records 1 to 7 are the bands, and Oge text
// items follow. Returns yol so that the call can stand in an expression.
QString tasarimYaz(const QString& yol, int Oge) {
    QList<dizayn::TRaporKaydi> l(8);
    l[0].Genislik = 794, l[0].Yukseklik = 1123;
    l[0].Sol = l[0].Ust = l[0].Sag = l[0].Alt = 38;
    l[0].Bantlar[dizayn::Detay] = true;
    // Only the detail band, number 4, is on and has a real height; the others stay at 1 pixel, as
    // hidden bands do.
    for (int n = 1; n < 8; ++n) l[n].Yukseklik = n == 4 ? 40 : 1;
    for (int i = 0; i < Oge; ++i) {
        dizayn::TRaporKaydi o;
        o.Sahip = 1, o.Tag = 1, o.Metin = QStringLiteral("Metin-%1").arg(i + 1);
        o.Sol = 50, o.Ust = 60 + 30 * i, o.Genislik = 100, o.Yukseklik = 17;
        o.FontAdi = QStringLiteral("Tahoma"), o.FontBoyut = 8;
        l << o;
    }
    dizayn::RaporDosyasiYaz(yol, l);
    return yol;
}
} // namespace

TEST(TasarimPenceresi, StartsWithThePathRebuiltFromItsArguments) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Rapor Dosyaları")));
    const QString yol = tasarimYaz(dir.filePath(QStringLiteral("Rapor Dosyaları/Satış  faturası.lrd")), 2);
    // The split stands for a command line cut at spaces. The two spaces in the file name leave an
    // empty part between them, so joining with single spaces gives the exact path back. The count
    // of 4 holds while the temporary folder's own path has no space.
    const QStringList parca = yol.split(QLatin1Char(' '));
    ASSERT_EQ(parca.size(), 4);
    Tasarimci t(parca);
    EXPECT_EQ(t.w->KomutSatiri(), yol);
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_EQ(t.Ogeler().size(), 2);
    // [*] is Qt's placeholder for the modified mark; windowTitle() returns it unreplaced.
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("DRAVOSEN - Rapor Dizayn s7.02.01 - ") + yol + QStringLiteral("[*]"));
    EXPECT_FALSE(t.w->Degisti());
    EXPECT_TRUE(t.Mesajlar.isEmpty());
    EXPECT_EQ(t.R()->Konu, 0);
}

TEST(TasarimPenceresi, WithoutArgumentsTheDefaultPage) {
    Tasarimci t;
    EXPECT_TRUE(t.w->KomutSatiri().isEmpty());
    EXPECT_TRUE(t.w->DosyaAdi().isEmpty());
    // 210 x 297 mm at about 3.78 pixels per mm: 793.8 and 1122.7 round to 794 and 1123. Panel2 is
    // 100 pixels larger each way.
    EXPECT_EQ(t.Sayfa()->size(), QSize(794, 1123));
    EXPECT_EQ(t.R()->Panel2->size(), QSize(894, 1223));
    EXPECT_EQ(t.R()->Sayfa.SolBosluk, 38);
    EXPECT_EQ(t.R()->Sayfa.AltBosluk, 38);
    // Markers are 3 pixels thick and start 2 pixels before the margin line: 38 - 2 = 36 at the
    // top, 1123 - 38 - 2 = 1083 at the bottom.
    EXPECT_EQ(t.R()->ShapeSizeable1->y(), 36);
    EXPECT_EQ(t.R()->ShapeSizeable3->y(), 1123 - 38 - 2);
    EXPECT_FALSE(t.R()->ZTBands1->isVisible());
    EXPECT_TRUE(t.Ogeler().isEmpty());
    EXPECT_EQ(t.L(12), tasarim::MmMetni(38));
    EXPECT_FALSE(t.w->Degisti());
    EXPECT_TRUE(t.w->windowTitle().startsWith(QStringLiteral("DRAVOSEN Lumora - Rapor Dizayn s7.02.01")));
    // a path that does not exist is ignored
    Tasarimci y({QStringLiteral("/yok/böyle.lrd")});
    EXPECT_TRUE(y.Mesajlar.isEmpty());
    EXPECT_TRUE(y.w->DosyaAdi().isEmpty());
}

TEST(TasarimPenceresi, NewOpenAndCloseAskOnlyWhenModified) {
    QTemporaryDir dir;
    const QString yol = tasarimYaz(dir.filePath(QStringLiteral("a.lrd")), 1);
    Tasarimci t;
    t.w->YeniSablon->trigger();
    t.Dosyalar << yol;
    t.w->SablonuAc->trigger();
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_TRUE(t.Mesajlar.isEmpty());
    t.w->KapatMenu->trigger();
    EXPECT_TRUE(t.Mesajlar.isEmpty());
    EXPECT_FALSE(t.w->isVisible());

    // Creating m redirects the shared dialog handlers to it, so t must not raise a dialog from
    // here on. At the end m is destroyed first and resets the handlers; t then closes unmodified,
    // with no question to ask.
    Tasarimci m;
    TFaturaText* o = m.Yap(false, {100, 100});
    ASSERT_TRUE(m.w->Degisti());
    // Yes with no current file, and the save dialog cancelled: the design stays
    m.Cevap = QMessageBox::Yes;
    m.w->YeniRapor->trigger();
    EXPECT_EQ(m.Mesajlar, QStringList({QStringLiteral("Onayla|Yapılan değişiklikler kaydedilsin mi?")}));
    EXPECT_EQ(m.DosyaSorulari, 1);
    EXPECT_EQ(m.Ogeler(), QList<TFaturaText*>({o}));
    EXPECT_TRUE(m.w->Degisti());
    m.Mesajlar.clear();
    m.Cevap = QMessageBox::Cancel;
    m.w->KapatButon->trigger();
    EXPECT_TRUE(m.w->isVisible());
    EXPECT_EQ(m.Mesajlar.size(), 1);
    // No: the design is dropped
    m.Cevap = QMessageBox::No;
    m.w->YeniSablon->trigger();
    EXPECT_TRUE(m.Ogeler().isEmpty());
    EXPECT_FALSE(m.w->Degisti());
    EXPECT_EQ(m.w->windowTitle(), QStringLiteral("DRAVOSEN - Rapor Dizayn s7.02.01[*]"));
}

TEST(TasarimPenceresi, FailedSaveChangesNothing) {
    QTemporaryDir dir;
    const QString yol = tasarimYaz(dir.filePath(QStringLiteral("a.lrd")), 1);
    // A plain file takes the folder's name, so no file can be created at klasor/b.lrd.
    const QString dosyaKlasor = dir.filePath(QStringLiteral("klasor"));
    {
        QFile f(dosyaKlasor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Tasarimci t({yol});
    const QByteArray once = [&] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Tasarimci::Surukle(t.Ogeler()[0], {40, 5}, {20, 20});
    ASSERT_TRUE(t.w->Degisti());
    t.Dosyalar << dosyaKlasor + QStringLiteral("/b.lrd");
    t.w->FarkliKaydet->trigger();
    EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Dikkat|Kayıt sırasında hata meydana geldi")}));
    EXPECT_EQ(t.w->DosyaAdi(), yol);
    EXPECT_TRUE(t.w->Degisti());
    EXPECT_TRUE(t.w->windowTitle().endsWith(yol + QStringLiteral("[*]")));
    // Yes to the question, and the save fails: the window stays open
    QFile::remove(yol);
    QDir().mkpath(yol);  // the current file is now a folder
    t.Mesajlar.clear();
    t.Cevap = QMessageBox::Yes;
    t.w->KapatMenu->trigger();
    // Entry 0 is the question, entry 1 the error. value() gives an empty string when the second
    // box never came, where an index would fail.
    EXPECT_EQ(t.Mesajlar.value(1), QStringLiteral("Dikkat|Kayıt sırasında hata meydana geldi"));
    EXPECT_TRUE(t.w->isVisible());
    EXPECT_TRUE(t.w->Degisti());
    (void)once;
}

TEST(TasarimPenceresi, APictureSizesThePageAndIsNotSaved) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("form.png"));
    QImage im(600, 800, QImage::Format_RGB32);
    im.fill(Qt::yellow);
    ASSERT_TRUE(im.save(png));
    Tasarimci t;
    EXPECT_EQ(t.I()->AcikSatir(), 1);
    t.Dosyalar << png;
    t.w->Ekle->trigger();
    EXPECT_EQ(t.Sayfa()->size(), QSize(600, 800));
    EXPECT_EQ(t.R()->Panel2->size(), QSize(700, 900));
    // The markers are placed again for the new page: 600 - 38 - 2 = 560, and their length is the
    // page's height.
    EXPECT_EQ(t.R()->ShapeSizeable4->geometry(), QRect(600 - 38 - 2, 0, 3, 800));
    EXPECT_EQ(t.R()->ShapeSizeable3->geometry(), QRect(0, 800 - 38 - 2, 600, 3));
    EXPECT_TRUE(t.R()->Image1->isVisible());
    EXPECT_TRUE(t.w->Degisti());
    // a click on the picture is a page click
    t.Yap(false, {300, 300});
    EXPECT_EQ(t.Ogeler().size(), 1);
    const QString yol = dir.filePath(QStringLiteral("resimli.lrd"));
    t.Dosyalar << yol;
    t.w->KaydetMenu->trigger();
    // Nine records of 460 bytes: the page, seven bands and one item. A picture in the file would
    // make it longer.
    EXPECT_EQ(QFileInfo(yol).size(), 9 * 460);
    EXPECT_EQ(dizayn::RaporDosyasiOku(yol)[0].Genislik, 600);
}

TEST(TasarimPenceresi, DialogsStartInTheProgramFoldersOwnFolders) {
    const QDir ev(QString::fromLocal8Bit(qgetenv("LUMORA_HOME")));
    ASSERT_TRUE(ev.mkpath(QStringLiteral("raporlar")));
    ASSERT_TRUE(ev.mkpath(QStringLiteral("DESIGN")));
    Tasarimci t;
    t.w->RaporAc->trigger();
    EXPECT_EQ(t.SonKlasor, ev.filePath(QStringLiteral("raporlar")));
    // The dialog runs its own event loop inside trigger(), so the timer is set first and fires
    // within it. The file dialog opened by Kaydet gets no path and counts as cancelled; reject()
    // then lets trigger() return. Another modal window is closed for the same reason.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<tasarim::TRaporBirlestirF*>(QApplication::activeModalWidget())) {
            QTest::mouseClick(d->Kaydet, Qt::LeftButton);
            d->reject();
        } else if (QApplication::activeModalWidget()) {
            QApplication::activeModalWidget()->close();
        }
    });
    t.w->RaporBirlestir->trigger();
    EXPECT_EQ(t.SonKlasor, ev.filePath(QStringLiteral("DESIGN")));
    // rmdir removes only an empty folder, so one that already held files stays.
    ev.rmdir(QStringLiteral("raporlar"));
    ev.rmdir(QStringLiteral("DESIGN"));
}
