#pragma once
// The bank data module: bank accounts (BANKA), bank movements (BANKAHR), the
// POS terms and company credit cards of each account (SLIP_DETAY,
// KKARTI_DETAY) and the official holidays (RESMI_TATILLER). Every bank
// movement of the program is written through BankaHr_Ds; its rule
// DisHrKontrol keeps the rows a bank movement is linked to (a cash
// movement, a current-account movement, a cheque) in step with it, in the
// same transaction as the bank row's own post or delete.
#include "core/data/ZtAdQuery.h"
#include "finance/ErteliSorgu.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// The movement list's query.
using TBankaHrAraQuery = TErteliSorgu;

class TD_Banka {
public:
    TD_Banka();
    ~TD_Banka();
    TD_Banka(const TD_Banka&) = delete;
    TD_Banka& operator=(const TD_Banka&) = delete;

    TZtAdQuery Banka_Ds, BankaHr_Ds, Banka_Ara_Ds;
    TBankaHrAraQuery BankaHr_Ara_Ds;
    TZtAdQuery Slip_Ds, KKarti_Ds, Tatil_Ds, Banka_Q;
    db::DataSource Banka_S, BankaHr_S, Banka_Ara_S, BankaHr_Ara_S, Slip_S, KKarti_S, Tatil_S;

    // The row's IS_TURU before an edit or delete; the deleted row's BLTRSKODU.
    QString YedekIsTuru;
    double YedekBLTRSKODU = 0;
    // Statements collected for one script run, with their parameters.
    struct Komut {
        QString Sql;
        QVariantList Params;
    };
    QList<Komut> SQLList;

    // Durum 1 after a post, 2 after a delete of a BankaHr_Ds row.
    void DisHrKontrol(int Durum);
    // Deletes the partner of a deleted transfer row.
    void TransferHrkSil();
    // The day after the official holiday that holds Tarih, or Tarih itself;
    // of several holidays holding it the one that ends last. One pass.
    QDate ResmiTatilSonrasi(const QDate& Tarih);
    // A bank account of that name exists.
    bool BankaVar(const QString& BankaAdi);
    // The cash half of a bank row is being written from here: the cash rules
    // leave its bank half alone.
    bool KasaYarisiYaziliyor() const { return kasaYaziliyor_; }

    // The provision dialog of a collected cheque (shown after the commit, on
    // the bank row that was saved); empty while that dialog is not built.
    std::function<void()> ProvizyonKesintisi;

private:
    void bankaKurallari();
    void detayKurallari();
    void tatilKurallari();
    void hareketKurallari();
    void araKurallari();
    void bankaKaydir();
    void detayIcinBankaDuzenle();
    void komutlariCalistir();

    finans::TTekIslem tekIslem_;
    struct BagKodlari {
        double BLKHKODU = 0, BLCHKODU = 0, BLCRKODU = 0, BLBHKODU = 0, BLCSKODU = 0;
    } yedekBag_;
    QString yedekCSDurumu_;
    bool kasaYaziliyor_ = false;
};

extern TD_Banka* D_Banka;

// The bank account of that name must keep the money of a movement: its
// HESAP_TURU the local symbol (AYAR.PARA_SIMGE) when Yerel is "1", else
// Doviz. A mismatch is shown and refused; no such account (or no name) passes.
// The account is left current in D_Banka->Banka_Ds.
bool BankaParaBirimiKontrol(const QString& BankaAdi, const QString& Doviz, const QString& Yerel);
// The invoice's and the account postings' holiday rule (D_Banka->ResmiTatilSonrasi).
QDate TatilSonrasiGun(const QDate& Tarih);
