#pragma once
// "KDV Hesaplama": a VAT-inclusive amount and a VAT percent give the amount
// without VAT, rounded (shown) and unrounded (handed back).
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QPushButton;
class TJvCalcEdit;
class TZTFormHeader;
namespace db { class DataSet; }
class QString;

class TK_FatKdvF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FatKdvF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TJvCalcEdit *CurrencyEdit1 = nullptr, *CurrencyEdit2 = nullptr, *CurrencyEdit3 = nullptr, *CurrencyEdit4 = nullptr;
    QCheckBox* CheckDVZ = nullptr;  // foreign money: the currency precision
    QPushButton *BtnAktar = nullptr, *BtnVazgec = nullptr;

    // The precisions by CheckDVZ; the caller runs it before the amounts go in.
    void FormShow();
    void Hesapla();

protected:
    void showEvent(QShowEvent* e) override;
};

// The VAT-inclusive price dialog on the current line of Satirlar: DovizHassas
// rounds to the currency precision; DovizFiyati takes DVZ_FIYAT, else
// KPB_FIYAT; on "Aktar" the line (in edit) gets the percent into KDV_ORANI
// and the price without VAT into the same column. True when it was changed.
bool KdvHaricFiyatAl(db::DataSet& Satirlar, bool DovizHassas, bool DovizFiyati);

namespace belgef {
// F12 of a document's line grid (GridAcik: the grid takes input): the
// VAT-inclusive price on the current line, priced in FiyatParasi ("1"
// local, "0" foreign, other: foreign with local precision), then posted.
void kdvHaricSatir(bool GridAcik, db::DataSet& Satirlar, const QString& FiyatParasi);
} // namespace belgef
