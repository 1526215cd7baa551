// Staff members made as the staff card makes them, with the company list
// opened through a loopback server of the test's own (its function libraries
// installed by install-server-udf), working through that server: the
// functions of their databases, a search, a stock save, the mail password.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/OwnServer.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The process id keeps the member names of test processes running at the same time apart. The same
// name serves as the staff record's USERNAME and as the database login.
const QString kOnEk = QStringLiteral("U%1").arg(QCoreApplication::applicationPid());
const QString kSifre = QStringLiteral("uy%1z").arg(QCoreApplication::applicationPid());
// The ş makes the round trip through encryption depend on the character set, which a plain ASCII
// password would not show.
const QString kMailSifresi = QStringLiteral("posta-şifre");

QString T(const char* s) { return QString::fromUtf8(s); }

// Set in SetUp once the server has answered. The connections made below read it, so they cannot be
// opened earlier.
int port = 0;

// Opens a new connection over TCP as the given user and hands it to the caller. Going through the
// server makes the user's own rights apply.
std::unique_ptr<db::Connection> sunucudan(const QString& path, const QString& user, const QString& pw) {
    auto c = std::make_unique<db::Connection>();
    c->setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Port=%1").arg(port),
                  QStringLiteral("Database=") + path, QStringLiteral("User_Name=") + user,
                  QStringLiteral("Password=") + pw});
    c->connect();
    return c;
}

// Tries a statement in a transaction of its own and rolls it back either way. A db::Error counts
// as "no" whatever its cause, so a mistyped statement looks just like a missing right. Other
// exceptions pass through.
bool calisir(db::Connection& c, const QString& sql, const QVariantList& p = {}) {
    db::Transaction tr(c);
    try {
        c.scalar(sql, p, &tr);
        tr.rollback();
        return true;
    } catch (const db::Error&) {
        tr.rollback();
        return false;
    }
}

// One kind of member. ek is added to the common prefix, so the members of one test get different
// logins.
struct Uye {
    const char* ek;
    const char *yetki, *gorme;  // the company row's rights as the card's buttons set them
    bool gorur;  // the year and picture databases answer
};

// Sets up a company with one year on the test's own server, as its administrator. uyeYap then
// makes a member and grants the rights, and the tests connect again under that login, directly or
// through oturumAc with the program's modules.
class UyeServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << server.error().toStdString();
        ASSERT_FALSE(testdb::sysdbaPassword().isEmpty());
        QString out;
        // The libraries have to be in place before the databases are made and used, since the
        // functions declared in them are run from there.
        ASSERT_TRUE(server.installLibraries(&out)) << out.toStdString();
        port = server.port();
        YerelSunucu = QStringLiteral("localhost/%1").arg(port);
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        genel.LoginUserName = QStringLiteral("SYSDBA");
        genel.LoginUserPass = testdb::sysdbaPassword();
        sm.server = YerelSunucu;
        sm.password = testdb::sysdbaPassword();
        sm.attach();
        kok = server.dir() + QStringLiteral("/uye");
        const QString veri = kok + QStringLiteral("/Data/");
        // The folder mirrors the rows inserted below, company code S1 and year 2026, so that the
        // year's databases can be found from the company list.
        yilKlasoru = veri + QStringLiteral("S1/2026");
        QDir().mkpath(yilKlasoru);
        sirketYolu = testdb::freshDatabase(schema::DbKind::Company, veri, QStringLiteral("SIRKET.FDB"));
        yilYolu = testdb::freshDatabase(schema::DbKind::Year, yilKlasoru, QStringLiteral("LUMORA.FDB"));
        resimYolu = testdb::freshDatabase(schema::DbKind::Picture, yilKlasoru, QStringLiteral("RESIM.FDB"));
        testdb::openToServer(kok);

        // the administrator: the company list through the server
        s = std::make_unique<TD_Sirket>();
        // The global is set before the module is used, because code outside the fixture reaches
        // the company module through it.
        D_Sirket = s.get();
        s->VeriDizini = veri;
        s->Sirket_DB.setParams(server.params(sirketYolu));
        s->Sirket_DB.connect();
        s->Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, TICARIUNVAN) "
                                            "VALUES (1, 'S1', 'Sirket', 'Unvan')"));
        s->Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (1, 1, 2026)"));
        // Other connections see these rows only after the commit, and the rights step later reads
        // the company's years.
        s->Sirket_Tr.commitRetaining();
        s->Personel_Ds.open();

        // the year's settings, a warned card and the protected mail password
        auto y = sunucudan(yilYolu, QStringLiteral("SYSDBA"), testdb::sysdbaPassword());
        // The server itself encrypts the password. The inner cast fixes its bytes as WIN1254, so
        // the letters must come back the same when MailSifresi opens it.
        const QString mail = y->scalar(QStringLiteral("SELECT ENDECRYPT(CAST(CAST(? AS VARCHAR(30) CHARACTER SET "
                                                      "WIN1254) AS VARCHAR(100)), 4130) FROM RDB$DATABASE"),
                                       {kMailSifresi})
                                 .toString();
        y->execute(QStringLiteral("INSERT INTO AYAR (BLAYKODU, DVZKUL, DEPOKUL, ST_OTOSIP, STOTONO, SHOTONO, "
                                  "BARKOD_KUL, FATIRS_MUDAHALE, STOKHR_ALISFYDEG, STTOPKD, SH_TUTAR_TURU, MAIL_PAS) "
                                  "VALUES (1, '0', '0', '0', '0', '0', '0', '0', '1', '0', '1', ?)"),
                   {mail});
        y->execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, UYARI) VALUES (1, 'A1', ?, '1')"),
                   {T("Işıklı ürün")});
        // The member's connections are separate, so the settings and the card must be committed
        // before they can be read.
        y->defaultTransaction().commit();
    }
    void TearDown() override {
        // The modules go in the reverse order of their making: the stock and order modules before
        // the general one whose connection they work on, and the company module last. The globals
        // are cleared so that none points to a deleted object.
        sip.reset();
        st.reset();
        g.reset();
        D_Genel = nullptr;
        s.reset();
        D_Sirket = nullptr;
        ZtGenel1 = nullptr;
        AktifKullanici.clear();
        YerelSunucu = QStringLiteral("localhost");
    }
    // A member saved through the staff card, then its company row's rights
    // applied to the company's years as the card applies them.
    QString uyeYap(const Uye& u) {
        const QString ad = kOnEk + QLatin1String(u.ek);
        auto& p = s->Personel_Ds;
        p.append();
        p.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
        p.fieldByName(QStringLiteral("SOYADI")).setValue(QStringLiteral("Demir"));
        p.fieldByName(QStringLiteral("USERNAME")).setValue(ad);
        p.fieldByName(QStringLiteral("USERPWD")).setValue(kSifre);
        try {
            // Saving the staff record is where the member gets the password; the later steps pass
            // only the name. When the save is stopped, its reason is in the recorded messages, so
            // they are shown with the failure.
            p.post();
        } catch (const db::SilentAbort&) {
            ADD_FAILURE() << mesajlar.join('\n').toStdString();
        }
        // This changes a company row that must already exist after the save. The commit comes
        // before the years are opened to the member, so that the stored rights and the granted
        // ones agree.
        s->Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET YETKI = ?, YETKI_GORME = ? WHERE BLPRKODU = "
                                            "(SELECT BLPRKODU FROM PERSONEL WHERE USERNAME = ?)"),
                             {QLatin1String(u.yetki), QLatin1String(u.gorme), ad});
        s->Sirket_Tr.commitRetaining();
        SirketYillarinaYetkiVer(s->Sirket_DB, 1, s->VeriDizini, ad,
                                SirketYetkisiAl(QLatin1String(u.yetki), QLatin1String(u.gorme)));
        return ad;
    }
    // The general and stock modules on the year, through the server as the member.
    void oturumAc(const QString& ad) {
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        g->Lumora_DB.setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Port=%1").arg(port),
                                QStringLiteral("Database=") + yilYolu, QStringLiteral("User_Name=") + ad,
                                QStringLiteral("Password=") + kSifre});
        g->Lumora_DB.connect();
        // The settings are opened before the stock and order modules are made, so they are there
        // when those modules start to work.
        g->Ayar_Ds.open();
        AktifKullanici = ad;
        MiktarHassasiyeti = 3;
        KpbHassasiyeti = FiyatHassasiyeti = DvzHassasiyeti = 2;
        st = std::make_unique<TD_Stok>();
        sip = std::make_unique<TD_Siparis>();
    }
    // Declared first so that it is destroyed last: members go in reverse order, and the service
    // manager and modules may still hold connections to it.
    testdb::OwnServer server;
    QString kok, yilKlasoru, sirketYolu, yilYolu, resimYolu;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Stok> st;
    std::unique_ptr<TD_Siparis> sip;
    QStringList mesajlar;
    int cevap = 6;
    db::ServiceManager sm;
};

} // namespace

// Makes three members with different rights and runs each function in the databases that declare
// it. The company database must answer all three, while the year and picture databases answer only
// those whose rights allow it.
TEST_F(UyeServer, MembersCallTheFunctionsOfTheirDatabasesAsTheirRightsAllow) {
    const Uye uyeler[] = {{"K", "1", "1", true}, {"G", "0", "1", true}, {"Y", "0", "0", false}};
    const struct {
        const char* sql;
        bool yil, resim, sirket;  // the databases that declare the function
    } cagrilar[] = {
        {"SELECT UPPERTR('ı') FROM RDB$DATABASE", true, true, true},
        {"SELECT SAYIYUVARLA(2.345e0, 2, 0) FROM RDB$DATABASE", true, true, true},
        {"SELECT ANALIZGUNBUL(1, CURRENT_TIMESTAMP) FROM RDB$DATABASE", true, true, true},
        {"SELECT ANALIZGUNBULSIRA(1, CURRENT_TIMESTAMP) FROM RDB$DATABASE", true, true, true},
        {"SELECT ENDECRYPT('abc', 4130) FROM RDB$DATABASE", true, false, false},
    };
    for (const Uye& u : uyeler) {
        SCOPED_TRACE(u.ek);
        const QString ad = uyeYap(u);
        // All three connections are opened for the member without rights too. The refusal is
        // expected at the statement and not at the connection.
        auto yil = sunucudan(yilYolu, ad, kSifre);
        auto resim = sunucudan(resimYolu, ad, kSifre);
        auto sirket = sunucudan(sirketYolu, ad, kSifre);
        for (const auto& c : cagrilar) {
            SCOPED_TRACE(c.sql);
            if (c.yil) {
                EXPECT_EQ(calisir(*yil, QLatin1String(c.sql)), u.gorur);
            }
            if (c.resim) {
                EXPECT_EQ(calisir(*resim, QLatin1String(c.sql)), u.gorur);
            }
            if (c.sirket) {
                // The UPPERTR check runs on the real column next: "Işıklı ürün" becomes "IŞIKLI
                // ÜRÜN", which contains "IŞIK".
                EXPECT_TRUE(calisir(*sirket, QLatin1String(c.sql)));
            }
        }
        // the stock and account searches upper-case with the Turkish rules
        EXPECT_EQ(calisir(*yil, QStringLiteral("SELECT COUNT(*) FROM STOK S WHERE POSITION(? IN UPPERTR(S.CINSI)) > 0"),
                          {T("IŞIK")}),
                  u.gorur);
        // Only members with the right get here, because scalar would throw for the others. The
        // count proves that the text was really found, where the check above only proves that the
        // statement ran.
        if (u.gorur) {
            EXPECT_EQ(yil->scalar(QStringLiteral("SELECT COUNT(*) FROM STOK S WHERE POSITION(? IN UPPERTR(S.CINSI)) > 0"),
                                  {T("IŞIK")})
                          .toInt(),
                      1);
        }
        EXPECT_EQ(calisir(*yil, QStringLiteral("SELECT COUNT(*) FROM CARI C WHERE UPPERTR(C.UNVANI) "
                                               "STARTING WITH ?"),
                          {T("İ")}),
                  u.gorur);
    }
}

// Saves three outgoing movements as the member. Each must give its warning once and still be
// stored, without staying in edit.
TEST_F(UyeServer, AMembersWarnedStockSaveIsStoredOnceAndTheMailPasswordOpens) {
    const QString ad = uyeYap({"K", "1", "1", true});
    oturumAc(ad);
    QString hata;
    EXPECT_EQ(MailSifresi(&hata), kMailSifresi) << hata.toStdString();

    // The movement query follows the current card, so the card is opened first. The check that it
    // is active comes before the first append.
    st->Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=1"));
    st->Stok_Ds.open();
    TZtAdQuery& h = st->StokHr_Ds;
    ASSERT_TRUE(h.active());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Cleared on each pass, so that the comparison below proves exactly one message per save.
        mesajlar.clear();
        h.append();
        h.fieldByName(QStringLiteral("IS_TURU")).setValue(QStringLiteral("0"));
        h.fieldByName(QStringLiteral("TARIHI")).setValue(QDate(2026, 1, 10));
        h.fieldByName(QStringLiteral("MIKTARI")).setValue(2.0);
        h.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(5.0);
        h.fieldByName(QStringLiteral("KPB_TUTAR")).setValue(10.0);
        EXPECT_NO_THROW(h.post()) << mesajlar.join('\n').toStdString();
        EXPECT_FALSE(h.editing());
        // Each pass takes 2 from a card that began without stock, so the warnings name -2, -4 and
        // -6. A movement counted twice would show at once in this number.
        EXPECT_EQ(mesajlar, QStringList{T("Işıklı ürün Stoğunuz (-) eksiye düştü. Stoktaki Miktar : ") +
                                        QString::number(-2 * i)});
    }
    // A separate connection sees only what was committed, so 3 means that each save was stored for
    // good, and once.
    auto y = sunucudan(yilYolu, QStringLiteral("SYSDBA"), testdb::sysdbaPassword());
    EXPECT_EQ(y->scalar(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE BLSTKODU = 1")).toInt(), 3);
}
