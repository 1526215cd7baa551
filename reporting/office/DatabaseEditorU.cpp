/*
 * Turns the lines of the report's field dictionary into rows of the host's memory tables and lets
 * the user pick a group and table, or a single field, in a modal dialog. sec() hands the dialog
 * the dictionary, the previous choice and the mode, then runs it. The first show fills the tables
 * and places the cursors, and the buttons copy the current rows back into FGrup, FTable and
 * FField. The tables belong to the host and outlive the dialog, so its filter handlers must be off
 * them before it goes.
 */
#include "reporting/office/DatabaseEditorU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "reporting/designer/DizaynAnaF.h"
#include "reporting/engine/DizaynAnaU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rapor {

// The comment mark is tested on the raw line, so "//" after a leading blank does not make a
// comment. For example "A,B|x,y|T1,T2|t1|F|f" gives {A, x, T1, t1, F, f} and {B, y, T2, empty, F,
// f}: both pairs share the one field. The parts are not trimmed.
QList<SozlukTanimi> SozlukSatiri(const QString& Satir) {
    if (Satir.startsWith(QLatin1String("//")) || Satir.trimmed().isEmpty()) return {};
    const QStringList p = Satir.split(QLatin1Char('|'));
    // value() gives an empty string past the end, so a short line still yields a definition.
    auto part = [&p](int i) { return p.value(i); };
    // The comma in the group part alone decides. With a single group, a comma in the table part
    // stays part of that one name.
    if (!part(0).contains(QLatin1Char(',')))
        return {{part(0), part(1), part(2), part(3), part(4), part(5)}};
    const QStringList groups = part(0).split(QLatin1Char(',')), groupTexts = part(1).split(QLatin1Char(',')),
                      tables = part(2).split(QLatin1Char(',')), tableTexts = part(3).split(QLatin1Char(','));
    QList<SozlukTanimi> l;
    // only the pairs present: a group without its table defines nothing
    for (qsizetype i = 0; i < std::min(groups.size(), tables.size()); ++i)
        l.append({groups[i], groupTexts.value(i), tables[i], tableTexts.value(i), part(4), part(5)});
    return l;
}

namespace {
const QString kGrup = QStringLiteral("GRUPADIORG"), kGrupText = QStringLiteral("GRUPADITEXT"),
              kTablo = QStringLiteral("TABLEADIORG"), kTabloText = QStringLiteral("TABLEADITEXT"),
              kAlan = QStringLiteral("FIELDADIORG"), kAlanText = QStringLiteral("FIELDADITEXT");

// An empty string stands for a missing, closed or empty table, so callers need no check of their
// own.
QString deger(db::DataSet* d, const QString& alan) {
    if (!d || !d->active() || d->isEmpty()) return {};
    return d->fieldByName(alan).asString();
}

// On the row whose field holds the value, else on the first row.
void konumlan(db::DataSet* d, const QString& alan, const QString& value) {
    if (!d || !d->active()) return;
    if (value.isEmpty() || !d->locate(alan, value)) d->first();
}

// Runs the handler by hand, so that the dependent list is filled whether or not the positioning
// moved the cursor.
void kaydirmaCalistir(db::DataSet* d) {
    if (d && d->afterScroll) d->afterScroll(*d);
}
} // namespace

// Builds the widgets only; no dictionary row is read before the first show. The host must outlive
// the dialog, because the tables are fetched from it by name up to the destructor.
TDatabaseEditorF::TDatabaseEditorF(TZtRapor& Rapor, IRaporDizayner& Host, QWidget* Parent)
    : QDialog(Parent), rapor_(Rapor), host_(Host) {
    setObjectName(QStringLiteral("DatabaseEditorF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    const QString baslik = QStringLiteral("Database Editörü");
    // The header comes from a factory that may be unset or return null; a plain label then takes
    // its place, so the layout has a header in either case.
    ZtFormHeader1 = TZtGenelCmp::FormHeaderOlustur ? TZtGenelCmp::FormHeaderOlustur(this, baslik) : nullptr;
    if (!ZtFormHeader1) ZtFormHeader1 = new QLabel(baslik, this);
    ZtFormHeader1->setObjectName(QStringLiteral("ZtFormHeader1"));
    ana->addWidget(ZtFormHeader1);

    grupS_ = std::make_unique<db::DataSource>(tablo("RxGrup"));
    tableS_ = std::make_unique<db::DataSource>(tablo("RxTable"));
    fieldS_ = std::make_unique<db::DataSource>(tablo("RxField"));
    auto grid = [this](const char* name, db::DataSource* s, const QList<std::pair<QString, QString>>& cols) {
        auto* g = new TZTRXDBGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->SetReadOnly(true);
        g->DefaultPopupMenu = false;
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->SetColumns(cols);
        g->SetDataSource(s);
        return g;
    };
    DBGridGrup = grid("DBGridGrup", grupS_.get(), {{kGrupText, QStringLiteral("Grup")}, {kGrup, QString()}});
    DBGridTable = grid("DBGridTable", tableS_.get(), {{kTabloText, QStringLiteral("Tablo")}, {kTablo, QString()}});
    DBGridField = grid("DBGridField", fieldS_.get(),
                       {{kAlan, QStringLiteral("Alan")}, {kAlanText, QStringLiteral("Açıklama")}});
    DBGridField->FieldStyle(kAlan).Width = 120;
    DBGridField->FieldStyle(kAlanText).Width = 263;
    auto* gridler = new QHBoxLayout;
    gridler->setContentsMargins(10, 5, 10, 0);
    gridler->addWidget(DBGridGrup);
    gridler->addWidget(DBGridTable);
    gridler->addWidget(DBGridField);
    ana->addLayout(gridler, 1);
    auto* arama = new QHBoxLayout;
    arama->setContentsMargins(10, 0, 10, 0);
    Label1 = new QLabel(QStringLiteral("Arama"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    arama->addWidget(Label1);
    arama->addWidget(Edit1, 1);
    ana->addLayout(arama);
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("Panel1"));
    auto* altL = new QHBoxLayout(alt);
    Button3 = new QPushButton(QStringLiteral("Database Bilgilerini &Temizle"), alt);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFixedWidth(215);
    Button1 = new QPushButton(QStringLiteral("&Vazgeç"), alt);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Tamam"), alt);
    Button2->setObjectName(QStringLiteral("Button2"));
    // In a QDialog, Enter in the search box would otherwise also press an auto-default button, on
    // top of the returnPressed connection below.
    for (QPushButton* b : {Button1, Button2, Button3}) b->setAutoDefault(false);
    altL->addWidget(Button3);
    altL->addStretch();
    altL->addWidget(Button1);
    altL->addWidget(Button2);
    ana->addWidget(alt);
    auto* kapat = new QAction(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("Kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    kapat->setShortcutContext(Qt::WindowShortcut);
    addAction(kapat);

    connect(Button2, &QPushButton::clicked, this, &TDatabaseEditorF::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDatabaseEditorF::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(kapat, &QAction::triggered, this, &QDialog::reject);
    // A double click on a table or a field accepts the dialog; on a group it does not, since a
    // table is still to be chosen there.
    connect(DBGridTable, &QAbstractItemView::doubleClicked, this, &TDatabaseEditorF::Button2Click);
    connect(DBGridField, &QAbstractItemView::doubleClicked, this, &TDatabaseEditorF::Button2Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TDatabaseEditorF::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &TDatabaseEditorF::Button2Click);
    AlanModu(false);
}

// The data sources are members and die before the grids, which are child widgets deleted by the
// base class, so the grids are detached first. FormClose() covers a dialog destroyed without
// passing through done().
TDatabaseEditorF::~TDatabaseEditorF() {
    FormClose();
    for (TZTRXDBGrid* g : {DBGridGrup, DBGridTable, DBGridField}) g->SetDataSource(nullptr);
}

db::DataSet* TDatabaseEditorF::tablo(const char* ad) const { return host_.SozlukTablosu(QString::fromLatin1(ad)); }

QString TDatabaseEditorF::_(const QString& s) const { return rapor_._(s); }

// Must be called before the first show, because FormShow() ties the search filter and the focus to
// the mode's table. In field mode the widths add up: the grid's 420 and the two side margins of 10
// make 440.
void TDatabaseEditorF::AlanModu(bool Alan) {
    alanModu_ = Alan;
    DBGridGrup->setVisible(!Alan);
    DBGridTable->setVisible(!Alan);
    DBGridField->setVisible(Alan);
    if (Alan) DBGridField->setFixedWidth(420);
    setFixedSize(Alan ? 440 : 537, 472);
}

// A group is added once, with the text of its first line, while RxT gets a row for each definition
// without a check for duplicates. RxTable is not filled here; it follows from the group's scroll
// handler.
void TDatabaseEditorF::DatabaseTanimEkle(const QString& Satir) {
    db::DataSet *t = tablo("RxT"), *g = tablo("RxGrup");
    if (!t || !g) return;
    for (const SozlukTanimi& d : SozlukSatiri(Satir)) {
        const QString grupText = _(d.GrupText);
        if (!g->lookup(kGrup, {d.Grup}, kGrup).isValid()) g->appendRecord({d.Grup, grupText});
        t->appendRecord({d.Grup, grupText, d.Tablo, _(d.TabloText), d.Alan, _(d.AlanText)});
    }
}

// A dialog can receive several show events; filling and positioning belong to the first one only.
void TDatabaseEditorF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TDatabaseEditorF::FormShow() {
    if (rapor_.ZtGenel) {
        rapor_.ZtGenel->ControlDilYukle(this);
        if (rapor_.ZtGenel->MainForm) setWindowTitle(rapor_.ZtGenel->MainForm->windowTitle());
    }
    // The host's refilling is off while a cursor is being placed and on just for the one explicit
    // handler run after it. The order is fixed: the group's tables must be listed before FTable
    // can be found among them, and the table's fields before FField.
    host_.SozlukEditoruHazir(false, alanModu_);
    db::DataSet *t = tablo("RxT"), *g = tablo("RxGrup"), *tb = tablo("RxTable"), *f = tablo("RxField");
    if (!t || !g || !tb || !f) return;
    // Rows left by an earlier opening on the same host are reused, so a FieldList changed since
    // then is not read while RxT still holds rows.
    if (t->isEmpty()) {
        t->disableControls();
        g->disableControls();
        for (const QString& l : FieldList) DatabaseTanimEkle(l);
        g->enableControls();
        t->enableControls();
    }
    g->setIndexFieldNames(kGrupText);
    tb->setIndexFieldNames(kTabloText);
    f->setIndexFieldNames(kAlanText);
    konumlan(g, kGrup, FGrup);
    host_.SozlukEditoruHazir(true, alanModu_);
    kaydirmaCalistir(g); // the group's tables
    host_.SozlukEditoruHazir(false, alanModu_);
    konumlan(tb, kTablo, FTable);
    host_.SozlukEditoruHazir(true, alanModu_);
    kaydirmaCalistir(tb); // the table's fields
    host_.SozlukEditoruHazir(false, alanModu_);
    konumlan(f, kAlan, FField);
    host_.SozlukEditoruHazir(true, alanModu_);
    (alanModu_ ? DBGridField : DBGridTable)->setFocus();
    db::DataSet* aranan = alanModu_ ? f : tb;
    // A row passes if any of its columns contains the search text, both sides upper-cased by the
    // same function. The handler holds this dialog and works only while Edit1Change() has the
    // filter switched on.
    aranan->onFilterRecord = [this](db::DataSet& d, bool& accept) {
        const QString aranan = TZtGenelCmp::ZtUpperCase(Edit1->text());
        accept = false;
        for (int i = 0; i < d.fieldCount() && !accept; ++i)
            accept = TZtGenelCmp::ZtUpperCase(d.field(i).asString()).contains(aranan);
    };
}

// Filters the same table that FormShow() gave the handler to, by the same mode test. A blank
// search text leaves the filter off and the whole list visible.
void TDatabaseEditorF::Edit1Change() {
    db::DataSet* d = tablo(alanModu_ ? "RxField" : "RxTable");
    if (!d || !d->active()) return;
    if (d->filtered()) d->setFiltered(false); // the handler reads the new text
    d->setFiltered(!Edit1->text().trimmed().isEmpty());
}

// All three values are taken in both modes, and a list the search has emptied gives an empty
// value. They are read before accept(), because that goes through done() to FormClose(), which
// drops the filters.
void TDatabaseEditorF::Button2Click() {
    FGrup = deger(tablo("RxGrup"), kGrup);
    FTable = deger(tablo("RxTable"), kTablo);
    FField = deger(tablo("RxField"), kAlan);
    FOK = true;
    accept();
}

// Clearing counts as a confirmed result: FOK makes sec() overwrite the caller's values with empty
// ones, whereas a cancel leaves them as they were.
void TDatabaseEditorF::Button3Click() {
    FGrup.clear();
    FTable.clear();
    FField.clear();
    FOK = true;
    accept();
}

// Accepting, cancelling, Esc and the window's close button all end here, so the clean-up has one
// place.
void TDatabaseEditorF::done(int r) {
    FormClose();
    QDialog::done(r);
}

// Runs once, from done() or else from the destructor. The flag is not set back, so a closed dialog
// is not meant to be shown again; sec() builds a new one each time.
void TDatabaseEditorF::FormClose() {
    if (closed_) return;
    closed_ = true;
    host_.SozlukEditoruHazir(false, false);
    for (const char* ad : {"RxField", "RxTable"}) {
        db::DataSet* d = tablo(ad);
        if (!d) continue;
        // The filter goes off before its handler is removed, and the handler must not stay behind,
        // since it reads this dialog's Edit1.
        if (d->active()) d->setFiltered(false);
        d->onFilterRecord = nullptr;
    }
}

// ---- the registration

void TSozlukEditoru::Duzenle(TZtRapor& Rapor, QWidget* Parent) {
    // Opens in table mode with nothing preselected; what the user picks is dropped with these
    // locals.
    QString grup, tablo, alan;
    EtiketVerisiSec(Rapor, Parent, false, grup, tablo, alan);
}

namespace {
bool sec(TZtRapor& Rapor, IRaporDizayner& Host, QWidget* Parent, bool SadeceAlan, QString& Grup, QString& Tablo,
         QString& Alan) {
    TDatabaseEditorF f(Rapor, Host, Parent);
    // Everything is set before exec(), because the first show already reads it.
    f.FieldList = Rapor.FieldList;
    f.FGrup = Grup;
    f.FTable = Tablo;
    f.FField = Alan;
    f.AlanModu(SadeceAlan);
    f.exec();
    // Without a confirmation the caller's three strings stay untouched.
    if (!f.FOK) return false;
    Grup = f.FGrup;
    Tablo = f.FTable;
    Alan = f.FField;
    return true;
}
} // namespace

bool TSozlukEditoru::DizaynVerisiSec(TZtRapor& Rapor, IRaporDizayner& Host, bool SadeceAlan, QString& Grup,
                                     QString& Tablo, QString& Alan) {
    // The host is known only by its interface; if it is no widget, the cast gives null and the
    // dialog has no parent.
    return sec(Rapor, Host, dynamic_cast<QWidget*>(&Host), SadeceAlan, Grup, Tablo, Alan);
}

bool TSozlukEditoru::EtiketVerisiSec(TZtRapor& Rapor, QWidget* Parent, bool SadeceAlan, QString& Grup,
                                     QString& Tablo, QString& Alan) {
    TDizaynAnaF host(Parent); // hidden: it holds the dictionary tables
    // The host is a local of this call, so it outlives the dialog run inside sec() and its tables
    // go when the call returns.
    host.FZtRaporComponent = &Rapor;
    return sec(Rapor, host, Parent, SadeceAlan, Grup, Tablo, Alan);
}

void SozlukEditoruKaydet() {
    // Each call of the factory makes a new editor, owned by the caller.
    Kayit().SozlukEditoru = [] { return std::make_unique<TSozlukEditoru>(); };
}

} // namespace rapor
