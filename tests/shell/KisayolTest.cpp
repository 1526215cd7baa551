// The shortcut form object "ZtPKF" and its two editors of shortcut keys.
#include "tests/shell/ProgramFixture.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/desktop/K_AKFKisayolFormU.h"
#include "shell/desktop/K_PKFKisayolU.h"
#include "shell/mainwindow/Program.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "tests/support/MesajKaydi.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Checks how shortcut keys pass between ini files, the editors and live actions. SetUp builds a
// form whose action list covers a plain key, no key, a hidden action, a blank name and a Turkish
// upper-case caption. The form editor keeps its keys in ShortCuts.ini under the form's object
// name, while the other editor uses Database.ini for navigation and MainMenu.ini for the menu.
// Tests put a file in place, open an editor, change rows through degistir or the combo boxes,
// close it, and then compare the file with the actions' keys. Question answers are taken from
// cevap, which must be set before the call that asks.
class KisayolTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // a form with its user-changeable actions
        form = std::make_unique<QWidget>();
        // This name is the section name in ShortCuts.ini.
        form->setObjectName(QStringLiteral("TF_DenemeF"));
        ks = new TActionList(form.get());
        ks->setObjectName(QStringLiteral("ActionKS"));
        // Captions are read as UTF-8 because they contain Turkish letters; the names are plain
        // ASCII. The list becomes the parent, so the returned pointers are valid as long as the
        // form lives.
        const auto aksiyon = [this](const char* ad, const char* baslik, const char* kisayol) {
            auto* a = new QAction(QString::fromUtf8(baslik), ks);
            a->setObjectName(QString::fromLatin1(ad));
            a->setShortcut(TZtGenelCmp::TextToShortCut(QLatin1String(kisayol)));
            return a;
        };
        kaydet = aksiyon("ActKaydet", "Kaydet", "F2");
        // With an empty text the action starts without a key.
        yazdir = aksiyon("ActYazdir", "Yazdır", "");
        gizli = aksiyon("ActGizli", "Gizli İş", "F9");
        gizli->setVisible(false);
        // The name is a single blank, so there is nothing to store a key under; the editor neither
        // lists nor writes this action.
        aksiyon(" ", "Adsız", "F8");
        sehir = aksiyon("ActSehir", "ŞEHİR LİSTESİ", "Ctrl+L");
    }
    void TearDown() override {
        // Takes the list and its actions along, so the raw pointers below must not be used after
        // this.
        form.reset();
        ProgramFixture::TearDown();
    }
    // The file name is appended as it is, so the directory has to end with a separator.
    QString dosya(const char* ad) const { return ZtGenel1->KisayolDizini() + QLatin1String(ad); }
    // NAME -> KISAYOL of the editor's visible rows
    static QStringList satirlar(TZtKisayolTablosu& t) {
        // Moves the table's cursor to the end and sees just the rows the current filter lets
        // through.
        QStringList r;
        for (t.Tablo.first(); !t.Tablo.eof(); t.Tablo.next())
            r << t.Tablo.fieldByName(QStringLiteral("NAME")).asString() + QLatin1Char('=') +
                     t.Tablo.fieldByName(QStringLiteral("KISAYOL")).asString();
        return r;
    }
    static void degistir(TZtKisayolTablosu& t, const QString& ad, const QString& kisayol) {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(t.Tablo.locate(QStringLiteral("NAME"), ad));
        t.Tablo.edit();
        t.Tablo.fieldByName(QStringLiteral("KISAYOL")).setValue(kisayol);
        t.Tablo.post();
    }

    // Owns ks and, through it, the actions below.
    std::unique_ptr<QWidget> form;
    TActionList* ks = nullptr;
    QAction *kaydet = nullptr, *yazdir = nullptr, *gizli = nullptr, *sehir = nullptr;
};

TEST_F(KisayolTest, TheObjectHoldsItsCollaboratorsAndTheOfferedTexts) {
    ASSERT_TRUE(pkf);
    EXPECT_EQ(pkf->objectName(), QStringLiteral("ZtPKF"));
    EXPECT_EQ(TZtProjeKisayolForm::Bul(), pkf);
    EXPECT_EQ(pkf->ZtGenel, ZtGenel1);
    EXPECT_EQ(pkf->MainMenu, p->Ana->menuBar());
    EXPECT_EQ(pkf->IconKapatIndex, 2);
    EXPECT_EQ(pkf->KisayolImageIndex, 3);
    EXPECT_FALSE(pkf->BenimMenumItem);
    const QStringList& m = TK_PKFGenelF::KisayolMetinleri();
    ASSERT_EQ(m.size(), 162);
    EXPECT_EQ(pkf->K_PKFGenelF->ComboKisayol->count(), 162);
    // Positions matter as well as texts, since combo boxes select by index and 0 has to be "Yok".
    // The pairs pin where the groups begin: Ctrl+A at 1 and Alt+A at 27 are 26 letters apart, F1
    // at 79 and Ctrl+F1 at 91 are 12 keys apart.
    const std::pair<int, const char*> yerler[] = {{0, "Yok"},      {1, "Ctrl+A"},         {27, "Alt+A"},
                                                  {53, "Ctrl+Alt+A"}, {79, "F1"},          {91, "Ctrl+F1"},
                                                  {103, "Ctrl+1"},  {112, "Ctrl+0"},        {113, "Alt+F1"},
                                                  {125, "Shift+F1"}, {137, "Shift+Ctrl+F1"}, {149, "PgDn"},
                                                  {157, "Esc"},     {161, "Alt+Space"}};
    for (const auto& [i, t] : yerler) EXPECT_EQ(m[i], QLatin1String(t)) << i;
    // every offered text is a key that reads back as itself; "Yok" is none
    EXPECT_TRUE(TZtGenelCmp::TextToShortCut(m[0]).isEmpty());
    // Starts at 1 because "Yok" has no key to convert back.
    for (int i = 1; i < m.size(); ++i)
        EXPECT_EQ(TZtGenelCmp::ShortCutToText(TZtGenelCmp::TextToShortCut(m[i])), m[i]);
    const QStringList alanlar = pkf->K_PKFGenelF->Makro_T.fieldNames();
    EXPECT_EQ(alanlar, (QStringList{"NAME", "CAPTION", "MAKRO_ADI", "SPDBTN_CAPTION"}));
}

TEST_F(KisayolTest, TheFormEditorListsVisibleNamedActionsAndWritesTheFormsSection) {
    // another form's section and a key of the invisible action exist already
    textlines::write(dosya("ShortCuts.ini"), {"[TF_BaskaF]", "ActX=F5", "[TF_DenemeF]", "ActGizli=Ctrl+G",
                                              "ActYazdir=Ctrl+P"});
    TK_AKFKisayolFormF f(p->Ana.get(), pkf, ks);
    f.show();
    TZtKisayolTablosu& t = *f.Kisayol_T;
    EXPECT_EQ(f.windowTitle(), p->Ana->windowTitle());
    // sorted by caption; a stored key wins, else the current one, else "Yok"
    EXPECT_EQ(satirlar(t), (QStringList{"ActKaydet=F2", "ActSehir=Ctrl+L", "ActYazdir=Ctrl+P"}));
    // the user adds no rows
    EXPECT_THROW(t.Tablo.append(), db::SilentAbort);
    // The refused append must not leave a half-made row behind.
    EXPECT_FALSE(t.Tablo.editing());
    EXPECT_EQ(t.Tablo.recordCount(), 3);
    // a lower-case Turkish search finds the upper-case caption
    t.EditArama->setText(QStringLiteral("şehir"));
    // Typing starts a delayed search. Stopping the timer and filtering directly avoids a wait and
    // a second run later.
    t.TimerArama.stop();
    t.Filtrele();
    EXPECT_EQ(satirlar(t), QStringList{"ActSehir=Ctrl+L"});
    // two actions may get the same key; the filter does not hide rows from the save
    degistir(t, QStringLiteral("ActSehir"), QStringLiteral("F2"));
    // Accepted while the filter shows one row; ActKaydet below is read from the file to prove that
    // hidden rows were saved too.
    f.accept();
    TZtIniLines ini;
    ini.Load(dosya("ShortCuts.ini"));
    bool var = false;
    EXPECT_EQ(ini.ReadString(QStringLiteral("TF_DenemeF"), QStringLiteral("ActSehir"), &var), QStringLiteral("F2"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("TF_DenemeF"), QStringLiteral("ActKaydet"), &var), QStringLiteral("F2"));
    // The action is not in the table, so the save has to update single keys in the section.
    // Rewriting the section from the rows would lose this one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("TF_DenemeF"), QStringLiteral("ActGizli"), &var), QStringLiteral("Ctrl+G"))
        << "the invisible action's key stays";
    EXPECT_EQ(ini.ReadString(QStringLiteral("TF_BaskaF"), QStringLiteral("ActX"), &var), QStringLiteral("F5"));
    ini.ReadString(QStringLiteral("TF_DenemeF"), QStringLiteral(" "), &var);
    // var was true after the reads above, so the last read must have cleared it.
    EXPECT_FALSE(var) << "a blank name is not written";
    // applied at once
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(sehir->shortcut()), QStringLiteral("F2"));
    // yazdir began without a key; the save applied the stored one to it, although its row was not
    // edited.
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(yazdir->shortcut()), QStringLiteral("Ctrl+P"));
}

TEST_F(KisayolTest, TheFormEditorDefaultsEraseTheSectionOnlyOnYes) {
    textlines::write(dosya("ShortCuts.ini"), {"[TF_DenemeF]", "ActKaydet=Ctrl+K"});
    {
        // Answering no leaves the table open, and accept then writes the rows, so the section is
        // still there afterwards.
        TK_AKFKisayolFormF f(p->Ana.get(), pkf, ks);
        f.show();
        cevap = mrNo;
        f.VarsayilaniYukle();
        EXPECT_TRUE(f.Kisayol_T->Tablo.active());
        f.accept();
    }
    TZtIniLines ini;
    ini.Load(dosya("ShortCuts.ini"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("TF_DenemeF")));
    cevap = mrYes;
    // Cleared so that the count of two below covers this run alone, with the notice second.
    mesajlar.clear();
    {
        TK_AKFKisayolFormF f(p->Ana.get(), pkf, ks);
        f.show();
        f.VarsayilaniYukle();
        // The closed table is what stops accept from writing the erased section back.
        EXPECT_FALSE(f.Kisayol_T->Tablo.active());
        f.accept();
    }
    ASSERT_EQ(mesajlar.size(), 2);
    EXPECT_TRUE(mesajlar[1].contains(QStringLiteral("aktif formu kapatıp yeniden açınız")));
    ini.Load(dosya("ShortCuts.ini"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("TF_DenemeF")));
    // the actions keep their keys until the form is opened again
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(kaydet->shortcut()), QStringLiteral("Ctrl+K"));
}

TEST_F(KisayolTest, ExecuteRunsTheEditorModallyAndClearsItsReference) {
    // A QPointer becomes null when its widget is destroyed, which lets the test see that the
    // editor was freed.
    QPointer<QWidget> acik;
    // Queued before the call because the editor runs modally: the timer fires inside the dialog's
    // event loop, notes the open editor and accepts it. Without that the call would not return.
    QTimer::singleShot(0, [&] {
        acik = pkf->K_KisayolFormF;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    pkf->ExecuteKisayolFom(ks);
    EXPECT_TRUE(acik.isNull()) << "freed after its run";
    EXPECT_FALSE(pkf->K_KisayolFormF);
    // The file did not have to exist before; its presence shows that the dialog was really
    // accepted.
    EXPECT_TRUE(QFile::exists(dosya("ShortCuts.ini")));
    QTimer::singleShot(0, [&] {
        acik = pkf->K_KisayolF;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    pkf->ExecuteKisayolAyarForm();
    EXPECT_TRUE(acik.isNull());
    EXPECT_FALSE(pkf->K_KisayolF);
    EXPECT_TRUE(QFile::exists(dosya("Database.ini")));
}

TEST_F(KisayolTest, TheNavigationPageShowsDefaultsStoredValuesAndYok) {
    // Lists the texts in the order of Combolar, which is also the order of the lines in
    // Database.ini, from PRIOR to REFRESH.
    const auto metinler = [](TK_PKFKisayolF& f) {
        QStringList r;
        for (QComboBox* c : f.Combolar) r << c->currentText();
        return r;
    };
    {
        TK_PKFKisayolF f(p->Ana.get(), pkf);
        f.show();
        // Without a file the defaults are shown, and the last one, for REFRESH, is "Yok".
        EXPECT_EQ(metinler(f), (QStringList{"PgUp", "PgDn", "Ctrl+F2", "Ctrl+F3", "F3", "Alt+F2", "Yok"}));
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // The second entry of the tree opens the second page.
        f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(1));
        EXPECT_EQ(f.PageControl1->currentIndex(), 1);
        f.reject();
    }
    // Written after the first editor has closed, because closing writes this file even on reject.
    textlines::write(dosya("Database.ini"), {"PRIOR=F7", "NEXT=Bilinmez", "INSERT=Ctrl+F2"});
    {
        TK_PKFKisayolF f(p->Ana.get(), pkf);
        f.show();
        // Once the file exists the defaults no longer fill gaps: NEXT has an unknown text and the
        // last four keys are missing, so these five show "Yok".
        EXPECT_EQ(metinler(f), (QStringList{"F7", "Yok", "Ctrl+F2", "Yok", "Yok", "Yok", "Yok"}));
        // every list on "Yok": seven lines of "Yok", and no navigation action has a key
        for (QComboBox* c : f.Combolar) c->setCurrentIndex(0);
        f.accept();
        EXPECT_EQ(textlines::read(dosya("Database.ini")),
                  (QStringList{"PRIOR=Yok", "NEXT=Yok", "INSERT=Yok", "DELETE=Yok", "CANCEL=Yok", "POST=Yok",
                               "REFRESH=Yok"}));
        // Accepting also applies the keys to the navigation actions, not just to the file.
        for (QAction* a : f.ActionDS->Actions()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    }
    // defaults: declined changes nothing, accepted deletes the file and selects them
    TK_PKFKisayolF f(p->Ana.get(), pkf);
    f.show();
    cevap = mrNo;
    f.NavigasyonVarsayilan();
    EXPECT_TRUE(QFile::exists(dosya("Database.ini")));
    // Still "Yok" from the file saved above, so declining changed neither the file nor the lists.
    EXPECT_EQ(f.Combolar[0]->currentIndex(), 0);
    cevap = mrYes;
    f.NavigasyonVarsayilan();
    EXPECT_FALSE(QFile::exists(dosya("Database.ini")));
    // The lists are reset in the open editor, with no need to open it again.
    EXPECT_EQ(metinler(f), (QStringList{"PgUp", "PgDn", "Ctrl+F2", "Ctrl+F3", "F3", "Alt+F2", "Yok"}));
    f.reject();
    EXPECT_TRUE(QFile::exists(dosya("Database.ini"))) << "written at every close";
}

TEST_F(KisayolTest, TheMainMenuPageListsClickableVisibleItemsAndAppliesMainMenuIni) {
    QMenuBar* menu = p->Ana->menuBar();
    QAction* cikis = menu->findChild<QAction*>(QStringLiteral("k1"));
    QAction* yeniKart = menu->findChild<QAction*>(QStringLiteral("YeniKart1"));
    QAction* sirket = menu->findChild<QAction*>(QStringLiteral("irketSeimi1"));
    ASSERT_TRUE(cikis && yeniKart && sirket);
    // Done before the editor opens, since the list is built from the items visible at that time.
    yeniKart->setVisible(false);  // as a right hides it
    {
        TK_PKFKisayolF f(p->Ana.get(), pkf);
        f.show();
        const QStringList r = satirlar(*f.AnaMenu_T);
        EXPECT_TRUE(r.contains(QStringLiteral("k1=Esc"))) << "the current key without the file";
        EXPECT_TRUE(r.contains(QStringLiteral("irketSeimi1=F2")));
        for (const QString& s : r) {
            EXPECT_FALSE(s.startsWith(QLatin1String("YeniKart1="))) << "a hidden item is not listed";
            // Takes the part before "=", the item's object name, to find the live action behind
            // the row.
            QAction* a = menu->findChild<QAction*>(s.section(QLatin1Char('='), 0, 0));
            ASSERT_TRUE(a) << s.toStdString();
            EXPECT_FALSE(a->menu()) << "menus without a handler are not listed: " << s.toStdString();
        }
        degistir(*f.AnaMenu_T, QStringLiteral("k1"), QStringLiteral("Ctrl+Q"));
        f.accept();
    }
    const QStringList satir = textlines::read(dosya("MainMenu.ini"));
    EXPECT_TRUE(satir.contains(QStringLiteral("k1=Ctrl+Q")));
    // Unchanged rows are written too, so the file holds the full list and not just the edits.
    EXPECT_TRUE(satir.contains(QStringLiteral("irketSeimi1=F2")));
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(cikis->shortcut()), QStringLiteral("Ctrl+Q"));
    EXPECT_TRUE(yeniKart->shortcut().isEmpty()) << "a hidden item loses its key when the file is applied";
    {
        // with the file the stored values show; the defaults delete it and nothing is written back
        TK_PKFKisayolF f(p->Ana.get(), pkf);
        f.show();
        EXPECT_TRUE(satirlar(*f.AnaMenu_T).contains(QStringLiteral("k1=Ctrl+Q")));
        f.MenuVarsayilan();
        // As in the form editor, a closed table means that accept has nothing to write, so the
        // deleted file stays deleted.
        EXPECT_FALSE(f.AnaMenu_T->Tablo.active());
        EXPECT_TRUE(mesajlar.last().contains(QStringLiteral("programı kapatıp yeniden açınız")));
        f.accept();
    }
    EXPECT_FALSE(QFile::exists(dosya("MainMenu.ini")));
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(cikis->shortcut()), QStringLiteral("Ctrl+Q")) << "until the restart";
}

TEST_F(KisayolTest, TheBarSwitchFindsTheObjectsForms) {
    TZtStorage ayar;
    // The value is declared by name before it is set.
    ayar.StoredValues.Add().Name = QStringLiteral("MENU_TIPI");
    ayar.SetFileName(dir.filePath(QStringLiteral("Ayar.Ini")));
    ayar.SetStoredValue(QStringLiteral("MENU_TIPI"), 1);
    QAction degistir;
    EXPECT_NO_THROW(ZtGenel1->KisayolCubuguDegistir(ayar, pkf, nullptr, &degistir, QStringLiteral("MENU_TIPI")));
    // The stored type goes from 1 to 2, and the action's text now offers the way back to the
    // classic menu.
    EXPECT_EQ(ayar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 2);
    EXPECT_EQ(degistir.text(), QStringLiteral("Klasik Menüye Geç"));
}

} // namespace
