/*
 * Records pages as bytes, keeps them and plays them back on a painter. A page added to a PageStore
 * is serialised at once; the bytes stay in memory up to the bound and then move to a temporary
 * file, and page() decodes one on demand. save() wraps the same bytes behind a magic and a
 * version, and load() decodes each page once before keeping its bytes. The writing and reading
 * operators must agree field by field, and each stream here is set to the Qt_6_0 format. PaintPage
 * is independent of the storage: it turns millimetres into device pixels.
 */
#include "platform/report/ReportPage.h"

#include <QDataStream>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryFile>
#include <cmath>
#include <stdexcept>

namespace report {

namespace {
// The fewest bytes one recorded drawing takes: kind, rect, two empty texts,
// size, style, flags, colours, pen, angle and the image flag.
constexpr qint64 kMinOpBytes = 1 + 32 + 4 + 4 + 8 + 1 + 4 + 4 + 4 + 8 + 8 + 1;

// Damaged bytes can decode to NaN or infinity, so finiteness is tested along with the range; a
// side of zero is refused too.
bool pageSize(const QSizeF& mm) {
    return std::isfinite(mm.width()) && std::isfinite(mm.height()) && mm.width() > 0 && mm.height() > 0 &&
           mm.width() <= MaxPageSideMm && mm.height() <= MaxPageSideMm;
}
} // namespace

DamagedPages::DamagedPages(const QString& what)
    : std::runtime_error(QStringLiteral("Hazır rapor dosyası bozuk: %1").arg(what).toStdString()),
      message_(QStringLiteral("Hazır rapor dosyası bozuk: %1").arg(what)) {}

// The order of the fields is the file format. The image follows only when its flag is true, and
// the clip comes last and only when the style has Clipped, so the reader must know both before it
// reaches them.
QDataStream& operator<<(QDataStream& s, const DrawOp& o) {
    s << quint8(o.kind) << o.rect << o.text << o.font << o.pointSize << o.style << qint32(o.flags) << o.color
      << o.fill << o.penMm << o.angle;
    s << bool(!o.image.isNull());
    if (!o.image.isNull()) s << o.image;
    if (o.style & DrawOp::Clipped) s << o.clip; // recordings without a clip read as before
    return s;
}

// Does not look at the stream's status; the caller has to, because after a short read the fields
// are not usable.
QDataStream& operator>>(QDataStream& s, DrawOp& o) {
    quint8 kind = 0;
    qint32 flags = 0;
    bool hasImage = false;
    s >> kind >> o.rect >> o.text >> o.font >> o.pointSize >> o.style >> flags >> o.color >> o.fill >> o.penMm >>
        o.angle >> hasImage;
    o.kind = DrawOp::Kind(kind);
    o.flags = flags;
    if (hasImage) s >> o.image;
    if (o.style & DrawOp::Clipped) s >> o.clip;
    return s;
}

QDataStream& operator<<(QDataStream& s, const PageRecord& p) {
    s << p.sizeMm << qint32(p.ops.size());
    for (const DrawOp& o : p.ops) s << o;
    return s;
}

QDataStream& operator>>(QDataStream& s, PageRecord& p) {
    qint32 n = 0;
    s >> p.sizeMm >> n;
    p.ops.clear();
    if (s.status() != QDataStream::Ok) return s;
    const QIODevice* dev = s.device();
    // The smallest drawing takes 79 bytes, so with 790 bytes left a count of 11 is refused before
    // reserve can ask for memory. A sequential device cannot tell what is left, and there the
    // loop's status check ends the reading.
    if (n < 0 || !pageSize(p.sizeMm) || (dev && !dev->isSequential() && qint64(n) > dev->bytesAvailable() / kMinOpBytes)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.ops.reserve(n);
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        DrawOp o;
        s >> o;
        p.ops << o;
    }
    return s;
}

// Leaves the painter's pen, brush and font changed, while clips and rotations are undone. The
// background is not painted, so a caller that needs white fills it first.
void PaintPage(QPainter& p, const PageRecord& page, double pxPerMm, int PageCount, QPointF Origin) {
    auto px = [&](const QRectF& r) {
        return QRectF(Origin.x() + r.x() * pxPerMm, Origin.y() + r.y() * pxPerMm, r.width() * pxPerMm,
                      r.height() * pxPerMm);
    };
    for (const DrawOp& o : page.ops) {
        const bool clipped = o.style & DrawOp::Clipped;
        if (clipped) {
            p.save();
            // A clip already on the painter is narrowed, not replaced; the restore at the end of
            // the pass brings it back.
            p.setClipRect(px(o.clip), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        const QRectF r = px(o.rect);
        QPen pen{QColor::fromRgba(o.color)};
        pen.setWidthF(std::max(0.0, o.penMm * pxPerMm));
        // Qt draws a pen of width 0 as a one-pixel line, so a width of zero has to become no pen
        // at all.
        p.setPen(o.penMm > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(o.fill ? QBrush(QColor::fromRgba(o.fill)) : QBrush(Qt::NoBrush));
        switch (o.kind) {
        case DrawOp::Line:
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case DrawOp::Rect:
            p.drawRect(r);
            break;
        case DrawOp::Ellipse:
            p.drawEllipse(r);
            break;
        case DrawOp::Image:
            p.drawImage(r, o.image);
            break;
        case DrawOp::Text: {
            QFont f(o.font);
            f.setPointSizeF(o.pointSize);
            f.setBold(o.style & DrawOp::Bold);
            f.setItalic(o.style & DrawOp::Italic);
            f.setUnderline(o.style & DrawOp::Underline);
            p.setFont(f);
            // Text takes the plain colour; penMm has no effect on it.
            p.setPen(QColor::fromRgba(o.color));
            QString t = o.style & DrawOp::PageTotal ? QString(o.text).replace(QLatin1String("%1"),
                                                                               QString::number(PageCount))
                                                    : o.text;
            if (o.fill) p.fillRect(r, QColor::fromRgba(o.fill));
            if (o.angle != 0) {
                p.save();
                p.translate(r.center());
                // Qt turns clockwise for positive angles, the recording counts counter-clockwise.
                p.rotate(-o.angle);
                // the text box turns with the text: width and height swap at 90°
                const double a = std::abs(std::fmod(o.angle, 180.0));
                // At 90 degrees a rect 10 wide and 40 high gives a text box 40 wide and 10 high.
                // 270 degrees reduces to 90 and swaps as well, 180 reduces to 0 and does not.
                const bool upright = a > 45 && a < 135;
                const QSizeF sz = upright ? QSizeF(r.height(), r.width()) : r.size();
                p.drawText(QRectF(QPointF(-sz.width() / 2, -sz.height() / 2), sz), o.flags, t);
                p.restore();
                break;
            }
            // Measured on the painter's own device, because the rect is in its pixels. Turned
            // texts have left the switch above and are not shortened.
            if (o.style & DrawOp::Elide) t = QFontMetricsF(f, p.device()).elidedText(t, Qt::ElideRight, r.width());
            p.drawText(r, o.flags, t);
            break;
        }
        }
        if (clipped) p.restore();
    }
}

PageStore::PageStore(qint64 MemoryBound, QString SpillDir) : bound_(MemoryBound), dir_(std::move(SpillDir)) {}

// Defined here, where QTemporaryFile is a complete type; the header only declares it and
// unique_ptr needs the full type to delete it.
PageStore::~PageStore() = default;

QString PageStore::spillFile() const { return file_ ? file_->fileName() : QString(); }

// Resetting the file removes it from disk, and the next page starts in memory again. The bound,
// the folder and loadError_ stay.
void PageStore::clear() {
    mem_.clear();
    offsets_.clear();
    sizes_.clear();
    memBytes_ = 0;
    file_.reset();
}

// Page i lives either in mem_[i] or in the file at offsets_[i], never split between the two. Once
// the bound is passed the earlier pages move to the file first, so the offsets keep the page
// order, and later pages go straight there until clear().
void PageStore::append(const QByteArray& data) {
    if (!file_ && memBytes_ + data.size() > bound_) {
        const QString dir = dir_.isEmpty() ? QDir::tempPath() : dir_;
        QDir().mkpath(dir);
        file_ = std::make_unique<QTemporaryFile>(QDir(dir).filePath(QStringLiteral("rapor-XXXXXX.pages")));
        if (!file_->open()) {
            file_.reset();
            throw std::runtime_error("Rapor sayfaları geçici dosyaya yazılamadı.");
        }
        for (const QByteArray& b : std::as_const(mem_)) {
            offsets_ << file_->pos();
            file_->write(b);
        }
        mem_.clear();
        memBytes_ = 0;
    }
    if (file_) {
        // raw() moves the shared file position when it reads, so each write has to go back to the
        // end.
        file_->seek(file_->size());
        offsets_ << file_->pos();
        if (file_->write(data) != data.size()) throw std::runtime_error("Rapor sayfaları geçici dosyaya yazılamadı.");
    } else {
        mem_ << data;
        memBytes_ += data.size();
    }
    // Last, so that count() grows only when the bytes have been stored.
    sizes_ << data.size();
}

void PageStore::add(const PageRecord& page) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << page;
    append(b);
}

QByteArray PageStore::raw(int index) const {
    if (index < 0 || index >= count()) return {};
    if (!file_) return mem_[index];
    file_->seek(offsets_[index]);
    return file_->read(sizes_[index]);
}

// An index out of range also ends in DamagedPages, since the empty bytes from raw() hold no page
// size.
PageRecord PageStore::page(int index) const {
    PageRecord p;
    const QByteArray b = raw(index);
    QDataStream s(b);
    s.setVersion(QDataStream::Qt_6_0);
    s >> p;
    if (s.status() != QDataStream::Ok) throw DamagedPages(QStringLiteral("%1. sayfa okunamadı.").arg(index + 1));
    return p;
}

// Each page goes out as a byte array with its length in front, exactly as it was stored, without
// being decoded.
void PageStore::save(QIODevice& out) const {
    QDataStream s(&out);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData("LUMQRP", 6);
    s << quint16(1) << qint32(count());
    for (int i = 0; i < count(); ++i) s << raw(i);
}

// Two kinds of false: data with a wrong magic, version or header leaves the store as it was and
// loadError() empty, while a damaged page empties the store and sets the message. A spill file
// that cannot be written still throws runtime_error.
bool PageStore::load(QIODevice& in) {
    loadError_.clear();
    try {
        return loadPages(in);
    } catch (const DamagedPages& e) {
        clear();
        loadError_ = e.message();
        return false;
    }
}

bool PageStore::loadPages(QIODevice& in) {
    QDataStream s(&in);
    s.setVersion(QDataStream::Qt_6_0);
    char magic[6] = {};
    if (s.readRawData(magic, 6) != 6 || QByteArray(magic, 6) != "LUMQRP") return false;
    quint16 version = 0;
    qint32 n = 0;
    s >> version >> n;
    if (version != 1 || n < 0 || s.status() != QDataStream::Ok) return false;
    clear();
    // a page takes its length and its size at least: the count must fit in what is left
    if (!in.isSequential() && qint64(n) > in.bytesAvailable() / 4)
        throw DamagedPages(QStringLiteral("%1 sayfa yazıyor, dosyada yeri yok.").arg(n));
    for (qint32 i = 0; i < n; ++i) {
        QByteArray b;
        s >> b;
        if (s.status() != QDataStream::Ok) {
            clear();
            throw DamagedPages(QStringLiteral("%1. sayfa eksik.").arg(i + 1));
        }
        // The page is decoded only to prove that it reads; the raw bytes are what is kept.
        QDataStream ps(b);
        ps.setVersion(QDataStream::Qt_6_0);
        PageRecord p;
        ps >> p;
        if (ps.status() != QDataStream::Ok) {
            clear();
            throw DamagedPages(QStringLiteral("%1. sayfa okunamadı.").arg(i + 1));
        }
        append(b);
    }
    return true;
}

} // namespace report
