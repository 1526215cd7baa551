/*
 * Places a button inside the right edge of a data-aware edit and keeps the text clear of it. The
 * button's position and the text margin are worked out together, again after each resize. Pasting
 * is taken over from the base edit so that a bound dataset enters edit state before the text
 * changes, and the field link is told afterwards. The last class hands button clicks to a
 * callback.
 */
#include "ui/controls/ZtDBBtnEdit.h"

#include "platform/db/DataSet.h"
#include "ui/controls/ZtBtnEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

TZtEditButton::TZtEditButton(QWidget* parent) : TsBitBtnZT(parent) {
    setObjectName(QStringLiteral("EditButton"));
    setText(QString());
    // Clicking the button leaves the keyboard focus in the edit.
    setFocusPolicy(Qt::NoFocus);
}

QPixmap TZtEditButton::OpenDirGlyph() {
    // Built on the first call, not at program load, because a QPixmap needs the application object
    // to exist.
    static const QPixmap glyph = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(0x80, 0x60, 0x10));
        g.setBrush(QColor(0xF0, 0xC8, 0x50));
        QPainterPath back;
        back.moveTo(1.5, 3.5);
        back.lineTo(6.5, 3.5);
        back.lineTo(7.5, 5.5);
        back.lineTo(13.5, 5.5);
        back.lineTo(13.5, 13.5);
        back.lineTo(1.5, 13.5);
        back.closeSubpath();
        g.drawPath(back);
        g.setBrush(QColor(0xF8, 0xE0, 0x80));
        QPainterPath front;  // the open flap
        front.moveTo(3.5, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(13.5, 13.5);
        front.lineTo(1.5, 13.5);
        front.closeSubpath();
        g.drawPath(front);
        return p;
    }();
    return glyph;
}

void TZtEditButton::SetGlyphKind(TGlyphKind k) {
    glyph_ = k;
    if (k == gkDefault) setIcon(QIcon(OpenDirGlyph()));
    update();
}

TZtDBCustomEdit::TZtDBCustomEdit(QWidget* parent) : TsDBEdit(parent), FButton(new TZtEditButton(this)) {
    // Without its own cursor the button would inherit the edit's text cursor.
    FButton->setCursor(Qt::ArrowCursor);
    FButton->setAutoFillBackground(true);
    FButton->setBackgroundRole(QPalette::Button);
    SetButtonWidth(21);
}

void TZtDBCustomEdit::SetButtonWidth(int w) {
    FButtonWidth = w;
    // Visibility must be set before placeButton, which reads it to choose the text margin.
    FButton->setVisible(w > 1);
    placeButton();
}

void TZtDBCustomEdit::placeButton() {
    // isVisibleTo also answers true while the edit itself is not shown yet, as in the constructor.
    // For an edit 200 wide and a button of 21, the button starts at 179 and the right margin is
    // 21.
    const int w = FButton->isVisibleTo(this) ? FButtonWidth : 0;
    FButton->setGeometry(width() - FButtonWidth, 0, FButtonWidth, height());
    setTextMargins(0, 0, w, 0);
}

void TZtDBCustomEdit::resizeEvent(QResizeEvent* e) {
    TsDBEdit::resizeEvent(e);
    placeButton();
}

void TZtDBCustomEdit::focusInEvent(QFocusEvent* e) {
    TsDBEdit::focusInEvent(e);
    // With the left button down the focus came from a click, and selecting everything would
    // override the caret it places.
    if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TZtDBCustomEdit::Paste(const QString& Clip) {
    if (isReadOnly()) {
        paste();
        return;
    }
    // If the dataset refuses to enter edit state, nothing is pasted. An edit without a field skips
    // this check.
    if (Field() && !DuzenlemeyeGec(this, FDataLink)) return;
    ZtPasteText(*this, Clip);
    FDataLink.modify();
}

void TZtDBCustomEdit::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        Paste(QApplication::clipboard()->text());
        e->accept();
        return;
    }
    TsDBEdit::keyPressEvent(e);
    // Accepting Enter after the base has handled it keeps the key from travelling on to the parent
    // widget.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
}

TZtDBBtnEdit::TZtDBBtnEdit(QWidget* parent) : TZtDBCustomEdit(parent) {
    // The callback is looked up at click time, so it may be assigned or replaced after
    // construction.
    connect(ZtWinButton(), &TsBitBtnZT::ZtClicked, this, [this] {
        if (OnBtnClick) OnBtnClick(this);
    });
}

TZtDBBtnEdit::~TZtDBBtnEdit() { OnBtnClick = nullptr; }
