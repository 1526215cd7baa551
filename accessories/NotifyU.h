#pragma once
// One notification popup: title, message, close sign and an options button
// over a gradient; it slides in, stays and slides out.
#include "accessories/ZtNotify.h"

#include <QWidget>

class QLabel;
class QToolButton;

class TNotifyForm : public QWidget {
    Q_OBJECT
public:
    TNotifyForm(QWidget* Owner, TZtNotify* Notify, const ANotifyPaket& Paket, bildirim::TSlot Slot);

    enum Faz { Giriyor = 1, Gosteriyor = 2, Cikiyor = 3, Bitti = -1 };
    QLabel *LblBaslik, *LblMesaj, *LblKapat;
    QToolButton* BtnSecenekler;
    QString ID;
    int Bekleme;     // ms; -1 stays
    int Sayac = 0;   // ms shown
    int Phase = Giriyor;
    int TamYukseklik, TamGenislik;
    bildirim::TSlot Slot;
    QColor Baslangic, Bitis;
    // One animation step; false once the popup has ended.
    bool Adim();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tiklandi();
    TZtNotify* notify_;
};
