/*
 * Drives the staff card and the staff overview against real company, year and picture databases,
 * and checks what they leave in the datasets, in the engine's own privilege table and in the
 * picture rows. Both forms work on the shared company module and on the session's two connections,
 * so the current row of Personel_Ds decides which member they show. The tests call the handlers
 * directly, except where a button itself is under test. A card needs KartiKur before it is shown,
 * and edits left pending are cancelled before a test ends.
 */
#include "company/D_Sirket.h"
#include "company/K_PersonelGenelU.h"
#include "company/K_PersonelU.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Statement.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtDBNavigator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QProgressBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// Two companies of two years each, one member with rows for both: a full
// right to the first, none to the second; the session on the first's 2026.
class PersonelKartTest : public ::testing::Test {
protected:
    void SetUp() override {
        YerelSunucu.clear();
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        s = std::make_unique<TD_Sirket>();
        D_Sirket = s.get();
        s->VeriDizini = dir.filePath(QStringLiteral("Data/"));
        QDir().mkpath(s->VeriDizini);
        s->Sirket_DB.setParam(QStringLiteral("Database"),
                              testdb::freshDatabase(schema::DbKind::Company, s->VeriDizini, QStringLiteral("SIRKET.FDB")));
        s->Sirket_DB.connect();
        auto ex = [this](const QString& sql, const QVariantList& p = {}) { s->Sirket_DB.execute(sql, p); };
        // Runs on through both loops: S1 gets the year keys 1 and 2 for 2025 and 2026, S2 gets 3
        // and 4.
        int k = 0;
        for (int sr : {1, 2}) {
            ex(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD) VALUES (?, ?, ?)"),
               {sr, QStringLiteral("S%1").arg(sr), QStringLiteral("Sirket %1").arg(sr)});
            for (int y : {2025, 2026}) {
                ex(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI) VALUES (?, ?, ?)"), {++k, sr, y});
                const QString klasor = s->VeriDizini + QStringLiteral("S%1/%2").arg(sr).arg(y);
                QDir().mkpath(klasor);
                testdb::freshDatabase(schema::DbKind::Year, klasor, QStringLiteral("LUMORA.FDB"));
                testdb::freshDatabase(schema::DbKind::Picture, klasor, QStringLiteral("RESIM.FDB"));
            }
        }
        for (auto [pr, ad] : {std::pair{7, "ALI"}, {8, "VELI"}})
            ex(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, SOYADI, USERNAME, USERPWD) VALUES (?, ?, 'Kaya', ?, 'x')"),
               {pr, QString::fromLatin1(ad).toLower(), QString::fromLatin1(ad)});
        // Both company rows belong to member 7; member 8 has none. PERSONEL_YETKI gets ps in both
        // key columns, so its BLPRKODU is 1 or 2 here: it matches the key of the company row, not
        // the member's 7.
        for (auto [ps, sr, yetki] : {std::tuple{1, 1, "1"}, {2, 2, "0"}}) {
            ex(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, KISAAD, YETKI, YETKI_GORME) "
                              "VALUES (?, 7, ?, 'x', ?, ?)"),
               {ps, sr, QString::fromLatin1(yetki), QString::fromLatin1(yetki)});
            ex(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, STOK_GOR, DOVIZ_GOR) "
                              "VALUES (?, ?, '0', '1', '1')"),
               {ps, ps});
        }
        s->Sirket_Tr.commitRetaining();
        s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
        s->Sirket_Ds.open();
        s->Personel_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL ORDER BY BLPRKODU"));
        s->Personel_Ds.open();
        yil.setParam(QStringLiteral("Database"), s->VeriDizini + QStringLiteral("S1/2026/LUMORA.FDB"));
        yil.connect();
        resim.setParam(QStringLiteral("Database"), s->VeriDizini + QStringLiteral("S1/2026/RESIM.FDB"));
        resim.connect();
        SeciliSirketKodu = 1;
    }
    void TearDown() override {
        // The connections are closed here because the database files are deleted with dir when the
        // fixture is destroyed.
        yil.disconnect();
        resim.disconnect();
        s.reset();
        ZtGenel1 = nullptr;
        SeciliSirketKodu = 0;
        YerelSunucu = QStringLiteral("localhost");
        PersonelKartiAcik = false;
    }
    // Reads ALI's table rights from the engine's system table over a connection of its own, so the
    // session's connections are not touched. Each right becomes one text such as KASA:D, where the
    // letter is S, I, U or D for select, insert, update or delete. An empty set means that ALI has
    // no grant in that file.
    QSet<QString> haklar(int sr, int y, const char* dosya = "LUMORA.FDB") {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), s->VeriDizini + QStringLiteral("S%1/%2/").arg(sr).arg(y) + QLatin1String(dosya));
        c.connect();
        db::Statement q(c);
        // The system columns can come padded with blanks, so they are trimmed; otherwise a lookup
        // such as KASA:D would miss. Object type 0 keeps the result to tables and views.
        q.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES "
                                 "WHERE RDB$USER = 'ALI' AND RDB$OBJECT_TYPE = 0"));
        q.execute();
        QSet<QString> h;
        while (q.fetch()) h << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return h;
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    TZtAdConnection yil, resim;
    QStringList mesajlar;
    int cevap = 6;
};

} // namespace

// Follows one right through the card: the stored CARI_GOR of 0 becomes grid row CR, YetkiDegistir
// turns it to 1 in the grid, and RXdenYetkiAktar carries it back into the rights row.
TEST_F(PersonelKartTest, TheModuleGridFollowsTheRightsRowAndWritesItBack) {
    TK_PersonelF kart(yil, resim);
    kart.KartiKur(*s);
    kart.show();
    s->Personel_Ds.first();
    ASSERT_TRUE(s->PerYetki_DS.active());
    db::MemDataSet& t = *kart.Yetki_T;
    ASSERT_EQ(t.recordCount(), TK_PersonelF::ModulYetkileri().size());
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("LSKODU")).asString(), QStringLiteral("BNK")) << "sorted by the key";
    ASSERT_TRUE(t.locate(QStringLiteral("LSKODU"), QStringLiteral("ST")));
    EXPECT_TRUE(t.fieldByName(QStringLiteral("YETKI2")).asBoolean());
    // The locate matters beyond the check: YetkiDegistir works on the current grid row, so the
    // cursor has to stand on CR.
    ASSERT_TRUE(t.locate(QStringLiteral("LSKODU"), QStringLiteral("CR")));
    EXPECT_EQ(t.fieldByName(QStringLiteral("MODUL")).asString(), U("Cari Modülü"));
    kart.YetkiDegistir();
    EXPECT_EQ(t.fieldByName(QStringLiteral("YETKI")).asString(), QStringLiteral("1"));
    EXPECT_TRUE(s->PerSirket_Ds.editing()) << "the company row is put into edit";
    EXPECT_TRUE(s->Personel_Ds.editing());
    kart.RXdenYetkiAktar();
    EXPECT_EQ(s->PerYetki_DS.fieldByName(QStringLiteral("CARI_GOR")).asString(), QStringLiteral("1"));
    // the company buttons
    kart.GormeYetkisiClick();
    EXPECT_EQ(s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI_GORME")).asString(), QStringLiteral("1"));
    kart.YetkileriKaldirClick();
    EXPECT_EQ(s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI")).asString(), QStringLiteral("0"));
    EXPECT_FALSE(s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI_GORME2")).asBoolean());
    kart.KullanmaYetkisiClick();
    EXPECT_TRUE(s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI2")).asBoolean());
    // Drops what the buttons changed and takes both datasets out of edit, so that the page checks
    // below start from a stored member.
    s->PerSirket_Ds.cancel();
    s->Personel_Ds.cancel();
    // a stored member shows the rights page, a new one not
    EXPECT_TRUE(kart.PageControl1->isTabVisible(kart.PageControl1->indexOf(kart.TabYetki)));
    // The user name can be typed only while the member is new; cancelling the append brings back a
    // stored row and locks the field again.
    s->Personel_Ds.append();
    EXPECT_FALSE(kart.PageControl1->isTabVisible(kart.PageControl1->indexOf(kart.TabYetki)));
    EXPECT_TRUE(kart.user->isEnabled());
    s->Personel_Ds.cancel();
    EXPECT_FALSE(kart.user->isEnabled());
    kart.hide();
}

// Changing grants means reaching the databases of other years and companies. The test checks that
// this happens in each of them, and that the session's own connections are open afterwards.
TEST_F(PersonelKartTest, GrantsForOneCompanyAndForAllCompaniesLeaveTheSessionAlone) {
    TK_PersonelF kart(yil, resim);
    kart.KartiKur(*s);
    kart.show();
    s->Personel_Ds.first();
    // The grant follows the current company row. With the cursor on company 1 both of its years
    // get rights, while company 2 stays without, although the member has a row there too.
    ASSERT_TRUE(s->PerSirket_Ds.locate(QStringLiteral("BLSRKODU"), 1.0));
    kart.InterbaseYetkilendir(false);
    EXPECT_TRUE(kart.YetkiDegisti);
    EXPECT_FALSE(kart.ProgressBar1->isVisible());
    for (int y : {2025, 2026}) {
        EXPECT_TRUE(haklar(1, y).contains(QStringLiteral("KASA:D"))) << y;
        EXPECT_TRUE(haklar(1, y, "RESIM.FDB").contains(QStringLiteral("RESIM:U"))) << y;
        EXPECT_TRUE(haklar(2, y).isEmpty()) << y;
    }
    EXPECT_TRUE(yil.Connected());
    EXPECT_EQ(yil.param(QStringLiteral("Database")), s->VeriDizini + QStringLiteral("S1/2026/LUMORA.FDB"));

    // the second company's rights (see-only here) copied to every company
    ASSERT_TRUE(s->PerSirket_Ds.locate(QStringLiteral("BLSRKODU"), 2.0));
    // The edit is left unposted on purpose of the check: the copy has to pick up the pending
    // value. Company 2 then stands at YETKI 0 and YETKI_GORME 1, and that pair must reach both
    // rows.
    s->PerSirket_Ds.edit();
    s->PerSirket_Ds.fieldByName(QStringLiteral("YETKI_GORME")).setValue(QStringLiteral("1"));
    kart.TumSirketlereAktarClick();
    EXPECT_FALSE(YetkiAktariliyor);
    EXPECT_EQ(s->Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_SIRKET WHERE BLPRKODU = 7 AND "
                                                 "YETKI = '0' AND YETKI_GORME = '1'")).toInt(),
              2);
    for (int sr : {1, 2})
        for (int y : {2025, 2026}) {
            const QSet<QString> h = haklar(sr, y);
            EXPECT_TRUE(h.contains(QStringLiteral("CARI:S"))) << sr << y;
            EXPECT_FALSE(h.contains(QStringLiteral("KASA:I"))) << sr << y;
            EXPECT_TRUE(h.contains(QStringLiteral("AYAR:U"))) << sr << y;
            EXPECT_FALSE(h.contains(QStringLiteral("AYAR:D"))) << "no DELETE on AYAR on either road";
        }
    EXPECT_TRUE(yil.Connected());
    EXPECT_TRUE(resim.Connected());
    if (s->Personel_Ds.editing()) s->Personel_Ds.cancel();
    kart.hide();
}

TEST_F(PersonelKartTest, TheOverviewListsTheStaffAndAsksForAChoice) {
    TK_PersonelGenel genelF(*s, yil, resim);
    genelF.show();
    EXPECT_TRUE(PersonelGenelAcik);
    ASSERT_EQ(genelF.ListView1->count(), 2);
    EXPECT_EQ(genelF.ListView1->item(0)->text(), QStringLiteral("ali Kaya"));
    EXPECT_EQ(genelF.SirketLabel->text(), U("Şirket : Sirket 1"));
    // Clears the selection, so that KartAcClick meets a filled list with nothing chosen. The empty
    // list at the end of the test gives a different message.
    genelF.ListView1->setCurrentItem(nullptr);
    mesajlar.clear();
    genelF.KartAcClick();
    EXPECT_EQ(mesajlar, QStringList{U("Görüntülenecek personeli seçmelisiniz...")});
    // Selecting a list row also moves Personel_Ds, here to VELI, and that member has no picture
    // key.
    genelF.ListView1->setCurrentRow(1);
    EXPECT_EQ(s->Personel_Ds.fieldByName(QStringLiteral("USERNAME")).asString(), QStringLiteral("VELI"));
    EXPECT_EQ(genelF.AdiLabel->text(), QStringLiteral("veli"));
    EXPECT_EQ(genelF.Foto->text(), U("Fotoğraf Yok"));
    genelF.close();
    EXPECT_FALSE(PersonelGenelAcik);

    s->Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL"));
    s->Sirket_Tr.commitRetaining();
    // The open dataset still holds the deleted members, so it is reopened before the second form
    // is built from it.
    s->Personel_Ds.close();
    s->Personel_Ds.open();
    TK_PersonelGenel bos(*s, yil, resim);
    bos.show();
    mesajlar.clear();
    bos.KartAcClick();
    EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Personel kaydı yapmalısınız..")});
}

namespace {

// The same size gives the same bytes on each call, and the photo test relies on this when it
// compares the stored picture with a fresh one.
QByteArray pngBytes(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// A zlib stream (RFC 1950): qCompress's output less its 4-byte length.
QByteArray zlibBytes(const QByteArray& b) { return qCompress(b).mid(4); }

} // namespace

TEST_F(PersonelKartTest, ZippedAndPlainPictureRowsShowUnpackedAndASavedPhotoIsPlain) {
    const QByteArray png = pngBytes(30, 20);
    struct Satir {
        int kod;
        QVariant zipli;
        QByteArray blob;
        QSize boyut; // empty: no picture
    };
    // ZIPLI_DOSYA decides how the bytes are read: 1 means unpack first, 0 or null means take them
    // as they are. Whatever fails on the way has to end as a null image.
    const std::vector<Satir> satirlar{
        {1, 0, png, {30, 20}},
        {2, 1, zlibBytes(png), {30, 20}},
        {3, QVariant(), png, {30, 20}},            // a row written before ZIPLI_DOSYA existed
        {4, 1, png, {}},                          // marked zipped, not a zlib stream
        {5, 1, zlibBytes(png).left(20), {}},      // a cut-short stream
        {6, 1, zlibBytes("not a picture"), {}},
    };
    for (const Satir& r : satirlar)
        resim.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, RESIM, ZIPLI_DOSYA, DOSYAADI) VALUES (?, ?, ?, 'foto.png')"),
                      {r.kod, r.blob, r.zipli});
    resim.Transaction().commitRetaining();
    // A default QSize is (-1, -1), while a null QImage reports (0, 0). The null case is therefore
    // mapped to QSize(), so that it equals the empty size in the table.
    for (const Satir& r : satirlar) {
        const QImage img = ResimOku(resim, r.kod);
        EXPECT_EQ(img.isNull() ? QSize() : img.size(), r.boyut) << r.kod;
    }

    // the staff card and the overview show the zipped photo
    s->Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL SET BLRSKODU = 2 WHERE BLPRKODU = 7"));
    s->Sirket_Tr.commitRetaining();
    s->Personel_Ds.close();
    s->Personel_Ds.open();
    {
        TK_PersonelGenel genelF(*s, yil, resim);
        genelF.show();
        genelF.ListView1->setCurrentRow(0);
        EXPECT_FALSE(genelF.Foto->pixmap().isNull());
    }
    TK_PersonelF kart(yil, resim);
    kart.KartiKur(*s);
    kart.show();
    s->Personel_Ds.first();
    EXPECT_FALSE(kart.Foto->pixmap().isNull());

    // a new photo over the zipped row is stored plain: the row says so
    const QString dosya = dir.filePath(QStringLiteral("yeni.png"));
    {
        // The inner block closes the file, so its bytes are written out before FotoEkle reads it.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngBytes(12, 8));
    }
    // The photo goes into the existing row 2, and the flag has to drop from 1 to 0 along with it.
    // Plain bytes under a flag of 1 would be row 4 of the table above, which shows no picture.
    kart.FotoEkle(dosya);
    EXPECT_EQ(s->Personel_Ds.fieldByName(QStringLiteral("BLRSKODU")).asFloat(), 2.0);
    EXPECT_EQ(resim.scalar(QStringLiteral("SELECT ZIPLI_DOSYA FROM RESIM WHERE BLRSKODU = 2")).toInt(), 0);
    EXPECT_EQ(resim.scalar(QStringLiteral("SELECT RESIM FROM RESIM WHERE BLRSKODU = 2")).toByteArray(), pngBytes(12, 8));
    EXPECT_EQ(ResimOku(resim, 2).size(), QSize(12, 8));
    EXPECT_FALSE(kart.Foto->pixmap().isNull());
    kart.hide();
}

namespace {

TEST_F(PersonelKartTest, TheSaveAndCancelButtonsAreOnScreenAndFollowTheRecord) {
    TK_PersonelF kart(yil, resim);
    kart.KartiKur(*s);
    kart.show();
    // Sizes and visibility are only meaningful once the window is really on screen, and the mouse
    // click below needs that too.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kart));
    s->Personel_Ds.first();
    auto* nav = kart.findChild<TZtDBNavigator*>(QStringLiteral("ZtDBNavigator1"));
    ASSERT_TRUE(nav);
    EXPECT_GE(nav->height(), 20);
    EXPECT_TRUE(nav->Button(nbPost)->isVisible());
    EXPECT_TRUE(nav->Button(nbCancel)->isVisible());
    EXPECT_FALSE(nav->Button(nbPost)->isEnabled());
    // Save is disabled while the record is only being browsed and becomes enabled as soon as it is
    // in edit, without any call to the card.
    s->Personel_Ds.edit();
    EXPECT_TRUE(nav->Button(nbPost)->isEnabled());
    QTest::mouseClick(nav->Button(nbCancel), Qt::LeftButton);
    EXPECT_FALSE(s->Personel_Ds.editing());
    kart.hide();
}

} // namespace
