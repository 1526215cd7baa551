// The XML node helpers and the code-list loader of the shared routines.
#include "edocument/integrators/common/ZtEGenelU.h"

#include "core/data/ZtMemoryData.h"
#include "platform/db/Error.h"
#include "shell/generaldata/XMLKodListesi.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

// The prefix is compared as text, not by namespace URI, and case is ignored: Wanted "ID" matches
// "cbc:ID" and "CBC:id" but neither a bare "ID" nor "ubl:ID".
bool UblNameMatches(const QString& NodeName, const QString& Wanted) {
    for (const char* p : {"cac:", "cbc:", "ext:"})
        if (NodeName.compare(QLatin1String(p) + Wanted, Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

// The search stops at the first match and gives that element's children, not the element itself; a
// null list means nothing matched.
template <class Match>
xml::NodeList findChildren(const xml::NodeList& L, Match match) {
    for (int i = 0; i < L.count(); ++i) {
        const xml::Node n = L.at(i);
        if (match(n.name())) return n.children();
    }
    return {};
}

// The element's child list for the value readers: the list of the first
// matching node, or L itself when L's nodes are the element's own children.
template <class Match>
xml::NodeList locate(const xml::NodeList& L, Match match) {
    xml::NodeList c = findChildren(L, match);
    // A list taken from inside the element works too: for the text under cbc:ID and the name "ID"
    // no node matches, but the first node's parent does, so L itself is returned.
    if (c.isNull() && L.count() > 0 && match(L.at(0).parent().name())) c = L;
    return c;
}

// Turns dotted text into a double where the default locale would not read it. Under a decimal
// comma "12.50" fails the locale's reading and returns 12.5; "12" reads both ways and stays as it
// came, as do zero, negative and unreadable text.
QVariant asNumberIfDotted(const QVariant& v) {
    const QString t = v.toString().trimmed();
    bool dot = false, own = false;
    const double d = QLocale::c().toDouble(t, &dot);
    QLocale l; // read as the number routines read: no thousands separators
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    const double o = l.toDouble(t, &own);
    if (dot && d > 0 && !(own && o > 0)) return d;
    return v;
}

QVariant valueOf(const xml::NodeList& C) {
    return C.count() > 0 ? C.at(0).value() : QVariant();
}

// The first format that fits wins, date with time before date alone, so "05.03.2024" ends at
// midnight of that day. Text that fits none gives an invalid date.
QDateTime localeDateTime(const QString& t) {
    const QLocale l;
    for (const QString& f : {l.dateTimeFormat(QLocale::ShortFormat), l.dateTimeFormat(QLocale::LongFormat),
                             QStringLiteral("dd.MM.yyyy HH:mm:ss"), QStringLiteral("dd.MM.yyyy HH:mm")}) {
        const QDateTime v = l.toDateTime(t, f);
        if (v.isValid()) return v;
    }
    for (const QString& f : {l.dateFormat(QLocale::ShortFormat), QStringLiteral("dd.MM.yyyy")}) {
        const QDate d = l.toDate(t, f);
        if (d.isValid()) return QDateTime(d, QTime(0, 0));
    }
    return {};
}

} // namespace

xml::NodeList FindChildNodes(const xml::NodeList& L, const QString& Wanted) {
    return findChildren(L, [&](const QString& n) { return UblNameMatches(n, Wanted); });
}

// The whole name counts here, prefix included, so Wanted must read "cbc:ID" where FindChildNodes
// takes "ID".
xml::NodeList FindChildNodesByName(const xml::NodeList& L, const QString& Wanted) {
    return findChildren(L, [&](const QString& n) { return n.compare(Wanted, Qt::CaseInsensitive) == 0; });
}

// Keeps one child list for each matching element, in document order, where FindChildNodes stops at
// the first.
TNodeList GetChildNodeLists(const xml::NodeList& L, const QString& Wanted) {
    TNodeList out;
    for (int i = 0; i < L.count(); ++i)
        if (UblNameMatches(L.at(i).name(), Wanted)) out << L.at(i).children();
    return out;
}

TNodeList1 GetChildNodesByName(const xml::NodeList& L, const QString& Wanted) {
    TNodeList1 out;
    for (int i = 0; i < L.count(); ++i)
        if (UblNameMatches(L.at(i).name(), Wanted)) out << L.at(i);
    return out;
}

// Goes down one level per name; a missing step ends in a null node, and an empty list of names
// returns Start.
xml::Node NodeByPath(const xml::Node& Start, const QStringList& Names) {
    xml::Node n = Start;
    for (const QString& name : Names) {
        if (!n) return {};
        n = n.childByLocalName(name);
    }
    return n;
}

// Default stands in for a null list, a missing element and a null value. Text comes back trimmed;
// with Number the result is either a double or the value just as read.
QVariant GetNodeValue(const xml::NodeList& L, const QString& Name, const QVariant& Default, bool Number) {
    if (L.isNull()) return Default;
    QVariant v = valueOf(locate(L, [&](const QString& n) { return UblNameMatches(n, Name); }));
    if (v.isNull()) return Default;
    if (Number) {
        const QVariant n = asNumberIfDotted(v);
        return n;
    }
    return v.toString().trimmed();
}

QVariant GetNodeValueByName(const xml::NodeList& L, const QString& Name, const QVariant& Default) {
    if (L.isNull()) return Default;
    const QVariant v = valueOf(locate(L, [&](const QString& n) { return n.compare(Name, Qt::CaseInsensitive) == 0; }));
    if (v.isNull()) return Default;
    return asNumberIfDotted(v);
}

// The element is reached as the parent of its first child, because locate hands over child lists;
// an element with nothing inside therefore gives Default.
QVariant GetNodeAttribute(const xml::NodeList& L, const QString& ElementName, const QString& AttributeName,
                          const QVariant& Default) {
    if (L.isNull()) return Default;
    const xml::NodeList c = locate(L, [&](const QString& n) { return UblNameMatches(n, ElementName); });
    if (c.count() == 0) return Default;
    const xml::Node owner = c.at(0).parent();
    if (!owner) return Default;
    const QVariant v = owner.attribute(AttributeName);
    return v.isNull() ? Default : v;
}

QDateTime GetNodeDateTime(const xml::NodeList& L, const QString& Name, const QDateTime&) {
    // A missing element gives no date, whatever the default.
    if (L.isNull()) return {};
    const QVariant v = valueOf(locate(L, [&](const QString& n) { return UblNameMatches(n, Name); }));
    if (v.isNull()) return {};
    const QString t = v.toString().trimmed();
    // The marks choose the reader: "2024-03-05T14:30:00" is a date with time, "2024-03-05" a date
    // at midnight, "14:30:00+03:00" a time placed on 30 December 1899.
    const bool dash = t.contains(QLatin1Char('-')), plus = t.contains(QLatin1Char('+')), tee = t.contains(QLatin1Char('T'));
    if (!dash && !plus && !tee) return localeDateTime(t);
    try {
        if (dash && tee) return XSDateTimeToDateTime(t);
        if (!dash) return QDateTime(QDate(1899, 12, 30), XSTimeToTime(t));
        return QDateTime(XSDateToDate(t), QTime(0, 0));
    } catch (const soap::ValueError&) {
        return localeDateTime(t);
    }
}

// The result names what was loaded by file, group and list, as in "codes.xml_Units_Unit". A
// missing file throws before Document and Table are touched; a list that is unnamed or not found
// returns empty text.
QString LoadCodeListFromXML(xml::Document& Document, const QString& FileName, TZtMemoryData& Table, const QString& GroupName,
                            const QString& ListName) {
    if (ListName.isEmpty()) return {};
    if (!QFile::exists(FileName))
        throw db::Error(QStringLiteral("Gerekli XML dosyası bulunamadı.\r\nRequired XML file not found.\r\n\"") + FileName +
                        QLatin1Char('"'));
    try {
        // Both are emptied before parsing, so a failed read cannot leave the previous list in
        // place.
        Document = xml::Document();
        Table.close();
        Table.clearFields();
        Document = xml::Document::fromFile(FileName);
        const xml::Node root = Document.documentElement();
        const xml::Node group = GroupName.isEmpty() ? root : root.child(GroupName);
        if (!group || group.name() != GroupName) return {};
        const xml::Node list = group.child(ListName);
        if (!list) return {};
        QList<XMLKod> codes;
        // An entry holding Code "C62" and Name "Adet" becomes one XMLKod with two name and text
        // pairs, in that order.
        for (xml::Node entry = list.firstChildElement(); entry; entry = entry.nextSiblingElement()) {
            XMLKod k;
            for (xml::Node e = entry.firstChildElement(); e; e = e.nextSiblingElement()) k.append({e.name(), e.text()});
            codes.append(k);
        }
        XMLKodListesiDoldur(codes, Table, false);
    } catch (...) {
        // a damaged list leaves what was read, opened
    }
    try {
        if (!Table.active()) Table.open();
    } catch (...) {
    }
    return QFileInfo(FileName).fileName() + QLatin1Char('_') + GroupName + QLatin1Char('_') + ListName;
}
