// The grouped desktop menu: grid and snapping, drag and drop, keyboard,
// folders, the three files, and the main window's desktop branch.
#include "tests/shell/ProgramFixture.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtStorage.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "shell/mainwindow/Program.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "tests/support/MesajKaydi.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DesktopTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        menu = p->Ana->menuBar();
    }
    void TearDown() override {
        host.reset();
        ProgramFixture::TearDown();
    }
    // A host whose desktop has a fixed size, set up like the main window's.
    TZTAnaMenuDesktop2* masaustu(QSize boyut = QSize(600, 400)) {
        host.reset();
        host = std::make_unique<TK_PKFKisayolCubuguDesktop2F>(nullptr);
        d = host->ZTAnaMenuDesktop1;
        d->setParent(nullptr);
        d->resize(boyut);
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        host->SetComponent(p->Ana->ImageList4, QImage(), menu, QString(), true);
        d->TypeAhead.Saat = [this] { return saat; };
        return d;
    }
    QAction* item(const char* ad) { return menu->findChild<QAction*>(QString::fromLatin1(ad)); }
    QString dosya(const char* son) const { return ZtGenel1->IniDizini() + QStringLiteral("MainMenuDesktop,") + QLatin1String(son); }
    // Sends a drag's enter, move and drop to target (null: the desktop) at pos; true when the drop was accepted.
    bool surukle(QMimeData* veri, TZTAnaMenuDesktopItem* hedef, QPoint pos) {
        QWidget* w = hedef ? static_cast<QWidget*>(hedef) : d->Canvas;
        QDragEnterEvent enter(pos, Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        if (!move.isAccepted()) {
            delete veri;
            return false;
        }
        QDropEvent drop(QPointF(pos), Qt::MoveAction, veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        delete veri;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return drop.isAccepted();
    }
    void tus(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TK_PKFKisayolCubuguDesktop2F> host;
    TZTAnaMenuDesktop2* d = nullptr;
    QMenuBar* menu = nullptr;
    qint64 saat = 100000;
};

TEST_F(DesktopTest, TheGridSnapsToColumnsAndRowsRoundedHalvesToEven) {
    masaustu();
    ASSERT_EQ(d->viewport()->size(), QSize(600, 400));
    // columns Round(560 / 80) = 7, gap Round(70 / 7) = 10; rows Round(360 / 80) = Round(4.5) = 4, gap Round(80 / 4) = 20
    EXPECT_EQ(d->Sutunlar(), 7);
    EXPECT_EQ(d->PayWidth(), 10);
    EXPECT_EQ(d->Satirlar(), 4);
    EXPECT_EQ(d->PayHeight(), 20);
    const struct {
        QPoint istenen, beklenen;
    } durumlar[] = {
        {{0, 0}, {20, 20}},      {{100, 100}, {100, 110}},   {{120, 45}, {180, 20}}, // 1.5 steps go to 2, 0.5 to 0
        {{200, 135}, {180, 200}}, {{-50, -50}, {20, 20}},
    };
    for (const auto& c : durumlar) EXPECT_EQ(d->Yasla(c.istenen.x(), c.istenen.y()), c.beklenen) << c.istenen.x();
    // an item at left 2000 is brought to the right edge
    TZTAnaMenuDesktopItem* i = d->AddShortCut(item("k1"), 2000, 20, itMenuItem);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->x() + i->width(), 600);
    // a desktop narrower than one column still has one
    d->resize(50, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->Sutunlar(), 1);
    EXPECT_EQ(d->Satirlar(), 1);
}

TEST_F(DesktopTest, DragAndDropFollowsTheTable) {
    masaustu();
    TZTAnaMenuDesktopItem* a = d->AddShortCut(item("YeniKart1"), 20, 20, itMenuItem);
    TZTAnaMenuDesktopItem* b = d->AddShortCut(item("k1"), 100, 20, itMenuItem);
    TZTAnaMenuDesktopItem* k = d->KlasorOlustur(QString(), QStringLiteral("Raporlar"), 20, 110, 5);
    ASSERT_TRUE(a && b && k);
    EXPECT_EQ(b->pos(), QPoint(100, 20));
    const QPoint tut(10, 10);
    // onto a free place of the desktop: snapped there
    EXPECT_TRUE(surukle(d->SurukleVerisi(a, tut), nullptr, QPoint(275, 215)));
    EXPECT_EQ(a->pos(), d->Yasla(265, 205));
    // onto a place over another item, or partly outside: refused, nothing moves
    const QPoint once = a->pos();
    EXPECT_FALSE(surukle(d->SurukleVerisi(a, tut), nullptr, b->pos() + QPoint(20, 20)));
    EXPECT_FALSE(surukle(d->SurukleVerisi(a, tut), nullptr, QPoint(590, 100)));
    EXPECT_EQ(a->pos(), once);
    // onto itself: a free place in desktop coordinates moves it
    EXPECT_TRUE(surukle(d->SurukleVerisi(a, tut), a, tut + QPoint(80, 0)));
    EXPECT_EQ(a->pos(), d->Yasla(once.x() + 80, once.y()));
    // a folder onto an item: never
    EXPECT_FALSE(surukle(d->SurukleVerisi(k, tut), b, tut));
    // a menu item onto a folder: it joins the folder and leaves the desktop
    EXPECT_TRUE(surukle(d->SurukleVerisi(a, tut), k, tut));
    EXPECT_EQ(d->KlasorunuBul(QStringLiteral("YeniKart1")), k->FMenuItem->objectName());
    EXPECT_FALSE(d->FindItem(QStringLiteral("YeniKart1")));
    // a folder entry back onto the desktop: a shortcut centred on the drop point, the membership gone
    EXPECT_TRUE(surukle(TZTAnaMenuDesktop2::KlasorOgesiVerisi(QStringLiteral("YeniKart1"), k->FMenuItem->objectName()),
                        nullptr, QPoint(300, 300)));
    ASSERT_TRUE(d->FindItem(QStringLiteral("YeniKart1")));
    EXPECT_EQ(d->FindItem(QStringLiteral("YeniKart1"))->pos(), d->Yasla(265, 265));
    EXPECT_TRUE(d->KlasorunuBul(QStringLiteral("YeniKart1")).isEmpty());
    // a menu item onto another: a new folder "Yeni Grup" holding both, where the target stood
    a = d->FindItem(QStringLiteral("YeniKart1"));
    const QPoint yer = b->pos();
    const int sayi = d->ItemCount();
    EXPECT_TRUE(surukle(d->SurukleVerisi(a, tut), b, tut));
    EXPECT_EQ(d->ItemCount(), sayi - 1);
    TZTAnaMenuDesktopItem* yeni = d->Item(d->ItemCount() - 1);
    EXPECT_EQ(yeni->FItemType, itFolder);
    EXPECT_EQ(yeni->Caption(), QStringLiteral("Yeni Grup"));
    EXPECT_EQ(yeni->FFolderIconIndex, 53);
    EXPECT_EQ(yeni->pos(), yer);
    EXPECT_EQ(d->KlasorUyeleri(yeni->FMenuItem->objectName()), (QStringList{"k1", "YeniKart1"}));
    EXPECT_TRUE(yeni->FMenuItem->objectName().startsWith(QLatin1String("FOLDER_")));
    // an entry onto a folder moves its membership there
    EXPECT_TRUE(surukle(TZTAnaMenuDesktop2::KlasorOgesiVerisi(QStringLiteral("k1"), yeni->FMenuItem->objectName()), k, tut));
    EXPECT_EQ(d->KlasorunuBul(QStringLiteral("k1")), k->FMenuItem->objectName());
}

TEST_F(DesktopTest, TypeAheadAndArrowsMoveTheFocus) {
    masaustu();
    auto* k12 = d->KlasorOlustur(QString(), QStringLiteral("12 Aylık"), 20, 20, 1);
    auto* k2 = d->KlasorOlustur(QString(), QStringLiteral("2 Günlük"), 100, 20, 1);
    auto* stok = d->AddShortCut(item("YeniKart1"), 20, 110, itMenuItem);
    auto* cikis = d->AddShortCut(item("k1"), 180, 110, itMenuItem);
    ASSERT_TRUE(k12 && k2 && stok && cikis);
    d->setFocus();
    tus(d, Qt::Key_1, QStringLiteral("1"));
    saat += 500;
    tus(d, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(d->TypeAhead.FFilter, QStringLiteral("12"));
    EXPECT_TRUE(k12->hasFocus());
    // a pause longer than 999 ms starts again
    saat += 1000;
    tus(k12, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(d->TypeAhead.FFilter, QStringLiteral("2"));
    EXPECT_TRUE(k2->hasFocus());
    // letters: folded contains; a dotted i matches İ
    saat += 2000;
    for (const char* c : {"s", "t", "o", "k"}) tus(k2, 0, QString::fromLatin1(c));
    EXPECT_TRUE(stok->hasFocus()) << stok->Caption().toStdString();
    tus(stok, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(d->TypeAhead.FFilter, QStringLiteral("sto"));
    saat += 2000;
    for (const char* c : {"ç", "ı", "k"}) tus(stok, 0, QString::fromUtf8(c));
    EXPECT_TRUE(cikis->hasFocus());
    // arrows: the nearest visible item strictly that way
    tus(cikis, Qt::Key_Up);
    EXPECT_TRUE(k2->hasFocus());
    tus(k2, Qt::Key_Left);
    EXPECT_TRUE(k12->hasFocus());
    tus(k12, Qt::Key_Left);
    EXPECT_TRUE(k12->hasFocus()) << "no candidate: the focus stays";
    tus(k12, Qt::Key_Down);
    EXPECT_TRUE(stok->hasFocus());
    stok->setVisible(false);
    k12->setFocus();
    tus(k12, Qt::Key_Down);
    EXPECT_TRUE(cikis->hasFocus()) << "hidden items are skipped";
}

TEST_F(DesktopTest, FoldersDeleteAndOfferTheirMembersAgain) {
    masaustu();
    auto* k = d->KlasorOlustur(QString(), QStringLiteral("Genel"), 20, 20, 3);
    k->ItemEkle(QStringLiteral("KlasikMenu1"));
    k->ItemEkle(QStringLiteral("YeniKart1"));  // disabled until its form is registered
    k->ItemEkle(QStringLiteral("k1"));
    d->K_ZtAnaMenuDeskGenel2F->MenuEklemeAc();
    QStringList sunulan;
    for (int i = 0; i < d->K_ZtAnaMenuDeskGenel2F->ListMenu->count(); ++i)
        sunulan << d->K_ZtAnaMenuDeskGenel2F->ListMenu->item(i)->data(Qt::UserRole).toString();
    EXPECT_FALSE(sunulan.contains(QStringLiteral("KlasikMenu1"))) << "a folder member is not offered";
    EXPECT_FALSE(sunulan.contains(QStringLiteral("k1")));
    EXPECT_TRUE(sunulan.contains(QStringLiteral("YeniHareket2")));
    EXPECT_TRUE(d->K_ZtAnaMenuDeskGenel2F->ListMenu->item(0)->text().contains(QLatin1String(" - (")));
    // the search: upper case without blanks, after its timer
    d->K_ZtAnaMenuDeskGenel2F->EditArama->setText(QStringLiteral("yeni stok"));
    d->K_ZtAnaMenuDeskGenel2F->TimerArama.stop();
    d->K_ZtAnaMenuDeskGenel2F->AramaUygula();
    for (int i = 0; i < d->K_ZtAnaMenuDeskGenel2F->ListMenu->count(); ++i)
        EXPECT_TRUE(TZtGenelCmp::ZtUpperCase(d->K_ZtAnaMenuDeskGenel2F->ListMenu->item(i)->text())
                        .remove(QLatin1Char(' '))
                        .contains(QStringLiteral("YENİSTOK")));
    // the contents popup shows the visible, enabled members
    d->K_ZtAnaMenuDeskGenel2F->KlasorAc(k);
    EXPECT_EQ(d->K_ZtAnaMenuDeskGenel2F->ListFolder->count(), 2);
    EXPECT_FALSE(d->K_ZtAnaMenuDeskGenel2F->LabelBos->isVisibleTo(d->K_ZtAnaMenuDeskGenel2F->PanelFolder));
    QWidget* pencere = d->K_ZtAnaMenuDeskGenel2F->PanelFolder->window();
    EXPECT_NE(pencere, d->K_ZtAnaMenuDeskGenel2F->PanelFolder);
    EXPECT_DOUBLE_EQ(pencere->windowOpacity(), 230 / 255.0);
    EXPECT_FALSE(pencere->mask().contains(QPoint(0, 0))) << "rounded corners";
    d->K_ZtAnaMenuDeskGenel2F->Popup->FormPopupClose();
    // the start menu copies the whole tree with "S" names, running the same items
    QMenu baslat;
    TZTAnaMenuDesktop2::CreateStartMenu(menu, &baslat);
    QAction* kopya = baslat.findChild<QAction*>(QStringLiteral("k1S"));
    ASSERT_TRUE(kopya);
    EXPECT_EQ(kopya->text(), item("k1")->text());
    EXPECT_EQ(kopya->shortcut(), item("k1")->shortcut());
    EXPECT_TRUE(baslat.findChild<QMenu*>(QStringLiteral("Yardm1S")) || baslat.findChild<QAction*>(QStringLiteral("Yardm1S")));
    // "No" keeps the folder; "Yes" deletes it and frees the members
    cevap = mrNo;
    d->DeleteShortCut(k, true);
    EXPECT_EQ(d->ItemCount(), 1);
    cevap = mrYes;
    d->DeleteShortCut(k, true);
    EXPECT_EQ(d->ItemCount(), 0);
    EXPECT_TRUE(d->FFolderItemList.isEmpty());
    d->K_ZtAnaMenuDeskGenel2F->MenuEklemeAc();
    sunulan.clear();
    for (int i = 0; i < d->K_ZtAnaMenuDeskGenel2F->ListMenu->count(); ++i)
        sunulan << d->K_ZtAnaMenuDeskGenel2F->ListMenu->item(i)->data(Qt::UserRole).toString();
    EXPECT_TRUE(sunulan.contains(QStringLiteral("KlasikMenu1")));
    EXPECT_TRUE(sunulan.contains(QStringLiteral("k1")));
    d->K_ZtAnaMenuDeskGenel2F->FormMenuEkleme->close();
}

TEST_F(DesktopTest, TheThreeFilesKeepTheLayoutAcrossALoad) {
    masaustu();
    d->AddShortCut(item("YeniKart1"), 100, 110, itMenuItem);
    auto* k = d->KlasorOlustur(QString(), QStringLiteral("Cari İşler"), 180, 20, 7);
    k->ItemEkle(QStringLiteral("k1"));
    d->AddShortCut(item("CariHareketGirii1"), 260, 110, itMenuItem);
    d->FItem_Width = d->FItem_Height = 80;
    d->FontSize = 12;
    d->SaveSetting();
    const QString klasor = k->FMenuItem->objectName();
    host.reset();  // writes the layout and membership files
    EXPECT_TRUE(textlines::read(dosya("Folder.ini")).contains(QStringLiteral("k1=") + klasor));
    // a section for no item of the main window is skipped; an item hidden by a right loads hidden in its place
    TZtIniLines ini;
    ini.Load(dosya(".ini"));
    ini.WriteString(QStringLiteral("YokBoyleBirOge1"), QStringLiteral("LEFT"), QStringLiteral("20"));
    ini.Save(dosya(".ini"));
    item("CariHareketGirii1")->setVisible(false);
    masaustu();
    EXPECT_EQ(d->FItem_Width, 80);
    EXPECT_EQ(d->FontSize, 12);
    EXPECT_EQ(d->ItemCount(), 3);
    TZTAnaMenuDesktopItem* f = d->FindItem(klasor);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Cari İşler"));
    EXPECT_EQ(f->FFolderIconIndex, 7);
    EXPECT_EQ(d->KlasorUyeleri(klasor), QStringList{"k1"});
    EXPECT_FALSE(d->FindItem(QStringLiteral("k1"))) << "a member is not on the desktop";
    TZTAnaMenuDesktopItem* gizli = d->FindItem(QStringLiteral("CariHareketGirii1"));
    ASSERT_TRUE(gizli);
    EXPECT_FALSE(gizli->isVisible());
    const QPoint gizliYer = gizli->pos();
    EXPECT_FALSE(d->FindItem(QStringLiteral("YokBoyleBirOge1")));
    // the folder gone from the file: its member comes back to the desktop
    host.reset();
    ini.Load(dosya(".ini"));
    ini.EraseSection(klasor);
    ini.Save(dosya(".ini"));
    item("CariHareketGirii1")->setVisible(true);
    textlines::write(dosya("Folder.ini"), {QStringLiteral("k1=") + klasor});
    ini.WriteString(QStringLiteral("k1"), QStringLiteral("LEFT"), QStringLiteral("20"));
    ini.WriteString(QStringLiteral("k1"), QStringLiteral("TOP"), QStringLiteral("200"));
    ini.Save(dosya(".ini"));
    masaustu();
    EXPECT_TRUE(d->FindItem(QStringLiteral("k1")));
    ASSERT_TRUE(d->FindItem(QStringLiteral("CariHareketGirii1")));
    EXPECT_TRUE(d->FindItem(QStringLiteral("CariHareketGirii1"))->isVisible());
    EXPECT_EQ(d->FindItem(QStringLiteral("CariHareketGirii1"))->pos(), gizliYer) << "kept its place";
    // a layout that cannot be written raises and deletes nothing first
    const QByteArray once = [&] { QFile f(dosya(".ini")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    d->FFileName = dir.filePath(QStringLiteral("yok/klasor/MainMenuDesktop,.ini"));
    EXPECT_THROW(d->SaveToFile(), std::runtime_error);
    d->FFileName = dosya(".ini");
    QFile sonra(dosya(".ini"));
    ASSERT_TRUE(sonra.open(QIODevice::ReadOnly));
    EXPECT_EQ(sonra.readAll(), once);
}

// Damaged layout and settings files: positions and sizes past their ranges are
// clamped, never cast, and a section repeated thousands of times loads once.
TEST_F(DesktopTest, DamagedLayoutFilesLoadClampedAndOnce) {
    QStringList l;
    for (int i = 0; i < 8000; ++i)
        l << QStringLiteral("[FOLDER_1]") << QStringLiteral("CAPTION=Tekrar %1").arg(i)
          << QStringLiteral("LEFT=2147483647") << QStringLiteral("TOP=-2147483648");
    l << QStringLiteral("[k1]") << QStringLiteral("LEFT=2147483647") << QStringLiteral("TOP=2147483647");
    l << QStringLiteral("[YeniKart1]") << QStringLiteral("LEFT=-2147483648") << QStringLiteral("TOP=nan");
    const struct {
        const char *boyut, *yazi;
        int enBoyut, enYazi;
    } ayarlar[] = {{"-10", "2147483647", 70, 40}, {"69", "7", 70, 8}, {"70", "8", 70, 8},
                   {"140", "40", 140, 40},         {"141", "41", 140, 40}, {"1e300", "inf", 70, 9}};
    for (const auto& a : ayarlar) {
        SCOPED_TRACE(a.boyut);
        host.reset();
        textlines::write(dosya(".ini"), l);
        textlines::write(dosya("Settings.ini"), {QStringLiteral("SIZE=") + QLatin1String(a.boyut),
                                                 QStringLiteral("FONT_SIZE=") + QLatin1String(a.yazi)});
        masaustu();
        EXPECT_EQ(d->FItem_Width, a.enBoyut);
        EXPECT_EQ(d->FontSize, a.enYazi);
        EXPECT_EQ(d->ItemCount(), 3) << "one folder, two shortcuts";
        TZTAnaMenuDesktopItem* k = d->FindItem(QStringLiteral("FOLDER_1"));
        ASSERT_TRUE(k);
        EXPECT_EQ(k->Caption(), QStringLiteral("Tekrar 0")) << "the first section holds";
        EXPECT_GE(k->y(), 20);
        for (const char* ad : {"k1", "YeniKart1"}) {
            TZTAnaMenuDesktopItem* i = d->FindItem(QString::fromLatin1(ad));
            ASSERT_TRUE(i) << ad;
            EXPECT_GE(i->x(), 0) << ad;
            EXPECT_LE(i->x() + i->width(), d->viewport()->width()) << ad;
            EXPECT_GE(i->y(), 20) << ad;
            EXPECT_LE(i->y(), 65535 + 200) << ad;
        }
        EXPECT_GE(d->Sutunlar(), 1);
    }
}

TEST_F(DesktopTest, TheMenuTypeRoundTripKeepsTheDesktopLayout) {
    TAnaF& ana = *p->Ana;
    ana.resize(900, 700);
    ana.show();
    QCoreApplication::processEvents();
    ana.FSAyar.SetStoredValue(QStringLiteral("MENU_TIPI"), 0);
    ana.KisayolCubugu1Click();
    ASSERT_TRUE(ana.ZtPKF->K_KisayolCubuguDesk2F);
    EXPECT_FALSE(ana.ZtPKF->K_KisayolCubugu2F);
    TZTAnaMenuDesktop2* m = ana.ZtPKF->K_KisayolCubuguDesk2F->ZTAnaMenuDesktop1;
    EXPECT_EQ(m->parentWidget(), ana.PanelAnaF);
    // the first desktop: the folder of the nine operations and five items at the right edge
    ASSERT_EQ(m->ItemCount(), 6);
    TZTAnaMenuDesktopItem* genel = m->Item(0);
    EXPECT_EQ(genel->Caption(), QStringLiteral("Genel İşlemleri"));
    EXPECT_EQ(genel->FFolderIconIndex, 20);
    EXPECT_EQ(m->KlasorUyeleri(genel->FMenuItem->objectName()),
              (QStringList{"CariHareketGirii1", "CariHareketRaporlar1", "VirmanGirii1", "YeniHareket2", "YeniKart1",
                           "EskiHareketler2", "YurtiSat1", "AlFaturas2", "FaturaDkm1"}));
    QStringList sag;
    for (int i = 1; i < 6; ++i) {
        sag << m->Item(i)->FMenuItem->objectName();
        EXPECT_EQ(m->Item(i)->x() + m->Item(i)->width(), m->viewport()->width());
        if (i > 1) {
            EXPECT_GT(m->Item(i)->y(), m->Item(i - 1)->y());
        }
    }
    EXPECT_EQ(sag, (QStringList{"KlasikMenu1", "rtibat1", "Hakknda1", "WebSitemiz1", "k1"}));
    EXPECT_TRUE(mesajlar.last().contains(QStringLiteral("sağ tıklayınız")));
    genel->move(m->Yasla(300, 300));
    const QPoint yer = genel->pos();
    // to the bar and back: the saved layout returns, no second first-start folder
    ana.KlasikMenu1Click();
    EXPECT_TRUE(ana.ZtPKF->K_KisayolCubugu2F);
    EXPECT_FALSE(ana.ZtPKF->K_KisayolCubuguDesk2F);
    ana.KlasikMenu1Click();
    ASSERT_TRUE(ana.ZtPKF->K_KisayolCubuguDesk2F);
    m = ana.ZtPKF->K_KisayolCubuguDesk2F->ZTAnaMenuDesktop1;
    EXPECT_EQ(m->ItemCount(), 6);
    EXPECT_EQ(m->Item(0)->pos(), yer);
}

} // namespace
