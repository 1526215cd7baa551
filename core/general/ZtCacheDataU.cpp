/*
 * Keeps query results under names and hands them out as data sets or string lists. TZtCacheData
 * owns the items and supplies the connection and the component, without which an item cannot load.
 * Asking an item for its DataSet runs Refresh when it is due: the SQL passes through the hooks,
 * the query is opened and its rows are copied into the item's own table. The StringsVeriAktar
 * overloads fill lists from an item's fixed texts or from those rows. A timer refreshes items
 * whose watched object has been destroyed.
 */
#include "core/general/ZtCacheDataU.h"

#include "core/data/ZtAdQuery.h"
#include "core/data/ZtTempData.h"
#include "core/general/ZtGenel.h"
#include "core/util/TDownload.h"
#include "platform/AppException.h"
#include "platform/db/MemDataSet.h"

#include <QDir>
#include <QTimer>
#include <stdexcept>

// ---- items ----

TZtCacheDataCollectionItem::TZtCacheDataCollectionItem(TZtCacheData* Owner) : FCache(Owner) {}
// Defined here because the header only declares db::DataSet, and the unique_ptr needs the complete
// type to delete it.
TZtCacheDataCollectionItem::~TZtCacheDataCollectionItem() = default;

// Blanks count in this comparison, so callers trim the name they look for.
bool TZtCacheData::SameName(const QString& a, const QString& b) {
    // The basic Latin letters only, as the names are stored.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Names are stored trimmed and in upper case, " stok " as "STOK". The item itself is left out of
// the duplicate test, so it can be given its own name again; blank names are not tested, so
// several items may be nameless.
void TZtCacheDataCollectionItem::SetCacheName(const QString& Value) {
    const QString v = Value.trimmed();
    if (v.isEmpty()) {
        FCacheName.clear();
        return;
    }
    if (FCache)
        for (const auto& i : FCache->CacheList)
            if (i.get() != this && TZtCacheData::SameName(i->FCacheName, v))
                throw std::runtime_error(QStringLiteral("\"%1\" adında cache data item mevcuttur.").arg(v).toStdString());
    FCacheName = v.toUpper();
}

// The order of the tests matters: a leading "@" wins over any content. An item with neither lists
// nor SQL also counts as CtDataSet.
TCacheType TZtCacheDataCollectionItem::CacheType() const {
    if (FCacheName.trimmed().isEmpty()) return CtBos;
    if (FCacheName.startsWith(QLatin1Char('@'))) return CtSistem;
    const bool lists = !Items.join(QString()).trimmed().isEmpty() || !Values.join(QString()).trimmed().isEmpty();
    const bool sql = !Sql.join(QString()).trimmed().isEmpty();
    if (lists) return sql ? CtDs_Str : CtStrings;
    return CtDataSet;
}

QString TZtCacheDataCollectionItem::DisplayName() const {
    static const char* const kinds[] = {"DataSet", "Strings", "DataSet-Strings", "Sistemsel"};
    const TCacheType t = CacheType();
    // CtBos has no entry in kinds, so it must return before the array is indexed.
    if (t == CtBos) return QStringLiteral("<BOŞ>");
    return QStringLiteral("%1 - <%2>").arg(FCacheName, QString::fromLatin1(kinds[t]));
}

// The hook edits a copy, so Sql keeps its text and the hook starts from it again at the next run.
QString TZtCacheDataCollectionItem::ExecSql() const {
    QString s = Sql.join(QLatin1Char('\n'));
    if (ExecutSQL) ExecutSQL(s);
    return s;
}

bool TZtCacheDataCollectionItem::Due() const {
    // With ClearSeconds at 60 the rows still hold after 60 seconds and expire at 61. Zero or less
    // means they never expire by time.
    if (!FLastRun.isValid()) return true;
    // Elapsed time, so the same time of day on another day counts as expired.
    return ClearSeconds >= 1 && FLastRun.secsTo(TThreadRec::Saat().Now()) > ClearSeconds;
}

db::DataSet* TZtCacheDataCollectionItem::DataSet() {
    if (Due()) Refresh();
    return FData.get();
}

void TZtCacheDataCollectionItem::Refresh() {
    // Leaves FLastRun alone, so an item that never ran stays due and tries again at the next
    // DataSet call.
    if (!FCache || Sql.join(QString()).trimmed().isEmpty() || !FCache->Connection || !FCache->FGenel) return;
    // The table object is made once and reused, so pointers handed out by DataSet survive a
    // refresh. DataSetType must not change after this, because the casts below rely on it.
    if (!FData) {
        if (DataSetType == DST_MemoryTable) {
            FData = std::make_unique<db::MemDataSet>();
        } else {
            auto t = std::make_unique<TZtTempData>();
            QDir().mkpath(TZtGenelCmp::ProgramDizini() + QStringLiteral("Data"));
            t->SetDatabaseName(TZtGenelCmp::ProgramDizini() + QStringLiteral("Data/") + FCacheName + QStringLiteral(".ztdb"));
            t->SetTableName(FCacheName);
            FData = std::move(t);
        }
    }
    std::unique_ptr<TZtAdQuery> q = FCache->FGenel->QueryCreate(*FCache->Connection, QString(), false);
    q->setSql(ExecSql());
    if (ExecutQuery) ExecutQuery(*q);
    // A hook may blank the query text; it is then not opened and the cache ends up without rows.
    if (!q->sqlText().trimmed().isEmpty()) {
        q->open();
        if (AfterExecutQuery) AfterExecutQuery(*q);
    }
    // The old rows are dropped only after the query has opened, so a failing query leaves them and
    // the last run time in place.
    FData->close();
    FData->clearFields();
    if (DataSetType == DST_MemoryTable) {
        auto* m = static_cast<db::MemDataSet*>(FData.get());
        m->copyStructure(*q);
        for (int i = 0; i < m->fieldCount(); ++i) m->field(i).readOnly = false;
        m->open();
        if (q->active())
            for (q->first(); !q->eof(); q->next()) {
                QVariantList row;
                for (int i = 0; i < q->fieldCount(); ++i) row << q->field(i).value();
                m->appendRecord(row);
            }
    } else {
        auto* t = static_cast<TZtTempData*>(FData.get());
        // Created before the structure is copied so that it is field 0, which the next line relies
        // on.
        t->CreateField(db::FieldType::AutoInc, QStringLiteral("ID_SQLITE"), 0, 0);
        t->field(0).tag = 10;
        t->CopyStructure(*q);
        t->Open();
        if (q->active())
            for (q->first(); !q->eof(); q->next()) {
                t->append();
                for (int i = 0; i < q->fieldCount(); ++i)
                    if (db::Field* f = t->findField(q->field(i).name())) f->setValue(q->field(i).value());
                t->post();
            }
    }
    FData->first();
    // Set only after the whole copy, so a load that breaks off is not recorded as a run.
    FLastRun = TThreadRec::Saat().Now();
    ++FRuns;
}

// ---- the component ----

TZtCacheData::TZtCacheData(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    // Only the interval is set; the timer starts with the first watch and Tick stops it after the
    // last.
    FTimer->setInterval(10);
    connect(FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

TZtCacheData::~TZtCacheData() = default;

void TZtCacheData::SetComponent(TZtGenelCmp* ZtGenelCmp) {
    FGenel = ZtGenelCmp;
    if (FGenel)
        for (auto& i : CacheList) i->SetCache(this);
}

TZtCacheDataCollectionItem* TZtCacheData::AddItem() {
    // Held by pointer, so the returned address stays valid when the vector grows.
    CacheList.push_back(std::make_unique<TZtCacheDataCollectionItem>(this));
    return CacheList.back().get();
}

TZtCacheDataCollectionItem* TZtCacheData::AddCacheDataSet(const QString& ACacheName, const QString& ASql,
                                                         int AClearSeconds) {
    // An existing item is returned unchanged; the SQL and the expiry passed in are then ignored.
    if (TZtCacheDataCollectionItem* i = FindCacheDataItem(ACacheName)) return i;
    TZtCacheDataCollectionItem* i = AddItem();
    try {
        i->SetCacheName(ACacheName);
    } catch (...) {
        // The item joined the list before it was named, so a failed naming has to take it out
        // again.
        CacheList.pop_back();
        throw;
    }
    i->Sql = QStringList{ASql};
    i->ClearSeconds = AClearSeconds;
    return i;
}

TZtCacheDataCollectionItem* TZtCacheData::FindCacheDataItem(const QString& ACacheName) const {
    TZtCacheDataCollectionItem* r = nullptr;
    for (const auto& i : CacheList)
        if (SameName(i->CacheName(), ACacheName.trimmed())) r = i.get();
    return r;
}

db::DataSet* TZtCacheData::FindCacheDataSet(const QString& ACacheName) {
    for (const auto& i : CacheList)
        if (SameName(i->CacheName(), ACacheName.trimmed())) return i->DataSet();
    return nullptr;
}

void TZtCacheData::RefreshCacheDataSet(const QStringList& Names) {
    for (const auto& i : CacheList) {
        // No names means all items. The refresh happens whether or not the rows have expired.
        bool match = Names.isEmpty();
        for (const QString& n : Names) match = match || SameName(i->CacheName(), n.trimmed());
        if (match) i->Refresh();
    }
}

void TZtCacheData::RefreshAccount() {
    // Nothing is loaded here: the old rows stay until DataSet is next called and finds the item
    // due.
    for (const auto& i : CacheList) i->Forget();
}

void TZtCacheData::StringsVeriAktar(const QString& ACacheName, QStringList* AItems, QStringList* AValues,
                                    bool BosSatir) {
    TZtCacheDataCollectionItem* item = FindCacheDataItem(ACacheName);
    if (!item) return;
    auto fill = [&](QStringList* target, const QStringList& source, TValueType kind) {
        if (!target) return;
        QStringList out;
        if (BosSatir) out << QString();
        // Each line is a copy, so the hook can change or reject it without touching the item's own
        // list.
        for (QString line : source) {
            bool aktar = true;
            if (DataTransferEvent) DataTransferEvent(aktar, line, kind, item);
            if (aktar) out << line;
        }
        *target = out;
    };
    fill(AItems, item->Items, VtItems);
    fill(AValues, item->Values, VtValues);
    if (AfterDataTransferEvent) AfterDataTransferEvent(item);
}

void TZtCacheData::StringsVeriAktar(const QString& ACacheName, const QStringList& AFieldNames,
                                    const QList<QStringList*>& ALists, bool BosSatir) {
    TZtCacheDataCollectionItem* item = FindCacheDataItem(ACacheName);
    if (!item) return;
    db::DataSet* ds = item->DataSet();
    if (!ds) return;
    QList<QStringList> out;
    // Lists and field names pair up by position; a list without a field name gets just the blank
    // line, if asked for.
    for (int i = 0; i < ALists.size(); ++i) out << (BosSatir ? QStringList{QString()} : QStringList());
    ds->disableControls();
    try {
        for (ds->first(); !ds->eof(); ds->next())
            for (int i = 0; i < AFieldNames.size() && i < ALists.size(); ++i) {
                db::Field* f = ds->findField(AFieldNames[i]);
                if (!f) continue;
                QString v = f->asString();
                bool aktar = true;
                if (DataTransferEvent) DataTransferEvent(aktar, v, VtField, item);
                if (aktar) out[i] << v;
            }
        // This runs before the targets are assigned, unlike in the other overload, so the hook
        // still sees their former content.
        if (AfterDataTransferEvent) AfterDataTransferEvent(item);
        ds->first();
    } catch (...) {
        ds->enableControls();
        throw;
    }
    ds->enableControls();
    // Assigned only at the end, so an exception on the way leaves the caller's lists untouched.
    for (int i = 0; i < ALists.size(); ++i)
        if (ALists[i]) *ALists[i] = out[i];
}

void TZtCacheData::AddRefreshNilControl(const QString& ACacheName, QObject* AControl) {
    TZtCacheDataCollectionItem* item = FindCacheDataItem(ACacheName);
    if (!item || !AControl) return;
    for (const Watch& w : FWatch)
        if (w.item == item && w.control == AControl) return;
    // The watch keeps a plain pointer to the item, so the item must stay in CacheList while it is
    // watched.
    FWatch.append({item, AControl});
    FTimer->start();
}

void TZtCacheData::Tick() {
    // Runs backwards so that removing an entry does not skip the next one.
    for (int i = int(FWatch.size()) - 1; i >= 0; --i) {
        if (FWatch[i].control) continue;
        TZtCacheDataCollectionItem* item = FWatch[i].item;
        // Removed before the refresh, so one destroyed object causes one attempt, even if that
        // fails.
        FWatch.removeAt(i);
        platform::runAtBoundary([item] {
            item->Refresh();
            return true;
        });
    }
    if (FWatch.isEmpty()) FTimer->stop();
}
