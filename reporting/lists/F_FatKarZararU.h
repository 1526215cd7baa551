#pragma once
// "Fatura ve Cari Bazlı Kar/Zarar Raporu": sales-side invoices with their
// sales amount, their cost by the chosen cost statistic (FATKARZARAR), the
// profit or loss and its rate, and one totals row; in the "Hrk" mode also
// the lines of the current invoice with the same figures per line.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "documents/invoice/forms/FaturaFiltre.h"

class QCheckBox;
class QGroupBox;

class TF_FatKarZararF : public TListeFormF {
    Q_OBJECT
    Q_PROPERTY(QString KZDurum MEMBER KZDurum)
public:
    explicit TF_FatKarZararF(QWidget* owner = nullptr);
    ~TF_FatKarZararF() override;

    // "Normal" or "Hrk"; set before the form is shown.
    QString KZDurum = QStringLiteral("Normal");
    // datasets before their sources: a source goes first
    TZtAdQuery Fatura_Q, Hr_Q, IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Fatura_S, Hr_S, Alt_S;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;
    QGroupBox* GroupBoxHR = nullptr;
    TFaturaBaslikFiltresi Baslik;
    TFaturaAralik Aralik;
    QCheckBox *CheckCHISLE = nullptr, *CheckSHISLE = nullptr;
    TRadyoGrubu* RadioGroupHESAP = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    bool HrkModu() const { return KZDurum != QLatin1String("Normal"); }

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override;

private:
    void satirlariYukle();
    int istatistik() const;
};
