#pragma once
// The chart form: a grouped result table as a chart with one series per value
// column and, on its second page, as a grid; chart kind, 3D options (kept,
// drawn flat), legend, point marks, colours and fonts, series shown or hidden,
// printing, a bitmap copy and a full-screen view. Docked into a parent
// control it keeps its options per parent in an INI file.
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QGraphicsItem;
class QMenu;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtAppIniFileStorage;
class TZtCheckListBox;
class TZtGenelCmp;
namespace db {
class DataSet;
}

// The chart kinds by their place in "Grafik Türü"; the last two are not listed.
enum TGrafikTuru {
    gtCizgi, gtDikeyCubuk, gtYatayCubuk, gtBolge, gtNokta, gtPasta, gtHizliCizgi, gtOk, gtGantt, gtBalon, gtSekil
};

// One series: its points are filled from the result table; the drawing is
// made again from these on every change.
struct TGrafikSeri {
    struct Nokta {
        QString Etiket;
        double Deger = 0;
        QColor Renk;  // invalid: the series' colour
    };
    QString Title;
    QString ValueFormat;
    QColor Color;
    bool Active = true;
    std::vector<Nokta> Noktalar;
};

struct TFieldSeries {
    QString FieldName;
    TGrafikSeri* Series = nullptr;
};

class TZtGrafikF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TZtGrafikF(QWidget* owner = nullptr, TZtGenelCmp* genel = nullptr);
    ~TZtGrafikF() override;

    // Fills the form from the result table and builds the chart.
    void GrafikAyarla(db::DataSet* ADataSet, const QString& ALabelField, const QStringList& AValues,
                      const QStringList& ATitles, const QStringList& AVFormats, const QList<int>& AColor,
                      const QString& ACaption);
    // Applies the options to the chart and every series.
    void ChartAyarYukle();
    // Docked mode: page buttons instead of tabs, no Esc, options kept per parent.
    void ParentKontrolAyarla(QWidget* AParentControl);
    // The last entry for the field (letter case ignored); null when none.
    TFieldSeries* FindFieldSeries(const QString& AFieldName);
    // Before closing: focus on the shown page, the lists freed, the options saved.
    void CloseEvent();
    QString DefaultSeries() const { return FDefaultSeries; }
    void SetDefaultSeries(const QString& Value);
    bool FooterShow = false;

    // the commands
    void GrafikYazdir(bool Yatay);
    void TamEkranAc();
    void TamEkranKapat();
    // Writes the chart as a bitmap to Name (".BMP" appended); false on failure.
    bool ResimKaydet(const QString& Name);
    void Varsayilan();
    // The series are made again from the result table (a change of kind, a right click).
    void SerileriOlustur();
    // A click on a point: it becomes the selection and its value is hinted.
    void NoktaSecildi(int Seri, int Nokta);
    // A double click with a selection: the colour dialog colours the point or the series.
    void SecimRenklendir();

    // components
    QPointer<QWidget> PanelMain;  // moves into the parent control when docked
    TZTFormHeader* ZTFormHeader1;
    QChart* Chart1;
    QChartView* ChartView1;
    TZTRXDBGrid* ZTRXDBGrid1;
    db::DataSource DataSource1;
    QTabWidget* PageControlData;
    QWidget* TabSheetGrafik;
    QWidget* TabSheetVeri;
    QWidget* PanelHeader;
    QToolButton* sSpeedButton1;
    QToolButton* sSpeedButton2;
    QToolButton* SeceneklerButton;
    QTabWidget* PageControl1;
    QWidget* sTabSheet1;
    QWidget* sTabSheet2;
    TZtCheckListBox* CheckListBox1;
    QComboBox* ComboBox_GrafikTuru;
    QCheckBox* CheckBox3D;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox1;
    QCheckBox* cbMarkVisible;
    QCheckBox* cbMarksTransparent;
    QComboBox* ComboBox_MarksStyle;
    QCheckBox* CheckBoxCokRenkli;
    QCheckBox* CheckBoxCizgi;
    QPushButton* btnMarksBackColor;
    QPushButton* btnMarksFont;
    QToolButton* SpeedButtonVrs;
    QToolButton* GrafikYazButton;
    QAction* Kapat;
    QAction* GrafikYaz;
    QAction* TamEkran;
    QAction* Kaydet;
    QMenu* PopupMenuGrafikYaz;
    TZtAppIniFileStorage* JvAppIniFileStorage1;

    // state
    QColor MarksBackColor{Qt::white};
    QFont MarksFont;
    std::vector<std::unique_ptr<TGrafikSeri>> Seriler;
    std::vector<TFieldSeries> FieldSeriesList;
    TGrafikSeri* FSelectedSeries = nullptr;
    int FValueIndex = -1;
    bool FParentKontrol = false;
    QString SilinecekDosyaAyar;
    QString FLabelField;
    QString FGraphTitle;
    QWidget* TamEkranPencere() const { return tamEkran_; }


protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cizimYap();
    QString isaretMetni(const TGrafikSeri& s, int i) const;
    TGrafikTuru tur() const;
    TZtGenelCmp* genel_;
    db::DataSet* FDataSet = nullptr;
    QStringList FValues, FTitles, FVFormats, FColor, FOldKaynak;
    QString FDefaultSeries;
    bool gosterildi_ = false;
    bool kapandi_ = false;
    QPointer<QWidget> tamEkran_;
    QPointF kaydirma_;  // where the middle button last stood
    QGraphicsItem* isaretler_ = nullptr;
    QGraphicsItem* ozelCizim_ = nullptr;
};
