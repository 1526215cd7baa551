#pragma once
// The invoice copy dialog: the invoice shown in the invoice form becomes a
// new, unsaved invoice of the chosen kind with the header values, lines,
// rates and line explanations of the source (never its serial numbers,
// withholding-return rows, cheque link, payment at once or e-document
// columns). The source is left as it is.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QPushButton;
class TRadyoGrubu;

class TK_FatKopyalaF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FatKopyalaF(QWidget* owner = nullptr);
    ~TK_FatKopyalaF() override;

    // " Kopyalanma Şeklini Seçiniz ": sales invoice, sales return, purchase
    // invoice, purchase return.
    TRadyoGrubu* RadioFAT = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QAction *Kopyala = nullptr, *Kapat = nullptr;
    TZtMemoryData Fatura_T, FaturaHr_T, FatKur_T;
    TZtAdQuery IBQuery1;

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
