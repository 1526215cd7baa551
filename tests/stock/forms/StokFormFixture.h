#pragma once
// The stock fixture with the forms: a picture database, the company module
// for the rights, the program folder in the test's own folder, the stock
// forms registered and the administrator logged in.
#include "tests/support/TestHome.h"
#include "tests/stock/StokFixture.h"

#include "accounts/D_CariU.h"

#include "company/D_Sirket.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/StokFormlari.h"
#include "tests/support/Modal.h"

#include <QTimer>
#include <memory>

namespace stokfx {

class StokFormTest : public StokTest {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        StokTest::SetUp();
        g->Resim_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Picture, dir.path()));
        g->Resim_DB.connect();
        sirket = std::make_unique<TD_Sirket>();
        D_Sirket = sirket.get();
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        AktifKullanici = QStringLiteral("Yetkili");
        MiktarDisplayFormat = hassasiyet::DisplayMask(3);
        KpbDisplayFormat = FiyatDisplayFormat = DvzDisplayFormat = hassasiyet::DisplayMask(2);
        StokFormlariKaydet();
    }
    void TearDown() override {
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        StokAraAcik = HizliStokAcik = StokListeAcik = false;
        StokHrkKarttan = false;
        sirket.reset();
        D_Sirket = nullptr;
        StokTest::TearDown();
        testdb::restoreHome();
    }
    // Runs f on the modal window of type W once it shows (the first event-loop turn).
    template <class W> void modalda(std::function<void(W&)> f) {
        QTimer::singleShot(0, [f] {
            if (W* w = testmodal::active<W>()) f(*w);
        });
    }
    // Runs f on the modal window W once it shows, however many event-loop
    // turns come first (the bulk form shows after the list processed events
    // for each card); gives up and closes whatever is open after 60 s.
    template <class W> void gelince(std::function<void(W&)> f) {
        auto* t = new QTimer(qApp);
        auto kalan = std::make_shared<int>(6000);
        QObject::connect(t, &QTimer::timeout, qApp, [t, f, kalan] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
                t->deleteLater();
                t->stop();
                f(*w);
            } else if (--*kalan == 0) {
                t->deleteLater();
                t->stop();
                ADD_FAILURE() << "the window never showed";
                testmodal::closeActive();
            }
        });
        t->start(10);
    }
    // A staff member whose rights row says STOK_GOR = Deger.
    void personel(const char* Deger) {
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"),
                                     testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        D_Sirket->PerYetki_DS.close();
        D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('%1' AS CHAR(1)) AS STOK_GOR, CAST('0' AS CHAR(1)) "
                                                    "AS ST_KOD_DGS FROM RDB$DATABASE")
                                         .arg(QString::fromLatin1(Deger)));
        D_Sirket->PerYetki_DS.open();
        AktifKullanici = QStringLiteral("AHMET");
    }
    std::unique_ptr<TD_Sirket> sirket;
};

} // namespace stokfx
