#include "accessories/K_NotifyGenelU.h"

#include "accessories/ZtNotifyClientU.h"
#include "core/general/ZtGenel.h"
#include "ui/forms/ZtPopupU.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

QPixmap ikon(const char* Ad, QStyle::StandardPixmap Yedek, int Boy) {
    QIcon i = QIcon::fromTheme(QString::fromLatin1(Ad));
    if (i.isNull()) i = QApplication::style()->standardIcon(Yedek);
    return i.pixmap(Boy, Boy);
}

class TNotifyDelegate : public QStyledItemDelegate {
public:
    explicit TNotifyDelegate(TK_NotifyGenelF* F) : QStyledItemDelegate(F), f_(F) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
        return QSize(o.rect.width(), TK_NotifyGenelF::HucreYuksekligi);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& ix) const override {
        TNotifyItem* i = f_->Oge(ix.row());
        if (!i) return;
        const QRect r = o.rect;
        p->save();
        if (o.state & QStyle::State_Selected) p->fillRect(r, o.palette.highlight().color().lighter(170));
        p->drawPixmap(QRect(r.left() + 5, r.top() + 5, 20, 20), i->NotifyType == ntNews ? f_->IkonHaber : f_->IkonBildirim);
        p->setPen(QColor(192, 192, 192));
        p->drawLine(r.left() + 5, r.top() + 30, r.right() - 10, r.top() + 30);
        p->setPen(o.palette.text().color());
        QFont kalin = o.font;
        kalin.setBold(true);
        p->setFont(kalin);
        const QRect baslik(r.left() + 30, r.top() + 5, r.width() - 30 - 24, 20);
        p->drawText(baslik, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    QFontMetrics(kalin).elidedText(i->Title, Qt::ElideRight, baslik.width()));
        p->setFont(o.font);
        p->drawText(QRect(r.left() + 5, r.top() + 37, r.width() - 15, r.height() - 40),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("  ") + i->Description);
        i->CloseRect = QRect(QPoint(r.right() - 20, r.top() + 4), QSize(16, 16));
        p->drawPixmap(i->CloseRect, f_->IkonKapat);
        p->restore();
    }

private:
    TK_NotifyGenelF* f_;
};

} // namespace

TK_NotifyGenelF::TK_NotifyGenelF(TZtNotifyClient* Client) : client_(Client), popup_(std::make_unique<TZtPopup>()) {
    setObjectName(QStringLiteral("K_NotifyGenelF"));
    IkonBildirim = ikon("notifications", QStyle::SP_MessageBoxInformation, 32);
    IkonHaber = ikon("mail-message-new", QStyle::SP_FileDialogInfoView, 32);
    IkonKapat = ikon("window-close", QStyle::SP_TitleBarCloseButton, 16);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListView"));
    liste_->setItemDelegate(new TNotifyDelegate(this));
    liste_->setUniformItemSizes(true);
    liste_->setMouseTracking(true);
    liste_->viewport()->installEventFilter(this);
    liste_->installEventFilter(this);
    y->addWidget(liste_, 1);
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("PanelAlt"));
    auto* ay = new QHBoxLayout(alt);
    link1_ = new QLabel(QStringLiteral("Tüm Haberler"), alt);
    link1_->setObjectName(QStringLiteral("LinkTumHaberler"));
    link2_ = new QLabel(QStringLiteral("..."), alt);
    link2_->setObjectName(QStringLiteral("LinkDiger"));
    for (QLabel* l : {link1_, link2_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        ay->addWidget(l);
    }
    ay->addStretch();
    y->addWidget(alt);
    popup_->OnPopupClose = [this](QObject*, TCloseAction&) { PopupKapandi(); };
    popup_->OnPopupShow = [this](QObject*) { seciliID_.clear(); };
    hide();
}

TK_NotifyGenelF::~TK_NotifyGenelF() { popup_->OnPopupClose = nullptr; }

TNotifyItem* TK_NotifyGenelF::Oge(int Index) const {
    QListWidgetItem* w = liste_->item(Index);
    return w ? reinterpret_cast<TNotifyItem*>(w->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void TK_NotifyGenelF::Temizle() { liste_->clear(); }

void TK_NotifyGenelF::Doldur() {
    Temizle();
    auto ekle = [this](TNotifyItem* i) {
        auto* w = new QListWidgetItem(liste_);
        w->setData(Qt::UserRole, QVariant::fromValue(quintptr(i)));
        w->setSizeHint(QSize(liste_->viewport()->width(), HucreYuksekligi));
    };
    for (TNotifyItem* i : client_->NotifyList)
        if (i->NotifyType == ntNews) ekle(i);
    if (!tumListe_)
        for (TNotifyItem* i : client_->NotifyList)
            if (i->NotifyType == ntNotify) ekle(i);
    genislikAyarla();
}

void TK_NotifyGenelF::OgeCikti(TNotifyItem* Item) {
    for (int r = liste_->count() - 1; r >= 0; --r)
        if (Oge(r) == Item) delete liste_->takeItem(r);
}

void TK_NotifyGenelF::Goster(const QRect& Pos) {
    Doldur();
    resize(Pos.width(), Pos.height());
    TZtGenelCmp* g = client_->Genel();
    link1_->setText(g ? g->_(QStringLiteral("Tüm Haberler")) : QStringLiteral("Tüm Haberler"));
    popup_->ShowPopup(this, Pos.topLeft());
}

void TK_NotifyGenelF::TumHaberler() {
    if (tumListe_) return;
    for (TNotifyItem* i : client_->NotifyList) i->Silinen = false;
    tumListe_ = true;
    client_->TumHaberleriOku();
    QMetaObject::invokeMethod(this, [this] { Doldur(); }, Qt::QueuedConnection);
}

void TK_NotifyGenelF::Tikla(int Index, const QPoint& Pos) {
    TNotifyItem* i = Oge(Index);
    if (!i) return;
    if (i->CloseRect.contains(Pos) && client_->OnCloseNotifyClick) {
        QMetaObject::invokeMethod(this, [this, Index] { kapatTiklandi(Index); }, Qt::QueuedConnection);
        return;
    }
    seciliID_ = i->ID;
    const qint64 id = i->Data.toLongLong();
    const bool bayrak = i->Silinen || i->NotifyType != ntNews;
    const QString url = i->URL;
    popup_->FormPopupClose();
    PopupKapandi();
    if (client_->OnNotifyClick) client_->OnNotifyClick(id, bayrak, url);
}

void TK_NotifyGenelF::EnterBasildi() {
    const int r = liste_->currentRow();
    TNotifyItem* i = Oge(r);
    if (i) Tikla(r, QPoint(-1, -1));
}

void TK_NotifyGenelF::kapatTiklandi(int Index) {
    TNotifyItem* i = Oge(Index);
    if (!i) return;
    const qint64 id = i->Data.toLongLong();
    const bool bayrak = i->Silinen;
    delete liste_->takeItem(Index);
    popup_->NotClosePopup = true;
    if (client_->OnCloseNotifyClick) client_->OnCloseNotifyClick(id, bayrak);
    popup_->NotClosePopup = false;
    if (liste_->count() == 0) {
        popup_->FormPopupClose();
        PopupKapandi();
    }
}

void TK_NotifyGenelF::PopupKapandi() {
    if (!tumListe_) return;
    tumListe_ = false;
    liste_->clear();
    for (int k = client_->NotifyList.size() - 1; k >= 0; --k) {
        TNotifyItem* i = client_->NotifyList[k];
        if (i->Silinen && i->ID != seciliID_) {
            client_->NotifyList.removeAt(k);
            delete i;
        }
    }
}

void TK_NotifyGenelF::genislikAyarla() {
    const int w = liste_->width() - 25 + (liste_->verticalScrollBar()->isVisible() ? 0 : 20);
    for (int r = 0; r < liste_->count(); ++r) liste_->item(r)->setSizeHint(QSize(w, HucreYuksekligi));
}

void TK_NotifyGenelF::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    genislikAyarla();
}

bool TK_NotifyGenelF::eventFilter(QObject* o, QEvent* e) {
    if ((o == link1_ || o == link2_) && e->type() == QEvent::MouseButtonRelease) {
        TumHaberler();
        return true;
    }
    if (o == liste_->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            TNotifyItem* i = Oge(liste_->indexAt(p).row());
            liste_->viewport()->setCursor(i && i->CloseRect.contains(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (e->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            const int r = liste_->indexAt(p).row();
            if (r >= 0) {
                liste_->setCurrentRow(r);
                Tikla(r, p);
                return true;
            }
        }
    }
    if (o == liste_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            EnterBasildi();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TZtNotifyClient::PaintNotifyButton(QPainter& P, const QRect& R) {
    const QPixmap bos = ikon("notifications-disabled", QStyle::SP_MessageBoxInformation, 16);
    const QPixmap haber = ikon("notifications", QStyle::SP_MessageBoxWarning, 16);
    ::PaintNotifyButton(P, R, NotifyListCount(), bos, haber);
}

void PaintNotifyButton(QPainter& P, const QRect& R, int Count, const QPixmap& Bos, const QPixmap& Haber) {
    P.save();
    if (Count < 1) {
        P.drawPixmap(R.left() + qRound((R.width() - 16) / 2.0), R.top() + qRound((R.height() - 16) / 2.0), Bos);
    } else {
        QFont f = P.font();
        f.setBold(true);
        f.setPointSize(8);
        P.setFont(f);
        P.setPen(Qt::red);
        P.drawText(QRect(R.left(), R.top(), R.width() - 5, R.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(Count));
        P.drawPixmap(R.left() + (Count < 10 ? 7 : 2), R.top() + qRound((R.height() - 16) / 2.0), Haber);
    }
    P.restore();
}
