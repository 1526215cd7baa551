/*
 * Runs the dialog that picks fields and previews them as a list. The constructor fills SrcList
 * with the dataset's field names and copies the grid's column widths into the fields, where
 * BuildReport later reads them. Move shifts names between the lists and keeps the buttons in step.
 * Onizleme checks that there is something to print, holds the controls disabled while BuildReport
 * walks the records, and hands the report to the preview. The order of DstList becomes the order
 * of the report's columns.
 */
#include "ui/grid/Zt_SecCiktiU.h"
#include "core/general/ZtGenel.h"
#include "platform/report/ListReport.h"
#include "ui/grid/GridListPair.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCollator>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Sorts with Turkish rules, since a plain string comparison goes by character code and would put Ç
// and Ş after Z.
void sortTurkish(QListWidget* l) {
    QStringList items;
    for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
    QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
    std::sort(items.begin(), items.end(), [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    l->clear();
    l->addItems(items);
}
} // namespace

TZt_SecCiktiF::TZt_SecCiktiF(TZTRXDBGrid& grid, TZtGenelCmp* genel, QWidget* parent)
    : QDialog(parent), Grid(grid), ZtGenel(genel) {
    setObjectName(QStringLiteral("Zt_SecCiktiF"));
    if (genel && genel->MainForm) setWindowTitle(genel->MainForm->windowTitle());
    auto* lay = new QVBoxLayout(this);
    auto* head = new QLabel(grid.Tr(QStringLiteral("Seçili Çıktı")), this);
    QFont hf = head->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 2);
    head->setFont(hf);
    lay->addWidget(head);
    auto* g = new QGridLayout;
    const TGridListPair lp = GridListPairKur(this, g, grid.Tr(QStringLiteral("Mevcut Alanlar")), QStringLiteral("SrcList"),
                                             grid.Tr(QStringLiteral("Seçilen alanlar")), QStringLiteral("DstList"));
    SrcList = lp.Src;
    DstList = lp.Dst;
    BtnEkle = lp.Ekle;
    BtnHepsiniEkle = lp.HepsiniEkle;
    BtnCikar = lp.Cikar;
    BtnHepsiniCikar = lp.HepsiniCikar;
    BtnEkle->setToolTip(grid.Tr(QStringLiteral("Seçili alanı sağ tarafa aktar")));
    BtnHepsiniEkle->setToolTip(grid.Tr(QStringLiteral("Tüm kayıtları sağ tarafa aktar")));
    BtnCikar->setToolTip(grid.Tr(QStringLiteral("Seçili alanı sol tarafa aktar")));
    BtnHepsiniCikar->setToolTip(grid.Tr(QStringLiteral("Tüm kayıtları sol tarafa aktar")));
    auto button = [&](const char* name, const QString& text, QBoxLayout* into) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default in Qt, so without this Enter could press one
        // of them unasked.
        b->setAutoDefault(false);
        into->addWidget(b);
        return b;
    };
    lay->addLayout(g, 1);
    lay->addWidget(new QLabel(grid.Tr(QStringLiteral("  Not Alan Uzunlukları, Tabloda ayarlanan uzunluktan \r\n  "
                                                     "otomatik olarak alınır.")),
                              this));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BtnOnizleme = button("BtnOnizleme", grid.Tr(QStringLiteral("Ön İzleme")), bottom);
    BtnKapat = button("BtnKapat", grid.Tr(QStringLiteral("Kapat")), bottom);
    lay->addLayout(bottom);

    // All fields of the dataset, sorted; each shown field takes its column's width.
    if (db::DataSet* ds = grid.DataSet()) {
        const QFontMetrics fm(grid.font());
        // At least 1, because the width calculation below divides by it.
        const int avg = std::max(1, fm.averageCharWidth());
        for (int i = 0; i < ds->fieldCount(); ++i) {
            db::Field& f = ds->field(i);
            SrcList->addItem(f.name());
            const int c = grid.ColumnByFieldName(f.name());
            // Turns pixels into a number of characters, rounded: with an average of 7, a column 73
            // wide gives (73 + 3 - 3) / 7 = 10. A hidden column has width 0 and ends up as 1. This
            // changes the dataset's own field, so the width stays after the dialog closes.
            if (c >= 0) f.displayWidth = std::max(1, (grid.columnWidth(c) + avg / 2 - 3) / avg);
        }
    }
    sortTurkish(SrcList);
    connect(BtnEkle, &QPushButton::clicked, this, [this] { Move(SrcList, DstList, false); });
    connect(BtnHepsiniEkle, &QPushButton::clicked, this, [this] { Move(SrcList, DstList, true); });
    connect(BtnCikar, &QPushButton::clicked, this, [this] { Move(DstList, SrcList, false); });
    connect(BtnHepsiniCikar, &QPushButton::clicked, this, [this] { Move(DstList, SrcList, true); });
    connect(BtnOnizleme, &QPushButton::clicked, this, [this] { Onizleme(); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    addAction(esc);
    connect(esc, &QAction::triggered, this, &QDialog::reject);
    UpdateButtons();
    if (genel) genel->ControlDilYukle(this);
}

void TZt_SecCiktiF::UpdateButtons() {
    BtnEkle->setEnabled(SrcList->count() > 0);
    BtnHepsiniEkle->setEnabled(SrcList->count() > 0);
    BtnCikar->setEnabled(DstList->count() > 0);
    BtnHepsiniCikar->setEnabled(DstList->count() > 0);
}

void TZt_SecCiktiF::Move(QListWidget* from, QListWidget* to, bool all) {
    GridListTasi(from, to, all);
    // Only SrcList is sorted again. Sorting DstList would destroy the column order the user has
    // built up.
    if (from == DstList) sortTurkish(SrcList);
    UpdateButtons();
}

// Needs an open dataset and at least one chosen field, both checked by Onizleme. A field name the
// dataset doesn't have makes fieldByName throw.
void TZt_SecCiktiF::BuildReport(report::ListReport& r) {
    db::DataSet& ds = *Grid.DataSet();
    QList<db::Field*> fields;
    for (int i = 0; i < DstList->count(); ++i) {
        db::Field& f = ds.fieldByName(DstList->item(i)->text());
        fields << &f;
        // A field without a display width takes its size, but no less than 8 characters: size 3
        // gives 8, size 30 gives 30.
        r.Columns.push_back({f.displayLabel(), f.displayWidth > 0 ? f.displayWidth : std::max(8, f.size()),
                             f.isNumeric()});
    }
    const int at = ds.recNo();
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList row;
        for (db::Field* f : fields) row << (f->isBlob() ? f->asString() : f->displayText());
        r.Rows << row;
    }
    // Goes back to the record the user was on; a record number of 0 means there was none to return
    // to.
    if (at > 0) ds.setRecNo(at);
}

bool TZt_SecCiktiF::Onizleme() {
    if (DstList->count() == 0) {
        const QString m = Grid.Tr(QStringLiteral("Seçili çıktı için en az 1 alan seçilmelidir"));
        if (ZtGenel) ZtGenel->MesajBilgi(m, 1, DstList);
        return false;
    }
    db::DataSet* ds = Grid.DataSet();
    if (!ds || !ds->active()) return false;
    // Enables the controls again on every way out, including an exception thrown while the report
    // is built or previewed.
    struct Controls {
        db::DataSet& d;
        explicit Controls(db::DataSet& x) : d(x) { d.disableControls(); }
        ~Controls() { d.enableControls(); }
    } controls(*ds);
    report::ListReport r;
    r.Title = QStringLiteral("Liste");
    r.FontSize = 8;
    BuildReport(r);
    if (PreviewHook) PreviewHook(r);
    else r.Preview(this);
    return true;
}

void TZt_SecCiktiF::Execute(TZTRXDBGrid& grid) {
    // The form lives on the stack for one modal run. It uses the grid's own component if there is
    // one, else the default.
    TZt_SecCiktiF f(grid, grid.ZtGenel1() ? grid.ZtGenel1() : VarsayilanGenelCmp, grid.window());
    f.exec();
}
