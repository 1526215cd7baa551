// The stock units form opened through the registry: an apostrophe refused in
// the name, the international code typed in capitals or picked from the
// shared code list, the row saved by Alt+F2.
#include "tests/stock/forms/StokFormFixture.h"

#include "platform/ProgramFolder.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "stock/forms/K_StokBirimTanimU.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>

namespace {

using stokfx::StokFormTest;

// Drives the unit form from the registry down to the saved rows. A small code list is written to
// disk first, then the callback given to modalda works on the form while FormuAc has it open, so
// it must be registered before that call. Inside, the precision buttons are checked and two units
// are entered, one taking its code from the list dialog and one from the keyboard. The SQL at the
// end reads both rows back, which shows that the cleaned name and the capital code reached the
// table and not just the edit boxes.
TEST_F(StokFormTest, UnitNameRefusesAnApostropheAndItsInternationalCodeIsPickedOrTypedInCapitals) {
    const QString d = platform::programFolder() + QStringLiteral("CommonData");
    QDir().mkpath(d);
    QFile x(d + QStringLiteral("/INT_UNIT_CODE.XML"));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("<k><kodlar><evrenselBirimKodlari><u><birimi>C62</birimi><aciklama>Adet</aciklama></u>"
            "<u><birimi>KGM</birimi><aciklama>Kilogram</aciklama></u></evrenselBirimKodlari></kodlar></k>");
    x.close();
    bool goruldu = false;
    modalda<TK_StokBirimTanimF>([&](TK_StokBirimTanimF& f) {
        goruldu = true;
        QApplication::setActiveWindow(&f);
        // the precision's eight choices in two columns, down each first
        const QList<QRadioButton*> r = f.DBRadioGroupHASSASIYET->findChildren<QRadioButton*>();
        // Stops before r[4] is read if the count differs. Filled downwards, buttons 0 to 3 form
        // the left column and 4 to 7 the right, so r[4] sits beside r[0].
        ASSERT_EQ(r.size(), 8);
        EXPECT_EQ(r[4]->text(), QString::fromUtf8("4 Basamak"));
        EXPECT_GT(r[4]->x(), r[3]->x());
        EXPECT_EQ(r[4]->y(), r[0]->y());
        EXPECT_GT(r[3]->y(), r[0]->y());
        auto kaydet = [&f] {
            for (QShortcut* k : f.findChildren<QShortcut*>())
                if (k->key() == QKeySequence(Qt::ALT | Qt::Key_F2)) emit k->activated();
        };
        // The first name loses its apostrophe and is stored as Kilo, the name the query below
        // looks for. Its code is left empty here because it comes from the dialog.
        for (auto [ad, kod, sec] : {std::tuple{"Ki'lo", "", true}, std::tuple{"Koli", "pk", false}}) {
            s->Birim_Ds.append();
            f.DBEditBIRIMI->setFocus();
            QTest::keyClicks(f.DBEditBIRIMI, QString::fromLatin1(ad));
            EXPECT_EQ(f.DBEditBIRIMI->text(), QString::fromLatin1(ad).remove(QLatin1Char('\'')));
            if (sec) {
                // Queued before the click, since the click does not return while the dialog is
                // open; the timer fires inside the dialog's own event loop. One next() moves from
                // C62 to KGM.
                QTimer::singleShot(0, [] {
                    auto* p = testmodal::active<TK_XMLKodSecF>();
                    if (!p) return;
                    p->XMLMem_T.next();
                    p->BtnSec->click();
                });
                f.DBEditINT_BIRIM_KODU->ZtWinButton()->click();
                EXPECT_EQ(f.DBEditINT_BIRIM_KODU->text(), QStringLiteral("KGM"));
            } else {
                f.DBEditINT_BIRIM_KODU->setFocus();
                QTest::keyClicks(f.DBEditINT_BIRIM_KODU, QString::fromLatin1(kod));
                EXPECT_EQ(f.DBEditINT_BIRIM_KODU->text(), QStringLiteral("PK"));
            }
            kaydet();
            EXPECT_FALSE(s->Birim_Ds.editing()) << mesajlar.join('|').toStdString();
        }
        f.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_StokBirimTanimF"));
    // Without this check the test would pass if the form never opened, as every expectation in the
    // callback would simply be skipped.
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(sql(QStringLiteral("SELECT INT_BIRIM_KODU FROM STOK_BIRIM_TANIM WHERE BIRIMI='Kilo'")).toString(),
              QStringLiteral("KGM"));
    EXPECT_EQ(sql(QStringLiteral("SELECT INT_BIRIM_KODU FROM STOK_BIRIM_TANIM WHERE BIRIMI='Koli'")).toString(),
              QStringLiteral("PK"));
}

} // namespace
