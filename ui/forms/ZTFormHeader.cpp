#include "ui/forms/ZTFormHeader.h"

#include "core/general/ZtGenel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

TZTFormHeader::TZTFormHeader(QWidget* owner) : QFrame(owner) {
    FTitleFont = QFont(QStringLiteral("MS Sans Serif"));
    FTitleFont.setPointSize(14);
    FTitleFont.setBold(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFixedHeight(30);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (owner) {
        owner->installEventFilter(this);
        alignTop();
    }
}

void TZTFormHeader::alignTop() {
    // aligned to the top of a parent that lays out nothing itself
    if (QWidget* p = parentWidget(); p && !p->layout()) setGeometry(0, 0, p->width(), height());
}

bool TZTFormHeader::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) alignTop();
    return QFrame::eventFilter(o, e);
}

void TZTFormHeader::SetStartColor(const QColor& c) {
    if (c == FStartColor) return;
    FStartColor = c;
    update();
}

void TZTFormHeader::SetEndColor(const QColor& c) {
    if (c == FEndColor) return;
    FEndColor = c;
    update();
}

void TZTFormHeader::SetTitle(const QString& Value) {
    if (Value == FTitle) return;
    FTitle = Value;
    update();
    if (OnTitleChange) OnTitleChange(this);
}

void TZTFormHeader::SetImageIndex(int Value) {
    if (Value == FImageIndex) return;
    FImageIndex = Value;
    update();
    if (OnImageIndexChange) OnImageIndexChange(this);
}

void TZTFormHeader::SetTitleFont(const QFont& Value) {
    FTitleFont = Value;
    update();
}

void TZTFormHeader::SetTitleColor(const QColor& c) {
    FTitleColor = c;
    update();
}

void TZTFormHeader::SetElipsCiz(bool Value) {
    FElipsCiz = Value;
    update();
}

void TZTFormHeader::SetImageList(TZtImageList* Value) {
    if (FImageChangeLink) disconnect(FImageChangeLink);
    FImageList = Value;
    if (Value) FImageChangeLink = connect(Value, &TZtImageList::Changed, this, qOverload<>(&QWidget::update));
    if (isVisible()) update();
}

void TZTFormHeader::SetMenuItem(QAction* Value) {
    FMenuItem = Value;
    if (!Value) return;
    const QVariant index = Value->property("ImageIndex");
    SetImageIndex(index.isValid() ? index.toInt() : -1);
    SetTitle(TZtGenelCmp::AccellTemizle(Value->text()));
}

void TZTFormHeader::AssignComponent(const TZTFormHeader& AHeader, bool ImageAktar) {
    FTitleColor = AHeader.FTitleColor;
    FStartColor = AHeader.FStartColor;
    FEndColor = AHeader.FEndColor;
    if (ImageAktar) {
        SetImageList(AHeader.FImageList);
        FImageIndex = AHeader.FImageIndex;
    }
    update();
}

void TZTFormHeader::Loaded() {
    SkinSection = QStringLiteral("TOOLBAR");
    // a main form (or owner) publishing "ZTFormHeaderAyarla" is handed the header
    const QVariant self = QVariant::fromValue(static_cast<QObject*>(this));
    QWidget* mainForm = ZtGenel1 ? ZtGenel1->MainForm : nullptr;
    if (mainForm && mainForm->metaObject()->indexOfProperty("ZTFormHeaderAyarla") >= 0)
        mainForm->setProperty("ZTFormHeaderAyarla", self);
    else if (QWidget* form = window(); form != this && form->metaObject()->indexOfProperty("ZTFormHeaderAyarla") >= 0)
        form->setProperty("ZTFormHeaderAyarla", self);
}

bool TZTFormHeader::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !loaded_) {
        loaded_ = true;
        Loaded();
    }
    return QFrame::event(e);
}

int TZTFormHeader::effectiveImageIndex() const {
    if (FMenuItem) {
        const QVariant index = FMenuItem->property("ImageIndex");
        return index.isValid() ? index.toInt() : -1;
    }
    return FImageIndex;
}

bool TZTFormHeader::DrawsImage() const { return FImageList && effectiveImageIndex() >= 0; }

QPoint TZTFormHeader::TitlePos() const {
    const int h = QFontMetrics(FTitleFont).height();
    const int x = DrawsImage() ? FImageList->Width + 8 : FElipsCiz ? 40 : 10;
    return {x, (height() - h) / 2};
}

void TZTFormHeader::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    if (!SkinActive()) {
        const QRect r = rect().adjusted(1, 1, 2, -2);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, FStartColor);
        g.setColorAt(1, FEndColor);
        p.fillRect(r, g);
    }
    QColor color = FTitleColor;
    if (SkinActive() && SkinFontColor != QColor(Qt::magenta)) color = SkinFontColor;
    p.setFont(FTitleFont);
    p.setPen(color);
    const QPoint pos = TitlePos();
    p.drawText(pos.x(), pos.y() + QFontMetrics(FTitleFont).ascent(), FTitle);
    if (DrawsImage()) {
        const QPixmap img = FImageList->Image(effectiveImageIndex());
        p.drawPixmap(5, height() / 2 - FImageList->Height / 2, img);
    } else if (FElipsCiz) {
        p.setBrush(FEndColor);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(15, (height() - 20) / 2, 20, 20));
    }
}

void RegisterFormHeader() {
    TZtGenelCmp::FormHeaderOlustur = [](QWidget* parent, const QString& title) -> QWidget* {
        auto* h = new TZTFormHeader(parent);
        h->SetTitle(title);
        return h;
    };
}
