// The invoice page generator opened from the "Dosya" menu.
#include "Tasarimci.h"

#include "designers/FaturaAyarU.h"
#include "designers/Olcu.h"

#include <QAction>
#include <QCheckBox>
#include <QLocale>
#include <gtest/gtest.h>

using tasarim::TFaturaAyarF;
using tasarimtest::Tasarimci;

namespace {
// Opens the generator from the menu, lets Act fill it, and reads its fields at opening.
QStringList uret(Tasarimci& t, std::function<void(TFaturaAyarF*)> Act) {
    QStringList acilis;
    // trigger() below returns only when the dialog closes, so the work is queued first and runs
    // inside the dialog's event loop, while the locals it refers to still exist.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFaturaAyarF*>(QApplication::activeModalWidget());
        if (!d) {
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
            return;
        }
        // The order is not numeric: Edit9 comes third. The expected lists and the alan index of
        // the refusal table rely on it.
        for (QLineEdit* e : {d->Edit1, d->Edit2, d->Edit9, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7, d->Edit8})
            acilis << e->text();
        Act(d);
        // A dialog that Act left open is rejected here; otherwise trigger() would not return.
        if (d->isVisible()) d->reject();
    });
    t.w->FaturaDuzenle->trigger();
    return acilis;
}
void olustur(TFaturaAyarF* d) { QTest::mouseClick(d->Olustur, Qt::LeftButton); }
} // namespace

TEST(FaturaUretici, DefaultsAndReopening) {
    Tasarimci t;
    const QStringList ilk = uret(t, olustur);
    EXPECT_EQ(ilk, QStringList({"50", "12", "5", "210", "297", "10", "10", "10", "10"}));
    tasarim::TZTBands* z = t.R()->ZTBands1;
    // Start 50 less top margin 10 is 40 mm, at about 3.78 pixels per mm 151; one line of 5 mm is
    // 18.9, so 19.
    EXPECT_EQ(z->Band(1)->Yukseklik(), 151);
    EXPECT_EQ(z->Band(4)->Yukseklik(), 19);
    EXPECT_EQ(z->Band(7)->Yukseklik(), 667);
    EXPECT_TRUE(z->Gorunur(6));
    EXPECT_FALSE(z->Gorunur(2));
    EXPECT_EQ(t.Sayfa()->size(), QSize(794, 1123));
    EXPECT_TRUE(t.w->Degisti());
    // the detail band lies below the page header and the two hidden bands of 1 pixel
    EXPECT_EQ(z->y() + z->Band(4)->y(), 36 + 4 + 151 + 2);

    // Reopened measures can carry the pixel rounding (19 pixels are 5.03 mm) and are read in the
    // default locale, so they are parsed and rounded to whole numbers before comparing.
    auto yuvarla = [](const QString& s) { return QString::number(QLocale().toDouble(s), 'f', 0); };
    // uret reads the fields before Act runs, so ikinci still shows 12 lines; the 20 set here
    // appears in the third opening.
    const QStringList ikinci = uret(t, [](TFaturaAyarF* d) {
        d->Edit2->setText(QStringLiteral("20"));
        d->CheckBox1->setChecked(true);
        olustur(d);
    });
    QStringList yuvarlak;
    for (const QString& s : ikinci) yuvarlak << yuvarla(s);
    EXPECT_EQ(yuvarlak, QStringList({"50", "12", "5", "210", "297", "10", "10", "10", "10"}));
    EXPECT_TRUE(t.R()->Sayfa.NakliYekun);
    const QStringList ucuncu = uret(t, [](TFaturaAyarF*) {});
    EXPECT_EQ(ucuncu.value(1), QStringLiteral("20"));
}

TEST(FaturaUretici, PagesWithoutTheBandsOpenWithDefaults) {
    Tasarimci t;
    t.BantAc(1);
    t.BantAc(4);
    const QStringList acilis = uret(t, [](TFaturaAyarF*) {});
    EXPECT_EQ(acilis.value(0), QStringLiteral("50"));
    EXPECT_EQ(acilis.value(1), QStringLiteral("12"));
    // a detail band of no height: the line count keeps its default
    t.BantAc(7);
    // The minimum is lowered before the height so that it cannot hold the band above 0.
    t.R()->ZTBands1->Band(4)->setMinYukseklik(0);
    t.R()->ZTBands1->Band(4)->setYukseklik(0);
    const QStringList sifir = uret(t, [](TFaturaAyarF*) {});
    EXPECT_EQ(sifir.value(1), QStringLiteral("12"));
}

TEST(FaturaUretici, MeasuresThatMakeNoPageAreRefused) {
    struct Durum {
        const char* ad;
        int alan;  // index: Edit1, Edit2, Edit9, Edit3, Edit4, Edit5 .. Edit8
        const char* deger;
    };
    // Each row spoils one field and leaves the others at their defaults: 60 lines of 5 mm are 300
    // mm, more than the 297 mm page.
    const Durum durumlar[] = {
        {"not a number", 0, "elli"},        {"fractional line count", 1, "2.5"},
        {"start above the top margin", 0, "11"}, {"start far above", 0, "5"},
        {"more lines than fit", 1, "60"},   {"no lines", 1, "0"},
        {"line height zero", 2, "0"},       {"negative line height", 2, "-5"},
        {"page width zero", 3, "0"},        {"negative margin", 6, "-2"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Tasarimci t;
        // Durum() gives the design's state as bytes; the same bytes afterwards show that the
        // refused values changed nothing.
        const QByteArray once = t.R()->Durum();
        bool acik = true;
        uret(t, [&](TFaturaAyarF* f) {
            QLineEdit* e[] = {f->Edit1, f->Edit2, f->Edit9, f->Edit3, f->Edit4, f->Edit5, f->Edit6, f->Edit7, f->Edit8};
            e[d.alan]->setText(QString::fromUtf8(d.deger));
            olustur(f);
            // Read while Act still runs, since uret rejects an open dialog straight afterwards.
            acik = f->isVisible();
        });
        EXPECT_TRUE(acik);
        EXPECT_EQ(t.Mesajlar, QStringList({QStringLiteral("Bilgi|Girdiğiniz değerleri kontrol ediniz")}));
        EXPECT_EQ(t.R()->Durum(), once);
    }
}
