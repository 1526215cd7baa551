#include "core/util/WmfImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace wmf {

namespace {

constexpr quint32 kPlaceable = 0x9AC6CDD7;
constexpr unsigned kMaxSide = 4096;

quint16 u16(const QByteArray& d, qsizetype at) {
    return quint16(quint8(d[at]) | (quint8(d[at + 1]) << 8));
}
quint32 u32(const QByteArray& d, qsizetype at) { return quint32(u16(d, at)) | (quint32(u16(d, at + 2)) << 16); }

// Offset of the standard header, or -1.
qsizetype headerAt(const QByteArray& d) {
    qsizetype at = 0;
    if (d.size() >= 22 && u32(d, 0) == kPlaceable) at = 22;
    if (d.size() < at + 18) return -1;
    const quint16 type = u16(d, at), size = u16(d, at + 2);
    if ((type != 1 && type != 2) || size != 9) return -1;
    return at;
}

bool checkRecords(const QByteArray& d, qsizetype at, QString* why) {
    qsizetype pos = at + 18;
    while (pos + 6 <= d.size()) {
        const quint32 words = u32(d, pos);
        const quint16 func = u16(d, pos + 4);
        if (words < 3 || qsizetype(words) > (d.size() - pos) / 2) {
            *why = QStringLiteral("metafile record runs past the end of the file");
            return false;
        }
        if (func == 0) return true; // end record
        pos += qsizetype(words) * 2;
    }
    *why = QStringLiteral("metafile has no end record");
    return false;
}

} // namespace

bool isMetafile(const QByteArray& data) { return headerAt(data) >= 0; }

QImage render(const QByteArray& data, QString* error) {
    QString why;
    auto fail = [&](const QString& w) {
        if (error) *error = w;
        return QImage();
    };
    const qsizetype at = headerAt(data);
    if (at < 0) return fail(QStringLiteral("not a metafile"));
    if (!checkRecords(data, at, &why)) return fail(why);

    wmfAPI* api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api) wmf_api_destroy(api);
        return fail(QStringLiteral("metafile renderer cannot start"));
    }
    QImage out;
    char* png = nullptr;
    size_t pngSize = 0;
    FILE* sink = nullptr;
    wmfD_Rect bbox;
    unsigned int w = 0, h = 0;
    wmf_gd_t* dd = WMF_GD_GetData(api);
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(const_cast<char*>(data.constData())), long(data.size())) !=
        wmf_E_None) {
        why = QStringLiteral("metafile cannot be read");
    } else if (wmf_scan(api, 0, &bbox) != wmf_E_None) {
        why = QStringLiteral("damaged metafile");
    } else if (wmf_display_size(api, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0) {
        why = QStringLiteral("metafile has no size");
    } else if (!(dd->flags & WMF_GD_SUPPORTS_PNG)) {
        why = QStringLiteral("metafile renderer lacks PNG output");
    } else {
        // Keep the shape within a sane bitmap.
        const double scale = std::min(1.0, double(kMaxSide) / double(std::max(w, h)));
        dd->type = wmf_gd_png;
        dd->flags |= WMF_GD_OUTPUT_FILE;
        dd->bbox = bbox;
        dd->width = std::max(1u, unsigned(w * scale));
        dd->height = std::max(1u, unsigned(h * scale));
        sink = open_memstream(&png, &pngSize);
        dd->file = sink;
        if (!sink || wmf_play(api, 0, &bbox) != wmf_E_None) why = QStringLiteral("damaged metafile");
    }
    wmf_mem_close(api);
    wmf_api_destroy(api);
    if (sink) std::fclose(sink);
    if (why.isEmpty()) {
        out = QImage::fromData(reinterpret_cast<const uchar*>(png), int(pngSize), "PNG");
        if (out.isNull()) why = QStringLiteral("metafile renderer gave no picture");
    }
    std::free(png);
    if (!why.isEmpty()) return fail(why);
    return out;
}

} // namespace wmf
