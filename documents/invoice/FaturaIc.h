#pragma once
// Small helpers shared by the parts of the invoice data module.
#include "documents/invoice/D_FaturaU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeHesapU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/DataSetTablo.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"

#include <QHash>
#include <array>
#include <optional>

// The save's draws go through its own transaction: generators stand outside
// transactions, so a draw there commits nothing and costs no transaction of
// its own, and the save's one commit ends it. The general key query is lent
// to it for the save (the other modules draw through that one) and given back;
// the invoice's key queries follow the hold in AnahtarSorgusu.
struct TD_Fatura::AnahtarIslemi {
    db::Transaction& tr;
    TZtAdQuery& genel;
    db::Transaction* onceki;
    AnahtarIslemi(db::Transaction& t, TZtAdQuery& g) : tr(t), genel(g), onceki(&g.transaction()) {
        if (!tr.active()) tr.start();
        if (!genel.active()) genel.setTransaction(&tr);
    }
    ~AnahtarIslemi() {
        try {
            if (!genel.active()) genel.setTransaction(onceki);
        } catch (...) {
        }
    }
};

namespace fatura {

using finans::F;
using finans::Metin;
using finans::T;
inline QString U(const char* s) { return QString::fromUtf8(s); }
inline bool bir(db::DataSet& d, const char* n) { return Metin(d, n) == QLatin1String("1"); }
inline double sayi(db::DataSet& d, const char* n) { return F(d, n).asFloat(); }
// The document settings of AYAR (rounding, currencies, discounts).
inline BelgeAyarlari belgeAyarlari() {
    DataSetTablo a(D_Genel->Ayar_Ds);
    return BelgeAyarlari::fromAyar(a);
}
// A setting of AYAR; empty when the row is not there.
QString ayar(const char* Ad);
inline bool ayarBir(const char* Ad) { return ayar(Ad) == QLatin1String("1"); }
int ayarSayi(const char* Ad);
// Rounded half-up to the decimals.
double yuvarla(double v, int Ondalik);
// The form's hook, only while the form is open.
inline IFaturaFormu* form() { return FaturaFormuAktif ? K_FaturaF : nullptr; }
// A message box answered by the message hook first (Windows flags).
inline int kutu(const QString& Metin, const char* Baslik, int Bayraklar) { return finans::Kutu(Metin, Baslik, Bayraklar); }
// Yes/No; NoDefault puts the default on the second button.
bool evet(const QString& Metin, bool HayirVarsayilan);
// Shows the message (caption "Dikkat"), focuses the form's control, aborts silently.
[[noreturn]] void reddet(const QString& Metin, const char* Kontrol = nullptr, const char* Baslik = "Dikkat",
                         int Ikon = 0x40);
// Reopens a query on a statement with bound values.
using belge::ac;
// A key written as the statements write it.
QString anahtarMetni(double v);
// Appends a copy of every row of Source to Target (same-named writable fields).
void satirlariKopyala(db::DataSet& Source, db::DataSet& Target, const QStringList& Haric = {});
// The working table Hedef filled from Kaynak by satirlariKopyala with its
// filter off (put back after) and the module's rules held off by Yukleniyor.
void tabloyaYukle(db::DataSet& Kaynak, db::DataSet& Hedef, bool& Yukleniyor);
// A row per currency of DOVIZ into the rate table Kur; a missing rate from the
// rates of Tarih (0 with a warning when the currency has none). Rates above 0 stay.
void KurTablosunuDoldur(db::DataSet& Kur, const QDate& Tarih);
// The rates stored for Tarih into the rate table Kur, asking nothing: a row
// per currency of DOVIZ, each taking the current DOVIZ rates when Tarih is
// today, else the day's last DOVIZHR row (also today when the current rate
// is 0); 0 when there is none.
// Tumu replaces every rate; otherwise only those not above 0 change.
void KayitliKurlariAl(db::DataSet& Kur, const QDate& Tarih, bool Tumu);
// The decimals of each unit of the unit table and the program's quantity
// decimals, read once for a load of many stored lines (neither changes
// meanwhile), with the quantity texts already made.
class BirimOndaliklari {
public:
    explicit BirimOndaliklari(TZtAdQuery& Birim_Q);
    // MIKTAR_BRM of a quantity of the unit (upper-cased).
    const QString& miktarMetni(const QString& Birim, double Miktar);

private:
    QHash<QString, int> birimler_;
    int varsayilan_ = 0;
    std::array<QHash<quint64, QString>, 6> metinler_;
};
// MIKTAR_BRM of line l: its quantity with the decimals of its unit (Birim_Q
// the unit table, opened once), the program's quantity decimals for others;
// Yukleme, when given, answers for the table.
void miktarBirimiYaz(db::DataSet& l, TZtAdQuery& Birim_Q, BirimOndaliklari* Yukleme = nullptr);
// The card s stands on into line l of a document whose header is h: codes,
// names, units, warehouse (Depo, the form's default, for a card that keeps
// one), warnings, groups, currency (the header's for a card without one) and
// a quantity of 1 when none is typed, with its second-unit quantity.
void stokKartiniSatiraAl(db::DataSet& l, db::DataSet& s, db::DataSet& h, const QString& Depo);
// Opens q on Bas and one "Kolon=key" condition per key, ORed; with EksiBir
// "Kolon=-1" first; an empty list without it selects nothing.
void listeyleAc(TZtAdQuery& q, const QString& Bas, const QString& Kolon, const QStringList& Liste, bool EksiBir);
// The rates of a currency in a working set's rate table: false when absent.
bool kurBul(db::DataSet& Kur, const QVariant& Dvz);
// A document line's stock movement in s, all but its prices: h the header
// (its number in NoAlani, its return flag in IadeAlani), l the line, Kur the
// rate table; Isaret the document's mark column, Gelen an incoming movement.
void stokHrAlanlari(db::DataSet& h, db::DataSet& l, db::DataSet& s, db::DataSet& Kur, const char* NoAlani,
                    const char* IadeAlani, const char* Isaret, bool Gelen);
// Clears SilmeOnayiSor around the program's own deletes.
struct SormadanSil {
    bool onceki;
    SormadanSil();
    ~SormadanSil();
};
using belge::Bayrak;

} // namespace fatura

// The working tables the line calculations read, and what a load reads once.
struct TD_Fatura::Tablolar {
    DataSetTablo baslik, satir, kur, kayitliSatir, kayitliKur;
    explicit Tablolar(TD_Fatura& m)
        : baslik(m.Fatura_Ds), satir(m.FaturaHr_T), kur(m.FatKur_T), kayitliSatir(m.FaturaHr_Ds),
          kayitliKur(m.FatKur_Ds) {}
    // A line discount or the special discount is on.
    bool indirimVar() const {
        if (yuklemedeIndirim) return *yuklemedeIndirim;
        for (const char* n : {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL", "ISKONTO_OZELKUL"})
            if (fatura::bir(baslik.dataSet(), n)) return true;
        return false;
    }
    // While the stored lines are read and copied the header stands still: the answer is read once.
    std::optional<bool> yuklemedeIndirim;
    std::optional<fatura::BirimOndaliklari> yuklemeBirimleri;
    // Holds the answer for its lifetime; an inner hold leaves the outer's.
    struct IndirimSabit {
        Tablolar& t;
        const bool ilk;
        explicit IndirimSabit(Tablolar& T) : t(T), ilk(!T.yuklemedeIndirim) {
            if (ilk) t.yuklemedeIndirim = t.indirimVar();
        }
        ~IndirimSabit() {
            if (ilk) t.yuklemedeIndirim.reset();
        }
        IndirimSabit(const IndirimSabit&) = delete;
        IndirimSabit& operator=(const IndirimSabit&) = delete;
    };
};
