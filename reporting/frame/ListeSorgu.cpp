#include "reporting/frame/ListeSorgu.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Params.h"
#include "platform/db/SqlQuery.h"

#include <QRegularExpression>
#include <algorithm>

namespace liste {

namespace {
QString buyuk(const QString& s) { return TZtGenelCmp::ZtUpperCase(s); }
bool bosCombo(const QString& s) { return s.isEmpty() || s == QLatin1String(" "); }

// The capitals whose small letters (š, œ, ø, ÿ) the database's own UPPER()
// leaves as they are (ÿ it makes Y), unlike UPPERTR.
bool ozelBuyukHarf(const QString& s) {
    for (const QChar c : s)
        if (c == QChar(0x0160) || c == QChar(0x0152) || c == QChar(0x00D8) || c == QChar(0x0178)) return true;
    return false;
}

// UPPERTR(column) against the bound value Ad. UPPERTR is called for every
// row it sees, which costs more than reading the row; the built-in UPPER()
// gives the same capitals except for š, œ, ø and ÿ, so for a value without
// Š, Œ, Ø and Ÿ a row can match only where UPPER() matches too, and UPPERTR
// decides only there. The value is cast to its own length, so that a text
// longer than the column is no error (as the column's type would make it).
QString buyukHarfle(const QString& Kolon, const QString& Islec, const QString& Ad, const QString& Deger) {
    if (ozelBuyukHarf(Deger)) return QStringLiteral("UPPERTR(%1) %2 %3").arg(Kolon, Islec, Ad);
    return QStringLiteral("CASE WHEN UPPER(%1) %2 CAST(%3 AS VARCHAR(%4) CHARACTER SET WIN1254) "
                          "THEN UPPERTR(%1) END %2 %3")
        .arg(Kolon, Islec, Ad, QString::number(std::max<qsizetype>(1, Deger.size())));
}
} // namespace

TKosullar::TKosullar(QString Onek) : onek_(std::move(Onek)) {}

QString TKosullar::yeni(const QVariant& Deger) {
    const QString ad = onek_ + QString::number(degerler_.size() + 1);
    degerler_.append({ad, Deger});
    return QLatin1Char(':') + ad;
}

void TKosullar::KodAraligi(const QString& Kolon, const QString& Ilk, const QString& Son) {
    bool ok = false;
    const double a = Ilk.trimmed().toDouble(&ok);
    if (ok && !Ilk.trimmed().isEmpty()) satir(Kolon + QStringLiteral(" >= ") + yeni(a));
    const double b = Son.trimmed().toDouble(&ok);
    if (ok && !Son.trimmed().isEmpty()) satir(Kolon + QStringLiteral(" <= ") + yeni(b));
}

void TKosullar::Esit(const QString& Kolon, const QString& Metin) {
    if (Metin.isEmpty()) return;
    const QString v = buyuk(Metin);
    satir(buyukHarfle(Kolon, QStringLiteral("="), yeni(v), v));
}

void TKosullar::Icerir(const QString& Kolon, const QString& Metin) {
    if (Metin.isEmpty()) return;
    const QString v = QLatin1Char('%') + buyuk(Metin) + QLatin1Char('%');
    satir(buyukHarfle(Kolon, QStringLiteral("LIKE"), yeni(v), v));
}

void TKosullar::BaslarIle(const QString& Kolon, const QString& Metin) {
    if (Metin.isEmpty()) return;
    const QString v = buyuk(Metin) + QLatin1Char('%');
    satir(buyukHarfle(Kolon, QStringLiteral("LIKE"), yeni(v), v));
}

void TKosullar::BaslarIleAynen(const QString& Kolon, const QString& Metin) {
    if (Metin.isEmpty()) return;
    satir(QStringLiteral("UPPERTR(%1) STARTING WITH ").arg(Kolon) + yeni(buyuk(Metin)));
}

void TKosullar::IcerirAynen(const QString& Kolon, const QString& Metin) {
    if (Metin.isEmpty()) return;
    satir(QStringLiteral("POSITION(%1 IN UPPERTR(%2)) > 0").arg(yeni(buyuk(Metin)), Kolon));
}

void TKosullar::Combo(const QString& Kolon, const QString& Metin) {
    if (bosCombo(Metin)) return;
    const QString v = buyuk(Metin);
    satir(buyukHarfle(Kolon, QStringLiteral("="), yeni(v), v));
}

void TKosullar::Sayi(const QString& Kolon, const QString& Metin) {
    bool ok = false;
    const double v = Metin.trimmed().toDouble(&ok);
    if (!ok || Metin.trimmed().isEmpty()) return;
    satir(Kolon + QStringLiteral(" = ") + yeni(v));
}

void TKosullar::TarihAraligi(const QString& Kolon, const QDate& Ilk, const QDate& Son) {
    if (Ilk.isValid()) satir(Kolon + QStringLiteral(" >= ") + yeni(Ilk));
    if (Son.isValid()) satir(Kolon + QStringLiteral(" <= ") + yeni(Son));
}

void TKosullar::TutarAraligi(const QString& Kolon, double Ilk, double Son) {
    if (Ilk > 0) satir(Kolon + QStringLiteral(" >= ") + yeni(Ilk));
    if (Son > 0) satir(Kolon + QStringLiteral(" <= ") + yeni(Son));
}

void TKosullar::MetinAraligi(const QString& Kolon, const QString& Ilk, const QString& Son) {
    if (!Ilk.isEmpty()) satir(QStringLiteral("UPPERTR(%1) >= ").arg(Kolon) + yeni(buyuk(Ilk)));
    if (!Son.isEmpty()) satir(QStringLiteral("UPPERTR(%1) <= ").arg(Kolon) + yeni(buyuk(Son)));
}

void TKosullar::Karsilastir(const QString& Kolon, const char* Islec, const QVariant& Deger) {
    satir(QStringLiteral("%1 %2 ").arg(Kolon, QLatin1String(Islec)) + yeni(Deger));
}

void TKosullar::Sabit(const QString& Satirlar) {
    for (const QString& s : Satirlar.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!s.trimmed().isEmpty()) satirlar_ << s;
}

void TKosullar::Bagla(db::SqlQuery& Sorgu) const {
    for (const auto& [ad, deger] : degerler_) Sorgu.paramByName(ad).setValue(deger);
}

void SorguAc(db::SqlQuery& Sorgu, const QStringList& Sql, const TKosullar& K, bool Yeni) {
    Sorgu.close();
    if (Yeni) Sorgu.clearFields();
    Sorgu.setSql(Sql);
    K.Bagla(Sorgu);
    if (!Sorgu.transaction().active()) Sorgu.transaction().start();
    Sorgu.open();
}

QString SiralamaAlias(const QString& OrderBy, const QStringList& Tablolar, const QStringList& Aliaslar) {
    QString s = OrderBy;
    for (qsizetype i = 0; i < Tablolar.size() && i < Aliaslar.size(); ++i)
        s.replace(QRegularExpression(QStringLiteral("\\b%1\\.").arg(QRegularExpression::escape(Tablolar[i]))),
                  Aliaslar[i] + QLatin1Char('.'));
    return s;
}

QStringList TuretilmisSql(const QStringList& ListeSql, const QString& IlkSatir, const QStringList& Ekler) {
    QStringList r{IlkSatir};
    for (qsizetype i = 1; i < ListeSql.size(); ++i) {
        const QString bas = ListeSql[i].left(5).toUpper();
        if (bas == QLatin1String("ORDER") || bas == QLatin1String(" DESC")) continue;
        r << ListeSql[i];
    }
    r << Ekler;
    return r;
}

} // namespace liste
