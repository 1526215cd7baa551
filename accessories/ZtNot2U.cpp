#include "accessories/ZtNot2U.h"

#include "accessories/ZtNot.h"
#include "accessories/ZtNotKurallari.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TZtNot2F::TZtNot2F(QWidget* Owner, TZtNot* Not, const QString& Dosya_, const QString& YeniAd)
    : TZtFormBaseF(Owner), Dosya(Dosya_.isEmpty() ? YeniAd : Dosya_), Yeni(Dosya_.isEmpty()), not_(Not) {
    setObjectName(QStringLiteral("ZtNot2F"));
    if (Owner) setWindowTitle(Owner->window()->windowTitle());
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(not_->Cevir("Not Kayıt"));
    v->addWidget(ZTFormHeader1);
    auto* f = new QFormLayout;
    v->addLayout(f);
    MemoNot = new QPlainTextEdit(this);
    MemoNot->setObjectName(QStringLiteral("MemoNot"));
    MemoNot->setTabChangesFocus(true);
    f->addRow(not_->Cevir("Hatırlatma"), MemoNot);
    DateTarih = new QDateEdit(this);
    DateTarih->setObjectName(QStringLiteral("DateTarih"));
    DateTarih->setDisplayFormat(QStringLiteral("d MMMM yyyy dddd"));
    DateTarih->setCalendarPopup(true);
    f->addRow(not_->Cevir("Tarih"), DateTarih);
    ComboSaat = new QComboBox(this);
    ComboSaat->setObjectName(QStringLiteral("ComboSaat"));
    for (int i = 0; i < 24; ++i) ComboSaat->addItem(QStringLiteral("%1").arg((i + 8) % 24, 2, 10, QLatin1Char('0')));
    ComboDakika = new QComboBox(this);
    ComboDakika->setObjectName(QStringLiteral("ComboDakika"));
    for (int i = 0; i < 60; i += 5) ComboDakika->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    auto* s = new QHBoxLayout;
    s->addWidget(ComboSaat);
    s->addWidget(ComboDakika);
    f->addRow(not_->Cevir("Saat"), s);
    CheckAlarm = new QCheckBox(not_->Cevir("Alarm"), this);
    CheckAlarm->setObjectName(QStringLiteral("CheckAlarm"));
    CheckGoster = new QCheckBox(not_->Cevir("Görünsün"), this);
    CheckGoster->setObjectName(QStringLiteral("CheckGoster"));
    CheckGoster->setChecked(true);
    f->addRow(CheckAlarm);
    f->addRow(CheckGoster);
    auto* d = new QHBoxLayout;
    BtnKaydet = new QPushButton(not_->Cevir("Kaydet"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnKaydet->setShortcut(Qt::Key_F2);
    BtnKaydet->setAutoDefault(false);
    BtnVazgec = new QPushButton(not_->Cevir("Vazgeç"), this);
    BtnVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    BtnVazgec->setAutoDefault(false);
    d->addStretch();
    d->addWidget(BtnKaydet);
    d->addWidget(BtnVazgec);
    v->addLayout(d);
    connect(BtnKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(BtnVazgec, &QPushButton::clicked, this, [this] { reject(); });

    if (Yeni) {
        DateTarih->setDate(platform::now().date());
        ComboSaat->setCurrentIndex(0);
        ComboDakika->setCurrentIndex(0);
        CheckGoster->hide();
        return;
    }
    notlar::TNotDosyasi n;
    n.Oku(Dosya);
    DateTarih->setDate(n.Tarih());
    // a value outside the lists leaves the box empty
    ComboSaat->setCurrentIndex(ComboSaat->findText(n.Deger(QStringLiteral("D_SAAT1"))));
    ComboDakika->setCurrentIndex(ComboDakika->findText(n.Deger(QStringLiteral("D_SAAT2"))));
    CheckAlarm->setChecked(n.Mantik(QStringLiteral("D_ALARM")));
    CheckGoster->setChecked(n.Mantik(QStringLiteral("D_GOSTER")));
    MemoNot->setPlainText(notlar::DecodeLineBreak(n.Deger(QStringLiteral("D_NOT"))));
}

void TZtNot2F::Kaydet() {
    if (ComboSaat->currentIndex() < 0 || ComboDakika->currentIndex() < 0) {
        const QString m = not_->Cevir("Geçersiz tarih girdiniz.");
        if (not_->ZtGenel) not_->ZtGenel->MesajBilgi(m);
        return;
    }
    notlar::TNotDosyasi n;
    if (!Yeni) n.Oku(Dosya);
    if (Yeni) {
        n.Ata(QStringLiteral("D_UST"), QStringLiteral("0"));
        n.Ata(QStringLiteral("D_SOL"), QStringLiteral("0"));
    }
    auto mantik = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
    n.Ata(QStringLiteral("D_TARIH"), QString::number(notlar::TarihSeri(DateTarih->date())));
    n.Ata(QStringLiteral("D_SAAT1"), ComboSaat->currentText());
    n.Ata(QStringLiteral("D_SAAT2"), ComboDakika->currentText());
    n.Ata(QStringLiteral("D_ALARM"), mantik(CheckAlarm->isChecked()));
    n.Ata(QStringLiteral("D_NOT"), notlar::EncodeLineBreak(MemoNot->toPlainText()));
    n.Ata(QStringLiteral("D_GOSTER"), mantik(Yeni || CheckGoster->isChecked()));
    QDir().mkpath(QFileInfo(Dosya).absolutePath());
    try {
        n.Yaz(Dosya);
    } catch (const std::exception& e) {
        if (not_->ZtGenel) not_->ZtGenel->MesajBilgi(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}
