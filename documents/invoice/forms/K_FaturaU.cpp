/*
 * Builds the invoice form and runs its commands on the shared data module D_Fatura. The
 * constructor has kur() make the pages, grid and panels and eylemler() the actions; the first show
 * runs formShow(), which opens the datasets, applies the rights and hands over to FatDuzenle().
 * That method loads the invoice asked for, takes over a copy or leaves the form empty. FaturaYuklu
 * tells whether an invoice is held, and FatButonayarla() brings the controls in line with it.
 * Variables such as AcilacakFaturaKodu, FaturaFormuAktif and TaksitBelgesi are shared with other
 * forms, so closing has to put them back.
 */
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BaslikAnahtari.h"
#include "documents/common/BelgeYasam.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeAltSayfalar.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeFormTemeli.h"
#include "documents/forms/BelgeKartAkisi.h"
#include "documents/forms/BelgeKartDuzeni.h"
#include "documents/forms/BelgeKolonlari.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "finance/D_Taksit.h"
#include "documents/forms/BelgeYazdir.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "core/util/TextLines.h"
#include "shell/services/FiyatListesiAdlari.h"
#include "shell/services/Klasor.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBDegisim.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

using belgef::adli;
using belgef::ayarMetni;

using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {


const QColor kBordo(128, 0, 0), kKirmizi(255, 0, 0);

} // namespace

// Looks up title, image index and two flags for an invoice kind from 0 to 5. Kinds 0 and 2 have
// equal rows, as do 1 and 3; 4 is the purchase and 5 its return. A kind outside the range gets row
// 0. The table is static, so the returned reference stays valid.
const TFaturaTuru& FaturaTuru(int FatDurum) {
    static const TFaturaTuru turler[] = {
        {QStringLiteral("Satış Faturası"), false, 190, false},  {QStringLiteral("Satıştan İadeler"), true, 191, true},
        {QStringLiteral("Satış Faturası"), false, 190, false},  {QStringLiteral("Satıştan İadeler"), true, 191, true},
        {QStringLiteral("Alış Faturası"), true, 194, true},     {QStringLiteral("Alıştan İadeler"), false, 195, false},
    };
    return turler[FatDurum >= 0 && FatDurum <= 5 ? FatDurum : 0];
}

// The lists differ in one entry: purchases offer "Kredi Kartı" where sales offer "Slip".
// turAyarla() puts the fitting one into the payment combo.
QStringList FaturaOdemeTurleri(bool Alis) {
    if (Alis) return {T("Çek"), T("Dekont"), T("Evrak"), T("Kredi Kartı"), T("Nakit"), T("Senet")};
    return {T("Çek"), T("Dekont"), T("Evrak"), T("Nakit"), T("Senet"), T("Slip")};
}

TK_FaturaF::TK_FaturaF(QWidget* owner) : TZtFormBaseF(owner) {
    // the form's global is set once it is built, before the header is keyed
    belgef::belgeFormuAc(this, "K_FaturaF", T("Fatura"), [this] { kur(); eylemler(); K_FaturaF = this; },
                         D_Fatura ? &D_Fatura->Fatura_Ds : nullptr, belge::Fatura);
}

TK_FaturaF::~TK_FaturaF() {
    // The global is cleared only if it still points to this form, so a form that has taken its
    // place is not lost.
    if (K_FaturaF == this) K_FaturaF = nullptr;
    // Covers a form destroyed without having been closed through done(). After a normal close the
    // flag is already down and the earlier reader is not put back twice.
    if (taksitKayitli_) TaksitBelgesi = std::move(oncekiTaksitBelgesi_);
    FaturaFormuAktif = false;
}

// Needs D_Fatura. kur() and the constructor therefore test the module themselves instead of
// calling this.
db::DataSet& TK_FaturaF::h() { return D_Fatura->Fatura_Ds; }

// Makes the widgets first and connects them afterwards. A missing data module is allowed: the
// controls are then handed a null data source. The page builders need their tab to exist, and
// satirGridiKur() needs the grid and the warehouse combo, which is why these calls come after the
// parts they use.
void TK_FaturaF::kur() {
    db::DataSource* hs = D_Fatura ? &D_Fatura->Fatura_S : nullptr;
    auto bagla = [hs](auto* k, const char* ad, const char* alan) { return belgef::bagli(k, ad, hs, alan); };
    auto kutu = [hs](QWidget* u, const char* ad, const char* alan, const char* metin) {
        return belgef::evetHayirKutusu(u, ad, hs, alan, metin);
    };
    auto sekme = [](QTabWidget* p, const char* ad, const char* baslik) { return belgef::sekme(p, ad, baslik); };
    cerceveKur(this, hs, "Yeni Fatura", "Yeni Fatura (Ctrl+F2 veya F7)");

    TabSheet1 = sekme(PageControl1, "TabSheet1", " Ft.Bilgileri ");
    {
        belgef::KartIzgarasi g(TabSheet1);
        DBEditFATURA_NO = g.satir("Fatura No", bagla(new TsDBEdit(TabSheet1), "DBEditFATURA_NO", "FATURA_NO"));
        DBEditIRS_NO = g.satir("İrsaliye No", bagla(new TsDBEdit(TabSheet1), "DBEditIRS_NO", "IRS_NO"));
        DBEditSAATI = g.satir("Saati", bagla(new TsDBEdit(TabSheet1), "DBEditSAATI", "SAATI"));
        DBDateEditIRSTR = g.satir("İrs. Tarihi", bagla(new TsDBDateEdit(TabSheet1), "DBDateEditIRSTR", "IRS_TARIHI"));
        DBDateEditFTTR = g.satir("Fat. Tarihi", bagla(new TsDBDateEdit(TabSheet1), "DBDateEditFTTR", "TARIHI"));
        belgef::BilgiKontrolleri{DBEditACIKLAMA, SpeedButtonAciklama, DBComboGRUBU, SpeedButton6, DBEditOZEL_KODU}.kur(
            g, hs, "SpeedButtonAciklama", 3);
        DBCheckFATURA_KESILDI = kutu(TabSheet1, "DBCheckFATURA_KESILDI", "FATURA_KESILDI", "Faturası Kesildi");
        DBCheckIPTAL = kutu(TabSheet1, "DBCheckIPTAL", "IPTAL", "Fatura İptal");
        DBCheckEFAT = kutu(TabSheet1, "DBCheckEFAT", "EFATURA_KULLAN", "E-Fatura ");
        btnEFATURA = adli(new QToolButton(TabSheet1), "btnEFATURA");
        btnEFATURA->setText(QStringLiteral("..."));
        // the magnifier of the dispatch-note number
        SpeedButton14 = adli(new QToolButton(TabSheet1), "SpeedButton14");
        // Row 1 belongs to "İrsaliye No", the second line added above. Putting another line before
        // it would leave the button beside the wrong field.
        g.Izgara->addWidget(SpeedButton14, 1, 2);
        // Each box takes the next free row and moves the counter on. After the loop the counter is
        // one past DBCheckEFAT, so Satir - 1 sets the "..." button beside that box.
        for (QWidget* c : {DBCheckFATURA_KESILDI, DBCheckIPTAL, DBCheckEFAT}) g.Izgara->addWidget(c, g.Satir++, 4);
        g.Izgara->addWidget(btnEFATURA, g.Satir - 1, 5);
    }
    TabSheet2 = sekme(PageControl1, "TabSheet2", "Ek Bilgiler");
    {
        belgef::KartIzgarasi g(TabSheet2);
        DBDateEditVADE = g.satir("Vade", bagla(new TsDBDateEdit(TabSheet2), "DBDateEditVADE", "VADE"));
        DBEditKDV = g.satir("KDV %", bagla(new TsDBEdit(TabSheet2), "DBEditKDV", "KDV_ORAN"));
        DBEditNOT1 = g.satir("Not 1", bagla(new TsDBEdit(TabSheet2), "DBEditNOT1", "NOT1"));
        DBEditNOT2 = bagla(new TsDBEdit(TabSheet2), "DBEditNOT2", "NOT2");
        DBCheckKONSINYE = kutu(TabSheet2, "DBCheckKONSINYE", "KONSINYE_FAT", "Konsinye Fatura");
        DBCheckOTV = kutu(TabSheet2, "DBCheckOTV", "OTV_KULLAN", "Özel Tüketim Vergisini Kullan");
        DBCheckDIPNOT = kutu(TabSheet2, "DBCheckDIPNOT", "DIPNOP_KUL", "Dip Not");
        DBRadioGroup1 = belgef::kdvDurumu(TabSheet2, hs);
        SpeedButton15 = adli(new QToolButton(TabSheet2), "SpeedButton15");
        // DBEditNOT2 gets its row only now because the button that shares the row had to be made
        // first.
        g.satir("Not 2", DBEditNOT2, SpeedButton15);
        g.Izgara->addWidget(DBCheckKONSINYE, 0, 3);
        g.Izgara->addWidget(DBCheckOTV, 1, 3);
        g.Izgara->addWidget(DBCheckDIPNOT, 2, 3);
        g.Izgara->addWidget(DBRadioGroup1, 0, 4, 3, 1);
        ZtWinButton3 = adli(new QPushButton(T("Tevkifat ve İstisna İşlemleri"), TabSheet2), "ZtWinButton3");
        ZtWinButton3->setAutoDefault(false);
        g.Izgara->addWidget(ZtWinButton3, 3, 3);
    }
    // the discount, currency, marketing and price-change pages come with their own parts
    TabKDVONC = sekme(PageControl1, "TabKDVONC", "Kdv.Önc.İsk.");
    TabKDVSON = sekme(PageControl1, "TabKDVSON", "Kdv Son.İsk.");
    TabCRST = sekme(PageControl1, "TabCRST", "Cr/St.Ayr.");
    {
        auto* g = new QGridLayout(TabCRST);
        DBCheckCARIHR = kutu(TabCRST, "DBCheckCARIHR", "CARIHR_ISLE", "Cari Hareketlere İşlensin");
        DBCheckSTOKHR = kutu(TabCRST, "DBCheckSTOKHR", "STOKHR_ISLE", "Stok Hareketlere İşlensin");
        g->addWidget(DBCheckCARIHR, 0, 0);
        g->addWidget(DBCheckSTOKHR, 1, 0);
        g->addWidget(new QLabel(T("Not : Proforma Fatura için yukarıdaki işaretleri kaldırınız."), TabCRST), 2, 0);
        GroupBoxDEPO = adli(new QGroupBox(T(" Varsayılan Depo "), TabCRST), "GroupBoxDEPO");
        // The combo lives inside the group box, so formShow() hides both at once when the company
        // uses no warehouses.
        ComboSTDEPO = adli(new QComboBox(GroupBoxDEPO), "ComboSTDEPO");
        (new QHBoxLayout(GroupBoxDEPO))->addWidget(ComboSTDEPO);
        g->addWidget(GroupBoxDEPO, 0, 1, 2, 1);
    }
    TabSheetDVZ = sekme(PageControl1, "TabSheetDVZ", "Döviz");
    TabPAZ = sekme(PageControl1, "TabPAZ", "Pazarlama");
    TabFIYAT = sekme(PageControl1, "TabFIYAT", "Fiyat Değiştirme");
    TabSEVK = sekme(PageControl1, "TabSEVK", "Sevk Bilg.");
    {
        auto* g = new QGridLayout(TabSEVK);
        DBMemoSEVK_ADRESI = bagla(new TsDBMemo(TabSEVK), "DBMemoSEVK_ADRESI", "SEVK_ADRESI");
        DBEditSEVK_ILI = bagla(new TsDBEdit(TabSEVK), "DBEditSEVK_ILI", "SEVK_ILI");
        DBEditSEVK_ILCESI = bagla(new TsDBEdit(TabSEVK), "DBEditSEVK_ILCESI", "SEVK_ILCESI");
        g->addWidget(new QLabel(T("Sevk Adresi"), TabSEVK), 0, 0);
        g->addWidget(DBMemoSEVK_ADRESI, 0, 1);
        g->addWidget(new QLabel(T("İli / İlçesi"), TabSEVK), 1, 0);
        g->addWidget(DBEditSEVK_ILI, 1, 1);
        g->addWidget(DBEditSEVK_ILCESI, 1, 2);
    }
    TabProgramci = sekme(PageControl1, "TabProgramci", "Programcı");
    TabNOT = sekme(PageControl1, "TabNOT", "Not");
    DBMemoACIKLAMA_2 = bagla(new TsDBMemo(TabNOT), "DBMemoACIKLAMA_2", "ACIKLAMA_2");
    (new QVBoxLayout(TabNOT))->addWidget(DBMemoACIKLAMA_2);
    // The tabs are all in place by now, so filling these three pages does not change the order of
    // the tabs.
    fiyatSayfasiKur();
    dovizSayfasiKur();
    pazarlamaSayfasiKur();
    // The page is made but not shown. It is found by widget and not by number, so adding a tab
    // before it does no harm.
    PageControl1->setTabVisible(PageControl1->indexOf(TabProgramci), false);

    // the line grid
    using belgef::kDoviz;
    using belgef::kDugme;
    using belgef::kSalt;
    // The flags steer a column's behaviour: kSalt for read-only, kDoviz for currency, kDugme for a
    // button in the cell. KPB_ARATUTAR carries no kSalt on purpose of its double use: formShow()
    // sets its read-only state from the petrol setting. The button column reports to
    // ZTRXDBGrid1EditButtonClick().
    ZTRXDBGrid1 =
        belgef::satirGridi(PanelOrta, D_Fatura ? &D_Fatura->FaturaHr_S : nullptr,
                           QList<belgef::SatirKolonu>{{"BARKODU", "Barkodu"},
                                                      {"STOKKODU", "Stok Kodu"},
                                                      {"CINSI", "Stok Adı"},
                                                      {"MIKTARI", "Miktarı"},
                                                      {"BIRIMI", "Birimi"},
                                                      {"MIKTARI2", "Miktar2"},
                                                      {"BIRIM2", "Birim2", kSalt},
                                                      {"KPB_FIYAT", "Fiyatı"},
                                                      {"KDVHR_FIYAT", "KDV Hrç.Fiyat", kSalt},
                                                      {"KPB_IND_FIYAT", "İnd. Fiyatı", kSalt},
                                                      {"KPB_ARATUTAR", "Ara Tutarı"},
                                                      {"KPB_IND_TUTAR", "İnd. Ara toplam", kSalt},
                                                      {"DVZ_FIYAT", "Döviz Fiyatı", kDoviz},
                                                      {"DVZ_KDVHR_FIYAT", "KDV Hrç.Fiyat", kDoviz},
                                                      {"DVZ_IND_FIYAT", "İnd.Fiyatı", kDoviz | kSalt},
                                                      {"DVZ_ARATUTAR", "Ara Tutar", kDoviz | kSalt},
                                                      {"DVZ_IND_TUTAR", "İnd.Ara Toplam", kDoviz | kSalt},
                                                      {"DVZBRM", "Simge", kDoviz}} +
                               belgef::iskontoKolonlari(true) +
                               QList<belgef::SatirKolonu>{{"ISKONTO_OZEL", "Özel İskonto"},
                                                          {"DVZ_ISKONTO_OZEL", "Özel İskonto", kDoviz},
                                                          {"OTV_ORAN", "ÖTV Oranı"},
                                                          {"OTV_TUTARI", "ÖTV Tutarı"},
                                                          {"DVZ_OTV_TUTARI", "ÖTV Tutarı", kDoviz},
                                                          {"OTVLI_TOP", "ÖTV li Toplam", kSalt},
                                                          {"DVZ_OTVLI_TOP", "ÖTV li Toplam", kDoviz},
                                                          {"KDV_ORANI", "Kdv%"},
                                                          {"KPB_TOPTUTAR", "KDV siz Toplam", kSalt},
                                                          {"KDVDH_TOPLAM", "Toplam 2", kSalt},
                                                          {"DVZ_TOPTUTAR", "Dvz.KDV siz Toplam", kDoviz | kSalt},
                                                          {"DVZ_KDVDH_TOPLAM", "Toplam 2", kDoviz}} +
                               belgef::kullaniciKolonlari() +
                               belgef::satirKodKolonlari("BLFHKODU", "BFH.Kodu") +
                               QList<belgef::SatirKolonu>{{"KPB_KDVLI_TUTAR", "KPB KDV li Tutar", kSalt},
                                                          {"ISTISNA_KODU", "İstisna Kodu", kDugme},
                                                          {"EFATURA_SATIR_KODU", "Satır Kodu"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    OrtaDuzen->addWidget(ZTRXDBGrid1, 1);

    // the lower page control
    db::DataSource* ks = D_Fatura ? &D_Fatura->KDV_S : nullptr;
    // A row names the local and the currency label, their caption, and the two header fields
    // behind them. The captions of the two KDV rows are starting values that turAyarla() replaces
    // by invoice kind.
    belgef::AltSayfaTanimi t = belgef::ikiliToplamlar(
        {{"LabelAraTop1", "LabelAraTop2", "Ara Toplam", "TOPLAM_ARA", "DVZ_TOPARA"},
         {"LabelIsk1", "LabelIsk2", "İskonto", "TOPLAM_ISKONTO", "DVZ_TOPISK"},
         {"LabelHesKDV1", "LabelHesKDV2", "Hesaplanan KDV", "HESAPLANAN_KDV_KPB", "HESAPLANAN_KDV_DVZ"},
         {"LabelThsKDV1", "LabelThsKDV2", "Ths.Ed.KDV", "TOPLAM_KDV", "DVZ_TOPKDV"},
         {"LabelGenel1", "LabelGenel2", "Genel Toplam", "TOPLAM_GENEL", "TOPLAM_DOVIZ"}});
    t.KdvKolonlari = {{QStringLiteral("KDV_TUTARI"), QStringLiteral("Hesaplanan KDV")},
                      {QStringLiteral("TEVKIFAT_TUTARI"), QStringLiteral("Tevkifat Tutarı")},
                      {QStringLiteral("SON_KDV"), QStringLiteral("Tahsil Edl.KDV")}};
    t.IskontoYuzdesi = true;
    belgef::altSayfalariKur(PageControl2, hs, ks, t, {TabAltToplam, TabDOVIZ, TabKDVDetay, ZTRXDBGrid2, TabIskonto});
    // The labels are found by the object names given in the table above, so this must follow
    // altSayfalariKur(), and a name changed there has to be changed here. turAyarla() writes to
    // all four without testing them.
    LabelHesKDV1 = TabAltToplam->findChild<QLabel*>(QStringLiteral("LabelHesKDV1"));
    LabelThsKDV1 = TabAltToplam->findChild<QLabel*>(QStringLiteral("LabelThsKDV1"));
    LabelHesKDV2 = TabDOVIZ->findChild<QLabel*>(QStringLiteral("LabelHesKDV2"));
    LabelThsKDV2 = TabDOVIZ->findChild<QLabel*>(QStringLiteral("LabelThsKDV2"));
    // Made without a parent; addTab() below hands it over to the page control.
    TabKapFat = adli(new QWidget, "TabKapFat");
    {
        auto* g = new QGridLayout(TabKapFat);
        DBCheckKAPFAT = kutu(TabKapFat, "DBCheckKAPFAT", "KAP_FATURA", "Kapalı Fatura ");
        DBComboKAPFATTUR = bagla(new TsDBComboBox(TabKapFat), "DBComboKAPFATTUR", "KAP_FATTUR");
        ZtWinCSCIRO = adli(new QToolButton(TabKapFat), "ZtWinCSCIRO");
        ZtWinCSCIRO->setText(T("Müşteri Çeki Cirola"));
        ZtWinCS = adli(new QToolButton(TabKapFat), "ZtWinCS");
        ZtWinCS->setText(T("Çek/Senet Bordrosuna Geç"));
        g->addWidget(DBCheckKAPFAT, 0, 0);
        g->addWidget(DBComboKAPFATTUR, 0, 1);
        g->addWidget(ZtWinCSCIRO, 3, 0);
        g->addWidget(ZtWinCS, 3, 1);
        kapaliFaturaSayfasiKur(*g);
    }
    PageControl2->addTab(TabKapFat, T(" Kapalı Fatura "));
    TabEkBilgi2 = adli(new QWidget, "TabEkBilgi2");
    PageControl2->addTab(TabEkBilgi2, T("Ek Bilgi 2"));

    // the status panels
    StatusPanel1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusPanel3 = adli(new QLabel(StatusBar1), "StatusPanel3");
    StatusPanel1->setFixedWidth(101);
    StatusPanel2->setFixedWidth(75);
    StatusPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanel3->setFixedWidth(50);
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2);
    StatusBar1->addWidget(StatusPanel3);
    // The number of lines is counted when the button is pressed and does not follow later changes.
    // FatButonayarla() clears it when no invoice is held.
    connect(BtnKayitSayisi, &QPushButton::clicked, this, [this] {
        if (D_Fatura) StatusPanel2->setText(QString::number(D_Fatura->FaturaHr_T.recordCount()));
    });

    // every header edit passes Enter on as Tab; the invoice number in Turkish capitals
    tusfiltre::EnterIleGec(this, {DBEditFATURA_NO, DBEditIRS_NO, DBEditSAATI, DBDateEditIRSTR, DBDateEditFTTR,
                                  DBEditACIKLAMA, DBComboGRUBU, DBEditOZEL_KODU, DBCheckFATURA_KESILDI, DBCheckIPTAL,
                                  DBCheckEFAT, DBDateEditVADE, DBEditKDV, DBEditNOT1, DBEditNOT2, DBCheckKONSINYE,
                                  DBCheckOTV, DBCheckDIPNOT, DBCheckCARIHR, DBCheckSTOKHR, DBEditSEVK_ILI,
                                  DBEditSEVK_ILCESI});
    belgef::buyukHarfle(DBEditFATURA_NO);
    // the special code takes no apostrophe
    tusfiltre::KesmeYok({DBEditOZEL_KODU});
    // Does for this method what sinirda() does for the line grid. The inner lambda gives true only
    // after the handler has come back normally.
    auto sinir = [](auto f) {
        return [f] {
            platform::runAtBoundary([&] {
                f();
                return true;
            });
        };
    };
    connect(DBDateEditFTTR, &QLineEdit::editingFinished, this, sinir([this] { DBDateEditFTTRChange(); }));
    // the rate is read before the edit writes its text: a text that is no number is stored as 0
    belgef::kdvOraniKutusu(DBEditKDV, []() -> db::DataSet* { return D_Fatura ? &D_Fatura->Fatura_Ds : nullptr; },
                           [this] { DBEditKDVChange(); });
    connect(DBRadioGroup1, &TsDBRadioGroup::Secildi, this, sinir([this] { DBRadioGroup1Change(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, sinir([this] { SpeedButton6Click(); }));
    for (QToolButton* b : {SpeedButton14, SpeedButton15}) {
        b->setText(QStringLiteral("..."));
        b->setToolTip(T("Büyüteçi Aç"));
    }
    connect(SpeedButton14, &QToolButton::clicked, this, sinir([this] { SpeedButton14Click(); }));
    connect(SpeedButton15, &QToolButton::clicked, this, sinir([this] { SpeedButton15Click(); }));
    connect(ZtWinButton3, &QPushButton::clicked, this, sinir([this] { ZtWinButton3Click(); }));
    // A pending header edit is stored first; Aciklamaduzenle() opens a new edit by itself. The 0
    // makes it write even when a description is already there.
    connect(SpeedButtonAciklama, &QToolButton::clicked, this, sinir([this] {
                if (h().editing()) h().post();
                Aciklamaduzenle(0);
            }));
    connect(BitBtn1, &QPushButton::clicked, this, sinir([this] { BitBtn1Click(); }));
    // Closing can also take the focus out of the combo and raise this signal, so the handler stays
    // quiet once kapaniyor_ is set.
    connect(DBComboGRUBU->lineEdit(), &QLineEdit::editingFinished, this, sinir([this] {
                if (!kapaniyor_) DBComboGRUBUExit();
            }));
    // These come last because they hook up controls made further up, among them ZTRXDBGrid1,
    // ComboSTDEPO and DBCheckOTV.
    satirGridiKur();
    iskontoSayfasiKur();
    eFaturaPaneliKur();
}

// Makes the actions with their keys, then puts them on the toolbars in the order wanted there,
// which need not be the order of making. aracEylemi() differs from eylem() in also taking the name
// of the form the command opens.
void TK_FaturaF::eylemler() {
    using belgef::aracEylemi;
    using belgef::eylem;
    // Takes a plain key as well as a key with modifiers, since Qt turns both into a
    // QKeyCombination.
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    // the toolbar
    CariBul = eylem(this, "CariBul", "Cr.Kart Bul", K(Qt::Key_F5), nullptr, [this] { CariBulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Kartı", K(Qt::Key_F8), nullptr, [this] { CariAcExecute(); });
    CariBakiye = eylem(this, "CariBakiye", "Cr.Bky.Gst.", K(Qt::Key_F9), nullptr, [this] { CariBakiyeExecute(); });
    StAc = eylem(this, "StAc", "St.Kart Aç", {}, nullptr, [this] { StokKartAcExecute(); });
    EskiFat = aracEylemi(this, "EskiFat", "Eski Fatrl.", K(Qt::CTRL | Qt::Key_F), nullptr, QStringLiteral("TF_FaturalarF"),
                         [this] { EskiFatExecute(); });
    HizliSatis = eylem(this, "HizliSatis", "Hızlı Satış", {}, "Hızlı Satış Sistemi", [this] { HizliSatisExecute(); });
    // Stays hidden until BitBtn1Click() starts an invoice in fast sale, which shows it.
    HizliSatis->setVisible(false);
    Taksit = aracEylemi(this, "Taksit", "Taksitlendir", {}, nullptr, QStringLiteral("TK_TaksitF"), [this] { TaksitExecute(); });
    // "İşlemler": its menu on the toolbar button, on while the e-document side is there
    acteFaturaPDF = eylem(this, "acteFaturaPDF", "e-Fatura", {}, "PDF Gönder", [this] { acteFaturaPDFExecute(); });
    actIslemler = eylem(this, "actIslemler", "İşlemler", {}, nullptr, [] {});
    auto* islemler = new QMenu(this);
    islemler->setObjectName(QStringLiteral("IslemlerMenu"));
    islemler->setToolTipsVisible(true);
    islemler->addAction(acteFaturaPDF);
    // The action's own handler is empty; the menu set here does the work.
    actIslemler->setMenu(islemler);
    // Read once, while the form is being built: the e-document functions have to be registered
    // before that for the button to be enabled here.
    actIslemler->setEnabled(FaturaEBelge.Onizleme || FaturaEBelge.PDF);
    // the print menu on its toolbar button
    belgef::YazdirmaAyari ya{QStringLiteral("K_FaturaF"), QStringLiteral("faturayeni.ini"),
                             QStringLiteral("DefDizayn/fatura.zrp"), [this] { return yazdirmaHazirla(); },
                             [this](const QString& d) {
                                 RpDosya = d;
                                 // the line the run starts on gets its stock card as well
                                 D_Fatura->RaporSatirStoku();
                             }};
    const belgef::YazdirmaEylemleri ye = belgef::yazdirmaMenusu(this, *this, YazdirDugmesi, "Fatura Yazdır",
                                                                std::move(ya), "Yazdir", "OnIzle", "Önizleme", "actYazdir");
    actYazdir = ye.Menu;
    Yazdir = ye.Yaz;
    OnIzle = ye.Onizle;
    Kopyala = aracEylemi(this, "Kopyala", "Kopyala", {}, "Üzerinde bulunduğum kaydı kopyala",
                         QStringLiteral("TK_FatKopyalaF"), [this] { KopyalaExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    for (QAction* a : {CariBul, CariAc, CariBakiye, StAc, EskiFat, HizliSatis, Taksit, actIslemler})
        ToolBar1->addAction(a);
    // With InstantPopup a click opens the menu at once. Without it the click would run the action,
    // whose handler does nothing.
    if (auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(actIslemler)))
        b->setPopupMode(QToolButton::InstantPopup);
    // Widgets and actions appear in the order they are added, so the print button sits between the
    // commands above and Kopyala.
    ToolBar1->addWidget(YazdirDugmesi);
    for (QAction* a : {Kopyala, Kapat}) ToolBar1->addAction(a);
    // the header's commands
    Ekle = eylem(this, "Ekle", "Yeni Fatura", K(Qt::CTRL | Qt::Key_F2), "Yeni Fatura (Ctrl+F2 veya F7)",
                 [this] { BitBtn1Click(); });
    // setShortcuts() replaces the single key given above, so Ctrl+F2 has to be named again next to
    // F7.
    Ekle->setShortcuts({K(Qt::CTRL | Qt::Key_F2), K(Qt::Key_F7)});
    Post = eylem(this, "Post", "Kaydet", K(Qt::ALT | Qt::Key_F2), "Kaydet (Alt+F2)", [this] { Post1Click(); });
    Cancel = eylem(this, "Cancel", "İptal", K(Qt::Key_F3), "Değişiklikleri iptal et (F3)", [this] { Cancel1Click(); });
    Delete1 = eylem(this, "Delete1", "Sil", K(Qt::CTRL | Qt::Key_F3), "Kaydı sil (Ctrl+F3)", [this] { Delete1Click(); });
    Duzelt = eylem(this, "Duzelt", "Düzelt", {}, "Kayıtta düzeltme yap", [this] {
        // Edit starts only on a held invoice with its data source enabled, with a row present and
        // no edit already running.
        if (FaturaYuklu == 1 && D_Fatura->Fatura_S.enabled && !h().editing() && !h().isEmpty()) h().edit();
    });
    Yenile = eylem(this, "Yenile", "Yenile", {}, "Kaydı yenile", [this] {
        // A refresh is refused during an edit, when the fields hold values that are not stored
        // yet.
        if (FaturaYuklu == 1 && !h().editing() && !h().isEmpty()) h().refresh();
    });
    // This action and the two after it are put on no toolbar in this method; they are reached by
    // their keys.
    KDV = eylem(this, "KDV", "KDV", K(Qt::Key_F12), nullptr, [this] { KDVExecute(); });
    KaydetYazdirYeni = eylem(this, "KaydetYazdirYeni", "Kaydet, Yazdır ve Yeni Fatura", K(Qt::Key_F10), nullptr,
                             [this] { KaydetYazdirYeniExecute(); });
    OzelFaturaNoOlustur = eylem(this, "OzelFaturaNoOlustur", "Özel Fatura No", K(Qt::CTRL | Qt::ALT | Qt::Key_Space),
                                nullptr, [this] { OzelFaturaNoOlusturExecute(); });
    belgef::gezgin(this, AltDuzen, {Delete1, Duzelt, Post, Cancel, Yenile});

    // the line toolbar
    YeniStokEkle = eylem(this, "YeniStokEkle", "Stok Ekle", K(Qt::CTRL | Qt::Key_F6),
                         "Üzerinde bulunduğum satıra Stok ekle (Ctrl+F6)", [this] { StokEkle(false); });
    YeniSatirStok = eylem(this, "YeniSatirStok", "Yeni Satır", K(Qt::Key_F6), "Yeni satıra Stok ekle (F6)",
                          [this] { StokEkle(true); });
    StokHarSil = eylem(this, "StokHarSil", "Satır Sil", K(Qt::SHIFT | Qt::Key_F3), "Fatura Hareketini sil (Shift+F3)",
                       [this] { StokHarSilExecute(); });
    StokKartAc = eylem(this, "StokKartAc", "Stok Kartı", K(Qt::CTRL | Qt::Key_F8), "Stok kartını aç (Ctrl+F8)",
                       [this] { StokKartAcExecute(); });
    IscilikEkle = aracEylemi(this, "IscilikEkle", "İşçilik", K(Qt::CTRL | Qt::Key_I), "İşçilik Ekle (Ctrl+I)",
                             QStringLiteral("TA_SerIsAraF"), [this] { IscilikEkleExecute(); });
    StFiyat = eylem(this, "StFiyat", "Stok Fiyatları", K(Qt::CTRL | Qt::Key_F7), "Stok Fiyatları (Ctrl+F7)",
                    [this] { StFiyatExecute(); });
    SeriNo = aracEylemi(this, "SeriNo", "Seri No", K(Qt::CTRL | Qt::Key_S), "Seri No Girişi (Ctrl+S)",
                        QStringLiteral("TK_FatSeriF"), [this] { SpBtnSERIClick(); });
    HrkAciklama = eylem(this, "HrkAciklama", "Açıklama", K(Qt::CTRL | Qt::Key_D),
                        "Aktif harekete ait açıklama kayıtları (Ctrl+D)", [this] { ZtWinButton4Click(); });
    StokBakiye = aracEylemi(this, "StokBakiye", "Stok Bakiye", K(Qt::CTRL | Qt::Key_F9),
                            "Stok Bakiyelerini Göster (Ctrl+F9)", QStringLiteral("TA_HizliStokF"),
                            [this] { StokBakiyeExecute(); });
    PaketBul = aracEylemi(this, "PaketBul", "Paket", K(Qt::CTRL | Qt::Key_P), "Stok Paket bul (CTRL+P)",
                          QStringLiteral("TA_StokPkAraF"), [this] { SpeedButton20Click(); });
    SonFiyat = eylem(this, "SonFiyat", "Son Fiyat", K(Qt::CTRL | Qt::Key_A),
                     "Bu Cariye, Bu Stoğu en son hangi fiyata satıldı (Ctrl + A)", [this] { SpeedButton19Click(); });
    SiparisTeslim = aracEylemi(this, "SiparisTeslim", "Sipariş Teslim", {}, "Bu Stoğa ait Sipariş Teslim Raporu",
                               QStringLiteral("TF_SiparisTeslimHrF"), [this] { SpeedSIPTESClick(); });
    // The row on the line toolbar is set here. SeriNo, for instance, is made before StokBakiye but
    // stands after SiparisTeslim.
    for (QAction* a : {YeniStokEkle, YeniSatirStok, StokHarSil, StokKartAc, IscilikEkle, StFiyat, StokBakiye, PaketBul,
                       SiparisTeslim, SeriNo, HrkAciklama, SonFiyat})
        ToolBarSatir->addAction(a);
}

void TK_FaturaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // ilkGosterim() gets formShow() together with the flag gosterildi_. The rest of this method
    // belongs to the first show, so a later show must end here.
    if (!belgef::ilkGosterim(this, gosterildi_, [this] { formShow(); })) return;
    // the first activation, after the show
    QTimer::singleShot(0, this, [this] {
        FaturaIlk = false;
        // a "-mpos" start: the day file becomes an invoice at once
        if (YazarKasaYolu())
            platform::runAtBoundary([this] {
                BitBtn1Click();
                return true;
            });
    });
}

// Sets the form up in a fixed order: shared flags and rights, then the open datasets, then an
// empty header, then FatDuzenle(). The calls after FatDuzenle() read the header to decide what is
// visible, so they would show the state of no invoice if they ran earlier.
void TK_FaturaF::formShow() {
    // the price-list names a company may rename
    FiyatListesiAdlariniYaz(*ComboSTFY);
    FaturaIlk = true;
    FaturaFormuAktif = true;
    // the instalment plan reads the invoice shown while the form is open
    if (!taksitKayitli_) {
        // The earlier reader is kept so that closing can give it back. Without the flag a second
        // run would store this form's own function as the earlier one, and the true one would be
        // lost.
        oncekiTaksitBelgesi_ = std::exchange(TaksitBelgesi, FaturaTaksitBelgesi);
        taksitKayitli_ = true;
    }
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    yetkileriUygula();
    PazObjAyar();
    belgef::araclariYenile(this);
    if (!D_Fatura->Seri_T.active()) D_Fatura->Seri_T.open();
    if (!D_Fatura->FaturaHr_T.active()) D_Fatura->FaturaHr_T.open();
    DBComboGRUBU->clear();
    D_Fatura->FaturaGrupComboYukle(*DBComboGRUBU);
    D_Fatura->FaturaDovizObjAyar();
    FaturaHassasiyetAyarla();
    // the form starts on no invoice; FatDuzenle loads the one asked for
    belgef::bosBaslikAc(D_Fatura->Fatura_Ds, belge::Fatura);
    if (ayarMetni("DEPOKUL") != QLatin1String("1")) {
        KontrolGorunur(QStringLiteral("DEPOADI"), false);
        KontrolGorunur(QStringLiteral("DEPOKUL2"), false);
        GroupBoxDEPO->setVisible(false);
    } else if (D_Stok) {
        ComboSTDEPO->clear();
        // The blank entry stands for no default warehouse and is what remains when the list is
        // empty.
        ComboSTDEPO->addItem(QStringLiteral(" "));
        ComboSTDEPO->addItems(D_Stok->DepoAdlari());
        // Entry 0 is the blank one, so with " " and one warehouse the count is 2 and index 1, the
        // warehouse, is chosen. With the blank alone the index is 0. Setting the index from code
        // does not raise textActivated, so the lines' warehouses are not moved.
        ComboSTDEPO->setCurrentIndex(!ComboSTDEPO->itemText(0).trimmed().isEmpty() ? 0 : ComboSTDEPO->count() > 1 ? 1 : 0);
    }
    if (ayarMetni("DVZKUL") != QLatin1String("1")) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDVZ), false);
    // With the petrol setting the subtotal is typed by hand, and EnterHedefi() sends Enter to this
    // column. Otherwise it is a worked-out value and stays closed.
    ZTRXDBGrid1->FieldStyle(QStringLiteral("KPB_ARATUTAR")).ReadOnly = ayarMetni("SF_PETROLSIS") != QLatin1String("1");
    FatDuzenle();
    DBRadioGroup1Change();
    OTVObjAyar();
    IskontoGridAyarla();
    DBComboKASA->clear();
    ComboKasaAktar(*DBComboKASA);
    DBComboBANKA->clear();
    ComboBankaAktar(*DBComboBANKA);
    // FatDuzenle() has already called this, but before the cash and bank combos were refilled
    // above.
    DBCheckKAPFATClick();
}

// Ties the actions to module rights. The commands for the stock card, the stock balance and the
// serial numbers test isVisible() on their action before they run, so the setting made here also
// governs their keys.
void TK_FaturaF::yetkileriUygula() {
    belgef::modulYetkileri({{"CARI_GOR", {CariAc, CariBakiye}},
                            {"STOK_GOR", {StAc, StokKartAc, StokBakiye}},
                            {"SERINO_GOR", {SeriNo}},
                            {"TAKSIT_GOR", {Taksit}},
                            {"SIP_GOR", {SiparisTeslim}}});
}

// Dresses the form for the current FatDurum: title, colour and image, the payment types, and the
// KDV captions. FatDuzenle() calls it before loading, so the captions already fit when the values
// arrive.
void TK_FaturaF::turAyarla() {
    const TFaturaTuru& t = FaturaTuru(FatDurum);
    // T() takes a C string, so the title goes through UTF-8 to keep its Turkish letters.
    ZTFormHeader1->SetTitle(T(t.Baslik.toUtf8().constData()));
    ZTFormHeader1->SetTitleColor(t.Kirmizi ? kKirmizi : kBordo);
    ZTFormHeader1->SetImageIndex(t.Resim);
    if (AnaF) ZTFormHeader1->SetImageList(AnaF->ImageList4);
    DBComboKAPFATTUR->clear();
    DBComboKAPFATTUR->addItems(FaturaOdemeTurleri(AlisTarafi));
    SonFiyat->setToolTip(AlisTarafi ? T("Bu Cariden, Bu Stok en son hangi fiyata alındı (Ctrl + A)")
                                    : T("Bu Cariye, Bu Stoğu en son hangi fiyata satıldı (Ctrl + A)"));
    ZtWinCSCIRO->setVisible(AlisTarafi);
    ZtWinCS->setVisible(true);
    // The purchase wording depends on AlisKdv from the table and not on AlisTarafi, so a return
    // from a sale also gets the purchase captions.
    const QString hes = t.AlisKdv ? T("İndirilecek KDV") : T("Hesaplanan KDV");
    const QString son = t.AlisKdv ? T("Ödenen KDV") : T("Ths.Ed.KDV");
    LabelHesKDV1->setText(hes);
    LabelHesKDV2->setText(hes);
    LabelThsKDV1->setText(son);
    LabelThsKDV2->setText(son);
    ZTRXDBGrid2->FieldStyle(QStringLiteral("KDV_TUTARI")).TitleCaption = hes;
    ZTRXDBGrid2->FieldStyle(QStringLiteral("SON_KDV")).TitleCaption =
        t.AlisKdv ? T("Ödenecek KDV") : T("Tahsil Edl.KDV");
    // The new captions were written into the column styles, so the header is asked to draw itself
    // again.
    ZTRXDBGrid2->horizontalHeader()->viewport()->update();
}

// Gives the invoice the next number of a private series. The first line of the file holds the last
// number: "1041" becomes "1042" in the file and in FATURA_NO. Leading zeros are lost on the way,
// so "000123" gives "124". Further lines of the file are kept.
void TK_FaturaF::OzelFaturaNoOlusturExecute() {
    if (!D_Fatura->Fatura_S.enabled || !h().active()) return;
    const QString dosya = VeriIniDizini() + QStringLiteral("FaturaNoOzel.Ini");
    QStringList satirlar;
    if (QFile::exists(dosya)) {
        satirlar = textlines::read(dosya);
    } else {
        QString son = QStringLiteral("0");
        // Without a file the user is asked for the last number. Giving up ends here, before the
        // file or the header is touched.
        if (!ZtGenel1 || !ZtGenel1->InputQuery(T("Fatura"), T("Son Verilmiş Fatura No"), son)) return;
        satirlar = {son};
    }
    // An empty file gets one empty line, so first() has something to read; the number test below
    // then turns it down.
    if (satirlar.isEmpty()) satirlar << QString();
    bool sayi = false;
    const qlonglong son = satirlar.first().trimmed().toLongLong(&sayi);
    // not a whole number: the file and the number stay as they are
    if (!sayi)
        return (void)belgef::kutu(T("'%1' geçerli bir tam sayı değil.").arg(satirlar.first()), "Hata", 0x10);
    satirlar[0] = QString::number(son + 1);
    // The number is used up here, before the header is edited. Cancelling the invoice afterwards
    // does not give it back.
    textlines::write(dosya, satirlar);
    if (!h().editing()) h().edit();
    F(h(), "FATURA_NO").setValue(satirlar.first());
}

void TK_FaturaF::EskiFatExecute() {
    // The list answers through the shared variables whose addresses are passed. On true
    // FatDuzenle() reads AcilacakFaturaKodu and loads that invoice.
    if (belgef::eskiBelgeSec(this, h().active() && h().editing(), !h().active() || h().isEmpty() || FaturaYuklu != 1,
                             {"TF_FaturalarF", "eskifatura", "Lütfen Fatura kaydını tamamlayınız",
                              "Öncelikle Fatura kaydetmelisiniz.", &FaturaFormuAktif, &FaturaListesiAcik,
                              &EskiFaturaSecimi, &FaturaListeTipi, &AcilacakFaturaKodu}))
        FatDuzenle();
}

// Takes the first of three ways that applies: a requested code is loaded, a waiting copy is taken
// over, or the form stays without an invoice, where a transport record may still be turned into
// one. Whatever the way, the steps after the branches bring the controls in line with FaturaYuklu.
void TK_FaturaF::FatDuzenle() {
    // What was remembered about the invoice shown before is dropped first, so it is not compared
    // with the next one.
    DuzenlemeKaydedildi = false;
    EskiFaturaDegerleri = {};
    turAyarla();
    TD_Fatura& m = *D_Fatura;
    if (AcilacakFaturaKodu != 0) {
        // The request is used up on leaving this branch, also when loading throws. Otherwise the
        // next call would open the same invoice again.
        struct Sifirla {
            ~Sifirla() { AcilacakFaturaKodu = 0; }
        } sifirla;
        FatButonayarla(1);
        belgef::belgeYukle(m.Fatura_Ds, belge::Fatura, AcilacakFaturaKodu);
        if (!h().isEmpty()) {
            FaturaYuklu = 1;
            m.FaturaHr_T.first();
        } else {
            // No row came back for the code, for example because the invoice has been deleted. The
            // controls switched on before the load are switched off again.
            FaturaYuklu = 0;
            FatButonayarla(0);
        }
    } else if (KopyaFisVar) {
        KopyaFaturaAl();
    } else {
        FaturaYuklu = 0;
        if (NakliyeFaturalama) NakliyeFaturala();
    }
    m.FaturaDovizObjAyar();
    DBCheckKAPFATClick();
    CekSenComboAyarla();
    // Passes on FaturaYuklu as the branches left it, which settles the controls for all three
    // ways.
    FatButonayarla(FaturaYuklu);
    EFaturaOBJAyarla();
}

// Durum 1 means an invoice is held; any other value releases the form. It does not set
// FaturaYuklu, so a caller has to keep the two in step.
void TK_FaturaF::FatButonayarla(int Durum) {
    TD_Fatura& m = *D_Fatura;
    const bool on = Durum == 1;
    belgef::belgeTutuluyor(*this, on, {m.Fatura_Ds, belge::Fatura, {&m.Fatura_S, &m.FaturaHr_S}, ZTRXDBGrid1,
                                       YazdirDugmesi, TabSheet1, TabAltToplam});
    if (on) {
        // The focus goes to the customer's title only when that field can be seen. In the fast
        // layout PanelUst is hidden and the focus stays in the grid.
        if (isVisible() && PanelUst->isVisible()) CariPaneli->DBEditTIC_UNVANI->setFocus();
    } else {
        StatusPanel2->clear();
    }
}

// False as well in the fast layout, where HizliSatisExecute() hides PanelUst while the form is
// open.
bool TK_FaturaF::BaslikGorunur() const { return isVisible() && PanelUst->isVisible(); }

void TK_FaturaF::Odakla(const QString& Kontrol) { belgef::odakla(this, {PageControl1, PageControl2}, Kontrol); }

void TK_FaturaF::KontrolGorunur(const QString& Kontrol, bool Gorunur) {
    // Kontrol may name a widget or a grid column: formShow() passes "DEPOADI", OTVObjAyar() passes
    // "OTV_ORAN". The e-invoice pages are searched only if they have been made.
    QList<QTabWidget*> sayfalar{PageControl1, PageControl2};
    if (PageControlEFAT) sayfalar << PageControlEFAT;
    belgef::kontrolGorunur(this, sayfalar, *ZTRXDBGrid1, Kontrol, Gorunur);
}

void TK_FaturaF::DovizKolonlari(bool Goster) { belgef::dovizKolonlari(*ZTRXDBGrid1, Goster); }

void TK_FaturaF::KopyalaEtkin(bool Etkin) {
    // May be called before eylemler() has made the action, hence the test. Copying also needs its
    // form to be registered.
    if (Kopyala) Kopyala->setEnabled(Etkin && anamenu::Kayitli(QStringLiteral("TK_FatKopyalaF")));
}

void TK_FaturaF::KopyalaExecute() {
    if (!Kopyala->isEnabled()) return;
    // Only a stored invoice can be copied; one still being edited gets the message, as does an
    // empty form.
    if (FaturaYuklu == 1 && h().active() && !h().isEmpty() && !h().editing())
        anamenu::FormuAc(QStringLiteral("TK_FatKopyalaF"));
    else
        belgef::kutu(T("Kopyalanacak Kaydı seçmelisiniz!.."), "Bilgi", 0x40);
}

// Only the cells wait for the load: the grid's frame, headers and the panels
// behind it need no repaint when updates come back.
void TK_FaturaF::SatirlarAyrik(bool Ayrik) { ZTRXDBGrid1->viewport()->setUpdatesEnabled(!Ayrik); }

// Empty until the grid has been made.
QString TK_FaturaF::SeciliKolon() const { return ZTRXDBGrid1 ? ZTRXDBGrid1->SelectedFieldName() : QString(); }

bool TK_FaturaF::satirKomutu() { return belgef::cariVar(D_Fatura->Fatura_S, h()); }

// Writes the invoice's description from the product names on its lines, joined by commas. AcDrm 0
// writes in any case. Another value is the automatic call, which writes only when the box is empty
// and the OTOACKLM setting is "1".
void TK_FaturaF::Aciklamaduzenle(int AcDrm) {
    db::DataSet& d = h();
    const bool alis = F(d, "ALIS_SATIS").asString() == QLatin1String("1");
    // Purchases read the settings that begin with AF_, sales those with SF_. The side comes from
    // the invoice itself and not from the form's mode.
    const auto taraf = [alis](const char* n) { return ayarMetni((QByteArray(alis ? "AF_" : "SF_") + n).constData()); };
    if (AcDrm != 0 && (!DBEditACIKLAMA->text().isEmpty() || taraf("OTOACKLM") != QLatin1String("1"))) return;
    db::DataSet& l = D_Fatura->FaturaHr_T;
    const int satir = l.active() ? l.recordCount() : 0;
    // The lines share 50 characters: four lines get 50 / 4 = 12 each. A larger OTOACADET raises
    // that share, so with 15 the four names may take 60 characters and commas, and the field's
    // size sets the final limit.
    int boy = satir > 0 ? 50 / satir : 50;
    const int enAz = taraf("OTOACADET").toInt();
    if (enAz > boy) boy = enAz;
    // the start position counts from 1
    const int bas = qMax(taraf("ACIKBSL").toInt(), 1) - 1;
    QStringList parcalar;
    if (satir > 0) {
        const db::Bookmark yer = l.bookmark();
        l.disableControls();
        // Brings the user back to the line they were on before the grid is switched on again, also
        // when reading a line throws.
        struct Geri {
            db::DataSet& l;
            db::Bookmark y;
            ~Geri() {
                if (l.bookmarkValid(y)) l.gotoBookmark(y);
                l.enableControls();
            }
        } geri{l, yer};
        for (l.first(); !l.eof(); l.next()) parcalar << F(l, "CINSI").asString().mid(bas, boy);
    }
    if (!d.editing()) d.edit();
    db::Field& a = F(d, "ACIKLAMA");
    const QString metin = parcalar.join(QLatin1Char(','));
    // A text longer than the field is cut to its size. A size of 0 is taken as no limit.
    a.setValue(a.size() > 0 ? metin.left(a.size()) : metin);
}

// ---- new, save, cancel, delete

void TK_FaturaF::BitBtn1Click() {
    // An edit still open is stored before the form lets go of its invoice. After that there are
    // three ways to a new one: the walk-in account in fast sale, the day file of a cash register,
    // or the account search.
    if (h().editing()) h().post();
    FaturaYuklu = 0;
    FatButonayarla(0);
    if (ayarMetni("SF_HIZLI_SATIS") == QLatin1String("1") && !AlisTarafi) {
        // This leaves Cari_Ds on the walk-in account, which CariBilgiFatAktar() below copies into
        // the header. The header must be in insert by then, so the order of these steps matters.
        HizliSatisCarisi();
        FatButonayarla(1);
        if (FaturaYuklu == 0) {
            FaturaYuklu = 1;
            h().insert();
        }
        CariBilgiFatAktar();
        HizliSatis->setVisible(true);
        if (isVisible()) ZTRXDBGrid1->setFocus();
        return;
    }
    if (YazarKasaYolu()) return YazarKasaAktar();
    CariBulExecute();
}

// the walk-in account "GENEL", made the first time and found afterwards
void TK_FaturaF::HizliSatisCarisi() { SabitCari(QStringLiteral("GENEL"), QStringLiteral("GENEL"), T("Müşteri")); }

// Makes sure an account with this code exists and leaves Cari_Ds open on it. The code is compared
// with UPPER(CARIKODU), so Kod has to be passed in capitals; in small letters it would never be
// found and a new account would be added on each call.
void TK_FaturaF::SabitCari(const QString& Kod, const QString& Adi, const QString& Soyadi) {
    TZtAdQuery& c = D_Cari->Cari_Ds;
    const auto bul = [&] {
        c.close();
        c.setSql(QStringLiteral("SELECT * FROM CARI WHERE UPPER(CARIKODU)=:K"));
        c.paramByName(QStringLiteral("K")).setValue(Kod);
        c.open();
        return !c.isEmpty();
    };
    if (bul()) return;
    c.insert();
    F(c, "KAYIT_TARIHI").setValue(platform::now().date());
    F(c, "CARIKODU").setValue(Kod);
    F(c, "ADI").setValue(Adi);
    F(c, "SOYADI").setValue(Soyadi);
    F(c, "DVZKUL").setValue(QStringLiteral("0"));
    c.post();
    // The new account is read back from the database, so callers get the stored row whether it was
    // found or made.
    bul();
}

void TK_FaturaF::Post1Click() {
    // the focused control's pending text reaches its field first
    belgef::odaktakiniYaz();
    if (h().editing()) h().post();
}

void TK_FaturaF::Cancel1Click() {
    if (h().editing()) h().cancel();
}

void TK_FaturaF::Delete1Click() {
    // An open edit has to be saved or cancelled first; until then the command does nothing.
    if (FaturaYuklu == 1 && D_Fatura->Fatura_S.enabled && h().active() && !h().isEmpty() && !h().editing())
        h().remove();
}

// ---- line commands

void TK_FaturaF::StokEkle(bool YeniSatir) {
    // The customer check, the choice of a stock and the move to a new line happen in this call. On
    // false there is nothing to fill in, so the lines' data is left alone.
    if (!belgef::satiraStokSec(satirKomutu(), D_Fatura->FaturaHr_T, YeniSatir)) return;
    D_Fatura->StokBilgiFatAktar(ComboSTDEPO->currentText());
    if (isVisible()) ZTRXDBGrid1->setFocus();
}

// a line without a stock card: the labour's name, quantity 1, its price
void TK_FaturaF::IscilikEkleExecute() {
    if (!satirKomutu()) belgef::cariYokReddet();
    QString adi;
    double fiyati = 0;
    // The labour is chosen before the lines are touched. If no chooser is registered or the user
    // gives up, no empty line is left behind.
    if (!FaturaBaglari.IscilikSec || !FaturaBaglari.IscilikSec(adi, fiyati)) return;
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (l.editing()) l.post();
    l.append();
    // 0 marks a line without a stock card. ZtWinButton2Click() leaves such a line's price alone,
    // and the serial number command refuses it.
    F(l, "BLSTKODU").setValue(0.0);
    F(l, "CINSI").setValue(adi);
    F(l, "MIKTARI").setValue(1.0);
    F(l, "KPB_FIYAT").setValue(fiyati);
    l.post();
    D_Fatura->FaturaHareketTopla();
    if (isVisible()) ZTRXDBGrid1->setFocus();
}

void TK_FaturaF::StokHarSilExecute() {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (l.active() && !l.isEmpty()) {
        l.remove();
        return;
    }
    // With no stored line there may still be one being typed; it is cancelled, as there is no
    // record to remove.
    if (l.state() == db::DataSetState::Insert) return l.cancel();
    belgef::kutu(T("Fatura hareketi yok!"), "Bilgi", 0x40);
}

void TK_FaturaF::StokKartAcExecute() {
    // without the stock right the button is hidden, and so is its key
    if (!StokKartAc->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (!l.active() || l.isEmpty()) {
        belgef::kutu(T("Fatura haraketi yok."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& s = D_Stok->Stok_Ds;
    // The card has to be loaded before its form opens. 0, as on a labour line, is looked up like
    // any other key, and a failed lookup ends with the message.
    if (!belgef::StokYukle(F(l, "BLSTKODU").asFloat())) {
        belgef::kutu(T("Stok kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
        return;
    }
    FaturaFormuAktif = false;
    {
        // The invoice form counts as inactive while the stock card is open. The destructor marks
        // it active again on each way out of the block, including the return for a missing right.
        struct Geri {
            ~Geri() { FaturaFormuAktif = true; }
        } geri;
        if (!anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) return;
        anamenu::FormuAc(QStringLiteral("TK_StokF"));
    }
    if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) != mrYes) return;
    // Closing and opening again reads the card as it was just saved. If it was deleted meanwhile,
    // the line keeps its values.
    s.close();
    s.open();
    if (!s.isEmpty()) D_Fatura->StokBilgiFatAktar(ComboSTDEPO->currentText());
}

bool TK_FaturaF::eventFilter(QObject* o, QEvent* e) {
    // the percent takes digits, Backspace and Enter only
    if (o == EditFIYATORAN && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys that carry no text, such as the arrows, pass too, so the cursor can be moved. A
        // decimal comma is refused. Text set from code does not come through here, so
        // IQGrap2Click() can put in a rate with decimals.
        const bool izinli = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                            (t.size() == 1 && t.at(0).isDigit()) || t.isEmpty();
        if (!izinli) return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// ---- closing

void TK_FaturaF::done(int r) {
    // A dialog's accept and reject both end in done(), so this question stands before either. On
    // refusal nothing has been closed and the form goes on as before.
    if (D_Fatura && !belgef::kapanisOnayi(h(), kapaniyor_)) return;
    veriKumeleriniKapat();
    TZtFormBaseF::done(r);
}

// Gives back what the form shares with others, then closes its datasets. It can run more than
// once: the instalment reader is handed back only while the flag is up. The shared state is
// restored even without the data module.
void TK_FaturaF::veriKumeleriniKapat() {
    FaturaFormuAktif = false;
    if (taksitKayitli_) {
        TaksitBelgesi = std::move(oncekiTaksitBelgesi_);
        taksitKayitli_ = false;
    }
    if (!D_Fatura) return;
    TD_Fatura& m = *D_Fatura;
    // The datasets have different types, so the list's type is written out to have them all taken
    // as db::DataSet pointers.
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&m.Fatura_Ds, &m.FaturaHr_Ds, &m.FatKur_Ds, &m.Seri_T,
                                                               &m.SeriHr_T, &m.Birim_Q, &m.Aciklama_Ds, &m.Aciklama_T,
                                                               &m.FaturaHr_T, &m.FatKur_T})
        d->close();
    if (D_Stok) D_Stok->BarkodTp_Ds.close();
    // The data module outlives this form. Both sources are left enabled, so the next one to use
    // them does not find them switched off.
    m.Fatura_S.enabled = true;
    m.FaturaHr_S.enabled = true;
}
