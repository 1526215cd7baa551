#pragma once
// Feature-usage facts collected in memory and written to CUSTOMER_LOG of the
// company list. A pass of ExportToTable runs in one transaction: the pending
// rows go only after its commit, and a failed pass keeps them for the next.
#include "accessories/ZtAnalyzerGenelU.h"

#include <QList>
#include <QSet>
#include <QString>

class TZtAnalyzerClient2 : public TZtAnalyzerClientArayuz {
public:
    explicit TZtAnalyzerClient2(QObject* AOwner = nullptr);

    struct TBekleyen {
        QString PROPERTY_NAME, PROPERTY_VALUE;
        qint64 LOG_TYPE = 0, UNIQUE_CNT = 0;
    };

    void SetComponent(const QString& APrgKodu, TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection) override;
    void CreateAndOpenTable() override;
    void AddLogCounter(const QString& APropertyName, qint64 APropertyValue) override;
    void AddLogUnique(TUniqueType AUniqueType, const QString& APropertyValue) override;
    void AddLogUniqueB(const QString& AUniqueType, const QString& APropertyValue, qint64 ACount) override;
    bool ExportToTable() override;

    const QList<TBekleyen>& Bekleyenler() const { return bekleyen_; }
    bool TabloAcik() const { return acik_; }
    // More pending rows than this write them at once.
    static constexpr int EnCokBekleyen = 20;

private:
    void eklendi();
    QString prgKodu_;
    TZtGenelCmp* genel_ = nullptr;
    db::Connection* conn_ = nullptr;
    bool acik_ = false;
    QList<TBekleyen> bekleyen_;
    QSet<QString> kayitli_;  // NAME=VALUE of the unique facts stored in this run, upper case
};

// CUSTOMER_LOG and its generators when the company list lacks them (older lists).
void CustomerLogTablosuYap(db::Connection& C);
