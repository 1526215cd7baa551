#include "service/servis/forms/A_SerArAraU.h"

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
TZtAdQuery& q() { return D_Servis->SerAriza_Ara; }
} // namespace

TA_SerArAraF::TA_SerArAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_SerArAraF"));
    resize(580, 440);
    const AramaFormu f = aramaFormu(this, {"Arıza Arama",
                                           "Edit1",
                                           {T("Arıza Kodu"), T("Arıza")},
                                           &D_Servis->SerAriza_AraS,
                                           {{QStringLiteral("ARIZA_KODU"), T("Arıza Kodu")},
                                            {QStringLiteral("ARIZA"), T("Arıza")}},
                                           false,
                                           [] { return static_cast<db::DataSet*>(&q()); },
                                           [this] { Filtrele(); },
                                           [this] { Tamam(); },
                                           [this] { Vazgec(); },
                                           [this] { Kayit(); },
                                           QStringLiteral("SERVIS_ARIZA"),
                                           QStringLiteral("BLSAKODU")});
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

TA_SerArAraF::~TA_SerArAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_SerArAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    SerArAraSonuc = 0;
    repaint();
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
    SerArAraSonuc = 0;
    Edit1->setFocus();
}

QString TA_SerArAraF::AramaKolonu() const {
    return RadioButton2->isChecked() ? QStringLiteral("ARIZA") : QStringLiteral("ARIZA_KODU");
}

void TA_SerArAraF::Filtrele() {
    servistanim::icerenAra(q(), Edit1, {QStringLiteral("SELECT * FROM SERVIS_ARIZA"), QStringLiteral("WHERE BLSAKODU >0")},
                           AramaKolonu());
}

void TA_SerArAraF::Tamam() {
    SerArAraSonuc = 0;
    if (q().active() && !q().isEmpty()) SerArAraSonuc = q().fieldByName(QStringLiteral("BLSAKODU")).asFloat();
    accept();
}

void TA_SerArAraF::Vazgec() {
    SerArAraSonuc = 0;
    reject();
}

// the card has a dataset of its own: a fault added there is listed after F2
void TA_SerArAraF::Kayit() {
    anamenu::FormuAc(QStringLiteral("TK_SerArizaF"));
    Edit1->setFocus();
}

void TA_SerArAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
    }
    TZtFormBaseF::done(r);
}
