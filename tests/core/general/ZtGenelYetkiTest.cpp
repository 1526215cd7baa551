#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/MemDataSet.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTcpServer>

namespace {

class Yetki : public ::testing::Test {
protected:
    void SetUp() override {
        g.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        g.LoginUserName = "ALI";
        g.PersonelAdi = "Ali";
        g.PersonelSoyadi = "Kaya";
        g.PersonelYetkiList = QStringList{"CARI_EKLE", "DIGER"};
    }
    TZtTessaroGenelCmp g;
    QStringList shown;
    int answer = mrYes;
};

} // namespace

TEST_F(Yetki, DataSetRightsByStateAndByOwner) {
    const QString head = "Kullanıcı : Ali Kaya\r\n";
    const QString other = head + "Diğer kullanıcılara ait kayıtları\r\ndüzenleme/silme yetkiniz yok.";
    struct Case {
        TDsYetkiKontrol drm;
        const char* right;
        const char* diger;
        const char* kaydeden;
        const char* degistiren;
        QStringList kayd, degs;
        bool ok;
        QString message;
    } cases[] = {
        {dytEkle, "YOK", "", "", "", {}, {}, false, head + "Kayıt eklemek için yetkiniz yok."},
        {dytDuzenle, "YOK", "DIGER", "VELI", "", {}, {}, false, head + "Kayıt düzenlemek için yetkiniz yok."},
        {dytSil, "YOK", "", "", "", {}, {}, false, head + "Kayıt silmek için yetkiniz yok."},
        {dytDuzenle, "CARI_EKLE", "YOKHAK", "VELI", "", {}, {}, false, other},
        {dytDuzenle, "CARI_EKLE", "YOKHAK", "ALI", "", {}, {}, true, {}},  // own row
        {dytDuzenle, "CARI_EKLE", "DIGER", "VELI", "", {}, {}, true, {}},
        {dytSil, "CARI_EKLE", "", "VELI", "", {"can"}, {}, false, other},
        {dytSil, "CARI_EKLE", "", "VELI", "", {"veli"}, {}, true, {}},      // lists compare without case
        {dytSil, "CARI_EKLE", "", "ALI", "", {"can"}, {}, true, {}},
        {dytSil, "CARI_EKLE", "", "", "VELI", {}, {"can"}, false, other},
        {dytSil, "CARI_EKLE", "", " ", "VELI", {}, {}, true, {}},           // both lists empty
    };
    for (const Case& c : cases) {
        shown.clear();
        g.Yetki_Kayd_Personeller = c.kayd;
        g.Yetki_Degs_Personeller = c.degs;
        EXPECT_EQ(g.DataSetYetkiKontrol(c.drm, c.right, nullptr, c.diger, c.kaydeden, c.degistiren), c.ok)
            << c.right << " " << c.kaydeden;
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.right << " " << c.kaydeden;
    }
    g.Yetkili = true;
    for (TDsYetkiKontrol d : {dytEkle, dytDuzenle, dytSil}) EXPECT_TRUE(g.DataSetYetkiKontrol(d, "YOK", nullptr, "YOK", "X", "Y"));
    EXPECT_TRUE(g.YetkiKontrol("YOK", true));
    EXPECT_FALSE(g.YetkiKontrol("YOK", false));
    EXPECT_TRUE(shown.isEmpty() || shown.size() == 1);
}

TEST_F(Yetki, OfflineAndBranchGuards) {
    db::MemDataSet with, without;
    with.addField("OFFLINE_DURUM", db::FieldType::Integer);
    without.addField("ADI", db::FieldType::String, 10);
    with.open();
    without.open();
    with.appendRecord({10});
    without.appendRecord({QString("x")});
    g.OfflineDataKontrol(with, nullptr, true);
    EXPECT_TRUE(shown.isEmpty()) << "online: nothing";
    g.OffLineMode = true;
    g.OfflineDataKontrol(without, nullptr, false);
    EXPECT_TRUE(shown.isEmpty()) << "no column: only the entry right refuses";
    // with an accepting hook MesajBilgiExit shows nothing and returns; read the refusal from the message
    g.OfflineDataKontrol(without, nullptr, true);
    EXPECT_EQ(shown, QStringList{"Offline modda iken bu bölümde veri girişi/silme işlemi yapılamaz."});
    shown.clear();
    g.OfflineDataKontrol(with, nullptr, false);
    EXPECT_EQ(shown, QStringList{"Merkezden gelen veriler üzerinde düzenleme/silme işlemi yapılamaz."});
    with.edit();
    with.fieldByName("OFFLINE_DURUM").setAsInteger(20);
    with.post();
    shown.clear();
    g.OfflineDataKontrol(with, nullptr, false);
    EXPECT_EQ(shown, QStringList{"Merkeze gönderilmiş veriler üzerinde düzenleme/silme işlemi yapılamaz."});
    with.edit();
    with.fieldByName("OFFLINE_DURUM").setAsInteger(30);
    with.post();
    shown.clear();
    g.OfflineDataKontrol(with, nullptr, false);
    EXPECT_TRUE(shown.isEmpty());
    // branches: one branch, no active branch, the same branch: nothing
    shown.clear();
    for (auto c : {std::tuple{1, "A", "B"}, std::tuple{2, "", "B"}, std::tuple{2, "A", "A"}}) {
        g.SubeSayisi = std::get<0>(c);
        g.SubeKayitKontrol(std::get<2>(c), std::get<1>(c), nullptr, false);
    }
    EXPECT_TRUE(shown.isEmpty());
    g.SubeSayisi = 3;
    g.SubeKayitKontrol("B", "A", nullptr, false);
    EXPECT_EQ(shown, QStringList{"Sadece aktif şubeye ait kayıtlarda işlem yapabilirsiniz."});
    answer = mrNo;
    EXPECT_THROW(g.SubeKayitKontrol("B", "A", nullptr, true), db::SilentAbort);
    EXPECT_EQ(shown.last(), "Farklı bir şubenin kaydı düzenlemeye alınacaktır!\r\nDevam etmek istiyor musunuz?");
    answer = mrYes;
    EXPECT_NO_THROW(g.SubeKayitKontrol("B", "A", nullptr, true));
}

TEST_F(Yetki, ForcedLogOutAnswersNoAndClosesTheChildren) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    for (int i = 0; i < 2; ++i) area->addSubWindow(new QWidget)->show();
    main.show();
    g.MainForm = &main;
    g.SetZorlaOturumKapat(true);
    EXPECT_TRUE(g.ZorlaOturumKapat());
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(g.MesajYESNO("Silinsin mi?"), mrNo);
    EXPECT_NO_THROW(g.MesajBilgiExit(true, "doğrulama"));
    EXPECT_TRUE(shown.isEmpty()) << "nothing shown, nothing recorded by the saved hook";
    g.SetZorlaOturumKapat(false);
    EXPECT_FALSE(g.ZorlaOturumKapat());
    EXPECT_EQ(g.MesajYESNO("Silinsin mi?"), mrYes) << "the saved hook is back";
    EXPECT_EQ(shown, QStringList{"Silinsin mi?"});
    g.MainForm = nullptr;
}

TEST_F(Yetki, IntegratorDatesAccountCodesPortsAndUpgrade) {
    g.ServerDate = QDateTime(QDate(2025, 3, 10), QTime(14, 0));
    EXPECT_EQ(TZtGenelCmp::EDevletEntegratorStr(3), "IZIBIZ");
    EXPECT_EQ(TZtGenelCmp::EDevletEntegratorStr(0), "");
    EXPECT_EQ(TZtGenelCmp::EDevletEntegratorStr(6), "");
    g.ServerSettings = QStringList{"DTP=9.03.2025", "EDM=10.03.2025", "QNB=31.12.2024", "SUPER=yarın", "IZIBIZ= 11.03.2025 "};
    struct { int type; bool ended; QDate end; } cases[] = {
        {1, true, {2025, 3, 9}}, {2, false, {2025, 3, 10}}, {4, true, {2024, 12, 31}},
        {5, false, {2025, 3, 10}}, {3, false, {2025, 3, 11}}, {7, false, {2025, 3, 10}}};
    for (const auto& c : cases) {
        EXPECT_EQ(g.EntegratorSonKullanimTarihiKontrol(c.type), c.ended) << c.type;
        EXPECT_EQ(g.EntegratorSonKullanimTarihi(c.type), c.end) << c.type;
    }
    g.ServerSettings.clear();
    EXPECT_FALSE(g.EntegratorSonKullanimTarihiKontrol(1));
    EXPECT_EQ(TZtTessaroGenelCmp::GMHesapKoduAyikla("  12001  001"), "120 01 001");
    QLineEdit e;
    e.setText("120 ");
    struct { QChar in, out; bool warned; } keys[] = {{'a', 'A', false}, {' ', QChar(), false}, {'-', QChar(), true},
                                                    {'5', '5', false}, {QChar(8), QChar(8), false}};
    for (const auto& k : keys) {
        shown.clear();
        QChar key = k.in;
        g.GMHesapKoduKeyPress(&e, key);
        EXPECT_EQ(key, k.out) << int(k.in.unicode());
        EXPECT_EQ(!shown.isEmpty(), k.warned);
    }
    EXPECT_EQ(shown, QStringList{});
    QTcpServer busy;
    ASSERT_TRUE(busy.listen(QHostAddress::AnyIPv4, 0));
    EXPECT_FALSE(TZtTessaroGenelCmp::Portkontrol(QString::number(busy.serverPort())));
    const quint16 freePort = busy.serverPort();
    busy.close();
    EXPECT_TRUE(TZtTessaroGenelCmp::Portkontrol(QString::number(freePort)));
    EXPECT_FALSE(TZtTessaroGenelCmp::Portkontrol("abc"));
}

namespace {
class Baglam : public testdb::AdDbTest {
protected:
    TZtTessaroGenelCmp g;
};
} // namespace

TEST_F(Baglam, AuditContextAndTheInventoryProcedure) {
    g.LoginUserName = "O'NEIL";
    g.CreateAuditConstsOnDB(c);
    auto q = g.QueryCreate(c, "SELECT RDB$GET_CONTEXT('USER_SESSION', 'USER_NAME') FROM RDB$DATABASE", false);
    EXPECT_EQ(q->field(0).asString(), "O'NEIL");
    // a stand-in of the procedure keeps what it is given
    DB_VERIFY(c.execute("CREATE TABLE ENV_LOG (P1 BIGINT, P2 SMALLINT, P3 VARCHAR(50), P4 DOUBLE PRECISION, P5 VARCHAR(20), "
                        "P6 INTEGER, P7 INTEGER, P8 INTEGER, P9 VARCHAR(20), P10 VARCHAR(20), P11 INTEGER, P12 VARCHAR(20), P13 INTEGER)"));
    c.Transaction().commitRetaining();
    DB_VERIFY(c.execute("CREATE OR ALTER PROCEDURE DEPO_ENVANTERI (P1 BIGINT, P2 SMALLINT, P3 VARCHAR(50), P4 DOUBLE PRECISION, "
                        "P5 VARCHAR(20), P6 INTEGER, P7 INTEGER, P8 INTEGER, P9 VARCHAR(20), P10 VARCHAR(20), P11 INTEGER, "
                        "P12 VARCHAR(20), P13 INTEGER) AS BEGIN INSERT INTO ENV_LOG VALUES (:P1, :P2, :P3, :P4, :P5, :P6, :P7, "
                        ":P8, :P9, :P10, :P11, :P12, :P13); END"));
    c.Transaction().commitRetaining();
    TZtAdQuery p(c);
    g.ExecOMDepoEnvanteri(p, 7000000000LL, 2, 1, 0, 1, 0, 1, "AND X=1", 2.5L, "HESAP", "01.01.2025", "31.12.2025", "S1");
    auto r = g.QueryCreate(c, "SELECT * FROM ENV_LOG", false);
    ASSERT_EQ(r->recordCount(), 1);
    EXPECT_EQ(r->fieldByName("P1").asLargeInt(), 7000000000LL);
    EXPECT_EQ(r->fieldByName("P3").asString(), " AND X=1");
    EXPECT_DOUBLE_EQ(r->fieldByName("P4").asFloat(), 2.5);
    EXPECT_EQ(r->fieldByName("P5").asString(), "HESAP");
    EXPECT_EQ(r->fieldByName("P6").asInteger(), 1);
    EXPECT_EQ(r->fieldByName("P9").asString(), " 01.01.2025");
    EXPECT_EQ(r->fieldByName("P10").asString(), " 31.12.2025");
    EXPECT_EQ(r->fieldByName("P12").asString(), " S1");
    EXPECT_EQ(r->fieldByName("P13").asInteger(), 1);
    DB_VERIFY(c.execute("ALTER TABLE ENV_LOG ADD CONSTRAINT CK_P2 CHECK (P2 < 5)"));
    c.Transaction().commitRetaining();
    TZtAdQuery p2(c);
    EXPECT_THROW(g.ExecOMDepoEnvanteri(p2, 1, 9, 0, 0, 0, 0, 0, "", 0, "", "", "", ""), db::Error) << "errors propagate";
}
