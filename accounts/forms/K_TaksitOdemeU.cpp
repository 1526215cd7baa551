/*
 * Settles the difference between the planned and the paid amount of the instalment on which
 * D_Cari->CariHr_Ds stands. durumAyarla works out that difference as TaksitFark, positive when too
 * little was paid and negative when too much. Uygula then either leaves things as they are or
 * calls aktar, which carries the difference into later instalments of the same group or has
 * yeniTaksit create one. CariHr_Ds is both the input and the dataset written through, so the
 * caller must place it on the paid instalment before the dialog is built.
 */
#include "accounts/forms/K_TaksitOdemeU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "platform/AppException.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

using namespace cari;
using carif::adli;

TK_TaksitOdemeF::TK_TaksitOdemeF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_TaksitOdemeF"));
    setWindowTitle(T("Taksit Tutar Aktarma"));
    auto* ana = new QVBoxLayout(this);
    LabelUNVANI = adli(new QLabel(this), "LabelUNVANI");
    LabelADSOYAD = adli(new QLabel(this), "LabelADSOYAD");
    LabelMESAJ = adli(new QLabel(this), "LabelMESAJ");
    for (QLabel* l : {LabelUNVANI, LabelADSOYAD, LabelMESAJ}) ana->addWidget(l);
    RadioDRM = adli(new TsDBRadioGroup(this), "RadioDRM");
    RadioDRM->SetItems({T("Bir Sonraki Taksit Hareketine Aktar"), T("Bu Şekilde Kapat")});
    RadioDRM->SetItemIndex(0);
    ana->addWidget(RadioDRM);
    auto* bl = new QHBoxLayout;
    BitBtn1 = adli(new QPushButton(T("Uygula"), this), "BitBtn1");
    BitBtn1->setDefault(true);
    bl->addStretch();
    bl->addWidget(BitBtn1);
    ana->addLayout(bl);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            // The dialog closes only on true; a declined question or a refused carry leaves it
            // open.
            if (Uygula()) accept();
            return true;
        });
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    durumAyarla();
}

void TK_TaksitOdemeF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A show event can come again for the same window, and the title is to be replaced just once.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
}

void TK_TaksitOdemeF::durumAyarla() {
    // Without a current movement the labels stay blank and TaksitFark is not computed.
    if (!D_Cari || !D_Cari->CariHr_Ds.active() || D_Cari->CariHr_Ds.isEmpty()) return;
    db::DataSet& d = D_Cari->CariHr_Ds;
    LabelUNVANI->setText(s(d, "UNVANI"));
    LabelADSOYAD->setText(s(d, "ADSOYAD"));
    // False means the foreign-currency amounts count. That takes currency use in the program as
    // well as both flags on the row; otherwise the local amounts are compared.
    KPBDVZ = !(DovizKullan() && bir(d, "DVZKUL") && bir(d, "DVZ_HSISLE"));
    const double plan = f(d, KPBDVZ ? "TK_TUTAR" : "TK_DOVIZ").asFloat(), odenen = f(d, KPBDVZ ? "TUTAR" : "DOVIZ").asFloat();
    // Plan 100 and paid 80 give 20, an underpayment; plan 100 and paid 130 give -30, shown as 30
    // overpaid.
    TaksitFark = plan - odenen;
    LabelMESAJ->setText(db::formatFloat(KPBDVZ ? KpbDisplayFormat : DvzDisplayFormat, std::fabs(TaksitFark)) +
                        QLatin1Char(' ') + (KPBDVZ ? carif::ayarMetni("PARA_SIMGE") : s(d, "DVZBRM")) +
                        (odenen >= plan ? T(" Fazla Ödenen Taksit Hareketini") : T(" Eksik Ödenen Taksit Hareketini")));
}

bool TK_TaksitOdemeF::Uygula() {
    // Choice 1 accepts the difference and writes nothing.
    if (RadioDRM->ItemIndex() == 1) return true;
    return aktar();
}

namespace {
// A movement of CARIHR by key into the movement dataset.
bool yukle(double Bl) {
    // This replaces the query of the shared dataset, so whatever row it stood on is lost; callers
    // must copy the values they need beforehand. A transaction already running is joined, not
    // restarted. False means the key has no row.
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    hr.close();
    hr.sql() = {QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU = :K")};
    hr.paramByName(QStringLiteral("K")).setValue(Bl);
    if (!hr.transaction().active()) hr.transaction().start();
    hr.open();
    return !hr.isEmpty();
}
} // namespace

// Carries the difference forward by due date. Overpaid by 250 with later plans of 100, 100 and
// 100: the first two are closed and TaksitFark goes from -250 to -150 to -50. The third is larger
// than the 50 left, so its plan drops to 50, and the paid instalment is set to its own plan plus
// 50. Underpaid by 20, the loop stops at the first later instalment, whose plan rises from 100 to
// 120.
bool TK_TaksitOdemeF::aktar() {
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // Copied now because yukle moves the dataset to other rows; kendi is the key for coming back.
    const QDate odeme = f(hr, "TAK_ODTRH").asDate(), vade = f(hr, "VADE").asDate();
    const QVariant tur = f(hr, "TAK_ODTURU").value(), kasa = f(hr, "KASA_ADI").value(), banka = f(hr, "BANKA_ADI").value();
    const double kendi = f(hr, "BLCHKODU").asFloat();
    std::vector<double> sonrakiler;
    {
        TZtAdQuery q(D_Genel->Lumora_DB);
        // Only later due dates qualify, so an unpaid instalment due on the same day is left out.
        // The key settles the order among equal dates.
        q.sql() = {QStringLiteral("SELECT BLCHKODU FROM CARIHR WHERE BLCRKODU = :CR AND TAKSIT='1' AND ODEDI='0' "
                                  "AND VADE > :VADE AND TAKSIT_GRUP_NO = :GRUP ORDER BY VADE, BLCHKODU")};
        q.paramByName(QStringLiteral("CR")).setValue(f(hr, "BLCRKODU").value());
        q.paramByName(QStringLiteral("VADE")).setValue(vade);
        q.paramByName(QStringLiteral("GRUP")).setValue(f(hr, "TAKSIT_GRUP_NO").value());
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        for (; !q.eof(); q.next()) sonrakiler.push_back(f(q, "BLCHKODU").asFloat());
    }
    // With nothing to carry into, an underpayment can become a new instalment if the user agrees.
    // Otherwise a message is shown and nothing changes.
    if (sonrakiler.empty()) {
        if (TaksitFark > 0) {
            if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Eksik ödenen taksit için yeni bir taksit hareketi oluşturulsun mu?")) != mrYes)
                return false;
            return yeniTaksit();
        }
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bu taksit hareketi son taksit hareketidir. Lütfen kontrol ediniz..."), 1);
        return false;
    }
    const int ond = KPBDVZ ? KpbHassasiyeti : DvzHassasiyeti;
    const char* planAlani = KPBDVZ ? "TK_TUTAR" : "TK_DOVIZ";
    const char* odenenAlani = KPBDVZ ? "TUTAR" : "DOVIZ";
    const double fark0 = TaksitFark;
    // the carried instalments and the paid one's adjustment commit together
    try {
        carif::tekIslemde(hr, [&] {
            bool kapandi = false, bitti = true;
            for (double bl : sonrakiler) {
                if (!yukle(bl)) continue;
                const double plan = f(hr, planAlani).asFloat();
                // Rounding both sides keeps floating-point noise out of the comparison: with two
                // decimals, 99.9999999 against 100 counts as equal and closes the instalment. A
                // positive difference stops here at once, since a shortage cannot pay anything
                // off.
                if (SayiYuvarla(std::fabs(TaksitFark), ond) < SayiYuvarla(plan, ond) || TaksitFark > 0) {
                    bitti = false;
                    break;
                }
                hr.edit();
                // A closed instalment takes the payment date, type, cash desk and bank of the
                // payment that covered it.
                f(hr, "ODEDI").setValue(QStringLiteral("1"));
                f(hr, "TAK_ODTRH").setValue(odeme);
                f(hr, "TAK_ODTURU").setValue(tur);
                if (bir(hr, "KPBDVZ")) f(hr, "TUTAR").setValue(f(hr, "TK_TUTAR").value());
                else f(hr, "DOVIZ").setValue(f(hr, "TK_DOVIZ").value());
                f(hr, "KASA_ADI").setValue(kasa);
                f(hr, "BANKA_ADI").setValue(banka);
                TaksitFark += plan;
                hr.post();
                kapandi = true;
            }
            if (!bitti) {
                // the instalment where the carrying stopped takes the rest
                hr.edit();
                // The dataset still stands on the row where the loop broke off. Adding the signed
                // difference lowers the plan after an overpayment and raises it after a shortage;
                // the paid column follows, so the two stay equal.
                const double yeni = f(hr, planAlani).asFloat() + TaksitFark;
                f(hr, planAlani).setValue(yeni);
                f(hr, odenenAlani).setValue(yeni);
                hr.post();
            }
            // If no instalment was closed, the paid row keeps its amount, as the neighbour's new
            // plan already balances it. Otherwise the part used for closed instalments is taken
            // off, leaving plan plus remainder.
            if (kapandi) {
                if (!yukle(kendi)) throw std::runtime_error(T("Ödenen taksit hareketi bulunamadı.").toStdString());
                hr.edit();
                // the program's own adjustment passes the guard on paid amounts
                EskiOdenenTaksit = -1;
                const bool kpb = bir(hr, "KPBDVZ");
                f(hr, kpb ? "TUTAR" : "DOVIZ").setValue(f(hr, kpb ? "TK_TUTAR" : "TK_DOVIZ").asFloat() + std::fabs(TaksitFark));
                hr.post();
            }
        });
    } catch (...) {
        // The loop uses TaksitFark as its running remainder, so it must return to its starting
        // value when the writes fail.
        TaksitFark = fark0;
        throw;
    }
    // CariHr_Ds is still on the single-row query of yukle, so the account's scroll handler is run
    // by hand.
    if (D_Cari->Cari_Ds.active()) D_Cari->Cari_DsAfterScroll(D_Cari->Cari_Ds);
    return true;
}

bool TK_TaksitOdemeF::yeniTaksit() {
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // The source row is read through a query of its own, because insert moves CariHr_Ds onto the
    // new row.
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.sql() = {QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU = :K")};
    q.paramByName(QStringLiteral("K")).setValue(f(hr, "BLCHKODU").value());
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    if (q.isEmpty()) return false;
    carif::tekIslemde(hr, [&] {
        hr.insert();
        if (!bir(q, "KPBDVZ")) {
            // These flags match the test in durumAyarla, so the new row is later compared in its
            // foreign-currency amounts.
            f(hr, "DVZKUL").setValue(QStringLiteral("1"));
            f(hr, "DVZ_HSISLE").setValue(QStringLiteral("1"));
            f(hr, "DVZBRM").setValue(f(q, "DVZBRM").value());
            f(hr, "KPBDVZ").setValue(QStringLiteral("0"));
            const double v = double(SayiYuvarla(TaksitFark, DvzHassasiyeti));
            f(hr, "TK_DOVIZ").setValue(v);
            f(hr, "DOVIZ").setValue(v);
            // TUTAR is not assigned in this branch; the plan copies what the row holds once DOVIZ
            // is set.
            f(hr, "TK_TUTAR").setValue(f(hr, "TUTAR").value());
        } else {
            f(hr, "DVZKUL").setValue(QStringLiteral("0"));
            f(hr, "DVZ_HSISLE").setValue(QStringLiteral("0"));
            f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            const double v = double(SayiYuvarla(TaksitFark, KpbHassasiyeti));
            f(hr, "TK_TUTAR").setValue(v);
            f(hr, "TUTAR").setValue(v);
        }
        for (const char* n : {"TUTAR_TURU", "IS_TURU", "OZEL_KOD", "ACIKLAMA", "BANKA_ADI", "TAKSIT_GRUP_NO"})
            f(hr, n).setValue(f(q, n).value());
        f(hr, "TARIHI").setValue(QDate::currentDate());
        // Qt shortens the day where the next month lacks it: 31 January becomes the last day of
        // February.
        f(hr, "VADE").setValue(f(q, "VADE").asDate().addMonths(1));
        f(hr, "TAKSIT").setValue(QStringLiteral("1"));
        f(hr, "ODEDI").setValue(QStringLiteral("0"));
        hr.post();
    });
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Yeni taksit hareketi kaydedildi."), 1);
    return true;
}

// Runs modally and returns nothing, so a caller cannot tell from here whether the user applied or
// cancelled.
void TaksitOdemeGoster() {
    TK_TaksitOdemeF d(ZtGenel1 ? ZtGenel1->MainForm : nullptr);
    d.exec();
}
