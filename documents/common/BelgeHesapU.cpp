/*
 * Calculates trade documents: each line's net price, chained discounts, OTV and VAT, then the
 * header's totals, in local money and, when used, in currency. BelgeHareketTopla drives it: it
 * empties the VAT table, walks the lines calling the step it was given, and sums what the step
 * left in the columns. BelgeHrkIslemleri does the work of such a step, running one calculation
 * over two sets of column names. Results travel through table columns rather than return values,
 * so the order of steps matters, as does the row on which the rate table stands.
 */
#include "documents/common/BelgeHesapU.h"

#include "core/util/SayiYuvarla.h"

#include <array>

namespace {

using Ext = long double;

// The amounts of this code are rounded here, so a single rounding mode holds for them; hassasiyet
// is the number of decimals.
Ext R(Ext v, int hassasiyet)
{
    return SayiYuvarla(v, hassasiyet, sydOtomatik);
}

// The column names of one money. Local columns carry "KPB_" only for the
// price, the line amount and total and the discounted price and amount.
struct Para {
    QString FIYAT, KDVHR_FIYAT, ARATUTAR, ISK_ARATUTAR, ISKONTO_OZEL, OTV_TUTARI, OTVLI_TOP, TOPTUTAR,
        KDVDH_TOPLAM, IND_FIYAT, IND_TUTAR;
    // In the order of the discount chain: current account, 1, 2, 3, stock card.
    std::array<QString, 5> ISK_TUTAR, ISK_SNTT;
};

// p prefixes the columns that are marked in both moneys, q those marked only in currency. Thus
// FIYAT becomes KPB_FIYAT or DVZ_FIYAT, while ISK_ARATUTAR stays bare for local money and becomes
// DVZ_ISK_ARATUTAR for currency.
Para makePara(bool yerel)
{
    const QString p = yerel ? QStringLiteral("KPB_") : QStringLiteral("DVZ_");
    const QString q = yerel ? QString() : QStringLiteral("DVZ_");
    Para c;
    c.FIYAT = p + QLatin1String("FIYAT");
    c.KDVHR_FIYAT = q + QLatin1String("KDVHR_FIYAT");
    c.ARATUTAR = p + QLatin1String("ARATUTAR");
    c.ISK_ARATUTAR = q + QLatin1String("ISK_ARATUTAR");
    c.ISKONTO_OZEL = q + QLatin1String("ISKONTO_OZEL");
    c.OTV_TUTARI = q + QLatin1String("OTV_TUTARI");
    c.OTVLI_TOP = q + QLatin1String("OTVLI_TOP");
    c.TOPTUTAR = p + QLatin1String("TOPTUTAR");
    c.KDVDH_TOPLAM = q + QLatin1String("KDVDH_TOPLAM");
    c.IND_FIYAT = p + QLatin1String("IND_FIYAT");
    c.IND_TUTAR = p + QLatin1String("IND_TUTAR");
    c.ISK_TUTAR = {q + QLatin1String("CARI_ISK_TUTAR"), q + QLatin1String("ISK_TUTAR1"),
                   q + QLatin1String("ISK_TUTAR2"), q + QLatin1String("ISK_TUTAR3"),
                   q + QLatin1String("STOK_ISK_TUTAR")};
    c.ISK_SNTT = {q + QLatin1String("ISK_SNTT_CR"), q + QLatin1String("ISK_SNTT_ISK1"),
                  q + QLatin1String("ISK_SNTT_ISK2"), q + QLatin1String("ISK_SNTT_ISK3"),
                  q + QLatin1String("ISK_SNTT_ST")};
    return c;
}

const Para& yerelPara()
{
    // Built on first use and then shared, since the names are needed again for each line.
    static const Para c = makePara(true);
    return c;
}
const Para& dovizPara()
{
    static const Para c = makePara(false);
    return c;
}

// Header flag and line percent of each discount, in chain order.
const std::array<QString, 5> iskKul = {QStringLiteral("CARI_ISK_KUL"), QStringLiteral("ISK_KUL1"),
                                       QStringLiteral("ISK_KUL2"), QStringLiteral("ISK_KUL3"),
                                       QStringLiteral("STOK_ISK_KUL")};
// Paired by index with iskKul and with ISK_TUTAR and ISK_SNTT of Para: a change of order in one
// must be made in them all.
const std::array<QString, 5> iskOran = {QStringLiteral("CARI_ISK_ORAN"), QStringLiteral("ISK_ORAN_1"),
                                        QStringLiteral("ISK_ORAN_2"), QStringLiteral("ISK_ORAN_3"),
                                        QStringLiteral("STOK_ISK_ORAN")};

// Covers the five percent discounts only. The special amount, ISKONTO_OZELKUL, is tested
// separately by the callers, as not each kind of document has it.
bool satirIskontoVar(const BelgeTablo& baslik)
{
    for (const QString& k : iskKul)
        if (baslik.isYes(k))
            return true;
    return false;
}

// Positions the rate table on the line's currency, else on the document's.
void kurKonumla(BelgeTablo& baslik, BelgeTablo& hareket, BelgeTablo& kur)
{
    const QString dvzbrm = QStringLiteral("DVZBRM");
    // Conversions read their rates from whichever row of kur is current, so this has to run before
    // them.
    if (!kur.locate(dvzbrm, hareket.asString(dvzbrm)))
        kur.locate(dvzbrm, baslik.asString(dvzbrm));
}

// The tables and switches of one line's calculation, held by reference for the length of the call.
// alis() and satis() read the current row of kur, which must have been positioned beforehand.
struct Cagri {
    const BelgeAyarlari& ayar;
    BelgeTablo& baslik;
    BelgeTablo& hareket;
    BelgeTablo& kur;
    bool dovizeCevir;
    bool dovizHesaba;
    TBelgeTuru tur;

    bool fatura() const { return tur == btFatura; }
    Ext alis() const { return kur.asFloat(QStringLiteral("DVZ_ALIS")); }
    Ext satis() const { return kur.asFloat(QStringLiteral("DVZ_SATIS")); }

    // Discount chain of one pass; returns nothing, the columns carry the result.
    void iskontoZinciri(const Para& c, Ext net)
    {
        // The special discount is an amount, not a percent, so it cannot be worked out anew in
        // each money. It is converted from one column to the other, in the direction dovizeCevir
        // gives, before the chain is read back.
        if (fatura())
            DovizAlanCevir(ayar, dovizeCevir, dovizHesaba, hareket, QStringLiteral("ISKONTO_OZEL"),
                           QStringLiteral("DVZ_ISKONTO_OZEL"), alis(), satis(), ayar.PRBRHASSAS, true);
        for (size_t i = 0; i < iskKul.size(); ++i) {
            if (!baslik.isYes(iskKul[i]))
                continue;
            // Each percent applies to what the ones before it left: 1000 with 10 and then 5
            // percent gives 100 and 45, not 100 and 50, leaving 855.
            const Ext iskonto = hareket.asFloat(iskOran[i]) * (net / 100);
            hareket.setFloat(c.ISK_TUTAR[i], static_cast<double>(iskonto));
            net = net - iskonto;
        }
        if (fatura() && !baslik.isYes(QStringLiteral("ISKONTO_OZELKUL")))
            hareket.setFloat(c.ISKONTO_OZEL, 0);
        // Read back in this order: current account, stock card, 1, 2, 3.
        Ext kalan = static_cast<Ext>(hareket.asFloat(c.ARATUTAR)) - hareket.asFloat(c.ISK_TUTAR[0]) -
                    hareket.asFloat(c.ISK_TUTAR[4]) - hareket.asFloat(c.ISK_TUTAR[1]) -
                    hareket.asFloat(c.ISK_TUTAR[2]) - hareket.asFloat(c.ISK_TUTAR[3]);
        if (fatura())
            kalan = kalan - hareket.asFloat(c.ISKONTO_OZEL);
        // Taken from the columns as they were stored and not from net, so the discounted amount
        // agrees with the discounts shown beside it.
        hareket.setFloat(c.ISK_ARATUTAR, static_cast<double>(kalan));
    }

    // One full calculation of the line in the money of c, from price to total. Later steps read
    // columns written by earlier ones, so their order is fixed: net price, amount, discounts, OTV,
    // total.
    void gecis(const Para& c)
    {
        const Ext kdvOrani = hareket.asFloat(QStringLiteral("KDV_ORANI"));
        Ext fiyat = hareket.asFloat(c.FIYAT);
        // A VAT-inclusive price is brought back to its net part: 120 at 20 percent is 120 / 1.2 =
        // 100.
        if (baslik.isYes(QStringLiteral("KDVDH")))
            fiyat = fiyat / (kdvOrani / 100 + 1);
        if (fatura())
            hareket.setFloat(c.KDVHR_FIYAT, static_cast<double>(fiyat));
        const Ext tutar = hareket.asFloat(QStringLiteral("MIKTARI")) * fiyat;
        hareket.setFloat(c.ARATUTAR, static_cast<double>(tutar));

        Ext matrah;
        if (satirIskontoVar(baslik) || (fatura() && baslik.isYes(QStringLiteral("ISKONTO_OZELKUL")))) {
            iskontoZinciri(c, hareket.asFloat(c.ARATUTAR));
            matrah = hareket.asFloat(c.ISK_ARATUTAR);
        } else {
            // Clears what an earlier calculation left when discounts were still on; the totals add
            // these columns up without looking at the header's flags again.
            for (const QString& k : c.ISK_TUTAR)
                hareket.setFloat(k, 0);
            // Without discounts this column holds 0 and not the amount, which is why the premium
            // bases read ARATUTAR in that case.
            hareket.setFloat(c.ISK_ARATUTAR, 0);
            if (fatura())
                hareket.setFloat(c.ISKONTO_OZEL, 0);
            matrah = tutar;
        }

        if (fatura()) {
            if (!baslik.isYes(QStringLiteral("OTV_KULLAN"))) {
                hareket.setFloat(c.OTV_TUTARI, 0);
                hareket.setFloat(c.OTVLI_TOP, 0);
            } else {
                const Ext otvOran = hareket.asFloat(QStringLiteral("OTV_ORAN"));
                // With a percent of 0 the column keeps its amount, and that amount still enters
                // the totals below.
                if (otvOran > 0)
                    hareket.setFloat(c.OTV_TUTARI, static_cast<double>(otvOran * matrah / 100));
                hareket.setFloat(c.OTVLI_TOP, static_cast<double>(hareket.asFloat(c.OTV_TUTARI) + matrah));
            }
            // Needs no test of OTV_KULLAN, because the column was set to 0 above when it is off.
            // For a base of 300 with 10 percent OTV and 20 percent VAT: 30 OTV, a total of 330,
            // and 396 with VAT.
            hareket.setFloat(c.TOPTUTAR, static_cast<double>(hareket.asFloat(c.OTV_TUTARI) + matrah));
            hareket.setFloat(c.KDVDH_TOPLAM,
                             static_cast<double>(hareket.asFloat(c.TOPTUTAR) * (kdvOrani / 100 + 1)));
        } else {
            hareket.setFloat(c.TOPTUTAR, static_cast<double>(matrah));
        }
    }
};

// VAT row of the line's percent: the base accumulates rounded line bases, the
// VAT is recomputed from the accumulated base.
void kdvSatiri(const BelgeAyarlari& ayar, BelgeTablo& baslik, BelgeTablo& hareket, BelgeTablo& kdv, Ext matrah,
               bool fatura)
{
    const QString KDV_ORANI = QStringLiteral("KDV_ORANI");
    const QString KDV_MATRAHI = QStringLiteral("KDV_MATRAHI");
    const QString KDV_TUTARI = QStringLiteral("KDV_TUTARI");
    const QString TEVKIFAT_TUTARI = QStringLiteral("TEVKIFAT_TUTARI");
    const double oran = hareket.asFloat(KDV_ORANI);
    // A line without VAT leaves no row in the table.
    if (!(oran > 0))
        return;
    // One row per percent: the first line with a percent appends it, later ones add to it.
    if (kdv.locate(KDV_ORANI, oran))
        kdv.ensureEdit();
    else
        kdv.append();
    kdv.setFloat(KDV_ORANI, oran);
    // Adds to the row's base, so a line run twice without emptying the table counts twice. At 2
    // decimals, two bases of 33.333 give 33.33 + 33.33 = 66.66, and VAT at 20 percent is then
    // 13.33.
    kdv.setFloat(KDV_MATRAHI, static_cast<double>(kdv.asFloat(KDV_MATRAHI) + R(matrah, ayar.PRBRHASSAS)));
    kdv.setFloat(KDV_TUTARI, static_cast<double>(R(
                                 kdv.asFloat(KDV_ORANI) * (static_cast<Ext>(kdv.asFloat(KDV_MATRAHI)) / 100),
                                 ayar.PRBRHASSAS)));
    if (fatura) {
        const Ext tev1 = baslik.asFloat(QStringLiteral("TEVKIFAT_ORANI_1"));
        const Ext tev2 = baslik.asFloat(QStringLiteral("TEVKIFAT_ORANI_2"));
        // The withheld share is a fraction, tev1 over tev2: 5 and 10 on a VAT of 200 withhold 100
        // and leave 100 in SON_KDV. A tev2 of 0 means none, which also avoids the division.
        const Ext tevkifat = tev2 > 0 ? R(kdv.asFloat(KDV_TUTARI) * (tev1 / tev2), ayar.PRBRHASSAS) : 0;
        kdv.setFloat(TEVKIFAT_TUTARI, static_cast<double>(tevkifat));
        kdv.setFloat(QStringLiteral("SON_KDV"),
                     static_cast<double>(static_cast<Ext>(kdv.asFloat(KDV_TUTARI)) - kdv.asFloat(TEVKIFAT_TUTARI)));
    }
    kdv.post();
}

} // namespace

BelgeAyarlari BelgeAyarlari::fromAyar(const BelgeTablo& ayar)
{
    BelgeAyarlari a;
    // The decimals arrive as floating-point values and are cut to whole numbers.
    a.PRBRHASSAS = static_cast<int>(ayar.asFloat(QStringLiteral("PRBRHASSAS")));
    a.DVZHASSAS = static_cast<int>(ayar.asFloat(QStringLiteral("DVZHASSAS")));
    a.STOKFIYAT_HAS = static_cast<int>(ayar.asFloat(QStringLiteral("STOKFIYAT_HAS")));
    a.DVZ_ISLEM1 = ayar.isYes(QStringLiteral("DVZ_ISLEM1"));
    a.DVZ_ISLEM2 = ayar.isYes(QStringLiteral("DVZ_ISLEM2"));
    a.DVZ_ISLEM3 = ayar.isYes(QStringLiteral("DVZ_ISLEM3"));
    a.DVZ_ISLEM4 = ayar.isYes(QStringLiteral("DVZ_ISLEM4"));
    return a;
}

long double DovizCevir(const BelgeAyarlari& ayar, bool DovizeCevir, bool DovizHesaba, bool Yuvarla,
                       long double Tutar, long double Alis, long double Satis, int Hassasiyet)
{
    // Zero and negative amounts both give 0, so a negative amount does not survive a conversion.
    if (!(Tutar > 0))
        return 0;
    Ext sonuc;
    int hassas;
    if (DovizeCevir) {
        // A setting that is on selects the buying rate, one that is off the selling rate. Which
        // setting counts depends on direction and DovizHesaba: DVZ_ISLEM1 or 2 towards the
        // currency, 4 or 3 back to local money.
        const bool alisKuru = DovizHesaba ? ayar.DVZ_ISLEM1 : ayar.DVZ_ISLEM2;
        const Ext kur = alisKuru ? Alis : Satis;
        // A missing rate gives 0 instead of a division by zero; the branch below returns 0 as
        // well.
        if (kur == 0)
            return 0;
        // At a rate of 4, local 100 becomes 25 here, and 25 becomes 100 in the other branch.
        sonuc = Tutar / kur;
        hassas = ayar.DVZHASSAS;
    } else {
        const bool alisKuru = DovizHesaba ? ayar.DVZ_ISLEM4 : ayar.DVZ_ISLEM3;
        const Ext kur = alisKuru ? Alis : Satis;
        if (kur == 0)
            return 0;
        sonuc = Tutar * kur;
        // Hassasiyet counts only towards local money, where -1 stands for PRBRHASSAS; towards the
        // currency it is ignored and DVZHASSAS is used.
        hassas = Hassasiyet == -1 ? ayar.PRBRHASSAS : Hassasiyet;
    }
    if (Yuvarla && sonuc > 0)
        sonuc = R(sonuc, hassas);
    return sonuc;
}

void DovizAlanCevir(const BelgeAyarlari& ayar, bool DovizeCevir, bool DovizHesaba, BelgeTablo& tablo,
                    const QString& KpbAlan, const QString& DvzAlan, long double Alis, long double Satis,
                    int Hassasiyet, bool Yuvarla)
{
    // Exactly one of the two columns is the input. The other is overwritten each time, and becomes
    // 0 when the input is 0 or there is no rate.
    const QString& kaynak = DovizeCevir ? KpbAlan : DvzAlan;
    const QString& hedef = DovizeCevir ? DvzAlan : KpbAlan;
    const Ext sonuc =
        DovizCevir(ayar, DovizeCevir, DovizHesaba, Yuvarla, tablo.asFloat(kaynak), Alis, Satis, Hassasiyet);
    tablo.ensureEdit();
    tablo.setFloat(hedef, static_cast<double>(sonuc));
}

void BelgeHrKurAktar(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                     bool DovizKullan, bool DovizeCevir, bool DovizHesaba)
{
    if (!DovizKullan)
        return;
    // Converts the unit price alone; the line's amounts follow only when BelgeHrkIslemleri runs.
    // STOKFIYAT_HAS is the precision towards local money, while a price going into the currency
    // gets DVZHASSAS.
    Hareket.ensureEdit();
    kurKonumla(Baslik, Hareket, Kur);
    DovizAlanCevir(ayar, DovizeCevir, DovizHesaba, Hareket, QStringLiteral("KPB_FIYAT"),
                   QStringLiteral("DVZ_FIYAT"), Kur.asFloat(QStringLiteral("DVZ_ALIS")),
                   Kur.asFloat(QStringLiteral("DVZ_SATIS")), ayar.STOKFIYAT_HAS, true);
}

void BelgeHrkIslemleri(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                       BelgeTablo& KDV, bool DovizKullan, bool DovizeCevir, bool DovizHesaba, TBelgeTuru Tur)
{
    // The line stays in edit when this returns; posting it is left to the walk or the caller.
    Hareket.ensureEdit();
    if (DovizKullan)
        kurKonumla(Baslik, Hareket, Kur);
    Cagri c{ayar, Baslik, Hareket, Kur, DovizeCevir, DovizHesaba, Tur};
    // The local pass comes first because the currency pass of an invoice takes over its OTV
    // amount.
    c.gecis(yerelPara());
    if (DovizKullan) {
        // Gives the currency pass an OTV amount to start from. With a percent above 0 gecis
        // replaces it by its own result; with a percent of 0 the converted amount is what remains.
        if (c.fatura())
            DovizAlanCevir(ayar, true, DovizHesaba, Hareket, QStringLiteral("OTV_TUTARI"),
                           QStringLiteral("DVZ_OTV_TUTARI"), c.alis(), c.satis(), ayar.PRBRHASSAS, true);
        c.gecis(dovizPara());
    }
    // The VAT base is the local line total, whichever money was calculated last.
    kdvSatiri(ayar, Baslik, Hareket, KDV, Hareket.asFloat(QStringLiteral("KPB_TOPTUTAR")), c.fatura());
}

long double BelgeHrIndirimHesapla(BelgeTablo& Baslik, BelgeTablo& Hareket, bool Yerel)
{
    const Para& c = Yerel ? yerelPara() : dovizPara();
    // Starts from the line amount, so gecis must have filled ARATUTAR for this money before.
    Ext net = Hareket.asFloat(c.ARATUTAR);
    for (size_t i = 0; i < iskKul.size(); ++i) {
        if (!Baslik.isYes(iskKul[i]))
            continue;
        const Ext iskonto = Hareket.asFloat(iskOran[i]) * (net / 100);
        net = net - iskonto;
        // Keeps the net after each step, where the table has such a column: 1000 with 10 and 5
        // percent leaves 900 and then 855. The discount amounts themselves are not written here.
        if (Hareket.hasField(c.ISK_SNTT[i]))
            Hareket.setFloat(c.ISK_SNTT[i], static_cast<double>(net));
    }
    const QString ozelKul = QStringLiteral("ISKONTO_OZELKUL");
    // hasField comes first, so a header without the column is not asked for its value.
    if (Baslik.hasField(ozelKul) && Baslik.isYes(ozelKul)) {
        net = net - Hareket.asFloat(c.ISKONTO_OZEL);
        // Uses the place of the last step in the chain, so that column ends up with the net after
        // the special discount.
        if (Hareket.hasField(c.ISK_SNTT[4]))
            Hareket.setFloat(c.ISK_SNTT[4], static_cast<double>(net));
    }
    const Ext miktar = Hareket.asFloat(QStringLiteral("MIKTARI"));
    // The discounted unit price: 855 over a quantity of 10 is 85.5. A quantity of 0 or a net that
    // is not above 0 gives 0, so there is no division by zero.
    Hareket.setFloat(c.IND_FIYAT, static_cast<double>(net > 0 && miktar != 0 ? net / miktar : 0));
    Hareket.setFloat(c.IND_TUTAR, static_cast<double>(net));
    return net;
}

void BelgeHrHesaplananAlanlar(BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur, bool DovizKullan)
{
    const QString ozelKul = QStringLiteral("ISKONTO_OZELKUL");
    // Without a discount nothing is written, and the IND_ columns keep the values they had.
    if (!satirIskontoVar(Baslik) && !(Baslik.hasField(ozelKul) && Baslik.isYes(ozelKul)))
        return;
    BelgeHrIndirimHesapla(Baslik, Hareket, true);
    if (DovizKullan) {
        kurKonumla(Baslik, Hareket, Kur);
        BelgeHrIndirimHesapla(Baslik, Hareket, false);
    }
}

namespace {

// Enables a table's controls again however the walk ends.
struct KontrolKilidi {
    BelgeTablo& t;
    explicit KontrolKilidi(BelgeTablo& tablo) : t(tablo) { t.disableControls(); }
    ~KontrolKilidi() { t.enableControls(); }
    // A copy would enable the controls a second time when destroyed, so copying is ruled out.
    KontrolKilidi(const KontrolKilidi&) = delete;
    KontrolKilidi& operator=(const KontrolKilidi&) = delete;
};

// Adds v to a numeric column of the current row.
void ekle(BelgeTablo& t, const QString& alan, Ext v)
{
    t.setFloat(alan, static_cast<double>(t.asFloat(alan) + v));
}

// Per-currency working columns, the discount ones in chain order.
const std::array<QString, 5> dvzTopIsk = {QStringLiteral("CR_ISKTUT"), QStringLiteral("ISK1_TUT"),
                                          QStringLiteral("ISK2_TUT"), QStringLiteral("ISK3_TUT"),
                                          QStringLiteral("ST_ISKTUT")};
// Indexed together with dvzTopIsk, baslikIsk and ISK_TUTAR: the totals carry a discount from one
// to the next by the same i.
const std::array<QString, 5> baslikIskDvz = {QStringLiteral("TPL_CR_ISK_DVZ"), QStringLiteral("TPL_ISK1_DVZ"),
                                             QStringLiteral("TPL_ISK2_DVZ"), QStringLiteral("TPL_ISK3_DVZ"),
                                             QStringLiteral("TPL_ST_ISK_DVZ")};
const std::array<QString, 5> baslikIsk = {QStringLiteral("TPL_CR_ISK"), QStringLiteral("TPL_ISK1"),
                                          QStringLiteral("TPL_ISK2"), QStringLiteral("TPL_ISK3"),
                                          QStringLiteral("TPL_ST_ISK")};

// Selling rate of a currency in the rate table; false when it has no row.
bool satisKuru(BelgeTablo& kur, const QString& dvzbrm, Ext& satis)
{
    // The search moves the row of kur, so rates read later for another purpose need a new search.
    // When there is no row, satis keeps its value.
    if (!kur.locate(QStringLiteral("DVZBRM"), dvzbrm))
        return false;
    satis = kur.asFloat(QStringLiteral("DVZ_SATIS"));
    return true;
}

// The line's row of the per-currency table, appended with its factor to the
// document currency when missing.
void dvzTopSatiri(BelgeTablo& baslik, BelgeTablo& hareket, BelgeTablo& kur, BelgeTablo& dvzTop)
{
    const QString DOVIZ_BIRIMI = QStringLiteral("DOVIZ_BIRIMI");
    const QString satirDvz = hareket.asString(QStringLiteral("DVZBRM"));
    if (dvzTop.locate(DOVIZ_BIRIMI, satirDvz)) {
        // The row is left open, in edit here or as a new one below; BelgeHareketTopla adds the
        // line's amounts to it and then posts it.
        dvzTop.ensureEdit();
        return;
    }
    dvzTop.append();
    dvzTop.setString(DOVIZ_BIRIMI, satirDvz);
    const QString belgeDvz = baslik.asString(QStringLiteral("DVZBRM"));
    if (satirDvz == belgeDvz) {
        // The same currency needs no rate, so the factor holds even when the rate table lacks that
        // currency.
        dvzTop.setFloat(QStringLiteral("PARITE"), 1);
        return;
    }
    Ext satirSatis = 0, belgeSatis = 0;
    // A factor and not a rate: with selling rates of 36 for the line's currency and 30 for the
    // document's it is 1.2, so 100 of the first counts as 120 of the second. If either row is
    // missing or the document's rate is 0, PARITE is not set.
    if (satisKuru(kur, satirDvz, satirSatis) && satisKuru(kur, belgeDvz, belgeSatis) && belgeSatis > 0)
        dvzTop.setFloat(QStringLiteral("PARITE"), static_cast<double>(satirSatis / belgeSatis));
}

} // namespace

// Works in fixed phases: clear the totals, walk the lines, add up the VAT table, then form the
// local totals and, with DovizKullan, the currency ones. HrkIslemleri must recalculate the current
// line and add its VAT to KDV, as BelgeHrkIslemleri does, because the sums are taken from the
// columns right after it. The header is left in edit, while a pending line is posted at the end.
void BelgeHareketTopla(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                       BelgeTablo& KDV, BelgeTablo& DvzTop, long double& PazUrunMatrah,
                       long double& PazIscMatrah, bool& HareketDolasiliyor, bool& PazarlamaYaziliyor,
                       bool DovizKullan, TBelgeTuru Tur, const std::function<void()>& HrkIslemleri,
                       bool DovizeCevir, bool DovizHesaba)
{
    const bool fatura = Tur == btFatura;
    const bool miktarlar = Tur != btTeklif;
    const int prbr = ayar.PRBRHASSAS;
    const int dvz = ayar.DVZHASSAS;
    const bool iskKul = Baslik.isYes(QStringLiteral("ISK_KUL"));
    const QString DVZBRM = QStringLiteral("DVZBRM");

    // Sums, gross and premium bases start at 0; a fresh per-currency table.
    std::array<Ext, 5> isk{};
    Ext miktar1 = 0, miktar2 = 0, toplam = 0, otv = 0, ozel = 0, brut = 0;
    PazUrunMatrah = 0;
    PazIscMatrah = 0;
    Baslik.ensureEdit();
    if (DovizKullan) {
        if (!DvzTop.active())
            DvzTop.open();
        // Emptied so that neither sums nor factors of an earlier calculation remain.
        DvzTop.emptyTable();
    }

    // Currency totals start again (the footer amount discount stays an input
    // when it is given in the document currency).
    for (const QString& k : baslikIskDvz)
        Baslik.setFloat(k, 0);
    for (const char* k : {"TOPLAM_ISK_ST_DVZ", "TOPLAM_ISK_YZ_DVZ", "TOPLAM_IS_ALT_DVZ", "YUVARLAMA_DVZ",
                          "DVZ_TOPKDV", "TOPLAM_DOVIZ", "DVZ_TOPLAM", "DVZ_TOPISK", "DVZ_TOPARA"})
        Baslik.setFloat(QLatin1String(k), 0);
    if (fatura)
        for (const char* k : {"ISKONTO_OZEL_DVZ", "DVZ_TOPOTV", "TEVKIFAT_TUTARI_DVZ", "HESAPLANAN_KDV_DVZ"})
            Baslik.setFloat(QLatin1String(k), 0);
    if (!(DovizKullan && iskKul))
        Baslik.setFloat(QStringLiteral("TOPLAM_ISK_OZ_DVZ"), 0);

    // The line walk: each line recalculated, then summed.
    const bool satirIskonto = satirIskontoVar(Baslik);
    const Ext tev1 = fatura ? static_cast<Ext>(Baslik.asFloat(QStringLiteral("TEVKIFAT_ORANI_1"))) : 0;
    const Ext tev2 = fatura ? static_cast<Ext>(Baslik.asFloat(QStringLiteral("TEVKIFAT_ORANI_2"))) : 0;
    // The line table's controls stay disabled up to the end.
    KontrolKilidi kilit(Hareket);
    {
        // Tells the owner of the flag that the row changes that follow come from this walk and not
        // from the user.
        HareketDolasiliyor = true;
        // Must come before the walk, since kdvSatiri adds to the rows it finds and old bases would
        // otherwise be counted again.
        KDV.emptyTable();
        const quint64 yer = Hareket.bookmark();
        const Para& y = yerelPara();
        const Para& d = dovizPara();
        for (Hareket.first(); !Hareket.eof(); Hareket.next()) {
            HrkIslemleri();
            const Ext miktari = Hareket.asFloat(QStringLiteral("MIKTARI"));
            // brut is what the entered prices come to, VAT included where they include it. The
            // rounding difference below is measured against it.
            brut += R(fatura ? static_cast<Ext>(Hareket.asFloat(y.KDVDH_TOPLAM))
                             : Hareket.asFloat(y.FIYAT) * miktari,
                      prbr);
            // Line amounts are rounded one by one and then added, whereas the discounts below are
            // added unrounded.
            toplam += R(Hareket.asFloat(y.ARATUTAR), prbr);
            for (size_t i = 0; i < isk.size(); ++i)
                isk[i] += Hareket.asFloat(y.ISK_TUTAR[i]);
            if (miktarlar) {
                miktar1 += miktari;
                miktar2 += Hareket.asFloat(QStringLiteral("MIKTARI2"));
            }
            if (fatura) {
                otv += Hareket.asFloat(y.OTV_TUTARI);
                ozel += Hareket.asFloat(y.ISKONTO_OZEL);
            }
            // Premium bases: lines without a stock card are labour.
            const bool stoksuz = Hareket.asFloat(QStringLiteral("BLSTKODU")) == 0;
            (stoksuz ? PazIscMatrah : PazUrunMatrah) +=
                Hareket.asFloat(satirIskonto ? y.ISK_ARATUTAR : y.ARATUTAR);

            if (DovizKullan) {
                dvzTopSatiri(Baslik, Hareket, Kur, DvzTop);
                // Finds the VAT base in the line's currency: the total with OTV if there is one,
                // else the discounted amount, else the plain amount. The last covers lines without
                // discounts, for which BelgeHrHesaplananAlanlar does not write IND_TUTAR.
                Ext v = Hareket.asFloat(d.IND_TUTAR);
                if (fatura && Hareket.asFloat(d.OTVLI_TOP) > 0)
                    v = Hareket.asFloat(d.OTVLI_TOP);
                if (v == 0)
                    v = Hareket.asFloat(d.ARATUTAR);
                // The base is rounded here but the tax is not; it is summed per currency first and
                // rounded once when the currency totals are formed.
                const Ext satirKdv = R(v, dvz) / 100 * Hareket.asFloat(QStringLiteral("KDV_ORANI"));
                ekle(DvzTop, QStringLiteral("KDV_TUTARI"), satirKdv);
                ekle(DvzTop, QStringLiteral("KDVLI_TOPLAM"),
                     R(fatura ? static_cast<Ext>(Hareket.asFloat(d.KDVDH_TOPLAM))
                              : Hareket.asFloat(d.FIYAT) * miktari,
                       dvz));
                const Ext dvzAra = R(Hareket.asFloat(d.ARATUTAR), dvz);
                ekle(DvzTop, QStringLiteral("TOPLAM"), dvzAra);
                ekle(DvzTop, QStringLiteral("ARA_TOPLAM"), dvzAra);
                Ext iskToplam = 0;
                for (size_t i = 0; i < dvzTopIsk.size(); ++i) {
                    const Ext t = Hareket.asFloat(d.ISK_TUTAR[i]);
                    ekle(DvzTop, dvzTopIsk[i], t);
                    iskToplam += t;
                }
                if (fatura) {
                    // Uses the line's unrounded VAT, so this share too is rounded only after
                    // summing.
                    if (tev2 > 0)
                        ekle(DvzTop, QStringLiteral("TEVKIFAT_TUTARI"), satirKdv * tev1 / tev2);
                    ekle(DvzTop, QStringLiteral("OTVTOP"), Hareket.asFloat(d.OTV_TUTARI));
                    const Ext dvzOzel = Hareket.asFloat(d.ISKONTO_OZEL);
                    ekle(DvzTop, QStringLiteral("ISK_OZEL"), dvzOzel);
                    iskToplam += dvzOzel;
                    // The premium bases of the line in its own currency, as the local ones.
                    ekle(DvzTop, stoksuz ? QStringLiteral("PAZISCTUTAR") : QStringLiteral("PAZURUNTUTAR"),
                         Hareket.asFloat(satirIskonto ? d.ISK_ARATUTAR : d.ARATUTAR));
                }
                ekle(DvzTop, QStringLiteral("ISK_TOPLAMI"), iskToplam);
                // Closes the currency's row before the next line searches the table for its own.
                DvzTop.post();
            }
        }

        // Back to the remembered line; then the VAT rows in ascending order.
        if (yer != 0)
            Hareket.gotoBookmark(yer);
        HareketDolasiliyor = false;
    }
    KDV.sortBy(QStringLiteral("KDV_ORANI"));
    Ext kdvToplam = 0, tevToplam = 0;
    // The VAT total is taken from the rows per percent and not from the lines, so the header
    // agrees with the VAT table to the last decimal.
    for (KDV.first(); !KDV.eof(); KDV.next()) {
        kdvToplam += KDV.asFloat(QStringLiteral("KDV_TUTARI"));
        if (fatura)
            tevToplam += KDV.asFloat(QStringLiteral("TEVKIFAT_TUTARI"));
    }

    // Local totals.
    Ext iskSt = 0;
    for (size_t i = 0; i < isk.size(); ++i) {
        Baslik.setFloat(baslikIsk[i], static_cast<double>(isk[i]));
        iskSt += isk[i];
    }
    if (fatura) {
        Baslik.setFloat(QStringLiteral("ISKONTO_OZEL"), static_cast<double>(ozel));
        iskSt += ozel;
    }
    if (miktarlar) {
        Baslik.setFloat(QStringLiteral("MIKTAR1_TOPLAM"), static_cast<double>(miktar1));
        Baslik.setFloat(QStringLiteral("MIKTAR2_TOPLAM"), static_cast<double>(miktar2));
    }
    Baslik.setFloat(QStringLiteral("TOPLAM"), static_cast<double>(toplam));
    Baslik.setFloat(QStringLiteral("TOPLAM_ISK_ST"), static_cast<double>(iskSt));
    Ext toplamKdv = kdvToplam;
    if (fatura) {
        Baslik.setFloat(QStringLiteral("HESAPLANAN_KDV_KPB"), static_cast<double>(kdvToplam));
        Baslik.setFloat(QStringLiteral("TEVKIFAT_TUTARI_KPB"), static_cast<double>(tevToplam));
        // What the buyer is charged: calculated VAT less the withheld part. Both parts are also
        // stored separately above.
        toplamKdv = kdvToplam - tevToplam;
    }
    Baslik.setFloat(QStringLiteral("TOPLAM_KDV"), static_cast<double>(toplamKdv));
    if (fatura)
        Baslik.setFloat(QStringLiteral("TOPLAM_OTV"), static_cast<double>(otv));

    // Footer discounts, on the VAT-inclusive total only; VAT is not recomputed.
    const QString TOPLAM_ISK_OZ = QStringLiteral("TOPLAM_ISK_OZ");
    const QString TOPLAM_ISK_OZ_DVZ = QStringLiteral("TOPLAM_ISK_OZ_DVZ");
    const Ext iskOrani = Baslik.asFloat(QStringLiteral("ISK_ORANI"));
    // The document currency's selling rate as both rates; without its row,
    // the row the search left current, as the line conversions do.
    auto altIskontoCevir = [&] {
        Kur.locate(DVZBRM, Baslik.asString(DVZBRM));
        const Ext belgeSatis = Kur.asFloat(QStringLiteral("DVZ_SATIS"));
        // The same rate is passed as buying and selling rate, so the DVZ_ISLEM settings make no
        // difference to this conversion.
        DovizAlanCevir(ayar, DovizeCevir, DovizHesaba, Baslik, TOPLAM_ISK_OZ, TOPLAM_ISK_OZ_DVZ, belgeSatis,
                       belgeSatis, prbr, true);
    };
    // Net lines less their discounts, plus OTV and VAT: 1000 - 100 + 0 + 180 = 1080.
    Ext y = toplam - iskSt + otv + toplamKdv;
    Ext iskYz = 0;
    if (iskKul) {
        iskYz = iskOrani * y / 100;
        // Has to precede the subtraction below, because towards local money it is this call that
        // writes TOPLAM_ISK_OZ.
        if (DovizKullan)
            altIskontoCevir();
        // The percent and the fixed amount both refer to the same total, not one to the remainder
        // of the other. For 1080 with 10 percent and a fixed 50, iskYz is 108 and y becomes 922.
        y = y - Baslik.asFloat(TOPLAM_ISK_OZ) - iskYz;
    } else {
        Baslik.setFloat(TOPLAM_ISK_OZ, 0);
    }
    Baslik.setFloat(QStringLiteral("TOPLAM_ISK_YZ"), static_cast<double>(iskYz));
    const Ext isAlt = iskYz + Baslik.asFloat(TOPLAM_ISK_OZ);
    Baslik.setFloat(QStringLiteral("TOPLAM_IS_ALT"), static_cast<double>(isAlt));
    const Ext iskonto = isAlt + iskSt;
    Baslik.setFloat(QStringLiteral("TOPLAM_ISKONTO"), static_cast<double>(iskonto));

    // Rounding difference: with VAT-inclusive prices and no line discount the
    // grand total follows the entered prices.
    const bool kdvDahil = Baslik.isYes(QStringLiteral("KDVDH"));
    Ext yuvarlama = 0;
    // Example without invoice or discounts, at 2 decimals: a price of 10 with 18 percent VAT
    // inside has a net of 8.47 and VAT of 1.52, together 9.99. YUVARLAMA takes 0.01 and the grand
    // total is 10 again.
    if (kdvDahil && !(iskSt > 0) && y != brut) {
        const Ext tev = fatura ? tevToplam : 0;
        // The withheld VAT is contained in brut but already gone from y, so it is added back for
        // the comparison and taken off again in the new total.
        yuvarlama = R(brut - isAlt - R(y + tev, prbr), prbr);
        y = brut - isAlt - tev;
    }
    Baslik.setFloat(QStringLiteral("YUVARLAMA"), static_cast<double>(yuvarlama));

    // Grand total and the line discounts as a percent of the total.
    Baslik.setFloat(QStringLiteral("TOPLAM_ARA"), static_cast<double>(toplam - iskonto));
    Baslik.setFloat(QStringLiteral("TOPLAM_GENEL"), static_cast<double>(R(y, prbr)));
    Ext iskYuzde = 0;
    // Totals that round to 0 whole units get a percent of 0, which keeps the division away from
    // zero. Discounts of 145 on 1000 give 14.5.
    if (R(toplam, 0) > 0)
        iskYuzde = R(R(iskSt, 2) / R(toplam, 2) * 100, 2);
    Baslik.setFloat(QStringLiteral("TOPLAM_ISKYUZDESI"), static_cast<double>(iskYuzde));

    // Salesperson premiums of an invoice.
    if (fatura) {
        // Raised while the two premium columns are written, so that whoever watches the header can
        // tell these writes from the user's. A percent of 2 on a base of 5000 writes 100.
        PazarlamaYaziliyor = true;
        Baslik.setFloat(QStringLiteral("PAZ_URUNTUTAR"),
                        static_cast<double>(R(Baslik.asFloat(QStringLiteral("PAZ_URUNORAN")) *
                                                  (PazUrunMatrah / 100),
                                              prbr)));
        Baslik.setFloat(QStringLiteral("PAZ_ISCTUTAR"),
                        static_cast<double>(R(Baslik.asFloat(QStringLiteral("PAZ_ISCORAN")) *
                                                  (PazIscMatrah / 100),
                                              prbr)));
        PazarlamaYaziliyor = false;
    }

    if (DovizKullan) {
        // Currency totals: every line currency converted by its factor.
        brut = 0;
        // The local bases have been used just above and can be reused here. On return they
        // therefore hold amounts in the document currency, or 0 unless it is an invoice with
        // PAZ_KULLAN set.
        PazUrunMatrah = 0;
        PazIscMatrah = 0;
        const bool pazarlama = fatura && Baslik.isYes(QStringLiteral("PAZ_KULLAN"));
        for (DvzTop.first(); !DvzTop.eof(); DvzTop.next()) {
            const Ext parite = DvzTop.asFloat(QStringLiteral("PARITE"));
            Ext satirIsk = 0;
            for (size_t i = 0; i < dvzTopIsk.size(); ++i) {
                const Ext t = DvzTop.asFloat(dvzTopIsk[i]);
                ekle(Baslik, baslikIskDvz[i], t * parite);
                // Collected in the row's own currency and multiplied by the factor once, when it
                // is added to TOPLAM_ISK_ST_DVZ.
                satirIsk += t;
            }
            if (fatura) {
                const Ext t = DvzTop.asFloat(QStringLiteral("ISK_OZEL"));
                ekle(Baslik, QStringLiteral("ISKONTO_OZEL_DVZ"), t * parite);
                satirIsk += t;
            }
            ekle(Baslik, QStringLiteral("DVZ_TOPLAM"), DvzTop.asFloat(QStringLiteral("TOPLAM")) * parite);
            ekle(Baslik, QStringLiteral("TOPLAM_ISK_ST_DVZ"), satirIsk * parite);
            // Rounded in the currency it arose in, before the factor is applied.
            const Ext kdvTutari = R(DvzTop.asFloat(QStringLiteral("KDV_TUTARI")), dvz);
            if (fatura) {
                ekle(Baslik, QStringLiteral("DVZ_TOPOTV"), DvzTop.asFloat(QStringLiteral("OTVTOP")) * parite);
                ekle(Baslik, QStringLiteral("HESAPLANAN_KDV_DVZ"), kdvTutari * parite);
                ekle(Baslik, QStringLiteral("TEVKIFAT_TUTARI_DVZ"),
                     R(DvzTop.asFloat(QStringLiteral("TEVKIFAT_TUTARI")), dvz) * parite);
                // Set from the two running totals on each row, not added up, so the last row
                // leaves the final difference.
                Baslik.setFloat(QStringLiteral("DVZ_TOPKDV"),
                                static_cast<double>(static_cast<Ext>(Baslik.asFloat(QStringLiteral("HESAPLANAN_KDV_DVZ"))) -
                                                    Baslik.asFloat(QStringLiteral("TEVKIFAT_TUTARI_DVZ"))));
            } else {
                ekle(Baslik, QStringLiteral("DVZ_TOPKDV"), kdvTutari * parite);
            }
            brut += R(parite * DvzTop.asFloat(QStringLiteral("KDVLI_TOPLAM")), dvz);
            if (pazarlama) {
                PazUrunMatrah += R(parite * DvzTop.asFloat(QStringLiteral("PAZURUNTUTAR")), dvz);
                PazIscMatrah += R(parite * DvzTop.asFloat(QStringLiteral("PAZISCTUTAR")), dvz);
            }
        }

        // Footer discounts in the document currency.
        const Ext dvzToplam = Baslik.asFloat(QStringLiteral("DVZ_TOPLAM"));
        const Ext iskStDvz = Baslik.asFloat(QStringLiteral("TOPLAM_ISK_ST_DVZ"));
        // The currency counterpart of y in the local part: VAT plus the lines less their
        // discounts, with OTV added for invoices.
        Ext toplamDoviz = static_cast<Ext>(Baslik.asFloat(QStringLiteral("DVZ_TOPKDV"))) + (dvzToplam - iskStDvz);
        if (fatura)
            toplamDoviz += Baslik.asFloat(QStringLiteral("DVZ_TOPOTV"));
        Ext iskYzDvz = 0;
        if (iskKul) {
            iskYzDvz = iskOrani * toplamDoviz / 100;
            altIskontoCevir();
        }
        // Written also when footer discounts are off, and is then 0.
        Baslik.setFloat(QStringLiteral("TOPLAM_ISK_YZ_DVZ"), static_cast<double>(iskYzDvz));
        const Ext isAltDvz = iskYzDvz + Baslik.asFloat(TOPLAM_ISK_OZ_DVZ);
        Baslik.setFloat(QStringLiteral("TOPLAM_IS_ALT_DVZ"), static_cast<double>(isAltDvz));
        const Ext topIsk = isAltDvz + iskStDvz;
        Baslik.setFloat(QStringLiteral("DVZ_TOPISK"), static_cast<double>(topIsk));
        Baslik.setFloat(QStringLiteral("DVZ_TOPARA"), static_cast<double>(dvzToplam - topIsk));
        toplamDoviz = toplamDoviz - isAltDvz;

        // Rounding difference in the document currency.
        Ext yuvarlamaDvz = 0;
        // Same conditions as for the local difference, but tested on the currency discounts and on
        // brut as summed again from the per-currency rows.
        if (kdvDahil && !(iskStDvz > 0) && toplamDoviz != brut) {
            const Ext tev = fatura ? static_cast<Ext>(Baslik.asFloat(QStringLiteral("TEVKIFAT_TUTARI_DVZ"))) : 0;
            const Ext e = R(toplamDoviz + tev, dvz);
            yuvarlamaDvz = R(brut - isAltDvz - e, dvz);
            // Here the difference is added to the calculated total, whereas the local total is
            // replaced by the one derived from the entered prices.
            toplamDoviz = toplamDoviz + yuvarlamaDvz;
        }
        Baslik.setFloat(QStringLiteral("YUVARLAMA_DVZ"), static_cast<double>(yuvarlamaDvz));
        Baslik.setFloat(QStringLiteral("TOPLAM_DOVIZ"), static_cast<double>(toplamDoviz));
    }

    // The last line's pending edit.
    if (Hareket.editing())
        Hareket.post();
}
