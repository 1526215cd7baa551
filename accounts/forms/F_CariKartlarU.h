#pragma once
// The current-account card list over D_Cari->Cari_Ara2_Ds: cards found by
// filters, opened, given approval codes, handed to the bulk movement entry;
// in the SMS mode the listed cards' mobile numbers as a recipient list with
// a personal message. Opened in the mode the menu sets (CariListeTipi,
// CariListeSMS), or by the card form as a picker.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtLangComboBox;

class TF_CariKartlarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_CariKartlarF(QWidget* owner = nullptr);
    ~TF_CariKartlarF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageKriter = nullptr;
    QWidget *TabFiltre = nullptr, *TabAralik = nullptr, *TabSira = nullptr, *TabYetkili = nullptr;
    QLineEdit *EditCRKODU1 = nullptr, *EditCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditOZELKOD = nullptr,
              *EditOZELKOD2 = nullptr, *EditOZELKOD3 = nullptr, *EditUNVAN = nullptr, *EditADI = nullptr,
              *EditSOYADI = nullptr, *EditIL = nullptr, *EditILCE = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboDOVIZ = nullptr, *ComboDGGUN = nullptr,
              *ComboDGAY = nullptr, *ComboKAYDEDEN = nullptr, *ComboDUZENLEYEN = nullptr, *ComboONAY = nullptr;
    QCheckBox *CheckBoxCep = nullptr, *CheckRISK = nullptr, *CheckBoxONAY = nullptr;
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    QPushButton* IQGrap4 = nullptr;  // approve the listed cards
    QStackedWidget* Sayfalar = nullptr;  // the list, or the SMS panel in its place
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QWidget* PanelSMS = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;  // SMS recipients
    QPlainTextEdit *MemoMesajMetni = nullptr, *MemoOrnekMesaj = nullptr;
    QLabel *LabelMesajUzunlugu = nullptr, *LabelMesajUzunlugu2 = nullptr;
    QPushButton* Gonder = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QToolButton *ButtonEtiketYaz = nullptr, *ButtonSeriEtiketYaz = nullptr, *ButtonYazdir = nullptr,
                *ButtonOzelYazdir = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Clear = nullptr, *Arama = nullptr, *Kartac = nullptr,
            *TopluHar = nullptr, *Onay = nullptr, *Yazdir = nullptr, *OzelYazdir = nullptr, *EtiketYaz = nullptr,
            *SeriEtiketYaz = nullptr, *HepsiniIsaretle = nullptr, *HepsiniKaldir = nullptr, *SAblon = nullptr,
            *Yaz = nullptr, *Kapat = nullptr;

    // The SMS recipients.
    TZtMemoryData RxSave;
    db::DataSource RxSave_S;
    // The label mode: the labels to print, in print order.
    TZtMemoryData Etiket_T;
    db::DataSource Etiket_S;
    QWidget* PanelEtiket = nullptr;
    TZTRXDBGrid* ZTRXDBGridEtiket = nullptr;
    QPushButton *BtnEkle = nullptr, *BtnHepsiniEkle = nullptr, *BtnCikar = nullptr, *BtnHepsiniCikar = nullptr;
    QToolButton* BtnEtiketYazdir = nullptr;  // report labels
    QLineEdit* FilenamePRN = nullptr;        // the printer's PRN template
    QComboBox* ComboYazici = nullptr;
    QSpinBox* SpinBolme = nullptr;           // "Uzun satir bolme" 0 to 500
    QPushButton* BtnPRNYazdir = nullptr;

    void SpeedButton1Click();  // the filter run
    void Temizle();
    void IQGrap5Click();
    void KartacExecute();
    void TopluHarExecute();
    void IQGrap4Click();
    // The listed cards on the shipped layout "Defdizayn/CariKartlar.lrd".
    void YazdirExecute();
    void KayitSayisiClick();
    // The number the last "Kayıt Sayısı ?" counted; 0 when none.
    int SayilanKayit() const;
    // SMS mode
    bool SmsModu() const { return sms_; }
    void SMSListeAktar();
    void Isaretle(bool Hepsi);
    QString OzelMesajOlustur(const QString& Mesaj);
    void MesajDegisti();
    // Label mode: the current card (or every listed card) Adet times into
    // Etiket_T; the current label row out (or all, after the question).
    void EtiketEkle(bool Hepsi);
    void EtiketCikar(bool Hepsi);
    // The labels through the special barcode printer's PRN template.
    bool PrnYazdir();
    // Labels of the design Dosya on the label sheet: one per listed card
    // (DB), or the current card as many times as the design asks (SERI);
    // Yazdir prints, otherwise previews. Called by the report choice.
    void DBEtiketYukle(const QString& Dosya, bool Yazdir);
    void SeriEtiketYukle(const QString& Dosya, bool Yazdir);
    // The printer file of the labels: a copy of the template is appended
    // whenever the last copy holds none of its placeholders ("[FIELD]",
    // "[FIELD-i]"), and each row's values fill the first open placeholders
    // of their fields; a value is never searched again.
    static QString PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formShow();
    void etiketSayfasiKur();
    bool bos() const;
    void altGrupDoldur();
    bool sms_ = false;
    bool gosterildi_ = false;
};
