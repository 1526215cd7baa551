/*
 * Draws keys from database generators, one at a time or from a block reserved ahead. A GenIdBlogu
 * records its range in a list kept per thread, and GenIdAl looks there for step 1 before it asks
 * the database; the destructor takes the range off again. A block must therefore be destroyed on
 * the thread that made it.
 */
#include "company/GenId.h"

#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"

#include <vector>

namespace {

struct Blok {
    const GenIdBlogu* owner;
    const db::Connection* conn;
    QString gen;
    qint64 next, last;
};
thread_local std::vector<Blok> bloklar;

Blok* blokBul(const db::Connection& c, const QString& gen) {
    // Newest block first; a used-up one is passed over, so an older block of the same generator
    // can serve again.
    for (auto it = bloklar.rbegin(); it != bloklar.rend(); ++it)
        if (it->conn == &c && it->next <= it->last && it->gen.compare(gen, Qt::CaseInsensitive) == 0) return &*it;
    return nullptr;
}

} // namespace

GenIdBlogu::GenIdBlogu(TZtAdQuery& Query, const QString& GeneratorName, int Count) {
    if (Count <= 1) return;
    const qint64 last = GenIdAl(Query, GeneratorName, Count);
    if (last < 0) return;
    // GEN_ID returns the value after the step: a generator at 100 with Count 5 gives 105, so the
    // block is 101 to 105.
    bloklar.push_back({this, &Query.connection(), GeneratorName.trimmed(), last - Count + 1, last});
}

GenIdBlogu::~GenIdBlogu() {
    for (auto it = bloklar.begin(); it != bloklar.end(); ++it)
        if (it->owner == this) {
            bloklar.erase(it);
            break;
        }
}

qint64 GenIdAl(TZtAdQuery& Query, const QString& GeneratorName, int Step, QString* Error) {
    if (Step == 1 && !bloklar.empty())
        if (Blok* b = blokBul(Query.connection(), GeneratorName)) return b->next++;
    // own marks a transaction started here; one that the caller had open is neither committed nor
    // rolled back.
    bool own = false;
    try {
        Query.close();
        Query.setSql(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(GeneratorName).arg(Step));
        db::Transaction& tr = Query.transaction();
        own = !tr.active();
        if (own) tr.start();
        Query.open();
        const qint64 v = Query.field(0).asLargeInt();
        Query.close();
        if (own) tr.commit();
        return v;
    } catch (const std::exception& e) {
        if (Error) {
            const auto* de = dynamic_cast<const db::Error*>(&e);
            *Error = de ? de->message() : QString::fromLocal8Bit(e.what());
        }
        try {
            Query.close();
            if (own && Query.transaction().active()) Query.transaction().rollback();
        } catch (const std::exception&) {
        }
        return -1;
    }
}

void GenIdAta(TZtAdQuery& Query, db::Field& Field, const QString& GeneratorName) {
    if (!Field.isNull()) return;
    QString why;
    const qint64 v = GenIdAl(Query, GeneratorName, 1, &why);
    // The engine's reason (a missing grant, say) stays in the message shown.
    if (v < 0) throw db::Error(QStringLiteral("Anahtar üretilemedi: %1\n%2").arg(GeneratorName, why));
    Field.setValue(double(v));
}


QString GenIdSiradaki(TZtAdQuery& Query, const QString& GeneratorName) {
    // Step 0 reads without drawing, so another session may still take the number shown.
    const qint64 v = GenIdAl(Query, GeneratorName, 0);
    return v < 0 ? QStringLiteral("0") : QString::number(v + 1);
}
