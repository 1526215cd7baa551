#include "accessories/AboutU.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The design-time staff list: section lines, then member lines.
const char* const kEkip[] = {"----- Ar-Ge -----", "Yazılım Geliştirme", "----- Destek -----", "Kullanıcı Destek"};
} // namespace

TAboutF::TAboutF(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("AboutF"));
    auto* v = new QVBoxLayout(this);
    LblLogo = new QLabel(QStringLiteral("Lumora"), this);
    LblLogo->setObjectName(QStringLiteral("LblLogo"));
    QFont lf = LblLogo->font();
    lf.setPointSize(lf.pointSize() * 2);
    lf.setBold(true);
    LblLogo->setFont(lf);
    v->addWidget(LblLogo);
    LblProgram = new QLabel(this);
    LblProgram->setObjectName(QStringLiteral("LblProgram"));
    LblVersiyon = new QLabel(this);
    LblVersiyon->setObjectName(QStringLiteral("LblVersiyon"));
    v->addWidget(LblProgram);
    v->addWidget(LblVersiyon);
    auto web = [this, v](const char* ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        l->setCursor(Qt::PointingHandCursor);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->installEventFilter(this);
        v->addWidget(l);
        return l;
    };
    LblWeb1 = web("LblWeb1");
    LblWeb2 = web("LblWeb2");
    LblUyari = new QLabel(QStringLiteral("Bu program ticari kayıtlarınızı tutmanız için hazırlanmıştır."), this);
    LblUyari->setObjectName(QStringLiteral("LblUyari"));
    LblUyari->setWordWrap(true);
    v->addWidget(LblUyari);
    ListEkip = new QListWidget(this);
    ListEkip->setObjectName(QStringLiteral("ListEkip"));
    for (const char* s : kEkip) ListEkip->addItem(QString::fromUtf8(s));
    ListEkip->hide();
    LblEkip = new QLabel(QStringLiteral("<a href=\"#\">Yazılım Ekibi</a>"), this);
    LblEkip->setObjectName(QStringLiteral("LblEkip"));
    LblEkip->hide();  // hidden as designed
    connect(LblEkip, &QLabel::linkActivated, this, [this] { EkipTikla(); });
    v->addWidget(LblEkip);
    PanelEkip = new QWidget(this);
    PanelEkip->setObjectName(QStringLiteral("PanelEkip"));
    auto* pv = new QVBoxLayout(PanelEkip);
    ListGosterilen = new QListWidget(PanelEkip);
    ListGosterilen->setObjectName(QStringLiteral("ListGosterilen"));
    pv->addWidget(ListGosterilen);
    PanelEkip->hide();
    v->addWidget(PanelEkip);
    auto* d = new QHBoxLayout;
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    d->addStretch();
    d->addWidget(BtnTamam);
    v->addLayout(d);
    connect(BtnTamam, &QPushButton::clicked, this, &QDialog::accept);
    TimerEkip.setInterval(1000);
    connect(&TimerEkip, &QTimer::timeout, this, [this] { EkipAdim(); });
}

void TAboutF::EkipTikla() {
    if (TimerEkip.isActive() || PanelEkip->isVisible()) {
        TimerEkip.stop();
        PanelEkip->hide();
        LblEkip->setText(QStringLiteral("<a href=\"#\">Yazılım Ekibi</a>"));
        LblLogo->show();
        BtnTamam->show();
        return;
    }
    LblLogo->hide();
    BtnTamam->hide();
    LblEkip->setText(QStringLiteral("<a href=\"#\">Gizle</a>"));
    ListGosterilen->clear();
    ekipSatir_ = 0;
    PanelEkip->show();
    TimerEkip.start();
    EkipAdim();
}

void TAboutF::EkipAdim() {
    if (ekipSatir_ >= ListEkip->count()) {
        EkipTikla();
        return;
    }
    auto* i = new QListWidgetItem(ListEkip->item(ekipSatir_++)->text());
    ListGosterilen->addItem(i);
    auto* w = new QLabel(i->text());
    auto* e = new QGraphicsOpacityEffect(w);
    e->setOpacity(0);
    w->setGraphicsEffect(e);
    ListGosterilen->setItemWidget(i, w);
    auto* a = new QPropertyAnimation(e, "opacity", w);
    a->setDuration(300);
    a->setEndValue(1.0);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

bool TAboutF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && (o == LblWeb1 || o == LblWeb2)) {
        const QString t = static_cast<QLabel*>(o)->text();
        if (Ac && !t.isEmpty()) Ac(t.contains(QLatin1Char('@')) && !t.contains(QLatin1Char('/')) ? QStringLiteral("mailto:") + t : t);
        return true;
    }
    return QDialog::eventFilter(o, e);
}
