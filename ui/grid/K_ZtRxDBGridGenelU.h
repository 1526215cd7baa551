#pragma once
// The shared grid menu form: one hidden form for the whole program carrying the
// grid popup menu and the small panels the grids show (column visibility, footer
// functions, memo viewer, spreadsheet import), and the formatted workbook export
// of a grid and its detail grids.
#include "platform/db/MemDataSet.h"
#include "ui/grid/GridSettings.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class TZtFooterCalcEdit;
class TZtGenelCmp;
class TZtPopup;
class TsDBMemo;
namespace xls {
class TWorkbook;
class TSheet;
}

// ---- formatted workbook export

// Position of the first of the nine added number formats ("0.0" … "0.000000000").
inline constexpr int kGridXLSFirstDecimalFormat = 36;
// The nine number formats, one to nine decimals, added to the workbook's list.
void GridXLSFormatlariEkle(xls::TWorkbook& wb);
// The number format of a floating-point column's display format: the added format
// of as many decimals as stand between the first "." and the first ";"; "0" when
// none stand there; -1 (the default) without both marks or with ";" first.
int GridXLSFormatIndex(const QString& displayFormat);
// Writes the grid's visible columns and records at column offset a from row
// `row` on, with the detail grids when detayli. Nothing for a grid without records.
void GridXLSYaz(xls::TSheet& sheet, TZTRXDBGrid& grid, int a, int& row, bool detayli);
// The whole export: ProgramDizini + "TEMP/Temp" + n + ".XLS", saved and opened;
// answers the file written.
QString GridExcelFormatliAktar(TZTRXDBGrid& grid, bool detayli);

// ---- the column panel's place: k list columns of height h at y
struct TColPanelYeri {
    int k = 1, h = 0, y = 0;
};
// The fewest list columns for n titles (14 pixels a line) that fit under the title
// row (startY + rowHeight) or above the grid (startY - h) on a screen screenH high;
// at k = n the panel goes under the titles and the caller clamps it to the screen.
TColPanelYeri ColPanelYerlesim(int n, int startY, int rowHeight, int screenH);

class TGridYetki {
public:
    bool SeciliCikti = true;
};

class TK_ZtRxDBGridGenelF;

class TZtRxDBGridPopup : public QObject {
    Q_OBJECT
public:
    explicit TZtRxDBGridPopup(QObject* owner = nullptr);
    ~TZtRxDBGridPopup() override;
    // Fired with the menu each time it pops up (it may hide items).
    std::function<void(QMenu*)> OnShowPopup;
    // Asked for the pass phrase before a text export.
    std::function<void(QObject* Sender, TZTRXDBGrid& Grid, QString& ExcelSifreStr)> OnExceleAktar;
    TZtGenelCmp* ZtGenel = nullptr;
    QString ExcelSifreStr;
    QMenu* PopupMenu() const;
    // Stores the general component; the developers' field-list item shows exactly
    // when the marker file lies in the folder above the program folder.
    void SetComponent(TZtGenelCmp* AZtGenel);
    // The program-wide grid-menu component (the first made); nullptr when none.
    static TZtRxDBGridPopup* Global();
    static inline const QString kGelistiriciDosyasi = QStringLiteral("ZtGelistirici.txt");
};

// The one form instance; nullptr until a popup component or a memo made it.
extern TK_ZtRxDBGridGenelF* GridGenelForm;

class TK_ZtRxDBGridGenelF : public QWidget {
    Q_OBJECT
public:
    explicit TK_ZtRxDBGridGenelF(QObject* owner);
    ~TK_ZtRxDBGridGenelF() override;
    // The form, made (owned by `owner`) when none exists.
    static TK_ZtRxDBGridGenelF& Instance(QObject* owner);

    QMenu* PopupGrid = nullptr;
    TZtPopup* ZtPopup1 = nullptr;
    TGridYetki GridYetki;
    TGlbGridSettings GlobalIni;
    bool GlobalIniOpen = false;
    QPointer<TZtRxDBGridPopup> PopupComponent;
    TZtGenelCmp* ZtGenel() const;

    // The grid the menu pops up on (nullptr when it is no grid).
    TZTRXDBGrid* Grid() const { return popupGrid_; }
    // Sets the menu's grid and applies the rules of each popup to the items.
    void PreparePopup(TZTRXDBGrid& grid);
    // PreparePopup, then the menu at the screen point.
    void Popup(TZTRXDBGrid& grid, const QPoint& globalPos);
    QAction* Item(const QString& name) const;

    // ---- handlers
    void TabloKaydet();
    void TabloYukle();
    void OrjinalYukle();
    void ExcelAktar(int mode);
    void FormatliAktar(bool detayli);
    void HTMLAktar();
    void XMLAktar();
    // The import panel, shown modally; true when it imported.
    bool ExceldenAktar();
    void CokluSecim();
    void Ozellestir();
    void TabSirasi();
    void AltToplam();
    void TamEkran();
    // The developers' field list; answers the file written (empty when cancelled).
    QString AlanAl();
    // The input boxes of the field list (caption, prompt, value); tests answer them.
    static inline std::function<bool(const QString&, const QString&, QString&)> InputBox;
    enum TGrfIslem { grOnizleme, grYeni, grTasarla, grSil };
    void GrafikRaporu(TGrfIslem islem);

    // ---- column-visibility panel
    QWidget* PanelColVisbleState = nullptr;
    QListWidget* CheckListBoxCol = nullptr;
    void ColVisibleFormAc(TZTRXDBGrid& grid, int colWidth, int rowHeight);
    // Moves entry from to the place of entry to, and the grid column with it.
    void ColPanelMove(int from, int to);
    TZTRXDBGrid* ColPanelGrid() const { return colGrid_; }
    // The popup closes: the grid repaints and its layout is saved.
    void ColPanelClosed();

    // ---- footer function list
    QWidget* PanelSummaryType = nullptr;
    QListWidget* SummaryTypeList = nullptr;
    void SummaryFunctionList(TZTRXDBGrid& grid, TZtFooterCalcEdit& box);
    void SummaryTypeClicked(int row);

    // ---- memo panel
    QWidget* PanelBLOB = nullptr;
    TsDBMemo* MemoBLOB = nullptr;
    void MemoGoster(TZTRXDBGrid& grid, db::Field& field, const QString& caption, bool readOnly, QSize& size);

    // ---- spreadsheet import
    QWidget* PanelExceldenAktar = nullptr;
    QLineEdit* EditExcelDosya = nullptr;
    QSpinBox* SpinSayfa = nullptr;
    QCheckBox* CheckBaslik = nullptr;
    QButtonGroup* RadioExcelTuru = nullptr;
    QListWidget* ListAktarim = nullptr;
    // Columns the import fills, in column order.
    QList<int> ImportColumns(TZTRXDBGrid& grid) const;
    // "Tamam" of the panel: reads the file into the grid's dataset; false after a
    // refused file or an error (shown).
    bool ExceldenAktarTamam();

    // ---- chart report definitions
    db::MemDataSet* GrfRapor_M = nullptr;
    db::DataSource* GrfRapor_DS = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QWidget* PanelGrfTanim = nullptr;
    QWidget* PanelGrfAnaliz = nullptr;
    QLineEdit* EditGrfRaporAdi = nullptr;
    QComboBox* ComboGrupAlani = nullptr;
    QComboBox* ComboAnalizTipi = nullptr;
    QListWidget* ListVeriAlani = nullptr;
    QWidget* PanelGrfListe = nullptr;
    QListWidget* ListGrfRapor = nullptr;
    // Field values and their captions offered for grouping and as data.
    struct TGrfAlan {
        QString Value, Caption;
        db::Field* Field = nullptr;
    };
    QList<TGrfAlan> GrfAlanlari(TZTRXDBGrid& grid) const;
    // Fills the definition panel with a report (a new one when name is empty).
    void GrfTanimHazirla(TZTRXDBGrid& grid, const QString& iniFile, const QString& name);
    // The analysis row follows the grouping field's type.
    void GrfGrupDegisti();
    // "Tamam" of the definition panel: checks, then writes; false after a refusal.
    bool GrfTanimTamam();
    void GrfKayitEkle();
    void GrfKayitSil();
    // A double click on a cell of the definition grid (column of the field).
    void GrfHucreCiftTik(const QString& fieldName);
    // Enter or a double click in the data-field list: the row takes the entry.
    void GrfVeriSecildi();
    // Chooses a saved report in the list window; empty when cancelled.
    QString GrfRaporSec(const QStringList& names);
    // Colour dialog of the "Renk" cell; tests answer it.
    static inline std::function<bool(QColor&)> GrfRenkDialog;
    QString GrfIniFile() const { return grfIni_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString tr_(const QString& s) const;
    bool inputBox(const QString& prompt, QString& value);
    void buildImportPanel();
    // "Tamam" and "İptal" (Btn<name>Tamam, Btn<name>Iptal) at the bottom of a panel shown
    // in a panel window: OK closes it when ok() agrees, cancel closes it.
    static void okIptal(QWidget* panel, QBoxLayout* lay, const QString& name, std::function<bool()> ok);
    void buildChartPanels();
    QAction* add(QMenu* m, const QString& name, const QString& caption, std::function<void()> f = {});
    void colPanelApply();
    QPointer<TZTRXDBGrid> popupGrid_, colGrid_, summaryGrid_, importGrid_;
    QPointer<TZtFooterCalcEdit> summaryBox_;
    QPointer<TZTRXDBGrid> grfGrid_;
    QString grfIni_, grfEditName_;
    QList<TGrfAlan> grfAlanlar_;
    void grfVeriListesiAc();
    bool colPanelShown_ = false;
    bool filling_ = false;
};
