// The production form from the main menu: a recipe typed with the keys
// (product by F5, an input by F6, labour by F9, saved by Alt+F2) and read
// back; a run of 10 with a scrap of 2 from "Üretim Yap" by its button.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/K_UretimU.h"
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
#include "tests/support/FinansModulleri.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class UretimFormTest : public ::testing::Test, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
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
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"DEPOKUL", "0"}, std::pair{"PARA_SIMGE", "TL"},
                            std::pair{"URT_OTONO", "0"}, std::pair{"STOKHR_ALISFYDEG", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        platform::setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        modulleriKur();
        stokMod = std::make_unique<TD_Stok>();
        urt = std::make_unique<TD_Uretim>();
        StokFormlariKaydet();
        UretimFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        const QVariantList stoklar[] = {{21, QStringLiteral("MASA"), QStringLiteral("Masa"), 0},
                                        {22, QStringLiteral("TAHTA"), QStringLiteral("Tahta"), 2},
                                        {23, QStringLiteral("VIDA"), QStringLiteral("Vida"), 2}};
        for (const QVariantList& s : stoklar)
            calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_ALIS) VALUES (?, ?, ?, ?)"), s);
        calistir(QStringLiteral("UPDATE STOK SET BIRIMI='Adet', DVZKUL='0', DEPOKUL='0', UYARI='0', KDV=20"));
    }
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
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s, {}); }
    void calistir(const QString& s, const QVariantList& v = {}) {
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

    // Opens the form by the menu item and runs Adim on it, then closes it.
    void formda(const char* Oge, std::function<void(TK_UretimF&)> Adim) {
        bool calisti = false;
        sonra([&] {
            auto* f = qobject_cast<TK_UretimF*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "the form did not open: " << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            for (const QString& s : mesajlar) EXPECT_FALSE(s.contains(U("Programda bir hata"))) << s.toStdString();
            cevaplar = {mrNo};
            f->close();
            if (f->isVisible()) f->hide();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    // A pick in the stock search opened by the key: the text typed, Enter.
    static void stokSec(QWidget& f, Qt::Key k, const QString& metin) {
        sonra([metin] {
            auto* a = testmodal::active<TA_StokAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, metin);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        QTest::keyClick(&f, k);
        QApplication::setActiveWindow(&f);
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Uretim> urt;
    QStringList mesajlar;
    QList<int> cevaplar;
};

TEST_F(UretimFormTest, ARecipeTypedWithTheKeysIsSavedWithItsLines) {
    formda("retimKayd1", [&](TK_UretimF& f) {
        EXPECT_FALSE(f.PanelURETIM->isVisibleTo(&f)) << "no run panel in recipe mode";
        QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier);
        stokSec(f, Qt::Key_F5, QStringLiteral("masa"));
        EXPECT_EQ(f.DBEditSTOKKODU->text(), QStringLiteral("MASA"));
        // no code yet: the save is refused and the recipe stays
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_TRUE(mesajlar.contains(U("Üretim Kodunu girmelisiniz..."))) << mesajlar.join('|').toStdString();
        f.DBEditURTKODU->setFocus();
        QTest::keyClicks(f.DBEditURTKODU, QStringLiteral("r-1"));
        EXPECT_EQ(f.DBEditURTKODU->text(), QStringLiteral("R-1"));
        f.DBEditISCILIK->setFocus();
        QTest::keyClicks(f.DBEditISCILIK, QStringLiteral("50"));
        stokSec(f, Qt::Key_F6, QStringLiteral("tahta"));
        stokSec(f, Qt::Key_F6, QStringLiteral("vida"));
        QTest::keyClick(&f, Qt::Key_F9);  // labour: half the material total of 4
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(urt->Uretim_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT URTKODU || '/' || STOKKODU || '/' || CAST(KPB_TOPTUTAR AS INTEGER) FROM URETIM"))
                  .toString(),
              QStringLiteral("R-1/MASA/6"));
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(CINSI || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') FROM "
                                 "(SELECT * FROM URT_HAR ORDER BY BLUR_HRKODU)"))
                  .toString(),
              U("Tahta:2 Vida:2 İşçilik:2"));
}

TEST_F(UretimFormTest, ARunOfTenWithAScrapOfTwoFromTheMenu) {
    calistir(QStringLiteral("INSERT INTO URETIM (BLURKODU, URTKODU, BLSTKODU, STOKKODU, CINSI, KPBDVZ, DVZKUL, DEPO_KUL, "
                            "KPB_ARATUTAR, KPB_ISCTOPTUTAR, KPB_TOPTUTAR) VALUES (1, 'R-1', 21, 'MASA', 'Masa', '1', '0', '0', 8, 0, 8)"));
    calistir(QStringLiteral("INSERT INTO URT_HAR (BLUR_HRKODU, BLURKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, FIRE, KPB_FIYAT, "
                            "KPB_TUTAR, KPBDVZ, DEPO_KUL) VALUES (1, 1, 22, 'TAHTA', 'Tahta', 4, 0, 2, 8, '1', '0')"));
    formda("retimYap1", [&](TK_UretimF& f) {
        ASSERT_TRUE(f.PanelURETIM->isVisibleTo(&f));
        EXPECT_EQ(f.Edit1->text(), U("MASA Masa Mamül Üretimi"));
        EXPECT_EQ(f.DateEditUT->date(), QDate(2026, 3, 2));
        f.SpinEditUA->setFocus();
        f.SpinEditUA->selectAll();
        QTest::keyClicks(f.SpinEditUA, QStringLiteral("10"));
        f.SpinFIRE->setFocus();
        f.SpinFIRE->selectAll();
        QTest::keyClicks(f.SpinFIRE, QStringLiteral("2"));
        EXPECT_TRUE(f.LabelMaliyet->text().startsWith(QStringLiteral("10"))) << f.LabelMaliyet->text().toStdString();
        mesajlar.clear();
        cevaplar = {mrYes};  // the wood is short: go on
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[0].contains(U("Stoğundan yeterli miktarda yok.")));
        EXPECT_EQ(mesajlar[1], U("MASA Masa\nStoğundan 8 Adet üretildi..."));
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || IS_TURU || ':' || CAST(MIKTARI AS INTEGER) || ':' || "
                                 "CAST(KPB_TUTAR AS INTEGER), ' ') FROM (SELECT * FROM STOKHR ORDER BY BLSHKODU)"))
                  .toString(),
              QStringLiteral("TAHTA:0:40:80 MASA:1:8:80"));
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(KPB_ARATUTAR AS INTEGER) || '/' || CAST(KPB_TOPTUTAR AS INTEGER) || '/' || "
                                 "PERSONEL FROM URT_RAPOR"))
                  .toString(),
              QStringLiteral("10/80/Yetkili"));
}

} // namespace
