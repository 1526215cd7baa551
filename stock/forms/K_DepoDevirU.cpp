#include "stock/forms/K_DepoDevirU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "documents/common/BelgeRutin.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

TK_DepoDevirF::TK_DepoDevirF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_DepoDevirF"));
    FormKonumAyarla(this);
    auto* header = KartBasligi(this, "Depo Devir Girişi");
    ComboDEPO = new QComboBox(this);
    ComboDEPO->setObjectName(QStringLiteral("ComboDEPO"));
    RxCalcMIKTAR = new TJvCalcEdit(this);
    RxCalcMIKTAR->setObjectName(QStringLiteral("RxCalcMIKTAR"));
    RxCalcMIKTAR->SetShowButton(false);
    auto* uygula = stokform::FormEylemi(this, "Uygula", "Deviri Uygula (F2)", nullptr, QKeySequence(Qt::Key_F2),
                                        [this] { DeviriUygula(); });
    BtnUygula = KartDugmesi(this, "BtnUygula", "Deviri Uygula (F2)");
    connect(BtnUygula, &QPushButton::clicked, uygula, &QAction::trigger);
    stokform::FormEylemi(this, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { reject(); });
    auto* fl = new QFormLayout;
    fl->addRow(U("Devir Deposu"), ComboDEPO);
    fl->addRow(U("Devir Miktarı"), RxCalcMIKTAR);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addLayout(fl);
    main->addWidget(BtnUygula);
    resize(340, 170);
}

void TK_DepoDevirF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    RxCalcMIKTAR->SetDisplayFormat(MiktarDisplayFormat);
    RxCalcMIKTAR->SetDecimalPlaces(MiktarHassasiyeti);
    DepoComboYukle(*ComboDEPO);
    if (ComboDEPO->count() > 0 && ComboDEPO->itemText(0).trimmed().isEmpty()) ComboDEPO->removeItem(0);
    ComboDEPO->model()->sort(0);
    ComboDEPO->setCurrentIndex(-1);
}

void TK_DepoDevirF::DeviriUygula() {
    const QString ad = ComboDEPO->currentText();
    if (ad.trimmed().isEmpty()) {
        stokform::Uyari(U("Depo adını giriniz..."), "Bilgi");
        return;
    }
    D_Stok->DepoDevirUygula(ad, RxCalcMIKTAR->Value());
    stokform::Uyari(U("Depo devir işlemi tamamlandı..."), "Bilgi");
    accept();
}
