/*
 * Turns user-defined column definitions into tab pages of controls, dataset fields and grid
 * columns. QueryGrup holds the categories and QueryAlan their fields; kategoriler joins the two,
 * and the building methods start from its result. OzelAlanTipi selects record entry, filtering or
 * bulk update, which decides the controls made. SetActive(true) must come first: it builds
 * everything once, and GetSQLCode and GetUpdateCode return nothing before it. Ayarla and the add,
 * delete and rename methods change the definitions and reopen the queries, while the static
 * methods at the end add the physical columns to tables.
 */
#include "accessories/ZTOzelAlan.h"

#include "accessories/OzelAlanAyarU.h"

#include "core/data/ZtAdConnection.h"
#include "platform/AppException.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/general/ZtGridKolon.h"
#include "platform/db/DataSource.h"
#include "platform/db/Statement.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "reporting/script/ZtEvaluator.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtCheckListBox.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/forms/F_CCMenuU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <cmath>

namespace {
// A custom column is named by this prefix plus the definition's BLKODU, so key 12 gives
// OZELALANTANIM_12. The name doesn't depend on the caption. The prefix is upper case, which is why
// names from outside are upper-cased before they are compared with it.
const QString kOnek = QStringLiteral("OZELALANTANIM_");
QString s(const db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }
qint64 k(const db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asLargeInt(); }
// One option per line, with either line ending. Blank lines are dropped but spaces around an
// option are kept: "A\r\n\r\n B" gives "A" and " B".
QStringList satirlar(const QString& t) {
    QStringList r;
    for (const QString& l : t.split(QLatin1Char('\n'))) {
        QString x = l;
        if (x.endsWith(QLatin1Char('\r'))) x.chop(1);
        if (!x.trimmed().isEmpty()) r << x;
    }
    return r;
}
// A data-aware control on the panel, named prefix + column and bound to it.
template <class T> T* bagli(QWidget* panel, const char* prefix, const QString& kolon, db::DataSource* src, QRect g) {
    auto* c = new T(panel);
    c->setObjectName(QLatin1String(prefix) + kolon);
    c->setGeometry(g);
    c->SetDataSource(src);
    c->SetDataField(kolon);
    return c;
}
// A filter control on the panel for the column.
template <class T> T* filtreKontrol(QWidget* panel, const QString& name, const QString& kolon, TDateFilterType tip,
                                    const QString& grup, QRect g) {
    auto* c = new T(panel);
    c->setObjectName(name);
    c->F_FieldName = kolon;
    c->F_FilterType = tip;
    c->F_FiltreGrubu = grup;
    c->setGeometry(g);
    return c;
}
} // namespace

TZTOzelAlan::TZTOzelAlan(QWidget* parent) : QTabWidget(parent), ev_(std::make_unique<TZtEvaluator>()) {
    setProperty("ztOzelAlan", true);
    button_ = new TsBitBtnZT(QStringLiteral("Ayar"), this);
    button_->setObjectName(QStringLiteral("AyarButton"));
    button_->setVisible(false);
    connect(button_, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            Ayarla();
            return true;
        });
    });
}

TZTOzelAlan::~TZTOzelAlan() = default;

void TZTOzelAlan::SetAyarButonVisible(bool on) {
    ayarGorunur_ = on;
    button_->setVisible(on);
    // The bottom margin reserves the button's height, which also shrinks contentsRect and so the
    // page height that scrollYuksekligi computes.
    setContentsMargins(0, 0, 0, on ? button_->sizeHint().height() : 0);
    resizeEvent(nullptr);
}

void TZTOzelAlan::resizeEvent(QResizeEvent* e) {
    // SetAyarButonVisible calls this with null just to place the button again; the base class must
    // not see a null event.
    if (e) QTabWidget::resizeEvent(e);
    const int h = button_->sizeHint().height();
    button_->setGeometry(0, height() - h, width(), h);
    // The button overlaps the tab widget's own area, so it is kept on top of the pages.
    button_->raise();
}

void TZTOzelAlan::SetZtGenel(TZtGenelCmp* g) {
    genel_ = g;
    ev_->SetZtGenel(g);
    if (g) button_->setText(g->_(QStringLiteral("Ayar")));
}

db::DataSet* TZTOzelAlan::dataSet() const { return DataSource ? DataSource->dataSet() : nullptr; }

// Setting the current state again does nothing. The first activation builds the pages and fields;
// switching off keeps them, and built_ stops a later activation from building them twice.
// OnActiveChange fires last, so a listener already finds the controls.
void TZTOzelAlan::SetActive(bool on) {
    if (on == active_) return;
    active_ = on;
    if (on) {
        tanimKolonlari();
        if (!built_) olustur();
    }
    if (OnActiveChange) OnActiveChange(this);
}

// Adds two optional columns to the definition table when the open query doesn't have them. It runs
// before olustur, because kategoriler looks for these columns when it reads the definitions.
void TZTOzelAlan::tanimKolonlari() {
    if (!QueryAlan) return;
    if (!QueryAlan->active()) QueryAlan->open();
    const QString coll = genel_ && !genel_->DBCollate.trimmed().isEmpty() ? genel_->DBCollate.trimmed()
                                                                          : QStringLiteral("PXW_TURK");
    const QPair<QString, QString> kolonlar[] = {
        {QStringLiteral("DISPLAYFORMAT"), QStringLiteral("VARCHAR(20) COLLATE ") + coll},
        {QStringLiteral("COMBO_READONLY"), QStringLiteral("smallint")}};
    bool eklendi = false;
    for (const auto& [ad, tip] : kolonlar) {
        if (QueryAlan->findField(ad)) continue;
        try {
            QueryAlan->connection().execute(QStringLiteral("ALTER TABLE OZELALANTANIM ADD ") + ad + QLatin1Char(' ') + tip,
                                            {}, &QueryAlan->transaction());
            // Firebird carries out a column change at commit. The retaining form makes it
            // effective without ending the transaction that the query is using.
            QueryAlan->transaction().commitRetaining();
            // A column that can't be added is passed over without a message, and kategoriler then
            // reads the definitions without it.
            eklendi = true;
        } catch (const std::exception&) {
        }
    }
    if (eklendi) {
        QueryAlan->close();
        QueryAlan->open();
    }
}

void TZTOzelAlan::QueryReOpen() {
    // Either query may be absent. Both are opened at the end even if they were closed before, and
    // their cursors start again from the first row.
    for (TZtAdQuery* q : {QueryGrup.get(), QueryAlan.get()}) {
        if (!q) continue;
        q->close();
        q->open();
    }
}

// Reads the categories of ModulKodu with their fields, in the order the queries deliver them. An
// inactive category is always left out; activeOnly concerns just the fields. Both query cursors
// are moved to their ends, so a caller must not depend on the current row of either.
QList<TZTOzelAlan::Kategori> TZTOzelAlan::kategoriler(bool activeOnly) const {
    QList<Kategori> r;
    if (!QueryGrup || !QueryAlan) return r;
    if (!QueryGrup->active()) QueryGrup->open();
    if (!QueryAlan->active()) QueryAlan->open();
    // These two columns may be missing from the table. Without them a field has an empty format
    // and an editable combo, instead of an exception from fieldByName.
    const bool combo = QueryAlan->findField(QStringLiteral("COMBO_READONLY"));
    const bool format = QueryAlan->findField(QStringLiteral("DISPLAYFORMAT"));
    for (QueryGrup->first(); !QueryGrup->eof(); QueryGrup->next()) {
        if (s(*QueryGrup, "MODUL") != ModulKodu || s(*QueryGrup, "AKTIF") != QLatin1String("1")) continue;
        Kategori c{k(*QueryGrup, "BLKODU"), s(*QueryGrup, "BASLIK"), {}};
        // QueryAlan isn't filtered by category, so it is scanned in full for each accepted one and
        // matched on BLGRUPKODU.
        for (QueryAlan->first(); !QueryAlan->eof(); QueryAlan->next()) {
            if (k(*QueryAlan, "BLGRUPKODU") != c.Key) continue;
            if (activeOnly && s(*QueryAlan, "AKTIF") != QLatin1String("1")) continue;
            Alan a;
            a.Key = k(*QueryAlan, "BLKODU");
            a.Baslik = s(*QueryAlan, "BASLIK");
            a.Tip = QueryAlan->fieldByName(QStringLiteral("VERITIPI")).asInteger();
            a.Uzunluk = QueryAlan->fieldByName(QStringLiteral("UZUNLUK")).asInteger();
            a.Format = format ? s(*QueryAlan, "DISPLAYFORMAT") : QString();
            a.Secenekler = s(*QueryAlan, "SECENEKLER");
            a.ComboReadOnly = combo && QueryAlan->fieldByName(QStringLiteral("COMBO_READONLY")).asInteger() == 1;
            a.Filtre = s(*QueryAlan, "FILTRELEMEAKTIF") == QLatin1String("1");
            c.Alanlar << a;
        }
        r << c;
    }
    return r;
}

// Finds a definition by its column name in any letter case, inactive fields included. When nothing
// matches, a is left as the caller passed it.
bool TZTOzelAlan::bul(const QString& kolon, Alan& a) const {
    for (const Kategori& c : kategoriler(false))
        for (const Alan& x : c.Alanlar)
            if (kOnek + QString::number(x.Key) == kolon.toUpper()) {
                a = x;
                return true;
            }
    return false;
}

void TZTOzelAlan::olustur() {
    db::DataSet* ds = dataSet();
    if (ds && !TanimSifirlamaIptal) {
        auto eski = [ds] {
            QStringList l;
            for (const QString& n : ds->fieldNames())
                if (n.toUpper().startsWith(kOnek)) l << n;
            return l;
        };
        if (!eski().isEmpty()) {
            const bool open = ds->active();
            ds->close();
            // what the close left are the persistent ones
            for (const QString& n : eski()) ds->removeField(n);
            if (open && !CreateDBField) ds->open();
        }
    }
    if (CreateDBField && ds) alanlariOlustur();
    // A category whose caption starts with '#' gets no page, but alanlariOlustur and
    // GenerateDbGridColumns don't test for that, so its columns still exist as fields and in the
    // grid.
    if (CreateDBComp)
        for (const Kategori& c : kategoriler(true))
            if (!c.Baslik.startsWith(QLatin1Char('#'))) sayfaOlustur(c);
    if (OzelAlanTipi != aotGuncelleme) GenerateDbGridColumns(nullptr);
    built_ = true;
    TCustomContextMenu::AddComponentContextMenu(this);
}

void TZTOzelAlan::alanlariOlustur() {
    db::DataSet* ds = dataSet();
    const bool open = ds->active();
    ds->close();
    // the statement is prepared again, so that it sees the columns as they are now
    if (auto* q = dynamic_cast<db::SqlQuery*>(ds)) q->unprepare();
    // a dataset of default fields reads the custom columns with the others
    bool persistent = false;
    for (int i = 0; i < ds->fieldCount(); ++i) persistent = persistent || ds->field(i).isData();
    if (persistent) {
        const bool unicode = genel_ && genel_->DBIsUnicode();
        for (const Kategori& c : kategoriler(true))
            for (const Alan& a : c.Alanlar) {
                if (OzelAlanTipi == aotFiltre && !a.Filtre) continue;
                const QString name = kOnek + QString::number(a.Key);
                // A field that is already defined is kept as it is, so its label, format and size
                // aren't refreshed here.
                if (ds->findField(name)) continue;
                db::FieldType t = db::FieldType::String;
                int size = 0;
                // Types 1, 7 and 8 (text, combo, check list) are all stored as text of the defined
                // length, and the yes/no type 6 as a small integer. Date and time share the
                // timestamp type. An unknown type is skipped and gets no field.
                switch (a.Tip) {
                case 1:
                case 7:
                case 8:
                    t = unicode ? db::FieldType::WideString : db::FieldType::String;
                    size = a.Uzunluk;
                    break;
                case 2: t = db::FieldType::Integer; break;
                case 3: t = db::FieldType::Float; break;
                case 4: t = db::FieldType::Timestamp; break;
                case 5: t = db::FieldType::Timestamp; break;
                case 6: t = db::FieldType::SmallInt; break;
                default: continue;
                }
                db::Field& f = ds->addField(name, t, size);
                f.setDisplayLabel(a.Baslik);
                if ((a.Tip == 2 || a.Tip == 3) && !a.Format.trimmed().isEmpty()) f.displayFormat = a.Format;
                // The value is a full timestamp, so without this format the date part would be
                // shown as well; nn stands for the minutes.
                if (a.Tip == 5) f.displayFormat = QStringLiteral("hh:nn:ss");
                // In filter lists the stored number is shown as a word. Everything other than "1"
                // reads as "Hayır", a null value included.
                if (a.Tip == 6 && OzelAlanTipi == aotFiltre)
                    f.onGetText = [](db::Field& fl, QString& text, bool) {
                        text = fl.asString() == QLatin1String("1") ? QStringLiteral("Evet") : QString::fromUtf8("Hayır");
                    };
                // In filter mode the origin is qualified with the module code, which is also the
                // name of the module's table in CreateAllFieldA. A name of the form
                // TABLE.OZELALANTANIM_12 stays unambiguous when the list joins several tables.
                f.origin = OzelAlanTipi == aotFiltre ? ModulKodu + QLatin1Char('.') + name : name;
            }
    }
    if (open) ds->open();
}

int TZTOzelAlan::scrollYuksekligi() const {
    const int tabs = tabBar()->sizeHint().height();
    // Before the widget has been laid out the difference can be negative, hence the lower bound of
    // 0.
    return std::max(0, contentsRect().height() - tabs - 4);
}

int TZTOzelAlan::ListeSatirYuksekligi(const QWidget* List) { return List->fontMetrics().height() + 4; }

void TZTOzelAlan::kaydet(const QString& name, QWidget* control, QWidget* label) {
    // Names are stored in upper case and the first entry for a name wins. A filter range registers
    // two controls under one column, so ZtFindComp returns the lower bound. Labels are kept in a
    // list of their own.
    const QString n = name.toUpper();
    auto has = [&](const QList<QPair<QString, QWidget*>>& l) {
        return std::any_of(l.begin(), l.end(), [&](const auto& p) { return p.first == n; });
    };
    if (control && !has(controls_)) controls_.append({n, control});
    if (label && !has(labels_)) labels_.append({n, label});
}

// Returns null for an unknown column and also before the pages have been built. The pointer is
// valid until Ayarla rebuilds the pages.
QWidget* TZTOzelAlan::ZtFindComp(const QString& AFieldName) const {
    for (const auto& [n, w] : controls_)
        if (n == AFieldName.toUpper()) return w;
    return nullptr;
}

QWidget* TZTOzelAlan::ZtFindCompLabel(const QString& AFieldName) const {
    for (const auto& [n, w] : labels_)
        if (n == AFieldName.toUpper()) return w;
    return nullptr;
}

QWidget* TZTOzelAlan::labelOlustur(QWidget* panel, const Alan& a, int) {
    // In update mode the label is a check box, and its name matters: GetUpdateCode looks for "CB"
    // plus the control's name. For key 12 the control is ZtFiltreEdit_OZELALANTANIM_12 and this is
    // CBZtFiltreEdit_OZELALANTANIM_12.
    const QString name = QStringLiteral("CBZtFiltreEdit_") + kOnek + QString::number(a.Key);
    QWidget* l;
    if (OzelAlanTipi == aotGuncelleme) {
        auto* cb = new QCheckBox(a.Baslik, panel);
        l = cb;
    } else {
        auto* lb = new QLabel(panel);
        lb->setText(lb->fontMetrics().elidedText(a.Baslik, Qt::ElideRight, 188));
        l = lb;
    }
    l->setObjectName(name);
    l->setToolTip(a.Baslik);
    return l;
}

// Builds a category's page in two passes. The first creates a label and its controls for each
// field at provisional positions, starting a new column when the height runs out in record mode.
// The second pass fits each column to its own label width and then sizes the panel to its
// contents.
void TZTOzelAlan::sayfaOlustur(const Kategori& c) {
    const QString key = QString::number(c.Key);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet_") + key);
    addTab(page, c.Baslik);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("ScrollBox_") + key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    // Record pages grow sideways in columns and filter pages grow downwards, so each hides the
    // scroll bar it doesn't need.
    if (OzelAlanTipi == aotKayit) scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (OzelAlanTipi == aotFiltre) scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int scrollH = scrollYuksekligi();
    const int scrollW = std::max(0, contentsRect().width() - 4);
    scroll->setGeometry(0, 0, scrollW, scrollH);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("GPanel_") + key);
    panel->setGeometry(0, 0, scrollW, scrollH);
    scroll->setWidget(panel);

    const bool kayit = OzelAlanTipi == aotKayit, filtre = OzelAlanTipi == aotFiltre, gunc = OzelAlanTipi == aotGuncelleme;
    QList<Alan> alanlar;
    for (const Alan& a : c.Alanlar)
        if (!filtre || a.Filtre) alanlar << a;
    // Widest caption plus 5 pixels, then capped by mode. A caption of 200 pixels gives 205, which
    // becomes 188 in record mode and 88 in filter mode; update mode adds 25 for the check box and
    // caps the 230 at 208.
    auto labelWidth = [&](const QList<const Alan*>& l) {
        int w = 0;
        for (const Alan* a : l) w = std::max(w, panel->fontMetrics().horizontalAdvance(a->Baslik) + 5);
        if (gunc) return std::min(w + 25, 208);
        return std::min(w, kayit ? 188 : 88);
    };
    // This list and the rows below keep pointers into alanlar, so alanlar must not be changed from
    // here on.
    QList<const Alan*> all;
    for (const Alan& a : alanlar) all << &a;
    const int w = labelWidth(all);
    const int hbar = scroll->horizontalScrollBar()->sizeHint().height();
    struct Satir {
        int col;
        QWidget* label;
        QList<QWidget*> controls;
        const Alan* alan;
    };
    QList<Satir> satirlar_;
    int top = 10, col = 0, lowest = 0;
    db::DataSource* src = DataSource;
    const QString grup = FiltreGrubu;
    for (const Alan& a : alanlar) {
        // Starts a new column when the next row would come too low. With a page height of 300 and
        // a scroll bar of 17 the limit is 260: rows start at 10, 33 and so on up to 240, and the
        // twelfth, at 263, moves to the next column. The test on top > 10 lets a column take at
        // least one row however low the page is.
        if (kayit && top + 5 > scrollH - hbar - 23 && top > 10) {
            ++col;
            top = 10;
        }
        const QString kolon = kOnek + QString::number(a.Key);
        // The step of 260 is only provisional; for the second and later columns the pass at the
        // end replaces these positions.
        const int lx = kayit ? col * 260 + 10 : 10;
        const int cx = kayit ? col * 260 + w + 12 : w + 12;
        QWidget* label = labelOlustur(panel, a, w);
        label->setGeometry(lx, top + (gunc ? 1 : 5), w, 17);
        Satir sat{col, label, {}, &a};
        int rowH = 23;
        auto filtreEdit = [&](const QString& field, const QString& name) {
            auto* e = new TZtFiltreEdit(panel);
            e->setObjectName(name);
            e->F_FieldName = field;
            e->F_FieldType = FtString;
            e->F_FilterType = ftLike1;
            e->F_Customized = true;
            e->F_FiltreGrubu = grup;
            e->setGeometry(cx, top, 130, 21);
            return e;
        };
        // In update mode every control kind takes this name, whatever its class, because the check
        // box made by labelOlustur is matched to exactly this name.
        const QString fname = QStringLiteral("ZtFiltreEdit_") + kolon;
        if (kayit) {
            switch (a.Tip) {
            case 1:
                if (a.Uzunluk > 100) {
                    // About 16 pixels for every 30 characters: a length of 300 asks for 160. The
                    // result is cut to the space left below top but never goes under 48, and rowH
                    // follows it so that the next row clears the memo.
                    const int wanted = static_cast<int>(std::nearbyint(16.0 * a.Uzunluk / 30.0));
                    const int h = std::max(48, std::min(wanted, scrollH - top - 10));
                    auto* m = bagli<TsDBMemo>(panel, "sDBMemo_", kolon, src, {cx, top, 250, h});
                    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                    rowH = h + 2;
                    sat.controls << m;
                } else {
                    auto* e = bagli<TsDBEdit>(panel, "sDBEdit_", kolon, src, {cx, top, 250, 21});
                    // A definition without a length would otherwise give an edit that accepts no
                    // characters.
                    e->setMaxLength(a.Uzunluk > 0 ? a.Uzunluk : 32767);
                    sat.controls << e;
                }
                break;
            case 2:
            case 3: {
                auto* e = bagli<TJvDBCalcEdit>(panel, "JvDBCalcEdit_", kolon, src, {cx, top, 150, 21});
                e->SetShowButton(false);
                e->SetDecimalPlaces(a.Tip == 2 ? 0 : 6);
                // The definition's own format wins; the defaults differ because a whole number has
                // no decimal part to show.
                e->SetDisplayFormat(!a.Format.trimmed().isEmpty() ? a.Format
                                    : a.Tip == 2                  ? QStringLiteral("################")
                                                                  : QStringLiteral(",0.######"));
                sat.controls << e;
                break;
            }
            case 4: sat.controls << bagli<TsDBDateEdit>(panel, "sDBDateEdit_", kolon, src, {cx, top, 150, 21}); break;
            case 5: sat.controls << bagli<TZtDBTimeEdit>(panel, "ZtDbTimeEdit_", kolon, src, {cx, top, 63, 21}); break;
            case 6: {
                auto* e = bagli<TsDBCheckBox>(panel, "sDBCheckBox_", kolon, src, {lx, top, std::min(w + 20, 200), 21});
                e->setText(a.Baslik);
                e->ValueChecked = QStringLiteral("1");
                e->ValueUnchecked = QStringLiteral("0");
                // The check box carries the caption itself and stands in the label's place. The
                // label is hidden but still created, since the layout pass and ZtFindCompLabel
                // expect one for each row.
                label->setVisible(false);
                sat.controls << e;
                break;
            }
            case 7: {
                auto* e = new TZtDBComboBox(panel);
                e->setEditable(!a.ComboReadOnly);
                e->OutItemControl = true;
                e->OutItemColor = QColor(0, 0, 0);
                e->setObjectName(QStringLiteral("ZtDBComboBox_") + kolon);
                e->setGeometry(cx, top, 250, 21);
                e->SetDataSource(src);
                e->SetDataField(kolon);
                // Options can depend on the values of other controls, so eventFilter computes them
                // again each time the combo gets the focus.
                e->installEventFilter(this);
                sat.controls << e;
                break;
            }
            case 8: {
                const QStringList items = satirlar(a.Secenekler);
                // Created with no height, because the row height is measured from the list's own
                // font and is known only after the control exists.
                auto* e = bagli<TZtDbCheckListBox>(panel, "ZtDbCheckListBox_", kolon, src, {cx, top, 250, 0});
                e->AddItems(items);
                e->SetValues(items);
                // One spare row, at most ten in all: 4 options give 5 rows, 9 give 10, and 12 also
                // give 10, with the remainder reached by scrolling.
                const int rows = items.size() > 9 ? 10 : static_cast<int>(items.size()) + 1;
                const int h = rows * ListeSatirYuksekligi(e);
                e->resize(250, h);
                rowH = h + 2;
                sat.controls << e;
                break;
            }
            default: break;
            }
        } else {
            switch (a.Tip) {
            case 1: sat.controls << filtreEdit(kolon, fname); break;
            case 2:
            case 3: {
                // A filter needs a range, from (greater or equal) and to (less or equal); an
                // update needs a single value. The second box starts at w + 79, that is 4 pixels
                // after the first one, which begins at w + 12 and is 63 wide.
                const int n = filtre ? 2 : 1;
                for (int i = 0; i < n; ++i) {
                    auto* e = filtreKontrol<TZtFiltreCalcEdit>(
                        panel, gunc ? fname : QStringLiteral("ZtFiltreCalcEdit_") + kolon, kolon,
                        i == 0 ? dftBuyukEsit : dftKucukEsit, grup, {i == 0 ? cx : w + 79, top, 63, 21});
                    e->setDecimals(a.Tip == 2 ? 0 : 6);
                    e->setRange(-1e15, 1e15);
                    sat.controls << e;
                }
                break;
            }
            case 4: {
                const int n = filtre ? 2 : 1;
                for (int i = 0; i < n; ++i) {
                    sat.controls << filtreKontrol<TZtFiltreDateEdit>(
                        panel, gunc ? fname : QStringLiteral("ZtFiltreDateEdit_") + kolon, kolon,
                        i == 0 ? dftBuyukEsit : dftKucukEsit, grup, {cx, top + i * 23, 130, 21});
                }
                // The two date edits stand one below the other, 23 pixels apart, so the row takes
                // twice the usual height.
                if (n == 2) rowH = 46;
                break;
            }
            case 5: {
                const int n = filtre ? 2 : 1;
                for (int i = 0; i < n; ++i) {
                    auto* e = filtreKontrol<TZtFiltreTimeEdit>(
                        panel, gunc ? fname : QStringLiteral("ZtFiltreTimeEdit_") + kolon, kolon,
                        i == 0 ? dftBuyukEsit : dftKucukEsit, grup, {i == 0 ? cx : w + 79, top, 63, 21});
                    e->DatabaseType = genel_ ? static_cast<qint16>(genel_->DatabaseType) : 0;
                    sat.controls << e;
                }
                break;
            }
            case 6: {
                auto* e = new TZtFiltreLangCombo(panel);
                e->setObjectName(fname);
                if (filtre) {
                    e->addItem(QString::fromUtf8("Tümü"));
                    e->Values << QStringLiteral(" ");
                    // Rows that never had a value hold null; COALESCE makes them match "Hayır".
                    // Update mode uses the bare column name, since there it becomes the target of
                    // an assignment.
                    e->F_FieldName = QStringLiteral("COALESCE(") + kolon + QStringLiteral(",0)");
                } else {
                    e->F_FieldName = kolon;
                }
                e->addItem(QStringLiteral("Evet"));
                e->addItem(QString::fromUtf8("Hayır"));
                e->Values << QStringLiteral("1") << QStringLiteral("0");
                e->F_FiltreGrubu = grup;
                e->setCurrentIndex(0);
                e->setGeometry(cx, top, 130, 21);
                sat.controls << e;
                break;
            }
            case 7:
                // A combo limited to its list becomes a pick edit in filter mode. It has no focus
                // filter, so its options are refreshed by its button instead.
                if (filtre && a.ComboReadOnly) {
                    auto* e = new TZtFiltreLangEdit(panel);
                    e->setObjectName(fname);
                    e->ZT_FieldName = kolon;
                    e->ZT_FilterGroup = grup;
                    e->setGeometry(cx, top, 130, 21);
                    connect(e, &TZtBtnEdit::ButtonClick, this, [this, e] { SecenekleriYenile(e); });
                    sat.controls << e;
                } else {
                    auto* e = new TZtFiltreComboBox(panel);
                    e->setObjectName(fname);
                    e->F_FieldName = kolon;
                    e->F_Customized = filtre;
                    e->F_FiltreGrubu = grup;
                    e->setEditable(true);
                    e->setGeometry(cx, top, 130, 21);
                    e->installEventFilter(this);
                    sat.controls << e;
                }
                break;
            case 8:
                if (filtre) {
                    auto* e = new TZtFiltreLangEdit(panel);
                    e->setObjectName(fname);
                    e->ZT_FieldName = kolon;
                    e->ZT_FilterGroup = grup;
                    // A check list stores its choices in one text, such as "|A|B", so a filter has
                    // to look for an option inside the value instead of comparing the whole.
                    e->SetZT_SQLOperator(soprLIKE);
                    const QStringList items = satirlar(a.Secenekler);
                    e->SetZT_Items(items);
                    e->SetZT_Values(items);
                    e->setGeometry(cx, top, 130, 21);
                    sat.controls << e;
                } else {
                    auto* e = new TZtCheckListBox(panel);
                    e->setObjectName(fname);
                    const QStringList items = satirlar(a.Secenekler);
                    e->AddItems(items);
                    e->SetValues(items);
                    const int rows = items.size() > 9 ? 10 : static_cast<int>(items.size()) + 1;
                    const int h = rows * ListeSatirYuksekligi(e);
                    e->setGeometry(cx, top, 250, h);
                    rowH = h + 2;
                    label->setObjectName(QStringLiteral("CB") + e->objectName());
                    sat.controls << e;
                }
                break;
            default: break;
            }
        }
        for (QWidget* ctl : sat.controls) {
            // The tag carries the definition's key. SecenekleriHesapla finds the option text
            // through it, and GetUpdateCode builds the column name of a check list from it.
            if (kayit || a.Tip == 7 || a.Tip == 8) ctl->setProperty("tag", QVariant::fromValue(a.Key));
            kaydet(kolon, ctl, nullptr);
        }
        // Registered apart from the controls, so a field of an unknown type, which has no control,
        // can still be found by its label.
        kaydet(kolon, nullptr, label);
        lowest = std::max(lowest, label->geometry().bottom());
        for (QWidget* ctl : sat.controls) lowest = std::max(lowest, ctl->geometry().bottom());
        satirlar_ << sat;
        top += rowH;
    }
    // each column takes its own label width and starts right of the previous one
    int edge = 0, right = 0;
    // Columns are handled from left to right, because each needs the right edge of the one before.
    // If column 0 ends at 361 and column 1 has labels 60 wide, its labels go to 371 and its
    // controls to 10 + 60 + 361 = 431.
    for (int cn = 0; cn <= col; ++cn) {
        QList<const Alan*> own;
        for (const Satir& r : satirlar_)
            if (r.col == cn) own << r.alan;
        const int cw = labelWidth(own);
        int colRight = 0;
        for (const Satir& r : satirlar_) {
            if (r.col != cn) continue;
            if (cn > 0 && kayit) {
                QRect g = r.label->geometry();
                const int dx = edge + 10 - g.x();
                r.label->setGeometry(edge + 10, g.y(), cw, g.height());
                for (QWidget* ctl : r.controls) {
                    QRect cg = ctl->geometry();
                    // A yes/no box starts where its label does. It is shifted by the same distance
                    // as the label; the other controls are placed to the right of it.
                    const bool inLabelPlace = cg.x() == g.x();
                    ctl->move(inLabelPlace ? cg.x() + dx : cn * 10 + cw + edge, cg.y());
                }
            } else if (r.label->isVisible() || !kayit || r.alan->Tip != 6) {
                r.label->resize(cw, r.label->height());
            }
            for (QWidget* ctl : r.controls) colRight = std::max(colRight, ctl->geometry().right());
        }
        edge = std::max(edge, colRight);
        right = std::max(right, colRight);
    }
    // At least as wide as the viewport, and as high as the lowest control requires, which is what
    // makes the scroll area scroll.
    panel->resize(std::max(right + 5, scrollW), std::max(lowest + 5, 0));
}

// Replaces the custom columns of a grid. Without a grid argument it searches the window for one on
// the same DataSource, and the last match is used. Nothing happens when none is found or in update
// mode.
void TZTOzelAlan::GenerateDbGridColumns(TZtGridKolonlari* aGrid) {
    TZtGridKolonlari* grid = aGrid;
    if (!grid && DataSource) {
        QWidget* form = window();
        const auto grids = form->findChildren<TZTRXDBGrid*>();
        for (TZTRXDBGrid* g : grids)
            if (g->DataSource() == DataSource) grid = g;
    }
    if (!grid || OzelAlanTipi == aotGuncelleme) return;
    if (!TanimSifirlamaIptal)
        for (int i = grid->KolonSayisi() - 1; i >= 0; --i) {
            // Runs from the last column to the first, so a deletion doesn't shift the indexes
            // still to be visited. Columns without a field name are deleted along with the custom
            // ones.
            const QString f = grid->KolonAlani(i);
            if (f.isEmpty() || f.toUpper().contains(kOnek)) grid->KolonSil(i);
        }
    auto* rx = dynamic_cast<TZTRXDBGrid*>(grid);
    for (const Kategori& c : kategoriler(true))
        for (const Alan& a : c.Alanlar) {
            if (OzelAlanTipi == aotFiltre && !a.Filtre) continue;
            const QString kolon = kOnek + QString::number(a.Key);
            QStringList pick;
            if (OzelAlanTipi == aotKayit && (a.Tip == 7 || a.Tip == 8)) {
                pick = ozelalan::Secenekler(a.Secenekler, *ev_, degiskenler(nullptr),
                                            QueryGrup ? &QueryGrup->connection() : nullptr);
                if (rx) {
                    // The entry for this column is removed before a new one is added, so repeated
                    // calls don't pile up duplicates. The '=' in the prefix keeps OZELALANTANIM_1
                    // from matching OZELALANTANIM_12.
                    const QString prefix = kolon + QLatin1Char('=');
                    rx->Zt_ComboList.erase(std::remove_if(rx->Zt_ComboList.begin(), rx->Zt_ComboList.end(),
                                                          [&](const QString& e) { return e.startsWith(prefix); }),
                                           rx->Zt_ComboList.end());
                    // A list-only combo goes into Zt_ComboList as value and text pairs: the
                    // options A and B of key 12 give "OZELALANTANIM_12=A|A|B|B". pick is then
                    // emptied, so the options aren't passed to the column a second time.
                    if (a.ComboReadOnly) {
                        QStringList pairs;
                        for (const QString& it : pick) pairs << it + QLatin1Char('|') + it;
                        rx->Zt_ComboList << prefix + pairs.join(QLatin1Char('|'));
                        pick.clear();
                    }
                }
            }
            grid->KolonEkle(kolon, a.Baslik, a.Tip == 4 ? 70 : a.Tip == 5 ? 55 : 0, a.Tip == 5 ? 99 : 0, pick);
        }
}

// Collects the values now in the controls as variables for the option scripts. The control whose
// options are being computed is passed as except, so its own value isn't an input to its list.
// Bound controls give the value of their dataset field, the others what they show on screen.
QList<ozelalan::Degisken> TZTOzelAlan::degiskenler(QWidget* except) const {
    QList<ozelalan::Degisken> v;
    using FT = db::FieldType;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == except) continue;
        if (auto* d = dynamic_cast<TZtDBKontrol*>(w)) {
            db::Field* f = d->Field();
            // A control whose column isn't in the dataset has no value to offer.
            if (!f) continue;
            if (qobject_cast<TJvDBCalcEdit*>(w)) v.append({d->DataField(), f->value(), FT::Float});
            else if (qobject_cast<TsDBDateEdit*>(w) || qobject_cast<TZtDBTimeEdit*>(w))
                v.append({d->DataField(), f->value(), FT::Timestamp});
            else if (qobject_cast<TsDBCheckBox*>(w)) v.append({d->DataField(), f->asString() == QLatin1String("1"), FT::Boolean});
            else v.append({d->DataField(), f->asString(), FT::String});
        } else if (auto* e = qobject_cast<TZtFiltreEdit*>(w)) {
            v.append({e->F_FieldName, e->text(), FT::String});
        } else if (auto* cb = qobject_cast<TZtFiltreComboBox*>(w)) {
            v.append({cb->F_FieldName, cb->currentText(), FT::String});
        } else if (auto* le = qobject_cast<TZtFiltreLangEdit*>(w)) {
            v.append({le->ZT_FieldName, le->text(), FT::String});
        } else if (auto* ce = qobject_cast<TZtFiltreCalcEdit*>(w)) {
            v.append({ce->F_FieldName, ce->value(), FT::Float});
        } else if (auto* de = qobject_cast<TZtFiltreDateEdit*>(w)) {
            v.append({de->F_FieldName, QDateTime(de->Date(), QTime(0, 0)), FT::Timestamp});
        } else if (auto* lc = qobject_cast<TZtFiltreLangCombo*>(w)) {
            // F_FieldName can be a COALESCE expression here, which is no use as a variable name.
            // The object name always ends in the plain column, so stripping its prefix gives
            // OZELALANTANIM_12.
            QString n = lc->objectName();
            n.remove(QStringLiteral("ZtFiltreEdit_"));
            v.append({n, lc->GetValue() == QLatin1String("1"), FT::Boolean});
        }
    }
    return v;
}

QStringList TZTOzelAlan::SecenekleriHesapla(QWidget* Control) {
    // A control without a tag yields 0, and when no definition has that key the result is an empty
    // list. Inactive fields are searched too.
    const qint64 tag = Control->property("tag").toLongLong();
    for (const Kategori& c : kategoriler(false))
        for (const Alan& a : c.Alanlar)
            if (a.Key == tag)
                return ozelalan::Secenekler(a.Secenekler, *ev_, degiskenler(Control),
                                            QueryGrup ? &QueryGrup->connection() : nullptr);
    return {};
}

void TZTOzelAlan::secenekleriUygula(QWidget* Control, const QStringList& items) {
    if (auto* cb = qobject_cast<QComboBox*>(Control)) {
        // Refilling clears the combo, so the text is saved first and signals are blocked to keep
        // the change from looking like the user's. An editable combo gets its text back even when
        // it is no longer an option; a fixed one falls to index -1, no selection.
        const QString text = cb->currentText();
        const QSignalBlocker b(cb);
        cb->clear();
        cb->addItems(items);
        if (cb->isEditable()) cb->setEditText(text);
        else cb->setCurrentIndex(static_cast<int>(items.indexOf(text)));
        // A bound combo takes its value from the field once more after the list has changed.
        if (auto* dc = qobject_cast<TZtDBComboBox*>(Control)) dc->RefreshData();
    } else if (auto* le = qobject_cast<TZtFiltreLangEdit*>(Control)) {
        // The checked options are read before the items are replaced and set again afterwards.
        const QString checked = le->ZT_GetCheckedValue();
        le->SetZT_Items(items);
        le->SetZT_Values(items);
        le->ZT_SetCheckedValue(checked);
    }
}

void TZTOzelAlan::SecenekleriYenile(QWidget* Control) { secenekleriUygula(Control, SecenekleriHesapla(Control)); }

bool TZTOzelAlan::eventFilter(QObject* o, QEvent* e) {
    // The event is only observed and then passed on, so the control still receives its focus
    // normally.
    if (e->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(o)) SecenekleriYenile(w);
    return QTabWidget::eventFilter(o, e);
}

// Concatenates the conditions that the filter controls produce for the given group. An inactive
// panel contributes nothing, even if its controls still hold values from earlier.
QString TZTOzelAlan::GetSQLCode(const QString& aFilterGroup) {
    if (!active_) return {};
    QString r;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<TZtFiltreEdit*>(w) || qobject_cast<TZtFiltreCalcEdit*>(w) || qobject_cast<TZtFiltreDateEdit*>(w) ||
            qobject_cast<TZtFiltreCheckBox*>(w) || qobject_cast<TZtFiltreComboBox*>(w) ||
            qobject_cast<TZtFiltreLangCombo*>(w) || qobject_cast<TZtFiltreLangEdit*>(w))
            if (auto* m = dynamic_cast<IZtFiltreUye*>(w)) r += m->UyeFiltreKodu(aFilterGroup);
    }
    return r;
}

// Builds the assignments for a bulk UPDATE from the fields whose check box is ticked. Each piece
// starts with a comma, as in ",OZELALANTANIM_3='x',OZELALANTANIM_4=5", so the text must follow at
// least one other assignment.
QString TZTOzelAlan::GetUpdateCode() {
    if (!active_ || !genel_) return {};
    QString r;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        auto* cb = findChild<QCheckBox*>(QStringLiteral("CB") + w->objectName());
        // Controls without a matching check box are passed over, which also leaves out the inner
        // widgets that Qt creates inside compound controls.
        if (!cb || cb == w || !cb->isChecked()) continue;
        // Each control kind writes its value in its own way. Text is quoted as a literal. A time
        // is a fraction of a day added to 30.12.1899: 0.5 is 43200000 milliseconds, 12:00. The
        // checked options A and B of a list become '|A|B'.
        if (auto* e = qobject_cast<TZtFiltreEdit*>(w)) r += QLatin1Char(',') + e->F_FieldName + QLatin1Char('=') + db::quoteLiteral(e->text());
        else if (auto* c = qobject_cast<TZtFiltreComboBox*>(w))
            r += QLatin1Char(',') + c->F_FieldName + QLatin1Char('=') + db::quoteLiteral(c->currentText());
        else if (auto* n = qobject_cast<TZtFiltreCalcEdit*>(w))
            r += QLatin1Char(',') + n->F_FieldName + QLatin1Char('=') +
                 TZtGenelCmp::SQLSayiCevirIns(n->value(), QStringLiteral("NULL"));
        else if (auto* d = qobject_cast<TZtFiltreDateEdit*>(w))
            r += QLatin1Char(',') + d->F_FieldName + QLatin1Char('=') + genel_->SQLTarihCevirQ(QDateTime(d->Date(), QTime(0, 0)));
        else if (auto* t = qobject_cast<TZtFiltreTimeEdit*>(w))
            r += QLatin1Char(',') + t->F_FieldName + QLatin1Char('=') +
                 genel_->SQLTarihCevirQ(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(t->Time() * 86400000.0))));
        else if (auto* y = qobject_cast<TZtFiltreLangCombo*>(w))
            r += QLatin1Char(',') + y->F_FieldName + QLatin1Char('=') + y->GetValue();
        else if (auto* l = qobject_cast<TZtCheckListBox*>(w))
            r += QLatin1Char(',') + kOnek + QString::number(l->property("tag").toLongLong()) + QLatin1Char('=') +
                 db::quoteLiteral(QLatin1Char('|') + l->GetChecked(QStringLiteral(",")).replace(QLatin1Char(','), QLatin1Char('|')));
        else if (auto* fc = qobject_cast<TZtFiltreCheckBox*>(w))
            r += QLatin1Char(',') + (fc->isChecked() ? fc->F_CheckedSQL : fc->F_UnCheckedSQL);
    }
    return r;
}

// ---- the definition form and the programmatic maintenance

void TZTOzelAlan::Ayarla() {
    db::DataSet* ds = dataSet();
    auto* q = dynamic_cast<TZtAdQuery*>(ds);
    if (!genel_ || !q) return;
    // The dataset is closed below, so a record still being edited has to be finished first.
    if (ds->editing()) {
        genel_->MesajBilgi(genel_->_(QString::fromUtf8("Öncelikle kaydı tamamlayınız.")), 2);
        return;
    }
    const bool wasActive = ds->active();
    // The SQL text and parameters are kept because the dataset is handed to the definition form;
    // they are put back before it is opened again.
    const QStringList sql = q->sql();
    QList<QPair<QString, QVariant>> params;
    for (int i = 0; i < q->params().count(); ++i) params.append({q->params().at(i).name(), q->params().at(i).value()});
    // A first parameter of zero or less belongs to a record that had no key when the query was
    // opened. It is replaced with the BLKODU of the current row, for instance -1 with 57, so that
    // the reopened query finds the same record.
    if (!params.isEmpty() && params.first().second.toDouble() <= 0 && ds->active() && ds->findField(QStringLiteral("BLKODU")))
        params.first().second = ds->fieldByName(QStringLiteral("BLKODU")).value();
    ds->close();
    bool degisti = false;
    {
        TOzelAlanAyarF f(window());
        f.Bagla(q->AdConnection(), &q->transaction());
        f.ModulKodu = ModulKodu;
        f.ZtGenel = genel_;
        f.FDataSet = ds;
        f.OwnerZtOzelAlan = this;
        f.OtherTable = OtherTable;
        bool gridVar = false;
        // Whether a grid in the window shows this DataSource matters only in record mode; the form
        // is told through CokSecimliSil.
        if (OzelAlanTipi == aotKayit)
            for (TZTRXDBGrid* g : window()->findChildren<TZTRXDBGrid*>()) gridVar = gridVar || g->DataSource() == DataSource;
        f.CokSecimliSil = gridVar;
        if (genel_->DBIsUnicode()) genel_->FieldToUnicode({f.OzelAlanGrup_Ds.get(), f.OzelAlanTanim_Ds.get()});
        f.FormShow();
        f.exec();
        degisti = f.DegisiklikVar;
    }
    if (degisti) {
        QueryReOpen();
        // removeTab only detaches a page, so each one is deleted by hand. The lookup lists are
        // cleared next, since they still point at controls of the deleted pages.
        while (count() > 0) {
            QWidget* p = widget(0);
            removeTab(0);
            delete p;
        }
        controls_.clear();
        labels_.clear();
        // Cleared before the rebuild, so if olustur throws, the next activation tries again.
        built_ = false;
        olustur();
        if (OnDBYenilendi) OnDBYenilendi(this);
    }
    q->unprepare();
    q->setSql(sql);
    for (const auto& [n, v] : params) {
        db::Param& p = q->paramByName(n);
        p.clearType();
        p.setValue(v);
    }
    // The dataset was already closed when olustur ran, so the reopening is left to this line,
    // after the parameters are back in place.
    if (wasActive) ds->open();
    update();
}

// Opens the definition data without showing the form, for the maintenance methods below. It
// prefers the record query's connection and transaction and falls back on QueryGrup; with neither
// it throws. The caller owns the result, which lives for one operation.
std::unique_ptr<TOzelAlanAyarVeri> TZTOzelAlan::tanimFormu() {
    auto* q = dynamic_cast<TZtAdQuery*>(dataSet());
    if (!q && !QueryGrup) throw db::Error(QString::fromUtf8("Özel alanların veritabanı bağlantısı yok."));
    TZtAdQuery& ref = q ? *q : *QueryGrup;
    auto f = std::make_unique<TOzelAlanAyarVeri>();
    f->Bagla(ref.AdConnection(), &ref.transaction());
    f->ZtGenel = genel_;
    f->ModulKodu = ModulKodu;
    f->FDataSet = dataSet();
    f->OtherTable = OtherTable;
    f->OzelIslem = true;
    f->KategorileriAc();
    return f;
}

namespace {
// Finds a group by module and caption together, as the same caption may occur in several modules.
// On success the group dataset stands on that row, and the callers work on from there.
bool grupBul(TOzelAlanAyarVeri& f, const QString& modul, const QString& grup) {
    return TZtGenelCmp::DsLocate(*f.OzelAlanGrup_Ds, QStringLiteral("MODUL;BASLIK"), false, {modul, grup});
}
} // namespace

void TZTOzelAlan::GrupEkle(const QString& ModulName, const QString& GroupName) {
    auto f = tanimFormu();
    // An existing group is left untouched, so the call can be repeated without creating
    // duplicates.
    if (grupBul(*f, ModulName, GroupName)) return;
    auto& g = *f->OzelAlanGrup_Ds;
    g.append();
    g.fieldByName(QStringLiteral("BASLIK")).setAsString(GroupName);
    g.fieldByName(QStringLiteral("MODUL")).setAsString(ModulName);
    g.fieldByName(QStringLiteral("AKTIF")).setAsInteger(1);
    g.post();
    QueryReOpen();
}

void TZTOzelAlan::GrupSil(const QString& ModulName, const QString& GroupName) {
    auto f = tanimFormu();
    // A group that still has fields isn't deleted; the call returns without a message, as it does
    // for an unknown group.
    if (!grupBul(*f, ModulName, GroupName) || !f->OzelAlanTanim_Ds->isEmpty()) return;
    f->OzelAlanGrup_Ds->remove();
    QueryReOpen();
}

QString TZTOzelAlan::AlanEkle(const QString& ModulName, const QString& GroupName, const QString& FieldDisName,
                              const QString& FieldValue, int FieldSize, int Aktif, int FiltrelemeAktif) {
    auto f = tanimFormu();
    // The empty result tells the caller that the group doesn't exist and nothing was added.
    if (!grupBul(*f, ModulName, GroupName)) return {};
    auto& t = *f->OzelAlanTanim_Ds;
    // Counted before the append, so the new field sorts last: with 3 fields present it gets
    // SIRALAMA 4.
    const int n = t.recordCount();
    t.append();
    t.fieldByName(QStringLiteral("BASLIK")).setAsString(FieldDisName);
    // FieldValue is the type number as text, so "2" defines a whole number. Text that isn't a
    // number becomes 0, a type for which no control or field is built.
    t.fieldByName(QStringLiteral("VERITIPI")).setAsInteger(FieldValue.toInt());
    t.fieldByName(QStringLiteral("UZUNLUK")).setAsInteger(FieldSize);
    t.fieldByName(QStringLiteral("AKTIF")).setAsInteger(Aktif);
    t.fieldByName(QStringLiteral("FILTRELEMEAKTIF")).setAsInteger(FiltrelemeAktif);
    t.fieldByName(QStringLiteral("SIRALAMA")).setAsInteger(n + 1);
    t.post();
    // The column name needs the key of the new row, so it is read after the post.
    const QString kolon = ozelalan::KolonAdi(t.fieldByName(QStringLiteral("BLKODU")).asLargeInt());
    // The group row can still be in edit state after its field was changed, and has to be posted
    // before the data object goes away.
    if (f->OzelAlanGrup_Ds->editing()) f->OzelAlanGrup_Ds->post();
    // Only the queries are refreshed; pages that are already built keep their controls.
    QueryReOpen();
    return kolon;
}

void TZTOzelAlan::AlanSil(const QString& ModulName, const QString& GroupName, const QString& FieldName) {
    auto f = tanimFormu();
    // An unknown group or field ends the call quietly, with nothing changed.
    if (!grupBul(*f, ModulName, GroupName) || !f->TanimLocate(FieldName)) return;
    f->OzelAlanTanim_Ds->remove();
    if (f->OzelAlanGrup_Ds->editing()) f->OzelAlanGrup_Ds->post();
    QueryReOpen();
}

void TZTOzelAlan::AlanAdiDegistir(const QString& ModulName, const QString& GroupName, const QString& FieldName,
                                  const QString& NewDisplayName) {
    auto f = tanimFormu();
    if (!grupBul(*f, ModulName, GroupName) || !f->TanimLocate(FieldName)) return;
    auto& t = *f->OzelAlanTanim_Ds;
    t.edit();
    // Only the caption changes. The column name comes from the key, so stored values and existing
    // SQL remain valid.
    t.fieldByName(QStringLiteral("BASLIK")).setAsString(NewDisplayName);
    t.post();
    if (f->OzelAlanGrup_Ds->editing()) f->OzelAlanGrup_Ds->post();
    QueryReOpen();
}

// ---- re-adding the columns

void TZTOzelAlan::CreateAllFieldA(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection) {
    // Goes through all definitions, inactive ones included, and adds each column to the table
    // named by its group's MODUL.
    auto q = aZtGenel.QueryCreate(Connection,
                                  QStringLiteral("SELECT MODUL, OT.BLKODU BLTANIMKODU, UZUNLUK, VERITIPI FROM "
                                                 "OZELALANGRUP OG, OZELALANTANIM OT WHERE OG.BLKODU=OT.BLGRUPKODU"),
                                  false);
    for (q->first(); !q->eof(); q->next())
        CreateOddField(aZtGenel, Connection, q->fieldByName(QStringLiteral("VERITIPI")).asInteger(),
                       q->fieldByName(QStringLiteral("UZUNLUK")).asInteger(), s(*q, "MODUL"), s(*q, "BLTANIMKODU"));
}

void TZTOzelAlan::CreateAllFieldB(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection, const QString& ModulKodu,
                                  const QStringList& Tables) {
    auto q = aZtGenel.QueryCreate(Connection,
                                  QStringLiteral("SELECT MODUL, OT.BLKODU BLTANIMKODU, UZUNLUK, VERITIPI FROM "
                                                 "OZELALANGRUP OG, OZELALANTANIM OT WHERE OG.BLKODU=OT.BLGRUPKODU"
                                                 " AND MODUL=") +
                                      db::quoteLiteral(ModulKodu),
                                  false);
    // Every definition of the module is added to every given table: 2 definitions and 3 tables
    // make 6 calls.
    for (q->first(); !q->eof(); q->next())
        for (const QString& t : Tables)
            CreateOddField(aZtGenel, Connection, q->fieldByName(QStringLiteral("VERITIPI")).asInteger(),
                           q->fieldByName(QStringLiteral("UZUNLUK")).asInteger(), t, s(*q, "BLTANIMKODU"));
}

void TZTOzelAlan::CreateOddField(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection, int VeriTipi, int FieldSize,
                                 const QString& TableName, const QString& BlKodu) {
    const QString tip = ozelalan::KolonTipi(VeriTipi, FieldSize, aZtGenel.DBCollate);
    // A type without a column type is skipped instead of sending an incomplete statement.
    if (tip.isEmpty()) return;
    // For the table CARI and key 12 the statement begins "ALTER TABLE CARI ADD OZELALANTANIM_12 ".
    // The type is appended after arg has run, so its text isn't searched for placeholders.
    aZtGenel.SQLCalistir1(Connection,
                          QStringLiteral("ALTER TABLE %1 ADD OZELALANTANIM_%2 ").arg(TableName, BlKodu) + tip,
                          QVariant(), false, true);
}
