#pragma once
// The dealer-balance export: one tab-separated line per dealer account with
// its dealer code, the average due date of its balance and the days its
// balance stood in debit at or above a threshold and otherwise since a start
// date. The balances list fills the dealer table, the movement report adds
// the day counts, each on its own after showing; then the file is written.
#include "accounts/D_CariU.h"
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

class QLineEdit;
class QPushButton;
class TJvCalcEdit;
class TsDBDateEdit;
class TZtFormStorage;

class TK_PalvorAktarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PalvorAktarF(QWidget* owner = nullptr);
    ~TK_PalvorAktarF() override;

    TsDBDateEdit* DateBNBSTR = nullptr;
    QLineEdit* EditGRUBU = nullptr;
    TJvCalcEdit* CalcTBBKY = nullptr;
    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* ZtWinButton1 = nullptr;  // "Aktar"
    TZtMemoryData Quorin_T;
    TZtFormStorage* JvFormStorage1 = nullptr;

    // The run: the balances list, the movement report, the file.
    bool ZtWinButton1Click();
    // The file of Quorin_T at Yol: Windows-1254, CR LF, the locale's decimal
    // separator; written whole or not at all (the message names the path).
    bool DosyaYaz(const QString& Yol);

protected:
    void done(int r) override;

private:
    TPalvorAktarFormu hooks_;
};
