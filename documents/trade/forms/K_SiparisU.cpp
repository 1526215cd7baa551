/*
 * Builds the order form in code and drives one order at a time through it, with header fields,
 * line grid and totals bound to the datasets of the shared D_Siparis. The constructor has kur make
 * the pages and the grid and eylemler the commands; formShow then opens the tables and lets
 * SiparisDuzenle load the order whose key stands in AcilacakSiparisKodu. SiparisDurum tells
 * whether an order is in hand: SiparisButonayarla turns the data sources and panels on or off by
 * it, and CariBulExecute starts a new order when it is 0. Changes that affect amounts end in
 * D_Siparis->SiparisHareketTopla, which the panels receive as a callback. SiparisFormAcik is kept
 * in step with the form's life and dropped while an account or stock card is open over it.
 */
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_TekSipKopU.h"
#include "documents/trade/forms/K_SipStokU.h"
#include "documents/trade/forms/K_SipVeriAlU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "documents/common/BelgeRutin.h"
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
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::ayarMetni;

namespace {

// Passes a UTF-8 literal through the translation of ZtGenel1. While ZtGenel1 is null the literal
// itself is returned, so captions can be built without it.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// F hands out the field itself, for writing or typed reading; M below is the same lookup reduced
// to text. Names go through Latin-1, so they have to stay plain ASCII field names.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }

} // namespace

// The data source is passed as null when D_Siparis is missing, and kur and baslik make the same
// test. In the callback kur comes before eylemler because the commands work on what kur makes,
// such as ZTRXDBGrid1.
TK_SiparisF::TK_SiparisF(QWidget* owner) : TBelgeFormu(owner, K_SiparisF, SiparisFormAcik) {
    belgeAc("K_SiparisF", T("Sipariş"), D_Siparis ? &D_Siparis->Siparis_S : nullptr, belge::Siparis, [this] {
        kur();
        eylemler();
    });
}

// Gives the base class the header dataset of the order, or null without D_Siparis. Code that goes
// on to use fields needs D_Siparis to exist.
db::SqlQuery* TK_SiparisF::baslik() { return D_Siparis ? &D_Siparis->Siparis_Ds : nullptr; }

// Builds the pages from top to bottom and hangs the handlers on them at the end. A null D_Siparis
// is tolerated while building: controls are bound to null sources and the function leaves before
// the grid kit is set up. The callbacks mostly read D_Siparis when they run, not while the form is
// being built.
void TK_SiparisF::kur() {
    TD_Siparis* m = D_Siparis;
    db::DataSource* hs = m ? &m->Siparis_S : nullptr;
    using belgef::sekme;
    // Makes a named tool button with translated text. A null ipucu leaves it without a tooltip, as
    // for SpeedButton16.
    auto dugme = [](QWidget* u, const char* ad, const char* metin, const char* ipucu) {
        auto* b = adli(new QToolButton(u), ad);
        b->setText(T(metin));
        if (ipucu) b->setToolTip(T(ipucu));
        return b;
    };
    cerceveKur(this, hs, "Yeni Sipariş", "Yeni Sipariş (Ctrl+F2)");

    TabSheet1 = sekme(PageControl1, "TabSheet1", "Sip.Bilgileri ");
    {
        belgef::KartIzgarasi g(TabSheet1);
        DBEditSIPARIS_NO = bagla(new TsDBEdit(TabSheet1), "DBEditSIPARIS_NO", "SIPARIS_NO");
        DBDateEditTARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateEditTARIHI", "TARIHI");
        DBEditSAATI = bagla(new TsDBEdit(TabSheet1), "DBEditSAATI", "SAATI");
        DBEditACIKLAMA = bagla(new TsDBEdit(TabSheet1), "DBEditACIKLAMA", "ACIKLAMA");
        SpeedButtonAciklama = dugme(TabSheet1, "SpeedButtonAciklama", "A", "Stok isimlerinden açıklama düzenle.");
        DBComboGRUBU = bagla(new TsDBComboBox(TabSheet1), "DBComboGRUBU", "GRUBU");
        DBComboGRUBU->setEditable(true);
        SpeedButton6 = dugme(TabSheet1, "SpeedButton6", "...", "Grup kaydı yap");
        DBEditOZEL_KODU = bagla(new TsDBEdit(TabSheet1), "DBEditOZEL_KODU", "OZEL_KODU");
        DBDateEditTES_TARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateEditTES_TARIHI", "TES_TARIHI");
        DBTextBLSPKODU = bagla(new TsDBText(TabSheet1), "DBTextBLSPKODU", "BLSPKODU");
        // the rows follow the controls, which stand in the order Tab walks them
        g.satir("Sipariş No ", DBEditSIPARIS_NO);
        g.satir("Sip.Tarihi", DBDateEditTARIHI);
        g.satir("Sip.Saati", DBEditSAATI);
        g.satir("Teslim Trh.", DBDateEditTES_TARIHI);
        // The row counter goes back to 0, and the four rows that follow pass 3 as their last
        // argument, so they stand beside the first four rows instead of below them.
        g.Satir = 0;
        g.satir("Açıklama", DBEditACIKLAMA, SpeedButtonAciklama, 3);
        g.satir("Grup ", DBComboGRUBU, SpeedButton6, 3);
        g.satir("Özel Kod", DBEditOZEL_KODU, nullptr, 3);
        g.satir("Bil.Sip.Kodu", DBTextBLSPKODU, nullptr, 3);
    }
    TabSheet2 = sekme(PageControl1, "TabSheet2", "Ek Bilgiler");
    {
        auto* g = new QGridLayout(TabSheet2);
        DBEditKDV = bagla(new TsDBEdit(TabSheet2), "DBEditKDV", "KDV_ORAN");
        DBEditKDV->setToolTip(T("Varsayılan KDV Oranı"));
        DBEditNOT1 = bagla(new TsDBEdit(TabSheet2), "DBEditNOT1", "NOT1");
        DBEditNOT2 = bagla(new TsDBEdit(TabSheet2), "DBEditNOT2", "NOT2");
        DBDateEditVADESI = bagla(new TsDBDateEdit(TabSheet2), "DBDateEditVADESI", "VADESI");
        DBCheckDIPNOT = belgef::evetHayirKutusu(TabSheet2, "DBCheckDIPNOT", hs, "DIPNOP_KUL", "Dip Not");
        DBRadioGroup1 = bagla(new TsDBRadioGroup(TabSheet2), "DBRadioGroup1", "KDVDH");
        DBRadioGroup1->setTitle(T(" KDV Durumu "));
        DBRadioGroup1->SetItems({T("Dahil"), T("Hariç")});
        // Values runs parallel to the items above: the first choice stores "1" and the second "0".
        // The two lists have to be reordered together.
        DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("0")};
        DBRadioGroup2 = bagla(new TsDBRadioGroup(TabSheet2), "DBRadioGroup2", "FATURALANDI");
        DBRadioGroup2->setTitle(T(" Sipariş Durumu "));
        DBRadioGroup2->SetItems({T("Siparişte"), T("Onaylandı"), T("Muhasebelendi"), T("Arşivde")});
        // The stored codes do not follow the display order: the second item, "Onaylandı", stores 2
        // and the third, "Muhasebelendi", stores 1. Sorting this list, or inserting an item in one
        // list alone, would give orders the wrong status.
        DBRadioGroup2->Values = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")};
        const std::pair<const char*, QWidget*> satirlar[] = {
            {"KDV %", DBEditKDV}, {"Ek Bilgi 1", DBEditNOT1}, {"Ek Bilgi 2", DBEditNOT2}, {"Vade Trh.", DBDateEditVADESI}};
        // r counts the rows used. After the four pairs it is 4, so the footnote box lands in row
        // 4, column 1, below the last edit; the radio groups stand to the right and span rows 0 to
        // 2 and 0 to 3.
        int r = 0;
        for (auto [b, w] : satirlar) {
            g->addWidget(new QLabel(T(b), TabSheet2), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->addWidget(DBCheckDIPNOT, r, 1);
        g->addWidget(DBRadioGroup1, 0, 2, 3, 1);
        g->addWidget(DBRadioGroup2, 0, 3, 4, 1);
    }
    TabKDVONC = sekme(PageControl1, "TabKDVONC", "Kdv.Önc.İsk.");
    TabKDVSON = sekme(PageControl1, "TabKDVSON", "Kdv Son.İsk.");
    {
        belgef::IskontoPaneliIslemleri is;
        is.Topla = [] { D_Siparis->SiparisHareketTopla(); };
        is.DovizKullan = [] { return D_Siparis->SiparisDovizKullan(); };
        // Lets the panel have the discount columns of the line grid shown or hidden again, so the
        // grid follows the discount boxes of the header.
        is.GridAyarla = [this] { IskontoGridAyarla(); };
        // the five discounts of an order; its amount is typed in the money of the stock prices
        is.Sayi = 5;
        is.AltIskonto = "Sipariş Altı İskonto %";
        is.ParaAlani = "KPBDVZ";
        IskontoPaneli = new belgef::TBelgeIskontoPaneli(TabKDVONC, TabKDVSON, hs, m ? &m->SiparisHr_T : nullptr,
                                                        std::move(is));
    }
    TabSheetDVZ = sekme(PageControl1, "TabSheetDVZ", "Döviz");
    {
        belgef::DovizPaneliIslemleri is;
        is.IslemTuru = true;
        is.IslemTuruBasligi = " Kul. Stok Fiyatı ";
        is.KurAktar = [] { return D_Siparis->KurAktar(); };
        is.Topla = [] { D_Siparis->SiparisHareketTopla(); };
        is.DovizObjAyar = [] { D_Siparis->SiparisDovizObjAyar(); };
        // IskontoPaneli is read through this when the callback runs. It is created above, before
        // the currency panel that can call this, and that order has to stay.
        is.CariFiyatDegisti = [this] { IskontoPaneli->DBCheckFAISKClick(); };
        // Looks up the currency of the order's account. An invalid result is taken as a missing
        // account and reported; a found account with a NULL currency passes without a message.
        // Both return an empty string, because an invalid variant counts as null too.
        is.CariDovizi = [this]() -> QString {
            const QVariant v = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT DVZBRM FROM CARI WHERE BLCRKODU=?"),
                                                         {F(h(), "BLCRKODU").value()});
            if (!v.isValid()) belgef::kutu(T("Cari Kartı bulunamıyor. Silinmiş olabilir"), "Dikkat", 0x30);
            return v.isNull() ? QString() : v.toString();
        };
        // The rate window is given the struct with the callbacks set above, so this assignment has
        // to follow them. It also has to precede the std::move on the next line, after which the
        // contents of is can no longer be relied on.
        is.KurGoster = belgef::kurPenceresi(hs, m ? &m->SipKur_TS : nullptr, "Bu Siparişa Ait Kurlar", is);
        DovizPaneli = belgef::dovizSekmesi(TabSheetDVZ, hs, std::move(is));
        DovizPaneli->BitBtnKur->setToolTip(T("Sipariş hareketi için geçerli döviz kurları"));
    }
    TabPAZ = sekme(PageControl1, "TabPAZ", "Pazarlama");
    {
        auto* g = new QGridLayout(TabPAZ);
        DBEditPAZ_PERSONEL = bagla(new TsDBEdit(TabPAZ), "DBEditPAZ_PERSONEL", "PAZ_PERSONEL");
        DBEditPAZ_PERSONEL->setReadOnly(true);
        DBTextPAZ_PERSONELK = bagla(new TsDBText(TabPAZ), "DBTextPAZ_PERSONELK", "PAZ_PERSONELK");
        SpeedButton16 = dugme(TabPAZ, "SpeedButton16", "Pazarlamacı Bul", nullptr);
        SpeedButton17 = dugme(TabPAZ, "SpeedButton17", "...", "Pazarlamacı bilgilerini temizle");
        g->addWidget(new QLabel(T("Pazarlamayı yapan personel"), TabPAZ), 0, 0);
        g->addWidget(DBEditPAZ_PERSONEL, 0, 1);
        g->addWidget(SpeedButton16, 0, 2);
        g->addWidget(SpeedButton17, 0, 3);
        g->addWidget(new QLabel(T("Bilgisayar Kodu"), TabPAZ), 1, 0);
        g->addWidget(DBTextPAZ_PERSONELK, 1, 1);
    }
    TabFIYAT = sekme(PageControl1, "TabFIYAT", "Fiyat Değiştirme");
    {
        // the prices of the lines in the money " Kul. Stok Fiyatı " chose
        belgef::FiyatPaneliIslemleri is;
        is.Satirlar = [m]() -> db::DataSet* { return m ? &m->SiparisHr_T : nullptr; };
        // Turns the order's KPBDVZ into the panel's number with the sense reversed: "0" gives 1,
        // and any other text, an empty one included, gives 0.
        is.Para = [this] { return M(h(), "KPBDVZ") == QLatin1String("0") ? 1 : 0; };
        is.CariKodu = [this] { return F(h(), "BLCRKODU").asFloat(); };
        const auto* f = new belgef::TBelgeFiyatPaneli(TabFIYAT, std::move(is));
        RadioFiyatArtir = f->RadioFiyatArtir;
        RadioFiyatDusur = f->RadioFiyatDusur;
        EditFIYATORAN = f->EditFIYATORAN;
        BitBtn2 = f->BitBtn2;
        IQGrap2 = f->IQGrap2;
    }

    // the line grid of the middle band
    using belgef::kDoviz;
    using belgef::kSalt;
    // The column order is the order of the joined lists. ISK_ARATUTAR and DVZ_ISK_ARATUTAR are
    // also named in IskontoGridAyarla, which switches them with the discounts, so renaming a field
    // here means renaming it there.
    ZTRXDBGrid1 =
        belgef::satirGridi(PanelOrta, m ? &m->SiparisHr_TS : nullptr,
                           belgef::ticariSatirKolonlari() +
                               QList<belgef::SatirKolonu>{{"ISK_ARATUTAR", "İsk.Sonr.Tutar"},
                                                          {"DVZ_ISK_ARATUTAR", "İsk.Sonr.Tutar", kDoviz | kSalt},
                                                          {"KDV_ORANI", "Kdv%"},
                                                          {"KPB_TOPTUTAR", "KDV.siz Toplam", kSalt},
                                                          {"DVZ_TOPTUTAR", "Dvz.KDV.siz Tpl.", kDoviz | kSalt}} +
                               belgef::kullaniciKolonlari() +
                               QList<belgef::SatirKolonu>{{"BLSTKODU", "BST.Kodu", kSalt},
                                                          {"BLSHKODU", "BSH.Kodu", kSalt},
                                                          {"GRUBU", "Grubu"},
                                                          {"ALTGRUBU", "Alt Grubu"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    OrtaDuzen->addWidget(ZTRXDBGrid1, 1);
    DovizGridleri = {ZTRXDBGrid1};

    // the lower page control
    belgef::AltSayfaTanimi t;
    t.AltToplam = {{"LabelToplam", "Toplam", "TOPLAM"},
                   {"LabelIsk1", "İsk.Toplamı", "TOPLAM_ISKONTO"},
                   {"LabelAraTop1", "Ara Toplam", "TOPLAM_ARA"},
                   {"LabelKDV1", "KDV Miktarı", "TOPLAM_KDV"},
                   {"LabelGenel1", "Genel Toplam", "TOPLAM_GENEL"},
                   {"LabelYuvarlama", "Yuvarlama", "YUVARLAMA"},
                   {"LabelMiktar1", "Miktar 1 Toplam : ", "MIKTAR1_TOPLAM"},
                   {"LabelMiktar2", "Miktar 2 Toplam : ", "MIKTAR2_TOPLAM"},
                   {"LabelDovizKar", "Döviz Karşılığı", "TOPLAM_DOVIZ"}};
    t.Doviz = {{"LabelAraTop2", "Ara Toplam", "DVZ_TOPARA"},
               {"LabelIsk2", "İskonto", "DVZ_TOPISK"},
               {"LabelKDV2", "KDV Miktarı", "DVZ_TOPKDV"},
               {"LabelGenel2", "Genel Toplam", "TOPLAM_DOVIZ"}};
    t.KdvKolonlari = {{QStringLiteral("KDV_TUTARI"), T("KDV Tutarı")}};
    t.IskontoYuzdesi = true;
    const belgef::AltSayfalar sayfalar = belgef::altSayfalariKur(PageControl2, hs, m ? &m->KDV_S : nullptr, t);
    TabAltToplam = sayfalar.AltToplam;
    TabDOVIZ = sayfalar.Doviz;
    TabKDVDetay = sayfalar.KdvDetay;
    ZTRXDBGrid2 = sayfalar.KdvGridi;
    TabIskonto = sayfalar.Iskonto;
    Sayfalar = {PageControl1, PageControl2};
    PanelIskDvz = belgef::toplamPaneli(TabIskonto, "PanelIskDvz", hs,
                                       {{"LabelIskSTDvz", "Kdv Öncesi İskonto Toplamları", "TOPLAM_ISK_ST_DVZ"},
                                        {"LabelIskAltDvz", "Kdv Sonrası İskonto Toplamları", "TOPLAM_IS_ALT_DVZ"},
                                        {"LabelIskTopDvz", "Toplam İskonto Tutarı", "DVZ_TOPISK"}});
    // The panel goes into columns 4 and 5 of the discount page. The cast gives null if that page
    // has another kind of layout, and then the panel is simply not placed.
    if (auto* g = qobject_cast<QGridLayout*>(TabIskonto->layout())) g->addWidget(PanelIskDvz, 0, 4, 2, 2);
    PanelIskDvz->setVisible(false);

    // the status bar's panels
    StatusPanel1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2);
    // The count is taken from the memory table when the button is pressed and is not kept up to
    // date afterwards. SiparisButonayarla clears it when no order is in hand.
    connect(BtnKayitSayisi, &QPushButton::clicked, this, [this] {
        if (D_Siparis) StatusPanel2->setText(QString::number(D_Siparis->SiparisHr_T.recordCount()));
    });

    // every header edit passes Enter on as Tab; the order number in Turkish capitals
    tusfiltre::EnterIleGec(this, {DBEditSIPARIS_NO, DBDateEditTARIHI, DBEditSAATI, DBDateEditTES_TARIHI, DBEditACIKLAMA,
                                  DBComboGRUBU, DBEditOZEL_KODU, DBEditKDV, DBEditNOT1, DBEditNOT2, DBDateEditVADESI,
                                  DBCheckDIPNOT});
    belgef::buyukHarfle(DBEditSIPARIS_NO);
    // the apostrophe cannot be typed into the special code
    connect(DBEditOZEL_KODU, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited comes from typing or pasting, not from setText, so the write below does not
        // call this handler again. For the same reason text loaded from the order is not filtered
        // here.
        if (!t.contains(QLatin1Char('\''))) return;
        QString b = t;
        DBEditOZEL_KODU->setText(b.remove(QLatin1Char('\'')));
    });
    connect(SpeedButton6, &QToolButton::clicked, this, belgef::sinirda([this] { SpeedButton6Click(); }));
    connect(SpeedButtonAciklama, &QToolButton::clicked, this, belgef::sinirda([this] {
                // An open header edit is posted first, so that the description is rebuilt on a
                // stored header and not in the middle of an edit.
                if (h().editing()) h().post();
                D_Siparis->Aciklamaduzenle(0);
            }));
    connect(SpeedButton16, &QToolButton::clicked, this, belgef::sinirda([this] { SpeedButton16Click(); }));
    connect(SpeedButton17, &QToolButton::clicked, this, belgef::sinirda([this] {
                // Fields can be written only in edit state, so the header is put into it when
                // needed. Name and code are cleared together; clearing one alone would leave the
                // order pointing at a salesperson it no longer shows, or the reverse.
                if (!h().editing()) h().edit();
                F(h(), "PAZ_PERSONEL").clear();
                F(h(), "PAZ_PERSONELK").clear();
            }));
    connect(BitBtn1, &QPushButton::clicked, this, belgef::sinirda([this] { BitBtn1Click(); }));
    connect(DBComboGRUBU->lineEdit(), &QLineEdit::editingFinished, this, belgef::sinirda([this] {
                // editingFinished is also emitted when the box loses focus, which happens while
                // the form closes. Without this test the group check could ask its question and
                // move the focus on a form that is going away.
                if (!kapaniyor_) DBComboGRUBUExit();
            }));
    // " KDV Durumu " and " Sipariş Durumu ": the VAT mode written, the totals
    for (TsDBRadioGroup* r : {DBRadioGroup1, DBRadioGroup2})
        connect(r, &TsDBRadioGroup::Secildi, this, belgef::sinirda([this] {
                    // Serves both radio groups. Outside edit state nothing is written, so showing
                    // another order does not change it. An empty choice is not written over KDVDH;
                    // choosing "Hariç" writes "0", and the totals are then worked out again with
                    // it.
                    if (!h().editing()) return;
                    if (!DBRadioGroup1->Value().isEmpty()) F(h(), "KDVDH").setValue(DBRadioGroup1->Value());
                    D_Siparis->SiparisHareketTopla();
                }));
    // the rate is read before the edit writes its text: a text that is no number is stored as 0
    belgef::kdvOraniKutusu(DBEditKDV, []() -> db::DataSet* { return D_Siparis ? &D_Siparis->Siparis_Ds : nullptr; },
                           [this] { DBEditKDVChange(); });

    // the line grid through the document-form kit
    if (!m) return;
    belgef::TBelgeSatirAyari a;
    a.Satirlar = &m->SiparisHr_T;
    // Given by address, so the grid kit and the other users of SipEskiStokKodu work on the same
    // variable; it has to outlive the grid.
    a.EskiStokKodu = &SipEskiStokKodu;
    a.StokDoldur = [] { D_Siparis->StokBilgiSipAktar(); };
    a.Topla = [] { D_Siparis->SiparisHareketTopla(); };
    // a labour line takes a code without a card
    a.KartsizKod = [] { return M(D_Siparis->SiparisHr_T, "CINSI") == T("İşçilik"); };
    a.EnterHedefi = [this](const QString& k) { return EnterHedefi(k); };
    satirGridiKur(std::move(a));
    ZTRXDBGrid1->OnCustomize = [](TZTRXDBGrid& g) {
        // The currency columns are hidden whenever the grid is customized while the DVZKUL setting
        // is not "1". formShow hides the currency tab by the same test, so the two should change
        // together.
        if (ayarMetni("DVZKUL") != QLatin1String("1")) DovizKolonGizle(g);
    };
}

// Creates the actions with their shortcuts and places them on the toolbars in the order of the two
// lists. Handlers that depend on a right or on a complete order test that themselves when they
// run, because the tests depend on the state at that moment.
void TK_SiparisF::eylemler() {
    using belgef::aracEylemi;
    using belgef::eylem;
    using belgef::kapaliEylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    // the toolbar
    CariBul = eylem(this, "CariBul", "Cr.Kart Bul", K(Qt::Key_F5), nullptr, [this] { CariBulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Kartı", K(Qt::Key_F8), nullptr, [this] { CariAcExecute(); });
    StokKarti = eylem(this, "StokKarti", "St.Kart Aç", {}, nullptr, [this] { StokKartAcExecute(); });
    EskiSip = aracEylemi(this, "EskiSip", "Eski Sip.ler", K(Qt::CTRL | Qt::Key_F), nullptr, QStringLiteral("TF_SiparisF"),
                         [this] {
                             // The addresses of the selection globals are handed over, so the
                             // choice comes back through them. On true SiparisDuzenle loads the
                             // order then named by AcilacakSiparisKodu; on false the form keeps
                             // what it shows.
                             if (belgef::eskiBelgeSec(this, h().editing(), belgef::tabloBos("SIPARIS"),
                                                      {"TF_SiparisF", "ESKI_SIPARIS",
                                                       "Lütfen Sipariş kaydını tamamlayınız",
                                                       "Öncelikle Sipariş kaydetmelisiniz.", &SiparisFormAcik,
                                                       &SiparisListesiAcik, &EskiSiparisSecimi, &SiparisListeTipi,
                                                       &AcilacakSiparisKodu}))
                                 SiparisDuzenle();
                         });
    SiparisListe = aracEylemi(this, "SiparisListe", "Sip.Listesi", K(Qt::Key_F7), nullptr, QStringLiteral("TK_SipStokF"),
                              [this] {
                                  if (!satirKomutu()) belgef::cariYokReddet();
                                  anamenu::FormuAc(QStringLiteral("TK_SipStokF"));
                              });
    Faturalandir = aracEylemi(this, "Faturalandir", "Faturalandır", K(Qt::Key_F9), nullptr,
                              QStringLiteral("TK_SiparisFatF"),
                              [this] { FaturalandirExecute(Faturalandir, "TK_SiparisFatF"); });
    Irsaliyelendir = aracEylemi(this, "Irsaliyelendir", "İrslyn.dir", K(Qt::CTRL | Qt::Key_F9), nullptr,
                                QStringLiteral("TK_SiparisIrsF"),
                                [this] { FaturalandirExecute(Irsaliyelendir, "TK_SiparisIrsF"); });
    Kopyala = aracEylemi(this, "Kopyala", "Kopyala", K(Qt::Key_F10), "Üzerinde Bulunduğum Kaydı Kopyala (F10)",
                         QStringLiteral("TK_TekSipKopF"), [this] { KopyalaExecute(); });
    // the print menu on its toolbar button
    SpeedYazdir = adli(new QToolButton(ToolBar1), "actYazdir");
    SpeedYazdir->setText(T("Yazdır"));
    belgef::YazdirmaAyari ya;
    ya.OzrSahibi = QStringLiteral("K_SiparisF");
    ya.RaporListesi = QStringLiteral("siparisyeni.ini");
    ya.VarsayilanDizayn = QStringLiteral("DefDizayn/siparis.zrp");
    // Called before a print or preview; its false, given while the header is still being edited,
    // is meant to stop the run.
    ya.Hazirla = [this] { return yazdirmaHazirla(); };
    // RpDosya doubles as the sign that a report is in use: SatirGecildi does nothing while it is
    // empty.
    ya.RaporDosyasi = [this](const QString& d) { RpDosya = d; };
    // Has to exist before the form is first shown, because SiparisButonayarla calls
    // Yazdirma->Ayarla without testing the pointer.
    Yazdirma = new belgef::TBelgeYazdirma(SpeedYazdir, std::move(ya));
    using O = belgef::TBelgeYazdirma;
    Yazdir = eylem(this, "Yazdir", "Yazdır", K(Qt::CTRL | Qt::Key_F4), nullptr, [this] {
        // This action is not on the toolbar and is reached by its shortcut, so it asks the print
        // button, which SiparisButonayarla disables when there is no order.
        if (SpeedYazdir->isEnabled()) Yazdirma->Calistir(O::Yazdir);
    });
    OnIzleme = eylem(this, "OnIzleme", "Önizleme Yap", K(Qt::Key_F4), nullptr, [this] {
        if (SpeedYazdir->isEnabled()) Yazdirma->Calistir(O::Onizle);
    });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    for (QAction* a : {CariBul, CariAc, StokKarti, EskiSip, SiparisListe, Faturalandir, Irsaliyelendir, Kopyala})
        ToolBar1->addAction(a);
    ToolBar1->addWidget(SpeedYazdir);
    ToolBar1->addAction(Kapat);
    // the header's commands
    baslikKomutlari("Yeni Sipariş", nullptr, [this] { BitBtn1Click(); }, [this] { Delete1Click(); });
    belgef::gezgin(this, AltDuzen, {Delete1, Post, Cancel});

    // the line toolbar
    satirKomutlari("Üzerinde bulunduğum satıra Stok ekle (Ctrl+F6)", "Sipariş Hareketini sil (Shift+F3)",
                   [this](bool Yeni) { StokEkle(Yeni); }, [this] { StokHarSilExecute(); }, [this] { StokKartAcExecute(); });
    stfiyat = eylem(this, "stfiyat", "Stok Fiyatları", K(Qt::CTRL | Qt::Key_F7), "Stok Fiyatları (Ctrl+F7)", [this] {
        // DVZKUL is read here from the order header. It is not the program setting of the same
        // name that ayarMetni returns, so one order can differ from the setting.
        belgef::stokFiyatiSatir(D_Siparis->SiparisHr_T, F(h(), "DVZKUL").asString() == QLatin1String("1"),
                                [] { D_Siparis->SiparisHareketTopla(); });
    });
    PaketBul = aracEylemi(this, "PaketBul", "Paket", K(Qt::CTRL | Qt::Key_P), "Stok Paket bul (Ctrl + P)",
                          QStringLiteral("TA_StokPkAraF"), [this] { PaketBulExecute(); });
    SeriNo = aracEylemi(this, "SeriNo", "Seri No", K(Qt::CTRL | Qt::Key_S), "Seri No Girişi (Ctrl+S)",
                        QStringLiteral("TK_SipSeriF"), [this] { SeriNoExecute(); });
    KDV = eylem(this, "KDV", "KDV", K(Qt::Key_F12), nullptr, [this] {
        belgef::kdvHaricSatir(ZTRXDBGrid1->isEnabled(), D_Siparis->SiparisHr_T, F(h(), "KPBDVZ").asString());
    });
    UretimYap1 = aracEylemi(this, "UretimYap1", "Üretim Yap", {}, nullptr, QStringLiteral("TK_UretimF"),
                            [this] { UretimYapExecute(); });
    for (QAction* a : {YeniSatirStok, YeniStokEkle, StokHarSil, StokKartAc, stfiyat, PaketBul, SeriNo, KDV, UretimYap1})
        ToolBarSatir->addAction(a);
}

// Needs D_Siparis to exist. Rights are applied first, then the tables are opened and the group
// list filled, and only then is an order loaded, since SiparisDuzenle works on the open header and
// line tables.
void TK_SiparisF::formShow() {
    SiparisFormAcik = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    yetkileriUygula();
    belgef::araclariYenile(this);
    TD_Siparis& m = *D_Siparis;
    // The memory tables are opened only when closed, so showing the form again does not reopen
    // tables that are in use.
    if (!m.Seri_T.active()) m.Seri_T.open();
    if (!m.SiparisHr_T.active()) m.SiparisHr_T.open();
    ComboSiparisGrupAktar(*DBComboGRUBU);
    if (ayarMetni("DVZKUL") != QLatin1String("1")) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDVZ), false);
    if (!h().active()) {
        // the form starts on no order; SiparisDuzenle loads the one asked for
        m.Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU IS NULL"));
        h().open();
    }
    // The header is open by now, so this does not return early. With no record in it the discount
    // flags count as off and the discount columns start hidden.
    IskontoGridAyarla();
    SiparisDuzenle();
    belgef::satirHassasiyetleri(m.SiparisHr_T, m.SipKur_T, m.KDV_T);
}

// Shows commands and pages by the user's rights. The visibility set here is also the test the
// handlers use: CariAcExecute, StokKartAcExecute, SeriNoExecute and FaturalandirExecute return
// when their action is hidden. Hiding one of these actions for another reason would therefore
// block its command too.
void TK_SiparisF::yetkileriUygula() {
    const bool cari = anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"));
    const bool stok = anamenu::ModulYetkisi(QStringLiteral("STOK_GOR"));
    CariAc->setVisible(cari);
    StokKarti->setVisible(stok);
    StokKartAc->setVisible(stok);
    Faturalandir->setVisible(anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR")));
    Irsaliyelendir->setVisible(anamenu::ModulYetkisi(QStringLiteral("IRS_GOR")));
    PageControl1->setTabVisible(PageControl1->indexOf(TabPAZ), anamenu::ModulYetkisi(QStringLiteral("PAZ_GOR")));
    SeriNo->setVisible(anamenu::ModulYetkisi(QStringLiteral("SERINO_GOR")));
}

// Loads the order asked for, or takes over a copy, and brings the form in line with it. It is used
// on showing, after choosing an old order and after a conversion, so it has to work with an order
// already on the form.
void TK_SiparisF::SiparisDuzenle() {
    belgef::baslikYaz(ZTFormHeader1, AlinanSiparis, "Alınan Sipariş", "Verilen Sipariş", 245, 244);
    TD_Siparis& m = *D_Siparis;
    // The copy callback dereferences TekSipKopyasi(), which the third argument has tested for
    // null: a copy is asked for only when KayitKopyalaniyor is set and the copy form exists.
    belgeSec(SiparisDurum, AcilacakSiparisKodu, KayitKopyalaniyor && TekSipKopyasi(),
             [this](int d) { SiparisButonayarla(d); },
             [this, &m] { TekSipKopyasi()->KopyaAktar(h(), m.SiparisHr_T, m.SipKur_T); });
    m.SiparisDovizObjAyar();
    // SiparisDurum is read again here, after belgeSec has returned, so the panels follow the state
    // it left and not the one before the load.
    SiparisButonayarla(SiparisDurum);
    IskontoKutulari();
}

void TK_SiparisF::KopyalaEtkin(bool Etkin) {
    // Copying also needs the copy form to be registered; otherwise the button would stay enabled
    // with no form to open.
    Kopyala->setEnabled(Etkin && anamenu::Kayitli(QStringLiteral("TK_TekSipKopF")));
}

// Puts the form into its "no order" state for 0 and into its working state for any other value. It
// only changes the screen and the sources; SiparisDurum itself is set by the callers.
void TK_SiparisF::SiparisButonayarla(int Drm) {
    TD_Siparis& m = *D_Siparis;
    // A closed header is opened on a query for a NULL key, meant to bring no order. CariBulExecute
    // relies on this: it calls this function just before insert, which needs an open dataset.
    if (!h().editing() && !h().active()) {
        m.Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU IS NULL"));
        h().open();
    }
    const bool on = Drm != 0;
    m.Siparis_S.enabled = on;
    m.SiparisHr_TS.enabled = on;
    // What changed while the sources were disabled did not reach the bound controls, so both
    // sources announce their data once they are enabled again.
    if (on) {
        m.Siparis_S.notifyDataSetChanged();
        m.SiparisHr_TS.notifyDataSetChanged();
    }
    for (QWidget* w : {static_cast<QWidget*>(ZTRXDBGrid1), static_cast<QWidget*>(PageControl2), PanelUst, PanelOrta,
                       static_cast<QWidget*>(SpeedYazdir)})
        w->setEnabled(on);
    Yazdirma->Ayarla();
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl2->setCurrentWidget(TabAltToplam);
    if (on) {
        // The account title takes the focus only when the form and the upper panel are really on
        // screen; the function also runs while nothing is shown yet.
        if (isVisible() && PanelUst->isVisible()) CariPaneli->DBEditTIC_UNVANI->setFocus();
    } else {
        StatusPanel2->clear();
    }
}

void TK_SiparisF::Odakla(const QString& Kontrol) {
    QWidget* w = Kontrol == QLatin1String("DBEditTIC_UNVANI") ? CariPaneli->DBEditTIC_UNVANI : findChild<QWidget*>(Kontrol);
    if (!w) return;
    // The page holding the control is brought to the front before the focus is set. A control on a
    // page behind is not visible, and the isVisible test at the end would leave it without focus.
    for (QTabWidget* p : {PageControl1, PageControl2})
        for (int i = 0; i < p->count(); ++i)
            if (p->widget(i) == w || p->widget(i)->isAncestorOf(w)) p->setCurrentIndex(i);
    if (Kontrol == QLatin1String("BARKODU") || Kontrol == QLatin1String("MIKTARI")) {
        ZTRXDBGrid1->SelectField(Kontrol);
        w = ZTRXDBGrid1;
    }
    if (isVisible() && w->isVisible()) w->setFocus();
}

// Shows the columns and controls of a discount only while the order uses it. Each row of the table
// below joins the header flag, the two local names and the currency name; a currency name also
// needs SiparisDovizKullan to be true.
void TK_SiparisF::IskontoGridAyarla() {
    db::DataSet& d = h();
    if (!d.active()) return;
    // An empty header that is not being edited has no record to read, so the flag counts as off. A
    // new order being inserted can still look empty, and there the flag is read from the edit
    // buffer.
    auto acik = [&d](const char* n) { return d.isEmpty() && !d.editing() ? false : M(d, n) == QLatin1String("1"); };
    const bool dvz = D_Siparis->SiparisDovizKullan();
    const struct {
        const char* anahtar;
        std::initializer_list<const char*> yerel;
        const char* doviz;
    } gruplar[] = {{"CARI_ISK_KUL", {"CARI_ISK_ORAN", "CARI_ISK_TUTAR"}, "DVZ_CARI_ISK_TUTAR"},
                   {"ISK_KUL1", {"ISK_ORAN_1", "ISK_TUTAR1"}, "DVZ_ISK_TUTAR1"},
                   {"ISK_KUL2", {"ISK_ORAN_2", "ISK_TUTAR2"}, "DVZ_ISK_TUTAR2"},
                   {"ISK_KUL3", {"ISK_ORAN_3", "ISK_TUTAR3"}, "DVZ_ISK_TUTAR3"},
                   {"STOK_ISK_KUL", {"STOK_ISK_ORAN", "STOK_ISK_TUTAR"}, "DVZ_STOK_ISK_TUTAR"}};
    // Collects whether at least one discount is on, which decides the columns after discount. With
    // only ISK_KUL2 at "1" and no currency in use, ISK_ORAN_2, ISK_TUTAR2 and the three local
    // result names are shown, while the names starting with DVZ_ stay hidden.
    bool herhangi = false;
    for (const auto& g : gruplar) {
        const bool on = acik(g.anahtar);
        herhangi = herhangi || on;
        for (const char* n : g.yerel) KontrolGorunur(QString::fromLatin1(n), on);
        KontrolGorunur(QString::fromLatin1(g.doviz), on && dvz);
    }
    for (const char* n : {"ISK_ARATUTAR", "KPB_IND_FIYAT", "KPB_IND_TUTAR"}) KontrolGorunur(QString::fromLatin1(n), herhangi);
    for (const char* n : {"DVZ_ISK_ARATUTAR", "DVZ_IND_FIYAT", "DVZ_IND_TUTAR"})
        KontrolGorunur(QString::fromLatin1(n), herhangi && dvz);
}

void TK_SiparisF::SatirGecildi() {
    // a print reads the stock of each line it passes
    if (RpDosya.isEmpty() || !D_Stok || !AnaF || !AnaF->FSAyar.StoredValue1(QStringLiteral("FT_STOK")).toBool()) return;
    db::DataSet& l = D_Siparis->SiparisHr_T;
    TZtAdQuery& q = D_Stok->StokAktif_Q;
    // The query is closed before the parameter changes, so that open runs it again for the stock
    // of this line and does not keep the previous one. The tests above keep ordinary browsing of
    // the lines from costing a query each time.
    q.close();
    q.paramByName(QStringLiteral("PARAM1")).setValue(F(l, "BLSTKODU").value());
    q.open();
}

// Takes the default VAT rate from the text of the edit while the header is in edit state; text set
// by loading an order is ignored. Only whole numbers pass: " 18 " gives 18, while "18,5" and an
// empty text give 0. The totals follow at once.
void TK_SiparisF::DBEditKDVChange() {
    if (!h().editing()) return;
    bool ok = false;
    const int v = DBEditKDV->text().trimmed().toInt(&ok);
    F(h(), "KDV_ORAN").setValue(ok ? v : 0);
    D_Siparis->SiparisHareketTopla();
}

// Tells where Enter goes from a grid column. From BARKODU the path is STOKKODU, MIKTARI,
// KPB_FIYAT, DVZ_FIYAT and DVZBRM, where it ends; the empty result means that no target is set
// here for the column.
QString TK_SiparisF::EnterHedefi(const QString& k) const {
    if (k == QLatin1String("BARKODU")) return QStringLiteral("STOKKODU");
    if (k == QLatin1String("STOKKODU")) return QStringLiteral("MIKTARI");
    if (k == QLatin1String("MIKTARI") || k == QLatin1String("MIKTARI2")) return QStringLiteral("KPB_FIYAT");
    if (k == QLatin1String("KPB_FIYAT")) return QStringLiteral("DVZ_FIYAT");
    if (k == QLatin1String("DVZ_FIYAT")) return QStringLiteral("DVZBRM");
    if (k == QLatin1String("KDV_ORANI")) return QStringLiteral("KPB_TOPTUTAR");
    return {};
}

// The common precondition of the line commands: there has to be an order with an account before
// lines can be touched.
bool TK_SiparisF::satirKomutu() { return belgef::cariVar(D_Siparis->Siparis_S, h()); }

// True means the command has to stop, and the user has been told why. Note the direction:
// yazdirmaHazirla turns the same answer into false.
bool TK_SiparisF::tamamlanmamis(const char* Mesaj) {
    if (!h().editing()) return false;
    belgef::kutu(T(Mesaj), "Bilgi", 0x40);
    return true;
}

// ---- account, new, save, cancel, delete

void TK_SiparisF::CariBulExecute() {
    // Giving up the search changes nothing here. After BitBtn1Click, however, the form has already
    // been set to no order and stays so.
    if (!belgef::cariSec()) return;
    SiparisButonayarla(1);
    // With no order in hand a new one is inserted. With one in hand the insert is skipped and the
    // chosen account replaces that of the current order.
    if (SiparisDurum == 0) {
        SiparisDurum = 1;
        h().insert();
    }
    D_Siparis->CariBilgiSipAktar();
    D_Siparis->SiparisDovizObjAyar();
    if (isVisible()) Odakla(QStringLiteral("BARKODU"));
}

void TK_SiparisF::BitBtn1Click() {
    // The open order is posted before anything else. SiparisDurum then goes to 0, because
    // CariBulExecute would otherwise write the new account into the order just finished instead of
    // inserting one.
    if (h().editing()) h().post();
    SiparisDurum = 0;
    SiparisButonayarla(0);
    CariBulExecute();
}

void TK_SiparisF::Delete1Click() {
    // Deletes only a stored order that is on screen: with the header disabled, empty or in the
    // middle of an edit the command does nothing.
    if (SiparisDurum == 1 && D_Siparis->Siparis_S.enabled && h().active() && !h().isEmpty() && !h().editing())
        h().remove();
}

void TK_SiparisF::CariAcExecute() {
    if (!CariAc->isVisible()) return;
    // Tells whether the form holds an order, counting a new one that is still being inserted. The
    // account code is read now, before the card opens and other code runs.
    const bool tutuluyor = D_Siparis->Siparis_S.enabled && h().active() && (h().editing() || !h().isEmpty());
    const double kod = tutuluyor ? F(h(), "BLCRKODU").asFloat() : 0;
    {
        SiparisFormAcik = false;
        // The destructor sets SiparisFormAcik back on every way out of the block, the early
        // returns and exceptions included. A plain assignment at the end would be skipped by them.
        struct Geri {
            ~Geri() { SiparisFormAcik = true; }
        } geri;
        if (!tutuluyor) return (void)carif::CariKartiAc(true);
        if (!carif::CariYukle(kod)) {
            belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
            return;
        }
        if (!carif::CariKartiAc()) return;
    }
    // The account is loaded a second time, since it may have been changed or deleted in the card.
    // If it is gone, the order's account code is set to 0, so that it no longer points at a
    // missing record.
    if (!carif::CariYukle(kod)) {
        if (!h().editing()) h().edit();
        F(h(), "BLCRKODU").setValue(0.0);
        belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
        return;
    }
    if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) == mrYes) {
        D_Siparis->CariBilgiSipAktar();
    } else {
        // Answering no keeps the order's own account details, but the currency unit and the
        // currency flag are still taken from the account. SiparisDovizObjAyar below then works
        // with the new values on both paths.
        if (!h().editing()) h().edit();
        F(h(), "DVZBRM").setValue(F(D_Cari->Cari_Ds, "DVZBRM").value());
        F(h(), "CRDVZKUL").setValue(F(D_Cari->Cari_Ds, "DVZKUL").value());
    }
    D_Siparis->SiparisDovizObjAyar();
}

void TK_SiparisF::SpeedButton16Click() {
    // the search lists salesperson accounts only
    SecilenCariBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_CariAraF"), [](QWidget*) { CariAraPazarlamaci = true; });
    // -1 was set before the search opened, so finding it again means that the search was closed
    // without a choice and the present salesperson stays.
    if (SecilenCariBlKodu == -1) return;
    D_Siparis->PazarlamaciAktar(SecilenCariBlKodu);
}

// ---- line commands

void TK_SiparisF::StokEkle(bool YeniSatir) {
    // False means that no stock was chosen or the command was refused; StokBilgiSipAktar, which
    // fills the line from the stock, must not run then.
    if (!belgef::satiraStokSec(satirKomutu(), D_Siparis->SiparisHr_T, YeniSatir)) return;
    D_Siparis->StokBilgiSipAktar();
    if (isVisible()) Odakla(QStringLiteral("MIKTARI"));
}

void TK_SiparisF::StokHarSilExecute() {
    // No return follows this call, so stopping the command for an order without an account depends
    // on cariYokReddet not coming back.
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Siparis->SiparisHr_T;
    // A line still being inserted is not in the table yet, so it is cancelled rather than removed.
    if (l.state() == db::DataSetState::Insert) return l.cancel();
    if (l.active() && !l.isEmpty()) return l.remove();
    belgef::kutu(T("Sipariş hareketi yok!"), "Bilgi", 0x30);
}

// Loads the stock card of the current line for the commands that go on to work with it. The user
// has been told the reason whenever it returns false, so callers just return.
bool TK_SiparisF::satirStokuYukle() {
    db::DataSet& l = D_Siparis->SiparisHr_T;
    if (!l.active() || l.isEmpty()) {
        belgef::kutu(T("Sipariş haraketi yok."), "Bilgi", 0x40);
        return false;
    }
    if (!belgef::StokYukle(F(l, "BLSTKODU").asFloat())) {
        belgef::kutu(T("Stok kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
        return false;
    }
    return true;
}

void TK_SiparisF::UretimYapExecute() {
    if (!isVisible()) return;
    if (!satirKomutu()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Cari Kart Bilgilerini Girmelisiniz!"));
        return;
    }
    if (!satirStokuYukle()) return;
    // Set just before the production form opens and after the checks, so a refused command does
    // not leave the flag behind.
    UretimYap = true;
    anamenu::FormuAc(QStringLiteral("TK_UretimF"));
}

void TK_SiparisF::StokKartAcExecute() {
    if (!StokKartAc->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    if (!satirStokuYukle()) return;
    {
        // Marks the order form as not open while the stock card is in front; Geri restores the
        // mark when the block is left, also when the right is missing.
        SiparisFormAcik = false;
        struct Geri {
            ~Geri() { SiparisFormAcik = true; }
        } geri;
        if (!anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) return;
        anamenu::FormuAc(QStringLiteral("TK_StokF"));
    }
    if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) != mrYes) return;
    // The card is loaded again because it may have been edited or deleted meanwhile. If it no
    // longer loads, the line keeps its values and nothing is copied.
    if (belgef::StokYukle(F(D_Siparis->SiparisHr_T, "BLSTKODU").asFloat())) D_Siparis->StokBilgiSipAktar();
}

// ---- groups and printing

void TK_SiparisF::DBComboGRUBUExit() {
    // The check can open the group form through its callback. When it returns true, the focus is
    // sent back to the group box so that the entry can be finished.
    if (belgef::grupDenetle(h(), D_Siparis->SipGrup_Ds, "SIPARIS_GRUP", [this] { SpeedButton6Click(); }) && isVisible())
        Odakla(QStringLiteral("DBComboGRUBU"));
}

void TK_SiparisF::SpeedButton6Click() {
    GrupAyarla(QStringLiteral("D_Siparis.SipGrup_S"), T("Sipariş Grupları"), 0x00F8F0EE);
    // Refilling the list can lose what was typed in the box, so the text is saved before and put
    // back after. The new groups appear and the order keeps its group.
    const QString metin = DBComboGRUBU->currentText();
    ComboSiparisGrupAktar(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}

bool TK_SiparisF::yazdirmaHazirla() {
    // An unfinished order is refused here, before the report values are worked out, so that a
    // report does not print totals of a header still being edited.
    if (tamamlanmamis("Öncelikle Sipariş kaydınızı tamamlamalısınız")) return false;
    OzelDegerYukle();
    return true;
}

void TK_SiparisF::OzelDegerYukle() {
    if (!SpeedYazdir->isEnabled()) return;
    TD_Siparis& m = *D_Siparis;
    belgef::RaporDegerleriYaz(m.KDV_T, F(h(), "TOPLAM_GENEL").asFloat(), F(h(), "TOPLAM_DOVIZ").asFloat(),
                              M(h(), "DVZBRM"));
    // Puts the rate table on the row of the order's currency, so that a report reading the current
    // row meets that rate. The table may be closed, and then the step is left out.
    if (m.SipKur_T.active()) m.SipKur_T.locate(QStringLiteral("DVZBRM"), F(h(), "DVZBRM").value());
}

// ---- conversions, copy, packages, serial numbers

void TK_SiparisF::FaturalandirExecute(QAction* Tus, const char* Sinif) {
    if (!Tus->isVisible() || !Tus->isEnabled()) return;
    if (tamamlanmamis("Lütfen Sipariş kaydını tamamlayınız...")) return;
    // The account code is passed on only for an order in hand; otherwise the conversion form opens
    // without one. The lambda holds its own copy of the text and does not depend on the header.
    const QString cari = SiparisDurum == 1 ? M(h(), "CARIKODU") : QString();
    anamenu::FormuAc(QLatin1String(Sinif), [cari](QWidget* f) {
        if (!cari.isEmpty()) anamenu::AlanAyarla(f, "CariKodu", cari);
    });
    // the order read again by its key, as the conversion left it
    if (h().active() && !h().isEmpty()) {
        // The key goes through AcilacakSiparisKodu because SiparisDuzenle takes the order to load
        // from there. It is read from the header before the reload replaces the record.
        AcilacakSiparisKodu = F(h(), "BLSPKODU").asFloat();
        SiparisDuzenle();
    }
}

void TK_SiparisF::KopyalaExecute() {
    if (!Kopyala->isEnabled()) return;
    if (!D_Siparis->Siparis_S.enabled)
        return (void)belgef::kutu(T("Kopyalanacak Kaydı seçmelisiniz!.."), "Bilgi", 0x40);
    // A copy form left open from an earlier use is closed first, so that the one opened below
    // starts from the source set here. The pointer is tested because there may be no such form.
    if (TK_TekSipKopF* k = TekSipKopyasi(); k && KopyaFormAcik) k->close();
    KopyaFormKaynagi = QStringLiteral("SIPARIS");
    anamenu::FormuAc(QStringLiteral("TK_TekSipKopF"));
}

void TK_SiparisF::PaketBulExecute() {
    if (!satirKomutu()) belgef::cariYokReddet();
    belgef::paketEkle(windowTitle(), D_Siparis->SiparisHr_T, false, [] { D_Siparis->StokBilgiSipAktar(); });
}

void TK_SiparisF::SeriNoExecute() {
    if (!SeriNo->isVisible()) return;
    // A value still in the cell editor is written to the line first; the tests below would
    // otherwise look at the old contents.
    ZTRXDBGrid1->CommitEditor();
    db::DataSet& l = D_Siparis->SiparisHr_T;
    if (!l.active() || (l.isEmpty() && !l.editing()))
        return (void)belgef::kutu(T("Stok hareketi yok!.."), "Bilgi", 0x40);
    // Written as "not greater than 0", so an empty, zero or negative code is refused alike. Serial
    // numbers need a real stock behind the line.
    if (!(F(l, "BLSTKODU").asFloat() > 0))
        return (void)belgef::kutu(T("Bu hareket geçerli bir stok hareketi değil..."), "Bilgi", 0x40);
    // a line without its number takes the next one above the stored lines
    if (!(F(l, "BLSNKODU").asFloat() > 0)) {
        if (!l.editing()) l.edit();
        // The counter is raised first and then used: with SipSatirSayaci at 7 the line gets 8 and
        // the counter stays at 8, so the next line gets 9. An existing number is kept.
        F(l, "BLSNKODU").setValue(++SipSatirSayaci);
    }
    // The line is posted before the serial number form opens, so that the form finds its number
    // stored.
    if (l.editing()) l.post();
    // Posting does not move to another line, so the scroll handler is called by hand and what
    // depends on the current line can pick up the number just given.
    if (l.afterScroll) l.afterScroll(l);
    anamenu::FormuAc(QStringLiteral("TK_SipSeriF"));
}

// ---- closing

void TK_SiparisF::veriKumeleriniKapat() {
    // Cleared before the test for D_Siparis, so the mark is right even when there is nothing to
    // close.
    SiparisFormAcik = false;
    if (!D_Siparis) return;
    TD_Siparis& m = *D_Siparis;
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&m.Siparis_Ds, &m.SiparisHr_Ds, &m.SipKur_Ds,
                                                               &m.SiparisHr_T, &m.Seri_T, &m.SeriHr_T})
        d->close();
    // The datasets belong to D_Siparis, which outlives the form. SiparisButonayarla(0) may have
    // disabled the sources, so they are left enabled for their next user.
    m.Siparis_S.enabled = true;
    m.SiparisHr_TS.enabled = true;
}

// ---- registration

void SiparisFormlariniKaydet() {
    // The names have to match the strings passed to FormuAc and aracEylemi elsewhere, such as
    // "TK_SipStokF" in eylemler, since forms are opened by name and not by type. The registration
    // therefore has to run before the first of them is opened.
    anamenu::FormKaydet(QStringLiteral("TK_SiparisF"), ZtFormClassOf<TK_SiparisF>());
    anamenu::FormKaydet(QStringLiteral("TK_SipStokF"), ZtFormClassOf<TK_SipStokF>());
    anamenu::FormKaydet(QStringLiteral("TK_SipVeriAlF"), ZtFormClassOf<TK_SipVeriAlF>());
    // the form's memory tables, as the layouts name them
    belgef::belgeFormuKaydet<TK_SiparisF>(
        "TK_SiparisF", K_SiparisF, D_Siparis, &TD_Siparis::Siparis_Ds, SiparisDurum,
        {{"SiparisHr_T", &TD_Siparis::SiparisHr_T}, {"SipKur_T", &TD_Siparis::SipKur_T}});
}
