/*
 * Enters an account's carry-over as a single movement, in local money or in a foreign currency.
 * The caller picks one of two stacked groups with KpbGrubu or DovizGrubu, and showEvent then loads
 * precision and currency list. The apply buttons check the input and hand over to yaz, which
 * inserts and posts the row through the shared CariHr_Ds. The dialog closes only after a
 * successful write; otherwise it stays open with the entries kept.
 */
#include "accounts/forms/K_CariDevirU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;
using carif::eylem;

namespace {

// Credit is preselected. The order matters to yaz, which takes index 0 as debit and anything else
// as credit.
TsDBRadioGroup* tarafSecimi(QWidget* sahip, const char* ad) {
    auto* r = adli(new TsDBRadioGroup(sahip), ad);
    r->setTitle(T(" İşlem Türü "));
    r->SetItems({T("Borç"), T("Alacak")});
    r->SetItemIndex(1);
    return r;
}

void bilgi(const char* metin) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(metin));
}

} // namespace

TK_CariDevirF::TK_CariDevirF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CariDevirF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Cari Devir Girişi"));
    ana->addWidget(baslik);
    Gruplar = new QStackedWidget(this);
    ana->addWidget(Gruplar);

    GroupKPB = adli(new QGroupBox(T(" KPB Devir Girişi "), this), "GroupKPB");
    auto* k = new QFormLayout(GroupKPB);
    CalcKPBTUT = adli(new TJvCalcEdit(GroupKPB), "CalcKPBTUT");
    RadioKPBISTUR = tarafSecimi(GroupKPB, "RadioKPBISTUR");
    ZtWinButton1 = adli(new QPushButton(T("İşlemi Uygula"), GroupKPB), "ZtWinButton1");
    ZtWinButton2 = adli(new QPushButton(T("Kapat"), GroupKPB), "ZtWinButton2");
    ZtWinButton2->setToolTip(T("Kapat (Esc)"));
    k->addRow(T("Devir Tutarı"), CalcKPBTUT);
    k->addRow(RadioKPBISTUR);
    auto* kb = new QHBoxLayout;
    kb->addWidget(ZtWinButton1);
    kb->addWidget(ZtWinButton2);
    k->addRow(kb);

    GroupDVZ = adli(new QGroupBox(T(" Döviz Devir "), this), "GroupDVZ");
    auto* d = new QFormLayout(GroupDVZ);
    ComboDVZ = adli(new QComboBox(GroupDVZ), "ComboDVZ");
    CalcDVZTUT = adli(new TJvCalcEdit(GroupDVZ), "CalcDVZTUT");
    RadioDVZISTUR = tarafSecimi(GroupDVZ, "RadioDVZISTUR");
    SpeedButton1 = adli(new QToolButton(GroupDVZ), "SpeedButton1");
    SpeedButton1->setText(T("Uygula"));
    SpeedButton1->setToolTip(T("Devir işlemini uygula"));
    SpeedButton2 = adli(new QToolButton(GroupDVZ), "SpeedButton2");
    SpeedButton2->setText(T("Kapat"));
    d->addRow(T("Döviz Birimi "), ComboDVZ);
    d->addRow(T("Devir Tutarı "), CalcDVZTUT);
    d->addRow(RadioDVZISTUR);
    auto* db = new QHBoxLayout;
    db->addWidget(SpeedButton1);
    db->addWidget(SpeedButton2);
    d->addRow(db);
    Gruplar->addWidget(GroupKPB);
    Gruplar->addWidget(GroupDVZ);

    QAction* kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Wraps a click so that it runs inside the platform boundary; the added return true is there
    // because the boundary expects a result.
    auto sinirda = [](std::function<void()> is) {
        return [is = std::move(is)] {
            platform::runAtBoundary([&] {
                is();
                return true;
            });
        };
    };
    connect(ZtWinButton1, &QPushButton::clicked, this, sinirda([this] { ZtWinButton1Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, sinirda([this] { SpeedButton1Click(); }));
    // Both close buttons trigger the action that Esc triggers, so there is a single way of
    // closing.
    connect(ZtWinButton2, &QPushButton::clicked, kapat, &QAction::trigger);
    connect(SpeedButton2, &QToolButton::clicked, kapat, &QAction::trigger);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

void TK_CariDevirF::KpbGrubu() { Gruplar->setCurrentWidget(GroupKPB); }

void TK_CariDevirF::DovizGrubu(const QString& Simge) {
    Gruplar->setCurrentWidget(GroupDVZ);
    // Kept aside because showEvent empties and refills the list, which would lose a selection made
    // only in the combo box.
    onSecim_ = Simge;
    ComboDVZ->setCurrentIndex(ComboDVZ->findText(Simge));
}

// Runs at every showing, so changed precision settings and currencies are picked up without
// building the form anew.
void TK_CariDevirF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    TZtGenelCmp::JvCalcHassAyarla({CalcKPBTUT}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({CalcDVZTUT}, DvzHassasiyeti, DvzDisplayFormat);
    // symbols only: the blank first item goes
    ComboDVZ->clear();
    ComboDovizAktarBos(*ComboDVZ);
    if (ComboDVZ->count() > 0 && ComboDVZ->itemText(0).trimmed().isEmpty()) ComboDVZ->removeItem(0);
    // With no remembered symbol, or one that is not in the list, the index is -1. Nothing is then
    // selected, and SpeedButton1Click asks for a currency.
    ComboDVZ->setCurrentIndex(onSecim_.isEmpty() ? -1 : ComboDVZ->findText(onSecim_));
}

bool TK_CariDevirF::ZtWinButton1Click() {
    // Zero and negative amounts are both turned away; the side is chosen with the radio group, not
    // by a sign.
    if (!(CalcKPBTUT->Value() > 0)) {
        bilgi("İşlem Tutarını giriniz...");
        CalcKPBTUT->setFocus();
        return false;
    }
    if (!yaz(false)) return false;
    bilgi("Devir işlemi tamamlandı.");
    close();
    return true;
}

bool TK_CariDevirF::SpeedButton1Click() {
    // The currency is checked before the amount, so the first gap gets the message and the focus.
    if (ComboDVZ->currentIndex() < 0 || ComboDVZ->currentText().trimmed().isEmpty()) {
        bilgi("Döviz birimini belirleyiniz..");
        ComboDVZ->setFocus();
        return false;
    }
    if (!(CalcDVZTUT->Value() > 0)) {
        bilgi("Devir tutarını giriniz..");
        CalcDVZTUT->setFocus();
        return false;
    }
    if (!yaz(true)) return false;
    bilgi("Devir işlemi tamamlandı...");
    close();
    return true;
}

// Returns true only if the insert, all the field values and the post went through. The row is
// dated 1 January of the selected working year, due date included, not today.
bool TK_CariDevirF::yaz(bool Doviz) {
    if (!D_Cari) return false;
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    const QDate tarih(SeciliCalismaYili, 1, 1);
    const bool yazildi = platform::runAtBoundary([&] {
        if (!hr.active()) hr.open();
        hr.insert();
        // A foreign entry puts its amount in DOVIZ together with the currency and its flags; a
        // local one fills only TUTAR.
        if (Doviz) {
            f(hr, "DVZKUL").setValue(QStringLiteral("1"));
            f(hr, "KPBDVZ").setValue(QStringLiteral("0"));
            f(hr, "DVZ_HSISLE").setValue(QStringLiteral("1"));
            f(hr, "DVZBRM").setValue(ComboDVZ->currentText());
            f(hr, "TARIHI").setValue(tarih);
            f(hr, "DOVIZ").setValue(CalcDVZTUT->Value());
        } else {
            f(hr, "TARIHI").setValue(tarih);
            f(hr, "TUTAR").setValue(CalcKPBTUT->Value());
        }
        f(hr, "IS_TURU").setValue(QStringLiteral("Devir"));
        f(hr, "VADE").setValue(tarih);
        f(hr, "ACIKLAMA").setValue(T("Devir Girişi"));
        const TsDBRadioGroup* taraf = Doviz ? RadioDVZISTUR : RadioKPBISTUR;
        // The stored values run opposite to the list index: debit, index 0, is written as "1" and
        // credit, index 1, as "0".
        f(hr, "TUTAR_TURU").setValue(taraf->ItemIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        if (Doviz) {
            // Both calls take no arguments, so currency, date and amount have to be in the pending
            // row before them, and they have to come before the post for their results to be saved
            // with it.
            D_Cari->KurAktar();
            D_Cari->KurlaCarp();
        }
        hr.post();
        return true;
    });
    // a refused or failed write leaves no pending row behind
    if (hr.active() && hr.state() == db::DataSetState::Insert) hr.cancel();
    return yazildi;
}
