#pragma once
// "Eksiye Düşen Stokları Otomatik Üret": the stocks whose balance fell
// below zero and that have a recipe, from the stock inventory report driven
// without showing it, each produced back to zero by its first recipe.
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/forms/ZtFormBaseU.h"

class QPushButton;
class TZTRXDBGrid;

class TK_OtomatikUretF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_OtomatikUretF(QWidget* owner = nullptr);
    ~TK_OtomatikUretF() override;

    db::MemDataSet RxOtoUret;
    db::DataSource RxOtoUret_S;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *IQGrap1 = nullptr, *ZtWinButton1 = nullptr, *SpeedKapat = nullptr;

    // "Filtrele": the list.
    void IQGrap1Click();
    // "Otomatik Üret": every listed stock produced.
    void ZtWinButton1Click();

protected:
    void showEvent(QShowEvent* e) override;
};
