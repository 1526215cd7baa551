#pragma once
// The invoice list: the invoices of the working year by header criteria, in
// two modes ("eskifatura": pick an invoice to open; "faturadokum": a listing
// with totals per money and side, VAT totals per rate and withholding totals
// below the grid). The list query is D_Fatura->Fatura_Ara_Ds.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/FaturaFiltre.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

class TF_FaturalarF : public TListeFormF, public IFaturalarF {
    Q_OBJECT
public:
    explicit TF_FaturalarF(QWidget* owner = nullptr);
    ~TF_FaturalarF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T, KDV_T;
    db::DataSource Alt_S, KDV_S;
    TFaturaBaslikFiltresi Baslik;
    TFaturaAralik Aralik;
    TRadyoGrubu *RadioFATTUR = nullptr, *RadioFATLANDI = nullptr, *RadioKAPFAT = nullptr,
                *RadioTEVKIFATLI = nullptr, *RadioKPBDVZ = nullptr;
    QComboBox *ComboKAPFATTUR = nullptr, *ComboKASA = nullptr;
    QLabel* LabelKASA = nullptr;
    QCheckBox *CheckIADE = nullptr, *CheckKONSINYE = nullptr, *CheckPAZL = nullptr, *CheckIPTAL = nullptr,
              *CheckTEVKIFAT = nullptr;
    // below the list: "Alt Toplamlar", "KDV Toplamları", "Tevkifat Toplamları"
    QTabWidget* PageControl2 = nullptr;
    QWidget *TabAltToplam = nullptr, *TabKDV = nullptr, *TabTevkifat = nullptr;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr, *ZTRXDBGrid4 = nullptr;

    bool FaturaDokumu() const { return dokum_; }
    // The conditions of the filter tabs (without the recorded-by tab), on FATURA as F.
    void FiltreKosullari(liste::TKosullar& K) const;
    // The list statement for these conditions and that sort line.
    static QStringList ListeSqlKur(const liste::TKosullar& K, const QString& KayitBilgisi, const QString& Siralama);
    // The totals per money and side, the VAT totals and the withholding
    // totals over these conditions (the form's tables).
    void AltToplamAl(const liste::TKosullar& K, const QString& KayitBilgisi);
    void KDVTopla(const liste::TKosullar& K, const QString& KayitBilgisi);
    void TevkifatToplamAl();

    bool TevkifatOranliGrupla() const override;

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DFaturaR.lrb"); }
    void done(int r) override;

private:
    void kasaGoster();
    bool dokum_ = false;
    liste::TKosullar son_;
    QString sonKayitBilgisi_;
};
