// What the service module registers at start-up: the module itself, the
// settings form's service lists, the slip reader of the dispatch note's bulk
// conversion, and the reopening of the service kinds when the year database
// connects again.
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisIc.h"

#include "documents/trade/ServisFisleri.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/settings/AyarListeleri.h"

#include <QComboBox>

using namespace servis;

namespace {

// Each call builds a query of its own on Lumora_DB and hands its ownership to the caller, so the
// rows of one slip can stay open while those of another are read.
std::unique_ptr<db::DataSet> sorguAc(const QString& Sql, const QVariantList& Degerler) {
    auto q = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB);
    ac(*q, Sql, Degerler);
    return q;
}

// The slips of the filter on ServisAra2_Ds, every value bound.
void listele(const TServisFiltresi& f) {
    // This condition takes no value and is present even for an empty filter, so WHERE has
    // something to stand on and the later conditions can be joined with AND. The values in p carry
    // no names, so each must be appended together with its condition, in the same order.
    QStringList k{QStringLiteral("BLSVKODU > 0")};
    QVariantList p;
    if (!f.CariKodu.trimmed().isEmpty()) {
        k << QStringLiteral("UPPERTR(CARIKODU) = :C");
        p << TZtGenelCmp::ZtUpperCase(f.CariKodu.trimmed());
    }
    if (!f.FisNo.trimmed().isEmpty()) {
        k << QStringLiteral("UPPERTR(FIS_NO) = :N");
        p << TZtGenelCmp::ZtUpperCase(f.FisNo.trimmed());
    }
    // Tumu adds no condition. In the not-posted case COALESCE turns a null status into text,
    // because a null compared with <> is not true in SQL and those slips would drop out of the
    // list.
    if (f.Durumu != TServisFiltresi::Tumu) {
        k << (f.Durumu == TServisFiltresi::Muhasebelenenler ? QStringLiteral("UPPERTR(FIS_DURUM) = :D")
                                                           : QStringLiteral("UPPERTR(COALESCE(FIS_DURUM, '')) <> :D"));
        p << QString::fromUtf8("MUHASEBELENDİ");
    }
    if (f.Tarih1.isValid()) {
        k << QStringLiteral("GEL_TARIHI >= :T1");
        p << f.Tarih1;
    }
    if (f.Tarih2.isValid()) {
        k << QStringLiteral("GEL_TARIHI <= :T2");
        p << f.Tarih2;
    }
    // An amount of 0 or less means no limit: 100 and 0 give just GEN_TOPLAM >= 100.
    if (f.Tutar1 > 0) {
        k << QStringLiteral("GEN_TOPLAM >= :A1");
        p << f.Tutar1;
    }
    if (f.Tutar2 > 0) {
        k << QStringLiteral("GEN_TOPLAM <= :A2");
        p << f.Tutar2;
    }
    ac(D_Servis->ServisAra2_Ds,
       QStringLiteral("SELECT * FROM SERVIS\nWHERE ") + k.join(QStringLiteral(" AND ")) +
           QStringLiteral("\nORDER BY GEL_TARIHI, BLSVKODU"),
       p);
}

// The functions capture nothing and look up D_Servis and D_Genel when called, so the reader can be
// registered before the service module exists. Liste lends the module's dataset, while Satirlar,
// Kurlar and Seriler return sets the caller owns.
TServisFisArayuzu okuyucu() {
    TServisFisArayuzu a;
    a.Liste = []() -> db::DataSet& { return D_Servis->ServisAra2_Ds; };
    a.Listele = listele;
    a.Satirlar = [](double Fis) {
        return sorguAc(QStringLiteral("SELECT * FROM SERVISHR WHERE BLSRKODU=:K ORDER BY BLSHKODU"), {Fis});
    };
    a.Kurlar = [](double Fis) { return sorguAc(QStringLiteral("SELECT * FROM SERVISKUR WHERE BLSRKODU=:K"), {Fis}); };
    a.Seriler = [](double Fis, double Satir) {
        return sorguAc(QStringLiteral("SELECT * FROM SERINO_SERVIS WHERE BLSVKODU=:K AND BLSHKODU=:S ORDER BY BLSSKODU"),
                       {Fis, Satir});
    };
    a.Isaretle = [](const QList<double>& Fisler) {
        for (double k : Fisler)
            D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE SERVIS SET FIS_DURUM = ? WHERE BLSVKODU = ?"),
                                       {T("Muhasebelendi"), k});
    };
    return a;
}

} // namespace

void servis::OkuyucuKaydet(bool Kaydet) { ServisFisArayuzuKaydet(Kaydet ? okuyucu() : TServisFisArayuzu{}); }

void ServisModulKaydet() {
    anaf::ModulKaydet(QStringLiteral("D_Servis"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Servis>()); });
    ayarliste::Kaydet(ayarliste::Liste::ServisTuru, [](QComboBox& c) { ComboServisTuruAktar(c); });
    // The result stays owned by D_Servis and is null while the module is not loaded. The captions
    // are read on the first request that finds their dataset closed.
    ayarliste::ServisCapKaydet([]() -> db::DataSource* {
        if (!D_Servis) return nullptr;
        if (!D_Servis->ServisCap_Ds.active()) D_Servis->ServisCapYenile();
        return &D_Servis->ServisCap_S;
    });
    TD_Genel::BaglantiSonrasiKaydet(QStringLiteral("D_Servis.ServisCap_Ds"), [] {
        if (!D_Servis) return;
        try {
            D_Servis->ServisCapYenile();
        } catch (const db::Error&) {
            // a year without the service tables shows no captions
            D_Servis->ServisCap_Ds.close();
        }
    });
}
