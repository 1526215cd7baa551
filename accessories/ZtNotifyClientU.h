#pragma once
// The news that the logged-in user has not seen yet: read from HABER_NOTIFY
// every five minutes on a worker thread with a connection of its own, handed
// to the user-interface thread by queued calls, shown in the news panel.
#include "shell/mainwindow/ZtNotifyArayuz.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <thread>

class TK_NotifyGenelF;

enum TNotifyType { ntNews, ntNotify };

struct TNotifyItem {
    QString ID;  // "NEWS_" + BLKODU
    TNotifyType NotifyType = ntNews;
    QString Title, Description, URL;
    QRect CloseRect;
    QString Data;  // BLKODU
    bool Silinen = false;  // only in the full list, not counted as new
};
using TPNotifyItem = TNotifyItem*;

class TZtNotifyClient : public TZtNotifyClientArayuz {
public:
    explicit TZtNotifyClient(QObject* AOwner = nullptr);
    // Waits for the worker.
    ~TZtNotifyClient() override;

    void SetComponent(TZtGenelCmp* AZtGenel, db::Connection* AConnection, const QString& APrgKodu) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool Value) override;
    void NotifyListClear(bool ATrigChange) override;
    int NotifyListCount() const override;
    void ShowNotifyPanel(const QRect& Pos) override;
    void NewsMarkUser(qint64 ID) override;
    void DeleteNotify(qint64 ID) override;
    void PaintNotifyButton(QPainter& P, const QRect& R) override;

    TPNotifyItem NewNotify() const { return new TNotifyItem; }
    // Takes the item over; from any thread (it arrives by a queued call).
    // Kind 1 marks an item of the full list: no change event.
    void AddNotify(TPNotifyItem Item, int Kind = 0);
    TPNotifyItem FindNotify(const QString& ID) const;
    void DeleteNotify(const QString& ID);
    QList<TPNotifyItem> NotifyList;

    // A poll: the worker reads the unseen news when it is idle and the database is connected.
    void Poll();
    // The news query on the calling thread without the not-seen condition;
    // its items arrive with Silinen set and no change event.
    void TumHaberleriOku();
    bool WorkerBusy() const { return calisiyor_; }
    // Waits until the worker is idle, handling the queued items.
    void WorkerBekle();
    QTimer Timer;
    static constexpr int TimerAraligiMs = 300000;
    TK_NotifyGenelF* Panel() const;
    TZtGenelCmp* Genel() const { return genel_; }

private:
    // The items of the query; the connection is the caller's.
    static QList<TNotifyItem> oku(db::Connection& C, const QDateTime& Tarih, const QString& Kullanici,
                                  const QString& PrgKodu, bool GorulmemisKosulu);
    void al(const TNotifyItem& Item, int Kind);
    TZtGenelCmp* genel_ = nullptr;
    db::Connection* conn_ = nullptr;
    QString prgKodu_;
    bool enabled_ = false, yikiliyor_ = false;
    std::atomic<bool> calisiyor_{false};
    std::thread worker_;
    QPointer<QWidget> panelW_;
    TK_NotifyGenelF* panel_ = nullptr;
};

