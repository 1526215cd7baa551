// The service and transport roads into the invoice form, through what the
// service module registers (here the test's own buffers and slips): a service
// conversion refused without it and taken with it; transport slips invoiced
// one invoice per receiver, quantities as the slip has them, linked only by
// the invoice's save and never by a cancelled one.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/MemDataSet.h"

#include <map>

namespace {

using namespace faturaformfx;

// Base for both kinds of intake. The tests hand their data over through the global Kopya variables
// and the callbacks in FaturaBaglari, which the form reads when formda opens it, so everything has
// to be filled before that call.
class FaturaServisNakliye : public FaturaFormTest {
protected:
    // The globals outlive a test, and the callbacks in FaturaBaglari hold references to a test's
    // local buffers or to the fixture itself. Both are dropped here, so the next test starts with
    // no pending copy and no callback into destroyed objects. The base's teardown runs last.
    void TearDown() override {
        FaturaBaglari = {};
        NakliyeFaturalama = false;
        KopyaFisVar = false;
        KopyaKaynak.clear();
        KopyaCariKodu.clear();
        KopyaServisNotu1.clear();
        KopyaServisNotu2.clear();
        for (QString* t : {&KopyaServisNolari, &KopyaServisTarihleri, &ServisKopyaNotu}) t->clear();
        KopyaServisTarihi = QDate();
        KopyaPazarlamaciKodu = 0;
        FaturaFormTest::TearDown();
    }
    // Defines the columns and opens the buffer, so it comes before the first appendRecord. The
    // order of the list is the order in which appendRecord takes its values. Strings get 60
    // characters, wide enough for texts longer than the invoice's own column.
    static void alanlar(db::MemDataSet& d, std::initializer_list<std::pair<const char*, db::FieldType>> a) {
        for (const auto& [n, t] : a) d.addField(QString::fromLatin1(n), t, t == db::FieldType::String ? 60 : 0);
        d.open();
    }
};

// The same request is made twice, first with no callback registered and then with one. Only the
// registration differs, so the message, the line count and the closing call can each be compared
// with kayitli.
TEST_F(FaturaServisNakliye, AServiceConversionIsRefusedWithoutTheServiceModuleAndTakenWithIt) {
    for (const bool kayitli : {false, true}) {
        SCOPED_TRACE(kayitli ? "registered" : "not registered");
        mesajlar.clear();
        // The buffers live for one round only and the callback below captures them by reference,
        // so the reset at the end of the round must stay inside the loop.
        db::MemDataSet baslik, satir, kur, seri;
        alanlar(baslik, {{"ACIKLAMA", db::FieldType::String}, {"OZEL_KODU", db::FieldType::String}});
        baslik.appendRecord({U("Servis işçiliği"), QStringLiteral("SRV")});
        alanlar(satir, {{"BLSNKODU", db::FieldType::Float}, {"BLSTKODU", db::FieldType::Float},
                        {"STOKKODU", db::FieldType::String}, {"CINSI", db::FieldType::String},
                        {"MIKTARI", db::FieldType::Float}, {"KPB_FIYAT", db::FieldType::Float}});
        // The leading 1 is the line's key in the slip, which the serial's BLSHKODU points to, so
        // SN-7 belongs to KALEM. The second line has no stock key or code and stands for labour,
        // which must be taken as well.
        satir.appendRecord({1, ilkStok, QStringLiteral("KALEM"), QStringLiteral("Kalem"), 2.0, 10.0});
        satir.appendRecord({2, QVariant(), QString(), U("İşçilik"), 1.5, 40.0});
        // The rate table is open but stays empty, so this round also covers an intake without any
        // rates.
        alanlar(kur, {{"DVZBRM", db::FieldType::String}, {"DVZ_ALIS", db::FieldType::Float}});
        alanlar(seri, {{"BLSHKODU", db::FieldType::Float}, {"SERINO", db::FieldType::String}});
        seri.appendRecord({1, QStringLiteral("SN-7")});
        bool kapandi = false;
        if (kayitli)
            FaturaBaglari.ServisTamponlari = [&] {
                // The last member is a function the form is to call itself; kapandi records that
                // it did, and it must stay false when nothing is registered.
                return TServisTamponlari{&baslik, &satir, &kur, &seri, [&] { kapandi = true; }};
            };
        KopyaFisVar = true;
        KopyaKaynak = QStringLiteral("SERVIS");
        KopyaCariKodu = QStringLiteral("ALICI");
        ServisKopyaNotu = QStringLiteral("Servis Tarihi : 20.01.2026; ");
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            (void)f;
            db::DataSet& l = D_Fatura->FaturaHr_T;
            // The request is used up in both rounds: a refused conversion must not stay pending
            // for the next form.
            EXPECT_FALSE(KopyaFisVar);
            EXPECT_EQ(mesajlar.contains(U("Bu belgeden faturaya aktarım yapılamıyor: servis modülü bulunmuyor.")),
                      !kayitli);
            ASSERT_EQ(l.recordCount(), kayitli ? 2 : 0);
            EXPECT_EQ(kapandi, kayitli);
            // Leaves only the lambda; the loop goes on to its second round. The checks below need
            // lines, and a refused conversion has none.
            if (!kayitli) return;
            EXPECT_EQ(m(h(), "ACIKLAMA"), U("Servis işçiliği"));
            EXPECT_EQ(m(h(), "OZEL_KODU"), QStringLiteral("SRV"));
            EXPECT_EQ(m(h(), "NOT2"), QStringLiteral("Servis Tarihi : 20.01.2026; "));
            l.first();
            EXPECT_EQ(m(l, "STOKKODU"), QStringLiteral("KALEM"));
            EXPECT_EQ(D_Fatura->Seri_T.recordCount(), 1);
            EXPECT_EQ(m(D_Fatura->Seri_T, "SERINO"), QStringLiteral("SN-7"));
            // The serial has to follow the invoice line's own new key, not the slip's key 1. The
            // line dataset must still stand on its first row here, so this comes before last().
            EXPECT_EQ(D_Fatura->Seri_T.fieldByName(QStringLiteral("BLFHKODU")).asFloat(),
                      l.fieldByName(QStringLiteral("BLSRKODU")).asFloat());
            l.last();
            // A fractional quantity has to arrive unrounded.
            EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("MIKTARI")).asFloat(), 1.5);
        });
        // Runs before the round's buffers are destroyed, while the callback still refers to them.
        FaturaBaglari = {};
    }
}

// The copy tables as the slip card and the bulk invoicing fill them: a single
// slip hands over its note, the bulk its slip numbers and dates. Each
// invoice takes the account, salesperson, header (a text cut to the
// invoice's column), lines, rates and the serials of lines 1 and 3, and is
// saved; the texts are emptied once read, so the second invoice shows no
// note of the first.
TEST_F(FaturaServisNakliye, TheServiceIntakeFillsTheInvoiceAndLeavesNoNoteForTheNextOne) {
    stok("SILGI", "Silgi", {{"FIYAT_SATIS1", 3.0}, {"KDV", 20.0}});
    // The salesperson's account key is kept, as the request passes the key and the stored invoice
    // is compared with it in PAZ_PERSONELK.
    const double paz = cari("PAZ1", "Satis Temsilcisi", {{"PAZ_KULLAN", "1"}, {"ADI", QStringLiteral("Ayse")},
                                                           {"SOYADI", QStringLiteral("Kaya")}});
    db::MemDataSet baslik, satir, kur, seri;
    // the slip's note is longer than the invoice's
    alanlar(baslik, {{"ACIKLAMA", db::FieldType::String}, {"OZEL_KODU", db::FieldType::String},
                     {"NOT1", db::FieldType::String}});
    // This text has 53 characters: it fits the buffer's 60, but the invoice keeps only the first
    // 30, ending at "ile". The assertion below guards the sample, because with 30 characters or
    // fewer the later check would pass without any cut.
    const QString not1 = U("Cihaz kutusu ve şarj aleti ile birlikte teslim alındı");
    ASSERT_GT(not1.size(), 30);
    alanlar(satir, {{"BLSNKODU", db::FieldType::Float}, {"BLSTKODU", db::FieldType::Float},
                    {"STOKKODU", db::FieldType::String}, {"CINSI", db::FieldType::String},
                    {"MIKTARI", db::FieldType::Float}, {"KPB_FIYAT", db::FieldType::Float},
                    {"KDV_ORANI", db::FieldType::Float}});
    alanlar(kur, {{"DVZBRM", db::FieldType::String}, {"DVZ_ALIS", db::FieldType::Float},
                  {"DVZ_SATIS", db::FieldType::Float}});
    alanlar(seri, {{"BLSHKODU", db::FieldType::Float}, {"SERINO", db::FieldType::String},
                   {"MARKASI", db::FieldType::String}});
    // One registration serves both invoices, since the buffers are declared outside the loop and
    // only refilled. The closing function is left empty, so the intake must also work without one.
    FaturaBaglari.ServisTamponlari = [&] { return TServisTamponlari{&baslik, &satir, &kur, &seri, {}}; };
    const double silgi = sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU = 'SILGI'")).toDouble();
    // The order of the cases matters: the bulk case has an empty note, so a note left over from
    // the single slip would show up in its NOT2. In the bulk case the slip numbers go to IRS_NO,
    // the date to IRS_TARIHI and the list of dates to NOT2. Each list loses one trailing space, so
    // "SV-1  SV-2  " is stored as "SV-1  SV-2 ", with the double space inside kept.
    const struct {
        const char *ad, *no;
        const char *nolar, *tarihler, *notu;
        QDate tarih;
        const char *irsNo, *irsTarihi, *not2;
    } durumlar[] = {
        {"a single slip", "SF-1", "", "", "Servis Fiş No : SV-1; Geliş Tarihi : 01.03.2026", QDate(), "", "",
         "Servis Fiş No : SV-1; Geliş Tarihi : 01.03.2026"},
        {"the bulk, after it", "SF-2", "SV-1  SV-2  ", "01.03.2026  05.03.2026  ", "", QDate(2026, 3, 1), "SV-1  SV-2 ",
         "2026-03-01", "01.03.2026  05.03.2026 "},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Without this the second invoice would get the first one's rows as well: six lines
        // instead of three.
        for (db::MemDataSet* t : {&baslik, &satir, &kur, &seri}) t->emptyDataSet();
        baslik.appendRecord({U("Servis işçiliği"), QStringLiteral("SRV"), not1});
        satir.appendRecord({1, ilkStok, QStringLiteral("KALEM"), QStringLiteral("Kalem"), 2.0, 10.0, 20.0});
        satir.appendRecord({2, QVariant(), QString(), U("İşçilik"), 1.0, 40.0, 20.0});
        satir.appendRecord({3, silgi, QStringLiteral("SILGI"), QStringLiteral("Silgi"), 1.0, 3.0, 20.0});
        kur.appendRecord({QStringLiteral("USD"), 30.0, 31.0});
        for (auto [bag, no] : {std::pair{1, "S1"}, std::pair{1, "S2"}, std::pair{3, "S3"}})
            seri.appendRecord({bag, QString::fromLatin1(no), QStringLiteral("Marka")});
        KopyaFisVar = true;
        KopyaKaynak = QStringLiteral("SERVIS");
        // Given in lower case with the dotless Turkish ı, while the account is stored as ALICI;
        // the invoice must carry the stored spelling.
        KopyaCariKodu = U("alıcı");
        KopyaPazarlamaciKodu = paz;
        KopyaServisNolari = QString::fromLatin1(d.nolar);
        KopyaServisTarihleri = QString::fromLatin1(d.tarihler);
        ServisKopyaNotu = U(d.notu);
        KopyaServisTarihi = d.tarih;
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
            EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("ALICI"));
            EXPECT_EQ(m(h(), "NOT2"), U(d.not2));
            // Checked while the form is still open and before the save, so it is the reading of
            // the texts that must empty them, not the save or the closing.
            for (const QString* t : {&KopyaServisNolari, &KopyaServisTarihleri, &ServisKopyaNotu})
                EXPECT_TRUE(t->isEmpty()) << t->toStdString();
            EXPECT_FALSE(KopyaServisTarihi.isValid());
            f.DBEditFATURA_NO->setFocus();
            QTest::keyClicks(f.DBEditFATURA_NO, QString::fromLatin1(d.no));
            QApplication::setActiveWindow(&f);
            tus(f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        const QVariantList no{QString::fromLatin1(d.no)};
        // In SQL a NULL in a concatenation makes the whole result NULL, so the two columns that
        // stay empty for a single slip are wrapped in COALESCE. That case then reads "ALICI|||"
        // followed by the note, the header text and 1.
        EXPECT_EQ(sql(QStringLiteral("SELECT CARIKODU || '|' || COALESCE(IRS_NO, '') || '|' || "
                                     "COALESCE(CAST(IRS_TARIHI AS VARCHAR(10)), '') || '|' || NOT2 || '|' || "
                                     "ACIKLAMA || '|' || PAZ_KULLAN FROM FATURA WHERE FATURA_NO = ?"),
                      no)
                      .toString(),
                  QStringLiteral("ALICI|") + QString::fromLatin1(d.irsNo) + '|' + QString::fromLatin1(d.irsTarihi) + '|' +
                      U(d.not2) + U("|Servis işçiliği|1"));
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT PAZ_PERSONELK FROM FATURA WHERE FATURA_NO = ?"), no).toDouble(), paz);
        EXPECT_EQ(sql(QStringLiteral("SELECT NOT1 FROM FATURA WHERE FATURA_NO = ?"), no).toString(), not1.left(30));
        // The inner query sorts by the line key, so the list shows the slip's line order. The
        // labour line has no stock code and starts with a bare colon.
        EXPECT_EQ(sql(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT COALESCE(H.STOKKODU, '') || ':' || H.CINSI || ':' || "
                                     "CAST(H.MIKTARI AS INTEGER) AS K FROM FATURAHR H JOIN FATURA F ON F.BLFTKODU = "
                                     "H.BLFTKODU WHERE F.FATURA_NO = ? ORDER BY H.BLSRKODU)"),
                      no)
                      .toString(),
                  U("KALEM:Kalem:2,:İşçilik:1,SILGI:Silgi:1"));
        EXPECT_EQ(sql(QStringLiteral("SELECT LIST(K.DVZBRM || ':' || CAST(K.DVZ_ALIS AS INTEGER), ',') FROM FATURAKUR K "
                                     "JOIN FATURA F ON F.BLFTKODU = K.BLFTKODU WHERE F.FATURA_NO = ?"),
                      no)
                      .toString(),
                  QStringLiteral("USD:30"));
        // The serial buffer has no stock code column, so the code in front of each serial can only
        // come from the line it was attached to.
        EXPECT_EQ(sql(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT S.STOKKODU || ':' || S.SERINO || ':' || S.MARKASI AS K "
                                     "FROM SERINO_FATURA S JOIN FATURA F ON F.BLFTKODU = S.BLFTKODU WHERE F.FATURA_NO = ? "
                                     "ORDER BY S.SERINO)"),
                      no)
                      .toString(),
                  QStringLiteral("KALEM:S1:Marka,KALEM:S2:Marka,SILGI:S3:Marka"));
    }
}

// The slips the transport module offers, with their item lines; the link
// statement runs on the save's transaction.
class FaturaNakliye : public FaturaServisNakliye {
protected:
    // A failed assertion in the base's SetUp only returns from that function, hence the check
    // before going on. The callbacks registered here read the fixture's members when they are
    // called, so a test may still add slips or change kart until it calls faturala.
    void SetUp() override {
        FaturaServisNakliye::SetUp();
        if (HasFatalFailure()) return;
        ayar("SF_FTOTONO", QStringLiteral("1"));
        ikinci = cari("SATAN", "Satan Ltd");
        // fisEkle fills these thirteen columns by position; a column added or moved here needs the
        // same change there.
        alanlar(fis, {{"BLNKKODU", db::FieldType::Float}, {"FIS_NO", db::FieldType::String},
                      {"ALC_BLCRKODU", db::FieldType::Float}, {"ALC_UNVANI", db::FieldType::String},
                      {"ALC_ADISOYADI", db::FieldType::String}, {"GON_ALAN", db::FieldType::Integer},
                      {"BLFTKODU", db::FieldType::Float}, {"CARIHRK_ISLE", db::FieldType::String},
                      {"OTO_HESAP", db::FieldType::Integer}, {"NAK_UCRETI", db::FieldType::Float},
                      {"DVZ_NAKUCR", db::FieldType::Float}, {"DVZKUL", db::FieldType::String},
                      {"DVZBRM", db::FieldType::String}});
        alanlar(kalem, {{"CINSI", db::FieldType::String}, {"MIKTARI", db::FieldType::Float},
                        {"FIYATI", db::FieldType::Float}});
        FaturaBaglari.NakliyeFisleri = [this] {
            // The function at the end reloads the item buffer for the slip on which fis currently
            // stands. A slip without an entry in kalemler gets an empty list, as the map's
            // operator[] creates one.
            return TNakliyeFisleri{&fis, kart, &kalem, [this] {
                                       kalem.emptyDataSet();
                                       for (const auto& k : kalemler[fis.fieldByName(QStringLiteral("BLNKKODU")).asInteger()])
                                           kalem.appendRecord(k);
                                   }};
        };
        // In these tests nothing else writes BLFTKODU into NAKLIYE, so a slip found unlinked
        // afterwards means that no link was made or that it was rolled back with the save.
        FaturaBaglari.NakliyeBagla = [](double Fatura, const QList<double>& Fisler) {
            for (double f : Fisler)
                D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE NAKLIYE SET BLFTKODU = ? WHERE BLNKKODU = ?"),
                                           {Fatura, f});
        };
    }
    // Each slip is needed twice: in the buffer offered to the form and as a row in NAKLIYE.
    // Without the table row the link's UPDATE would match nothing and baglar would report no
    // invoice.
    void fisEkle(int no, double alici, const QString& islenmis, int otoHesap, double ucret) {
        fis.appendRecord({no, QStringLiteral("N-%1").arg(no), alici, QStringLiteral("Unvan %1").arg(no),
                          QStringLiteral("Yetkili %1").arg(no), 1, 0, islenmis, otoHesap, ucret, 0.0, "0", QString()});
        // the year schema's slip table: its key, number and date are required
        calistir(QStringLiteral("INSERT INTO NAKLIYE (BLNKKODU, FIS_NO, TARIHI) VALUES (?, ?, '2026-01-31')"),
                 {no, QStringLiteral("N-%1").arg(no)});
    }
    // The slips' invoices: slip -> the invoice's account code (empty: none).
    std::map<int, QString> baglar() {
        // Counts from 1 to the number of slips, so tests must number them without gaps. The LEFT
        // JOIN keeps the row of an unlinked slip, whose account code then reads as an empty text.
        std::map<int, QString> b;
        for (int no = 1; no <= fis.recordCount(); ++no)
            b[no] = sql(QStringLiteral("SELECT F.CARIKODU FROM NAKLIYE N LEFT JOIN FATURA F ON F.BLFTKODU = N.BLFTKODU "
                                       "WHERE N.BLNKKODU = ?"),
                        {no})
                        .toString();
        return b;
    }
    // The flag makes the form do the invoicing as it opens, so slips, kart and any queued answers
    // must be set before this call. The closing message is expected even if an invoice was
    // declined on the way, and the flag must be down again by then.
    void faturala() {
        NakliyeFaturalama = true;
        formda("YurtiSat1", [&](TK_FaturaF&) {
            EXPECT_TRUE(mesajlar.contains(U("Nakliye fişi faturalandırma işlemi tamamlanmıştır.")))
                << mesajlar.join('|').toStdString();
            EXPECT_FALSE(NakliyeFaturalama);
        });
    }
    db::MemDataSet fis, kalem;
    // Item rows by slip number, each holding CINSI, MIKTARI and FIYATI in the order of the kalem
    // columns.
    std::map<int, QList<QVariantList>> kalemler;
    // False offers the slips as a list, true as the single slip of the card.
    bool kart = false;
    double ikinci = 0;
};

TEST_F(FaturaNakliye, TheListsSlipsBecomeOneInvoicePerReceiverWithTheirQuantitiesAsTheyAre) {
    // Slip 1 has OTO_HESAP 1 and is invoiced by its two items; slips 2 and 3 have 0 and bring one
    // fee line each. ALICI therefore gets 2 + 1 = 3 lines on one invoice, and SATAN a second
    // invoice with the single fee of 30.
    fisEkle(1, ilkCari, "0", 1, 0);
    kalemler[1] = {{U("Koli"), 2.5, 40.0}, {U("Palet"), 1.0, 100.0}};
    fisEkle(2, ilkCari, "0", 0, 75);
    fisEkle(3, ikinci, "0", 0, 30);
    faturala();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 2);
    EXPECT_EQ(baglar(), (std::map<int, QString>{{1, "ALICI"}, {2, "ALICI"}, {3, "SATAN"}}));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR H JOIN FATURA F ON F.BLFTKODU = H.BLFTKODU "
                                 "WHERE F.CARIKODU = 'ALICI'")).toInt(),
              3);
    // The line's text carries the slip number, which tells apart lines of several slips on one
    // invoice. The 2.5 must not be rounded.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM FATURAHR WHERE CINSI = ?"),
                         {U("Koli (N-1 Numaralı tesellüm fişi)")})
                         .toDouble(),
                     2.5);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_FIYAT FROM FATURAHR WHERE CINSI = ?"),
                         {U("Nakliye Ücreti (N-3 Numaralı tesellüm fişi)")})
                         .toDouble(),
                     30.0);
    EXPECT_EQ(sql(QStringLiteral("SELECT DISTINCT KDVDH FROM FATURA")).toString(), QStringLiteral("1"));
}

// Slips of one receiver, one of them already posted to the account: the
// question; No gives the invoice up and leaves its slips unlinked.
TEST_F(FaturaNakliye, ADeclinedQuestionCancelsTheInvoiceAndLinksNoSlip) {
    for (const int cevabi : {mrNo, mrYes}) {
        SCOPED_TRACE(cevabi == mrNo ? "No" : "Yes");
        // Both rounds use the keys 1 and 2 again, so the rows of the first round have to go from
        // the table and from the buffer.
        calistir(QStringLiteral("DELETE FROM NAKLIYE"));
        fis.emptyDataSet();
        fisEkle(1, ilkCari, "0", 0, 10);
        fisEkle(2, ilkCari, "1", 0, 20);
        cevaplar = {cevabi};
        faturala();
        EXPECT_TRUE(std::any_of(mesajlar.begin(), mesajlar.end(),
                                [](const QString& s) { return s.contains(U("Nakliye fişlerinin bi kısmı cari harekete işlenmiş")); }));
        // The answer counts for the whole invoice: with No, slip 1 stays unlinked too, although it
        // was not the one already posted; with Yes both are linked.
        const QString beklenen = cevabi == mrNo ? QString() : QStringLiteral("ALICI");
        EXPECT_EQ(baglar(), (std::map<int, QString>{{1, beklenen}, {2, beklenen}}));
    }
}

// The card's slip is already marked as posted, yet it is invoiced without a queued answer, as
// there is no mix of posted and unposted slips. The invoice itself then has CARIHR_ISLE 0.
TEST_F(FaturaNakliye, TheCardsSlipBecomesAnInvoiceOfItsReceiver) {
    kart = true;
    fisEkle(1, ikinci, "1", 0, 45);
    faturala();
    EXPECT_EQ(baglar(), (std::map<int, QString>{{1, "SATAN"}}));
    EXPECT_EQ(sql(QStringLiteral("SELECT CARIHR_ISLE FROM FATURA")).toString(), QStringLiteral("0"));
}

} // namespace
