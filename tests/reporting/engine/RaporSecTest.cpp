// The report list form over real list files: the rows it reads, the lines it
// saves, adding and editing through its edit panel, the chooser, and the
// buttons a missing design right or file store turns off.
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporSecU.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace rapor;
namespace pp = platform::printers;

namespace {

const QString V = QStringLiteral("Varsayılan");

class RaporSecTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TZtRapor r;
    QStringList messages;
    QString liste, fatura, ozel, etiket;

    void SetUp() override {
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")},
                             {QStringLiteral("Nokta"), dir.filePath("nokta")}});
        // The handler is static but captures this fixture. It collects the texts the component
        // would show, so a test can compare them and no message box stops the run.
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
        // Only a path: neither the file nor its Ini directory exists until write() or the form
        // saves to it. The three report files below are really created.
        liste = dir.filePath("Ini/faturayeni.ini");
        fatura = make("fatura.zrp");
        ozel = make("ozel.zrp");
        etiket = make("etiket.prn");
    }
    void TearDown() override {
        // The lambda points at this fixture, so it must go before the fixture is destroyed, or the
        // next message would write into freed memory.
        TZtRapor::MesajGoster = nullptr;
        pp::RemoveStandIns();
    }
    // Creates a one-byte file and returns its full path. The content is no valid design; the tests
    // that use it need the file to exist, not to load.
    QString make(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return f.fileName();
    }
    // Saves through the list class itself, so the file has the form that the class reads back. The
    // directory has to be made first because a new temporary directory has no Ini folder.
    void write(const QString& path, const QStringList& lines) {
        TRaporListesi l;
        l.Satirlar = lines;
        QDir().mkpath(QFileInfo(path).absolutePath());
        l.Kaydet(path);
    }
    QStringList read(const QString& path) {
        TRaporListesi l;
        EXPECT_TRUE(l.Yukle(path));
        return l.Satirlar;
    }
    // Each row as "caption|file|printer|copies|group|table|field", "*" before the default.
    static QStringList rows(const TRaporSecF& f) {
        // A row whose user data is 0 is the default one and gets the star. The seven columns are
        // joined with bars, so a caption that holds bars itself shows more than seven parts, as in
        // "A|ve|B|a.zrp|Lazer|3|G|T|F".
        QStringList out;
        for (int i = 0; i < f.ListViewRaporlar->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = f.ListViewRaporlar->topLevelItem(i);
            QStringList cols;
            for (int c = 0; c < 7; ++c) cols << it->text(c);
            out << (it->data(0, Qt::UserRole).toInt() == 0 ? "*" : "") + cols.join('|');
        }
        return out;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void dclick(QTreeWidget* list, int row) {
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the tree widget around it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
    // Runs fn once the modal window open is a T (the next one a click opens).
    template <class T> static void whenOpen(std::function<void(T*)> fn, QWidget* exact = nullptr, int tries = 1000) {
        // Must be called before the click or call that opens the window, since that one returns
        // only after the window closes. The first look comes at once, then up to 1000 more at 5
        // ms, about five seconds in all. After that the active modal window is closed, so a test
        // that waits for the wrong window fails instead of hanging. The lambda copies its values
        // because it runs after this function has returned.
        QTimer::singleShot(tries == 1000 ? 0 : 5, [fn, exact, tries] {
            auto* t = qobject_cast<T*>(QApplication::activeModalWidget());
            // The list form is a QDialog too, so a wait for a plain QDialog would match it while
            // the edit panel is still closed. Passing the exact widget prevents that.
            if (t && (!exact || t == exact)) fn(t);
            else if (tries > 0) whenOpen<T>(fn, exact, tries - 1);
            else testmodal::closeActive();
        });
    }
    static void choose(QTreeWidget* list, int row) {
        QTreeWidgetItem* it = list->topLevelItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
    }
};

} // namespace

TEST_F(RaporSecTest, ReadsTheRowsOfTheListFile) {
    const QString h = RaporHash("a.zrp");
    // In the second case the file name ends at the first bar, so "a.zrp|A|ve|B" is file a.zrp with
    // caption "A|ve|B". The keys without a hash, PRINTER=Nokta and COPY=2, belong to the top row;
    // b.zrp has no keys of its own and shows Varsayılan. With [def] on b.zrp the star leaves the
    // top row. In the third case an empty line still makes a row, and "c.zrp" becomes a file
    // without a caption.
    const struct {
        const char* name;
        QStringList lines; // empty: no file
        QStringList want;
        bool goster;
    } cases[] = {
        {"no file", {}, {"*Varsayılan|D.zrp|Varsayılan|Varsayılan|||"}, false},
        {"a default, a description with bars",
         {"a.zrp|A|ve|B", "[def]b.zrp|Bee", "[*]PRINTER_" + h + "=Lazer", "[*]COPY_" + h + "=3",
          "[*]DATA_GRUP_" + h + "=G", "[*]DATA_TABLE_" + h + "=T", "[*]DATA_FIELD_" + h + "=F",
          "[*]RAPORSECENEKLERINIGOSTER", "[*]PRINTER=Nokta", "[*]COPY=2"},
         {"Varsayılan|D.zrp|Nokta|2|||", "A|ve|B|a.zrp|Lazer|3|G|T|F", "*Bee|b.zrp|Varsayılan|Varsayılan|||"},
         true},
        {"no default, an empty line, a line without a bar, empty settings",
         {"a.zrp|A", "", "c.zrp", "[*]PRINTER=", "[*]COPY="},
         {"*Varsayılan|D.zrp|Varsayılan|Varsayılan|||", "A|a.zrp|Varsayılan|Varsayılan|||",
          "||Varsayılan|Varsayılan|||", "|c.zrp|Varsayılan|Varsayılan|||"},
         false},
    };
    for (const auto& c : cases) {
        // Each case starts without a list file, so nothing from the case before can show up in its
        // rows.
        QFile::remove(liste);
        if (!c.lines.isEmpty()) write(liste, c.lines);
        TRaporSecF f(&r, false);
        // Both fields have to be set before FormShow, which fills the list from them: FFileName
        // names the list file and FVarsayilan becomes the file of the top row. FormShow is called
        // directly, so no window opens.
        f.FFileName = liste;
        f.FVarsayilan = "D.zrp";
        f.FormShow();
        EXPECT_EQ(rows(f), c.want) << c.name;
        EXPECT_EQ(f.CheckBoxGoster->isChecked(), c.goster) << c.name;
        ASSERT_NE(f.ListViewRaporlar->currentItem(), nullptr);
        EXPECT_EQ(f.ListViewRaporlar->currentItem()->data(0, Qt::UserRole).toInt(), 0) << "the default is selected";
    }
}

TEST_F(RaporSecTest, SavesTheRowsAndTheirSettings) {
    // The first two names differ only in the case of one letter. The rename case below expects its
    // keys under the hash of the new spelling.
    const QString ha = RaporHash("a.zrp"), hA = RaporHash("A.zrp"), hs = RaporHash("ş.zrp");
    const struct {
        const char* name;
        QStringList lines;
        std::function<void(TRaporSecF&)> edit;
        QStringList want;
    } cases[] = {
        {"as read: no default row, defaults written empty",
         {"a.zrp|A", "[*]PRINTER_" + ha + "=Lazer", "[*]PRINTER=", "[*]COPY="},
         [](TRaporSecF&) {},
         {"a.zrp|A", "[*]PRINTER_" + ha + "=Lazer", "[*]PRINTER=", "[*]COPY="}},
        {"two rows of one file share one set, the later wins",
         {"a.zrp|Bir", "a.zrp|İki", "ş.zrp|Üç", "[*]COPY=4"},
         [](TRaporSecF& f) {
             // Row 0 is the top row that the form adds itself, so the first line of the file is
             // row 1. Rows 1 and 2 both name a.zrp and so write the same key: 5 is replaced by 7,
             // but the line stays under the first row, where the key first came up.
             f.ListViewRaporlar->topLevelItem(1)->setText(TRaporSecF::KolonKopya, "5");
             f.ListViewRaporlar->topLevelItem(2)->setText(TRaporSecF::KolonKopya, "7");
             // Only the second a.zrp row has a table, so its line follows that row in the saved
             // file while the copies line stays under the first.
             f.ListViewRaporlar->topLevelItem(2)->setText(TRaporSecF::KolonTablo, "STOK");
             f.ListViewRaporlar->topLevelItem(3)->setText(TRaporSecF::KolonYazici, "Nokta");
             // ButtonVarsayilanClick works on the current row, so row 3 has to be made current
             // first; it is then saved with [def].
             f.ListViewRaporlar->setCurrentItem(f.ListViewRaporlar->topLevelItem(3));
             f.ButtonVarsayilanClick();
             f.CheckBoxGoster->setChecked(true);
         },
         {"a.zrp|Bir", "[*]COPY_" + ha + "=7", "a.zrp|İki", "[*]DATA_TABLE_" + ha + "=STOK", "[def]ş.zrp|Üç",
          "[*]PRINTER_" + hs + "=Nokta", "[*]RAPORSECENEKLERINIGOSTER", "[*]PRINTER=", "[*]COPY=4"}},
        {"a renamed file gets new keys, the old go; the top row cannot be deleted",
         {"[def]a.zrp|A", "[*]COPY_" + ha + "=2", "[*]PRINTER=Lazer", "[*]COPY="},
         [](TRaporSecF& f) {
             f.ListViewRaporlar->topLevelItem(1)->setText(TRaporSecF::KolonDosya, "A.zrp");
             // Deleting with the top row current must change nothing: the wanted lines still have
             // the renamed row and the general PRINTER=Lazer.
             f.ListViewRaporlar->setCurrentItem(f.ListViewRaporlar->topLevelItem(0));
             f.ButtonSilClick();
         },
         {"[def]A.zrp|A", "[*]COPY_" + hA + "=2", "[*]PRINTER=Lazer", "[*]COPY="}},
        {"a deleted row and its keys go",
         {"a.zrp|A", "[*]COPY_" + ha + "=2", "b.zrp|B", "[*]PRINTER=", "[*]COPY="},
         [](TRaporSecF& f) {
             f.ListViewRaporlar->setCurrentItem(f.ListViewRaporlar->topLevelItem(1));
             f.ButtonSilClick();
         },
         {"b.zrp|B", "[*]PRINTER=", "[*]COPY="}},
    };
    for (const auto& c : cases) {
        write(liste, c.lines);
        TRaporSecF f(&r, false);
        f.FFileName = liste;
        f.FVarsayilan = fatura;
        f.FormShow();
        c.edit(f);
        // Saves and closes with Accepted. The top row gets no line of its own; its printer and
        // copies are written as the general PRINTER and COPY keys, empty where the column says
        // Varsayılan.
        f.Button5Click();
        EXPECT_EQ(f.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(read(liste), c.want) << c.name;
    }
}

TEST_F(RaporSecTest, AddsAndEditsThroughTheEditPanelFromAyarla) {
    QFile::remove(liste);
    // Tells how far the callbacks came. They run inside modal loops, so without the check after
    // Ayarla a callback that never ran would go unnoticed.
    QString step;
    // Capturing by reference works because Ayarla does not return until the form is closed, so the
    // locals of the test are still there when the callback runs.
    whenOpen<TRaporSecF>([&](TRaporSecF* f) {
        EXPECT_EQ(f->ZtFormHeader1->text(), "Rapor Ayarları");
        EXPECT_FALSE(f->ButtonRaporSec->isVisible());
        // The panel is not open yet, so isVisible would be false for each of its children.
        // isVisibleTo tells whether the button would show once the panel does.
        EXPECT_FALSE(f->ButtonDbDizayn->isVisibleTo(f->PanelEdit)) << "no file store";
        whenOpen<QDialog>([&, f](QDialog* panel) {
            EXPECT_EQ(panel->windowTitle(), "Rapor Ekle");
            EXPECT_FALSE(f->PanelEtiketData->isVisibleTo(panel));
            QTest::keyClicks(f->EditAciklama, "Ozel fatura");
            QTest::keyClick(f->EditAciklama, Qt::Key_Tab);
            // This file is never created, so OK must report it and leave the panel open. It
            // accounts for the single message expected at the end.
            QTest::keyClicks(f->FilenameRapor, dir.filePath("yok.zrp"));
            click(f->ButtonOK);
            EXPECT_TRUE(panel->isVisible()) << "a missing file keeps the panel open";
            // keyClicks types at the cursor and keeps what is there, so the wrong path has to be
            // cleared first.
            f->FilenameRapor->clear();
            QTest::keyClicks(f->FilenameRapor, ozel);
            f->ComboBoxPrinters->setCurrentIndex(f->ComboBoxPrinters->findText("Lazer"));
            f->ComboBoxKopya->setCurrentIndex(f->ComboBoxKopya->findText("3"));
            click(f->ButtonOK);
            step = "added";
        }, f->PanelEdit);
        // The click returns only when the panel has closed, so the count below already includes
        // the new row: the top row and the added one.
        click(f->ButtonEkle);
        ASSERT_EQ(f->ListViewRaporlar->topLevelItemCount(), 2);
        whenOpen<QDialog>([&, f](QDialog* panel) {
            EXPECT_EQ(panel->windowTitle(), "Rapor Düzenle");
            EXPECT_EQ(f->EditAciklama->text(), "Ozel fatura");
            EXPECT_EQ(f->ComboBoxKopya->currentText(), "3");
            EXPECT_EQ(f->ComboBoxPrinters->currentText(), "Lazer");
            f->FilenameRapor->setText(etiket);
            // Setting the text opens no file dialog, so the step that follows one is called by
            // hand. It brings up the label fields for the .prn file.
            f->FilenameRaporAfterDialog();
            EXPECT_TRUE(f->PanelEtiketData->isVisibleTo(panel)) << "a .prn file has label data";
            QTest::keyClicks(f->EditEtiketField, "ADET");
            click(f->ButtonOK);
            step = "edited";
        }, f->PanelEdit);
        click(f->ButtonDuzenle);
        EXPECT_EQ(step.toStdString(), "edited");
        click(f->ButtonVarsayilan);
        click(f->Button5);
    });
    r.Ayarla(liste, fatura, true);
    EXPECT_EQ(step.toStdString(), "edited");
    EXPECT_EQ(messages, QStringList{"Rapor dosyası bulunamadı"});
    // Editing changed the file from ozel to etiket, so the settings must be under the hash of the
    // new path. The printer and the copies chosen when the row was added have to survive the
    // change.
    const QString h = RaporHash(etiket);
    EXPECT_EQ(read(liste), (QStringList{"[def]" + etiket + "|Ozel fatura", "[*]PRINTER_" + h + "=Lazer",
                                        "[*]COPY_" + h + "=3", "[*]DATA_FIELD_" + h + "=ADET", "[*]PRINTER=",
                                        "[*]COPY="}));
    // The saved list has no RAPORSECENEKLERINIGOSTER line, so the default report comes back
    // without the chooser.
    EXPECT_EQ(r.DefRaporBul(liste, fatura, false), etiket);
}

TEST_F(RaporSecTest, ChoosesAReportBeforePrinting) {
    // The last line makes DefRaporBul open the chooser. The form puts the report passed to it on
    // top, so row 0 is fatura, row 1 ozel and row 2 etiket.
    write(liste, {"[def]" + ozel + "|Özel", etiket + "|Etiket", "[*]RAPORSECENEKLERINIGOSTER"});
    const struct {
        const char* name;
        int row;   // -1: closed with Esc
        bool enter; // Enter (the default button), else a double click
        QString want;
    } cases[] = {
        {"Enter on the chosen row", 2, true, etiket},
        {"a double click", 0, false, fatura},
        {"closed", -1, true, QString()},
    };
    for (const auto& c : cases) {
        // Shows that the chooser really opened; the returned path alone would not prove it.
        bool seen = false;
        whenOpen<TRaporSecF>([&](TRaporSecF* f) {
            seen = true;
            EXPECT_EQ(f->ZtFormHeader1->text(), "Rapor Seciniz");
            EXPECT_FALSE(f->Button5->isVisible());
            EXPECT_FALSE(f->ButtonEkle->isVisible());
            EXPECT_TRUE(f->ButtonRaporSec->isVisible());
            EXPECT_EQ(f->ListViewRaporlar->topLevelItemCount(), 3);
            if (c.row < 0) {
                // There is no row -1 to click, so this case ends here. Escape must give an empty
                // path, not the default report.
                QTest::keyClick(f->ListViewRaporlar, Qt::Key_Escape);
                return;
            }
            choose(f->ListViewRaporlar, c.row);
            if (c.enter) QTest::keyClick(f->ListViewRaporlar, Qt::Key_Return);
            else dclick(f->ListViewRaporlar, c.row);
        });
        EXPECT_EQ(r.DefRaporBul(liste, fatura, false), c.want) << c.name;
        EXPECT_TRUE(seen) << c.name;
        // Holds for the closed case too: the list file is remembered even when no report was
        // chosen.
        EXPECT_EQ(r.PrintingReportSettingFile, liste);
    }
}

namespace {
// Answers the file choice at once with a fixed name and keeps the title and code it was given, so
// the test can check what the form passes on. The name has no prefix; the form adds "database:" to
// it.
struct StandInStore : IDBDosyaDeposu {
    QString title, code;
    bool FiltreKonumlan(const QString&) override { return true; }
    bool DosyaKaydet(const QString&, const QString&) override { return false; }
    QStringList Dosyalar() override { return {}; }
    bool KayitFormu(const QString& Baslik, const QString& Kod, QString& Secilen) override {
        title = Baslik;
        code = Kod;
        Secilen = "fatura2.zrp";
        return true;
    }
};
// Notes the file it is asked to open instead of showing a designer. It does not own the list,
// which has to outlive each designer made by the factory.
struct StandInDesigner : IRaporDizayner {
    QStringList* opened;
    explicit StandInDesigner(QStringList* o) : opened(o) {}
    void Dizayn(TZtRapor&, const QString& Dosya) override { *opened << Dosya; }
    QString AktifDosya() const override { return {}; }
};
} // namespace

TEST_F(RaporSecTest, DesignAndFileStoreButtons) {
    StandInStore store;
    QStringList opened;
    // The registry is shared by the whole program and the factory refers to a local list, so the
    // test resets the registry before it ends.
    Kayit().Dizayner = [&opened] { return std::make_unique<StandInDesigner>(&opened); };
    r.ZtDBDosya = &store;
    r.ZtDbDosyaProgramTanimi = "FATURA";
    for (const bool allowed : {false, true}) {
        whenOpen<TRaporSecF>([&](TRaporSecF* f) {
            EXPECT_EQ(f->ButtonTasarla->isEnabled(), allowed);
            EXPECT_EQ(f->ButtonYeni->isEnabled(), allowed);
            EXPECT_TRUE(f->ButtonDbDizayn->isVisibleTo(f->PanelEdit));
            EXPECT_EQ(f->ButtonDbDizayn->isEnabled(), allowed);
            // Without the design right there is nothing more to try. The form still has to be
            // closed, or Ayarla would not return.
            if (!allowed) return click(f->Button6);
            whenOpen<QInputDialog>([](QInputDialog* q) {
                EXPECT_EQ(q->windowTitle(), "Yeni Dravosen Raporu");
                EXPECT_EQ(q->textValue(), "Yeni");
                auto* edit = q->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                // The field starts with "Yeni"; selecting it lets the typed name replace it.
                edit->selectAll();
                QTest::keyClicks(edit, "Irsaliye");
                QTest::keyClick(edit, Qt::Key_Return);
            });
            click(f->ButtonYeni);
            whenOpen<QDialog>([f](QDialog*) {
                click(f->ButtonDbDizayn);
                EXPECT_EQ(f->FilenameRapor->text(), "database:fatura2.zrp");
                QTest::keyClicks(f->EditAciklama, "Depodan");
                click(f->ButtonOK);
            }, f->PanelEdit);
            click(f->ButtonEkle);
            // The list file does not exist, so row 0 is the default report and row 1 the one just
            // added from the store.
            choose(f->ListViewRaporlar, 1);
            click(f->ButtonTasarla);
            click(f->Button6);
        });
        r.Ayarla(liste, fatura, allowed);
    }
    Kayit() = Kayitlar{};
    EXPECT_EQ(store.title, "Veritabanında kayıtlı dizayn dosyaları");
    EXPECT_EQ(store.code, "FATURA");
    // The new design is made beside the default report, not in the Ini folder of the list. The
    // stored one reaches the designer with its prefix.
    EXPECT_EQ(opened, (QStringList{dir.filePath("Irsaliye~1~.zrp"), "database:fatura2.zrp"}));
    EXPECT_FALSE(QFile::exists(liste)) << "closing without Kaydet writes nothing";
}
