/*
 * Keeps items_, values_ and the rows of the check list matched by index. A click in the list and a
 * call to ZT_SetCheckedValue both end in rebuild, which derives itemsText_ and valuesText_ from
 * the check states. Code that sets checks itself blocks the list's signals, so that rebuild runs
 * once at the end and not for each row. The timer only shows moving slices of itemsText_ and
 * leaves the selection alone.
 */
#include "ui/controls/ZtLangEditBase.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

TZtLangEditBase::TZtLangEditBase(QWidget* parent)
    : TZtBtnEdit(parent), popup_(new TZtPopupForm(this)), checkList_(new QListWidget(popup_)) {
    setReadOnly(true);
    auto* l = new QVBoxLayout(popup_);
    l->setContentsMargins(0, 0, 0, 0);
    checkList_->setMinimumSize(1, 1); // the drop-down sizes itself
    l->addWidget(checkList_);
    connect(checkList_, &QListWidget::itemChanged, this, [this] { rebuild(true); });
    connect(this, &TZtBtnEdit::ButtonClick, this, &TZtLangEditBase::DropDown);
    SetZT_AnimationActive(true);
}

TZtLangEditBase::~TZtLangEditBase() {
    if (animTimer_) animTimer_->stop();
}

void TZtLangEditBase::SetZT_AnimationActive(bool on) {
    // Without this test a second switch-on would leave the first timer running with no pointer to
    // it.
    if (on == ZT_AnimationActive()) return;
    if (on) {
        // The new timer stays idle until rebuild finds a text too wide for the edit.
        animTimer_ = new QTimer(this);
        animTimer_->setInterval(100);
        connect(animTimer_, &QTimer::timeout, this, &TZtLangEditBase::AnimTimerTimer);
    } else {
        delete animTimer_;
        animTimer_ = nullptr;
        // The edit may be showing a scrolled slice, so the full text is put back.
        setText(itemsText_);
    }
}

void TZtLangEditBase::ZT_ItemsYukle(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField) {
    QStringList items, values;
    ReadItems(Query, ItemsField, ValuesField, items, values);
    SetZT_Items(items);
    // This empties valuesText_, so AssignItems carries no earlier selection over to the new rows.
    SetZT_Values(values);
    AssignItems();
}

// Makes an SQL literal: O'Neil becomes 'O''Neil', while integer values stay bare.
QString TZtLangEditBase::quoted(const QString& v) const {
    if (ZT_FieldType == ftInteger) return v;
    QString t = v;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The rows of the check list stay as they were until AssignItems refills them.
void TZtLangEditBase::SetZT_Items(const QStringList& Items) {
    items_ = Items;
    popup_->hide();
}

void TZtLangEditBase::SetZT_Values(const QStringList& Values) {
    values_ = Values;
    itemsText_.clear();
    valuesText_.clear();
    clear();
    // Unblocked, each row that loses its check would call rebuild(true) and with it the change
    // hooks.
    const QSignalBlocker b(checkList_);
    for (int i = 0; i < checkList_->count(); ++i) checkList_->item(i)->setCheckState(Qt::Unchecked);
}

// Setting a check state emits itemChanged, so callers block the list's signals first.
void TZtLangEditBase::fillList() {
    checkList_->clear();
    for (const QString& t : items_) {
        auto* it = new QListWidgetItem(t, checkList_);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

void TZtLangEditBase::AssignItems() {
    // Refilled rows start unchecked; the saved value list is what checks them again.
    const QString keep = valuesText_;
    {
        const QSignalBlocker b(checkList_);
        checkList_->setFont(font());
        fillList();
    }
    ZT_SetCheckedValue(keep);
}

void TZtLangEditBase::ZT_SetCheckedValue(const QString& Values) {
    // Split at the commas outside quoted values: a quoted value ('a,b', as
    // ZT_GetCheckedValue gives it) is taken whole, as written and with "|"
    // standing for a comma; in a bare one "|" stands for a comma.
    QStringList entries;
    QString e;
    bool literal = false;  // a doubled apostrophe leaves and enters again
    // For 'a|b',c|d the quoted part adds both 'a|b' and 'a,b', and the bare part adds c,d. Quoted
    // entries keep their quotes, to be compared with the output of quoted().
    const auto add = [&] {
        const QString t = e.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
            entries << t << QString(t).replace(QLatin1Char('|'), QLatin1Char(','));
        else entries << e.replace(QLatin1Char('|'), QLatin1Char(','));
        e.clear();
    };
    for (const QChar ch : Values) {
        if (ch == QLatin1Char('\'')) literal = !literal;
        if (ch == QLatin1Char(',') && !literal) add();
        else e += ch;
    }
    // The last entry has no comma after it, so it is added here.
    add();
    // The rows may not exist yet when a value is set before the first drop-down.
    if (checkList_->count() == 0 && !items_.isEmpty()) {
        const QSignalBlocker b(checkList_);
        fillList();
    }
    {
        const QSignalBlocker b(checkList_);
        for (int i = 0; i < checkList_->count(); ++i) {
            const QString v = values_.value(i);
            // Text values match in quoted or bare form, other types only bare. The size test
            // matters because value(i) gives an empty string past the end, which could match an
            // empty entry.
            const bool on = i < values_.size() &&
                            ((ZT_FieldType == FtString && entries.contains(quoted(v))) || entries.contains(v));
            checkList_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    rebuild(false);
}

void TZtLangEditBase::ZT_CheckClearSelection() {
    {
        const QSignalBlocker b(checkList_);
        for (int i = 0; i < checkList_->count(); ++i) checkList_->item(i)->setCheckState(Qt::Unchecked);
        valuesText_.clear();
    }
    // The blocker has gone out of scope, so checks that a subclass changes here with signals on go
    // through rebuild(true). The rebuild below brings the texts up to date in either case.
    RestoreDefaultChecks();
    rebuild(false);
}

// Expects the value without SQL quotes; with duplicate values the first one decides.
QString TZtLangEditBase::GetValueText(const QString& aValue) const {
    const int i = values_.indexOf(aValue);
    return i >= 0 ? items_.value(i) : QString();
}

// With fromList the subclass hooks enclose the update: BeforeCheckChange still sees the old texts,
// AfterCheckChange the new ones. Calls from code pass false and skip both hooks.
void TZtLangEditBase::rebuild(bool fromList) {
    if (fromList) BeforeCheckChange();
    QStringList texts, vals;
    for (int i = 0; i < checkList_->count(); ++i) {
        if (checkList_->item(i)->checkState() != Qt::Checked) continue;
        texts << checkList_->item(i)->text();
        // A row beyond the end of values_ adds its text but no value.
        if (i < values_.size()) vals << quoted(values_[i]);
    }
    itemsText_ = texts.join(QLatin1Char(','));
    valuesText_ = vals.join(QLatin1Char(','));
    setText(itemsText_);
    // A changed text starts scrolling again from its first character.
    animOffset_ = 1;
    if (animTimer_) {
        if (textWidth(itemsText_) > animWidth()) animTimer_->start();
        else animTimer_->stop();
    }
    if (fromList) AfterCheckChange();
    // Depends on the popup being visible and not on fromList, so a selection set by code while the
    // popup is hidden doesn't notify.
    if (popup_->isVisible() && OnZT_ValuesChange) OnZT_ValuesChange(this);
}

void TZtLangEditBase::DropDown() {
    const QPoint topLeft = mapToGlobal(QPoint(-2, height() - 2));
    // Refilling before show() keeps OnZT_ValuesChange quiet when a hidden popup is being opened.
    AssignItems();
    checkList_->setCurrentRow(0);
    const int w = ZT_AutoWidth ? PopupAutoWidth(checkList_, items_, ZT_PopupMaxWidth) : width();
    int h = popup_->height();
    // Without automatic height the popup keeps its present height; a maximum of 0 means no limit.
    if (ZT_AutoHeight) {
        h = PopupListHeight(checkList_);
        if (ZT_PopupMaxHeight > 0) h = std::min(h, ZT_PopupMaxHeight);
        if (QScreen* s = screen()) {
            const QRect work = s->availableGeometry();
            if (topLeft.y() + h > work.bottom()) h = work.height() - topLeft.y() - height();
        }
    }
    popup_->setGeometry(QRect(topLeft, QSize(w, h)));
    popup_->show();
    checkList_->setFocus();
}

int TZtLangEditBase::animWidth() const { return width() - ButtonWidth() - 10; }

int TZtLangEditBase::textWidth(const QString& t) const { return QFontMetrics(font()).horizontalAdvance(t); }

// Runs in two phases. Going forward, animOffset_ is the start of the slice; going back, it is the
// length of the left part being measured. With 30 equally wide characters and room for 20, starts
// 2 to 10 are shown, then 11 to 31 pass without a change, which makes a pause at the end.
void TZtLangEditBase::AnimTimerTimer() {
    // Positions are 1-based; a start below 1 reads from the first character.
    auto from = [this](int pos) { return itemsText_.mid(std::max(pos, 1) - 1); };
    // A focused edit with its popup closed shows the whole text, and scrolling starts over later.
    if (!popup_->isVisible() && hasFocus()) {
        setText(itemsText_);
        animDesc_ = false;
        animOffset_ = 1;
        return;
    }
    const int w = animWidth();
    if (!animDesc_) {
        ++animOffset_;
        const QString rest = from(animOffset_);
        if (textWidth(rest) > w) {
            setText(rest);
            // Remembers the last start shown, from which the way back begins.
            animOffsetOld_ = animOffset_;
        }
        if (rest.isEmpty()) animDesc_ = true;
        return;
    }
    --animOffset_;
    // Each step moves the start back by one until it reaches the first character. In the same
    // example lengths 30 to 22 take the start from 10 to 1; the remaining steps show the full text
    // until the length reaches 0 and the direction turns.
    if (animOffsetOld_ > 1 && textWidth(itemsText_.left(std::max(animOffset_, 0))) > w) {
        --animOffsetOld_;
        setText(itemsText_.mid(animOffsetOld_ - 1, std::max(animOffset_, 0)));
    } else {
        setText(itemsText_);
        if (animOffset_ <= 0) animDesc_ = false;
    }
}
