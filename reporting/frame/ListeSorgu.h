#pragma once
// The conditions of a list statement, built from the values of the filter
// controls without touching a widget: one " AND " line per filled control,
// in the order they are added, every typed value a bound parameter
// (":<prefix><n>"). The list, its totals and its count statements write the
// same lines and bind the same values, so no user text is ever quoted.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db { class SqlQuery; }

namespace liste {

class TKosullar {
public:
    explicit TKosullar(QString Onek = QStringLiteral("P"));

    // Record keys from / to; the texts are digits (empty: no bound).
    void KodAraligi(const QString& Kolon, const QString& Ilk, const QString& Son);
    // UPPERTR(column) = the text upper-cased by the Turkish rules.
    void Esit(const QString& Kolon, const QString& Metin);
    // UPPERTR(column) LIKE "%text%" / "text%".
    void Icerir(const QString& Kolon, const QString& Metin);
    void BaslarIle(const QString& Kolon, const QString& Metin);
    // The same with the typed text taken literally ("%" and "_" are
    // themselves): STARTING WITH, and POSITION in UPPERTR(column).
    void BaslarIleAynen(const QString& Kolon, const QString& Metin);
    void IcerirAynen(const QString& Kolon, const QString& Metin);
    // A group, sub-group or currency combo: " " (or empty) is no choice.
    void Combo(const QString& Kolon, const QString& Metin);
    // A number typed in a digits-only edit (VAT rate, staff key): column = it.
    void Sayi(const QString& Kolon, const QString& Metin);
    // Dates from / to; a null date is no bound.
    void TarihAraligi(const QString& Kolon, const QDate& Ilk, const QDate& Son);
    // Amounts from / to; a value not above 0 is no bound.
    void TutarAraligi(const QString& Kolon, double Ilk, double Son);
    // UPPERTR(column) from / to the upper-cased texts (text comparison).
    void MetinAraligi(const QString& Kolon, const QString& Ilk, const QString& Son);
    // Column Islec the value (a time typed into an hour edit ...), bound.
    void Karsilastir(const QString& Kolon, const char* Islec, const QVariant& Deger);
    // A value the statement names itself (":Ad" outside these lines), bound with the others.
    void Deger(const QString& Ad, const QVariant& V) { degerler_.append({Ad, V}); }
    // A fixed line without user values (radio groups, check boxes); blank
    // lines of a multi-line text are dropped.
    void Sabit(const QString& Satirlar);

    const QStringList& Satirlar() const { return satirlar_; }
    const QList<QPair<QString, QVariant>>& Degerler() const { return degerler_; }
    bool Bos() const { return satirlar_.isEmpty(); }
    // Binds every value by its name on a query whose SQL holds these lines.
    void Bagla(db::SqlQuery& Sorgu) const;

private:
    QString yeni(const QVariant& Deger);
    void satir(const QString& Metin) { satirlar_ << QStringLiteral(" AND ") + Metin; }
    QString onek_;
    QStringList satirlar_;
    QList<QPair<QString, QVariant>> degerler_;
};

// Runs a statement over these conditions on Sorgu (closed first; Yeni: the
// statement's columns replace those of the previous one) in its transaction.
void SorguAc(db::SqlQuery& Sorgu, const QStringList& Sql, const TKosullar& K, bool Yeni = true);

// The sort line of a list with its qualified table names replaced by their
// aliases ("FATURA." → "F."); a name is replaced only where a whole word
// ends in it.
QString SiralamaAlias(const QString& OrderBy, const QStringList& Tablolar, const QStringList& Aliaslar);

// A derived statement (totals, count): the list statement's lines without
// its first line, without the lines whose first five characters upper-cased
// are "ORDER" or " DESC", under a new first line, followed by Ekler.
QStringList TuretilmisSql(const QStringList& ListeSql, const QString& IlkSatir, const QStringList& Ekler = {});

} // namespace liste
