/*
 * Checks how TZtGenelCmp turns interface texts into the chosen language, and the helpers around
 * that: Turkish letter case, the language picked at installation, widening of string fields, and
 * the developer tool that collects texts to translate. A text goes from its written form to a
 * lookup key, through the translator set in FileSearch, and back to display form with its escapes
 * decoded. The fixture supplies a temporary home in which the tests write the files the component
 * looks for, so a file must exist before the call that reads it. The collecting tool works only
 * while its marker file is in that home, and its tests compare the written file byte by byte or
 * line by line.
 */
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"

#include "core/general/FileSearch.h"
#include "core/util/ZtStorage.h"
#include "platform/db/MemDataSet.h"

#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#include "WriteFile.h"

namespace {

// Both the C library locale and the Qt default locale are forced to C, so correct Turkish results
// cannot come from the machine's settings.
class CeviriTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { testdb::restoreHome(); }
    // Writes below the temporary home and returns the path, which the tests pass on as a file
    // name.
    QString write(const QString& name, const QByteArray& data) { return writeTestFile(dir, name, data); }
    QTemporaryDir dir;
    TZtGenelCmp genel;
};

// The escapes are ^M for a line break and ^T for an apostrophe. They are decoded with or without a
// translator, but the "&" of a menu text is dropped only when a translator is set.
TEST_F(CeviriTest, WithoutATranslatorTextsAreDecodedOnly) {
    EXPECT_EQ(genel._(QStringLiteral("&Kaydet")), QStringLiteral("&Kaydet"));
    EXPECT_EQ(genel._(QStringLiteral("Satır^Mİki")), QStringLiteral("Satır\r\nİki"));
    EXPECT_EQ(genel._(QStringLiteral("Ali^Tnin")), QStringLiteral("Ali'nin"));
    EXPECT_TRUE(genel.TurkceAraYuz());

    TFileSearch noFile; // a translator with no file: the key comes back, without its "&"
    genel.FileSearch = &noFile;
    EXPECT_EQ(genel._(QStringLiteral("&Kaydet")), QStringLiteral("Kaydet"));
    EXPECT_EQ(genel._(QStringLiteral("Satır^Mİki")), QStringLiteral("Satır\r\nİki"));
    // Cleared before noFile goes out of scope, because genel lives longer than this local.
    genel.FileSearch = nullptr;
}

TEST_F(CeviriTest, TranslatesThroughTheLanguageFile) {
    TFileSearch fs;
    // The file starts with a byte order mark and a line beginning with ";", and neither may
    // disturb the entries after it.
    fs.SetFilename(write(QStringLiteral("Language/English.lng"),
                         "\xEF\xBB\xBF;English\r\nKaydet=Save\r\nBir^Miki=One^MTwo\r\nAli^Tnin=Ali^Ts\r\nA=B=C\r\n"));
    genel.FileSearch = &fs;
    EXPECT_EQ(genel._(QStringLiteral("&Kaydet")), QStringLiteral("Save"));
    EXPECT_EQ(genel._(QStringLiteral("Bir\r\niki")), QStringLiteral("One\r\nTwo")); // looked up under "^M"
    // A bare line feed leads to the same key as CRLF, so both spellings find Bir^Miki, and the
    // answer has CRLF in either case.
    EXPECT_EQ(genel._(QStringLiteral("Bir\niki")), QStringLiteral("One\r\nTwo"));
    EXPECT_EQ(genel._(QStringLiteral("Ali'nin")), QStringLiteral("Ali's"));
    // The line A=B=C is split at its first "=", leaving B=C as the translation.
    EXPECT_EQ(genel._(QStringLiteral("A")), QStringLiteral("B=C")); // "=" is not escaped in code texts
    // A key that is not in the file comes back as its own translation, still decoded.
    EXPECT_EQ(genel._(QStringLiteral("Yok^Mbu")), QStringLiteral("Yok\r\nbu"));
    EXPECT_FALSE(genel.TurkceAraYuz());

    QWidget form;
    auto* label = new QLabel(QStringLiteral("Kaydet"), &form);
    genel.ControlDilYukle(&form);
    EXPECT_EQ(label->text(), QStringLiteral("Save"));
}

TEST_F(CeviriTest, TurkishInterfaceFollowsTheFileName) {
    TFileSearch fs;
    genel.FileSearch = &fs;
    EXPECT_FALSE(genel.TurkceAraYuz()); // a translator without a file
    const struct {
        const char* name;
        bool turkish;
    } rows[] = {{"Türkçe.lng", true}, {"TURKCE.LNG", true}, {"türkçe.lng", true}, {"TÜRKÇE.lng", false}, {"English.lng", false}};
    for (const auto& r : rows) {
        // The files hold an empty line and nothing else, so the answer can come only from the
        // name.
        fs.SetFilename(write(QStringLiteral("Language/") + QString::fromUtf8(r.name), "\r\n"));
        EXPECT_EQ(genel.TurkceAraYuz(), r.turkish) << r.name;
    }
}

// Turkish has two pairs, i with İ and ı with I. So iIıİ becomes İIIİ in upper case and iııi in
// lower case, where a plain conversion would join i with I.
TEST_F(CeviriTest, TurkishCaseOnACLocaleMachine) {
    EXPECT_EQ(TZtGenelCmp::ZtUpperCase(QStringLiteral("iIıİ")), QStringLiteral("İIIİ"));
    EXPECT_EQ(TZtGenelCmp::ZtLowerCase(QStringLiteral("iIıİ")), QStringLiteral("iııi"));
    EXPECT_EQ(TZtGenelCmp::ZtUpperCase(QStringLiteral("şçöğü")), QStringLiteral("ŞÇÖĞÜ"));
    EXPECT_EQ(TZtGenelCmp::ZtUpperCase(QString()), QString());
    const QString folded = TZtGenelCmp::FUPEng(QStringLiteral("Işık'ta"));
    EXPECT_EQ(folded.size(), 7);
    // Folding keeps the length: the seven characters of Işık'ta become ISIK, a null character in
    // place of the apostrophe, and TA. The result must be handled by its size, not as a
    // null-terminated string.
    EXPECT_EQ(folded, QStringLiteral("ISIK") + QChar(char16_t(0)) + QStringLiteral("TA"));
    EXPECT_EQ(TZtGenelCmp::CharFUpEng(QChar(u'ğ')), QChar(u'G'));
}

TEST_F(CeviriTest, AdoptsTheInstallersLanguageChoice) {
    write(QStringLiteral("SelectedLang.Ini"), "[Setup]\r\nLANGUAGEFILE=English\r\n");
    TZtStorage storage;
    storage.StoredValues.Add().Name = QStringLiteral("LANGFILE");
    storage.SetFileName(dir.filePath(QStringLiteral("Data/Ini/Ayar.Ini")));
    genel.IlkCalistirmaDilAyarla(storage, QStringLiteral("LANGFILE"));
    EXPECT_EQ(storage.StoredValue1(QStringLiteral("LANGFILE")).toString(), QStringLiteral("English"));
    // The choice is taken over once: the file is removed after its value has reached the store.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("SelectedLang.Ini"))));
    // A second storage reading the same file shows that the value was written to disk and not just
    // kept in memory.
    TZtStorage reread;
    reread.StoredValues.Add().Name = QStringLiteral("LANGFILE");
    reread.SetFileName(storage.FileName());
    EXPECT_EQ(reread.StoredValue1(QStringLiteral("LANGFILE")).toString(), QStringLiteral("English"));

    // nothing to adopt: the store is left alone
    genel.IlkCalistirmaDilAyarla(storage, QStringLiteral("LANGFILE2"));
    EXPECT_EQ(storage.StoredValues.IndexOf(QStringLiteral("LANGFILE2")), -1);
}

TEST_F(CeviriTest, DeveloperToolCollectsSortChoices) {
    QWidget form;
    auto* sort = new QComboBox(&form);
    sort->setObjectName(QStringLiteral("ComboSIRA2"));
    // The items cover the cases: the "(Yok)" choice and the OZELALANTANIM_ name are left out, Kodu
    // is already in the file, and Cari.Adı yields two lines, the full name and then the part
    // before the dot.
    sort->addItems({QStringLiteral("(Yok)"), QStringLiteral("Cari.Adı"), QStringLiteral("Tutar"),
                    QStringLiteral("OZELALANTANIM_X"), QStringLiteral("Kodu")});
    const QString out = write(QStringLiteral("db.lng"), "Kodu=Code\r\n");
    genel.VeritabaniDilDosyasiCikarTek(out, &form);
    // Kodu=Code is 9 characters and the line end 2, so 11 bytes means the file is untouched.
    EXPECT_EQ(QFile(out).size(), 11); // without the marker file nothing happens

    write(QStringLiteral("dil_dosyasi_gelistirici.txt"), "");
    genel.VeritabaniDilDosyasiCikarTek(out, &form);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The existing translation stays in front. New keys follow in the order of the items, with a
    // single space as their untranslated value.
    EXPECT_EQ(f.readAll(), QByteArray("Kodu=Code\r\nCari.Ad\xC4\xB1= \r\nCari= \r\nTutar= \r\n"));
}

// The type change must carry over everything set on the field beforehand: position, size, label,
// flags, tag and event handler.
TEST_F(CeviriTest, StringFieldsBecomeWideOnlyWhenAsked) {
    db::MemDataSet ds;
    ds.addField(QStringLiteral("KODU"), db::FieldType::Integer);
    db::Field& adi = ds.addField(QStringLiteral("ADI"), db::FieldType::String, 40);
    adi.setDisplayLabel(QStringLiteral("Adı"));
    adi.required = true;
    adi.tag = 3;
    int changes = 0;
    adi.onChange = [&](db::Field&) { ++changes; };
    ds.addField(QStringLiteral("NOTU"), db::FieldType::Memo);

    genel.FieldToUnicode({&ds}); // Firebird: nothing
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ADI")).dataType(), db::FieldType::String);

    genel.FieldToUnicode({&ds}, true);
    const db::Field& wide = ds.fieldByName(QStringLiteral("ADI"));
    EXPECT_EQ(wide.dataType(), db::FieldType::WideString);
    // ADI must stay between KODU at 0 and NOTU at 2 and not move to the end.
    EXPECT_EQ(wide.index(), 1);
    EXPECT_EQ(wide.size(), 40);
    EXPECT_EQ(wide.displayLabel(), QStringLiteral("Adı"));
    EXPECT_TRUE(wide.required);
    EXPECT_EQ(wide.tag, 3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NOTU")).dataType(), db::FieldType::WideMemo);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("KODU")).dataType(), db::FieldType::Integer);

    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
    EXPECT_EQ(changes, 1); // the change event came along
}

// The tool triggers the menu actions one after another and reads the sort boxes of the forms that
// open.
TEST_F(CeviriTest, DeveloperToolWalksEveryMenuItem) {
    write(QStringLiteral("dil_dosyasi_gelistirici.txt"), "");
    QMainWindow main;
    QMenu* menu = main.menuBar()->addMenu(QStringLiteral("Cari"));
    int opened = 0;
    auto addForm = [&](const QString& action, const QStringList& sorts) {
        QAction* a = menu->addAction(action);
        a->setObjectName(action);
        QObject::connect(a, &QAction::triggered, [&opened, sorts] {
            QDialog form; // module forms are modal
            auto* combo = new QComboBox(&form);
            combo->setObjectName(QStringLiteral("ComboSIRA2"));
            combo->addItems(sorts);
            ++opened;
            // exec blocks until the form is closed, so the tool has to read and close the form
            // from inside this event loop, or the test would never go on.
            form.exec();
        });
    };
    addForm(QStringLiteral("CariListe1"), {QStringLiteral("(Yok)"), QStringLiteral("Kodu")});
    // This action is passed over: two of the three forms open, and Parça is missing from the
    // result.
    addForm(QStringLiteral("YYeniUretimYapParcalama1"), {QStringLiteral("(Yok)"), QStringLiteral("Parça")});
    addForm(QStringLiteral("StokListe1"), {QStringLiteral("(Yok)"), QStringLiteral("Stok.Adı")});
    main.show();
    // The lines of this extra file are expected at the end of the result, after the collected
    // keys.
    write(QStringLiteral("Language/Database_Ekler.lng"), "Ek=Extra\r\n");
    const QString out = dir.filePath(QStringLiteral("Language/Database.lng"));
    genel.FOnMessageHook = [](bool& accept, TMesajHookType, const QString&, int&) { accept = true; };

    genel.VeritabaniDilDosyasiCikarToplu(out);
    EXPECT_EQ(opened, 2);
    // The flag that marks a running collection must be down again, and the work file listing the
    // menus must be gone.
    EXPECT_FALSE(genel.VeritabaniDilIslemi);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("dil_dosyasi_menuler.txt"))));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Kodu= \r\nStok.Adı= \r\nStok= \r\nEk=Extra\r\n"));
}

} // namespace
