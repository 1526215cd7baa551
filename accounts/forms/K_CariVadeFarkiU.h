#pragma once
// The late-payment penalty ("Gecikme Cezası İşlemleri"): the late amount
// and days late give the penalty at a monthly percent (a month of 30 days);
// "Uygula" posts the penalty on the side opposite the late movement and,
// when collected, its cash collection, both in one transaction.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TJvCalcEdit;

class TK_CariVadeFarkiF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CariVadeFarkiF(QWidget* owner = nullptr);

    double BlCrKodu = 0;
    QString Hesap, Tutar_Turu;
    TJvCalcEdit *CalcTUTAR = nullptr, *CalcGCGN = nullptr, *CalcORAN = nullptr, *CalcGCTUTAR = nullptr;
    QLabel *LabelPARA1 = nullptr, *LabelPARA2 = nullptr;
    QLineEdit* EditACIKLAMA = nullptr;
    QCheckBox* CheckTAHSIL = nullptr;
    QComboBox* ComboKASA = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr;

    void DurumAyarla(double BlCariKodu, const QString& Hesap2, const QString& TutarTuru, const QString& Aciklama,
                     const QString& Kasa_Adi, double IslemTutari, int GecikmeGunu);
    void Hesapla();
    // "Uygula": true when posted (the dialog then closes).
    bool Uygula();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void hareketYaz(const QString& Taraf, const QString& Tur, double Tutar, double Kpb);
};

// The penalty dialog shown modally for the movement rules and the cheque module.
void VadeFarkiGoster(double BlCariKodu, const QString& Hesap, const QString& TutarTuru, const QString& Aciklama,
                     const QString& KasaAdi, double Tutar, int Gun);
