#pragma once
// Small services gathered in one class of static functions: dates and ranges,
// texts and numbers, the fixed-key cipher and the files read and written
// through it, HTTP, versions, folders, pass-phrase encryption, digests, the
// one-shot socket exchange, JSON and XML walks and zip extraction.
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QDomDocument;
class QDomNode;
class QIODevice;
namespace db { class DataSet; }

// A string list kept in a file, optionally through the fixed-key cipher.
class TStringsCipher : public QStringList {
public:
    explicit TStringsCipher(bool ACipher = false) : FCipher(ACipher) {}
    TStringsCipher(const QString& AFile, bool ACipher);
    virtual ~TStringsCipher() = default;

    bool FCipher;
    QString FLastLoadFile;
    // Errors are swallowed; the file is remembered when it loaded.
    void LoadFromFile(const QString& AFileName);
    bool LoadFile(const QString& AFileName);
    void LoadFromStream(QIODevice& AStream);
    void SaveToStream(QIODevice& AStream);
    // Throws std::runtime_error when the file cannot be written.
    void SaveToFile(const QString& AFileName);
    // Writes FLastLoadFile: with ACreate whenever it is set, otherwise only
    // when that file exists and the text is not blank.
    bool Save(bool ACreate);

protected:
    // After loading (true) and before saving (false).
    virtual void DOEvent(bool AIsLoad) { (void)AIsLoad; }
};

class TUtils {
public:
    TUtils() = delete;

    static QString BoolToStr(bool Bool, const QString& TrueStr, const QString& FalseStr) { return Bool ? TrueStr : FalseStr; }
    static QByteArray CombineBytes(const QList<QByteArray>& Parts);
    static bool DateInRange(const QDateTime& ADate, const QDateTime& AStartDate, const QDateTime& AEndDate,
                            bool AInclusive = true);
    static bool DateTimeInRange(const QDateTime& ADateTime, const QDateTime& AStartDateTime,
                                const QDateTime& AEndDateTime, bool aInclusive = true);
    // A range whose end lies before its start runs over midnight.
    static bool TimeInRange(const QTime& ATime, const QTime& AStartTime, const QTime& AEndTime, bool AInclusive = true);
    // Days since 30.12.1899 × 86400000 plus the milliseconds of the day.
    static qint64 DateTimeToMilliseconds(const QDateTime& ADateTime);
    static qint64 TimeToMilliSeconds(const QTime& ATime);
    // The date-time as its day number with "." as the decimal separator, and back (invalid when no number).
    static QString DateTimeToStr(const QDateTime& ADateTime);
    static QDateTime StrToDateTime(const QString& AStr);
    static QString DateToStr(const QDate& ADate);
    static double DateTimeToDouble(const QDateTime& ADateTime);
    static QDateTime DoubleToDateTime(double AValue);
    static QString EncodeLineBreak(const QString& AStr, const QString& Seperator);
    static QString DecodeLineBreak(const QString& AStr, const QString& Seperator);
    static QString StrRemoveNonNumber(const QString& AStr);
    static QString StrRemoveNumber(const QString& AStr);
    static qint64 StrToNumber(const QString& AStr, qint64 ADefault);
    static QString StringToHex(const QString& Value);
    // Throws std::invalid_argument for a pair that is no hexadecimal number.
    static QString HexToString(const QString& Value);
    static QString ExtractLast(const QString& AStr, const QString& ADelimiter);
    // The fixed-key cipher over the text's Windows-1254 bytes; "" on any error.
    static QString StrCipher1(const QString& AValue, bool AEncode, bool ABase64);
    static void StreamCipher(QIODevice& AStream, bool AEncode);
    static QByteArray CipherBytes(const QByteArray& AData, bool AEncode);
    static QString FileToStr(const QString& AFileName, bool ACipper);
    static void StrToFile(const QString& AFileName, const QString& AValue, bool ACipper);
    // The trimmed body of a GET; "" on any error.
    static QString StrGetHttp(const QString& AUrl);
    // The download of TDownload, waiting; true when the file was saved.
    static bool DownloadFile(const QString& AUrl, const QString& ASaveFile,
                             const std::function<void(qint64 Total, qint64 Now, quint8 Percent)>& AProgress);
    static bool DownloadFile(const QString& AUrl, const QString& ASaveFile, bool AWait);
    // "ProductVersion" or "FileVersion" of a program or library; "" when it has none.
    static QString ExeVersion(const QString& FileName, const QString& AValue);
    // The installed version of a system package ("" when not installed).
    static QString ExeVersionRegistry(const QString& AInstallerName);
    // There is no registry here: nothing opens.
    static bool GetRegistry(quintptr ARootKey, const QString& AKey, const std::function<void(QObject*)>& AProc);
    static QObject* GetWIN32_WBEM(const QString& aTable) { (void)aTable; return nullptr; }
    // The database server package is installed.
    static bool FireBirdIsInstall();
    static QString FolderApp();
    static QString FolderAppParent();
    // Time from the internet time servers; invalid when none answered.
    static QDateTime GetInternetDate();
    static QString FormatBytes(qint64 aBytes, bool Spaced);
    static QByteArray MadSifrele(const QByteArray& DataStr, const QByteArray& PasswordStr);
    static QByteArray MadSifreCoz(const QByteArray& DataStr, const QByteArray& PasswordStr);
    static QString MD5(const QVariant& AValue);
    static int ProgresCalc(qint64 ASize, qint64 APosition);
    // Verb "open" (or empty) or "print"; true when started.
    static bool ShellExecEx(const QString& FileName, const QString& Parameters, const QString& Verb, int CmdShow = 1);
    // One enciphered line to the company layer's server, its answer back ("" when none).
    static QString SocketMsg(const QString& AMsg, int AWait, const QString& AIPAdr, quint16 APort);
    static void SuperObjFor(const QJsonObject& AObj, const std::function<void(const QString&, const QJsonValue&)>& AProc);
    static QList<QPair<QString, QJsonValue>> SuperObjArg(const QJsonObject& AObj);
    // Path parts split at "\" (or "/"), the first a child of the document.
    static bool XmlFindNode(const QDomDocument& XMLDoc, const QString& APath, QDomNode& ANode);
    static bool XmlForEach(const QDomDocument& XMLDoc, const QString& APath, const std::function<void(const QDomNode&)>& AProc);
    static bool XmlForEach(const QString& XmlFile, const QString& APath, const std::function<void(const QDomNode&)>& AProc);
    // False when the archive is missing; refuses (std::runtime_error) an archive
    // with an entry leaving AFolder before anything is written. AExtractType:
    // comma-separated wildcards ("" or "*": all); AOpt 1: keep existing files.
    static bool ZipUnpack(const QString& AZipFile, const QString& AFolder, const QString& AExtractType = {}, int AOpt = 0);

    static QByteArray ToAnsi(const QString& s);
    static QString FromAnsi(const QByteArray& b);
};

// The parts between separators, trimmed; empty ones kept when asked.
QStringList StrToArray(const QString& AText, const QString& ASeparator, bool AKeepEmpty = false);
// A date-time from text (day.month.year with an optional time); invalid when it is none.
QDateTime StrToDateTimeDef(const QString& AText, const QString& AShortDateFormat = {}, QChar ADateSeparator = {});
void AddNameValue(QStringList& AList, const QString& AName, const QString& AValue);

// The joined texts of a field over every record, the last record first.
QString DataSetList(db::DataSet& ADataSet, const QString& AFieldName, const QString& ASperator,
                    const std::function<QString(const QString&)>& AValueFunc = {});
QString DataSetFieldText(const db::DataSet& ADataSet, const QString& AFieldName);
