// The road from the label designer to the printed sheet: a label drawn with
// the mouse and saved through "Kaydet", printed by the card lists' label
// menus over a year database to a stand-in PDF printer, each record's texts
// in its column and row; and the designer's label fields against the columns
// of the table the lists print labels from.
#include "EtiketCizimi.h"

#include "accounts/forms/F_CariKartlarU.h"
#include "reporting/engine/AlanSozlugu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "stock/forms/F_StoklarU.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "tests/designers/PdfKelimeleri.h"
#include "tests/stock/forms/StokFormFixture.h"
#include "tests/support/EtiketTasarimi.h"

#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

using pdfkelime::bul;

// The designer's fields of a label table that the label table Etiketler lacks.
QStringList eksikAlanlar(const QString& Tablo, const db::DataSet& Etiketler) {
    QStringList l;
    const dizayn::AlanListesi* a = dizayn::EtiketAlanListesiBul(Tablo);
    // A marker instead of an empty list, so that a table unknown to the designer fails the
    // caller's comparison rather than passing as complete.
    if (!a) return {QStringLiteral("(liste yok)")};
    // An entry such as "CARIKODU-Cari Kodu" joins field and caption; GirisAlani gives the name to
    // look up.
    for (const QString& g : a->Alanlar)
        if (!Etiketler.findField(dizayn::GirisAlani(g))) l << dizayn::GirisAlani(g);
    return l;
}

// Each record's two values printed on its label, within 1 mm of the place the label gives them.
void yerlerinde(const QString& Pdf, const etiketyolu::Cizilen& c, const QList<QStringList>& Kayitlar) {
    const QList<pdfkelime::Kelime> k = pdfkelime::kelimeler(Pdf);
    const QList<pdfkelime::Kelime> sayin = bul(k, QStringLiteral("SAYIN"));
    // The fixed text counts the labels. A wrong count ends the check here, before sayin is indexed
    // by record.
    ASSERT_EQ(sayin.size(), Kayitlar.size());
    for (int i = 0; i < Kayitlar.size(); ++i) {
        SCOPED_TRACE(Kayitlar[i].join(' ').toStdString());
        // Labels count from 0 in record order, so on a sheet of two columns record 2 opens the
        // second row.
        const QPointF m = etiketyolu::Nokta(c.Sayfa, i, c.Metin);
        EXPECT_NEAR(sayin[i].x, m.x(), 1.0);
        EXPECT_NEAR(sayin[i].y, m.y(), 1.0);
        // Same order as the values in a record: the first value belongs at Veri1, the second at
        // Veri2.
        const QPoint yerler[] = {c.Veri1, c.Veri2};
        for (int j = 0; j < 2; ++j) {
            // Searches the whole print, so a value must be a single word found nowhere else on it.
            const QList<pdfkelime::Kelime> v = bul(k, Kayitlar[i][j]);
            ASSERT_EQ(v.size(), 1);
            const QPointF p = etiketyolu::Nokta(c.Sayfa, i, yerler[j]);
            EXPECT_NEAR(v[0].x, p.x(), 1.0);
            EXPECT_NEAR(v[0].y, p.y(), 1.0);
        }
    }
}

class CariEtiketYolu : public carifx::CariFormTest {};

TEST_F(CariEtiketYolu, ALabelDrawnAndSavedPrintsEachAccountInItsColumnAndRow) {
    kart(QStringLiteral("C1"), QStringLiteral("Alfa"));
    kart(QStringLiteral("C2"), QStringLiteral("Beta"));
    kart(QStringLiteral("C3"), QStringLiteral("Gama"));
    const QString yol = dir.filePath(QStringLiteral("Raporlar/cari.lrd"));
    // The folder must be there before the designer saves into it.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // The first field is the name and the second the code, which fixes the order of the values
    // expected at the end.
    const etiketyolu::Cizilen c =
        etiketyolu::Ciz(yol, QStringLiteral("Cari Kartlar"), QStringLiteral("UNVANI-Tic. Ünvanı"), QStringLiteral("CARIKODU-Cari Kodu"));
    ASSERT_TRUE(c.Hatalar.isEmpty()) << c.Hatalar.join('|').toStdString();
    // Three records on two columns cover both a step to the next column and a step to the next
    // row.
    ASSERT_EQ(c.Sayfa.SutunSayisi, 2);

    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    // Enters the saved design in the label list before the form opens, so that the menu has it to
    // print.
    ozelrapor::ListeYaz(ozelrapor::OzrDosyasi(QStringLiteral("CariDBEtiket")), {{yol}, yol});
    // Answers an input box with "1" at once; a real one would wait for a user.
    genel.OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("1");
        return true;
    };
    CariListeTipi = QStringLiteral("CARI_KARTOTEKS");
    QStringList eksik;
    // Set up before FormuAc, because these steps run while the form is open.
    testmodal::whenOpen<TF_CariKartlarF>([&](TF_CariKartlarF* l) {
        // Taken here because Etiket_T belongs to the form.
        eksik = eksikAlanlar(QStringLiteral("Cari Kartlar"), l->Etiket_T);
        l->Filtrele->trigger();
        l->ButtonEtiketYaz->menu()->actions().value(0)->trigger();  // "Yazdır"
        l->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_CariKartlarF"));
    // The hook and the list type are global. Both are put back before the first check, so a
    // failure below cannot leave them set for other tests.
    genel.OnInputQuery = {};
    CariListeTipi.clear();
    EXPECT_EQ(eksik, QStringList{}) << "label fields the printed table lacks";
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    const QStringList isler = testetiket::Yazici::Jobs();
    ASSERT_EQ(isler.size(), 1);
    // Alfa and Beta fill the first row, and Gama starts the second.
    yerlerinde(isler.last(), c, {{"Alfa", "C1"}, {"Beta", "C2"}, {"Gama", "C3"}});
}

class StokEtiketYolu : public stokfx::StokFormTest {};

TEST_F(StokEtiketYolu, ALabelDrawnAndSavedPrintsEachStockInItsColumnAndRow) {
    kart("S1", "Kalem");
    kart("S2", "Defter");
    kart("S3", "Silgi");
    const QString yol = dir.filePath(QStringLiteral("Raporlar/stok.lrd"));
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // Name first and code second, as in the records compared at the end.
    const etiketyolu::Cizilen c =
        etiketyolu::Ciz(yol, QStringLiteral("Stok Kartları"), QStringLiteral("CINSI-Cinsi"), QStringLiteral("STOKKODU-Stok Kodu"));
    ASSERT_TRUE(c.Hatalar.isEmpty()) << c.Hatalar.join('|').toStdString();

    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    ozelrapor::ListeYaz(ozelrapor::OzrDosyasi(QStringLiteral("StokDBEtiket")), {{yol}, yol});
    genel.OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("1");
        return true;
    };
    QStringList eksik;
    modalda<TF_StoklarF>([&](TF_StoklarF& l) {
        // Qt fires window shortcuts in the active window, so the form is made active before F3 is
        // sent.
        QApplication::setActiveWindow(&l);
        eksik = eksikAlanlar(QStringLiteral("Stok Kartları"), l.Etiket_T);
        QTest::keyClick(&l, Qt::Key_F3);  // every card
        auto* b = l.findChild<QToolButton*>(QStringLiteral("SpeedEtiketYaz"));
        ASSERT_TRUE(b && b->menu());
        b->menu()->actions().value(0)->trigger();  // "Yazdır"
        // The form may have closed by itself after printing; reject is for when it has not.
        if (l.isVisible()) l.reject();
    });
    const anamenu::Satir* r = anamenu::SatirBul(QLatin1String("StokAramaSeriEtiket1"));
    ASSERT_TRUE(r);
    // The menu row can carry a step to run before its form opens. It is optional, hence the test.
    if (r->Once) r->Once();
    anamenu::FormuAc(r->Sinif);
    genel.OnInputQuery = nullptr;
    EXPECT_EQ(eksik, QStringList{}) << "label fields the printed table lacks";
    const QStringList isler = testetiket::Yazici::Jobs();
    ASSERT_EQ(isler.size(), 1);
    // Records are expected by code, S1 to S3. By name, Defter would come before Kalem.
    yerlerinde(isler.last(), c, {{"Kalem", "S1"}, {"Defter", "S2"}, {"Silgi", "S3"}});
}

} // namespace
