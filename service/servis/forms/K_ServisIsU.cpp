/*
 * Edits the labour definitions of SERVISIS, with a grid and a navigator on the same dataset as the
 * edits. The card shares Servisis_Ds with the labour search, so it opens the query only when it is
 * closed and leaves it open at the end. While it is shown, ServisIsKartAcik and the callback
 * ServisTanimOdakla tell the data module that a card is there to focus a refused field; both are
 * withdrawn when it closes or is destroyed.
 */
#include "service/servis/forms/K_ServisIsU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

TK_ServisIsF::TK_ServisIsF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_ServisIsF"));
    resize(560, 460);
    db::DataSource* s = &D_Servis->Servisis_S;
    auto* ana = new QVBoxLayout(this);
    Kapat = servistanim::kapatCubugu(this, ana);
    ana->addWidget(KartBasligi(this, "Servis İşçilik Kayıt"));
    auto* f = new QFormLayout;
    DBEditBLISKODU = bagla(new TsDBEdit(this), "DBEditBLISKODU", s, "BLISKODU");
    // The key is shown for information; it can be neither typed nor reached with Tab or Enter.
    DBEditBLISKODU->SetReadOnly(true);
    DBEditBLISKODU->setFocusPolicy(Qt::NoFocus);
    DBEditADI = bagla(new TsDBEdit(this), "DBEditADI", s, "ADI");
    DBEditFIYATI = bagla(new TJvDBCalcEdit(this), "DBEditFIYATI", s, "FIYATI");
    DBEditACIKLAMA = bagla(new TsDBEdit(this), "DBEditACIKLAMA", s, "ACIKLAMA");
    f->addRow(T("Bil.Kodu"), DBEditBLISKODU);
    f->addRow(T("İşçilik Adı"), DBEditADI);
    f->addRow(T("Fiyatı"), DBEditFIYATI);
    f->addRow(T("Açıklama"), DBEditACIKLAMA);
    ana->addLayout(f);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("ADI"), T("İşçilik Adı")},
                             {QStringLiteral("FIYATI"), T("Fiyatı")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = servistanim::gezgin(this, s, "DBNavigator1", true);
    ana->addWidget(DBNavigator1);
    servistanim::durumCubugu(this, ana, [] {
        return ZtGenel1 ? ZtGenel1->KayitSayisiAl1(D_Servis->Servisis_Ds, QStringLiteral("SERVISIS"),
                                                   QStringLiteral("BLISKODU"))
                        : 0;
    });
    KartKisayollari(this, D_Servis->Servisis_Ds);
    tusfiltre::EnterIleGec(this, {DBEditADI, DBEditFIYATI, DBEditACIKLAMA});
    servistanim::kesmeAtla(DBEditADI);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_ServisIsF::~TK_ServisIsF() {
    // The data source belongs to the module and lives longer than the card, so the controls are
    // detached before they go.
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
    // kapanabilir() has already done this on a normal close and lowered the flag. Here it covers a
    // card destroyed while still shown, whose callback would hold a dead pointer.
    if (gosterildi_) {
        ServisIsKartAcik = false;
        ServisTanimOdakla = nullptr;
    }
}

void TK_ServisIsF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // kapanabilir() lowers the flag again, so a card that is closed and reopened registers itself
    // anew.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    TZtGenelCmp::JvCalcHassAyarla({DBEditFIYATI}, KpbHassasiyeti, KpbDisplayFormat);
    ServisIsKartAcik = true;
    // a refused row focuses the edit of the field it names
    ServisTanimOdakla = [this](const QString& Alan) {
        // ADI is the one field handled; a hidden card must not pull the focus.
        if (Alan == QLatin1String("ADI") && isVisible()) DBEditADI->setFocus();
    };
    // a search may have opened it: its conditions and row stay
    TZtAdQuery& d = D_Servis->Servisis_Ds;
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM SERVISIS"));
        d.open();
    }
}

bool TK_ServisIsF::kapanabilir() {
    // A pending row that can be neither saved nor dropped keeps the card open, with its callback
    // still in place.
    if (!KayitKapanisi(D_Servis->Servisis_Ds)) return false;
    ServisIsKartAcik = false;
    ServisTanimOdakla = nullptr;
    gosterildi_ = false;
    return true;
}
