// The taxpayer-list update over real company and year databases: the first
// fill from the shipped list, the donor's download through a stand-in
// integrator, the per-company merges and the account marking.
#include "core/data/UThreadStringList.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Decodes the literal as UTF-8, so Turkish letters in expected titles and log rows compare equal
// to the stored text.
QString U(const char* t) { return QString::fromUtf8(t); }

// One row caught by the LogYaz hook. The tests read Seviye 1 as information and Seviye 3 as error.
struct Log {
    QString Mesaj;
    int Seviye;
};

// The integrator's list: what each request returns, and the requests asked.
class KaynakStandIn : public gib::TMukellefKaynagi {
public:
    QList<gib::TMukellef> Liste;
    QList<QDate>* Istekler;
    explicit KaynakStandIn(QList<QDate>* I) : Istekler(I) {}
    QString Ad() const override { return QStringLiteral("Deneme"); }
    bool CheckUserInfo() override { return true; }
    bool Connect() override { return true; }
    QList<gib::TMukellef> GetCustomerList2(const QDate& B, const QDate&) override {
        *Istekler << B;
        return Istekler->size() == 1 ? Liste : QList<gib::TMukellef>{};
    }
};

// The expected dates are counted from this fixed moment: a list dated 15 December leads to
// requests for the 15th and the 16th.
const QDateTime kSimdi(QDate(2026, 12, 17), QTime(10, 0));

// Lays out three companies before each test: A with the years 2025 and 2026, B with 2026, and C
// with EFATURA_KULLAN 0 and no year. Year databases are made for 2026 of A and B only. The tests
// change them through sql(), run the update with calistir() and then read the databases, loglar
// and istekler.
class GibTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock reads the member at each call, so a test moves time by assigning saat.
        platform::setClock([this] { return saat; });
        // This is global state that outlasts a test; a value left by the run before would block
        // the first run here by the 15 minute rule.
        gib::CheckLastGIBApi = 0;
        gib::LogYaz = [this](const QString& m, int s, db::Connection*) { loglar << Log{m, s}; };
        veri = dir.filePath(QStringLiteral("Data/"));
        edevlet = dir.filePath(QStringLiteral("EDevlet/"));
        QDir().mkpath(edevlet);
        sirketYolu = testdb::freshDatabase(schema::DbKind::Company, dir.path(), QStringLiteral("SIRKET.FDB"));
        db::Connection s;
        s.setParam(QStringLiteral("Database"), sirketYolu);
        s.connect();
        s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN) VALUES (1, 'A', 'A', 1)"));
        s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN) VALUES (2, 'B', 'B', 1)"));
        s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN) VALUES (3, 'C', 'C', 0)"));
        // No database file is made for 2025. An unreachable year database ends a run with an error
        // row, so the tests that want no such row also show that this year is left alone.
        s.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (1, 1, 2025)"));
        s.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (2, 1, 2026)"));
        s.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (3, 2, 2026)"));
        // The run reads these rows through connections of its own, which see committed rows only.
        s.defaultTransaction().commit();
        for (const char* k : {"A", "B"}) {
            const QString klasor = veri + QLatin1String(k) + QStringLiteral("/2026");
            QDir().mkpath(klasor);
            yillar << testdb::freshDatabase(schema::DbKind::Year, klasor, QStringLiteral("LUMORA.FDB"));
            // ENTEGRATOR 0 means no donor. donor() later changes this row for company A, so the
            // row must exist.
            sql(yillar.last(), QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR) VALUES (1, 0)"));
        }
        src.Add(QStringLiteral("User_Name=SYSDBA"));
        // PasswordInNoStatementText searches the trace for this exact text; change both together
        // or that check proves nothing.
        src.Add(QStringLiteral("Password=gizli-Sifre-77"));
        str.Add(QStringLiteral("DriverName=IB"));
    }
    // The hooks capture this fixture, so they must be gone before it is destroyed, or the next
    // caller would reach a dead object.
    void TearDown() override {
        gib::MukellefKaynagi = nullptr;
        gib::LogYaz = nullptr;
        platform::setClock({});
    }
    // Commits on a connection that lives for this call only, so the next run sees the change and
    // no transaction of the test stays open beside it.
    void sql(const QString& Db, const QString& Sql) {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), Db);
        c.connect();
        c.execute(Sql);
        c.defaultTransaction().commit();
    }
    QVariant deger(const QString& Db, const QString& Sql) {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), Db);
        c.connect();
        return c.scalar(Sql);
    }
    // Gives each row as "111|Bir|pk1". The comparison with the expected list depends on order, and
    // the tax numbers sort as text: "333" comes before "44444444444".
    QStringList firmalar(const QString& Db) {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), Db);
        c.connect();
        QStringList r;
        db::Statement st(c);
        st.prepare(QStringLiteral("SELECT VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU FROM EFATURA_FIRMA ORDER BY VERGI_NO, POSTA_KUTUSU"));
        st.execute();
        while (st.fetch()) r << st.value(0).toString() + QLatin1Char('|') + st.value(1).toString() + QLatin1Char('|') + st.value(2).toString();
        return r;
    }
    // The shipped list with three rows, one without a tax number.
    void sevkListesi(const QString& Tarih) {
        // The shipped list is made from the year schema, so its EFATURA_FIRMA has the same columns
        // as the table in the company's own year database.
        const QString yol = testdb::freshDatabase(schema::DbKind::Year, edevlet, QStringLiteral("EFatura.FDB"));
        sql(yol, QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) VALUES (1, '111', 'Bir', 'pk1')"));
        sql(yol, QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) VALUES (2, '222', 'İki', 'pk2')"));
        sql(yol, QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) VALUES (3, '', 'Boş', 'pk3')"));
        // A null Tarih leaves Ayarlar.ini out altogether, which is a different case from a file
        // with an unreadable date.
        if (!Tarih.isNull()) {
            QFile f(edevlet + QStringLiteral("Ayarlar.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The date is written as day|month|year, so "1|12|2026" is 1 December. The key stands
            // above the first section header and belongs to no section.
            f.write(QStringLiteral("EFATURA_GUNCELLEME_TARIHI=%1\r\n[Diger]\r\nX=1\r\n").arg(Tarih).toLatin1());
        }
    }
    // A donor (company A) with integrator Entegrator and the stand-in's list.
    void donor(int Entegrator, QList<gib::TMukellef> Liste) {
        sql(yillar[0], QStringLiteral("UPDATE EFATURA_AYAR SET ENTEGRATOR=%1, WS_USER='u', WS_PWD='p'").arg(Entegrator));
        gib::MukellefKaynagi = [this, Liste](int, db::Connection&) {
            auto k = std::make_unique<KaynakStandIn>(&istekler);
            k->Liste = Liste;
            return std::unique_ptr<gib::TMukellefKaynagi>(std::move(k));
        };
    }
    // Calls the update directly, and the tests check its results as soon as it returns.
    // ProgramDizini must be the temporary folder, because the forced run looks for its marker file
    // there.
    void calistir(bool Zorla = false) {
        gib::TThGibParams p;
        p.ForceUpdate = Zorla;
        p.ProgramDizini = dir.path() + QLatin1Char('/');
        p.SirketDB = sirketYolu;
        p.VeriDizini = veri;
        p.EDevletDizini = edevlet;
        gib::Calistir(p, src, str, genel);
    }
    QStringList mesajlar(int Seviye) const {
        QStringList r;
        for (const Log& l : loglar)
            if (l.Seviye == Seviye) r << l.Mesaj;
        return r;
    }

    // Declared first, so it is destroyed last and the folder is still there while the other
    // members go.
    QTemporaryDir dir;
    QDateTime saat = kSimdi;
    QString veri, edevlet, sirketYolu;
    // The order is that of SetUp: index 0 is company A, index 1 is company B.
    QStringList yillar;
    TThreadStringList src, str;
    TZtTessaroGenelCmp genel;
    QList<Log> loglar;
    QList<QDate> istekler;
};

// contains() and count() on the log compare whole rows, so the two blanks after the second hyphen
// are part of the expected text.
const QString kAktarildiA = U("Şirket: A - Yıl: 2026 -  e-Fatura müşterileri aktarıldı.");
const QString kAktarildiB = U("Şirket: B - Yıl: 2026 -  e-Fatura müşterileri aktarıldı.");

// The first fill: from the shipped list (no row without a tax number) dated
// by Ayarlar.ini or today; a missing list skips it with an information row.
TEST_F(GibTest, FirstFillFromTheShippedList) {
    // Guncelleme is the date expected in EFATURA_AYAR after the run. An invalid QDate stands for a
    // column that stayed NULL, since toDate() of a null value is invalid as well.
    struct Durum {
        bool Liste;
        QString Tarih;
        QStringList Firmalar;
        QDate Guncelleme;
    };
    // The second date, 31 February, does not exist, so the run must fall back to today just as it
    // does in the third case, where Ayarlar.ini is missing.
    const QList<Durum> durumlar = {
        {true, QStringLiteral("1|12|2026"), {U("111|Bir|pk1"), U("222|İki|pk2")}, QDate(2026, 12, 1)},
        {true, QStringLiteral("31|2|2026"), {U("111|Bir|pk1"), U("222|İki|pk2")}, kSimdi.date()},
        {true, QString(), {U("111|Bir|pk1"), U("222|İki|pk2")}, kSimdi.date()},
        {false, QString(), {}, QDate()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Tarih.toStdString() + (d.Liste ? " list" : " no list"));
        // Only an empty table with no update date counts as a first fill, so both are reset for
        // each case.
        sql(yillar[0], QStringLiteral("DELETE FROM EFATURA_FIRMA"));
        sql(yillar[0], QStringLiteral("UPDATE EFATURA_AYAR SET GUNCELLEME_TARIHI=NULL"));
        // Removes the list and the Ayarlar.ini of the case before; otherwise the last case would
        // still find a list.
        QDir(edevlet).removeRecursively();
        QDir().mkpath(edevlet);
        if (d.Liste) sevkListesi(d.Tarih);
        loglar.clear();
        // The clock stands still during the loop, so without this the second case would fall
        // within the 15 minutes and not run.
        gib::CheckLastGIBApi = 0;
        calistir();
        EXPECT_EQ(firmalar(yillar[0]), d.Firmalar);
        EXPECT_EQ(deger(yillar[0], QStringLiteral("SELECT GUNCELLEME_TARIHI FROM EFATURA_AYAR")).toDate(), d.Guncelleme);
        EXPECT_TRUE(mesajlar(3).isEmpty()) << mesajlar(3).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(mesajlar(1).filter(U("bulunamadı")).size(), d.Liste ? 0 : 1);
    }
    // no donor: the merges run
    EXPECT_TRUE(mesajlar(1).contains(kAktarildiA));
    // The log was last cleared for the case without a list, so both rows show that a missing list
    // does not stop the merges.
    EXPECT_TRUE(mesajlar(1).contains(kAktarildiB));
    // a donor but no integrator installed: said, and the merges still run
    sql(yillar[0], QStringLiteral("UPDATE EFATURA_AYAR SET ENTEGRATOR=2, WS_USER='u', WS_PWD='p'"));
    loglar.clear();
    gib::CheckLastGIBApi = 0;
    // No test code has called donor() here, so MukellefKaynagi is still null although A now has an
    // integrator and a user.
    calistir();
    EXPECT_TRUE(mesajlar(1).contains(U("e-Fatura entegratörü kurulu değil; mükellef listesi indirilmedi.")));
    EXPECT_TRUE(mesajlar(1).contains(kAktarildiB));
}

// The donor's download reaches every company: "?" removed from titles, no
// row without a tax number, deleted users marked then removed, accounts
// marked by tax or identity number.
TEST_F(GibTest, DownloadMergesIntoEveryCompanyAndMarksAccounts) {
    sevkListesi(QStringLiteral("15|12|2026"));
    for (const QString& y : yillar) {
        // Four accounts for the marking: C1 matches by tax number and C2 by identity number, C3
        // has neither, and the 999 of C4 is not in the list.
        sql(y, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, VERGI_NO) VALUES (1, 'C1', '333')"));
        sql(y, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, TC_KIMLIK_NO) VALUES (2, 'C2', '44444444444')"));
        sql(y, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (3, 'C3')"));
        sql(y, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, VERGI_NO) VALUES (4, 'C4', '999')"));
    }
    // The title "Ü?ç? Ltd" must arrive as "Üç Ltd". The row with 1 in its last field is the
    // deleted user: 222 came in with the shipped list and has to be gone at the end.
    donor(1, {{QStringLiteral("333"), QStringLiteral("Ü?ç? Ltd"), QStringLiteral("pk3"), {}, 2},
              {QStringLiteral("44444444444"), QStringLiteral("Dört"), QStringLiteral("pk4"), {}, 2},
              {QString(), QStringLiteral("Vergisiz"), QStringLiteral("pk0"), {}, 2},
              {QStringLiteral("222"), QString(), QStringLiteral("pk2"), {}, 1}});
    calistir();
    const QStringList beklenen{U("111|Bir|pk1"), U("333|Üç Ltd|pk3"), U("44444444444|Dört|pk4")};
    EXPECT_EQ(firmalar(yillar[0]), beklenen);
    // the shipped list is the first company's own first fill; the download reaches every company
    EXPECT_EQ(firmalar(yillar[1]), beklenen.mid(1)) << "merged from the donor";
    // the shipped list's date, then a request per day up to today
    EXPECT_EQ(istekler, (QList<QDate>{QDate(2026, 12, 15), QDate(2026, 12, 16)}));
    for (const QString& y : yillar)
        EXPECT_EQ(deger(y, QStringLiteral("SELECT LIST(CARIKODU, ',') FROM (SELECT CARIKODU FROM CARI WHERE EFATURA_KULLAN=1 "
                                          "AND EFATURA_SENARYO=1 ORDER BY CARIKODU)")).toString(),
                  QStringLiteral("C1,C2"));
    EXPECT_TRUE(mesajlar(1).contains(U("e-Fatura müşterileri güncellendi.")));
    EXPECT_TRUE(mesajlar(1).contains(kAktarildiB));
    EXPECT_TRUE(mesajlar(3).isEmpty()) << mesajlar(3).join(QLatin1Char('\n')).toStdString();
    // The date must have moved past that of the shipped list, or the next run would ask for the
    // same days again.
    EXPECT_GT(deger(yillar[0], QStringLiteral("SELECT GUNCELLEME_TARIHI FROM EFATURA_AYAR")).toDateTime(),
              QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
}

// One request only for the integrator that answers the whole range at once.
TEST_F(GibTest, SingleRequestIntegrator) {
    sevkListesi(QStringLiteral("10|12|2026"));
    // From the 10th, an integrator asked day by day would get seven requests, for the 10th to the
    // 16th. Number 3 must get one, starting at the list's date.
    donor(3, {});
    calistir();
    EXPECT_EQ(istekler, QList<QDate>{QDate(2026, 12, 10)});
}

// Two triggers within 15 minutes start one run; a forced one runs and
// deletes its marker file.
TEST_F(GibTest, FifteenMinutesBetweenRunsUnlessForced) {
    sevkListesi(QStringLiteral("1|12|2026"));
    calistir();
    // Each run logs this row once and the log is not cleared in this test, so the count is the
    // number of runs so far.
    const int ilk = mesajlar(1).count(kAktarildiA);
    EXPECT_EQ(ilk, 1);
    // One second short of the limit, so the next trigger must do nothing while the forced one at
    // the same moment runs.
    saat = kSimdi.addSecs(14 * 60 + 59);
    calistir();
    EXPECT_EQ(mesajlar(1).count(kAktarildiA), 1);
    QFile isaret(dir.filePath(QStringLiteral("gibforceupdate.txt")));
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    calistir(true);
    EXPECT_EQ(mesajlar(1).count(kAktarildiA), 2);
    EXPECT_FALSE(QFile::exists(isaret.fileName()));
    // Exactly 15 minutes after the forced run, which must be enough for the next one to start.
    saat = saat.addSecs(15 * 60);
    calistir();
    EXPECT_EQ(mesajlar(1).count(kAktarildiA), 3);
}

// A company whose year database is unreachable ends the run with an error row.
TEST_F(GibTest, UnreachableYearDatabaseEndsTheRun) {
    // updated today: only the forced merges run, company after company
    sevkListesi(QStringLiteral("17|12|2026"));
    // A is merged before B, so A's row is expected in the log and B's is not.
    QFile::remove(yillar[1]);
    calistir(true);
    EXPECT_EQ(mesajlar(1).count(kAktarildiA), 1);
    EXPECT_EQ(mesajlar(1).count(kAktarildiB), 0);
    ASSERT_EQ(mesajlar(3).size(), 1);
}

// The merge statement carries no secret: source, user and password are bound.
TEST_F(GibTest, PasswordInNoStatementText) {
    const QString s = gib::BirlestirmeSQL(QStringLiteral("EFATURA_FIRMA"), QStringLiteral("AND 1=1"), {}, true);
    EXPECT_FALSE(s.contains(QStringLiteral("localhost")));
    EXPECT_TRUE(s.contains(QStringLiteral("ON EXTERNAL DATA SOURCE :KAYNAK AS USER :KULLANICI PASSWORD :SIFRE")));
    // with the trace on, the traced merge shows the password masked
    QFile iz(QString::fromLocal8Bit(qgetenv("LUMORA_HOME")) + QStringLiteral("/sqldebug.txt"));
    // An empty file of this name is enough to turn the trace on, and it must exist before the run.
    ASSERT_TRUE(iz.open(QIODevice::WriteOnly));
    iz.close();
    sevkListesi(QStringLiteral("1|12|2026"));
    calistir();
    // Turns the trace off again, so later tests do not write one.
    QFile::remove(iz.fileName());
    QFile kayit(QString::fromLocal8Bit(qgetenv("LUMORA_HOME")) + QStringLiteral("/sqlquery.txt"));
    ASSERT_TRUE(kayit.open(QIODevice::ReadOnly));
    const QByteArray metin = kayit.readAll();
    kayit.close();
    kayit.remove();
    // Shows that the merge was traced at all; without it the password check below would also pass
    // on an empty trace.
    EXPECT_TRUE(metin.contains("EXECUTE BLOCK"));
    EXPECT_FALSE(metin.contains("gizli-Sifre-77"));
    // The masking touches the trace only: with the password bound, the run still brought in the
    // two rows that have a tax number.
    EXPECT_EQ(firmalar(yillar[0]).size(), 2);
}

} // namespace
