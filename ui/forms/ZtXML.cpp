/*
 * Keeps an XML document in two forms, the text it was loaded from and a DOM tree, and reads or
 * edits values by a path of element names below the root. As long as nothing is edited, XMLText
 * hands back the loaded text unchanged. SetValue and AddNode change the tree and set dirty_, after
 * which the text is generated from the tree by write. Loading clears the flag again.
 */
#include "ui/forms/ZtXML.h"

#include <QFile>
#include <stdexcept>

namespace {

// Ignores case for the letters a to z only; other letters, Turkish ones included, must match
// exactly.
bool sameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z') x = QChar(x.unicode() - 32);
        if (y >= u'a' && y <= u'z') y = QChar(y.unicode() - 32);
        if (x != y) return false;
    }
    return true;
}

QString escaped(const QString& s, bool attribute) {
    QString r = s.toHtmlEscaped();
    // Quotes need escaping only inside attributes. Data that itself reads &quot; has become
    // &amp;quot; by now and is not touched by this replacement.
    if (!attribute) r.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return r;
}

// Elements with a start and an end tag, children on their own lines.
void write(const QDomNode& n, QString& out, int depth) {
    const QString indent(depth * 2, QLatin1Char(' '));
    if (n.isElement()) {
        const QDomElement e = n.toElement();
        out += indent + QLatin1Char('<') + e.tagName();
        const QDomNamedNodeMap attrs = e.attributes();
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr a = attrs.item(i).toAttr();
            out += QLatin1Char(' ') + a.name() + QStringLiteral("=\"") + escaped(a.value(), true) + QLatin1Char('"');
        }
        out += QLatin1Char('>');
        const QDomNodeList kids = e.childNodes();
        // An element with nothing but text, or with no children, is written on one line, since
        // added line breaks and indents would become part of its value.
        bool onlyText = true;
        for (int i = 0; i < kids.count(); ++i)
            if (!kids.at(i).isText()) onlyText = false;
        if (onlyText) {
            for (int i = 0; i < kids.count(); ++i) out += escaped(kids.at(i).toText().data(), false);
        } else {
            out += QStringLiteral("\r\n");
            for (int i = 0; i < kids.count(); ++i) write(kids.at(i), out, depth + 1);
            out += indent;
        }
        out += QStringLiteral("</") + e.tagName() + QStringLiteral(">\r\n");
    } else if (n.isCDATASection()) {
        out += indent + QStringLiteral("<![CDATA[") + n.toCDATASection().data() + QStringLiteral("]]>\r\n");
    } else if (n.isComment()) {
        out += indent + QStringLiteral("<!--") + n.toComment().data() + QStringLiteral("-->\r\n");
    } else if (n.isText()) {
        out += indent + escaped(n.toText().data(), false) + QStringLiteral("\r\n");
    } else if (n.isProcessingInstruction()) {
        const QDomProcessingInstruction p = n.toProcessingInstruction();
        // The XML declaration is skipped here because XMLText writes its own.
        if (p.target() != QLatin1String("xml"))
            out += indent + QStringLiteral("<?") + p.target() + QLatin1Char(' ') + p.data() + QStringLiteral("?>\r\n");
    }
}

} // namespace

TZtXML::TZtXML(QObject* owner) : QObject(owner) {}

void TZtXML::NewXML(const QString& AXmlName) {
    // The name goes into the markup as it is, so it must be a valid element name.
    LoadFromText(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<%1>\r\n</%1>").arg(AXmlName));
}

bool TZtXML::LoadFromText(const QString& AText) {
    // Kept even when parsing fails, so XMLText then returns the text that was refused.
    text_ = AText;
    dirty_ = false;
    doc_ = QDomDocument();
    return bool(doc_.setContent(AText));
}

bool TZtXML::LoadFromFile(const QString& AFileName) {
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened empties the object, so no values of an earlier document
        // remain.
        LoadFromText(QString());
        return false;
    }
    return LoadFromText(QString::fromUtf8(f.readAll()));
}

QString TZtXML::XMLText() const {
    if (!dirty_) return text_;
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    const QDomNodeList top = doc_.childNodes();
    for (int i = 0; i < top.count(); ++i) write(top.at(i), out, 0);
    // Drops the last line break of the generated text; SaveToFile adds one when writing.
    if (out.endsWith(QStringLiteral("\r\n"))) out.chop(2);
    return out;
}

// Replaces the file's content and throws std::runtime_error when opening or writing fails, unlike
// LoadFromFile, which returns false.
void TZtXML::SaveToFile(const QString& AFileName) const {
    QFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(XMLText().toUtf8() + "\r\n") < 0)
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\"").arg(AFileName).toStdString());
}

// The first match wins, so later siblings of the same name cannot be reached by a path.
QDomElement TZtXML::child(const QDomElement& parent, const QString& name) {
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (sameName(e.nodeName(), name)) return e;
    return {};
}

// The path starts below the root and leaves out the root's name: an empty path gives the root
// itself, and a missing step gives a null element.
QDomElement TZtXML::walk(const QStringList& path) const {
    QDomElement at = doc_.documentElement();
    for (const QString& name : path) {
        if (at.isNull()) break;
        at = child(at, name);
    }
    return at;
}

bool TZtXML::NodeExists(const QStringList& APath) const {
    return !doc_.documentElement().isNull() && !walk(APath).isNull();
}

void TZtXML::GetValue(const QStringList& APath, const QString& ANodeName, QString& AValue) const {
    const QDomElement node = child(walk(APath), ANodeName);
    // AValue stays untouched when the node is missing, so a caller can preset a default; an
    // existing empty node does overwrite it.
    if (!node.isNull()) AValue = node.text();
}

void TZtXML::SetValue(const QStringList& APath, const QString& ANodeName, const QString& AValue) {
    QDomElement node = child(walk(APath), ANodeName);
    // A missing node is not created and nothing is reported; AddNode is the way to create one.
    if (node.isNull()) return;
    while (!node.firstChild().isNull()) node.removeChild(node.firstChild());
    // The new text takes the place of all former children, nested elements included.
    node.appendChild(doc_.createTextNode(AValue));
    dirty_ = true;
}

// Returns 0 on success and -1 when the parent path is missing. It appends without looking for the
// same name, and after a duplicate GetValue and SetValue still reach the first one.
int TZtXML::AddNode(const QStringList& APath, const QString& ANodeName, const QString& AValue) {
    QDomElement parent = walk(APath);
    if (parent.isNull()) return -1;
    QDomElement e = doc_.createElement(ANodeName);
    e.appendChild(doc_.createTextNode(AValue));
    parent.appendChild(e);
    dirty_ = true;
    return 0;
}
