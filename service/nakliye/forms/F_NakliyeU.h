#pragma once
// The transport slip list "Eski Tesellüm Fişleri" on D_Nakliye->NakAra_Ds:
// the filters with the custom-field panel ("NAKLIYE"), the totals per payer
// and currency (Toplam_T), the arrival and dispatch toggles (F9), the slip
// and its invoice opened, the listed slips invoiced, and the bulk carriage
// dispatch: its panel links the listed slips to one document, then prints.
//
// RaporDurumu: 0 opened by the slip card ("open" returns to it), 1 plain
// list, 2 detailed (the goods lines of the current slip in Hrk_Q, printing
// through the report component with the rows of RxTopluTasima).
#include "reporting/frame/ListeFormu.h"

#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "service/nakliye/D_NakliyeU.h"

class QPlainTextEdit;
class QMenu;
class TsDBDateEdit;
class TsDBEdit;
class TJvDBCalcEdit;
class TZTOzelAlan;
class TZtFormStorage;

class TF_NakliyeF : public TListeFormF, public INakliyeListesi {
    Q_OBJECT
    Q_PROPERTY(int RaporDurumu READ RaporDurumu WRITE SetRaporDurumu)
public:
    explicit TF_NakliyeF(QWidget* owner = nullptr);
    ~TF_NakliyeF() override;

    // ---- INakliyeListesi
    TZtAdQuery* Hrk_Q() override { return &hrk_; }
    int RaporDurumu() const override { return raporDurumu_; }
    bool DetaylariGizle() const override;
    void SetRaporDurumu(int Durum) { raporDurumu_ = Durum; }

    // The dispatch panel was last confirmed with "Tamam".
    bool IrsaliyeBilgi = false;

    TZtAdQuery IBQuery1;
    TZtMemoryData Toplam_T, AltToplam_T, RxTopluTasima;
    db::DataSource Toplam_S;

    // ---- filter controls
    QLineEdit *EditBLNKKODU1 = nullptr, *EditBLNKKODU2 = nullptr, *EditARACI1 = nullptr, *EditARACI2 = nullptr,
              *EditGON_CARIKODU = nullptr, *EditALC_CARIKODU = nullptr, *EditGON_ADISOYADI = nullptr,
              *EditALC_ADISOYADI = nullptr, *EditGON_UNVANI = nullptr, *EditALC_UNVANI = nullptr,
              *EditFIS_NO = nullptr, *EditOZEL_KODU = nullptr, *EditSOFOR = nullptr, *EditPLAKA = nullptr;
    QComboBox *ComboHAT = nullptr, *ComboNOKTA = nullptr, *ComboGRUBU = nullptr, *ComboDOVIZ = nullptr,
              *ComboFISDRM = nullptr, *ComboNAKIL = nullptr;
    QCheckBox *CheckDVZHSISLE = nullptr, *CheckHAVALEDUS = nullptr, *CheckDETAY = nullptr;
    TRadyoGrubu *RadioKPBDVZ = nullptr, *RadioUCRET = nullptr, *RadioODEME = nullptr, *RadioFATURA = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TJvCalcEdit *RxNAKUCR1 = nullptr, *RxNAKUCR2 = nullptr, *RxHAVALE1 = nullptr, *RxHAVALE2 = nullptr,
                *RxDVZTOP1 = nullptr, *RxDVZTOP2 = nullptr;
    // tab "T.T.İrsaliyesi"
    QLineEdit *EditIRSNO = nullptr, *EditIRSTANIM = nullptr, *EditIRSPLAKA = nullptr, *EditIRSVDNO = nullptr;
    TsDBDateEdit *DateDUZENLEME1 = nullptr, *DateDUZENLEME2 = nullptr, *DateSEVK1 = nullptr, *DateSEVK2 = nullptr;
    QPushButton *BtnSofor = nullptr, *BtnPlaka = nullptr, *BtnAraci = nullptr;
    // tab "Alt Bilgi": the footnote of the bulk carriage print
    QPlainTextEdit* MemoALTBILGI = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    TZtFormStorage* FormStorage1 = nullptr;

    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;  // totals
    QPushButton* BtnFaturalandir = nullptr;  // "Filtrelenmiş kayıtları Faturalandır"
    QToolButton *SpeedFatura = nullptr, *SpeedYazdirTT = nullptr;
    QAction *CrArama = nullptr, *CrArama2 = nullptr, *DBDegistir = nullptr, *Fatura = nullptr, *YazTT = nullptr,
            *OnIzleme = nullptr, *ListedenSec = nullptr, *Ayarlar = nullptr;

    // ---- the dispatch panel
    QWidget* PanelIRSALIYE = nullptr;
    QLineEdit* EditIRSALIYE_NO = nullptr;
    TsDBEdit *DBEditIRSALIYE_TANIMI = nullptr, *DBEditPLAKA_NO = nullptr, *DBEditVD_NO = nullptr;
    TsDBDateEdit *DBDateDUZENLEME_TAR = nullptr, *DBDateSEVK_TARIHI = nullptr;
    TJvDBCalcEdit* RxNAVLUNCU_UCRETI = nullptr;
    QPushButton *BtnIrsBul = nullptr, *BtnIrsTamam = nullptr, *BtnIrsIptal = nullptr;

    // Shows the panel modally; true when it was confirmed and the slips linked.
    bool IrsaliyeBilgiGir();
    // The number typed in the panel: the document of that number (Enter, the button).
    void IrsaliyeBul();
    // "Tamam": the document saved and every listed slip linked in one
    // transaction; a failure rolls both back and keeps the panel open.
    bool IrsaliyeKaydet();
    void IrsaliyeIptal();

    void DBDegistirExecute();
    void FaturalandirExecute();
    void FaturaExecute();
    // Print (Algorithms of the list): Oge 0 print, 1 preview, 2 choose, 3 settings.
    void Yazdir(int Oge);
    // The rows of the bulk carriage report from the listed slips.
    void TopluTasimaSatirlari();
    // The totals of the list's conditions into Toplam_T.
    void AltToplamAl2(const QStringList& Sql, const liste::TKosullar& K);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void FiltreSonrasi() override;
    void done(int r) override;

private:
    QStringList listeSql(liste::TKosullar& K, bool Siralama);
    void cariAra(QLineEdit* Hedef);
    void soforAra(bool Plaka);
    void araciAra();
    void panelKur();
    void tabloKur();
    TZtAdQuery hrk_;
    db::DataSource Hrk_S{&hrk_};
    int raporDurumu_ = 0;
    bool sonTamam_ = false;
    QStringList sonSql_;
};

extern TF_NakliyeF* F_NakliyeListesi;
