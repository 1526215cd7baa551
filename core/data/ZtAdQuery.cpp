/*
 * A query that rewrites its SQL for the connected driver just before it runs, traces its events
 * and keeps the last error message. Opening and executing both pass through doBeforeOpen, where
 * prepareStatement sends the text through PrepareQuerySql and TranslateSQL. Once open, text fields
 * that hold a currency can show the lira sign. Before a refresh the current record's key is put
 * into the statement's parameter.
 */
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtDebugViewerLib.h"
#include "platform/db/Error.h"

#include <QRegularExpression>

QString TranslateSQL(TZtAdConnection* Connection, const QString& Text) {
    const QString driver = Connection ? Connection->DriverName() : QString();
    // The version is handed over as a function, so the connection is opened only if translate asks
    // for it. The first two characters are read as a number: 15.0.2000 gives 15, and 0 stands for
    // an unreadable version.
    return ztsql::translate(driver, Text, [Connection]() -> int {
        if (!Connection) return 0;
        if (!Connection->Connected()) Connection->SetConnected(true);
        bool ok = false;
        int v = Connection->DBEngineVersion().left(2).toInt(&ok);
        return ok ? v : 0;
    });
}

QString PrepareQuerySql(TZtAdConnection* Connection, const QString& Sql) {
    if (!Connection) return Sql;
    QString s = Sql;
    if (Connection->DriverName() == QLatin1String("IB")) s = ztsql::removeAll003(s);
    return TranslateSQL(Connection, s);
}

bool IsStringParam(const db::Param& p) {
    using db::FieldType;
    const FieldType t = p.dataType();
    // A parameter without a declared text type still counts as text when its value is a QString.
    return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo || t == FieldType::WideMemo ||
           p.value().typeId() == QMetaType::QString;
}

// Without tr the query works in the connection's default transaction. Only a pointer to Connection
// is kept, so the connection must outlive the query.
TZtAdQuery::TZtAdQuery(TZtAdConnection& Connection, db::Transaction* tr)
    : db::SqlQuery(Connection, tr ? tr : &Connection.Transaction()), adConn_(&Connection) {
    // Each error hook keeps the message; a handler assigned later replaces it.
    onExecuteError = [this](db::SqlQuery&, const db::Error& e) { lastError_ = e.message(); };
    onPostError = [this](db::DataSet&, const db::Error& e, db::ErrorAction&) { lastError_ = e.message(); };
    onUpdateError = [this](db::SqlQuery&, const db::Error& e, db::UpdateKind, db::ErrorAction&) {
        lastError_ = e.message();
    };
    onReconcileError = [this](db::SqlQuery&, const db::Error& e, db::UpdateKind, db::ReconcileAction& a) {
        lastError_ = e.message();
        a = db::ReconcileAction::Abort;
    };
}

TZtAdQuery::~TZtAdQuery() = default;

QString TZtAdQuery::GetPrimaryKey() const {
    // Only the first key field is given, even for a key of several fields; without one the name is
    // empty.
    for (int i = 0; i < fieldCount(); ++i)
        if (field(i).inKey) return field(i).name();
    return QString();
}

int TZtAdQuery::ApplyUpdates(int maxErrors) {
    // Cleared first, so that afterwards lastError_ tells only of this run.
    lastError_.clear();
    return applyUpdates(maxErrors);
}

void TZtAdQuery::GetTLGetText(db::Field& Sender, QString& Text, bool) {
    const QString t = Sender.asString();
    // Only the exact text TL is exchanged, and only for display; the field's value stays.
    Text = t == QLatin1String("TL") ? QString::fromUtf8("₺") : t;
}

void TZtAdQuery::Zt_CreateNewIndex(const QString& aIndexName, const QString& aFieldName, bool aSelected,
                                   bool aDescending) {
    db::IndexDef d;
    d.name = aIndexName;
    d.fields = aFieldName;
    d.descending = aDescending;
    addIndex(d);
    if (aSelected) setIndexName(aIndexName);
}

void TZtAdQuery::trace(const QString& text, bool withName) const {
    ztdebug::DebugTrace(text, withName ? name : QString());
}

// Dialect rewriting of the statement's text, then the traces. Parameter
// values are data: they are sent as typed.
void TZtAdQuery::prepareStatement() {
    // The rewritten text replaces the original, so a later open or refresh starts from it. It
    // stands outside the try: a failed translation reaches the caller, while a failed trace does
    // not stop the statement.
    setSql(PrepareQuerySql(adConn_, sqlText()).split(QLatin1Char('\n')));
    try {
        trace(sqlText(), false);
        if (ztsql::traceEnabled()) {
            QList<ztsql::TraceParam> tp;
            for (const db::Param& p : params()) tp.append({p.name(), p.asString(), IsStringParam(p)});
            ztsql::writeSqlTrace(sql(), tp);
        }
    } catch (...) {
    }
}

void TZtAdQuery::doBeforeOpen() {
    trace(QStringLiteral("-----------------"), false);
    trace(QStringLiteral("BeforeOpen-Before"));
    // The inherited call comes before the preparation, so SQL changed by a before-open handler is
    // still rewritten and traced.
    db::SqlQuery::doBeforeOpen();
    prepareStatement();
}

// Statements run with execSql get the same preparation, and the dataset's
// own before-open event fires for them too.
void TZtAdQuery::doBeforeExecute() {
    db::SqlQuery::doBeforeExecute();
    doBeforeOpen();
}

void TZtAdQuery::doAfterExecute() {
    db::SqlQuery::doAfterExecute();
    trace(QStringLiteral("AfterExecute"));
}

void TZtAdQuery::doAfterOpen() {
    db::SqlQuery::doAfterOpen();
    trace(QStringLiteral("AfterOpen-After"));
    if (ztsql::switches().currencySign)
        InstallTLText(*this, {QStringLiteral("PARA_SIMGESI"), QStringLiteral("HESAP"), QStringLiteral("HESAP_TURU"),
                              QStringLiteral("PARABIRIMI"), QStringLiteral("MALIYET_HESAP")});
}

// Before-lines are traced ahead of the inherited call and after-lines behind it, so whatever the
// handlers trace falls between the two.
void TZtAdQuery::doBeforePost() {
    trace(QStringLiteral("BeforePost-Before"));
    db::SqlQuery::doBeforePost();
}

void TZtAdQuery::doAfterPost() {
    db::SqlQuery::doAfterPost();
    trace(QStringLiteral("AfterPost-After"));
}

void TZtAdQuery::doBeforeScroll() {
    trace(QStringLiteral("BeforeScroll-Before"));
    db::SqlQuery::doBeforeScroll();
}

void TZtAdQuery::doAfterScroll() {
    db::SqlQuery::doAfterScroll();
    trace(QStringLiteral("AfterScroll-After"));
}

// A refresh keeps the current record: the key's parameter takes its value.
void TZtAdQuery::doBeforeRefresh() {
    const QString key = GetPrimaryKey();
    if (!key.isEmpty()) {
        const qint64 value = fieldByName(key).asLargeInt();
        QString text = sqlText();
        // Line breaks become blanks, so the search for a blank below also ends a parameter name at
        // the end of its line.
        text.replace(QRegularExpression(QStringLiteral("\r?\n")), QStringLiteral(" "));
        qsizetype at = text.indexOf(key);
        if (at >= 0) {
            // Steps over the key and exactly two characters. With the key ID and the text ID=:PID
            // the name starts 2 + 2 places on and runs to the next blank or the end, giving PID.
            // If no parameter has that name, nothing is set.
            qsizetype from = at + key.size() + 2;
            qsizetype blank = text.indexOf(QLatin1Char(' '), from);
            const QString paramName = text.mid(from, blank < 0 ? -1 : blank - from);
            if (db::Param* p = params().find(paramName)) {
                bool reopen = false;
                // When the key passes from at most 255 to above it, the type is cleared before the
                // value is set and the dataset is reopened: 200 to 300 reopens, 300 to 400 only
                // sets the value.
                if (value > 255 && p->asLargeInt() <= 255) {
                    p->clearType();
                    reopen = true;
                }
                p->setValue(value);
                if (reopen) {
                    close();
                    open();
                }
            }
        }
    }
    db::SqlQuery::doBeforeRefresh();
}

void InstallTLText(db::DataSet& ds, const QStringList& names) {
    bool changed = false;
    for (const QString& n : names) {
        db::Field* f = ds.findField(n);
        // A field with a handler keeps it, so calling this again after another open changes
        // nothing on the same fields.
        if (!f || !f->isText() || f->onGetText) continue;
        f->onGetText = &TZtAdQuery::GetTLGetText;
        changed = true;
    }
    // Toggled once after the loop, when all handlers are in place, and not at all if none was
    // added.
    if (changed) {
        ds.disableControls();
        ds.enableControls();
    }
}
