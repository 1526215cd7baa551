/*
 * Exercises the message functions of TZtGenelCmp together with its error log, focus handling,
 * replaceable dialog builder and table of form opening times. A test of messages either installs a
 * hook, which records them in order, or schedules a button press and lets the real box open. The
 * press has to be scheduled before the call, because a modal box holds the caller until it is
 * closed. Validation messages also steer control flow, by throwing db::SilentAbort or returning a
 * bool.
 */
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"

#include "core/data/ZtTempData.h"
#include "platform/db/Abort.h"
#include "platform/db/MemDataSet.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct Shown {
    TMesajHookType kind;
    QString text;
};

// What a message box showed, and the button the test pressed.
struct Box {
    bool shown = false;
    QString title, text, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Presses the button captioned `press` on the next message box.
void answerNextBox(Box& box, const QString& press) {
    // The zero timer fires once events are processed, normally in the box's own modal loop. Box is
    // captured by reference, so it has to live until the timer has fired.
    QTimer::singleShot(0, [&box, press] {
        auto* mb = testmodal::active<QMessageBox>();
        if (!mb) return;
        box.shown = true;
        box.title = mb->windowTitle();
        box.text = mb->text();
        box.icon = mb->icon();
        for (QAbstractButton* b : mb->buttons()) box.buttons << b->text();
        if (mb->defaultButton()) box.defaultButton = mb->defaultButton()->text();
        // Captions are compared exactly. The return skips the reject below, which closes a box
        // lacking the wanted button so that the test fails instead of hanging.
        for (QAbstractButton* b : mb->buttons())
            if (b->text() == press) return b->click();
        mb->reject();
    });
}

class MesajTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Members are built before SetUp runs, so genel exists before the variable is set. The
        // opening-times test finds its file under this directory, so the home is looked up later
        // than construction.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Lumora"));
    }
    void TearDown() override { testdb::restoreHome(); }

    // A hook that records every message and answers with `answer` when `accept`.
    void installHook(bool accept, int answer) {
        // A refused message is only recorded: result stays as the caller set it and the function
        // goes on to its normal outcome, such as the abort tested below. Installing a second hook
        // replaces the first but keeps what shown already holds.
        genel.FOnMessageHook = [this, accept, answer](bool& a, TMesajHookType kind, const QString& text, int& result) {
            shown.push_back({kind, text});
            a = accept;
            if (accept) result = answer;
        };
    }

    QTemporaryDir dir;
    TZtGenelCmp genel;
    std::vector<Shown> shown;
};

// An accepted message returns the hook's answer in place of a button's. The questions hand mrNo
// back unchanged, while MesajBilgiExit, which would otherwise abort on a true condition, returns
// normally.
TEST_F(MesajTest, HookAnswersEveryKindWithoutABox) {
    installHook(true, mrNo);
    genel.MesajBilgi(QStringLiteral("Kayıt bulunamadı."));
    EXPECT_EQ(genel.MesajYESNO(QStringLiteral("Devam edilsin mi?"), 256, 32), mrNo);
    EXPECT_EQ(genel.MesajGosterONAY(mtKayitSil, 256), mrNo);
    EXPECT_EQ(genel.MesajGosterONAY(mtFormClose, 256), mrNo);
    EXPECT_NO_THROW(genel.MesajBilgiExit(true, QStringLiteral("Adı boş olamaz."), 1, nullptr)); // accepted: no abort
    EXPECT_FALSE(genel.MesajBilgiExitF(true, QStringLiteral("Tutar sıfır."), 1, nullptr));      // answer 7 is not OK
    genel.MesajBilgiB(QStringLiteral("B"));

    // MesajGosterONAY passes the hook the text chosen by its first argument, so its two calls
    // share a kind but differ in text. MesajBilgiB reports under the same kind as MesajBilgi.
    const std::vector<std::pair<TMesajHookType, QString>> expected = {
        {mhtMesajBilgi, QStringLiteral("Kayıt bulunamadı.")},
        {mhtMesajYesNo, QStringLiteral("Devam edilsin mi?")},
        {mhtMesajOnay, QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?")},
        {mhtMesajOnay, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?")},
        {mhtMesajBilgiExit, QStringLiteral("Adı boş olamaz.")},
        {mhtMesajBilgiExitF, QStringLiteral("Tutar sıfır.")},
        {mhtMesajBilgi, QStringLiteral("B")},
    };
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].kind, expected[i].first) << i;
        EXPECT_EQ(shown[i].text, expected[i].second) << i;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    installHook(true, mrOK);
    EXPECT_TRUE(genel.MesajBilgiExitF(true, QStringLiteral("x"), 1, nullptr));
}

// True from MesajBilgiExitF means the caller may go on, so an unmet condition gives the same value
// as an accepted OK. The hook isn't even asked: shown stays empty.
TEST_F(MesajTest, FalseConditionShowsNothingAndDoesNotAbort) {
    installHook(false, 0);
    EXPECT_NO_THROW(genel.MesajBilgiExit(false, QStringLiteral("x"), 1, nullptr));
    EXPECT_TRUE(genel.MesajBilgiExitF(false, QStringLiteral("x"), 1, nullptr));
    EXPECT_TRUE(shown.empty());
}

TEST_F(MesajTest, InformationBoxHasTheCaptionIconAndOneButton) {
    Box box;
    answerNextBox(box, QStringLiteral("Tamam"));
    genel.MesajBilgi(QStringLiteral("Kaydedildi."), 2, nullptr); // type 2 without a balloon: the box
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("Lumora - Bilgi"));
    EXPECT_EQ(box.text, QStringLiteral("Kaydedildi."));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("Tamam")});
}

TEST_F(MesajTest, TypeTwoWithAControlAndABalloonShowsAHintInstead) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    QWidget balloon;
    genel.BalloonHint = &balloon;
    Box box;
    answerNextBox(box, QStringLiteral("Tamam"));
    genel.MesajBilgi(QStringLiteral("Geçersiz tarih."), 2, edit);
    // No modal loop runs in this test, so the pending timer has to fire here. Left queued, it
    // would run in a later test with a reference to a dead box.
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.shown);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Geçersiz tarih.")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Bilgi")));
    // The tool tip is shared by the whole process, so its text could otherwise still be there for
    // later tests.
    QToolTip::hideText();
}

TEST_F(MesajTest, QuestionBoxesUseTheirFlags) {
    // A flag of 256 in MesajYESNO puts the default on Hayır, the second button, and 0 puts it on
    // Evet. The first two rows press the other button, so their result has to come from the click.
    struct Row {
        std::function<int()> ask;
        QString title;
        QStringList buttons;
        QString def, press;
        int result;
    } rows[] = {
        {[&] { return genel.MesajYESNO(QStringLiteral("Silinsin mi?"), 256, 32); }, QStringLiteral("Lumora Soru"),
         {QStringLiteral("Evet"), QStringLiteral("Hayır")}, QStringLiteral("Hayır"), QStringLiteral("Evet"), mrYes},
        {[&] { return genel.MesajYESNO(QStringLiteral("Silinsin mi?"), 0, 32); }, QStringLiteral("Lumora Soru"),
         {QStringLiteral("Evet"), QStringLiteral("Hayır")}, QStringLiteral("Evet"), QStringLiteral("Hayır"), mrNo},
        {[&] { return genel.MesajGosterONAY(mtKayitSil, 256); }, QStringLiteral("Soru"),
         {QStringLiteral("Evet"), QStringLiteral("Hayır")}, QStringLiteral("Hayır"), QStringLiteral("Hayır"), mrNo},
        // three buttons, the default-button argument is not used
        {[&] { return genel.MesajGosterONAY(mtFormClose, 256); }, QStringLiteral("Soru"),
         {QStringLiteral("Evet"), QStringLiteral("Hayır"), QStringLiteral("İptal")}, QStringLiteral("Evet"),
         QStringLiteral("İptal"), mrCancel},
    };
    for (Row& r : rows) {
        Box box;
        answerNextBox(box, r.press);
        EXPECT_EQ(r.ask(), r.result) << r.title.toStdString();
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.title, r.title);
        EXPECT_EQ(box.icon, QMessageBox::Question);
        QStringList got = box.buttons;
        // Sorting both lists leaves out the button order but still catches a missing, extra or
        // doubled caption.
        got.sort();
        QStringList want = r.buttons;
        want.sort();
        EXPECT_EQ(got, want);
        EXPECT_EQ(box.defaultButton, r.def);
    }
}

// A before-post check: the message shows, the abort cancels the post, the record stays in edit.
TEST_F(MesajTest, ValidationAbortLeavesTheDatasetInEditWithItsValues) {
    QWidget form;
    auto* tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget, QStringLiteral("Genel"));
    auto* page = new QWidget;
    auto* edit = new QLineEdit(page);
    tabs->addTab(page, QStringLiteral("Adres"));
    form.show();
    QApplication::setActiveWindow(&form);

    db::MemDataSet ds;
    ds.addField(QStringLiteral("ADI"), db::FieldType::String, 50);
    ds.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
    // Runs inside post(). ADI is not filled before the first post, so the condition holds, and the
    // exception leaves through post() before the record is stored.
    ds.beforePost = [&](db::DataSet& d) {
        genel.MesajBilgiExit(d.fieldByName(QStringLiteral("ADI")).asString().isEmpty(),
                             QStringLiteral("Adı boş olamaz."), 1, edit);
    };
    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("TUTAR")).setValue(12.5);

    Box box;
    answerNextBox(box, QStringLiteral("Tamam"));
    EXPECT_THROW(ds.post(), db::SilentAbort);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, QStringLiteral("Adı boş olamaz."));
    // Insert rather than Edit, since the record came from append() and has not been posted yet.
    EXPECT_EQ(ds.state(), db::DataSetState::Insert);
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("TUTAR")).value().toDouble(), 12.5);
    EXPECT_EQ(tabs->currentIndex(), 1); // the page of the offending control is shown
    EXPECT_EQ(form.focusWidget(), edit);

    ds.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
    EXPECT_NO_THROW(ds.post());
    EXPECT_EQ(ds.state(), db::DataSetState::Browse);
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(MesajTest, ValidationAbortOnADatasetReenablesItsControls) {
    db::MemDataSet ds;
    ds.addField(QStringLiteral("A"), db::FieldType::Integer);
    ds.open();
    ds.disableControls();
    installHook(false, 0);
    EXPECT_THROW(genel.MesajBilgiExitDs(ds, true, QString(), 1, nullptr), db::SilentAbort); // empty: no box
    // The exception skips whatever enableControls() the caller has further down, so the function
    // has to enable the controls before it throws.
    EXPECT_FALSE(ds.controlsDisabled());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, mhtMesajBilgiExit);
}

TEST_F(MesajTest, AddErrorAppendsATimedLine) {
    genel.AddError(QStringLiteral("birinci"));
    genel.AddError(QStringLiteral("ikinci"));
    QFile f(genel.IniDizini() + QStringLiteral("Error.Log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Exactly two, because the log starts out absent in this test's own home and the second call
    // appends.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d : ikinci$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
}

TEST_F(MesajTest, EnterMovesOnAndExitHandlingReachesTheFocusedControl) {
    struct ExitCounter : QLineEdit {
        int exits = 0;
        bool event(QEvent* e) override {
            if (e->type() == QEvent::Type(ZT_CM_EXIT)) ++exits;
            return QLineEdit::event(e);
        }
    };
    QWidget form;
    auto* first = new ExitCounter;
    auto* second = new QLineEdit;
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    QApplication::setActiveWindow(&form);
    first->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);

    genel.ControlExitMessage();
    // No events are processed in between, so the exit event has to be delivered directly, not
    // queued.
    EXPECT_EQ(first->exits, 1);

    QChar key = QLatin1Char('\r');
    genel.TabMesaj(&form, key);
    // The key is passed by reference and comes back null, which tells the caller's key handler
    // that Enter is used up.
    EXPECT_TRUE(key.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(MesajTest, OzelDiyalogNeedsItsForm) {
    // OzelDiyalogGoster is static and would carry over into other tests, and the lambda below
    // refers to a local variable. Hence the restore at the end.
    TZtGenelCmp::TOzelDiyalogBuilder saved = TZtGenelCmp::OzelDiyalogGoster;
    QString caption;
    TZtGenelCmp::OzelDiyalogGoster = [&](int, const QString& c, int, const QList<int>&, const QStringList&,
                                         const QString&) {
        caption = c;
        return 5;
    };
    EXPECT_EQ(genel.OzelDiyalog(3, QStringLiteral("  "), 1, {1}, {QStringLiteral("A")}, QStringLiteral("m")), 5);
    EXPECT_EQ(caption, QStringLiteral("Lumora Soru"));
    TZtGenelCmp::OzelDiyalogGoster = nullptr;
    EXPECT_THROW(genel.OzelDiyalog(3, QStringLiteral("x"), 1, {}, {}, QStringLiteral("m")), std::logic_error);
    TZtGenelCmp::OzelDiyalogGoster = saved;
}

TEST_F(MesajTest, FormOpeningTimesKeepOneRowPerClass) {
    // The second argument is 0 for the start and 1 for the end. TK_CariF first gives 1250 - 1000 =
    // 250, and its second opening replaces that with 5400 - 5000 = 400 in the same row.
    genel.FormCreateTimeKaydet(QStringLiteral("TK_CariF"), 0, 1000);
    genel.FormCreateTimeKaydet(QStringLiteral("TK_CariF"), 1, 1250);
    genel.FormCreateTimeKaydet(QStringLiteral("TK_StokF"), 0, 2000);
    genel.FormCreateTimeKaydet(QStringLiteral("TK_StokF"), 1, 2010);
    genel.FormCreateTimeKaydet(QStringLiteral("TK_CariF"), 0, 5000); // opened again
    genel.FormCreateTimeKaydet(QStringLiteral("TK_CariF"), 1, 5400);

    TZtTempData t;
    // Both flags are cleared before Open(), since the rows written by genel have to survive it.
    t.DatabaseDelete = false;
    t.TableDelete = false;
    t.SetDatabaseName(dir.filePath(QStringLiteral("TEMP/FormCreateTime.db")));
    t.SetTableName(QStringLiteral("FORMCREATE_TIME"));
    t.Open();
    ASSERT_TRUE(t.active());
    EXPECT_EQ(t.recordCount(), 2);
    ASSERT_TRUE(t.locate(QStringLiteral("FORM_NAME"), QStringLiteral("TK_CariF")));
    EXPECT_EQ(t.fieldByName(QStringLiteral("START_TIME")).asLargeInt(), 5000);
    EXPECT_EQ(t.fieldByName(QStringLiteral("END_TIME")).asLargeInt(), 5400);
    EXPECT_EQ(t.fieldByName(QStringLiteral("DIFF_TIME")).asLargeInt(), 400);
    ASSERT_TRUE(t.locate(QStringLiteral("FORM_NAME"), QStringLiteral("TK_StokF")));
    EXPECT_EQ(t.fieldByName(QStringLiteral("DIFF_TIME")).asLargeInt(), 10);
}

} // namespace
