/*
 * Lets the user select, drag, size, create, delete and store live widgets at run time. While
 * designing is on, the stage filters the events of its descendants, so mouse events meant for a
 * control land in mouse(), which picks a mode on press, applies it on move and ends it on release.
 * The selection in targets_ is the shared state: the overlay paints it, the inspector shows its
 * first entry, and the clipboard and delete calls work on it. SetTargets and UpdateControl report
 * changes through callbacks, which refresh an attached inspector. Saving, loading, copying and the
 * palette need a Streamer.
 */
#include "ui/designer/DsnStage.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace {
constexpr int kGrip = 5;

// The order is a contract with the switch in mouse(): 0 is the top left corner, then clockwise to
// 7, the middle of the left edge. Each grip is centred on its point, so a corner at (10, 10) gives
// a square covering 8 to 12 both ways.
QList<QRect> gripRects(const QRect& r) {
    const int h = kGrip / 2;
    const int cx = r.center().x(), cy = r.center().y();
    QList<QRect> g;
    for (const QPoint& p : {r.topLeft(), QPoint(cx, r.top()), r.topRight(), QPoint(r.right(), cy), r.bottomRight(),
                            QPoint(cx, r.bottom()), r.bottomLeft(), QPoint(r.left(), cy)})
        g << QRect(p.x() - h, p.y() - h, kGrip, kGrip);
    return g;
}
} // namespace

// Draws the grips over everything on the stage; the mouse goes through it.
class TDsnGrips : public QWidget {
public:
    explicit TDsnGrips(TDsnStage* stage) : QWidget(stage), stage_(stage) {
        // The qt_ prefix marks a widget that ControlOf does not take for a designable control.
        setObjectName(QStringLiteral("qt_dsn_grips"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (QWidget* t : stage_->TargetList()) {
            const QRect r = stage_->onStage(t);
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // A one pixel pen draws one pixel past the rectangle's width and height, so the
            // outline is shrunk to stay within the control's own area.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // Black grips mark the first selected control, the one whose values the inspector
            // shows; the others get dark gray.
            for (const QRect& g : gripRects(r)) p.fillRect(g, t == stage_->Targets(0) ? Qt::black : Qt::darkGray);
        }
        if (!stage_->bandRect_.isNull()) {
            p.setPen(QPen(Qt::gray, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(stage_->bandRect_);
        }
    }

private:
    TDsnStage* stage_;
};

TDsnStage::TDsnStage(QWidget* form) : QWidget(form) {
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(form->rect());
    // The form's resize events reach eventFilter, which keeps the stage as large as the form.
    form->installEventFilter(this);
    grips_ = new TDsnGrips(this);
    grips_->setGeometry(rect());
    // The stage filters itself too, so a press on its empty area and the Delete key take the same
    // path as events of the controls.
    installEventFilter(this);
    show();
}

// With follow_ false no filter goes on Parent, and the stage keeps its size until someone resizes
// it.
TDsnStage::TDsnStage(QWidget* Parent, QSize Size) : QWidget(Parent), follow_(false) {
    setFocusPolicy(Qt::StrongFocus);
    resize(Size);
    grips_ = new TDsnGrips(this);
    grips_->setGeometry(rect());
    installEventFilter(this);
    show();
}

TDsnStage::~TDsnStage() {
    if (QWidget* f = parentWidget(); f && follow_) f->removeEventFilter(this);
    // the controls leave the stage before it goes; whatever still watches stops
    for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

int TDsnStage::TargetsCount() const { return int(TargetList().size()); }

// The index counts living targets only, so it can shift when a selected control is destroyed;
// outside the range the result is null.
QWidget* TDsnStage::Targets(int i) const {
    const QList<QWidget*> l = TargetList();
    return i >= 0 && i < l.size() ? l[i] : nullptr;
}

// The entries are QPointers, so a control destroyed elsewhere drops out here without any notice to
// the stage.
QList<QWidget*> TDsnStage::TargetList() const {
    QList<QWidget*> r;
    for (const QPointer<QWidget>& t : targets_)
        if (t) r << t;
    return r;
}

// Null entries and duplicates are dropped and the order is kept, which decides who is first.
// OnUpdate fires before OnSelectionChange, and both fire even when the new list equals the old
// one.
void TDsnStage::SetTargets(const QList<QWidget*>& list) {
    targets_.clear();
    for (QWidget* w : list)
        if (w && !targets_.contains(w)) targets_ << w;
    UpdateControl();
    if (OnSelectionChange) OnSelectionChange();
}

// The position of w is relative to its parent, so the parent does the mapping. The parent must be
// the stage or lie inside it, as mapTo requires; a null or parentless widget gives an empty
// rectangle.
QRect TDsnStage::onStage(QWidget* w) const {
    if (!w || !w->parentWidget()) return {};
    return QRect(w->parentWidget()->mapTo(const_cast<TDsnStage*>(this), w->pos()), w->size());
}

void TDsnStage::UpdateControl() {
    grips_->setGeometry(rect());
    // Controls added after the overlay are stacked above it and would hide the grips without this.
    grips_->raise();
    grips_->update();
    if (OnUpdate) OnUpdate();
}

void TDsnStage::SetDesigning(bool Value) {
    designing_ = Value;
    // Covers the controls already present; those added later are picked up by the ChildAdded case
    // of eventFilter.
    if (Value)
        for (QWidget* w : findChildren<QWidget*>()) watch(w);
    else
        for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
    // The selection exists only for designing, so it is emptied on the way out, which also blanks
    // an attached inspector.
    if (!Value) ClearTargets();
    UpdateControl();
}

// May be called again for the same widget: it ends up with a single filter. The overlay is left
// out, as it is no control to design.
void TDsnStage::watch(QWidget* w) {
    if (w == grips_) return;
    w->removeEventFilter(this);
    w->installEventFilter(this);
}

void TDsnStage::resizeEvent(QResizeEvent*) {
    UpdateControl();
    if (OnResize) OnResize();
}

// Direct children only: nested controls travel with their parent when saved, and separate windows
// such as dialogs are skipped.
QList<QWidget*> TDsnStage::StageControls() const {
    QList<QWidget*> r;
    for (QObject* c : children())
        if (auto* w = qobject_cast<QWidget*>(c); w && w != grips_ && !w->isWindow()) r << w;
    return r;
}

void TDsnStage::CopyToClipboard() {
    if (!Streamer || TargetList().isEmpty()) return;
    auto* m = new QMimeData;
    m->setData(MimeType, Streamer->Save(TargetList()));
    QApplication::clipboard()->setMimeData(m);
}

// The clipboard gets the whole selection, while the removal still asks OnDeleteQuery for each
// control, so a refused one is copied and stays.
void TDsnStage::CutToClipboard() {
    CopyToClipboard();
    DeleteSelected();
}

void TDsnStage::PasteFromClipboard() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!Streamer || !m || !m->hasFormat(MimeType)) return;
    QWidget* first = Targets(0);
    // With a selected panel that IsContainer accepts, the paste goes into the panel; with a
    // selected button that it does not accept, beside the button; with no selection, onto the
    // stage itself.
    QWidget* parent = first && IsContainer && IsContainer(first) ? first : first ? first->parentWidget() : this;
    if (!parent) parent = this;
    const QList<QWidget*> made = Streamer->Load(m->data(MimeType), parent, true);
    if (designing_)
        for (QWidget* w : made) {
            watch(w);
            // ChildAdded reports one widget at a time, so the descendants of each pasted control
            // are watched explicitly.
            for (QWidget* d : w->findChildren<QWidget*>()) watch(d);
        }
    for (QWidget* w : made) w->show();
    SetTargets(made);
}

void TDsnStage::DeleteSelected() {
    const QList<QWidget*> l = TargetList();
    QList<QWidget*> gone;
    for (QWidget* w : l) {
        // Starts as a refusal: without an OnDeleteQuery handler nothing is deleted.
        bool can = false;
        if (OnDeleteQuery) OnDeleteQuery(w, can);
        if (can) gone << w;
    }
    if (gone.isEmpty()) return;
    QList<QWidget*> keep;
    for (QWidget* w : l)
        if (!gone.contains(w)) keep << w;
    // Emptied before the first deletion, so the grips and the inspector do not work on controls
    // that are on their way out.
    targets_.clear();
    for (QWidget* w : gone) {
        bool inside = false; // goes with a selected parent
        // Deleting a parent takes its children along. With a panel and a button inside it both
        // marked, only the panel is passed to Delete, and the button is not deleted a second time.
        for (QWidget* p = w->parentWidget(); p && !inside; p = p->parentWidget()) inside = gone.contains(p);
        if (inside) continue;
        if (Streamer) Streamer->Delete(w);
        else {
            w->hide();
            w->deleteLater();
        }
    }
    SetTargets(keep);
}

void TDsnStage::SaveToFile(const QString& FileName) {
    if (!Streamer) throw std::runtime_error("no streamer");
    // Saving ends the current selection, so callers that want it back must keep the list
    // themselves.
    ClearTargets();
    const QByteArray data = Streamer->Save(StageControls());
    // unbuffered: a write the disk cuts short is seen here, before the commit
    QSaveFile f(FileName);
    // Any failed step throws before the commit has replaced the target, so an existing file keeps
    // its content.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(f.errorString().toStdString());
}

void TDsnStage::LoadFromFile(const QString& FileName) {
    if (!Streamer) throw std::runtime_error("no streamer");
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
    const QByteArray data = f.readAll();
    // Must be read before Load: the new controls are also made on the stage and would otherwise be
    // listed, and deleted, with the old ones.
    const QList<QWidget*> old = StageControls();
    const QList<QWidget*> made = Streamer->Load(data, this, false); // throws before anything changed
    ClearTargets();
    for (QWidget* w : old) Streamer->Delete(w);
    if (designing_)
        for (QWidget* w : made) {
            watch(w);
            for (QWidget* d : w->findChildren<QWidget*>()) watch(d);
        }
    // The loaded controls are newer siblings of the overlay and lie above it until it is raised.
    grips_->raise();
}

void TDsnStage::create(QWidget* container, const QPoint& stagePos) {
    QWidget* t = PaletteTemplate;
    // Cleared first, so one palette choice yields at most one creation even if a callback below
    // leads to another press.
    PaletteTemplate = nullptr;
    if (!Streamer || !t) return;
    QWidget* one = Streamer->CreateFrom(t, container);
    const QList<QWidget*> made = one ? QList<QWidget*>{one} : QList<QWidget*>{};
    for (QWidget* w : made) {
        // The click is in stage coordinates while move() wants those of the parent, so the new
        // control's top left corner lands where the user pressed.
        if (QWidget* p = w->parentWidget()) w->move(p->mapFrom(this, stagePos));
        w->show();
        if (designing_) {
            watch(w);
            for (QWidget* d : w->findChildren<QWidget*>()) watch(d);
        }
        if (OnCreateObject) OnCreateObject(w);
    }
    if (OnPaletteDone) OnPaletteDone();
    UpdateControl();
}

// Climbs from the pressed widget to the nearest ancestor with a name of its own. Unnamed parts and
// those Qt names with qt_, such as the line edit inside a spin box, thus count as their owner.
QWidget* TDsnStage::ControlOf(QWidget* w) const {
    for (QWidget* c = w; c && c != this; c = c->parentWidget()) {
        if (c == grips_) return nullptr;
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) return c;
    }
    return nullptr;
}

// Returns the grip index from gripRects, or -1 with target left untouched. Where grips of several
// controls overlap, the one selected earliest wins.
int TDsnStage::gripAt(const QPoint& stagePos, QWidget** target) const {
    for (QWidget* t : TargetList()) {
        const QList<QRect> g = gripRects(onStage(t));
        for (int i = 0; i < g.size(); ++i)
            if (g[i].adjusted(-1, -1, 1, 1).contains(stagePos)) {
                *target = t;
                return i;
            }
    }
    return -1;
}

bool TDsnStage::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && follow_) {
        if (e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        // The form itself is only observed: its events go on to it unchanged.
        return false;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !designing_) return false;
    switch (e->type()) {
    case QEvent::ChildAdded:
        if (auto* c = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) {
            watch(c);
            // A control may arrive with children already in it, and their presses have to be
            // caught as well.
            for (QWidget* d : c->findChildren<QWidget*>()) watch(d);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        return mouse(w, e);
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        // Swallowed, so that a control neither opens its own menu nor scrolls its value while
        // being designed.
        return true;
    case QEvent::KeyPress:
        // Only the stage's own key press counts; a press of the mouse gives it the focus for this
        // reason.
        if (o == this && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            DeleteSelected(); // only what the delete query allows
            return true;
        }
        return false;
    default:
        return false;
    }
}

// A distance in whole steps, truncated toward zero.
static int stepped(int d, int step) { return step > 1 ? d / step * step : d; }

// Returns true throughout, so no mouse event reaches a control while designing. A press sets mode_
// and the starting values, moves are measured from that press, and the release settles the band,
// reports a change and resets the state.
bool TDsnStage::mouse(QWidget* w, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint pos = w->mapTo(this, m->position().toPoint());
    const QPoint global = m->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress) {
        setFocus(Qt::MouseFocusReason);
        QWidget* t = ControlOf(w);
        if (m->button() == Qt::RightButton) {
            // A right click on a member of a multiple selection keeps the whole selection for the
            // menu.
            if (t && !targets_.contains(t)) SetTargets({t});
            if (CoverMenu) CoverMenu->popup(global);
            return true;
        }
        if (m->button() != Qt::LeftButton) return true;
        pressAt_ = pos;
        pressGlobal_ = global;
        changed_ = false;
        // Comes before the grips and the selection. A press anywhere but on a container leaves the
        // template waiting and is handled as an ordinary press.
        if (PaletteTemplate && t && IsContainer && IsContainer(t)) {
            create(t, pos);
            mode_ = Idle;
            return true;
        }
        QWidget* sized = nullptr;
        // Tested before the control under the mouse, since a grip sticks out over neighbours and
        // the empty stage.
        const int g = gripAt(pos, &sized);
        if (g >= 0) {
            mode_ = Sizing;
            grip_ = g;
            sized_ = sized;
            sizedFrom_ = sized->geometry();
            return true;
        }
        // A container starts a band instead of a drag. With Shift it falls through to the toggle
        // below, the way to add a container to the selection.
        if (!t || (IsContainer && IsContainer(t) && !(m->modifiers() & Qt::ShiftModifier))) {
            mode_ = Band;
            container_ = t;
            // With Shift the old selection stays, and the release adds the banded controls to it.
            if (!(m->modifiers() & Qt::ShiftModifier) && !t) ClearTargets();
            bandRect_ = QRect(pos, QSize(1, 1));
            grips_->update();
            return true;
        }
        if (m->modifiers() & Qt::ShiftModifier) {
            QList<QWidget*> l = TargetList();
            if (l.contains(t)) l.removeAll(t);
            else l << t;
            SetTargets(l);
            mode_ = Idle;
            return true;
        }
        // Pressing a control that is already selected keeps the group, so all of it can be dragged
        // together.
        if (!targets_.contains(t)) SetTargets({t});
        mode_ = Moving;
        movedFrom_.clear();
        for (QWidget* c : TargetList()) {
            bool can = true;
            if (OnMoveQuery) OnMoveQuery(c, can);
            // Start positions are noted once per press, and a control refused by OnMoveQuery is
            // left out, so it stays put while the rest of the selection moves.
            if (can) movedFrom_ << qMakePair(QPointer<QWidget>(c), c->pos());
        }
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        // Measured in screen coordinates from the press, not from the last move: the control
        // sliding under the mouse does not disturb it, and step rounding does not add up. With
        // step 8, a total of 7 moves nothing and 9 moves 8.
        const QPoint total = global - pressGlobal_;
        const QPoint d(stepped(total.x(), MoveStepX), stepped(total.y(), MoveStepY));
        if (mode_ == Moving) {
            for (const auto& [c, from] : movedFrom_)
                if (c && c->pos() != from + d) {
                    c->move(from + d);
                    // Stays set once anything moved, so a drag that returns to its start still
                    // ends in OnMoved.
                    changed_ = true;
                }
            UpdateControl();
        } else if (mode_ == Sizing && sized_) {
            // Begins again from the geometry at the press on each move, with the edges opposite
            // the grip held fixed.
            QRect r = sizedFrom_;
            switch (grip_) {
            case 0: r.setTopLeft(r.topLeft() + d); break;
            case 1: r.setTop(r.top() + d.y()); break;
            case 2: r.setTopRight(r.topRight() + d); break;
            case 3: r.setRight(r.right() + d.x()); break;
            case 4: r.setBottomRight(r.bottomRight() + d); break;
            case 5: r.setBottom(r.bottom() + d.y()); break;
            case 6: r.setBottomLeft(r.bottomLeft() + d); break;
            default: r.setLeft(r.left() + d.x()); break;
            }
            // An edge dragged past its opposite is ignored and the last valid size stays. A
            // control at x 10, 50 wide, whose right edge is pulled 60 to the left would get width
            // -10, so it is not applied.
            if (r.width() >= 1 && r.height() >= 1 && r != sized_->geometry()) {
                sized_->setGeometry(r);
                changed_ = true;
            }
            UpdateControl();
        } else if (mode_ == Band) {
            bandRect_ = QRect(pressAt_, pos).normalized();
            grips_->update();
        }
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (mode_ == Band) {
            const QRect r = QRect(pressAt_, pos).normalized();
            bandRect_ = QRect();
            grips_->update();
            QWidget* inside = container_ ? container_.data() : this;
            // Both corners count, so a release on the press point gives a 1 by 1 band. One pixel
            // of travel gives 2 and still selects the container; two pixels give 3 and make it a
            // real band.
            if (container_ && r.width() < 3 && r.height() < 3) {
                SetTargets({container_});
            } else {
                // A band inside a container replaces the selection; on the bare stage it adds to
                // what the press left selected.
                QList<QWidget*> l = container_ ? QList<QWidget*>() : TargetList();
                for (QObject* c : inside->children()) {
                    auto* cw = qobject_cast<QWidget*>(c);
                    // Hidden children cannot be seen under the band and are not picked up.
                    if (!cw || cw == grips_ || !ControlOf(cw) || cw->isHidden()) continue;
                    if (r.intersects(onStage(cw)) && !l.contains(cw)) l << cw;
                }
                SetTargets(l);
            }
        }
        // Taken before the reset below. OnMoved then runs with the drag state already cleared.
        const bool moved = changed_ && (mode_ == Moving || mode_ == Sizing);
        mode_ = Idle;
        sized_ = nullptr;
        container_ = nullptr;
        changed_ = false;
        if (moved && OnMoved) OnMoved();
        return true;
    }
    return true; // double clicks never reach the controls
}

TDsnDpRegister::TDsnDpRegister(QObject* owner, TDsnStage* stage, TDsnInspector* inspector)
    : QObject(owner), stage_(stage), inspector_(inspector) {
    if (inspector_) inspector_->SetStage(stage);
}

// The register's flag is set even when the stage is gone, so Designing() reports the last request.
void TDsnDpRegister::SetDesigning(bool Value) {
    designing_ = Value;
    if (stage_) stage_->SetDesigning(Value);
}

void TDsnDpRegister::ClearSelect() {
    if (stage_) stage_->ClearTargets();
}

// Adds to the selection and never removes from it; call ClearSelect on the register first for a
// fresh one.
void TDsnSelect::Select(QWidget* Control) {
    if (!reg_ || !reg_->Stage()) return;
    QList<QWidget*> l = reg_->Stage()->TargetList();
    if (!l.contains(Control)) l << Control;
    reg_->Stage()->SetTargets(l);
}

// Collects the whole list before one SetTargets call, so the callbacks run once and not for each
// control.
void TDsnSelect::MultipleSelect(const QList<QWidget*>& List) {
    if (!reg_ || !reg_->Stage()) return;
    QList<QWidget*> l = reg_->Stage()->TargetList();
    for (QWidget* w : List)
        if (!l.contains(w)) l << w;
    reg_->Stage()->SetTargets(l);
}

TDsnInspector::TDsnInspector(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("DsnInspector"));
    setWindowTitle(QStringLiteral("Özellikler"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(6, 2, this);
    table_->setObjectName(QStringLiteral("TableProps"));
    table_->horizontalHeader()->setVisible(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The row order is shared with the value list in Refresh and the switch in edited(); all three
    // have to change together.
    const char* names[] = {"Left", "Top", "Width", "Height", "TabOrder", "TabStop"};
    for (int i = 0; i < 6; ++i) {
        auto* n = new QTableWidgetItem(QString::fromLatin1(names[i]));
        n->setFlags(Qt::ItemIsEnabled);
        table_->setItem(i, 0, n);
        table_->setItem(i, 1, new QTableWidgetItem);
    }
    lay->addWidget(table_);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Filling the table also raises itemChanged; only changes made outside Refresh count as
        // edits.
        if (!filling_ && it->column() == 1) edited(it->row());
    });
    resize(200, 300);
}

void TDsnInspector::SetStage(TDsnStage* stage) {
    stage_ = stage;
    if (stage) {
        // A handler set earlier is kept and runs first. The guarded pointer lets the stage outlive
        // the inspector.
        auto prev = stage->OnSelectionChange;
        QPointer<TDsnInspector> self(this);
        stage->OnSelectionChange = [self, prev] {
            if (prev) prev();
            if (self) self->Refresh();
        };
        stage->OnUpdate = [self] {
            if (self) self->Refresh();
        };
    }
    Refresh();
}

// Walks the window's focus chain, which also holds foreign widgets and grandchildren, and picks
// out the direct children. The walk ends at the parent, when all are found, or after one full
// round.
QList<QWidget*> TDsnInspector::TabChain(QWidget* parent) {
    QList<QWidget*> r;
    if (!parent) return r;
    QList<QWidget*> kids;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids << w;
    for (QWidget* w = parent->nextInFocusChain(); w && w != parent && r.size() < kids.size();
         w = w->nextInFocusChain()) {
        if (kids.contains(w) && !r.contains(w)) r << w;
        if (w->nextInFocusChain() == parent->nextInFocusChain()) break;
    }
    // Children the walk did not meet go to the end, so each child has a place.
    for (QWidget* w : kids)
        if (!r.contains(w)) r << w;
    return r;
}

int TDsnInspector::TabOrder(QWidget* w) { return w ? int(TabChain(w->parentWidget()).indexOf(w)) : -1; }

// Takes w out, puts it back at the wanted place and links the neighbours again. In A, B, C, D,
// moving D to 1 gives A, D, B, C. After the removal 3 is the last place, so 99 becomes 3 and -5
// becomes 0.
void TDsnInspector::SetTabOrder(QWidget* w, int order) {
    if (!w || !w->parentWidget()) return;
    QList<QWidget*> chain = TabChain(w->parentWidget());
    chain.removeAll(w);
    chain.insert(qBound(0, order, int(chain.size())), w);
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TDsnInspector::Refresh() {
    // Without the flag, each setText and setFlags below would come back through itemChanged and be
    // written to the controls as an edit.
    filling_ = true;
    QWidget* t = stage_ ? stage_->Targets(0) : nullptr;
    const QStringList v = t ? QStringList{QString::number(t->x()), QString::number(t->y()), QString::number(t->width()),
                                          QString::number(t->height()), QString::number(TabOrder(t)),
                                          (t->focusPolicy() & Qt::TabFocus) ? QStringLiteral("True")
                                                                            : QStringLiteral("False")}
                            : QStringList(6, QString());
    for (int i = 0; i < 6; ++i) {
        table_->item(i, 1)->setText(v[i]);
        table_->item(i, 1)->setFlags(t ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable
                                       : Qt::ItemIsEnabled);
    }
    filling_ = false;
}

void TDsnInspector::edited(int row) {
    if (!stage_) return;
    const QString text = table_->item(row, 1)->text().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    // Each selected control gets the value but keeps its other geometry: typing 10 for Left lines
    // up all left edges and leaves the tops alone.
    for (QWidget* t : stage_->TargetList()) {
        QRect g = t->geometry();
        switch (row) {
        case 0: if (ok) g.moveLeft(n); break;
        case 1: if (ok) g.moveTop(n); break;
        case 2: if (ok && n > 0) g.setWidth(n); break;
        case 3: if (ok && n > 0) g.setHeight(n); break;
        case 4: if (ok) SetTabOrder(t, n); break;
        default: {
            const bool on = text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
            // Only the Tab bit changes, so a control that takes focus by click still does. Any
            // text other than True or 1 switches the bit off.
            t->setFocusPolicy(on ? Qt::FocusPolicy(t->focusPolicy() | Qt::TabFocus)
                                 : Qt::FocusPolicy(t->focusPolicy() & ~Qt::TabFocus));
        }
        }
        if (row < 4) t->setGeometry(g);
    }
    // Brings the grips to the new places and, through OnUpdate, refills the table, so a rejected
    // entry such as a width of 0 gives way to the real value.
    stage_->UpdateControl();
}
