/*
 * Builds message dialogs from a type, a text and a set of buttons, and checks their layout,
 * results and text copy. Most tests create the dialog through make, which owns it, and some run it
 * through runWith, which queues an action before entering the modal loop. The caller's result
 * numbers come back from exec, and closing the window without a button gives -1. The last test
 * takes the path of the application instead: it registers the form and lets TZtGenelCmp open it.
 */
#include "ui/forms/MessageForm.h"

#include "core/general/ZtGenel.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Results and captions belong together by position. def is a result value, not an index: with
// results 10, 20, 30 a def of 20 makes the second button the default.
std::unique_ptr<TMessageForm> make(int type, int def, QList<int> results, QStringList captions,
                                   const QString& message = QStringLiteral("Kayıt silinsin mi?")) {
    return std::unique_ptr<TMessageForm>(
        OzelDiyalogOlustur(type, QStringLiteral("Başlık"), message, def, results, captions));
}

// findChildren lists direct children in the order they were added, which is why the tests can
// address buttons by index.
QList<QPushButton*> buttons(QWidget& f) { return f.findChildren<QPushButton*>(); }

// Runs the dialog modally and acts on it once it shows.
int runWith(TMessageForm& f, const std::function<void()>& act) {
    // The action is queued first because exec blocks until the dialog ends. With f as its context
    // it is dropped if the dialog is gone.
    QTimer::singleShot(0, &f, act);
    return f.exec();
}

TEST(MessageFormTest, ButtonsCarryTheirCaptionsAndResults) {
    auto f = make(mtConfirmation, 20, {10, 20, 30}, {QStringLiteral("&Evet"), QStringLiteral("Hayır"), QStringLiteral("İptal")});
    const auto b = buttons(*f);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0]->text(), QStringLiteral("&Evet"));
    EXPECT_FALSE(b[0]->isDefault());
    EXPECT_TRUE(b[1]->isDefault());
    EXPECT_LT(b[0]->x(), b[1]->x());
    EXPECT_EQ(f->Message->objectName(), QStringLiteral("Message"));
    EXPECT_EQ(f->Message->text(), QStringLiteral("Kayıt silinsin mi?"));
    EXPECT_TRUE(f->Message->wordWrap());
    EXPECT_NE(f->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Başlık"));
    // The third button carries 30, and exec returns that number as it is.
    EXPECT_EQ(runWith(*f, [&] { buttons(*f)[2]->click(); }), 30);
    EXPECT_EQ(f->StoredResult(), 30);
}

TEST(MessageFormTest, ClosingWithoutAButtonGivesMinusOne) {
    auto f = make(mtInformation, 1, {1}, {QStringLiteral("Tamam")});
    // The only button carries 1, yet closing does not borrow its result, so a caller can tell the
    // two apart.
    EXPECT_EQ(runWith(*f, [&] { f->close(); }), -1);

    auto empty = make(mtCustom, 1, {}, {});
    EXPECT_TRUE(buttons(*empty).isEmpty());
    // A custom dialog has no picture label at all, unlike the confirmation above.
    EXPECT_EQ(empty->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    EXPECT_EQ(runWith(*empty, [&] { empty->close(); }), -1);
}

TEST(MessageFormTest, DefaultResultThatNoButtonCarriesLeavesNoDefault) {
    auto f = make(mtWarning, 99, {1, 2}, {QStringLiteral("Bir"), QStringLiteral("İki")});
    for (QPushButton* b : buttons(*f)) EXPECT_FALSE(b->isDefault());
}

TEST(MessageFormTest, ALongCaptionWidensAllButtonsEqually) {
    auto shortOnes = make(mtError, 1, {1, 2}, {QStringLiteral("A"), QStringLiteral("B")});
    const QString longCaption = QStringLiteral("Bu çok uzun bir düğme başlığıdır ve genişletir");
    auto f = make(mtError, 1, {1, 2}, {QStringLiteral("A"), longCaption});
    const auto b = buttons(*f);
    EXPECT_EQ(b[0]->width(), b[1]->width());
    // The widest caption sets the width for every button of a dialog, so even "A" is wider here
    // than in the dialog with two short captions.
    EXPECT_GT(b[0]->width(), buttons(*shortOnes)[0]->width());
    // The caption must fit with at least 20 pixels to spare, measured in the font of the form.
    EXPECT_GE(b[1]->width(), QFontMetrics(f->font()).horizontalAdvance(longCaption) + 20);
    EXPECT_GE(f->width(), 2 * b[0]->width());
}

TEST(MessageFormTest, CtrlCCopiesTheDialogAsText) {
    auto f = make(mtInformation, 1, {1, 2}, {QStringLiteral("&Tamam"), QStringLiteral("İptal")}, QStringLiteral("Mesaj"));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // The key goes straight to the form, which copies without having been shown.
    QApplication::sendEvent(f.get(), &copy);
    const QString line = QStringLiteral("-").repeated(27);
    // Lines end in CR LF, the ampersand of "&Tamam" is dropped, and each caption is followed by
    // three spaces, the last one too.
    const QString expected = line + "\r\nBaşlık\r\n" + line + "\r\nMesaj\r\n" + line + "\r\nTamam   İptal   \r\n" + line + "\r\n";
    EXPECT_EQ(f->DialogText(), expected);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

TEST(MessageFormTest, TheGeneralComponentShowsItForOzelDiyalog) {
    RegisterMessageForm();
    // The display name is set because an empty caption takes its title from it, followed by a word
    // for the dialog type.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lumora"));
    TZtGenelCmp genel;
    QString title;
    // Armed before OzelDiyalog, which blocks until a button is clicked. If another window is
    // active the title stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        auto* f = testmodal::active<TMessageForm>();
        if (!f) return;
        title = f->windowTitle();
        buttons(*f)[1]->click();
    });
    EXPECT_EQ(genel.OzelDiyalog(mtConfirmation, QString(), 2, {1, 2}, {QStringLiteral("Evet"), QStringLiteral("Hayır")},
                                QStringLiteral("Devam?")),
              2);
    EXPECT_EQ(title, QStringLiteral("Lumora Soru")); // an empty caption
}

} // namespace
