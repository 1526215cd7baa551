/*
 * Edits the slip states of the table SERVIS_FISDURUM, with fields, grid and navigator all working
 * on the current row of FisDurum_S. The dataset is opened by the first showEvent() and closed by
 * kapanabilir(), so its life follows the card and not the form object. Apart from that dataset the
 * card shares no state of its own: it sets no open flag and no focus callback.
 */
#include "service/servis/forms/K_SerFDurumU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/mainwindow/FormAc.h"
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

// D_Servis must exist by now, because its data source is bound here; the rows themselves come
// later, in showEvent(). The controls can be built on a closed dataset for that reason.
TK_SerFDurumF::TK_SerFDurumF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_SerFDurumF"));
    resize(520, 460);
    db::DataSource* s = &D_Servis->FisDurum_S;
    auto* ana = new QVBoxLayout(this);
    Kapat = servistanim::kapatCubugu(this, ana);
    ana->addWidget(KartBasligi(this, "Servis Fiş Durum Kaydı"));
    auto* f = new QFormLayout;
    DBEditBLSFDKODU = bagla(new TsDBEdit(this), "DBEditBLSFDKODU", s, "BLSFDKODU");
    // The key BLSFDKODU is display only and is skipped when moving with Tab.
    DBEditBLSFDKODU->SetReadOnly(true);
    DBEditBLSFDKODU->setFocusPolicy(Qt::NoFocus);
    DBEditFIS_DURUMU = bagla(new TsDBEdit(this), "DBEditFIS_DURUMU", s, "FIS_DURUMU");
    DBMemoACIKLAMA = bagla(new TsDBMemo(this), "DBMemoACIKLAMA", s, "ACIKLAMA");
    DBMemoACIKLAMA->setFixedHeight(80);
    f->addRow(T("Bil.Kodu"), DBEditBLSFDKODU);
    f->addRow(T("Fiş Durumu"), DBEditFIS_DURUMU);
    f->addRow(T("Açıklama"), DBMemoACIKLAMA);
    ana->addLayout(f);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("FIS_DURUMU"), T("Fiş Durumu")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = servistanim::gezgin(this, s, "DBNavigator1", true);
    ana->addWidget(DBNavigator1);
    // Counts on demand over SERVIS_FISDURUM by its key field, and gives 0 while ZtGenel1 is null.
    servistanim::durumCubugu(this, ana, [] {
        return ZtGenel1 ? ZtGenel1->KayitSayisiAl1(D_Servis->FisDurum_Ds, QStringLiteral("SERVIS_FISDURUM"),
                                                   QStringLiteral("BLSFDKODU"))
                        : 0;
    });
    KartKisayollari(this, D_Servis->FisDurum_Ds);
    tusfiltre::EnterIleGec(this, {DBEditFIS_DURUMU});
    servistanim::kesmeAtla(DBEditFIS_DURUMU);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The navigator and the grid are cut off from FisDurum_S, which outlives them, before Qt deletes
// the child widgets.
TK_SerFDurumF::~TK_SerFDurumF() {
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
}

void TK_SerFDurumF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Repeated show events, such as after minimising, stop here, so the setup runs once per
    // opening.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    TZtAdQuery& d = D_Servis->FisDurum_Ds;
    // Setting the statement only on a closed dataset leaves rows that are already loaded, and any
    // edit in progress, untouched.
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM SERVIS_FISDURUM"));
        d.open();
    }
}

// The order matters: the pending record is settled first, and only then is the dataset closed. On
// refusal both the dataset and gosterildi_ stay as they are. After a successful close the next
// show event finds gosterildi_ false and an inactive dataset, and so loads the states afresh.
bool TK_SerFDurumF::kapanabilir() {
    if (!KayitKapanisi(D_Servis->FisDurum_Ds)) return false;
    gosterildi_ = false;
    D_Servis->FisDurum_Ds.close();
    return true;
}
