// The news glue of the main window: the bell, its hint, the panel and the item clicks.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/mainwindow/ZtNotifyArayuz.h"
#include "tests/support/MesajKaydi.h"

#include "shell/mainwindow/CevrimiciArayuz.h"
#include "shell/mainwindow/FormAc.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QUrl>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A news client standing in for the real one: it records what the main window asks.
class SahteHaber : public TZtNotifyClientArayuz {
public:
    using TZtNotifyClientArayuz::TZtNotifyClientArayuz;
    int NotifyListCount() const override { return Sayi; }
    void ShowNotifyPanel(const QRect& Pos) override { Panel = Pos; }
    void NewsMarkUser(qint64 ID) override { Islem << QStringLiteral("gördü %1").arg(ID); }
    void DeleteNotify(qint64 ID) override { Islem << QStringLiteral("sil %1").arg(ID); }
    // A bool is written as 0 or 1, so switching off is recorded as "acik 0".
    void SetEnabled(bool V) override { Islem << QStringLiteral("acik %1").arg(V); }
    void NotifyListClear(bool T) override { Islem << QStringLiteral("temizle %1").arg(T); }
    int Sayi = 0;
    QRect Panel;
    QStringList Islem;
};

// Records the addresses handed to the desktop.
class AcilanAdresler : public QObject {
    Q_OBJECT
public slots:
    // Has to be a slot taking one QUrl, because setUrlHandler calls it by its name.
    void ac(const QUrl& u) { Adresler << u.toString(); }

public:
    QStringList Adresler;
};

// The program is built by olustur and not by SetUp, so that a test can first install its client
// factory, which is used while the program is being created.
class HaberTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
    }
    void TearDown() override {
        // The program goes before the factory is cleared. The factory is global and its lambda
        // refers to a local variable of the test, so it must not survive into the next one.
        p.reset();
        anaf::NotifyClientOlustur = nullptr;
        testdb::restoreHome();
    }
    void olustur() {
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // Set after ProgramOlustur, so messages raised while the program is being built are not
        // collected.
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar);
    }
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    QStringList mesajlar;
};

TEST_F(HaberTest, TheBellStaysHiddenWithoutANewsClient) {
    olustur();
    ASSERT_TRUE(p->Ana->SpeedButtonNotify);
    // Asks whether the bell would show if the window did; isVisible would be false anyway, as the
    // window has not been shown.
    EXPECT_FALSE(p->Ana->SpeedButtonNotify->isVisibleTo(p->Ana.get()));
    EXPECT_FALSE(p->Ana->ZtNotifyClient);
    p->Ana->SpeedButtonNotifyClick();  // nothing to show, nothing fails
}

TEST_F(HaberTest, TheBellShowsTheCountAndTheItemClicksMarkAndRemove) {
    SahteHaber* h = nullptr;
    // The lambda keeps the pointer it hands to the window, so the test can set the count and read
    // the calls of the very client in use.
    anaf::NotifyClientOlustur = [&h](QObject* o, TZtGenelCmp*) { return h = new SahteHaber(o); };
    olustur();
    ASSERT_TRUE(h);
    EXPECT_EQ(p->Ana->ZtNotifyClient, h);
    QToolButton* zil = p->Ana->SpeedButtonNotify;
    EXPECT_TRUE(zil->isVisibleTo(p->Ana.get()));
    EXPECT_EQ(zil->toolTip(), QStringLiteral("Yeni bildiriminiz yok."));
    h->Sayi = 3;
    // A new count alone changes nothing on the bell; this notification makes the window read it
    // and renew the hint.
    h->OnNotifyChange();
    EXPECT_EQ(zil->toolTip(), QStringLiteral("3 Yeni bildiriminiz var."));
    // the panel below the bell's panel, as wide, down to the window's foot
    p->Ana->resize(800, 600);
    p->Ana->show();
    p->Ana->SpeedButtonNotifyClick();
    QWidget* panel = zil->parentWidget();
    // Taken after show, because the client receives screen coordinates, which depend on where the
    // window stands.
    EXPECT_EQ(h->Panel, QRect(panel->mapToGlobal(QPoint(0, 0)) + QPoint(0, panel->height()),
                              QSize(panel->width(), p->Ana->height())));
    // a flagged item does nothing on a click; an item without the flag is seen and removed
    h->OnNotifyClick(7, true, QStringLiteral("https://ornek.invalid/7"));
    EXPECT_TRUE(h->Islem.isEmpty());
    // Here the flag only skips the marking; the item is still deleted.
    h->OnCloseNotifyClick(8, true);
    EXPECT_EQ(h->Islem, QStringList{QStringLiteral("sil 8")}) << "closed without being marked seen";
    h->Islem.clear();
    h->OnCloseNotifyClick(9, false);
    // The item is marked as seen first and deleted second, and the comparison holds that order.
    EXPECT_EQ(h->Islem, (QStringList{QStringLiteral("gördü 9"), QStringLiteral("sil 9")}));
}

TEST_F(HaberTest, OnlyWebAddressesOfNewsItemsAreOpened) {
    SahteHaber* h = nullptr;
    anaf::NotifyClientOlustur = [&h](QObject* o, TZtGenelCmp*) { return h = new SahteHaber(o); };
    olustur();
    ASSERT_TRUE(h);
    AcilanAdresler acilan;
    // The refused schemes get a handler too, so an address opened by mistake is counted here
    // instead of reaching the desktop.
    for (const char* s : {"http", "https", "file", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(s), &acilan, "ac");
    // The third address has blanks around it and a scheme in capitals, and still counts as a web
    // address. Two of the refused ones have no scheme at all.
    const struct {
        const char* adres;
        bool acilir;
    } durumlar[] = {{"https://haber.ornek/1", true},    {"http://haber.ornek/2", true},
                    {" HTTPS://haber.ornek/3 ", true},  {"file:///etc/passwd", false},
                    {"/etc/passwd", false},              {"javascript:alert(1)", false},
                    {"haber.ornek/4", false}};
    for (const auto& d : durumlar) {
        acilan.Adresler.clear();
        h->Islem.clear();
        h->OnNotifyClick(5, false, QString::fromLatin1(d.adres));
        EXPECT_EQ(acilan.Adresler.size(), d.acilir ? 1 : 0) << d.adres;
        // The item is marked and deleted whether or not its address was opened.
        EXPECT_EQ(h->Islem, (QStringList{QStringLiteral("gördü 5"), QStringLiteral("sil 5")})) << d.adres;
    }
    // URL handlers apply to the whole process, so they are taken back before the recorder leaves
    // scope.
    for (const char* s : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}

TEST_F(HaberTest, WithoutTheServicesNothingIsCountedAndLogOffStopsTheNews) {
    SahteHaber* h = nullptr;
    anaf::NotifyClientOlustur = [&h](QObject* o, TZtGenelCmp*) { return h = new SahteHaber(o); };
    // A precondition: with an analyzer service installed, the checks below would say nothing.
    ASSERT_FALSE(anaf::CevrimiciServisler.AnalyzerClient);
    olustur();
    EXPECT_FALSE(p->Ana->ZtAnalyzerClient);
    EXPECT_FALSE(FormSayaci) << "no counting";
    // Drops what was recorded while the program was created, so that only the calls of
    // CloseControl remain.
    h->Islem.clear();
    p->Ana->CloseControl();
    // Logging off switches the client off before its list is cleared.
    EXPECT_EQ(h->Islem, (QStringList{QStringLiteral("acik 0"), QStringLiteral("temizle 1")}));
    EXPECT_FALSE(p->Ana->ZtNotifyServer);
    EXPECT_FALSE(p->Ana->ZtAnalyzerServer);
}

} // namespace

#include "HaberTest.moc"
