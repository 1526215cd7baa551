/*
 * Edits one bank movement and keeps the card's locks, currency display and cheque states in step
 * with the current row. The fields are bound to two data sources, one for the account and one for
 * the movement, so opening a row in the data module fills the card. The first show runs formShow,
 * which publishes the card through BankaHrKarti; kapanabilir withdraws it and closes both
 * datasets. BulExecute, KartAcExecute and SiraliGit change or revisit the row and then call
 * DovizKilitAyarla, because nothing here recalculates the display by itself when the row changes.
 */
#include "finance/forms/K_BankaHrkU.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Kod;
using finans::Metin;
using finans::T;

namespace {

TZtAdQuery& hr() { return D_Banka->BankaHr_Ds; }

// Changes the Base role, the background of an entry field, while yaziRengi changes WindowText, the
// text of a label. Both start from the widget's own palette so that its other colours stay.
void zemin(QWidget* w, ztcolor::TColor Renk) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ztcolor::toQColor(Renk));
    w->setPalette(p);
}
void yaziRengi(QWidget* w, const QColor& Renk) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Renk);
    w->setPalette(p);
}

// Backgrounds of the amount boxes, for an account in a foreign currency and for one in the local
// currency.
constexpr ztcolor::TColor kDovizZemin = 9699219, kYerelZemin = 10205695;

} // namespace

TK_BankaHrkF::TK_BankaHrkF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_BankaHrkF"));
    resize(680, 480);
    db::DataSource* s = &D_Banka->BankaHr_S;
    db::DataSource* b = &D_Banka->Banka_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Banka  Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    KartAc = eylem(this, "KartAc", "Bnk.Krt.Aç", QKeySequence(Qt::Key_F9), [this] { KartAcExecute(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (hr().active()) ucSifirUygula();
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    for (QAction* a : {Bul, KartAc, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Banka Hareket Girişi");
    ana->addWidget(ZTFormHeader1);

    // the account
    auto* ust = new QFormLayout;
    // The texts made here read Banka_S, the account row, while the fields on the tab page below
    // are bound to BankaHr_S, the movement row.
    const auto metin = [&](const char* ad, const char* alan, const char* baslik) {
        auto* t = bagla(new TsDBText(this), ad, b, alan);
        ust->addRow(T(baslik), t);
        return t;
    };
    DBTextBLBKKODU = metin("DBTextBLBKKODU", "BLBKKODU", "Bil.Kodu ");
    DBTextBANKA_ADI = metin("DBTextBANKA_ADI", "BANKA_ADI", "Banka Adı");
    DBTextSUBESI = metin("DBTextSUBESI", "SUBESI", "Şubesi");
    DBTextHESAP_NO = metin("DBTextHESAP_NO", "HESAP_NO", "Hesap No");
    DBTextHESAP_TURU = metin("DBTextHESAP_TURU", "HESAP_TURU", "Hesap Türü");
    ana->addLayout(ust);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Banka Hareket Bilgileri");
    ana->addWidget(PageControl1, 1);
    auto* sol = new QFormLayout;
    DBText1 = bagla(new TsDBText(TabSheet1), "DBText1", s, "BLBHKODU");
    DBEdit3 = bagla(new TsDBEdit(TabSheet1), "DBEdit3", s, "OZEL_KODU");
    DBEditEN = bagla(new TsDBEdit(TabSheet1), "DBEditEN", s, "EVRAK_NO");
    DBDateEdit1 = bagla(new TsDBDateEdit(TabSheet1), "DBDateEdit1", s, "TARIHI");
    DBComboBox1 = bagla(new TsDBComboBox(TabSheet1), "DBComboBox1", s, "IS_TURU");
    DBComboBox1->addItems({T("Nakit"), T("Kredi Kartı"), T("Slip"), T("Havale"), T("EFT"), T("Dekont")});
    DBDateEdit2 = bagla(new TsDBDateEdit(TabSheet1), "DBDateEdit2", s, "VADE");
    DBRadioGroup2 = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioGroup2", s, "TUTAR_TURU");
    DBRadioGroup2->setTitle(T("Tutar Türü"));
    DBRadioGroup2->SetItems({T("Bankadan Çıkan"), T("Bankaya Giren")});
    // Values pair with the items by position: the first, money leaving the bank, stores "1" and
    // the second, money coming in, stores "0". HrObjAyarla tests for the same "1", so the two
    // lists must keep the same order.
    DBRadioGroup2->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBEdit1 = bagla(new TsDBEdit(TabSheet1), "DBEdit1", s, "ACIKLAMA");
    sol->addRow(T("Bil.Kodu"), DBText1);
    sol->addRow(T("Özel Kod"), DBEdit3);
    sol->addRow(T("Evrak No"), DBEditEN);
    sol->addRow(T("İşlem Tarihi"), DBDateEdit1);
    sol->addRow(T("İşlem Türü"), DBComboBox1);
    sol->addRow(T("Vadesi"), DBDateEdit2);
    sol->addRow(DBRadioGroup2);
    sol->addRow(T("Açıklama  "), DBEdit1);

    auto* sag = new QVBoxLayout;
    GroupBoxTUTAR = adli(new QGroupBox(T(" İşlem Tutarı "), TabSheet1), "GroupBoxTUTAR");
    auto* tl = new QGridLayout(GroupBoxTUTAR);
    RxDBTUTAR = bagla(new TJvDBCalcEdit(GroupBoxTUTAR), "RxDBTUTAR", s, "TUTARI");
    LabelHESAP = adli(new QLabel(GroupBoxTUTAR), "LabelHESAP");
    RxDBKPB = bagla(new TJvDBCalcEdit(GroupBoxTUTAR), "RxDBKPB", s, "KPB_TUTAR");
    LabelPARA = adli(new QLabel(GroupBoxTUTAR), "LabelPARA");
    tl->addWidget(RxDBTUTAR, 0, 0);
    tl->addWidget(LabelHESAP, 0, 1);
    tl->addWidget(RxDBKPB, 1, 0);
    tl->addWidget(LabelPARA, 1, 1);
    ucSifirEtiketi({RxDBTUTAR, RxDBKPB});
    GroupBoxCS = adli(new QGroupBox(T(" Çek/Senet İşlemleri "), TabSheet1), "GroupBoxCS");
    auto* cl = new QFormLayout(GroupBoxCS);
    DBComboBox2 = bagla(new TsDBComboBox(GroupBoxCS), "DBComboBox2", s, "CS_DURUMU");
    DBDateEdit3 = bagla(new TsDBDateEdit(GroupBoxCS), "DBDateEdit3", s, "CS_ODEMETARIHI");
    cl->addRow(QString(), DBComboBox2);
    cl->addRow(T("Tahsil/Tediye Tarihi"), DBDateEdit3);
    sag->addWidget(GroupBoxTUTAR);
    sag->addWidget(GroupBoxCS);
    sag->addStretch();
    auto* sayfa = new QHBoxLayout(TabSheet1);
    sayfa->addLayout(sol, 1);
    sayfa->addLayout(sag, 1);

    QToolButton* dugmeler[4] = {};
    PanelSRER = siraliPanel(this, "PanelSRER", [this](int Yon) { SiraliGit(Yon); }, dugmeler);
    ZtWinFIRST = dugmeler[0];
    ZtWinPRIOR = dugmeler[1];
    ZtWinNEXT = dugmeler[2];
    ZtWinLAST = dugmeler[3];
    ana->addWidget(PanelSRER);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    DBNavigator1->SetVisibleButtons({nbInsert, nbDelete, nbEdit, nbPost, nbCancel});
    ana->addWidget(DBNavigator1);

    KartKisayollari(this, hr(), [] { sil(hr(), "Öncelikle Banka Hareket kaydını tamamlayınız..."); });
    tusfiltre::KesmeYok({DBEdit3});
    tusfiltre::EnterIleGec(this, {DBEdit3, DBEditEN, DBDateEdit1, DBDateEdit2, DBEdit1, RxDBTUTAR, RxDBKPB, DBDateEdit3});
    tusfiltre::SadeceListe(this, {DBComboBox1, DBComboBox2});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Covers a card destroyed without passing through kapanabilir. The pointer is cleared only if it
// still names this card, and the open flag only if this card was shown and not yet closed, so
// another card's registration is left alone.
TK_BankaHrkF::~TK_BankaHrkF() {
    DBNavigator1->SetDataSource(nullptr);
    if (BankaHrKarti == this) BankaHrKarti = nullptr;
    if (gosterildi_) BankaHrkKartAcik = false;
}

// A window can be shown several times during one opening, for example after being minimised, and
// formShow must not run again then, as it may close the datasets. kapanabilir clears the flag, so
// a card that is closed and shown again is prepared afresh.
void TK_BankaHrkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// Settles the datasets first and the locks and currency display afterwards, since those are worked
// out from whatever row is then open.
void TK_BankaHrkF::formShow() {
    baslikAl(this);
    BankaHrkKartAcik = true;
    BankaHrKarti = this;
    ucSifir(UcSifir);
    PageControl1->setCurrentIndex(0);
    DBEdit3->setFocus();
    // from the menu the card starts blank: the account comes with F5
    if (BankaHrAcilis != QLatin1String(kBankaHrAramadan)) {
        hr().close();
        D_Banka->Banka_Ds.close();
    }
    // The account card can be opened only if it is registered with the menu; KartAcExecute relies
    // on this enabled state as its own guard.
    KartAc->setEnabled(anamenu::Kayitli(QStringLiteral("TK_BankaF")));
    DovizKilitAyarla();
    // The walking buttons need both the open list, whose query they move, and the caller's
    // permission in SiraliErisim.
    PanelSRER->setVisible(BankaHrkListeAcik && SiraliErisim);
}

// Asks about a pending row before anything is released: when KayitKapanisi refuses, the card stays
// published and its datasets stay open. Without the data module there is nothing left to save or
// close.
bool TK_BankaHrkF::kapanabilir() {
    if (!D_Banka) return true;
    if (!KayitKapanisi(hr())) return false;
    BankaHrkKartAcik = false;
    if (BankaHrKarti == this) BankaHrKarti = nullptr;
    D_Banka->Banka_Ds.close();
    hr().close();
    gosterildi_ = false;
    return true;
}

// ---- what the bank module calls

void TK_BankaHrkF::TarihleriBugun() {
    // Fills only the dates that are still empty, so a date already entered is kept.
    for (TsDBDateEdit* d : {DBDateEdit1, DBDateEdit2})
        if (!d->Date().isValid()) d->SetDate(finans::Bugun());
}

// Call this after each change of row or account; both parts read the current row and keep no state
// of their own.
void TK_BankaHrkF::DovizKilitAyarla() {
    DovizObjAyar();
    HrObjAyarla();
}

// TUTARI leads to the amount box; any other field name falls back to the special code box.
void TK_BankaHrkF::Odakla(const QString& Alan) {
    PageControl1->setCurrentIndex(0);
    QWidget* w = Alan == QLatin1String("TUTARI") ? static_cast<QWidget*>(RxDBTUTAR) : DBEdit3;
    if (ZtGenel1) ZtGenel1->SetFocus(w);
    else w->setFocus();
}

// Chooses the account currency in a fixed order: the movement row, then the account row, then the
// local symbol. With a local symbol of TL, a movement in USD gives the foreign colours and formats
// and shows the KPB_TUTAR box; with both datasets closed the currency is TL and that box is
// hidden.
void TK_BankaHrkF::DovizObjAyar() {
    TZtAdQuery& h = hr();
    const QString simge = finans::Ayar("PARA_SIMGE");
    const QString hesap = h.active() && !h.isEmpty() ? Metin(h, "HESAP_TURU")
                          : D_Banka->Banka_Ds.active() && !D_Banka->Banka_Ds.isEmpty()
                              ? Metin(D_Banka->Banka_Ds, "HESAP_TURU")
                              : simge;
    const bool doviz = hesap != simge;
    if (doviz) {
        TZtGenelCmp::JvCalcHassAyarla({RxDBTUTAR}, DvzHassasiyeti, DvzDisplayFormat);
        zemin(RxDBTUTAR, kDovizZemin);
        yaziRengi(LabelHESAP, QColor(128, 128, 0));
    } else {
        TZtGenelCmp::JvCalcHassAyarla({RxDBTUTAR}, KpbHassasiyeti, KpbDisplayFormat);
        zemin(RxDBTUTAR, kYerelZemin);
        yaziRengi(LabelHESAP, QColor(0, 0, 128));
    }
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    zemin(RxDBKPB, kYerelZemin);
    LabelHESAP->setText(hesap);
    LabelPARA->setText(simge);
    RxDBKPB->setVisible(doviz);
    LabelPARA->setVisible(doviz);
}

// Derives the locks from the link codes of the row. A positive BLCSKODU, BLCHKODU or BLPRKODU
// locks type, date, direction and amount, while BLKHKODU alone locks only the type. For example,
// BLKHKODU 15 with the other three at 0 leaves date and amount editable. With no row everything is
// unlocked and the cheque box is hidden.
void TK_BankaHrkF::HrObjAyarla() {
    TZtAdQuery& h = hr();
    const bool satir = h.active() && !h.isEmpty();
    const bool cek = satir && Kod(h, "BLCSKODU") > 0;
    const bool bagli = satir && (cek || Kod(h, "BLCHKODU") > 0 || Kod(h, "BLPRKODU") > 0);
    DBComboBox1->setEnabled(!bagli && !(satir && Kod(h, "BLKHKODU") > 0));
    for (QWidget* w : {static_cast<QWidget*>(DBDateEdit1), static_cast<QWidget*>(DBRadioGroup2),
                       static_cast<QWidget*>(GroupBoxTUTAR)})
        w->setEnabled(!bagli);
    GroupBoxCS->setVisible(cek);
    if (cek) {
        // Clearing and refilling the list changes the current item; the blocker keeps those
        // changes from being signalled as if the user had picked a state.
        const QSignalBlocker k(DBComboBox2);
        DBComboBox2->clear();
        if (Metin(h, "TUTAR_TURU") != QLatin1String("1"))
            DBComboBox2->addItems({T("Bankada"), T("Tahsil Edildi"), T("Protesto Oldu"), T("İade Alındı")});
        else
            DBComboBox2->addItems({T("Banka İşlemli"), T("Ödendi"), T("İade Alındı")});
        // Needed after the refill, because clearing the list has also dropped the text shown for
        // the field.
        DBComboBox2->FDataLink.reset();
    }
}

// ---- actions

void TK_BankaHrkF::BulExecute() {
    if (hr().active() && hr().editing()) {
        finans::Kutu(T("Lütfen Banka hareket kaydını tamamlayınız"), "Dikkat", finans::mbUyari);
        return;
    }
    if (!anamenu::Kayitli(QStringLiteral("TA_BankaAraF"))) return;
    // Reset first, so that a search closed without a choice leaves zero and is not mistaken for
    // the account picked last time.
    SecilenBankaKodu = 0;
    anamenu::FormuAc(QStringLiteral("TA_BankaAraF"));
    if (!(SecilenBankaKodu > 0)) return;
    // The account must be open before the movement is inserted; if it cannot be read, the current
    // movement is left untouched.
    if (!finans::Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {SecilenBankaKodu}))
        return;
    finans::Ac(hr(), QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU IS NULL"));
    hr().insert();
    DovizKilitAyarla();
    DBEdit3->setFocus();
}

void TK_BankaHrkF::KartAcExecute() {
    if (!KartAc->isEnabled()) return;
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
    // The account may have been changed in its card, so the currency display is worked out again.
    DovizKilitAyarla();
}

// Moves the list's own query and then loads the full row by its key into the card's dataset. If
// the move is refused, the card keeps its row.
void TK_BankaHrkF::SiraliGit(int Yon) {
    if (!BankaHrkListeAcik) return;
    TZtAdQuery& l = D_Banka->BankaHr_Ara_Ds;
    if (!siraliGit(l, Yon)) return;
    finans::Ac(hr(), QStringLiteral("SELECT * FROM BANKAHR WHERE BLBHKODU=:P1"), {Kod(l, "BLBHKODU")});
    DovizKilitAyarla();
}
