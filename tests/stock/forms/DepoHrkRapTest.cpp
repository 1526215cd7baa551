// "Depo Transfer Hareket Raporu" driven by keys: the criteria against a few
// stored transfers, F8 into the transfer entry, approval and its right.
#include "tests/stock/forms/StokFormFixture.h"

#include "reporting/frame/ListeFormu.h"
#include "stock/forms/F_DepoHrkU.h"
#include "stock/forms/K_DepoHrkU.h"
#include "stock/forms/StokRaporlari.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace stokfx;

namespace {

// Drives the transfer report by keys over three stored transfers and checks which keys it lists,
// what F8 opens and what Ctrl+O writes. SetUp stores the transfers in a fixed order, so the tests
// know them as 1, 2 and 3. Each test hands its steps to ac(), which runs them while the report is
// modal; anahtarlar() then reads the listed keys back in order. Results that outlive the form are
// checked after ac() returns, from copied locals or by a query on the table. The approval test
// opens the report twice, changing the user and the rights in between.
class DepoHrkRapTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        ayar("DEPOKUL", T("1"));
        StokRaporlariKaydet();
        for (auto [kod, ad] : {std::pair{"01", "Işık Depo"}, {"02", "İzmir"}, {"03", "Merkez"}})
            g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES "
                                                "(GEN_ID(DEPO_GEN, 1), ?, ?)"),
                                 {T(kod), T(ad)});
        // The cards come before the transfers, which copy code and name from them.
        a = kart("A1", "Alfa");
        b = kart("B1", "Beta");
        // 1: 5 of A from Işık to İzmir; 2: 8 of B from İzmir to Merkez; 3: 12 of A from Merkez to Işık
        transfer(a, "01", "Işık Depo", "02", "İzmir", 5, "2026-01-10", "K1", "ilk");
        // Has neither special code nor description, so the unfiltered list also proves that NULLs
        // there do not drop a row.
        transfer(b, "02", "İzmir", "03", "Merkez", 8, "2026-02-10", nullptr, nullptr);
        transfer(a, "03", "Merkez", "01", "Işık Depo", 12, "2026-03-10", "K2", "son");
        g->Lumora_Tr.commitRetaining();
    }
    // Takes source code and name, then destination code and name. A null ozel or aciklama is
    // stored as SQL NULL, not as an empty text. The key comes from the generator, so the order of
    // the calls decides the numbers the tests expect.
    void transfer(double stok, const char* kc, const char* ac, const char* kg, const char* ag, double mik,
                  const char* tarih, const char* ozel, const char* aciklama) {
        g->Lumora_DB.execute(
            QStringLiteral("INSERT INTO DEPOHR (BLDHKODU, BLSTKODU, STKODU, STCINSI, MIKTARI, KAYIT_TARIHI, "
                           "DEPOKODU_CIKAN, DEPOADI_CIKAN, DEPOKODU_GIREN, DEPOADI_GIREN, OZEL_KODU, ACIKLAMA) "
                           "SELECT GEN_ID(DEPOHR_GEN, 1), BLSTKODU, STOKKODU, CINSI, ?, ?, ?, ?, ?, ?, ?, ? "
                           "FROM STOK WHERE BLSTKODU = ?"),
            {mik, T(tarih), T(kc), T(ac), T(kg), T(ag), ozel ? QVariant(T(ozel)) : QVariant(),
             aciklama ? QVariant(T(aciklama)) : QVariant(), stok});
    }
    // Returns only once fn has run and the report is closed, so fn may capture the caller's locals
    // by reference.
    void ac(std::function<void(TF_DepoHrkF&)> fn) {
        modalda<TF_DepoHrkF>([fn](TF_DepoHrkF& r) {
            QApplication::setActiveWindow(&r);
            fn(r);
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_DepoHrkF"));
    }
    // The listed keys in list order.
    static QList<int> anahtarlar(TF_DepoHrkF& r) {
        // A data set not yet opened counts as an empty list. Otherwise the walk moves the report's
        // own cursor to the end, which matters for keys that act on the current row.
        QList<int> l;
        if (!r.DepoHr_Ara_Ds.active()) return l;
        for (r.DepoHr_Ara_Ds.first(); !r.DepoHr_Ara_Ds.eof(); r.DepoHr_Ara_Ds.next())
            l << r.DepoHr_Ara_Ds.fieldByName(QStringLiteral("BLDHKODU")).asInteger();
        return l;
    }
    double a = 0, b = 0;
};

TEST_F(DepoHrkRapTest, ShowsEmptyThenCriteriaByKeysListTheirTransfers) {
    ac([&](TF_DepoHrkF& r) {
        EXPECT_EQ(r.ZTFormHeader1->Title(), T("Depo Transfer Hareket Raporu"));
        EXPECT_FALSE(r.DepoHr_Ara_Ds.active()) << "nothing is read before the first filter";
        // The first entry is a single space and stands for no choice; Alt+T returns to it, as
        // checked further down.
        EXPECT_EQ(r.ComboCIKAN->itemText(0), T(" "));
        EXPECT_GE(r.ComboCIKAN->findText(T("İzmir")), 1);
        // typed key by key; letters beyond ASCII as key events carrying their text
        const auto yaz = [](QWidget* w, const char* metin) {
            w->setFocus();
            // The focus may land on another widget than w, and the keys must go where the user's
            // would.
            QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(hedef, Qt::Key_A, Qt::ControlModifier);  // over what the edit holds
            for (const QChar c : T(metin)) {
                QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(hedef, &bas);
                QApplication::sendEvent(hedef, &birak);
            }
        };
        // One criterion with the keys it must list. The limits are inclusive: a minimum of 8 keeps
        // the transfer of 8, and a last day of 10 February keeps the one of that day. Case follows
        // Turkish rules: "ışı" finds "Işık Depo" and "izm" finds "İzmir", but "Izm" finds nothing.
        // In "x3" the letter is refused and 3 remains.
        struct Durum {
            const char* ad;
            std::function<void()> kur;
            QList<int> beklenen;
        } durumlar[] = {
            {"all, with and without code and description", [] {}, {1, 2, 3}},
            {"stock code upper-cased", [&] { yaz(r.EditSTOKKODU, "a1"); }, {1, 3}},
            {"stock name contains", [&] { yaz(r.EditSTCINSI, "et"); }, {2}},
            {"key from", [&] { yaz(r.EditBLDHKODU1, "2"); }, {2, 3}},
            {"key to", [&] { yaz(r.EditBLDHKODU2, "1"); }, {1}},
            {"key takes digits only", [&] { yaz(r.EditBLDHKODU1, "x3"); }, {3}},
            {"source begins with dotless I, lower case", [&] { yaz(r.ComboCIKAN, "ışı"); }, {1}},
            {"source begins with dotted i, lower case", [&] { yaz(r.ComboCIKAN, "izm"); }, {2}},
            {"plain I is not dotted İ", [&] { yaz(r.ComboCIKAN, "Izm"); }, {}},
            {"destination chosen from the list",
             [&] { r.ComboGIREN->setCurrentIndex(r.ComboGIREN->findText(T("Merkez"))); }, {2}},
            {"date from", [&] { r.DateTARIHI1->SetDate(QDate(2026, 2, 1)); }, {2, 3}},
            {"date to", [&] { r.DateTARIHI2->SetDate(QDate(2026, 2, 10)); }, {1, 2}},
            {"quantity minimum", [&] { yaz(r.EditMIKTAR1, "8"); }, {2, 3}},
            {"quantity maximum", [&] { yaz(r.EditMIKTAR2, "7"); }, {1}},
            {"special code begins with", [&] { yaz(r.EditOZELKODU, "k2"); }, {3}},
            {"description begins with", [&] { yaz(r.EditACIKLAMA, "İL"); }, {1}},
            {"an apostrophe", [&] { yaz(r.EditSTCINSI, "a'"); }, {}},
            {"a percent in the code", [&] { yaz(r.EditSTOKKODU, "%"); }, {}},
            {"BKY. in the description", [&] { yaz(r.EditACIKLAMA, "BKY."); }, {}},
        };
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            // Without this reset the criteria of earlier cases would add up and narrow the later
            // lists.
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            d.kur();
            // Sent to the field just typed in, so F2 must work from inside a criterion; the first
            // case types nothing and may fall back to the form.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &r, Qt::Key_F2);
            EXPECT_TRUE(r.DepoHr_Ara_Ds.active());
            EXPECT_EQ(anahtarlar(r), d.beklenen);
        }
        // Enter in a criterion filters too; Alt+T clears every criterion
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        // Of the quantities 5, 8 and 12 only the last reaches 10.
        yaz(r.EditMIKTAR1, "10");
        QTest::keyClick(r.EditMIKTAR1, Qt::Key_Return);
        EXPECT_EQ(anahtarlar(r), QList<int>{3});
        r.ComboCIKAN->setEditText(T("Merkez"));
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(r.EditMIKTAR1->text().isEmpty());
        EXPECT_EQ(r.ComboCIKAN->currentText(), T(" "));
        r.EditSTOKKODU->setText(T("B1"));
        QTest::keyClick(&r, Qt::Key_F3);
        EXPECT_TRUE(r.EditSTOKKODU->text().isEmpty()) << "F3 clears, then filters";
        EXPECT_EQ(anahtarlar(r), (QList<int>{1, 2, 3}));
    });
}

TEST_F(DepoHrkRapTest, F8OpensTheTransferInItsEntryOrSaysNoneIsListed) {
    // The starting values are the opposite of what is expected at the end, so the checks after
    // ac() fail if the entry never opened.
    QString acilan;
    bool yeni = true;
    int acilis = 0;
    ac([&](TF_DepoHrkF& r) {
        mesajlar.clear();
        EXPECT_TRUE(r.KartAc->isEnabled());
        // No filter has run yet, so there is no row to open and only the message may come.
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_EQ(mesajlar, QStringList{T("Listelenmiş kayıt bulunamadı... ")}) << "closed list";
        r.EditSTOKKODU->setText(T("B1"));
        QTest::keyClick(&r, Qt::Key_F2);
        // Narrowed to one row, so F8 can only mean transfer 2, wherever the cursor was left.
        ASSERT_EQ(anahtarlar(r), QList<int>{2});
        // F8 does not return while the entry is open, so the entry has to be examined and closed
        // from its own event loop. The timer does that, looking every 5 ms.
        auto* bekle = new QTimer(&r);
        QObject::connect(bekle, &QTimer::timeout, [&, bekle] {
            // Until the entry is up, the active modal widget is the report itself; the cast then
            // gives null and the timer keeps waiting.
            if (auto* h = qobject_cast<TK_DepoHrkF*>(QApplication::activeModalWidget())) {
                // Stopped before the close, so that one opening is counted only once.
                bekle->stop();
                ++acilis;
                // Read while the entry is open and kept in a local for the check after ac().
                acilan = D_Stok->DepoHr_Ds.fieldByName(QStringLiteral("DEPOADI_GIREN")).asString();
                yeni = YeniDepoTransferi;
                EXPECT_FALSE(LocateAktif);
                h->close();
            }
        });
        bekle->start(5);
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_EQ(acilis, 1);
        // Opening the transfer also placed the stock data set on the card it belongs to.
        EXPECT_EQ(D_Stok->Stok_Ds.fieldByName(QStringLiteral("STOKKODU")).asString(), T("B1"));
        EXPECT_TRUE(r.isVisible());
        QApplication::setActiveWindow(&r);  // offscreen, the closed entry hands no activation back
        // deleted by another user meanwhile: not found, nothing opens
        g->Lumora_DB.execute(QStringLiteral("DELETE FROM DEPOHR WHERE BLDHKODU = 2"));
        // The report still lists transfer 2, since it has not been filtered again; only the table
        // has lost it.
        g->Lumora_Tr.commitRetaining();
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_EQ(acilis, 1);
        EXPECT_FALSE(LocateAktif);
        bekle->stop();
        // an empty filter result
        r.EditSTOKKODU->setText(T("YOK"));
        // An open but empty list must give the same message as the closed one above.
        QTest::keyClick(&r, Qt::Key_F2);
        mesajlar.clear();
        QTest::keyClick(&r, Qt::Key_F8);
        EXPECT_EQ(mesajlar, QStringList{T("Listelenmiş kayıt bulunamadı... ")});
    });
    EXPECT_EQ(acilan, T("Merkez"));
    EXPECT_FALSE(yeni) << "the entry shows the stored transfer";
}

// Approval: the administrator on an empty result writes nothing, on a
// result gives every listed row one code; YETKILI_GOR alone gives none.
TEST_F(DepoHrkRapTest, CtrlOApprovesTheListedTransfersOnlyWithTheRight) {
    cevap = mrYes;
    ac([&](TF_DepoHrkF& r) {
        // Neither criterion here is followed by F2, so Ctrl+O has to apply it by itself before it
        // looks for rows.
        r.EditSTOKKODU->setText(T("YOK"));
        mesajlar.clear();
        QTest::keyClick(&r, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.last(), T("Listelenmiş Kayıt Bulunamadı..."));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR WHERE ONAY_KODU IS NOT NULL")).toInt(), 0);
        r.EditSTOKKODU->setText(T("A1"));
        QTest::keyClick(&r, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.last(), T("Onay Kodu verme işlemi tamamlandı..."));
    });
    // A1 has transfers 1 and 3. One distinct code shows that they share it, and the total of 2
    // below shows that transfer 2 got none.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(DISTINCT ONAY_KODU) FROM DEPOHR WHERE BLSTKODU = ?"), {a}).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR WHERE ONAY_KODU IS NOT NULL")).toInt(), 2);

    // The second half needs a rights row, so a fresh company database is connected for it to be
    // read from.
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    D_Sirket->PerYetki_DS.close();
    // Builds the rights in the query itself: RDB$DATABASE is Firebird's one-row system table, so
    // exactly one row comes back, with YETKILI_GOR on and YETKILI_ONAY off. The data set is closed
    // before its SQL is replaced and opened again after.
    D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('1' AS CHAR(1)) AS YETKILI_GOR, CAST('0' AS CHAR(1)) "
                                                "AS YETKILI_ONAY, CAST('1' AS CHAR(1)) AS STOK_GOR FROM RDB$DATABASE"));
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    ac([&](TF_DepoHrkF& r) {
        // The right to see is enough for the tab to show, so what follows tests the missing
        // approval right alone.
        EXPECT_TRUE(r.PageControl1->isTabVisible(r.PageControl1->indexOf(r.TabSheetYetkili)));
        QTest::keyClick(&r, Qt::Key_O, Qt::ControlModifier);
    });
    // No criterion is set this time, so an approval would also have reached transfer 2 and raised
    // the count to 3.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DEPOHR WHERE ONAY_KODU IS NOT NULL")).toInt(), 2);
}

} // namespace
