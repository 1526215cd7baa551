// Balances of one stock from the bucket columns (in total, per currency,
// per warehouse), the LIFO/FIFO value of what remains after an issue, and
// the search and list datasets with their calculated fields.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QDate>

using namespace stok::detail;
using stok::formlar;

namespace {

// SUM of one bucket column, each row rounded first. A movement fills few of
// its buckets and SAYIYUVARLA rounds a zero to zero, so the function is called
// only for the others (a NULL still reaches it and still sums as nothing).
QString toplam(const char* kolon, const char* ond) {
    // The sum keeps the column's own name, so callers read KPB_GMIK from the result as they would
    // from the table. Ond is the name of the parameter holding the decimals: Q for quantities, A
    // for local amounts, D for currency amounts.
    return QStringLiteral("SUM(IIF(%1 = 0, 0, SAYIYUVARLA(%1, :%2, 0))) AS %1")
        .arg(QString::fromLatin1(kolon), QString::fromLatin1(ond));
}

QString ikiToplam(const char* a, const char* b, const char* as) {
    // Adds two buckets of a row before summing. A NULL bucket fails the <> 0 test and counts as 0;
    // without that it would make the whole row NULL and lose the other bucket. A row with 5 and
    // NULL gives 5.
    return QStringLiteral("SUM(COALESCE(IIF(%1 <> 0, SAYIYUVARLA(%1, :Q, 0), 0), 0) + "
                          "COALESCE(IIF(%2 <> 0, SAYIYUVARLA(%2, :Q, 0), 0), 0)) AS %3")
        .arg(QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(as));
}

// The DEVIR and date conditions; their parameters are set by ayarla().
QString kosullar(int DevirDrm, const QDate& Tarih) {
    // DevirDrm 2 takes only the carry-over movements, 3 only the others, and another value such as
    // 1 takes both. The date limit includes the day itself.
    QString w;
    if (DevirDrm == 2 || DevirDrm == 3) w += QStringLiteral("\nAND DEVIR = :DEVIR");
    if (Tarih.isValid()) w += QStringLiteral("\nAND TARIHI <= :TARIH");
    return w;
}

// Repeats the tests of kosullar exactly, so that a parameter is set just when the text holds it; a
// change to one belongs in the other. Q is set without a test, so the text must use :Q somewhere.
void ayarla(TZtAdQuery& q, double BlStKodu, int DevirDrm, const QDate& Tarih) {
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
    if (DevirDrm == 2 || DevirDrm == 3)
        q.paramByName(QStringLiteral("DEVIR")).setValue(DevirDrm == 2 ? QStringLiteral("1") : QStringLiteral("0"));
    if (Tarih.isValid()) q.paramByName(QStringLiteral("TARIH")).setValue(Tarih);
    q.paramByName(QStringLiteral("Q")).setValue(miktarOnd());
}

// A single blank counts as no choice, the same as an empty text.
bool bosSecim(const QString& s) { return s.isEmpty() || s == QLatin1String(" "); }

} // namespace

// Leaves the result open in StokHr_Topla for the caller to read. That query is shared with the
// other sums and with StLFFFFiyat, so the next of these calls replaces the figures. Without a
// GROUP BY there is one row even for a stock without movements, its sums then being NULL.
void TD_Stok::StokHareketTopla(double BlStKodu, int DevirDrm, const QDate& Tarih) {
    TZtAdQuery& q = StokHr_Topla;
    q.close();
    q.setSql(QStringLiteral("SELECT ") + toplam("KPB_GMIK", "Q") + QStringLiteral(", ") + toplam("KPB_CMIK", "Q") +
             QStringLiteral(", ") + toplam("KPB_GTUT", "A") + QStringLiteral(", ") + toplam("KPB_CTUT", "A") +
             QStringLiteral(", ") + ikiToplam("KPB_GMIK", "DVZ_GMIK", "TPLGIREN") + QStringLiteral(", ") +
             ikiToplam("KPB_CMIK", "DVZ_CMIK", "TPLCIKAN") +
             QStringLiteral("\nFROM STOKHR\nWHERE BLSTKODU = :BLSTKODU") + kosullar(DevirDrm, Tarih));
    ayarla(q, BlStKodu, DevirDrm, Tarih);
    q.paramByName(QStringLiteral("A")).setValue(kpbOnd());
    q.open();
}

// Gives one row per currency, counting only movements with both DVZKUL and DVZ_HSISLE at '1'. A
// currency without such movements has no row, and a stock without any gives an empty result,
// unlike StokHareketTopla.
void TD_Stok::StokDVZHareketTopla(double BlStKodu, const QString& DvzBrm, int DevirDrm, const QDate& Tarih) {
    TZtAdQuery& q = StokHr_Topla;
    const bool hepsi = bosSecim(DvzBrm);
    q.close();
    q.setSql(QStringLiteral("SELECT DVZBRM, ") + toplam("DVZ_GMIK", "Q") + QStringLiteral(", ") +
             toplam("DVZ_CMIK", "Q") + QStringLiteral(", ") + toplam("DVZ_GTUT", "D") + QStringLiteral(", ") +
             toplam("DVZ_CTUT", "D") +
             QStringLiteral("\nFROM STOKHR\nWHERE BLSTKODU = :BLSTKODU AND DVZKUL = '1' AND DVZ_HSISLE = '1'") +
             kosullar(DevirDrm, Tarih) + QStringLiteral("\nGROUP BY DVZBRM") +
             (hepsi ? QString() : QStringLiteral("\nHAVING DVZBRM = :DVZBRM")));
    ayarla(q, BlStKodu, DevirDrm, Tarih);
    q.paramByName(QStringLiteral("D")).setValue(dvzOnd());
    if (!hepsi) q.paramByName(QStringLiteral("DVZBRM")).setValue(DvzBrm);
    q.open();
}

// Gives one row per warehouse name, with local and currency quantities added together. Movements
// whose DEPOKUL is not '1' are left out.
void TD_Stok::StokDepoHareketTopla(double BlStKodu, const QString& DepoAdi, const QDate& Tarih) {
    TZtAdQuery& q = StokHr_Topla;
    const bool hepsi = bosSecim(DepoAdi);
    q.close();
    q.setSql(QStringLiteral("SELECT DEPOADI, ") + ikiToplam("KPB_GMIK", "DVZ_GMIK", "GMIK") + QStringLiteral(", ") +
             ikiToplam("KPB_CMIK", "DVZ_CMIK", "CMIK") +
             QStringLiteral("\nFROM STOKHR\nWHERE BLSTKODU = :BLSTKODU AND DEPOKUL = '1'") + kosullar(1, Tarih) +
             QStringLiteral("\nGROUP BY DEPOADI") + (hepsi ? QString() : QStringLiteral("\nHAVING DEPOADI = :DEPOADI")));
    // The 1 must be the same value as given to kosullar above: it puts no DEVIR condition in the
    // text, so no DEVIR parameter may be set.
    ayarla(q, BlStKodu, 1, Tarih);
    if (!hepsi) q.paramByName(QStringLiteral("DEPOADI")).setValue(DepoAdi);
    q.open();
}

// Returns the value of the whole remaining quantity, not a unit price; DStokBkyAktar divides it by
// the quantity. It reuses StokHr_Topla, so totals still needed have to be read before the call.
double TD_Stok::StLFFFFiyat(double BlStKodu, double CikanMiktar, int EnvanterDurumu, const QString& DvzBrm) {
    TZtAdQuery& q = StokHr_Topla;
    q.close();
    q.setSql(QStringLiteral("SELECT ENVTUTARI,ENVTUTARI_DVZ FROM STENV2TUTAR(:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8,:P9,:P10,:P11)"));
    const bool doviz = DovizKullanimi() == QLatin1String("1");
    // The order of the list is the order of P1 to P11, so a value put in or taken out shifts all
    // those after it. The price decimals are capped at 7: a setting of 8 is passed as 7.
    const QVariantList v{BlStKodu,     kpbOnd(),           miktarOnd(), qMin(fiyatOnd(), 7), QString(), QString(),
                         EnvanterDurumu, CikanMiktar, doviz ? 1 : 0, DvzBrm, dvzOnd()};
    for (int i = 0; i < v.size(); ++i) q.paramByName(QStringLiteral("P%1").arg(i + 1)).setValue(v[i]);
    q.open();
    // The currency value is returned only when currencies are in use and one was named. The query
    // stays open, so a caller can still read both columns.
    return (doviz && !DvzBrm.isEmpty()) ? f(q, "ENVTUTARI_DVZ").asFloat() : f(q, "ENVTUTARI").asFloat();
}

void TD_Stok::aramaKurallari() {
    // a. the search's card-currency sale price
    Stok_Ara1_Ds.onCalcFields = [this](db::DataSet& ds) {
        db::Field& hedef = f(ds, "DVZ_FIYAT_SATIS1");
        // Without the panel, the setting or a card currency the field is cleared, so no price
        // query is run for the row.
        if (!(formlar().AraDovizGoster && formlar().AraDovizGoster()) || !ayarBir("DVZKUL") ||
            s(ds, "DVZBRM").isEmpty()) {
            hedef.clear();
            return;
        }
        const QVariant v = D_Genel->Lumora_DB.scalar(
            QStringLiteral("SELECT FIYAT_SATIS1 FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?"),
            {f(ds, "BLSTKODU").value(), s(ds, "DVZBRM")});
        // A missing price row and a NULL price are both shown as zero followed by the currency,
        // not as an empty field.
        hedef.setValue(db::formatFloat(DvzDisplayFormat, v.isNull() ? 0.0 : v.toDouble()) + QLatin1Char(' ') +
                       s(ds, "DVZBRM"));
    };
    // b. the list's barcode texts and balance
    Stok_Ara2_Ds.onCalcFields = [this](db::DataSet& ds) {
        // Code 39 barcodes start and stop with an asterisk, so the code A1 becomes *A1*.
        f(ds, "STOKKODUBARKOD").setValue(QLatin1Char('*') + s(ds, "STOKKODU") + QLatin1Char('*'));
        f(ds, "BARKODU_2").setValue(QLatin1Char('*') + s(ds, "BARKODU") + QLatin1Char('*'));
        // The balance costs one sum query per row, so it is worked out only while the open list
        // shows it.
        if (StokListeAcik && formlar().ListeBakiyeGoster && formlar().ListeBakiyeGoster()) {
            // Overwrites StokHr_Topla each time a row is calculated, so code reading that query
            // must not cause this list to recalculate meanwhile.
            StokHareketTopla(f(ds, "BLSTKODU").asFloat(), 1, QDate());
            f(ds, "MIKTAR_KALAN").setValue(f(StokHr_Topla, "TPLGIREN").asFloat() - f(StokHr_Topla, "TPLCIKAN").asFloat());
            StokHr_Topla.close();
        }
    };
    // c. the list's currency panel
    Stok_Ara2_Ds.afterScroll = [this](db::DataSet& ds) {
        // A locate moves over many rows, and the currency query would otherwise be run again for
        // each.
        if (LocateAktif || !StokListeAcik || !ayarBir("DVZKUL")) return;
        TZtAdQuery& q = StokDvz_Ara_Ds;
        q.close();
        if (!ds.active() || ds.isEmpty()) {
            // With no current stock the query is still opened, on a NULL key, so the panel keeps
            // its columns while showing no stock's prices.
            q.setSql(QStringLiteral("SELECT * FROM STOKDVZ\nWHERE BLSTKODU IS NULL"));
            q.open();
            return;
        }
        const QString secim = formlar().ListeDovizSecimi ? formlar().ListeDovizSecimi() : QString();
        const bool tek = !secim.isEmpty() && secim != QLatin1String(" ");
        q.setSql(QStringLiteral("SELECT * FROM STOKDVZ\nWHERE BLSTKODU = :BLSTKODU") +
                 (tek ? QStringLiteral(" AND UPPERTR(SIMGE) = :SIMGE") : QString()));
        q.paramByName(QStringLiteral("BLSTKODU")).setValue(f(ds, "BLSTKODU").value());
        if (tek) q.paramByName(QStringLiteral("SIMGE")).setValue(TZtGenelCmp::ZtUpperCase(secim));
        q.open();
    };
    // d. the movement report's flags and in/out quantities
    StokHr_Ara_Ds.onCalcFields = [](db::DataSet& ds) {
        // The flags and quantities are not filled during a locate, so a search must not rely on
        // these calculated fields.
        if (LocateAktif) return;
        static const std::pair<const char*, const char*> bayraklar[] = {
            {"IS_TURU2", "IS_TURU"},   {"DVZKUL2", "DVZKUL"},   {"KPBDVZ2", "KPBDVZ"},
            {"DVZ_HSISLE2", "DVZ_HSISLE"}, {"DEPOKUL2", "DEPOKUL"}, {"IADE_2", "IADE"}};
        for (const auto& [hedef, kaynak] : bayraklar) f(ds, hedef).setValue(bir(ds, kaynak));
        const bool giris = bir(ds, "IS_TURU");
        // The single quantity goes into one of two columns by direction: a movement of 5 with
        // IS_TURU set shows 5 in MIKTAR_GIREN and leaves MIKTAR_CIKAN empty.
        f(ds, giris ? "MIKTAR_GIREN" : "MIKTAR_CIKAN").setValue(f(ds, "MIKTARI").value());
        f(ds, giris ? "MIKTAR_CIKAN" : "MIKTAR_GIREN").clear();
    };
    // e. the lists edit in place
    for (TZtAdQuery* q : {&Stok_Ara2_Ds, &StokHr_Ara_Ds, &DepoHr_Ara_Ds}) q->afterPost = [](db::DataSet&) { commit(); };
}
