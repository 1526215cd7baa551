#include "accessories/ZtNot1U.h"

#include "accessories/ZtNot.h"
#include "accessories/ZtNotKurallari.h"
#include "core/general/ZtGenel.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

TZtNot1F::TZtNot1F(QWidget* Owner, TZtNot* Not) : QWidget(Owner), not_(Not) {
    setObjectName(QStringLiteral("ZtNot1F"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(140, 160);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setSpacing(2);
    auto etiket = [this](const char* ad, const QString& metin = {}) {
        auto* l = new QLabel(metin, this);
        l->setObjectName(QLatin1String(ad));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    g->addWidget(etiket("Label1", not_->Cevir("Tarih")), 0, 0);
    LblTarih = etiket("LblTarih");
    g->addWidget(LblTarih, 0, 1);
    g->addWidget(etiket("Label2", not_->Cevir("Saat")), 1, 0);
    LblSaat = etiket("LblSaat");
    g->addWidget(LblSaat, 1, 1);
    ImgAlarm = new QLabel(QStringLiteral("\u23F0"), this);
    ImgAlarm->setObjectName(QStringLiteral("ImgAlarm"));
    ImgAlarm->setToolTip(not_->Cevir("Alarmı kapat"));
    ImgAlarm2 = new QLabel(QStringLiteral("\U0001F514"), this);
    ImgAlarm2->setObjectName(QStringLiteral("ImgAlarm2"));
    ImgAlarm2->setToolTip(ImgAlarm->toolTip());
    ImgAlarm2->hide();
    g->addWidget(ImgAlarm, 0, 2);
    g->addWidget(ImgAlarm2, 1, 2);
    LblNot = etiket("LblNot");
    LblNot->setWordWrap(true);
    LblNot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(LblNot, 2, 0, 1, 3);
    g->setRowStretch(2, 1);
    BtnDuzenle = new QToolButton(this);
    BtnDuzenle->setObjectName(QStringLiteral("BtnDuzenle"));
    BtnDuzenle->setText(not_->Cevir("Düzenle"));
    BtnSil = new QToolButton(this);
    BtnSil->setObjectName(QStringLiteral("BtnSil"));
    BtnSil->setText(QStringLiteral("X"));
    BtnSil->setToolTip(not_->Cevir("Notu sil"));
    g->addWidget(BtnDuzenle, 3, 0, 1, 2);
    g->addWidget(BtnSil, 3, 2);
    connect(BtnDuzenle, &QToolButton::clicked, this, [this] { Duzenle(); });
    connect(BtnSil, &QToolButton::clicked, this, [this] { close(); });
    TimerBlink.setInterval(500);
    connect(&TimerBlink, &QTimer::timeout, this, [this] { ImgAlarm2->setVisible(!ImgAlarm2->isVisibleTo(this)); });
}

bool TZtNot1F::AlarmVar() const { return ImgAlarm->isVisibleTo(const_cast<TZtNot1F*>(this)); }

bool TZtNot1F::Yukle(bool KonumDa) {
    notlar::TNotDosyasi d;
    if (!d.Oku(Dosya())) return false;
    if (KonumDa) {
        int ust = d.Sayi(QStringLiteral("D_UST")), sol = d.Sayi(QStringLiteral("D_SOL"));
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->geometry();
            if (ust + height() > r.bottom()) ust = r.height() - height() - 5;
            if (sol + width() > r.right()) sol = r.width() - width() - 5;
        }
        move(sol, ust);
    }
    LblTarih->setText(d.Tarih().toString(notlar::KisaTarih));
    LblSaat->setText(d.Saat().toString(notlar::UzunSaat));
    LblNot->setText(notlar::DecodeLineBreak(d.Deger(QStringLiteral("D_NOT"))));
    ImgAlarm->setVisible(d.Mantik(QStringLiteral("D_ALARM")));
    if (d.Mantik(QStringLiteral("D_GOSTER")))
        Goster();
    else
        hide();
    return true;
}

void TZtNot1F::Goster() {
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void TZtNot1F::BlinkBaslat() {
    if (!TimerBlink.isActive()) TimerBlink.start();
}

void TZtNot1F::BlinkDurdur() {
    TimerBlink.stop();
    ImgAlarm->hide();
    ImgAlarm2->hide();
}

bool TZtNot1F::dosyaYok() {
    if (QFileInfo::exists(Dosya())) return false;
    const QString m = not_->Cevir("Not dosyası bulunamadı. Silinmiş olabilir!..");
    if (not_->ZtGenel && not_->ZtGenel->FOnMessageHook)
        not_->ZtGenel->MesajBilgi(m);
    else
        QMessageBox::warning(this, not_->Cevir("Dikkat"), m);
    return true;
}

void TZtNot1F::Duzenle() {
    if (dosyaYok()) return;
    const bool yaniyordu = Yanip();
    if (!not_->NotDuzenle(Dosya(), nullptr)) return;
    Yukle(false);
    if (yaniyordu && !AlarmVar()) BlinkDurdur();
}

void TZtNot1F::AlarmKapat() {
    if (dosyaYok()) return;
    BlinkDurdur();
    notlar::TNotDosyasi d;
    if (!d.Oku(Dosya())) return;
    d.Ata(QStringLiteral("D_ALARM"), QStringLiteral("False"));
    try {
        d.Yaz(Dosya());
    } catch (const std::exception&) {
    }
}

void TZtNot1F::closeEvent(QCloseEvent* e) {
    const bool evet = not_->ZtGenel ? not_->ZtGenel->MesajYESNO(not_->Cevir("Not silinsin mi?")) == mrYes
                                    : QMessageBox::question(this, QString(), not_->Cevir("Not silinsin mi?")) ==
                                          QMessageBox::Yes;
    if (!evet) {
        e->ignore();
        return;
    }
    QFile::remove(Dosya());
    e->accept();
    deleteLater();
}

void TZtNot1F::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    if (ImgAlarm->geometry().contains(p) || ImgAlarm2->geometry().contains(p)) {
        if (AlarmVar() || ImgAlarm2->isVisibleTo(this)) AlarmKapat();
        return;
    }
    surukle_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TZtNot1F::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - surukle_);
}

void TZtNot1F::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 244, 150));
    p.setPen(QColor(200, 180, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
