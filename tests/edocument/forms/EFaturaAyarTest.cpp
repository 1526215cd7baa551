// The e-document settings card opened from its menu item and worked by keys
// and mouse: the row saved whole or not at all, the sealed passwords that are
// never shown, the connection test on a loopback integrator, the template
// files and the local taxpayer list.
#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdQuery.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/forms/K_EFaturaAyarU.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using testdb::LoopbackSoap;

namespace {

// Turkish literals in this file pass through here because a Latin-1 conversion would garble
// letters such as ş and ı.
QString U(const char* s) { return QString::fromUtf8(s); }
// The ini entry NS_Servis and the xmlns of the canned reply must both carry this value.
const QString kNs = QStringLiteral("urn:dtp:test");
const QByteArray kPath = "/IntegrationService.asmx";

class EFaturaAyarTest : public anafx::AnaFTest {
protected:
    // The Database parameter is set before connect, and anahtar() later derives the key file from
    // that same parameter, so sealing and opening in a test depend on this order.
    void SetUp() override {
        AnaFTest::SetUp();
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        EFaturaFormlariniKaydet();
    }
    // The menu registrations, the adapter maker and the active user are global state that tests
    // here change; they are put back before the base class takes its own fixture down.
    void TearDown() override {
        anamenu::KayitlariTemizle();
        TZtEFatura::SetAdapterMakerForTests({});
        AktifKullanici = QStringLiteral("Yetkili");
        AnaFTest::TearDown();
    }
    // The helpers seal and open with the key file that belongs to the company database. Opening
    // what the card has stored works only because the card derives the same file.
    QString anahtar() const { return PersonelAnahtarDosyasi(D_Sirket->Sirket_DB.param(QStringLiteral("Database"))); }
    // Ends the transaction after each read, so the next call starts a new one instead of reading
    // on in a snapshot taken before the card saved.
    QVariant deger(const QString& s) {
        const QVariant v = D_Genel->Lumora_DB.scalar(s);
        D_Genel->Lumora_DB.Transaction().commit();
        return v;
    }
    // Puts in the one settings row most tests start from: integrator 1, company KURUM1, user
    // kullanici. Both passwords are sealed as the card expects to find them; without a portal
    // password the column is NULL, not a sealed empty text.
    void satir(const QString& ws, const QString& portal = {}) {
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD, "
                                                  "PORTAL_USER, PORTAL_PWD) VALUES (1, 1, 'KURUM1', 'kullanici', ?, 'p', ?)"),
                                   {SifreSakla(ws, anahtar()), portal.isEmpty() ? QVariant() : SifreSakla(portal, anahtar())});
        D_Genel->Lumora_DB.Transaction().commit();
    }
    // Returns the opened password of a column. NULL and empty give an empty string without calling
    // SifreAc, so a missing password shows up as a failed comparison. The column name is pasted
    // into the SQL, so pass literals only.
    QString acik(const char* kolon) {
        const QString m = deger(QStringLiteral("SELECT %1 FROM EFATURA_AYAR").arg(QLatin1String(kolon))).toString();
        return m.isEmpty() ? QString() : SifreAc(m, anahtar());
    }
    // The card from its menu item; f runs on it, then Esc closes it.
    bool menuden(std::function<void(TK_EFaturaAyarF&)> f, bool kapat = true) {
        // Set only when the queued callback really finds the card, so a menu item that runs
        // without opening it makes the helper return false and the ASSERT_TRUE around it fail.
        bool acildi = false;
        // MenuCalistir does not return while the modal card is open, so the work has to be queued
        // first; the zero timer fires inside the card's own event loop. Capturing by reference is
        // sound because this function is still waiting there.
        QTimer::singleShot(0, qApp, [&] {
            auto* r = testmodal::active<TK_EFaturaAyarF>();
            if (!r) return;
            acildi = true;
            // Focus and key handling depend on the active window, which a test run does not get by
            // itself.
            QApplication::setActiveWindow(r);
            f(*r);
            // The callback may already have closed the card with F2, so Esc goes only to one still
            // visible. Callers that expect F2 to close it pass false.
            if (kapat && r->isVisible()) QTest::keyClick(r, Qt::Key_Escape);
        });
        return p->Ana->MenuCalistir(QStringLiteral("EFaturaAyarlar1")) && acildi;
    }
    // Switches pages by a real click on the tab. The ASSERT leaves only this helper, not the
    // calling test, so the caller's later steps still run after a failure.
    static void sayfa(TK_EFaturaAyarF& f, QWidget* s) {
        QTabWidget* t = f.sPageControl1;
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(t->indexOf(s)).center());
        ASSERT_EQ(t->currentWidget(), s);
    }
    // Types at the cursor and clears nothing. To replace existing text, call selectAll() on the
    // box first, as the tests on a filled row do.
    static void yaz(QWidget* w, const QString& metin) {
        w->setFocus();
        QTest::keyClicks(w, metin);
    }
    static QLineEdit* kutu(TK_EFaturaAyarF& f, const char* ad) { return f.findChild<QLineEdit*>(QLatin1String(ad)); }
    // The index counts radio buttons from 0, while the stored ENTEGRATOR starts at 1: button 0
    // ends up as 1 in the row.
    static void sec(TsDBRadioGroup* g, int i) {
        const auto b = g->findChildren<QRadioButton*>();
        // on the indicator: the whole width is no hit
        QTest::mouseClick(b.at(i), Qt::LeftButton, {}, QPoint(6, b.at(i)->height() / 2));
    }
};

// Opens the card three times on one database: the first save inserts the row, the second changes
// nothing, the third types only the portal password. Each later step relies on the row left by the
// one before.
TEST_F(EFaturaAyarTest, SaveInsertsTheRowAndSealsOnlyTypedPasswordsNeverShowingThem) {
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        EXPECT_EQ(f.findChild<TZTFormHeader*>()->Title(), U("e-Fatura Ayarları"));
        QStringList sayfalar;
        // Hidden tabs are skipped and the mnemonic ampersand is removed, so the comparison covers
        // exactly the captions a user sees, in order.
        for (int i = 0; i < f.sPageControl1->count(); ++i)
            if (f.sPageControl1->isTabVisible(i)) sayfalar << f.sPageControl1->tabText(i).remove(QLatin1Char('&'));
        EXPECT_EQ(sayfalar, (QStringList{"Genel 1", "Genel 2", U("Varsayılan"), U("Kullanıcı Bilgileri"),
                                         "Opsiyonel Alanlar", U("Mükellef Listesi")}));
        sayfa(f, f.TabKullanici);
        // Goes to the other integrator and back, so both hiding and showing of the company code
        // box are exercised; ending on button 0 also fixes the integrator saved below.
        sec(f.RadioENTEGRATOR, 1);
        EXPECT_FALSE(f.EditFIRMA_KODU->isVisible()) << "the company code is DTP's only";
        sec(f.RadioENTEGRATOR, 0);
        EXPECT_TRUE(f.EditFIRMA_KODU->isVisible());
        yaz(f.EditFIRMA_KODU, QStringLiteral("KURUM9"));
        yaz(kutu(f, "EditWS_USER"), QStringLiteral("servis"));
        yaz(f.EditWsPwd, QStringLiteral("ws-parola-1"));
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_FALSE(f.isVisible());
    }, false));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
    EXPECT_EQ(deger("SELECT COUNT(*) FROM EFATURA_AYAR WHERE BLKODU=1").toInt(), 1);
    EXPECT_EQ(deger("SELECT ENTEGRATOR FROM EFATURA_AYAR").toInt(), 1);
    EXPECT_EQ(deger("SELECT FIRMA_KODU||'/'||WS_USER FROM EFATURA_AYAR").toString(), "KURUM9/servis");
    EXPECT_EQ(acik("WS_PWD"), "ws-parola-1");
    EXPECT_TRUE(deger("SELECT PORTAL_PWD FROM EFATURA_AYAR").isNull()) << "nothing typed, nothing stored";
    EXPECT_NE(deger("SELECT WS_PWD FROM EFATURA_AYAR").toString(), "ws-parola-1");
    // the main window took the new integrator and credentials
    EXPECT_EQ(p->Ana->SeciliEntegrator, 1);

    // Kept in its sealed form: the two later saves must leave the column byte for byte as it is,
    // not merely openable to the same password.
    const QString muhur = deger("SELECT WS_PWD FROM EFATURA_AYAR").toString();
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabKullanici);
        // The box stays empty although a password is stored; only the placeholder tells that one
        // exists. The portal column is still NULL here, so its placeholder is empty too.
        EXPECT_EQ(f.EditWsPwd->text(), QString());
        EXPECT_EQ(f.EditWsPwd->placeholderText(), U("kayıtlı"));
        EXPECT_EQ(f.EditPortalPwd->placeholderText(), QString());
        QTest::keyClick(&f, Qt::Key_F2);
    }, false));
    EXPECT_EQ(deger("SELECT WS_PWD FROM EFATURA_AYAR").toString(), muhur) << "an untouched box keeps the password";
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabKullanici);
        yaz(f.EditPortalPwd, QStringLiteral("portal-2"));
        QTest::keyClick(&f, Qt::Key_F2);
    }, false));
    EXPECT_EQ(deger("SELECT WS_PWD FROM EFATURA_AYAR").toString(), muhur);
    EXPECT_EQ(acik("PORTAL_PWD"), "portal-2");
}

// The limit is 25 characters: 25 are saved and 26 are refused with a message naming the box. The
// stored 40 character password must not trip the check when the card is saved.
TEST_F(EFaturaAyarTest, PasswordLengthIsCheckedOnWhatWasTyped) {
    satir(QString(40, QLatin1Char('x')));  // a long stored one is no typed one
    const struct {
        const char* kutu;
        int boy;
        const char* mesaj;  // empty: saved
    } durumlar[] = {{"EditWsPwd", 25, ""},
                    {"EditWsPwd", 26, "Web servisi şifresi en fazla 25 karakter olabilir."},
                    {"EditPortalPwd", 25, ""},
                    {"EditPortalPwd", 26, "Portal kullanıcı şifresi en fazla 25 karakter olabilir."},
                    {"", 0, ""}};
    // All cases work on the same row in this order, so the 40 character password is there only
    // until the first case replaces it. The last case types nothing and must save without a
    // message.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.kutu) + std::to_string(d.boy));
        mesajlar.clear();
        const QString once = deger("SELECT WS_PWD||PORTAL_PWD FROM EFATURA_AYAR").toString();
        const QString yeni = QString(d.boy, QLatin1Char('a'));
        // Visibility has to be noted inside the callback: menuden sends Esc afterwards, so a
        // refused card would look closed as well.
        bool acik_ = false;
        ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
            sayfa(f, f.TabKullanici);
            if (*d.kutu) yaz(kutu(f, d.kutu), yeni);
            QTest::keyClick(&f, Qt::Key_F2);
            acik_ = f.isVisible();
        }));
        if (*d.mesaj) {
            EXPECT_TRUE(acik_) << "the card stays with what was typed";
            EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
            EXPECT_EQ(deger("SELECT WS_PWD||PORTAL_PWD FROM EFATURA_AYAR").toString(), once);
        } else {
            EXPECT_FALSE(acik_);
            EXPECT_EQ(mesajlar, QStringList());
            // The box name selects the column to open. The case without a box has no new password
            // to compare.
            if (*d.kutu) {
                EXPECT_EQ(acik(QString::fromLatin1(d.kutu) == "EditWsPwd" ? "WS_PWD" : "PORTAL_PWD"), yeni);
            }
        }
    }
}

// The trigger refuses the update for one particular user name, while a new password is typed in
// the same save. Afterwards both columns must hold their old values, which shows that they share
// one transaction.
TEST_F(EFaturaAyarTest, AFailingSaveRollsBackTheRowAndThePasswordWhole) {
    satir(QStringLiteral("eski"));
    // The exception has to exist before the trigger that raises it can be created.
    yil(QStringLiteral("CREATE EXCEPTION AYAR_KORU 'ayar korunuyor'"));
    yil(QStringLiteral("CREATE TRIGGER AYAR_KORU_T FOR EFATURA_AYAR BEFORE UPDATE AS "
                       "BEGIN IF (NEW.WS_USER = 'bozuk') THEN EXCEPTION AYAR_KORU; END"));
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabKullanici);
        QLineEdit* user = kutu(f, "EditWS_USER");
        // Without the selection the typed text would join the stored kullanici, the value would
        // not equal bozuk and the trigger would let the save through.
        user->selectAll();
        yaz(user, QStringLiteral("bozuk"));
        yaz(f.EditWsPwd, QStringLiteral("yeni-parola"));
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Ayar_Ds->state(), db::DataSetState::Edit) << "the row returns to editing";
    }));
    // Must be an ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains("ayar korunuyor")) << hatalar[0].toStdString() << mesajlar.join("|").toStdString();
    EXPECT_EQ(deger("SELECT WS_USER FROM EFATURA_AYAR").toString(), "kullanici");
    EXPECT_EQ(acik("WS_PWD"), "eski");
}

TEST_F(EFaturaAyarTest, ConnectionTestUsesWhatTheBoxesHoldAndSavesNothing) {
    satir(QStringLiteral("eski-parola"));
    LoopbackSoap kit;
    // These two files lead the DTP adapter to the loopback server: the override gives the address,
    // the ini the service namespace. Both must be written before the test button is pressed.
    LoopbackSoap::writeOverride(platform::programFolder(), "efatura_server.txt", {{"DTP", kit.url(kPath)}});
    LoopbackSoap::writeEntegratorIni(platform::programFolder() + "Settings/Ini", "DTP", {{"NS_Servis", kNs}});
    QStringList giris;
    // Records each child of the request element as name=value in the order sent, so the
    // expectations below check names, values and order together. The reply carries a ticket, which
    // the card reports as a successful connection.
    kit.handle(kPath, "GetFormsAuthenticationTicket", [&](const LoopbackSoap::Request& r) {
        for (xml::Node c = r.bodyElement().firstChildElement(); c; c = c.nextSiblingElement())
            giris << c.localName() + QLatin1Char('=') + c.text();
        LoopbackSoap::Answer a;
        a.body = "<GetFormsAuthenticationTicketResponse xmlns=\"urn:dtp:test\"><GetFormsAuthenticationTicketResult>"
                 "BILET-1</GetFormsAuthenticationTicketResult></GetFormsAuthenticationTicketResponse>";
        return a;
    });
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabKullanici);
        // what is stored first
        QTest::mouseClick(f.BtnBaglantiTesti, Qt::LeftButton);
        EXPECT_EQ(giris, (QStringList{"CorporateCode=KURUM1", "LoginName=kullanici", "Password=eski-parola"}));
        EXPECT_EQ(mesajlar.value(0), U("Entegratör bağlantısı başarılı."));
        // then what was typed, unsaved
        giris.clear();
        // The company box already shows KURUM1 and needs the selection; the password box is empty
        // even with a stored password, so typing is enough there.
        f.EditFIRMA_KODU->selectAll();
        yaz(f.EditFIRMA_KODU, QStringLiteral("KURUM2"));
        yaz(f.EditWsPwd, QStringLiteral("yeni-parola"));
        QTest::mouseClick(f.BtnBaglantiTesti, Qt::LeftButton);
        EXPECT_EQ(giris, (QStringList{"CorporateCode=KURUM2", "LoginName=kullanici", "Password=yeni-parola"}));
        // an integrator without an adapter says so
        TZtEFatura::SetAdapterMakerForTests([](TEF_IntegratorType, TZtEFatura&) { return nullptr; });
        // Messages pile up over the clicks; without clearing, value(0) would still be the success
        // text of the first one.
        mesajlar.clear();
        QTest::mouseClick(f.BtnBaglantiTesti, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("DTP entegratörü bu sürümde kurulu değil."));
    }));
    EXPECT_EQ(deger("SELECT FIRMA_KODU FROM EFATURA_AYAR").toString(), "KURUM1");
    EXPECT_EQ(acik("WS_PWD"), "eski-parola");
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
    // The override lies in the program folder and would otherwise outlive the server whose address
    // it holds.
    QFile::remove(platform::programFolder() + "efatura_server.txt");
}

TEST_F(EFaturaAyarTest, TemplateShowsVarOnlyWhenARowHoldsItAndIsStoredAndRemoved) {
    const QString dosya = dir.filePath(QStringLiteral("sablon.xslt"));
    const QByteArray icerik = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>";
    {
        // The inner scope closes the file, so its content is flushed to disk before the card reads
        // it.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        // no settings row: nothing is stored
        EXPECT_EQ(f.LblEFaturaSablon->text(), "Yok");
        EXPECT_EQ(f.LblEArsivSablon->text(), "Yok");
        // Queued before the click because the file dialog is modal too and the click returns only
        // once it has closed. The cast is needed as accept() is protected in QFileDialog but
        // public in QDialog.
        testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(dosya);
            static_cast<QDialog*>(d)->accept();
        });
        QTest::mouseClick(f.BtnEFaturaSablon, Qt::LeftButton);
        EXPECT_EQ(f.LblEFaturaSablon->text(), "Var");
        EXPECT_EQ(f.LblEArsivSablon->text(), "Yok");
        EXPECT_EQ(mesajlar.value(0), U("İşlem tamamlandı."));
    }));
    // The card was left with Esc and no F2, so finding the template here shows that choosing a
    // file stores it at once, creating the row if there was none.
    QByteArray z = deger("SELECT EFATURA_SABLON FROM EFATURA_AYAR").toByteArray();
    // qUncompress wants the uncompressed length as four big-endian bytes in front, which the
    // stored zlib stream lacks. The low byte is prepended first, so the 80 bytes of this template
    // give 00 00 00 50. Two bytes are written as zero, which holds for content below 65536 bytes.
    const quint32 n = quint32(icerik.size());
    z.prepend(QByteArray(1, char(n & 0xff))).prepend(QByteArray(1, char((n >> 8) & 0xff))).prepend(2, '\0');
    EXPECT_EQ(qUncompress(z), icerik) << "a zlib stream of the file";
    mesajlar.clear();
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        // With a template stored, the same button asks to delete it instead of opening a file
        // dialog; cevap is the answer that question gets.
        cevap = mrNo;
        QTest::mouseClick(f.BtnEFaturaSablon, Qt::LeftButton);
        EXPECT_EQ(f.LblEFaturaSablon->text(), "Var") << "a no keeps it";
        cevap = mrYes;
        QTest::mouseClick(f.BtnEFaturaSablon, Qt::LeftButton);
        EXPECT_EQ(f.LblEFaturaSablon->text(), "Yok");
    }));
    EXPECT_EQ(mesajlar.value(0), U("Şablon silinecek.\r\nDevam etmek istiyor musunuz?"));
    EXPECT_TRUE(deger("SELECT EFATURA_SABLON FROM EFATURA_AYAR").isNull());
}

TEST_F(EFaturaAyarTest, TaxpayerListSearchesBoundWithBarAsAnyRun) {
    satir(QStringLiteral("x"));
    const char* const kayitlar[][3] = {{"1111111111", "Anadolu Gıda Ltd", "urn:mail:defaultpk@anadolu.example"},
                                       {"2222222222", "Ege Tekstil A.Ş.", "urn:mail:pk@ege.example"},
                                       {"3333333333", "Anadolu Tekstil", "urn:mail:defaultpk@at.example"}};
    int k = 0;
    for (const auto& r : kayitlar)
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) "
                                                  "VALUES (?, ?, ?, ?)"),
                                   {++k, QString::fromLatin1(r[0]), U(r[1]), QString::fromLatin1(r[2])});
    D_Genel->Lumora_DB.Transaction().commit();
    // The bar stands for any run of characters: "Anadolu|Tekstil" finds only the third firm, as
    // the first lacks the second word and the second lacks the first. "defaultpk" matches in the
    // mailbox and "2222" in the tax number, so several columns are searched. The quoted text finds
    // nothing because it is bound as a value, whereas a percent sign still acts as a wildcard and
    // lists all three.
    const struct {
        const char* ara;
        QStringList bulunan;
    } durumlar[] = {{"", {"1111111111", "2222222222", "3333333333"}},
                    {"Anadolu|Tekstil", {"3333333333"}},
                    {"defaultpk", {"1111111111", "3333333333"}},
                    {"2222", {"2222222222"}},
                    {"' OR '1'='1", {}},
                    {"%", {"1111111111", "2222222222", "3333333333"}}};
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabMukellef);
        for (const auto& d : durumlar) {
            f.EditMukArama->clear();
            yaz(f.EditMukArama, U(d.ara));
            // The empty case types nothing, so the timer is not checked for it.
            if (*d.ara) {
                EXPECT_TRUE(f.TimerMukArama->isActive()) << "typing restarts the search";
            }
            // The search is called directly rather than waiting for the timer. An exception must
            // not travel through Qt's event loop, so it becomes a test failure here and the
            // remaining cases still run.
            try {
                f.MukellefAra();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            QStringList l;
            for (f.Mukellef_Q->first(); !f.Mukellef_Q->eof(); f.Mukellef_Q->next())
                l << f.Mukellef_Q->fieldByName(QStringLiteral("VERGI_NO")).asString();
            // Sorted because the order of the result is not under test; the expected lists are
            // written in ascending order.
            l.sort();
            EXPECT_EQ(l, d.bulunan) << d.ara;
        }
    }));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

TEST_F(EFaturaAyarTest, ClearingEveryCompanysListIsRefusedToStaff) {
    satir(QStringLiteral("x"));
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO) VALUES (1, '1111111111')"));
    D_Genel->Lumora_DB.Transaction().commit();
    // Both the user name and the login flag are changed before the card opens, so it runs for an
    // ordinary user from the start.
    AktifKullanici = QStringLiteral("ali");
    YetkiliGiris = false;
    ASSERT_TRUE(menuden([&](TK_EFaturaAyarF& f) {
        sayfa(f, f.TabMukellef);
        // Triggers the action by its object name, without opening a menu. A disabled action would
        // ignore this, so the expected message also shows that the refusal comes from the handler.
        f.findChild<QAction*>(QStringLiteral("MukellefTemizle"))->trigger();
    }));
    // Comparing the whole list proves that the refusal is the only message, with no confirmation
    // asked before it.
    EXPECT_EQ(mesajlar, QStringList{U("Bu işlemi yalnızca yönetici yapabilir.")});
    EXPECT_EQ(deger("SELECT COUNT(*) FROM EFATURA_FIRMA").toInt(), 1);
}

} // namespace
