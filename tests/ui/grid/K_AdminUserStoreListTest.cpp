// The administrator settings editor: rows by item, the value editors, Tamam and the defaults.
#include "ui/grid/K_AdminUserStoreListU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtAdminUser.h"
#include "platform/db/Field.h"
#include "tests/support/MesajKaydi.h"
#include <QDoubleSpinBox>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StoreList : public ::testing::Test {
protected:
    void SetUp() override {
        genel.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        admin.SetFileName(dir.filePath(QStringLiteral("AdminUser.ztf")));
        admin.Add(QStringLiteral("SAYI"), QStringLiteral("Sayı"), &sayi, auVtInteger);
        admin.Add(QStringLiteral("BAYRAK"), QStringLiteral("Bayrak"), &bayrak, auVtBoolean);
        admin.Add(QStringLiteral("METIN"), QStringLiteral("Metin"), &metin, auVtString);
        admin.Add(QStringLiteral("ORAN"), QStringLiteral("Oran"), &oran, auVtExtended);
    }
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
    EXPECT_EQ(names, (QStringList{"BAYRAK", "METIN", "ORAN", "SAYI"}));
    EXPECT_EQ(types, (QStringList{"Boolean", "String", "Extended", "Integer"}));

    ASSERT_TRUE(go(f, "BAYRAK"));
    f.EditValue();
    ASSERT_NE(f.Editor, nullptr);
    f.Editor->findChild<QRadioButton*>(QStringLiteral("RadioTrue"))->click();
    EXPECT_EQ(f.Editor, nullptr) << "a click closes the popup";
    EXPECT_EQ(value(f), QStringLiteral("True"));

    ASSERT_TRUE(go(f, "SAYI"));
    f.EditValue(QStringLiteral("7"));
    auto* calc = f.Editor->findChild<QDoubleSpinBox*>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->decimals(), 0);
    EXPECT_EQ(calc->value(), 7) << "a typed digit replaces the value";
    f.CloseEditor();
    EXPECT_EQ(value(f), QStringLiteral("7"));

    ASSERT_TRUE(go(f, "METIN"));
    f.EditValue();
    auto* memo = f.Editor->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("eski"));
    memo->setPlainText(QStringLiteral("iki\r\nsatır"));
    f.Editor->findChild<QPushButton*>(QStringLiteral("BtnMemoTamam"))->click();

    f.BtnTamam->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(bayrak);
    EXPECT_EQ(sayi, 7);
    EXPECT_TRUE(metin.startsWith(QStringLiteral("iki")));
    EXPECT_TRUE(QFile::exists(admin.FileName()));
    TZtAdminUser again;
    qint32 loaded = 0;
    again.SetFileName(admin.FileName());
    again.Add(QStringLiteral("SAYI"), {}, &loaded, auVtInteger);
    EXPECT_EQ(loaded, 7);
}

TEST_F(StoreList, DefaultsAskFirstAndDeleteTheStoreOnYes) {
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
    EXPECT_EQ(shown.value(2), QStringLiteral("Ayarların geçerli olabilmesi için programı yeniden başlatınız."));
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}

} // namespace
