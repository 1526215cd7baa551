// The template report designer opened through the report component's
// Dizayn on real template files: keys of the chosen field on the clipboard,
// the selected keys in row order, a new template made from a "~1~" name (an
// existing one kept), definitions whose texts are left empty, one window for
// two templates, its views and help; the report list's new Word template.
#include "reporting/office/ExZtRaporDesignUnit.h"

#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporSecU.h"
#include "reporting/office/DatabaseEditorU.h"
#include "reporting/office/ztMsWordExportUnit.h"
#include "reporting/office/ztOOWordExportUnit.h"
#include "tests/reporting/office/OfficeTestUtil.h"
#include "tests/reporting/office/SozlukOrnegi.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace rapor;
using namespace sozlukfx;

// Records the files the desktop is asked to open.
class Acilan : public QObject {
    Q_OBJECT
public:
    // Qt looks the slot up by the text "ac", so it has to stay a slot under that name. While the
    // handler is set, file URLs reach this object and no word processor starts.
    Acilan() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac"); }
    // The registration holds for the whole process, so it is taken back with the object.
    ~Acilan() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList dosyalar;
public slots:
    // toLocalFile turns the URL back into a plain path, which the tests compare directly with
    // dir.filePath.
    void ac(const QUrl& u) { dosyalar << u.toLocalFile(); }
};

// Reads the one clipboard of the application. The tests first put "önceki" on it, so a text that
// was not touched can be told from one written again.
QString pano() { return QApplication::clipboard()->text(); }

// Each test gets a new report component, dictionary and folder, but the designer window and the
// registration behind it are global. TearDown therefore has to undo both, or one test would see
// the window of another.
class SablonDizaynTest : public ::testing::Test {
protected:
    // Templates and the documents made from them live here and vanish with the fixture, so a name
    // such as "Teklif.docx" is free at the start of every test.
    QTemporaryDir dir;
    TZtRapor r;
    TZtGenelCmp genel;
    // Messages are gathered instead of shown. Tests compare the whole list, so an unexpected extra
    // message fails them too.
    QStringList mesajlar;
    Acilan acilan;

    void SetUp() override {
        r.FieldList = sozluk();
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        r.ZtGenel = &genel;
        // The registration outlives the fixture; TearDown sets Kayit().SablonDizayner back to
        // null.
        SablonDizaynerKaydet();
        QApplication::clipboard()->setText(QStringLiteral("önceki"));
    }
    void TearDown() override {
        if (TExZtRaporDesign_F* w = TExZtRaporDesign_F::Acik()) w->close();
        // Qt carries out a deferred deletion only when its event is delivered. Delivering it here
        // ends the window before the members it was opened with are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Kayit().SablonDizayner = nullptr;
    }
    // A Word template of one paragraph.
    QString sablon(const QString& ad, const QString& metin) {
        // Writes a real .docx with the export class and hands back its full path. A failed save is
        // recorded, but the path is returned all the same.
        TZtMSWordExport w;
        w.AddPage();
        w.Write(metin);
        EXPECT_TRUE(w.SaveAs(dir.filePath(ad)));
        return dir.filePath(ad);
    }
    QString wordMetni(const QString& dosya) {
        TZtMSWordExport w;
        // A file that cannot be opened gives a text of its own, so a failed comparison shows the
        // cause instead of an empty string.
        return w.Open(dosya) ? w.GetContent() : QStringLiteral("(açılamadı)");
    }
    TExZtRaporDesign_F* ac(const QString& dosya) {
        r.Dizayn(dosya);
        TExZtRaporDesign_F* w = TExZtRaporDesign_F::Acik();
        // A function that returns a value cannot use ASSERT, so a missing window is only recorded
        // here and null is returned. Callers check again before they use the pointer.
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Group, table and field chosen with the mouse.
    void sec(TExZtRaporDesign_F& w, const QString& grup, const QString& tablo, const QString& alan = {}) {
        // The order matters: the table list depends on the group and the field list on the table.
        // Groups and tables are found by their shown text, fields by their original name. An
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(tikla(*w.ZTRXDBGridGrup, "GRUPADITEXT", grup));
        ASSERT_TRUE(tikla(*w.ZTRXDBGridTablo, "TABLEADITEXT", tablo));
        if (!alan.isEmpty()) {
            ASSERT_TRUE(tikla(*w.ZTRXDBGrid1, "FIELDADIORG", alan));
        }
    }
    // An item of the menu "Düzen", clicked in the open menu.
    static void menu(TExZtRaporDesign_F& w, QAction* a) {
        // popup returns at once and leaves the menu open, so the click can follow; exec would wait
        // here for a choice that no one makes.
        w.PopupDuzen->popup(w.btnDuzen->mapToGlobal(QPoint(0, w.btnDuzen->height())));
        // The click lands in the middle of the item's own rectangle, which takes the user's way
        // through the menu rather than triggering the action directly.
        QTest::mouseClick(w.PopupDuzen, Qt::LeftButton, {}, w.PopupDuzen->actionGeometry(a).center());
        w.PopupDuzen->hide();
    }
};

TEST_F(SablonDizaynTest, TheKeysOfTheCurrentFieldGoToTheClipboard) {
    TExZtRaporDesign_F* w = ac(sablon("Fatura.docx", "Fatura"));
    ASSERT_NE(w, nullptr);
    sec(*w, "Fatura Yazdırma", "Fatura Hareket Bilgileri", "MIKTARI");
    // Each case pairs one way of copying with the key it must give. The table part is the
    // dictionary's name FATURAHAREKET, not the shown "Fatura Hareket Bilgileri"; the forms differ
    // by the sign after the bracket: none, @, # or $.
    const struct {
        const char* name;
        std::function<void()> act;
        QString key;
    } cases[] = {
        {"Kopyala", [&] { QTest::mouseClick(w->btnCopy, Qt::LeftButton); }, "[FATURAHAREKET.MIKTARI]"},
        {"Kopyala in the menu", [&] { menu(*w, w->K1); }, "[FATURAHAREKET.MIKTARI]"},
        {"a double click", [&] { ASSERT_TRUE(tikla(*w->ZTRXDBGrid1, "FIELDADIORG", "MIKTARI", true)); },
         "[FATURAHAREKET.MIKTARI]"},
        {"Satır Kopyala", [&] { menu(*w, w->S1); }, "[@FATURAHAREKET.MIKTARI]"},
        {"Detay Satırı", [&] { menu(*w, w->D1); }, "[#FATURAHAREKET.MIKTARI]"},
        {"Tüm Kayıtlar", [&] { menu(*w, w->T2); }, "[$FATURAHAREKET.MIKTARI]"},
    };
    for (const auto& c : cases) {
        // The first three cases expect the same key. Without this reset the second and third would
        // pass on the text the first one left behind.
        QApplication::clipboard()->setText(QStringLiteral("önceki"));
        c.act();
        EXPECT_EQ(pano(), c.key) << c.name;
    }
    // another table's field
    sec(*w, "İrsaliye Yazdırma", "İrsaliye Bilgileri", "IRSALIYE_NO");
    // After another table is chosen the key must carry IRSALIYE, which shows that no table name is
    // kept from the earlier choice.
    menu(*w, w->S1);
    EXPECT_EQ(pano(), "[@IRSALIYE.IRSALIYE_NO]");
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

TEST_F(SablonDizaynTest, SelectedKeysGoOnePerLineInTheOrderOfTheList) {
    TExZtRaporDesign_F* w = ac(sablon("Fatura.docx", "Fatura"));
    ASSERT_NE(w, nullptr);
    sec(*w, "Fatura Yazdırma", "Fatura Hareket Bilgileri");
    // nothing selected: the message, the clipboard as it was
    QTest::mouseClick(w->btnSecilenleriGonder, Qt::LeftButton);
    // The list is compared as a whole, so exactly one message came; the clipboard check after it
    // shows that nothing was written.
    EXPECT_EQ(mesajlar, QStringList{"Seçili Alan Yok"});
    EXPECT_EQ(pano(), "önceki");
    // three rows clicked out of their order
    const QStringList clicked{"KDV_TUTAR", "KPB_FIYAT", "MIKTARI"};
    // Every click has to add its row to the selection, since three keys are expected after three
    // plain clicks.
    for (const QString& a : clicked) ASSERT_TRUE(tikla(*w->ZTRXDBGrid1, "FIELDADIORG", a));
    QStringList want;
    // The expected text is built from the grid's rows from top to bottom, so the test does not fix
    // the dictionary's order itself.
    for (const QString& a : sutun(*w->ZTRXDBGrid1, "FIELDADIORG"))
        if (clicked.contains(a)) want << "[FATURAHAREKET." + a + "]";
    // Guards the comparison below: were a clicked field not in the grid, the expected list would
    // be short without any notice.
    ASSERT_EQ(want.size(), 3);
    QTest::mouseClick(w->btnSecilenleriGonder, Qt::LeftButton);
    EXPECT_EQ(pano(), want.join('\n'));
    // KDV_TUTAR was clicked first, so a copy in click order would start with it. The check also
    // fails if the list itself began with that field, because then the two orders could not be
    // told apart.
    EXPECT_NE(want[0], "[FATURAHAREKET.KDV_TUTAR]") << "the list's order is not the order of the clicks";
    // all rows through the menu, then none
    menu(*w, w->T1);
    menu(*w, w->S3);
    // Keys are separated by a line break with none at the end, so the number of parts equals the
    // number of rows in the grid.
    EXPECT_EQ(pano().split('\n').size(), sutun(*w->ZTRXDBGrid1, "FIELDADIORG").size());
    QTest::mouseClick(w->btnSecimiKaldir, Qt::LeftButton);
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    menu(*w, w->S3);
    EXPECT_EQ(pano(), "önceki");
    // One message comes from the click at the start of the test and one from the copy after the
    // selection was removed.
    EXPECT_EQ(mesajlar.size(), 2);
}

TEST_F(SablonDizaynTest, ANewTemplateNameMakesAnEmptyDocumentAndOpensIt) {
    // The marker "~1~" is dropped from the name: "Teklif~1~.docx" becomes "Teklif.docx". The
    // extension decides between the Word and the Writer type.
    const struct {
        const char* ad;
        const char* yapilan;
        TWordTip tip;
    } cases[] = {{"Teklif~1~.docx", "Teklif.docx", wtMSWord}, {"Siparis~1~.odt", "Siparis.odt", wtOOWord}};
    QStringList made;
    for (const auto& c : cases) {
        TExZtRaporDesign_F* w = ac(dir.filePath(c.ad));
        ASSERT_NE(w, nullptr);
        const QString file = dir.filePath(c.yapilan);
        EXPECT_TRUE(QFile::exists(file)) << c.ad;
        // The name with the marker must not reach the disk, not even as an empty file.
        EXPECT_FALSE(QFile::exists(dir.filePath(c.ad))) << c.ad;
        EXPECT_EQ(w->FileName(), file);
        EXPECT_EQ(w->WordTip(), c.tip) << c.ad;
        EXPECT_EQ(w->windowTitle(), QString(c.yapilan) + " - Tasarımı");
        // With nothing opened, value gives an empty string for the index -1, so the test fails
        // here instead of crashing. In the second round the list already holds two files and the
        // last one counts.
        EXPECT_EQ(acilan.dosyalar.value(acilan.dosyalar.size() - 1), file) << "opened by the desktop";
        made << file;
    }
    // our readers and LibreOffice read both
    TZtMSWordExport word;
    EXPECT_TRUE(word.Open(made[0]));
    TZtOOWordExport writer;
    EXPECT_TRUE(writer.Open(made[1]));
    // convert returns only the files that were really made, so a size of two means LibreOffice
    // could load both empty documents.
    const QStringList texts = officetest::convert(made, "txt:Text", dir.filePath("txt"));
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

TEST_F(SablonDizaynTest, ANewTemplateNamedLikeAnExistingOneKeepsAndOpensIt) {
    const QString eski = sablon("Teklif.docx", "Eski teklif metni");
    // Without its marker the name is "Teklif.docx", the very file written one line above.
    TExZtRaporDesign_F* w = ac(dir.filePath("Teklif~1~.docx"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mesajlar, QStringList{"Teklif.docx zaten var; mevcut şablon açıldı."});
    // Only the old file holds this text; a new empty document saved under the name would have
    // wiped it.
    EXPECT_TRUE(wordMetni(eski).contains("Eski teklif metni")) << "not saved over";
    EXPECT_EQ(acilan.dosyalar, QStringList{eski});
    EXPECT_EQ(w->windowTitle(), "Teklif.docx - Tasarımı");
}

TEST_F(SablonDizaynTest, DefinitionsWithEmptyTextsListOnlyUnderATableThatCarriedItsTexts) {
    TExZtRaporDesign_F* w = ac(sablon("Taksit.docx", "Taksit"));
    ASSERT_NE(w, nullptr);
    // The groups are compared in the order shown, while tables and fields further down are sorted
    // first, so there only the content counts.
    EXPECT_EQ(sutun(*w->ZTRXDBGridGrup, "GRUPADITEXT"),
              (QStringList{"Fatura Yazdırma", "İrsaliye Yazdırma", "Taksit Hareketleri"}));
    ASSERT_TRUE(tikla(*w->ZTRXDBGridGrup, "GRUPADITEXT", "Taksit Hareketleri"));
    QStringList tables = sutun(*w->ZTRXDBGridTablo, "TABLEADITEXT");
    tables.sort();
    EXPECT_EQ(tables, (QStringList{"Taksit Hareket", "Taksit Hareket Raporu"})) << "a table whose texts stand nowhere is not listed";
    // The expected fields are written in sorted order because the list read from the grid is
    // sorted before the comparison.
    const struct {
        const char* tablo;
        QStringList alanlar; // sorted
    } cases[] = {{"Taksit Hareket", {"TARIHI", "VADE"}}, {"Taksit Hareket Raporu", {"ADSOYAD", "CARIKODU"}}};
    for (const auto& c : cases) {
        // Clicking the table reloads the field grid, so it has to come before the fields are read.
        ASSERT_TRUE(tikla(*w->ZTRXDBGridTablo, "TABLEADITEXT", c.tablo));
        QStringList fields = sutun(*w->ZTRXDBGrid1, "FIELDADIORG");
        fields.sort();
        EXPECT_EQ(fields, c.alanlar) << c.tablo << ": a field without a text is not listed";
    }
}

TEST_F(SablonDizaynTest, OneWindowServesTwoTemplatesAndReloadsTheLists) {
    const QString a = sablon("A.docx", "A"), b = sablon("B.docx", "B");
    TExZtRaporDesign_F* first = ac(a);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->parentWidget(), nullptr) << "a window of its own beside the word processor";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
    // Added between the two openings: a group, a table and a field, each as name and text. The
    // second Dizayn must read FieldList again for "Yeni Grup" to appear.
    r.FieldList << "YENI|Yeni Grup|YENI|Yeni Tablo|KOD|Kod|";
    TExZtRaporDesign_F* second = ac(b);
    EXPECT_EQ(second, first);
    int windows = 0;
    // Counts only visible windows, so a second designer on the screen would be found even if Acik
    // still returned the first.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<TExZtRaporDesign_F*>(t) && t->isVisible()) ++windows;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(second->windowTitle(), "B.docx - Tasarımı");
    EXPECT_TRUE(sutun(*second->ZTRXDBGridGrup, "GRUPADITEXT").contains("Yeni Grup"));
    // Although the window is shared, each template is handed to the desktop once, in the order of
    // the calls.
    EXPECT_EQ(acilan.dosyalar, (QStringList{a, b}));
    // closed, the next Dizayn makes a new one
    QTest::mouseClick(second->sButton1, Qt::LeftButton);
    // The closed window goes only when its deferred deletion runs; after that Acik has to give
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TExZtRaporDesign_F::Acik(), nullptr);
    // Only checked for not being null: first and second point to a deleted window by now and may
    // not be used.
    EXPECT_NE(ac(a), nullptr);
}

TEST_F(SablonDizaynTest, ViewsStayOnTopAndTheHelpPanel) {
    TExZtRaporDesign_F* w = ac(sablon("Fatura.docx", "Fatura"));
    ASSERT_NE(w, nullptr);
    // centred on the screen, the hidden parts hidden
    const QPoint mid = w->screen()->availableGeometry().center();
    // Allows for rounding: one pixel off in both directions gives a Manhattan length of 2.
    EXPECT_LE((w->frameGeometry().center() - mid).manhattanLength(), 2);
    EXPECT_FALSE(w->S2->isVisible()) << "Sayfa Altı Bilgisi";
    EXPECT_FALSE(w->Y1->isVisible());
    EXPECT_FALSE(w->btnPaste->isVisible());
    EXPECT_FALSE(w->PageControl1->isTabVisible(1));
    EXPECT_FALSE(w->PageControl1->isTabVisible(2));
    // stays on top at start; the two buttons take turns
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w->btnUstteTut->isVisible());
    QTest::mouseClick(w->btnAlttaTut, Qt::LeftButton);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window whose flags are changed, so the designer has to show itself again after
    // the switch. This check catches a missing show.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->btnUstteTut->isVisible());
    EXPECT_FALSE(w->btnAlttaTut->isVisible());
    QTest::mouseClick(w->btnUstteTut, Qt::LeftButton);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->btnAlttaTut->isVisible());
    // short and wide view
    QTest::mouseClick(w->btnKisaGorunum, Qt::LeftButton);
    // The short view narrows the window to 230 and leaves the upper panel 1 high; the wide view
    // below restores 450 and 205.
    EXPECT_EQ(w->width(), 230);
    EXPECT_EQ(w->PanelUst->height(), 1);
    EXPECT_TRUE(w->btnGenisGorunum->isVisible());
    EXPECT_FALSE(w->btnKisaGorunum->isVisible());
    QTest::mouseClick(w->btnGenisGorunum, Qt::LeftButton);
    EXPECT_EQ(w->width(), 450);
    EXPECT_EQ(w->PanelUst->height(), 205);
    // the size button: small, then large
    QTest::mouseClick(w->btnKucult, Qt::LeftButton);
    // The same button works both ways: the first click gives a height of 110, the second 505 with
    // the width of 450 kept.
    EXPECT_EQ(w->height(), 110);
    QTest::mouseClick(w->btnKucult, Qt::LeftButton);
    EXPECT_EQ(w->size(), QSize(450, 505));
    // "?": the help panel in a window of its own; "Tamam" closes it
    QString help;
    bool closed = false;
    // Set before the click, because the help opens as a modal dialog and the click returns only
    // once it is closed.
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        auto* memo = d->findChild<QPlainTextEdit*>("MemoYardim");
        if (!memo) {
            ADD_FAILURE() << "no help memo";
            // Closing the dialog here lets the waiting click return; otherwise the test would
            // hang.
            return d->reject();
        }
        help = memo->toPlainText();
        QTest::mouseClick(d->findChild<QPushButton*>("sButton2"), Qt::LeftButton);
        closed = !d->isVisible();
    });
    QTest::mouseClick(w->btnHelp, Qt::LeftButton);
    EXPECT_TRUE(closed);
    const QStringList lines = help.split('\n');
    // Nine lines are needed because index 8 is read below. The first is empty and each heading
    // starts with character 7 and two blanks.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], QChar(7) + QString("  Anahtar Deseni"));
    EXPECT_EQ(lines[8], QChar(7) + QString("  Desen İşaretleri"));
    // The panel is lent to the dialog only while it is open. Left there, it would be missing from
    // its tab afterwards.
    EXPECT_EQ(w->PanelYardim->parentWidget(), w->TabYardim) << "the panel goes back";
}

// The report list's popup makes a new Word template from a name through the
// designer, which closes the list; its file filter offers .docx and .doc.
TEST_F(SablonDizaynTest, TheReportListsNewWordTemplateAndItsFileFilter) {
    const QString fatura = sablon("Fatura.docx", "Fatura");
    TRaporSecF f(&r, false);
    f.FFileName = dir.filePath("liste.ini");
    f.FVarsayilan = fatura;
    f.FormShow();
    QStringList filters;
    bool listClosed = false;
    // Each reaction is set just before the click that opens its dialog, so they nest as the
    // dialogs do: list, edit panel, file dialog.
    testmodal::whenOpen<TRaporSecF>([&](TRaporSecF* l) {
        // the file button of the edit panel: its filter
        testmodal::whenOpen<QDialog>([&](QDialog*) {
            testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
                filters = d->nameFilters();
                d->reject();
            });
            QTest::mouseClick(l->FilenameRaporButton, Qt::LeftButton);
            // Closes the edit panel too, so the click on ButtonEkle returns and the popup can be
            // tried on the list itself.
            l->PanelEdit->reject();
        });
        QTest::mouseClick(l->ButtonEkle, Qt::LeftButton);
        // the popup on the operations panel
        QContextMenuEvent ctx(QContextMenuEvent::Mouse, QPoint(5, 5), l->PanelIslemler->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers the request at once, so the menu is open and laid out before the
        // position of its item is asked for.
        QApplication::sendEvent(l->PanelIslemler, &ctx);
        QAction* word = nullptr;
        for (QAction* a : l->PopupMenu->actions())
            if (a->text() == "Yeni Microsoft Word Tabanlı Rapor (Beta)") word = a;
        if (!word) {
            ADD_FAILURE() << "no Word item";
            // Without this the list would stay open and exec below would never return.
            return l->reject();
        }
        testmodal::whenOpen<QInputDialog>([](QInputDialog* q) {
            auto* edit = q->findChild<QLineEdit*>();
            if (!edit) return q->reject();
            // Selects whatever the box offers, so the typed name replaces it. The extension is not
            // typed; "Teklif" has to become "Teklif.docx".
            edit->selectAll();
            QTest::keyClicks(edit, "Teklif");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(l->PopupMenu, Qt::LeftButton, {}, l->PopupMenu->actionGeometry(word).center());
        // Read as soon as the menu click returns, before the next line closes a list that stayed
        // open.
        listClosed = !l->isVisible();
        if (l->isVisible()) l->reject();
    });
    f.exec();
    EXPECT_TRUE(listClosed) << "the designer closes the report list";
    EXPECT_TRUE(filters.contains("Microsoft Word Dosyası (*.docx,*.doc) (*.docx *.doc)")) << filters.join('\n').toStdString();
    const QString made = dir.filePath("Teklif.docx");
    EXPECT_TRUE(QFile::exists(made));
    ASSERT_NE(TExZtRaporDesign_F::Acik(), nullptr);
    EXPECT_EQ(TExZtRaporDesign_F::Acik()->FileName(), made);
    // fatura was set as the list's default, yet only the new document may be opened.
    EXPECT_EQ(acilan.dosyalar, QStringList{made});
}

// Opened from a modal form (a module form's print), or open before and
// shown again from it, the window takes the user's clicks while that form
// stays open.
TEST_F(SablonDizaynTest, AModalFormUnderneathDoesNotBlockTheWindow) {
    const QString fatura = sablon("Fatura.docx", "Fatura");
    // Both orders are tried: the window made while the form is already modal, and one made before
    // the form and only brought back from it.
    for (const bool openBefore : {false, true}) {
        if (openBefore) {
            ASSERT_NE(ac(fatura), nullptr);
        }
        QDialog form;
        QString key;
        bool modal = false;
        testmodal::whenOpen<QDialog>([&](QDialog* d) {
            if (TExZtRaporDesign_F* w = ac(fatura)) {
                sec(*w, "Fatura Yazdırma", "Fatura Hareket Bilgileri", "MIKTARI");
                // through the window system, which holds back what a modal window blocks
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                                  w->btnCopy->mapTo(w, w->btnCopy->rect().center()));
                key = pano();
                // The form must still be the active modal widget at the time of the click, or the
                // test would say nothing about blocking.
                modal = QApplication::activeModalWidget() == d;
            }
            d->reject();
        });
        form.exec();
        EXPECT_TRUE(modal) << openBefore;
        EXPECT_EQ(key, "[FATURAHAREKET.MIKTARI]") << openBefore;
        if (TExZtRaporDesign_F* w = TExZtRaporDesign_F::Acik()) w->close();
        // The second round needs a window of its own making, so this one is fully deleted first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The dictionary's texts pass through the general component's translation,
// in the template designer and in the database editor.
TEST_F(SablonDizaynTest, DictionaryTextsPassThroughTheTranslation) {
    QFile lng(dir.filePath("English.lng"));
    ASSERT_TRUE(lng.open(QIODevice::WriteOnly));
    // The file starts with the UTF-8 byte order mark and a line naming the language; the entries
    // after it are source text, equals sign, translation.
    lng.write("\xEF\xBB\xBF;English\r\n");
    lng.write(QStringLiteral("Fatura Yazdırma=Invoice printing\r\nFatura Hareket Bilgileri=Invoice lines\r\n"
                             "Miktarı=Quantity\r\n")
                  .toUtf8());
    lng.close();
    TFileSearch fs;
    fs.SetFilename(lng.fileName());
    genel.FileSearch = &fs;
    // fs lives only in this test, while genel belongs to the fixture. The guard takes the pointer
    // back on every way out, also when an ASSERT returns early.
    struct Geri {
        TZtGenelCmp& g;
        ~Geri() { g.FileSearch = nullptr; }
    } geri{genel};
    TExZtRaporDesign_F* w = ac(sablon("Fatura.docx", "Fatura"));
    ASSERT_NE(w, nullptr);
    // The rows are looked for by their translated text, so finding them at all shows that group
    // and table were translated.
    sec(*w, "Invoice printing", "Invoice lines");
    EXPECT_TRUE(sutun(*w->ZTRXDBGrid1, "FIELDADITEXT").contains("Quantity"));
    QStringList groups, tables, fields;
    TSozlukEditoru editor;
    testmodal::whenOpen<TDatabaseEditorF>([&](TDatabaseEditorF* e) {
        groups = sutun(*e->DBGridGrup, "GRUPADITEXT");
        tables = sutun(*e->DBGridTable, "TABLEADITEXT");
        e->reject();
    });
    QString g = "FATURA", t = "FATURAHAREKET", a;
    // The codes in g and t stay as the dictionary has them; only the shown texts are translated.
    // This call looks at groups and tables, the one below with true at the fields.
    editor.EtiketVerisiSec(r, nullptr, false, g, t, a);
    testmodal::whenOpen<TDatabaseEditorF>([&](TDatabaseEditorF* e) {
        fields = sutun(*e->DBGridField, "FIELDADITEXT");
        e->reject();
    });
    editor.EtiketVerisiSec(r, nullptr, true, g, t, a);
    EXPECT_TRUE(groups.contains("Invoice printing")) << groups.join(',').toStdString();
    EXPECT_TRUE(tables.contains("Invoice lines")) << tables.join(',').toStdString();
    EXPECT_TRUE(fields.contains("Quantity")) << fields.join(',').toStdString();
}

} // namespace

#include "ExZtRaporDesignTest.moc"
