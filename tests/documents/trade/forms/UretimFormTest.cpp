// The production form from the main menu: a recipe typed with the keys
// (product by F5, an input by F6, labour by F9, saved by Alt+F2) and read
// back; a run of 10 with a scrap of 2 from "Üretim Yap" by its button.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/K_UretimU.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormlari.h"
#include "stock/forms/StokRaporlari.h"
#include "documents/trade/forms/A_UretimAraU.h"
#include "documents/trade/forms/F_UrRaporU.h"
#include "documents/trade/forms/K_OtomatikUretU.h"
#include "company/Oturum.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GridMetni.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Goes through fromUtf8 so that expected texts with Turkish letters compare equal to what the
// forms show, whatever the default encoding of a plain char literal.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test gets a fresh temporary home, a new year database, three stock cards and a whole
// program object. Forms open modally from the menu, so a test queues its steps first and they run
// inside the form's own event loop. Message boxes do not appear: the hook set in SetUp records
// their text and answers them. Results are then read back from the tables by SQL.
class UretimFormTest : public ::testing::Test, protected testdb::FinansModulleri {
protected:
    // The order matters: the home variable is set before the program is built, the database is
    // connected before the settings dataset opens on it, and the data modules exist before any
    // form is opened.
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // Takes over every message of ZtGenel1: the text goes to mesajlar and the answer is the
        // front of cevaplar. With nothing queued the answer is Yes, so a test must queue a No for
        // each question it wants refused, in the order the questions come.
        ZtGenel1->FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = cevaplar.isEmpty() ? mrYes : cevaplar.takeFirst();
        };
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        D_Genel->Ayar_Ds.open();
        DefaultAyariYukle(*D_Genel, QStringLiteral("/prg/"));
        // These values are posted before hassasiyet::Oku reads the same dataset. Currency,
        // warehouse and automatic recipe codes start switched off; a test that needs one turns it
        // on with ayar before opening its form.
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"DEPOKUL", "0"}, std::pair{"PARA_SIMGE", "TL"},
                            std::pair{"URT_OTONO", "0"}, std::pair{"STOKHR_ALISFYDEG", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // Fixes the time, so a date filled in by a form is predictable: the run test expects 2
        // March 2026 in DateEditUT. The movements written by hand are dated one day earlier.
        platform::setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        modulleriKur();
        stokMod = std::make_unique<TD_Stok>();
        urt = std::make_unique<TD_Uretim>();
        StokFormlariKaydet();
        StokRaporlariKaydet();
        UretimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        // Key, code, name and purchase price. The product costs 0 and both inputs cost 2, so a
        // recipe with one of each input has a material total of 4.
        const QVariantList stoklar[] = {{21, QStringLiteral("MASA"), QStringLiteral("Masa"), 0},
                                        {22, QStringLiteral("TAHTA"), QStringLiteral("Tahta"), 2},
                                        {23, QStringLiteral("VIDA"), QStringLiteral("Vida"), 2}};
        for (const QVariantList& s : stoklar)
            calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_ALIS) VALUES (?, ?, ?, ?)"), s);
        // There is no WHERE, so all cards present now get these values. A card that a test inserts
        // later has to bring its own BIRIMI, DVZKUL, DEPOKUL and UYARI.
        calistir(QStringLiteral("UPDATE STOK SET BIRIMI='Adet', DVZKUL='0', DEPOKUL='0', UYARI='0', KDV=20"));
    }
    // Takes things down against the order of SetUp: an open modal window first, then the data
    // modules, then the registrations, and the program last. The globals are put back because they
    // outlive the fixture and would leak into the next test; -1 means that nothing is picked.
    void TearDown() override {
        testmodal::closeActive();
        urt.reset();
        stokMod.reset();
        modulleriBirak();
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        p.reset();
        platform::setClock({});
        SecilenStokBlKodu = -1;
        SecilenUretimBLKodu = -1;
        YetkiliGiris = false;
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    void ayar(const char* n, const QVariant& v) {
        // Writes through the open dataset and not by SQL, so the row that the program holds in
        // memory changes together with the table. A direct UPDATE would leave Ayar_Ds showing the
        // old value.
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // Returns a single value, which is why the checks below fold several columns or rows into one
    // string with || and LIST.
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s, {}); }
    void calistir(const QString& s, const QVariantList& v = {}) {
        // Commits at once but keeps the transaction context, so datasets that are already open on
        // this connection stay usable.
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // A zero timer fires on the next pass of an event loop. Call this before the statement that
    // opens a modal window: that statement blocks, and the queued function runs in the window's
    // nested loop.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

    // Opens the form by the menu item and runs Adim on it, then closes it.
    void formda(const char* Oge, std::function<void(TK_UretimF&)> Adim) {
        // The queued lambda holds this local by reference, which works because MenuCalistir does
        // not return until the modal form is gone. It stays false if the step never ran, so a menu
        // item that opens nothing cannot pass.
        bool calisti = false;
        sonra([&] {
            auto* f = qobject_cast<TK_UretimF*>(QApplication::activeModalWidget());
            // Another modal window, or none, may be up instead. It is closed here, since otherwise
            // its loop would go on waiting and the test would hang.
            if (!f) {
                ADD_FAILURE() << "the form did not open: " << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            // Focus moves only within the active window, so setFocus and the checks on focusWidget
            // depend on this.
            QApplication::setActiveWindow(f);
            // An ASSERT inside Adim returns from Adim alone; the checks and the closing below
            // still run.
            Adim(*f);
            // Looks at the messages collected since the step last cleared the list, so a general
            // program error fails the test even when the step did not look for it.
            for (const QString& s : mesajlar) EXPECT_FALSE(s.contains(U("Programda bir hata"))) << s.toStdString();
            // Replaces any answers left over from the step with one No, so a question asked on
            // closing is not met by the default Yes. If the form is still visible after close,
            // hiding it lets the modal call return.
            cevaplar = {mrNo};
            f->close();
            if (f->isVisible()) f->hide();
        });
        // An ASSERT that fails here leaves only this helper; the calling test continues with its
        // own checks.
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    // A pick in the stock search opened by the key: the text typed, Enter.
    static void stokSec(QWidget& f, Qt::Key k, const QString& metin) {
        // Queued before the key is sent, because the key click does not return until the search
        // window has closed. The text is captured by value, as the lambda runs later.
        sonra([metin] {
            auto* a = testmodal::active<TA_StokAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, metin);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // If Enter did not close the search, it is rejected here, so a failed pick shows up in
            // the caller's checks and not as a hang.
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        QTest::keyClick(&f, k);
        // The search window took the activation; the form needs it back before the next key or
        // focus change.
        QApplication::setActiveWindow(&f);
    }

    // A movement written straight into STOKHR: in (IS_TURU "1") or out, with its tag.
    void hareket(int anahtar, int stok, bool giris, double miktar, const QString& etiket = {}) {
        // MIKTARI holds the quantity in both directions, while only one of KPB_GMIK and KPB_CMIK
        // is filled. For example, 3 out gives MIKTARI 3, KPB_GMIK 0 and KPB_CMIK 3, which bakiye
        // counts as -3. An empty tag is stored as NULL.
        calistir(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, TARIHI, MIKTARI, KPB_GMIK, KPB_CMIK, "
                                "DVZ_GMIK, DVZ_CMIK, DEVIR, DVZKUL, KPB_FIYAT, KPB_TUTAR, ENTEGRASYON) "
                                "VALUES (?, ?, ?, '2026-03-01', ?, ?, ?, 0, 0, '0', '0', 0, 0, ?)"),
                 {anahtar, stok, giris ? QStringLiteral("1") : QStringLiteral("0"), miktar, giris ? miktar : 0.0,
                  giris ? 0.0 : miktar, etiket.isEmpty() ? QVariant() : QVariant(etiket)});
    }
    void recete(int anahtar, const QString& kod, int stok, const QString& stokKodu, const QString& cinsi, bool satirli) {
        // The header is priced in local money with a material total of 2, no labour and a total of
        // 2. These amounts are written even when satirli is false, so such a recipe has a total
        // but no inputs.
        calistir(QStringLiteral("INSERT INTO URETIM (BLURKODU, URTKODU, BLSTKODU, STOKKODU, CINSI, KPBDVZ, DVZKUL, "
                                "DEPO_KUL, KPB_ARATUTAR, KPB_ISCTOPTUTAR, KPB_TOPTUTAR) VALUES (?, ?, ?, ?, ?, '1', '0', "
                                "'0', 2, 0, 2)"),
                 {anahtar, kod, stok, stokKodu, cinsi});
        if (satirli)
            calistir(QStringLiteral("INSERT INTO URT_HAR (BLUR_HRKODU, BLURKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, "
                                    "FIRE, KPB_FIYAT, KPB_TUTAR, KPBDVZ, DEPO_KUL) VALUES (?, ?, 22, 'TAHTA', 'Tahta', "
                                    "1, 0, 2, 2, '1', '0')"),
                     {anahtar * 10, anahtar});
    }
    double bakiye(int stok) {
        // In minus out over all movements of the stock. SUM over no rows is NULL, which COALESCE
        // turns into 0.
        return sql(QStringLiteral("SELECT COALESCE(SUM(KPB_GMIK - KPB_CMIK), 0) FROM STOKHR WHERE BLSTKODU = %1").arg(stok))
            .toDouble();
    }
    // Opens a form of the menu and runs Adim on it while it is the modal window.
    template <class Form> void menudenAc(const char* Oge, std::function<void(Form&)> Adim) {
        // Works as in formda, with the wait inside MenuCalistir keeping the captured locals alive,
        // but for any form class. It queues no answer for closing and does not look for error
        // messages.
        bool calisti = false;
        sonra([&] {
            auto* f = testmodal::active<Form>();
            if (!f) {
                QWidget* w = QApplication::activeModalWidget();
                ADD_FAILURE() << "open instead of the form: " << (w ? w->metaObject()->className() : "nothing");
                return (void)testmodal::closeActive();
            }
            calisti = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            // The step may have closed the form itself; otherwise rejecting it ends the modal loop
            // so that the menu call returns.
            if (f->isVisible()) f->reject();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge << " " << mesajlar.join('|').toStdString();
    }

    // Declared first and therefore destroyed last, so the directory outlives the program and the
    // database file in it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Uretim> urt;
    // Grows through the whole test. Clear it just before an action whose messages are counted or
    // compared as a whole.
    QStringList mesajlar;
    // Answers are used up from the front; once the list is empty, the hook says Yes.
    QList<int> cevaplar;
};

// Two inputs at 2 make a material total of 4. Labour at 50 percent adds 2, so the recipe is saved
// with a total of 6.
TEST_F(UretimFormTest, ARecipeTypedWithTheKeysIsSavedWithItsLines) {
    formda("retimKayd1", [&](TK_UretimF& f) {
        EXPECT_FALSE(f.PanelURETIM->isVisibleTo(&f)) << "no run panel in recipe mode";
        EXPECT_EQ(f.ZTFormHeader1->ImageIndex(), 168);
        QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
        stokSec(f, Qt::Key_F5, QStringLiteral("masa"));
        // The text was typed in lower case and the code comes back as the card has it, so the
        // value is from the picked card and not from the typing.
        EXPECT_EQ(f.DBEditSTOKKODU->text(), QStringLiteral("MASA"));
        // no code yet: the save is refused and the recipe stays
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_TRUE(mesajlar.contains(U("Üretim Kodunu girmelisiniz..."))) << mesajlar.join('|').toStdString();
        f.DBEditURTKODU->setFocus();
        QTest::keyClicks(f.DBEditURTKODU, QStringLiteral("r-1"));
        // The code field turns typed letters into capitals.
        EXPECT_EQ(f.DBEditURTKODU->text(), QStringLiteral("R-1"));
        QTest::keyClick(f.DBEditURTKODU, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.DBEditOZEL_KODU) << "Enter moves on";
        f.DBEditISCILIK->setFocus();
        QTest::keyClicks(f.DBEditISCILIK, QStringLiteral("50"));
        stokSec(f, Qt::Key_F6, QStringLiteral("tahta"));
        stokSec(f, Qt::Key_F6, QStringLiteral("vida"));
        QTest::keyClick(&f, Qt::Key_F9);  // labour: half the material total of 4
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        // Browse means that the post went through; a refused save would leave the dataset in
        // Insert.
        EXPECT_EQ(urt->Uretim_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT URTKODU || '/' || STOKKODU || '/' || CAST(KPB_TOPTUTAR AS INTEGER) FROM URETIM"))
                  .toString(),
              QStringLiteral("R-1/MASA/6"));
    // Labour is stored as a third line of the recipe, after the two inputs. The inner ORDER BY
    // fixes the sequence, since LIST has no order of its own.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(CINSI || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') FROM "
                                 "(SELECT * FROM URT_HAR ORDER BY BLUR_HRKODU)"))
                  .toString(),
              U("Tahta:2 Vida:2 İşçilik:2"));
}

TEST_F(UretimFormTest, AnAutomaticCodeThatCannotBeDrawnRefusesTheSaveWithTheEnginesMessage) {
    // With automatic codes on, the recipe below is saved without a typed code, so the save has to
    // draw one.
    ayar("URT_OTONO", QStringLiteral("1"));
    ayar("URT_BASEK", QStringLiteral("UR"));
    // the engine refuses this one generator
    calistir(QStringLiteral("CREATE OR ALTER PROCEDURE SP_GEN_ID (GEN_NAME VARCHAR(32), \"INCREMENT\" INTEGER = 1, "
                            "DONGU INTEGER = 1) RETURNS (GEN_VALUE BIGINT) AS BEGIN IF (UPPER(TRIM(GEN_NAME)) = "
                            "'URETIM_NO_GEN') THEN EXCEPTION E_GEN_NAME; EXECUTE STATEMENT 'SELECT GEN_ID(' || "
                            "TRIM(GEN_NAME) || ', ' || COALESCE(\"INCREMENT\", 1) || ') FROM RDB$DATABASE' INTO "
                            ":GEN_VALUE; SUSPEND; END"));
    // The replaced procedure raises an exception for URETIM_NO_GEN only. Other generator names
    // still return a value, so the failure is confined to the recipe code.
    formda("retimKayd1", [&](TK_UretimF& f) {
        QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
        stokSec(f, Qt::Key_F5, QStringLiteral("masa"));
        stokSec(f, Qt::Key_F6, QStringLiteral("tahta"));
        // Drops the messages from building the recipe, so that exactly one message can be demanded
        // from the save.
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        // ASSERT and not EXPECT, because the next lines index the first message.
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[0].startsWith(U("Otomatik üretim kodu alınamadı; kayıt yapılmadı.\r\n")));
        EXPECT_GT(mesajlar[0].size(), QString(U("Otomatik üretim kodu alınamadı; kayıt yapılmadı.\r\n")).size())
            << "the engine's message follows";
        EXPECT_EQ(urt->Uretim_Ds.state(), db::DataSetState::Insert) << "the recipe stays for another try";
        EXPECT_EQ(f.DBEditURTKODU->text(), QString());
    });
    // The refusal must leave no header row behind in the table.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 0);
}

TEST_F(UretimFormTest, TheLineGridTakesNoTypedSymbolMovesOnWithEnterAndPostsALineOnLeavingAColumn) {
    formda("retimKayd1", [&](TK_UretimF& f) {
        QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
        stokSec(f, Qt::Key_F5, QStringLiteral("masa"));
        stokSec(f, Qt::Key_F6, QStringLiteral("tahta"));
        // The same dataset that the grid edits, so its state and values show what the typing did.
        db::DataSet& l = urt->UretimHr_Ds;
        ASSERT_EQ(l.recordCount(), 1) << mesajlar.join('|').toStdString();
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        g->setFocus();
        // typing into the symbol column changes nothing
        g->setColumnHidden(g->ColumnByFieldName(QStringLiteral("DVZBRM")), false);
        // The column was made visible just above, because the cursor has to land on it before
        // typing can be tried.
        ASSERT_TRUE(g->SelectField(QStringLiteral("DVZBRM")));
        const QString simge = l.fieldByName(QStringLiteral("DVZBRM")).asString();
        gridfx::yaz(g, QStringLiteral("AB"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("DVZBRM")).asString(), simge);
        // No half-typed text may stay behind in the cell editor either, or it could be written
        // when the cursor moves.
        EXPECT_EQ(g->GridText(), QString());
        // a quantity typed, Enter moves to the next column and the line is posted
        ASSERT_TRUE(g->SelectField(QStringLiteral("MIKTARI")));
        gridfx::yaz(g, QStringLiteral("3"));
        gridfx::tus(g, Qt::Key_Return);
        EXPECT_EQ(g->SelectedFieldName(), QStringLiteral("FIRE"));
        EXPECT_EQ(l.state(), db::DataSetState::Browse) << "posted on leaving the column";
        EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("MIKTARI")).asFloat(), 3);
        // The amount follows the quantity: 3 pieces at the card's price of 2, with no scrap, give
        // 6.
        EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("KPB_TUTAR")).asFloat(), 6);
        // an empty line stays unposted when a column is left
        l.append();
        // Moves across two columns of a line that holds no stock yet. The state must still be
        // Insert, in contrast to the filled line above, which was posted by the same kind of move.
        ASSERT_TRUE(g->SelectField(QStringLiteral("MIKTARI")));
        ASSERT_TRUE(g->SelectField(QStringLiteral("FIRE")));
        EXPECT_EQ(l.state(), db::DataSetState::Insert);
        // Removes the empty line, so it is not pending when the form closes.
        l.cancel();
    });
}

// One table takes 4 pieces of wood at 2, which is 8. A run of 10 uses 40 pieces worth 80; with 2
// scrapped, 8 tables enter the stock and carry the whole 80, so each costs 10.
TEST_F(UretimFormTest, ARunOfTenWithAScrapOfTwoFromTheMenu) {
    calistir(QStringLiteral("INSERT INTO URETIM (BLURKODU, URTKODU, BLSTKODU, STOKKODU, CINSI, KPBDVZ, DVZKUL, DEPO_KUL, "
                            "KPB_ARATUTAR, KPB_ISCTOPTUTAR, KPB_TOPTUTAR) VALUES (1, 'R-1', 21, 'MASA', 'Masa', '1', '0', '0', 8, 0, 8)"));
    calistir(QStringLiteral("INSERT INTO URT_HAR (BLUR_HRKODU, BLURKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, FIRE, KPB_FIYAT, "
                            "KPB_TUTAR, KPBDVZ, DEPO_KUL) VALUES (1, 1, 22, 'TAHTA', 'Tahta', 4, 0, 2, 8, '1', '0')"));
    formda("retimYap1", [&](TK_UretimF& f) {
        ASSERT_TRUE(f.PanelURETIM->isVisibleTo(&f));
        EXPECT_EQ(f.ZTFormHeader1->ImageIndex(), 169);
        EXPECT_EQ(f.Edit1->text(), U("MASA Masa Mamül Üretimi"));
        EXPECT_EQ(f.DateEditUT->date(), QDate(2026, 3, 2));
        // The old value is selected first so that the typed digits replace it; without that they
        // would be added to the number already there.
        f.SpinEditUA->setFocus();
        f.SpinEditUA->selectAll();
        QTest::keyClicks(f.SpinEditUA, QStringLiteral("10"));
        f.SpinFIRE->setFocus();
        f.SpinFIRE->selectAll();
        QTest::keyClicks(f.SpinFIRE, QStringLiteral("2"));
        // The unit cost counts only the good pieces: 80 / (10 - 2) = 10. Without scrap it would be
        // 8.
        EXPECT_TRUE(f.LabelMaliyet->text().startsWith(QStringLiteral("10"))) << f.LabelMaliyet->text().toStdString();
        mesajlar.clear();
        cevaplar = {mrYes, mrOK, mrNo};  // the wood is short: go on; the end message; no serials
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        // The three answers are matched to the messages by position, so an extra or a missing
        // message would shift them. The count is asserted before the messages are indexed.
        ASSERT_EQ(mesajlar.size(), 3) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[0].contains(U("Stoğundan yeterli miktarda yok.")));
        EXPECT_EQ(mesajlar[1], U("MASA Masa\nStoğundan 8 Adet üretildi..."));
        EXPECT_EQ(mesajlar[2], U("Seri no üretimi yapılsın mı?")) << "the bulk serial form is in the program";
    });
    // Each entry reads code, direction, quantity and amount. The wood goes out (0) and the product
    // comes in (1) at the same total of 80; the scrapped pieces get no movement of their own.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || IS_TURU || ':' || CAST(MIKTARI AS INTEGER) || ':' || "
                                 "CAST(KPB_TUTAR AS INTEGER), ' ') FROM (SELECT * FROM STOKHR ORDER BY BLSHKODU)"))
                  .toString(),
              QStringLiteral("TAHTA:0:40:80 MASA:1:8:80"));
    // The report row keeps the cost per good piece (10), the total of the run (80) and the user's
    // name set in SetUp.
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(KPB_ARATUTAR AS INTEGER) || '/' || CAST(KPB_TOPTUTAR AS INTEGER) || '/' || "
                                 "PERSONEL FROM URT_RAPOR"))
                  .toString(),
              QStringLiteral("10/80/Yetkili"));
}

TEST_F(UretimFormTest, TheRecordsListTotalsPerCurrencyAndDeletesListedRunsWithTheirRows) {
    YetkiliGiris = true;
    ayar("DVZKUL", QStringLiteral("1"));
    // In each row toplam is miktar times mamul, for example 2 x 10 = 20. Rows 1 and 3 share TL, so
    // the totals list has to add them up, while USD and EUR stay apart.
    const struct {
        int anahtar;
        const char *stok, *kpbdvz, *dvzbrm;
        double miktar, mamul, iscilik, toplam;
    } kayitlar[] = {{1, "MASA", "1", "TL", 2, 10, 4, 20},
                    {2, "MASA", "0", "USD", 1, 3, 1, 3},
                    {3, "VIDA", "1", "TL", 5, 1, 0, 5},
                    {4, "MASA", "0", "EUR", 4, 2, 0, 8}};
    for (const auto& k : kayitlar) {
        // A run priced in local money fills the KPB columns and leaves the DVZ ones at 0; a
        // foreign one does the opposite.
        const bool yerel = QLatin1String(k.kpbdvz) == QLatin1String("1");
        calistir(QStringLiteral("INSERT INTO URT_RAPOR (BLUR_RPKODU, STOKKODU, CINSI, URTKODU, URTMIKTARI, KPBDVZ, DVZBRM, "
                                "KPB_ARATUTAR, KPB_ISCTOPTUTAR, KPB_TOPTUTAR, DVZ_ARATUTAR, DVZ_ISCTOPTUTAR, DVZ_TOPTUTAR, "
                                "URTTARIHI) VALUES (?, ?, 'x', 'R', ?, ?, ?, ?, ?, ?, ?, ?, ?, '2026-03-01')"),
                 {k.anahtar, QString::fromLatin1(k.stok), k.miktar, QString::fromLatin1(k.kpbdvz),
                  QString::fromLatin1(k.dvzbrm), yerel ? k.mamul : 0, yerel ? k.iscilik : 0, yerel ? k.toplam : 0,
                  yerel ? 0 : k.mamul, yerel ? 0 : k.iscilik, yerel ? 0 : k.toplam});
        // The movement belongs to its run by the tag alone. All four are on stock 21, even the one
        // for VIDA's run, so deleting by stock and not by tag would be noticed at the end.
        hareket(9100 + k.anahtar, 21, true, k.miktar, UretimEtiketi(k.anahtar));
    }
    menudenAc<TF_UrRaporF>("retimRaporlar2", [&](TF_UrRaporF& f) {
        EXPECT_TRUE(f.ZtWinButtonTumunuSil->isVisibleTo(&f));
        // "Yazdır" drops the shared report menu down
        EXPECT_TRUE(f.SpeedYazdir->isVisibleTo(&f));
        EXPECT_EQ(f.SpeedYazdir->menu(), ozelrapor::OrtakYazdirMenusu());
        // the key edits take digits only
        f.EditBLKODU1->setFocus();
        QTest::keyClicks(f.EditBLKODU1, QStringLiteral("a1-b"));
        EXPECT_EQ(f.EditBLKODU1->text(), QStringLiteral("1"));
        // Emptied again so that the key does not narrow the list; the next F2 must bring all four
        // runs.
        f.EditBLKODU1->clear();
        QTest::keyClick(&f, Qt::Key_F2);
        ASSERT_EQ(urt->UrRapor_Ds.recordCount(), 4);
        QStringList toplam;
        // The rows are compared in the order they stand in the totals table. TL has quantity 2 + 5
        // = 7 and amount 20 + 5 = 25.
        for (f.Toplam_T.first(); !f.Toplam_T.eof(); f.Toplam_T.next())
            toplam << f.Toplam_T.fieldByName(QStringLiteral("HESAP")).asString() + QLatin1Char(':') +
                          QString::number(f.Toplam_T.fieldByName(QStringLiteral("MIKTAR")).asFloat()) + QLatin1Char(':') +
                          QString::number(f.Toplam_T.fieldByName(QStringLiteral("GN_TPL")).asFloat());
        EXPECT_EQ(toplam, (QStringList{QStringLiteral("TL:7:25"), QStringLiteral("USD:1:3"), QStringLiteral("EUR:4:8")}));
        // the runs of MASA listed and deleted with their movements; VIDA's stays
        f.EditSTOKKODU->setText(QStringLiteral("masa"));
        QTest::keyClick(&f, Qt::Key_F2);
        // Runs 1, 2 and 4 are for MASA, in three different currencies. Only the stock code narrows
        // this list.
        ASSERT_EQ(urt->UrRapor_Ds.recordCount(), 3);
        cevaplar = {mrYes};
        QTest::mouseClick(f.ZtWinButtonTumunuSil, Qt::LeftButton);
        EXPECT_EQ(mesajlar.last(), U("Tüm Üretim Kayıtları silinecek eminmisiniz?"));
        EXPECT_TRUE(urt->UrRapor_Ds.isEmpty());
        mesajlar.clear();
        // Deleting with nothing listed must give the notice alone, with no question before it.
        QTest::mouseClick(f.ZtWinButtonSil, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Listelenmiş kayıt bulunamadı...")});
    });
    // Run 3 was not listed and stays, and so does its movement tagged URT_3. The other three runs
    // and their movements are gone.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(CAST(BLUR_RPKODU AS INTEGER)) FROM URT_RAPOR")).toString(), QStringLiteral("3"));
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(ENTEGRASYON) FROM STOKHR")).toString(), QStringLiteral("URT_3"));
}

TEST_F(UretimFormTest, TheRecipeSearchFindsANameFragmentInTurkishCaseAndEscPicksNothing) {
    // The name starts with a capital I, whose small letter in Turkish is the dotless ı. The search
    // for "ışık" below finds it only when case is folded by the Turkish rule.
    calistir(QStringLiteral("UPDATE STOK SET CINSI = 'Işıklı Masa' WHERE BLSTKODU = 21"));
    recete(1, QStringLiteral("R-1"), 21, QStringLiteral("MASA"), U("Işıklı Masa"), true);
    recete(2, QStringLiteral("R-2"), 23, QStringLiteral("VIDA"), QStringLiteral("Vida"), true);
    menudenAc<TF_UrRaporF>("retimRaporlar2", [&](TF_UrRaporF& f) {
        // Esc: nothing picked, the code edit as it was
        sonra([] {
            if (auto* a = testmodal::active<TA_UretimAraF>()) QTest::keyClick(a, Qt::Key_Escape);
        });
        QTest::keyClick(&f, Qt::Key_F7);
        // -1 is the value for no pick, the same one that TearDown restores.
        EXPECT_EQ(SecilenUretimBLKodu, -1);
        EXPECT_TRUE(f.EditURTKODU->text().isEmpty());
        // The cancelled search had the activation, and the form has to get F7 a second time.
        QApplication::setActiveWindow(&f);
        sonra([this] {
            auto* a = testmodal::active<TA_UretimAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            EXPECT_EQ(urt->UrAra_Ds.recordCount(), 2) << "an empty text lists every recipe";
            // Chosen before the typing so that the text is matched against the name and not the
            // code.
            a->RadioCINSI->setChecked(true);
            // Turkish letters typed as the keyboard sends them: a key with its text
            for (QChar c : U("ışık")) {
                // QTest::keyClicks passes characters through Latin-1, which has neither ı nor ş,
                // so the key events are built by hand with the letter as their text.
                QKeyEvent basili(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(a->Edit2, &basili);
            }
            QTest::keyClick(a->Edit2, Qt::Key_F2);
            EXPECT_EQ(urt->UrAra_Ds.recordCount(), 1);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
        });
        QTest::keyClick(&f, Qt::Key_F7);
        // The picked key is left in the global and the form takes the recipe's code from it.
        EXPECT_EQ(SecilenUretimBLKodu, 1);
        EXPECT_EQ(f.EditURTKODU->text(), QStringLiteral("R-1"));
    });
}

TEST_F(UretimFormTest, NegativeStocksWithARecipeAreProducedBackToZero) {
    calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI) VALUES "
                            "(24, 'KALEM', 'Kalem', 'Adet', '0', '0', '0')"));
    calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI) VALUES "
                            "(25, 'SILGI', 'Silgi', 'Adet', '0', '0', '0')"));
    hareket(9001, 21, false, 3);    // MASA -3, two recipes: the first is used
    hareket(9002, 23, false, 0.5);  // VIDA -0.5: a fractional shortfall
    hareket(9003, 24, false, 2);    // KALEM -2 without recipe: not listed
    hareket(9004, 25, true, 1);     // SILGI +1 - 1 = 0: not listed
    hareket(9005, 25, false, 1);
    hareket(9006, 22, false, 4);    // TAHTA -4: its recipe has no lines, the run is refused
    // R-1 has a line and R-2 has none. If the second recipe were taken, the run for MASA would be
    // refused and its balance would stay at -3.
    recete(1, QStringLiteral("R-1"), 21, QStringLiteral("MASA"), QStringLiteral("Masa"), true);
    recete(2, QStringLiteral("R-2"), 21, QStringLiteral("MASA"), QStringLiteral("Masa"), false);
    recete(3, QStringLiteral("R-3"), 22, QStringLiteral("TAHTA"), QStringLiteral("Tahta"), false);
    recete(4, QStringLiteral("R-4"), 23, QStringLiteral("VIDA"), QStringLiteral("Vida"), true);
    // SILGI has a usable recipe, so only its balance of 0 keeps it off the list; KALEM is the
    // reverse, short but without a recipe.
    recete(5, QStringLiteral("R-5"), 25, QStringLiteral("SILGI"), QStringLiteral("Silgi"), true);
    menudenAc<TK_OtomatikUretF>("EksiyeDenStoklarOtomatikret1", [&](TK_OtomatikUretF& f) {
        ASSERT_TRUE(f.IQGrap1->isEnabled());
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        QStringList liste;
        for (f.RxOtoUret.first(); !f.RxOtoUret.eof(); f.RxOtoUret.next())
            liste << f.RxOtoUret.fieldByName(QStringLiteral("STOKKODU")).asString();
        // Sorted so that the check does not depend on the order in which the form lists the
        // stocks.
        liste.sort();
        EXPECT_EQ(liste, (QStringList{QStringLiteral("MASA"), QStringLiteral("TAHTA"), QStringLiteral("VIDA")}));
        mesajlar.clear();
        QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        // One refusal, for TAHTA, and one closing message. The refusal does not stop the other
        // runs, and the list is emptied afterwards with the refused stock in it.
        EXPECT_EQ(mesajlar, (QStringList{U("Üretim yapmak için, Mamül bilgileri tanımlaması yapmalısınız..."),
                                         U("Otomatik üretim işlemi tamamlandı.")}));
        EXPECT_TRUE(f.RxOtoUret.isEmpty());
        mesajlar.clear();
        QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Otomatik üretilecek stok bulunamadı.")});
    });
    // Each run makes exactly what is short: 3 brings MASA from -3 to 0, and 0.5 does the same for
    // VIDA. KALEM keeps its -2.
    EXPECT_DOUBLE_EQ(bakiye(21), 0);
    EXPECT_DOUBLE_EQ(bakiye(23), 0);
    EXPECT_DOUBLE_EQ(bakiye(24), -2);
    // Two decimals are kept because a cast to INTEGER would hide the half piece of VIDA. The two
    // rows come in the order of their stock codes.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(URTKODU || ':' || CAST(URTMIKTARI AS DECIMAL(18,2))) FROM "
                                 "(SELECT * FROM URT_RAPOR ORDER BY STOKKODU)"))
                  .toString(),
              QStringLiteral("R-1:3.00,R-4:0.50"));
}

TEST_F(UretimFormTest, TheCurrencyAndWarehouseControlsFollowTheSettingsAndTheRecipe) {
    recete(1, QStringLiteral("R-1"), 21, QStringLiteral("MASA"), QStringLiteral("Masa"), true);
    // The field ayar is the program setting, used for currency and warehouse alike; dvzKul and
    // kpbDvz belong to the recipe. In A the setting is off and hides everything although the
    // recipe uses currency. B shows the check box only, C adds the local or foreign choice, and D,
    // priced in foreign money, adds the currency list and swaps the total boxes.
    const struct {
        const char *durum, *ayar, *dvzKul, *kpbDvz;
        bool kutu, radyo, combo, dvzToplam, kpbToplam;
    } vakalar[] = {
        {"A", "0", "1", "0", false, false, false, false, true},
        {"B", "1", "0", "1", true, false, false, false, true},
        {"C", "1", "1", "1", true, true, false, false, true},
        {"D", "1", "1", "0", true, true, true, true, false},
    };
    for (const auto& v : vakalar) {
        // Adds the letter of the case to any failure, since all four run through the same lines.
        SCOPED_TRACE(v.durum);
        ayar("DVZKUL", QString::fromLatin1(v.ayar));
        ayar("DEPOKUL", QString::fromLatin1(v.ayar));
        calistir(QStringLiteral("UPDATE URETIM SET DVZKUL = ?, KPBDVZ = ?, DVZBRM = 'USD'"),
                 {QString::fromLatin1(v.dvzKul), QString::fromLatin1(v.kpbDvz)});
        // The form is opened anew for each case, after the settings and the recipe have been
        // changed.
        formda("retimKayd1", [&](TK_UretimF& f) {
            EXPECT_EQ(f.DBCheckDVZKUL->isVisibleTo(&f), v.kutu);
            EXPECT_EQ(f.DBRadioKPBDVZ->isVisibleTo(&f), v.radyo);
            EXPECT_EQ(f.DBComboDoviz->isVisibleTo(&f), v.combo);
            EXPECT_EQ(f.LabelUyari->isVisibleTo(&f), v.combo);
            EXPECT_EQ(f.GroupBoxDVZ->isVisibleTo(&f), v.dvzToplam);
            EXPECT_EQ(f.GroupBoxKPB->isVisibleTo(&f), v.kpbToplam);
            // The warehouse box depends on the setting alone; the recipes here all have DEPO_KUL
            // at 0.
            EXPECT_EQ(f.GroupBoxDEPO->isVisibleTo(&f), QLatin1String(v.ayar) == QLatin1String("1"));
            EXPECT_FALSE(f.SeriNo->isVisible()) << "no bulk serials in recipe mode";
        });
    }
    // unticking "Döviz Kullan" prices the recipe in local money and clears its currency
    formda("retimKayd1", [&](TK_UretimF& f) {
        // The recipe is still as case D left it: currency used, foreign price, USD. The dataset is
        // put into edit state before the box is clicked, so the change can be saved.
        urt->Uretim_Ds.edit();
        f.DBCheckDVZKUL->click();
        EXPECT_FALSE(f.DBRadioKPBDVZ->isVisibleTo(&f));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
    });
    // COALESCE is needed because joining a NULL with || makes the whole result NULL. The value
    // "01-" reads as no currency, local price, no symbol.
    EXPECT_EQ(sql(QStringLiteral("SELECT DVZKUL || KPBDVZ || COALESCE(DVZBRM, '-') FROM URETIM")).toString(),
              QStringLiteral("01-"));
}

TEST_F(UretimFormTest, RepricingTakesTheChosenPriceAndKeepsALineWithoutOne) {
    recete(1, QStringLiteral("R-1"), 21, QStringLiteral("MASA"), QStringLiteral("Masa"), true);
    // Stock 99 has no card, so no price can be found for this line and it has to keep its 7.
    calistir(QStringLiteral("INSERT INTO URT_HAR (BLUR_HRKODU, BLURKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, FIRE, "
                            "KPB_FIYAT, KPB_TUTAR, KPBDVZ, DEPO_KUL) VALUES (11, 1, 99, 'YOK', 'Yok', 1, 0, 7, 7, '1', '0')"));
    // Only TAHTA gets this price. It differs from the line's old price of 2, so the change can be
    // seen.
    calistir(QStringLiteral("UPDATE STOK SET FIYAT_SATIS2 = 5 WHERE BLSTKODU = 22"));
    formda("retimYap1", [&](TK_UretimF& f) {
        // The first click comes with no price chosen and must only ask for one.
        QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.last(), U("Aktif stok fiyatını seçiniz.."));
        f.ComboSTFY->setCurrentIndex(5);  // "Satış Fiyatı -2"
        QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.last(), U("Aktif Stok Fiyatları aktarıldı."));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);  // the repriced recipe saved
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') FROM "
                                 "(SELECT * FROM URT_HAR ORDER BY BLUR_HRKODU)"))
                  .toString(),
              QStringLiteral("TAHTA:5 YOK:7"));
    // The header total is worked out again from the lines: 1 x 5 + 1 x 7 = 12.
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(KPB_TOPTUTAR AS INTEGER) FROM URETIM")).toInt(), 12);
}

TEST_F(UretimFormTest, FromAnOrderLineTheStocksRecipeIsFoundOrOfferedOnce) {
    // the order form shows with its line's stock in the stock module
    SiparisFormAcik = true;
    // The card loaded here tells the form which stock to look for; no recipe exists for it yet.
    stok::KartYukle(21);
    // Lets the offered recipe be saved without anyone typing a code.
    ayar("URT_OTONO", QStringLiteral("1"));
    const QString soru = U("MASA stoğuna ait üretim kaydı bulunamadı...\nŞimdi eklemek ister misiniz?");
    formda("retimYap1", [&](TK_UretimF& f) {
        // The question is asked when the form is first activated, so the pending events have to be
        // handled before the messages are checked. The hook's default Yes accepts the offer.
        QApplication::processEvents();  // the first activation
        EXPECT_EQ(mesajlar, QStringList{soru});
        // The new recipe is already saved at this point, not left open for editing.
        EXPECT_EQ(urt->Uretim_Ds.state(), db::DataSetState::Browse);
        EXPECT_EQ(f.DBEditSTOKKODU->text(), QStringLiteral("MASA"));
        // later activations ask nothing
        mesajlar.clear();
        // Takes the activation away and gives it back, which would bring the question again if it
        // were tied to every activation.
        QApplication::setActiveWindow(p->Ana.get());
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        EXPECT_TRUE(mesajlar.isEmpty());
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM URETIM WHERE BLSTKODU = 21")).toInt(), 1);
    // the next opening finds it
    mesajlar.clear();
    // With the recipe in the table, the same path must load it silently and not add a second one.
    formda("retimYap1", [&](TK_UretimF&) {
        QApplication::processEvents();
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        EXPECT_EQ(urt->Uretim_Ds.recordCount(), 1);
    });
    // Reset here because TearDown does not touch this flag, and it would change how later tests
    // open the form.
    SiparisFormAcik = false;
}

TEST_F(UretimFormTest, AForeignPricedRecipeTakesOnlyTheCardsOwnCurrencyPrice) {
    ayar("DVZKUL", QStringLiteral("1"));
    // TAHTA's currency matches the recipe's and has a price row of 3. VIDA is in EUR and has no
    // row in STOKDVZ, so there is no foreign price to take.
    calistir(QStringLiteral("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'USD' WHERE BLSTKODU = 22"));
    calistir(QStringLiteral("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'EUR' WHERE BLSTKODU = 23"));
    calistir(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS) VALUES (1, 22, 'USD', 3)"));
    recete(1, QStringLiteral("R-1"), 21, QStringLiteral("MASA"), QStringLiteral("Masa"), false);
    // The helper writes a recipe in local money, so it is turned into a foreign one before the
    // form loads it.
    calistir(QStringLiteral("UPDATE URETIM SET DVZKUL = '1', KPBDVZ = '0', DVZBRM = 'USD'"));
    formda("retimKayd1", [&](TK_UretimF& f) {
        stokSec(f, Qt::Key_F6, QStringLiteral("tahta"));  // a price row in its own currency
        stokSec(f, Qt::Key_F6, QStringLiteral("vida"));   // none
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(urt->Uretim_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // Both cards have a local purchase price of 2, yet KPB_FIYAT is 0 on both lines: the local
    // price does not stand in for a missing foreign one. Both lines take the recipe's USD, even
    // VIDA with its card in EUR.
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(KPB_FIYAT AS INTEGER) || ':' || "
                                 "CAST(DVZ_FIYAT AS INTEGER) || ':' || KPBDVZ || ':' || COALESCE(DVZBRM, '-'), ' ') FROM "
                                 "(SELECT * FROM URT_HAR ORDER BY BLUR_HRKODU)"))
                  .toString(),
              QStringLiteral("TAHTA:0:3:0:USD VIDA:0:0:0:USD"));
    // One TAHTA at 3 and one VIDA at 0 give 3 in the recipe's currency.
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(DVZ_TOPTUTAR AS INTEGER) FROM URETIM")).toInt(), 3);
}

} // namespace
