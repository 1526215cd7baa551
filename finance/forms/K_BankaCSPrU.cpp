/*
 * Shows a cheque's amount from its BANKAHR row and books a bank charge against it as a further
 * BANKAHR row. The constructor reads the amount and the currency, and from the currency settles
 * yerel_, which decides the display format and the decimals of the later rounding. ProvUygula
 * takes a rate or a fixed amount, depending on the radio button, reads the cheque row again for
 * its account fields and posts the new row under a TBelgeAktarimi. The open movement list is
 * refreshed and the dialog closed only after the commit.
 */
#include "finance/forms/K_BankaCSPrU.h"

#include "company/BelgeAktarimi.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

// Works in long double and rounds once, at the end: 1234.56 at a rate of 1.5 gives 18.5184, which
// becomes 18.52 with two decimals.
double TK_BankaCSPrF::OranKesintisi(double Tutar, double Oran, int Ondalik) {
    return static_cast<double>(TZtGenelCmp::SayiYuvarla(static_cast<long double>(Tutar) / 100 * Oran, Ondalik));
}

TK_BankaCSPrF::TK_BankaCSPrF(double Kod, QWidget* owner) : TZtFormBaseF(owner), kod_(Kod) {
    setObjectName(QStringLiteral("K_BankaCSPrF"));
    resize(380, 260);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Provizyon Kesintisi"));
    ana->addWidget(ZTFormHeader1);
    auto* f = new QFormLayout;
    auto* tutar = new QHBoxLayout;
    CalcTUTAR = adli(new TJvCalcEdit(this), "CalcTUTAR");
    CalcTUTAR->setReadOnly(true);
    LabelPARA = adli(new QLabel(this), "LabelPARA");
    tutar->addWidget(CalcTUTAR);
    tutar->addWidget(LabelPARA);
    f->addRow(T("Çek/Senet Tutarı"), tutar);
    ana->addLayout(f);
    auto* grup = adli(new QGroupBox(T(" Provizyon "), this), "RadioGroup1");
    auto* gl = new QHBoxLayout(grup);
    RadioORAN = adli(new QRadioButton(T("Oran"), grup), "RadioORAN");
    RadioTUTAR = adli(new QRadioButton(T("Tutar"), grup), "RadioTUTAR");
    CalcORAN = adli(new TJvCalcEdit(grup), "CalcORAN");
    CalcTUT = adli(new TJvCalcEdit(grup), "CalcTUT");
    for (QWidget* w : std::initializer_list<QWidget*>{RadioORAN, RadioTUTAR, CalcORAN, CalcTUT}) gl->addWidget(w);
    // Set before toggled is connected, so the constructor has to call secimDegisti itself further
    // down to hide the box that is not in use.
    RadioORAN->setChecked(true);
    ana->addWidget(grup);
    auto* dugmeler = new QHBoxLayout;
    BtnUYGULA = adli(new QPushButton(T("Prov.Uygula"), this), "BtnUYGULA");
    BtnIPTAL = adli(new QPushButton(T("İptal"), this), "BtnIPTAL");
    for (QPushButton* b : {BtnUYGULA, BtnIPTAL}) {
        // Push buttons in a QDialog are auto-default, so without this Enter in an amount box could
        // press one of them.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    ana->addLayout(dugmeler);
    eylem(this, "Iptal", "İptal", QKeySequence(Qt::Key_Escape), [this] { reject(); });
    connect(BtnUYGULA, &QPushButton::clicked, this, sinirda([this] { ProvUygula(); }));
    connect(BtnIPTAL, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioORAN, &QRadioButton::toggled, this, [this] { secimDegisti(); });

    // the cheque's bank row
    TZtAdQuery q(D_Genel->Lumora_DB);
    finans::Ac(q, QStringLiteral("SELECT TUTARI, HESAP_TURU FROM BANKAHR WHERE BLBHKODU=:P1"), {kod_});
    const QString para = q.isEmpty() ? QString() : Metin(q, "HESAP_TURU");
    // A missing row or an empty currency counts as the local currency.
    yerel_ = para.isEmpty() || para == finans::Ayar("PARA_SIMGE");
    LabelPARA->setText(para);
    TZtGenelCmp::JvCalcHassAyarla({CalcTUTAR, CalcTUT}, yerel_ ? KpbHassasiyeti : DvzHassasiyeti,
                                  yerel_ ? KpbDisplayFormat : DvzDisplayFormat);
    CalcTUTAR->SetValue(q.isEmpty() ? 0.0 : F(q, "TUTARI").asFloat());
    q.close();
    secimDegisti();
    baslikAl(this);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

void TK_BankaCSPrF::secimDegisti() {
    CalcORAN->setVisible(RadioORAN->isChecked());
    CalcTUT->setVisible(!RadioORAN->isChecked());
}

bool TK_BankaCSPrF::ProvUygula() {
    const bool oran = RadioORAN->isChecked();
    // The negated comparison refuses zero, negative values and NaN alike.
    if (oran && !(CalcORAN->Value() > 0)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Provizyon oranını giriniz..."));
        return false;
    }
    if (!oran && !(CalcTUT->Value() > 0)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Provizyon Tutarını giriniz..."));
        return false;
    }
    const int ondalik = finans::Ayar(yerel_ ? "PRBRHASSAS" : "DVZHASSAS").toInt();
    const double kesinti = oran ? OranKesintisi(CalcTUTAR->Value(), CalcORAN->Value(), ondalik) : CalcTUT->Value();
    // a dataset of its own: the movement list's query keeps its rows
    TZtAdQuery cek(D_Genel->Lumora_DB), yeni(D_Genel->Lumora_DB);
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    double kod = 0;
    try {
        finans::Ac(cek, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU=:P1"), {kod_});
        // The null-key condition fetches the columns but no keyed row, which leaves an empty set
        // to append to.
        finans::Ac(yeni, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU IS NULL"));
        // Kept outside the try block's scope because the key is needed again after the commit, to
        // find the row in the list.
        kod = double(finans::NumaraAl(QStringLiteral("BANKAHR_GEN")));
        yeni.append();
        F(yeni, "BLBHKODU").setValue(kod);
        // The charge belongs to the same account and document as the cheque, so these fields are
        // copied; dates, type, direction and amount are its own.
        for (const char* a : {"BLBKKODU", "BANKA_ADI", "SUBESI", "HESAP_NO", "HESAP_TURU", "EVRAK_NO", "OZEL_KODU"})
            F(yeni, a).setValue(F(cek, a).value());
        F(yeni, "TARIHI").setValue(finans::Bugun());
        F(yeni, "VADE").setValue(finans::Bugun());
        F(yeni, "IS_TURU").setValue(T("Prvz.Kesinti"));
        F(yeni, "TUTAR_TURU").setValue(QStringLiteral("1"));
        finans::MetinYaz(F(yeni, "ACIKLAMA"), Metin(cek, "EVRAK_NO") + T(" Nolu Ç/S. Prvz.Kesintisi"));
        F(yeni, "KAYDEDEN").setValue(AktifKullanici);
        F(yeni, "TUTARI").setValue(kesinti);
        yeni.post();
        tut.Commit();
    } catch (...) {
        // Drops the half-filled row before the rollback. The exception then goes on to the caller
        // and accept is not reached, so the dialog is not closed as if the charge had been
        // written.
        if (yeni.active() && yeni.editing()) yeni.cancel();
        tut.Rollback();
        throw;
    }
    // Stands after the commit and outside the try block: a failure while refreshing the list
    // cannot roll the posted row back.
    TZtAdQuery& hr = D_Banka->BankaHr_Ds;
    if (hr.active()) DsYenileKonumlan(hr, QStringLiteral("BLBHKODU"), kod);
    accept();
    return true;
}
