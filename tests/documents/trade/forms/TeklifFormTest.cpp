// The quotation form reached from the main menu over a fresh year database,
// driven by keys: the direction of each menu item, an account by F5, lines
// by the stock search and by a code typed into the grid, the header typed
// with Tab, Alt+F2 and the rows read back; the VAT rate edit; the tools that
// are not in the program yet.
#include "tests/support/TabloDokumu.h"
#include "tests/support/TestHome.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "accounts/forms/K_CariU.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeFiyatPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_TekSipKopU.h"
#include "core/general/ZtFormClass.h"
#include "finance/D_Taksit.h"
#include "finance/forms/K_TaksitU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/forms/K_TeklifU.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormlari.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtFormBaseU.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "tests/support/FinansModulleri.h"
#include "tests/documents/trade/forms/PaketArama.h"
#include "tests/support/GridMetni.h"
#include "tests/support/Modal.h"
#include "tests/support/PersonelYetki.h"
#include "tests/support/TestDb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QDeadlineTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Test literals with Turkish letters are UTF-8 bytes, so they go through here. fromLatin1 would
// turn a letter such as ş into two wrong characters, and it is used below for plain ASCII names,
// codes and values alone.
QString U(const char* s) { return QString::fromUtf8(s); }

// The program and its year database are built anew for each test in a temporary directory. A test
// body runs inside the form's own modal loop: the steps are queued on the event loop, the menu
// call then blocks until the form closes, and the stored rows are read by SQL after that. Messages
// do not stop a test, because the hook set in SetUp records their text in mesajlar and answers
// them from cevaplar, or from cevap once that queue is empty.
class TeklifFormTest : public ::testing::Test, protected testdb::FinansModulleri {
protected:
    // LUMORA_HOME points at the temporary directory before the program object is made. The message
    // hook goes in before the database is opened, so a message raised while connecting is recorded
    // and answered as well instead of waiting for a user.
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // One answer is taken from the queue per message, whatever its type, so a plain notice
        // uses up an answer just as a question does. With cevaplar = {mrNo, mrYes} the first
        // message gets No, the second Yes and the third falls back to cevap. A test that queues
        // answers must count the messages in between.
        ZtGenel1->FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = cevaplar.isEmpty() ? cevap : cevaplar.takeFirst();
        };
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        D_Genel->Ayar_Ds.open();
        DefaultAyariYukle(*D_Genel, QStringLiteral("/prg/"));
        // These four values are written after DefaultAyariYukle so that they are the ones in force
        // when a test starts. Currency use is off, and a new quotation gets no number of its own,
        // which is why the tests type one before saving. A test that needs another value calls
        // ayar again.
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"VTK_TEKOTONO", "0"},
                            std::pair{"ATK_TEKOTONO", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // The day is fixed because results depend on it: the copied order must carry 2026-01-31 as
        // its date, and the currency test stores its USD rate under the same day. Moving this date
        // means moving both of those.
        platform::setClock([] { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); });
        modulleriKur();
        stokMod = std::make_unique<TD_Stok>();
        teklif = std::make_unique<TD_Teklif>();
        CariFormlariniKaydet();
        StokFormlariKaydet();
        TeklifFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // Price list 2 on this account decides which card price a line gets. The two names are
        // separate because the quotation joins them to "Ali Veli". The key 101 is used directly by
        // the SQL of later tests.
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL, STOK_FIYATI) "
                                "VALUES (101, 'ALICI', 'Alıcı Ticaret', 'Ali', 'Veli', '0', 2)"));
        // Only the second sales price differs between the cards, 12 for KALEM and 3 for DEFTER.
        // The first sales price is 1 and the purchase price is 7 on both, so a line priced from
        // the wrong column shows up at once. VAT is 20 on both.
        for (auto [n, kod, ad, fiyat2] : {std::tuple{102, "KALEM", "Kalem", 12.0}, std::tuple{103, "DEFTER", "Defter", 3.0}})
            calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI, "
                                    "FIYAT_SATIS1, FIYAT_SATIS2, FIYAT_ALIS, KDV) VALUES (?, ?, ?, 'Adet', '0', '0', '0', "
                                    "1, ?, 7, 20)"),
                     {n, QString::fromLatin1(kod), QString::fromLatin1(ad), fiyat2});
    }
    // A dialog left open by a failed test is closed first, while its modules still exist. The
    // modules then go in the reverse of the order they were made, and the program object after
    // them.
    void TearDown() override {
        testmodal::closeActive();
        teklif.reset();
        stokMod.reset();
        modulleriBirak();
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        p.reset();
        platform::setClock({});
        // These globals outlive the fixture, since the tests share one process. A leftover
        // AcilacakTeklifKodu, for instance, would make the next test's form open on a stored
        // quotation instead of an empty one.
        for (bool* b : {&TeklifFormAcik, &AlinanTeklif, &AlinanSiparis, &SiparisFormAcik}) *b = false;
        TeklifDurum = 0;
        AcilacakTeklifKodu = 0;
        SecilenCariBlKodu = -1;
        SecilenStokBlKodu = -1;
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    // Needs Ayar_Ds open on its row, so it can be called only after SetUp has opened it. The
    // commit retains the transaction context, so datasets that are already open can go on being
    // read.
    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // Returns one value, so a check over several columns or rows joins them into one string inside
    // the SQL. It reads over the same connection the form uses.
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s, {}); }
    void calistir(const QString& s, const QVariantList& v = {}) {
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // A zero timer fires on the next pass of the event loop. When the following call opens a modal
    // dialog, that pass belongs to the dialog's loop, so the step has to be queued before the
    // call, which returns only once the dialog is gone. This is also why steps may capture the
    // caller's locals by reference.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    // Null when another dialog is on top of the form or when nothing modal is open. formda uses
    // that to tell a wrong dialog from the right one.
    static TK_TeklifF* form() { return qobject_cast<TK_TeklifF*>(QApplication::activeModalWidget()); }
    static db::DataSet& h() { return D_Teklif->Teklif_Ds; }
    static db::DataSet& l() { return D_Teklif->TeklifHr_T; }
    // Comparing the result with QString() passes for a null as well as for an empty string,
    // because Qt treats the two as equal. The checks for an empty field below rely on this.
    static QString m(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }

    // Opens the form by the menu item and runs Adim on it; the form is then
    // closed, an open quotation given up without saving.
    void formda(const char* Oge, std::function<void(TK_TeklifF&)> Adim) {
        // Set only when the expected form was found. Without it a menu item that opened nothing
        // would leave the test green, since none of the checks in Adim would have run.
        bool calisti = false;
        sonra([&] {
            TK_TeklifF* f = form();
            // An error box or a login may come up in place of the form. Its class and the recorded
            // messages go into the failure, and it is closed so that the blocked menu call can
            // return instead of hanging the run.
            if (!f) {
                QWidget* w = QApplication::activeModalWidget();
                ADD_FAILURE() << "open instead of the form: " << (w ? w->metaObject()->className() : "nothing") << " "
                              << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            // Keys go to the focus widget of the active window. Activation is set by hand here,
            // and again after each nested dialog, because that dialog had taken it.
            QApplication::setActiveWindow(f);
            // A failed ASSERT inside Adim leaves only that lambda. The lines below still close the
            // form, and the test goes on to its SQL checks afterwards, so one early failure can be
            // followed by others that merely result from it.
            Adim(*f);
            // An exception caught by the program surfaces as a message and would not fail the test
            // by itself. Only messages still in the list are looked at, so a test that clears
            // mesajlar drops the ones recorded before that point.
            for (const QString& s : mesajlar) EXPECT_FALSE(s.contains(U("Programda bir hata"))) << s.toStdString();
            // A test may already have closed the form itself. There is then nothing to answer or
            // close, and the answer queue stays as the test left it.
            if (!f->isVisible()) return;
            // The assignment replaces any answers the test left over. For an unsaved quotation the
            // first question gets No and the next one Yes, so the form closes without storing
            // anything. Tests that expect zero rows in TEKLIF depend on this.
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            f->close();
            // When the form refuses to close, hiding it still ends its modal loop. Otherwise the
            // menu call below would not return.
            if (f->isVisible()) f->hide();
        });
        // Blocks until the form has closed, so the step queued above has finished by the next
        // line. If the item cannot be run, the ASSERT returns from this method only and not from
        // the test that called it.
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    void cariSec(TK_TeklifF& f, const QString& kod) {
        // The pick is queued first because F5 opens the search and does not return until it
        // closes.
        cariSecilince(kod);
        QTest::keyClick(&f, Qt::Key_F5);
        QApplication::setActiveWindow(&f);
    }
    // The account search about to open picks the account of that code.
    static void cariSecilince(const QString& kod) {
        // The code is captured by value, since this method returns before the timer fires. When
        // another dialog is on top, the step does nothing and leaves the failure to the caller's
        // next check.
        sonra([kod] {
            auto* a = testmodal::active<TA_CariAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, kod);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // The search still being open means the code matched nothing. Rejecting it lets the
            // key press that opened it return, so the test fails on its own assertion instead of
            // waiting for ever.
            if (QApplication::activeModalWidget() == a) a->reject();
        });
    }
    // F6: a new line, then the stock of that code picked in the search.
    static void yeniSatirStok(TK_TeklifF& f, const QString& kod) {
        // Works as the account search does: pick by code, and reject the search if Return did not
        // close it. The line itself is made by F6, so after a failed pick the caller sees a wrong
        // record count or code.
        sonra([kod] {
            auto* a = testmodal::active<TA_StokAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, kod);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        tus(f, Qt::Key_F6);
        QApplication::setActiveWindow(&f);
    }
    // Keys where the form's focus is.
    static void tus(TK_TeklifF& f, Qt::Key k, Qt::KeyboardModifiers md = Qt::NoModifier) { gridfx::tus(&f, k, md); }
    // Pending events are processed after the typing, so that work the grid has queued is done
    // before the test reads the dataset or presses the next key.
    static void yaz(TK_TeklifF& f, const QString& t) {
        gridfx::yaz(&f, t);
        QApplication::processEvents();
    }

    // Clicks near the left edge at half height, where a check box has its indicator. A check box
    // reacts only on the indicator and its text, so a click in the middle of a wide one could miss
    // both.
    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // A saved given quotation 500 of the account ALICI: price list 3, recorded
    // and approved by someone else, two lines and a stored USD rate.
    void kaynakTeklif() {
        // The values are chosen to differ from those a fresh copy must have: another user, an
        // approval code, an earlier date, and price list 3 where the account has 2. A copy that
        // wrongly carries one over, or wrongly takes the account's list, is then visible.
        calistir(QStringLiteral(
            "INSERT INTO TEKLIF (BLTKKODU, BLCRKODU, CARIKODU, UNVANI, TEKLIF_NO, TARIHI, GELEN_GIDEN, FATURALANDI, "
            "KAYDEDEN, DUZENLEYEN, ONAY_KODU, STOK_FIYAT, KPBDVZ, DVZKUL, CRDVZKUL, KDVDH, NOT1, TOPLAM_GENEL) VALUES "
            "(500, 101, 'ALICI', ?, 'T-500', '2026-01-10', '0', '2', 'ESKI', 'ESKI', 'ONAY-1', 3, '1', '0', '0', '0', "
            "'not', 67.2)"),
                 {U("Alıcı Ticaret")});
        // DEFTER is stored at 6 although its card gives 3 on price list 2. A copied line that
        // still shows 6 has therefore kept the price of the source and was not priced again from
        // the card.
        for (auto [k, st, kod, miktar, fiyat] :
             {std::tuple{500, 102, "KALEM", 2.0, 12.0}, std::tuple{501, 103, "DEFTER", 5.0, 6.0}})
            calistir(QStringLiteral("INSERT INTO TEKLIFHR (BLTHKODU, BLTKKODU, BLSTKODU, STOKKODU, CINSI, BIRIMI, MIKTARI, "
                                    "KPB_FIYAT, KDV_ORANI) VALUES (?, 500, ?, ?, ?, 'Adet', ?, ?, 20)"),
                     {k, st, QString::fromLatin1(kod), QString::fromLatin1(kod), miktar, fiyat});
        calistir(QStringLiteral("INSERT INTO TEKLIFKUR (BLTHKODU, BLTKKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS) VALUES "
                                "(500, 500, 'USD', 30, 31)"));
        // The next opening of the form shows this quotation instead of an empty one. The call must
        // therefore come before formda.
        AcilacakTeklifKodu = 500;
    }
    // F10 on the form, then in the copy dialog the choice Secim and F8; Hedef
    // runs on the form that takes the copy.
    void kopyala(QWidget& f, const char* Secim, std::function<void()> Hedef) {
        // Two modal loops are nested here. The outer step runs in the copy dialog, and it queues
        // Hedef before pressing F8 because F8 may open the target form and return only when that
        // closes. The references captured stay valid since F10 itself does not return before all
        // of this is over.
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_TekSipKopF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            EXPECT_TRUE(KopyaFormAcik);
            QRadioButton* r = nullptr;
            // The choice is found by its visible caption, so a reworded caption fails the test by
            // name. The dialog is rejected in that case, and Hedef is not queued.
            for (QRadioButton* s : k->Secenekler)
                if (s->text() == U(Secim)) r = s;
            if (!r) {
                ADD_FAILURE() << Secim;
                return k->reject();
            }
            r->click();
            sonra(Hedef);
            QTest::keyClick(k, Qt::Key_F8);
            // Covers the case where F8 did not take the choice and the dialog is still on top.
            if (QApplication::activeModalWidget() == k) k->reject();
        });
        QTest::keyClick(&f, Qt::Key_F10);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(acildi);
        // Both flags are globals of the program. They must be down again after the copy, or later
        // forms would go on acting as if one were under way.
        EXPECT_FALSE(KopyaFormAcik);
        EXPECT_FALSE(KayitKopyalaniyor);
    }

    // Declared ahead of the module pointers, so C++ destroys it after them. The directory holding
    // the database is removed only when nothing built on it is left.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Teklif> teklif;
    QStringList mesajlar;
    QList<int> cevaplar;
    // The answer when the queue is empty. It starts as Yes in each test, so confirmations go
    // through unless a test says otherwise.
    int cevap = mrYes;
};

TEST_F(TeklifFormTest, EachMenuItemOpensItsDirectionAndANewQuotationTakesTheAccountByF5) {
    // The item names are looked up as they stand, "eklifDzenle1" included, so they have to match
    // the menu's own object names. The direction is checked in four places: the global flag, the
    // title, its colour, and GELEN_GIDEN, which is 0 for a given and 1 for a received quotation.
    const struct {
        const char* oge;
        bool alinan;
        const char* baslik;
        QColor renk;
    } durumlar[] = {{"VerilenTeklifDzenle1", false, "Verilen Teklif", QColor(128, 0, 0)},
                    {"eklifDzenle1", true, "Alınan Teklif", QColor(255, 0, 0)}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oge);
        formda(d.oge, [&](TK_TeklifF& f) {
            EXPECT_EQ(AlinanTeklif, d.alinan);
            EXPECT_EQ(f.ZTFormHeader1->Title(), U(d.baslik));
            EXPECT_EQ(f.ZTFormHeader1->TitleColor(), d.renk);
            EXPECT_FALSE(f.PanelUst->isEnabled()) << "no quotation yet";
            // tools whose forms are not in the program are off, and so are their keys
            EXPECT_FALSE(f.EskiFat->isEnabled());
            for (QAction* a : {f.Faturalandir, f.Irsaliyelendir})
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString() << ": the conversion forms are registered";
            EXPECT_TRUE(f.PaketBul->isEnabled()) << "the package search is registered";
            cariSec(f, QStringLiteral("ALICI"));
            // An ASSERT, because the checks after it read fields of the new record. The messages
            // are printed since a refused account usually shows only there.
            ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            EXPECT_TRUE(f.PanelUst->isEnabled());
            EXPECT_EQ(m(h(), "GELEN_GIDEN"), d.alinan ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(f.CariPaneli->DBEditTIC_UNVANI->text(), U("Alıcı Ticaret"));
            EXPECT_EQ(m(h(), "ADISOYADI"), QStringLiteral("Ali Veli"));
            EXPECT_EQ(h().fieldByName(QStringLiteral("STOK_FIYAT")).asInteger(), 2);
        });
    }
}

TEST_F(TeklifFormTest, AGivenQuotationTypedWithTabAndTheGridIsSavedByAltF2AndReadBack) {
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        // a line from the stock search (F6: a new line, then the search)
        yeniSatirStok(f, QStringLiteral("KALEM"));
        // The line count is asserted before any field is read, since without a line the fields
        // would belong to no record.
        ASSERT_EQ(l().recordCount(), 1) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("KALEM"));
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 12.0) << "the account's price list 2";
        // a second line: a code typed in lower case into the grid, then the quantity
        f.ZTRXDBGrid1->setFocus();
        // Down starts a new line only from the last one, so the cursor is put there first. The
        // line then stays in Insert until the grid leaves it.
        l().last();
        tus(f, Qt::Key_Down);
        ASSERT_EQ(l().state(), db::DataSetState::Insert);
        f.ZTRXDBGrid1->SelectField(QStringLiteral("STOKKODU"));
        yaz(f, QStringLiteral("defter"));
        // Return looks the typed code up. The lower-case "defter" finds the card, the stored code
        // becomes DEFTER, and the selection jumps to the quantity, so the 4 typed next lands in
        // MIKTARI.
        tus(f, Qt::Key_Return);
        EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("DEFTER")) << mesajlar.join('|').toStdString();
        EXPECT_EQ(f.ZTRXDBGrid1->SelectedFieldName(), QStringLiteral("MIKTARI"));
        yaz(f, QStringLiteral("4"));
        tus(f, Qt::Key_Return);
        // the header: the number typed in Turkish capitals, Tab to the next edits
        f.DBEditTEKLIF_NO->setFocus();
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("tk-1"));
        EXPECT_EQ(f.DBEditTEKLIF_NO->text(), QStringLiteral("TK-1"));
        tus(f, Qt::Key_Tab);
        f.Odakla(QStringLiteral("DBEditNOT1"));
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("acil"));
        tus(f, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        EXPECT_EQ(l().recordCount(), 2);
    });
    // One KALEM at 12 and four DEFTER at 3 make 24 net; 20 percent VAT adds 4.80, which gives
    // 28.80. The cast fixes the number of decimals so that the text compares exactly. No WHERE is
    // needed because the database starts with no quotations.
    EXPECT_EQ(sql(QStringLiteral("SELECT TEKLIF_NO || '/' || GELEN_GIDEN || '/' || CARIKODU || '/' || NOT1 || '/' || "
                                 "CAST(TOPLAM_GENEL AS NUMERIC(9,2)) FROM TEKLIF"))
                  .toString(),
              QStringLiteral("TK-1/0/ALICI/acil/28.80"));
    // KALEM was added with no quantity typed, so its 1 is the default of a new line. The inner
    // select sets the order of the list, which is the order in which the lines were entered.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER), ',') FROM "
                                 "(SELECT STOKKODU, MIKTARI FROM TEKLIFHR ORDER BY BLTHKODU)"))
                  .toString(),
              QStringLiteral("KALEM:1,DEFTER:4"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KDV_MATRAHI FROM TEKLIF_KDV")).toDouble(), 24.0);
}

TEST_F(TeklifFormTest, TheVatRateEditStoresAWholeNumberOrZeroAndANumberIsAskedFor) {
    // Only a whole number is accepted. "18" is stored as 18, while "x" and "8.5" both end up as 0;
    // the fraction is not cut to 8.
    const struct {
        const char* yazilan;
        double oran;
    } durumlar[] = {{"18", 18}, {"x", 0}, {"8.5", 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            f.Odakla(QStringLiteral("DBEditKDV"));
            // The field already holds a rate, so it is selected and the typing replaces it. Tab
            // then leaves the edit, which writes the value to the record.
            f.DBEditKDV->selectAll();
            QTest::keyClicks(f.DBEditKDV, QString::fromLatin1(d.yazilan));
            tus(f, Qt::Key_Tab);
            EXPECT_EQ(h().fieldByName(QStringLiteral("KDV_ORAN")).asFloat(), d.oran);
            // without a number and without automatic numbering the save is refused
            mesajlar.clear();
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(h().state(), db::DataSetState::Insert);
            EXPECT_TRUE(mesajlar.contains(U("Teklif Numarasını girmelisiniz..."))) << mesajlar.join('|').toStdString();
        });
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIF")).toInt(), 0);
}

TEST_F(TeklifFormTest, ASavedQuotationIsEditedCancelledAndDeletedByKeys) {
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        yeniSatirStok(f, QStringLiteral("KALEM"));
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("T9"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // F5 on the saved quotation takes the account again without starting a new one
        calistir(QStringLiteral("UPDATE CARI SET UNVANI = ? WHERE BLCRKODU = 101"), {U("Alıcı Yeni")});
        cariSec(f, QStringLiteral("ALICI"));
        EXPECT_EQ(h().state(), db::DataSetState::Edit);
        EXPECT_EQ(m(h(), "UNVANI"), U("Alıcı Yeni"));
        EXPECT_EQ(m(h(), "TEKLIF_NO"), QStringLiteral("T9"));
        QTest::keyClick(&f, Qt::Key_F3);
        ASSERT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(m(h(), "UNVANI"), U("Alıcı Ticaret"));
        // an edit typed into the note; F3 asks and brings the stored quotation back
        f.Odakla(QStringLiteral("DBEditNOT1"));
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("x"));
        ASSERT_EQ(h().state(), db::DataSetState::Edit);
        // The editor's name is written as soon as the first typed letter puts the record into
        // Edit, not at the save.
        EXPECT_EQ(m(h(), "DUZENLEYEN"), QStringLiteral("Yetkili"));
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(mesajlar.contains(U("Teklifte yapılan değişiklikler iptal edilecektir. Emin misiniz?")));
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(f.DBEditNOT1->text(), QString());
        EXPECT_EQ(l().recordCount(), 1);
        // Shift+F3 asks before a line goes; No keeps it
        f.ZTRXDBGrid1->setFocus();
        // Just one No is queued, and the question about the line uses it up. The confirmation of
        // Ctrl+F3 further down then falls back to the default Yes.
        cevaplar = {mrNo};
        tus(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_TRUE(mesajlar.contains(U("Teklif Hareketi Silinsin mi?")));
        EXPECT_EQ(l().recordCount(), 1);
        // Ctrl+F3 deletes the quotation after its confirmation
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(TeklifDurum, 0);
        EXPECT_FALSE(f.PanelUst->isEnabled());
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIF")).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIFHR")).toInt(), 0);
    // Deleting leaves a log row with the module and the quotation number, so the number is still
    // known once the record is gone.
    EXPECT_EQ(sql(QStringLiteral("SELECT MODULU || '/' || KODU FROM DELETE_LOG")).toString(), QStringLiteral("Teklif/T9"));
}

TEST_F(TeklifFormTest, AStaffMemberWithoutRightsSeesNoCardConversionOrInstalmentTools) {
    // An empty value withholds a right and "1" grants it. TEKLIF_GOR has to be granted, otherwise
    // the form under test could not be opened from the menu at all.
    testdb::personelOturumu(dir.path(), QStringLiteral("AHMET"),
                            {{"CARI_GOR", ""}, {"STOK_GOR", ""}, {"FATURA_GOR", ""}, {"IRS_GOR", ""}, {"TAKSIT_GOR", ""},
                             {"TEKLIF_GOR", "1"}});
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        for (QAction* a : {f.CariAc, f.StAc, f.StokKartAc, f.Faturalandir, f.Irsaliyelendir})
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        // isHidden is used here because isVisible is also false for a button on a page that is not
        // shown. Only an explicit hide makes this check pass.
        EXPECT_TRUE(f.BtnTaksit->isHidden());
        EXPECT_TRUE(f.CariBul->isVisible());
    });
}

TEST_F(TeklifFormTest, AnUnknownCodeAsksForANewCardExceptOnALabourLine) {
    const struct {
        const char* cinsi;
        bool soru;
    } durumlar[] = {{"İşçilik", false}, {"Montaj", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.cinsi);
        formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            f.ZTRXDBGrid1->setFocus();
            tus(f, Qt::Key_Down);
            ASSERT_EQ(l().state(), db::DataSetState::Insert);
            // The kind is set before the code is entered, because the lookup at Return depends on
            // it. "İşçilik" suppresses the question, while the ordinary word "Montaj" does not.
            l().fieldByName(QStringLiteral("CINSI")).setValue(U(d.cinsi));
            f.ZTRXDBGrid1->SelectField(QStringLiteral("STOKKODU"));
            mesajlar.clear();
            // With the default Yes the program would go on to define a new card. The answer is No
            // just for this lookup and is put back right after it.
            cevap = mrNo;
            yaz(f, QStringLiteral("xyz"));
            tus(f, Qt::Key_Return);
            cevap = mrYes;
            EXPECT_EQ(mesajlar.contains(U("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")), d.soru)
                << mesajlar.join('|').toStdString();
            // After No the unknown code is removed from the line. On a labour line it stays in
            // lower case as typed, since no card was found to replace it. The kind is left alone
            // either way.
            EXPECT_EQ(m(l(), "STOKKODU"), d.soru ? QString() : QStringLiteral("xyz")) << "the code stays as typed";
            EXPECT_EQ(m(l(), "CINSI"), U(d.cinsi));
        });
    }
}

TEST_F(TeklifFormTest, APackageOfThreeAtQuantityTwoAddsThreeLinesWithDoubledQuantities) {
    calistir(QStringLiteral("INSERT INTO STOK_PAKET (BLST_PKKODU, KODU, ADI) VALUES (1, 'P1', 'Paket')"));
    // The three lines cover three cases. KALEM has price 0 in the package and takes 12 from its
    // card, "defter" is matched in lower case and keeps the package price 5 over the card's 3, and
    // YOK has no card and is added with the package's own name and price.
    for (auto [n, kod, ad, miktar, fiyat] :
         {std::tuple{1, "KALEM", "Kalem", 1.0, 0.0}, std::tuple{2, "defter", "Defter", 2.0, 5.0},
          std::tuple{3, "YOK", "Bilinmeyen", 3.0, 9.0}})
        calistir(QStringLiteral("INSERT INTO STOK_PAKETDT (BLST_PDKODU, BLST_PKKODU, STOKKODU, CINSI, MIKTARI, FIYATI) "
                                "VALUES (?, 1, ?, ?, ?, ?)"),
                 {n, QString::fromLatin1(kod), QString::fromLatin1(ad), miktar, fiyat});
    testpaket::aramaKaydet(1);
    // Stands in for the input box, which would otherwise wait for a user. The 2 multiplies the
    // package quantities 1, 2 and 3, so the lines below hold 2, 4 and 6. The hook is taken off at
    // the end of the test.
    ZtGenel1->OnInputQuery = [](const QString&, const QString& soru, QString& v) {
        EXPECT_EQ(soru, U("Paket Miktarı :"));
        v = QStringLiteral("2");
        return true;
    };
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.PaketBul->isEnabled());
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next())
            satirlar << QStringLiteral("%1/%2/%3/%4")
                            .arg(m(l(), "STOKKODU"), m(l(), "CINSI"))
                            .arg(l().fieldByName(QStringLiteral("MIKTARI")).asFloat())
                            .arg(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat());
        EXPECT_EQ(satirlar.join(' '), QStringLiteral("KALEM/Kalem/2/12 DEFTER/Defter/4/5 YOK/Bilinmeyen/6/9"))
            << mesajlar.join('|').toStdString();
    });
    ZtGenel1->OnInputQuery = nullptr;
}

TEST_F(TeklifFormTest, AQuotationCopiedAsAReceivedOrderOpensTheOrderFormWithItsAccountLinesAndRatesOnly) {
    // the order side of the program
    TD_Siparis siparis;
    SiparisFormlariniKaydet();
    ayar("ASP_SIPOTONO", QStringLiteral("0"));
    kaynakTeklif();
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        // Confirms that the stored quotation, not an empty one, is open before it is copied.
        ASSERT_EQ(m(h(), "TEKLIF_NO"), QStringLiteral("T-500"));
        ASSERT_TRUE(f.Kopyala->isEnabled());
        // The steps run while the order form lies on top of the quotation form. Both datasets are
        // open then, so the order is read through sh and the quotation through h().
        kopyala(f, "Alınan Sipariş olarak kopyala", [&] {
            auto* s = testmodal::active<TK_SiparisF>();
            if (!s) {
                ADD_FAILURE() << "no order form";
                return;
            }
            QApplication::setActiveWindow(s);
            db::DataSet& sh = D_Siparis->Siparis_Ds;
            EXPECT_EQ(sh.state(), db::DataSetState::Insert);
            EXPECT_EQ(s->ZTFormHeader1->Title(), U("Alınan Sipariş"));
            EXPECT_EQ(m(sh, "GELEN_GIDEN"), QStringLiteral("1"));
            EXPECT_EQ(m(sh, "FATURALANDI"), QStringLiteral("0"));
            // The date is that of the fixed clock, not the source's 10 January, and the invoiced
            // mark 2 of the source has become 0. The note is carried over as it was.
            EXPECT_EQ(sh.fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2026, 1, 31));
            EXPECT_EQ(m(sh, "SIPARIS_NO"), QString());
            EXPECT_EQ(m(sh, "NOT1"), QStringLiteral("not"));
            // the copy is the user's own, unapproved, and keeps the price list
            EXPECT_EQ(m(sh, "KAYDEDEN"), QStringLiteral("Yetkili"));
            EXPECT_EQ(m(sh, "ONAY_KODU"), QString());
            EXPECT_EQ(sh.fieldByName(QStringLiteral("STOK_FIYAT")).asInteger(), 3);
            EXPECT_EQ(D_Siparis->SiparisHr_T.recordCount(), 2);
            s->DBEditSIPARIS_NO->setFocus();
            QTest::keyClicks(s->DBEditSIPARIS_NO, QStringLiteral("S-1"));
            QTest::keyClick(s, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(sh.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            s->close();
        });
        // Making the order must not move or change the dataset the quotation form is showing.
        EXPECT_EQ(m(h(), "TEKLIF_NO"), QStringLiteral("T-500")) << "the quotation form still shows the source";
    });
    // ONAY_KODU goes through COALESCE because in SQL one null operand makes the whole joined
    // string null. The "-" in the result stands for no approval.
    EXPECT_EQ(sql(QStringLiteral("SELECT SIPARIS_NO || '/' || GELEN_GIDEN || '/' || CARIKODU || '/' || KAYDEDEN || '/' || "
                                 "COALESCE(ONAY_KODU, '-') || '/' || STOK_FIYAT FROM SIPARIS"))
                  .toString(),
              QStringLiteral("S-1/1/ALICI/Yetkili/-/3"));
    // Sorted by code, so DEFTER comes first. Its price of 6 is the one stored in the source line;
    // the card would have given 3.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER) || ':' || "
                                 "CAST(KPB_FIYAT AS INTEGER), ',') FROM (SELECT * FROM SIPARISHR ORDER BY STOKKODU)"))
                  .toString(),
              QStringLiteral("DEFTER:5:6,KALEM:2:12"));
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZBRM || ':' || CAST(DVZ_ALIS AS INTEGER) FROM SIPARISKUR")).toString(),
              QStringLiteral("USD:30"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIF")).toInt(), 1);
}

TEST_F(TeklifFormTest, AQuotationCopiedInItsOwnFormIsANewUnsavedOneOfTheChosenDirection) {
    kaynakTeklif();
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        // No second form opens for this choice, so the step for the target is empty. The same form
        // turns into a received quotation although it was opened by the menu item for given ones.
        kopyala(f, "Alınan Teklif olarak kopyala", [] {});
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(TeklifDurum, 1);
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Alınan Teklif"));
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("1"));
        EXPECT_EQ(m(h(), "TEKLIF_NO"), QString());
        EXPECT_EQ(m(h(), "ONAY_KODU"), QString());
        EXPECT_EQ(h().fieldByName(QStringLiteral("STOK_FIYAT")).asInteger(), 3);
        EXPECT_EQ(l().recordCount(), 2);
        EXPECT_EQ(D_Teklif->TekKur_T.recordCount(), 1);
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("A-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(TEKLIF_NO || ':' || GELEN_GIDEN || ':' || KAYDEDEN, ',') FROM "
                                 "(SELECT * FROM TEKLIF ORDER BY TEKLIF_NO)"))
                  .toString(),
              QStringLiteral("A-1:1:Yetkili,T-500:0:ESKI"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIFHR H JOIN TEKLIF T ON T.BLTKKODU=H.BLTKKODU WHERE "
                                 "T.TEKLIF_NO='A-1'"))
                  .toInt(),
              2);
    // One rate row belongs to the source and one to the copy, so the rates are duplicated and not
    // moved.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIFKUR")).toInt(), 2);
}

TEST_F(TeklifFormTest, TheAccountCardByF8TakesTheNewValuesOnYesOnlyItsCurrencyOnNoAndAGoneAccountIsNamed) {
    // One row per outcome. Yes takes the new title, and the currency comes out empty because
    // currency use is off program-wide. No keeps the old title but takes EUR. A deleted account
    // leaves the title and sets the account key to 0.
    const struct {
        const char* ad;
        int cevap;
        bool sil;
        const char* unvan;
        double blcrkodu;
        const char* doviz;
    } durumlar[] = {{"yes", mrYes, false, "Alıcı Yeni", 101, ""},
                    {"no", mrNo, false, "Alıcı Ticaret", 101, "EUR"},
                    {"gone", mrYes, true, "Alıcı Ticaret", 0, ""}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            ASSERT_EQ(h().state(), db::DataSetState::Insert);
            bool acildi = false;
            // The account is changed by SQL behind the open card, so the form finds the new values
            // when the card closes. TeklifFormAcik is down while the card is open and must be up
            // again afterwards.
            sonra([&] {
                auto* c = testmodal::active<TK_CariF>();
                if (!c) return;
                acildi = true;
                EXPECT_FALSE(TeklifFormAcik);
                calistir(d.sil ? QStringLiteral("DELETE FROM CARI WHERE BLCRKODU = 101")
                               : QStringLiteral("UPDATE CARI SET UNVANI = 'Alıcı Yeni', DVZBRM = 'EUR' WHERE BLCRKODU = 101"));
                c->close();
                if (c->isVisible()) c->reject();
            });
            mesajlar.clear();
            cevaplar = {d.cevap};
            QTest::keyClick(&f, Qt::Key_F8);
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(acildi);
            EXPECT_TRUE(TeklifFormAcik);
            EXPECT_EQ(m(h(), "UNVANI"), U(d.unvan));
            EXPECT_EQ(h().fieldByName(QStringLiteral("BLCRKODU")).asFloat(), d.blcrkodu);
            // Yes copies the account again, currencies off program-wide; No takes its currency alone
            EXPECT_EQ(m(h(), "DVZBRM"), QString::fromLatin1(d.doviz));
            EXPECT_EQ(mesajlar.contains(U("Cari kart bulunamıyor. Silinmiş olabilir!")), d.sil)
                << mesajlar.join('|').toStdString();
        });
        // The changes above were committed, so each case has to start from the first account
        // again. Deleting first lets the same insert work whether or not the case removed the row.
        calistir(QStringLiteral("DELETE FROM CARI"));
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL, STOK_FIYATI) "
                                "VALUES (101, 'ALICI', 'Alıcı Ticaret', 'Ali', 'Veli', '0', 2)"));
    }
}

TEST_F(TeklifFormTest, TheDiscountPriceAndCurrencyTabsActOnTheQuotationAndItsLinesAndAreSaved) {
    // Currency use is on program-wide here but off as the default for a new quotation, so the
    // record starts in local money and the later click on the check box is what switches it.
    ayar("DVZKUL", QStringLiteral("1"));
    ayar("VTK_DVZKUL", QStringLiteral("0"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    // The rate is dated to the day of the fixed clock, so it counts as the day's rate. The 30.5 is
    // expected first in the rate table of the form and at the end in TEKLIFKUR.
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES "
                            "(1, 1, 'USD', 30, 30.5, '2026-01-31')"));
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL = '1', DVZBRM = 'USD', VADE_ORAN = 5 WHERE BLCRKODU = 101"));
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        yeniSatirStok(f, QStringLiteral("KALEM"));
        yeniSatirStok(f, QStringLiteral("DEFTER"));
        ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
        // the account discount: its switch, its rate pushed to every line by "v"
        belgef::TBelgeIskontoPaneli& i = *f.IskontoPaneli;
        EXPECT_EQ(i.DBCheckFAISK->text(), U("Teklif Altı İskonto %"));
        EXPECT_EQ(i.Kutular[5], nullptr) << "a quotation has no special discount";
        f.PageControl1->setCurrentWidget(f.TabKDVONC);
        tikla(i.Kutular[0]);
        EXPECT_EQ(m(h(), "CARI_ISK_KUL"), QStringLiteral("1"));
        // The discount columns are hidden until a discount is in use, so their showing proves that
        // the click reached both the record and the grid.
        EXPECT_FALSE(f.ZTRXDBGrid1->isColumnHidden(f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("CARI_ISK_ORAN"))));
        EXPECT_FALSE(f.ZTRXDBGrid1->isColumnHidden(f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("ISK_ARATUTAR"))));
        i.Oranlar[0]->setFocus();
        QTest::keyClicks(i.Oranlar[0], QStringLiteral("10"));
        tus(f, Qt::Key_Tab);
        mesajlar.clear();
        QTest::mouseClick(i.Dugmeler[0], Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("İskonto oranları aktarıldı."))) << mesajlar.join('|').toStdString();
        // the price change: 10 % up over every line
        f.PageControl1->setCurrentWidget(f.TabFIYAT);
        belgef::TBelgeFiyatPaneli& fp = *f.FiyatPaneli;
        // The edit takes two digits, so the last 0 of the typed "100" is dropped and the rise is
        // 10 percent, as the message confirms.
        QTest::keyClicks(fp.EditFIYATORAN, QStringLiteral("100"));
        EXPECT_EQ(fp.EditFIYATORAN->text(), QStringLiteral("10")) << "two digits at most";
        QTest::mouseClick(fp.BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("Fiyatlar %10 oranında artırıldı.."))) << mesajlar.join('|').toStdString();
        // the account's due-date rate after its question
        cevaplar = {mrYes};
        QTest::mouseClick(fp.IQGrap2, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.contains(U("Fiyatlar %5 oranında artırıldı.."))) << mesajlar.join('|').toStdString();
        // currency: the account's money and the day's rates, then currency prices
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        belgef::TBelgeDovizPaneli& d = *f.DovizPaneli;
        EXPECT_EQ(d.DBRadioKPBDVZ_CR, nullptr);
        ASSERT_NE(d.DBRadioKPBDVZ, nullptr);
        tikla(d.DBCheckDVZKUL);
        EXPECT_EQ(m(h(), "DVZKUL"), QStringLiteral("1"));
        EXPECT_EQ(m(h(), "DVZBRM"), QStringLiteral("USD")) << mesajlar.join('|').toStdString();
        ASSERT_TRUE(D_Teklif->TekKur_T.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")));
        EXPECT_DOUBLE_EQ(D_Teklif->TekKur_T.fieldByName(QStringLiteral("DVZ_SATIS")).asFloat(), 30.5);
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("D-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // unticked: back to local money
        h().edit();
        tikla(d.DBCheckDVZKUL);
        EXPECT_EQ(m(h(), "DVZBRM"), QString());
        EXPECT_EQ(m(h(), "KPBDVZ"), QStringLiteral("1"));
        QTest::keyClick(&f, Qt::Key_F3);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT CARI_ISK_KUL || '/' || DVZKUL || '/' || DVZBRM FROM TEKLIF")).toString(),
              QStringLiteral("1/1/USD"));
    // 12 and 3, raised by 10 % and by 5 %
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(KPB_FIYAT AS NUMERIC(9,3)) || ':' || "
                                 "CAST(CARI_ISK_ORAN AS INTEGER), ',') FROM (SELECT * FROM TEKLIFHR ORDER BY BLTHKODU)"))
                  .toString(),
              QStringLiteral("KALEM:13.860:10,DEFTER:3.465:10"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DVZ_SATIS FROM TEKLIFKUR WHERE DVZBRM='USD'")).toDouble(), 30.5);
}

TEST_F(TeklifFormTest, PrintingIsRefusedWhileEditingAndWritesTheReportValuesOfTheSavedQuotation) {
    ayar("GELISMISRAPOR", QStringLiteral("0"));
    auto& rx = D_Genel->RxOzelDeger;
    // Gives an empty string while the report dataset is closed or has no row, so it can also be
    // asked before anything was printed.
    auto deger = [&rx](const char* n) { return rx.active() && !rx.isEmpty() ? m(rx, n) : QString(); };
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        EXPECT_FALSE(f.YazdirDugmesi->isEnabled()) << "no quotation yet";
        EXPECT_FALSE(f.Yazdirma->Ogeler[belgef::TBelgeYazdirma::EPosta]->isVisible());
        cariSec(f, QStringLiteral("ALICI"));
        yeniSatirStok(f, QStringLiteral("KALEM"));
        mesajlar.clear();
        // The record is still in Insert, so F4 only gives the message. The empty KDV_ORAN checked
        // after it shows that no report values were written.
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle Teklif kaydınızı tamamlamalısınız"))) << mesajlar.join('|').toStdString();
        EXPECT_EQ(deger("KDV_ORAN"), QString());
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("Y-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(deger("KDV_ORAN"), QStringLiteral("KDV %20"));
        // One KALEM at 12 with 20 percent VAT is 14.40, written out in words as fourteen TL and
        // forty Kr.
        EXPECT_EQ(deger("YAZIILE"), U("Ondört . TL Kırk . Kr ")) << mesajlar.join('|').toStdString();
        ayar("GELISMISRAPOR", QStringLiteral("1"));
        // A changed setting has no effect on the open form until Ayarla runs; only then does the
        // e-mail item appear.
        f.Yazdirma->Ayarla();
        EXPECT_TRUE(f.Yazdirma->Ogeler[belgef::TBelgeYazdirma::EPosta]->isVisible());
    });
}

TEST_F(TeklifFormTest, TaksitOlusturMakesTheQuotationsPlanAndItsInstalmentsBecomeThePaymentRowsSavedWithIt) {
    // The module is a local and the global pointer is set by hand, so it must be set back to null
    // at the end of the test. Otherwise it would point to a destroyed object in the tests that
    // follow.
    TD_Taksit taksit;
    D_Taksit = &taksit;
    anamenu::FormKaydet(QStringLiteral("TK_TaksitF"), ZtFormClassOf<TK_TaksitF>());
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.BtnTaksit->isEnabled());
        // Two KALEM lines of 12 make 24, or 28.80 with VAT. That is the amount the plan must start
        // from and the instalments must add up to.
        yeniSatirStok(f, QStringLiteral("KALEM"));
        yeniSatirStok(f, QStringLiteral("KALEM"));
        ASSERT_NEAR(h().fieldByName(QStringLiteral("TOPLAM_GENEL")).asFloat(), 28.8, 1e-9) << mesajlar.join('|').toStdString();
        bool acildi = false;
        testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* k) {
            acildi = true;
            QApplication::setActiveWindow(k);
            EXPECT_TRUE(TaksitBelgeModu);
            db::DataSet& pl = D_Taksit->Taksit_Ds;
            // the plan named after the document, with its total
            EXPECT_EQ(m(pl, "TAKSIT_ADI"), QStringLiteral("TEKLIF"));
            EXPECT_NEAR(pl.fieldByName(QStringLiteral("TOPLAM")).asFloat(), 28.8, 1e-9);
            // Set on the dataset directly instead of being typed. The plan is worked out from
            // these values by TaksitAyarla, so that call has to come after them, and the save and
            // F8 after that.
            for (auto [n, v] : {std::pair{"TAKSIT_ADEDI", QVariant(3)}, std::pair{"TAKSIT_AY", QVariant(1)},
                                std::pair{"TAKSIT_GUN", QVariant(0)}, std::pair{"TPL_KUSURAT", QVariant(0)},
                                std::pair{"TAKSIT_IS_TURU", QVariant(QStringLiteral("Senet"))}})
                pl.fieldByName(QString::fromLatin1(n)).setValue(v);
            D_Taksit->TaksitAyarla();
            QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(pl.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            QTest::keyClick(k, Qt::Key_F8);
            if (k->isVisible()) k->close();
        });
        QTest::mouseClick(f.BtnTaksit, Qt::LeftButton);
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(acildi);
        EXPECT_FALSE(TaksitBelgeModu);
        EXPECT_TRUE(mesajlar.contains(U("Taksitlendirme işlemi tamamlandı!.."))) << mesajlar.join('|').toStdString();
        // The three rows are in the quotation's own payment table at this point. They reach the
        // database only with the Alt+F2 below.
        EXPECT_EQ(D_Teklif->Odeme_T.recordCount(), 3);
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("P-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(KPB_FIYATI) AS NUMERIC(9,2)) || '/' || MIN(TURU) FROM "
                                 "TEKLIF_ODEME"))
                  .toString(),
              QStringLiteral("3/28.80/Senet"));
    // Passes when no callback is set and also when the one set returns nothing, so a closed form
    // cannot go on offering its document.
    EXPECT_FALSE(TaksitBelgesi && TaksitBelgesi()) << "the closed form offers no document";
    D_Taksit = nullptr;
}

} // namespace

// After a new quotation's first save, on a fresh form and after another
// quotation was shown: each conversion (F9, Ctrl+F9) reads the saved
// quotation again, lines and all, and an edit changes that one.
TEST_F(TeklifFormTest, AfterTheFirstSaveEveryConversionShowsTheSavedQuotationAndAnEditChangesIt) {
    kaynakTeklif();
    for (const bool onceki : {false, true}) {
        SCOPED_TRACE(onceki ? "after another quotation" : "on a fresh form");
        const QString no = onceki ? QStringLiteral("TK-2") : QStringLiteral("TK-1");
        // Set in each round because kaynakTeklif has left 500 there. With 0 the form opens empty;
        // with 500 it first shows another quotation, whose key must not be used for the new one.
        AcilacakTeklifKodu = onceki ? 500 : 0;
        formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
            if (onceki) {
                ASSERT_EQ(m(h(), "TEKLIF_NO"), QStringLiteral("T-500"));
                // "Yeni Teklif" asks for the account itself
                cariSecilince(QStringLiteral("ALICI"));
                QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
                QApplication::setActiveWindow(&f);
            } else {
                cariSec(f, QStringLiteral("ALICI"));
            }
            ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            yeniSatirStok(f, QStringLiteral("DEFTER"));
            // over the number the new document was given
            f.DBEditTEKLIF_NO->setFocus();
            QTest::keyClick(f.DBEditTEKLIF_NO, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.DBEditTEKLIF_NO, no);
            tus(f, Qt::Key_Tab);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            // The key is read from the database by number and not from the form, so the checks
            // below compare the form with what was really stored.
            const double kod =
                D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT BLTKKODU FROM TEKLIF WHERE TEKLIF_NO=?"), {no}).toDouble();
            ASSERT_GT(kod, 0);
            // Checks that the form still shows the one saved quotation with its single DEFTER
            // line. The text argument names the step, as the helper is called after each
            // conversion and after the edit.
            const auto ayni = [&](const char* Sonra) {
                ASSERT_EQ(h().recordCount(), 1) << Sonra;
                EXPECT_EQ(h().fieldByName(QStringLiteral("BLTKKODU")).asFloat(), kod) << Sonra;
                EXPECT_EQ(f.DBEditTEKLIF_NO->text(), no) << Sonra;
                ASSERT_EQ(l().recordCount(), 1) << Sonra;
                EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("DEFTER")) << Sonra;
            };
            // the conversions, each closed without converting
            for (auto [tus_, mod, sinif] : {std::tuple{Qt::Key_F9, Qt::NoModifier, "TK_TeklifFatF"},
                                           std::tuple{Qt::Key_F9, Qt::ControlModifier, "TK_TeklifIrsF"}}) {
                bool acildi = false;
                // the conversion form once it is the one open, closed unused
                auto* t = new QTimer(qApp);
                const QDeadlineTimer son(20000);
                QObject::connect(t, &QTimer::timeout, [t, son, &acildi, s = sinif] {
                    QWidget* w = QApplication::activeModalWidget();
                    if (!(w && w->inherits(s)) && !son.hasExpired()) return;
                    t->stop();
                    t->deleteLater();
                    acildi = w && w->inherits(s);
                    testmodal::closeActive();
                });
                t->start(5);
                QTest::keyClick(&f, tus_, mod);
                QApplication::setActiveWindow(&f);
                EXPECT_TRUE(acildi) << sinif;
                ayni(sinif);
            }
            // typing into the header edits the quotation shown
            f.Odakla(QStringLiteral("DBEditNOT1"));
            QTest::keyClicks(f.DBEditNOT1, QStringLiteral("x"));
            EXPECT_EQ(h().state(), db::DataSetState::Edit);
            ayni("the edit");
            tus(f, Qt::Key_Tab);
            QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
            ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT NOT1 FROM TEKLIF WHERE BLTKKODU=?"), {kod}).toString(),
                      QStringLiteral("x"));
        });
    }
    // The quotation shown earlier keeps its own note, so the edit went to the new record alone.
    EXPECT_EQ(sql(QStringLiteral("SELECT NOT1 FROM TEKLIF WHERE BLTKKODU=500")).toString(), QStringLiteral("not"));
}

// What a quotation's save, edit and delete store, table by table, against the
// dump kept with the tests: a new quotation of two lines, then opened again
// with a line removed, one added and the note typed, saved again, then deleted.
TEST_F(TeklifFormTest, TheRowsASaveAnEditAndADeleteStoreStayAsDumped) {
    // Each call of adim marks a stage, and the text gathered is compared with the stored file at
    // the end. An intended change in what a save, edit or delete stores therefore needs the dump
    // file changed too.
    dokumfx::Adimlar d(D_Genel->Lumora_DB);
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        yeniSatirStok(f, QStringLiteral("KALEM"));
        yeniSatirStok(f, QStringLiteral("DEFTER"));
        f.Odakla(QStringLiteral("DBEditTEKLIF_NO"));
        QTest::keyClicks(f.DBEditTEKLIF_NO, QStringLiteral("DT-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("kayit"));
    // TEKLIF holds only the quotation just saved, so the select needs no condition. Its key makes
    // the second opening show that record.
    AcilacakTeklifKodu = sql(QStringLiteral("SELECT BLTKKODU FROM TEKLIF")).toDouble();
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        ASSERT_EQ(l().recordCount(), 2);
        l().first();
        f.ZTRXDBGrid1->setFocus();
        // The Yes is for the question about the line. The cursor is on the first line, so KALEM
        // goes and a new KALEM is added after DEFTER.
        cevaplar = {mrYes};
        tus(f, Qt::Key_F3, Qt::ShiftModifier);
        yeniSatirStok(f, QStringLiteral("KALEM"));
        f.Odakla(QStringLiteral("DBEditNOT1"));
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("not"));
        tus(f, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Taken with the form still open, because the delete follows in the same session and would
        // remove the rows this stage is meant to show.
        d.adim(QStringLiteral("duzeltme"));
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(TeklifDurum, 0) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("silme"));
    dokumfx::karsilastir(QStringLiteral(LUMORA_DOKUM_DIR "/teklif.txt"), d.yazi);
}

// While the form is open the layouts find its lines, rates and payment plan
// by name; closed through the exception handler's registry it gives the
// pending quotation up without the question, and lends nothing afterwards.
TEST_F(TeklifFormTest, TheOpenFormLendsItsTablesAndTheHandlersCloseGivesThePendingQuotationUp) {
    formda("VerilenTeklifDzenle1", [&](TK_TeklifF& f) {
        // The header dataset is in the list with a null result: the form lends its lines, rates
        // and payments by name, but not Teklif_Ds.
        for (auto [ad, tablo] : {std::pair<const char*, db::DataSet*>{"TeklifHr_T", &D_Teklif->TeklifHr_T},
                                 {"TekKur_T", &D_Teklif->TekKur_T},
                                 {"Odeme_T", &D_Teklif->Odeme_T},
                                 {"Teklif_Ds", nullptr}})
            EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_TeklifF"), QLatin1String(ad)), tablo) << ad;
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        // The number of messages is noted so that a question asked during the close would show as
        // a longer list. An ordinary close of an unsaved quotation does ask.
        const qsizetype sorular = mesajlar.size();
        hata::FormKapat(QStringLiteral("TK_TeklifF"));
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(mesajlar.size(), sorular) << mesajlar.join('|').toStdString();
        EXPECT_EQ(TeklifDurum, 0);
    });
    // The form is gone but the quotation module still exists, so a null here means that the form
    // took its tables back on closing.
    EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TK_TeklifF"), QStringLiteral("TeklifHr_T")), nullptr);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM TEKLIF")).toInt(), 0);
}
