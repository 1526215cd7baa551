// The tools menu: its record files, the rebuilt menu and the editor.
#include "accessories/K_ZtAracMenuU.h"
#include "accessories/ZtAraclar.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"

#include <QAction>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fills three fields and leaves the hint and the image index at the defaults of TAraclarItem.
TAraclarItem item(const QString& Caption, const QString& File = {}, const QString& Kisa = {}) {
    TAraclarItem i;
    i.Caption = Caption;
    i.FileName = File;
    i.ShortCut = Kisa;
    return i;
}

// Fixture with three fixed tools and a real menu, both record files in a temporary directory. The
// files do not exist until a test writes them or the component saves. Messages are collected in
// mesajlar instead of being shown.
class AraclarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The answer is passed by address, so a test can change cevap between two questions while
        // a window is open.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        a.ZtGenel = &genel;
        a.SetMenuItem(&menu);
        a.SetDosyalar(dir.filePath("AraclarSabit.Ini"), dir.filePath("AraclarTanim.Ini"));
        a.Sabitler = {item("Etiket", "/yok/etiket", "F9"), item("Metin"), item("Saat", {}, "F12")};
        a.DefaultItemIndex = 7;
    }
    // A file that cannot be opened reads as empty, so the damaged-file test asks for its existence
    // separately.
    QByteArray oku(const QString& d) {
        QFile f(d);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void yaz(const QString& d, const QByteArray& b) {
        QFile f(d);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    // Object names in menu order; they tell fixed entries, the separator and the user's entries
    // apart without relying on captions.
    QStringList adlar() const {
        QStringList l;
        for (QAction* x : menu.actions()) l << x->objectName();
        return l;
    }
    TZtGenelCmp genel;
    TZtAraclar a;
    QMenu menu;
    QTemporaryDir dir;
    QStringList mesajlar;
    int cevap = mrYes;
};

// Fixes the byte layout of a record, which existing files depend on. Each text is a length byte
// followed by a fixed-size field: the caption at 0, the hint at 101, the shortcut at 208 and the
// file name at 229. The image index sits at 204. The file name has the 150 bytes from 230 to the
// end at 380. Moving any offset would make stored menus unreadable.
TEST(AraclarKayit, RecordBytesAndCapacities) {
    TAraclarItem i = item(QString(120, QChar(u'Ş')), "/p/x", "Ctrl+F9");
    i.Hint = "ipucu";
    i.ImageIndex = -2;
    const QByteArray r = araclar::KayitYaz(i);
    ASSERT_EQ(r.size(), 380);
    EXPECT_EQ(quint8(r[0]), 100) << "cut to 100";
    EXPECT_EQ(quint8(r[1]), 0xDE) << "Ş in the code page";
    EXPECT_EQ(quint8(r[101]), 5);
    EXPECT_EQ(r.mid(102, 5), "ipucu");
    // The number -2 as a signed 32-bit value, lowest byte first.
    EXPECT_EQ(r.mid(204, 4), QByteArray("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(quint8(r[208]), 7);
    EXPECT_EQ(r.mid(209, 7), "Ctrl+F9");
    EXPECT_EQ(quint8(r[229]), 4);
    EXPECT_EQ(r.mid(230, 4), "/p/x");
    const TAraclarItem g = araclar::KayitOku(r.constData());
    EXPECT_EQ(g.Caption, QString(100, QChar(u'Ş')));
    EXPECT_EQ(g.ImageIndex, -2);
    EXPECT_EQ(g.FileName, "/p/x");
    // An entry without a caption is shown as Item and the number passed in.
    EXPECT_EQ(TAraclarItem().DisplayName(3), "Item 3");
}

// Records of fixed entries are matched by position and change just the program and the shortcut;
// the caption in the file is ignored. User entries come wholly from their record. Here the second
// and third fixed entries have no record and keep what SetUp gave them.
TEST_F(AraclarTest, FilesFillTheMenuFixedFirstThenTheUsersOwn) {
    // one record for three fixed entries: only the first changes
    yaz(a.SbtFileName, araclar::KayitYaz(item("yok sayılır", "/bin/etiket", "F8")));
    TAraclarItem t = item("Hesap", dir.filePath("yok"), "F7");
    t.Hint = "kendi";
    yaz(a.TnmFileName, araclar::KayitYaz(t));
    a.AraclarYukle();
    EXPECT_EQ(adlar(), (QStringList{"AraclarSabit0", "AraclarSabit1", "AraclarSabit2", "AraclarAyrac", "AraclarTanim0"}));
    EXPECT_EQ(a.Sabitler[0].Caption, "Etiket");
    EXPECT_EQ(a.SabitDosya(0), "/bin/etiket");
    EXPECT_EQ(menu.actions()[0]->shortcut(), QKeySequence("F8"));
    EXPECT_EQ(menu.actions()[2]->shortcut(), QKeySequence("F12"));
    QAction* u = menu.actions()[4];
    EXPECT_EQ(u->text(), "Hesap");
    EXPECT_EQ(u->toolTip(), "kendi");
    EXPECT_EQ(u->property("ImageIndex").toInt(), 7) << "no program file: the default image";
    EXPECT_EQ(u->property("FItemNo").toInt(), 0);
    int tik = -1;
    a.OnTnmClick = [&](int i) { tik = i; };
    u->trigger();
    // The callback gets the index in the user's list, 0, and not the place in the menu, which is 4
    // after three fixed entries and the separator.
    EXPECT_EQ(tik, 0);
    // a rebuild frees the entries of the last one
    a.AraclarYukle();
    // Without freeing the old entries the menu would now hold ten.
    EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(AraclarTest, AUserToolWithAnIconTakesItIntoTheImageList) {
    TZtImageList liste(nullptr, 16, 16);
    a.SetImageList(&liste);
    const QString prg = dir.filePath("prg.sh");
    yaz(prg, "#!/bin/sh\n");
    // Made executable so that the desktop can treat it as a program; the icon comes from the
    // desktop, hence the skip below when it has none.
    QFile(prg).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    a.Tanimlar = {item("Prg", prg)};
    // Saved first, because AraclarYukle fills the entries from the files.
    a.DosyalariYaz();
    a.AraclarYukle();
    QAction* u = a.Girdiler().last();
    if (u->icon().isNull()) GTEST_SKIP() << "no file icons on this desktop";
    // The icon was appended to the list, so the entry points at the last picture and not at the
    // default 7.
    EXPECT_EQ(u->property("ImageIndex").toInt(), liste.Count() - 1);
}

TEST_F(AraclarTest, ADamagedFileIsMovedAsideAndWrittenAgainByTheEditor) {
    a.Tanimlar = {item("Eski")};
    yaz(a.TnmFileName, QByteArray(100, 'x'));
    a.AraclarYukle();
    EXPECT_TRUE(QFileInfo::exists(a.TnmFileName + ".bak"));
    EXPECT_EQ(oku(a.TnmFileName + ".bak"), QByteArray(100, 'x'));
    EXPECT_FALSE(QFileInfo::exists(a.TnmFileName));
    EXPECT_EQ(a.Tanimlar.size(), 1) << "the previous entries stay";
    // Registered before MenuDuzenle, which does not return until the window is closed.
    testmodal::whenOpen<TK_ZtAracMenuF>([](TK_ZtAracMenuF* f) { QTest::mouseClick(f->BtnKapat, Qt::LeftButton); });
    a.MenuDuzenle(nullptr);
    EXPECT_EQ(oku(a.TnmFileName).size(), 380);
    // Closing the editor writes both files: one user record, and three fixed ones although that
    // file did not exist before.
    EXPECT_EQ(oku(a.SbtFileName).size(), 3 * 380);
}

// Walks through the editor with the handlers nested: each inner one is registered just before the
// click that opens its window, as that click blocks until the window closes. List rows 0 to 2 are
// the fixed entries, and the first user entry is row 3.
TEST_F(AraclarTest, TheEditorAddsEditsAndRemovesOnlyUserEntries) {
    testmodal::whenOpen<TK_ZtAracMenuF>([this](TK_ZtAracMenuF* f) {
        EXPECT_EQ(f->ListBox1->count(), 3);
        f->ListBox1->setCurrentRow(0);
        EXPECT_FALSE(f->BtnKaldir->isEnabled()) << "fixed entries stay";
        // Row -1 clears the selection, so the edit button has nothing to work on and answers with
        // a message.
        f->ListBox1->setCurrentRow(-1);
        QTest::mouseClick(f->BtnDuzenle, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), "Düzenlenecek elemanı seçiniz");
        testmodal::whenOpen<TK_ZtAracEkleF>([this](TK_ZtAracEkleF* e) {
            // An empty name is refused and the window stays open for correction.
            QTest::mouseClick(e->BtnTamam, Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(1), "Program adını girmelisiniz.");
            EXPECT_TRUE(e->isVisible());
            e->EdtAd->setFocus();
            QTest::keyClicks(e->EdtAd, QString(120, 'a'));
            // Choosing a file replaces the typed name, all 120 letters of it, with the file's own
            // name.
            e->DosyaSecildi("/opt/araç");
            EXPECT_EQ(e->EdtAd->text(), "araç");
            e->HotKey1->setKeySequence(QKeySequence(Qt::Key_F10));
            QTest::mouseClick(e->BtnTamam, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnEkle, Qt::LeftButton);
        EXPECT_EQ(f->ListBox1->count(), 4);
        // a fixed entry's name is not editable
        f->ListBox1->setCurrentRow(1);
        testmodal::whenOpen<TK_ZtAracEkleF>([](TK_ZtAracEkleF* e) {
            EXPECT_TRUE(e->EdtAd->isReadOnly());
            e->EdtYol->setText("/usr/bin/metin");
            QTest::mouseClick(e->BtnTamam, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnDuzenle, Qt::LeftButton);
        // Escape closes the editor and keeps the changes, as the checks after MenuDuzenle show.
        QTest::keyClick(f, Qt::Key_Escape);
    });
    a.MenuDuzenle(nullptr);
    ASSERT_EQ(a.Tanimlar.size(), 1);
    EXPECT_EQ(a.Tanimlar[0].Caption, "araç");
    EXPECT_EQ(a.Tanimlar[0].ShortCut, "F10");
    EXPECT_EQ(a.Sabitler[1].FileName, "/usr/bin/metin");
    EXPECT_EQ(adlar().last(), "AraclarTanim0");
    // a 120-character name is stored cut to 100
    a.Tanimlar[0].Caption = QString(120, 'b');
    a.DosyalariYaz();
    TAraclarItems l;
    ASSERT_EQ(araclar::DosyaOku(a.TnmFileName, l), araclar::Okuma::Tamam);
    EXPECT_EQ(l[0].Caption, QString(100, 'b'));
    // removing asks
    testmodal::whenOpen<TK_ZtAracMenuF>([this](TK_ZtAracMenuF* f) {
        f->ListBox1->setCurrentRow(3);
        ASSERT_TRUE(f->BtnKaldir->isEnabled());
        // With No the entry stays in the list; the same click with Yes takes it out.
        cevap = mrNo;
        QTest::mouseClick(f->BtnKaldir, Qt::LeftButton);
        EXPECT_EQ(f->ListBox1->count(), 4);
        EXPECT_TRUE(mesajlar.last().endsWith(" menüsünü silmek istiyor musunuz?"));
        cevap = mrYes;
        QTest::mouseClick(f->BtnKaldir, Qt::LeftButton);
        EXPECT_EQ(f->ListBox1->count(), 3);
        QTest::mouseClick(f->BtnKapat, Qt::LeftButton);
    });
    a.MenuDuzenle(nullptr);
    EXPECT_TRUE(a.Tanimlar.isEmpty());
    // No user entries are saved as a file of zero records, so a later load does not bring the
    // removed entry back.
    EXPECT_EQ(oku(a.TnmFileName).size(), 0);
    EXPECT_FALSE(adlar().contains("AraclarTanim0"));
}

} // namespace
