/*
 * Keeps the Firebird side of staff accounts in step with the staff tables. Rights read from the
 * company list become GRANT statements on the company-list database, a year database and its
 * picture database. Each grant routine first revokes what the catalogue says the user holds and
 * then grants anew in the same transaction, so repeated calls end in the same state. Connections
 * to year files copy their login from the caller's company-list connection. Server users are
 * handled separately through the services manager, and stored passwords are sealed with a key file
 * beside the company-list database.
 */
#include "company/PersonelYetki.h"

#include "core/util/DosyaBul.h"
#include "platform/UserProtect.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <stdexcept>

// An empty value makes KendiBaglantisi skip the server attempt and open the file in process at
// once.
QString YerelSunucu = QStringLiteral("localhost");

// Lower case fails here: "ALI_1" passes, "ali" does not. Code that accepts typed names converts
// them to upper case first, as kullanici does.
bool KullaniciAdiGecerli(const QString& Ad) {
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9_]{1,%1}$").arg(KullaniciAdiUzunlugu));
    return re.match(Ad).hasMatch();
}

// Spaces around the name and its case are ignored, so " sysdba " is reserved too.
bool KullaniciAdiAyrilmis(const QString& Ad) {
    for (const char* a : {"SYSDBA", "YETKILI", "PUBLIC"})
        if (Ad.trimmed().compare(QLatin1String(a), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Full use wins when both flags are "1". A NULL column reads as an empty string, so a member
// without a rights row ends at Yok.
SirketYetkisi SirketYetkisiAl(const QString& Yetki, const QString& YetkiGorme) {
    if (Yetki.trimmed() == QLatin1String("1")) return SirketYetkisi::Tam;
    if (YetkiGorme.trimmed() == QLatin1String("1")) return SirketYetkisi::Gorme;
    return SirketYetkisi::Yok;
}

const QList<SirketHakki>& SirketHaklari() {
    static const QList<SirketHakki> l{
        {"UYE_SIRKET", "SELECT", nullptr},
        {"UYE_SIRKET_YIL", "SELECT", nullptr},
        {"UYE_PERSONEL", "SELECT", nullptr},
        {"UYE_PERSONEL_SIRKET", "SELECT", nullptr},
        {"UYE_PERSONEL_YETKI", "SELECT", nullptr},
        {"EFATURA_LOG", "INSERT", "EFATURA_LOG_GEN"},
        {"MAILSMS_KUYRUK", "INSERT", "MAILSMS_KUYRUK_GEN"},
    };
    return l;
}

// A connection without a user name counts as the administrator's.
bool SirketYoneticisi(const db::Connection& SirketDB) {
    const QString u = SirketDB.param(QStringLiteral("User_Name")).trimmed();
    return u.isEmpty() || u.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0;
}

// For a member, "SIRKET" becomes "UYE_SIRKET"; the administrator gets "SIRKET" back unchanged.
QString OkunacakTablo(const db::Connection& SirketDB, const QString& Tablo) {
    return SirketYoneticisi(SirketDB) ? Tablo : QStringLiteral("UYE_") + Tablo;
}

namespace {

// Turns a user name into the quoted form the GRANT and REVOKE texts need. Quoted identifiers are
// case-sensitive in Firebird, so the name is put in upper case before quoting: "ali " becomes
// "ALI" in quotes. Public entry points call this before they open a transaction or connection, so
// a bad name stops them with nothing changed.
QString kullanici(const QString& User) {
    const QString u = User.trimmed().toUpper();
    // names reach the statements only when they pass the login's rule
    if (!KullaniciAdiGecerli(u)) throw db::Error(QStringLiteral("Geçersiz kullanıcı adı: %1").arg(User));
    return db::quoteIdentifier(u);
}

// Reads the first column of a catalogue query into a list. The names are trimmed because the
// catalogue may pad them with blanks, and a padded name would not match once quoted. The cursor is
// finished before the caller runs its grants in the same transaction.
QStringList katalog(db::Connection& DB, db::Transaction& tr, const QString& sql) {
    db::Statement s(DB, &tr);
    s.prepare(sql);
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString().trimmed();
    return r;
}

// RDB$RELATIONS lists views as well as tables, so the UYE_ views are found here too.
QStringList tablolar(db::Connection& DB, db::Transaction& tr) {
    return katalog(DB, tr, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
}

void yordamHaklari(db::Connection& DB, db::Transaction& tr, const QString& kime) {
    for (const QString& k : CagriHakkiKomutlari(DB, tr, kime, true)) DB.execute(k, {}, &tr);
}

// Only the table name is quoted here: kime must already be quoted, and haklar goes into the
// statement as it stands, so it must be a plain privilege list such as "SELECT, INSERT".
void hakVer(db::Connection& DB, db::Transaction& tr, const QString& tablo, const QString& haklar, const QString& kime) {
    DB.execute(QStringLiteral("GRANT %1 ON %2 TO %3").arg(haklar, db::quoteIdentifier(tablo), kime), {}, &tr);
}

} // namespace

// Keys are drawn inside the procedures with the caller's rights, and every
// function (the external ones of the libraries, and whatever PSQL or UDR
// function a step adds) is refused to a user without EXECUTE: the catalogue
// names them all, no list is kept here.
QStringList CagriHakkiKomutlari(db::Connection& DB, db::Transaction& tr, const QString& Kime, bool Ver) {
    // Kime is appended unchanged, so it must arrive quoted. A procedure P granted to ALI gives:
    // GRANT EXECUTE ON PROCEDURE "P" TO "ALI"; with Ver false the same line starts with REVOKE and
    // ends with FROM "ALI".
    const QString kime = (Ver ? QStringLiteral(" TO ") : QStringLiteral(" FROM ")) + Kime;
    const QString ver = Ver ? QStringLiteral("GRANT ") : QStringLiteral("REVOKE ");
    // Each row pairs the privilege text with the query that lists its objects, so another kind of
    // object needs just another row. Routines inside a package are filtered out by the
    // RDB$PACKAGE_NAME test, since Firebird grants them through their package and not one by one.
    static const struct {
        const char* hak;
        const char* sql;
    } turler[] = {
        {"EXECUTE ON PROCEDURE ", "SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL"},
        {"EXECUTE ON FUNCTION ", "SELECT RDB$FUNCTION_NAME FROM RDB$FUNCTIONS "
                                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL"},
        {"EXECUTE ON PACKAGE ", "SELECT RDB$PACKAGE_NAME FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"},
        {"USAGE ON SEQUENCE ", "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"},
        {"USAGE ON EXCEPTION ", "SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"},
    };
    QStringList r;
    for (const auto& t : turler)
        for (const QString& ad : katalog(DB, tr, QLatin1String(t.sql)))
            r << ver + QLatin1String(t.hak) + db::quoteIdentifier(ad) + kime;
    return r;
}

// Each privilege the user holds is revoked by the statement of its kind of
// object ("REVOKE ALL ON ALL" would look the user up in the security
// database, which a running server holds).
QStringList HakKaldirmaKomutlari(db::Connection& DB, db::Transaction& tr, const QString& User) {
    // DISTINCT folds repeated catalogue rows, for instance the same privilege recorded from two
    // grantors, into one REVOKE. User type 8 restricts the search to users, so a role or routine
    // of the same name is not touched.
    db::Statement q(DB, &tr);
    q.prepare(QStringLiteral("SELECT DISTINCT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE), RDB$OBJECT_TYPE "
                             "FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND RDB$USER_TYPE = 8"));
    q.setParams({User.trimmed().toUpper()});
    q.execute();
    static const QMap<QString, QString> tabloHaklari{{QStringLiteral("S"), QStringLiteral("SELECT")},
                                                     {QStringLiteral("I"), QStringLiteral("INSERT")},
                                                     {QStringLiteral("U"), QStringLiteral("UPDATE")},
                                                     {QStringLiteral("D"), QStringLiteral("DELETE")},
                                                     {QStringLiteral("R"), QStringLiteral("REFERENCES")}};
    // Keyed by the object type number the catalogue stores. These kinds have a single privilege
    // each, so the privilege letter is not looked at for them.
    static const QMap<int, QString> nesneler{{5, QStringLiteral("EXECUTE ON PROCEDURE ")},
                                             {7, QStringLiteral("USAGE ON EXCEPTION ")},
                                             {14, QStringLiteral("USAGE ON SEQUENCE ")},
                                             {15, QStringLiteral("EXECUTE ON FUNCTION ")},
                                             {18, QStringLiteral("EXECUTE ON PACKAGE ")}};
    const QString kimden = QStringLiteral(" FROM ") + db::quoteIdentifier(User.trimmed().toUpper());
    QStringList komutlar;
    while (q.fetch()) {
        const QString ad = db::quoteIdentifier(q.value(0).toString());
        const QString hak = q.value(1).toString();
        const int tur = q.value(2).toInt();
        // Types 0 and 1 are tables and views, where the letter chooses the privilege: S on table T
        // gives REVOKE SELECT ON "T". Type 13 with M is membership of a role, which is revoked by
        // the role's name alone, without ON. Rows that fit no branch produce no statement.
        if ((tur == 0 || tur == 1) && tabloHaklari.contains(hak))
            komutlar << QStringLiteral("REVOKE ") + tabloHaklari[hak] + QStringLiteral(" ON ") + ad + kimden;
        else if (tur == 13 && hak == QLatin1String("M"))
            komutlar << QStringLiteral("REVOKE ") + ad + kimden;
        else if (nesneler.contains(tur))
            komutlar << QStringLiteral("REVOKE ") + nesneler[tur] + ad + kimden;
    }
    return komutlar;
}

namespace {

// Runs in the caller's transaction, so the revokes and the grants that follow are committed
// together. The whole list is built before the first statement runs, because each REVOKE changes
// the catalogue table the list is read from.
void kaldir(db::Connection& DB, db::Transaction& tr, const QString& kime) {
    // kime is quoted; the catalogue holds the bare name
    const QString ad = kime.mid(1, kime.size() - 2);
    for (const QString& k : HakKaldirmaKomutlari(DB, tr, ad)) DB.execute(k, {}, &tr);
}

// Sets one database to exactly the given right. Revoking first is what makes a step down work:
// going from Tam to Gorme must lose INSERT, DELETE and UPDATE, which a new GRANT SELECT alone
// would leave in place. With Yok the work ends after the revoke, and that is still committed.
void tekYilYetkisi(db::Connection& DB, bool resim, const QString& kime, SirketYetkisi Yetki) {
    db::Transaction tr(DB);
    db::TransactionGuard g(tr);
    kaldir(DB, tr, kime);
    if (Yetki != SirketYetkisi::Yok) {
        const bool tam = Yetki == SirketYetkisi::Tam;
        for (const QString& t : tablolar(DB, tr)) {
            QString haklar = tam ? QStringLiteral("SELECT, INSERT, DELETE, UPDATE") : QStringLiteral("SELECT");
            // A see-only member still writes a few tables of the year database. The picture
            // database has no such exceptions, so resim keeps plain SELECT there.
            if (!tam && !resim) {
                if (t == QLatin1String("AYAR") || t == QLatin1String("AYAR2"))
                    haklar = QStringLiteral("SELECT, INSERT, UPDATE");
                else if (t == QLatin1String("PERSONEL_LOG"))
                    haklar = QStringLiteral("SELECT, INSERT");
            }
            hakVer(DB, tr, t, haklar, kime);
        }
        yordamHaklari(DB, tr, kime);
    }
    g.commit();
}

// The company's own path replaces the data folder only when its flag is "1" and the path is not
// blank. With "/veri", code 001 and 2024 the result is "/veri/001/2024"; with flag "1" and path
// "/ozel/" it is "/ozel/001/2024".
QString yilKlasoru(const QString& VeriDizini, const QString& kod, const QString& veriYoluKul, const QString& veriYolu,
                   int yil) {
    QString kok = VeriDizini;
    if (veriYoluKul.trimmed() == QLatin1String("1") && !veriYolu.trimmed().isEmpty()) kok = veriYolu.trimmed();
    if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    return kok + kod.trimmed() + QLatin1Char('/') + QString::number(yil);
}

struct Uye {
    QString Ad;
    SirketYetkisi Yetki = SirketYetkisi::Yok;
};

// The members, with their right on one company when SirketKodu is given.
QList<Uye> uyeler(db::Connection& SirketDB, const double* SirketKodu) {
    db::Transaction tr(SirketDB, {db::TransactionOptions::ReadCommitted, true});
    db::Statement s(SirketDB, &tr);
    if (SirketKodu) {
        // The LEFT JOIN keeps members who have no row for this company. They come back with NULL
        // rights, hence Yok, and so lose any older grants when the list is applied.
        s.prepare(QStringLiteral("SELECT P.USERNAME, PS.YETKI, PS.YETKI_GORME FROM PERSONEL P "
                                 "LEFT JOIN PERSONEL_SIRKET PS ON PS.BLPRKODU = P.BLPRKODU AND PS.BLSRKODU = ? "
                                 "ORDER BY P.BLPRKODU"));
        s.setParams({*SirketKodu});
    } else {
        s.prepare(QStringLiteral("SELECT USERNAME, NULL, NULL FROM PERSONEL ORDER BY BLPRKODU"));
    }
    s.execute();
    QList<Uye> r;
    while (s.fetch())
        r.append({s.value(0).toString().trimmed(), SirketYetkisiAl(s.value(1).toString(), s.value(2).toString())});
    // The read ends before the caller starts its grants, which run in transactions of their own.
    s.close();
    tr.commit();
    return r;
}

} // namespace

void TumHaklariKaldir(db::Connection& DB, const QString& User) {
    const QString kime = kullanici(User);
    db::Transaction tr(DB);
    db::TransactionGuard g(tr);
    kaldir(DB, tr, kime);
    g.commit();
}

void SirketYetkilendir(db::Connection& SirketDB, const QString& User) {
    const QString kime = kullanici(User);
    db::Transaction tr(SirketDB);
    db::TransactionGuard g(tr);
    kaldir(SirketDB, tr, kime);
    // A GRANT on a table that does not exist would fail and stop the whole routine, so the list is
    // checked against the catalogue first.
    const QStringList var = tablolar(SirketDB, tr);
    for (const SirketHakki& h : SirketHaklari()) {
        if (!var.contains(QLatin1String(h.Tablo))) continue;
        hakVer(SirketDB, tr, QLatin1String(h.Tablo), QLatin1String(h.Haklar), kime);
    }
    yordamHaklari(SirketDB, tr, kime);
    g.commit();
}

// The two databases are committed one after the other: if the picture database fails, the year
// database already has its new grants. A picture connection that is null or closed is passed over.
void YilYetkilendir(db::Connection& Yil, db::Connection* Resim, const QString& User, SirketYetkisi Yetki) {
    const QString kime = kullanici(User);
    tekYilYetkisi(Yil, false, kime, Yetki);
    if (Resim && Resim->connected()) tekYilYetkisi(*Resim, true, kime, Yetki);
}

std::unique_ptr<db::Connection> KendiBaglantisi(const db::Connection& Ornek, const QString& Dosya) {
    auto c = std::make_unique<db::Connection>();
    // Only parameters that are set in Ornek are copied; the rest keep the new connection's
    // defaults.
    for (const char* p : {"User_Name", "Password", "RoleName", "CharacterSet"}) {
        const QString v = Ornek.param(QLatin1String(p));
        if (!v.isEmpty()) c->setParam(QLatin1String(p), v);
    }
    c->setParam(QStringLiteral("Database"), Dosya);
    const QString sunucu = Ornek.param(QStringLiteral("Server"));
    // When Ornek names a server there is no fallback: a failed connect goes straight to the
    // caller.
    if (!sunucu.isEmpty()) {
        // a session over a server reaches the year through the same server
        c->setParam(QStringLiteral("Server"), sunucu);
        c->setParam(QStringLiteral("Port"), Ornek.param(QStringLiteral("Port")));
        c->connect();
        return c;
    }
    if (!YerelSunucu.isEmpty()) {
        // Splits "host/port": "localhost/3051" gives server localhost and port 3051, while plain
        // "localhost" leaves the port empty.
        c->setParam(QStringLiteral("Server"), YerelSunucu.section(QLatin1Char('/'), 0, 0));
        c->setParam(QStringLiteral("Port"), YerelSunucu.section(QLatin1Char('/'), 1, 1));
        try {
            c->connect();
            return c;
        } catch (const db::Error&) {
            // no server here, or it cannot open the file: in process
        }
        // Both must be emptied again, or the last connect would repeat the server attempt instead
        // of opening the file in process. A failure there is not caught and reaches the caller.
        c->setParam(QStringLiteral("Server"), QString());
        c->setParam(QStringLiteral("Port"), QString());
    }
    c->connect();
    return c;
}

// A company without years gives an empty list, since the join needs a year row. The picture path
// is filled in whether or not that file exists; yilAc checks this before opening it.
QList<YilDosyasi> SirketYilDosyalari(db::Connection& SirketDB, double SirketKodu, const QString& VeriDizini) {
    db::Transaction tr(SirketDB, {db::TransactionOptions::ReadCommitted, true});
    db::Statement s(SirketDB, &tr);
    s.prepare(QStringLiteral("SELECT S.SIRKETKODU, S.VERIYOLU_KUL, S.VERIYOLU, Y.CYILI FROM SIRKET S "
                             "JOIN SIRKET_YIL Y ON Y.BLSRKODU = S.BLSIRKETKODU WHERE S.BLSIRKETKODU = ? "
                             "ORDER BY Y.CYILI"));
    s.setParams({SirketKodu});
    s.execute();
    QList<YilDosyasi> r;
    while (s.fetch()) {
        const int yil = s.value(3).toInt();
        const QString k = yilKlasoru(VeriDizini, s.value(0).toString(), s.value(1).toString(), s.value(2).toString(), yil);
        r.append({yil, DosyaBul(k, QStringLiteral("LUMORA.FDB")), DosyaBul(k, QStringLiteral("RESIM.FDB"))});
    }
    s.close();
    tr.commit();
    return r;
}

namespace {

// The year and (when its file exists) picture connections of one year;
// the error names the file that did not open.
struct YilBaglantilari {
    std::unique_ptr<db::Connection> Lumora, Resim;
};

YilBaglantilari yilAc(const db::Connection& Ornek, const YilDosyasi& y) {
    YilBaglantilari b;
    auto ac = [&](const QString& dosya) {
        try {
            return KendiBaglantisi(Ornek, dosya);
        } catch (const db::Error& e) {
            // The engine code is carried over, so a caller can still tell the kinds of failure
            // apart after the text has changed.
            throw db::Error(QStringLiteral("Veritabanı açılamadı: %1\n%2").arg(dosya, e.message()), e.engineCode());
        }
    };
    b.Lumora = ac(y.Lumora);
    // Resim stays null for a year without a picture file, and callers must test it before use.
    if (QFileInfo::exists(y.Resim)) b.Resim = ac(y.Resim);
    return b;
}

} // namespace

void SirketYillarinaYetkiVer(db::Connection& SirketDB, double SirketKodu, const QString& VeriDizini,
                             const QString& User, SirketYetkisi Yetki, const std::function<void()>& Ilerle) {
    // Called for its check alone: an invalid name throws before the first year is opened.
    kullanici(User);
    for (const YilDosyasi& y : SirketYilDosyalari(SirketDB, SirketKodu, VeriDizini)) {
        // The connections live for one pass of the loop, so one year is closed before the next is
        // opened.
        YilBaglantilari b = yilAc(SirketDB, y);
        YilYetkilendir(*b.Lumora, b.Resim.get(), User, Yetki);
        // Calling an empty std::function would throw, hence the test.
        if (Ilerle) Ilerle();
    }
}

// The right u.Yetki applies to the year and picture databases only; the company-list grants are
// the same for every member. Each database is committed separately per member, so an error stops
// the loop with the earlier members already renewed.
void PersonelYetkileriniYenile(db::Connection& SirketDB, double SirketKodu, db::Connection* Yil,
                               db::Connection* Resim, bool SirketListesi) {
    const QList<Uye> l = uyeler(SirketDB, &SirketKodu);
    for (const Uye& u : l) {
        if (!KullaniciAdiGecerli(u.Ad)) continue;  // a name no grant can carry has none
        if (SirketListesi) SirketYetkilendir(SirketDB, u.Ad);
        const QString kime = kullanici(u.Ad);
        if (Yil && Yil->connected()) tekYilYetkisi(*Yil, false, kime, u.Yetki);
        if (Resim && Resim->connected()) tekYilYetkisi(*Resim, true, kime, u.Yetki);
    }
}

void PersonelYetkileriniSil(db::Connection& SirketDB, const QString& VeriDizini, const QString& User) {
    const QString kime = kullanici(User);
    // Company keys are collected in a block of their own, so the statement and transaction are
    // finished before SirketYilDosyalari starts its reads on the same connection.
    QList<double> sirketler;
    {
        db::Transaction tr(SirketDB, {db::TransactionOptions::ReadCommitted, true});
        db::Statement s(SirketDB, &tr);
        s.prepare(QStringLiteral("SELECT BLSIRKETKODU FROM SIRKET ORDER BY BLSIRKETKODU"));
        s.execute();
        while (s.fetch()) sirketler << s.value(0).toDouble();
        s.close();
        tr.commit();
    }
    // Holds every connection open until the function returns. Opening and revoking must remain two
    // separate loops: merged into one, a year that fails to open would leave the earlier years
    // already revoked.
    std::vector<YilBaglantilari> acik;
    for (double k : sirketler)
        for (const YilDosyasi& y : SirketYilDosyalari(SirketDB, k, VeriDizini)) acik.push_back(yilAc(SirketDB, y));
    for (YilBaglantilari& b : acik) {
        TumHaklariKaldir(*b.Lumora, User);
        if (b.Resim) TumHaklariKaldir(*b.Resim, User);
    }
    // The company list comes last, so an error in a year database leaves the member's privileges
    // here as they were.
    TumHaklariKaldir(SirketDB, User);
}

// Only stores the values. Each method attaches a session of its own, so a wrong password or an
// unreachable server shows at the first call and not here.
TSunucuKullanicilari::TSunucuKullanicilari(const QString& Sifre, const QString& UserDatabase)
    : sifre_(Sifre), userDatabase_(UserDatabase) {}

namespace {

// The server value is handed over whole, port included, unlike KendiBaglantisi, which splits it.
// The session belongs to the returned pointer and lasts as long as the caller keeps it.
std::unique_ptr<db::ServiceManager> servis(const QString& sifre, const QString& userDatabase) {
    auto sm = std::make_unique<db::ServiceManager>();
    sm->server = YerelSunucu;
    sm->user = QStringLiteral("SYSDBA");
    sm->password = sifre;
    sm->userDatabase = userDatabase;
    sm->attach();
    return sm;
}

} // namespace

// The name is not checked against the login's rule, so one that breaks it is simply looked up.
bool TSunucuKullanicilari::Var(const QString& Ad) {
    auto sm = servis(sifre_, userDatabase_);
    for (const db::ServiceUser& u : sm->users())
        if (u.name.trimmed().compare(Ad.trimmed(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The user is created in upper case, the same form kullanici gives the grants; otherwise the
// quoted name in a GRANT would mean a different user.
void TSunucuKullanicilari::Ekle(const QString& Ad, const QString& Sifre) {
    kullanici(Ad);
    db::ServiceUser u;
    u.name = Ad.trimmed().toUpper();
    u.password = Sifre;
    servis(sifre_, userDatabase_)->addUser(u);
}

void TSunucuKullanicilari::Degistir(const QString& Ad, const QString& Sifre) {
    kullanici(Ad);
    db::ServiceUser u;
    u.name = Ad.trimmed().toUpper();
    u.password = Sifre;
    servis(sifre_, userDatabase_)->modifyUser(u);
}

// Looks the user up and deletes it over the same session, and skips the delete when no name
// matches.
void TSunucuKullanicilari::Sil(const QString& Ad) {
    kullanici(Ad);
    auto sm = servis(sifre_, userDatabase_);
    bool var = false;
    for (const db::ServiceUser& u : sm->users())
        if (u.name.trimmed().compare(Ad.trimmed(), Qt::CaseInsensitive) == 0) var = true;
    if (var) sm->deleteUser(Ad.trimmed().toUpper());
}

QString SunucuServisiHatasi(const QString& Ayrinti) {
    return QStringLiteral("Firebird sunucusunun kullanıcı servisine ulaşılamadı; personel kaydedilmedi.\r\n"
                          "Personel kullanıcıları sunucuda tutulur: bu kurulumda bir Firebird sunucusu çalışmalı ve "
                          "yetkili şifresi sunucunun SYSDBA şifresi olmalıdır.\r\n") +
           Ayrinti;
}

// The file name is replaced and the folder kept: for "/veri/X.FDB" the key file is
// "/veri/PERSONEL.KEY".
QString PersonelAnahtarDosyasi(const QString& SirketDbDosyasi) {
    return QFileInfo(SirketDbDosyasi).absolutePath() + QLatin1Char('/') + PersonelAnahtarDosyaAdi;
}

namespace {
// Stored values begin with this mark. If it changed, SifreSaklanmis would no longer recognise
// existing values and SifreAc would refuse them.
const QString kSifreOnEki = QStringLiteral("enc1:");
}

bool SifreSaklanmis(const QString& Deger) { return Deger.startsWith(kSifreOnEki); }

// The sealed bytes are written as Base64 so that they fit a text column, with the mark in front.
QString SifreSakla(const QString& Sifre, const QString& AnahtarDosyasi) {
    return kSifreOnEki +
           QString::fromLatin1(userprotect::protect(Sifre.toUtf8(), AnahtarDosyasi).toBase64());
}

// Reverses SifreSakla step by step: check the mark, cut it off, decode the Base64, open the result
// with the key file. A value without the mark is an error and is not returned as clear text.
QString SifreAc(const QString& Deger, const QString& AnahtarDosyasi) {
    if (!SifreSaklanmis(Deger)) throw std::runtime_error("the stored password is not sealed");
    const auto p = userprotect::unprotect(QByteArray::fromBase64(Deger.mid(kSifreOnEki.size()).toLatin1()), AnahtarDosyasi);
    if (!p) throw std::runtime_error("the stored password does not open under the installation key");
    return QString::fromUtf8(*p);
}
