#pragma once
// Named caches: each item runs its SQL once on the component's connection,
// keeps the rows in a memory table or a local SQLite table until they
// expire, and copies them into string lists for combo boxes and pick lists.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TZtAdConnection;
class TZtAdQuery;
class TZtGenelCmp;
namespace db { class DataSet; }

enum TCacheType { CtDataSet, CtStrings, CtDs_Str, CtSistem, CtBos };
enum TValueType { VtField, VtItems, VtValues, VtF_Items, VtF_Values };
enum TDataSetType { DST_MemoryTable, DST_Sqlite };

class TZtCacheData;

class TZtCacheDataCollectionItem {
public:
    explicit TZtCacheDataCollectionItem(TZtCacheData* Owner);
    ~TZtCacheDataCollectionItem();

    QString CacheName() const { return FCacheName; }
    // Blank empties it; a name that another item has raises std::runtime_error.
    void SetCacheName(const QString& Value);
    QStringList Sql, Items, Values;
    int ClearSeconds = 0;
    TDataSetType DataSetType = DST_MemoryTable;
    std::function<void(QString& Sql)> ExecutSQL;
    std::function<void(TZtAdQuery& Query)> ExecutQuery, AfterExecutQuery;

    TCacheType CacheType() const;
    QString DisplayName() const;
    // The rows, reloaded first when they never ran or have expired; none without SQL.
    db::DataSet* DataSet();
    void Refresh();
    QString ExecSql() const;
    int RunCount() const { return FRuns; }
    // Marks the item as never run.
    void Forget() { FLastRun = QDateTime(); }
    void SetCache(TZtCacheData* Owner) { FCache = Owner; }

private:
    bool Due() const;
    TZtCacheData* FCache;
    QString FCacheName;
    QDateTime FLastRun;
    int FRuns = 0;
    std::unique_ptr<db::DataSet> FData;
};

class TZtCacheData : public QObject {
public:
    explicit TZtCacheData(QObject* owner = nullptr);
    ~TZtCacheData() override;

    static QString About() { return QStringLiteral("Lumora cache data 1.0"); }
    std::vector<std::unique_ptr<TZtCacheDataCollectionItem>> CacheList;
    TZtAdConnection* Connection = nullptr;
    TZtGenelCmp* Genel() const { return FGenel; }
    std::function<void(bool& Aktar, QString& AValue, TValueType AValueType, TZtCacheDataCollectionItem* ACacheItem)>
        DataTransferEvent;
    std::function<void(TZtCacheDataCollectionItem* ACacheItem)> AfterDataTransferEvent;

    void SetComponent(TZtGenelCmp* ZtGenelCmp);
    TZtCacheDataCollectionItem* AddItem();
    TZtCacheDataCollectionItem* AddCacheDataSet(const QString& ACacheName, const QString& ASql, int AClearSeconds);
    // The last item of the name, or none.
    TZtCacheDataCollectionItem* FindCacheDataItem(const QString& ACacheName) const;
    // The rows of the first item of the trimmed name (loaded when due), or none.
    db::DataSet* FindCacheDataSet(const QString& ACacheName);
    void RefreshCacheDataSet(const QStringList& Names = {});
    void RefreshAccount();
    void StringsVeriAktar(const QString& ACacheName, QStringList* AItems, QStringList* AValues, bool BosSatir);
    void StringsVeriAktar(const QString& ACacheName, const QStringList& AFieldNames, const QList<QStringList*>& ALists,
                          bool BosSatir);
    // Reloads the item once the watched object is gone (a form freed, say).
    void AddRefreshNilControl(const QString& ACacheName, QObject* AControl);
    int WatchCount() const { return int(FWatch.size()); }

private:
    void Tick();
    static bool SameName(const QString& a, const QString& b);
    TZtGenelCmp* FGenel = nullptr;
    struct Watch {
        TZtCacheDataCollectionItem* item;
        QPointer<QObject> control;
    };
    QList<Watch> FWatch;
    QTimer* FTimer;
    friend class TZtCacheDataCollectionItem;
};
