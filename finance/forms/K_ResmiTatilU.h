#pragma once
// "Resmi Tatil Girişleri": the holiday periods of RESMI_TATILLER on
// D_Banka->Tatil_Ds, and the weekends of the working year and the next one
// filled in at once.
#include "company/KartYardim.h"

#include <QDate>
#include <QList>
#include <utility>

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class TsDBDateEdit;
class TsDBEdit;
class TZTRXDBGrid;
class TZtDBNavigator;

namespace tatil {
// The weekends from 1 January of Yil up to the day before 31 December of
// the next year: a Saturday with its Sunday, a Sunday standing alone on the
// first day.
QList<std::pair<QDate, QDate>> HaftaSonlari(int Yil);
} // namespace tatil

class TK_ResmiTatilF : public TKartF {
    Q_OBJECT
public:
    explicit TK_ResmiTatilF(QWidget* owner = nullptr);
    ~TK_ResmiTatilF() override;

    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    TsDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;
    TsDBEdit* DBEdit1 = nullptr;
    QPushButton *BitBtnHaftaSonu = nullptr, *ZtWinButtonKayitSayisi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QAction *HaftaSonu = nullptr, *kapat = nullptr;

    void HaftaSonuExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
