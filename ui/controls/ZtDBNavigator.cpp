/*
 * Shows a row of buttons that move through one dataset and change it. A Link on the data source
 * and a wrapper around its onDataChange both end in UpdateButtons, which enables the buttons by
 * the dataset's state. Clicks enter at BtnClick: the four moves go to step, which hands them to
 * DsPriorNext in table mode and otherwise to standard, while the other buttons go straight to
 * standard. Two outside actions can also call step for prior and next.
 */
#include "ui/controls/ZtDBNavigator.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"

#include <QAction>
#include <algorithm>

namespace {
// The three tables are indexed by TNavigateBtn and must keep its order; the loops over ten buttons
// depend on their length too.
const char* const kNames[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh"};
const char* const kHints[] = {"İlk Kayıt", "Önceki Kayıt", "Sonraki Kayıt", "Son Kayıt", "Kayıt Ekle",
                              "Kayıt Sil", "Kayıt Düzenle", "Kaydet", "Vazgeç", "Yenile"};
const char* const kGlyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "✎", "✓", "✗", "⟳"};
} // namespace

// Hears the bound dataset's state changes.
class TZtDBNavigator::Link : public db::DataLink {
public:
    explicit Link(TZtDBNavigator& n) : nav(n) {}
    void activeChanged() override { nav.UpdateButtons(); }
    void dataSetChanged() override { nav.UpdateButtons(); }
    void dataSetScrolled() override { nav.UpdateButtons(); }
    void stateChanged() override { nav.UpdateButtons(); }
    TZtDBNavigator& nav;
};

TUserSpeedButton::TUserSpeedButton(QWidget* navigator) : QToolButton(navigator) {
    setObjectName(navigator->objectName() + QStringLiteral("ZtUserButton"));
    setText(QStringLiteral("User Button"));
    setAutoRaise(true);
    setFixedWidth(50);
    hide();
}

TZtDBNavigator::TZtDBNavigator(QWidget* parent) : QWidget(parent), FLink(std::make_unique<Link>(*this)) {
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        b->setText(QString::fromUtf8(kGlyphs[i]));
        b->setToolTip(QString::fromUtf8(kHints[i]));
        b->setAutoRaise(true);
        const auto which = TNavigateBtn(i);
        connect(b, &QToolButton::clicked, this, [this, which] { BtnClick(which); });
        FButtons[i] = b;
        FVisible.insert(which);
    }
    FUserButton = new TUserSpeedButton(this);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(240, 25);
    // The navigator may be named after construction, so the user button's derived name is rebuilt
    // at each change.
    connect(this, &QObject::objectNameChanged, this,
            [this] { FUserButton->setObjectName(objectName() + QStringLiteral("ZtUserButton")); });
    UpdateButtons();
}

TZtDBNavigator::~TZtDBNavigator() {
    if (db::DataSource* s = DataSource()) {
        s->removeLink(FLink.get());
        // The installed handler captures this navigator and must not stay behind in a data source
        // that outlives it.
        if (FDataChangeReplaced) s->onDataChange = FOldDataChange;
    }
}

db::DataSource* TZtDBNavigator::DataSource() const { return FLink->source(); }

// The navigator's own component goes before the shared default; both may be null, so callers test
// the result.
TZtGenelCmp* TZtDBNavigator::genel() const { return FZtGenel ? FZtGenel : VarsayilanGenelCmp; }

void TZtDBNavigator::SetComponent(TZtGenelCmp* ZtGenelCmp) {
    FZtGenel = ZtGenelCmp;
    UpdateButtons();
}

void TZtDBNavigator::SetFilterDs(db::DataSet* Value) {
    FFilterDs = Value;
    UpdateButtons();
}

void TZtDBNavigator::SetDataSource(db::DataSource* Value) {
    db::DataSource* alt = DataSource();
    if (Value == alt) return;
    if (alt) {
        alt->removeLink(FLink.get());
        if (FDataChangeReplaced) alt->onDataChange = FOldDataChange;
    }
    FDataChangeReplaced = false;
    if (Value) {
        Value->addLink(FLink.get());
        // The earlier handler is saved before it is replaced, keeps running first inside the
        // wrapper, and is put back when the source changes or the navigator goes.
        FOldDataChange = Value->onDataChange;
        FDataChangeReplaced = true;
        Value->onDataChange = [this](db::DataSource& s, db::Field* f) {
            if (FOldDataChange) FOldDataChange(s, f);
            UpdateButtons();
        };
    }
    UpdateButtons();
}

void TZtDBNavigator::SetVisibleButtons(const QSet<TNavigateBtn>& Value) {
    FVisible = Value;
    // Tells the surrounding layout that the size hint changed; the row is laid out directly as
    // well, since the navigator's size may stay the same and bring no resize event.
    updateGeometry();
    layoutButtons();
}

void TZtDBNavigator::SetZt_PriorControl(QAction* a) {
    // Cuts the former action off, so that it no longer moves the dataset once another or none is
    // set.
    disconnect(FPriorLink);
    FPriorControl = a;
    if (a) FPriorLink = connect(a, &QAction::triggered, this, [this, a] { step(a, nbPrior); });
}

void TZtDBNavigator::SetZt_NextControl(QAction* a) {
    disconnect(FNextLink);
    FNextControl = a;
    if (a) FNextLink = connect(a, &QAction::triggered, this, [this, a] { step(a, nbNext); });
}

void TZtDBNavigator::SetUserButtonVisible(bool Visible) {
    FUserButton->setVisible(Visible);
    updateGeometry();
    layoutButtons();
}

bool TZtDBNavigator::TableMode() const {
    db::DataSet* ds = DataSource() ? DataSource()->dataSet() : nullptr;
    return Zt_DsPriorNext && ds && ds->active() && dynamic_cast<TZtAdQuery*>(ds) && !Zt_Table.trimmed().isEmpty() &&
           !Zt_BlKodu.trimmed().isEmpty() && genel();
}

void TZtDBNavigator::UpdateButtons() {
    db::DataSet* ds = DataSource() ? DataSource()->dataSet() : nullptr;
    // False without a dataset, so the ds calls behind it are not reached with null.
    const bool active = isEnabled() && ds && ds->active();
    const bool editing = active && ds->editing();
    const bool table = TableMode();
    // In table mode the four moves stay enabled whatever bof and eof say of the loaded dataset.
    FButtons[nbFirst]->setEnabled(table || (active && !ds->bof()));
    FButtons[nbPrior]->setEnabled(table || (active && !ds->bof()));
    FButtons[nbNext]->setEnabled(table || (active && !ds->eof()));
    FButtons[nbLast]->setEnabled(table || (active && !ds->eof()));
    FButtons[nbInsert]->setEnabled(active);
    // bof and eof together mean an empty dataset, with nothing to delete.
    FButtons[nbDelete]->setEnabled(active && !editing && !(ds->bof() && ds->eof()));
    FButtons[nbEdit]->setEnabled(active && !editing);
    FButtons[nbPost]->setEnabled(editing);
    FButtons[nbCancel]->setEnabled(editing);
    FButtons[nbRefresh]->setEnabled(active);
}

void TZtDBNavigator::BtnClick(TNavigateBtn b) {
    // Relies on First, Prior, Next and Last being the lowest values of the enumeration.
    if (b <= nbLast)
        step(FButtons[b], b);
    else
        standard(b);
}

void TZtDBNavigator::step(QObject* Sender, TNavigateBtn b) {
    platform::runAtBoundary([&] {
        // Runs before TableMode() is asked, so settings the handler changes already count for this
        // step.
        if (Zt_PriorNextChange) Zt_PriorNextChange(Sender);
        if (TableMode()) {
            // TableMode() has checked the source, the dataset and this cast, so none of them is
            // null here.
            auto* ds = dynamic_cast<TZtAdQuery*>(DataSource()->dataSet());
            const bool byAction = Sender == FPriorControl.data() || Sender == FNextControl.data();
            // A step from an action passes the actions as the prior and next pair, with the button
            // filling in for one that is unset; a step from a button passes the buttons. The
            // sender is thus one of the objects handed over.
            QObject* prior = byAction && FPriorControl ? static_cast<QObject*>(FPriorControl) : FButtons[nbPrior];
            QObject* next = byAction && FNextControl ? static_cast<QObject*>(FNextControl) : FButtons[nbNext];
            QObject* sender = b == nbFirst ? FButtons[nbFirst] : b == nbLast ? FButtons[nbLast] : b == nbPrior ? prior : next;
            genel()->DsPriorNext(FFilterDs, *ds, sender, FButtons[nbFirst], FButtons[nbLast], prior, next,
                                 FButtons[nbPrior], FButtons[nbNext], Zt_Table, Zt_BlKodu, Zt_EkSart);
        } else {
            standard(b);
        }
        return true;
    });
    UpdateButtons();
}

void TZtDBNavigator::standard(TNavigateBtn b) {
    db::DataSet* ds = DataSource() ? DataSource()->dataSet() : nullptr;
    // Reached from step as well as from BtnClick, so a missing or closed dataset is turned away
    // here for both.
    if (!ds || !ds->active()) return;
    platform::runAtBoundary([&] {
        switch (b) {
        case nbFirst: ds->first(); break;
        case nbPrior: ds->prior(); break;
        case nbNext: ds->next(); break;
        case nbLast: ds->last(); break;
        case nbInsert: ds->insert(); break;
        case nbDelete:
            // With ConfirmDelete set and no component to ask the question, the record is kept.
            if (!ConfirmDelete || (genel() && genel()->MesajGosterONAY(mtKayitSil) == mrYes)) ds->remove();
            break;
        case nbEdit: ds->edit(); break;
        case nbPost: ds->post(); break;
        case nbCancel: ds->cancel(); break;
        case nbRefresh: ds->refresh(); break;
        }
        return true;
    });
    UpdateButtons();
}

QSize TZtDBNavigator::sizeHint() const {
    int w = 0, h = 0;
    for (int i = 0; i < 10; ++i) {
        if (!FVisible.contains(TNavigateBtn(i))) continue;
        const QSize b = FButtons[i]->sizeHint();
        w += std::max(b.width(), 24);
        h = std::max(h, b.height());
    }
    // isVisibleTo answers for the time when the navigator itself is shown, so the hint is right
    // before the first show too.
    if (FUserButton->isVisibleTo(this)) {
        w += FUserButton->width();
        h = std::max(h, FUserButton->sizeHint().height());
    }
    h = std::max(h, 25);
    return {w + 2 * BorderWidth, h + 2 * BorderWidth};
}

QSize TZtDBNavigator::minimumSizeHint() const {
    const QSize s = sizeHint();
    int n = 0;
    for (int i = 0; i < 10; ++i)
        if (FVisible.contains(TNavigateBtn(i))) ++n;
    // Each button may shrink to 16 pixels here, against at least 24 in sizeHint; the user button
    // keeps its full width.
    return {n * 16 + 2 * BorderWidth + (FUserButton->isVisibleTo(this) ? FUserButton->width() : 0), s.height()};
}

void TZtDBNavigator::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutButtons();
}

void TZtDBNavigator::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    layoutButtons();
}

// The visible buttons share the width; the remaining pixels go one by one,
// spread by an accumulator that starts at half the count.
void TZtDBNavigator::layoutButtons() {
    const int h = height() - 2 * BorderWidth;
    int available = width() - 2 * BorderWidth;
    if (FUserButton->isVisibleTo(this)) {
        available -= FUserButton->width();
        FUserButton->setGeometry(width() - BorderWidth - FUserButton->width(), BorderWidth, FUserButton->width(), h);
    }
    int n = 0;
    for (int i = 0; i < 10; ++i)
        if (FVisible.contains(TNavigateBtn(i))) ++n;
    if (n == 0) return;
    // For 4 buttons in 102 pixels w is 25 and r is 2. acc starts at 2 and runs 0, -2 (one pixel
    // more, back to 2), 0, -2, so the widths are 25, 26, 25, 26 and fill the row exactly.
    const int w = available / n, r = available % n;
    int acc = n / 2, x = BorderWidth;
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = FButtons[i];
        if (!FVisible.contains(TNavigateBtn(i))) {
            b->hide();
            b->setGeometry(-100, -100, b->width(), b->height()); // out of the visible row
            continue;
        }
        int bw = w;
        acc -= r;
        if (acc < 0) {
            ++bw;
            acc += n;
        }
        b->setGeometry(x, BorderWidth, bw, h);
        b->show();
        x += bw;
    }
}

void RegisterNavigatorFormRule() {
    // Keeps a repeated call from registering the rule twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFormWalkRule(&TZtDBNavigator::staticMetaObject, 30, [](TZtFormWalkState& s, QObject* o) {
        s.Genel.NavigatorResimAktar(static_cast<QWidget*>(o));
        return true;
    });
}
