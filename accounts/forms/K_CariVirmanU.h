#pragma once
// The transfer between two current accounts ("Virman"): one movement on the
// source account and its twin on the target account, on opposite sides,
// each holding the other's key in BLTRKODU. The three writes (source row,
// target row, the source's back-link) commit together or not at all.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TJvCalcEdit;
class TsDBDateEdit;
class TsDBRadioGroup;

// One side of the transfer; control names carry the side's prefix (KY source, HD target).
struct TVirmanTarafi {
    QString Onek;
    QGroupBox* Kutu = nullptr;
    QLabel *LabelCRKD = nullptr, *LabelUNV = nullptr, *LabelADSOY = nullptr;
    TsDBRadioGroup* RadioTTURU = nullptr;  // 0 "Borç", 1 "Alacak"
    TJvCalcEdit* RxCalcKPB = nullptr;
    QCheckBox* CheckDVZKUL = nullptr;
    TsDBRadioGroup* RKPBDVZ = nullptr;  // 0 "KPB", 1 "Döviz"
    QGroupBox* GroupDOVIZ = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    QCheckBox* CheckDVZHSISLE = nullptr;
    TJvCalcEdit *CalckAKUR = nullptr, *CalckSKUR = nullptr, *RxCalcDVZ = nullptr;
    QCheckBox* CheckCRDVZ = nullptr;  // hidden: the chosen card keeps a currency balance
    QToolButton* DovizKayit = nullptr;
    QPushButton *Bul = nullptr, *Bakiye = nullptr;
    // The chosen account: its key as the search gave it (-1 none), code and person name.
    double BlCrKodu = -1;
    QString CariKodu, AdSoyad;
    bool Secili() const { return BlCrKodu >= 0; }
};

class TK_CariVirmanF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CariVirmanF(QWidget* owner = nullptr);

    TVirmanTarafi KY, HD;
    TsDBDateEdit* DateEdit1 = nullptr;
    QLineEdit* EditACIKLM = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Virmanı Uygula"
    QAction *KaynakBul = nullptr, *HedefBul = nullptr, *Kapat = nullptr;

    // The search, then the side takes the picked account.
    void ZtWinButton1Click(TVirmanTarafi& Taraf);
    // The side takes the account of that key; false when there is none.
    bool TarafSec(TVirmanTarafi& Taraf, double BlCrKodu);
    // The quick window on the side's code.
    void ZtWinButton3Click(TVirmanTarafi& Taraf);
    void KurAktar(TVirmanTarafi& Taraf);
    void KurlaCarp(TVirmanTarafi& Taraf);
    void TrDovizObjAyar(TVirmanTarafi& Taraf);
    // Checks, then writes the pair; true when it was written.
    bool BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void tarafKur(TVirmanTarafi& t, const char* onek, const char* baslik, bool hedef);
    // The side's arrangement state: 1 currency movement, 2 only the card keeps currency, 3 neither.
    int durum(const TVirmanTarafi& t) const;
    bool dovizModu(const TVirmanTarafi& t) const;
    // Writes one movement on the side's card; its key.
    double hareketYaz(TVirmanTarafi& t, const TVirmanTarafi& karsi, const char* ek, double BlTrKodu);
    bool hesapliyor_ = false;
    bool gosterildi_ = false;
};
