// The production data module on a real year database with the real stock
// rules: recipes and their totals, the run's rows and record, its refusals
// and questions, the run as one transaction, the record's delete.
#include "company/D_Sirket.h"
#include "documents/trade/D_UretimU.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <QRegularExpression>
#include <memory>

namespace {

// Runs the production module TD_Uretim together with the stock module on a test database and
// checks the rows a run leaves behind. A recipe is a header with stock and labour lines; UretimYap
// takes the current recipe, multiplies it by the quantity and writes consumption, scrap and
// product rows to STOKHR and one record to URT_RAPOR. The stock rows carry a tag built from the
// record's key, which ties a run together for reading and deleting. Stock cards must exist before
// a recipe names them, and a recipe changed by plain SQL has to be reopened before the next run.
QString U(const char* s) { return QString::fromUtf8(s); }

class UretimTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    // Order matters here: the settings are written before hassasiyet::Oku reads them, the finance
    // modules and the stock module exist before the production module, and the three cards are
    // inserted last.
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"DEPOKUL", "0"}, std::pair{"URT_OTONO", "0"},
                            std::pair{"PARA_SIMGE", "TL"}, std::pair{"STOKHR_ALISFYDEG", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(g->Ayar_Ds);
        platform::setClock([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        urt = std::make_unique<TD_Uretim>();
        gorenBagla();
        urun = kart("MAMUL", "Masa");
        a = kart("TAHTA", "Tahta");
        b = kart("VIDA", "Vida");
    }
    // Takes things down in the reverse order of their creation. K_UretimF is cleared first,
    // because it may hold the address of a form that was local to the test body.
    void TearDown() override {
        K_UretimF = nullptr;
        urt.reset();
        stok.reset();
        modulleriBirak();
        platform::setClock({});
        SilmeOnayiSor = true;
        LocateAktif = false;
        GenelDbTest::TearDown();
    }

    // Inserts a stock card and returns its key. The counter is static, so keys keep rising across
    // tests and the first card gets 301; use the returned key instead of a fixed number. Without a
    // currency the column is stored as NULL.
    double kart(const QString& kod, const QString& ad, const char* dvzKul = "0", const char* dvzBrm = nullptr) {
        static int n = 300;
        calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DVZBRM, DEPOKUL, UYARI) "
                                "VALUES (?, ?, ?, 'Adet', ?, ?, '0', '0')"),
                 {++n, kod, ad, QString::fromLatin1(dvzKul), dvzBrm ? QVariant(QString::fromLatin1(dvzBrm)) : QVariant()});
        return n;
    }
    // An opening balance of the card written straight into STOKHR.
    void bakiye(double kod, double miktar) {
        static int n = 9000;
        // IS_TURU 1 marks an incoming movement, the same mark the product row of a run gets, while
        // consumption has 0. The quantity is bound twice, once for MIKTARI and once for KPB_GMIK.
        calistir(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, TARIHI, MIKTARI, KPB_GMIK, KPB_CMIK, "
                                "DVZ_GMIK, DVZ_CMIK, DEVIR, DVZKUL, KPB_FIYAT, KPB_TUTAR) VALUES (?, ?, '1', '2026-01-01', ?, ?, 0, 0, 0, '1', '0', 0, 0)"),
                 {++n, kod, miktar, miktar});
    }
    db::DataSet& u() { return urt->Uretim_Ds; }
    db::DataSet& l() { return urt->UretimHr_Ds; }

    // Opens the recipes if needed and starts a new one without posting it, so lines can be added
    // first. Code and name are read from the card, which must already exist.
    void yeniRecete(const QString& kod, double urunKodu) {
        if (!u().active()) urt->UretimlerAc();
        u().insert();
        f(u(), "URTKODU").setValue(kod);
        f(u(), "BLSTKODU").setValue(urunKodu);
        f(u(), "STOKKODU").setValue(sql(QStringLiteral("SELECT STOKKODU FROM STOK WHERE BLSTKODU=?"), {urunKodu}));
        f(u(), "CINSI").setValue(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE BLSTKODU=?"), {urunKodu}));
    }
    // A line: a stock input (stokKodu > 0) or labour.
    void satir(double stokKodu, double miktar, double fire, double fiyat, double dvzFiyat = 0) {
        // A line without a stock key counts as labour and gets just a name. That choice decides
        // whether the amount lands in the material or the labour total.
        l().append();
        if (stokKodu > 0) {
            f(l(), "BLSTKODU").setValue(stokKodu);
            f(l(), "STOKKODU").setValue(sql(QStringLiteral("SELECT STOKKODU FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
            f(l(), "CINSI").setValue(sql(QStringLiteral("SELECT CINSI FROM STOK WHERE BLSTKODU=?"), {stokKodu}));
        } else {
            f(l(), "CINSI").setValue(U("İşçilik"));
        }
        f(l(), "MIKTARI").setValue(miktar);
        f(l(), "FIRE").setValue(fire);
        f(l(), "KPB_FIYAT").setValue(fiyat);
        f(l(), "DVZ_FIYAT").setValue(dvzFiyat);
        l().post();
    }
    // Material 2.5 x 2 + 1 x 2 = 7, labour 1: a total of 8 for one product.
    void sekizlikRecete(const QString& kod = QStringLiteral("URT-1")) {
        yeniRecete(kod, urun);
        // The scrap adds to the quantity per product: (2 + 0.5) × 2 = 5. This line is the one
        // input here that leads to a scrap row in a run.
        satir(a, 2, 0.5, 2);
        satir(b, 1, 0, 2);
        satir(0, 1, 0, 1);
        u().post();
    }
    // Three outcomes can be told apart: a positive key for a finished run, 0 for a run the module
    // refused, and -1 for one stopped by SilentAbort. Other exceptions reach the test, and with
    // yakala false SilentAbort does as well.
    qint64 calistirUretim(double q, double fire, bool gorunur = true, QDate tarih = QDate(2026, 5, 4), bool yakala = true) {
        TUretimIstegi r;
        r.Tarih = tarih;
        r.Miktar = q;
        r.Fire = fire;
        r.Aciklama = QStringLiteral("MAMUL Masa Mamül Üretimi");
        r.Gorunur = gorunur;
        if (!yakala) return urt->UretimYap(r);
        try {
            return urt->UretimYap(r);
        } catch (const db::SilentAbort&) {
            return -1;
        }
    }
    // The committed rows of a run, one text each in key order.
    QStringList hareketler(qint64 k) {
        // The cast fixes two decimals, so 20 is read back as 20.00 whatever scale the column has.
        const QString d = QStringLiteral("CAST(%1 AS DECIMAL(18,2))");
        // The inner query sorts by key before LIST joins the rows, so the texts come in the order
        // the run numbered them. An empty OZEL_KODU shows up as two spaces in a row.
        const QString v = kaliciDeger(
            QStringLiteral("SELECT LIST(S, '#') FROM (SELECT CAST(BLSTKODU AS INTEGER) || ' ' || IS_TURU || ' ' || %1 || ' ' "
                           "|| %2 || ' ' || %3 || ' ' || COALESCE(OZEL_KODU, '') || ' ' || EVRAK_NO || '|' || ACIKLAMA "
                           "|| '|' || TARIHI AS S FROM STOKHR WHERE ENTEGRASYON = '%4' ORDER BY BLSHKODU)")
                .arg(d.arg(QStringLiteral("MIKTARI")), d.arg(QStringLiteral("KPB_FIYAT")), d.arg(QStringLiteral("KPB_TUTAR")),
                     UretimEtiketi(k)))
                              .toString();
        // Splitting an empty string would give a list with one empty entry, and a run without rows
        // would then count as one.
        return v.isEmpty() ? QStringList{} : v.split('#');
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Uretim> urt;
    // Keys of the product card and of its two inputs, the wood and the screws.
    double urun = 0, a = 0, b = 0;
    QString geri;  // undoes what a table case changed
};

// A form hook that records what the rules ask of it.
struct FormKaydi : IUretimFormu {
    QStringList odak;
    QString aciklama;
    // False keeps the serial number question away; a test that wants the question sets it to true.
    bool seriGorunur = false;
    int seriGirildi = 0;
    void Odakla(const QString& Alan) override { odak << Alan; }
    void UretimAciklamasi(const QString& Metin) override { aciklama = Metin; }
    bool SeriNoGorunur() const override { return seriGorunur; }
    void SeriNoGir() override { ++seriGirildi; }
};

TEST_F(UretimTest, RecipeTotalsKeepMaterialAndLabourApart) {
    sekizlikRecete();
    EXPECT_EQ(kalici("URETIM"), 1);
    EXPECT_EQ(kalici("URT_HAR", QStringLiteral("BLURKODU = %1").arg(f(u(), "BLURKODU").asFloat())), 3);
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_ARATUTAR FROM URETIM")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_ISCTOPTUTAR FROM URETIM")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_TOPTUTAR FROM URETIM")).toDouble(), 8);
    // The wood line alone: (2 + 0.5) × 2 = 5, scrap included.
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_TUTAR FROM URT_HAR WHERE BLSTKODU = %1").arg(a)).toDouble(), 5);
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT KAYDEDEN FROM URETIM")).toString(), QStringLiteral("ali"));
    // a line deleted from the recipe leaves the totals without it
    l().first();
    l().remove();  // confirmed (the hook answers Yes)
    u().post();
    // The wood line's 5 is gone: 8 - 5 = 3, made of 2 for the screws and 1 for labour.
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_TOPTUTAR FROM URETIM")).toDouble(), 3);
    // the recipe goes with its lines
    SilmeOnayiSor = false;
    u().remove();
    EXPECT_EQ(kalici("URETIM"), 0);
    EXPECT_EQ(kalici("URT_HAR"), 0);
}

TEST_F(UretimTest, RecipeSaveRefusalsAndTheAutomaticCode) {
    FormKaydi form;
    K_UretimF = &form;
    // Each case leaves out one required value and names the message and the field that should get
    // the focus. The missing product has no field to focus, so its last column is empty.
    const struct {
        const char* durum;
        const char* mesaj;
        const char* odak;
    } vakalar[] = {
        {"urun", "Üretilecek olan ürünü seçmelisiniz...", ""},
        {"kod", "Üretim Kodunu girmelisiniz...", "URTKODU"},
        {"doviz", "Döviz Birimini seçmelisiniz...", "DVZBRM"},
    };
    urt->UretimlerAc();
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.durum);
        mesajlar.clear();
        form.odak.clear();
        u().insert();
        const QString d = QString::fromLatin1(v.durum);
        // The first two cases omit one field each. The third fills both but asks for foreign money
        // without naming a currency, so it gets past the first two checks.
        if (d != QLatin1String("urun")) f(u(), "BLSTKODU").setValue(urun);
        if (d != QLatin1String("kod")) f(u(), "URTKODU").setValue(QStringLiteral("K1"));
        if (d == QLatin1String("doviz")) {
            f(u(), "DVZKUL").setValue(QStringLiteral("1"));
            f(u(), "KPBDVZ").setValue(QStringLiteral("0"));
        }
        EXPECT_THROW(u().post(), db::SilentAbort);
        EXPECT_EQ(mesajlar, QStringList{U(v.mesaj)});
        EXPECT_EQ(form.odak.join(','), QString::fromLatin1(v.odak));
        // Drops the refused recipe, otherwise the next case would start on top of its values.
        u().cancel();
    }
    EXPECT_EQ(kalici("URETIM"), 0);
    // automatic codes: prefix, the number to the digits of the setting, suffix
    ayar("URT_OTONO", QStringLiteral("1"));
    ayar("URT_BASEK", QStringLiteral("UR-"));
    // Width of the counter: the first number, 1, is written as 00001.
    ayar("URT_BASSAYI", QStringLiteral("5"));
    ayar("URT_SONEK", QStringLiteral("/A"));
    u().insert();
    f(u(), "BLSTKODU").setValue(urun);
    u().post();
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT URTKODU FROM URETIM")).toString(), QStringLiteral("UR-00001/A"));
    EXPECT_EQ(form.aciklama, U("  Mamül Üretimi"));  // no product code or name was given
}

TEST_F(UretimTest, ARunWritesConsumptionScrapProductAndRecord) {
    FormKaydi form;
    form.seriGorunur = true;
    K_UretimF = &form;
    sekizlikRecete();
    bakiye(a, 100);
    bakiye(b, 100);
    // The inputs are in stock, so no shortage question uses up this answer and it reaches the
    // serial number offer.
    cevaplar = {mrYes};  // the serial offer
    const qint64 k = calistirUretim(10, 2);
    ASSERT_GT(k, 0);
    const QString ac = U("MAMUL Masa Mamül Üretimi");
    // Ten pieces need 2 × 10 = 20 wood, 0.5 × 10 = 5 wood as scrap and 10 screws. The scrap row
    // follows its input directly, and the screws have none because their scrap is 0. Labour writes
    // no stock row, but its cost is in the product: the run costs 8 × 10 = 80, and spread over 10
    // - 2 = 8 good pieces that is 10 each.
    EXPECT_EQ(hareketler(k),
              (QStringList{QStringLiteral("%1 0 20.00 2.00 40.00  URT-1|%2|2026-05-04").arg(qint64(a)).arg(ac),
                           QStringLiteral("%1 0 5.00 2.00 10.00 Fire URT-1|%2|2026-05-04").arg(qint64(a)).arg(ac),
                           QStringLiteral("%1 0 10.00 2.00 20.00  URT-1|%2|2026-05-04").arg(qint64(b)).arg(ac),
                           QStringLiteral("%1 1 8.00 10.00 80.00  URT-1|%2|2026-05-04").arg(qint64(urun)).arg(ac)}));
    // KPB_ARATUTAR holds the unit cost here, 80 / 8 = 10, and KPB_ISCTOPTUTAR the labour of the
    // whole run, 1 × 10 = 10. The pattern strips zero decimals, so the text does not depend on the
    // scale of the columns.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT URTMIKTARI || ' ' || KPB_ARATUTAR || ' ' || KPB_ISCTOPTUTAR || ' ' || "
                                         "KPB_TOPTUTAR || ' ' || DVZBRM || ' ' || PERSONEL || ' ' || URTKODU FROM URT_RAPOR"))
                  .toString()
                  .replace(QRegularExpression(QStringLiteral("\\.0+\\b")), QString()),
              QStringLiteral("8 10 10 80 TL ali URT-1"));
    // the good quantity is in stock, the balances of the inputs went down
    stok->StokHareketTopla(urun, 0, QDate());
    EXPECT_DOUBLE_EQ(f(stok->StokHr_Topla, "TPLGIREN").asFloat(), 8);
    EXPECT_EQ(mesajlar, (QStringList{U("MAMUL Masa\nStoğundan 8 Adet üretildi..."), U("Seri no üretimi yapılsın mı?")}));
    // The Yes to the offer must open the serial entry once and not repeat it.
    EXPECT_EQ(form.seriGirildi, 1);
}

TEST_F(UretimTest, RunEdgeCases) {
    // F equal to Q: nothing good, the unit cost the whole run
    sekizlikRecete();
    bakiye(a, 100);
    bakiye(b, 100);
    qint64 k = calistirUretim(4, 4, false);
    ASSERT_GT(k, 0);
    // With 4 - 4 = 0 good pieces the cost can't be divided by them. The price is then the cost of
    // the whole run, 8 × 4 = 32, and the amount 0 × 32 = 0.
    EXPECT_EQ(hareketler(k).last(), QStringLiteral("%1 1 0.00 32.00 0.00  URT-1|%2|2026-05-04").arg(qint64(urun)).arg(U("MAMUL Masa Mamül Üretimi")));
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_ARATUTAR FROM URT_RAPOR WHERE BLUR_RPKODU = %1").arg(k)).toDouble(), 32);
    // a hidden run with too little stock asks nothing and goes on
    mesajlar.clear();
    // Needs 2 × 1000 + 500 = 2500 wood, while 100 - 10 = 90 is left. With Gorunur false the
    // shortage question is skipped and the run is written in full.
    k = calistirUretim(1000, 0, false);
    ASSERT_GT(k, 0);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(hareketler(k).size(), 4);
    // a labour-only recipe writes only the product row and the record
    yeniRecete(QStringLiteral("URT-2"), urun);
    // The new recipe is the current record after its post, so the next run uses it and not URT-1.
    satir(0, 1, 0, 5);
    u().post();
    k = calistirUretim(3, 0, false);
    ASSERT_GT(k, 0);
    EXPECT_EQ(hareketler(k), QStringList{QStringLiteral("%1 1 3.00 5.00 15.00  URT-2|%2|2026-05-04").arg(qint64(urun)).arg(U("MAMUL Masa Mamül Üretimi"))});
    // All of the 3 × 5 = 15 is labour, so the labour total equals the amount of the product row.
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT KPB_ISCTOPTUTAR FROM URT_RAPOR WHERE BLUR_RPKODU = %1").arg(k)).toDouble(), 15);
}

TEST_F(UretimTest, RefusalsAndQuestionsWriteNothing) {
    sekizlikRecete();
    // The cases share one database and run in order. Changes a later case would trip over are
    // undone through geri; the deleted card and the deleted lines are not restored, which is why
    // those two cases come last.
    const struct {
        const char* ad;
        // Left empty for cases that need no preparation. It runs after the recipes are opened, so
        // a preparation that changes rows reopens them itself.
        std::function<void()> hazirla;
        double q, fire;
        // False passes a null date to the run, which stands for a date left blank.
        bool tarih;
        // Answers for the questions of the run, in order. The missing-card case needs two: Yes to
        // the wood shortage, then No to the missing screw card. No opening balance exists in this
        // test, so the shortage texts show 0,00 on hand against 2 × 2.5 = 5,00 or 1 × 2.5 = 2,50.
        QList<int> cevap;
        QStringList mesaj;
    } vakalar[] = {
        {"tarih", {}, 1, 0, false, {}, {U("Üretim Tarihini girmelisiniz...")}},
        {"fire", {}, 1, 2, true, {}, {U("Fire miktarı Üretim miktarından fazla olamaz.")}},
        {"recete yok", [this] { u().close(); }, 1, 0, true, {}, {U("Öncelikle Üretim tanımlaması yapmalısınız...")}},
        {"urun karti yok",
         [this] { calistir(QStringLiteral("UPDATE URETIM SET BLSTKODU = 999")); urt->UretimlerAc(); geri = QStringLiteral("UPDATE URETIM SET BLSTKODU = %1").arg(urun); },
         1, 0, true, {}, {U("Üretilecek olan Stok Kaydı bulunamadı... Lütfen kontrol ediniz...")}},
        {"miktar yok",
         [this] { calistir(QStringLiteral("UPDATE URT_HAR SET MIKTARI = 0 WHERE BLSTKODU = %1").arg(a)); urt->UretimlerAc(); geri = QStringLiteral("UPDATE URT_HAR SET MIKTARI = 2 WHERE BLSTKODU = %1").arg(a); },
         1, 0, true, {}, {U("Üretim miktarını girmelisiniz...")}},
        {"stok yetersiz, hayir", {}, 2, 0, true, {mrNo},
         {U("TAHTA Tahta\nStoğundan yeterli miktarda yok. Devam etmek istiyormusunuz?\nMevcut Miktar  : 0,00\nGerekli Miktar : 5,00")}},
        {"kart yok, hayir", [this] { calistir(QStringLiteral("DELETE FROM STOK WHERE STOKKODU = 'VIDA'")); },
         1, 0, true, {mrYes, mrNo},
         {U("TAHTA Tahta\nStoğundan yeterli miktarda yok. Devam etmek istiyormusunuz?\nMevcut Miktar  : 0,00\nGerekli Miktar : 2,50"),
          U("Dikkat : VIDA Vida\nStoğuna ait Stok kartı bulunamadı... Devam etmek istediğinizden eminmisiniz?"),
          U("Üretim Kaydı tamamlanamadı...")}},
        {"satir yok",
         [this] { calistir(QStringLiteral("DELETE FROM URT_HAR")); urt->UretimlerAc(); },
         1, 0, true, {}, {U("Üretim yapmak için, Mamül bilgileri tanımlaması yapmalısınız...")}},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Brings back the recipe as it is stored now, after an undo or after the case that closed
        // it.
        urt->UretimlerAc();
        if (v.hazirla) v.hazirla();
        mesajlar.clear();
        cevaplar = v.cevap;
        // The result must be 0, not -1: a refusal ends the run with a plain return here, not with
        // an exception.
        EXPECT_EQ(calistirUretim(v.q, v.fire, true, v.tarih ? QDate(2026, 5, 4) : QDate()), 0);
        EXPECT_EQ(mesajlar, v.mesaj);
        // STARTING WITH takes the underscore literally, where LIKE would treat it as a wildcard.
        // Opening balances carry no such tag and stay out of the count.
        EXPECT_EQ(kalici("STOKHR", QStringLiteral("ENTEGRASYON STARTING WITH 'URT_'")), 0);
        EXPECT_EQ(kalici("URT_RAPOR"), 0);
        if (!geri.isEmpty()) calistir(geri);
        geri.clear();
    }
}

TEST_F(UretimTest, AMissingInputCardAnsweredYesWritesTheOthers) {
    sekizlikRecete();
    bakiye(a, 100);
    calistir(QStringLiteral("DELETE FROM STOK WHERE STOKKODU = 'VIDA'"));
    urt->UretimlerAc();
    // The wood is in stock, so the missing card is the one question asked and one answer is
    // enough.
    cevaplar = {mrYes};
    const qint64 k = calistirUretim(1, 0);
    ASSERT_GT(k, 0);
    EXPECT_EQ(hareketler(k).size(), 3);  // the wood, its scrap, the product
}

TEST_F(UretimTest, AFailureAnywhereInTheRunLeavesNoRowOfIt) {
    sekizlikRecete();
    bakiye(a, 100);
    bakiye(b, 100);
    enjekteHazirla({QStringLiteral("URT_RAPOR")});
    // the stock rows fail by kind: a consumption, a scrap row, the product
    calistir(QStringLiteral(
        "CREATE TRIGGER T_ENJEKTE_STOKHR_URT FOR STOKHR BEFORE INSERT AS BEGIN "
        "IF (EXISTS(SELECT 1 FROM T_ENJEKTE WHERE (TABLO = 'CIKIS' AND NEW.IS_TURU = '0' AND NEW.BLSTKODU = %1) "
        "OR (TABLO = 'FIRE' AND NEW.OZEL_KODU = 'Fire') OR (TABLO = 'URUN' AND NEW.IS_TURU = '1'))) THEN "
        "EXCEPTION T_ENJEKTE_HATA; END")
                 .arg(b));
    // A step of 0 reads the current value without using up a key, which gives the base for the
    // check at the end.
    const qint64 once = sql(QStringLiteral("SELECT GEN_ID(URT_RAPOR_GEN, 0) FROM RDB$DATABASE")).toLongLong();
    // CIKIS, FIRE and URUN are not tables but marks the trigger looks up. CIKIS fires on the
    // screws, whose row comes after the wood and its scrap, so rows written earlier in the run
    // have to be rolled back as well.
    for (const char* yer : {"CIKIS", "FIRE", "URUN", "URT_RAPOR"}) {
        SCOPED_TRACE(yer);
        enjekte(QString::fromLatin1(yer), true);
        // Catching is switched off here, so a run that failed with SilentAbort would also count as
        // thrown and would not be turned into -1.
        EXPECT_ANY_THROW(calistirUretim(10, 2, false, QDate(2026, 5, 4), false));
        enjekte({}, false);
        EXPECT_EQ(kalici("STOKHR"), 2);  // the two opening balances
        EXPECT_EQ(kalici("URT_RAPOR"), 0);
        EXPECT_EQ(sayi("STOKHR"), 2);
        // A movement set left in insert or edit state would carry the failed row into the next
        // run.
        EXPECT_FALSE(stok->StokHr_Ds.editing());
    }
    // the run goes through afterwards; the refused runs' keys stay unused
    const qint64 k = calistirUretim(10, 2, false);
    // Sequences do not roll back with a transaction: the four failed runs took once + 1 to once +
    // 4, so this one gets once + 5. Gaps in the record keys are therefore normal.
    EXPECT_EQ(k, once + 5);
    EXPECT_EQ(hareketler(k).size(), 4);
}

TEST_F(UretimTest, DeletingARecordRemovesExactlyItsRows) {
    sekizlikRecete();
    bakiye(a, 100);
    bakiye(b, 100);
    // The declarations are evaluated from left to right, so k1 is the earlier run and has the
    // smaller key.
    const qint64 k1 = calistirUretim(1, 0, false), k2 = calistirUretim(2, 0, false);
    ASSERT_GT(k2, k1);
    db::DataSet& r = urt->UrRapor_Ds;
    // Loads one record into the report set. UretimSil takes no key and works on the record that is
    // current there, so the set must be positioned first.
    auto ac = [&](qint64 k) {
        urt->UrRapor_Ds.close();
        urt->UrRapor_Ds.setSql(QStringLiteral("SELECT * FROM URT_RAPOR WHERE BLUR_RPKODU = %1").arg(k));
        r.open();
    };
    // a record whose own write fails keeps its tagged rows
    enjekteHazirla({QStringLiteral("URT_RAPOR")});
    enjekte(QStringLiteral("URT_RAPOR"), true);
    ac(k1);
    EXPECT_ANY_THROW(urt->UretimSil());
    enjekte({}, false);
    EXPECT_EQ(hareketler(k1).size(), 4);
    EXPECT_EQ(kalici("URT_RAPOR"), 2);
    // The record is still in the set after the failed delete, so the second attempt needs no
    // reload.
    EXPECT_EQ(r.recordCount(), 1);
    urt->UretimSil();
    EXPECT_TRUE(hareketler(k1).isEmpty());
    EXPECT_EQ(hareketler(k2).size(), 4);
    EXPECT_EQ(kalici("URT_RAPOR"), 1);
    // Two opening balances plus the four rows of the second run.
    EXPECT_EQ(kalici("STOKHR"), 6);
}

TEST_F(UretimTest, AThirtyCharacterCodeAndALongDescriptionAreStoredWholeInTheRecord) {
    const QString kod = QStringLiteral("ABCDEFGHIJ-0123456789-KLMNOPQR");
    ASSERT_EQ(kod.size(), 30);
    sekizlikRecete(kod);
    bakiye(a, 100);
    bakiye(b, 100);
    // a product's code, name and " Mamül Üretimi": longer than a movement's description
    TUretimIstegi r;
    r.Tarih = QDate(2026, 5, 4);
    r.Miktar = 1;
    // The text has 6 + 50 + 14 = 70 characters, more than the 50 a stock row keeps.
    r.Aciklama = QStringLiteral("MAMUL ") + QString(50, QLatin1Char('M')) + U(" Mamül Üretimi");
    r.Gorunur = false;
    // Called directly, because calistirUretim would put its own short description into the
    // request.
    const qint64 k = urt->UretimYap(r);
    ASSERT_GT(k, 0);
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT URTKODU FROM URT_RAPOR")).toString(), kod);
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT ACIKLAMA FROM URT_RAPOR")).toString(), r.Aciklama);
    // Stock rows hold the first 20 characters of the code and the first 50 of the description,
    // while the record keeps both whole. The long values must be cut before the insert; four
    // matching rows show that this happens for inputs, scrap and product alike.
    EXPECT_EQ(kalici("STOKHR", QStringLiteral("ENTEGRASYON = '%1' AND EVRAK_NO = '%2' AND ACIKLAMA = '%3'")
                                   .arg(UretimEtiketi(k), kod.left(20), r.Aciklama.left(50))),
              4);
}

TEST_F(UretimTest, AForeignMoneyRecipePricesTheProductAtItsForeignTotal) {
    ayar("DVZKUL", QStringLiteral("1"));
    // Puts all cards on USD, so inputs and product share the currency of the recipe.
    calistir(QStringLiteral("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'USD'"));
    yeniRecete(QStringLiteral("URT-D"), urun);
    f(u(), "DVZKUL").setValue(QStringLiteral("1"));
    // DVZKUL at 1 with KPBDVZ at 0 makes foreign money the leading one, which also makes the
    // currency in the next line mandatory.
    f(u(), "KPBDVZ").setValue(QStringLiteral("0"));
    f(u(), "DVZBRM").setValue(QStringLiteral("USD"));
    satir(a, 1, 1, 0, 3);  // 2 x 3 = 6
    u().post();
    bakiye(a, 100);
    const qint64 k = calistirUretim(4, 1, false);
    ASSERT_GT(k, 0);
    // The product row is priced at the recipe's foreign total of 6 for one piece, and 4 - 1 = 3
    // good pieces give 18. The scrapped piece is not spread over this price; the record below does
    // that and arrives at 8.
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT DOVIZ_FIYAT || ' ' || DOVIZ_TUTAR || ' ' || DVZ_HSISLE FROM STOKHR "
                                         "WHERE ENTEGRASYON = '%1' AND IS_TURU = '1'")
                              .arg(UretimEtiketi(k)))
                  .toString()
                  .replace(QRegularExpression(QStringLiteral("\\.0+\\b")), QString()),
              QStringLiteral("6 18 1"));
    // the record's unit cost spreads the scrap: 6 x 4 / 3
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT DVZ_ARATUTAR FROM URT_RAPOR")).toDouble(), 8);
    EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT DVZBRM FROM URT_RAPOR")).toString(), QStringLiteral("USD"));
}

} // namespace
