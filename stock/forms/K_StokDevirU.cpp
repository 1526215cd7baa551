/*
 * Collects an amount and a quantity and passes them to D_Stok->StokDevirYaz as one opening entry.
 * Both group boxes are built once, and DovizDevri, which must be set before the form is shown,
 * selects the visible one. showEvent applies the number formats and refills the currency list on
 * each show. Uygula checks the input, writes and accepts the dialog, while the Kapat buttons and
 * Escape reject it without writing.
 */
#include "stock/forms/K_StokDevirU.h"

#include "stock/D_StokU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using stokform::U;

TK_StokDevirF::TK_StokDevirF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_StokDevirF"));
    // The global pointer follows the instance created last.
    K_StokDevirF = this;
    FormKonumAyarla(this);
    auto calc = [](QWidget* p, const char* ad) {
        auto* e = new TJvCalcEdit(p);
        e->setObjectName(QString::fromLatin1(ad));
        e->SetShowButton(false);
        return e;
    };
    // The parent p only places the button in its group box; both copies reject the whole dialog.
    auto kapat = [this](QWidget* p, const char* ad) {
        QPushButton* b = KartDugmesi(p, ad, "Kapat");
        connect(b, &QPushButton::clicked, this, &QDialog::reject);
        return b;
    };
    GroupKPB = new QGroupBox(U(" KPB Devir Girişi "), this);
    GroupKPB->setObjectName(QStringLiteral("GroupKPB"));
    RxCalcKPBTUTAR = calc(GroupKPB, "RxCalcKPBTUTAR");
    RxCalcKPBMIKTAR = calc(GroupKPB, "RxCalcKPBMIKTAR");
    BtnKPBUygula = KartDugmesi(GroupKPB, "BtnKPBUygula", "İşlemi Uygula");
    connect(BtnKPBUygula, &QPushButton::clicked, this, [this] { Eylem([this] { Uygula(false); }); });
    auto* kl = new QFormLayout(GroupKPB);
    kl->addRow(U("Devir Tutarı"), RxCalcKPBTUTAR);
    kl->addRow(U("Devir Miktarı"), RxCalcKPBMIKTAR);
    auto* kd = new QHBoxLayout;
    kd->addWidget(BtnKPBUygula);
    kd->addWidget(kapat(GroupKPB, "BtnKPBKapat"));
    kl->addRow(kd);

    GroupDVZ = new QGroupBox(U(" Döviz Devir "), this);
    GroupDVZ->setObjectName(QStringLiteral("GroupDVZ"));
    ComboDOVIZ = new QComboBox(GroupDVZ);
    ComboDOVIZ->setObjectName(QStringLiteral("ComboDOVIZ"));
    RxCalcDVZTUTAR = calc(GroupDVZ, "RxCalcDVZTUTAR");
    RxCalcDVZMIKTAR = calc(GroupDVZ, "RxCalcDVZMIKTAR");
    BtnDVZUygula = KartDugmesi(GroupDVZ, "BtnDVZUygula", "Uygula");
    connect(BtnDVZUygula, &QPushButton::clicked, this, [this] { Eylem([this] { Uygula(true); }); });
    auto* dl = new QFormLayout(GroupDVZ);
    dl->addRow(U("Döviz Birimi "), ComboDOVIZ);
    dl->addRow(U("Devir Tutarı "), RxCalcDVZTUTAR);
    dl->addRow(U("Devir Miktarı "), RxCalcDVZMIKTAR);
    auto* dd = new QHBoxLayout;
    dd->addWidget(BtnDVZUygula);
    dd->addWidget(kapat(GroupDVZ, "BtnDVZKapat"));
    dl->addRow(dd);
    stokform::FormEylemi(this, "KapatExecute", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { reject(); });

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(GroupKPB);
    main->addWidget(GroupDVZ);
    resize(340, 200);
}

TK_StokDevirF::~TK_StokDevirF() {
    // Cleared only if it still points here, so destroying an older form does not wipe the pointer
    // to a newer one.
    if (K_StokDevirF == this) K_StokDevirF = nullptr;
}

void TK_StokDevirF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    // Formats and decimals are applied on show and not in the constructor, so a form that is shown
    // again picks up the values then in force.
    RxCalcKPBTUTAR->SetDisplayFormat(KpbDisplayFormat);
    RxCalcKPBTUTAR->SetDecimalPlaces(KpbHassasiyeti);
    RxCalcDVZTUTAR->SetDisplayFormat(DvzDisplayFormat);
    RxCalcDVZTUTAR->SetDecimalPlaces(DvzHassasiyeti);
    for (TJvCalcEdit* m : {RxCalcKPBMIKTAR, RxCalcDVZMIKTAR}) {
        m->SetDisplayFormat(MiktarDisplayFormat);
        m->SetDecimalPlaces(MiktarHassasiyeti);
    }
    ComboDovizAktar(*ComboDOVIZ);
    // Index -1 leaves no currency selected and makes currentText empty, which is what Uygula tests
    // to force a deliberate choice.
    ComboDOVIZ->setCurrentIndex(-1);
    // the card's choice of box comes to the front
    GroupKPB->setVisible(!DovizDevri);
    GroupDVZ->setVisible(DovizDevri);
}

void TK_StokDevirF::Uygula(bool Doviz) {
    TJvCalcEdit* tutar = Doviz ? RxCalcDVZTUTAR : RxCalcKPBTUTAR;
    TJvCalcEdit* miktar = Doviz ? RxCalcDVZMIKTAR : RxCalcKPBMIKTAR;
    const QString simge = ComboDOVIZ->currentText().trimmed();
    // Only the currency mode needs a symbol. In local money the combo is hidden and stays at -1,
    // so simge is passed on empty.
    if (Doviz && simge.isEmpty()) {
        stokform::Uyari(U("Döviz birimini belirleyiniz.."), "Bilgi");
        ComboDOVIZ->setFocus();
        return;
    }
    // The negated comparison refuses zero, negative numbers and NaN alike: 0 and -5 stop here, 0.5
    // passes. Each failed check puts the focus on the edit to correct and leaves the dialog open.
    if (!(miktar->Value() > 0)) {
        stokform::Uyari(U("Devir Miktarını giriniz..."), "Bilgi");
        miktar->setFocus();
        return;
    }
    if (!(tutar->Value() > 0)) {
        stokform::Uyari(U("Devir Tutarını giriniz..."), "Bilgi");
        tutar->setFocus();
        return;
    }
    // The write comes before the message and accept, so an exception from it skips both and the
    // entry is not reported as done.
    D_Stok->StokDevirYaz(Doviz, simge, tutar->Value(), miktar->Value());
    stokform::Uyari(U("Devir işlemi tamamlandı."), "Bilgi");
    accept();
}
