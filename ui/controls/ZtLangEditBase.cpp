#include "ui/controls/ZtLangEditBase.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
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
}

QString TZtLangEditBase::quoted(const QString& v) const {
    if (ZT_FieldType == ftInteger) return v;
    QString t = v;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

void TZtLangEditBase::SetZT_Items(const QStringList& Items) {
    items_ = Items;
    popup_->hide();
}

void TZtLangEditBase::SetZT_Values(const QStringList& Values) {
    values_ = Values;
    itemsText_.clear();
    valuesText_.clear();
    clear();
    const QSignalBlocker b(checkList_);
    for (int i = 0; i < checkList_->count(); ++i) checkList_->item(i)->setCheckState(Qt::Unchecked);
}

void TZtLangEditBase::fillList() {
    checkList_->clear();
    for (const QString& t : items_) {
        auto* it = new QListWidgetItem(t, checkList_);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

void TZtLangEditBase::AssignItems() {
    const QString keep = valuesText_;
    {
        const QSignalBlocker b(checkList_);
        checkList_->setFont(font());
        fillList();
    }
    ZT_SetCheckedValue(keep);
}

void TZtLangEditBase::ZT_SetCheckedValue(const QString& Values) {
    QStringList entries;
    for (QString e : Values.split(QLatin1Char(','))) entries << e.replace(QLatin1Char('|'), QLatin1Char(','));
    if (checkList_->count() == 0 && !items_.isEmpty()) {
        const QSignalBlocker b(checkList_);
        fillList();
    }
    {
        const QSignalBlocker b(checkList_);
        for (int i = 0; i < checkList_->count(); ++i) {
            const QString v = values_.value(i);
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
    RestoreDefaultChecks();
    rebuild(false);
}

QString TZtLangEditBase::GetValueText(const QString& aValue) const {
    const int i = values_.indexOf(aValue);
    return i >= 0 ? items_.value(i) : QString();
}

void TZtLangEditBase::rebuild(bool fromList) {
    if (fromList) BeforeCheckChange();
    QStringList texts, vals;
    for (int i = 0; i < checkList_->count(); ++i) {
        if (checkList_->item(i)->checkState() != Qt::Checked) continue;
        texts << checkList_->item(i)->text();
        if (i < values_.size()) vals << quoted(values_[i]);
    }
    itemsText_ = texts.join(QLatin1Char(','));
    valuesText_ = vals.join(QLatin1Char(','));
    setText(itemsText_);
    if (fromList) AfterCheckChange();
    if (popup_->isVisible() && OnZT_ValuesChange) OnZT_ValuesChange(this);
}

void TZtLangEditBase::DropDown() {
    const QPoint topLeft = mapToGlobal(QPoint(-2, height() - 2));
    AssignItems();
    checkList_->setCurrentRow(0);
    const int w = ZT_AutoWidth ? PopupAutoWidth(checkList_, items_, ZT_PopupMaxWidth) : width();
    int h = popup_->height();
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
