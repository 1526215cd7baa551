#pragma once
// The instalment plan data module: stored plans (TAKSIT) and their detail
// rows (TAKSIT_DT), the split of a plan's total into a down payment and equal
// instalments, the detail generation and the application of a plan to a
// current account, which writes its rows through D_Cari->CariHr_Ds.
//
// A plan is new (insert, detail closed), stored without detail or stored
// with detail; only the last can be applied. Detail rows are inserted and
// deleted only while TaksitDetayYazilabilir is set (DetayOlustur and the
// plan's delete); a hand edit of an amount puts the plan into edit.
//
// One application is one transaction: every row it writes (the document,
// the down payment with its cash row, the instalments or card slips with
// their bank rows) commits together, or none does.
#include "core/data/ZtAdQuery.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QString>
#include <functional>

// The plan card while it is shown (TaksitPlanAcik): what the rules ask of it.
struct ITaksitKarti {
    virtual ~ITaksitKarti() = default;
    // Brings the page forward (0 "Taksit Planı", 1 "Taksit Plan Detayı") and
    // focuses the field's control.
    virtual void Odakla(int Sayfa, const QString& Alan) = 0;
    // The currency look and the bank controls follow the current plan.
    virtual void PlanGorunumu() = 0;
    // "Taksit Toplamı" and its currency ("..." and ".." without detail).
    virtual void ToplamGoster(const QString& Toplam, const QString& Birim) = 0;
    virtual bool KasaGorunur() const = 0;
    virtual bool BankaGorunur() const = 0;
};
extern ITaksitKarti* TaksitKarti;

// What an open invoice or quotation form offers the plan (each registers
// it while open; unset, the plan works on the current account alone).
struct TTaksitBelgesi {
    bool Teklif = false;          // a quotation, else an invoice
    bool AlisTarafi = false;      // purchase invoice / received quotation
    bool Dovizli = false;         // the document is kept in foreign money
    double Toplam = 0;            // TOPLAM_GENEL or TOPLAM_DOVIZ
    QString DovizBirimi, Aciklama, BelgeNo;
    // The quotation's payment table (VADE, TURU, KPB_FIYATI, DVZ_FIYATI, DVZBRM).
    db::DataSet* Odeme_T = nullptr;
};
extern std::function<const TTaksitBelgesi*()> TaksitBelgesi;

// The split of one plan.
struct TTaksitBolumu {
    double Taksit = 0;   // TPL_TAKSIT
    double Kusurat = 0;  // TPL_KSTMIK, added to the first or last instalment
};

class TD_Taksit {
public:
    TD_Taksit();
    ~TD_Taksit();
    TD_Taksit(const TD_Taksit&) = delete;
    TD_Taksit& operator=(const TD_Taksit&) = delete;

    TZtAdQuery Taksit_Ds, TaksitDt_Ds, Taksit_Ara_Ds, TaksitDtAra_Ds;
    db::DataSource Taksit_S, TaksitDt_S, Taksit_Ara_S, TaksitDtAra_S;

    bool TaksitDetayYazilabilir = false;
    bool TaksitSeciciAcik = false;  // the serial-note plan picker is shown
    // The transaction and first instalment dates of the card.
    QDate IslemTarihi, IlkTaksitTarihi;
    double DetayToplami = 0;  // of the last DetailHareketTopla

    // (Toplam − Pesinat) split into Adet instalments of Hassasiyet decimals,
    // rounded to a multiple of Kusurat when it is above 0.
    static TTaksitBolumu TaksitBol(double Toplam, double Pesinat, int Adet, double Kusurat, int Hassasiyet);
    // The decimals of the plan's money (local or foreign amount precision).
    int Hassasiyet() const;
    // The split of the plan being edited into TPL_TAKSIT and TPL_KSTMIK, from
    // the total and down payment shown (the fields' values when not given).
    void TaksitAyarla(std::optional<double> Toplam = {}, std::optional<double> Pesinat = {});
    // Due date of instalment i (1-based): months and days stepped from the first date.
    static QDate Vade(const QDate& Ilk, int Ay, int Gun, int i);
    // Sums the detail rows of the plan's kind; the card shows the sum.
    double DetailHareketTopla();
    // Rewrites the plan's detail rows ("Tk.Oluştur"); false when refused or declined.
    bool DetayOlustur();
    // Applies the stored plan to the account current in D_Cari->Cari_Ds
    // ("Yeni Taksitlendirme"); false when refused. All rows or none.
    bool PlanUygula();
    // Appends the plan's rows to the quotation's payment table.
    bool TeklifTaksitlendir();
    // Opens the plan of that key alone (0: all plans).
    void PlanAc(double BLTKKODU = 0);
    // The reusable plan of the invoice ("FATURA") or quotation ("TEKLIF")
    // opened in edit, or inserted, with the document's values.
    void BelgePlaniHazirla(const TTaksitBelgesi& Belge);

    // The serial promissory notes of the plan; unset while they are not built.
    std::function<void()> SeriSenetAc;

private:
    void planKurallari();
    void detayKurallari();
    void araKurallari();
    void detayiAc();
    bool planKontrol(db::DataSet& ds);
    bool kartAcik() const { return TaksitPlanAcik && TaksitKarti; }
    QString planDovizi();

    finans::TTekIslem tekIslem_;
};

extern TD_Taksit* D_Taksit;
