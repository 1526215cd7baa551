// The invoice form's e-invoice fields: the check box "E-Fatura " and its
// "?" button, the details panel "E-Fatura Detaylar" shown in a window of
// its own, the switches of its controls, the receiver mailboxes, the code
// pickers and the invoices whose withholding this one returns.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/AppException.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::bagli;
using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {

using Ogeler = QList<std::pair<const char*, const char*>>;  // value, text

// Builds two parallel lists, so that the text at a position stands for the value at the same
// position, and replaces whatever the combo held. Texts go through T, values do not, so what is
// stored does not depend on the translation. A combo already bound to a field should be detached
// first, as btnEFATURAClick does.
void doldur(TZtDBComboBox* c, const Ogeler& o) {
    QStringList metin, deger;
    for (const auto& [v, t] : o) {
        deger << QString::fromUtf8(v);
        metin << T(t);
    }
    c->clear();
    c->addItems(metin);
    c->SetValues(deger);
}

// An unset hook counts as a company that does not use e-documents.
bool sirketEBelge() { return FaturaEBelge.Kullan && FaturaEBelge.Kullan(); }

} // namespace

// Builds the details panel once, hidden and owned by the form, with its controls bound to the
// invoice header. btnEFATURAClick later borrows the whole panel for its dialog and gives it back.
// Without the data module the controls are created all the same, with a null source.
void TK_FaturaF::eFaturaPaneliKur() {
    db::DataSource* hs = D_Fatura ? &D_Fatura->Fatura_S : nullptr;
    PanelEFATURA = adli(new QWidget(this), "PanelEFATURA");
    PanelEFATURA->setVisible(false);
    auto* pl = new QVBoxLayout(PanelEFATURA);
    PageControlEFAT = adli(new QTabWidget(PanelEFATURA), "PageControlEFAT");
    pl->addWidget(PageControlEFAT);
    auto sayfa = [this](const char* ad, const char* baslik) { return belgef::sekme(PageControlEFAT, ad, baslik); };
    TabEFatGenel = sayfa("TabEFatGenel", "Genel Bilgiler");
    TabEFatETicaret = sayfa("TabEFatETicaret", "E-Ticaret");
    TabEFatYolcu = sayfa("TabEFatYolcu", "Yolcu Beraber");
    TabEFat_SGK = sayfa("TabEFat_SGK", "SGK");
    TabETevkifatIade = sayfa("TabETevkifatIade", "Fatura Bilgileri");
    PageControlEFAT->setTabVisible(PageControlEFAT->indexOf(TabEFatYolcu), false);
    auto combo = [hs](QWidget* u, const char* ad, const char* alan, const Ogeler& o) {
        auto* c = bagli(new TZtDBComboBox(u), ad, hs, alan);
        // Switches the combo to value mode, so the field holds the code and not the text shown:
        // "Temel Fatura" is stored in EFATURA_SENARYO as "1".
        c->SetEnableValues(true);
        doldur(c, o);
        return c;
    };
    auto edit = [hs](QWidget* u, const char* ad, const char* alan) { return bagli(new TsDBEdit(u), ad, hs, alan); };
    auto tarih = [hs](QWidget* u, const char* ad, const char* alan) { return bagli(new TsDBDateEdit(u), ad, hs, alan); };
    auto metin = [hs](QWidget* u, const char* ad, const char* alan) { return bagli(new TsDBText(u), ad, hs, alan); };
    // Lays out label and control pairs, one pair to a row. The row number moves on with the
    // control, so both land in the same row, and the stretch on the empty row after the last one
    // keeps the pairs at the top.
    auto satirlar = [](QWidget* u, const QList<std::pair<const char*, QWidget*>>& s) {
        auto* g = new QGridLayout(u);
        int r = 0;
        for (const auto& [b, w] : s) {
            g->addWidget(new QLabel(T(b), u), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->setRowStretch(r, 1);
        return g;
    };

    // "Genel Bilgiler"
    QWidget* u = TabEFatGenel;
    DBComboEFATSENARYO = combo(u, "DBComboEFATSENARYO", "EFATURA_SENARYO", {{"1", "Temel Fatura"}, {"2", "Ticari Fatura"}});
    DBComboEFATHESAP = combo(u, "DBComboEFATHESAP", "EFATURA_HESAP", {{"1", "KPB"}});
    DBComboEFATGONDTIPI = combo(u, "DBComboEFATGONDTIPI", "EFATURA_GONDTIPI", {{"1", "Kağıt"}, {"2", "Elektronik"}});
    // Left empty here because the choices depend on FatDurum; btnEFATURAClick fills the list each
    // time the window opens.
    DBComboEFATTIPI = combo(u, "DBComboEFATTIPI", "EFATURA_TIPI", {});
    // Starts with the default mailbox alone. The receiver's mailboxes are fetched when the "..."
    // button is pressed, not while the form is being built.
    DBComboEFATPK = combo(u, "DBComboEFATPK", "EFATURA_POSTA_KUTUSU", {{"", "Varsayılan"}});
    DBComboEFATPKButton = adli(new QToolButton(u), "DBComboEFATPKButton");
    DBComboEFATPKButton->setText(QStringLiteral("..."));
    DBComboEFATPKButton->setToolTip(T("Posta Kutusu"));
    // satirlar takes one widget for a row, so the combo and its button share a holder without
    // margins. The spending unit's tax number and the SGK period below are wrapped the same way.
    auto* pk = new QWidget(u);
    auto* pkl = new QHBoxLayout(pk);
    pkl->setContentsMargins(0, 0, 0, 0);
    pkl->addWidget(DBComboEFATPK, 1);
    pkl->addWidget(DBComboEFATPKButton);
    DBCheckEFAT_BEDELSIZ = belgef::evetHayirKutusu(u, "DBCheckEFAT_BEDELSIZ", hs, "EFATURA_BEDELSIZ", "Bedelsiz Fatura");
    DBTextEFATACIKLAMA = metin(u, "DBTextEFATACIKLAMA", "EFATURA_ACIKLAMA");
    DBTextEFATFATURANO = metin(u, "DBTextEFATFATURANO", "EFATURA_FATURANO");
    DBTextEFATGONDTARIHI = metin(u, "DBTextEFATGONDTARIHI", "EFATURA_GOND_TARIHI");
    DBEditEFATHBIRIMI = edit(u, "DBEditEFATHBIRIMI", "EFATURA_HBIRIMI_VERGINO");
    ZtSpeedButtonHarcamaBirimi = adli(new QToolButton(u), "ZtSpeedButtonHarcamaBirimi");
    ZtSpeedButtonHarcamaBirimi->setText(QStringLiteral("..."));
    ZtSpeedButtonHarcamaBirimi->setToolTip(T("Fatura carisine ait vergi numarasını aktar"));
    auto* hb = new QWidget(u);
    auto* hbl = new QHBoxLayout(hb);
    hbl->setContentsMargins(0, 0, 0, 0);
    hbl->addWidget(DBEditEFATHBIRIMI, 1);
    hbl->addWidget(ZtSpeedButtonHarcamaBirimi);
    QGridLayout* g = satirlar(u, {{"Senaryo", DBComboEFATSENARYO},
                                  {"Hesap", DBComboEFATHESAP},
                                  {"Gönderim Tipi", DBComboEFATGONDTIPI},
                                  {"Fatura Tipi", DBComboEFATTIPI},
                                  {"Posta Kutusu", pk},
                                  {"Harcama Birimi Vergi No", hb},
                                  {"Durumu", DBTextEFATACIKLAMA},
                                  {"E-Fatura ID", DBTextEFATFATURANO},
                                  {"Gönderim Tarihi", DBTextEFATGONDTARIHI}});
    // Sits in a third column beside the scenario row, outside the label and control pairs.
    // btnEFATURAClick shows it when EFATURA_SENARYO is 3.
    g->addWidget(DBCheckEFAT_BEDELSIZ, 0, 2);

    // "E-Ticaret"
    u = TabEFatETicaret;
    DBComboEFATETIC1 = combo(u, "DBComboEFATETIC1", "EFATURA_ETICARET", {{"1", "Evet"}, {"0", "Hayır"}});
    // DBComboEFATETIC1Change compares the stored codes "97" and "1" to open the matching text box,
    // so a change to these two values has to be made there as well.
    DBComboEFATODEME = combo(u, "DBComboEFATODEME", "EFATURA_ODEME_TURU",
                             {{"48", "Kredi Kartı"}, {"30", "Dekont"}, {"10", "Kapıda Ödeme"}, {"1", "Ödeme Aracısı"},
                              {"97", "Diğer"}});
    DBEditEFATODEMEDIGER = edit(u, "DBEditEFATODEMEDIGER", "EFATURA_ODEME_TURU_DIGER");
    DBEditEFATSITE = edit(u, "DBEditEFATSITE", "EFATURA_SITE_ADI");
    DBEditEFATTVKN = edit(u, "DBEditEFATTVKN", "EFATURA_TFIRMA_VKN");
    DBEditEFATTUNVAN = edit(u, "DBEditEFATTUNVAN", "EFATURA_TFIRMA_ADI");
    DBEditEFATARACI = edit(u, "DBEditEFATARACI", "EFATURA_ARACI_FIRMA");
    satirlar(u, {{"E-Ticaret Satışı", DBComboEFATETIC1},
                 {"Ödeme Türü", DBComboEFATODEME},
                 {"Ödeme Türü Diğer", DBEditEFATODEMEDIGER},
                 {"Site Adı", DBEditEFATSITE},
                 {"Taşıyıcı VKN/TC.No", DBEditEFATTVKN},
                 {"Taşıyıcı Unvanı", DBEditEFATTUNVAN},
                 {"Aracı Firma", DBEditEFATARACI}});

    // "Yolcu Beraber"
    u = TabEFatYolcu;
    DBEditPASAPORT = edit(u, "DBEditPASAPORT", "EFATURA_PASAPORT_NO");
    DBDatePASAPORT = tarih(u, "DBDatePASAPORT", "EFATURA_PASAPORT_TARIHI");
    ZtDBBtnEdit1 = bagli(new TZtDBBtnEdit(u), "ZtDBBtnEdit1", hs, "EFATURA_UYRUK");
    ZtDBBtnEdit1->setReadOnly(true);  // picked, not typed
    DBEditARCKRMVERGINO = edit(u, "DBEditARCKRMVERGINO", "EFATURA_ARCKRM_VERGINO");
    DBEditARCKRMUNVANI = edit(u, "DBEditARCKRMUNVANI", "EFATURA_ARCKRM_UNVANI");
    satirlar(u, {{"Pasaport No", DBEditPASAPORT},
                 {"Pasaport Tarihi", DBDatePASAPORT},
                 {"Uyruk", ZtDBBtnEdit1},
                 {"Aracı Kurum Vergi No", DBEditARCKRMVERGINO},
                 {"Aracı Kurum Unvanı", DBEditARCKRMUNVANI}});

    // "SGK"
    u = TabEFat_SGK;
    // DBComboSGK_FTTPChange decides by these values: it tests the prefix "SAGLIK_" and the full
    // codes "ABONELIK" and "MAL_HIZMET". A new health kind gets the right boxes by itself if its
    // value keeps the prefix.
    DBComboSGK_FTTP = combo(u, "DBComboSGK_FTTP", "EFATURA_SGK_FATURA_TIPI",
                            {{"SAGLIK_ECZ", "ECZANE"},
                             {"SAGLIK_HAS", "HASTANE"},
                             {"SAGLIK_OPT", "OPTİK"},
                             {"SAGLIK_MED", "MEDİKAL"},
                             {"ABONELIK", "ABONELİK"},
                             {"MAL_HIZMET", "MAL/HİZMET"},
                             {"DIGER", "DİĞER"}});
    DBEditSGKMKLKODU = edit(u, "DBEditSGKMKLKODU", "EFATURA_SGK_MKL_KODU");
    DBEditSGKMKLADI = edit(u, "DBEditSGKMKLADI", "EFATURA_SGK_MKL_ADI");
    DBEditSGKDOSYA = edit(u, "DBEditSGKDOSYA", "EFATURA_SGK_DOSYA_NO");
    DBDateSGKBSL = tarih(u, "DBDateSGKBSL", "EFATURA_SGK_DONEM_BSL");
    DBDateSGKBTS = tarih(u, "DBDateSGKBTS", "EFATURA_SGK_DONEM_BTS");
    auto* donem = new QWidget(u);
    auto* dl = new QHBoxLayout(donem);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(DBDateSGKBSL);
    dl->addWidget(DBDateSGKBTS);
    satirlar(u, {{"İlave Fatura Tipi", DBComboSGK_FTTP},
                 {"Mükellef Kodu", DBEditSGKMKLKODU},
                 {"Mükellef Adı", DBEditSGKMKLADI},
                 {"Dosya No", DBEditSGKDOSYA},
                 {"Dönemi", donem}});

    // "Fatura Bilgileri": the invoices whose withholding is returned
    u = TabETevkifatIade;
    // Grid and navigator share this source, so the buttons act on the row selected in the grid.
    db::DataSource* ts = D_Fatura ? &D_Fatura->ETevkifatIade_TS : nullptr;
    ZTRXDBGridETevkifatIade = belgef::satirGridi(
        u, ts, QList<std::pair<QString, QString>>{{QStringLiteral("EVRAK_NO"), T("Evrak No")},
                                                  {QStringLiteral("TARIHI"), T("Tarihi")}});
    ZTRXDBGridETevkifatIade->setObjectName(QStringLiteral("ZTRXDBGridETevkifatIade"));
    DBNavigatorETevkifatIade = adli(new TZtDBNavigator(u), "DBNavigatorETevkifatIade");
    DBNavigatorETevkifatIade->SetDataSource(ts);
    DBNavigatorETevkifatIade->SetVisibleButtons({nbPrior, nbNext, nbInsert, nbDelete, nbEdit, nbPost, nbCancel});
    auto* tl = new QVBoxLayout(u);
    tl->addWidget(DBNavigatorETevkifatIade);
    tl->addWidget(ZTRXDBGridETevkifatIade, 1);

    BtnEFatTamam = adli(new QPushButton(T("Tamam"), PanelEFATURA), "BtnEFatTamam");
    // The panel is shown inside a QDialog, where push buttons are auto-default by default; without
    // this, Enter in a field could press the button and close the window.
    BtnEFatTamam->setAutoDefault(false);
    pl->addWidget(BtnEFatTamam, 0, Qt::AlignRight);

    // the handlers
    const auto sinir = belgef::sinirda;
    btnEFATURA->setEnabled(true);
    btnEFATURA->setToolTip(T("E-Fatura Detaylar"));
    // clicked is emitted for the user's action and not for setChecked, so loading a record into
    // the check box does not write back to the field.
    connect(DBCheckEFAT, &QCheckBox::clicked, this, sinir([this] { DBCheckEFATClick(); }));
    connect(btnEFATURA, &QToolButton::clicked, this, sinir([this] { btnEFATURAClick(); }));
    DBComboEFATETIC1->OnDataChange = [this](QObject*) { DBComboEFATETIC1Change(); };
    // The payment kind shares the handler of the e-commerce combo, because the boxes for "other"
    // and for the intermediary depend on both fields together.
    DBComboEFATODEME->OnDataChange = [this](QObject*) { DBComboEFATETIC1Change(); };
    DBComboSGK_FTTP->OnDataChange = [this](QObject*) { DBComboSGK_FTTPChange(); };
    connect(DBComboEFATPKButton, &QToolButton::clicked, this, sinir([this] { DBComboEFATPKButtonClick(); }));
    // This is a plain callback and not a signal connection, so the boundary that sinir puts around
    // the other handlers is set up by hand.
    ZtDBBtnEdit1->OnBtnClick = [this](QObject*) {
        platform::runAtBoundary([this] {
            ZtDBBtnEdit1BtnClick();
            return true;
        });
    };
    connect(ZtSpeedButtonHarcamaBirimi, &QToolButton::clicked, this, sinir([this] { ZtSpeedButtonHarcamaBirimiClick(); }));
    tusfiltre::EnterIleGec(this, {DBCheckEFAT_BEDELSIZ});
    tusfiltre::KesmeYok({DBCheckEFAT, DBCheckEFAT_BEDELSIZ});
}

// Asks whether the box was hidden explicitly. isVisible() would also be false while the form
// itself is not on screen, and would give the wrong answer then.
bool TK_FaturaF::EFaturaKutusuGorunur() const { return DBCheckEFAT && !DBCheckEFAT->isHidden(); }

// Sets the check box, its "?" button and the operations action from three things: whether the
// invoice's account can be found, whether the company uses e-documents, and which kind the invoice
// has. Without an open header or the account module nothing is offered. It may move the shared
// account query to this invoice's account.
void TK_FaturaF::EFaturaOBJAyarla() {
    db::DataSet& d = h();
    bool hesap = false;
    if (d.active() && D_Cari) {
        // the invoice's account, read again unless it is the current one
        TZtAdQuery& c = D_Cari->Cari_Ds;
        const double kod = F(d, "BLCRKODU").asFloat();
        // The tests run from left to right, so BLCRKODU is read only from an open query that holds
        // a record. The account is fetched again only when a different one, or none, is loaded.
        if (!c.active() || c.isEmpty() || F(c, "BLCRKODU").asFloat() != kod) {
            c.close();
            c.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"));
            c.paramByName(QStringLiteral("P1")).setValue(kod);
            c.open();
        }
        hesap = c.active() && !c.isEmpty();
    }
    const int tur = d.active() ? F(d, "EFATURA_TURU").asInteger() : 0;
    const bool sirket = sirketEBelge();
    // Two separate ways to be visible. With FatDurum 0 and kind 2 the company must use
    // e-documents; with FatDurum 4 and kind 3 that setting is not asked. Both need the account.
    const bool gorunur = hesap && ((sirket && (FatDurum == 0 || FatDurum == 2 || FatDurum == 5) && (tur == 1 || tur == 2)) ||
                                   (FatDurum == 4 && tur == 3));
    DBCheckEFAT->setVisible(gorunur);
    // From EFATURA_DURUM 2 on the choice is locked; 0 and 1 are the states in which
    // acteFaturaPDFExecute still offers a preview.
    DBCheckEFAT->setEnabled(d.active() && F(d, "EFATURA_DURUM").asInteger() < 2);
    // The details do not apply to FatDurum 4, so the button stays hidden there even when the check
    // box is shown and ticked.
    btnEFATURA->setVisible(gorunur && DBCheckEFAT->isChecked() && FatDurum != 4);
    actIslemler->setVisible(gorunur);
    // Kind 1 and kind 2 change the caption; for other kinds it keeps the text it had.
    if (sirket && tur == 1) DBCheckEFAT->setText(T("E-Fatura"));
    else if (sirket && tur == 2) DBCheckEFAT->setText(T("E-Arşiv"));
}

void TK_FaturaF::DBCheckEFATClick() {
    db::DataSet& d = h();
    // The field follows the click only while the header is in edit; this handler does not start an
    // edit itself.
    if (d.active() && d.editing())
        F(d, "EFATURA_KULLAN").setValue(DBCheckEFAT->isChecked() ? 1 : 0);
    btnEFATURA->setVisible(!DBCheckEFAT->isHidden() && DBCheckEFAT->isChecked());
}

// Prepares the panel for the current record and then runs it in a modal window. Lists, enabled
// states and tabs are set first, since they depend on the invoice's kind and type and may differ
// from the last time the window was open.
void TK_FaturaF::btnEFATURAClick() {
    db::DataSet& d = h();
    if (!d.active()) return;
    const int tur = F(d, "EFATURA_TURU").asInteger();
    PageControlEFAT->setCurrentWidget(TabEFatGenel);
    // The scenario needs kind 1 and a check box that is not locked, so it can no longer be changed
    // once EFATURA_DURUM has reached 2.
    DBComboEFATSENARYO->setEnabled(DBCheckEFAT->isEnabled() && tur == 1);
    DBComboEFATGONDTIPI->setEnabled(tur == 2);
    DBComboEFATPK->setEnabled(tur == 1);
    DBComboEFATPKButton->setEnabled(tur == 1);
    // "Hesap": "Döviz" only on a currency invoice
    DBComboEFATHESAP->SetDataSource(nullptr);
    // The combo is detached while its list is replaced, so emptying and refilling it cannot reach
    // EFATURA_HESAP. Attaching it again afterwards makes it show the stored value from the new
    // list.
    if (D_Fatura->FaturaDovizKullan()) doldur(DBComboEFATHESAP, {{"1", "KPB"}, {"2", "Döviz"}});
    else doldur(DBComboEFATHESAP, {{"1", "KPB"}});
    DBComboEFATHESAP->SetDataSource(&D_Fatura->Fatura_S);
    // "Fatura Tipi": a purchase return is a return
    const bool tipSecilir = FatDurum != 5;
    // Detached for the same reason as the account combo. With FatDurum 5 the list holds "IADE"
    // alone and the combo is disabled, so the user cannot pick a sales type for a return.
    DBComboEFATTIPI->SetDataSource(nullptr);
    if (tipSecilir)
        doldur(DBComboEFATTIPI, {{"SATIS", "Normal Fatura"}, {"TEVKIFAT", "Tevkifat Faturası"}, {"ISTISNA", "İstisna Faturası"},
                                 {"SGK", "SGK"}});
    else
        doldur(DBComboEFATTIPI, {{"IADE", "İade"}});
    DBComboEFATTIPI->SetDataSource(&D_Fatura->Fatura_S);
    DBComboEFATTIPI->setEnabled(tipSecilir);
    belgef::sekmeGorunur(PageControlEFAT, PageControlEFAT->indexOf(TabEFatETicaret), tur == 2);
    // Brings the e-commerce boxes in line with the record now shown, without waiting for a change
    // in one of the two combos.
    DBComboEFATETIC1Change();
    const QString tip = M(d, "EFATURA_TIPI");
    KontrolGorunur(QStringLiteral("DBCheckEFAT_BEDELSIZ"), F(d, "EFATURA_SENARYO").asInteger() == 3);
    KontrolGorunur(QStringLiteral("TabEFat_SGK"), tip == QLatin1String("SGK"));
    // The return's invoices are listed for two types, "IADE" and "TEVKIFATIADE".
    KontrolGorunur(QStringLiteral("TabETevkifatIade"), tip == QLatin1String("IADE") || tip == QLatin1String("TEVKIFATIADE"));
    DBComboSGK_FTTPChange();
    // The grid of returned invoices needs its set open. One already open is left as it is,
    // together with its current row.
    if (D_Fatura->ETevkifatIade_T.active() == false) D_Fatura->ETevkifatIade_T.open();

    // the panel in a window of its own, then back
    QDialog w(this);
    w.setObjectName(QStringLiteral("EFaturaDetayF"));
    w.setWindowTitle(T("E-Fatura Detaylar"));
    auto* l = new QVBoxLayout(&w);
    auto* baslik = new TZTFormHeader(&w);
    baslik->SetTitle(T("E-Fatura Detaylar"));
    l->addWidget(baslik);
    // Changing the parent hides a widget in Qt, which is why the panel has to be shown again after
    // it has been placed in the dialog.
    PanelEFATURA->setParent(&w);
    l->addWidget(PanelEFATURA, 1);
    PanelEFATURA->setVisible(true);
    // Connected for this opening alone and cut again by geri, so that repeated openings do not
    // pile up connections on the button.
    const auto baglanti = connect(BtnEFatTamam, &QPushButton::clicked, &w, &QDialog::accept);
    // Gives the panel back to the form on each way out, an exception included. geri is declared
    // after w and is therefore destroyed before it; in the other order the dialog would delete the
    // panel as its child, and the form's pointers to the controls would dangle.
    struct Geri {
        TK_FaturaF* f;
        QMetaObject::Connection c;
        ~Geri() {
            QObject::disconnect(c);
            f->PanelEFATURA->setVisible(false);
            f->PanelEFATURA->setParent(f);
        }
    } geri{this, baglanti};
    w.resize(560, 420);
    w.exec();
}

// Reads the choices from the record and not from the combos, so it also works when called from
// btnEFATURAClick. Without an open header everything here is switched off. It changes enabled
// states only and leaves the field values alone.
void TK_FaturaF::DBComboEFATETIC1Change() {
    db::DataSet& d = h();
    const bool eticaret = d.active() && F(d, "EFATURA_ETICARET").asInteger() == 1;
    const QString odeme = d.active() ? M(d, "EFATURA_ODEME_TURU") : QString();
    DBComboEFATODEME->setEnabled(eticaret);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditEFATSITE, DBEditEFATTVKN, DBEditEFATTUNVAN})
        w->setEnabled(eticaret);
    // At most one of these two boxes is open. On an e-commerce sale "97" opens the free text and
    // "1" the intermediary, while "48" leaves both closed.
    DBEditEFATODEMEDIGER->setEnabled(eticaret && odeme == QLatin1String("97"));
    DBEditEFATARACI->setEnabled(eticaret && odeme == QLatin1String("1"));
}

void TK_FaturaF::DBComboEFATPKButtonClick() {
    if (!h().active()) return;
    // The data module's list must begin with the default entry, because the caption at position 0
    // is replaced. The caption goes into a copy, so the value stored for that entry stays as it
    // was supplied.
    const QStringList kutular = D_Fatura->PostaKutulari();
    DBComboEFATPK->SetDataSource(nullptr);
    QStringList metin = kutular;
    metin[0] = T("Varsayılan");
    DBComboEFATPK->clear();
    DBComboEFATPK->addItems(metin);
    DBComboEFATPK->SetValues(kutular);
    // Attached again only now, when texts and values match, so that the mailbox of the record is
    // looked up in the full list.
    DBComboEFATPK->SetDataSource(&D_Fatura->Fatura_S);
}

// Opens the SGK boxes that the chosen kind needs and empties the others. A health kind uses all of
// them, "ABONELIK" the file number and the period, "MAL_HIZMET" the file number alone, and "DIGER"
// none.
void TK_FaturaF::DBComboSGK_FTTPChange() {
    db::DataSet& d = h();
    if (!d.active()) return;
    const QString v = M(d, "EFATURA_SGK_FATURA_TIPI");
    const bool saglik = v.startsWith(QLatin1String("SAGLIK_"));
    const bool mukellef = saglik;
    const bool dosya = saglik || v == QLatin1String("ABONELIK") || v == QLatin1String("MAL_HIZMET");
    const bool donem = saglik || v == QLatin1String("ABONELIK");
    const bool duzen = d.editing();
    auto ayarla = [&](std::initializer_list<std::pair<QWidget*, const char*>> k, bool acik) {
        for (const auto& [w, alan] : k) {
            w->setEnabled(acik);
            // Values of a closed box are removed so that they are not saved with a kind that does
            // not use them. This happens in edit only: viewing a record switches the controls and
            // changes no data. Fields already null are not written again.
            if (!acik && duzen && !F(d, alan).isNull()) F(d, alan).clear();
        }
    };
    ayarla({{DBEditSGKMKLKODU, "EFATURA_SGK_MKL_KODU"}, {DBEditSGKMKLADI, "EFATURA_SGK_MKL_ADI"}}, mukellef);
    ayarla({{DBEditSGKDOSYA, "EFATURA_SGK_DOSYA_NO"}}, dosya);
    ayarla({{DBDateSGKBSL, "EFATURA_SGK_DONEM_BSL"}, {DBDateSGKBTS, "EFATURA_SGK_DONEM_BTS"}}, donem);
}

void TK_FaturaF::ZtDBBtnEdit1BtnClick() {
    db::DataSet& d = h();
    if (!d.active()) return;
    XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("ulkekodlistesi"),
              M(d, "EFATURA_UYRUK"), [&d](db::DataSet& s) {
                  // The edit starts when a country code is handed back, not when the list opens,
                  // so opening the list alone does not put the invoice into edit.
                  if (!d.editing()) d.edit();
                  F(d, "EFATURA_UYRUK").setValue(F(s, "ulkekodu").asString());
              });
}

void TK_FaturaF::ZtSpeedButtonHarcamaBirimiClick() {
    db::DataSet& d = h();
    if (!d.active()) return;
    // Starts the edit itself, so the button also works on an invoice that is being viewed. The
    // number comes from the invoice header's own VERGI_NO and replaces what was entered.
    if (!d.editing()) d.edit();
    F(d, "EFATURA_HBIRIMI_VERGINO").setValue(M(d, "VERGI_NO"));
}
