/*
 * Makes and converts files for the office tests with libzip, a Python interpreter and LibreOffice.
 * The last two run as separate processes that are waited for with a time limit, and their paths
 * come from build macros. Errors are returned rather than thrown: as empty bytes, or as a list of
 * made files shorter than the list of sources.
 */
#include "tests/reporting/office/OfficeTestUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <vector>
#include <zip.h>

namespace officetest {

QByteArray zipBytes(const QList<QPair<const char*, QByteArray>>& parts) {
    QTemporaryDir d;
    const QString path = d.filePath("a.zip");
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return {};
    // zip_source_buffer does not copy and the data is read only in zip_close, so the bytes must
    // live until then. Each sits behind its own pointer and keeps its address when the vector
    // grows.
    std::vector<std::unique_ptr<QByteArray>> keep;
    for (const auto& [n, bytes] : parts) {
        keep.push_back(std::make_unique<QByteArray>(bytes));
        zip_source_t* s = zip_source_buffer(z, keep.back()->constData(), zip_uint64_t(keep.back()->size()), 0);
        zip_file_add(z, n, s, 0);
    }
    if (zip_close(z) != 0) return {};
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray python(const char* script, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(LUMORA_PYTHON3), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// One conversion run of LibreOffice with a profile of its own.
static QStringList convertOnce(const QStringList& files, const QString& filter, const QString& outDir, const QString& inFilter) {
    // A profile of its own keeps the run apart from a LibreOffice that is already open for the
    // user.
    QTemporaryDir profile;
    QDir().mkpath(outDir);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(LUMORA_SOFFICE),
            QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                        QStringLiteral("--outdir"), outDir} +
                (inFilter.isEmpty() ? QStringList() : QStringList{QStringLiteral("--infilter=") + inFilter}) + files);
    p.waitForFinished(180000);
    // The part before the colon is the extension: "docx:MS Word 2007 XML" gives "docx".
    const QString ext = filter.section(QLatin1Char(':'), 0, 0);
    QStringList made;
    for (const QString& f : files) {
        // completeBaseName cuts only the last extension, so "a.b.odt" is looked for as "a.b.docx".
        const QString out = QDir(outDir).filePath(QFileInfo(f).completeBaseName() + QLatin1Char('.') + ext);
        if (QFile::exists(out)) made << out;
    }
    if (made.size() != files.size())
        qWarning("soffice exit %d: %s", p.exitCode(), p.readAll().constData());
    return made;
}

// A first start on a fresh machine can end before converting (the new
// profile's restart): such a run is tried once more.
QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, const QString& inFilter) {
    QStringList made = convertOnce(files, filter, outDir, inFilter);
    if (made.size() != files.size()) made = convertOnce(files, filter, outDir, inFilter);
    return made;
}

} // namespace officetest
