// "İşlemler" → "e-Fatura" of the invoice form, clicked: an unsaved header
// refused, the preview of an outgoing e-document not sent yet with the
// template of its kind (the settings' own first), a missing template, the
// error list; the PDF of any other one with a GUID, by its direction, opened
// only when there is one.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

using namespace faturaformfx;

// Has the shape of a GUID and is shared by the PDF cases that expect a request or an answer for a
// well-formed one.
const QString kGuid = QStringLiteral("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");

// Stands in for the desktop's file opener and records the paths it is given. QDesktopServices
// calls the handler by its method name, so ac must stay a slot taking one QUrl, and the class
// needs Q_OBJECT and the moc include at the end.
class Acilanlar : public QObject {
    Q_OBJECT
public:
    QStringList Dosyalar;
public slots:
    void ac(const QUrl& u) { Dosyalar << u.toLocalFile(); }
};

// Holds what the preview hook received and whether its result was shown. Assigning an empty value
// resets it between cases, so an empty dosya means that no preview was built.
struct Onizleme {
    QString sablon, dosya, sablonMetni;
    QWidget* sahip = nullptr;
    int gosterildi = 0;
};

// Replaces the global FaturaEBelge hooks with recorders, so the tests can follow a click in the
// form to the template, preview or PDF request it causes. Tests feed answers through
// onizlemeHatalari and pdfCevabi and read the results from o, pdfler, acilan and mesajlar.
class FaturaEBelgeForm : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // the program folder one below the test folder: "Utils" beside it is the test's own
        qputenv("LUMORA_HOME", dir.filePath(QStringLiteral("prg")).toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("prg")));
        QDir().mkpath(TZtGenelCmp::UtilsDizini() + QStringLiteral("Xslt"));
        // The templates are copied into the test's own folder, so a case can delete one without
        // touching the source. QFile::copy does not overwrite, so the target must not exist yet.
        for (const char* t : {"efatura", "earsiv", "eticaret"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_XSLT_DIR "/") + QLatin1String(t) + QStringLiteral(".xslt"),
                                    sevkilen(t)));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acilan, "ac");
        EFaturaKullan = true;
        cari("EFAT", "EFAT Alıcı", {{"EFATURA_KULLAN", 1}, {"VERGI_NO", QStringLiteral("1234567890")}});
        // The settings table gets a single row here; the later UPDATE statements have no WHERE and
        // rely on that.
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR) VALUES (1, 1)"));
        FaturaEBelge.Kullan = [] { return true; };
        // The template column is queried at each call, so an UPDATE between two cases takes effect
        // without setting the hook again. Any other column answers with an invalid QVariant.
        FaturaEBelge.Ayar = [](const QString& Kolon) -> QVariant {
            return Kolon == QLatin1String("EFATURA_SABLON")
                       ? D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT EFATURA_SABLON FROM EFATURA_AYAR"))
                       : QVariant();
        };
        FaturaEBelge.Onizleme = [this](const TFaturaEBelgeKontrolu& k, const QString& Sablon, const QString& Dosya) {
            EXPECT_EQ(k.Fatura, &h());
            o.sablon = Sablon;
            o.dosya = Dosya;
            // The text is read during the call, since the template may be a temporary file that a
            // later case replaces.
            QFile f(Sablon);
            if (f.open(QIODevice::ReadOnly)) o.sablonMetni = QString::fromUtf8(f.readAll());
            TFaturaOnizleme r;
            r.Hatalar = onizlemeHatalari;
            // Goster is set just when there are no errors, so an incomplete invoice returns its
            // error list and nothing that could be shown.
            if (r.Hatalar.isEmpty())
                r.Goster = [this](QWidget* Sahip) {
                    o.sahip = Sahip;
                    ++o.gosterildi;
                };
            return r;
        };
        FaturaEBelge.PDF = [this](const QString& GUID, bool EArsiv, bool Gelen) {
            // The request is flattened to one string, GUID, then the e-archive flag, then the
            // incoming flag. An outgoing e-archive invoice ends in |1|0 and a purchase receipt in
            // |0|1.
            pdfler << QStringLiteral("%1|%2|%3").arg(GUID).arg(EArsiv).arg(Gelen);
            return pdfCevabi;
        };
    }
    // The hooks capture this fixture and the URL handler points at its member, so both are removed
    // before the fixture dies; left in place they would dangle.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FaturaEBelge = {};
        FaturaFormTest::TearDown();
    }
    QString sevkilen(const char* Ad) const {
        return TZtGenelCmp::UtilsDizini() + QStringLiteral("Xslt/") + QLatin1String(Ad) + QStringLiteral(".xslt");
    }
    // Raised before use, so the first saved invoice gets key 901 and number E-901, and several
    // invoices in one test do not clash.
    int kod = 900;
    // A saved invoice with its e-document columns; its key.
    int kayitli(int FatDurum, int Tur, int Durum, const QString& Guid, int ETicaret = 0) {
        ++kod;
        // The account key is looked up by code, so SetUp must have created EFAT first. ALIS_SATIS
        // becomes 1 for FatDurum 1 and 4 and 0 otherwise, which puts a purchase return, 5, on the
        // same side as a sale. An empty GUID is bound as a typed null, so the column holds NULL
        // and not an empty string.
        calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, CARIKODU, UNVANI, FATURA_NO, TARIHI, ALIS_SATIS, "
                                "FATDURUM, KDVDH, DVZKUL, CRDVZKUL, KPBDVZ_CR, KPBDVZ_ST, EFATURA_KULLAN, EFATURA_TURU, "
                                "EFATURA_DURUM, EFATURA_GUID, EFATURA_ETICARET) VALUES (?, (SELECT BLCRKODU FROM CARI WHERE "
                                "CARIKODU='EFAT'), 'EFAT', 'EFAT Alıcı', ?, '2026-01-20', ?, ?, '0', '0', '0', '1', '1', 1, ?, "
                                "?, ?, ?)"),
                 {kod, QStringLiteral("E-%1").arg(kod), FatDurum == 4 || FatDurum == 1 ? QStringLiteral("1") : QStringLiteral("0"),
                  FatDurum, Tur, Durum, Guid.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(Guid), ETicaret});
        // Committed before the form opens, so the row does not depend on a transaction that is
        // still open.
        D_Genel->Lumora_DB.Transaction().commit();
        return kod;
    }
    // Chooses the menu entry that opens the form for this kind of invoice; a kind not listed opens
    // as a domestic sale.
    static const char* menu(int FatDurum) {
        switch (FatDurum) {
        case 4: return "YeniAlFaturas1";
        case 5: return "Altanadeler1";
        default: return "YurtiSat1";
        }
    }
    // "İşlemler" clicked and "e-Fatura" chosen in its menu.
    void eFatura(TK_FaturaF& f) {
        auto* b = qobject_cast<QToolButton*>(f.ToolBar1->widgetForAction(f.actIslemler));
        ASSERT_TRUE(b);
        // the toolbar lays out a command shown just now on its next turn
        for (int i = 0; i < 100 && !b->isVisible(); ++i) QTest::qWait(10);
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        bool secildi = false;
        // Queued before the click, because an open popup menu can hold the click below until it
        // closes. The callback therefore has to run while the menu is up.
        sonra([&] {
            QMenu* m = f.findChild<QMenu*>(QStringLiteral("IslemlerMenu"));
            // If the menu is not there, whatever modal window is open gets closed so the click can
            // return. secildi then stays false and the check below fails instead of the test
            // hanging.
            if (!m || !m->isVisible()) return (void)testmodal::closeActive();
            secildi = true;
            EXPECT_EQ(f.acteFaturaPDF->text(), QStringLiteral("e-Fatura"));
            EXPECT_EQ(f.acteFaturaPDF->toolTip(), U("PDF Gönder"));
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(f.acteFaturaPDF).center());
        });
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(secildi) << "the menu opened";
        // The popup may have taken the activation, so the form is made the active window again for
        // what follows.
        QApplication::setActiveWindow(&f);
    }
    // The key goes into the global first because FatDuzenle takes no argument. The ASSERT proves
    // that the wanted invoice was loaded, but it leaves just this helper, not the calling test.
    void yukle(TK_FaturaF& f, int Kod) {
        AcilacakFaturaKodu = Kod;
        f.FatDuzenle();
        ASSERT_EQ(h().fieldByName(QStringLiteral("BLFTKODU")).asInteger(), Kod) << mesajlar.join('|').toStdString();
    }

    Acilanlar acilan;
    Onizleme o;
    QStringList onizlemeHatalari, pdfler;
    TFaturaPDF pdfCevabi;
};

const QString kOnizlemeBilgisi = U("Önizleme yaptığınız fatura henüz entegratöre gönderilmemiştir.\r\n"
                                   "Faturanın geçerli olması için gönderim sağlayınız.");

// The account is chosen but the header is still in Insert. One message must come, neither hook may
// be called, and the header must not be posted or cancelled on the way.
TEST_F(FaturaEBelgeForm, AnUnsavedInvoiceIsRefused) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("EFAT"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        mesajlar.clear();
        eFatura(f);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle kayıt yapmalısınız.")});
        EXPECT_TRUE(o.sablon.isEmpty());
        EXPECT_TRUE(pdfler.isEmpty());
        EXPECT_EQ(h().state(), db::DataSetState::Insert) << "the header stays as it was";
    });
}

TEST_F(FaturaEBelgeForm, ThePreviewTakesTheTemplateOfItsKindTheSettingsOwnFirst) {
    // The trailing XML comment makes this text differ from the shipped templates, so the content
    // check proves which one was used.
    const QByteArray kendi = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/><!--kendi-->";
    const struct {
        const char* ne;
        int fatDurum, tur, durum, eticaret;
        bool kayitliSablon;  // the settings hold a template
        const char* sevkilenSil;
        QStringList hatalar;
        const char* sablon;  // "" : none chosen
    } durumlar[] = {
        {"an e-invoice", 0, 1, 1, 0, false, nullptr, {}, "efatura"},
        {"an e-archive invoice", 0, 2, 0, 0, false, nullptr, {}, "earsiv"},
        {"an internet sale", 0, 2, 1, 1, false, nullptr, {}, "eticaret"},
        {"a purchase return", 5, 1, 1, 0, false, nullptr, {}, "efatura"},
        {"the settings' own template", 0, 2, 1, 1, true, nullptr, {}, "kendi"},
        {"the settings' template taken out again", 0, 2, 1, 1, false, nullptr, {}, "eticaret"},
        {"no template", 0, 1, 1, 0, false, "efatura", {}, ""},
        {"an incomplete invoice", 0, 1, 1, 0, false, nullptr, {U("Alıcı - Vergi No"), U("Fatura - Tarihi")}, "efatura"},
    };
    // Each row saves its own invoice and opens a new form. The order matters: the row that takes
    // the settings' template out follows the one that used it, so a leftover sablon.xslt in the
    // temporary folder must not be picked up.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        o = {};
        onizlemeHatalari = d.hatalar;
        if (d.kayitliSablon)
            calistir(QStringLiteral("UPDATE EFATURA_AYAR SET EFATURA_SABLON=?"), {qCompress(kendi).mid(4)});
        else
            calistir(QStringLiteral("UPDATE EFATURA_AYAR SET EFATURA_SABLON=NULL"));
        if (d.sevkilenSil) QFile::remove(sevkilen(d.sevkilenSil));
        const int k = kayitli(d.fatDurum, d.tur, d.durum, {}, d.eticaret);
        formda(menu(d.fatDurum), [&](TK_FaturaF& f) {
            yukle(f, k);
            mesajlar.clear();
            eFatura(f);
            const QString sablon = QString::fromLatin1(d.sablon);
            // The return leaves the lambda and not the loop, so the deleted template is still
            // restored below.
            if (sablon.isEmpty()) {
                EXPECT_EQ(mesajlar, QStringList{U("XSLT Şablon dosyası bulunamadı.")});
                EXPECT_TRUE(o.dosya.isEmpty()) << "nothing built";
                return;
            }
            if (sablon == QLatin1String("kendi")) {
                EXPECT_EQ(o.sablon, ZtGenel1->TempDizini() + QStringLiteral("sablon.xslt"));
                // Equal text shows that the stored stream was unpacked before it was written to
                // the temporary file.
                EXPECT_EQ(o.sablonMetni.toUtf8(), kendi);
            } else {
                EXPECT_EQ(o.sablon, sevkilen(d.sablon));
            }
            EXPECT_EQ(o.dosya, ZtGenel1->TempDizini() + QStringLiteral("efatura_onizleme.xml"));
            if (!d.hatalar.isEmpty()) {
                // All missing items go into one message, one per line. The two items of the last
                // row therefore give a single entry in mesajlar, not two.
                EXPECT_EQ(mesajlar, QStringList{U("Aşağıda listelenen bilgiler eksiktir. Lütfen Kontrol Ediniz.\r\n\r\n") +
                                                d.hatalar.join(QStringLiteral("\r\n"))});
                EXPECT_EQ(o.gosterildi, 0);
                return;
            }
            // The whole list is compared, so both notices must come in this order and with no
            // other message.
            EXPECT_EQ(mesajlar, (QStringList{kOnizlemeBilgisi, U("Yaptığınız önizleme resmi değildir.")}));
            EXPECT_EQ(o.gosterildi, 1);
            EXPECT_EQ(o.sahip, &f);
            EXPECT_TRUE(pdfler.isEmpty());
        });
        // The next row expects the e-invoice template again, so the deleted one is copied back
        // before the loop goes on.
        if (d.sevkilenSil) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_XSLT_DIR "/") + QLatin1String(d.sevkilenSil) +
                                        QStringLiteral(".xslt"),
                                    sevkilen(d.sevkilenSil)));
        }
    }
}

TEST_F(FaturaEBelgeForm, ThePdfIsAskedByItsDirectionAndOpenedOnlyWhenThere) {
    const QString pdf = dir.filePath(QStringLiteral("belge.PDF"));
    {
        // The block closes the file, so its content is written out before a case hands over the
        // path.
        QFile b(pdf);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("%PDF-1.4\n");
    }
    // The answer is set by the row, so these cases check the request and what the form does with
    // the reply. The producer receipt has status 1 like the unsent previews above, yet it is
    // incoming and goes to the PDF. In the last row a file is ready to be returned, but without a
    // GUID it must not even be asked for.
    const struct {
        const char* ne;
        int fatDurum, tur, durum;
        QString guid;
        TFaturaPDF cevap;
        QString istek;  // "" : none
        QStringList mesajlar;
        bool acilir;
    } durumlar[] = {
        {"a sent e-invoice", 0, 1, 2, kGuid, {pdf, {}}, kGuid + QStringLiteral("|0|0"), {}, true},
        {"a sent e-archive invoice", 0, 2, 3, kGuid, {pdf, {}}, kGuid + QStringLiteral("|1|0"), {}, true},
        {"a purchase return goes out", 5, 1, 2, kGuid, {pdf, {}}, kGuid + QStringLiteral("|0|0"), {}, true},
        {"a producer receipt comes in", 4, 3, 1, kGuid, {pdf, {}}, kGuid + QStringLiteral("|0|1"), {}, true},
        {"the integrator has none", 0, 1, 2, kGuid, {{}, U("PDF bulunamadı.")}, kGuid + QStringLiteral("|0|0"),
         {U("PDF bulunamadı.")}, false},
        {"a GUID that is no GUID", 0, 1, 2, QStringLiteral("x/../y"), {{}, U("Geçersiz GUID: x/../y")},
         QStringLiteral("x/../y|0|0"), {U("Geçersiz GUID: x/../y")}, false},
        {"not sent", 0, 1, 2, {}, {pdf, {}}, {},
         {U("Aktif fatura e-Fatura/e-Arşiv değil yada e-Fatura/e-Arşiv gönderimi yapılmamış!")}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The recorders belong to the fixture and outlive one pass of the loop, so they are
        // emptied before the next case.
        pdfler.clear();
        acilan.Dosyalar.clear();
        pdfCevabi = d.cevap;
        const int k = kayitli(d.fatDurum, d.tur, d.durum, d.guid);
        formda(menu(d.fatDurum), [&](TK_FaturaF& f) {
            yukle(f, k);
            mesajlar.clear();
            eFatura(f);
            EXPECT_EQ(pdfler, d.istek.isEmpty() ? QStringList() : QStringList{d.istek});
            EXPECT_EQ(mesajlar, d.mesajlar);
            // When a file came back, exactly that path is opened once; an error answer must reach
            // the user as a message and open nothing.
            EXPECT_EQ(acilan.Dosyalar, d.acilir ? QStringList{pdf} : QStringList());
            // o is not reset in this loop, so a preview built in an earlier case would also show
            // up here.
            EXPECT_TRUE(o.dosya.isEmpty()) << "no preview";
        });
    }
}

} // namespace

#include "FaturaEBelgeTest.moc"
