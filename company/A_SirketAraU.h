#pragma once
// The company search: the companies the user may see, narrowed by the start
// of a short name, trade name or contact.
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class TD_Sirket;
class TZTRXDBGrid;
namespace db { class DataSource; }

// The company the search returned (BLSIRKETKODU); 0 when none.
extern double SirketAraKodu;

class TA_SirketAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_SirketAraF(TD_Sirket& Sirket, QWidget* owner = nullptr);
    ~TA_SirketAraF() override;

    QLineEdit* Edit2 = nullptr;
    QRadioButton* RadioKisaAd = nullptr;
    QRadioButton* RadioUnvan = nullptr;
    QRadioButton* RadioYetkili = nullptr;
    QPushButton* FiltreleBtn = nullptr;
    TZTRXDBGrid* Grid = nullptr;
    QPushButton* TamamBtn = nullptr;
    QPushButton* VazgecBtn = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* KayitSayisiBtn = nullptr;
    QLabel* KayitSayisiLabel = nullptr;

    // Lists the companies by the search text and the chosen column.
    void Filtrele();
    void TamamClick();
    void VazgecClick() { reject(); }
    // The number of companies into the second status panel.
    void KayitSayisiClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TD_Sirket& s_;
    std::unique_ptr<db::DataSource> src_;
};
