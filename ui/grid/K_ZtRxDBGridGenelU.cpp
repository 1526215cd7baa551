/*
 * Runs the right-click menu of the data grids from one hidden form, kept in GridGenelForm and made
 * by the first popup component or by a grid that asks earlier. Popup calls PreparePopup, which
 * stores the grid in popupGrid_ and sets the items for it; the menu actions then work on that
 * grid. The panels for column choice, footer functions, memo text, chart reports and import are
 * hidden children of the form, shown through ZtPopup1 or in a dialog of the general component. The
 * column panel, the footer list and the import each keep their own grid pointer, apart from
 * popupGrid_. The general component may be absent, so code that needs it asks ZtGenel() and checks
 * for null.
 */
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "platform/NumberRange.h"
#include "core/general/ZtGenel.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Abort.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/grid/ZtSummaryFooter.h"

#include "platform/office/OfficeSheet.h"
#include "spreadsheet/ImportSheet.h"
#include "spreadsheet/XLSFile.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QVBoxLayout>

// Set by the first popup component or by Instance, and set back to null by the form's destructor.
TK_ZtRxDBGridGenelF* GridGenelForm = nullptr;

namespace {
// The first component made, and null again once that one is gone; a later component does not take
// its place.
TZtRxDBGridPopup* gGlobal = nullptr;
// Height in pixels of one line in the column list; the layout calculation and the item size hints
// must use the same number.
constexpr int kLine = 14;
} // namespace

// Finds the smallest number of list columns k with which n lines fit below the titles, or else
// above the grid. With n = 30, startY = 100, rowHeight = 20 and screenH = 400, k = 1 needs 424
// pixels and fits neither way; k = 2 needs 14 * 15 + 4 = 214, and 120 + 214 is under 400, so the
// panel goes to y = 120.
TColPanelYeri ColPanelYerlesim(int n, int startY, int rowHeight, int screenH) {
    TColPanelYeri r;
    // With no columns the loop would not run and the result would stay unset, so at least one line
    // is assumed.
    n = std::max(n, 1);
    for (int k = 1; k <= n; ++k) {
        // The division rounds up: 31 lines in 2 columns need 16 rows.
        const int h = kLine * ((n + k - 1) / k) + 4;
        r = {k, h, startY + rowHeight};
        if (startY + rowHeight + h < screenH) return r;
        // Above the grid the bottom edge touches startY, and y cannot become negative.
        if (startY >= h) {
            r.y = startY - h;
            return r;
        }
    }
    return r;  // k = n: under the titles, clamped by the caller
}

// ---------------------------------------------------------------- the component

TZtRxDBGridPopup::TZtRxDBGridPopup(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("ZtRxDBGridPopup1"));
    // Later components find the form already there and share it.
    if (!GridGenelForm) GridGenelForm = new TK_ZtRxDBGridGenelF(this);
    // A form a grid made before takes this component's general component.
    if (!GridGenelForm->PopupComponent) GridGenelForm->PopupComponent = this;
    if (!gGlobal) gGlobal = this;
}

TZtRxDBGridPopup::~TZtRxDBGridPopup() {
    // Only the component tied to the form deletes it. This happens before QObject sends destroyed,
    // so the deleteLater connected in the form's constructor is already disconnected with the
    // form.
    if (GridGenelForm && GridGenelForm->PopupComponent == this) {
        delete GridGenelForm;
        GridGenelForm = nullptr;
    }
    if (gGlobal == this) gGlobal = nullptr;
}

TZtRxDBGridPopup* TZtRxDBGridPopup::Global() { return gGlobal; }

QMenu* TZtRxDBGridPopup::PopupMenu() const { return GridGenelForm ? GridGenelForm->PopupGrid : nullptr; }

// Stores the general component and shows the "Alan Al" item only when the marker file lies in the
// folder above the program folder.
void TZtRxDBGridPopup::SetComponent(TZtGenelCmp* AZtGenel) {
    ZtGenel = AZtGenel;
    if (!GridGenelForm) return;
    QDir above(TZtGenelCmp::ProgramDizini());
    above.cdUp();
    if (QAction* a = GridGenelForm->Item(QStringLiteral("MAlanAl")))
        a->setVisible(QFileInfo::exists(above.filePath(kGelistiriciDosyasi)));
}

// ---------------------------------------------------------------- the form

TK_ZtRxDBGridGenelF& TK_ZtRxDBGridGenelF::Instance(QObject* owner) {
    if (!GridGenelForm) GridGenelForm = new TK_ZtRxDBGridGenelF(owner);
    return *GridGenelForm;
}

QAction* TK_ZtRxDBGridGenelF::add(QMenu* m, const QString& name, const QString& caption, std::function<void()> f) {
    QAction* a = m->addAction(caption);
    a->setObjectName(name);
    // The guard covers each menu action: without a prepared grid nothing runs, so an action may
    // use popupGrid_ directly.
    if (f) connect(a, &QAction::triggered, this, [this, f] {
        if (popupGrid_) f();
    });
    return a;
}

TK_ZtRxDBGridGenelF::TK_ZtRxDBGridGenelF(QObject* owner) : QWidget(nullptr) {
    setObjectName(QStringLiteral("K_ZtRxDBGridGenelF"));
    // Owned by its component (or grid) but never shown: no parent widget.
    if (owner) connect(owner, &QObject::destroyed, this, [this] { deleteLater(); });
    ZtPopup1 = new TZtPopup(this);
    ZtPopup1->setObjectName(QStringLiteral("ZtPopup1"));
    // The popup window is shared by several panels. Only the column panel has work to do on
    // closing, and colPanelShown_ tells that it was the one shown.
    ZtPopup1->OnPopupClose = [this](QObject*, TCloseAction&) {
        if (colPanelShown_) ColPanelClosed();
    };

    PopupGrid = new QMenu(this);
    PopupGrid->setObjectName(QStringLiteral("PopupGrid"));
    QMenu* tablo = PopupGrid->addMenu(QStringLiteral("Tablo Yerleşimi"));
    tablo->menuAction()->setObjectName(QStringLiteral("MTabloYerlesimi"));
    add(tablo, QStringLiteral("MTabloKaydet"), QStringLiteral("Tablo Yerleşimini Kaydet"), [this] { TabloKaydet(); });
    add(tablo, QStringLiteral("MTabloYukle"), QStringLiteral("Kayıtlı Tablo Yerleşimini Yükle"), [this] { TabloYukle(); });
    tablo->addSeparator();
    add(tablo, QStringLiteral("MOrjinalYukle"), QStringLiteral("Orjinal Tablo Yerleşimini Yükle"), [this] { OrjinalYukle(); });
    PopupGrid->addSeparator();
    QMenu* aktar = PopupGrid->addMenu(QStringLiteral("Aktar"));
    aktar->menuAction()->setObjectName(QStringLiteral("MAktar"));
    add(aktar, QStringLiteral("MExcelAktar"), QStringLiteral("Excel' e Aktar"), [this] { ExcelAktar(1); });
    add(aktar, QStringLiteral("MOpenOffice"), QStringLiteral("Open Office Aktar"), [this] { ExcelAktar(3); });
    add(aktar, QStringLiteral("MFormatliAktar"), QStringLiteral("Excel'e Formatlı Aktar"), [this] { FormatliAktar(false); });
    add(aktar, QStringLiteral("MFormatliDetayli"), QStringLiteral("Excel'e Formatlı Aktar (Detaylı)"),
        [this] { FormatliAktar(true); });
    aktar->addSeparator();
    add(aktar, QStringLiteral("MHTMLAktar"), QStringLiteral("HTML' ye Aktar"), [this] { HTMLAktar(); });
    add(aktar, QStringLiteral("MXMLAktar"), QStringLiteral("XML'e Aktar"), [this] { XMLAktar(); });
    aktar->addSeparator();
    add(aktar, QStringLiteral("MExcelden"), QStringLiteral("Excel' den Aktar"), [this] { ExceldenAktar(); });
    QMenu* grf = PopupGrid->addMenu(QStringLiteral("Grafik Raporu"));
    grf->menuAction()->setObjectName(QStringLiteral("MGrafikRaporu"));
    add(grf, QStringLiteral("MGrfOnizleme"), QStringLiteral("Grafik Raporu Önizleme"), [this] { GrafikRaporu(grOnizleme); });
    grf->addSeparator();
    add(grf, QStringLiteral("MGrfYeni"), QStringLiteral("Yeni Grafik Raporu Ekle"), [this] { GrafikRaporu(grYeni); });
    add(grf, QStringLiteral("MGrfTasarla"), QStringLiteral("Kayıtlı Grafik Raporu Tasarla"), [this] { GrafikRaporu(grTasarla); });
    add(grf, QStringLiteral("MGrfSil"), QStringLiteral("Grafik Raporu Sil"), [this] { GrafikRaporu(grSil); });
    add(PopupGrid, QStringLiteral("MSeciliCikti"), QStringLiteral("Seçili Çıktı"), [this] { popupGrid_->SeciliCikti(); });
    PopupGrid->addSeparator();
    add(PopupGrid, QStringLiteral("MCokluSecim"), QStringLiteral("Çoklu Seçim"), [this] { CokluSecim(); });
    add(PopupGrid, QStringLiteral("MOzellestir"), QStringLiteral("Özelleştir"), [this] { Ozellestir(); });
    add(PopupGrid, QStringLiteral("MTabSirasi"), QStringLiteral("Tab Sıralaması Özelleştir"), [this] { TabSirasi(); });
    PopupGrid->addSeparator();
    // Hidden from the start; PreparePopup changes only its caption, not its visibility.
    add(PopupGrid, QStringLiteral("MAltToplam"), QStringLiteral("Alt Toplamı Göster"), [this] { AltToplam(); })
        ->setVisible(false);
    PopupGrid->addSeparator()->setVisible(false);
    add(PopupGrid, QStringLiteral("MTamEkran"), QStringLiteral("Tam Ekran"), [this] { TamEkran(); });
    PopupGrid->addSeparator();
    add(PopupGrid, QStringLiteral("MAlanAl"), QStringLiteral("****** Alan Al ******"), [this] { AlanAl(); })
        ->setVisible(false);

    // Column visibility: a check list of k columns.
    PanelColVisbleState = new QWidget(this);
    PanelColVisbleState->setObjectName(QStringLiteral("PanelColVisbleState"));
    PanelColVisbleState->hide();
    CheckListBoxCol = new QListWidget(PanelColVisbleState);
    CheckListBoxCol->setObjectName(QStringLiteral("CheckListBoxCol"));
    // Lines run downwards and wrap into the next column, which gives the k columns worked out by
    // ColPanelYerlesim.
    CheckListBoxCol->setFlow(QListView::TopToBottom);
    CheckListBoxCol->setWrapping(true);
    CheckListBoxCol->setUniformItemSizes(true);
    CheckListBoxCol->setDragDropMode(QAbstractItemView::InternalMove);
    CheckListBoxCol->setDefaultDropAction(Qt::MoveAction);
    CheckListBoxCol->setAutoScroll(true);
    CheckListBoxCol->setFrameShape(QFrame::NoFrame);
    auto* cl = new QVBoxLayout(PanelColVisbleState);
    cl->setContentsMargins(2, 2, 2, 2);
    cl->addWidget(CheckListBoxCol);
    // filling_ is true while code sets the items, so only a tick by the user reaches the grid.
    connect(CheckListBoxCol, &QListWidget::itemChanged, this, [this] {
        if (!filling_) colPanelApply();
    });
    connect(CheckListBoxCol->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                if (filling_ || !colGrid_) return;
                // The model reports the target as it was before the row was taken out. Moving row
                // 1 behind row 3 arrives as row = 4 and means position 3; moving row 3 up to 1
                // arrives as 1 and stays 1.
                const int to = row > start ? row - 1 : row;
                // The grid has not moved yet, so its column at the old position is still the
                // dragged one.
                colGrid_->MoveColumn(colGrid_->ColumnAtPosition(start), to);
                CheckListBoxCol->setCurrentRow(to);
                if (colGrid_->OnCustomize) colGrid_->OnCustomize(*colGrid_);
                if (colGrid_->OnCustomizePanel) colGrid_->OnCustomizePanel(*colGrid_);
            });

    // Footer functions.
    PanelSummaryType = new QWidget(this);
    PanelSummaryType->setObjectName(QStringLiteral("PanelSummaryType"));
    PanelSummaryType->hide();
    SummaryTypeList = new QListWidget(PanelSummaryType);
    SummaryTypeList->setObjectName(QStringLiteral("SummaryTypeList"));
    // The order follows TMathType, because SummaryTypeClicked casts the row number to it and
    // SummaryFunctionList selects the row by it.
    SummaryTypeList->addItems({QStringLiteral("Hiçbiri"), QStringLiteral("Toplamı"), QStringLiteral("Ortalaması"),
                               QStringLiteral("Kayıt Sayısı"), QStringLiteral("Maksimum"), QStringLiteral("Minimum")});
    auto* sl = new QVBoxLayout(PanelSummaryType);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(SummaryTypeList);
    PanelSummaryType->resize(120, 6 * 18 + 6);
    connect(SummaryTypeList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { SummaryTypeClicked(SummaryTypeList->row(it)); });

    // Memo viewer.
    PanelBLOB = new QWidget(this);
    PanelBLOB->setObjectName(QStringLiteral("PanelBLOB"));
    PanelBLOB->hide();
    MemoBLOB = new TsDBMemo(PanelBLOB);
    MemoBLOB->setObjectName(QStringLiteral("MemoBLOB"));
    MemoBLOB->installEventFilter(this);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), PanelBLOB);
    ok->setObjectName(QStringLiteral("BtnBLOBTamam"));
    auto* bl = new QVBoxLayout(PanelBLOB);
    bl->addWidget(MemoBLOB);
    bl->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The panel's window is this form itself when no dialog holds it, and the form must not be
        // closed then.
        if (QWidget* w = PanelBLOB->window(); w != this) w->close();
    });

    buildImportPanel();
    buildChartPanels();
}

TK_ZtRxDBGridGenelF::~TK_ZtRxDBGridGenelF() {
    if (GridGenelForm == this) GridGenelForm = nullptr;
    // Closed while the members still exist, because closing the column panel runs ColPanelClosed,
    // which reads the grid and saves its layout.
    ZtPopup1->FormPopupClose();
    // The panel goes first, then the data source, then the table, so that nothing is left pointing
    // at a deleted object.
    delete PanelGrfTanim;  // its grid shows the memory table
    delete GrfRapor_DS;
    delete GrfRapor_M;
}

bool TK_ZtRxDBGridGenelF::eventFilter(QObject* o, QEvent* e) {
    // Esc in the memo closes its panel window.
    if (o == MemoBLOB && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        if (QWidget* w = PanelBLOB->window(); w != this) w->close();
        return true;
    }
    if (o == ListVeriAlani && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter takes the current field just like a double click; returning true keeps the key
            // from the list.
            GrfVeriSecildi();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The popup component's general component comes first, then the program's default one. Both may be
// missing, so callers must be ready for null.
TZtGenelCmp* TK_ZtRxDBGridGenelF::ZtGenel() const {
    if (PopupComponent && PopupComponent->ZtGenel) return PopupComponent->ZtGenel;
    return VarsayilanGenelCmp;
}

QString TK_ZtRxDBGridGenelF::tr_(const QString& s) const {
    TZtGenelCmp* g = ZtGenel();
    // Without a general component the text comes back untranslated.
    return g ? g->_(s) : s;
}

// Searches the submenus too, and returns null for an unknown name. PreparePopup uses the result
// without a check, so the names it asks for must match those given in the constructor.
QAction* TK_ZtRxDBGridGenelF::Item(const QString& name) const {
    for (QAction* a : PopupGrid->findChildren<QAction*>(name)) return a;
    for (QMenu* m : PopupGrid->findChildren<QMenu*>())
        if (m->menuAction()->objectName() == name) return m->menuAction();
    return nullptr;
}

// Columns that can take imported data, in the order seen on screen: data fields that neither the
// field nor the column makes read-only. Hidden columns count as well. The menu, the list on the
// import panel and the import itself all use this order, so the k-th entry is the k-th sheet
// column.
QList<int> TK_ZtRxDBGridGenelF::ImportColumns(TZTRXDBGrid& grid) const {
    QList<int> out;
    for (int p = 0; p < grid.ColumnCount(); ++p) {
        const int c = grid.ColumnAtPosition(p);
        db::Field* f = grid.ColumnField(c);
        if (f && f->kind() == db::FieldKind::Data && !f->readOnly && !grid.ColumnStyle(c).ReadOnly) out << c;
    }
    return out;
}

// Must run before an action is triggered, since it chooses the grid the actions work on and adapts
// the menu to it.
void TK_ZtRxDBGridGenelF::PreparePopup(TZTRXDBGrid& grid) {
    popupGrid_ = &grid;
    TZtGenelCmp* g = ZtGenel();
    // The shared settings are read once, at the first menu that has a general component to name
    // the file.
    if (!GlobalIniOpen && g) {
        GlobalIni.Read(TGlbGridSettings::FileName(*g));
        GlobalIniOpen = true;
    }
    auto item = [this](const char* n) { return Item(QString::fromLatin1(n)); };
    QAction* coklu = item("MCokluSecim");
    // Multiple selection is offered only when the grid names an origin field.
    coklu->setVisible(!grid.F_FieldOrigin.trimmed().isEmpty());
    coklu->setText(tr_(grid.MultiSelect() ? QStringLiteral("Çoklu Seçimi Kaldır") : QStringLiteral("Çoklu Seçim Yap")));
    const bool full = grid.Zt_PopupMenuType == gptFullMenu;
    for (const char* n : {"MTabloYerlesimi", "MTabloKaydet", "MTabloYukle", "MOrjinalYukle", "MOzellestir", "MTamEkran"})
        item(n)->setVisible(full);
    item("MSeciliCikti")->setVisible(full && GridYetki.SeciliCikti);
    item("MTabSirasi")->setVisible(grid.Zt_CustomTabOrder && !grid.ReadOnly());
    item("MGrafikRaporu")->setVisible((grid.Zt_Options & Export_Graphics) != 0);
    // The preview needs the chart component's preview.
    item("MGrfOnizleme")->setEnabled(bool(TZTRXDBGrid::GrfRaporOnizleme));
    db::DataSet* ds = grid.DataSet();
    // Import needs an open data set with at least one column to fill; a grid whose Tag is 7777
    // does not offer it.
    item("MExcelden")->setVisible(grid.property("Tag").toInt() != 7777 && ds && ds->active() &&
                                  !ImportColumns(grid).isEmpty());
    item("MAltToplam")->setText(tr_(grid.Zt_SummaryFooter() ? QStringLiteral("Alt Toplamı Gizle")
                                                             : QStringLiteral("Alt Toplamı Göster")));
    // The handler runs after the items are set, so it can overrule them. The lines below come
    // after it on purpose: XML and formatted export follow the visibility it leaves on the plain
    // Excel item.
    if (PopupComponent && PopupComponent->OnShowPopup) PopupComponent->OnShowPopup(PopupGrid);
    const bool excel = item("MExcelAktar")->isVisible();
    item("MXMLAktar")->setVisible(excel);
    item("MFormatliAktar")->setVisible(excel);
    item("MFormatliDetayli")->setVisible(excel && !grid.ZT_DetailGrid.isEmpty());
}

void TK_ZtRxDBGridGenelF::Popup(TZTRXDBGrid& grid, const QPoint& globalPos) {
    PreparePopup(grid);
    // QMenu::popup returns at once, so the chosen action runs later and relies on popupGrid_ still
    // being set.
    PopupGrid->popup(globalPos);
}

// ---------------------------------------------------------------- handlers

namespace {
// The menu's layout file: the user layout name, with the columns' MD5 when the grid asks for it.
QString layoutName(TZTRXDBGrid& g) {
    // Without a general component there is no folder, and the name is empty. Otherwise it joins
    // class, optional MD5 and grid name with underscores. The MD5 depends on the columns, so a
    // grid with other columns gets another file.
    TZtGenelCmp* genel = g.ZtGenel1();
    if (!genel) return {};
    const QString md5 = g.GridSaveMD5 ? QLatin1Char('_') + g.GetColumnsMD5() : QString();
    return genel->GridDizini() + g.OwnerClassName() + md5 + QLatin1Char('_') + g.objectName() + g.ZT_IniEkParam() +
           QStringLiteral(".ini");
}
QString tempBase() { return TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp"); }
} // namespace

void TK_ZtRxDBGridGenelF::TabloKaydet() {
    if (popupGrid_) popupGrid_->Save(layoutName(*popupGrid_));
}

void TK_ZtRxDBGridGenelF::TabloYukle() {
    if (!popupGrid_) return;
    // Grids with GridSaveMD5 read the file TabloKaydet wrote under the MD5 name; the others ask
    // the grid for its user file name.
    popupGrid_->Load(popupGrid_->GridSaveMD5 ? layoutName(*popupGrid_) : popupGrid_->GetIniFileNameUser());
    if (popupGrid_->OnCustomize) popupGrid_->OnCustomize(*popupGrid_);
}

void TK_ZtRxDBGridGenelF::OrjinalYukle() {
    if (!popupGrid_) return;
    popupGrid_->Load(popupGrid_->GetIniFileNameOrj());
    if (popupGrid_->OnCustomize) popupGrid_->OnCustomize(*popupGrid_);
}

void TK_ZtRxDBGridGenelF::ExcelAktar(int mode) {
    if (!popupGrid_) return;
    // The handler may change the password text. The result is stored in the component, so the next
    // export starts with it.
    QString sifre = PopupComponent ? PopupComponent->ExcelSifreStr : QString();
    if (PopupComponent && PopupComponent->OnExceleAktar) {
        PopupComponent->OnExceleAktar(PopupComponent, *popupGrid_, sifre);
        PopupComponent->ExcelSifreStr = sifre;
    }
    popupGrid_->ExcelAktar(tempBase(), 0, mode, sifre);
}

void TK_ZtRxDBGridGenelF::FormatliAktar(bool detayli) {
    if (popupGrid_) GridExcelFormatliAktar(*popupGrid_, detayli);
}
void TK_ZtRxDBGridGenelF::HTMLAktar() {
    if (popupGrid_) popupGrid_->HTMLAktar(tempBase());
}
void TK_ZtRxDBGridGenelF::XMLAktar() {
    if (popupGrid_) popupGrid_->ExportToXML(tempBase());
}
void TK_ZtRxDBGridGenelF::CokluSecim() {
    if (popupGrid_) popupGrid_->SetMultiSelect(!popupGrid_->MultiSelect());
}
void TK_ZtRxDBGridGenelF::Ozellestir() {
    if (!popupGrid_) return;
    // Attached again without saving the user's columns as the design layout.
    popupGrid_->ReattachZtGenel1(ZtGenel());
    popupGrid_->Customize();
}
void TK_ZtRxDBGridGenelF::TabSirasi() {
    if (popupGrid_) popupGrid_->ExecuteTabOrderDialog();
}
void TK_ZtRxDBGridGenelF::AltToplam() {
    if (popupGrid_) popupGrid_->SetZt_SummaryFooter(!popupGrid_->Zt_SummaryFooter());
}
void TK_ZtRxDBGridGenelF::TamEkran() {
    if (popupGrid_ && ZtGenel()) ZtGenel()->GridTamEkran(popupGrid_);
}

bool TK_ZtRxDBGridGenelF::inputBox(const QString& prompt, QString& value) {
    // The hook replaces the dialog when it is set. QInputDialog gives an empty text on cancel,
    // which overwrites value, so callers must look at the returned bool.
    if (InputBox) return InputBox(windowTitle(), prompt, value);
    bool ok = false;
    value = QInputDialog::getText(nullptr, windowTitle(), prompt, QLineEdit::Normal, value, &ok);
    return ok;
}

// Writes the fields of the grid's data set to a text file, one line per field, and returns the
// file name. A cancelled question stops before anything is written and gives an empty text.
QString TK_ZtRxDBGridGenelF::AlanAl() {
    if (!popupGrid_ || !popupGrid_->DataSet()) return {};
    QString grup, grupDisp, dsAdi, dsDisp;
    if (!inputBox(QStringLiteral("Grup Adı"), grup) || !inputBox(QStringLiteral("Grup Adı Display"), grupDisp) ||
        !inputBox(QStringLiteral("DataSet Adı"), dsAdi) || !inputBox(QStringLiteral("DataSet Adı Display"), dsDisp))
        return {};
    TZTRXDBGrid& g = *popupGrid_;
    QStringList lines;
    db::DataSet& ds = *g.DataSet();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const db::Field& f = ds.field(i);
        const int col = g.ColumnByFieldName(f.name());
        const QString title = col >= 0 ? g.ColumnTitle(col) : QString();
        // The first line carries the display names, the others leave them blank. With G, Grup, D
        // and Veri typed, a field ID titled No gives "G|Grup|D|Veri|ID|No|", and a second field AD
        // titled Ad gives "G||D||AD|Ad|".
        if (i == 0)
            lines << grup + '|' + grupDisp + '|' + dsAdi + '|' + dsDisp + '|' + f.name() + '|' + title + '|';
        else lines << grup + QStringLiteral("||") + dsAdi + QStringLiteral("||") + f.name() + '|' + title + '|';
    }
    // The typed name names only a file of the program folder.
    QString base = QFileInfo(dsDisp).fileName();
    // An empty name or ".." is no file name, so "Alanlar" is used.
    if (base.isEmpty() || base == QLatin1String("..")) base = QStringLiteral("Alanlar");
    const QString name = TZtGenelCmp::ProgramDizini() + base + QStringLiteral(".txt");
    QFile out(name);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(lines.join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    return name;
}

// ---------------------------------------------------------------- column panel

void TK_ZtRxDBGridGenelF::ColVisibleFormAc(TZTRXDBGrid& grid, int colWidth, int rowHeight) {
    (void)colWidth;
    // Grids without the full menu do not get the column panel. For the others the list is filled
    // in screen order, sized by ColPanelYerlesim and shown as a popup; ticks and moves act on the
    // grid at once.
    if (grid.Zt_PopupMenuType != gptFullMenu) return;
    colGrid_ = &grid;
    const QPoint start = grid.mapToGlobal(QPoint(0, 0));
    const int n = grid.ColumnCount();
    QScreen* screen = grid.screen() ? grid.screen() : QGuiApplication::primaryScreen();
    const int screenH = screen ? screen->geometry().height() : 768;
    const TColPanelYeri yer = ColPanelYerlesim(n, start.y(), rowHeight, screenH);
    // Adding items and setting their check marks sends itemChanged, which must not reach
    // colPanelApply while the list is half filled.
    filling_ = true;
    CheckListBoxCol->clear();
    int widest = 0;
    const QFontMetrics fm(CheckListBoxCol->font());
    for (int p = 0; p < n; ++p) {
        // Row p of the list stands for screen position p. colPanelApply and the move handler
        // depend on this match.
        const int c = grid.ColumnAtPosition(p);
        auto* it = new QListWidgetItem(grid.ColumnTitle(c), CheckListBoxCol);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        it->setCheckState(grid.isColumnHidden(c) ? Qt::Unchecked : Qt::Checked);
        it->setSizeHint(QSize(0, kLine));
        widest = std::max(widest, fm.horizontalAdvance(it->text()));
    }
    // Each list column is as wide as the longest title plus 25 pixels for the check box and
    // margins: a widest title of 100 with 2 columns gives 250.
    const int w = (widest + 25) * yer.k;
    // A second pass, because the widest title is known only after all items are made.
    for (int i = 0; i < CheckListBoxCol->count(); ++i) CheckListBoxCol->item(i)->setSizeHint(QSize(widest + 25, kLine));
    filling_ = false;
    PanelColVisbleState->resize(w, yer.h);
    const QPoint at = TZtPopup::PositionTasmaAyarla(QPoint(start.x(), yer.y), PanelColVisbleState);
    // Set before the popup opens, so that closing it runs ColPanelClosed and saves the layout.
    colPanelShown_ = true;
    ZtPopup1->Sahip = &grid;
    ZtPopup1->ShowPopup(PanelColVisbleState, at);
}

// Brings all check marks to the grid, not just the changed one. Painting is off meanwhile, so the
// grid is drawn once at the end.
void TK_ZtRxDBGridGenelF::colPanelApply() {
    if (!colGrid_) return;
    TZTRXDBGrid& g = *colGrid_;
    g.setUpdatesEnabled(false);
    for (int i = 0; i < CheckListBoxCol->count() && i < g.ColumnCount(); ++i)
        g.setColumnHidden(g.ColumnAtPosition(i), CheckListBoxCol->item(i)->checkState() != Qt::Checked);
    if (g.OnCustomize) g.OnCustomize(g);
    if (g.OnCustomizePanel) g.OnCustomizePanel(g);
    g.setUpdatesEnabled(true);
    // The marks are read back from the grid, since a handler may have shown or hidden columns
    // itself. filling_ keeps these changes from calling this method again.
    filling_ = true;
    for (int i = 0; i < CheckListBoxCol->count() && i < g.ColumnCount(); ++i)
        CheckListBoxCol->item(i)->setCheckState(g.isColumnHidden(g.ColumnAtPosition(i)) ? Qt::Unchecked : Qt::Checked);
    filling_ = false;
}

// Moves a column from code the way a drag does. moveRow wants the target as counted before the
// removal: from 1 to 3 passes 4, and the rowsMoved handler turns it back into 3. Equal or out of
// range positions do nothing.
void TK_ZtRxDBGridGenelF::ColPanelMove(int from, int to) {
    const int n = CheckListBoxCol->count();
    if (!colGrid_ || from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    // rowsMoved moves the grid column and runs the events
    CheckListBoxCol->model()->moveRow(QModelIndex(), from, QModelIndex(), to > from ? to + 1 : to);
}

void TK_ZtRxDBGridGenelF::ColPanelClosed() {
    // Cleared first, so a later close of another panel in the same popup does not save the layout
    // again.
    colPanelShown_ = false;
    if (!colGrid_) return;
    colGrid_->UpdateColumnChooser();
    colGrid_->viewport()->update();
    colGrid_->Save(layoutName(*colGrid_));
}

// ---------------------------------------------------------------- footer functions

void TK_ZtRxDBGridGenelF::SummaryFunctionList(TZTRXDBGrid& grid, TZtFooterCalcEdit& box) {
    // The grid and the footer box are remembered for SummaryTypeClicked, which runs later, when
    // the user picks a line.
    summaryGrid_ = &grid;
    summaryBox_ = &box;
    for (int i = 0; i < SummaryTypeList->count(); ++i) SummaryTypeList->item(i)->setText(tr_(SummaryTypeList->item(i)->text()));
    SummaryTypeList->setCurrentRow(int(box.MathType()));
    ZtPopup1->Sahip = &grid;
    ZtPopup1->ShowPopup(PanelSummaryType, &box, alBottom);
}

void TK_ZtRxDBGridGenelF::SummaryTypeClicked(int row) {
    // Rows outside the TMathType values are ignored before the cast.
    if (row < 0 || row > int(mtmin)) return;
    if (summaryBox_) summaryBox_->SetMathType(static_cast<TMathType>(row));
    ZtPopup1->FormPopupClose();
    // The footer is calculated again after the function changed, because the old figure belongs to
    // the old function.
    if (summaryGrid_ && summaryGrid_->Footer()) summaryGrid_->Footer()->Calc();
}

// ---------------------------------------------------------------- memo

void TK_ZtRxDBGridGenelF::MemoGoster(TZTRXDBGrid& grid, db::Field& field, const QString& caption, bool readOnly,
                                     QSize& size) {
    // The memo is bound to the grid's data source, so it shows the current record of the grid.
    MemoBLOB->SetDataSource(grid.DataSource());
    MemoBLOB->SetDataField(field.name());
    MemoBLOB->setReadOnly(readOnly);
    PanelBLOB->resize(size);
    TZtGenelCmp* g = grid.ZtGenel1() ? grid.ZtGenel1() : ZtGenel();
    if (g) g->PanelFormGoster(PanelBLOB, caption, true, true, false);
    // Runs after the dialog has closed but while the memo is still bound, because the memo loses
    // its field two lines below.
    MemoBLOB->DoExit();
    // The size the user left goes back to the caller, which can pass it in again for the next
    // memo.
    size = PanelBLOB->size();
    // Unbound again, so the hidden memo does not follow the grid's records.
    MemoBLOB->SetDataSource(nullptr);
}

// ---------------------------------------------------------------- spreadsheet import

void TK_ZtRxDBGridGenelF::buildImportPanel() {
    PanelExceldenAktar = new QWidget(this);
    PanelExceldenAktar->setObjectName(QStringLiteral("PanelExceldenAktar"));
    PanelExceldenAktar->hide();
    auto* lay = new QVBoxLayout(PanelExceldenAktar);
    lay->addWidget(new QLabel(QStringLiteral("Excel Dosyası / Sayfası"), PanelExceldenAktar));
    auto* fileRow = new QHBoxLayout;
    EditExcelDosya = new QLineEdit(PanelExceldenAktar);
    EditExcelDosya->setObjectName(QStringLiteral("EditExcelDosya"));
    auto* browse = new QPushButton(QStringLiteral("..."), PanelExceldenAktar);
    browse->setObjectName(QStringLiteral("BtnExcelDosya"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(
            PanelExceldenAktar, QString(), EditExcelDosya->text(),
            QStringLiteral("Excel Dosyaları (*.xls *.xlsx *.ods);;All files (*.*)"));
        // A cancelled file dialog gives an empty name and leaves the typed one in place.
        if (!f.isEmpty()) EditExcelDosya->setText(f);
    });
    SpinSayfa = new QSpinBox(PanelExceldenAktar);
    SpinSayfa->setObjectName(QStringLiteral("SpinSayfa"));
    // Sheets count from 1 for the user; the import subtracts 1 when it opens the file.
    SpinSayfa->setRange(1, 100);
    fileRow->addWidget(EditExcelDosya, 1);
    fileRow->addWidget(browse);
    fileRow->addWidget(SpinSayfa);
    lay->addLayout(fileRow);
    CheckBaslik = new QCheckBox(QStringLiteral("İlk satır başlıkları içerir"), PanelExceldenAktar);
    CheckBaslik->setObjectName(QStringLiteral("CheckBaslik"));
    lay->addWidget(CheckBaslik);
    auto* group = new QGroupBox(QStringLiteral("Excel Türü"), PanelExceldenAktar);
    group->setObjectName(QStringLiteral("RadioExcelTuru"));
    auto* gl = new QHBoxLayout(group);
    RadioExcelTuru = new QButtonGroup(group);
    // The ids 0 and 1 are the values saved in ExceldenAktarimTuru, so the order of the two buttons
    // must stay.
    int id = 0;
    for (const QString& t : {QStringLiteral("Microsoft Office Excel"), QStringLiteral("Open Office")}) {
        auto* rb = new QRadioButton(t, group);
        gl->addWidget(rb);
        RadioExcelTuru->addButton(rb, id++);
    }
    lay->addWidget(group);
    lay->addWidget(new QLabel(QStringLiteral("Aktarım Listesi ve Sırası"), PanelExceldenAktar));
    ListAktarim = new QListWidget(PanelExceldenAktar);
    ListAktarim->setObjectName(QStringLiteral("ListAktarim"));
    lay->addWidget(ListAktarim, 1);
    okIptal(PanelExceldenAktar, lay, QStringLiteral("Excel"), [this] { return ExceldenAktarTamam(); });
    PanelExceldenAktar->resize(420, 380);
}

// Adds the OK and cancel buttons shared by the chart and import panels. The button names are built
// from name: "Grf" gives BtnGrfTamam and BtnGrfIptal.
void TK_ZtRxDBGridGenelF::okIptal(QWidget* panel, QBoxLayout* lay, const QString& name, std::function<bool()> ok) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* bok = new QPushButton(QStringLiteral("Tamam"), panel);
    bok->setObjectName(QStringLiteral("Btn%1Tamam").arg(name));
    auto* cancel = new QPushButton(QStringLiteral("İptal"), panel);
    cancel->setObjectName(QStringLiteral("Btn%1Iptal").arg(name));
    buttons->addWidget(bok);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    // The window is looked up at the click and not here, since the panel sits in a dialog only
    // while it is shown. When ok returns false the dialog stays open.
    connect(bok, &QPushButton::clicked, panel, [panel, ok] {
        if (ok && !ok()) return;
        if (auto* d = qobject_cast<QDialog*>(panel->window())) d->accept();
    });
    connect(cancel, &QPushButton::clicked, panel, [panel] {
        if (auto* d = qobject_cast<QDialog*>(panel->window())) d->reject();
    });
}

bool TK_ZtRxDBGridGenelF::ExceldenAktar() {
    if (!popupGrid_) return false;
    // The import keeps its own grid pointer, so opening the menu on another grid does not change
    // the target.
    importGrid_ = popupGrid_;
    TZTRXDBGrid& g = *importGrid_;
    const QList<int> cols = ImportColumns(g);
    ListAktarim->clear();
    // Each line pairs a sheet column with a grid column; k + 1 is the same column number that
    // ExceldenAktarTamam reads.
    for (int k = 0; k < cols.size(); ++k)
        ListAktarim->addItem(QStringLiteral("%1-) %2").arg(TZtGenelCmp::GridCollNameBul(k + 1), g.ColumnTitle(cols[k])));
    TZtGenelCmp* genel = ZtGenel();
    if (cols.isEmpty()) {
        if (genel) genel->MesajBilgi(genel->_(QStringLiteral("Aktarılacak alan bulunamadı.")));
        return false;
    }
    // The settings may still be unread when this is called without PreparePopup having found a
    // general component.
    if (!GlobalIniOpen && genel) {
        GlobalIni.Read(TGlbGridSettings::FileName(*genel));
        GlobalIniOpen = true;
    }
    EditExcelDosya->clear();
    SpinSayfa->setValue(1);
    // A saved value other than 1 selects the first button, so one of the two is always checked.
    if (QAbstractButton* b = RadioExcelTuru->button(GlobalIni.ExceldenAktarimTuru == 1 ? 1 : 0)) b->setChecked(true);
    CheckBaslik->setChecked(GlobalIni.ExceldenAktarimBaslik);
    const QString title = Item(QStringLiteral("MExcelden"))->text();
    if (!genel) return false;
    // True means the rows were imported, because OK accepts the dialog only after
    // ExceldenAktarTamam succeeds.
    return genel->PanelFormGoster(PanelExceldenAktar, title, true, true, false) == QDialog::Accepted;
}

namespace {
// A value as the field takes typed text: numbers and dates in the program's format.
QString importText(const db::Field& f, const QVariant& v) {
    // The result goes to Field::setText, which reads it as typed input, so numbers and dates need
    // the field's own format and not that of the sheet.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        if (f.isNumeric() || f.dataType() == db::FieldType::Date || f.dataType() == db::FieldType::Time ||
            f.dataType() == db::FieldType::DateTime || f.dataType() == db::FieldType::Timestamp) {
            // A value the field cannot convert falls through to plain locale text, and setText
            // then decides whether to take it.
            try {
                return f.formatValue(f.convert(v), false);
            } catch (...) {
            }
        }
        // 15 significant digits keep what a double holds reliably, without rounding noise: 0.1
        // stays 0.1.
        if (v.typeId() == QMetaType::Double) return QLocale().toString(v.toDouble(), 'g', 15);
        return v.typeId() == QMetaType::QDate ? QLocale().toString(v.toDate(), QLocale::ShortFormat)
                                              : QLocale().toString(v.toDateTime(), QLocale::ShortFormat);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}
} // namespace

// Reads the sheet row by row into new records of the grid's data set. True closes the dialog,
// false keeps it open so the user can correct the input.
bool TK_ZtRxDBGridGenelF::ExceldenAktarTamam() {
    TZtGenelCmp* genel = ZtGenel();
    if (!importGrid_ || !importGrid_->DataSet()) return false;
    // The choices are saved before the file is checked, so a wrong file name does not lose them.
    GlobalIni.ExceldenAktarimTuru = RadioExcelTuru->checkedId() == 1 ? 1 : 0;
    GlobalIni.ExceldenAktarimBaslik = CheckBaslik->isChecked();
    if (genel) GlobalIni.Write(TGlbGridSettings::FileName(*genel));
    const QString file = EditExcelDosya->text().trimmed();
    if (!QFileInfo(file).isFile()) {
        if (genel) genel->MesajBilgi(genel->_(QStringLiteral("Lütfen excel dosyası seçiniz.")), 1, EditExcelDosya);
        return false;
    }
    TZTRXDBGrid& g = *importGrid_;
    db::DataSet& ds = *g.DataSet();
    const QList<int> cols = ImportColumns(g);
    ImportSheet sheet;
    // Declared outside the try block, because the error message tells the place. Both are 0 when
    // the failure comes before the first row.
    int row = 0, col = 0;
    // The grid is not refreshed for each record; both the normal end and the catch block must
    // switch the controls on again.
    ds.disableControls();
    try {
        ds.first();
        sheet.open(file, SpinSayfa->value() - 1);
        // Sheet rows count from 1, so a heading line moves the start to row 2.
        for (row = CheckBaslik->isChecked() ? 2 : 1; row <= sheet.rowCount(); ++row) {
            col = 0;
            ds.append();
            for (int k = 0; k < cols.size(); ++k) {
                col = k + 1;
                const QVariant v = sheet.value(row, col);
                db::Field& f = *g.ColumnField(cols[k]);
                const QString t = importText(f, v);
                // An empty cell is skipped, which leaves the field with whatever the new record
                // started with.
                if (!t.trimmed().isEmpty()) f.setText(t);
            }
            // Posting concerns the whole record, so an error there is reported with column 0. A
            // refused value in the third column of row 5 reports 5 and 3.
            col = 0;
            ds.post();
        }
        ds.first();
        ds.enableControls();
        sheet.close();
    } catch (const std::exception& e) {
        // The rows posted before stay; the refused one goes.
        if (ds.state() == db::DataSetState::Insert || ds.state() == db::DataSetState::Edit) ds.cancel();
        // Done before the message, so the grid shows its true state while the user reads it.
        ds.enableControls();
        sheet.close();
        // A silent refusal has shown its own message.
        const QString why = dynamic_cast<const db::SilentAbort*>(&e) ? QString() : QString::fromUtf8(e.what());
        const QString msg = tr_(QStringLiteral("Programda bir hatayla karşılaşıldı!..")) + QLatin1Char('\n') + why +
                            QLatin1Char('\n') +
                            QStringLiteral("Satır : %1 - Sütun : %2").arg(row).arg(col);
        if (genel) genel->MesajBilgi(msg);
        return false;
    }
    if (genel) genel->MesajBilgi(genel->_(QStringLiteral("İşlem tamamlandı.")));
    return true;
}
