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

const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";

class EFaturaUBL : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        EFaturaKullan = true;
        QDir().mkpath(OrtakVeriDizini());
        QFile::remove(OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML"));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKodListesi), OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML")));
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, VERGIKODU_OTV) VALUES (1, 2, '0071')"));
        calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1, ?, 'TR', 'ULKE')"),
                 {U("TÜRKİYE")});
        calistir(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, INT_BIRIM_KODU) VALUES (1, 'Adet', 'NIU')"));
        calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) "
                                "VALUES (1, '9876543210', 'Alıcı', 'urn:mail:defaultpk@alici.example')"));
        c = hesap(QStringLiteral("C1"), U("Alıcı Gıda Ltd. Şti."),
                  {{"VERGI_NO", QStringLiteral("9876543210")}, {"VERGI_DR", U("Çankaya")}, {"ULKESI_1", U("Türkiye")},
                   {"IL1", QStringLiteral("Ankara")}, {"ILCE1", U("Çankaya")}, {"EFATURA_ADR_CADDE", U("Atatürk Bulvarı")}});
        s = stokKarti(QStringLiteral("S1"), QStringLiteral("Defter"));
        sirket.name = QStringLiteral("Sirket");
        for (const char* n : {"TICARIUNVAN", "VERGINUMARASI", "VERGIDAIRESI", "ILI", "ILCESI", "ADR_CADDE", "ADR_BINA_NO",
                              "POSTA_KODU", "TEL1", "EMAIL", "MERSIS_NO", "YETKILI", "BANKA1", "BANKA2", "BANKA3"})
            sirket.addField(QString::fromLatin1(n), db::FieldType::String, 100);
        sirket.open();
        sirket.append();
        const std::pair<const char*, const char*> d[] = {
            {"TICARIUNVAN", "Lumora Deneme Ticaret A.Ş."}, {"VERGINUMARASI", "1234567801"}, {"VERGIDAIRESI", "Kadıköy"},
            {"ILI", "İstanbul"}, {"ILCESI", "Kadıköy"}, {"ADR_CADDE", "Moda Caddesi"}, {"ADR_BINA_NO", "5"},
            {"POSTA_KODU", "34710"}, {"TEL1", "0216 555 00 00"}, {"EMAIL", "muhasebe@lumora.example"},
            {"MERSIS_NO", "0123456780100015"}, {"YETKILI", "Ayşe Yılmaz"}};
        for (const auto& [k, v] : d) f(sirket, k).setValue(U(v));
        sirket.post();
    }

    // A sale to the account, saved; the lines are (quantity, price, VAT).
    double kaydedilmis(const QString& no, const std::function<void()>& ayarla = {}) {
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(no);
        f(h(), "VERGI_NO").setValue(QStringLiteral("9876543210"));
        f(h(), "EFATURA_KULLAN").setValue(1);
        f(h(), "EFATURA_SENARYO").setValue(1);
        f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS"));
        if (ayarla) ayarla();
        if (fatura->FaturaHr_T.recordCount() == 0) {
            satir(s, 3, 10, 20);
            satir(s, 4, 2.5, 10);
        }
        EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        return f(h(), "BLFTKODU").asFloat();
    }

    // Discount rates of the current line.
    void oranlar(const std::map<const char*, double>& o) {
        db::DataSet& l = fatura->FaturaHr_T;
        l.edit();
        for (const auto& [k, v] : o) f(l, k).setValue(v);
        l.post();
    }

    // The invoice exported in real mode as the sender prepares it; the text of "EFatura.XML".
    QByteArray disari(double kod, TEF_IntegratorType tip, TZtEFatura_Lumora& e) {
        e.SetComponent(genel, g->Lumora_DB, {}, false);
        e.SetIntegratorType(tip);
        auto q = [this](const QString& sql) {
            auto r = std::make_unique<TZtAdQuery>(g->Lumora_DB);
            r->setSql(sql);
            return r;
        };
        auto fa = q(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:P1"));
        fa->paramByName(QStringLiteral("P1")).setValue(kod);
        fa->open();
        auto hr = q(QStringLiteral("SELECT * FROM FATURAHR WHERE BLFTKODU=:P1 ORDER BY BLSRKODU"));
        auto kdv = q(QStringLiteral("SELECT * FROM FATURA_KDV WHERE BLFTKODU=:P1 ORDER BY KDV_ORANI"));
        auto cari = q(QStringLiteral("SELECT C.*  FROM CARI C WHERE BLCRKODU=:P1"));
        auto doviz = q(QStringLiteral("SELECT * FROM DOVIZ"));
        doviz->open();
        auto kur = q(QStringLiteral("SELECT * FROM FATURAKUR WHERE BLFTKODU=:P1 AND DVZBRM=:P2"));
        auto iade = q(QStringLiteral("SELECT * FROM FATURA_TEVKIFAT_IADE WHERE BLFTKODU=:PARAM1 ORDER BY BLKODU"));
        QFile::remove(e.XMLDosyasi());
        e.ExportXML(&sirket, fa.get(), hr.get(), kdv.get(), cari.get(), nullptr, doviz.get(), kur.get(), iade.get(),
                    efxmlReal);
        QFile x(e.XMLDosyasi());
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }

    static QString deger(const QByteArray& x, const QString& yol) {
        const QRegularExpression re(yol, QRegularExpression::DotMatchesEverythingOption);
        return re.match(QString::fromUtf8(x)).captured(1);
    }

    // Schema errors of the document, the signature's place filled.
    static QStringList sema(const QByteArray& x) {
        return ubltest::SemaHatalari(ubltest::ImzaYeriDolu(x.mid(x.startsWith("\xEF\xBB\xBF") ? 3 : 0)),
                                     QStringLiteral("UBL-Invoice-2.1.xsd"));
    }

    double c = 0, s = 0;
    TZtMemoryData sirket;
};

} // namespace

// One table of invoices, each saved, exported and checked.
TEST_F(EFaturaUBL, SavedInvoicesBecomeValidDocuments) {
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
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">([^<]*)<")), QStringLiteral("47"));
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:UUID>([^<]*)<")), e.GUID);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:InvoicedQuantity unitCode=\"([^\"]*)\"")), QStringLiteral("C62"));
         }},
        {"tevkifat",
         [this] {
             f(h(), "EFATURA_TIPI").setValue(QStringLiteral("TEVKIFAT"));
             f(h(), "TEVKIFAT_KODU").setValue(QStringLiteral("605"));
             f(h(), "TEVKIFAT_ORANI_1").setValue(5);
             f(h(), "TEVKIFAT_ORANI_2").setValue(10);
         },
         [](const QByteArray& x, TZtEFatura_Lumora&) {
             EXPECT_EQ(deger(x, QStringLiteral("<cac:WithholdingTaxTotal>\\s*<cbc:TaxAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("3.5"));
             EXPECT_EQ(deger(x, QStringLiteral("<cac:WithholdingTaxTotal>.*?<cbc:Percent>([^<]*)<")), QStringLiteral("50"));
         }},
        {"iskonto",
         [this] {
             // one discount at 10 %; a second line under the account discount and discount 1 cascaded
             f(h(), "ISK_KUL1").setValue(QStringLiteral("1"));
             f(h(), "CARI_ISK_KUL").setValue(QStringLiteral("1"));
             satir(s, 2, 50, 20);
             oranlar({{"ISK_ORAN_1", 10.0}, {"CARI_ISK_ORAN", 0.0}});
             satir(s, 1, 100, 20);
             oranlar({{"ISK_ORAN_1", 10.0}, {"CARI_ISK_ORAN", 10.0}});
         },
         [](const QByteArray& x, TZtEFatura_Lumora& e) {
             TZtUBL& u = *e.ZtUBL;
             ASSERT_EQ(u.FaturaHareketleri.size(), 2);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->ISKONTO_ORANI), 0.1);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->TOPLAM_TUTAR), 90);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->ISKONTO_ORANI), 0);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->TOPLAM_TUTAR), 81);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[1]->VERGILER[0]->MATRAH), 81);
             EXPECT_EQ(deger(x, QStringLiteral("<cbc:MultiplierFactorNumeric>([^<]*)<")), QStringLiteral("0.1"));
             // the lines' amounts net of their discounts add up to the total
             EXPECT_EQ(deger(x, QStringLiteral("<cac:LegalMonetaryTotal>\\s*<cbc:LineExtensionAmount currencyID=\"TRY\">([^<]*)<")),
                       QStringLiteral("171"));
         }},
    };
    QMap<QString, QByteArray> belgeler;
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const double kod = kaydedilmis(QStringLiteral("LMR2026%1").arg(++n, 9, 10, QLatin1Char('0')), d.ayarla);
        for (TEF_IntegratorType tip : {IT_EDM, IT_IZIBIZ}) {
            TZtEFatura_Lumora e;
            const QByteArray x = disari(kod, tip, e);
            ASSERT_TRUE(e.ErrorList().isEmpty()) << e.ErrorList().join(" | ").toStdString();
            ASSERT_TRUE(x.startsWith("\xEF\xBB\xBF"));
            EXPECT_EQ(sema(x), QStringList());
            d.bak(x, e);
            if (qEnvironmentVariableIsSet("DUMPX")) { QFile o(QStringLiteral("/tmp/i92_%1_%2.xml").arg(QLatin1String(d.ad)).arg(int(tip))); o.open(QIODevice::WriteOnly); o.write(x); }
            belgeler.insert(QStringLiteral("%1_%2.xml").arg(QLatin1String(d.ad)).arg(int(tip)), x.mid(3));
        }
    }
    const QMap<QString, QStringList> k = ubltest::KuralHatalari(belgeler, QStringLiteral("efatura"));
    for (auto it = k.cbegin(); it != k.cend(); ++it)
        EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(" | ").toStdString();
}
