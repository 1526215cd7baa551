/*
 * Keeps a form's header query aimed at the document on display by listening to the query's state
 * and data changes. On each notice anahtarla checks that a stored row is current and, if the text
 * or key differs, rewrites the query without reopening it. belgeFormuAc builds the form and then
 * attaches this listener, which the form owns as a child object.
 */
#include "documents/forms/BaslikAnahtari.h"

#include "documents/common/BelgeYasam.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"

#include <QObject>
#include <QWidget>

namespace belgef {

namespace {

// Hears the header through a data source of its own: the form's own source
// is switched off while no document is held.
class BaslikAnahtari : public QObject, private db::DataLink {
public:
    // metin_ is built from anahtar_, so anahtar_ must stay declared before it: members are
    // initialised in declaration order.
    BaslikAnahtari(QObject* Form, db::SqlQuery& Baslik, const char* Tablo, const char* Anahtar)
        : QObject(Form), kaynak_(&Baslik), anahtar_(QString::fromLatin1(Anahtar)),
          metin_(QStringLiteral("SELECT * FROM %1 WHERE %2=:K").arg(QString::fromLatin1(Tablo), anahtar_)) {
        kaynak_.addLink(this);
    }
    ~BaslikAnahtari() override { kaynak_.removeLink(this); }

private:
    void stateChanged() override { anahtarla(); }
    void dataSetChanged() override { anahtarla(); }
    void anahtarla() {
        auto* q = dynamic_cast<db::SqlQuery*>(dataSet());
        // In edit or insert the key may not be stored yet, so the query is left alone until the
        // post brings it back to browse.
        if (!q || q->state() != db::DataSetState::Browse || q->isEmpty()) return;
        const db::Field* k = q->findField(anahtar_);
        if (!k || k->isNull()) return;
        const qint64 kod = qint64(k->asFloat());
        // Text is compared first, so K is looked up only in a query known to have it. For FATURA
        // with key 42 the text ends in "WHERE BLFTKODU=:K" and K is 42; further notices on that
        // row stop here.
        if (q->sqlText() == metin_ && q->paramByName(QStringLiteral("K")).value().toLongLong() == kod) return;
        // only the text and the key: the next refresh or open reads it
        q->setSql(metin_);
        q->paramByName(QStringLiteral("K")).setAsLargeInt(kod);
    }
    db::DataSource kaynak_;
    const QString anahtar_, metin_;
};

} // namespace

void baslikAnahtari(QWidget* Form, db::SqlQuery& Baslik, const char* Tablo, const char* Anahtar) {
    new BaslikAnahtari(Form, Baslik, Tablo, Anahtar);
}

// Baslik is the window title here, whereas in baslikAnahtari it is the query, which this function
// takes as Sorgu.
void belgeFormuAc(QWidget* Form, const char* Ad, const QString& Baslik, const std::function<void()>& Kur,
                  db::SqlQuery* Sorgu, const belge::Tanim& Tur) {
    Form->setObjectName(QString::fromLatin1(Ad));
    Form->setWindowTitle(Baslik);
    Form->setMinimumSize(640, 480);
    Form->resize(1214, 645);
    Kur();
    if (Sorgu) baslikAnahtari(Form, *Sorgu, Tur.Tablo, Tur.Anahtar);
}

} // namespace belgef
