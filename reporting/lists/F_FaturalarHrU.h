#pragma once
// "Hareketli Fatura Raporu": the invoices matching header and line criteria,
// each listed once (EXISTS over its matching lines), the lines of the
// current invoice with their discount steps, and the sums of the matching
// lines per money (the local-money row first, then each currency).
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "documents/invoice/forms/FaturaFiltre.h"

class QCheckBox;
class QGroupBox;

class TF_FaturalarHrF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_FaturalarHrF(QWidget* owner = nullptr);
    ~TF_FaturalarHrF() override;

    // datasets before their sources: a source goes first
    TZtAdQuery Fatura_Q, Hr_Q, IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Fatura_S, Hr_S, Alt_S;
    TZTRXDBGrid *ZTRXDBGrid3 = nullptr, *ZTRXDBGrid2 = nullptr;
    TFaturaBaslikFiltresi Baslik;
    TFaturaAralik Aralik;
    TFaturaSatirFiltresi Satirlar;
    TRadyoGrubu *RadioFATTUR = nullptr, *RadioKAPFAT = nullptr, *RadioKPBDVZ = nullptr;
    QCheckBox *CheckIADE = nullptr, *CheckHRKFLT = nullptr;

    // The list statement for the criteria now on the form, its conditions
    // and the totals statement over the same conditions.
    QStringList ListeSql(liste::TKosullar& Ust, liste::TKosullar& Hr);
    // The statements themselves, from conditions however they were made
    // (the benchmark builds them without a form).
    static QStringList ListeSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr, const QString& Siralama);
    static QStringList ToplamSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr);
    // The discount steps of a line (Algorithms 5) for the invoice's six flags
    // (cari, 1, 2, 3, stock, special); the fields left empty when none is on.
    static void IndirimHesapla(db::DataSet& Hr, const bool Bayrak[6]);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("FaturaHrRaporu.lrb"); }

private:
    void toplamlar(const liste::TKosullar& Ust, const liste::TKosullar& Hr);
    void satirlariYukle();
    bool bayrak_[6] = {};
    liste::TKosullar sonHr_{QStringLiteral("H")};
};
