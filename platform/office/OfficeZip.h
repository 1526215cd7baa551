#pragma once
// Zip packages of office files through libzip: a bounded reader (entry
// count, unpacked part size, no document type declaration in a part) and a
// writer that removes its file again when it is not closed.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

struct zip;

namespace office {

class ZipIn {
public:
    // Throws std::runtime_error naming the file when it is no zip package or
    // holds more than maxEntries entries.
    ZipIn(const QString& name, qint64 maxEntries = 100000, qint64 maxPart = 256LL << 20);
    ~ZipIn();
    ZipIn(const ZipIn&) = delete;
    ZipIn& operator=(const ZipIn&) = delete;
    bool has(const QString& entry) const;
    // The unpacked part; a missing, oversized or unreadable part, or an XML
    // part with a document type declaration, is refused with a message.
    QByteArray read(const QString& entry) const;
    const QString& name() const { return name_; }

private:
    QString name_;
    qint64 maxPart_;
    struct zip* z_ = nullptr;
};

class ZipOut {
public:
    // Creates (replaces) the file; throws std::runtime_error when it cannot.
    explicit ZipOut(const QString& name);
    ~ZipOut();
    ZipOut(const ZipOut&) = delete;
    ZipOut& operator=(const ZipOut&) = delete;
    void add(const QString& entry, QByteArray data, bool stored = false);
    void close();

private:
    QString name_;
    struct zip* z_ = nullptr;
    std::vector<QByteArray> parts_; // kept until the archive is closed
};

// An XML part must not declare a document type: its entities could reach
// outside the file or grow without bound.
bool declaresDocumentType(const QByteArray& xml);

// Refuses (std::runtime_error naming the file) XML nested deeper than maxDepth.
void checkNesting(const QByteArray& xml, int maxDepth, const QString& file);

// "2.1277cm", "0.5in", "12mm", "10pt", "1pc" in points; 0 when no length.
double lengthInPoints(QStringView v);

// "#RRGGBB", "RRGGBB" or "AARRGGBB" as 0xRRGGBB; -1 when it is none.
qint64 parseHexColor(QStringView v);

} // namespace office
