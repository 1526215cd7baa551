// The transport slip card from the main menu on a fresh year database: slips
// typed with the keys and the mouse and read back from NAKLIYE, NAK_HR and
// the postings (CARIHR, KASAHR, BANKAHR, the cheque portfolio); the fee and
// currency rules of its pages; invoicing and printing of the slip shown.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "platform/AppException.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/mainwindow/RaporSecim.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Each test gets the settings, rates, desk, bank, accounts and slip definitions seeded here,
// drives the card through real key and mouse events, and then checks either the live datasets
// through d() and l() or the stored rows through deger and say. The receiver account ALICI, whose
// key is ilkCari, comes from the base fixture.
class NakliyeKart : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so without this
        // check the seeding would go on against a half-built fixture.
        if (HasFatalFailure()) return;
        // Settings the expected values lean on: NAKLIYE_OTO_HESAPLA makes a new slip start with
        // the automatic fee ticked, and KASA_ADI is the desk expected when the payment kind is
        // Nakit.
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"KASA_ADI", "ANA KASA"}, std::pair{"NKOTONO", "0"},
                            std::pair{"NAKLIYE_OTO_HESAPLA", "1"}, std::pair{"NAKLIYE_ISTURU", "2"},
                            std::pair{"DVZ_ISLEM1", "1"}, std::pair{"DVZ_ISLEM2", "1"}, std::pair{"DVZ_ISLEM3", "1"},
                            std::pair{"DVZ_ISLEM4", "1"}, std::pair{"CHKPBDVZ", "0"}, std::pair{"CHDVZ_HES_ISLE", "0"},
                            std::pair{"NAK_MUDAHALE", "1"}})
            ayar(n, QString::fromLatin1(v));
        ayar("PRBRHASSAS", 2);
        ayar("DVZHASSAS", 2);
        ayar("STOKFIYAT_HAS", 2);
        // The precisions are read from the settings dataset, so this has to follow the three ayar
        // calls above.
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 31)"));
        // The two rates differ on purpose, so a result shows which one was used: 10 USD give 300
        // at the buying rate and would give 310 at the selling rate. The date is the one the
        // refusal of a zero rate has to name.
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                                "VALUES (1, 1, 'USD', 30, 31, '2026-01-31')"));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (901, 'ANA KASA', 'X')"));
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (902, 'VADESIZ', 'TL')"));
        // the definitions the slip draws on
        calistir(QStringLiteral("INSERT INTO NAK_GRUP (BLNGKODU, GRUP_ADI) VALUES (1, 'EV')"));
        calistir(QStringLiteral("INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (1, 'MERKEZ')"));
        // The point carries the key of the line above, so DEPO belongs to MERKEZ. A test that
        // types another group, line or point needs its own row here, since the card asks about a
        // group it does not know.
        calistir(QStringLiteral("INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (1, 1, 'DEPO')"));
        calistir(QStringLiteral("INSERT INTO NAK_SOFOR (BLNK_SFKODU, ADI, SOYADI, PLAKA) VALUES (1, 'Ahmet', 'Kaya', "
                                "'34 AB 12')"));
        // The sender starts without a currency and DOLARCI has USD. Tests pick accounts by the
        // start of the title, so the titles must stay distinguishable by their first word.
        gonderen = cari("GONDEREN", QStringLiteral("Gonderen Ltd"));
        dolarci = cari("DOLARCI", U("Dolar Ticaret"), {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
        // The data module has to exist before a card is opened, because d() and l() reach its
        // datasets through D_Nakliye.
        nak = std::make_unique<TD_Nakliye>();
        NakliyeFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    // An open modal window goes first, while the module it works on still exists. The three
    // globals outlive a test, so a leftover key or flag would change how the next test's card
    // opens.
    void TearDown() override {
        testmodal::closeActive();
        nak.reset();
        NakliyeKartAcik = false;
        AcilacakNakliyeKodu = 0;
        NakliyeFaturalama = false;
        FaturaFormTest::TearDown();
    }

    // The reference is good only while nak holds the module; do not keep one past TearDown.
    static db::DataSet& d() { return D_Nakliye->Nakliye_Ds; }
    static db::DataSet& l() { return D_Nakliye->NakHr_T; }
    QVariant deger(const QString& s, const QVariantList& v = {}) { return sql(s, v); }
    int say(const QString& s, const QVariantList& v = {}) { return sql(s, v).toInt(); }

    // Opens the card, runs the given step inside it, and returns once the card is done. A failed
    // ASSERT in the step leaves only the lambda, so the checks written after kartta still run and
    // may fail as a consequence.
    void kartta(std::function<void(TK_NakliyeF&)> Adim) {
        formdaAc<TK_NakliyeF>("esellmFii1", &NakliyeKart::d, std::move(Adim));
    }
    // The account whose title starts so, by F5 (sender) or F6 (receiver).
    static void taraf(TK_NakliyeF& f, bool gon, const QString& kod) {
        // The choice has to be armed before the key is sent, because the key opens the account
        // list and the call would otherwise wait there with nobody to answer. The card is made the
        // active window again afterwards so that later keys reach it.
        cariSecilince(kod);
        QTest::keyClick(&f, gon ? Qt::Key_F5 : Qt::Key_F6);
        QApplication::setActiveWindow(&f);
    }
    // Text typed into a control, then Tab.
    static void yaz(TK_NakliyeF& f, QWidget* w, const QString& t) {
        belgeOdak(f, w);
        // Selecting the old text first makes the typing replace it; otherwise a second value such
        // as 150 would be added to the 100 already there. An editable combo needs the same on its
        // inner line edit.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
        QTest::keyClicks(w, t);
        // Leaving the field is what hands the value over. Tab goes to whatever holds the focus
        // now, which may be an inner editor and not w itself, and to w when nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void belgeOdak(TK_NakliyeF& f, QWidget* w) {
        f.Odakla(w->objectName());
        w->setFocus();
        QApplication::processEvents();
    }
    // A goods line by F7 and the keys of the grid, saved by F8.
    static void satir(TK_NakliyeF& f, const char* miktar, const char* fiyat, const QString& birim, const QString& cinsi) {
        // F7 opens a new line and F8 stores it. The cells are reached by field name, so the column
        // order of the grid does not matter, and the Tab after each cell closes its editor.
        // Quantity and price are texts so that a value like -1 is typed as a user would.
        tus(f, Qt::Key_F7);
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        const auto hucre = [g](const char* alan, const QString& t) {
            g->SelectField(QString::fromLatin1(alan));
            gridYaz(g, t);
            gridTus(g, Qt::Key_Tab);
        };
        hucre("MIKTARI", QString::fromLatin1(miktar));
        hucre("FIYATI", QString::fromLatin1(fiyat));
        hucre("BIRIMI", birim);
        hucre("CINSI", cinsi);
        tus(f, Qt::Key_F8);
    }
    // A key of the card's commands.
    static void tus(TK_NakliyeF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&f, k, m);
        QApplication::processEvents();
    }
    static void tikla(QAbstractButton* b) {
        // The click lands near the left edge, on the indicator. A check box reacts only on its
        // indicator and label, so a click in the middle of a wide control with a short caption
        // could miss it.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }
    static void secenek(TsDBRadioGroup* r, int i) {
        // Counts from 0 in the order of the child buttons. An index out of range gives a null
        // pointer, which the next line turns into a test failure instead of a crash.
        auto* b = r->findChildren<QRadioButton*>().value(i);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }
    // The slip header as the road fills it: sender, receiver, number, group, line, point, driver, plate.
    void baslik(TK_NakliyeF& f, const QString& no) {
        // Choosing the sender by F5 also starts the new slip when none is shown, so it comes
        // before the fields, which are disabled until then. The texts match the rows seeded in
        // SetUp, so no question about an unknown definition interrupts the typing.
        taraf(f, true, QStringLiteral("Gonderen"));
        taraf(f, false, QStringLiteral("ALICI"));
        yaz(f, f.DBEditFIS_NO, no);
        yaz(f, f.DBComboGRUBU, QStringLiteral("EV"));
        yaz(f, f.DBComboHAT, QStringLiteral("MERKEZ"));
        yaz(f, f.DBComboNOKTA, QStringLiteral("DEPO"));
        yaz(f, f.DBEditSOFOR, U("Ahmet Kaya"));
        yaz(f, f.DBEditPLAKA, QStringLiteral("34 AB 12"));
    }
    // Reports nothing itself: a refused save leaves the dataset in edit state, which is why
    // callers check d().editing() and print the collected messages.
    static void kaydet(TK_NakliyeF& f) { tus(f, Qt::Key_F2, Qt::AltModifier); }
    static QString m(db::DataSet& ds, const char* a) { return ds.fieldByName(QString::fromLatin1(a)).asString(); }
    static double s(db::DataSet& ds, const char* a) { return ds.fieldByName(QString::fromLatin1(a)).asFloat(); }

    // Owns the module; TearDown releases it before the base fixture is taken down.
    std::unique_ptr<TD_Nakliye> nak;
    double gonderen = 0, dolarci = 0;
};

TEST_F(NakliyeKart, FromTheMenuNoSlipIsShownAndEachCommandOnOneAsksForIt) {
    kartta([&](TK_NakliyeF& f) {
        EXPECT_FALSE(f.PanelGNAL->isEnabled());
        EXPECT_FALSE(f.PageUCRET->isEnabled());
        EXPECT_FALSE(f.DBCheckDVZKUL->isVisible());
        EXPECT_TRUE(f.EskiFisler->isEnabled()) << "the slip list comes with the module";
        const QString sec = U("Nakliye Fişini seçiniz...");
        // The first entry spells out the pair type so that the braced entries after it can convert
        // to it. Every command has to give exactly one prompt and leave the dataset out of edit
        // state.
        for (auto [ad, tetik] : {std::pair<const char*, std::function<void()>>{"Alt+T", [&] { tus(f, Qt::Key_T, Qt::AltModifier); }},
                                 {"Alt+R", [&] { tus(f, Qt::Key_R, Qt::AltModifier); }},
                                 {"Faturalandır", [&] { f.Faturalandir->trigger(); }},
                                 {"F4", [&] { tus(f, Qt::Key_F4); }},
                                 {"Ctrl+F4", [&] { tus(f, Qt::Key_F4, Qt::ControlModifier); }}}) {
            SCOPED_TRACE(ad);
            mesajlar.clear();
            tetik();
            EXPECT_EQ(mesajlar, QStringList{sec});
            EXPECT_FALSE(d().editing());
        }
        // F5 starts a new slip with the sender chosen
        taraf(f, true, QStringLiteral("Gonderen"));
        // No new-slip command was sent before this, so the insert state comes from the choice of
        // the sender alone.
        ASSERT_EQ(d().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(f.PanelGNAL->isEnabled());
        EXPECT_EQ(m(d(), "GON_UNVANI"), QStringLiteral("Gonderen Ltd"));
        EXPECT_EQ(m(d(), "GON_CARIKODU"), QStringLiteral("GONDEREN"));
        EXPECT_EQ(m(d(), "GON_ADISOYADI"), QStringLiteral("Ali Veli"));
        EXPECT_EQ(s(d(), "GON_BLCRKODU"), gonderen);
        EXPECT_EQ(f.DBEditGON_UNVANI->text(), QStringLiteral("Gonderen Ltd"));
    });
}

// One slip is typed, saved and checked for each payment kind. All four have the same amounts: a
// fee of 2 x 10 = 20, with the line of -1 x 5 left out of it, and a payment of 15. Only the place
// where the payment is posted differs.
TEST_F(NakliyeKart, ASlipTypedByKeysIsSavedWithItsLinesAndEachPaymentKindsPostings) {
    const struct Odeme {
        const char* tur;
        int kasa, banka, cek;
        const char* cekTipi;
    } odemeler[] = {{"Nakit", 1, 0, 0, ""},
                    {"Dekont", 0, 1, 0, ""},
                    {"Çek", 0, 0, 1, "Müşteri Çeki"},
                    {"Senet", 0, 0, 1, "Müşteri Senedi"}};
    int sira = 0;
    for (const Odeme& o : odemeler) {
        const QString tur = U(o.tur);
        SCOPED_TRACE(o.tur);
        // Typed in small letters on purpose; the checks below look the slip up in capitals, nk-1
        // being stored as NK-1.
        const QString no = QStringLiteral("nk-%1").arg(++sira);
        mesajlar.clear();
        kartta([&](TK_NakliyeF& f) {
            baslik(f, no);
            satir(f, "2", "10", QStringLiteral("Koli"), QStringLiteral("Kitap"));
            satir(f, "-1", "5", QStringLiteral("Adet"), QStringLiteral("Masa"));
            // The panel shows the number of goods lines.
            EXPECT_EQ(f.StatusPanel2->text(), QStringLiteral("2"));
            // the receiver pays, posted on the account, paid with the slip
            tikla(f.DBCheckCARIHRK);
            // With the receiver paying, the payment page appears only once the fee is posted on
            // the account, so the click above has to come first.
            ASSERT_TRUE(f.PageUCRET->isTabVisible(1));
            f.PageUCRET->setCurrentIndex(1);
            tikla(f.DBCheckODEME);
            EXPECT_TRUE(f.GroupODEME->isVisible());
            yaz(f, f.RxODENEN_TUTAR, QStringLiteral("15"));
            sec(f.DBComboBox1, tur);
            EXPECT_EQ(f.GroupKASA->isVisible(), o.kasa == 1);
            EXPECT_EQ(f.GroupBANKA->isVisible(), o.banka == 1);
            // The bank has to be chosen by hand, while the desk is filled in by the card when the
            // kind is Nakit.
            if (o.banka) sec(f.DBComboBANKA, QStringLiteral("VADESIZ"));
            kaydet(f);
            EXPECT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        });
        // The same bound value serves the slip and its movements, since CARIHR carries the slip
        // number in EVRAKNO.
        const QVariantList k{no.toUpper()};
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE WHERE FIS_NO=?"), k), 1)
            << mesajlar.join('|').toStdString();
        const QString nk = QStringLiteral(" FROM NAKLIYE WHERE FIS_NO=?");
        EXPECT_EQ(deger("SELECT GRUBU" + nk, k).toString(), QStringLiteral("EV"));
        EXPECT_EQ(deger("SELECT HAT" + nk, k).toString(), QStringLiteral("MERKEZ"));
        EXPECT_EQ(deger("SELECT NOKTA" + nk, k).toString(), QStringLiteral("DEPO"));
        EXPECT_EQ(deger("SELECT SOFOR" + nk, k).toString(), U("Ahmet Kaya"));
        EXPECT_EQ(deger("SELECT PLAKA" + nk, k).toString(), QStringLiteral("34 AB 12"));
        // No step above asked for the description, so the text found here was built on the way to
        // the save. It names the negative line too, although the fee leaves that line out.
        EXPECT_EQ(deger("SELECT ACIKLAMA" + nk, k).toString(), QStringLiteral("2 Koli Kitap, -1 Adet Masa"));
        EXPECT_DOUBLE_EQ(deger("SELECT NAK_UCRETI" + nk, k).toDouble(), 20.0);
        EXPECT_DOUBLE_EQ(deger("SELECT TOPL_NAKUCR" + nk, k).toDouble(), 20.0);
        EXPECT_EQ(deger("SELECT ISL_TURU" + nk, k).toString(), tur);
        const QVariant anahtar = deger("SELECT BLNKKODU" + nk, k);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HR WHERE BLNKKODU=?"), {anahtar}), 2);
        // The stored lines keep their signs: 20 - 5 = 15, against a fee of 20. It equals the
        // payment of 15 only by the choice of numbers.
        EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT SUM(TUTARI) FROM NAK_HR WHERE BLNKKODU=?"), {anahtar}).toDouble(),
                         15.0);
        // the fee debited and the payment credited to the receiver, both transport movements
        const QString ch = QStringLiteral(" FROM CARIHR WHERE EVRAKNO=? AND BLCRKODU=%1 AND NAKCARI='1'").arg(ilkCari);
        EXPECT_DOUBLE_EQ(deger("SELECT SUM(KPB_BTUT)" + ch, k).toDouble(), 20.0);
        EXPECT_DOUBLE_EQ(deger("SELECT SUM(KPB_ATUT)" + ch, k).toDouble(), 15.0);
        // Nakit and Dekont expect an empty text, which a NULL also reads as.
        EXPECT_EQ(deger("SELECT MAX(CEK_TIPI)" + ch + " AND TUTAR_TURU='0'", k).toString(), U(o.cekTipi));
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KASA_ADI='ANA KASA' AND KPB_TUTAR=15")), o.kasa);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM BANKAHR WHERE BANKA_ADI='VADESIZ'")), o.banka);
        // Cheques and notes are not deleted between rounds, so their count grows: 0 for the first
        // two kinds, 3 - 2 = 1 after Çek and 4 - 2 = 2 after Senet.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CEKSENET WHERE KPB_TUTAR=15")), sira >= 3 ? sira - 2 : 0);
        // The desk and bank rows are removed so that the next round counts from zero; the desk row
        // left by Nakit would otherwise break the 0 expected for Dekont.
        calistir(QStringLiteral("DELETE FROM BANKAHR"));
        calistir(QStringLiteral("DELETE FROM KASAHR"));
    }
}

TEST_F(NakliyeKart, ASavedSlipResavedWithAnotherFeeIsPostedAgainAndItsDeleteRemovesEverything) {
    double kod = 0;
    kartta([&](TK_NakliyeF& f) {
        baslik(f, QStringLiteral("R-1"));
        // A new slip starts with the automatic fee, which keeps the fee field disabled; unticking
        // it opens the field for typing.
        tikla(f.DBCheckOTOHESAP);  // the fee typed
        EXPECT_TRUE(f.RxNAK_UCRETI->isEnabled());
        yaz(f, f.RxNAK_UCRETI, QStringLiteral("100"));
        yaz(f, f.RxISK_TUT, QStringLiteral("10"));
        // 100 less the discount of 10.
        EXPECT_DOUBLE_EQ(s(d(), "TOPL_NAKUCR"), 90.0);
        tikla(f.DBCheckCARIHRK);
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        // The key is read after the save and while the card is still open; it is used below to
        // open the same slip again.
        kod = s(d(), "BLNKKODU");
    });
    // The key of the account movement that the slip remembers, kept to compare with the one after
    // the second save.
    const QVariant ilk = deger(QStringLiteral("SELECT BLCHKODU1 FROM NAKLIYE WHERE BLNKKODU=?"), {kod});
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT SUM(KPB_BTUT) FROM CARIHR WHERE NAKCARI='1'")).toDouble(), 90.0);
    // opened again by its key: the fee changed and saved
    AcilacakNakliyeKodu = kod;
    // The key set just above tells the card which slip to show, so it opens filled and enabled
    // instead of empty.
    kartta([&](TK_NakliyeF& f) {
        ASSERT_TRUE(f.PanelGNAL->isEnabled());
        EXPECT_EQ(f.DBEditFIS_NO->text(), QStringLiteral("R-1"));
        yaz(f, f.RxNAK_UCRETI, QStringLiteral("150"));
        // Typing into a stored slip is enough to put it into edit state; no command is needed. The
        // discount of 10 was stored, so the total is 150 - 10 = 140.
        EXPECT_EQ(d().state(), db::DataSetState::Edit);
        EXPECT_DOUBLE_EQ(s(d(), "TOPL_NAKUCR"), 140.0);
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
    });
    // Still one movement: the second save replaces the first posting and does not add to it, which
    // would have given 230.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE NAKCARI='1'")), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT SUM(KPB_BTUT) FROM CARIHR WHERE NAKCARI='1'")).toDouble(), 140.0);
    const QVariant yeni = deger(QStringLiteral("SELECT BLCHKODU1 FROM NAKLIYE WHERE BLNKKODU=?"), {kod});
    // The movement is posted anew under a new key, so nothing may hold on to the old one. The next
    // check makes sure that the key kept in the slip leads to a row that exists.
    EXPECT_NE(yeni.toDouble(), ilk.toDouble());
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE BLCHKODU=?"), {yeni}), 1);
    // the delete (Ctrl+F3, confirmed) takes the slip, its lines and its movements
    AcilacakNakliyeKodu = kod;
    kartta([&](TK_NakliyeF& f) {
        // The answer is queued before the key, since the question is asked while the key is being
        // handled.
        cevaplar = {mrYes};
        tus(f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_FALSE(f.PanelGNAL->isEnabled()) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAK_HR")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE NAKCARI='1'")), 0);
}

TEST_F(NakliyeKart, GoodsLinesBuildTheDescriptionAndTheAutomaticFee) {
    kartta([&](TK_NakliyeF& f) {
        tus(f, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(d().state(), db::DataSetState::Insert);
        // Comes from NAKLIYE_OTO_HESAPLA = 1 in SetUp.
        EXPECT_TRUE(f.DBCheckOTOHESAP->isChecked()) << "the setting's automatic fee";
        satir(f, "2", "10", QStringLiteral("Koli"), QStringLiteral("Kitap"));
        satir(f, "-1", "5", QStringLiteral("Adet"), QStringLiteral("Masa"));
        EXPECT_TRUE(m(d(), "ACIKLAMA").isEmpty()) << "built from whole lines only";
        // Ctrl+A in the description's own edit
        belgeOdak(f, f.DBEditACIKLAMA);
        // Ctrl+A normally selects all text in a line edit. It is sent to the edit itself to show
        // that the command wins there too.
        QTest::keyClick(f.DBEditACIKLAMA, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(m(d(), "ACIKLAMA"), QStringLiteral("2 Koli Kitap, -1 Adet Masa"));
        EXPECT_DOUBLE_EQ(s(d(), "NAK_UCRETI"), 20.0) << "the negative line is left out of the fee";
        // The negative line is left out of the quantity as well; a plain sum would give 2 - 1 = 1.
        EXPECT_DOUBLE_EQ(s(d(), "MIKTAR_TOPLAM"), 2.0);
        // 1 stands for a fee in local money; the currency slips further down have 0 here.
        EXPECT_EQ(m(d(), "KPBDVZ"), QStringLiteral("1"));
        // With the automatic fee the amount follows the lines, so neither the field nor the choice
        // beside it may be changed by hand.
        EXPECT_FALSE(f.RxNAK_UCRETI->isEnabled());
        EXPECT_FALSE(f.DBRadioGroup2->isEnabled());
        // both descriptions filled: neither changes, the fee still follows the lines
        d().fieldByName(QStringLiteral("ACIKLAMA_2")).setValue(QStringLiteral("elle"));
        // Adds 1 x 7 to the fee, which becomes 20 + 7 = 27 below even though both descriptions
        // stay as they are.
        satir(f, "1", "7", QStringLiteral("Koli"), QStringLiteral("Defter"));
        // Sent to the card this time, so the command works outside the description's edit as well.
        tus(f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(m(d(), "ACIKLAMA"), QStringLiteral("2 Koli Kitap, -1 Adet Masa"));
        EXPECT_EQ(m(d(), "ACIKLAMA_2"), QStringLiteral("elle"));
        EXPECT_DOUBLE_EQ(s(d(), "NAK_UCRETI"), 27.0);
        EXPECT_EQ(f.StatusPanel2->text(), QStringLiteral("3"));
    });
}

TEST_F(NakliyeKart, UpAndDownInTheUnitCellWalkItsPickList) {
    // The ends do not wrap: Adet stays on Up and Balya on Down. Kutu moves down to the same entry
    // as Adet does, as if the walk had begun at the top of the list.
    const struct {
        const char* once;
        Qt::Key tus;
        const char* sonra;
    } durumlar[] = {{"Adet", Qt::Key_Up, "Adet"}, {"Adet", Qt::Key_Down, "Sandık"}, {"Kutu", Qt::Key_Down, "Sandık"},
                    {"Koli", Qt::Key_Up, "Çuval"}, {"Balya", Qt::Key_Down, "Balya"}};
    kartta([&](TK_NakliyeF& f) {
        tus(f, Qt::Key_F2, Qt::ControlModifier);
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        for (const auto& c : durumlar) {
            SCOPED_TRACE(std::string(c.once) + (c.tus == Qt::Key_Up ? " up" : " down"));
            tus(f, Qt::Key_F7);  // each on a new line, the one before saved
            g->SelectField(QStringLiteral("BIRIMI"));
            // The typed text opens the cell's editor, the arrow key then acts on it, and Tab
            // stores the result, so the check reads the field and not the editor. The three steps
            // need this order.
            gridYaz(g, U(c.once));
            gridTus(g, c.tus);
            gridTus(g, Qt::Key_Tab);
            EXPECT_EQ(m(l(), "BIRIMI"), U(c.sonra)) << mesajlar.join('|').toStdString();
        }
        tus(f, Qt::Key_F8);
        // Four lines were saved by the next F7 and the last one by F8. A line with nothing but a
        // unit is accepted.
        EXPECT_EQ(l().recordCount(), int(std::size(durumlar)));
    });
}

TEST_F(NakliyeKart, TheGroupCheckAsksForAnUnknownGroupAndNoClearsIt) {
    kartta([&](TK_NakliyeF& f) {
        tus(f, Qt::Key_F2, Qt::ControlModifier);
        mesajlar.clear();
        yaz(f, f.DBComboGRUBU, QStringLiteral("ev"));
        // The comparison with the known groups ignores case. No answer is queued yet, and the
        // message list stays empty for the exact check below.
        EXPECT_TRUE(mesajlar.isEmpty()) << "a known group in small letters: " << mesajlar.join('|').toStdString();
        cevaplar = {mrNo};
        yaz(f, f.DBComboGRUBU, QStringLiteral("YOK"));
        EXPECT_EQ(mesajlar, QStringList{U("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?")});
        // After No the unknown text does not stay in the slip.
        EXPECT_TRUE(m(d(), "GRUBU").isEmpty());
    });
}

TEST_F(NakliyeKart, ThePayerSwitchMovesThePaymentPageAndTakesTheSendersCurrency) {
    // Done before the card opens, so that the sender is already a USD account when it is chosen.
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL='1', DVZBRM='USD' WHERE BLCRKODU=?"), {gonderen});
    kartta([&](TK_NakliyeF& f) {
        // The receiver is chosen first and the sender last, so DVZKUL staying 0 below shows that
        // the currency follows the payer and not the account chosen last.
        taraf(f, false, QStringLiteral("ALICI"));
        taraf(f, true, QStringLiteral("Gonderen"));
        EXPECT_TRUE(f.DBCheckCARIHRK->isVisible());
        EXPECT_FALSE(f.PageUCRET->isTabVisible(1)) << "the receiver pays and nothing is posted";
        EXPECT_EQ(m(d(), "DVZKUL"), QStringLiteral("0"));
        // The buttons count from 0 but the field stores 2 for this one: the sender pays.
        secenek(f.DBRadioGroup1, 1);
        EXPECT_EQ(m(d(), "GON_ALAN"), QStringLiteral("2"));
        // With the sender paying, the choice to post on the account goes away and the payment page
        // shows without it.
        EXPECT_FALSE(f.DBCheckCARIHRK->isVisible());
        EXPECT_TRUE(f.PageUCRET->isTabVisible(1));
        EXPECT_EQ(m(d(), "DVZKUL"), QStringLiteral("1"));
        EXPECT_EQ(m(d(), "DVZBRM"), QStringLiteral("USD"));
        EXPECT_EQ(m(d(), "KPBDVZ"), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(s(d(), "DVZ_ALIS"), 30.0) << "today's rate of the currency table";
        EXPECT_DOUBLE_EQ(s(d(), "DVZ_SATIS"), 31.0);
        EXPECT_TRUE(f.GroupDVZTUTAR->isVisible());
        EXPECT_TRUE(f.RxDVZ_NAKUCR->isVisible());
    });
}

TEST_F(NakliyeKart, ACurrencySlipConvertsAtItsRateAndARateOf0IsRefusedAtTheSave) {
    kartta([&](TK_NakliyeF& f) {
        baslik(f, QStringLiteral("D-1"));
        // The fee has to be typed in this test, so the automatic one is switched off first.
        tikla(f.DBCheckOTOHESAP);
        // Replaces the receiver set by baslik. The receiver pays on a new slip, so the slip takes
        // over this account's USD.
        taraf(f, false, QStringLiteral("Dolar"));
        ASSERT_EQ(m(d(), "DVZKUL"), QStringLiteral("1"));
        ASSERT_EQ(m(d(), "KPBDVZ"), QStringLiteral("0")) << "entered in currency";
        // Only the side the fee is entered in can be typed; the other one is worked out from it.
        ASSERT_TRUE(f.RxDVZ_NAKUCR->isEnabled());
        EXPECT_FALSE(f.RxNAK_UCRETI->isEnabled());
        yaz(f, f.RxDVZ_NAKUCR, QStringLiteral("10"));
        // 10 x 30, the buying rate; the selling rate would give 310.
        EXPECT_DOUBLE_EQ(s(d(), "NAK_UCRETI"), 300.0);
        EXPECT_DOUBLE_EQ(s(d(), "TOPL_NAKUCR"), 300.0);
        EXPECT_DOUBLE_EQ(s(d(), "DVZ_GENELTOP"), 10.0);
        // paid in local money: 150 are 5 dollars
        tikla(f.DBCheckCARIHRK);
        // The page can be used only because the fee is posted on the account, ticked in the line
        // before.
        f.PageUCRET->setCurrentIndex(1);
        tikla(f.DBCheckODEME);
        // The payment has its own switch for the money it is entered in: here local money,
        // although the fee of the same slip is in USD. So 150 / 30 = 5 below.
        EXPECT_EQ(m(d(), "KPBDVZ2"), QStringLiteral("1"));
        yaz(f, f.RxODENEN_TUTAR, QStringLiteral("150"));
        EXPECT_DOUBLE_EQ(s(d(), "ODENEN_TUTAR_DVZ"), 5.0);
        // a rate of 0: the converted side is 0, and the save is refused naming the currency and the date
        d().fieldByName(QStringLiteral("DVZ_ALIS")).setValue(0.0);
        f.PageUCRET->setCurrentIndex(0);
        yaz(f, f.RxDVZ_NAKUCR, QStringLiteral("12"));
        // 12 x 0 = 0: the earlier 300 must not stay beside the new currency amount.
        EXPECT_DOUBLE_EQ(s(d(), "NAK_UCRETI"), 0.0);
        mesajlar.clear();
        kaydet(f);
        // The refused save leaves the slip open for correction, with what was typed still in it.
        EXPECT_TRUE(d().editing());
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("USD"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("31.01.2026"))) << mesajlar[0].toStdString();
        EXPECT_DOUBLE_EQ(s(d(), "DVZ_NAKUCR"), 12.0) << "the typed values stay";
        // the rate entered again: the slip saves with both sides
        d().fieldByName(QStringLiteral("DVZ_ALIS")).setValue(30.0);
        // Typing the fee again makes the card convert it at the restored rate, so 10 x 30 = 300 is
        // posted below.
        yaz(f, f.RxDVZ_NAKUCR, QStringLiteral("10"));
        kaydet(f);
        EXPECT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
    });
    // One row: the refused save stored nothing of its own.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE")), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT SUM(KPB_BTUT) FROM CARIHR WHERE NAKCARI='1' AND BLCRKODU=?"),
                           {dolarci}).toDouble(),
                     300.0);
    EXPECT_EQ(deger(QStringLiteral("SELECT MAX(DVZBRM) FROM CARIHR WHERE NAKCARI='1'")).toString(), QStringLiteral("USD"));
}

TEST_F(NakliyeKart, ThePaymentKindShowsItsDeskOrBankAndClearsTheOther) {
    // Nakit comes twice, so the desk has to come back after Dekont and Senet have cleared it.
    const struct {
        const char* tur;
        bool kasa, banka;
        const char* kasaAdi;
    } turler[] = {{"Nakit", true, false, "ANA KASA"}, {"Dekont", false, true, ""}, {"Senet", false, false, ""},
                  {"Nakit", true, false, "ANA KASA"}, {"Çek", false, false, ""}};
    kartta([&](TK_NakliyeF& f) {
        tus(f, Qt::Key_F2, Qt::ControlModifier);
        // With the sender paying, the payment page is there without posting on the account first.
        secenek(f.DBRadioGroup1, 1);
        f.PageUCRET->setCurrentIndex(1);
        EXPECT_FALSE(f.GroupODEME->isVisible());
        tikla(f.DBCheckODEME);
        ASSERT_TRUE(f.GroupODEME->isVisible());
        for (const auto& t : turler) {
            SCOPED_TRACE(t.tur);
            sec(f.DBComboBox1, U(t.tur));
            EXPECT_EQ(f.GroupKASA->isVisible(), t.kasa);
            EXPECT_EQ(f.GroupBANKA->isVisible(), t.banka);
            // The desk is filled in by the choice of Nakit alone and emptied by the other kinds;
            // no step here picks it.
            EXPECT_EQ(m(d(), "KASA_ADI"), QString::fromLatin1(t.kasaAdi));
            // A bank is really chosen, so that the next kind, Senet, has something to clear.
            if (t.banka) sec(f.DBComboBANKA, QStringLiteral("VADESIZ"));
            if (!t.banka) {
                EXPECT_TRUE(m(d(), "BANKA_ADI").isEmpty());
            }
        }
        // the kind is chosen with the mouse: keys leave it
        f.DBComboBox1->setFocus();
        // Either key would move an ordinary combo box, the letter N to Nakit. The last row of the
        // table left Çek, and it has to stay.
        QTest::keyClick(f.DBComboBox1, Qt::Key_Down);
        QTest::keyClicks(f.DBComboBox1, QStringLiteral("N"));
        EXPECT_EQ(f.DBComboBox1->currentText(), U("Çek"));
    });
}

TEST_F(NakliyeKart, InvoicingTakesAReceiverPaidSlipOnceAndThenShowsItsInvoice) {
    ayar("SF_FTOTONO", QStringLiteral("1"));
    double kod = 0;
    kartta([&](TK_NakliyeF& f) {
        baslik(f, QStringLiteral("F-1"));
        satir(f, "3", "10", QStringLiteral("Koli"), QStringLiteral("Kitap"));
        // the sender pays: refused
        secenek(f.DBRadioGroup1, 1);
        // The slip is saved first, so the refusal that follows is about who pays and not about an
        // unfinished slip.
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        mesajlar.clear();
        f.Faturalandir->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Faturalandırma işlemi sadece ücret tipi \"Alıcıdan\" olan fişler için "
                                          "geçerlidir...")});
        // the receiver pays: a slip being edited is refused, a saved one asked and invoiced
        secenek(f.DBRadioGroup1, 0);
        mesajlar.clear();
        f.Faturalandir->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Lütfen irsaliye fiş kaydını tamamlayınız...")});
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        kod = s(d(), "BLNKKODU");
        mesajlar.clear();
        cevaplar = {mrYes};
        bool acildi = false;
        // The callback is armed before the command, because the invoice form opens while the
        // command is still running. When it gets no invoice form, it closes the modal window in
        // the way so that the test fails instead of hanging.
        acilinca<TK_FaturaF>([&](TK_FaturaF* fat) {
            if (!fat) return (void)testmodal::closeActive();
            acildi = true;
            // the invoice is made once the form is shown
            (void)QTest::qWaitFor([&] { return mesajlar.contains(U("Nakliye fişi faturalandırma işlemi tamamlanmıştır.")); });
            // h() is the invoice's header dataset; out of edit state means the invoice was stored
            // without anyone pressing save.
            EXPECT_FALSE(h().editing()) << "the invoice is saved: " << mesajlar.join('|').toStdString();
            fat->close();
        });
        f.Faturalandir->trigger();
        // Without this check, a form that never opened would skip the checks inside the callback
        // unnoticed.
        ASSERT_TRUE(acildi);
        EXPECT_TRUE(mesajlar.contains(U("Aktif nakliye fişini faturalandırmak istediğinizden eminmisiniz ?")))
            << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar.contains(U("Nakliye fişi faturalandırma işlemi tamamlanmıştır.")))
            << mesajlar.join('|').toStdString();
        // Read from the card's own dataset, so the card has to have taken over the invoice key
        // written during the invoicing.
        const double fatura = s(d(), "BLFTKODU");
        ASSERT_GT(fatura, 0) << "the card shows the slip as stored";
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE BLFTKODU=? AND BLCRKODU=?"), {fatura, ilkCari}),
                  1);
        // The goods line of the slip becomes the invoice line, with the slip number added to its
        // text.
        EXPECT_EQ(deger(QStringLiteral("SELECT MAX(CINSI) FROM FATURAHR WHERE BLFTKODU=?"), {fatura}).toString(),
                  U("Kitap (F-1 Numaralı tesellüm fişi)"));
        // the invoiced slip takes no change
        mesajlar.clear();
        // The invoice form has been closed, so the card must become active again before it can get
        // keys.
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_T, Qt::AltModifier);  // clearing the sender edits the slip
        EXPECT_FALSE(d().editing());
        EXPECT_EQ(m(d(), "GON_UNVANI"), QStringLiteral("Gonderen Ltd"));
        // Exactly one message; only its beginning is compared because more text follows.
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(U("Faturalandırılmış nakliye fişi üzerinde işlem yapamazsınız,")))
            << mesajlar[0].toStdString();
        // invoicing it again shows its invoice without the question
        mesajlar.clear();
        double gosterilen = 0;
        acilinca<TK_FaturaF>([&](TK_FaturaF* fat) {
            if (!fat) return (void)testmodal::closeActive();
            gosterilen = s(h(), "BLFTKODU");
            fat->close();
        });
        f.Faturalandir->trigger();
        // The invoice shown is the one made before, not a new one; the count of 1 at the end
        // confirms it.
        EXPECT_EQ(gosterilen, fatura);
        EXPECT_FALSE(mesajlar.contains(U("Aktif nakliye fişini faturalandırmak istediğinizden eminmisiniz ?")));
    });
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FATURA")), 1);
    EXPECT_GT(deger(QStringLiteral("SELECT BLFTKODU FROM NAKLIYE WHERE BLNKKODU=?"), {kod}).toDouble(), 0);
}

TEST_F(NakliyeKart, ATransportMovementAsksBeforeAnAccountSideEditOnlyWhileTheCardIsClosed) {
    kartta([&](TK_NakliyeF& f) {
        baslik(f, QStringLiteral("M-1"));
        // a description of 60 characters and more: the movement takes its first 60
        tikla(f.DBCheckOTOHESAP);
        yaz(f, f.RxNAK_UCRETI, QStringLiteral("50"));
        // The movement's text is put together as "Gonderen Ltd - DEPO - " (22 characters) and
        // these 48, which makes 70. It is cut to 60, so 38 of the letters are left, while the slip
        // itself keeps all 48.
        yaz(f, f.DBEditACIKLAMA, QString(48, QLatin1Char('a')));
        tikla(f.DBCheckCARIHRK);
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
    });
    const QString hareket = deger(QStringLiteral("SELECT ACIKLAMA FROM CARIHR WHERE NAKCARI='1'")).toString();
    EXPECT_EQ(hareket.size(), 60);
    EXPECT_TRUE(hareket.startsWith(QStringLiteral("Gonderen Ltd - DEPO - aaa"))) << hareket.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIKLAMA FROM NAKLIYE")).toString(), QString(48, QLatin1Char('a')));
    const QString soru = U("Aksi taktirde hesaplarda problem olabilir devam etmek istiyor musunuz?");
    // Tries to edit the stored movement from the account side, answering No if asked, and tells
    // whether the edit began. It reloads the shared movement dataset on each call and leaves it
    // closed.
    const auto duzenle = [&] {
        TZtAdQuery& hr = D_Cari->CariHr_Ds;
        hr.close();
        hr.setSql(QStringLiteral("SELECT * FROM CARIHR WHERE NAKCARI='1'"));
        hr.open();
        mesajlar.clear();
        cevaplar = {mrNo};
        platform::runAtBoundary([&] {
            hr.edit();
            return true;
        });
        // Taken before the cancel below, which ends the edit and would make the answer false in
        // every case.
        const bool duzenlendi = hr.editing();
        if (hr.editing()) hr.cancel();
        hr.close();
        return duzenlendi;
    };
    EXPECT_FALSE(duzenle()) << "refused by the No answer";
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("Bu Hareket Nakliye Hareketidir!"))) << mesajlar[0].toStdString();
    EXPECT_TRUE(mesajlar[0].endsWith(soru)) << mesajlar[0].toStdString();
    // The same attempt from inside the open card: no question comes, so the queued No is not used
    // and the edit begins.
    kartta([&](TK_NakliyeF&) {
        EXPECT_TRUE(duzenle());
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    });
}

TEST_F(NakliyeKart, TheIntermediaryTakesItsDriversNameOrTheAccountsAndItsFeeIsCredited) {
    // The account gets a first and last name of its own, which the second case expects as the
    // driver's name.
    const double araci = cari("ARACI", QStringLiteral("Araci Nakliyat"), {{"ADI", QStringLiteral("Veli")},
                                                                          {"SOYADI", QStringLiteral("Can")}});
    const struct {
        const char* ad;
        bool surucu;   // the account is a driver's
        int cevap;     // to "... Carisini Şoför olarak kaydetmek istiyormusunuz ?"
        const char *sofor, *plaka;
    } durumlar[] = {{"a driver's account", true, mrYes, "Ahmet Kaya", "34 AB 12"},
                    {"declined as a driver", false, mrNo, "Veli Can", "ARACI"}};
    // With a driver linked to the account, name and plate come from NAK_SOFOR and nothing is
    // asked. Without one, the card asks whether to save the account as a driver; after No the name
    // is the account's own and the plate field takes its code, ARACI.
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // SetUp seeds a single driver, so no condition is needed. A null key takes the link away
        // again for the second case.
        calistir(QStringLiteral("UPDATE NAK_SOFOR SET BLCRKODU=?"), {c.surucu ? QVariant(araci) : QVariant()});
        mesajlar.clear();
        kartta([&](TK_NakliyeF& f) {
            // The first six letters of the case name give two different slip numbers, "a driv" and
            // "declin".
            baslik(f, QString::fromLatin1(c.ad).left(6));
            // Marker values, so that the checks below can only pass if choosing the intermediary
            // overwrites both fields.
            d().fieldByName(QStringLiteral("SOFOR")).setValue(QStringLiteral("X"));
            d().fieldByName(QStringLiteral("PLAKA")).setValue(QStringLiteral("Y"));
            cariSecilince(QStringLiteral("Araci"));
            cevaplar = {c.cevap};
            tikla(f.BtnAraci);
            QApplication::setActiveWindow(&f);
            EXPECT_EQ(s(d(), "ARACIBLCRKODU"), araci);
            EXPECT_EQ(m(d(), "SOFOR"), QString::fromLatin1(c.sofor));
            EXPECT_EQ(m(d(), "PLAKA"), QString::fromLatin1(c.plaka));
            EXPECT_EQ(mesajlar.join('|').contains(U("Carisini Şoför olarak kaydetmek istiyormusunuz ?")), !c.surucu)
                << mesajlar.join('|').toStdString();
            tikla(f.DBCheckOTOHESAP);
            yaz(f, f.RxARACI_BEDELI, QStringLiteral("25"));
            kaydet(f);
            EXPECT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        });
        EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT SUM(KPB_ATUT) FROM CARIHR WHERE NAKCARI='1' AND BLCRKODU=?"),
                               {araci}).toDouble(),
                         25.0);
        // Clears the movements so that the second case also sums to 25 and not 50.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
    }
}

TEST_F(NakliyeKart, PrintingWaitsForTheSaveAndSeedsTheSlipsLayoutChoice) {
    const QString secim = ozelrapor::OzrDosyasi(QStringLiteral("K_NakliyeF"));
    // A file left by an earlier run would break the check that a refused print writes nothing.
    QFile::remove(secim);
    kartta([&](TK_NakliyeF& f) {
        baslik(f, QStringLiteral("P-1"));
        // F4 and Ctrl+F4 are both refused while the slip is unsaved, each with one message.
        for (auto [k, m] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)},
                            std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
            mesajlar.clear();
            tus(f, k, m);
            EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Fiş kaydını tamamlayınız..")});
        }
        EXPECT_FALSE(QFile::exists(secim));
        kaydet(f);
        ASSERT_FALSE(d().editing()) << mesajlar.join('|').toStdString();
        // The first print command after the save is what writes the file checked below.
        tus(f, Qt::Key_F4);
    });
    QFile dosya(secim);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << secim.toStdString();
    // Compared byte for byte: a star in front of the path, a CRLF at the end, and the local 8-bit
    // encoding, which matters if the program folder has letters outside ASCII.
    EXPECT_EQ(dosya.readAll(), ("*" + TZtGenelCmp::ProgramDizini() + "Raporlar/dNakliye.lrd\r\n").toLocal8Bit());
}

TEST_F(NakliyeKart, TheSendersCardOpenedFromTheSlipGivesItsNewValuesOnYes) {
    for (const int cevap : {mrNo, mrYes}) {
        SCOPED_TRACE(cevap == mrYes ? "Yes" : "No");
        // The round before changed the title in the table, so it is put back; otherwise the second
        // round would start with the new title already in the slip.
        calistir(QStringLiteral("UPDATE CARI SET UNVANI='Gonderen Ltd' WHERE BLCRKODU=?"), {gonderen});
        kartta([&](TK_NakliyeF& f) {
            taraf(f, true, QStringLiteral("Gonderen"));
            ASSERT_EQ(m(d(), "GON_UNVANI"), QStringLiteral("Gonderen Ltd"));
            bool kart = false;
            // Runs while the account card is shown. The title is changed directly in the table and
            // the card is then rejected, so the new value can reach the slip only by reading the
            // account again.
            acilinca<QDialog>([&](QDialog* k) {
                if (!k) return;
                // Comparing the class name spares this test the header of the account card.
                kart = QString::fromLatin1(k->metaObject()->className()) == QLatin1String("TK_CariF");
                EXPECT_FALSE(NakliyeKartAcik) << "the slip card counts as closed while the account card shows";
                calistir(QStringLiteral("UPDATE CARI SET UNVANI='Yeni Unvan' WHERE BLCRKODU=?"), {gonderen});
                k->reject();
                // If the reject did not close the window, hiding it ends the modal wait that
                // BtnGonKart is held in.
                if (k->isVisible()) k->hide();
            });
            cevaplar = {cevap};
            mesajlar.clear();
            tikla(f.BtnGonKart);
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(kart);
            // The flag has to be set again once the account card is gone, or edits of transport
            // movements would ask their question although the slip card is open.
            EXPECT_TRUE(NakliyeKartAcik);
            // The question comes in both rounds; only the answer decides whether the slip takes
            // the new title.
            EXPECT_TRUE(mesajlar.contains(U("Yeni değerler aktarılsın mı?"))) << mesajlar.join('|').toStdString();
            EXPECT_EQ(m(d(), "GON_UNVANI"), cevap == mrYes ? QStringLiteral("Yeni Unvan") : QStringLiteral("Gonderen Ltd"));
        });
    }
}

} // namespace
