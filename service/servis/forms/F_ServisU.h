#pragma once
// The service slip list ("Servis Fiş Dökümü", "Eski Servis Fişleri"): the
// slips with their customer, device and amounts, the parts, labour and
// grand totals of the listed slips, the slip card opened from a row (or the
// row handed back to the card that opened the list to pick), the bulk
// conversions into one invoice or one dispatch note, approval and printing.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "service/servis/forms/ServisFiltre.h"

class QCheckBox;

class TF_ServisF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_ServisF(QWidget* owner = nullptr);
    ~TF_ServisF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // "Toplu Mhs." and "Toplu İrs."
    QAction *TopluMhs = nullptr, *TopluIrs = nullptr;
    TServisFisFiltresi Filtre;
    // the service kind's captions are read through it; never shown
    QCheckBox* CheckBoxBASLIK = nullptr;

    // The list statement for the criteria now on the form.
    QStringList ListeSql(liste::TKosullar& K);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override;
    void done(int r) override;

private:
    void toplamlar();
    void basliklar();
    // Opens a registered conversion form while its button shows.
    void topluAc(QAction* Eylem, const char* Form);
    void gorunur(QAction* Eylem, bool Goster);
    bool dokum_ = true;
};

extern TF_ServisF* F_ServisF;
