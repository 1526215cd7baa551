#pragma once
// The production data module: recipes (URETIM) with their lines for one
// product (URT_HAR), and the records of production runs (URT_RAPOR).
//
// A run (UretimYap) consumes the inputs of Q products from stock and adds
// the Q - F good products, every row through D_Stok->StokHr_Ds, tagged
// "URT_" + the record's key, then writes the record. The run holds one
// transaction (TBelgeAktarimi) from its first stock row to the record's
// commit: a failure anywhere rolls every row back, and the drawn key stays
// unused. Deleting a record deletes its tagged rows and the record in one
// transaction too, so the tagged rows live exactly as long as the record.
//
// States of the recipe Uretim_Ds:
//   closed --UretimlerAc--> browse       afterScroll reopens the lines of the recipe
//   browse --insert--> insert            afterInsert: the defaults
//   insert/edit --post--> browse         beforePost: checks, empty lines dropped,
//                                        keys and the automatic code; afterPost commits
//   browse --delete--> (next row)        beforeDelete: confirmation, the lines deleted
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QString>

// Set while the totals routine posts the current line.
extern bool UretimToplamHesaplaniyor;

// What the production form offers the module while it is made.
struct IUretimFormu {
    virtual ~IUretimFormu() = default;
    virtual void DovizObjAyarla() {}
    // Shows the unit cost of the form's quantity and scrap.
    virtual void BirMaliyetGoster() {}
    virtual void UretimAciklamasi(const QString& Metin) { (void)Metin; }
    // URTKODU, DVZBRM
    virtual void Odakla(const QString& Alan) { (void)Alan; }
    virtual bool SeriNoGorunur() const { return false; }
    // The bulk serial entry of the good quantity.
    virtual void SeriNoGir() {}
};
extern IUretimFormu* K_UretimF;

// One run's inputs: the date, the quantity Q, the scrap F, the description,
// and whether the form shows (a hidden run asks nothing and tells nothing
// at its end; its refusals still show).
struct TUretimIstegi {
    QDate Tarih;
    double Miktar = 1;
    double Fire = 0;
    QString Aciklama;
    bool Gorunur = true;
};

class TD_Uretim {
public:
    TD_Uretim();
    ~TD_Uretim();
    TD_Uretim(const TD_Uretim&) = delete;
    TD_Uretim& operator=(const TD_Uretim&) = delete;

    TZtAdQuery Uretim_Ds, UretimHr_Ds, UrRapor_Ds, UrAra_Ds;
    db::DataSource Uretim_S, UretimHr_S, UrRapor_S, UrAra_S;

    db::DataSet* DataSetBul(const QString& Ad);

    // Uretim_Ds reopened on every recipe, or on the recipes of one product.
    void UretimlerAc();
    void UretimlerAc(double BlStKodu);
    // Uretim_Ds reopened on the recipes whose product code is this one in Turkish capitals.
    void StokKoduylaAc(const QString& StokKodu);
    // Uretim_Ds reopened on one recipe.
    void UretimAc(double BlUrKodu);

    // The current line's amounts and the recipe's totals.
    void UretimHareketTopla();

    // The recipe priced in foreign money: DVZKUL "1" and KPBDVZ "0".
    bool DovizliRecete();
    // The cost of one good product of a run of Q with scrap F, rounded.
    double BirimMaliyet(double Q, double F);

    // One run of the current recipe; the record's key, or 0 when it was
    // refused (its message shown) or answered No. Errors are raised after
    // the whole run was rolled back.
    qint64 UretimYap(const TUretimIstegi& Istek);

    // The run of the current UrRapor_Ds row removed with its stock rows.
    void UretimSil();

private:
    void receteKurallari();
    void satirKurallari();
    void raporKurallari();
    void receteSonrasi();
    void satirlariAc();
};

extern TD_Uretim* D_Uretim;

// "URT_" + the key: the tag of a run's stock movements.
QString UretimEtiketi(qint64 Anahtar);

// Registers the module with the main window.
void UretimModulKaydet();
