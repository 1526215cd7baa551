/*
 * Hangs the rules for bank accounts, their details, holidays and bank movements on dataset events,
 * so a post or delete runs the same handlers whichever screen or module started it. Moving to an
 * account reloads its movements and details, and changing a detail puts the account into edit so
 * that both are saved or cancelled together. For movements, the handlers before an edit or delete
 * remember the old state and links in members; DisHrKontrol uses them up after the write to bring
 * the linked rows into line. Result messages and the provision dialog are queued through
 * TBelgeAktarimi::Sonra.
 */
#include "finance/D_Banka.h"

#include "finance/BankaProvizyon.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/D_Genel.h"

TD_Banka* D_Banka = nullptr;

using namespace finans;

namespace {

const QString kModul = QStringLiteral("D_Banka");


// Does nothing while the account card is closed, so the dataset rules can call it whoever started
// the insert or post.
void kartOdakla(const char* alan) {
    if (BankaKartAcik && BankaKarti) BankaKarti->Odakla(QString::fromLatin1(alan));
}

// mesaj is copied into the queued call, but baslik is kept as a bare pointer: pass a string
// literal, or text that outlives the queue.
void sonraBilgi(const QString& mesaj, const char* baslik = "Bilgi") {
    TBelgeAktarimi::Sonra([mesaj, baslik] { Kutu(mesaj, baslik, mbBilgi); });
}

// Cheque states of a bank row that lock it outside the cheque card and list.
bool kilitliCekDurumu(const QString& d) {
    // The match is exact, on the stored text. States with Turkish letters go through fromUtf8,
    // because QLatin1String would read each byte of them as a character of its own and never
    // match.
    return d == QString::fromUtf8("Ödendi") || d == QLatin1String("Tahsil Edildi") ||
           d == QLatin1String("Protesto Oldu") || d == QString::fromUtf8("İade Alındı");
}

} // namespace

// D_Genel must exist before this runs, since each query is built on its connection. The data
// sources take the addresses of the queries, which the class declares ahead of them. The D_Banka
// pointer is not set here, although the destructor clears it.
TD_Banka::TD_Banka()
    : Banka_Ds(D_Genel->Lumora_DB), BankaHr_Ds(D_Genel->Lumora_DB), Banka_Ara_Ds(D_Genel->Lumora_DB),
      BankaHr_Ara_Ds(D_Genel->Lumora_DB), Slip_Ds(D_Genel->Lumora_DB), KKarti_Ds(D_Genel->Lumora_DB),
      Tatil_Ds(D_Genel->Lumora_DB), Banka_Q(D_Genel->Lumora_DB), Banka_S(&Banka_Ds), BankaHr_S(&BankaHr_Ds),
      Banka_Ara_S(&Banka_Ara_Ds), BankaHr_Ara_S(&BankaHr_Ara_Ds), Slip_S(&Slip_Ds), KKarti_S(&KKarti_Ds),
      Tatil_S(&Tatil_Ds), tekIslem_(D_Genel->Lumora_DB) {
    Sorgu(Banka_Ds, "Banka_Ds", "SELECT * FROM BANKA");
    Sorgu(BankaHr_Ds, "BankaHr_Ds", "SELECT * FROM BANKAHR");
    Sorgu(Banka_Ara_Ds, "Banka_Ara_Ds", "SELECT BANKA_ADI, HESAP_NO, HESAP_TURU, SUBESI, BLBKKODU FROM BANKA");
    Sorgu(BankaHr_Ara_Ds, "BankaHr_Ara_Ds", "SELECT * FROM BANKAHR");
    Sorgu(Slip_Ds, "Slip_Ds", "SELECT * FROM SLIP_DETAY");
    Sorgu(KKarti_Ds, "KKarti_Ds", "SELECT * FROM KKARTI_DETAY");
    Sorgu(Tatil_Ds, "Tatil_Ds", "SELECT * FROM RESMI_TATILLER");
    Sorgu(Banka_Q, "Banka_Q", nullptr);
    bankaKurallari();
    detayKurallari();
    tatilKurallari();
    hareketKurallari();
    araKurallari();
    // The cast gives the list one element type: BankaHr_Ara_Ds is of a derived class, and the loop
    // could not deduce a common pointer type without it. Banka_Ara_Ds and Banka_Q are not bound to
    // tekIslem_.
    for (TZtAdQuery* q : {&Banka_Ds, &BankaHr_Ds, static_cast<TZtAdQuery*>(&BankaHr_Ara_Ds), &Slip_Ds, &KKarti_Ds, &Tatil_Ds}) tekIslem_.Bagla(*q);
}

// Each close has its own try, so one failing query does not keep the others open and no exception
// from a close leaves the destructor. The movement and detail queries are closed ahead of the
// account query.
TD_Banka::~TD_Banka() {
    for (TZtAdQuery* q :
         {&BankaHr_Ds, &Slip_Ds, &KKarti_Ds, &Banka_Ds, &Banka_Ara_Ds, static_cast<TZtAdQuery*>(&BankaHr_Ara_Ds), &Tatil_Ds, &Banka_Q}) {
        try {
            q->close();
        } catch (...) {
            // the connection may be gone at shutdown
        }
    }
    // Cleared only when it points to this object, so destroying a second instance leaves the
    // current one reachable.
    if (D_Banka == this) D_Banka = nullptr;
}

// An empty name counts as not found and costs no query.
bool TD_Banka::BankaVar(const QString& BankaAdi) {
    if (BankaAdi.isEmpty()) return false;
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM BANKA WHERE BANKA_ADI=?"), {BankaAdi}).toInt() > 0;
}

void TD_Banka::komutlariCalistir() {
    // The list is emptied before the first statement runs. If one of them throws, the rest are
    // dropped and cannot slip into the next post or delete.
    const QList<Komut> list = std::exchange(SQLList, {});
    for (const Komut& k : list) D_Genel->Lumora_DB.execute(k.Sql, k.Params);
}

// ---- bank accounts

void TD_Banka::bankaKaydir() {
    // While LocateAktif is set, passing over rows neither touches the card nor reloads the three
    // detail queries.
    if (LocateAktif) return;
    // An inserted row counts as empty too: it has no saved key by which details could be looked
    // up.
    const bool bos = !Banka_Ds.active() || Banka_Ds.state() == db::DataSetState::Insert || Banka_Ds.isEmpty();
    if (BankaKartAcik && BankaKarti) {
        // The name can be typed for a new account or after going into edit, but not while an
        // existing account is merely shown.
        BankaKarti->AdSaltOkunur(Banka_Ds.state() == db::DataSetState::Browse && !bos);
        BankaKarti->GruplariAyarla();
    }
    // Closing the details keeps the rows of the account shown before from staying under an empty
    // or new one.
    if (bos) {
        for (TZtAdQuery* q : {&BankaHr_Ds, &Slip_Ds, &KKarti_Ds}) q->close();
        return;
    }
    const double kod = Kod(Banka_Ds, "BLBKKODU");
    Ac(BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBKKODU=:P1"), {kod});
    Ac(Slip_Ds, QStringLiteral("SELECT * FROM SLIP_DETAY WHERE BLBKKODU=:P1"), {kod});
    Ac(KKarti_Ds, QStringLiteral("SELECT * FROM KKARTI_DETAY WHERE BLBKKODU=:P1"), {kod});
}

void TD_Banka::bankaKurallari() {
    Banka_Ds.beforeInsert = [](db::DataSet&) { kartOdakla("BANKA_ADI"); };
    // The flags start as text "0" or "1" and are compared as text in beforePost, so keep them
    // strings.
    Banka_Ds.afterInsert = [](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        F(ds, "POS_DURUMU").setValue(QStringLiteral("1"));
        for (const char* n : {"POS_KULLAN", "K_KARTI_KULLAN", "CEK_KULLAN", "RESMITATIL_KUL"})
            F(ds, n).setValue(QStringLiteral("0"));
        // a new account is kept in local money until another kind is chosen
        if (Metin(ds, "HESAP_TURU").isEmpty()) F(ds, "HESAP_TURU").setValue(Ayar("PARA_SIMGE"));
        if (BankaKartAcik && BankaKarti) BankaKarti->GruplariAyarla();
    };
    Banka_Ds.afterEdit = [](db::DataSet& ds) { DuzenleyenYaz(ds); };
    // The field checks run only with the account card open; posts from elsewhere go straight to
    // the detail posts, the copied names and the key. In the duplicate-name count a row without a
    // key passes -1, because comparing BLBKKODU with NULL in SQL would match no row and let every
    // duplicate through.
    Banka_Ds.beforePost = [this](db::DataSet& ds) {
        if (BankaKartAcik) {
            // Shows the message, moves the focus when a field is given, then aborts the post. The
            // checks below are written one after another without a return, so they rely on
            // db::Abort not coming back.
            auto reddet = [](const char* mesaj, const char* alan) {
                Kutu(T(mesaj), "Bilgi", mbBilgi);
                if (alan) kartOdakla(alan);
                db::Abort();
            };
            if (Metin(ds, "BANKA_ADI").trimmed().isEmpty()) reddet("Banka Adını girmelisiniz!..", "BANKA_ADI");
            if (Metin(ds, "HESAP_TURU").trimmed().isEmpty()) reddet("Hesap Türünü belirtmelisiniz!..", "HESAP_TURU");
            // the name identifies the account in pickers, cheques and cash halves
            if (D_Genel->Lumora_DB
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM BANKA WHERE BANKA_ADI=? AND BLBKKODU<>?"),
                            {Metin(ds, "BANKA_ADI"), F(ds, "BLBKKODU").isNull() ? -1.0 : Kod(ds, "BLBKKODU")})
                    .toInt() > 0)
                reddet("Bu Banka Adı daha önceden kaydedilmiş!..", "BANKA_ADI");
            if (Metin(ds, "K_KARTI_KULLAN") == QLatin1String("1")) {
                if (!(F(ds, "KK_TARIH1").asFloat() > 0))
                    reddet("Kredi Kartı için Hesap Kesim Tarihini belirtmelisiniz..", nullptr);
                if (!(F(ds, "KK_TARIH2").asFloat() > 0))
                    reddet("Kredi Kartı için Son Ödeme Tarihini belirtmelisiniz..", nullptr);
            }
            // The cheque numbers must form a range of at least two, with the next number inside
            // it, both ends included. With 101 to 150, a next number of 150 passes and 151 is
            // refused; 101 to 101 is refused already by the comparison of the two ends.
            if (Metin(ds, "CEK_KULLAN") == QLatin1String("1")) {
                const int bas = F(ds, "CS_BASLANGIC").asInteger(), bit = F(ds, "CS_BITIS").asInteger(),
                          no = F(ds, "CS_NO").asInteger();
                if (bas < 1) reddet("Çek Başlangıç Numarasını giriniz...", nullptr);
                if (bit < 1) reddet("Çek Bitiş Numarasını giriniz...", nullptr);
                if (bas >= bit) reddet("Çek Bitiş Numarası Başlangıçtan büyük olmalıdır.", nullptr);
                if (no < 1) reddet("Çek Verilmeye Hazır No yu giriniz.", nullptr);
                if (no < bas || no > bit)
                    reddet("Çek Verilmeye Hazır No, Başlangıç ile Bitiş arasında bir rakam olmalıdır.", nullptr);
            }
        }
        // A POS term or card still being edited is posted first, so its own checks can stop the
        // account's post and its values go into the same commit.
        for (TZtAdQuery* d : {&Slip_Ds, &KKarti_Ds})
            if (d->active() && d->editing()) d->post();
        SQLList.clear();
        if (ds.state() == db::DataSetState::Edit) {
            // Movements carry their own copy of these three fields. When one changes, the copies
            // of this account are rewritten; unchanged fields cost no statement. Renaming an
            // account while keeping its branch and number therefore runs a single UPDATE.
            for (const char* n : {"BANKA_ADI", "SUBESI", "HESAP_NO"}) {
                const db::Field& f = F(ds, n);
                if (f.value() == f.oldValue()) continue;
                // Only the column name, taken from the fixed list above, is put into the SQL text;
                // the new value and the key travel as parameters.
                SQLList << Komut{QStringLiteral("UPDATE BANKAHR SET %1=? WHERE BLBKKODU=?").arg(QLatin1String(n)),
                                 {f.value(), Kod(ds, "BLBKKODU")}};
            }
            komutlariCalistir();
        }
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLBKKODU"), QStringLiteral("BANKA_GEN"));
    };
    Banka_Ds.afterPost = [this](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        bankaKaydir();
    };
    // This copies the handler as it stands here, so a later assignment to afterPost would not
    // change what a delete does.
    Banka_Ds.afterDelete = Banka_Ds.afterPost;
    Banka_Ds.afterCancel = [this](db::DataSet&) {
        // The rollback also takes back detail rows already posted and movement copies already
        // rewritten under this edit; bankaKaydir then reads the details again.
        VeriModuluRollback(D_Genel->Lumora_DB);
        bankaKaydir();
    };
    // The refusals come before the question, and the question before the first DELETE, so a
    // refused or declined delete has changed nothing.
    Banka_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (ds.state() == db::DataSetState::Edit) Reddet(T("Öncelikle Banka kaydını tamamlayınız..."), "Bilgi");
        const double kod = Kod(ds, "BLBKKODU");
        if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM BANKAHR WHERE BLBKKODU=?"), {kod}).toInt() > 0)
            Reddet(T("Bu Banka kaydına ait hareketler var.\r\nÖncelikle hareketleri siliniz..."), "Bilgi");
        if (!SilmeOnayi()) db::Abort();
        SQLList.clear();
        // The details are removed by plain statements rather than through Slip_Ds and KKarti_Ds,
        // whose beforeDelete would ask for confirmation again and put the account into edit.
        SQLList << Komut{QStringLiteral("DELETE FROM SLIP_DETAY WHERE BLBKKODU=?"), {kod}}
                << Komut{QStringLiteral("DELETE FROM KKARTI_DETAY WHERE BLBKKODU=?"), {kod}};
        komutlariCalistir();
        SilmeLoguYaz(QStringLiteral("BANKA"), ds);
    };
    Banka_Ds.afterScroll = [this](db::DataSet&) { bankaKaydir(); };
    Banka_Ds.afterClose = [this](db::DataSet&) { BankaHr_Ds.close(); };
}

// ---- POS terms and credit cards: saved with their account

void TD_Banka::detayIcinBankaDuzenle() {
    // Puts the account into edit so that its post or cancel also settles the change to the detail.
    // An account already being edited or inserted is left as it is.
    if (Banka_Ds.active() && !Banka_Ds.isEmpty() && !Banka_Ds.editing()) Banka_Ds.edit();
}

void TD_Banka::detayKurallari() {
    auto duzenle = [this](db::DataSet&) { detayIcinBankaDuzenle(); };
    // The question comes first: a declined delete leaves the account in browse state.
    auto sil = [this](db::DataSet&) {
        if (!SilmeOnayi()) db::Abort();
        detayIcinBankaDuzenle();
    };
    // Fills the account key only where it is missing, so a detail that already belongs to an
    // account is not moved to the current one.
    auto bankaKodu = [this](db::DataSet& ds) {
        if (F(ds, "BLBKKODU").isNull() && Banka_Ds.active()) F(ds, "BLBKKODU").setValue(F(Banka_Ds, "BLBKKODU").value());
    };
    for (TZtAdQuery* q : {&Slip_Ds, &KKarti_Ds}) {
        q->beforeInsert = duzenle;
        q->beforeEdit = duzenle;
        q->beforeDelete = sil;
    }
    Slip_Ds.beforePost = [bankaKodu](db::DataSet& ds) {
        if (Metin(ds, "VADE_TANIMI").trimmed().isEmpty()) Reddet(T("Pos Tanımını girmelisiniz.."), "Bilgi");
        // A rate of 0 is accepted and only a negative one is refused, whereas the number of days
        // below must be at least 1.
        if (F(ds, "VADE_ORANI").asFloat() < 0) Reddet(T("Geçersiz Provizyon Oranı.."), "Bilgi");
        if (F(ds, "VADE_GUNU").asInteger() < 1) Reddet(T("Vade Gününü girmelisiniz.."), "Bilgi");
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLSLDTKODU"), QStringLiteral("SLIP_DETAY_GEN"));
        bankaKodu(ds);
    };
    KKarti_Ds.beforePost = [bankaKodu](db::DataSet& ds) {
        if (Metin(ds, "TANIMI").trimmed().isEmpty()) Reddet(T("Kredi Kartı Tanımını girmelisiniz..."), "Bilgi");
        if (F(ds, "TARIH1").asInteger() < 1) Reddet(T("Hesap Kesim Tarihini girmelisiniz..."), "Bilgi");
        if (F(ds, "TARIH2").asInteger() < 1) Reddet(T("Son Ödeme Tarihini girmelisiniz..."), "Bilgi");
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLKKDTKODU"), QStringLiteral("KKARTI_DETAY_GEN"));
        bankaKodu(ds);
    };
}

// ---- official holidays

void TD_Banka::tatilKurallari() {
    Tatil_Ds.beforePost = [](db::DataSet& ds) {
        if (F(ds, "BSL_TARIHI").isNull()) Reddet(T("Başlangıç tarihini giriniz..."), "Bilgi");
        if (F(ds, "BTS_TARIHI").isNull()) Reddet(T("Bitiş tarihini giriniz..."), "Bilgi");
        // A missing description is only questioned, while a missing start or end date stops the
        // post.
        if (Metin(ds, "ACIKLAMA").isEmpty() &&
            !Evet(T("Tatil açıklamasını girmediniz. Devam etmek istiyor musunuz?")))
            db::Abort();
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLKODU"), QStringLiteral("RESMI_TATILLER_GEN"));
    };
    Tatil_Ds.beforeDelete = [](db::DataSet&) {
        if (!SilmeOnayi()) db::Abort();
    };
    Tatil_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    Tatil_Ds.afterDelete = Tatil_Ds.afterPost;
    Tatil_Ds.afterCancel = [](db::DataSet& ds) {
        // Without cached updates there is nothing held back to discard, so the call is made only
        // when they are on.
        if (ds.cachedUpdates()) ds.cancelUpdates();
    };
}

QDate TD_Banka::ResmiTatilSonrasi(const QDate& Tarih) {
    // An invalid date is handed back unchanged and never reaches the query.
    if (!Tarih.isValid()) return Tarih;
    // the holiday that ends last, so that the answer does not depend on the plan
    if (!Ac(Tatil_Ds,
            QStringLiteral("SELECT * FROM RESMI_TATILLER WHERE BSL_TARIHI<=:P1 AND BTS_TARIHI>=:P2 "
                           "ORDER BY BTS_TARIHI, BLKODU"),
            {Tarih, Tarih}))
        return Tarih;
    // Rows are sorted by end date ascending, so the last one ends last. For the 2nd of a month,
    // with holidays from the 1st to the 3rd and from the 2nd to the 5th, this lands on the second
    // holiday and the answer is the 6th. Tatil_Ds stays open on just these rows afterwards.
    Tatil_Ds.last();
    return F(Tatil_Ds, "BTS_TARIHI").asDate().addDays(1);
}

// Without the bank module the date comes back as it was, so callers need no check of their own.
QDate TatilSonrasiGun(const QDate& Tarih) { return D_Banka ? D_Banka->ResmiTatilSonrasi(Tarih) : Tarih; }

// ---- bank movements

void TD_Banka::hareketKurallari() {
    // Works only with the movement card open. beforeInsert passes false because the row has no
    // values yet; afterInsert sets the currency lock itself once the account's HESAP_TURU has been
    // copied in.
    auto kartTarihleri = [](bool doviz) {
        if (!BankaHrkKartAcik || !BankaHrKarti) return;
        BankaHrKarti->TarihleriBugun();
        if (doviz) BankaHrKarti->DovizKilitAyarla();
    };
    BankaHr_Ds.beforeInsert = [kartTarihleri](db::DataSet&) { kartTarihleri(false); };
    BankaHr_Ds.afterInsert = [this](db::DataSet& ds) {
        F(ds, "KAYDEDEN").setValue(AktifKullanici);
        // The movement takes its own copy of the account's name, branch, number and currency.
        // Without a current account these fields are left for the caller to fill.
        if (Banka_Ds.active() && !Banka_Ds.isEmpty())
            for (const char* n : {"BANKA_ADI", "SUBESI", "HESAP_NO", "HESAP_TURU"}) F(ds, n).setValue(F(Banka_Ds, n).value());
        F(ds, "TARIHI").setValue(Bugun());
        F(ds, "VADE").setValue(Bugun());
        F(ds, "TUTAR_TURU").setValue(QStringLiteral("0"));
        F(ds, "IS_TURU").setValue(QStringLiteral("Nakit"));
        // A new row has no earlier kind, so a value left over from an edit must not be taken for
        // one.
        YedekIsTuru.clear();
        if (BankaHrkKartAcik && BankaHrKarti) BankaHrKarti->DovizKilitAyarla();
    };
    // The old state is stored at the very end, after the refusal and the question, so an edit that
    // is turned down leaves the remembered values alone.
    BankaHr_Ds.beforeEdit = [this](db::DataSet& ds) {
        const QString durum = Metin(ds, "CS_DURUMU");
        // The lock needs both a linked cheque and one of the closed states, and it is lifted while
        // the cheque card or cheque list is open, because those screens change such rows
        // themselves.
        if (Kod(ds, "BLCSKODU") > 0 && kilitliCekDurumu(durum) && !CekSenKartAcik && !CekSenListeAcik)
            Reddet(durum + T(" durumlu Çek/Senet hareketi düzenlenemez..."), "Dikkat");
        if (Kod(ds, "BLTRSKODU") > 0 &&
            !Evet(T("Dikkat : Bu hareket transfer hareketidir.\r\nBu hareketi değiştiriseniz bu harekete bağlı diğer "
                    "transfer\r\nhareketini manuel olarak değiştirmeniz gerekecektir.\r\nDevam etmek istiyor musunuz?"),
                  "Soru", mbSoru | mbIkinciVarsayilan))
            db::Abort();
        // DisHrKontrol compares this with the state after the post to see which step the cheque
        // has taken.
        yedekCSDurumu_ = durum;
        YedekIsTuru = Metin(ds, "IS_TURU");
    };
    BankaHr_Ds.afterEdit = [](db::DataSet& ds) { DuzenleyenYaz(ds); };
    BankaHr_Ds.beforePost = [this](db::DataSet& ds) {
        // Written as "not greater than zero", so zero and negative amounts are both refused.
        // Without the movement card, rows written by other modules are not held to this.
        if (BankaHrkKartAcik && !(F(ds, "TUTARI").asFloat() > 0)) {
            Kutu(T("İşlem tutarını girmelisiniz!.."), "Bilgi", mbBilgi);
            if (BankaHrKarti) BankaHrKarti->Odakla(QStringLiteral("TUTARI"));
            db::Abort();
        }
        GenIdAta(D_Genel->NewKodu_SQL, F(ds, "BLBHKODU"), QStringLiteral("BANKAHR_GEN"));
        // A key set by the caller wins; the current account is used only when none was given.
        if (F(ds, "BLBKKODU").isNull() && Banka_Ds.active() && !Banka_Ds.isEmpty())
            F(ds, "BLBKKODU").setValue(F(Banka_Ds, "BLBKKODU").value());
        // The number is drawn at the post and not at the insert, so a cancelled new row uses none
        // up. A number that was typed is kept, and an edited row does not receive one later.
        if (AyarAcik("BHOTONO") && ds.state() == db::DataSetState::Insert && Metin(ds, "EVRAK_NO").isEmpty())
            F(ds, "EVRAK_NO").setValue(NumaraOlustur(Ayar("BHBASEK"), NumaraAl(QStringLiteral("BANKAHRNO_GEN")),
                                                     Ayar("BHBASSAYI"), Ayar("BHSONEK")));
    };
    BankaHr_Ds.afterPost = [this](db::DataSet&) {
        VeriModuluCommit(D_Genel->Lumora_DB);
        DisHrKontrol(1);
        YedekIsTuru.clear();
    };
    BankaHr_Ds.afterCancel = [this](db::DataSet&) {
        // The remembered links and state belong to the action given up here; left in place, they
        // would be taken for those of the next post.
        yedekBag_ = {};
        yedekCSDurumu_.clear();
        VeriModuluRollback(D_Genel->Lumora_DB);
    };
    BankaHr_Ds.beforeDelete = [this](db::DataSet& ds) {
        // Emptied ahead of the checks, so a delete stopped by one of them leaves no links of an
        // earlier row behind.
        yedekBag_ = {};
        // With SilmeOnayiSor off, the refusals and questions are all skipped, and the row is just
        // logged and remembered. Deletes made on behalf of another module depend on this, for
        // example those of cheque rows, which are refused here otherwise.
        if (SilmeOnayiSor) {
            if (ds.state() == db::DataSetState::Edit) Reddet(T("Öncelikle Banka Hareket kaydını tamamlayınız..."), "Bilgi");
            const QString tur = Metin(ds, "IS_TURU");
            if (tur == QString::fromUtf8("Çek") || tur == QLatin1String("Senet"))
                Reddet(T("Bu Hareket Çek/Senet entegrasyonudur. Direkt olarak silinemez..."), "Bilgi");
            if (Kod(ds, "BLPRKODU") > 0 &&
                !Evet(T("Bu hareket Provizyon hareketi, hareket silerseniz hesaplarınızda problem olabilir!..\r\n"
                        "Devam etmek istiyor musunuz?"),
                      "Dikkat", mbUyari))
                db::Abort();
            if (!SilmeOnayi()) db::Abort();
        }
        SilmeLoguYaz(QStringLiteral("BANKAHR"), ds);
        // Once the row is deleted its fields can no longer be read, so afterDelete works from
        // these copies. The values follow the field order of BagKodlari; they are all doubles, so
        // a swapped pair would compile without complaint.
        yedekBag_ = {Kod(ds, "BLKHKODU"), Kod(ds, "BLCHKODU"), Kod(ds, "BLCRKODU"), Kod(ds, "BLBHKODU"),
                     Kod(ds, "BLCSKODU")};
        yedekCSDurumu_ = Metin(ds, "CS_DURUMU");
        YedekIsTuru = Metin(ds, "IS_TURU");
        YedekBLTRSKODU = Kod(ds, "BLTRSKODU");
    };
    BankaHr_Ds.afterDelete = [this](db::DataSet&) {
        // The transfer partner must go first: TransferHrkSil reads yedekBag_.BLBHKODU, and
        // DisHrKontrol empties yedekBag_ in its first line.
        if (YedekBLTRSKODU > 0) TransferHrkSil();
        DisHrKontrol(2);
        YedekIsTuru.clear();
        YedekBLTRSKODU = 0;
        VeriModuluCommit(D_Genel->Lumora_DB);
    };
    BankaHr_Ds.afterScroll = [kartTarihleri](db::DataSet&) {
        // Scrolling during a locate would otherwise reset the dates on the card for each row
        // passed.
        if (!LocateAktif) kartTarihleri(true);
    };
}

void TD_Banka::TransferHrkSil() {
    // a query of its own: the movement list's BankaHr_Ara_Ds keeps its rows
    // under a card the list opened
    TZtAdQuery es(D_Genel->Lumora_DB);
    // The two halves of a transfer point at each other. If row 40 with BLTRSKODU 41 was deleted,
    // the search for BLTRSKODU = 40 finds row 41. This local query carries none of the BankaHr_Ds
    // rules, so removing the partner asks nothing and does not start a search for row 40 in turn.
    if (Ac(es, QStringLiteral("SELECT * FROM BANKAHR WHERE BLTRSKODU=:P1"), {yedekBag_.BLBHKODU})) {
        // Read before the remove, as the message needs the key of a row that is gone by then.
        const double kod = Kod(es, "BLBHKODU");
        es.remove();
        VeriModuluCommit(D_Genel->Lumora_DB);
        sonraBilgi(T("Transfer hareketine bağlı ") + AnahtarMetni(kod) + T(" nolu banka hareketi silindi..."));
    }
    es.close();
}

/*
 * DisHrKontrol: what a bank row's post (Durum 1) or delete (Durum 2) does to
 * the rows it is linked to, before the one commit of the action:
 *   cash half (BLKHKODU)      post: the cash row follows direction, amount, date;
 *                             delete: the cash row goes too;
 *                             not while the cash card is open or the cash
 *                             module writes this bank row itself.
 *   current-account movement (BLCHKODU), delete made on the bank screens:
 *                             asked, then deleted through the current-account
 *                             rules; not while a form that keeps it is open.
 *   cheque (BLCSKODU), post:  "Bankada" -> "Protesto Oldu"/"İade Alındı" puts the
 *                             cheque back to "Portföy"; "Banka İşlemli" ->
 *                             "İade Alındı" puts it back to "Ödenmedi";
 *                             "Bankada" -> "Tahsil Edildi" opens the provision
 *                             dialog after the commit.
 */
void TD_Banka::DisHrKontrol(int Durum) {
    // Both members are taken over and emptied at once, so they are used for one action only, even
    // if a step below throws or writes further rows.
    const BagKodlari yedek = std::exchange(yedekBag_, {});
    const QString eskiDurum = std::exchange(yedekCSDurumu_, {});
    db::DataSet& h = BankaHr_Ds;
    // After a delete the current row is a neighbour of the deleted one, so the live row is read
    // only for Durum 1; a delete relies on the remembered keys.
    const bool satirVar = h.active() && !h.isEmpty() && Durum == 1;
    // 1. the cash half
    const double kasaKodu = Durum == 2 ? yedek.BLKHKODU : (satirVar ? Kod(h, "BLKHKODU") : 0);
    if (kasaKodu > 0 && !KasaHrKartAcik && D_Kasa && !D_Kasa->BankaYarisiYaziliyor()) {
        TZtAdQuery& k = D_Kasa->KasaHr_Ds;
        // While this is set, KasaYarisiYaziliyor tells the cash rules not to write back to the
        // bank row. Together with the BankaYarisiYaziliyor test above, it stops the two modules
        // from updating each other in a circle.
        kasaYaziliyor_ = true;
        try {
            if (Ac(k, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {kasaKodu})) {
                if (Durum == 2) {
                    SorusuzSil(k);
                    sonraBilgi(T("Bu Harekete bağlı olan ") + AnahtarMetni(kasaKodu) + T(" nolu Kasa hareketi silindi..."));
                } else {
                    k.edit();
                    // The direction is mirrored: a bank row with TUTAR_TURU "1" gives a cash row
                    // with IS_TURU "0", and other values give "1".
                    F(k, "IS_TURU").setValue(Metin(h, "TUTAR_TURU") != QLatin1String("1") ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
                    // The account's currency decides which amount column is written. With a
                    // PARA_SIMGE of "TL", a "USD" account writes DOVIZ_TUTAR and a "TL" account
                    // KPB_TUTAR; the other column is not touched here.
                    const bool doviz = Metin(h, "HESAP_TURU") != Ayar("PARA_SIMGE");
                    F(k, doviz ? "DOVIZ_TUTAR" : "KPB_TUTAR").setValue(F(h, "TUTARI").value());
                    F(k, "TARIHI").setValue(F(h, "TARIHI").value());
                    k.post();
                    sonraBilgi(T("Bu Harekete bağlı olan ") + AnahtarMetni(kasaKodu) +
                               T(" nolu Kasa hareketi değiştirildi..."));
                }
            }
            k.close();
        } catch (...) {
            // The flag must drop on failure too, or the cash rules would go on ignoring their bank
            // halves. An edit left open on the cash row is cancelled, and the error goes on to the
            // caller.
            kasaYaziliyor_ = false;
            if (k.active() && k.editing()) k.cancel();
            throw;
        }
        kasaYaziliyor_ = false;
    }
    // 2. the current-account movement this row paid or collected, after a
    // delete made on the bank screens: when the current-account rules delete
    // their own bank row (no question asked) the movement is theirs to keep
    if (Durum == 2 && SilmeOnayiSor && yedek.BLCHKODU > 0 && !CariHrFormAcik && !FaturaFormuAktif && !TaksitListesiAcik &&
        !TaksitHrkAcik && D_Cari) {
        TD_Cari& cr = *D_Cari;
        // The account is loaded first and its movement after it. The question is asked only if the
        // movement is still found, and both queries are closed whatever the answer.
        Ac(cr.Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:P1"), {yedek.BLCRKODU});
        if (Ac(cr.CariHr_Ds, QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=:P1"), {yedek.BLCHKODU}) &&
            Evet(T("Bu hareket bağlı olan Cari hareketini silmek istiyor musunuz?"), "Dikkat", mbSoru))
            SorusuzSil(cr.CariHr_Ds);
        cr.CariHr_Ds.close();
        cr.Cari_Ds.close();
    }
    // 3. the cheque, after a post only
    if (Durum == 1 && satirVar && !(yedek.BLCSKODU > 0) && !(yedek.BLBHKODU > 0) && Kod(h, "BLCSKODU") > 0) {
        // Only a change of state counts. A newly inserted row has no remembered state, and a row
        // saved with its state unchanged matches none of the pairs, so neither moves the cheque.
        const QString yeni = Metin(h, "CS_DURUMU");
        QString hedef;
        if (eskiDurum == QLatin1String("Bankada") &&
            (yeni == QLatin1String("Protesto Oldu") || yeni == QString::fromUtf8("İade Alındı")))
            hedef = QString::fromUtf8("Portföy");
        else if (eskiDurum == QString::fromUtf8("Banka İşlemli") && yeni == QString::fromUtf8("İade Alındı"))
            hedef = QStringLiteral("Ödenmedi");
        if (!hedef.isEmpty() && D_CekSen) D_CekSen->BankadanDon(Kod(h, "BLCSKODU"), hedef);
        else if (eskiDurum == QLatin1String("Bankada") && yeni == QLatin1String("Tahsil Edildi")) {
            // ProvizyonKesintisi takes precedence over the registered form when it is set. For the
            // form, the row's key is copied into the queued call, because BankaHr_Ds may stand on
            // another row when the dialog opens.
            if (ProvizyonKesintisi) TBelgeAktarimi::Sonra(ProvizyonKesintisi);
            else if (finans::ProvizyonFormu())
                TBelgeAktarimi::Sonra([kod = Kod(h, "BLBHKODU")] { finans::ProvizyonFormu()(kod); });
        }
    }
}

std::function<void(double)>& finans::ProvizyonFormu() {
    // Built on the first call, so a form can register from other source files without depending on
    // the order in which their globals are initialised. The returned reference serves both for
    // setting and for calling.
    static std::function<void(double)> f;
    return f;
}

// ---- lookups

void TD_Banka::araKurallari() {
    AlanlariKur(BankaHr_Ara_Ds, QStringLiteral("BANKAHR"), kModul, [](TZtAdQuery& q) {
        q.addField(QStringLiteral("TUTAR_TURU2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            T("Alacak;Borç");
        q.addField(QStringLiteral("TUTARI_2"), db::FieldType::String, 25, db::FieldKind::Calculated);
        q.addField(QStringLiteral("HESBAKIYE"), db::FieldType::String, 20, db::FieldKind::Calculated);
    });
    BankaHr_Ara_Ds.onCalcFields = [this](db::DataSet& ds) {
        // The calculated columns matter to the open movement list alone, so they are skipped when
        // it is closed or while Ertele is set.
        if (!BankaHrkListeAcik || BankaHr_Ara_Ds.Ertele) return;
        F(ds, "TUTAR_TURU2").setValue(Metin(ds, "TUTAR_TURU") == QLatin1String("1"));
        const QString& bicim = Metin(ds, "HESAP_TURU") != Ayar("PARA_SIMGE") ? DvzDisplayFormat : KpbDisplayFormat;
        F(ds, "TUTARI_2").setValue(db::formatFloat(bicim, F(ds, "TUTARI").asFloat()));
        // HESBAKIYE stays empty when no balance function is set or when it returns a null pointer
        // for this row.
        if (BankaHrBakiyesi)
            if (const double* b = BankaHrBakiyesi(F(ds, "BLBHKODU").asFloat()))
                F(ds, "HESBAKIYE").setValue(db::formatFloat(bicim, *b));
    };
    BankaHr_Ara_Ds.afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
}

bool BankaParaBirimiKontrol(const QString& BankaAdi, const QString& Doviz, const QString& Yerel) {
    // With no name or no bank module there is nothing to compare, so the check passes, as it does
    // below when no account is found.
    if (BankaAdi.isEmpty() || !D_Banka) return true;
    if (!Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:P1"), {BankaAdi})) return true;
    const QString hesap = F(D_Banka->Banka_Ds, "HESAP_TURU").asString();
    // With Yerel "1" and a PARA_SIMGE of "TL", a "USD" account is refused whatever Doviz says.
    // With Yerel "0" and Doviz "USD" the same account passes.
    const QString beklenen = Yerel == QLatin1String("1") ? Ayar("PARA_SIMGE") : Doviz;
    if (hesap == beklenen) return true;
    Kutu(T("Banka Hesap türü ile kullandığınız para birimi uyuşmuyor!..\r\nLütfen kontrol ediniz..."), "Dikkat",
         mbUyari);
    return false;
}
