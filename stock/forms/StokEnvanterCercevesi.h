#pragma once
// What the four stock reports (inventory, valuation, in/out, profit and
// loss) share on the list frame: the stock list Stok_Q with its second-unit
// quantities, the totals table RxMData and its query, the shared stock
// criteria, the count of the local-money totals row (Sayi), the card chain
// (code 25 or 24), the bulk movement transfer (Ctrl+T), the open flag and
// the hidden run of the production form (FormShow, SpeedButton1Click,
// FormClose: nothing is focused while the form is invisible).
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "stock/forms/StokRaporFiltre.h"

class TStokEnvanterF : public TListeFormF {
    Q_OBJECT
public:
    // Ad: the form's name; Acik: its open flag; Hedef: its code in the chain
    // of stock forms.
    TStokEnvanterF(const QString& Ad, const char* Baslik, bool* Acik, int Hedef, QWidget* owner);
    ~TStokEnvanterF() override;

    // datasets before their sources: a source goes first
    TZtAdQuery Stok_Q, IBQuery1;
    TZtMemoryData RxMData;
    db::DataSource Stok_S, RxM_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    TStokRaporFiltresi Ortak;
    QAction* TopluHar = nullptr;
    // The stocks counted on the local-money totals row of the last run.
    int Sayi = 0;

    void TopluHarExecute();
    // What the production form calls on the hidden form.
    void FormShow() { IlkGoster(); }
    void SpeedButton1Click() { FiltreleExecute(); }
    void FormClose() { reject(); }

    // Walks the totals query's rows (column HESAP), the local-money row
    // first, then the currencies as they come; Satir learns which it is.
    static void ParaSirasiyla(db::DataSet& Toplamlar, const std::function<void(bool Kpb)>& Satir);
    // A set date as the date-only literal of the procedures ("" when unset).
    static QString TarihMetni(const QDate& Tarih);

protected:
    // The grid columns that show quantities: their second-unit columns
    // ("<name>2") are calculated from BIRIM_CARPAN.
    void IkinciBirimAlanlari(const QStringList& Alanlar);
    // Display formats of the quantity, second-unit and amount columns.
    void BicimleriAyarla(const QStringList& Miktarlar);
    void GosterIlk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    int KayitSayisi() override { return Sayi; }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // The bulk transfer's limit message and the source of each line.
    QString TopluSinirMesaji = QStringLiteral("Toplu Stok Hareketine maximum 3000 stok aktarılabilir.");
    virtual db::DataSet& AktarimKaynagi() { return Stok_Q; }
    // Set while the bulk transfer walks the list (no per-row work then).
    bool Aktariliyor = false;
    // The list's own show steps, after the shared ones.
    virtual void GosterEk() {}
    // The question after the card was closed.
    QString YenidenSoru = QStringLiteral("Envanter yeniden hesaplansın mı?");

private:
    bool* acik_;
    int hedef_;
    QStringList ikinciler_;
};
