/*
 * Walks the whole way a user takes: log in to the demo company, open the wizard through the main
 * menu, back up, change the data, open the wizard again and restore. The wizard is modal, so each
 * run is scripted in a step armed before the menu item is called. Row counts taken before the
 * backup are compared with those after the restore.
 */
#include "accessories/AksesuarFormlari.h"
#include "accessories/YedekIslemleri.h"
#include "accessories/Yedekleme.h"
#include "platform/Clock.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarIni.h"
#include "tests/accessories/YedekFixture.h"
#include "tests/shell/GirisFixture.h"
#include "tests/support/Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class YedekYol : public girisfx::GirisTest {
protected:
    void TearDown() override {
        // The test's clock lambda refers to a local variable that is gone once the body has ended,
        // so the clock is reset first. The form and menu registrations are shared by the process
        // and are cleared before the base class tears down.
        platform::setClock({});
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        GirisTest::TearDown();
    }
};

// The click lands 6 pixels from the left edge at half height, on the indicator, since the free
// area to the right of the label may not react.
void sec(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

// The demo company backed up from the main menu and restored from its project.
TEST_F(YedekYol, TheMenuItemBacksUpTheDemoCompanyAndRestoresIt) {
    demo();
    baslat();
    AksesuarFormlariniKaydet();
    TK_PasswordF& g = yeniForm();
    QTest::keyClicks(g.EditPass, ayarini::VarsayilanADPSW);
    QTest::mouseClick(g.IQGrap1, Qt::LeftButton);
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('|').toStdString();
    const QDateTime saat(QDate(2026, 1, 11), QTime(1, 15, 30));
    platform::setClock([&] { return saat; });
    const QString hedef = dir.filePath("Yedekler");
    // Worked out from the same moment the clock serves, so the test knows the folder name before
    // the wizard creates it.
    const QString klasor = yedek::YedekKlasoru(hedef, DemoSirketKodu, girisfx::kYil, saat.date(), saat.time());
    const auto once = yedekfx::ozet(D_Genel->Lumora_DB);
    mesajlar.clear();
    // Set inside the step and checked after the menu call; without it a wizard that failed to open
    // would skip the expectations in the step unnoticed.
    bool acildi = false;
    testmodal::whenOpen<TYedekF>([&](TYedekF* f) {
        acildi = true;
        sec(f->RbYedekleme);
        QTest::keyClicks(f->EdtAd, "Demo");
        QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
        QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
        // The field may already hold a directory, and typed keys would be added to it.
        f->EdtHedef->clear();
        QTest::keyClicks(f->EdtHedef, hedef);
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        EXPECT_EQ(f->LblDurum->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
        QTest::mouseClick(f->BtnVazgec, Qt::LeftButton);
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("Yedekleme1")));
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(QFileInfo(klasor + "/Lumora.ZBK").size() > 0);
    EXPECT_TRUE(QFileInfo::exists(klasor + "/LUMORA.ZBB"));
    // a row more, then the restore takes it away again
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (990, 'YENI', 'x')"));
    // The row has to be really stored for its disappearance to prove the restore; an uncommitted
    // one would be lost on the disconnect anyway.
    D_Genel->Lumora_DB.Transaction().commit();
    acildi = false;
    testmodal::whenOpen<TYedekF>([&](TYedekF* f) {
        acildi = true;
        sec(f->RbGeriYukleme);
        f->ProjeSec(klasor + "/LUMORA.ZBB");
        QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        EXPECT_EQ(f->LblDurum->text(), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
        QTest::mouseClick(f->BtnVazgec, Qt::LeftButton);
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("Yedekleme1")));
    EXPECT_TRUE(acildi);
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << "the wizard connects again";
    // A live connection is not enough: the settings dataset has to be open again too, or the
    // program could not go on after the wizard.
    EXPECT_TRUE(D_Genel->Ayar_Ds.active());
    EXPECT_EQ(yedekfx::ozet(D_Genel->Lumora_DB), once);
}

} // namespace
