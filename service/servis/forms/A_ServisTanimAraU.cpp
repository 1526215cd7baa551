/*
 * Searches a definition table for a typed text and returns the key of the chosen row through a
 * result global. The first show resets that global and runs Filtrele on an empty edit; later runs
 * come from the form's controls. Tamam and Vazgec write the result before they close the form, so
 * it is settled by the time the caller looks at it. The dataset is borrowed from the module and is
 * left open on closing.
 */
#include "service/servis/forms/A_ServisTanimAraU.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtFormStorage.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace finansform;
using finans::T;

// The definition's texts are kept as plain pointers, so they and the result global must outlive
// the form; string literals do.
TServisTanimAraF::TServisTanimAraF(QWidget* owner, TZtAdQuery& Veri, db::DataSource& Kaynak, TServisAramaTanimi Tanim)
    : TZtFormBaseF(owner), q_(Veri), t_(std::move(Tanim)) {
    setObjectName(QString::fromLatin1(t_.Ad));
    resize(580, 440);
    const AramaFormu f = aramaFormu(this, {t_.Baslik,
                                           "Edit1",
                                           {T(t_.Radyo1), T(t_.Radyo2)},
                                           &Kaynak,
                                           t_.Kolonlar,
                                           false,
                                           [this] { return static_cast<db::DataSet*>(&q_); },
                                           [this] { Filtrele(); },
                                           [this] { Tamam(); },
                                           [this] { Vazgec(); },
                                           [this] { Kayit(); },
                                           QString::fromLatin1(t_.Tablo),
                                           QString::fromLatin1(t_.Anahtar)});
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

// The data source belongs to the module and outlives the form, so the grid has to let go of it
// here.
TServisTanimAraF::~TServisTanimAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TServisTanimAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A form that is hidden and shown again without closing keeps its text and rows; done clears
    // the flag, so the next opening starts afresh.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    *t_.Sonuc = t_.Bos;
    repaint();
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
    *t_.Sonuc = t_.Bos;
    Edit1->setFocus();
}

QString TServisTanimAraF::AramaKolonu() const {
    return QString::fromLatin1(RadioButton2->isChecked() ? t_.Kolon2 : t_.Kolon1);
}

void TServisTanimAraF::Filtrele() {
    servistanim::icerenAra(q_, Edit1,
                           {QStringLiteral("SELECT * FROM ") + QLatin1String(t_.Tablo),
                            QStringLiteral("WHERE ") + QLatin1String(t_.Anahtar) + QStringLiteral(" >0")},
                           AramaKolonu());
}

void TServisTanimAraF::Tamam() {
    *t_.Sonuc = t_.Bos;
    // With no row to take, the result keeps the nothing-chosen value although the form is
    // accepted, so callers must test the global and not the dialog's return code.
    if (q_.active() && !q_.isEmpty()) *t_.Sonuc = q_.fieldByName(QString::fromLatin1(t_.Anahtar)).asFloat();
    accept();
}

void TServisTanimAraF::Vazgec() {
    *t_.Sonuc = t_.Bos;
    reject();
}

void TServisTanimAraF::Kayit() {
    anamenu::FormuAc(QString::fromLatin1(t_.Kart));
    Edit1->setFocus();
}

void TServisTanimAraF::done(int r) {
    // The placement is saved once per opening, and not at all if the form was never shown.
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
    }
    TZtFormBaseF::done(r);
}
