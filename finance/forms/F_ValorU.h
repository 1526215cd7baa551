#pragma once
// The value-date reports: "Valör Hesaplı Cari Hareket Raporu" (TVmenuf, over
// the current-account movements of D_Cari->Valor_DS) and "Çek/Senet Valör
// Hesaplı Rapor" (TK_CSValorF, over the papers of D_CekSen->Valor_Ds). Both
// split the listed rows into a debit and a credit side and show per side
// and for the balance the nominal and present-value totals, the
// amount-weighted average days and the value date. While open they give the
// data modules' calculated columns their reference date, rate and option
// days (ICSValorFormu).
#include "core/data/ZtMemoryData.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/ValorHesap.h"
#include "reporting/frame/ListeFormu.h"

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;
class QSlider;

// The summary boxes and the print row shared by both reports.
class TValorF : public TListeFormF, public ICSValorFormu {
    Q_OBJECT
public:
    // SecimDosyasi: the choice file of "Özel Rapor" in the settings folder.
    TValorF(const QString& Ad, const QString& SecimDosyasi, QWidget* owner);
    ~TValorF() override;

    TZtMemoryData Borc_T, Alc_T, Alt_T;
    // " Borç Bilgileri ", " Alacak Bilgileri ", " Bakiye Bilgileri "
    TJvCalcEdit *CalcBRVLTUT = nullptr, *CalcBRCGUN = nullptr, *CalcBRCGUNYV = nullptr, *CalcBRTUT = nullptr;
    TJvCalcEdit *CalcALVLTUT = nullptr, *CalcALKSVD = nullptr, *CalcALYVVD = nullptr, *CalcALTUT = nullptr;
    TJvCalcEdit *CalcBKYVL = nullptr, *CalcBKYKSVD = nullptr, *CalcBKYYVVD = nullptr, *CalcBKY = nullptr;
    QDateEdit *DateBRVLTR = nullptr, *DateAKVLTR = nullptr, *DateEdit1 = nullptr;
    QLabel *LabelBTRVL = nullptr, *LabelBTR = nullptr, *LabelValor = nullptr;
    QWidget* PanelOzet = nullptr;
    valor::Sonuc Son;

    // Splits the rows of the open list into the two tables and shows the boxes.
    void Hesapla();
    // The one print row from the boxes (value dates only when Tarihli).
    void AltBilgiAktar(bool Tarihli);
    // Before every print: a listed row, else the message; then the print row.
    bool YazdirHazirla();
    // "Özel Rapor": "Yazdır", "Önizleme Yap", "Listeden Seç", "Ayarlar".
    QList<QAction*> OzelRaporOgeleri;

protected:
    // A row of the list: its side, amount and the date its days count to,
    // and its base date (empty: the reference date).
    struct Kalem {
        bool Borc;
        double Tutar;
        QDate Tarih, Vade, Baz;
    };
    virtual Kalem SatirOku(db::DataSet& Liste) = 0;
    virtual valor::Tur HesapTuru() const = 0;
    virtual double BakiyeGunu() const { return 0; }
    virtual bool TarihliDegerler() const { return true; }
    virtual db::DataSet& Liste() = 0;
    // The option days and rate as numbers; false when either is none.
    virtual bool Degerler(double& Opsiyon, double& Oran) const = 0;
    void KayitYok() override;
    void goster();
    // The action runs Is instead of the frame's handler.
    void eylemBagla(QAction* Eylem, std::function<void()> Is);
};

class TVmenuf : public TValorF {
    Q_OBJECT
public:
    explicit TVmenuf(QWidget* owner = nullptr);
    ~TVmenuf() override;

    TsDBDateEdit *RxDateEditTarih = nullptr, *DateBAKIYE = nullptr;
    TJvCalcEdit *CalcVADE = nullptr, *CalcOPSIYON = nullptr;
    TRadyoGrubu *RadioVADE = nullptr, *RadioTUTTR = nullptr;
    QCheckBox* CheckDVZ = nullptr;
    QComboBox *ComboISLTUR = nullptr, *ComboGRUBU = nullptr, *ComboGRUPALT = nullptr;
    QLineEdit *EditCARIKODU = nullptr, *EditOZEL_KODU = nullptr, *EditEVRAKNO = nullptr;
    QPushButton* Kartac = nullptr;  // the account search beside the code
    TsDBDateEdit *DateTRH1 = nullptr, *DateTRH2 = nullptr, *DateVADE1 = nullptr, *DateVADE2 = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    db::DataSet* VeriBul(const QString& Bilesen);
    // The account search (F5): the code of the picked account, a listing and
    // the balance payment date again 60 days after the reference date.
    void CariBul();

    // ICSValorFormu
    QString Opsiyon() const override;
    QString VadeOrani() const override;
    int VadeSecimi() const override;
    QDate Tarih() const override;

protected:
    void GosterIlk() override;
    bool FiltreOnKontrol() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override;
    Kalem SatirOku(db::DataSet& Liste) override;
    valor::Tur HesapTuru() const override { return valor::Tur::Cari; }
    double BakiyeGunu() const override;
    db::DataSet& Liste() override;
    bool Degerler(double& Opsiyon, double& Oran) const override;
};

class TK_CSValorF : public TValorF {
    Q_OBJECT
public:
    explicit TK_CSValorF(QWidget* owner = nullptr);
    ~TK_CSValorF() override;

    TRadyoGrubu* RadioVADE = nullptr;  // 0 reference date to due date, 1 paper's date to due date
    TsDBDateEdit* RxDateEditTarih = nullptr;
    QLineEdit *EditVadeOrani = nullptr, *EditOpsiyon = nullptr;
    QCheckBox* CheckDVZ = nullptr;
    QComboBox *ComboEVRTR = nullptr, *ComboEVDRM = nullptr;
    QLineEdit *EditGLCRKODU = nullptr, *EditGDCRKODU = nullptr, *EditEVRNO = nullptr;
    QPushButton *IQGrap5 = nullptr, *IQGrap4 = nullptr;  // the searches beside "Kimden Geldi" and "Kime Gitti"
    TsDBDateEdit *DateTRH1 = nullptr, *DateTRH2 = nullptr, *DateVADE1 = nullptr, *DateVADE2 = nullptr,
                 *DateODEME1 = nullptr, *DateODEME2 = nullptr;
    // the balance-date slider
    QWidget* PanelKaydir = nullptr;
    QDateEdit *DateEdit2 = nullptr, *DateEdit3 = nullptr;
    QSlider* TrackBar1 = nullptr;
    bool Listelendi() const { return listelendi_; }

    QStringList ListeSql(liste::TKosullar& K);
    db::DataSet* VeriBul(const QString& Bilesen);
    // The account search: the picked code goes into Kutu (F5: none), then a
    // listing.
    void CariBul(QLineEdit* Kutu);
    // Re-centres the slider on the reference date and recomputes.
    void Ortala();
    void KaydirmaDegisti();

    QString Opsiyon() const override;
    QString VadeOrani() const override;
    int VadeSecimi() const override;
    QDate Tarih() const override;

protected:
    void GosterIlk() override;
    bool FiltreOnKontrol() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override;
    Kalem SatirOku(db::DataSet& Liste) override;
    valor::Tur HesapTuru() const override { return valor::Tur::CekSenet; }
    bool TarihliDegerler() const override;
    db::DataSet& Liste() override;
    bool Degerler(double& Opsiyon, double& Oran) const override;

private:
    void modDegisti();
    void bakiyeTarihi();
    bool listelendi_ = false, ayarlaniyor_ = false;
};

extern TVmenuf* Vmenuf;
extern TK_CSValorF* K_CSValorF;
