#pragma once
// The last price at which the invoice's account bought or was sold the
// line's stock: date, quantity, local and foreign price; a click on a price
// writes it into the line.
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QLabel;
class TJvCalcEdit;
class QLineEdit;
class TZTFormHeader;
namespace db { class DataSet; }

class TK_FatStSonFyF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FatStSonFyF(QWidget* owner = nullptr);

    // The invoice header (BLCRKODU, ALIS_SATIS) and its lines, the current one written on a pick.
    void Bagla(db::DataSet* Baslik, db::DataSet* Satirlar);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit *EditTARIHI = nullptr, *EditDVZBRM = nullptr;
    TJvCalcEdit *EditMIKTARI = nullptr, *EditKPB_FIYAT = nullptr, *EditDVZ_FIYAT = nullptr;
    QCheckBox* CheckDVZKUL = nullptr;

    void FormShow();
    // The local (false) or the foreign price into the current line, posted.
    void FiyatAktar(bool Doviz);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    db::DataSet *baslik_ = nullptr, *satirlar_ = nullptr;
    bool gosterildi_ = false;
};
