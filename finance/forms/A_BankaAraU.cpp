/*
 * Lets the user pick one bank account and leaves its key and name in two globals for the caller.
 * Showing the form clears both, Filtrele fills the grid's dataset by the chosen column, and Tamam
 * copies the current row before closing. The dataset belongs to D_Banka and is shared, so the form
 * closes it when it is shown and again when it ends.
 */
#include "finance/forms/A_BankaAraU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

double SecilenBankaKodu = 0;
QString SecilenBankaAdi;

namespace {
void paylasilanDugme() {
    // The hook is optional, and calling an empty std::function would throw.
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
}
} // namespace

TA_BankaAraF::TA_BankaAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_BankaAraF"));
    resize(560, 420);
    const AramaFormu f = aramaFormu(
        this, {"Banka Arama",
               "Edit2",
               {T("Banka Adı"), T("Şubesi"), T("Hesap No"), T("Hesap Türü")},
               &D_Banka->Banka_Ara_S,
               {{QStringLiteral("BANKA_ADI"), T("Banka Adı")},
                {QStringLiteral("SUBESI"), T("Şubesi")},
                {QStringLiteral("HESAP_NO"), T("Hesap No")},
                {QStringLiteral("HESAP_TURU"), T("Hesap Türü")}},
               true,
               []() -> db::DataSet* { return &D_Banka->Banka_Ara_Ds; },
               [this] { Filtrele(); },
               [this] { Tamam(); },
               [this] { Vazgec(); }});
    ZTFormHeader1 = f.Baslik;
    Edit2 = f.Metin;
    RadioButton1 = f.Radyolar[0];
    RadioButton2 = f.Radyolar[1];
    RadioButton3 = f.Radyolar[2];
    RadioButton4 = f.Radyolar[3];
    ZTRXDBGrid1 = f.Grid;
    ZtWinButtonKayitSayisi = f.Cubuk.KayitSayisi;
    StatusPanel1 = f.Cubuk.Durum;
    BtnFiltrele = f.Cubuk.Filtrele;
    BtnTamam = f.Cubuk.Tamam;
    BtnVazgec = f.Cubuk.Vazgec;
    JvFormStorage1 = f.Depo;
}

// The grid is a child widget and is deleted only after this body, so it is detached from the
// module's data source first.
TA_BankaAraF::~TA_BankaAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_BankaAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A show event can come more than once during one run. Without the guard a later one would
    // wipe the search text and the choice; done() lowers it again for the next run.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    D_Banka->Banka_Ara_Ds.close();
    SecilenBankaKodu = 0;
    SecilenBankaAdi.clear();
    Edit2->clear();
    paylasilanDugme();
    Edit2->setFocus();
    // the first activation lists every account
    if (FormIlk) {
        FormIlk = false;
        platform::runAtBoundary([this] {
            Filtrele();
            return true;
        });
    }
}

QString TA_BankaAraF::AramaKolonu() const {
    if (RadioButton2->isChecked()) return QStringLiteral("SUBESI");
    if (RadioButton3->isChecked()) return QStringLiteral("HESAP_NO");
    if (RadioButton4->isChecked()) return QStringLiteral("HESAP_TURU");
    return QStringLiteral("BANKA_ADI");
}

void TA_BankaAraF::Filtrele() {
    onekAra(D_Banka->Banka_Ara_Ds, Edit2,
            {QStringLiteral("SELECT BANKA_ADI,SUBESI,HESAP_NO,HESAP_TURU,BLBKKODU FROM BANKA"),
             QStringLiteral("WHERE BLBKKODU >0")},
            AramaKolonu());
}

void TA_BankaAraF::Tamam() {
    TZtAdQuery& d = D_Banka->Banka_Ara_Ds;
    // With no row the globals keep the zero and empty text set at showing. The dialog is still
    // accepted, so a caller must test the key and not just the result.
    if (d.active() && !d.isEmpty()) {
        SecilenBankaKodu = finans::Kod(d, "BLBKKODU");
        SecilenBankaAdi = finans::Metin(d, "BANKA_ADI");
    }
    accept();
}

void TA_BankaAraF::Vazgec() {
    SecilenBankaKodu = 0;
    SecilenBankaAdi.clear();
    reject();
}

void TA_BankaAraF::done(int r) {
    // Both accept and reject end up here. The dataset is closed at this point, which is why Tamam
    // has to read its row before calling accept.
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
        paylasilanDugme();
        D_Banka->Banka_Ara_Ds.close();
    }
    TZtFormBaseF::done(r);
}
