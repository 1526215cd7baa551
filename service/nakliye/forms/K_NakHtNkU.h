#pragma once
// "Hat ve Noktalar": the lines (NAK_HAT, D_Nakliye->Hatlar_Ds) above and the
// points of the current line (NAK_NOKTA, D_Nakliye->Nokta_Ds) below; the
// module keeps the points on the current line and owns the checks, keys,
// deletes and commits. Closing asks once for both lists.
#include "company/KartYardim.h"

class QAction;
class QGroupBox;
class TsDBEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_NakHtNkF : public TKartF {
    Q_OBJECT
public:
    explicit TK_NakHtNkF(QWidget* owner = nullptr);
    ~TK_NakHtNkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QGroupBox *GroupBoxHAT = nullptr, *GroupBoxNOKTA = nullptr;
    TsDBEdit *DBEditHAT = nullptr, *DBEditHAT_OZEL_KODU = nullptr, *DBEditHAT_ACIKLAMA = nullptr;
    TsDBEdit *DBEditNOKTA = nullptr, *DBEditNOKTA_OZEL_KODU = nullptr, *DBEditNOKTA_ACIKLAMA = nullptr;
    TZTRXDBGrid *ZTRXDBGridHAT = nullptr, *ZTRXDBGridNOKTA = nullptr;
    TZtDBNavigator *DBNavigatorHAT = nullptr, *DBNavigatorNOKTA = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
