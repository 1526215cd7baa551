#pragma once
// Keys drawn from generators on a query's own transaction.
#include "core/data/ZtAdQuery.h"

namespace db { class Field; }

// Fills a numeric key field from a generator (step 1) when it is null,
// drawing through Query's own transaction.
void GenIdAta(TZtAdQuery& Query, db::Field& Field, const QString& GeneratorName);
// "SELECT GEN_ID(name, step) FROM RDB$DATABASE" on Query, starting and
// committing the query's transaction when none is active; -1 on an error,
// whose engine message goes to Error when given.
qint64 GenIdAl(TZtAdQuery& Query, const QString& GeneratorName, int Step, QString* Error = nullptr);
// The number the generator gives next, GenIdAl with step 0 plus one, as a
// decimal text; "0" when the read fails.
QString GenIdSiradaki(TZtAdQuery& Query, const QString& GeneratorName);
