// The main window's small services: the SMS program items from the menu,
// the price-logging predicates, the header's user section and the answers
// to a database-maintenance request.
#include "tests/shell/AnaFFixture.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/services/Klasor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QTest>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

class AnaFHizmetleriTest : public anafx::AnaFTest {};

// Each SMS item starts the program with its word; without the program the
// message says where to get it.
TEST_F(AnaFHizmetleriTest, SmsItemsStartTheProgramWithTheirWord) {
    const QString kayit = dir.filePath(QStringLiteral("kelimeler.txt"));
    QFile prg(UygulamaDizini() + QStringLiteral("kavrelon"));
    ASSERT_TRUE(prg.open(QIODevice::WriteOnly));
    prg.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(kayit).toUtf8());
    prg.close();
    prg.setPermissions(prg.permissions() | QFileDevice::ExeOwner);
    const struct {
        const char* Oge;
        const char* Kelime;
    } ogeler[] = {{"ekSMSGnder1", "TEKSMS"}, {"SMSHesab1", "AYAR"}, {"KalanKontrbilgisi1", "KONTOR"}, {"opluSMSletimRaporuAl1", "RAPOR"}};
    QStringList beklenen;
    for (const auto& o : ogeler) {
        EXPECT_TRUE(p->Ana->MenuCalistir(QLatin1String(o.Oge))) << o.Oge;
        beklenen << QLatin1String(o.Kelime);
        // the program runs on its own: wait for its line
        QStringList satirlar;
        for (int i = 0; i < 500; ++i) {
            QFile f(kayit);
            if (f.open(QIODevice::ReadOnly)) satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (satirlar.size() == beklenen.size()) break;
            QTest::qWait(10);
        }
        EXPECT_EQ(satirlar, beklenen);
    }
    EXPECT_TRUE(mesajlar.isEmpty());
    prg.remove();
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("ekSMSGnder1")));
    EXPECT_EQ(mesajlar, QStringList{U("Kavrelon.exe programı bulunamadı.\r\nBu programı Cd nizdeki ZT_ARAC klasöründen veya "
                                      "internet sitemizden edinebilirsiniz.")});
}

// The two predicates by the log interval and kind.
TEST_F(AnaFHizmetleriTest, PriceLoggingPredicates) {
    yil(QStringLiteral("INSERT INTO AYAR (BLAYKODU) VALUES (1)"));
    const struct {
        int Aralik, Tur;
        bool Satis, Stok;
    } durumlar[] = {{0, 3, false, false}, {5, 0, false, false}, {5, 1, false, true}, {5, 2, true, true}, {5, 3, true, true}, {5, 4, false, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.Aralik) + "/" + std::to_string(d.Tur));
        yil(QStringLiteral("UPDATE AYAR SET STOK_FIYAT_LOG_ARALIGI = %1, STOK_FIYAT_LOG_TURU = %2").arg(d.Aralik).arg(d.Tur));
        D_Genel->Ayar_Ds.close();
        D_Genel->Ayar_Ds.open();
        EXPECT_EQ(anaf::SatisFiyatiLoglama(), d.Satis);
        EXPECT_EQ(anaf::StokFiyatLoglama(), d.Stok);
    }
}

// The header's user line logs off like the menu: refused while the
// taxpayer-list update runs.
TEST_F(AnaFHizmetleriTest, UserSectionRefusedWhileTheUpdateRuns) {
    QSemaphore basladi, birak;
    p->Ana->JvThreadGIB->OnExecute = [&](gib::TThGibParams) {
        basladi.release();
        birak.acquire();
    };
    ASSERT_TRUE(p->Ana->JvThreadGIB_Execute(false, true));
    basladi.acquire();
    p->Ana->BtnKullanici->setText(QStringLiteral("Kullanıcı"));
    QTest::mouseClick(p->Ana->BtnKullanici, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{U("e-Fatura Güncelleme işlemi devam etmektedir.")});
    EXPECT_EQ(p->Ana->BtnKullanici->text(), QStringLiteral("Kullanıcı"));
    birak.release();
    p->Ana->JvThreadGIB->WaitFor();
}

// A maintenance request on the server: the message, the database files of
// every company folder and of the data folder, the databases disconnected,
// the registered rebuild run; on a client only the message.
TEST_F(AnaFHizmetleriTest, MaintenanceRequest) {
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.connect();
    s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD) VALUES (1, 'ACME', 'Acme')"));
    s.Transaction().commit();
    D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
    D_Sirket->Sirket_Ds.open();
    const QString veri = D_Sirket->VeriDizini;
    QDir().mkpath(veri + QStringLiteral("ACME/2026"));
    for (const QString& f : {veri + QStringLiteral("ACME/2026/LUMORA.FDB"), veri + QStringLiteral("SIRKET.FDB"),
                             veri + QStringLiteral("notlar.txt")}) {
        QFile d(f);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    }
    QStringList dosyalar;
    QString log;
    const anaf::TBackupRestore eski = anaf::DBBackupRestore;
    anaf::DBBackupRestore = [&](const QStringList& D, const QString&, const QString& L) {
        dosyalar = D;
        log = L;
    };
    GirisEkraniAcik = true;  // the login shows: the request ends quietly
    EXPECT_FALSE(platform::runAtBoundary([] {
        anaf::ZTFBUtil1ODSServer();
        return true;
    }));
    dosyalar.sort();
    EXPECT_EQ(dosyalar, (QStringList{veri + QStringLiteral("ACME/2026/LUMORA.FDB"), veri + QStringLiteral("SIRKET.FDB")}));
    EXPECT_EQ(log, veri + QStringLiteral("DBRepair.Log"));
    EXPECT_FALSE(D_Sirket->Sirket_DB.Connected());
    EXPECT_FALSE(D_Genel->Lumora_DB.Connected());
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.")));
    mesajlar.clear();
    EXPECT_FALSE(platform::runAtBoundary([] {
        anaf::ZTFBUtil1ODSClient();
        return true;
    }));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(U("\"Yetkili\" olarak oturum açınız.")));
    GirisEkraniAcik = false;
    anaf::DBBackupRestore = eski;
}

} // namespace
