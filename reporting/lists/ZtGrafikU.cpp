/*
 * Shows chosen numeric fields of a data set as a chart, with the same rows in a grid on a second
 * tab. GrafikAyarla stores the field names, titles, formats and colours; SerileriOlustur reads the
 * rows into Seriler; cizimYap throws the drawn chart away and builds it again from Seriler and the
 * option controls. ChartAyarYukle applies the legend and view options and ends in cizimYap, so an
 * option change needs no new read of the data. Clicks on points end in NoktaSecildi, whose
 * selection SecimRenklendir colours. After ParentKontrolAyarla the options are read from an ini
 * file of the parent control, and CloseEvent writes them back.
 */
#include "reporting/lists/ZtGrafikU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Format.h"
#include "platform/print/Printers.h"
#include "ui/controls/ZtCheckListBox.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPieSeries>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

namespace {

// cizimYap sets this width on the bar series and also works out the mark offsets from it, so both
// uses must keep the same value.
constexpr double kCubukGenisligi = 0.5;  // the bar series' default share of a category

// A colour number 0x00BBGGRR as a colour.
QColor renk(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
// The inverse of renk, used to store a colour as a decimal number; alpha is dropped. Red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023, and renk(33023) gives the same colour back.
int renkNo(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The automatic colour of a point when every point has its own.
QColor noktaRengi(int i) {
    static const QColor p[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00),
                               QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80),
                               QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0x80),
                               QColor(0x80, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x80, 0x00),
                               QColor(0x80, 0x00, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0xFF, 0xFF)};
    // The palette has 15 colours and starts again after the last, so point 15 is red like point 0.
    // The index must not be negative.
    return p[i % int(std::size(p))];
}

// Draws over the plot area: the kinds the chart library has no series for
// and the point marks. It asks the form for what to draw at paint time.
class Cizim : public QGraphicsItem {
public:
    // The item has no parent yet: the caller must hand it to the chart with setParentItem, which
    // also makes the chart its owner. The z value lifts it over sibling items with a lower one.
    explicit Cizim(QChart* chart, std::function<void(QPainter&)> ciz) : chart_(chart), ciz_(std::move(ciz)) {
        setZValue(10);
    }
    // As a child at the chart's origin the item shares the chart's coordinates, so positions from
    // mapToPosition can be painted without a further shift.
    QRectF boundingRect() const override { return chart_->boundingRect(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override { ciz_(*p); }

private:
    QChart* chart_;
    // The callbacks hold pointers to chart series, so an item must be deleted before the series it
    // draws for. cizimYap keeps that order.
    std::function<void(QPainter&)> ciz_;
};

} // namespace

// Builds the widgets, gives the controls their start values and only then connects the signals, so
// that setting a start value doesn't set off a redraw of a half-built form. genel may be null; the
// captions then stay as written here and the messages elsewhere are left out.
TZtGrafikF::TZtGrafikF(QWidget* owner, TZtGenelCmp* genel) : TZtFormBaseF(owner), genel_(genel) {
    setObjectName(QStringLiteral("ZtGrafikF"));
    auto T = [this](const char* s) { return genel_ ? genel_->_(QString::fromUtf8(s)) : QString::fromUtf8(s); };
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    PanelMain = new QWidget(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    formLayout->addWidget(PanelMain);
    auto* main = new QVBoxLayout(PanelMain);
    ZTFormHeader1 = new TZTFormHeader(PanelMain);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    main->addWidget(ZTFormHeader1);

    auto* arac = new QHBoxLayout;
    PanelHeader = new QWidget(PanelMain);
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    auto* ph = new QHBoxLayout(PanelHeader);
    ph->setContentsMargins(0, 0, 0, 0);
    sSpeedButton1 = new QToolButton(PanelHeader);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setText(T("Grafik"));
    sSpeedButton2 = new QToolButton(PanelHeader);
    sSpeedButton2->setObjectName(QStringLiteral("sSpeedButton2"));
    sSpeedButton2->setText(T("Grafik Verisi"));
    ph->addWidget(sSpeedButton1);
    ph->addWidget(sSpeedButton2);
    // Stays hidden until ParentKontrolAyarla hides the tab bar; the two buttons then take over the
    // switching between chart and data.
    PanelHeader->hide();
    arac->addWidget(PanelHeader);

    Kapat = new QAction(T("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(Qt::Key_Escape);
    GrafikYaz = new QAction(T("Yazdır"), this);
    GrafikYaz->setObjectName(QStringLiteral("GrafikYaz"));
    GrafikYaz->setShortcut(Qt::Key_F4);
    TamEkran = new QAction(T("Tam Ekran"), this);
    TamEkran->setObjectName(QStringLiteral("TamEkran"));
    TamEkran->setShortcut(Qt::Key_F5);
    Kaydet = new QAction(T("Kaydet"), this);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Kaydet->setShortcut(Qt::Key_F6);
    for (QAction* a : {Kapat, GrafikYaz, TamEkran, Kaydet}) {
        // With the window context a key works wherever the focus is in the form's window, but Qt
        // also needs the action added to a widget there, hence addAction.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    PopupMenuGrafikYaz = new QMenu(this);
    PopupMenuGrafikYaz->setObjectName(QStringLiteral("PopupMenuGrafikYaz"));
    QAction* yatay = PopupMenuGrafikYaz->addAction(T("Yatay Yazdır"));
    yatay->setObjectName(QStringLiteral("YatayYazdir"));
    QAction* dikey = PopupMenuGrafikYaz->addAction(T("Dikey Yazdır"));
    dikey->setObjectName(QStringLiteral("DikeyYazdir"));
    GrafikYazButton = new QToolButton(PanelMain);
    GrafikYazButton->setObjectName(QStringLiteral("GrafikYazButton"));
    GrafikYazButton->setText(GrafikYaz->text());
    GrafikYazButton->setMenu(PopupMenuGrafikYaz);
    GrafikYazButton->setPopupMode(QToolButton::InstantPopup);
    arac->addWidget(GrafikYazButton);
    for (QAction* a : {TamEkran, Kaydet, Kapat}) {
        auto* b = new QToolButton(PanelMain);
        b->setDefaultAction(a);
        b->setObjectName(a->objectName() + QStringLiteral("Button"));
        arac->addWidget(b);
    }
    SeceneklerButton = new QToolButton(PanelMain);
    SeceneklerButton->setObjectName(QStringLiteral("SeceneklerButton"));
    SeceneklerButton->setText(T("Seçenekler"));
    SeceneklerButton->setCheckable(true);
    arac->addWidget(SeceneklerButton);
    SpeedButtonVrs = new QToolButton(PanelMain);
    SpeedButtonVrs->setObjectName(QStringLiteral("SpeedButtonVrs"));
    SpeedButtonVrs->setText(T("Varsayılan"));
    SpeedButtonVrs->hide();
    arac->addWidget(SpeedButtonVrs);
    arac->addStretch();
    main->addLayout(arac);

    auto* govde = new QHBoxLayout;
    PageControlData = new QTabWidget(PanelMain);
    PageControlData->setObjectName(QStringLiteral("PageControlData"));
    TabSheetGrafik = new QWidget;
    TabSheetGrafik->setObjectName(QStringLiteral("TabSheetGrafik"));
    new QVBoxLayout(TabSheetGrafik);
    TabSheetVeri = new QWidget;
    TabSheetVeri->setObjectName(QStringLiteral("TabSheetVeri"));
    new QVBoxLayout(TabSheetVeri);
    PageControlData->addTab(TabSheetGrafik, T("Grafik"));
    PageControlData->addTab(TabSheetVeri, T("Grafik Verisi"));
    Chart1 = new QChart;
    Chart1->setObjectName(QStringLiteral("Chart1"));
    QFont baslik = Chart1->titleFont();
    baslik.setBold(true);
    Chart1->setTitleFont(baslik);
    ChartView1 = new QChartView(Chart1, TabSheetGrafik);
    ChartView1->setObjectName(QStringLiteral("ChartView1"));
    ChartView1->setRenderHint(QPainter::Antialiasing);
    ChartView1->setRubberBand(QChartView::RectangleRubberBand);
    // A graphics view gets its mouse and wheel events on the viewport, so the filter has to sit
    // there and not on ChartView1. It sees them before the view does.
    ChartView1->viewport()->installEventFilter(this);
    TabSheetGrafik->layout()->addWidget(ChartView1);
    ZTRXDBGrid1 = new TZTRXDBGrid(TabSheetVeri);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->DefaultPopupMenu = false;
    ZTRXDBGrid1->SetReadOnly(true);
    // The grid and the series reader share one data set through DataSource1, which is why
    // SerileriOlustur switches the bound controls off while it walks the rows.
    ZTRXDBGrid1->SetDataSource(&DataSource1);
    TabSheetVeri->layout()->addWidget(ZTRXDBGrid1);
    govde->addWidget(PageControlData, 1);

    PageControl1 = new QTabWidget(PanelMain);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    sTabSheet1 = new QWidget;
    sTabSheet1->setObjectName(QStringLiteral("sTabSheet1"));
    sTabSheet2 = new QWidget;
    sTabSheet2->setObjectName(QStringLiteral("sTabSheet2"));
    PageControl1->addTab(sTabSheet1, T("Seçenekler"));
    PageControl1->addTab(sTabSheet2, T("Grafik Alanları"));
    auto* sec = new QFormLayout(sTabSheet1);
    ComboBox_GrafikTuru = new QComboBox(sTabSheet1);
    ComboBox_GrafikTuru->setObjectName(QStringLiteral("ComboBox_GrafikTuru"));
    // tur() casts the row number straight to TGrafikTuru, so these entries must stand in the order
    // of the enum.
    for (const char* t : {"Çizgi", "Dikey Çubuk", "Yatay Çubuk", "Bölge", "Nokta", "Pasta", "Hızlı Çizgi", "Ok", "Gantt"})
        ComboBox_GrafikTuru->addItem(T(t));
    ComboBox_GrafikTuru->setCurrentIndex(gtDikeyCubuk);
    sec->addRow(T("Grafik Türü"), ComboBox_GrafikTuru);
    CheckBox3D = new QCheckBox(T("3 Boyutlu görünüm  "), sTabSheet1);
    CheckBox3D->setObjectName(QStringLiteral("CheckBox3D"));
    CheckBox3D->setChecked(true);
    sec->addRow(CheckBox3D);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, sTabSheet1);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(1, 100);
    ScrollBar1->setValue(15);
    sec->addRow(ScrollBar1);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, sTabSheet1);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setRange(270, 360);
    ScrollBar2->setValue(360);
    sec->addRow(ScrollBar2);
    CheckBox1 = new QCheckBox(T("& Dağılım Tablosunu Göster"), sTabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    sec->addRow(CheckBox1);
    ComboBox1 = new QComboBox(sTabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order must match the konum table in ChartAyarYukle: top, bottom, right, left. Row 2, the
    // start value, puts the legend on the right.
    for (const char* t : {"Üstte", "Altta", "Sağda", "Solda"}) ComboBox1->addItem(T(t));
    ComboBox1->setCurrentIndex(2);
    sec->addRow(T("Konumu"), ComboBox1);
    cbMarkVisible = new QCheckBox(T("Gösterge"), sTabSheet1);
    cbMarkVisible->setObjectName(QStringLiteral("cbMarkVisible"));
    sec->addRow(cbMarkVisible);
    cbMarksTransparent = new QCheckBox(T("Şeffaf"), sTabSheet1);
    cbMarksTransparent->setObjectName(QStringLiteral("cbMarksTransparent"));
    sec->addRow(cbMarksTransparent);
    ComboBox_MarksStyle = new QComboBox(sTabSheet1);
    ComboBox_MarksStyle->setObjectName(QStringLiteral("ComboBox_MarksStyle"));
    // isaretMetni chooses the text by row number, so a new or moved entry needs its case there
    // too. Rows 2 and 5 have no case of their own and show the point's label.
    for (const char* t : {"Değer", "Yüzdelik", "Etiket", "Etiket ve Yüzdelik", "Etiket ve Değer", "Aralık", "Toplam %",
                          "Etiket ve Toplam %", "X Koor. Değeri"})
        ComboBox_MarksStyle->addItem(T(t));
    ComboBox_MarksStyle->setCurrentIndex(2);
    sec->addRow(T("Biçim"), ComboBox_MarksStyle);
    CheckBoxCokRenkli = new QCheckBox(T("Çok Renkli"), sTabSheet1);
    CheckBoxCokRenkli->setObjectName(QStringLiteral("CheckBoxCokRenkli"));
    sec->addRow(CheckBoxCokRenkli);
    CheckBoxCizgi = new QCheckBox(T("Çizgileri Gizle"), sTabSheet1);
    CheckBoxCizgi->setObjectName(QStringLiteral("CheckBoxCizgi"));
    sec->addRow(CheckBoxCizgi);
    btnMarksBackColor = new QPushButton(T("Zemin Rengi"), sTabSheet1);
    btnMarksBackColor->setObjectName(QStringLiteral("btnMarksBackColor"));
    btnMarksFont = new QPushButton(T("Yazı Tipi"), sTabSheet1);
    btnMarksFont->setObjectName(QStringLiteral("btnMarksFont"));
    sec->addRow(btnMarksBackColor);
    sec->addRow(btnMarksFont);
    CheckListBox1 = new TZtCheckListBox(sTabSheet2);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    (new QVBoxLayout(sTabSheet2))->addWidget(CheckListBox1);
    PageControl1->hide();
    govde->addWidget(PageControl1);
    main->addLayout(govde, 1);

    JvAppIniFileStorage1 = new TZtAppIniFileStorage(this);
    JvAppIniFileStorage1->setObjectName(QStringLiteral("JvAppIniFileStorage1"));

    connect(Kapat, &QAction::triggered, this, [this] { close(); });
    // F4 opens the same menu as the button, so the user picks the page orientation before anything
    // is printed.
    connect(GrafikYaz, &QAction::triggered, this, [this] { GrafikYazButton->showMenu(); });
    connect(yatay, &QAction::triggered, this, [this] { GrafikYazdir(true); });
    connect(dikey, &QAction::triggered, this, [this] { GrafikYazdir(false); });
    connect(TamEkran, &QAction::triggered, this, [this] { TamEkranAc(); });
    connect(Kaydet, &QAction::triggered, this, [this] {
        QFileDialog d(this);
        d.setObjectName(QStringLiteral("SavePictureDialog1"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(QStringLiteral("Bitmap (*.BMP)"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) ResimKaydet(d.selectedFiles().first());
    });
    connect(SeceneklerButton, &QToolButton::toggled, PageControl1, &QWidget::setVisible);
    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { PageControlData->setCurrentWidget(TabSheetGrafik); });
    connect(sSpeedButton2, &QToolButton::clicked, this, [this] { PageControlData->setCurrentWidget(TabSheetVeri); });
    connect(SpeedButtonVrs, &QToolButton::clicked, this, [this] { Varsayilan(); });
    // A new chart kind goes through the full rebuild, which reads the data set again and so drops
    // colours picked by hand. The options below only redraw from the points already read.
    connect(ComboBox_GrafikTuru, &QComboBox::currentIndexChanged, this, [this] { SerileriOlustur(); });
    for (QCheckBox* c : {CheckBox3D, CheckBox1, cbMarkVisible, cbMarksTransparent, CheckBoxCokRenkli, CheckBoxCizgi})
        connect(c, &QCheckBox::toggled, this, [this] { ChartAyarYukle(); });
    for (QScrollBar* s : {ScrollBar1, ScrollBar2})
        connect(s, &QScrollBar::valueChanged, this, [this] { ChartAyarYukle(); });
    for (QComboBox* c : {ComboBox1, ComboBox_MarksStyle})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ChartAyarYukle(); });
    connect(btnMarksBackColor, &QPushButton::clicked, this, [this] {
        QColorDialog d(MarksBackColor, this);
        d.setObjectName(QStringLiteral("ColorDialog1"));
        d.setOption(QColorDialog::DontUseNativeDialog);
        if (d.exec() != QDialog::Accepted) return;
        MarksBackColor = d.selectedColor();
        ChartAyarYukle();
    });
    connect(btnMarksFont, &QPushButton::clicked, this, [this] {
        QFontDialog d(MarksFont, this);
        d.setObjectName(QStringLiteral("FontDialog1"));
        d.setOption(QFontDialog::DontUseNativeDialog);
        if (d.exec() != QDialog::Accepted) return;
        MarksFont = d.selectedFont();
        ChartAyarYukle();
    });
    // Row i of the list stands for Seriler[i]. The handler copies the check state of all rows,
    // whichever one changed, and redraws without a new read. SerileriOlustur blocks this signal
    // while it refills the list, when rows and series don't match yet.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        for (int i = 0; i < CheckListBox1->count() && i < int(Seriler.size()); ++i)
            Seriler[size_t(i)]->Active = CheckListBox1->Checked(i);
        cizimYap();
    });

    // FormCreate
    FormCreate();
    PageControl1->setCurrentIndex(0);
    PageControlData->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (genel_) genel_->FormBoyutlandirA(this);
    ZTRXDBGrid1->SetZtGenel1(genel_);
    // Qt::Window keeps the form a window of its own even though it has an owner widget.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

// The order matters: the chart view comes back from the full-screen window first, so that it goes
// down with PanelMain. A docked PanelMain has another parent, so Qt's parent-child clean-up of
// this form would not reach it. PanelMain is null if the parent control has already destroyed it.
TZtGrafikF::~TZtGrafikF() {
    if (PanelMain) TamEkranKapat();
    // docked, the main panel lives in the parent control
    if (PanelMain && PanelMain->parent() != this) delete PanelMain.data();
    // Varsayilan only notes the name. The file is removed here, after the writes of CloseEvent,
    // which would otherwise put the settings back.
    if (!SilinecekDosyaAyar.isEmpty()) QFile::remove(SilinecekDosyaAyar);
}

// With no row selected the index is -1 and the vertical bar is used.
TGrafikTuru TZtGrafikF::tur() const {
    const int i = ComboBox_GrafikTuru->currentIndex();
    return i < 0 ? gtDikeyCubuk : TGrafikTuru(i);
}

// Takes a new set of fields and draws them. AValues sets the number of series; the other lists may
// be shorter. With three fields and two colours the third series gets 255, which renk turns into
// red, and a missing title or format becomes an empty string. The data set is read again at each
// rebuild, so it has to outlive the form's use of it.
void TZtGrafikF::GrafikAyarla(db::DataSet* ADataSet, const QString& ALabelField, const QStringList& AValues,
                              const QStringList& ATitles, const QStringList& AVFormats, const QList<int>& AColor,
                              const QString& ACaption) {
    setWindowTitle(ACaption);
    ZTFormHeader1->SetTitle(ACaption);
    Chart1->setTitle(ACaption);
    FGraphTitle = ACaption;
    FDataSet = ADataSet;
    DataSource1.setDataSet(ADataSet);
    FLabelField = ALabelField;
    FValues.clear();
    FTitles.clear();
    FVFormats.clear();
    FColor.clear();
    for (qsizetype i = 0; i < AValues.size(); ++i) {
        FValues << AValues[i];
        FTitles << ATitles.value(i);
        FVFormats << AVFormats.value(i);
        FColor << QString::number(AColor.value(i, 255));
    }
    // Only an empty list is filled, with each field checked, and it must happen before
    // SerileriOlustur, which takes the checked fields from here. A docked form depends on it:
    // without the fill it would start with its series off. On a later call the user's choice
    // stays.
    if (CheckListBox1->count() == 0) {
        CheckListBox1->blockSignals(true);
        CheckListBox1->AddItems(FTitles);
        CheckListBox1->SetValues(FValues);
        for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->SetCheckedItem(i, true);
        CheckListBox1->blockSignals(false);
    }
    // Fills Seriler before ChartAyarYukle applies the options and draws from it.
    SerileriOlustur();
    ChartAyarYukle();
    ZTRXDBGrid1->SetZt_SummaryFooter(FooterShow);
}

// Value is a series title, not a field name. Here the matching row is only checked and the others
// stay as they are; from the next SerileriOlustur on, that series alone is active. If this is
// called before GrafikAyarla the list is empty and the name simply waits for the rebuild.
void TZtGrafikF::SetDefaultSeries(const QString& Value) {
    if (Value == FDefaultSeries) return;
    FDefaultSeries = Value;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->text() == Value) CheckListBox1->SetCheckedItem(i, true);
}

// Searches from the end, so of two entries with the same field the one added last is found. Case
// doesn't matter, and null means no such field. The pointer leads into FieldSeriesList and is dead
// after the next SerileriOlustur.
TFieldSeries* TZtGrafikF::FindFieldSeries(const QString& AFieldName) {
    for (auto it = FieldSeriesList.rbegin(); it != FieldSeriesList.rend(); ++it)
        if (it->FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0) return &*it;
    return nullptr;
}

// Rebuilds the series list, the check list and the points from the stored field lists and the data
// set, then draws. The selection is dropped first because it points into Seriler, and
// FieldSeriesList is cleared before Seriler for the same reason. Colours picked in SecimRenklendir
// live in the old objects and are lost.
void TZtGrafikF::SerileriOlustur() {
    FSelectedSeries = nullptr;
    FValueIndex = -1;
    FieldSeriesList.clear();
    Seriler.clear();
    // the field names checked before the rebuild
    FOldKaynak.clear();
    const QStringList vals = CheckListBox1->Values();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->Checked(i)) FOldKaynak << vals.value(i);
    CheckListBox1->blockSignals(true);
    CheckListBox1->clear();
    QStringList yeniDegerler;
    // Before the first show a form that isn't docked starts with each series on; afterwards, or
    // when docked, the checks collected above decide.
    const bool ilk = !gosterildi_ && !FParentKontrol;
    for (qsizetype i = 0; i < FValues.size(); ++i) {
        auto s = std::make_unique<TGrafikSeri>();
        s->Title = FTitles.value(i);
        s->ValueFormat = FVFormats.value(i);
        s->Color = renk(FColor.value(i).toInt());
        bool on = ilk || FOldKaynak.contains(FValues[i]);
        // A default series overrules the remembered checks. With fields A, B, C and B unchecked, A
        // and C come back on; with a default title equal to that of B, only B does.
        if (!FDefaultSeries.isEmpty()) on = s->Title == FDefaultSeries;
        CheckListBox1->addItem(s->Title);
        QListWidgetItem* it = CheckListBox1->item(CheckListBox1->count() - 1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        yeniDegerler << FValues[i];
        s->Active = on;
        // The raw pointer is taken before the move in the next line. Moving the unique_ptr doesn't
        // move the object, so the pointer stays good as long as Seriler keeps it.
        FieldSeriesList.push_back({FValues[i], s.get()});
        Seriler.push_back(std::move(s));
    }
    CheckListBox1->SetValues(yeniDegerler);
    CheckListBox1->blockSignals(false);
    // one point per row of the result table
    if (FDataSet && FDataSet->active()) {
        // Keeps the grid from following the cursor through each row of the loop.
        FDataSet->disableControls();
        try {
            db::Field* label = FDataSet->findField(FLabelField);
            for (FDataSet->first(); !FDataSet->eof(); FDataSet->next()) {
                const QString etiket = label ? label->displayText() : QString();
                for (qsizetype i = 0; i < FValues.size(); ++i) {
                    db::Field* f = FDataSet->findField(FValues[i]);
                    // A field that the data set lacks counts as 0 and still gets its point, so
                    // that point i stays row i in each series; the clicks and marks rely on that
                    // number.
                    Seriler[size_t(i)]->Noktalar.push_back({etiket, f ? f->asFloat() : 0.0, QColor()});
                }
            }
        } catch (const std::exception&) {
            // the points read so far stay
        }
        // These calls stand after the try block, so the controls are also switched on again after
        // a read that threw. The cursor ends on the first row, not where it was before.
        FDataSet->first();
        FDataSet->enableControls();
    }
    cizimYap();
}

// Makes the text of one point in the chosen mark style; i must be a valid point number.
// Percentages are taken from the sum of the absolute values: for 30, -10 and 60 the sum is 100, so
// the second point shows -10%. If the sum is 0, the result is 0% and no division takes place.
QString TZtGrafikF::isaretMetni(const TGrafikSeri& s, int i) const {
    const TGrafikSeri::Nokta& n = s.Noktalar[size_t(i)];
    auto sayi = [&s](double v) {
        // Without a format a whole number shows no decimals and other values show two, so 12 stays
        // 12 and 12.5 gets a second decimal.
        return s.ValueFormat.isEmpty() ? QLocale().toString(v, 'f', std::fmod(v, 1.0) == 0 ? 0 : 2)
                                       : db::formatFloat(s.ValueFormat, v);
    };
    double toplam = 0;
    for (const auto& p : s.Noktalar) toplam += std::fabs(p.Deger);
    const QString yuzde = QLocale().toString(toplam == 0 ? 0.0 : n.Deger * 100.0 / toplam, 'f', 0) + QLatin1Char('%');
    const QString toplamYuzde = yuzde + QStringLiteral(" / ") + sayi(toplam);
    switch (ComboBox_MarksStyle->currentIndex()) {
    case 0: return sayi(n.Deger);
    case 1: return yuzde;
    case 3: return n.Etiket + QLatin1Char(' ') + yuzde;
    case 4: return n.Etiket + QLatin1Char(' ') + sayi(n.Deger);
    case 6: return toplamYuzde;
    case 7: return n.Etiket + QLatin1Char(' ') + toplamYuzde;
    // The x value of a point is its number counted from 0.
    case 8: return QString::number(i);
    default: return n.Etiket;  // label, legend
    }
}

// Clears the chart and draws the active series anew in the selected kind. The overlay items go
// first because their callbacks hold pointers to the series that removeAllSeries deletes. Each
// kind then builds its own axes and series, and at the end come the marks and the visibility of
// the axes. It works from Seriler alone and never touches the data set, so hand-picked colours
// survive.
void TZtGrafikF::cizimYap() {
    isaretler_ = nullptr;
    ozelCizim_ = nullptr;
    for (QGraphicsItem* c : Chart1->childItems())
        if (dynamic_cast<Cizim*>(c)) delete c;
    Chart1->removeAllSeries();
    for (QAbstractAxis* a : Chart1->axes()) {
        Chart1->removeAxis(a);
        // removeAxis hands the axis back to the caller, so it has to be deleted here.
        delete a;
    }
    const TGrafikTuru k = tur();
    const bool cokRenkli = CheckBoxCokRenkli->isChecked();
    // Holds positions in Seriler, not pointers. The click handlers and overlays carry these
    // numbers, so with series 0 and 2 active a click on the second one reports 2.
    std::vector<int> aktif;
    for (size_t i = 0; i < Seriler.size(); ++i)
        if (Seriler[i]->Active) aktif.push_back(int(i));
    QStringList kategoriler;
    if (!Seriler.empty())
        for (const auto& n : Seriler.front()->Noktalar) kategoriler << n.Etiket;
    // A point's own colour wins, then the palette if many colours are on, then the series colour.
    // The flag is captured by value because the overlays call this long after cizimYap has
    // returned.
    auto noktaRenk = [cokRenkli](const TGrafikSeri& s, size_t i) {
        if (s.Noktalar[i].Renk.isValid()) return s.Noktalar[i].Renk;
        return cokRenkli ? noktaRengi(int(i)) : s.Color;
    };
    auto tikla = [this](int seri, int nokta) { NoktaSecildi(seri, nokta); };

    // where each active series' points are, for the marks and our own kinds
    std::vector<std::pair<int, QAbstractSeries*>> yerler;
    // Runs parallel to yerler: each branch must add to both together, since the mark overlay reads
    // them with the same index.
    std::vector<double> kaydirma;  // a bar's offset from its category's middle

    if (k == gtPasta) {
        if (!aktif.empty()) {
            // A pie has room for one series, so the first active one is drawn and further ones are
            // passed over.
            const int si = aktif.front();
            TGrafikSeri& s = *Seriler[size_t(si)];
            auto* pie = new QPieSeries;
            pie->setName(s.Title);
            for (size_t i = 0; i < s.Noktalar.size(); ++i) {
                QPieSlice* sl = pie->append(s.Noktalar[i].Etiket, s.Noktalar[i].Deger);
                if (s.Noktalar[i].Renk.isValid()) sl->setColor(s.Noktalar[i].Renk);
                // The slice label carries the mark text, which may be a percentage or a value.
                // That is why the legend is given the plain point labels afterwards.
                sl->setLabel(isaretMetni(s, int(i)));
                sl->setLabelVisible(cbMarkVisible->isChecked());
                sl->setLabelFont(MarksFont);
                connect(sl, &QPieSlice::clicked, this, [tikla, si, i] { tikla(si, int(i)); });
            }
            Chart1->addSeries(pie);
            // the legend names the slices by their labels
            const auto markers = Chart1->legend()->markers(pie);
            for (qsizetype m = 0; m < markers.size() && m < qsizetype(s.Noktalar.size()); ++m)
                markers[m]->setLabel(s.Noktalar[size_t(m)].Etiket);
        }
    } else if (k == gtDikeyCubuk || k == gtYatayCubuk) {
        const bool yatay = k == gtYatayCubuk;
        auto* eksen = new QBarCategoryAxis;
        eksen->append(kategoriler);
        auto* deger = new QValueAxis;
        Chart1->addAxis(eksen, yatay ? Qt::AlignLeft : Qt::AlignBottom);
        Chart1->addAxis(deger, yatay ? Qt::AlignBottom : Qt::AlignLeft);
        // Colouring by point is done for a single active series; with several, the colours have to
        // tell the series apart. The size is tested first, so aktif[0] is not read from an empty
        // list.
        const bool noktaRenkleri = aktif.size() == 1 && (cokRenkli || std::any_of(Seriler[size_t(aktif[0])]->Noktalar.begin(),
                                                                                  Seriler[size_t(aktif[0])]->Noktalar.end(),
                                                                                  [](const auto& n) { return n.Renk.isValid(); }));
        QAbstractBarSeries* bs = nullptr;
        if (noktaRenkleri) {
            // one set a point, each with its own colour, stacked on zeros
            bs = yatay ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                       : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
            const int si = aktif[0];
            const TGrafikSeri& s = *Seriler[size_t(si)];
            for (size_t i = 0; i < s.Noktalar.size(); ++i) {
                auto* set = new QBarSet(s.Noktalar[i].Etiket);
                // A bar set has one colour, so each point gets its own set with zeros elsewhere:
                // 5, 8, 3 become {5,0,0}, {0,8,0} and {0,0,3}. Stacked, they leave one full-width
                // bar per category. The work grows with the square of the points: 100 points make
                // 10,000 values.
                for (size_t j = 0; j < s.Noktalar.size(); ++j) *set << (i == j ? s.Noktalar[j].Deger : 0.0);
                set->setColor(noktaRenk(s, i));
                // The set's one real bar stands at its own point number, so the index from the
                // signal can be used as the point.
                connect(set, &QBarSet::clicked, this, [tikla, si](int idx) { tikla(si, idx); });
                bs->append(set);
            }
            bs->setBarWidth(kCubukGenisligi);
            yerler.emplace_back(si, bs);
            kaydirma.push_back(0);
        } else {
            bs = yatay ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                       : static_cast<QAbstractBarSeries*>(new QBarSeries);
            bs->setBarWidth(kCubukGenisligi);
            const double n = double(aktif.size());
            for (size_t a = 0; a < aktif.size(); ++a) {
                const int si = aktif[a];
                const TGrafikSeri& s = *Seriler[size_t(si)];
                auto* set = new QBarSet(s.Title);
                for (const auto& p : s.Noktalar) *set << p.Deger;
                set->setColor(s.Color);
                connect(set, &QBarSet::clicked, this, [tikla, si](int idx) { tikla(si, idx); });
                bs->append(set);
                yerler.emplace_back(si, bs);
                // Gives the middle of bar a within the group, for placing its mark. The group
                // spans 0.5 around the category: two series give -0.125 and 0.125, three give
                // about -0.167, 0 and 0.167. With no active series the loop doesn't run, so n is
                // not 0 here.
                kaydirma.push_back(-kCubukGenisligi / 2 + (double(a) + 0.5) * kCubukGenisligi / n);
            }
        }
        Chart1->addSeries(bs);
        // A series can only be attached to an axis when both are already in the same chart, hence
        // addAxis and addSeries before this.
        bs->attachAxis(eksen);
        bs->attachAxis(deger);
        if (!yatay) eksen->setLabelsAngle(270);
    } else {
        auto* eksen = new QBarCategoryAxis;
        eksen->append(kategoriler);
        eksen->setLabelsAngle(270);
        auto* deger = new QValueAxis;
        Chart1->addAxis(eksen, Qt::AlignBottom);
        Chart1->addAxis(deger, Qt::AlignLeft);
        // Starting both limits at 0 keeps the zero line within the axis even if all values lie on
        // one side of it.
        double enKucuk = 0, enBuyuk = 0;
        for (int si : aktif) {
            TGrafikSeri& s = *Seriler[size_t(si)];
            QXYSeries* xy = nullptr;
            QAbstractSeries* eklenen = nullptr;
            if (k == gtBolge) {
                auto* ust = new QLineSeries;
                auto* alan = new QAreaSeries(ust);
                alan->setColor(s.Color);
                xy = ust;
                eklenen = alan;
                // The points stand at x = 0, 1, 2 and so on, so rounding the clicked x gives the
                // nearest point: 2.3 means point 2. NoktaSecildi turns away a number out of range.
                connect(alan, &QAreaSeries::clicked, this, [tikla, si](const QPointF& p) { tikla(si, qRound(p.x())); });
            } else {
                xy = k == gtNokta ? static_cast<QXYSeries*>(new QScatterSeries) : static_cast<QXYSeries*>(new QLineSeries);
                xy->setColor(s.Color);
                // our own kinds draw over a line that only places them
                if (k >= gtOk) xy->setPen(QPen(Qt::transparent));
                eklenen = xy;
                connect(xy, &QXYSeries::clicked, this, [tikla, si](const QPointF& p) { tikla(si, qRound(p.x())); });
            }
            for (size_t i = 0; i < s.Noktalar.size(); ++i) {
                xy->append(double(i), s.Noktalar[i].Deger);
                enKucuk = std::min(enKucuk, s.Noktalar[i].Deger);
                enBuyuk = std::max(enBuyuk, s.Noktalar[i].Deger);
                if (k < gtOk && (cokRenkli || s.Noktalar[i].Renk.isValid()))
                    xy->setPointConfiguration(int(i), QXYSeries::PointConfiguration::Color, noktaRenk(s, i));
            }
            eklenen->setName(s.Title);
            Chart1->addSeries(eklenen);
            eklenen->attachAxis(eksen);
            eklenen->attachAxis(deger);
            yerler.emplace_back(si, eklenen);
            kaydirma.push_back(0);
        }
        // Equal limits mean that all values are 0; the axis then gets a span of 1 instead of none.
        if (enBuyuk == enKucuk) enBuyuk = enKucuk + 1;
        // Leaves a tenth of the span free at the top: values from -20 to 80 give an axis from -20
        // to 90.
        deger->setRange(enKucuk, enBuyuk + (enBuyuk - enKucuk) * 0.1);
        if (k >= gtOk) {
            // The callback runs at each paint, after this method has returned, so the locals are
            // captured by value. The series pointers stay good because the next cizimYap deletes
            // this item before the series.
            auto* ciz = new Cizim(Chart1, [this, yerler, k, noktaRenk](QPainter& p) {
                double enBuyukMutlak = 0;
                for (const auto& [si, seri] : yerler)
                    for (const auto& n : Seriler[size_t(si)]->Noktalar) enBuyukMutlak = std::max(enBuyukMutlak, std::fabs(n.Deger));
                p.setRenderHint(QPainter::Antialiasing);
                for (const auto& [si, seri] : yerler) {
                    const TGrafikSeri& s = *Seriler[size_t(si)];
                    for (size_t i = 0; i < s.Noktalar.size(); ++i) {
                        const double v = s.Noktalar[i].Deger;
                        // taban is the point's place on the zero line and uc its place at the
                        // value, both in the chart's coordinates. The hidden series supplies the
                        // mapping, so the figures follow zoom and scroll.
                        const QPointF taban = Chart1->mapToPosition(QPointF(double(i), 0), seri);
                        const QPointF uc = Chart1->mapToPosition(QPointF(double(i), v), seri);
                        const QColor c = noktaRenk(s, i);
                        p.setPen(QPen(c, 2));
                        p.setBrush(c);
                        switch (k) {
                        case gtOk: {
                            p.drawLine(taban, uc);
                            // Screen y grows downwards. For a positive value the tip lies above
                            // the base and the head opens 8 pixels below it; for a negative value
                            // the sign flips and the head opens upwards.
                            const double yon = uc.y() <= taban.y() ? 1 : -1;
                            const QPointF kanat[] = {uc, uc + QPointF(-5, 8 * yon), uc + QPointF(5, 8 * yon)};
                            p.drawPolygon(kanat, 3);
                            break;
                        }
                        case gtGantt: {
                            // A flat bar 0.8 of a category wide and 8 pixels thick, centred on the
                            // value.
                            const QPointF sol = Chart1->mapToPosition(QPointF(double(i) - 0.4, v), seri);
                            const QPointF sag = Chart1->mapToPosition(QPointF(double(i) + 0.4, v), seri);
                            p.drawRect(QRectF(sol.x(), sol.y() - 4, sag.x() - sol.x(), 8));
                            break;
                        }
                        case gtBalon: {
                            // The radius runs from 4 to 20 pixels by size against the largest
                            // absolute value of the active series: half of it gives 4 + 8 = 12. If
                            // all values are 0 each balloon gets 4, which avoids dividing by 0.
                            const double r = enBuyukMutlak == 0 ? 4 : 4 + 16 * std::fabs(v) / enBuyukMutlak;
                            p.setBrush(QColor(c.red(), c.green(), c.blue(), 160));
                            p.drawEllipse(uc, r, r);
                            break;
                        }
                        default: {
                            const QPointF sol = Chart1->mapToPosition(QPointF(double(i) - 0.3, v), seri);
                            const QPointF sag = Chart1->mapToPosition(QPointF(double(i) + 0.3, 0), seri);
                            p.setBrush(Qt::NoBrush);
                            // For a negative value the corner on the zero line lies above the
                            // other one and the height comes out negative; normalized swaps the
                            // corners.
                            p.drawRect(QRectF(sol, sag).normalized());
                            break;
                        }
                        }
                    }
                }
            });
            // The parent makes the chart own the item, and it is also how the next cizimYap finds
            // it to delete it.
            ciz->setParentItem(Chart1);
            ozelCizim_ = ciz;
        }
    }

    // point marks over every kind but the pie, whose slices carry their own
    if (k != gtPasta && cbMarkVisible->isChecked() && !yerler.empty()) {
        const bool yatay = k == gtYatayCubuk;
        // Texts, font, colour and transparency are read at paint time, while positions come from
        // the captured lists. An empty yerler, as when no series is active, creates no overlay at
        // all.
        auto* ciz = new Cizim(Chart1, [this, yerler, kaydirma, yatay](QPainter& p) {
            p.setFont(MarksFont);
            const QFontMetrics fm(MarksFont);
            for (size_t y = 0; y < yerler.size(); ++y) {
                const auto& [si, seri] = yerler[y];
                const TGrafikSeri& s = *Seriler[size_t(si)];
                for (size_t i = 0; i < s.Noktalar.size(); ++i) {
                    const double yer = double(i) + kaydirma[y];
                    // Horizontal bars carry the value along x and the category along y, so the two
                    // coordinates change places.
                    const QPointF at = yatay ? Chart1->mapToPosition(QPointF(s.Noktalar[i].Deger, yer), seri)
                                             : Chart1->mapToPosition(QPointF(yer, s.Noktalar[i].Deger), seri);
                    const QString t = isaretMetni(s, int(i));
                    QRectF r(0, 0, fm.horizontalAdvance(t) + 6, fm.height() + 2);
                    // Lifts the box clear of the point: with a text height of 14 it is 16 high,
                    // its centre lies 16 above the point and its lower edge 8 above.
                    r.moveCenter(at - QPointF(0, r.height()));
                    if (!cbMarksTransparent->isChecked()) {
                        p.setPen(Qt::black);
                        p.setBrush(MarksBackColor);
                        p.drawRect(r);
                    }
                    p.setPen(Qt::black);
                    p.drawText(r, Qt::AlignCenter, t);
                }
            }
        });
        ciz->setParentItem(Chart1);
        isaretler_ = ciz;
    }
    const bool eksenler = !CheckBoxCizgi->isChecked();
    // A pie has no axes, so the option changes nothing there.
    for (QAbstractAxis* a : Chart1->axes()) a->setVisible(eksenler);
}

// Carries the option controls over to the chart and redraws. It reads each control afresh, so the
// handlers needn't say what changed; marks, colours and axes take effect through the cizimYap call
// at the end.
void TZtGrafikF::ChartAyarYukle() {
    Chart1->legend()->setVisible(CheckBox1->isChecked());
    // 3D, its depth and the rotation are kept as options; the chart is drawn flat
    ScrollBar1->setEnabled(CheckBox3D->isChecked());
    ScrollBar2->setEnabled(CheckBox3D->isChecked());
    Chart1->setProperty("Derinlik", ScrollBar1->value());
    // With the 3D option off, the last angle values stay on the chart untouched.
    if (ScrollBar2->isEnabled()) {
        Chart1->setProperty("Dik", ScrollBar2->value() == ScrollBar2->maximum());
        const bool pasta = tur() == gtPasta;
        // One scroll bar serves two properties: for a pie its value is kept as Yukseklik, for the
        // other kinds as Donme.
        Chart1->setProperty(pasta ? "Yukseklik" : "Donme", ScrollBar2->value());
    }
    Chart1->setProperty("UcBoyut", CheckBox3D->isChecked());
    static const Qt::Alignment konum[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignRight, Qt::AlignLeft};
    const int ki = ComboBox1->currentIndex();
    // No selection falls back to entry 2, the right side.
    Chart1->legend()->setAlignment(konum[ki < 0 || ki > 3 ? 2 : ki]);
    cizimYap();
}

// Remembers the clicked point and shows its title, label and value for five seconds. Seri counts
// in Seriler, not among the active series. Both numbers are checked because the xy kinds round
// them from a mouse position. The kept pointer holds until SerileriOlustur clears it.
void TZtGrafikF::NoktaSecildi(int Seri, int Nokta) {
    if (Seri < 0 || size_t(Seri) >= Seriler.size()) return;
    TGrafikSeri& s = *Seriler[size_t(Seri)];
    if (Nokta < 0 || size_t(Nokta) >= s.Noktalar.size()) return;
    FSelectedSeries = &s;
    FValueIndex = Nokta;
    const auto& n = s.Noktalar[size_t(Nokta)];
    const QString deger = s.ValueFormat.isEmpty() ? QLocale().toString(n.Deger) : db::formatFloat(s.ValueFormat, n.Deger);
    QToolTip::showText(QCursor::pos(), s.Title + QLatin1Char('\n') + n.Etiket + QStringLiteral(" = ") + deger, ChartView1,
                       {}, 5000);
}

void TZtGrafikF::SecimRenklendir() {
    if (!FSelectedSeries || FValueIndex < 0) return;
    TGrafikSeri* s = FSelectedSeries;
    const int idx = FValueIndex;
    QColorDialog d(s->Color, this);
    d.setObjectName(QStringLiteral("ColorDialog1"));
    d.setOption(QColorDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted) return;
    // With fewer than two active series the colour goes to the one point; with several it goes to
    // the whole series, as bars of a group are coloured by series. The redraw must be cizimYap,
    // since a rebuild would lose the choice.
    const int aktif = int(std::count_if(Seriler.begin(), Seriler.end(), [](const auto& x) { return x->Active; }));
    if (aktif < 2) s->Noktalar[size_t(idx)].Renk = d.selectedColor();
    else s->Color = d.selectedColor();
    cizimYap();
}

// Prepares the form for use inside another control: no tab bar, no closing by Escape, and options
// from that control's own ini file. The controls are set with their signals blocked and nothing is
// drawn here, so the values show once GrafikAyarla or another redraw follows. Without a control or
// genel_ the current options stay.
void TZtGrafikF::ParentKontrolAyarla(QWidget* AParentControl) {
    FParentKontrol = true;
    PageControlData->tabBar()->hide();
    PageControlData->setCurrentWidget(TabSheetGrafik);
    PanelHeader->show();
    Kapat->setVisible(false);
    Kapat->setEnabled(false);
    if (AParentControl && genel_) {
        const QWidget* form = AParentControl->window();
        // The file name keeps the settings of different hosts apart. A control Panel1 with Tag 2
        // on a form of class TSatisF gives TSatisF_Panel1_2.ini; with Tag 0 the number is left
        // out.
        QString ad = QString::fromLatin1(form ? form->metaObject()->className() : "") + QLatin1Char('_') +
                     AParentControl->objectName();
        const int tag = AParentControl->property("Tag").toInt();
        if (tag != 0) ad += QLatin1Char('_') + QString::number(tag);
        JvAppIniFileStorage1->FileName = genel_->IniDizini() + ad + QStringLiteral(".ini");
        JvAppIniFileStorage1->Reload();
        auto oku = [this](const char* k) { return JvAppIniFileStorage1->ReadString(QStringLiteral("ZtGrafikF\\") + QLatin1String(k), QString()); };
        // Calls the setter only if the stored text is a whole number. A missing key reads as an
        // empty string, fails the conversion and leaves the control at its start value.
        auto sayi = [&](const char* k, auto set) {
            bool ok = false;
            const int v = oku(k).toInt(&ok);
            if (ok) set(v);
        };
        const QString font = oku("MarksFont");
        if (!font.isEmpty()) MarksFont.fromString(font);
        sayi("MarksBackColor", [this](int v) { MarksBackColor = renk(v); });
        // Without the blockers each value read would redraw the chart, and the chart kind would
        // even read the data set again. They hold to the end of this block.
        const QSignalBlocker b1(ComboBox_GrafikTuru), b2(CheckBox3D), b3(ScrollBar1), b4(ScrollBar2), b5(CheckBox1),
            b6(ComboBox1), b7(cbMarkVisible), b8(cbMarksTransparent), b9(ComboBox_MarksStyle), b10(CheckBoxCizgi),
            b11(CheckBoxCokRenkli);
        // A row number outside the list is ignored. The scroll bars need no such test, since Qt
        // limits setValue to their range.
        sayi("GrafikTuru", [this](int v) { if (v >= 0 && v < ComboBox_GrafikTuru->count()) ComboBox_GrafikTuru->setCurrentIndex(v); });
        sayi("UcBoyut", [this](int v) { CheckBox3D->setChecked(v != 0); });
        sayi("Derinlik", [this](int v) { ScrollBar1->setValue(v); });
        sayi("Donme", [this](int v) { ScrollBar2->setValue(v); });
        sayi("Dagilim", [this](int v) { CheckBox1->setChecked(v != 0); });
        sayi("DagilimKonumu", [this](int v) { if (v >= 0 && v < 4) ComboBox1->setCurrentIndex(v); });
        sayi("Gosterge", [this](int v) { cbMarkVisible->setChecked(v != 0); });
        sayi("Seffaf", [this](int v) { cbMarksTransparent->setChecked(v != 0); });
        sayi("Bicim", [this](int v) { if (v >= 0 && v < ComboBox_MarksStyle->count()) ComboBox_MarksStyle->setCurrentIndex(v); });
        sayi("CizgileriGizle", [this](int v) { CheckBoxCizgi->setChecked(v != 0); });
        sayi("CokRenkli", [this](int v) { CheckBoxCokRenkli->setChecked(v != 0); });
    }
    SpeedButtonVrs->show();
}

// Resets nothing at once: it notes the ini file for the destructor to delete, so the chart keeps
// its look until the form is opened again. Only a docked form has such a file.
void TZtGrafikF::Varsayilan() {
    if (!FParentKontrol || !genel_) return;
    if (genel_->MesajYESNO(genel_->_(QStringLiteral("Varsayılan grafik ayarları yüklenecektir.")) + QLatin1Char('\n') +
                           genel_->_(QStringLiteral("Devam etmek istiyor musunuz?"))) != mrYes)
        return;
    SilinecekDosyaAyar = JvAppIniFileStorage1->FileName;
    genel_->MesajBilgi(genel_->_(QStringLiteral("Varsayılan ayarların geçerli olabilmesi için formu yeniden açınız.")));
}

// Stores the options of a docked form once; kapandi_ turns a second call into a no-op. The field
// lists are emptied in either case, so a rebuild after this would give no series.
void TZtGrafikF::CloseEvent() {
    if (kapandi_ || !PanelMain) return;  // no panel: its parent control is gone
    kapandi_ = true;
    if (PageControlData->currentWidget() == TabSheetVeri) ZTRXDBGrid1->setFocus();
    else ChartView1->setFocus();
    FValues.clear();
    FTitles.clear();
    FVFormats.clear();
    FColor.clear();
    FOldKaynak.clear();
    if (!FParentKontrol || JvAppIniFileStorage1->FileName.isEmpty()) return;
    // The keys and number forms must match those in ParentKontrolAyarla: flags as 0 or 1, lists by
    // row number, the colour through renkNo and the font through toString.
    auto yaz = [this](const char* k, const QString& v) {
        JvAppIniFileStorage1->WriteString(QStringLiteral("ZtGrafikF\\") + QLatin1String(k), v);
    };
    auto b = [](bool v) { return QString::number(v ? 1 : 0); };
    yaz("MarksFont", MarksFont.toString());
    yaz("MarksBackColor", QString::number(renkNo(MarksBackColor)));
    yaz("GrafikTuru", QString::number(ComboBox_GrafikTuru->currentIndex()));
    yaz("UcBoyut", b(CheckBox3D->isChecked()));
    yaz("Derinlik", QString::number(ScrollBar1->value()));
    yaz("Donme", QString::number(ScrollBar2->value()));
    yaz("Dagilim", b(CheckBox1->isChecked()));
    yaz("DagilimKonumu", QString::number(ComboBox1->currentIndex()));
    yaz("Gosterge", b(cbMarkVisible->isChecked()));
    yaz("Seffaf", b(cbMarksTransparent->isChecked()));
    yaz("Bicim", QString::number(ComboBox_MarksStyle->currentIndex()));
    yaz("CizgileriGizle", b(CheckBoxCizgi->isChecked()));
    yaz("CokRenkli", b(CheckBoxCokRenkli->isChecked()));
    JvAppIniFileStorage1->Flush();
}

void TZtGrafikF::closeEvent(QCloseEvent* e) {
    CloseEvent();
    TZtFormBaseF::closeEvent(e);
}

void TZtGrafikF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // From now on SerileriOlustur keeps the user's checks instead of switching each series on.
    gosterildi_ = true;
}

// Prints the chart view as it stands, on one page. The orientation is set before the painter
// begins so that it holds for that page. If no printer can be set up or painting can't start, the
// user gets a message and nothing is printed.
void TZtGrafikF::GrafikYazdir(bool Yatay) {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::printers::Setup(printer, platform::printers::CurrentIndex())) {
        if (genel_) genel_->MesajBilgi(genel_->_(QStringLiteral("Yazıcı bulunamadı")));
        return;
    }
    printer.setPageOrientation(Yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(FGraphTitle);
    QPainter p;
    if (!p.begin(&printer)) {
        if (genel_) genel_->MesajBilgi(genel_->_(QStringLiteral("Yazdırma başlatılamadı")));
        return;
    }
    // The painter's origin is already the corner of the printable area, so the target rectangle is
    // moved to 0,0; left in place, the margin would be counted twice. The view keeps its
    // proportions within it.
    ChartView1->render(&p, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                               -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
    p.end();
}

// Moves the one chart view into a frameless window instead of making a second chart, so zoom,
// clicks and selection go on as before. A second call while the window is open does nothing.
void TZtGrafikF::TamEkranAc() {
    if (tamEkran_) return;
    auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w->setObjectName(QStringLiteral("TamEkranPencere"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // Adding the view to this layout also changes its parent, which takes it out of
    // TabSheetGrafik.
    l->addWidget(ChartView1);
    w->installEventFilter(this);  // Esc closes it
    tamEkran_ = w;
    w->showMaximized();
    w->activateWindow();
}

void TZtGrafikF::TamEkranKapat() {
    if (!tamEkran_) return;
    QWidget* w = tamEkran_;
    tamEkran_ = nullptr;
    // The view must be back on its tab before the window closes: WA_DeleteOnClose destroys the
    // window together with its children.
    TabSheetGrafik->layout()->addWidget(ChartView1);
    w->close();
}

// Writes the view as it looks on screen, at its screen size, to a bitmap. "satis" becomes
// "satis.BMP", while "satis.bmp" stays. An empty name returns false without a message; a failed
// write gives one if genel_ is set.
bool TZtGrafikF::ResimKaydet(const QString& Name) {
    if (Name.isEmpty()) return false;
    // the extension is added unless the name already has it
    const QString ad = Name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? Name : Name + QStringLiteral(".BMP");
    const bool ok = ChartView1->grab().save(ad, "BMP");
    if (!ok && genel_) genel_->MesajBilgi(ad + genel_->_(QStringLiteral(" dosyası yazılamadı")));
    return ok;
}

// Handles wheel turns that reach the form itself, in steps of 1.2 and 0.8. Over the chart the
// event filter takes the wheel first, with finer steps.
void TZtGrafikF::wheelEvent(QWheelEvent* e) {
    if (PageControlData->currentWidget() == TabSheetGrafik && e->angleDelta().y() != 0) {
        Chart1->zoom(e->angleDelta().y() > 0 ? 1.2 : 0.8);
        e->accept();
        return;
    }
    TZtFormBaseF::wheelEvent(e);
}

// Watches two objects: the full-screen window for Escape and the viewport of the chart for the
// mouse. True ends the event here; the others go on to the view, which needs the left button for
// its rubber band and the clicks on points.
bool TZtGrafikF::eventFilter(QObject* o, QEvent* e) {
    if (o == tamEkran_.data() && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        TamEkranKapat();
        return true;
    }
    if (o == ChartView1->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            ChartView1->setFocus();
            if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton) {
                kaydirma_ = static_cast<QMouseEvent*>(e)->position();
                return true;
            }
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                // The right button undoes zoom and reads the data again, which also drops the
                // selection and the colours picked by hand.
                Chart1->zoomReset();
                SerileriOlustur();
                return true;
            }
            break;
        case QEvent::MouseMove:
            // the middle button scrolls the chart
            if (static_cast<QMouseEvent*>(e)->buttons() & Qt::MiddleButton) {
                const QPointF p = static_cast<QMouseEvent*>(e)->position();
                // The chart follows the pointer: a move of 10 pixels to the right scrolls the
                // visible part by -10. The y difference is turned round because chart values grow
                // upwards. Storing p afterwards makes each step count from the last one.
                Chart1->scroll(kaydirma_.x() - p.x(), p.y() - kaydirma_.y());
                kaydirma_ = p;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // the view would zoom out on its own
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) return true;
            break;
        case QEvent::MouseButtonDblClick:
            // The first click of the pair has already gone through NoktaSecildi if it hit a point,
            // so the selection is in place by now.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && FSelectedSeries) {
                SecimRenklendir();
                return true;
            }
            break;
        case QEvent::Wheel: {
            const int d = static_cast<QWheelEvent*>(e)->angleDelta().y();
            if (d != 0) Chart1->zoom(d > 0 ? 1.02 : 0.98);
            // True is returned for a sideways turn as well, so the view doesn't scroll its own
            // contents.
            return true;
        }
        default:
            break;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
