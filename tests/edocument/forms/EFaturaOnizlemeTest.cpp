// The invoice's e-document preview and PDF as the e-document side gives
// them: the shipped view templates rendered by libxslt with no file or
// network reach, the preview of a built invoice with its stylesheet line,
// the error list, and the PDF of a GUID fetched once from a stand-in
// integrator, a non-PDF answer refused.
#include "accessories/web/ZtChromium2U.h"
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/forms/EFaturaOnizleme.h"
#include "edocument/forms/K_WebBrowserU.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "tests/edocument/EntegratorStandIn.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

using namespace ebelgetest;

namespace {

// Runs during static initialisation, before main and so before any test. SetUp asserts the value,
// which ties the fixture to this preparation having been done.
const bool hazir = [] {
    TZtChromium2::SurecHazirla();
    return true;
}();

QString U(const char* s) { return QString::fromUtf8(s); }
const QString kGuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
const QString kSablonlar = QStringLiteral(LUMORA_SOURCE_DIR "/documents/invoice/forms/Xslt/");
const QString kOrnek = QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/samples/FATURA_1.xml");
const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";

// A file that can't be opened gives an empty array, the same as an empty file, so callers have to
// check for content where the difference matters.
QByteArray oku(const QString& Yol) {
    QFile f(Yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// True only if every byte was accepted. An existing file is truncated first, so a shorter text
// leaves no tail of the old one.
bool yaz(const QString& Yol, const QByteArray& B) {
    QFile f(Yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(B) == B.size();
}

class EFaturaOnizleme : public anafx::AnaFTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(hazir);
        AnaFTest::SetUp();
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        D_Sirket->Sirket_DB.execute(
            QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN, EARSIV_KULLAN, TICARIUNVAN, "
                           "VERGINUMARASI, VERGIDAIRESI, ILI, ILCESI, IL, ILCE, ADR_CADDE, EMAIL) VALUES (1, 'ACME', 'Acme', "
                           "1, 1, 'Acme Ticaret', '1234567801', ?, ?, ?, ?, ?, 'Moda Caddesi', 'muhasebe@lumora.example')"),
            {U("Kadıköy"), U("İstanbul"), U("Kadıköy"), U("İstanbul"), U("Kadıköy")});
        D_Sirket->Sirket_DB.Transaction().commit();
        // The dataset stays open on the single company row; the preview tests hand it over as the
        // seller's data.
        D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
        D_Sirket->Sirket_Ds.open();
        SeciliSirketKodu = 1;
        SeciliCalismaYili = 2026;
        yil(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR) VALUES (1, 1)"));
        kur = std::make_unique<StandInKur>(sen);
        EFaturaFormlariniKaydet();
    }
    void TearDown() override {
        // Deleting one top-level form could take another with it. The QPointer turns null in that
        // case, and deleting null does nothing.
        QList<QPointer<QWidget>> formlar;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TK_WebBrowserF*>(w)) formlar << w;
        for (const QPointer<QWidget>& w : formlar) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kur.reset();
        // The slots, the menu registrations and the selected company are global, so they are reset
        // to keep them from reaching the next test.
        FaturaEBelge = {};
        anamenu::KayitlariTemizle();
        SeciliSirketKodu = 0;
        AnaFTest::TearDown();
    }
    // An e-archive invoice with one line; Tam: complete enough to be built.
    void fatura(bool Tam) {
        const QString liste = OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML");
        QDir().mkpath(OrtakVeriDizini());
        // QFile::copy doesn't overwrite and fails if the target exists, so the unit code list is
        // copied only when missing.
        if (!QFileInfo::exists(liste)) {
            ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKodListesi), liste));
        }
        yil(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, INT_BIRIM_KODU) VALUES (1, 'Adet', 'NIU')"));
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1, ?, 'TR', 'ULKE')"),
                                   {U("TÜRKİYE")});
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, EFATURA_KULLAN, UNVANI, VERGI_NO, VERGI_DR, ULKESI_1, IL1, "
                           "ILCE1, EFATURA_ADR_CADDE, EMAIL) VALUES (1, 'C1', 1, ?, ?, ?, ?, 'Ankara', ?, ?, 'alici@alici.example')"),
            {U("Alıcı Gıda Ltd. Şti."), Tam ? QStringLiteral("9876543210") : QString(), U("Çankaya"), U("Türkiye"),
             U("Çankaya"), U("Atatürk Bulvarı")});
        // The amounts agree across the three tables: 3 pieces at 10 make 30, 20 percent VAT adds
        // 6, and the total is 36. Changing one figure means changing it in the header, the line
        // and the VAT row.
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, CARIKODU, FATDURUM, IPTAL, EFATURA_KULLAN, "
                           "EFATURA_TURU, EFATURA_SENARYO, EFATURA_DURUM, EFATURA_GONDTIPI, VERGI_NO, UNVANI, TOPLAM_GENEL, "
                           "TOPLAM_ARA, TOPLAM_KDV, EFATURA_TIPI, SAATI) VALUES (1, 1, ?, 'ONZ2026000000001', 'C1', 0, '0', 1, "
                           "2, 1, 1, 2, ?, 'Alici Gida', 36, 30, 6, 'SATIS', '10:00:00')"),
            {QDate::currentDate(), Tam ? QStringLiteral("9876543210") : QString()});
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, STOKKODU, CINSI, BIRIMI, MIKTARI, KPB_FIYAT, KPB_ARATUTAR, "
                           "KPB_TOPTUTAR, KDV_ORANI, KDV_TUTAR, KDVHR_FIYAT) VALUES (1, 1, 'S1', 'Defter', 'Adet', 3, 10, 30, 36, "
                           "20, 6, 10)"));
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, "
                                                  "KDV_TUTARI) VALUES (1, 1, 20, 30, 6)"));
        D_Genel->Lumora_DB.Transaction().commit();
        // Opened after the commit and left open, since the preview reads the invoice header from
        // this query.
        baslik = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB);
        baslik->setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=1"));
        baslik->open();
    }
    // qWait keeps the event loop running between tries, so pages can load meanwhile. f is called
    // once more after the loop to give the result, so it must be repeatable without side effects.
    static bool bekle(const std::function<bool()>& f, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (!f() && t.elapsed() < ms) QTest::qWait(10);
        return f();
    }
    QString pdfYolu() const { return ZtGenel1->EFaturaPDFDizini() + kGuid + QStringLiteral(".PDF"); }

    StandInSenaryo sen;
    std::unique_ptr<StandInKur> kur;
    std::unique_ptr<TZtAdQuery> baslik;
};

TEST_F(EFaturaOnizleme, EachShippedTemplateRendersTheDocument) {
    const QByteArray xml = oku(kOrnek);
    ASSERT_FALSE(xml.isEmpty());
    // Each template is recognised by its own heading, while the invoice number and the UUID come
    // from the sample and must appear with all three.
    const struct {
        const char* ad;
        const char* baslik;
    } durumlar[] = {{"efatura", "e-FATURA"}, {"earsiv", "e-ARŞİV FATURA"}, {"eticaret", "İnternet Satışı"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString html, hata;
        ASSERT_TRUE(XsltIleDonustur(xml, kSablonlar + QLatin1String(d.ad) + QStringLiteral(".xslt"), html, &hata))
            << hata.toStdString();
        EXPECT_TRUE(html.contains(U(d.baslik)));
        EXPECT_TRUE(html.contains(QStringLiteral("DMY2018625143222"))) << "the invoice number";
        EXPECT_TRUE(html.contains(QStringLiteral("6be7cd25-94de-44f9-9f30-1a0d346b7035"))) << "the UUID";
        EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << "HTML, not text";
    }
    QString html, hata;
    // First a missing template with a good document, then a broken document with a good template,
    // so each message can be tied to one cause.
    EXPECT_FALSE(XsltIleDonustur(xml, dir.filePath(QStringLiteral("yok.xslt")), html, &hata));
    EXPECT_EQ(hata, U("XSLT Şablon dosyası bulunamadı."));
    EXPECT_FALSE(XsltIleDonustur("<bozuk", kSablonlar + QStringLiteral("efatura.xslt"), html, &hata));
    EXPECT_EQ(hata, U("e-Belge metni okunamadı."));
}

// Each case builds a small stylesheet that tries one way out of the transformation: reading a
// file, fetching a page, importing or including either, or writing a file. The file and the page
// both hold the word GELEN, so one search finds a leak from either.
TEST_F(EFaturaOnizleme, ATemplateReachesNoFileAndNoNetwork) {
    testdb::LoopbackHttp http;
    testdb::LoopbackHttp::Answer dis;
    dis.body = "<gizli>AGDAN-GELEN</gizli>";
    http.route("/dis.xml", dis);
    const QString gizli = dir.filePath(QStringLiteral("gizli.xml"));
    ASSERT_TRUE(yaz(gizli, "<gizli>DOSYADAN-GELEN</gizli>"));
    const QString yazilan = dir.filePath(QStringLiteral("yazilan.txt"));
    const QString dosyaUrl = QString::fromLatin1(QUrl::fromLocalFile(gizli).toEncoded());
    // Shared opening of every stylesheet. Listing exsl as an extension prefix makes the processor
    // take exsl:document as an instruction rather than as a plain output element.
    const QString bas = QStringLiteral("<?xml version=\"1.0\"?><xsl:stylesheet version=\"1.0\" "
                                       "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                                       "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">");
    const QString son = QStringLiteral("</xsl:stylesheet>");
    // The %1 is filled with the body under test. For import and include it is just "x", and their
    // element goes in front because XSLT requires xsl:import to come before the other children of
    // the stylesheet.
    const QString kok = QStringLiteral("<xsl:template match=\"/\"><p>%1</p></xsl:template>");
    const struct {
        const char* ne;
        QString govde;
    } durumlar[] = {
        {"document() of a file", kok.arg(QStringLiteral("<xsl:value-of select=\"document('%1')\"/>").arg(dosyaUrl))},
        {"document() of a page", kok.arg(QStringLiteral("<xsl:value-of select=\"document('%1')\"/>").arg(http.url("/dis.xml")))},
        {"xsl:import of a file", QStringLiteral("<xsl:import href=\"%1\"/>").arg(dosyaUrl) + kok.arg(QStringLiteral("x"))},
        {"xsl:include of a page", QStringLiteral("<xsl:include href=\"%1\"/>").arg(http.url("/dis.xml")) + kok.arg(QStringLiteral("x"))},
        {"an output document",
         kok.arg(QStringLiteral("<exsl:document href=\"%1\">yazildi</exsl:document>").arg(QUrl::fromLocalFile(yazilan).toString()))},
    };
    const QString sablon = dir.filePath(QStringLiteral("kotu.xslt"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        ASSERT_TRUE(yaz(sablon, (bas + d.govde + son).toUtf8()));
        QString html, hata;
        // Whether the conversion succeeds is left open, since refusing the stylesheet and
        // rendering without the outside content are both acceptable. What must not happen is that
        // content reaching the result or a file being written.
        const bool oldu = XsltIleDonustur("<a/>", sablon, html, &hata);
        EXPECT_FALSE(html.contains(QStringLiteral("GELEN"))) << html.toStdString();
        EXPECT_FALSE(oldu && html.contains(QStringLiteral("yazildi")));
        EXPECT_FALSE(QFileInfo::exists(yazilan));
    }
    // Missing page content alone wouldn't rule out a request, so the server's own record is
    // checked once after all the cases.
    EXPECT_TRUE(http.requests().isEmpty()) << http.requests().toStdString();
}

TEST_F(EFaturaOnizleme, ThePreviewIsWrittenWithItsStylesheetLineAndShownRendered) {
    ASSERT_NO_FATAL_FAILURE(fatura(true));
    // The folder name holds a space and double quotes. Written raw, a quote would end the href
    // attribute early; encoded, the space becomes %20 and the quote %22.
    const QString sablon = dir.filePath(QStringLiteral("sablon \"dizin\"/earsiv.xslt"));
    QDir().mkpath(QFileInfo(sablon).absolutePath());
    ASSERT_TRUE(QFile::copy(kSablonlar + QStringLiteral("earsiv.xslt"), sablon));
    const QString dosya = ZtGenel1->TempDizini() + QStringLiteral("efatura_onizleme.xml");
    ASSERT_TRUE(FaturaEBelge.Onizleme);
    const TFaturaOnizleme o = FaturaEBelge.Onizleme({&D_Sirket->Sirket_Ds, baslik.get()}, sablon, dosya);
    ASSERT_TRUE(o.Hatalar.isEmpty()) << o.Hatalar.join('|').toStdString();
    // The lines are expected to end in CRLF, with the XML declaration first and the stylesheet
    // line directly after it, ahead of the root element.
    const QStringList satirlar = QString::fromUtf8(oku(dosya)).split(QStringLiteral("\r\n"));
    ASSERT_GE(satirlar.size(), 3);
    EXPECT_TRUE(satirlar[0].startsWith(QStringLiteral("<?xml "))) << satirlar[0].toStdString();
    EXPECT_EQ(satirlar[1], QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"%1\"?>")
                               .arg(QString::fromLatin1(QUrl::fromLocalFile(sablon).toEncoded())));
    QDomDocument d;
    ASSERT_TRUE(d.setContent(oku(dosya))) << "the preview file is well-formed";
    EXPECT_EQ(d.documentElement().tagName(), QStringLiteral("Invoice"));
    // shown in the browser form, rendered
    ASSERT_TRUE(o.Goster);
    // Goster hands nothing back, so the browser form is looked up among the top-level widgets.
    // TearDown deletes it.
    o.Goster(nullptr);
    TK_WebBrowserF* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TK_WebBrowserF*>(w)) f = b;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ZTFormHeader1->Title(), U("e-Fatura Önizleme"));
    // The page loads asynchronously, so the first search is repeated until it succeeds or 20
    // seconds have passed. The two after it can ask once, as the page is there by then.
    EXPECT_TRUE(bekle([&] { return f->ZtChromium1->SearchString(QStringLiteral("ONZ2026000000001")); }));
    // This is the heading the e-archive template is tested for above, so finding it points to the
    // rendered page rather than the bare XML.
    EXPECT_TRUE(f->ZtChromium1->SearchString(U("e-ARŞİV FATURA")));
    EXPECT_TRUE(f->ZtChromium1->SearchString(QStringLiteral("Elektronik")));
}

TEST_F(EFaturaOnizleme, AnIncompleteInvoiceGivesTheErrorListAndWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(fatura(false));
    const QString dosya = ZtGenel1->TempDizini() + QStringLiteral("efatura_onizleme.xml");
    // A file left from an earlier run would make the check for its absence at the end meaningless.
    QFile::remove(dosya);
    const TFaturaOnizleme o =
        FaturaEBelge.Onizleme({&D_Sirket->Sirket_Ds, baslik.get()}, kSablonlar + QStringLiteral("earsiv.xslt"), dosya);
    EXPECT_FALSE(o.Hatalar.isEmpty());
    // Every message has to begin with the part it concerns: buyer, invoice, seller or invoice
    // line.
    for (const QString& h : o.Hatalar)
        EXPECT_TRUE(h.startsWith(U("Alıcı - ")) || h.startsWith(U("Fatura - ")) || h.startsWith(U("Satıcı - ")) ||
                    h.startsWith(U("Fatura Hareket - ")))
            << h.toStdString();
    // With errors there is nothing to show, so the slot stays empty and callers must test it
    // before calling.
    EXPECT_FALSE(o.Goster);
    EXPECT_FALSE(QFileInfo::exists(dosya));
}

// A local copy counts only if it is a PDF, and so does the integrator's answer. The "<html>" copy
// is therefore fetched again and replaced, while an "<html>hata</html>" answer gives an error and
// leaves no file. The GUID is checked before anything else, so "../../disari" never becomes a
// request although a PDF would be waiting.
TEST_F(EFaturaOnizleme, ThePdfOfAGuidIsFetchedOnceAndOnlyAWholeOne) {
    ASSERT_TRUE(FaturaEBelge.PDF);
    const QByteArray pdf("%PDF-1.4\n% belge\n");
    const struct {
        const char* ne;
        QString guid;
        QByteArray onceki;  // the local file before; empty: none
        QByteArray cevap;   // what the integrator writes
        bool gelen;
        // bulunur says whether a PDF path is returned, and sorulur whether the integrator is
        // asked. They differ for a good local copy, which is found without a request.
        bool bulunur;
        bool sorulur;
        QString hata;
    } durumlar[] = {
        {"fetched", kGuid, {}, pdf, false, true, true, {}},
        {"a received one", kGuid, {}, pdf, true, true, true, {}},
        {"a local PDF opens without asking", kGuid, pdf, {}, false, true, false, {}},
        {"a broken local copy is fetched again", kGuid, "<html>", pdf, false, true, true, {}},
        {"a non-PDF answer is refused", kGuid, {}, "<html>hata</html>", false, false, true, U("PDF bulunamadı.")},
        {"no answer", kGuid, {}, {}, false, false, true, U("PDF bulunamadı.")},
        {"a GUID that is no GUID", QStringLiteral("../../disari"), {}, pdf, false, false, false,
         U("Geçersiz GUID: ../../disari")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The folder is emptied for every case, so a PDF fetched in one can't pass as the local
        // copy of the next.
        QDir(ZtGenel1->EFaturaPDFDizini()).removeRecursively();
        QDir().mkpath(ZtGenel1->EFaturaPDFDizini());
        if (!d.onceki.isEmpty()) {
            ASSERT_TRUE(yaz(pdfYolu(), d.onceki));
        }
        sen.Istekler.clear();
        sen.Aktif = false;
        sen.PDF = d.cevap;
        // Preset to outgoing, so in the received case the expected IyGelen can only come from the
        // call itself.
        sen.PDFYonu = TIslemYonu::IyGiden;
        const TFaturaPDF p = FaturaEBelge.PDF(d.guid, true, d.gelen);
        EXPECT_EQ(p.Hata, d.hata);
        EXPECT_EQ(p.Dosya, d.bulunur ? pdfYolu() : QString());
        int soruldu = 0;
        // Only PDF requests are counted, so other calls to the integrator don't disturb the
        // result. The count must be exactly one when asked, which rules out a repeated fetch.
        for (const QString& i : sen.Istekler) soruldu += i.startsWith(QLatin1String("GetInvoicePDF:")) ? 1 : 0;
        EXPECT_EQ(soruldu, d.sorulur ? 1 : 0) << sen.Istekler.join('|').toStdString();
        if (d.sorulur) {
            EXPECT_TRUE(sen.Istekler.contains(QStringLiteral("GetInvoicePDF:%1|1").arg(d.guid)));
            EXPECT_EQ(sen.PDFYonu, d.gelen ? TIslemYonu::IyGelen : TIslemYonu::IyGiden);
        }
        if (d.bulunur) {
            // The content is compared too, so the broken copy must really have been replaced, not
            // just reported as found.
            EXPECT_EQ(oku(pdfYolu()), pdf);
        } else if (d.onceki.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(pdfYolu())) << "nothing is kept as the PDF";
        }
        // No partial download may stay behind, whether the fetch succeeded, was refused or never
        // started.
        EXPECT_EQ(QDir(ZtGenel1->EFaturaPDFDizini()).entryList(QDir::Files).filter(QStringLiteral(".part")), QStringList());
    }
}

} // namespace
