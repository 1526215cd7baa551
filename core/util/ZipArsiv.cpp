#include "core/util/ZipArsiv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace ziparsiv {

namespace {

bool wildcardMatch(const QString& name, const QStringList& patterns) {
    if (patterns.isEmpty()) return true;
    for (const QString& s : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(s),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch() || re.match(QFileInfo(name).fileName()).hasMatch()) return true;
    }
    return false;
}

bool isLink(zip_t* z, zip_uint64_t i) {
    zip_uint8_t os = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(z, i, 0, &os, &attr) != 0) return false;
    return os == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

struct Discard {
    zip_t* z;
    ~Discard() {
        if (z) zip_discard(z);
    }
};

} // namespace

QString errorText(int code) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    const QString msg = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return msg;
}

int extract(const QString& zipFile, const QString& folder, const CikarmaAyari& how) {
    if (!QFile::exists(zipFile)) return ZIP_ER_NOENT;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &err);
    if (!z) return err ? err : ZIP_ER_OPEN;
    Discard closer{z};
    if (!how.password.isEmpty()) zip_set_default_password(z, how.password.toUtf8().constData());
    const QString rootPath = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    struct Entry {
        zip_uint64_t index;
        QString target;
        bool dir;
        zip_uint64_t size = 0;
    };
    QList<Entry> entries;
    quint64 total = 0;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    // Every name is checked before anything is written.
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* raw = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        const QString name = QString::fromUtf8(raw).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool dir = name.endsWith(QLatin1Char('/'));
        const QString target = QDir::cleanPath(rootPath + name);
        if (name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name[1] == QLatin1Char(':')) ||
            name.split(QLatin1Char('/')).contains(QStringLiteral("..")) ||
            !(target + QLatin1Char('/')).startsWith(rootPath) || target + QLatin1Char('/') == rootPath)
            throw std::runtime_error(
                QStringLiteral("%1: \"%2\" kaydı hedef klasörün dışına çıkıyor; arşiv açılmadı.").arg(zipFile, name).toStdString());
        if (isLink(z, zip_uint64_t(i)))
            throw std::runtime_error(
                QStringLiteral("%1: \"%2\" kaydı bir bağlantı; arşiv açılmadı.").arg(zipFile, name).toStdString());
        if (dir) {
            if (how.keepFolders) entries.append({zip_uint64_t(i), target, true});
            continue;
        }
        if (!wildcardMatch(name, how.patterns)) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            !(st.valid & ZIP_STAT_COMP_SIZE))
            throw std::runtime_error(
                QStringLiteral("%1: \"%2\" kaydının boyu okunamadı; arşiv açılmadı.").arg(zipFile, name).toStdString());
        // size > comp_size * maxRatio, without overflow
        if (st.size > how.ratioFrom && st.comp_size < (st.size + how.maxRatio - 1) / how.maxRatio)
            throw std::runtime_error(QStringLiteral("%1: \"%2\" kaydı %3 kattan fazla açılıyor; arşiv açılmadı.")
                                         .arg(zipFile, name)
                                         .arg(how.maxRatio)
                                         .toStdString());
        total += st.size;
        if (total > how.maxTotal)
            throw std::runtime_error(QStringLiteral("%1: arşiv %2 MB'tan fazlasına açılıyor; arşiv açılmadı.")
                                         .arg(zipFile)
                                         .arg(how.maxTotal >> 20)
                                         .toStdString());
        entries.append({zip_uint64_t(i), how.keepFolders ? target : rootPath + QFileInfo(name).fileName(), false,
                        st.size});
    }
    quint64 done = 0;
    for (const Entry& e : entries) {
        if (e.dir) {
            if (!QDir().mkpath(e.target)) return ZIP_ER_WRITE;
            continue;
        }
        if (how.keepExisting && QFile::exists(e.target)) {
            done += e.size;
            if (how.progress) how.progress(done, total);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(e.target).absolutePath())) return ZIP_ER_WRITE;
        zip_file_t* zf = zip_fopen_index(z, e.index, 0);
        if (!zf) return zip_error_code_zip(zip_get_error(z));
        QSaveFile out(e.target);
        bool ok = out.open(QIODevice::WriteOnly);
        char buf[65536];
        zip_int64_t got = 0;
        zip_uint64_t written = 0;
        bool longer = false;
        while (ok && (got = zip_fread(zf, buf, sizeof buf)) > 0) {
            written += zip_uint64_t(got);
            if ((longer = written > e.size)) break;  // more than declared: not written
            ok = out.write(buf, got) == got;
            done += quint64(got);
            if (ok && how.progress) how.progress(done, total);
        }
        const int readError = got < 0 ? zip_error_code_zip(zip_file_get_error(zf)) : 0;
        zip_fclose(zf);
        if (longer) {
            out.cancelWriting();
            return ZIP_ER_INCONS;
        }
        if (readError) return readError;
        if (!ok || !out.commit()) return ZIP_ER_WRITE;
    }
    return ZIP_ER_OK;
}

int pack(const QStringList& patterns, const QString& zipFile, const QString& password, bool keepFolders) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return err ? err : ZIP_ER_OPEN;
    Discard closer{z};
    const QByteArray pw = password.trimmed().isEmpty() ? QByteArray() : password.toUtf8();
    const QString self = QFileInfo(zipFile).absoluteFilePath();
    auto addFile = [&](const QString& path, const QString& name) -> int {
        if (path == self) return ZIP_ER_OK; // never the archive into itself
        zip_source_t* src = zip_source_file(z, QFile::encodeName(path).constData(), 0, -1);
        if (!src) return zip_error_code_zip(zip_get_error(z));
        const zip_int64_t i = zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(src);
            return zip_error_code_zip(zip_get_error(z));
        }
        if (!pw.isEmpty() && zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, pw.constData()) != 0)
            return zip_error_code_zip(zip_get_error(z));
        return ZIP_ER_OK;
    };
    for (const QString& pattern : patterns) {
        if (pattern.trimmed().isEmpty()) continue;
        const QFileInfo fi(QString(pattern).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const QDir base = fi.absoluteDir();
        const QString mask = fi.fileName().isEmpty() ? QStringLiteral("*") : fi.fileName();
        if (!keepFolders) {
            for (const QFileInfo& f : base.entryInfoList({mask}, QDir::Files | QDir::Hidden, QDir::Name))
                if (const int rc = addFile(f.absoluteFilePath(), f.fileName())) return rc;
            continue;
        }
        QDirIterator it(base.absolutePath(), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            const QString rel = base.relativeFilePath(f.absoluteFilePath());
            if (f.isDir()) {
                if (zip_dir_add(z, rel.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0 &&
                    zip_error_code_zip(zip_get_error(z)) != ZIP_ER_EXISTS)
                    return zip_error_code_zip(zip_get_error(z));
            } else if (QDir::match(mask, f.fileName())) {
                if (const int rc = addFile(f.absoluteFilePath(), rel)) return rc;
            }
        }
    }
    if (zip_close(z) != 0) return zip_error_code_zip(zip_get_error(z));
    closer.z = nullptr;
    return ZIP_ER_OK;
}

QByteArray packBytes(const QString& entryName, const QByteArray& data, int level) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buf) return {};
    zip_source_keep(buf); // kept for reading after the archive is closed
    zip_t* z = zip_open_from_source(buf, ZIP_TRUNCATE, &ze);
    QByteArray out;
    if (z) {
        zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t i = src ? zip_file_add(z, entryName.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
        } else if (zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, zip_uint32_t(level)) == 0 &&
                   zip_close(z) == 0 && zip_source_open(buf) == 0) {
            zip_source_seek(buf, 0, SEEK_END);
            const zip_int64_t size = zip_source_tell(buf);
            zip_source_seek(buf, 0, SEEK_SET);
            out.resize(qsizetype(size));
            if (size < 0 || zip_source_read(buf, out.data(), zip_uint64_t(size)) != size) out.clear();
            zip_source_close(buf);
        } else {
            zip_discard(z);
        }
    }
    zip_source_free(buf);
    zip_error_fini(&ze);
    return out;
}

QStringList entryNames(const QString& zipFile) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    Discard closer{z};
    QStringList names;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS)) names << QString::fromUtf8(name);
    return names;
}

} // namespace ziparsiv
