// SQL builders: condition fragments, IN lists, INSERT lines, substrings,
// footer sums, condition lines before GROUP BY / ORDER BY, select lists,
// alias renaming and DDL adapted to the database kind.
#include "core/general/ZtGenel.h"

#include "core/data/ZtAdQuery.h"
#include "core/data/ZtIBQuery.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"

#include <QSet>

namespace {
QString collapseBlanks(QString s) {
    while (s.contains(QStringLiteral("  "))) s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}
} // namespace

QString TZtGenelCmp::SQLFiltreKodOlustur(const QString& Value, TSQLFilterTypeA SQLT) {
    switch (SQLT) {
    case sftEsitA: return '=' + db::quoteLiteral(Value);
    case sftKucukA: return '<' + db::quoteLiteral(Value);
    case sftBuyukA: return '>' + db::quoteLiteral(Value);
    case sftEsitDegilA: return QStringLiteral("<>") + db::quoteLiteral(Value);
    case sftKucukEsitA: return QStringLiteral("<=") + db::quoteLiteral(Value);
    case sftBuyukEsitA: return QStringLiteral(">=") + db::quoteLiteral(Value);
    case sftLike1A: return QStringLiteral(" LIKE ") + db::quoteLiteral(Value + '%');
    case sftNotLike1A: return QStringLiteral(" NOT LIKE ") + db::quoteLiteral(Value + '%');
    case sftLike2A: return QStringLiteral(" LIKE ") + db::quoteLiteral('%' + Value + '%');
    case sftNotLike2A: return QStringLiteral(" NOT LIKE ") + db::quoteLiteral('%' + Value + '%');
    case sftIsNullA: return QStringLiteral(" IS NULL");
    case sftIsNotNullA: return QStringLiteral(" IS NOT NULL");
    }
    return QString();
}

QString TZtGenelCmp::SQLInOlustur(const QString& AValue, QChar ASeperator) {
    if (AValue.trimmed().isEmpty()) return QStringLiteral("''");
    QStringList items;
    for (const QString& s : AValue.split(ASeperator)) items << db::quoteLiteral(s);
    return items.join(',');
}

void TZtGenelCmp::SQLInsertEkle(QStringList& Target, const QString& TableName, const QStringList& Fields,
                                const QStringList& Values) {
    Target << QStringLiteral("INSERT INTO %1(%2) VALUES(%3);").arg(TableName, Fields.join(','), Values.join(','));
}

QString TZtGenelCmp::SQLSubStr(const QString& SQLCode, int Start, int Count, bool AddQuoted) const {
    const QString code = AddQuoted ? db::quoteLiteral(SQLCode) : SQLCode;
    if (DatabaseType == dbtSQLServer) return QStringLiteral("SUBSTRING(%1,%2,%3)").arg(code).arg(Start).arg(Count);
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(code).arg(Start).arg(Count);
}

void TZtGenelCmp::SqlSartEkle(QStringList& Lines, const QString& Condition) {
    const QString whole = collapseBlanks(Lines.join(QStringLiteral("\n")));
    QString marker;
    if (whole.contains(QLatin1String("GROUP BY")))
        marker = QStringLiteral("GROUP BY");
    else if (whole.contains(QLatin1String("ORDER BY")))
        marker = QStringLiteral("ORDER BY");
    if (!marker.isEmpty()) {
        for (qsizetype i = Lines.size() - 1; i >= 0; --i) {
            if (collapseBlanks(Lines[i].toUpper()).contains(marker)) {
                Lines.insert(i, Condition);
                return;
            }
        }
    }
    Lines << Condition;
}

QString TZtGenelCmp::AliasReplaceStr(const QString& Sql, const QStringList& OldNames, const QStringList& NewNames) const {
    QString r = Sql;
    for (qsizetype i = 0; i < OldNames.size() && i < NewNames.size(); ++i)
        r.replace(OldNames[i] + '.', NewNames[i] + '.');
    if (DatabaseType == dbtSQLServer) r.replace(QStringLiteral("PTMP_"), QStringLiteral("##"));
    return r;
}

QString TZtGenelCmp::UpdateSQLReplaceStr(const QString& ASql) const {
    QString r = ASql;
    if (DatabaseType == dbtSQLServer) {
        r.replace(QStringLiteral("BLOB SUB_TYPE 1 SEGMENT SIZE 80"), QStringLiteral("[text]"));
        r.replace(QStringLiteral("COLLATE PXW_TURK_CI_AI"), QString());
        r.replace(QStringLiteral("ASTIMESTAMP"), QStringLiteral("datetime"));
        r.replace(QStringLiteral("TIMESTAMP"), QStringLiteral("datetime"));
        if (DBIsUnicode()) {
            r.replace(QStringLiteral("VARCHAR"), QStringLiteral("NVARCHAR"));
            r.replace(QStringLiteral("[text]"), QStringLiteral("[ntext]"));
        }
    } else if (!DBCollate.trimmed().isEmpty()) {
        r.replace(QStringLiteral("PXW_TURK_CI_AI"), DBCollate);
    }
    return r;
}

QString TZtGenelCmp::GetTableSuffix(qint64 UserId) const {
    if (DatabaseType != dbtSQLServer) return QString();
    return '_' + QString::number(UserId);
}

QString TZtGenelCmp::ZtSQLListFunc(db::DataSet& Ds, const QString& FieldName, bool AddQuoted) {
    QStringList values;
    QSet<QString> seen;
    const db::Bookmark here = Ds.bookmark();
    Ds.disableControls();
    try {
        db::Field& f = Ds.fieldByName(FieldName);
        for (Ds.first(); !Ds.eof() && values.size() < 1300; Ds.next()) {
            const QString v = f.asString();
            if (v.isEmpty()) continue;
            const QString key = v.toUpper();
            if (seen.contains(key)) continue;
            seen.insert(key);
            values << (AddQuoted ? db::quoteLiteral(v) : v);
        }
    } catch (...) {
        if (Ds.bookmarkValid(here)) Ds.gotoBookmark(here);
        Ds.enableControls();
        throw;
    }
    if (Ds.bookmarkValid(here)) Ds.gotoBookmark(here);
    Ds.enableControls();
    if (values.isEmpty()) return AddQuoted ? QStringLiteral("'-1'") : QStringLiteral("-1");
    return values.join(',');
}

namespace {
// Footer sums of a list: the list's text, adjusted for calculations, with the
// sum SELECT as its first line, and the list's parameter values.
void sumQuery(const TZtGenelCmp& g, db::SqlQuery& SumQ, db::SqlQuery& FilterQ, const QString& SelectSQL,
              const QString& EkSQL) {
    SumQ.close();
    QStringList lines = FilterQ.sql();
    SumQ.setSql(g.QueryMathAyarlaBase(lines));
    if (!SumQ.sql().isEmpty())
        SumQ.sql()[0] = SelectSQL;
    else
        SumQ.sql() << SelectSQL;
    if (!EkSQL.trimmed().isEmpty()) SumQ.sql() << EkSQL;
    SumQ.params().assignValues(FilterQ.params());
    SumQ.open();
}
} // namespace

void TZtGenelCmp::SQLSUM(TZtAdQuery& SumQ, TZtAdQuery& FilterQ, const QString& SelectSQL, const QString& EkSQL) {
    sumQuery(*this, SumQ, FilterQ, SelectSQL, EkSQL);
}

void TZtGenelCmp::SQLSUMIB(TZtIBQuery& SumQ, TZtIBQuery& FilterQ, const QString& SelectSQL, const QString& EkSQL) {
    sumQuery(*this, SumQ, FilterQ, SelectSQL, EkSQL);
}

QString TZtGenelCmp::GetQuerySelectSQL(TZtAdQuery& aQuery) {
    QStringList items;
    for (int i = 0; i < aQuery.fieldCount(); ++i) {
        const db::Field& f = aQuery.field(i);
        if (!f.isData() || f.origin.trimmed().isEmpty()) continue;
        const QString column = f.origin.section('.', 1);
        items << (column != f.name() ? f.origin + QStringLiteral(" AS ") + f.name() : f.origin);
    }
    return items.join(',');
}

void TZtGenelCmp::AliasReplace(TZtAdQuery& Query, const QStringList& OldNames, const QStringList& NewNames) const {
    Query.setSql(AliasReplaceStr(Query.sqlText(), OldNames, NewNames));
    Query.AliasList.clear();
    for (qsizetype i = 0; i < OldNames.size() && i < NewNames.size(); ++i)
        Query.AliasList << OldNames[i] + '=' + NewNames[i];
}
