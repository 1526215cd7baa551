#pragma once
// The header lifecycle the four document modules share, driven by the
// kind's description. The kit wires the header dataset's events to the
// kind's own steps, which every module names alike and the dataset calls in
// this fixed order:
//
//   edit                 the editor's name, an approved document marked "Değişti"
//   cancel               iptalOncesi (the question), iptalSonrasi (the stored document back)
//   post                 kayitOncesi (checks, the key, the one transaction and its writes),
//                        then kayitSonrasi (commit, the working set read again, the messages)
//                        or kayitBasarisiz (everything rolled back, the typed values kept)
//   delete               silmeOncesi (the question, the log, the writes), then
//                        silmeSonrasi (commit) or silmeBasarisiz (rollback)
//   refresh              the header read again on its key
//
// and the header source's state turns the form's copy command on and off.
#include "core/general/ZtGenel.h"
#include "company/Oturum.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"

#include <type_traits>

namespace belge {

// What the shared code reads of a document kind.
struct Tanim {
    const char* Tablo;    // the header table
    const char* Anahtar;  // its key column
    // An approved document (ONAY_KODU set) is marked "Değişti" on edit:
    // set meaning not empty (true) or not null (false).
    bool OnayMetinle;
    // The code of its delete log (SilmeLoguYaz).
    const char* SilmeLogu = nullptr;
    // The data module's name and its group source ("<Modul>.<GrupKaynagi>"
    // for the group editors: the table GrupTablosu, counted by GrupAnahtari).
    const char* Modul = nullptr;
    const char* GrupKaynagi = nullptr;
    const char* GrupTablosu = nullptr;
    const char* GrupAnahtari = nullptr;
};

inline constexpr Tanim Fatura{"FATURA", "BLFTKODU", false, "FT", "D_Fatura", "FGrup_S", "FATURAGRUP", "BLFTKODU"};
inline constexpr Tanim Irsaliye{"IRSALIYE", "BLIRKODU", true, "IRS",
                                "D_Irsaliye", "IrsGrup_S", "IRSALIYEGRUP", "BLFTKODU"};
inline constexpr Tanim Siparis{"SIPARIS", "BLSPKODU", false, "SIP",
                               "D_Siparis", "SipGrup_S", "SIPARIS_GRUP", "BLSGKODU"};
inline constexpr Tanim Teklif{"TEKLIF", "BLTKKODU", true, "TEKLIF", "D_Teklif", "TekGrup_S", "TEKLIF_GRUP", "BLTGKODU"};

class BelgeModulu;  // BelgeModulu.h

// The steps of M: a document module's through its base, any other's its own.
template <class M>
decltype(auto) adimlar(M& m) {
    if constexpr (std::is_base_of_v<BelgeModulu, M>) return static_cast<BelgeModulu&>(m);
    else return (m);
}

// The header's events of module M on H and its source S; Form gives the
// open entry form (null when none). The steps may be private: the base of
// the document modules, or a module of its own, names this template its
// friend.
template <class M, class FormBul>
void baslikYasami(M& m, const Tanim& t, db::DataSet& H, db::DataSource& S, FormBul Form) {
    H.afterEdit = [metinle = t.OnayMetinle](db::DataSet& d) {
        d.fieldByName(QStringLiteral("DUZENLEYEN")).setValue(AktifKullanici);
        db::Field& onay = d.fieldByName(QStringLiteral("ONAY_KODU"));
        if (metinle ? !onay.asString().isEmpty() : !onay.isNull()) {
            const QString degisti = QString::fromUtf8("Değişti");
            onay.setValue(ZtGenel1 ? ZtGenel1->_(degisti) : degisti);
        }
    };
    auto* a = &adimlar(m);
    H.beforeCancel = [a](db::DataSet& d) { a->iptalOncesi(d); };
    H.afterCancel = [a](db::DataSet&) { a->iptalSonrasi(); };
    H.beforePost = [a](db::DataSet& d) { a->kayitOncesi(d); };
    H.onPostError = [a](db::DataSet&, const db::Error&, db::ErrorAction&) { a->kayitBasarisiz(); };
    H.afterPost = [a](db::DataSet& d) { a->kayitSonrasi(d); };
    H.beforeDelete = [a](db::DataSet& d) { a->silmeOncesi(d); };
    H.onDeleteError = [a](db::DataSet&, const db::Error&, db::ErrorAction&) { a->silmeBasarisiz(); };
    H.afterDelete = [a](db::DataSet&) { a->silmeSonrasi(); };
    H.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    S.onStateChange = [&H, Form](db::DataSource& s) {
        if (auto* k = Form()) k->KopyalaEtkin(!H.editing() && s.enabled);
    };
}

} // namespace belge
