#pragma once
// A pass over an XML text before it is built into a DOM tree: the tree's
// building, reading and freeing recurse once per level, so a text nesting
// deeper than a reader's limit is refused first.
#include <QByteArray>
#include <QXmlStreamReader>

namespace xmlderinlik {

// The deepest element nesting of the text, stopping as soon as it passes
// limit (then limit + 1 is returned). Malformed text gives the depth reached;
// the DOM parser reports the fault itself.
inline int derinlik(const QByteArray& xml, int limit) {
    QXmlStreamReader x(xml);
    int d = 0, enDerin = 0;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (++d > enDerin) enDerin = d;
            if (enDerin > limit) return limit + 1;
        } else if (t == QXmlStreamReader::EndElement) {
            --d;
        }
    }
    return enDerin;
}

} // namespace xmlderinlik
