// The administrator settings editor: rows by item, the value editors, Tamam and the defaults.
#include "ui/grid/K_AdminUserStoreListU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtAdminUser.h"
#include "platform/db/Field.h"
#include "tests/support/MesajKaydi.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZtPopupU.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Registers one variable of each of four types under a store file in a temporary directory. The
// store gets the addresses of the members below, so saving in the dialog changes them directly and
// the tests can check them without reading the file.
class StoreList : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages are collected in shown and answered with answer, so no box waits for a user.
        // The address is passed, which lets a test change the reply between two clicks.
        genel.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        admin.SetFileName(dir.filePath(QStringLiteral("AdminUser.ztf")));
        admin.Add(QStringLiteral("SAYI"), QStringLiteral("Sayı"), &sayi, auVtInteger);
        admin.Add(QStringLiteral("BAYRAK"), QStringLiteral("Bayrak"), &bayrak, auVtBoolean);
        admin.Add(QStringLiteral("METIN"), QStringLiteral("Metin"), &metin, auVtString);
        admin.Add(QStringLiteral("ORAN"), QStringLiteral("Oran"), &oran, auVtExtended);
    }
    // Moves the dataset to the named row. EditValue and value work on the current row, so this has
    // to come first.
    bool go(TK_AdminUserStoreListF& f, const char* name) {
        return f.Store_Ds.locate(QStringLiteral("NAME"), QString::fromLatin1(name));
    }
    QString value(TK_AdminUserStoreListF& f) { return f.Store_Ds.fieldByName(QStringLiteral("VALUE")).asString(); }
    QTemporaryDir dir;
    TZtGenelCmp genel;
    QStringList shown;
    int answer = mrNo;
    TZtAdminUser admin;
    qint32 sayi = 3;
    bool bayrak = false;
    QString metin = QStringLiteral("eski");
    long double oran = 1.5L;
};

TEST_F(StoreList, RowsByNameEditorsByTypeAndTamamSaves) {
    TK_AdminUserStoreListF f(admin);
    f.show();
    QStringList names, types;
    for (f.Store_Ds.first(); !f.Store_Ds.eof(); f.Store_Ds.next()) {
        names << f.Store_Ds.fieldByName(QStringLiteral("NAME")).asString();
        types << f.Store_Ds.fieldByName(QStringLiteral("VARTYPE_STR")).asString();
    }
    // The rows are ordered by name, not by the order in which SetUp added them.
    EXPECT_EQ(names, (QStringList{"BAYRAK", "METIN", "ORAN", "SAYI"}));
    EXPECT_EQ(types, (QStringList{"Boolean", "String", "Extended", "Integer"}));

    ASSERT_TRUE(go(f, "BAYRAK"));
    f.EditValue();
    ASSERT_EQ(f.Editor, f.PanelBoolean);
    EXPECT_EQ(f.ZtPopup1->PopupControl(), f.PanelBoolean) << "the editor drops down in the popup";
    ASSERT_NE(f.ZtPopup1->PopupForm(), nullptr);
    EXPECT_TRUE(f.ZtPopup1->PopupForm()->isVisible());
    f.RadioTrue->click();
    EXPECT_EQ(f.Editor, nullptr) << "a click closes the popup";
    EXPECT_EQ(f.ZtPopup1->PopupForm(), nullptr);
    EXPECT_EQ(value(f), QStringLiteral("True"));

    ASSERT_TRUE(go(f, "SAYI"));
    // The text passed in replaces the stored 3 as if it had been typed, and the next key is added
    // to it: 7, then 5, gives 75.
    f.EditValue(QStringLiteral("7"));
    ASSERT_EQ(f.Editor, f.PanelCalc);
    EXPECT_EQ(f.ZtPopup1->PopupControl(), f.PanelCalc);
    EXPECT_EQ(f.CalcValue->DecimalPlaces(), 0);
    EXPECT_EQ(f.CalcValue->text(), QStringLiteral("7")) << "a typed digit replaces the value";
    QTest::keyClicks(f.CalcValue, QStringLiteral("5"));
    QTest::keyClick(f.CalcValue, Qt::Key_Return);
    EXPECT_EQ(f.Editor, nullptr) << "Enter closes the popup";
    EXPECT_EQ(value(f), QStringLiteral("75"));

    ASSERT_TRUE(go(f, "ORAN"));
    f.EditValue();
    // An Extended value is edited with two decimals, so 1.5 is written back as 1.50; the Integer
    // above had none.
    EXPECT_EQ(f.CalcValue->DecimalPlaces(), 2);
    EXPECT_DOUBLE_EQ(f.CalcValue->Value(), 1.5);
    f.CloseEditor();
    EXPECT_EQ(value(f), QStringLiteral("1.50"));

    ASSERT_TRUE(go(f, "METIN"));
    f.EditValue();
    ASSERT_EQ(f.Editor, f.PanelMemo);
    EXPECT_EQ(f.MemoValue->toPlainText(), QStringLiteral("eski"));
    f.MemoValue->setPlainText(QStringLiteral("iki\r\nsatır"));
    f.BtnMemoTamam->click();
    EXPECT_EQ(f.Editor, nullptr);

    // Up to here the edits were read from the dialog's rows. Tamam carries them into the
    // registered variables and writes the store file.
    f.BtnTamam->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(bayrak);
    EXPECT_EQ(sayi, 75);
    EXPECT_TRUE(metin.startsWith(QStringLiteral("iki")));
    EXPECT_TRUE(QFile::exists(admin.FileName()));
    TZtAdminUser again;
    qint32 loaded = 0;
    again.SetFileName(admin.FileName());
    // Add itself loads the saved value into the variable, so the file name must be set before it.
    again.Add(QStringLiteral("SAYI"), {}, &loaded, auVtInteger);
    EXPECT_EQ(loaded, 75);
}

TEST_F(StoreList, DefaultsAskFirstAndDeleteTheStoreOnYes) {
    // Creates the file first; otherwise the check after No would fail and the one after Yes would
    // prove nothing.
    admin.SaveStore();
    TK_AdminUserStoreListF f(admin);
    f.show();
    answer = mrNo;
    f.BtnVarsayilan->click();
    EXPECT_EQ(shown.value(0), QStringLiteral("Varsayılan değerler yüklenecektir.\nDevam etmek istiyor musunuz?"));
    EXPECT_TRUE(QFile::exists(admin.FileName())) << "No leaves the file";
    answer = mrYes;
    f.BtnVarsayilan->click();
    EXPECT_FALSE(QFile::exists(admin.FileName()));
    // Entries 0 and 1 are the question asked by each click, so the restart notice is entry 2.
    EXPECT_EQ(shown.value(2), QStringLiteral("Ayarların geçerli olabilmesi için programı yeniden başlatınız."));
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}

} // namespace
