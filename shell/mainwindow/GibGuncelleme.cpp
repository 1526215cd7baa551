/*
 * Keeps the e-Fatura taxpayer list, table EFATURA_FIRMA, current in the companies' year databases
 * and marks the accounts found in it. Calistir limits how often a run starts and hands the work to
 * Calisma, which reads the companies, fills an empty table from the shipped list, downloads new
 * entries into one donor database and merges them into each company through Birlestir. Rows carry
 * a version number, SURUM, so a merge takes only what the target lacks, plus deletions.
 * TJvThreadGIB runs its OnExecute handler on a worker thread, one at a time.
 */
#include "shell/mainwindow/GibGuncelleme.h"

#include "core/data/UThreadStringList.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtSqlTrace.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "core/util/TextLines.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace gib {

KaynakFabrikasi MukellefKaynagi;
std::function<void(const QString&, int, db::Connection*)> LogYaz;
std::atomic<qint64> CheckLastGIBApi{0};

void Iz(const QString& Metin) { platform::debugOutput(QStringLiteral("Lumora 7 ") + Metin); }

namespace {

const QString kTablo = QStringLiteral("EFATURA_FIRMA");

// A timestamp that counts as "never" (NULL or the zero date).
bool sifirMi(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return true;
    const QDateTime t = v.toDateTime();
    return !t.isValid() || t.date() <= QDate(1899, 12, 30);
}

QString metin(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The date of the shipped list: EFATURA_GUNCELLEME_TARIHI of the unnamed
// section of Ayarlar.ini as day|month|year; today when missing or invalid.
QDate sevkTarihi(const QString& EDevlet) {
    const QString dosya = DosyaBul(EDevlet, QStringLiteral("Ayarlar.ini"));
    if (QFileInfo::exists(dosya)) {
        for (const QString& satir : textlines::readAnsi(dosya)) {
            const QString s = satir.trimmed();
            if (s.startsWith(QLatin1Char('['))) break;
            if (s.section(QLatin1Char('='), 0, 0).trimmed().compare(QLatin1String("EFATURA_GUNCELLEME_TARIHI"),
                                                                   Qt::CaseInsensitive) != 0)
                continue;
            // The parts are stored day first: 5|3|2024 becomes QDate(2024, 3, 5). The first line
            // with this key decides; if its value is unusable the search ends and today is
            // returned.
            const QStringList p = s.section(QLatin1Char('='), 1).trimmed().split(QLatin1Char('|'));
            if (p.size() == 3) {
                const QDate d(p[2].toInt(), p[1].toInt(), p[0].toInt());
                if (d.isValid()) return d;
            }
            break;
        }
    }
    return platform::now().date();
}

struct Sirket {
    QString Kod, YilYolu;
    int Yil = 0;
};

// One run of the update. sirketDb_ holds the company list, while yil_ is a single connection that
// yilaBaglan moves from one year database to the next. Every query on yil_ thus depends on which
// company was opened last, so a new step must call yilaBaglan first if it needs a particular one.
class Calisma {
public:
    Calisma(TThGibParams P, TThreadStringList& Src, TThreadStringList& Str, TZtTessaroGenelCmp& G)
        : p_(std::move(P)), src_(Src), str_(Str), genel_(G) {}

    void calistir() {
        genel_.ConnectDatabaseT(src_, str_, sirketDb_, p_.SirketDB, true);
        const QList<Sirket> sirketler = sirketleriOku();
        if (sirketler.isEmpty()) return;
        yilaBaglan(sirketler.first());
        ilkDoldurma();
        const QVariant g = yil_.scalar(QStringLiteral("SELECT FIRST 1 GUNCELLEME_TARIHI FROM EFATURA_AYAR"));
        yil_.Transaction().commit();
        // The list is due when there is no usable timestamp or when it is at least 24 hours old;
        // 23 hours 59 minutes is not enough.
        const bool zamani =
            sifirMi(g) || g.toDateTime().msecsTo(platform::now()) >= qint64(24) * 3600 * 1000;
        QString kaynak;
        // An empty kaynak means nothing was downloaded, and aktar then works from each company's
        // own database. This is also what happens when ForceUpdate is set but the list is not due.
        if (zamani) kaynak = indir(sirketler);
        if (zamani || p_.ForceUpdate)
            for (const Sirket& s : sirketler) aktar(s, kaynak);
        yil_.execute(QStringLiteral("DELETE FROM EFATURA_FIRMA WHERE COALESCE(SILINDI,0)=1"));
        yil_.Transaction().commit();
        // Reached only if no step above threw, so the marker file survives a failed merge and
        // still asks for an update. A download error caught in indir does not prevent the removal.
        // ProgramDizini must end with a separator.
        if (p_.ForceUpdate) QFile::remove(p_.ProgramDizini + QStringLiteral("gibforceupdate.txt"));
    }

    // Also called from Calistir after a failure, which may have been the company connection
    // itself, so the connection is passed on only while it is open.
    void log(const QString& Mesaj, int Seviye) {
        if (LogYaz) LogYaz(Mesaj, Seviye, sirketDb_.connected() ? &sirketDb_ : nullptr);
    }

private:
    QList<Sirket> sirketleriOku() {
        QList<Sirket> r;
        db::Statement st(sirketDb_);
        st.prepare(QStringLiteral(
            "SELECT S.EFATURA_KULLAN, S.BLSIRKETKODU, S.SIRKETKODU, S.VERIYOLU_KUL, S.VERIYOLU, "
            "(SELECT FIRST 1 Y.CYILI FROM SIRKET_YIL Y WHERE Y.BLSRKODU = S.BLSIRKETKODU ORDER BY Y.CYILI DESC) AS CYILI "
            "FROM SIRKET S WHERE S.EFATURA_KULLAN = 1 ORDER BY S.BLSIRKETKODU"));
        st.execute();
        while (st.fetch()) {
            Sirket s;
            s.Kod = metin(st.value(2)).trimmed();
            s.Yil = st.value(5).toInt();
            // A company with VERIYOLU_KUL set and a path in VERIYOLU has its own root. Only that
            // path gets a missing slash added; VeriDizini must already end with one. Root /veri/,
            // code 01 and year 2024 give the folder /veri/01/2024/.
            QString kok = p_.VeriDizini;
            if (st.value(3).toInt() != 0 && !metin(st.value(4)).isEmpty()) {
                kok = metin(st.value(4));
                if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
            }
            const QString klasor = kok + s.Kod + QLatin1Char('/') + QString::number(s.Yil) + QLatin1Char('/');
            s.YilYolu = DosyaBul(klasor, QStringLiteral("LUMORA.FDB"));
            r << s;
        }
        sirketDb_.Transaction().commit();
        return r;
    }

    void yilaBaglan(const Sirket& s) {
        // Staying on the same database avoids a reconnect, so callers can ask for a company
        // without checking what is open.
        if (yil_.connected() && yil_.param(QStringLiteral("Database")) == s.YilYolu) return;
        genel_.ConnectDatabaseT(src_, str_, yil_, s.YilYolu, true);
    }

    // Once per year database: the shipped list into an empty table.
    void ilkDoldurma() {
        const int adet = yil_.scalar(QStringLiteral("SELECT COUNT(*) FROM EFATURA_FIRMA")).toInt();
        const QVariant g = yil_.scalar(QStringLiteral("SELECT FIRST 1 GUNCELLEME_TARIHI FROM EFATURA_AYAR"));
        yil_.Transaction().commit();
        // Both conditions must hold: a table with rows or a database with a real timestamp is left
        // alone, which makes repeated calls harmless to existing data.
        if (adet > 0 || !sifirMi(g)) return;
        const QString kaynak = DosyaBul(p_.EDevletDizini, QStringLiteral("EFatura.FDB"));
        if (!QFileInfo::exists(kaynak)) {
            log(QString::fromUtf8("e-Fatura mükellef listesi bulunamadı, ilk aktarım atlandı: ") + kaynak, 1);
            return;
        }
        try {
            // Without SILINDI and SURUM the shipped rows get no version. Merges count a missing
            // version as 0, so every versioned row is newer.
            Birlestir(yil_, kaynak, {}, {}, false);
            yil_.Transaction().commit();
        } catch (...) {
            yil_.Transaction().rollback();
            // Leaves the table empty after a failed fill, so the row count does not block the next
            // attempt. The error then goes on to the caller.
            yil_.execute(QStringLiteral("DELETE FROM EFATURA_FIRMA"));
            yil_.Transaction().commit();
            throw;
        }
        // The shipped list's date becomes the timestamp, and listeyiIndir later starts downloading
        // from that day. The fallback of today's midnight is less than 24 hours old, so such a
        // database is not yet due.
        yil_.execute(QStringLiteral("UPDATE EFATURA_AYAR SET GUNCELLEME_TARIHI = ?"),
                     {QDateTime(sevkTarihi(p_.EDevletDizini), QTime(0, 0))});
        yil_.Transaction().commit();
    }

    // The donor's download; its year database's path when it downloaded.
    QString indir(const QList<Sirket>& sirketler) {
        // Points into sirketler, which outlives it here. A later match overwrites an earlier one,
        // so the last company with a positive ENTEGRATOR and both credentials becomes the donor.
        const Sirket* donor = nullptr;
        for (const Sirket& s : sirketler) {
            yilaBaglan(s);
            db::Statement st(yil_);
            st.prepare(QStringLiteral("SELECT ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD FROM EFATURA_AYAR"));
            st.execute();
            if (st.fetch() && st.value(0).toInt() > 0 && !metin(st.value(2)).trimmed().isEmpty() &&
                !metin(st.value(3)).trimmed().isEmpty())
                donor = &s;
            st.close();
            yil_.Transaction().commit();
        }
        if (!donor) return {};
        // The search left yil_ on the last company, which need not be the donor.
        yilaBaglan(*donor);
        const int entegrator = yil_.scalar(QStringLiteral("SELECT FIRST 1 ENTEGRATOR FROM EFATURA_AYAR")).toInt();
        yil_.Transaction().commit();
        if (!MukellefKaynagi) {
            log(QString::fromUtf8("e-Fatura entegratörü kurulu değil; mükellef listesi indirilmedi."), 1);
            return {};
        }
        // Declared outside the try block so that the catch block can still ask the source for its
        // name; it is null if the factory itself threw.
        std::unique_ptr<TMukellefKaynagi> k;
        try {
            k = MukellefKaynagi(entegrator, yil_);
            if (k && listeyiIndir(*k, entegrator)) return donor->YilYolu;
        } catch (const std::exception& e) {
            // sakla has already rolled back its own failure, whereas an error from the source can
            // leave a transaction open. The exception ends here, so the merges still run, with an
            // empty kaynak.
            if (yil_.Transaction().active()) yil_.Transaction().rollback();
            const QString m = QString::fromUtf8(e.what());
            log(m, 3);
            Iz(QString::fromUtf8("e-Fatura firma güncelleme işlemi sırasında hata meydana geldi! (") +
               (k ? k->Ad() : QString()) + QStringLiteral(")\r\n") + m);
        }
        return {};
    }

    bool listeyiIndir(TMukellefKaynagi& k, int entegrator) {
        Iz(QStringLiteral("Start UpdateEFatCustomerUBL"));
        // Its destructor writes the closing trace line on every way out, including the early
        // return and exceptions.
        struct Son {
            ~Son() { Iz(QStringLiteral("End UpdateEFatCustomerUBL")); }
        } son;
        if (!k.CheckUserInfo() || !k.Connect()) return false;
        // calistir filled only the first company's table; the donor may be another company with an
        // empty one.
        ilkDoldurma();
        QList<TMukellef> liste;
        const QVariant g = yil_.scalar(QStringLiteral("SELECT FIRST 1 GUNCELLEME_TARIHI FROM EFATURA_AYAR"));
        yil_.Transaction().commit();
        // Without a usable timestamp the download begins at 2010-01-01.
        QDate bas = sifirMi(g) ? QDate(2010, 1, 1) : g.toDate();
        QDate bit = bas.addDays(1);
        const QDate bugun = platform::now().date();
        // Asks in steps of one day. With a timestamp of 3 March and today 5 March the calls are
        // 3-4 and 4-5 March, then bas reaches today and the loop ends. For entegrator 3 only the
        // first call is made.
        while (bugun > bas) {
            for (TMukellef m : k.GetCustomerList2(bas, bit)) {
                m.Unvan.remove(QLatin1Char('?'));
                liste << m;
            }
            if (entegrator == 3) break;
            bas = bit;
            bit = bit.addDays(1);
        }
        sakla(liste);
        return true;
    }

    // The downloaded rows into the donor's table, in one transaction.
    void sakla(QList<TMukellef> liste) {
        // Rows to add come before rows to delete, and equal ones keep their download order. If one
        // download holds both for the same tax number and mailbox, the entry ends up flagged.
        std::stable_sort(liste.begin(), liste.end(),
                         [](const TMukellef& a, const TMukellef& b) { return a.Silindi < b.Silindi; });
        db::Transaction& tr = yil_.Transaction();
        // One number is drawn for the whole download and written to each row added or updated. A
        // rollback does not give it back, which only leaves a gap.
        const qint64 surum = yil_.scalar(QStringLiteral("SELECT GEN_ID(EFATURA_FIRMA_SURUM_GEN, 1) FROM RDB$DATABASE"))
                                 .toLongLong();
        db::Statement sil(yil_, &tr), ekle(yil_, &tr), cari(yil_, &tr);
        // Flags the entry instead of deleting it, because the merge reads SILINDI=1 from the donor
        // to carry the deletion to other databases. SURUM is not raised here.
        sil.prepare(QStringLiteral("UPDATE EFATURA_FIRMA SET SILINDI=1 WHERE VERGI_NO=? AND POSTA_KUTUSU=?"));
        // Firebird's MATCHING treats NULL as equal to NULL, so this updates only an unflagged row.
        // If just a flagged one exists for the same number and mailbox, a new row is inserted
        // beside it.
        ekle.prepare(QStringLiteral(
            "UPDATE OR INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU, SILINDI, SURUM) "
            "VALUES (GEN_ID(EFATURA_FIRMA_GEN,1), ?, ?, ?, NULL, ?) MATCHING (VERGI_NO,POSTA_KUTUSU,SILINDI)"));
        // Touches only accounts not yet marked, and keeps a scenario already chosen: 0 or NULL
        // becomes 1, while 2 stays 2.
        cari.prepare(QStringLiteral(
            "UPDATE CARI SET EFATURA_KULLAN=1, EFATURA_SENARYO=CASE WHEN COALESCE(EFATURA_SENARYO,0)=0 THEN 1 "
            "ELSE EFATURA_SENARYO END WHERE COALESCE(EFATURA_KULLAN,0) <> 1 AND (VERGI_NO=? OR TC_KIMLIK_NO=?)"));
        try {
            for (const TMukellef& m : liste) {
                // The cuts to 11 and 250 characters agree with the variable sizes declared in
                // BirlestirmeSQL, through which these rows are later copied.
                const QString vergi = m.VergiNo.trimmed().left(11);
                // a row without a tax number would match every account without one
                if (vergi.isEmpty()) continue;
                if (m.Silindi == 1) {
                    sil.setParams({vergi, m.PostaKutusu.left(250)});
                    sil.execute();
                } else {
                    ekle.setParams({vergi, m.Unvan.left(250), m.PostaKutusu.left(250), surum});
                    ekle.execute();
                    cari.setParams({vergi, vergi});
                    cari.execute();
                }
            }
            // Written in the same transaction as the rows: if saving fails the old timestamp
            // remains, and the next download covers the same days again.
            yil_.execute(QStringLiteral("UPDATE EFATURA_AYAR SET GUNCELLEME_TARIHI = CURRENT_TIMESTAMP"), {}, &tr);
            tr.commit();
        } catch (...) {
            tr.rollback();
            throw;
        }
        log(QString::fromUtf8("e-Fatura müşterileri güncellendi."), 1);
    }

    // The per-company merge from the donor (when it downloaded now) or the
    // company's own database, then the accounts marked.
    void aktar(const Sirket& s, const QString& kaynak) {
        const QString onEk = QStringLiteral("%1: %2 - %3: %4 - ")
                                 .arg(QString::fromUtf8("Şirket"), s.Kod, QString::fromUtf8("Yıl"), QString::number(s.Yil));
        yilaBaglan(s);
        // The highest version present is the mark for what is missing. With 7 here, rows of
        // version 8 are taken from the donor and those up to 7 skipped. Flagged rows are taken
        // whatever their version, since flagging does not raise it.
        const qint64 enBuyuk = yil_.scalar(QStringLiteral("SELECT COALESCE(MAX(SURUM),0) FROM EFATURA_FIRMA")).toLongLong();
        // Descending order brings SILINDI=1 first and NULL last, so a live row read for the same
        // number and mailbox is written after the deletion and remains.
        Birlestir(yil_, kaynak.isEmpty() ? s.YilYolu : kaynak,
                  QStringLiteral("AND ((COALESCE(SURUM,0)>%1) OR (COALESCE(SILINDI,0)=1))").arg(enBuyuk),
                  QStringLiteral("ORDER BY SILINDI DESC"), true);
        // Accounts already marked are not touched, so their scenario is kept; newly marked ones
        // get scenario 1.
        yil_.execute(QStringLiteral(
            "UPDATE CARI SET EFATURA_KULLAN=1, EFATURA_SENARYO=1 WHERE COALESCE(EFATURA_KULLAN,0) <> 1 AND "
            "(SELECT COUNT(*) FROM EFATURA_FIRMA WHERE VERGI_NO IN (COALESCE(CARI.VERGI_NO,''), "
            "COALESCE(CARI.TC_KIMLIK_NO,''))) > 0"));
        yil_.Transaction().commit();
        log(onEk + QLatin1Char(' ') + QString::fromUtf8("e-Fatura müşterileri aktarıldı."), 1);
    }

    TThGibParams p_;
    TThreadStringList &src_, &str_;
    TZtTessaroGenelCmp& genel_;
    TZtAdConnection sirketDb_, yil_;
};

} // namespace

// Builds a Firebird block that reads rows from another database and applies them one by one to
// Tablo. Kosul and Sira are pasted in as they are, so Kosul must begin with AND and Sira with
// ORDER BY. Tablo also names the key generator: EFATURA_FIRMA uses EFATURA_FIRMA_GEN.
QString BirlestirmeSQL(const QString& Tablo, const QString& Kosul, const QString& Sira, bool SilindiIle) {
    QStringList kolon{QStringLiteral("VERGI_NO"), QStringLiteral("TICARI_UNVANI"), QStringLiteral("POSTA_KUTUSU")};
    if (SilindiIle) kolon << QStringLiteral("SURUM");
    QStringList degisken;
    for (const QString& k : kolon) degisken << QLatin1Char(':') + k;
    // This list and the INTO list below must keep the same order, because Firebird assigns the
    // columns by position.
    const QString secim = kolon.join(QLatin1Char(',')) + (SilindiIle ? QStringLiteral(",SILINDI") : QString());
    const QString hedef = degisken.join(QLatin1Char(',')) + (SilindiIle ? QStringLiteral(",:SILINDI") : QString());
    // rows without a tax number are never taken
    const QString ic = QStringLiteral("SELECT %1 FROM %2 WHERE 1=1 AND CHAR_LENGTH(TRIM(VERGI_NO))>0 %3 %4")
                           .arg(secim, Tablo, Kosul, Sira);
    QStringList l;
    // The three parameters are bound by position. SILINDI starts at 0, so without SilindiIle each
    // row takes the insert branch; a NULL read from the source does too, since NULL=1 is not true.
    // The inner select sits inside a quoted literal, hence its quotes are doubled: 'A' is written
    // as ''A''.
    l << QStringLiteral("EXECUTE BLOCK (KAYNAK VARCHAR(1000) = ?, KULLANICI VARCHAR(63) = ?, SIFRE VARCHAR(100) = ?) AS")
      << QStringLiteral("DECLARE VERGI_NO       VARCHAR(11);") << QStringLiteral("DECLARE TICARI_UNVANI  VARCHAR(250);")
      << QStringLiteral("DECLARE POSTA_KUTUSU   VARCHAR(250);") << QStringLiteral("DECLARE SILINDI        SMALLINT;")
      << QStringLiteral("DECLARE SURUM          BIGINT;") << QStringLiteral("BEGIN") << QStringLiteral("SILINDI= 0;")
      << QStringLiteral("FOR EXECUTE STATEMENT '") + QString(ic).replace(QLatin1Char('\''), QStringLiteral("''")) +
             QLatin1Char('\'')
      << QStringLiteral("ON EXTERNAL DATA SOURCE :KAYNAK AS USER :KULLANICI PASSWORD :SIFRE")
      << QStringLiteral("INTO ") + hedef << QStringLiteral("DO BEGIN") << QStringLiteral("IF (SILINDI=1) THEN")
      << QStringLiteral("DELETE FROM ") + Tablo + QStringLiteral("  WHERE VERGI_NO=:VERGI_NO AND POSTA_KUTUSU=:POSTA_KUTUSU;")
      << QStringLiteral("ELSE")
      << QStringLiteral("UPDATE OR INSERT INTO %1 (BLKODU,%2)  VALUES (GEN_ID(%1_GEN,1),%3)  MATCHING (VERGI_NO,POSTA_KUTUSU);")
             .arg(Tablo, kolon.join(QLatin1Char(',')), degisken.join(QLatin1Char(',')))
      << QStringLiteral("END") << QStringLiteral("END");
    return l.join(QLatin1Char('\n'));
}

// The database server itself opens Kaynak, using the user and password of the target connection,
// so the path must be valid for the server and the login must work there.
void Birlestir(db::Connection& Hedef, const QString& Kaynak, const QString& Kosul, const QString& Sira,
               bool SilindiIle) {
    const QString sql = BirlestirmeSQL(kTablo, Kosul, Sira, SilindiIle);
    QString kullanici = Hedef.param(QStringLiteral("User_Name"));
    if (kullanici.isEmpty()) kullanici = QStringLiteral("SYSDBA");
    const QString sifre = Hedef.param(QStringLiteral("Password"));
    ztsql::writeSqlTrace(sql.split(QLatin1Char('\n')), {{QStringLiteral("KAYNAK"), Kaynak, true},
                                                         {QStringLiteral("KULLANICI"), kullanici, true},
                                                         {QStringLiteral("SIFRE"), sifre, true}});
    // Runs in the target's default transaction and does not commit; the caller commits or rolls
    // back.
    db::Statement st(Hedef, &Hedef.defaultTransaction());
    st.prepare(sql, false);
    st.setParams({Kaynak, kullanici, sifre});
    st.execute();
}

void Calistir(TThGibParams Params, TThreadStringList& SourceDBParams, TThreadStringList& StrParams,
              TZtTessaroGenelCmp& Genel) {
    const qint64 simdi = platform::now().toMSecsSinceEpoch();
    // Whole minutes are compared: 14 minutes 59 seconds counts as 14 and returns, 15 minutes goes
    // on. ForceUpdate skips the wait. The initial 0 lies so far back that the first call passes.
    if (!Params.ForceUpdate && (simdi - CheckLastGIBApi.load()) / 60000 <= 14) return;
    Iz(QStringLiteral("Start JvThreadGIBExecute"));
    // Set before the work starts, so a run that fails also holds back the next unforced one.
    CheckLastGIBApi = simdi;
    // Created outside the try block because the handler logs through it.
    Calisma c(std::move(Params), SourceDBParams, StrParams, Genel);
    try {
        c.calistir();
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        c.log(m, 3);
        Iz(QString::fromUtf8("e-Fatura firma güncelleme işlemi sırasında hata meydana geldi!\r\n") + m);
    }
    Iz(QStringLiteral("End JvThreadGIBExecute"));
}

// The worker uses this object, so destruction blocks until it has finished.
TJvThreadGIB::~TJvThreadGIB() {
    WaitFor();
    delete thread_;
}

// Also true before the first Execute, when there is no thread yet.
bool TJvThreadGIB::Terminated() const { return !thread_ || thread_->isFinished(); }

// Refuses with false while a run is going, and Params is then dropped rather than queued. A
// finished thread is joined and freed before its replacement is made.
bool TJvThreadGIB::Execute(TThGibParams Params) {
    if (thread_ && !thread_->isFinished()) return false;
    WaitFor();
    delete thread_;
    // Params moves into the thread's own lambda, so the worker does not depend on the caller's
    // copy. OnExecute is read on the worker thread and should be set before Execute.
    thread_ = QThread::create([this, p = std::move(Params)]() mutable {
        if (OnExecute) OnExecute(std::move(p));
    });
    thread_->start();
    return true;
}

void TJvThreadGIB::WaitFor() {
    if (thread_) thread_->wait();
}

} // namespace gib
