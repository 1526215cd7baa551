// The account road through the main menu's items and the form registry: a
// new card, the existing card found by the search, a movement saved from the
// menu's movement entry and its balance in the quick window.
#include "tests/support/TestHome.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/K_CariHrkU.h"
#include "accounts/forms/K_CariU.h"
#include "accounts/forms/F_CarHarRapU.h"
#include "accounts/forms/F_CariKartlarU.h"
#include "accounts/forms/K_CariVirmanU.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "company/BelgeAktarimi.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/Program.h"
#include "accounts/forms/F_TaksitHrkU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/forms/ZTFormHeader.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Boots the whole program on a temporary home and a fresh year database, then drives it through
// its menu items. MenuCalistir returns only after the opened window is closed, so each test queues
// its work on that window first and checks the database afterwards. Every message goes into
// mesajlar and is answered with cevap.
class CariYol : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the program is built, so whatever resolves the home during start-up finds the
        // temporary directory.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // The hook gets the address of cevap, so a test can change the answer later without
        // installing the hook again.
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        // The database file must exist and be named before connect().
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        // The settings row the forms take their defaults from: the movement entry test expects
        // "Havale" as the kind and "MERKEZ" as the cash desk.
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"KASA_ADI", "MERKEZ"},
                            std::pair{"CH_IS_TURU", "Havale"}, std::pair{"CH_TUTAR_TURU", "0"}})
            a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
        a.post();
        // The cash desk has to exist under the very name the settings row holds, as a cash
        // movement is booked on it.
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'MERKEZ', 'x')"));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        KpbHassasiyeti = DvzHassasiyeti = 2;
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        banka = std::make_unique<TD_Banka>();
        cekSen = std::make_unique<TD_CekSen>();
        // These globals only point at the modules; the unique_ptr members own them and decide when
        // they go.
        D_Kasa = kasa.get();
        D_Banka = banka.get();
        D_CekSen = cekSen.get();
        // Puts the account forms into the registry the menu items open them from, so it has to run
        // before any MenuCalistir.
        CariFormlariniKaydet();
    }
    void TearDown() override {
        // Hidden forms go first, while the data modules they work on still exist; then the
        // registrations, the modules in reverse order of creation, and the program last.
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        cekSen.reset();
        banka.reset();
        kasa.reset();
        cari.reset();
        p.reset();
        AktifKullanici.clear();
        testdb::restoreHome();
    }
    // A zero timer fires when an event loop next runs. Queued just before a blocking call, f
    // therefore runs inside the loop of the modal window which that call opens.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s); }

    // Declared first and so destroyed last: the directory is removed only after the objects that
    // use files in it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cekSen;
    QStringList mesajlar;
    int cevap = mrYes;
};

TEST_F(CariYol, NewCardExistingCardMovementAndBalanceThroughTheMenu) {
    // "Yeni Cari Kart Kaydı": code 'abc' becomes 'ABC', a title, Alt+F2
    sonra([] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        // Without an active window setFocus gives no real keyboard focus, and the typed keys
        // depend on it.
        QApplication::setActiveWindow(k);
        k->DBEdit16->setFocus();
        // Typed key by key rather than set as text, so that the field's own input handling turns
        // the letters into capitals.
        QTest::keyClicks(k->DBEdit16, QStringLiteral("abc"));
        EXPECT_EQ(k->DBEdit16->text(), QStringLiteral("ABC"));
        k->DBEdit3->setFocus();
        QTest::keyClicks(k->DBEdit3, QStringLiteral("Ahmet Ticaret"));
        QTest::keyClick(k->DBEdit3, Qt::Key_F2, Qt::AltModifier);
        // Browse shows that Alt+F2 posted the record; a refused save would have left the dataset
        // in an editing state.
        EXPECT_EQ(D_Cari->Cari_Ds.state(), db::DataSetState::Browse);
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniKar1")));
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU FROM CARI")).toString(), QStringLiteral("ABC"));

    // "Eski Cari Kartlar": 'ah' and Enter pick the single hit, the card opens on it
    QString kartta;
    sonra([&] {
        auto* a = testmodal::active<TA_CariAraF>();
        ASSERT_TRUE(a);
        QApplication::setActiveWindow(a);
        QTest::keyClicks(a->Edit2, QStringLiteral("ah"));
        // Queued before Return is pressed, because Return accepts the search and the card then
        // opens in its own modal loop, where this step reads the code and closes it.
        sonra([&] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            kartta = k->DBEdit16->text();
            k->close();
        });
        QTest::keyClick(a->Edit2, Qt::Key_Return);
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EskiCariKartlar1")));
    EXPECT_EQ(kartta, QStringLiteral("ABC"));

    // "Cari Hareket Girişi": one search, the defaults, "Borç" and "Nakit", 1500 saved, F9
    int aramalar = 0;
    // Stays -1 if the quick window never opens, so a missed step can't pass for a balance of zero.
    double borc = -1;
    // One step function for the whole road: it looks at which modal window is on top, does that
    // window's part and queues itself again. The order is search, entry and save, quick window,
    // then the movement form once more to close it. The queued copies refer to these locals, which
    // live until MenuCalistir returns.
    std::function<void()> adim = [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* a = qobject_cast<TA_CariAraF*>(m)) {
            ++aramalar;
            a->Edit2->setText(QStringLiteral("ah"));
            a->TamamExecute();
            sonra(adim);
            return;
        }
        if (auto* q = qobject_cast<TA_HizliCariF*>(m)) {
            borc = q->EditBorc->Value();
            q->reject();
            sonra(adim);
            return;
        }
        auto* f = qobject_cast<TK_CariHrkF*>(m);
        // An unexpected window is closed and the chain ends, so the test fails on its checks
        // instead of hanging.
        if (!f) {
            testmodal::closeActive();
            return;
        }
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        // The movement form is already on top but the search has not come yet. This has to be
        // asked before the state below, or the form could be closed before an account is picked.
        if (aramalar == 0) {
            sonra(adim);
            return;
        }
        // After the save the dataset has left Insert, which is how the last step knows that the
        // work is done.
        if (h.state() != db::DataSetState::Insert) {
            f->close();
            return;
        }
        EXPECT_EQ(h.fieldByName(QStringLiteral("IS_TURU")).asString(), QStringLiteral("Havale"));
        f->DBRadioGroup2->findChild<QButtonGroup*>()->button(0)->click();
        const int nakit = f->DBComboBox1->findText(QStringLiteral("Nakit"));
        f->DBComboBox1->setCurrentIndex(nakit);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // form's handler is reached by hand.
        emit f->DBComboBox1->activated(nakit);
        EXPECT_EQ(h.fieldByName(QStringLiteral("KASA_ADI")).asString(), QStringLiteral("MERKEZ"));
        f->RxDBKPB->setFocus();
        QTest::keyClicks(f->RxDBKPB, QStringLiteral("1500"));
        f->Kaydet->trigger();
        // Queued before the balance action, since that one blocks in the quick window until this
        // step has read and rejected it.
        sonra(adim);
        f->Bakiye->trigger();
    };
    sonra(adim);
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("CariHareketGirii1")));
    // Exactly one search: saving the movement must not ask for an account again.
    EXPECT_EQ(aramalar, 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE TUTAR_TURU='1'")).toDouble(), 1500.0);
    // Paying with "Nakit" also books the amount in the cash movements.
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), 1500.0);
    EXPECT_EQ(borc, 1500.0);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

} // namespace

namespace {

// Three windows in a row on the same cards: the report reads the movement the transfer wrote, and
// the bulk entry adds rows with an amount of their own, 40, so they can be counted apart from it.
TEST_F(CariYol, TransferReportAndBulkEntryThroughTheMenu) {
    for (auto [bl, kod, unvan] :
         {std::tuple{1, "A1", "Alfa Ltd"}, std::tuple{2, "B1", "Beta AŞ"}, std::tuple{3, "C1", "Gama Ltd"}})
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI) VALUES (?, ?, ?, 'Ad', 'Soyad')"),
                                   {bl, QString::fromLatin1(kod), QString::fromUtf8(unvan)});
    D_Genel->Lumora_DB.Transaction().commitRetaining();

    // "Virman Girişi": both sides picked through the search, 100 from A1 to B1
    testmodal::whenOpen<TK_CariVirmanF>([&](TK_CariVirmanF* v) {
        for (auto [taraf, ara] : {std::pair{&v->KY, "alfa"}, std::pair{&v->HD, "beta"}}) {
            // Armed before the click, because the click returns only when the search has closed.
            // The search text is captured by value for each side.
            testmodal::whenOpen<TA_CariAraF>([ara](TA_CariAraF* a) {
                a->Edit2->setText(QString::fromLatin1(ara));
                a->TamamExecute();
            });
            taraf->Bul->click();
        }
        EXPECT_EQ(v->HD.LabelCRKD->text(), QStringLiteral("B1"));
        QTest::keyClicks(v->KY.RxCalcKPB, QStringLiteral("100"));
        // Nothing moves the focus out of the field here, so the typed text is turned into its
        // value explicitly before the save.
        v->KY.RxCalcKPB->Commit();
        v->BitBtn1->click();
        v->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("VirmanGirii1")));
    // With the window closed no document transfer may still be held, and the default transaction
    // has to be active again.
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_TRUE(D_Genel->Lumora_DB.defaultTransaction().active());
    // A transfer is two movements, one for each account, both carrying a BLTRKODU.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU='Virman' AND BLTRKODU IS NOT NULL")).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT KPB_BTUT FROM CARIHR WHERE BLCRKODU=1")).toDouble(), 100.0);

    // "Cari Hareket Raporları": A1's movements, totals and running balance
    double bakiye = -1;
    QString toplam;
    testmodal::whenOpen<TF_CarHarRapF>([&](TF_CarHarRapF* r) {
        r->EditCARIKODU->setText(QStringLiteral("A1"));
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        // A1 has a single movement, so its running balance equals the 100 transferred.
        bakiye = D_Cari->CariHr_Ara_Ds.fieldByName(QStringLiteral("KTPLBKY")).asFloat();
        toplam = r->AltTop_T.fieldByName(QStringLiteral("BTRTPL2")).asString();
        r->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("CariHareketRaporlar1")));
    EXPECT_EQ(bakiye, 100.0);
    EXPECT_EQ(toplam, QString::fromUtf8("Borç"));

    // "Cari Kart Arama": all cards, Ctrl+T, the bulk entry posts the rows with an amount
    D_Genel->Ayar_Ds.edit();
    // Replaces the "Havale" stored by SetUp before the bulk form opens and can take its default
    // kind from the settings.
    D_Genel->Ayar_Ds.fieldByName(QStringLiteral("CH_IS_TURU")).setValue(QStringLiteral("Evrak"));
    D_Genel->Ayar_Ds.post();
    testmodal::whenOpen<TF_CariKartlarF>([&](TF_CariKartlarF* l) {
        l->Hepsi->trigger();
        testmodal::whenOpen<TK_TopluCrGr>([&](TK_TopluCrGr* t) {
            EXPECT_EQ(t->CH_T.recordCount(), 3);
            for (const char* kod : {"A1", "C1"}) {
                // The rows are found by code, so the test does not depend on their order. B1 is
                // left without an amount on purpose.
                ASSERT_TRUE(t->CH_T.locate(QStringLiteral("CARIKODU"), QString::fromLatin1(kod)));
                t->CH_T.edit();
                t->CH_T.fieldByName(QStringLiteral("TUTAR")).setValue(40.0);
                t->CH_T.post();
            }
            mesajlar.clear();
            t->HrIsle->trigger();
            ASSERT_EQ(t->CH_T.recordCount(), 1);  // the row without an amount stays
            EXPECT_EQ(t->CH_T.fieldByName(QStringLiteral("CARIKODU")).asString(), QStringLiteral("B1"));
            cevap = mrYes;
            t->close();
        });
        QApplication::setActiveWindow(l);
        l->ZTRXDBGrid1->setFocus();
        // Blocks until the bulk form has closed, so the card list is closed only after that.
        QTest::keyClick(l->ZTRXDBGrid1, Qt::Key_T, Qt::ControlModifier);
        l->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("CariKartArama1")));
    // Two of the three cards had an amount, A1 and C1, so two movements of 40 exist.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE TUTAR=40")).toInt(), 2);
}

TEST_F(CariYol, TheInstalmentListOpensInItsThreeModesFromTheMenu) {
    D_Genel->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, CEPTEL) VALUES (1, 'T1', 'Taksitli', '05321234567')"));
    // Unpaid and due ten days ago, so it counts as an open instalment in all three modes. The
    // dates are relative to the server's day, which keeps this true whenever the test runs.
    D_Genel->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, TUTAR_TURU, TUTAR, TK_TUTAR, IS_TURU, TARIHI, VADE, "
        "TAKSIT, ODEDI, KPBDVZ) VALUES (1, 1, 'T1', 'Taksitli', '1', 1000, 1000, 'Taksit', CURRENT_DATE - 40, "
        "CURRENT_DATE - 10, '1', '0', '1')"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    const struct {
        const char* oge;
        const char* baslik;
        bool sms;
    } cases[] = {{"TaksitTakip1", "Taksit Takip", false},
                 {"aksitRaporlar1", "Taksit Raporları", false},
                 {"denmeyenTaksitlerden1", "Taksit/Cari Hareket Raporları", true}};
    for (const auto& c : cases) {
        QString baslik;
        // Starts at -1 so that a list which never opened is told apart from an empty one.
        int satir = -1;
        bool smsPaneli = false;
        testmodal::whenOpen<TF_TaksitHrkF>([&](TF_TaksitHrkF* l) {
            baslik = c.sms ? l->ZTFormHeader2->Title() : l->ZTFormHeader1->Title();
            // isVisibleTo asks whether the panel would show within the form, whatever the state of
            // the form's own window.
            smsPaneli = l->PanelSMS->isVisibleTo(l);
            QTest::keyClick(l->EditCARIKODU, Qt::Key_Return);
            // The SMS mode gathers its rows in the form's own table, the other two show the query
            // itself.
            satir = c.sms ? l->RxSave.recordCount() : D_Cari->CariHr_Ara_Ds.recordCount();
            l->close();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(c.oge))) << c.oge;
        EXPECT_EQ(baslik, QString::fromUtf8(c.baslik)) << c.oge;
        EXPECT_EQ(smsPaneli, c.sms) << c.oge;
        EXPECT_EQ(satir, 1) << c.oge << ": the open instalment";
        // Both flags are global; one left set would carry over into the next round and change how
        // the list opens.
        EXPECT_FALSE(TaksitListesiAcik);
        EXPECT_FALSE(TaksitListeSMS) << "the SMS mode ends with the form";
    }
}

} // namespace
