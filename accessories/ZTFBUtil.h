#pragma once
// The on-disk-structure check of a database and the rebuild of a list of
// database files one by one (backup, then the replacing restore), with a log.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Connection; }
class QWidget;
class TZtGenelCmp;

// Called with the progress form and 0 before the run, 1 after it.
using TActionEvent = std::function<void(QWidget* Form, int Asama)>;

class TZTFBUtil : public QObject {
    Q_OBJECT
public:
    explicit TZTFBUtil(QObject* Owner = nullptr) : QObject(Owner) {}

    db::Connection* Database = nullptr;
    std::function<void()> OnODSServer, OnODSClient;
    int ODSMajorVers = 11;
    int ODSMinorVers = 1;
    TZtGenelCmp* ZtGenel = nullptr;

    // Reads the ODS of Database; when it is older than required fires
    // OnODSServer (Server) or OnODSClient. A failed read raises db::Error
    // "Veritabanı versiyonu okunamadı." with the engine's text.
    void CheckODS(bool Server, TZtGenelCmp* ZtGenelA);
    // The rebuild form over FileList (sorted), or over every "*.GDB" and
    // "*.FDB" file under DatabasePath with its subfolders when FileList is null.
    void DBBackupRestore(const QString& DatabasePath, const QString& LogFile, TActionEvent AActionEvent, bool AAutoStart,
                         const QStringList* FileList = nullptr);
    // The backup file of a rebuild: ".FBK" for a ".fdb" file in any case, else ".GBK".
    static QString YedekDosyasi(const QString& Dosya);
    // Every "*.GDB" and "*.FDB" file under Klasor (with its subfolders when AltKlasorler).
    static QStringList VeritabaniDosyalari(const QString& Klasor, bool AltKlasorler = true);
};
