#pragma once
// "Çek/Senet Bordrosu": many cheques and notes for one or more accounts typed
// into a grid (CS_T), then posted together as cheque/note movements, each
// writing its paper through the current-account rules. The posting is one
// transaction: a refused row leaves nothing posted and the slip as it was.
// Subtotals per currency and side with average value days (Alt_T); after
// posting, the created papers in Ust_T for the printout.
//
// Document numbers (AYAR.CHOTONO = "1"): the generator's next value is read
// once, without drawing, and new rows show consecutive numbers from it. At
// posting a row that still shows its preview posts without a number, so the
// movement rule draws the real one and it is written back into the row.
#include "company/KartYardim.h"
#include "core/data/ZtMemoryData.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QDateEdit;
class QStatusBar;
class QToolButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_CSBordroF : public TKartF, public ICSBordro {
    Q_OBJECT
public:
    explicit TK_CSBordroF(QWidget* owner = nullptr);
    ~TK_CSBordroF() override;

    TZtMemoryData CS_T, Alt_T, Ust_T;
    db::DataSource CS_S, Alt_S;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* EditBordroNo = nullptr;   // "Bordro No :"
    QDateEdit* DateIslem = nullptr;      // "İşlem Tarihi :"
    QGroupBox* GroupBoxCari = nullptr;   // " Aktif Cari "
    QLabel *LabelBLCRKODU = nullptr, *LabelCARIKODU = nullptr, *LabelUNVANI = nullptr, *LabelADISOYADI = nullptr;
    QGroupBox* GroupBoxFatura = nullptr; // " Fatura Bilgileri "
    QLabel *LabelFatBakiye = nullptr, *LabelFatPara = nullptr;
    TZTRXDBGrid *RxDBGrid1 = nullptr, *RxDBGrid2 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QToolButton* SpeedYazdir = nullptr;
    QAction *Bul = nullptr, *AKTAR = nullptr, *TopluGiris = nullptr, *Kopyala = nullptr,
            *Degistir = nullptr, *Kapat = nullptr, *KayitSayisi = nullptr, *Ekle = nullptr, *Sil = nullptr,
            *Kaydet = nullptr, *Iptal = nullptr;

    // Next document number of a new row; rows posted; subtotals follow the rows.
    qint64 BordroEvrakSayaci = 0;
    bool BordroIslendi = false, BordroAltToplamAcik = false;

    // The current slip row's value (the cheque card copies the paper's details).
    QVariant Deger(const QString& Alan) const override;
    // An account is in " Aktif Cari ".
    bool CariSecili() const;

    void BulExecute();
    void AKTARExecute();
    void TopluGirisExecute();
    void KopyalaExecute();
    void DegistirExecute();
    void KayitSayisiExecute();
    void AltToplamAyarla();
    // The slip number into the report values (before the layout menu opens).
    void YazdirHazirla();
    // The slip's layout list "K_CSBordroFOZR.ini", made with the shipped slip
    // layout when missing.
    static QString YazdirmaListesi();
    // Rates of the row's currency on its date; conversion of its amounts.
    void KurAktar2();
    void KurlaCarp2();
    // A new row with the slip's defaults, in insert (the bulk entry's rows).
    void YeniSatir();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool kapanabilir() override;

private:
    void tablolar();
    void satirKurallari();
    void cariGoster();
    void faturaGoster();
    void cekTipi();
    void kolonlariAyarla();
    bool satirlariDenetle();
    void isle();
    QString onizlemeNo(qint64 n) const;
    bool gosterildi_ = false;
};

extern TK_CSBordroF* K_CSBordroF;
