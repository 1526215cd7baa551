/*
 * Works out a late-payment penalty in a modal dialog and posts it as account movements.
 * VadeFarkiGoster creates the dialog, DurumAyarla hands it the account, currency, side and amount,
 * and Hesapla keeps the penalty in step with the days and the rate. Uygula then checks the input,
 * finds the local amount and has hareketYaz write the rows on D_Cari's movement dataset.
 * DurumAyarla has to run before Uygula, which relies on the account key, currency and side stored
 * there.
 */
#include "accounts/forms/K_CariVadeFarkiU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/K_RenkAyarU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;

namespace {
// The monthly percent kept between runs.
QString oranDosyasi() { return TZtGenelCmp::ProgramDizini() + QStringLiteral("Settings/Ini/K_CariVadeFarkiF.ini"); }
} // namespace

TK_CariVadeFarkiF::TK_CariVadeFarkiF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CariVadeFarkiF"));
    setWindowTitle(T("Gecikme Cezası İşlemleri"));
    auto* ana = new QVBoxLayout(this);
    auto* fl = new QFormLayout;
    ana->addLayout(fl);
    auto tutar = [&](const char* ad) { return adli(new TJvCalcEdit(this), ad); };
    CalcTUTAR = tutar("CalcTUTAR");
    CalcTUTAR->setReadOnly(true);
    LabelPARA1 = adli(new QLabel(this), "LabelPARA1");
    LabelPARA2 = adli(new QLabel(this), "LabelPARA2");
    auto* tl = new QHBoxLayout;
    tl->addWidget(CalcTUTAR);
    tl->addWidget(LabelPARA1);
    fl->addRow(T("Islem Tutarı"), tl);
    CalcGCGN = tutar("CalcGCGN");
    CalcGCGN->SetDecimalPlaces(0);
    fl->addRow(T("Gecikme Günü"), CalcGCGN);
    CalcORAN = tutar("CalcORAN");
    CalcORAN->SetDecimalPlaces(3);
    fl->addRow(T("Aylık Gecikme Oranı %"), CalcORAN);
    CalcGCTUTAR = tutar("CalcGCTUTAR");
    auto* gl = new QHBoxLayout;
    gl->addWidget(CalcGCTUTAR);
    gl->addWidget(LabelPARA2);
    fl->addRow(T("Gecikme Cezası"), gl);
    EditACIKLAMA = adli(new QLineEdit(this), "EditACIKLAMA");
    EditACIKLAMA->setMaxLength(60);
    fl->addRow(T("Açıklama"), EditACIKLAMA);
    CheckTAHSIL = adli(new QCheckBox(T("Tahsil Edildi"), this), "CheckTAHSIL");
    CheckTAHSIL->setChecked(true);
    fl->addRow(CheckTAHSIL);
    ComboKASA = adli(new QComboBox(this), "ComboKASA");
    // The blank entry stands for no cash desk; Uygula trims the text and refuses it while
    // CheckTAHSIL is ticked.
    ComboKASA->addItem(QStringLiteral(" "));
    ComboKasaAktar(*ComboKASA);
    fl->addRow(T(" Kasa Seçimi "), ComboKASA);
    auto* bl = new QHBoxLayout;
    ZtWinButton1 = adli(new QPushButton(T("Uygula"), this), "ZtWinButton1");
    ZtWinButton2 = adli(new QPushButton(T("İptal"), this), "ZtWinButton2");
    bl->addStretch();
    bl->addWidget(ZtWinButton1);
    bl->addWidget(ZtWinButton2);
    ana->addLayout(bl);
    connect(ZtWinButton1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            // A refusal returns false and leaves the dialog open with the input intact.
            if (Uygula()) accept();
            return true;
        });
    });
    connect(ZtWinButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CalcGCGN, &TJvCalcEdit::ValueChanged, this, [this] { Hesapla(); });
    // The rate is stored on every change, not on "Uygula", so it is kept even when the dialog is
    // cancelled.
    connect(CalcORAN, &TJvCalcEdit::ValueChanged, this, [this] {
        Hesapla();
        QSettings(oranDosyasi(), QSettings::IniFormat).setValue(QStringLiteral("CalcORAN.Value"), CalcORAN->Value());
    });
    // Without a stored rate this gives 0, and Hesapla then leaves the penalty alone until a rate
    // is entered.
    CalcORAN->SetValue(QSettings(oranDosyasi(), QSettings::IniFormat).value(QStringLiteral("CalcORAN.Value"), 0).toDouble());
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

void TK_CariVadeFarkiF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
}

void TK_CariVadeFarkiF::DurumAyarla(double BlCariKodu, const QString& Hesap2, const QString& TutarTuru,
                                    const QString& Aciklama, const QString& Kasa_Adi, double IslemTutari,
                                    int GecikmeGunu) {
    BlCrKodu = BlCariKodu;
    Hesap = Hesap2;
    Tutar_Turu = TutarTuru;
    // Hesap is local money when it equals the configured PARA_SIMGE; that choice sets the decimals
    // and display format of both amounts.
    const bool kpb = Hesap == carif::ayarMetni("PARA_SIMGE");
    TZtGenelCmp::JvCalcHassAyarla({CalcTUTAR, CalcGCTUTAR}, kpb ? KpbHassasiyeti : DvzHassasiyeti,
                                  kpb ? KpbDisplayFormat : DvzDisplayFormat);
    CalcTUTAR->SetValue(IslemTutari);
    CalcGCGN->SetValue(GecikmeGunu);
    EditACIKLAMA->setText(Aciklama);
    LabelPARA1->setText(Hesap);
    LabelPARA2->setText(Hesap);
    // A name missing from the list gives index -1 and so an empty text, which Uygula treats like
    // the blank entry.
    ComboKASA->setCurrentIndex(ComboKASA->findText(Kasa_Adi));
    // CalcTUTAR has no change handler, so a new amount reaches the penalty only through this call.
    Hesapla();
}

void TK_CariVadeFarkiF::Hesapla() {
    const double oran = CalcORAN->Value();
    // A month counts as 30 days: 45 days at 4 percent on 1000 gives 1.5 * 4 / 100 * 1000 = 60.
    // With a rate of zero or less a penalty typed by hand stays; with a positive rate the next
    // change of days or rate overwrites it.
    if (oran > 0) CalcGCTUTAR->SetValue(CalcGCGN->Value() / 30.0 * oran / 100.0 * CalcTUTAR->Value());
}

bool TK_CariVadeFarkiF::Uygula() {
    const double ceza = CalcGCTUTAR->Value();
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(ceza > 0)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Gecikme cezasını girmelisiniz."), 1);
        return false;
    }
    if (CheckTAHSIL->isChecked() && ComboKASA->currentText().trimmed().isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Kasa adını giriniz."), 1);
        return false;
    }
    // a currency penalty also carries its local amount, at today's rate
    const bool kpb = Hesap == carif::ayarMetni("PARA_SIMGE");
    // Rounded once here, so the penalty, its collection and the conversion all start from the same
    // figure.
    const double tutar = double(SayiYuvarla(ceza, kpb ? KpbHassasiyeti : DvzHassasiyeti));
    double yerel = tutar;
    if (!kpb) {
        double alis = 0, satis = 0;
        const QDate bugun = QDate::currentDate();
        const std::optional<double> v =
            TD_Cari::KurBul(Hesap, bugun, alis, satis) ? TD_Cari::KurlaCevir(tutar, 3, alis, satis) : std::nullopt;
        // Without a rate for today, or when the conversion yields zero, nothing has been written
        // yet and the dialog stays open.
        if (!v || *v == 0) {
            kutu(Hesap + QLatin1Char(' ') + bugun.toString(QStringLiteral("dd.MM.yyyy")) +
                     T(" tarihli kur bulunamadı. Gecikme cezası kaydedilmedi."),
                 "Bilgi", 0x40);
            return false;
        }
        yerel = *v;
    }
    // hareketYaz puts no account key in the row, so the account loaded in D_Cari must be the
    // dialog's own; it is loaded only when another one, or none, is there.
    if (!D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty() || f(D_Cari->Cari_Ds, "BLCRKODU").asFloat() != BlCrKodu)
        if (!carif::CariYukle(BlCrKodu)) return false;
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    if (!hr.active()) hr.open();
    const db::Bookmark yer = hr.bookmark();
    // the penalty and its collection commit together or not at all
    carif::tekIslemde(hr, [&] {
        // The penalty goes on the side opposite Tutar_Turu and the collection on Tutar_Turu
        // itself. With "1", the "Evrak" row gets "0" and the "Nakit" row "1" for the same amount,
        // so the two offset each other.
        hareketYaz(Tutar_Turu == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"), QStringLiteral("Evrak"),
                   tutar, yerel);
        if (CheckTAHSIL->isChecked()) hareketYaz(Tutar_Turu, QStringLiteral("Nakit"), tutar, yerel);
    });
    // The inserts move the cursor, so the user's row is restored if its bookmark still holds.
    if (hr.bookmarkValid(yer)) hr.gotoBookmark(yer);
    return true;
}

// Inserts and posts one movement. Tutar is in the currency of Hesap and Kpb in local money; for a
// local account the two are equal and DVZBRM and DOVIZ are not set.
void TK_CariVadeFarkiF::hareketYaz(const QString& Taraf, const QString& Tur, double Tutar, double Kpb) {
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    hr.insert();
    const bool kpb = Hesap == carif::ayarMetni("PARA_SIMGE");
    const QString e = QStringLiteral("1"), h = QStringLiteral("0");
    f(hr, "DVZKUL").setValue(kpb ? h : e);
    f(hr, "DVZ_HSISLE").setValue(kpb ? h : e);
    f(hr, "KPBDVZ").setValue(kpb ? e : h);
    if (!kpb) {
        f(hr, "DVZBRM").setValue(Hesap);
        f(hr, "DOVIZ").setValue(Tutar);
    }
    {
        // the amounts as computed here; the movement's own conversion stays out
        const bool serbest = CariKurHesapSerbest;
        CariKurHesapSerbest = false;
        // Written after DOVIZ, so the local amount worked out in Uygula is the last one set.
        f(hr, "TUTAR").setValue(Kpb);
        CariKurHesapSerbest = serbest;
    }
    f(hr, "TUTAR_TURU").setValue(Taraf);
    f(hr, "IS_TURU").setValue(Tur);
    f(hr, "TARIHI").setValue(QDate::currentDate());
    f(hr, "OZEL_KOD").setValue(T("Gecikme Cezası"));
    f(hr, "ACIKLAMA").setValue(EditACIKLAMA->text());
    f(hr, "VADE").setValue(QDate::currentDate());
    f(hr, "CEK_BAGNO").clear();
    f(hr, "CEK_TIPI").clear();
    // Only the collection names a cash desk; the penalty row is written without one even if a desk
    // is selected.
    if (Tur == QLatin1String("Nakit")) f(hr, "KASA_ADI").setValue(ComboKASA->currentText());
    hr.post();
}

void VadeFarkiGoster(double BlCariKodu, const QString& Hesap, const QString& TutarTuru, const QString& Aciklama,
                     const QString& KasaAdi, double Tutar, int Gun) {
    // Lives on the stack for the length of exec, whose result is dropped, so the caller does not
    // learn whether a penalty was posted.
    TK_CariVadeFarkiF d(ZtGenel1 ? ZtGenel1->MainForm : nullptr);
    d.DurumAyarla(BlCariKodu, Hesap, TutarTuru, Aciklama, KasaAdi, Tutar, Gun);
    d.exec();
}
