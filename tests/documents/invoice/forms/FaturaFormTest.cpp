// The invoice form from the main menu's kind items: what each kind shows,
// the rights, the tools that are not in the program yet, the save through
// the engine with its rows read back, a loaded invoice, the close question
// and the exception handler's reaction.
#include "tests/support/TabloDokumu.h"
#include "tests/support/Gezgin.h"
#include "tests/documents/invoice/forms/FaturaFormFixture.h"
#include "stock/forms/A_StokPkAraU.h"

#include "company/D_Sirket.h"
#include "core/util/TextLines.h"
#include "shell/services/Klasor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Runs the invoice form from the main menu as a user would, with keys, clicks and answers, and
// checks the screen, the global state and the stored rows. A test first prepares settings, cards
// or stored invoices, then opens the form through formda and works inside its callback, because
// the form is modal and the menu call returns after it closes. Questions take their answers from
// cevaplar and then from cevap, so the queue must match the order in which they are asked.
// AcilacakFaturaKodu hands the form the key of an invoice to load. Stored results are mostly read
// after the form has closed.
struct Tur {
    const char* oge;
    int durum;
    bool alis;
    const char* baslik;
    bool kirmizi;
    int resim;
    const char* sonOdeme;  // the last payment kind of the side
    const char* kdv;       // the first VAT caption
};

TEST_F(FaturaFormTest, EachKindItemShowsItsTitleColourIconPaymentKindsHintsAndVatCaptions) {
    // A return changes sides: sales returns (1 and 3) count as purchases and the purchase return
    // (5) as a sale. Payment kinds, VAT captions and title colour follow the side, while the icon
    // follows the kind, so 4 and 1 share captions but show 194 and 191.
    const Tur turler[] = {
        {"YurtiSat1", 0, false, "Satış Faturası", false, 190, "Slip", "Hesaplanan KDV"},
        {"YurtiSatade1", 1, true, "Satıştan İadeler", true, 191, "Senet", "İndirilecek KDV"},
        {"YurtDSat1", 2, false, "Satış Faturası", false, 190, "Slip", "Hesaplanan KDV"},
        {"YurtDSatade1", 3, true, "Satıştan İadeler", true, 191, "Senet", "İndirilecek KDV"},
        {"AlFaturas2", 4, true, "Alış Faturası", true, 194, "Senet", "İndirilecek KDV"},
        {"AladeFaturas1", 5, false, "Alıştan İadeler", false, 195, "Slip", "Hesaplanan KDV"},
    };
    for (const Tur& t : turler) {
        SCOPED_TRACE(t.oge);
        // Each pass opens a new form. The invoice begun at its end is given up by formdaAc, which
        // answers No and then Yes when the header is still in edit.
        formda(t.oge, [&](TK_FaturaF& f) {
            EXPECT_EQ(FatDurum, t.durum);
            EXPECT_EQ(AlisTarafi, t.alis);
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(t.baslik));
            EXPECT_EQ(f.ZTFormHeader1->TitleColor(), t.kirmizi ? QColor(255, 0, 0) : QColor(128, 0, 0));
            EXPECT_EQ(f.ZTFormHeader1->ImageIndex(), t.resim);
            QComboBox* o = f.DBComboKAPFATTUR;
            EXPECT_EQ(o->itemText(o->count() - 1), U(t.sonOdeme));
            EXPECT_EQ(o->findText(U("Kredi Kartı")) >= 0, t.alis);
            EXPECT_TRUE(f.SonFiyat->toolTip().contains(t.alis ? U("alındı") : U("satıldı")));
            // isHidden tells whether the button itself was hidden, whatever the state of the
            // widgets around it; isVisible would also depend on those.
            EXPECT_EQ(!f.ZtWinCSCIRO->isHidden(), t.alis);
            EXPECT_FALSE(f.ZtWinCS->isHidden());
            EXPECT_EQ(f.LabelHesKDV1->text(), U(t.kdv));
            EXPECT_EQ(f.LabelHesKDV2->text(), U(t.kdv));
            EXPECT_EQ(f.LabelThsKDV1->text(), t.alis ? U("Ödenen KDV") : U("Ths.Ed.KDV"));
            EXPECT_EQ(f.ZTRXDBGrid2->FieldStyle(QStringLiteral("SON_KDV")).TitleCaption,
                      t.alis ? U("Ödenecek KDV") : U("Tahsil Edl.KDV"));
            // the empty form: only the search and "Yeni Fatura" work
            EXPECT_FALSE(f.PanelUst->isEnabled());
            EXPECT_TRUE(f.CariBul->isEnabled());
            // the kind's side is stored with a new invoice
            cariSec(f, QStringLiteral("ALICI"));
            // The side and the kind are read from the new header row, which exists once an account
            // has been picked.
            ASSERT_EQ(h().state(), db::DataSetState::Insert);
            EXPECT_EQ(m(h(), "ALIS_SATIS"), t.alis ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(h().fieldByName(QStringLiteral("FATDURUM")).asInteger(), t.durum);
        });
    }
}

TEST_F(FaturaFormTest, AStaffMemberWithoutRightsSeesNoCardButtonsAndCtrlF8DoesNothing) {
    // This test needs the company database as well, which SetUp does not open, because the rights
    // row is read from there.
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.connect();
    s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, STOK_GOR, FATURA_GOR) "
                             "VALUES (1, 5, '', '', '1')"));
    s.Transaction().commitRetaining();
    // The parameter must be set before the query opens, so that the row loaded is the one written
    // above for staff key 5.
    D_Sirket->PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(5);
    D_Sirket->PerYetki_DS.open();
    // SetUp logs in another user. The name is changed before the form opens, so the form shows its
    // buttons for the staff member.
    AktifKullanici = QStringLiteral("AHMET");
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        for (QAction* a : {f.CariAc, f.CariBakiye, f.StAc, f.StokKartAc, f.StokBakiye, f.SeriNo, f.Taksit, f.SiparisTeslim})
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_TRUE(f.CariBul->isVisible());
        cariSec(f, QStringLiteral("ALICI"));
        // Picking the account may have left messages; with the list emptied, whatever is found
        // below comes from the two F8 keys.
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        // The form must still be the topmost modal window: neither key may open a card or a
        // balance window.
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
    });
}

TEST_F(FaturaFormTest, ToolsOfFormsNotInTheProgramAreOffAndTheirKeysDoNothing) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // Pairs an action with the key it should keep while disabled. An empty sequence means that
        // no shortcut is checked.
        struct Arac {
            QAction* a;
            QKeySequence tus;
        };
        for (const Arac& a : {Arac{f.SeriNo, QKeySequence(Qt::CTRL | Qt::Key_S)},
                              Arac{f.IscilikEkle, QKeySequence(Qt::CTRL | Qt::Key_I)},
                              Arac{f.SiparisTeslim, QKeySequence()}, Arac{f.Taksit, QKeySequence()}}) {
            EXPECT_FALSE(a.a->isEnabled()) << a.a->objectName().toStdString();
            // SiparisTeslim and Taksit are listed without a key, so for them only the disabled
            // state is checked.
            if (a.tus.isEmpty()) continue;
            EXPECT_EQ(a.a->shortcut(), a.tus) << a.a->objectName().toStdString();
            mesajlar.clear();
            // The disabled action still holds its shortcut, so the key is really pressed to show
            // that it opens no window and gives no message.
            QTest::keySequence(&f, a.tus);
            EXPECT_EQ(QApplication::activeModalWidget(), &f);
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        // the package search is in the program: Ctrl+P opens it
        EXPECT_TRUE(f.PaketBul->isEnabled());
        bool acildi = false;
        // Set up before Ctrl+P, because the search is modal and the key call returns only after
        // the search has been closed.
        testmodal::whenOpen<TA_StokPkAraF>([&](TA_StokPkAraF* a) {
            acildi = true;
            a->reject();
        });
        QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_P));
        EXPECT_TRUE(acildi);
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
    });
}

TEST_F(FaturaFormTest, AltF2SavesThroughTheEngineAndTheRowsAreReadBack) {
    cari("PESIN", "PESIN ALAN", {{"VADE_KUL", "0"}});
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        // a line from the stock search (Ctrl+F6 on the empty line)
        sonra([] {
            auto* a = testmodal::active<TA_StokAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, QStringLiteral("KALEM"));
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        tus(f, Qt::Key_F6, Qt::ControlModifier);
        // The closed search window was the active one, so the form is made active again before
        // further keys depend on focus.
        QApplication::setActiveWindow(&f);
        db::DataSet& l = D_Fatura->FaturaHr_T;
        ASSERT_EQ(l.recordCount(), 1) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l, "STOKKODU"), QStringLiteral("KALEM"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 10.0);
        // a refused save keeps the insert: no number yet
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_TRUE(mesajlar.contains(U("Fatura Numarasını girmelisiniz...")));
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("ab-1"));
        // The edit turns the typed letters into capitals, and the later query therefore looks for
        // AB-1.
        EXPECT_EQ(f.DBEditFATURA_NO->text(), QStringLiteral("AB-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO='AB-1' AND CARIKODU='PESIN'")).toInt(), 1);
    // One piece at 10.00 with 20 percent VAT gives 10 + 2 = 12. The account movement below must
    // carry the same 12, and the stock movement a quantity of 1.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TOPLAM_GENEL FROM FATURA")).toDouble(), 12.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT STOKKODU FROM FATURAHR")).toString(), QStringLiteral("KALEM"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT SUM(KPB_CMIK) FROM STOKHR")).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT SUM(KPB_BTUT) FROM CARIHR")).toDouble(), 12.0);
}

// A fresh company's settings as they are written: the new sales invoice
// posts to the account and the stock without a box ticked, and a card that
// keeps a warehouse is not asked for one while warehouses are off.
TEST_F(FaturaFormTest, AFreshCompanysSettingsMakeANewSalesInvoicePostWithoutAWarehouse) {
    // SetUp loads the defaults and then overrides some of them, DEPOKUL and SF_FTOTONO among them.
    // Loading once more puts the written defaults back under test.
    DefaultAyariYukle(*D_Genel, QStringLiteral("/prg/"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // Repeats the step SetUp makes after loading the settings, so that what is kept in memory
    // agrees with the reloaded row.
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    ayar("FAT_HRK_INDEX", QStringLiteral("2"));  // lines typed from the stock code column
    struct Durum {
        const char* depo;  // AYAR.DEPOKUL
        const char* kod;
    };
    // The two passes cross the switches: warehouses on with a card that keeps none, then
    // warehouses off with a card that keeps one. In neither may the warehouse name be asked for.
    for (const Durum& d : {Durum{"1", "KALEM"}, Durum{"0", "DEPOLU"}}) {
        SCOPED_TRACE(d.depo);
        ayar("DEPOKUL", QString::fromLatin1(d.depo));
        // a card made while warehouses were on keeps the switch
        if (QLatin1String(d.kod) == QLatin1String("DEPOLU"))
            stok(QStringLiteral("DEPOLU"), QStringLiteral("Depolu"), {{"DEPOKUL", "1"}, {"FIYAT_SATIS1", 5.0}, {"KDV", 20.0}});
        // The counts at the end of the pass cover the whole table, so movements of the previous
        // pass must go first.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM STOKHR"));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(f.DBCheckCARIHR->isChecked());
            EXPECT_TRUE(f.DBCheckSTOKHR->isChecked());
            TZTRXDBGrid* g = f.ZTRXDBGrid1;
            g->setFocus();
            // Down opens the new line. The code and then the quantity 2 are typed, each ended with
            // Enter, and Tab leaves the cell after them.
            gridTus(g, Qt::Key_Down);
            gridYaz(g, QString::fromLatin1(d.kod));
            gridTus(g, Qt::Key_Return);
            gridYaz(g, QStringLiteral("2"));
            gridTus(g, Qt::Key_Return);
            gridTus(g, Qt::Key_Tab);
            // The last key may leave the line still in edit; it is posted here so that a refusal
            // over the warehouse would show in the messages checked next.
            if (D_Fatura->FaturaHr_T.editing()) D_Fatura->FaturaHr_T.post();
            EXPECT_FALSE(mesajlar.join('|').contains(U("Depo adını"))) << mesajlar.join('|').toStdString();
            ASSERT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1) << mesajlar.join('|').toStdString();
            f.PageControl1->setCurrentWidget(f.TabCRST);
            ekran(f, d.depo[0] == '1' ? "yeni-sirket-fatura" : "depo-kapali-fatura");
            // The page was changed for the picture only. The first page and the active window are
            // restored so that Alt+F2 goes to the form as in normal use.
            f.PageControl1->setCurrentWidget(f.TabSheet1);
            QApplication::setActiveWindow(&f);
            // No number is typed, though the Alt+F2 test shows that a save without one is refused:
            // this form runs on the reloaded defaults and not on SetUp's SF_FTOTONO of 0.
            tus(f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), 1) << "posted to the account";
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 1) << "posted to the stock";
    }
}

TEST_F(FaturaFormTest, ClosingAnOpenInvoiceAsksCancelKeepsNoCancelsYesSaves) {
    // One way of answering: the queued replies, whether the form is still open after them, and how
    // many invoices are stored in the end.
    struct Durum {
        QList<int> cevaplar;
        bool acikKalir;
        int kayit;
    };
    const Durum durumlar[] = {
        {{mrCancel}, true, 0},          // the form stays, the invoice untouched
        {{mrNo, mrNo}, true, 0},        // No, then No to the engine's own question: the form stays
        {{mrNo, mrYes}, false, 0},      // No and Yes: given up
        {{mrYes}, false, 1},            // saved
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(n++);
        // The final count covers all of FATURA, so each case starts with no invoices and no
        // account movements.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM FATURA"));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            f.DBEditFATURA_NO->setFocus();
            QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("K1"));
            // Tab leaves the edit, so the number is entered as a user would finish it before the
            // form is asked to close.
            QTest::keyClick(f.DBEditFATURA_NO, Qt::Key_Tab);
            cevaplar = d.cevaplar;  // then cevap: "Fatura tutarı sıfır" answered Yes when it comes
            f.close();
            EXPECT_EQ(f.isVisible(), d.acikKalir);
            if (d.acikKalir) {
                // A form that stays open must still hold the unsaved insert with K1 in it.
                // formdaAc then closes it with No and Yes, which is why these cases also expect 0
                // stored rows.
                EXPECT_EQ(h().state(), db::DataSetState::Insert);
                EXPECT_EQ(f.DBEditFATURA_NO->text(), QStringLiteral("K1"));
            }
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), d.kayit);
    }
}

// A name the form has no control of is looked for again once a control joins
// the form, at any depth, or a control takes that name.
TEST_F(FaturaFormTest, AControlNameTheFormLacksIsFoundOnceAControlJoinsOrTakesIt) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // The name has to be missed once first. Only then does the second call show that the
        // earlier miss is not remembered after the control has arrived.
        f.KontrolGorunur(QStringLiteral("SonradanGelen"), false);
        auto* yeni = new QLabel(f.TabSheet1);
        yeni->setObjectName(QStringLiteral("SonradanGelen"));
        // Shown explicitly, so that the hidden state checked below can only come from the second
        // KontrolGorunur call.
        yeni->show();
        f.KontrolGorunur(QStringLiteral("SonradanGelen"), false);
        EXPECT_TRUE(yeni->isHidden()) << "joined the form";

        auto* kutu = new QWidget(f.TabSheet1);
        kutu->show();
        // kutu is already in place when this lookup misses, and the label then joins kutu and not
        // the page itself. A form that noticed only its direct children would miss it.
        f.KontrolGorunur(QStringLiteral("IcteGelen"), false);
        auto* ic = new QLabel(kutu);
        ic->setObjectName(QStringLiteral("IcteGelen"));
        ic->show();
        f.KontrolGorunur(QStringLiteral("IcteGelen"), false);
        EXPECT_TRUE(ic->isHidden()) << "joined a control of the form";

        // The last case adds no control: the same label takes a new name. It starts hidden and is
        // asked to be shown, so success is seen as a change of state.
        ic->hide();
        f.KontrolGorunur(QStringLiteral("AdiDegisen"), true);
        ic->setObjectName(QStringLiteral("AdiDegisen"));
        f.KontrolGorunur(QStringLiteral("AdiDegisen"), true);
        EXPECT_FALSE(ic->isHidden()) << "took the name";
    });
}

TEST_F(FaturaFormTest, AMissingInvoiceToLoadLeavesTheFormEmptyAndAStoredOneIsEditedAndCancelledBack) {
    // Stored directly with a key of its own, 900, so that the test can ask for it without saving
    // an invoice through the form first.
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, "
                            "FATDURUM, KDVDH, DVZKUL, CRDVZKUL, KPBDVZ_CR, KPBDVZ_ST) "
                            "VALUES (900, ?, 'ALICI', 'Alıcı Ticaret', 'F-9', '2026-01-20', '0', 0, '0', '0', '0', '1', '1')"),
             {ilkCari});
    // No invoice has this key. The value is set before the menu call because the form picks it up
    // while opening; it must be back at 0 even though nothing was found.
    AcilacakFaturaKodu = 12345;
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        EXPECT_EQ(AcilacakFaturaKodu, 0);
        EXPECT_EQ(FaturaYuklu, 0);
        EXPECT_FALSE(f.PanelUst->isEnabled());
        AcilacakFaturaKodu = 900;
        // Loading works on the open form as well: the key is set, FatDuzenle takes it and resets
        // it to 0, and FaturaYuklu turns to 1.
        f.FatDuzenle();
        EXPECT_EQ(AcilacakFaturaKodu, 0);
        EXPECT_EQ(FaturaYuklu, 1);
        EXPECT_TRUE(f.PanelUst->isEnabled());
        EXPECT_EQ(f.DBEditFATURA_NO->text(), QStringLiteral("F-9"));
        f.DBEditNOT1->setFocus();
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("not"));
        // The note is typed and left with Tab, and the header is then expected in Edit. That gives
        // the cancel something to undo.
        QTest::keyClick(f.DBEditNOT1, Qt::Key_Tab);
        EXPECT_EQ(h().state(), db::DataSetState::Edit);
        // F3 asks before it gives up the change. With Yes the header returns to Browse, and the
        // field and the edit both show the empty stored note again.
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(m(h(), "NOT1"), QString());
        EXPECT_EQ(f.DBEditNOT1->text(), QString());
    });
}

// "Ft.İrs.Aç" of the account movement report: the invoice opens by its key,
// on its own side and kind; a key that has no invoice opens nothing.
TEST_F(FaturaFormTest, AnAccountMovementsInvoiceOpensByItsKeyOnItsSideAndKind) {
    // Side 1 and kind 4 differ from the fixture's starting values, so the checks below show that
    // both were taken from the row; no menu item sets them here.
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, "
                            "FATDURUM, KDVDH, DVZKUL, CRDVZKUL, KPBDVZ_CR, KPBDVZ_ST) "
                            "VALUES (901, ?, 'ALICI', 'Alıcı Ticaret', 'A-1', '2026-01-20', '1', 4, '0', '0', '0', '1', '1')"),
             {ilkCari});
    ASSERT_TRUE(CariBelgeAcicilari.Fatura);
    // The opener's result tells whether an invoice was found. With false no form is shown, so this
    // call needs no callback to close one.
    EXPECT_FALSE(CariBelgeAcicilari.Fatura(999));
    bool acildi = false;
    // Queued before the opener is called, which returns after the form has closed. Nothing is
    // edited, so plain close needs no answers.
    sonra([&] {
        TK_FaturaF* f = form();
        ASSERT_TRUE(f);
        acildi = true;
        EXPECT_EQ(FaturaYuklu, 1);
        EXPECT_EQ(f->DBEditFATURA_NO->text(), QStringLiteral("A-1"));
        EXPECT_TRUE(AlisTarafi);
        EXPECT_EQ(FatDurum, 4);
        f->close();
    });
    EXPECT_TRUE(CariBelgeAcicilari.Fatura(901));
    EXPECT_TRUE(acildi);
}

TEST_F(FaturaFormTest, TheDeadlockReactionGivesUpTheInvoiceAndClosesTheForm) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // The reaction finds the form by its registered class name, so the test first makes sure
        // that the form is listed as open.
        ASSERT_TRUE(hata::FormAcik(QStringLiteral("TK_FaturaF")));
        // Calls the handler directly with a deadlock error, so no second connection is needed to
        // cause one. The form must close without being told to by the test.
        ApEvents1Exception(QStringLiteral("deadlock update conflicts with concurrent update"), 335544336);
        EXPECT_FALSE(f.isVisible());
    });
    // The invoice was still in insert when the form was closed, so no row of it may be stored.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 0);
}

TEST_F(FaturaFormTest, TheOpenCardLendsItsLinesAndRatesToTheLayouts) {
    formda("YurtiSat1", [&](TK_FaturaF&) {
        // Other parts reach the open form's data by form name and data set name. The lines and the
        // rates are found, while the header is not lent and gives null.
        EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_FaturaF"), QStringLiteral("FaturaHr_T")), &D_Fatura->FaturaHr_T);
        EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_FaturaF"), QStringLiteral("FatKur_T")), &D_Fatura->FatKur_T);
        EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_FaturaF"), QStringLiteral("Fatura_Ds")), nullptr);
    });
    // The same name gave a data set a moment ago; after closing it must give null, so nobody goes
    // on using the lines of a card that is gone.
    EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_FaturaF"), QStringLiteral("FaturaHr_T")), nullptr)
        << "a closed card lends nothing";
}

} // namespace

namespace {

using namespace faturaformfx;

TEST_F(FaturaFormTest, WithFastSaleOnNewSalesInvoicesTakeGenelMadeOnceAndPurchasesSearch) {
    ayar("SF_HIZLI_SATIS", QStringLiteral("1"));
    // The first pass has to create the GENEL account and the second has to find it again, so the
    // count is 1 after both.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            // No search callback is queued: with fast sale on, F7 must go straight to an insert
            // with GENEL in it.
            QTest::keyClick(&f, Qt::Key_F7);
            EXPECT_EQ(h().state(), db::DataSetState::Insert);
            EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("GENEL"));
            EXPECT_EQ(m(h(), "ADISOYADI"), U("GENEL Müşteri"));
            EXPECT_TRUE(f.HizliSatis->isVisible());
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE CARIKODU='GENEL'")).toInt(), 1);
    }
    formda("AlFaturas2", [&](TK_FaturaF& f) {
        bool arandi = false;
        // On the purchase side the account search must still come. It is noted and closed without
        // a choice, so no invoice may have been started afterwards.
        sonra([&] {
            arandi = testmodal::active<TA_CariAraF>() != nullptr;
            testmodal::closeActive();
        });
        QTest::keyClick(&f, Qt::Key_F7);
        EXPECT_TRUE(arandi);
        EXPECT_NE(h().state(), db::DataSetState::Insert);
    });
}

TEST_F(FaturaFormTest, TheAccountCardOfADeletedAccountSaysSoAndClearsTheKey) {
    const double c = cari("SILINECEK", "SILINECEK");
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("SILINECEK"));
        // The account is removed after the invoice has taken its key, so the open header points to
        // a card that no longer exists.
        calistir(QStringLiteral("DELETE FROM CARI WHERE BLCRKODU=?"), {c});
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_EQ(QApplication::activeModalWidget(), &f) << "no card opens";
        // The same text is expected twice from the one key press, and no other message beside it.
        EXPECT_EQ(mesajlar, QStringList(2, U("Cari kart bulunamıyor. Silinmiş olabilir!")));
        // The key in the header is cleared to 0 as well, so the invoice does not keep pointing to
        // the deleted row.
        EXPECT_EQ(h().fieldByName(QStringLiteral("BLCRKODU")).asFloat(), 0.0);
    });
}

} // namespace

namespace {

using namespace faturaformfx;

TEST_F(FaturaFormTest, TheExplanationFromSevenLinesTakesAtMostSevenPositionsOfEachName) {
    stok("UZUN", U("Uzun Tükenmez Kalem"));
    // bas is the first position taken from the name, enAz the number of characters wanted, and
    // parca the piece of the name expected for them.
    struct Durum {
        const char* bas;
        const char* enAz;
        QString parca;
    };
    // In "Uzun Tükenmez Kalem" start 6 takes positions 6 to 12, "Tükenme". Start 1 with a count of
    // 8 takes eight characters, "Uzun Tük".
    for (const Durum& d : {Durum{"", "", U("Uzun Tü")}, Durum{"6", "", U("Tükenme")}, Durum{"1", "8", U("Uzun Tük")}}) {
        SCOPED_TRACE(d.bas);
        ayar("SF_ACIKBSL", QString::fromLatin1(d.bas));
        ayar("SF_OTOACADET", QString::fromLatin1(d.enAz));
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            for (int i = 0; i < 7; ++i) {
                // Each F6 opens a search of its own, so a new callback is queued for every one of
                // the seven lines.
                sonra([] {
                    if (auto* a = testmodal::active<TA_StokAraF>()) {
                        QApplication::setActiveWindow(a);
                        QTest::keyClicks(a->Edit2, QStringLiteral("UZUN"));
                        QTest::keyClick(a->Edit2, Qt::Key_Return);
                        if (QApplication::activeModalWidget() == a) a->reject();
                    }
                });
                tus(f, Qt::Key_F6);
                QApplication::setActiveWindow(&f);
            }
            ASSERT_EQ(D_Fatura->FaturaHr_T.recordCount(), 7);
            f.DBEditFATURA_NO->setFocus();
            QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("A7"));
            // Leaves no queued answer over, so a question raised by the button gets cevap, which
            // is Yes.
            cevaplar = {};
            QTest::mouseClick(f.SpeedButtonAciklama, Qt::LeftButton);
            // the column's width (50) cuts the text
            EXPECT_EQ(m(h(), "ACIKLAMA"), QStringList(7, d.parca).join(',').left(50));
        });
    }
}

} // namespace

namespace {
using namespace faturaformfx;

// Ctrl+Alt+Space: the special number file gives the next number; a first line
// that is no whole number leaves file and number alone; without the file the
// last number is asked for.
TEST_F(FaturaFormTest, TheSpecialNumberFileGivesTheNextInvoiceNumber) {
    const QString dosya = VeriIniDizini() + QStringLiteral("FaturaNoOzel.Ini");
    struct Durum {
        const char* ad;
        QStringList dosyada;  // empty: no file
        // sorulan is the answer given to the prompt, numara the invoice number expected (null when
        // it must not change), and sonra the first line of the file afterwards.
        QString sorulan, numara, sonra;
    };
    const Durum durumlar[] = {
        {"41 gives 42", {QStringLiteral("41"), QStringLiteral("ikinci satır")}, {}, QStringLiteral("42"), QStringLiteral("42")},
        {"a bad first line", {QStringLiteral("F-41")}, {}, QString(), QStringLiteral("F-41")},
        {"no file: the last number asked", {}, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("8")},
    };
    for (const Durum& d : durumlar) {
        // The previous case leaves a file behind, and the last case depends on there being none.
        QFile::remove(dosya);
        if (!d.dosyada.isEmpty()) textlines::write(dosya, d.dosyada);
        QStringList sorular;
        // Stands in for the input box: it records the prompt, so that the number of questions can
        // be counted, and hands back the case's answer as if confirmed.
        ZtGenel1->OnInputQuery = [&](const QString&, const QString& Soru, QString& Deger) {
            sorular << Soru;
            Deger = d.sorulan;
            return true;
        };
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            const QString once = f.DBEditFATURA_NO->text();
            mesajlar.clear();
            QTest::keyClick(&f, Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier);
            EXPECT_EQ(m(h(), "FATURA_NO"), d.numara.isEmpty() ? once : d.numara) << d.ad;
            // The file keeps the number just given, so 41 becomes 42 in both the invoice and the
            // file. In the last case the answer 7 gives 8, and the file is created with 8 in it.
            EXPECT_EQ(textlines::read(dosya).value(0), d.sonra) << d.ad;
            EXPECT_EQ(textlines::read(dosya).mid(1), d.dosyada.mid(1)) << "the other lines stay: " << d.ad;
            EXPECT_EQ(sorular.size(), d.dosyada.isEmpty() ? 1 : 0) << d.ad;
            // Only the unusable first line produces a message; there the number and the file stay
            // as they were, and nothing is asked.
            EXPECT_EQ(mesajlar.size(), d.numara.isEmpty() ? 1 : 0) << d.ad;
        });
        // The hook refers to sorular and d, which end with this pass, so it must not outlive them.
        ZtGenel1->OnInputQuery = nullptr;
    }
}

} // namespace

// After a new invoice's first save, on a fresh form and after another invoice
// was shown: the navigator's "Yenile" and the marking refreshes read the saved
// invoice again, and "Düzelt" edits that one.
TEST_F(FaturaFormTest, AfterTheFirstSaveARefreshShowsTheSavedInvoiceAndDuzeltEditsIt) {
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, "
                            "FATDURUM, KDVDH, DVZKUL, CRDVZKUL, KPBDVZ_CR, KPBDVZ_ST) "
                            "VALUES (900, ?, 'ALICI', 'Alıcı Ticaret', 'F-9', '2026-01-20', '0', 0, '0', '0', '0', '1', '1')"),
             {ilkCari});
    for (const bool onceki : {false, true}) {
        SCOPED_TRACE(onceki ? "after another invoice" : "on a fresh form");
        // Each pass saves under its own number, since the first pass's invoice is still stored
        // when the second looks its key up by number.
        const QString no = onceki ? QStringLiteral("YN-2") : QStringLiteral("YN-1");
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            if (onceki) {
                // Shows another invoice first, so that the form holds the key of 900 before the
                // new one is made. A refresh that still used that key would bring F-9 back.
                AcilacakFaturaKodu = 900;
                f.FatDuzenle();
                ASSERT_EQ(m(h(), "FATURA_NO"), QStringLiteral("F-9"));
                // "Yeni Fatura" asks for the account itself
                cariSecilince(QStringLiteral("ALICI"));
                QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
                QApplication::setActiveWindow(&f);
            } else {
                cariSec(f, QStringLiteral("ALICI"));
            }
            ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            // over the number the new document was given
            f.DBEditFATURA_NO->setFocus();
            // Selects the whole text, so that typing replaces a number already in the edit and
            // does not add to it.
            QTest::keyClick(f.DBEditFATURA_NO, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.DBEditFATURA_NO, no);
            QTest::keyClick(f.DBEditFATURA_NO, Qt::Key_Tab);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            // The key is looked up in the database by the typed number, independently of the form,
            // and is what the later refreshes are compared with.
            const double kod = sql(QStringLiteral("SELECT BLFTKODU FROM FATURA WHERE FATURA_NO=?"), {no}).toDouble();
            ASSERT_GT(kod, 0) << mesajlar.join('|').toStdString();
            // The three marks of the right invoice: a single header row, its key and the number on
            // screen. A failed ASSERT ends only this helper, so Sonra names the step in the
            // output.
            const auto ayni = [&](const char* Sonra) {
                ASSERT_EQ(h().recordCount(), 1) << Sonra;
                EXPECT_EQ(h().fieldByName(QStringLiteral("BLFTKODU")).asFloat(), kod) << Sonra;
                EXPECT_EQ(f.DBEditFATURA_NO->text(), no) << Sonra;
            };
            gezginfx::tikla(f, f.Yenile);
            ayni("Yenile");
            // a change stored meanwhile shows at the next refresh
            calistir(QStringLiteral("UPDATE FATURA SET NOT1='isaret' WHERE BLFTKODU=?"), {kod});
            gezginfx::tikla(f, f.Yenile);
            ayni("Yenile after a stored change");
            EXPECT_EQ(m(h(), "NOT1"), QStringLiteral("isaret"));
            gezginfx::tikla(f, f.Duzelt);
            EXPECT_EQ(h().state(), db::DataSetState::Edit);
            ayni("Düzelt");
            // The edit is given up so that the form can close without a question about unsaved
            // changes.
            cevaplar = {mrYes};
            QTest::keyClick(&f, Qt::Key_F3);
            EXPECT_EQ(h().state(), db::DataSetState::Browse);
        });
        // The other invoice must be untouched after both passes; an edit or save that used the
        // wrong key would show up here.
        EXPECT_EQ(sql(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU=900")).toString(), QStringLiteral("F-9"));
    }
}

namespace {

// The rows an invoice's save, edit and delete store, table by table, against
// the dump kept with the tests: a new sales invoice of two lines typed in the
// grid, then opened again with a line removed, one added and the note typed,
// saved again, then deleted.
class FaturaDokumTest : public FaturaFormTest {
protected:
    static TZTRXDBGrid* g(TK_FaturaF& f) { return f.ZTRXDBGrid1; }
    static db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    // A line typed on a new row: code, Tab, quantity, Tab, price, Tab.
    void satir(TK_FaturaF& f, const QString& kod, const QString& miktar, const QString& fiyat) {
        g(f)->setFocus();
        // With lines already there, the cursor is brought to the code column before Down is
        // pressed.
        if (!l().isEmpty()) g(f)->SelectField(QStringLiteral("STOKKODU"));
        gridTus(g(f), Qt::Key_Down);
        // Down does not have to end in a new row, so one is appended if it did not. Without this
        // the code could be typed over an existing line.
        if (l().state() != db::DataSetState::Insert) l().append();
        g(f)->SelectField(QStringLiteral("STOKKODU"));
        gridYaz(g(f), kod);
        gridTus(g(f), Qt::Key_Tab);
        // The column is chosen explicitly after each Tab, so the typing does not depend on which
        // column Tab moves to.
        g(f)->SelectField(QStringLiteral("MIKTARI"));
        gridYaz(g(f), miktar);
        gridTus(g(f), Qt::Key_Tab);
        // The price is typed over the one the card supplies: the nuts are sold at 3 here although
        // their card says 2.
        g(f)->SelectField(QStringLiteral("KPB_FIYAT"));
        gridYaz(g(f), fiyat);
        gridTus(g(f), Qt::Key_Tab);
    }
};

TEST_F(FaturaDokumTest, TheRowsASaveAnEditAndADeleteStoreStayAsDumped) {
    // The cards are written before the first step is recorded, and the invoices then go through
    // the form, so that the steps cover what the form itself stores.
    cari("PESIN", "PESIN ALAN", {{"VADE_KUL", "0"}});
    // A second card with 10 percent VAT beside the fixture's 20 percent, so the dump contains rows
    // for two rates.
    stok("SOMUN", "Somun", {{"FIYAT_SATIS1", 2.0}, {"FIYAT_ALIS", 1.5}, {"KDV", 10.0}});
    dokumfx::Adimlar d(D_Genel->Lumora_DB);
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("PESIN"));
        satir(f, QStringLiteral("KALEM"), QStringLiteral("2"), QStringLiteral("10"));
        satir(f, QStringLiteral("SOMUN"), QStringLiteral("4"), QStringLiteral("3"));
        ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("DF-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("kayit"));
    // One invoice is stored at this point, so the unfiltered query gives its key. The form takes
    // it while opening and starts with both lines loaded.
    AcilacakFaturaKodu = sql(QStringLiteral("SELECT BLFTKODU FROM FATURA")).toDouble();
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        ASSERT_EQ(l().recordCount(), 2);
        // Shift+F3 removes the current line, so the cursor is put on the first one. The answer Yes
        // is for the question about removing it.
        l().first();
        g(f)->setFocus();
        cevaplar = {mrYes};
        gridTus(g(f), Qt::Key_F3, Qt::ShiftModifier);
        // Comes after the removal, so the invoice again has two lines when it is saved: the one
        // kept and this new one of 1 piece at 7.
        satir(f, QStringLiteral("KALEM"), QStringLiteral("1"), QStringLiteral("7"));
        f.DBEditNOT1->setFocus();
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("not"));
        QTest::keyClick(f.DBEditNOT1, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Recorded inside the form, because the delete follows at once in the same form and would
        // remove the edited rows.
        d.adim(QStringLiteral("duzeltme"));
        cevaplar = {mrYes};
        // Ctrl+F3 deletes the whole invoice after one Yes. FaturaYuklu back at 0 shows that the
        // form no longer holds a loaded invoice.
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(FaturaYuklu, 0) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("silme"));
    // The three steps are compared in one go with the kept text, so they must be recorded in the
    // order in which they stand there. LUMORA_DOKUM_DIR has to be a string literal from the build,
    // since it is joined to the file name at compile time.
    dokumfx::karsilastir(QStringLiteral(LUMORA_DOKUM_DIR "/fatura.txt"), d.yazi);
}

} // namespace
