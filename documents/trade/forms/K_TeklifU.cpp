/*
 * Runs the entry form for given and received quotations on top of the data module D_Teklif, which
 * holds the header, the working lines, the rates, the payments and the VAT rows. The constructor
 * builds the controls in kur() and then the commands in eylemler(); formShow opens the tables and
 * ends in TeklifDuzenle, which decides what is shown. TeklifDurum and TeklifButonayarla switch the
 * form between no document and a live one, and changes to rates, VAT mode or prices go through
 * TeklifHareketTopla to renew the totals. TeklifFormAcik tells other forms whether this one is
 * live.
 */
#include "documents/trade/forms/K_TeklifU.h"
#include "documents/trade/forms/K_BelgeDonusumU.h"
#include "documents/trade/forms/K_TekSipKopU.h"
#include "finance/D_Taksit.h"
#include "finance/forms/K_TaksitU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BaslikAnahtari.h"
#include "documents/common/BelgeYasam.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeFiyatPaneli.h"
#include "documents/forms/BelgeAltSayfalar.h"
#include "documents/forms/BelgeFormKayit.h"
#include "documents/forms/BelgeKolonlari.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/forms/K_FatKdvU.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeKartDuzeni.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/forms/BelgeYazdir.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::ayarMetni;

namespace {

// Falls back to the untranslated text while ZtGenel1 does not exist.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// n is read as Latin-1, so it has to be a plain ASCII field name.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// The quotation shown, as the instalment plan sees it: its totals, money,
// side, description and number, and its payment table for the plan's rows.
const TTaksitBelgesi* taksitBelgesi() {
    // One record serves every call: the pointer stays valid, but the next call overwrites its
    // contents. Each member therefore has to be assigned on every call, or it would keep the value
    // of the previous quotation.
    static TTaksitBelgesi b;
    // Null tells the caller that no quotation is available: the form is closed, the data module is
    // gone or the header is not open.
    if (!TeklifFormAcik || !D_Teklif || !D_Teklif->Teklif_Ds.active()) return nullptr;
    db::DataSet& h = D_Teklif->Teklif_Ds;
    b.Teklif = true;
    b.AlisTarafi = F(h, "GELEN_GIDEN").asString() == QLatin1String("1");
    b.Dovizli = D_Teklif->TeklifDovizKullan();
    // The total follows the currency mode: a currency quotation gives TOPLAM_DOVIZ, any other
    // TOPLAM_GENEL.
    b.Toplam = F(h, b.Dovizli ? "TOPLAM_DOVIZ" : "TOPLAM_GENEL").asFloat();
    b.DovizBirimi = F(h, "DVZBRM").asString();
    b.Aciklama = F(h, "ACIKLAMA").asString();
    b.BelgeNo = F(h, "TEKLIF_NO").asString();
    // The table itself is handed over, not a copy, so rows written by the plan land directly among
    // this quotation's payments.
    b.Odeme_T = &D_Teklif->Odeme_T;
    return &b;
}

} // namespace

TK_TeklifF::TK_TeklifF(QWidget* owner) : TBelgeFormu(owner, K_TeklifF, TeklifFormAcik) {
    // kur() has to run before eylemler(), which puts its actions on ToolBar1, ToolBarSatir and
    // AltDuzen. Without a data module the form is still built, with a null data source.
    belgeAc("K_TeklifF", T("Teklif"), D_Teklif ? &D_Teklif->Teklif_S : nullptr, belge::Teklif, [this] {
        kur();
        eylemler();
    });
}

db::SqlQuery* TK_TeklifF::baslik() { return D_Teklif ? &D_Teklif->Teklif_Ds : nullptr; }

void TK_TeklifF::kur() {
    TD_Teklif* m = D_Teklif;
    db::DataSource* hs = m ? &m->Teklif_S : nullptr;
    // The page is created without a parent because addTab gives it to the tab widget, which then
    // owns it.
    auto sekme = [](QTabWidget* p, const char* ad, const char* baslik) {
        auto* w = adli(new QWidget, ad);
        p->addTab(w, T(baslik));
        return w;
    };
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(2);

    auto* ust = new QHBoxLayout;
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->setFixedHeight(58);
    ToolBar1 = adli(new QToolBar(this), "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ust->addWidget(ZTFormHeader1, 1);
    ust->addWidget(ToolBar1);
    ana->addLayout(ust);

    // the account block and the header tabs
    PanelUst = adli(new QWidget(this), "PanelUst");
    PanelUst->setFixedHeight(207);
    auto* ub = new QHBoxLayout(PanelUst);
    ub->setContentsMargins(2, 0, 2, 0);
    CariPaneli = new TBelgeCariPaneli(PanelUst, hs);
    ub->addWidget(CariPaneli);
    PageControl1 = adli(new QTabWidget(PanelUst), "PageControl1");
    ub->addWidget(PageControl1, 1);

    TabSheet1 = sekme(PageControl1, "TabSheet1", "Tek.Bilgileri ");
    {
        belgef::KartIzgarasi g(TabSheet1);
        QWidget* p = g.Sayfa;
        DBEditTEKLIF_NO = g.satir("Teklif No", bagla(new TsDBEdit(p), "DBEditTEKLIF_NO", "TEKLIF_NO"));
        DBDateEditTARIHI = g.satir("Tarihi", bagla(new TsDBDateEdit(p), "DBDateEditTARIHI", "TARIHI"));
        DBEditSAATI = g.satir("Saati", bagla(new TsDBEdit(p), "DBEditSAATI", "SAATI"));
        DBTextBLTKKODU = g.satir("Kodu", bagla(new TsDBText(p), "DBTextBLTKKODU", "BLTKKODU"));
        // These members are filled by this call, and the connections further down use them, so it
        // has to stay ahead of those.
        belgef::BilgiKontrolleri{DBEditACIKLAMA, SpeedButtonAciklama, DBComboGRUBU, SpeedButton6, DBEditOZEL_KODU}.kur(
            g, hs, "SpeedButtonAciklama", 3);
        DBDateEditGECER_TARIH = g.satir("Geçerlilik Trh.",
                                        bagla(new TsDBDateEdit(p), "DBDateEditGECER_TARIH", "GECER_TARIH"), nullptr, 3);
        DBEditTEK_SURESI = g.satir("Teslim Süresi", bagla(new TsDBEdit(p), "DBEditTEK_SURESI", "TEK_SURESI"), nullptr, 3);
    }
    TabSheet2 = sekme(PageControl1, "TabSheet2", "Ek Bilgiler");
    {
        auto* g = new QGridLayout(TabSheet2);
        DBCheckDIPNOT = belgef::evetHayirKutusu(TabSheet2, "DBCheckDIPNOT", hs, "DIPNOP_KUL", "Dip Not");
        DBEditKDV = bagla(new TsDBEdit(TabSheet2), "DBEditKDV", "KDV_ORAN");
        DBEditNOT1 = bagla(new TsDBEdit(TabSheet2), "DBEditNOT1", "NOT1");
        DBEditNOT2 = bagla(new TsDBEdit(TabSheet2), "DBEditNOT2", "NOT2");
        DBRadioGroup1 = bagla(new TsDBRadioGroup(TabSheet2), "DBRadioGroup1", "KDVDH");
        DBRadioGroup1->setTitle(T(" KDV Durumu "));
        DBRadioGroup1->SetItems({T("Dahil"), T("Hariç")});
        // Matched to the items by position: "Dahil" stores "1" and "Hariç" stores "0".
        DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("0")};
        DBRadioGroup2 = bagla(new TsDBRadioGroup(TabSheet2), "DBRadioGroup2", "FATURALANDI");
        DBRadioGroup2->setTitle(T(" Teklif Durumu "));
        DBRadioGroup2->SetItems({T("Teklifte"), T("Onaylandı"), T("Muhasebelendi"), T("Arşivde")});
        // Positions and stored values differ here: the second item, "Onaylandı", stores "2" and
        // the third, "Muhasebelendi", stores "1". A new state needs an entry at the same place in
        // both lists.
        DBRadioGroup2->Values = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")};
        g->addWidget(DBCheckDIPNOT, 0, 0, 1, 2);
        g->addWidget(new QLabel(T("KDV %"), TabSheet2), 1, 0);
        g->addWidget(DBEditKDV, 1, 1);
        g->addWidget(new QLabel(T("Ek Bilgi 1"), TabSheet2), 2, 0);
        g->addWidget(DBEditNOT1, 2, 1);
        g->addWidget(new QLabel(T("Ek Bilgi 2"), TabSheet2), 3, 0);
        g->addWidget(DBEditNOT2, 3, 1);
        g->addWidget(DBRadioGroup1, 0, 2, 4, 1);
        g->addWidget(DBRadioGroup2, 0, 3, 4, 1);
    }
    TabKDVONC = sekme(PageControl1, "TabKDVONC", "Kdv.Önc.İsk.");
    TabKDVSON = sekme(PageControl1, "TabKDVSON", "Kdv Son.İsk.");
    {
        belgef::IskontoPaneliIslemleri is;
        // The panel callbacks look D_Teklif up when they run instead of holding a pointer from the
        // time the form was built.
        is.Topla = [] { D_Teklif->TeklifHareketTopla(); };
        is.DovizKullan = [] { return D_Teklif->TeklifDovizKullan(); };
        is.Bekle = [] { return false; };
        is.GridAyarla = [this] { IskontoGridAyarla(); };
        is.Sayi = 5;
        is.AltIskonto = "Teklif Altı İskonto %";
        is.ParaAlani = "KPBDVZ";
        IskontoPaneli = new belgef::TBelgeIskontoPaneli(TabKDVONC, TabKDVSON, hs, m ? &m->TeklifHr_T : nullptr,
                                                        std::move(is));
    }
    TabSheetDVZ = sekme(PageControl1, "TabSheetDVZ", "Döviz");
    {
        belgef::DovizPaneliIslemleri is;
        is.IslemTuru = true;
        is.KurAktar = [] { return D_Teklif->KurAktar(); };
        is.Topla = [] { D_Teklif->TeklifHareketTopla(); };
        is.DovizObjAyar = [] { D_Teklif->TeklifDovizObjAyar(); };
        // A change made in the currency panel is passed on to the discount panel, which was
        // created just above.
        is.CariFiyatDegisti = [this] { IskontoPaneli->DBCheckFAISKClick(); };
        // Comes last because kurPenceresi is given the same set of callbacks; one assigned after
        // this line would not be in the set at this call.
        is.KurGoster = belgef::kurPenceresi(hs, m ? &m->TekKur_S : nullptr, "Bu Teklife Ait Kurlar", is);
        DovizPaneli = belgef::dovizSekmesi(TabSheetDVZ, hs, std::move(is));
        DovizPaneli->BitBtnKur->setToolTip(T("Bu Teklife Ait Kurlar"));
    }
    TabFIYAT = sekme(PageControl1, "TabFIYAT", "Fiyat Değiştirme");
    {
        belgef::FiyatPaneliIslemleri is;
        is.Satirlar = []() -> db::DataSet* { return &D_Teklif->TeklifHr_T; };
        // The value is the reverse of the field: KPBDVZ "0" gives 1, and anything else, an empty
        // field included, gives 0.
        is.Para = [this] { return F(h(), "KPBDVZ").asString() == QLatin1String("0") ? 1 : 0; };
        is.CariKodu = [this] { return F(h(), "BLCRKODU").asFloat(); };
        FiyatPaneli = new belgef::TBelgeFiyatPaneli(TabFIYAT, std::move(is));
    }
    TabBILGI = sekme(PageControl1, "TabBILGI", "Teklif Bilgisi");
    DBMemoTEKLIF_BILGI = bagla(new TsDBMemo(TabBILGI), "DBMemoTEKLIF_BILGI", "TEKLIF_BILGI");
    (new QVBoxLayout(TabBILGI))->addWidget(DBMemoTEKLIF_BILGI);
    ana->addWidget(PanelUst);

    // lines and payments
    PageControl3 = adli(new QTabWidget(this), "PageControl3");
    TabHareket = sekme(PageControl3, "TabHareket", "Teklif Hareketleri");
    {
        auto* v = new QVBoxLayout(TabHareket);
        v->setContentsMargins(2, 0, 2, 0);
        ToolBarSatir = adli(new QToolBar(TabHareket), "ToolBarSatir");
        v->addWidget(ToolBarSatir);
        using belgef::kDoviz;
        using belgef::kSalt;
        // Columns are found by field name later: IskontoGridAyarla shows or hides ISK_ARATUTAR and
        // DVZ_ISK_ARATUTAR, and EnterHedefi names the column to jump to. A field renamed here has
        // to be renamed there too.
        ZTRXDBGrid1 =
            belgef::satirGridi(TabHareket, m ? &m->TeklifHr_TS : nullptr,
                               belgef::ticariSatirKolonlari() +
                                   QList<belgef::SatirKolonu>{{"ISK_ARATUTAR", "İsk.Sonr.Tutar", kSalt},
                                                              {"DVZ_ISK_ARATUTAR", "İsk.Sonr.Tutar", kDoviz | kSalt},
                                                              {"KDV_ORANI", "Kdv%"},
                                                              {"KPB_TOPTUTAR", "KDV.siz Toplam", kSalt},
                                                              {"DVZ_TOPTUTAR", "Dvz.KDV siz Toplam", kDoviz | kSalt}} +
                                   belgef::kullaniciKolonlari() +
                                   QList<belgef::SatirKolonu>{{"GRUBU", "Grubu"}, {"ALTGRUBU", "Alt Grubu"}});
        ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
        v->addWidget(ZTRXDBGrid1, 1);
    }
    TabOdeme = sekme(PageControl3, "TabOdeme", "Ödeme Bilgileri");
    {
        auto* v = new QVBoxLayout(TabOdeme);
        ZTRXDBGrid3 = belgef::satirGridi(TabOdeme, m ? &m->Odeme_S : nullptr,
                                         QList<belgef::SatirKolonu>{{"VADE", "Vadesi"},
                                                                    {"TURU", "Ödeme Türü"},
                                                                    {"KPB_FIYATI", "KPB Fiyatı"},
                                                                    {"DVZ_FIYATI", "Döviz Fiyatı", belgef::kDoviz},
                                                                    {"DVZBRM", "Simge", belgef::kDoviz}});
        ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
        // Both grids that have columns marked kDoviz are listed; another grid with such columns
        // belongs here as well.
        DovizGridleri = {ZTRXDBGrid1, ZTRXDBGrid3};
        auto* b = new QHBoxLayout;
        BtnOdemeEkle = adli(new QPushButton(T("Ekle"), TabOdeme), "BtnOdemeEkle");
        BtnOdemeSil = adli(new QPushButton(T("Sil"), TabOdeme), "BtnOdemeSil");
        // the instalment plan card, on while it is registered
        BtnTaksit = adli(new QPushButton(T("Taksit Oluştur"), TabOdeme), "BtnTaksit");
        BtnTaksit->setEnabled(false);
        for (QPushButton* p : {BtnOdemeEkle, BtnOdemeSil, BtnTaksit}) {
            // In a dialog Enter presses an auto-default button; without this, Enter in a field
            // could add or delete a payment.
            p->setAutoDefault(false);
            b->addWidget(p);
        }
        b->addStretch(1);
        v->addLayout(b);
        v->addWidget(ZTRXDBGrid3, 1);
    }
    ana->addWidget(PageControl3, 1);

    // the totals
    PageControl2 = adli(new QTabWidget(this), "PageControl2");
    PageControl2->setFixedHeight(120);
    belgef::AltSayfaTanimi t;
    t.AltToplam = {{"LabelAraTop1", "Ara Toplam", "TOPLAM_ARA"},
                   {"LabelIsk1", "İsk.Toplamı", "TOPLAM_ISKONTO"},
                   {"LabelKDV1", "KDV Tutarı", "TOPLAM_KDV"},
                   {"LabelGenel1", "Genel Toplam", "TOPLAM_GENEL"}};
    // The first three come from the DVZ_TOP fields, but the grand total is TOPLAM_DOVIZ, the same
    // field taksitBelgesi hands to the instalment plan.
    t.Doviz = {{"LabelAraTop2", "Ara Toplam", "DVZ_TOPARA"},
               {"LabelIsk2", "İsk.Toplamı", "DVZ_TOPISK"},
               {"LabelKDV2", "KDV Tutarı", "DVZ_TOPKDV"},
               {"LabelGenel2", "Döviz Karşılığı", "TOPLAM_DOVIZ"}};
    t.KdvKolonlari = {{QStringLiteral("KDV_TUTARI"), T("KDV Tutarı")}};
    const belgef::AltSayfalar sayfalar = belgef::altSayfalariKur(PageControl2, hs, m ? &m->KDV_S : nullptr, t);
    TabAltToplam = sayfalar.AltToplam;
    TabDOVIZ = sayfalar.Doviz;
    TabKDVDetay = sayfalar.KdvDetay;
    ZTRXDBGrid2 = sayfalar.KdvGridi;
    TabIskonto = sayfalar.Iskonto;
    ana->addWidget(PageControl2);
    // Odakla passes this list on together with the control's name, so a further tab widget with
    // controls to focus has to be added here.
    Sayfalar = {PageControl1, PageControl2, PageControl3};

    AltDuzen = new QHBoxLayout;
    BitBtn1 = adli(new QPushButton(T("Yeni Teklif"), this), "BitBtn1");
    BitBtn1->setToolTip(T("Yeni Teklif (Ctrl+F2)"));
    BitBtn1->setAutoDefault(false);
    AltDuzen->addWidget(BitBtn1);
    AltDuzen->addStretch(1);
    ana->addLayout(AltDuzen);

    // Enter in the header moves on; the number in Turkish capitals; no apostrophe in the special code
    tusfiltre::EnterIleGec(this, {DBEditTEKLIF_NO, DBDateEditTARIHI, DBEditSAATI, DBEditACIKLAMA, DBComboGRUBU,
                                  DBEditOZEL_KODU, DBDateEditGECER_TARIH, DBEditTEK_SURESI, DBCheckDIPNOT, DBEditKDV,
                                  DBEditNOT1, DBEditNOT2});
    belgef::buyukHarfle(DBEditTEKLIF_NO);
    // textEdited reports the user's own edits and not setText, so the correction inside the
    // handler does not call it again.
    connect(DBEditOZEL_KODU, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.contains(QLatin1Char('\''))) return;
        // setText moves the cursor to the end, so its place is kept and put back one step to the
        // left. An apostrophe typed after "AB" in "ABCD" gives p = 3; the text returns to "ABCD"
        // and the cursor to 2.
        const int p = DBEditOZEL_KODU->cursorPosition();
        DBEditOZEL_KODU->setText(QString(t).remove(QLatin1Char('\'')));
        DBEditOZEL_KODU->setCursorPosition(std::max(0, p - 1));
    });
    // the rate is read before the edit writes its text: a text that is no whole number is stored as 0
    belgef::kdvOraniKutusu(DBEditKDV, []() -> db::DataSet* { return D_Teklif ? &D_Teklif->Teklif_Ds : nullptr; },
                           [this] { DBEditKDVChange(); });
    connect(DBRadioGroup1, &TsDBRadioGroup::Secildi, this, belgef::sinirda([this] { DBRadioGroup1Change(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, belgef::sinirda([this] { SpeedButton6Click(); }));
    connect(SpeedButtonAciklama, &QToolButton::clicked, this, belgef::sinirda([this] {
                // A pending header edit is posted before the description editor opens, so the
                // editor starts from a posted record.
                if (h().editing()) h().post();
                D_Teklif->Aciklamaduzenle(0);
            }));
    connect(BitBtn1, &QPushButton::clicked, this, belgef::sinirda([this] { BitBtn1Click(); }));
    connect(DBComboGRUBU->lineEdit(), &QLineEdit::editingFinished, this, belgef::sinirda([this] {
                // editingFinished also comes when the box loses focus because the form is closing;
                // the group check must not start then.
                if (!kapaniyor_) DBComboGRUBUExit();
            }));
    connect(BtnOdemeEkle, &QPushButton::clicked, this, belgef::sinirda([] {
                TZtMemoryData& o = D_Teklif->Odeme_T;
                // A payment still being typed is stored before the new row is begun.
                if (o.editing()) o.post();
                o.append();
            }));
    connect(BtnTaksit, &QPushButton::clicked, this, belgef::sinirda([] {
                if (!anamenu::Kayitli(QStringLiteral("TK_TaksitF"))) return;
                // The mode holds for the FormuAc call alone. Geri clears it even if the opening
                // throws, so a plan opened later from elsewhere does not start in document mode.
                TaksitBelgeModu = true;
                struct Geri {
                    ~Geri() { TaksitBelgeModu = false; }
                } geri;
                anamenu::FormuAc(QStringLiteral("TK_TaksitF"));
            }));
    connect(BtnOdemeSil, &QPushButton::clicked, this, belgef::sinirda([] {
                TZtMemoryData& o = D_Teklif->Odeme_T;
                // A row that was never posted can only be given up; a posted one is removed. On a
                // closed or empty table the button does nothing.
                if (o.state() == db::DataSetState::Insert) return o.cancel();
                if (o.active() && !o.isEmpty()) o.remove();
            }));

    // Everything below points into the data module, so without one the grid stays without its line
    // handling.
    if (!m) return;
    belgef::TBelgeSatirAyari a;
    a.Satirlar = &m->TeklifHr_T;
    // The address is passed, not the value, so the grid handling and the data module share one
    // previous stock code.
    a.EskiStokKodu = &m->TekEskiStokKodu;
    a.StokDoldur = [] { D_Teklif->StokBilgiTeklifAktar(); };
    a.Topla = [] { D_Teklif->TeklifHareketTopla(); };
    a.EnterHedefi = [this](const QString& k) { return EnterHedefi(k); };
    // a labour line keeps a code that names no stock
    a.KartsizKod = [] { return F(D_Teklif->TeklifHr_T, "CINSI").asString() == T("İşçilik"); };
    satirGridiKur(std::move(a));
}

void TK_TeklifF::eylemler() {
    using belgef::eylem;
    // A plain key and a CTRL combination both convert to QKeyCombination, so one helper serves
    // both; {} in the calls below means no shortcut.
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    CariBul = eylem(this, "CariBul", "Cr.Kart Bul", K(Qt::Key_F5), nullptr, [this] { CariBulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Kartı", K(Qt::Key_F8), nullptr, [this] { CariAcExecute(); });
    StAc = eylem(this, "StAc", "St.Kart Aç", {}, nullptr, [this] { StAcExecute(); });
    EskiFat = belgef::aracEylemi(this, "EskiFat", "Eski Tek.ler", K(Qt::CTRL | Qt::Key_F), nullptr,
                                 QStringLiteral("TF_TeklifF"), [this] {
                                     // The list form hands its choice back through the globals
                                     // whose addresses are given here. Only a true result reloads
                                     // the form, and TeklifDuzenle then finds the code to open in
                                     // AcilacakTeklifKodu.
                                     if (belgef::eskiBelgeSec(this, D_Teklif->Teklif_Ds.editing(), belgef::tabloBos("TEKLIF"),
                                                              {"TF_TeklifF", "ESKI_TEKLIF",
                                                               "Lütfen Teklif kaydını tamamlayınız",
                                                               "Öncelikle Teklif kaydetmelisiniz.", &TeklifFormAcik,
                                                               &TeklifListesiAcik, &EskiTeklifSecimi, &TeklifListeTipi,
                                                               &AcilacakTeklifKodu}))
                                         TeklifDuzenle();
                                 });
    Faturalandir = belgef::aracEylemi(this, "Faturalandir", "Faturalandır", K(Qt::Key_F9), nullptr,
                                      QStringLiteral("TK_TeklifFatF"), [this] { donustur("TK_TeklifFatF"); });
    Irsaliyelendir = belgef::aracEylemi(this, "Irsaliyelendir", "İrsly.lendir", K(Qt::CTRL | Qt::Key_F9), nullptr,
                                        QStringLiteral("TK_TeklifIrsF"), [this] { donustur("TK_TeklifIrsF"); });
    // the print menu on its toolbar button
    YazdirDugmesi = adli(new QToolButton(ToolBar1), "YazdirDugmesi");
    YazdirDugmesi->setText(T("Yazdır"));
    belgef::YazdirmaAyari ya;
    ya.OzrSahibi = QStringLiteral("K_TeklifF");
    ya.RaporListesi = QStringLiteral("teklifyeni.ini");
    ya.VarsayilanDizayn = QStringLiteral("DefDizayn/teklif.zrp");
    ya.Hazirla = [this] { return yazdirmaHazirla(); };
    ya.RaporDosyasi = [this](const QString& d) { RpDosya = d; };
    Yazdirma = new belgef::TBelgeYazdirma(YazdirDugmesi, std::move(ya));
    const belgef::YazdirmaEylemleri ye =
        belgef::yazdirmaEylemleri(this, YazdirDugmesi, Yazdirma, "TeklifYaz", "TeklifOnizle", "Önizleme Yap");
    Yazdir = ye.Menu;
    TeklifYaz = ye.Yaz;
    TeklifOnizle = ye.Onizle;
    Kopyala = belgef::aracEylemi(this, "Kopyala", "Kopyala", K(Qt::Key_F10), "Üzerinde Bulunduğum Kaydı Kopyala (F10)",
                                 QStringLiteral("TK_TekSipKopF"), [this] { KopyalaExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    // The print button is a widget and not an action, so the toolbar is filled in three steps to
    // keep it between the conversions and the copy.
    for (QAction* a : {CariBul, CariAc, StAc, EskiFat, Faturalandir, Irsaliyelendir}) ToolBar1->addAction(a);
    ToolBar1->addWidget(YazdirDugmesi);
    for (QAction* a : {Kopyala, Kapat}) ToolBar1->addAction(a);
    baslikKomutlari("Yeni Teklif", "Yeni Teklif (Ctrl+F2)", [this] { BitBtn1Click(); }, [this] { Delete1Click(); });
    KDV = eylem(this, "KDV", "KDV", K(Qt::Key_F12), nullptr, [this] {
        // The grid's enabled state is passed as a condition because the F12 action is not switched
        // off by TeklifButonayarla.
        belgef::kdvHaricSatir(ZTRXDBGrid1->isEnabled(), D_Teklif->TeklifHr_T, F(h(), "KPBDVZ").asString());
    });
    belgef::gezgin(this, AltDuzen, {Delete1, Post, Cancel});

    satirKomutlari("Üzerinde bulunduğum satıra Stok ekle (Ctrl + F6)", "Teklif Hareketini sil (Shift + F3)",
                   [this](bool Yeni) { StokEkle(Yeni); }, [this] { StokHarSilExecute(); }, [this] { StokKartAcExecute(); });
    StFiyat = eylem(this, "StFiyat", "Stok Fiyatları", K(Qt::CTRL | Qt::Key_F7), "Stok Fiyatları (Ctrl+F7)", [this] {
        // Prices are chosen by the quotation's own currency switch, and the totals are summed
        // again through the callback.
        belgef::stokFiyatiSatir(D_Teklif->TeklifHr_T, F(h(), "DVZKUL").asString() == QLatin1String("1"),
                                [] { D_Teklif->TeklifHareketTopla(); });
    });
    // the package search comes with its own form: until it is registered the command stays off
    PaketBul = belgef::aracEylemi(this, "PaketBul", "Paket", K(Qt::CTRL | Qt::Key_P), "Stok Paket bul (Ctrl + P)",
                                  QStringLiteral("TA_StokPkAraF"), [this] { PaketEkle(); });
    // The pointers are read at this moment, so the commands in the list have to be created above
    // this loop.
    for (QAction* a : {YeniSatirStok, YeniStokEkle, StokHarSil, StokKartAc, StFiyat, PaketBul}) ToolBarSatir->addAction(a);
}

void TK_TeklifF::formShow() {
    // Goes up before anything is loaded: taksitBelgesi returns null without it, and the copy
    // dialog uses it to decide between preparing this form again and opening one.
    TeklifFormAcik = true;
    TaksitBelgesi = taksitBelgesi;
    // kur() leaves the button off; registration is looked up at each show, so a plan form
    // registered after this form was built still counts.
    BtnTaksit->setEnabled(anamenu::Kayitli(QStringLiteral("TK_TaksitF")));
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    yetkileriUygula();
    belgef::araclariYenile(this);
    // The tables have to be open before TeklifDuzenle at the end, which may load or copy rows into
    // them.
    for (TZtMemoryData* t : {&D_Teklif->TeklifHr_T, &D_Teklif->TekKur_T, &D_Teklif->Odeme_T, &D_Teklif->KDV_T})
        if (!t->active()) t->open();
    ComboTeklifGrupAktar(*DBComboGRUBU);
    // The currency list is loaded only where the tab is used; any setting other than "1" hides the
    // tab.
    if (ayarMetni("DVZKUL") != QLatin1String("1")) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDVZ), false);
    else DovizPaneli->DovizleriYukle();
    Yazdirma->Ayarla();
    // A header already open is left as it is. Otherwise a query without rows opens it, which gives
    // the bound controls their fields and lets a new record be inserted.
    if (!h().active()) {
        // the form starts on no quotation; TeklifDuzenle loads the one asked for
        D_Teklif->Teklif_Ds.setSql(QStringLiteral("SELECT * FROM TEKLIF WHERE BLTKKODU IS NULL"));
        h().open();
    }
    TeklifDuzenle();
}

void TK_TeklifF::donustur(const char* Form) {
    db::DataSet& h = D_Teklif->Teklif_Ds;
    // A conversion works with the stored quotation, so a header still in edit is refused instead
    // of being converted in its old state.
    if (h.editing()) {
        belgef::kutu(T("Lütfen Teklif kaydını tamamlayınız..."), "Bilgi", 0x40);
        return;
    }
    // a loaded quotation hands its account over
    const QString cari = TeklifDurum == 1 && h.active() && !h.isEmpty()
                             ? h.fieldByName(QStringLiteral("CARIKODU")).asString()
                             : QString();
    // The lambda carries its own copy of cari; it is empty when no quotation is loaded, and the
    // conversion form then starts without an account.
    anamenu::FormuAc(QLatin1String(Form), [cari](QWidget* f) { anamenu::AlanAyarla(f, "CariKodu", cari); });
    // The conversion may have changed the stored header, so it is read again. A header in edit is
    // left alone, because a refresh would compete with the user's pending values.
    if (h.active() && !h.isEmpty() && !h.editing()) h.refresh();
}

// Commands without the right are hidden. The card methods CariAcExecute, StokKartAcExecute and
// StAcExecute test isVisible() again, so hiding also stops a direct call.
void TK_TeklifF::yetkileriUygula() {
    CariAc->setVisible(anamenu::ModulYetkisi(QStringLiteral("CARI_GOR")));
    const bool stok = anamenu::ModulYetkisi(QStringLiteral("STOK_GOR"));
    StAc->setVisible(stok);
    StokKartAc->setVisible(stok);
    Faturalandir->setVisible(anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR")));
    Irsaliyelendir->setVisible(anamenu::ModulYetkisi(QStringLiteral("IRS_GOR")));
    BtnTaksit->setVisible(anamenu::ModulYetkisi(QStringLiteral("TAKSIT_GOR")));
}

void TK_TeklifF::TeklifDuzenle() {
    // AlinanTeklif has to be set by the caller beforehand, as KopyalaClick does; here it only
    // picks the heading.
    belgef::baslikYaz(ZTFormHeader1, AlinanTeklif, "Alınan Teklif", "Verilen Teklif", 170, 170);
    TD_Teklif& m = *D_Teklif;
    // belgeSec gets the state, the code to open and whether a copy is waiting. A copy needs both
    // the flag and an existing dialog, because the last callback uses TekSipKopyasi() without a
    // check of its own.
    belgeSec(TeklifDurum, AcilacakTeklifKodu, KayitKopyalaniyor && TekSipKopyasi(),
             [this](int d) { TeklifButonayarla(d); },
             [this, &m] { TekSipKopyasi()->KopyaAktar(h(), m.TeklifHr_T, m.TekKur_T); });
    // Runs after the document is in place, since the currency controls depend on its header.
    // TeklifButonayarla then takes TeklifDurum as belgeSec left it.
    m.TeklifDovizObjAyar();
    TeklifButonayarla(TeklifDurum);
}

// Only 1 switches the form on; any other value switches it off. The datasets stay open: disabling
// the data sources is enough to empty the controls, and Teklif_S.enabled is what KopyalaExecute,
// Delete1Click and CariAcExecute read as the sign of a live document.
void TK_TeklifF::TeklifButonayarla(int Drm) {
    TD_Teklif& m = *D_Teklif;
    const bool on = Drm == 1;
    m.Teklif_S.enabled = on;
    m.TeklifHr_TS.enabled = on;
    if (on) {
        // The record may have changed while the source was off, so the controls are told to read
        // it again.
        m.Teklif_S.notifyDataSetChanged();
        m.TeklifHr_TS.notifyDataSetChanged();
    }
    // The "Yeni Teklif" button and the toolbar itself are not in the list, so a new quotation can
    // be started or an old one opened from the empty form.
    for (QWidget* w : {static_cast<QWidget*>(ZTRXDBGrid1), static_cast<QWidget*>(PageControl2),
                       static_cast<QWidget*>(PageControl3), PanelUst, static_cast<QWidget*>(YazdirDugmesi)})
        w->setEnabled(on);
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl2->setCurrentWidget(TabAltToplam);
    PageControl3->setCurrentWidget(TabHareket);
    // Focus is set only on a visible form with a live document; at other times the account field
    // is hidden or disabled.
    if (on && isVisible()) CariPaneli->DBEditTIC_UNVANI->setFocus();
}

void TK_TeklifF::Odakla(const QString& Kontrol) { belgef::odakla(this, Sayfalar, Kontrol); }

// Shows the net-of-discount columns while at least one of the five discount switches is "1". With
// ISK_KUL2 on in a local-currency quotation, ISK_ARATUTAR appears and DVZ_ISK_ARATUTAR stays
// hidden; it needs dvz as well.
void TK_TeklifF::IskontoGridAyarla() {
    if (!D_Teklif || !h().active()) return;
    const bool dvz = D_Teklif->TeklifDovizKullan();
    belgef::IskontoGridAyarla(*ZTRXDBGrid1, h(), dvz);
    bool herhangi = false;
    for (const char* n : {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL"})
        herhangi = herhangi || F(h(), n).asString() == QLatin1String("1");
    belgef::kolonGoster(*ZTRXDBGrid1, QStringLiteral("ISK_ARATUTAR"), herhangi);
    belgef::kolonGoster(*ZTRXDBGrid1, QStringLiteral("DVZ_ISK_ARATUTAR"), herhangi && dvz);
}

void TK_TeklifF::KopyalaEtkin(bool Etkin) {
    // A request to enable is not enough: without a registered copy dialog the command stays off.
    Kopyala->setEnabled(Etkin && anamenu::Kayitli(QStringLiteral("TK_TekSipKopF")));
}

QString TK_TeklifF::AciklamaMetni() const { return DBEditACIKLAMA->text(); }

// Gives the entry path along a line. From BARKODU it runs to STOKKODU, MIKTARI and KPB_FIYAT, then
// through DVZ_FIYAT to DVZBRM in a currency grid, or to KDV_ORANI and KPB_TOPTUTAR otherwise. An
// empty result names no target and leaves the step to the grid.
QString TK_TeklifF::EnterHedefi(const QString& k) const {
    if (k == QLatin1String("BARKODU")) return QStringLiteral("STOKKODU");
    if (k == QLatin1String("STOKKODU")) return QStringLiteral("MIKTARI");
    if (k == QLatin1String("MIKTARI") || k == QLatin1String("MIKTARI2")) return QStringLiteral("KPB_FIYAT");
    if (k == QLatin1String("KPB_FIYAT")) {
        // The currency price can be missing from the grid (a negative index) or merely hidden;
        // both cases go on to the VAT rate.
        const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("DVZ_FIYAT"));
        return c >= 0 && !ZTRXDBGrid1->isColumnHidden(c) ? QStringLiteral("DVZ_FIYAT") : QStringLiteral("KDV_ORANI");
    }
    if (k == QLatin1String("DVZ_FIYAT")) return QStringLiteral("DVZBRM");
    if (k == QLatin1String("KDV_ORANI")) return QStringLiteral("KPB_TOPTUTAR");
    return {};
}

// The line commands ask this first and turn to cariYokReddet when the quotation has no account
// yet.
bool TK_TeklifF::satirKomutu() { return belgef::cariVar(D_Teklif->Teklif_S, h()); }

// ---- cards, printing, copy

void TK_TeklifF::CariAcExecute() {
    if (!CariAc->isVisible()) return;
    // A new header in insert can count as empty, so being in edit is enough; otherwise a record
    // has to be there.
    const bool tutuluyor = D_Teklif->Teklif_S.enabled && h().active() && (h().editing() || !h().isEmpty());
    // Only when the card reports success are the currency controls set up again, because the
    // account's data has then gone into the header.
    if (belgef::cariKartiAc(h(), tutuluyor, TeklifFormAcik, [] { D_Teklif->CariBilgiTeklifAktar(); }))
        D_Teklif->TeklifDovizObjAyar();
}

void TK_TeklifF::StokKartAcExecute() {
    if (!StokKartAc->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    belgef::satirStokKartiAc(D_Teklif->TeklifHr_T, TeklifFormAcik, T("Teklif haraketi yok."),
                             [] { D_Teklif->StokBilgiTeklifAktar(); });
}

void TK_TeklifF::StAcExecute() {
    if (!StAc->isVisible()) return;
    db::DataSet& l = D_Teklif->TeklifHr_T;
    // Worked out before the flag goes down; it also loads the line's stock into the stock module,
    // so the card opens on that stock.
    const bool var = l.active() && !l.isEmpty() && belgef::StokYukle(F(l, "BLSTKODU").asFloat());
    // While the stock card is up this form does not count as open. Geri raises the flag again on
    // every way out, the early return for a new card included.
    TeklifFormAcik = false;
    struct Geri {
        ~Geri() { TeklifFormAcik = true; }
    } geri;
    if (!var) {
        if (AnaF) AnaF->YeniKart1Click();
        return;
    }
    if (anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) anamenu::FormuAc(QStringLiteral("TK_StokF"));
}

bool TK_TeklifF::yazdirmaHazirla() {
    // A report has to match the stored quotation, so printing is refused during an edit; otherwise
    // the report values are renewed just before use.
    if (h().editing()) {
        belgef::kutu(T("Öncelikle Teklif kaydınızı tamamlamalısınız"), "Bilgi", 0x40);
        return false;
    }
    OzelDegerYukle();
    return true;
}

void TK_TeklifF::OzelDegerYukle() {
    // TeklifButonayarla disables this button together with the document, so a disabled button
    // means there are no values to prepare.
    if (!YazdirDugmesi->isEnabled()) return;
    TD_Teklif& m = *D_Teklif;
    belgef::RaporDegerleriYaz(m.KDV_T, F(h(), "TOPLAM_GENEL").asFloat(), F(h(), "TOPLAM_DOVIZ").asFloat(),
                              F(h(), "DVZBRM").asString());
    // Puts the rate table on the row of the quotation's own currency, so that a report reading the
    // current row finds that rate.
    if (m.TekKur_T.active()) m.TekKur_T.locate(QStringLiteral("DVZBRM"), F(h(), "DVZBRM").value());
}

void TK_TeklifF::KopyalaExecute() {
    if (!Kopyala->isEnabled()) return;
    // A disabled source means no quotation is shown, even though the dataset itself may still be
    // open.
    if (!D_Teklif->Teklif_S.enabled)
        return (void)belgef::kutu(T("Kopyalanacak Kaydı seçmelisiniz!.."), "Bilgi", 0x40);
    // A copy dialog still showing may belong to the order form. It is closed before
    // KopyaFormKaynagi changes, since KopyalaClick reads that value at the click and would then
    // copy the wrong document.
    if (TK_TekSipKopF* k = TekSipKopyasi(); k && KopyaFormAcik) k->close();
    KopyaFormKaynagi = QStringLiteral("TEKLIF");
    anamenu::FormuAc(QStringLiteral("TK_TekSipKopF"));
}

// ---- the header

void TK_TeklifF::DBComboGRUBUExit() {
    // The check is given a way to open the group form; a true result brings the focus back to the
    // group box.
    if (belgef::grupDenetle(h(), D_Teklif->TekGrup_Ds, "TEKLIF_GRUP", [this] { SpeedButton6Click(); }))
        Odakla(QStringLiteral("DBComboGRUBU"));
}

void TK_TeklifF::SpeedButton6Click() {
    // Lowered only while the group form is open; the inner block ends, and the flag rises, before
    // the box is filled again.
    TeklifFormAcik = false;
    {
        struct Geri {
            ~Geri() { TeklifFormAcik = true; }
        } geri;
        GrupAyarla(QStringLiteral("D_Teklif.TekGrup_S"), T("Teklif Grupları"), ztcolor::clWindow);
    }
    // Refilling the list can change the text in the box, so what the user typed is kept and put
    // back.
    const QString metin = DBComboGRUBU->currentText();
    ComboTeklifGrupAktar(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}

void TK_TeklifF::DBEditKDVChange() {
    db::DataSet& d = h();
    // Text changes also come when a record is merely displayed; only a header in edit may be
    // written and summed again.
    if (!d.editing()) return;
    bool ok = false;
    // " 20 " gives 20, while "8,5" or an empty box gives ok = false and so 0.
    const int oran = DBEditKDV->text().trimmed().toInt(&ok);
    F(d, "KDV_ORAN").setValue(ok ? oran : 0);
    D_Teklif->TeklifHareketTopla();
}

void TK_TeklifF::DBRadioGroup1Change() {
    db::DataSet& d = h();
    // An empty value means no choice is selected, and that must not overwrite KDVDH.
    if (!d.active() || !d.editing() || DBRadioGroup1->Value().isEmpty()) return;
    // Written directly so that the sum on the next line already works with the new VAT mode.
    F(d, "KDVDH").setValue(DBRadioGroup1->Value());
    D_Teklif->TeklifHareketTopla();
}

// ---- new, save, cancel, delete

void TK_TeklifF::BitBtn1Click() {
    // A pending quotation is posted without asking before the form leaves it.
    if (h().editing()) h().post();
    // The 0 makes CariBulExecute insert a new header instead of changing the account of the
    // present one. If no account is picked, the form stays switched off.
    TeklifDurum = 0;
    TeklifButonayarla(0);
    CariBulExecute();
}

void TK_TeklifF::CariBulExecute() {
    if (!belgef::cariSec()) return;
    // Switched on before the insert, so the bound controls are connected when the new record
    // appears.
    TeklifButonayarla(1);
    // With a quotation already loaded this block is skipped, and the picked account replaces the
    // one in its header.
    if (TeklifDurum == 0) {
        TeklifDurum = 1;
        h().insert();
    }
    // Needs the record inserted above, as it fills the account's data into the header; the
    // currency controls are set up from the result.
    D_Teklif->CariBilgiTeklifAktar();
    D_Teklif->TeklifDovizObjAyar();
    if (isVisible()) {
        ZTRXDBGrid1->setFocus();
        ZTRXDBGrid1->SelectField(QStringLiteral("BARKODU"));
    }
}

void TK_TeklifF::Delete1Click() {
    // Each condition guards a case without a stored document: the empty state, a disabled source,
    // and a closed or empty dataset.
    if (TeklifDurum != 1 || !D_Teklif->Teklif_S.enabled || !h().active() || h().isEmpty()) return;
    if (h().editing()) {
        belgef::kutu(T("Lütfen Teklif kaydını tamamlayınız!.."), "Soru", 0x40);
        return;
    }
    // Only the header record is removed here; this method does not touch the lines or payments
    // itself.
    h().remove();
}

// ---- line commands

void TK_TeklifF::StokEkle(bool YeniSatir) {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Teklif->TeklifHr_T;
    // With YeniSatir the line in progress is stored and a fresh one begun; otherwise the picked
    // stock goes into the current line.
    if (YeniSatir) {
        if (l.editing()) l.post();
        l.append();
    }
    // -1 stands for no choice and has to be set before the search opens, or the previous pick
    // would be taken again. If the search ends without one, a line appended above stays in insert,
    // and StokHarSilExecute can cancel it.
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1 || !D_Stok) return;
    // The stock has to be loaded into the stock module first, because StokBilgiTeklifAktar fills
    // the line from there.
    if (!belgef::StokYukle(SecilenStokBlKodu)) return;
    D_Teklif->StokBilgiTeklifAktar();
    if (isVisible()) {
        ZTRXDBGrid1->setFocus();
        ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
    }
}

void TK_TeklifF::PaketEkle() {
    // Hidden means not available, also for a direct call.
    if (!PaketBul->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    // every detail becomes a line of its own
    belgef::paketEkle(windowTitle(), D_Teklif->TeklifHr_T, false, [] { D_Teklif->StokBilgiTeklifAktar(); });
}

void TK_TeklifF::StokHarSilExecute() {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Teklif->TeklifHr_T;
    // An unposted line is given up with cancel, a stored one removed; the message below appears
    // when there is neither.
    if (l.state() == db::DataSetState::Insert) return l.cancel();
    if (l.active() && !l.isEmpty()) return l.remove();
    belgef::kutu(T("Teklif hareketi yok!"), "Bilgi", 0x30);
}

// ---- closing

void TK_TeklifF::veriKumeleriniKapat() {
    // Both are cleared before the check of the data module, so the instalment plan cannot reach
    // the quotation of a closed form even if the module is already gone.
    TeklifFormAcik = false;
    TaksitBelgesi = nullptr;
    if (!D_Teklif) return;
    TD_Teklif& m = *D_Teklif;
    // The payment, rate and VAT memory tables are not in this list; formShow opens just those it
    // finds closed.
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&m.Teklif_Ds, &m.TeklifHr_Ds, &m.TekKur_Ds, &m.TeklifHr_T})
        d->close();
    // The sources belong to the data module and outlive the form. A form closed in the empty state
    // would otherwise leave them disabled for the next user of the module.
    m.Teklif_S.enabled = true;
    m.TeklifHr_TS.enabled = true;
}

// ---- registration

void TeklifFormlariniKaydet() {
    // The copy dialog and the conversion forms are registered here too, because the commands of
    // this form open them by class name.
    anamenu::FormKaydet(QStringLiteral("TK_TeklifF"), ZtFormClassOf<TK_TeklifF>());
    anamenu::FormKaydet(QStringLiteral("TK_TekSipKopF"), ZtFormClassOf<TK_TekSipKopF>());
    DonusumFormlariniKaydet();
    // The tables are named through member pointers, which need no existing data module at the time
    // of registration.
    belgef::belgeFormuKaydet<TK_TeklifF>(
        "TK_TeklifF", K_TeklifF, D_Teklif, &TD_Teklif::Teklif_Ds, TeklifDurum,
        {{"TeklifHr_T", &TD_Teklif::TeklifHr_T}, {"TekKur_T", &TD_Teklif::TekKur_T}, {"Odeme_T", &TD_Teklif::Odeme_T}});
}
