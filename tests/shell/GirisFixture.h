#pragma once
// A program started on a demo data folder (one company "DEMO", year 2026)
// made from fresh template databases, with the login wired as at start.
#include "tests/support/TestHome.h"
#include "company/D_Sirket.h"
#include "company/DemoVeri.h"
#include "company/K_PasswordU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace girisfx {

inline constexpr int kYil = 2026;

// The server clock of the general component after a login: read from the company
// database, near this machine's clock, and kept running by its timer.
inline void sunucuSaatiIsliyor() {
    ASSERT_TRUE(ZtGenel1->ServerDate.isValid());
    EXPECT_LT(std::abs(ZtGenel1->ServerDate.secsTo(QDateTime::currentDateTime())), 120);
    const QDateTime ilk = ZtGenel1->ServerDate;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2500 && ZtGenel1->ServerDate.msecsTo(ilk) > -1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(ilk.msecsTo(ZtGenel1->ServerDate), 1000) << "the clock runs";
}

// Fresh templates in Dir, as the build makes them.
inline QString sablonlar(const QString& Dir) {
    QDir().mkpath(Dir + QStringLiteral("/DBBackup"));
    testdb::freshDatabase(schema::DbKind::Company, Dir, QStringLiteral("SIRKET.FDB"));
    testdb::freshDatabase(schema::DbKind::Year, Dir + QStringLiteral("/DBBackup"), QStringLiteral("Lumora.FDB"));
    testdb::freshDatabase(schema::DbKind::Picture, Dir + QStringLiteral("/DBBackup"), QStringLiteral("Resim.FDB"));
    return Dir;
}

class GirisTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        // the function libraries in the program folder, as the build puts them there
        const QString udf = QCoreApplication::applicationDirPath() + QStringLiteral("/UDF/");
        QDir().mkpath(dir.filePath(QStringLiteral("UDF")));
        for (const QString& f : QDir(udf).entryList(QDir::Files))
            QFile::link(udf + f, dir.filePath(QStringLiteral("UDF/") + f));
        IlkAcilis = true;
        YetkiliGiris = GirisKapanabilir = GirisEkraniAcik = KullaniciYetkiHatasi = false;
        SirketVeriYolu.clear();
        AktifKullanici.clear();
        SeciliSirketKodu = 0;
        SeciliCalismaYili = 0;
        anaf::ProgramiSonlandir = [this] { ++sonlandir; };
        anaf::OtoYedekFormuAc = [this] { ++yedekTeklifi; };  // the backup form
        secimiKaydet();
    }
    // The selection picks `secilecek` and the year without a form.
    void secimiKaydet() {
        anaf::SirketSecimFormuAc = [this] {
            ++secim;
            if (!D_Sirket->Sirket_Ds.locate(QStringLiteral("SIRKETKODU"), secilecek)) return false;
            SeciliCalismaYili = kYil;
            SirketVeriYolu = SirketYilKlasoru(*D_Sirket, kYil);
            return true;
        };
    }
    void TearDown() override {
        form.reset();
        p.reset();
        anaf::GirisFormuAc = nullptr;
        anaf::SirketSecimFormuAc = nullptr;
        anaf::OturumLoguYaz = nullptr;
        anaf::OtoYedekFormuAc = nullptr;
        GirisOrtami.YetkiKontrol = nullptr;
        testdb::restoreHome();
    }
    // The demo data folder under Veri (default: the program's Data folder).
    QString demo(QString Veri = {}) {
        if (Veri.isEmpty()) Veri = dir.filePath(QStringLiteral("Data"));
        DemoVeriKlasoruHazirla(Veri, sablonlar(dir.filePath(QStringLiteral("tpl"))), kYil);
        return Veri;
    }
    void baslat() {
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, 6);
        anaf::GirisKaydet();
        OturumLoguKaydet();
        anaf::GirisOrtaminiKur();
    }
    TK_PasswordF& yeniForm() {
        form = std::make_unique<TK_PasswordF>();
        form->show();
        return *form;
    }
    bool hicBagliDegil() const {
        return !D_Sirket->Sirket_DB.Connected() && !D_Genel->Lumora_DB.Connected() && !D_Genel->Resim_DB.Connected();
    }
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TK_PasswordF> form;
    QStringList mesajlar;
    QString secilecek = DemoSirketKodu;
    int sonlandir = 0, secim = 0, yedekTeklifi = 0;
};

} // namespace girisfx
