/*
 * Builds the tables and switches that the document calculation works on, runs its line and total
 * routines over them, and compares results column by column. The constructor gets every table from
 * the factory, with columns chosen by document kind, and leaves one posted header row for later
 * edits. A test then adds rates, header values and lines before calling hrkIslemleri for the
 * current line or topla for the whole document. topla passes hrkIslemleri on as a callback, so
 * both share the same tables, settings and currency switches held as members.
 */
#pragma once
// Worked documents for the calculation tests: the five tables of one document
// (header, lines, rates, VAT table, per-currency totals) with the columns the
// calculation names, made by a table factory so that the same documents run
// on every table implementation.
#include "documents/common/BelgeHesapU.h"
#include "tests/documents/common/Tablolar.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>


// One column value, either a number or a text, so that a braced list can mix both. A null metin
// marks a number. A bare literal 0 would fit both constructors and be ambiguous, so write 0.0. The
// pointers are not owned and must outlive the call.
struct Deger {
    Deger(const char* a, double d) : ad(a), sayi(d) {}
    Deger(const char* a, const char* m) : ad(a), metin(m) {}
    const char* ad;
    double sayi = 0;
    const char* metin = nullptr;
};

// Writes into the current row only. The caller puts the table into insert or edit state first and
// posts afterwards.
inline void yaz(BelgeTablo& t, std::initializer_list<Deger> degerler)
{
    for (const Deger& d : degerler) {
        // Tests the pointer and not the length, so an empty text such as {"DVZBRM", ""} is still
        // written as text.
        if (d.metin)
            t.setString(QLatin1String(d.ad), QString::fromUtf8(d.metin));
        else
            t.setFloat(QLatin1String(d.ad), d.sayi);
    }
}

struct Beklenen {
    const char* ad;
    double v;
};

// Field-by-field check of the current row; names the table and the column.
inline void bekle(const BelgeTablo& t, const char* tablo, std::initializer_list<Beklenen> alanlar)
{
    // A failed expectation does not stop the loop, so one call reports every column that is off.
    // The tolerance is absolute.
    for (const Beklenen& b : alanlar)
        EXPECT_NEAR(t.asFloat(QLatin1String(b.ad)), b.v, 1e-9) << tablo << "." << b.ad;
}

class BelgeOrnek {
public:
    // The calculated-column handler captures this, so a copy would leave it pointing at the first
    // object.
    BelgeOrnek(const BelgeOrnek&) = delete;
    BelgeOrnek& operator=(const BelgeOrnek&) = delete;
    BelgeOrnek(const TabloArka& arka, TBelgeTuru tur) : tur(tur)
    {
        const bool fatura = tur == btFatura;
        QStringList bs, bm;
        baslikKolonlari(tur, bs, bm);
        QStringList hs{"MIKTARI", "KPB_FIYAT", "DVZ_FIYAT", "KDV_ORANI", "CARI_ISK_ORAN", "ISK_ORAN_1",
                       "ISK_ORAN_2", "ISK_ORAN_3", "STOK_ISK_ORAN", "BLSTKODU", "KPB_ARATUTAR", "DVZ_ARATUTAR",
                       "CARI_ISK_TUTAR", "ISK_TUTAR1", "ISK_TUTAR2", "ISK_TUTAR3", "STOK_ISK_TUTAR",
                       "DVZ_CARI_ISK_TUTAR", "DVZ_ISK_TUTAR1", "DVZ_ISK_TUTAR2", "DVZ_ISK_TUTAR3",
                       "DVZ_STOK_ISK_TUTAR", "ISK_ARATUTAR", "DVZ_ISK_ARATUTAR", "KPB_TOPTUTAR", "DVZ_TOPTUTAR",
                       "ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST",
                       "DVZ_ISK_SNTT_CR", "DVZ_ISK_SNTT_ISK1", "DVZ_ISK_SNTT_ISK2", "DVZ_ISK_SNTT_ISK3",
                       "DVZ_ISK_SNTT_ST", "KPB_IND_FIYAT", "DVZ_IND_FIYAT", "KPB_IND_TUTAR", "DVZ_IND_TUTAR"};
        if (tur != btTeklif)
            hs << "MIKTARI2";
        if (fatura) {
            hs << "KDVHR_FIYAT" << "DVZ_KDVHR_FIYAT" << "ISKONTO_OZEL" << "DVZ_ISKONTO_OZEL" << "OTV_ORAN"
               << "OTV_TUTARI" << "DVZ_OTV_TUTARI" << "OTVLI_TOP" << "DVZ_OTVLI_TOP" << "KDVDH_TOPLAM"
               << "DVZ_KDVDH_TOPLAM";
        }
        // Each of these names is also in hs. The factory receives them a second time as the
        // columns to be calculated.
        const QStringList hesaplanan{"ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3",
                                     "ISK_SNTT_ST", "DVZ_ISK_SNTT_CR", "DVZ_ISK_SNTT_ISK1", "DVZ_ISK_SNTT_ISK2",
                                     "DVZ_ISK_SNTT_ISK3", "DVZ_ISK_SNTT_ST", "KPB_IND_FIYAT", "DVZ_IND_FIYAT",
                                     "KPB_IND_TUTAR", "DVZ_IND_TUTAR"};
        baslik = arka.tablo(bs, bm);
        hareket = arka.tablo(hs, {"DVZBRM"}, hesaplanan);
        kur = arka.tablo({"DVZ_ALIS", "DVZ_SATIS"}, {"DVZBRM"});
        QStringList ks{"KDV_ORANI", "KDV_MATRAHI", "KDV_TUTARI"};
        if (fatura)
            ks << "TEVKIFAT_TUTARI" << "SON_KDV";
        kdv = arka.tablo(ks, {});
        dvzTop = arka.tablo({"PARITE", "ARA_TOPLAM", "TOPLAM", "ISK_TOPLAMI", "KDV_TUTARI", "KDVLI_TOPLAM", "OTVTOP",
                       "CR_ISKTUT", "ST_ISKTUT", "ISK1_TUT", "ISK2_TUT", "ISK3_TUT", "ISK_OZEL", "TEVKIFAT_TUTARI",
                       "PAZURUNTUTAR", "PAZISCTUTAR", "SRV_PARCA_TOPLAMI", "SRV_ISC_TOPLAMI"},
                      {"DOVIZ_BIRIMI"});
        // The handler reads the header, the rates and dovizKullan when it runs, so later changes
        // to them take effect. It dereferences kur, which is why the rate table is created before
        // this. The result is kept because hrkIslemleri fills these columns itself when no handler
        // was attached.
        hesapOlayi = arka.hesapOlayi(*hareket, [this](BelgeTablo& satir) {
            BelgeHrHesaplananAlanlar(*baslik, satir, *kur, dovizKullan);
        });
        // Gives the document its single header row, with an empty currency, so that baslikYaz can
        // edit it instead of appending.
        baslik->append();
        yaz(*baslik, {{"DVZBRM", ""}});
        baslik->post();
        ayar.PRBRHASSAS = 2;
        ayar.DVZHASSAS = 2;
        ayar.STOKFIYAT_HAS = 4;
    }

    // The header columns of a kind: numbers and texts.
    static void baslikKolonlari(TBelgeTuru tur, QStringList& bs, QStringList& bm)
    {
        // Both lists are assigned afresh, so whatever the caller had in them is lost. The
        // additions for some kinds follow below and must come after this.
        bs = QStringList{"ISK_ORANI", "TOPLAM_ISK_OZ", "TOPLAM_ISK_OZ_DVZ", "TPL_CR_ISK", "TPL_ISK1", "TPL_ISK2",
                         "TPL_ISK3", "TPL_ST_ISK", "TOPLAM", "TOPLAM_ISK_ST", "TOPLAM_KDV", "TOPLAM_ISK_YZ",
                         "TOPLAM_IS_ALT", "TOPLAM_ISKONTO", "YUVARLAMA", "TOPLAM_ARA", "TOPLAM_GENEL",
                         "TOPLAM_ISKYUZDESI", "TPL_CR_ISK_DVZ", "TPL_ST_ISK_DVZ", "TPL_ISK1_DVZ", "TPL_ISK2_DVZ",
                         "TPL_ISK3_DVZ", "DVZ_TOPLAM", "TOPLAM_ISK_ST_DVZ", "DVZ_TOPKDV", "DVZ_TOPARA",
                         "TOPLAM_DOVIZ", "TOPLAM_ISK_YZ_DVZ", "TOPLAM_IS_ALT_DVZ", "DVZ_TOPISK", "YUVARLAMA_DVZ"};
        bm = QStringList{"KDVDH", "CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL", "ISK_KUL",
                         "DVZBRM"};
        if (tur != btTeklif)
            bs << "MIKTAR1_TOPLAM" << "MIKTAR2_TOPLAM";
        if (tur == btFatura) {
            bs << "TEVKIFAT_ORANI_1" << "TEVKIFAT_ORANI_2" << "PAZ_URUNORAN" << "PAZ_ISCORAN" << "ISKONTO_OZEL"
               << "HESAPLANAN_KDV_KPB" << "TEVKIFAT_TUTARI_KPB" << "TOPLAM_OTV" << "PAZ_URUNTUTAR"
               << "PAZ_ISCTUTAR" << "ISKONTO_OZEL_DVZ" << "DVZ_TOPOTV" << "HESAPLANAN_KDV_DVZ"
               << "TEVKIFAT_TUTARI_DVZ";
            bm << "ISKONTO_OZELKUL" << "OTV_KULLAN" << "PAZ_KULLAN";
        }
    }

    void baslikYaz(std::initializer_list<Deger> d)
    {
        // Edits the existing header row. Columns not named keep their values, so several calls add
        // up.
        baslik->ensureEdit();
        yaz(*baslik, d);
        baslik->post();
    }
    void satir(std::initializer_list<Deger> d)
    {
        hareket->append();
        yaz(*hareket, d);
        hareket->post();
    }
    void kurEkle(const char* dvzbrm, double alis, double satis)
    {
        kur->append();
        yaz(*kur, {{"DVZBRM", dvzbrm}, {"DVZ_ALIS", alis}, {"DVZ_SATIS", satis}});
        kur->post();
    }

    // A mixed invoice of n lines: every line discount, special discounts, OTV on
    // every fifth line, withholding, footer discounts, premiums, four VAT rates;
    // with currencies the lines alternate between USD and EUR.
    void karisikFatura(int n, bool doviz)
    {
        // Set before any line is written, because the calculated-column handler reads it.
        dovizKullan = doviz;
        kurEkle("USD", 30, 32);
        kurEkle("EUR", 34, 35);
        baslikYaz({{"DVZBRM", doviz ? "USD" : ""}, {"CARI_ISK_KUL", "1"}, {"ISK_KUL1", "1"}, {"STOK_ISK_KUL", "1"},
                   {"ISKONTO_OZELKUL", "1"}, {"OTV_KULLAN", "1"}, {"TEVKIFAT_ORANI_1", 5},
                   {"TEVKIFAT_ORANI_2", 10}, {"ISK_KUL", "1"}, {"ISK_ORANI", 2}, {"TOPLAM_ISK_OZ", 10},
                   {"PAZ_KULLAN", "1"}, {"PAZ_URUNORAN", 1}, {"PAZ_ISCORAN", 3}});
        const double kdvOrani[] = {1, 10, 20, 0.5};
        const char* dvz[] = {"USD", "EUR"};
        for (int i = 0; i < n; ++i)
            satir({{"DVZBRM", doviz ? dvz[i % 2] : ""}, {"MIKTARI", 1.0 + i % 7}, {"MIKTARI2", 1},
                   {"KPB_FIYAT", 10.0 + (i % 97) * 1.37}, {"KDV_ORANI", kdvOrani[i % 4]}, {"CARI_ISK_ORAN", 5},
                   {"ISK_ORAN_1", i % 3 * 2.5}, {"STOK_ISK_ORAN", 1}, {"OTV_ORAN", i % 5 == 0 ? 10.0 : 0.0},
                   {"ISKONTO_OZEL", i % 11 == 0 ? 1.5 : 0}, {"BLSTKODU", i % 4 == 0 ? 0 : i + 1.0}});
    }

    // The data module's per-line operation: price conversion, the line, its calculated columns.
    void hrkIslemleri()
    {
        // Prices are converted first because the line amounts are worked out from them. The
        // calculated columns come last, as they depend on the finished line.
        BelgeHrKurAktar(ayar, *baslik, *hareket, *kur, dovizKullan, dovizeCevir, dovizHesaba);
        BelgeHrkIslemleri(ayar, *baslik, *hareket, *kur, *kdv, dovizKullan, dovizeCevir, dovizHesaba, tur);
        // Needed only on tables that did not accept the handler, since otherwise these columns
        // would never be filled.
        if (!hesapOlayi)
            BelgeHrHesaplananAlanlar(*baslik, *hareket, *kur, dovizKullan);
    }

    void topla()
    {
        // The totalling routine walks the lines and calls back for line work. The check inside the
        // callback holds it to having raised dolasiliyor by then. The footer has its own pair of
        // conversion switches, independent of those for the lines.
        BelgeHareketTopla(ayar, *baslik, *hareket, *kur, *kdv, *dvzTop, urunMatrah, iscMatrah, dolasiliyor,
                          pazarlama, dovizKullan, tur, [this] {
                              EXPECT_TRUE(dolasiliyor);
                              hrkIslemleri();
                          },
                          altDovizeCevir, altDovizHesaba);
    }

    // Positions a table on its n-th row (0-based).
    static void git(BelgeTablo& t, int n)
    {
        // Stops at the end when the table has n rows or fewer, and reports nothing, so a test must
        // ask for a row that exists. With n = 2 it goes to the first row and steps twice.
        t.first();
        for (int i = 0; i < n && !t.eof(); ++i)
            t.next();
    }

    TBelgeTuru tur;
    bool hesapOlayi = false;
    BelgeAyarlari ayar;
    bool dovizKullan = false;
    bool dovizeCevir = true;  // local amounts are the master
    bool dovizHesaba = false;
    bool altDovizeCevir = true;
    bool altDovizHesaba = false;
    // Starting at -1 makes a base that totalling never wrote distinguishable from a computed zero.
    long double urunMatrah = -1, iscMatrah = -1;
    bool dolasiliyor = false, pazarlama = false;
    // Empty until the constructor body fills them from the factory. This object owns the tables,
    // and the routines only get references.
    std::unique_ptr<BelgeTablo> baslik, hareket, kur, kdv, dvzTop;
};
