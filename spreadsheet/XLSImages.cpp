/*
 * Keeps pictures anchored to sheet cells and delivers their bytes from one of two sources: a file
 * named at creation and read when needed, or data taken from a stream at once. The collection's
 * add methods narrow down to addItem, which takes ownership and hands back a plain pointer.
 * Pixel-placed pictures carry -1 as right column and bottom row, with offsets and sizes instead.
 * The format is detected from the leading bytes on request and then remembered for saving.
 */
#include "spreadsheet/MSOData.h"
#include "spreadsheet/XLSWorkbook.h"

#include <QFile>
#include <QIODevice>

namespace xls {

TXLSImage::TXLSImage(const QByteArray& fileName, int leftColumn, int topRow, int rightColumn, int bottomRow)
    : fileName_(fileName), leftColumn_(leftColumn), topRow_(topRow), rightColumn_(rightColumn),
      bottomRow_(bottomRow) {}

// hasData_ is set even for an empty array, so bytes() returns that array and does not turn to the
// unset file name. The unnamed bool only marks this overload.
TXLSImage::TXLSImage(QByteArray imageData, int leftColumn, int topRow, int rightColumn, int bottomRow, bool)
    : leftColumn_(leftColumn), topRow_(topRow), rightColumn_(rightColumn), bottomRow_(bottomRow),
      data_(std::move(imageData)), hasData_(true) {}

std::unique_ptr<TXLSImage> TXLSImage::createPx(const QByteArray& fileName, int leftColumn, int topRow,
                                               int leftOffsetPx, int topOffsetPx, int widthPx, int heightPx) {
    auto im = std::make_unique<TXLSImage>(fileName, leftColumn, topRow, -1, -1);
    im->leftOff_ = leftOffsetPx;
    im->topOff_ = topOffsetPx;
    im->stretchW_ = widthPx;
    im->stretchH_ = heightPx;
    return im;
}

std::unique_ptr<TXLSImage> TXLSImage::createFromStreamPx(QByteArray data, int leftColumn, int topRow,
                                                         int leftOffsetPx, int topOffsetPx, int widthPx,
                                                         int heightPx) {
    auto im = std::make_unique<TXLSImage>(std::move(data), leftColumn, topRow, -1, -1, true);
    im->leftOff_ = leftOffsetPx;
    im->topOff_ = topOffsetPx;
    im->stretchW_ = widthPx;
    im->stretchH_ = heightPx;
    return im;
}

// A picture named by file is read afresh at each call, so a file changed or removed after being
// added shows up here; failure to open it throws with the reason.
QByteArray TXLSImage::bytes() const {
    if (hasData_) return data_;
    QFile f(ansiToWide(fileName_));
    if (!f.open(QIODevice::ReadOnly))
        throw XLSPlainError(QString("Cannot open file \"%1\". %2").arg(ansiToWide(fileName_), f.errorString()));
    return f.readAll();
}

TXLSImageType TXLSImage::imageType() {
    // xlimgNone marks both a type not yet looked up and an unrecognised one, so an unrecognised
    // picture is examined again at each call.
    if (type_ != xlimgNone) return type_;
    blipType_ = detectBlipType(bytes().left(10));
    switch (blipType_) {
    case blipDIB: type_ = xlimgBMP; break;
    case blipJPEG: type_ = xlimgJPG; break;
    case blipPNG: type_ = xlimgPNG; break;
    case blipWMF: type_ = xlimgWMF; break;
    case blipEMF: type_ = xlimgEMF; break;
    default: type_ = xlimgNone; break;
    }
    return type_;
}

void TXLSImage::saveAs(const QString& fileName, bool autoExtension) {
    QByteArray b = bytes();
    // This call must come before savePicture, because it is what fills blipType_.
    TXLSImageType t = imageType();
    QString name = fileName;
    if (autoExtension) {
        // Indexed by TXLSImageType, so the entries must stay in the order of that enum.
        static const char* ext[] = {"", ".bmp", ".jpg", ".png", ".wmz", ".emz"};
        name += QLatin1String(ext[t]);
    }
    savePicture(b, name, blipType_);
}

namespace {
QByteArray readStream(QIODevice& s, qint64 from, qint64 n) {
    // A count of 0 means the whole stream, whatever the start: from 100 with n 0 begins at byte 0,
    // while from 100 with n 50 yields at most 50 bytes from position 100.
    if (n == 0) {
        s.seek(0);
        return s.readAll();
    }
    s.seek(from);
    return s.read(n);
}
} // namespace

// The pointer stays valid while more pictures are added, since the vector moves only the owning
// pointers; removing the picture ends it.
TXLSImage* TXLSImages::addItem(std::unique_ptr<TXLSImage> image) {
    items_.push_back(std::move(image));
    return items_.back().get();
}
TXLSImage* TXLSImages::add(const QByteArray& f, int l, int t) { return addStretch(f, l, t, -1, -1); }
TXLSImage* TXLSImages::addStretch(const QByteArray& f, int l, int t, int r, int b) {
    return addItem(std::make_unique<TXLSImage>(f, l, t, r, b));
}
TXLSImage* TXLSImages::addFromStream(QIODevice& s, qint64 from, qint64 n, int l, int t) {
    return addStretchFromStream(s, from, n, l, t, -1, -1);
}
TXLSImage* TXLSImages::addStretchFromStream(QIODevice& s, qint64 from, qint64 n, int l, int t, int r, int b) {
    return addItem(std::make_unique<TXLSImage>(readStream(s, from, n), l, t, r, b, true));
}
TXLSImage* TXLSImages::addPx(const QByteArray& f, int l, int t, int lo, int to) { return addStretchPx(f, l, t, lo, to, 0, 0); }
TXLSImage* TXLSImages::addStretchPx(const QByteArray& f, int l, int t, int lo, int to, int w, int h) {
    return addItem(TXLSImage::createPx(f, l, t, lo, to, w, h));
}
TXLSImage* TXLSImages::addFromStreamPx(QIODevice& s, qint64 from, qint64 n, int l, int t, int lo, int to) {
    return addStretchFromStreamPx(s, from, n, l, t, lo, to, 0, 0);
}
TXLSImage* TXLSImages::addStretchFromStreamPx(QIODevice& s, qint64 from, qint64 n, int l, int t, int lo, int to,
                                              int w, int h) {
    return addItem(TXLSImage::createFromStreamPx(readStream(s, from, n), l, t, lo, to, w, h));
}
// Later pictures move down by one index.
void TXLSImages::remove(int index) {
    if (index < 0 || index >= count()) listIndexError(index);
    items_.erase(items_.begin() + index);
}
TXLSImage* TXLSImages::item(int i) const {
    if (i < 0 || i >= count()) listIndexError(i);
    return items_[size_t(i)].get();
}

} // namespace xls
