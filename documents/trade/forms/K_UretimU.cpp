/*
 * Edits a production recipe, a header for the product plus its lines of material and labour, and
 * starts production runs from it. Both parts live in datasets of the data module: bound controls
 * write to them directly, while the plain currency and warehouse controls are written by their
 * handlers and refreshed by DovizObjAyarla and DepoObjAyar. The first show opens the data and sets
 * up the panels, and a deferred step may then load or create the recipe of an order line's stock.
 * Search forms hand their pick back through globals that are set to -1 beforehand. The unit cost
 * and the run itself are left to the data module, and closing asks about an unsaved header.
 */
#include "documents/trade/forms/K_UretimU.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/trade/forms/A_UretimAraU.h"
#include "documents/trade/forms/F_UrRaporU.h"
#include "documents/trade/forms/K_OtomatikUretU.h"
#include "documents/trade/D_SiparisU.h"
#include "platform/AppException.h"
#include "platform/Clock.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/services/FiyatListesiAdlari.h"
#include "stock/forms/StokCombo.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "stock/TopluSeriNo.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using belgef::adli;
using belgef::bagli;

namespace {

// Falls back to the source text while ZtGenel1 does not exist, so labels can be built without the
// translator.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Dereferences D_Uretim without a test, so code that may run without the data module has to check
// the pointer before calling this or satirlar().
db::DataSet& recete() { return D_Uretim->Uretim_Ds; }
db::DataSet& satirlar() { return D_Uretim->UretimHr_Ds; }
// Gives an empty string while the settings dataset is closed, so the comparisons with "1" read
// such a setting as switched off.
QString liste_ayar(const char* n) {
    return D_Genel && D_Genel->Ayar_Ds.active() ? D_Genel->Ayar_Ds.fieldByName(QLatin1String(n)).asString() : QString();
}
// A field without a column in the grid is passed over, so callers need not check first.
void kolonGizle(TZTRXDBGrid& g, const char* Alan, bool Gizli) {
    const int i = g.ColumnByFieldName(QLatin1String(Alan));
    if (i >= 0) g.setColumnHidden(i, Gizli);
}
// Sets a flag for the length of a scope and puts the former value back, also when an exception
// leaves the scope. Because it restores the old value instead of writing false, nested uses keep
// the outer setting. It holds a reference, so the flag has to outlive the object.
struct Bayrak {
    bool& b;
    bool onceki;
    Bayrak(bool& B, bool V) : b(B), onceki(B) { b = V; }
    ~Bayrak() { b = onceki; }
};
// Leaves the recipe header in insert or edit, so that callers can write fields at once. An empty
// dataset has no row to edit and gets an insert instead; a header already being edited is left as
// it is, with its unsaved values.
void receteDuzenle() {
    if (!recete().active()) D_Uretim->UretimlerAc();
    if (!recete().editing()) {
        if (recete().isEmpty()) recete().insert();
        else recete().edit();
    }
}

} // namespace

// kur() has to come first: eylemler() puts its toolbar into the layout that kur() creates.
TK_UretimF::TK_UretimF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_UretimF"));
    resize(900, 620);
    kur();
    eylemler();
}

// Clears the global only while it still points here, so destroying an old form does not cut off a
// newer one that has taken its place.
TK_UretimF::~TK_UretimF() {
    if (K_UretimF == this) K_UretimF = nullptr;
}

// Builds the controls and connects them. Without the data module the data source is null and the
// controls are created unbound. The visibility of the currency, warehouse and run parts is not
// decided here but in FormShow and DovizObjAyarla.
void TK_UretimF::kur() {
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ana->addWidget(ZTFormHeader1);
    db::DataSource* u = D_Uretim ? &D_Uretim->Uretim_S : nullptr;
    auto* ust = adli(new QGroupBox(T(" Üretilecek Ürün Bilgisi "), this), "GroupBox1");
    auto* g = new QGridLayout(ust);
    DBEditSTOKKODU = bagli(new TsDBEdit(ust), "DBEditSTOKKODU", u, "STOKKODU");
    DBEditCINSI = bagli(new TsDBEdit(ust), "DBEditCINSI", u, "CINSI");
    // Code and name come from the stock search, which writes them together with BLSTKODU. Typing
    // here would let the three drift apart.
    for (TsDBEdit* e : {DBEditSTOKKODU, DBEditCINSI}) e->setReadOnly(true);
    DBEditURTKODU = bagli(new TsDBEdit(ust), "DBEditURTKODU", u, "URTKODU");
    belgef::buyukHarfle(DBEditURTKODU);
    DBEditOZEL_KODU = bagli(new TsDBEdit(ust), "DBEditOZEL_KODU", u, "OZEL_KODU");
    DBEditISCILIK = bagli(new TsDBEdit(ust), "DBEditISCILIK", u, "ISCILIK");
    auto* stokBul = adli(new QPushButton(T("Stok bul (F5)"), ust), "SpeedButton1");
    // In a dialog Enter can press an autoDefault button. Enter is meant to move between the fields
    // here, so the buttons of this form give that up.
    stokBul->setAutoDefault(false);
    int r = 0;
    for (auto [baslik, kontrol] : {std::pair<const char*, QWidget*>{"Stok Kodu", DBEditSTOKKODU},
                                   {"Stok Adı", DBEditCINSI},
                                   {"Üretim Kodu", DBEditURTKODU},
                                   {"Özel Kodu", DBEditOZEL_KODU},
                                   {"İşçilik Oranı", DBEditISCILIK}}) {
        g->addWidget(new QLabel(T(baslik), ust), r, 0);
        g->addWidget(kontrol, r++, 1);
    }
    g->addWidget(stokBul, 0, 2);
    // From here to the warehouse combo the controls are plain Qt widgets without a binding. Their
    // handlers carry clicks into the recipe, and DovizObjAyarla and DepoObjAyar carry the recipe
    // back into them.
    DBCheckDVZKUL = adli(new QCheckBox(T("Döviz Kullan"), ust), "DBCheckDVZKUL");
    DBRadioKPBDVZ = adli(new QGroupBox(ust), "DBRadioKPBDVZ");
    auto* rl = new QHBoxLayout(DBRadioKPBDVZ);
    RadioKPB = adli(new QRadioButton(T("KPB"), DBRadioKPBDVZ), "RadioKPB");
    RadioDVZ = adli(new QRadioButton(T("Döviz"), DBRadioKPBDVZ), "RadioDVZ");
    rl->addWidget(RadioKPB);
    rl->addWidget(RadioDVZ);
    DBComboDoviz = adli(new QComboBox(ust), "DBComboDoviz");
    DBComboDoviz->setFocusPolicy(Qt::ClickFocus);  // chosen with the mouse
    LabelUyari = adli(new QLabel(T("Bu özellik için seçilen stok kartında döviz kullanılması gerekir. Aksi taktirde "
                                   "Stok Hareket Tutarı 0 olarak kaydedilecektir."),
                                 ust),
                      "LabelUyari");
    LabelUyari->setWordWrap(true);
    g->addWidget(DBCheckDVZKUL, 1, 2);
    g->addWidget(DBRadioKPBDVZ, 2, 2);
    g->addWidget(DBComboDoviz, 3, 2);
    g->addWidget(LabelUyari, 5, 0, 1, 3);
    GroupBoxDEPO = adli(new QGroupBox(T(" Depo Ayarları "), ust), "GroupBoxDEPO");
    auto* dl = new QHBoxLayout(GroupBoxDEPO);
    DBCheckDEPO_KUL = adli(new QCheckBox(T("Depo Kullan"), GroupBoxDEPO), "DBCheckDEPO_KUL");
    DBComboDEPO = adli(new QComboBox(GroupBoxDEPO), "DBComboDEPO");
    dl->addWidget(DBCheckDEPO_KUL);
    dl->addWidget(DBComboDEPO, 1);
    g->addWidget(GroupBoxDEPO, 4, 2);
    ana->addWidget(ust);
    // The plain controls write only while the header is in insert or edit; a click on them does
    // not start an edit by itself.
    auto duzenlemede = [] { return D_Uretim && recete().active() && recete().editing(); };
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, [this, duzenlemede](bool on) {
        if (ayarlaniyor_) return;
        // Outside an edit the click is undone on screen: the refresh sets the box back to the
        // stored value.
        if (!duzenlemede()) return DovizObjAyarla();
        db::DataSet& u = recete();
        F(u, "DVZKUL").setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
        // Switching currency off also returns the recipe to local money (KPBDVZ "1") and drops its
        // symbol, so no foreign setting stays behind the cleared box.
        if (!on) {
            F(u, "KPBDVZ").setValue(QStringLiteral("1"));
            F(u, "DVZBRM").clear();
        }
        DovizObjAyarla();
    });
    // KPBDVZ holds "1" for local money and "0" for foreign money. The refresh afterwards swaps
    // price columns and totals to match, or restores the old choice when nothing could be written.
    for (QRadioButton* r : {RadioKPB, RadioDVZ})
        connect(r, &QRadioButton::clicked, this, [this, duzenlemede, r] {
            if (ayarlaniyor_) return;
            if (duzenlemede()) F(recete(), "KPBDVZ").setValue(r == RadioKPB ? QStringLiteral("1") : QStringLiteral("0"));
            DovizObjAyarla();
        });
    connect(DBComboDoviz, &QComboBox::textActivated, this, belgef::sinirda([this, duzenlemede] {
                if (ayarlaniyor_ || !duzenlemede()) return DovizObjAyarla();
                db::DataSet& u = recete();
                const QString simge = DBComboDoviz->currentText().trimmed();
                F(u, "DVZBRM").setValue(simge);
                // an edited recipe's lines take the new currency
                if (u.state() != db::DataSetState::Edit || !satirlar().active()) return;
                // UretimToplamHesaplaniyor stays true for the whole loop, although each line is
                // posted separately. The guard gives the flag its former value back even if one of
                // the posts throws.
                Bayrak b(UretimToplamHesaplaniyor, true);
                // Walks the dataset the grid is showing, so the current line is no longer the one
                // the user was on when the loop ends.
                for (satirlar().first(); !satirlar().eof(); satirlar().next()) {
                    satirlar().edit();
                    F(satirlar(), "DVZBRM").setValue(simge);
                    satirlar().post();
                }
            }));
    // DepoObjAyar runs even when nothing was written, so a click outside an edit falls back to the
    // stored value and the warehouse combo is enabled or disabled to match.
    connect(DBCheckDEPO_KUL, &QCheckBox::clicked, this, [this, duzenlemede](bool on) {
        if (!ayarlaniyor_ && duzenlemede()) F(recete(), "DEPO_KUL").setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
        DepoObjAyar();
    });
    connect(DBComboDEPO, &QComboBox::textActivated, this, [this, duzenlemede](const QString& t) {
        if (!ayarlaniyor_ && duzenlemede()) F(recete(), "DEPO_ADI").setValue(t);
    });

    // The button column displays DEPO_KUL_C, while its click handler below writes DEPO_KUL. The
    // columns marked kDoviz are the ones shown or hidden together as the recipe changes between
    // local and foreign money.
    ZTRXDBGrid1 = belgef::satirGridi(this, D_Uretim ? &D_Uretim->UretimHr_S : nullptr,
                                     QList<belgef::SatirKolonu>{{"STOKKODU", "Stok Kodu", belgef::kSalt},
                                                                {"CINSI", "Stok Adı"},
                                                                {"BIRIMI", "Birimi"},
                                                                {"MIKTARI", "Miktarı"},
                                                                {"FIRE", "Fire"},
                                                                {"KPB_FIYAT", "KPB Fiyatı"},
                                                                {"KPB_TUTAR", "KPB Tutarı", belgef::kSalt},
                                                                {"DVZBRM", "Simge", belgef::kDoviz},
                                                                {"DVZ_FIYAT", "Dvz.Fiyat", belgef::kDoviz},
                                                                {"DVZ_TUTAR", "Dvz.Tutar", belgef::kDoviz | belgef::kSalt},
                                                                {"DEPO_KUL_C", "Depo Kul.", belgef::kDugme},
                                                                {"DEPO_ADI", "Depo Adı"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    // The currency columns start hidden; DovizObjAyarla brings them in once a recipe priced in
    // foreign money is shown.
    belgef::dovizKolonlari(*ZTRXDBGrid1, false);
    // the cell button of "Depo Kul." turns the line's warehouse use on and off
    ZTRXDBGrid1->OnEditButtonClick = [](TZTRXDBGrid&) {
        belgef::sinirda([] {
            db::DataSet& l = satirlar();
            if (!l.active() || l.isEmpty()) return;
            // The click may start an edit of the line but does not post it. That is left to the
            // column exit below or to the next action that posts a pending line.
            if (!l.editing()) l.edit();
            // Anything other than "1", an empty field included, turns into "1" on the first click.
            F(l, "DEPO_KUL").setValue(F(l, "DEPO_KUL").asString() == QLatin1String("1") ? QStringLiteral("0")
                                                                                        : QStringLiteral("1"));
        })();
    };
    // the currency symbol comes from its pick list only; Enter moves on as Tab does
    ZTRXDBGrid1->OnKeyPress = [](TZTRXDBGrid& g, QKeyEvent& e) {
        if (belgef::DuzEnter(e)) {
            // The event can live on the stack because sendEvent delivers it before returning; a
            // posted event would have to be allocated on the heap.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(&g, &tab);
            return true;
        }
        return belgef::HucreyeYazar(e) && g.SelectedFieldName() == QLatin1String("DVZBRM");
    };
    // leaving a column posts a line that has a stock or a name
    ZTRXDBGrid1->OnColExit = [](TZTRXDBGrid&) {
        // A labour line has a name but no stock code, so the name alone is enough to post it. A
        // line with neither, such as code 0 and a blank name, stays in edit while the user moves
        // through its columns.
        db::DataSet& l = satirlar();
        if (l.active() && l.editing() &&
            (F(l, "BLSTKODU").asFloat() > 1 || !F(l, "CINSI").asString().trimmed().isEmpty()))
            l.post();
    };
    ana->addWidget(ZTRXDBGrid1, 1);
    auto* toplamlar = new QHBoxLayout;
    // The local and foreign totals panels share one row, and DovizObjAyarla shows exactly one of
    // them at a time.
    GroupBoxKPB = belgef::toplamPaneli(this, "GroupBoxKPB", u,
                                       {{"Label10", "Mamül Toplamı", "KPB_ARATUTAR"},
                                        {"Label11", "İşçilik Toplamı", "KPB_ISCTOPTUTAR"},
                                        {"Label12", "Genel Toplam", "KPB_TOPTUTAR"}});
    GroupBoxDVZ = belgef::toplamPaneli(this, "GroupBoxDVZ", u,
                                       {{"Label13", "Mamül Toplamı", "DVZ_ARATUTAR"},
                                        {"Label14", "İşçilik Toplamı", "DVZ_ISCTOPTUTAR"},
                                        {"Label15", "Genel Toplam", "DVZ_TOPTUTAR"}});
    toplamlar->addWidget(GroupBoxKPB);
    toplamlar->addWidget(GroupBoxDVZ);
    ana->addLayout(toplamlar);

    PanelURETIM = adli(new QGroupBox(this), "PanelURETIM");
    auto* p = new QGridLayout(PanelURETIM);
    Edit1 = adli(new QLineEdit(PanelURETIM), "Edit1");
    Edit1->setMaxLength(200);
    DateEditUT = adli(new QDateEdit(PanelURETIM), "DateEditUT");
    DateEditUT->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEditUT->setCalendarPopup(true);
    SpinEditUA = adli(new QDoubleSpinBox(PanelURETIM), "SpinEditUA");
    // A run is at least one unit, while the waste below may be zero.
    SpinEditUA->setRange(1, 1000000);
    SpinFIRE = adli(new QDoubleSpinBox(PanelURETIM), "SpinFIRE");
    SpinFIRE->setRange(0, 1000000);
    LabelMaliyet = adli(new QLabel(PanelURETIM), "LabelMaliyet");
    IQGrap1 = adli(new QPushButton(T("Adet Üretim Yap"), PanelURETIM), "IQGrap1");
    IQGrap1->setAutoDefault(false);
    p->addWidget(new QLabel(T("Üretim Açıklaması "), PanelURETIM), 0, 0);
    p->addWidget(Edit1, 0, 1, 1, 5);
    p->addWidget(new QLabel(T("Üretim Tarihi"), PanelURETIM), 1, 0);
    p->addWidget(DateEditUT, 1, 1);
    p->addWidget(new QLabel(T("Miktarı"), PanelURETIM), 1, 2);
    p->addWidget(SpinEditUA, 1, 3);
    p->addWidget(new QLabel(T("Fire"), PanelURETIM), 1, 4);
    p->addWidget(SpinFIRE, 1, 5);
    p->addWidget(new QLabel(T("Bir Ürünün Maliyeti : "), PanelURETIM), 2, 0);
    p->addWidget(LabelMaliyet, 2, 1);
    p->addWidget(IQGrap1, 2, 5);
    // The position in this list is what counts, not the text: ZtWinButton1Click reads 0 to 3 as
    // purchase prices, 4 to 7 as sales prices and 8 to 12 as statistics. Inserting or moving an
    // entry means changing that mapping too.
    ComboSTFY = adli(new QComboBox(PanelURETIM), "ComboSTFY");
    for (const char* m : {"Alış Fiyatı -1", "Alış Fiyatı -2", "Alış Fiyatı -3", "Alış Fiyatı -4", "Satış Fiyatı -1",
                          "Satış Fiyatı -2", "Satış Fiyatı -3", "Satış Fiyatı -4", "En son alış fiyatı",
                          "Yıllık ortalama alış fiyatı", "Yıllık ortlm ağır.alış fiyat", "Yıllık en ucuz alış fiyatı",
                          "Yıllık en pahalı alış fiyatı"})
        ComboSTFY->addItem(T(m));
    // Starts without a choice, so that prices are not overwritten from a list the user never
    // picked; the button refuses to run until one is selected.
    ComboSTFY->setCurrentIndex(-1);
    ZtWinButton1 = adli(new QPushButton(T("Geçerli Stok Fiyatlarını Aktar"), PanelURETIM), "ZtWinButton1");
    ZtWinButton1->setAutoDefault(false);
    p->addWidget(new QLabel(T("Aktif Stok Fiyatı"), PanelURETIM), 3, 0);
    p->addWidget(ComboSTFY, 3, 1, 1, 3);
    p->addWidget(ZtWinButton1, 3, 5);
    connect(ZtWinButton1, &QPushButton::clicked, this, belgef::sinirda([this] { ZtWinButton1Click(); }));
    ana->addWidget(PanelURETIM);

    // Enter in the header and run edits moves on like Tab
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditURTKODU, DBEditOZEL_KODU, DBEditISCILIK, Edit1, DateEditUT,
                                                      SpinEditUA, SpinFIRE})
        w->installEventFilter(this);
    connect(stokBul, &QPushButton::clicked, this, belgef::sinirda([this] { IQGrap4Click(); }));
    connect(IQGrap1, &QPushButton::clicked, this, belgef::sinirda([this] { IQGrap1Click(); }));
    // The unit cost depends on both the quantity and the waste, so a change in either one
    // recalculates the label.
    for (QDoubleSpinBox* s : {SpinEditUA, SpinFIRE})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { BirMaliyetGoster(); });
}

// Creates the actions with their shortcuts and the toolbar. Several handlers capture nothing and
// work straight on the datasets, so they check first that the dataset is open and has a row or an
// edit to act on.
void TK_UretimF::eylemler() {
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    DataSetInsertUR = eylem(this, "DataSetInsertUR", "Yeni", K(Qt::CTRL | Qt::Key_F2), "Yeni Üretim Reçetesi (Ctrl+F2)", [] {
        if (!recete().active()) D_Uretim->UretimlerAc();
        recete().insert();
    });
    DataSetDeleteUR = eylem(this, "DataSetDeleteUR", "Sil", K(Qt::CTRL | Qt::Key_F3), nullptr, [] {
        if (recete().active() && !recete().isEmpty()) recete().remove();
    });
    DataSetPostUR = eylem(this, "DataSetPostUR", "Kaydet", K(Qt::ALT | Qt::Key_F2), nullptr, [] {
        // The focused editor is flushed before the state is tested, so a value still being typed
        // becomes part of the saved header.
        belgef::odaktakiniYaz();
        if (recete().active() && recete().editing()) recete().post();
    });
    DataSetCancelUR = eylem(this, "DataSetCancelUR", "Vazgeç", K(Qt::Key_F3), nullptr, [] {
        if (recete().active() && recete().editing()) recete().cancel();
    });
    StokBul1 = eylem(this, "StokBul1", "Stok bul (F5)", K(Qt::Key_F5), nullptr, [this] { IQGrap4Click(); });
    // The two stock actions share StokEkle: false replaces the stock on the current line, true
    // adds a line.
    DataSetEditUZST = eylem(this, "DataSetEditUZST", "Üzerinde bulunduğum satıra Stok ekle ", K(Qt::CTRL | Qt::Key_F6),
                            nullptr, [this] { StokEkle(false); });
    DataSetInsertURHRST = eylem(this, "DataSetInsertURHRST", "Yeni satıra Stok ekle ", K(Qt::Key_F6), nullptr,
                                [this] { StokEkle(true); });
    DataSetDeleteURHR = eylem(this, "DataSetDeleteURHR", "Fatura Hareketini sil ", K(Qt::SHIFT | Qt::Key_F3), nullptr, [] {
        if (satirlar().active() && !satirlar().isEmpty()) satirlar().remove();
    });
    DataSetInsertURHRIS = eylem(this, "DataSetInsertURHRIS", "İşçilik Ekle ", K(Qt::Key_F9), nullptr,
                                [this] { IscilikEkle(); });
    UretimBul = eylem(this, "UretimBul", "Üretim Bul", K(Qt::Key_F7), nullptr, [] {
        // Loading another recipe would pull the current one away from under an open edit, so the
        // search is refused until the header is saved or cancelled.
        if (recete().active() && recete().editing()) return finans::Bilgi(T("Lütfen üretim kaydını tamamlayınız..."));
        // Reset before the search, so that closing it without a pick is not mistaken for the code
        // left by an earlier one.
        SecilenUretimBLKodu = -1;
        anamenu::FormuAc(QStringLiteral("TA_UretimAraF"));
        if (SecilenUretimBLKodu != -1) D_Uretim->UretimAc(SecilenUretimBLKodu);
    });
    StokAc = belgef::aracEylemi(this, "StokAc", "Stok Kr.Aç", {}, nullptr, QStringLiteral("TK_StokF"),
                                [this] { StokAcExecute(); });
    SeriNo = belgef::aracEylemi(this, "SeriNo", "Toplu S.No", {}, nullptr, QStringLiteral("TK_SeriNoOtoF"),
                                [this] { SeriNoExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    // Makes a handler out of a dataset navigation method. The method pointer is captured by value,
    // so the handler stays valid after this function returns. The four buttons move through the
    // recipe lines, not through recipes.
    auto gez = [](void (db::DataSet::*Git)()) {
        return [Git] {
            if (satirlar().active()) (satirlar().*Git)();
        };
    };
    DataSetFirst1 = eylem(this, "DataSetFirst1", "İlk", {}, nullptr, gez(&db::DataSet::first));
    DataSetPrior1 = eylem(this, "DataSetPrior1", "Önceki", {}, nullptr, gez(&db::DataSet::prior));
    DataSetNext1 = eylem(this, "DataSetNext1", "Sonraki", {}, nullptr, gez(&db::DataSet::next));
    DataSetLast1 = eylem(this, "DataSetLast1", "Son", {}, nullptr, gez(&db::DataSet::last));
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    for (QAction* a : {UretimBul, StokAc, SeriNo}) arac->addAction(a);
    SpeedReceteYaz = adli(new QToolButton(arac), "ReceteYaz");
    SpeedReceteYaz->setText(T("Reçete Yaz"));
    ozelrapor::OrtakYazdirMenusuBagla(SpeedReceteYaz);
    arac->addWidget(SpeedReceteYaz);
    arac->addAction(Kapat);
    // Position 0 puts the toolbar above the form header that kur() added first.
    if (auto* ana = qobject_cast<QVBoxLayout*>(layout())) ana->insertWidget(0, arac);
}

// Qt sends a show event each time the form becomes visible again, so formIlk_ limits the setup to
// the first. The global UretimYap is copied into UretimYapModu before FormShow, which reads it to
// choose between run and recipe mode; later changes to the global do not affect this form.
void TK_UretimF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!formIlk_) return;
    formIlk_ = false;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    UretimYapModu = UretimYap;
    FormShow();
    // the first activation, once per opening
    QTimer::singleShot(0, this, [this] {
        platform::runAtBoundary([this] {
            FormActivate();
            return true;
        });
    });
}

// Relies on the order form having left the line's stock as the current row of Stok_Ds. If a recipe
// exists for that stock code, opening it is all that happens; otherwise the user is asked, and any
// answer but yes leaves the form without a recipe.
void TK_UretimF::FormActivate() {
    // opened from an order line: the recipe of the line's stock, or a new one
    if (!SiparisFormAcik || !D_Stok || !D_Stok->Stok_Ds.active() || D_Stok->Stok_Ds.isEmpty()) return;
    db::DataSet& s = D_Stok->Stok_Ds;
    const QString kod = F(s, "STOKKODU").asString();
    D_Uretim->StokKoduylaAc(kod);
    if (!recete().isEmpty() || !ZtGenel1) return;
    if (ZtGenel1->MesajYESNO(kod + T(" stoğuna ait üretim kaydı bulunamadı...") + QLatin1Char('\n') +
                             T("Şimdi eklemek ister misiniz?")) != mrYes)
        return;
    db::DataSet& u = recete();
    u.insert();
    F(u, "BLSTKODU").setValue(F(s, "BLSTKODU").value());
    F(u, "STOKKODU").setValue(kod);
    F(u, "CINSI").setValue(F(s, "CINSI").value());
    F(u, "DEPO_KUL").setValue(F(s, "DEPOKUL").value());
    F(u, "DEPO_ADI").setValue(F(s, "DEPOADI").value());
    // The new header is posted at once, unlike after the stock search in IQGrap4Click, where it
    // stays in edit for the user to save.
    u.post();
}

// Prepares the form for the mode taken over in showEvent. The global pointer is set first, because
// the error reporting registered at the end looks the form up through it.
void TK_UretimF::FormShow() {
    K_UretimF = this;
    FiyatListesiAdlariniYaz(*ComboSTFY);
    PanelURETIM->setVisible(UretimYapModu);
    ZTFormHeader1->SetTitle(UretimYapModu ? T("Yeni Üretim Yap") : T("Üretim Reçetesi"));
    ZTFormHeader1->SetImageIndex(UretimYapModu ? 169 : 168);
    if (AnaF) ZTFormHeader1->SetImageList(AnaF->ImageList4);
    const int ond = MiktarHassasiyeti;
    // The decimals are set before the values, since a spin box rounds its value to the decimals it
    // has at that moment.
    for (QDoubleSpinBox* s : {SpinEditUA, SpinFIRE}) s->setDecimals(ond);
    SpinEditUA->setValue(1);
    SpinFIRE->setValue(0);
    DateEditUT->setDate(platform::now().date());
    // the bulk serial entry: run mode, for the administrator or a user with the right
    SeriNo->setVisible(UretimYapModu && (YetkiliGiris || anamenu::ModulYetkisi(QStringLiteral("SERINO_GOR"))));
    StokAc->setVisible(YetkiliGiris || anamenu::ModulYetkisi(QStringLiteral("STOK_GOR")));
    belgef::araclariYenile(this);
    const bool doviz = liste_ayar("DVZKUL") == QLatin1String("1");
    if (doviz) {
        DBComboDoviz->clear();
        ComboDovizAktar(*DBComboDoviz);
    }
    const bool depo = liste_ayar("DEPOKUL") == QLatin1String("1");
    GroupBoxDEPO->setVisible(depo);
    for (const char* k : {"DEPO_KUL_C", "DEPO_ADI"}) kolonGizle(*ZTRXDBGrid1, k, !depo);
    if (depo) DepoComboYukle(*DBComboDEPO);
    // The recipe has to be open before the next two calls: one sets the controls from its fields,
    // the other asks the data module for its unit cost.
    D_Uretim->UretimlerAc();
    DovizObjAyarla();
    BirMaliyetGoster();
}

// Sets the currency controls, totals panels and price columns from the recipe's fields, then
// refreshes the warehouse part. It writes nothing to the recipe, so it can be called after any
// change and also to undo a click that was not accepted.
void TK_UretimF::DovizObjAyarla() {
    if (!D_Uretim || !DBCheckDVZKUL) return;
    db::DataSet& u = recete();
    // A new header in insert counts as open even if no row is stored yet, so its values show while
    // it is being entered.
    const bool acik = u.active() && (u.editing() || !u.isEmpty());
    const bool ayar = liste_ayar("DVZKUL") == QLatin1String("1");
    const bool dvzKul = acik && F(u, "DVZKUL").asString() == QLatin1String("1");
    // Foreign money needs both fields: DVZKUL "1" with KPBDVZ "0". With DVZKUL "0" and KPBDVZ "0",
    // or with empty fields, the recipe is shown in local money.
    const bool dovizli = dvzKul && F(u, "KPBDVZ").asString() == QLatin1String("0");
    // A: currencies off; B: the recipe uses none; C: priced in local money; D: in foreign money
    ayarlaniyor_ = true;
    // The company setting governs visibility apart from the recipe. With the setting off, a recipe
    // holding DVZKUL "1" and KPBDVZ "0" still shows its local totals and columns, and its fields
    // are left untouched.
    DBCheckDVZKUL->setVisible(ayar);
    DBCheckDVZKUL->setChecked(dvzKul);
    DBRadioKPBDVZ->setVisible(ayar && dvzKul);
    (dovizli ? RadioDVZ : RadioKPB)->setChecked(true);
    DBComboDoviz->setVisible(ayar && dovizli);
    DBComboDoviz->setCurrentText(acik ? F(u, "DVZBRM").asString() : QString());
    GroupBoxDVZ->setVisible(ayar && dovizli);
    LabelUyari->setVisible(ayar && dovizli);
    GroupBoxKPB->setVisible(!(ayar && dovizli));
    belgef::dovizKolonlari(*ZTRXDBGrid1, ayar && dovizli);
    for (const char* k : {"KPB_FIYAT", "KPB_TUTAR"})
        kolonGizle(*ZTRXDBGrid1, k, ayar && dovizli);
    // Lowered before DepoObjAyar is called, since that method raises and lowers the same flag
    // itself; called earlier, it would end the protection halfway through.
    ayarlaniyor_ = false;
    DepoObjAyar();
}

// The stored warehouse name is shown even while the combo is disabled, because switching the
// warehouse off changes DEPO_KUL alone and keeps DEPO_ADI.
void TK_UretimF::DepoObjAyar() {
    if (!D_Uretim || !GroupBoxDEPO) return;
    db::DataSet& u = recete();
    const bool acik = u.active() && (u.editing() || !u.isEmpty());
    const bool kul = acik && F(u, "DEPO_KUL").asString() == QLatin1String("1");
    ayarlaniyor_ = true;
    DBCheckDEPO_KUL->setChecked(kul);
    DBComboDEPO->setEnabled(kul);
    DBComboDEPO->setCurrentText(acik ? F(u, "DEPO_ADI").asString() : QString());
    ayarlaniyor_ = false;
}

// offered after a run only while the serial form is in the program
bool TK_UretimF::SeriNoGorunur() const { return SeriNo && SeriNo->isVisible() && SeriNo->isEnabled(); }

void TK_UretimF::SeriNoExecute() {
    db::DataSet& u = recete();
    // An empty dataset with an insert in progress passes this test and gets the next message
    // instead: the recipe exists but has yet to be saved.
    if (!u.active() || (u.isEmpty() && !u.editing())) return finans::Bilgi(T("Öncelikle üretim reçetesi tanımlayınız."));
    if (u.editing()) return finans::Bilgi(T("Öncelikle üretim reçetesini kaydediniz."));
    if (!anamenu::Kayitli(QStringLiteral("TK_SeriNoOtoF"))) return;
    const QString kod = F(u, "STOKKODU").asString(), ad = F(u, "CINSI").asString();
    // Serials are needed for the good units only: a quantity of 10 with a waste of 2 asks for 8.
    const double iyi = SpinEditUA->value() - SpinFIRE->value();
    // the produced good's serials go into the stock serial rows, as an entry
    toplusn::SeriNoHedef = &D_Stok->SeriNo_Ds;
    // The form's method is called by name, so its class need not be known here. The price is that
    // name and argument types are matched at run time: changing DurumAyarla's signature would
    // still compile here, but the call would no longer reach it.
    anamenu::FormuAc(QStringLiteral("TK_SeriNoOtoF"), [kod, ad, iyi](QWidget* form) {
        QMetaObject::invokeMethod(form, "DurumAyarla", Q_ARG(QString, QString()), Q_ARG(QString, kod), Q_ARG(QString, ad),
                                  Q_ARG(QString, QStringLiteral("1")), Q_ARG(bool, false), Q_ARG(double, iyi));
    });
}

void TK_UretimF::StokAcExecute() {
    // FormShow hides the action from a user without the right to see stock cards, and this test
    // applies the same rule to the handler.
    if (!StokAc->isVisible()) return;
    db::DataSet& u = recete();
    // With no recipe, no stock code or a card that fails to load, the method goes on to the new
    // card command instead of opening an existing card.
    const double kod = u.active() && !u.isEmpty() ? F(u, "BLSTKODU").asFloat() : -1;
    if (kod > 0 && belgef::StokYukle(kod)) return anamenu::FormuAc(QStringLiteral("TK_StokF"));
    if (AnaF) AnaF->YeniKart1Click();
}

// Replaces the price of each stock line with the one chosen in ComboSTFY. Each line is posted
// separately, so if one fails, the lines before it already carry their new prices.
void TK_UretimF::ZtWinButton1Click() {
    const int secim = ComboSTFY->currentIndex();
    if (secim < 0) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Aktif stok fiyatını seçiniz.."));
        ComboSTFY->setFocus();
        return;
    }
    db::DataSet& u = recete();
    if (!u.active() || u.isEmpty()) return ZtGenel1->MesajBilgi(T("Öncelik Üretim Reçetesi tanımlamalınısız."));
    db::DataSet& l = satirlar();
    if (!l.active()) return ZtGenel1->MesajBilgi(T("Öncelik Üretim Reçetesini kaydediniz."));
    static const char* const kAlislar[] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4"};
    static const char* const kSatislar[] = {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
    const bool doviz = liste_ayar("DVZKUL") == QLatin1String("1") && D_Uretim->DovizliRecete();
    // Index 5 gives kSatislar[1], FIYAT_SATIS2. From 8 on there is no column and the price comes
    // from the stock statistics instead.
    const char* kolon = secim < 4 ? kAlislar[secim] : secim < 8 ? kSatislar[secim - 4] : nullptr;
    for (l.first(); !l.eof(); l.next()) {
        const double stok = F(l, "BLSTKODU").asFloat();
        // Labour lines have no stock card to take a price from and keep their amount.
        if (!(stok > 0)) continue;
        const QString simge = F(l, "DVZBRM").asString();
        QVariant fiyat;
        if (kolon) {
            // A column name cannot be a bound parameter, so it is put into the text, and it comes
            // only from the two fixed tables above. The stock code and the symbol are bound.
            fiyat = doviz ? D_Genel->Lumora_DB.scalar(
                                QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?").arg(QLatin1String(kolon)),
                                {stok, simge})
                          : D_Genel->Lumora_DB.scalar(
                                QStringLiteral("SELECT %1 FROM STOK WHERE BLSTKODU = ?").arg(QLatin1String(kolon)), {stok});
        } else {
            // The row is counted first so that a missing card can be told from a statistic that
            // has a value: without a row fiyat stays null and the line is skipped below.
            const bool var = doviz ? D_Genel->Lumora_DB
                                             .scalar(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?"),
                                                     {stok, simge})
                                             .toInt() > 0
                                   : D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM STOK WHERE BLSTKODU = ?"), {stok})
                                             .toInt() > 0;
            // Maps the list index to the statistic number: 8 becomes 1 and 12 becomes 5.
            if (var) fiyat = D_Stok->IstatistikAyarla2(stok, !doviz, quint16(secim - 7), simge, false);
        }
        // a line whose card or price row is missing keeps its price
        if (fiyat.isNull()) continue;
        l.edit();
        F(l, doviz ? "DVZ_FIYAT" : "KPB_FIYAT").setValue(fiyat.toDouble());
        l.post();
    }
    ZtGenel1->MesajBilgi(T("Aktif Stok Fiyatları aktarıldı."));
}

// Settles an open header edit before the form goes away: yes saves, no discards, and any other
// answer keeps the form open. Without ZtGenel1 nobody can be asked and the edit is discarded.
void TK_UretimF::done(int r) {
    if (D_Uretim && recete().active() && recete().editing()) {
        const int c = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
        try {
            if (c == mrYes) recete().post();
            else if (c == mrNo) recete().cancel();
            else return;
        } catch (const db::SilentAbort&) {
            // A save or cancel that was aborted keeps the form open with the dataset still there,
            // so the entries can be corrected. Other exceptions are not caught here.
            return;
        }
    }
    // Closed only after the edit has been settled above.
    if (D_Uretim) recete().close();
    if (K_UretimF == this) K_UretimF = nullptr;
    TZtFormBaseF::done(r);
}

// Treats Return and the keypad's Enter alike for the fields that installed this filter. The value
// is flushed before the focus moves, and the key is swallowed so that neither the field nor a
// default button reacts to it as well.
bool TK_UretimF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            belgef::odaktakiniYaz();
            focusNextChild();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// Amount, number of decimals and symbol follow the same test, so a foreign currency recipe shows
// its own symbol with the currency precision and any other recipe the company's symbol with the
// price precision. With two decimals and a Turkish default locale, 12.5 is shown as 12,50 before
// the symbol.
void TK_UretimF::BirMaliyetGoster() {
    if (!D_Uretim || !LabelMaliyet) return;
    const double m = D_Uretim->BirimMaliyet(SpinEditUA->value(), SpinFIRE->value());
    const bool doviz = D_Uretim->DovizliRecete();
    const QString simge = doviz ? F(recete(), "DVZBRM").asString()
                                : D_Genel->Ayar_Ds.fieldByName(QStringLiteral("PARA_SIMGE")).asString();
    LabelMaliyet->setText(QLocale().toString(m, 'f', doviz ? DvzHassasiyeti : FiyatHassasiyeti) + QLatin1Char(' ') + simge);
}

void TK_UretimF::UretimAciklamasi(const QString& Metin) { Edit1->setText(Metin); }

// Names other than URTKODU are ignored, so the focus then stays where it was.
void TK_UretimF::Odakla(const QString& Alan) {
    if (Alan == QLatin1String("URTKODU")) DBEditURTKODU->setFocus();
}

// Gathers the panel's values into one request and leaves the run to the data module. Quantity and
// waste are passed on as entered; the waste is not subtracted here, unlike in SeriNoExecute.
void TK_UretimF::IQGrap1Click() {
    belgef::odaktakiniYaz();
    TUretimIstegi r;
    r.Tarih = DateEditUT->date();
    r.Miktar = SpinEditUA->value();
    r.Fire = SpinFIRE->value();
    r.Aciklama = Edit1->text();
    r.Gorunur = isVisible();
    D_Uretim->UretimYap(r);
}

void TK_UretimF::IQGrap4Click() {
    belgef::odaktakiniYaz();
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1 || !belgef::StokYukle(SecilenStokBlKodu)) return;
    db::DataSet& s = D_Stok->Stok_Ds;
    // The header goes into edit only after a stock has been picked and loaded, so a search closed
    // without a pick leaves the recipe unchanged.
    receteDuzenle();
    db::DataSet& u = recete();
    F(u, "BLSTKODU").setValue(F(s, "BLSTKODU").value());
    F(u, "STOKKODU").setValue(F(s, "STOKKODU").value());
    F(u, "CINSI").setValue(F(s, "CINSI").value());
    F(u, "DEPO_KUL").setValue(F(s, "DEPOKUL").value());
    F(u, "DEPO_ADI").setValue(F(s, "DEPOADI").value());
}

// Puts a picked stock on a recipe line, either a new one or the current one. The line is opened
// before the search, so every way out without a stock has to cancel it: an appended line
// disappears and an existing one keeps its old values.
void TK_UretimF::StokEkle(bool YeniSatir) {
    belgef::odaktakiniYaz();
    receteDuzenle();
    db::DataSet& l = satirlar();
    if (!l.active()) return;
    // A line still being typed is saved first, so that opening another one does not depend on what
    // happens to its unsaved values.
    if (l.editing()) l.post();
    // Without any line there is nothing to replace, so the replace command appends as well.
    if (YeniSatir || l.isEmpty()) l.append();
    else l.edit();
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1) return l.cancel();
    if (!belgef::StokYukle(SecilenStokBlKodu)) {
        l.cancel();
        finans::Bilgi(T("Stok kartı bulunamıyor...Silinmiş olabilir."));
        return;
    }
    db::DataSet& s = D_Stok->Stok_Ds;
    for (const char* n : {"BLSTKODU", "STOKKODU", "CINSI", "BIRIMI"}) F(l, n).setValue(F(s, n).value());
    F(l, "STDVZKUL").setValue(F(s, "DVZKUL").value());
    // The quantity starts again at 1 even when the stock of an existing line is replaced.
    F(l, "MIKTARI").setValue(1.0);
    // The card's warehouse is a default for added lines; replacing the stock of a line keeps the
    // warehouse chosen there.
    if (YeniSatir) {
        F(l, "DEPO_KUL").setValue(F(s, "DEPOKUL").value());
        F(l, "DEPO_ADI").setValue(F(s, "DEPOADI").value());
    }
    const bool dovizli = F(recete(), "KPBDVZ").asString() == QLatin1String("0");
    // The local price is left out only if the recipe is in foreign money and the card uses
    // currency too. A foreign recipe with a local card still gets the card's purchase price, and
    // an empty price becomes 0.
    if (!(dovizli && F(s, "DVZKUL").asString() == QLatin1String("1")))
        F(l, "KPB_FIYAT").setValue(F(s, "FIYAT_ALIS").isNull() ? QVariant(0.0) : F(s, "FIYAT_ALIS").value());
    if (dovizli) {
        // Looks the purchase price up under the card's own symbol, not the recipe's. Without such
        // a row the line is not marked as foreign and its currency price is not set.
        const QVariant fiyat = D_Genel->Lumora_DB.scalar(
            QStringLiteral("SELECT FIYAT_ALIS FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?"),
            {F(s, "BLSTKODU").value(), F(s, "DVZBRM").value()});
        if (!fiyat.isNull()) {
            F(l, "KPBDVZ").setValue(QStringLiteral("0"));
            F(l, "DVZBRM").setValue(F(s, "DVZBRM").value());
            F(l, "DVZ_FIYAT").setValue(fiyat);
        }
    }
    l.post();
}

// Adds labour as a line of its own, priced as a percentage of the goods subtotal. No stock code is
// written to it, which is why the price transfer passes it over and the column exit accepts it by
// name. The amount is fixed when the line is added; later changes to the rate do not go through
// here.
void TK_UretimF::IscilikEkle() {
    belgef::odaktakiniYaz();
    receteDuzenle();
    db::DataSet& l = satirlar();
    if (!l.active()) return;
    if (l.editing()) l.post();
    db::DataSet& u = recete();
    l.append();
    F(l, "CINSI").setValue(T("İşçilik"));
    F(l, "MIKTARI").setValue(1.0);
    // ISCILIK is a percentage: 15 gives 0.15, so a subtotal of 200 yields a labour price of 30.
    const double oran = F(u, "ISCILIK").asFloat() / 100;
    if (D_Uretim->DovizliRecete() || F(u, "KPBDVZ").asString() == QLatin1String("0")) {
        // Rounded to the currency precision, and the line is marked as foreign, so that its price
        // counts in the same money as the subtotal it came from.
        F(l, "DVZ_FIYAT").setValue(double(TZtGenelCmp::SayiYuvarla(F(u, "DVZ_ARATUTAR").asFloat() * oran, DvzHassasiyeti)));
        F(l, "KPBDVZ").setValue(QStringLiteral("0"));
    } else {
        F(l, "KPB_FIYAT").setValue(double(TZtGenelCmp::SayiYuvarla(F(u, "KPB_ARATUTAR").asFloat() * oran, KpbHassasiyeti)));
    }
    l.post();
}

// Makes the production forms known to the menu and to the error reporting, and has to run before
// any of them is opened by name.
void UretimFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_UretimF"), ZtFormClassOf<TK_UretimF>());
    hata::FormKaydi k;
    // The handlers look at the global pointer each time they are called instead of keeping a form,
    // so they work for whichever form is open and do nothing once it is closed.
    k.Acik = [] { return K_UretimF != nullptr; };
    k.Odakla = [](const QString& Alan) {
        if (K_UretimF) K_UretimF->Odakla(Alan);
    };
    hata::FormKaydet(QStringLiteral("TK_UretimF"), std::move(k));
    anamenu::FormKaydet(QStringLiteral("TA_UretimAraF"), ZtFormClassOf<TA_UretimAraF>());
    anamenu::FormKaydet(QStringLiteral("TF_UrRaporF"), ZtFormClassOf<TF_UrRaporF>());
    anamenu::FormKaydet(QStringLiteral("TK_OtomatikUretF"), ZtFormClassOf<TK_OtomatikUretF>());
    hata::FormKaydi r;
    r.Acik = [] { return F_UrRaporF != nullptr; };
    // For the report form the error reporting can also ask for a dataset by component name; with
    // the form closed the answer is null.
    r.VeriBul = [](const QString& Bilesen) { return F_UrRaporF ? F_UrRaporF->VeriBul(Bilesen) : nullptr; };
    hata::FormKaydet(QStringLiteral("TF_UrRaporF"), std::move(r));
}
