#pragma once
// The chart form of the period analyses: one chart page per type ("Çizgi",
// "Dikey Çubuk", "Yatay Çubuk", "Bölge", "Nokta", "Pasta", "Hızlı Çizgi"),
// each with the analysis table's series in order (the period order SIRA on
// the axis, the period label ANALIZ as its text; the horizontal bars swap
// the axes, the pie takes the values of the first series shown). Below two
// periods only the bars and the pie are offered. The pop-up menu prints the
// visible chart upright or on its side; Esc closes.
#include "ui/forms/ZtFormBaseU.h"

#include <QColor>
#include <QList>
#include <QString>

class QAction;
class QChartView;
class QComboBox;
class QMenu;
class QStackedWidget;
namespace db {
class DataSet;
}

class TDonemGrafikF : public TZtFormBaseF {
    Q_OBJECT
public:
    struct Seri {
        QString Baslik;
        QString Alan;
        QColor Renk;  // invalid: the chart's own
        bool Gorunur = true;
    };
    // Ad: the form's component name; Baslik: every chart's title.
    TDonemGrafikF(const QString& Ad, const QString& Baslik, db::DataSet& Tablo, const QList<Seri>& Seriler,
                  QWidget* owner = nullptr);

    static const QStringList& Tipler();
    QComboBox* ComboTip = nullptr;  // " Grafik Tipi "
    QStackedWidget* PageControl1 = nullptr;
    QList<QChartView*> Grafikler;  // in the order of Tipler()
    QMenu* PopupMenu1 = nullptr;
    QAction *DikeyYazdir = nullptr, *YatayYazdir = nullptr, *Kapat = nullptr;
    // The chart of the page shown.
    QChartView* GorunenGrafik() const;
    // Prints the chart shown on the current printer; false when none answers.
    bool Yazdir(bool Yatay);
    // The periods read from the table.
    int DonemSayisi() const { return donemler_; }

private:
    void tipSecildi();
    int donemler_ = 0;
};
