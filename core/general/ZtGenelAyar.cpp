// List forms: settings kept per user between form creation and close (sort
// order, custom filter boxes, the operators of custom controls), saved
// criteria sets, form placement, and two operations without callers.
#include "core/general/ZtFiltreAyar.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <cmath>
#include <stdexcept>

namespace {

// Set through SetZtFiltreAyar and not deleted here. While it is null, turu answers Yok, oku an
// invalid QVariant and yaz does nothing, so the walks below find no filter controls;
// FFormOzelFiltreCreate is the place that throws instead.
IZtFiltreAyar* gFiltreAyar = nullptr;

// Day 0 of the stored day numbers; also the date edits' "no date".
const QDate kGunSifir(1899, 12, 30);

TZtFiltreTuru turu(const QObject* o) { return gFiltreAyar && o ? gFiltreAyar->Turu(o) : TZtFiltreTuru::Yok; }
QVariant oku(const QObject* o, TZtFiltreDeger d) { return gFiltreAyar ? gFiltreAyar->Oku(o, d) : QVariant(); }
void yaz(QObject* o, TZtFiltreDeger d, const QVariant& v) {
    if (gFiltreAyar) gFiltreAyar->Yaz(o, d, v);
}

// Used as the ini section name, so forms of the same class share their settings, and renaming a
// form class orphans what was stored under the old name.
QString className(const QObject* o) { return QString::fromLatin1(o->metaObject()->className()); }

bool isContainer(const QObject* o) { return o->property("ztFrame").toBool() || o->property("ztOzelAlan").toBool(); }

// The form's controls depth first: a frame or a custom-fields panel is walked
// into and then handled itself; a filter control's inner parts are not walked.
void walkControls(QObject* root, const std::function<void(QObject*)>& visit) {
    for (QObject* c : orderedChildren(root)) {
        if (isContainer(c)) {
            walkControls(c, visit);
            visit(c);
            continue;
        }
        visit(c);
        // Objects that are not filter controls can still hold some deeper down, so the walk goes
        // on into them.
        if (turu(c) == TZtFiltreTuru::Yok) walkControls(c, visit);
    }
}

QWidget* findWidget(QWidget* Form, const char* name) {
    return qobject_cast<QWidget*>(TZtGenelCmp::FindComponent(Form, QString::fromLatin1(name)));
}

// Runs one control's step; a failure skips that control only.
template <class F>
void perControl(F&& f) {
    // Exceptions derived from std::exception are swallowed, others pass through. Whatever the step
    // wrote before it threw stays written.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// On failure out is 0, which is also a valid type, so check the result before using it.
bool typeOf(const QVariant& v, int& out) {
    bool ok = false;
    out = v.toString().trimmed().toInt(&ok);
    return ok;
}

// The sort controls of FFormAyarYukle / FFormAyarKaydet: in the sort frame or on the form.
struct SortControls {
    QObject* where = nullptr;
    // Parallel lists of five: entry i - 1 holds ComboSIRA and CheckTERS number i. A control the
    // form lacks leaves a null entry, so the indexes still match and users of the lists must
    // expect nulls.
    QList<QObject*> combos, checks;
    // Null when ComboSIRA1 is missing; the callers then skip loading and saving the sort order,
    // even if higher-numbered combos exist.
    QObject* first() const { return combos.value(0); }
};
SortControls sortControls(QWidget* Form) {
    SortControls s;
    s.where = Form->findChild<QObject*>(QStringLiteral("FR_FilterSort1"));
    if (!s.where) s.where = Form;
    for (int i = 1; i <= 5; ++i) {
        QObject* c = s.where->findChild<QComboBox*>(QStringLiteral("ComboSIRA%1").arg(i));
        QObject* t = s.where->findChild<QAbstractButton*>(QStringLiteral("CheckTERS%1").arg(i));
        s.combos << c;
        s.checks << t;
    }
    return s;
}

// Origins may come quoted or plain: "A"."KOD" and A.KOD both become A.KOD, so they compare equal.
QString originOf(const QString& o) { return QString(o).remove(QLatin1Char('"')); }

// The date edits' marker for "today": 11.11.1111 with the edit's date separator.
QString todayMarker(const QDateEdit* e) {
    QChar sep = QLatin1Char('.');
    // The first non-letter of the display format is the separator: dd/MM/yyyy gives 11/11/1111. A
    // format made of letters alone keeps the dot.
    for (QChar c : e->displayFormat())
        if (!c.isLetter()) {
            sep = c;
            break;
        }
    return QStringLiteral("11") + sep + QStringLiteral("11") + sep + QStringLiteral("1111");
}

// The value a criteria set keeps for a filter control; false when nothing is written.
bool criteriaValue(QObject* o, QString& v) {
    switch (turu(o)) {
    case TZtFiltreTuru::Edit:
    case TZtFiltreTuru::BtnEdit:
        v = static_cast<QLineEdit*>(o)->text();
        return !v.trimmed().isEmpty();
    case TZtFiltreTuru::ComboBox: {
        auto* c = static_cast<QComboBox*>(o);
        // A fixed list is stored by position, so reordering its items changes what old sets
        // select. No selection is written as -1 and comes back as such, because intOr accepts
        // negative numbers.
        if (!c->isEditable()) {
            v = QString::number(c->currentIndex());
            return true;
        }
        v = c->currentText();
        return !v.trimmed().isEmpty();
    }
    case TZtFiltreTuru::LangCombo: v = QString::number(static_cast<QComboBox*>(o)->currentIndex()); return true;
    case TZtFiltreTuru::RadioGroup: v = QString::number(oku(o, TZtFiltreDeger::ItemIndex).toInt()); return true;
    case TZtFiltreTuru::CheckBox: { // 0 unchecked, 1 checked, 2 greyed
        const Qt::CheckState st = static_cast<QCheckBox*>(o)->checkState();
        v = QString::number(st == Qt::Checked ? 1 : st == Qt::PartiallyChecked ? 2 : 0);
        return true;
    }
    case TZtFiltreTuru::CalcEdit: {
        const double d = static_cast<QDoubleSpinBox*>(o)->value();
        // Zero, negative values and NaN are not written. A control without an entry keeps what it
        // has after the reset in FFormPopupKriteriYukle.
        if (!(d > 0)) return false;
        v = TZtGenelCmp::SQLSayiCevir(d);
        return true;
    }
    case TZtFiltreTuru::DateEdit: {
        auto* e = static_cast<QDateEdit*>(o);
        // Tested before the real date, since the marker text is itself a date. The word Date is
        // stored instead of a day number, so the set yields the current day at the time it is
        // loaded, not the day it was saved.
        if (e->text() == todayMarker(e)) {
            v = QStringLiteral("Date");
            return true;
        }
        const QDate d = oku(o, TZtFiltreDeger::Date).toDate();
        // Days since kGunSifir: 1 January 1900 is written as 2. An invalid date becomes 0, which
        // setCriteriaValue turns back into "no date".
        v = QString::number(d.isValid() ? kGunSifir.daysTo(d) : 0);
        return true;
    }
    case TZtFiltreTuru::LangEdit:
        // The single quotes around the checked values are dropped: '1','2' is stored as 1,2.
        v = oku(o, TZtFiltreDeger::CheckedValue).toString().remove(QLatin1Char('\''));
        return true;
    default: return false;
    }
}

int intOr(const QString& s, int def) {
    bool ok = false;
    const int i = s.trimmed().toInt(&ok);
    return ok ? i : def;
}

// Counterpart of criteriaValue: both have to agree on the text format for each control type.
// Signals are not blocked, so handlers connected to the controls run as values arrive. Unreadable
// numbers fall back to a default instead of failing.
void setCriteriaValue(QObject* o, const QString& v) {
    switch (turu(o)) {
    case TZtFiltreTuru::Edit:
    case TZtFiltreTuru::BtnEdit: static_cast<QLineEdit*>(o)->setText(v); break;
    case TZtFiltreTuru::ComboBox: {
        auto* c = static_cast<QComboBox*>(o);
        if (!c->isEditable()) c->setCurrentIndex(intOr(v, 0));
        else c->setEditText(v);
        break;
    }
    case TZtFiltreTuru::LangCombo:
        // The fallback is the control's own F_ItemIndex, not 0 as for a plain combo.
        static_cast<QComboBox*>(o)->setCurrentIndex(intOr(v, oku(o, TZtFiltreDeger::F_ItemIndex).toInt()));
        break;
    case TZtFiltreTuru::RadioGroup:
        yaz(o, TZtFiltreDeger::ItemIndex, intOr(v, oku(o, TZtFiltreDeger::F_DefaultIndex).toInt()));
        break;
    case TZtFiltreTuru::CheckBox: {
        const int s = intOr(v, 0);
        static_cast<QCheckBox*>(o)->setCheckState(s == 1 ? Qt::Checked : s == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
    }
    case TZtFiltreTuru::CalcEdit: {
        bool ok = false;
        const double d = v.trimmed().toDouble(&ok); // "." as the decimal separator
        // The spin box clamps the value to its range and rounds it to its decimals, so the result
        // can differ from the stored number.
        static_cast<QDoubleSpinBox*>(o)->setValue(ok ? d : 0);
        break;
    }
    case TZtFiltreTuru::DateEdit: {
        if (v.trimmed() == QLatin1String("Date")) {
            yaz(o, TZtFiltreDeger::Date, QDate::currentDate());
            break;
        }
        bool ok = false;
        // The fraction of a day is cut off: 2.75 gives day 2, 1 January 1900. Text that is not a
        // number leaves ok false and so clears the date.
        const qint64 days = qint64(std::floor(v.trimmed().toDouble(&ok)));
        yaz(o, TZtFiltreDeger::Date, ok && days != 0 ? kGunSifir.addDays(days) : QDate());
        break;
    }
    // A null string becomes "0", while an empty but non-null one is passed on unchanged.
    case TZtFiltreTuru::LangEdit: yaz(o, TZtFiltreDeger::CheckedValue, v.isNull() ? QStringLiteral("0") : v); break;
    default: break;
    }
}

// The operator walk: text, button, combo, date and number filter controls.
bool hasOperator(TZtFiltreTuru t) {
    return t == TZtFiltreTuru::Edit || t == TZtFiltreTuru::BtnEdit || t == TZtFiltreTuru::ComboBox ||
           t == TZtFiltreTuru::DateEdit || t == TZtFiltreTuru::CalcEdit;
}
// These controls accept the wider range of filter types and also have a separator restored; date
// and number controls have neither.
bool isTextKind(TZtFiltreTuru t) {
    return t == TZtFiltreTuru::Edit || t == TZtFiltreTuru::BtnEdit || t == TZtFiltreTuru::ComboBox;
}

// The filter types that are never restored, and the "contains" types mapped without the right.
constexpr int ftLike1 = 6, ftNotLike1 = 7, ftLike2 = 8, ftNotLike2 = 9, ftIsNull = 10, ftEmpty = 12, ftSQLCode = 13;
// Exclusive upper limit for date and number controls: types 0 to 5 are restored.
constexpr int dftIsNull = 6;

// Grid columns that yetkiliDuzenle hides or removes for users without Yetki_KaydDegs.
const QStringList kDenetimAlanlari{QStringLiteral("KAYDEDEN"), QStringLiteral("KAYIT_TARIHI"),
                                   QStringLiteral("DEGISTIREN"), QStringLiteral("DEGISTIRME_TARIHI")};

} // namespace

IZtFiltreAyar* ZtFiltreAyar() { return gFiltreAyar; }
// Keeps the bare pointer, so Impl must outlive its use here; pass null before destroying it.
void SetZtFiltreAyar(IZtFiltreAyar* Impl) { gFiltreAyar = Impl; }

// The order matters. The sort combos are filled first because FFormOzelKriterYukle takes captions
// and FieldList from the first one. Operators follow the custom filters, so that freshly created
// controls can receive theirs. The default criteria set comes last and therefore overrides the
// values loaded before it.
void TZtGenelCmp::FFormAyarYukle(QWidget* Form, const QStringList& Prefixes, const QStringList& Groups,
                                 db::DataSet* Query, const TKeyPressEvent& KeyPress, const QString& Prefix) {
    if (!Form) return;
    const SortControls s = sortControls(Form);
    if (s.first()) {
        if (Query) FFormSiralamaComboAktar(*Query, s.combos);
        FFormSiralamaYukle(s.where, s.combos, s.checks, Prefix);
    }
    FFormOzelKriterYukle(Form, s.first(), Prefixes, Query, KeyPress, Groups);
    FFormOzellestirmeYukle(Form, Prefix);
    // Without a saved-criteria popup the default set is off (no button shows
    // it); a popup that cannot load it is a wiring fault, not a quiet skip.
    if (QObject* popup = FZtFFormExtPopup) {
        // The lookup compares the normalised signature, so the popup's class must declare
        // SetDefaultFormValue(QWidget*) as a slot or Q_INVOKABLE.
        if (popup->metaObject()->indexOfMethod("SetDefaultFormValue(QWidget*)") < 0)
            throw std::logic_error(_(QStringLiteral("Kayıtlı kriterler bu formun varsayılan değerlerini yükleyemiyor.")).toStdString());
        // A direct call: the defaults are in place before this method returns.
        QMetaObject::invokeMethod(popup, "SetDefaultFormValue", Qt::DirectConnection, Q_ARG(QWidget*, Form));
    }
}

void TZtGenelCmp::FFormAyarKaydet(QWidget* Form, const QString& Prefix) {
    if (!Form) return;
    const SortControls s = sortControls(Form);
    if (s.first()) FFormSiralamaKaydet(s.where, s.combos, s.checks, Prefix);
    // With an empty Prefix this writes to the same file and section, FilterCustCriter.ini under
    // the class name, as the Value entry of FFormOzelKriterKaydet. It erases that section first,
    // so running it after that method would lose the saved ComboOZEL choice.
    FFormOzellestirmeKaydet(Form, Prefix);
    FFormOzelKriterKaydet(Form);
    // Has to stay last: the two steps before it read the operators and field names from the custom
    // controls that go away here.
    FFormFiltreFree(Form);
}

void TZtGenelCmp::FFormOzelFiltreCreate(const QString& GoruntuAdi, const QString& FieldName, db::FieldType FieldTyp,
                                        QWidget* ParentC, const TKeyPressEvent& KeyPress,
                                        const QString& FiltreGrubu) {
    // Checked before ParentC, so a missing implementation is reported even when there is no parent
    // to build in.
    if (!gFiltreAyar) throw std::logic_error(_(QStringLiteral("Filtre alanları bu kurulumda bulunmuyor.")).toStdString());
    if (!ParentC) return;
    gFiltreAyar->OzelFiltreCreate(*this, GoruntuAdi, FieldName, FieldTyp, ParentC, KeyPress, FiltreGrubu);
}

void TZtGenelCmp::FFormFiltreFree(QWidget* Form) {
    if (!Form) return;
    // Deleting a box also deletes boxes nested in it. The QPointer entries of those become null,
    // and deleting null does nothing, so no box is freed twice.
    QList<QPointer<QGroupBox>> boxes;
    for (QGroupBox* b : Form->findChildren<QGroupBox*>())
        if (b->property("Tag").toInt() == 1111) boxes << b;
    for (const QPointer<QGroupBox>& b : boxes) delete b.data();
}

void TZtGenelCmp::FFormOzelKriterKaydet(QWidget* Form) {
    if (!Form) return;
    const QString cls = className(Form);
    // Forms with the SCRL_OZEL panel store a list of custom fields; the others store the single
    // field chosen in ComboOZEL.
    if (findWidget(Form, "SCRL_OZEL")) {
        const QString file = IniDizini() + QStringLiteral("FilterCustField.ini");
        TZtIniLines ini;
        ini.Load(file);
        // Without this, fields the user has removed from the panel would be created again at the
        // next load.
        ini.EraseSection(cls);
        for (QObject* c : OwnedComponents(Form)) {
            if (c->property("Tag").toInt() != 1112) continue;
            const QVariant f = oku(c, TZtFiltreDeger::F_FieldName);
            if (f.isValid() && !c->objectName().isEmpty()) ini.WriteString(cls, c->objectName(), f.toString());
        }
        ini.Save(file);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(FindComponent(Form, QStringLiteral("ComboOZEL")));
    if (!combo || combo->currentIndex() < 0) return;
    const QStringList fl = combo->property("FieldList").toStringList();
    // FieldList runs parallel to the combo's items; an index past its end has no field name to
    // save.
    if (combo->currentIndex() >= fl.size()) return;
    const QString file = IniDizini() + QStringLiteral("FilterCustCriter.ini");
    TZtIniLines ini;
    ini.Load(file);
    ini.WriteString(cls, QStringLiteral("Value"), fl[combo->currentIndex()]);
    ini.Save(file);
}

void TZtGenelCmp::FFormOzelKriterYukle(QWidget* Form, QObject* Combo, const QStringList& Prefixes,
                                       db::DataSet* Query, const TKeyPressEvent& KeyPress,
                                       const QStringList& Groups) {
    if (!Form) return;
    const QString cls = className(Form);
    QWidget* scroll = findWidget(Form, "SCRL_OZEL");
    if (auto* combo = qobject_cast<QComboBox*>(Combo); scroll && combo) {
        TZtIniLines ini;
        ini.Load(IniDizini() + QStringLiteral("FilterCustField.ini"));
        const QStringList fl = combo->property("FieldList").toStringList();
        // Keys are ignored; the stored column names drive the creation, in the order they stand in
        // the section.
        for (const auto& [key, col] : ini.ReadSection(cls)) {
            // The part before the first dot picks the group. With Prefixes S, A and Groups Stok,
            // Cari, the column A.KOD has p = 1 and lands in Cari. An unknown prefix, or one
            // without a matching group, gives an empty group name.
            const int p = int(Prefixes.indexOf(col.section(QLatin1Char('.'), 0, 0)));
            const QString group = p >= 0 && p < Groups.size() ? Groups[p] : QString();
            const db::Field* field = nullptr;
            for (int i = 0; Query && i < Query->fieldCount() && !field; ++i)
                if (QString::compare(originOf(Query->field(i).origin), originOf(col), Qt::CaseInsensitive) == 0)
                    field = &Query->field(i);
            // A filter is created when the column is found both in the query, which supplies the
            // data type, and in the combo's FieldList, whose index supplies the caption. Without a
            // Query nothing is created, and stale columns are skipped.
            int at = -1;
            for (int i = 0; i < fl.size() && at < 0; ++i)
                if (QString::compare(fl[i], col, Qt::CaseInsensitive) == 0) at = i;
            if (field && at >= 0 && at < combo->count())
                FFormOzelFiltreCreate(combo->itemText(at), col, field->dataType(), scroll, KeyPress, group);
        }
        return;
    }
    auto* extra = qobject_cast<QComboBox*>(FindComponent(Form, QStringLiteral("ComboOZEL")));
    auto* combo = qobject_cast<QComboBox*>(Combo);
    if (!extra || !combo) return;
    try {
        QStringList items;
        // The sort combo's first entry is left out, here and in FieldList through mid(1), so both
        // stay aligned: field 2 of the sort combo is entry 1 in ComboOZEL.
        for (int i = 1; i < combo->count(); ++i) items << combo->itemText(i);
        const QStringList fl = combo->property("FieldList").toStringList().mid(1);
        // Refilling would otherwise fire currentIndexChanged several times, partly before
        // FieldList is set.
        const QSignalBlocker block(extra);
        extra->clear();
        extra->addItems(items);
        extra->setProperty("FieldList", fl);
        TZtIniLines ini;
        ini.Load(IniDizini() + QStringLiteral("FilterCustCriter.ini"));
        bool found = false;
        // A stored field that no longer exists gives -1, the same as no stored value: nothing is
        // selected.
        const int at = int(fl.indexOf(ini.ReadString(cls, QStringLiteral("Value"), &found)));
        extra->setCurrentIndex(found ? at : -1);
    } catch (const std::exception&) {
        return;
    }
    const int at = extra->currentIndex();
    // Emitted by hand because the blocker swallowed the change. Listeners run once with the final
    // index, possibly -1, and outside the try, so their exceptions reach the caller.
    emit extra->currentIndexChanged(at);
}

void TZtGenelCmp::FFormOzellestirmeKaydet(QWidget* Form, const QString& FileEkParam) {
    // The flag is set by FFormPopupKriteriYukle. From then on the operators on the form come from
    // a saved criteria set and must not overwrite the user's own.
    if (!Form || Form->property("NesneOzellestirmeYuklendi").toBool()) return;
    const QString cls = className(Form), ayirac = cls + QStringLiteral("_Ayirac");
    const QString file = IniDizini() + QStringLiteral("FilterCustCriter%1.ini").arg(FileEkParam);
    TZtIniLines ini;
    ini.Load(file);
    // Both sections are rebuilt from the controls, so operators of controls that are no longer
    // customized disappear.
    ini.EraseSection(cls);
    ini.EraseSection(ayirac);
    walkControls(Form, [&](QObject* c) {
        if (!hasOperator(turu(c)) || c->objectName().isEmpty()) return;
        perControl([&] {
            if (ZtFiltreCompCustomized(c))
                ini.WriteString(cls, c->objectName(), QString::number(oku(c, TZtFiltreDeger::F_FilterType).toInt()));
            // The separator is stored as its decimal character code, a semicolon as 59, and
            // regardless of whether the control is customized.
            const QVariant a = oku(c, TZtFiltreDeger::F_Ayirac);
            if (a.isValid() && !a.toChar().isNull())
                ini.WriteString(ayirac, c->objectName(), QString::number(a.toChar().unicode()));
        });
    });
    ini.Save(file);
}

void TZtGenelCmp::FFormOzellestirmeYukle(QWidget* Form, const QString& FileEkParam) {
    if (!Form) return;
    const QString cls = className(Form), ayirac = cls + QStringLiteral("_Ayirac");
    TZtIniLines ini;
    ini.Load(IniDizini() + QStringLiteral("FilterCustCriter%1.ini").arg(FileEkParam));
    if (!ini.SectionExists(cls)) return;
    walkControls(Form, [&](QObject* c) {
        const TZtFiltreTuru t = turu(c);
        // A stored operator is applied just to controls that already report themselves customized;
        // entries for others are ignored.
        if (!hasOperator(t) || c->objectName().isEmpty() || !ZtFiltreCompCustomized(c)) return;
        perControl([&] {
            bool found = false;
            int type = 0;
            const QString stored = ini.ReadString(cls, c->objectName(), &found);
            if (isTextKind(t)) {
                // Accepts 0 to 9 and 13; 10 to 12 are refused, as is text that is not a number.
                // The control then keeps its present type.
                if (found && typeOf(stored, type) && type >= 0 && type <= ftSQLCode && (type < ftIsNull || type > ftEmpty)) {
                    // Without the Yetki_SQLLikeYY right, 8 is lowered to 6 and, below, 9 to 7, so
                    // a file written while the user had the right does not bring those types back.
                    if (!Yetki_SQLLikeYY && type == ftLike2) type = ftLike1;
                    if (!Yetki_SQLLikeYY && type == ftNotLike2) type = ftNotLike1;
                    yaz(c, TZtFiltreDeger::F_FilterType, type);
                }
                int code = 0;
                const QString sep = ini.ReadString(ayirac, c->objectName(), &found);
                // The code must fit one UTF-16 unit and must not be 0, since a null character
                // means "no separator" when saving.
                if (found && typeOf(sep, code) && code > 0 && code <= 0xFFFF)
                    yaz(c, TZtFiltreDeger::F_Ayirac, QChar(char16_t(code)));
            } else if (found && typeOf(stored, type) && type >= 0 && type < dftIsNull) {
                yaz(c, TZtFiltreDeger::F_FilterType, type);
            }
        });
    });
}

bool TZtGenelCmp::InputQuery(const QString& Caption, const QString& Prompt, QString& Value) {
    // An installed hook replaces the dialog completely, including the decision whether Value
    // changes. With the dialog, Value is left alone on cancel.
    if (OnInputQuery) return OnInputQuery(Caption, Prompt, Value);
    bool ok = false;
    const QString v = QInputDialog::getText(QApplication::activeWindow(), Caption, Prompt, QLineEdit::Normal, Value, &ok);
    if (ok) Value = v;
    return ok;
}

void TZtGenelCmp::FFormPopupKriteriKaydet(QWidget* Form, const QString& IniFileName, const QString& SectionName) {
    if (!Form) return;
    const QString prefix = Form->property("FormPrefix").toString();
    QString section = SectionName;
    // A given section means overwriting that set after a confirmation; an empty one means asking
    // for a name and starting a new set.
    if (!section.isEmpty()) {
        if (MesajYESNO(_(QStringLiteral("Seçilen kayıt değiştirilsin mi?"))) == mrNo) return;
    } else {
        const QString caption = MainForm ? MainForm->windowTitle() : UygulamaBasligi();
        QString name;
        if (!InputQuery(caption, _(QStringLiteral("Kayıt Adı")), name)) return;
        MesajBilgiExit(name.trimmed().isEmpty(), _(QStringLiteral("Geçersiz kayıt adı.")));
        if (name.trimmed().isEmpty()) return; // a hook that suppresses the abort
        // For a class TFrmStok with FormPrefix A and the name Mart the section is TFrmStokA|Mart.
        section = className(Form) + prefix + QLatin1Char('|') + name;
    }
    TZtIniLines ini;
    ini.Load(IniFileName);
    // Empty controls write no entry, so old values would survive an overwrite if the section were
    // kept.
    ini.EraseSection(section);
    walkControls(Form, [&](QObject* c) {
        if (c->objectName().isEmpty() || turu(c) == TZtFiltreTuru::Yok) return;
        perControl([&] {
            QString v;
            if (criteriaValue(c, v)) ini.WriteString(section, c->objectName(), v);
        });
    });
    ini.Save(IniFileName);
    // Operators go to FilterCustCriter2.ini, keyed by form class and not by set name, so the sets
    // of one form class share them.
    FFormOzellestirmeKaydet(Form, QStringLiteral("2"));
}

void TZtGenelCmp::FFormPopupKriteriYukle(QWidget* Form, const QString& IniFileName, const QString& SectionName) {
    if (!Form) return;
    TZtIniLines ini;
    ini.Load(IniFileName);
    const auto values = ini.ReadSection(SectionName);
    // Controls that were empty at saving have no entry, so the form is reset first; otherwise they
    // would keep their previous contents and mix with the loaded set.
    if (auto* temizle = qobject_cast<QAction*>(FindComponent(Form, QStringLiteral("TemizleA"))))
        if (TZtGenelCmp::ActionExecuteVar(temizle)) temizle->trigger();
    for (const auto& [key, value] : values)
        if (QObject* c = FindComponent(Form, key)) perControl([&] { setCriteriaValue(c, value); });
    FFormOzellestirmeYukle(Form, QStringLiteral("2"));
    // Set just where the form class declares the property, because setProperty would otherwise add
    // a dynamic one. It makes later calls of FFormOzellestirmeKaydet return early.
    if (Form->metaObject()->indexOfProperty("NesneOzellestirmeYuklendi") >= 0)
        Form->setProperty("NesneOzellestirmeYuklendi", true);
}

bool TZtGenelCmp::ZtFiltreCompCustomized(QObject* Control) {
    return oku(Control, TZtFiltreDeger::F_Customized).toBool();
}

void TZtGenelCmp::CreateJvStorage(QWidget* Form, QObject* AJvFormStorage) {
    auto* fs = qobject_cast<TZtFormStorage*>(AJvFormStorage);
    if (!Form || !fs) return;
    auto* storage = new TZtAppIniFileStorage(Form);
    // The name is taken once per form; a further storage stays unnamed, so lookups by that name
    // keep finding the first.
    if (!FindComponent(Form, QStringLiteral("JvAppIniFileStorage1")))
        storage->setObjectName(QStringLiteral("JvAppIniFileStorage1"));
    const QString cls = className(Form);
    fs->AppStorage = storage;
    fs->AppStoragePath = cls.mid(1) + QLatin1Char('\\');
    storage->FileName = QStringLiteral("%1%2.ini").arg(FormAyarDizini(), cls);
    // Reload needs FileName, and restoring the placement needs the storage and path set above, so
    // these two calls come last.
    storage->Reload();
    fs->RestoreFormPlacement();
}

void TZtGenelCmp::FFormRasgeleVeriDoldur(QWidget* AForm) {
    if (!AForm) return;
    QRandomGenerator* r = QRandomGenerator::global();
    for (QObject* c : OwnedComponents(AForm)) {
        switch (turu(c)) {
        case TZtFiltreTuru::Edit:
        case TZtFiltreTuru::BtnEdit: static_cast<QLineEdit*>(c)->setText(QStringLiteral("123")); break;
        case TZtFiltreTuru::RadioGroup: yaz(c, TZtFiltreDeger::ItemIndex, 1); break;
        case TZtFiltreTuru::ComboBox: {
            auto* cb = static_cast<QComboBox*>(c);
            // A fixed list gets its second item, or no selection when it has fewer than two.
            if (cb->isEditable()) cb->setEditText(QStringLiteral("123"));
            else cb->setCurrentIndex(cb->count() > 1 ? 1 : -1);
            break;
        }
        case TZtFiltreTuru::LangEdit: {
            const QStringList v = oku(c, TZtFiltreDeger::CheckValues).toStringList();
            if (v.size() >= 2) yaz(c, TZtFiltreDeger::CheckedValue, v[0] + QLatin1Char(',') + v[1]);
            break;
        }
        // The upper bound is exclusive: 1 to 99 here, and 0 to 99 days back for dates.
        case TZtFiltreTuru::CalcEdit: static_cast<QDoubleSpinBox*>(c)->setValue(r->bounded(1, 100)); break;
        case TZtFiltreTuru::DateEdit:
            yaz(c, TZtFiltreDeger::Date, QDate::currentDate().addDays(-qint64(r->bounded(100))));
            break;
        case TZtFiltreTuru::CheckBox: static_cast<QCheckBox*>(c)->toggle(); break;
        default: break;
        }
    }
}

namespace {
void yetkiliDuzenle(TZtGenelCmp& g, QWidget* TabSheet, QWidget* Grid, bool sil) {
    if (TabSheet) {
        QTabWidget* tabs = nullptr;
        // A page's direct parent is the tab widget's inner stack, so the ancestors are searched
        // for the nearest QTabWidget.
        for (QWidget* w = TabSheet->parentWidget(); w && !tabs; w = w->parentWidget()) tabs = qobject_cast<QTabWidget*>(w);
        // Hiding the page alone would leave its tab in the bar. If TabSheet is not itself a page
        // of that widget, indexOf gives -1 and the widget is shown or hidden directly.
        if (tabs && tabs->indexOf(TabSheet) >= 0) tabs->setTabVisible(tabs->indexOf(TabSheet), g.Yetki_KaydDegs);
        else TabSheet->setVisible(g.Yetki_KaydDegs);
    }
    if (!g.Yetki_KaydDegs && Grid) {
        if (sil) TZtGenelCmp::GriddeAlanSil(Grid, kDenetimAlanlari);
        else TZtGenelCmp::GriddeAlanSaklaA(Grid, kDenetimAlanlari, false);
    }
    // The form is reached through TabSheet, so without one the three controls below stay as they
    // are. They follow Yetki_VT_Islem, not the right that governs the tab and the grid.
    QWidget* form = TabSheet ? TabSheet->window() : nullptr;
    for (const char* n : {"CheckSHOWDELETE", "ZtBtnYET1", "ZtBtnYET2"})
        if (QWidget* w = form ? findWidget(form, n) : nullptr) w->setVisible(g.Yetki_VT_Islem);
}
} // namespace

void TZtGenelCmp::FFormYetkiliDuzenle(QWidget* TabSheet, QWidget* Grid) { yetkiliDuzenle(*this, TabSheet, Grid, false); }
void TZtGenelCmp::FFormYetkiliDuzenleA(QWidget* TabSheet, QWidget* Grid) { yetkiliDuzenle(*this, TabSheet, Grid, true); }
