#pragma once
// The instalment movement list over D_Cari->CariHr_Ara_Ds: current-account
// movements, above all instalments, with their due days, paid and remaining
// amounts; the carried-over balances and the period totals per money, split
// into ordinary movements and instalments, summed in the database with the
// same conditions and bound values as the list; for one account the running
// balance after each row. In SMS mode ("Ödenmeyen Taksitlerden SMS") the
// open instalments become one SMS row per account, after the instalment
// right is checked.
//
// One filter run (SpeedButton1Click) replaces everything; the controls and
// the wait state come back on every way out, also after a database error.
#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TJvCalcEdit;
class TsDBDateEdit;
class TsDBRadioGroup;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtLangComboBox;

class TF_TaksitHrkF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_TaksitHrkF(QWidget* owner = nullptr);
    ~TF_TaksitHrkF() override;

    TZTFormHeader *ZTFormHeader1 = nullptr, *ZTFormHeader2 = nullptr;
    QTabWidget* PageKriter = nullptr;
    QWidget *TabCari = nullptr, *TabCrHr = nullptr, *TabTaksit = nullptr, *TabAralik1 = nullptr, *TabAralik2 = nullptr,
            *TabSira = nullptr, *TabYetkili = nullptr;
    QLineEdit *EditBLCRKODU1 = nullptr, *EditBLCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditCOZEL_KOD = nullptr,
              *EditBLCHKODU1 = nullptr, *EditBLCHKODU2 = nullptr, *EditOZEL_KOD2 = nullptr, *EditEVRAKNO = nullptr,
              *EditCEK_BAGNO1 = nullptr, *EditCEK_BAGNO2 = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboTUTAR_TURU = nullptr, *ComboIS_TURU = nullptr,
              *ComboDOVIZ = nullptr, *ComboKASA = nullptr;
    QWidget* GroupBoxDV = nullptr;
    QCheckBox *CheckBoxDV = nullptr, *CheckBoxKPBDVZ = nullptr, *CheckBoxTTE = nullptr;
    TsDBRadioGroup *RadioGroupKPBDVZ = nullptr, *RadioGroupHR = nullptr, *RadioGroupTH = nullptr;
    QWidget *GroupDVZTutar = nullptr, *PanelDoviz = nullptr;
    TJvCalcEdit *RxCalcEditKPB1 = nullptr, *RxCalcEditKPB2 = nullptr, *RxCalcEditDVZ1 = nullptr, *RxCalcEditDVZ2 = nullptr;
    TsDBDateEdit *DateEditTARIH1 = nullptr, *DateEditTARIH2 = nullptr, *DateEditVADE1 = nullptr, *DateEditVADE2 = nullptr,
                 *DateODEME1 = nullptr, *DateODEME2 = nullptr;
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    QComboBox *ComboKAYDEDEN = nullptr, *ComboDUZENLEYEN = nullptr, *ComboONAY = nullptr;
    QCheckBox* CheckBoxONAY = nullptr;
    QPushButton *IQGrap1 = nullptr, *IQGrap2 = nullptr, *IQGrap3 = nullptr, *IQGrap5 = nullptr, *IQGrap6 = nullptr;
    QStackedWidget* Sayfalar = nullptr;  // the list, or the SMS panel in its place
    QWidget *PanelListe = nullptr, *PanelDevir = nullptr, *PanelSMS = nullptr;
    QTabWidget *PageDevir = nullptr, *PageToplam = nullptr;
    // the list; carry-over "Bakiyeler"/"Detaylar"; period "Bakiyeler"/"Detaylar"; the SMS rows
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *RxDBGrid1 = nullptr, *RxDBGrid2 = nullptr, *RxDBGrid3 = nullptr,
                *RxDBGrid4 = nullptr, *ZTRXDBGrid5 = nullptr;
    // the payment panel " Taksit Bilgileri "
    QWidget *GroupBoxTK2 = nullptr, *GroupBoxTKPB = nullptr, *GroupBoxTDVZ = nullptr, *GroupBoxKASA = nullptr,
            *GroupBANKA = nullptr;
    QLabel* LabelODEMEDRM = nullptr;
    QCheckBox* CheckODEDI = nullptr;
    QComboBox *ComboISTURU = nullptr, *ComboKASA2 = nullptr, *ComboBANKA2 = nullptr;
    TJvCalcEdit *RxCalcKPB = nullptr, *RxCalcDVZ = nullptr;
    TsDBDateEdit* DateODMTRH = nullptr;
    QPushButton* BitBtnTK = nullptr;
    QPlainTextEdit *MemoMesajMetni = nullptr, *MemoOrnekMesaj = nullptr;
    QLabel *LabelMesajUzunlugu = nullptr, *LabelMesajUzunlugu2 = nullptr;
    QPushButton* Gonder = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QWidget *ToolBarListe = nullptr, *ToolBarSMS = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Clear = nullptr, *Arama = nullptr, *HarAc = nullptr,
            *Kartac = nullptr, *Onay = nullptr, *YeniTkHr = nullptr, *TPKayit = nullptr, *CariHr = nullptr,
            *SeriSenet = nullptr, *Yazdir = nullptr, *OZelRapor = nullptr, *MakbuzYaz = nullptr, *CrKrtAc = nullptr,
            *HepsIsaret = nullptr, *HepsKaldir = nullptr, *MsjSablon = nullptr, *Kapat = nullptr;

    TZtMemoryData RxBky_T, DvDetay_T, Devir_T, BkyDt_T, Bky_T, RxSave;
    db::DataSource RxBky_S, DvDetay_S, Devir_S, BkyDt_S, Bky_S, RxSave_S;
    TZtAdQuery IBQuery1;

    // ---- the listing
    void SpeedButton1Click();  // the filter run
    void Temizle();
    void SpeedButton2Click();  // "Hepsi"
    void IQGrap5Click();       // the account search
    // The list's conditions: with the carried-over opening rows left out
    // (Liste) and with the movement-date bounds (Tarihli).
    TCariHrKosul Kosullar(bool Liste, bool Tarihli);
    // ---- the actions on a listed row
    void HarAcExecute();
    void KartacExecute();
    // "Makbuz Yz": the receipt of the current paid instalment, previewed
    // through the instalment movement card.
    void MakbuzYazExecute();
    void OnayExecute();
    void KayitSayisiClick();
    // ---- the payment of the current instalment row
    void OdemePaneliDoldur();
    void TaksitObjAyarla();
    void BitBtnTKClick();
    // ---- the SMS list
    void SMSListeAktar();
    void Isaretle(bool Hepsi);
    QString OzelMesajOlustur(const QString& Mesaj);
    void GonderClick();
    bool smsModu() const;
    db::DataSet* Veri(const QString& Ad);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formShow();
    void odemePaneliKur(QWidget* Sahip);
    bool listeBos() const;
    void liste();
    // The amounts of one money: ordinary movements and instalments, debit and credit.
    struct Hesap {
        QString Ad;
        long double Brc = 0, Alc = 0, TBrc = 0, TAlc = 0;
    };
    struct Hesaplar {
        std::vector<Hesap> l;
        Hesap& al(const QString& ad);
    };
    // One aggregate over the list's conditions and Ek; Is gets each row.
    void topla(const TCariHrKosul& k, const QString& Secim, const QStringList& Ek, const QString& Grup,
               const std::function<void(TZtAdQuery&)>& Is);
    // The blocks of sums per money: ordinary movements within Pencere; with
    // Taksitler paid instalments and, when asked, open ones within
    // TaksitPenceresi. YerelHep: the local row even when its sums are 0.
    void bloklar(const TCariHrKosul& k, Hesaplar& hs, const QString& Pencere, const QString& TaksitPenceresi,
                 bool Taksitler, bool YerelHep);
    void devirTopla(TCariHrKosul k);
    void donemTopla(const TCariHrKosul& k);
    // The detail table (ordinary and instalment fields d) and the totals table (fields t).
    void tablolaraYaz(const Hesaplar& hs, TZtMemoryData& Detay, const std::array<const char*, 8>& d,
                      TZtMemoryData& Toplam, const std::array<const char*, 4>& t);
    void hrBkTopla();
    void mesajDegisti();
    carif::SmsPaneli sms() const;
    bool zincirDonus();
    TTaksitListeFormu hooks_;
    // the running balances of the listed rows by movement key, as RxBky_T holds them
    std::vector<QVariantList> bakiyeler_;
    QHash<qint64, int> bakiyeSirasi_;
    bool gosterildi_ = false;
};
