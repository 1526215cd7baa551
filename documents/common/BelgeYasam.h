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

namespace belge {

// What the shared code reads of a document kind.
struct Tanim {
    const char* Tablo;    // the header table
    const char* Anahtar;  // its key column
    // An approved document (ONAY_KODU set) is marked "Değişti" on edit:
    // set meaning not empty (true) or not null (false).
    bool OnayMetinle;
};

inline constexpr Tanim Fatura{"FATURA", "BLFTKODU", false};
inline constexpr Tanim Irsaliye{"IRSALIYE", "BLIRKODU", true};
inline constexpr Tanim Siparis{"SIPARIS", "BLSPKODU", false};
inline constexpr Tanim Teklif{"TEKLIF", "BLTKKODU", true};

// The header's events of module M on H and its source S; Form gives the
// open entry form (null when none). M's steps may be private: M names this
// template its friend.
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
    H.beforeCancel = [&m](db::DataSet& d) { m.iptalOncesi(d); };
    H.afterCancel = [&m](db::DataSet&) { m.iptalSonrasi(); };
    H.beforePost = [&m](db::DataSet& d) { m.kayitOncesi(d); };
    H.onPostError = [&m](db::DataSet&, const db::Error&, db::ErrorAction&) { m.kayitBasarisiz(); };
    H.afterPost = [&m](db::DataSet& d) { m.kayitSonrasi(d); };
    H.beforeDelete = [&m](db::DataSet& d) { m.silmeOncesi(d); };
    H.onDeleteError = [&m](db::DataSet&, const db::Error&, db::ErrorAction&) { m.silmeBasarisiz(); };
    H.afterDelete = [&m](db::DataSet&) { m.silmeSonrasi(); };
    H.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    S.onStateChange = [&H, Form](db::DataSource& s) {
        if (auto* k = Form()) k->KopyalaEtkin(!H.editing() && s.enabled);
    };
}

} // namespace belge
