#pragma once
// The conversion forms: stored quotations, orders or service slips of one account, listed
// and selected in a grid, become one new invoice or dispatch note. The lines
// (merged by the chosen mode), rates (one row per currency) and, of orders
// and slips, serials of the selected sources fill the target's copy buffers, the target
// form takes them over, and the sources are marked converted in one
// transaction once the target was saved.
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TJvCalcEdit;
class TRadyoGrubu;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtAdQuery;
namespace db { class DataSet; class DataSource; }

// What one member of the family reads.
struct TDonusumKaynagi {
    const char* FormAdi;      // object name
    const char* Baslik;       // header caption
    const char* Tablo;        // "TEKLIF"
    const char* Anahtar;      // "BLTKKODU"
    const char* NoKolonu;     // "TEKLIF_NO"
    const char* NoEdit;       // "EditTEKNO"
    const char* NoBaslik;     // "Teklif No"
    const char* TurRadyo;     // "RadioTEKTUR"
    const char* TurBaslik;    // " Teklif Türü "
    const char* HrTablo;      // "TEKLIFHR"
    const char* HrSira;       // "BLTHKODU"
    const char* KurTablo;     // "TEKLIFKUR"
    const char* DurumIlk;     // "Teklifte ve Onaylandı"
    const char* Belge;        // "Teklif": the messages' document word
    const char* BelgeEki;     // "bu teklifi"
    const char* NotIlk;       // the reference note's initial text
    const char* DurumBaslik;  // "Teklif Durumu"
    const char* TarihBaslik;  // "Tek.Tarihi"
    const char* Kaynak;       // KopyaKaynak
    bool Siparis;             // order sources: serials, running line numbers, the kind coupling
    bool Fatura;              // the target is an invoice, else a dispatch note
    bool Servis;              // service slips (read through TServisFisArayuzu) into an outgoing note
};

class TK_BelgeDonusumF : public TZtFormBaseF {
    Q_OBJECT
    Q_PROPERTY(QString CariKodu MEMBER CariKodu)
public:
    TK_BelgeDonusumF(const TDonusumKaynagi& Kaynak, QWidget* owner);
    ~TK_BelgeDonusumF() override;

    QString CariKodu;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit *EditCARIKODU = nullptr, *EditNO = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    // RadioDurum is "RadioIRS" or "RadioFAT", RadioTip "RadioGroupIRSTIP" or "RadioGroupFATTIP"
    TRadyoGrubu *RadioTUR = nullptr, *RadioDurum = nullptr, *RadioGroup1 = nullptr, *RadioTip = nullptr;
    QComboBox* ComboGRUBU = nullptr;  // orders into an invoice
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    QWidget* GroupBoxDVZ = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *DFWEncartaButton1 = nullptr, *DFWEncartaButton2 = nullptr;
    // orders: " Ortalama Valör " (remembered from one opening to the next)
    QWidget* GroupBoxORTVAL = nullptr;
    QCheckBox* CheckORTVAL = nullptr;
    TRadyoGrubu* RadioORTVAL = nullptr;
    TsDBDateEdit* DateBUGUN = nullptr;
    QLabel* LabelBUGUN = nullptr;
    // service slips: says so while no reader of the slips is registered
    QLabel* LabelSERVISYOK = nullptr;
    QAction *caribul = nullptr, *Filtrele = nullptr, *Temizle1 = nullptr, *Faturalandir = nullptr, *Kapat = nullptr,
            *Hepsi = nullptr;

    void Temizle();
    void SpeedButton1Click();  // the filter
    void SpeedButton3Click();  // the account search
    void DFWEncartaButton1Click();  // the conversion

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    db::DataSet* liste() const;  // null while no service slip reader is registered
    bool servisYok() const;
    struct Tamponlar;
    Tamponlar tamponlar() const;
    int satirlariAktar(const Tamponlar& T, double Kod, int& Sayac);  // the source's line count
    void valorGoster();
    void kurlariAktar(TZtMemoryData& Tampon, double Kod);
    bool isaretle(const QList<double>& Kodlar, const QStringList& Numaralar, const QString& Hedef);

    const TDonusumKaynagi& k_;
    std::unique_ptr<TZtAdQuery> hr_, kur_, seri_;
    std::unique_ptr<db::DataSource> servis_;  // the slip list of the registered reader
    bool temizleniyor_ = false, gosterildi_ = false;
};

class TK_TeklifFatF : public TK_BelgeDonusumF {
    Q_OBJECT
public:
    explicit TK_TeklifFatF(QWidget* owner = nullptr);
};

class TK_TeklifIrsF : public TK_BelgeDonusumF {
    Q_OBJECT
public:
    explicit TK_TeklifIrsF(QWidget* owner = nullptr);
};

class TK_SiparisFatF : public TK_BelgeDonusumF {
    Q_OBJECT
public:
    explicit TK_SiparisFatF(QWidget* owner = nullptr);
};

class TK_SiparisIrsF : public TK_BelgeDonusumF {
    Q_OBJECT
public:
    explicit TK_SiparisIrsF(QWidget* owner = nullptr);
};

// Service slips into one outgoing note; off while no reader of the slips is registered.
class TK_ServisIrsF : public TK_BelgeDonusumF {
    Q_OBJECT
public:
    explicit TK_ServisIrsF(QWidget* owner = nullptr);
};

// The five forms by class name.
void DonusumFormlariniKaydet();
