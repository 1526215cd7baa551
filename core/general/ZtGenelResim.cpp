// Pictures: conversion to JPEG, scaling, reading a picture of unknown kind, the viewer.
#include "core/general/ZtGenel.h"

#include "core/util/WmfImage.h"
#include "core/util/ZtImageList.h"

#include <QAction>
#include <QBuffer>
#include <QIcon>
#include <QPainter>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Gives the part after the last dot without the dot, so "A.JPG" yields "jpg" and the comparisons
// in this file need only lower case.
QString lowerSuffix(const QString& FileName) { return QFileInfo(FileName).suffix().toLower(); }

bool saveJpeg(const QImage& img, const QString& file, int quality, bool progressive) {
    QImageWriter w(file, "JPEG");
    w.setQuality(quality);
    w.setProgressiveScanWrite(progressive);
    // JPEG has no transparency, so an alpha channel is dropped before writing. Failure comes back
    // as false, and the callers turn it into an exception.
    return w.write(img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_RGB32) : img);
}

// The picture of a picture control: a QLabel's pixmap or the "Picture" property.
QImage controlPicture(QWidget* Image) {
    if (!Image) return {};
    if (auto* l = qobject_cast<QLabel*>(Image)) return l->pixmap().toImage();
    // A control without this property gives a null image. SaveScaledImage stores its result under
    // the same property name.
    return Image->property("Picture").value<QImage>();
}

} // namespace

// Judges by the file name alone, without opening the file. "wmf" counts as a picture here, while
// ConvertToJPG knows no reader for it and shows its message.
bool TZtGenelCmp::FileIsPicture(const QString& FileName) {
    static const QStringList kinds{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                   QStringLiteral("gif"), QStringLiteral("wmf"), QStringLiteral("png")};
    return kinds.contains(lowerSuffix(FileName));
}

// Fills JPG with decoded pixels without alpha; the compression happens later in saveJpeg. A
// missing file or unknown suffix shows a message and leaves JPG as it was, while an unreadable
// picture throws.
void TZtGenelCmp::ConvertToJPG(const QString& ResYolu, QImage& JPG) {
    if (!QFile::exists(ResYolu)) {
        MesajBilgi(_(QStringLiteral("Resim dosyası bulunamadı.")), 1);
        return;
    }
    const QString s = lowerSuffix(ResYolu);
    const char* fmt = s == QLatin1String("bmp") ? "BMP"
                      : s == QLatin1String("gif") ? "GIF"
                      : s == QLatin1String("png") ? "PNG"
                      : (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) ? "JPEG"
                                                                                  : nullptr;
    if (!fmt) {
        MesajBilgi(_(QStringLiteral("Tanınmayan resim formatı.")), 1);
        return;
    }
    QImageReader r(ResYolu, fmt);
    QImage img = r.read(); // a GIF gives its first frame
    if (img.isNull()) throw std::runtime_error(QStringLiteral("%1: %2").arg(ResYolu, r.errorString()).toStdString());
    if (img.hasAlphaChannel()) img = img.convertToFormat(QImage::Format_RGB32);
    JPG = img;
}

void TZtGenelCmp::ConvertToJPG2(const QString& OrgFile, const QString& DestFile) {
    // Tested here as well so that a missing source ends quietly, without the message ConvertToJPG
    // would show.
    if (!QFile::exists(OrgFile)) return;
    QImage jpg;
    ConvertToJPG(OrgFile, jpg);
    // Still null means that ConvertToJPG has already told the user, so nothing is written.
    if (jpg.isNull()) return;
    // Quality -1 is Qt's own default setting.
    if (!saveJpeg(jpg, DestFile, -1, false))
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\"").arg(DestFile).toStdString());
}

// Scales a bmp, jpg, jpeg or png and passes the result to whichever outputs are given: a file, an
// image, a label or another object. Bad limits and other suffixes return false even when
// ShowException is set; later failures throw or return false depending on it.
bool TZtGenelCmp::SaveScaledImage(int aMaxWidth, int aMaxHeight, const QString& InputFile, const QString& OutputFile,
                                  QObject* OutputGraphic, bool ShowException, QImage* OutputImage) {
    const QString s = lowerSuffix(InputFile);
    if (aMaxWidth == 0 || aMaxHeight == 0) return false;
    if (s != QLatin1String("bmp") && s != QLatin1String("jpg") && s != QLatin1String("jpeg") && s != QLatin1String("png"))
        return false;
    try {
        if (!OutputFile.trimmed().isEmpty()) QFile::remove(OutputFile);
        QImageReader r(InputFile);
        // A stored camera orientation is not applied; width and height below are those of the
        // pixels as saved.
        r.setAutoTransform(false);
        QImage src = r.read();
        if (src.isNull()) throw std::runtime_error(QStringLiteral("%1: %2").arg(InputFile, r.errorString()).toStdString());
        src = src.convertToFormat(QImage::Format_ARGB32);
        const int w0 = src.width(), h0 = src.height();
        int w, h;
        // The longer side is set to its limit and the other follows in proportion: 800 x 600 with
        // a width limit of 200 gives 200 x 150. The product is formed in 64 bits so that large
        // sizes do not overflow.
        if (w0 > h0) {
            w = aMaxWidth;
            h = int(qint64(aMaxWidth) * h0 / w0);
        } else {
            h = aMaxHeight;
            w = int(qint64(aMaxHeight) * w0 / h0);
        }
        // Neither side goes below 50. 1000 x 100 with a width limit of 200 would give 200 x 20 and
        // becomes 200 x 50, so the proportions can change and the scaling below must ignore them.
        w = std::max(w, 50);
        h = std::max(h, 50);
        QImage scaled = src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!OutputFile.trimmed().isEmpty()) {
            bool ok;
            // The input's suffix decides the written format; the suffix of OutputFile plays no
            // part.
            if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
                ok = saveJpeg(scaled, OutputFile, 100, true);
            else
                ok = (s == QLatin1String("png") ? scaled : scaled.convertToFormat(QImage::Format_RGB32))
                         .save(OutputFile, s == QLatin1String("png") ? "PNG" : "BMP");
            if (!ok) throw std::runtime_error(QStringLiteral("Cannot write \"%1\"").arg(OutputFile).toStdString());
        }
        if (OutputImage) *OutputImage = scaled;
        if (OutputGraphic) {
            // A label shows the picture directly; other objects get it as the property that
            // controlPicture reads.
            if (auto* l = qobject_cast<QLabel*>(OutputGraphic))
                l->setPixmap(QPixmap::fromImage(scaled));
            else
                OutputGraphic->setProperty("Picture", scaled);
        }
        return true;
    } catch (const std::exception& e) {
        // Thrown again as a plain runtime_error, so callers see one type with the original text.
        if (ShowException) throw std::runtime_error(e.what());
        return false;
    }
}

// Finds the kind by trying the readers one after another, and the first that yields an image wins.
// If none does, the result is a null image.
QImage TZtGenelCmp::GraphicFromStream(QIODevice& Stream) {
    if (!Stream.isOpen() && !Stream.open(QIODevice::ReadOnly)) return {};
    // Reading starts at the beginning wherever the stream stood, and ends with the stream at its
    // end.
    Stream.seek(0);
    const QByteArray data = Stream.readAll();
    auto tryFormat = [&data](const char* fmt) {
        // Each try gets a fresh buffer at position 0, so a failed reader cannot leave the next one
        // in the middle of the data.
        QByteArray copy = data;
        QBuffer b(&copy);
        b.open(QIODevice::ReadOnly);
        QImageReader r(&b, fmt);
        r.setDecideFormatFromContent(false);
        return r.canRead() ? r.read() : QImage();
    };
    QImage img = tryFormat("JPEG");
    // Metafiles are not among the formats tried through QImageReader here, so they are recognised
    // from their bytes and drawn separately.
    if (img.isNull() && wmf::isMetafile(data)) img = wmf::render(data);
    for (const char* fmt : {"ICO", "GIF", "PNG", "BMP"}) {
        if (!img.isNull()) break;
        img = tryFormat(fmt);
    }
    return img;
}

namespace {

class TFotoGosterF : public QDialog {
public:
    TFotoGosterF(QWidget* parent, const QImage& img, bool smooth) : QDialog(parent) {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        const QScreen* scr = QGuiApplication::primaryScreen();
        const QRect work = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
        // The window takes the picture's size, but at least 300 and at most the work area. The
        // inner max keeps the upper limit from falling below 300, since std::clamp needs ordered
        // limits.
        const QSize size(std::clamp(img.width(), 300, std::max(300, work.width())),
                         std::clamp(img.height(), 300, std::max(300, work.height())));
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Image1"));
        label->setAlignment(Qt::AlignCenter);
        // Only pictures larger than the window are scaled: 2000 x 1000 in a 1024 x 768 work area
        // is shown as 1024 x 512. Smaller ones keep their size and stand centred.
        QImage shown = img;
        if (img.width() > size.width() || img.height() > size.height())
            shown = img.scaled(size, Qt::KeepAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
        lay->addWidget(label);
        setFixedSize(size);
        move(work.center() - QPoint(size.width() / 2, size.height() / 2));
    }
};

} // namespace

// Shows the picture with fast scaling and returns when the window is closed; FotoGoster32 differs
// only in using smooth scaling.
void TZtGenelCmp::FotoGoster(QWidget* Image) {
    TFotoGosterF f(MainForm, controlPicture(Image), false);
    if (MainForm) f.setWindowTitle(MainForm->windowTitle());
    f.exec();
}

void TZtGenelCmp::FotoGoster32(QWidget* Image) {
    TFotoGosterF f(MainForm, controlPicture(Image), true);
    if (MainForm) f.setWindowTitle(MainForm->windowTitle());
    f.exec();
}

// Gives the action an icon with the number of files on it. Each badge is drawn once, added to
// aImageList and remembered in FileImageIconList as "count=index".
void TZtGenelCmp::MakeFileImageIcon(const std::function<int(const QString& BagKodu)>& ZtDBDosya, const QString& BagKodu,
                                    QAction* aAction, TZtImageList* aImageList, int aDefaultIndex, int aRecordCount) {
    if (!aAction) return;
    auto show = [&](int index) {
        // The index is recorded on the action even when there is no image list to take an icon
        // from.
        aAction->setProperty("ImageIndex", index);
        if (aImageList) aAction->setIcon(QIcon(aImageList->Image(index)));
    };
    // A positive aRecordCount saves the call to ZtDBDosya. Without either, the count is 0 and the
    // default image is shown.
    const int count = aRecordCount > 0 ? aRecordCount : ZtDBDosya ? ZtDBDosya(BagKodu) : 0;
    if (count <= 0 || !aImageList) {
        show(aDefaultIndex);
        return;
    }
    try {
        // The "=" belongs to the key, so the count 1 does not match a line that starts with "12=".
        const QString key = QString::number(count) + QLatin1Char('=');
        for (const QString& line : FileImageIconList)
            if (line.startsWith(key)) {
                show(line.mid(key.size()).toInt());
                return;
            }
        // The default image with a red badge holding the count at its top right.
        QPixmap icon(32, 32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.drawPixmap(0, 0, aImageList->Image(aDefaultIndex).scaled(32, 32));
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        const QString text = QString::number(count);
        const int tw = p.fontMetrics().horizontalAdvance(text);
        // Up to 13 pixels of text fit a round badge 14 wide; wider text gets 8 pixels extra. At 20
        // pixels the badge is 28 wide and starts at x = 4.
        const int b = tw >= 14 ? tw + 8 : 14;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QRect(32 - b, 0, b, 14));
        p.setPen(Qt::white);
        // Half of the free width goes to the right of the text: 6 pixels in a badge of 14 leave 4
        // on each side, so the text starts at x = 22.
        p.drawText(QPoint(32 - tw - (b - tw) / 2, p.fontMetrics().ascent()), text);
        // Painting has to end before the pixmap is handed to the image list.
        p.end();
        const int index = aImageList->Add(icon);
        FileImageIconList << key + QString::number(index);
        show(index);
    } catch (...) {
        // If drawing or adding fails, the action still gets the default image.
        show(aDefaultIndex);
    }
}
