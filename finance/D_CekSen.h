#pragma once
// The cheque and note data module: cheques and promissory notes received,
// issued, held or given as guarantees (CEKSENET), with their status machine
// and the postings a change of state writes into cash, bank and current
// accounts. Every module that records or changes a cheque does so through
// CekSen_Ds; its post or delete and the rows it writes elsewhere are one
// transaction (finans::TTekIslem).
#include "core/data/ZtAdQuery.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QString>
#include <functional>

// The kind code of the card or list being opened: MC, MS, KC, KS, MTC, MTS, KTC, KTS.
extern QString CekSenTuru;
// The state the working record had when its edit began; empty outside an edit.
extern QString EskiEvrakDurumu;
// The key of the record being deleted, from its before-delete to its after-delete.
extern double SilinenCekSenKodu;

namespace ceksen {

// The kind text and the first state of a kind code; empty for an unknown code.
QString TurMetni(const QString& Kod);
QString IlkDurum(const QString& Kod);
// States that lock the record: it cannot be put into edit.
bool Kilitli(const QString& Tur, const QString& Durum);
// The card's groups by kind and state: the cash desk for a collection or a
// payment, the bank account for a bank state.
bool KasaGrubu(const QString& Tur, const QString& Durum);
bool BankaGrubu(const QString& Tur, const QString& Durum);

// What the late-payment dialog is given for a cheque collected after its due date.
struct Gecikme {
    QString Doviz;      // currency text
    QString TutarTuru;  // "0"
    int Gun = 0;        // days late
    double Tutar = 0;
    QString KasaAdi;    // empty
    QString Aciklama;
    double CariKodu = 0;  // BLCRKODU of the account
};

} // namespace ceksen

class TD_CekSen {
public:
    TD_CekSen();
    ~TD_CekSen();
    TD_CekSen(const TD_CekSen&) = delete;
    TD_CekSen& operator=(const TD_CekSen&) = delete;

    TZtAdQuery CekSen_Ds, CekSen_Ara_Ds, CSHrk_Ara_Ds, Valor_Ds;
    db::DataSource CekSen_S, CekSen_Ara_S, CSHrk_Ara_S, Valor_S;

    // The account an endorsed document had been given to, from the
    // before-post of its release to the posting of its credit row.
    QString YedekCIROCARIKODU;

    // The postings of the working record (run by its after-post and after-delete).
    void KasaKontrol();
    void BankaKontrol();
    void EvrakIadeKontrol();

    // The card's cash-desk and bank groups for the working record.
    bool KasaGrubuGorunur();
    bool BankaGrubuGorunur();

    // The bank module takes a document back from a bank state ("Bankada",
    // "Banka İşlemli") when its bank row is protested or returned.
    void BankadanDon(double BLCSKODU, const QString& Durum);

    // The late-payment dialog of the current accounts (shown modally after
    // the commit); empty while that dialog is not built.
    std::function<void(const ceksen::Gecikme&)> GecikmeCezasi;
    // The dialog the current-account forms register at start-up, for every
    // module whose own GecikmeCezasi is empty.
    static std::function<void(const ceksen::Gecikme&)> VarsayilanGecikmeCezasi;

private:
    void kurallar();
    void araKurallari();
    void cekNumarasi();
    void kasaBankaKontrolleri(bool kasaGrubu, bool bankaGrubu, ICekSenKarti* kart);
    void gecikmeKontrol();
    finans::TTekIslem tekIslem_;
    bool bankaIslemi_ = false;  // BankadanDon runs: the lock lets the bank's change through
};

extern TD_CekSen* D_CekSen;

// The copy routines of a new or linked document into D_CekSen->CekSen_Ds.
// From an invoice header (BLCRKODU, KPBDVZ_CR, KAPFAT_TUT_K, KAPFAT_TUT_D,
// DVZBRM, TARIHI, VADE, CARIKODU, UNVANI) and its rate table (DVZBRM,
// DVZ_ALIS, DVZ_SATIS; may be null).
void FaturaBilgiAktar(db::DataSet& Fatura, db::DataSet* FatKur);
// From a current-account movement and its account (ADI, SOYADI).
void CariHrBilgiAktar(db::DataSet& CariHr, db::DataSet& Cari);
// Releases the endorsement of the document current in CekSen_Ds: back to
// "Portföy", the given-to party cleared; posted unless the card is open.
void CiroCoz();
