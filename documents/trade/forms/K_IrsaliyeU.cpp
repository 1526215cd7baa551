/*
 * Builds and runs the entry form for one dispatch note, incoming or outgoing by IrsGelenGiden, on
 * the data sets of the module D_Irsaliye. The constructor hands belgeAc a callback that builds the
 * widgets and then the actions; showing the form opens an empty header and passes to IrsDuzenle,
 * which loads a saved note, takes over a copied one or leaves the form empty. IrsaliyeDurum holds
 * the outcome, 0 for no note and 1 for a note, and the commands test it. Other windows hand
 * results back through globals such as SecilenCariBlKodu, SecilenStokBlKodu and
 * AcilacakIrsaliyeKodu, which are read right after the window returns.
 */
#include "documents/trade/forms/K_IrsaliyeU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/forms/BaslikAnahtari.h"
#include "documents/common/BelgeYasam.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeAltSayfalar.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeKartAkisi.h"
#include "documents/forms/BelgeKartDuzeni.h"
#include "documents/forms/BelgeKolonlari.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/forms/K_FatKurGosU.h"
#include "documents/forms/K_FatKdvU.h"
#include "documents/forms/K_FatHrAciklamaU.h"
#include "documents/forms/BelgeFiyatPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/forms/BelgeYazdir.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::ayarMetni;

namespace {

// Without ZtGenel1 the text comes back untranslated, so captions can be built before that object
// exists.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }
// Only the exact text "1" counts as on; an empty setting, "0" or "01" is off.
bool bir(const char* ayar) { return ayarMetni(ayar) == QLatin1String("1"); }

auto sinirda(std::function<void()> f) { return belgef::sinirda(std::move(f)); }

} // namespace

// D_Irsaliye may be null while the form is built, so each data source passed on during
// construction is tested first. The handlers do not repeat that test, as they need the module
// anyway.
TK_IrsaliyeF::TK_IrsaliyeF(QWidget* owner) : TBelgeFormu(owner, K_IrsaliyeF, IrsaliyeFormAcik) {
    belgeAc("K_IrsaliyeF", T("İrsaliye"), D_Irsaliye ? &D_Irsaliye->Irsaliye_S : nullptr, belge::Irsaliye, [this] {
        kur();
        eylemler();
    });
}

db::SqlQuery* TK_IrsaliyeF::baslik() { return D_Irsaliye ? &D_Irsaliye->Irsaliye_Ds : nullptr; }

void TK_IrsaliyeF::kur() {
    cerceveKur(this, D_Irsaliye ? &D_Irsaliye->Irsaliye_S : nullptr, "Yeni İrsaliye", "Yeni İrsaliye (Ctrl+F2)");
    ustSayfalar();
    satirGridiniKur();
    OrtaDuzen->addWidget(ZTRXDBGrid1, 1);
    altSayfalar();
    Sayfalar = {PageControl1, PageControl2};
    DovizGridleri = {ZTRXDBGrid1};
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusPanel2->setFixedWidth(75);
    StatusPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addWidget(StatusPanel2);
    // The line count is taken only at a click and does not follow later changes to the lines;
    // IrsButonayarla(0) clears the text when the note goes.
    connect(BtnKayitSayisi, &QPushButton::clicked, this, [this] {
        if (D_Irsaliye && isVisible()) StatusPanel2->setText(QString::number(D_Irsaliye->IrsaliyeHr_T.recordCount()));
    });
    connect(BitBtn1, &QPushButton::clicked, this, sinirda([this] { BitBtn1Click(); }));
}

void TK_IrsaliyeF::ustSayfalar() {
    db::DataSource* hs = D_Irsaliye ? &D_Irsaliye->Irsaliye_S : nullptr;
    // hs is captured by value and may be null here; every yes/no box of the upper pages goes
    // through this helper and so sits on the same header source.
    auto kutu = [hs](QWidget* u, const char* ad, const char* alan, const char* metin) {
        return belgef::evetHayirKutusu(u, ad, hs, alan, metin);
    };
    auto sekme = [this](const char* ad, const char* baslik) { return belgef::sekme(PageControl1, ad, baslik); };
    TabSheet1 = sekme("TabSheet1", "İrs.Bilgileri ");
    {
        belgef::KartIzgarasi g(TabSheet1);
        QWidget* p = g.Sayfa;
        DBEditIRSALIYE_NO = g.satir("İrsaliye No", bagla(new TsDBEdit(p), "DBEditIRSALIYE_NO", "IRSALIYE_NO"));
        DBDateEditIRSTR = g.satir("Tarihi", bagla(new TsDBDateEdit(p), "DBDateEditIRSTR", "TARIHI"));
        DBEditSAATI = g.satir("Saati", bagla(new TsDBEdit(p), "DBEditSAATI", "SAATI"));
        DBEditFAT_NO = g.satir("Fatura No", bagla(new TsDBEdit(p), "DBEditFAT_NO", "FAT_NO"));
        DBDateEditFTTR = g.satir("Fat. Tarihi", bagla(new TsDBDateEdit(p), "DBDateEditFTTR", "FAT_TARIHI"));
        belgef::BilgiKontrolleri{DBEditACIKLAMA, SpeedButton5, DBComboGRUBU, SpeedButton6, DBEditOZEL_KODU}.kur(
            g, hs, "SpeedButton5", 3);
        DBCheckIRSALIYE_KESILDI = kutu(p, "DBCheckIRSALIYE_KESILDI", "IRSALIYE_KESILDI", " İrsaliye Kesildi");
        DBCheckFATURALANDI = kutu(p, "DBCheckFATURALANDI", "FATURALANDI", "Faturalandı");
        DBCheckIADE = kutu(p, "DBCheckIADE", "IADE_IRSALIYESI", "İade İrsaliyesi");
        for (QWidget* c : {DBCheckIRSALIYE_KESILDI, DBCheckFATURALANDI, DBCheckIADE})
            g.Izgara->addWidget(c, g.Satir++, 4);
        // the invoiced mark is the invoice's to set
        DBCheckFATURALANDI->setEnabled(false);
    }
    TabSheet2 = sekme("TabSheet2", "Ek Bilgiler");
    {
        belgef::KartIzgarasi g(TabSheet2);
        QWidget* p = g.Sayfa;
        DBDateEditVADE = g.satir("Vade", bagla(new TsDBDateEdit(p), "DBDateEditVADE", "VADE"));
        DBEditKDV = g.satir("KDV %", bagla(new TsDBEdit(p), "DBEditKDV", "KDV_ORAN"));
        DBEditKDV->setToolTip(T("Varsayılan KDV Oranı"));
        DBEditNOT1 = g.satir("Not 1", bagla(new TsDBEdit(p), "DBEditNOT1", "NOT1"));
        DBEditNOT2 = g.satir("Not 2", bagla(new TsDBEdit(p), "DBEditNOT2", "NOT2"));
        DBCheckDIPNOT = kutu(p, "DBCheckDIPNOT", "DIPNOP_KUL", "Dip Not");
        DBRadioGroup1 = belgef::kdvDurumu(p, hs);
        g.Izgara->addWidget(DBCheckDIPNOT, 0, 2);
        g.Izgara->addWidget(DBRadioGroup1, 0, 3, 3, 1);
    }
    TabKDVONC = sekme("TabKDVONC", "Kdv.Önc.İsk.");
    TabKDVSON = sekme("TabKDVSON", "Kdv Son.İsk.");
    TabCRST = sekme("TabCRST", "Cr/St.Ayr.");
    {
        auto* g = new QGridLayout(TabCRST);
        DBCheckCARIHR = kutu(TabCRST, "DBCheckCARIHR", "CARIHR_ISLE", "Cari Hareketlere İşlensin");
        DBCheckSTOKHR = kutu(TabCRST, "DBCheckSTOKHR", "STOKHR_ISLE", "Stok Hareketlere İşlensin");
        g->addWidget(DBCheckCARIHR, 0, 0);
        g->addWidget(DBCheckSTOKHR, 1, 0);
        ComboSTDEPO = adli(new QComboBox(TabCRST), "ComboSTDEPO");
        // The box is hidden, yet its currentText() is still the argument of StokBilgiIrsAktar
        // wherever a stock card is copied into a line, so it has to exist before the line commands
        // run.
        ComboSTDEPO->setVisible(false);
    }
    TabSheetDVZ = sekme("TabSheetDVZ", "Döviz");
    {
        belgef::DovizPaneliIslemleri is;
        is.KurAktar = [] { return D_Irsaliye->KurAktar(); };
        is.KurlaCarp = [] {};  // a note has no payment at once
        is.Topla = [] { D_Irsaliye->IrsaliyeHareketTopla(); };
        is.DovizObjAyar = [] { D_Irsaliye->IrsaliyeDovizObjAyar(); };
        // IskontoPaneli is created further down in this method. The lambda captures this and reads
        // the pointer when it is called, so it must not be changed to capture the pointer itself
        // here.
        is.CariFiyatDegisti = [this] { IskontoPaneli->DBCheckFAISKClick(); };
        // The callbacks above are set before is goes to kurPenceresi. The struct is moved into the
        // currency page after this last assignment and must not be used from then on.
        is.KurGoster =
            belgef::kurPenceresi(hs, D_Irsaliye ? &D_Irsaliye->IrsKur_TS : nullptr, "Bu İrsaliyeye Ait Kurlar", is);
        DovizPaneli = belgef::dovizSekmesi(TabSheetDVZ, hs, std::move(is));
        DovizPaneli->BitBtnKur->setToolTip(T("İrsaliye hareketi için geçerli döviz kurları"));
    }
    TabSEVK = sekme("TabSEVK", "Sevk Bilg.");
    {
        auto* g = new QGridLayout(TabSEVK);
        DBMemoSEVK_ADRESI = bagla(new TsDBMemo(TabSEVK), "DBMemoSEVK_ADRESI", "SEVK_ADRESI");
        DBEditSEVK_ILI = bagla(new TsDBEdit(TabSEVK), "DBEditSEVK_ILI", "SEVK_ILI");
        DBEditSEVK_ILCESI = bagla(new TsDBEdit(TabSEVK), "DBEditSEVK_ILCESI", "SEVK_ILCESI");
        DBDateEditSEVK = bagla(new TsDBDateEdit(TabSEVK), "DBDateEditSEVK", "SEVK_TARIHI");
        DBMemoACIKLAMA_2 = bagla(new TsDBMemo(TabSEVK), "DBMemoACIKLAMA_2", "ACIKLAMA_2");
        g->addWidget(new QLabel(T("Sevk Adresi"), TabSEVK), 0, 0);
        g->addWidget(DBMemoSEVK_ADRESI, 0, 1, 1, 2);
        g->addWidget(new QLabel(T("İli / İlçesi"), TabSEVK), 1, 0);
        g->addWidget(DBEditSEVK_ILI, 1, 1);
        g->addWidget(DBEditSEVK_ILCESI, 1, 2);
        g->addWidget(new QLabel(T("Sevk Tarihi"), TabSEVK), 2, 0);
        g->addWidget(DBDateEditSEVK, 2, 1);
        g->addWidget(DBMemoACIKLAMA_2, 0, 3, 3, 1);
    }
    TabFIYAT = sekme("TabFIYAT", "Fiyat Değiştirme");
    {
        belgef::FiyatPaneliIslemleri fi;
        fi.Satirlar = [] { return static_cast<db::DataSet*>(&D_Irsaliye->IrsaliyeHr_T); };
        // The sense is turned round: "0" in KPBDVZ_ST gives 1, while "1", an empty text or
        // anything else gives 0.
        fi.Para = [this] { return M(h(), "KPBDVZ_ST") == QLatin1String("0") ? 1 : 0; };
        fi.CariKodu = [this] { return F(h(), "BLCRKODU").asFloat(); };
        FiyatPaneli = new belgef::TBelgeFiyatPaneli(TabFIYAT, std::move(fi));
        FiyatPaneli->EditFIYATORAN->setText(QStringLiteral("0"));
    }

    belgef::IskontoPaneliIslemleri is;
    is.Topla = [] { D_Irsaliye->IrsaliyeHareketTopla(); };
    is.DovizKullan = [] { return D_Irsaliye->IrsaliyeDovizKullan(); };
    // KopyaFisVar is read afresh at each call. It is the same flag that makes IrsDuzenle take over
    // a copied note, so the discount panel can tell that a copy is under way.
    is.Bekle = [] { return KopyaFisVar; };
    is.GridAyarla = [this] { IskontoGridAyarla(); };
    IskontoPaneli = new belgef::TBelgeIskontoPaneli(TabKDVONC, TabKDVSON, hs,
                                                    D_Irsaliye ? &D_Irsaliye->IrsaliyeHr_T : nullptr, std::move(is));

    // The list follows the pages from first to last. DBCheckFATURALANDI is not in it, being
    // disabled above, and neither are the two memos of the shipping page.
    tusfiltre::EnterIleGec(this, {DBEditIRSALIYE_NO, DBDateEditIRSTR, DBEditSAATI, DBEditFAT_NO, DBDateEditFTTR,
                                  DBEditACIKLAMA, DBComboGRUBU, DBEditOZEL_KODU, DBCheckIRSALIYE_KESILDI, DBCheckIADE,
                                  DBDateEditVADE, DBEditKDV, DBEditNOT1, DBEditNOT2, DBCheckDIPNOT, DBCheckCARIHR,
                                  DBCheckSTOKHR, DBEditSEVK_ILI, DBEditSEVK_ILCESI, DBDateEditSEVK});
    belgef::buyukHarfle(DBEditIRSALIYE_NO);
    // an apostrophe is no part of a special code
    connect(DBEditOZEL_KODU, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Returning early leaves ordinary typing alone, so the text and cursor are reset only when
        // there is an apostrophe to take out.
        if (!t.contains(QLatin1Char('\''))) return;
        // The position is read before setText(), which moves the cursor to the end. With an
        // apostrophe typed between A and B the text is A'B and the cursor at 2; afterwards it is
        // AB with the cursor at 1. setText() does not emit textEdited, so this handler does not
        // call itself.
        const int p = DBEditOZEL_KODU->cursorPosition();
        DBEditOZEL_KODU->setText(QString(t).remove(QLatin1Char('\'')));
        DBEditOZEL_KODU->setCursorPosition(qMax(0, p - 1));
    });
    connect(DBDateEditIRSTR, &QLineEdit::editingFinished, this, sinirda([this] { DBDateEditIRSTRChange(); }));
    // the rate is read before the edit writes its text: a text that is no number is stored as 0
    belgef::kdvOraniKutusu(DBEditKDV, []() -> db::DataSet* { return D_Irsaliye ? &D_Irsaliye->Irsaliye_Ds : nullptr; },
                           [this] { DBEditKDVChange(); });
    // A choice made while the header is not being edited changes nothing in the record. Otherwise
    // the field is written first, so the totals are redone with the new value already in place.
    connect(DBRadioGroup1, &TsDBRadioGroup::Secildi, this, sinirda([this] {
                if (!h().editing()) return;
                F(h(), "KDVDH").setValue(DBRadioGroup1->Value());
                D_Irsaliye->IrsaliyeHareketTopla();
            }));
    connect(SpeedButton6, &QToolButton::clicked, this, sinirda([this] { SpeedButton6Click(); }));
    // A header being edited is posted first, so the explanation window is not opened over unsaved
    // header values.
    connect(SpeedButton5, &QToolButton::clicked, this, sinirda([this] {
                if (h().editing()) h().post();
                D_Irsaliye->Aciklamaduzenle(0);
            }));
    // editingFinished also comes when the box loses focus, which can happen while the form closes.
    // kapaniyor_ then keeps the group check from running, as that check can open the group window
    // through SpeedButton6Click.
    connect(DBComboGRUBU->lineEdit(), &QLineEdit::editingFinished, this, sinirda([this] {
                if (!kapaniyor_) DBComboGRUBUExit();
            }));
}

void TK_IrsaliyeF::satirGridiniKur() {
    ZTRXDBGrid1 = belgef::satirGridi(PanelOrta, D_Irsaliye ? &D_Irsaliye->IrsaliyeHr_TS : nullptr,
                                     belgef::ticariSatirKolonlari() + belgef::ticariToplamKolonlari(0, "Dvz.KDV siz Tpl.") +
                                         belgef::kullaniciKolonlari() +
                                         belgef::satirKodKolonlari("BLIHKODU", "BIH.Kodu"));
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    // Without the module the grid still has its columns but gets no line behaviour; everything
    // below takes addresses inside D_Irsaliye.
    if (!D_Irsaliye) return;
    belgef::TBelgeSatirAyari a;
    a.Satirlar = &D_Irsaliye->IrsaliyeHr_T;
    // The settings hold pointers into the module, so the grid code and D_Irsaliye work on the same
    // line set and the same remembered stock code.
    a.EskiStokKodu = &D_Irsaliye->IrsEskiStokKodu;
    a.StokDoldur = [this] { D_Irsaliye->StokBilgiIrsAktar(ComboSTDEPO->currentText()); };
    a.Topla = [] { D_Irsaliye->IrsaliyeHareketTopla(); };
    a.EnterHedefi = [this](const QString& k) { return EnterHedefi(k); };
    // quick barcode entry of outgoing notes
    a.HizliGiris = [](const QString& k) {
        // The direction and the setting are read at each call, because the same form can show an
        // incoming note and later an outgoing one. An incoming note gives false whatever
        // GDI_HIZLI_SATIS says, and so does any column but BARKODU.
        return k == QLatin1String("BARKODU") && !IrsGelenGiden && bir("GDI_HIZLI_SATIS");
    };
    satirGridiKur(std::move(a));
    // The setting is tested each time the hook runs, so customizing the grid cannot bring the
    // foreign currency columns back while DVZKUL is off.
    ZTRXDBGrid1->OnCustomize = [](TZTRXDBGrid& g) {
        if (!bir("DVZKUL")) DovizKolonGizle(g);
    };
}

// Gives the column that follows k. From the barcode the chain runs BARKODU, STOKKODU, MIKTARI,
// KPB_FIYAT, DVZ_FIYAT, DVZBRM and ends there with an empty name. MIKTARI2 joins it at KPB_FIYAT,
// and KDV_ORANI leads to KPB_TOPTUTAR on its own. Any other column gives an empty name.
QString TK_IrsaliyeF::EnterHedefi(const QString& k) const {
    if (k == QLatin1String("BARKODU")) return QStringLiteral("STOKKODU");
    if (k == QLatin1String("STOKKODU")) return QStringLiteral("MIKTARI");
    if (k == QLatin1String("MIKTARI") || k == QLatin1String("MIKTARI2")) return QStringLiteral("KPB_FIYAT");
    if (k == QLatin1String("KPB_FIYAT")) return QStringLiteral("DVZ_FIYAT");
    if (k == QLatin1String("DVZ_FIYAT")) return QStringLiteral("DVZBRM");
    if (k == QLatin1String("KDV_ORANI")) return QStringLiteral("KPB_TOPTUTAR");
    return {};
}

void TK_IrsaliyeF::altSayfalar() {
    // Each row pairs two label names and a caption with two header fields, the second one for
    // foreign currency. The last pair breaks the naming pattern: TOPLAM_GENEL goes with
    // TOPLAM_DOVIZ, not with a DVZ_TOP field.
    belgef::AltSayfaTanimi t =
        belgef::ikiliToplamlar({{"LabelAraTop1", "LabelAraTop2", "Ara Toplam", "TOPLAM_ARA", "DVZ_TOPARA"},
                                {"LabelIsk1", "LabelIsk2", "İskonto", "TOPLAM_ISKONTO", "DVZ_TOPISK"},
                                {"LabelKDV1", "LabelKDV2", "KDV", "TOPLAM_KDV", "DVZ_TOPKDV"},
                                {"LabelGenel1", "LabelGenel2", "Genel Toplam", "TOPLAM_GENEL", "TOPLAM_DOVIZ"}});
    t.KdvKolonlari = {{QStringLiteral("KDV_TUTARI"), QStringLiteral("KDV Tutarı")}};
    belgef::altSayfalariKur(PageControl2, D_Irsaliye ? &D_Irsaliye->Irsaliye_S : nullptr,
                            D_Irsaliye ? &D_Irsaliye->KDV_S : nullptr, t,
                            {TabAltToplam, TabDOVIZ, TabKDVDetay, ZTRXDBGrid2, TabIskonto});
}

void TK_IrsaliyeF::eylemler() {
    using belgef::aracEylemi;
    using belgef::eylem;
    // Taking a QKeyCombination lets a bare key such as Qt::Key_F5 and a combination such as CTRL
    // with F both convert without a cast. Actions with no shortcut pass {} instead.
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    CariBul = eylem(this, "CariBul", "Cr.Kart Bul", K(Qt::Key_F5), nullptr, [this] { CariBulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Kartı", K(Qt::Key_F8), nullptr, [this] { CariAcExecute(); });
    // Runs the same handler as StokKartAc below, and that handler tests the visibility of
    // StokKartAc, not of this action.
    StAc = eylem(this, "StAc", "St.Kart Aç", {}, nullptr, [this] { SpeedButton10Click(); });
    EskiFat = aracEylemi(this, "EskiFat", "Eski İrs.ler", K(Qt::CTRL | Qt::Key_F), nullptr, QStringLiteral("TF_IrsaliyeF"),
                         [this] { EskiFatExecute(); });
    Faturalandir = aracEylemi(this, "Faturalandir", "Faturalandır", K(Qt::Key_F9), nullptr,
                              QStringLiteral("TK_IrsaliyeFatF"), [this] { FaturalandirExecute(); });
    Kopyala = aracEylemi(this, "Kopyala", "Kopyala", {}, nullptr, QStringLiteral("TK_IrsaliyeKopyalaF"),
                         [this] { KopyalaExecute(); });
    // the print menu on its toolbar button, the running print's design in RpDosya
    const belgef::YazdirmaEylemleri ye = belgef::yazdirmaMenusu(
        this, *this, YazdirDugmesi, "İrsaliye Yazdır",
        {QStringLiteral("K_IrsaliyeF"), QStringLiteral("irsaliyeyeni.ini"), QStringLiteral("DefDizayn/irsaliye.zrp"),
         [this] { return yazdirmaHazirla(); }, {}},
        "IrsaliyeYaz", "IrsOnizle", "Önizleme");
    Yazdir = ye.Menu;
    IrsaliyeYaz = ye.Yaz;
    IrsOnizle = ye.Onizle;
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    for (QAction* a : {CariBul, CariAc, StAc, EskiFat, Faturalandir}) ToolBar1->addAction(a);
    // The print button is a widget and not an action, so it is added between the two loops to
    // stand before Kopyala and Kapat.
    ToolBar1->addWidget(YazdirDugmesi);
    for (QAction* a : {Kopyala, Kapat}) ToolBar1->addAction(a);

    Ekle = eylem(this, "Ekle", "Yeni İrsaliye", K(Qt::CTRL | Qt::Key_F2), "Yeni İrsaliye (Ctrl+F2)",
                 [this] { BitBtn1Click(); });
    Post = eylem(this, "Post", "Kaydet", K(Qt::ALT | Qt::Key_F2), "Kaydet (Alt+F2)", [this] { Post1Click(); });
    Cancel = eylem(this, "Cancel", "İptal", K(Qt::Key_F3), "Değişiklikleri iptal et (F3)", [this] { Cancel1Click(); });
    Delete1 = eylem(this, "Delete1", "Sil", K(Qt::CTRL | Qt::Key_F3), "Kaydı sil (Ctrl+F3)", [this] { Delete1Click(); });
    // Editing starts only on a note that is loaded, enabled and not already in edit; otherwise the
    // command does nothing and gives no message.
    Duzelt = eylem(this, "Duzelt", "Düzelt", {}, "Kayıtta düzeltme yap", [this] {
        if (IrsaliyeDurum == 1 && D_Irsaliye->Irsaliye_S.enabled && !h().editing() && !h().isEmpty()) h().edit();
    });
    Yenile = eylem(this, "Yenile", "Yenile", {}, "Kaydı yenile", [this] {
        // A note being edited is not read again, so its unsaved values stay.
        if (IrsaliyeDurum == 1 && !h().editing() && !h().isEmpty()) h().refresh();
    });
    belgef::gezgin(this, AltDuzen, {Delete1, Duzelt, Post, Cancel, Yenile});

    YeniStokEkle = eylem(this, "YeniStokEkle", "Stok Ekle", K(Qt::CTRL | Qt::Key_F6),
                         "Üzerinde bulunduğum satıra Stok ekle (Ctrl+F6)", [this] { StokEkle(false); });
    YeniSatirStok = eylem(this, "YeniSatirStok", "Yeni Satır", K(Qt::Key_F6), "Yeni satıra Stok ekle (F6)",
                          [this] { StokEkle(true); });
    StokHarSil = eylem(this, "StokHarSil", "Satır Sil", K(Qt::SHIFT | Qt::Key_F3), "İrsaliye Hareketini sil (Shift+F3)",
                       [this] { SpeedButton9Click(); });
    StokKartAc = eylem(this, "StokKartAc", "Stok Kartı", K(Qt::CTRL | Qt::Key_F8), "Stok kartını aç (Ctrl+F8)",
                       [this] { SpeedButton10Click(); });
    // This DVZKUL is the field of the note's header, not the program setting of the same name that
    // bir("DVZKUL") reads elsewhere in the form.
    stfiyat = eylem(this, "stfiyat", "Stok Fiyatları", K(Qt::CTRL | Qt::Key_F7), "Stok Fiyatları (Ctrl+F7)", [this] {
        belgef::stokFiyatiSatir(D_Irsaliye->IrsaliyeHr_T, F(h(), "DVZKUL").asString() == QLatin1String("1"),
                                [] { D_Irsaliye->IrsaliyeHareketTopla(); });
    });
    KDV = eylem(this, "KDV", "KDV", K(Qt::Key_F12), nullptr, [this] {
        belgef::kdvHaricSatir(ZTRXDBGrid1->isEnabled(), D_Irsaliye->IrsaliyeHr_T, F(h(), "KPBDVZ_ST").asString());
    });
    SeriNo = aracEylemi(this, "SeriNo", "Seri No", K(Qt::CTRL | Qt::Key_S), "Seri No Girişi (Ctrl+S)",
                        QStringLiteral("TK_IrsSeriF"), [this] { SpBtnSERIClick(); });
    HrkAciklama = eylem(this, "HrkAciklama", "Açıklama", K(Qt::CTRL | Qt::Key_D),
                        "Aktif harekete ait açıklama kayıtları (Ctrl+D)", [] {
                            // A function static keeps its value from one click to the next and is
                            // shared by all instances of the form, so the window it points to is
                            // not tied to a single form object.
                            static QWidget* acik = nullptr;
                            TK_FatHrAciklamaF::SatirIcinAc(D_Irsaliye->IrsaliyeHr_TS, D_Irsaliye->Aciklama_S, acik);
                        });
    PaketBul = aracEylemi(this, "PaketBul", "Paket", K(Qt::CTRL | Qt::Key_P), "Stok Paket bul (CTRL+P)",
                          QStringLiteral("TA_StokPkAraF"), [this] { SpeedButton11Click(); });
    SiparisTeslim = aracEylemi(this, "SiparisTeslim", "Sipariş Teslim", {}, "Bu Stoğa ait Sipariş Teslim Raporu",
                               QStringLiteral("TF_SiparisTeslimHrF"), [this] {
                                   db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
                                   // A first line that is still being entered counts as a line
                                   // even though the set is empty, hence the extra editing() test.
                                   if (!l.active() || (l.isEmpty() && !l.editing()))
                                       return (void)belgef::kutu(T("Öncelikle Stok belirleyiniz..."), "Bilgi", 0x40);
                                   // The negated comparison turns away 0, negative codes and a
                                   // value that is not a number alike, so a line without a stock
                                   // card stops here.
                                   if (!(F(l, "BLSTKODU").asFloat() > 0))
                                       return (void)belgef::kutu(T("Bu hareket geçerli bir stok değil..."), "Bilgi",
                                                                 0x40);
                                   anamenu::FormuAc(QStringLiteral("TF_SiparisTeslimHrF"));
                               });
    for (QAction* a : {YeniStokEkle, YeniSatirStok, StokHarSil, StokKartAc, stfiyat, PaketBul, SiparisTeslim, SeriNo,
                       HrkAciklama, KDV})
        ToolBarSatir->addAction(a);
}

// ---- show and state

void TK_IrsaliyeF::formShow() {
    // The module is dereferenced without a test, so the form can be built without D_Irsaliye but
    // not shown without it.
    TD_Irsaliye& m = *D_Irsaliye;
    IrsaliyeFormAcik = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    if (!m.Seri_T.active()) m.Seri_T.open();
    yetkileriUygula();
    belgef::araclariYenile(this);
    ComboIrsaliyeGrupAktar(*DBComboGRUBU);
    // The page is only hidden, not removed, so its controls and DovizPaneli still exist for code
    // that uses them. The currency list is loaded only when the page is in use.
    if (!bir("DVZKUL")) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDVZ), false);
    else DovizPaneli->DovizleriYukle();
    if (!bir("DEPOKUL")) {
        KontrolGorunur(QStringLiteral("DEPOADI"), false);
        KontrolGorunur(QStringLiteral("DEPOKUL2"), false);
    }
    // the form starts on no note; IrsDuzenle loads the one asked for
    belgef::bosBaslikAc(m.Irsaliye_Ds, belge::Irsaliye);
    // IskontoGridAyarla does nothing while the header set is closed, which is why it comes after
    // the empty header has been opened.
    IskontoGridAyarla();
    IrsDuzenle();
    belgef::SecimListeleriniDoldur(*ZTRXDBGrid1);
    IrsaliyeHassasiyetAyarla();
}

// Ties each right to the actions that need it. CariAcExecute, FaturalandirExecute,
// SpeedButton10Click and SpBtnSERIClick test isVisible() on their action once more, so a hidden
// action does nothing even if its handler is called another way.
void TK_IrsaliyeF::yetkileriUygula() {
    belgef::modulYetkileri({{"CARI_GOR", {CariAc}},
                            {"STOK_GOR", {StAc, StokKartAc}},
                            {"SERINO_GOR", {SeriNo}},
                            {"FATURA_GOR", {Faturalandir}},
                            {"SIP_GOR", {SiparisTeslim}}});
}

// Runs at every IrsDuzenle and not just once, because IrsGelenGiden may have changed since the
// form last showed a note. True stands for an incoming note.
void TK_IrsaliyeF::turAyarla() {
    ZTFormHeader1->SetTitle(IrsGelenGiden ? T("Gelen İrsaliye") : T("Giden İrsaliye"));
    ZTFormHeader1->SetTitleColor(IrsGelenGiden ? QColor(255, 0, 0) : QColor(128, 0, 0));
    ZTFormHeader1->SetImageIndex(IrsGelenGiden ? 604 : 209);
    if (AnaF) ZTFormHeader1->SetImageList(AnaF->ImageList4);
}

// Chooses what the form shows, in this order: the saved note whose key is in AcilacakIrsaliyeKodu,
// else a pending copy, else nothing. A key therefore wins over a pending copy. The remembered old
// account codes are cleared first, so values of the previous note cannot be taken for those of the
// new one.
void TK_IrsaliyeF::IrsDuzenle() {
    IrsEskiCariKodu = IrsEskiCariHrKodu = 0;
    IrsEskiDegerlerAlindi = false;
    turAyarla();
    TD_Irsaliye& m = *D_Irsaliye;
    if (AcilacakIrsaliyeKodu != 0) {
        // The destructor clears the key even when loading throws; otherwise the next call would
        // try the same note again.
        struct Sifirla {
            ~Sifirla() { AcilacakIrsaliyeKodu = 0; }
        } sifirla;
        IrsButonayarla(1);
        belgef::belgeYukle(m.Irsaliye_Ds, belge::Irsaliye, AcilacakIrsaliyeKodu);  // with the key still set
        // Cleared at once after a successful load, so the scroll handler below already finds no
        // key waiting. The guard then sets 0 a second time without effect.
        AcilacakIrsaliyeKodu = 0;
        // A key whose record is no longer there loads an empty header; the state falls to 0 and
        // the last line of the method switches the controls off again.
        IrsaliyeDurum = h().isEmpty() ? 0 : 1;
        if (IrsaliyeDurum == 1) {
            db::DataSet& l = m.IrsaliyeHr_T;
            l.first();
            // first() need not move the cursor when it already stands on the first line, so the
            // handler is called directly to make sure it runs for that line.
            if (l.afterScroll) l.afterScroll(l);
        }
    } else if (KopyaFisVar) {
        IrsaliyeDurum = 1;
        IrsButonayarla(1);
        // The totals are worked out only when the copy was taken over; a false result leaves them
        // alone.
        if (m.KopyaIrsaliyeAl()) m.IrsaliyeHareketTopla();
    } else {
        IrsaliyeDurum = 0;
    }
    m.IrsaliyeDovizObjAyar();
    // Repeats the call with the final state, since the branches above switched the controls on
    // before knowing whether there would be a note.
    IrsButonayarla(IrsaliyeDurum);
}

void TK_IrsaliyeF::IrsButonayarla(int Drm) {
    TD_Irsaliye& m = *D_Irsaliye;
    const bool on = Drm != 0;
    belgef::belgeTutuluyor(*this, on, {m.Irsaliye_Ds, belge::Irsaliye, {&m.Irsaliye_S, &m.IrsaliyeHr_TS}, ZTRXDBGrid1,
                                       YazdirDugmesi, TabSheet1, TabAltToplam});
    // Focus moves only on a visible form; during the first show the widgets can still be hidden.
    if (on && isVisible()) CariPaneli->DBEditTIC_UNVANI->setFocus();
    if (!on) StatusPanel2->clear();
}

void TK_IrsaliyeF::Odakla(const QString& Kontrol) { belgef::odakla(this, {PageControl1, PageControl2}, Kontrol); }

// Both conditions must hold: the caller's wish and the copy window being registered. With the
// window unregistered the action stays disabled whatever Etkin says.
void TK_IrsaliyeF::KopyalaEtkin(bool Etkin) {
    Kopyala->setEnabled(Etkin && anamenu::Kayitli(QStringLiteral("TK_IrsaliyeKopyalaF")));
}

void TK_IrsaliyeF::IskontoGridAyarla() {
    if (D_Irsaliye && h().active()) belgef::IskontoGridAyarla(*ZTRXDBGrid1, h(), D_Irsaliye->IrsaliyeDovizKullan());
}

void TK_IrsaliyeF::IrsaliyeHassasiyetAyarla() {
    TD_Irsaliye& m = *D_Irsaliye;
    belgef::satirHassasiyetleri(m.IrsaliyeHr_T, m.IrsKur_T, m.KDV_T);
}

// True when the note has an account, which the line commands require. The callers put no return
// after cariYokReddet(), so they depend on it to leave by an exception.
bool TK_IrsaliyeF::satirKomutu() { return belgef::cariVar(D_Irsaliye->Irsaliye_S, h()); }

// ---- the header's commands

void TK_IrsaliyeF::BitBtn1Click() {
    // An open edit is saved before the state is reset. If saving throws, IrsaliyeDurum stays as it
    // was and the form remains on the note.
    if (h().editing()) Post1Click();
    // CariBulExecute inserts a new header only in state 0; with 1 left here it would put the
    // chosen account on the note already shown. If no account is chosen, the form stays empty.
    IrsaliyeDurum = 0;
    IrsButonayarla(0);
    CariBulExecute();
}

// Serves two purposes by IrsaliyeDurum: in state 0 the chosen account starts a new note, in state
// 1 it replaces the account of the note on screen and leaves its lines alone. A selection of -1,
// or an account that cannot be loaded, ends the command before anything is changed.
void TK_IrsaliyeF::CariBulExecute() {
    carif::CariAra();
    if (SecilenCariBlKodu == -1) return;
    if (!carif::CariYukle(SecilenCariBlKodu)) return;
    IrsButonayarla(1);
    TD_Irsaliye& m = *D_Irsaliye;
    if (IrsaliyeDurum == 0) {
        IrsaliyeDurum = 1;
        h().insert();
        // The memory tables still hold the lines, tax rows and rates of the note shown before;
        // they are opened if need be and emptied so that none of it ends up in the new note.
        for (TZtMemoryData* t : {&m.IrsaliyeHr_T, &m.KDV_T, &m.IrsKur_T}) {
            if (!t->active()) t->open();
            t->emptyDataSet();
        }
    }
    m.CariBilgiIrsAktar();
    m.IrsaliyeDovizObjAyar();
    if (isVisible()) {
        ZTRXDBGrid1->setFocus();
        // ColumnByFieldName gives a negative number when the column is missing, and then only the
        // grid gets the focus. Without a current cell row() is -1, which qMax turns into row 0.
        if (const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("BARKODU")); c >= 0 && ZTRXDBGrid1->model())
            ZTRXDBGrid1->setCurrentIndex(ZTRXDBGrid1->model()->index(qMax(0, ZTRXDBGrid1->currentIndex().row()), c));
    }
}

void TK_IrsaliyeF::CariAcExecute() {
    if (!CariAc->isVisible()) return;
    TD_Irsaliye& m = *D_Irsaliye;
    // The destructor sets IrsaliyeFormAcik back to true however the block is left, also when the
    // card window throws.
    struct Geri {
        ~Geri() { IrsaliyeFormAcik = true; }
    };
    if (!m.Irsaliye_S.enabled || IrsaliyeDurum == 0) {
        IrsaliyeFormAcik = false;
        Geri geri;
        carif::CariKartiAc(true);
        return;
    }
    // The code is kept in a local, because the same account is looked up again after the card
    // window has closed.
    const double kod = F(h(), "BLCRKODU").asFloat();
    if (!carif::CariYukle(kod)) {
        belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
    } else {
        IrsaliyeFormAcik = false;
        Geri geri;
        D_Cari->Cari_DsAfterScroll(D_Cari->Cari_Ds);
        carif::CariKartiAc(false);
    }
    // Loaded again because the card may have been changed or deleted meanwhile. The answer decides
    // whether all account details are copied or only the currency fields.
    if (carif::CariYukle(kod)) {
        if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) == mrYes) {
            m.CariBilgiIrsAktar();
        } else {
            if (!h().editing()) h().edit();
            // Even after a "no" the currency unit and the account's currency mark follow the card.
            // The names differ: DVZKUL of the card goes to CRDVZKUL of the note.
            F(h(), "DVZBRM").setValue(F(D_Cari->Cari_Ds, "DVZBRM").value());
            F(h(), "CRDVZKUL").setValue(F(D_Cari->Cari_Ds, "DVZKUL").value());
        }
    } else {
        if (!h().editing()) h().edit();
        // With the account gone the note keeps its other values, but its account code becomes 0,
        // so it no longer points to a missing card.
        F(h(), "BLCRKODU").setValue(0.0);
        belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
    }
    m.IrsaliyeDovizObjAyar();
}

void TK_IrsaliyeF::Post1Click() {
    // the focused control's pending text reaches its field first
    belgef::odaktakiniYaz();
    // The order matters: the cell editor's text goes into the line, the line is posted, the totals
    // are summed from the posted lines, and the header is posted last with those totals in it.
    ZTRXDBGrid1->CommitEditor();
    db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
    if (l.active() && l.editing()) l.post();
    if (h().editing()) {
        D_Irsaliye->IrsaliyeHareketTopla();
        h().post();
    }
}

void TK_IrsaliyeF::Delete1Click() {
    if (IrsaliyeDurum == 1 && D_Irsaliye->Irsaliye_S.enabled && h().active() && !h().isEmpty() && !h().editing()) {
        h().remove();
        // The form leaves the note only once the header set is really empty; if a record is still
        // there after remove(), state and controls stay as they are.
        if (h().isEmpty()) {
            IrsaliyeDurum = 0;
            IrsButonayarla(0);
        }
    }
}

void TK_IrsaliyeF::FaturalandirExecute() {
    if (!Faturalandir->isVisible() || !Faturalandir->isEnabled()) return;
    if (h().editing()) return (void)belgef::kutu(T("Lütfen İrsaliye kaydını tamamlayınız..."), "Bilgi", 0x40);
    anamenu::FormuAc(QStringLiteral("TK_IrsaliyeFatF"));
    // The invoicing window may have changed the stored note, its invoiced mark for one, so the
    // header is read again.
    if (h().active() && !h().isEmpty()) h().refresh();
}

void TK_IrsaliyeF::EskiFatExecute() {
    // The helper is given the addresses of the form and list flags and of AcilacakIrsaliyeKodu.
    // When it returns true, IrsDuzenle loads the note whose key stands there.
    if (belgef::eskiBelgeSec(this, h().editing(), !h().active() || h().isEmpty(),
                             {"TF_IrsaliyeF", "ESKI_IRSALIYE", "Lütfen İrsaliye kaydını tamamlayınız",
                              "Öncelikle İrsaliye kaydetmelisiniz.", &IrsaliyeFormAcik, &IrsaliyeListesiAcik,
                              &EskiIrsaliyeSecimi, &IrsaliyeListeTipi, &AcilacakIrsaliyeKodu}))
        IrsDuzenle();
}

void TK_IrsaliyeF::KopyalaExecute() {
    if (!Kopyala->isEnabled()) return;
    if (!D_Irsaliye->Irsaliye_S.enabled)
        return (void)belgef::kutu(T("Kopyalanacak Kaydı seçmelisiniz!.."), "Bilgi", 0x40);
    anamenu::FormuAc(QStringLiteral("TK_IrsaliyeKopyalaF"));
}

void TK_IrsaliyeF::DBComboGRUBUExit() {
    // When the check asks for it, the focus goes back to the group box, but not on a form that is
    // no longer visible.
    if (belgef::grupDenetle(h(), D_Irsaliye->IrsGrup_Ds, "IRSALIYEGRUP", [this] { SpeedButton6Click(); }) && isVisible())
        Odakla(QStringLiteral("DBComboGRUBU"));
}

void TK_IrsaliyeF::SpeedButton6Click() {
    GrupAyarla(QStringLiteral("D_Irsaliye.IrsGrup_S"), T("İrsaliye Grupları"), ztcolor::clWindow);
    // Refilling the list can change the text in the box, so what the user had typed is kept and
    // put back afterwards.
    const QString metin = DBComboGRUBU->currentText();
    ComboIrsaliyeGrupAktar(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}

void TK_IrsaliyeF::DBDateEditIRSTRChange() {
    // The due date is derived only during an edit and only if the automatic due date setting of
    // the note's direction is on, GLI_ for incoming and GDI_ for outgoing. Otherwise a due date
    // typed by hand stays.
    if (!h().editing() || ayarMetni(IrsGelenGiden ? "GLI_OTOVADE" : "GDI_OTOVADE") != QLatin1String("1")) return;
    const QDate t = F(h(), "TARIHI").asDate();
    if (!t.isValid()) return;
    const auto yon = [](const char* n) { return ayarMetni((QByteArray(IrsGelenGiden ? "GLI_" : "GDI_") + n).constData()); };
    // Months are added before days, and addMonths stops at the end of a shorter month. With 1
    // month and 10 days, 31 January of a common year becomes 28 February and then 10 March. An
    // empty setting converts to 0 and adds nothing.
    F(h(), "VADE").setValue(t.addMonths(yon("OTOVADEAY").toInt()).addDays(yon("OTOVADEGUN").toInt()));
}

void TK_IrsaliyeF::DBEditKDVChange() {
    if (!h().editing()) return;
    bool ok = false;
    // Only whole numbers convert: "18" gives 18, while "18,5" and an empty box fail and give 0.
    const int v = DBEditKDV->text().trimmed().toInt(&ok);
    F(h(), "KDV_ORAN").setValue(ok ? v : 0);
    D_Irsaliye->IrsaliyeHareketTopla();
}


// ---- printing

bool TK_IrsaliyeF::yazdirmaHazirla() {
    if (!belgef::yazdirmaOnayi(h(), "Öncelikle irsaliye kaydınızı tamamlamalısınız", "IRSALIYE_KESILDI",
                               "Bu Irsaliye daha önce yazdırılmış...\r\nDevam etmek istiyor musunuz?"))
        return false;
    // Reached only after the check above has agreed, so a refused print neither prepares report
    // values nor marks the note as printed.
    OzelDegerYukle();
    return true;
}

void TK_IrsaliyeF::OzelDegerYukle() {
    // the first print marks the note printed, through the whole save
    if (YazdirDugmesi->isEnabled())
        belgef::raporDegerleriHazirla(h(), D_Irsaliye->KDV_T, D_Irsaliye->IrsKur_T, "IRSALIYE_KESILDI");
}

// ---- line commands

void TK_IrsaliyeF::StokEkle(bool YeniSatir) {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
    if (YeniSatir) {
        // The line being edited is posted before a new one is appended, so its values are stored
        // first. Without YeniSatir the chosen stock goes into the current line instead.
        if (l.editing()) l.post();
        l.append();
    }
    // Reset before the search window opens; a code left from an earlier search would otherwise
    // pass for a choice when the user closes the window without one.
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1 || !D_Stok || !belgef::StokYukle(SecilenStokBlKodu)) return;
    D_Irsaliye->StokBilgiIrsAktar(ComboSTDEPO->currentText());
    if (isVisible()) {
        ZTRXDBGrid1->setFocus();
        ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
    }
}

void TK_IrsaliyeF::SpeedButton9Click() {
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
    // A line still being inserted has not been stored yet, so it is cancelled and not removed.
    // This comes before the empty test, because such a line can be the only one in the set.
    if (l.state() == db::DataSetState::Insert) return l.cancel();
    if (!l.active() || l.isEmpty()) return (void)belgef::kutu(T("İrsaliye hareketi yok!"), "Bilgi", 0x30);
    l.remove();
}

void TK_IrsaliyeF::SpeedButton10Click() {
    if (!StokKartAc->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
    if (!l.active() || l.isEmpty()) return (void)belgef::kutu(T("İrsaliye haraketi yok."), "Bilgi", 0x40);
    if (!belgef::StokYukle(F(l, "BLSTKODU").asFloat()))
        return (void)belgef::kutu(T("Stok kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
    IrsaliyeFormAcik = false;
    {
        // The inner block ends before the question below, so the flag is true again by then; the
        // early return for a missing right passes through the same destructor.
        struct Geri {
            ~Geri() { IrsaliyeFormAcik = true; }
        } geri;
        if (!anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) return;
        anamenu::FormuAc(QStringLiteral("TK_StokF"));
    }
    if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) != mrYes) return;
    // The stock is loaded anew after the card window, so the line gets the values as they now
    // stand, and nothing is copied if the card has since gone.
    if (belgef::StokYukle(F(l, "BLSTKODU").asFloat())) D_Irsaliye->StokBilgiIrsAktar(ComboSTDEPO->currentText());
}

void TK_IrsaliyeF::SpeedButton11Click() {
    if (!PaketBul->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    // Cleared first, so a choice from an earlier opening of the package window is not used again.
    PaketSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_StokPkAraF"));
    // Closes the package set on every way out from here on, including the early return, yet only
    // after PaketStokAktar has finished with it. Inside this function the name Kapat means this
    // struct and hides the form's action of that name.
    struct Kapat {
        ~Kapat() { D_Stok->Paket_Ds.close(); }
    } kapat;
    if (!PaketSecildi || !ZtGenel1) return;
    PaketStokAktar(*ZtGenel1, windowTitle(), D_Irsaliye->IrsaliyeHr_T, D_Stok->Stok_Ds, D_Stok->PaketDt_Ds, false,
                   ayarMetni("MIKTAR_HAS").toInt(),
                   [this](db::DataSet&, db::DataSet&) { D_Irsaliye->StokBilgiIrsAktar(ComboSTDEPO->currentText()); });
}

void TK_IrsaliyeF::SpBtnSERIClick() {
    if (!SeriNo->isVisible()) return;
    // Text still in the cell editor is written first, so the tests below see the stock the user
    // has just entered.
    ZTRXDBGrid1->CommitEditor();
    db::DataSet& l = D_Irsaliye->IrsaliyeHr_T;
    if (!l.active() || (l.isEmpty() && !l.editing()))
        return (void)belgef::kutu(T("Stok hareketi yok!.."), "Bilgi", 0x40);
    if (!(F(l, "BLSTKODU").asFloat() > 0))
        return (void)belgef::kutu(T("Bu hareket geçerli bir stok hareketi değil..."), "Bilgi", 0x40);
    // Called by hand so that the handler has run for this very line before the serial number
    // window opens, even if the cursor has not moved since.
    if (l.afterScroll) l.afterScroll(l);
    anamenu::FormuAc(QStringLiteral("TK_IrsSeriF"));
}

// ---- closing

void TK_IrsaliyeF::veriKumeleriniKapat() {
    // Cleared before the module test, so the form counts as closed even when there is no module.
    IrsaliyeFormAcik = false;
    if (!D_Irsaliye) return;
    TD_Irsaliye& m = *D_Irsaliye;
    // The element type is spelled out because the addresses are of different classes, and a plain
    // braced list could not deduce their common base.
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&m.Irsaliye_Ds, &m.IrsaliyeHr_Ds, &m.IrsKur_Ds,
                                                               &m.Aciklama_Ds, &m.IrsaliyeHr_T})
        d->close();
    // Both sources and IrsaliyeDurum return to fixed values whatever state the last note left,
    // since the commands take Irsaliye_S.enabled as a sign that a note is in hand.
    m.Irsaliye_S.enabled = true;
    m.IrsaliyeHr_TS.enabled = true;
    IrsaliyeDurum = 0;
}
