#pragma once
// The address-book card: the current row of D_Rehber->Rehber_Ds, business
// and private data on their tabs, the notes on a third; web addresses opened
// in the browser and the desktop's mail program started from it.
#include "company/KartYardim.h"

class QPushButton;
class QTabWidget;
class TsDBDateEdit;
class TsDBEdit;
class TsDBText;
class TZTFormHeader;
class TZtDBNavigator;

class TK_RehberF : public TKartF {
    Q_OBJECT
public:
    explicit TK_RehberF(QWidget* owner = nullptr);
    ~TK_RehberF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TsDBText* DBTextBLRHKODU = nullptr;
    TsDBEdit *DBEditADI = nullptr, *DBEditSOYADI = nullptr, *DBEditTIC_UNVANI = nullptr;
    TsDBDateEdit* DBDateKAYIT_TARIH = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabTicari = nullptr, *TabOzel = nullptr, *TabNotlar = nullptr;
    QPushButton *BtnTBaglan = nullptr, *BtnOBaglan = nullptr, *BtnTMail = nullptr, *BtnOMail = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;

    // The field's edit on the card (null when it has none).
    TsDBEdit* Edit(const QString& Alan) const;
    // "Bağlan": the row's web address (Alan) in the browser.
    void Baglan(const char* Alan);
    // "Mail yaz": the desktop's mail program, no recipient given.
    void MailYaz(const char* Alan);

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
