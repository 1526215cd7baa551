#pragma once
// The quotation list ("Teklif Dökümü", "Eski Teklifler") and, on the same
// frame, the order list: the document headers with their state, parties,
// dates and totals, the totals of the listed documents per money with their
// VAT, the entry form and the conversion forms opened from a row, approval.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TAnaF;

// What sets a quotation list and an order list apart.
struct TBelgeDokumTanimi {
    const char *Tablo, *Anahtar;           // TEKLIF, BLTKKODU
    const char *EskiModu, *Baslik, *EskiBaslik;  // the menu's old-documents mode and the two titles
    int Resim;                             // header image of the list mode
    const char *AnahtarEdit, *AnahtarEtiket;  // "EditBLTEKKODU", "Bil.Tek.Kodu"
    const char *GrupEtiket;                // "Tek.Grubu"
    const char *NoEdit, *NoEtiket, *NoKolon;  // "EditTEKNO", "Teklif No", TEKLIF_NO
    const char *TurRadyo, *TurBaslik;      // "RadioTEKTUR", " Teklif Türü "
    const char *DurumBaslik, *AcikDurum;   // " Teklif Durumu ", "Teklifte"
    const char *TarihBaslik;               // " Teklif Tarihi "
    const char *Tarih2Edit, *Tarih2Baslik, *Tarih2Kolon;  // "DateGTRH", " Geçerlilik Tarihi ", GECER_TARIH
    const char *KpbBaslik, *DvzBaslik;     // " KPB Teklif Tutarı ", " Döviz Teklif Tutarı "
    const char *KartAcMetni, *IrsIpucu;    // "Teklifi Aç", "Teklif İrsaliyelendir"
    const char *Dizayn;                    // "DTeklif.lrb"
    const char *GirisFormu, *FaturaFormu, *IrsaliyeFormu;  // registered class names
    QString* Mod;                          // the list mode the menu sets
    bool *ListeAcik, *SecimModu, *Alinan;
    double* Acilacak;
    void (*GrupAktar)(QComboBox&);
    void (TAnaF::*Giris)();
    QList<std::pair<const char*, const char*>> Kolonlar;
};

class TBelgeDokumF : public TListeFormF {
    Q_OBJECT
public:
    // Liste: the module's list query, whose first line stays the statement's.
    TBelgeDokumF(const QString& Ad, const TBelgeDokumTanimi& Tanim, TZtAdQuery& Liste, db::DataSource* Kaynak,
                 QWidget* owner);
    ~TBelgeDokumF() override;

    TZtAdQuery& Liste_Q;
    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    QWidget* PanelTOPLAM = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    TJvCalcEdit *CurrencyEditSAT = nullptr, *CurrencyEditAL = nullptr, *CurrencyEditFARK = nullptr;
    QLabel* LabelALBR = nullptr;
    // the toolbar entries of "Faturalandır" and "İrsly.lendir"
    QAction *SpeedFatura = nullptr, *SpeedIrsaliye = nullptr;
    QLineEdit *EditKOD1 = nullptr, *EditKOD2 = nullptr, *EditCARIKODU = nullptr, *EditUNVAN = nullptr, *EditIL = nullptr,
              *EditILCE = nullptr, *EditOZELKODU = nullptr, *EditNO = nullptr, *EditKDV = nullptr;
    QComboBox *ComboCRGR = nullptr, *ComboCRALTGR = nullptr, *ComboGRUBU = nullptr, *ComboDOVIZ = nullptr;
    TRadyoGrubu *RadioTUR = nullptr, *RadioFAT = nullptr, *RadioKPBDVZ = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr, *DateT2_1 = nullptr, *DateT2_2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;

    // The list statement for the criteria now on the form.
    QStringList ListeSql(liste::TKosullar& K);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override;

private:
    void toplamlar(const QStringList& Sql, const liste::TKosullar& K);
    // Tus: the conversion's toolbar entry, hidden without the right.
    void donustur(QAction* Tus, const char* Form);
    QAction* tusEylemi(QWidget* Tus) const;
    const TBelgeDokumTanimi& t_;
    const QString ilk_;
    bool dokum_ = true;
};

class TF_TeklifF : public TBelgeDokumF {
    Q_OBJECT
public:
    explicit TF_TeklifF(QWidget* owner = nullptr);
    ~TF_TeklifF() override;
};

extern TF_TeklifF* F_TeklifF;
