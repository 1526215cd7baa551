#pragma once
// "Eski Servis Fiş Detayları": one row per slip line (SERVISHR) with the
// data of its slip (SERVIS) on the module's ServisDetayAra_Ds, line and slip
// criteria, and the sums of quantity, unit price and amount of the listed
// lines. The line's copies of the slip's column names are read as DVZBRM1,
// DVZKUL1, GRUBU1 and OZEL_KODU1; the plain names are the slip's.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/servis/forms/ServisFiltre.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;

class TF_ServisDetayF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_ServisDetayF(QWidget* owner = nullptr);
    ~TF_ServisDetayF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // tab "Filtre1": the line
    QLineEdit *EditBLSHKODU1 = nullptr, *EditBLSHKODU2 = nullptr, *EditSTOKKODU = nullptr, *EditBARKOD = nullptr,
              *EditCINSI = nullptr, *EditOZELKODU = nullptr;
    QComboBox *ComboGRUP = nullptr, *ComboALTGRUP = nullptr;
    QToolButton* SpeedButtonStok = nullptr;
    // tabs "Filtre2", "Filtre3", "Aralıklar": the slip
    TServisFisFiltresi Fis;
    // only its warning shows: the configured service kind is missing
    QCheckBox* CheckBoxCap = nullptr;
    // "Özel Yazdır" and its drop-down
    QToolButton* SpeedOzelYazdir = nullptr;
    QMenu* PopupYazdir = nullptr;
    QAction *OzelYazdir = nullptr, *Yazdir1 = nullptr, *Onizleme1 = nullptr, *ListedenSec1 = nullptr,
            *Ayarlar1 = nullptr;

    // The list statement and its conditions for the criteria on the form.
    QStringList ListeSql(liste::TKosullar& K);
    // The first line of the totals statement for d decimals.
    static QString ToplamSatiri(int d);
    // Print (0), preview (1) or the report settings (2) of the report component.
    void OzelYazdirIslem(int Oge);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KolonlarDegisti() override;

private:
    void basliklariYaz();
    void dovizGizle();
    TZtAdQuery& q();
    bool dovizGizli_ = true, ilkKolonlar_ = false;
};
