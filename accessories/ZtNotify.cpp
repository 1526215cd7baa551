#include "accessories/ZtNotify.h"

#include "accessories/NotifyU.h"

#include <QGuiApplication>
#include <QScreen>

namespace bildirim {
namespace {
bool grid[EnCok][EnCok];
}

TSlot SlotAl(int Satirlar, int Sutunlar) {
    Satirlar = qMin(Satirlar, EnCok), Sutunlar = qMin(Sutunlar, EnCok);
    for (int c = 1; c <= Sutunlar; ++c)
        for (int r = 1; r <= Satirlar; ++r)
            if (!grid[r - 1][c - 1]) {
                grid[r - 1][c - 1] = true;
                return {r, c};
            }
    return {};
}

void SlotBirak(TSlot Slot) {
    if (Slot.Gecerli() && Slot.Satir <= EnCok && Slot.Sutun <= EnCok) grid[Slot.Satir - 1][Slot.Sutun - 1] = false;
}

bool SlotDolu(int Satir, int Sutun) {
    return Satir >= 1 && Sutun >= 1 && Satir <= EnCok && Sutun <= EnCok && grid[Satir - 1][Sutun - 1];
}

void SlotlariTemizle() {
    for (auto& r : grid)
        for (bool& b : r) b = false;
}
} // namespace bildirim

TZtNotify::TZtNotify(QObject* Owner) : TZtNotifyArayuz(Owner) {
    bildirim::SlotlariTemizle();
    KuyrukTimer.setInterval(10000);
    AnimasyonTimer.setInterval(20);
    QObject::connect(&KuyrukTimer, &QTimer::timeout, this, [this] { KuyrukTick(); });
    QObject::connect(&AnimasyonTimer, &QTimer::timeout, this, [this] { AnimasyonTick(); });
    KuyrukTimer.start();
}

TZtNotify::~TZtNotify() {
    KuyrukTimer.stop();
    kuyruk_.clear();
    AnimasyonTimer.stop();
    for (const auto& p : popups_)
        if (p) {
            bildirim::SlotBirak(p->Slot);
            delete p.data();
        }
}

QList<TNotifyForm*> TZtNotify::Popups() const {
    QList<TNotifyForm*> l;
    for (const auto& p : popups_)
        if (p && p->Phase != TNotifyForm::Bitti) l << p;
    return l;
}

void TZtNotify::Notify(const QString& Title, const QString& Mesaj, const QString& ID, int Delay, int AStartColor,
                       int AEndColor, bool ShowPopup, const QString& SoundRES) {
    const ANotifyPaket p{Title, Mesaj, ID, Delay, AStartColor, AEndColor, ShowPopup, SoundRES};
    if (!acabilir() || !goster(p)) {
        kuyruk_ << p;
        if (!KuyrukTimer.isActive()) KuyrukTimer.start();
    }
    if (OnNotify) OnNotify(Title, Mesaj, ID, Delay, AStartColor, AEndColor, ShowPopup, SoundRES);
}

bool TZtNotify::goster(const ANotifyPaket& P) {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect alan = s ? s->availableGeometry() : QRect(0, 0, 800, 600);
    const bildirim::TSlot slot = bildirim::SlotAl(alan.height() / NotifyHeight, alan.width() / NotifyWidth);
    if (!slot.Gecerli()) return false;
    if (!P.SoundRES.isEmpty() && SesCal) SesCal(P.SoundRES);
    ++FNotifyCount;
    auto* f = new TNotifyForm(qobject_cast<QWidget*>(parent()), this, P, slot);
    f->move(alan.x() + alan.width() - NotifyWidth * slot.Sutun, alan.y() + alan.height() - NotifyHeight * (slot.Satir - 1));
    f->resize(NotifyWidth, 0);
    popups_ << f;
    f->show();
    if (!AnimasyonTimer.isActive()) AnimasyonTimer.start();
    return true;
}

void TZtNotify::KuyrukTick() {
    while (!kuyruk_.isEmpty() && acabilir()) {
        const ANotifyPaket p = kuyruk_.takeFirst();
        const qsizetype once = kuyruk_.size();
        Notify(p.Title, p.Mesaj, p.ID, p.Delay, p.StartColor, p.EndColor, p.ShowPopup, p.SoundRES);
        if (kuyruk_.size() > once) {
            // no slot free: it went back to the end; keep the order
            kuyruk_.prepend(kuyruk_.takeLast());
            break;
        }
    }
}

void TZtNotify::AnimasyonTick() {
    if (tickte_) return;
    tickte_ = true;
    for (const auto& p : QList<QPointer<TNotifyForm>>(popups_))
        if (p && !p->Adim()) PopupKapat(p);
    popups_.removeAll(QPointer<TNotifyForm>());
    if (popups_.isEmpty()) AnimasyonTimer.stop();
    tickte_ = false;
}

void TZtNotify::PopupKapat(TNotifyForm* Popup) {
    if (!Popup || !popups_.contains(Popup)) return;
    popups_.removeAll(Popup);
    bildirim::SlotBirak(Popup->Slot);
    Popup->Phase = TNotifyForm::Bitti;
    --FNotifyCount;
    Popup->hide();
    Popup->deleteLater();
}

void TZtNotify::ClosePopup(const QString& ID) {
    for (TNotifyForm* p : Popups())
        if (ID == QLatin1String("-1") || p->ID == ID) p->Phase = TNotifyForm::Cikiyor;
}

bool TZtNotify::FindPopup(const QString& ID) const {
    for (TNotifyForm* p : Popups())
        if (ID == QLatin1String("-1") || p->ID == ID) return true;
    return false;
}

void TZtNotify::NotifyListClear() {
    kuyruk_.clear();
    ClosePopup(QStringLiteral("-1"));
}
