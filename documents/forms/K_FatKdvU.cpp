/*
 * Takes the VAT out of a price and writes the result back to the current document line.
 * kdvHaricSatir picks the price column and the precision, KdvHaricFiyatAl fills the dialog and
 * reads it after acceptance, and Hesapla does the arithmetic on each change. The dialog itself
 * never touches the dataset: a cancelled one leaves the line as it was.
 */
#include "documents/forms/K_FatKdvU.h"

#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using belgef::adli;

TK_FatKdvF::TK_FatKdvF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FatKdvF"));
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "KDV Hesaplama");
    ana->addWidget(ZTFormHeader1);
    auto* f = new QFormLayout;
    CurrencyEdit1 = adli(new TJvCalcEdit(this), "CurrencyEdit1");
    CurrencyEdit2 = adli(new TJvCalcEdit(this), "CurrencyEdit2");
    CurrencyEdit3 = adli(new TJvCalcEdit(this), "CurrencyEdit3");
    CurrencyEdit4 = adli(new TJvCalcEdit(this), "CurrencyEdit4");
    CurrencyEdit3->setReadOnly(true);
    // This hidden edit carries the unrounded result to KdvHaricFiyatAl; 20 places are more than a
    // double can hold, so the setting costs no digits.
    CurrencyEdit4->SetDecimalPlaces(20);
    CurrencyEdit4->hide();
    // Hidden as well: it serves as a flag set by the caller, not as a choice for the user.
    CheckDVZ = adli(new QCheckBox(this), "CheckDVZ");
    CheckDVZ->hide();
    f->addRow(finans::T("Tutar "), CurrencyEdit1);
    f->addRow(finans::T("KDV Oranı"), CurrencyEdit2);
    f->addRow(finans::T("KDV Hariç Tutar"), CurrencyEdit3);
    ana->addLayout(f);
    auto* d = new QHBoxLayout;
    BtnAktar = KartDugmesi(this, "BtnAktar", "Aktar");
    BtnVazgec = KartDugmesi(this, "BtnVazgec", "Vazgeç");
    BtnAktar->setDefault(true);
    BtnAktar->setAutoDefault(true);
    BtnVazgec->setAutoDefault(false);
    d->addStretch();
    d->addWidget(BtnAktar);
    d->addWidget(BtnVazgec);
    ana->addLayout(d);
    for (TJvCalcEdit* e : {CurrencyEdit1, CurrencyEdit2})
        connect(e, &TJvCalcEdit::ValueChanged, this, [this] { Hesapla(); });
    // Enter presses "Aktar"; the typed value is read first
    connect(BtnAktar, &QPushButton::clicked, this, [this] {
        for (TJvCalcEdit* e : {CurrencyEdit1, CurrencyEdit2}) e->Commit();
        // Computed again after both commits, since accept() fires the accepted handler that reads
        // CurrencyEdit2 and CurrencyEdit4.
        Hesapla();
        accept();
    });
    connect(BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
}

// CheckDVZ must be set before this runs; showEvent does not call it.
void TK_FatKdvF::FormShow() {
    const bool dvz = CheckDVZ->isChecked();
    TZtGenelCmp::JvCalcHassAyarla({CurrencyEdit3}, dvz ? DvzHassasiyeti : FiyatHassasiyeti,
                                  dvz ? DvzDisplayFormat : FiyatDisplayFormat);
    CurrencyEdit1->setHassasiyet(dvz ? DvzHassasiyeti : FiyatHassasiyeti, dvz ? DvzDisplayFormat : FiyatDisplayFormat);
}

void TK_FatKdvF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    finansform::baslikAl(this);
    CurrencyEdit1->setFocus();
    CurrencyEdit1->selectAll();
}

void TK_FatKdvF::Hesapla() {
    const long double tutar = CurrencyEdit1->Value();
    const long double oran = CurrencyEdit2->Value();
    // Example: 118 at 18 percent is 118 / 1.18 = 100. 100 at 18 percent is 84.7457..., shown as
    // 84.75 with a precision of 2, while CurrencyEdit4 keeps the long value.
    const long double sonuc = tutar / (oran / 100.0L + 1.0L);
    const int hassas = CheckDVZ->isChecked() ? DvzHassasiyeti : FiyatHassasiyeti;
    CurrencyEdit3->SetValue(double(SayiYuvarla(sonuc, hassas, sydOtomatik)));
    CurrencyEdit4->SetValue(double(sonuc));
}

bool KdvHaricFiyatAl(db::DataSet& Satirlar, bool DovizHassas, bool DovizFiyati) {
    if (!Satirlar.active() || Satirlar.isEmpty()) return false;
    const QString fiyat = DovizFiyati ? QStringLiteral("DVZ_FIYAT") : QStringLiteral("KPB_FIYAT");
    bool tamam = false;
    double oran = 0, sonuc = 0;
    QWidget* w = nullptr;
    // The order inside matters: the flag first, then the precisions that depend on it, then the
    // amounts, and last the calculation that needs both amounts.
    FormHazirlaGoster(ZtFormClassOf<TK_FatKdvF>(), w, [&](QWidget* f) {
        auto* k = qobject_cast<TK_FatKdvF*>(f);
        k->CheckDVZ->setChecked(DovizHassas);
        k->FormShow();
        k->CurrencyEdit1->SetValue(Satirlar.fieldByName(fiyat).asFloat());
        k->CurrencyEdit2->SetValue(Satirlar.fieldByName(QStringLiteral("KDV_ORANI")).asFloat());
        k->Hesapla();
        // The values are copied to locals at acceptance, so nothing is read from the dialog after
        // it has closed. k is captured by value because it is local to the setup function, while
        // the locals outlive the dialog.
        QObject::connect(k, &QDialog::accepted, k, [&, k] {
            tamam = true;
            oran = k->CurrencyEdit2->Value();
            sonuc = k->CurrencyEdit4->Value();
        });
    });
    if (!tamam) return false;
    // A line already in edit or insert state is continued, which keeps its other unsaved changes.
    // The line stays in edit here; posting is the caller's task.
    if (!Satirlar.editing()) Satirlar.edit();
    Satirlar.fieldByName(QStringLiteral("KDV_ORANI")).setValue(oran);
    Satirlar.fieldByName(fiyat).setValue(sonuc);
    return true;
}

void belgef::kdvHaricSatir(bool GridAcik, db::DataSet& Satirlar, const QString& FiyatParasi) {
    if (!GridAcik || !Satirlar.active() || Satirlar.isEmpty()) return;
    // "1" gives false and false, so KPB_FIYAT with the price precision; "0" gives true and true,
    // so DVZ_FIYAT with the currency precision; any other value gives false and true.
    if (KdvHaricFiyatAl(Satirlar, FiyatParasi == QLatin1String("0"), FiyatParasi != QLatin1String("1"))) Satirlar.post();
}
