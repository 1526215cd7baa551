#pragma once
// The cash desk card: the KASA rows on D_Kasa->Kasa_Ds. The checks, the key
// and the commits are the cash module's; the card shows the dataset, answers
// the module through IKasaKarti while shown and asks about pending changes
// when it closes.
#include "company/KartYardim.h"
#include "finance/FinansOrtak.h"

class QAction;
class QGroupBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBText;
class TZTFormHeader;
class TZtDBNavigator;

class TK_KasaF : public TKartF, public IKasaKarti {
    Q_OBJECT
public:
    explicit TK_KasaF(QWidget* owner = nullptr);
    ~TK_KasaF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TsDBText* DBText5 = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TsDBEdit *DBEdit3 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
             *DBEdit6 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction* Kapat = nullptr;

    void Odakla(const QString& Alan) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void formShow();
    bool gosterildi_ = false;
};
