// The session-log and deleted-records-log viewers opened from their menu
// items, filtered, counted and purged as a user does it.
#include "accessories/AksesuarFormlari.h"
#include "accessories/F_DelLogU.h"
#include "accessories/F_PerLogU.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class LogYolu : public anafx::AnaFTest {
protected:
    void SetUp() override {
        AnaFTest::SetUp();
        D_Genel->Ayar_Ds.open();
        const QString bugun = QDate::currentDate().toString(Qt::ISODate);
        const QString dun = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        int k = 0;
        for (const auto& [durum, user, tarih] : std::initializer_list<std::tuple<const char*, const char*, QString>>{
                 {"1", "ali", bugun}, {"0", "ali", bugun}, {"1", "O'Neil", bugun}, {"1", "veli", dun}})
            sql("INSERT INTO PERSONEL_LOG (BLPLKODU, DURUM, USERNAME, TARIHI, SAATI) VALUES (?, ?, ?, ?, '10:00:00')",
                {++k, QString::fromLatin1(durum), QString::fromLatin1(user), tarih});
        k = 0;
        for (const auto& [modul, tarih] : std::initializer_list<std::pair<const char*, QString>>{
                 {"Cari", bugun}, {"Servis", bugun}, {"Stok", bugun}, {"Cari", dun}})
            sql("INSERT INTO DELETE_LOG (BLDLKODU, USERNAME, MODULU, TARIHI, KODU) VALUES (?, 'ali', ?, ?, 'E1')",
                {++k, QString::fromLatin1(modul), tarih});
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        AksesuarFormlariniKaydet();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    void sql(const char* s, const QVariantList& v = {}) { D_Genel->Lumora_DB.execute(QString::fromLatin1(s), v); }
    int sayi(const char* t) {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt();
    }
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
    static QStringList anahtarlar(TLogListesiF& f, const char* alan) {
        QStringList l;
        if (!f.Log_Ds.active()) return l;
        for (f.Log_Ds.first(); !f.Log_Ds.eof(); f.Log_Ds.next()) l << f.Log_Ds.fieldByName(QLatin1String(alan)).asString();
        l.sort();
        return l;
    }
    static void tus(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
};

TEST_F(LogYolu, TheSessionLogFiltersByUserStateAndDate) {
    ASSERT_TRUE(menuden<TF_PerLogF>("PersonelKontrol1", [&](TF_PerLogF& f) {
        EXPECT_FALSE(f.Log_Ds.active()) << "nothing is listed at opening";
        EXPECT_EQ(f.DateTARIHI1->Date(), QDate::currentDate());
        EXPECT_EQ(f.DateTARIHI2->Date(), QDate::currentDate());
        EXPECT_GE(f.ComboUSERNAME->findText("Yetkili"), 0);
        tus(&f, Qt::Key_F2);
        EXPECT_EQ(anahtarlar(f, "BLPLKODU"), (QStringList{"1", "2", "3"})) << "today by default";
        const struct {
            const char* user;
            int durum;
            bool tarihsiz;
            QStringList rows;
        } durumlar[] = {{"O'Neil", 0, false, {"3"}},    {"ali", 1, false, {"1"}}, {"ali", 2, false, {"2"}},
                        {" ", 0, true, {"1", "2", "3", "4"}}, {"veli", 0, true, {"4"}}};
        for (const auto& d : durumlar) {
            f.ComboUSERNAME->setEditText(QString::fromLatin1(d.user));
            f.RadioDURUM->SetItemIndex(d.durum);
            if (d.tarihsiz) {
                f.DateTARIHI1->SetDate(QDate());
                f.DateTARIHI2->SetDate(QDate());
            }
            QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
            EXPECT_EQ(anahtarlar(f, "BLPLKODU"), d.rows) << d.user << d.durum;
        }
        // "Hepsi" clears to today again
        tus(&f, Qt::Key_F3);
        EXPECT_EQ(anahtarlar(f, "BLPLKODU"), (QStringList{"1", "2", "3"}));
        QTest::mouseClick(f.ZtWinButtonKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(f.StatusPanel[1]->text(), "3");
        // the row colours by state
        f.Log_Ds.locate("BLPLKODU", 1);
        TZtCellParams c;
        f.ZTRXDBGrid1->OnGetCellParams(*f.ZTRXDBGrid1, nullptr, c, false);
        EXPECT_EQ(ztcolor::toQColor(c.Background), QColor(242, 245, 180));
        f.Log_Ds.locate("BLPLKODU", 2);
        f.ZTRXDBGrid1->OnGetCellParams(*f.ZTRXDBGrid1, nullptr, c, false);
        EXPECT_EQ(ztcolor::toQColor(c.Background), QColor(174, 255, 215));
    }));
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

TEST_F(LogYolu, TheDeletionLogFindsModulesByTheirBareWordAndTyped) {
    ASSERT_TRUE(menuden<TF_DelLogF>("Delete1", [&](TF_DelLogF& f) {
        EXPECT_FALSE(f.Log_Ds.active());
        f.ComboMODULU->setCurrentIndex(f.ComboMODULU->findText("Cari "));
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        EXPECT_EQ(anahtarlar(f, "BLDLKODU"), QStringList{"1"});
        f.ComboMODULU->setEditText("");
        QTest::keyClicks(f.ComboMODULU, "Servis");
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        EXPECT_EQ(anahtarlar(f, "BLDLKODU"), QStringList{"2"});
    }));
}

TEST_F(LogYolu, PurgingRemovesTheListedRowsOnlyAndAFailureLeavesThemAll) {
    // the last listed row refuses to go
    sql("CREATE EXCEPTION LOG_KORU 'korunuyor'");
    sql("CREATE TRIGGER LOG_KORU_T FOR PERSONEL_LOG BEFORE DELETE AS BEGIN IF (OLD.BLPLKODU = 3) THEN EXCEPTION LOG_KORU; END");
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    ASSERT_TRUE(menuden<TF_PerLogF>("PersonelKontrol1", [&](TF_PerLogF& f) {
        QTest::mouseClick(f.BtnLogSil, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Listelenmiş kayıt bulunamadı..."));
        tus(&f, Qt::Key_F2);
        ASSERT_EQ(f.Log_Ds.recordCount(), 3);
        tus(&f, Qt::Key_F3, Qt::ControlModifier);
    }));
    EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Filtrelenmiş Sistem Logları silinsin mi?")));
    EXPECT_EQ(sayi("PERSONEL_LOG"), 4) << "nothing went";
    sql("DROP TRIGGER LOG_KORU_T");
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    ASSERT_TRUE(menuden<TF_PerLogF>("PersonelKontrol1", [&](TF_PerLogF& f) {
        f.ComboUSERNAME->setEditText("ali");
        tus(&f, Qt::Key_F2);
        ASSERT_EQ(f.Log_Ds.recordCount(), 2);
        QTest::mouseClick(f.BtnLogSil, Qt::LeftButton);
    }));
    EXPECT_EQ(sayi("PERSONEL_LOG"), 2);
    EXPECT_EQ(D_Genel->Lumora_DB.scalar("SELECT LIST(K) FROM (SELECT CAST(BLPLKODU AS INTEGER) K FROM PERSONEL_LOG ORDER BY 1)").toString(), "3,4");
}

} // namespace
