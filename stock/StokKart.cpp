// Stock cards (STOK) and their currency prices (STOKDVZ).
#include "stock/D_StokU.h"
#include "stock/Barkod.h"
#include "stock/StokOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "platform/db/Transaction.h"

#include <utility>

using namespace stok::detail;
using stok::formlar;

namespace {

const char* const kCRLF = "\r\n";

// Does nothing while the card form is closed or has not set its hook, so the rules can call it
// without asking whether there is a form.
void kartOdakla(const char* sayfa, const char* kontrol) {
    if (StokKartAcik && formlar().KartOdakla)
        formlar().KartOdakla(QString::fromLatin1(sayfa), QString::fromLatin1(kontrol));
}

// Calling an empty std::function throws, so form hooks that may be unset go through here.
void calistir(const std::function<void()>& h) {
    if (h) h();
}

} // namespace

// Installs the handlers that tie a card to its detail rows. A save or delete runs its steps inside
// kartKaydi_ in the before-handler, and the after-handler finishes it with Sonuc. Editing a price
// row puts the card into edit as well, so the card's own post or cancel settles both. The handlers
// capture this, so the module must live as long as they can fire.
void TD_Stok::kartKurallari() {
    Stok_Ds.beforeInsert = [](db::DataSet&) { kartOdakla("TabSheet1", "DBEdit2"); };
    Stok_Ds.afterInsert = [this](db::DataSet& ds) {
        f(ds, "DVZKUL").setValue(ayar("DVZKUL"));
        f(ds, "DVZBRM").setValue(ayar("DVZBRM"));
        f(ds, "DEPOKUL").setValue(ayar("DEPOKUL"));
        f(ds, "KDV").setValue(D_Genel->Ayar_Ds.fieldByName(QStringLiteral("SF_KDV_ORAN")).value());
        // Tests the DEPOKUL value written to the record two lines up, so that line has to stay
        // before this one.
        if (bir(ds, "DEPOKUL")) f(ds, "DEPOADI").setValue(ayar("ST_DEPO"));
        f(ds, "UYARI").setValue(QStringLiteral("0"));
        f(ds, "SIP_EKLE").setValue(ayar("ST_OTOSIP"));
        f(ds, "SIP_MIN_ADET").setValue(D_Genel->Ayar_Ds.fieldByName(QStringLiteral("ST_SIPMIN")).value());
        f(ds, "SIP_EKLE_ADET").setValue(D_Genel->Ayar_Ds.fieldByName(QStringLiteral("ST_SIPEKLE")).value());
        kaydeden(ds);
        f(ds, "BIRIMI").setValue(QStringLiteral("Adet"));
        f(ds, "MPOSTARTI").setValue(QStringLiteral("H"));
        // With no remembered name, the name check in beforePost runs for a new card whatever card
        // was edited before it.
        YedekStokCinsi.clear();
        f(ds, "KAYIT_TARIHI").setValue(platform::now().date());
    };
    // Remembers the name as it was before the edit; beforePost compares against it and asks about
    // duplicates only after a rename.
    Stok_Ds.beforeEdit = [this](db::DataSet& ds) { YedekStokCinsi = s(ds, "CINSI"); };
    Stok_Ds.afterEdit = [](db::DataSet& ds) { duzenleyen(ds); };

    Stok_Ds.beforePost = [this](db::DataSet& ds) {
        // The price and warehouse rows posted below commit with the card.
        kartKaydi_->Calistir([&] {
            // The state and the key are taken before anahtar fills the key further down. A null
            // key here means the card has no row yet, so the duplicate checks have nothing to
            // exclude.
            const bool ekleniyor = ds.state() == db::DataSetState::Insert;
            const QVariant key = f(ds, "BLSTKODU").value();
            // The checks a to f and their questions belong to the open card form. A post without
            // the form goes straight on to the key, the flags and the detail rows.
            if (StokKartAcik) {
                // a. automatic barcode
                if (ayarBir("BARKOD_KUL") && ayarBir("BARKOD_OTONO") && ekleniyor) {
                    QString barkod = QString::number(sonraki("BARKODNO_GEN"));
                    // The drawn number goes in through barkod, and what barkod holds afterwards is
                    // stored. A false result ends the save before the field is written.
                    if (!BarkodOlustur(qint16(ayar("BARKOD_TIPI").toInt()), ayar("BARKOD_EANULKE"), barkod,
                                       ayarBir("BARKOD_CHECKSUM")))
                        db::Abort();
                    f(ds, "BARKODU").setValue(barkod);
                }
                // b. unique barcode
                const QString barkod = s(ds, "BARKODU");
                if (!barkod.isEmpty()) {
                    // Both sides are compared in upper case, so codes that differ only in case
                    // count as the same barcode.
                    QString sql = QStringLiteral("SELECT COUNT(*) FROM STOK WHERE UPPERTR(BARKODU) = ?");
                    QVariantList p{TZtGenelCmp::ZtUpperCase(barkod)};
                    // A card being edited must leave itself out of the count; otherwise its own
                    // stored row would make every later save look like a duplicate.
                    if (!ekleniyor && !key.isNull()) {
                        sql += QStringLiteral(" AND BLSTKODU <> ?");
                        p << key;
                    }
                    if (say(sql, p) > 0) {
                        bilgi(tr_("Bu Barkod kodu daha önce tanımlanmış.."));
                        kartOdakla("TabSheet1", "DBEdit27");
                        db::Abort();
                    }
                } else if (ayarBir("BARKOD_KUL") &&
                           !evet(tr_("Stok kartının Barkodu tanımlanmamış.\r\nDevam etmek istiyor musunuz?"), 256)) {
                    // Reached when BARKOD_KUL is on and the user answers No to saving without a
                    // barcode. With that setting off an empty barcode passes without a question.
                    db::Abort();
                }
                // c. another card of the same name
                const QString cinsi = s(ds, "CINSI");
                // A card opened as "Kalem" and saved under that name is not checked; renamed to
                // "Defter" it is. A new card has an empty YedekStokCinsi and is checked whenever
                // it has a name.
                if (!cinsi.isEmpty() && (YedekStokCinsi.isEmpty() || YedekStokCinsi != cinsi)) {
                    const bool haric = !key.isNull() && key.toDouble() > 0;
                    StokHr_Topla.close();
                    StokHr_Topla.setSql(QStringLiteral("SELECT FIRST 1 STOKKODU, CINSI FROM STOK WHERE UPPER(CINSI) = :CINSI") +
                                        (haric ? QStringLiteral(" AND BLSTKODU <> :BLSTKODU") : QString()));
                    StokHr_Topla.paramByName(QStringLiteral("CINSI")).setValue(TZtGenelCmp::ZtUpperCase(cinsi));
                    if (haric) StokHr_Topla.paramByName(QStringLiteral("BLSTKODU")).setValue(key);
                    StokHr_Topla.open();
                    if (!StokHr_Topla.isEmpty()) {
                        // The text quotes the found card from StokHr_Topla, so it has to be
                        // complete before the query is closed.
                        const QString soru = tr_("Dikkat : ") + QLatin1Char('"') + cinsi + QLatin1Char('"') +
                                             tr_(" isimli stok daha önceden") + QLatin1String(kCRLF) +
                                             QLatin1Char('"') + s(StokHr_Topla, "STOKKODU") + QStringLiteral(" - ") +
                                             s(StokHr_Topla, "CINSI") + QLatin1Char('"') +
                                             tr_(" stok kodu ile kaydedilmiş...") + QLatin1String(kCRLF) +
                                             tr_("Devam etmek istiyor musunuz?");
                        StokHr_Topla.close();
                        // Unlike a repeated barcode, a repeated name is allowed once the user
                        // agrees to it.
                        if (!evet(soru)) db::Abort();
                    }
                    StokHr_Topla.close();
                }
                // d. group
                calistir(formlar().DBComboBox1Exit);
                // e. warehouse
                if (ayarBir("DEPOKUL") && bir(ds, "DEPOKUL")) {
                    // The exit hook runs before the null test, so the test sees DEPOADI as the
                    // hook leaves it. The currency check below keeps the same order.
                    calistir(formlar().DBComboDEPOExit);
                    if (f(ds, "DEPOADI").isNull()) {
                        kutu(tr_("Depo bölümü kullanılacaksa Depo Adı belirtilmelidir."), "Dikkat");
                        kartOdakla("TabSheet3", "DBComboDEPO");
                        db::Abort();
                    }
                }
                // f. currency
                if (ayarBir("DVZKUL") && bir(ds, "DVZKUL")) {
                    calistir(formlar().DBComboDOVIZExit);
                    if (f(ds, "DVZBRM").isNull()) {
                        kutu(tr_("Döviz Fiyatlandırması kullanılacaksa Para birimi belirtilmelidir."), "Dikkat");
                        kartOdakla("TabSheet2", "DBComboDOVIZ");
                        db::Abort();
                    }
                    if (!Doviz_BirimKontrol(s(ds, "DVZBRM"))) {
                        kartOdakla("TabSheet2", "DBComboDOVIZ");
                        db::Abort();
                    }
                }
            }
            // g. key, h. flags
            anahtar(ds, "BLSTKODU", "STOK_GEN");
            // A null flag is stored as '0'; a flag that already has a value is left alone.
            for (const char* n : {"DVZKUL", "SATIS_ISK_KUL", "ALIS_ISK_KUL", "SONKUL_UYARI"})
                if (f(ds, n).isNull()) f(ds, n).setValue(QStringLiteral("0"));
            // i. the currency prices go in with the card
            if (ayarBir("DVZKUL") && bir(ds, "DVZKUL")) {
                if (StokKartAcik && formlar().DBComboDOVIZGorunur && formlar().DBComboDOVIZGorunur())
                    calistir(formlar().DBComboDOVIZExit);
                // The beforePost of the price rows reads BLSTKODU from the card and refuses a null
                // one, so anahtar must already have given a new card its key.
                if (StokDvz_Ds.active() && StokDvz_Ds.editing()) StokDvz_Ds.post();
            }
            // and so do the warehouse rows
            if (StokDepo_Ds.active() && StokDepo_Ds.editing()) StokDepo_Ds.post();
            // j. automatic stock code
            if (ayarBir("STOTONO") && ekleniyor && f(ds, "STOKKODU").isNull())
                f(ds, "STOKKODU").setValue(ayar("STBASEK") +
                                           NumaraSifirDoldur(QString::number(sonraki("STOKKODU_GEN")),
                                                             ayar("STBASSAYI")) +
                                           ayar("STSONEK"));
        });
    };
    // The card is finished first and the picture row deleted after it. The other order could leave
    // a stored card pointing to a picture that no longer exists if the card's commit failed.
    Stok_Ds.afterPost = [this](db::DataSet&) {
        kartKaydi_->Sonuc();
        // Takes the pending picture key and resets it in one step, so a failing delete is not
        // tried again by the save of some other card.
        if (const double rs = std::exchange(kaldirilacakResim_, 0.0); rs > 0) {
            db::Transaction tr(D_Genel->Resim_DB);
            db::TransactionGuard g(tr);
            D_Genel->Resim_DB.execute(QStringLiteral("DELETE FROM RESIM WHERE BLRSKODU = ?"), {rs}, &tr);
            g.commit();
        }
        // While the movement form is open the details are not reloaded after a save.
        if (!StokHrFormAcik) kartScroll();
    };
    // The detail rows are cancelled while the card is still in edit. The afterCancel of StokDvz_Ds
    // sees that and leaves the rollback to the card's own afterCancel.
    Stok_Ds.beforeCancel = [this](db::DataSet&) {
        if (StokDvz_Ds.active() && StokDvz_Ds.editing()) StokDvz_Ds.cancel();
        if (StokDepo_Ds.active() && StokDepo_Ds.editing()) StokDepo_Ds.cancel();
    };
    Stok_Ds.afterCancel = [this](db::DataSet&) {
        // A cancelled edit keeps its picture: the key is forgotten before a later save could
        // delete the row.
        kaldirilacakResim_ = 0;
        rollback();
        kartScroll();
    };
    Stok_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };

    // Refuses a card that has movements, then asks, and only then starts to write. The log entry
    // and the deletes of the detail rows share one hold with the card's delete, which afterDelete
    // finishes, so a failure does not leave half of them done.
    Stok_Ds.beforeDelete = [this](db::DataSet& ds) {
        const QVariant key = f(ds, "BLSTKODU").value();
        // The database's rows, whatever StokHr_Ds last loaded.
        if (!key.isNull() && say(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE BLSTKODU = ?"), {key}) > 0) {
            kutu(tr_("Bu Karta ait hareketler var önce onları siliniz..."), "Dikkat");
            db::Abort();
        }
        if (!silmeOnayi()) db::Abort();
        kartKaydi_->Calistir([&] {
            // Logged in beforeDelete because the record and its values are still there to be read.
            SilmeLoguYaz(QStringLiteral("ST"), ds);
            if (!key.isNull()) {
                if (ayarBir("DVZKUL") && bir(ds, "DVZKUL"))
                    D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKDVZ WHERE BLSTKODU = ?"), {key});
                if (ayarBir("DEPOKUL") && bir(ds, "DEPOKUL"))
                    D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKDEPO WHERE BLSTKODU = ?"), {key});
            }
        });
    };
    Stok_Ds.afterDelete = [this](db::DataSet&) { kartKaydi_->Sonuc(); };
    Stok_Ds.afterScroll = [this](db::DataSet&) { kartScroll(); };

    // ---- STOKDVZ
    StokDvz_Ds.afterInsert = [this](db::DataSet& ds) {
        // A new price row starts in the card's own currency.
        f(ds, "SIMGE").setValue(Stok_Ds.active() ? f(Stok_Ds, "DVZBRM").value() : QVariant());
        for (const char* n : {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4", "FIYAT_SATIS1",
                              "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"})
            f(ds, n).setValue(0.0);
        // Brings the card into edit, so that saving it also posts this row and cancelling it also
        // drops it.
        if (Stok_Ds.active() && !Stok_Ds.editing()) Stok_Ds.edit();
        // A price row without a currency is taken back at once when the form is open. Without the
        // form the row stays, and SIMGE is left to whoever inserted it.
        if (f(ds, "SIMGE").isNull() && StokKartAcik) {
            bilgi(tr_("Öncelikle Varsayılan Döviz Birimini Seçiniz !"));
            kartOdakla("TabSheet2", "DBComboDOVIZ");
            ds.cancel();
        }
    };
    // A change to a price row alone still puts the card into edit, since the card's beforePost is
    // where pending price rows are posted.
    StokDvz_Ds.beforeEdit = [this](db::DataSet&) {
        if (Stok_Ds.active() && !Stok_Ds.editing()) Stok_Ds.edit();
    };
    StokDvz_Ds.beforePost = [this](db::DataSet& ds) {
        const QVariant kart = Stok_Ds.active() ? f(Stok_Ds, "BLSTKODU").value() : QVariant();
        // The row takes its BLSTKODU from the card, so a card without a key cannot own prices yet.
        if (kart.isNull()) {
            kutu(tr_("Öncelikle Stok kaydını tamamlayınız!.."), "Dikkat");
            db::Abort();
        }
        if (StokKartAcik) {
            // With the form open, a card may hold one row per currency. If card 7 has a USD row
            // with key 12, saving row 12 again counts 0 others and passes, while a second USD row
            // counts 1 and is refused.
            QString sql = QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?");
            QVariantList p{kart, s(ds, "SIMGE")};
            if (!f(ds, "BLSDKODU").isNull() && f(ds, "BLSDKODU").asFloat() > 0) {
                sql += QStringLiteral(" AND BLSDKODU <> ?");
                p << f(ds, "BLSDKODU").value();
            }
            if (say(sql, p) > 0) {
                bilgi(s(ds, "SIMGE") + tr_(" doviz birimine ait kayıt daha önce yapılmış.") + QLatin1Char('\n') +
                      tr_("Lütfen kontrol ediniz."));
                db::Abort();
            }
        }
        if (f(ds, "BLSTKODU").isNull()) f(ds, "BLSTKODU").setValue(kart);
        anahtar(ds, "BLSDKODU", "STOKDV_GEN");
    };
    StokDvz_Ds.beforeDelete = [](db::DataSet&) {
        // With SilmeOnayiSor cleared, as hepsiniSil does for its run, the rows go without a
        // question for each.
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };
    StokDvz_Ds.afterPost = [](db::DataSet&) { commit(); };
    StokDvz_Ds.afterDelete = [](db::DataSet&) { commit(); };
    StokDvz_Ds.afterCancel = [this](db::DataSet&) {
        // While the card is in edit a rollback here would reach beyond the cancelled price row, so
        // it is left to the card's own cancel.
        if (!Stok_Ds.active() || !Stok_Ds.editing()) rollback();
    };
    StokDvz_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    StokDvz_Ds.afterScroll = [](db::DataSet& ds) {
        if (StokKartAcik && formlar().ComboDOVIZ1Goster && ds.active() && !ds.isEmpty())
            formlar().ComboDOVIZ1Goster(s(ds, "SIMGE"));
    };

    // Stock code A100 becomes *A100*, asterisks being the start and stop marks of Code 39. An
    // empty barcode gives "**", not an empty text.
    StokAktif_Q.onCalcFields = [](db::DataSet& ds) {
        f(ds, "STOKKODUBARKOD").setValue(QLatin1Char('*') + s(ds, "STOKKODU") + QLatin1Char('*'));
        f(ds, "BARKODU_2").setValue(QLatin1Char('*') + s(ds, "BARKODU") + QLatin1Char('*'));
    };
}

// Only detaches the picture from the card and notes its key. The picture row is deleted in the
// card's afterPost, and a cancel drops the note, so the user can still change their mind. A card
// without a picture is not put into edit.
void TD_Stok::ResimKaldir() {
    const double rs = f(Stok_Ds, "BLRSKODU").asFloat();
    if (!(rs > 0)) return;
    if (!Stok_Ds.editing()) Stok_Ds.edit();
    f(Stok_Ds, "BLRSKODU").setValue(0.0);
    kaldirilacakResim_ = rs;
    if (StokKartAcik && formlar().ResimGoster) formlar().ResimGoster(nullptr);
}

// Brings everything that depends on the current card in line with it: group, form controls, and
// the movement, price and warehouse rows. Runs on each scroll and again after a save or cancel,
// but returns at once while LocateAktif is set, which spares the reloads for records merely passed
// over.
void TD_Stok::kartScroll() {
    if (LocateAktif || !Stok_Ds.active()) return;
    db::DataSet& ds = Stok_Ds;
    const bool ekleniyor = ds.state() == db::DataSetState::Insert;
    const bool bos = ds.isEmpty();
    // a. the card's group
    if (!BelgeAktariliyor) StokGrupLocate(QStringLiteral("GRUP_ADI"), f(ds, "GRUP_ADI").value());
    // b. the card form
    if (StokKartAcik) {
        stok::Formlar& fm = formlar();
        const QVariant key = f(ds, "BLSTKODU").value();
        // The code control is enabled only while the card has no key yet.
        if (fm.KodEtkin) fm.KodEtkin(key.isNull() || key.toDouble() <= 0);
        if (fm.ResimGoster) {
            // Only into the picture control: scrolling never starts a program.
            const double rs = f(ds, "BLRSKODU").asFloat();
            // A new card may count as empty and still have a picture chosen, hence the separate
            // test for inserting. When no picture row is found the control is cleared, so the
            // previous card's picture does not stay on show.
            if ((ekleniyor || !bos) && rs > 0 && ResimLocate(QStringLiteral("BLRSKODU"), rs))
                fm.ResimGoster(&D_Genel->Resim_Ds);
            else fm.ResimGoster(nullptr);
        }
        calistir(fm.AltGrupComboYukle);
        StDovizObjAyar();
        StDepoObjAyarla();
        StSipObjAyar();
        calistir(fm.BakiyeTemizle);
    }
    auto grap = [](bool on) {
        if (StokKartAcik && formlar().DovizSekmesiGorunur && formlar().DovizSekmesiGorunur() && formlar().IQGrap2Etkin)
            formlar().IQGrap2Etkin(on);
    };
    // c. nothing saved to show
    if (ekleniyor || bos) {
        // Closed, not just left alone: otherwise a new card would show the movements and prices of
        // the card before it.
        StokHr_Ds.close();
        StokDvz_Ds.close();
        StokDepo_Ds.close();
        grap(false);
        return;
    }
    // d. the card's movements, prices and warehouse rows
    const QVariant key = f(ds, "BLSTKODU").value();
    // During a document transfer the movements and the group are not reloaded for every card
    // passed; prices and warehouse rows still are, when their settings are on.
    if (!BelgeAktariliyor) detayAc(StokHr_Ds, "STOKHR", "BLSTKODU", key);
    if (ayarBir("DVZKUL")) {
        detayAc(StokDvz_Ds, "STOKDVZ", "BLSTKODU", key);
        // Puts the price rows on the card's own currency, whatever order they were read in.
        if (bir(ds, "DVZKUL")) StokDvz_Ds.locate(QStringLiteral("SIMGE"), f(ds, "DVZBRM").value());
    }
    if (ayarBir("DEPOKUL")) detayAc(StokDepo_Ds, "STOKDEPO", "BLSTKODU", key);
    grap(true);
}

namespace {
// Combines a setting with the card's flag into one state through GorunumDurumu and hands it to the
// form. It works on the global D_Stok, so it checks that the module exists and its card dataset is
// open.
void gorunum(const char* ayarAdi, const char* bayrak, const std::function<void(int)>& hook) {
    if (!StokKartAcik || !hook || !D_Stok || !D_Stok->Stok_Ds.active()) return;
    hook(stok::GorunumDurumu(ayar(ayarAdi), s(D_Stok->Stok_Ds, bayrak)));
}
} // namespace

void TD_Stok::StDovizObjAyar() { gorunum("DVZKUL", "DVZKUL", formlar().DovizObjeleri); }
void TD_Stok::StDepoObjAyarla() { gorunum("DEPOKUL", "DEPOKUL", formlar().DepoObjeleri); }
// Here the setting and the card's flag have different names, the same pair afterInsert uses for
// the default of SIP_EKLE.
void TD_Stok::StSipObjAyar() { gorunum("ST_OTOSIP", "SIP_EKLE", formlar().SipObjeleri); }

// Replaces the statement of Stok_Ds by one for a single card, starting a transaction if none is
// active. A key that does not exist leaves the dataset open and empty.
void stok::KartYukle(double BlStKodu) {
    TZtAdQuery& k = D_Stok->Stok_Ds;
    if (!k.transaction().active()) k.transaction().start();
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU = :BLSTKODU"));
    // Keys travel as double in this module and are bound as a whole number, which is exact up to
    // 2^53.
    k.paramByName(QStringLiteral("BLSTKODU")).setAsLargeInt(qint64(BlStKodu));
    k.open();
}
