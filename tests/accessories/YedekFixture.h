/*
 * Builds the ground the backup tests stand on: a year and a picture database in a temporary
 * folder, filled with known rows, and a TYedekOrtami that hands both to the backup code. SetUp
 * points the global ZtGenel1 and the platform clock at members of the fixture, and TearDown takes
 * both away before those members die. The free functions turn a database into a map, so that a
 * test can take one before a backup and compare it with one taken after the restore. Two of them
 * open a connection of their own by file path, independent of the fixture's connections.
 */
#pragma once
// A company "S1" with its year 2026 in a data folder of fresh template
// databases, both connected as the general data module holds them, and the
// backup forms' view of it.
#include "accessories/YedekOrtami.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/Clock.h"
#include "platform/db/ContentDigest.h"
#include "platform/db/Transaction.h"
#include "shell/settings/AyarIni.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace yedekfx {

// Every user table's row count and every user generator's value.
inline QMap<QString, qint64> ozet(db::Connection& c) {
    // Keys are table names and values are row counts. The names are quoted in the query, so mixed
    // case or a reserved word does no harm.
    QMap<QString, qint64> m;
    for (const QString& t : c.tableNames())
        m.insert(t, c.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t)).toLongLong());
    return m;
}

inline QMap<QString, qint64> dosyaOzeti(const QString& Dosya) {
    db::Connection c;
    c.setParam(QStringLiteral("Database"), Dosya);
    c.connect();
    QMap<QString, qint64> m = ozet(c);
    // GEN_ID with a step of 0 reads the generator without moving it, so taking a summary does not
    // change what is compared. The "gen:" prefix keeps the key apart from the table names.
    m.insert(QStringLiteral("gen:T_YEDEK_GEN"),
             c.scalar(QStringLiteral("SELECT GEN_ID(T_YEDEK_GEN, 0) FROM RDB$DATABASE")).toLongLong());
    c.disconnect();
    return m;
}

// Everything a database holds (every row of every user table column by
// column with BLOBs by content, generators, procedure and trigger sources).
inline std::map<QString, QByteArray> icerik(const QString& Dosya) {
    db::Connection c;
    c.setParam(QStringLiteral("Database"), Dosya);
    c.connect();
    auto m = db::contentDigest(c);
    c.disconnect();
    return m;
}

class YedekTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        // The hook gets the address of cevap, so a test that sets cevap to mrNo changes the answer
        // to the questions that follow. The texts shown collect in mesajlar.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        // Paths are joined to veri by plain concatenation, hence the closing slash.
        veri = dir.filePath(QStringLiteral("Data")) + QLatin1Char('/');
        klasor = veri + QStringLiteral("S1/2026");
        QDir().mkpath(klasor);
        yilYolu = testdb::freshDatabase(schema::DbKind::Year, klasor, QStringLiteral("LUMORA.FDB"));
        resimYolu = testdb::freshDatabase(schema::DbKind::Picture, klasor, QStringLiteral("RESIM.FDB"));
        yil.setParam(QStringLiteral("Database"), yilYolu);
        resim.setParam(QStringLiteral("Database"), resimYolu);
        yil.connect();
        resim.connect();
        for (db::Connection* c : {static_cast<db::Connection*>(&yil), static_cast<db::Connection*>(&resim)}) {
            c->execute(QStringLiteral("CREATE TABLE T_YEDEK (ID INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40), "
                                      "TUTAR NUMERIC(15,2))"));
            c->execute(QStringLiteral("CREATE SEQUENCE T_YEDEK_GEN"));
            // Firebird lets later statements use a new table once its DDL is committed, so the
            // commit has to come before the rows.
            c->defaultTransaction().commit();
        }
        // The year gets 3 rows and the picture database 2, so a mix-up of the two shows in the
        // counts.
        satirEkle(yil, 1, 3);
        satirEkle(resim, 1, 2);
        // every kind of column, a BLOB of each sub-type, a trigger and a procedure
        for (db::Connection* c : {static_cast<db::Connection*>(&yil), static_cast<db::Connection*>(&resim)}) {
            c->execute(QStringLiteral(
                "CREATE TABLE T_TUM (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40), KOD CHAR(5), "
                "TUTAR NUMERIC(18,4), ORAN DOUBLE PRECISION, ADET SMALLINT, BUYUK BIGINT, TARIH DATE, "
                "ZAMAN TIMESTAMP, SAAT TIME, NOT_ BLOB SUB_TYPE 1, RESIM BLOB SUB_TYPE 0, DEGISTI INTEGER)"));
            c->execute(QStringLiteral("CREATE TRIGGER T_TUM_BU FOR T_TUM BEFORE UPDATE AS BEGIN "
                                      "NEW.DEGISTI = COALESCE(OLD.DEGISTI, 0) + 1; END"));
            c->execute(QStringLiteral("CREATE PROCEDURE P_TUM_TOPLA RETURNS (T NUMERIC(18,4)) AS BEGIN "
                                      "SELECT SUM(TUTAR) FROM T_TUM INTO :T; SUSPEND; END"));
            c->defaultTransaction().commit();
            // 70000 bytes is more than one Firebird BLOB segment can hold (65535). As 37 is odd, i
            // * 37 modulo 256 runs through all 256 byte values, zero included, so text handling
            // anywhere on the way would damage the content.
            QByteArray ikili(70000, '\0');
            for (int i = 0; i < ikili.size(); ++i) ikili[i] = char((i * 37) & 0xff);
            // The values sit at awkward spots: a leap day, a time with ten-thousandths of a
            // second, 0.1 without an exact binary form, Turkish letters. DEGISTI starts as NULL
            // and the trigger would make it COALESCE(NULL, 0) + 1 = 1 on a first update, so a
            // restore that updated the row would show in the comparison.
            c->execute(QStringLiteral("INSERT INTO T_TUM VALUES (1, ?, 'AB', 1234.5678, 0.1, 7, 9000000000123, "
                                      "'2024-02-29', '2024-02-29 23:59:59.1234', '12:34:56', ?, ?, NULL)"),
                       {QString::fromUtf8("Çağrı Işıl Ğüşöç"), QString::fromUtf8("uzun not ").repeated(900), ikili});
            // Everything but the key is NULL here, which covers the empty case of each column
            // type.
            c->execute(QStringLiteral("INSERT INTO T_TUM (ID) VALUES (2)"));
            c->defaultTransaction().commit();
        }
        ayarini::DegerleriTanimla(ayar);
        ayarini::Baslat(ayar, dir.filePath(QStringLiteral("Ayar.Ini")));
        hedef = dir.filePath(QStringLiteral("Yedek"));
        ayar.SetStoredValue(QStringLiteral("YEDEKDIZIN"), hedef);
        // The lambda reads saat at each call, so a test moves time by assigning to saat. It holds
        // this, which is why TearDown clears the clock.
        platform::setClock([this] { return saat; });
    }
    void TearDown() override {
        platform::setClock({});
        ZtGenel1 = nullptr;
    }
    // Ilk and Son are both included, and the generator advances by the number of rows: 10 to 12
    // adds 3. The IDs come from the loop and not from the generator. The commit makes the rows
    // visible to other connections.
    static void satirEkle(db::Connection& c, int Ilk, int Son) {
        for (int i = Ilk; i <= Son; ++i)
            c.execute(QStringLiteral("INSERT INTO T_YEDEK VALUES (?, ?, 100)"), {i, QString::fromUtf8("Şirket %1").arg(i)});
        c.execute(QStringLiteral("SELECT GEN_ID(T_YEDEK_GEN, %1) FROM RDB$DATABASE").arg(Son - Ilk + 1));
        c.defaultTransaction().commit();
    }
    // The result carries pointers to the fixture's connections and settings and a lambda holding
    // this, so it must not outlive the fixture. YenidenBaglan skips a connection that is already
    // open and can therefore be called repeatedly.
    TYedekOrtami ortam() {
        TYedekOrtami o;
        o.SirketKodu = QStringLiteral("S1");
        o.VeriDizini = veri;
        o.IniDizini = veri + QStringLiteral("Ini/");
        o.Yil = 2026;
        o.YilDB = &yil;
        o.ResimDB = &resim;
        o.Ayar = &ayar;
        o.Surum = QStringLiteral("s7.04.23");
        o.BaglantiKes = [](TZtAdConnection& c) { c.disconnect(); };
        o.YenidenBaglan = [this] {
            for (TZtAdConnection* c : {&yil, &resim})
                if (!c->connected()) c->connect();
        };
        return o;
    }
    // Declared first and so destroyed last: the connections further down are gone before the
    // folder with their files is removed.
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    int cevap = mrYes;
    QString veri, klasor, yilYolu, resimYolu, hedef;
    TZtAdConnection yil, resim;
    TZtStorage ayar;
    QDateTime saat{QDate(2024, 1, 11), QTime(1, 15, 30)};
};

} // namespace yedekfx
