/*
 * Builds a message dialog sized from its font, text and button captions, and reports which button
 * was pressed. OzelDiyalogOlustur measures everything first, then creates the icon, the message
 * label and the buttons, each carrying its result in the "tag" property. buttonClicked stores that
 * result and ends the dialog with it, while reject ends it with whatever is stored.
 * RegisterMessageForm hooks building, running and freeing the dialog into TZtGenelCmp.
 */
#include "ui/forms/MessageForm.h"

#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <memory>

namespace {

int mulDiv(int a, int b, int c) { return c == 0 ? -1 : int(qRound64(double(a) * b / c)); }

} // namespace

TMessageForm::TMessageForm(QWidget* owner) : TZtFormBaseF(owner) {
    // Set here because OzelDiyalogOlustur measures with the form's font straight after
    // construction.
    setFont(QApplication::font("QMessageBox"));
    storedResult_ = -1;
}

// Esc also arrives here through QDialog, and with no button pressed the result is -1.
void TMessageForm::reject() { done(storedResult_); }

void TMessageForm::buttonClicked() {
    // sender() is valid only while a signal is being delivered, so this must stay a slot and not
    // be called directly.
    storedResult_ = sender()->property("tag").toInt();
    done(storedResult_);
}

QString TMessageForm::DialogText() const {
    const QString line = QStringLiteral("-").repeated(27);
    QString buttons;
    // The ampersands that mark shortcut keys are dropped, so "&Yes" is copied as "Yes" followed by
    // three spaces.
    for (QPushButton* b : findChildren<QPushButton*>()) buttons += QString(b->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
    return line + QStringLiteral("\r\n") + windowTitle() + QStringLiteral("\r\n") + line + QStringLiteral("\r\n") +
           (Message ? Message->text() : QString()) + QStringLiteral("\r\n") + line + QStringLiteral("\r\n") + buttons +
           QStringLiteral("\r\n") + line + QStringLiteral("\r\n");
}

void TMessageForm::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy) || (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_C)) {
        QApplication::beep();
        QApplication::clipboard()->setText(DialogText());
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}

TMessageForm* OzelDiyalogOlustur(int DialogType, const QString& Caption, const QString& Message, int DefaultResult,
                                 const QList<int>& Results, const QStringList& Captions) {
    auto* f = new TMessageForm(nullptr);
    f->setLayoutDirection(QApplication::layoutDirection());
    f->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const QFontMetrics fm(f->font());
    const QRect avg = fm.boundingRect(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters give an average character width. Sizes below are in dialog units, a quarter
    // of cx across and an eighth of cy down: with cx 7 and cy 16, the margins are 14 and 16 and a
    // button is at least 88 by 28.
    const int cx = avg.width() / 52, cy = avg.height();
    const int hMargin = mulDiv(8, cx, 4), vMargin = mulDiv(8, cy, 8);
    const int hSpacing = mulDiv(10, cx, 4), vSpacing = mulDiv(10, cy, 8);
    int buttonWidth = mulDiv(50, cx, 4);
    const int buttonHeight = mulDiv(14, cy, 8), buttonSpacing = mulDiv(4, cx, 4);

    // Where the lists differ in length, the surplus results or captions are ignored.
    const int n = int(qMin(Results.size(), Captions.size()));
    // All buttons share the width of the widest caption plus 20 pixels.
    for (int i = 0; i < n; ++i) buttonWidth = qMax(buttonWidth, fm.horizontalAdvance(Captions[i]) + 20);

    const QRect screen = f->screen() ? f->screen()->geometry() : QRect(0, 0, 1024, 768);
    const QRect text = fm.boundingRect(QRect(0, 0, screen.width() / 2, 0),
                                       Qt::TextWordWrap | Qt::TextExpandTabs, Message);
    // Also guards the index into icons below: mtCustom and values outside 0 to 3 get no icon.
    const bool hasIcon = DialogType >= mtWarning && DialogType <= mtConfirmation;
    const int iconTextWidth = text.width() + (hasIcon ? 32 + hSpacing : 0);
    const int iconTextHeight = hasIcon ? qMax(text.height(), 32) : text.height();
    // Two buttons of 88 with a gap of 7 need 183; with no buttons qMax keeps the gap count from
    // going negative.
    const int buttonRow = n * buttonWidth + qMax(0, n - 1) * buttonSpacing;
    const int clientWidth = qMax(iconTextWidth, buttonRow) + 2 * hMargin;
    const int clientHeight = iconTextHeight + vSpacing + buttonHeight + 2 * vMargin;
    f->setFixedSize(clientWidth, clientHeight);
    f->move(screen.width() / 2 - clientWidth / 2, screen.height() / 2 - clientHeight / 2);
    f->setWindowTitle(Caption);

    const bool rtl = f->layoutDirection() == Qt::RightToLeft;
    auto place = [&](QWidget* w, int x, int y, int width, int height) {
        // Mirrors x for right-to-left layouts: in a width of 300, an icon 32 wide at 14 moves to
        // 254.
        w->setGeometry(rtl ? clientWidth - x - width : x, y, width, height);
    };
    if (hasIcon) {
        static const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                                       QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion};
        auto* image = new QLabel(f);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(f->style()->standardIcon(icons[DialogType], nullptr, f).pixmap(32, 32));
        place(image, hMargin, vMargin, 32, 32);
    }
    f->Message = new QLabel(Message, f);
    f->Message->setObjectName(QStringLiteral("Message"));
    f->Message->setWordWrap(true);
    f->Message->setTextFormat(Qt::PlainText);
    place(f->Message, hasIcon ? hMargin + 32 + hSpacing : hMargin, vMargin, text.width() + 2, text.height());

    int x = (clientWidth - buttonRow) / 2;
    const int y = iconTextHeight + vMargin + vSpacing;
    for (int i = 0; i < n; ++i) {
        auto* b = new QPushButton(Captions[i], f);
        b->setProperty("tag", Results[i]);
        // Keeps a focused button from taking over as default, so Enter belongs to the
        // DefaultResult button; with no match there is no default.
        b->setAutoDefault(false);
        place(b, x, y, buttonWidth, buttonHeight);
        QObject::connect(b, &QPushButton::clicked, f, &TMessageForm::buttonClicked);
        if (Results[i] == DefaultResult) {
            b->setDefault(true);
            b->setFocus();
        }
        x += buttonWidth + buttonSpacing;
    }
    return f;
}

void RegisterMessageForm() {
    TZtGenelCmp::OzelDiyalogGoster = [](int DialogType, const QString& Caption, int DefaultResult,
                                        const QList<int>& Results, const QStringList& Captions, const QString& Message) {
        // The pointer frees the dialog after exec() has returned its result.
        std::unique_ptr<TMessageForm> f(OzelDiyalogOlustur(DialogType, Caption, Message, DefaultResult, Results, Captions));
        return f->exec();
    };
}
