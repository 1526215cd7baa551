#pragma once
// What the main window needs of the news client: the number of unseen items,
// its news panel, marking an item seen and removing it, and its three events.
// The news client registers its maker; without one the bell stays hidden.
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

namespace db { class Connection; }
class QPainter;
class TZtGenelCmp;

class TZtNotifyClientArayuz : public QObject {
    // no signals: the events are the handlers below
public:
    using QObject::QObject;
    // Binds the client to the company list after the login.
    virtual void SetComponent(TZtGenelCmp*, db::Connection*, const QString& /*APrgKodu*/) {}
    virtual bool Enabled() const { return false; }
    // On: polls at once and every five minutes; off: stops and lets the database go.
    virtual void SetEnabled(bool) {}
    virtual void NotifyListClear(bool ATrigChange) { (void)ATrigChange; }
    // Paints the bell of Rect with the count of unseen items.
    virtual void PaintNotifyButton(QPainter&, const QRect& /*Rect*/) {}
    virtual int NotifyListCount() const = 0;
    // The news panel at Pos (screen coordinates, width and height).
    virtual void ShowNotifyPanel(const QRect& Pos) = 0;
    virtual void NewsMarkUser(qint64 ID) = 0;
    virtual void DeleteNotify(qint64 ID) = 0;
    std::function<void()> OnNotifyChange;
    // An item clicked or closed: its identifier, its flag and its web address.
    std::function<void(qint64 ID, bool Flag, const QString& Url)> OnNotifyClick;
    std::function<void(qint64 ID, bool Flag)> OnCloseNotifyClick;
};

namespace anaf {
// Makes the news client, owned by Owner; empty while no news client is built in.
extern std::function<TZtNotifyClientArayuz*(QObject* Owner, TZtGenelCmp* Genel)> NotifyClientOlustur;
} // namespace anaf
