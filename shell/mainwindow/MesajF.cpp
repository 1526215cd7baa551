#include "shell/mainwindow/MesajF.h"

#include "company/BelgeAktarimi.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMesajF* MesajF = nullptr;

TMesajF::TMesajF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("MesajF"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(QString::fromUtf8("Sistem Mesajları"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn1 = new QPushButton(QStringLiteral("Tamam"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(ZTFormHeader1);
    main->addWidget(Memo1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BitBtn1);
    alt->addStretch();
    main->addLayout(alt);
    resize(480, 320);
    FormRenkAyarla(this);
}

void TMesajF::SatirEkle(const QString& Satir) { Memo1->appendPlainText(Satir); }

QStringList TMesajF::Satirlar() const {
    return Bos() ? QStringList() : Memo1->toPlainText().split(QLatin1Char('\n'));
}

bool TMesajF::Bos() const { return Memo1->document()->isEmpty(); }

void TMesajF::done(int r) {
    Memo1->clear();
    TZtFormBaseF::done(r);
}

void TMesajF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    TZtFormBaseF::showEvent(e);
}

void TMesajF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}

TMesajF& MesajFormu() {
    // Made without a main block it lives until the process ends: freeing a
    // widget after the application object is gone is not allowed.
    if (!MesajF) MesajF = new TMesajF;
    return *MesajF;
}

void MesajSatirEkle(const QString& Metin) { MesajFormu().SatirEkle(Metin); }

bool MesajFGoster() {
    TMesajF& f = MesajFormu();
    if (f.Bos()) return false;
    if (ZtGenel1 && ZtGenel1->FOnMessageHook) {
        bool kabul = false;
        int sonuc = 0;
        ZtGenel1->FOnMessageHook(kabul, mhtMesajBilgi, f.Satirlar().join(QLatin1Char('\n')), sonuc);
        if (kabul) {
            f.done(QDialog::Accepted);
            return true;
        }
    }
    f.exec();
    return true;
}

void MesajFormuKaydet() { MesajFormuArayuzuKaydet({MesajSatirEkle, [] { MesajFGoster(); }}); }
