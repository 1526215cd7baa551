/*
 * Tests the component's own state and the messages it posts to itself: the folders it derives from
 * its home, the process-wide default instance, assignment between the plain and the derived
 * component, navigator captions and queued handlers. The fixture gives each test a temporary home
 * through an environment variable, set before the test constructs a component. A posted message
 * has no effect until the event loop takes it, so those tests post, call processEvents and only
 * then look at the result. Whatever a message points to must therefore live until that call.
 */
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class GenelCmp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The tests construct their components after this, so these already find the temporary
        // home.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
    }
    // The variable belongs to the whole process and must not go on naming a folder that is deleted
    // with dir.
    void TearDown() override { testdb::restoreHome(); }
    // absolutePath gives no trailing slash, while the component's folder names end in one.
    QString home() const { return QDir(dir.path()).absolutePath() + "/"; }
    QTemporaryDir dir;
};

TEST_F(GenelCmp, FoldersFollowTheUserAndAreCreated) {
    TZtTessaroGenelCmp g;
    EXPECT_EQ(g.ProgramDizini(), home());
    // With no login name the temporary folder falls back to ADMIN, but the settings folder simply
    // has no user level.
    EXPECT_EQ(g.TempDizini(), home() + "TEMP/ADMIN/");
    EXPECT_EQ(g.IniDizini(), home() + "Settings/Ini/");
    EXPECT_TRUE(QDir(home() + "TEMP/ADMIN").exists());
    // The same object is used on, so the folder names must be worked out from the current user and
    // not kept from the first call.
    g.LoginUserName = "AYSE";
    EXPECT_EQ(g.IniDizini(), home() + "Settings/Ini/AYSE/");
    EXPECT_EQ(g.GridDizini(), home() + "Settings/Ini/AYSE/Grid/");
    EXPECT_TRUE(QDir(g.GridDizini()).exists());
    EXPECT_EQ(g.TempFileDizini(), home() + "TEMP/AYSE/FileTemp/");
    EXPECT_EQ(g.EFaturaPDFDizini(), home() + "TEMP/AYSE/EFatura_PDF/");
    EXPECT_EQ(g.DefDizaynDizini(), home() + "DefDesign/");
    EXPECT_FALSE(QDir(g.DefDizaynDizini()).exists()) << "not created";
    QDir up(home());
    up.cdUp();
    // This folder lies beside the home and not in it: for a home of /tmp/x/ it is
    // /tmp/CommonData/.
    EXPECT_EQ(g.CommonDataDizini(), up.absolutePath() + "/CommonData/");
    EXPECT_TRUE(g.WindowsTempDizini().endsWith('/'));
}

TEST_F(GenelCmp, FirstConstructedStaysTheDefault) {
    TZtGenelCmp* first = VarsayilanGenelCmp;
    // Whether a default exists already depends on the tests that ran earlier in the same process.
    // The static object outlives this test, so the default does not refer to a local that is gone.
    if (!first) {
        static TZtGenelCmp keep; // the process keeps its first component
        first = &keep;
    }
    TZtGenelCmp second;
    EXPECT_EQ(VarsayilanGenelCmp, first);
    EXPECT_TRUE(second.SoruSor);
    EXPECT_TRUE(second.Yetki_SQLLikeYY);
    EXPECT_FALSE(second.TouchScreen);
    TZtTessaroGenelCmp t;
    EXPECT_EQ(t.ProgramTuru, "d");
}

TEST_F(GenelCmp, AssignFromAPlainComponentCopiesOnlyTheBaseFields) {
    TZtGenelCmp src;
    src.DBUserName = "SYSDBA";
    src.LoginUserName = "ALI";
    src.DatabaseType = dbtSQLServer;
    // Too large for 32 bits, so a narrowing copy would show.
    src.PersonelBlKodu = 5000000000LL;
    TZtTessaroGenelCmp dst;
    dst.AliasOM = "keep";
    dst.ServerSettings << "A=1";
    // The plain source has no AliasOM or ServerSettings, so the target's own values stay. The
    // second assignment comes from a full component and replaces the list instead of adding to it.
    dst.Assign(src);
    EXPECT_EQ(dst.DBUserName, "SYSDBA");
    EXPECT_EQ(dst.LoginUserName, "ALI");
    EXPECT_EQ(dst.DatabaseType, dbtSQLServer);
    EXPECT_EQ(dst.PersonelBlKodu, 5000000000LL);
    EXPECT_EQ(dst.AliasOM, "keep");
    EXPECT_EQ(dst.ServerSettings, QStringList{"A=1"});

    TZtTessaroGenelCmp full;
    full.AliasOM = "OM";
    full.ServerSettings << "B=2";
    full.TessaroVersion = TesVrs9;
    dst.Assign(full);
    EXPECT_EQ(dst.AliasOM, "OM");
    EXPECT_EQ(dst.ServerSettings, QStringList{"B=2"});
    EXPECT_EQ(dst.TessaroVersion, TesVrs9);
}

TEST_F(GenelCmp, NavigatorCaptionsGoByChildPosition) {
    TZtGenelCmp g;
    QWidget nav;
    QList<QToolButton*> b;
    for (int i = 0; i < 5; ++i) {
        // Children are numbered in the order they are created, so this widget takes position 2 and
        // the caption meant for that position goes to nobody.
        if (i == 2) new QWidget(&nav); // the third child is no button
        else b << new QToolButton(&nav);
    }
    QWidget actions;
    g.SetComponent(nullptr, nullptr, nullptr, &nav, nullptr, nullptr, nullptr, dtDateOrTime, &actions, nullptr);
    EXPECT_EQ(b[0]->text(), QString::fromUtf8("İlk Kayıt"));
    EXPECT_EQ(b[1]->text(), QString::fromUtf8("Önceki"));
    EXPECT_EQ(b[2]->text(), QString::fromUtf8("Son Kayıt")) << "the button at position 3";
    EXPECT_EQ(b[3]->text(), QString::fromUtf8("Ekle"));
    EXPECT_EQ(g.DBDateType, dtDateOrTime);
    ASSERT_NE(g.ActionDBFieldStr, nullptr);
    EXPECT_EQ(g.ActionDBFieldStr->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
    EXPECT_TRUE(actions.actions().contains(g.ActionDBFieldStr));
    int shown = 0;
    g.OnShowActiveDBField = [&] { ++shown; };
    g.ActionDBFieldStr->trigger();
    EXPECT_EQ(shown, 1);

    TZtGenelCmp bare;
    // Without a widget to hold it, the shortcut action is not created at all.
    bare.SetComponent(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, dtTimeStamp, nullptr, nullptr);
    EXPECT_EQ(bare.ActionDBFieldStr, nullptr);
}

struct Calls {
    int count = 0;
    QObject* sender = nullptr;
};
// A plain function, because its address travels through the message as an integer. The data
// pointer brings back the state that a lambda would have captured.
void recordCall(void* data, QObject* sender) {
    auto* c = static_cast<Calls*>(data);
    ++c->count;
    c->sender = sender;
}

TEST_F(GenelCmp, PostedHandlersRunAfterTheCurrentMessage) {
    TZtGenelCmp g;
    Calls calls;
    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_RUN_HANDLER, reinterpret_cast<quintptr>(&calls),
                               reinterpret_cast<quintptr>(&recordCall));
    EXPECT_EQ(calls.count, 0) << "not before the message loop takes it";
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.sender, &g);

    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_RUN_HANDLER, reinterpret_cast<quintptr>(&calls), 65535);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.count, 1) << "a code address of 65535 or less is ignored";

    QObject other;
    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_RUN_HANDLER_REC,
                               reinterpret_cast<quintptr>(new TZtHandlerRecord{&recordCall, &calls, &other}), 0);
    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_RUN_HANDLER_REC,
                               reinterpret_cast<quintptr>(new TZtHandlerRecord{&recordCall, &calls, nullptr}), 0);
    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_RUN_HANDLER_REC,
                               reinterpret_cast<quintptr>(new TZtHandlerRecord{nullptr, &calls, nullptr}), 0);
    QCoreApplication::processEvents();
    // One call from before plus two of the three records; the one without a function is skipped.
    EXPECT_EQ(calls.count, 3);
    EXPECT_EQ(calls.sender, &g) << "no recorded sender: the component";
}

struct Skin : TZtSkinCustomizer {
    int n = 0;
    void Customize() override { ++n; }
};

TEST_F(GenelCmp, SkinMessageRunsTheCustomisation) {
    TZtGenelCmp g;
    Skin skin;
    // The message carries only the address of this local record, so it has to be processed before
    // the test returns.
    TZtSkinRecord rec{&skin};
    TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_SKIN_CUSTOMIZE, reinterpret_cast<quintptr>(&rec), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(skin.n, 1);
}

TEST_F(GenelCmp, TouchScreenEnlargesTheMessageBox) {
    TZtGenelCmp g;
    // The same message is posted in both modes and must change nothing without the touch screen.
    // It carries no pointer to the box, so the component has to find the box itself.
    for (bool touch : {false, true}) {
        g.TouchScreen = touch;
        QMessageBox box(QMessageBox::Question, "Soru", "Emin misiniz?", QMessageBox::Yes | QMessageBox::No);
        box.show();
        QCoreApplication::processEvents();
        // Taken after the events have run, so that the first layout of the box is not mistaken for
        // the enlargement.
        const QRect before = box.geometry();
        TZtGenelCmp::PostZtMessage(g.Handle(), ZT_MSG_TOUCH_MESSAGEBOX, 0, 0);
        QCoreApplication::processEvents();
        if (touch) {
            // Growing by 50 and moving up by 25 keeps the middle in place: a box at 200 with
            // height 100 becomes one at 175 with height 150, and both have their middle at 250.
            EXPECT_EQ(box.geometry().height(), before.height() + 50);
            EXPECT_EQ(box.geometry().y(), before.y() - 25);
        } else {
            EXPECT_EQ(box.geometry(), before);
        }
    }
}

// While WaitForFirebird tries the local server the active form is in the waiting
// state of the list forms (disabled, the wait panel on it), and leaves it after.
TEST_F(GenelCmp, WaitingForTheServerPutsTheActiveFormIntoTheWaitingState) {
    TZtTessaroGenelCmp g;
    QWidget form;
    form.resize(400, 300);
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    // The wait acts on the active window, so without this the rest would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &form);
    bool disabled = false;
    QString panelText;
    // A zero timer fires only when events are processed, which here happens inside
    // WaitForFirebird. The state is copied out because the form is back to normal once the call
    // returns.
    QTimer::singleShot(0, [&] {
        disabled = !form.isEnabled();
        if (auto* p = form.findChild<QWidget*>(QStringLiteral("PanelFILTRE")))
            if (auto* l = p->findChild<QLabel*>()) panelText = l->text();
    });
    // a wrong password (or no server at all) ends the wait after one try
    EXPECT_FALSE(g.WaitForFirebird(QStringLiteral("yanlis-parola"), 1, 10, false));
    EXPECT_TRUE(disabled);
    EXPECT_EQ(panelText, QStringLiteral("Lütfen Bekleyiniz..."));
    EXPECT_TRUE(form.isEnabled());
    // The panel must be gone from the form, not merely hidden, since findChild would still find a
    // hidden one.
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("PanelFILTRE")), nullptr);
}

} // namespace
