/*
 * Works out what remains of each stock card, deletes the movements behind it and appends opening
 * movements in their place. The order is essential: sums and prices are gathered in memory first,
 * the warehouse rows are updated next, and only then are the movements they came from deleted. The
 * sums and valuations of TD_Stok share the query StokHr_Topla, so results are copied out before
 * the next of them runs. The new rows go through StokHr_Ds, so its movement rules apply to them. A
 * second step instead empties the warehouse figures, and both are registered by name for the
 * carry-over run.
 */
#include "stock/StokDevir.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "core/data/ZtAdConnection.h"
#include "shell/generaldata/D_Genel.h"

#include <QMap>
#include <vector>

using namespace stok::detail;

namespace {

// One carry-over movement of a card.
struct Satir {
    // The three flags hold "0" or "1" as text, as the STOKHR columns do. DVZBRM stays empty for
    // local money.
    QString KPBDVZ, DVZKUL, DVZ_HSISLE, DVZBRM;
    // A KUR of 0 means there is no rate, and none is then written.
    double MIKTARI = 0, KUR = 0;
    QVariant KPB_FIYAT, DVZ_FIYAT;  // null: no price
};

// Indexed by the price choice less 5: choice 5 takes FIYAT_ALIS and choice 8 takes FIYAT_ALIS4.
// The names serve both the card and STOKDVZ.
const char* const kAlisFiyati[] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4"};

double sayi(db::DataSet& q, const char* n) { return f(q, n).asFloat(); }

} // namespace

// RadioSTFY picks the price: 0 to 4 a figure of IstatistikAyarla2, 5 to 8 a purchase price column,
// and above that the inventory value, where 9 is passed on as 1 and the rest as 2.
void DStokBkyAktar(TDevirOrtami& o) {
    if (!D_Stok) throw TDevirHatasi(tr_("Stok modülü açık değil."));
    TD_Stok& d = *D_Stok;
    TZtAdConnection& c = o.Baglanti;
    const int fiyat = o.Secenek.RadioSTFY;
    const QDate son = o.Secenek.DateSON;  // null: no limit
    o.TableAndGenAyarla({QStringLiteral("STOKHR")});
    o.IlerlemeBasla(c.scalar(QStringLiteral("SELECT COUNT(BLSTKODU) FROM STOK")).toInt(), tr_("Stok Bakiyeleri Aktarılıyor"));
    TDevirKapat kapat{&d.StokHr_Ds, &d.StokDepo_Ds, &d.Depo_Ds, &d.StokDvz_Ds, &d.StokHr_Topla, &d.Stok_Ds};
    const bool programDovizli = ayarBir("DVZKUL"), programDepolu = ayarBir("DEPOKUL");
    d.Stok_Ds.close();
    d.Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK"));
    d.Stok_Ds.open();
    for (d.Stok_Ds.first(); !d.Stok_Ds.eof(); d.Stok_Ds.next()) {
        db::DataSet& k = d.Stok_Ds;
        const double kod = f(k, "BLSTKODU").asFloat();
        // Both the program and the card must use currencies. If either does not, no currency rows
        // are made and their quantities go into the local row.
        const bool dovizli = programDovizli && bir(k, "DVZKUL");
        std::vector<Satir> satirlar;
        // local money: without the currency sums the currency rows count here
        // by their quantities, so no quantity is lost with their deletion
        d.StokHareketTopla(kod, 1, son);
        // With 10 in and 4 out locally and 3 in as currency, a currency card gets 6 here and 3 in
        // its currency row; another card gets 13 - 4 = 9 in the one row.
        const double Q = dovizli ? sayi(d.StokHr_Topla, "KPB_GMIK") - sayi(d.StokHr_Topla, "KPB_CMIK")
                                 : sayi(d.StokHr_Topla, "TPLGIREN") - sayi(d.StokHr_Topla, "TPLCIKAN");
        // Read now because StLFFFFiyat below reuses the query and these totals are gone after it.
        const double cikan = sayi(d.StokHr_Topla, "TPLCIKAN");
        // A zero balance gets no movement, which also keeps the division by Q below from dividing
        // by zero. A negative balance is carried as it is.
        if (Q != 0) {
            Satir r;
            r.KPBDVZ = QStringLiteral("1");
            r.DVZKUL = QStringLiteral("0");
            r.DVZ_HSISLE = QStringLiteral("0");
            r.MIKTARI = Q;
            // Choices 0 to 4 are passed on as 1 to 5. In the last branch the value of the whole
            // remainder is divided by the quantity: 900 for 9 pieces gives a price of 100.
            if (fiyat <= 4) r.KPB_FIYAT = d.IstatistikAyarla2(kod, true, quint16(fiyat + 1), QString(), false);
            else if (fiyat <= 8) r.KPB_FIYAT = f(k, kAlisFiyati[fiyat - 5]).value();
            else r.KPB_FIYAT = d.StLFFFFiyat(kod, cikan, fiyat == 9 ? 1 : 2, QString()) / Q;
            satirlar.push_back(r);
        }
        // each currency
        if (dovizli) {
            d.StokDVZHareketTopla(kod, QString(), 1, son);
            // The currencies are collected before any is priced, since pricing may reopen the
            // query this loop is reading.
            std::vector<Satir> dvz;
            for (d.StokHr_Topla.first(); !d.StokHr_Topla.eof(); d.StokHr_Topla.next()) {
                const double m = sayi(d.StokHr_Topla, "DVZ_GMIK") - sayi(d.StokHr_Topla, "DVZ_CMIK");
                // Skipping a zero balance also protects the later division by MIKTARI.
                if (m == 0) continue;
                Satir r;
                r.KPBDVZ = QStringLiteral("0");
                r.DVZKUL = QStringLiteral("1");
                r.DVZ_HSISLE = QStringLiteral("1");
                r.DVZBRM = s(d.StokHr_Topla, "DVZBRM");
                r.MIKTARI = m;
                dvz.push_back(r);
            }
            for (Satir& r : dvz) {
                if (fiyat <= 4) {
                    r.DVZ_FIYAT = d.IstatistikAyarla2(kod, false, quint16(fiyat + 1), r.DVZBRM, false);
                } else if (fiyat <= 8) {
                    // Gives null when the card has no STOKDVZ row for this currency, and the
                    // movement is then written without a currency price.
                    r.DVZ_FIYAT = c.scalar(QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?")
                                               .arg(QLatin1String(kAlisFiyati[fiyat - 5])),
                                           {kod, r.DVZBRM});
                } else {
                    // over every date: the issued quantity of the whole copy
                    d.StokHareketTopla(kod, 1, QDate());
                    const double tumCikan = sayi(d.StokHr_Topla, "TPLCIKAN");
                    // The returned value is not used: the call is made for the two columns it
                    // leaves open in StokHr_Topla.
                    d.StLFFFFiyat(kod, tumCikan, fiyat == 9 ? 1 : 2, r.DVZBRM);
                    const double kpb = sayi(d.StokHr_Topla, "ENVTUTARI"), dv = sayi(d.StokHr_Topla, "ENVTUTARI_DVZ");
                    // A local value of 3000 and a currency value of 100 for 5 pieces give a local
                    // price of 600 and a rate of 30. As the price is now in local money, KPBDVZ
                    // changes to "1" and DVZ_FIYAT stays null.
                    r.KPB_FIYAT = kpb / r.MIKTARI;
                    r.KPBDVZ = QStringLiteral("1");
                    r.KUR = dv != 0 ? kpb / dv : 0;
                }
                satirlar.push_back(r);
            }
        }
        d.StokHr_Topla.close();
        // warehouses
        if (programDepolu && bir(k, "DEPOKUL")) {
            detayAc(d.StokDepo_Ds, "STOKDEPO", "BLSTKODU", kod);
            for (d.StokDepo_Ds.first(); !d.StokDepo_Ds.eof(); d.StokDepo_Ds.next()) {
                db::DataSet& sd = d.StokDepo_Ds;
                sd.edit();
                // Must come before the two zeros below, which wipe its inputs: 10 carried, 4 in
                // and 1 out become 13.
                f(sd, "DEVIR_MIKTAR").setValue(sayi(sd, "DEVIR_MIKTAR") + sayi(sd, "MIKTAR_TRGIREN") - sayi(sd, "MIKTAR_TRCIKAN"));
                f(sd, "MIKTAR_TRGIREN").setValue(0.0);
                f(sd, "MIKTAR_TRCIKAN").setValue(0.0);
                sd.post();
            }
            // Runs after the rows above were rolled up, so the differences found here are added to
            // figures already brought forward.
            d.StokDepoHareketTopla(kod, QString(), son);
            struct Depo {
                QString Adi;
                double Fark;
            };
            // Copied to memory so that the shared query can be closed before the warehouse rows
            // are edited.
            std::vector<Depo> depolar;
            for (d.StokHr_Topla.first(); !d.StokHr_Topla.eof(); d.StokHr_Topla.next())
                depolar.push_back({s(d.StokHr_Topla, "DEPOADI"), sayi(d.StokHr_Topla, "GMIK") - sayi(d.StokHr_Topla, "CMIK")});
            d.StokHr_Topla.close();
            for (const Depo& w : depolar) {
                // a warehouse missing from DEPO keeps its quantity under its name, without a code
                const QVariant depoKodu = c.scalar(QStringLiteral("SELECT DEPOKODU FROM DEPO WHERE DEPOADI = ?"), {w.Adi});
                db::DataSet& sd = d.StokDepo_Ds;
                // The dataset holds this card's warehouses only, so finding the name is enough.
                // Without a row one is appended, starting at 0 so that the addition below has a
                // figure to work on.
                if (sd.locate(QStringLiteral("DEPOADI"), w.Adi)) {
                    sd.edit();
                } else {
                    sd.append();
                    f(sd, "BLSTKODU").setValue(kod);
                    f(sd, "DEVIR_MIKTAR").setValue(0.0);
                }
                f(sd, "DEPOKODU").setValue(depoKodu.isNull() ? QVariant() : depoKodu);
                f(sd, "DEPOADI").setValue(w.Adi);
                // Adds and does not replace: 13 already rolled up and a difference of 7 give 20.
                f(sd, "DEVIR_MIKTAR").setValue(sayi(sd, "DEVIR_MIKTAR") + w.Fark);
                f(sd, "MIKTAR_TRGIREN").setValue(0.0);
                f(sd, "MIKTAR_TRCIKAN").setValue(0.0);
                sd.post();
            }
        }
        // the replaced movements
        if (son.isValid()) c.execute(QStringLiteral("DELETE FROM STOKHR WHERE BLSTKODU = ? AND TARIHI <= ?"), {kod, son});
        else c.execute(QStringLiteral("DELETE FROM STOKHR WHERE BLSTKODU = ?"), {kod});
        // the carry-over movements, through the movement rules
        TZtAdQuery& h = d.StokHr_Ds;
        if (!h.active()) detayAc(h, "STOKHR", "BLSTKODU", kod);
        // Appended only after the delete above, which could otherwise take the new rows along with
        // the old.
        for (const Satir& r : satirlar) {
            h.append();
            f(h, "TARIHI").setValue(o.GetDevirTarihi());
            f(h, "DEVIR").setValue(QStringLiteral("1"));
            // Carry-overs are written as incoming movements whatever the sign, so a balance of -3
            // becomes an incoming quantity of -3.
            f(h, "IS_TURU").setValue(QStringLiteral("1"));
            f(h, "ACIKLAMA").setValue(QStringLiteral("Devir"));
            f(h, "EVRAK_NO").setValue(QStringLiteral("Devir"));
            f(h, "MIKTARI").setValue(r.MIKTARI);
            f(h, "DVZKUL").setValue(r.DVZKUL);
            f(h, "KPBDVZ").setValue(r.KPBDVZ);
            f(h, "DVZBRM").setValue(r.DVZBRM.isEmpty() ? QVariant() : QVariant(r.DVZBRM));
            f(h, "DVZ_HSISLE").setValue(r.DVZ_HSISLE);
            // Only a currency row priced by inventory value brings a rate; the other rows leave
            // both rate fields to the movement rules.
            if (r.KUR > 0) {
                f(h, "DVZ_ALIS").setValue(r.KUR);
                f(h, "DVZ_SATIS").setValue(r.KUR);
            }
            // a card without the chosen price carries its quantity at 0
            f(h, "KPB_FIYAT").setValue(r.KPB_FIYAT.isNull() ? QVariant(0.0) : r.KPB_FIYAT);
            f(h, "DOVIZ_FIYAT").setValue(r.DVZ_FIYAT);
            // The warehouse quantities already stand in STOKDEPO. With "0" the carry-over stays
            // out of StokDepoHareketTopla and is not counted a second time.
            f(h, "DEPOKUL").setValue(QStringLiteral("0"));
            f(h, "DEPOADI").clear();
            // Called once the quantity, currency and prices are in the row and before the post,
            // the same order as in StokDevirYaz.
            stok::RxDBMikChange(r.MIKTARI);
            h.post();
        }
        // The card is posted if it was left in edit, before the loop moves on to the next one.
        if (k.editing()) k.post();
        o.Adim();
    }
}

// Does nothing when the year has no STOKDEPO table. Otherwise it clears every row in one
// statement, without the dataset rules.
void DStokBkyBosalt(TDevirOrtami& o) {
    if (!o.TabloVar(QStringLiteral("STOKDEPO"))) return;
    o.Baglanti.execute(QStringLiteral("UPDATE STOKDEPO SET DEVIR_MIKTAR = 0, MIKTAR_TRGIREN = 0, MIKTAR_TRCIKAN = 0"));
}

void StokDevirAdimlariKaydet() {
    // Each step is registered under its function's own name, paired with the function to run.
    DevirAdimiKaydet({QStringLiteral("DStokBkyAktar"), DStokBkyAktar});
    DevirAdimiKaydet({QStringLiteral("DStokBkyBosalt"), DStokBkyBosalt});
}
