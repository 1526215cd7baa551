// Hidden administrator settings: registering, the enciphered store, the shortcut and its password.
#include "core/util/ZtAdminUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AdminUser : public ::testing::Test {
protected:
    void SetUp() override { file = dir.filePath(QStringLiteral("AdminUser.ztf")); }
    void TearDown() override {
        TZtAdminUser::PasswordPrompt = {};
        TZtAdminUser::StoreListFormGoster = {};
    }
    QByteArray read() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(AdminUser, RegisteringTwiceKeepsTheFirstItem) {
    TZtAdminUser a;
    bool flag = false, other = true;
    TZtStoreCollectionItem* first = a.Add(QStringLiteral(" form_time "), QStringLiteral("Açıklama"), &flag, auVtBoolean);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), QStringLiteral("FORM_TIME"));
    EXPECT_EQ(a.Add(QStringLiteral("FORM_TIME"), QStringLiteral("x"), &other, auVtBoolean), nullptr);
    EXPECT_EQ(a.ZtStore.Count(), 1);
    EXPECT_EQ(a.ZtStore.FindItem(QStringLiteral("form_time"))->Aciklama, QStringLiteral("Açıklama"));
    TZtStoreCollectionItem& blank = a.ZtStore.Add();
    EXPECT_EQ(blank.DisplayName(), QStringLiteral("<.....>"));
    EXPECT_THROW(blank.SetName(QStringLiteral("form_time")), std::runtime_error);
}

TEST_F(AdminUser, StoreRoundTripsEncipheredAndATamperedOneLoadsAsNone) {
    QString text = QStringLiteral("birinci satır\r\nikinci");
    bool flag = true;
    qint32 count = 42;
    qint64 big = 1234567890123LL;
    long double rate = 2.5L;
    {
        TZtAdminUser a;
        a.SetFileName(file);
        a.Add(QStringLiteral("METIN"), {}, &text, auVtString);
        a.Add(QStringLiteral("BAYRAK"), {}, &flag, auVtBoolean);
        a.Add(QStringLiteral("SAYI"), {}, &count, auVtInteger);
        a.Add(QStringLiteral("BUYUK"), {}, &big, auVtInt64);
        a.Add(QStringLiteral("ORAN"), {}, &rate, auVtExtended);
        a.SaveStore();
    }
    const QByteArray stored = read();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("METIN")) << "the file is not plain text";
    EXPECT_FALSE(stored.contains("satır"));

    QString t2 = QStringLiteral("varsayılan");
    bool f2 = false;
    qint32 c2 = 0;
    qint64 b2 = 0;
    long double r2 = 0;
    TZtAdminUser b;
    b.SetFileName(file);
    QStringList changes;
    b.OnStoreChangeValue = [&changes](TZtStoreCollectionItem& it, const QVariant&, QVariant& next) {
        changes << it.Name();
        if (it.Name() == QLatin1String("SAYI")) next = QStringLiteral("7");
    };
    b.Add(QStringLiteral("METIN"), {}, &t2, auVtString);
    b.Add(QStringLiteral("BAYRAK"), {}, &f2, auVtBoolean);
    b.Add(QStringLiteral("SAYI"), {}, &c2, auVtInteger);
    b.Add(QStringLiteral("BUYUK"), {}, &b2, auVtInt64);
    b.Add(QStringLiteral("ORAN"), {}, &r2, auVtExtended);
    EXPECT_EQ(t2, text) << "a line break survives";
    EXPECT_TRUE(f2);
    EXPECT_EQ(c2, 7) << "the handler may change what is stored";
    EXPECT_EQ(b2, big);
    EXPECT_EQ(double(r2), 2.5);
    EXPECT_EQ(changes.size(), 5);

    QByteArray tampered = stored;
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tampered);
    }
    QString t3 = QStringLiteral("varsayılan");
    TZtAdminUser c;
    c.SetFileName(file);
    c.Add(QStringLiteral("METIN"), {}, &t3, auVtString);
    EXPECT_EQ(t3, QStringLiteral("varsayılan")) << "a store that does not authenticate is none";
    EXPECT_FALSE(c.StoreLoaded());
    EXPECT_EQ(read(), tampered) << "and is left as it is";
}

TEST_F(AdminUser, AFailedSaveKeepsWhatWasThereAndSifirlaDeletes) {
    bool flag = true;
    TZtAdminUser a;
    a.SetFileName(file);
    a.Add(QStringLiteral("BAYRAK"), {}, &flag, auVtBoolean);
    a.SaveStore();
    const QByteArray before = read();
    // a folder where the file should be: the new store cannot replace it
    const QString blocked = dir.filePath(QStringLiteral("blocked.ztf"));
    QDir().mkpath(blocked + QStringLiteral("/inside"));
    a.SetFileName(blocked);
    EXPECT_THROW(a.SaveStore(), std::runtime_error);
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
    a.SetFileName(file);
    EXPECT_EQ(read(), before);
    a.Sifirla();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(flag) << "the variable keeps its value";
    qint32 n = 0;
    TZtAdminUser bad;
    QFile f(file);
    TZtAdminUser writer;
    QString notNumber = QStringLiteral("x");
    writer.SetFileName(file);
    writer.Add(QStringLiteral("SAYI"), {}, &notNumber, auVtString);
    writer.SaveStore();
    bad.SetFileName(file);
    EXPECT_THROW(bad.Add(QStringLiteral("SAYI"), {}, &n, auVtInteger), std::runtime_error)
        << "a value of the wrong type raises when it is applied";
}

// The shortcut reaches every component; the password picks the one that opens.
TEST_F(AdminUser, TheTypedPasswordOpensItsComponentsFormOnly) {
    TZtAdminUser first, second;
    first.ShortCutPass = QStringLiteral("birinci");
    second.ShortCutPass = QStringLiteral("Ikinci");
    int logins = 0;
    second.OnLogin = [&logins](QObject*) { ++logins; };
    QCoreApplication::processEvents(); // the components hook the shortcut
    QString typed;
    QStringList prompts;
    TZtAdminUser::PasswordPrompt = [&](const QString& caption, const QString& label, QString& text) {
        prompts << caption + QLatin1Char('|') + label;
        QEventLoop open; // a modal prompt's loop: the other components report meanwhile
        QTimer::singleShot(0, &open, &QEventLoop::quit);
        open.exec();
        text = typed;
        return true;
    };
    QList<TZtAdminUser*> opened;
    TZtAdminUser::StoreListFormGoster = [&opened](TZtAdminUser& a) { opened << &a; };
    auto press = [] {
        QObject target;
        QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::sendEvent(&target, &k);
        QCoreApplication::processEvents();
    };
    typed = QStringLiteral(" IKINCI ");
    press();
    EXPECT_EQ(prompts, QStringList{"Admin Girişi|Giriş Şifresi"}) << "one prompt for both";
    EXPECT_EQ(opened, QList<TZtAdminUser*>{&second});
    EXPECT_TRUE(second.LoginState);
    EXPECT_FALSE(first.LoginState);
    typed = QStringLiteral("yanlış");
    press();
    EXPECT_EQ(opened.size(), 1) << "a wrong password opens nothing";
    typed = QStringLiteral("ikinci");
    press();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(logins, 1) << "OnLogin at the first login only";
    QObject target;
    QKeyEvent plainA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&target, &plainA);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.size(), 3) << "other keys ask nothing";
}

} // namespace
