/*
 * Searches the String and WideString cells of one grid at a time from a modeless window. Execute
 * points the shared window at a grid and resets it, the typed text enables the two search actions,
 * and Search walks the dataset and makes the cell it finds current. Search pumps events while it
 * runs, so Finding and IsStop let the close action and closeEvent ask it to stop instead of
 * closing under it. A single-shot timer then brings the grid's window to the front.
 */
#include "ui/grid/ZTDG_FindDialogU.h"
#include "core/general/ZtGenel.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Set by Instance and cleared by the destructor, so a call after the window is gone makes a new
// one.
TZTDG_FindDialogF* gFind = nullptr;
QString tr_(const TZTRXDBGrid* g, const QString& s) { return g ? g->Tr(s) : s; }
} // namespace

TZTDG_FindDialogF::TZTDG_FindDialogF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZTDG_FindDialogF"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Aranacak Kelime"), this));
    EditFIND = new QLineEdit(this);
    EditFIND->setObjectName(QStringLiteral("EditFIND"));
    lay->addWidget(EditFIND);
    Kapat = new QAction(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(Qt::Key_Escape);
    FindNext = new QAction(QStringLiteral("Sonrakini Bul"), this);
    FindNext->setObjectName(QStringLiteral("FindNext"));
    FindNext->setShortcut(Qt::Key_F3);
    FindPrior = new QAction(QStringLiteral("Öncekini Bul"), this);
    FindPrior->setObjectName(QStringLiteral("FindPrior"));
    FindPrior->setShortcut(Qt::Key_F2);
    addActions({Kapat, FindNext, FindPrior});
    auto* row = new QHBoxLayout;
    // Each button mirrors its action: a click triggers the action, and a new text or enabled state
    // is copied back. Code elsewhere therefore changes the actions and leaves the buttons alone.
    auto button = [&](QAction* a) {
        auto* b = new QPushButton(a->text(), this);
        // Otherwise Enter in EditFIND would also click the dialog's default button, on top of the
        // returnPressed handler.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setText(a->text());
            b->setEnabled(a->isEnabled());
        });
        row->addWidget(b);
        return b;
    };
    BtnNext = button(FindNext);
    BtnPrior = button(FindPrior);
    BtnKapat = button(Kapat);
    lay->addLayout(row);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { timerTick(); });
    connect(EditFIND, &QLineEdit::textChanged, this, [this] { textChanged(); });
    connect(EditFIND, &QLineEdit::returnPressed, this, [this] {
        if (FindNext->isEnabled()) FindNext->trigger();
    });
    connect(FindNext, &QAction::triggered, this, [this] { Search(true); });
    connect(FindPrior, &QAction::triggered, this, [this] { Search(false); });
    // One action with two roles: during a search it raises the flag that the loops in Search test,
    // otherwise it closes the window.
    connect(Kapat, &QAction::triggered, this, [this] {
        if (Finding) IsStop = true;
        else close();
    });
    // Called once by hand so that both search actions start disabled, as the edit is still empty.
    textChanged();
}

TZTDG_FindDialogF::~TZTDG_FindDialogF() {
    if (gFind == this) gFind = nullptr;
}

TZTDG_FindDialogF& TZTDG_FindDialogF::Instance() {
    if (!gFind) {
        gFind = new TZTDG_FindDialogF(nullptr);
        gFind->setAttribute(Qt::WA_DeleteOnClose, false);
        // The window has no parent to delete it, so it goes when the application is about to quit.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, gFind, [] { delete gFind; });
    }
    return *gFind;
}

void TZTDG_FindDialogF::Execute(TZTRXDBGrid& grid) {
    TZTDG_FindDialogF& f = Instance();
    f.DBGrid = &grid;
    if (TZtGenelCmp* g = grid.ZtGenel1()) g->ControlDilYukle(&f);
    // show() sends no show event to a window already visible, so the reset is called directly; the
    // null event makes showEvent skip the base handler.
    if (f.isVisible()) f.showEvent(nullptr);
    f.show();
    f.raise();
    f.activateWindow();
}

void TZTDG_FindDialogF::showEvent(QShowEvent* e) {
    if (e) QDialog::showEvent(e);
    FindFirst = true;
    Finding = false;
    LastFoundIndex = -1;
    setWindowTitle(tr_(DBGrid, QStringLiteral("Metin Ara")));
    Kapat->setText(tr_(DBGrid, QStringLiteral("Kapat")));
    EditFIND->clear();
    EditFIND->setFocus();
}

void TZTDG_FindDialogF::closeEvent(QCloseEvent* e) {
    // Search is still on the call stack and uses this window after its loop, so the close becomes
    // a stop request and the window stays open.
    if (Finding) {
        IsStop = true;
        e->ignore();
        return;
    }
    if (DBGrid && DBGrid->ZtGenel1()) {
        if (QWidget* b = DBGrid->ZtGenel1()->BalloonHint) b->hide();
    }
    QDialog::closeEvent(e);
}

// Blank text disables searching, and any change makes the next forward search begin at the first
// record. Search itself takes the text untrimmed, so blanks around a word count.
void TZTDG_FindDialogF::textChanged() {
    const bool any = !EditFIND->text().trimmed().isEmpty();
    FindNext->setEnabled(any);
    FindPrior->setEnabled(any);
    FindFirst = true;
    LastFoundIndex = -1;
}

bool TZTDG_FindDialogF::Search(bool forward) {
    if (Finding || !DBGrid || !DBGrid->DataSet() || !DBGrid->DataSet()->active()) return false;
    TZTRXDBGrid& g = *DBGrid;
    db::DataSet& ds = *g.DataSet();
    Finding = true;
    IsStop = false;
    Kapat->setText(tr_(&g, QStringLiteral("Dur")));
    const QString T = TZtGenelCmp::ZtUpperCase(EditFIND->text());
    const int start = ds.recNo();
    ds.disableControls();
    // The scroll handler is taken out for the walk, so it doesn't run for every record passed. It
    // is put back before the controls are enabled and called once on a hit.
    db::DataSet::Event scroll = std::move(ds.afterScroll);
    ds.afterScroll = nullptr;
    bool hit = false;
    // The columns in their shown order; the selected one by its place.
    const int n = g.ColumnCount();
    const int selected = g.currentIndex().isValid() ? g.ColumnPosition(g.currentIndex().column()) : -1;
    auto test = [&](int pos) {
        db::Field* f = g.ColumnField(g.ColumnAtPosition(pos));
        if (!f || (f->dataType() != db::FieldType::String && f->dataType() != db::FieldType::WideString)) return false;
        return TZtGenelCmp::ZtUpperCase(f->displayText()).contains(T);
    };
    try {
        if (forward) {
            // Columns are counted by shown position. After a hit at position 2, the next forward
            // search tests the same record from position 3; past the last column it moves to the
            // next record.
            int c = selected < 0 ? 0 : selected;
            if (FindFirst) ds.first();
            else ++c;
            while (!hit && !IsStop) {
                for (; c < n && !hit; ++c)
                    if (test(c)) {
                        hit = true;
                        LastFoundIndex = c;
                    }
                if (hit) break;
                ds.next();
                if (ds.eof()) break;
                // Lets a click on the stop button or Escape through; without it IsStop could not
                // change during the loop.
                QCoreApplication::processEvents();
                c = 0;
            }
        } else {
            // Backward starts one place left of the selected cell. From position 0 this gives -1,
            // so the current record is passed over and the previous one is searched from its last
            // column.
            int c = selected < 0 ? n - 1 : selected - 1;
            while (!hit && !IsStop) {
                for (; c >= 0 && !hit; --c)
                    if (test(c)) {
                        hit = true;
                        LastFoundIndex = c;
                    }
                if (hit) break;
                if (ds.recNo() <= 1) break;
                ds.prior();
                c = n - 1;
                QCoreApplication::processEvents();
            }
        }
    } catch (...) {
        // An error ends the walk as a miss, so the record, the handler and the controls are still
        // restored below.
        hit = false;
    }
    if (!hit) {
        ds.setRecNo(start);
        LastFoundIndex = -1;
    }
    ds.afterScroll = std::move(scroll);
    ds.enableControls();
    if (hit) {
        // Record numbers count from 1 and model rows from 0: record 7 is row 6. LastFoundIndex is
        // a shown position and is turned back into a column number.
        g.setCurrentIndex(g.DataModel()->index(ds.recNo() - 1, g.ColumnAtPosition(LastFoundIndex)));
        if (ds.afterScroll) ds.afterScroll(ds);
    }
    Kapat->setText(tr_(&g, QStringLiteral("Kapat")));
    IsStop = false;
    Finding = false;
    FindFirst = false;
    if (!hit) {
        if (TZtGenelCmp* genel = g.ZtGenel1() ? g.ZtGenel1() : VarsayilanGenelCmp)
            genel->MesajBilgi(genel->_(QStringLiteral("Aranan kelime bulunamadı.")), 2, this);
    }
    Timer1->start(hit ? 10 : 2000);
    return hit;
}

void TZTDG_FindDialogF::timerTick() {
    Timer1->stop();
    // The grid or this window may have gone since the timer was started; DBGrid is a QPointer and
    // is then null.
    if (!isVisible() || !DBGrid) return;
    // The grid's document window comes to the front (restored when minimised).
    for (QWidget* w = DBGrid; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->isMinimized()) sub->showNormal();
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            break;
        }
    DBGrid->window()->activateWindow();
}
