// The guarantee cheque/note card (kinds, states, boxes, the party search,
// a save that posts no movement), the quick payment against a received
// guarantee note, and the guarantee list: kind filters, per-currency totals
// with the payments of the fourth mode, the carried-over payments row.
#include "finance/D_CekSen.h"
#include "finance/forms/F_TemCekSenAraU.h"
#include "finance/forms/K_TemCekSenU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <set>

namespace {

using namespace finansfx;

// Tests the guarantee card and the guarantee list against rows inserted by SQL. teminat() and
// odeme() write guarantees and payments directly, while kart() and liste() set the global that
// selects the kind or mode, open the form from the menu and run a callback inside it. The card
// edits CekSen_Ds and the list reads CekSen_Ara_Ds, so a saved change has to be carried from one
// to the other. In both forms the keys do the work: Ctrl+F2 starts a record and Alt+F2 saves it on
// the card; F2 lists, F8 opens the card and F9 takes a payment in the list.
class TemCekSen : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                   "(3, 'M1', 'Müşteri AŞ', 'Ali', 'Kaya', '1')"));
        // Unlike account 3, this one has DVZKUL 0, which the refused currency payment depends on.
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (4, 'T1', 'Yerel Ltd', '0')"));
    }
    void TearDown() override {
        // The selectors and the list mode are globals. A selector left behind by one test would
        // answer the searches of the next.
        liste::secimler() = {};
        TeminatListeTipi = 0;
        FinansFormTest::TearDown();
    }
    TZtAdQuery& c() { return D_CekSen->CekSen_Ds; }
    void teminat(double kod, const char* tur, const char* durum, double tutar, double cari = 3,
                 const QString& ek = {}) {
        // Written as a guarantee in local currency: KPBDVZ 1, currency amount 0, due 30 days after
        // today.
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, ODEME_GUNU, "
                                "KPBDVZ, KPB_TUTAR, DVZ_TUTAR, TEMINAT_MI, BLCRKODU) VALUES (?, ?, ?, ?, '2026-12-01', ?, "
                                "'1', ?, 0, '1', ?)"),
                 {kod, U(tur), U(durum), QStringLiteral("T-%1").arg(kod), bugun.addDays(30), tutar, cari});
        // ek is a raw SET fragment applied after the insert, so it can override the defaults
        // above, for instance KPBDVZ='0' with a currency and its amount.
        if (!ek.isEmpty()) calistir(QStringLiteral("UPDATE CEKSENET SET %1 WHERE BLCSKODU=?").arg(ek), {kod});
    }
    void odeme(double kod, double teminatKodu, double tutar) {
        // The payment is always booked on account 3, and TEMINAT_BLKODU ties it to its guarantee.
        calistir(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, TARIHI, TUTAR_TURU, IS_TURU, TUTAR, "
                                "TEMINAT_BLKODU) VALUES (?, 3, '2026-12-05', '0', 'Nakit', ?, ?)"),
                 {kod, tutar, teminatKodu});
    }
    // The card of kind tur opened as the menu opens it, Is run while shown.
    void kart(const char* tur, const std::function<void(TK_TemCekSenF*)>& Is) {
        // The card takes its kind from this global, so it has to be set before the form opens.
        CekSenTuru = QString::fromLatin1(tur);
        bool kosdu = false;
        testmodal::whenOpen<TK_TemCekSenF>([&](TK_TemCekSenF* k) {
            QApplication::setActiveWindow(k);
            EXPECT_EQ(TemCekSenKarti, k);
            Is(k);
            kosdu = true;
            if (k->isVisible()) {
                // An unfinished record is dropped first, so that closing does not meet unsaved
                // changes.
                if (c().editing()) c().cancel();
                k->close();
            }
        });
        anamenu::FormuAc(QStringLiteral("TK_TemCekSenF"));
        EXPECT_TRUE(kosdu);
        // The global pointer must not outlive the card it pointed to.
        EXPECT_EQ(TemCekSenKarti, nullptr);
    }
    void liste(int mod, const std::function<void(TF_TemCekSenAraF*)>& Is) {
        // The mode is read from this global too and has to be in place before the list opens.
        TeminatListeTipi = mod;
        bool kosdu = false;
        testmodal::whenOpen<TF_TemCekSenAraF>([&](TF_TemCekSenAraF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_EQ(TemCekSenListesi, l);
            Is(l);
            kosdu = true;
            if (l->isVisible()) l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_TemCekSenAraF"));
        EXPECT_TRUE(kosdu);
        EXPECT_EQ(TemCekSenListesi, nullptr);
    }
    static std::set<double> kodlar() {
        std::set<double> k;
        TZtAdQuery& q = D_CekSen->CekSen_Ara_Ds;
        // A list that was never run counts as empty. The keys come back as a set, so the row order
        // plays no part.
        if (!q.active()) return k;
        // Leaves the cursor behind the last row, so tests locate a guarantee again before reading
        // its fields.
        for (q.first(); !q.eof(); q.next()) k.insert(q.fieldByName(QStringLiteral("BLCSKODU")).asFloat());
        return k;
    }
    static QStringList ogeler(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // The totals row of a currency: debit, credit, balance texts and side.
    static QStringList toplam(TF_TemCekSenAraF* l, const QString& hesap) {
        // Moves the cursor of the totals table. A currency without a row gives an empty list, on
        // which value(i) is still harmless and merely fails the comparison.
        if (!l->Alt_T.locate(QStringLiteral("HESAP"), hesap)) return {};
        return {s(l->Alt_T, "BRCTPL_STR"), s(l->Alt_T, "ALCTPL_STR"), s(l->Alt_T, "BKYTPL_STR"),
                s(l->Alt_T, "BTRTPL")};
    }
};

TEST_F(TemCekSen, EachKindStartsInItsStateWithItsBoxesAndSavesWithoutAMovement) {
    // One row per combination of received or given with cheque or note. The state a new record
    // starts in is also the first entry of its state list, and the place label depends on the
    // paper: Keşide Yeri for cheques, Mahkeme Yeri for notes.
    const struct {
        const char* kod;
        const char* evrak;
        const char* durum;
        QStringList durumlar;
        const char* yer;
        bool borclu, gelen, giden, odeyen, kefil, ciro;
        const char* baslik;
    } cases[] = {
        {"MTC", "Alınan Teminat Çeki", "Portföy", {U("Portföy"), U("İade Edildi")}, "Keşide Yeri", true, true, false,
         true, false, true, "Alınan Teminat Çekleri"},
        {"MTS", "Alınan Teminat Snd.", "Portföy", {U("Portföy"), U("İade Edildi")}, "Mahkeme Yeri", true, true, false,
         true, true, true, "Alınan Teminat Senetleri"},
        {"KTC", "Verilen Teminat Çeki", "Teminatta", {U("Teminatta"), U("Geri Alındı")}, "Keşide Yeri", false, false,
         true, true, true, false, "Verilen Teminat Çekleri"},
        {"KTS", "Verilen Teminat Snd.", "Teminatta", {U("Teminatta"), U("Geri Alındı")}, "Mahkeme Yeri", true, false,
         true, false, true, false, "Verilen Teminat Senetleri"},
    };
    // Answers the account search at once with account 3, so no search window opens.
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{3, QStringLiteral("M1")}; };
    // Declared outside the loop body so that the key read inside the card is still there for the
    // queries after it has closed.
    double kod = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kod);
        kart(k.kod, [&](TK_TemCekSenF* kf) {
            EXPECT_FALSE(c().active() && !c().isEmpty()) << "the card starts empty";
            EXPECT_EQ(ogeler(kf->DBComboEVRDRM), k.durumlar);
            EXPECT_EQ(kf->LabelKESIDE->text(), U(k.yer));
            // borclu is about a tab page, the remaining flags about group boxes. isHidden reads
            // the box's own flag and not whether its parents are showing, so a box on an
            // unselected page is not taken for a hidden one.
            EXPECT_EQ(kf->PageControl1->isTabVisible(kf->PageControl1->indexOf(kf->TabSheet2)), k.borclu);
            EXPECT_EQ(!kf->GroupBoxGL->isHidden(), k.gelen);
            EXPECT_EQ(!kf->GroupBoxGD->isHidden(), k.giden);
            EXPECT_EQ(!kf->GroupBoxOK->isHidden(), k.odeyen);
            EXPECT_EQ(!kf->GroupBoxKEF->isHidden(), k.kefil);
            EXPECT_EQ(!kf->GroupBoxCIRO->isHidden(), k.ciro);
            tus(kf->DBDateTARIHI, Qt::Key_F2, Qt::ControlModifier);
            ASSERT_EQ(c().state(), db::DataSetState::Insert);
            // Checked before anything is typed: kind, state and guarantee mark are filled in by
            // starting the record.
            EXPECT_EQ(s(c(), "EVRAK_TURU"), U(k.evrak));
            EXPECT_EQ(s(c(), "EVRAK_DURUMU"), U(k.durum));
            EXPECT_EQ(s(c(), "TEMINAT_MI"), QStringLiteral("1"));
            yaz(kf->DBDateTARIHI, QStringLiteral("01.12.2026"));
            yaz(kf->RxDBKPB, QStringLiteral("750"));
            // A received guarantee searches from the GL box and a given one from the GD box, which
            // decides the title column that is filled.
            QTest::mouseClick(k.gelen ? kf->BtnGLCariBul : kf->BtnGDCariBul, Qt::LeftButton);
            tus(kf->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(c().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            // Read after the save, when the record has its final key.
            kod = f(c(), "BLCSKODU").asFloat();
        });
        const QString gl = sql(QStringLiteral("SELECT GL_UNVANI FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toString();
        const QString gd = sql(QStringLiteral("SELECT GD_UNVANI FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toString();
        // the box searched takes the account, the other stays as it was
        EXPECT_EQ(k.gelen ? gl : gd, U("Müşteri AŞ"));
        EXPECT_TRUE((k.gelen ? gd : gl).isEmpty());
        // Whichever box was searched, the account key from the selector ends up in the same
        // column.
        EXPECT_EQ(sql(QStringLiteral("SELECT BLCRKODU FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toDouble(), 3.0);
        EXPECT_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toDouble(), 750.0);
        EXPECT_EQ(sql(QStringLiteral("SELECT TEMINAT_MI FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toString(),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(sayi(QStringLiteral("CEKSENET")), 4);
    // Four guarantees are stored, yet neither the account nor the cash movements gained a row.
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
}

TEST_F(TemCekSen, WithoutCurrenciesOnlyTheLocalAmountShowsAndTheRadioSwitchesTheGroups) {
    kart("MTC", [&](TK_TemCekSenF* k) {
        EXPECT_TRUE(k->DBRGKPBDVZ->isVisibleTo(k));
        tus(k->DBDateTARIHI, Qt::Key_F2, Qt::ControlModifier);
        // A new record starts in local currency, so the currency group stays away until KPBDVZ
        // changes.
        EXPECT_FALSE(k->GroupBoxDVZ->isVisibleTo(k));
        EXPECT_TRUE(k->GroupBoxKPB->isEnabled());
        // The field is set rather than the radio clicked, so the card has to follow the data
        // itself.
        f(c(), "KPBDVZ").setValue(QStringLiteral("0"));
        EXPECT_TRUE(k->GroupBoxDVZ->isVisibleTo(k));
        EXPECT_FALSE(k->GroupBoxKPB->isEnabled());
    });
    // Changed between two openings: the second card has to come up without the currency choice and
    // with the local amount still usable.
    ayar("DVZKUL", "0");
    kart("MTC", [&](TK_TemCekSenF* k) {
        EXPECT_FALSE(k->DBRGKPBDVZ->isVisibleTo(k));
        EXPECT_FALSE(k->GroupBoxDVZ->isVisibleTo(k));
        EXPECT_TRUE(k->GroupBoxKPB->isVisibleTo(k));
        EXPECT_TRUE(k->GroupBoxKPB->isEnabled());
    });
}

TEST_F(TemCekSen, KindFiltersListTheirGuaranteesAndTheListStartsEmpty) {
    teminat(1, "Alınan Teminat Çeki", "Portföy", 100);
    teminat(2, "Alınan Teminat Snd.", "İade Edildi", 200);
    teminat(3, "Verilen Teminat Çeki", "Teminatta", 300);
    teminat(4, "Verilen Teminat Snd.", "Geri Alındı", 400);
    // An ordinary customer cheque with TEMINAT_MI 0. If it slipped into the list, the unfiltered
    // total would be 1.900,00 instead of 1.000,00.
    calistir(U("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, KPBDVZ, KPB_TUTAR, TEMINAT_MI) "
               "VALUES (5, 'Müşteri Çeki', 'Portföy', '1', 900, '0')"));
    // The totals follow from the four amounts: all kinds 100 + 200 + 300 + 400 = 1.000, received
    // 100 + 200 = 300, given 300 + 400 = 700. A null kind or state leaves the box as the mode set
    // it, while a blank one means no restriction. Mode 3 finds nothing because the only received
    // note has already been returned.
    const struct {
        int mod;
        const char* tur;
        const char* durum;
        std::set<double> kodlar;
        const char* borc;
    } cases[] = {
        {0, " ", " ", {1, 2, 3, 4}, "1.000,00"},
        {1, nullptr, nullptr, {1, 2}, "300,00"},
        {2, nullptr, nullptr, {3, 4}, "700,00"},
        {0, "Alınan Teminat Çeki", " ", {1}, "100,00"},
        {0, " ", "Teminatta", {3}, "300,00"},
        {3, nullptr, nullptr, {}, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mod);
        liste(k.mod, [&](TF_TemCekSenAraF* l) {
            EXPECT_FALSE(D_CekSen->CekSen_Ara_Ds.active());
            EXPECT_EQ(l->GroupBoxODEME->isVisibleTo(l), k.mod == 3);
            if (k.tur) l->ComboEVRAK_TR->setCurrentText(U(k.tur));
            if (k.durum) l->ComboEVRAK_DR->setCurrentText(U(k.durum));
            tus(l->ZTRXDBGrid1, Qt::Key_F2);
            EXPECT_EQ(kodlar(), k.kodlar);
            // No total is expected where nothing is listed.
            if (!k.borc) return;
            // without payments the balance is the listed total
            EXPECT_EQ(toplam(l, QStringLiteral("TL")),
                      (QStringList{U(k.borc), QStringLiteral("0,00"), U(k.borc), U("Borç")}));
        });
    }
}

TEST_F(TemCekSen, TheFourthModeCountsPaymentsAndTheCarriedOverPaidAmount) {
    // DEVIR_ODENEN is an amount paid without any CARIHR row behind it, which the list has to count
    // all the same.
    teminat(1, "Alınan Teminat Snd.", "Portföy", 1000, 3, QStringLiteral("DEVIR_ODENEN=150"));
    teminat(2, "Alınan Teminat Snd.", "Portföy", 2000);
    // Already returned, so its 5000 must stay out of both the rows and the total.
    teminat(3, "Alınan Teminat Snd.", "İade Edildi", 5000);
    odeme(10, 1, 300);
    odeme(11, 1, 200);
    liste(3, [&](TF_TemCekSenAraF* l) {
        EXPECT_FALSE(l->ComboEVRAK_TR->isEnabled());
        EXPECT_EQ(l->ComboEVRAK_DR->currentText(), U("Portföy"));
        tus(l->ZTRXDBGrid1, Qt::Key_F2);
        EXPECT_EQ(kodlar(), (std::set<double>{1, 2}));
        // Debit is 1000 + 2000 = 3.000. Credit is the payments 300 + 200 plus the carried-over 150
        // = 650, which leaves a balance of 2.350 on the debit side.
        EXPECT_EQ(toplam(l, QStringLiteral("TL")),
                  (QStringList{QStringLiteral("3.000,00"), QStringLiteral("650,00"), QStringLiteral("2.350,00"),
                               U("Borç")}));
        // RxOdeme follows the selected guarantee, and kodlar() has left the cursor at the end.
        ASSERT_TRUE(D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), 1.0));
        // Two payments plus one row made up for the carried-over amount, which comes first.
        ASSERT_EQ(l->RxOdeme.recordCount(), 3);
        l->RxOdeme.first();
        EXPECT_EQ(s(l->RxOdeme, "IS_TURU"), QStringLiteral("Devir"));
        EXPECT_EQ(s(l->RxOdeme, "ACIKLAMA"), U("Önceki yıllardan ödenenler toplamı."));
        EXPECT_EQ(f(l->RxOdeme, "TUTAR").asFloat(), 150.0);
        EXPECT_EQ(s(l->RxOdeme, "DVZBRM"), QStringLiteral("TL"));
        ASSERT_TRUE(D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), 2.0));
        // Guarantee 2 has no payments and nothing carried over, so the rows of guarantee 1 have to
        // disappear.
        EXPECT_EQ(l->RxOdeme.recordCount(), 0);
    });
}

TEST_F(TemCekSen, AQuickPaymentOnAForeignGuaranteeIsACashMovementTiedToIt) {
    // 1000 USD at 30.5 is the 30500 given as the local amount. KPBDVZ 0 makes the currency the one
    // that counts.
    teminat(1, "Alınan Teminat Snd.", "Portföy", 30500, 3, QStringLiteral("KPBDVZ='0', DVZBRM='USD', DVZ_TUTAR=1000"));
    liste(3, [&](TF_TemCekSenAraF* l) {
        tus(l->ZTRXDBGrid1, Qt::Key_F2);
        ASSERT_EQ(kodlar(), (std::set<double>{1}));
        // A currency guarantee is totalled in its own row and currency, not by its local amount.
        EXPECT_EQ(toplam(l, QStringLiteral("USD")).value(0), QStringLiteral("1.000,00"));
        // an amount of 0 records nothing and keeps the dialog
        testmodal::whenOpen<TK_TeminatOdemeF>([&](TK_TeminatOdemeF* d) {
            mesajlar.clear();
            QTest::mouseClick(d->BtnKaydet, Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(0), U("Ödeme Tutarını girmelisiniz..."));
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
            EXPECT_EQ(d->LabelDVZBRM->text(), QStringLiteral("USD"));
            yaz(d->RxCalcTUTAR, QStringLiteral("500"));
            yaz(d->EditACIKLAMA, QStringLiteral("Taksit"));
            QTest::mouseClick(d->BtnKaydet, Qt::LeftButton);
            // The messages were not emptied after the refusal, which is still at index 0, so the
            // success message is at 1.
            EXPECT_EQ(mesajlar.value(1), U("Ödeme işlemi tamamlandı..."));
        });
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        // back on the guarantee, its payment listed and counted
        EXPECT_EQ(f(D_CekSen->CekSen_Ara_Ds, "BLCSKODU").asFloat(), 1.0);
        ASSERT_EQ(l->RxOdeme.recordCount(), 1);
        EXPECT_EQ(s(l->RxOdeme, "IS_TURU"), QStringLiteral("Nakit"));
        EXPECT_EQ(toplam(l, QStringLiteral("USD")).value(1), QStringLiteral("500,00"));
    });
    // Has to be exactly one row, since v() selects from CARIHR without a condition.
    ASSERT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    const auto v = [&](const char* kolon) {
        return sql(QStringLiteral("SELECT %1 FROM CARIHR").arg(QLatin1String(kolon)));
    };
    EXPECT_EQ(v("DOVIZ").toDouble(), 500.0);
    EXPECT_EQ(v("DVZBRM").toString(), QStringLiteral("USD"));
    // 500 USD at 30.5 is 15250 in local currency.
    EXPECT_EQ(v("TUTAR").toDouble(), 500 * 30.5) << "the local amount at the payment date's rate";
    EXPECT_EQ(v("IS_TURU").toString(), QStringLiteral("Nakit"));
    EXPECT_EQ(v("TUTAR_TURU").toString(), QStringLiteral("0"));
    EXPECT_EQ(v("TEMINAT_BLKODU").toDouble(), 1.0);
    EXPECT_EQ(v("BLCRKODU").toDouble(), 3.0);
    EXPECT_EQ(v("ACIKLAMA").toString(), QStringLiteral("Taksit"));
    // The payment is in cash, so the account movement is matched by one at the cash desk.
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 1);
    // Paying 500 of 1000 does not change the state of the guarantee.
    EXPECT_EQ(sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=1")).toString(), U("Portföy"));
}

TEST_F(TemCekSen, AForeignGuaranteeOfAnAccountWithoutCurrenciesIsNotPaid) {
    // Belongs to account 4, which keeps no currency account, while the guarantee itself is in USD.
    teminat(1, "Alınan Teminat Snd.", "Portföy", 30500, 4, QStringLiteral("KPBDVZ='0', DVZBRM='USD', DVZ_TUTAR=1000"));
    liste(3, [&](TF_TemCekSenAraF* l) {
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı..."));
        tus(l->ZTRXDBGrid1, Qt::Key_F2);
        mesajlar.clear();
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        // Exactly one message, so the refusal is neither preceded nor followed by another.
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].contains(U("Yerel Ltd")));
        EXPECT_TRUE(mesajlar[0].endsWith(U("Döviz hesabı kullanmıyor, Cari Hesap Bilgilerini kontrol ediniz !")));
    });
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
}

TEST_F(TemCekSen, TheCardOpensOnTheListedGuaranteeAndTheListReturnsToIt) {
    teminat(1, "Alınan Teminat Çeki", "Portföy", 100);
    teminat(2, "Verilen Teminat Snd.", "Teminatta", 200);
    liste(0, [&](TF_TemCekSenAraF* l) {
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş Kayıt Bulunamadı..."));
        tus(l->ZTRXDBGrid1, Qt::Key_F2);
        ASSERT_TRUE(D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), 2.0));
        testmodal::whenOpen<TK_TemCekSenF>([&](TK_TemCekSenF* k) {
            // Not set by this test: the list has to derive KTS from the row's kind, Verilen
            // Teminat Snd., before it opens the card.
            EXPECT_EQ(CekSenTuru, QStringLiteral("KTS"));
            EXPECT_EQ(f(c(), "BLCSKODU").asFloat(), 2.0);
            c().edit();
            // Qt does not emit activated when the index is set from code, only when a user picks
            // an entry. The signal is sent by hand so that the card reacts as it would to a real
            // choice; index 1 is Geri Alındı.
            k->DBComboEVRDRM->setCurrentIndex(1);
            emit k->DBComboEVRDRM->activated(1);
            tus(k->DBDateTARIHI, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(c().state(), db::DataSetState::Browse);
            k->close();
        });
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        // The list must show the state saved on the card and stand on the same guarantee again,
        // although the card wrote through a different dataset.
        EXPECT_EQ(f(D_CekSen->CekSen_Ara_Ds, "BLCSKODU").asFloat(), 2.0);
        EXPECT_EQ(s(D_CekSen->CekSen_Ara_Ds, "EVRAK_DURUMU"), U("Geri Alındı"));
    });
}

} // namespace
