#pragma once
// Lists the files (or folders) below a folder, recursively if asked, filtered
// by mask, attributes, size, date and content.
//
// Attributes here: read-only = the owner may not write it, hidden = a name
// beginning with ".", archive = every regular file; system and volume-label
// never occur. Masks match without regard to case.
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>

enum TFileOp { foReadOnly, foHidden, foSysFile, foVolumeID, foArchive, foDirectory, foAnyFile };
enum TFileSt { fsMax, fsMin, fsEqual };
using TFileOps = QSet<TFileOp>;

class TZtFindFile : public QObject {
public:
    explicit TZtFindFile(QObject* owner = nullptr);

    QString CurDirectory;                 // the program folder by default
    QString FileName = QStringLiteral("*.*");
    TFileOps FileOptions{foAnyFile};
    int FileSize = 0;                     // KB; 0 = no size filter
    QString FileContents;                 // a line must contain it (case-blind)
    TFileSt FileState = fsMax;            // fsMax: lower bound, fsMin: upper bound
    QDateTime FileDate;                   // invalid = no date filter
    bool SubFiles = false;
    QStringList Files;

    void ScanFiles(bool FileNameOnly, bool Sorted);
    void ScanDirectories(bool DirectoryOnly, bool Sorted);

    // The attribute bits of an entry (read-only 1, hidden 2, directory 16, archive 32).
    static int Attributes(const QString& Path);
    static int Mask(const TFileOps& Options);

private:
    void searchFiles(const QString& folder, bool nameOnly, QSet<QString>& seen);
    void searchDirectories(const QString& folder, bool nameOnly, QSet<QString>& seen);
    bool contentMatches(const QString& path) const;
};
