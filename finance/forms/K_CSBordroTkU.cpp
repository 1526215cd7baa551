#include "finance/forms/K_CSBordroTkU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_CSBordroU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

TK_CSBordroTkF* K_CSBordroTkF = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QSpinBox* sayac(QWidget* Ust, const char* Ad, int En, int Cok, int Deger) {
    auto* s = adli(new QSpinBox(Ust), Ad);
    s->setRange(En, Cok);
    s->setValue(Deger);
    return s;
}

double yuvarla(double v, int ondalik) { return v > 0 ? double(SayiYuvarla(v, ondalik, sydOtomatik)) : v; }

} // namespace

TK_CSBordroTkF::TK_CSBordroTkF(QWidget* owner) : TZtFormBaseF(owner), bordro_(K_CSBordroF) {
    setObjectName(QStringLiteral("K_CSBordroTkF"));
    K_CSBordroTkF = this;
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Toplu Çek/Senet Girişi"));
    ana->addWidget(ZTFormHeader1);
    auto* fl = new QFormLayout;
    ComboISTURU = adli(new QComboBox(this), "ComboISTURU");
    ComboISTURU->addItems({U("Çek"), QStringLiteral("Senet")});
    ComboEVRAKTIPI = adli(new QComboBox(this), "ComboEVRAKTIPI");
    EditBANKA = adli(new QLineEdit(this), "EditBANKA");
    EditBANKA->setMaxLength(40);
    DateVADE = tarihKutusu(this, "DateVADE");
    SpinAY = sayac(this, "SpinAY", 0, 12, 1);
    SpinGUN = sayac(this, "SpinGUN", 0, 30, 0);
    SpinADET = sayac(this, "SpinADET", 1, 100, 1);
    DateISLEM = tarihKutusu(this, "DateISLEM");
    fl->addRow(T("İşlem Türü"), ComboISTURU);
    fl->addRow(T("Evrak Tipi"), ComboEVRAKTIPI);
    fl->addRow(T("Evrak Bankası"), EditBANKA);
    fl->addRow(T("Vade Başlangıcı"), DateVADE);
    auto* artim = new QHBoxLayout;
    artim->addWidget(SpinAY);
    artim->addWidget(new QLabel(T("Ay"), this));
    artim->addWidget(SpinGUN);
    artim->addWidget(new QLabel(T("Gün"), this));
    fl->addRow(T("Vade Artımı"), artim);
    fl->addRow(T("Adedi"), SpinADET);
    fl->addRow(T("İşlem Tarihi"), DateISLEM);
    GroupKPBDVZ = adli(new QGroupBox(this), "GroupKPBDVZ");
    auto* rl = new QHBoxLayout(GroupKPBDVZ);
    RadioKPB = adli(new QRadioButton(T("KPB"), GroupKPBDVZ), "RadioKPB");
    RadioDVZ = adli(new QRadioButton(T("Döviz"), GroupKPBDVZ), "RadioDVZ");
    RadioKPB->setChecked(true);
    rl->addWidget(RadioKPB);
    rl->addWidget(RadioDVZ);
    fl->addRow(GroupKPBDVZ);
    CalcKPB = adli(new TJvCalcEdit(this), "CalcKPB");
    fl->addRow(T("İşlem Tutarı"), CalcKPB);
    GroupDOVIZ = adli(new QGroupBox(T(" Döviz "), this), "GroupDOVIZ");
    auto* dl = new QFormLayout(GroupDOVIZ);
    CalcDVZ = adli(new TJvCalcEdit(GroupDOVIZ), "CalcDVZ");
    ComboDVZBRM = adli(new QComboBox(GroupDOVIZ), "ComboDVZBRM");
    CheckDVZHSISLE = adli(new QCheckBox(T("Döviz Hesabına işle"), GroupDOVIZ), "CheckDVZHSISLE");
    CalcALIS = adli(new TJvCalcEdit(GroupDOVIZ), "CalcALIS");
    CalcSATIS = adli(new TJvCalcEdit(GroupDOVIZ), "CalcSATIS");
    dl->addRow(T("Döviz Tutarı"), CalcDVZ);
    dl->addRow(T("Döviz Birimi"), ComboDVZBRM);
    dl->addRow(CheckDVZHSISLE);
    dl->addRow(T("Alış Kuru"), CalcALIS);
    dl->addRow(T("Satış Kuru"), CalcSATIS);
    fl->addRow(GroupDOVIZ);
    CheckDVZKUL = adli(new QCheckBox(T("Döviz Kullan"), this), "CheckDVZKUL");
    CheckDVZKUL->hide();
    ana->addLayout(fl);
    auto* bl = new QHBoxLayout;
    BtnUygula = adli(new QPushButton(T("Uygula"), this), "BtnUygula");
    BtnIptal = adli(new QPushButton(T("İptal"), this), "BtnIptal");
    bl->addStretch();
    bl->addWidget(BtnUygula);
    bl->addWidget(BtnIptal);
    ana->addLayout(bl);
    for (TJvCalcEdit* e : {CalcALIS, CalcSATIS}) e->SetDecimalPlaces(KurHassasiyeti);
    CalcKPB->SetDecimalPlaces(KpbHassasiyeti);
    CalcDVZ->SetDecimalPlaces(DvzHassasiyeti);

    TurDegisti();
    const QDate gun = bordro_ ? tarih(bordro_->DateIslem) : QDate();
    tarihYaz(DateISLEM, gun.isValid() ? gun : finans::Bugun());
    tarihYaz(DateVADE, tarih(DateISLEM));
    db::DataSet* c = D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty() ? &D_Cari->Cari_Ds : nullptr;
    CheckDVZKUL->setChecked(DovizKullan() && c && Metin(*c, "DVZKUL") == QLatin1String("1"));
    if (CheckDVZKUL->isChecked()) {
        ComboDovizAktar(*ComboDVZBRM);
        const int i = ComboDVZBRM->findText(Metin(*c, "DVZBRM"));
        if (i >= 0) ComboDVZBRM->setCurrentIndex(i);
        KurAl();
    } else {
        GroupKPBDVZ->hide();
        GroupDOVIZ->hide();
    }
    CalcDVZ->setEnabled(false);

    connect(ComboISTURU, &QComboBox::currentIndexChanged, this, [this] { TurDegisti(); });
    connect(DateISLEM, &QDateEdit::dateChanged, this, sinirda([this] {
                if (!KurlarHesaplaniyor) KurAl();
            }));
    connect(ComboDVZBRM, &QComboBox::currentIndexChanged, this, sinirda([this] {
                if (!KurlarHesaplaniyor) DovizDegisti();
            }));
    for (TJvCalcEdit* e : {CalcKPB, CalcDVZ, CalcALIS, CalcSATIS})
        connect(e, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                    if (!KurlarHesaplaniyor) KurlaCarp();
                }));
    connect(CheckDVZHSISLE, &QCheckBox::toggled, this, sinirda([this] {
                if (!KurlarHesaplaniyor) KurlaCarp();
            }));
    for (QRadioButton* r : {RadioKPB, RadioDVZ})
        connect(r, &QRadioButton::toggled, this, [this] {
            CalcKPB->setEnabled(RadioKPB->isChecked());
            CalcDVZ->setEnabled(RadioDVZ->isChecked());
        });
    connect(BtnUygula, &QPushButton::clicked, this, sinirda([this] { UygulaClick(); }));
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { reject(); });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_CSBordroTkF::~TK_CSBordroTkF() {
    if (K_CSBordroTkF == this) K_CSBordroTkF = nullptr;
}

void TK_CSBordroTkF::TurDegisti() {
    const bool cek = ComboISTURU->currentText() == U("Çek");
    ComboEVRAKTIPI->clear();
    if (cek) ComboEVRAKTIPI->addItems({U("Müşteri Çeki"), U("Kendi Çekim")});
    else ComboEVRAKTIPI->addItems({U("Müşteri Senedi"), QStringLiteral("Kendi Senedim")});
    ComboEVRAKTIPI->setCurrentIndex(0);
}

bool TK_CSBordroTkF::tarihVar() {
    if (tarih(DateISLEM).isValid()) return true;
    finans::Kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbUyari);
    QScopedValueRollback<bool> g(KurlarHesaplaniyor, true);
    CalcKPB->SetValue(0);
    CalcDVZ->SetValue(0);
    DateISLEM->setFocus();
    return false;
}

void TK_CSBordroTkF::KurAl() {
    if (!CheckDVZKUL->isChecked()) return;
    const QDate gun = tarih(DateISLEM);
    if (!tarihVar()) return;
    double alis = CalcALIS->Value(), satis = CalcSATIS->Value();
    if (TD_Cari::KurBul(ComboDVZBRM->currentText(), gun, alis, satis)) {
        QScopedValueRollback<bool> g(KurlarHesaplaniyor, true);
        CalcALIS->SetValue(alis);
        CalcSATIS->SetValue(satis);
    } else {
        QScopedValueRollback<bool> g(KurlarHesaplaniyor, true);
        if (!(CalcALIS->Value() > 0)) CalcALIS->SetValue(0);
        if (!(CalcSATIS->Value() > 0)) CalcSATIS->SetValue(0);
    }
    KurlaCarp();
}

void TK_CSBordroTkF::DovizDegisti() {
    if (!tarihVar()) return;
    if (!Doviz_BirimKontrol(ComboDVZBRM->currentText())) {
        QScopedValueRollback<bool> g(KurlarHesaplaniyor, true);
        if (!(CalcALIS->Value() > 0)) CalcALIS->SetValue(0);
        if (!(CalcSATIS->Value() > 0)) CalcSATIS->SetValue(0);
        finans::Kutu(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."), "Dikkat",
                     finans::mbUyari);
    }
    KurlaCarp();
}

void TK_CSBordroTkF::KurlaCarp() {
    QScopedValueRollback<bool> g(KurlarHesaplaniyor, true);
    if (!CheckDVZKUL->isChecked()) {
        RadioKPB->setChecked(true);
        ComboDVZBRM->setEditable(true);
        ComboDVZBRM->setEditText(QStringLiteral(" "));
        CalcDVZ->SetValue(0);
        return;
    }
    const double alis = CalcALIS->Value(), satis = CalcSATIS->Value();
    if (RadioDVZ->isChecked()) {
        const double kur = finans::AyarAcik("DVZ_ISLEM3") ? alis : satis;
        if (CalcDVZ->Value() == 0) CalcKPB->SetValue(0);
        else if (kur != 0) CalcKPB->SetValue(yuvarla(CalcDVZ->Value() * kur, KpbHassasiyeti));
    } else {
        const double kur = finans::AyarAcik("DVZ_ISLEM1") ? alis : satis;
        if (CalcKPB->Value() == 0) CalcDVZ->SetValue(0);
        else if (kur != 0) CalcDVZ->SetValue(yuvarla(CalcKPB->Value() / kur, DvzHassasiyeti));
    }
}

void TK_CSBordroTkF::UygulaClick() {
    if (!bordro_) return;
    const bool dvz = RadioDVZ->isChecked();
    // the last failing check speaks
    const char* hata = nullptr;
    if (ComboISTURU->currentText().isEmpty()) hata = "İşlem türünü giriniz.";
    if (ComboEVRAKTIPI->currentText().isEmpty()) hata = "Evrak Tipini giriniz.";
    if (!tarih(DateISLEM).isValid()) hata = "İşlem tarihini girmelisiniz.";
    if (!tarih(DateVADE).isValid()) hata = "Vade Başlangıcını giriniz.";
    if (!((dvz ? CalcDVZ : CalcKPB)->Value() > 0)) hata = "İşlem Tutarını giriniz.";
    if (dvz && ComboDVZBRM->currentText().trimmed().isEmpty()) hata = "Döviz birimini giriniz.";
    if (hata) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T(hata));
        return;
    }
    const QString tip = ComboEVRAKTIPI->currentText();
    const bool kendi = tip.startsWith(QStringLiteral("Kendi"));
    const QDate ilk = tarih(DateVADE);
    TZtMemoryData& t = bordro_->CS_T;
    for (int i = 0; i < SpinADET->value(); ++i) {
        bordro_->YeniSatir();
        F(t, "IS_TURU").setValue(ComboISTURU->currentText());
        F(t, "TUTAR_TURU").setValue(kendi ? QStringLiteral("1") : QStringLiteral("0"));
        F(t, "CEK_TIPI").setValue(tip);
        finans::MetinYaz(F(t, "CEK_BANKA"), EditBANKA->text());
        F(t, "TARIHI").setValue(tarih(DateISLEM));
        F(t, "VADE").setValue(ilk.addMonths(SpinAY->value() * i).addDays(qint64(SpinGUN->value()) * i));
        F(t, "KPBDVZ").setValue(dvz ? QStringLiteral("0") : QStringLiteral("1"));
        F(t, "DVZKUL").setValue(CheckDVZKUL->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        F(t, "DVZ_HSISLE").setValue(CheckDVZHSISLE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        finans::MetinYaz(F(t, "DVZBRM"), ComboDVZBRM->currentText());
        F(t, "DVZ_ALIS").setValue(CalcALIS->Value());
        F(t, "DVZ_SATIS").setValue(CalcSATIS->Value());
        if (dvz) F(t, "DOVIZ").setValue(CalcDVZ->Value());
        else F(t, "TUTAR").setValue(CalcKPB->Value());
        t.post();
    }
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Toplu Çek/Senet İşlemi tamamlandı..."));
    accept();
}
