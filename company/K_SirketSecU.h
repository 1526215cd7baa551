#pragma once
// Choosing the company and working year to work in, and the default company
// the login opens directly.
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TD_Sirket;
class TZTRXDBGrid;
class TZtStorage;
namespace db { class DataSource; }

// The selection form is shown.
extern bool SirketSecimAcik;

class TK_SirketSecF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Works on Sirket's company and year datasets (open); the default company
    // is kept in Ayar (the workstation settings).
    TK_SirketSecF(TD_Sirket& Sirket, TZtStorage& Ayar, QWidget* owner = nullptr);
    ~TK_SirketSecF() override;

    TZTRXDBGrid* SirketGrid = nullptr;
    TZTRXDBGrid* YilGrid = nullptr;
    QGroupBox* VarsayilanGrup = nullptr;
    QLabel* VarsSirketLabel = nullptr;
    QLabel* VarsYilLabel = nullptr;
    QGroupBox* CalisilacakGrup = nullptr;
    QLabel* SirketLabel = nullptr;
    QLabel* YilLabel = nullptr;
    QPushButton* TamamBtn = nullptr;
    QToolButton* SirketAraBtn = nullptr;
    QToolButton* VarsSirketBtn = nullptr;
    QToolButton* KapatBtn = nullptr;

    // Chooses the current company and year: the folder and the year of the
    // session are set and the form closes.
    void TamamClick();
    // The company search; a company it returns becomes current.
    void SirketAraClick();
    // The current company and year become the default.
    void VarsSirketClick();
    // Closes without a choice.
    void KapatClick() { reject(); }

    void reject() override;
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void varsayilanGoster();
    void calisilacakGoster();
    TD_Sirket& s_;
    TZtStorage& ayar_;
    std::unique_ptr<db::DataSource> sirketSrc_, yilSrc_;
    struct Izle;
    std::unique_ptr<Izle> izle_;
};

// Runs the selection form modally over D_Sirket; false when it was closed
// without a choice. Leaves SirketVeriYolu and SeciliCalismaYili.
bool SirketSecimiYap(TZtStorage& Ayar);
