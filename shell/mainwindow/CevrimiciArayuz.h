#pragma once
// What the main window and the e-document sender need of the usage counters,
// their upload and the news download. The accessories register one maker;
// without it the main window counts nothing and downloads nothing.
#include <QObject>
#include <QString>
#include <functional>

namespace db { class Connection; }
class TZtGenelCmp;

// The kinds of unique facts (their property names: UniqueTypeAdi).
enum TUniqueType {
    UT_yazarKasa = 0,
    UT_efaturaEntegrator = 1,
    UT_irsaliyeEntegrator = 2,
    UT_mustahsilEntegrator = 3,
    UT_efaturaXmlType = 4,
    UT_winBitOs = 5,
    UT_Terazi = 6,
    UT_VTModuller = 7
};

// Usage facts collected in memory and written to CUSTOMER_LOG.
class TZtAnalyzerClientArayuz : public QObject {
public:
    using QObject::QObject;
    bool Unique = false, Counter = false;
    QString UserName;
    virtual void SetComponent(const QString& APrgKodu, TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection) = 0;
    virtual void CreateAndOpenTable() = 0;
    virtual void AddLogCounter(const QString& APropertyName, qint64 APropertyValue) = 0;
    virtual void AddLogUnique(TUniqueType AUniqueType, const QString& APropertyValue) = 0;
    virtual void AddLogUniqueB(const QString& AUniqueType, const QString& APropertyValue, qint64 ACount) = 0;
    // The pending rows into the table; true when nothing is left pending.
    virtual bool ExportToTable() = 0;
};

// The scheduled upload of CUSTOMER_LOG and the download of its settings.
class TZtAnalyzerServerArayuz : public QObject {
public:
    using QObject::QObject;
    bool Unique = true, Counter = true;
    QString AnaPrgKodu;
    std::function<void()> OnSendData, OnGetSettingsChange;
    virtual void SetComponent(TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection, const QString& AUserName,
                              const QString& ALicenceNo) = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool Value) = 0;
    virtual void AddUniqueLog(const QString& APrgKodu, const QString& APropertyName,
                              const QString& APropertyValue) = 0;
};

// The daily news download into HABER_NOTIFY.
class TZtNotifyServerArayuz : public QObject {
public:
    using QObject::QObject;
    bool OldDataBaseSytem = false;
    // ADBStorage: the schedule in the key-value table, else in "NotifySettings.ini".
    virtual void SetComponent(const QString& APrgKodu, const QString& ALisansKodu, bool ADBStorage,
                              db::Connection* AConnection, TZtGenelCmp* ZtGenelCmp) = 0;
};

namespace anaf {
struct TCevrimiciServisler {
    std::function<TZtAnalyzerClientArayuz*(QObject* Owner)> AnalyzerClient;
    std::function<TZtAnalyzerServerArayuz*(QObject* Owner)> AnalyzerServer;
    std::function<TZtNotifyServerArayuz*(QObject* Owner)> NotifyServer;
    // The custom settings download into "ServerSettings.ini".
    std::function<void(TZtGenelCmp* ZtGenelCmp, const QString& AnaPrgKodu)> ServerSettingsIndir;
};
// Filled by the accessories; empty makers leave the services off.
extern TCevrimiciServisler CevrimiciServisler;
// The program code the services and the version check send.
inline constexpr const char* ProgramKodu = "LUMORA7";
} // namespace anaf
