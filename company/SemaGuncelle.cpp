/*
 * Brings a Firebird database up to date by running numbered lists of DDL statements and recording
 * how far it got. SemaGuncelle reads the last number from VERSION_ID_GEN, hands the steps in list
 * order to SemaAdimiUygula, and after at least one new step re-runs the procedure scripts and
 * copies EXECUTE grants from the year database. SemaAdimiUygula commits statement by statement and
 * writes the record last, so an interrupted step is simply run again from its first line. That
 * works because errors meaning "already applied" are passed over. Where the record lives is left
 * to a TAdimKaydi: a generator number or a marker column.
 */
#include "company/SemaGuncelle.h"

#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Script.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "schema/SchemaBuilder.h"

namespace {

using Col = QPair<QString, QString>;

// Builds one ALTER per column instead of one for the whole table, so that a column which exists
// already is skipped alone and its neighbours are still added. Table RESIM with the pair
// ZIPLI_DOSYA, SMALLINT gives "ALTER TABLE RESIM ADD ZIPLI_DOSYA SMALLINT;".
QStringList addColumns(const QString& table, const QList<QPair<QString, QString>>& cols) {
    QStringList r;
    for (const auto& c : cols) r << QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(table, c.first, c.second);
    return r;
}

} // namespace

// Keep the numbers ascending: SemaGuncelle walks the list as it stands and reports the last step
// it applied as the new number. Step 3 has no statements, yet it is recorded like the others and
// counts as applied, which is what gets the procedure scripts run. The list is built at the first
// call and lives until the program ends, so the reference stays valid.
const QList<TSemaAdimi>& Str_Sirket() {
    static const QList<TSemaAdimi> steps = {
        {1, {QStringLiteral("ALTER TABLE PERSONEL_YETKI ADD ST_KOD_DGS VARCHAR(1);"),
             QStringLiteral("ALTER TABLE PERSONEL_YETKI ADD CR_KOD_DGS VARCHAR(1);")}},
        {2, QStringList{QStringLiteral("CREATE TABLE EFATURA_LOG (BLKODU BIGINT NOT NULL PRIMARY KEY);")} +
                addColumns(QStringLiteral("EFATURA_LOG"), {{"TARIHI", "TIMESTAMP"},
                                                           {"LOG_TIPI", "SMALLINT"},
                                                           {"MODUL", "INTEGER"},
                                                           {"MESAJ", "VARCHAR(250)"}})},
        // Members read the company list through the views of their own rows
        // (made with the procedures below): applied, every member's grants
        // move from the tables to the views.
        {3, {}},
        // the programs scripts may start (the views above take the column when re-made)
        {4, {QStringLiteral("ALTER TABLE SIRKET ADD BETIK_PROGRAMLARI VARCHAR(2000);")}},
    };
    return steps;
}

// The list begins at 2, so a picture database whose number reads 0 or 1 receives the step and one
// at 2 or above skips it.
const QList<TSemaAdimi>& Str_Resim() {
    static const QList<TSemaAdimi> steps = {
        {2, addColumns(QStringLiteral("RESIM"), {{"ZIPLI_DOSYA", "SMALLINT"}, {"DOSYAADI", "VARCHAR(75)"}})},
    };
    return steps;
}

// The steps are put together by a lambda because some of them need loops; it runs once, when the
// static is first initialised.
const QList<TSemaAdimi>& Str_Nurv() {
    static const QList<TSemaAdimi> steps = [] {
        QList<TSemaAdimi> s;
        s.append({2, addColumns("CARI", {{"KAMU_KURUMU", "SMALLINT"}}) +
                         addColumns("FATURA", {{"EFATURA_HBIRIMI_VERGINO", "VARCHAR(20)"}})});
        s.append({3, addColumns("GRUP_ALT", {{"UST_GRUP_ADI2", "VARCHAR(35)"}})});
        QStringList log = addColumns("AYAR", {{"STOK_FIYAT_LOG_ARALIGI", "SMALLINT"}, {"STOK_FIYAT_LOG_TURU", "SMALLINT"}});
        // The table is created with its key alone and the columns follow as separate ALTERs, so a
        // table left half built by an earlier run still gets its remaining columns.
        log << QStringLiteral("CREATE TABLE STOK_FIYAT_DEGISIM_LOG (BLKODU BIGINT PRIMARY KEY);");
        QList<QPair<QString, QString>> cols = {{"BLSTKODU", "BIGINT"}, {"HESAP", "VARCHAR(4)"}, {"DVZKUL", "VARCHAR(1)"}};
        // Gives FIYAT_SATIS1 to FIYAT_SATIS4. The purchase prices below differ: the first is
        // FIYAT_ALIS without a digit, so their loop starts at 2.
        for (int i = 1; i <= 4; ++i) cols.append(Col(QStringLiteral("FIYAT_SATIS%1").arg(i), "DOUBLE PRECISION"));
        cols.append(Col("FIYAT_ALIS", "DOUBLE PRECISION"));
        for (int i = 2; i <= 4; ++i) cols.append(Col(QStringLiteral("FIYAT_ALIS%1").arg(i), "DOUBLE PRECISION"));
        cols.append(Col("KAYDEDEN", "VARCHAR(20)"));
        cols.append(Col("KAYIT_TARIHI", "TIMESTAMP"));
        log << addColumns("STOK_FIYAT_DEGISIM_LOG", cols);
        // Has to come after the columns, since the index is on BLSTKODU, which the CREATE TABLE
        // above does not contain.
        log << QStringLiteral("CREATE INDEX FIYAT_DEGISIM_LOG_INDEX ON STOK_FIYAT_DEGISIM_LOG (BLSTKODU);");
        s.append({4, log});
        s.append({5, addColumns("EFATURA_AYAR", {{"EFATURA_SABLONKODU", "VARCHAR(50)"}, {"EARSIV_SABLONKODU", "VARCHAR(50)"}})});
        s.append({6, addColumns("EFATURA_AYAR", {{"EFATURA_XSLT_NAME", "VARCHAR(30)"},
                                                 {"EFATURA_SABLON", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"}})});
        s.append({7, addColumns("EFATURA_AYAR", {{"EFATURA_SABLON_EARSIV", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"}})});
        s.append({8, addColumns("EFATURA_FIRMA", {{"SILINDI", "SMALLINT"}, {"SURUM", "BIGINT"}})});
        s.append({9, addColumns("IRSALIYE", {{"ACIKLAMA_2", "BLOB SUB_TYPE 1 SEGMENT SIZE 80"}})});
        QStringList types;
        // Each pair becomes one type change, for example "ALTER TABLE CARI ALTER
        // EFATURA_POSTA_KUTUSU TYPE VARCHAR(250) CHARACTER SET WIN1254;".
        for (const auto& [t, c] : QList<QPair<QString, QString>>{{"CARI", "EFATURA_POSTA_KUTUSU"},
                                                                {"EFATURA_AYAR", "GONDERICI_POSTA_KUTUSU"},
                                                                {"EFATURA_FIRMA", "POSTA_KUTUSU"},
                                                                {"FATURA", "EFATURA_POSTA_KUTUSU"}})
            types << QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE VARCHAR(250) CHARACTER SET WIN1254;").arg(t, c);
        s.append({10, types});
        s.append({11, {QStringLiteral("ALTER TABLE FATURA DROP CONSTRAINT INTEG_66;")}});
        s.append({12, addColumns("EFATURA_AYAR", {{"AUTO_GIB_MUKELLEF_SORGULAMA", "SMALLINT"}})});
        s.append({13, addColumns("FATURAHR", {{"EFATURA_SATIR_KODU", "VARCHAR(11)"}})});
        s.append({14, QStringList{QStringLiteral("CREATE TABLE FATURA_TEVKIFAT_IADE (BLKODU BIGINT NOT NULL PRIMARY KEY);")} +
                          addColumns("FATURA_TEVKIFAT_IADE", {{"BLFTKODU", "BIGINT"}, {"TARIHI", "DATE"}, {"EVRAK_NO", "VARCHAR(30)"}})});
        return s;
    }();
    return steps;
}

// The report procedures of the year database come with their reports.
QStringList Proc_Sirket() {
    // The scripts run in this order, each with its own commit, so one that uses an object of
    // another belongs after it.
    return {QStringLiteral("common/SP_GEN_ID.sql"), QStringLiteral("company/ZtOkumaYetkisi.sql"),
            QStringLiteral("company/ZtYazmaYetkisi.sql")};
}
QStringList Proc_Resim() { return {QStringLiteral("common/SP_GEN_ID.sql")}; }
QStringList Proc_Nurv() {
    return {QStringLiteral("common/SP_GEN_ID.sql"), QStringLiteral("year/ENDECRYPT.sql"), QStringLiteral("year/STOKPROC.sql"),
            QStringLiteral("year/FATPROC.sql"), QStringLiteral("year/CARIPROC.sql"), QStringLiteral("year/SERVISPROC.sql")};
}

void TSurumNumarasiKaydi::Kaydet(TZtAdConnection& C, const TSemaAdimi& A) {
    // DDL takes no bound parameters, so the number goes into the statement text; A.No is an int,
    // which leaves nothing to quote.
    C.execute(QStringLiteral("ALTER SEQUENCE VERSION_ID_GEN RESTART WITH %1").arg(A.No), {}, &C.Transaction());
}

// The column's existence is the record, so preparing a SELECT on it is enough and nothing is
// executed. A step needs a non-empty Isaret here; the lists above leave it empty and go with
// TSurumNumarasiKaydi instead.
bool TIsaretSutunuKaydi::Uygulandi(TZtAdConnection& C, const TSemaAdimi& A) {
    try {
        db::Statement q(C, &C.Transaction());
        q.prepare(QStringLiteral("SELECT %1 FROM TEMPUPDATE").arg(A.Isaret), false);
        return true;
    } catch (const db::Error& e) {
        if (e.sqlState() == QLatin1String("42S22")) return false; // column unknown: the step is needed
        // Another error, such as a missing TEMPUPDATE, does not tell whether the step was applied.
        // It goes on to SemaAdimiUygula, which then fails the step without running it.
        throw;
    }
}

// No value is stored in the new column, because Uygulandi looks at the name alone.
void TIsaretSutunuKaydi::Kaydet(TZtAdConnection& C, const TSemaAdimi& A) {
    C.execute(QStringLiteral("ALTER TABLE TEMPUPDATE ADD %1 VARCHAR(1)").arg(A.Isaret), {}, &C.Transaction());
}

TAdimDurumu SemaAdimiUygula(TZtGenelCmp& Genel, TZtAdConnection& Connection, const TSemaAdimi& Adim,
                            TAdimKaydi& Kayit, QString* Hata,
                            const std::function<void(const QString&, int, const db::Error&)>& Raporla) {
    // A failing rollback is swallowed so that the error which led to it is the one reported.
    auto geriAl = [&] {
        try {
            Genel.TrsRollBack(Connection);
        } catch (const db::Error&) {
        }
    };
    try {
        if (Kayit.Uygulandi(Connection, Adim)) return TAdimDurumu::Uygulanmisti;
    } catch (const db::Error& e) {
        geriAl();
        if (Hata) *Hata = QStringLiteral("%1: %2").arg(Kayit.Ad(), e.message());
        return TAdimDurumu::Basarisiz;
    }
    db::Transaction& tr = Connection.Transaction();
    const QString collation = Genel.DBCollate.isEmpty() ? QStringLiteral("PXW_TURK") : Genel.DBCollate;
    for (int satir = 0; satir < Adim.Satirlar.size(); ++satir) {
        const QString& line = Adim.Satirlar[satir];
        // Must be tested before the replacement below, which would turn the lone marker into the
        // name of a collation.
        if (line == QLatin1String("***")) {
            Genel.TrsCommit(Connection);
            continue;
        }
        QString sql = line;
        // With DBCollate empty, "COLLATE ***" becomes "COLLATE PXW_TURK".
        sql.replace(QStringLiteral("***"), collation);
        while (sql.endsWith(';')) sql.chop(1);
        // A line made of nothing but semicolons is empty by now and is passed over.
        if (sql.trimmed().isEmpty()) continue;
        try {
            Connection.execute(sql, {}, &tr);
            // Committing here makes a new table or column usable for the next statement. It also
            // means that a later failure leaves the earlier statements in place, so each one must
            // be able to fail as "already applied" on the next run.
            Genel.TrsCommit(Connection);
        } catch (const db::Error& e) {
            // Rolled back before the error is judged, because the loop goes on in the same
            // transaction object when the error is an accepted one.
            geriAl();
            if (schema::isAppliedError(e)) continue;
            // The reported text has the collation filled in and the semicolons removed; the line
            // number also counts markers and blank lines.
            if (Raporla) Raporla(sql, satir, e);
            if (Hata) *Hata = QStringLiteral("%1: %2").arg(sql, e.message());
            return TAdimDurumu::Basarisiz;
        }
    }
    try {
        if (Adim.Islem) {
            Adim.Islem(Connection);
            Genel.TrsCommit(Connection);
        }
    } catch (const db::Error& e) {
        geriAl();
        if (Hata) *Hata = e.sql().isEmpty() ? e.message() : QStringLiteral("%1: %2").arg(e.sql(), e.message());
        return TAdimDurumu::Basarisiz;
    }
    try {
        // Recorded only when all the work is committed. If this fails, the step counts as failed
        // although its changes are in, and the next run repeats it.
        Kayit.Kaydet(Connection, Adim);
        Genel.TrsCommit(Connection);
    } catch (const db::Error& e) {
        geriAl();
        if (Hata) *Hata = QStringLiteral("%1: %2").arg(Kayit.Ad(), e.message());
        return TAdimDurumu::Basarisiz;
    }
    return TAdimDurumu::Uygulandi;
}

TSemaSonuc SemaGuncelle(TZtGenelCmp& Genel, TZtAdConnection& Connection, const QList<TSemaAdimi>& Adimlar,
                        const QStringList& Prosedurler, TZtAdConnection& YilDB) {
    TSemaSonuc r;
    qint64 current = 0;
    try {
        current = Genel.NewKodu(Connection, QStringLiteral("VERSION_ID_GEN"), 0);
    } catch (const std::exception&) {
        // An unreadable number counts as 0, so the whole list is tried and statements applied
        // earlier pass as such.
        current = 0;
    }
    r.Onceki = r.Sonraki = current > 0 ? static_cast<int>(current) : 0;
    db::Transaction& tr = Connection.Transaction();
    // Keeps the number read at the start and does not follow the steps recorded below. With
    // Str_Nurv and a database at 4, steps 2 to 4 are skipped and 5 to 14 run; if 9 fails, Sonraki
    // is 8 and 10 to 14 are not tried.
    TSurumNumarasiKaydi kayit(r.Onceki);
    for (const TSemaAdimi& step : Adimlar) {
        QString hata;
        const TAdimDurumu d = SemaAdimiUygula(Genel, Connection, step, kayit, &hata);
        if (d == TAdimDurumu::Basarisiz) {
            // not recorded: the next administrator login tries it again
            r.Hatalar << QStringLiteral("%1: %2").arg(step.No).arg(hata);
            break;
        }
        if (d == TAdimDurumu::Uygulandi) {
            r.Sonraki = step.No;
            r.AdimUygulandi = true;
        }
    }
    if (!r.Hatalar.isEmpty())
        Genel.MesajBilgi(Genel._(QStringLiteral("Veritabanı güncelleme adımları tamamlanamadı; bir sonraki yönetici "
                                                "girişinde yeniden denenecek:")) +
                         QStringLiteral("\n") + r.Hatalar.join('\n'));
    // A failure alone does not end the work: when earlier steps of this run succeeded, the scripts
    // and grants below still follow.
    if (!r.AdimUygulandi) return r;

    db::ScriptOptions o;
    o.stopOnError = false;
    o.acceptError = [](const db::Error& e) { return schema::isAppliedError(e); };
    for (const QString& name : Prosedurler) {
        try {
            db::runScript(Connection, schema::scriptText(name), o, &tr);
            Genel.TrsCommit(Connection);
        } catch (const db::Error&) {
            // A script that fails is dropped without a report and the next one gets its turn.
            Genel.TrsRollBack(Connection);
        }
    }
    // The EXECUTE grants of the staff users of the year database, on this database too.
    QStringList grants;
    try {
        db::Statement q(YilDB, &YilDB.Transaction());
        q.prepare(QStringLiteral("SELECT RDB$USER, RDB$RELATION_NAME, RDB$OBJECT_TYPE FROM RDB$USER_PRIVILEGES "
                                 "WHERE RDB$USER<>'SYSDBA' AND RDB$PRIVILEGE='X'"),
                  false);
        q.execute();
        // procedures, functions (the searches and roundings call them) and packages
        while (q.fetch()) {
            const int tur = q.value(2).toInt();
            // Object type 15 is a function and 18 a package in Firebird's system tables; the rest
            // are granted as procedures. The names are trimmed before quoting because the system
            // columns pad them with blanks, which would become part of a quoted name.
            const char* nesne = tur == 15 ? "FUNCTION" : tur == 18 ? "PACKAGE" : "PROCEDURE";
            grants << QStringLiteral("GRANT EXECUTE ON %1 %2 TO %3")
                          .arg(QLatin1String(nesne), db::quoteIdentifier(q.value(1).toString().trimmed()),
                               db::quoteIdentifier(q.value(0).toString().trimmed()));
        }
    } catch (const db::Error&) {
    }
    for (const QString& g : grants) {
        try {
            Connection.execute(g, {}, &tr);
            // One commit per grant, so that a grant for an object this database does not have
            // fails by itself.
            Genel.TrsCommit(Connection);
        } catch (const db::Error&) {
            Genel.TrsRollBack(Connection);
        }
    }
    return r;
}
