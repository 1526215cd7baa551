#pragma once
// The current-account forms over a fresh year database: the administrator
// logged in, one cash desk, the forms registered as the program does.
#include "tests/support/TestHome.h"
#include "accounts/forms/CariFormlari.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "tests/accounts/CariFixture.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace carifx {

class CariFormTest : public CariTest {
protected:
    void SetUp() override {
        CariTest::SetUp();
        AktifKullanici = QStringLiteral("Yetkili");
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("Yetkili");
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (1, 'MERKEZ', 'x')"));
        ayar("KASA_ADI", "MERKEZ");
        ayar("CH_IS_TURU", "Havale");
        ayar("CH_TUTAR_TURU", "0");
        CariFormlariniKaydet();
    }
    void TearDown() override {
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        testdb::restoreHome();
        for (bool* b : {&CariAraAcik, &HizliCariAcik, &CariListesiAcik, &CariAraPazarlamaci, &KarttanAcildi,
                        &FormZinciriKapat, &CariHrkKarttan})
            *b = false;
        CariKurHesapSerbest = true;
        CariFormHedef = 0;
        SecilenCariBlKodu = -1;
        SecilenCariKodu.clear();
        CariTest::TearDown();
    }
    // Runs f on the next turn of the event loop (a modal window then shows).
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    static QString s(db::DataSet& d, const char* n) { return f(d, n).asString(); }
    static void bekle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
};

} // namespace carifx
