/*
 * A table view over a dataset, with styles per field, a kept column layout, in-cell editors, a
 * summary footer, sorting by title and keys for data entry. SetDataSource ties the model, the
 * watch links and the chained handlers to a source, and unhookDataSet undoes this. Around a model
 * reset the layout is saved and put back by field name, because column numbers can change. Current
 * record and current cell follow each other through two connections, and PlaceEditors lays the
 * fitting editor over the current cell. Columns are model numbers and positions are places on
 * screen; the two must not be mixed.
 */
#include "ui/grid/ZTRXDBGrid.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/GridCellPaint.h"
#include "ui/grid/GridSettings.h"
#include "ui/grid/ZtSummaryFooter.h"
#include "ui/grid/ZtDGEditors.h"
#include "ui/grid/DBGCustomize.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTDG_FindDialogU.h"
#include "ui/grid/ZTDG_TabOrderU.h"
#include "ui/grid/Zt_SecCiktiU.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

using ztcolor::TColor;

namespace {

// Titles and header fonts of the layout; cell data stays with the dataset model.
class GridModel : public db::DataSetModel {
public:
    GridModel(TZTRXDBGrid& g) : db::DataSetModel(nullptr, &g), grid_(g) {}
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && section < grid_.ColumnCount()) {
            if (role == Qt::DisplayRole) return grid_.ColumnTitle(section);
            // ColumnStyle adds a default entry for a field that has none, so it isn't const and
            // the cast is needed here.
            const TZtColumnStyle& st = const_cast<TZTRXDBGrid&>(grid_).ColumnStyle(section);
            if (role == Qt::FontRole) return st.TitleFont;
            if (role == Qt::ForegroundRole) return ztcolor::toQColor(st.TitleFontColor);
            if (role == Qt::BackgroundRole) return ztcolor::toQColor(st.TitleColor);
        }
        return db::DataSetModel::headerData(section, o, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = db::DataSetModel::flags(index);
        // The column's own ReadOnly is applied in the flags, so edit() and ShowMemo, which both
        // ask for ItemIsEditable, follow it without a check of their own.
        if (index.column() < grid_.ColumnCount() && const_cast<TZTRXDBGrid&>(grid_).ColumnStyle(index.column()).ReadOnly)
            f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    TZTRXDBGrid& grid_;
};

} // namespace

// Paints each cell with the colours and font the grid decides.
class ZtGridDelegate : public QStyledItemDelegate {
public:
    ZtGridDelegate(TZTRXDBGrid& g) : QStyledItemDelegate(&g), grid_(g) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        const bool hl = o->state & QStyle::State_Selected;
        const TZtCellParams p = grid_.CellParams(index, hl);
        o->font = p.Font;
        const QColor bg = ztcolor::toQColor(p.Background), fg = ztcolor::toQColor(p.FontColor);
        // A selected cell is painted from the palette's highlight colours and any other from the
        // background brush and text colour, so the decided colours go to different places. An
        // invalid background leaves the default one.
        if (hl) {
            o->palette.setColor(QPalette::Highlight, bg);
            o->palette.setColor(QPalette::HighlightedText, fg);
        } else {
            if (bg.isValid()) o->backgroundBrush = bg;
            o->palette.setColor(QPalette::Text, fg);
        }
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        // a yes/no field without texts of its own shows as a check box
        if (const db::Field* f = grid_.ColumnField(index.column());
            f && f->dataType() == db::FieldType::Boolean && f->displayFormat.isEmpty()) {
            // "True" gives a ticked box and any other text an empty one. A cell without a value
            // gets its background but no box.
            const QString v = index.data(Qt::EditRole).toString();
            // The text is cleared so the style paints background and selection without writing the
            // value under the box.
            o.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
            if (v.isEmpty()) return;
            QStyleOptionButton b;
            b.state = QStyle::State_Enabled | (v == QLatin1String("True") ? QStyle::State_On : QStyle::State_Off);
            const int k = style->pixelMetric(QStyle::PM_IndicatorWidth, &b, o.widget);
            b.rect = QStyle::alignedRect(o.direction, Qt::AlignCenter, QSize(k, k), o.rect);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, o.widget);
            return;
        }
        // When DrawPlainCell reports that it has painted the cell, nothing is left to do;
        // otherwise the style draws it.
        if (gridpaint::DrawPlainCell(p, o)) return;
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    }

    // A column with a pick list edits in a combo of its items.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
        QWidget* e = editorFor(parent, o, index);
        // Remembered so that eventFilter, GridText and CommitEditor can find the editor that is
        // open.
        grid_.cellEditor_ = e;
        return e;
    }
    // An ellipsis column leaves the button its room at the cell's right.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, o, index);
        // With an editor 100 pixels wide and a button of 18, the editor keeps 82, so the two don't
        // overlap.
        if (grid_.ColumnStyle(index.column()).ButtonStyle == 1 && grid_.editButton_) {
            QRect r = editor->geometry();
            r.setRight(r.right() - grid_.editButton_->width());
            editor->setGeometry(r);
        }
    }
    QWidget* editorFor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& index) const {
        // Without a pick list the default editor is used. With one, PickListOnly decides whether
        // other text may be typed. The object name set here is how eventFilter and the Alt+Down
        // key find this combo again.
        const QStringList items = grid_.ColumnStyle(index.column()).PickList;
        if (items.isEmpty()) return QStyledItemDelegate::createEditor(parent, o, index);
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("ZtPickList"));
        const bool only = grid_.ColumnStyle(index.column()).PickListOnly;
        c->setEditable(!only);
        c->addItems(items);
        // DropDownRows is stored unchecked by KolonEkle, so a value below 1 is raised to one
        // visible row.
        c->setMaxVisibleItems(std::max(1, grid_.ColumnStyle(index.column()).DropDownRows));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            const QString v = index.data(Qt::EditRole).toString();
            if (c->isEditable()) c->setEditText(v);
            else c->setCurrentIndex(c->findText(v));
        } else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // A list-only editor discards typed characters (the view filters its editors through us).
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* c = qobject_cast<QComboBox*>(o);
        if (e->type() == QEvent::KeyPress && c && c->objectName() == QLatin1String("ZtPickList") && !c->isEditable()) {
            // Keys without printable text, such as the arrows, pass on, so the list can still be
            // walked by keyboard.
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (!t.isEmpty() && t[0].isPrint()) return true;
        }
        if (e->type() == QEvent::KeyPress && o == grid_.cellEditor_) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Does inside an open editor what keyPressEvent does for the same key when none is
            // open.
            if (enter && (k->modifiers() & Qt::ControlModifier) && grid_.OnEditButtonClick &&
                grid_.ColumnStyle(grid_.currentIndex().column()).ButtonStyle == 1) {
                grid_.editButtonClicked();
                return true;
            }
            if (grid_.OnKeyPress) {
                if (enter) {
                    // the typed text reaches the field before the form's Enter
                    auto* w = static_cast<QWidget*>(o);
                    emit commitData(w);
                    emit closeEditor(w, QAbstractItemDelegate::NoHint);
                    // The handler's answer isn't used: Enter's editor is already closed, so the
                    // key counts as handled either way.
                    platform::runAtBoundary([&] { return grid_.OnKeyPress(grid_, *k); });
                    return true;
                }
                bool handled = false;
                // A handler that answers true keeps the key from the editor.
                platform::runAtBoundary([&] { return handled = grid_.OnKeyPress(grid_, *k); });
                if (handled) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& index) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) m->setData(index, c->currentText());
        else QStyledItemDelegate::setModelData(editor, m, index);
    }

private:
    TZTRXDBGrid& grid_;
};

namespace {

// Row numbers grow with the rows: the widest is among the last ones, so the
// width comes from the first and the last few rows, not from every row read.
class RowHeader : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override {
        const int n = count();
        // Up to 12 rows are measured the normal way. With 500 rows only row 0 and rows 490 to 499
        // are, so the cost doesn't grow with the data.
        if (n <= 12) return QHeaderView::sizeHint();
        QSize s;
        const auto add = [&](int i) {
            if (!isSectionHidden(i)) s = s.expandedTo(sectionSizeFromContents(i));
        };
        add(0);
        for (int i = n - 10; i < n; ++i) add(i);
        return s;
    }
};

bool isFloatField(const db::Field& f) { return f.dataType() == db::FieldType::Float; }

} // namespace

// ---------------------------------------------------------------- collection

TZt_SummaryFooterCollection::Item& TZt_SummaryFooterCollection::Add(const QString& fieldName, TMathType m) {
    return Insert(Count(), fieldName, m);
}

// Names are stored trimmed and in upper case, and a second item of the same name is refused with
// an exception before anything changes. Empty names may repeat. The index is brought into range,
// so 9 in a list of two items appends. Don't keep the returned reference across later inserts.
TZt_SummaryFooterCollection::Item& TZt_SummaryFooterCollection::Insert(int index, const QString& fieldName,
                                                                          TMathType m) {
    const QString n = fieldName.trimmed().toUpper();
    if (!n.isEmpty() && FindItem(n))
        throw std::runtime_error(QStringLiteral("\"%1\" adında item mevcuttur.").arg(n).toStdString());
    index = std::clamp(index, 0, Count());
    return *items_.insert(items_.begin() + index, Item{n, m});
}

// Holds the same rule as Insert but leaves the item itself out of the comparison, so it can be
// given its own name again. The check comes before the write, so a refused name leaves the item as
// it was; at() throws for an index out of range.
void TZt_SummaryFooterCollection::SetFieldName(int index, const QString& name) {
    const QString n = name.trimmed().toUpper();
    for (int i = 0; i < Count(); ++i)
        if (i != index && !n.isEmpty() && items_[size_t(i)].FieldName == n)
            throw std::runtime_error(QStringLiteral("\"%1\" adında item mevcuttur.").arg(n).toStdString());
    items_.at(size_t(index)).FieldName = n;
}

// Compares exactly, so the name must be passed as it is stored: trimmed and in upper case.
const TZt_SummaryFooterCollection::Item* TZt_SummaryFooterCollection::FindItem(const QString& name) const {
    const Item* hit = nullptr;
    for (const Item& it : items_)
        if (it.FieldName == name) hit = &it;
    return hit;
}

QString TDetailGrid::DisplayName(int index) const {
    return Grid ? Grid->objectName() : QStringLiteral("Item %1").arg(index);
}

// ---------------------------------------------------------------- form opening

void RegisterGridFormRule() {
    // The flag makes later calls do nothing, so the rule is registered once per program run.
    static bool done = false;
    if (done) return;
    done = true;
    // Runs for a grid met in the form walk: it takes over the form's Ctrl+End setting and attaches
    // the shared component. Grids on forms whose name starts with "f_", in either case, also get
    // the graphics export option.
    RegisterFormWalkRule(&TZTRXDBGrid::staticMetaObject, 60, [](TZtFormWalkState& s, QObject* o) {
        auto* g = static_cast<TZTRXDBGrid*>(o);
        g->KeyVK_END = s.Performans_VKEND;
        g->horizontalHeader()->setSectionsMovable(true);
        g->SetZtGenel1(&s.Genel);
        if (s.Form && s.Form->objectName().toLower().startsWith(QLatin1String("f_"))) g->Zt_Options |= Export_Graphics;
        return true;
    });
}

// ---------------------------------------------------------------- grid

TZTRXDBGrid::TZTRXDBGrid(QWidget* parent) : QTableView(parent) {
    // Replaced before the row height and resize mode are set below, as those go to whichever
    // header is in place.
    setVerticalHeader(new RowHeader(this));
    model_ = new GridModel(*this);
    // This also creates the selection model that the connections further down use. Setting another
    // model later would leave them tied to the old one.
    setModel(model_);
    setItemDelegate(new ZtGridDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(true);
    // Lets narrow saved widths stand instead of being raised to the style's minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCornerButtonEnabled(false);
    auto* chooser = new QToolButton(this);
    chooser_ = chooser;
    chooser->setObjectName(QStringLiteral("ZtColumnChooser"));
    chooser->setText(QStringLiteral("::"));
    chooser->setAutoRaise(true);
    chooser->setStyleSheet(QStringLiteral("QToolButton { color: black; font: 10pt \"Tahoma\"; }"));
    chooser->hide();
    connect(chooser, &QToolButton::clicked, this, [this] {
        if (ColumnPanel) ColumnPanel(*this, chooser_->mapToGlobal(QPoint(0, chooser_->height())));
        else TK_ZtRxDBGridGenelF::Instance(this).ColVisibleFormAc(*this, verticalHeader()->width(),
                                                                  horizontalHeader()->height());
    });
    dsWatch_.addLink(&dsLink_);
    // A watch without a dataset while hookedDs_ is still set means the dataset is going away. An
    // ordinary release clears hookedDs_ first and so doesn't come through here.
    dsLink_.onActive = [this] {
        if (hookedDs_ && !dsWatch_.dataSet()) dataSetGone();
    };
    // The data source moved to another dataset (or lost its own).
    srcLink_.onActive = [this] {
        if (!sourceAlive() || source_->dataSet() == hookedDs_) return;
        db::DataSource* s = source_;
        // Called before unhookDataSet, which would otherwise reach into the lost dataset to give
        // back its handler.
        if (!s->dataSet() && hookedDs_) dataSetGone();
        unhookDataSet();
        s->removeLink(&srcLink_);
        // SetDataSource returns at once for the source it already has, so the grid first forgets
        // it. The link was removed just above for the same reason: with source_ null,
        // SetDataSource only adds one.
        source_ = nullptr;
        SetDataSource(s);
    };
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { TitleClick(s); });
    // The last moment at which the old columns can be read. The picked rows are row numbers and
    // mean nothing after the reset, and the hooked field may not outlive it.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        captureLayout();
        selOrder_.clear();
        unhookFloatField();
    });
    // The names are noted first because captureLayout needs them at the next reset. The layout
    // comes back before the sort mark and the footer, which depend on the columns' numbers and
    // places.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        columnNames_.clear();
        for (int c = 0; c < ColumnCount(); ++c) columnNames_.push_back(ColumnFieldName(c));
        restoreLayout();
        markSortedFromSorter();
        if (footer_ && footerOn_) footer_->SetPositionRefresh();
    });
    connect(model_, &db::DataSetModel::currentRowChanged, this, [this](int row) {
        // Stops the circle between the two connections: a new current cell sets the model's row,
        // which reports back here with the row already current.
        if (row < 0 || row == currentIndex().row() || !selectionModel()) return;
        // after a reset the column the selection had before
        const int col = currentIndex().isValid() ? currentIndex().column()
                                                 : std::clamp(lastColumn_, 0, std::max(ColumnCount() - 1, 0));
        // With multi-selection, moving to another record must leave the picked rows alone;
        // otherwise the selection moves along.
        selectionModel()->setCurrentIndex(model_->index(row, col),
                                          MultiSelect() ? QItemSelectionModel::NoUpdate
                                                        : QItemSelectionModel::ClearAndSelect);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cur) {
        if (cur.isValid()) model_->setCurrentRow(cur.row());
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TZTRXDBGrid::onSelectionChanged);
    auto place = [this] {
        if (footer_ && footerOn_) footer_->SetPositionRefresh();
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, place);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this, place] {
        unhookFloatField();
        place();
    });
    // The set-text hook is meant for one edit, so it is taken off when the focus leaves the grid
    // and its children or the application. The connection is kept for the destructor to break.
    focusConn_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (hooked_ && (!now || (now != this && !isAncestorOf(now)))) unhookFloatField();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { PlaceEditors(); });
    // A child of the viewport, so it lies over the cells in their coordinates. It takes no focus,
    // so a click leaves the cell's editor open for editButtonClicked to commit.
    editButton_ = new QToolButton(viewport());
    editButton_->setObjectName(QStringLiteral("ZtEditButton"));
    editButton_->setText(QStringLiteral("..."));
    editButton_->setFocusPolicy(Qt::NoFocus);
    editButton_->hide();
    connect(editButton_, &QToolButton::clicked, this, [this] { editButtonClicked(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        // a dialog opened over the form is no exit; another control of the window is
        if (inside(old) && now && !inside(now) && now->window() == window()) gridExit();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditors(); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { HideEditors(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { PlaceEditors(); });
}

TZTRXDBGrid::~TZTRXDBGrid() {
    if (blinkTimer_) blinkTimer_->stop();
    disconnect(focusConn_);
    unhookFloatField();
    // The dataset and source handlers stay live until unhookDataSet below and test footer_, so it
    // is set to null as soon as the footer is deleted.
    delete footer_;
    footer_ = nullptr;
    unhookDataSet();
    if (sourceAlive()) source_->removeLink(&srcLink_);
    // The links are members and outlive this body; with empty callbacks, nothing they report can
    // reach the grid any more.
    dsLink_.onActive = nullptr;
    srcLink_.onActive = nullptr;
}

db::DataSet* TZTRXDBGrid::DataSet() const { return sourceAlive() ? source_->dataSet() : nullptr; }

// The old handlers and link are released while source_ still names the old source; after that the
// new link, the model and the new handlers are set. The footer comes last, because its hook, its
// place and its sums build on all of these. A null source is allowed and leaves the grid empty.
void TZTRXDBGrid::SetDataSource(db::DataSource* src) {
    if (src == source_ && sourceAlive()) return;
    unhookDataSet();
    if (sourceAlive()) source_->removeLink(&srcLink_);
    source_ = src;
    if (source_) source_->addLink(&srcLink_);
    model_->setDataSet(DataSet());
    hookDataSet();
    if (footer_ && footerOn_) {
        footer_->HookDataSet();
        footer_->SetPositionRefresh();
        footer_->Calc();
    }
}

// The kept handlers are dropped, not written back. With hookedDs_ null, a later unhookDataSet
// skips the dataset and deals only with the source, whose earlier handler is still kept in
// prevDataChange_.
void TZTRXDBGrid::dataSetGone() {
    // The dataset is being destroyed: nothing of it may be touched again.
    hooked_ = nullptr;
    prevSetText_ = nullptr;
    hookedDs_ = nullptr;
    prevBeforeClose_ = nullptr;
    if (footer_) footer_->ForgetDataSet();
}

namespace {

// A grid's handlers chained on a dataset or a source that outlive it: each
// installation has a guard that the grid clears when it lets go. A handler
// left inside a chain (another component hooked after the grid) then only
// passes on to the one before it and never reaches a freed grid.
using HookGuard = std::shared_ptr<bool>;
// Maps a grid to the guard of its present installation. Taking the entry out ends that
// installation; the handlers hold the guard themselves and can go on reading it.
QHash<const TZTRXDBGrid*, HookGuard>& hookGuards() {
    static QHash<const TZTRXDBGrid*, HookGuard> h;
    return h;
}

// Runs the grid's first part, then the handler that was there before, then the grid's second part.
// The guard is tested again after the earlier handler, because that one may have made the grid let
// go.
struct BeforeCloseHook {
    HookGuard live;
    db::DataSet::Event prev;
    std::function<void()> before, after;
    void operator()(db::DataSet& d) const {
        if (*live) before();
        if (prev) prev(d);
        if (*live) after();
    }
};

// The earlier handler runs first; the guard is read after it, in case it released the grid.
struct DataChangeHook {
    HookGuard live;
    std::function<void(db::DataSource&, db::Field*)> prev;
    std::function<void()> own;
    void operator()(db::DataSource& s, db::Field* f) const {
        if (prev) prev(s, f);
        if (*live) own();
    }
};

} // namespace

void TZTRXDBGrid::hookDataSet() {
    // an earlier installation still in a chain passes through from now on
    if (HookGuard old = hookGuards().take(this)) *old = false;
    HookGuard live = std::make_shared<bool>(true);
    hookGuards().insert(this, live);
    db::DataSet* ds = DataSet();
    if (ds) {
        hookedDs_ = ds;
        dsWatch_.setDataSet(ds);
        // Kept twice on purpose: the copy inside the hook keeps the chain going, and the member
        // lets unhookDataSet put the old handler back.
        prevBeforeClose_ = ds->beforeClose;
        ds->beforeClose = BeforeCloseHook{live, prevBeforeClose_,
                                          [this] {
                                              detachEditors();
                                              // The keys of the picked rows are read now, while
                                              // the records can still be reached.
                                              // GetSelectedFilterCode hands this text out after
                                              // the close.
                                              SetSelectedFilterCode();
                                              unhookFloatField();
                                          },
                                          [this] {
                                              if (footer_) footer_->CloseDataSet();
                                          }};
    }
    // The source is chained even when it has no dataset yet.
    if (source_) {
        prevDataChange_ = source_->onDataChange;
        source_->onDataChange = DataChangeHook{live, prevDataChange_, [this] { onDataChange(); }};
    }
}

void TZTRXDBGrid::unhookDataSet() {
    const HookGuard live = hookGuards().take(this);
    // the one before is given back only while ours is the last one installed;
    // otherwise ours stays in the chain and passes through
    auto ours = [&live](const auto* h) { return live && h && h->live == live; };
    // Two grids on one dataset, A hooked before B, show the case: when A lets go first, the
    // dataset holds B's hook with another guard, so it stays, and A's hook inside it just passes
    // on. Putting back A's old handler would cut B out.
    if (hookedDs_ && ours(hookedDs_->beforeClose.target<BeforeCloseHook>())) hookedDs_->beforeClose = prevBeforeClose_;
    if (sourceAlive() && ours(source_->onDataChange.target<DataChangeHook>())) source_->onDataChange = prevDataChange_;
    if (live) *live = false;
    db::DataSet* was = hookedDs_;
    hookedDs_ = nullptr;
    // hookedDs_ is already null here, so the link's callback sees an ordinary release and not a
    // lost dataset.
    if (was) dsWatch_.setDataSet(nullptr);
    prevBeforeClose_ = nullptr;
    prevDataChange_ = nullptr;
}

void TZTRXDBGrid::onDataChange() {
    try {
        if (footer_ && footerOn_ && footer_->isVisible()) footer_->DataChanged();
    } catch (...) {
        // errors of the data-change check are swallowed
    }
}

// Not stored anywhere: the edit triggers are the state, so setting them directly to another value
// also changes this answer.
bool TZTRXDBGrid::ReadOnly() const { return editTriggers() == QAbstractItemView::NoEditTriggers; }

void TZTRXDBGrid::SetReadOnly(bool ro) {
    setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

// Made on first use and not started here; that is left to the caller. While it runs, blink_ flips
// every 2000 milliseconds and the cells are repainted.
QTimer* TZTRXDBGrid::GetTimerDrawCell() {
    if (!blinkTimer_) {
        blinkTimer_ = new QTimer(this);
        blinkTimer_->setInterval(2000);
        connect(blinkTimer_, &QTimer::timeout, this, [this] {
            blink_ = !blink_;
            viewport()->update();
        });
    }
    return blinkTimer_;
}

void TZTRXDBGrid::SetHideScroll(bool on) {
    hideScroll_ = on;
    const auto policy = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void TZTRXDBGrid::UpdateColumnChooser() {
    if (!chooser_) return;
    // The button covers the corner where the two headers meet, so both must be visible, and the
    // grid must use the full menu.
    const bool show = horizontalHeader()->isVisible() && verticalHeader()->isVisible() &&
                      Zt_PopupMenuType == gptFullMenu;
    chooser_->setVisible(show);
    if (show) {
        chooser_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
        chooser_->raise();
    }
}

void TZTRXDBGrid::SetZtGenel1(TZtGenelCmp* g) {
    genel_ = g;
    TabOrderYukle();
    RaporGridSakla2();
    // Footer buttons made before a component was attached still carry untranslated hints; they are
    // translated now.
    if (footer_ && genel_)
        for (TZtFooterCalcEdit* b : footer_->CalcEditList())
            if (b->Button()) b->Button()->setToolTip(genel_->_(b->Button()->toolTip()));
}

void TZTRXDBGrid::SetZT_IniEkParam(const QString& v) {
    if (v == iniEkParam_) return;
    // The layout named by GetIniFileNameOrj is loaded before the parameter changes, and
    // RaporGridSakla2 runs after it has changed. An unchanged value does neither.
    if (genel_) Load(GetIniFileNameOrj());
    iniEkParam_ = v;
    RaporGridSakla2();
}

// ---- columns

int TZTRXDBGrid::ColumnCount() const { return model_->columnCount(); }
db::Field* TZTRXDBGrid::ColumnField(int column) const { return model_->fieldAt(column); }

QString TZTRXDBGrid::ColumnFieldName(int column) const {
    db::Field* f = ColumnField(column);
    // A closing dataset drops the fields it made on open before the model
    // hears of it: a column whose field is gone has no name any more.
    db::DataSet* ds = DataSet();
    bool var = false;
    // The pointer is compared but not followed until it is found among the dataset's present
    // fields, so a field already destroyed does no harm here.
    for (int i = 0; f && ds && i < ds->fieldCount() && !var; ++i) var = &ds->field(i) == f;
    return var ? f->name() : QString();
}

// Names must match exactly. If two columns show the same field, the leftmost by column number is
// returned; -1 means none.
int TZTRXDBGrid::ColumnByFieldName(const QString& name) const {
    for (int c = 0; c < ColumnCount(); ++c)
        if (ColumnField(c) && ColumnField(c)->name() == name) return c;
    return -1;
}

// Turns a column number into its place on screen, and the next method does the reverse. With three
// columns and column 0 dragged to the end, ColumnPosition(0) is 2 and ColumnAtPosition(0) is 1.
int TZTRXDBGrid::ColumnPosition(int column) const { return horizontalHeader()->visualIndex(column); }
int TZTRXDBGrid::ColumnAtPosition(int position) const { return horizontalHeader()->logicalIndex(position); }

void TZTRXDBGrid::MoveColumn(int column, int position) {
    const int last = ColumnCount() - 1;
    // A position out of range goes to the nearest end. An unknown column has position -1 and is
    // left alone below.
    position = std::clamp(position, 0, std::max(last, 0));
    const int from = ColumnPosition(column);
    if (from >= 0 && from != position) horizontalHeader()->moveSection(from, position);
}

// Bundles many moves into one geometry update: while movingColumns_ is set, updateGeometries only
// notes that it was asked for. Calls may nest, and the outermost one does the pending update.
void TZTRXDBGrid::moveColumns(const std::function<void()>& moves) {
    const bool outer = !movingColumns_;
    movingColumns_ = true;
    try {
        moves();
    } catch (...) {
        // Both flags must be cleared before the error goes on, or the grid would never update its
        // geometry again.
        if (outer) movingColumns_ = geometryPending_ = false;
        throw;
    }
    if (!outer) return;
    movingColumns_ = false;
    if (geometryPending_) {
        geometryPending_ = false;
        updateGeometries();
    }
}

// Names without a column use up no place: for B, X, A with no X, B goes to 0 and A to 1. Columns
// not named end up behind these. Going from left to right keeps those already placed where they
// are.
void TZTRXDBGrid::PlaceColumns(const QStringList& fieldNames) {
    moveColumns([&] {
        int pos = 0;
        for (const QString& n : fieldNames)
            if (const int c = ColumnByFieldName(n); c >= 0) MoveColumn(c, pos++);
    });
}

// Styles belong to the field name, so they survive a reset and are shared by columns of the same
// field. Column 3 without a field uses the key "#3".
TZtColumnStyle& TZTRXDBGrid::ColumnStyle(int column) {
    return FieldStyle(ColumnField(column) ? ColumnField(column)->name() : QStringLiteral("#%1").arg(column));
}

// A new style copies the grid's fonts as they are at this moment; a later font change of the grid
// doesn't reach it.
TZtColumnStyle& TZTRXDBGrid::FieldStyle(const QString& key) {
    auto it = styles_.find(key);
    if (it == styles_.end()) {
        TZtColumnStyle s;
        s.Font = font();
        s.TitleFont = horizontalHeader()->font();
        it = styles_.insert(key, s);
    }
    return it.value();
}

void TZTRXDBGrid::SetColumns(const QList<std::pair<QString, QString>>& fieldsAndTitles) {
    QStringList names;
    for (const auto& [field, title] : fieldsAndTitles) {
        names << field;
        FieldStyle(field).TitleCaption = title;
    }
    // The titles are stored before this call, so the headers find them when the model rebuilds. If
    // no column exists yet, the saved layout is dropped, so restoreLayout won't bring the old
    // order back over the new list.
    model_->setColumnFields(names);
    // the list's order, not the order the columns had before it
    if (ColumnCount() > 0) PlaceColumns(names);
    else saved_.clear();
}

// Looks the style up without creating one, unlike ColumnStyle, and can so stay const. An empty
// caption falls back to the field's label, and a column without a field gets an empty title.
QString TZTRXDBGrid::ColumnTitle(int column) const {
    auto it = styles_.find(ColumnField(column) ? ColumnField(column)->name() : QString());
    if (it != styles_.end() && !it->TitleCaption.isEmpty()) return it->TitleCaption;
    db::Field* f = ColumnField(column);
    return f ? f->displayLabel() : QString();
}

int TZTRXDBGrid::RowsHeight() const { return verticalHeader()->defaultSectionSize(); }

void TZTRXDBGrid::SetRowsHeight(int h) {
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is lowered when needed, so it doesn't stand above the new height: for a height
    // of 12 and a minimum of 20 it becomes 12, and for 30 it stays 20.
    verticalHeader()->setMinimumSectionSize(std::min(h, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(h);
}

// ---- in-cell editors

namespace {
bool listed(const QStringList& list, const QString& name) { return list.contains(name); }
// "FIELD=text|value|text|value": the entry's value part, or a null text.
QString comboEntry(const QStringList& list, const QString& field) {
    // Only the first '=' divides name and value, so the value part may contain more of them.
    // "STATE=Open|1|Shut|0" gives "Open|1|Shut|0" for the field STATE.
    for (const QString& l : list)
        if (l.section(QLatin1Char('='), 0, 0) == field) return l.section(QLatin1Char('='), 1);
    return QString();
}
} // namespace

void TZTRXDBGrid::ensureEditors() {
    // The four editors are made together, so dgDate_ stands for all of them in this and other
    // tests.
    if (dgDate_) return;
    // made when a cell first needs one, so grids without such columns carry none
    dgDate_ = new TZtDGDateEdit(this);
    dgTime_ = new TZtDGTimeEdit(this);
    dgCheck_ = new TZtDGCheckBox(this);
    dgCombo_ = new TZtDGComboBox(this);
    for (QWidget* w : {(QWidget*)dgDate_, (QWidget*)dgTime_, (QWidget*)dgCheck_, (QWidget*)dgCombo_}) {
        w->hide();
        w->move(-1000, w->y());
    }
}

void TZTRXDBGrid::detachEditors() {
    // The editors are cut off from source and field before the dataset closes, so they don't
    // follow it through the close. PlaceEditors binds them again when a cell needs one.
    if (!dgDate_) return;
    for (TZtDBKontrol* k : std::initializer_list<TZtDBKontrol*>{dgDate_, dgTime_, dgCheck_, dgCombo_}) {
        k->SetDataSource(nullptr);
        k->SetDataField(QString());
    }
    HideEditors();
}

void TZTRXDBGrid::HideEditors() {
    for (QWidget* w : {(QWidget*)dgDate_, (QWidget*)dgTime_, (QWidget*)dgCheck_, (QWidget*)dgCombo_})
        if (w && w->isVisible()) w->hide();
}

// PlaceEditors leaves at most one of the four visible, so the first visible one is the editor of
// the current cell.
QWidget* TZTRXDBGrid::ActiveEditor() const {
    for (QWidget* w : {(QWidget*)dgDate_, (QWidget*)dgTime_, (QWidget*)dgCheck_, (QWidget*)dgCombo_})
        if (w && w->isVisible()) return w;
    return nullptr;
}

void TZTRXDBGrid::PlaceEditors() {
    // Hiding editors and moving the focus below can change the current cell, which would call this
    // method again from within itself.
    if (placing_) return;
    placeEditButton();
    {
        const QModelIndex c = currentIndex();
        db::Field* fld = c.isValid() ? ColumnField(c.column()) : nullptr;
        // As long as no editor exists, the cell is first tested for needing one. Once they exist,
        // the method always goes through, because an editor left visible may have to be hidden.
        if (!dgDate_) {
            if (!fld || ReadOnly()) return;
            const db::FieldType t = fld->dataType();
            const bool needs = t == db::FieldType::Date || t == db::FieldType::DateTime ||
                               t == db::FieldType::Timestamp || t == db::FieldType::Time ||
                               BoolControlsList.contains(fld->name()) ||
                               !comboEntry(Zt_ComboList, fld->name()).isNull();
            if (!needs) return;
        }
    }
    ensureEditors();
    placing_ = true;
    QWidget* show = nullptr;
    const QModelIndex cur = currentIndex();
    db::Field* f = cur.isValid() ? ColumnField(cur.column()) : nullptr;
    db::DataSet* ds = DataSet();
    // If this fails, show stays null and the loop further down hides every editor.
    if (f && ds && ds->active() && !ReadOnly()) {
        TZtColumnStyle& st = ColumnStyle(cur.column());
        const QRect r = visualRect(cur);
        const db::FieldType t = f->dataType();
        const bool colRO = st.ReadOnly || f->readOnly;
        auto bind = [&](TZtDBKontrol* k, QWidget* w) {
            // This runs again after scrolls and cell changes, so source and field are set only
            // when they differ.
            if (k->DataSource() != source_) k->SetDataSource(source_);
            if (k->DataField() != f->name()) k->SetDataField(f->name());
            QPalette p = w->palette();
            p.setColor(QPalette::Base, ztcolor::toQColor(st.Color));
            p.setColor(QPalette::Text, ztcolor::toQColor(st.FontColor));
            w->setPalette(p);
            w->setGeometry(r);
            show = w;
        };
        // A Date or plain DateTime gets the date editor. A Timestamp with DropDownRows 99 gets the
        // time editor. A Timestamp listed in TStampControlsList with another value gets neither;
        // F2 opens the date and time panel for it.
        const bool stampListed = listed(TStampControlsList, f->name());
        if (!colRO && (t == db::FieldType::Date ||
                       ((t == db::FieldType::DateTime || t == db::FieldType::Timestamp) && !stampListed &&
                        st.DropDownRows != 99))) {
            bind(dgDate_, dgDate_);
        } else if (!colRO && (t == db::FieldType::Time || (t == db::FieldType::Timestamp && st.DropDownRows == 99))) {
            bind(dgTime_, dgTime_);
        } else if (listed(BoolControlsList, f->name())) {
            // The box must compare with the texts the field uses: "True" and "False" for a
            // Boolean, "1" and "0" for the others.
            const bool b = t == db::FieldType::Boolean;
            dgCheck_->ValueChecked = b ? QStringLiteral("True") : QStringLiteral("1");
            dgCheck_->ValueUnchecked = b ? QStringLiteral("False") : QStringLiteral("0");
            bind(dgCheck_, dgCheck_);
            // Set after bind, which lays the editor exactly on the cell. Because of this shift the
            // box never matches the cell's rectangle, and viewportEvent leaves it out of its
            // comparison.
            dgCheck_->setGeometry(r.translated(2, 2));
            dgCheck_->DataChange();
        } else if (const QString entry = comboEntry(Zt_ComboList, f->name()); !entry.isNull()) {
            if (dgCombo_->DataField() != f->name()) {
                // The combo lets go of its old field before the list is emptied and filled, so
                // these changes can't be taken for input to that field.
                dgCombo_->SetDataField(QString());
                const QStringList parts = entry.split(QLatin1Char('|'));
                QStringList items, values;
                // Even parts are the shown texts and odd parts the stored values: "Open|1|Shut|0"
                // gives the items Open and Shut with the values 1 and 0.
                for (int i = 0; i < parts.size(); ++i) (i % 2 == 0 ? items : values) << parts[i];
                dgCombo_->clear();
                dgCombo_->addItems(items);
                dgCombo_->SetEnableValues(true);
                dgCombo_->SetValues(values);
            }
            dgCombo_->OutItemColor = Qt::black;
            dgCombo_->OutItemControl = true;
            bind(dgCombo_, dgCombo_);
            dgCombo_->RefreshData();
        }
    }
    // Remembered because the focus change in the loop can move the current cell; it is put back
    // after the loop.
    const QModelIndex want = currentIndex();
    for (QWidget* w : {(QWidget*)dgDate_, (QWidget*)dgTime_, (QWidget*)dgCheck_, (QWidget*)dgCombo_}) {
        if (w == show || !w->isVisible()) continue;
        // an editor that goes away gives the focus to the grid, not to the next control
        if (QWidget* fw = QApplication::focusWidget(); fw && (fw == w || w->isAncestorOf(fw))) setFocus();
        w->hide();
    }
    if (currentIndex() != want && want.isValid()) selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
    if (show) {
        show->show();
        show->raise();
    }
    placing_ = false;
}

void TZTRXDBGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    PlaceEditors();
}

// Paints can come in quick succession, so placeQueued_ allows one waiting check at a time.
bool TZTRXDBGrid::viewportEvent(QEvent* e) {
    const bool r = QTableView::viewportEvent(e);
    // after each paint the editor follows its cell (once the paint is over)
    if (e->type() == QEvent::Paint && !placeQueued_) {
        placeQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            placeQueued_ = false;
            // Places again only when the editor has left its cell. Doing so every time would cause
            // a new paint and so run without end.
            if (QWidget* w = ActiveEditor(); w && w->geometry() != visualRect(currentIndex()) &&
                                             w != dgCheck_)
                PlaceEditors();
        });
    }
    return r;
}

void TZTRXDBGrid::NextCell() {
    if (GetIsCustomTabOrder()) {
        customEnter();
        return;
    }
    // Goes straight to the base class, so neither OnKeyPress nor the grid's other keys see this
    // made-up Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QTableView::keyPressEvent(&tab);
}

void TZTRXDBGrid::TarihSaatPaneli() {
    db::Field* f = ColumnField(currentIndex().column());
    if (!f || !genel_) return;
    // The panel and its controls live only for this call, so PanelFormGoster has to be done with
    // them when it returns. Both editors are bound to the same field and write to it themselves.
    QWidget group;
    group.setObjectName(QStringLiteral("GroupDATE"));
    auto* lay = new QVBoxLayout(&group);
    auto* title = new QLabel(ColumnTitle(currentIndex().column()), &group);
    auto* date = new TsDBDateEdit(&group);
    auto* time = new TZtDBTimeEdit(&group);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), &group);
    ok->setProperty("ModalResult", 1);
    for (TZtDBKontrol* k : std::initializer_list<TZtDBKontrol*>{date, time}) {
        k->SetDataSource(source_);
        k->SetDataField(f->name());
    }
    lay->addWidget(title);
    lay->addWidget(date);
    lay->addWidget(time);
    lay->addWidget(ok);
    group.resize(220, 130);
    genel_->KeyPressKontrolKur(&group);
    genel_->PanelFormGoster(&group, genel_->_(QStringLiteral("Tarihi Girişi")), true, true, false);
}

void TZTRXDBGrid::KolonSil(int i) {
    const int c = ColumnAtPosition(i);
    db::Field* f = ColumnField(c);
    if (c < 0 || !f) return;
    // A column that has a place in the model's field list is taken out of that list. One without
    // such a place is hidden by adding its field to the excluded names. The argument i is a
    // position on screen, not a column number.
    const int src = model_->columnSource(c);
    if (src >= 0) {
        QStringList names = model_->columnFields();
        names.removeAt(src);
        if (names.isEmpty()) names << QString();  // no column stays a column list
        model_->setColumnFields(names);
    } else {
        model_->setExcludedFields(QStringList(model_->excludedFields()) << f->name());
    }
}

QStringList TZTRXDBGrid::KolonPickList(int i) const {
    const int c = ColumnAtPosition(i);
    return c < 0 ? QStringList() : const_cast<TZTRXDBGrid*>(this)->ColumnStyle(c).PickList;
}

void TZTRXDBGrid::KolonPickListYap(int i, const QStringList& items) {
    const int c = ColumnAtPosition(i);
    if (c >= 0) ColumnStyle(c).PickList = items;
}

// visualRect counts from the viewport's corner, and the result counts from the grid's. With the
// viewport at 30, 20, a cell at 0, 0 is returned at 30, 20.
QRect TZTRXDBGrid::AktifHucre() const {
    const QRect r = visualRect(currentIndex());
    return r.translated(viewport()->geometry().topLeft());
}

// Appends a column and returns its position, or -1 while the column doesn't exist yet, as with a
// closed dataset. Even then its style is kept and takes effect once the column is made.
int TZTRXDBGrid::KolonEkle(const QString& field, const QString& title, int width, int dropDownRows,
                            const QStringList& pickList) {
    QStringList names = model_->columnFields();
    if (names.isEmpty() || (names.size() == 1 && names[0].isEmpty())) {
        // the columns shown so far become the grid's own list, in their order
        names.clear();
        for (int p = 0; p < ColumnCount(); ++p) names << ColumnFieldName(ColumnAtPosition(p));
    }
    names << field;
    // Filled before setColumnFields, so a rebuild of the columns finds the title and width. Two
    // default fonts mark an entry just created, which then gets the grid's fonts as in FieldStyle.
    TZtColumnStyle& st = styles_[field];
    if (st.Font == QFont() && st.TitleFont == QFont()) {
        st.Font = font();
        st.TitleFont = horizontalHeader()->font();
    }
    st.TitleCaption = title;
    st.DropDownRows = dropDownRows;
    st.PickList = pickList;
    st.Width = width;
    model_->setColumnFields(names);
    int c = -1;
    // Searched from the end, because the field may already have a column and the new one was added
    // last.
    for (int k = ColumnCount() - 1; k >= 0 && c < 0; --k)
        if (ColumnFieldName(k) == field) c = k;
    if (c < 0) return -1;
    if (width > 0) setColumnWidth(c, width);
    MoveColumn(c, ColumnCount() - 1);
    return ColumnPosition(c);
}

void TZTRXDBGrid::captureLayout() {
    const int n = ColumnCount();
    // With no columns the earlier saved layout is kept, so closing and reopening a dataset brings
    // the same order and widths back.
    if (n == 0) return;
    saved_.clear();
    for (int p = 0; p < n; ++p) {
        const int c = ColumnAtPosition(p);
        // the names as the columns were made: a closing dataset has dropped
        // the fields it made on open by now
        const QString name = c < int(columnNames_.size()) ? columnNames_[size_t(c)] : ColumnFieldName(c);
        saved_.push_back({name, columnWidth(c), isColumnHidden(c)});
    }
}

void TZTRXDBGrid::restoreLayout() {
    // pos grows only for columns that still exist. With A, X, B saved and X gone, A goes to 0 and
    // B to 1.
    int pos = 0;
    QSet<QString> kept;
    moveColumns([&] {
        for (const SavedColumn& s : saved_) {
            const int c = ColumnByFieldName(s.field);
            if (c < 0) continue;
            kept.insert(s.field);
            MoveColumn(c, pos++);
            setColumnWidth(c, s.width);
            setColumnHidden(c, s.hidden);
        }
    });
    // a column added while its dataset was closed gets the width it was added with
    for (int c = 0; c < ColumnCount(); ++c) {
        const auto st = styles_.constFind(ColumnFieldName(c));
        if (st != styles_.constEnd() && st->Width > 0 && !kept.contains(st.key())) setColumnWidth(c, st->Width);
    }
}

// Rows count from 0 and records from 1, so row 0 is passed on as record 1.
TZtCellParams TZTRXDBGrid::CellParams(const QModelIndex& index, bool highlight) const {
    return CellParamsAt(index.column(), index.row() + 1, highlight);
}

TZtCellParams TZTRXDBGrid::CellParamsAt(int col, int recNo, bool highlight) const {
    TZtCellParams p;
    db::Field* f = ColumnField(col);
    auto it = styles_.find(f ? f->name() : QString());
    if (it != styles_.end()) {
        p.Background = it->Color;
        p.FontColor = it->FontColor;
        p.Font = it->Font;
    } else {
        p.Font = font();
    }
    // Odd records get the alternate colour, but only over a white or window background, so a
    // column with its own colour keeps it. With OnGetCellParams set, striping is left to the
    // handler.
    if (AlternateColor != ztcolor::clNone && DataSet() && !OnGetCellParams) {
        if ((recNo % 2) == 1 && (p.Background == ztcolor::clWhite || p.Background == ztcolor::clWindow))
            p.Background = AlternateColor;
    }
    // Comes before the handler, which therefore also has the last word on selected cells.
    if (highlight) {
        p.Background = ztcolor::clHighlight;
        p.FontColor = ztcolor::clHighlightText;
    }
    if (OnGetCellParams) {
        // Tells the handler's callees which row is being asked about: record 5 sets cellRow_ to 4.
        // The destructor puts the old value back, also after an exception or a nested call.
        struct Satir {
            int& r;
            const int eski;
            Satir(int& x, int n) : r(x), eski(x) { r = n; }
            ~Satir() { r = eski; }
        } satir(cellRow_, recNo - 1);
        OnGetCellParams(const_cast<TZTRXDBGrid&>(*this), f, p, highlight);
    }
    return p;
}

// ---- sorting

bool TZTRXDBGrid::SorterConfigured() const {
    return Zt_Sorter.FilterAction && Zt_Sorter.SortCombo && Zt_Sorter.DescCheck && DataSet();
}

void TZTRXDBGrid::TitleClick(int column) {
    if (!SorterConfigured()) return;
    db::Field* f = ColumnField(column);
    if (!f) return;
    const int entry = Zt_Sorter.SortCombo->FieldList.indexOf(f->origin);
    // A column can be sorted only when its origin is known and stands in the sort combo's list.
    if (f->origin.isEmpty() || entry < 0) return;
    // The same title turns the direction round and another one starts ascending: clicks on A, A,
    // B, A give ascending, descending, ascending, ascending.
    if (sortedField_ == f->name()) sortDesc_ = !sortDesc_;
    else sortDesc_ = false;
    sortedField_ = f->name();
    sortedColumn_ = column;
    Zt_Sorter.SortCombo->setCurrentIndex(entry);
    Zt_Sorter.DescCheck->setChecked(sortDesc_);
    // The combo and the check box are set before this, as they carry the chosen order to the
    // action. Columns may be rebuilt by it, so the mark is worked out again afterwards.
    Zt_Sorter.FilterAction->trigger();
    markSortedFromSorter();
    viewport()->update();
}

void TZTRXDBGrid::markSortedFromSorter() {
    if (!SorterConfigured() || !DataSet()->active()) return;
    // The combo decides what is marked, not the last title click, so the arrow also follows an
    // order chosen there. The first column with that origin gets it.
    const QString origin = Zt_Sorter.SortCombo->GetValue();
    if (Zt_Sorter.SortCombo->currentIndex() < 0 || origin.isEmpty()) return;
    for (int c = 0; c < ColumnCount(); ++c)
        if (ColumnField(c)->origin == origin) {
            sortedColumn_ = c;
            sortedField_ = ColumnField(c)->name();
            sortDesc_ = Zt_Sorter.DescCheck->isChecked();
            horizontalHeader()->setSortIndicatorShown(true);
            horizontalHeader()->setSortIndicator(c, sortDesc_ ? Qt::DescendingOrder : Qt::AscendingOrder);
            return;
        }
}

// ---- multi-selection

void TZTRXDBGrid::SetMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Cleared together with selOrder_, so the view and the remembered order start out equal in the
    // new mode.
    clearSelection();
    selOrder_.clear();
}

bool TZTRXDBGrid::MultiSelect() const { return selectionMode() == QAbstractItemView::MultiSelection; }

// Keeps the picked rows in the order they were picked. Whole rows are selected, so each brings one
// index per column; the contains test lets it in once, and a row leaves only when it is no longer
// fully selected.
void TZTRXDBGrid::onSelectionChanged(const QItemSelection& sel, const QItemSelection& desel) {
    if (!MultiSelect()) return;
    for (const QModelIndex& i : desel.indexes())
        if (!selectionModel()->isRowSelected(i.row(), {})) selOrder_.removeAll(i.row());
    for (const QModelIndex& i : sel.indexes())
        if (!selOrder_.contains(i.row())) selOrder_.append(i.row());
}

void TZTRXDBGrid::SetSelectedFilterCode() {
    // Emptied first, so every early return below leaves no filter from an earlier selection.
    lastFilterCode_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active() || selOrder_.isEmpty() || F_FieldOrigin.trimmed().isEmpty()) return;
    db::Field* key = nullptr;
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->field(i).origin == F_FieldOrigin) key = &ds->field(i);
    if (!key) return;
    QString list;
    for (int row : selOrder_) {
        // A remembered row that is no longer among the fetched ones can't be read and is left out.
        if (row >= ds->fetchedCount()) continue;
        ds->withRow(row, [&] {
            // Keys go in as SQL literals: numbers as numbers, texts quoted.
            if (key->isNumeric()) list += QLatin1Char(',') + TZtGenelCmp::SQLSayiCevir(key->asFloat());
            else list += QLatin1Char(',') + TZtGenelCmp::SQLGetStr(key->asString());
        });
    }
    // For numeric keys 5 and 8 of T.ID the text is " AND T.ID IN (-1,5,8)". The leading -1 lets
    // each key bring its own comma and keeps the list valid when every row was left out.
    lastFilterCode_ = QStringLiteral(" AND %1 IN (-1%2)").arg(F_FieldOrigin, list);
}

// Returns the text made by the last SetSelectedFilterCode, which runs before the dataset closes;
// it doesn't look at the present selection. Another filter group gets an empty text.
QString TZTRXDBGrid::GetSelectedFilterCode(const QString& FilterGroup) const {
    if (DataSet() && FilterGroup == F_FilterGroup && !F_FieldOrigin.trimmed().isEmpty()) return lastFilterCode_;
    return {};
}

// ---- dialogs

void TZTRXDBGrid::Customize() {
    if (!DataSet() || !DataSet()->active()) return;
    // A registered dialog takes the place of the built-in one. After acceptance OnCustomize runs
    // before the save, so changes it makes to the columns are saved as well.
    if (CustomizeDialog ? CustomizeDialog(*this) : TCustomizeForm::Execute(*this)) {
        if (OnCustomize) OnCustomize(*this);
        Save(GetIniFileNameUser());
    }
}

void TZTRXDBGrid::SeciliCikti() {
    if (!source_) return;
    if (SeciliCiktiDialog) SeciliCiktiDialog(*this);
    else TZt_SecCiktiF::Execute(*this);
}

void TZTRXDBGrid::ExecuteFindDialog() {
    if (!DataSet() || !DataSet()->active()) return;
    if (FindDialog) FindDialog(*this);
    else TZTDG_FindDialogF::Execute(*this);
}

void TZTRXDBGrid::ExecuteTabOrderDialog() {
    if (ReadOnly()) return;
    // The dialog works on copies, and only an accepted result reaches TabOrderKaydet.
    bool on = tabOrderOn_;
    QStringList order = tabOrder_;
    if (TabOrderDialog ? TabOrderDialog(*this, on, order) : TZTDG_TabOrderF::Execute(*this, on, order))
        TabOrderKaydet(on, order);
}

QString TZTRXDBGrid::MemoPanelFileName(const db::Field& f) const {
    if (!genel_) return {};
    const QWidget* form = OwnerForm();
    // One file per form, grid and field: form F_Main, grid Grid1 and field NOTE give
    // F_Main_Grid1_NOTE.ini. Without a component the name is empty, and ShowMemo then neither
    // reads nor writes a size.
    const QString owner = form ? form->objectName() : QString();
    return genel_->IniDizini() + owner + QLatin1Char('_') + objectName() + QLatin1Char('_') + f.name() +
           QStringLiteral(".ini");
}

void TZTRXDBGrid::ShowMemo(const QModelIndex& index) {
    db::Field* f = ColumnField(index.column());
    db::DataSet* ds = DataSet();
    if (!f || !ds || !f->isBlob()) return;
    // The field reads from the current record, so the row asked for must become current first.
    model_->setCurrentRow(index.row());
    const QString text = f->asString();
    // Text holding an <html> tag in any case goes to a temporary file and is opened outside the
    // grid, so it can't be edited this way. The file name is fixed, and each call replaces the one
    // before.
    if (text.toLower().contains(QLatin1String("<html>"))) {
        const QString dir = genel_ ? genel_->TempDizini() : QDir::tempPath() + QLatin1Char('/');
        const QString name = dir + QStringLiteral("TempHtmlFile.html");
        QFile::remove(name);
        QFile out(name);
        if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
        out.close();
        if (OpenFile) OpenFile(name);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(name));
        return;
    }
    // The field, the whole grid or the column's flags can each make the memo read-only.
    const bool ro = f->readOnly || ReadOnly() || !(model_->flags(index) & Qt::ItemIsEditable);
    const QString sizeFile = MemoPanelFileName(*f);
    QSize size(400, 300);
    // Starts from 400 by 300 when no size was saved. size is handed to the panel, and its value
    // afterwards is written back to the same file.
    if (!sizeFile.isEmpty()) size = MemoPanelSizeRead(sizeFile, size);
    const QString caption = ColumnTitle(index.column());
    if (MemoPanel) MemoPanel(*this, *f, caption, ro, size);
    else TK_ZtRxDBGridGenelF::Instance(this).MemoGoster(*this, *f, caption, ro, size);
    if (!sizeFile.isEmpty()) MemoPanelSizeWrite(sizeFile, size);
}

// Unlike SetZtGenel1, this loads the user's saved layout and tells the form through OnCustomize.
void TZTRXDBGrid::ReattachZtGenel1(TZtGenelCmp* g) {
    genel_ = g;
    TabOrderYukle();
    Load(GetIniFileNameUser());
    if (OnCustomize) OnCustomize(*this);
}

void TZTRXDBGrid::contextMenuEvent(QContextMenuEvent* e) {
    if (!DefaultPopupMenu) {
        QTableView::contextMenuEvent(e);
        return;
    }
    TK_ZtRxDBGridGenelF::Instance(this).Popup(*this, e->globalPos());
    e->accept();
}

void TZTRXDBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    const QModelIndex idx = indexAt(e->position().toPoint());
    db::Field* f = idx.isValid() ? ColumnField(idx.column()) : nullptr;
    // Returns before the base class, so a blob cell opens its memo and no in-place editor.
    if (f && f->isBlob()) {
        ShowMemo(idx);
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

// ---- keys

void TZTRXDBGrid::SizeColumnsToContent() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    const int rows = ds->fetchedCount();
    if (rows == 0) return;  // nothing to measure: widths stay
    // Measures at most 100 fetched rows around the current record: record 200 gives rows 149 to
    // 248, and record 10 gives rows 0 to 99.
    const int start = std::max(0, ds->recNo() - 1 - 50);
    const int end = std::min(rows, start + 100);
    for (int c = 0; c < ColumnCount(); ++c) {
        db::Field* f = ColumnField(c);
        if (!f) continue;
        const TZtColumnStyle& st = ColumnStyle(c);
        const QFontMetrics cm(st.Font), tm(st.TitleFont);
        int widest = 0;
        for (int r = start; r < end; ++r)
            ds->withRow(r, [&] { widest = std::max(widest, cm.horizontalAdvance(f->displayText())); });
        // The wider of cell text and title wins, the title with 5 extra pixels: a text of 80 and a
        // title of 60 give 3 + max(80, 65) = 83.
        setColumnWidth(c, 3 + std::max(widest, tm.horizontalAdvance(ColumnTitle(c)) + 5));
    }
}

// Goes to the field after the current one in tabOrder_. With the order A, C, B, Enter on A goes to
// C. On B, on a field not in the list, or when the next column is missing or hidden, it acts as
// Tab.
bool TZTRXDBGrid::customEnter() {
    db::Field* f = ColumnField(currentIndex().column());
    const int at = f ? tabOrder_.indexOf(f->name()) : -1;
    if (at >= 0 && at + 1 < tabOrder_.size()) {
        const int next = ColumnByFieldName(tabOrder_.at(at + 1));
        if (next >= 0 && !isColumnHidden(next)) {
            setCurrentIndex(model_->index(currentIndex().row(), next));
            return true;
        }
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QTableView::keyPressEvent(&tab);
    return true;
}

// The order of the tests is the rule: first the edit button, then the form's OnKeyPress, which may
// take any key, then adding rows, then the grid's own keys, and last the base class. A key handled
// early never reaches the later steps.
void TZTRXDBGrid::keyPressEvent(QKeyEvent* e) {
    // Without the keypad flag, the keypad's Enter and digits count as plain keys. The column width
    // keys below ask for that flag separately.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    db::DataSet* ds = DataSet();
    db::Field* f = ColumnField(currentIndex().column());
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (ctrl && enter && OnEditButtonClick && currentIndex().isValid() &&
        ColumnStyle(currentIndex().column()).ButtonStyle == 1) {
        editButtonClicked();
        return;
    }
    // an open editor gave its keys to the handler already
    if (OnKeyPress && state() != QAbstractItemView::EditingState) {
        bool handled = false;
        platform::runAtBoundary([&] { return handled = OnKeyPress(*this, *e); });
        if (handled) return;
    }
    if (appendKey(e)) return;
    // Ctrl+End is swallowed unless KeyVK_END allows it.
    if (ctrl && e->key() == Qt::Key_End && !KeyVK_END) return;
    if (ctrl && e->key() == Qt::Key_C) {
        if (f && ds && ds->active() && currentIndex().isValid()) {
            QString t;
            ds->withRow(currentIndex().row(), [&] { t = f->displayText(); });
            // A blank cell leaves the clipboard as it was.
            if (!t.trimmed().isEmpty()) QApplication::clipboard()->setText(t);
        }
        return;
    }
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // Works in a read-only grid with no edit under way. Minus sets the current column to 50
    // pixels, and plus fits all columns to their content.
    if (ctrl && keypad && (e->key() == Qt::Key_Minus || e->key() == Qt::Key_Plus) && ReadOnly() && ds &&
        ds->active() && !ds->editing() && f) {
        if (e->key() == Qt::Key_Minus) setColumnWidth(currentIndex().column(), 50);
        else SizeColumnsToContent();
        return;
    }
    if (!ReadOnly() && f && state() != QAbstractItemView::EditingState) {
        QWidget* ed = ActiveEditor();
        // F2 goes into the editor lying over the cell, or opens the date and time panel for a
        // listed field. Any other cell falls through to the base class.
        if (e->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
            if (ed && ed->isEnabled()) ed->setFocus();
            else if (TStampControlsList.contains(f->name())) TarihSaatPaneli();
            if (ed || TStampControlsList.contains(f->name())) return;
        }
        const QString t = e->text();
        // Typing on a cell with a bound editor starts the input there. The focus is moved first,
        // then the key is sent on. On the check box only the blank acts, and other characters are
        // swallowed.
        if (ed && !t.isEmpty() && t.at(0).isPrint() && !(mods & Qt::ControlModifier)) {
            ed->setFocus();
            ed->raise();
            if (ed == dgCheck_) {
                if (t == QLatin1String(" ")) dgCheck_->click();
            } else {
                // the typed character replaces the shown value
                if (auto* le = qobject_cast<QLineEdit*>(ed)) {
                    le->selectAll();
                    le->setCursorPosition(0);
                    le->selectAll();
                }
                // A new event carries the key to the editor, since the original was delivered to
                // the grid.
                QKeyEvent k(QEvent::KeyPress, e->key(), e->modifiers(), t);
                QApplication::sendEvent(ed, &k);
            }
            return;
        }
    }
    if (e->key() == Qt::Key_Down && (mods & Qt::AltModifier) && currentIndex().isValid() &&
        !ColumnStyle(currentIndex().column()).PickList.isEmpty()) {
        // Opens the cell's combo first if none is open, then drops its list down. Combos left over
        // but not visible are passed by.
        if (state() != QAbstractItemView::EditingState) edit(currentIndex(), QAbstractItemView::AllEditTriggers, e);
        for (QComboBox* c : viewport()->findChildren<QComboBox*>(QStringLiteral("ZtPickList")))
            if (c->isVisible()) c->showPopup();
        return;
    }
    if (ctrl && e->key() == Qt::Key_F && Zt_KeyDownSearchEnabled) {
        ExecuteFindDialog();
        return;
    }
    // Enter in an open editor isn't taken here, so its text is not skipped over.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState && GetIsCustomTabOrder()) {
        customEnter();
        return;
    }
    QTableView::keyPressEvent(e);
}

// ---- arithmetic input

bool TZTRXDBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The hook has to be on the field before the base class opens the editor, so the text
    // committed later passes through it. One field is hooked at a time, and only for a trigger
    // that can really start an edit.
    if (index.isValid() && genel_ && !hooked_ && trigger != QAbstractItemView::NoEditTriggers) {
        db::Field* f = ColumnField(index.column());
        if (f && isFloatField(*f) && (model_->flags(index) & Qt::ItemIsEditable) && editTriggers() & trigger)
            hookFloatField(*f);
    }
    return QTableView::edit(index, trigger, event);
}

void TZTRXDBGrid::hookFloatField(db::Field& f) {
    hooked_ = &f;
    prevSetText_ = f.onSetText;
    // The typed text and the field's present value go to ExecuteMathScript, and the result is
    // stored as a number. The earlier handler then gets the field's new text, not what was typed.
    // Without a component the value stays as it is.
    f.onSetText = [this, prev = prevSetText_](db::Field& fld, const QString& text) {
        const long double v = genel_ ? genel_->ExecuteMathScript(text, fld.asFloat()) : fld.asFloat();
        fld.setAsFloat(static_cast<double>(v));
        if (prev) prev(fld, fld.text());
    };
}

// May be called at any time; without a hooked field it does nothing. It must run before that field
// is destroyed, as it writes the old handler back into it.
void TZTRXDBGrid::unhookFloatField() {
    if (!hooked_) return;
    hooked_->onSetText = prevSetText_;
    prevSetText_ = nullptr;
    hooked_ = nullptr;
}

// ---- footer

void TZTRXDBGrid::SetZt_SummaryFooter(bool on) {
    footerOn_ = on;
    if (!footer_) {
        footer_ = new TZtSummaryFooter(*this);
        footer_->hide();
    }
    // The footer is shown before updateGeometries makes room for it, and gets its place before the
    // sums are worked out. Switching off hides it but keeps it for the next time.
    if (on) {
        footer_->HookDataSet();
        footer_->show();
        updateGeometries();
        footer_->SetPositionRefresh();
        footer_->Calc();
    } else {
        footer_->hide();
        updateGeometries();
    }
}

void TZTRXDBGrid::placeFooter() {
    if (!footer_) return;
    const QRect vp = viewport()->geometry();
    // Lies directly below the viewport, in the strip that updateGeometries keeps free: a viewport
    // ending at y 199 puts the footer at 200. The width ends at the viewport's right edge, so a
    // vertical scroll bar isn't covered.
    footer_->setGeometry(frameWidth(), vp.bottom() + 1, vp.right() + 1 - frameWidth(), TZtSummaryFooter::kHeight);
}

void TZTRXDBGrid::updateGeometries() {
    if (movingColumns_) {
        geometryPending_ = true;
        return;
    }
    QTableView::updateGeometries();
    // Changing the viewport margins below leads back into this method; the flag lets that inner
    // call do the base work and nothing more.
    if (inGeometry_) return;
    UpdateColumnChooser();
    inGeometry_ = true;
    // Read after the base call, which sets the margins for the headers and leaves none at the
    // bottom. The footer's height is therefore added again each time, with the other three sides
    // kept.
    const QMargins m = viewportMargins();
    const int want = footer_ && footerOn_ ? TZtSummaryFooter::kHeight : 0;
    if (m.bottom() != want) setViewportMargins(m.left(), m.top(), m.right(), want);
    if (footer_ && footerOn_) {
        placeFooter();
        footer_->SetPositionRefresh();
    }
    inGeometry_ = false;
}

void TZTRXDBGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    if (footer_ && footerOn_) placeFooter();
}

// Returns 0 both for a sum of zero and for a field without a footer cell; GetSummaryFooterCalcEdit
// tells the two apart.
double TZTRXDBGrid::GetSummaryFooterValue(const QString& AFieldName) const {
    TZtFooterCalcEdit* b = GetSummaryFooterCalcEdit(AFieldName);
    return b ? b->Value() : 0;
}

TZtFooterCalcEdit* TZTRXDBGrid::GetSummaryFooterCalcEdit(const QString& AFieldName) const {
    if (AFieldName.trimmed().isEmpty() || !footer_) return nullptr;
    for (TZtFooterCalcEdit* b : footer_->CalcEditList())
        if (b->FieldName() == AFieldName) return b;
    return nullptr;
}

// Differs from GetSummaryFooterCalcEdit in ignoring upper and lower case.
TZtFooterCalcEdit* TZTRXDBGrid::GetCalcEdit(const QString& AFieldName) const {
    if (!footer_) return nullptr;
    for (TZtFooterCalcEdit* b : footer_->CalcEditList())
        if (b->FieldName().compare(AFieldName, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

// ---- entry events

void TZTRXDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Taken before the base call, which writes and closes the open editor. OnColExit can then
    // still read the text of the cell being left through GridText.
    const QString text = GridText();
    QTableView::currentChanged(current, previous);  // writes an open editor's text
    if (current.isValid()) lastColumn_ = current.column();
    // A move within the same column raises no events. A move made by the OnColExit handler itself
    // is ignored here, so the events don't nest.
    if (inColExit_ || !previous.isValid() || !current.isValid() || previous.column() == current.column()) return;
    if (OnColExit) {
        inColExit_ = true;
        // While OnColExit runs, SelectedFieldName reports this column, although the current cell
        // has already moved on.
        exitColumn_ = previous.column();
        exitText_ = text;
        platform::runAtBoundary([this] {
            OnColExit(*this);
            return true;
        });
        inColExit_ = false;
        exitColumn_ = -1;
        exitText_.clear();
    }
    // Asks for the current cell again, because the exit handler may have moved it.
    if (OnColEnter && currentIndex().isValid())
        platform::runAtBoundary([this] {
            OnColEnter(*this);
            return true;
        });
}

QString TZTRXDBGrid::SelectedFieldName() const {
    const int c = inColExit_ ? exitColumn_ : currentIndex().column();
    return c < 0 ? QString() : ColumnFieldName(c);
}

bool TZTRXDBGrid::SelectField(const QString& FieldName) {
    const int c = ColumnByFieldName(FieldName);
    if (c < 0 || isColumnHidden(c)) return false;
    // Without a current cell the model's record decides the row. If there is no row at all,
    // lastColumn_ still remembers the choice and is used when a record becomes current.
    const int row = currentIndex().isValid() ? currentIndex().row() : model_->currentRow();
    lastColumn_ = c;
    if (row >= 0 && row < model_->rowCount()) setCurrentIndex(model_->index(row, c));
    return true;
}

QString TZTRXDBGrid::GridText() const {
    if (inColExit_) return exitText_;
    // Only line edits and combos have a text to give; any other editor, or none, gives an empty
    // one.
    if (state() != QAbstractItemView::EditingState || !cellEditor_) return {};
    if (auto* le = qobject_cast<QLineEdit*>(cellEditor_.data())) return le->text();
    if (auto* c = qobject_cast<QComboBox*>(cellEditor_.data())) return c->currentText();
    return {};
}

bool TZTRXDBGrid::CommitEditor() {
    if (state() != QAbstractItemView::EditingState || !cellEditor_) return false;
    QWidget* w = cellEditor_;
    // The commit must come before the close, which would discard the text. NoHint keeps the view
    // from going on to another cell.
    commitData(w);
    closeEditor(w, QAbstractItemDelegate::NoHint);
    return true;
}

// Returns true when the key has been used up. Down adds a row at the end and Insert adds one at
// the current place; both need AppendRows, a writable grid, an active dataset and an enabled
// source.
bool TZTRXDBGrid::appendKey(QKeyEvent* e) {
    if (!AppendRows || ReadOnly() || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const bool down = e->key() == Qt::Key_Down;
    if (!down && e->key() != Qt::Key_Insert) return false;
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active() || !sourceAlive() || !source_->enabled) return false;
    if (down) {
        // With five rows, Down on row 3 moves normally and Down on row 4, the last, appends. An
        // empty dataset appends at once.
        if (!ds->isEmpty() && currentIndex().isValid() && currentIndex().row() < model_->rowCount() - 1) return false;
        // an untouched new row stays the last one
        if (ds->state() == db::DataSetState::Insert && !ds->changedSinceInsert()) return true;
    }
    // The open editor's text must reach its own record before the dataset moves to the new one.
    CommitEditor();
    platform::runAtBoundary([&] {
        if (down) ds->append();
        else ds->insert();
        return true;
    });
    return true;
}

void TZTRXDBGrid::placeEditButton() {
    if (!editButton_) return;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid() || ReadOnly() || isColumnHidden(cur.column()) || ColumnStyle(cur.column()).ButtonStyle != 1) {
        editButton_->hide();
        return;
    }
    const QRect r = visualRect(cur);
    // Square up to 18 pixels and flush with the cell's right edge: a cell ending at x 99 and 24
    // high gets a button from 82 to 99.
    const int w = std::min(r.height(), 18);
    editButton_->setGeometry(r.right() - w + 1, r.top(), w, r.height());
    editButton_->show();
    editButton_->raise();
}

void TZTRXDBGrid::editButtonClicked() {
    // Commits first, so the handler finds the typed text in the field.
    CommitEditor();
    if (OnEditButtonClick)
        platform::runAtBoundary([this] {
            OnEditButtonClick(*this);
            return true;
        });
}

void TZTRXDBGrid::gridExit() {
    db::DataSet* ds = DataSet();
    // A new row that nobody has filled in is cancelled on leaving the grid, so no blank record is
    // left behind. This happens before OnExit, which then sees the dataset without it.
    if (AppendRows && ds && ds->active() && ds->state() == db::DataSetState::Insert && !ds->changedSinceInsert())
        platform::runAtBoundary([ds] {
            ds->cancel();
            return true;
        });
    if (OnExit)
        platform::runAtBoundary([this] {
            OnExit(*this);
            return true;
        });
}
