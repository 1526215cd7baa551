// The e-invoice sender over saved invoices of a year database and the
// company list: documents built, sent through a stand-in integrator, the
// answers written back, copies and PDFs kept, the refusals and the state
// query and manual approval.
#include "company/D_Sirket.h"
#include "edocument/EStatetSender_LumoraU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/services/Klasor.h"
#include "tests/documents/invoice/FaturaFixture.h"
#include "tests/edocument/EntegratorStandIn.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestDb.h"
#include "platform/db/Statement.h"

#include <QDir>
#include <QFile>

using namespace faturafx;
using namespace ebelgetest;

namespace {

// The path is joined at compile time, so LUMORA_SOURCE_DIR must be defined as a string literal.
// The tests therefore read the code list that ships in the source tree.
const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";

// Adds a company database, the e-document settings and one customer and stock card to the invoice
// fixture. A test usually installs StandInKur over sen, saves an invoice with kayitli, sets up a
// sender with hazir and sends. It then checks three things against each other: the returned
// status, the stored row read through kolon, and the requests recorded in sen.Istekler.
class EFaturaGonderici : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        EFaturaKullan = true;
        genel.ServerDate = QDateTime(bugun, QTime(9, 0));
        QDir().mkpath(OrtakVeriDizini());
        // QFile::copy refuses to overwrite an existing target, so a list left by an earlier test
        // would make the assertion below fail.
        QFile::remove(OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML"));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKodListesi), OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML")));
        sirket = std::make_unique<TD_Sirket>();
        // The global points at an object this fixture owns. TearDown has to clear it, or it would
        // dangle into the next test.
        D_Sirket = sirket.get();
        sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        sirket->Sirket_DB.connect();
        sirket->Sirket_DB.execute(
            QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN, EARSIV_KULLAN, TICARIUNVAN, "
                           "VERGINUMARASI, VERGIDAIRESI, ILI, ILCESI, IL, ILCE, ADR_CADDE, EMAIL) VALUES (1, 'ACME', 'Acme', 1, "
                           "1, ?, '1234567801', ?, ?, ?, ?, ?, 'Moda Caddesi', 'muhasebe@lumora.example')"),
            {U("Lumora Deneme Ticaret A.Ş."), U("Kadıköy"), U("İstanbul"), U("Kadıköy"), U("İstanbul"), U("Kadıköy")});
        sirket->Sirket_DB.Transaction().commit();
        // FATURA_NO_GUNCELLE=1 turns renumbering on: after a send the integrator's number is in
        // FATURA_NO and the number given at saving is in FATURA_NO_NURV.
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, VERGIKODU_OTV, FATURA_NO_GUNCELLE) "
                                "VALUES (1, 1, '0071', 1)"));
        calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1, ?, 'TR', 'ULKE')"),
                 {U("TÜRKİYE")});
        calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, INT_BIRIM_KODU) VALUES (1, 'Adet', 'NIU')"));
        c = hesap(QStringLiteral("C1"), U("Alıcı Gıda Ltd. Şti."),
                  {{"VERGI_NO", QStringLiteral("9876543210")}, {"VERGI_DR", U("Çankaya")}, {"ULKESI_1", U("Türkiye")},
                   {"IL1", QStringLiteral("Ankara")}, {"ILCE1", U("Çankaya")}, {"EFATURA_ADR_CADDE", U("Atatürk Bulvarı")},
                   {"EMAIL", QStringLiteral("alici@alici.example")}});
        s = stokKarti(QStringLiteral("S1"), QStringLiteral("Defter"));
        // The default state answer. Its number, GIB2026000000001, is what the tests expect to find
        // in FATURA_NO after a send.
        sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001"), 1300, U("Başarılı")}};
        // The %PDF start matters: an answer without it is treated as a PDF that is not ready, as
        // the "not a PDF" case shows.
        sen.PDF = "%PDF-1.4 deneme";
    }
    // The hooks are cleared first, then the sender goes before the company database it was set up
    // with. The integrator settings file is removed as well, because one case writes a customs
    // postbox there that would otherwise reach later tests.
    void TearDown() override {
        efatura::BilesenYap = nullptr;
        gib::MukellefKaynagi = nullptr;
        gonderici.reset();
        QFile::remove(EntegratorAyarDosyasi());
        sirket.reset();
        D_Sirket = nullptr;
        FaturaTest::TearDown();
    }
    // A sale saved with its e-document fields: kind, scenario, sending type.
    double kayitli(const QString& no, int tur, int senaryo = 1, int gondTipi = 1) {
        // Fills a new invoice through the form, saves it, then writes kind, scenario and sending
        // type straight into the row, so the row holds the values a case asks for whatever the
        // save made of them. Returns the key as a double; callers cast it to qint64 for the
        // sender.
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(no);
        f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
        f(h(), "EFATURA_KULLAN").setValue(1);
        f(h(), "EFATURA_TURU").setValue(tur);
        f(h(), "EFATURA_SENARYO").setValue(senaryo);
        f(h(), "EFATURA_GONDTIPI").setValue(gondTipi);
        f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS"));
        f(h(), "EFATURA_POSTA_KUTUSU").setValue(QStringLiteral("urn:mail:defaultpk@alici.example"));
        satir(s, 3, 10, 20);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value. A failed save is reported, and the test runs on.
        EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        const double kod = f(h(), "BLFTKODU").asFloat();
        // the e-document fields as the invoice form leaves them
        calistir(QStringLiteral("UPDATE FATURA SET EFATURA_TURU=?, EFATURA_SENARYO=?, EFATURA_GONDTIPI=? WHERE BLFTKODU=?"),
                 {tur, senaryo, gondTipi, kod});
        return kod;
    }
    // Builds a fresh sender on each call and destroys the previous one, so a reference from an
    // earlier call must not be used after the next. Settings rows, genel and the settings file
    // have to be prepared before the call, since SetComponent runs inside it.
    TEStatetSender_Lumora& hazir() {
        gonderici = std::make_unique<TEStatetSender_Lumora>();
        EXPECT_TRUE(gonderici->SetComponent(QStringLiteral("LUMORA"), 1, 2026, genel, sirket->Sirket_DB, g->Lumora_DB))
            << gonderici->KurulumHatasi.toStdString();
        return *gonderici;
    }
    // The column name is put into the SQL text because a placeholder cannot stand for an
    // identifier. Callers pass literals only.
    QVariant kolon(double kod, const char* ad) {
        return kaliciDeger(QStringLiteral("SELECT %1 FROM FATURA WHERE BLFTKODU=%2").arg(QLatin1String(ad)).arg(kod));
    }
    // A file that cannot be opened reads as empty, so a missing copy and an empty one look the
    // same to the caller.
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Picks the recorded requests by prefix. "SendInvoice:" selects one operation, while the bare
    // "Send" also takes in "SendEArchive:" and so counts sends of either kind.
    QStringList istekler(const char* onek) const {
        QStringList l;
        for (const QString& i : sen.Istekler)
            if (i.startsWith(QLatin1String(onek))) l << i;
        return l;
    }

    // Declared before gonderici, so that even without TearDown the reverse order of destruction
    // would end the sender before its database.
    std::unique_ptr<TD_Sirket> sirket;
    std::unique_ptr<TEStatetSender_Lumora> gonderici;
    double c = 0, s = 0;
    // Works both ways: a test sets the answers here before sending and reads the recorded requests
    // from it afterwards.
    StandInSenaryo sen;
};

TEST_F(EFaturaGonderici, SendsEInvoicesAndEArchiveInvoicesAndKeepsTheirCopyAndPDF) {
    StandInKur kur(sen);
    const struct {
        const char* ad;
        int tur, senaryo, gondTipi;
        const char* gonderim;  // the request's operation
        // Whether a PDF is expected to be fetched. Only the e-archive invoice with sending type 2
        // goes without one.
        bool pdf;
    } durumlar[] = {{"e-invoice", 1, 1, 1, "SendInvoice:", true},
                    {"e-archive on paper", 2, 1, 1, "SendEArchive:", true},
                    {"e-archive electronic", 2, 1, 2, "SendEArchive:", false}};
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The counts below are per invoice, so requests of the previous round must not remain.
        sen.Istekler.clear();
        const QString no = QStringLiteral("F-%1").arg(++n);
        const double kod = kayitli(no, d.tur, d.senaryo, d.gondTipi);
        const TSendStatus st = hazir().SendInovice(qint64(kod));
        EXPECT_TRUE(st.Sonuc) << st.Mesaj.toStdString();
        EXPECT_EQ(st.HataTuru, htOk);
        const QString guid = kolon(kod, "EFATURA_GUID").toString();
        EXPECT_EQ(st.GUID, guid);
        EXPECT_TRUE(GUIDGecerli(guid));
        ASSERT_EQ(istekler(d.gonderim).size(), 1);
        // A send request is recorded as operation, GUID, a bar and the recipient. The GUID must be
        // the one stored in the row.
        EXPECT_TRUE(istekler(d.gonderim)[0].startsWith(QLatin1String(d.gonderim) + guid + QLatin1Char('|')));
        if (d.tur == 1) {
            // An e-invoice is preceded by one registration check on the receiver's tax number, and
            // is addressed to the postbox saved on the invoice.
            EXPECT_EQ(istekler("CheckCustomer:"), QStringList{"CheckCustomer:9876543210"});
            EXPECT_EQ(istekler(d.gonderim)[0], QStringLiteral("SendInvoice:%1|urn:mail:defaultpk@alici.example").arg(guid));
        } else {
            // An e-archive invoice is addressed to the customer's e-mail from the customer card
            // instead of a postbox.
            EXPECT_EQ(istekler(d.gonderim)[0], QStringLiteral("SendEArchive:%1|alici@alici.example").arg(guid));
        }
        // the write-back of the component, renumbered
        EXPECT_EQ(kolon(kod, "EFATURA_DURUM").toInt(), 2);
        EXPECT_EQ(kolon(kod, "FATURA_NO").toString(), QStringLiteral("GIB2026000000001"));
        // The number from saving is kept: the first round turns F-1 into GIB2026000000001 in
        // FATURA_NO and leaves F-1 here.
        EXPECT_EQ(kolon(kod, "FATURA_NO_NURV").toString(), no);
        // the sent text kept under its GUID
        const QByteArray kopya = oku(gonderici->GidenDosyasi(guid));
        EXPECT_FALSE(kopya.isEmpty());
        EXPECT_TRUE(kopya.contains(guid.toUtf8()));
        if (d.pdf) {
            EXPECT_EQ(st.PDFFile, sen.PDF);
            EXPECT_EQ(st.PDFFileName, gonderici->PDFDosyasi(guid));
            EXPECT_EQ(istekler("GetInvoicePDF:").size(), 1);
        } else {
            EXPECT_TRUE(st.PDFFile.isEmpty());
            EXPECT_TRUE(st.Mesaj.isEmpty()) << "no PDF message for an electronic e-archive invoice";
            EXPECT_EQ(istekler("GetInvoicePDF:").size(), 0);
        }
    }
}

// Each row sets up one condition and names the status it must end with. Whether a request went out
// is checked apart from the result: an error answer fails after the send was recorded, while a
// hang-up fails with no send recorded.
TEST_F(EFaturaGonderici, RefusesAndFailuresEndWithTheirStatusAndNothingWrongStored) {
    StandInKur kur(sen);
    // The setting holds the last day of support, and that day still counts: with today's date the
    // invoice goes out, with yesterday's it is refused before a send.
    const QString dun = bugun.addDays(-1).toString(QStringLiteral("d.MM.yyyy"));
    const struct {
        const char* ad;
        int tur, senaryo;
        // May be empty for cases that need no preparation, so the loop tests it before calling;
        // calling an empty std::function would throw.
        std::function<void(StandInSenaryo&)> ayarla;
        bool sonuc;
        THataTuru hata;
        // Compared with startsWith, so a row that leaves this empty does not check the message at
        // all.
        QString mesaj;  // the start of the status message
        bool gonderildi;
    } durumlar[] = {
        {"support ends today", 1, 1, [&](StandInSenaryo&) { genel.ServerSettings = {"DTP=" + bugun.toString("d.MM.yyyy")}; },
         true, htOk, {}, true},
        {"support ended yesterday", 1, 1, [&](StandInSenaryo&) { genel.ServerSettings = {"DTP=" + dun}; }, false,
         htGonderimHatasi, U("Bu entegratör artık desteklenmemektedir.\r\nSon geçerlilik tarihi : "), false},
        {"kind 0", 0, 1, {}, false, htGonderimHatasi, U("Bu e-belge türü gönderilemez."), false},
        {"kind 3", 3, 1, {}, false, htGonderimHatasi, U("Bu e-belge türü gönderilemez."), false},
        {"receiver not registered", 1, 2, [](StandInSenaryo& s) { s.Kayitli = false; }, false, htGonderimHatasi,
         U("Aşağıda belirtilen firma/kişi e-Fatura sistemine kayıtlı değildir.Lütfen kontrol ediniz.\r\n\r\nAlıcı Gıda "
           "Ltd. Şti."),
         false},
        {"error answer", 2, 1, [](StandInSenaryo& s) {
             s.Sonuc = TProcessState::Error;
             s.SonucAciklama = U("Zarf reddedildi");
         },
         false, htGonderimHatasi, U("Zarf reddedildi"), true},
        {"no answer", 2, 1, [](StandInSenaryo& s) { s.SonucYok = true; }, false, htGonderimHatasi,
         U("Dönüş değeri bulunamadı."), true},
        {"hang-up", 1, 1, [](StandInSenaryo& s) { s.Kapanir = true; }, false, htBaglantiHatasi,
         U("Sunucu bağlantıyı kapattı."), false},
        {"export without customs postbox", 1, 3, {}, false, htGonderimHatasi,
         U("Gümrük posta kutusu ayarlanmamış: EEntegrator.ini [EBelge] GumrukPostaKutusuIhracat"), false},
        {"export with its customs postbox set goes on to the build", 1, 3,
         [](StandInSenaryo&) {
             // The file stays in place for the remaining rows, so the case without a customs
             // postbox has to come before this one. The expected error changes from
             // htGonderimHatasi to htEksikBilgi, which shows that the postbox check was passed and
             // a later step stopped the invoice.
             testdb::LoopbackSoap::writeEntegratorIni(QFileInfo(EntegratorAyarDosyasi()).absolutePath(), "EBelge",
                                                      {{"GumrukPostaKutusuIhracat", "urn:mail:ihracatpk@gtb.example"}});
         },
         false, htEksikBilgi, {}, false},
        {"not a PDF", 1, 1, [](StandInSenaryo& s) { s.PDF = "<html>hata</html>"; }, true, htOk,
         U("PDF dosyası entegratör tarafından henüz hazırlanmadı."), true},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Clears both the answers and the recorded requests of the previous case. This also drops
        // what SetUp had put there, so the state answer and the PDF are set again below.
        sen = {};
        sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001")}};
        sen.PDF = "%PDF-1.4 deneme";
        // Without this the expired support date of the second case would refuse the cases after
        // it.
        genel.ServerSettings.clear();
        // Runs before hazir, so the sender is set up with the changed settings.
        if (d.ayarla) d.ayarla(sen);
        const double kod = kayitli(QStringLiteral("R-%1").arg(++n), d.tur, d.senaryo);
        const TSendStatus st = hazir().SendInovice(qint64(kod));
        EXPECT_EQ(st.Sonuc, d.sonuc) << st.Mesaj.toStdString();
        EXPECT_EQ(st.HataTuru, d.hata);
        EXPECT_TRUE(st.Mesaj.startsWith(d.mesaj)) << st.Mesaj.toStdString();
        EXPECT_EQ(istekler("Send").size(), d.gonderildi ? 1 : 0);
        if (!d.sonuc) {
            // EFATURA_DURUM 2 marks a sent invoice, and a failed send must not leave it behind.
            // Other values are not pinned down here.
            EXPECT_NE(kolon(kod, "EFATURA_DURUM").toInt(), 2);
        }
        if (QString::fromUtf8(d.ad) == "not a PDF") {
            EXPECT_TRUE(st.PDFFile.isEmpty());
            EXPECT_FALSE(QFile::exists(gonderici->PDFDosyasi(st.GUID))) << "a broken answer is not kept as the PDF";
        }
    }
}

TEST_F(EFaturaGonderici, ASecondSendKeepsTheFirstCopy) {
    StandInKur kur(sen);
    const double kod = kayitli(QStringLiteral("X-1"), 1);
    TSendStatus st = hazir().SendInovice(qint64(kod));
    ASSERT_TRUE(st.Sonuc) << st.Mesaj.toStdString();
    {
        // The kept copy is replaced by a marker text. If the second send wrote the file again, the
        // marker would be gone. The block closes the file, and so flushes it, before that send.
        QFile f(gonderici->GidenDosyasi(st.GUID));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("ilk kopya");
    }
    // Goes through the same sender, not a new one from hazir. The last check uses the GUID of this
    // second send, so it would also fail if the invoice had been given a new GUID.
    st = gonderici->SendInovice(qint64(kod));
    ASSERT_TRUE(st.Sonuc) << st.Mesaj.toStdString();
    EXPECT_EQ(oku(gonderici->GidenDosyasi(st.GUID)), "ilk kopya");
}

TEST_F(EFaturaGonderici, StateQueryAndManualApprovalByAGuidInItsOwnForm) {
    StandInKur kur(sen);
    const double kod = kayitli(QStringLiteral("M-1"), 1);
    // Hides the fixture's own g, the one hazir takes the year database from, for the rest of this
    // test.
    TEStatetSender_Lumora& g = hazir();
    // Written in upper case on purpose for the comparison further down: the stored GUID must equal
    // it letter for letter.
    const QString guid = QStringLiteral("5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6A");
    sen.DurumYok = true;
    TFaturaDurum d = g.FaturaDurumSorgulama(1, guid);
    EXPECT_FALSE(d.Sonuc);
    EXPECT_EQ(d.Mesaj, U("Fatura bulunamadı."));
    sen.DurumYok = false;
    sen.SorguKodu = 1300;
    sen.SorguAciklama = U("Başarıyla tamamlandı");
    // The first argument is the kind, and 2 sends the query to the e-archive operation. The
    // answered code 1300 comes back unchanged in InvState.
    d = g.FaturaDurumSorgulama(2, guid);
    EXPECT_TRUE(d.Sonuc);
    EXPECT_EQ(d.InvState, 1300);
    EXPECT_EQ(istekler("CheckEArchiveState:"), QStringList{"CheckEArchiveState:" + guid});

    // a GUID that is no GUID reaches neither the integrator nor a file name
    for (const QString& kotu : {QStringLiteral("../../x"), QStringLiteral("5B1E0C9A' OR 1=1 --"), QString()}) {
        // Emptied each round, so the check that nothing was requested covers this GUID alone.
        sen.Istekler.clear();
        TSendStatus st;
        g.ManeulFaturaOnayla(qint64(kod), kotu, false, st);
        EXPECT_FALSE(st.Sonuc);
        EXPECT_EQ(st.HataTuru, htFaturaBulunamadi);
        EXPECT_TRUE(st.Mesaj.startsWith(U("Geçersiz GUID: "))) << st.Mesaj.toStdString();
        EXPECT_TRUE(sen.Istekler.isEmpty());
    }
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000077")}};
    TSendStatus st;
    // Approval with a valid GUID writes the row as a send does: state 2, the answered number in
    // FATURA_NO, and M-1 moved to FATURA_NO_NURV.
    g.ManeulFaturaOnayla(qint64(kod), guid, false, st);
    EXPECT_TRUE(st.Sonuc) << st.Mesaj.toStdString();
    EXPECT_EQ(kolon(kod, "EFATURA_GUID").toString(), guid);
    EXPECT_EQ(kolon(kod, "EFATURA_DURUM").toInt(), 2);
    EXPECT_EQ(kolon(kod, "FATURA_NO").toString(), QStringLiteral("GIB2026000000077"));
    EXPECT_EQ(kolon(kod, "FATURA_NO_NURV").toString(), QStringLiteral("M-1"));
}

TEST_F(EFaturaGonderici, AnIntegratorWithoutAdapterOrAFailedSetupSendsNothingAndSaysWhy) {
    {
        StandInKur kur(sen, {IT_DTP});
        const double kod = kayitli(QStringLiteral("N-1"), 1);
        const TSendStatus st = hazir().SendInovice(qint64(kod));
        EXPECT_FALSE(st.Sonuc);
        EXPECT_EQ(st.HataTuru, htBaglantiHatasi);
        EXPECT_EQ(st.Mesaj, U("DTP entegratörü bu sürümde kurulu değil."));
        EXPECT_NE(kolon(kod, "EFATURA_DURUM").toInt(), 2);
    }
    StandInKur kur(sen);
    const double kod = kayitli(QStringLiteral("N-2"), 1);
    // The invoice is saved first; closing the company database then makes SetComponent fail. hazir
    // is not used because it expects the setup to succeed.
    sirket->Sirket_DB.disconnect();
    gonderici = std::make_unique<TEStatetSender_Lumora>();
    EXPECT_FALSE(gonderici->SetComponent(QStringLiteral("LUMORA"), 1, 2026, genel, sirket->Sirket_DB, g->Lumora_DB));
    EXPECT_TRUE(gonderici->KurulumHatasi.startsWith(U("e-Fatura gönderimi hazırlanamadı: ")));
    const TSendStatus st = gonderici->SendInovice(qint64(kod));
    EXPECT_FALSE(st.Sonuc);
    // After a failed setup, sending repeats the setup message and makes no request.
    EXPECT_EQ(st.Mesaj, gonderici->KurulumHatasi);
    EXPECT_TRUE(sen.Istekler.isEmpty());
}

} // namespace

namespace {

TEST_F(EFaturaGonderici, TheInvoiceFormsSendGoesThroughTheSenderByTheKey) {
    StandInKur kur(sen);
    // Matches BLSIRKETKODU 1 of the company row inserted in SetUp. It is a global, so it is set
    // back to 0 at the end.
    SeciliSirketKodu = 1;
    const double kod = kayitli(QStringLiteral("G-1"), 1);
    kayitli(QStringLiteral("G-1B"), 1);  // another invoice: only the one of the key goes
    const double ikinci = kayitli(QStringLiteral("G-2"), 1, 2);
    EFaturaBileseniKaydet();
    // Saving may have left messages of its own, and the list is compared as a whole below.
    mesajlar.clear();
    FaturaEBelge.Gonder(QStringLiteral("G-1"), qint64(kod));
    EXPECT_EQ(istekler("SendInvoice:").size(), 1);
    EXPECT_EQ(kolon(kod, "EFATURA_DURUM").toInt(), 2);
    EXPECT_EQ(mesajlar, QStringList{U("G-1 numaralı fatura gönderildi.")});
    // a refusal is told
    sen.Kayitli = false;
    mesajlar.clear();
    FaturaEBelge.Gonder(QStringLiteral("G-2"), qint64(ikinci));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("G-2 numaralı fatura gönderilemedi.\r\nAşağıda belirtilen firma/kişi")))
        << mesajlar[0].toStdString();
    SeciliSirketKodu = 0;
}

} // namespace

namespace {

// The same state can be final or waiting depending on the scenario: 33 is final for scenarios 1
// and 3 but waiting for 2 and for an empty one. With an empty scenario, state 1 is final.
TEST_F(EFaturaGonderici, ModeConditionsPlaceEveryScenarioIncludingEmptyAndOlderOnes) {
    const struct {
        QVariant senaryo;
        int durum;
        int mod;  // 2 waiting for a final state, 3 final
    } durumlar[] = {{1, 33, 3},        {2, 33, 2},    {QVariant(), 33, 2}, {5, 1300, 2},
                    {QVariant(), 1, 3}, {2, 1300, 2}, {0, 54, 3},          {3, 33, 3}};
    QList<double> kodlar;
    int n = 0;
    for (const auto& d : durumlar) {
        const double kod = kayitli(QStringLiteral("D-%1").arg(++n), 1);
        // An empty scenario is bound as a typed integer null, so the column really becomes NULL
        // instead of 0, which is a case of its own in the table.
        calistir(QStringLiteral("UPDATE FATURA SET EFATURA_DURUM=2, EFATURA_SENARYO=?, EFATURA_GIB_DURUM=? WHERE BLFTKODU=?"),
                 {d.senaryo.isValid() ? d.senaryo : QVariant(QMetaType(QMetaType::Int)), d.durum, kod});
        kodlar << kod;
    }
    for (int mod : {2, 3}) {
        // Comparing whole lists in both modes proves that each invoice lands in its own mode and
        // not in the other. The order matches because the query sorts by key and the invoices were
        // saved one after another.
        QList<double> beklenen, bulunan;
        for (int i = 0; i < kodlar.size(); ++i)
            if (durumlar[i].mod == mod) beklenen << kodlar[i];
        db::Statement st(g->Lumora_DB);
        // The condition is appended to a finished WHERE clause, so it has to bring its own
        // connective, refer to the alias F, and may be empty, as it is for mode 1.
        st.prepare(QStringLiteral("SELECT BLFTKODU FROM FATURA F WHERE F.BLFTKODU > 0 ") + EFaturaDurumSarti(mod) +
                   QStringLiteral(" ORDER BY BLFTKODU"));
        st.execute();
        while (st.fetch()) bulunan << st.value(0).toDouble();
        st.close();
        EXPECT_EQ(bulunan, beklenen) << "mode " << mod;
    }
    EXPECT_TRUE(EFaturaDurumSarti(1).isEmpty());
}

TEST_F(EFaturaGonderici, ARunOfThreeWithTheSecondFailingSendsTheOthersAndListsTheFailure) {
    StandInKur kur(sen);
    // A braced list is evaluated from left to right, so the invoices are saved in the order S-1,
    // S-2, S-3. S-2 has kind 0, which the sender refuses.
    const QList<qint64> kodlar{qint64(kayitli(QStringLiteral("S-1"), 1)), qint64(kayitli(QStringLiteral("S-2"), 0)),
                               qint64(kayitli(QStringLiteral("S-3"), 2))};
    calistir(QStringLiteral("UPDATE EFATURA_AYAR SET FATURA_NO_GUNCELLE=0"));
    // Here c is the outcome of the run and hides the customer key of the fixture. Two sends and
    // one listed failure are expected, and Son is the status of the last invoice, S-3, so it
    // reports success despite the failure before it.
    const TGonderimCalismasi c = EFaturalariGonder(hazir(), kodlar);
    EXPECT_EQ(c.Gonderilen, 2);
    EXPECT_EQ(c.Hatalar, QStringList{U("S-2: Bu e-belge türü gönderilemez.")});
    EXPECT_TRUE(c.Son.Sonuc);
    EXPECT_EQ(istekler("Send").size(), 2);
    EXPECT_EQ(kolon(double(kodlar[0]), "EFATURA_DURUM").toInt(), 2);
    EXPECT_NE(kolon(double(kodlar[1]), "EFATURA_DURUM").toInt(), 2);
    EXPECT_EQ(kolon(double(kodlar[2]), "EFATURA_DURUM").toInt(), 2);
}

} // namespace
