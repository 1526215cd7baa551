/*
 * Ties the currency controls of a card to the current CariHr_Ds row. A click handler first writes
 * its field into the row if that is being edited, then fetches rates where needed and lets the
 * card convert through Cevir. ObjAyar and RadyoDegisti read the row back to decide which amount
 * can be typed. The card's callbacks are optional and tested before each call.
 */
#include "finance/forms/CariHrDoviz.h"

#include "accounts/D_CariU.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

namespace finansform {

namespace {
TZtAdQuery& hr() { return D_Cari->CariHr_Ds; }
bool bir(db::DataSet& d, const char* a) { return finans::Metin(d, a) == QLatin1String("1"); }
// Flags are stored in the row as the texts "1" and "0", which bir() reads back.
QString kod(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
} // namespace

TCariHrDoviz::TCariHrDoviz(QWidget* Form, const char* DovizAlani, TJvDBCalcEdit* Yerel)
    : QObject(Form), form_(Form), yerel_(Yerel) {
    using finans::T;
    db::DataSource* h = &D_Cari->CariHr_S;
    LabelCariDVZ = bagla(new TsDBText(Form), "LabelCariDVZ", &D_Cari->Cari_S, "DVZBRM");
    DBCheckDVZKUL = bagla(new TsDBCheckBox(Form), "DBCheckDVZKUL", h, "DVZKUL");
    DBCheckDVZKUL->setText(T("Döviz işlemi"));
    DBRadioGroup1 = bagla(new TsDBRadioGroup(Form), "DBRadioGroup1", h, "KPBDVZ");
    DBRadioGroup1->SetItems({T("KPB"), T("Döviz")});
    // The values follow the order of the items: KPB stores "1" and Döviz "0", so KPBDVZ "0" means
    // foreign currency throughout this class.
    DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioGroup1->setToolTip(T("İşlemin Döviz mi Kendi para Biriminiz mi  olduğunu belirleyiniz."));
    GroupBoxDOVIZ = adli(new QGroupBox(T(" Döviz "), Form), "GroupBoxDOVIZ");
    auto* dg = new QGridLayout(GroupBoxDOVIZ);
    RxDBDVZ = bagla(new TJvDBCalcEdit(GroupBoxDOVIZ), "RxDBDVZ", h, DovizAlani);
    DBComboDoviz = bagla(new TsDBComboBox(GroupBoxDOVIZ), "DBComboDoviz", h, "DVZBRM");
    DBCheckDVZHSISLE = bagla(new TsDBCheckBox(GroupBoxDOVIZ), "DBCheckDVZHSISLE", h, "DVZ_HSISLE");
    DBCheckDVZHSISLE->setText(T("Döviz Hesabına işle"));
    for (TsDBCheckBox* k : {DBCheckDVZKUL, DBCheckDVZHSISLE}) {
        k->ValueChecked = QStringLiteral("1");
        k->ValueUnchecked = QStringLiteral("0");
    }
    BitBtnKur = adli(new QToolButton(GroupBoxDOVIZ), "BitBtnKur");
    BitBtnKur->setText(T("Kur"));
    BitBtnKur->setToolTip(T("Cari hareket için geçerli döviz kurları"));
    BtnDovizKayit = adli(new QToolButton(GroupBoxDOVIZ), "BtnDovizKayit");
    BtnDovizKayit->setText(QStringLiteral("..."));
    BtnDovizKayit->setToolTip(T("Döviz Birim Kayıt"));
    dg->addWidget(RxDBDVZ, 0, 0);
    dg->addWidget(DBComboDoviz, 0, 1);
    dg->addWidget(BtnDovizKayit, 0, 2);
    dg->addWidget(DBCheckDVZHSISLE, 1, 0, 1, 2);
    dg->addWidget(BitBtnKur, 1, 2);

    connect(DBRadioGroup1->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, sinirda([this] {
                // Pushes a choice still pending in the data link into the row, since RadyoDegisti
                // decides by what the row holds.
                if (DBRadioGroup1->FDataLink.isModified()) DBRadioGroup1->FDataLink.updateRecord();
                RadyoDegisti();
            }));
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, sinirda([this] { DvzKulTiklandi(); }));
    connect(DBCheckDVZHSISLE, &QCheckBox::clicked, this, sinirda([this] { HsIsleTiklandi(); }));
    connect(DBComboDoviz, &QComboBox::activated, this, sinirda([this] { ComboDegisti(); }));
    connect(BitBtnKur, &QToolButton::clicked, this, sinirda([this] { KurGoster(); }));
    connect(BtnDovizKayit, &QToolButton::clicked, this, sinirda([this] {
                // The unit form may have changed the currencies, so the combo is filled again once
                // it returns.
                DvizSabitleri1Click();
                if (DovizKullan()) ComboDovizAktar(*DBComboDoviz);
            }));
}

void TCariHrDoviz::Hazirla() {
    if (DovizKullan()) ComboDovizAktar(*DBComboDoviz);
}

void TCariHrDoviz::ObjAyar() {
    // Calls can come while the card is hidden or the data module is gone; nothing is touched then.
    if (!D_Cari || (Acik && !Acik())) return;
    const int durum = D_Cari->HareketDovizDurumu();
    const bool dvz = hr().active() && finans::Metin(hr(), "KPBDVZ") == QLatin1String("0");
    LabelCariDVZ->setVisible(durum != 3);
    DBCheckDVZKUL->setVisible(durum != 3);
    DBRadioGroup1->setVisible(durum == 1);
    GroupBoxDOVIZ->setVisible(durum == 1);
    // These two conditions are exact opposites, so one and only one of the amounts can be typed:
    // the foreign one for durum 1 with KPBDVZ "0", the local one in every other case.
    RxDBDVZ->setEnabled(durum == 1 && dvz);
    yerel_->setEnabled(durum != 1 || !dvz);
}

void TCariHrDoviz::KurAktar() {
    // Rows not marked as currency rows take no rates. When the data module's lookup returns false,
    // the card is asked to show its date.
    if (!D_Cari || !hr().active() || !bir(hr(), "DVZKUL")) return;
    if (!D_Cari->KurAktar() && TarihIste) TarihIste();
}

void TCariHrDoviz::ComboDegisti() {
    // The row must hold the new currency before KurAktar, which looks up the rates by the row and
    // not by the combo.
    if (hr().editing()) finans::F(hr(), "DVZBRM").setValue(DBComboDoviz->currentText());
    KurAktar();
    if (Cevir) Cevir();
}

void TCariHrDoviz::DvzKulTiklandi() {
    TZtAdQuery& d = hr();
    // Switching on takes over the account's own currency and its rates. Switching off also clears
    // DVZ_HSISLE, so the row is not posted to a currency account, while DVZBRM stays as it was.
    if (d.editing()) {
        finans::F(d, "DVZKUL").setValue(kod(DBCheckDVZKUL->isChecked()));
        if (bir(d, "DVZKUL")) {
            finans::F(d, "DVZBRM").setValue(finans::F(D_Cari->Cari_Ds, "DVZBRM").value());
            KurAktar();
        } else
            finans::F(d, "DVZ_HSISLE").setValue(QStringLiteral("0"));
    }
    // Runs after the fields are written, because it reads the row to show and enable the controls.
    ObjAyar();
    if (d.editing() && Cevir) Cevir();
}

void TCariHrDoviz::RadyoDegisti() {
    TZtAdQuery& d = hr();
    if (DovizKullan() && d.active() && bir(d, "DVZKUL")) {
        // Item 1 is Döviz, so choosing it writes "0"; any other index writes "1". The field is
        // then read back, so a row that is not being edited keeps its stored choice and the edits
        // follow that.
        if (d.editing()) finans::F(d, "KPBDVZ").setValue(kod(DBRadioGroup1->ItemIndex() != 1));
        const bool dvz = finans::Metin(d, "KPBDVZ") == QLatin1String("0");
        RxDBDVZ->setEnabled(dvz);
        yerel_->setEnabled(!dvz);
        if (Cevir) Cevir();
    } else {
        yerel_->setEnabled(true);
        RxDBDVZ->setEnabled(false);
    }
    if (RadyoSonrasi) RadyoSonrasi();
}

void TCariHrDoviz::HsIsleTiklandi() {
    TZtAdQuery& d = hr();
    if (!d.editing()) return;
    finans::F(d, "DVZ_HSISLE").setValue(kod(DBCheckDVZHSISLE->isChecked()));
    if (Cevir) Cevir();
}

void TCariHrDoviz::KurGoster() {
    // isVisibleTo also holds when the whole form is hidden, so it tests only whether ObjAyar has
    // hidden the currency group. The call below needs its leading "::" to reach the free function
    // instead of this method.
    if (!BitBtnKur->isVisibleTo(form_)) return;
    ::KurGoster(D_Cari->CariHr_S, [this] { KurAktar(); });
    if (Cevir) Cevir();
}

} // namespace finansform
