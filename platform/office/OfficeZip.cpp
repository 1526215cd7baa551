/*
 * Reads and writes zip packages through libzip and parses lengths and colours as office XML spells
 * them. ZipIn keeps one archive handle for its lifetime, and read() compares a part's stated size
 * with the limit before allocating. ZipOut gathers parts in add() and writes them only in close().
 * Failures leave through fail() as std::runtime_error.
 */
#include "platform/office/OfficeZip.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <stdexcept>
#include <zip.h>

namespace office {

namespace {
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }
} // namespace

bool declaresDocumentType(const QByteArray& xml) { return xml.left(4096).contains("<!DOCTYPE"); }

void checkNesting(const QByteArray& xml, int maxDepth, const QString& file) {
    QXmlStreamReader x(xml);
    int depth = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && ++depth > maxDepth)
            fail(QStringLiteral("\"%1\" çok derin iç içe öğeler içeriyor (en çok %2).").arg(file).arg(maxDepth));
        else if (x.isEndElement()) --depth;
    }
    // Malformed XML also ends the loop through atEnd(), so the parse error has to be picked up
    // here.
    if (x.hasError()) fail(QStringLiteral("\"%1\" okunamadı: %2").arg(file, x.errorString()));
}

// Each unit has two letters, hence chopped(2): "2.54cm" gives 2.54 * 72 / 2.54 = 72. A number that
// does not parse gives 0.
double lengthInPoints(QStringView v) {
    static const struct {
        const char* unit;
        double pt;
    } units[] = {{"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"in", 72}, {"pt", 1}, {"pc", 12}};
    for (const auto& u : units)
        if (v.endsWith(QLatin1String(u.unit))) return v.chopped(2).toDouble() * u.pt;
    return 0;
}

qint64 parseHexColor(QStringView v) {
    if (v.startsWith(QLatin1Char('#'))) v = v.mid(1);
    // Eight digits start with alpha, which is dropped: "#FF112233" gives 0x112233.
    if (v.size() == 8) v = v.mid(2);
    bool ok = false;
    const qint64 c = v.size() == 6 ? v.toLongLong(&ok, 16) : -1;
    return ok ? c : -1;
}

ZipIn::ZipIn(const QString& name, qint64 maxEntries, qint64 maxPart) : name_(name), maxPart_(maxPart) {
    int err = 0;
    z_ = zip_open(QFileInfo(name).absoluteFilePath().toLocal8Bit().constData(), ZIP_RDONLY, &err);
    if (!z_) fail(QStringLiteral("\"%1\" açılamadı: dosya bozuk ya da bir zip paketi değil.").arg(name));
    if (zip_get_num_entries(z_, 0) > maxEntries) {
        // A destructor does not run when its constructor throws, so the handle is released here.
        zip_discard(z_);
        z_ = nullptr;
        fail(QStringLiteral("\"%1\" çok fazla parça içeriyor (en çok %2).").arg(name).arg(maxEntries));
    }
}

ZipIn::~ZipIn() {
    if (z_) zip_discard(z_);
}

bool ZipIn::has(const QString& entry) const { return zip_name_locate(z_, entry.toUtf8().constData(), 0) >= 0; }

QByteArray ZipIn::read(const QString& entry) const {
    const QByteArray e = entry.toUtf8();
    zip_stat_t st;
    if (zip_stat(z_, e.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        fail(QStringLiteral("\"%1\" içinde \"%2\" yok.").arg(name_, entry));
    if (st.size > zip_uint64_t(maxPart_))
        fail(QStringLiteral("\"%1\" içindeki \"%2\" çok büyük (en çok %3 MB açılır).").arg(name_, entry).arg(maxPart_ >> 20));
    zip_file_t* f = zip_fopen(z_, e.constData(), 0);
    if (!f) fail(QStringLiteral("\"%1\" içinde \"%2\" okunamadı.").arg(name_, entry));
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    // A short read would leave uninitialised bytes at the end of out, so only the full size is
    // accepted.
    if (n != zip_int64_t(st.size)) fail(QStringLiteral("\"%1\" içinde \"%2\" okunamadı.").arg(name_, entry));
    if (declaresDocumentType(out))
        fail(QStringLiteral("\"%1\" içindeki \"%2\" bir belge türü tanımı içeriyor; açılmadı.").arg(name_, entry));
    return out;
}

ZipOut::ZipOut(const QString& name) : name_(name) {
    int err = 0;
    z_ = zip_open(QFile::encodeName(name).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z_) fail(QStringLiteral("\"%1\" yazılamadı.").arg(name));
}

ZipOut::~ZipOut() {
    // close() clears z_ only on success, so this also covers a close that failed.
    if (z_) {
        zip_discard(z_);
        QFile::remove(name_);
    }
}

void ZipOut::add(const QString& entry, QByteArray data, bool stored) {
    // libzip does not copy the buffer and reads it in zip_close(), so parts_ must hold the bytes
    // until then. When the vector grows, the byte arrays move but their heap data stays put.
    parts_.push_back(std::move(data));
    zip_source_t* s = zip_source_buffer(z_, parts_.back().constData(), zip_uint64_t(parts_.back().size()), 0);
    const zip_int64_t i = s ? zip_file_add(z_, entry.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (i < 0) {
        // zip_file_add() takes over the source only on success; otherwise it is still ours to
        // free.
        if (s) zip_source_free(s);
        fail(QStringLiteral("\"%1\" yazılamadı.").arg(name_));
    }
    zip_set_file_compression(z_, zip_uint64_t(i), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

void ZipOut::close() {
    if (zip_close(z_) != 0) fail(QStringLiteral("\"%1\" yazılamadı: %2").arg(name_, QString::fromUtf8(zip_strerror(z_))));
    z_ = nullptr;
}

} // namespace office
