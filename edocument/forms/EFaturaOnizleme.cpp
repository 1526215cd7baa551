/*
 * Renders an invoice as an e-document preview and fetches the PDF of a sent one, both offered to
 * the invoice form through the members of FaturaEBelge. The preview builds the XML from the
 * database, writes it to a file with a stylesheet line, and returns a function that later turns
 * the same XML into HTML and shows it. The PDF path looks for a file already on disk before it
 * connects to the integrator. Failures come back as texts in the results instead of being shown
 * here, except for those met while displaying.
 */
#include "edocument/forms/EFaturaOnizleme.h"

#include "accessories/web/ZtChromium2U.h"
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/EStatetSender_LumoraU.h"
#include "edocument/ZtEFatura_LumoraU.h"
#include "edocument/forms/K_WebBrowserU.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/forms/ZTFormHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <memory>

namespace {

QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// Every file and network access of a stylesheet refused.
xsltSecurityPrefsPtr kapaliGuvenlik() {
    // Built on first use and kept for the life of the program, because libxslt goes on holding the
    // pointer as its process-wide default.
    static xsltSecurityPrefsPtr p = [] {
        xsltSecurityPrefsPtr s = xsltNewSecurityPrefs();
        for (xsltSecurityOption o : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                     XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(s, o, xsltSecurityForbid);
        // imports and includes are read through the default prefs
        xsltSetDefaultSecurityPrefs(s);
        return s;
    }();
    return p;
}

// Used for the template and the invoice alike: the parser fetches nothing from the network, and
// CDATA sections arrive as plain text nodes.
constexpr int kAyristirma = XML_PARSE_NONET | XML_PARSE_NOCDATA;

// Frees its tree on every way out of a function; setting d to null hands the tree over to another
// owner.
struct XmlBelge {
    xmlDocPtr d = nullptr;
    ~XmlBelge() {
        if (d) xmlFreeDoc(d);
    }
};

} // namespace

bool XsltIleDonustur(const QByteArray& Xml, const QString& SablonDosyasi, QString& Html, QString* Hata) {
    Html.clear();
    // Gives false back, so that one return statement both stores the reason and reports the
    // failure. Html was emptied before and stays empty.
    const auto hata = [Hata](const QString& m) {
        if (Hata) *Hata = m;
        return false;
    };
    QFile f(SablonDosyasi);
    if (!f.open(QIODevice::ReadOnly)) return hata(T("XSLT Şablon dosyası bulunamadı."));
    const QByteArray sablon = f.readAll();
    f.close();
    // Has to come before the template is parsed: imports and includes are loaded during that parse
    // and checked against the default prefs set in this call.
    xsltSecurityPrefsPtr guvenlik = kapaliGuvenlik();
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(SablonDosyasi).absoluteFilePath()).toEncoded();
    XmlBelge sd;
    sd.d = xmlReadMemory(sablon.constData(), int(sablon.size()), url.constData(), nullptr, kAyristirma);
    if (!sd.d) return hata(T("XSLT şablonu okunamadı."));
    xsltStylesheetPtr stil = xsltParseStylesheetDoc(sd.d);
    if (!stil) return hata(T("XSLT şablonu okunamadı."));
    sd.d = nullptr;  // the stylesheet owns it now
    // Declared before the input and result documents, so the stylesheet is released after both of
    // them.
    const std::unique_ptr<xsltStylesheet, void (*)(xsltStylesheetPtr)> stilSahibi(stil, xsltFreeStylesheet);
    XmlBelge girdi;
    girdi.d = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, nullptr, kAyristirma);
    if (!girdi.d) return hata(T("e-Belge metni okunamadı."));
    xsltTransformContextPtr ctx = xsltNewTransformContext(stil, girdi.d);
    if (!ctx) return hata(T("XSLT şablonu çalıştırılamadı."));
    xsltSetCtxtSecurityPrefs(guvenlik, ctx);
    XmlBelge sonuc;
    sonuc.d = xsltApplyStylesheetUser(stil, girdi.d, nullptr, nullptr, nullptr, ctx);
    // Read before the context is freed. A template that stops halfway can still leave a partial
    // result tree, and the state is what tells it apart from a finished one.
    const bool bozuk = ctx->state != XSLT_STATE_OK;
    xsltFreeTransformContext(ctx);
    if (!sonuc.d || bozuk) return hata(T("XSLT şablonu çalıştırılamadı."));
    xmlChar* metin = nullptr;
    int boy = 0;
    if (xsltSaveResultToString(&metin, &boy, sonuc.d, stil) != 0) return hata(T("XSLT şablonu çalıştırılamadı."));
    Html = QString::fromUtf8(reinterpret_cast<const char*>(metin), boy);
    xmlFree(metin);
    return true;
}

// The address goes in through a single arg call, so percent codes in it, such as %20 for a space,
// are not taken for further markers.
QString StilSatiriEkle(const QString& Xml, const QString& Sablon) {
    // the path as a file address: no character of it can end the instruction
    const QString satir = QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"%1\"?>")
                              .arg(QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(Sablon).absoluteFilePath()).toEncoded()));
    QString x = Xml;
    // A byte order mark would hide the declaration from the startsWith test below.
    if (x.startsWith(QChar(0xFEFF))) x.remove(0, 1);
    if (x.startsWith(QLatin1String("<?xml "))) {
        // The declaration has to stay first in the text, so the new line goes behind it. With the
        // closing mark at index 19, left(21) keeps the whole declaration and mid(21) is the rest.
        const int son = x.indexOf(QLatin1String("?>"));
        if (son >= 0) return x.left(son + 2) + QStringLiteral("\r\n") + satir + x.mid(son + 2);
    }
    return satir + QStringLiteral("\r\n") + x;
}

namespace {

// Fills either Hatalar or Goster. The database is read and the file written here; the template
// runs only when Goster is called.
TFaturaOnizleme onizleme(const TFaturaEBelgeKontrolu& k, const QString& Sablon, const QString& Dosya) {
    TFaturaOnizleme r;
    if (!D_Genel || !ZtGenel1 || !k.Fatura) {
        r.Hatalar << T("e-Belge önizlemesi için veritabanı bağlantısı yok.");
        return r;
    }
    TZtAdConnection& c = D_Genel->Lumora_DB;
    auto sorgu = [&c](const char* sql) {
        auto q = std::make_unique<TZtAdQuery>(c);
        q->setSql(QString::fromLatin1(sql));
        return q;
    };
    auto kdv = sorgu("SELECT * FROM FATURA_KDV WHERE BLFTKODU=:P1 ORDER BY KDV_ORANI");
    auto iade = sorgu("SELECT * FROM FATURA_TEVKIFAT_IADE WHERE BLFTKODU=:PARAM1 ORDER BY BLKODU");
    auto doviz = sorgu("SELECT * FROM DOVIZ");
    auto kur = sorgu("SELECT * FROM FATURAKUR WHERE BLFTKODU=:P1 AND DVZBRM=:P2");
    auto cari = sorgu("SELECT C.*  FROM CARI C WHERE BLCRKODU=:P1");
    // The unit code is a subselect and not a join, so a line whose unit has no definition is kept,
    // with a null code.
    auto satirlar = sorgu("SELECT FH.*, (SELECT INT_BIRIM_KODU FROM STOK_BIRIM_TANIM WHERE BIRIMI=FH.BIRIMI) INTUNITCODE "
                          "FROM FATURAHR FH WHERE BLFTKODU=:P1");
    doviz->open();
    TZtEFatura_Lumora e;
    e.SetComponent(*ZtGenel1, c, {}, false);
    e.ExportXML(k.Sirket, k.Fatura, satirlar.get(), kdv.get(), cari.get(), nullptr, doviz.get(), kur.get(), iade.get(),
                efxmlReal);
    if (!e.ErrorList().isEmpty()) {
        r.Hatalar = e.ErrorList();
        return r;
    }
    const QString xml = e.ZtUBL->XMLList().join(QStringLiteral("\r\n"));
    QDir().mkpath(QFileInfo(Dosya).absolutePath());
    QFile f(Dosya);
    // Only the file carries the stylesheet line, for a browser that opens it directly. The text
    // kept for Goster goes without it, as the template is handed over separately there.
    const QByteArray b = StilSatiriEkle(xml, Sablon).toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size()) {
        r.Hatalar << T("Dosya yazılamadı: ") + Dosya;
        return r;
    }
    f.close();
    const QByteArray metin = xml.toUtf8();
    // Captures copies, since it runs after this function and its queries are gone.
    r.Goster = [metin, Sablon, Dosya](QWidget* Sahip) {
        QString html, hata;
        if (!XsltIleDonustur(metin, Sablon, html, &hata)) {
            ZtGenel1->MesajBilgi(hata);
            return;
        }
        if (!TZtChromium2::Usable()) {
            // no browser of our own here: the system's shows the preview file
            ZtGenel1->ShellExec(Dosya, QString());
            return;
        }
        auto* w = new TK_WebBrowserF(Sahip);
        // With an owner the widget would otherwise be embedded in it; the flag makes it a window
        // of its own.
        w->setWindowFlag(Qt::Window);
        w->ZTFormHeader1->SetTitle(T("e-Fatura Önizleme"));
        w->show();
        w->ZtChromium1->LoadString(html);
    };
    return r;
}

TFaturaPDF pdf(const QString& GUID, bool EArsiv, bool Gelen) {
    // the GUID names the file: only in its own form
    if (!GUIDGecerli(GUID)) return {{}, T("Geçersiz GUID: ") + GUID};
    // The cast gives null for a missing ZtGenel1 as well, so one test covers both cases.
    auto* genel = dynamic_cast<TZtTessaroGenelCmp*>(ZtGenel1);
    if (!genel || !D_Genel || !D_Sirket) return {{}, T("PDF bulunamadı.")};
    const QString dosya = genel->EFaturaPDFDizini() + GUID + QStringLiteral(".PDF");
    // A PDF fetched earlier is returned without any connection. A file that fails this check is
    // fetched again under the same name.
    if (PDFDosyasiMi(dosya)) return {dosya, {}};
    TEStatetSender_Lumora g;
    if (!g.SetComponent(QStringLiteral("LUMORA"), qint64(SeciliSirketKodu), SeciliCalismaYili, *genel, D_Sirket->Sirket_DB,
                        D_Genel->Lumora_DB))
        return {{}, g.KurulumHatasi};
    if (!g.ConnectEFT()) return {{}, g.ConnectErrorStr};
    if (!PDFIndir(*g.FEFatura->Adapter(), GUID, dosya, EArsiv, Gelen ? TIslemYonu::IyGelen : TIslemYonu::IyGiden))
        return {{}, T("PDF bulunamadı.")};
    return {dosya, {}};
}

} // namespace

void EFaturaOnizlemeKaydet() {
    FaturaEBelge.Onizleme = onizleme;
    FaturaEBelge.PDF = pdf;
}
