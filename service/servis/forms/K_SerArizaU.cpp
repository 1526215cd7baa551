/*
 * Edits the fault codes of the table SERVIS_ARIZA through entry fields, a grid and a navigator
 * that all share SerAriza_S, so moving in one moves the others. The first showEvent() announces
 * the card through SerArizaKartAcik and ServisTanimOdakla and opens the dataset if needed.
 * kapanabilir() takes all of this back once the current record allows closing. The destructor does
 * the same for the two globals when the card goes away without that step.
 */
#include "service/servis/forms/K_SerArizaU.h"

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

TK_SerArizaF::TK_SerArizaF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_SerArizaF"));
    resize(560, 480);
    db::DataSource* s = &D_Servis->SerAriza_S;
    auto* ana = new QVBoxLayout(this);
    Kapat = servistanim::kapatCubugu(this, ana);
    ana->addWidget(KartBasligi(this, "Servis Arıza Kaydı"));
    auto* f = new QFormLayout;
    DBEditBLSAKODU = bagla(new TsDBEdit(this), "DBEditBLSAKODU", s, "BLSAKODU");
    // The record key is shown for information only: it cannot be typed over, and without focus the
    // Tab key passes it by.
    DBEditBLSAKODU->SetReadOnly(true);
    DBEditBLSAKODU->setFocusPolicy(Qt::NoFocus);
    DBEditARIZA_KODU = bagla(new TsDBEdit(this), "DBEditARIZA_KODU", s, "ARIZA_KODU");
    DBMemoARIZA = bagla(new TsDBMemo(this), "DBMemoARIZA", s, "ARIZA");
    DBMemoARIZA->setFixedHeight(90);
    f->addRow(T("Bil.Kodu"), DBEditBLSAKODU);
    f->addRow(T("Arıza Kodu"), DBEditARIZA_KODU);
    f->addRow(T("Tespit Edilen Arıza"), DBMemoARIZA);
    ana->addLayout(f);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("ARIZA_KODU"), T("Arıza Kodu")},
                             {QStringLiteral("ARIZA"), T("Tespit Edilen Arıza")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = servistanim::gezgin(this, s, "DBNavigator1", true);
    ana->addWidget(DBNavigator1);
    // The function is handed over and not its result, so the count is taken when asked for;
    // without ZtGenel1 it yields 0.
    servistanim::durumCubugu(this, ana, [] {
        return ZtGenel1 ? ZtGenel1->KayitSayisiAl1(D_Servis->SerAriza_Ds, QStringLiteral("SERVIS_ARIZA"),
                                                   QStringLiteral("BLSAKODU"))
                        : 0;
    });
    KartKisayollari(this, D_Servis->SerAriza_Ds);
    tusfiltre::EnterIleGec(this, {DBEditARIZA_KODU});
    servistanim::kesmeAtla(DBEditARIZA_KODU);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// gosterildi_ is still true only if the card was shown and kapanabilir() has not completed. A card
// that was never shown must leave the globals alone, as they may belong to another instance.
// ServisTanimOdakla holds this pointer, so it must not outlive the card.
TK_SerArizaF::~TK_SerArizaF() {
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
    if (gosterildi_) {
        SerArizaKartAcik = false;
        ServisTanimOdakla = nullptr;
    }
}

void TK_SerArizaF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    SerArizaKartAcik = true;
    // a refused row focuses the edit of the field it names
    ServisTanimOdakla = [this](const QString& Alan) {
        // The callback can be reached while the card is hidden, and focus is then left where it
        // is. Field names other than these two are ignored.
        if (!isVisible()) return;
        if (Alan == QLatin1String("ARIZA_KODU")) DBEditARIZA_KODU->setFocus();
        else if (Alan == QLatin1String("ARIZA")) DBMemoARIZA->setFocus();
    };
    TZtAdQuery& d = D_Servis->SerAriza_Ds;
    // A dataset that is already open keeps its statement and its current row.
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM SERVIS_ARIZA"));
        d.open();
    }
}

// A refusal from KayitKapanisi() returns before anything is changed, so the card stays fully
// usable. Resetting gosterildi_ lets the next showing set everything up again and tells the
// destructor that the globals are already released.
bool TK_SerArizaF::kapanabilir() {
    if (!KayitKapanisi(D_Servis->SerAriza_Ds)) return false;
    SerArizaKartAcik = false;
    ServisTanimOdakla = nullptr;
    gosterildi_ = false;
    D_Servis->SerAriza_Ds.close();
    return true;
}
