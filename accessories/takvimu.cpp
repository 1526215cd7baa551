#include "accessories/takvimu.h"

#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/SystemClock.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
QToolButton* dugme(QWidget* w, const char* ad, const char* metin, const char* ipucu, const QKeySequence& tus) {
    auto* b = new QToolButton(w);
    b->setObjectName(QLatin1String(ad));
    b->setText(T(metin));
    b->setToolTip(T(ipucu));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // the key acts on the whole form
    auto* k = new QShortcut(tus, w->window());
    QObject::connect(k, &QShortcut::activated, b, [b] {
        if (b->isEnabled()) b->click();
    });
    return b;
}
} // namespace

TAnalogSaat::TAnalogSaat(QWidget* Owner) : QWidget(Owner) {
    setObjectName(QStringLiteral("VpClock1"));
    setFixedSize(110, 110);
    setFocusPolicy(Qt::StrongFocus);
}

void TAnalogSaat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int r = qMin(width(), height()) / 2 - 2;
    p.translate(width() / 2, height() / 2);
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(0, 0), r, r);
    for (int i = 0; i < 12; ++i) {
        p.drawLine(0, -r + 3, 0, -r + 9);
        p.rotate(30);
    }
    auto el = [&](double aci, int boy, const QPen& kalem) {
        p.save();
        p.rotate(aci);
        p.setPen(kalem);
        p.drawLine(0, 0, 0, -boy);
        p.restore();
    };
    el(30.0 * (Saat.hour() % 12) + Saat.minute() / 2.0, r / 2, QPen(Qt::black, 4));
    el(6.0 * Saat.minute(), r * 3 / 4, QPen(Qt::black, 2));
    el(6.0 * Saat.second(), r - 6, QPen(Qt::red, 1));
}

TTakvimF::TTakvimF(QWidget* Owner) : TZtFormBaseF(Owner) {
    setObjectName(QStringLiteral("TakvimF"));
    auto* v = new QVBoxLayout(this);
    v->setSizeConstraint(QLayout::SetNoConstraint);  // the height is the form's: 350 or 550
    auto* ust = new QHBoxLayout;
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Takvim"));
    Kapat = dugme(this, "Kapat", "Kapat", "Kapat (Esc)", QKeySequence(Qt::Key_Escape));
    ust->addWidget(ZTFormHeader1, 1);
    ust->addWidget(Kapat);
    v->addLayout(ust);

    auto* g1 = new QGroupBox(T(" Sistem Tarihi "), this);
    g1->setObjectName(QStringLiteral("GroupBox1"));
    auto* s = new QGridLayout(g1);
    VpClock1 = new TAnalogSaat(g1);
    s->addWidget(VpClock1, 0, 0, 3, 1);
    DateTimePicker1 = new QDateEdit(g1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    MaskEdit1 = new QLineEdit(g1);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setInputMask(QStringLiteral("90:00:00;_"));
    s->addWidget(DateTimePicker1, 0, 1, 1, 2);
    s->addWidget(MaskEdit1, 1, 1, 1, 2);
    SpeedButton2 = dugme(g1, "SpeedButton2", "Uygula", "Sistem tarihini değiştir (F2)", QKeySequence(Qt::Key_F2));
    SpeedButton2->setEnabled(false);
    SpeedButton3 = dugme(g1, "SpeedButton3", "Vazgeç", "Değişikliği iptal et (F3)", QKeySequence(Qt::Key_F3));
    s->addWidget(SpeedButton2, 2, 1);
    s->addWidget(SpeedButton3, 2, 2);
    v->addWidget(g1);

    SpeedButton6 = dugme(this, "SpeedButton6", "V           Göster           V", "Belirtilen tarihi göster (F5)",
                         QKeySequence(Qt::Key_F5));
    v->addWidget(SpeedButton6);
    auto* g2 = new QGroupBox(T(" Zaman Hareketleri "), this);
    g2->setObjectName(QStringLiteral("GroupBox2"));
    auto* z = new QGridLayout(g2);
    DateTimePicker3 = new QDateEdit(g2);
    DateTimePicker3->setObjectName(QStringLiteral("DateTimePicker3"));
    DateTimePicker3->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker3->setCalendarPopup(true);
    SpinEdit1 = new QSpinBox(g2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(-100000, 100000);
    SpinEdit1->setValue(45);
    ComboBox1 = new QComboBox(g2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({T("Gün Sonrasını"), T("Gün Öncesini"), T("Ay Sonrasını"), T("Ay Öncesini")});
    ComboBox1->setCurrentIndex(-1);
    z->addWidget(DateTimePicker3, 0, 0);
    z->addWidget(new QLabel(T("Tarihinden"), g2), 0, 1);
    z->addWidget(SpinEdit1, 0, 2);
    z->addWidget(ComboBox1, 0, 3);
    MonthCalendar2 = new QCalendarWidget(g2);
    MonthCalendar2->setObjectName(QStringLiteral("MonthCalendar2"));
    z->addWidget(MonthCalendar2, 1, 0, 1, 4);
    SpeedButton1 = dugme(g2, "SpeedButton1", "^           Gizle           ^", "Takvimi gizle (Ctrl+G)",
                         QKeySequence(Qt::CTRL | Qt::Key_G));
    z->addWidget(SpeedButton1, 2, 0, 1, 4);
    v->addWidget(g2);

    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Kapat, &QToolButton::clicked, this, [this] { reject(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(MonthCalendar2, &QCalendarWidget::clicked, this, [this] { MonthCalendar2Click(); });
    MaskEdit1->installEventFilter(this);
    DateTimePicker1->installEventFilter(this);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

void TTakvimF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!gosterildi_) {
        gosterildi_ = true;
        FormShow();
    }
}

void TTakvimF::FormShow() {
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    const QDate bugun = platform::now().date();
    DateTimePicker3->setDate(bugun);
    DateTimePicker1->setDate(bugun);
    MonthCalendar2->setSelectedDate(bugun);
    findChild<QWidget*>(QStringLiteral("GroupBox2"))->hide();
    resize(width(), 350);
    Timer1Timer();
    Timer1.start();
}

void TTakvimF::Timer1Timer() {
    const QTime t = platform::now().time();
    MaskEdit1->setText(t.toString(QStringLiteral("HH:mm:ss")));
    VpClock1->Saat = t;
    VpClock1->update();
}

bool TTakvimF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (o == MaskEdit1) {
            SpeedButton2->setEnabled(true);
            Timer1.stop();
        } else if (o == DateTimePicker1) {
            SpeedButton2->setEnabled(true);
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TTakvimF::SpeedButton2Click() {
    SpeedButton2->setEnabled(false);
    TZtGenelCmp::SetFocus(VpClock1);
    const QTime saat = QTime::fromString(MaskEdit1->text(), QStringLiteral("HH:mm:ss"));
    if (!saat.isValid()) {
        const QString m = QStringLiteral("'%1' geçerli bir saat değil.").arg(MaskEdit1->text());
        Timer1.start();
        if (ZtGenel1) ZtGenel1->MesajBilgi(m);
        return;
    }
    // the local moment, by the machine's time zone
    const QDateTime utc = QDateTime(DateTimePicker1->date(), saat).toUTC();
    QString neden;
    const bool tamam = platform::setSystemClock(utc, &neden);
    Timer1Timer();
    Timer1.start();
    if (!tamam && ZtGenel1)
        ZtGenel1->MesajBilgi(T("Sistem saati değiştirilemedi.") + QStringLiteral("\n") + neden);
}

void TTakvimF::SpeedButton3Click() {
    TZtGenelCmp::SetFocus(VpClock1);
    DateTimePicker1->setDate(platform::now().date());
    Timer1Timer();
    Timer1.start();
    SpeedButton2->setEnabled(false);
}

void TTakvimF::ortala(int Yukseklik) {
    resize(width(), Yukseklik);
    if (QScreen* s = screen()) move(x(), (s->geometry().height() - Yukseklik) / 2);
}

void TTakvimF::SpeedButton6Click() {
    findChild<QWidget*>(QStringLiteral("GroupBox2"))->show();
    ortala(550);
    const QDate taban = DateTimePicker3->date();
    switch (ComboBox1->currentIndex()) {
    case -1:
        MonthCalendar2->setSelectedDate(taban);
        break;
    case 0:
        MonthCalendar2->setSelectedDate(taban.addDays(SpinEdit1->value()));
        break;
    case 1:
        MonthCalendar2->setSelectedDate(taban.addDays(-SpinEdit1->value()));
        break;
    default:
        break;  // the month choices compute nothing
    }
}

void TTakvimF::MonthCalendar2Click() {
    const qint64 fark = DateTimePicker3->date().daysTo(MonthCalendar2->selectedDate());
    if (ComboBox1->currentIndex() == 0) SpinEdit1->setValue(int(fark));
    else if (ComboBox1->currentIndex() == 1) SpinEdit1->setValue(int(-fark));
}

void TTakvimF::SpeedButton1Click() {
    findChild<QWidget*>(QStringLiteral("GroupBox2"))->hide();
    ortala(350);
}
