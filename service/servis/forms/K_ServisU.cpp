/*
 * Runs the service slip card: a header with its product, note and staff pages, the lines grid, the
 * totals and the commands on them. The data sits in D_Servis and is shared, the header in
 * Servis_Ds and the lines in ServisHr_T, so the card mainly binds controls and steers state.
 * ServisDurum tells whether a slip is loaded (1) or not (0), and ServisButonayarla brings controls
 * and data sources in line with it. ServisFormAcik says that the slip's rules apply; it is lowered
 * while another card is open over this one. A slip arrives through CariBulExecute or, by key,
 * through ServisDuzenle.
 */
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/F_SeriNoU.h"
#include "service/servis/forms/ServisSecimleri.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BaslikAnahtari.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeFiyatPaneli.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/forms/K_FatKurGosU.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::ayarMetni;

namespace {

// The source text is UTF-8 and doubles as the translation key; without ZtGenel1 it is shown as it
// stands.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }
// A setting counts as on when its text is exactly "1"; an empty or different text is off.
bool bir(const char* ayar) { return ayarMetni(ayar) == QLatin1String("1"); }
auto sinirda(std::function<void()> f) { return belgef::sinirda(std::move(f)); }
constexpr belge::Tanim kServis{"SERVIS", "BLSVKODU", true};

// The caption is translated here, so callers pass the plain literal; a null tip leaves the button
// without one.
QToolButton* dugme(QWidget* Ust, const char* Ad, const char* Metin, const char* Ipucu) {
    auto* b = adli(new QToolButton(Ust), Ad);
    b->setText(T(Metin));
    if (Ipucu) b->setToolTip(T(Ipucu));
    return b;
}

} // namespace

TK_ServisF::TK_ServisF(QWidget* owner) : TZtFormBaseF(owner) {
    // kur() comes before eylemler(), which adds its actions to the bars and layouts of the
    // finished frame. The global K_ServisF is set last, so nobody reaches the card through it
    // while its controls are still missing.
    belgef::belgeFormuAc(this, "K_ServisF", T("Servis"), [this] { kur(); eylemler(); K_ServisF = this; },
                         D_Servis ? &D_Servis->Servis_Ds : nullptr, kServis);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The scroll handler set in formShow captures this card, while the line table lives on in the
// module; the earlier handler is put back so that no call reaches a destroyed card. The global
// pointer is cleared when it still means this card, not a newer one.
TK_ServisF::~TK_ServisF() {
    if (eskiKodBagli_ && D_Servis) l().afterScroll = oncekiKaydirma_;
    if (K_ServisF == this) K_ServisF = nullptr;
    ServisFormAcik = false;
}

// Short access to the slip's header. It uses D_Servis unchecked, so code that can run without the
// module has to test that first, as done() does.
db::DataSet& TK_ServisF::h() { return D_Servis->Servis_Ds; }
// The slip's lines, held in a memory table; the same precondition applies.
db::DataSet& TK_ServisF::l() { return D_Servis->ServisHr_T; }

// Builds the card from top to bottom on the common document frame. Without the data module the
// controls are still created, bound to no source.
void TK_ServisF::kur() {
    db::DataSource* hs = D_Servis ? &D_Servis->Servis_S : nullptr;
    cerceveKur(this, hs, "Yeni Fiş", "Yeni Servis Fişi (Ctrl+F2)");
    ZTFormHeader1->SetTitle(T("Servis"));
    // the slip's account snapshot: phone and fax where the panel has its two phones
    TBelgeCariPaneli* c = CariPaneli;
    c->DBEditTEL1->SetDataField(QStringLiteral("TELEFONU"));
    c->DBEditCEP_TEL->SetDataField(QStringLiteral("FAX"));
    // The account is changed through the search, which brings the whole snapshot along; a code
    // typed here would not match the name and address beside it.
    c->DBEditCARIKODU->SetReadOnly(true);
    // Detached first and hidden then: a hidden control that is still bound would go on asking the
    // slip for its field.
    for (QWidget* w : {static_cast<QWidget*>(c->DBEditE_MAIL), static_cast<QWidget*>(c->DBEditULKESI)}) {
        static_cast<TsDBEdit*>(w)->SetDataSource(nullptr);
        w->hide();
    }
    // Pairs of the panel's usual caption and the slip's. The comparison uses the translated texts,
    // so it works in each language as long as both sides go through T; an empty new caption blanks
    // the label.
    const std::pair<const char*, const char*> basliklar[] = {{"Yetkilisi", "Adı Soyadı"},
                                                             {"Vergi Dairesi", "Vrg.Drs/No"},
                                                             {"Vrg. No / E-Mail", ""},
                                                             {"Ülke / İl / İlçe", "İl/İlçe"},
                                                             {"Telefon 1 / Cep", "Tel 1 / Fax"}};
    for (QLabel* e : c->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        for (const auto& [eski, yeni] : basliklar)
            if (e->text() == T(eski)) e->setText(T(yeni));
    // the tax number beside the tax office, the label of its own row gone
    if (auto* g = qobject_cast<QGridLayout*>(c->layout())) {
        // Cell (4, 1) holds a layout of its own, and the tax number moves into it. It has to leave
        // its old cell first, or the grid would go on managing it as well.
        g->removeWidget(c->DBEditVERGI_NO);
        if (QLayoutItem* i = g->itemAtPosition(4, 1); i && i->layout()) i->layout()->addWidget(c->DBEditVERGI_NO);
    }
    ustSayfalar();
    satirGridiKur();
    OrtaDuzen->addWidget(ZTRXDBGrid1, 1);
    altSayfa();
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusPanel2->setFixedWidth(75);
    StatusPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addWidget(StatusPanel2);
    // The count is taken on a click and not kept current while lines come and go.
    connect(BtnKayitSayisi, &QPushButton::clicked, this, [this] {
        if (D_Servis && isVisible() && l().active()) StatusPanel2->setText(QString::number(l().recordCount()));
    });
    connect(BitBtn1, &QPushButton::clicked, this, sinirda([this] { BitBtn1Click(); }));
}

// Builds the header's pages and then wires what reaches across them. The buttons collected in the
// table further down are created on several pages, so that part has to stay behind the page
// blocks.
void TK_ServisF::ustSayfalar() {
    db::DataSource* hs = D_Servis ? &D_Servis->Servis_S : nullptr;
    auto bagla = [hs](auto* k, const char* ad, const char* alan) { return belgef::bagli(k, ad, hs, alan); };
    auto sekme = [this](const char* ad, const char* baslik) { return belgef::sekme(PageControl1, ad, baslik); };
    auto etiket = [](QGridLayout* g, QWidget* p, const char* b, int r, int c) { g->addWidget(new QLabel(T(b), p), r, c); };

    TabSheet1 = sekme("TabSheet1", "Fiş.Bilgileri ");
    {
        QWidget* p = TabSheet1;
        auto* g = new QGridLayout(p);
        DBTextBLSVKODU = bagla(new TsDBText(p), "DBTextBLSVKODU", "BLSVKODU");
        DBEditOZEL_KODU = bagla(new TsDBEdit(p), "DBEditOZEL_KODU", "OZEL_KODU");
        DBEditFIS_NO = bagla(new TsDBEdit(p), "DBEditFIS_NO", "FIS_NO");
        DBComboGRUBU = bagla(new TsDBComboBox(p), "DBComboGRUBU", "GRUBU");
        DBComboGRUBU->setEditable(true);
        SpeedButtonGrup = dugme(p, "SpeedButtonGrup", "...", "Grup kaydı yap");
        DBDateEditGEL_TARIHI = bagla(new TsDBDateEdit(p), "DBDateEditGEL_TARIHI", "GEL_TARIHI");
        DBTimeEditGEL_SAATI = bagla(new TZtDBTimeEdit(p), "DBTimeEditGEL_SAATI", "GEL_SAATI");
        DBDateEditTES_TARIHI = bagla(new TsDBDateEdit(p), "DBDateEditTES_TARIHI", "TES_TARIHI");
        DBTimeEditTES_SAATI = bagla(new TZtDBTimeEdit(p), "DBTimeEditTES_SAATI", "TES_SAATI");
        DBDateEditGECER_TARIH = bagla(new TsDBDateEdit(p), "DBDateEditGECER_TARIH", "GECER_TARIH");
        const struct {
            const char* b;
            QWidget* w;
            QWidget* yan;
        } satirlar[] = {{"Bil.Fiş.Kodu", DBTextBLSVKODU, nullptr},
                        {"Özel Kod", DBEditOZEL_KODU, nullptr},
                        {"Fiş No ", DBEditFIS_NO, nullptr},
                        {"Grup ", DBComboGRUBU, SpeedButtonGrup},
                        {"Geliş Tarihi", DBDateEditGEL_TARIHI, nullptr},
                        {"Geliş Saati", DBTimeEditGEL_SAATI, nullptr},
                        {"Teslim Tarihi", DBDateEditTES_TARIHI, nullptr},
                        {"Teslim Saati", DBTimeEditTES_SAATI, nullptr},
                        {"Geçerlilik Tarihi", DBDateEditGECER_TARIH, nullptr}};
        int r = 0;
        for (const auto& s : satirlar) {
            const int c = r < 4 ? 0 : 3, y = r < 4 ? r : r - 4;
            etiket(g, p, s.b, y, c);
            g->addWidget(s.w, y, c + 1);
            if (s.yan) g->addWidget(s.yan, y, c + 2);
            ++r;
        }
    }
    TabSheet2 = sekme("TabSheet2", "Ürün Bilgileri");
    urunSayfasi();
    TabSheet3 = sekme("TabSheet3", "Notlar");
    {
        QWidget* p = TabSheet3;
        auto* l = new QHBoxLayout(p);
        auto* g1 = adli(new QGroupBox(T(" Tespit Edilen Arıza "), p), "GroupBoxTespit");
        auto* g2 = adli(new QGroupBox(T(" Müşterinin Bildirdiği Arıza "), p), "GroupBoxBildirilen");
        DBMemoTESLIM_BILG = bagla(new TsDBMemo(g1), "DBMemoTESLIM_BILG", "TESLIM_BILG");
        DBEditARIZA_KODU = bagla(new TsDBEdit(g1), "DBEditARIZA_KODU", "ARIZA_KODU");
        SpeedButtonAriza = dugme(g1, "SpeedButtonAriza", "...", "Arıza Kodu Bul");
        auto* gl = new QGridLayout(g1);
        gl->addWidget(DBMemoTESLIM_BILG, 0, 0, 1, 3);
        etiket(gl, g1, "Arıza Kodu", 1, 0);
        gl->addWidget(DBEditARIZA_KODU, 1, 1);
        gl->addWidget(SpeedButtonAriza, 1, 2);
        DBMemoARIZA_BILG = bagla(new TsDBMemo(g2), "DBMemoARIZA_BILG", "ARIZA_BILG");
        (new QVBoxLayout(g2))->addWidget(DBMemoARIZA_BILG);
        l->addWidget(g1, 1);
        l->addWidget(g2, 1);
    }
    TabSheet4 = sekme("TabSheet4", "Ek Bilgiler");
    {
        QWidget* p = TabSheet4;
        auto* g = new QGridLayout(p);
        DBComboFIS_DURUM = bagla(new TsDBComboBox(p), "DBComboFIS_DURUM", "FIS_DURUM");
        DBComboFIS_DURUM->setEditable(true);
        SpeedButtonFisDurum = dugme(p, "SpeedButtonFisDurum", "...", "Fiş Durum Kaydı");
        etiket(g, p, "Fiş Durumu", 0, 0);
        g->addWidget(DBComboFIS_DURUM, 0, 1);
        g->addWidget(SpeedButtonFisDurum, 0, 2);
        // The currency panel is shared by several documents and knows no slip; these callbacks
        // give it the slip's calculations.
        belgef::DovizPaneliIslemleri is;
        is.KurAktar = [] { return D_Servis->KurAktar(); };
        is.Topla = [] { D_Servis->ServisHareketTopla(); };
        is.DovizObjAyar = [] { D_Servis->ServisDovizObjAyar(); };
        is.KurGoster = [this] {
            BelgeKurlariGoster(D_Servis->Servis_S, D_Servis->SerKur_S, [] { return D_Servis->KurAktar(); },
                               "Bu Servis Fişine Ait Kurlar",
                               [this] {
                                   // Looking at the rates of a stored slip must not change it, so
                                   // the totals are worked out again just while the header is in
                                   // edit.
                                   if (h().active() && h().editing()) D_Servis->ServisHareketTopla();
                               },
                               "GEL_TARIHI");
        };
        is.IslemTuru = true;
        is.IslemTuruBasligi = " Kul. Stok Fiyatı ";
        // The callbacks are moved into the panel, so is must not be used after this line.
        DovizPaneli = new belgef::TBelgeDovizPaneli(p, hs, std::move(is));
        DovizPaneli->BitBtnKur->setToolTip(T("Servis hareketi için geçerli döviz kurları"));
        // the slip's currency is the account's: no choice of its own
        DovizPaneli->ComboDOVIZ->hide();
        for (QLabel* e : DovizPaneli->GroupBox4->findChildren<QLabel*>())
            if (e->text() == T("Birimi")) e->hide();
        g->addWidget(DovizPaneli, 1, 0, 2, 3);
        auto* gu = adli(new QGroupBox(T(" Ürünü (Müşteri) "), p), "GroupBoxUrun");
        DBEditTESLIM_EDEN = bagla(new TsDBEdit(gu), "DBEditTESLIM_EDEN", "TESLIM_EDEN");
        DBEditTESLIM_ALAN = bagla(new TsDBEdit(gu), "DBEditTESLIM_ALAN", "TESLIM_ALAN");
        auto* gl = new QGridLayout(gu);
        etiket(gl, gu, "Getiren Kişi", 0, 0);
        gl->addWidget(DBEditTESLIM_EDEN, 0, 1);
        etiket(gl, gu, "Götüren Kişi", 1, 0);
        gl->addWidget(DBEditTESLIM_ALAN, 1, 1);
        g->addWidget(gu, 0, 3, 2, 1);
        Image1 = adli(new QLabel(p), "Image1");
        // A fixed frame: Resim() scales each picture to this size itself and keeps its
        // proportions, which scaled contents would not.
        Image1->setFixedSize(96, 96);
        Image1->setFrameShape(QFrame::Box);
        Image1->setScaledContents(false);
        BtnFotoEkle = dugme(p, "BtnFotoEkle", "+", "Fotoğraf ekle");
        BtnFotoGoster = dugme(p, "BtnFotoGoster", "[]", "Fotoğrafı orjinal boyutunda göster");
        BtnFotoKaldir = dugme(p, "BtnFotoKaldir", "-", "Fotoğrafı kaldır");
        auto* fl = new QVBoxLayout;
        for (QWidget* w : {BtnFotoEkle, BtnFotoGoster, BtnFotoKaldir}) fl->addWidget(w);
        g->addWidget(Image1, 0, 4, 3, 1);
        g->addLayout(fl, 0, 5, 3, 1);
        connect(BtnFotoEkle, &QToolButton::clicked, this, sinirda([this] { FotoEkle(); }));
        connect(BtnFotoGoster, &QToolButton::clicked, this, sinirda([this] { FotoGoster(); }));
        connect(BtnFotoKaldir, &QToolButton::clicked, this, sinirda([this] { FotoKaldir(); }));
    }
    TabSheet5 = sekme("TabSheet5", "Personel Bilgileri");
    {
        QWidget* p = TabSheet5;
        auto* g = new QGridLayout(p);
        DBComboPERSONEL1 = bagla(new TsDBComboBox(p), "DBComboPERSONEL1", "PERSONEL1");
        DBComboPERSONEL3 = bagla(new TsDBComboBox(p), "DBComboPERSONEL3", "PERSONEL3");
        // Names outside the list may be typed, so an old slip still shows staff who are no longer
        // defined.
        for (QComboBox* c : {static_cast<QComboBox*>(DBComboPERSONEL1), static_cast<QComboBox*>(DBComboPERSONEL3)})
            c->setEditable(true);
        DBEditPERSONEL2 = bagla(new TsDBEdit(p), "DBEditPERSONEL2", "PERSONEL2");
        // The name belongs with the key in PERSONEL2K. It is changed by the search and the clear
        // button, which write both fields; free typing would part them.
        DBEditPERSONEL2->SetReadOnly(true);
        DBEditPERSONEL2->setFocusPolicy(Qt::ClickFocus);
        SpeedButtonPerBul = dugme(p, "SpeedButtonPerBul", "...", "Personel Bul");
        SpeedButtonPerTemizle = dugme(p, "SpeedButtonPerTemizle", "X", "Personel bilgilerini temizle");
        etiket(g, p, "Teslim alan personel", 0, 0);
        g->addWidget(DBComboPERSONEL1, 0, 1);
        g->addWidget(new QLabel(T("İşi yapan personel") + QLatin1Char('\n') + T("(Prim alacak pers.)"), p), 1, 0);
        g->addWidget(DBEditPERSONEL2, 1, 1);
        g->addWidget(SpeedButtonPerBul, 1, 2);
        g->addWidget(SpeedButtonPerTemizle, 1, 3);
        etiket(g, p, "Teslim Eden Personel", 2, 0);
        g->addWidget(DBComboPERSONEL3, 2, 1);
        connect(SpeedButtonPerBul, &QToolButton::clicked, this, sinirda([this] { SpeedButtonPerBulClick(); }));
        connect(SpeedButtonPerTemizle, &QToolButton::clicked, this, sinirda([this] { SpeedButtonPerTemizleClick(); }));
    }
    TabFIYAT = sekme("TabFIYAT", "Fiyat Değiştirme");
    {
        belgef::FiyatPaneliIslemleri fi;
        fi.Satirlar = [] { return static_cast<db::DataSet*>(&D_Servis->ServisHr_T); };
        // The panel's number runs the other way round than the field: KPBDVZ "0" gives 1, any
        // other value gives 0.
        fi.Para = [this] { return M(h(), "KPBDVZ") == QLatin1String("0") ? 1 : 0; };
        fi.CariKodu = [this] { return F(h(), "BLCRKODU").asFloat(); };
        FiyatPaneli = new belgef::TBelgeFiyatPaneli(TabFIYAT, std::move(fi));
        FiyatPaneli->EditFIYATORAN->setText(QStringLiteral("0"));
    }

    // the definition cards and the serial report are other forms' (enabled once registered)
    const struct {
        // One entry for each button: the class of the form it opens, by which aracEylemi can tell
        // whether that form is there, and the work to do.
        QToolButton* b;
        const char* sinif;
        std::function<void()> is;
    } araclar[] = {
        {SpeedButtonUrun, "TK_SUMMF",
         [this] {
             // The definition form serves several tables. The callback names the table while the
             // form is being opened; once it is closed, the combo is filled again to show new
             // entries.
             digerKart([] { anamenu::FormuAc(QStringLiteral("TK_SUMMF"), [](QWidget*) { ServisTanimTablo = QStringLiteral("SERVIS_URUN"); }); });
             ComboUrunAktar(*DBComboBILGIS1);
         }},
        {SpeedButtonMarka, "TK_SUMMF",
         [this] {
             // The brand list may have changed, and the models hang on the brand, so both lists
             // are renewed.
             digerKart([] { anamenu::FormuAc(QStringLiteral("TK_SUMMF"), [](QWidget*) { ServisTanimTablo = QStringLiteral("SERVIS_MARKA"); }); });
             ComboMarkaAktar(*DBComboBILGIS2);
             modelleriDoldur();
         }},
        {SpeedButtonModel, "TK_SUMMF",
         [this] {
             // Opens the brand table on purpose: models are stored under a brand and have no list
             // of their own.
             digerKart([] { anamenu::FormuAc(QStringLiteral("TK_SUMMF"), [](QWidget*) { ServisTanimTablo = QStringLiteral("SERVIS_MARKA"); }); });
             ComboMarkaAktar(*DBComboBILGIS2);
             modelleriDoldur();
         }},
        {SpeedButtonSeriRapor, "TF_SeriNoF", [this] { seriRaporu(); }},
        {SpeedButtonFisDurum, "TK_SerFDurumF",
         [this] {
             digerKart([] { anamenu::FormuAc(QStringLiteral("TK_SerFDurumF")); });
             FisDurumAktar(*DBComboFIS_DURUM);
         }},
    };
    for (const auto& a : araclar) {
        // The action takes its tip from the button, so it is made before setDefaultAction, which
        // replaces the button's text and tip with those of the action.
        QAction* e = belgef::aracEylemi(this, (QByteArray("Arac") + a.b->objectName().toLatin1()).constData(),
                                        "...", {}, a.b->toolTip().toUtf8().constData(), QString::fromLatin1(a.sinif), a.is);
        a.b->setDefaultAction(e);
    }
    // The order of this list is the path of the Enter key across the pages; a new edit joins the
    // path by its place here.
    tusfiltre::EnterIleGec(this, {DBEditOZEL_KODU, DBEditFIS_NO, DBComboGRUBU, DBDateEditGEL_TARIHI,
                                  DBTimeEditGEL_SAATI, DBDateEditTES_TARIHI, DBTimeEditTES_SAATI,
                                  DBDateEditGECER_TARIH, DBComboBILGIS1, DBComboBILGIS2, DBComboBILGIS3, DBEditBILGIS4,
                                  DBEditBILGIS5, DBDateEditBILGITR1, DBEditBILGID1, DBEditBILGID2, DBEditBILGIS6,
                                  DBEditBILGIS7, DBEditBILGIS8, DBDateEditBILGITR2, DBTimeEditBILGIST1, DBEditBILGID3,
                                  DBEditBILGID4, DBEditARIZA_KODU, DBComboFIS_DURUM, DBEditTESLIM_EDEN,
                                  DBEditTESLIM_ALAN, DBComboPERSONEL1, DBComboPERSONEL3});
    belgef::buyukHarfle(DBEditFIS_NO);
    // an apostrophe is no part of a special code
    connect(DBEditOZEL_KODU, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited reports typing and not setText, so the correction below does not call this
        // handler again.
        if (!t.contains(QLatin1Char('\''))) return;
        const int p = DBEditOZEL_KODU->cursorPosition();
        DBEditOZEL_KODU->setText(QString(t).remove(QLatin1Char('\'')));
        // setText moves the cursor to the end, so it is put back, one place to the left for the
        // character removed. Typing the apostrophe in AB'C leaves p at 3, and the cursor returns
        // to 2, between B and C.
        DBEditOZEL_KODU->setCursorPosition(qMax(0, p - 1));
    });
    connect(SpeedButtonGrup, &QToolButton::clicked, this, sinirda([this] { SpeedButtonGrupClick(); }));
    connect(DBComboGRUBU->lineEdit(), &QLineEdit::editingFinished, this, sinirda([this] {
                // While the card closes, the fields lose the focus too; the flag keeps the group
                // check, which may open another card, out of the closing question.
                if (!kapaniyor_) DBComboGRUBUExit();
            }));
    connect(SpeedButtonAriza, &QToolButton::clicked, this, sinirda([this] { SpeedButtonArizaClick(); }));
}

// Builds the two product pages. Values come from the slip, their captions from ServisCap_S, where
// a field has the same name as the value it describes; that lets one name in the tables below bind
// both.
void TK_ServisF::urunSayfasi() {
    db::DataSource* hs = D_Servis ? &D_Servis->Servis_S : nullptr;
    db::DataSource* cs = D_Servis ? &D_Servis->ServisCap_S : nullptr;
    auto bagla = [hs](auto* k, const char* ad, const char* alan) { return belgef::bagli(k, ad, hs, alan); };
    PageControl3 = adli(new QTabWidget(TabSheet2), "PageControl3");
    (new QVBoxLayout(TabSheet2))->addWidget(PageControl3);
    TabGenel = belgef::sekme(PageControl3, "TabGenel", "Genel Bilgiler");
    TabEk = belgef::sekme(PageControl3, "TabEk", "Ek Bilgiler");
    // a caption label of the kind in use; a click renames it
    auto baslik = [this, cs](QWidget* p, const char* alan) {
        auto* t = belgef::bagli(new TsDBText(p), (QByteArray("DBTextCap") + alan).constData(), cs, alan);
        t->setToolTip(T("Başlığı değiştirmek için tıklayınız"));
        t->setCursor(Qt::PointingHandCursor);
        // The label's clicks are picked up in eventFilter, which recognises its labels by the
        // Basliklar list filled here.
        t->installEventFilter(this);
        Basliklar << t;
        return t;
    };
    {
        auto* gb = adli(new QGroupBox(T(" Genel Bilgiler "), TabGenel), "GroupBoxGenel");
        (new QVBoxLayout(TabGenel))->addWidget(gb);
        auto* g = new QGridLayout(gb);
        DBComboBILGIS1 = bagla(new TsDBComboBox(gb), "DBComboBILGIS1", "BILGIS1");
        DBComboBILGIS2 = bagla(new TsDBComboBox(gb), "DBComboBILGIS2", "BILGIS2");
        DBComboBILGIS3 = bagla(new TsDBComboBox(gb), "DBComboBILGIS3", "BILGIS3");
        // The lists are suggestions: a product, brand or model that is not defined may still be
        // typed.
        for (QComboBox* c : {static_cast<QComboBox*>(DBComboBILGIS1), static_cast<QComboBox*>(DBComboBILGIS2),
                             static_cast<QComboBox*>(DBComboBILGIS3)})
            c->setEditable(true);
        SpeedButtonUrun = dugme(gb, "SpeedButtonUrun", "...", nullptr);
        SpeedButtonMarka = dugme(gb, "SpeedButtonMarka", "...", nullptr);
        SpeedButtonModel = dugme(gb, "SpeedButtonModel", "...", nullptr);
        DBEditBILGIS4 = bagla(new TsDBEdit(gb), "DBEditBILGIS4", "BILGIS4");
        SpeedButtonSeriRapor = dugme(gb, "SpeedButtonSeriRapor", "...", "Seri No Raporu");
        DBEditBILGIS5 = bagla(new TsDBEdit(gb), "DBEditBILGIS5", "BILGIS5");
        DBDateEditBILGITR1 = bagla(new TsDBDateEdit(gb), "DBDateEditBILGITR1", "BILGITR1");
        DBEditBILGID1 = bagla(new TsDBEdit(gb), "DBEditBILGID1", "BILGID1");
        DBEditBILGID2 = bagla(new TsDBEdit(gb), "DBEditBILGID2", "BILGID2");
        DBMemoNOT1 = bagla(new TsDBMemo(gb), "DBMemoNOT1", "NOT1");
        const struct {
            const char* alan;
            QWidget *w, *yan;
        } satirlar[] = {{"BILGIS1", DBComboBILGIS1, SpeedButtonUrun},  {"BILGIS2", DBComboBILGIS2, SpeedButtonMarka},
                        {"BILGIS3", DBComboBILGIS3, SpeedButtonModel}, {"BILGIS4", DBEditBILGIS4, SpeedButtonSeriRapor},
                        {"BILGIS5", DBEditBILGIS5, nullptr},           {"BILGITR1", DBDateEditBILGITR1, nullptr},
                        {"BILGID1", DBEditBILGID1, nullptr},           {"BILGID2", DBEditBILGID2, nullptr}};
        int r = 0;
        for (const auto& s : satirlar) {
            g->addWidget(baslik(gb, s.alan), r, 0);
            g->addWidget(s.w, r, 1);
            if (s.yan) g->addWidget(s.yan, r, 2);
            ++r;
        }
        g->addWidget(new QLabel(T("Özel Not "), gb), 0, 3);
        // The memo stands beside the value rows, under its own caption. With eight rows r is 8, so
        // it covers the seven rows from 1 to 7.
        g->addWidget(DBMemoNOT1, 1, 3, r - 1, 1);
    }
    {
        auto* gb = adli(new QGroupBox(T(" Ek Bilgiler "), TabEk), "GroupBoxEk");
        (new QVBoxLayout(TabEk))->addWidget(gb);
        auto* g = new QGridLayout(gb);
        DBEditBILGIS6 = bagla(new TsDBEdit(gb), "DBEditBILGIS6", "BILGIS6");
        DBEditBILGIS7 = bagla(new TsDBEdit(gb), "DBEditBILGIS7", "BILGIS7");
        DBEditBILGIS8 = bagla(new TsDBEdit(gb), "DBEditBILGIS8", "BILGIS8");
        DBDateEditBILGITR2 = bagla(new TsDBDateEdit(gb), "DBDateEditBILGITR2", "BILGITR2");
        DBTimeEditBILGIST1 = bagla(new TZtDBTimeEdit(gb), "DBTimeEditBILGIST1", "BILGIST1");
        DBEditBILGID3 = bagla(new TsDBEdit(gb), "DBEditBILGID3", "BILGID3");
        DBEditBILGID4 = bagla(new TsDBEdit(gb), "DBEditBILGID4", "BILGID4");
        const struct {
            const char* alan;
            QWidget* w;
        } satirlar[] = {{"BILGIS6", DBEditBILGIS6},       {"BILGIS7", DBEditBILGIS7},
                        {"BILGIS8", DBEditBILGIS8},       {"BILGITR2", DBDateEditBILGITR2},
                        {"BILGIST1", DBTimeEditBILGIST1}, {"BILGID3", DBEditBILGID3},
                        {"BILGID4", DBEditBILGID4}};
        int r = 0;
        for (const auto& s : satirlar) {
            g->addWidget(baslik(gb, s.alan), r, 0);
            // r moves on with the second widget, so caption and value share one row.
            g->addWidget(s.w, r++, 1);
        }
        auto kutu = [hs](QWidget* u, const char* ad, const char* alan, const char* metin) {
            return belgef::evetHayirKutusu(u, ad, hs, alan, metin);
        };
        DBCheckBILGIC1 = kutu(gb, "DBCheckBILGIC1", "BILGIC1", "Kontrol 1");
        DBCheckBILGIC2 = kutu(gb, "DBCheckBILGIC2", "BILGIC2", "Kontrol 2");
        DBCheckBILGIC3 = kutu(gb, "DBCheckBILGIC3", "BILGIC3", "Kontrol 3");
        DBCheckBILGIC4 = kutu(gb, "DBCheckBILGIC4", "BILGIC4", "Kontrol 4");
        r = 0;
        for (QWidget* w : {DBCheckBILGIC1, DBCheckBILGIC2, DBCheckBILGIC3, DBCheckBILGIC4}) g->addWidget(w, r++, 2);
    }
    connect(DBComboBILGIS2->lineEdit(), &QLineEdit::editingFinished, this, sinirda([this] {
                // Leaving the brand field renews the models, since another brand has other models;
                // during closing this would be wasted work.
                if (!kapaniyor_) DBComboBILGIS2Exit();
            }));
}

void TK_ServisF::satirGridiKur() {
    using belgef::kDoviz;
    using belgef::kSalt;
    // The grid is bound to ServisHr_TS, the source that ServisButonayarla switches off when no
    // slip is loaded. kDoviz marks the currency columns and kSalt the ones that cannot be typed
    // into, such as calculated totals and keys.
    ZTRXDBGrid1 = belgef::satirGridi(PanelOrta, D_Servis ? &D_Servis->ServisHr_TS : nullptr,
                                     QList<belgef::SatirKolonu>{{"BARKODU", "Barkodu"},
                                                                {"STOKKODU", "Stok Kodu"},
                                                                {"CINSI", "Stok Adı"},
                                                                {"MIKTARI", "Miktarı"},
                                                                {"BIRIMI", "Birimi"},
                                                                {"KPB_FIYAT", "Fiyatı"},
                                                                {"DVZ_FIYAT", "Döviz Fiyatı", kDoviz},
                                                                {"DVZBRM", "Simge", kDoviz},
                                                                {"KDV_ORANI", "KDV"},
                                                                {"KPB_TOPTUTAR", "Toplam Tutarı", kSalt},
                                                                {"DVZ_TOPTUTAR", "Dvz.Toplam Tutarı", kDoviz | kSalt},
                                                                {"OZEL_KODU", "Özel Kodu"},
                                                                {"EKBILGI_1", "Ek Bilgi 1"},
                                                                {"EKBILGI_2", "Ek Bilgi 2"},
                                                                {"EKBILGI_3", "Ek Bilgi 3"},
                                                                {"EKBILGI_4", "Ek Bilgi 4"},
                                                                {"BLSHKODU", "BSH.Kodu", kSalt},
                                                                {"BLSTKODU", "BST.Kodu", kSalt},
                                                                {"GRUBU", "Grubu"},
                                                                {"ALTGRUBU", "Alt Grubu"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    // The rest are the slip's line rules, which need the module's tables.
    if (!D_Servis) return;
    belgef::TBelgeSatirAyari a;
    a.Satirlar = &D_Servis->ServisHr_T;
    // The grid works with the address of the shared code, which the scroll handler from formShow
    // refreshes for each line; that is the code an edit of the stock cell starts from.
    a.EskiStokKodu = &EskiStokKodu;
    a.StokDoldur = [] { D_Servis->StokBilgiServisAktar(); };
    a.Topla = [] { D_Servis->ServisHareketTopla(); };
    // Lets the grid's rules rest and wake in the same way as digerKart does for the card.
    a.FormAktif = [](bool Aktif) { ServisFormAcik = Aktif; };
    a.SormadanSil = [] { belgef::sormadanSil(D_Servis->ServisHr_T); };
    a.EnterHedefi = [this](const QString& k) { return EnterHedefi(k); };
    // a labour line keeps a code that no card has, unasked
    a.KartsizKod = [this] { return M(l(), "CINSI") == T("İşçilik"); };
    SatirGridi = new belgef::TBelgeSatirGridi(ZTRXDBGrid1, std::move(a));
    ZTRXDBGrid1->OnCustomize = [](TZTRXDBGrid& g) {
        // A change of the columns could bring the currency ones back, so they are hidden again
        // when the setting DVZKUL is off.
        if (!bir("DVZKUL")) DovizKolonGizle(g);
    };
}

// Gives the column Enter goes to from column k: barcode, stock code, quantity, price, currency
// price. The currency symbol follows when the slip's currency box is checked. An empty answer
// means that this card names no target.
QString TK_ServisF::EnterHedefi(const QString& k) const {
    if (k == QLatin1String("BARKODU")) return QStringLiteral("STOKKODU");
    if (k == QLatin1String("STOKKODU")) return QStringLiteral("MIKTARI");
    if (k == QLatin1String("MIKTARI")) return QStringLiteral("KPB_FIYAT");
    if (k == QLatin1String("KPB_FIYAT")) return QStringLiteral("DVZ_FIYAT");
    if (k == QLatin1String("DVZ_FIYAT") && DovizPaneli && DovizPaneli->DBCheckDVZKUL->isChecked())
        return QStringLiteral("DVZBRM");
    return {};
}

void TK_ServisF::altSayfa() {
    // one page under the lines: the totals and their note
    PageControl2->tabBar()->hide();
    TabToplam = belgef::sekme(PageControl2, "TabToplam", "");
    auto* l = new QHBoxLayout(TabToplam);
    // The amounts are bound to header fields; they change when the totals are worked out, not
    // while a cell is being typed.
    QWidget* t = belgef::toplamPaneli(TabToplam, "PanelToplam", D_Servis ? &D_Servis->Servis_S : nullptr,
                                      {{"LabelGenel", "Genel Toplam", "GEN_TOPLAM"},
                                       {"LabelParca", "Parça Toplamı", "PARCA_TOPLAM"},
                                       {"LabelIscilik", "İşçilik Toplamı", "ISCILIK_TOPLAM"}});
    // the money symbol after each total
    if (auto* g = qobject_cast<QGridLayout*>(t->layout()))
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 1; c < g->columnCount(); c += 3)
                if (g->itemAtPosition(r, c)) {
                    // Each total takes three columns: caption, value and this symbol. The values
                    // therefore stand in columns 1, 4 and so on, and the symbol goes one to the
                    // right.
                    auto* s = new QLabel(ayarMetni("PARA_SIMGE"), t);
                    s->setObjectName(QStringLiteral("LabelSimge"));
                    g->addWidget(s, r, c + 1);
                }
    l->addWidget(t);
    auto* n = adli(new QLabel(T(" Not  : Bu Fiyatlara KDV dahil değildir. KDV Muhasebelendirdikten sonra hesaplanacaktır."),
                              TabToplam),
                   "LabelNot");
    n->setWordWrap(true);
    l->addWidget(n, 1);
}

// Builds the drop-down of one print button. The slip and its report share the entries and differ
// in Tutanak, which travels with each action to Yazdirma. Menu is handed back through the
// reference, so the caller keeps the pointer.
void TK_ServisF::yazdirmaMenusu(QToolButton* Dugme, QMenu*& Menu, bool Tutanak) {
    Dugme->setPopupMode(QToolButton::InstantPopup);
    Menu = new QMenu(Dugme);
    const struct {
        const char *Ad, *Baslik;
        bool Yaz, Goster;
    } ogeler[] = {{"Yazdir1", "Yazdır", true, false},
                  {"Onizleme1", "Önizleme Yap", false, false},
                  {"ListedenSec1", "Listeden Seç", false, true},
                  {"Ayarlar1", "Ayarlar", false, true}};
    for (const auto& o : ogeler) {
        QAction* a = Menu->addAction(T(o.Baslik));
        // Both menus have the same entries; the added T keeps the object names apart.
        a->setObjectName(QString::fromLatin1(o.Ad) + (Tutanak ? QStringLiteral("T") : QString()));
        // The flags are copied into the handler, because o is gone by the time an entry is
        // clicked.
        connect(a, &QAction::triggered, this, sinirda([this, Tutanak, y = o.Yaz, g = o.Goster] { Yazdirma(Tutanak, y, g); }));
    }
    Dugme->setMenu(Menu);
}

// Creates the commands with their shortcuts and lays them on the bars. The order of the addAction
// calls is the order the user sees, whatever the order of creation.
void TK_ServisF::eylemler() {
    using belgef::aracEylemi;
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    CariBul = eylem(this, "CariBul", "Cr.Kart Bul", K(Qt::Key_F5), nullptr, [this] { CariBulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Kartı", K(Qt::Key_F8), nullptr, [this] { CariAcExecute(); });
    StAc = eylem(this, "StAc", "St.Kart Aç", {}, "Stok kartları", [this] { StKartAcExecute(); });
    EskiFis = aracEylemi(this, "EskiFis", "Eski Fişler", K(Qt::CTRL | Qt::Key_F), nullptr, QStringLiteral("TF_ServisF"),
                         [this] { EskiFisExecute(); });
    // The button has to exist before its menu is built on it, and before the shortcuts below ask
    // whether it is enabled.
    YazdirDugmesi = dugme(ToolBar1, "YazdirDugmesi", "Yazdır", nullptr);
    yazdirmaMenusu(YazdirDugmesi, YazdirMenu, false);
    TutanakDugmesi = dugme(ToolBar1, "TutanakDugmesi", "Tutanak Yz.", nullptr);
    yazdirmaMenusu(TutanakDugmesi, TutanakMenu, true);
    Yazdir = eylem(this, "Yazdir", "Yazdır", K(Qt::CTRL | Qt::Key_F4), nullptr, [this] {
        // The shortcut is not tied to the button, so it asks for the button's state itself;
        // otherwise it would print without a loaded slip.
        if (YazdirDugmesi->isEnabled()) Yazdirma(false, true, false);
    });
    OnIzleme = eylem(this, "OnIzleme", "Önizleme", K(Qt::Key_F4), nullptr, [this] {
        if (YazdirDugmesi->isEnabled()) Yazdirma(false, false, false);
    });
    Tutanak = eylem(this, "Tutanak", "Tutanak Yz.", {}, nullptr, [this] {
        if (TutanakDugmesi->isEnabled()) TutanakDugmesi->showMenu();
    });
    Muhasebelendir = eylem(this, "Muhasebelendir", "Muhs.lendir", K(Qt::Key_F9), "Servis Fişini Muhasebelendir",
                           [this] { Donustur(true); });
    Irsaliyelendir = eylem(this, "Irsaliyelendir", "İrs.lendir", {}, "İrsaliyelendir", [this] { Donustur(false); });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    for (QAction* a : {CariBul, CariAc, StAc, EskiFis}) ToolBar1->addAction(a);
    ToolBar1->addWidget(YazdirDugmesi);
    ToolBar1->addWidget(TutanakDugmesi);
    for (QAction* a : {Muhasebelendir, Irsaliyelendir, Kapat}) ToolBar1->addAction(a);

    Ekle = eylem(this, "Ekle", "Yeni Fiş", K(Qt::CTRL | Qt::Key_F2), "Yeni Servis Fişi (Ctrl+F2)",
                 [this] { BitBtn1Click(); });
    Post = eylem(this, "Post", "Kaydet", K(Qt::ALT | Qt::Key_F2), "Kaydet (Alt+F2)", [this] { Post1Click(); });
    Cancel = eylem(this, "Cancel", "İptal", K(Qt::Key_F3), "Değişiklikleri iptal et (F3)", [this] { Cancel1Click(); });
    Delete1 = eylem(this, "Delete1", "Sil", K(Qt::CTRL | Qt::Key_F3), "Kaydı sil (Ctrl+F3)", [this] { Delete1Click(); });
    Duzelt = eylem(this, "Duzelt", "Düzelt", {}, "Kayıtta düzeltme yap", [this] {
        // Needs a loaded slip that is not in edit yet; the enabled source tells that the card is
        // in use.
        if (ServisDurum == 1 && D_Servis->Servis_S.enabled && !h().editing() && !h().isEmpty()) h().edit();
    });
    Yenile = eylem(this, "Yenile", "Yenile", {}, "Kaydı yenile", [this] {
        // Refused during an edit, where reading the row again would clash with the pending
        // changes.
        if (ServisDurum == 1 && !h().editing() && !h().isEmpty()) h().refresh();
    });
    belgef::gezgin(this, AltDuzen, {Delete1, Duzelt, Post, Cancel, Yenile});

    YeniSatirStok = eylem(this, "YeniSatirStok", "Yeni Satır", K(Qt::Key_F6), "Yeni satıra Stok ekle (F6)",
                          [this] { StokEkle(true); });
    YeniStokEkle = eylem(this, "YeniStokEkle", "Stok Ekle", K(Qt::CTRL | Qt::Key_F6),
                         "Üzerinde bulunduğum satıra Stok ekle (Ctrl+F6)", [this] { StokEkle(false); });
    StokHarSil = eylem(this, "StokHarSil", "Satır Sil", K(Qt::SHIFT | Qt::Key_F3), "Fiş Hareketini sil (Shift+F3)",
                       [this] { SatirSil(); });
    StokKartAc = eylem(this, "StokKartAc", "Stok Kartı", K(Qt::CTRL | Qt::Key_F8), "Stok kartını aç (Ctrl + F8)",
                       [this] { SatirStokKarti(); });
    stfiyat = eylem(this, "stfiyat", "Stok Fiyatları", K(Qt::CTRL | Qt::Key_F7), "Stok Fiyatları (Ctrl + F7)",
                    [this] { StokFiyati(); });
    IscilikBul = aracEylemi(this, "IscilikBul", "İşçilik", K(Qt::CTRL | Qt::Key_I), "İşçilik Bul (Ctrl + I)",
                            QStringLiteral("TA_SerIsAraF"), [this] { IscilikEkle(); });
    PaketBul = aracEylemi(this, "PaketBul", "Paket", K(Qt::CTRL | Qt::Key_P), "Stok Paket bul (Ctrl + P)",
                          QStringLiteral("TA_StokPkAraF"), [this] { PaketEkle(); });
    SeriNo = aracEylemi(this, "SeriNo", "Seri No", K(Qt::CTRL | Qt::Key_S), "Seri No Girişi (Ctrl+S)",
                        QStringLiteral("TK_ServSeriF"), [this] { SeriNoExecute(); });
    // Makes the handler for one step from a pointer to the dataset's method, so the four
    // navigation commands share one check for an enabled source and an open table.
    const auto git = [this](void (db::DataSet::*Adim)()) {
        return [this, Adim] {
            if (D_Servis->ServisHr_TS.enabled && l().active()) (l().*Adim)();
        };
    };
    Ilk = eylem(this, "Ilk", "|<", {}, "İlk kayıt", git(&db::DataSet::first));
    Onceki = eylem(this, "Onceki", "<", {}, "Önceki kayıt", git(&db::DataSet::prior));
    Sonraki = eylem(this, "Sonraki", ">", {}, "Sonraki kayıt", git(&db::DataSet::next));
    Son = eylem(this, "Son", ">|", {}, "Son kayıt", git(&db::DataSet::last));
    for (QAction* a : {YeniSatirStok, YeniStokEkle, StokHarSil, StokKartAc, stfiyat, IscilikBul, PaketBul, Ilk, Onceki,
                       Sonraki, Son, SeriNo})
        ToolBarSatir->addAction(a);
}

// ---- show and state

void TK_ServisF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The flag keeps later shows, such as after minimising, from loading the slip again over the
    // user's work.
    if (gosterildi_) return;
    gosterildi_ = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    // Qt does not allow an exception to leave an event handler, so errors from opening the data
    // are dealt with at this boundary.
    platform::runAtBoundary([this] {
        formShow();
        return true;
    });
}

// Prepares the card on its first show: rights and lists first, then the slip itself, then the
// number formats. ServisFormAcik is raised at the start, because the handlers that run while the
// slip loads depend on it.
void TK_ServisF::formShow() {
    TD_Servis& m = *D_Servis;
    ServisFormAcik = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    SeriNo->setVisible(true);
    Irsaliyelendir->setVisible(true);
    // The serials table must be open before a slip loads or a new one begins.
    if (!m.Seri_T.active()) m.Seri_T.open();
    // a line becoming current gives the code its edit starts from
    if (!eskiKodBagli_) {
        // Hooked once per card; a second time would save this very handler as the earlier one and
        // make it call itself without end.
        eskiKodBagli_ = true;
        oncekiKaydirma_ = l().afterScroll;
        l().afterScroll = [this](db::DataSet& d) {
            // The earlier handler runs first and stays in force; this one adds to it.
            if (oncekiKaydirma_) oncekiKaydirma_(d);
            // While another card is on top the code is left alone, so that moves made in the table
            // by that card do not disturb the edit in progress. An empty table gives an empty
            // code.
            if (ServisFormAcik) EskiStokKodu = d.isEmpty() ? QString() : M(d, "STOKKODU");
        };
    }
    // Comes after the two setVisible calls above and overrides them where the user lacks the
    // right.
    yetkileriUygula();
    belgef::araclariYenile(this);
    listeleriDoldur();
    // Without foreign currency the controls are hidden; otherwise the currency list is loaded.
    if (!DovizKullan()) {
        DovizPaneli->DBCheckDVZKUL->hide();
        DovizPaneli->GroupBox4->hide();
    } else {
        DovizPaneli->DovizleriYukle();
    }
    belgef::SecimListeleriniDoldur(*ZTRXDBGrid1);
    if (!h().active()) {
        // A key is not null, so this gives an open dataset with its fields but no rows: the bound
        // controls have something to stand on before a slip is chosen.
        m.Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU IS NULL"));
        h().open();
    }
    // Loads the slip another form asked for, or leaves the card empty.
    ServisDuzenle();
    hassasiyetAyarla();
}

// Turns module rights into visible commands. Several commands test isVisible() before they work,
// so hiding an action here also stops its shortcut and calls from other places.
void TK_ServisF::yetkileriUygula() {
    CariAc->setVisible(anamenu::ModulYetkisi(QStringLiteral("CARI_GOR")));
    const bool stok = anamenu::ModulYetkisi(QStringLiteral("STOK_GOR"));
    StAc->setVisible(stok);
    StokKartAc->setVisible(stok);
    Muhasebelendir->setVisible(anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR")));
    SeriNo->setVisible(anamenu::ModulYetkisi(QStringLiteral("SERINO_GOR")));
    Irsaliyelendir->setVisible(anamenu::ModulYetkisi(QStringLiteral("IRS_GOR")));
}

// Fills the combos and captions from the definition tables. The models come after the brands and
// depend on the brand in the header, so ServisDuzenle loading a slip later does not by itself
// change this order.
void TK_ServisF::listeleriDoldur() {
    TD_Servis& m = *D_Servis;
    DBComboServisGrupAktar(*DBComboGRUBU);
    ServisPersonelComboAktar(*DBComboPERSONEL1);
    ServisPersonelComboAktar(*DBComboPERSONEL3);
    m.ServisCheckBaslikAktar(DBCheckBILGIC1, DBCheckBILGIC2, DBCheckBILGIC3, DBCheckBILGIC4);
    db::DataSet& cap = m.ServisCap_Ds;
    const auto ipucu = [&cap](const char* Alan) {
        // The tip is built from the defined caption: the caption "Marka" gives "Marka Kaydı".
        // Without caption data the plain word remains.
        return cap.active() && !cap.isEmpty() ? M(cap, Alan) + T(" Kaydı") : T(" Kaydı");
    };
    SpeedButtonUrun->setToolTip(ipucu("BILGIS1"));
    SpeedButtonMarka->setToolTip(ipucu("BILGIS2"));
    SpeedButtonModel->setToolTip(ipucu("BILGIS3"));
    ComboUrunAktar(*DBComboBILGIS1);
    ComboMarkaAktar(*DBComboBILGIS2);
    modelleriDoldur();
    FisDurumAktar(*DBComboFIS_DURUM);
}

void TK_ServisF::hassasiyetAyarla() {
    // Fields are grouped in one string by the kind of precision they take; a new price or amount
    // column of the lines has to be added here to be shown like the others.
    hassasiyet::AlanlaraUygula(l(), QStringLiteral("F:KPB_FIYAT K:KPB_TOPTUTAR D:DVZ_FIYAT,DVZ_TOPTUTAR M:MIKTARI"));
    hassasiyet::AlanlaraUygula(D_Servis->SerKur_T, QStringLiteral("R:DVZ_ALIS,DVZ_SATIS"));
}

void TK_ServisF::ServisDuzenle() {
    TD_Servis& m = *D_Servis;
    // A key other than 0 is a request to open that slip, left by the list form or another caller.
    if (AcilacakServisKodu != 0) {
        // The request is used up even when loading fails; otherwise the next show would try the
        // same slip again.
        struct Sifirla {
            ~Sifirla() { AcilacakServisKodu = 0; }
        } sifirla;
        // The sources are enabled before the query opens, so that the controls follow the load.
        ServisButonayarla(1);
        h().close();
        m.Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU=:K"));
        // The shared key is held as a floating number, so it is turned into a whole one for the
        // comparison.
        m.Servis_Ds.paramByName(QStringLiteral("K")).setAsLargeInt(qint64(AcilacakServisKodu));
        h().open();  // the stored slip loads with the key still set
        AcilacakServisKodu = 0;
        // The slip may have been deleted since it was listed; the card then falls back to its
        // empty state.
        ServisDurum = h().isEmpty() ? 0 : 1;
        if (ServisDurum == 1) {
            l().first();
            // Called by hand, so that EskiStokKodu belongs to the first line even if first() had
            // nothing to move.
            if (l().afterScroll) l().afterScroll(l());
        }
    } else {
        ServisDurum = 0;
    }
    m.ServisDovizObjAyar();
    // Applies the state found above; after a failed lookup this switches off again what was
    // enabled for loading.
    ServisButonayarla(ServisDurum);
}

// Brings the card into line with Drm: 0 is the empty card, anything else a loaded slip. It sets
// the sources and controls and leaves ServisDurum alone, so callers set both, as BitBtn1Click
// does.
void TK_ServisF::ServisButonayarla(int Drm) {
    TD_Servis& m = *D_Servis;
    // The header has to be open even on an empty card, since the bound controls and later an
    // insert need its fields.
    if (!h().editing() && !h().active()) {
        m.Servis_Ds.setSql(QStringLiteral("SELECT * FROM SERVIS WHERE BLSVKODU IS NULL"));
        h().open();
    }
    const bool on = Drm != 0;
    m.Servis_S.enabled = on;
    m.ServisHr_TS.enabled = on;
    if (on) {
        // The controls missed the changes made while the source was off, so they are told to read
        // again.
        m.Servis_S.notifyDataSetChanged();
        m.ServisHr_TS.notifyDataSetChanged();
    }
    for (QWidget* w : {static_cast<QWidget*>(ZTRXDBGrid1), PanelUst, PanelOrta, static_cast<QWidget*>(YazdirDugmesi),
                       static_cast<QWidget*>(TutanakDugmesi)})
        w->setEnabled(on);
    for (QAction* a : {Muhasebelendir, Irsaliyelendir}) a->setEnabled(on);
    // A slip begins on the first page, whatever page the previous one was left on.
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl3->setCurrentWidget(TabGenel);
    // A hidden card must not take the focus; this also runs while the form is still being set up.
    if (on && isVisible()) CariPaneli->DBEditTIC_UNVANI->setFocus();
    if (!on) {
        // These two are filled by hand and not bound, so they would go on showing the previous
        // slip.
        StatusPanel2->clear();
        Image1->clear();
    }
}

// Focuses the control of a field that a check has named. The table translates the field names; any
// other text passes through unchanged and is taken as a control's own name. The helper gets both
// page controls, because the control may be on a page that is not in front.
void TK_ServisF::Odakla(const QString& Alan) {
    static const std::pair<const char*, const char*> kontroller[] = {{"UNVANI", "DBEditTIC_UNVANI"},
                                                                     {"FIS_NO", "DBEditFIS_NO"},
                                                                     {"GEL_TARIHI", "DBDateEditGEL_TARIHI"},
                                                                     {"GRUBU", "DBComboGRUBU"},
                                                                     {"ARIZA_KODU", "DBEditARIZA_KODU"}};
    QString ad = Alan;
    for (const auto& [alan, kontrol] : kontroller)
        if (Alan == QLatin1String(alan)) ad = QString::fromLatin1(kontrol);
    belgef::odakla(this, {PageControl1, PageControl3}, ad);
}

void TK_ServisF::KontrolGorunur(const QString& Kontrol, bool Gorunur) {
    // Two names stand for parts of the currency panel and not for controls of the card, so they
    // are dealt with before the general search by name.
    if (Kontrol == QLatin1String("DovizIslemi")) return DovizPaneli->DBCheckDVZKUL->setVisible(Gorunur);
    if (Kontrol == QLatin1String("DovizGrubu")) return DovizPaneli->GroupBox4->setVisible(Gorunur);
    belgef::kontrolGorunur(this, {PageControl1, PageControl3}, *ZTRXDBGrid1, Kontrol, Gorunur);
}

void TK_ServisF::DovizKolonlari(bool Goster) { belgef::dovizKolonlari(*ZTRXDBGrid1, Goster); }

// While the lines are detached the grid does not repaint, which saves flicker during a walk
// through the table. Each call with true needs one with false, or the grid stays frozen.
void TK_ServisF::SatirlarAyrik(bool Ayrik) { ZTRXDBGrid1->viewport()->setUpdatesEnabled(!Ayrik); }

// Can be asked before the grid is built; the answer is then empty.
QString TK_ServisF::SeciliKolon() const { return ZTRXDBGrid1 ? ZTRXDBGrid1->SelectedFieldName() : QString(); }

void TK_ServisF::Resim(const QByteArray& Veri, const QString& DosyaAdi, bool Dosya) {
    (void)DosyaAdi;
    (void)Dosya;
    QPixmap p;
    // No data and data that is no readable picture end alike, with an empty frame, so the previous
    // slip's picture does not stay.
    if (Veri.isEmpty() || !p.loadFromData(Veri)) return Image1->clear();
    // Fits the picture into the label without distortion: 200 by 100 becomes 96 by 48.
    Image1->setPixmap(p.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The common condition of the line commands, which refuse to work when it is false.
bool TK_ServisF::satirKomutu() { return belgef::cariVar(D_Servis->Servis_S, h()); }

// Another module's card over this one: the slip rules rest meanwhile.
// The warranty report in pick mode on the slip's device; a main serial
// number handed back with F7 goes into BILGIS4.
void TK_ServisF::seriRaporu() {
    // Read before the report opens, so that it starts from the values now on the slip.
    const QString ana = h().fieldByName(QStringLiteral("BILGIS4")).asString();
    const QString marka = h().fieldByName(QStringLiteral("BILGIS2")).asString();
    const QString model = h().fieldByName(QStringLiteral("BILGIS3")).asString();
    SeriRaporModu = false;
    // Puts the report into pick mode. The guard ends that mode even when the report throws, or the
    // next list opened would also wait for a choice.
    SeciciModu = true;
    struct Geri {
        ~Geri() { SeciciModu = false; }
    } geri;
    digerKart([&] {
        anamenu::FormuAc(QStringLiteral("TF_SeriNoF"), [&](QWidget* f) {
            // The report is set up while it opens, before the user can work in it.
            if (auto* r = qobject_cast<TF_SeriNoF*>(f)) r->KarttanAyarla(ana, marka, model);
        });
    });
    if (SeriNoSecilen.isEmpty() || !h().active()) return;
    // A field can be written in edit state alone; the change then waits for the user's save.
    if (!h().editing()) h().edit();
    h().fieldByName(QStringLiteral("BILGIS4")).setValue(SeriNoSecilen);
}

// Opens another card over this one. ServisFormAcik is down while Ac runs, and the guard raises it
// again even after an exception. This works because Ac returns when the other card is closed; a
// call that returned at once would wake the rules too early.
void TK_ServisF::digerKart(const std::function<void()>& Ac) {
    ServisFormAcik = false;
    struct Geri {
        ~Geri() { ServisFormAcik = true; }
    } geri;
    Ac();
}

// ---- the header's commands

void TK_ServisF::BitBtn1Click() {
    // A slip still in edit is saved first. If that save throws, the lines below are not reached
    // and the slip stays on the card.
    if (h().editing()) Post1Click();
    // With state 0 the account search starts a new slip; with 1 it would change the account of the
    // old one.
    ServisDurum = 0;
    ServisButonayarla(0);
    CariBulExecute();
}

// Chooses an account and puts it on the slip. With no slip on the card it begins a new one,
// otherwise it replaces the account of the slip that is there.
void TK_ServisF::CariBulExecute() {
    carif::CariAra();
    // Nothing chosen: a slip on the card stays untouched, and an empty card stays empty.
    if (SecilenCariBlKodu == -1) return;
    if (!carif::CariYukle(SecilenCariBlKodu)) return;
    // The sources are enabled before the insert, so that the controls show the new row from the
    // start.
    ServisButonayarla(1);
    TD_Servis& m = *D_Servis;
    if (ServisDurum == 0) {
        ServisDurum = 1;
        h().insert();
        // Lines, rates and serials of the previous slip are still in the memory tables and would
        // otherwise go into the new one.
        for (TZtMemoryData* t : {&m.ServisHr_T, &m.SerKur_T, &m.Seri_T}) {
            if (!t->active()) t->open();
            t->emptyDataSet();
        }
    }
    // Copies from the account loaded by CariYukle. The header must be in place by now, and the
    // currency display follows because it depends on the account copied here.
    m.CariBilgiServisAktar();
    m.ServisDovizObjAyar();
    if (isVisible()) {
        ZTRXDBGrid1->setFocus();
        // Puts the user on the barcode, where the first line is entered.
        ZTRXDBGrid1->SelectField(QStringLiteral("BARKODU"));
    }
}

void TK_ServisF::CariAcExecute() {
    if (!CariAc->isVisible()) return;
    TD_Servis& m = *D_Servis;
    // When the helper reports true the currency display is renewed, and likewise whenever a slip
    // is loaded, since the account card may have been edited meanwhile.
    if (belgef::cariKartiAc(h(), m.Servis_S.enabled && ServisDurum != 0, ServisFormAcik, [&m] { m.CariBilgiServisAktar(); }) ||
        ServisDurum != 0)
        m.ServisDovizObjAyar();
}

void TK_ServisF::Post1Click() {
    // the focused control's pending text reaches its field first
    belgef::odaktakiniYaz();
    // The cell editor is the second place where typed text can still wait; its value has to be in
    // the line before the line is posted.
    ZTRXDBGrid1->CommitEditor();
    if (l().active() && l().editing()) l().post();
    if (h().editing()) {
        // The totals are header fields, so they are worked out after the last line is posted and
        // before the header is stored. In the other order the slip would be saved with old totals.
        D_Servis->ServisHareketTopla();
        h().post();
    }
}

void TK_ServisF::Cancel1Click() {
    if (h().editing()) h().cancel();
    // On an empty card the controls are switched off again; a loaded slip goes on showing its
    // stored values.
    if (ServisDurum == 0) ServisButonayarla(0);
}

void TK_ServisF::Delete1Click() {
    // Just a stored, loaded slip can be deleted; one in edit has to be saved or cancelled first.
    if (ServisDurum == 1 && D_Servis->Servis_S.enabled && h().active() && !h().isEmpty() && !h().editing()) {
        h().remove();
        // The card is emptied when the row is really gone, so a deletion that did not happen
        // leaves the slip in place.
        if (h().isEmpty()) {
            ServisDurum = 0;
            ServisButonayarla(0);
        }
    }
}

void TK_ServisF::EskiFisExecute() {
    // The shared routine gets the form, the messages and the addresses of the slip's flags. The
    // chosen key arrives in AcilacakServisKodu, which is why ServisDuzenle can load it straight
    // afterwards.
    if (belgef::eskiBelgeSec(this, h().editing(), !h().active() || h().isEmpty(),
                             {"TF_ServisF", "eskiservis", "Lütfen Servis Fiş kaydını tamamlayınız",
                              "Öncelikle Servis Fiş kaydetmelisiniz.", &ServisFormAcik, &ServisListesiAcik,
                              &SeciciModu, &ServisDokumModu, &AcilacakServisKodu}))
        ServisDuzenle();
}

void TK_ServisF::DBComboGRUBUExit() {
    // The check may call the group card through the callback; when it reports true the user is led
    // back to the field.
    if (belgef::grupDenetle(h(), D_Servis->SerGrup_Ds, "SERVISGRUP", [this] { SpeedButtonGrupClick(); }) && isVisible())
        Odakla(QStringLiteral("GRUBU"));
}

void TK_ServisF::SpeedButtonGrupClick() {
    // Filling the combo again replaces its text, so what the user typed is kept here and put back
    // below.
    const QString metin = DBComboGRUBU->currentText();
    digerKart([] { GrupAyarla(QStringLiteral("D_Servis.SerGrup_S"), T("Servis Grupları"), ztcolor::clWindow); });
    DBComboServisGrupAktar(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}

// Fills the model list for the brand on the slip. The brand is stored by name, so its key is
// looked up first and the models are then read by that key. An unknown brand gives an empty list
// and the typed model stays.
void TK_ServisF::modelleriDoldur() {
    TD_Servis& m = *D_Servis;
    // The brand is read when there is a row to read: a stored one, or a new one in edit.
    const QString marka = h().active() && (h().editing() || !h().isEmpty()) ? M(h(), "BILGIS2") : QString();
    const QString metin = DBComboBILGIS3->currentText();
    // Clearing an editable combo clears its text as well, hence the copy taken above.
    DBComboBILGIS3->clear();
    if (marka.isEmpty()) return;
    TZtAdQuery& mk = m.Marka_Ds;
    mk.close();
    mk.setSql(QStringLiteral("SELECT * FROM SERVIS_MARKA WHERE MARKASI=:M"));
    mk.paramByName(QStringLiteral("M")).setValue(marka);
    mk.open();
    if (!mk.isEmpty()) {
        TZtAdQuery& md = m.Model_Ds;
        md.close();
        md.setSql(QStringLiteral("SELECT * FROM SERVIS_MODEL WHERE BLSMKKODU=:K ORDER BY BLSMDKODU"));
        md.paramByName(QStringLiteral("K")).setValue(F(mk, "BLSMKODU").value());
        md.open();
        for (md.first(); !md.eof(); md.next()) DBComboBILGIS3->addItem(M(md, "MODELI"));
        // Both queries are closed after use, since they belong to the module and are set up afresh
        // for each call.
        md.close();
    }
    mk.close();
    DBComboBILGIS3->setEditText(metin);
}

void TK_ServisF::DBComboBILGIS2Exit() { modelleriDoldur(); }

void TK_ServisF::SpeedButtonArizaClick() {
    // 0 means no choice here, unlike the -1 of the other searches; it has to be set before the
    // search opens.
    SerArAraSonuc = 0;
    digerKart([] { anamenu::FormuAc(QStringLiteral("TA_SerArAraF")); });
    if (SerArAraSonuc == 0) return;
    TZtAdQuery& a = D_Servis->SerAriza_Ara;
    a.close();
    a.setSql(QStringLiteral("SELECT * FROM SERVIS_ARIZA WHERE BLSAKODU=:K"));
    a.paramByName(QStringLiteral("K")).setValue(SerArAraSonuc);
    a.open();
    // Closes the query on each way out, including a definition that is not found.
    struct Kapat {
        TZtAdQuery& a;
        ~Kapat() { a.close(); }
    } kapat{a};
    if (a.isEmpty()) return;
    if (!h().editing()) h().edit();
    // the codes and the findings add up, each cut to its column
    const auto ekle = [this](const char* Alan, const QString& Yeni) {
        db::Field& f = F(h(), Alan);
        const QString eski = f.asString();
        // "A1" on the slip and "B2" chosen give "A1 , B2". In a column of 5 characters that is cut
        // to the first 5; a field that reports size 0 has no limit and keeps the whole text.
        const QString metin = eski.isEmpty() ? Yeni : eski + QStringLiteral(" , ") + Yeni;
        f.setValue(f.size() > 0 ? metin.left(f.size()) : metin);
    };
    ekle("ARIZA_KODU", M(a, "ARIZA_KODU"));
    ekle("TESLIM_BILG", M(a, "ARIZA"));
    Odakla(QStringLiteral("ARIZA_KODU"));
}

void TK_ServisF::SpeedButtonPerBulClick() {
    // Uses the account search and its result variable, so the -1 must be set again here. The
    // callback limits the search to the people who can earn the commission.
    SecilenCariBlKodu = -1;
    digerKart([] { anamenu::FormuAc(QStringLiteral("TA_CariAraF"), [](QWidget*) { CariAraPazarlamaci = true; }); });
    if (SecilenCariBlKodu == -1) return;
    // In SQL, joining text with a null gives null; COALESCE keeps a name when its other half is
    // not filled in.
    const QVariant ad = D_Genel->Lumora_DB.scalar(
        QStringLiteral("SELECT COALESCE(ADI, '') || ' ' || COALESCE(SOYADI, '') FROM CARI WHERE BLCRKODU=?"),
        {SecilenCariBlKodu});
    // Null now means that the account does not exist, since an existing one gives at least a
    // blank.
    if (ad.isNull()) return;
    if (!h().editing()) h().edit();
    // Name and key are written together, as SpeedButtonPerTemizleClick clears them together.
    F(h(), "PERSONEL2").setValue(ad.toString());
    F(h(), "PERSONEL2K").setValue(SecilenCariBlKodu);
}

void TK_ServisF::SpeedButtonPerTemizleClick() {
    // There must be a row to write to: a stored slip or a new one in edit.
    if (!h().active() || (h().isEmpty() && !h().editing())) return;
    if (!h().editing()) h().edit();
    F(h(), "PERSONEL2K").setValue(0.0);
    F(h(), "PERSONEL2").setValue(QString());
}

void TK_ServisF::BaslikTiklandi(TsDBText* Baslik) {
    // Captions are definitions shared by the slips and not part of one slip, so changing them
    // needs the authorised login.
    if (!YetkiliGiris) {
        if (ZtGenel1) ZtGenel1->MesajBilgiExit(true, T("Başlık değerlerini yalnızca yetkili kişi değiştirebilir !"));
        return;
    }
    TZtAdQuery& cap = D_Servis->ServisCap_Ds;
    if (!cap.active() || cap.isEmpty() || !ZtGenel1) return;
    // The clicked label's own field tells which caption is meant, so one handler serves all
    // captions.
    db::Field& f = cap.fieldByName(Baslik->DataField());
    QString metin = f.asString();
    // metin goes in as the present caption and comes back changed; giving up leaves the definition
    // as it was.
    if (!ZtGenel1->InputQuery(T("Servis Genel bilgiler"), T("Yeni başlık adını giriniz"), metin)) return;
    cap.edit();
    f.setValue(metin);
    cap.post();
}

bool TK_ServisF::eventFilter(QObject* o, QEvent* e) {
    // Acts on the release of a click on one of the caption labels and sends the event on in each
    // case, so the label's usual handling is kept.
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* t = qobject_cast<TsDBText*>(o); t && Basliklar.contains(t))
            platform::runAtBoundary([&] {
                BaslikTiklandi(t);
                return true;
            });
    return TZtFormBaseF::eventFilter(o, e);
}

// ---- the picture

void TK_ServisF::FotoEkle(const QString& Dosya) {
    // The picture is stored apart and linked by key, so the slip must be stored and free of
    // pending changes before one is added.
    if (!h().active() || h().isEmpty() || h().editing()) return;
    // A file handed in by the caller skips the dialog; an empty name opens it.
    const QString dosya = !Dosya.isEmpty() ? Dosya
                                           : QFileDialog::getOpenFileName(this, T("Fotoğraf ekle"), QString(),
                                                                          T("Resimler (*.bmp; *.jpg;*.jpeg; *.gif)") +
                                                                              QStringLiteral(" (*.bmp *.jpg *.jpeg *.gif)"));
    if (dosya.isEmpty()) return;
    h().edit();
    TZtAdQuery& r = D_Genel->Resim_Ds;
    const double rs = F(h(), "BLRSKODU").asFloat();
    // A slip that has a picture keeps its picture row, and the new file replaces the content. A
    // new row is added when the key is 0 or its row cannot be found.
    if (!(rs > 0 && ResimLocate(QStringLiteral("BLRSKODU"), rs) && !r.isEmpty())) {
        if (!r.active()) {
            // An empty result is enough, as the dataset is needed for the append and not for its
            // rows.
            r.setSql(QStringLiteral("SELECT * FROM RESIM WHERE BLRSKODU IS NULL"));
            r.open();
        }
        r.append();
    } else {
        r.edit();
    }
    ZtGenel1->GDBAddEditFile(dosya, QString(), F(r, "RESIM"), true, 0, false, QString(), 0, true);
    r.post();
    // The link is taken from the posted picture row, so the slip does not point to a picture that
    // was refused.
    F(h(), "BLRSKODU").setValue(F(r, "BLRSKODU").value());
    // Saves the slip at once, so that a stored picture and its link do not drift apart.
    Post1Click();
}

void TK_ServisF::FotoGoster() {
    // A key of 0 stands for a slip without a picture.
    if (!h().active() || !(F(h(), "BLRSKODU").asFloat() > 0))
        return (void)belgef::kutu(T("Resim eklenmemiş"), "Dikkat", 0x30);
    if (ZtGenel1) ZtGenel1->FotoGoster(Image1);
}

void TK_ServisF::FotoKaldir() {
    const double rs = h().active() ? F(h(), "BLRSKODU").asFloat() : 0;
    // ResimLocate also makes the picture's row the current one, which is the row removed below;
    // without a hit nothing may be deleted.
    if (!(rs > 0) || !ResimLocate(QStringLiteral("BLRSKODU"), rs) || D_Genel->Resim_Ds.isEmpty())
        return (void)belgef::kutu(T("Resim eklenmemiş"), "Dikkat", 0x30);
    D_Genel->Resim_Ds.remove();
    if (!h().editing()) h().edit();
    // 0 clears the link; the slip stays in edit until it is saved.
    F(h(), "BLRSKODU").setValue(0.0);
    Image1->clear();
}

// ---- printing

bool TK_ServisF::yazdirmaHazirla() {
    // The layouts are to show what is stored, so a slip with pending changes is turned away before
    // printing.
    if (h().editing()) {
        belgef::kutu(T("Öncelikle Servis Fiş kaydınızı tamamlamalısınız"), "Bilgi", 0x40);
        return false;
    }
    return true;
}

void TK_ServisF::OzelDegerYukle() {
    auto& r = D_Genel->RxOzelDeger;
    if (!r.active()) r.open();
    // The table may still hold an unfinished row from earlier use; it is dropped before the table
    // is emptied, so that exactly one row is left for the layout.
    if (r.editing()) r.cancel();
    r.emptyDataSet();
    r.append();
    r.fieldByName(QStringLiteral("YAZIILE")).setValue(belgef::tutarYaziyla(F(h(), "GEN_TOPLAM").asFloat()));
    r.post();
}

void TK_ServisF::Yazdirma(bool Tutanak, bool YazdirOnizleme, bool Goster) {
    // A slip in edit prints nothing, and the helper table is not touched then.
    if (!yazdirmaHazirla()) return;
    // the amount in words for every road to the layouts
    OzelDegerYukle();
    // The two kinds of print keep their layouts and settings in separate files, chosen by Tutanak.
    ozelrapor::RaporSec(VeriIniDizini() + (Tutanak ? QStringLiteral("K_ServisFOZR2.ini") : QStringLiteral("K_ServisFOZR.ini")),
                        YazdirOnizleme, Goster);
}

// ---- closing

void TK_ServisF::done(int r) {
    // Every end of the dialog comes through here; the question is asked when there is something to
    // lose.
    if (D_Servis && h().active() && h().editing()) {
        // Text still in the focused control belongs to the changes too, so it is written before
        // the question about saving.
        belgef::odaktakiniYaz();
        // Raised around the question, because its window takes the focus and lets the edits report
        // that editing has finished. Their checks would open other cards in the middle of closing.
        kapaniyor_ = true;
        const bool olur = belgef::kapanabilir(h());
        kapaniyor_ = false;
        // Without the base call the dialog stays open, with its data as it was.
        if (!olur) return;
    }
    veriKumeleriniKapat();
    TZtFormBaseF::done(r);
}

void TK_ServisF::veriKumeleriniKapat() {
    // Lowered before the tables close, so that the scroll handler and the slip's rules do not
    // react to tables being emptied.
    ServisFormAcik = false;
    if (!D_Servis) return;
    TD_Servis& m = *D_Servis;
    // The module outlives the card; its datasets are closed so that the next card starts without
    // this slip.
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&m.Servis_Ds, &m.ServisHr_Ds, &m.SerKur_Ds, &m.Seri_T,
                                                               &m.SeriHr_T, &m.ServisHr_T})
        d->close();
    // ServisButonayarla may have left the sources off; they are shared, so they are handed back
    // enabled.
    m.Servis_S.enabled = true;
    m.ServisHr_TS.enabled = true;
    ServisDurum = 0;
}
