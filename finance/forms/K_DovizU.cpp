/*
 * Shows and edits the rows of the shared dataset D_Genel->Doviz_Ds through one data source, which
 * feeds both a read-only grid and the bound boxes beside it. The constructor only builds and binds
 * the controls. The first show event runs FormShow, which opens the dataset if needed, applies the
 * rate precision and starts a record for a waiting symbol. kapanabilir settles a pending record
 * and lowers the shown flag, so the next show runs FormShow again. The two Execute methods hand
 * control to other currency forms and then either close the card or run FormShow once more.
 */
#include "finance/forms/K_DovizU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

// Follows the card built last, because each constructor overwrites it. The destructor resets it
// only when it still points at the dying card.
TK_DovizF* K_DovizF = nullptr;

// Doviz_S takes the address of the dataset inside D_Genel, so D_Genel must exist before the card
// is built.
TK_DovizF::TK_DovizF(QWidget* owner) : TKartF(owner), Doviz_S(&D_Genel->Doviz_Ds) {
    setObjectName(QStringLiteral("K_DovizF"));
    K_DovizF = this;
    resize(720, 460);
    db::DataSource* s = &Doviz_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    KurGiris = eylem(this, "KurGiris", "Kur Girişi", {}, [this] { KurGirisExecute(); }, "Kur Girişi");
    KurAra = eylem(this, "KurAra", "Kur Ara", {}, [this] { KurAraExecute(); }, "Kur arama");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // This action is left off the toolbar; FormShow passes it to ucSifir. Its handler does nothing
    // while the dataset is closed.
    UcSifir = eylem(this, "UcSifir", "000", {}, [this] {
        if (D_Genel->Doviz_Ds.active()) ucSifirUygula();
    });
    for (QAction* a : {KurGiris, KurAra, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Döviz Birimleri");
    ana->addWidget(ZTFormHeader1);

    auto* govde = new QHBoxLayout;
    DBGrid1 = adli(new TZTRXDBGrid(this), "DBGrid1");
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(s);
    DBGrid1->SetColumns({{QStringLiteral("DOVIZ"), T("Para Birimi")}, {QStringLiteral("SIMGE"), T("Simgesi")}});
    govde->addWidget(DBGrid1, 1);

    auto* kart = new QFormLayout;
    DBEdit1 = bagla(new TsDBEdit(this), "DBEdit1", s, "DOVIZ");
    DBEditSIMGE = bagla(new TsDBEdit(this), "DBEditSIMGE", s, "SIMGE");
    DBEditOZEL = bagla(new TsDBEdit(this), "DBEditOZEL", s, "OZEL_KODU");
    DBEditNOT1 = bagla(new TsDBEdit(this), "DBEditNOT1", s, "ACIKLAMA1");
    DBEditNOT2 = bagla(new TsDBEdit(this), "DBEditNOT2", s, "ACIKLAMA2");
    DBEditKCBIRIM = bagla(new TsDBEdit(this), "DBEditKCBIRIM", s, "KCBIRIM");
    DBEditKCSIMGE = bagla(new TsDBEdit(this), "DBEditKCSIMGE", s, "KCSIMGE");
    kart->addRow(T("Para Birimi"), DBEdit1);
    kart->addRow(T("Simgesi"), DBEditSIMGE);
    kart->addRow(T("Özel Kod"), DBEditOZEL);
    kart->addRow(T("Not"), DBEditNOT1);
    kart->addRow(QString(), DBEditNOT2);
    auto* kucuk = new QHBoxLayout;
    kucuk->addWidget(DBEditKCBIRIM, 1);
    kucuk->addWidget(new QLabel(T("Simgesi"), this));
    kucuk->addWidget(DBEditKCSIMGE);
    kart->addRow(T("Küçük Birimi"), kucuk);
    DBRadioORAN = bagla(new TsDBRadioGroup(this), "DBRadioORAN", s, "ORAN");
    DBRadioORAN->setTitle(T("Oran"));
    DBRadioORAN->SetItems({QStringLiteral("1/10"), QStringLiteral("1/100"), QStringLiteral("1/1000"),
                           QStringLiteral("1/10000")});
    // The field holds a position code and not the ratio itself: picking 1/100 stores 2. Items and
    // Values are matched by index, so both lists must keep the same order.
    DBRadioORAN->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    kart->addRow(DBRadioORAN);
    DBRadioHASSAS = bagla(new TsDBRadioGroup(this), "DBRadioHASSAS", s, "KUR_HASSASIYET");
    DBRadioHASSAS->setTitle(T(" Kur Down.da Sağdan Hassasiyet"));
    DBRadioHASSAS->SetItems({T("Yok"), T("1 Basamak"), T("2 Basamak"), T("3 Basamak"), T("4 Basamak"), T("5 Basamak")});
    // Here the code equals the number of digits, with 0 for none.
    DBRadioHASSAS->Values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                             QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    kart->addRow(DBRadioHASSAS);
    DBCheckGUNLUK = bagla(new TsDBCheckBox(this), "DBCheckGUNLUK", s, "GUNLUKKUR");
    DBCheckGUNLUK->setText(T("Günlük Kur girilmesi için uyar"));
    DBCheckGUNLUK->ValueChecked = QStringLiteral("1");
    DBCheckGUNLUK->ValueUnchecked = QStringLiteral("0");
    kart->addRow(DBCheckGUNLUK);
    GroupBoxKUR = adli(new QGroupBox(T(" Geçerli Kurlar "), this), "GroupBoxKUR");
    auto* kur = new QFormLayout(GroupBoxKUR);
    DBDateTARIH = bagla(new TsDBDateEdit(GroupBoxKUR), "DBDateTARIH", s, "TARIH");
    RxDBALIS = bagla(new TJvDBCalcEdit(GroupBoxKUR), "RxDBALIS", s, "ALIS");
    RxDBSATIS = bagla(new TJvDBCalcEdit(GroupBoxKUR), "RxDBSATIS", s, "SATIS");
    ucSifirEtiketi({RxDBALIS, RxDBSATIS});
    kur->addRow(T("Tarih"), DBDateTARIH);
    kur->addRow(T("Alış"), RxDBALIS);
    kur->addRow(T("Satış"), RxDBSATIS);
    kart->addRow(GroupBoxKUR);
    govde->addLayout(kart, 2);
    ana->addLayout(govde, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);

    KartKisayollari(this, D_Genel->Doviz_Ds);
    // This list serves both key filters below. The two radio groups are not in it, and a new box
    // needs an entry here to get the same key handling.
    const QList<QWidget*> kutular = {DBEdit1, DBEditSIMGE, DBEditOZEL, DBEditNOT1, DBEditNOT2, DBEditKCBIRIM,
                                     DBEditKCSIMGE, DBDateTARIH, RxDBALIS, RxDBSATIS, DBCheckGUNLUK};
    tusfiltre::KesmeYok(kutular);
    tusfiltre::EnterIleGec(this, kutular);
    // Whether a rate search is registered is read once, while the card is being built.
    KurAra->setEnabled(bool(doviz::formlar().KurArama));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_DovizF::~TK_DovizF() {
    // the grid gives the shared dataset its close handler back while our source still lives
    DBGrid1->SetDataSource(nullptr);
    // A normal close has already lowered both flags in kapanabilir. This covers a card destroyed
    // while it is still shown.
    if (gosterildi_) DovizKartiAcik = false;
    if (K_DovizF == this) K_DovizF = nullptr;
}

// Qt also sends show events when a minimised window returns, so the flag limits FormShow to one
// run per opening. It is raised first so that a nested show event cannot enter FormShow again.
void TK_DovizF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    FormShow();
}

// Runs at the first show and again when a switch to another currency form leaves the card open, so
// each step has to tolerate an open dataset.
void TK_DovizF::FormShow() {
    baslikAl(this);
    DBEdit1->setFocus();
    DovizKartiAcik = true;
    FormGecisIstendi = false;
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
        d.open();
    }
    TZtGenelCmp::JvCalcHassAyarla({RxDBALIS, RxDBSATIS}, KurHassasiyeti, KurDisplayFormat);
    // The waiting symbol is cleared once used; otherwise the next run of FormShow would append
    // another record for it.
    if (!YeniDovizSimgesi.isEmpty()) {
        d.append();
        finans::F(d, "SIMGE").setValue(YeniDovizSimgesi);
        YeniDovizSimgesi.clear();
    }
    ucSifir(UcSifir);
    // The symbol can be typed for a new record and is locked for a stored one. The state must be
    // read after the append above, or a record started there would find its box disabled.
    DBEditSIMGE->setEnabled(d.state() == db::DataSetState::Insert);
}

// A false answer from KayitKapanisi keeps the card open with its flags untouched and the currency
// lists not reloaded.
bool TK_DovizF::kapanabilir() {
    if (!KayitKapanisi(D_Genel->Doviz_Ds)) return false;
    Doviz_BirimleriYukle();
    DovizKartiAcik = false;
    gosterildi_ = false;
    return true;
}

// Refuses while a record is being edited, and then when there is no currency to enter a rate for.
// The result of FormGecisi decides between closing the card and refreshing it.
void TK_DovizF::KurGirisExecute() {
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (d.editing()) {
        finans::Kutu(T("Lütfen Para Birimi kaydını tamamlayınız"), "Dikkat", finans::mbBilgi);
        return;
    }
    if (!d.active() || d.isEmpty()) {
        finans::Kutu(T("Öncelikle Para Birimi kaydetmelisiniz."), "Dikkat", finans::mbUyari);
        return;
    }
    const bool kapan = doviz::FormGecisi(51, 53, [] {
        // Both globals are set before the entry form opens, so it starts with the new-record flag
        // up and no symbol left from an earlier opening.
        KurGirisYeniKayit = true;
        YeniKurSimgesi.clear();
        doviz::KurGirisAc({});
    });
    if (kapan) close();
    else FormShow();
}

void TK_DovizF::KurAraExecute() {
    // The method is public and can be called without the action, so it checks for itself that the
    // search is available.
    if (!KurAra->isEnabled()) return;
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (d.editing()) {
        finans::Kutu(T("Lütfen Para Birimi kaydını tamamlayınız."), "Dikkat", finans::mbBilgi);
        return;
    }
    if (!d.active() || d.isEmpty()) {
        finans::Kutu(T("Öncelikle Para Birimi kaydetmelisiniz."), "Dikkat", finans::mbBilgi);
        return;
    }
    if (doviz::FormGecisi(51, 52, [] { Kurarama1Click(); })) close();
    else FormShow();
}
