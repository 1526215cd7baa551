/*
 * Answers whether a tax number is registered for e-documents, choosing the source by
 * MukellefSorguAktif: the registered query when it is on, otherwise the integrator or the local
 * tables. EFaturaMukellefKontrol only reads, and gives a quick yes or no. CariMukellefSorgula asks
 * afresh and can store the answer in CARI and EFATURA_FIRMA; the mailbox rows it writes are what
 * EFaturaMukellefKontrol later counts when the query is off. Both work through the hooks in
 * EBelgeServisleri, so these must be registered before the calls.
 */
#include "documents/common/EFaturaMukellef.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/services/Klasor.h"

#include <QDir>
#include <QFileInfo>

TEBelgeServisleri EBelgeServisleri;
bool EFaturaKullan = false;
bool EArsivKullan = false;
QString VarsayilanPostaKutusu = QStringLiteral("urn:mail:defaultpk@gib.gov.tr");

// True also guarantees that the MukellefSorgula hook is set, so callers invoke it without a test
// of their own. The marker file is looked for on every call, so adding or removing it takes effect
// without a restart.
bool MukellefSorguAktif() {
    if (!EBelgeServisleri.MukellefSorgula) return false;
    return !QFileInfo::exists(QDir(UygulamaDizini()).filePath(QStringLiteral("NotEStateCustomerQuery.txt")));
}

bool VarsayilanPKMi(const QString& Alias) {
    return Alias.compare(VarsayilanPostaKutusu, Qt::CaseInsensitive) == 0;
}

QString MukellefTuruAdi(int Kind) { return Kind == 0 ? QStringLiteral("e-Fatura") : QString(); }

namespace {

// The SQL must be a COUNT with exactly one placeholder, filled by the tax number. A count of 2
// gives true, 0 gives false.
bool say(db::Connection& c, const QString& sql, const QString& vergiNo) {
    return c.scalar(sql, {vergiNo}).toLongLong() > 0;
}

// The work runs with or without the hook. It must be finished on return, because the caller's
// lambda fills local variables that are read right after.
void bekleterek(const QString& mesaj, const std::function<void()>& is) {
    if (EBelgeServisleri.Bekleterek) EBelgeServisleri.Bekleterek(mesaj, is);
    else is();
}

} // namespace

// An empty number gives false, and so does kind 0 while the company does not use e-invoices,
// before any query is made. With the query off, a kind other than 0 has no local source and stays
// false.
bool EFaturaMukellefKontrol(TZtGenelCmp& Genel, db::Connection& Connection, int Kind, const QString& VergiNo,
                            bool VeritabaninaDon, bool Bildir) {
    const QString no = VergiNo.trimmed();
    if (no.isEmpty()) return false;
    if (Kind == 0 && !EFaturaKullan) return false;
    bool sonuc = false;
    if (MukellefSorguAktif()) {
        const TCustomerListRec r = EBelgeServisleri.MukellefSorgula(Kind, no, true);
        sonuc = r.Registered;
        // The accounts are consulted only when the query itself failed. A successful answer of
        // "not registered" stands, even if CARI has the account marked.
        if (!r.Success && VeritabaninaDon)
            sonuc = say(Connection,
                        QStringLiteral("SELECT COUNT(*) FROM CARI WHERE VERGI_NO = ?") +
                            (Kind == 0 ? QStringLiteral(" AND EFATURA_KULLAN = 1") : QString()),
                        no);
    } else if (Kind == 0) {
        // One row per mailbox is stored, so a number with two mailboxes counts 2 and is still
        // simply registered.
        sonuc = say(Connection, QStringLiteral("SELECT COUNT(*) FROM EFATURA_FIRMA WHERE VERGI_NO = ?"), no);
    }
    if (sonuc && Bildir && EBelgeServisleri.Bildirim)
        EBelgeServisleri.Bildirim(Genel._(QStringLiteral("e-Devlet Uyarı")),
                                  u'"' + no + QStringLiteral("\" ") +
                                      Genel._(QStringLiteral("vergi numaralı cari %1 gönderilebilir durumdadır!"))
                                          .arg(MukellefTuruAdi(Kind)),
                                  10000);
    return sonuc;
}

// Runs in two stages: the query inside the wait message, then the writes on the connection's
// default transaction. The result is the query's answer in every normal return, whether or not
// anything was stored.
bool CariMukellefSorgula(TZtGenelCmp& Genel, db::Connection& Connection, int Kind, const QString& VergiNo,
                         bool Guncelle, qint64 CariKodu) {
    const bool sorgu = MukellefSorguAktif();
    if (!sorgu && Kind == 0 && !EBelgeServisleri.EntegratorMukellefKontrol) {
        Genel.MesajBilgi(Genel._(QStringLiteral("Entegratör bağlantısı sağlanamadı.")));
        db::Abort();
    }
    const QString no = VergiNo.trimmed();
    bool kayitli = false;
    bool hataVar = false;
    QList<TMukellefPostaKutusu> kutular;
    bekleterek(Genel._(QStringLiteral("%1 Mükellefliği Sorgulanıyor")).arg(MukellefTuruAdi(Kind)), [&] {
        if (sorgu) {
            const TCustomerListRec r = EBelgeServisleri.MukellefSorgula(Kind, no, false);
            kayitli = r.Registered;
            hataVar = !r.ErrorMessage.isEmpty();
        } else if (Kind == 0) {
            kayitli = EBelgeServisleri.EntegratorMukellefKontrol(no, kutular);
        }
    });
    // After a reported error, kayitli does not prove that the number is unregistered, so nothing
    // may be stored from it.
    if (hataVar || !Guncelle) return kayitli;

    db::Transaction& tr = Connection.defaultTransaction();
    if (kayitli) {
        // Only the integrator's answer is put to the user; the public query's is stored without
        // asking. Any reply but yes leaves the tables as they were and still returns true.
        if (!sorgu &&
            Genel.MesajYESNO(Genel._(QStringLiteral("Cari GIB sorgulamalarında %1 mükellefi olarak gözükmektedir."))
                                 .arg(MukellefTuruAdi(Kind)) +
                             u'\n' + Genel._(QStringLiteral("Cari e-Fatura mükellefi olarak güncellensinmi."))) != mrYes)
            return kayitli;
        // The account mark and the mailbox list are committed together, so a failed insert also
        // takes back the mark and the deletion.
        try {
            Connection.execute(QStringLiteral("UPDATE CARI SET EFATURA_KULLAN = 1 WHERE BLCRKODU = ?"),
                               {double(CariKodu)}, &tr);
            if (!sorgu) {
                // Old rows go first, so repeating the query replaces the list: three stored
                // mailboxes and two reported ones leave two rows.
                Connection.execute(QStringLiteral("DELETE FROM EFATURA_FIRMA WHERE VERGI_NO = ?"), {no}, &tr);
                for (const TMukellefPostaKutusu& k : kutular)
                    Connection.execute(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, "
                                                      "POSTA_KUTUSU) VALUES (GEN_ID(EFATURA_FIRMA_GEN, 1), ?, ?, ?)"),
                                       {no, k.Unvan, k.Alias}, &tr);
            }
            tr.commitRetaining();
        } catch (...) {
            tr.rollbackRetaining();
            throw;
        }
    } else if (!sorgu) {
        // The integrator no longer knows the number, so its stored mailboxes go; otherwise
        // EFaturaMukellefKontrol would keep counting them.
        try {
            Connection.execute(QStringLiteral("DELETE FROM EFATURA_FIRMA WHERE VERGI_NO = ?"), {no}, &tr);
            tr.commitRetaining();
        } catch (...) {
            tr.rollbackRetaining();
            throw;
        }
    }
    return kayitli;
}
