// The stock reports opened from the main menu's items by the running
// program's registrations, filtered by keys; the items stay off while
// their forms are not registered.
#include "tests/support/TestHome.h"

#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "stock/forms/F_DepoEnvU.h"
#include "stock/forms/F_DepoHrkU.h"
#include "stock/forms/F_Envanter2U.h"
#include "stock/forms/F_EnvanterU.h"
#include "stock/forms/F_KarZararU.h"
#include "stock/forms/F_StGCrapU.h"
#include "stock/forms/F_StHarRapU.h"
#include "stock/forms/F_StokHrDonemU.h"
#include "stock/forms/StokRaporlari.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StokRaporYolu : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, mrNo);
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        a.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        a.fieldByName(QStringLiteral("PARA_SIMGE")).setValue(QStringLiteral("TL"));
        a.post();
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = FiyatHassasiyeti = 2;
        for (const char* s :
             {"INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_ALIS) VALUES (1, 'S1', 'x', 5)",
              "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, DEVIR, "
              "KPB_GMIK, KPB_GTUT) VALUES (1, 1, 'S1', '1', '2026-03-01', 4, 5, 20, '0', 4, 20)"})
            D_Genel->Lumora_DB.execute(QString::fromLatin1(s));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        stok = std::make_unique<TD_Stok>();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        stok.reset();
        p.reset();
        AktifKullanici.clear();
        StokHarRapTipi.clear();
        testdb::restoreHome();
    }
    // Runs the menu item; f gets the report of type R while it shows.
    template <class R> bool menuden(const char* Oge, std::function<void(R&)> f) {
        bool acildi = false;
        QTimer::singleShot(0, qApp, [&] {
            R* r = testmodal::active<R>();
            if (!r) return;
            acildi = true;
            QApplication::setActiveWindow(r);
            f(*r);
            r->reject();
        });
        return p->Ana->MenuCalistir(QString::fromLatin1(Oge)) && acildi;
    }
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stok;
    QStringList mesajlar;
};

TEST_F(StokRaporYolu, TheItemsAreOffUntilRegisteredThenOpenTheirReports) {
    p->Ana->MenuDurumYenile();
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("stokRaporu1"))) << "unregistered: the item is off";
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("ransferHareketRaporlar1")));
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("DepoMiktarBakiyeleri1")));
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();

    double kalan = -1;
    EXPECT_TRUE(menuden<TF_EnvanterF>("stokRaporu1", [&](TF_EnvanterF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        kalan = r.RxMData.fieldByName(QStringLiteral("KALAN_MIKTAR")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(kalan, 4);
    double deger = -1;
    EXPECT_TRUE(menuden<TF_Envanter2F>("EnvanterLIFOFIFO1", [&](TF_Envanter2F& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        deger = r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(deger, 20);
    double giren = -1;
    EXPECT_TRUE(menuden<TF_StGCrapF>("StokGirikRaporu1", [&](TF_StGCrapF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        giren = r.RxMData.fieldByName(QStringLiteral("TUTAR_GIREN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(giren, 20);
    QString tur;
    EXPECT_TRUE(menuden<TF_KarZarar>("StokKarZararRaporu1", [&](TF_KarZarar& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        tur = r.Toplam_T.fieldByName(QStringLiteral("KAR_ZARAR_TURU")).asString();
    }));
    EXPECT_EQ(tur, QString::fromUtf8("Sıfır")) << "bought 4 for 20, the 4 left valued at the card price 5";
    double donem = -1;
    EXPECT_TRUE(menuden<TF_StokHrDonemF>("DnemselHareketRaporu1", [&](TF_StokHrDonemF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        donem = r.Alt_T.fieldByName(QStringLiteral("TPL_KALAN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(donem, 4);
    QString baslik;
    int satir = -1;
    EXPECT_TRUE(menuden<TF_StHarRapF>("EskiHareketler2", [&](TF_StHarRapF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        satir = r.Alt_T.recordCount();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Stok Hareket Raporu"));
    EXPECT_EQ(satir, 1);
    EXPECT_TRUE(menuden<TF_StHarRapF>("EskiHareketler3", [&](TF_StHarRapF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        satir = r.StokHr_Ara_Ds.recordCount();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Stok Eski Hareketleri"));
    EXPECT_EQ(satir, 1);
}

TEST_F(StokRaporYolu, TheWarehouseInventoryOpensFromItsItem) {
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOADI, DEVIR_MIKTAR) VALUES "
                                              "(1, 1, 'A', 6)"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();
    double tutar = -1;
    EXPECT_TRUE(menuden<TF_DepoEnvF>("DepoMiktarBakiyeleri1", [&](TF_DepoEnvF& r) {
        QTest::keyClick(&r, Qt::Key_F3);
        tutar = r.Alt_T.fieldByName(QStringLiteral("TOPLAM")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(tutar, 30) << "6 in warehouse A at the purchase price 5";
}

TEST_F(StokRaporYolu, TheTransferListOpensFromItsItem) {
    D_Genel->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO DEPOHR (BLDHKODU, BLSTKODU, STKODU, STCINSI, MIKTARI, KAYIT_TARIHI, DEPOKODU_CIKAN, DEPOADI_CIKAN, "
        "DEPOKODU_GIREN, DEPOADI_GIREN) VALUES (1, 1, 'S1', 'x', 3, '2026-03-02', '01', 'A', '02', 'B')"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();
    QString baslik;
    double miktar = -1;
    EXPECT_TRUE(menuden<TF_DepoHrkF>("ransferHareketRaporlar1", [&](TF_DepoHrkF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        miktar = r.DepoHr_Ara_Ds.fieldByName(QStringLiteral("MIKTARI")).asFloat();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Depo Transfer Hareket Raporu"));
    EXPECT_DOUBLE_EQ(miktar, 3);
}

} // namespace
