/*
 * Shows a borderless full-screen copy of a grid with a font size and an automatic refresh of its
 * own. SetGrid copies the columns and looks but shares the data source, so a refresh here reopens
 * the dataset of the calling grid as well. The two settings are read from an ini file in SetGrid
 * and written back in done, under keys made from the grid's owner class and name.
 * RegisterGridForms puts this window and the dual list dialog behind callbacks of TZtGenelCmp, so
 * the core code can open them without knowing the forms.
 */
#include "ui/grid/K_ZtRXDBGridTamEkranU.h"

#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/Params.h"
#include "platform/db/SqlQuery.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtDualListU.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

TK_ZtRXDBGridTamEkranF::TK_ZtRXDBGridTamEkranF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("K_ZtRXDBGridTamEkranF"));
    // Sized by hand to the whole primary screen, since the dialog has no frame and is not put into
    // a full-screen state.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(QRect(QPoint(0, 0), s->geometry().size()));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    ZTRXDBGrid1 = new TZTRXDBGrid(this);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    l->addWidget(ZTRXDBGrid1);
    auto* bottom = new QHBoxLayout;
    l->addLayout(bottom);
    bottom->addWidget(new QLabel(QStringLiteral("Otomatik Yenileme Süresi (dakika)"), this));
    sSpinEdit1 = new QSpinBox(this);
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    sSpinEdit1->setRange(0, 30);
    bottom->addWidget(sSpinEdit1);
    bottom->addStretch();
    BtnBuyut = new QPushButton(QStringLiteral("Büyüt"), this);
    BtnKucult = new QPushButton(QStringLiteral("Küçült"), this);
    BtnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    for (QPushButton* b : {BtnBuyut, BtnKucult, BtnKapat}) {
        // Keeps Enter from pressing one of these buttons while the focus is in the grid or the
        // spin box.
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    // Esc closes through a cancel button out of sight
    BtnIptal = new QPushButton(this);
    BtnIptal->setGeometry(-100, -100, 1, 1);
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::accept);
    // The buttons step from the size of column 0 and then give all columns the result: with 10
    // there, a press on the larger button sets 11 everywhere, whatever the others had.
    auto firstSize = [this] {
        return ZTRXDBGrid1->ColumnCount() > 0 ? ZTRXDBGrid1->ColumnStyle(0).Font.pointSize() : FontSize;
    };
    connect(BtnBuyut, &QPushButton::clicked, this, [this, firstSize] { FontAyarla(firstSize() + 1); });
    connect(BtnKucult, &QPushButton::clicked, this, [this, firstSize] { FontAyarla(std::max(1, firstSize() - 1)); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TK_ZtRXDBGridTamEkranF::Yenile);
    connect(sSpinEdit1, &QSpinBox::valueChanged, this, &TK_ZtRXDBGridTamEkranF::IntervalAyarla);
}

QString TK_ZtRXDBGridTamEkranF::DosyaAdi() const {
    return FZtGenel ? FZtGenel->GridDizini() + QStringLiteral("GridFullScreen.Ini") : QString();
}

// For a grid Grid1 on a form class TForm1 the interval key is TForm1_Grid1_Interval, which lets
// many grids share one file.
QString TK_ZtRXDBGridTamEkranF::Anahtar(const QString& Suffix) const {
    return FGrid ? FGrid->OwnerClassName() + QLatin1Char('_') + FGrid->objectName() + Suffix : Suffix;
}

void TK_ZtRXDBGridTamEkranF::SetGrid(TZTRXDBGrid* aGrid, TZtGenelCmp* aZtGenel) {
    FGrid = aGrid;
    FZtGenel = aZtGenel;
    TZTRXDBGrid* g = ZTRXDBGrid1;
    g->OnGetCellParams = aGrid->OnGetCellParams;
    g->Zt_Sorter = aGrid->Zt_Sorter;
    // Comes before the column loop, which looks up this grid's columns by field name.
    g->SetDataSource(aGrid->DataSource());
    // the same columns: order, widths, visibility and looks
    for (int p = 0; p < aGrid->ColumnCount(); ++p) {
        // Walks the source by visible position, left to right, so each move lands behind the
        // columns already placed. A field this grid lacks is skipped.
        const int c = aGrid->ColumnAtPosition(p);
        const int mine = g->ColumnByFieldName(aGrid->ColumnFieldName(c));
        if (mine < 0) continue;
        g->MoveColumn(mine, p);
        g->setColumnWidth(mine, aGrid->columnWidth(c));
        g->setColumnHidden(mine, aGrid->isColumnHidden(c));
        g->ColumnStyle(mine) = aGrid->ColumnStyle(c);
    }
    g->horizontalHeader()->setSectionsClickable(true);
    g->setContextMenuPolicy(Qt::NoContextMenu);
    g->SetReadOnly(true);
    g->SetZtGenel1(aZtGenel);
    g->Zt_SummaryFooterMT = aGrid->Zt_SummaryFooterMT;
    g->SetZt_SummaryFooter(aGrid->Zt_SummaryFooter());

    const int first = g->ColumnCount() > 0 ? g->ColumnStyle(0).Font.pointSize() : 12;
    int interval = 0;
    if (QFile::exists(DosyaAdi())) {
        // All lines are kept, including those of other grids, because done writes the whole list
        // back.
        FList = textlines::read(DosyaAdi());
        // Takes the first line with the key and falls back to the default if its value is no
        // number: a size entry of abc yields the size of the first column.
        auto value = [this](const QString& key, int def) {
            for (const QString& line : FList)
                if (line.section(QLatin1Char('='), 0, 0) == key) {
                    bool ok = false;
                    const int v = line.section(QLatin1Char('='), 1).toInt(&ok);
                    return ok ? v : def;
                }
            return def;
        };
        interval = value(Anahtar(QStringLiteral("_Interval")), 0);
        FontAyarla(value(Anahtar(QStringLiteral("_FontSize")), first));
    } else {
        FList.clear();
        FontSize = first;
    }
    sSpinEdit1->setValue(interval);
    // Called directly because the spin box signals only a changed value: with a stored 0 it would
    // stay silent.
    IntervalAyarla(interval);
}

void TK_ZtRXDBGridTamEkranF::FontAyarla(int Size) {
    Size = std::max(1, Size);
    FontSize = Size;
    ZTRXDBGrid1->setUpdatesEnabled(false);
    for (int c = 0; c < ZTRXDBGrid1->ColumnCount(); ++c) ZTRXDBGrid1->ColumnStyle(c).Font.setPointSize(Size);
    ZTRXDBGrid1->setUpdatesEnabled(true);
    ZTRXDBGrid1->viewport()->update();
}

// Minutes become milliseconds, so 5 gives 300000. Zero stops the refresh; starting a running timer
// begins the wait anew.
void TK_ZtRXDBGridTamEkranF::IntervalAyarla(int Minutes) {
    Timer1->setInterval(Minutes * 60000);
    if (Minutes > 0) Timer1->start();
    else Timer1->stop();
}

void TK_ZtRXDBGridTamEkranF::Yenile() {
    auto* q = dynamic_cast<db::SqlQuery*>(ZTRXDBGrid1->DataSet());
    // a dataset being edited keeps its changes: the tick is skipped
    if (!q || q->state() != db::DataSetState::Browse) return;
    // The parameter values are copied before the close and set again by name before the open, so
    // the query runs with the same filter whatever closing does to them.
    QList<QPair<QString, QVariant>> values;
    for (int i = 0; i < q->params().count(); ++i) values << qMakePair(q->params()[i].name(), q->params()[i].value());
    q->close();
    for (const auto& v : values) q->paramByName(v.first).setValue(v.second);
    q->open();
}

// Both accept and reject end here, so the settings are saved however the window is closed. The
// timer stops first, so no refresh falls into the closing.
void TK_ZtRXDBGridTamEkranF::done(int r) {
    Timer1->stop();
    if (FZtGenel && FGrid) {
        // Replaces the line that has the key or appends a new one, so repeated use does not pile
        // up duplicates.
        auto put = [this](const QString& key, int v) {
            const QString line = key + QLatin1Char('=') + QString::number(v);
            for (QString& l : FList)
                if (l.section(QLatin1Char('='), 0, 0) == key) {
                    l = line;
                    return;
                }
            FList << line;
        };
        put(Anahtar(QStringLiteral("_Interval")), sSpinEdit1->value());
        put(Anahtar(QStringLiteral("_FontSize")), FontSize);
        QDir().mkpath(FZtGenel->GridDizini());
        textlines::write(DosyaAdi(), FList, true);
    }
    QDialog::done(r);
}

// Has to run before the core code uses either callback.
void RegisterGridForms() {
    TZtGenelCmp::DualListGoster = [](TZtGenelCmp& genel, QStringList& left, QStringList& right, const QString& title,
                                     const QString& leftCaption, const QString& rightCaption) {
        TZtDualListDialog d;
        d.ZtGenel = &genel;
        d.List1 = left;
        d.List2 = right;
        d.Title = title;
        d.Label1Caption = leftCaption;
        d.Label2Caption = rightCaption;
        d.Caption_BtnOK = genel._(QStringLiteral("Tamam"));
        d.Caption_BtnCnc = genel._(QStringLiteral("İptal"));
        // The dialog works on its own lists, so a cancel leaves the caller's two lists as they
        // were.
        if (!d.Execute()) return false;
        left = d.List1;
        right = d.List2;
        return true;
    };
    TZtGenelCmp::GridTamEkranGoster = [](TZtGenelCmp& genel, QWidget* grid) {
        auto* g = qobject_cast<TZTRXDBGrid*>(grid);
        if (!g) return;
        TK_ZtRXDBGridTamEkranF f;
        f.SetGrid(g, &genel);
        genel.ControlDilYukle(&f);
        f.exec();
    };
}
