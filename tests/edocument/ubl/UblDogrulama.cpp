/*
 * Checks built XML documents in two ways. SemaHatalari parses and validates one document in memory
 * with libxml2, while KuralHatalari writes a whole set of them to a temporary folder, runs an
 * external Saxon process over it and reads the reports back. ImzaYeriDolu and Sapmasiz prepare
 * copies for these checks. Both edit the text, not a parsed tree, so they depend on the exact
 * spelling of the tags and leave a document alone where no pattern fits.
 */
#include "UblDogrulama.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <stdexcept>

namespace ubltest {

namespace {

const QString kVeri = QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr");

// The context is the caller's list. libxml2 ends its messages with a line break, hence the
// trimming.
void topla(void* ctx, const xmlError* e) {
    auto* l = static_cast<QStringList*>(ctx);
    *l << QStringLiteral("%1: %2").arg(e->line).arg(QString::fromUtf8(e->message).trimmed());
}

// Each schema is parsed once per process and stays owned by the cache, so callers must not free
// it. A failed parse throws and is not cached.
xmlSchemaPtr sema(const QString& xsd) {
    static std::map<QString, xmlSchemaPtr> onbellek;
    auto it = onbellek.find(xsd);
    if (it != onbellek.end()) return it->second;
    const QByteArray yol = (kVeri + QStringLiteral("/oasis-ubl-2.1/xsdrt/maindoc/") + xsd).toUtf8();
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(yol.constData());
    xmlSchemaPtr s = xmlSchemaParse(p);
    xmlSchemaFreeParserCtxt(p);
    if (!s) throw std::runtime_error("schema not readable: " + yol.toStdString());
    onbellek[xsd] = s;
    return s;
}

} // namespace

QStringList SemaHatalari(const QByteArray& Xml, const QString& Xsd) {
    QStringList hatalar;
    xmlDocPtr d = xmlReadMemory(Xml.constData(), int(Xml.size()), "belge.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
    // Returned before the schema is looked up, so malformed input never reaches validation.
    if (!d) return {QStringLiteral("not well-formed")};
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(sema(Xsd));
    // The plus turns the lambda into a plain function pointer, which the cast needs.
    xmlSchemaSetValidStructuredErrors(v, reinterpret_cast<xmlStructuredErrorFunc>(+[](void* c, const xmlError* e) { topla(c, e); }), &hatalar);
    const int r = xmlSchemaValidateDoc(v, d);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(d);
    // A nonzero result without any message would otherwise look like a valid document, since
    // callers only test for an empty list.
    if (r != 0 && hatalar.isEmpty()) hatalar << QStringLiteral("invalid (%1)").arg(r);
    return hatalar;
}

QByteArray ImzaYeriDolu(const QByteArray& Xml) {
    QByteArray t = Xml;
    const QByteArray yer = "<ext:ExtensionContent><lt:Imza xmlns:lt=\"urn:lumora:test:imza\"/></ext:ExtensionContent>";
    // The schema wants an element inside ExtensionContent, so an empty one would fail. Both
    // spellings of the empty element are covered.
    if (t.contains("<ext:ExtensionContent/>")) t.replace("<ext:ExtensionContent/>", yer);
    else t.replace("<ext:ExtensionContent></ext:ExtensionContent>", yer);
    return t;
}

QByteArray Sapmasiz(const QByteArray& Xml, TEF_IntegratorType Tip, const QString& No) {
    QString t = QString::fromUtf8(Xml);
    if (Tip == IT_DTP) {
        t.remove(QRegularExpression(QStringLiteral("\\s*<cbc:Withholding>false</cbc:Withholding>")));
        t.remove(QRegularExpression(QStringLiteral("\\s*<cac:Options>.*</cac:Options>"), QRegularExpression::DotMatchesEverythingOption));
        // The captured white space is put back, so the layout stays as it was.
        t.replace(QRegularExpression(QStringLiteral("<cac:PartyTaxScheme>(\\s*)<cbc:TaxTypeCode>VAT</cbc:TaxTypeCode>")),
                  QStringLiteral("<cac:PartyTaxScheme>\\1<cac:TaxScheme><cbc:TaxTypeCode>VAT</cbc:TaxTypeCode></cac:TaxScheme>"));
    }
    // Here the copy gains an element: No becomes a cbc:ID right after the profile.
    if (Tip == IT_QNB)
        t.replace(QRegularExpression(QStringLiteral("(</cbc:ProfileID>)")), QStringLiteral("\\1<cbc:ID>") + No + QStringLiteral("</cbc:ID>"));
    return t.toUtf8();
}

QMap<QString, QStringList> KuralHatalari(const QMap<QString, QByteArray>& Belgeler, const QString& Tip) {
#ifndef LUMORA_UBLTR_RULES
    throw std::runtime_error("the schematron tools (Java, Saxon-HE) are not installed: run scripts/install-deps");
#else
    const QStringList komut = QStringLiteral(LUMORA_SAXON_COMMAND).split(QLatin1Char('|'));
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("in"));
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    // The keys serve as file names in both folders. Each file is closed at the end of its turn, so
    // its content is on disk before Saxon starts.
    for (auto it = Belgeler.cbegin(); it != Belgeler.cend(); ++it) {
        QFile f(dir.filePath(QStringLiteral("in/") + it.key()));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write a document");
        f.write(it.value());
    }
    QProcess p;
    p.start(komut[0], komut.mid(1) + QStringList{QStringLiteral("-s:") + dir.filePath(QStringLiteral("in")),
                                                 QStringLiteral("-xsl:" LUMORA_UBLTR_RULES),
                                                 QStringLiteral("-o:") + dir.filePath(QStringLiteral("out")),
                                                 QStringLiteral("type=") + Tip});
    // Five minutes at most for the whole set; a program that cannot be started ends here too.
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        throw std::runtime_error("saxon failed: " + p.readAllStandardError().toStdString());
    QMap<QString, QStringList> sonuc;
    static const QRegularExpression re(QStringLiteral("<svrl:failed-assert.*?<svrl:text>(.*?)</svrl:text>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    // Every document gets an entry, and an empty list means that no assertion failed.
    for (auto it = Belgeler.cbegin(); it != Belgeler.cend(); ++it) {
        QFile f(dir.filePath(QStringLiteral("out/") + it.key()));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no rule report for " + it.key().toStdString());
        const QString svrl = QString::fromUtf8(f.readAll());
        QStringList l;
        for (auto m = re.globalMatch(svrl); m.hasNext();) l << m.next().captured(1).simplified();
        sonuc.insert(it.key(), l);
    }
    return sonuc;
#endif
}

} // namespace ubltest
