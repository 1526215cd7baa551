#pragma once
// "Stok Arama": the filtered list of stock cards on D_Stok->Stok_Ara2_Ds, in
// the mode its caller puts in StokListeModu ("STOK_ARAMA", "STOK_KARTOTEKS",
// "STOK_FIYAT", or empty from the stock card). From it a card opens, the
// listed cards go to the bulk movement entry or the price update, get
// approval codes, or are written to the barcode exchange file.
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "reporting/frame/ListeFormu.h"

class QSpinBox;
class QToolButton;

class TZtBtnEdit;

class TF_StoklarF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_StoklarF(QWidget* owner = nullptr);
    ~TF_StoklarF() override;

    QLineEdit *EditBLSTKODU1 = nullptr, *EditBLSTKODU2 = nullptr;
    TZtBtnEdit *EditSTOKKODU1 = nullptr, *EditSTOKKODU2 = nullptr;
    QLineEdit *EditBARKODU = nullptr, *EditOZELKODU = nullptr, *EditCINSI = nullptr, *EditBIRIMI = nullptr,
              *EditURETICI = nullptr, *EditMARKA = nullptr, *EditMODEL = nullptr;
    QComboBox *ComboGRUP = nullptr, *ComboALTGRUP = nullptr, *ComboKALITE = nullptr, *ComboDOVIZ = nullptr,
              *ComboDEPO = nullptr;
    QWidget *PanelDOVIZ = nullptr, *PanelDEPO = nullptr;
    QCheckBox* CheckBAKIYE = nullptr;  // "Bakiyeyi Göster"
    TJvCalcEdit *RxCalcFIYAT1 = nullptr, *RxCalcFIYAT2 = nullptr, *RxCalcALISISK1 = nullptr, *RxCalcALISISK2 = nullptr,
                *RxCalcSATISISK1 = nullptr, *RxCalcSATISISK2 = nullptr, *RxCalcKDV1 = nullptr, *RxCalcKDV2 = nullptr;
    TsDBDateEdit *DateIMAL1 = nullptr, *DateIMAL2 = nullptr, *DateSONKUL1 = nullptr, *DateSONKUL2 = nullptr;
    QAction *FiyatYenile = nullptr, *FiyatListesi = nullptr, *TopluStHr = nullptr, *BarkodKaydet = nullptr,
            *EtiketYaz = nullptr, *SeriEtiket = nullptr;
    // The mode read at show.
    QString Mod;
    // The label list ("STOK_KARTOTEKS"): the labels to print and their PRN printing.
    db::MemDataSet Etiket_T;
    db::DataSource Etiket_S;
    QWidget* PanelEtiket = nullptr;
    TZTRXDBGrid* ZTRXDBGridEtiket = nullptr;
    QPushButton *BtnEkle = nullptr, *BtnHepsiniEkle = nullptr, *BtnCikar = nullptr, *BtnHepsiniCikar = nullptr,
                *BtnPRNYazdir = nullptr;
    // "Yazdır", "Önizleme Yap", "Listeden Seç", "Ayarlar" of the label list
    // on the report component; off without the main window's.
    QToolButton* BtnEtiketYazdir = nullptr;
    QLineEdit* FilenamePRN = nullptr;
    QComboBox* ComboYazici = nullptr;
    QSpinBox* SpinBolme = nullptr;
    // "Aktarılanların Son Fiyatlarını Getir", shown while sales prices are logged.
    QCheckBox* CheckSONFIYAT = nullptr;
    // ">" and ">>": copies of the current or of every listed card (with
    // their logged prices while sales prices are logged); "<" and "<<".
    void EtiketEkle(bool Hepsi);
    // The current label's DEG_KSF1..4 (and, for a card priced in a currency,
    // DEG_DKSF1..4) from the price-change log of its stock over the last 30
    // days: the lowest of each price, or with CheckSONFIYAT the newest row's.
    void FiyatDegisimAktar();
    void EtiketCikar(bool Hepsi);
    // "Yazdir" of the barcode printer: the PRN template filled, saved as
    // "TEMP/temp.prn" and sent to the printer; false after its message.
    bool PrnYazdir();
    // Labels of the design Dosya on the label sheet: one per listed card
    // (DB, at most 3000), or the current card as many times as the design
    // asks (SERI); Yazdir prints, otherwise previews. Called by the report choice.
    void DBEtiketYukle(const QString& Dosya, bool Yazdir);
    void SeriEtiketYukle(const QString& Dosya, bool Yazdir);

    // The list statement with its conditions in K.
    QStringList ListeSql(liste::TKosullar& K);
    // The stock search of F6 (Alt) or of an edit's button: the upper edit
    // always gets the code, the lower one only from F6 or its own button.
    void StokKoduAra(bool Alt, bool UstButon = false);
    void KartAcStok();             // F8, double click
    void FiyatYenileExecute();     // Ctrl+Y
    void FiyatListesiExecute();    // Ctrl+L
    void TopluStHrExecute();       // Ctrl+T
    void BarkodKaydetExecute();    // the barcode exchange file
    // The row count shown in the status bar's second panel (0 when none).
    int ListeSayisi() const;

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void KolonlarDegisti() override;
    QString YazdirDosyasi() const override { return QStringLiteral("dStokAra.lrd"); }
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void araclar();
    void etiketPaneli();
};

extern TF_StoklarF* F_StoklarF;
// The stock list's mode is the main menu's StokListeTipi.
extern QString& StokListeModu;
