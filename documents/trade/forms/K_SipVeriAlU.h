#pragma once
// The orders of handheld terminals: the order files of the exchange folder
// listed (on the first activation and by F5), the selected ones saved as
// received orders, each in its own transaction.
#include "core/data/ZtMemoryData.h"
#include "documents/trade/SiparisTerminal.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QLabel;
class QPushButton;
class TZTRXDBGrid;

class TK_SipVeriAlF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SipVeriAlF(QWidget* owner = nullptr);
    ~TK_SipVeriAlF() override;

    TZtMemoryData Sip_T;
    db::DataSource Sip_S;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnTumu = nullptr, *BtnKaldir = nullptr, *BtnAktar = nullptr, *BtnKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QAction *Yenile = nullptr, *Kapat = nullptr, *Aktar = nullptr;
    bool FormIlk = true;

    void ListeAl();
    void SipariseAktar();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QList<terminal::SiparisDosyasi> dosyalar_;
};
