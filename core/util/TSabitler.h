#pragma once
// The identity of the running application: one instance, reached through Sabitler().
#include <QString>
#include <QVariant>

class TSabitler {
public:
    // Replaces the instance there is with a new one holding these values.
    static TSabitler& Create(const QString& AAppKod, const QString& AVersiyon, quint8 ATessaroVersion);
    // Frees the instance (program end); the next Sabitler() makes an empty one.
    static void Release();

    quint8 TessaroVersion() const { return FTessaroVersion; }
    QString Versiyon, VersiyonExe, AppKod;
    bool IsLogin = false;

    enum Index {
        ixVersiyonInt = 0, ixVersiyonExeInt = 1, ixAppKodFull = 10, ixZBKFINServer = 11, ixIsDebug = 12,
        ixFolderLog = 13, ixFolderTemp = 14, ixIsFastReport = 15
    };
    // The derived values; other indexes give an invalid variant.
    QVariant Get(int AIndex);
    int VersiyonInt() { return Get(ixVersiyonInt).toInt(); }
    int VersiyonExeInt() { return Get(ixVersiyonExeInt).toInt(); }
    QString AppKodFull() { return Get(ixAppKodFull).toString(); }
    QString ZBKFINServer() { return Get(ixZBKFINServer).toString(); }
    bool IsDebug() { return Get(ixIsDebug).toBool(); }
    QString FolderLog() { return Get(ixFolderLog).toString(); }
    QString FolderTemp() { return Get(ixFolderTemp).toString(); }
    bool IsFastReport() { return Get(ixIsFastReport).toBool(); }
    // The fields as a JSON object.
    QString ToJson() const;

private:
    TSabitler() = default;
    friend TSabitler& Sabitler();
    quint8 FTessaroVersion = 0;
    int FVersiyonInt = 0, FVersiyonExeInt = 0;
};

// The instance, made empty on first use.
TSabitler& Sabitler();
