#pragma once
// The guarantee cheque/note card: a cheque or note held or given as security
// (CEKSENET rows with TEMINAT_MI "1"), of the kind CekSenTuru names (MTC,
// MTS, KTC, KTS), with the two states of its side, on the cheque card's
// controls; it posts no current-account movement. The quick payment dialog
// records a cash collection against the guarantee current in the guarantee
// list as a current-account movement tied to it.
#include "finance/forms/K_CekSenU.h"
#include "ui/forms/ZtFormBaseU.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class TJvCalcEdit;

class TK_TemCekSenF : public TK_CekSenF, public ITemCekSenKarti {
    Q_OBJECT
public:
    explicit TK_TemCekSenF(QWidget* owner = nullptr);
    ~TK_TemCekSenF() override;

    QPushButton *BtnGLCariBul = nullptr, *BtnGDCariBul = nullptr;

    // ---- what the cheque module calls (the cheque card's answers, for both interfaces)
    void IlkSayfa() override { TK_CekSenF::IlkSayfa(); }
    void Odakla(const QString& Alan) override { TK_CekSenF::Odakla(Alan); }
    void DurumDegisti() override { DBComboEVRDRMChange(); }
    void BankaKartiAc() override { SpeedButton1Click(); }
    bool KasaGrubuGorunur() const override;
    bool BankaGrubuGorunur() const override;
    void CariOdakla() override;

    void ObjAyarla() override;
    void DBComboEVRDRMChange() override;
    // The local/foreign radio and the two amount groups.
    void DovizOBJAyar();
    // "Cari Bul": Gelen the box " Kimden Geldi ", else " Kime Gitti".
    void CariBul(bool Gelen);

protected:
    void formShow() override;
    bool kapanabilir() override;
};

class TK_TeminatOdemeF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TeminatOdemeF(QWidget* owner = nullptr);

    TJvCalcEdit* RxCalcTUTAR = nullptr;
    QLabel* LabelDVZBRM = nullptr;
    QLineEdit* EditACIKLAMA = nullptr;
    QDateEdit* DateODEME = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnIptal = nullptr;

    // "Kaydet": the payment of the list's current guarantee; whether it was saved.
    bool Kaydet();
};

inline TK_TemCekSenF* K_TemCekSenF = nullptr;
