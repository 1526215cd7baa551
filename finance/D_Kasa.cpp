/*
 * Holds the rules for cash desks, cash movements and their two-level groups as event handlers on
 * five data sets, which the constructor installs. A posted movement runs through its before-post
 * checks and a commit, then TransferDegistir carries an edited transfer to its other half and
 * BankaKontrol writes the matching bank row. A delete takes the same path with keys saved
 * beforehand, because the row is gone by the time its partner and bank row are removed. The
 * members transferDuzenleniyor_, silinenKod_ and silinenDigerYari_ carry this state from the
 * before events to the after events. The second view of KASAHR has no before-post or before-delete
 * rules here, so writing a partner row through it does not start the chain again.
 */
#include "finance/D_Kasa.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/FinansKur.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/HataYakala.h"
#include "shell/generaldata/K_GrupU.h"

TD_Kasa* D_Kasa = nullptr;
// While true, Bag_Kontrol lets a movement tied to a current account be edited or deleted without a
// question.
bool KasaHrSahipYaziyor = false;

using namespace finans;

namespace {

const QString kModul = QStringLiteral("D_Kasa");
// The columns both halves of a desk-to-desk transfer share. KASA_ADI and IS_TURU are left out on
// purpose: each half keeps its own desk and its own direction.
const char* const kTransferAlanlari[] = {"TARIHI",  "GRUBU",       "ALTGRUBU",   "DVZKUL",     "DVZBRM",   "KPBDVZ",
                                         "KPB_TUTAR", "DOVIZ_TUTAR", "KAYDEDEN", "DUZENLEYEN", "DVZ_ALIS", "DVZ_SATIS"};
// Field tag that marks a column of the list above; TransferDegistir picks the columns to copy by
// this tag, not by name.
constexpr int kTransferEtiketi = 510;


// The name edit of a group editor that is open.
void grupAdiOdakla(bool acik, const db::DataSet& ds) {
    if (acik && ZtGenel1) ZtGenel1->SetFocus(GrupAdiKutusu(ds));
}

void kasaKartiOdakla(const char* alan) {
    if (KasaKartAcik && KasaKarti) KasaKarti->Odakla(QString::fromLatin1(alan));
}

void hrKartiOdakla(const char* alan) {
    if (KasaHrKarti) KasaHrKarti->Odakla(QString::fromLatin1(alan));
}

} // namespace

// The rule methods fill the event handlers first, then the five record data sets are joined to
// tekIslem_. Update_SQL and IBQuery1 get their SQL at each use and stay outside it.
TD_Kasa::TD_Kasa()
    : Kasa_Ds(D_Genel->Lumora_DB), KasaHr_Ds(D_Genel->Lumora_DB), KasaGrup_Ds(D_Genel->Lumora_DB),
      KasaGrup2_Ds(D_Genel->Lumora_DB), KasaHr_Ara_Ds(D_Genel->Lumora_DB), Update_SQL(D_Genel->Lumora_DB),
      IBQuery1(D_Genel->Lumora_DB), Kasa_S(&Kasa_Ds), KasaHr_S(&KasaHr_Ds), KasaGrup_S(&KasaGrup_Ds),
      KasaGrup2_S(&KasaGrup2_Ds), KasaHr_Ara_S(&KasaHr_Ara_Ds), tekIslem_(D_Genel->Lumora_DB) {
    Sorgu(Kasa_Ds, "Kasa_Ds", "SELECT * FROM KASA");
    Sorgu(KasaHr_Ds, "KasaHr_Ds", "SELECT * FROM KASAHR");
    Sorgu(KasaGrup_Ds, "KasaGrup_Ds", "SELECT * FROM KASAGRUP");
    Sorgu(KasaGrup2_Ds, "KasaGrup2_Ds", "SELECT * FROM KASAGRUP2");
    Sorgu(KasaHr_Ara_Ds, "KasaHr_Ara_Ds", "SELECT * FROM KASAHR");
    Sorgu(Update_SQL, "Update_SQL", nullptr);
    Sorgu(IBQuery1, "IBQuery1", nullptr);
    kasaKurallari();
    hareketKurallari();
    grupKurallari();
    araKurallari();
    for (TZtAdQuery* q :
         std::initializer_list<TZtAdQuery*>{&Kasa_Ds, &KasaHr_Ds, &KasaGrup_Ds, &KasaGrup2_Ds, &KasaHr_Ara_Ds})
        tekIslem_.Bagla(*q);
}

TD_Kasa::~TD_Kasa() {
    for (TZtAdQuery* q : std::initializer_list<TZtAdQuery*>{&Kasa_Ds, &KasaHr_Ds, &KasaGrup_Ds, &KasaGrup2_Ds,
                                                            &KasaHr_Ara_Ds, &Update_SQL, &IBQuery1}) {
        // Each close has its own try, so one failure neither skips the remaining queries nor lets
        // an exception leave the destructor.
        try {
            q->close();
        } catch (...) {
            // the connection may be gone at shutdown
        }
    }
    // Clears the global only if it still points here, so a newer instance is not lost.
    if (D_Kasa == this) D_Kasa = nullptr;
}

// ---- cash desks

void TD_Kasa::kasaKurallari() {
    Kasa_Ds.beforeInsert = [](db::DataSet&) { kasaKartiOdakla("KASA_ADI"); };
    Kasa_Ds.afterInsert = [](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        F(ds, "KAYIT_TARIHI").setValue(Bugun());
    };
    Kasa_Ds.afterEdit = [](db::DataSet& ds) { DuzenleyenYaz(ds); };
    // Checks run from the cheapest to the database lookups, and each refusal aborts before the key
    // is assigned at the end.
    Kasa_Ds.beforePost = [](db::DataSet& ds) {
        const struct {
            const char* alan;
            const char* mesaj;
        } kontroller[] = {{"KASA_ADI", "Kasa Adını girmelisiniz!.."},
                          {"KAYIT_TARIHI", "Kayıt Tarihini girmelisiniz!.."},
                          {"YETKILISI", "Yetkili kişiyi girmelisiniz!.."}};
        for (const auto& k : kontroller) {
            const db::Field& f = F(ds, k.alan);
            if (!f.isNull() && !f.asString().isEmpty()) continue;
            Kutu(T(k.mesaj), "Dikkat", mbBilgi);
            kasaKartiOdakla(k.alan);
            db::Abort();
        }
        // A new desk has no key yet, and comparing BLKSKODU with NULL in SQL would match no row
        // and hide a duplicate name; -1 stands in so that every stored desk is compared. The
        // lookup is made only while the desk card is open.
        if (KasaKartAcik && D_Genel->Lumora_DB
                                .scalar(QStringLiteral("SELECT COUNT(*) FROM KASA WHERE KASA_ADI=? AND BLKSKODU<>?"),
                                        {Metin(ds, "KASA_ADI"), F(ds, "BLKSKODU").isNull() ? -1.0 : Kod(ds, "BLKSKODU")})
                                .toInt() > 0) {
            Kutu(T("Bu Kasa Adı daha önceden kaydedilmiş!.."), "Dikkat", mbBilgi);
            kasaKartiOdakla("KASA_ADI");
            db::Abort();
        }
        // movements, cheques and the default setting name the desk: a renamed
        // desk with movements would lose them from its totals and lookups
        if (ds.state() == db::DataSetState::Edit) {
            // The stored name, not the typed one, decides: if "Merkez" is the default desk or has
            // a single row in KASAHR, changing it to "Merkez 2" is refused, while editing its
            // other fields goes through.
            const QString eski = F(ds, "KASA_ADI").oldValue().toString();
            if (!eski.isEmpty() && eski != Metin(ds, "KASA_ADI")) {
                const char* red = nullptr;
                if (eski == Ayar("KASA_ADI"))
                    red = "Varsayılan Kasa Kaydının adı değiştirilemez...";
                else if (D_Genel->Lumora_DB
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KASA_ADI=?"), {eski})
                             .toInt() > 0)
                    red = "Hareketi bulunan Kasanın adı değiştirilemez...";
                if (red) {
                    Kutu(T(red), "Dikkat", mbBilgi);
                    kasaKartiOdakla("KASA_ADI");
                    db::Abort();
                }
            }
        }
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLKSKODU"), QStringLiteral("KASA_GEN"));
    };
    Kasa_Ds.beforeDelete = [](db::DataSet& ds) {
        if (ds.state() == db::DataSetState::Edit) Reddet(T("Öncelikle Kasa kaydını tamamlayınız..."), "Bilgi");
        if (Metin(ds, "KASA_ADI") == Ayar("KASA_ADI")) Reddet(T("Dikkat.. Varsayılan Kasa Kaydı silinemez..."), "Bilgi");
        if (!SilmeOnayi()) db::Abort();
        // Logged before the delete, while the row's fields can still be read.
        SilmeLoguYaz(QStringLiteral("KASA"), ds);
    };
    Kasa_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    Kasa_Ds.afterDelete = Kasa_Ds.afterPost;
    Kasa_Ds.afterCancel = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    Kasa_Ds.afterScroll = [](db::DataSet&) {};
}

// ---- cash movements

void TD_Kasa::kartAyarla() {
    // Called after an insert and after each scroll, also when no movement form is open; then there
    // is nothing to adjust.
    if (!KasaHrFAcik || !KasaHrKarti) return;
    KasaHrKarti->KHDovizAyar();
    KasaHrKarti->BankaObjAyar();
    KasaHrKarti->TransferObjAyar();
}

// Answers whether the current movement may be edited or deleted; the before-edit and before-delete
// handlers abort on false. Only rows with a current-account key (BLCHKODU above 0) are held back.
bool TD_Kasa::Bag_Kontrol() {
    // their own rules keep the row
    if (CariHrFormAcik || FaturaFormuAktif || TaksitHrkAcik || TaksitListesiAcik || NakliyeKartAcik ||
        KasaHrSahipYaziyor)
        return true;
    if (!(Kod(KasaHr_Ds, "BLCHKODU") > 0)) return true;
    const QString ilk = T("Bu Hareket Cari Hareketidir!\rDüzeltme işlemleri için Cari Hareket bölümünü kullanınız.\r");
    // With the KASA_MUDAHALE setting off the change is refused outright. The question below is
    // meant only for the setting being on, so this relies on Reddet not returning.
    if (!AyarAcik("KASA_MUDAHALE"))
        Reddet(ilk + T("Yada Kasa Ayarları bölümünden\rKasa hareketlerine müdahale edilsin seçeneğini seçiniz"),
               "Uyarı", mbUyari);
    return Evet(ilk + T("Aksi taktirde hesaplarda problem olabilir devam etmek istiyor musunuz?"), "Dikkat", mbUyari);
}

void TD_Kasa::hareketKurallari() {
    AlanlariKur(KasaHr_Ds, QStringLiteral("KASAHR"), kModul, [](TZtAdQuery& q) {
        for (const char* n : kTransferAlanlari)
            if (qstrcmp(n, "KAYDEDEN") != 0 && qstrcmp(n, "DUZENLEYEN") != 0) F(q, n).tag = kTransferEtiketi;
        // The display format pairs true with "Gelir" (income) and false with "Gider" (expense), so
        // IS_TURU "0" is money in and "1" is money out.
        q.addField(QStringLiteral("IS_TURU2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            T("Gelir;Gider");
        q.addField(QStringLiteral("BAGSTR"), db::FieldType::String, 20, db::FieldKind::Calculated);
    });
    KasaHr_Ds.onCalcFields = [](db::DataSet& ds) {
        F(ds, "IS_TURU2").setValue(Metin(ds, "IS_TURU") == QLatin1String("0"));
        QString bag;
        // The first match wins: a row with both a current-account key and a bank name is shown as
        // "Cari Hareketi".
        if (Kod(ds, "BLCHKODU") > 0) bag = T("Cari Hareketi");
        else if (Kod(ds, "TR_BLKHKODU") > 0) bag = T("Transfer Hareketi");
        else if (!Metin(ds, "BANKA_ADI").isEmpty()) bag = T("Banka Hareketi");
        F(ds, "BAGSTR").setValue(bag);
    };

    KasaHr_Ds.afterInsert = [this](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        F(ds, "TARIHI").setValue(Bugun());
        // A new movement starts as an expense.
        F(ds, "IS_TURU").setValue(QStringLiteral("1"));
        // Without the foreign-currency setting the row is fixed to local currency (KPBDVZ "1");
        // otherwise the currency choices come from the user's defaults.
        if (!AyarAcik("DVZKUL")) {
            F(ds, "KPBDVZ").setValue(QStringLiteral("1"));
        } else {
            F(ds, "DVZKUL").setValue(Ayar("KHDVZKUL"));
            F(ds, "KPBDVZ").setValue(Ayar("KHKPBDVZ"));
            F(ds, "DVZBRM").setValue(Ayar("DVZBRM"));
        }
        const QString kasa = Ayar("KASA_ADI");
        // The default desk is looked up because the setting holds only a name, and that desk may
        // have been deleted since. If it is not found the user is warned and KASA_ADI stays empty,
        // which the before-post check refuses while the movement form is open.
        const QVariant bulunan =
            kasa.isEmpty() ? QVariant()
                           : D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT KASA_ADI FROM KASA WHERE KASA_ADI=?"), {kasa});
        if (bulunan.isValid() && !bulunan.isNull())
            F(ds, "KASA_ADI").setValue(bulunan.toString());
        else
            Kutu(T("Ayarlar bölümünde kayıtlı olan default kasa bulunamadı!..\r\nKasa kaydı silinmiş olabilir."),
                 "Dikkat", mbUyari);
        kartAyarla();
    };

    KasaHr_Ds.beforeEdit = [this](db::DataSet& ds) {
        if (!Bag_Kontrol()) db::Abort();
        // Remembers that a transfer half is being edited, so the after-post updates the other
        // half. Cancelling the edit clears the mark.
        if (Kod(ds, "TR_BLKHKODU") > 0) transferDuzenleniyor_ = true;
    };
    KasaHr_Ds.afterEdit = [](db::DataSet& ds) { DuzenleyenYaz(ds); };

    KasaHr_Ds.beforePost = [](db::DataSet& ds) {
        const bool dvzKul = AyarAcik("DVZKUL");
        // These entry checks apply only while the movement form is open; rows written by other
        // modules skip them but still go through the bank account check, the key and the document
        // number below.
        if (KasaHrFAcik) {
            auto bos = [&](const char* alan) { return Metin(ds, alan).isEmpty(); };
            auto reddet = [](const char* mesaj, const char* alan) {
                Kutu(T(mesaj), "Dikkat", mbBilgi);
                if (alan) hrKartiOdakla(alan);
                db::Abort();
            };
            if (bos("KASA_ADI")) reddet("Kasa Adını girmelisiniz!..", "KASA_ADI");
            if (F(ds, "TARIHI").isNull()) reddet("Kayıt Tarihini girmelisiniz!..", "TARIHI");
            // Written as "not above zero", so a negative amount is refused as well as zero.
            if (!(F(ds, "KPB_TUTAR").asFloat() > 0)) reddet("Hareket tutarını girmelisiniz!..", nullptr);
            if (dvzKul && Metin(ds, "DVZKUL") == QLatin1String("1") && KasaHrKarti && KasaHrKarti->DovizKutusuBos())
                reddet("Döviz birimini belirtmelisiniz!..", "DVZBRM");
            if (bos("BANKA_ADI") && (KasaBankaGirisi || (KasaHrKarti && KasaHrKarti->BankaGrubuGorunur())))
                reddet("Banka Adını belirtmelisiniz!..", "BANKA_ADI");
            if (!BankaParaBirimiKontrol(Metin(ds, "BANKA_ADI"), Metin(ds, "DVZBRM"), Metin(ds, "KPBDVZ"))) db::Abort();
            // a currency row converted at rate 0 would store an amount of 0 on one side
            if (kasahr::SifirKurla(ds)) {
                Kutu(SifirKurMesaji(Metin(ds, "DVZBRM"), F(ds, "TARIHI").asDate()), "Dikkat", mbUyari);
                hrKartiOdakla("DVZBRM");
                db::Abort();
            }
        }
        // A bank half that is to be made for this row after the post needs its account.
        const QString banka = Metin(ds, "BANKA_ADI");
        // Mirrors the conditions under which BankaKontrol writes a bank row after the post; the
        // two must be changed together. It is false while the bank module writes its own cash
        // half.
        const bool yariYazilir = (KasaBankaGirisi || (!banka.isEmpty() && !BankaHrkKartAcik)) &&
                                 !(D_Banka && D_Banka->KasaYarisiYaziliyor());
        // Refuses a missing account now, before the cash row is stored, instead of in BankaKontrol
        // after the post. A movement that already has a bank row passes, because BankaKontrol then
        // edits that row by BLKHKODU and does not look the account up. A new movement has no key
        // yet, so it needs the account.
        if (yariYazilir && !(D_Banka && D_Banka->BankaVar(banka)) &&
            !(Kod(ds, "BLKHKODU") > 0 &&
              D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM BANKAHR WHERE BLKHKODU=?"),
                                        {Kod(ds, "BLKHKODU")}).toInt() > 0))
            Reddet(T("Banka hesabı bulunamadı!..") + QStringLiteral("\r\n") + banka, "Dikkat", mbUyari);
        // The key must be set before the post, since BankaKontrol links the bank row to it.
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLKHKODU"), QStringLiteral("KASAHR_GEN"));
        if (KasaBankaGirisi && Metin(ds, "ACIKLAMA").isEmpty())
            MetinYaz(F(ds, "ACIKLAMA"), banka + T(", Kasa-Banka Transferi"));
        // Only a new row with an empty document number is numbered, so editing never renumbers. It
        // comes after all the checks, so a refused row draws no number from the counter.
        if (AyarAcik("KHOTONO") && ds.state() == db::DataSetState::Insert && Metin(ds, "EVRAK_NO").isEmpty())
            F(ds, "EVRAK_NO").setValue(NumaraOlustur(Ayar("KHBASEK"), NumaraAl(QStringLiteral("KASAHRKODU_GEN")),
                                                     Ayar("KHBASSAYI"), Ayar("KHSONEK")));
    };
    KasaHr_Ds.afterPost = [this](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        // KasaHr_Ds still stands on the posted row here; both steps read their values from it.
        if (transferDuzenleniyor_) TransferDegistir();
        BankaKontrol();
    };

    KasaHr_Ds.beforeDelete = [this](db::DataSet& ds) {
        // Both keys are cleared before the first possible abort. A key left from an earlier delete
        // would make the next BankaKontrol take its delete branch instead of writing the bank row.
        silinenKod_ = 0;
        silinenDigerYari_ = 0;
        if (!Bag_Kontrol()) db::Abort();
        // Code that deletes without asking turns SilmeOnayiSor off and so skips the edit-state
        // check and the confirmation, but not Bag_Kontrol or the log.
        if (SilmeOnayiSor) {
            if (ds.state() == db::DataSetState::Edit) Reddet(T("Öncelikle Kasa Hareket kaydını tamamlayınız..."), "Bilgi");
            if (!SilmeOnayi()) db::Abort();
        }
        SilmeLoguYaz(QStringLiteral("KASAHR"), ds);
        if (Kod(ds, "TR_BLKHKODU") > 0) silinenDigerYari_ = Kod(ds, "TR_BLKHKODU");
        silinenKod_ = Kod(ds, "BLKHKODU");
    };
    KasaHr_Ds.afterDelete = [this](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        // The key is taken and zeroed in one step, so it cannot be used for a second delete.
        const double diger = std::exchange(silinenDigerYari_, 0);
        if (diger > 0) {
            if (Ac(KasaHr_Ara_Ds, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {diger})) {
                // Deleted through the second view, whose handlers only commit; through KasaHr_Ds
                // the partner would look for this row in turn.
                SorusuzSil(KasaHr_Ara_Ds);
                const QString mesaj = AnahtarMetni(diger) + T(" nolu hareket Kasa Transfer hareketine") +
                                      QStringLiteral("\r\n") + T("bağlı olduğu için silindi..");
                TBelgeAktarimi::Sonra([mesaj] { Kutu(mesaj, "Dikkat", mbBilgi); });
            }
            KasaHr_Ara_Ds.close();
        }
        BankaKontrol();
        if (KasaHrFAcik && KasaHrKarti) KasaHrKarti->BankaObjAyar();
    };
    KasaHr_Ds.afterCancel = [this](db::DataSet& ds) {
        transferDuzenleniyor_ = false;
        VeriModuluRollback(D_Genel->Lumora_DB);
        // Runs the scroll handler by hand so the open form is adjusted to the row shown after the
        // cancel.
        if (KasaHr_Ds.afterScroll) KasaHr_Ds.afterScroll(ds);
    };
    KasaHr_Ds.afterScroll = [this](db::DataSet&) {
        // Skips the form adjustments for the rows passed during a locate.
        if (LocateAktif) return;
        kartAyarla();
    };
    KasaHr_Ds.beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
}

// Copies the shared columns of the edited half to the half named by its TR_BLKHKODU. If the amount
// goes from 100 to 150, KPB_TUTAR becomes 150 on both rows, while one still pays out of its desk
// and the other into its own. If the other half no longer exists, nothing is written.
void TD_Kasa::TransferDegistir() {
    const double diger = Kod(KasaHr_Ds, "TR_BLKHKODU");
    if (Ac(KasaHr_Ara_Ds, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {diger})) {
        KasaHr_Ara_Ds.edit();
        for (int i = 0; i < KasaHr_Ara_Ds.fieldCount(); ++i) {
            db::Field& hedef = KasaHr_Ara_Ds.field(i);
            // Calculated fields are passed over, as they have no column to store.
            if (hedef.tag != kTransferEtiketi || !hedef.isData()) continue;
            if (const db::Field* kaynak = KasaHr_Ds.findField(hedef.name())) hedef.setValue(kaynak->value());
        }
        KasaHr_Ara_Ds.post();
        const QString mesaj = AnahtarMetni(diger) + T(" nolu Hareket, Kasa transfer hareketine") + QStringLiteral("\r\n") +
                              T("bağlı olduğu için değiştirildi..");
        TBelgeAktarimi::Sonra([mesaj] { Kutu(mesaj, "Bilgi", mbBilgi); });
    }
    transferDuzenleniyor_ = false;
    KasaHr_Ara_Ds.close();
}

// Keeps the bank row of a cash movement in step: deletes it after a delete, otherwise updates or
// creates it. The two rows are linked by the cash key BLKHKODU.
void TD_Kasa::BankaKontrol() {
    // Consumed before any early return, so a saved key never reaches the next post.
    const double silinen = std::exchange(silinenKod_, 0);
    if (!D_Banka) return;
    TD_Banka& b = *D_Banka;
    // the bank side writes or deletes its own cash half
    if (b.KasaYarisiYaziliyor()) return;
    if (silinen > 0) {
        if (BankaHrkKartAcik) return;
        // Marks that the cash side is writing to the bank tables. Every way out of the block,
        // exceptions included, must reset it.
        bankaYaziliyor_ = true;
        try {
            if (Ac(b.BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLKHKODU=:P1"), {silinen})) {
                SorusuzSil(b.BankaHr_Ds);
                TBelgeAktarimi::Sonra([] {
                    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bu transfer hareketine bağlı olan banka hareketi silindi."));
                });
            }
            b.BankaHr_Ds.close();
        } catch (...) {
            bankaYaziliyor_ = false;
            throw;
        }
        bankaYaziliyor_ = false;
        return;
    }
    db::DataSet& k = KasaHr_Ds;
    const QString banka = Metin(k, "BANKA_ADI");
    // A plain cash movement has no bank row. With the bank movement card open nothing is written
    // either, unless this is a cash-bank entry.
    if (!KasaBankaGirisi && (banka.isEmpty() || BankaHrkKartAcik)) return;
    bankaYaziliyor_ = true;
    try {
        const double kod = Kod(k, "BLKHKODU");
        // An existing bank row is edited in place, so posting the same movement again does not
        // create a second one.
        if (Ac(b.BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLKHKODU=:P1"), {kod})) {
            b.BankaHr_Ds.edit();
        } else {
            // Puts Banka_Ds on the account before the insert. The code below writes no account to
            // the new row, and Banka_Ds is closed only after the post.
            if (!Ac(b.Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {banka}))
                Reddet(T("Banka hesabı bulunamadı!..") + QStringLiteral("\r\n") + banka, "Dikkat", mbUyari);
            b.BankaHr_Ds.insert();
        }
        db::DataSet& h = b.BankaHr_Ds;
        F(h, "BLKHKODU").setValue(kod);
        for (const char* n : {"EVRAK_NO", "OZEL_KODU", "TARIHI"}) F(h, n).setValue(F(k, n).value());
        MetinYaz(F(h, "ACIKLAMA"), Metin(k, "ACIKLAMA"));
        F(h, "VADE").setValue(F(k, "TARIHI").value());
        F(h, "IS_TURU").setValue(QStringLiteral("Nakit"));
        // money into the desk came out of the bank
        F(h, "TUTAR_TURU").setValue(Metin(k, "IS_TURU") != QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        // The amount follows the row's own currency choice: IS_TURU "0", KPBDVZ "1" and KPB_TUTAR
        // 250 give a bank row with TUTAR_TURU "1" and TUTARI 250; with KPBDVZ "0" DOVIZ_TUTAR is
        // taken instead.
        F(h, "TUTARI").setValue(Metin(k, "KPBDVZ") != QLatin1String("1") ? F(k, "DOVIZ_TUTAR").value()
                                                                         : F(k, "KPB_TUTAR").value());
        h.post();
        b.Banka_Ds.close();
        b.BankaHr_Ds.close();
    } catch (...) {
        bankaYaziliyor_ = false;
        // Drops the half-filled bank row so the shared data set is not left in insert or edit,
        // then passes the error on.
        if (b.BankaHr_Ds.active() && b.BankaHr_Ds.editing()) b.BankaHr_Ds.cancel();
        throw;
    }
    bankaYaziliyor_ = false;
}

// ---- groups

bool TD_Kasa::grupKullaniliyor(const char* kolon, const QString& ad) {
    IBQuery1.close();
    try {
        Ac(IBQuery1, QStringLiteral("SELECT COUNT(BLKHKODU) FROM KASAHR WHERE UPPERTR(%1)=:P1").arg(QLatin1String(kolon)),
           {TZtGenelCmp::ZtUpperCase(ad)});
        const bool var = IBQuery1.field(0).asInteger() > 0;
        IBQuery1.close();
        return var;
    } catch (...) {
        IBQuery1.close();
        throw;
    }
}

bool TD_Kasa::KasaGrupKontrol() { return grupKullaniliyor("GRUBU", Metin(KasaGrup_Ds, "GRUP_ADI")); }
bool TD_Kasa::KasaAltGrupKontrol() { return grupKullaniliyor("ALTGRUBU", Metin(KasaGrup2_Ds, "GRUP_ADI")); }

void TD_Kasa::grupAltlariniAc() {
    // A group being inserted has no key yet; asking for rows without a parent key keeps the
    // previous group's subgroups out of view.
    if (KasaGrup_Ds.state() == db::DataSetState::Insert || !KasaGrup_Ds.active() || KasaGrup_Ds.isEmpty())
        Ac(KasaGrup2_Ds, QStringLiteral("SELECT * FROM KASAGRUP2 WHERE BLKGKODU IS NULL"));
    else
        Ac(KasaGrup2_Ds, QStringLiteral("SELECT * FROM KASAGRUP2 WHERE BLKGKODU=:P1"), {Kod(KasaGrup_Ds, "BLKGKODU")});
}

void TD_Kasa::grupKurallari() {
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    auto geriAl = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    auto yenile = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
    const QString soruSonu =
        T("karşılaşabilirsiniz. Devam istediğinizden emin misiniz?");
    auto kullanimSorusu = [soruSonu](const char* ne, const char* islem) {
        // "grup"/"alt grup", "adını değiştirdiğiniz"/"sildiğiniz"
        const QString s = T("Dikkat : Bu ") + T(ne) + T(" kasa hareketlerinde aktif olarak kullanılmaktadır.\r\n") +
                          T(islem) + soruSonu;
        return Evet(s, "Soru", mbSoru | mbIkinciVarsayilan);
    };

    KasaGrup_Ds.afterScroll = [this](db::DataSet&) {
        if (!LocateAktif) grupAltlariniAc();
    };
    KasaGrup_Ds.beforeInsert = [](db::DataSet& ds) { grupAdiOdakla(GrupKartiAcik, ds); };
    KasaGrup_Ds.afterInsert = [this](db::DataSet&) { YedekGrupAdi.clear(); };
    KasaGrup_Ds.beforeEdit = [this, kullanimSorusu](db::DataSet& ds) {
        if (KasaGrupKontrol() &&
            !kullanimSorusu("grup", "Grubun adını değiştirdiğiniz takdirde kasa grubunun kullanıldığı yerlerde sorunlarla\r\n"))
            db::Abort();
        // Keeps the old name so the after-post can tell a rename from other edits; an insert, a
        // post and a cancel each clear it.
        YedekGrupAdi = Metin(ds, "GRUP_ADI");
    };
    KasaGrup_Ds.beforePost = [](db::DataSet& ds) {
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLKGKODU"), QStringLiteral("KASAGRUP_GEN"));
    };
    KasaGrup_Ds.afterPost = [this](db::DataSet& ds) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        const QString yeni = Metin(ds, "GRUP_ADI");
        // Subgroups store the parent's name in GRUP_ADI2, so a rename is written to all of them by
        // parent key. Movements keep the old name in GRUBU, which is what the before-edit question
        // warns about.
        if (!YedekGrupAdi.isEmpty() && YedekGrupAdi != yeni) {
            Update_SQL.close();
            Update_SQL.setSql(QStringLiteral("UPDATE KASAGRUP2 SET GRUP_ADI2=:P1 WHERE BLKGKODU=:P2"));
            Update_SQL.paramByName(QStringLiteral("P1")).setValue(yeni);
            Update_SQL.paramByName(QStringLiteral("P2")).setValue(Kod(ds, "BLKGKODU"));
            // The commit above may have ended the transaction, so one is started if needed and
            // committed again after the update.
            if (!Update_SQL.transaction().active()) Update_SQL.transaction().start();
            Update_SQL.execSql();
            VeriModuluCommit(D_Genel->Lumora_DB);
        }
        YedekGrupAdi.clear();
        if (!LocateAktif) grupAltlariniAc();
    };
    KasaGrup_Ds.beforeDelete = [this, kullanimSorusu](db::DataSet&) {
        if (KasaGrupKontrol() &&
            !kullanimSorusu("grup", "Grubu sildiğiniz takdirde kasa grubunun kullanıldığı yerlerde sorunlarla\r\n"))
            db::Abort();
        // Reloads the subgroups of exactly this group, because the scroll handler skips the reload
        // during a locate and the view could belong to another group.
        grupAltlariniAc();
        if (!KasaGrup2_Ds.isEmpty() &&
            !Evet(T("Bu Kasa grubuna ait Alt Kasa Grupları var!..\r\nBu grubu silerseniz tüm Alt Kasa Grupları "
                    "silinecektir. \r\nDevam Etmek istiyor musunuz?"),
                  "Dikkat", mbSoru))
            db::Abort();
        if (!SilmeOnayi()) db::Abort();
        // The subgroups go first, while the group row still exists, and only after every question
        // has been accepted.
        SorusuzSil(KasaGrup2_Ds, true);
    };
    KasaGrup_Ds.afterDelete = commit;
    KasaGrup_Ds.afterCancel = [this, geriAl](db::DataSet& ds) {
        YedekGrupAdi.clear();
        geriAl(ds);
    };
    KasaGrup_Ds.beforeRefresh = yenile;

    KasaGrup2_Ds.beforeInsert = [](db::DataSet& ds) { grupAdiOdakla(AltGrupKartiAcik, ds); };
    KasaGrup2_Ds.beforeEdit = [this, kullanimSorusu](db::DataSet&) {
        if (KasaAltGrupKontrol() &&
            !kullanimSorusu("alt grup",
                            "Alt grubun adını değiştirdiğiniz takdirde alt grubunun kullanıldığı yerlerde sorunlarla\r\n"))
            db::Abort();
    };
    KasaGrup2_Ds.beforePost = [this](db::DataSet& ds) {
        // A subgroup without a parent takes its key and name from the current row of KasaGrup_Ds,
        // so that data set must stand on the intended group.
        if (F(ds, "BLKGKODU").isNull()) F(ds, "BLKGKODU").setValue(F(KasaGrup_Ds, "BLKGKODU").value());
        if (Metin(ds, "GRUP_ADI2").isEmpty()) F(ds, "GRUP_ADI2").setValue(Metin(KasaGrup_Ds, "GRUP_ADI"));
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLK2KODU"), QStringLiteral("KASAGRUP2_GEN"));
    };
    KasaGrup2_Ds.beforeDelete = [this, kullanimSorusu](db::DataSet&) {
        if (KasaAltGrupKontrol() &&
            !kullanimSorusu("alt grup", "Alt grubu sildiğiniz takdirde alt grubunun kullanıldığı yerlerde sorunlarla\r\n"))
            db::Abort();
        // The confirmation can be switched off by SilmeOnayiSor, but the question about a subgroup
        // in use is still asked.
        if (SilmeOnayiSor && !SilmeOnayi()) db::Abort();
    };
    KasaGrup2_Ds.afterDelete = commit;
    KasaGrup2_Ds.afterPost = commit;
    KasaGrup2_Ds.afterCancel = geriAl;
    KasaGrup2_Ds.beforeRefresh = yenile;
}

// ---- the second view

void TD_Kasa::araKurallari() {
    AlanlariKur(KasaHr_Ara_Ds, QStringLiteral("KASAHR"), kModul, [](TZtAdQuery& q) {
        // These are the tags TransferDegistir reads. Unlike in KasaHr_Ds they include KAYDEDEN and
        // DUZENLEYEN, so the other half also takes over the user names of the edited one.
        for (const char* n : kTransferAlanlari) F(q, n).tag = kTransferEtiketi;
        q.addField(QStringLiteral("IS_TURU2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            T("Gelir;Gider");
        q.addField(QStringLiteral("KPBDVZ_2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            T("KPB;Döviz");
        q.addField(QStringLiteral("KPBBAKIYE"), db::FieldType::Float, 0, db::FieldKind::Calculated);
        q.addField(QStringLiteral("DVZBAKIYE"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    });
    KasaHr_Ara_Ds.onCalcFields = [this](db::DataSet& ds) {
        F(ds, "IS_TURU2").setValue(Metin(ds, "IS_TURU") == QLatin1String("0"));
        F(ds, "KPBDVZ_2").setValue(Metin(ds, "KPBDVZ") == QLatin1String("1"));
        // Balances are worked out only for the open cash report, and not while Ertele is set,
        // which spares a lookup for each row.
        if (!KasaRaporuAcik || KasaHr_Ara_Ds.Ertele) return;
        // the report's balances by key; the balance table itself otherwise
        if (KasaRaporuBakiyesi) {
            // A null result means there is no balance for this key, and both fields are left
            // unset.
            if (const auto* b = KasaRaporuBakiyesi(F(ds, "BLKHKODU").asFloat())) {
                F(ds, "KPBBAKIYE").setValue(b->first);
                F(ds, "DVZBAKIYE").setValue(b->second);
            }
        } else if (KasaRaporuBky_T && KasaRaporuBky_T->active() &&
                   KasaRaporuBky_T->locate(QStringLiteral("BLKHKODU"), F(ds, "BLKHKODU").value())) {
            F(ds, "KPBBAKIYE").setValue(F(*KasaRaporuBky_T, "KPBBKY").value());
            F(ds, "DVZBAKIYE").setValue(F(*KasaRaporuBky_T, "DVZBKY").value());
        }
    };
    KasaHr_Ara_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    KasaHr_Ara_Ds.afterDelete = KasaHr_Ara_Ds.afterPost;
}
