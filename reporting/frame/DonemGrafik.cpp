/*
 * Turns the analysis table into a set of ready charts and shows one at a time. The constructor
 * reads the rows once into a list of points, and grafik builds a chart from that list for each
 * type, so later changes in the table do not reach the form. One index ties everything together:
 * the position in Tipler() is also the type given to grafik, the page number and the data of the
 * combo item. Choosing a type therefore only turns the page, and printing renders whichever page
 * is in front.
 */
#include "reporting/frame/DonemGrafik.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/print/Printers.h"
#include "ui/forms/K_RenkAyarU.h"

#include <QAction>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPieSeries>
#include <QPrinter>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// One period: its axis text and one value per series, in the order of the series list, hidden
// series included.
struct Nokta {
    QString etiket;
    QList<double> degerler;
};

// Types 1 and 2 become bars, 3 an area, 4 points, 5 a pie; 0 and 6 both take the line road. The
// chart owns the series and axes added to it, and the view that receives the chart owns the chart.
QChart* grafik(int tip, const QString& baslik, const QList<TDonemGrafikF::Seri>& seriler, const QList<Nokta>& noktalar) {
    auto* c = new QChart;
    c->setTitle(baslik);
    QStringList etiketler;
    for (const Nokta& n : noktalar) etiketler << n.etiket;
    // Holds positions in seriler, not a running count, because degerler also has the hidden
    // series. With the second of three series hidden it is 0, 2, and the value at 2 is still the
    // third series.
    QList<int> gorunen;
    for (int i = 0; i < seriler.size(); ++i)
        if (seriler[i].Gorunur) gorunen << i;
    if (tip == 5) {  // pie: the values alone
        // With no series shown the pie chart keeps its title and stays empty.
        if (!gorunen.isEmpty()) {
            auto* pie = new QPieSeries;
            pie->setName(seriler[gorunen.first()].Baslik);
            for (const Nokta& n : noktalar) pie->append(n.etiket, n.degerler.value(gorunen.first()));
            c->addSeries(pie);
        }
        return c;
    }
    auto* eksen = new QBarCategoryAxis;
    // The labels have to differ from each other: a category axis does not take the same category
    // twice, and the points are placed by position.
    eksen->append(etiketler);
    auto* deger = new QValueAxis;
    if (tip == 1 || tip == 2) {
        const bool yatay = tip == 2;
        QAbstractBarSeries* bs = yatay ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                       : static_cast<QAbstractBarSeries*>(new QBarSeries);
        for (int i : gorunen) {
            auto* set = new QBarSet(seriler[i].Baslik);
            for (const Nokta& n : noktalar) *set << n.degerler.value(i);
            // Without a valid colour the set keeps the one the chart's theme gives it.
            if (seriler[i].Renk.isValid()) set->setColor(seriler[i].Renk);
            bs->append(set);
        }
        c->addSeries(bs);
        // An axis must belong to the chart before a series can attach to it, hence addAxis first.
        // Horizontal bars put the periods on the left and the values at the bottom.
        c->addAxis(eksen, yatay ? Qt::AlignLeft : Qt::AlignBottom);
        c->addAxis(deger, yatay ? Qt::AlignBottom : Qt::AlignLeft);
        bs->attachAxis(eksen);
        bs->attachAxis(deger);
        return c;
    }
    c->addAxis(eksen, Qt::AlignBottom);
    c->addAxis(deger, Qt::AlignLeft);
    // Both ends start at zero, so the value axis includes zero even when all values lie on one
    // side of it.
    double enAz = 0, enCok = 0;
    for (int i : gorunen) {
        QXYSeries* xy = tip == 4 ? static_cast<QXYSeries*>(new QScatterSeries) : static_cast<QXYSeries*>(new QLineSeries);
        for (int p = 0; p < noktalar.size(); ++p) {
            const double v = noktalar[p].degerler.value(i);
            // The x value is the period's position; a category axis centres category p on p, so
            // the point stands over its own label.
            xy->append(p, v);
            enAz = std::min(enAz, v);
            enCok = std::max(enCok, v);
        }
        QAbstractSeries* s = xy;
        if (tip == 3) {
            // The line becomes the upper edge of the area, and the area is what goes into the
            // chart in its place.
            auto* alan = new QAreaSeries(static_cast<QLineSeries*>(xy));
            if (seriler[i].Renk.isValid()) alan->setColor(seriler[i].Renk);
            s = alan;
        } else if (seriler[i].Renk.isValid()) {
            xy->setColor(seriler[i].Renk);
        }
        s->setName(seriler[i].Baslik);
        c->addSeries(s);
        s->attachAxis(eksen);
        s->attachAxis(deger);
    }
    // The two are equal only when every value is zero; the axis then needs some height and runs
    // from 0 to 1.05.
    if (enCok == enAz) enCok = enAz + 1;
    // Leaves 5 % of the span free above the highest point: values from -20 to 80 give an axis from
    // -20 to 85.
    deger->setRange(enAz, enCok + (enCok - enAz) * 0.05);
    return c;
}
} // namespace

// The order is fixed by grafik's type numbers and by the page order; a new type belongs at the
// end, with its own branch there.
const QStringList& TDonemGrafikF::Tipler() {
    static const QStringList t{QStringLiteral("Çizgi"),  QStringLiteral("Dikey Çubuk"), QStringLiteral("Yatay Çubuk"),
                               QStringLiteral("Bölge"),  QStringLiteral("Nokta"),       QStringLiteral("Pasta"),
                               QStringLiteral("Hızlı Çizgi")};
    return t;
}

TDonemGrafikF::TDonemGrafikF(const QString& Ad, const QString& Baslik, db::DataSet& Tablo, const QList<Seri>& Seriler,
                             QWidget* owner)
    : TZtFormBaseF(owner) {
    setObjectName(Ad);
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    auto* l = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(T(" Grafik Tipi "), this));
    ComboTip = new QComboBox(this);
    ComboTip->setObjectName(QStringLiteral("ComboTip"));
    ust->addWidget(ComboTip);
    ust->addStretch();
    l->addLayout(ust);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);

    // the periods in the table's order, read once
    QList<Nokta> noktalar;
    // A closed table gives no periods, and the charts are built empty.
    if (Tablo.active()) {
        // Bound controls would follow each step of the loop, so they are held off until the old
        // row is current again.
        Tablo.disableControls();
        const db::Bookmark yer = Tablo.bookmark();
        db::Field* etiket = Tablo.findField(QStringLiteral("ANALIZ"));
        for (Tablo.first(); !Tablo.eof(); Tablo.next()) {
            Nokta n{etiket ? etiket->asString() : QString(), {}};
            for (const Seri& s : Seriler) {
                db::Field* f = Tablo.findField(s.Alan);
                // A series whose field is absent counts as 0.0, which keeps degerler as long as
                // the series list.
                n.degerler << (f ? f->asFloat() : 0.0);
            }
            noktalar << n;
        }
        if (yer.valid() && Tablo.bookmarkValid(yer)) Tablo.gotoBookmark(yer);
        else Tablo.first();
        Tablo.enableControls();
    }
    donemler_ = int(noktalar.size());
    // Every type gets a page, even those the combo leaves out below, so that page number and type
    // stay equal.
    for (int t = 0; t < Tipler().size(); ++t) {
        auto* v = new QChartView(grafik(t, Baslik, Seriler, noktalar), PageControl1);
        v->setObjectName(QStringLiteral("Chart%1").arg(t + 1));
        v->setRenderHint(QPainter::Antialiasing);
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint& p) { PopupMenu1->popup(v->mapToGlobal(p)); });
        PageControl1->addWidget(v);
        Grafikler << v;
    }
    // below two periods only the bars and the pie
    for (int t = 0; t < Tipler().size(); ++t)
        if (donemler_ >= 2 || t == 1 || t == 2 || t == 5) ComboTip->addItem(T(Tipler()[t].toUtf8().constData()), t);
    // With one period the items are types 1, 2 and 5, so row 0 is the vertical bars and not the
    // line.
    ComboTip->setCurrentIndex(0);
    connect(ComboTip, &QComboBox::currentIndexChanged, this, [this] { tipSecildi(); });
    // The signal is connected after the first item was chosen, so the first page has to be set by
    // hand.
    tipSecildi();

    PopupMenu1 = new QMenu(this);
    DikeyYazdir = PopupMenu1->addAction(T("Dikey Yazdır"));
    DikeyYazdir->setObjectName(QStringLiteral("DikeyYazdir"));
    YatayYazdir = PopupMenu1->addAction(T("Yatay Yazdır"));
    YatayYazdir->setObjectName(QStringLiteral("YatayYazdir"));
    connect(DikeyYazdir, &QAction::triggered, this, [this] { Yazdir(false); });
    connect(YatayYazdir, &QAction::triggered, this, [this] { Yazdir(true); });
    Kapat = new QAction(this);
    Kapat->setShortcut(Qt::Key_Escape);
    // Kapat is on no menu; its Esc shortcut works only because the action is added to the form.
    addAction(Kapat);
    connect(Kapat, &QAction::triggered, this, [this] { reject(); });
    FormRenkAyarla(this);
    resize(800, 560);
}

void TDonemGrafikF::tipSecildi() {
    // The type comes from the item's data, as the row number differs from it when types are left
    // out.
    const int t = ComboTip->currentData().toInt();
    PageControl1->setCurrentIndex(t);
}

QChartView* TDonemGrafikF::GorunenGrafik() const { return Grafikler.value(PageControl1->currentIndex()); }

bool TDonemGrafikF::Yazdir(bool Yatay) {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::printers::Setup(printer, platform::printers::CurrentIndex())) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Yazıcı bulunamadı"));
        return false;
    }
    // Orientation has to be set before the painter begins, since the page is laid out at that
    // moment.
    printer.setPageOrientation(Yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&printer)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Yazdırma başlatılamadı"));
        return false;
    }
    const QRect alan = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is the corner of the printable area, so only the size of that area is
    // used and the target starts at 0, 0.
    GorunenGrafik()->render(&p, QRect(QPoint(0, 0), alan.size()));
    p.end();
    return true;
}
