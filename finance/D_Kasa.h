#pragma once
// The cash data module: cash desks (KASA), cash movements (KASAHR), groups
// (KASAGRUP) and sub-groups (KASAGRUP2). Every cash movement of the program
// is written through KasaHr_Ds, so its handlers are the cash rules of the
// whole program: keys and numbers, the card's checks, the bank half of a
// cash-bank transfer, the other half of a transfer between two desks, the
// protection of rows owned by a current-account movement.
//
// A post or delete of KasaHr_Ds and the linked rows it writes (the bank half,
// the other transfer half) are one transaction (finans::TTekIslem).
#include "core/data/ZtAdQuery.h"
#include "finance/ErteliSorgu.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"

#include <QString>

class TD_Kasa {
public:
    TD_Kasa();
    ~TD_Kasa();
    TD_Kasa(const TD_Kasa&) = delete;
    TD_Kasa& operator=(const TD_Kasa&) = delete;

    TZtAdQuery Kasa_Ds, KasaHr_Ds, KasaGrup_Ds, KasaGrup2_Ds;
    TErteliSorgu KasaHr_Ara_Ds;
    TZtAdQuery Update_SQL, IBQuery1;
    db::DataSource Kasa_S, KasaHr_S, KasaGrup_S, KasaGrup2_S, KasaHr_Ara_S;

    // The group name before an edit began.
    QString YedekGrupAdi;

    // Whether the current KasaHr_Ds row may be edited or deleted here; a
    // refusal under KASA_MUDAHALE other than "1" aborts silently.
    bool Bag_Kontrol();
    // The other half of a cash-to-cash transfer takes the shared fields.
    void TransferDegistir();
    // Keeps or removes the bank half of the current or just-deleted row.
    void BankaKontrol();
    // Whether a cash movement uses the current group's (sub-group's) name.
    bool KasaGrupKontrol();
    bool KasaAltGrupKontrol();
    // The bank half is being written from here: the bank rules leave its cash half alone.
    bool BankaYarisiYaziliyor() const { return bankaYaziliyor_; }

private:
    void kasaKurallari();
    void hareketKurallari();
    void grupKurallari();
    void araKurallari();
    void kartAyarla();
    bool grupKullaniliyor(const char* kolon, const QString& ad);
    void grupAltlariniAc();

    finans::TTekIslem tekIslem_;
    bool transferDuzenleniyor_ = false;  // an edit of a transfer half is pending
    double silinenDigerYari_ = 0;        // other half of the transfer half being deleted
    double silinenKod_ = 0;              // cash row being deleted, for its bank half
    bool bankaYaziliyor_ = false;
};

extern TD_Kasa* D_Kasa;
// Set by the current-account rules around their own changes to the cash
// rows of their movements (as the open movement forms are): the cash
// module then lets them through without its question.
extern bool KasaHrSahipYaziyor;
