/*
 * Keeps one box per numeric column and fills the boxes from a single pass over the records.
 * SetPositionRefresh makes and places the boxes, and handlers chained into the dataset clear
 * calculated_ and call Calc. Calc gathers sum, count, maximum and minimum for each box together,
 * so once a pass is made a change of function needs no new one; show_ then picks the figure the
 * box's function asks for. recordCount_ and calculated_ together tell whether the totals still
 * hold. HookDataSet must run again when the grid gets another dataset, since Calc works on the
 * hooked one.
 */
#include "ui/grid/ZtSummaryFooter.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Format.h"
#include "ui/grid/GridSettings.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

namespace {

// Decides which columns get a box at all, and also whether a box takes over its field's display
// format.
bool footerNumeric(const db::Field& f) {
    switch (f.dataType()) {
    case db::FieldType::SmallInt: case db::FieldType::Integer: case db::FieldType::LargeInt:
    case db::FieldType::AutoInc: case db::FieldType::Float: case db::FieldType::Currency: case db::FieldType::BCD:
        return true;
    default:
        return false;
    }
}

// The grid's function list: the six functions in a popup under the box.
} // namespace

// ---------------------------------------------------------------- box

TZtFooterCalcEdit::TZtFooterCalcEdit(TZTRXDBGrid& grid, QWidget* parent) : QLineEdit(parent), grid_(grid) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setReadOnly(true);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    setFrame(true);
    move(x(), 0);
    if (grid_.Zt_SummaryFooterEnabled) {
        button_ = new QToolButton(this);
        button_->setCursor(Qt::PointingHandCursor);
        button_->setText(QStringLiteral("Σ"));
        button_->setFixedSize(16, 16);
        button_->move(1, 2);
        // The button covers pixels 1 to 16, so this margin keeps the number from running under it.
        setTextMargins(18, 0, 0, 0);
        connect(button_, &QToolButton::clicked, this, [this] {
            if (TZTRXDBGrid::FooterFunctionList) TZTRXDBGrid::FooterFunctionList(grid_, *this);
            else TK_ZtRxDBGridGenelF::Instance(&grid_).SummaryFunctionList(grid_, *this);
        });
    }
}

// Writes the function back only when it differs from the design-time one. The saved strings are
// used instead of field_, so the field need not exist any more.
TZtFooterCalcEdit::~TZtFooterCalcEdit() {
    if (!file_.isEmpty() && !fieldName_.isEmpty() && mathType_ != designMathType_)
        FooterFunctionWrite(file_, mathType_);
}

// A null field clears the name, which also keeps the destructor from saving anything.
void TZtFooterCalcEdit::SetField(db::Field* f) {
    field_ = f;
    fieldName_ = f ? f->name() : QString();
    displayFormat_ = f && footerNumeric(*f) ? f->displayFormat : QString();
    if (!f) return;
    // The grid's own component once attached, else the default one.
    TZtGenelCmp* genel = grid_.ZtGenel1() ? grid_.ZtGenel1() : VarsayilanGenelCmp;
    if (genel) {
        file_ = FooterFunctionFileName(*genel, grid_.OwnerClassName(), grid_.objectName(), f->name());
        const int stored = FooterFunctionRead(file_);
        const auto* item = grid_.Zt_SummaryFooterMT.FindItem(f->name().toUpper());
        // A design-time function other than mtnone wins over the stored one, and a negative result
        // from the file also falls back to the design. Otherwise the stored function is taken and
        // designMathType_ stays as it was, so the destructor sees a stored sum as a change from
        // mtnone and writes it again.
        if (stored < 0 || (item && item->MathType != mtnone)) {
            SetMathType(item ? item->MathType : mtnone);
            designMathType_ = mathType_;
        } else {
            // The number comes from a file, so it is forced into the range of the glyph table: a
            // stored 9 becomes 5.
            SetMathType(static_cast<TMathType>(std::clamp(stored, 0, 5)));
        }
    } else if (const auto* item = grid_.Zt_SummaryFooterMT.FindItem(f->name().toUpper())) {
        SetMathType(item->MathType);
        designMathType_ = mathType_;
    }
    const int col = grid_.ColumnByFieldName(f->name());
    if (button_) button_->setToolTip(col >= 0 ? grid_.ColumnTitle(col) : f->displayLabel());
}

void TZtFooterCalcEdit::SetMathType(TMathType m) {
    mathType_ = m;
    // Indexed by the TMathType value, so the order must match that type. A new function needs a
    // glyph here and a higher upper limit in SetField.
    static const char* const kGlyph[] = {"–", "Σ", "x̄", "#", "↑", "↓"};
    if (button_) button_->setText(QString::fromUtf8(kGlyph[m]));
}

void TZtFooterCalcEdit::SetValue(double v) {
    value_ = v;
    if (field_ && footerNumeric(*field_)) displayFormat_ = field_->displayFormat;  // follows a later change
    setText(displayFormat_.isEmpty() ? db::formatFloat(QString(), v) : db::formatFloat(displayFormat_, v));
}

// ---------------------------------------------------------------- footer

TZtSummaryFooter::TZtSummaryFooter(TZTRXDBGrid& grid) : QFrame(&grid), grid_(grid) {
    setObjectName(QStringLiteral("ZtSummaryFooter"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
    setPalette(p);
    setFixedHeight(kHeight);
    HookDataSet();
}

TZtSummaryFooter::~TZtSummaryFooter() {
    UnhookDataSet();
    CloseDataSet();
}

void TZtSummaryFooter::HookDataSet() {
    // Without this, a second hook would save the footer's own handlers as the previous ones and
    // each event would run Calc twice.
    UnhookDataSet();
    ds_ = grid_.DataSet();
    if (!ds_) return;
    prevAfterOpen_ = ds_->afterOpen;
    prevAfterPost_ = ds_->afterPost;
    prevAfterDelete_ = ds_->afterDelete;
    prevAfterClose_ = ds_->afterClose;
    prevAfterRefresh_ = ds_->afterRefresh;
    // The earlier handler is copied into the new one and runs first, so the totals include
    // whatever it changes in the data.
    auto recalc = [this](const db::DataSet::Event& prev) {
        return [this, prev](db::DataSet& d) {
            if (prev) prev(d);
            calculated_ = false;
            Calc();
        };
    };
    ds_->afterOpen = recalc(prevAfterOpen_);
    ds_->afterPost = recalc(prevAfterPost_);
    ds_->afterDelete = recalc(prevAfterDelete_);
    ds_->afterRefresh = recalc(prevAfterRefresh_);
    // No need to clear calculated_ here: a closed dataset counts as 0 records, and if 12 were
    // stored the difference alone makes Calc zero the boxes.
    ds_->afterClose = [this, prev = prevAfterClose_](db::DataSet& d) {
        if (prev) prev(d);
        Calc();
    };
}

void TZtSummaryFooter::UnhookDataSet() {
    if (!ds_) return;
    // Puts back what HookDataSet found, overwriting the current handlers; anything meant to
    // outlast the footer has to be set before the hook.
    ds_->afterOpen = prevAfterOpen_;
    ds_->afterPost = prevAfterPost_;
    ds_->afterDelete = prevAfterDelete_;
    ds_->afterClose = prevAfterClose_;
    ds_->afterRefresh = prevAfterRefresh_;
    ds_ = nullptr;
}

void TZtSummaryFooter::ForgetDataSet() {
    // Cleared first so that the destructor's UnhookDataSet returns at once and doesn't touch the
    // destroyed dataset.
    ds_ = nullptr;
    CloseDataSet();
}

void TZtSummaryFooter::CloseDataSet() {
    recordCount_ = 0;
    // Deleting a box is also what saves its changed function, through its destructor.
    for (TZtFooterCalcEdit* b : boxes_) delete b;
    boxes_.clear();
}

void TZtSummaryFooter::SetPositionRefresh() {
    if (!grid_.Zt_SummaryFooter()) return;
    db::DataSet* ds = grid_.DataSet();
    if (!ds || !ds->active()) return;
    for (int c = 0; c < grid_.ColumnCount(); ++c) {
        db::Field* f = grid_.ColumnField(c);
        if (!f || !footerNumeric(*f)) continue;
        // With the footer's function buttons switched off, only columns given a function at design
        // time get a box.
        if (!grid_.Zt_SummaryFooterEnabled && !grid_.Zt_SummaryFooterMT.FindItem(f->name().toUpper())) continue;
        if (std::any_of(boxes_.begin(), boxes_.end(), [&](auto* b) { return b->Field() == f; })) continue;
        auto* b = new TZtFooterCalcEdit(grid_, this);
        b->hide();
        b->SetField(f);
        boxes_.push_back(b);
    }
    const int indicator = grid_.verticalHeader()->isVisible() ? grid_.verticalHeader()->width() : 0;
    for (TZtFooterCalcEdit* b : boxes_) {
        const int c = grid_.ColumnByFieldName(b->FieldName());
        if (c < 0 || grid_.isColumnHidden(c) || grid_.columnWidth(c) == 0) {
            b->hide();  // a hidden column takes no room
            continue;
        }
        const int x = grid_.columnViewportPosition(c);
        // A column that starts left of the viewport loses its box even when part of it still
        // shows.
        if (x < 0) {
            b->hide();
            continue;
        }
        // Column positions count from the viewport, so the row header's width is added: header 20,
        // column at 100 and 80 wide gives a box at 120, 79 wide.
        b->setGeometry(indicator + x, 0, std::max(grid_.columnWidth(c) - 1, 0), kHeight);
        b->show();
    }
}

void TZtSummaryFooter::DataChanged() {
    db::DataSet* ds = grid_.DataSet();
    if (!ds) return;
    // Skips the work when nothing suggests a change. A Calc that was put off because controls were
    // disabled sets controlsDisabled_, which gets past this check.
    if (!controlsDisabled_ && ds->active() && ds->recordCount() == recordCount_ && calculated_) return;
    Calc();
}

void TZtSummaryFooter::Calc() {
    if (ds_ && grid_.Zt_SummaryFooter()) {
        if (ds_->controlsDisabled()) {
            // The totals wait until controls are enabled. A post made meanwhile leaves calculated_
            // false, so the next Calc makes the pass.
            controlsDisabled_ = true;
        } else {
            controlsDisabled_ = false;
            const bool any = std::any_of(boxes_.begin(), boxes_.end(), [](auto* b) { return b->MathType() != mtnone; });
            const int count = ds_->active() ? ds_->recordCount() : 0;
            if (any && (count != recordCount_ || !calculated_)) {
                for (TZtFooterCalcEdit* b : boxes_) {
                    b->clear();
                    b->Toplam = b->Sayisi = b->Max = b->Min = 0;
                    b->MinSet = false;
                    b->SetValue(0);
                }
                if (count > 0) {
                    ds_->disableControls();
                    const db::Bookmark bm = ds_->bookmark();
                    // The pass visits every record, so the scroll handlers are taken off until the
                    // dataset is back at its starting record; otherwise they would run for each
                    // step.
                    const auto afterScroll = ds_->afterScroll, beforeScroll = ds_->beforeScroll;
                    ds_->afterScroll = nullptr;
                    ds_->beforeScroll = nullptr;
                    try {
                        bool first = true;
                        for (ds_->first(); !ds_->eof(); ds_->next()) {
                            for (TZtFooterCalcEdit* b : boxes_) {
                                db::Field* f = b->Field();
                                if (!f) continue;
                                // A null counts as 0 in the sum, count and maximum but is left out
                                // of the minimum: 4, null and 10 give sum 14, count 3, maximum 10
                                // and minimum 4.
                                const long double v = f->isNull() ? 0 : f->asFloat();
                                b->Sayisi += 1;
                                b->Toplam += v;
                                if (first || v > b->Max) b->Max = v;
                                if (!f->isNull() && (!b->MinSet || v < b->Min)) {
                                    b->Min = v;
                                    b->MinSet = true;
                                }
                            }
                            first = false;
                        }
                        // Set only after a full pass. If a read throws, both keep their old
                        // values, the condition that started this pass still holds, and the next
                        // Calc tries again.
                        recordCount_ = count;
                        calculated_ = true;
                    } catch (...) {
                    }
                    try {
                        if (bm.valid() && ds_->bookmarkValid(bm)) ds_->gotoBookmark(bm);
                    } catch (...) {
                    }
                    ds_->afterScroll = afterScroll;
                    ds_->beforeScroll = beforeScroll;
                    ds_->enableControls();
                } else {
                    recordCount_ = 0;
                    calculated_ = true;
                }
            }
        }
    }
    show_();
}

void TZtSummaryFooter::show_() {
    db::DataSet* ds = grid_.DataSet();
    // With no rows to show, the boxes keep the text they have, which is the zero Calc wrote if it
    // has just reset them.
    if (!ds || !ds->active() || ds->fetchedCount() == 0) return;
    for (TZtFooterCalcEdit* b : boxes_) {
        b->MinSet = false;
        switch (b->MathType()) {
        case mtnone: b->SetValue(0); break;
        case mttoplami: b->SetValue(double(b->Toplam)); break;
        case mtortlamasi:
            if (b->Sayisi > 0) b->SetValue(double(b->Toplam / b->Sayisi));
            break;
        case mtsayisi: b->SetValue(double(b->Sayisi)); break;
        case mtmax: b->SetValue(double(b->Max)); break;
        case mtmin: b->SetValue(double(b->Min)); break;
        }
    }
}
