/*
 * Searches the driver table by prefix and leaves the chosen driver in file-level globals that
 * outlive the form. Showing the form empties those globals and runs a first search with no text.
 * After that Filtrele reloads Arama_Q for the column AramaKolonu takes from the radios. Tamam
 * copies the current row into the globals and Vazgec empties them again. Both then close the form
 * through done(), which saves the form's settings.
 */
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"

#include "core/general/ZtFormStorage.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/FormAc.h"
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

// Tamam writes these four together with NakSoforSecildi, and secimiBosalt resets the five as one
// set, so key, names and plate belong to the same driver.
double SecilenSoforKodu = 0;
QString SecilenSoforAdi, SecilenSoforSoyadi, SecilenSoforPlakasi;

namespace {
void paylasilanDugme() {
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
}
void secimiBosalt() {
    NakSoforSecildi = false;
    SecilenSoforKodu = 0;
    SecilenSoforAdi.clear();
    SecilenSoforSoyadi.clear();
    SecilenSoforPlakasi.clear();
}
} // namespace

TA_NakliyeSoforAraF::TA_NakliyeSoforAraF(QWidget* owner) : TZtFormBaseF(owner), Arama_Q(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("A_NakliyeSoforAraF"));
    resize(560, 420);
    const AramaFormu f = aramaFormu(this, {"Nakliye Şoför Arama",
                                           "Edit1",
                                           {T("Adı"), T("Soyadı"), T("Plaka"), T("Ozel Kodu")},
                                           &Arama_S,
                                           {{QStringLiteral("ADI"), T("Adı")},
                                            {QStringLiteral("SOYADI"), T("Soyadı")},
                                            {QStringLiteral("PLAKA"), T("Plaka")},
                                            {QStringLiteral("OZEL_KODU"), T("Ozel Kodu")}},
                                           true,
                                           [this]() -> db::DataSet* { return &Arama_Q; },
                                           [this] { Filtrele(); },
                                           [this] { Tamam(); },
                                           [this] { Vazgec(); }});
    ZTFormHeader1 = f.Baslik;
    Edit1 = f.Metin;
    // The positions in Radyolar follow the label list passed above (first name, surname, plate,
    // special code). AramaKolonu relies on that order, so change both together.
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

// Arama_S and Arama_Q are members and die before the base class deletes the child widgets; the
// grid must let go of the source first.
TA_NakliyeSoforAraF::~TA_NakliyeSoforAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_NakliyeSoforAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send further show events while the form is open. The flag keeps them from wiping the
    // text and the selection; done() resets it.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    secimiBosalt();
    paylasilanDugme();
    Edit1->setFocus();
    // the first activation lists every driver
    if (FormIlk) {
        FormIlk = false;
        repaint();
        platform::runAtBoundary([this] {
            Filtrele();
            return true;
        });
    }
}

// The first name is the fallback, so it covers RadioButton1 as well as no radio being checked.
QString TA_NakliyeSoforAraF::AramaKolonu() const {
    if (RadioButton2->isChecked()) return QStringLiteral("SOYADI");
    if (RadioButton3->isChecked()) return QStringLiteral("PLAKA");
    if (RadioButton4->isChecked()) return QStringLiteral("OZEL_KODU");
    return QStringLiteral("ADI");
}

void TA_NakliyeSoforAraF::Filtrele() {
    onekAra(Arama_Q, Edit1, {QStringLiteral("SELECT * FROM NAK_SOFOR"), QStringLiteral("WHERE BLNK_SFKODU >0")},
            AramaKolonu());
}

// The form accepts even when the list is closed or empty. The old choice is emptied first, so the
// caller then finds NakSoforSecildi false and key 0.
void TA_NakliyeSoforAraF::Tamam() {
    secimiBosalt();
    if (Arama_Q.active() && !Arama_Q.isEmpty() && finans::Kod(Arama_Q, "BLNK_SFKODU") > 0) {
        NakSoforSecildi = true;
        SecilenSoforKodu = finans::Kod(Arama_Q, "BLNK_SFKODU");
        SecilenSoforAdi = finans::Metin(Arama_Q, "ADI");
        SecilenSoforSoyadi = finans::Metin(Arama_Q, "SOYADI");
        SecilenSoforPlakasi = finans::Metin(Arama_Q, "PLAKA");
    }
    accept();
}

void TA_NakliyeSoforAraF::Vazgec() {
    secimiBosalt();
    reject();
}

void TA_NakliyeSoforAraF::done(int r) {
    // The flag makes the save and the shared hook run once per showing, whichever way the form
    // closes.
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
        paylasilanDugme();
    }
    TZtFormBaseF::done(r);
}
