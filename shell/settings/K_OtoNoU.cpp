/*
 * Asks the user for the number a generator should give next and reports the answer through the
 * dialog result: Uygula accepts, İptal rejects. The dialog stores nothing itself, so the caller
 * sets Label1 and Edit1 beforehand and reads Edit1 after an accept. Typing is filtered in
 * eventFilter(), which sees the key events of Edit1 before the field does.
 */
#include "shell/settings/K_OtoNoU.h"

#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TK_OtoNoF::TK_OtoNoF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_OtoNoF"));
    auto* l = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(QStringLiteral("Otomatik Numara Servisi"));
    l->addWidget(ZTFormHeader1);
    auto* satir = new QHBoxLayout;
    Label1 = new QLabel(QString::fromUtf8("Verilmeye Hazır Kod"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    // The context menu is switched off because its paste command would not pass through the key
    // filter.
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    satir->addWidget(Label1);
    satir->addWidget(Edit1, 1);
    l->addLayout(satir);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    BtnUygula = new QPushButton(QStringLiteral("Uygula"), this);
    BtnUygula->setObjectName(QStringLiteral("BtnUygula"));
    BtnUygula->setToolTip(QString::fromUtf8("Değişikliği Uygula"));
    // Enter is let through by the filter so that it can reach this default button; İptal gives up
    // auto-default and does not take that role when it has the focus.
    BtnUygula->setDefault(true);
    BtnIptal = new QPushButton(QString::fromUtf8("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setToolTip(QString::fromUtf8("Değişikliği uygulamadan pencereyi kapat"));
    BtnIptal->setAutoDefault(false);
    dugmeler->addWidget(BtnUygula);
    dugmeler->addWidget(BtnIptal);
    l->addLayout(dugmeler);
    connect(BtnUygula, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

void TK_OtoNoF::showEvent(QShowEvent* e) {
    // The title is taken at show time and left alone when there is no main window.
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    TZtFormBaseF::showEvent(e);
}

bool TK_OtoNoF::eventFilter(QObject* o, QEvent* e) {
    if (o == Edit1) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int key = k->key();
            // Compares with the characters 0 to 9 instead of isDigit(), which would also let
            // digits of other scripts in.
            const bool rakam = k->text().size() == 1 && k->text()[0] >= QLatin1Char('0') &&
                               k->text()[0] <= QLatin1Char('9');
            const bool izinli = rakam || key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter ||
                                key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                                key == Qt::Key_End || key == Qt::Key_Tab || key == Qt::Key_Escape;
            // Returning true swallows the event. Shortcuts such as Ctrl+V end here too, since
            // their text is no digit, and so does Delete.
            if (!izinli) return true;
        } else if (e->type() == QEvent::InputMethod) {
            // Composed text arrives without key presses, so it has to be stopped separately.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
