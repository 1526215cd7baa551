#include "accessories/ZtCalcMainU.h"

#include "accessories/ZtCalc.h"
#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Turkish letters as ASCII letters, before the translation callback runs.
QString asciiHarf(QString s) {
    static const QString tr = QStringLiteral("ÇÖÜçöüĞğİıŞş"), en = QStringLiteral("COUcouGgIiSs");
    for (int i = 0; i < tr.size(); ++i) s.replace(tr[i], en[i]);
    return s;
}
} // namespace

TZtCalcMainF::TZtCalcMainF(QWidget* Owner, TZtCalc* Calc) : QWidget(Owner, Qt::Window), calc_(Calc) {
    setObjectName(QStringLiteral("ZtCalcMainF"));
    setWindowTitle(Calc->ZtGenel ? Calc->ZtGenel->_(QStringLiteral("Hesap Makinesi")) : QStringLiteral("Hesap Makinesi"));
    Motor.ClipBoardCopy = Calc->ClipBoardCopy;
    Motor.PanoyaKopyala = [](const QString& s) { QApplication::clipboard()->setText(s); };
    auto* v = new QVBoxLayout(this);
    LblBaslik = new QLabel(Calc->CalcCaption, this);
    LblBaslik->setObjectName(QStringLiteral("LblBaslik"));
    if (!Calc->CalcCaption.contains(QStringLiteral("hesap makinesi"), Qt::CaseInsensitive))
        LblBaslik->setText(Calc->CalcCaption + QLatin1Char('\n') +
                           (Calc->ZtGenel ? Calc->ZtGenel->_(QStringLiteral("Hesap Makinesi"))
                                          : QStringLiteral("Hesap Makinesi")));
    v->addWidget(LblBaslik);
    auto* ust = new QHBoxLayout;
    LblHafiza = new QLabel(this);
    LblHafiza->setObjectName(QStringLiteral("LblHafiza"));
    LblEkran = new QLabel(QStringLiteral("0"), this);
    LblEkran->setObjectName(QStringLiteral("LblEkran"));
    LblEkran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblEkran->setFrameShape(QFrame::Panel);
    LblEkran->setFrameShadow(QFrame::Sunken);
    ust->addWidget(LblHafiza);
    ust->addWidget(LblEkran, 1);
    v->addLayout(ust);
    auto* g = new QGridLayout;
    v->addLayout(g);
    struct T {
        const char* metin;
        const char* ipucu;
        int r, c;
    };
    const T tablo[] = {{"←", "Geri al (Backspace)", 0, 0},  {"CE", "Sil (Delete)", 0, 1},
                       {"C", "Hepsini sıfırla (Shift+Delete)", 0, 2}, {"√", "Karekök (@)", 0, 3},
                       {"%", "Yüzde (%)", 0, 4},          {"7", "7", 1, 0}, {"8", "8", 1, 1}, {"9", "9", 1, 2},
                       {"/", "Böl (/)", 1, 3},            {"M+", "Belleğe ekle (Ctrl++)", 1, 4}, {"4", "4", 2, 0},
                       {"5", "5", 2, 1}, {"6", "6", 2, 2}, {"*", "Çarp (*)", 2, 3},
                       {"M-", "Bellekten çıkar (Ctrl+-)", 2, 4}, {"1", "1", 3, 0}, {"2", "2", 3, 1},
                       {"3", "3", 3, 2}, {"-", "Çıkar (-)", 3, 3}, {"MR", "Belleği göster (Ctrl+G)", 3, 4},
                       {"0", "0", 4, 0}, {"00", "00", 4, 1}, {".", "Ondalık (,)", 4, 2},
                       {"+", "Topla (+)", 4, 3}, {"MC", "Belleği sıfırla (Ctrl+D)", 4, 4},
                       {"=", "Sonuç (Enter)", 5, 3}};
    for (const T& t : tablo) {
        const QString m = QString::fromUtf8(t.metin);
        auto* b = new QPushButton(m, this);
        b->setObjectName(QStringLiteral("Btn") + QString::number(tuslar_.size()));
        b->setToolTip(QString::fromUtf8(t.ipucu));
        b->setFocusPolicy(Qt::NoFocus);
        g->addWidget(b, t.r, t.c, 1, m == QLatin1String("=") ? 2 : 1);
        connect(b, &QPushButton::clicked, this, [this, m] { tusla(m); });
        b->installEventFilter(this);
        tuslar_.insert(m, b);
    }
    MemoSerit = new QPlainTextEdit(this);
    MemoSerit->setObjectName(QStringLiteral("MemoSerit"));
    MemoSerit->setReadOnly(true);
    MemoSerit->setFocusPolicy(Qt::NoFocus);
    MemoSerit->setMaximumHeight(90);
    v->addWidget(MemoSerit);
    LblIpucu = new QLabel(this);
    LblIpucu->setObjectName(QStringLiteral("LblIpucu"));
    v->addWidget(LblIpucu);
    PanelSoru = new QFrame(this);
    PanelSoru->setObjectName(QStringLiteral("PanelSoru"));
    PanelSoru->setFrameShape(QFrame::Box);
    auto* s = new QVBoxLayout(PanelSoru);
    auto* sm = new QLabel(QStringLiteral("Hesap Makinesini kapatmak istediginizden eminmisiniz ?"), PanelSoru);
    sm->setObjectName(QStringLiteral("LblSoru"));
    sm->setWordWrap(true);
    s->addWidget(new QLabel(QStringLiteral("Soru"), PanelSoru));
    s->addWidget(sm);
    auto* sd = new QHBoxLayout;
    BtnSoruTamam = new QPushButton(QStringLiteral("Tamam"), PanelSoru);
    BtnSoruTamam->setObjectName(QStringLiteral("BtnSoruTamam"));
    BtnSoruIptal = new QPushButton(QStringLiteral("İptal"), PanelSoru);
    BtnSoruIptal->setObjectName(QStringLiteral("BtnSoruIptal"));
    for (QPushButton* b : {BtnSoruTamam, BtnSoruIptal}) b->setFocusPolicy(Qt::NoFocus);
    sd->addWidget(BtnSoruTamam);
    sd->addWidget(BtnSoruIptal);
    s->addLayout(sd);
    v->addWidget(PanelSoru);
    PanelSoru->hide();
    connect(BtnSoruTamam, &QPushButton::clicked, this, [this] { soruCevap_ = mrOK; });
    connect(BtnSoruIptal, &QPushButton::clicked, this, [this] { soruCevap_ = mrCancel; });
    if (Calc->ZtGenel) {
        for (QWidget* w : findChildren<QWidget*>()) {
            w->setToolTip(asciiHarf(w->toolTip()));
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(asciiHarf(l->text()));
            if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(asciiHarf(b->text()));
        }
        Calc->ZtGenel->ControlDilYukle(this);
    }
    Yenile();
}

TZtCalcMainF::~TZtCalcMainF() { ipucuAc(false); }

QPushButton* TZtCalcMainF::Tus(const QString& Metin) const { return tuslar_.value(Metin); }

bool TZtCalcMainF::SoruAcik() const { return PanelSoru->isVisibleTo(const_cast<TZtCalcMainF*>(this)); }

void TZtCalcMainF::Sifirla() {
    Motor.HepsiniSifirla();
    Motor.HafizaSifirla();
    Yenile();
}

void TZtCalcMainF::Yenile() {
    LblEkran->setText(Motor.Gosterim() + ekSon_);
    LblHafiza->setText(Motor.HafizaVar ? QStringLiteral("Memory") : QString());
    MemoSerit->setPlainText(Motor.Serit.join(QLatin1Char('\n')));
}

void TZtCalcMainF::tusla(const QString& t) {
    if (SoruAcik()) return;
    if (t.size() == 1 && t[0].isDigit()) Motor.Rakam(t[0]);
    else if (t == QLatin1String("00")) Motor.Rakam(QLatin1Char('0')), Motor.Rakam(QLatin1Char('0'));
    else if (t == QLatin1String(".")) Motor.Virgul();
    else if (t == QStringLiteral("←")) Motor.GeriSil();
    else if (t == QStringLiteral("√")) Motor.Karekok();
    else if (t == QLatin1String("CE")) Motor.Sil();
    else if (t == QLatin1String("C")) {
        if (Motor.Durum != TZtCalcMotor::Hatali) Motor.HepsiniSifirla();
    } else if (t == QLatin1String("M+")) Motor.HafizaEkle();
    else if (t == QLatin1String("M-")) Motor.HafizaCikar();
    else if (t == QLatin1String("MR")) Motor.HafizaGoster();
    else if (t == QLatin1String("MC")) Motor.HafizaSifirla();
    else if (t.size() == 1) Motor.Islem(t[0]);
    Yenile();
}

bool TZtCalcMainF::kapatSor() {
    if (!calc_->CloseDialog) return true;
    soruCevap_ = 0;
    PanelSoru->show();
    QEventLoop bekle;
    while (soruCevap_ == 0 && isVisible()) bekle.processEvents(QEventLoop::WaitForMoreEvents);
    PanelSoru->hide();
    return soruCevap_ == mrOK;
}

void TZtCalcMainF::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const auto m = e->modifiers();
    if (k == Qt::Key_Escape) {
        if (SoruAcik()) {
            soruCevap_ = mrCancel;
            return;
        }
        if (Motor.Esc()) {
            if (kapatSor()) {
                kapaniyor_ = true;
                close();
            }
            return;
        }
        Yenile();
        return;
    }
    if (SoruAcik() || Motor.Durum == TZtCalcMotor::Hatali) return;
    if (m & Qt::ControlModifier) {
        if (k == Qt::Key_Plus) Motor.HafizaEkle();
        else if (k == Qt::Key_Minus) Motor.HafizaCikar();
        else if (k == Qt::Key_G) Motor.HafizaGoster();
        else if (k == Qt::Key_D) Motor.HafizaSifirla();
        else return QWidget::keyPressEvent(e);
        Yenile();
        return;
    }
    if (k == Qt::Key_Delete) {
        if (m & Qt::ShiftModifier) Motor.HepsiniSifirla();
        else Motor.Sil();
    } else if (k == Qt::Key_Backspace) Motor.GeriSil();
    else if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Equal) Motor.Islem(QLatin1Char('='));
    else if (k == Qt::Key_Comma || k == Qt::Key_Period) Motor.Virgul();
    else if (k == Qt::Key_At) Motor.Karekok();
    else if (k >= Qt::Key_0 && k <= Qt::Key_9) Motor.Rakam(QChar(k));
    else if (k == Qt::Key_Plus || k == Qt::Key_Minus || k == Qt::Key_Asterisk || k == Qt::Key_Slash ||
             k == Qt::Key_Percent)
        Motor.Islem(QChar(k));
    else return QWidget::keyPressEvent(e);
    Yenile();
}

void TZtCalcMainF::closeEvent(QCloseEvent* e) {
    // the window's own close button asks too
    if (!kapaniyor_ && !kapatSor()) {
        e->ignore();
        return;
    }
    ipucuAc(false);
    e->accept();
}

void TZtCalcMainF::ipucuAc(bool Ac) {
    if (Ac == ipucuFiltre_) return;
    ipucuFiltre_ = Ac;
    if (Ac) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

bool TZtCalcMainF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (ilkAktif_) {
            ilkAktif_ = false;
            const bool dijital = QFontDatabase::families().contains(QStringLiteral("Digital Readout"));
            LblEkran->setFont(dijital ? QFont(QStringLiteral("Digital Readout"), 22) : QFont(QStringLiteral("Arial"), 19));
            ekSon_ = dijital ? QStringLiteral(" ") : QString();
            Sifirla();
        }
        ipucuAc(true);
    } else if (e->type() == QEvent::WindowDeactivate) {
        ipucuAc(false);
    }
    return QWidget::event(e);
}

bool TZtCalcMainF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == this) LblIpucu->setText(w->toolTip());
        return true;
    }
    if (e->type() == QEvent::Enter)
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == this && !w->toolTip().isEmpty())
            LblIpucu->setText(w->toolTip());
    return QWidget::eventFilter(o, e);
}
