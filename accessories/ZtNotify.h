#pragma once
// Notification popups that slide up from the bottom right corner of the
// work area, stay a while and slide down; beyond MaxNotify open popups, or
// with every slot taken, a notification waits in the queue.
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>

class QMenu;
class TNotifyForm;

namespace bildirim {
// The slot grid shared by every component: row 1 is the bottom row,
// column 1 the rightmost column.
inline constexpr int EnCok = 64;
struct TSlot {
    int Satir = 0, Sutun = 0;  // 0: none
    bool Gecerli() const { return Satir > 0; }
};
// The first free slot scanning column 1 to Sutunlar, within each row 1 to
// Satirlar; taken at once. Invalid when every slot is taken.
TSlot SlotAl(int Satirlar, int Sutunlar);
void SlotBirak(TSlot Slot);
bool SlotDolu(int Satir, int Sutun);
void SlotlariTemizle();
} // namespace bildirim

struct ANotifyPaket {
    QString Title, Mesaj, ID;
    int Delay = 0;
    int StartColor = 0, EndColor = 0;
    bool ShowPopup = false;
    QString SoundRES;
};

class TZtNotify : public TZtNotifyArayuz {
public:
    explicit TZtNotify(QObject* Owner = nullptr);
    ~TZtNotify() override;

    int NotifyWidth = 150, NotifyHeight = 150;
    int StartColor = 15921131, EndColor = 12093776;  // BGR numbers
    QPointer<QMenu> PopupMenu;
    int MaxNotify = -1;  // -1: unlimited
    std::function<void(const QString& ATitle, const QString& AMesaj, const QString& ID, int ADelay, int AStartColor,
                       int AEndColor, bool AShowPopup, const QString& ASoundRES)>
        OnNotify;
    std::function<void(QObject* Sender, const QString& ClickID)> OnZtNotifyClick;
    // Plays a wave resource of the program by name.
    std::function<void(const QString& SoundRES)> SesCal;

    void Notify(const QString& Title, const QString& Mesaj, const QString& ID, int Delay, int AStartColor,
                int AEndColor, bool ShowPopup, const QString& SoundRES) override;
    void ClosePopup(const QString& ID);
    bool FindPopup(const QString& ID) const;
    void NotifyListClear();
    int NotifyCount() const { return FNotifyCount; }
    QList<TNotifyForm*> Popups() const;
    int KuyrukBoyu() const { return int(kuyruk_.size()); }

    // One tick of the queue timer (10000 ms) and of the animation (20 ms).
    void KuyrukTick();
    void AnimasyonTick();
    QTimer KuyrukTimer, AnimasyonTimer;
    static QColor Renk(int BGR) { return QColor(BGR & 0xFF, (BGR >> 8) & 0xFF, (BGR >> 16) & 0xFF); }
    // A popup ends: its slot freed, the count lowered, the window freed.
    void PopupKapat(TNotifyForm* Popup);

private:
    bool acabilir() const { return MaxNotify == -1 || FNotifyCount < MaxNotify; }
    bool goster(const ANotifyPaket& P);
    int FNotifyCount = 0;
    QList<ANotifyPaket> kuyruk_;
    QList<QPointer<TNotifyForm>> popups_;
    bool tickte_ = false;
};
