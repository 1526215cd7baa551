#include "ui/forms/K_DSA_MesajU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
const QString kSection = QStringLiteral("DSA");
}

TK_DSA_MesajF::TK_DSA_MesajF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_DSA_MesajF"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(344, 167);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setGeometry(8, 8, 32, 32);
    LabelMesaj = new QLabel(this);
    LabelMesaj->setObjectName(QStringLiteral("LabelMesaj"));
    LabelMesaj->setWordWrap(true);
    LabelMesaj->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelMesaj->setGeometry(44, 8, 296, 65);
    LabelOTOKAPAT = new QLabel(this);
    LabelOTOKAPAT->setObjectName(QStringLiteral("LabelOTOKAPAT"));
    LabelOTOKAPAT->setGeometry(44, 78, 296, 16);
    CheckDSA = new QCheckBox(QStringLiteral("Bu mesajı bir daha gösterme"), this);
    CheckDSA->setObjectName(QStringLiteral("CheckDSA"));
    CheckDSA->setGeometry(8, 136, 220, 20);
    ZtWinButton1 = new QPushButton(QStringLiteral("Tamam"), this);
    ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
    ZtWinButton1->setGeometry(254, 132, 82, 26);
    ZtWinButton1->setDefault(true);
    connect(ZtWinButton1, &QPushButton::clicked, this, &QDialog::accept);
    JvTimer1 = new QTimer(this);
    JvTimer1->setObjectName(QStringLiteral("JvTimer1"));
    JvTimer1->setInterval(1000);
    connect(JvTimer1, &QTimer::timeout, this, &TK_DSA_MesajF::tick);
}

TK_DSA_MesajF::~TK_DSA_MesajF() = default;

QString TK_DSA_MesajF::iniFileName() const {
    return FZtGenel ? FZtGenel->IniDizini() + QStringLiteral("DSA.ini") : QString();
}

bool TK_DSA_MesajF::Gosterilecek(const QString& IniFileName, const QString& DSAName) {
    TZtIniLines ini;
    ini.Load(IniFileName);
    bool found = false;
    const QString v = ini.ReadString(kSection, DSAName, &found);
    return !found || v.trimmed() != QLatin1String("0");
}

void TK_DSA_MesajF::MesajAyarla(const QString& Mesaj, const QString& DSAName, bool OtoKapan, int KapanmaSuresi) {
    OtoKapanMesaj = FZtGenel ? FZtGenel->_(QStringLiteral("saniye sonra pencere kapanacaktır."))
                             : QStringLiteral("saniye sonra pencere kapanacaktır.");
    if (!Gosterilecek(iniFileName(), DSAName)) return;
    LabelMesaj->setText(Mesaj);
    LabelOTOKAPAT->clear();
    DSA_NAME = DSAName;
    CheckDSA->setChecked(false);
    OtoKapanSure = KapanmaSuresi;
    if (OtoKapan) {
        JvTimer1->start();
    } else {
        LabelOTOKAPAT->hide();
        setFixedHeight(180);
    }
    if (FZtGenel) FZtGenel->ControlDilYukle(this);
    if (QWidget* main = FZtGenel ? FZtGenel->MainForm : nullptr)
        move(main->geometry().center() - rect().center());
    ZtWinButton1->setFocus();
    shown_ = true;
    exec();
}

void TK_DSA_MesajF::tick() {
    --OtoKapanSure;
    LabelOTOKAPAT->setText(QStringLiteral("%1 ").arg(OtoKapanSure) + OtoKapanMesaj);
    if (OtoKapanSure < 1) {
        JvTimer1->stop();
        accept();
    }
}

void TK_DSA_MesajF::done(int r) {
    if (shown_) {
        shown_ = false;
        JvTimer1->stop();
        TZtIniLines ini;
        const QString file = iniFileName();
        ini.Load(file);
        ini.WriteString(kSection, DSA_NAME, CheckDSA->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        try {
            ini.Save(file);
        } catch (const std::exception&) {
            // the message stays enabled
        }
    }
    TZtFormBaseF::done(r);
}

void RegisterDSAMesaj() {
    TZtGenelCmp::DSAMesajFormGoster = [](TZtGenelCmp& Genel, const QString& AMesaj, const QString& aDSAName,
                                         int aKapanmaSuresi, bool aOtoKapan) {
        TK_DSA_MesajF form(Genel.MainForm);
        form.FZtGenel = &Genel;
        form.MesajAyarla(AMesaj, aDSAName, aOtoKapan, aKapanmaSuresi);
    };
}
