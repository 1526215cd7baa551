/*
 * Turns what the user typed, picked or ticked into SQL condition text or structured criteria. In
 * outline, a request passes a group test and gets its column from orOwn, which prefers the
 * caller's field name to the control's own. The text is then either built by the ztfiltre builders
 * or joined here directly. Free text goes through CheckFilterText first, which throws, so callers
 * of GetFilterCode and GetFilterCodeEx must expect std::invalid_argument. Several controls derive
 * their criteria from the finished SQL through SQLCodeCriteria, so that text must keep its leading
 * " AND". A date edit and a time edit can be linked, in which case the date edit writes the
 * condition for both.
 */
#include "ui/filter/ZtFiltreKontrol.h"
#include "core/data/ZtSqlCevir.h"

#include <QAction>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QValidator>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

using namespace ztfiltre;

namespace ztfiltre {

// The date must be valid: a null date has month 0 and would index the table at -1.
// TZtFiltreDateEdit::GetFilterCode returns before this call when it has no date.
QString DateText(const QDate& d) {
    // A fixed table keeps the month name independent of the user's locale, so the SQL text is the
    // same on every workstation.
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(QLatin1String(months[d.month() - 1])).arg(d.year());
}

QString TimeText(const QTime& t, int DatabaseType) {
    // Only the value 1 selects the colon; any other DatabaseType gets the dotted form.
    const QString sep = DatabaseType == 1 ? QStringLiteral(":") : QStringLiteral(".");
    return QString::number(t.hour()) + sep + QString::number(t.minute()) + sep + QString::number(t.second());
}

} // namespace ztfiltre

namespace {

// The condition of the three null tests shared by the number, date and time edits.
QString nullTestCode(TDateFilterType t, const QString& column) {
    if (t == dftIsNull) return " AND " + column + " IS NULL";
    if (t == dftIsNotNull) return " AND " + column + " IS NOT NULL";
    // A null column counts as empty together with a stored 0, because COALESCE turns null into 0
    // before the comparison.
    if (t == dftEmpty) return " AND COALESCE(" + column + ",0)=0";
    // A comparison type gets an empty result, so callers test for the null types before coming
    // here.
    return {};
}

// Lets a caller redirect a control to another column. UyeFiltreKodu passes an empty name and so
// gets the control's own column.
QString orOwn(const QString& given, const QString& own) { return given.isEmpty() ? own : given; }

// The separator setting as text; "none" (the null character) splits nothing.
QString separatorText(QChar c) { return c.isNull() ? QString() : QString(c); }

// How a refusal names a control: its caption, else its name, else its kind.
QString controlName(const QWidget* w, const QLabel* label, const QString& kind) {
    if (label) {
        // The ampersand is removed because Qt uses it in label texts to mark the shortcut letter.
        // "&Kod:" becomes "Kod", while a caption of only ":" leaves nothing and falls through to
        // the object name.
        QString t = label->text().remove(QLatin1Char('&')).trimmed();
        if (t.endsWith(QLatin1Char(':'))) t.chop(1);
        if (!t.trimmed().isEmpty()) return t.trimmed();
    }
    return w->objectName().isEmpty() ? kind : w->objectName();
}


} // namespace

// ---- TZtFiltreEdit

namespace {
// Typing or pasting a NUL is refused at the edit: no filter can search for one.
class NulYok : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit reject the keystroke or paste, so the previous text stays.
    // CheckFilterText tests for a NUL again when the condition is built.
    State validate(QString& input, int&) const override {
        return input.contains(QChar(0)) ? Invalid : Acceptable;
    }
    void fixup(QString& input) const override { input.remove(QChar(0)); }
};
} // namespace

TZtFiltreEdit::TZtFiltreEdit(QWidget* parent) : TZtBtnEdit(parent) {
    SetButtonVisible(false);
    // The edit is the validator's parent and deletes it.
    setValidator(new NulYok(this));
    // Two edits may name each other as SyncEdit: setText with an unchanged text emits no
    // textChanged, so the exchange ends after one round. The test against this keeps an edit from
    // calling itself.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (SyncEdit && SyncEdit != this) SyncEdit->setText(t);
    });
}

QString TZtFiltreEdit::GetTanim() const { return QStringLiteral("Metin filtre kutusu"); }

void TZtFiltreEdit::keyPressEvent(QKeyEvent* e) {
    // Only integer columns restrict typing; for the other field types each key goes straight to
    // the base class.
    if (F_FieldType == ftInteger) {
        const int k = e->key();
        // Digits must also carry text, so a digit key pressed in a combination that types nothing
        // is not counted here and is judged by the next test.
        const bool allowed = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter ||
                             (k >= Qt::Key_0 && k <= Qt::Key_9 && !e->text().isEmpty());
        // Navigation and editing keys that type nothing stay usable.
        if (!allowed && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            // Accepting the event without calling the base class swallows the character and keeps
            // the key from travelling on to the parent widget. A typed "-" or "," ends here.
            e->accept();
            return;
        }
    }
    TZtBtnEdit::keyPressEvent(e);
}

// Fills the SQL template from the typed text. The lower flag is set for the structured criteria
// and clear for the plain SQL, so the two forms can differ in letter case.
QString TZtFiltreEdit::templateCode(bool lower) const {
    QString v = lower ? text().toLower() : text();
    v.replace(QLatin1Char('\''), QStringLiteral("''")); // the template supplies the quotes
    // The collation goes in before the typed text. In the opposite order a "%c" typed by the user
    // would be taken for the marker and replaced too.
    const QString c = ReplaceMarker(F_SQLCode, QStringLiteral("%c"), " COLLATE " + F_Collate);
    return ReplaceMarker(c, QStringLiteral("%v"), v);
}

// Collects the settings for the builders and checks the text on the way, so both GetFilterCode and
// GetFilterCodeEx refuse the same input. Blank text is not checked, since it searches for nothing.
FilterCondition TZtFiltreEdit::condition(const QString& FieldName) const {
    const bool templ = !F_SQLCode.trimmed().isEmpty();
    FilterCondition s{orOwn(FieldName, F_FieldName), F_Collate, F_FieldType, F_FilterType, F_UpperType, DatabaseType};
    if (!text().trimmed().isEmpty()) {
        // The stricter settings go into a copy: they serve the check alone, and the caller gets
        // the real field and filter type back.
        FilterCondition checked = s;
        if (templ) { // a template may put the text between two wildcards
            checked.FieldType = FtString;
            checked.FilterType = ftLike2;
        }
        CheckFilterText(controlName(this, F_Label, GetTanim()), text(), checked, separatorText(F_Ayirac));
    }
    return s;
}

QString TZtFiltreEdit::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    // Called before the template test so that text meant for a template is checked as well; s
    // itself is used only when there is no template.
    const FilterCondition s = condition(FieldName);
    // The filled template gets a leading blank and no AND, unlike the text that BuildFilterCode
    // returns.
    if (!F_SQLCode.trimmed().isEmpty() && !text().trimmed().isEmpty()) return " " + templateCode(false);
    return BuildFilterCode(s, text().trimmed(), separatorText(F_Ayirac));
}

TZtFilterCriteriaPtr TZtFiltreEdit::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    if (F_FiltreGrubu != FilterGroup) return nullptr;
    const FilterCondition s = condition(FieldName);
    if (!F_SQLCode.trimmed().isEmpty() && !text().trimmed().isEmpty())
        return SQLCodeCriteria(templateCode(true), false);
    // The text goes in untrimmed; cutting it at the separator is left to BuildFilterCriteria.
    return BuildFilterCriteria(s.FieldName, text(), separatorText(F_Ayirac), F_FilterType);
}

TZtFiltreBtnEdit::TZtFiltreBtnEdit(QWidget* parent) : TZtFiltreEdit(parent) { SetButtonVisible(true); }

// ---- TZtFiltreLangEdit

TZtFiltreLangEdit::TZtFiltreLangEdit(QWidget* parent) : TZtLangEditBase(parent) {}

QString TZtFiltreLangEdit::GetTanim() const { return QStringLiteral("Çoklu seçimli filtre kutusu"); }

// The test comes before the assignment, so a refused call leaves the old setting. To combine with
// AND, choose soprLIKE or soprEqual first, because the operator starts as soprIN.
void TZtFiltreLangEdit::SetZT_SQLCompare(TZtFiltreLangEditSQLCompare v) {
    if (v == lngEdCmpAND && op_ == soprIN)
        throw std::invalid_argument(QStringLiteral("AND operatörü IN ile birlikte kullanılamaz!").toStdString());
    cmp_ = v;
}

// A blank default leaves the checks as they are instead of clearing them.
void TZtFiltreLangEdit::RestoreDefaultChecks() {
    if (!ZT_FilterDefaultVal.trimmed().isEmpty()) ZT_SetCheckedValue(ZT_FilterDefaultVal);
}

namespace {

// The entries of an SQL value list ('a','it''s',3): split at the commas
// outside literals, each literal unquoted; a value keeps its commas,
// apostrophes and asterisks.
QStringList listEntries(const QString& list) {
    // For the list 'a,b','it''s',3 the result is a,b then it's then 3. An empty list still yields
    // one empty entry, because the loop adds an entry before it tests for the end.
    QStringList out;
    const QString comma(QLatin1Char(','));
    qsizetype from = 0;
    for (;;) {
        // The search skips commas inside literals; a plain split would tear 'a,b' into two broken
        // halves.
        const qsizetype c = ztsql::indexOutsideLiterals(list, comma, from);
        QString e = list.mid(from, c < 0 ? -1 : c - from).trimmed();
        // The size test keeps a lone apostrophe from being taken for both the opening and the
        // closing quote.
        if (e.size() >= 2 && e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\'')))
            e = e.mid(1, e.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        out << e;
        if (c < 0) return out;
        from = c + 1;
    }
}

} // namespace

QString TZtFiltreLangEdit::fromList(const QString& column, const QString& list) const {
    // "*" outside the values stands for a comma.
    if (op_ == soprIN)
        return QStringLiteral(" AND %1 IN(%2) ")
            .arg(column, ztsql::replaceOutsideLiterals(list, QStringLiteral("*"), QStringLiteral(",")));
    // The entries are unquoted by listEntries and quoted again here, so the wildcards of LIKE land
    // inside the apostrophes. Checked values 'A','B' on column C give " AND (C LIKE '%A%' OR C
    // LIKE '%B%')".
    QStringList parts;
    for (const QString& e : listEntries(list)) {
        if (op_ == soprLIKE) parts << column + " LIKE " + QuotedStr("%" + e + "%");
        else parts << column + "=" + (ZT_FieldType == ftInteger ? e : QuotedStr(e));
    }
    // The parentheses keep an OR chain together. Without them the conditions joined before and
    // after it with AND would bind to its first and last parts only.
    return " AND (" + parts.join(cmp_ == lngEdCmpAND ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + ")";
}

// Checked values come first; with nothing checked there is no condition unless ZT_FilterAllItems
// asks for one over the whole list.
QString TZtFiltreLangEdit::GetFilterCode(const QString& FieldName, const QString& FilterGroup) const {
    const QString col = orOwn(FieldName, ZT_FieldName);
    if (col.trimmed().isEmpty() || ZT_FilterGroup != FilterGroup) return {};
    const QString checked = ZT_GetCheckedValue();
    if (!checked.trimmed().isEmpty()) {
        // Each checked value as the engine gets it: refused here when it cannot take it.
        FilterCondition one;
        one.FilterType = op_ == soprLIKE ? ftLike2 : ftEsit;
        // Each entry is checked alone and with an empty separator, so a comma inside a value does
        // not cut it into pieces.
        for (const QString& e : listEntries(checked))
            CheckFilterText(controlName(this, nullptr, GetTanim()), e, one, QString());
        return fromList(col, checked);
    }
    if (!ZT_FilterAllItems) return {};
    QStringList all;
    const QStringList items = ZT_Items(), values = ZT_Values();
    // The two lists are read in parallel up to the shorter one. Items with a blank caption are
    // left out of the condition.
    for (int i = 0; i < items.size() && i < values.size(); ++i)
        if (!items[i].trimmed().isEmpty()) all << (ZT_FieldType == ftInteger ? values[i] : QuotedStr(values[i]));
    if (all.isEmpty()) return {};
    QString r = fromList(col, all.join(QLatin1Char(',')));
    // A very long list is replaced by a plain null test, which matches each row that has a value.
    // 1001 items under IN trigger it whatever the text length, and a condition of more than 3500
    // characters triggers it under any operator.
    if ((op_ == soprIN && items.size() > 1000) || r.size() > 3500)
        r = QStringLiteral(" AND %1 IS NOT NULL ").arg(col);
    return r;
}

TZtFilterCriteriaPtr TZtFiltreLangEdit::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    // The text from GetFilterCode starts with " AND" in each branch that yields a condition, and
    // SQLCodeCriteria removes those four characters. An empty text gives null.
    return SQLCodeCriteria(GetFilterCode(FieldName, FilterGroup));
}

// ---- TZtFiltreComboBox

TZtFiltreComboBox::TZtFiltreComboBox(QWidget* parent) : QComboBox(parent) {}

QString TZtFiltreComboBox::GetTanim() { return QStringLiteral("Seçimli filtre kutusu"); }

// The value parallel to the current item, or empty when nothing is selected or Values is shorter
// than the item list.
QString TZtFiltreComboBox::chosenValue() const {
    const int i = currentIndex();
    return (i >= 0 && i < Values.size()) ? Values[i] : QString();
}

QString TZtFiltreComboBox::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    // In this mode the item's value is the whole condition: the field name, the filter type and
    // the text check play no part.
    if (F_SQLCode) {
        const QString v = chosenValue();
        return v.trimmed().isEmpty() ? QString() : " AND " + v;
    }
    return BuildFilterCode(condition(FieldName), currentText(), separatorText(F_Ayirac));
}

// The text is checked as a string column's, since this combo has no field type setting. Blank text
// passes unchecked.
FilterCondition TZtFiltreComboBox::condition(const QString& FieldName) const {
    FilterCondition s{orOwn(FieldName, F_FieldName), F_Collate, FtString, F_FilterType, F_UpperType, 0};
    if (!currentText().trimmed().isEmpty())
        CheckFilterText(controlName(this, F_Label, GetTanim()), currentText(), s, separatorText(F_Ayirac));
    return s;
}

TZtFilterCriteriaPtr TZtFiltreComboBox::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    if (F_FiltreGrubu != FilterGroup) return nullptr;
    if (F_SQLCode) {
        const int i = currentIndex();
        if (i < 0 || i >= Values.size()) return nullptr;
        auto c = std::make_unique<TZtFilterServiceCriteria>();
        c->CompOperator = afcoSQLCode;
        c->Values << Values[i];
        return c;
    }
    return BuildFilterCriteria(condition(FieldName).FieldName, currentText(), separatorText(F_Ayirac), F_FilterType);
}

void TZtFiltreComboBox::UyeTemizle() {
    // A blank text yields no condition, because the builders drop blank pieces. A fixed list goes
    // back to its first item instead, whose own text then decides.
    if (isEditable()) setEditText(QStringLiteral(" "));
    else setCurrentIndex(0);
}

// ---- TZtFiltreLangCombo

TZtFiltreLangCombo::TZtFiltreLangCombo(QWidget* parent) : QComboBox(parent) {}

QString TZtFiltreLangCombo::GetTanim() { return QStringLiteral("Değer listeli filtre kutusu"); }

QString TZtFiltreLangCombo::GetValue() const {
    const int i = currentIndex();
    return (i >= 0 && i < Values.size()) ? Values[i] : QString();
}

// Falls back to DefIndex when the value is unknown or has no item at its position. A negative
// DefIndex leaves the current selection alone.
void TZtFiltreLangCombo::SetValue(const QString& Value, int DefIndex) {
    const int i = Values.indexOf(Value);
    if (i >= 0 && i < count()) setCurrentIndex(i);
    else if (DefIndex >= 0) setCurrentIndex(DefIndex);
}

QString TZtFiltreLangCombo::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    const QString col = orOwn(FieldName, F_FieldName);
    const QString v = GetValue();
    // A blank caption or a blank value switches the filter off, and this holds for the null tests
    // too, although they do not use the value.
    if (col.trimmed().isEmpty() || currentIndex() < 0 || currentText().trimmed().isEmpty() || v.trimmed().isEmpty())
        return {};
    switch (F_FilterType) {
    // Equality is written as IN because a value may be a comma list: "1,2" on column C gives " AND
    // C IN(1,2)". The other comparisons append the value as it stands and therefore need a single
    // literal.
    case dftEsit: return " AND " + col + " IN(" + v + ")";
    case dftIsNull: case dftIsNotNull: case dftEmpty: return nullTestCode(F_FilterType, col);
    default: return " AND " + col + DateOperator(F_FilterType) + v;
    }
}

TZtFilterCriteriaPtr TZtFiltreLangCombo::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    if (F_FiltreGrubu != FilterGroup) return nullptr;
    const QString col = orOwn(FieldName, F_FieldName);
    const QString v = GetValue();
    if (col.trimmed().isEmpty() || currentText().trimmed().isEmpty() || v.trimmed().isEmpty()) return nullptr;
    // Indexed by TDateFilterType, so the entries must stay in the order of that enum.
    static const TFilterType map[] = {ftEsit, ftKucuk, ftBuyuk, ftEsitDegil, ftKucukEsit,
                                      ftBuyukEsit, ftIsNull, ftIsNotNull, ftEmpty};
    return BuildFilterCriteria(col, v, QStringLiteral(","), map[F_FilterType]);
}

// ---- TZtFiltreRadioGroup

TZtFiltreRadioGroup::TZtFiltreRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    new QVBoxLayout(this);
}

QString TZtFiltreRadioGroup::GetTanim() { return QStringLiteral("Seçenekli filtre grubu"); }

void TZtFiltreRadioGroup::SetItems(const QStringList& Captions) {
    // buttons() returns a copy of the list, so removing and deleting buttons inside the loop does
    // not disturb it.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    int id = 0;
    for (const QString& c : Captions) {
        auto* b = new QRadioButton(c, this);
        layout()->addWidget(b);
        // The ids run from 0 in caption order and serve as indexes into F_SQLValues. Without
        // explicit ids QButtonGroup would assign negative ones.
        group_->addButton(b, id++);
    }
}

int TZtFiltreRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TZtFiltreRadioGroup::SetItemIndex(int Index) {
    if (QAbstractButton* b = group_->button(Index)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = group_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the moment of clearing.
        group_->setExclusive(false);
        c->setChecked(false);
        group_->setExclusive(true);
    }
}

QString TZtFiltreRadioGroup::GetFilterCode(const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    const int i = ItemIndex();
    // No selection gives -1 from checkedId, which the first test catches. A button without an
    // entry, or with a blank one, adds no condition.
    if (i < 0 || i >= F_SQLValues.size() || F_SQLValues[i].trimmed().isEmpty()) return {};
    return " AND " + F_SQLValues[i];
}

TZtFilterCriteriaPtr TZtFiltreRadioGroup::GetFilterCodeEx(const QString&, const QString& FilterGroup) {
    return SQLCodeCriteria(GetFilterCode(FilterGroup));
}

// ---- TZtFiltreCheckBox

TZtFiltreCheckBox::TZtFiltreCheckBox(QWidget* parent) : QCheckBox(parent) {}

QString TZtFiltreCheckBox::GetTanim() { return QStringLiteral("İşaretli filtre kutusu"); }

QString TZtFiltreCheckBox::GetFilterCode(const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    // Each state has its own condition, so an unchecked box can filter as well; a blank text means
    // that state does not filter.
    const QString& sql = isChecked() ? F_CheckedSQL : F_UnCheckedSQL;
    return sql.trimmed().isEmpty() ? QString() : " AND " + sql;
}

TZtFilterCriteriaPtr TZtFiltreCheckBox::GetFilterCodeEx(const QString&, const QString& FilterGroup) {
    return SQLCodeCriteria(GetFilterCode(FilterGroup));
}

// ---- TZtFiltreDateEdit

namespace {
// The blank edit; earlier dates than kDayZero are no dates either, but can be
// typed: 11.11.1111 stands for today in saved criteria sets.
const QDate kNoDate(1100, 1, 1);
// The limit is inclusive in Date(): 30.12.1899 itself still counts as no date, and 31.12.1899 is
// the first real one.
const QDate kDayZero(1899, 12, 30);
}

// The minimum must be lowered before setDate, which would otherwise clamp the blank date to Qt's
// later default minimum. The special text appears only at the minimum and has to be a blank,
// because an empty string switches it off.
TZtFiltreDateEdit::TZtFiltreDateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    setDate(kNoDate);
}

QString TZtFiltreDateEdit::GetTanim() { return QStringLiteral("Tarih filtre kutusu"); }

QDate TZtFiltreDateEdit::Date() const { return date() <= kDayZero ? QDate() : date(); }

void TZtFiltreDateEdit::SetDate(const QDate& d) { setDate(d.isValid() ? d : kNoDate); }

QString TZtFiltreDateEdit::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    QString col = orOwn(FieldName, F_FieldName);
    if (col.trimmed().isEmpty()) return {};
    const QTime t = F_ZtFltTimeEdit ? F_ZtFltTimeEdit->TimeOfDay() : QTime();
    // Without a time the comparison is by whole days, so the column is cut to midnight. A row
    // stamped 5 March 14:30 then matches "=" against '5.Mar.2024', which it would not do uncut.
    if (!t.isValid() && F_FieldType == dtTimeStamp)
        col = (DatabaseType == 1 ? QStringLiteral("DATEADD(DAY,DATEDIFF(DAY,0,%1),0)")
                                 : QStringLiteral("CAST(CAST(%1 AS DATE) AS TIMESTAMP)"))
                  .arg(col);
    // Relies on the three null tests being the last members of TDateFilterType. It comes before
    // the date test because they need no entered date.
    if (F_FilterType >= dftIsNull) return nullTestCode(F_FilterType, col);
    const QDate d = Date();
    if (!d.isValid()) return {};
    // With a linked time the column is compared to the exact moment: ">=" with 5 March 2024 and
    // 09:05:00 on DatabaseType 0 gives " AND C>='5.Mar.2024 9.5.0'" apart from a blank before the
    // operator.
    if (t.isValid())
        return " AND " + col + " " + DateOperator(F_FilterType) + "'" + DateText(d) + " " + TimeText(t, DatabaseType) + "'";
    return " AND " + col + DateOperator(F_FilterType) + "'" + DateText(d) + "'";
}

TZtFilterCriteriaPtr TZtFiltreDateEdit::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    return SQLCodeCriteria(GetFilterCode(FieldName, FilterGroup));
}

// ---- TZtFiltreTimeEdit

QString TZtFiltreTimeEdit::GetTanim() { return QStringLiteral("Saat filtre kutusu"); }

QTime TZtFiltreTimeEdit::TimeOfDay() const {
    if (IsEmpty()) return {};
    // Time() is a fraction of a day: 0.25 gives 21600 seconds, thus 06:00:00. A value such as
    // 0.999999 rounds up to 86400, and the remainder turns that into midnight instead of an
    // overflow.
    return QTime(0, 0).addSecs(int(std::lround(Time() * 86400)) % 86400);
}

void TZtFiltreTimeEdit::SetTimeOfDay(const QTime& t) {
    // An invalid time is stored as 1.0, the value that stands for no time, so it cannot be
    // confused with midnight, which is 0.0.
    SetTime(t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 1.0);
}

QString TZtFiltreTimeEdit::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    QString col = orOwn(FieldName, F_FieldName);
    const QTime t = TimeOfDay();
    // Runs before the null tests, so they receive the marked column as well. A column expression
    // that already contains CAST or CONVERT is left as it is.
    if (F_FieldType == dtTimeStamp && !col.contains(QLatin1String("CAST")) && !col.contains(QLatin1String("CONVERT")))
        col = "#005" + col + "#005";
    if (F_FieldName.trimmed().isEmpty() && FieldName.trimmed().isEmpty()) return {};
    if (F_ZtFltDateEdit) return {}; // the date edit takes the time into its own condition
    if (F_FilterType >= dftIsNull) return nullTestCode(F_FilterType, col);
    if (!t.isValid()) return {};
    return " AND " + col + DateOperator(F_FilterType) + "'" + TimeText(t, DatabaseType) + "'";
}

TZtFilterCriteriaPtr TZtFiltreTimeEdit::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    return SQLCodeCriteria(GetFilterCode(FieldName, FilterGroup));
}

// ---- TZtFiltreCalcEdit

TZtFiltreCalcEdit::TZtFiltreCalcEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setRange(-1e15, 1e15);
    // Values are rounded to six decimals, so an entry of 0.0000001 becomes 0 and yields no
    // condition.
    setDecimals(6);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

QString TZtFiltreCalcEdit::GetTanim() { return QStringLiteral("Sayı filtre kutusu"); }

QString TZtFiltreCalcEdit::GetFilterCode(const QString& FieldName, const QString& FiltreGrubu) const {
    if (F_FiltreGrubu != FiltreGrubu) return {};
    const QString col = orOwn(FieldName, F_FieldName);
    if (col.trimmed().isEmpty()) return {};
    if (F_FilterType >= dftIsNull) return nullTestCode(F_FilterType, col);
    const double v = value();
    // Zero is the blank state. Rows with 0 or null are asked for with dftEmpty, which is handled
    // above and ignores the value.
    if (v == 0) return {};
    // The C locale writes a decimal point whatever the user's settings, and the 'f' format avoids
    // an exponent: 1250.5 on column C gives " AND C=1250.5".
    return " AND " + col + DateOperator(F_FilterType) + QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
}

TZtFilterCriteriaPtr TZtFiltreCalcEdit::GetFilterCodeEx(const QString& FieldName, const QString& FilterGroup) {
    return SQLCodeCriteria(GetFilterCode(FieldName, FilterGroup));
}

// ---- TZtFiltreCustom

QString TZtFiltreCustom::GetTanim() { return QStringLiteral("Form tanımlı filtre"); }

QString TZtFiltreCustom::GetFilterCode(const QString& AFiltreGrubu) const {
    QString r;
    // Without a handler the result stays empty, which means no condition.
    if (FilterEvent) FilterEvent(AFiltreGrubu, r);
    return r;
}
