#pragma once
// Keys drawn from generators on a query's own transaction.
#include "core/data/ZtAdQuery.h"

namespace db { class Field; }

// Fills a numeric key field from a generator (step 1) when it is null,
// drawing through Query's own transaction.
void GenIdAta(TZtAdQuery& Query, db::Field& Field, const QString& GeneratorName);
// "SELECT GEN_ID(name, step) FROM RDB$DATABASE" on Query, starting and
// committing the query's transaction when none is active; -1 on an error,
// whose engine message goes to Error when given. A step of 1 takes the next
// key of a GenIdBlogu of that generator and database while one holds keys.
qint64 GenIdAl(TZtAdQuery& Query, const QString& GeneratorName, int Step, QString* Error = nullptr);
// The number the generator gives next, GenIdAl with step 0 plus one, as a
// decimal text; "0" when the read fails.
QString GenIdSiradaki(TZtAdQuery& Query, const QString& GeneratorName);

// Keys drawn ahead for a save that writes Count rows keyed by one generator:
// one GEN_ID(name, Count) instead of Count draws. While it lives (on this
// thread), GenIdAl with step 1 on that generator and database hands its keys
// out in order, then draws as usual again. Keys it did not hand out stay
// unused, as those of a failed save do. A failed block draw leaves the
// ordinary draws, which report the error.
class GenIdBlogu {
public:
    GenIdBlogu(TZtAdQuery& Query, const QString& GeneratorName, int Count);
    ~GenIdBlogu();
    GenIdBlogu(const GenIdBlogu&) = delete;
    GenIdBlogu& operator=(const GenIdBlogu&) = delete;
};
