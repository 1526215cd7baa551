#pragma once
// "Taksit Birleştirme": the stored plan of the plan card added onto the
// unpaid instalments of one of the account's earlier instalment groups
// (opened from the plan card in apply mode). The merge is D_Taksit's.
#include "core/data/ZtMemoryData.h"
#include "finance/D_Taksit.h"
#include "finance/TaksitBirlestir.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TZTRXDBGrid;

class TK_TaksitBirlestirF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TaksitBirlestirF(QWidget* owner = nullptr);
    ~TK_TaksitBirlestirF() override;

    TZtMemoryData ETk_T, Hr_Q;
    db::DataSource ETk_S, Hr_S;
    TZTRXDBGrid *GridETk = nullptr, *GridHr = nullptr;
    QLineEdit* EditACIKLAMA = nullptr;
    QLabel *LabelUNVANI = nullptr, *LabelADSOYAD = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr;
    bool Complete = false;

    // The group list of the account (also after a merge).
    void GruplariDoldur();
    // The chosen group: the description and its unpaid instalments.
    void GrupSecildi();
    // "Taksitlendir (F9)".
    void ZtWinButton1Click();

private:
    QList<TEskiTaksitGrubu> gruplar_;
    bool tkLocate_ = false;
};

// The plan card's "Taksit Birleştirme (F9)": its checks, then the form.
void TaksitBirlestirmeAc(QWidget* Kart, const QDate& IslemTarihi);
