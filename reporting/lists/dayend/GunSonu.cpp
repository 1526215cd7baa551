/*
 * Builds two day-end lists from the accounting tables: the period's receipts and payments as rows
 * under numbered sections, and the balances of accounts, cash desks, papers and banks. Tablolar
 * has to define the fields of both memory tables first; Gunluk then fills one and returns its
 * totals by row code, which Bakiyeler needs for its closing rows in local money, and Kapat stores
 * the grand total found there. Both computations collect rows in a vector while their statements
 * run, then fill in group amounts, drop unwanted rows and write the rest. The row code ties it
 * together: it links a heading to its movements, picks the amount column and sets the order of the
 * daily list.
 */
#include "reporting/lists/dayend/GunSonu.h"

#include "accounts/CariToplamlari.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYazi.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Transaction.h"

#include <QVector>
#include <algorithm>
#include <cmath>
#include <optional>

namespace gunsonu {

namespace {

using Tutar = std::optional<double>;

// Falls back on the source text when ZtGenel1 is not set, so row texts can be made without the
// component.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
QString U(const char* s) { return QString::fromUtf8(s); }
QString buyuk(const QString& s) { return TZtGenelCmp::ZtUpperCase(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString metin(db::DataSet& d, const char* n) { return F(d, n).asString(); }
// Keeps a database null apart from zero, so that an amount that was not there can be written back
// as null.
Tutar tutar(db::DataSet& d, const char* n) {
    const db::Field& f = F(d, n);
    return f.isNull() ? Tutar() : Tutar(f.asFloat());
}
double sifir(const Tutar& t) { return t.value_or(0); }
// A null addend leaves the total as it is: null plus null stays null, null plus 5 gives 5. A sum
// over nothing but nulls can thus still be told from a sum of zero.
void ekle(Tutar& t, const Tutar& e) {
    if (e) t = sifir(t) + *e;
}

// Debit above credit "Borç", below "Alacak", equal "Sıfır", both rounded.
QString taraf(double b, double a, int ond) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(b, a, ond, T("Borç"), T("Alacak"))
                    : yardim::BorcAlacakHesapla(b, a, ond, U("Borç"), U("Alacak"), U("Sıfır"));
}

// A statement with its named parameters, read row by row.
class Sorgu {
public:
    explicit Sorgu(TZtAdConnection& B) : q_(B) { q_.name = QStringLiteral("Query_Q"); }
    QStringList Sql;
    QList<std::pair<QString, QVariant>> Param;
    // Pieces are joined in call order: the text with WHERE comes first, the AND conditions follow,
    // ORDER BY goes last. Both Sql and Param only grow, so a different statement needs a new
    // Sorgu.
    void kosul(const QString& s) { Sql << s; }
    void param(const QString& ad, const QVariant& v) { Param.append({ad, v}); }
    // Starts a transaction only when none is active on the query, so statements join one that is
    // already running. The returned reference is to q_, so the Sorgu has to outlive the reading of
    // its rows.
    TZtAdQuery& ac() {
        q_.close();
        q_.sql() = Sql;
        for (const auto& [ad, v] : Param) q_.paramByName(ad).setValue(v);
        if (!q_.transaction().active()) q_.transaction().start();
        q_.open();
        return q_;
    }

private:
    TZtAdQuery q_;
};

// ---- the daily rows

struct GSatir {
    QDate Tarihi;
    QString Aciklama;
    // A movement fills one of the two, chosen by gelirKodu from its code; the other stays null.
    Tutar Gelir, Gider;
    // Row code and sort key in one. A section heading has a multiple of ten and its movements the
    // number after it, such as 10 and 11 or 130 and 131. Codes 122 to 124 are the closing rows, 0
    // and 69 plain headings, 128 and 168 empty rows between blocks.
    int Durum = 0;
    bool Hareket = false, Master = false;
};

// Decides between Gelir and Gider. Purchase returns (140, 141) count as income beside sales, and
// sales returns (160, 161) fall on the other side beside purchases. A heading and its movements
// need the same answer, because the heading's amount is taken from the total of its movements.
bool gelirKodu(int d) { return (d >= 10 && d <= 61) || d == 130 || d == 131 || d == 140 || d == 141 || d == 170 || d == 171; }

// Leaves Hareket false, which is how Gunluk later recognises the rows to be given a section total.
// With master set, the row also survives the removal of rows without an amount.
GSatir baslik(int durum, const char* aciklama, bool master = false) {
    GSatir s;
    s.Durum = durum;
    s.Aciklama = T(aciklama);
    s.Master = master;
    return s;
}

// The date range and the recorded-by filter of every daily statement.
void ortakKosullar(const Secim& S, Sorgu& q) {
    // Adds AND conditions, so the statement must already have its WHERE and not yet its ORDER BY.
    // An invalid date leaves that end open; both ends are inclusive, so equal dates select a
    // single day.
    if (S.Tarih1.isValid()) {
        q.kosul(QStringLiteral("AND TARIHI >= :TARIH1"));
        q.param(QStringLiteral("TARIH1"), S.Tarih1);
    }
    if (S.Tarih2.isValid()) {
        q.kosul(QStringLiteral("AND TARIHI <= :TARIH2"));
        q.param(QStringLiteral("TARIH2"), S.Tarih2);
    }
    // A single blank stands for no filter on the recorder. Otherwise both sides are put in upper
    // case, so that the spelling of the choice need not match the record's.
    if (S.Kaydeden != QLatin1String(" ")) {
        q.kosul(QStringLiteral("AND UPPERTR(KAYDEDEN) = :KAYDEDEN"));
        q.param(QStringLiteral("KAYDEDEN"), buyuk(S.Kaydeden));
    }
}

enum class Tablo { Kasa, Cari, Belge, Banka };

// The money condition of a table; returns the amount column. A null flag is
// neither value, so a row with null flags counts once, in local money.
QString paraKosulu(const Secim& S, Tablo t, Sorgu& q, const char* hsisle = "DVZ_HSISLE_CR") {
    const auto birim = [&] {
        q.kosul(QStringLiteral("AND UPPERTR(DVZBRM) = :PARA"));
        q.param(QStringLiteral("PARA"), buyuk(S.ParaBirimi));
    };
    switch (t) {
    case Tablo::Kasa:
        if (S.Yerel()) {
            // Without COALESCE a comparison with null would be unknown and the record could drop
            // out of the local list too; as '' it differs from '0' and from '1' and is kept.
            q.kosul(QStringLiteral("AND (COALESCE(KPBDVZ, '') <> '0' OR COALESCE(DVZKUL, '') <> '1')"));
            return QStringLiteral("KPB_TUTAR");
        }
        q.kosul(QStringLiteral("AND KPBDVZ = '0' AND DVZKUL = '1'"));
        birim();
        return QStringLiteral("DOVIZ_TUTAR");
    case Tablo::Cari:
    case Tablo::Belge: {
        // hsisle matters for documents alone. It becomes part of the SQL text rather than a bound
        // value, so it has to be a column name.
        const QString bayrak = t == Tablo::Cari ? QStringLiteral("DVZ_HSISLE") : QString::fromLatin1(hsisle);
        if (S.Yerel()) {
            q.kosul(QStringLiteral("AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(%1, '') <> '1')").arg(bayrak));
            return t == Tablo::Cari ? QStringLiteral("TUTAR") : QStringLiteral("TOPLAM_GENEL");
        }
        q.kosul(QStringLiteral("AND DVZKUL = '1' AND %1 = '1'").arg(bayrak));
        birim();
        return t == Tablo::Cari ? QStringLiteral("DOVIZ") : QStringLiteral("TOPLAM_DOVIZ");
    }
    case Tablo::Banka:
        // Bank records are not split by flags: the account's type is compared with the currency,
        // in local money as well.
        q.kosul(QStringLiteral("AND UPPERTR(HESAP_TURU) = :PARA"));
        q.param(QStringLiteral("PARA"), buyuk(S.ParaBirimi));
        return QStringLiteral("TUTARI");
    }
    return {};
}

// The limit equals the width Tablolar gives ACIKLAMA; the two have to change together.
QString kes(const QString& s) { return s.left(100); }

// What both computations share: the connection, the choices, the gauge.
class Hesap {
public:
    // Holds references, not copies: the connection, the choices and the gauge must live as long as
    // the computation.
    Hesap(TZtAdConnection& B, const Secim& S, const Ilerleme& I) : b_(B), s_(S), i_(I) {}

protected:
    void basla(const char* m) {
        // Any of the three gauge functions may be left empty; the computation then runs without
        // that signal.
        if (i_.Basla) i_.Basla(T(m));
    }
    void azami(int n) {
        if (i_.Azami) i_.Azami(n);
    }
    void adim() {
        if (i_.Adim) i_.Adim();
    }

    TZtAdConnection& b_;
    const Secim& s_;
    const Ilerleme& i_;
};

class GunlukHesap : public Hesap {
public:
    using Hesap::Hesap;
    // Filled in the order the statements run, headings included. Gunluk sorts it at the end, so a
    // step need not care where its section belongs.
    QVector<GSatir> Satirlar;

    // Every row of the statement, with the gauge.
    void oku(Sorgu& q, const std::function<void(db::DataSet&)>& Satir) {
        // The gauge moves for a record even when Satir skips it, so that the steps add up to the
        // maximum set from the record count.
        TZtAdQuery& d = q.ac();
        azami(d.recordCount());
        for (d.first(); !d.eof(); d.next()) {
            Satir(d);
            adim();
        }
        d.close();
    }
    // The statement must select TARIHI. The amount lands in Gelir or Gider by the code, and a null
    // amount stays null.
    GSatir hareket(db::DataSet& d, int durum, const QString& aciklama, const Tutar& t) {
        GSatir s;
        s.Tarihi = F(d, "TARIHI").asDate();
        s.Aciklama = kes(aciklama);
        s.Durum = durum;
        s.Hareket = true;
        (gelirKodu(durum) ? s.Gelir : s.Gider) = t;
        return s;
    }

    // One statement serves two sections: receipts and payments come mixed by date and are told
    // apart by their code, 11 or 71, which the later sort uses to bring them under headings 10 and
    // 70.
    void kasa() {
        basla("Nakit Tahsilat / Tediyeler Hesaplanıyor...");
        Satirlar << baslik(10, "NAKİT TAHSİLATLAR") << baslik(70, "NAKİT TEDİYELER");
        Sorgu q(b_);
        q.kosul(QStringLiteral("SELECT TARIHI, IS_TURU, KASA_ADI, ACIKLAMA, KPB_TUTAR, DOVIZ_TUTAR FROM KASAHR WHERE BLKHKODU > 0"));
        // Both amount columns are selected above because which one counts is known only from this
        // call, after the statement's first piece has been added.
        const QString alan = paraKosulu(s_, Tablo::Kasa, q);
        ortakKosullar(s_, q);
        q.kosul(QStringLiteral("ORDER BY TARIHI, BLKHKODU"));
        oku(q, [&](db::DataSet& d) {
            // "0" is a receipt and "1" a payment; a record with any other value is left out.
            const int durum = metin(d, "IS_TURU") == QLatin1String("0") ? 11 : metin(d, "IS_TURU") == QLatin1String("1") ? 71 : -1;
            if (durum < 0) return;
            Satirlar << hareket(d, durum, metin(d, "KASA_ADI") + QStringLiteral(" - ") + metin(d, "ACIKLAMA"),
                                tutar(d, alan.toLatin1().constData()));
        });
    }
    // The heading gets bas and the movements bas + 1. The call with 30, "ÇEK" and "0" makes
    // heading 30 and rows 31 in Gelir; the one with 90 and "1" makes 90 and rows 91 in Gider.
    void cekSenet(const char* ilerleme, int bas, const char* adi, const char* tur, const char* tutarTuru) {
        basla(ilerleme);
        Satirlar << baslik(bas, adi);
        Sorgu q(b_);
        q.kosul(QStringLiteral("SELECT TARIHI, UNVANI, ADSOYAD, TUTAR, DOVIZ FROM CARIHR WHERE UPPERTR(IS_TURU) = :TUR AND TUTAR_TURU = :TT"));
        q.param(QStringLiteral("TUR"), U(tur));
        q.param(QStringLiteral("TT"), QString::fromLatin1(tutarTuru));
        const QString alan = paraKosulu(s_, Tablo::Cari, q);
        ortakKosullar(s_, q);
        q.kosul(QStringLiteral("ORDER BY TARIHI, BLCHKODU"));
        oku(q, [&](db::DataSet& d) {
            Satirlar << hareket(d, bas + 1, metin(d, "UNVANI") + QStringLiteral(" - ") + metin(d, "ADSOYAD"),
                                tutar(d, alan.toLatin1().constData()));
        });
    }
    // Gives either one row per slip or, with SlipHareket off, one row per bank account holding the
    // sum. It does not use oku, because the gauge here counts accounts and not records.
    void slipler() {
        basla("Slipler Hesaplanıyor...");
        Satirlar << baslik(20, "SLİPLER");
        Sorgu hesaplar(b_);
        // The currency is settled here by choosing the accounts, so the statement on their
        // movements needs no paraKosulu.
        hesaplar.kosul(QStringLiteral("SELECT BLBKKODU, BANKA_ADI FROM BANKA WHERE UPPERTR(HESAP_TURU) = :PARA "
                                      "ORDER BY BLBKKODU"));
        hesaplar.param(QStringLiteral("PARA"), buyuk(s_.ParaBirimi));
        TZtAdQuery& h = hesaplar.ac();
        azami(h.recordCount());
        for (h.first(); !h.eof(); h.next()) {
            const QString banka = metin(h, "BANKA_ADI");
            // Stays -1 when slips are listed one by one, and is not read in that case.
            qsizetype satir = -1;
            if (!s_.SlipHareket) {
                GSatir s;
                s.Aciklama = kes(banka);
                s.Durum = 21;
                s.Hareket = true;
                Satirlar << s;
                satir = Satirlar.size() - 1;
            }
            // Made anew for each account, since conditions and parameters would otherwise pile up
            // from the account before.
            Sorgu q(b_);
            q.kosul(QStringLiteral("SELECT TARIHI, ACIKLAMA, TUTARI FROM BANKAHR WHERE UPPERTR(IS_TURU) = :TUR "
                                   "AND BLBKKODU = :BLBKKODU AND TUTAR_TURU = '0'"));
            q.param(QStringLiteral("TUR"), U("SLİP"));
            q.param(QStringLiteral("BLBKKODU"), F(h, "BLBKKODU").value());
            ortakKosullar(s_, q);
            q.kosul(QStringLiteral("ORDER BY TARIHI, BLBHKODU"));
            TZtAdQuery& d = q.ac();
            for (d.first(); !d.eof(); d.next()) {
                // Slips of 100 and 50 give the account's single row 150. An account without slips
                // keeps a null Gelir and is dropped later unless Bakiyesiz is set.
                if (s_.SlipHareket) Satirlar << hareket(d, 21, banka + QStringLiteral(" / ") + metin(d, "ACIKLAMA"), tutar(d, "TUTARI"));
                else ekle(Satirlar[satir].Gelir, tutar(d, "TUTARI"));
            }
            d.close();
            adim();
        }
        h.close();
    }
    // Bank movements of the kinds Turler; Kod picks the row code of a record.
    void banka(const char* ilerleme, QList<int> basliklar, QStringList turler, const char* tutarTuru,
               const std::function<int(db::DataSet&)>& Kod) {
        // Writes the headings first, then one row per movement. It may serve two sections at once,
        // as with cash deposits and withdrawals, where Kod separates the records.
        basla(ilerleme);
        for (int b : basliklar) {
            // A new heading code needs its text here; a code that is not listed yields a null
            // pointer instead of a name.
            static const QHash<int, const char*> adlar{{80, "KREDİ KARTLARI"},     {50, "GELEN HAVALELER"},
                                                       {110, "GİDEN HAVALELER"},   {60, "BANKA NAKİT GİRİŞLERİ"},
                                                       {120, "BANKA NAKİT ÇIKIŞLARI"}};
            Satirlar << baslik(b, adlar.value(b));
        }
        Sorgu q(b_);
        QStringList yer;
        // Builds one placeholder per kind, so the three transfer kinds become :TUR0, :TUR1, :TUR2.
        // The kinds are compared with an upper-cased column and have to be passed in upper case.
        for (qsizetype i = 0; i < turler.size(); ++i) {
            yer << QStringLiteral(":TUR%1").arg(i);
            q.param(QStringLiteral("TUR%1").arg(i), turler[i]);
        }
        q.kosul(QStringLiteral("SELECT TARIHI, BANKA_ADI, ACIKLAMA, TUTARI, TUTAR_TURU FROM BANKAHR WHERE UPPERTR(IS_TURU) IN (%1)").arg(yer.join(QStringLiteral(", "))));
        // With a null tutarTuru both directions are read, and Kod has to look at TUTAR_TURU itself
        // to choose the code.
        if (tutarTuru) {
            q.kosul(QStringLiteral("AND TUTAR_TURU = :TT"));
            q.param(QStringLiteral("TT"), QString::fromLatin1(tutarTuru));
        }
        // The returned column name is not needed, as TUTARI is the amount in any currency.
        paraKosulu(s_, Tablo::Banka, q);
        ortakKosullar(s_, q);
        q.kosul(QStringLiteral("ORDER BY TARIHI, BLBHKODU"));
        oku(q, [&](db::DataSet& d) {
            Satirlar << hareket(d, Kod(d), metin(d, "BANKA_ADI") + QStringLiteral(" / ") + metin(d, "ACIKLAMA"),
                                tutar(d, "TUTARI"));
        });
    }
    // Uses the person's name when the title is empty. The statement must select UNVANI, ADISOYADI
    // and ACIKLAMA.
    static QString belgeMetni(db::DataSet& d) {
        const QString unvan = metin(d, "UNVANI");
        return (unvan.isEmpty() ? metin(d, "ADISOYADI") : unvan) + QStringLiteral(" / ") + metin(d, "ACIKLAMA");
    }
    void faturalar() {
        basla("Satışlar / Alışlar Hesaplanıyor...");
        // These headings are master rows, so they stay in the list even when their total is zero.
        Satirlar << baslik(130, "SATIŞ FATURALARI TOPLAMI", true) << baslik(140, "ALIŞTAN İADELER TOPLAMI", true)
                 << baslik(150, "ALIŞ FATURALARI TOPLAMI", true) << baslik(160, "SATIŞTAN İADELER TOPLAMI", true);
        Sorgu q(b_);
        q.kosul(QStringLiteral("SELECT TARIHI, FATDURUM, UNVANI, ADISOYADI, ACIKLAMA, TOPLAM_GENEL, TOPLAM_DOVIZ FROM FATURA "
                               "WHERE BLFTKODU > 0 AND COALESCE(IPTAL, '') IN ('0', '') "
                               "AND CARIHR_ISLE = '1'"));
        const QString alan = paraKosulu(s_, Tablo::Belge, q);
        ortakKosullar(s_, q);
        q.kosul(QStringLiteral("ORDER BY ALIS_SATIS, TARIHI, BLFTKODU"));
        oku(q, [&](db::DataSet& d) {
            const int fd = F(d, "FATDURUM").asInteger();
            // 0 and 2 are sales, 5 a purchase return, 4 a purchase; whatever else passes the
            // filter counts as a sales return.
            const int durum = fd == 0 || fd == 2 ? 131 : fd == 5 ? 141 : fd == 4 ? 151 : 161;
            Satirlar << hareket(d, durum, belgeMetni(d), tutar(d, alan.toLatin1().constData()));
        });
    }
    void irsaliyeler() {
        basla("İrsaliyeler Hesaplanıyor...");
        Satirlar << baslik(170, "GİDEN İRSALİYELER TOPLAMI", true) << baslik(180, "GELEN İRSALİYELER TOPLAMI", true);
        Sorgu q(b_);
        q.kosul(QStringLiteral("SELECT TARIHI, GELEN_GIDEN, UNVANI, ADISOYADI, ACIKLAMA, TOPLAM_GENEL, TOPLAM_DOVIZ FROM IRSALIYE "
                               "WHERE BLIRKODU > 0 AND CARIHR_ISLE = '1'"));
        const QString alan = paraKosulu(s_, Tablo::Belge, q);
        ortakKosullar(s_, q);
        q.kosul(QStringLiteral("ORDER BY GELEN_GIDEN, TARIHI, BLIRKODU"));
        oku(q, [&](db::DataSet& d) {
            // "0" marks an outgoing delivery note; any other value is taken as incoming.
            Satirlar << hareket(d, metin(d, "GELEN_GIDEN") == QLatin1String("0") ? 171 : 181, belgeMetni(d),
                                tutar(d, alan.toLatin1().constData()));
        });
    }

    // Adds up the movements by code, recognised by a last digit of 1. It reads the column that
    // gelirKodu names, the same one hareket filled, and takes a null amount as zero.
    Toplamlar toplamlar() const {
        Toplamlar t;
        for (const GSatir& s : Satirlar)
            if (s.Durum % 10 == 1) t[s.Durum] += sifir(gelirKodu(s.Durum) ? s.Gelir : s.Gider);
        return t;
    }
};

void gunlukYaz(db::MemDataSet& G, const QVector<GSatir>& Satirlar) {
    const auto deger = [](const Tutar& t) { return t ? QVariant(*t) : QVariant(); };
    for (const GSatir& s : Satirlar) {
        G.append();
        // Rows without a date, such as headings and closing rows, leave TARIHI unset; null amounts
        // are likewise written as null and not as zero.
        if (s.Tarihi.isValid()) F(G, "TARIHI").setValue(s.Tarihi);
        F(G, "ACIKLAMA").setValue(s.Aciklama);
        F(G, "GELIR").setValue(deger(s.Gelir));
        F(G, "GIDER").setValue(deger(s.Gider));
        F(G, "DURUM").setValue(s.Durum);
        F(G, "HAREKET").setValue(s.Hareket);
        F(G, "MASTER").setValue(s.Master);
        G.post();
    }
}

// ---- the balance rows

struct BSatir {
    QString Aciklama;
    // Bakiye carries no sign when tamamla works it out; Btr says which side it is on.
    Tutar Borc, Alacak, Bakiye;
    // Missing on the closing rows, so code that looks at the group has to test for it first.
    std::optional<int> Durum;
    QString Btr;
    bool Master = false, Hareket = false;
};

// Clears what an earlier run left, so a repeated computation replaces the rows. The fields must
// have been defined by Tablolar.
void ac(db::MemDataSet& d) {
    if (!d.active()) d.open();
    d.emptyDataSet();
}

} // namespace

// Closes each table before redefining its fields, and has to run before Gunluk and Bakiyeler,
// which write to these fields by name.
void Tablolar(db::MemDataSet& G, db::MemDataSet& B) {
    using db::FieldType;
    G.close();
    G.clearFields();
    G.addField(QStringLiteral("TARIHI"), FieldType::Date);
    G.addField(QStringLiteral("ACIKLAMA"), FieldType::String, 100);
    G.addField(QStringLiteral("GELIR"), FieldType::Float);
    G.addField(QStringLiteral("GIDER"), FieldType::Float);
    G.addField(QStringLiteral("DURUM"), FieldType::Integer);
    G.addField(QStringLiteral("HAREKET"), FieldType::Boolean);
    G.addField(QStringLiteral("MASTER"), FieldType::Boolean);
    G.addField(QStringLiteral("BSL_TARIH"), FieldType::Date);
    G.addField(QStringLiteral("BTS_TARIH"), FieldType::Date);
    B.close();
    B.clearFields();
    B.addField(QStringLiteral("ACIKLAMA"), FieldType::String, 100);
    B.addField(QStringLiteral("BORC"), FieldType::Float);
    B.addField(QStringLiteral("ALACAK"), FieldType::Float);
    B.addField(QStringLiteral("MASTER"), FieldType::Boolean);
    B.addField(QStringLiteral("DURUM"), FieldType::Integer);
    B.addField(QStringLiteral("BAKIYE"), FieldType::Float);
    // Six characters hold "Alacak", the longest of the three side words as written here.
    B.addField(QStringLiteral("BTR"), FieldType::String, 6);
    B.addField(QStringLiteral("HAREKET"), FieldType::Boolean);
}

// Reads the movements, totals them, fills the headings, adds the closing rows, then sorts, filters
// and writes. The order matters: totals are taken before filtering, so hiding a section's
// movements changes neither its heading nor the returned totals.
Toplamlar Gunluk(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& G, const Ilerleme& I) {
    ac(G);
    GunlukHesap h(Baglanti, S, I);
    try {
        h.kasa();
        h.cekSenet("Alınan Çekler Hesaplanıyor...", 30, "ALINAN ÇEKLER", "ÇEK", "0");
        h.cekSenet("Alınan Senetler Hesaplanıyor...", 40, "ALINAN SENETLER", "SENET", "0");
        h.cekSenet("Verilen Çekler Hesaplanıyor...", 90, "VERİLEN ÇEKLER", "ÇEK", "1");
        h.cekSenet("Verilen Senetler Hesaplanıyor...", 100, "VERİLEN SENETLER", "SENET", "1");
        h.slipler();
        h.banka("Kredi Kartları Hesaplanıyor...", {80}, {U("KREDİ KARTI")}, "1", [](db::DataSet&) { return 81; });
        const QStringList havale{QStringLiteral("HAVALE"), QStringLiteral("EFT"), QStringLiteral("DEKONT")};
        h.banka("Gelen Havaleler Hesaplanıyor...", {50}, havale, "0", [](db::DataSet&) { return 51; });
        h.banka("Giden Havaleler Hesaplanıyor...", {110}, havale, "1", [](db::DataSet&) { return 111; });
        // Reads both directions in one pass: "0" becomes a deposit, 61, and the rest withdrawals,
        // 121.
        h.banka("Banka Nakit Hareketleri Hesaplanıyor...", {60, 120}, {U("NAKİT")}, nullptr,
                [](db::DataSet& d) { return metin(d, "TUTAR_TURU") == QLatin1String("0") ? 61 : 121; });
        h.faturalar();
        h.irsaliyeler();
    } catch (...) {
        // After an error the rows read so far are still written, unsorted and with empty headings,
        // and the exception goes on to the caller.
        gunlukYaz(G, h.Satirlar);
        throw;
    }

    QVector<GSatir>& r = h.Satirlar;
    const Toplamlar t = h.toplamlar();
    // A heading takes the total of the code after it: 130 shows the sum of the rows 131. The
    // closing rows are added after this loop and so are not touched by it.
    for (GSatir& s : r)
        if (!s.Hareket && s.Durum % 10 == 0 && s.Durum >= 10 && s.Durum <= 180)
            (gelirKodu(s.Durum) ? s.Gelir : s.Gider) = t.value(s.Durum + 1);
    const auto top = [&t](std::initializer_list<int> k) {
        double v = 0;
        for (int c : k) v += t.value(c);
        return v;
    };
    GSatir genel = baslik(122, "GENEL TOPLAM", true);
    // Only money received and paid enters the grand total; invoices and delivery notes (131 to
    // 181) are left out.
    genel.Gelir = top({11, 21, 31, 41, 51, 61});
    genel.Gider = top({71, 81, 91, 101, 111, 121});
    r << genel;
    // The surplus goes to one side as a positive number: 500 received and 700 paid gives 200 under
    // Gider. When they are equal both stay null, and the row is kept because it is a master row.
    const double b = *genel.Gelir - *genel.Gider;
    GSatir bakiye = baslik(123, "BAKİYE", true);
    if (b > 0) bakiye.Gelir = b;
    else if (b < 0) bakiye.Gider = -b;
    r << bakiye;
    // The same calculation for cash alone, receipts 11 against payments 71.
    const double c = t.value(11), p = t.value(71);
    GSatir kasa = baslik(124, "KASA(LAR) BAKİYESİ (Nakit Tahs. - Nakit Tediyeler)", true);
    if (c > p) kasa.Gelir = c - p;
    else if (c < p) kasa.Gider = p - c;
    // Code 0 sorts ahead of the first section, and 69 falls between the last receipts (61) and the
    // first payments (70).
    r << kasa << baslik(0, "TAHSİLATLAR", true) << baslik(69, "TEDİYELER", true);
    // Empty rows that separate blocks: 128 comes after the closing rows and before invoices, 168
    // between invoices and delivery notes. Being master rows, they are not removed for lack of an
    // amount.
    for (int ara : {128, 168}) {
        GSatir s;
        s.Durum = ara;
        s.Master = s.Hareket = true;
        r << s;
    }
    // The sort must be stable: rows of one code keep the order in which their statement returned
    // them, by date where it was sorted so.
    std::stable_sort(r.begin(), r.end(), [](const GSatir& a, const GSatir& b) { return a.Durum < b.Durum; });

    // Lists movement codes only. A code not found here counts as shown, so headings keep their
    // totals when their movements are hidden.
    const QHash<int, bool> goster{{11, S.Kasa},   {71, S.Kasa},     {21, S.Slip},       {31, S.AlCek},
                                  {41, S.AlSen},  {51, S.GlHvl},    {61, S.BankaNakit}, {121, S.BankaNakit},
                                  {81, S.KKarti}, {91, S.VrCek},    {101, S.VrSen},     {111, S.GdHvl},
                                  {131, S.Fatura}, {141, S.Fatura}, {151, S.Fatura},    {161, S.Fatura},
                                  {171, S.Irsaliye}, {181, S.Irsaliye}};
    r.removeIf([&goster](const GSatir& s) { return !goster.value(s.Durum, true); });
    // Unless Bakiyesiz is set, rows with no positive amount go. Null counts as zero here; master
    // rows and code 0 are exempt.
    if (!S.Bakiyesiz)
        r.removeIf([](const GSatir& s) { return sifir(s.Gelir) <= 0 && sifir(s.Gider) <= 0 && s.Durum > 0 && !s.Master; });
    gunlukYaz(G, r);
    G.first();
    return t;
}

namespace {

class BakiyeHesap : public Hesap {
public:
    using Hesap::Hesap;
    QVector<BSatir> Satirlar;

    int ond() const { return s_.Yerel() ? s_.KpbOnd : s_.DvzOnd; }
    // Goes inside the SUM, so it is applied to each amount before adding and not to the finished
    // total. With two digits, TUTAR becomes SAYIYUVARLA(TUTAR, 2, 0).
    QString yuvarla(const QString& alan) const {
        return QStringLiteral("SAYIYUVARLA(%1, %2, 0)").arg(alan).arg(ond());
    }
    // Borc 300 and Alacak 500 give Bakiye 200 on the "Alacak" side. With tekTaraf the caller's
    // Bakiye is kept, which lets it stay null when there was nothing to add up.
    void tamamla(BSatir& s, bool tekTaraf = false) {
        if (!tekTaraf) s.Bakiye = std::fabs(sifir(s.Borc) - sifir(s.Alacak));
        s.Btr = taraf(sifir(s.Borc), sifir(s.Alacak), s_.KpbOnd);
    }
    static BSatir grup(int durum, const char* aciklama) {
        BSatir s;
        s.Durum = durum;
        s.Aciklama = T(aciklama);
        return s;
    }
    // The sums of BORC and ALACAK of one statement (null when it has none).
    std::pair<Tutar, Tutar> topla(Sorgu& q) {
        // An aggregate without GROUP BY returns exactly one row, so no loop is needed. The
        // statement has to name its columns BORC and ALACAK, and both are copied out before the
        // query closes.
        TZtAdQuery& d = q.ac();
        std::pair<Tutar, Tutar> r{tutar(d, "BORC"), tutar(d, "ALACAK")};
        d.close();
        return r;
    }

    // Makes a single row with its amounts complete, so Bakiyeler does not fill it again from
    // detail rows.
    void cariler() {
        basla("Cari Bakiyeleri Hesaplanıyor...");
        BSatir s = grup(10, "CARİ BAKİYELERİ");
        // one grouped statement of the sums CariHareketTopla gives per account
        const QMap<double, std::pair<double, double>> hesaplar =
            CariToplamlari(b_, s_.Yerel(), s_.Yerel() ? QString() : s_.ParaBirimi);
        azami(int(hesaplar.size()));
        double borc = 0, alacak = 0;
        for (const auto& [b, a] : hesaplar.values()) {
            // Each account is netted first and then added to its own side. Accounts of 500/200 and
            // 100/400 give Borc 300 and Alacak 300, not the raw sums of 600 each.
            if (b > a) borc += b - a;
            else if (a > b) alacak += a - b;
            adim();
        }
        s.Borc = borc;
        s.Alacak = alacak;
        tamamla(s);
        Satirlar << s;
    }
    void kasalar() {
        basla("Kasa Bakiyeleri Hesaplanıyor...");
        // The group row has no amounts yet; Bakiyeler sets them from the rows with code 21.
        Satirlar << grup(20, "KASA BAKİYELERİ");
        Sorgu k(b_);
        k.kosul(QStringLiteral("SELECT KASA_ADI FROM KASA ORDER BY KASA_ADI"));
        TZtAdQuery& d = k.ac();
        azami(d.recordCount());
        for (d.first(); !d.eof(); d.next()) {
            Sorgu q(b_);
            QString alan = s_.Yerel() ? QStringLiteral("KPB_TUTAR") : QStringLiteral("DOVIZ_TUTAR");
            // A CASE without ELSE yields null for the other direction, so a side with no records
            // comes out as null and not as zero.
            q.kosul(QStringLiteral("SELECT SUM(CASE WHEN IS_TURU = '0' THEN %1 END) AS BORC, "
                                   "SUM(CASE WHEN IS_TURU = '1' THEN %1 END) AS ALACAK FROM KASAHR "
                                   "WHERE UPPERTR(KASA_ADI) = :KASA")
                        .arg(yuvarla(alan)));
            q.param(QStringLiteral("KASA"), buyuk(metin(d, "KASA_ADI")));
            // Called for its condition alone; the amount column had to be chosen earlier because
            // it stands in the SELECT.
            paraKosulu(s_, Tablo::Kasa, q);
            BSatir s = grup(21, "");
            s.Aciklama = metin(d, "KASA_ADI");
            s.Hareket = true;
            std::tie(s.Borc, s.Alacak) = topla(q);
            tamamla(s);
            Satirlar << s;
            adim();
        }
        d.close();
    }
    void cekler() {
        // Each entry becomes one total row without details. Customers' papers are claims and go to
        // Borc, one's own unpaid papers go to Alacak.
        const struct {
            int durum;
            const char *adi, *evrakDurumu, *evrakTuru;
            bool borc;
        } gruplar[] = {{30, "PORTFÖYDEKİ ÇEKLER", "PORTFÖY", "MÜŞTERİ ÇEKİ", true},
                       {40, "PORTFÖYDEKİ SENETLER", "PORTFÖY", "MÜŞTERİ SENEDİ", true},
                       {50, "ÖDENMEYEN ÇEKLERİM", "ÖDENMEDİ", "KENDİ ÇEKİM", false},
                       {60, "ÖDENMEYEN SENETLERİM", "ÖDENMEDİ", "KENDİ SENEDİM", false}};
        for (const auto& g : gruplar) {
            Sorgu q(b_);
            q.kosul(QStringLiteral("SELECT SUM(%1) AS TUTAR FROM CEKSENET WHERE UPPERTR(EVRAK_DURUMU) = :DURUM "
                                   "AND UPPERTR(EVRAK_TURU) = :TUR")
                        .arg(yuvarla(s_.Yerel() ? QStringLiteral("KPB_TUTAR") : QStringLiteral("DVZ_TUTAR"))));
            q.param(QStringLiteral("DURUM"), U(g.evrakDurumu));
            q.param(QStringLiteral("TUR"), U(g.evrakTuru));
            if (s_.Yerel()) q.kosul(QStringLiteral("AND KPBDVZ = '1'"));
            else {
                q.kosul(QStringLiteral("AND KPBDVZ = '0' AND UPPERTR(DVZBRM) = :PARA"));
                q.param(QStringLiteral("PARA"), buyuk(s_.ParaBirimi));
            }
            TZtAdQuery& d = q.ac();
            const Tutar t = tutar(d, "TUTAR");
            d.close();
            BSatir s = grup(g.durum, g.adi);
            (g.borc ? s.Borc : s.Alacak) = t;
            // Set before tamamla, which leaves it alone here and only works out the side. Without
            // matching papers it stays null.
            s.Bakiye = t;
            tamamla(s, true);
            Satirlar << s;
        }
    }
    // One bank step: the group row, then a row per account of the report's money.
    void banka(const char* ilerleme, int durum, const char* adi, const QString& borc, const QString& alacak,
               bool tekTaraf, const std::function<void(Sorgu&)>& Param) {
        basla(ilerleme);
        Satirlar << grup(durum, adi);
        Sorgu h(b_);
        h.kosul(QStringLiteral("SELECT BLBKKODU, BANKA_ADI, HESAP_TURU FROM BANKA ORDER BY BLBKKODU"));
        TZtAdQuery& d = h.ac();
        azami(d.recordCount());
        for (d.first(); !d.eof(); d.next()) {
            if (metin(d, "HESAP_TURU") == s_.ParaBirimi) {
                Sorgu q(b_);
                // A step that has one side still selects both columns, because topla reads both;
                // the cast gives the empty one a type.
                const auto toplam = [this](const QString& k) {
                    return k.isEmpty() ? QStringLiteral("CAST(NULL AS DOUBLE PRECISION)")
                                       : QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(k, yuvarla(QStringLiteral("TUTARI")));
                };
                q.kosul(QStringLiteral("SELECT %1 AS BORC, %2 AS ALACAK FROM BANKAHR WHERE BLBKKODU = :BLBKKODU")
                            .arg(toplam(borc), toplam(alacak)));
                q.param(QStringLiteral("BLBKKODU"), F(d, "BLBKKODU").value());
                // Binds the names used in the borc and alacak conditions, so the two arguments
                // have to agree.
                Param(q);
                BSatir s = grup(durum + 1, "");
                s.Aciklama = metin(d, "BANKA_ADI");
                s.Hareket = true;
                std::tie(s.Borc, s.Alacak) = topla(q);
                // The balance is the filled side as it stands, null included, instead of a
                // difference.
                if (tekTaraf) s.Bakiye = borc.isEmpty() ? s.Alacak : s.Borc;
                tamamla(s, tekTaraf);
                Satirlar << s;
            }
            // Outside the condition, because the gauge's maximum counts the accounts of other
            // currencies too.
            adim();
        }
        d.close();
    }
    void bankalar() {
        const bool vade = s_.Vade.isValid();
        // The parameter is bound only when the due date is valid, which is also when the
        // conditions below mention :VADE.
        const auto vadeParam = [this, vade](Sorgu& q) {
            if (vade) q.param(QStringLiteral("VADE"), s_.Vade);
        };
        const QString kadar = vade ? QStringLiteral("VADE <= :VADE") : QStringLiteral("1 = 1");
        // With a due date, a slip due on or before it counts in the bank balance (70) and a later
        // one under slip claims (110), so it is not counted twice. Credit card debts are divided
        // the same way between 70 and 120.
        const QString sonra = vade ? QStringLiteral(" AND VADE > :VADE") : QString();
        const QString cs = QStringLiteral("IS_TURU IN ('Çek', 'Senet')");
        // COALESCE keeps records without a kind: NOT IN on a null would be unknown and lose them.
        // Cheques and notes count by their state, these others by due date.
        const QString diger = QStringLiteral("COALESCE(IS_TURU, '') NOT IN ('Çek', 'Senet')");
        banka("Banka Bakiyeleri Hesaplanıyor...", 70, "BANKA BAKİYELERİ",
              QStringLiteral("TUTAR_TURU = '0' AND ((%1 AND CS_DURUMU = 'Tahsil Edildi') OR (%2 AND %3))").arg(cs, diger, kadar),
              QStringLiteral("TUTAR_TURU = '1' AND ((%1 AND CS_DURUMU = 'Ödendi') OR (%2 AND %3))").arg(cs, diger, kadar),
              false, vadeParam);
        const auto yok = [](Sorgu&) {};
        banka("Takastaki Müşteri Çekleri Hesaplanıyor...", 80, "TAKASTAKİ MÜŞTERİ ÇEKLERİ",
              QStringLiteral("TUTAR_TURU = '0' AND IS_TURU = 'Çek' AND CS_DURUMU = 'Bankada'"), {}, false, yok);
        banka("Takastaki Müşteri Senetleri Hesaplanıyor...", 90, "TAKASTAKİ MÜŞTERİ SENETLERİ",
              QStringLiteral("TUTAR_TURU = '0' AND IS_TURU = 'Senet' AND CS_DURUMU = 'Bankada'"), {}, false, yok);
        banka("Takastaki Kendi Çeklerim Hesaplanıyor...", 100, "TAKASTAKİ KENDİ ÇEKLERİM", {},
              QStringLiteral("TUTAR_TURU = '1' AND IS_TURU = 'Çek' AND CS_DURUMU = 'Banka İşlemli'"), true, yok);
        // The inner function is handed back and runs after this one has returned, so it captures
        // by value; tur must point to text that lasts, as the literals do.
        const auto turParam = [vadeParam](const char* tur) {
            return [vadeParam, tur](Sorgu& q) {
                q.param(QStringLiteral("TUR"), U(tur));
                vadeParam(q);
            };
        };
        banka("Banka Slip Alacakları Hesaplanıyor...", 110, "SLİP ALACAKLARI",
              QStringLiteral("TUTAR_TURU = '0' AND UPPERTR(IS_TURU) = :TUR") + sonra, {}, true, turParam("SLİP"));
        banka("Banka Kredi Kartı Borçları Hesaplanıyor...", 120, "KREDİ KARTI BORÇLARI", {},
              QStringLiteral("TUTAR_TURU = '1' AND UPPERTR(IS_TURU) = :TUR") + sonra, true, turParam("KREDİ KARTI"));
    }
    void taksitler() {
        basla("Ödenmeyen Taksit Hareketleri Hesaplanıyor...");
        Sorgu q(b_);
        const QString alan = yuvarla(s_.Yerel() ? QStringLiteral("TUTAR") : QStringLiteral("DOVIZ"));
        // An instalment whose ODEDI is null counts as unpaid.
        q.kosul(QStringLiteral("SELECT SUM(CASE WHEN TUTAR_TURU = '0' THEN %1 END) AS BORC, "
                               "SUM(CASE WHEN TUTAR_TURU = '1' THEN %1 END) AS ALACAK FROM CARIHR "
                               "WHERE TAKSIT = '1' AND COALESCE(ODEDI, '') <> '1'")
                    .arg(alan));
        // in foreign money only the chosen money's instalments
        paraKosulu(s_, Tablo::Cari, q);
        BSatir s = grup(11, "TAKSİT HAREKETLERİ");
        // Marked as a detail so that the amount is shown but stays out of the grand total, which
        // adds group rows only. It also disappears when details are switched off.
        s.Hareket = true;
        std::tie(s.Borc, s.Alacak) = topla(q);
        tamamla(s);
        // Looks for the accounts row (10) to place this one right below it; if there is none, the
        // row goes to the end.
        qsizetype yer = 0;
        while (yer < Satirlar.size() && Satirlar[yer].Durum != 10) ++yer;
        Satirlar.insert(yer < Satirlar.size() ? yer + 1 : Satirlar.size(), s);
    }
};

void bakiyeYaz(db::MemDataSet& B, const QVector<BSatir>& Satirlar) {
    const auto deger = [](const Tutar& t) { return t ? QVariant(*t) : QVariant(); };
    for (const BSatir& s : Satirlar) {
        B.append();
        F(B, "ACIKLAMA").setValue(s.Aciklama);
        F(B, "BORC").setValue(deger(s.Borc));
        F(B, "ALACAK").setValue(deger(s.Alacak));
        F(B, "MASTER").setValue(s.Master);
        if (s.Durum) F(B, "DURUM").setValue(*s.Durum);
        F(B, "BAKIYE").setValue(deger(s.Bakiye));
        F(B, "BTR").setValue(s.Btr);
        F(B, "HAREKET").setValue(s.Hareket);
        B.post();
    }
}

} // namespace

// Needs the totals Gunluk returned, used for the closing rows in local money. Groups are completed
// from their details before details or empty rows are removed, and the grand total comes after
// that.
void Bakiyeler(TZtAdConnection& Baglanti, const Secim& S, const Toplamlar& G, db::MemDataSet& B, const Ilerleme& I) {
    ac(B);
    BakiyeHesap h(Baglanti, S, I);
    try {
        h.cariler();
        h.kasalar();
        h.cekler();
        h.bankalar();
        h.taksitler();
    } catch (...) {
        // Keeps what was read before the error. Group rows that depend on their details, such as
        // 20 and 70, still have no amounts at this point.
        bakiyeYaz(B, h.Satirlar);
        throw;
    }
    QVector<BSatir>& r = h.Satirlar;
    QHash<int, std::pair<double, double>> detay;
    for (const BSatir& s : r)
        if (s.Hareket && s.Durum) {
            auto& d = detay[*s.Durum];
            d.first += sifir(s.Borc);
            d.second += sifir(s.Alacak);
        }
    // Only the listed groups are filled from the details with the next code. Cash desks of 100/40
    // and 50/80 give group 20 Borc 150, Alacak 120 and balance 30. Code 10 is left out on purpose
    // of the list, as its amounts are its own and row 11 would overwrite them.
    for (BSatir& s : r)
        if (!s.Hareket && s.Durum && QList<int>{20, 70, 80, 90, 100, 110, 120}.contains(*s.Durum)) {
            const auto d = detay.value(*s.Durum + 1);
            s.Borc = d.first;
            s.Alacak = d.second;
            h.tamamla(s);
        }
    if (!S.Detay) r.removeIf([](const BSatir& s) { return s.Hareket; });
    // Drops null as well as zero balances. A group with 300 on both sides thus leaves both columns
    // of the grand total, but not their difference. The closing rows are added later and are not
    // affected.
    if (!S.BakiyesizHesap) r.removeIf([](const BSatir& s) { return !(sifir(s.Bakiye) > 0); });

    double borc = 0, alacak = 0;
    // Details are skipped because their amounts are already in the group rows.
    for (const BSatir& s : r)
        if (!s.Hareket) borc += sifir(s.Borc), alacak += sifir(s.Alacak);
    BSatir genel;
    genel.Aciklama = T("GENEL TOPLAM");
    genel.Master = true;
    genel.Borc = borc;
    genel.Alacak = alacak;
    h.tamamla(genel);
    r << genel;

    if (S.Yerel()) {
        const QString btr = S.DununBtr;
        BSatir dun;
        dun.Aciklama = T("DÜNÜN BAKİYESİ");
        dun.Master = true;
        if (btr == U("Borç")) dun.Borc = S.DununBakiye;
        else if (btr == QLatin1String("Alacak")) dun.Alacak = S.DununBakiye;
        h.tamamla(dun);
        BSatir fat;
        fat.Aciklama = T("SATIŞ / ALIŞ FATURALARI");
        fat.Master = true;
        // The sides follow gelirKodu: sales and purchase returns against purchases and sales
        // returns.
        fat.Borc = G.value(131) + G.value(141);
        fat.Alacak = G.value(151) + G.value(161);
        h.tamamla(fat);
        BSatir irs;
        irs.Aciklama = T("GİDEN / GELEN İRSALİYELER");
        irs.Master = true;
        irs.Borc = G.value(171);
        irs.Alacak = G.value(181);
        h.tamamla(irs);
        // Turns yesterday's unsigned balance and its side into a signed number, negative for
        // "Alacak".
        const double y = btr == U("Sıfır") ? 0 : btr == QLatin1String("Alacak") ? -S.DununBakiye : S.DununBakiye;
        // Compares the balance found with the one expected from yesterday plus the day's
        // documents. Groups of 1500 and 300 give 1200; yesterday 1000 on the debit side, sales 400
        // and purchases 150 give 1250; the row then shows 50 on the "Alacak" side.
        const double d = (borc - alacak) - (y + G.value(131) + G.value(141) + G.value(171) - G.value(151) -
                                           G.value(161) - G.value(181));
        BSatir fark;
        fark.Aciklama = T("FARK");
        fark.Master = true;
        // Set directly, since tamamla would work out the balance from Borc and Alacak, which are
        // null in this row.
        fark.Bakiye = std::fabs(d);
        fark.Btr = d > 0 ? T("Borç") : d < 0 ? T("Alacak") : T("Sıfır");
        r << dun << fat << irs << fark;
    }
    bakiyeYaz(B, r);
    B.first();
}

// Returns false and writes nothing when the balance list is closed or has no grand total. The
// search uses the translated text, so the language must be the one Bakiyeler wrote with. A
// successful locate leaves B on that row, from which the values are then read.
bool Kapat(db::DataSet& B, db::DataSet& Ayar2) {
    if (!B.active() || !B.locate(QStringLiteral("ACIKLAMA"), T("GENEL TOPLAM"))) return false;
    if (!Ayar2.active()) Ayar2.open();
    // the one row is made by the first closing
    if (!Ayar2.editing()) Ayar2.isEmpty() ? Ayar2.append() : Ayar2.edit();
    F(Ayar2, "GUNSONU_BAKIYE").setValue(F(B, "BAKIYE").value());
    F(Ayar2, "GUNSONU_BTR").setValue(F(B, "BTR").value());
    Ayar2.post();
    return true;
}

} // namespace gunsonu
