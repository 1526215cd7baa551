#pragma once
// The plan picker of the serial notes: the stored plans with the detail of
// the current one; "Taksitlendir" fills the open note form from the plan.
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QDateEdit;
class QLabel;
class QPushButton;
class TZTFormHeader;
class TZTRXDBGrid;

class TA_TaksitAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_TaksitAraF(QWidget* owner = nullptr);
    ~TA_TaksitAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr;
    QDateEdit *DateISLEM = nullptr, *DateILKTAKSIT = nullptr;
    QPushButton *BtnTaksitlendir = nullptr, *BtnKapat = nullptr, *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;

    // Fills the note form's series from the current plan; false when refused.
    bool SenetTaksit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    db::DataSource izle_;  // follows the plan list's moves
    bool gosterildi_ = false;
};
