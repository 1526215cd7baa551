#pragma once
// "Gönderilen Mail Logları": the lines of "MailLog.Ini", sorted by a click on
// a column's header, counted and cleared.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TK_MailLogF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_MailLogF(QWidget* Owner = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QPushButton *BtnKayitSayisi = nullptr, *BtnTemizle = nullptr, *BtnKapat = nullptr;
    QLabel* StatusPanel[2] = {nullptr, nullptr};
    QString Dosya;   // default: the settings folder's "MailLog.Ini"

    void Listele();
    void Sirala(int Kolon);
    void Temizle();

protected:
    void showEvent(QShowEvent* e) override;
};
