// Stock groups and sub-groups, units and the label formats of scales.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/HataYakala.h"

using namespace stok::detail;
using stok::formlar;

// Installs the event handlers of four datasets: stock groups, sub-groups, units and scale label
// formats. Each block calls gelenekler first and then assigns its own handlers, so an assignment
// made after it wins. Groups drive sub-groups: scrolling or posting a group runs stokGrupScroll,
// which reopens StokGrup2_Ds on that group's key. YedekGrupAdi carries the old name from
// beforeEdit to afterPost, and LocateAktif holds the scroll handler back while StokGrupLocate
// searches. Handlers refuse an operation by calling db::Abort.
void TD_Stok::grupKurallari() {
    // ---- groups
    gelenekler(StokGrup_Ds, "BLSGKODU", "STOKGRUP_GEN");
    StokGrup_Ds.afterEdit = nullptr;
    // An empty YedekGrupAdi marks the post as one of a new group, so afterPost skips the sub-group
    // update. It also drops a name left by an edit that was never posted.
    StokGrup_Ds.afterInsert = [this](db::DataSet&) { YedekGrupAdi.clear(); };
    StokGrup_Ds.beforeInsert = [](db::DataSet&) {
        if ((GrupKartiAcik || GrupAraKartiAcik) && formlar().GrupAdiOdakla) formlar().GrupAdiOdakla();
    };
    StokGrup_Ds.beforeEdit = [this](db::DataSet& ds) {
        // The usage count runs before the user can type, while GRUP_ADI still holds the name the
        // cards carry. The question appears only if a card uses it, and a refusal aborts before
        // the old name is stored.
        if (StokGrupKontrol() &&
            !evet(tr_("Dikkat : Bu grup stok kayıtlarında aktif olarak kullanılmaktadır.\r\nGrubun adını değiştirdiğiniz "
                      "takdirde stok grubunun kullanıldığı yerlerde sorunlarla\r\nkarşılaşabilirsiniz. Devam "
                      "istediğinizden emin misiniz?"),
                  256))
            db::Abort();
        YedekGrupAdi = s(ds, "GRUP_ADI");
    };
    StokGrup_Ds.afterPost = [this](db::DataSet& ds) {
        commit();
        const QString yeni = s(ds, "GRUP_ADI");
        // Runs only after an edit that really changed the name. Renaming "A" to "B" sets GRUP_ADI2
        // to "B" in the rows sharing the group's BLSGKODU; the key itself stays, so the link
        // holds.
        if (!YedekGrupAdi.isEmpty() && YedekGrupAdi != yeni) {
            // Sub-groups follow the new name; cards and movements keep the old one.
            Update_SQL.close();
            Update_SQL.setSql(QStringLiteral("UPDATE STOKGRUP2 SET GRUP_ADI2 = :GRUP WHERE BLSGKODU = :KOD"));
            Update_SQL.paramByName(QStringLiteral("GRUP")).setValue(yeni);
            Update_SQL.paramByName(QStringLiteral("KOD")).setValue(f(ds, "BLSGKODU").value());
            Update_SQL.execSql();
            commit();
        }
        // Cleared after the comparison, so that a later post does not compare against this edit's
        // name.
        YedekGrupAdi.clear();
        stokGrupScroll();
    };
    StokGrup_Ds.afterScroll = [this](db::DataSet&) {
        // While a locate is running, the detail query would be reopened for a row that may not be
        // the final one; StokGrupLocate does it once at the end.
        if (!LocateAktif) stokGrupScroll();
    };
    StokGrup_Ds.beforeDelete = [this](db::DataSet&) {
        if (StokGrupKontrol() &&
            !evet(tr_("Dikkat : Bu grup stok kayıtlarında aktif olarak kullanılmaktadır.\r\nGrubu sildiğiniz takdirde "
                      "stok grubunun kullanıldığı yerlerde sorunlarla\r\nkarşılaşabilirsiniz. Devam istediğinizden emin "
                      "misiniz?"),
                  256))
            db::Abort();
        // This check relies on StokGrup2_Ds already showing the current group's rows, which
        // stokGrupScroll arranges.
        if (StokGrup2_Ds.active() && !StokGrup2_Ds.isEmpty() &&
            !kutu(tr_("Bu Stok grubuna ait Alt Stok Grupları var!..\r\nBu grubu silerseniz tüm Alt Stok Grupları "
                      "silinecektir. \r\nDevam Etmek istiyor musunuz?"),
                  "Dikkat", true))
            db::Abort();
        if (!silmeOnayi()) db::Abort();
        // The sub-groups go only after every question has been accepted, and before the group row
        // itself, while the detail dataset still stands on them.
        hepsiniSil(StokGrup2_Ds);
    };

    // ---- sub-groups
    gelenekler(StokGrup2_Ds, nullptr, nullptr);
    StokGrup2_Ds.afterEdit = nullptr;
    StokGrup2_Ds.afterInsert = nullptr;
    StokGrup2_Ds.beforeInsert = [](db::DataSet&) {
        if (AltGrupKartiAcik && formlar().AltGrupAdiOdakla) formlar().AltGrupAdiOdakla();
    };
    StokGrup2_Ds.beforePost = [this](db::DataSet& ds) {
        if (StokGrup_Ds.active() && !StokGrup_Ds.isEmpty()) {
            // Only null fields are filled from the current group, so values set by the caller are
            // kept. Without an open, non-empty group dataset both fields stay as they are.
            if (f(ds, "BLSGKODU").isNull()) f(ds, "BLSGKODU").setValue(f(StokGrup_Ds, "BLSGKODU").value());
            if (f(ds, "GRUP_ADI2").isNull()) f(ds, "GRUP_ADI2").setValue(f(StokGrup_Ds, "GRUP_ADI").value());
        }
        anahtar(ds, "BLS2KODU", "STOKGRUP2_GEN");
    };
    StokGrup2_Ds.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };

    // ---- units
    gelenekler(Birim_Ds, nullptr, nullptr);
    Birim_Ds.afterEdit = nullptr;
    // A new unit starts at the highest precision that beforePost accepts.
    Birim_Ds.afterInsert = [](db::DataSet& ds) { f(ds, "HASSASIYET").setValue(miktarOnd()); };
    Birim_Ds.beforePost = [](db::DataSet& ds) {
        if (s(ds, "BIRIMI").isEmpty()) {
            bilgi(tr_("Stok birimini girmelisiniz."));
            db::Abort();
        }
        // The general quantity precision is the upper limit: with miktarOnd() at 3, a unit with 3
        // decimals passes and one with 4 is refused.
        if (f(ds, "HASSASIYET").asInteger() > miktarOnd()) {
            bilgi(tr_("Birim Hassasiyeti genel ayarlarda belirtilen\r\nmiktar hassasiyetinden daha büyük olamaz"));
            db::Abort();
        }
        anahtar(ds, "BLKODU", "STOK_BIRIM_TANIM_GEN");
    };
    Birim_Ds.beforeDelete = [](db::DataSet&) {
        if (!silmeOnayi()) db::Abort();
    };
    Birim_Ds.onCalcFields = [](db::DataSet& ds) {
        // Display text only: 0 gives "Yok" and 2 gives "2 Basamak".
        const int h = f(ds, "HASSASIYET").asInteger();
        f(ds, "HASSASIYET_C").setValue(h == 0 ? QStringLiteral("Yok") : QString::number(h) + QStringLiteral(" Basamak"));
    };

    // ---- scale label formats
    gelenekler(BarkodTp_Ds, nullptr, nullptr);
    BarkodTp_Ds.afterEdit = nullptr;
    BarkodTp_Ds.afterInsert = nullptr;
    BarkodTp_Ds.beforePost = [](db::DataSet& ds) {
        if (s(ds, "TIPI").isEmpty()) {
            bilgi(tr_("Barkod Tipini giriniz..."));
            db::Abort();
        }
        // Both the stock code length here and the weight length below must be at least 1. The key
        // is requested after all checks, so a refused format never reaches that step.
        if (f(ds, "STKODU_UZNL").asInteger() < 1) {
            bilgi(tr_("Stok Kodu Uzunluğunu giriniz..."));
            db::Abort();
        }
        if (f(ds, "GRAMAJ_UZNL").asInteger() < 1) {
            bilgi(tr_("Gramaj Uzunluğunu giriniz..."));
            db::Abort();
        }
        anahtar(ds, "BLKODU", "BARKOD_TIPI_GEN");
    };
    BarkodTp_Ds.beforeDelete = [](db::DataSet&) {
        if (!silmeOnayi()) db::Abort();
    };
}

void TD_Stok::stokGrupScroll() {
    // A group still being inserted has no stored sub-groups, so the detail is closed rather than
    // left showing those of the previous group.
    if (!StokGrup_Ds.active() || StokGrup_Ds.state() == db::DataSetState::Insert || StokGrup_Ds.isEmpty()) {
        StokGrup2_Ds.close();
        return;
    }
    detayAc(StokGrup2_Ds, "STOKGRUP2", "BLSGKODU", f(StokGrup_Ds, "BLSGKODU").value());
}

bool TD_Stok::StokGrupKontrol() {
    if (!StokGrup_Ds.active() || StokGrup_Ds.isEmpty()) return false;
    StokHr_Topla.close();
    // Cards are matched by group name, not by key, with upper-casing on both sides so that letter
    // case does not hide a use. StokHr_Topla is a shared work query, hence the close before its
    // SQL is set and again after the count is read.
    StokHr_Topla.setSql(QStringLiteral("SELECT COUNT(*) AS SAYI FROM STOK WHERE UPPERTR(GRUP_ADI) = :GRUP"));
    StokHr_Topla.paramByName(QStringLiteral("GRUP")).setValue(TZtGenelCmp::ZtUpperCase(s(StokGrup_Ds, "GRUP_ADI")));
    StokHr_Topla.open();
    const bool var = f(StokHr_Topla, "SAYI").asInteger() > 0;
    StokHr_Topla.close();
    return var;
}

bool TD_Stok::StokGrupLocate(const QString& Alan, const QVariant& LocateD) {
    if (!StokGrup_Ds.active()) {
        StokGrup_Ds.setSql(QStringLiteral("SELECT * FROM STOKGRUP"));
        StokGrup_Ds.open();
    }
    // Keeps afterScroll quiet during the search. It must be reset on the exception path too,
    // otherwise later scrolling would no longer refresh the sub-groups.
    LocateAktif = true;
    bool bulundu = false;
    try {
        bulundu = StokGrup_Ds.locate(Alan, LocateD);
    } catch (...) {
        LocateAktif = false;
        throw;
    }
    LocateAktif = false;
    // Called even when nothing was found, so the sub-groups match whatever row the dataset now
    // stands on.
    stokGrupScroll();
    return bulundu;
}
