/*
 * Holds the shared steps of a SUPER call. BindSuperPort points a client at its endpoint,
 * SuperOperation describes an operation, FixSuperAuthTokenRequest reshapes a message, and
 * CheckSuperSession turns a fault into a re-login, an exception or an empty result. SaveSuperCopy
 * and WriteSuperDocument deal with files, the first swallowing its failures and the second raising
 * them.
 */
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/AutServis_SUPER.h"
#include "edocument/integrators/super/EArsivServis_SUPER.h"
#include "edocument/integrators/super/EFaturaServis_SUPER.h"
#include "edocument/integrators/super/EIrsaliyeServis_SUPER.h"
#include "edocument/integrators/super/EMustahsilServis_SUPER.h"
#include "edocument/integrators/super/GibUserListServis_SUPER.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

void RegisterSuperServices() {
    AutServis_SUPER::Register();
    GibUserListServis_SUPER::Register();
    EFaturaServis_SUPER::Register();
    EArsivServis_SUPER::Register();
    EIrsaliyeServis_SUPER::Register();
    EMustahsilServis_SUPER::Register();
}

QString SuperConnectMessage() {
    return QStringLiteral("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
}

void FixSuperAuthTokenRequest(QByteArray& Stream) {
    QString t = QString::fromUtf8(Stream);
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    t.replace(QLatin1String("SOAP-ENV:AuthToken"), QLatin1String("AuthToken"));
    t.replace(QLatin1String("<xsd:"), QLatin1String("<"));
    t.replace(QLatin1String("</xsd:"), QLatin1String("</"));
    const qsizetype start = t.indexOf(QLatin1String("xmlns=\"urn:"));
    if (start >= 0) {
        // The cut includes the closing quote but leaves the angle bracket after it, so the tag
        // still closes. Without that quote and bracket nothing is cut.
        const qsizetype quote = t.indexOf(QLatin1String("\">"), start);
        if (quote >= 0) t.replace(start, quote + 1 - start, QStringLiteral("\r\n"));
    }
    QString out;
    out.reserve(t.size() + 16);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        out += QStringView(t).mid(lineStart, i - lineStart);
        out += QLatin1String("\r\n");
        // A CR LF pair counts as one break; without this skip the LF would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n')) ++i;
        lineStart = i + 1;
    }
    if (lineStart < t.size()) {
        out += QStringView(t).mid(lineStart);
        out += QLatin1String("\r\n");
    } else if (out.isEmpty()) {
        out = QStringLiteral("\r\n");
    }
    Stream = out.toUtf8();
}

// The log-off runs before the login. The login's result is not looked at, so true means "repeat
// the call", not "connected"; the repeat limit is kept by WithSuperSession.
bool CheckSuperSession(const TSuperFault* AFault, const TDisEvent& ADisConnect, const TConEvent& AConnect) {
    if (!AFault) return false;
    if (AFault->errorCode == 10004 || AFault->errorCode == 10002 ||
        AFault->msg.contains(QStringLiteral("Aktif session bulunamadı"))) {
        if (ADisConnect) ADisConnect();
        if (AConnect) AConnect(true);
        return true;
    }
    if (!AFault->msg.trimmed().isEmpty()) throw soap::Error(AFault->msg);
    return false;
}

QStringList SuperSecretElements() {
    return {QStringLiteral("Password"), QStringLiteral("AuthToken"), QStringLiteral("accessToken")};
}

void SaveSuperCopy(const QString& FileName, const QByteArray& Message, QString* Kept) {
    try {
        // Filled before the file is written, so a failed write still leaves the masked text in
        // Kept.
        if (Kept) *Kept = QString::fromUtf8(MaskElements(Message, SuperSecretElements()));
        SaveTempCopy(FileName, Message, SuperSecretElements());
    } catch (...) {
        // a copy never stops a call
    }
}

void WriteSuperDocument(const QByteArray& Bytes, const QString& FileName) {
    if (Bytes.isEmpty()) throw soap::Error(QStringLiteral("Belge içeriği boş döndü."));
    QSaveFile f(FileName);
    // The commit is reached only when the full length was written; otherwise QSaveFile drops its
    // temporary file and the old document remains.
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Dosya yazılamadı: %1").arg(FileName).toStdString());
}

soap::Operation SuperOperation(const QString& Name, const QString& Action, std::vector<soap::Param> Params,
                               const soap::TypeInfo* Response, const soap::TypeInfo* Fault) {
    soap::Operation o;
    o.name = Name;
    o.action = Action;
    o.params = std::move(Params);
    o.literal = true;
    o.response = Response;
    o.faults = {Fault};
    return o;
}

void BindSuperPort(soap::Client& Rio, bool UseWSDL, const QString& Addr, int Kind, const QString& Path,
                   const QString& Service, const QString& Port) {
    QString address = Addr.trimmed();
    // A given address wins over the host setting; one made of blanks counts as not given.
    if (address.isEmpty())
        address = EndpointAddress(IT_SUPER, Kind, UseWSDL ? Path + QStringLiteral("?singleWsdl") : Path);
    // Checked before the client is touched, so a refused address leaves the client's binding as it
    // was.
    soap::checkAddress(address);
    ApplyNamespaceSettings(Rio, IT_SUPER);
    if (UseWSDL) Rio.setWsdl(address, Service, Port);
    else Rio.setUrl(address);
}
