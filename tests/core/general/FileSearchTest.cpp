/*
 * Tests TFileSearch, which looks up texts in a language file of key=text lines and uses them to
 * translate the controls of a form. SetFilename() loads the file, Find(), FindFrom() and
 * FindNext() search it, and DilDosyasiYukle() applies it to a form. When asked to record, it keeps
 * the source texts with the form, so that ReLoadOrginal() can put them back before another
 * language is loaded. The texts in Form and the keys in kLanguage belong together: changing one
 * side means changing the other.
 */
#include "core/general/FileSearch.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "WriteFile.h"

namespace {

// The order of the lines matters: the first Kaydet sits on the skipped header line, the next two
// test which match wins, and the final entry tests reading up to the end of the text. In keys and
// texts ^M stands for a line break, ^T for an apostrophe and ^E for an equals sign.
const char kLanguage[] =
    "Kaydet=Header line, never matched\r\n"
    "Kaydet=Save\r\n"
    "Kaydet=Second Save\r\n"
    "Müşteri Adı=Customer Name\r\n"
    "Ara=Search\r\n"
    "İpucu=Tip\r\n"
    "Evet=Yes\r\n"
    "Hayır=No\r\n"
    "Genel=General\r\n"
    "Sayfa 1=Page 1\r\n"
    "Araçlar=A twenty char text!\r\n"
    "Kök=Root\r\n"
    "Ali^Tnin=Ali^Ts\r\n"
    "Tutar^E=Amount^E\r\n"
    "Baslik=Title\r\n"
    "Satır1^MSatır2=Line1^MLine2";  // last line without a line break

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The UTF-8 byte order mark comes before the header line, so the file also tests that
        // loading copes with it.
        lng = write(QStringLiteral("english.lng"), QByteArray("\xEF\xBB\xBF") + kLanguage);
    }
    QString write(const QString& name, const QByteArray& data) { return writeTestFile(dir, name, data); }
    QTemporaryDir dir;
    QString lng;
};

TEST_F(FileSearchTest, FindsKeysAsTheFileGivesThem) {
    TFileSearch fs;
    fs.SetFilename(lng);
    struct Row {
        QString key;
        // Chooses what a failed search returns: the key itself when true, an empty string when
        // false.
        bool orj;
        QString expected;
    } rows[] = {
        {QStringLiteral("Kaydet"), true, QStringLiteral("Save")},         // first line skipped, first of two wins
        {QStringLiteral("Satır1^MSatır2"), true, QStringLiteral("Line1^MLine2")}, // read to the end of the text
        {QStringLiteral("Ali^Tnin"), true, QStringLiteral("Ali^Ts")},
        {QStringLiteral("kaydet"), true, QStringLiteral("kaydet")},       // case-sensitive by default
        {QStringLiteral("Yok"), true, QStringLiteral("Yok")},
        {QStringLiteral("Yok"), false, QString()},
        {QString(), true, QString()},
        {QStringLiteral("Kay"), true, QStringLiteral("Kay")},             // a key's prefix is no key
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fs.Find(r.key, r.orj), r.expected) << r.key.toStdString();
        // DonusDegeri() repeats the result of the last search, including the fallback to the key.
        EXPECT_EQ(fs.DonusDegeri(), r.expected);
    }
}

TEST_F(FileSearchTest, CaseBlindSearchAndOverrideList) {
    TFileSearch fs;
    fs.SetFilename(write(QStringLiteral("caps.lng"), "header\r\nKAYDET=Save\r\n"));
    EXPECT_EQ(fs.Find(QStringLiteral("kaydet"), false), QString());
    fs.SetCaseSensitive(false);
    EXPECT_EQ(fs.Find(QStringLiteral("kaydet"), false), QStringLiteral("Save"));

    // An override is keyed by the text found, not by the key searched for: kaydet gives Save, and
    // Save=Store turns that into Store.
    fs.SList_LangCust << QStringLiteral("Save=Store");
    EXPECT_EQ(fs.Find(QStringLiteral("kaydet"), false), QStringLiteral("Store"));
}

TEST_F(FileSearchTest, FindFromAndFindNextGiveMatchIndexes) {
    TFileSearch fs;
    fs.SetFilename(lng);
    // This sets the key that the two index searches go on with: FindFrom(0) starts at the
    // beginning of the text, FindNext() behind the last match.
    fs.Find(QStringLiteral("Kaydet"), false);
    const int first = fs.FindFrom(0);
    const int second = fs.FindNext();
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(fs.DonusDegeri(), QStringLiteral("Second Save"));
    // The header line does not count, so the matches are Save and Second Save and a third search
    // ends with -1.
    EXPECT_EQ(fs.FindNext(), -1);
}

TEST_F(FileSearchTest, EmptyOrMissingFileLeavesTheSearcherEmpty) {
    TFileSearch fs;
    fs.SetFilename(dir.filePath(QStringLiteral("missing.lng")));
    // A missing file raises no error; it leaves a text of length 0, in which each search falls
    // back as for an unknown key.
    EXPECT_EQ(fs.TextLength(), 0);
    EXPECT_EQ(fs.Find(QStringLiteral("Kaydet"), true), QStringLiteral("Kaydet"));
    // The length is in characters: line break, A, equals sign, B. The leading line break is needed
    // because a key on the first line is never matched. Below, length 0 makes the same buffer
    // count as empty.
    fs.SetSearchText(u"\nA=B", 4);
    EXPECT_EQ(fs.Find(QStringLiteral("A"), false), QStringLiteral("B"));
    fs.SetSearchText(u"\nA=B", 0);
    EXPECT_EQ(fs.Find(QStringLiteral("A"), false), QString());
}

TEST_F(FileSearchTest, EscapesKeysOfFormProperties) {
    // CRLF, a lone CR and a lone LF each become one ^M. Of the ampersands just the first is
    // dropped, so f&g&h becomes fg&h.
    EXPECT_EQ(TFileSearch::EscapeLangKey(QStringLiteral("a\r\nb\rc\nd'e=f&g&h")), QStringLiteral("a^Mb^Mc^Md^Te^Efg&h"));
    // The way back is no exact mirror: ^M becomes CRLF whichever line break it came from.
    EXPECT_EQ(TFileSearch::UnescapeLangText(QStringLiteral("a^Mb^Tc^Ed")), QStringLiteral("a\r\nb'c=d"));
    EXPECT_EQ(LowerAsciiLetters(QStringLiteral("TÜRKÇE.LNG")), QStringLiteral("tÜrkÇe.lng"));
}

// A form with one control of each kind the translator handles.
struct Form {
    // Must stay the first member: the initialisers below pass &w as parent, and members are
    // initialised in the order of their declaration.
    QWidget w;
    QPushButton* save = new QPushButton(QStringLiteral("&Kaydet"), &w);
    QLabel* name = new QLabel(QStringLiteral("Müşteri Adı"), &w);
    QLabel* file = new QLabel(QStringLiteral("&Dosya"), &w);
    QLabel* amount = new QLabel(QStringLiteral("Tutar="), &w);
    QLineEdit* search = new QLineEdit(&w);
    QComboBox* combo = new QComboBox(&w);
    QComboBox* lang = new QComboBox(&w);
    QGroupBox* group = new QGroupBox(QStringLiteral("Genel"), &w);
    QTabWidget* tabs = new QTabWidget(&w);
    // Has no parent yet; addTab() in the constructor hands it over to the tab widget.
    QWidget* page = new QWidget;
    QToolButton* tool = new QToolButton(&w);
    QTreeWidget* tree = new QTreeWidget(&w);
    QListWidget* list = new QListWidget(&w);
    QTableView* grid = new QTableView(&w);
    QStandardItemModel model{0, 2};
    QWidget* frame = new QWidget(&w);
    QLabel* inFrame = new QLabel(QStringLiteral("Ara"), frame);
    QStatusBar* status = new QStatusBar(&w);

    Form() {
        search->setPlaceholderText(QStringLiteral("Ara"));
        search->setToolTip(QStringLiteral("İpucu"));
        combo->addItems({QStringLiteral("Evet"), QStringLiteral("Hayır")});
        // Selects an entry other than the first, so that a translation which refills the list and
        // loses the selection would be noticed.
        combo->setCurrentIndex(1);
        // This object name keeps the list out of an ordinary translation, so its entry Evet stays
        // while the same text in combo becomes Yes.
        lang->setObjectName(QStringLiteral("ComboLANG"));
        lang->addItem(QStringLiteral("Evet"));
        tabs->addTab(page, QStringLiteral("Sayfa 1"));
        tool->setText(QStringLiteral("Araçlar"));
        new QTreeWidgetItem(tree, QStringList{QStringLiteral("Kök")});
        list->addItems({QStringLiteral("Ali'nin"), QStringLiteral("Satır1\nSatır2")});
        model.setHorizontalHeaderLabels({QStringLiteral("Ara"), QString()});
        grid->setModel(&model);
        // The property marks the container as a frame. The label inside is translated along with
        // the form but keeps its translation when the form is put back.
        frame->setProperty("ztFrame", true);
        status->showMessage(QStringLiteral("Genel"));
        // Controls without a name all get the same one, "c", and ComboLANG keeps its own. Each
        // control must still get its own text back, so the name alone cannot tell them apart.
        for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->setObjectName(c->objectName().isEmpty() ? QStringLiteral("c") : c->objectName());
    }
};

TEST_F(FileSearchTest, TranslatesAFormAndPutsItBack) {
    TFileSearch fs;
    fs.SetFilename(lng);
    // Limits the caption of the tool button: "A twenty char text!" becomes its first 8 characters
    // plus two dots, 10 in all. The label text Customer Name is longer than 10 as well and stays
    // whole.
    fs.ActCapMaxLen = 10;
    Form f;
    fs.DilDosyasiYukle(&f.w, true);

    // The ampersand is taken out before the lookup, so &Kaydet finds the key Kaydet.
    EXPECT_EQ(f.save->text(), QStringLiteral("Save"));
    EXPECT_EQ(f.name->text(), QStringLiteral("Customer Name"));
    EXPECT_EQ(f.file->text(), QStringLiteral("Dosya"));      // no line: the first "&" is lost
    // Special characters are escaped for the lookup and unescaped in the result: Tutar= is
    // searched as Tutar^E, finds Amount^E and is shown as Amount=.
    EXPECT_EQ(f.amount->text(), QStringLiteral("Amount="));
    EXPECT_EQ(f.search->placeholderText(), QStringLiteral("Search"));
    EXPECT_EQ(f.search->toolTip(), QStringLiteral("Tip"));
    EXPECT_EQ(f.combo->itemText(0), QStringLiteral("Yes"));
    EXPECT_EQ(f.combo->itemText(1), QStringLiteral("No"));
    EXPECT_EQ(f.combo->currentIndex(), 1);
    EXPECT_EQ(f.lang->itemText(0), QStringLiteral("Evet")); // the language list stays
    EXPECT_EQ(f.group->title(), QStringLiteral("General"));
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("Page 1"));
    EXPECT_EQ(f.tool->text(), QStringLiteral("A twenty.."));
    EXPECT_EQ(f.tree->topLevelItem(0)->text(0), QStringLiteral("Root"));
    EXPECT_EQ(f.list->item(0)->text(), QStringLiteral("Ali's"));
    // The source text had a lone LF; it is found under the key with ^M, and the translation comes
    // out with CRLF.
    EXPECT_EQ(f.list->item(1)->text(), QStringLiteral("Line1\r\nLine2"));
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Search"));
    EXPECT_EQ(f.inFrame->text(), QStringLiteral("Search"));   // a frame is translated by itself
    EXPECT_EQ(f.save->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(f.status->currentMessage(), QStringLiteral("General"));

    // The recorded texts return, not the result of a reverse lookup: &Dosya regains an ampersand
    // that no line of the file could supply.
    fs.ReLoadOrginal(&f.w);
    EXPECT_EQ(f.save->text(), QStringLiteral("&Kaydet"));
    EXPECT_EQ(f.name->text(), QStringLiteral("Müşteri Adı"));
    EXPECT_EQ(f.file->text(), QStringLiteral("&Dosya"));
    EXPECT_EQ(f.amount->text(), QStringLiteral("Tutar="));
    EXPECT_EQ(f.search->placeholderText(), QStringLiteral("Ara"));
    EXPECT_EQ(f.search->toolTip(), QStringLiteral("İpucu"));
    EXPECT_EQ(f.combo->itemText(1), QStringLiteral("Hayır"));
    EXPECT_EQ(f.combo->currentIndex(), 1);
    EXPECT_EQ(f.group->title(), QStringLiteral("Genel"));
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("Sayfa 1"));
    EXPECT_EQ(f.tool->text(), QStringLiteral("Araçlar"));
    EXPECT_EQ(f.tree->topLevelItem(0)->text(0), QStringLiteral("Kök"));
    EXPECT_EQ(f.list->item(0)->text(), QStringLiteral("Ali'nin"));
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ara"));
    EXPECT_EQ(f.status->currentMessage(), QStringLiteral("Genel"));
    EXPECT_EQ(f.inFrame->text(), QStringLiteral("Search"));   // frames are not recorded

    // a second language after putting the source texts back
    fs.SetFilename(write(QStringLiteral("deutsch.lng"), "\r\nKaydet=Speichern\r\n"));
    // Lookups go by the text now on the control, so the source texts have to be back first: a
    // button still reading Save would find no line in deutsch.lng. The empty first line of that
    // file takes the place of the header.
    fs.DilDosyasiYukle(&f.w, true);
    EXPECT_EQ(f.save->text(), QStringLiteral("Speichern"));
    fs.ReLoadOrginal(&f.w);
    EXPECT_EQ(f.save->text(), QStringLiteral("&Kaydet"));
}

TEST_F(FileSearchTest, WithoutALanguageFileAFormKeepsItsTextsAndFonts) {
    // An empty name and the name of a missing file must behave alike: no text, ampersand or font
    // changes, even with recording asked for.
    for (const QString& file : {QString(), QStringLiteral("missing.lng")}) {
        TFileSearch fs;
        fs.SetFilename(file.isEmpty() ? file : dir.filePath(file));
        Form f;
        const QString font = f.save->font().family();
        fs.DilDosyasiYukle(&f.w, true);
        EXPECT_EQ(f.save->text(), QStringLiteral("&Kaydet")) << file.toStdString();
        EXPECT_EQ(f.file->text(), QStringLiteral("&Dosya")) << file.toStdString();
        EXPECT_EQ(f.save->font().family(), font) << file.toStdString();
        // TFormTrsObject is attached to a form when its texts are recorded, so its absence shows
        // that nothing was.
        EXPECT_EQ(f.w.findChild<TFormTrsObject*>(), nullptr) << file.toStdString();
    }
}

TEST_F(FileSearchTest, ReloadOnAnUntranslatedFormDoesNothing) {
    TFileSearch fs;
    fs.SetFilename(lng);
    Form f;
    fs.DilDosyasiYukle(&f.w, false); // translated without recording
    fs.ReLoadOrginal(&f.w);
    EXPECT_EQ(f.save->text(), QStringLiteral("Save"));
    EXPECT_EQ(f.w.findChild<TFormTrsObject*>(), nullptr);
}

TEST_F(FileSearchTest, SourceLanguageFileTranslatesOnlyComboItems) {
    TFileSearch fs;
    fs.SetFilename(write(QStringLiteral("Türkçe.lng"), "\r\nEvet=Tamam\r\nKaydet=Sakla\r\n"));
    // The file name alone makes this the language of the source texts; the content plays no part.
    ASSERT_TRUE(fs.IsSourceLanguageFile());
    Form f;
    const QString font = f.save->font().family();
    fs.DilDosyasiYukle(&f.w, true);
    // Combo items are looked up here, those of ComboLANG included, while the button keeps &Kaydet
    // although the file has a line for that key.
    EXPECT_EQ(f.combo->itemText(0), QStringLiteral("Tamam"));
    EXPECT_EQ(f.lang->itemText(0), QStringLiteral("Tamam"));
    EXPECT_EQ(f.save->text(), QStringLiteral("&Kaydet"));
    EXPECT_EQ(f.save->font().family(), font);

    // Lower-casing gives tÜrkÇe.lng, which differs from türkçe.lng in Ü and Ç.
    fs.SetFilename(write(QStringLiteral("TÜRKÇE.lng"), "\r\n"));
    EXPECT_FALSE(fs.IsSourceLanguageFile()); // only A to Z are lower-cased
}

} // namespace
