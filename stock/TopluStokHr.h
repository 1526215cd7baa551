#pragma once
// The rows of the bulk stock movement entry: a memory table shaped like
// STOKHR, filled from stock cards, priced and converted while the user
// types, and posted row by row through D_Stok->StokHr_Ds so that every row
// passes the movement rules. Widget-free; the form TK_TopluStGr binds it.
//
// A row's number: with automatic numbers (AYAR.SHOTONO "1") each new row
// draws its own from STOKHRKODU_GEN when it is made (a discarded row leaves
// a gap) and its post draws nothing more; without them each post advances
// the generator by one.
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"

#include <QString>
#include <functional>

class TTopluStokHr {
public:
    TTopluStokHr();
    ~TTopluStokHr();
    TTopluStokHr(const TTopluStokHr&) = delete;
    TTopluStokHr& operator=(const TTopluStokHr&) = delete;

    db::MemDataSet Hr_T;
    db::DataSource Hr_S;

    // What the rows ask of their form; an empty member does nothing.
    std::function<void(const QString& Kolon)> KolonaGit;        // the grid's current column
    std::function<void(bool SaltOkunur)> DepoKolonuSaltOkunur;  // DEPOADI column of the current row
    std::function<void()> DepoListesiYenile;                     // the DEPOADI pick list

    // The current row (EditIns) or a new appended one from a stock dataset
    // with BLSTKODU, GRUP_ADI, STOKKODU, BARKODU, BIRIMI, CINSI, DVZBRM,
    // FIYAT_SATIS1 and FIYAT_ALIS, with D_Stok->Stok_Ds on the same stock;
    // the row is posted.
    void StokBilgAktar(bool EditIns, db::DataSet& Ds);
    // The same from a memory table of stocks: the stock fields and the
    // currency and warehouse flags, without any price.
    void StokBilgAktarBellek(bool EditIns, db::DataSet& Ds);
    // The current row's rates of its currency on its date.
    void Kuraktar2();
    // The current row's other-money price and both amounts (edit or insert only).
    void Kurlacarp2();
    // The row's warehouse name checked against DEPO (offering the warehouse card).
    void DepoBul();
    // A code or barcode typed into the current row: the card's data, or a
    // message and the text cleared; false when not found.
    bool StokKoduBul(const QString& Kod);
    bool BarkodBul(const QString& Barkod);
    // The column buttons (F10) that toggle a flag: DVZKUL2, DVZ_HSISLE2,
    // KPBDVZ2, IS_TURU2, DEPOKUL2; false when the column has none or the
    // row may not change it.
    bool Degistir(const QString& Kolon);
    // D_Stok->Stok_Ds on the current row's stock; false when it has no card.
    bool KartaGit();
    // The current row's field written into every row (TARIHI, MIKTARI,
    // KPB_FIYAT, DOVIZ_FIYAT; more than one row); false when not allowed.
    bool Kopyala(const QString& Alan);

    // The posting run (F9). Adim is told after each row (rows done, rows in all).
    struct Sonuc {
        int Islenen = 0;
        bool MiktarEksik = false, TarihEksik = false;
        bool Durdu = false;  // a row was refused: the run ended at it
    };
    Sonuc Aktar(const std::function<void(int Yapilan, int Toplam)>& Adim = {});

private:
    void alanlar();
    void kurallar();
    void yeniSatir();
    void satirKontrolu();
    void dovizBayraklari(bool KartDovizli);
    bool satirDovizli();
    double kur(bool DovizeCevir);
    QString sifirKurHatasi();
    bool bul(const char* Kolon, const QString& Deger, const char* Mesaj);
    bool hesapta_ = false;
};

// Set while the bulk movement form shows; the rate dialog reads it.
extern bool TopluStokGirisAcik;
