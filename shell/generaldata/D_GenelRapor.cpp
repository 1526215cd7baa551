// The report values of a printed document: the company and user part, the
// registered writers of each document kind, and the texts they share.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "core/util/SayiYazi.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>
#include <map>

namespace rapordeger {

namespace {
// The name identifies a writer for replacement and removal; its place in the run is not kept here
// but in the key of the map.
struct Kayit {
    QString ad;
    Yazici yaz;
};
// Keyed by order number. A multimap lets two writers share a number, and those with equal numbers
// run in the order they were registered. The function-local static exists as soon as the first
// caller registers, whatever the start-up order of the source files.
std::multimap<int, Kayit>& yazicilar() {
    static std::multimap<int, Kayit> m;
    return m;
}
// Gives empty text when the settings are closed, have no row or lack the column; it does not open
// them.
QString ayar(const char* Alan) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Alan));
    return f ? f->asString() : QString();
}
// The shared rounding of balances, to KpbHassasiyeti decimals.
long double yuvarla(long double v) { return TZtGenelCmp::SayiYuvarla(v, KpbHassasiyeti); }
} // namespace

void Sil(const QString& Ad) {
    auto& m = yazicilar();
    // The map is ordered by number, not by name, so every entry is checked. The iterator returned
    // by erase is used because the erased one is no longer valid.
    for (auto it = m.begin(); it != m.end();) it = it->second.ad == Ad ? m.erase(it) : std::next(it);
}

// An earlier writer of the same name is removed first, so registering twice replaces it, possibly
// at another place, instead of running it twice per report.
void Kaydet(int Sira, const QString& Ad, Yazici Y) {
    Sil(Ad);
    yazicilar().emplace(Sira, Kayit{Ad, std::move(Y)});
}

const QStringList& YazilanAlanlar() {
    static const QStringList l = {"MAKBUZTURU", "KPB_BAKIYE",       "KPB_BAKIYE2", "KPB_ONCEKIBAKIYE", "DVZ_BAKIYE",
                                  "DVZ_BAKIYE2", "DVZ_ONCEKIBAKIYE", "MAKBUZYZKPB", "MAKBUZYZDVZ"};
    return l;
}

// Both totals are rounded before they are compared: at two decimals 100.004 and 100.001 count as
// equal and do not leave a tiny debit. Without ZtGenel1 the plain helper is used with empty texts.
QString Taraf(long double B, long double A) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(yuvarla(B), yuvarla(A), KpbHassasiyeti)
                    : yardim::BorcAlacakHesapla(yuvarla(B), yuvarla(A), KpbHassasiyeti, {}, {}, {});
}

// Each side is rounded first and then subtracted, as in Taraf, so the amount and the side agree:
// at two decimals 150.256 and 100.251 give 150.26 - 100.25 = 50.01. The sign is dropped because
// Taraf tells the side.
QString Tutar(long double B, long double A, const QString& Format) {
    return db::formatFloat(Format, double(std::fabs(yuvarla(B) - yuvarla(A))));
}

QString BakiyeCumlesi(long double B, long double A, const QString& Simge, const QString& Format, bool Tarihli) {
    const QString t = Tutar(B, A, Format) + QLatin1Char(' ') + Simge + QLatin1Char(' ') + Taraf(B, A);
    if (!Tarihli) return t;
    const QString tarih = db::formatDateTime(db::formatSettings().shortDateFormat, platform::now());
    return tarih + QStringLiteral(" itibarı ile bakiyeniz ") + t;
}

// Turns the fraction in PR_ORAN into a count of decimals, so "1/100" gives 2. PRBRHASSAS "0"
// switches it off, and an unlisted fraction also gives 0.
int ParaOran() {
    if (ayar("PRBRHASSAS") == QLatin1String("0")) return 0;
    const QString o = ayar("PR_ORAN");
    if (o == QLatin1String("1/10")) return 1;
    if (o == QLatin1String("1/100")) return 2;
    if (o == QLatin1String("1/1000")) return 3;
    if (o == QLatin1String("1/10000")) return 4;
    return 0;
}

// Here the setting is already a plain count: " 4 " gives 4, while text that is not a whole number
// falls back to 3. The number is not limited to a range.
int ParaOran2(const QString& DovizOran) {
    if (ayar("DVZHASSAS") == QLatin1String("0")) return 0;
    bool ok = false;
    const int n = DovizOran.trimmed().toInt(&ok);
    return ok ? n : 3;
}

} // namespace rapordeger

// Fills the single row of RxOzelDeger in a fixed order: shared balance fields emptied, company and
// user values written, registered writers run, row posted. Writers therefore find the row in edit
// state and must not post it.
void TD_Genel::SirketRaporAktar() {
    db::DataSet& r = RxOzelDeger;
    if (!r.active()) r.open();
    // a failed earlier call left the row in edit or insert: go on from there
    if (!r.editing()) {
        if (r.recordCount() == 1) {
            r.first();
            r.edit();
        } else {
            r.append();
        }
    }
    // The row is reused between documents, so without this a document whose writer leaves a
    // balance field alone would print the value of the previous one.
    for (const QString& a : rapordeger::YazilanAlanlar()) r.fieldByName(a).clear();
    auto yaz = [&r](const char* alan, const QVariant& v) { r.fieldByName(QLatin1String(alan)).setValue(v); };
    if (D_Sirket && D_Sirket->Sirket_Ds.active() && !D_Sirket->Sirket_Ds.isEmpty()) {
        db::DataSet& s = D_Sirket->Sirket_Ds;
        auto sirket = [&s](const char* alan) {
            const db::Field* f = s.findField(QLatin1String(alan));
            return f ? f->value() : QVariant();
        };
        if (rapordeger::ayar("YAZICI_SRKLOGO") == QLatin1String("1")) yaz("SIRKETLOGO", sirket("BLRSKODU"));
        const std::pair<const char*, const char*> alanlar[] = {
            {"SIRKETTICARIUNVANI", "TICARIUNVAN"}, {"SIRKETKISAAD", "KISAAD"}, {"SIRKETTEL1", "TEL1"},
            {"SIRKETTEL2", "TEL2"},   {"SIRKETTEL3", "TEL3"},     {"SIRKETFAKS", "FAX"},
            {"SIRKETMAIL", "EMAIL"},  {"SIRKETWEB", "WEB"},       {"SIRKETADRES1", "ADRES1"},
            {"SIRKETADRES2", "ADRES2"}, {"SIRKETADRES3", "ADRES3"}};
        for (const auto& [hedef, kaynak] : alanlar) yaz(hedef, sirket(kaynak));
    }
    yaz("PARABIRIM", rapordeger::ayar("PARA_SIMGE"));
    yaz("KULLANICI", AktifKullaniciAdi + QLatin1Char(' ') + AktifKullaniciSoyadi);
    yaz("HATA", QStringLiteral("HATA"));
    yaz("RZVRAPORBASLIK", QString());
    yaz("ODARAPORBASLIK", QString());
    // Runs in ascending order number, so a later writer may replace what an earlier one or the
    // company part wrote.
    for (const auto& [sira, k] : rapordeger::yazicilar()) k.yaz(r);
    r.post();
}
