// The do-not-show-again message through the general component.
#include "tests/support/TestHome.h"
#include "ui/forms/K_DSA_MesajU.h"

#include "core/general/ZtGenel.h"
#include "tests/support/MesajKaydi.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The fixture is built anew for each test with its own temporary home, so an answer stored in
// DSA.ini by one test does not silence a message in the next.
class DSAMesaj : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        RegisterDSAMesaj();
        genel.FOnMessageHook = testdb::mesajKaydi(plain);
    }
    void TearDown() override {
        // The form hook is a static of TZtGenelCmp and would outlive the fixture, so it is emptied
        // here.
        TZtGenelCmp::DSAMesajFormGoster = {};
        testdb::restoreHome();
    }
    // Runs Action on the form once it shows; counts the showings.
    void onShow(std::function<void(TK_DSA_MesajF*)> action) {
        // The zero timer fires once an event loop runs, here the modal loop of the form, so onShow
        // has to come before the blocking DSAMesajGoster. Without a form it returns uncounted.
        QTimer::singleShot(0, [this, action] {
            auto* f = qobject_cast<TK_DSA_MesajF*>(QApplication::activeModalWidget());
            if (!f) return;
            ++shown;
            texts << f->LabelMesaj->text();
            action(f);
        });
    }
    QString dsaIni() {
        QFile f(genel.IniDizini() + QStringLiteral("DSA.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    TZtGenelCmp genel;
    QStringList plain, texts;
    int shown = 0;
};

TEST_F(DSAMesaj, ATickedBoxSilencesTheName) {
    onShow([](TK_DSA_MesajF* f) {
        f->CheckDSA->setChecked(true);
        f->ZtWinButton1->click();
    });
    genel.DSAMesajGoster(QStringLiteral("Yedek alınmadı."), QStringLiteral("YEDEK"), false, 0);
    EXPECT_EQ(shown, 1) << "a name never seen shows the message";
    EXPECT_EQ(texts.value(0), QStringLiteral("Yedek alınmadı."));
    EXPECT_TRUE(plain.isEmpty()) << "no plain box instead";
    // A ticked box stores 0 for the name, and 0 keeps the form shut from then on; 1 leaves it
    // enabled.
    EXPECT_TRUE(dsaIni().contains(QLatin1String("YEDEK=0")));
    onShow([](TK_DSA_MesajF* f) { f->reject(); });
    genel.DSAMesajGoster(QStringLiteral("Yedek alınmadı."), QStringLiteral("YEDEK"), false, 0);
    EXPECT_EQ(shown, 1) << "the form does not open again";
    // The second onShow timer is still pending because no form ran a loop. It captures the
    // fixture, so it is run off here while the fixture is alive.
    QApplication::processEvents();
}

TEST_F(DSAMesaj, CountDownClosesAndKeepsTheMessageEnabled) {
    QString countdown;
    onShow([&countdown](TK_DSA_MesajF* f) {
        // The count starts at 2 seconds, so after 1.5 seconds one tick has passed and the label
        // reads 1. With f as context, the timer goes when the form does.
        QTimer::singleShot(1500, f, [f, &countdown] { countdown = f->findChild<QLabel*>(QStringLiteral("LabelOTOKAPAT"))->text(); });
    });
    genel.DSAMesajGoster(QStringLiteral("Bilgi"), QStringLiteral("OTO"), true, 2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(countdown, QStringLiteral("1 saniye sonra pencere kapanacaktır."));
    EXPECT_TRUE(dsaIni().contains(QLatin1String("OTO=1")));
    // Esc with the box unticked keeps it too
    onShow([](TK_DSA_MesajF* f) { f->reject(); });
    genel.DSAMesajGoster(QStringLiteral("Bilgi"), QStringLiteral("OTO"), false, 0);
    EXPECT_EQ(shown, 2);
}

} // namespace
