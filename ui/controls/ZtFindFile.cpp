/*
 * Walks a folder tree and collects matching paths or bare names in Files. ScanFiles and
 * ScanDirectories each clear the list, check the start folder, and hand a fresh set of visited
 * folders to a recursive search. For files, the cheap tests on attributes, name, size and date
 * come before the content test, which has to read the whole file. Folder strings passed down must
 * end with a slash, because names are appended to them directly.
 */
#include "ui/controls/ZtFindFile.h"

#include "core/util/TrCase.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr int kReadOnly = 1, kHidden = 2, kSystem = 4, kVolume = 8, kDirectory = 16, kArchive = 32, kAnyFile = 511;

QString withSlash(QString p) {
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

bool maskMatches(const QString& mask, const QString& name) {
    // Taken as "everything" because, as a wildcard, "*.*" would demand a dot and miss a name like
    // README.
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*")) return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

// UTF-8 (a byte-order mark or valid UTF-8), else Windows-1254.
QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8(bytes);
    if (!utf8.hasError()) return s;
    QStringDecoder ansi("windows-1254");
    return ansi.isValid() ? QString(ansi(bytes)) : QString::fromLatin1(bytes);
}

// The entries of a folder in name order (the file system's order varies).
QFileInfoList entries(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

} // namespace

TZtFindFile::TZtFindFile(QObject* owner) : QObject(owner), CurDirectory(platform::programFolder()) {}

int TZtFindFile::Attributes(const QString& Path) {
    const QFileInfo fi(Path);
    int a = 0;
    if (!fi.permission(QFileDevice::WriteOwner)) a |= kReadOnly; // the owner may not write it
    if (fi.fileName().startsWith(QLatin1Char('.'))) a |= kHidden;
    if (fi.isDir()) a |= kDirectory;
    else if (fi.isFile()) a |= kArchive;
    return a;
}

int TZtFindFile::Mask(const TFileOps& Options) {
    // Indexed by TFileOp, so the order must follow that enum: archive comes before directory
    // although its bit is higher.
    static const int bits[] = {kReadOnly, kHidden, kSystem, kVolume, kArchive, kDirectory, kAnyFile};
    int m = 0;
    for (TFileOp o : Options) m |= bits[o];
    return m;
}

bool TZtFindFile::contentMatches(const QString& path) const {
    // Lets pending events run during a long scan; their handlers may see a partly filled Files.
    QCoreApplication::processEvents();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString needle = trcase::lower(FileContents);
    // "\r\n" comes first in the pattern so that it counts as one break. Lines are tested singly,
    // so text that spans a break is not found.
    const QStringList lines = decode(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines)
        if (trcase::lower(line).contains(needle)) return true;
    return false;
}

void TZtFindFile::searchFiles(const QString& folder, bool nameOnly, QSet<QString>& seen) {
    // a folder reached twice (a link up the tree) is searched once
    const QString real = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty when the folder does not exist, for example behind a dangling
    // link.
    if (real.isEmpty() || seen.contains(real)) return;
    seen.insert(real);
    QCoreApplication::processEvents();
    const int mask = Mask(FileOptions);
    const QFileInfoList list = entries(folder);
    for (const QFileInfo& fi : list) {
        const int attr = Attributes(fi.absoluteFilePath());
        // Hidden, system, volume and directory bits must be asked for explicitly: a hidden file
        // has 2 + 32 = 34, and with mask 32 the leftover 2 rejects it.
        if (attr & (kHidden | kSystem | kVolume | kDirectory) & ~mask) continue; // not returned by the mask
        // At least one bit must also be wanted: with mask 1 a writable file (32) drops out and a
        // read-only one (33) stays. Folders are never listed here.
        if (!(attr & mask) || fi.isDir() || !maskMatches(FileName, fi.fileName())) continue;
        if (FileSize != 0) {
            // Compared as fractional KB: 1536 bytes are 1.5, so with FileSize 2 fsMin accepts the
            // file and fsMax rejects it; fsEqual needs exactly 2048 bytes. FileState steers the
            // date test as well.
            const double s = double(fi.size()) / 1024;
            if ((FileState == fsMax && !(s >= FileSize)) || (FileState == fsMin && !(s <= FileSize)) ||
                (FileState == fsEqual && s != FileSize))
                continue;
        }
        if (FileDate.isValid()) {
            const QDateTime d = fi.lastModified();
            if ((FileState == fsMax && !(d >= FileDate)) || (FileState == fsMin && !(d <= FileDate)) ||
                (FileState == fsEqual && d != FileDate))
                continue;
        }
        if (!FileContents.isEmpty() && !contentMatches(fi.absoluteFilePath())) continue;
        Files << (nameOnly ? fi.fileName() : folder + fi.fileName());
    }
    // Subfolders are entered whatever the mask says, except those whose name begins with a dot.
    if (!SubFiles) return;
    for (const QFileInfo& fi : list)
        if (fi.isDir() && !fi.fileName().startsWith(QLatin1Char('.')))
            searchFiles(folder + fi.fileName() + QLatin1Char('/'), nameOnly, seen);
}

void TZtFindFile::searchDirectories(const QString& folder, bool nameOnly, QSet<QString>& seen) {
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || seen.contains(real)) return;
    seen.insert(real);
    for (const QFileInfo& fi : entries(folder)) {
        if (!fi.isDir() || fi.fileName().startsWith(QLatin1Char('.'))) continue;
        // Added before the recursion checks seen, so a link to a folder already visited is still
        // listed but not searched again. The mask and the filters play no part here.
        Files << (nameOnly ? fi.fileName() : folder + fi.fileName());
        if (SubFiles) searchDirectories(folder + fi.fileName() + QLatin1Char('/'), nameOnly, seen);
    }
}

void TZtFindFile::ScanFiles(bool FileNameOnly, bool Sorted) {
    // Cleared before the check, so a missing start folder leaves an empty list and not the
    // previous result.
    Files.clear();
    if (!QFileInfo(CurDirectory).isDir()) return;
    QSet<QString> seen;
    searchFiles(withSlash(CurDirectory), FileNameOnly, seen);
    if (Sorted) Files.sort();
}

void TZtFindFile::ScanDirectories(bool DirectoryOnly, bool Sorted) {
    Files.clear();
    if (!QFileInfo(CurDirectory).isDir()) return;
    QSet<QString> seen;
    searchDirectories(withSlash(CurDirectory), DirectoryOnly, seen);
    if (Sorted) Files.sort();
}
