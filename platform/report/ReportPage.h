#pragma once
// A prepared page is a recording: drawing commands in millimetres from the
// page's top left corner, played back on any device (preview, printer, PDF,
// picture). Prepared pages live in a PageStore, which keeps them in memory up
// to a bound and beyond it spills every page to a temporary file that it reads
// back one page at a time, so memory does not grow with the page count.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <stdexcept>

class QDataStream;
class QIODevice;
class QPainter;
class QTemporaryFile;

namespace report {

struct DrawOp {
    enum Kind : quint8 { Text, Line, Rect, Ellipse, Image };
    enum Style : quint8 { Bold = 1, Italic = 2, Underline = 4, Elide = 8, PageTotal = 16, Clipped = 32 };
    Kind kind = Text;
    QRectF rect;  // mm; a line runs from the top left to the bottom right
    QString text; // PageTotal: "%1" is the number of pages
    QString font = QStringLiteral("Sans Serif");
    double pointSize = 8;
    quint8 style = 0;
    int flags = 0;   // Qt alignment and text flags
    quint32 color = 0xff000000;
    quint32 fill = 0; // 0: no fill
    double penMm = 0.2;
    double angle = 0; // degrees, counter-clockwise about the rect's centre
    QRectF clip;      // mm; Clipped: the drawing is cut to it
    QImage image;
};

struct PageRecord {
    QSizeF sizeMm{210, 297};
    QList<DrawOp> ops;
};

// The sides a recorded page may have, in mm (a long roll of paper included).
inline constexpr double MaxPageSideMm = 10000;

// A prepared page that cannot be read back (a damaged or forged file):
// "Hazır rapor dosyası bozuk: <what>".
class DamagedPages : public std::runtime_error {
public:
    explicit DamagedPages(const QString& what);
    const QString& message() const { return message_; }

private:
    QString message_;
};

QDataStream& operator<<(QDataStream& s, const DrawOp& o);
QDataStream& operator>>(QDataStream& s, DrawOp& o);
QDataStream& operator<<(QDataStream& s, const PageRecord& p);
// Reads a page; a count the bytes left cannot hold, or a size that is not a
// page's, marks the stream ReadCorruptData before anything is reserved.
QDataStream& operator>>(QDataStream& s, PageRecord& p);

// Plays a page on the painter: Origin is the page's top left corner in device
// pixels, pxPerMm the device's resolution; PageCount fills PageTotal texts.
void PaintPage(QPainter& p, const PageRecord& page, double pxPerMm, int PageCount, QPointF Origin = {});

class PageStore {
public:
    static constexpr qint64 DefaultBound = 8 * 1024 * 1024;
    // SpillDir: the folder of the spill file (empty: the system's temporary folder).
    explicit PageStore(qint64 MemoryBound = DefaultBound, QString SpillDir = {});
    ~PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;

    void add(const PageRecord& page);
    int count() const { return int(sizes_.size()); }
    // Throws DamagedPages when the recording does not read back.
    PageRecord page(int index) const;
    bool spilled() const { return file_ != nullptr; }
    QString spillFile() const;
    void clear();

    // The prepared report as a file of its own ("LUMQRP" and a version).
    void save(QIODevice& out) const;
    // false when the data is not a prepared report or one whose pages do
    // not read (every page is read once here; the store is left empty and
    // loadError() says what is wrong: "Hazır rapor dosyası bozuk: …").
    bool load(QIODevice& in);
    const QString& loadError() const { return loadError_; }

private:
    void append(const QByteArray& data);
    bool loadPages(QIODevice& in);
    QByteArray raw(int index) const;

    qint64 bound_;
    QString dir_;
    qint64 memBytes_ = 0;
    QList<QByteArray> mem_;
    QList<qint64> offsets_; // in the spill file
    QList<qint64> sizes_;
    std::unique_ptr<QTemporaryFile> file_;
    QString loadError_;
};

} // namespace report
