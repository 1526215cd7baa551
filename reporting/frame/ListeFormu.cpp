/*
 * Gives the list forms a shared window, with filter tabs on the left and a grid on the right, and
 * runs the cycle of clearing, filtering and showing. A list makes its inputs through the helper
 * methods, which also record them, so that clearing, formatting and key handling can go over the
 * records. It sets its query and options, then calls FormHazirla, which adds the tabs that depend
 * on them. Each opening goes through IlkGoster, and FiltreleExecute is the one road to new rows.
 * Searches, group lists and remembered settings come from the hooks in secimler(), each tested
 * before use.
 */
#include "reporting/frame/ListeFormu.h"

#include "reporting/frame/ListeSorgu.h"

#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/AppException.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace liste {

// One set of hooks for the whole program, made at the first call. A hook may be empty, so callers
// test it before they use it.
Secimler& secimler() {
    static Secimler s;
    return s;
}

// A missing data module, a closed settings table and an unknown field all give an empty text, so
// callers need no checks of their own.
QString AyarMetni(const char* Alan) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Alan));
    return f ? f->asString() : QString();
}

void YonToplamAlanlari(TZtMemoryData& Alt) {
    Alt.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TPL_SATIS", "TPL_ALIS", "FARK"}) Alt.addField(QLatin1String(a), db::FieldType::Float);
    for (const char* a : {"TPL_SATIS_STR", "TPL_ALIS_STR", "FARK_STR"})
        Alt.addField(QLatin1String(a), db::FieldType::String, 25);
    // A new row starts with zeros in place of nulls, so sums can be added to it straight away.
    Alt.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"TPL_SATIS", "TPL_ALIS", "FARK"}) d.fieldByName(QLatin1String(a)).setValue(0.0);
    };
}

// Keeps one row per Hesap and adds Tutar to one side of it. For a new account, 100 with Alinan
// false and then 30 with Alinan true leave TPL_SATIS 100, TPL_ALIS 30 and FARK 70.
void YonToplamiEkle(db::DataSet& Alt, const QString& Hesap, bool Alinan, double Tutar, const QString& Bicim) {
    const auto F = [&Alt](const char* a) -> db::Field& { return Alt.fieldByName(QLatin1String(a)); };
    // Locate also makes the found row current, so the edit lands on it; otherwise a row is
    // appended and given its key.
    if (Alt.locate(QStringLiteral("HESAP"), Hesap)) Alt.edit();
    else {
        Alt.append();
        F("HESAP").setValue(Hesap);
    }
    db::Field& yan = F(Alinan ? "TPL_ALIS" : "TPL_SATIS");
    yan.setValue(yan.asFloat() + Tutar);
    // Read back after the addition, so the difference and the three texts are made from the new
    // sums.
    const double verilen = F("TPL_SATIS").asFloat(), alinan = F("TPL_ALIS").asFloat();
    F("FARK").setValue(verilen - alinan);
    F("TPL_SATIS_STR").setValue(db::formatFloat(Bicim, verilen));
    F("TPL_ALIS_STR").setValue(db::formatFloat(Bicim, alinan));
    F("FARK_STR").setValue(db::formatFloat(Bicim, verilen - alinan));
    Alt.post();
}

// Light blue above zero, light green below and cream for zero itself; the colour is valid in each
// case.
QColor IsaretRengi(double Deger) {
    if (Deger > 0) return QColor(0xDA, 0xDE, 0xFE);
    if (Deger < 0) return QColor(0xCE, 0xFF, 0xE8);
    return QColor(0xFF, 0xF3, 0xCE);
}

} // namespace liste

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
template <class W>
W* adli(W* w, const char* ad) {
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}
// The neutral text of the filter combos is one space, not an empty text; clearing and filtering
// both put it back.
const QString kBos = QStringLiteral(" ");

// Fields with their origins from a prepared statement (nothing is run), for
// the sort combos of a list whose query stays closed until the first filter.
void alanlariHazirla(db::Connection& c, const QString& Sql, db::MemDataSet& Alanlar) {
    db::Statement s(c, nullptr);
    s.prepare(Sql, false);
    for (int i = 0; i < s.columnCount(); ++i) {
        const db::ColumnInfo& k = s.column(i);
        db::FieldType t = db::FieldType::String;
        // Only blobs are told apart, subtype 1 as memo; the other columns pass as strings, since
        // no data is read through these fields.
        if (k.type == db::SqlType::Blob) t = k.subType == 1 ? db::FieldType::Memo : db::FieldType::Blob;
        QString ad = k.alias;
        // Field names must be unique, so a repeated alias gets a number: three columns called KOD
        // become KOD, KOD_1 and KOD_2.
        for (int n = 1; Alanlar.findField(ad); ++n) ad = k.alias + QLatin1Char('_') + QString::number(n);
        db::Field& f = Alanlar.addField(ad, t, 0);
        // A computed column has no relation and is left without an origin.
        if (!k.relation.isEmpty()) f.origin = k.relation + QLatin1Char('.') + k.name;
    }
}
} // namespace

TRadyoGrubu::TRadyoGrubu(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    // idClicked is sent for a user's click only, so setting the index from code does not raise
    // IndexDegisti.
    connect(group_, &QButtonGroup::idClicked, this, &TRadyoGrubu::IndexDegisti);
}

void TRadyoGrubu::SetItems(const QStringList& Items) {
    // Deleting a button also takes it out of the group; the loop runs over a list returned by
    // value, so that does not disturb it.
    for (QAbstractButton* b : group_->buttons()) delete b;
    items_ = Items;
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items[i], this);
        // The id is the item's position, which is what makes checkedId serve as the index. After
        // SetItems nothing is checked and ItemIndex is -1.
        group_->addButton(b, i);
        layout()->addWidget(b);
    }
}

int TRadyoGrubu::ItemIndex() const { return group_->checkedId(); }

void TRadyoGrubu::SetItemIndex(int Index) {
    // An index without a button changes nothing, so -1 cannot clear a selection that is already
    // there.
    if (QAbstractButton* b = group_->button(Index)) b->setChecked(true);
}

// Builds what every family shares; the tabs that depend on Tur or on later settings wait for
// FormHazirla. Actions come after the panels but before the tool bar buttons, because the buttons
// and connections below need them.
TListeFormF::TListeFormF(const QString& Ad, Aile Tur, QWidget* owner) : TZtFormBaseF(owner), tur_(Tur) {
    setObjectName(Ad);
    resize(1000, 680);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(2, 2, 2, 2);
    auto* ust = new QHBoxLayout;
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ToolBar1 = adli(new QToolBar(this), "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ust->addWidget(ZTFormHeader1, 1);
    ust->addWidget(ToolBar1);
    ana->addLayout(ust);

    auto* govde = new QHBoxLayout;
    Panel1 = adli(new QWidget(this), "Panel1");
    Panel1->setFixedWidth(330);
    auto* sol = new QVBoxLayout(Panel1);
    sol->setContentsMargins(0, 0, 0, 0);
    PageControl1 = adli(new QTabWidget(Panel1), "PageControl1");
    sol->addWidget(PageControl1, 1);
    auto* butonlar = new QHBoxLayout;
    IQGrap1 = adli(new QPushButton(T("Filtrele"), Panel1), "IQGrap1");
    IQGrap1->setToolTip(T("Filtrele (F2)"));
    IQGrap2 = adli(new QPushButton(T("Hepsi"), Panel1), "IQGrap2");
    IQGrap2->setToolTip(T("Kayıtları göster (F3)"));
    IQGrap3 = adli(new QPushButton(T("Temizle"), Panel1), "IQGrap3");
    IQGrap3->setToolTip(T("Temizle (Alt+T)"));
    for (QPushButton* b : {IQGrap1, IQGrap2, IQGrap3}) {
        // In a dialog an auto-default button would answer Enter itself; here Enter belongs to
        // eventFilter, which starts the filter.
        b->setAutoDefault(false);
        butonlar->addWidget(b);
    }
    sol->addLayout(butonlar);
    govde->addWidget(Panel1);
    Splitter1 = adli(new QSplitter(Qt::Vertical, this), "Splitter1");
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Splitter1->addWidget(ZTRXDBGrid1);
    govde->addWidget(Splitter1, 1);
    ana->addLayout(govde, 1);

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), StatusBar1), "ZtWinButtonKayitSayisi");
    ZtWinButtonKayitSayisi->setAutoDefault(false);
    ZtWinButtonKayitSayisi->setFocusPolicy(Qt::NoFocus);
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    const int genislik[3] = {101, 75, 50};
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new QLabel(StatusBar1);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setMinimumWidth(genislik[i]);
        // Only the last panel stretches and takes the rest of the bar.
        StatusBar1->addWidget(StatusPanel[i], i == 2 ? 1 : 0);
    }
    ana->addWidget(StatusBar1);

    ActionList1 = new TActionList(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Filtrele = eylem("Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { FiltreleExecute(); });
    Hepsi = eylem("Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] { HepsiExecute(); });
    Clear = eylem("Clear", "Temizle", QKeySequence(Qt::ALT | Qt::Key_T), [this] { ClearExecute(); });
    Arama = eylem("Arama", "Cari kodu bul", QKeySequence(Qt::Key_F5), [this] { AramaExecute(); });
    StokBul = eylem("StokBul", "Stok bul", QKeySequence(Qt::Key_F6), [this] { StokBulExecute(); });
    // The object name is spelled differently for one family, and EylemleriSec compares names with
    // case, so a list must use the spelling of its own family.
    KartAc = eylem(Tur == Aile::RadyoSiralama ? "Kartac" : "KartAc", "Kartı Aç", QKeySequence(Qt::Key_F8),
                   [this] { KartAcExecute(); });
    Yaz = eylem("Yaz", "Yazdır", QKeySequence(Qt::Key_F4), [this] { YazExecute(); });
    OzelRapor = eylem("OzelRapor", "Özel Rapor", {}, [this] { OzelRaporExecute(); });
    Onay = eylem("Onay", "Filt. kayıtları onayla", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnayExecute(); });
    // This and the next action get a name, a caption and a key here, but no work.
    Faturalandir = eylem("Faturalandir", "Faturalandır", QKeySequence(Qt::Key_F9), [] {});
    Irsaliyelendir = eylem("Irsaliyelendir", "İrsly.lendir", QKeySequence(Qt::CTRL | Qt::Key_F9), [] {});
    Kapat = eylem("Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { reject(); });

    auto tusu = [this](const char* ad, QAction* a) {
        auto* b = adli(new QToolButton(ToolBar1), ad);
        // As its default action, a supplies the button's text and enabled state, so only the
        // action has to be switched.
        b->setDefaultAction(a);
        ToolBar1->addWidget(b);
        return b;
    };
    SpeedKrtAc = tusu("SpeedKrtAc", KartAc);
    SpeedYazdir = tusu("SpeedYazdir", Yaz);
    SpeedYazdirOzel = tusu("SpeedYazdirOzel", OzelRapor);
    ozelrapor::OrtakYazdirMenusuBagla(SpeedYazdirOzel);
    SpeedKapat = tusu("SpeedKapat", Kapat);
    connect(IQGrap1, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(IQGrap2, &QPushButton::clicked, Hepsi, &QAction::trigger);
    connect(IQGrap3, &QPushButton::clicked, Clear, &QAction::trigger);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        // The count can raise a database error, and exceptions must not pass through Qt's signal
        // delivery; the actions made by eylem are wrapped the same way.
        platform::runAtBoundary([this] {
            KayitSayisiClick();
            return true;
        });
    });
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, KartAc, &QAction::trigger);
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid&) { kolonKurallari(); };
}

TListeFormF::~TListeFormF() = default;

void TListeFormF::GridleriBirak() {
    // Takes in every grid below the form. It matters where a data source goes before the child
    // grids do, as members of a derived form would: the base deletes its children last.
    for (TZTRXDBGrid* g : findChildren<TZTRXDBGrid*>()) g->SetDataSource(nullptr);
}

QAction* TListeFormF::eylem(const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is) {
    auto* a = adli(new QAction(T(Baslik), ActionList1), Ad);
    if (!Tus.isEmpty()) a->setShortcut(Tus);
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that sits on a widget, so even actions without a button
    // are added to the form.
    addAction(a);
    connect(a, &QAction::triggered, this, [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    });
    return a;
}

// Adlar is the full list of what the form offers; any action not named is hidden and disabled.
// EylemleriAyarla enables visible actions only, so a hidden one stays off after later filters.
void TListeFormF::EylemleriSec(const QStringList& Adlar) {
    for (QAction* a : ActionList1->Actions()) {
        const bool var = Adlar.contains(a->objectName());
        a->setVisible(var);
        a->setEnabled(var);
    }
    // the toolbar buttons of hidden actions go with them
    for (QAction* w : ToolBar1->actions())
        if (auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(w)); b && b->defaultAction())
            w->setVisible(b->defaultAction()->isVisible());
}

QWidget* TListeFormF::Sekme(const char* Ad, const char* Baslik) {
    auto* s = adli(new QWidget(PageControl1), Ad);
    // Satir and AralikKutusu add their rows through this form layout.
    new QFormLayout(s);
    PageControl1->addTab(s, T(Baslik));
    return s;
}

namespace {
void satirEkle(QWidget* Ebeveyn, const QString& Etiket, QWidget* w) {
    // A parent with another kind of layout is passed over without a message, and the control is
    // then placed nowhere.
    if (auto* f = qobject_cast<QFormLayout*>(Ebeveyn->layout())) f->addRow(Etiket, w);
}
} // namespace

void TListeFormF::Satir(QWidget* Sekme, const char* Etiket, QWidget* Kontrol) { satirEkle(Sekme, T(Etiket), Kontrol); }

void TListeFormF::Satir(QWidget* Sekme, const char* Etiket, QWidget* Ilk, QWidget* Son, const char* Ara) {
    // A form row takes one field, so the two controls and the text between them go into a holder
    // widget.
    auto* w = new QWidget(Sekme);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Ilk);
    h->addWidget(new QLabel(T(Ara), w));
    h->addWidget(Son);
    satirEkle(Sekme, T(Etiket), w);
}

QWidget* TListeFormF::AralikKutusu(QWidget* Sekme, const char* Ad, const char* Baslik, QWidget* Ilk, QWidget* Son) {
    auto* g = adli(new QGroupBox(T(Baslik), Sekme), Ad);
    auto* h = new QHBoxLayout(g);
    h->addWidget(Ilk);
    h->addWidget(Son);
    satirEkle(Sekme, {}, g);
    return g;
}

QLineEdit* TListeFormF::SayiEdit(QWidget* Ebeveyn, const char* Ad, int Uzunluk) {
    auto* e = adli(new QLineEdit(Ebeveyn), Ad);
    // Digits only, from none up to Uzunluk: with 6, "001234" can be typed and a seventh digit is
    // refused. The text keeps its leading zeros.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(Uzunluk)), e));
    e->installEventFilter(this);
    // The record serves ClearExecute, and its first edit gets the focus when the form opens, so
    // the order of creation counts.
    Editler << e;
    return e;
}

QLineEdit* TListeFormF::MetinEdit(QWidget* Ebeveyn, const char* Ad) {
    auto* e = adli(new QLineEdit(Ebeveyn), Ad);
    e->installEventFilter(this);
    Editler << e;
    return e;
}

QComboBox* TListeFormF::ComboYap(QWidget* Ebeveyn, const char* Ad) {
    auto* c = adli(new QComboBox(Ebeveyn), Ad);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEditText(kBos);
    c->installEventFilter(this);
    // In an editable combo the typing and the focus changes happen in its line edit, so both
    // objects need the filter.
    c->lineEdit()->installEventFilter(this);
    Combolar << c;
    return c;
}

TsDBDateEdit* TListeFormF::TarihEdit(QWidget* Ebeveyn, const char* Ad) {
    auto* d = adli(new TsDBDateEdit(Ebeveyn), Ad);
    d->installEventFilter(this);
    Tarihler << d;
    return d;
}

TJvCalcEdit* TListeFormF::TutarEdit(QWidget* Ebeveyn, const char* Ad, bool Doviz) {
    auto* e = adli(new TJvCalcEdit(Ebeveyn), Ad);
    // IlkGoster reads this mark to choose between the precision of the currency and that of local
    // money.
    e->setProperty("ztDoviz", Doviz);
    e->installEventFilter(this);
    Tutarlar << e;
    return e;
}

TRadyoGrubu* TListeFormF::Radyo(QWidget* Ebeveyn, const char* Ad, const char* Baslik, const QStringList& Ogeler,
                                   int Varsayilan) {
    auto* r = adli(new TRadyoGrubu(Ebeveyn), Ad);
    r->setTitle(T(Baslik));
    QStringList l;
    for (const QString& o : Ogeler) l << (ZtGenel1 ? ZtGenel1->_(o) : o);
    r->SetItems(l);
    r->SetItemIndex(Varsayilan);
    // The default is kept beside the group and is what a clear returns to; Kutu does the same for
    // boxes.
    Radyolar.append({r, Varsayilan});
    return r;
}

QCheckBox* TListeFormF::Kutu(QWidget* Ebeveyn, const char* Ad, const char* Baslik, bool Varsayilan) {
    auto* k = adli(new QCheckBox(T(Baslik), Ebeveyn), Ad);
    k->setChecked(Varsayilan);
    Kutular.append({k, Varsayilan});
    return k;
}

void TListeFormF::AltGrupBagla(QComboBox* Grup, QComboBox* AltGrup, bool Stok) {
    // The refill is started from eventFilter when Grup loses the focus, so Grup needs the form's
    // event filter, as ComboYap installs it. Stok picks the stock hooks, otherwise the account
    // hooks are used.
    altGruplar_.append({Grup, {AltGrup, Stok}});
}

// To be called once, after the list has its own tabs, its query and its options: tur_,
// KayitBilgisiVar, AlanSql and AnaTablolar are read here and decide what is built. The tabs made
// here therefore stand after the list's own.
void TListeFormF::FormHazirla() {
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (tur_ == Aile::SiralamaSekmesi) {
        TabSheetSIRA = Sekme("TabSheetSIRA", "Sıralama");
        auto* l = new QGridLayout;
        // A widget refuses a second layout, so the form layout from Sekme has to go before the
        // grid layout can be set.
        delete TabSheetSIRA->layout();
        TabSheetSIRA->setLayout(l);
        for (int i = 0; i < 5; ++i) {
            ComboSIRA[i] = new TZtLangComboBox(TabSheetSIRA);
            ComboSIRA[i]->setObjectName(QStringLiteral("ComboSIRA%1").arg(i + 1));
            CheckTERS[i] = new QCheckBox(T("Ters"), TabSheetSIRA);
            CheckTERS[i]->setObjectName(QStringLiteral("CheckTERS%1").arg(i + 1));
            l->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), TabSheetSIRA), i, 0);
            l->addWidget(ComboSIRA[i], i, 1);
            l->addWidget(CheckTERS[i], i, 2);
        }
        l->setRowStretch(5, 1);
        // a click on a column title sorts through the first combo and box
        ZTRXDBGrid1->Zt_Sorter = {Filtrele, ComboSIRA[0], CheckTERS[0]};
        if (ZtGenel1) {
            db::MemDataSet alanlar;
            // The sort combos need field names while the list is still closed; they come from
            // preparing AlanSql, which takes a query set by ListeSorgusuAta.
            if (sorgu_ && !AlanSql.isEmpty()) alanlariHazirla(sorgu_->connection(), AlanSql, alanlar);
            const TKeyPressEvent enter = [this](QObject*, QChar& k) {
                if (k == QChar(13)) {
                    // Emptying the character uses up the Enter key once it has started the filter.
                    k = QChar();
                    Filtrele->trigger();
                }
            };
            ZtGenel1->FFormAyarYukle(this, AnaTablolar, {}, &alanlar, enter, {});
        }
    } else if (tur_ == Aile::RadyoSiralama) {
        TabSheetSIRA = Sekme("TabSheetSIRA", "Sıralama");
        // Made directly and not through Radyo, so it is not in Radyolar and a clear leaves the
        // chosen order alone.
        RadioGroupSIRA = adli(new TRadyoGrubu(TabSheetSIRA), "RadioGroupSIRA");
        RadioGroupSIRA->setTitle(T(" Sıralama "));
        CheckSIRA = adli(new QCheckBox(T("Sıralamayı Ters Çevir"), TabSheetSIRA), "CheckSIRA");
        satirEkle(TabSheetSIRA, {}, RadioGroupSIRA);
        satirEkle(TabSheetSIRA, {}, CheckSIRA);
        connect(RadioGroupSIRA, &TRadyoGrubu::IndexDegisti, this, [this](int) {
            if (liste::secimler().PopupButton) liste::secimler().PopupButton(RadioGroupSIRA);
        });
    }
    if (KayitBilgisiVar) {
        TabSheetYetkili = Sekme("TabSheetYetkili", "Yetkili");
        ComboKAYDEDEN = adli(new QComboBox(TabSheetYetkili), "ComboKAYDEDEN");
        ComboDUZENLEYEN = adli(new QComboBox(TabSheetYetkili), "ComboDUZENLEYEN");
        ComboONAY = adli(new QComboBox(TabSheetYetkili), "ComboONAY");
        // These three do not pass through ComboYap and are not in Combolar; filtering and clearing
        // therefore treat them in loops of their own.
        for (QComboBox* c : {ComboKAYDEDEN, ComboDUZENLEYEN, ComboONAY}) {
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->installEventFilter(this);
            c->lineEdit()->installEventFilter(this);
        }
        ComboONAY->addItems({kBos, T("Onaylananlar"), T("Onaylanmayanlar"), T("Değişenler"), T("Elle Kod Gir")});
        CheckBoxONAY = adli(new QCheckBox(T("Olmayanları Göster"), TabSheetYetkili), "CheckBoxONAY");
        CheckBoxONAY->setVisible(false);
        IQGrap6 = adli(new QPushButton(T("Filt. kayıtları onayla"), TabSheetYetkili), "IQGrap6");
        IQGrap6->setToolTip(T("Filtrelenmiş kayıtları onayla (Ctrl+O)"));
        IQGrap6->setAutoDefault(false);
        satirEkle(TabSheetYetkili, T("Kaydeden"), ComboKAYDEDEN);
        satirEkle(TabSheetYetkili, T("Düzenleyen"), ComboDUZENLEYEN);
        satirEkle(TabSheetYetkili, T("Onay Kodu"), ComboONAY);
        satirEkle(TabSheetYetkili, {}, CheckBoxONAY);
        satirEkle(TabSheetYetkili, {}, IQGrap6);
        connect(ComboONAY, &QComboBox::editTextChanged, this, [this] { onayKombo(); });
        connect(IQGrap6, &QPushButton::clicked, Onay, &QAction::trigger);
    }
    // the print roads and searches: off while their part is not registered
    EylemKosullari[Yaz] = [this] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")) && !YazdirDosyasi().isEmpty(); };
    EylemKosullari[OzelRapor] = [] { return bool(ozelrapor::Kayit().Yukle); };
    EylemKosullari[Arama] = [] { return bool(liste::secimler().CariAra); };
    EylemKosullari[StokBul] = [] { return bool(liste::secimler().StokAra); };
    EylemleriAyarla();
}

void TListeFormF::EylemleriAyarla() {
    // An action is on only if the list shows it and its condition holds at this moment. It runs
    // once from FormHazirla and again at the end of each filter.
    for (auto it = EylemKosullari.cbegin(); it != EylemKosullari.cend(); ++it)
        it.key()->setEnabled(it.key()->isVisible() && it.value()());
}

void TListeFormF::onayKombo() {
    const QString t = ComboONAY->currentText();
    // The comparison uses the translated texts, the same ones the combo was filled with. The box
    // appears for anything else that is not blank, which covers a code typed by hand.
    const bool hazir = t == T("Onaylananlar") || t == T("Onaylanmayanlar") || t == T("Değişenler");
    CheckBoxONAY->setVisible(!hazir && !t.trimmed().isEmpty());
}

void TListeFormF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A form that is merely shown again while open, for instance after being minimised, keeps its
    // fields; done resets the flag, so the next opening starts afresh.
    if (!gosterildi_) IlkGoster();
}

// The order counts: group lists and GosterIlk come first, then the visibility rules and the
// remembered sort order. The clear comes last, so the fields open with their defaults whatever the
// earlier steps wrote.
void TListeFormF::IlkGoster() {
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    for (TJvCalcEdit* t : Tutarlar) {
        const bool dvz = t->property("ztDoviz").toBool();
        TZtGenelCmp::JvCalcHassAyarla({t}, dvz ? DvzHassasiyeti : KpbHassasiyeti,
                                      dvz ? DvzDisplayFormat : KpbDisplayFormat);
    }
    for (const auto& [grup, alt] : altGruplar_) {
        const auto& s = liste::secimler();
        // Asks for the hook of the pair's own kind and leaves the combo unfilled when there is
        // none.
        if (alt.second ? bool(s.StokGrup) : bool(s.CariGrup)) (alt.second ? s.StokGrup : s.CariGrup)(*grup);
    }
    GosterIlk();
    if (!DovizKullan()) {
        for (QWidget* w : DovizKontrolleri) w->setVisible(false);
    }
    kolonKurallari();
    if (tur_ == Aile::RadyoSiralama) {
        if (liste::secimler().RadioGrYukle) liste::secimler().RadioGrYukle(this, RadioGroupSIRA);
        if (liste::secimler().CheckSiraYukle) liste::secimler().CheckSiraYukle(this, CheckSIRA);
    }
    PageControl1->setCurrentIndex(0);
    // Closed before the clear, so the form opens without rows from an earlier showing.
    if (liste_) liste_->close();
    ClearExecute();
    if (!Editler.isEmpty() && isVisible()) Editler.first()->setFocus();
}

// Currency columns and the recorded-by rule, at show and again after the
// user customised the grid's columns, so hidden columns stay hidden.
void TListeFormF::kolonKurallari() {
    // The list's own column changes come first; the hiding rules then work on the final columns.
    KolonlarDegisti();
    gizlemeKurallari();
    if (KayitBilgisiVar) KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabSheetYetkili, IQGrap6, ZTRXDBGrid1);
}

// The columns a user may not see, again after every filter (the grid makes
// its columns when the list query opens).
void TListeFormF::gizlemeKurallari() {
    if (!DovizKullan())
        for (TZTRXDBGrid* g : DovizGridleri) DovizKolonGizle(*g);
    if (KayitBilgisiVar && !KayitBilgisiYetkisi())
        TZtGenelCmp::GriddeAlanSaklaA(
            ZTRXDBGrid1, {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN"), QStringLiteral("ONAY_KODU")}, false);
}

void TListeFormF::done(int r) {
    // The flag makes the closing work run once for each showing, even if done is called again.
    if (gosterildi_) {
        gosterildi_ = false;
        if (liste_) liste_->close();
        // Each family saves its sort order in its own way: the sort tab with the form's settings
        // here, the radio family through CheckSiraKaydet below.
        if (tur_ == Aile::SiralamaSekmesi && ZtGenel1) ZtGenel1->FFormAyarKaydet(this, {});
        if (tur_ != Aile::Sabit && liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
        if (tur_ == Aile::RadyoSiralama && liste::secimler().CheckSiraKaydet)
            liste::secimler().CheckSiraKaydet(this, CheckSIRA);
    }
    TZtFormBaseF::done(r);
}

bool TListeFormF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            Filtrele->trigger();
            // The key is used up here, so neither the control nor the dialog acts on the same
            // Enter.
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut)
        for (const auto& [grup, alt] : altGruplar_) {
            if (o != grup && o != grup->lineEdit()) continue;
            // Focus that moves between the combo and its own parts has not left the group, and a
            // refill would be too early.
            if (grup->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == grup) continue;
            const auto& s = liste::secimler();
            const auto& doldur = alt.second ? s.StokAltGrup : s.CariAltGrup;
            if (!doldur) continue;
            // The subgroup's text is kept over the refill, but only if the new group also has it;
            // otherwise the subgroup falls back to the blank.
            const QString eski = alt.first->currentText();
            doldur(*alt.first, grup->currentText());
            bool var = false;
            for (int i = 0; i < alt.first->count(); ++i) var = var || alt.first->itemText(i) == eski;
            alt.first->setEditText(var ? eski : kBos);
        }
    return TZtFormBaseF::eventFilter(o, e);
}

void TListeFormF::KayitBilgiKosullari(liste::TKosullar& K) const {
    if (!KayitBilgisiVar) return;
    // An empty combo is passed on as one space, the same neutral text the filter uses.
    const auto metin = [](QComboBox* c) { return c->currentText().isEmpty() ? kBos : c->currentText(); };
    // The fifth value asks isHidden because isVisible would also be false whenever another tab is
    // in front.
    K.Sabit(KayitBilgiFiltresi(metin(ComboKAYDEDEN), metin(ComboDUZENLEYEN), metin(ComboONAY),
                               !CheckBoxONAY->isHidden(), CheckBoxONAY->isChecked()));
}

QString TListeFormF::SiralamaSatiri() {
    // The other families get an empty line from here.
    if (tur_ == Aile::SiralamaSekmesi) return ZtGenel1 ? ZtGenel1->FFormSiralamaSQLAktar(this, nullptr, {}) : QString();
    return {};
}

// One filter run from start to end. The checks come before anything is touched, so a refused run
// leaves the old rows in place, and filtreliyor_ stops a second run from starting inside the
// first.
void TListeFormF::FiltreleExecute() {
    if (filtreliyor_ || !liste_ || !FiltreOnKontrol()) return;
    filtreliyor_ = true;
    if (ZtGenel1) ZtGenel1->FFormFiltreBasla(this, ActionList1);
    for (QComboBox* c : Combolar)
        if (c->currentText().isEmpty()) c->setEditText(kBos);
    for (QComboBox* c : {ComboKAYDEDEN, ComboDUZENLEYEN, ComboONAY})
        if (c && c->currentText().isEmpty()) c->setEditText(kBos);
    liste_->disableControls();
    if (ToplamTablosu) ToplamTablosu->disableControls();
    // Both ways out, success and error, pass through here, so controls that were held off always
    // come back. The action conditions are applied after FFormFiltreBitir and so have the last
    // word.
    const auto bitir = [this] {
        liste_->enableControls();
        if (ToplamTablosu) ToplamTablosu->enableControls();
        if (ZtGenel1) ZtGenel1->FFormFiltreBitir(this, ActionList1);
        EylemleriAyarla();
        filtreliyor_ = false;
    };
    try {
        if (ToplamTablosu) {
            if (!ToplamTablosu->active()) ToplamTablosu->open();
            // Totals are emptied before the run; sums added row by row would otherwise pile up on
            // those of the previous filter.
            ToplamTablosu->emptyDataSet();
        }
        liste_->close();
        // Counted before the query runs, so a failed attempt is included.
        ++FiltreSayisi;
        // Sets up and fills the list; FiltreSonrasi then works on its result, and the hiding rules
        // need the columns that exist only from here on.
        FiltreUygula();
        FiltreSonrasi();
        gizlemeKurallari();
    } catch (...) {
        // the refused statement leaves a closed list and no totals; the form goes on
        // (a list of memory tables keeps what it filled)
        if (sorgu_) {
            sorgu_->close();
            if (ToplamTablosu && ToplamTablosu->active()) ToplamTablosu->emptyDataSet();
        }
        // The form is put back in order first, then the error goes on to the caller.
        bitir();
        throw;
    }
    bitir();
}

void TListeFormF::HepsiExecute() {
    ClearExecute();
    FiltreleExecute();
}

// Returns each recorded input to its default without touching the rows. TemizleEk comes last, so
// values a list sets there win over the general ones.
void TListeFormF::ClearExecute() {
    for (QLineEdit* e : Editler) e->clear();
    for (QComboBox* c : Combolar) c->setEditText(kBos);
    for (TsDBDateEdit* d : Tarihler) d->SetDate(QDate());
    for (TJvCalcEdit* t : Tutarlar) t->SetValue(0);
    for (const auto& [r, i] : Radyolar) r->SetItemIndex(i);
    for (const auto& [k, v] : Kutular) k->setChecked(v);
    for (QComboBox* c : {ComboKAYDEDEN, ComboDUZENLEYEN, ComboONAY})
        if (c) c->setEditText(kBos);
    if (CheckBoxONAY) CheckBoxONAY->setChecked(false);
    TemizleEk();
}

namespace {
// The edit gets the code, its tab comes forward and the filter runs.
void koduYaz(TListeFormF& F, const char* Edit, const QString& Kod) {
    auto* e = F.findChild<QLineEdit*>(QString::fromLatin1(Edit));
    // A list without an edit of this name is left as it is, and no filter runs.
    if (!e) return;
    e->setText(Kod);
    TZtGenelCmp::SetFocus(e);
    F.FiltreleExecute();
}
} // namespace

void TListeFormF::AramaExecute() {
    // The method can be called without the action, so it tests the enabled state and the hook
    // itself.
    if (!Arama->isEnabled() || !liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(AramaEkSart);
    // A key of -1 means that nothing was chosen; the fields and the list then stay unchanged.
    if (s.Anahtar != -1) koduYaz(*this, "EditCARIKODU", s.Kod);
}

void TListeFormF::StokBulExecute() {
    if (!StokBul->isEnabled() || !liste::secimler().StokAra) return;
    const liste::Secim s = liste::secimler().StokAra();
    if (s.Anahtar != -1) koduYaz(*this, "EditSTOKKODU", s.Kod);
}

// True only for an open list with at least one row; opening a card and approving both depend on
// it.
bool TListeFormF::KayitVar() const { return liste_ && liste_->active() && !liste_->isEmpty(); }

void TListeFormF::KartAcExecute() {
    if (!KartAc->isEnabled()) return;
    if (!KayitVar()) {
        KayitYok();
        return;
    }
    KartAcIslem();
}

void TListeFormF::KayitYok() {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Listelenmiş kayıt bulunamadı..."));
}

void TListeFormF::YenidenFiltreleSor() {
    if (ZtGenel1 && ZtGenel1->MesajYESNO(T("Yeniden filtreleme yapılsın mı?"), 256, 32) == mrYes) FiltreleExecute();
}

void TListeFormF::YazExecute() {
    // isVisibleTo asks whether the button would show along with the form, so the answer does not
    // depend on the form being on screen.
    if (!Yaz->isEnabled() || !SpeedYazdir->isVisibleTo(this) || EskiBelgeModu) return;
    const QString dosya = YazdirDosyasi();
    if (dosya.isEmpty()) return;
    ozelrapor::DizaynOnizle(dosya);
}

void TListeFormF::OzelRaporExecute() {
    if (OzelRapor->isEnabled()) ozelrapor::OrtakYazdirMenusuAc(SpeedYazdirOzel);
}

namespace {
// The warning question of the approval, through the message hook when one answers.
bool onaySor(const QString& Metin) {
    // Without the general object nobody can be asked, and that counts as a no.
    if (!ZtGenel1) return false;
    if (ZtGenel1->FOnMessageHook) return ZtGenel1->MesajYESNO(Metin, 256, 48) == mrYes;
    return ZtGenel1->MessageBox(Metin, ZtGenel1->_(QStringLiteral("Dikkat")), 4 + 48 + 256) == mrYes;
}
} // namespace

// Filters first to bring the list in line with the fields, approves its rows, then filters again
// so the grid shows the new codes. It needs a list with a query, since the approval works on
// *sorgu_.
void TListeFormF::OnayExecute() {
    // approval needs the right itself, not only a visible tab
    if (!Onay->isEnabled() || !KayitBilgisiVar || !TabSheetYetkili || !OnayYetkisi()) return;
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabSheetYetkili))) return;
    const QString soru = T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..") +
                         QLatin1Char('\n') + T("Aksi taktirde problemle karşılaşabilirsiniz!...") + QLatin1Char('\n') +
                         T("Devam etmek istiyor musunuz?");
    if (!onaySor(soru)) return;
    FiltreleExecute();
    if (!KayitVar()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Listelenmiş Kayıt Bulunamadı..."));
        return;
    }
    auto* bar = new QProgressBar(StatusBar1);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setFormat(T("Onay Kodu Veriliyor  ") + QStringLiteral("%v"));
    // A range from 0 to 0 makes the bar a busy sign, as no total is given.
    bar->setMaximum(0);
    StatusBar1->addWidget(bar, 1);
    bar->show();
    // Removes the bar on every way out, the error road included; deleteLater lets events still
    // waiting for it finish first.
    const struct Kaldir {
        QProgressBar* b;
        ~Kaldir() { b->deleteLater(); }
    } kaldir{bar};
    try {
        OnayKoduVer(*sorgu_, [bar](int n) {
            bar->setValue(n);
            // Lets the bar repaint while keeping keys and clicks back, so the user cannot filter
            // or close the form in the middle of the approval.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (...) {
        // After an error the list is closed, so it does not go on showing rows that may be half
        // approved.
        sorgu_->close();
        throw;
    }
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Onay Kodu verme işlemi tamamlandı..."));
    FiltreleExecute();
}

int TListeFormF::KayitSayisi() {
    // Without a query, the general object or a table to count, the number comes from the open list
    // itself; a closed list counts as 0.
    if (!sorgu_ || !ZtGenel1 || SayimTablosu.isEmpty()) return liste_ && liste_->active() ? liste_->recordCount() : 0;
    return ZtGenel1->KayitSayisiAl1(*sorgu_, SayimTablosu, SayimAnahtari);
}

void TListeFormF::KayitSayisiClick() { StatusPanel[1]->setText(QString::number(KayitSayisi())); }

// Takes effect on fields that exist at the time of the call; a name the query lacks is skipped, so
// one set of names can serve several queries.
void TListeFormF::TutarBicimleri(db::DataSet& Sorgu, std::initializer_list<const char*> Yerel,
                                 std::initializer_list<const char*> Doviz) {
    for (const char* a : Yerel)
        if (db::Field* f = Sorgu.findField(QLatin1String(a))) f->displayFormat = KpbDisplayFormat;
    for (const char* a : Doviz)
        if (db::Field* f = Sorgu.findField(QLatin1String(a))) f->displayFormat = DvzDisplayFormat;
}

void TListeFormF::Kolonlar(TZTRXDBGrid* Grid, const QList<std::pair<const char*, const char*>>& Alanlar) {
    QList<std::pair<QString, QString>> l;
    // Field names go in as they are; only the captions are translated.
    for (const auto& [a, b] : Alanlar) l.append({QLatin1String(a), T(b)});
    Grid->SetColumns(l);
}

void TListeFormF::SatirRenklendir(TZTRXDBGrid* Grid, std::function<QColor(const TZtGridRow&)> Renk) {
    // The grid keeps Renk for as long as this handler stays set, so whatever it captures must live
    // that long. A second call replaces the first rule.
    Grid->OnGetCellParams = [Renk = std::move(Renk)](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;  // the selected cell keeps the highlight colours
        const std::optional<TZtGridRow> satir = TZtGridRow::Painted(g);
        if (!satir) return;
        const QColor c = Renk(*satir);
        // An invalid colour means no rule for this row, and the cell keeps its own background.
        if (c.isValid()) p.Background = ztcolor::fromQColor(c);
    };
}

// Makes one query serve both as the list and as the source for counting, approving and reading
// sort fields. The form keeps plain pointers and does not delete the query. Call it before
// FormHazirla, which reads sorgu_ when AlanSql is set.
void TListeFormF::ListeSorgusuAta(TZtAdQuery* Sorgu) {
    sorgu_ = Sorgu;
    liste_ = Sorgu;
}
