// The cash and currency forms through the main menu's items: each item is
// on once its form is registered and opens it; the cash-bank entry runs the
// cash card in its bank mode and clears the mode on the way out.
#include "accounts/CariRaporDeger.h"
#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/K_CariU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "finance/D_Kasa.h"
#include "finance/D_Taksit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/F_BankaHrkU.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/K_BankaHrkU.h"
#include "finance/forms/K_BankaTrnsU.h"
#include "finance/forms/K_BankaU.h"
#include "finance/forms/K_CSBordroU.h"
#include "finance/forms/K_CekSenHrkU.h"
#include "finance/forms/FinansFormlari.h"
#include "finance/forms/K_DovizU.h"
#include "finance/forms/K_KasaHrU.h"
#include "finance/forms/K_KasaTrU.h"
#include "finance/forms/K_KasaU.h"
#include "finance/forms/F_KasaU.h"
#include "finance/forms/F_BankaBkyU.h"
#include "finance/forms/F_DvzBuroKasaU.h"
#include "finance/forms/F_KasaAnlzU.h"
#include "finance/forms/F_KurAraU.h"
#include "finance/forms/F_ValorU.h"
#include "finance/forms/K_DvzBuro2U.h"
#include "finance/forms/K_DvzBuroU.h"
#include "finance/forms/K_ResmiTatilU.h"
#include "finance/forms/K_KurGirU.h"
#include "finance/forms/K_KurGosterU.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "finance/forms/CariHrDoviz.h"
#include "finance/forms/K_TaksitU.h"
#include "finance/forms/K_TaksitBirlestirU.h"
#include "finance/forms/A_TaksitAra2U.h"
#include "finance/forms/A_TaksitAraU.h"
#include "finance/forms/K_SeriSenetU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_TemCekSenU.h"
#include "finance/forms/F_TemCekSenAraU.h"
#include "platform/db/Format.h"
#include "platform/report/ReportOutput.h"
#include "reporting/frame/ListeFormu.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "platform/report/ReportPage.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include "shell/mainwindow/ModGlobal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Runs the program object without its usual start: a fresh year database in a temporary folder,
// the finance modules over it and the finance forms registered behind the main menu. Tests open
// forms through p->Ana->MenuCalistir, as a user would. Since such a call returns after the modal
// form has closed, a test first arms a callback for the form and works inside it.
class FinansYol : public ::testing::Test {
protected:
    // The order matters. The home folder is set before the program object reads its surroundings,
    // the message hook is in place before a question can be asked, and the database is connected
    // and seeded before the modules and form registrations that build on it.
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // The hook gets the address of cevap, not its value, so a test can change the answer
        // between two questions while a form is still open. The message texts collect in mesajlar
        // for later comparison.
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        // The path is set before connect(), since the parameters are taken when the connection is
        // made. The database is a new one in the temporary folder, so rows of one test can't reach
        // another.
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        // The settings table starts without a row here, so one is appended. Later changes by
        // ayarYaz edit this same row and depend on its being current.
        a.append();
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"KASA_ADI", "MERKEZ"}})
            a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
        a.post();
        for (const char* s : {"INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'MERKEZ', 'x')",
                              "INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 31)",
                              "INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (1, 'ZIRAAT', 'TL')"})
            D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
        // Makes the seed rows permanent but keeps the transaction usable. The tests do the same
        // after their own inserts, so what the forms query afterwards includes them.
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        // The unique pointers own the modules, while forms and tests reach them through the D_
        // globals, which are plain pointers. That is why the globals are set right after creation,
        // before the forms are registered.
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        banka = std::make_unique<TD_Banka>();
        cekSen = std::make_unique<TD_CekSen>();
        D_Kasa = kasa.get();
        D_Banka = banka.get();
        D_CekSen = cekSen.get();
        taksit = std::make_unique<TD_Taksit>();
        D_Taksit = taksit.get();
        FinansFormlariniKaydet();
    }
    // Registrations go first, because their callbacks could still reach the modules. The modules
    // are released next, while the program object with the database connection is alive, and the
    // program goes after them. The home folder setting is restored at the end.
    void TearDown() override {
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        doviz::formlar() = {};
        taksit.reset();
        TaksitBelgeModu = false;
        cekSen.reset();
        banka.reset();
        kasa.reset();
        cari.reset();
        D_CekSen = nullptr;
        D_Banka = nullptr;
        D_Kasa = nullptr;
        p.reset();
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    // Holds the home folder and the year database. As the first member it is destroyed last, so
    // the folder outlives the objects declared after it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cekSen;
    std::unique_ptr<TD_Taksit> taksit;
    // Every preview from now on: its pages saved as a PDF, their text in
    // Metin and the previews counted in Sayi.
    void onizlemeYakala(QString& Metin, int& Sayi) {
        // The hook keeps references to the caller's two variables, usually locals of a test. It
        // has to be set back to null before they go out of scope, or the next preview would write
        // into dead storage.
        report::PreviewHook = [this, &Metin, &Sayi](const report::PageStore& s, const QString&,
                                                    const QList<report::PreviewAction>&) {
            // Counted before the name is built, so the first preview becomes onizleme1.pdf and a
            // later one doesn't overwrite it. A test that asserts the count right after a key
            // press also knows that the text in Metin is from that press.
            ++Sayi;
            const QString pdf = dir.filePath(QStringLiteral("onizleme%1.pdf").arg(Sayi));
            report::SavePdf(s, pdf);
            // The pages are joined and runs of white space become single blanks, so a search text
            // with a blank in it is found even where the layout breaks the line.
            Metin = pdftest::pages(pdf).join(QLatin1Char('\n')).simplified();
        };
    }

    // The instalment card from the main menu with the account C5 chosen by
    // F5 (the plan card it offers closed); Is runs on it, then it closes.
    void taksitKartinda(const std::function<void(TK_TaksitHrkF*)>& Is) {
        // Stands in for the account search window: whatever is asked, the answer is key 5 with
        // code C5. The calling test must have inserted that account beforehand.
        liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
        bool kart = false;
        // Armed before the menu call, since MenuCalistir doesn't return while the card is open.
        // The callback may use locals by reference for the same reason: they are alive until the
        // card closes.
        testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
            kart = true;
            // Choosing an account makes the card offer the plan card at once, inside the F5 key
            // press. The inner wait therefore has to be armed before the key, or the press would
            // block on an open window.
            testmodal::whenOpen<TK_TaksitF>([](TK_TaksitF* t) { t->close(); });
            QApplication::setActiveWindow(k);
            QTest::keyClick(k, Qt::Key_F5);
            // The plan card took the activation when it showed. The movement card is made active
            // again so that keys and focus checks in Is reach it.
            QApplication::setActiveWindow(k);
            Is(k);
            k->close();
        });
        EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("TaksitGirii1")));
        EXPECT_TRUE(kart);
        liste::secimler().CariAra = nullptr;
    }

    QStringList mesajlar;
    // Questions are answered Yes by default. Tests switch this to No around a single step and back
    // where the Yes matters again.
    int cevap = mrYes;
};

// Once the form of class T opens: the flag set, Is run, the form closed.
template <class T>
void bekle(bool& Acildi, std::function<void(T*)> Is = {}) {
    // Is is copied into the callback because bekle returns long before the form opens. Acildi is
    // held by reference, so the caller's flag has to live until the menu call is over.
    testmodal::whenOpen<T>([&Acildi, Is](T* f) {
        Acildi = true;
        if (Is) Is(f);
        // Is may have closed the form itself, or a key it sent may have; the check avoids a second
        // close.
        if (f->isVisible()) f->close();
    });
}

// Walks through the menu items in two tables. For each one the item must exist, must be runnable
// once its form is registered, must open the expected form class and must return when the form
// closes. The checks at the end make sure that the open flags and form pointers are back at rest.
TEST_F(FinansYol, TheMenuItemsOpenTheirForms) {
    // Each entry names a menu item and a function that arms the wait for its form. The function
    // gets the flag to set, so the loop further down can treat forms of different classes alike.
    const struct {
        const char* item;
        std::function<void(bool&)> bekle;
    } cases[] = {
        {"DvizSabitleri1", [](bool& a) { bekle<TK_DovizF>(a); }},
        {"GnlkKurgirii1",
         [](bool& a) {
             // The form opens with a new rate row already in insert state. The insert is cancelled
             // inside the callback, so bekle closes the form with nothing pending.
             bekle<TK_KurGirF>(a, [](TK_KurGirF*) {
                 EXPECT_EQ(D_Genel->DovizHr_Ds.state(), db::DataSetState::Insert);
                 D_Genel->DovizHr_Ds.cancel();
             });
         }},
        {"YeniKasaHareketi1",
         [](bool& a) {
             // This item and the next open the same class. What tells them apart is the bank box:
             // hidden for a plain cash movement, shown in the bank mode, where KasaBankaGirisi is
             // set as well.
             bekle<TK_KasaHrF>(a, [](TK_KasaHrF* k) {
                 EXPECT_EQ(D_Kasa->KasaHr_Ds.state(), db::DataSetState::Insert);
                 EXPECT_FALSE(k->GroupBoxBANKA->isVisibleTo(k));
                 D_Kasa->KasaHr_Ds.cancel();
             });
         }},
        {"KasaBankaGirii1",
         [](bool& a) {
             // KasaBankaGirisi is true while the card is open in this mode. The check after the
             // loops expects it false again, otherwise a later plain cash entry would come up as a
             // bank entry.
             bekle<TK_KasaHrF>(a, [](TK_KasaHrF* k) {
                 EXPECT_TRUE(KasaBankaGirisi);
                 EXPECT_TRUE(k->GroupBoxBANKA->isVisibleTo(k));
                 D_Kasa->KasaHr_Ds.cancel();
             });
         }},
        {"KasaTransferi1", [](bool& a) { bekle<TK_KasaTrF>(a); }},
        {"KasaKart1", [](bool& a) { bekle<TK_KasaF>(a, [](TK_KasaF*) { EXPECT_TRUE(KasaKartAcik); }); }},
        {"GnlkKasaRaporu1",
         [](bool& a) {
             // The daily and the carried-over report share one form class; the menu item decides
             // the title and whether CheckDEVIR starts ticked.
             bekle<TF_KasaF>(a, [](TF_KasaF* l) {
                 EXPECT_TRUE(KasaRaporuAcik);
                 EXPECT_EQ(l->ZTFormHeader1->Title(), QString::fromUtf8("Günlük Kasa Raporu"));
                 EXPECT_FALSE(l->CheckDEVIR->isChecked());
             });
         }},
        {"GenelKasaRaporu1",
         [](bool& a) {
             bekle<TF_KasaF>(a, [](TF_KasaF* l) {
                 EXPECT_EQ(l->ZTFormHeader1->Title(), QString::fromUtf8("Devirli Kasa Raporu"));
                 EXPECT_TRUE(l->CheckDEVIR->isChecked());
             });
         }},
        {"BankaKayd1", [](bool& a) { bekle<TK_BankaF>(a, [](TK_BankaF*) { EXPECT_TRUE(BankaKartAcik); }); }},
        {"BankaTransferi1", [](bool& a) { bekle<TK_BankaTrnsF>(a); }},
        {"ekSenetBordrous1", [](bool& a) { bekle<TK_CSBordroF>(a, [](TK_CSBordroF* b) { EXPECT_EQ(CSBordro, b); }); }},
        {"BankaHareketRaporlar1",
         [](bool& a) {
             // Shared by two items again. The movement report leaves the second due date empty,
             // while the liquidity view below opens with a valid one.
             bekle<TF_BankaHrkF>(a, [](TF_BankaHrkF* l) {
                 EXPECT_TRUE(BankaHrkListeAcik);
                 EXPECT_EQ(l->ZTFormHeader1->Title(), QString::fromUtf8("Banka Hareket Raporları"));
                 EXPECT_FALSE(l->DateVADE2->Date().isValid());
             });
         }},
        {"BankaLikitAk1",
         [](bool& a) {
             bekle<TF_BankaHrkF>(a, [](TF_BankaHrkF* l) {
                 EXPECT_EQ(l->ZTFormHeader1->Title(), QString::fromUtf8("Banka Likit Akışı"));
                 EXPECT_TRUE(l->DateVADE2->Date().isValid());
             });
         }},
        {"KasaHareketAnalizi1", [](bool& a) { bekle<TF_KasaAnlzF>(a); }},
        {"KasaToplamlar1", [](bool& a) { bekle<TF_DvzBuroKasaF>(a); }},
        {"KasaToplamlar2", [](bool& a) { bekle<TF_DvzBuroKasaF>(a); }},
        {"DvizBrosu1",
         [](bool& a) {
             // today's rate is there: the form asks nothing as it shows
             D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                                                       "VALUES (900, 1, 'USD', 30, 31, ?)"),
                                        {finans::Bugun()});
             // The rate row above is inserted when this case is armed, so the cases before it, the
             // rate entry among them, run on a day without a rate.
             bekle<TK_DvzBuroF>(a, [](TK_DvzBuroF*) { EXPECT_TRUE(DvzBuroAcik); });
         }},
        {"DvizBrosu2", [](bool& a) { bekle<TK_DvzBuro2F>(a, [](TK_DvzBuro2F* f) { EXPECT_EQ(K_DvzBuro2F, f); }); }},
        {"ResmiTatilGirileri1", [](bool& a) { bekle<TK_ResmiTatilF>(a); }},
        {"Valr2", [](bool& a) { bekle<TVmenuf>(a, [](TVmenuf*) { EXPECT_TRUE(ValorFormAcik); }); }},
        {"TaksitValr1", [](bool& a) { bekle<TVmenuf>(a); }},
        {"Valr1", [](bool& a) { bekle<TK_CSValorF>(a, [](TK_CSValorF* f) { EXPECT_EQ(CSValorFormu, f); }); }},
        {"Kurarama1", [](bool& a) { bekle<TF_KurAraF>(a, [](TF_KurAraF*) { EXPECT_TRUE(KurListesiAcik); }); }},
        {"BankaBakiyelerListesi1",
         [](bool& a) { bekle<TF_BankaBkyF>(a, [](TF_BankaBkyF*) { EXPECT_TRUE(BankaBkyListeAcik); }); }},
        {"BankaHareketGirii1",
         [](bool& a) {
             // Opened from the menu the card has no bank yet: the movement query is closed and the
             // bank's name is blank, although the database holds one bank.
             bekle<TK_BankaHrkF>(a, [](TK_BankaHrkF* k) {
                 EXPECT_TRUE(BankaHrkKartAcik);
                 EXPECT_FALSE(D_Banka->BankaHr_Ds.active());
                 EXPECT_TRUE(k->DBTextBANKA_ADI->text().isEmpty());
             });
         }},
        {"MreriEvraklar1",
         [](bool& a) {
             // One list form serves four items. Three of them differ in the kind preset in
             // ComboEVRAK_TR: customer's, own, or a single blank for no restriction. Outside the
             // operations item the operations page stays hidden.
             bekle<TF_CekSenAraF>(a, [](TF_CekSenAraF* l) {
                 EXPECT_EQ(l->ComboEVRAK_TR->currentText(), QString::fromUtf8("Müşteri"));
                 EXPECT_FALSE(l->PageControl1->isTabVisible(l->PageControl1->indexOf(l->TabSheetISLEM)));
             });
         }},
        {"KendiEvraklarm1",
         [](bool& a) {
             bekle<TF_CekSenAraF>(a, [](TF_CekSenAraF* l) { EXPECT_EQ(l->ComboEVRAK_TR->currentText(), QStringLiteral("Kendi")); });
         }},
        {"ekSenetRaporu1",
         [](bool& a) { bekle<TF_CekSenAraF>(a, [](TF_CekSenAraF* l) { EXPECT_EQ(l->ComboEVRAK_TR->currentText(), QStringLiteral(" ")); }); }},
        {"ekSenetlemleri1",
         [](bool& a) {
             // The operations item sets CekSenIslemleri, shows the extra page and locks the status
             // filter. The flag must be false again after closing, since the plain lists use the
             // same form.
             bekle<TF_CekSenAraF>(a, [](TF_CekSenAraF* l) {
                 EXPECT_TRUE(CekSenIslemleri);
                 EXPECT_TRUE(l->PageControl1->isTabVisible(l->PageControl1->indexOf(l->TabSheetISLEM)));
                 EXPECT_FALSE(l->ComboEVRAK_DR->isEnabled());
             });
         }},
    };
    // the guarantee card by its kind, the guarantee list by its mode
    const struct {
        // tur is the kind code the card must open with, or null for items that open the list form
        // instead. baslik is the expected window title in both cases.
        const char* item;
        const char* tur;
        const char* baslik;
    } teminatlar[] = {{"AlnanTeminateki1", "MTC", "Alınan Teminat Çekleri"},
                      {"VerilenTeminateki1", "KTC", "Verilen Teminat Çekleri"},
                      {"AlnanTeminatSenedi1", "MTS", "Alınan Teminat Senetleri"},
                      {"VerilenTeminatSenedi1", "KTS", "Verilen Teminat Senetleri"},
                      {"AlnanTeminatlar1", nullptr, "Alınan Teminatlar"},
                      {"VerilenTeminatlar1", nullptr, "Verilen Teminatlar"},
                      {"eminatekSenetRaporu1", nullptr, "Teminat Çek-Senet Raporu"},
                      {"TeminatSenediArkasindanDusme1", nullptr, "Teminat Senedi Arkasından Düşme"}};
    for (const auto& t : teminatlar) {
        const QString ad = QString::fromLatin1(t.item);
        const anamenu::Satir* s = anamenu::SatirBul(ad);
        // Stops the test on an unknown item name, because the next line dereferences the pointer.
        ASSERT_TRUE(s) << t.item;
        EXPECT_TRUE(anamenu::Calisabilir(*s)) << t.item;
        bool acildi = false;
        // A kind code means the guarantee card, null means the guarantee list. t is captured by
        // value, so the callback has its own copy of the entry.
        if (t.tur)
            bekle<TK_TemCekSenF>(acildi, [t](TK_TemCekSenF* k) {
                EXPECT_EQ(CekSenTuru, QLatin1String(t.tur));
                EXPECT_EQ(TemCekSenKarti, k);
                EXPECT_EQ(k->ZTFormHeader1->Title(), QString::fromUtf8(t.baslik));
            });
        else
            bekle<TF_TemCekSenAraF>(acildi, [t](TF_TemCekSenAraF* l) {
                EXPECT_EQ(TemCekSenListesi, l);
                EXPECT_EQ(l->ZTFormHeader1->Title(), QString::fromUtf8(t.baslik));
            });
        EXPECT_TRUE(p->Ana->MenuCalistir(ad)) << t.item;
        EXPECT_TRUE(acildi) << t.item;
        // Checked after every item and not once at the end, so a pointer left on a closed form is
        // caught at the item that left it.
        EXPECT_EQ(TemCekSenKarti, nullptr);
        EXPECT_EQ(TemCekSenListesi, nullptr);
    }
    for (const auto& c : cases) {
        const QString ad = QString::fromLatin1(c.item);
        const anamenu::Satir* s = anamenu::SatirBul(ad);
        ASSERT_TRUE(s) << c.item;
        EXPECT_TRUE(anamenu::Calisabilir(*s)) << c.item;
        bool acildi = false;
        // Arms the wait first; the menu call two lines down blocks until the callback has closed
        // the form.
        c.bekle(acildi);
        EXPECT_TRUE(p->Ana->MenuCalistir(ad)) << c.item;
        EXPECT_TRUE(acildi) << c.item;
    }
    // Each of these was true, or pointed to a form, while its form was open. A value left over
    // would make a later opening behave as if that form were still there.
    EXPECT_FALSE(KasaBankaGirisi);
    EXPECT_FALSE(KasaKartAcik);
    EXPECT_FALSE(KasaRaporuAcik);
    EXPECT_FALSE(DvzBuroAcik);
    EXPECT_EQ(K_DvzBuro2F, nullptr);
    EXPECT_FALSE(ValorFormAcik);
    EXPECT_EQ(CSValorFormu, nullptr);
    EXPECT_FALSE(KurListesiAcik);
    EXPECT_FALSE(CekSenIslemleri);
    EXPECT_FALSE(CekSenListeAcik);
    EXPECT_FALSE(BankaKartAcik);
    EXPECT_FALSE(BankaHrkKartAcik);
    EXPECT_FALSE(BankaHrkListeAcik);
    EXPECT_FALSE(KasaHrFAcik);
    EXPECT_FALSE(DovizKartiAcik);
    EXPECT_FALSE(KurGirisiAcik);
}

// "Çek/Senet İşlemleri": a bank run and an endorsement, then "Takas Yaz" and
// "Ciro Yazdır" preview the shipped printouts of their choice files over the
// list's printout tables; the press on "Ciro Yazdır" brings the receiving
// account back into D_Cari.
TEST_F(FinansYol, TheOperationsPagePrintsItsClearingAndEndorsementTables) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    // the list's rows for the layouts, as the module start registers them
    hassasiyet::ModulKaydet(QStringLiteral("D_CekSen"), [](const QString& d) -> db::DataSet* {
        return d == QLatin1String("CekSen_Ara_Ds") ? &D_CekSen->CekSen_Ara_Ds : nullptr;
    });
    const QString ciroOzr = ZtGenel1->IniDizini() + QStringLiteral("F_CEKSENARA_CIRO_OZR.ini");
    const QString takasOzr = ZtGenel1->IniDizini() + QStringLiteral("F_CEKSENARA_TAKAS_OZR.ini");
    // Both choice files are deleted so that finding them after the previews proves that the
    // preview created them.
    QFile::remove(ciroOzr);
    QFile::remove(takasOzr);
    const QDate bugun = QDate::currentDate();
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                          "(7, 'C7', 'Alıcı Ticaret', 'Ali', 'Kaya', '0')",
                          "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (8, 'C8', 'Başka', '0')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    // Two customer cheques in the portfolio, due in 20 days: CK-1 with 1250 × 1 = 1250 and CK-2
    // with 1250 × 2 = 2500. Different amounts make it possible to tell from the printed text which
    // one is on the page.
    for (int k : {1, 2}) {
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, ODEME_GUNU, "
                           "KPBDVZ, KPB_TUTAR, DVZ_TUTAR, TEMINAT_MI) VALUES (?, ?, ?, ?, ?, ?, '1', ?, 0, '0')"),
            {k, QString::fromUtf8("Müşteri Çeki"), QString::fromUtf8("Portföy"), QStringLiteral("CK-%1").arg(k),
                    bugun, bugun.addDays(20), 1250.0 * k});
    }
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{7, QStringLiteral("C7")}; };
    QString metin;
    int onizleme = 0;
    onizlemeYakala(metin, onizleme);
    // an amount as printed, with or without the money display format the fields carry
    auto tutarVar = [](const QString& m, int t) {
        return m.contains(QString::number(t)) || m.contains(QStringLiteral("%1.%2,00").arg(t / 1000).arg(t % 1000, 3, 10, QLatin1Char('0')));
    };
    // Runs the preview entry of a button's menu by its text, without opening the menu. An ASSERT
    // in a lambda leaves just the lambda, so the preview count checked after each call is what
    // stops the test if nothing was printed.
    auto onizle = [](QToolButton* b) {
        ASSERT_TRUE(b->defaultAction()->isEnabled());
        QAction* a = nullptr;
        for (QAction* o : b->menu()->actions())
            if (o->text() == QString::fromUtf8("Önizleme Yap")) a = o;
        ASSERT_TRUE(a);
        a->trigger();
    };
    // Clears the selection first so that exactly one row is selected; the operation button is
    // expected to work on the selected rows.
    auto sec = [](TF_CekSenAraF* l, int satir) {
        l->ZTRXDBGrid1->selectionModel()->clearSelection();
        l->ZTRXDBGrid1->selectionModel()->select(l->ZTRXDBGrid1->model()->index(satir, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    bool acildi = false;
    bekle<TF_CekSenAraF>(acildi, [&](TF_CekSenAraF* l) {
        QApplication::setActiveWindow(l);
        EXPECT_TRUE(l->SpeedTakasYaz->isVisibleTo(l));
        l->RadioEVRAK->SetItemIndex(3);
        // The handler is called directly after the index is set, and the record count on the next
        // line confirms that both cheques are listed.
        l->RadioEVRAKClick();
        ASSERT_EQ(D_CekSen->CekSen_Ara_Ds.recordCount(), 2);
        // F4: the list's merged layout
        QTest::keyClick(l, Qt::Key_F4);
        // The messages are printed on failure because a refused preview shows up there, as text
        // the hook recorded, and not in metin.
        ASSERT_EQ(onizleme, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(metin.contains(QString::fromUtf8("ÇEK/SENET RAPORU"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("CK-1")) && metin.contains(QStringLiteral("CK-2"))) << metin.toStdString();
        EXPECT_TRUE(tutarVar(metin, 1250) && tutarVar(metin, 2500)) << metin.toStdString();
        // CK-1 to the bank
        l->ComboYNEVRDR->setCurrentText(QString::fromUtf8("Bankada"));
        l->ComboISBANKA->setCurrentText(QStringLiteral("ZIRAAT"));
        sec(l, 0);
        // The operation may ask for confirmation; Yes lets it go through for this cheque and the
        // next one.
        cevap = mrYes;
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        // The bank run leaves one row in the clearing table, the selected cheque. The printout
        // reads this table, which is why CK-2 must be absent from its text further down.
        ASSERT_EQ(l->Takas_T.recordCount(), 1) << mesajlar.join('|').toStdString();
        onizle(l->SpeedTakasYaz);
        ASSERT_EQ(onizleme, 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(QFile::exists(takasOzr)) << "seeded by the road";
        EXPECT_TRUE(metin.contains(QString::fromUtf8("TAKASA VERİLEN EVRAKLAR"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("CK-1"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("ZIRAAT"))) << metin.toStdString();
        EXPECT_TRUE(tutarVar(metin, 1250)) << metin.toStdString();
        EXPECT_FALSE(metin.contains(QStringLiteral("CK-2"))) << metin.toStdString();
        // CK-2 endorsed to C7
        l->ComboYNEVRDR->setCurrentText(QString::fromUtf8("Ciro Edildi"));
        sec(l, 1);
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        ASSERT_EQ(l->Ciro_T.recordCount(), 1) << mesajlar.join('|').toStdString();
        // another account in D_Cari: the press on "Ciro Yazdır" brings C7 back
        ASSERT_TRUE(finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=8")));
        // Queued before the press: pressing the button pops up its menu, which would hold the
        // event loop, and the zero timer then closes it from inside. If no popup is open, the
        // timer does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activePopupWidget()) w->close();
        });
        QTest::mousePress(l->SpeedCiroYaz, Qt::LeftButton);
        QTest::mouseRelease(l->SpeedCiroYaz, Qt::LeftButton);
        // The printout takes the receiver's name from D_Cari. Without the press bringing C7 back,
        // the account opened just above, C8, would be printed as the receiver.
        EXPECT_EQ(D_Cari->Cari_Ds.fieldByName(QStringLiteral("BLCRKODU")).asFloat(), 7);
        onizle(l->SpeedCiroYaz);
        ASSERT_EQ(onizleme, 3) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(QFile::exists(ciroOzr)) << "seeded by the road";
        EXPECT_TRUE(metin.contains(QString::fromUtf8("CİRO EDİLEN EVRAKLAR"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("CK-2"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QString::fromUtf8("Alıcı Ticaret"))) << metin.toStdString();
        EXPECT_TRUE(tutarVar(metin, 2500)) << metin.toStdString();
        // The endorsement table holds its own cheque and not the one sent to the bank before it,
        // so the two operations don't mix their rows.
        EXPECT_FALSE(metin.contains(QStringLiteral("CK-1"))) << metin.toStdString();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("ekSenetlemleri1")));
    // These hooks are global and refer to locals of this test or to the D_CekSen module, so they
    // are removed before either is gone.
    report::PreviewHook = nullptr;
    liste::secimler() = {};
    hassasiyet::ModulSil(QStringLiteral("D_CekSen"));
    EXPECT_TRUE(acildi);
    EXPECT_FALSE(CekSenListeAcik);
    // once the list is closed its tables are out of reach of the layouts
    EXPECT_EQ(hata::FormVeriBul(QStringLiteral("TF_CekSenAraF"), QStringLiteral("Ciro_T")), nullptr);
}

} // namespace

namespace {

// "Taksitlendirme Plan Kaydı": a sale plan typed in (the name in Turkish
// capitals), saved with Alt+F2 and its detail made on the question; then
// in apply mode, F3 leaves the new plan, F8 applies the stored one to the
// current account: the document row, the down payment with its cash row,
// three instalments of one group.
TEST_F(FinansYol, APlanIsTypedSplitAndAppliedFromTheMenu) {
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı', '0')"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // Types character by character. Plain ASCII goes through keyClick; a letter such as ş has no
    // such key, so it is sent as a press and release with an unknown key code and the letter as
    // its text. The closing Tab leaves the field, which is when the card takes over the value.
    auto yaz = [](QWidget* w, const QString& t) {
        w->setFocus();
        for (QChar c : t) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
        QTest::keyClick(w, Qt::Key_Tab);
    };
    bool acildi = false;
    testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* k) {
        acildi = true;
        QApplication::setActiveWindow(k);
        EXPECT_TRUE(TaksitPlanAcik);
        EXPECT_FALSE(k->PanelBELGE->isVisibleTo(k));
        EXPECT_EQ(D_Taksit->Taksit_Ds.state(), db::DataSetState::Insert);
        yaz(k->PLAN_ADI, QString::fromUtf8("şubat"));
        // The instalment follows from the typed amounts: 3100 less 100 down leaves 3000, and with
        // three instalments each is 1000, the value expected in DBEditTAKSIT. The plan's count of
        // three isn't typed here; it is what the card starts with.
        yaz(k->DBEditTOPLAM, QStringLiteral("3100"));
        yaz(k->DBEditPESINAT, QStringLiteral("100"));
        EXPECT_TRUE(k->DBComboKASA->isVisibleTo(k)) << "the cash desk shows with a down payment";
        k->DBComboKASA->setFocus();
        // One desk exists, so a single Down picks MERKEZ. The choice is needed later, when
        // applying the plan writes the down payment as a cash row.
        QTest::keyClick(k->DBComboKASA, Qt::Key_Down);
        QTest::keyClick(k->DBComboKASA, Qt::Key_Tab);
        EXPECT_EQ(k->DBEditTAKSIT->text(), QStringLiteral("1000"));
        // Saves the plan; the question about making its detail is answered Yes by the default in
        // cevap. The label then shows what is left to split: 3100 − 100 = 3.000,00.
        QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(k->LabelTOPLAM->text(), QStringLiteral("3.000,00"));
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("aksitlendirmePlanKayd1")));
    ASSERT_TRUE(acildi);
    EXPECT_FALSE(TaksitPlanAcik);
    // Typed as "şubat", stored as "ŞUBAT": the Turkish letter must be raised along with the rest.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT TAKSIT_ADI FROM TAKSIT").toString(), QString::fromUtf8("ŞUBAT"));
    // Five detail rows: one for the document, one for the down payment and three instalments.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM TAKSIT_DT").toInt(), 5);

    // Apply mode works on the account that is open in Cari_Ds, so the account is opened and
    // TaksitBelgeModu set before the card shows.
    finans::Ac(cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {5});
    TaksitBelgeModu = true;
    acildi = false;
    bool senetler = false;
    testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* k) {
        acildi = true;
        QApplication::setActiveWindow(k);
        EXPECT_TRUE(k->PanelBELGE->isVisibleTo(k));
        // The card starts on a new plan even in apply mode. F3 drops it, and the state going back
        // to Browse shows the card is on a stored plan, the one F8 will apply.
        QTest::keyClick(k, Qt::Key_F3);
        EXPECT_EQ(D_Taksit->Taksit_Ds.state(), db::DataSetState::Browse);
        // "Seri Senet Basımına geçilsin mi?" answered Yes: the note form, its
        // picker applying the card's plan by itself, then the notes
        auto* bekci = new QTimer;
        // Limits the wait to 20 seconds. Without a limit a note form that never comes would leave
        // the F8 call blocked and the whole test run hanging.
        const QDeadlineTimer son(20000);
        QObject::connect(bekci, &QTimer::timeout, [&senetler, bekci, son] {
            auto* f = qobject_cast<TK_SeriSenetF*>(QApplication::activeModalWidget());
            // F8 can bring up other windows on the way, such as the picker, so the timer keeps
            // polling until the note form itself is the active modal window or the time is up.
            if (!f && !son.hasExpired()) return;
            // Stopped before anything else, since the work on the form can run the event loop, and
            // a further tick would enter this callback again.
            bekci->stop();
            bekci->deleteLater();
            // On timeout the window in the way is closed so that the F8 call can return. senetler
            // stays false and the check after the menu call reports the failure.
            if (!f) return (void)testmodal::closeActive();
            senetler = true;
            // Three notes for five plan rows: the document row and the down payment don't become
            // notes.
            EXPECT_EQ(f->RxMData.recordCount(), 3);
            EXPECT_EQ(f->EditCRKODU->text(), QStringLiteral("C5"));
            f->RxMData.first();
            EXPECT_DOUBLE_EQ(f->RxMData.fieldByName(QStringLiteral("Miktar")).asFloat(), 1000);
            EXPECT_EQ(f->RxMData.fieldByName(QStringLiteral("Tarih")).asDate(), D_Taksit->IlkTaksitTarihi);
            f->close();
        });
        bekci->start(5);
        QTest::keyClick(k, Qt::Key_F8);
        // F8 may already have closed the card, so it is closed here just in case it is still open.
        if (k->isVisible()) k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("aksitlendirmePlanKayd1")));
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(senetler);
    // The account gets the same five rows as the plan's detail. The next checks split them up:
    // three instalments of 1000, and a cash row of 100 for the down payment, all movement rows
    // sharing one group number.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CARIHR WHERE CARIKODU = 'C5'").toInt(), 5) << mesajlar.join('|').toStdString();
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU = 'Taksit' AND TAKSIT = '1' AND "
                                        "TUTAR = 1000").toInt(), 3);
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM KASAHR WHERE KPB_TUTAR = 100").toInt(), 1);
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(DISTINCT TAKSIT_GRUP_NO) FROM CARIHR").toInt(), 1);

    // "Taksit Birleştirme (F9)" adds the same plan onto the three instalments
    acildi = false;
    bool birlesti = false;
    testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* k) {
        acildi = true;
        QApplication::setActiveWindow(k);
        QTest::keyClick(k, Qt::Key_F3);
        // Armed inside the plan card's callback, since F9 opens the merging window on top of it.
        // Before F9 there it lists one group and its three instalments, with Complete still false.
        testmodal::whenOpen<TK_TaksitBirlestirF>([&](TK_TaksitBirlestirF* b) {
            QApplication::setActiveWindow(b);
            EXPECT_EQ(b->ETk_T.recordCount(), 1);
            EXPECT_EQ(b->Hr_Q.recordCount(), 3);
            EXPECT_FALSE(b->Complete);
            QTest::keyClick(b, Qt::Key_F9);
            // Read before the window closes, because b may be gone once F9 on the card below has
            // returned.
            birlesti = b->Complete;
            b->close();
        });
        QTest::keyClick(k, Qt::Key_F9);
        if (k->isVisible()) k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("aksitlendirmePlanKayd1")));
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(birlesti) << mesajlar.join('|').toStdString();
    // Each instalment was 1000 and the plan adds 1000 to it, giving three rows of 2000. The count
    // of groups stays at one: merging adds to existing rows and opens no new group.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU = 'Taksit' AND TUTAR = 2000").toInt(), 3);
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(DISTINCT TAKSIT_GRUP_NO) FROM CARIHR").toInt(), 1);
    TaksitBelgeModu = false;
}

} // namespace

namespace {

// "Taksitlendirme Yap": F5 chooses the account and the plan card opens in
// apply mode; F8 there writes the rows, which the card then lists; the first
// instalment is paid in cash: its cash row is written.
TEST_F(FinansYol, InstalmentsAreAppliedAndPaidOnTheMovementCard) {
    // The plan is written directly as a row: 3100 in total, 100 down, three instalments of 1000 a
    // month apart. The second account, C6, gets no movements in this test.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı', '0')",
                          "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (6, 'C6', 'Diğer', '0')",
                          "INSERT INTO TAKSIT (BLTKKODU, TAKSIT_ADI, TAKSIT_ADEDI, TAKSIT_AY, TAKSIT_GUN, TAKSIT_KSTEKLE, "
                          "TAKSIT_IS_TURU, ACIKLAMA, TUTARI_BRCLNDR, KPBDVZ, TOPLAM, TPL_KUSURAT, TPL_TAKSIT, TPL_KSTMIK, "
                          "TUTAR_TURU, PESINAT, KASA_ADI) VALUES (1, 'PLAN', 3, 1, 0, '0', 'Taksit', 'Plan', '1', '1', 3100, "
                          "0, 1000, 0, '1', 100, 'MERKEZ')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // DetayOlustur works on the plan that is open, so PlanAc comes first. Afterwards the plan is
    // closed, so the card starts without one that the test left behind.
    D_Taksit->PlanAc(1);
    ASSERT_TRUE(D_Taksit->DetayOlustur());
    D_Taksit->Taksit_Ds.close();
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
    bool plan = false, kart = false;
    testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
        kart = true;
        QApplication::setActiveWindow(k);
        EXPECT_TRUE(TaksitHrkAcik);
        EXPECT_FALSE(k->Taksit->isEnabled()) << "no account yet";
        // The plan card opens from within F5, so this wait is set before the key is pressed.
        testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* t) {
            plan = true;
            QApplication::setActiveWindow(t);
            EXPECT_TRUE(t->PanelBELGE->isVisibleTo(t));
            QTest::keyClick(t, Qt::Key_F3);
            // The answer is No just for F8, whose question about serial notes would otherwise open
            // another form. It goes back to Yes before the payment below is saved.
            cevap = mrNo;  // no serial notes for this plan
            QTest::keyClick(t, Qt::Key_F8);
            cevap = mrYes;
            if (t->isVisible()) t->close();
        });
        QTest::keyClick(k, Qt::Key_F5);
        EXPECT_TRUE(plan);
        QApplication::setActiveWindow(k);
        EXPECT_EQ(k->LabelCARIKODU->text(), QStringLiteral("C5"));
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        // The applied plan is listed at once: document row, down payment and three instalments.
        EXPECT_EQ(h.recordCount(), 5);
        ASSERT_TRUE(h.locate(QStringLiteral("IS_TURU"), QStringLiteral("Taksit")));
        // Called by hand after locate, to make the controls match the new current row before their
        // visibility is checked.
        k->TaksitObjAyarla();
        EXPECT_TRUE(k->PanelTAKSIT->isVisibleTo(k));
        EXPECT_FALSE(k->DBComboISTURU->isVisibleTo(k)) << "an unpaid row shows only the box";
        // Ticking the paid box opens the payment part of the page. Until then an instalment shows
        // just the box.
        QTest::mouseClick(k->DBCheckODEDI, Qt::LeftButton);
        EXPECT_TRUE(k->DBComboISTURU->isVisibleTo(k));
        k->DBComboISTURU->setCurrentIndex(1);
        // setCurrentIndex from code doesn't emit activated, the signal a user's choice sends, so
        // the test emits it. Index 1 is the cash kind, as the desk box that then appears shows.
        emit k->DBComboISTURU->activated(1);
        EXPECT_TRUE(k->GroupBoxKASA->isVisibleTo(k)) << "cash shows its desk";
        EXPECT_EQ(finans::Metin(h, "KASA_ADI"), QStringLiteral("MERKEZ"));
        const QDate vade = h.fieldByName(QStringLiteral("VADE")).asDate();
        k->DBDateODTRH->setFocus();
        // The payment date is typed in the day.month.year form of the field, 45 days after the due
        // date, so a late payment is what gets saved.
        QTest::keyClicks(k->DBDateODTRH, vade.addDays(45).toString(QStringLiteral("dd.MM.yyyy")));
        QTest::keyClick(k->DBDateODTRH, Qt::Key_Tab);
        QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // Selecting by 1000 keeps the down payment's cash row of 100 out of the count, so the 1 is
        // the row written for this payment.
        EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM KASAHR WHERE KPB_TUTAR = 1000").toInt(), 1)
            << "the paid instalment's cash row";
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("TaksitGirii1")));
    EXPECT_TRUE(kart);
    EXPECT_FALSE(TaksitHrkAcik);
    EXPECT_FALSE(TaksitBelgeModu);
    // Still five: paying marks the instalment's own row and adds no movement to the account. Just
    // one row carries the paid mark.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CARIHR WHERE CARIKODU = 'C5'").toInt(), 5);
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CARIHR WHERE TAKSIT = '1' AND ODEDI = '1'").toInt(), 1);
    liste::secimler().CariAra = nullptr;
}

// The card's payment kinds name the card by the row's side: "Kredi Kartı" on
// a debit row, "Slip" on a credit one. A debit instalment paid by card,
// chosen from the list with the mouse, is stored as such, posts its bank row
// and shows its kind again when the user comes back to it.
TEST_F(FinansYol, TheMovementCardOffersTheCardPaymentOnADebitInstalment) {
    const QDate bugun = QDate::currentDate();
    D_Genel->Lumora_DB.execute(
        QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı', '0')"));
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE BANKA SET K_KARTI_KULLAN = '1', KK_TARIH1 = 15, KK_TARIH2 = 25"));
    // Two unpaid instalments of 400. Key 1 has TUTAR_TURU '0', the credit side, dated nine days
    // back; key 2 has '1', the debit side, dated eight days back. In date order the credit row is
    // therefore row 0 and the debit row is row 1.
    for (const auto& [kod, turu, aciklama] : {std::tuple{1, "0", "alacak"}, std::tuple{2, "1", "borc"}})
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                           "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE, ACIKLAMA) VALUES (?, 5, 'C5', 'Alıcı', "
                           "'Taksit', '1', '0', ?, 400, 400, '1', '0', ?, ?, ?)"),
            {kod, QString::fromLatin1(turu), bugun.addDays(kod - 10), bugun.addDays(30), QString::fromLatin1(aciklama)});
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
    // an item of a combo's list, picked with the mouse
    auto sec = [](QComboBox* c, const QString& metin) {
        QTest::mouseClick(c, Qt::LeftButton);
        QAbstractItemView* v = c->view();
        ASSERT_TRUE(v->isVisible());
        const int i = c->findText(metin);
        ASSERT_GE(i, 0) << metin.toStdString();
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // the list ignores a release right after it drops
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(c->model()->index(i, 0)).center());
        EXPECT_FALSE(v->isVisible());
        EXPECT_EQ(c->currentText(), metin);
    };
    bool kart = false;
    // Kept apart from the callback below on purpose: a failed ASSERT returns from this lambda
    // alone, so the callback still reaches k->close() and the menu call doesn't stay blocked.
    auto kartta = [&](TK_TaksitHrkF* k) {
        testmodal::whenOpen<TK_TaksitF>([](TK_TaksitF* t) { t->close(); });
        QApplication::setActiveWindow(k);
        QTest::keyClick(k, Qt::Key_F5);
        QApplication::setActiveWindow(k);
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_EQ(h.recordCount(), 2);
        // the rows in date order: the credit one, then the debit one
        auto satir = [&](int r) {
            QTest::mouseClick(k->DBGrid1->viewport(), Qt::LeftButton, {},
                              k->DBGrid1->visualRect(k->DBGrid1->model()->index(r, 0)).center());
            return finans::Metin(h, "ACIKLAMA");
        };
        const struct {
            int satir;
            const char* aciklama;
            const char* kart;
        } durumlar[] = {{1, "borc", "Kredi Kartı"}, {0, "alacak", "Slip"}, {1, "borc", "Kredi Kartı"}};
        // The debit row is visited twice, with the credit row between. The second visit shows that
        // the list is built anew for each row and "Slip" doesn't stay in place of "Kredi Kartı".
        for (const auto& d : durumlar) {
            EXPECT_EQ(satir(d.satir), QString::fromLatin1(d.aciklama));
            const QStringList turler{QStringLiteral("Evrak"), QStringLiteral("Nakit"), QString::fromUtf8(d.kart),
                                     QStringLiteral("Dekont")};
            QStringList liste;
            for (int i = 0; i < k->DBComboISTURU->count(); ++i) liste << k->DBComboISTURU->itemText(i);
            EXPECT_EQ(liste, turler) << d.aciklama;
        }
        // on the box itself: the widget is wider than its text
        QTest::mouseClick(k->DBCheckODEDI, Qt::LeftButton, {}, QPoint(6, k->DBCheckODEDI->height() / 2));
        ASSERT_TRUE(k->DBComboISTURU->isVisibleTo(k));
        sec(k->DBComboISTURU, QString::fromUtf8("Kredi Kartı"));
        // The payment kind decides which box shows: a card payment asks for a bank and hides the
        // cash desk, which a cash payment would show instead.
        EXPECT_TRUE(k->GroupBoxBANKA->isVisibleTo(k)) << "a card payment asks for its bank";
        EXPECT_FALSE(k->GroupBoxKASA->isVisibleTo(k));
        sec(k->DBComboBANKA, QStringLiteral("ZIRAAT"));
        k->DBDateODTRH->setFocus();
        QTest::keyClicks(k->DBDateODTRH, bugun.toString(QStringLiteral("dd.MM.yyyy")));
        QTest::keyClick(k->DBDateODTRH, Qt::Key_Tab);
        QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        // back on the paid row from the credit one, its kind shows again
        satir(0);
        EXPECT_EQ(satir(1), QStringLiteral("borc"));
        EXPECT_EQ(k->DBComboISTURU->currentText(), QString::fromUtf8("Kredi Kartı"));
        EXPECT_TRUE(k->GroupBoxBANKA->isVisibleTo(k));
    };
    testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
        kart = true;
        kartta(k);
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("TaksitGirii1")));
    EXPECT_TRUE(kart);
    // Paid mark, kind and bank are joined with blanks into one string, so a single comparison
    // covers the three. The unpaid credit row is checked next and must be untouched.
    EXPECT_EQ(D_Genel->Lumora_DB
                  .scalar(QStringLiteral("SELECT ODEDI || ' ' || TAK_ODTURU || ' ' || BANKA_ADI FROM CARIHR "
                                         "WHERE BLCHKODU = 2"))
                  .toString(),
              QString::fromUtf8("1 Kredi Kartı ZIRAAT"));
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT ODEDI FROM CARIHR WHERE BLCHKODU = 1")).toString(),
              QStringLiteral("0"));
    // The bank row points back to its movement through BLCHKODU = 2, and exactly one is expected,
    // carrying the kind, the amount of 400 and the bank's name.
    EXPECT_EQ(D_Genel->Lumora_DB
                  .scalar(QString::fromUtf8("SELECT COUNT(*) FROM BANKAHR WHERE BLCHKODU = 2 AND IS_TURU = 'Kredi Kartı' "
                                            "AND TUTARI = 400 AND BANKA_ADI = 'ZIRAAT'"))
                  .toInt(),
              1);
    liste::secimler().CariAra = nullptr;
}

} // namespace

namespace {

// The card's combos as the keyboard meets them: the payment's kind, cash desk
// and bank take no key at all (Tab still moves on); the movement kind lets
// Up and Down through, drops other keys and turns Enter into Tab, as Enter
// does in the edits.
TEST_F(FinansYol, TheMovementCardCombosTakeOnlyTheirKeys) {
    // The instalment is already paid in cash at MERKEZ, yet has VAKIF stored as its bank too. Both
    // combos thus hold a value a stray key could change, and a second desk and bank exist for it
    // to change to.
    for (const char* s : {"INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (2, 'SUBE', 'x')",
                          "INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (2, 'VAKIF', 'TL')",
                          "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                          "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE, TAK_ODTRH, TAK_ODTURU, KASA_ADI, BANKA_ADI) "
                          "VALUES (1, 5, 'C5', 'Alıcı', 'Taksit', '1', '1', '1', 400, 400, '1', '0', '2026-03-01', "
                          "'2026-04-01', '2026-04-01', 'Nakit', 'MERKEZ', 'VAKIF')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    taksitKartinda([&](TK_TaksitHrkF* k) {
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_EQ(h.recordCount(), 1);
        ASSERT_TRUE(k->GroupBoxKASA->isVisibleTo(k));
        // The rows run in order and share the combos, so an expected text can depend on the rows
        // before it: DBComboBox1 goes to "Evrak", on to "Fatura", keeps that through Home and E,
        // and goes back to "Evrak" on Up.
        const struct {
            TsDBComboBox* combo;
            int tus;
            const char* metin;  // Latin-1 key text, if any
            const char* deger;  // the combo's text afterwards
            QWidget* odak;      // the focus afterwards; null: the combo keeps it
        } durumlar[] = {
            {k->DBComboISTURU, Qt::Key_Down, nullptr, "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_Up, nullptr, "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_End, nullptr, "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_E, "E", "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_Down, nullptr, "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_Return, nullptr, "Nakit", nullptr},
            {k->DBComboISTURU, Qt::Key_Tab, nullptr, "Nakit", k->DBDateODTRH},
            {k->DBComboKASA, Qt::Key_Down, nullptr, "MERKEZ", nullptr},
            {k->DBComboKASA, Qt::Key_End, nullptr, "MERKEZ", nullptr},
            {k->DBComboKASA, Qt::Key_S, "S", "MERKEZ", nullptr},
            {k->DBComboKASA, Qt::Key_Return, nullptr, "MERKEZ", nullptr},
            {k->DBComboBANKA, Qt::Key_Down, nullptr, "VAKIF", nullptr},
            {k->DBComboBANKA, Qt::Key_Z, "Z", "VAKIF", nullptr},
            {k->DBComboBox1, Qt::Key_Down, nullptr, "Evrak", nullptr},
            {k->DBComboBox1, Qt::Key_Down, nullptr, "Fatura", nullptr},
            {k->DBComboBox1, Qt::Key_Home, nullptr, "Fatura", nullptr},
            {k->DBComboBox1, Qt::Key_E, "E", "Fatura", nullptr},
            {k->DBComboBox1, Qt::Key_Up, nullptr, "Evrak", nullptr},
            {k->DBComboBox1, Qt::Key_Return, nullptr, "Evrak", k->DBEditACIKLAMA},
        };
        for (const auto& d : durumlar) {
            // The movement kind is on the second page. The page is switched by a click on its tab
            // when the first such row is reached, and later rows find it already there.
            if (d.combo == k->DBComboBox1 && k->PageControl1->currentIndex() != 1) {
                QTabBar* sekmeler = k->PageControl1->tabBar();
                QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(1).center());
            }
            // A cash payment hides the bank box, so the bank combo can't take the focus. Its keys
            // are still sent and its text still compared, but the focus checks are left out.
            const bool gorunur = d.combo->isVisibleTo(k);
            if (gorunur) {
                d.combo->setFocus();
                ASSERT_TRUE(d.combo->hasFocus()) << d.combo->objectName().toStdString();
            }
            const QString metin = d.metin ? QString::fromLatin1(d.metin) : QString();
            // The press and release are sent straight to the combo, so a hidden one receives them
            // as well. The text goes along because a list combo selects by the typed letter, not
            // by the key code.
            QKeyEvent basis(QEvent::KeyPress, d.tus, Qt::NoModifier, metin);
            QApplication::sendEvent(d.combo, &basis);
            QKeyEvent birak(QEvent::KeyRelease, d.tus, Qt::NoModifier, metin);
            QApplication::sendEvent(d.combo, &birak);
            // Lets posted events run first, so a focus change made through the queue is visible to
            // the checks that follow.
            QApplication::processEvents();
            const std::string ad = d.combo->objectName().toStdString() + " " + QKeySequence(d.tus).toString().toStdString();
            EXPECT_EQ(d.combo->currentText(), QString::fromLatin1(d.deger)) << ad;
            // A key must not drop the list either. The check runs for hidden combos too.
            EXPECT_FALSE(d.combo->view()->isVisible()) << ad;
            if (gorunur) {
                EXPECT_EQ(QApplication::focusWidget(), d.odak ? d.odak : d.combo) << ad;
            }
        }
        // Enter in a text edit moves on as well
        k->DBEditEVRAKNO->setFocus();
        QTest::keyClick(k->DBEditEVRAKNO, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), k->DBEditOZELKOD);
        // The texts alone could agree while the record differs, so the three payment fields are
        // read from the dataset as well.
        EXPECT_EQ(finans::Metin(h, "TAK_ODTURU"), QStringLiteral("Nakit"));
        EXPECT_EQ(finans::Metin(h, "KASA_ADI"), QStringLiteral("MERKEZ"));
        EXPECT_EQ(finans::Metin(h, "BANKA_ADI"), QStringLiteral("VAKIF"));
        QTest::keyClick(k, Qt::Key_F3);
    });
}

} // namespace

namespace {

// "Cari Kartı" of the movement card: refused while the row is edited; else
// the account card opens over it and, on return, the row takes the
// account's names when the user agrees.
// "Hızlı Cari Arama": the account typed, its instalment card by F10 on that
// account, an instalment paid in cash there; back in the window the balance
// shows the payment.
TEST_F(FinansYol, TheQuickAccountWindowOpensTheInstalmentCardOnItsAccount) {
    // The fixture registers the finance forms; the quick search window and its menu item come with
    // the account forms.
    CariFormlariniKaydet();
    // C5 owes the test one unpaid instalment of 400; C4 has one of 900. The second account shows
    // whether the card or the payment reaches beyond the account typed in.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (4, 'C4', 'Başka', '0')",
                          "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                          "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE) VALUES (1, 5, 'C5', 'Alıcı', 'Taksit', '1', "
                          "'0', '0', 400, 400, '1', '0', CURRENT_DATE - 30, CURRENT_DATE)",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                          "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE) VALUES (2, 4, 'C4', 'Başka', 'Taksit', '1', "
                          "'0', '0', 900, 900, '1', '0', CURRENT_DATE - 30, CURRENT_DATE)"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    bool hizli = false, kart = false;
    // Both start at −1, a value neither check accepts, so a callback that stops early can't pass
    // as a balance of 0.
    double once = -1, sonra = -1;
    testmodal::whenOpen<TA_HizliCariF>([&](TA_HizliCariF* q) {
        hizli = true;
        QApplication::setActiveWindow(q);
        mesajlar.clear();
        ASSERT_TRUE(q->TaksitHrk->isVisible() && q->TaksitHrk->isEnabled());
        // The first F10 comes before an account is typed and has to be refused with a message. No
        // wait for the instalment card is armed at this point.
        QTest::keyClick(q, Qt::Key_F10);
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Öncelikle cariyi belirleyiniz.")) << "no account yet";
        q->EditCARIKODU->setFocus();
        // The code is typed in lower case and must still find C5.
        QTest::keyClicks(q->EditCARIKODU, QStringLiteral("c5"));
        QTest::keyClick(q->EditCARIKODU, Qt::Key_Return);
        once = q->EditAlacak->Value();
        testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
            kart = true;
            QApplication::setActiveWindow(k);
            EXPECT_TRUE(TaksitHrkAcik);
            EXPECT_EQ(k->LabelCARIKODU->text(), QStringLiteral("C5"));
            EXPECT_TRUE(k->Taksit->isEnabled()) << "the account is chosen";
            TZtAdQuery& h = D_Cari->CariHr_Ds;
            // One row and not two: the movement of C4 must not be listed.
            ASSERT_EQ(h.recordCount(), 1) << "the account's own movements";
            k->TaksitObjAyarla();
            QTest::mouseClick(k->DBCheckODEDI, Qt::LeftButton, {}, QPoint(6, k->DBCheckODEDI->height() / 2));
            ASSERT_TRUE(k->DBComboISTURU->isVisibleTo(k));
            const int nakit = k->DBComboISTURU->findText(QStringLiteral("Nakit"));
            k->DBComboISTURU->setCurrentIndex(nakit);
            emit k->DBComboISTURU->activated(nakit);
            k->DBDateODTRH->setFocus();
            QTest::keyClicks(k->DBDateODTRH, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            QTest::keyClick(k->DBDateODTRH, Qt::Key_Tab);
            QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(h.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            k->close();
        });
        QApplication::setActiveWindow(q);
        // Returns after the card has closed. The balance read below is therefore the one refreshed
        // on return, and CariHrCariSecili has already been cleared.
        QTest::keyClick(q, Qt::Key_F10);
        EXPECT_FALSE(TaksitHrkAcik);
        EXPECT_FALSE(CariHrCariSecili) << "the choice ends with the card";
        sonra = q->EditAlacak->Value();
        q->reject();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("HzlCariArama1")));
    EXPECT_TRUE(hizli);
    EXPECT_TRUE(kart);
    // Joins both movements into one string of key, paid mark and kind. COALESCE is needed because
    // C4's kind is NULL: joining with NULL gives NULL, and LIST would leave that row out. Expected
    // is the paid row "1:1:Nakit" and the untouched "2:0:-".
    EXPECT_EQ(D_Genel->Lumora_DB
                  .scalar(QStringLiteral("SELECT LIST(CAST(BLCHKODU AS INTEGER) || ':' || ODEDI || ':' || COALESCE(TAK_ODTURU, '-'), ' ') "
                                         "FROM (SELECT * FROM CARIHR ORDER BY BLCHKODU)"))
                  .toString(),
              QStringLiteral("1:1:Nakit 2:0:-"));
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KPB_TUTAR = 400")).toInt(), 1);
    EXPECT_DOUBLE_EQ(once, 0) << "an unpaid instalment is left out of the balance";
    EXPECT_DOUBLE_EQ(sonra, 400);
}

// Triggers the command twice on the same row, first while it is being edited and then at rest. The
// movement holds an older title than the account, so it can be seen whether the account's values
// were taken over.
TEST_F(FinansYol, TheMovementCardOpensTheAccountCardAndTakesItsValues) {
    CariFormlariniKaydet();
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, DVZKUL) VALUES "
                          "(5, 'C5', 'Yeni Ünvan', 'Ali', 'Kaya', 'TOPTAN', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                          "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE) VALUES (1, 5, 'C5', 'Eski Ünvan', 'Taksit', "
                          "'1', '0', '1', 400, 400, '1', '0', '2026-03-01', '2026-04-01')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    bool cariKart = false;
    taksitKartinda([&](TK_TaksitHrkF* k) {
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_EQ(h.recordCount(), 1);
        ASSERT_TRUE(k->CrAc->isVisible() && k->CrAc->isEnabled());
        // Puts the row into edit state to provoke the refusal. The edit is cancelled afterwards,
        // as the second trigger needs a row at rest.
        h.edit();
        mesajlar.clear();
        k->CrAc->trigger();
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Lütfen Taksit hareket kaydını tamamlayınız"));
        h.cancel();
        testmodal::whenOpen<TK_CariF>([&](TK_CariF* c) {
            // Noted while the card is open: it must stand on the movement's account.
            cariKart = finans::Metin(D_Cari->Cari_Ds, "CARIKODU") == QStringLiteral("C5");
            // The account card is left without saving. The question about taking over the values
            // comes all the same, and the Yes set below answers it.
            c->reject();
        });
        mesajlar.clear();
        cevap = mrYes;
        k->CrAc->trigger();
        EXPECT_TRUE(cariKart);
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Yeni değerler aktarılsın mı?"));
        EXPECT_EQ(k->PageControl1->currentIndex(), 1);
        // The values are placed in the row but not saved: it is left in edit state for the user to
        // finish. The test drops them with cancel, so the card closes with nothing pending.
        ASSERT_EQ(h.state(), db::DataSetState::Edit);
        EXPECT_EQ(finans::Metin(h, "UNVANI"), QString::fromUtf8("Yeni Ünvan"));
        // The row has one name field where the account has two; "Ali" and "Kaya" are joined with a
        // blank.
        EXPECT_EQ(finans::Metin(h, "ADSOYAD"), QStringLiteral("Ali Kaya"));
        EXPECT_EQ(finans::Metin(h, "GRUBU"), QStringLiteral("TOPTAN"));
        h.cancel();
    });
}

// Under the account card the command goes back down the chain to it; a
// user without the card right sees no command and opens no card.
TEST_F(FinansYol, TheMovementCardsAccountCommandReturnsToTheCardBeneathOrIsHiddenWithoutTheRight) {
    CariFormlariniKaydet();
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES "
                                              "(5, 'C5', 'Ünvan', '0')"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // Puts the globals back on any way out of the test, including a failed ASSERT, so the next
    // test doesn't start as if an account card were open.
    const auto geri = qScopeGuard([] {
        CariKartAcik = FormZinciriKapat = false;
        CariFormHedef = 0;
        AktifKullanici = QStringLiteral("Yetkili");
    });
    CariKartAcik = true;  // as the account card sets it while it shows
    taksitKartinda([&](TK_TaksitHrkF* k) {
        ASSERT_TRUE(k->CrAc->isVisible());
        k->CrAc->trigger();
        // The way back is not a direct call: the card closes itself, sets FormZinciriKapat so that
        // forms in between close as well, and leaves the target number 11 in CariFormHedef.
        EXPECT_FALSE(k->isVisible()) << "the card closes for the one beneath";
        EXPECT_TRUE(FormZinciriKapat);
        EXPECT_EQ(CariFormHedef, 11) << "back to the account card, none opened";
    });
    // The first half left the chain closing and a target set. Both are cleared before the second
    // opening, where a target still at 0 is what proves that nothing was started.
    CariKartAcik = FormZinciriKapat = false;
    CariFormHedef = 0;
    AktifKullanici = QStringLiteral("ali");  // staff without CARI_GOR
    taksitKartinda([&](TK_TaksitHrkF* k) {
        EXPECT_FALSE(k->CrAc->isVisible());
        // Triggered in spite of being hidden: the card must stay open and set no target, so the
        // right isn't guarded by appearance alone.
        k->CrAc->trigger();
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(CariFormHedef, 0) << "no account card on the way";
    });
}

} // namespace

namespace {

// "Makbuz Yaz" of the movement card: refused while the row is edited; its
// "Önizleme Yap" (F4) seeds the card's choice file with the shipped receipt
// layout and previews the current instalment with its account, its receipt
// kind and its amount in words.
TEST_F(FinansYol, TheMovementCardPreviewsTheReceiptOfItsInstalment) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    cari::CariRaporDegerleriniKaydet();
    // Two instalments with the same account, date and amount. They differ in document number, due
    // date and payment, so finding TK-7 and not TK-8 in the text shows that just the current row
    // was printed.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (5, 'C5', 'Alıcı Ltd', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, TARIHI, VADE, IS_TURU, EVRAKNO, "
                          "TUTAR_TURU, TUTAR, TK_TUTAR, KPB_BTUT, KPB_ATUT, TAKSIT, ODEDI, TAK_ODTRH, TAK_ODTURU, KPBDVZ, "
                          "DVZKUL) VALUES (7, 5, 'C5', 'Alıcı Ltd', '2026-03-01', '2026-04-01', 'Taksit', 'TK-7', '0', "
                          "1250, 1250, 0, 1250, '1', '1', '2026-04-03', 'Evrak', '1', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, TARIHI, VADE, IS_TURU, EVRAKNO, "
                          "TUTAR_TURU, TUTAR, TK_TUTAR, KPB_BTUT, KPB_ATUT, TAKSIT, ODEDI, KPBDVZ, DVZKUL) VALUES (8, 5, "
                          "'C5', 'Alıcı Ltd', '2026-03-01', '2026-05-01', 'Taksit', 'TK-8', '0', 1250, 1250, 0, 1250, "
                          "'1', '0', '1', '0')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
    const QString secim = ZtGenel1->IniDizini() + QStringLiteral("K_TaksitHrkFOZR.ini");
    // Removed so that the file read at the end is the one this preview writes.
    QFile::remove(secim);
    QString metin;
    int onizleme = 0;
    onizlemeYakala(metin, onizleme);
    bool kart = false;
    testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
        kart = true;
        QApplication::setActiveWindow(k);
        EXPECT_FALSE(k->MAkbuzYaz->isEnabled()) << "no account yet";
        testmodal::whenOpen<TK_TaksitF>([](TK_TaksitF* t) { t->close(); });
        QTest::keyClick(k, Qt::Key_F5);
        QApplication::setActiveWindow(k);
        ASSERT_TRUE(k->MAkbuzYaz->isEnabled());
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_TRUE(h.locate(QStringLiteral("EVRAKNO"), QStringLiteral("TK-7")));
        // An edited row must not be printed, as the receipt could differ from what is stored. F4
        // is expected to give one message and no preview, and to work after the cancel.
        h.edit();
        mesajlar.clear();
        QTest::keyClick(k, Qt::Key_F4);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Öncelikle hareket kaydınızı tamamlamalısınız")});
        EXPECT_EQ(onizleme, 0);
        h.cancel();
        QTest::keyClick(k, Qt::Key_F4);
        ASSERT_EQ(onizleme, 1) << mesajlar.join('|').toStdString();
        // The receipt may query the movements for itself; the card must still stand on TK-7
        // afterwards.
        EXPECT_EQ(finans::Metin(h, "EVRAKNO"), QStringLiteral("TK-7")) << "the card stays on its row";
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("TaksitGirii1")));
    EXPECT_TRUE(kart);
    report::PreviewHook = nullptr;
    liste::secimler().CariAra = nullptr;
    QFile f(secim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The seeded file is one line: a star, the full path of the shipped layout, then CR LF. It is
    // compared byte for byte in the local 8-bit encoding, so a change in how the file is written
    // shows up here.
    EXPECT_EQ(f.readAll(), ("*" + TZtGenelCmp::ProgramDizini() + "Raporlar/dMakbuz.lrd\r\n").toLocal8Bit());
    const QString yazi = ZtGenel1->SayiyiYaziyaCevir(1250, 0, QStringLiteral("TL"), QString());
    // Needed because contains() is true for an empty string, so an empty result would make the
    // check for the words below pass without proving a thing.
    ASSERT_FALSE(yazi.isEmpty());
    // The words get the same blank folding as the preview text, otherwise a double blank in them
    // would never match.
    for (const QString& t : {QStringLiteral("TK-7"), QStringLiteral("C5"), QString::fromUtf8("Alıcı Ltd"),
                             QStringLiteral("Tahsilat Makbuzu"), yazi.simplified()})
        EXPECT_TRUE(metin.contains(t)) << t.toStdString() << " in " << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1.250,00")) || metin.contains(QStringLiteral("1250"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("TK-8"))) << "only the current row";
}

} // namespace

namespace {

// "Devirli Kasa Raporu" and "Kasa Hareket Analizi" preview their shipped
// layouts (F4) with the listed rows and totals.
TEST_F(FinansYol, TheCashReportsPreviewTheirShippedLayouts) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    // The layouts ask for their rows by module and dataset name. Just the cash list is offered
    // here; another name gets null.
    hassasiyet::ModulKaydet(QStringLiteral("D_Kasa"), [](const QString& d) -> db::DataSet* {
        return d == QLatin1String("KasaHr_Ara_Ds") ? &D_Kasa->KasaHr_Ara_Ds : nullptr;
    });
    const QDate bugun = finans::Bugun();
    // One cash movement of 4321, dated today, so it falls into the period the reports list. The
    // amount isn't used elsewhere in the test's data, so finding it in the text means this row.
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, "
                                              "KPBDVZ, KPB_TUTAR, ACIKLAMA) VALUES (1, ?, '0', 'E1', 'MERKEZ', '0', '1', "
                                              "4321, 'tahsilat')"),
                               {bugun});
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    QString metin;
    int onizleme = 0;
    onizlemeYakala(metin, onizleme);
    const struct {
        const char* item;
        const char* baslik;
    } cases[] = {{"GenelKasaRaporu1", "KASA RAPORU"}, {"KasaHareketAnalizi1", "KASA HAREKET ANALİZİ"}};
    for (const auto& c : cases) {
        // Emptied for each report, so the second can't pass on the text left by the first.
        metin.clear();
        bool acildi = false;
        // Both reports derive from the common list form, so one wait on the base class serves
        // both. F2 fills the list, and F4 then prints what is listed.
        testmodal::whenOpen<TListeFormF>([&](TListeFormF* l) {
            acildi = true;
            QApplication::setActiveWindow(l);
            QTest::keyClick(l, Qt::Key_F2);
            QTest::keyClick(l, Qt::Key_F4);
            l->close();
        });
        EXPECT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(c.item))) << c.item;
        EXPECT_TRUE(acildi) << c.item;
        EXPECT_TRUE(metin.contains(QString::fromUtf8(c.baslik))) << c.item << " " << metin.toStdString()
                                                                  << mesajlar.join('|').toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("4.321,00")) || metin.contains(QStringLiteral("4321")))
            << c.item << " " << metin.toStdString();
    }
    report::PreviewHook = nullptr;
}

} // namespace

namespace {

// Changes one setting in the row SetUp appended; edit() keeps it a single row. Tests call it
// before opening the form, so the form finds the new value whether it reads it at creation or
// later.
void ayarYaz(const char* Alan, const char* Deger) {
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    a.edit();
    a.fieldByName(QString::fromLatin1(Alan)).setValue(QString::fromLatin1(Deger));
    a.post();
}

// The movement card's currency controls on a local instalment of an account
// that keeps dollars: "Döviz işlemi" takes the account's currency and the
// day's rates, "Döviz" and 100 typed give 100 × 30 at the buying rate, the
// rate dialog's buying rate of 32 gives 3200; the save is read back.
TEST_F(FinansYol, TheMovementCardSavesAnInstalmentInCurrencyWithTheRateDialogsRate) {
    ayarYaz("DVZ_ISLEM3", "1");
    // C5 keeps dollars but its instalment of 400 is a local one, which lets the test switch it
    // over. C6 has no currencies and is for the counter-check at the end. Today's rate is 30
    // buying and 31 selling.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL, DVZBRM) VALUES (5, 'C5', 'Alıcı', '1', "
                          "'USD')",
                          "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (6, 'C6', 'Yerel', '0')",
                          "INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 1, 'USD', 30, "
                          "31, CURRENT_DATE)",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TAKSIT, ODEDI, TUTAR_TURU, "
                          "TK_TUTAR, TUTAR, KPBDVZ, DVZKUL, TARIHI, VADE) VALUES (1, 5, 'C5', 'Alıcı', 'Taksit', '1', "
                          "'0', '1', 400, 400, '1', '0', CURRENT_DATE, CURRENT_DATE + 30)"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    bool kurlar = false;
    taksitKartinda([&](TK_TaksitHrkF* k) {
        finansform::TCariHrDoviz& d = *k->Doviz;
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_EQ(h.recordCount(), 1);
        k->PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(d.DBCheckDVZKUL->isVisibleTo(k)) << "the account keeps currencies";
        EXPECT_EQ(d.LabelCariDVZ->text(), QStringLiteral("USD"));
        EXPECT_FALSE(d.DBRadioGroup1->isVisibleTo(k)) << "a local row";
        EXPECT_FALSE(d.GroupBoxDOVIZ->isVisibleTo(k));
        // Clicked near the left edge, on the box itself. The click puts the row into edit state
        // and fills in the account's currency and today's rates, all three checked below.
        QTest::mouseClick(d.DBCheckDVZKUL, Qt::LeftButton, {}, QPoint(6, d.DBCheckDVZKUL->height() / 2));
        ASSERT_EQ(h.state(), db::DataSetState::Edit);
        EXPECT_EQ(finans::Metin(h, "DVZKUL"), QStringLiteral("1"));
        EXPECT_EQ(finans::Metin(h, "DVZBRM"), QStringLiteral("USD"));
        EXPECT_DOUBLE_EQ(h.fieldByName(QStringLiteral("DVZ_ALIS")).asFloat(), 30);
        ASSERT_TRUE(d.GroupBoxDOVIZ->isVisibleTo(k));
        // One of the two amounts is typed and the other calculated, and just the typed one is
        // enabled. KPBDVZ '1' means the local amount leads; after the switch to '0' the currency
        // amount does.
        EXPECT_FALSE(k->RxDBTKDOVIZ->isEnabled()) << "KPB: the local amount is typed";
        d.DBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();  // "Döviz"
        EXPECT_EQ(finans::Metin(h, "KPBDVZ"), QStringLiteral("0"));
        EXPECT_TRUE(k->RxDBTKDOVIZ->isEnabled());
        EXPECT_FALSE(k->RxDBTKTUTAR->isEnabled());
        k->RxDBTKDOVIZ->setFocus();
        // Selects the old amount so that the typed digits replace it and aren't added to it.
        k->RxDBTKDOVIZ->selectAll();
        QTest::keyClicks(k->RxDBTKDOVIZ, QStringLiteral("100"));
        QTest::keyClick(k->RxDBTKDOVIZ, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(h.fieldByName(QStringLiteral("TK_TUTAR")).asFloat(), 3000);
        // the rate dialog on the row: a buying rate of 32
        testmodal::whenOpen<TK_KurGosterF>([&](TK_KurGosterF* r) {
            kurlar = true;
            QApplication::setActiveWindow(r);
            EXPECT_EQ(r->DBTextSIMGE->text(), QStringLiteral("USD"));
            r->RxDBALIS->setFocus();
            r->RxDBALIS->selectAll();
            QTest::keyClicks(r->RxDBALIS, QStringLiteral("32"));
            // Tab takes the 32 out of the edit and into the row before Escape closes the dialog.
            // Escape must not undo it: the amount checked after the dialog is already 100 × 32 =
            // 3200.
            QTest::keyClick(r->RxDBALIS, Qt::Key_Tab);
            QTest::keyClick(r, Qt::Key_Escape);
        });
        QApplication::setActiveWindow(k);
        // Ctrl+K opens the rate dialog and returns when it has closed, so the wait for it is armed
        // above.
        QTest::keyClick(k, Qt::Key_K, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(h.fieldByName(QStringLiteral("TK_TUTAR")).asFloat(), 3200);
        QApplication::setActiveWindow(k);
        QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_TRUE(kurlar);
    // The row as stored, in one string: "10" is DVZKUL 1 followed by KPBDVZ 0, then the currency,
    // the rates 32/31, the 100 dollars and the 3200 local. The selling rate keeps its 31, as just
    // the buying rate was changed.
    EXPECT_EQ(D_Genel->Lumora_DB
                  .scalar(QStringLiteral("SELECT DVZKUL || KPBDVZ || ' ' || DVZBRM || ' ' || CAST(DVZ_ALIS AS INTEGER) || "
                                         "'/' || CAST(DVZ_SATIS AS INTEGER) || ' ' || CAST(TK_DOVIZ AS INTEGER) || ' ' || "
                                         "CAST(TK_TUTAR AS INTEGER) FROM CARIHR WHERE BLCHKODU = 1"))
                  .toString(),
              QStringLiteral("10 USD 32/31 100 3200"));
    // an account without currencies: no currency control, no foreign column
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{6, QStringLiteral("C6")}; };
    bool yerel = false;
    // Written out and not done with taksitKartinda, because that helper installs its own account
    // choice, C5.
    testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
        yerel = true;
        testmodal::whenOpen<TK_TaksitF>([](TK_TaksitF* t) { t->close(); });
        QApplication::setActiveWindow(k);
        QTest::keyClick(k, Qt::Key_F5);
        finansform::TCariHrDoviz& d = *k->Doviz;
        EXPECT_FALSE(d.DBCheckDVZKUL->isVisibleTo(k));
        EXPECT_FALSE(d.LabelCariDVZ->isVisibleTo(k));
        EXPECT_FALSE(d.GroupBoxDOVIZ->isVisibleTo(k));
        // The column goes along with the controls, and the local amount is enabled since there is
        // no other to type.
        EXPECT_TRUE(k->DBGrid1->isColumnHidden(k->DBGrid1->ColumnByFieldName(QStringLiteral("TK_DOVIZ"))));
        EXPECT_TRUE(k->RxDBTKTUTAR->isEnabled());
        k->close();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("TaksitGirii1")));
    EXPECT_TRUE(yerel);
    liste::secimler().CariAra = nullptr;
}

// "Seri Senet Basımı": the debtor by F5, a stored plan of four notes by F8
// (its remainder on the first), the notes' dates stepped by one month and ten
// days, and the blank-filling preview (F4) printing them on the shipped layout.
TEST_F(FinansYol, SerialNotesComeFromAPlanAndPrintOnTheShippedLayout) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    ayarYaz("PRBRHASSAS", "2");
    // The plan's total of 1000.01 is 4 × 250 plus a remainder of 0.01, which belongs on the first
    // note. The step between notes is one month and ten days, and there is no down payment.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, TEL1, VERGI_DR, VERGI_NO, ADRES1, "
                          "KEFIL_ADISOYADI, DVZKUL) VALUES (5, 'C5', 'Alıcı', 'Ali', 'Kaya', '555', 'Merkez', '123', "
                          "'Çarşı Sk. 1', 'Veli Can', '0')",
                          "INSERT INTO TAKSIT (BLTKKODU, TAKSIT_ADI, TAKSIT_ADEDI, TAKSIT_AY, TAKSIT_GUN, TAKSIT_KSTEKLE, "
                          "TAKSIT_IS_TURU, ACIKLAMA, TUTARI_BRCLNDR, KPBDVZ, TOPLAM, TPL_KUSURAT, TPL_TAKSIT, TPL_KSTMIK, "
                          "TUTAR_TURU, PESINAT) VALUES (1, 'DORT', 4, 1, 10, '1', 'Taksit', 'Mobilya', '1', '1', 1000.01, "
                          "0, 250, 0.01, '1', 0)"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    D_Taksit->PlanAc(1);
    // Makes the plan's detail rows, which the picker lists: the document row and four instalments,
    // five in all.
    ASSERT_TRUE(D_Taksit->DetayOlustur());
    D_Taksit->Taksit_Ds.close();
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
    QString metin;
    int onizleme = 0;
    onizlemeYakala(metin, onizleme);
    const QString secim = ZtGenel1->IniDizini() + QStringLiteral("SeriSenetBosOZR.ini");
    QFile::remove(secim);
    bool acildi = false, secildi = false;
    testmodal::whenOpen<TK_SeriSenetF>([&](TK_SeriSenetF* f) {
        acildi = true;
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(SeriSenetAcik);
        EXPECT_TRUE(f->BtnKomple->isVisibleTo(f));
        QTest::keyClick(f, Qt::Key_F5);
        EXPECT_EQ(f->EditCRKODU->text(), QStringLiteral("C5"));
        EXPECT_EQ(f->EditVERGI->text(), QStringLiteral("Merkez 123"));
        EXPECT_EQ(f->EditKEFIL->text(), QStringLiteral("Veli Can"));
        testmodal::whenOpen<TA_TaksitAraF>([&](TA_TaksitAraF* a) {
            secildi = true;
            QApplication::setActiveWindow(a);
            EXPECT_TRUE(D_Taksit->TaksitSeciciAcik);
            // The expected text is made with the program's own display format, so the check holds
            // whatever number of decimals is set.
            EXPECT_EQ(D_Taksit->Taksit_Ara_Ds.fieldByName(QStringLiteral("TOPLAM2")).asString(),
                      db::formatFloat(KpbDisplayFormat, 1000.01));
            EXPECT_EQ(D_Taksit->TaksitDtAra_Ds.recordCount(), 5) << "the document row and four instalments";
            finansform::tarihYaz(a->DateILKTAKSIT, QDate(2025, 1, 15));
            QTest::keyClick(a, Qt::Key_F8);
            // F8 in the picker applies the plan and closes the window. If it is still open, a
            // check refused it and the recorded messages say why.
            EXPECT_FALSE(a->isVisible()) << mesajlar.join('|').toStdString();
        });
        QTest::keyClick(f, Qt::Key_F8);
        ASSERT_TRUE(secildi);
        EXPECT_FALSE(D_Taksit->TaksitSeciciAcik);
        db::DataSet& r = f->RxMData;
        ASSERT_EQ(r.recordCount(), 4);
        // Each date is counted from the first, not from the one before: note n is n months plus 10
        // × n days later. The third is 15 March plus 20 days, 4 April; the fourth is 15 April plus
        // 30 days, 15 May. Stepping from 4 April would end on 14 May.
        const QList<QDate> vadeler{QDate(2025, 1, 15), QDate(2025, 2, 25), QDate(2025, 4, 4), QDate(2025, 5, 15)};
        QStringList yazilar;
        int i = 0;
        for (r.first(); !r.eof(); r.next(), ++i) {
            EXPECT_EQ(r.fieldByName(QStringLiteral("Tarih")).asDate(), vadeler[i]) << i;
            // 250 + 0.01 on the first note and 250 on the others add up to the plan's 1000.01.
            EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("Miktar")).asFloat(), i == 0 ? 250.01 : 250.0) << i;
            EXPECT_EQ(r.fieldByName(QStringLiteral("ADI")).asString(), QStringLiteral("Ali"));
            yazilar << r.fieldByName(QStringLiteral("YAZIILE")).asString();
        }
        EXPECT_FALSE(yazilar[0].isEmpty());
        EXPECT_EQ(yazilar[0], yazilar[1]) << "the words hold the plain instalment, not the remainder";
        // F4: the blank-filling preview, its choice file seeded
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F4);
        ASSERT_EQ(onizleme, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(QFile::exists(secim));
        ASSERT_EQ(f->Senet_T.recordCount(), 4);
        f->Senet_T.first();
        // With no PR_ORAN set in this test the decimals stay in the amount and the minor unit
        // field holds dashes. The next test sets it and gets the two parts separately.
        EXPECT_EQ(f->Senet_T.fieldByName(QStringLiteral("TUTARI")).asString(), QStringLiteral("#250,01TL#"));
        EXPECT_EQ(f->Senet_T.fieldByName(QStringLiteral("KURUS")).asString(), QStringLiteral("-----"));
        EXPECT_EQ(f->Senet_T.fieldByName(QStringLiteral("ADI_SOYADI")).asString(), QStringLiteral("Ali Kaya"));
        // The due dates are printed with Turkish month names, whatever the language of the machine
        // running the test.
        for (const char* t : {"15 Ocak 2025", "25 Şubat 2025", "4 Nisan 2025", "15 Mayıs 2025", "#250,01TL#", "Ali Kaya",
                              "Veli Can", "Mobilya"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(t))) << t << " in " << metin.toStdString();
        f->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("SeriSenetBasm1")));
    EXPECT_TRUE(acildi);
    EXPECT_FALSE(SeriSenetAcik);
    report::PreviewHook = nullptr;
    liste::secimler().CariAra = nullptr;
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT COUNT(*) FROM CEKSENET").toInt(), 0) << "a print job only";
}

// The bulk entry: its one message, then equal notes whose minor units stand
// apart; the note settings kept between openings; the advanced report mode
// leaves one print button.
TEST_F(FinansYol, BulkNotesKeepTheirMinorUnitsAndTheSettingsStay) {
    ayarYaz("PRBRHASSAS", "2");
    // A rate of 1/100 means two digits of minor units, as the KurusBasamagi check further down
    // shows. It makes 1250.50 split into 1250 and 50.
    ayarYaz("PR_ORAN", "1/100");
    ayarYaz("PR_KCSIMGE", "Kr");
    bool acildi = false;
    testmodal::whenOpen<TK_SeriSenetF>([&](TK_SeriSenetF* f) {
        acildi = true;
        QApplication::setActiveWindow(f);
        testmodal::whenOpen<TK_SeriSenetTkF>([&](TK_SeriSenetTkF* t) {
            QApplication::setActiveWindow(t);
            mesajlar.clear();
            // Pressed with the fields still empty, so more than one check fails, yet a single
            // message is expected and the window stays open.
            QTest::mouseClick(t->BtnUygula, Qt::LeftButton);
            EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("İşlem Tutarını giriniz.")}) << "only the last failing check";
            EXPECT_TRUE(t->isVisible());
            finansform::tarihYaz(t->DateILKTAKSIT, QDate(2024, 8, 3));
            // The amount is per note and isn't divided by the count: three notes are made, each
            // with 1250 in Miktar and 50 in Kurus.
            t->EditTUTAR->SetValue(1250.5);
            t->ComboADET->setCurrentText(QStringLiteral("3"));
            t->EditACIKLAMA->setText(QStringLiteral("Peşin"));
            mesajlar.clear();
            QTest::mouseClick(t->BtnUygula, Qt::LeftButton);
            EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Senet Taksitlendirme İşlemi tamamlandı...")});
        });
        QTest::keyClick(f, Qt::Key_F7);
        db::DataSet& r = f->RxMData;
        ASSERT_EQ(r.recordCount(), 3);
        for (r.first(); !r.eof(); r.next()) {
            EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("Miktar")).asFloat(), 1250);
            EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("Kurus")).asFloat(), 50);
        }
        r.last();
        // Third note of three, monthly from 3 August: two steps on, 3 October.
        EXPECT_EQ(r.fieldByName(QStringLiteral("Tarih")).asDate(), QDate(2024, 10, 3));
        testmodal::whenOpen<TSAyarF>([](TSAyarF* a) {
            QTest::mouseClick(a->BtnDefault, Qt::LeftButton);
            a->EditALACAKLI->setText(QStringLiteral("Deniz Tic."));
            QTest::mouseClick(a->BtnKapat, Qt::LeftButton);
        });
        // Opens the settings window and returns when it has closed. SenetAyarla then fills the
        // print table again, so that it carries the new creditor.
        f->SenetAyari->trigger();
        f->SenetAyarla();
        db::DataSet& s = f->Senet_T;
        s.first();
        // The figures stand apart here: the amount has no decimals and the 50 is in KURUS. The
        // same split holds for the words, where the joined text must end with those of the minor
        // units.
        EXPECT_EQ(s.fieldByName(QStringLiteral("TUTARI")).asString(), QStringLiteral("#1250TL#"));
        EXPECT_EQ(s.fieldByName(QStringLiteral("KURUS")).asString(), QStringLiteral("50"));
        EXPECT_EQ(s.fieldByName(QStringLiteral("VADE_YAZI")).asString(), QString::fromUtf8("3 Ağustos 2024"));
        EXPECT_EQ(s.fieldByName(QStringLiteral("YAZI_ILE2")).asString(), ZtGenel1->SayiyiYaziyaCevir(50, 0, "Kr", ""));
        EXPECT_TRUE(s.fieldByName(QStringLiteral("YAZI_ILE_BIRLESIK")).asString().endsWith(
            s.fieldByName(QStringLiteral("YAZI_ILE2")).asString()));
        EXPECT_EQ(s.fieldByName(QStringLiteral("SENET_TURU")).asString(), QStringLiteral("in"));
        EXPECT_EQ(s.fieldByName(QStringLiteral("BEDEL_TURU")).asString(), QStringLiteral("Nakten"));
        EXPECT_EQ(s.fieldByName(QStringLiteral("ALACAKLI")).asString(), QStringLiteral("Deniz Tic."));
        f->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("SeriSenetBasm1")));
    ASSERT_TRUE(acildi);
    // opened again: the settings are back, the series is gone; one print button
    ayarYaz("GELISMISRAPOR", "1");
    acildi = false;
    testmodal::whenOpen<TK_SeriSenetF>([&](TK_SeriSenetF* f) {
        acildi = true;
        // The form is created anew, so its series is empty, while the settings come back from
        // storage with the creditor entered before.
        EXPECT_EQ(f->RxMData.recordCount(), 0);
        EXPECT_EQ(f->Ayarlar.StoredValue1(QStringLiteral("ALACAKLI")).toString(), QStringLiteral("Deniz Tic."));
        EXPECT_FALSE(f->BtnKomple->isVisibleTo(f));
        EXPECT_EQ(f->BtnBosluk->text(), QString::fromUtf8("Yazdır"));
        f->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("SeriSenetBasm1")));
    EXPECT_TRUE(acildi);
}

// The plan card's search (F5): refused while a plan is typed; a prefix of the
// chosen column lists the plans it starts, Enter opens the current one alone.
TEST_F(FinansYol, ThePlanSearchOpensTheChosenPlanAlone) {
    // The second plan's code starts with the dotted capital İ, chosen for the case test below.
    for (const char* s : {"INSERT INTO TAKSIT (BLTKKODU, TAKSIT_ADI, TAKSIT_ADEDI, OZEL_KODU, KPBDVZ, TOPLAM, TUTAR_TURU) "
                          "VALUES (1, 'ALFA', 2, 'X1', '1', 100, '1')",
                          "INSERT INTO TAKSIT (BLTKKODU, TAKSIT_ADI, TAKSIT_ADEDI, OZEL_KODU, KPBDVZ, TOPLAM, TUTAR_TURU) "
                          "VALUES (2, 'BETA', 3, 'İZ', '1', 300, '1')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    bool acildi = false, arandi = false;
    testmodal::whenOpen<TK_TaksitF>([&](TK_TaksitF* k) {
        acildi = true;
        QApplication::setActiveWindow(k);
        mesajlar.clear();
        // The card opens on a new, unsaved plan, so the first F5 is refused. F3 drops that plan
        // and the second F5 gets through.
        QTest::keyClick(k, Qt::Key_F5);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Öncelikle Taksit kaydını tamamlayınız..")});
        QTest::keyClick(k, Qt::Key_F3);
        testmodal::whenOpen<TA_TaksitAra2F>([&](TA_TaksitAra2F* a) {
            arandi = true;
            QApplication::setActiveWindow(a);
            EXPECT_EQ(a->Ara_Q.recordCount(), 2) << "the first activation lists every plan";
            a->RadioButton2->setChecked(true);
            // Lower case "iz" must become "İZ" by the Turkish rule to find BETA. A plain
            // conversion gives "IZ", which starts neither code. The second radio button makes the
            // search go by the code and not by the name.
            a->Edit1->setText(QStringLiteral("iz"));
            QTest::keyClick(a, Qt::Key_F2);
            ASSERT_EQ(a->Ara_Q.recordCount(), 1) << "the Turkish capital of the typed prefix";
            EXPECT_EQ(a->Ara_Q.fieldByName(QStringLiteral("TAKSIT_ADI")).asString(), QStringLiteral("BETA"));
            EXPECT_EQ(a->Ara_Q.fieldByName(QStringLiteral("TOPLAM2")).asString(), db::formatFloat(KpbDisplayFormat, 300));
            QTest::keyClick(a, Qt::Key_Return);
        });
        QTest::keyClick(k, Qt::Key_F5);
        EXPECT_TRUE(arandi);
        // Enter opens the plan by itself, so the card's query holds one record and not the whole
        // list.
        EXPECT_EQ(D_Taksit->Taksit_Ds.recordCount(), 1);
        EXPECT_EQ(D_Taksit->Taksit_Ds.fieldByName(QStringLiteral("TAKSIT_ADI")).asString(), QStringLiteral("BETA"));
        k->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("aksitlendirmePlanKayd1")));
    EXPECT_TRUE(acildi);
}

// Needs no database or program object, as these functions work on their arguments alone, so it
// runs outside the fixture.
TEST(SeriSenet, TheNoteTextsFollowTheirRules) {
    EXPECT_EQ(senet::VadeYazi(QDate(2024, 8, 3)), QString::fromUtf8("3 Ağustos 2024"));
    EXPECT_EQ(senet::VadeYazi(QDate(2024, 2, 5)), QString::fromUtf8("5 Şubat 2024"));
    // The minor units are the decimals taken at the given number of digits, rounded: 0.256 at two
    // digits gives 26, 10.5 at three gives 500. With zero digits there are none, so 3.4 gives 0.
    const struct {
        double tutar;
        int hassasiyet, kurus;
    } kuruslar[] = {{1250.5, 2, 50}, {0.25, 2, 25}, {0.256, 2, 26}, {10.5, 3, 500}, {7, 2, 0}, {3.4, 0, 0}};
    for (const auto& k : kuruslar) EXPECT_EQ(senet::Kurus(k.tutar, k.hassasiyet), k.kurus) << k.tutar;
    // The number of digits is the number of zeros in a rate of the form 1/10, 1/100 and so on. An
    // empty text or another rate, such as 1/5, gives 0.
    for (auto [oran, basamak] : {std::pair{"1/10", 1}, std::pair{"1/100", 2}, std::pair{"1/1000", 3},
                                 std::pair{"1/10000", 4}, std::pair{"", 0}, std::pair{"1/5", 0}})
        EXPECT_EQ(senet::KurusBasamagi(QString::fromLatin1(oran)), basamak) << oran;
    // For a foreign currency the setting is the digit count itself, so "2" gives 2. Its empty
    // value gives 3, unlike the empty rate above, which gives 0.
    EXPECT_EQ(senet::DovizKurusBasamagi(QStringLiteral("2")), 2);
    EXPECT_EQ(senet::DovizKurusBasamagi(QString()), 3) << "an empty ORAN spells three digits";
}

} // namespace

namespace {

// "Çek Kayıt" after an invoice's save left its account line current: the
// form shows no movement and takes no typing until F5 finds an account; the
// new movement is then a customer's cheque on the debit side.
TEST_F(FinansYol, TheChequeEntryStartsEmptyOverALineLeftCurrentAndF5StartsADebitCustomerCheque) {
    CariFormlariniKaydet();
    // The invoice line is a credit of 1234 with document number F-1. If the form showed it by
    // mistake, its fields wouldn't be blank.
    for (const char* s : {"INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                          "(5, 'C5', 'Alıcı Ltd', 'Ali', 'Kaya', '0')",
                          "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, IS_TURU, TUTAR_TURU, TUTAR, KPBDVZ, "
                          "DVZKUL, FATCARI, EVRAKNO, TARIHI, VADE) VALUES (1, 5, 'C5', 'Alıcı Ltd', 'Fatura', '0', 1234, "
                          "'1', '0', '1', 'F-1', '2026-03-01', '2026-03-01')"})
        D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    TZtAdQuery &c = D_Cari->Cari_Ds, &h = D_Cari->CariHr_Ds;
    // Reproduces what the invoice's save leaves behind: both global datasets open, with the old
    // line as the current record when the form comes up.
    finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=5"));
    finans::Ac(h, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=1"));
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{5, QStringLiteral("C5")}; };
    // Returns the text of the checked button, or an empty string when none is checked, which is
    // the state expected before an account is chosen.
    const auto isaretli = [](TsDBRadioGroup* g) {
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            if (b->isChecked()) return b->text();
        return QString();
    };
    bool acildi = false;
    testmodal::whenOpen<TK_CekSenHrkF>([&](TK_CekSenHrkF* k) {
        acildi = true;
        QApplication::setActiveWindow(k);
        EXPECT_EQ(k->DBComboBox1->currentText(), QString());
        EXPECT_EQ(k->DBEditEVRAKNO->text(), QString());
        EXPECT_EQ(k->RxDBKPB->text(), QString());
        EXPECT_EQ(isaretli(k->DBRadioGroup2), QString());
        // The dataset still has a current record, so a bound edit could start changing it. The
        // state staying in Browse shows the invoice line is protected.
        QTest::keyClicks(k->DBEditEVRAKNO, QStringLiteral("X"));
        EXPECT_EQ(h.state(), db::DataSetState::Browse) << "the line left current takes no typing";
        QTest::keyClick(k, Qt::Key_F5);
        QApplication::setActiveWindow(k);
        // F5 starts a new record and doesn't reuse the old one. The checks below read the preset
        // kind, side and cheque type from the controls and the account code from the record.
        ASSERT_EQ(h.state(), db::DataSetState::Insert);
        EXPECT_EQ(k->DBComboBox1->currentText(), QString::fromUtf8("Çek"));
        EXPECT_EQ(isaretli(k->DBRadioGroup2), QString::fromUtf8("Borç"));
        EXPECT_EQ(isaretli(k->DBRadioCEK), QString::fromUtf8("Müşteri Çeki"));
        EXPECT_EQ(finans::Metin(h, "CEK_TIPI"), QString::fromUtf8("Müşteri Çeki"));
        EXPECT_EQ(finans::Metin(h, "CARIKODU"), QStringLiteral("C5"));
        EXPECT_EQ(k->DBEditEVRAKNO->text(), QString());
        // A picture of the form for looking at; no check depends on it, and it goes with the
        // temporary folder.
        k->grab().save(dir.filePath(QStringLiteral("cek-kayit.png")));
        // The new movement is still open. With No as the answer, closing the form must not save
        // it.
        cevap = mrNo;
        k->close();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("ekKayt1")));
    liste::secimler().CariAra = nullptr;
    EXPECT_TRUE(acildi);
    // The line is read back as stored, with its number, kind and amount unchanged by the form's
    // opening, the typing and the new entry.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT EVRAKNO || '/' || IS_TURU || '/' || CAST(TUTAR AS INTEGER) "
                                                       "FROM CARIHR")).toString(),
              QStringLiteral("F-1/Fatura/1234"));
}

} // namespace

namespace {

// The preview window of a list's shipped layout is titled with the list's
// own title, not with the layout file's name.
TEST_F(FinansYol, AListsPreviewWindowShowsTheListsTitle) {
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    hassasiyet::ModulKaydet(QStringLiteral("D_Kasa"), [](const QString& d) -> db::DataSet* {
        return d == QLatin1String("KasaHr_Ara_Ds") ? &D_Kasa->KasaHr_Ara_Ds : nullptr;
    });
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, "
                                              "KPBDVZ, KPB_TUTAR, ACIKLAMA) VALUES (1, ?, '0', 'E1', 'MERKEZ', '0', '1', "
                                              "4321, 'tahsilat')"),
                               {finans::Bugun()});
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    QString liste, onizleme;
    bool acildi = false;
    testmodal::whenOpen<TListeFormF>([&](TListeFormF* l) {
        acildi = true;
        liste = l->ZTFormHeader1->Title();
        QApplication::setActiveWindow(l);
        QTest::keyClick(l, Qt::Key_F2);
        // No preview hook is set in this test, since the window itself is wanted. It is modal and
        // holds the F4 call, so a timer started beforehand has to look at it from inside.
        auto* t = new QTimer(qApp);
        QObject::connect(t, &QTimer::timeout, qApp, [&, t, l] {
            QWidget* w = QApplication::activeModalWidget();
            // The list is still the topmost modal window, so the preview isn't up yet; the timer
            // tries again in 5 ms.
            if (w == l) return;
            t->stop();
            t->deleteLater();
            // Any other window, a message for instance, is closed as well but leaves onizleme
            // empty, so the comparison at the end fails and the test doesn't hang.
            if (w && w->objectName() == QLatin1String("RaporOnizleme")) {
                onizleme = w->windowTitle();
                w->grab().save(dir.filePath(QStringLiteral("onizleme.png")));
            }
            testmodal::closeActive();
        });
        t->start(5);
        QTest::keyClick(l, Qt::Key_F4);
        l->close();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("GenelKasaRaporu1")));
    EXPECT_TRUE(acildi);
    // Without this, two empty titles would count as equal.
    EXPECT_FALSE(liste.isEmpty());
    EXPECT_EQ(onizleme, liste) << mesajlar.join('|').toStdString();
}

} // namespace
