#include "accessories/NotifyU.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

TNotifyForm::TNotifyForm(QWidget* Owner, TZtNotify* Notify, const ANotifyPaket& P, bildirim::TSlot Slot_)
    : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      ID(P.ID), Bekleme(P.Delay), TamYukseklik(Notify->NotifyHeight), TamGenislik(Notify->NotifyWidth), Slot(Slot_),
      notify_(Notify) {
    setObjectName(QStringLiteral("NotifyForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setToolTip(ID);
    const int w = TamGenislik, h = TamYukseklik;
    Baslangic = TZtNotify::Renk(P.StartColor > 0 ? P.StartColor : Notify->StartColor);
    Bitis = TZtNotify::Renk(P.EndColor > 0 ? P.EndColor : Notify->EndColor);
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setBold(true);
    LblBaslik = new QLabel(P.Title, this);
    LblBaslik->setObjectName(QStringLiteral("LblBaslik"));
    LblBaslik->setFont(f);
    LblBaslik->setGeometry(8, 6, w - 35, 18);
    LblKapat = new QLabel(QStringLiteral("\u2715"), this);
    LblKapat->setObjectName(QStringLiteral("LblKapat"));
    LblKapat->setGeometry(w - 20, 6, 14, 16);
    LblKapat->setCursor(Qt::PointingHandCursor);
    LblMesaj = new QLabel(P.Mesaj, this);
    LblMesaj->setObjectName(QStringLiteral("LblMesaj"));
    LblMesaj->setFont(f);
    LblMesaj->setGeometry(5, 26, w - 10, h - 58);
    LblMesaj->setAlignment(Qt::AlignCenter);
    LblMesaj->setWordWrap(true);
    LblMesaj->setCursor(Qt::PointingHandCursor);
    BtnSecenekler = new QToolButton(this);
    BtnSecenekler->setObjectName(QStringLiteral("BtnSecenekler"));
    BtnSecenekler->setText(QStringLiteral("Seçenekler"));
    BtnSecenekler->setGeometry(10, h - 10 - 22, w - 20, 22);
    BtnSecenekler->setPopupMode(QToolButton::InstantPopup);
    if (Notify->PopupMenu && P.ShowPopup)
        BtnSecenekler->setMenu(Notify->PopupMenu);
    else
        BtnSecenekler->hide();
    for (QWidget* c : {static_cast<QWidget*>(LblKapat), static_cast<QWidget*>(LblMesaj)}) c->installEventFilter(this);
}

bool TNotifyForm::Adim() {
    switch (Phase) {
    case Giriyor:
        if (height() < TamYukseklik) {
            const int d = qMin(4, TamYukseklik - height());
            setGeometry(x(), y() - d, width(), height() + d);
        }
        if (height() >= TamYukseklik) Phase = Gosteriyor;
        return true;
    case Gosteriyor:
        if (Bekleme == -1) return true;
        Sayac += 20;
        if (Sayac >= Bekleme) Phase = Cikiyor;
        return true;
    case Cikiyor:
        if (height() <= 4) return false;
        setGeometry(x(), y() + 4, width(), height() - 4);
        return true;
    default:
        return false;
    }
}

void TNotifyForm::tiklandi() {
    if (notify_->OnZtNotifyClick) notify_->OnZtNotifyClick(this, ID);
    if (Phase != Cikiyor) notify_->PopupKapat(this);
}

void TNotifyForm::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) tiklandi();
}

bool TNotifyForm::eventFilter(QObject* o, QEvent* e) {
    if (o == LblKapat && e->type() == QEvent::MouseButtonPress) {
        notify_->PopupKapat(this);
        return true;
    }
    if (o == LblMesaj) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            tiklandi();
            return true;
        }
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            QFont f = LblMesaj->font();
            f.setUnderline(e->type() == QEvent::Enter);
            LblMesaj->setFont(f);
        }
    }
    return QWidget::eventFilter(o, e);
}

void TNotifyForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(4, 4, -4, -4);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Baslangic);
    g.setColorAt(1, Bitis);
    p.fillRect(r, g);
    p.setPen(Qt::gray);
    p.drawRect(r);
    const QRect d = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(192, 192, 192));
    p.drawRect(d);
    p.setPen(Qt::white);
    p.drawLine(d.topLeft() + QPoint(1, 1), d.topRight() + QPoint(-1, 1));
    p.drawLine(d.topLeft() + QPoint(1, 1), d.bottomLeft() + QPoint(1, -1));
    p.setPen(Qt::darkGray);
    p.drawLine(d.bottomLeft() + QPoint(1, -1), d.bottomRight() + QPoint(-1, -1));
    p.drawLine(d.topRight() + QPoint(-1, 1), d.bottomRight() + QPoint(-1, -1));
}
