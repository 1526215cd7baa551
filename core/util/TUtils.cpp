#include "core/util/TUtils.h"

#include "core/util/Sntp.h"
#include "core/util/TDownload.h"
#include "core/util/TextLines.h"
#include "core/util/ZipArsiv.h"
#include "core/util/ZtKurulum.h"
#include "platform/ProgramFolder.h"
#include "platform/db/DataSet.h"
#include "platform/net/Http.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <cstring>
#include <elf.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace {

const QDate kDelphiEpoch(1899, 12, 30);

// Pass-phrase cipher: PBKDF2-SHA256 key from the phrase and a random salt,
// AES-256-GCM; the text form is Base64 of version, salt, nonce, tag, cipher.
constexpr int kSalt = 16, kNonce = 12, kTag = 16, kRounds = 20000;
constexpr char kVersion = 1;

bool deriveKey(const QByteArray& phrase, const unsigned char* salt, unsigned char* key) {
    return PKCS5_PBKDF2_HMAC(phrase.constData(), static_cast<int>(phrase.size()), salt, kSalt, kRounds,
                             EVP_sha256(), 32, key) == 1;
}

QString cipherMarks(QString s) {
    s.replace(QLatin1String("|^13|"), QLatin1String("\r"));
    s.replace(QLatin1String("|^10|"), QLatin1String("\n"));
    return s;
}

// The version note our build writes into its libraries ("Lumora", type 1).
QString elfVersionNote(const QByteArray& f) {
    if (f.size() < qsizetype(sizeof(Elf64_Ehdr)) || std::memcmp(f.constData(), ELFMAG, SELFMAG) != 0 ||
        f[EI_CLASS] != ELFCLASS64)
        return {};
    Elf64_Ehdr eh;
    std::memcpy(&eh, f.constData(), sizeof eh);
    if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff == 0 ||
        eh.e_shoff + quint64(eh.e_shnum) * sizeof(Elf64_Shdr) > quint64(f.size()))
        return {};
    for (int i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sh;
        std::memcpy(&sh, f.constData() + eh.e_shoff + quint64(i) * sizeof sh, sizeof sh);
        if (sh.sh_type != SHT_NOTE || sh.sh_offset + sh.sh_size > quint64(f.size())) continue;
        quint64 p = sh.sh_offset;
        const quint64 end = sh.sh_offset + sh.sh_size;
        while (p + sizeof(Elf64_Nhdr) <= end) {
            Elf64_Nhdr nh;
            std::memcpy(&nh, f.constData() + p, sizeof nh);
            p += sizeof nh;
            const quint64 nameLen = (quint64(nh.n_namesz) + 3) & ~quint64(3);
            const quint64 descLen = (quint64(nh.n_descsz) + 3) & ~quint64(3);
            if (p + nameLen + descLen > end) break;
            const QByteArray name(f.constData() + p, nh.n_namesz ? nh.n_namesz - 1 : 0);
            if (name == "Lumora" && nh.n_type == 1)
                return QString::fromLatin1(QByteArray(f.constData() + p + nameLen, nh.n_descsz)).remove(QChar(0)).trimmed();
            p += nameLen + descLen;
        }
    }
    return {};
}


} // namespace

// ---- TStringsCipher ----

TStringsCipher::TStringsCipher(const QString& AFile, bool ACipher) : FCipher(ACipher) { LoadFromFile(AFile); }

void TStringsCipher::LoadFromStream(QIODevice& AStream) {
    QByteArray data = AStream.readAll();
    if (FCipher) data = TUtils::CipherBytes(data, false);
    QStringList lines = textlines::split(data);
    QStringList::operator=(lines);
    DOEvent(true);
}

void TStringsCipher::SaveToStream(QIODevice& AStream) {
    DOEvent(false);
    QByteArray data = "\xEF\xBB\xBF";
    for (const QString& l : *this) data += l.toUtf8() + "\r\n";
    if (FCipher) data = TUtils::CipherBytes(data, true);
    if (AStream.write(data) != data.size()) throw std::runtime_error("Cannot write the list");
}

void TStringsCipher::LoadFromFile(const QString& AFileName) {
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) return;
    try {
        LoadFromStream(f);
        FLastLoadFile = AFileName;
    } catch (...) {
    }
}

bool TStringsCipher::LoadFile(const QString& AFileName) {
    if (!QFile::exists(AFileName)) return false;
    FLastLoadFile.clear();
    LoadFromFile(AFileName);
    return FLastLoadFile == AFileName;
}

void TStringsCipher::SaveToFile(const QString& AFileName) {
    QSaveFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\"").arg(AFileName).toStdString());
    SaveToStream(f);
    if (!f.commit()) throw std::runtime_error(QStringLiteral("Cannot write file \"%1\"").arg(AFileName).toStdString());
}

bool TStringsCipher::Save(bool ACreate) {
    if (FLastLoadFile.isEmpty()) return false;
    if (!ACreate && (!QFile::exists(FLastLoadFile) || join(QString()).trimmed().isEmpty())) return false;
    try {
        SaveToFile(FLastLoadFile);
        return true;
    } catch (...) {
        return false;
    }
}

// ---- dates, times, texts ----

QByteArray TUtils::CombineBytes(const QList<QByteArray>& Parts) {
    QByteArray r;
    for (const QByteArray& p : Parts) r += p;
    return r;
}

bool TUtils::DateInRange(const QDateTime& ADate, const QDateTime& AStartDate, const QDateTime& AEndDate, bool AInclusive) {
    const QDate d = ADate.date(), s = AStartDate.date(), e = AEndDate.date();
    return AInclusive ? s <= d && d <= e : s < d && d < e;
}

bool TUtils::DateTimeInRange(const QDateTime& ADateTime, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                             bool aInclusive) {
    const qint64 t = DateTimeToMilliseconds(ADateTime), s = DateTimeToMilliseconds(AStartDateTime),
                 e = DateTimeToMilliseconds(AEndDateTime);
    return aInclusive ? s <= t && t <= e : s < t && t < e;
}

bool TUtils::TimeInRange(const QTime& ATime, const QTime& AStartTime, const QTime& AEndTime, bool AInclusive) {
    const qint64 t = TimeToMilliSeconds(ATime), s = TimeToMilliSeconds(AStartTime), e = TimeToMilliSeconds(AEndTime);
    if (e < s) return AInclusive ? t >= s || t <= e : t > s || t < e;
    return AInclusive ? s <= t && t <= e : s < t && t < e;
}

qint64 TUtils::DateTimeToMilliseconds(const QDateTime& ADateTime) {
    return kDelphiEpoch.daysTo(ADateTime.date()) * 86400000LL + ADateTime.time().msecsSinceStartOfDay();
}

qint64 TUtils::TimeToMilliSeconds(const QTime& ATime) { return ATime.isValid() ? ATime.msecsSinceStartOfDay() : 0; }

double TUtils::DateTimeToDouble(const QDateTime& ADateTime) {
    return double(kDelphiEpoch.daysTo(ADateTime.date())) + ADateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime TUtils::DoubleToDateTime(double AValue) {
    const double day = std::floor(AValue);
    const qint64 ms = std::llround((AValue - day) * 86400000.0);
    return QDateTime(kDelphiEpoch.addDays(qint64(day)), QTime(0, 0)).addMSecs(ms);
}

QString TUtils::DateTimeToStr(const QDateTime& ADateTime) { return QString::number(DateTimeToDouble(ADateTime), 'g', 15); }

QDateTime TUtils::StrToDateTime(const QString& AStr) {
    bool ok = false;
    const double v = QString(AStr).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? DoubleToDateTime(v) : QDateTime();
}

QString TUtils::DateToStr(const QDate& ADate) { return QString::number(kDelphiEpoch.daysTo(ADate)); }

QString TUtils::EncodeLineBreak(const QString& AStr, const QString& Seperator) {
    QString r = AStr;
    r.replace(QStringLiteral("\r\n"), Seperator);
    r.replace(QLatin1Char('\r'), Seperator);
    r.replace(QLatin1Char('\n'), Seperator);
    r.remove(QLatin1Char('&'));
    return r;
}

QString TUtils::DecodeLineBreak(const QString& AStr, const QString& Seperator) {
    QString r = AStr;
    if (!Seperator.isEmpty()) r.replace(Seperator, QStringLiteral("\r\n"));
    return r;
}

QString TUtils::StrRemoveNonNumber(const QString& AStr) {
    QString r;
    for (QChar c : AStr)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

QString TUtils::StrRemoveNumber(const QString& AStr) {
    QString r;
    for (QChar c : AStr)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) r += c;
    return r;
}

qint64 TUtils::StrToNumber(const QString& AStr, qint64 ADefault) {
    bool ok = false;
    const qint64 v = StrRemoveNonNumber(AStr).toLongLong(&ok);
    return ok ? v : ADefault;
}

QString TUtils::StringToHex(const QString& Value) {
    QString r;
    for (QChar c : Value) r += QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return r;
}

QString TUtils::HexToString(const QString& Value) {
    QString r;
    for (qsizetype i = 0; i + 1 < Value.size(); i += 2) {
        bool ok = false;
        const int c = Value.mid(i, 2).toInt(&ok, 16);
        if (!ok) throw std::invalid_argument(QStringLiteral("'%1' is not a valid hexadecimal value").arg(Value.mid(i, 2)).toStdString());
        r += QChar(char16_t(c));
    }
    return r;
}

QString TUtils::ExtractLast(const QString& AStr, const QString& ADelimiter) {
    for (qsizetype i = AStr.size() - 1; i >= 0; --i)
        if (ADelimiter.contains(AStr[i])) return AStr.mid(i + 1);
    return AStr;
}

QByteArray TUtils::ToAnsi(const QString& s) {
    QStringEncoder enc("windows-1254");
    return enc.encode(s);
}

QString TUtils::FromAnsi(const QByteArray& b) {
    QStringDecoder dec("windows-1254");
    return dec.decode(b);
}

// ---- the fixed-key cipher ----

QByteArray TUtils::CipherBytes(const QByteArray& AData, bool AEncode) {
    const QByteArray key = kurulum::sifreAnahtari();
    QByteArray r = AData;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const int k = quint8(key[i % key.size()]);
        r[i] = char(quint8(quint8(r[i]) + (AEncode ? k : 256 - k)));
    }
    return r;
}

QString TUtils::StrCipher1(const QString& AValue, bool AEncode, bool ABase64) {
    try {
        if (AEncode) {
            const QByteArray c = CipherBytes(ToAnsi(AValue), true);
            return cipherMarks(ABase64 ? QString::fromLatin1(c.toBase64()) : QString::fromLatin1(c));
        }
        QByteArray in = AValue.toLatin1();
        if (ABase64) {
            auto dec = QByteArray::fromBase64Encoding(in, QByteArray::AbortOnBase64DecodingErrors);
            if (!dec) return {};
            in = *dec;
        }
        return cipherMarks(FromAnsi(CipherBytes(in, false)));
    } catch (...) {
        return {};
    }
}

void TUtils::StreamCipher(QIODevice& AStream, bool AEncode) {
    AStream.seek(0);
    const QByteArray data = CipherBytes(AStream.readAll(), AEncode);
    AStream.seek(0);
    AStream.write(data);
}

QString TUtils::FileToStr(const QString& AFileName, bool ACipper) {
    TStringsCipher s(ACipper);
    if (!s.LoadFile(AFileName)) return {};
    return s.join(QStringLiteral("\r\n"));
}

void TUtils::StrToFile(const QString& AFileName, const QString& AValue, bool ACipper) {
    QDir().mkpath(QFileInfo(AFileName).absolutePath());
    TStringsCipher s(ACipper);
    static_cast<QStringList&>(s) = textlines::split(AValue.toUtf8());
    s.SaveToFile(AFileName);
}

// ---- web, versions, folders ----

QString TUtils::StrGetHttp(const QString& AUrl) {
    const net::Response r = net::get(AUrl);
    return r.ok ? QString::fromUtf8(r.body).trimmed() : QString();
}

bool TUtils::DownloadFile(const QString& AUrl, const QString& ASaveFile,
                          const std::function<void(qint64, qint64, quint8)>& AProgress) {
    return TDownload::DownloadWait(AUrl, ASaveFile, AProgress, {}, false);
}

bool TUtils::DownloadFile(const QString& AUrl, const QString& ASaveFile, bool AWait) {
    if (!AWait) {
        TDownload::DownloadFile(AUrl, ASaveFile, {}, {}, false);
        return false;
    }
    return TDownload::DownloadWait(AUrl, ASaveFile, {}, {}, false);
}

QString TUtils::ExeVersion(const QString& FileName, const QString& AValue) {
    (void)AValue; // product and file version are one text here
    const QFileInfo fi(FileName);
    if (!fi.exists()) return {};
    const QString real = fi.canonicalFilePath();
    // libx.so.3.0.11: the numbers after ".so."
    static const QRegularExpression soVersion(QStringLiteral("\\.so\\.(\\d+(?:\\.\\d+)+)$"));
    const QRegularExpressionMatch m = soVersion.match(QFileInfo(real).fileName());
    if (m.hasMatch()) return m.captured(1);
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return elfVersionNote(f.read(64 * 1024 * 1024)).trimmed();
}

QString TUtils::ExeVersionRegistry(const QString& AInstallerName) {
    QProcess p;
    p.start(QStringLiteral("dpkg-query"),
            {QStringLiteral("-W"), QStringLiteral("-f=${db:Status-Abbrev}|${Version}"), AInstallerName});
    if (!p.waitForFinished(15000) || p.exitCode() != 0) return {};
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const int bar = int(out.indexOf(QLatin1Char('|')));
    if (bar < 0 || !out.left(bar).startsWith(QLatin1String("ii"))) return {};
    return out.mid(bar + 1).trimmed();
}

bool TUtils::GetRegistry(quintptr ARootKey, const QString& AKey, const std::function<void(QObject*)>& AProc) {
    (void)ARootKey;
    (void)AKey;
    (void)AProc;
    return false;
}

bool TUtils::FireBirdIsInstall() {
    static const bool installed = !ExeVersionRegistry(QStringLiteral("firebird3.0-server")).isEmpty();
    return installed;
}

QString TUtils::FolderApp() { return platform::programFolder(); }

QString TUtils::FolderAppParent() {
    QDir d(FolderApp());
    d.cdUp();
    QString p = d.absolutePath();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

QDateTime TUtils::GetInternetDate() {
    try {
        return sntp::firstAnswer(kurulum::saatSunuculari(), 5000, 5, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    } catch (...) {
        return {};
    }
}

QString TUtils::FormatBytes(qint64 aBytes, bool Spaced) {
    static const char* const units[] = {"Byte(s)", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int e = 0;
    long double p = 1024;
    while (e < 8 && p < (long double)aBytes) {
        ++e;
        p *= 1024;
    }
    const double v = double((long double)aBytes / std::pow(1024.0L, e));
    return QLocale().toString(v, 'f', e > 1 ? 2 : 0) + (Spaced ? QStringLiteral(" ") : QString()) +
           QString::fromLatin1(units[e]);
}

QByteArray TUtils::MadSifrele(const QByteArray& DataStr, const QByteArray& PasswordStr) {
    if (DataStr.isEmpty()) return {};
    unsigned char salt[kSalt], nonce[kNonce], key[32], tag[kTag];
    if (RAND_bytes(salt, kSalt) != 1 || RAND_bytes(nonce, kNonce) != 1 || !deriveKey(PasswordStr, salt, key))
        return {};
    QByteArray cipher(DataStr.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, key, nonce) == 1 &&
              EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                                reinterpret_cast<const unsigned char*>(DataStr.constData()),
                                static_cast<int>(DataStr.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + len, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) return {};
    QByteArray packed;
    packed += kVersion;
    packed.append(reinterpret_cast<const char*>(salt), kSalt);
    packed.append(reinterpret_cast<const char*>(nonce), kNonce);
    packed.append(reinterpret_cast<const char*>(tag), kTag);
    packed += cipher;
    return packed.toBase64();
}

QByteArray TUtils::MadSifreCoz(const QByteArray& DataStr, const QByteArray& PasswordStr) {
    if (DataStr.isEmpty()) return {};
    auto dec = QByteArray::fromBase64Encoding(DataStr, QByteArray::AbortOnBase64DecodingErrors);
    if (!dec) return {};
    const QByteArray packed = *dec;
    const qsizetype head = 1 + kSalt + kNonce + kTag;
    if (packed.size() <= head || packed[0] != kVersion) return {};
    auto* p = reinterpret_cast<const unsigned char*>(packed.constData()) + 1;
    unsigned char key[32];
    if (!deriveKey(PasswordStr, p, key)) return {};
    const unsigned char* nonce = p + kSalt;
    unsigned char tag[kTag];
    std::memcpy(tag, nonce + kNonce, kTag);
    const QByteArray cipher = packed.mid(head);
    QByteArray plain(cipher.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, key, nonce) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                                reinterpret_cast<const unsigned char*>(cipher.constData()),
                                static_cast<int>(cipher.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, tag) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) == 1;
    EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(key, sizeof key);
    return ok ? plain : QByteArray();
}

QString TUtils::MD5(const QVariant& AValue) {
    return QString::fromLatin1(QCryptographicHash::hash(ToAnsi(AValue.toString()), QCryptographicHash::Md5).toHex()).toUpper();
}

int TUtils::ProgresCalc(qint64 ASize, qint64 APosition) {
    return ASize == 0 ? 0 : int(std::lround(double(APosition) / double(ASize) * 100.0));
}

bool TUtils::ShellExecEx(const QString& FileName, const QString& Parameters, const QString& Verb, int CmdShow) {
    (void)CmdShow;
    if (Verb.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0)
        return QProcess::startDetached(QStringLiteral("lp"), {FileName});
    const QFileInfo fi(FileName);
    if (fi.isFile() && fi.isExecutable())
        return QProcess::startDetached(fi.absoluteFilePath(), QProcess::splitCommand(Parameters));
    return QDesktopServices::openUrl(fi.exists() ? QUrl::fromLocalFile(fi.absoluteFilePath()) : QUrl(FileName));
}

QString TUtils::SocketMsg(const QString& AMsg, int AWait, const QString& AIPAdr, quint16 APort) {
    QString result;
    QTcpSocket s;
    s.connectToHost(AIPAdr, APort);
    QElapsedTimer t;
    t.start();
    while (s.state() != QAbstractSocket::ConnectedState && s.state() != QAbstractSocket::UnconnectedState &&
           t.elapsed() < 30000) {
        s.waitForConnected(100);
        QCoreApplication::processEvents();
    }
    if (s.state() != QAbstractSocket::ConnectedState) return {};
    const QByteArray phrase = kurulum::soketParolasi().toLatin1();
    const QByteArray line = MadSifrele(ToAnsi(AMsg), phrase) + "\r\n";
    const bool sent = s.write(line) > 0 && s.waitForBytesWritten(5000);
    if (sent && AWait != 0) {
        auto readAnswer = [&s](int ms) {
            QElapsedTimer w;
            w.start();
            while (w.elapsed() < ms) {
                s.waitForReadyRead(50);
                QCoreApplication::processEvents();
            }
            return s.readAll().trimmed();
        };
        QByteArray answer = readAnswer(500);
        if (answer.isEmpty()) answer = readAnswer(AWait * 1000);
        while (answer.endsWith('\r') || answer.endsWith('\n')) answer.chop(1);
        if (!answer.isEmpty())
            result = FromAnsi(MadSifreCoz(answer, phrase)).replace(QLatin1String("^M"), QLatin1String("\r\n")).trimmed();
    }
    s.abort();
    return result;
}

// ---- JSON and XML ----

void TUtils::SuperObjFor(const QJsonObject& AObj, const std::function<void(const QString&, const QJsonValue&)>& AProc) {
    for (auto it = AObj.begin(); it != AObj.end(); ++it) AProc(it.key(), it.value());
}

QList<QPair<QString, QJsonValue>> TUtils::SuperObjArg(const QJsonObject& AObj) {
    QList<QPair<QString, QJsonValue>> r;
    SuperObjFor(AObj, [&r](const QString& k, const QJsonValue& v) { r.append({k, v}); });
    return r;
}

bool TUtils::XmlFindNode(const QDomDocument& XMLDoc, const QString& APath, QDomNode& ANode) {
    const QStringList parts = QString(APath).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QDomNode n = XMLDoc;
    for (const QString& p : parts) {
        n = n.firstChildElement(p);
        if (n.isNull()) {
            ANode = QDomNode();
            return false;
        }
    }
    ANode = parts.isEmpty() ? QDomNode() : n;
    return !parts.isEmpty();
}

bool TUtils::XmlForEach(const QDomDocument& XMLDoc, const QString& APath, const std::function<void(const QDomNode&)>& AProc) {
    QDomNode n;
    if (!XmlFindNode(XMLDoc, APath, n)) return false;
    if (!n.hasChildNodes()) {
        AProc(n);
        return true;
    }
    // The node, then each following element (text between elements is skipped).
    for (QDomNode s = n; !s.isNull(); s = s.nextSibling())
        if (s.isElement() || s == n) AProc(s);
    return true;
}

bool TUtils::XmlForEach(const QString& XmlFile, const QString& APath, const std::function<void(const QDomNode&)>& AProc) {
    QFile f(XmlFile);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QDomDocument doc;
    if (!doc.setContent(&f)) return false;
    return XmlForEach(doc, APath, AProc);
}

// ---- zip ----

bool TUtils::ZipUnpack(const QString& AZipFile, const QString& AFolder, const QString& AExtractType, int AOpt) {
    if (!QFile::exists(AZipFile)) return false;
    ziparsiv::CikarmaAyari how;
    for (const QString& s : AExtractType.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty() && s.trimmed() != QLatin1String("*") && s.trimmed() != QLatin1String("*.*"))
            how.patterns << s.trimmed();
    how.keepExisting = (AOpt & 1) != 0;
    if (const int rc = ziparsiv::extract(AZipFile, AFolder, how))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(AZipFile, ziparsiv::errorText(rc)).toStdString());
    return true;
}

// ---- unit functions ----

QStringList StrToArray(const QString& AText, const QString& ASeparator, bool AKeepEmpty) {
    QStringList r;
    for (const QString& p : AText.split(ASeparator)) {
        const QString t = p.trimmed();
        if (AKeepEmpty || !t.isEmpty()) r << t;
    }
    return r;
}

QDateTime StrToDateTimeDef(const QString& AText, const QString& AShortDateFormat, QChar ADateSeparator) {
    const QString t = AText.trimmed();
    const QString sep = ADateSeparator.isNull() ? QStringLiteral(".") : QString(ADateSeparator);
    QString fmt = AShortDateFormat.isEmpty() ? QStringLiteral("d.M.yyyy") : AShortDateFormat;
    fmt.replace(QRegularExpression(QStringLiteral("[./-]")), sep);
    fmt.replace(QLatin1String("mm"), QLatin1String("MM"));
    for (const QString& timeFmt : {QStringLiteral(" H:m:s"), QStringLiteral(" H:m"), QString()}) {
        const QDateTime d = QDateTime::fromString(t, fmt + timeFmt);
        if (d.isValid()) return d;
    }
    return {};
}

void AddNameValue(QStringList& AList, const QString& AName, const QString& AValue) { AList << AName + QLatin1Char('=') + AValue; }

QString DataSetList(db::DataSet& ADataSet, const QString& AFieldName, const QString& ASperator,
                    const std::function<QString(const QString&)>& AValueFunc) {
    QString r;
    ADataSet.disableControls();
    try {
        for (ADataSet.first(); !ADataSet.eof(); ADataSet.next()) {
            QString v = ADataSet.fieldByName(AFieldName).asString();
            if (AValueFunc) v = AValueFunc(v);
            r = ASperator + v + r;
        }
    } catch (...) {
        ADataSet.enableControls();
        throw;
    }
    ADataSet.enableControls();
    return r.mid(ASperator.isEmpty() ? 0 : 1);
}

QString DataSetFieldText(const db::DataSet& ADataSet, const QString& AFieldName) {
    return ADataSet.fieldByName(AFieldName).asString();
}
