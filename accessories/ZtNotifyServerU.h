#pragma once
// The daily news download into HABER_NOTIFY of the company list, at a minute
// the news service reserves for this installation. The download and the
// reservation run on worker threads with connections of their own; their
// results come back to the user-interface thread by queued calls.
#include "shell/mainwindow/CevrimiciArayuz.h"

#include <QDateTime>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

class TZtKeyData;

class TZtNotifyServer : public TZtNotifyServerArayuz {
public:
    explicit TZtNotifyServer(QObject* AOwner = nullptr);
    // Waits for its threads.
    ~TZtNotifyServer() override;

    void SetComponent(const QString& APrgKodu, const QString& ALisansKodu, bool ADBStorage,
                      db::Connection* AConnection, TZtGenelCmp* ZtGenelCmp) override;
    // One check of the schedule (the timer's, every 10000 ms).
    void TimerTimer();
    QTimer Timer;
    // The news service's base address; empty: the setting "WEB_HABER".
    QString ServisAdresi;
    static constexpr int TimerAraligiMs = 10000;

    int RandomMinute() const { return FRandomMinute; }
    QDateTime SonrakiIndirme() const { return FSonraki; }
    bool HaberCalisiyor() const { return haberCalisiyor_; }
    // Waits until no worker runs, handling the queued results (tests and destruction).
    void IsleriBekle();
    // The table made or extended (older company lists).
    static void TabloHazirla(db::Connection& C, bool OldDataBaseSytem);

private:
    void dakikaGeldi(int Dakika);
    void haberBitti(bool Tamam);
    void ayarYaz(int Dakika, const QDate& Gun);
    QString prgKodu_, lisansKodu_;
    bool dbStorage_ = true;
    db::Connection* conn_ = nullptr;
    TZtGenelCmp* genel_ = nullptr;
    std::unique_ptr<TZtKeyData> store_;
    int FRandomMinute = 0;
    QDateTime FSonraki;
    bool yuklendi_ = false;
    std::atomic<bool> haberCalisiyor_{false}, dakikaCalisiyor_{false};
    std::thread haber_, dakika_;
};
