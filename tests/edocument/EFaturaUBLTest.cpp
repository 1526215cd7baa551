// Invoices saved through the invoice data module, turned into UBL-TR
// documents by the e-document component and checked against the schema and
// the tax administration's rules.
#include "edocument/ZtEFatura_LumoraU.h"
#include "shell/services/Klasor.h"
#include "tests/documents/invoice/FaturaFixture.h"
#include "tests/edocument/ubl/UblDogrulama.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace faturafx;

namespace {

// LUMORA_SOURCE_DIR has to expand to a string literal, because the path is joined at compile time.
// The unit code list is therefore read from the source tree, wherever the test binary runs.
const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";

// Drives a saved invoice through the whole e-document path. SetUp seeds settings, lookups, one
// customer, one stock card and a company row. kaydedilmis then saves an invoice through the data
// module and returns its BLFTKODU, and disari reads that invoice back from the database, runs
// ExportXML in real mode and returns the written bytes. The tests look into those bytes with
// deger, validate them with sema and the rule checker, and inspect the in-memory model through
// ZtUBL. Tests that need a changed record update the tables between saving and exporting.
class EFaturaUBL : public FaturaTest {
protected:
    // The customer's tax number 9876543210 stands in the EFATURA_FIRMA row, on the account card
    // and in the header that kaydedilmis fills. The three must stay equal, or the ordinary sale no
    // longer describes one registered customer.
    void SetUp() override {
        FaturaTest::SetUp();
        EFaturaKullan = true;
        QDir().mkpath(OrtakVeriDizini());
        // QFile::copy refuses to overwrite an existing file and creates no directories. So the
        // directory is made first and a copy left by an earlier test is removed, otherwise the
        // assertion below would fail from the second test on.
        QFile::remove(OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML"));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKodListesi), OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML")));
        // The special consumption tax code set here, 0071, is the one the tax cases expect in
        // VERGIKODU. TheMappingsMessages sets it back to NULL to provoke the message about a
        // missing code.
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, VERGIKODU_OTV) VALUES (1, 2, '0071')"));
        calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1, ?, 'TR', 'ULKE')"),
                 {U("TÜRKİYE")});
        calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, INT_BIRIM_KODU) VALUES (1, 'Adet', 'NIU')"));
        calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) "
                                "VALUES (1, '9876543210', 'Alıcı', 'urn:mail:defaultpk@alici.example')"));
        // The value returned by hesap is kept because tests pass it to yeni and use it as BLCRKODU
        // in their SQL. Country, city, district and street are filled so that the baseline invoice
        // exports with an empty error list.
        c = hesap(QStringLiteral("C1"), U("Alıcı Gıda Ltd. Şti."),
                  {{"VERGI_NO", QStringLiteral("9876543210")}, {"VERGI_DR", U("Çankaya")}, {"ULKESI_1", U("Türkiye")},
                   {"IL1", QStringLiteral("Ankara")}, {"ILCE1", U("Çankaya")}, {"EFATURA_ADR_CADDE", U("Atatürk Bulvarı")}});
        s = stokKarti(QStringLiteral("S1"), QStringLiteral("Defter"));
        sirket.name = QStringLiteral("Sirket");
        // A key set in the value table below must also be declared here. BANKA1 to BANKA3 are
        // declared but get no value, so the company row has no bank details when the public
        // institution cases run.
        for (const char* n : {"TICARIUNVAN", "VERGINUMARASI", "VERGIDAIRESI", "ILI", "ILCESI", "ADR_CADDE", "ADR_BINA_NO",
                              "POSTA_KODU", "TEL1", "EMAIL", "MERSIS_NO", "YETKILI", "BANKA1", "BANKA2", "BANKA3"})
            sirket.addField(QString::fromLatin1(n), db::FieldType::String, 100);
        sirket.open();
        sirket.append();
        // The source strings are UTF-8 narrow literals, hence the conversion through U() when they
        // are stored. The exports in this fixture rely on these values being complete, since
        // ordinary cases assert an empty ErrorList.
        const std::pair<const char*, const char*> d[] = {
            {"TICARIUNVAN", "Lumora Deneme Ticaret A.Ş."}, {"VERGINUMARASI", "1234567801"}, {"VERGIDAIRESI", "Kadıköy"},
            {"ILI", "İstanbul"}, {"ILCESI", "Kadıköy"}, {"ADR_CADDE", "Moda Caddesi"}, {"ADR_BINA_NO", "5"},
            {"POSTA_KODU", "34710"}, {"TEL1", "0216 555 00 00"}, {"EMAIL", "muhasebe@lumora.example"},
            {"MERSIS_NO", "0123456780100015"}, {"YETKILI", "Ayşe Yılmaz"}};
        for (const auto& [k, v] : d) f(sirket, k).setValue(U(v));
        // The row has to be posted before use, because ExportXML and the save's check receive the
        // whole data set and not single values.
        sirket.post();
    }

    // A sale to the account, saved; the lines are (quantity, price, VAT).
    double kaydedilmis(const QString& no, const std::function<void()>& ayarla = {}) {
        // Starts a sale (type 0) for the shared account and fills the header of an ordinary
        // basic-scenario invoice. What is set here is only a default, because the callback runs
        // afterwards.
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(no);
        f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
        f(h(), "EFATURA_KULLAN").setValue(1);
        f(h(), "EFATURA_SENARYO").setValue(1);
        f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS"));
        // Runs after the defaults and before the lines, so a case can override a header field, add
        // lines of its own, or even cancel this draft and begin another document, as the "iade"
        // case does.
        if (ayarla) ayarla();
        // The two standard lines are added only when the callback added none. They give 3 x 10 =
        // 30 with VAT 6 and 4 x 2.5 = 10 with VAT 1, so net 40, VAT 7 and total 47, the figures
        // many expectations below start from.
        if (fatura->FaturaHr_T.recordCount() == 0) {
            satir(s, 3, 10, 20);
            satir(s, 4, 2.5, 10);
        }
        // An EXPECT and not an ASSERT, since fatal assertions need a function returning void. A
        // refused save is reported with the collected messages, and the caller still goes on with
        // the BLFTKODU of the current header.
        EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        return f(h(), "BLFTKODU").asFloat();
    }

    // Discount rates of the current line.
    void oranlar(const std::map<const char*, double>& o) {
        db::DataSet& l = fatura->FaturaHr_T;
        l.edit();
        // The map is ordered by the address of the literals, not by their text, so the order in
        // which the rates are set is unspecified. Callers must not rely on one field being written
        // before another.
        for (const auto& [k, v] : o) f(l, k).setValue(v);
        l.post();
    }

    // The invoice exported in real mode as the sender prepares it; the text of "EFatura.XML".
    QByteArray disari(double kod, TEF_IntegratorType tip, TZtEFatura_Lumora& e) {
        // The component is bound to the database and the integrator is chosen before anything
        // else, because the output path and the document's form are asked from this object
        // afterwards.
        e.SetComponent(genel, g->Lumora_DB, {}, false);
        e.SetIntegratorType(tip);
        // Builds an unopened query on the test database. Only the invoice and currency queries are
        // opened here; the others are handed over closed and with unbound parameters, so ExportXML
        // has to bind and open them itself.
        auto q = [this](const QString& sql) {
            auto r = std::make_unique<TZtAdQuery>(g->Lumora_DB);
            r->setSql(sql);
            return r;
        };
        // The invoice is read from the stored row and not from the module's working set, so
        // changes made by direct SQL after the save take effect in the export.
        auto fa = q(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:P1"));
        fa->paramByName(QStringLiteral("P1")).setValue(kod);
        fa->open();
        auto hr = q(QStringLiteral("SELECT * FROM FATURAHR WHERE BLFTKODU=:P1 ORDER BY BLSRKODU"));
        auto kdv = q(QStringLiteral("SELECT * FROM FATURA_KDV WHERE BLFTKODU=:P1 ORDER BY KDV_ORANI"));
        auto cari = q(QStringLiteral("SELECT C.*  FROM CARI C WHERE BLCRKODU=:P1"));
        auto doviz = q(QStringLiteral("SELECT * FROM DOVIZ"));
        doviz->open();
        auto kur = q(QStringLiteral("SELECT * FROM FATURAKUR WHERE BLFTKODU=:P1 AND DVZBRM=:P2"));
        // This query's parameter is called PARAM1 while the neighbouring ones use P1 and P2. The
        // names are part of what ExportXML receives, so they cannot be changed on this side alone.
        auto iade = q(QStringLiteral("SELECT * FROM FATURA_TEVKIFAT_IADE WHERE BLFTKODU=:PARAM1 ORDER BY BLKODU"));
        // Removes the result of an earlier export. Without this, an export that writes nothing
        // would return the previous document, and the tests expecting empty output could not tell
        // the difference.
        QFile::remove(e.XMLDosyasi());
        e.ExportXML(&sirket, fa.get(), hr.get(), kdv.get(), cari.get(), nullptr, doviz.get(), kur.get(), iade.get(),
                    efxmlReal);
        // A file that cannot be opened gives an empty array. Callers use this as the sign that the
        // export stopped before writing.
        QFile x(e.XMLDosyasi());
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }

    // Returns the first capture of the first match in the text, or an empty string when nothing
    // matches. The dot also matches line breaks, so a lazy ".*?" can cross elements and even leave
    // the one it started in. "AccountingCustomerParty>.*?<cbc:FirstName>", for example, finds the
    // first such name anywhere after the customer's opening tag.
    static QString deger(const QByteArray& x, const QString& yol) {
        const QRegularExpression re(yol, QRegularExpression::DotMatchesEverythingOption);
        return re.match(QString::fromUtf8(x)).captured(1);
    }

    // The document without its byte-order mark, the signature's place filled.
    static QByteArray imzali(const QByteArray& x) {
        // The mark is three bytes long and is cut only when present, so the helper also accepts
        // text without it.
        return ubltest::ImzaYeriDolu(x.mid(x.startsWith("\xEF\xBB\xBF") ? 3 : 0));
    }
    // The same without the integrator's deviations from the schema.
    static QByteArray sapmasiz(const QByteArray& x, TEF_IntegratorType tip) {
        // The document's own number is picked out as the first cbc:ID in the text and passed along
        // with the integrator type. An element with that name written earlier in the document
        // would change what is passed.
        return ubltest::Sapmasiz(imzali(x), tip, deger(x, QStringLiteral("<cbc:ID>([^<]*)<")));
    }
    // Schema errors of that copy.
    static QStringList sema(const QByteArray& x, TEF_IntegratorType tip = IT_EDM,
                            const QString& xsd = QStringLiteral("UBL-Invoice-2.1.xsd")) {
        // The default schema is the invoice one. A document with another root element, such as the
        // producer receipt, must name its schema.
        return ubltest::SemaHatalari(sapmasiz(x, tip), xsd);
    }

    // Set in SetUp from hesap and stokKarti and passed on to yeni and satir. The zeros are only
    // placeholders until then.
    double c = 0, s = 0;
    // The company record, one posted row. Exports and checks get its address, so it lives in the
    // fixture and outlasts the objects that use it within a test.
    TZtMemoryData sirket;
};

} // namespace

// One table of invoices, each saved, exported and checked.
TEST_F(EFaturaUBL, SavedInvoicesBecomeValidDocuments) {
    // One case of the table. The name labels failures and the files given to the rule checker. The
    // setup step runs once, inside kaydedilmis, and the checking step runs once for each of the
    // three integrators, so its expectations must hold for all three and it must leave the saved
    // invoice usable for the next round.
    struct Durum {
        const char* ad;
        std::function<void()> ayarla;
        std::function<void(const QByteArray&, TZtEFatura_Lumora&)> bak;
    };
    const QList<Durum> durumlar = {
        {"temel", {},
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:ProfileID>([^<]*)<")), QStringLiteral("TEMELFATURA"));
             // the country's row "TÜRKİYE" matches in Turkish upper case: no foreign-firm message
             EXPECT_EQ(deger(x, QStringLiteral("AccountingCustomerParty>.*?<cac:Country>\\s*<cbc:Name>([^<]*)<")), U("Türkiye"));
             EXPECT_EQ(deger(x, QStringLiteral("AccountingCustomerParty>.*?<cbc:Name>([^<]*)</cbc:Name>\\s*</cac:TaxScheme>")),
                       U("Çankaya"));
             // 30 + 6 + 10 + 1 = 47. Amounts are compared as text, and they are written without
             // trailing zeros.
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("47"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:UUID>([^<]*)<")), e.GUID);
             // The Adet row in SetUp holds NIU, while the unit code expected in the document is
             // C62.
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:InvoicedQuantity unitCode=\"([^\"]*)\"")), QStringLiteral("C62"));
         }},
        {"tevkifat",
         [this] {
             f(h(), "EFATURA_TIPI").setValue(QStringLiteral("TEVKIFAT"));
             f(h(), "TEVKIFAT_KODU").setValue(QStringLiteral("605"));
             // The withheld share is given as numerator and denominator, here 5/10. The standard
             // lines are used, so it applies to a VAT of 7.
             f(h(), "TEVKIFAT_ORANI_1").setValue(5);
             f(h(), "TEVKIFAT_ORANI_2").setValue(10);
         },
         [](const QByteArray& x, TZtEFatura_Lumora&) {
             // 7 x 5/10 = 3.5 is withheld, which leaves 47 - 3.5 = 43.5 to pay. The percentage
             // written beside it is the same fraction as 50.
             EXPECT_EQ(deger(x, QStringLiteral("<cac:WithholdingTaxTotal>\\s*<cbc:TaxAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("3.5"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:WithholdingTaxTotal>.*?<cbc:Percent>([^<]*)<")), QStringLiteral("50"));
             // the withheld VAT stays inside the VAT-inclusive amount, not in the payable one
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxInclusiveAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("47"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("43.5"));
         }},
        {"tevkifat_otv",
         [this] {
             // 100 at 20 % VAT with 10 % special consumption tax: the VAT base is 110
             f(h(), "EFATURA_TIPI").setValue(QStringLiteral("TEVKIFAT"));
             f(h(), "TEVKIFAT_KODU").setValue(QStringLiteral("605"));
             f(h(), "TEVKIFAT_ORANI_1").setValue(5);
             f(h(), "TEVKIFAT_ORANI_2").setValue(10);
             f(h(), "OTV_KULLAN").setValue(QStringLiteral("1"));
             // A line of the case's own keeps the standard lines out, so the document's totals are
             // those of this single line. It has to exist before oranlar, which edits the current
             // line.
             satir(s, 1, 100, 20);
             oranlar({{"OTV_ORAN", 10.0}});
         },
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             ASSERT_EQ(e.ZtUBL->FaturaHareketleri.size(), 1);
             const TFaturaHareket& l = *e.ZtUBL->FaturaHareketleri[0];
             // The expected order is special consumption tax, VAT, withholding; the checks below
             // go by index and depend on it. The tax is 100 x 10 % = 10, the VAT 110 x 20 % = 22
             // and the withholding 22 x 5/10 = 11.
             ASSERT_EQ(l.VERGILER.size(), 3);
             EXPECT_EQ(l.VERGILER[0]->VERGIKODU, QStringLiteral("0071"));
             EXPECT_DOUBLE_EQ(double(l.VERGILER[0]->TUTAR), 10);
             EXPECT_DOUBLE_EQ(double(l.VERGILER[1]->MATRAH), 110);
             EXPECT_DOUBLE_EQ(double(l.VERGILER[1]->TUTAR), 22);
             // half of the VAT alone, not of VAT and special consumption tax (16)
             EXPECT_EQ(l.VERGILER[2]->KDV_GRUBU, KG_Tevkifat);
             // The base of a withholding entry is the VAT amount, not the goods amount.
             EXPECT_DOUBLE_EQ(double(l.VERGILER[2]->MATRAH), 22);
             EXPECT_DOUBLE_EQ(double(l.VERGILER[2]->TUTAR), 11);
             // 10 + 22 - 11 = 21: the withheld part is taken off the taxes the buyer pays for the
             // line.
             EXPECT_DOUBLE_EQ(double(l.ODENECEK_TOPLAM_VERGI), 21);
             // the document's special consumption tax on the line's amount, no discount taken
             const TFatura& F = *e.ZtUBL->Fatura();
             ASSERT_GE(F.VERGILER.size(), 2);
             EXPECT_EQ(F.VERGILER[0]->VERGIKODU, QStringLiteral("0071"));
             EXPECT_DOUBLE_EQ(double(F.VERGILER[0]->MATRAH), 100);
             EXPECT_DOUBLE_EQ(double(F.VERGILER[0]->TUTAR), 10);
             EXPECT_EQ(deger(x, QStringLiteral("<cac:WithholdingTaxTotal>\\s*<cbc:TaxAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("11"));
             // The pattern starts at the totals block so that an earlier element of the same name
             // cannot match. 100 + 10 + 22 = 132, and without the withheld 11 the payable amount
             // is 121.
             EXPECT_EQ(deger(x, QStringLiteral("<cac:LegalMonetaryTotal>.*?<cbc:TaxInclusiveAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("132"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("121"));
         }},
        {"otv_yuvarlama",
         [this] {
             // 3 x 3.333 less 10 %, 7.5 % special consumption tax: amounts past two decimals
             f(h(), "ISK_KUL1").setValue(QStringLiteral("1"));
             f(h(), "OTV_KULLAN").setValue(QStringLiteral("1"));
             satir(s, 3, 3.333, 20);
             // The first discount and the tax rate are set in one edit of the current line, so
             // both are present when the line is posted.
             oranlar({{"ISK_ORAN_1", 10.0}, {"OTV_ORAN", 7.5}});
         },
         [](const QByteArray&, TZtEFatura_Lumora& e) {
             const TFatura& F = *e.ZtUBL->Fatura();
             ASSERT_EQ(e.ZtUBL->FaturaHareketleri.size(), 1);
             const TFaturaHareket& l = *e.ZtUBL->FaturaHareketleri[0];
             // 3 x 3.333 = 9.999 is carried as 10, its tenth as 1 and the remainder as 9.
             EXPECT_DOUBLE_EQ(double(l.ARA_TUTAR), 10);
             EXPECT_DOUBLE_EQ(double(l.ISKONTO_TUTARI), 1);
             EXPECT_DOUBLE_EQ(double(l.TOPLAM_TUTAR), 9);
             ASSERT_EQ(l.VERGILER.size(), 2);
             // The expected amount depends on where rounding happens. The unrounded net 8.9991 x
             // 7.5 % is 0.6749 and gives 0.67, while the rounded net 9 would give 0.675, which
             // lies on the edge of 0.68. The document's total must show the same 0.67 as the line.
             EXPECT_DOUBLE_EQ(double(l.VERGILER[0]->TUTAR), 0.67);
             ASSERT_EQ(F.VERGILER.size(), 2);
             EXPECT_EQ(F.VERGILER[0]->VERGIKODU, QStringLiteral("0071"));
             EXPECT_DOUBLE_EQ(double(F.VERGILER[0]->TUTAR), 0.67);
             EXPECT_DOUBLE_EQ(double(F.VERGILER[0]->MATRAH), 9);
         }},
        {"kdv_dahil",
         [this] {
             // ten lines of 1.19 VAT included at 18 %: 11.90 against 10.10 + 1.82
             f(h(), "KDVDH").setValue(QStringLiteral("1"));
             for (int i = 0; i < 10; ++i) satir(s, 1, 1.19, 18);
         },
         [this](const QByteArray& x, TZtEFatura_Lumora& e) {
             // The stored rounding is checked first, because the document takes its figure from
             // there. The difference is 11.90 - 11.92 = -0.02.
             EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT YUVARLAMA FROM FATURA WHERE FATURA_NO=?"), {e.ZtUBL->Fatura()->FATURA_NO})
                                  .toDouble(),
                              -0.02);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableRoundingAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("-0.02"));
             // The VAT-inclusive total is the sum of the rounded parts, 10.10 + 1.82 = 11.92. The
             // rounding of -0.02 then brings the payable amount back to the 11.90 of the entered
             // prices.
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxInclusiveAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("11.92"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("11.9"));
             ASSERT_EQ(e.ZtUBL->FaturaHareketleri.size(), 10);
             for (const auto& l : e.ZtUBL->FaturaHareketleri) {
                 EXPECT_DOUBLE_EQ(double(l->TOPLAM_TUTAR), 1.01);
                 ASSERT_EQ(l->VERGILER.size(), 1);
                 // Each line shows its own rounded VAT of 0.18. Ten of them make 1.80, not the
                 // document's 1.82, which comes from the summed base: 10.10 x 18 % = 1.818. The
                 // two levels are rounded separately and must not be derived from each other.
                 EXPECT_DOUBLE_EQ(double(l->VERGILER[0]->TUTAR), 0.18);
             }
             EXPECT_EQ(deger(x, QStringLiteral("<cac:InvoiceLine>.*?<cac:TaxTotal>\\s*<cbc:TaxAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("0.18"));
         }},
        {"alt_iskonto",
         [this] {
             // 10 % off the footer
             f(h(), "ISK_KUL").setValue(QStringLiteral("1"));
             f(h(), "ISK_ORANI").setValue(10.0);
         },
         [this](const QByteArray& x, TZtEFatura_Lumora& e) {
             const QString ara = QString::number(
                 sql(QStringLiteral("SELECT TOPLAM_ARA FROM FATURA WHERE FATURA_NO=?"), {e.ZtUBL->Fatura()->FATURA_NO}).toDouble());
             // The discount is 4.7, a tenth of the 47 with VAT, and is taken off the net: 40 - 4.7
             // = 35.3. The VAT stays 7, so 42.3 is payable, while the sum of the lines remains 40.
             EXPECT_EQ(ara, QStringLiteral("35.3"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxExclusiveAmount currencyID=\"TRY\">([^<]*)<")), ara);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:AllowanceTotalAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("4.7"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:LegalMonetaryTotal>\\s*<cbc:LineExtensionAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("40"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("42.3"));
         }},
        {"iskonto",
         [this] {
             // one discount at 10 %; a second line under the account discount and discount 1 cascaded
             f(h(), "ISK_KUL1").setValue(QStringLiteral("1"));
             f(h(), "CARI_ISK_KUL").setValue(QStringLiteral("1"));
             // Each oranlar call edits the line added just before it, so the pairs of calls must
             // stay together. The first line sets the account discount to 0 explicitly, which
             // leaves it with a single effective discount.
             satir(s, 2, 50, 20);
             oranlar({{"ISK_ORAN_1", 10.0}, {"CARI_ISK_ORAN", 0.0}});
             satir(s, 1, 100, 20);
             oranlar({{"ISK_ORAN_1", 10.0}, {"CARI_ISK_ORAN", 10.0}});
         },
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             TZtUBL& u = *e.ZtUBL;
             ASSERT_EQ(u.FaturaHareketleri.size(), 2);
             // One discount can be stated as a rate, written as the fraction 0.1: 2 x 50 = 100
             // becomes 90.
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->ISKONTO_ORANI), 0.1);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->TOPLAM_TUTAR), 90);
             // Two cascaded discounts give 100 x 0.9 x 0.9 = 81. The line then states no single
             // rate and carries 0, and its VAT base is the 81 left after both.
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->ISKONTO_ORANI), 0);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->TOPLAM_TUTAR), 81);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->VERGILER[0]->MATRAH), 81);
             // The first multiplier in the text is the one of the first line, the line whose
             // discount does have a rate.
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:MultiplierFactorNumeric>([^<]*)<")), QStringLiteral("0.1"));
             // the lines' amounts net of their discounts add up to the total
             EXPECT_EQ(deger(x, QStringLiteral("<cac:LegalMonetaryTotal>\\s*<cbc:LineExtensionAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("171"));
         }},
        {"earsiv",
         [this] {
             // a person with an identity number and no tax number, not registered
             const double kisi = hesap(QStringLiteral("K1"), U("Ayşe Yılmaz"),
                                       {{"ADI", U("Ayşe")}, {"SOYADI", U("Yılmaz")}, {"TC_KIMLIK_NO", QStringLiteral("12345678901")},
                                        {"ULKESI_1", U("Türkiye")}, {"IL1", U("İzmir")}, {"ILCE1", QStringLiteral("Bornova")},
                                        {"EFATURA_ADR_CADDE", QStringLiteral("Kordon")}});
             // Moves the open draft to the new account. The header's tax number still holds the
             // first customer's value at this point, so it is replaced on the next line by the
             // person's identity number.
             hesabaBagla(kisi);
             f(h(), "VERGI_NO").setValue(QStringLiteral("12345678901"));
             f(h(), "EFATURA_GONDTIPI").setValue(2);
         },
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             // This value also decides in the loop below that the document is judged by the
             // e-archive rules.
             EXPECT_EQ(e.ZtUBL->Fatura()->EFATURA_TURU, 2);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:ProfileID>([^<]*)<")), QStringLiteral("EARSIVFATURA"));
             EXPECT_TRUE(x.contains("SendingType"));
             EXPECT_EQ(deger(x, QStringLiteral("AccountingCustomerParty>.*?<cbc:FirstName>([^<]*)<")), U("Ayşe"));
             EXPECT_EQ(deger(x, QStringLiteral("AccountingCustomerParty>.*?<cbc:FamilyName>([^<]*)<")), U("Yılmaz"));
             EXPECT_EQ(deger(x, QStringLiteral("AccountingCustomerParty>.*?<cbc:ID schemeID=\"TCKN\">([^<]*)<")),
                       QStringLiteral("12345678901"));
         }},
        {"iade",
         [this] {
             // a purchase return typed "IADE" with the invoice it returns
             h().cancel();
             yeni(5, c);
             f(h(), "FATURA_NO").setValue(QStringLiteral("LMR2026000000099"));
             f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
             f(h(), "EFATURA_KULLAN").setValue(1);
             f(h(), "EFATURA_SENARYO").setValue(1);
             f(h(), "EFATURA_TIPI").setValue(QStringLiteral("IADE"));
             db::DataSet& r = fatura->ETevkifatIade_T;
             // The returned invoice is a row in a detail set of its own. Its number and date come
             // out in the document's BillingReference, the date in ISO form.
             r.append();
             f(r, "EVRAK_NO").setValue(QStringLiteral("ABC2026000000007"));
             f(r, "TARIHI").setValue(QDate(2026, 12, 1));
             r.post();
         },
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             EXPECT_EQ(e.ZtUBL->Fatura()->FATURA_DURUMU, ftAlisIade);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:ProfileID>([^<]*)<")), QStringLiteral("TEMELFATURA"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:InvoiceTypeCode>([^<]*)<")), QStringLiteral("IADE"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:BillingReference>.*?<cbc:ID>([^<]*)<")), QStringLiteral("ABC2026000000007"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:BillingReference>.*?<cbc:IssueDate>([^<]*)<")), QStringLiteral("2026-12-01"));
         }},
        {"doviz",
         [this] {
             // USD on the invoice card's currency side, a rate of four decimals
             ayar("DVZKUL", QStringLiteral("1"));
             calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'USD', 32.1234, 32.1234)"));
             calistir(QStringLiteral("UPDATE CARI SET DVZKUL = '1', DVZBRM = 'USD' WHERE BLCRKODU = ?"), {c});
             // The account row was changed by direct SQL while the module held it open. It is
             // reopened so that the save sees the account's currency settings.
             D_Cari->Cari_Ds.close();
             D_Cari->Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=%1").arg(c));
             D_Cari->Cari_Ds.open();
             f(h(), "CRDVZKUL").setValue(QStringLiteral("1"));
             f(h(), "DVZKUL").setValue(QStringLiteral("1"));
             f(h(), "DVZBRM").setValue(QStringLiteral("USD"));
             // Together with the currency flags this selects the foreign currency as the
             // document's currency. TheMappingsMessages uses the same pair of values, DVZKUL 1 and
             // EFATURA_HESAP 2, for its missing currency row.
             f(h(), "EFATURA_HESAP").setValue(2);
             db::DataSet& k = fatura->FatKur_T;
             if (!k.active()) k.open();
             // A rate row for the currency may already exist for this invoice. It is then edited
             // and not added again, so the invoice keeps one rate per currency.
             if (!k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD"))) {
                 k.append();
                 f(k, "DVZBRM").setValue(QStringLiteral("USD"));
             } else {
                 k.edit();
             }
             f(k, "DVZ_ALIS").setValue(32.1234);
             f(k, "DVZ_SATIS").setValue(32.1234);
             k.post();
             for (double fiyat : {20.0, 10.0}) {
                 // Prices are entered in local currency as the dollar price times the rate, so
                 // dividing by the same rate must lead back to 20 and 10.
                 satir(s, 1, fiyat * 32.1234, 20);
                 db::DataSet& l = fatura->FaturaHr_T;
                 l.edit();
                 f(l, "DVZBRM").setValue(QStringLiteral("USD"));
                 l.post();
             }
         },
         [this](const QByteArray& x, TZtEFatura_Lumora& e) {
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:DocumentCurrencyCode>([^<]*)<")), QStringLiteral("USD"));
             // the save's check passes no currency rows: its code is "DV"
             TZtEFatura_Lumora k;
             // Uses a second component so that the exported document in e stays untouched for the
             // checks that follow. It reads the module's working set, which still holds the
             // invoice just saved.
             k.SetComponent(genel, g->Lumora_DB, {}, false);
             k.ExportXML(&sirket, &h(), &fatura->FaturaHr_T, &fatura->KDV_T, &D_Cari->Cari_Ds, nullptr, nullptr,
                         &fatura->FatKur_T, nullptr, efxmlCheck);
             EXPECT_EQ(k.ZtUBL->Fatura()->HEDEF_PARABIRIMI_KODU, QStringLiteral("DV"));
             EXPECT_TRUE(k.ZtUBL->Fatura()->DOVIZ_KULLAN);
             EXPECT_EQ(deger(x, QStringLiteral("<cac:PricingExchangeRate>\\s*<cbc:SourceCurrencyCode>([^<]*)<")), QStringLiteral("USD"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:PricingExchangeRate>.*?<cbc:TargetCurrencyCode>([^<]*)<")), QStringLiteral("TRY"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:CalculationRate>([^<]*)<")), QStringLiteral("32.1234"));
             const TFatura& F = *e.ZtUBL->Fatura();
             // the VAT row of the stored local amounts, divided by the rate
             ASSERT_EQ(F.VERGILER.size(), 1);
             EXPECT_NEAR(double(F.VERGILER[0]->MATRAH), 30, 0.005);
             EXPECT_NEAR(double(F.VERGILER[0]->TUTAR), 6, 0.005);
             EXPECT_NEAR(double(F.TOPLAMLAR.GenelToplam), 36, 0.005);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"([^\"]*)\"")), QStringLiteral("USD"));
         }},
    };
    // The documents are collected and checked against the rules in two groups, since the rule
    // checker takes one kind of document per call. The keys contain case name and integrator, so
    // no document overwrites another.
    QMap<QString, QByteArray> belgeler, earsiv;
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Counts up to give each case its own number: three letters, the year and nine padded
        // digits, such as LMR2026000000001. The invoice is saved once and exported three times
        // below.
        const double kod = kaydedilmis(QStringLiteral("LMR2026%1").arg(++n, 9, 10, QLatin1Char('0')), d.ayarla);
        for (TEF_IntegratorType tip : {IT_DTP, IT_EDM, IT_IZIBIZ}) {
            SCOPED_TRACE(int(tip));
            TZtEFatura_Lumora e;
            const QByteArray x = disari(kod, tip, e);
            // A document with mapping errors would make the later checks misleading, so the test
            // ends here and prints the list.
            ASSERT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
            ASSERT_TRUE(x.startsWith("\xEF\xBB\xBF"));
            // DTP's own elements are its only departures from the schema
            const QStringList ham = ubltest::SemaHatalari(imzali(x), QStringLiteral("UBL-Invoice-2.1.xsd"));
            if (tip == IT_DTP) {
                // The absence of errors would be a failure too: it would mean that the elements
                // specific to this integrator were no longer written. Each error found must then
                // name one of those elements.
                EXPECT_FALSE(ham.isEmpty());
                for (const QString& m : ham)
                    EXPECT_TRUE(m.contains(QLatin1String("Withholding")) || m.contains(QLatin1String("Options")) ||
                                m.contains(QLatin1String("TaxTypeCode")))
                        << m.toStdString();
            } else {
                EXPECT_EQ(ham, QStringList());
            }
            // Once the known deviations are taken out, the same schema must accept the document
            // for each integrator.
            EXPECT_EQ(sema(x, tip), QStringList());
            d.bak(x, e);
            (e.ZtUBL->Fatura()->EFATURA_TURU == 2 ? earsiv : belgeler)
                .insert(QStringLiteral("%1_%2.xml").arg(QLatin1String(d.ad)).arg(int(tip)), sapmasiz(x, tip));
        }
    }
    for (const auto& [tur, b] : {std::pair{QStringLiteral("efatura"), belgeler}, std::pair{QStringLiteral("earchive"), earsiv}}) {
        // An empty group would make the loop below pass without having checked anything.
        ASSERT_FALSE(b.isEmpty()) << tur.toStdString();
        const QMap<QString, QStringList> k = ubltest::KuralHatalari(b, tur);
        for (auto it = k.cbegin(); it != k.cend(); ++it)
            EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(" | ").toStdString();
    }
}

// The save runs the registered check on its working set: a new sale with a
// VAT-exempt line is stored as an exemption invoice, and the sent document
// carries the line's reason and the document's exemption subtotal.
TEST_F(EFaturaUBL, TheSaveCheckMarksAnExemptionInvoice) {
    // Registers the check that the save calls through FaturaEBelge. It has to come first, because
    // the wrapper below keeps the registered function and replaces it.
    EFaturaKontrolKaydet();
    ASSERT_TRUE(FaturaEBelge.Kontrol);
    auto kayitli = FaturaEBelge.Kontrol;
    int kontrol = 0;
    // Wraps the registered check to count its calls and to supply the fixture's company row. The
    // argument is taken by value, so setting Sirket changes only the copy that is passed on.
    FaturaEBelge.Kontrol = [&](TFaturaEBelgeKontrolu k) {
        ++kontrol;
        k.Sirket = &sirket;
        return kayitli(k);
    };
    FaturaEBelge.Kullan = [] { return true; };
    // The same number as ENTEGRATOR in the EFATURA_AYAR row of SetUp.
    FaturaEBelge.EntegratorNo = [] { return 2; };
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000031"), [this] {
        satir(s, 2, 50, 0);
        db::DataSet& l = fatura->FaturaHr_T;
        l.edit();
        // The exemption code is set on the line alone, while the header still says SATIS. The type
        // stored below must therefore come from the check itself.
        f(l, "ISTISNA_KODU").setValue(QStringLiteral("350"));
        l.post();
    });
    // One save must run the check exactly once.
    EXPECT_EQ(kontrol, 1);
    EXPECT_EQ(kaliciDeger("SELECT EFATURA_TIPI FROM FATURA").toString(), QStringLiteral("ISTISNA"));
    TZtEFatura_Lumora e;
    const QByteArray x = disari(kod, IT_EDM, e);
    ASSERT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
    EXPECT_EQ(sema(x), QStringList());
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:InvoiceTypeCode>([^<]*)<")), QStringLiteral("ISTISNA"));
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxExemptionReasonCode>([^<]*)<")), QStringLiteral("350"));
    // Only the code 350 was entered, so the reason's text has been looked up during the export.
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxExemptionReason>([^<]*)<")), U("Diğerleri"));
    ASSERT_EQ(e.ZtUBL->Fatura()->VERGILER.size(), 1);
    // 2 x 50 at 0 % VAT: the exempt amount still forms a tax subtotal with a base of 100 and must
    // not be dropped because its tax is zero.
    EXPECT_DOUBLE_EQ(double(e.ZtUBL->Fatura()->VERGILER[0]->MATRAH), 100);
    EXPECT_TRUE(e.ZtUBL->FaturaHareketleri[0]->VERGI_NEDENI);
    // The first three bytes are the byte-order mark, which is cut before the text goes to the rule
    // checker.
    const QMap<QString, QStringList> k = ubltest::KuralHatalari({{QStringLiteral("istisna.xml"), x.mid(3)}}, QStringLiteral("efatura"));
    EXPECT_EQ(k.value(QStringLiteral("istisna.xml")), QStringList());

    // a missing field refuses the save with the check's list
    mesajlar.clear();
    // Makes the customer a foreign firm, for which the tax number 2222222222 is demanded. The
    // invoice below keeps 9876543210, so the wrapped check, still in place, has something to
    // refuse.
    calistir(QStringLiteral("UPDATE CARI SET ULKESI_1 = 'Almanya'"));
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("LMR2026000000032"));
    f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    satir(s, 1, 10, 20);
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join(' ').contains(QStringLiteral("2222222222"))) << mesajlar.join('|').toStdString();
    // The refused invoice is still open for editing, so it is discarded.
    h().cancel();
}

// The document's GUID is stored once and reused; check mode builds with ".".
TEST_F(EFaturaUBL, TheGuidIsStoredOnceAndReused) {
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000041"));
    // Two separate components, so an equal identifier in the second can only come from the
    // database and not from the first object's memory.
    TZtEFatura_Lumora a, b;
    const QByteArray x = disari(kod, IT_EDM, a);
    ASSERT_FALSE(x.isEmpty());
    // 36 characters is the usual text form of a GUID without braces.
    EXPECT_EQ(a.GUID.size(), 36);
    // committed: another connection sees it
    EXPECT_EQ(kaliciDeger("SELECT EFATURA_GUID FROM FATURA").toString(), a.GUID);
    disari(kod, IT_EDM, b);
    EXPECT_EQ(b.GUID, a.GUID);
    TZtEFatura_Lumora k;
    k.SetComponent(genel, g->Lumora_DB, {}, false);
    // Check mode reads the module's data sets and not the queries that disari builds, so the saved
    // invoice is loaded into the module first. It already has a stored GUID, and the placeholder
    // must appear all the same.
    yukle(kod);
    k.ExportXML(&sirket, &h(), &fatura->FaturaHr_T, &fatura->KDV_T, &D_Cari->Cari_Ds, nullptr, nullptr, &fatura->FatKur_T,
                nullptr, efxmlCheck);
    EXPECT_EQ(k.ZtUBL->Fatura()->UUID, QStringLiteral("."));
    EXPECT_EQ(k.GUID, QStringLiteral("."));
}

// The mapping's own messages: real mode builds no text and writes no file.
TEST_F(EFaturaUBL, TheMappingsMessages) {
    // Each row breaks one thing in an otherwise valid invoice and names a fragment of the message
    // expected for it. Two rows share the same update, because one public institution without
    // these details yields two separate messages.
    const struct {
        const char* ad;
        const char* sql;
        const char* mesaj;
        bool dosya = false;  // the text is still built and written (the sender reads the list)
    } durumlar[] = {
        {"foreign firm", "UPDATE CARI SET ULKESI_1 = 'Almanya'", "vergi numarası \"2222222222\" olmalıdır"},
        {"SGK", "UPDATE FATURA SET EFATURA_TIPI = 'SGK'", "vergi numarası \"7750409379\" olmalıdı!."},
        {"public institution", "UPDATE CARI SET KAMU_KURUMU = 1", "harcama birimi vergi numarası girişi zorunludur."},
        {"public institution's bank", "UPDATE CARI SET KAMU_KURUMU = 1", "banka hesap bilgileri zorunludur."},
        {"tax and identity number", "UPDATE CARI SET TC_KIMLIK_NO = '12345678901'",
         "\"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilmiş cari kart kullanamazsınız.", true},
        {"return in the commercial scenario", "UPDATE FATURA SET FATDURUM = 5, EFATURA_TIPI = 'IADE', EFATURA_SENARYO = 2",
         "İade faturalarında senaryo \"Temel Fatura\" olmalıdır!", true},
        {"currency without its row", "UPDATE FATURA SET DVZKUL = '1', EFATURA_HESAP = 2, DVZBRM = 'EUR'",
         "Fatura - Döviz birimi döviz tanımlarında bulunamadı: EUR"},
        {"special consumption tax code", "UPDATE FATURA SET TOPLAM_OTV = 5", "ÖTV vergi kodu tanımlanmamış."},
    };
    // Needed by the last row. It does no harm to the others, because the code matters only when
    // the invoice has special consumption tax, and the reset below puts TOPLAM_OTV at 0.
    calistir(QStringLiteral("UPDATE EFATURA_AYAR SET VERGIKODU_OTV = NULL"));
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000051"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Undoes the previous row's update, so that the rows do not build on each other. A row
        // that changes another column needs that column added to these two statements. DVZBRM is
        // left as it is, since DVZKUL 0 switches the currency off.
        calistir(QStringLiteral("UPDATE CARI SET ULKESI_1 = ?, KAMU_KURUMU = 0, TC_KIMLIK_NO = NULL"), {U("Türkiye")});
        calistir(QStringLiteral("UPDATE FATURA SET EFATURA_TIPI = 'SATIS', TOPLAM_OTV = 0, FATDURUM = 0, EFATURA_SENARYO = 1, "
                                "DVZKUL = '0', EFATURA_HESAP = 1"));
        {
            TZtEFatura_Lumora e;
            // The reset invoice must export without messages first. This shows that the message
            // found afterwards is caused by the row's own update.
            EXPECT_FALSE(disari(kod, IT_EDM, e).isEmpty());
            EXPECT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
        }
        calistir(QString::fromUtf8(d.sql));
        TZtEFatura_Lumora e;
        // disari deletes the old file before exporting, so an empty result really means that
        // nothing was written. Rows with the flag set report their message and still produce the
        // document.
        EXPECT_EQ(disari(kod, IT_EDM, e).isEmpty(), !d.dosya);
        EXPECT_TRUE(e.ErrorList().join(' ').contains(U(d.mesaj))) << e.ErrorList().join(" | ").toStdString();
        // The path is fixed by the component and is available even when no file was written.
        EXPECT_TRUE(e.XMLDosyasi().endsWith(QStringLiteral("/EFatura.XML")));
    }
}

// This database holds no export buyer, delivery or tariff data: an invoice
// set to the export scenario is refused at its save with the builder's list.
TEST_F(EFaturaUBL, AnExportInvoiceIsRefusedAtTheSave) {
    EFaturaKontrolKaydet();
    auto kayitli = FaturaEBelge.Kontrol;
    QStringList hatalar;
    FaturaEBelge.Kontrol = [&](TFaturaEBelgeKontrolu k) {
        k.Sirket = &sirket;
        // Keeps the check's list for the comparison below and returns it unchanged to the save.
        return hatalar = kayitli(k);
    };
    FaturaEBelge.Kullan = [] { return true; };
    FaturaEBelge.EntegratorNo = [] { return 2; };
    // This object exports nothing. It only supplies the output path, where the file is removed now
    // so that its absence at the end shows that the refused save wrote none.
    TZtEFatura_Lumora e;
    e.SetComponent(genel, g->Lumora_DB, {}, false);
    QFile::remove(e.XMLDosyasi());
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("LMR2026000000061"));
    f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    // Scenario 3 is the export scenario. The line gets no VAT and the exemption code 301, so
    // neither of these two adds an entry to the expected list.
    f(h(), "EFATURA_SENARYO").setValue(3);
    f(h(), "EFATURA_TIPI").setValue(QStringLiteral("ISTISNA"));
    satir(s, 1, 10, 0);
    db::DataSet& l = fatura->FaturaHr_T;
    l.edit();
    f(l, "ISTISNA_KODU").setValue(QStringLiteral("301"));
    l.post();
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    // exactly what the invoice cannot hold: the template code, the line's
    // delivery and tariff, the export buyer (its name twice: party and legal entity)
    QStringList beklenen;
    for (const char* m : {"İhracat faturlarında şablon kodu olması zorunludur!", "Fatura Hareket - Tes.ve Ödeme Ülkesi",
                          "Fatura Hareket - Tes.ve Ödeme İli", "Fatura Hareket - Tes.ve Ödeme İlçesi",
                          "Fatura Hareket - Teslim Şartı", "Fatura Hareket (Stok tanımlarından) - GTIP No (Sıra No : 1)",
                          "Fatura Hareket - Taşıma Şekli", "Alıcı - Ticari Unvanı", "Alıcı - Ülkesi veya ülke kodu eksik",
                          "Alıcı - İli", "Alıcı - İlçesi", "Alıcı - Ticari Unvanı"})
        beklenen << U(m);
    // The lists are compared entry by entry, so order and repetition count. A new required field
    // in the builder has to be inserted here at its place in the sequence.
    EXPECT_EQ(hatalar, beklenen);
    // The user sees one single message: a heading followed by the same entries, separated by line
    // breaks of the form \r\n.
    EXPECT_EQ(mesajlar, QStringList{U("Aşağıda listelenen bilgiler eksiktir. Lütfen Kontrol Ediniz.\r\n\r\n") +
                                    beklenen.join(QStringLiteral("\r\n"))});
    // A refused save must leave no row behind.
    EXPECT_EQ(kalici(QStringLiteral("FATURA")), 0);
    EXPECT_FALSE(QFile::exists(e.XMLDosyasi()));
    h().cancel();
}

// A negative rounding of VAT-inclusive prices is written and subtracted from
// the VAT-inclusive total.
TEST_F(EFaturaUBL, ANegativeRoundingIsWritten) {
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000071"));
    // Changes the stored totals directly, as the standard lines produce no rounding themselves.
    // Both columns move together, 47 - 0.02 = 46.98, to keep the record consistent.
    calistir(QStringLiteral("UPDATE FATURA SET YUVARLAMA = -0.02, TOPLAM_GENEL = TOPLAM_GENEL - 0.02"));
    TZtEFatura_Lumora e;
    const QByteArray x = disari(kod, IT_EDM, e);
    ASSERT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableRoundingAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("-0.02"));
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("46.98"));
    // 46.98 - (-0.02) = 47: taking off the negative rounding restores the total before rounding.
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:TaxInclusiveAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("47"));
    EXPECT_EQ(sema(x), QStringList());
}

// Real mode carries the optional fields of the invoice as notes.
TEST_F(EFaturaUBL, OptionalFieldsBecomeNotes) {
    // The precision column applies to numbers: with 3 the VAT total 7 becomes "KDV:7.000". The
    // invoice number below is text with precision 0 and appears unchanged.
    calistir(QStringLiteral("INSERT INTO EFATURA_OPSALAN (BLKODU, ALAN_ADI, ALAN_ADI_XML, HASSASIYET, MODUL_KODU) VALUES "
                            "(GEN_ID(EFATURA_OPSALAN_GEN, 1), 'TOPLAM_KDV', 'KDV', 3, 'FATURA')"));
    calistir(QStringLiteral("INSERT INTO EFATURA_OPSALAN (BLKODU, ALAN_ADI, ALAN_ADI_XML, HASSASIYET, MODUL_KODU) VALUES "
                            "(GEN_ID(EFATURA_OPSALAN_GEN, 1), 'FATURA_NO', 'NO', 0, 'FATURA')"));
    calistir(QStringLiteral("INSERT INTO EFATURA_OPSALAN (BLKODU, ALAN_ADI, ALAN_ADI_XML, HASSASIYET, MODUL_KODU) VALUES "
                            "(GEN_ID(EFATURA_OPSALAN_GEN, 1), 'CINSI', 'X', 0, 'FATURAHR')"));
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000081"));
    TZtEFatura_Lumora e;
    ASSERT_FALSE(disari(kod, IT_EDM, e).isEmpty()) << e.ErrorList().join(" | ").toStdString();
    EXPECT_EQ(e.ZtUBL->Fatura()->NOTLAR, (QStringList{QStringLiteral("KDV:7.000"), QStringLiteral("NO:LMR2026000000081")}));
    // and of each line
    ASSERT_EQ(e.ZtUBL->FaturaHareketleri.size(), 2);
    // The line's field arrives as its bare value, without the label X that its definition gives.
    for (const auto& l : e.ZtUBL->FaturaHareketleri) EXPECT_EQ(l->ACIKLAMA, QStringLiteral("Defter"));
    // check mode reads none of them
    TZtEFatura_Lumora k;
    k.SetComponent(genel, g->Lumora_DB, {}, false);
    k.ExportXML(&sirket, &h(), &fatura->FaturaHr_T, &fatura->KDV_T, &D_Cari->Cari_Ds, nullptr, nullptr, &fatura->FatKur_T,
                nullptr, efxmlCheck);
    EXPECT_TRUE(k.ZtUBL->Fatura()->NOTLAR.isEmpty());
    EXPECT_TRUE(k.ZtUBL->FaturaHareketleri[0]->ACIKLAMA.isEmpty());
}

// Withholding takes its fraction of the VAT alone, for any denominator; a
// producer receipt carries no tax entries and says it has no stoppage.
TEST_F(EFaturaUBL, WithholdingFractionsAndProducerReceipts) {
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000091"));
    // The standard first line has 3 x 10 at 20 %, so a VAT of 6. Withheld are 6 x 5/10 = 3, 6 x
    // 2/3 = 4 and 6 x 9/10 = 5.4, and the rest stays payable. The 2/3 row shows that the
    // denominator is not taken to be 10.
    const struct {
        int pay, payda;
        double odenecek, tevkifat;
    } kesirler[] = {{5, 10, 3, 3}, {2, 3, 2, 4}, {9, 10, 0.6, 5.4}};
    for (const auto& k : kesirler) {
        SCOPED_TRACE(k.payda);
        // The stored withholding amount is set to 1 for each fraction. The expected line amounts
        // differ from it, so they must be calculated from the numerator and denominator.
        calistir(QStringLiteral("UPDATE FATURA SET EFATURA_TIPI = 'TEVKIFAT', TEVKIFAT_KODU = '605', TEVKIFAT_ORANI_1 = ?, "
                                "TEVKIFAT_ORANI_2 = ?, TEVKIFAT_TUTARI_KPB = 1"),
                 {k.pay, k.payda});
        TZtEFatura_Lumora e;
        disari(kod, IT_EDM, e);
        // This local name hides the fixture's h() inside the loop, so the invoice header cannot be
        // reached through it here.
        const TFaturaHareket& h = *e.ZtUBL->FaturaHareketleri[0];  // 3 x 10 at 20 %: VAT 6
        EXPECT_NEAR(double(h.ODENECEK_TOPLAM_VERGI), k.odenecek, 1e-9);
        ASSERT_EQ(h.VERGILER.size(), 2);
        EXPECT_NEAR(double(h.VERGILER[1]->TUTAR), k.tevkifat, 1e-9);
        EXPECT_NEAR(double(h.VERGILER[1]->MATRAH), 6, 1e-9);
        ASSERT_EQ(e.ZtUBL->Fatura()->VERGILER_TEVKIFAT.size(), 1);
    }
    // Turns the same invoice into a producer receipt and clears the withholding left by the last
    // fraction. Its lines still have VAT in the database, so the empty tax lists below show that
    // the mapping leaves it out.
    calistir(QStringLiteral("UPDATE FATURA SET EFATURA_TURU = 3, EFATURA_TIPI = 'SATIS', TEVKIFAT_ORANI_1 = 0, TEVKIFAT_TUTARI_KPB = 0"));
    TZtEFatura_Lumora e;
    disari(kod, IT_EDM, e);
    EXPECT_TRUE(e.ZtUBL->Fatura()->EMUH_GVSTOPAJ_BOS);
    EXPECT_EQ(e.ZtUBL->Fatura()->VERGILER.size(), 0);
    for (const auto& h : e.ZtUBL->FaturaHareketleri) EXPECT_EQ(h->VERGILER.size(), 0);
}

// A new purchase return with a VAT-exempt line keeps its "IADE" through the save's check.
TEST_F(EFaturaUBL, TheCheckLeavesAReturnsType) {
    EFaturaKontrolKaydet();
    auto kayitli = FaturaEBelge.Kontrol;
    FaturaEBelge.Kontrol = [&](TFaturaEBelgeKontrolu k) {
        k.Sirket = &sirket;
        return kayitli(k);
    };
    FaturaEBelge.Kullan = [] { return true; };
    FaturaEBelge.EntegratorNo = [] { return 2; };
    yeni(5, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("LMR2026000000095"));
    f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    f(h(), "EFATURA_SENARYO").setValue(1);
    f(h(), "EFATURA_TIPI").setValue(QStringLiteral("IADE"));
    // The reference to the returned invoice is filled in as in the "iade" case of the table above.
    db::DataSet& r = fatura->ETevkifatIade_T;
    r.append();
    f(r, "EVRAK_NO").setValue(QStringLiteral("ABC2026000000007"));
    f(r, "TARIHI").setValue(QDate(2026, 12, 1));
    r.post();
    // The same exempt line with code 350 that turns a sale into ISTISNA in
    // TheSaveCheckMarksAnExemptionInvoice. Only the kind of document and its type differ, which
    // makes the two tests a pair.
    satir(s, 2, 50, 0);
    db::DataSet& l = fatura->FaturaHr_T;
    l.edit();
    f(l, "ISTISNA_KODU").setValue(QStringLiteral("350"));
    l.post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kaliciDeger("SELECT EFATURA_TIPI FROM FATURA").toString(), QStringLiteral("IADE"));
}

// The account's balance and the invoice's payments as notes, when the settings ask.
TEST_F(EFaturaUBL, BalanceAndPaymentNotes) {
    // Switches on both notes in the one settings row. The balance note must then appear, while the
    // payments note additionally needs a payment.
    calistir(QStringLiteral("UPDATE EFATURA_AYAR SET EKLE_CARI_BAKIYE = 1, KAPALI_FATURA_BILGILERI = 1"));
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000101"));
    TZtEFatura_Lumora e;
    ASSERT_FALSE(disari(kod, IT_EDM, e).isEmpty()) << e.ErrorList().join(" | ").toStdString();
    const QStringList bakiye = e.ZtUBL->Fatura()->NOTLAR.filter(QStringLiteral("CARI_BAKIYE:"));
    ASSERT_EQ(bakiye.size(), 1) << e.ZtUBL->Fatura()->NOTLAR.join(" | ").toStdString();
    // The unpaid invoice of 47 is the account's whole balance. The pattern accepts a point or a
    // comma as decimal separator and requires some further text after the currency.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CARI_BAKIYE:47[.,]00 TL \\S")).match(bakiye[0]).hasMatch())
        << bakiye[0].toStdString();
    // an invoice closed by no payment has no payments note
    EXPECT_TRUE(e.ZtUBL->Fatura()->NOTLAR.filter(QStringLiteral("ODEMELER:")).isEmpty());
}

// The display template goes as Base64 of its stored bytes, never re-decoded.
TEST_F(EFaturaUBL, TheTemplateGoesAsItsStoredBytes) {
    const double kod = kaydedilmis(QStringLiteral("LMR2026000000111"));
    {
        // Without a stored template there is no attachment and the flag stays false. This is
        // tested first, before the settings row is changed.
        TZtEFatura_Lumora e;
        disari(kod, IT_EDM, e);
        EXPECT_EQ(e.ZtUBL->Fatura()->EK_BELGELER.size(), 0);
        EXPECT_FALSE(e.ZtUBL->Fatura()->XSLT_YUKLENDI);
    }
    // The comment inside the template holds Turkish letters, which take two bytes each in UTF-8. A
    // conversion through another character set on the way would change them and show up in the
    // comparison.
    const QByteArray xslt = QString::fromUtf8("<xsl:stylesheet version=\"1.0\"><!-- Şablon: ğüşıöç --></xsl:stylesheet>").toUtf8();
    g->Lumora_DB.execute(QStringLiteral("UPDATE EFATURA_AYAR SET EFATURA_SABLON = ?"), {xslt});
    // Commits the template and keeps the transaction usable for the export that follows.
    g->Lumora_DB.Transaction().commitRetaining();
    TZtEFatura_Lumora e;
    const QByteArray x = disari(kod, IT_EDM, e);
    ASSERT_EQ(e.ZtUBL->Fatura()->EK_BELGELER.size(), 1);
    const TEkBelge& b = *e.ZtUBL->Fatura()->EK_BELGELER[0];
    // The comparison is made on decoded bytes, so it would also notice a changed length or an
    // added byte-order mark.
    EXPECT_EQ(QByteArray::fromBase64(b.Value.toLatin1()), xslt);
    EXPECT_EQ(b.FileName, QStringLiteral("LMR2026000000111.xslt"));
    EXPECT_TRUE(e.ZtUBL->Fatura()->XSLT_YUKLENDI);
    EXPECT_TRUE(x.contains(b.Value.toLatin1()));
    EXPECT_EQ(sema(x), QStringList());
}

// A purchase invoice marked as producer receipt passes the save's check: it
// says it carries no stoppage and goes as a document without tax entries.
TEST_F(EFaturaUBL, AProducerReceiptIsSavedThroughTheCheck) {
    EFaturaKontrolKaydet();
    auto kayitli = FaturaEBelge.Kontrol;
    // Starts with an entry of its own. The list can only be empty later if the check has run and
    // replaced it, so a check that is not called cannot pass unnoticed.
    QStringList hatalar{QStringLiteral("denetim çalışmadı")};
    FaturaEBelge.Kontrol = [&](TFaturaEBelgeKontrolu k) {
        k.Sirket = &sirket;
        return hatalar = kayitli(k);
    };
    FaturaEBelge.Kullan = [] { return true; };
    FaturaEBelge.EntegratorNo = [] { return 2; };
    // A document of type 4. EFATURA_TURU 3 below is what marks it as a producer receipt, while the
    // type field stays SATIS.
    yeni(4, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("LMR2026000000121"));
    f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    f(h(), "EFATURA_TURU").setValue(3);
    f(h(), "EFATURA_SENARYO").setValue(1);
    f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS"));
    satir(s, 3, 10, 0);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(hatalar, QStringList());
    EXPECT_EQ(kaliciDeger("SELECT EFATURA_TURU FROM FATURA").toInt(), 3);
    TZtEFatura_Lumora e;
    // The header still stands on the saved invoice, so its key can be read directly after the
    // save.
    const QByteArray x = disari(f(h(), "BLFTKODU").asFloat(), IT_EDM, e);
    ASSERT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
    EXPECT_EQ(deger(x, QStringLiteral("<cbc:CreditNoteTypeCode>([^<]*)<")), QStringLiteral("MUSTAHSILMAKBUZ"));
    EXPECT_TRUE(e.ZtUBL->Fatura()->EMUH_GVSTOPAJ_BOS);
    EXPECT_EQ(e.ZtUBL->Fatura()->VERGILER.size(), 0);
    ASSERT_EQ(e.ZtUBL->FaturaHareketleri.size(), 1);
    EXPECT_EQ(e.ZtUBL->FaturaHareketleri[0]->VERGILER.size(), 0);
    // The receipt is written as a credit note and not as an invoice, so it is validated against
    // that schema.
    EXPECT_EQ(sema(x, IT_EDM, QStringLiteral("UBL-CreditNote-2.1.xsd")), QStringList());
}
