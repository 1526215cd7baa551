#pragma once
// "Üretim Arama": the recipe search of the production form and of the
// production records list. The pick is SecilenUretimBLKodu (-1 when none).
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTRXDBGrid;
class TZtFormStorage;

// The picked recipe's key; -1 when nothing was picked.
extern double SecilenUretimBLKodu;

class TA_UretimAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_UretimAraF(QWidget* owner = nullptr);
    ~TA_UretimAraF() override;

    QLineEdit* Edit2 = nullptr;  // "Arama Bilgisi"
    QRadioButton *RadioURTKODU = nullptr, *RadioSTOKKODU = nullptr, *RadioCINSI = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QAction *Filtrele = nullptr, *Tamam = nullptr, *Kapat = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;

    void FiltreleExecute();
    void TamamExecute();
    void ZtWinButtonKayitSayisiClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool gosterildi_ = false;
};
