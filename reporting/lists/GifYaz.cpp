/*
 * Writes an image as a single-frame GIF: it reduces the picture to an indexed palette, copies that
 * into a giflib colour map and puts out the rows one by one. After the file is open, a failure
 * only clears ok, so the map is freed and the file closed before the exception is thrown.
 */
#include "reporting/lists/GifYaz.h"

#include <QFile>
#include <gif_lib.h>
#include <stdexcept>
#include <vector>

namespace gifyaz {

void Yaz(const QImage& Resim, const QString& Dosya) {
    auto hata = [&Dosya] {
        throw std::runtime_error(QStringLiteral("%1 dosyası yazılamadı.").arg(Dosya).toStdString());
    };
    const QImage img = Resim.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> renkler = img.colorTable();
    // giflib wants a palette whose size is a power of two. Five colours give bit 3 and eight
    // entries, the last three staying black.
    int bit = 1;
    while ((1 << bit) < renkler.size() && bit < 8) ++bit;
    std::vector<GifColorType> palet(size_t(1) << bit);
    for (qsizetype i = 0; i < renkler.size() && i < qsizetype(palet.size()); ++i)
        palet[size_t(i)] = {GifByteType(qRed(renkler[i])), GifByteType(qGreen(renkler[i])), GifByteType(qBlue(renkler[i]))};
    ColorMapObject* harita = GifMakeMapObject(int(palet.size()), palet.data());
    if (!harita) hata();
    int err = 0;
    GifFileType* g = EGifOpenFileName(QFile::encodeName(Dosya).constData(), false, &err);
    if (!g) {
        GifFreeMapObject(harita);
        hata();
    }
    bool ok = EGifPutScreenDesc(g, img.width(), img.height(), bit, 0, harita) == GIF_OK &&
              EGifPutImageDesc(g, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < img.height(); ++y)
        ok = EGifPutLine(g, const_cast<GifPixelType*>(img.constScanLine(y)), img.width()) == GIF_OK;
    GifFreeMapObject(harita);
    if (EGifCloseFile(g, &err) != GIF_OK) ok = false;
    if (!ok) hata();
}

} // namespace gifyaz
