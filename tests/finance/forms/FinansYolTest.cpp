// The cash and currency forms through the main menu's items: each item is
// on once its form is registered and opens it; the cash-bank entry runs the
// cash card in its bank mode and clears the mode on the way out.
#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/K_BankaTrnsU.h"
#include "finance/forms/K_BankaU.h"
#include "finance/forms/FinansFormlari.h"
#include "finance/forms/K_DovizU.h"
#include "finance/forms/K_KasaHrU.h"
#include "finance/forms/K_KasaTrU.h"
#include "finance/forms/K_KurGirU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/ZtDBControls.h"

#include "shell/mainwindow/ModGlobal.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FinansYol : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"KASA_ADI", "MERKEZ"}})
            a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
        a.post();
        for (const char* s : {"INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'MERKEZ', 'x')",
                              "INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 31)",
                              "INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (1, 'ZIRAAT', 'TL')"})
            D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        banka = std::make_unique<TD_Banka>();
        cekSen = std::make_unique<TD_CekSen>();
        D_Kasa = kasa.get();
        D_Banka = banka.get();
        D_CekSen = cekSen.get();
        FinansFormlariniKaydet();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        doviz::formlar() = {};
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

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cekSen;
    QStringList mesajlar;
    int cevap = mrYes;
};

// Once the form of class T opens: the flag set, Is run, the form closed.
template <class T>
void bekle(bool& Acildi, std::function<void(T*)> Is = {}) {
    testmodal::whenOpen<T>([&Acildi, Is](T* f) {
        Acildi = true;
        if (Is) Is(f);
        if (f->isVisible()) f->close();
    });
}

TEST_F(FinansYol, TheMenuItemsOpenTheirForms) {
    const struct {
        const char* item;
        std::function<void(bool&)> bekle;
    } cases[] = {
        {"DvizSabitleri1", [](bool& a) { bekle<TK_DovizF>(a); }},
        {"GnlkKurgirii1",
         [](bool& a) {
             bekle<TK_KurGirF>(a, [](TK_KurGirF*) {
                 EXPECT_EQ(D_Genel->DovizHr_Ds.state(), db::DataSetState::Insert);
                 D_Genel->DovizHr_Ds.cancel();
             });
         }},
        {"YeniKasaHareketi1",
         [](bool& a) {
             bekle<TK_KasaHrF>(a, [](TK_KasaHrF* k) {
                 EXPECT_EQ(D_Kasa->KasaHr_Ds.state(), db::DataSetState::Insert);
                 EXPECT_FALSE(k->GroupBoxBANKA->isVisibleTo(k));
                 D_Kasa->KasaHr_Ds.cancel();
             });
         }},
        {"KasaBankaGirii1",
         [](bool& a) {
             bekle<TK_KasaHrF>(a, [](TK_KasaHrF* k) {
                 EXPECT_TRUE(KasaBankaGirisi);
                 EXPECT_TRUE(k->GroupBoxBANKA->isVisibleTo(k));
                 D_Kasa->KasaHr_Ds.cancel();
             });
         }},
        {"KasaTransferi1", [](bool& a) { bekle<TK_KasaTrF>(a); }},
        {"BankaKayd1", [](bool& a) { bekle<TK_BankaF>(a, [](TK_BankaF*) { EXPECT_TRUE(BankaKartAcik); }); }},
        {"BankaTransferi1", [](bool& a) { bekle<TK_BankaTrnsF>(a); }},
        {"MreriEvraklar1",
         [](bool& a) {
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
             bekle<TF_CekSenAraF>(a, [](TF_CekSenAraF* l) {
                 EXPECT_TRUE(CekSenIslemleri);
                 EXPECT_TRUE(l->PageControl1->isTabVisible(l->PageControl1->indexOf(l->TabSheetISLEM)));
                 EXPECT_FALSE(l->ComboEVRAK_DR->isEnabled());
             });
         }},
    };
    for (const auto& c : cases) {
        const QString ad = QString::fromLatin1(c.item);
        const anamenu::Satir* s = anamenu::SatirBul(ad);
        ASSERT_TRUE(s) << c.item;
        EXPECT_TRUE(anamenu::Calisabilir(*s)) << c.item;
        bool acildi = false;
        c.bekle(acildi);
        EXPECT_TRUE(p->Ana->MenuCalistir(ad)) << c.item;
        EXPECT_TRUE(acildi) << c.item;
    }
    EXPECT_FALSE(KasaBankaGirisi);
    EXPECT_FALSE(CekSenIslemleri);
    EXPECT_FALSE(CekSenListeAcik);
    EXPECT_FALSE(BankaKartAcik);
    EXPECT_FALSE(KasaHrFAcik);
    EXPECT_FALSE(DovizKartiAcik);
    EXPECT_FALSE(KurGirisiAcik);
}

} // namespace
