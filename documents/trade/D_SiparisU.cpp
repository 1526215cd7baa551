#include "documents/trade/D_SiparisU.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "stock/D_StokU.h"

TD_Siparis* D_Siparis = nullptr;

namespace {
db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }
} // namespace

// The stock module's way into STOKSIP: through StokSip_Ds and its rules.
struct TD_Siparis::Liste : stok::SiparisListesi {
    TD_Siparis& m;
    explicit Liste(TD_Siparis& M) : m(M) {}
    void ac(double BlStKodu) {
        m.StokSip_Ds.close();
        m.StokSip_Ds.setSql(QStringLiteral("SELECT * FROM STOKSIP\nWHERE BLSTKODU = :BLSTKODU"));
        m.StokSip_Ds.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
        m.StokSip_Ds.open();
    }
    bool StokVar(double BlStKodu) override {
        ac(BlStKodu);
        return !m.StokSip_Ds.isEmpty();
    }
    void Ekle(double BlStKodu, const QString& StokKodu, const QString& Cinsi, double Miktar) override {
        db::DataSet& ds = m.StokSip_Ds;
        if (!ds.active()) ac(BlStKodu);
        ds.append();
        f(ds, "BLSTKODU").setValue(BlStKodu);
        f(ds, "STOKKODU").setValue(StokKodu);
        f(ds, "CINSI").setValue(Cinsi);
        f(ds, "MIKTARI").setValue(Miktar);
        ds.post();
    }
};

TD_Siparis::TD_Siparis() : StokSip_Ds(D_Genel->Lumora_DB), liste_(std::make_unique<Liste>(*this)) {
    D_Siparis = this;
    StokSip_Ds.name = QStringLiteral("StokSip_Ds");
    StokSip_Ds.setSql(QStringLiteral("SELECT * FROM STOKSIP"));
    StokSip_Ds.addField(QStringLiteral("EKLENDI2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    StokSip_S.setDataSet(&StokSip_Ds);
    StokSip_Ds.afterInsert = [](db::DataSet& ds) {
        f(ds, "EK_TARIHI").setValue(platform::now().date());
        f(ds, "EKLENDI").setValue(QStringLiteral("0"));
    };
    StokSip_Ds.beforePost = [](db::DataSet& ds) {
        GenIdAta(D_Genel->NewKodu_SQL, f(ds, "BLSSKODU"), QStringLiteral("STOKSIP_GEN"));
    };
    StokSip_Ds.beforeDelete = [](db::DataSet&) {
        if (!SilmeOnayiSor || !ZtGenel1) return;
        const QString soru = ZtGenel1->_(QString::fromUtf8("Sipariş Listesinden silinsin mi?"));
        bool accept = false;
        int r = 0;
        if (ZtGenel1->FOnMessageHook) ZtGenel1->FOnMessageHook(accept, mhtMesajYesNo, soru, r);
        if (!accept) r = ZtGenel1->MessageBox(soru, ZtGenel1->_(QStringLiteral("Soru")), 4 + 0x20);
        if (r != mrYes) db::Abort();
    };
    StokSip_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    StokSip_Ds.afterDelete = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    StokSip_Ds.afterCancel = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    StokSip_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    StokSip_Ds.onCalcFields = [](db::DataSet& ds) {
        f(ds, "EKLENDI2").setValue(f(ds, "EKLENDI").asString() == QLatin1String("1"));
    };
    stok::SiparisListesiKaydet(liste_.get());
}

TD_Siparis::~TD_Siparis() {
    stok::SiparisListesiKaydet(nullptr);
    try {
        StokSip_Ds.close();
    } catch (...) {
    }
    if (D_Siparis == this) D_Siparis = nullptr;
}
