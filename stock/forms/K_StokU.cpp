/*
 * Builds and runs the stock card, a tabbed editor on the data module's Stok_Ds. The data module
 * steers the form through a set of hooks that are connected while the card is shown and cleared
 * when it closes. Balances and statistics are worked out on request from the shared totals query
 * and wiped by BakiyeTemizle, so they do not outlive the card they belong to. Jumps to related
 * forms use a table of open flags and target codes, which lets a chain of stacked forms close back
 * to the one wanted. ShowRoutine prepares the form and may run again after a jump returns.
 */
#include "stock/forms/K_StokU.h"

#include "stock/Barkod.h"
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StokHrU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "accounts/D_CariU.h"

#include "company/GenId.h"
#include "company/Oturum.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TK_StokF* K_StokF = nullptr;

using stokform::U;
using namespace stok::detail;

namespace {

TD_Stok& ds() { return *D_Stok; }
db::DataSet& kart() { return D_Stok->Stok_Ds; }

// The index is shared with kFiyatBasliklari: 0 to 3 are purchase prices, 4 to 7 sale prices. The
// same field names are bound twice, once on the card and once on its currency rows, so a change of
// order or name affects both groups of edits.
const char* const kFiyatAlanlari[] = {"FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4",
                                      "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
const char* const kFiyatBasliklari[] = {"Alış - 1",  "Alış - 2",  "Alış - 3",  "Alış - 4",
                                        "Satış - 1", "Satış - 2", "Satış - 3", "Satış - 4"};
// These captions are matched to values by position alone. The arrays in KpbIstatistikGoster and
// DvzIstatistikGoster list their ten results in this same order, so an entry moved here has to be
// moved in both of them too.
const char* const kIstatistikler[] = {"Son Alış Fiyatı",      "Ortalama Alış Fiyatı",  "Ağırlıklı Ort. Alış Fiyatı",
                                      "En Ucuz Alış Fiyatı",  "En Pahalı Alış Fiyatı", "Son Satış Fiyatı",
                                      "Ortalama Satış Fiyatı", "Ağırlıklı Ort. Satış Fiyatı", "En Ucuz Satış Fiyatı",
                                      "En Pahalı Satış Fiyatı"};
// The nineteen balance labels of "Stok Durumu".
const char* const kBakiyeler[] = {"LblKPBMIKDEVIR", "LblKPBMIKGIREN", "LblKPBMIKCIKAN", "LblKPBMIKKALAN",
                                  "LblKPBTUTDEVIR", "LblKPBTUTGIREN", "LblKPBTUTCIKAN", "LblKPBTUTKALAN",
                                  "LblGENDEVIR",    "LblGENGIREN",    "LblGENCIKAN",    "LblGENKALAN",
                                  "LblGEN2DEVIR",   "LblGEN2GIREN",   "LblGEN2CIKAN",   "LblGEN2KALAN",
                                  "LblDEVIRKPB",    "LblDEVIRDVZ",    "LblDEVIRTOPLAM"};

double yuv(double v, int ond) { return double(TZtGenelCmp::SayiYuvarla(v, ond, sydOtomatik)); }

// Lists of the forms below the card, by their open flags, in the order they count.
QList<std::pair<const bool*, db::DataSet*>>& siraliListeler() {
    // The list is created at the first call, so a registration made during start-up finds it ready
    // whatever the order in which other static objects are built.
    static QList<std::pair<const bool*, db::DataSet*>> l;
    return l;
}

// One jump target of the card. eylem is the object name of the action that starts it, sinif the
// class name the form is registered under, bayrak tells whether the form is already open, and kod
// is what StokFormHedef receives when the chain has to close back to it. ekstra is an optional
// flag raised before the form is opened, null where none is needed.
struct Hedef {
    const char* eylem;
    const char* sinif;
    const bool* bayrak;
    int kod;
    bool* ekstra;
};
// Atla looks a row up by its action name, so the two inventory rows stay distinct although they
// share code 25. Code 22 is opened by StokHrGoster and the others through the form registry. The
// value 21 must stay out of this table, because Atla uses it for the card itself.
const Hedef kHedefler[] = {
    {"StHrk", "TK_StokHrF", &StokHrFormAcik, 22, &StokHrkKarttan},
    {"StKartlari", "TF_StoklarF", &StokListeAcik, 23, nullptr},
    {"StGCRp", "TF_StGCrapF", &StGCrapAcik, 24, &KarttanAcildi},
    {"Envanter1", "TF_EnvanterF", &EnvanterAcik, 25, nullptr},
    {"Envanter2", "TF_Envanter2F", &Envanter2Acik, 25, nullptr},
    {"StHrkleri", "TF_StHarRapF", &StokHarRapAcik, 26, &KarttanAcildi},
};

// A form of another part that opens through the registry: its action is
// enabled only while it is registered.
bool kayitli(const char* sinif) { return anamenu::Kayitli(QString::fromLatin1(sinif)); }

// Opens a form by its class name through the registry, without needing its header here.
void kayitliAc(const char* sinif) { anamenu::FormuAc(QString::fromLatin1(sinif)); }

} // namespace

// The address of the open flag is the key. A second registration under the same flag replaces the
// dataset and keeps its place, a null dataset removes the entry, and a null for an unknown flag
// does nothing. The place matters because SiraliErisim lets the last open list win.
void StokSiraliListeKaydet(const bool* AcikBayragi, db::DataSet* Liste) {
    auto& l = siraliListeler();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].first == AcikBayragi) {
            if (Liste) l[i].second = Liste;
            else l.removeAt(i);
            return;
        }
    if (Liste) l << std::pair{AcikBayragi, Liste};
}

// Returns false when the user lacks the right to see stock cards; true says only that the right
// was there, not that anything was saved. The flag is handed over in the preparation callback
// because ShowRoutine reads it when the form is shown.
bool StokKartiGoster(bool YeniKayit) {
    if (!anamenu::KartYetkisi("STOK_GOR")) return false;
    QWidget* f = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_StokF>(), f,
                      [YeniKayit](QWidget* form) { static_cast<TK_StokF*>(form)->YeniKayit = YeniKayit; });
    return true;
}

TK_StokF::TK_StokF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_StokF"));
    K_StokF = this;
    // A hidden form needs no refresh, since ShowRoutine fills these combos again at the next show.
    // DBComboDOVIZ is bound to a field, so its data link is reset after the refill; the other two
    // combos have no field behind them.
    doviz::ListeYenileyiciEkle(this, [this] {
        if (!isVisible() || !DovizKullan()) return;
        ComboDovizAktar(*DBComboDOVIZ);
        DBComboDOVIZ->FDataLink.reset();
        ComboDovizAktar(*ComboDOVIZ1);
        ComboDovizAktar(*ComboDOVIZ2);
    });
    YeniKayit = false;
    kur();
}

TK_StokF::~TK_StokF() {
    // The hooks hold this pointer, so they are cleared before anything else is torn down. The
    // grids are deleted by hand because two of them show the form's own memory tables: members are
    // destroyed before the QWidget base frees its children, and those grids would otherwise
    // outlive their data.
    kancalar(false);
    if (K_StokF == this) K_StokF = nullptr;
    for (TZTRXDBGrid* g : {GridStDvz, GridStDepo, GridStokDvz, GridStokDepo}) delete g;
}

// Finds a balance label by the object name that kur gave it from kBakiyeler, and returns null for
// a name not in that table. StokBakiyeGoster uses the result directly, so the names written there
// must match the table exactly.
QLabel* TK_StokF::Bakiye(const char* Ad) const { return findChild<QLabel*>(QString::fromLatin1(Ad)); }

// The common gate for actions that leave the card, copy it or post it by themselves: while this is
// true the user has an unfinished record that must be saved or cancelled first.
bool TK_StokF::kartDuzenleniyor() const { return kart().active() && kart().editing(); }

// ---- layout

void TK_StokF::kur() {
    db::DataSource* S = &ds().Stok_S;
    auto* header = KartBasligi(this, "Stok Bilgi Kartı");

    // The action is stored in the member passed by reference, and the object name given here is
    // also the lookup key in kHedefler. Renaming a jump action therefore means changing its row in
    // that table as well. The lambdas read the member when they are triggered, by which time it
    // has been set.
    auto eylem = [this](QAction*& a, const char* ad, const char* metin, const char* ipucu, QKeySequence k,
                        const std::function<void()>& f) { a = stokform::FormEylemi(this, ad, metin, ipucu, k, f); };
    eylem(Kartbul, "Kartbul", "St.Kart Bul", "Stok kartı bul", QKeySequence(Qt::Key_F6), [this] { KartBul(); });
    eylem(StHrk, "StHrk", "St.Hrk.Grş.", "Stok hareket girişi yap", {}, [this] { Atla(StHrk); });
    eylem(StHrkleri, "StHrkleri", "St.Hrk.leri", "Stok karta ait hareketler", {}, [this] { Atla(StHrkleri); });
    eylem(StKartlari, "StKartlari", "St.Kartları", "Stok kartlarını aç", {}, [this] { Atla(StKartlari); });
    eylem(StGCRp, "StGCRp", "St.G.Ç.Rp.", "Stok giriş çıkış raporlarını aç", {}, [this] { Atla(StGCRp); });
    eylem(SeriNo, "SeriNo", "Seri No Hr.", "Seri No Hareket Girişi", {}, [this] {
        // The serial number form has no row in kHedefler, so it does not go through Atla and needs
        // its own check for an unfinished card.
        if (kartDuzenleniyor()) {
            stokform::Uyari(U("Öncelikle Stok kaydını tamamlayınız..."), "Dikkat");
            return;
        }
        kayitliAc("TK_SeriNoF");
    });
    eylem(Envanter1, "Envanter1", "Envanter 1", "Envanterleri Aç", {}, [this] { Atla(Envanter1); });
    eylem(Envanter2, "Envanter2", "Envanter 2", "Envanteri Aç (LIFO-FIFO)", {}, [this] { Atla(Envanter2); });
    eylem(Kopyala, "Kopyala", "Kopyala", "Bu Stok Kaydını Yeni Bir Kayda Kopyala", {}, [this] { KopyalaClick(); });
    eylem(Kapat, "Kapat", "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // This action is not put on the toolbar; it is reached by the shortcut ShowRoutine reads from
    // the settings. It acts on the calculator edit that has the focus and does nothing when
    // another kind of control has it.
    eylem(UcSifir, "UcSifir", "000", nullptr, {}, [this] {
        if (!kart().active()) return;
        if (auto* e = qobject_cast<TJvDBCalcEdit*>(focusWidget())) UcSifirEkle(*e, {1, 2});
    });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    for (QAction* a : {Kartbul, StHrk, StHrkleri, StKartlari, StGCRp, SeriNo, Envanter1, Envanter2, Kopyala, Kapat})
        arac->addAction(a);
    KartKisayollari(this, kart());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order of these calls is the order of the tabs. Later code finds a page with indexOf
    // instead of a fixed number, so pages can be moved here without breaking the show and hide
    // rules.
    auto sayfa = [this](QWidget*& w, const char* ad, const char* baslik) { w = SayfaEkle(PageControl1, ad, baslik); };
    sayfa(TabSheet1, "TabSheet1", "Genel Bilgiler");
    sayfa(TabSheet2, "TabSheet2", "Fiyatlar");
    sayfa(TabSheet6, "TabSheet6", "Döviz");
    sayfa(TabSheetDepo, "TabSheetDepo", "Depo");
    sayfa(TabSheet3, "TabSheet3", "Özel ayarlar");
    sayfa(TabSheet4, "TabSheet4", "İstatistikler");
    sayfa(TabSheet8, "TabSheet8", "Stok Durumu");
    sayfa(TabSheet5, "TabSheet5", "POS-Yazarkasa");

    auto edit = [S](QWidget* p, const char* ad, const char* alan) { return stokform::DBEdit(p, ad, S, alan); };
    // The last argument sorts the edits by precision: the calls below pass 0 for quantities and
    // rates, 1 for prices in local currency and 2 for prices in foreign currency.
    auto calc = stokform::DBCalc;
    auto combo = [S](QWidget* p, const char* ad, const char* alan, bool yazilir) {
        auto* c = new TsDBComboBox(p);
        c->setObjectName(QString::fromLatin1(ad));
        c->setEditable(yazilir);
        c->SetDataSource(S);
        c->SetDataField(QString::fromLatin1(alan));
        return c;
    };
    auto kutu = [S](QWidget* p, const char* ad, const char* metin, const char* alan) {
        return stokform::DBKutu(p, ad, metin, S, alan);
    };

    // 1. "Genel Bilgiler"
    {
        auto* g = new QGridLayout(TabSheet1);
        auto* fl = new QFormLayout;
        auto* bl = edit(TabSheet1, "DBEditBLSTKODU", "BLSTKODU");
        // BLSTKODU is the key by which movements, warehouses and currency rows are looked up, so
        // it is shown but cannot be typed over.
        bl->SetReadOnly(true);
        fl->addRow(U("Bil.Kodu"), bl);
        DBEdit1 = edit(TabSheet1, "DBEdit1", "STOKKODU");
        fl->addRow(U("Stok Kodu"), DBEdit1);
        fl->addRow(U("Özel Kod"), edit(TabSheet1, "DBEditOZEL_KODU", "OZEL_KODU"));
        // The group combo accepts free text, and DBComboBox1Exit checks a typed name against
        // STOKGRUP. The sub-group combo is not editable and takes its values from the list loaded
        // for the group.
        DBComboBox1 = combo(TabSheet1, "DBComboBox1", "GRUP_ADI", true);
        auto* grupBtn = KartDugmesi(TabSheet1, "BtnGrup", "...", "Stok Grupları");
        auto* gs = new QHBoxLayout;
        gs->addWidget(DBComboBox1, 1);
        gs->addWidget(grupBtn);
        fl->addRow(U("Stok Grubu"), gs);
        DBComboALTGRUP = combo(TabSheet1, "DBComboALTGRUP", "ALTGRUP", false);
        fl->addRow(U("Alt Grubu"), DBComboALTGRUP);
        DBEdit2 = edit(TabSheet1, "DBEdit2", "CINSI");
        fl->addRow(U("Stok Adı"), DBEdit2);
        DBComboBIRIMI = combo(TabSheet1, "DBComboBIRIMI", "BIRIMI", false);
        // Tells how many first units make one second unit. StokBakiyeGoster divides by it: with 12
        // here, 30 pieces are shown as 2.5 boxes, and with 0 the second unit is not calculated.
        auto* carpan = calc(TabSheet1, "DBEditBIRIM_CARPAN", S, "BIRIM_CARPAN", 0);
        carpan->setToolTip(U("Birim 1 ile ibirim 2 arasındaki oran"));
        auto* bs = new QHBoxLayout;
        bs->addWidget(DBComboBIRIMI);
        bs->addWidget(carpan);
        bs->addWidget(edit(TabSheet1, "DBEditBIRIM_2", "BIRIM_2"));
        auto* ornek = new QLabel(U("Örnek : 12 Adet 1 Koli"), TabSheet1);
        ornek->setObjectName(QStringLiteral("LabelOrnek"));
        bs->addWidget(ornek);
        fl->addRow(U("Birimler"), bs);
        fl->addRow(U("KDV% "), calc(TabSheet1, "DBEditKDV", S, "KDV", 0));
        for (const char* a : {"ACIKLAMA1", "ACIKLAMA2", "ACIKLAMA3"})
            fl->addRow(U("Açıklama "), edit(TabSheet1, (QByteArray("DBEdit") + a).constData(), a));
        auto* tarih = new TsDBDateEdit(TabSheet1);
        tarih->setObjectName(QStringLiteral("DBDateKAYIT_TARIHI"));
        tarih->SetDataSource(S);
        tarih->SetDataField(QStringLiteral("KAYIT_TARIHI"));
        fl->addRow(U("Kay.Tarihi"), tarih);
        fl->addRow(U("Markası"), edit(TabSheet1, "DBEditMARKA", "MARKA"));
        fl->addRow(U("Model"), edit(TabSheet1, "DBEditMODEL", "MODEL"));
        DBEdit27 = edit(TabSheet1, "DBEdit27", "BARKODU");
        BtnBarkod = KartDugmesi(TabSheet1, "BtnBarkod", "...", "Barkod Numarası Oluştur");
        auto* brs = new QHBoxLayout;
        brs->addWidget(DBEdit27, 1);
        brs->addWidget(BtnBarkod);
        fl->addRow(U("Barkodu"), brs);
        g->addLayout(fl, 0, 0);
        auto* foto = new QVBoxLayout;
        Image1 = new QLabel(TabSheet1);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setMinimumSize(160, 160);
        Image1->setFrameShape(QFrame::Box);
        foto->addWidget(Image1);
        auto* ekle = KartDugmesi(TabSheet1, "BtnFotoEkle", "+", "Fotoğraf ekle");
        auto* goster = KartDugmesi(TabSheet1, "BtnFotoGoster", "[]", "Fotoğrafı orjinal boyutunda göster");
        auto* kaldir = KartDugmesi(TabSheet1, "BtnFotoKaldir", "-", "Fotoğrafı kaldır");
        auto* fs = new QHBoxLayout;
        for (QPushButton* b : {ekle, goster, kaldir}) fs->addWidget(b);
        foto->addLayout(fs);
        BtnKodDegistir = KartDugmesi(TabSheet1, "BtnKodDegistir", "Stok kodunu değiştir");
        foto->addWidget(BtnKodDegistir);
        PanelSrErisim = stokform::SiraliErisimPaneli(TabSheet1, [this](int yon) { SiraliErisim(yon); });
        foto->addWidget(PanelSrErisim);
        foto->addStretch();
        g->addLayout(foto, 0, 1);
        connect(grupBtn, &QPushButton::clicked, this, [this] {
            // Groups may have been added, renamed or deleted in the dialog, so the list is
            // reloaded first and the exit check then tests the card's group against the table and
            // refreshes the sub-groups. The group query is closed last, once nothing here needs
            // it.
            Eylem([this] {
                GrupAyarla(&ds().StokGrup_S, U("Stok Grupları"), ztcolor::TColor(0x00EEEEDB));
                StokGrupComboYukle(*DBComboBox1);
                DBComboBox1Exit();
                ds().StokGrup_Ds.close();
            });
        });
        connect(BtnBarkod, &QPushButton::clicked, this, [this] { Eylem([this] { BarkodOlusturClick(); }); });
        connect(ekle, &QPushButton::clicked, this, [this] {
            // FotoEkle repeats this test before it writes; doing it here too keeps the file dialog
            // from opening when the picture could not be stored anyway.
            if (!kart().active() || kart().isEmpty() || kartDuzenleniyor()) return;
            const QString d = QFileDialog::getOpenFileName(
                this, QString(), QString(), U("Resimler (*.bmp *.jpg *.jpeg *.gif)"));
            if (!d.isEmpty()) Eylem([this, d] { FotoEkle(d); });
        });
        connect(goster, &QPushButton::clicked, this, [this] { FotoGoster(); });
        connect(kaldir, &QPushButton::clicked, this, [this] { Eylem([this] { FotoKaldir(); }); });
        connect(BtnKodDegistir, &QPushButton::clicked, this, [this] { Eylem([this] { KodDegistir(); }); });
    }

    // 2. "Fiyatlar"
    {
        auto* g = new QGridLayout(TabSheet2);
        auto* yerel = new QGridLayout;
        for (int i = 0; i < 8; ++i) {
            auto* l = new QLabel(U(kFiyatBasliklari[i]), TabSheet2);
            l->setObjectName(QStringLiteral("LabelFiyat%1").arg(i + 1));
            l->installEventFilter(this);
            FiyatEtiketleri << l;
            auto* e = calc(TabSheet2, (QByteArray("DBCalc") + kFiyatAlanlari[i]).constData(), S, kFiyatAlanlari[i], 1);
            auto* simge = new QLabel(TabSheet2);
            simge->setObjectName(QStringLiteral("LabelParaSimge%1").arg(i + 1));
            // The eight prices form two blocks of four rows, three columns wide: caption, edit and
            // currency sign. For i = 5, the second sale price, r is 1 and c is 3, so the caption
            // goes to column 3, the edit to 4 and the sign to 5.
            const int r = i % 4, c = (i / 4) * 3;
            yerel->addWidget(l, r, c);
            yerel->addWidget(e, r, c + 1);
            yerel->addWidget(simge, r, c + 2);
        }
        g->addLayout(yerel, 0, 0, 1, 2);
        g->addWidget(new QLabel(U("Yukarıdaki satış fiyatlarının başlıklarını üzerine tıklayarak değiştirebilirsiniz"),
                                TabSheet2),
                     1, 0, 1, 2);
        GroupBox2 = new QGroupBox(U("Seçili döviz birimi için geçerli fiyatlar"), TabSheet2);
        GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
        auto* dl = new QGridLayout(GroupBox2);
        ComboDOVIZ1 = new QComboBox(GroupBox2);
        ComboDOVIZ1->setObjectName(QStringLiteral("ComboDOVIZ1"));
        dl->addWidget(ComboDOVIZ1, 0, 0, 1, 2);
        for (int i = 0; i < 8; ++i) {
            auto* e = calc(GroupBox2, (QByteArray("DBCalcDVZ") + kFiyatAlanlari[i]).constData(), &ds().StokDvz_S,
                           kFiyatAlanlari[i], 2);
            // The same split into two blocks, but two columns wide and one row lower, since row 0
            // holds the currency combo. For i = 5 the caption goes to row 2, column 2, and the
            // edit to column 3.
            dl->addWidget(new QLabel(U(kFiyatBasliklari[i]), GroupBox2), 1 + i % 4, (i / 4) * 2);
            dl->addWidget(e, 1 + i % 4, (i / 4) * 2 + 1);
        }
        g->addWidget(GroupBox2, 2, 0);
        DBCheckDVZKUL = kutu(TabSheet2, "DBCheckDVZKUL", "Döviz Fiyatları ", "DVZKUL");
        GroupBoxDVZ = new QGroupBox(U(" Varsayılan Döviz Birimi "), TabSheet2);
        GroupBoxDVZ->setObjectName(QStringLiteral("GroupBoxDVZ"));
        auto* vl = new QHBoxLayout(GroupBoxDVZ);
        DBComboDOVIZ = combo(GroupBoxDVZ, "DBComboDOVIZ", "DVZBRM", false);
        auto* dvzBtn = KartDugmesi(GroupBoxDVZ, "BtnDovizKayit", "...", "Döviz Birim Kayıt");
        vl->addWidget(DBComboDOVIZ, 1);
        vl->addWidget(dvzBtn);
        auto* sag = new QVBoxLayout;
        sag->addWidget(DBCheckDVZKUL);
        sag->addWidget(GroupBoxDVZ);
        sag->addStretch();
        g->addLayout(sag, 2, 1);
        // Listens to clicked and not toggled, so a change of record that sets the box does not
        // start it. The new value is put in the field before the data module arranges the currency
        // controls, and it is written only while the card is being edited.
        connect(DBCheckDVZKUL, &QCheckBox::clicked, this, [this](bool on) {
            Eylem([this, on] {
                if (kartDuzenleniyor()) f(kart(), "DVZKUL").setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
                ds().StDovizObjAyar();
            });
        });
        connect(dvzBtn, &QPushButton::clicked, this, [this] {
            Eylem([this] {
                DvizSabitleri1Click();
                ComboDovizAktar(*ComboDOVIZ1);
                ComboDovizAktar(*ComboDOVIZ2);
            });
        });
        connect(DBComboDOVIZ, &QComboBox::textActivated, this, [this](const QString& t) {
            // Setting the text from code does not emit textActivated, so the change routine has to
            // be called explicitly. The default currency thus also becomes the one whose prices
            // are shown in the group beside it.
            ComboDOVIZ1->setCurrentText(t);
            Eylem([this] { ComboDOVIZ1Change(); });
        });
        connect(ComboDOVIZ1, &QComboBox::textActivated, this, [this] { Eylem([this] { ComboDOVIZ1Change(); }); });
    }

    // 3. "Döviz" and 4. "Depo": the card's rows with their button and
    // navigator above, the balance table with its button below
    struct Parcalar {
        QPushButton* Ust;
        TZTRXDBGrid* Satirlar;
        TZTRXDBGrid* Bakiyeler;
    };
    // Builds one page for currencies or warehouses: editable rows of the card above, a read-out of
    // balances below that is filled when its button runs goster. The returned parts let the caller
    // set the columns and keep the grids in members, which the destructor needs to free them.
    auto satirSayfasi = [this](QWidget* sayfa, const char* ustBaslik, const char* dugmeAd, const char* dugme,
                               db::DataSource* kaynak, const char* grid, const char* nav, const char* altBaslik,
                               const char* bkyAd, db::DataSource* bakiye, const char* bakiyeGrid,
                               const std::function<void()>& goster) {
        auto* l = new QVBoxLayout(sayfa);
        auto* ust = new QGroupBox(U(ustBaslik), sayfa);
        auto* ul = new QVBoxLayout(ust);
        QPushButton* b = KartDugmesi(ust, dugmeAd, dugme);
        ul->addWidget(b);
        // the navigator hooks its source before the grid, which the destructor frees first
        auto* n = new TZtDBNavigator(ust);
        n->setObjectName(QString::fromLatin1(nav));
        n->SetDataSource(kaynak);
        TZTRXDBGrid* g = SecimGridi(ust, grid, kaynak);
        // Rows are edited in place. The event filter installed next takes two row shortcuts away
        // from the grid; rows are managed through the navigator below it.
        g->SetReadOnly(false);
        g->installEventFilter(this);
        ul->addWidget(g);
        ul->addWidget(n);
        l->addWidget(ust);
        auto* alt = new QGroupBox(U(altBaslik), sayfa);
        auto* al = new QVBoxLayout(alt);
        QPushButton* bky = KartDugmesi(alt, bkyAd, "Bky.Göster");
        connect(bky, &QPushButton::clicked, this, [goster] { Eylem(goster); });
        al->addWidget(bky);
        TZTRXDBGrid* t = SecimGridi(alt, bakiyeGrid, bakiye);
        al->addWidget(t);
        l->addWidget(alt);
        return Parcalar{b, g, t};
    };
    // Both sources get their memory tables before the pages are built, so the balance grids bind
    // to a source that already knows its dataset. The fields themselves are added at the end of
    // kur.
    StDvz_S.setDataSet(&StDvz_T);
    StDepo_S.setDataSet(&StDepo_T);
    {
        const Parcalar p = satirSayfasi(TabSheet6, " Devir ve Fiyatlar ", "IQGrap2", "Devir Girişi", &ds().StokDvz_S,
                                        "GridStokDvz", "DBNavigatorDvz", " Döviz Toplamları ", "BtnDvzBky", &StDvz_S,
                                        "GridStDvz", [this] { DovizBakiyeGoster(); });
        IQGrap2 = p.Ust;
        GridStokDvz = p.Satirlar;
        GridStDvz = p.Bakiyeler;
        GridKolonlari(*GridStokDvz, {{"SIMGE", "Simge"}, {"FIYAT_ALIS", "Alış - 1"}, {"FIYAT_ALIS2", "Alış - 2"},
                                     {"FIYAT_ALIS3", "Alış - 3"}, {"FIYAT_ALIS4", "Alış - 4"},
                                     {"FIYAT_SATIS1", "Satış - 1"}, {"FIYAT_SATIS2", "Satış - 2"},
                                     {"FIYAT_SATIS3", "Satış - 3"}, {"FIYAT_SATIS4", "Satış - 4"}});
        GridKolonlari(*GridStDvz, {{"SIMGE", "Simge"}, {"MIK_DEVIR", "Devir Miktar"}, {"MIK_GIREN", "Giren Miktar"},
                                   {"MIK_CIKAN", "Çıkan Miktar"}, {"MIK_KALAN", "Kalan Miktar"},
                                   {"TUT_DEVIR", "Devir Tutar"}, {"TUT_GIREN", "Giren Tutar"},
                                   {"TUT_CIKAN", "Çıkan Tutar"}, {"TUT_KALAN", "Kalan Tutar"},
                                   {"FIYAT_ALIS", "Alış Fiyatı"}});
        connect(IQGrap2, &QPushButton::clicked, this, [this] { Eylem([this] { DevirGirisi(true); }); });
    }
    {
        const Parcalar p = satirSayfasi(TabSheetDepo, " Depo Bilgileri ", "BtnDepoDevir", "Devir", &ds().StokDepo_S,
                                        "GridStokDepo", "DBNavigatorDepo", " Depo Bakiyeleri ", "BtnDepoBky", &StDepo_S,
                                        "GridStDepo", [this] { DepoBakiyeGoster(); });
        GridStokDepo = p.Satirlar;
        GridStDepo = p.Bakiyeler;
        GridKolonlari(*GridStokDepo, {{"DEPOKODU", "Depo Kodu"}, {"DEPOADI", "Depo Adı"}, {"KORIDOR_NO", "Koridor No"},
                                      {"RAF_NO", "Raf No"}, {"YER_NO", "Yer No"}, {"DEVIR_MIKTAR", "Devir Miktar"},
                                      {"MIKTAR_TRGIREN", "Transfer Giren"}, {"MIKTAR_TRCIKAN", "Transfer Çıkan"}});
        GridKolonlari(*GridStDepo, {{"DEPOKODU", "Depo Kodu"}, {"DEPOADI", "Depo Adı"}, {"MIKTAR_DEVIR", "Devir"},
                                    {"MIKTR_GR", "Transfer Giren"}, {"MIKTR_CK", "Transfer Çıkan"},
                                    {"MIK_GR", "Giren"}, {"MIK_CK", "Çıkan"}, {"MIK_KL", "Kalan"}});
        // Registration is tested once, when the card is built, so the form must be registered
        // before the card is created for this button to be usable.
        p.Ust->setEnabled(kayitli("TK_DepoDevirF"));
        connect(p.Ust, &QPushButton::clicked, this, [] { Eylem([] { kayitliAc("TK_DepoDevirF"); }); });
    }

    // 5. "Özel ayarlar"
    {
        auto* l = new QVBoxLayout(TabSheet3);
        GroupBoxSIP = new QGroupBox(TabSheet3);
        GroupBoxSIP->setObjectName(QStringLiteral("GroupBoxSIP"));
        auto* sl = new QHBoxLayout(GroupBoxSIP);
        sl->addWidget(new QLabel(U("Stok Miktarı "), GroupBoxSIP));
        sl->addWidget(calc(GroupBoxSIP, "DBCalcSIP_MIN_ADET", S, "SIP_MIN_ADET", 0));
        sl->addWidget(new QLabel(U("'in altına düştüğünde"), GroupBoxSIP));
        sl->addWidget(new QLabel(U("Sipariş listesine"), GroupBoxSIP));
        sl->addWidget(calc(GroupBoxSIP, "DBCalcSIP_EKLE_ADET", S, "SIP_EKLE_ADET", 0));
        sl->addWidget(new QLabel(U("otomatik ekle"), GroupBoxSIP));
        DBCheckSIP = kutu(TabSheet3, "DBCheckSIP", "Sipariş Listesine Ekle", "SIP_EKLE");
        l->addWidget(DBCheckSIP);
        l->addWidget(GroupBoxSIP);
        DBCheckDEPOKUL = kutu(TabSheet3, "DBCheckDEPOKUL", "Depo Kullan", "DEPOKUL");
        GroupBoxDEPO = new QGroupBox(U("Geçerli Depo"), TabSheet3);
        GroupBoxDEPO->setObjectName(QStringLiteral("GroupBoxDEPO"));
        auto* dl = new QHBoxLayout(GroupBoxDEPO);
        DBComboDEPO = combo(GroupBoxDEPO, "DBComboDEPO", "DEPOADI", true);
        auto* depoBtn = KartDugmesi(GroupBoxDEPO, "BtnDepoKart", "...", "Depo Kartlarını Aç");
        depoBtn->setEnabled(kayitli("TK_DepoF"));
        dl->addWidget(DBComboDEPO, 1);
        dl->addWidget(depoBtn);
        l->addWidget(DBCheckDEPOKUL);
        l->addWidget(GroupBoxDEPO);
        auto* lim = new QGroupBox(U(" Olması Gereken Stok Limitleri "), TabSheet3);
        auto* ll = new QFormLayout(lim);
        ll->addRow(U("Minimum"), calc(lim, "DBCalcMIN_STOK", S, "MIN_STOK", 0));
        ll->addRow(U("Maximum"), calc(lim, "DBCalcMAX_STOK", S, "MAX_STOK", 0));
        l->addWidget(lim);
        auto* uyari = new TsDBRadioGroup(TabSheet3);
        uyari->setObjectName(QStringLiteral("DBRadioUYARI"));
        uyari->setTitle(U(" Stok Miktarı Uyarıları "));
        uyari->SetItems({U("Uyarma"), U("Stok (-) eksiye düşerse uyar"), U("Limitler dışına çıkarsa uyar")});
        // The stored values follow the items by position: "0" stands for no warning, "1" for a
        // warning below zero, "2" for one outside the limits. A new item needs its value at the
        // same position.
        uyari->Values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        uyari->SetDataSource(S);
        uyari->SetDataField(QStringLiteral("UYARI"));
        l->addWidget(uyari);
        auto* fl = new QFormLayout;
        for (const auto& [ad, alan, baslik] : {std::tuple{"DBDateSONKUL_TARIHI", "SONKUL_TARIHI", "Son Kul.Tar"},
                                               std::tuple{"DBDateIMAL_TARIHI", "IMAL_TARIHI", "İmal Tarihi "}}) {
            auto* t = new TsDBDateEdit(TabSheet3);
            t->setObjectName(QString::fromLatin1(ad));
            t->SetDataSource(S);
            t->SetDataField(QString::fromLatin1(alan));
            fl->addRow(U(baslik), t);
        }
        auto* kalite = combo(TabSheet3, "DBComboKALITE", "KALITE", false);
        kalite->addItems({U("1.Kalite"), U("2.Kalite"), U("3.Kalite"), U("4.Kalite"), U("5.Kalite")});
        fl->addRow(U("Kalite"), kalite);
        fl->addRow(U("Üret.Fir."), edit(TabSheet3, "DBEditURETICI_FRM", "URETICI_FRM"));
        fl->addRow(kutu(TabSheet3, "DBCheckSONKUL_UYARI", "Ürünlerin son kullanma tarihi geçtiğinde uyar", "SONKUL_UYARI"));
        l->addLayout(fl);
        auto* isk = new QGroupBox(U(" İskontolar "), TabSheet3);
        auto* il = new QGridLayout(isk);
        int r = 0;
        for (const auto& [kad, kalan, ead, ealan, metin] :
             {std::tuple{"DBCheckALIS_ISK", "ALIS_ISK_KUL", "DBCalcALIS_ISK_ORANI", "ALIS_ISK_ORANI", "Alışta  %"},
              std::tuple{"DBCheckSATIS_ISK", "SATIS_ISK_KUL", "DBCalcSATIS_ISK_ORANI", "SATIS_ISK_ORANI", "Satışta %"}}) {
            auto* c = kutu(isk, kad, metin, kalan);
            auto* e = calc(isk, ead, S, ealan, 0);
            il->addWidget(c, r, 0);
            il->addWidget(e, r, 1);
            ++r;
            // Uses toggled where the other boxes use clicked, so the rate edit appears or
            // disappears also when moving to another card changes the box, not just when the user
            // presses it.
            connect(c, &QCheckBox::toggled, e, &QWidget::setVisible);
        }
        l->addWidget(isk);
        l->addStretch();
        // Works like the currency box: the field first, while the card is in edit, and then the
        // data module arranges the warehouse controls, which come back to depoObjeleri through a
        // hook.
        connect(DBCheckDEPOKUL, &QCheckBox::clicked, this, [this](bool on) {
            Eylem([this, on] {
                if (kartDuzenleniyor()) f(kart(), "DEPOKUL").setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
                ds().StDepoObjAyarla();
            });
        });
        connect(DBCheckSIP, &QCheckBox::clicked, this, [this](bool on) {
            Eylem([this, on] {
                if (kartDuzenleniyor()) f(kart(), "SIP_EKLE").setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
                ds().StSipObjAyar();
            });
        });
        connect(depoBtn, &QPushButton::clicked, this, [this] {
            Eylem([this] {
                kayitliAc("TK_DepoF");
                DepoComboYukle(*DBComboDEPO);
            });
        });
        DBComboDEPO->lineEdit()->installEventFilter(this);
        DBComboBox1->lineEdit()->installEventFilter(this);
        for (TsDBEdit* e : {DBEdit1, DBEdit27}) e->installEventFilter(this);
    }

    // 6. "İstatistikler"
    {
        auto* l = new QVBoxLayout(TabSheet4);
        PageControl2 = new QTabWidget(TabSheet4);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        TabSheet7 = SayfaEkle(PageControl2, "TabSheet7", "KPB İstatistikleri");
        TabSheetdVZIST = SayfaEkle(PageControl2, "TabSheetdVZIST", "Döviz İstatistikleri");
        l->addWidget(PageControl2);
        // Adds ten read-only edits in the order of kIstatistikler and appends them to the given
        // list, so position n in the list belongs to caption n. With a null simgeler no currency
        // labels are made. The group starts hidden and is shown once its values have been
        // calculated.
        auto istatistik = [](QWidget* p, QGroupBox*& g, const char* ad, const char* baslik, QList<TJvCalcEdit*>& edits,
                             QList<QLabel*>* simgeler) {
            g = new QGroupBox(U(baslik), p);
            g->setObjectName(QString::fromLatin1(ad));
            auto* fl = new QFormLayout(g);
            for (int i = 0; i < 10; ++i) {
                auto* e = new TJvCalcEdit(g);
                e->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(ad)).arg(i + 1));
                e->setReadOnly(true);
                e->SetShowButton(false);
                edits << e;
                auto* satir = new QHBoxLayout;
                satir->addWidget(e, 1);
                if (simgeler) {
                    auto* sl = new QLabel(g);
                    *simgeler << sl;
                    satir->addWidget(sl);
                }
                fl->addRow(U(kIstatistikler[i]), satir);
            }
            g->setVisible(false);
        };
        auto* k = new QVBoxLayout(TabSheet7);
        auto* kb = KartDugmesi(TabSheet7, "BtnKpbIst", "KPB İstatistiklerini Göster");
        CheckKPBDVZAYIR = new QCheckBox(U("KPB ve Döviz hareketleri toplamlarını ayır"), TabSheet7);
        CheckKPBDVZAYIR->setObjectName(QStringLiteral("CheckKPBDVZAYIR"));
        istatistik(TabSheet7, GroupKPBIST, "GroupKPBIST", " KPB İstatistikleri ", KpbIstatistik, nullptr);
        k->addWidget(kb);
        k->addWidget(CheckKPBDVZAYIR);
        k->addWidget(GroupKPBIST);
        k->addStretch();
        auto* d = new QVBoxLayout(TabSheetdVZIST);
        ComboDOVIZ2 = new QComboBox(TabSheetdVZIST);
        ComboDOVIZ2->setObjectName(QStringLiteral("ComboDOVIZ2"));
        auto* db_ = KartDugmesi(TabSheetdVZIST, "BtnDvzIst", "Döviz Birimine Ait İstatistikleri Göster");
        istatistik(TabSheetdVZIST, GroupDVZIST, "GroupDVZIST", " Döviz İstatistikleri ", DvzIstatistik,
                   &DvzIstatistikSimge);
        d->addWidget(ComboDOVIZ2);
        d->addWidget(db_);
        d->addWidget(GroupDVZIST);
        d->addStretch();
        connect(kb, &QPushButton::clicked, this, [this] { Eylem([this] { KpbIstatistikGoster(); }); });
        connect(db_, &QPushButton::clicked, this, [this] { Eylem([this] { DvzIstatistikGoster(); }); });
    }

    // 7. "Stok Durumu"
    {
        auto* l = new QVBoxLayout(TabSheet8);
        auto* btn = KartDugmesi(TabSheet8, "BtnStokBakiye", "Stok Bakiyelerini Göster");
        connect(btn, &QPushButton::clicked, this, [this] { Eylem([this] { StokBakiyeGoster(); }); });
        l->addWidget(btn);
        // Creates the label whose name stands at index i of kBakiyeler. The table runs in blocks:
        // 0 to 3 local quantities, 4 to 7 local amounts, 8 to 11 general quantities, 12 to 15 the
        // second unit, 16 to 18 the carry-over detail. In the row for outgoing stock, i = 2, the
        // local group takes entries 2 and 6, LblKPBMIKCIKAN and LblKPBTUTCIKAN.
        auto etiket = [this](QWidget* p, int i) {
            auto* e = new QLabel(QStringLiteral("0"), p);
            e->setObjectName(QString::fromLatin1(kBakiyeler[i]));
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return e;
        };
        const char* const satirlar[] = {"Devir", "Giren", "Çıkan", "Kalan"};
        auto* kpb = new QGroupBox(U(" KPB Toplamlar "), TabSheet8);
        auto* kl = new QGridLayout(kpb);
        kl->addWidget(new QLabel(U(" Miktar "), kpb), 0, 1);
        kl->addWidget(new QLabel(U(" Tutar "), kpb), 0, 2);
        for (int i = 0; i < 4; ++i) {
            kl->addWidget(new QLabel(U(satirlar[i]), kpb), i + 1, 0);
            kl->addWidget(etiket(kpb, i), i + 1, 1);
            kl->addWidget(etiket(kpb, 4 + i), i + 1, 2);
        }
        auto* gen = new QGroupBox(U(" Genel Toplamlar "), TabSheet8);
        auto* gl = new QGridLayout(gen);
        for (int i = 0; i < 4; ++i) {
            gl->addWidget(new QLabel(U(satirlar[i]), gen), i, 0);
            gl->addWidget(etiket(gen, 8 + i), i, 1);
            gl->addWidget(etiket(gen, 12 + i), i, 2);
        }
        GroupBoxDEVIR = new QGroupBox(U(" Devir Ayrıntı "), TabSheet8);
        GroupBoxDEVIR->setObjectName(QStringLiteral("GroupBoxDEVIR"));
        auto* dl = new QFormLayout(GroupBoxDEVIR);
        dl->addRow(U("Devir KPB"), etiket(GroupBoxDEVIR, 16));
        dl->addRow(U("Devir Döviz "), etiket(GroupBoxDEVIR, 17));
        dl->addRow(U("Devir Toplamı"), etiket(GroupBoxDEVIR, 18));
        auto* yan = new QHBoxLayout;
        yan->addWidget(kpb);
        yan->addWidget(gen);
        yan->addWidget(GroupBoxDEVIR);
        l->addLayout(yan);
        auto* kd = KartDugmesi(TabSheet8, "BtnKpbDevir", "KPB Devir Girişi");
        connect(kd, &QPushButton::clicked, this, [this] { Eylem([this] { DevirGirisi(false); }); });
        l->addWidget(kd);
        l->addStretch();
    }

    // 8. "POS-Yazarkasa"
    {
        auto* l = new QFormLayout(TabSheet5);
        l->addRow(new QLabel(QStringLiteral("Inter - MPOS 2001"), TabSheet5));
        auto* dep = combo(TabSheet5, "DBComboMPOSKDVDEPARTMAN", "MPOSKDVDEPARTMAN", false);
        for (int i = 1; i <= 12; ++i) dep->addItem(QString::number(i));
        l->addRow(U("Departman"), dep);
        auto* tarti = new TZtDBComboBox(TabSheet5);
        tarti->setObjectName(QStringLiteral("DBComboMPOSTARTI"));
        tarti->addItems({U("Tartılması Gerek"), U("Tartılması Gerekmez"), U("Ürün Fiyatı Satış Anında"),
                         U("Ürün Seri No Satış Anında")});
        // The letters are what the field stores, matched to the item texts by position: the first
        // text is saved as "E", the last as "S". Both lists must stay the same length and in the
        // same order.
        tarti->SetValues({QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("P"), QStringLiteral("S")});
        tarti->SetEnableValues(true);
        tarti->SetDataSource(S);
        tarti->SetDataField(QStringLiteral("MPOSTARTI"));
        l->addRow(U("Tartı Ayarı"), tarti);
        l->addRow(new QLabel(QStringLiteral("IBM -Entry01"), TabSheet5));
        auto* ent = combo(TabSheet5, "DBComboENTRYKDVDEPARTMAN", "ENTRYKDVDEPARTMAN", false);
        for (int i = 1; i <= 10; ++i) ent->addItem(QString::number(i));
        l->addRow(U("Departman"), ent);
    }

    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(S);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addWidget(PageControl1, 1);
    main->addWidget(nav);
    resize(820, 560);

    // the memory tables of the balances
    using db::FieldType;
    // The fields are defined once here; BakiyeTemizle merely closes the tables and the balance
    // routines open them again. SIMGE is the key used to find a currency row, and the prefix of a
    // numeric name matters, because ShowRoutine picks the display format from it.
    StDvz_T.addField(QStringLiteral("SIMGE"), FieldType::String, 6);
    for (const char* n : {"MIK_DEVIR", "MIK_GIREN", "MIK_CIKAN", "MIK_KALAN", "TUT_DEVIR", "TUT_GIREN", "TUT_CIKAN",
                          "TUT_KALAN", "FIYAT_ALIS"})
        StDvz_T.addField(QString::fromLatin1(n), FieldType::Float);
    StDepo_T.addField(QStringLiteral("DEPOKODU"), FieldType::String, 15);
    StDepo_T.addField(QStringLiteral("DEPOADI"), FieldType::String, 30);
    for (const char* n : {"MIKTAR_DEVIR", "MIKTR_GR", "MIKTR_CK", "MIK_GR", "MIK_CK", "MIK_KL"})
        StDepo_T.addField(QString::fromLatin1(n), FieldType::Float);

    // the price captions the user gave
    for (int i = 0; i < 8; ++i)
        FiyatEtiketleri[i]->setText(
            stokform::SecimOku(this, QStringLiteral("Fiyat%1").arg(i + 1), U(kFiyatBasliklari[i])));
    // Actions whose forms are not registered stay disabled. TK_StokHrF is exempt because Atla
    // opens it through StokHrGoster and not through the registry.
    for (const Hedef& h : kHedefler)
        if (QAction* a = findChild<QAction*>(QString::fromLatin1(h.eylem)))
            a->setEnabled(QLatin1String(h.sinif) == QLatin1String("TK_StokHrF") || kayitli(h.sinif));
    SeriNo->setEnabled(kayitli("TK_SeriNoF"));
    BtnKodDegistir->setEnabled(kayitli("TK_KartKoduDegistirF"));

    // Enter moves on in the edits; no apostrophe in the special code, brand
    // and model; units, sub-groups and currencies only from their lists
    QList<QWidget*> edits;
    // Has to come after the pages are built, because findChildren sees only the edits that exist
    // by now. An edit added below this point would miss the Enter handling.
    for (TsDBEdit* e : findChildren<TsDBEdit*>()) edits << e;
    for (TJvDBCalcEdit* e : findChildren<TJvDBCalcEdit*>()) edits << e;
    tusfiltre::EnterIleGec(this, edits);
    QList<QWidget*> kesmesiz;
    for (const char* n : {"DBEditOZEL_KODU", "DBEditMARKA", "DBEditMODEL"})
        kesmesiz << findChild<QWidget*>(QString::fromLatin1(n));
    tusfiltre::KesmeYok(kesmesiz);
    tusfiltre::SadeceListe(this, {DBComboALTGRUP, DBComboBIRIMI, DBComboDOVIZ, ComboDOVIZ1, ComboDOVIZ2});
}

// ---- the data module's calls

void TK_StokF::kancalar(bool Bagla) {
    // Every hook set below is also cleared in the first branch; a new hook has to be added to
    // both. A hook left in place would let the data module call into a card that is closed or
    // destroyed.
    stok::Formlar& fm = stok::formlar();
    if (!Bagla) {
        fm.KartOdakla = nullptr;
        fm.DBComboBox1Exit = fm.DBComboDEPOExit = fm.DBComboDOVIZExit = fm.BakiyeTemizle = nullptr;
        fm.DBComboDOVIZGorunur = fm.DovizSekmesiGorunur = nullptr;
        fm.KodEtkin = fm.IQGrap2Etkin = nullptr;
        fm.ResimGoster = nullptr;
        fm.AltGrupComboYukle = nullptr;
        fm.ComboDOVIZ1Goster = nullptr;
        fm.DovizObjeleri = fm.DepoObjeleri = fm.SipObjeleri = nullptr;
        return;
    }
    fm.KartOdakla = [this](const QString& sayfa, const QString& kontrol) {
        // The page is brought to the front first, because a control on a tab that is not showing
        // cannot take the focus. Names that match nothing are skipped.
        if (auto* p = findChild<QWidget*>(sayfa)) PageControl1->setCurrentWidget(p);
        if (auto* c = findChild<QWidget*>(kontrol)) TZtGenelCmp::SetFocus(c);
    };
    fm.DBComboBox1Exit = [this] { DBComboBox1Exit(); };
    fm.DBComboDEPOExit = [this] { DBComboDEPOExit(); };
    fm.DBComboDOVIZExit = [this] { DBComboDOVIZExit(); };
    fm.BakiyeTemizle = [this] { BakiyeTemizle(); };
    fm.DBComboDOVIZGorunur = [this] { return GroupBoxDVZ->isVisibleTo(this); };
    fm.DovizSekmesiGorunur = [this] { return PageControl1->isTabVisible(PageControl1->indexOf(TabSheet6)); };
    fm.KodEtkin = [this](bool on) { DBEdit1->setEnabled(on); };
    fm.IQGrap2Etkin = [this](bool on) { IQGrap2->setEnabled(on); };
    fm.ResimGoster = [this](db::DataSet* r) {
        // A null dataset leaves the image empty, which clears the picture box. The leading colons
        // select the free function, not the hook of the same name.
        QImage img;
        if (r) img.loadFromData(f(*r, "RESIM").value().toByteArray());
        ::ResimGoster(Image1, img);
    };
    fm.AltGrupComboYukle = [this] {
        StokAltGrupComboYukle(*DBComboALTGRUP, kart().active() ? s(kart(), "GRUP_ADI") : QString());
    };
    // Only moves the combo. No activation signal follows, so the data module can show a currency
    // without ComboDOVIZ1Change adding a row for it.
    fm.ComboDOVIZ1Goster = [this](const QString& simge) { ComboDOVIZ1->setCurrentText(simge); };
    fm.DovizObjeleri = [this](int d) { dovizObjeleri(d); };
    fm.DepoObjeleri = [this](int d) { depoObjeleri(d); };
    fm.SipObjeleri = [this](int d) { sipObjeleri(d); };
}

void TK_StokF::dovizObjeleri(int Durum) {
    // Durum decides in three steps: 1 shows the box and everything that depends on it, 3 hides
    // even the box, and other values leave the box alone on show so that the user can switch
    // currencies on. The tabs are hidden along with the groups, so no currency page stays
    // reachable.
    DBCheckDVZKUL->setVisible(Durum != 3);
    GroupBoxDVZ->setVisible(Durum == 1);
    GroupBox2->setVisible(Durum == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), Durum == 1);
    GroupBoxDEVIR->setVisible(Durum == 1);
    PageControl2->setTabVisible(PageControl2->indexOf(TabSheetdVZIST), Durum == 1);
}

void TK_StokF::depoObjeleri(int Durum) {
    // Same rule as in dovizObjeleri: with 1 the warehouse group and tab are shown, with 3 the box
    // is gone too, and otherwise just the box remains.
    DBCheckDEPOKUL->setVisible(Durum != 3);
    GroupBoxDEPO->setVisible(Durum == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDepo), Durum == 1);
}

void TK_StokF::sipObjeleri(int Durum) {
    // The order list box and its quantities follow the same three states; there is no tab to hide
    // here.
    DBCheckSIP->setVisible(Durum != 3);
    GroupBoxSIP->setVisible(Durum == 1);
}

void TK_StokF::BakiyeTemizle() {
    // The figures are calculated for one card at the press of a button. The data module reaches
    // this through a hook as well, so figures of one card need not stay on screen beside another.
    // The second unit labels depend on it too, since StokBakiyeGoster skips them when the card has
    // no unit ratio.
    StDvz_T.close();
    StDepo_T.close();
    for (const char* n : kBakiyeler)
        if (QLabel* l = Bakiye(n)) l->setText(QStringLiteral("0"));
    GroupKPBIST->setVisible(false);
    GroupDVZIST->setVisible(false);
}

// ---- show and close

void TK_StokF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // without the currency card no currency can be added from here
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QStringLiteral("BtnDovizKayit")))
        b->setEnabled(static_cast<bool>(doviz::formlar().DovizKarti));
    // The preparation runs at each show and not in the constructor, so settings, lists and hooks
    // are current even when the form existed before.
    Eylem([this] { ShowRoutine(); });
}

// Runs at each show and again from Atla when a form opened over the card returns, so its steps
// must bear repeating. Setting FormZinciriKapat to false ends any closing chain that has arrived
// here. The hooks are connected early, because the data module's routines called further down
// arrange the controls through them.
void TK_StokF::ShowRoutine() {
    setWindowTitle(AnaPencereBasligi());
    StokKartAcik = true;
    FormZinciriKapat = false;
    kancalar(true);
    SeriNo->setVisible(true);
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl2->setCurrentWidget(TabSheet7);
    DBEdit2->setFocus();
    // precisions of the tagged calculator edits
    for (TJvDBCalcEdit* c : findChildren<TJvDBCalcEdit*>()) {
        // Tag 1 gets the price precision and tag 2 the currency precision; edits with another tag,
        // or with none, keep the settings they were built with.
        const int tag = c->property("Tag").toInt();
        if (tag == 1) c->setHassasiyet(FiyatHassasiyeti, FiyatDisplayFormat);
        else if (tag == 2) c->setHassasiyet(DvzHassasiyeti, DvzDisplayFormat);
    }
    for (int i = 0; i < 8; ++i)
        if (auto* l = findChild<QLabel*>(QStringLiteral("LabelParaSimge%1").arg(i + 1))) l->setText(ayar("PARA_SIMGE"));
    TZtAdQuery& k = ds().Stok_Ds;
    if (YeniKayit) {
        // For a new card the query is opened on a condition that matches no keyed record, which
        // gives an empty dataset with all its columns. The flag is dropped right after, so a
        // second run of ShowRoutine does not throw away the card the user has started.
        if (!k.transaction().active()) k.transaction().start();
        k.close();
        k.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU IS NULL"));
        k.open();
        YeniKayit = false;
    } else if (k.active() && k.afterScroll) {
        // The card is already open, so no scroll takes place by itself. Calling the handler
        // directly makes whatever hangs on it run for the current record.
        k.afterScroll(k);
    }
    ds().StDovizObjAyar();
    ds().StDepoObjAyarla();
    ds().StSipObjAyar();
    // Without currencies the box is unticked as well as hidden, because KpbIstatistikGoster reads
    // its state even when it cannot be seen. With currencies it starts from the company setting at
    // each show, not from the user's last choice.
    if (!ayarBir("DVZKUL")) {
        CheckKPBDVZAYIR->setVisible(false);
        CheckKPBDVZAYIR->setChecked(false);
    } else {
        ComboDovizAktar(*DBComboDOVIZ);
        ComboDovizAktar(*ComboDOVIZ1);
        ComboDovizAktar(*ComboDOVIZ2);
        CheckKPBDVZAYIR->setVisible(true);
        CheckKPBDVZAYIR->setChecked(ayarBir("STTOPKD"));
    }
    if (ayarBir("DEPOKUL")) DepoComboYukle(*DBComboDEPO);
    // units in the order of the unit query
    TZtAdQuery& b = ds().Birim_Q;
    // An open unit query is refreshed rather than trusted to be current, so units added elsewhere
    // since the last show appear in the list.
    if (!b.active()) b.open();
    else b.refresh();
    DBComboBIRIMI->clear();
    for (b.first(); !b.eof(); b.next()) DBComboBIRIMI->addItem(s(b, "BIRIMI"));
    StokGrupComboYukle(*DBComboBox1);
    if (QWidget* o = findChild<QWidget*>(QStringLiteral("LabelOrnek"))) o->setVisible(true);
    // quantities and currency amounts of the two balance tables
    for (db::DataSet* t : {static_cast<db::DataSet*>(&StDvz_T), static_cast<db::DataSet*>(&StDepo_T)})
        for (int i = 0; i < t->fieldCount(); ++i) {
            db::Field& fl = t->field(i);
            const QString n = fl.name();
            // Text columns are passed over. Amounts, which start with TUT_, and FIYAT_ALIS take
            // the currency format and the rest the quantity format: TUT_KALAN is shown as money,
            // MIK_KALAN as a quantity. The warehouse table has no such amount columns, so its
            // numbers are all quantities.
            if (fl.dataType() != db::FieldType::Float) continue;
            fl.displayFormat = n.startsWith(QLatin1String("TUT_")) || n == QLatin1String("FIYAT_ALIS") ? DvzDisplayFormat
                                                                                                     : MiktarDisplayFormat;
        }
    if (const QString kisayol = ayar("UCSIFIR_HOTKEY"); !kisayol.isEmpty()) UcSifir->setShortcut(QKeySequence(kisayol));
    SrErisimOBJAyar();
    // Rights decide whether the button is seen; whether it can be pressed was settled in kur by
    // the registration of its form.
    BtnKodDegistir->setVisible(YetkiliGiris || anamenu::ModulYetkisi("ST_KOD_DGS"));
    if (k.active() && k.isEmpty()) BakiyeTemizle();
}

bool TK_StokF::kapanabilir() {
    // The question comes before any clean-up, so a refusal leaves the card with its hooks,
    // balances and open flag intact. After consent the hooks are cleared, and ShowRoutine connects
    // them again at the next show.
    if (!KayitKapanisi(kart())) return false;
    BakiyeTemizle();
    StokKartAcik = false;
    YeniKayit = false;
    kancalar(false);
    for (int i = 0; i < 8; ++i)
        stokform::SecimYaz(this, QStringLiteral("Fiyat%1").arg(i + 1), FiyatEtiketleri[i]->text());
    return true;
}

bool TK_StokF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        // The cast gives null for anything that is not a label, and as the list holds no null,
        // indexOf then returns -1. A click on a caption is consumed even if the dialog is
        // cancelled.
        const int i = FiyatEtiketleri.indexOf(qobject_cast<QLabel*>(o));
        if (i >= 0) {
            bool ok = false;
            const QString t =
                QInputDialog::getText(this, U("Giriş"), U("Yeni başlık adını giriniz"), QLineEdit::Normal,
                                      FiyatEtiketleri[i]->text(), &ok);
            if (ok) FiyatBasligiDegistir(i, t);
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut) {
        if (o == DBComboBox1->lineEdit()) Eylem([this] { DBComboBox1Exit(); });
        else if (o == DBComboDEPO->lineEdit()) Eylem([this] { DBComboDEPOExit(); });
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // Ctrl+Delete and Shift+Insert are swallowed before the row grids see them; the plain keys
        // still pass.
        if ((o == GridStokDvz || o == GridStokDepo) &&
            ((k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) ||
             (k->key() == Qt::Key_Insert && (k->modifiers() & Qt::ShiftModifier))))
            return true;
        // For the stock code and the barcode the helper's answer is final: true swallows the key,
        // false lets the edit have it, and the base filter is not asked.
        if (o == DBEdit1 || o == DBEdit27) return stokform::BuyukHarfTusu(w, k);
    }
    return TKartF::eventFilter(o, e);
}

// ---- lookups

void TK_StokF::DBComboBox1Exit() {
    // Checks the group of the card and then brings the sub-groups in line with it. The name is
    // upper-cased on both sides with Turkish rules in the query, so a difference in case alone
    // does not count as a new group. An empty group skips the question but still reloads the
    // sub-groups.
    if (!kart().active()) return;
    const QString grup = s(kart(), "GRUP_ADI");
    if (!grup.isEmpty() &&
        say(QStringLiteral("SELECT COUNT(*) FROM STOKGRUP WHERE UPPERTR(GRUP_ADI) = ?"), {TZtGenelCmp::ZtUpperCase(grup)}) ==
            0) {
        if (evet(tr_("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?"))) {
            // The typed name travels to the group dialog in a global. The local guard object
            // clears it when this block ends, also when an exception leaves it, so a later opening
            // of the dialog does not find an old name.
            EklenecekGrupAdi = grup;
            struct Temizle {
                ~Temizle() { EklenecekGrupAdi.clear(); }
            } temizle;
            GrupAyarla(&ds().StokGrup_S, U("Stok Grupları"), ztcolor::TColor(0x00EEEEDB));
            StokGrupComboYukle(*DBComboBox1);
            ds().StokGrup_Ds.close();
        } else if (kartDuzenleniyor()) {
            // A declined group is removed from the card, but only in edit; the field is not
            // touched in a record that is merely being viewed. In both cases the focus goes back
            // to the combo.
            f(kart(), "GRUP_ADI").clear();
        }
        PageControl1->setCurrentWidget(TabSheet1);
        TZtGenelCmp::SetFocus(DBComboBox1);
    }
    StokAltGrupComboYukle(*DBComboALTGRUP, s(kart(), "GRUP_ADI"));
    const QString alt = s(kart(), "ALTGRUP");
    // A sub-group that is not in the new group's list is replaced by a single space, not by null.
    // Moving a card from a group that has the sub-group "A" to one without it leaves the field at
    // " ".
    if (kartDuzenleniyor() && DBComboALTGRUP->findText(alt) < 0) f(kart(), "ALTGRUP").setValue(QStringLiteral(" "));
}

void TK_StokF::DBComboDEPOExit() {
    if (!kart().active()) return;
    const QString depo = s(kart(), "DEPOADI");
    // An empty or known warehouse ends the check here without moving the focus. The comparison
    // ignores case in the same way as the group check.
    if (depo.isEmpty() ||
        say(QStringLiteral("SELECT COUNT(*) FROM DEPO WHERE UPPERTR(DEPOADI) = ?"), {TZtGenelCmp::ZtUpperCase(depo)}) > 0)
        return;
    if (evet(tr_("Böyle bir depo mevcut değil. Şimdi eklemek ister misiniz?"))) {
        // Passes the name to the warehouse card through a global, cleared by the guard on every
        // way out of the block. When that card is not registered nothing opens, and the list is
        // simply reloaded.
        YeniDepoAdi = depo;
        struct Temizle {
            ~Temizle() { YeniDepoAdi.clear(); }
        } temizle;
        if (kayitli("TK_DepoF")) kayitliAc("TK_DepoF");
        DepoComboYukle(*DBComboDEPO);
    } else if (kartDuzenleniyor()) {
        f(kart(), "DEPOADI").clear();
    }
    PageControl1->setCurrentWidget(TabSheet3);
    TZtGenelCmp::SetFocus(DBComboDEPO);
}

// Brings the currency rows to the chosen currency. On a new card the row's symbol is changed and
// left unposted. On a stored card an existing row is made current, and otherwise a row is added
// and posted at once: with just a USD row, choosing EUR adds one, and choosing USD again goes back
// to the first. A stored card without a currency row, or with a blank symbol, is left alone.
void TK_StokF::ComboDOVIZ1Change() {
    TZtAdQuery& d = ds().StokDvz_Ds;
    const QString simge = ComboDOVIZ1->currentText();
    if (!d.active() || simge.isEmpty()) return;
    if (kart().state() == db::DataSetState::Insert) {
        if (!d.editing()) d.edit();
        f(d, "SIMGE").setValue(simge);
        return;
    }
    if (d.isEmpty() || s(d, "SIMGE").isEmpty()) return;
    if (d.locate(QStringLiteral("SIMGE"), simge)) return;
    d.append();
    f(d, "SIMGE").setValue(simge);
    d.post();
}

void TK_StokF::FiyatBasligiDegistir(int i, const QString& Baslik) {
    // An empty caption is refused, so the old one stays. Captions are stored under keys counted
    // from 1: index 0 is saved as Fiyat1, index 7 as Fiyat8, the keys kur reads them from.
    if (i < 0 || i >= FiyatEtiketleri.size() || Baslik.isEmpty()) return;
    FiyatEtiketleri[i]->setText(Baslik);
    stokform::SecimYaz(this, QStringLiteral("Fiyat%1").arg(i + 1), Baslik);
}

// ---- actions

void TK_StokF::KartBul() {
    // The search puts the picked stock into the same dataset the card edits, so an unfinished
    // record has to be settled first.
    if (kartDuzenleniyor()) {
        stokform::Uyari(U("Lütfen Stok kart kaydını tamamlayınız"), "Dikkat");
        return;
    }
    StokAraSec(this);
}

void TK_StokF::KopyalaClick() {
    if (kartDuzenleniyor()) {
        stokform::Uyari(U("Öncelikle Stok kaydını tamamlayınız..."), "Dikkat");
        return;
    }
    if (!kart().active() || kart().isEmpty()) {
        stokform::Uyari(U("Öncelikle Stok kaydı yapmalısınız..."), "Dikkat");
        return;
    }
    // The source is read again into the totals query, because append moves the card to a blank
    // record and its values would no longer be there to copy. The stock code for the message is
    // taken for the same reason before the append. Sharing the query is fine here, as it is closed
    // again below.
    TZtAdQuery& q = ds().StokHr_Topla;
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU = :BLSTKODU"));
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(f(kart(), "BLSTKODU").value());
    q.open();
    const QString kaynak = s(q, "STOKKODU");
    // The key and the stock code are left out of the copy because they must be the new card's own,
    // and the picture key so that the two cards do not point to one picture. The card stays in
    // insert until the user saves it.
    kart().append();
    // a copy is new: nobody edited or approved it yet
    TZtGenelCmp::AssignDsRecord(q, kart(),
                                {QStringLiteral("BLSTKODU"), QStringLiteral("STOKKODU"), QStringLiteral("BLRSKODU"),
                                 QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN"), QStringLiteral("ONAY_KODU")});
    q.close();
    stokform::Uyari(kaynak + U(" Stok kaydı yeni bir kayıt olarak kopyalandı.") + QLatin1Char('\n') +
                        U("Şu anda kopya stok üzerindesiniz, düzenlemeleri yapıp kaydediniz."),
                    "Bilgi");
    // Shows the copied default currency in the price group. Since the card is being inserted,
    // ComboDOVIZ1Change takes its first branch and writes the symbol into the current currency
    // row.
    ComboDOVIZ1->setCurrentText(s(kart(), "DVZBRM"));
    ComboDOVIZ1Change();
}

void TK_StokF::BarkodOlusturClick() {
    if (!kart().active()) return;
    QString barkod = s(kart(), "BARKODU");
    // A barcode already on the card is used as the starting value; an empty one gets the next
    // number from the generator. A negative number means the generator failed, and its message is
    // raised as an error before the card is touched.
    if (barkod.isEmpty()) {
        QString hata;
        const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("BARKODNO_GEN"), 1, &hata);
        if (n < 0) throw db::Error(hata);
        barkod = QString::number(n);
    }
    if (!BarkodOlustur(qint16(ayar("BARKOD_TIPI").toInt()), ayar("BARKOD_EANULKE"), barkod, ayarBir("BARKOD_CHECKSUM")))
        return;
    // Reached only when the barcode was made. post saves the whole card, so other changes the user
    // has not saved yet go in with the barcode.
    if (!kart().editing()) kart().edit();
    f(kart(), "BARKODU").setValue(barkod);
    kart().post();
}

void TK_StokF::FotoEkle(const QString& Dosya) {
    if (!kart().active() || kart().isEmpty() || kartDuzenleniyor()) return;
    // The picture is stored before the card is changed, so a failure while saving it leaves the
    // card's picture key as it was. The current key is passed in, and the key that comes back is
    // the one written to the card and used to show the picture.
    const double kod = ResimKaydet(D_Genel->Resim_DB, f(kart(), "BLRSKODU").asFloat(), Dosya);
    kart().edit();
    f(kart(), "BLRSKODU").setValue(kod);
    kart().post();
    ::ResimGoster(Image1, ResimOku(D_Genel->Resim_DB, kod));
}

void TK_StokF::FotoGoster() {
    // A closed card counts as having no picture, and so does a key of zero; the negated comparison
    // covers both.
    const double kod = kart().active() ? f(kart(), "BLRSKODU").asFloat() : 0;
    if (!(kod > 0)) {
        stokform::Uyari(U("Resim eklenmemiş"), "Dikkat");
        return;
    }
    ResimTamBoy(this, ResimOku(D_Genel->Resim_DB, kod));
}

void TK_StokF::FotoKaldir() {
    if (!kart().active() || !(f(kart(), "BLRSKODU").asFloat() > 0)) {
        stokform::Uyari(U("Resim eklenmemiş"), "Dikkat");
        return;
    }
    // The data module does the removal; the box is cleared afterwards, so the picture stays on
    // screen if that step raises an error.
    ds().ResimKaldir();
    ::ResimGoster(Image1, QImage());
}

void TK_StokF::KodDegistir() {
    if (kartDuzenleniyor()) {
        stokform::Uyari(U("Öncelikle kaydı tamamlayınız."), "Dikkat");
        return;
    }
    // The key is read as a floating number, so it is written out in plain digits. Without the 'f'
    // format a key such as 12345678 would become 1.23457e+07 and could not be found again.
    const QString kod = s(kart(), "STOKKODU"), key = QString::number(f(kart(), "BLSTKODU").asFloat(), 'f', 0);
    anamenu::FormuAc(QStringLiteral("TK_KartKoduDegistirF"), [kod, key](QWidget* form) {
        // The method is called by name, since the form's class is not known here; it must be
        // invokable through Qt's meta-object and take two strings. The refresh that follows brings
        // a changed code into the card.
        QMetaObject::invokeMethod(form, "StokAyarla", Q_ARG(QString, kod), Q_ARG(QString, key));
    });
    kart().refresh();
}

void TK_StokF::DevirGirisi(bool Doviz) {
    // A card still being inserted has no stored record for a carry-over to belong to. Editing an
    // existing card does not block the entry.
    if (kart().state() == db::DataSetState::Insert) {
        stokform::Uyari(U("Öncelikle Stok kaydını tamamlayınız.."), "Dikkat");
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_StokDevirF"), [Doviz](QWidget* form) {
        // The property tells the carry-over form whether to work in foreign or in local currency.
        // It is set in the preparation callback, as the form is opened through the registry and
        // has no typed access here.
        form->setProperty("DovizDevri", Doviz);
    });
}

// ---- statistics and balances

void TK_StokF::KpbIstatistikGoster() {
    if (!kart().active() || kart().isEmpty()) return;
    // The results come back in the global StokIstatistik, which the currency statistics use as
    // well, so they are copied out at once. The last argument passes on whether local and currency
    // movements are to be kept apart.
    ds().IstatistikAyarla(f(kart(), "BLSTKODU").asFloat(), true, QString(), CheckKPBDVZAYIR->isChecked());
    const TStokIstatistik& i = StokIstatistik;
    const long double v[] = {i.SonAlisFiyati,   i.OrtAlisFiyati,   i.AgirlikliOrtAlisFiyati, i.EnUcuzAlisFiyati,
                             i.EnPahaliAlisFiyati, i.SonSatisFiyati, i.OrtSatisFiyati, i.AgirlikliOrtSatisFiyati,
                             i.EnUcuzSatisFiyati, i.EnPahaliSatisFiyati};
    GroupKPBIST->setVisible(true);
    for (int n = 0; n < 10; ++n) {
        KpbIstatistik[n]->SetDisplayFormat(FiyatDisplayFormat);
        KpbIstatistik[n]->SetValue(double(v[n]));
    }
}

void TK_StokF::DvzIstatistikGoster() {
    if (!kart().active() || kart().isEmpty()) return;
    const QString simge = ComboDOVIZ2->currentText();
    TZtAdQuery& d = ds().StokDvz_Ds;
    // Makes the chosen currency's row current before the calculation; when the card has no such
    // row, the calculation still gets the symbol.
    if (d.active()) d.locate(QStringLiteral("SIMGE"), simge);
    ds().IstatistikAyarla(f(kart(), "BLSTKODU").asFloat(), false, simge, false);
    const TStokIstatistik& i = StokIstatistik;
    const long double v[] = {i.SonAlisFiyati,   i.OrtAlisFiyati,   i.AgirlikliOrtAlisFiyati, i.EnUcuzAlisFiyati,
                             i.EnPahaliAlisFiyati, i.SonSatisFiyati, i.OrtSatisFiyati, i.AgirlikliOrtSatisFiyati,
                             i.EnUcuzSatisFiyati, i.EnPahaliSatisFiyati};
    GroupDVZIST->setVisible(true);
    for (int n = 0; n < 10; ++n) {
        DvzIstatistik[n]->SetDisplayFormat(DvzDisplayFormat);
        DvzIstatistik[n]->SetValue(double(v[n]));
        // The sign beside each value is written together with it, so the figures stay labelled
        // with the currency they were calculated for even after the combo is changed.
        DvzIstatistikSimge[n]->setText(simge);
    }
}

void TK_StokF::StokBakiyeGoster() {
    if (!kart().active() || kart().isEmpty()) return;
    const double key = f(kart(), "BLSTKODU").asFloat();
    // Each call of a totals routine refills this one query, so values needed later, such as dK,
    // are copied to locals before the next call. Reordering the steps below without keeping that
    // in mind would read the wrong totals.
    TZtAdQuery& t = ds().StokHr_Topla;
    const int mq = miktarOnd(), aq = kpbOnd();
    auto mik = [](double v) { return db::formatFloat(MiktarDisplayFormat, v); };
    auto tut = [](double v) { return db::formatFloat(KpbDisplayFormat, v); };
    auto yaz = [this](const char* ad, const QString& t) { Bakiye(ad)->setText(t); };
    // 1. carry-over rows
    ds().StokHareketTopla(key, 2, QDate());
    const double dK = f(t, "KPB_GMIK").asFloat();
    for (const char* n : {"LblDEVIRKPB", "LblKPBMIKDEVIR", "LblGENDEVIR"}) yaz(n, mik(dK));
    yaz("LblKPBTUTDEVIR", tut(f(t, "KPB_GTUT").asFloat()));
    // 2. currency carry-over
    double dD = 0;
    // Both the company setting and the card must use currencies. Otherwise dD stays 0 and the sums
    // below remain valid without a special case. Quantities of different currencies can be added,
    // since they count the same stock; the amounts are not summed here.
    if (ayarBir("DVZKUL") && bir(kart(), "DVZKUL")) {
        ds().StokDVZHareketTopla(key, QString(), 2, QDate());
        for (t.first(); !t.eof(); t.next()) dD += f(t, "DVZ_GMIK").asFloat();
        yaz("LblDEVIRDVZ", mik(dD));
        yaz("LblDEVIRTOPLAM", mik(dK + dD));
        yaz("LblGENDEVIR", mik(dK + dD));
    }
    // 3. rows without carry-over
    ds().StokHareketTopla(key, 3, QDate());
    const double g = f(t, "KPB_GMIK").asFloat(), c = f(t, "KPB_CMIK").asFloat();
    yaz("LblKPBMIKGIREN", mik(yuv(g, mq)));
    yaz("LblKPBMIKCIKAN", mik(yuv(c, mq)));
    // With a carry-over of 10, 20 in and 8 out, the local remainder is 20 + 10 - 8 = 22.
    yaz("LblKPBMIKKALAN", mik(yuv(g + dK - c, mq)));
    yaz("LblKPBTUTGIREN", tut(yuv(f(t, "KPB_GTUT").asFloat(), aq)));
    yaz("LblKPBTUTCIKAN", tut(yuv(f(t, "KPB_CTUT").asFloat(), aq)));
    // The stock value counts the currency carry-over as well and is priced at the card's first
    // purchase price, not taken from the movement amounts. With 20 in, 8 out, carry-overs of 10
    // and 5 and a price of 2.5, q is 27 and the value 67.5.
    const double q = yuv(g - c + dK + dD, 3);
    yaz("LblKPBTUTKALAN", tut(yuv(f(kart(), "FIYAT_ALIS").asFloat() * q, aq)));
    // 4. general quantities, all rows
    ds().StokHareketTopla(key, 1, QDate());
    const double tg = f(t, "TPLGIREN").asFloat(), tc = f(t, "TPLCIKAN").asFloat();
    yaz("LblGENGIREN", mik(yuv(tg, mq)));
    yaz("LblGENCIKAN", mik(yuv(tc, mq)));
    yaz("LblGENKALAN", mik(yuv(tg - tc + dK + dD, mq)));
    // 5. the second unit
    const double carpan = f(kart(), "BIRIM_CARPAN").asFloat();
    // Skipped when the ratio is zero, which would mean a division by zero; the labels then keep
    // the text they had.
    if (carpan > 0) {
        auto ik = [carpan](double v) {
            return db::formatFloat(Birim2DisplayFormat, yuv(v / carpan, Birim2Hassasiyeti));
        };
        yaz("LblGEN2DEVIR", ik(dK + dD));
        yaz("LblGEN2GIREN", ik(tg));
        yaz("LblGEN2CIKAN", ik(tc));
        yaz("LblGEN2KALAN", ik(tg - tc + dK + dD));
    }
    t.close();
}

void TK_StokF::DovizBakiyeGoster() {
    if (!kart().active() || kart().isEmpty()) return;
    const double key = f(kart(), "BLSTKODU").asFloat();
    db::MemDataSet& m = StDvz_T;
    if (!m.active()) m.open();
    // Emptying the table first makes a second press of the button start afresh instead of adding
    // to the old rows. Drawing is held back while it fills, and the guard object turns it on again
    // even if an exception ends the routine.
    m.emptyDataSet();
    m.disableControls();
    struct Ac {
        db::DataSet& d;
        ~Ac() { d.enableControls(); }
    } ac{m};
    TZtAdQuery& t = ds().StokHr_Topla;
    TZtAdQuery& d = ds().StokDvz_Ds;
    // Leaves the table in edit or insert on the row of the given currency, so the caller must
    // post. A new row starts with zeros because the second pass reads MIK_DEVIR, and a currency
    // without a carry-over has to give 0 there. FIYAT_ALIS is set by the caller.
    auto satir = [&m](const QString& simge) {
        if (m.locate(QStringLiteral("SIMGE"), simge)) {
            m.edit();
            return;
        }
        m.append();
        f(m, "SIMGE").setValue(simge);
        for (const char* n : {"MIK_DEVIR", "MIK_GIREN", "MIK_CIKAN", "MIK_KALAN", "TUT_DEVIR", "TUT_GIREN",
                              "TUT_CIKAN", "TUT_KALAN"})
            f(m, n).setValue(0.0);
    };
    // Looks up the card's purchase price in that currency and gives 0 when there is no row for it,
    // which makes the remaining amount 0 as well. The lookup moves the current row of the card's
    // currency list.
    auto alis = [&d](const QString& simge) {
        return d.active() && d.locate(QStringLiteral("SIMGE"), simge) ? f(d, "FIYAT_ALIS").asFloat() : 0.0;
    };
    // pass 1: carry-over rows; pass 2: the others
    for (int gecis = 2; gecis <= 3; ++gecis) {
        ds().StokDVZHareketTopla(key, QString(), gecis, QDate());
        // The totals are copied out before the second loop starts, so nothing done while filling
        // the table depends on the position of the shared query.
        QList<QVariantList> satirlar;
        for (t.first(); !t.eof(); t.next())
            satirlar << QVariantList{s(t, "DVZBRM"), f(t, "DVZ_GMIK").asFloat(), f(t, "DVZ_CMIK").asFloat(),
                                     f(t, "DVZ_GTUT").asFloat(), f(t, "DVZ_CTUT").asFloat()};
        for (const QVariantList& r : satirlar) {
            const QString simge = r[0].toString();
            satir(simge);
            const double fiyat = alis(simge);
            f(m, "FIYAT_ALIS").setValue(fiyat);
            // The first pass sets the remainder to the carry-over, so a currency without movements
            // is already complete. The second one replaces it: a USD carry-over of 10 with 5 in
            // and 3 out gives 10, then 10 + 5 - 3 = 12.
            if (gecis == 2) {
                f(m, "MIK_DEVIR").setValue(r[1]);
                f(m, "MIK_KALAN").setValue(r[1]);
                f(m, "TUT_DEVIR").setValue(r[3]);
            } else {
                f(m, "MIK_GIREN").setValue(r[1]);
                f(m, "MIK_CIKAN").setValue(r[2]);
                f(m, "MIK_KALAN").setValue(f(m, "MIK_DEVIR").asFloat() + r[1].toDouble() - r[2].toDouble());
                f(m, "TUT_GIREN").setValue(r[3]);
                f(m, "TUT_CIKAN").setValue(r[4]);
            }
            // The remaining amount is the remaining quantity at the purchase price, not the
            // difference of the amounts: 12 left at 4 gives 48.
            f(m, "TUT_KALAN").setValue(f(m, "MIK_KALAN").asFloat() * fiyat);
            m.post();
        }
    }
    t.close();
}

void TK_StokF::DepoBakiyeGoster() {
    if (!kart().active() || kart().isEmpty() || kart().state() == db::DataSetState::Insert) {
        stokform::Uyari(U("Öncelikle Stok kaydını tamamlayınız..."), "Dikkat");
        return;
    }
    const double key = f(kart(), "BLSTKODU").asFloat();
    db::MemDataSet& m = StDepo_T;
    if (!m.active()) m.open();
    m.emptyDataSet();
    // A row added for either source fills only part of the columns, and the formula for MIK_KL
    // reads the others, so they all start at zero.
    auto sifirla = [&m] {
        for (const char* n : {"MIK_GR", "MIK_CK", "MIK_KL", "MIKTR_GR", "MIKTR_CK", "MIKTAR_DEVIR"})
            f(m, n).setValue(0.0);
    };
    TZtAdQuery& sd = ds().StokDepo_Ds;
    // Opens the card's warehouse rows itself when they are not loaded yet, so the balance does not
    // depend on the tab having been used.
    if (!sd.active()) detayAc(sd, "STOKDEPO", "BLSTKODU", key);
    for (sd.first(); !sd.eof(); sd.next()) {
        m.append();
        sifirla();
        f(m, "DEPOKODU").setValue(f(sd, "DEPOKODU").value());
        f(m, "DEPOADI").setValue(f(sd, "DEPOADI").value());
        const double dv = f(sd, "DEVIR_MIKTAR").asFloat(), gr = f(sd, "MIKTAR_TRGIREN").asFloat(),
                     ck = f(sd, "MIKTAR_TRCIKAN").asFloat();
        f(m, "MIKTAR_DEVIR").setValue(dv);
        f(m, "MIKTR_GR").setValue(gr);
        f(m, "MIKTR_CK").setValue(ck);
        // A first remainder from carry-over and transfers, which stands for warehouses without
        // movements: 100 carried over, 20 transferred in and 5 out give 115.
        f(m, "MIK_KL").setValue(dv + gr - ck);
        m.post();
    }
    TZtAdQuery& t = ds().StokHr_Topla;
    ds().StokDepoHareketTopla(key, QString(), QDate());
    QList<QVariantList> satirlar;
    for (t.first(); !t.eof(); t.next())
        satirlar << QVariantList{s(t, "DEPOADI"), f(t, "GMIK").asFloat(), f(t, "CMIK").asFloat()};
    t.close();
    for (const QVariantList& r : satirlar) {
        const QString ad = r[0].toString();
        // Movements carry the warehouse name and no code, so rows are matched by name. A warehouse
        // that has movements but is not listed on the card gets a row of its own.
        if (m.locate(QStringLiteral("DEPOADI"), ad)) {
            m.edit();
        } else {
            m.append();
            sifirla();
            f(m, "DEPOADI").setValue(ad);
        }
        // The code is fetched from the warehouse table by name. If none is found, the code the row
        // already has is kept.
        const QVariant kod =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FIRST 1 DEPOKODU FROM DEPO WHERE DEPOADI = ?"), {ad});
        if (!kod.isNull()) f(m, "DEPOKODU").setValue(kod);
        f(m, "MIK_GR").setValue(r[1]);
        f(m, "MIK_CK").setValue(r[2]);
        // Replaces the first remainder with the full one. With 100 carried over, transfers of 20
        // in and 5 out, and movements of 30 in and 40 out, it is 100 + 20 + 30 - (5 + 40) = 105.
        f(m, "MIK_KL").setValue(f(m, "MIKTAR_DEVIR").asFloat() + f(m, "MIKTR_GR").asFloat() + r[1].toDouble() -
                                (f(m, "MIKTR_CK").asFloat() + r[2].toDouble()));
        m.post();
    }
}

// ---- sequential access and jumps

void TK_StokF::SrErisimOBJAyar() {
    // The stepping buttons make sense only above a form with a list of stocks. The two movement
    // flags are not in this test, so the panel stays hidden when the card was opened over one of
    // those forms alone.
    PanelSrErisim->setVisible(StokListeAcik || EnvanterAcik || Envanter2Acik || StGCrapAcik);
}

void TK_StokF::SiraliErisim(int Yon) {
    // The stock list's own query is the fallback. A registered list whose flag is up takes its
    // place, and with several open the one registered last wins. Without an open list nothing
    // happens.
    db::DataSet* liste = StokListeAcik ? &ds().Stok_Ara2_Ds : nullptr;
    for (const auto& [bayrak, l] : siraliListeler())
        if (*bayrak) liste = l;
    if (!liste || !liste->active()) return;
    // 0 and 1 move towards the start, 2 and 3 towards the end, so each pair shares one border
    // check. At the border the user is told and the card stays as it is.
    if (Yon <= 1) {
        if (liste->bof()) {
            stokform::Uyari(U("Şu an ilk kayıttasınız..."), "Bilgi");
            return;
        }
        if (Yon == 0) liste->first();
        else liste->prior();
    } else {
        if (liste->eof()) {
            stokform::Uyari(U("Şu an son kayıttasınız..."), "Bilgi");
            return;
        }
        if (Yon == 3) liste->last();
        else liste->next();
    }
    TZtAdQuery& k = ds().Stok_Ds;
    // The list's current key replaces the card's query, which then holds that single record. The
    // query is closed before its text is changed.
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU = :BLSTKODU"));
    k.paramByName(QStringLiteral("BLSTKODU")).setValue(liste->fieldByName(QStringLiteral("BLSTKODU")).value());
    k.open();
}

void TK_StokF::Atla(QAction* Eylem) {
    // The parameter has the same name as the helper function Eylem and hides it inside this
    // method. An action without a row in the table is ignored.
    const Hedef* h = nullptr;
    for (const Hedef& x : kHedefler)
        if (Eylem->objectName() == QLatin1String(x.eylem)) h = &x;
    if (!h) return;
    if (kartDuzenleniyor()) {
        stokform::Uyari(U("Lütfen Stok kart kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (!kart().active() || kart().isEmpty()) {
        stokform::Uyari(U("Öncelikle Stok kart kaydetmelisiniz."), "Dikkat");
        return;
    }
    // The target is already open below this card, so it is not opened again. The card closes and
    // leaves the target's code behind, by which the forms in between can tell whether to close
    // too.
    if (*h->bayrak) {
        FormZinciriKapat = true;
        StokFormHedef = h->kod;
        close();
        return;
    }
    // 21 means the card itself and serves as a marker. It is set before the other form opens, so a
    // different value afterwards shows that a jump was made from there. The optional flag has to
    // be raised before the opening as well, for the new form to find it.
    StokFormHedef = 21;
    if (h->ekstra) *h->ekstra = true;
    if (h->kod == 22) StokHrGoster();
    else kayitliAc(h->sinif);
    // If the marker is unchanged or no chain is closing, the card is prepared again and stays. If
    // a form above left, say, 23 with FormZinciriKapat set, the target lies further down and this
    // card closes as well.
    if (StokFormHedef == 21 || !FormZinciriKapat) ShowRoutine();
    else close();
}
