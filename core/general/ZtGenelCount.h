#pragma once
// Record count of a list query, shared by the query classes' variants.
#include "core/general/ZtGenel.h"

template <class Q>
int TZtGenelCmp::CountListQuery(Q& Ds, Q&& q, const QString& TableName, const QString& Kod, bool wrapFrom) {
    try {
        QStringList l = Ds.sql();
        const QString prepared = QueryMathAyarlaBase(l);
        QString table = TableName, kod = Kod;
        if (IsSQLFirst(prepared)) {
            table.clear();
            kod = QStringLiteral("*");
        }
        if (wrapFrom && prepared.contains(QLatin1String("FROM ("))) {
            l.prepend(QStringLiteral("SELECT COUNT (%1) FROM (").arg(kod));
            l.append(QStringLiteral(") CNT"));
        } else {
            const QString first = QStringLiteral("SELECT COUNT(%1) FROM %2").arg(kod, table);
            if (l.isEmpty()) l << first;
            else l[0] = first;
        }
        q.setSql(l);
        q.params().assignValues(Ds.params());
        q.open();
        return q.isEmpty() ? -1 : q.field(0).asInteger();
    } catch (...) {
        return -1;
    }
}
