#include "service/servis/forms/A_SerIsAraU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

namespace {
TZtAdQuery& q() { return D_Servis->Servisis_Ds; }
} // namespace

TA_SerIsAraF::TA_SerIsAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_SerIsAraF"));
    resize(580, 440);
    const AramaFormu f = aramaFormu(this, {"İşçilik Arama",
                                           "Edit1",
                                           {T("İşçilik Adı"), T("Açıklama")},
                                           &D_Servis->Servisis_S,
                                           {{QStringLiteral("ADI"), T("İşçilik Adı")},
                                            {QStringLiteral("FIYATI"), T("Fiyatı")},
                                            {QStringLiteral("ACIKLAMA"), T("Açıklama")}},
                                           false,
                                           [] { return static_cast<db::DataSet*>(&q()); },
                                           [this] { Filtrele(); },
                                           [this] { Tamam(); },
                                           [this] { Vazgec(); },
                                           [this] { Kayit(); },
                                           QStringLiteral("SERVISIS"),
                                           QStringLiteral("BLISKODU")});
    ZTFormHeader1 = f.Baslik;
    Edit1 = f.Metin;
    RadioButton1 = f.Radyolar[0];
    RadioButton2 = f.Radyolar[1];
    ZTRXDBGrid1 = f.Grid;
    ZtWinButtonKayitSayisi = f.Cubuk.KayitSayisi;
    StatusPanel1 = f.Cubuk.Durum;
    BtnFiltrele = f.Cubuk.Filtrele;
    BtnTamam = f.Cubuk.Tamam;
    BtnVazgec = f.Cubuk.Vazgec;
    JvFormStorage1 = f.Depo;
    BtnKayit = f.Kayit;
}

TA_SerIsAraF::~TA_SerIsAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_SerIsAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    SerIsAraSonuc = -1;
    repaint();
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
    SerIsAraSonuc = -1;
    Edit1->setFocus();
}

QString TA_SerIsAraF::AramaKolonu() const {
    return RadioButton2->isChecked() ? QStringLiteral("ACIKLAMA") : QStringLiteral("ADI");
}

void TA_SerIsAraF::Filtrele() {
    servistanim::icerenAra(q(), Edit1, {QStringLiteral("SELECT * FROM SERVISIS"), QStringLiteral("WHERE BLISKODU >0")},
                           AramaKolonu());
}

void TA_SerIsAraF::Tamam() {
    SerIsAraSonuc = -1;
    if (q().active() && !q().isEmpty()) SerIsAraSonuc = q().fieldByName(QStringLiteral("BLISKODU")).asFloat();
    accept();
}

void TA_SerIsAraF::Vazgec() {
    SerIsAraSonuc = -1;
    reject();
}

// the card shows the same dataset: a labour added there is in the list at once
void TA_SerIsAraF::Kayit() {
    anamenu::FormuAc(QStringLiteral("TK_ServisIsF"));
    Edit1->setFocus();
}

void TA_SerIsAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
    }
    TZtFormBaseF::done(r);
}
