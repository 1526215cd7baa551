/*
 * Connects the filter controls to the general component through the IZtFiltreAyar interface, so
 * that component can handle them without knowing their classes. Each call takes a plain QObject,
 * finds its class by qobject_cast and then names its kind or moves one value in or out as a
 * QVariant. OzelFiltreCreate goes the other way and builds a titled box of new filter controls for
 * one database column, choosing them by the column's type. The names it gives them double as the
 * record of which columns have a box already. One shared instance serves the whole program once
 * RegisterFiltreAyar has run.
 */
#include "ui/filter/ZtOzelFiltre.h"

#include "platform/db/Field.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Two overloads so that const callers (Turu, Oku) get a const pointer back. Both give null for a
// null object or one of another class, so results are tested before use.
template <class T>
const T* as(const QObject* o) {
    return qobject_cast<const T*>(o);
}
template <class T>
T* as(QObject* o) {
    return qobject_cast<T*>(o);
}

// The form a control lies on: the top of its parents, or the child of an MDI frame.
QWidget* formOf(QWidget* w) {
    // An MDI child is not a window itself, so without the QMdiSubWindow test the walk would climb
    // to the main window, and the name search in OzelFiltreCreate would also see the controls of
    // other open forms.
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// SmallInt has a kind apart from the larger integers because it gets a single text box, as strings
// do, while Integer and LargeInt get two rows of calc edits.
enum class Kolon { Metin, KisaSayi, Sayi, Ondalik, Tarih, Saat, TarihSaat, Diger };

Kolon kolonOf(db::FieldType t) {
    switch (t) {
    case db::FieldType::String:
    case db::FieldType::WideString: return Kolon::Metin;
    case db::FieldType::SmallInt: return Kolon::KisaSayi;
    case db::FieldType::Integer:
    case db::FieldType::LargeInt: return Kolon::Sayi;
    case db::FieldType::Float: return Kolon::Ondalik;
    case db::FieldType::Date: return Kolon::Tarih;
    case db::FieldType::Time: return Kolon::Saat;
    case db::FieldType::Timestamp: return Kolon::TarihSaat;
    // A type not listed here still gets a titled box, only without controls in it.
    default: return Kolon::Diger;
    }
}

// The name of the control that tells whether the column has its box already.
QString firstName(Kolon k, const QString& col) {
    // These names must match what OzelFiltreCreate gives to the control of row 0; if the two
    // differ, the check for an existing box fails and a second call adds a duplicate. Kinds that
    // share a name, such as Tarih and TarihSaat, count as the same box.
    switch (k) {
    case Kolon::Metin:
    case Kolon::KisaSayi: return QStringLiteral("ZtFiltre_") + col;
    case Kolon::Sayi:
    case Kolon::Ondalik: return QStringLiteral("ZtFiltreCalc_") + col + QStringLiteral("_1");
    case Kolon::Tarih:
    case Kolon::TarihSaat: return QStringLiteral("ZtFiltreD_") + col + QStringLiteral("_1");
    case Kolon::Saat: return QStringLiteral("ZtFiltreT_") + col + QStringLiteral("_1");
    case Kolon::Diger: break;
    }
    // The empty name tells the caller that there is no control to search for.
    return {};
}

// Tops of the two rows inside the group box, in pixels. With a height of 21 the first row ends at
// 36, inside a box of 45, and the second at 59, inside a box of 63; change these together with the
// box heights.
constexpr int kRowTop[2] = {15, 38};
constexpr int kRowHeight = 21;

} // namespace

// The first match wins, and qobject_cast also accepts derived classes. A class that derives from
// another one in this list therefore has to be tested before its base. A null object gives Yok.
TZtFiltreTuru TZtFiltreAyarA::Turu(const QObject* o) const {
    if (as<TZtFiltreBtnEdit>(o)) return TZtFiltreTuru::BtnEdit;
    if (as<TZtFiltreEdit>(o)) return TZtFiltreTuru::Edit;
    if (as<TZtFiltreLangEdit>(o)) return TZtFiltreTuru::LangEdit;
    if (as<TZtFiltreComboBox>(o)) return TZtFiltreTuru::ComboBox;
    if (as<TZtFiltreLangCombo>(o)) return TZtFiltreTuru::LangCombo;
    if (as<TZtFiltreRadioGroup>(o)) return TZtFiltreTuru::RadioGroup;
    if (as<TZtFiltreCheckBox>(o)) return TZtFiltreTuru::CheckBox;
    if (as<TZtFiltreDateEdit>(o)) return TZtFiltreTuru::DateEdit;
    if (as<TZtFiltreCalcEdit>(o)) return TZtFiltreTuru::CalcEdit;
    if (as<TZtFiltreTimeEdit>(o)) return TZtFiltreTuru::TimeEdit;
    return TZtFiltreTuru::Yok;
}

// Casts to the common kinds once, then picks the value asked for. A kind that lacks the value
// leaves the switch and yields an invalid QVariant, which a caller can tell from a real empty or
// zero value by isValid(). Filter types travel as int.
QVariant TZtFiltreAyarA::Oku(const QObject* o, TZtFiltreDeger d) const {
    const auto* edit = as<TZtFiltreEdit>(o);
    const auto* combo = as<TZtFiltreComboBox>(o);
    const auto* date = as<TZtFiltreDateEdit>(o);
    const auto* calc = as<TZtFiltreCalcEdit>(o);
    const auto* time = as<TZtFiltreTimeEdit>(o);
    const auto* lang = as<TZtFiltreLangEdit>(o);
    switch (d) {
    case TZtFiltreDeger::F_Customized:
        if (edit) return edit->F_Customized;
        if (combo) return combo->F_Customized;
        if (date) return date->F_Customized;
        if (calc) return calc->F_Customized;
        if (time) return time->F_Customized;
        break;
    case TZtFiltreDeger::F_FieldName:
        if (edit) return edit->F_FieldName;
        if (combo) return combo->F_FieldName;
        if (date) return date->F_FieldName;
        if (calc) return calc->F_FieldName;
        if (time) return time->F_FieldName;
        if (lang) return lang->ZT_FieldName;
        if (const auto* lc = as<TZtFiltreLangCombo>(o)) return lc->F_FieldName;
        break;
    case TZtFiltreDeger::F_FilterType:
        if (edit) return int(edit->F_FilterType);
        if (combo) return int(combo->F_FilterType);
        if (date) return int(date->F_FilterType);
        if (calc) return int(calc->F_FilterType);
        if (time) return int(time->F_FilterType);
        if (const auto* lc = as<TZtFiltreLangCombo>(o)) return int(lc->F_FilterType);
        break;
    case TZtFiltreDeger::F_Ayirac:
        if (edit) return edit->F_Ayirac;
        if (combo) return combo->F_Ayirac;
        break;
    case TZtFiltreDeger::ItemIndex:
        if (const auto* r = as<TZtFiltreRadioGroup>(o)) return r->ItemIndex();
        break;
    case TZtFiltreDeger::F_DefaultIndex:
        if (const auto* r = as<TZtFiltreRadioGroup>(o)) return r->F_DefaultIndex;
        break;
    case TZtFiltreDeger::F_ItemIndex:
        if (const auto* lc = as<TZtFiltreLangCombo>(o)) return lc->F_ItemIndex;
        break;
    case TZtFiltreDeger::CheckedValue:
        if (lang) return lang->ZT_GetCheckedValue();
        break;
    case TZtFiltreDeger::CheckValues:
        if (lang) return lang->ZT_Values();
        break;
    case TZtFiltreDeger::Date:
        if (date) return date->Date();
        break;
    }
    return {};
}

// Returns true only when the control's kind accepts the value; otherwise the control stays as it
// was. Fewer values can be written than Oku can read. The comma in the returns makes the
// assignment first and then yields true.
bool TZtFiltreAyarA::Yaz(QObject* o, TZtFiltreDeger d, const QVariant& v) {
    auto* edit = as<TZtFiltreEdit>(o);
    auto* combo = as<TZtFiltreComboBox>(o);
    auto* date = as<TZtFiltreDateEdit>(o);
    auto* calc = as<TZtFiltreCalcEdit>(o);
    switch (d) {
    case TZtFiltreDeger::F_FilterType: {
        // The number is checked against the enum of the control's own kind before the cast: edits
        // and combos use TFilterType, dates and calc edits TDateFilterType. The same number can
        // thus mean different things for different kinds, and one out of range is refused with
        // false.
        const int t = v.toInt();
        if (edit && t >= ftEsit && t <= ftSQLCode) return edit->F_FilterType = TFilterType(t), true;
        if (combo && t >= ftEsit && t <= ftSQLCode) return combo->F_FilterType = TFilterType(t), true;
        if (date && t >= dftEsit && t <= dftEmpty) return date->F_FilterType = TDateFilterType(t), true;
        if (calc && t >= dftEsit && t <= dftEmpty) return calc->F_FilterType = TDateFilterType(t), true;
        break;
    }
    case TZtFiltreDeger::F_Ayirac:
        if (edit) return edit->F_Ayirac = v.toChar(), true;
        if (combo) return combo->F_Ayirac = v.toChar(), true;
        break;
    case TZtFiltreDeger::ItemIndex:
        if (auto* r = as<TZtFiltreRadioGroup>(o)) return r->SetItemIndex(v.toInt()), true;
        break;
    case TZtFiltreDeger::CheckedValue:
        if (auto* lang = as<TZtFiltreLangEdit>(o)) return lang->ZT_SetCheckedValue(v.toString()), true;
        break;
    case TZtFiltreDeger::Date:
        if (date) return date->SetDate(v.toDate()), true;
        break;
    default: break;
    }
    return false;
}

void TZtFiltreAyarA::OzelFiltreCreate(TZtGenelCmp& Genel, const QString& GoruntuAdi, const QString& FieldName,
                                      db::FieldType FieldTyp, QWidget* ParentC, const TKeyPressEvent& KeyPress,
                                      const QString& FiltreGrubu) {
    // A qualified field such as T.ADI becomes T_ADI in the control names, for example
    // ZtFiltre_T_ADI, while F_FieldName keeps the dotted form.
    const QString col = QString(FieldName).replace(QLatin1Char('.'), QLatin1Char('_'));
    const Kolon k = kolonOf(FieldTyp);
    const QString first = firstName(k, col);
    // Asking again for a column that has its box changes nothing. The search covers the whole
    // form, not just ParentC. Kolon::Diger has no name to look for, so each call for it adds
    // another box.
    if (!first.isEmpty() && TZtGenelCmp::FindComponent(formOf(ParentC), first)) return;

    auto* scroll = qobject_cast<QScrollArea*>(ParentC);
    QWidget* area = scroll ? scroll->widget() : ParentC;
    // Only a scroll area without contents gets here. setWidget hands the new widget over to the
    // scroll area, and the resizable flag lets it follow the width of the viewport.
    if (!area) {
        area = new QWidget;
        scroll->setWidget(area);
        scroll->setWidgetResizable(true);
    }
    // The layout is made for the first box only; later boxes are appended below it. Top alignment
    // keeps a few boxes from spreading over the full height.
    if (!area->layout()) {
        auto* l = new QVBoxLayout(area);
        l->setAlignment(Qt::AlignTop);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    const bool twoRows = k != Kolon::Metin && k != Kolon::KisaSayi && k != Kolon::Diger;
    auto* box = new QGroupBox(GoruntuAdi, area);
    box->setProperty("Tag", 1111);
    box->setFixedHeight(twoRows ? 63 : 45);
    QFont title = box->font();
    title.setBold(true);
    box->setFont(title);
    QPalette navy = box->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    box->setPalette(navy);
    area->layout()->addWidget(box);

    // The width is read once, and the controls are placed by fixed geometry, so they do not follow
    // a later resize of ParentC.
    const int W = ParentC->width();
    QObject* keys = KeyPress ? TZtGenelCmp::KeyPressFiltresi(KeyPress, box) : nullptr;
    // Children inherit the bold font and the navy text of the group box, so each control is given
    // a plain font and black colours of its own in place().
    QFont plain = title;
    plain.setBold(false);
    // Every control: named, black, custom, in the group, bound to the key handler.
    auto place = [&](QWidget* w, const QString& name, int row, int left, int width) {
        w->setObjectName(name);
        w->setFont(plain);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(p);
        w->setGeometry(left, kRowTop[row], width, kRowHeight);
        if (keys) w->installEventFilter(keys);
        w->show();
    };
    auto dateEdit = [&](const QString& name, TDateFilterType t, int row, int width) {
        auto* e = new TZtFiltreDateEdit(box);
        e->F_FieldName = FieldName;
        e->F_FilterType = t;
        e->F_Customized = true;
        e->F_FiltreGrubu = FiltreGrubu;
        e->DatabaseType = qint16(Genel.DatabaseType);
        e->F_FieldType = Genel.DBDateType;
        e->SetDate({});
        place(e, name, row, 10, width);
        return e;
    };
    auto timeEdit = [&](const QString& name, TDateFilterType t, int row, int left, int width) {
        auto* e = new TZtFiltreTimeEdit(box);
        e->F_FieldName = FieldName;
        e->F_FilterType = t;
        e->F_Customized = true;
        e->F_FiltreGrubu = FiltreGrubu;
        e->SetTime(1.0);
        place(e, name, row, left, width);
        return e;
    };
    // The upper row takes the first type and the lower row the second, the same pair for numbers,
    // dates and times.
    const TDateFilterType rowType[2] = {dftBuyukEsit, dftKucukEsit};
    QWidget* tagged = nullptr;
    switch (k) {
    case Kolon::Metin:
    case Kolon::KisaSayi: {
        auto* e = new TZtFiltreEdit(box);
        e->F_FieldName = FieldName;
        e->F_Customized = true;
        e->F_Collate = Genel.DBCollate;
        e->F_FiltreGrubu = FiltreGrubu;
        // A short number is typed into a text edit, so the field type has to be set to ftInteger
        // here; the string case leaves it at the control's default.
        if (k == Kolon::KisaSayi) {
            e->F_FieldType = ftInteger;
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        place(e, first, 0, 10, W - 40);
        tagged = e;
        break;
    }
    case Kolon::Sayi:
    case Kolon::Ondalik:
        for (int row = 0; row < 2; ++row) {
            auto* e = new TZtFiltreCalcEdit(box);
            e->F_FieldName = FieldName;
            e->F_FilterType = rowType[row];
            e->F_Customized = true;
            e->F_FiltreGrubu = FiltreGrubu;
            // Only Float columns show two decimals; Integer and LargeInt show none.
            e->setDecimals(k == Kolon::Ondalik ? 2 : 0); // ",0.00": grouped thousands
            e->setGroupSeparatorShown(true);
            e->setButtonSymbols(QAbstractSpinBox::NoButtons);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            place(e, QStringLiteral("ZtFiltreCalc_%1_%2").arg(col).arg(row + 1), row, 10, W - 40);
            if (row == 0) tagged = e;
        }
        break;
    case Kolon::Tarih:
        for (int row = 0; row < 2; ++row) {
            auto* e = dateEdit(QStringLiteral("ZtFiltreD_%1_%2").arg(col).arg(row + 1), rowType[row], row, W - 40);
            if (row == 0) tagged = e;
        }
        break;
    case Kolon::Saat:
        for (int row = 0; row < 2; ++row) {
            auto* e = timeEdit(QStringLiteral("ZtFiltreT_%1_%2").arg(col).arg(row + 1), rowType[row], row, 10, W - 45);
            if (row == 0) tagged = e;
        }
        break;
    case Kolon::TarihSaat:
        for (int row = 0; row < 2; ++row) {
            // Date and time share the row. With W = 300 the date runs from 10 to 220 and the time
            // from 225 to 270, the same right edge as a control that is W - 40 wide.
            auto* d = dateEdit(QStringLiteral("ZtFiltreD_%1_%2").arg(col).arg(row + 1), rowType[row], row, W - 90);
            auto* t = timeEdit(QStringLiteral("ZtFiltreT_%1_%2").arg(col).arg(row + 1), rowType[row], row, W - 75, 45);
            // The two halves of a row point at each other, and the links never cross rows: row 1
            // holds its own pair.
            d->F_ZtFltTimeEdit = t;
            t->F_ZtFltDateEdit = d;
            if (row == 0) tagged = d;
        }
        break;
    case Kolon::Diger: break;
    }
    // Stays null for Kolon::Diger, whose box has no first control to mark.
    if (tagged) tagged->setProperty("Tag", 1112);
    box->show();
    if (scroll) { // so that the new box shows
        // A scroll bar already at 0 ignores setValue(0), so it is moved to 1 first to force a
        // change. The view ends at the top either way.
        scroll->verticalScrollBar()->setValue(1);
        scroll->verticalScrollBar()->setValue(0);
        area->updateGeometry();
        scroll->update();
    }
}

void RegisterFiltreAyar() {
    // The static object lives until the program ends, so the registered pointer stays valid, and a
    // repeated call registers the same object again.
    static TZtFiltreAyarA impl;
    SetZtFiltreAyar(&impl);
}
