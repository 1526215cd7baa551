// The order form from the main menu: an order typed with the keys (account
// by F5, lines by barcode, code and the stock search, quantities in the
// grid), saved by Alt+F2 and read back, edited, cancelled and deleted; the
// two directions; the tools that are not in the program yet.
#include "tests/support/TabloDokumu.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "documents/trade/forms/K_SipStokU.h"
#include "documents/trade/forms/K_SipVeriAlU.h"
#include "core/util/TextLines.h"
#include "shell/services/Klasor.h"
#include <QDir>
#include <QFile>
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_TekSipKopU.h"
#include "documents/forms/K_FatKdvU.h"
#include "core/general/ZtFormClass.h"
#include <QRadioButton>
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/K_UretimU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormlari.h"
#include "tests/documents/trade/forms/PaketArama.h"
#include "tests/support/GridMetni.h"
#include "tests/support/Modal.h"
#include "tests/support/PersonelYetki.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Decodes the literal's bytes as UTF-8, for texts with Turkish letters. QString::fromLatin1, which
// the helpers below use for column and menu names, would split such a letter into two characters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Gives a test its own program, data modules and year database in a temporary folder. The order
// form is modal and blocks whoever opens it, so the steps on it are queued first and run inside
// its event loop; message boxes are answered by a hook, and the stored rows are read back with
// SQL.
class SiparisFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the program is built and the database is made; testdb::restoreHome() at the
        // end of TearDown pairs with it.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // No message box waits for a user: the hook records the text, accepts the message and
        // supplies the result. Without it a question would stop the run in a modal loop that
        // nothing closes.
        ZtGenel1->FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            // Queued answers go first, one for a message, then the default takes over. With
            // cevaplar = {mrNo, mrYes} the first message gets No, the second Yes and a third gets
            // cevap. A plain notice uses up an answer too, as the hook does not look at the
            // message type.
            result = cevaplar.isEmpty() ? cevap : cevaplar.takeFirst();
        };
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        // Has to be open before the defaults are loaded and before ayar() runs, since ayar() edits
        // the current row of this dataset.
        D_Genel->Ayar_Ds.open();
        DefaultAyariYukle(*D_Genel, QStringLiteral("/prg/"));
        // The tests type the order number themselves, and the first one expects a save without it
        // to be refused; the terminal import, which types none, turns ASP_SIPOTONO on. The
        // currency test likewise turns DVZKUL on for itself.
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"ASP_SIPOTONO", "0"},
                            std::pair{"VSP_SIPOTONO", "0"}, std::pair{"ASP_OTOACKLM", "0"}})
            ayar(n, QString::fromLatin1(v));
        // Reads the precisions from the settings dataset, so it comes after the writes above. A
        // test that changes a precision later has to call it again.
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // Today is fixed at 2 March 2026, 10:00. Expected values rest on it, such as the
        // SIP_TARIHI of ordered stock rows, the day of the stored exchange rate and the dates in
        // the table dump.
        platform::setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        // The modules come after the connection is open and before a form is shown. The unique_ptr
        // members own them; D_Kasa, D_Banka and D_CekSen are globals pointed at them by hand,
        // which is why TearDown sets those three back to null.
        cariMod = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        stokMod = std::make_unique<TD_Stok>();
        sip = std::make_unique<TD_Siparis>();
        CariFormlariniKaydet();
        StokFormlariKaydet();
        SiparisFormlariniKaydet();
        // Refreshed once the account, stock and order forms are registered. formda() starts the
        // order form through its menu item and fails when MenuCalistir returns false.
        anamenu::DurumYenile(p->Ana->menuBar());
        // STOK_FIYATI = 2 gives this account the second sale price, so the tests expect KALEM at
        // 11 and not 10, and SILGI at 3 and not 2.
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL, STOK_FIYATI) "
                                "VALUES (11, 'ALICI', 'Alıcı Ticaret', 'Ali', 'Veli', '0', 2)"));
        // Key, code, name, barcode, first and second sale price. The two prices differ in each
        // row, so a line shows which list it took. SILGI has no barcode and is reached through the
        // stock search or its code, while İĞNE brings Turkish letters into the comparisons.
        const QVariantList stoklar[] = {{21, QStringLiteral("KALEM"), QStringLiteral("Kalem"), QStringLiteral("KLM-1"), 10, 11},
                                        {22, U("İĞNE"), U("İğne"), QStringLiteral("869ABC"), 4, 5},
                                        {23, QStringLiteral("SILGI"), QStringLiteral("Silgi"), QVariant(), 2, 3}};
        for (const QVariantList& s : stoklar)
            calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BARKODU, FIYAT_SATIS1, FIYAT_SATIS2) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     s);
        // One VAT rate of 20 and local money for all three cards keep the totals easy to check: a
        // net 40 becomes 48. The print test gives SILGI another rate to get two VAT groups.
        calistir(QStringLiteral("UPDATE STOK SET BIRIMI='Adet', DVZKUL='0', DEPOKUL='0', UYARI='0', KDV=20"));
    }
    // Takes things down against the order of SetUp: an open dialog first, then the modules from
    // last to first, the hidden forms and registrations, and the program at the end, since it was
    // built before all of them.
    void TearDown() override {
        testmodal::closeActive();
        sip.reset();
        stokMod.reset();
        cek.reset();
        banka.reset();
        kasa.reset();
        cariMod.reset();
        D_CekSen = nullptr;
        D_Banka = nullptr;
        D_Kasa = nullptr;
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        p.reset();
        // An empty function drops the fixed clock, so the date does not carry over into other
        // tests of the same process.
        platform::setClock({});
        // These globals outlive the fixture. A key left in AcilacakSiparisKodu, for example, would
        // make the next test's form open a stored order instead of starting idle.
        SipGelenGiden = SiparisFormAcik = false;
        SiparisDurum = 0;
        AcilacakSiparisKodu = 0;
        SecilenCariBlKodu = -1;
        SecilenStokBlKodu = -1;
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    // Writes one setting into the open settings row and commits it. Values that were read out of
    // the settings before, such as the precisions, do not change by this.
    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // Gives back a single value. Checks over several columns or rows therefore join them into one
    // text, with || for columns and LIST for rows.
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s, {}); }
    // Commits with the transaction kept, so that datasets already open on this connection stay
    // usable after the statement.
    void calistir(const QString& s, const QVariantList& v = {}) {
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }

    // Queues f for the next turn of the event loop. Call it before the statement that opens a
    // modal form: that call blocks, and f then runs inside the form's own loop. Captures by
    // reference hold because the caller's frame is still waiting there.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    // Null when nothing modal is open or when another form, such as a message or a search, is on
    // top.
    static TK_SiparisF* form() { return qobject_cast<TK_SiparisF*>(QApplication::activeModalWidget()); }
    // The order's header dataset; l() below is its lines. Both belong to the global D_Siparis, so
    // a test sees the rows the form is working on, including those not yet saved.
    static db::DataSet& h() { return D_Siparis->Siparis_Ds; }
    static db::DataSet& l() { return D_Siparis->SiparisHr_T; }
    static QString m(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }

    // Opens the form by the menu item and runs Adim on it; the form is then
    // closed, an open order given up without saving.
    void formda(const char* Oge, std::function<void(TK_SiparisF&)> Adim) {
        // Proves that Adim really ran. MenuCalistir returning true would not show that the order
        // form, and not something else, came up.
        bool calisti = false;
        sonra([&] {
            TK_SiparisF* f = form();
            if (!f) {
                // Something else in front, or nothing at all, is a failure. Its class and the
                // messages so far are reported, and the window is closed so that the menu call can
                // return instead of hanging.
                QWidget* w = QApplication::activeModalWidget();
                ADD_FAILURE() << "open instead of the form: " << (w ? w->metaObject()->className() : "nothing") << " "
                              << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            // Typed keys and setFocus() depend on the active window, and a test run has no user to
            // click the form to the front. The same call follows wherever a dialog has taken
            // activation away.
            QApplication::setActiveWindow(f);
            // A failed ASSERT inside Adim returns from Adim alone, so the form is still closed
            // below and the test goes on with its checks after formda().
            Adim(*f);
            // Catches errors the program reported in a message rather than by failing. Texts
            // removed by an earlier mesajlar.clear() are out of its reach.
            for (const QString& s : mesajlar) EXPECT_FALSE(s.contains(U("Programda bir hata"))) << s.toStdString();
            if (!f->isVisible()) return;
            // An order still being edited makes the form ask on closing: No goes to the first
            // question and Yes to the second. Whatever Adim left in the queue is replaced, so the
            // two answers meet the right questions.
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            f->close();
            // If the close was turned down, hiding the form still ends its modal loop; otherwise
            // the menu call below would not come back.
            if (f->isVisible()) f->hide();
        });
        // Blocks until the form is closed, so the code after formda() sees the finished result in
        // the database.
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    // A pick in a search form opened by the key: the text typed, Enter.
    template <class Ara> void ara(QWidget& f, Qt::Key k, Qt::KeyboardModifiers mod, const QString& metin) {
        // The search form blocks inside the key press further down, so the pick is queued before
        // it. When another form or none is on top, the step does nothing, and the caller's own
        // check of the header or the line count shows the missing pick.
        sonra([metin] {
            auto* a = testmodal::active<Ara>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, metin);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // Enter normally picks the row and closes the search. If the form is still there, for
            // instance because nothing matched, it is rejected so that the key press can return.
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        QTest::keyClick(&f, k, mod);
        QApplication::setActiveWindow(&f);
    }
    // Keys where the grid's focus is (its cell editor once it opens).
    static void yaz(TK_SiparisF& f, const QString& t) { gridfx::yaz(f.ZTRXDBGrid1, t); }
    // Clicks near the left edge, at half height, where a check box has its mark. The middle of a
    // wide box can lie outside its text and leave the state unchanged.
    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    static double d(db::DataSet& t, const char* n) { return t.fieldByName(QString::fromLatin1(n)).asFloat(); }
    // Brings the number's page to the front first, as a box on a hidden page cannot take the
    // focus. Tests that have been on the discount, price or currency page use this one; the others
    // focus the box directly.
    static void numara(TK_SiparisF& f, const QString& No) {
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, No);
    }
    static void tus(TK_SiparisF& f, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        gridfx::tus(f.ZTRXDBGrid1, k, mod);
    }
    // A new line typed in the grid: Down, then the text in Kolon, Enter, the quantity, Enter.
    static void satirYaz(TK_SiparisF& f, const char* Kolon, const QString& Metin, const char* Miktar) {
        // The focus may still be in a header box or come back from a search, so it is put into the
        // grid before Down opens the new line.
        f.ZTRXDBGrid1->setFocus();
        tus(f, Qt::Key_Down);
        f.ZTRXDBGrid1->SelectField(QString::fromLatin1(Kolon));
        yaz(f, Metin);
        // Enter finishes the cell, and the code or barcode is looked up then; the quantity has to
        // follow it. Typing "869abc" in BARKODU and then 3 gives an İĞNE line of 3 at 5 each.
        tus(f, Qt::Key_Return);
        f.ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
        yaz(f, QString::fromLatin1(Miktar));
        tus(f, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after everything that may still use the database file in it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cariMod;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Siparis> sip;
    // The message texts in the order they came. Tests clear it just before a step when they
    // compare the whole list, and leave it alone when they only look for one text.
    QStringList mesajlar;
    // One-time answers. Unused ones stay in the queue and go to later messages, so set as many as
    // the step will show messages.
    QList<int> cevaplar;
    int cevap = mrYes;
};

// Follows one received order through its whole life: typed, refused without a number, saved,
// opened again, changed, a change given up, and deleted. The database is read after the form
// closes, and in between where a step has to be stored already.
TEST_F(SiparisFormTest, AReceivedOrderTypedWithTheKeysIsSavedEditedAndDeleted) {
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Alınan Sipariş"));
        EXPECT_FALSE(f.PanelOrta->isEnabled()) << "no order before an account";
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("ALICI"));
        // GELEN_GIDEN is "1" for a received order and "0" for a given one; the menu item that
        // opened the form decides it here.
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("1"));
        // a lower-case barcode, a lower-case code, the stock search
        satirYaz(f, "BARKODU", QStringLiteral("869abc"), "3");
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        ara<TA_StokAraF>(f, Qt::Key_F6, Qt::NoModifier, QStringLiteral("silgi"));
        // Two typed lines and one from the stock search, which adds its line by itself. The
        // searched line is then the current one, so the two checks below read SILGI.
        ASSERT_EQ(l().recordCount(), 3) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("SILGI"));
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 3) << "the account's second price list";
        // no number typed: the save is refused and the order stays
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_TRUE(mesajlar.contains(U("Sipariş Numarasını girmelisiniz...")));
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("s-1"));
        // The box turns what is typed into capitals, so the database holds S-1.
        EXPECT_EQ(f.DBEditSIPARIS_NO->text(), QStringLiteral("S-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT SIPARIS_NO || '/' || GELEN_GIDEN || '/' || CARIKODU || '/' || FATURALANDI "
                                 "FROM SIPARIS")).toString(),
              QStringLiteral("S-1/1/ALICI/0"));
    // Sorted by BLSNKODU, which follows the order of entry. SILGI has quantity 1 although none was
    // typed, and the prices 5, 11 and 3 come from the second list.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER) || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') "
                                 "FROM (SELECT * FROM SIPARISHR ORDER BY BLSNKODU)")).toString(),
              U("İĞNE:3:5 KALEM:2:11 SILGI:1:3"));
    // The lines are 3 x 5 = 15, 2 x 11 = 22 and 1 x 3 = 3; the net 40 with 20 per cent VAT makes
    // 48.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TOPLAM_GENEL FROM SIPARIS")).toDouble(), (15 + 22 + 3) * 1.2);
    // All lines share the 20 per cent rate, so the whole net 40 is the basis of one VAT row.
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(KDV_MATRAHI AS INTEGER) FROM SIPARIS_KDV")).toInt(), 40);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 0) << "an order posts no stock";
    const double kod = sql(QStringLiteral("SELECT BLSPKODU FROM SIPARIS")).toDouble();
    // Kept to prove that saving the edited order leaves an untouched line's row in place; deleting
    // and inserting the lines again would give it a new key.
    const double kalemKey = sql(QStringLiteral("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU='KALEM'")).toDouble();

    // the stored order opened again: a line removed with Shift+F3, saved; then F3 on a change; then Ctrl+F3
    AcilacakSiparisKodu = kod;
    // A stored order is opened by setting its key and its direction in these globals before the
    // menu item is run.
    SipGelenGiden = true;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        // SiparisDurum is 1 while an order is on the form and 0 when the form is idle, as the
        // check after the delete shows.
        ASSERT_EQ(SiparisDurum, 1);
        ASSERT_EQ(l().recordCount(), 3);
        // The first line is İĞNE, so KALEM and SILGI remain, and KALEM can be checked for its old
        // key.
        l().first();
        f.ZTRXDBGrid1->setFocus();
        tus(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_TRUE(mesajlar.contains(U("Sipariş Hareketi Silinsin mi?")));
        // Removing a line puts the header into edit state as well, which is what makes the
        // following Alt+F2 a save.
        EXPECT_EQ(h().state(), db::DataSetState::Edit);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(), 2);
        EXPECT_EQ(sql(QStringLiteral("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU='KALEM'")).toDouble(), kalemKey);
        // a changed note given up by F3
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.DBEditNOT1->setFocus();
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("iptal"));
        // Tab leaves the box so that the typed text reaches the dataset; F3 then has a change to
        // ask about.
        QTest::keyClick(f.DBEditNOT1, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(mesajlar.contains(U("Sipariste yapılan değişiklikler iptal edilecektir. Emin misiniz?")));
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        // Giving up the note keeps the two lines of the last save; the line removed before that
        // save does not come back.
        EXPECT_EQ(l().recordCount(), 2);
        // Ctrl+F3 deletes the order
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(SiparisDurum, 0);
        EXPECT_FALSE(f.PanelOrta->isEnabled());
    });
    EXPECT_TRUE(sql(QStringLiteral("SELECT NOT1 FROM SIPARIS")).isNull());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")).toInt() + sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(),
              0);
    // One log row in all, although a line and later the whole order were deleted.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 1);
}

// A labour line: its code is taken without a card and no question, and it
// is stored with the order and counted in its total.
TEST_F(SiparisFormTest, ALabourLineKeepsItsTypedCodeWithoutACardAndIsSavedWithTheOrder) {
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        f.ZTRXDBGrid1->setFocus();
        tus(f, Qt::Key_Down);
        ASSERT_EQ(l().state(), db::DataSetState::Insert);
        // The kind is set before the code is typed, because it is what makes this a labour line
        // when the code cell is left.
        l().fieldByName(QStringLiteral("CINSI")).setValue(U("İşçilik"));
        f.ZTRXDBGrid1->SelectField(QStringLiteral("STOKKODU"));
        mesajlar.clear();
        // Should the question about a missing card appear after all, No keeps a card form from
        // opening and blocking the test. The check below then reports the message.
        cevap = mrNo;
        yaz(f, QStringLiteral("mntj"));
        tus(f, Qt::Key_Return);
        cevap = mrYes;
        EXPECT_FALSE(mesajlar.contains(U("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")))
            << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l(), "CINSI"), U("İşçilik")) << "no card filled the line";
        f.ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
        yaz(f, QStringLiteral("3"));
        tus(f, Qt::Key_Return);
        // With no card there is no price to take over, so it is typed: 3 x 10 = 30 net.
        f.ZTRXDBGrid1->SelectField(QStringLiteral("KPB_FIYAT"));
        yaz(f, QStringLiteral("10"));
        tus(f, Qt::Key_Return);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("S-9"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(), 2);
    // no card: the stock key keeps its "none" mark
    EXPECT_EQ(sql(U("SELECT UPPER(STOKKODU) || ':' || CAST(MIKTARI AS INTEGER) || ':' || CAST(KPB_FIYAT AS INTEGER) || ':' || "
                    "CAST(BLSTKODU AS INTEGER) FROM SIPARISHR WHERE CINSI = 'İşçilik'"))
                  .toString(),
              QStringLiteral("MNTJ:3:10:-1"));
    // The test types no VAT rate for the labour line, so the stored one is read and used. KALEM
    // gives 22 x 1.2 = 26.40; with a rate of 20 the labour would add 36, together 62.40.
    const double kdv = sql(U("SELECT KDV_ORANI FROM SIPARISHR WHERE CINSI = 'İşçilik'")).toDouble();
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TOPLAM_GENEL FROM SIPARIS")).toDouble(), 22 * 1.2 + 30 * (1 + kdv / 100));
}

// Covers the other direction, the commands whose dialogs are not registered here, the VAT dialog
// on a line, and an order key that no longer exists.
TEST_F(SiparisFormTest, AGivenOrderHasItsTitleAndDirectionAndTheOtherToolsAreOff) {
    formda("SipariDuzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş"));
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("0"));
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "4");
        // The cards were inserted without a purchase price, so 0 shows that neither sale price was
        // used.
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 0) << "a given order takes the purchase price";
        EXPECT_TRUE(f.SiparisListe->isEnabled());
        // The fixture does not register the dialogs behind these five commands, so they are off;
        // later tests register them and find the commands on. The shortcut is pressed as well, to
        // show that it opens nothing behind the disabled action.
        for (QAction* a : {f.Faturalandir, f.Irsaliyelendir, f.Kopyala, f.EskiSip, f.SeriNo}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            mesajlar.clear();
            if (a->shortcut().isEmpty()) continue;
            QTest::keySequence(&f, a->shortcut());
            EXPECT_EQ(QApplication::activeModalWidget(), &f) << a->objectName().toStdString();
        }
        // the line dialogs are in the program: F12 turns a VAT-inclusive 118 at 18 % into 100
        bool acildi = false;
        // A repeating timer looks every 5 ms until the VAT dialog is on top, so it does not matter
        // how many turns of the event loop F12 needs. A single queued call could run too early and
        // leave the dialog open.
        auto* bekle = new QTimer(&f);
        QObject::connect(bekle, &QTimer::timeout, bekle, [&acildi, bekle] {
            auto* k = qobject_cast<TK_FatKdvF*>(QApplication::activeModalWidget());
            if (!k) return;
            bekle->stop();
            acildi = true;
            QApplication::setActiveWindow(k);
            // Selecting the content first makes the typed number replace the value the dialog came
            // up with instead of being added to it.
            k->CurrencyEdit1->selectAll();
            QTest::keyClicks(k->CurrencyEdit1, QStringLiteral("118"));
            k->CurrencyEdit2->setFocus();
            k->CurrencyEdit2->selectAll();
            QTest::keyClicks(k->CurrencyEdit2, QStringLiteral("18"));
            QTest::keyClick(k->CurrencyEdit2, Qt::Key_Return);
            if (k->isVisible()) k->reject();
        });
        bekle->start(5);
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_F12);
        // Stops the polling even when the dialog did not appear, so the timer cannot act on a
        // later window through the captured references.
        delete bekle;
        EXPECT_TRUE(acildi);
        // 118 / 1.18 = 100. The dialog writes both results into the line, so the rate changes from
        // the card's 20 to 18 as well.
        EXPECT_DOUBLE_EQ(d(l(), "KPB_FIYAT"), 100);
        EXPECT_DOUBLE_EQ(d(l(), "KDV_ORANI"), 18);
        QApplication::setActiveWindow(&f);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("v-9"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT SIPARIS_NO || '/' || GELEN_GIDEN FROM SIPARIS")).toString(), QStringLiteral("V-9/0"));
    // an order deleted meanwhile leaves the form idle
    AcilacakSiparisKodu = 999;
    formda("SipariDuzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(SiparisDurum, 0);
        EXPECT_FALSE(f.PanelUst->isEnabled());
        EXPECT_EQ(AcilacakSiparisKodu, 0);
    });
}

TEST_F(SiparisFormTest, TheLinesProductionOpensTheRunFormForItsStock) {
    // The fixture has no production module, so the test builds one before the production forms are
    // registered and keeps it alive until the order form is closed.
    TD_Uretim urt;
    UretimFormlariniKaydet();
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        // without an account the command is refused
        mesajlar.clear();
        // The command checks its needs one after the other: an account, then at least one line.
        // Each refusal is compared with the full message list, so nothing else may be shown.
        f.UretimYap1->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Cari Kart Bilgilerini Girmelisiniz!")});
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        mesajlar.clear();
        f.UretimYap1->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Sipariş haraketi yok.")});
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        // the run form for the line's stock, which has no recipe: asked, answered No
        bool acildi = false;
        sonra([&] {
            auto* u = testmodal::active<TK_UretimF>();
            if (!u) return;
            acildi = true;
            // Lets the events waiting in the new form run first, so that it has asked about the
            // missing recipe by the time the messages are read.
            QApplication::processEvents();
            EXPECT_TRUE(u->PanelURETIM->isVisibleTo(u));
            EXPECT_TRUE(mesajlar.contains(U("KALEM stoğuna ait üretim kaydı bulunamadı...\nŞimdi eklemek ister misiniz?")))
                << mesajlar.join('|').toStdString();
            u->close();
        });
        mesajlar.clear();
        // One No for the recipe question. A Yes, which is the default, would go on to add a
        // recipe.
        cevaplar = {mrNo};
        ASSERT_TRUE(f.UretimYap1->isEnabled());
        f.UretimYap1->trigger();
        EXPECT_TRUE(acildi);
        QApplication::setActiveWindow(&f);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 0);
}

TEST_F(SiparisFormTest, RowsOfTheStockToOrderListBecomeLinesAndAreMarkedWithTheSave) {
    // Derives a distinct quantity from the stock key: KALEM 21 - 10 = 11, İĞNE 12 and SILGI 13.
    // The line quantities later show which row they came from.
    calistir(QStringLiteral("INSERT INTO STOKSIP (BLSSKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, EKLENDI, EK_TARIHI) "
                            "SELECT BLSTKODU + 100, BLSTKODU, STOKKODU, CINSI, BLSTKODU - 10, '0', '2026-02-01' FROM STOK"));
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_SipStokF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            // a quantity that is no number lists nothing and names its box
            k->EditMIN->setFocus();
            // "on" is text and no number. The dataset staying closed shows that the list was
            // refused before any query ran.
            QTest::keyClicks(k->EditMIN, QStringLiteral("on"));
            QTest::keyClick(k, Qt::Key_F2);
            EXPECT_TRUE(mesajlar.contains(U("\"Minumum\" alanına bir sayı girmelisiniz...")));
            EXPECT_FALSE(D_Siparis->StokSip_Ds.active());
            // F8 on nothing listed, F3 lists all, then three rows picked with Ctrl and the mouse
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı!..")));
            QTest::keyClick(k, Qt::Key_F3);
            ASSERT_EQ(D_Siparis->StokSip_Ds.recordCount(), 3);
            EXPECT_TRUE(k->EditMIN->text().isEmpty());
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_TRUE(mesajlar.contains(U("En az bir kayıt seçmelisiniz!..")));
            TZTRXDBGrid* g = k->ZTRXDBGrid1;
            // Rows are clicked in another order than they are listed, third, first, second, so
            // that the resulting lines tell selection order from list order.
            for (int r : {2, 0, 1}) {
                const QRect rc = g->visualRect(g->model()->index(r, 1));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, rc.center());
            }
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_EQ(D_Siparis->StokSip_Ds.fieldByName(QStringLiteral("EKLENDI2")).displayText(), U("Eklendi")) << "the list shows the change at once";
            QTest::keyClick(k, Qt::Key_Escape);
            if (k->isVisible()) k->reject();
        });
        QTest::keyClick(&f, Qt::Key_F7);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(acildi);
        ASSERT_EQ(l().recordCount(), 3) << mesajlar.join('|').toStdString();
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next()) satirlar << m(l(), "STOKKODU") + QLatin1Char(':') + m(l(), "MIKTARI");
        EXPECT_EQ(satirlar.join(' '), U("SILGI:13 KALEM:11 İĞNE:12")) << "in the order of the selection";
        // The rows are shown as added in the dialog, but nothing is marked in the table yet.
        // Giving up the order at this point would leave them open for ordering; the mark is stored
        // with the order's save.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKSIP WHERE EKLENDI = '1'")).toInt(), 0);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("L-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // The order date written to the rows is the fixed clock's day.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKSIP WHERE EKLENDI = '1' AND SIP_TARIHI = '2026-03-02'")).toInt(), 3);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(), 3);
}

TEST_F(SiparisFormTest, TheTerminalImportListsOnItsFirstActivationAndSavesTheSelectedFiles) {
    // The import has no place to type a number, so the automatic numbering that SetUp turned off
    // is needed here.
    ayar("ASP_SIPOTONO", QStringLiteral("1"));
    const QString klasor = VeriDizini() + QStringLiteral("El_Terminali/Siparis");
    // The second file lies in a subfolder and has a lower-case extension; both it and A.TXT have
    // to be found.
    QDir().mkpath(klasor + QStringLiteral("/alt"));
    // The first row carries the account code, the following ones a stock code and a quantity,
    // separated by tabs. YOK has no stock card, so its row is left out while the rest of the file
    // is still imported.
    textlines::writeAnsi(klasor + QStringLiteral("/A.TXT"),
                         {QStringLiteral("ALICI\t\t\t\t\t"), QStringLiteral("kalem\t7\t\t\t\t2\t"), QStringLiteral("YOK\t1\t\t\t\t1\t")});
    textlines::writeAnsi(klasor + QStringLiteral("/alt/b.txt"), {QStringLiteral("ALICI\t\t\t\t\t"), QStringLiteral("SILGI\t3\t\t\t\t1\t")});
    bool acildi = false;
    sonra([&] {
        auto* k = testmodal::active<TK_SipVeriAlF>();
        if (!k) return;
        acildi = true;
        QApplication::setActiveWindow(k);
        // the first listing runs once the form stands, after its show
        EXPECT_TRUE(QTest::qWaitFor([k] { return k->Sip_T.recordCount() > 0; }, 5000));
        EXPECT_EQ(k->Sip_T.recordCount(), 2) << mesajlar.join('|').toStdString();
        mesajlar.clear();
        QTest::keyClick(k, Qt::Key_F8);
        // The test picks no row, yet the question counts both files, so the listing leaves them
        // selected.
        EXPECT_TRUE(mesajlar.contains(U("Dikkat : 2 adet sipariş kaydı yapılacaktır.\r\nİşleme devam edilsin mi?")));
        EXPECT_TRUE(mesajlar.contains(U("Siparişlendirme işlemi tamamlandı...")));
        // Files that became orders leave the list, and A.TXT is gone from its folder afterwards,
        // so the same order is not listed a second time.
        EXPECT_EQ(k->Sip_T.recordCount(), 0) << mesajlar.join('|').toStdString();
        k->close();
    });
    // Blocks until the step queued above closes the import form.
    anamenu::FormuAc(QStringLiteral("TK_SipVeriAlF"));
    EXPECT_TRUE(acildi);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE GELEN_GIDEN = '1'")).toInt(), 2);
    // KALEM from the first file and SILGI from the second; no line was stored for YOK.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU, ',') FROM (SELECT STOKKODU FROM SIPARISHR ORDER BY STOKKODU)")).toString(),
              QStringLiteral("KALEM,SILGI"));
    EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/A.TXT")));
    // the skipped line is named in the message window
    EXPECT_TRUE(mesajlar.join('|').contains(U("A.TXT, satır 3, YOK"))) << mesajlar.join('|').toStdString();
}


TEST_F(SiparisFormTest, ADiscountRateGoesToEveryLineThePricesChangeByAPercentAndBothAreSaved) {
    // The due-date rate on the account's card, which the second price change below uses.
    calistir(QStringLiteral("UPDATE CARI SET VADE_ORAN = 10 WHERE BLCRKODU = 11"));
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        ara<TA_StokAraF>(f, Qt::Key_F6, Qt::NoModifier, QStringLiteral("silgi"));
        ASSERT_EQ(l().recordCount(), 2);
        // Inside this lambda p is the discount panel and hides the fixture's program pointer of
        // the same name.
        belgef::TBelgeIskontoPaneli& p = *f.IskontoPaneli;
        // an order has five discounts before VAT and its own after-VAT caption
        EXPECT_EQ(p.Kutular[5], nullptr);
        EXPECT_EQ(p.DBCheckFAISK->text(), U("Sipariş Altı İskonto %"));
        f.PageControl1->setCurrentWidget(f.TabKDVONC);
        ASSERT_TRUE(f.PageControl1->isTabEnabled(f.PageControl1->indexOf(f.TabKDVONC)));
        EXPECT_FALSE(p.Oranlar[1]->isVisibleTo(&f));
        EXPECT_TRUE(f.ZTRXDBGrid1->isColumnHidden(f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("ISK_ORAN_1"))));
        // Ticking a discount brings up both its rate box and its grid column; the checks just
        // before show that both were hidden.
        tikla(p.Kutular[1]);
        EXPECT_EQ(m(h(), "ISK_KUL1"), QStringLiteral("1"));
        EXPECT_TRUE(p.Oranlar[1]->isVisibleTo(&f));
        EXPECT_FALSE(f.ZTRXDBGrid1->isColumnHidden(f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("ISK_ORAN_1"))));
        p.Oranlar[1]->setFocus();
        QTest::keyClicks(p.Oranlar[1], QStringLiteral("10"));
        // Leaving the box hands the typed 10 to the header field, from which the button then
        // copies it to the lines.
        QTest::keyClick(p.Oranlar[1], Qt::Key_Tab);
        mesajlar.clear();
        QTest::mouseClick(p.Dugmeler[1], Qt::LeftButton);
        EXPECT_EQ(mesajlar, (QStringList{U("İskonto 1 Oranları tüm hareketlere aktarılsın mı?"),
                                         U("İskonto oranları aktarıldı.")}));
        for (l().first(); !l().eof(); l().next()) EXPECT_EQ(d(l(), "ISK_ORAN_1"), 10) << m(l(), "STOKKODU").toStdString();
        // the prices raised by half, then by the account's due-date rate
        f.PageControl1->setCurrentWidget(f.TabFIYAT);
        ASSERT_TRUE(f.PageControl1->isTabEnabled(f.PageControl1->indexOf(f.TabFIYAT)));
        f.EditFIYATORAN->setFocus();
        QTest::keyClicks(f.EditFIYATORAN, QStringLiteral("50"));
        mesajlar.clear();
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Fiyatlar %50 oranında artırıldı..")});
        // The rate goes back to 0 after use, so pressing the button once more does not raise the
        // prices again.
        EXPECT_EQ(f.EditFIYATORAN->text(), QStringLiteral("0"));
        // "Lower" is chosen on purpose: the due-date command raises the prices all the same and
        // sets the choice back to "raise", as the last check of this step shows.
        f.RadioFiyatDusur->setChecked(true);
        mesajlar.clear();
        QTest::mouseClick(f.IQGrap2, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 2);
        EXPECT_TRUE(mesajlar[0].startsWith(U("Bu işlem Cari Kartında bulunan vade oranı düzeyinde"))) << mesajlar[0].toStdString();
        EXPECT_EQ(mesajlar[1], U("Fiyatlar %10 oranında artırıldı.."));
        EXPECT_TRUE(f.RadioFiyatArtir->isChecked());
        numara(f, QStringLiteral("I-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT ISK_KUL1 || '/' || CAST(ISK_ORAN1 AS INTEGER) FROM SIPARIS")).toString(),
              QStringLiteral("1/10"));
    // KALEM 11 x 1.5 x 1.1 = 18.15 and SILGI 3 x 1.5 x 1.1 = 4.95. Multiplied by 1000 they can be
    // compared as whole numbers without losing decimals.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(KPB_FIYAT * 1000 AS INTEGER) || ':' || "
                                 "CAST(ISK_ORAN_1 AS INTEGER), ' ') FROM (SELECT * FROM SIPARISHR ORDER BY BLSNKODU)"))
                  .toString(),
              QStringLiteral("KALEM:18150:10 SILGI:4950:10"));
    // ten per cent of 2 x 18.15 + 4.95 before VAT, then 20 per cent VAT (each line to the cent)
    EXPECT_NEAR(sql(QStringLiteral("SELECT TPL_ISK1 FROM SIPARIS")).toDouble(), 4.125, 1e-9);
    // 41.25 - 4.125 = 37.125, and with VAT 44.55. The tolerance of a little over one cent leaves
    // room for the rounding of the single lines.
    EXPECT_NEAR(sql(QStringLiteral("SELECT TOPLAM_GENEL FROM SIPARIS")).toDouble(), (41.25 - 4.125) * 1.2, 0.011);
}

// Uses a dollar account to follow the currency tick, the rates copied into the order, and the
// choice of price money, which decides whether the order-total discount amount is typed in local
// or foreign money.
TEST_F(SiparisFormTest, TickingCurrencyTakesTheAccountsMoneyAndTheRatesAndTheStockPriceMoneyTurnsTheDiscountAmount) {
    // Currency is allowed in the program and on the account, but the order does not start in it,
    // so the tick is tested by hand. The third setting makes a received order start with its
    // order-total discount ticked.
    ayar("DVZKUL", QStringLiteral("1"));
    ayar("ASP_DVZKUL", QStringLiteral("0"));
    ayar("ASP_SIPKALT_ISK_K", QStringLiteral("1"));
    // The current rates are 30 and 30.5 and the day's stored ones 29 and 29.5, so the value in the
    // order tells which source was used.
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
    // the day's stored rate; an order of today takes the current one
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                            "VALUES (1, 1, 'USD', 29, 29.5, '2026-03-02')"));
    // The row above was inserted with key 1 by hand. The generator is moved on so that keys it
    // gives out later cannot collide with it.
    calistir(QStringLiteral("ALTER SEQUENCE DOVIZHR_GEN RESTART WITH 1000"));
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL = '1', DVZBRM = 'USD' WHERE BLCRKODU = 11"));
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        belgef::TBelgeDovizPaneli& p = *f.DovizPaneli;
        const auto sayfa = [&f](QTabWidget* t, QWidget* w) { return t->isTabVisible(t->indexOf(w)); };
        EXPECT_TRUE(sayfa(f.PageControl1, f.TabSheetDVZ)) << "an account in currency";
        EXPECT_FALSE(sayfa(f.PageControl2, f.TabDOVIZ));
        EXPECT_EQ(p.DBRadioKPBDVZ_CR, nullptr) << "an order has no account-side money";
        EXPECT_EQ(p.DBRadioKPBDVZ->title(), U(" Kul. Stok Fiyatı "));
        EXPECT_EQ(p.GroupBoxDVZHS, nullptr);
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        tikla(p.DBCheckDVZKUL);
        EXPECT_EQ(m(h(), "DVZKUL") + m(h(), "DVZBRM"), QStringLiteral("1USD")) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(sayfa(f.PageControl2, f.TabDOVIZ));
        ASSERT_TRUE(D_Siparis->SipKur_T.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")));
        EXPECT_EQ(d(D_Siparis->SipKur_T, "DVZ_ALIS"), 30);
        // cleared: local money; ticked again
        tikla(p.DBCheckDVZKUL);
        // The three fields joined: DVZKUL "0", DVZBRM empty, KPBDVZ "1", that is, no currency and
        // prices in local money.
        EXPECT_EQ(m(h(), "DVZKUL") + m(h(), "DVZBRM") + m(h(), "KPBDVZ"), QStringLiteral("01"));
        EXPECT_FALSE(sayfa(f.PageControl2, f.TabDOVIZ));
        tikla(p.DBCheckDVZKUL);
        // stock prices in currency: the order-total discount amount is typed in currency
        f.PageControl1->setCurrentWidget(f.TabKDVSON);
        belgef::TBelgeIskontoPaneli& i = *f.IskontoPaneli;
        ASSERT_TRUE(i.DBCheckFAISK->isChecked()) << "the direction's default";
        EXPECT_TRUE(i.RxDBCalcISK->isEnabled());
        EXPECT_FALSE(i.RxDBCalcISKDVZ->isEnabled());
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        QList<QRadioButton*> r = p.DBRadioKPBDVZ->findChildren<QRadioButton*>();
        ASSERT_EQ(r.size(), 2);
        // The second of the two choices is stock prices in currency. It stores KPBDVZ "0" and
        // moves the entry of the discount amount from the local box to the currency box.
        QTest::mouseClick(r[1], Qt::LeftButton, {}, QPoint(6, r[1]->height() / 2));
        EXPECT_EQ(m(h(), "KPBDVZ"), QStringLiteral("0"));
        EXPECT_FALSE(i.RxDBCalcISK->isEnabled());
        EXPECT_TRUE(i.RxDBCalcISKDVZ->isEnabled());
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        numara(f, QStringLiteral("D-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZKUL || KPBDVZ || DVZBRM FROM SIPARIS")).toString(), QStringLiteral("10USD"));
    // Times ten keeps the half: 30 becomes 300 and 30.5 becomes 305. The stored rates of the day
    // would have given 290/295.
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(DVZ_ALIS * 10 AS INTEGER) || '/' || CAST(DVZ_SATIS * 10 AS INTEGER) "
                                 "FROM SIPARISKUR WHERE DVZBRM = 'USD'")).toString(),
              QStringLiteral("300/305"));
}

TEST_F(SiparisFormTest, APrintWaitsForTheSaveAndWritesTheVatLinesAndTheTotalInWords) {
    ayar("GELISMISRAPOR", QStringLiteral("0"));
    // A second VAT rate, so that the printed VAT text has two groups to list.
    calistir(QStringLiteral("UPDATE STOK SET KDV = 10 WHERE STOKKODU = 'SILGI'"));
    auto& rx = D_Genel->RxOzelDeger;
    // Gives an empty text while the print values are closed or have no row, so the same check
    // works before and after a print.
    auto deger = [&rx](const char* n) { return rx.active() && !rx.isEmpty() ? m(rx, n) : QString(); };
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        EXPECT_FALSE(f.Yazdirma->Ogeler[belgef::TBelgeYazdirma::EPosta]->isVisible());
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        ara<TA_StokAraF>(f, Qt::Key_F6, Qt::NoModifier, QStringLiteral("silgi"));
        mesajlar.clear();
        // An unsaved order is not printed; the empty VAT text below shows that the print values
        // were not even prepared.
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Sipariş kaydınızı tamamlamalısınız")});
        EXPECT_EQ(deger("KDV_ORAN"), QString());
        numara(f, QStringLiteral("Y-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // 22 at 20 per cent and 3 at 10 per cent: 26.40 + 3.30
        EXPECT_NEAR(d(h(), "TOPLAM_GENEL"), 29.70, 1e-9);
        QTest::keyClick(&f, Qt::Key_F4);
        // One text line for a rate, the lower first, although the 20 per cent line was typed
        // first.
        EXPECT_EQ(deger("KDV_ORAN"), QStringLiteral("KDV %10\r\nKDV %20"));
        EXPECT_EQ(deger("YAZIILE"), U("Yirmidokuz . TL Yetmiş . Kr ")) << mesajlar.join('|').toStdString();
    });
}

TEST_F(SiparisFormTest, TheSerialCommandNumbersALineAboveTheStoredOnesAndHandsItsRowsToTheDialog) {
    calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, TARIHI, SIPARIS_NO, CARIKODU, GELEN_GIDEN) "
                            "VALUES (7, 11, '2026-03-01', 'SR-7', 'ALICI', '1')"));
    // KALEM already has line number 5 and SILGI has none, so opening SILGI's serials has to give
    // it one.
    for (auto [k, st, kod, no] : {std::tuple{1, 21, "KALEM", QVariant(5)}, std::tuple{2, 23, "SILGI", QVariant()}})
        calistir(QStringLiteral("INSERT INTO SIPARISHR (BLSHKODU, BLSPKODU, BLSTKODU, STOKKODU, MIKTARI, BLSNKODU) "
                                "VALUES (?, 7, ?, ?, 3, ?)"),
                 {k, st, QString::fromLatin1(kod), no});
    // The 5 in BLSHKODU is the line's BLSNKODU and not its own key, which is 1; the serials are
    // tied to their line through that number.
    calistir(QStringLiteral("INSERT INTO SERINO_SIPARIS (BLSSKODU, BLSPKODU, BLSHKODU, SERINO, STOKKODU) "
                            "VALUES (1, 7, 5, 'SN-5', 'KALEM')"));
    // the serial dialog of order lines: what it was handed
    static QStringList verilen;
    // A plain dialog takes the place of the serial form. When created it notes the current line's
    // code, its number and the serials in SeriHr_T, which the command must have filled beforehand.
    // The list is static so that the lambda needs no capture, and is cleared before use for the
    // same reason.
    anamenu::FormKaydet(QStringLiteral("TK_SipSeriF"), {&QDialog::staticMetaObject, [](QWidget* o) -> QWidget* {
                            auto* s = new QDialog(o);
                            db::DataSet& sh = D_Siparis->SeriHr_T;
                            QStringList seri;
                            for (sh.first(); !sh.eof(); sh.next()) seri << m(sh, "SERINO");
                            verilen << m(D_Siparis->SiparisHr_T, "STOKKODU") + QLatin1Char(':') +
                                           m(D_Siparis->SiparisHr_T, "BLSNKODU") + QLatin1Char(':') + seri.join(',');
                            // Closes itself on the first turn of its own event loop, as accept()
                            // inside this function would come before the dialog is shown.
                            QTimer::singleShot(0, s, [s] { s->accept(); });
                            return s;
                        }});
    verilen.clear();
    AcilacakSiparisKodu = 7;
    SipGelenGiden = true;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_EQ(l().recordCount(), 2);
        ASSERT_TRUE(f.SeriNo->isEnabled());
        f.ZTRXDBGrid1->setFocus();
        for (l().first(); !l().eof(); l().next()) {
            QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
            QApplication::setActiveWindow(&f);
        }
        // SILGI gets 6, one above the highest stored number 5, and no serials. KALEM keeps its 5
        // and brings SN-5.
        EXPECT_EQ(verilen, (QStringList{QStringLiteral("KALEM:5:SN-5"), QStringLiteral("SILGI:6:")}))
            << mesajlar.join('|').toStdString();
        // a line of no stock is refused
        l().append();
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Bu hareket geçerli bir stok hareketi değil...")});
        l().cancel();
    });
}
} // namespace

namespace {

// A stand-in for the order list: what the form handed it, and a row picked.
class EskiSiparisler : public QDialog {
public:
    // The form registry creates the dialog, and the test does not hold the object. What it saw is
    // therefore kept in static members, which also remain after it is closed.
    static inline QString Mod;
    static inline bool Secim = false, FormAcik = true;
    static inline double Secilen = 0;
    explicit EskiSiparisler(QWidget* owner = nullptr) : QDialog(owner) {
        // The flags are copied on creation because the order form sets them back once the list is
        // closed; reading them afterwards would show the restored values.
        Mod = SiparisListeTipi;
        Secim = EskiSiparisSecimi;
        FormAcik = SiparisFormAcik;
        // Hands back a pick the way a selection does, through globals: the key of the order and
        // its direction.
        AcilacakSiparisKodu = Secilen;
        AlinanSiparis = false;  // the row's direction: a given order
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

TEST_F(SiparisFormTest, OldOrdersOpenTheListToPickOneWhichTheFormThenShows) {
    // A given order, while the form is opened for received ones, so the title has to follow the
    // picked order.
    calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, TARIHI, SIPARIS_NO, CARIKODU, GELEN_GIDEN) "
                            "VALUES (7, 101, '2026-01-20', 'ESKI-7', 'ALICI', '0')"));
    anamenu::FormKaydet(QStringLiteral("TF_SiparisF"), ZtFormClassOf<EskiSiparisler>());
    EskiSiparisler::Secilen = 7;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_TRUE(f.EskiSip->isEnabled()) << "on once the list is registered";
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(EskiSiparisler::Mod, QStringLiteral("ESKI_SIPARIS"));
        EXPECT_TRUE(EskiSiparisler::Secim);
        // The form counts as not open while the list is up, and as open again after it.
        EXPECT_FALSE(EskiSiparisler::FormAcik);
        EXPECT_FALSE(EskiSiparisSecimi) << "the flags come back";
        EXPECT_TRUE(SiparisFormAcik);
        EXPECT_EQ(f.DBEditSIPARIS_NO->text(), QStringLiteral("ESKI-7")) << "the picked order shown";
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş")) << "in its own direction";
        // while the order is being edited the list does not open
        EskiSiparisler::Mod.clear();
        h().edit();
        mesajlar.clear();
        EXPECT_TRUE(f.EskiSip->isEnabled());
        f.EskiSip->trigger();
        EXPECT_TRUE(mesajlar.contains(U("Lütfen Sipariş kaydını tamamlayınız"))) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(EskiSiparisler::Mod.isEmpty());
        h().cancel();
    });
    EskiSiparisler::Secilen = 0;
}

TEST_F(SiparisFormTest, AStaffMemberCopiesAnOrderOnlyAsAnOrderAndTheCopyIsAnUnapprovedNewOneWithThePriceList) {
    anamenu::FormKaydet(QStringLiteral("TK_TekSipKopF"), ZtFormClassOf<TK_TekSipKopF>());
    // A staff member who may see accounts, stock and orders but not quotes, so the copy dialog has
    // to offer the two order choices alone.
    testdb::personelOturumu(dir.path(), QStringLiteral("AHMET"),
                            {{"CARI_GOR", "1"}, {"STOK_GOR", "1"}, {"SIP_GOR", "1"}, {"TEKLIF_GOR", ""}});
    // The values are chosen to tell copied from new: a billed state, another user's name, an
    // approval code, and price list 3, which differs from the account's own list 2.
    calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, CARIKODU, UNVANI, SIPARIS_NO, TARIHI, GELEN_GIDEN, "
                            "FATURALANDI, KAYDEDEN, DUZENLEYEN, ONAY_KODU, STOK_FIYAT, KPBDVZ, DVZKUL, CRDVZKUL, KDVDH) "
                            "VALUES (700, 11, 'ALICI', ?, 'A-700', '2026-02-20', '1', '2', 'ESKI', 'ESKI', 'ONAY-7', 3, "
                            "'1', '0', '0', '0')"),
             {U("Alıcı Ticaret")});
    calistir(QStringLiteral("INSERT INTO SIPARISHR (BLSHKODU, BLSPKODU, BLSTKODU, STOKKODU, CINSI, BIRIMI, MIKTARI, "
                            "KPB_FIYAT, KDV_ORANI) VALUES (700, 700, 21, 'KALEM', 'Kalem', 'Adet', 3, 11, 20)"));
    AcilacakSiparisKodu = 700;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_EQ(m(h(), "SIPARIS_NO"), QStringLiteral("A-700"));
        ASSERT_TRUE(f.Kopyala->isEnabled());
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_TekSipKopF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            QStringList secenekler;
            // Marks the chosen option with a star, so one comparison checks the texts, their order
            // and the default. The default is the opposite direction of the received source order.
            for (QRadioButton* r : k->Secenekler) secenekler << r->text() + (r->isChecked() ? QStringLiteral("*") : QString());
            EXPECT_EQ(secenekler.join('|'), U("Verilen Sipariş olarak kopyala*|Alınan Sipariş olarak kopyala"));
            QTest::keyClick(k, Qt::Key_F8);
            if (QApplication::activeModalWidget() == k) k->reject();
        });
        QTest::keyClick(&f, Qt::Key_F10);
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(acildi);
        // The copy is on the form as a new, unsaved order. It needs a number of its own and a save
        // before anything is stored.
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(SiparisDurum, 1);
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş"));
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("0"));
        EXPECT_EQ(m(h(), "KAYDEDEN"), QStringLiteral("AHMET"));
        EXPECT_EQ(m(h(), "ONAY_KODU"), QString());
        EXPECT_EQ(l().recordCount(), 1);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("V-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // The source row is unchanged. The copy has the new direction, the current user and no
    // approval, shown as "-", while price list 3 came from the source order and not from the
    // account.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(SIPARIS_NO || ':' || GELEN_GIDEN || ':' || KAYDEDEN || ':' || "
                                 "COALESCE(ONAY_KODU, '-') || ':' || STOK_FIYAT, ',') FROM (SELECT * FROM SIPARIS ORDER BY "
                                 "SIPARIS_NO)"))
                  .toString(),
              QStringLiteral("A-700:1:ESKI:ONAY-7:3,V-1:0:AHMET:-:3"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR WHERE STOKKODU='KALEM' AND MIKTARI=3")).toInt(), 2);
}

TEST_F(SiparisFormTest, TheLinesAndRatesShowThePrecisionsOfTheSettings) {
    // Three different numbers of decimals, so that a column using the wrong setting shows at once.
    ayar("PRBRHASSAS", 2);
    ayar("STOKFIYAT_HAS", 4);
    ayar("KUR_HASS", 5);
    // SetUp read the precisions before these changes, so they are read again before the form is
    // opened.
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        l().append();
        l().fieldByName(QStringLiteral("KPB_FIYAT")).setValue(1.23456);
        l().fieldByName(QStringLiteral("KPB_ARATUTAR")).setValue(3.7);
        // Four decimals with a decimal comma; 1.23456 is rounded up to 1,2346, while the amount
        // below is filled up to two decimals as 3,70.
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).displayText(), QStringLiteral("1,2346"));
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_ARATUTAR")).displayText(), QStringLiteral("3,70"));
        EXPECT_EQ(D_Siparis->SipKur_T.fieldByName(QStringLiteral("DVZ_ALIS")).displayFormat, hassasiyet::DisplayMask(5));
        l().cancel();
    });
}

// A stand-in for a registered conversion or copy dialog: the values it was given.
class Donusum : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString CariKodu MEMBER CariKodu)
public:
    explicit Donusum(QWidget* owner = nullptr) : QDialog(owner) {
        // The values are read on the first turn of the event loop and not in the constructor, so
        // that the opener has had time to set the CariKodu property on the finished object.
        QTimer::singleShot(0, this, [this] {
            Verilen << CariKodu + QLatin1Char('/') + KopyaFormKaynagi;
            accept();
        });
    }
    QString CariKodu;
    static inline QStringList Verilen;
};

TEST_F(SiparisFormTest, ConversionsAndTheCopyOpenTheirRegisteredFormsForASavedOrderOnly) {
    for (const char* s : {"TK_SiparisFatF", "TK_SiparisIrsF", "TK_TekSipKopF"})
        anamenu::FormKaydet(QString::fromLatin1(s), ZtFormClassOf<Donusum>());
    Donusum::Verilen.clear();
    KopyaFormKaynagi.clear();
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        for (QAction* a : {f.Faturalandir, f.Irsaliyelendir, f.Kopyala}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F10);
        EXPECT_EQ(mesajlar, QStringList{U("Kopyalanacak Kaydı seçmelisiniz!..")});
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F9);
        QTest::keyClick(&f, Qt::Key_F9, Qt::ControlModifier);
        // F9 and Ctrl+F9 each refuse an unsaved order with the same text, hence the same message
        // twice.
        EXPECT_EQ(mesajlar, QStringList(2, U("Lütfen Sipariş kaydını tamamlayınız...")));
        numara(f, QStringLiteral("C-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        for (auto [k, mod] : {std::pair{Qt::Key_F9, Qt::NoModifier}, std::pair{Qt::Key_F9, Qt::ControlModifier},
                              std::pair{Qt::Key_F10, Qt::NoModifier}}) {
            QTest::keyClick(&f, k, mod);
            QApplication::setActiveWindow(&f);
        }
        EXPECT_EQ(m(h(), "SIPARIS_NO"), QStringLiteral("C-1")) << "the order refreshed, still shown";
    });
    // The two conversions receive the account's code and no copy source. The copy receives no
    // account, but the source name SIPARIS in the global.
    EXPECT_EQ(Donusum::Verilen, (QStringList{QStringLiteral("ALICI/"), QStringLiteral("ALICI/"), QStringLiteral("/SIPARIS")}));
}

TEST_F(SiparisFormTest, APackageAddsItsRowsAndARowWithoutQuantityKeepsTheStocksOne) {
    testpaket::ornekPaket([this](const QString& s, const QVariantList& v) { calistir(s, v); });
    testpaket::aramaKaydet(1);
    // Answers the program's input box with 3 and reports it as confirmed, so that it does not wait
    // for a user. It is removed again at the end of the test.
    ZtGenel1->OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("3");
        return true;
    };
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Cari Kart Bilgilerini Girmelisiniz!")});
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.PaketBul->isEnabled());
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next())
            satirlar << QStringLiteral("%1/%2/%3").arg(m(l(), "STOKKODU")).arg(d(l(), "MIKTARI")).arg(d(l(), "KPB_FIYAT"));
        // KALEM stays at 1 although 3 was answered, and takes the account's price 11. YOK is a
        // line too, with quantity 6 at 9.
        EXPECT_EQ(satirlar.join(' '), QStringLiteral("KALEM/1/11 YOK/6/9")) << mesajlar.join('|').toStdString();
    });
    ZtGenel1->OnInputQuery = nullptr;
}

TEST_F(SiparisFormTest, TheLineSerialDialogTypesAndPicksSerialsUpToTheQuantityAndTheSaveStoresThem) {
    // The serial forms are not part of SetUp. They are registered here so that the line dialog and
    // the stock picker are the real ones.
    SeriFormlariniKaydet();
    // sn-7 bought (stored in lower case) and still in stock
    calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, MARKASI) "
                            "VALUES (9001, 'sn-7', 'KALEM', '1', '2026-01-10', 'Marka')"));
    // Opens the line's serial dialog and runs Adim on it.
    const auto diyalogda = [&](std::function<void(TK_SipSeriF&)> Adim) {
        bool acildi = false;
        sonra([&] {
            auto* s = testmodal::active<TK_SipSeriF>();
            if (!s) return;
            acildi = true;
            QApplication::setActiveWindow(s);
            Adim(*s);
        });
        // Opened by its registered name while the order form is modal, so this dialog has a loop
        // of its own and the call returns when Adim has closed it.
        anamenu::FormuAc(QStringLiteral("TK_SipSeriF"));
        if (TK_SiparisF* f = form()) QApplication::setActiveWindow(f);
        EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
    };
    const auto seriYaz = [](TK_SipSeriF& s, const QString& Seri) {
        QTest::mouseClick(s.DBNavigator1->Button(nbInsert), Qt::LeftButton);
        s.ZTRXDBGrid1->setFocus();
        s.ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
        // The focus is looked up again for each key: the first one opens the cell editor, which
        // takes the focus from the grid, and the rest has to go there.
        for (QChar c : Seri) {
            QWidget* w = QApplication::focusWidget();
            QTest::keyClick(w ? w : s.ZTRXDBGrid1, c.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(s.DBNavigator1->Button(nbPost), Qt::LeftButton);
    };
    db::DataSet& sh = D_Siparis->SeriHr_T;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        satirYaz(f, "STOKKODU", QStringLiteral("SILGI"), "1");
        satirYaz(f, "STOKKODU", QStringLiteral("KALEM"), "2");
        ASSERT_EQ(l().recordCount(), 2) << mesajlar.join('|').toStdString();
        // The line typed last is the current one, so the dialog works on KALEM with its quantity
        // of 2.
        diyalogda([&](TK_SipSeriF& s) {
            EXPECT_EQ(s.LabelSTOKKODU->text(), QStringLiteral("KALEM"));
            EXPECT_EQ(s.LabelCINSI->text(), QStringLiteral("Kalem"));
            EXPECT_FALSE(s.ZTRXDBGrid1->isColumnHidden(s.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("GRN_TRH"))));
            EXPECT_FALSE(s.BitBtnBakiye->isHidden()) << "an order's dialog always offers the balances";
            seriYaz(s, QStringLiteral("A1"));
            ASSERT_EQ(sh.recordCount(), 1) << mesajlar.join('|').toStdString();
            EXPECT_EQ(m(sh, "SERINO"), QStringLiteral("A1"));
            EXPECT_EQ(m(sh, "IS_TURU"), QStringLiteral("0")) << "a received order sends the goods out";
            // the picker writes into the order's serial rows, upper-cased, with the brand
            sonra([&] {
                // The picker opens above the serial dialog, a third modal level, so its step too
                // is queued before F9 is pressed.
                auto* b = testmodal::active<TK_SeriNoBkyF>();
                if (!b) return;
                EXPECT_EQ(b->Rx_T.recordCount(), 1);
                QTest::mouseClick(b->BitBtnAktar, Qt::LeftButton);
                QTest::mouseClick(b->BitBtnKapat, Qt::LeftButton);
            });
            QTest::keyClick(&s, Qt::Key_F9);
            QApplication::setActiveWindow(&s);
            ASSERT_EQ(sh.recordCount(), 2);
            // The stored sn-7 arrives in capitals, with the brand from the stock row beside it.
            EXPECT_EQ(m(sh, "SERINO") + m(sh, "MARKASI"), QStringLiteral("SN-7Marka"));
            // a third serial for two pieces is refused
            mesajlar.clear();
            // The limit is the line's quantity of 2. It applies already when a row is inserted,
            // before any serial is typed.
            QTest::mouseClick(s.DBNavigator1->Button(nbInsert), Qt::LeftButton);
            EXPECT_TRUE(mesajlar.contains(U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")))
                << mesajlar.join('|').toStdString();
            EXPECT_EQ(sh.recordCount(), 2);
            QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
        });
        // Seri_T holds what was applied for the order, while SeriHr_T is the set shown in the
        // dialog. That is why the delete below changes SeriHr_T and Seri_T still has two rows
        // after Escape.
        EXPECT_EQ(D_Siparis->Seri_T.recordCount(), 2);
        // removed in the dialog but not applied: the line keeps both
        diyalogda([&](TK_SipSeriF& s) {
            ASSERT_EQ(sh.recordCount(), 2) << "the line's rows shown again";
            mesajlar.clear();
            QTest::mouseClick(s.DBNavigator1->Button(nbDelete), Qt::LeftButton);
            EXPECT_EQ(sh.recordCount(), 1);
            QTest::keyClick(&s, Qt::Key_Escape);
        });
        EXPECT_EQ(D_Siparis->Seri_T.recordCount(), 2);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("s-5"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Joins through the line number BLSNKODU, as the serial rows refer to that and not to the
    // line's key. SILGI was given no serials, so KALEM's two are the whole result.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(S.SERINO || ':' || S.STOKKODU || ':' || S.IS_TURU, ' ') FROM "
                                 "(SELECT * FROM SERINO_SIPARIS ORDER BY SERINO) S JOIN SIPARISHR H "
                                 "ON H.BLSPKODU = S.BLSPKODU AND H.BLSNKODU = S.BLSHKODU AND H.STOKKODU = 'KALEM'"))
                  .toString(),
              QStringLiteral("A1:KALEM:0 SN-7:KALEM:0"));
}

} // namespace

#include "SiparisFormTest.moc"

// What an order's save, edit and delete store, table by table, against the
// dump kept with the tests: a new order of two lines, then opened again with
// a line removed, one added and the note typed, saved again, then deleted.
TEST_F(SiparisFormTest, TheRowsASaveAnEditAndADeleteStoreStayAsDumped) {
    // Collects a dump of the tables at each named step. In this test d is this object and hides
    // the fixture's helper of the same name.
    dokumfx::Adimlar d(D_Genel->Lumora_DB);
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        satirYaz(f, "BARKODU", QStringLiteral("869abc"), "3");
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("DS-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("kayit"));
    AcilacakSiparisKodu = sql(QStringLiteral("SELECT BLSPKODU FROM SIPARIS")).toDouble();
    SipGelenGiden = true;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_EQ(l().recordCount(), 2);
        l().first();
        f.ZTRXDBGrid1->setFocus();
        // Yes to the question whether the line should be deleted.
        cevaplar = {mrYes};
        tus(f, Qt::Key_F3, Qt::ShiftModifier);
        ara<TA_StokAraF>(f, Qt::Key_F6, Qt::NoModifier, QStringLiteral("silgi"));
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.DBEditNOT1->setFocus();
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("not"));
        QTest::keyClick(f.DBEditNOT1, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Taken while the form is still open, because the same step goes on to delete the order,
        // and the state after the edit has to be captured before that.
        d.adim(QStringLiteral("duzeltme"));
        cevaplar = {mrYes};
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(SiparisDurum, 0) << mesajlar.join('|').toStdString();
    });
    d.adim(QStringLiteral("silme"));
    // The texts of all three steps are compared with the kept file at once. A change in what a
    // save, an edit or a delete stores shows up here, in columns the other tests do not look at as
    // well.
    dokumfx::karsilastir(QStringLiteral(LUMORA_DOKUM_DIR "/siparis.txt"), d.yazi);
}
