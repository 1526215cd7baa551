#pragma once
// The scheduled upload of the usage facts of CUSTOMER_LOG to the usage
// service, and the download of its settings into the key-value store. Nothing
// goes out while the service's address is empty, as it is by default.
#include "shell/mainwindow/CevrimiciArayuz.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimer>
#include <memory>

class TZtKeyData;

struct TLogData {
    QString PROPERTY_NAME, PROPERTY_VALUE, PRGKODU;
};

class TZtAnalyzerServer2 : public TZtAnalyzerServerArayuz {
public:
    explicit TZtAnalyzerServer2(QObject* AOwner = nullptr);
    ~TZtAnalyzerServer2() override;

    void SetComponent(TZtGenelCmp* ZtGenelCmp, db::Connection* AConnection, const QString& AUserName,
                      const QString& ALicenceNo) override;
    bool Active() const override { return FActive; }
    void SetActive(bool Value) override { FActive = Value; }
    void AddUniqueLog(const QString& APrgKodu, const QString& APropertyName, const QString& APropertyValue) override;

    void HttpGetSettings(int ALineNumber);
    bool HttpPostData();
    // One check of the schedule (the timer's, every 300000 ms).
    void TimerTimer();

    // The due moment of the period that holds X.
    QDateTime Due(const QDateTime& X) const;
    // The service's two addresses ("analyzer_server.txt" beside the program overrides them).
    QString SettingsUrl() const;
    QString PostUrl() const;

    int RandomMinute() const { return FRandomMinute; }
    int UpdateInterval() const { return FUpdateInterval; }
    QDateTime SonGonderim() const { return FSonGonderimZamani; }
    int GonderimDenemesi() const { return FGonderimDenemesi; }
    bool Durdu() const { return durdu_; }
    QTimer Timer;
    // The service's base address (empty: the setting "WEB_KULLANIM_ANALIZ") and the read time-out.
    QString ServisAdresi;
    int ZamanAsimiMs = 30000;
    static constexpr int TimerAraligiMs = 300000;
    static constexpr int EnCokDeneme = 10;

private:
    void ayarlariOku();
    QString sonucDegeri(const QByteArray& Govde, const QString& Ad) const;
    bool veriGonder(int LogType, const QString& Xml);
    bool FActive = false;
    TZtGenelCmp* genel_ = nullptr;
    db::Connection* conn_ = nullptr;
    QString userName_, licenceNo_;
    int FRandomMinute = 0, FUpdateInterval = 0;
    QDateTime FSonGonderimZamani;
    int FGonderimDenemesi = 0;
    QList<TLogData> kuyruk_;
    QDateTime gonderimBasi_, baslangic_;
    int ayarCevapSayisi_ = 0;
    bool hataLogGonderildi_ = false, durdu_ = false;
    std::unique_ptr<TZtKeyData> store_;
};

// The date of an upload row: day without leading zero, English month
// abbreviation, four-digit year ("5.Mar.2026"); empty for no date.
QString AnalyzerTarihi(const QDate& D);
