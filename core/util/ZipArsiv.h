#pragma once
// Zip archives through libzip: the one extractor of the program (every name
// checked before anything is written) and the archive writer.
#include <QString>
#include <QStringList>
#include <functional>

namespace ziparsiv {

struct CikarmaAyari {
    QString password;          // both the traditional method and AES are read
    bool keepFolders = true;   // false: every file lands in the target folder itself
    QStringList patterns;      // wildcards on the entry name or its file name; empty: all
    bool keepExisting = false; // existing files are left as they are
    // Bounds of what the chosen entries unpack to: their declared sizes in
    // all, and each entry's size against its packed size (checked for
    // entries above ratioFrom bytes). Past either, nothing is written.
    quint64 maxTotal = 8ULL << 30;
    quint64 maxRatio = 200;
    quint64 ratioFrom = 1ULL << 20;
    // After each block written: the bytes unpacked so far and the declared
    // size of all chosen entries.
    std::function<void(quint64 done, quint64 total)> progress;
};

// Extracts the archive into folder. Returns libzip's code (0 = ZIP_ER_OK;
// ZIP_ER_NOENT for a missing archive, ZIP_ER_WRONGPASSWD ...). An archive
// with an entry that is absolute, climbs out with "..", or is a symbolic
// link, or whose entries unpack past the bounds of how, is refused with
// std::runtime_error before anything is written. An entry that unpacks to
// more than it declares stops the extraction (ZIP_ER_INCONS), its file unwritten.
int extract(const QString& zipFile, const QString& folder, const CikarmaAyari& how = {});

// Writes zipFile (replacing it) with the files that the specifications name
// ("folder/*.txt", a file name; a relative one from the current folder).
// keepFolders stores the files below each pattern's folder with
// their paths, subfolders and empty folders included; otherwise only the
// matching files of that folder, by name. A non-blank password encrypts
// every file with AES-256. Returns libzip's code (0 = ZIP_ER_OK).
int pack(const QStringList& patterns, const QString& zipFile, const QString& password, bool keepFolders);

// A zip archive in memory holding one entry (deflate at level, 1 to 9);
// empty when libzip fails.
QByteArray packBytes(const QString& entryName, const QByteArray& data, int level = 9);

// The stored names of the archive's entries in its order; empty for a
// missing or unreadable archive.
QStringList entryNames(const QString& zipFile);

// The text of a libzip code.
QString errorText(int code);

} // namespace ziparsiv
