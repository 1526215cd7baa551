#include "accessories/D_RehberU.h"

#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"

TD_Rehber* D_Rehber = nullptr;

namespace {

void bitir(db::Transaction& t, bool commit) {
    if (!t.active()) return;
    if (commit) t.commitRetaining();
    else t.rollbackRetaining();
}

} // namespace

QString TD_Rehber::TamSorgu() { return QStringLiteral("SELECT * FROM REHBER"); }

QString TD_Rehber::AraSorgu() { return TamSorgu(); }

void TD_Rehber::AraAlanlari() {
    TZtAdQuery& q = RehberAra_Ds;
    if (q.fieldCount() > 0) return;
    if (!Trs.active()) Trs.start();
    db::SqlQuery tanim(q.connection(), &Trs);
    tanim.setSql(QStringLiteral("SELECT * FROM REHBER WHERE 1=0"));
    tanim.open();
    for (int i = 0; i < tanim.fieldCount(); ++i) {
        const db::Field& k = tanim.field(i);
        q.addField(k.name(), k.dataType(), k.size()).setPrecision(k.precision());
    }
    tanim.close();
    q.addField(QStringLiteral("ADISOYADI"), db::FieldType::String, 50, db::FieldKind::Calculated);
}

TD_Rehber::TD_Rehber()
    : Trs(D_Genel->Lumora_DB), Rehber_Ds(D_Genel->Lumora_DB, &Trs), RehberAra_Ds(D_Genel->Lumora_DB, &Trs),
      Rehber_S(&Rehber_Ds), RehberAra_S(&RehberAra_Ds) {
    Rehber_Ds.name = QStringLiteral("Rehber_Ds");
    RehberAra_Ds.name = QStringLiteral("RehberAra_Ds");
    Rehber_Ds.sql() = {TamSorgu()};
    RehberAra_Ds.sql() = {AraSorgu()};
    // the list's fields stay: the table's columns, then ADISOYADI
    RehberAra_Ds.beforeOpen = [this](db::DataSet&) { AraAlanlari(); };
    RehberAra_Ds.onCalcFields = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("ADISOYADI"))
            .setValue(d.fieldByName(QStringLiteral("ADI")).asString() + QLatin1Char(' ') +
                      d.fieldByName(QStringLiteral("SOYADI")).asString());
    };
    Rehber_Ds.beforePost = [](db::DataSet& ds) {
        GenIdAta(D_Genel->NewKodu_SQL, ds.fieldByName(QStringLiteral("BLRHKODU")), QStringLiteral("REHBER_GEN"));
    };
    Rehber_Ds.afterInsert = [this](db::DataSet& ds) {
        ds.fieldByName(QStringLiteral("KAYDEDEN")).setValue(AktifKullanici);
        if (AdOdakla) AdOdakla();
    };
    Rehber_Ds.afterEdit = [](db::DataSet& ds) { ds.fieldByName(QStringLiteral("DUZENLEYEN")).setValue(AktifKullanici); };
    Rehber_Ds.beforeDelete = [](db::DataSet&) {
        if (!ZtGenel1 || ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    // each post and each delete is its own transaction
    Rehber_Ds.afterPost = [this](db::DataSet&) { bitir(Trs, true); };
    Rehber_Ds.afterDelete = Rehber_Ds.afterPost;
    Rehber_Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { bitir(Trs, false); };
    Rehber_Ds.onDeleteError = Rehber_Ds.onPostError;
}

TD_Rehber::~TD_Rehber() {
    for (TZtAdQuery* q : {&Rehber_Ds, &RehberAra_Ds}) {
        try {
            q->close();
        } catch (...) {
            // the connection may be gone at shutdown
        }
    }
    if (D_Rehber == this) D_Rehber = nullptr;
}
