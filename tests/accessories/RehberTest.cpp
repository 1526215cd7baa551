// The address book from the main menu on a fresh year database: the card's
// road (new, edit, cancel, delete, the close question), its own transaction
// beside other pending work, the web and mail buttons, the list's filters,
// letter buttons and count, and the address labels on the label sheet.
#include "accessories/D_RehberU.h"
#include "accessories/F_RehberU.h"
#include "accessories/K_RehberU.h"
#include "platform/db/Transaction.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/engine/prn_etiketU.h"
#include "shell/mainwindow/Program.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/services/HataYakala.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"
#include "tests/support/Modal.h"
#include "tests/support/ProgramYilTest.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Records the addresses handed to the desktop.
class Adresler : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the slot name "ac" that the web test registers, so both the
    // name and the single QUrl parameter have to stay as they are.
    void ac(const QUrl& u) { Acilan << u.toString(); }

public:
    // Kept in the order of the calls. The web test empties it before each click, so a compare of
    // the whole list also catches a second opening.
    QStringList Acilan;
};

// Fixture that runs the tests on the program object p, with D_Rehber as the module under test. It
// adds a log of module lifetimes, a way to open the list from the menu, and reads that see
// committed rows.
class Rehber : public testdb::ProgramYilTest {
protected:
    void SetUp() override {
        RehberKaydet();  // before the main block makes its modules
        // The previous hook is kept for TearDown. The new one goes in before the base SetUp,
        // because the modules are made in there and their "+" events would otherwise be lost.
        onceki = anaf::YasamKaydi;
        anaf::YasamKaydi = [this](const QString& o) { olaylar << o; };
        ProgramYilTest::SetUp();
    }
    void TearDown() override {
        // The handlers set by the label tests capture locals of those tests by reference, so the
        // handler is dropped before the program is taken down. p is already null after the test
        // that resets it.
        if (p && ZtGenel1) ZtGenel1->OnInputQuery = {};
        ProgramYilTest::TearDown();
        // Put back only after the base teardown, so the log stays connected while that runs. The
        // lambda captures this fixture and must not outlive it.
        anaf::YasamKaydi = onceki;
        // The next lines undo global registrations. SetUp calls RehberKaydet again for each test,
        // which then starts from a clean state.
        RehberModulu = nullptr;
        hata::FormKayitlariniTemizle();
        ozelrapor::EtiketListeleri().erase(QStringLiteral("TF_RehberF"));
    }
    // The list from the main menu; Is runs on it, then it closes.
    void listeAc(std::function<void(TF_RehberF*)> Is) {
        bool acildi = false;
        // Armed before the menu runs, because the list opens and closes inside MenuCalistir. The
        // flag acildi is checked after that call and tells a list that never opened from one whose
        // checks passed.
        testmodal::whenOpen<TF_RehberF>([&](TF_RehberF* l) {
            acildi = true;
            // Focus and key handling depend on the active window. Without this, focusWidget could
            // stay null and the shortcuts would not reach the list.
            QApplication::setActiveWindow(l);
            Is(l);
            l->close();
        });
        const bool calisti = p->Ana->MenuCalistir(QStringLiteral("elefonAdreDefteri1"));
        EXPECT_TRUE(calisti);
        EXPECT_TRUE(acildi) << mesajlar.join('\n').toStdString();
    }
    // A value read in a transaction of its own: what is committed.
    static QVariant oku(const QString& Sql) {
        // The connection's own transaction would also show its uncommitted rows, this separate one
        // does not. For the pending KASA row a plain scalar call gives 1 and this function gives
        // 0.
        db::Transaction tr(D_Genel->Lumora_DB);
        tr.start();
        const QVariant v = D_Genel->Lumora_DB.scalar(Sql, {}, &tr);
        tr.commit();
        return v;
    }
    static int sayi(const char* Kosul = "1=1") {
        // Kosul goes into the statement as raw SQL, so it has to be a complete condition. The
        // default 1=1 counts the whole table.
        return oku(QStringLiteral("SELECT COUNT(*) FROM REHBER WHERE %1").arg(QString::fromUtf8(Kosul))).toInt();
    }
    static QStringList adlar() {
        QStringList l;
        // Walks the list's own query, so it shows what the grid shows, and leaves that query past
        // its last row. A test that needs a current row afterwards has to locate one.
        TZtAdQuery& q = D_Rehber->RehberAra_Ds;
        for (q.first(); !q.eof(); q.next()) l << q.fieldByName(QStringLiteral("ADI")).asString();
        // Sorted by code unit, not by the Turkish alphabet, and expected lists must follow that:
        // Ali (0x41), Irmak (0x49), iclal (0x69), İsmail (U+0130), ılgın (U+0131).
        l.sort();
        return l;
    }
    QStringList olaylar;
    std::function<void(const QString&)> onceki;
    // Typed character by character, Turkish letters too.
    static void yaz(QWidget* w, const QString& Metin) {
        for (const QChar c : Metin) {
            // For ASCII letters and digits the Qt key code equals the upper case character, so 'a'
            // (0x61) becomes Key_A (0x41). Other characters, such as ş or the apostrophe, go as
            // Key_unknown and reach the edit through their text alone.
            const Qt::Key k = c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier);
        }
    }
    static void tus(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
    void kayitlar() {
        Calistir({"INSERT INTO REHBER (BLRHKODU, ADI, SOYADI, TIC_UNVANI, ETIKET_VAR, KAYIT_TARIH) VALUES "
                  "(1, 'İsmail', 'Kaya', 'Kaya Yapı Ltd', '1', '2026-01-05')",
                  "INSERT INTO REHBER (BLRHKODU, ADI, SOYADI, TIC_UNVANI, ETIKET_VAR, KAYIT_TARIH) VALUES "
                  "(2, 'iclal', 'Er', 'Deniz Ticaret', '0', '2026-02-05')",
                  "INSERT INTO REHBER (BLRHKODU, ADI, SOYADI, TIC_UNVANI, ETIKET_VAR, KAYIT_TARIH) VALUES "
                  "(3, 'Irmak', 'Su', 'Beta Yapı AŞ', '0', '2026-03-05')",
                  "INSERT INTO REHBER (BLRHKODU, ADI, SOYADI, TIC_UNVANI, KAYIT_TARIH) VALUES "
                  "(4, 'ılgın', 'Ak', 'Gama', '2026-04-05')",
                  "INSERT INTO REHBER (BLRHKODU, ADI, SOYADI, TIC_UNVANI) VALUES (5, 'Ali', 'Tan', 'Tan Kırtasiye')"});
    }
};

TEST_F(Rehber, TheMainBlockMakesTheModuleAfterTheCompanyAndFreesItAfterTheMessageForm) {
    ASSERT_TRUE(D_Rehber);
    // p owns the module and D_Rehber is the global pointer to the same object. It has to become
    // null when the owner frees it, which is checked after the reset below.
    EXPECT_EQ(D_Rehber, p->Rehber.get());
    EXPECT_EQ(D_Rehber->Rehber_Ds.sql().join(' '), QStringLiteral("SELECT * FROM REHBER"));
    EXPECT_EQ(D_Rehber->RehberAra_Ds.sql().join(' '), QStringLiteral("SELECT * FROM REHBER"));
    auto* item = p->Ana->findChild<QAction*>(QStringLiteral("elefonAdreDefteri1"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    // Three neighbouring entries are compared, so another module made between them would fail the
    // test as well as a wrong order.
    EXPECT_EQ(olaylar.mid(olaylar.indexOf("+D_Sirket"), 3), (QStringList{"+D_Sirket", "+D_Rehber", "+AnaF"}));
    // Emptied so that the indexes below refer to the teardown events alone.
    olaylar.clear();
    p.reset();
    EXPECT_EQ(D_Rehber, nullptr);
    const qsizetype i = olaylar.indexOf("-D_Rehber");
    // An ASSERT, because with i at -1 the next check would read entry 0 and compare an unrelated
    // event.
    ASSERT_GE(i, 0) << olaylar.join(',').toStdString();
    EXPECT_EQ(olaylar.value(i + 1), QStringLiteral("-D_Genel")) << "after the message form, before the general module";
}

TEST_F(Rehber, TheCardRoadWritesEachStepAndAsksBeforeDeletingAndClosing) {
    listeAc([&](TF_RehberF* l) {
        // Set up before the F8 at the end of the outer block, which opens the card. The body runs
        // while the card is open and leaves it closed, so the code after F8 sees the finished
        // result.
        testmodal::whenOpen<TK_RehberF>([&](TK_RehberF* k) {
            QApplication::setActiveWindow(k);
            EXPECT_EQ(k->PageControl1->currentWidget(), k->TabTicari);
            // Keys of the card used throughout these tests: Ctrl+F2 starts a new record, Alt+F2
            // saves, F3 cancels, Ctrl+F3 deletes and Escape closes.
            tus(k, Qt::Key_F2, Qt::ControlModifier);
            ASSERT_EQ(D_Rehber->Rehber_Ds.state(), db::DataSetState::Insert);
            EXPECT_EQ(QApplication::focusWidget(), k->DBEditADI) << "the first name takes the focus";
            yaz(k->DBEditADI, QStringLiteral("Ay'şe"));
            EXPECT_EQ(k->DBEditADI->text(), QStringLiteral("Ayşe")) << "no apostrophe in the first name";
            tus(k->DBEditADI, Qt::Key_Tab);
            yaz(k->DBEditSOYADI, QStringLiteral("Kara"));
            tus(k->DBEditSOYADI, Qt::Key_Return);  // Enter moves on
            tus(k, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(D_Rehber->Rehber_Ds.state(), db::DataSetState::Browse);
            // In SQL one null part makes the whole concatenation null, so this single compare also
            // proves that KAYDEDEN was filled, although nothing was typed for it.
            EXPECT_EQ(oku("SELECT ADI || ' ' || SOYADI || ' ' || KAYDEDEN FROM REHBER").toString(),
                      QStringLiteral("Ayşe Kara Yetkili"));
            EXPECT_GT(oku("SELECT BLRHKODU FROM REHBER").toDouble(), 0) << "the key from REHBER_GEN";
            EXPECT_TRUE(oku("SELECT DUZENLEYEN FROM REHBER").isNull());
            // an edit
            yaz(k->DBEditTIC_UNVANI, QStringLiteral("Kara Ltd"));
            tus(k, Qt::Key_F2, Qt::AltModifier);
            // DUZENLEYEN was null after the insert and is filled by the first edit, so the two
            // user columns tell creation from change.
            EXPECT_EQ(oku("SELECT TIC_UNVANI || ' ' || DUZENLEYEN FROM REHBER").toString(), QStringLiteral("Kara Ltd Yetkili"));
            // a cancel stores nothing
            yaz(k->DBEditSOYADI, QStringLiteral("ca"));
            tus(k, Qt::Key_F3);
            EXPECT_EQ(D_Rehber->Rehber_Ds.state(), db::DataSetState::Browse);
            EXPECT_EQ(k->DBEditSOYADI->text(), QStringLiteral("Kara"));
            EXPECT_EQ(oku("SELECT SOYADI FROM REHBER").toString(), QStringLiteral("Kara"));
            // delete: No keeps the row, Yes removes it
            Cevap = mrNo;
            tus(k, Qt::Key_F3, Qt::ControlModifier);
            EXPECT_EQ(sayi(), 1);
            Cevap = mrYes;
            tus(k, Qt::Key_F3, Qt::ControlModifier);
            EXPECT_EQ(sayi(), 0);
            // the close question: Cancel keeps the card, No discards
            tus(k, Qt::Key_F2, Qt::ControlModifier);
            yaz(k->DBEditADI, QStringLiteral("Veli"));
            // Cleared so that the size of 1 below counts the close question alone.
            mesajlar.clear();
            Cevap = mrCancel;
            tus(k, Qt::Key_Escape);
            EXPECT_TRUE(k->isVisible());
            EXPECT_EQ(mesajlar.size(), 1);
            Cevap = mrNo;
            tus(k, Qt::Key_Escape);
            EXPECT_FALSE(k->isVisible());
        });
        tus(l, Qt::Key_F8);
    });
    EXPECT_EQ(sayi(), 0);
    // Yes at the close saves
    listeAc([&](TF_RehberF* l) {
        testmodal::whenOpen<TK_RehberF>([&](TK_RehberF* k) {
            QApplication::setActiveWindow(k);
            tus(k, Qt::Key_F2, Qt::ControlModifier);
            yaz(k->DBEditADI, QStringLiteral("Veli"));
            Cevap = mrYes;
            tus(k, Qt::Key_Escape);
            EXPECT_FALSE(k->isVisible());
        });
        tus(l, Qt::Key_F8);
        EXPECT_EQ(adlar(), QStringList{"Veli"}) << "the list filters again after the card";
    });
    EXPECT_EQ(sayi("ADI = 'Veli'"), 1);
}

// Each post and each delete commits alone: work pending on the year
// connection's own transaction is neither committed nor rolled back with it,
// and a post the database refuses leaves the row in edit with nothing stored.
TEST_F(Rehber, PostsAndDeletesAreTransactionsOfTheirOwnAndARefusedPostStaysInEdit) {
    // The trigger makes the server itself refuse the first name "Hata". The post therefore fails
    // in the database, not in a check of the card, and any other name goes through.
    Calistir({"CREATE EXCEPTION E_REHBER 'Reddedildi'",
              "CREATE TRIGGER TR_REHBER FOR REHBER BEFORE INSERT AS BEGIN IF (NEW.ADI = 'Hata') THEN EXCEPTION E_REHBER; "
              "END"});
    // Given no transaction, the statement runs on the connection's own one and stays uncommitted.
    // This is the pending work that the card must leave alone.
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, YETKILISI, KASA_ADI) VALUES (99, 'Y', 'BEKLEYEN')"));
    // Reads through that same transaction, so it sees the uncommitted row. A result of 1 proves
    // that nothing rolled it back, while oku() further down proves that nothing committed it.
    const auto bekleyen = [] {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM KASA WHERE BLKSKODU = 99")).toInt();
    };
    listeAc([&](TF_RehberF* l) {
        testmodal::whenOpen<TK_RehberF>([&](TK_RehberF* k) {
            QApplication::setActiveWindow(k);
            tus(k, Qt::Key_F2, Qt::ControlModifier);
            yaz(k->DBEditADI, QStringLiteral("Hata"));
            mesajlar.clear();
            tus(k, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(D_Rehber->Rehber_Ds.state(), db::DataSetState::Insert);
            EXPECT_EQ(k->DBEditADI->text(), QStringLiteral("Hata"));
            EXPECT_FALSE(mesajlar.isEmpty()) << "the refusal is shown";
            EXPECT_EQ(sayi(), 0);
            // the same row, corrected, goes in
            k->DBEditADI->selectAll();
            yaz(k->DBEditADI, QStringLiteral("Can"));
            tus(k, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(sayi("ADI = 'Can'"), 1);
            // An edit that is cancelled belongs to the sequence too, so the check of the pending
            // row covers cancel along with post and delete.
            yaz(k->DBEditSOYADI, QStringLiteral("Er"));
            tus(k, Qt::Key_F3);
            Cevap = mrYes;
            tus(k, Qt::Key_F3, Qt::ControlModifier);
            EXPECT_EQ(sayi(), 0);
            k->close();
        });
        tus(l, Qt::Key_F8);
    });
    EXPECT_EQ(bekleyen(), 1) << "the other pending row is still there";
    EXPECT_EQ(oku("SELECT COUNT(*) FROM KASA WHERE BLKSKODU = 99").toInt(), 0) << "and not committed with the card";
    // Removes the pending row again. The retaining form undoes the work but keeps the transaction
    // open on the connection.
    D_Genel->Lumora_DB.Transaction().rollbackRetaining();
}

TEST_F(Rehber, WebAndMailButtonsOpenOnlyWebPagesAndTheMailProgramWithoutARecipient) {
    Adresler a;
    // While a handler is set, openUrl calls the slot and starts no browser or mail program. "file"
    // is included so that a file address opened by mistake would show up in the list.
    for (const char* s : {"http", "https", "mailto", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(s), &a, "ac");
    Calistir({"INSERT INTO REHBER (BLRHKODU, ADI) VALUES (1, 'Ayşe')"});
    // One row per click. The first letter of alan picks the page: T is the business side, O the
    // private one. In the last row an address is stored, yet the expected URL is the bare
    // "mailto:", so the address only decides whether the mail program opens.
    const struct Durum {
        const char* ad;
        const char* alan;
        const char* deger;  // null: empty
        bool web;
        const char* mesaj;  // null: none
        const char* acilan; // null: nothing opened
    } durumlar[] = {
        {"business address empty", "T_DOMAIN", nullptr, true, "Kaydın web adresi girilmemiş", nullptr},
        {"a bare host", "T_DOMAIN", "www.ornek.com.tr", true, nullptr, "http://www.ornek.com.tr"},
        {"a home page on https", "O_HOMEPAGE", "https://ayse.example/", true, nullptr, "https://ayse.example/"},
        {"a file address", "O_HOMEPAGE", "file:///etc/passwd", true, "Kaydın web adresi geçersiz", nullptr},
        {"a local path", "T_DOMAIN", "/usr/bin/xterm", true, "Kaydın web adresi geçersiz", nullptr},
        {"business mail empty", "T_EMAIL", nullptr, false, "Mail adresi boş olduğu için E-mail atılamaz", nullptr},
        {"private mail set", "O_EMAIL", "ayse@ornek.com", false, nullptr, "mailto:"},
    };
    listeAc([&](TF_RehberF* l) {
        testmodal::whenOpen<TK_RehberF>([&](TK_RehberF* k) {
            QApplication::setActiveWindow(k);
            for (const Durum& d : durumlar) {
                SCOPED_TRACE(d.ad);
                TZtAdQuery& r = D_Rehber->Rehber_Ds;
                // The value is set on the dataset and posted, not typed, so the button is tested
                // apart from the input rules of the edits.
                r.edit();
                r.fieldByName(QLatin1String(d.alan)).setValue(d.deger ? QVariant(QString::fromUtf8(d.deger)) : QVariant());
                r.post();
                mesajlar.clear();
                a.Acilan.clear();
                const bool tic = d.alan[0] == 'T';
                QPushButton* b = d.web ? (tic ? k->BtnTBaglan : k->BtnOBaglan) : (tic ? k->BtnTMail : k->BtnOMail);
                // A button on a hidden tab page cannot take a mouse click, so the private page is
                // brought to the front first. The business page is restored after the checks for
                // the next row.
                if (!tic) k->PageControl1->setCurrentWidget(k->TabOzel);
                QTest::mouseClick(b, Qt::LeftButton);
                EXPECT_EQ(mesajlar, d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
                EXPECT_EQ(a.Acilan, d.acilan ? QStringList{QString::fromUtf8(d.acilan)} : QStringList{});
                k->PageControl1->setCurrentWidget(k->TabTicari);
            }
            k->close();
        });
        // The list holds nothing until a filter has run. Listing the one row first gives F8 a
        // record for the card, which the loop above then edits.
        l->Filtrele->trigger();
        tus(l, Qt::Key_F8);
    });
    // The handlers point to the local object a, so they are removed before it goes out of scope.
    for (const char* s : {"http", "https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}

TEST_F(Rehber, FiltersLetterButtonsAndTheCount) {
    kayitlar();
    listeAc([&](TF_RehberF* l) {
        EXPECT_EQ(l->PageKriter->currentWidget(), l->TabFiltre);
        EXPECT_EQ(l->ComboETIKET->currentText(), QStringLiteral("---"));
        EXPECT_FALSE(D_Rehber->RehberAra_Ds.active()) << "nothing listed before the first filter run";
        // Both marks have to be set while the list is open, and both are checked again after it
        // has closed.
        EXPECT_TRUE(RehberListeAcik);
        EXPECT_TRUE(hata::FormAcik(QStringLiteral("TF_RehberF")));
        // Matching follows Turkish case pairs, i with İ and ı with I. So "i" finds iclal and
        // İsmail but not Irmak, which plain ASCII case folding would have brought in. The expected
        // names stand in the order that adlar() sorts them.
        const struct {
            const char* ad;
            std::function<void()> kur;
            QStringList beklenen;
        } durumlar[] = {
            {"all", [] {}, {"Ali", "Irmak", "iclal", "İsmail", "ılgın"}},
            {"first name i: dotted capitals", [&] { l->EditADI->setText("i"); }, {"iclal", "İsmail"}},
            {"first name İS", [&] { l->EditADI->setText(QString::fromUtf8("İS")); }, {"İsmail"}},
            {"first name ı: dotless", [&] { l->EditADI->setText(QString::fromUtf8("ı")); }, {"Irmak", "ılgın"}},
            {"first name only at the start", [&] { l->EditADI->setText("li"); }, {}},
            {"trade name anywhere", [&] { l->EditTIC_UNVANI->setText(QString::fromUtf8("yapı")); }, {"Irmak", "İsmail"}},
            {"a typed % is a letter", [&] { l->EditTIC_UNVANI->setText("%"); }, {}},
            {"label flag on", [&] { l->ComboETIKET->setCurrentIndex(0); }, {"İsmail"}},
            {"label flag off", [&] { l->ComboETIKET->setCurrentIndex(1); }, {"Irmak", "iclal"}},
            {"key range", [&] {
                 // Both ends belong to the range: 2 to 3 gives exactly the rows with keys 2 and 3.
                 l->EditKOD1->setText("2");
                 l->EditKOD2->setText("3");
             }, {"Irmak", "iclal"}},
            {"registration dates", [&] {
                 // The range takes 5 February and 5 March. It leaves out 5 January, 5 April and
                 // the row without a date.
                 l->DateEdit1->SetDate(QDate(2026, 2, 1));
                 l->DateEdit2->SetDate(QDate(2026, 3, 31));
             }, {"Irmak", "iclal"}},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ad);
            // Without this step the criteria would add up from case to case, and a later case
            // would filter by the fields of an earlier one too.
            tus(l, Qt::Key_T, Qt::AltModifier);  // cleared
            d.kur();
            tus(l, Qt::Key_F2);
            EXPECT_EQ(adlar(), d.beklenen);
        }
        // the characters a filter never takes; Enter filters
        tus(l, Qt::Key_T, Qt::AltModifier);
        // The apostrophe and the caret are dropped while typing, which leaves "ka". Of the five
        // surnames only Kaya starts with it.
        yaz(l->EditSOYADI, QStringLiteral("k'a^"));
        EXPECT_EQ(l->EditSOYADI->text(), QStringLiteral("ka"));
        tus(l->EditSOYADI, Qt::Key_Return);
        EXPECT_EQ(adlar(), QStringList{"İsmail"});
        // the letter buttons put their letter into the first name
        tus(l, Qt::Key_T, Qt::AltModifier);
        // An ASSERT, because the loop below indexes this list.
        ASSERT_EQ(l->Harfler.size(), 28);
        for (const auto& [harf, beklenen] : std::initializer_list<std::pair<const char*, QStringList>>{
                 {"İ", {"iclal", "İsmail"}}, {"I", {"Irmak", "ılgın"}}, {"A", {"Ali"}}, {"Z", {}}}) {
            SCOPED_TRACE(harf);
            // The buttons stand in the order of HarfListesi, so the position of a letter there is
            // the index of its button.
            QPushButton* b = l->Harfler[TF_RehberF::HarfListesi().indexOf(QString::fromUtf8(harf))];
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(l->EditADI->text(), QString::fromUtf8(harf));
            // No F2 is sent here: the click on the letter has to run the filter by itself.
            EXPECT_EQ(adlar(), beklenen);
        }
        // the count of the list statement
        tus(l, Qt::Key_T, Qt::AltModifier);
        l->EditTIC_UNVANI->setText(QString::fromUtf8("YAPI"));
        tus(l, Qt::Key_F2);
        QTest::mouseClick(l->ZtWinButtonKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(l->StatusPanel2->text(), QStringLiteral("2"));
        // F3 clears and lists everything
        tus(l, Qt::Key_F3);
        EXPECT_TRUE(l->EditTIC_UNVANI->text().isEmpty());
        EXPECT_EQ(adlar().size(), 5);
        // the double click opens the listed row's card
        QString acilan;
        testmodal::whenOpen<TK_RehberF>([&](TK_RehberF* k) {
            QApplication::setActiveWindow(k);
            acilan = k->DBEditADI->text();
            k->close();
        });
        // adlar() has left the query past its last row. The locate puts it on key 3, whose first
        // name the opened card must show.
        D_Rehber->RehberAra_Ds.locate(QStringLiteral("BLRHKODU"), 3);
        QTest::mouseDClick(l->ZTRXDBGrid1->viewport(), Qt::LeftButton);
        EXPECT_EQ(acilan, QStringLiteral("Irmak"));
        // an empty list: the double click says so, F8 still opens the card
        QApplication::setActiveWindow(l);
        l->EditADI->setText("Z");
        tus(l, Qt::Key_F2);
        ASSERT_EQ(adlar(), QStringList{});
        mesajlar.clear();
        QTest::mouseDClick(l->ZTRXDBGrid1->viewport(), Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Listelenmiş kayıt bulunamadı.")});
        mesajlar.clear();
        // The label button turns an empty list down with the same message as the double click,
        // before it comes to a report choice.
        QTest::mouseClick(l->ButtonEtiketYaz, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Listelenmiş kayıt bulunamadı.")});
    });
    EXPECT_FALSE(RehberListeAcik);
    EXPECT_FALSE(hata::FormAcik(QStringLiteral("TF_RehberF")));
}

// The label menus: the report choice hands the chosen design to the list,
// which prints its labels from the start position asked.
TEST_F(Rehber, LabelsOfTheListOnTheLabelSheet) {
    kayitlar();
    // Lives through all the cases, and its job list grows with them. Each case therefore compares
    // with the count taken at its own start.
    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    const QString tasarim = dir.filePath(QStringLiteral("adres.lrd"));
    // For a run that prints, bos is the start position less one: an answer of "5" gives 4 blank
    // rows, and with two titles the table holds 6 rows. A bos of -1 marks a case where nothing is
    // printed.
    struct Durum {
        const char* ad;
        bool seri;
        int adet;                // the design's EtiketSayi
        const char* baslangic;   // the answer; null cancels
        int bos;                 // blank rows before the labels
        QStringList unvanlar;    // each trade name as often as it prints
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"every listed row from position 5 on three columns", false, 0, "5", 4,
         {"Kaya Yapı Ltd", "Beta Yapı AŞ"}, nullptr},
        {"from position 1", false, 0, "1", 0, {"Kaya Yapı Ltd", "Beta Yapı AŞ"}, nullptr},
        {"the current row three times", true, 3, "1", 0, {"Beta Yapı AŞ", "Beta Yapı AŞ", "Beta Yapı AŞ"}, nullptr},
        {"a serial design of no copies prints the skipped positions only", true, 0, "3", 2, {}, nullptr},
        {"a start that is not a number", false, 0, "beş", -1, {}, "Lütfen tam sayi giriniz."},
        {"the start question cancelled", false, 0, nullptr, -1, {}, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Called anew for each case, because the number of copies d.adet is part of what it is
        // given.
        testetiket::Secimler(tasarim, {QStringLiteral("TIC_UNVANI"), QStringLiteral("ADISOYADI")}, d.adet,
                             {QStringLiteral("RehberDBEtiket"), QStringLiteral("RehberSeriEtiket")});
        const int onceki = int(testetiket::Yazici::Jobs().size());
        QString soru;
        // Returning false stands for a cancelled question, returning true hands v over as the
        // answer. The question text is stored so that the check below also proves it was asked.
        ZtGenel1->OnInputQuery = [&](const QString&, const QString& s, QString& v) {
            soru = s;
            if (!d.baslangic) return false;
            v = QString::fromUtf8(d.baslangic);
            return true;
        };
        mesajlar.clear();
        // The -1 can never equal a real row count, so a run that does not reach the table cannot
        // pass by chance.
        int satirlar = -1, boslar = 0;
        listeAc([&](TF_RehberF* l) {
            l->EditTIC_UNVANI->setText(QString::fromUtf8("yapı"));
            tus(l, Qt::Key_F2);
            // "yapı" lists keys 1 and 3, and key 3 becomes the current row. The plain menu prints
            // both rows, the serial menu repeats only this one, which is why its case expects
            // "Beta Yapı AŞ" three times.
            D_Rehber->RehberAra_Ds.locate(QStringLiteral("BLRHKODU"), 3);
            QMenu* m = d.seri ? l->SeriEtiketMenusu : l->EtiketMenusu;
            ASSERT_EQ(m->actions().size(), 4);
            EXPECT_EQ(m->actions()[0]->text(), QStringLiteral("Yazdır"));
            m->actions()[0]->trigger();
            // After a cancel or a wrong number there was no print run, so the table is not looked
            // at.
            if (d.bos < 0) return;
            TZtMemoryData& t = l->RxMemoryData1;
            EXPECT_EQ(t.fieldCount(), 50);
            EXPECT_EQ(t.field(0).name(), QStringLiteral("BLRHKODU"));
            EXPECT_EQ(t.field(49).name(), QStringLiteral("ADISOYADI"));
            satirlar = t.recordCount();
            // Listed rows carry a key, so a null key marks a row that only fills a skipped
            // position.
            for (t.first(); !t.eof(); t.next())
                if (t.fieldByName(QStringLiteral("BLRHKODU")).isNull()) ++boslar;
        });
        EXPECT_EQ(soru, QStringLiteral("Kaçıncı etiketten başlanacak?"));
        EXPECT_EQ(mesajlar, d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
        // Checked for the refused and cancelled cases too: the source name must not stay behind
        // for the next report.
        EXPECT_TRUE(ozelrapor::EtiketKaynagi.isEmpty());
        EXPECT_EQ(rapor::prn_etiketF, nullptr) << "the report choice frees its sheet";
        const QStringList jobs = testetiket::Yazici::Jobs();
        if (d.bos < 0) {
            EXPECT_EQ(jobs.size(), onceki);
            continue;
        }
        EXPECT_EQ(boslar, d.bos);
        EXPECT_EQ(satirlar, d.bos + int(d.unvanlar.size()));
        // An ASSERT, because without a new job jobs.last() would be the output of an earlier case,
        // or missing altogether.
        ASSERT_EQ(jobs.size(), onceki + 1);
        const QString text = pdftest::pages(jobs.last()).join(QString());
        // The word stands once on a printed label. The count is therefore the number of labels,
        // and not that of the rows with the blanks in them.
        EXPECT_EQ(text.count(QStringLiteral("SAYIN")), d.unvanlar.size()) << "skipped positions print nothing";
        for (const QString& u : d.unvanlar) EXPECT_EQ(text.count(u), d.unvanlar.count(u)) << u.toStdString();
        // "ADISOYADI-Adı Soyadı": first name and surname with a blank
        EXPECT_EQ(text.count(QStringLiteral("Irmak Su")), d.unvanlar.count(QStringLiteral("Beta Yapı AŞ")));
    }
}

TEST_F(Rehber, LabelColoursFollowThePrinterBackgroundSettingAndAnUnreadableDesignPrintsNothing) {
    kayitlar();
    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    const QString tasarim = dir.filePath(QStringLiteral("renkli.lrd"));
    testetiket::Yaz(tasarim, {QStringLiteral("TIC_UNVANI")});
    QList<dizayn::TRaporKaydi> k = dizayn::EtiketDosyasiOku(tasarim);
    // Record 2 gives the trade name its colour, as the check on the drawn text below shows. The
    // design keeps red in the lowest byte, while the drawn colour is ARGB, so 0x000000FF comes out
    // as 0xffff0000.
    k[2].FontRengi = 0x000000FF;  // red
    dizayn::EtiketDosyasiYaz(tasarim, k);
    const QString bozuk = dir.filePath(QStringLiteral("bozuk.lrd"));
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
    }
    ZtGenel1->OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("1");
        return true;
    };
    for (const char* zemin : {"1", "0", ""}) {
        SCOPED_TRACE(zemin);
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        // Posted before the list opens and prints. Only "1" keeps the design's colour; "0" and an
        // empty setting both give black.
        a.edit();
        a.fieldByName(QStringLiteral("YAZICI_ZEMIN")).setValue(QString::fromLatin1(zemin));
        a.post();
        quint32 renk = 0;
        listeAc([&](TF_RehberF* l) {
            l->EditKOD1->setText("1");
            l->EditKOD2->setText("1");
            tus(l, Qt::Key_F2);
            // Has to be declared before DBEtiketYukle and stay in scope after it, because the loop
            // below reads the finished page from prn_etiketF.
            const rapor::EtiketSayfasiKapsami sayfa;
            l->DBEtiketYukle(tasarim, true);
            // If the text is not drawn at all, renk stays 0. That is neither the red nor the
            // opaque black expected below, so the case fails.
            for (const report::DrawOp& o : rapor::prn_etiketF->Sayfalar().page(0).ops)
                if (o.text == QString::fromUtf8("Kaya Yapı Ltd")) renk = o.color;
        });
        EXPECT_EQ(renk, QByteArray(zemin) == "1" ? 0xffff0000u : 0xff000000u);
    }
    // a design that cannot be read: no question, no message, nothing printed
    const int onceki = int(testetiket::Yazici::Jobs().size());
    bool soruldu = false;
    // The assignment notes that the question was asked and also returns true, which would accept
    // it. A run that wrongly asked would go on and show up in the job count too.
    ZtGenel1->OnInputQuery = [&](const QString&, const QString&, QString&) { return soruldu = true; };
    mesajlar.clear();
    listeAc([&](TF_RehberF* l) {
        tus(l, Qt::Key_F2);
        EXPECT_FALSE(l->Ac(bozuk));
        // The good design is the counter-check: it shows that Ac refuses the other one for its
        // content and does not refuse everything.
        EXPECT_TRUE(l->Ac(tasarim));
        l->DBEtiketYukle(bozuk, true);
    });
    EXPECT_FALSE(soruldu);
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(testetiket::Yazici::Jobs().size(), onceki);
}

} // namespace

#include "RehberTest.moc"
