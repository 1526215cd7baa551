// The element-order pass: the built text is parsed, the children of every
// element that has an entry are put into the entry's order, and the text is
// replaced by libxml2's indented UTF-8 form of the ordered document.
#include "edocument/ubl/ZtUBL.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/ubl/ZtUBLSiralamaTablo.h"

#include <QSet>
#include <libxml/tree.h>
#include <vector>

namespace {

// Letters a to z only, as the table's names are compared.
QString asciiUpper(QStringView s) {
    QString r = s.toString();
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

void ekle(TZtUBL& u, const char* satir) {
    const QString t = QString::fromLatin1(satir);
    const qsizetype bar = t.indexOf(QLatin1Char('|'));
    *u.AddSiralama(t.left(bar)) = t.mid(bar + 1).split(QLatin1Char(','));
}

// Text of blanks only (between the builder's lines) is no content.
void bosMetinleriAt(xmlNode* n) {
    for (xmlNode* k = n->children; k;) {
        xmlNode* sonraki = k->next;
        if (k->type == XML_TEXT_NODE && xmlIsBlankNode(k)) {
            xmlUnlinkNode(k);
            xmlFreeNode(k);
        } else if (k->type == XML_ELEMENT_NODE) {
            bosMetinleriAt(k);
        }
        k = sonraki;
    }
}

} // namespace

QStringList* TZtUBL::AddSiralama(const QString& AName) {
    TSiralama* s = FSiralama.add();
    s->Name = AName;
    // the first entry of a name wins, as a scan from the first would find it
    const QString k = asciiUpper(AName);
    if (!FSiralamaIndex.contains(k)) FSiralamaIndex.insert(k, FSiralama.size() - 1);
    return &s->List;
}

void TZtUBL::SiralamaHazirla() {
    FreeListObjects(FSiralama);
    FSiralamaIndex.clear();
    const bool mustahsil = FFatura->EFATURA_TURU == 3;
    *AddSiralama(mustahsil ? QStringLiteral("CreditNote") : QStringLiteral("Invoice")) =
        QString::fromLatin1(mustahsil ? ubl_sira::kMustahsilKoku : ubl_sira::kFaturaKoku).split(QLatin1Char(','));
    for (int i = 0; i < ubl_sira::kOgeSayisi; ++i) ekle(*this, ubl_sira::kOgeler[i]);
}

const QStringList* TZtUBL::FindSiralama(const QString& AName) const {
    const qsizetype c = AName.indexOf(QLatin1Char(':'));
    const auto it = FSiralamaIndex.constFind(asciiUpper(c < 0 ? QStringView(AName) : QStringView(AName).mid(c + 1)));
    return it == FSiralamaIndex.cend() ? nullptr : &FSiralama[*it]->List;
}

// Orders S's children in place: the children its list names, by name in list
// order and in document order within one name, then all others as they stood.
void TZtUBL::SiraliKopyala(const xml::Node& S) {
    const QStringList* liste = FindSiralama(S.name());
    if (!liste) return;
    xmlNode* s = S.raw();
    std::vector<xmlNode*> sira;
    QSet<xmlNode*> alinan;
    for (const QString& ad : *liste) {
        for (const xml::Node& c : GetChildNodesByName(S.children(), ad)) {
            xmlNode* r = c.raw();
            if (alinan.contains(r)) continue;
            alinan.insert(r);
            sira.push_back(r);
            // the extension block (the signature) and single values stay as they are
            const QString q = c.name();
            bool derin = !r->children || q.compare(QLatin1String("ext:UBLExtensions"), Qt::CaseInsensitive) == 0 || !FindSiralama(q);
            if (!derin && !q.toLower().contains(QLatin1String("cac:")) && r->children && !r->children->next &&
                (r->children->type == XML_TEXT_NODE || r->children->type == XML_CDATA_SECTION_NODE))
                derin = true;
            if (!derin) SiraliKopyala(c);
        }
    }
    for (xmlNode* k = s->children; k; k = k->next)
        if (!alinan.contains(k)) sira.push_back(k);
    for (xmlNode* k : sira) xmlUnlinkNode(k);
    for (xmlNode* k : sira) xmlAddChild(s, k);
}

void TZtUBL::SiralamaUygula() {
    SiralamaHazirla();
    xml::Document d = xml::Document::fromBytes(FXMLList.join(QLatin1Char('\n')).toUtf8());
    // nothing outside the root element is carried over
    for (xmlNode* k = d.raw()->children; k;) {
        xmlNode* n = k->next;
        if (k->type != XML_ELEMENT_NODE) {
            xmlUnlinkNode(k);
            xmlFreeNode(k);
        }
        k = n;
    }
    bosMetinleriAt(d.documentElement().raw());
    SiraliKopyala(d.documentElement());
    QString t = QString::fromUtf8(d.toBytes(true));
    while (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    FXMLList = t.split(QLatin1Char('\n'));
}
