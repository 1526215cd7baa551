// Serial numbers (SERINO) and stock packages (STOK_PAKET, STOK_PAKETDT).
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"

using namespace stok::detail;
using stok::formlar;

namespace {

// A document's serial rows are protected outside their document, as its
// stock movements are.
void belgeKorumasi(db::DataSet& ds) {
    // The setting decides between a refusal and a question: when it is off the row cannot be
    // touched from here, when it is on the user may go on after a warning.
    const bool mudahale = ayarBir("FATIRS_MUDAHALE");
    struct Kaynak {
        const char* modul;
        // True while the document's own form is at work, which must be able to change its rows
        // without being stopped by this rule.
        bool formAcik;
        const char* uyari;
        const char* soru;
    } const kaynaklar[] = {
        {"FAT", FaturaFormuAktif,
         "Bu Hareket Fatura Hareketidir!\rDüzenleme/Silme işlemleri için fatura bölümünü kullanınız.\rYada Ayarlar "
         "bölümünden\rFatura hareketlerine mudahale edilsin seçeneğini seçiniz",
         "Bu Hareket Fatura Hareketidir!\rDüzenleme/Silme işlemleri için fatura bölümünü kullanınız.\rAksi taktirde "
         "hesaplarda problem olabilir devam etmek istiyor musunuz?"},
        {"IRS", IrsaliyeFormAcik || IrsaliyeYaziliyor,
         "Bu Hareket İrsaliye Hareketidir!\rDüzenleme/Silme işlemleri için irsaliye bölümünü kullanınız.\rYada Ayarlar "
         "bölümünden\rFatura hareketlerine mudahale edilsin seçeneğini seçiniz",
         "Bu Hareket İrsaliye Hareketidir!\rDüzenleme/Silme işlemleri için irsaliye bölümünü kullanınız.\rAksi taktirde "
         "hesaplarda problem olabilir devam etmek istiyor musunuz?"}};
    for (const Kaynak& k : kaynaklar) {
        // MODUL can equal only one of the two names, so at most one message appears; a row with
        // another MODUL passes untouched.
        if (k.formAcik || s(ds, "MODUL") != QLatin1String(k.modul)) continue;
        if (!mudahale) {
            kutu(tr_(k.uyari), "Uyarı");
            db::Abort();
        }
        if (!kutu(tr_(k.soru), "Dikkat", true)) db::Abort();
    }
}

} // namespace

// Sets the event rules of the serial number, package and package line datasets. For each of them
// gelenekler runs first, so the handlers assigned afterwards have the last word; moving that call
// down could replace them.
void TD_Stok::seriPaketKurallari() {
    // ---- serial numbers
    gelenekler(SeriNo_Ds, nullptr, nullptr);
    SeriNo_Ds.afterEdit = nullptr;
    SeriNo_Ds.beforeInsert = [this](db::DataSet&) {
        // A closed or empty stock dataset and a card with a blank code all end as an empty kod,
        // and so as one refusal.
        const QString kod = Stok_Ds.active() && !Stok_Ds.isEmpty() ? s(Stok_Ds, "STOKKODU").trimmed() : QString();
        if (kod.isEmpty() && ZtGenel1) ZtGenel1->MesajBilgiExit(true, tr_("Öncelikle Stok Seçimi yapınız !"));
        // Kept apart from the message, so the insert is refused even when ZtGenel1 is null and
        // nothing can be shown.
        if (kod.isEmpty()) db::Abort();
    };
    // Reads the current stock card without checking it, relying on beforeInsert having refused the
    // insert when there is none.
    SeriNo_Ds.afterInsert = [this](db::DataSet& ds) {
        f(ds, "IS_TURU").setValue(QStringLiteral("0"));
        f(ds, "TARIHI").setValue(platform::now().date());
        f(ds, "STOKKODU").setValue(f(Stok_Ds, "STOKKODU").value());
        f(ds, "STOK_ADI").setValue(f(Stok_Ds, "CINSI").value());
    };
    SeriNo_Ds.beforeEdit = [](db::DataSet& ds) { belgeKorumasi(ds); };
    SeriNo_Ds.beforeDelete = [](db::DataSet& ds) {
        // Comes before the SilmeOnayiSor test: switching the delete question off does not switch
        // off the protection of document rows.
        belgeKorumasi(ds);
        if (!SilmeOnayiSor) return;
        if (ds.state() == db::DataSetState::Edit) {
            kutu(tr_("Öncelikle Seri No kaydını tamamlayınız..."), "Bilgi");
            db::Abort();
        }
        if (!silmeOnayi()) db::Abort();
    };
    SeriNo_Ds.beforePost = [](db::DataSet& ds) {
        // The fields are demanded only while the serial number form is in front; a post made by
        // other code goes straight to the key.
        if (formlar().SeriNoOnde && formlar().SeriNoOnde()) {
            const char* mesaj = nullptr;
            const char* kontrol = nullptr;
            // The three tests are not exclusive and a later one overwrites an earlier one. With
            // all three fields empty the user is told of GRN_TRH and led to DBDateEdit2; SERINO is
            // named only when both dates are filled.
            if (s(ds, "SERINO").isEmpty()) mesaj = "Seri No sunu girmelisiniz...", kontrol = "DBEdit2";
            if (f(ds, "TARIHI").isNull()) mesaj = "İşlem Tarihini girmelisiniz...", kontrol = "DBDateEdit1";
            if (f(ds, "GRN_TRH").isNull()) mesaj = "Garanti Tarihini girmelisiniz...", kontrol = "DBDateEdit2";
            if (mesaj) {
                kutu(tr_(mesaj), "Bilgi");
                if (formlar().SeriNoOdakla) {
                    // The page is asked for first and the control second, since a control on a
                    // hidden page cannot take the focus.
                    formlar().SeriNoOdakla(QStringLiteral("TabSheet1"));
                    formlar().SeriNoOdakla(QString::fromLatin1(kontrol));
                }
                db::Abort();
            }
        }
        anahtar(ds, "BLSRKODU", "SERINO_GEN");
    };
    SeriNo_Ds.onCalcFields = [](db::DataSet& ds) {
        const QString m = s(ds, "MODUL");
        f(ds, "MODUL_C").setValue(m == QLatin1String("FAT")   ? QStringLiteral("Fatura Hareketi")
                                  : m == QLatin1String("IRS") ? QString::fromUtf8("İrsaliye Hareketi")
                                                              : QString());
        f(ds, "IS_TURUC").setValue(bir(ds, "IS_TURU"));
    };

    // ---- packages
    gelenekler(Paket_Ds, nullptr, nullptr);
    Paket_Ds.afterEdit = nullptr;
    Paket_Ds.afterInsert = nullptr;
    // Skipped while LocateAktif is set, so that a search running over the packages does not reopen
    // the lines at each row it passes.
    Paket_Ds.afterScroll = [this](db::DataSet&) {
        if (!LocateAktif) paketScroll();
    };
    Paket_Ds.beforePost = [this](db::DataSet& ds) {
        if (s(ds, "KODU").isEmpty()) {
            kutu(tr_("Paket kodunu giriniz..."), "Bilgi");
            db::Abort();
        }
        if (s(ds, "ADI").isEmpty()) {
            kutu(tr_("Paket adını giriniz..."), "Bilgi");
            db::Abort();
        }
        // A line still being edited is posted ahead of its package, so that the commit in
        // afterPost takes it along.
        if (PaketDt_Ds.active() && PaketDt_Ds.editing()) PaketDt_Ds.post();
        anahtar(ds, "BLST_PKKODU", "STOK_PAKET_GEN");
    };
    // The package and its lines are stored together here: the line rules put the package in edit,
    // and its post ends in this commit. paketScroll then reads the lines again, which also opens
    // them for a package just inserted.
    Paket_Ds.afterPost = [this](db::DataSet&) {
        commit();
        paketScroll();
    };
    // Undoes the lines posted since the last commit as well as the package, so the lines are read
    // again to show what is stored.
    Paket_Ds.afterCancel = [this](db::DataSet&) {
        rollback();
        paketScroll();
    };
    Paket_Ds.afterClose = [this](db::DataSet&) { PaketDt_Ds.close(); };
    Paket_Ds.beforeDelete = [this](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
        // The lines go before their package, so that none stays behind without one.
        hepsiniSil(PaketDt_Ds);
    };

    // ---- package lines
    gelenekler(PaketDt_Ds, nullptr, nullptr);
    PaketDt_Ds.afterEdit = nullptr;
    PaketDt_Ds.afterInsert = nullptr;
    // Touching a line puts the package in edit too. Without this a changed line would have no
    // package post or cancel to commit it or take it back.
    auto paketDuzenle = [this](db::DataSet&) {
        if (Paket_Ds.active() && !Paket_Ds.editing()) Paket_Ds.edit();
    };
    PaketDt_Ds.beforeInsert = paketDuzenle;
    PaketDt_Ds.beforeEdit = paketDuzenle;
    PaketDt_Ds.beforePost = [this](db::DataSet& ds) {
        if (s(ds, "CINSI").isEmpty()) {
            kutu(tr_("Stok Adını giriniz.."), "Bilgi");
            db::Abort();
        }
        anahtar(ds, "BLST_PDKODU", "STOK_PAKETDT_GEN");
        // Fills the package key only when the line has none; a key already set is kept.
        if (f(ds, "BLST_PKKODU").isNull() && Paket_Ds.active())
            f(ds, "BLST_PKKODU").setValue(f(Paket_Ds, "BLST_PKKODU").value());
    };
    // A line deleted by the user is committed at once. With SilmeOnayiSor off the delete is part
    // of a larger step, and the commit is left to that step.
    PaketDt_Ds.afterDelete = [](db::DataSet&) {
        if (SilmeOnayiSor) commit();
    };
    PaketDt_Ds.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };
}

void TD_Stok::paketScroll() {
    // A package being inserted gets its key only in beforePost, so there is nothing to find lines
    // by until then and they stay closed.
    if (!Paket_Ds.active() || Paket_Ds.state() == db::DataSetState::Insert || Paket_Ds.isEmpty()) {
        PaketDt_Ds.close();
        return;
    }
    detayAc(PaketDt_Ds, "STOK_PAKETDT", "BLST_PKKODU", f(Paket_Ds, "BLST_PKKODU").value());
}
