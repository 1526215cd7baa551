#pragma once
// The data grid of list and entry forms: a table view over a dataset with
// title-click sorting through the list form's sort controls, row colours,
// keys, arithmetic input, memo viewing, the multi-select IN condition,
// per-user layout files and the summary footer.
#include "core/general/ZtGridKolon.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtColor.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QStatusBar;
class QTimer;
class QToolButton;
class TZtGenelCmp;
class TZtLangComboBox;
class TZTRXDBGrid;
class TZtSummaryFooter;
class TZtFooterCalcEdit;
class TZtDGDateEdit;
class TZtDGTimeEdit;
class TZtDGCheckBox;
class TZtDGComboBox;

enum TZtGridPopupMenuType { gptFullMenu, gptExcel };
enum TZtOption { Export_Graphics = 1 };
enum TMathType { mtnone, mttoplami, mtortlamasi, mtsayisi, mtmax, mtmin };

enum TZTDBGridDGType { dgtDetail, dgtSubTotal, dgtHeader };

// Grids exported with this one by the formatted export; a removed grid is forgotten.
struct TDetailGrid {
    QPointer<TZTRXDBGrid> Grid;
    TZTDBGridDGType GridType = dgtDetail;
    QString DisplayName(int index) const;
};

// The list form's sort controls; counts only when all three are set.
struct TZtDBGridSorter {
    QPointer<QAction> FilterAction;
    QPointer<TZtLangComboBox> SortCombo;
    QPointer<QCheckBox> DescCheck;
};

// Design-time footer functions per field.
class TZt_SummaryFooterCollection {
public:
    struct Item {
        QString FieldName;  // trimmed, upper case
        TMathType MathType = mtnone;
        QString DisplayName() const { return FieldName.isEmpty() ? QStringLiteral("<.....>") : FieldName; }
    };
    // Throws std::runtime_error with the name in quotes when it is already taken.
    Item& Add(const QString& fieldName = {}, TMathType m = mtnone);
    Item& Insert(int index, const QString& fieldName = {}, TMathType m = mtnone);
    void SetFieldName(int index, const QString& name);
    // Exact comparison; the last match. nullptr when none.
    const Item* FindItem(const QString& name) const;
    bool DoesNameExist(const QString& name) const { return FindItem(name.trimmed().toUpper()) != nullptr; }
    int Count() const { return static_cast<int>(items_.size()); }
    const Item& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
    bool IsEmpty() const { return items_.empty(); }

private:
    std::vector<Item> items_;
};

// How one column is drawn; kept by field name so it outlives a re-opened query.
struct TZtColumnStyle {
    ztcolor::TColor Color = ztcolor::clWindow;
    QFont Font;
    ztcolor::TColor FontColor = ztcolor::clWindowText;
    QString TitleCaption;  // empty: the field's label
    QFont TitleFont;
    ztcolor::TColor TitleFontColor = ztcolor::clWindowText;
    ztcolor::TColor TitleColor = ztcolor::clBtnFace;
    bool ReadOnly = false;
    int ButtonStyle = 0;  // 0 automatic, 1 ellipsis, 2 none
    int DropDownRows = 7;  // 99 marks a time-only timestamp column
    QStringList PickList;  // offered by the cell editor (Alt+Down opens it)
    bool PickListOnly = false;  // the value only from the list: typed keys are discarded
    int Width = 0;         // asked for by KolonEkle; given when the column appears
};

struct TZtCellParams {
    ztcolor::TColor Background = ztcolor::clWindow;
    ztcolor::TColor FontColor = ztcolor::clWindowText;
    QFont Font;
};

// Adds the grid's rule to the walk of form opening: the End-key flag, movable
// titles, the general component (design layout saved, user layout loaded) and,
// on list forms ("f_"), the chart report option. Call once at start-up.
void RegisterGridFormRule();

class TZTRXDBGrid : public QTableView, public TZtGridKolonlari {
    Q_OBJECT
    Q_PROPERTY(QString F_FilterGroup MEMBER F_FilterGroup)
public:
    explicit TZTRXDBGrid(QWidget* parent = nullptr);
    using QAbstractItemView::edit;
    ~TZTRXDBGrid() override;

    // ---- data
    void SetDataSource(db::DataSource* src);
    db::DataSource* DataSource() const { return source_; }
    db::DataSet* DataSet() const override;
    db::DataSetModel* DataModel() const { return model_; }

    // ---- published settings
    static QString About() { return QStringLiteral("s1.09"); }
    QPointer<QStatusBar> StatusBar;  // hosts the export progress bar
    bool KeyVK_END = true;
    QList<TDetailGrid> ZT_DetailGrid;
    QString ZT_IniEkParam() const { return iniEkParam_; }
    void SetZT_IniEkParam(const QString& v);
    bool DefaultPopupMenu = true;
    bool GridSaveMD5 = false;
    QStringList BoolControlsList, TStampControlsList;
    QString F_FieldOrigin;
    QString F_FilterGroup;
    TZtGridPopupMenuType Zt_PopupMenuType = gptFullMenu;
    bool HideScroll() const { return hideScroll_; }
    // Both scroll bars removed.
    void SetHideScroll(bool on);
    QStringList Zt_ComboList;
    bool Zt_CustomTabOrder = false;
    TZtDBGridSorter Zt_Sorter;
    int Zt_Options = 0;
    bool Zt_SummaryFooter() const { return footerOn_; }
    void SetZt_SummaryFooter(bool on);
    bool Zt_SummaryFooterEnabled = true;
    bool Zt_KeyDownSearchEnabled = true;
    TZt_SummaryFooterCollection Zt_SummaryFooterMT;
    int FixedCols = 0;
    // $FFE9D2 (light blue); clNone switches alternation off.
    ztcolor::TColor AlternateColor = static_cast<ztcolor::TColor>(0xFFE9D2);
    bool ReadOnly() const;
    void SetReadOnly(bool ro);

    std::function<void(TZTRXDBGrid&)> OnCustomize;
    // ---- entry events (a handler's exception ends at the grid's event boundary)
    // The selected column changed (not on a row move alone): OnColExit while
    // SelectedFieldName and GridText still answer for the column left, then
    // OnColEnter for the new one.
    std::function<void(TZTRXDBGrid&)> OnColEnter;
    std::function<void(TZTRXDBGrid&)> OnColExit;
    // The focus went from the grid to another control of its window.
    std::function<void(TZTRXDBGrid&)> OnExit;
    // A key typed in the grid or in its cell editor (Enter after the editor's
    // text is written); true: handled, the grid does nothing more with it.
    std::function<bool(TZTRXDBGrid&, QKeyEvent&)> OnKeyPress;
    // The ellipsis button of a ButtonStyle 1 column, or Ctrl+Enter in it.
    std::function<void(TZTRXDBGrid&)> OnEditButtonClick;
    // Down past the last row and Insert add a row; leaving the grid cancels
    // a new row nothing was typed into.
    bool AppendRows = false;
    std::function<void(TZTRXDBGrid&)> OnCustomizePanel;
    // The form's own cell colours; it runs after the grid's and may change both.
    std::function<void(TZTRXDBGrid&, db::Field*, TZtCellParams&, bool highlight)> OnGetCellParams;

    // ---- general component: writing it runs the attach sequence
    TZtGenelCmp* ZtGenel1() const { return genel_; }
    void SetZtGenel1(TZtGenelCmp* g);
    // Attaches again without saving the current columns as the design layout:
    // the Enter order and the user layout are read again.
    void ReattachZtGenel1(TZtGenelCmp* g);

    // ---- columns (logical model columns; their place is the header's visual index)
    int ColumnCount() const;
    db::Field* ColumnField(int column) const;
    QString ColumnFieldName(int column) const;
    int ColumnByFieldName(const QString& name) const;  // exact; -1 when none
    int ColumnPosition(int column) const;
    int ColumnAtPosition(int position) const;
    void MoveColumn(int column, int position);
    // The named fields' columns first, in this order (names not shown are skipped);
    // the view's geometry follows once, after the last move.
    void PlaceColumns(const QStringList& fieldNames);
    TZtColumnStyle& ColumnStyle(int column);
    // The style of a field's column, also before its query opens.
    TZtColumnStyle& FieldStyle(const QString& fieldName);
    // The form's columns: these fields in this order, with these titles; no
    // other field shows. Kept while the query closes and opens again.
    void SetColumns(const QList<std::pair<QString, QString>>& fieldsAndTitles);
    QString ColumnTitle(int column) const;
    int RowsHeight() const override;
    void SetRowsHeight(int h);
    TZtCellParams CellParams(const QModelIndex& index, bool highlight) const;
    // The same for a record number (1-based) of the dataset.
    TZtCellParams CellParamsAt(int column, int recNo, bool highlight) const;
    // The model row (0-based) whose cell params OnGetCellParams is asked for; -1 outside.
    int CellRow() const { return cellRow_; }

    // ---- the columns as the general component's helpers see them (by place)
    QWidget* GridWidget() override { return this; }
    int KolonSayisi() const override { return ColumnCount(); }
    QString KolonAlani(int i) const override { return ColumnFieldName(ColumnAtPosition(i)); }
    bool KolonGorunur(int i) const override { return !isColumnHidden(ColumnAtPosition(i)); }
    void KolonGorunurYap(int i, bool on) override { setColumnHidden(ColumnAtPosition(i), !on); }
    void KolonSil(int i) override;
    QStringList KolonPickList(int i) const override;
    void KolonPickListYap(int i, const QStringList& items) override;
    QRect AktifHucre() const override;
    int KolonEkle(const QString& field, const QString& title, int width, int dropDownRows,
                  const QStringList& pickList) override;

    // ---- sorting by title click
    bool SorterConfigured() const;
    void TitleClick(int column);
    int SortedColumn() const { return sortedColumn_; }
    bool SortedDescending() const { return sortDesc_; }

    // ---- multi-selection and its IN condition
    void SetMultiSelect(bool on);
    bool MultiSelect() const;
    QList<int> SelectedRowsInOrder() const { return selOrder_; }
    void SetSelectedFilterCode();
    Q_INVOKABLE QString GetSelectedFilterCode(const QString& FilterGroup) const;

    // ---- layout files
    void Save(const QString& FileName);
    void Load(const QString& FileName);
    void LoadMD5();
    QString GetColumnsMD5() const;
    QString GetIniFileNameUser() const;
    QString GetIniFileNameOrj() const;
    QString GetTabOrderFileName() const;
    void RaporGridSakla() {}
    void RaporGridSakla2();
    // Class name of the component that owns the grid (normally its form).
    QString OwnerClassName() const;
    QWidget* OwnerForm() const;
    // Custom Enter order
    void TabOrderYukle();
    void TabOrderKaydet(bool on, const QStringList& fields);
    bool GetIsCustomTabOrder() const { return tabOrderOn_ && Zt_CustomTabOrder; }
    QStringList TabOrderList() const { return tabOrder_; }
    void ExecuteTabOrderDialog();

    // ---- the dialogs and panels: the menu form's and the grid dialogs' own
    // unless a test puts its own in
    static inline std::function<bool(TZTRXDBGrid&, bool& on, QStringList& order)> TabOrderDialog;
    static inline std::function<bool(TZTRXDBGrid&)> CustomizeDialog;
    static inline std::function<void(TZTRXDBGrid&)> FindDialog;
    static inline std::function<void(TZTRXDBGrid&)> SeciliCiktiDialog;
    static inline std::function<void(TZTRXDBGrid&, const QPoint& at)> ColumnPanel;
    // Shows a memo in a modal panel; size is read before and written after.
    static inline std::function<void(TZTRXDBGrid&, db::Field&, const QString& caption, bool readOnly, QSize& size)>
        MemoPanel;
    // Opens a file through the desktop (the browser for a memo page).
    static inline std::function<void(const QString& fileName)> OpenFile;
    // The footer box's function list.
    static inline std::function<void(TZTRXDBGrid&, TZtFooterCalcEdit&)> FooterFunctionList;
    // The chart preview of a saved chart report; the reporting library registers it.
    static inline std::function<void(TZTRXDBGrid&, const QString& iniFile, const QString& name)> GrfRaporOnizleme;

    void Customize();
    void SeciliCikti();
    void ExecuteFindDialog();
    // Memo and BLOB cells: a page in the browser, other texts in the memo panel.
    void ShowMemo(const QModelIndex& index);
    QString MemoPanelFileName(const db::Field& f) const;
    // Ctrl+numeric plus: columns sized to the text of at most 100 records around the current one.
    void SizeColumnsToContent();

    // The column-chooser button of the top-left cell; shown with titles, the
    // indicator column, the full menu and a registered column panel.
    QWidget* ColumnChooserButton() const { return chooser_; }
    void UpdateColumnChooser();

    // ---- exports of the visible columns and all records (ZTRXDBGridExport.cpp)
    // Modes 1 and 3: a tab-separated UTF-16 text file DosyaAdi + n + ".txt" opened
    // by the desktop's spreadsheet (1) or the office suite (3); other modes: a
    // workbook DosyaAdi + "0.XLS". MMSize is not used.
    void ExcelAktar(const QString& DosyaAdi, double MMSize, int DosyaDurum, const QString& ExcelSifreStr);
    void HTMLAktar(const QString& DosyaAdi);
    void ExportToXML(const QString& DosyaAdi);
    QString MailHTMLAktar();
    // The file the last export wrote; empty when it wrote none.
    QString LastExportFile() const { return lastExport_; }
    // Visible columns with a field, in their shown order (logical indices).
    QList<int> ExportColumns() const;
    // Starts a program with its arguments, without a shell (the office suite).
    static inline std::function<bool(const QString& program, const QStringList& args)> RunProgram;
    // Opens an exported file with the desktop's program (OpenFile, else the shell).
    void OpenExported(const QString& fileName);
    // A grid text through the grid's general component (as it is without one).
    QString Tr(const QString& s) const;

    // ---- footer
    TZtSummaryFooter* Footer() const { return footer_; }
    double GetSummaryFooterValue(const QString& AFieldName) const;
    TZtFooterCalcEdit* GetSummaryFooterCalcEdit(const QString& AFieldName) const;
    TZtFooterCalcEdit* GetCalcEdit(const QString& AFieldName) const;
    // The field's column is shown in the user's saved layout (true without one).
    bool GetUserColVisible(const QString& FieldName) const override;
    // The field of the selected column; while OnColExit runs, the column left.
    QString SelectedFieldName() const;
    // Selects the column of that field on the current row (false: no such column).
    bool SelectField(const QString& FieldName);
    // The text being typed in the cell editor (while OnColExit runs, the text it
    // held when it closed); empty when none is open.
    QString GridText() const;
    // Writes the open cell editor's text into its field and closes it; false when none is open.
    bool CommitEditor();
    // The ellipsis button shown on the current cell of a ButtonStyle 1 column.
    QToolButton* EditButton() const { return editButton_; }
    // The blink timer (made on first request: stopped, 2000 ms, each tick
    // inverts the phase and repaints) and its phase, for cell-drawing handlers.
    QTimer* GetTimerDrawCell();
    bool DrawCellIsBlink() const { return blink_; }

    // ---- in-cell editors
    // One of each, made on first need.
    TZtDGDateEdit* DGDateEdit() { ensureEditors(); return dgDate_; }
    TZtDGTimeEdit* DGTimeEdit() { ensureEditors(); return dgTime_; }
    TZtDGCheckBox* DGCheckBox() { ensureEditors(); return dgCheck_; }
    TZtDGComboBox* DGComboBox() { ensureEditors(); return dgCombo_; }
    // Lays the editor of the current cell's field over it (or none) and hides the others.
    void PlaceEditors();
    void HideEditors();
    // The editor bound to the current cell's field; nullptr when none shows.
    QWidget* ActiveEditor() const;
    // The next cell, as Tab (or the custom Enter order) moves.
    void NextCell();
    // The modal date-and-time panel of a field listed in TStampControlsList.
    void TarihSaatPaneli();

    // ---- arithmetic input in floating-point cells
    db::Field* HookedField() const { return hooked_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* e) override;

private:
    friend class TZtSummaryFooter;
    friend class ZtGridDelegate;
    bool appendKey(QKeyEvent* e);
    void placeEditButton();
    void editButtonClicked();
    void gridExit();
    class WalkGuard;
    void hookDataSet();
    void unhookDataSet();
    void onDataChange();
    void captureLayout();
    void restoreLayout();
    void markSortedFromSorter();
    void hookFloatField(db::Field& f);
    void unhookFloatField();
    void placeFooter();
    void convertOldLayout(const QString& iniName);
    void loadAgr(const QString& agrName);
    void onSelectionChanged(const QItemSelection& sel, const QItemSelection& desel);
    bool customEnter();

    // Hears of the data source and the dataset going away or changing.
    struct Link : db::DataLink {
        std::function<void()> onActive;
        void activeChanged() override {
            if (onActive) onActive();
        }
    };
    bool sourceAlive() const { return source_ && srcLink_.source() == source_; }
    void dataSetGone();
    db::DataSetModel* model_ = nullptr;
    db::DataSource* source_ = nullptr;
    Link srcLink_, dsLink_;
    db::DataSource dsWatch_;
    std::unique_ptr<db::DataSource> ownSource_;
    db::DataSet* hookedDs_ = nullptr;
    db::DataSet::Event prevBeforeClose_;
    std::function<void(db::DataSource&, db::Field*)> prevDataChange_;
    TZtGenelCmp* genel_ = nullptr;
    QString iniEkParam_;
    QHash<QString, TZtColumnStyle> styles_;
    struct SavedColumn {
        QString field;
        int width;
        bool hidden;
    };
    std::vector<SavedColumn> saved_;
    std::vector<QString> columnNames_;  // field names of the columns at the last model reset
    int sortedColumn_ = -1;
    QString sortedField_;
    bool sortDesc_ = false;
    QList<int> selOrder_;
    QString lastFilterCode_;
    bool tabOrderOn_ = false;
    QStringList tabOrder_;
    TZtSummaryFooter* footer_ = nullptr;
    bool footerOn_ = false;
    bool hideScroll_ = false;
    QTimer* blinkTimer_ = nullptr;
    bool blink_ = false;
    QWidget* chooser_ = nullptr;
    bool inGeometry_ = false;
    // while columns move in a row: geometry updates wait for the last move
    bool movingColumns_ = false, geometryPending_ = false;
    void moveColumns(const std::function<void()>& moves);
    db::Field* hooked_ = nullptr;
    std::function<void(db::Field&, const QString&)> prevSetText_;
    QMetaObject::Connection focusConn_;
    TZtDGDateEdit* dgDate_ = nullptr;
    TZtDGTimeEdit* dgTime_ = nullptr;
    TZtDGCheckBox* dgCheck_ = nullptr;
    TZtDGComboBox* dgCombo_ = nullptr;
    bool placing_ = false, placeQueued_ = false;
    QString lastExport_;
    QPointer<QWidget> cellEditor_;  // the delegate's open editor
    mutable int cellRow_ = -1;
    QToolButton* editButton_ = nullptr;
    int exitColumn_ = -1, lastColumn_ = 0;
    QString exitText_;
    bool inColExit_ = false;
    void detachEditors();
    void ensureEditors();
};
