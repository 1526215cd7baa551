#pragma once
// The quick current-account window: one account's local-money debit, credit
// and balance and, for an account that keeps currencies, one balance row per
// currency with its local equivalent at the chosen rate and a general
// balance over all of them. It changes no data.
#include "platform/db/MemDataSet.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZTRXDBGrid;
class TJvCalcEdit;
namespace db { class DataSource; }

class TA_HizliCariF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_HizliCariF(QWidget* owner = nullptr);
    ~TA_HizliCariF() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabCari = nullptr, *TabKur = nullptr;
    QLineEdit* EditCARIKODU = nullptr;
    QPushButton* BtnBul = nullptr;
    QLabel *LabelUNVANI = nullptr, *LabelYETKILI = nullptr, *LabelTEL = nullptr, *LabelCariYok = nullptr;
    QGroupBox *GroupKPB = nullptr, *GroupDVZ = nullptr, *GroupGENEL = nullptr;
    TJvCalcEdit *EditBorc = nullptr, *EditAlacak = nullptr, *EditBakiye = nullptr;
    QLabel* LabelBTR = nullptr;
    TJvCalcEdit *EditGBorc = nullptr, *EditGAlacak = nullptr, *EditGBakiye = nullptr;
    QLabel* LabelGBTR = nullptr;
    TZTRXDBGrid *GridDvz = nullptr, *GridKur = nullptr;
    QPushButton *ZtWinButton2 = nullptr, *ZtWinButton3 = nullptr;
    QRadioButton *RadioAlis = nullptr, *RadioSatis = nullptr;
    QAction *Ac = nullptr, *CariHrk = nullptr, *TaksitHrk = nullptr, *Cikis = nullptr, *Bul = nullptr;
    db::MemDataSet Dvz_T, Kur_T;

    void EditCARIKODUKeyPress();  // Enter in the code edit
    void BulExecute();
    void AcExecute();
    void CariHrkExecute();
    void TaksitHrkExecute();  // the instalment card for the account
    void CikisExecute();
    void ZtWinButton2Click();  // "Aktif Kurları Aktar"
    void ZtWinButton3Click();  // "Yeniden Hesapla"
    void Aktar();              // shows the account current in D_Cari->Cari_Ds
    void Bosalt();             // clears the view

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool koduBul(const QString& Kod);
    db::DataSource* dvzS_ = nullptr;
    db::DataSource* kurS_ = nullptr;
    bool gosterildi_ = false;
};

extern TA_HizliCariF* A_HizliCariF;
// Creates the window without showing it, puts Kod into its code box, shows
// it modally and frees it.
void HizliCariGoster(const QString& Kod);
