#pragma once
// "Teminat Çek/Senet Raporu": the guarantee cheques and notes of CEKSENET
// (TEMINAT_MI "1") through D_CekSen->CekSen_Ara_Ds, with totals per
// currency, the guarantee card of a row and, in the fourth mode
// (TeminatListeTipi 3), the payments made against received guarantee notes:
// current-account movements tied to the note by TEMINAT_BLKODU, entered by
// the quick payment dialog or the current-account movement form.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace liste { class TKosullar; }

class TF_TemCekSenAraF : public TListeFormF, public ITemCekSenListesi {
    Q_OBJECT
public:
    explicit TF_TemCekSenAraF(QWidget* owner = nullptr);
    ~TF_TemCekSenAraF() override;

    TZtAdQuery Odeme_Q;
    TZtMemoryData Alt_T, RxOdeme;
    db::DataSource Alt_S, RxOdeme_S;

    // page "Filtreleme"
    QLineEdit *EditBLCSKODU1 = nullptr, *EditBLCSKODU2 = nullptr, *EditGL_CR = nullptr, *EditGD_CR = nullptr,
              *EditEVRAK_NO = nullptr, *EditKESIDE = nullptr, *EditASIL_ALC = nullptr, *EditBANKA = nullptr,
              *EditSUBE = nullptr, *EditBNHSNO = nullptr;
    QPushButton *IQGrap5 = nullptr, *IQGrap4 = nullptr;
    QComboBox *ComboEVRAK_TR = nullptr, *ComboEVRAK_DR = nullptr, *ComboDOVIZ = nullptr;
    QWidget* PanelDVZ = nullptr;
    // page "Aralıklar"
    TsDBDateEdit *DateEditTARIH1 = nullptr, *DateEditTARIH2 = nullptr, *DateEditODEME1 = nullptr,
                 *DateEditODEME2 = nullptr, *DateODTR1 = nullptr, *DateODTR2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    // " Genel Toplamlar " and " Ödeme Hareketleri "
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;
    QGroupBox* GroupBoxODEME = nullptr;
    QAction *HizliOdeme = nullptr, *CariHrGrs = nullptr;

    // ---- what the cheque module calls on every row change
    TZtAdQuery& OdemeQ() override { return Odeme_Q; }
    void OdemeAktar() override;

    QStringList ListeSql(liste::TKosullar& K);
    void IQGrap5Click(bool Gelen);  // true: "Kimden Geldi", false: "Kime Gitti"
    // "Hızlı Ödeme" (Hizli) and "Cari Hr.Grş.".
    void OdemeGirisi(bool Hizli);
    db::DataSet* VeriBul(const QString& Bilesen);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DTeminatCekSen.lrb"); }

private:
    void toplamlar();
    // Filters again and returns to the guarantee of the key.
    void yenidenBul(double Kod);
};

inline TF_TemCekSenAraF* F_TemCekSenAraF = nullptr;
