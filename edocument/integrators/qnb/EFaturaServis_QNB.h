#pragma once
// The QNB connector client: the user, connector and e-archive services
// spoken as text envelopes (SOAP 1.1, a WS-Security UsernameToken in every
// connector and e-archive envelope), posted over HTTPS, the answers read
// with the XML layer. Element text and attribute values are escaped; element
// names come from the code only.
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace qnb {

enum TUrun { uEFatura, uEIrsaliye };
enum TBelgeTuru {
    btFATURA, btUYGULAMA_YANITI, btFATURA_UBL, btUYGULAMA_YANITI_UBL, btIRSALIYE, btIRSALIYE_YANITI, btIRSALIYE_UBL,
    btIRSALIYE_YANITI_UBL
};
enum TSerType { sEFatura, sEArsiv };

struct TBelge {
    QString vergiTcKimlikNo;
    TBelgeTuru belgeTuru = btFATURA;
    QString belgeNo, veri, belgeHash, xsltVeri, xsltAdi, gonderenEtiket, alanEtiket;
};

// A refusal of the service: "e-Sistem Hatası "<işlem>"" CR LF and its text.
class ESrvdException : public std::runtime_error {
public:
    ESrvdException(const QString& AMsg, const QString& AFaultCode)
        : std::runtime_error(AMsg.toStdString()), Message(AMsg), FaultCode(AFaultCode) {}
    QString Message;
    QString FaultCode;
};

// One JSON object on one line, its members in the order given, every value a string.
QByteArray OrderedJsonObject(const QList<QPair<QString, QString>>& Members);

// The service addresses: the override line of the kind's file, else the
// [QNB] host and the built-in path.
QString QnbUserServiceUrl();
QString QnbConnectorServiceUrl();
QString QnbEArchiveServiceUrl();

class TQNBService {
public:
    TQNBService();

    QString UserName, UserPass, VKN_TCKN;
    QStringList ReqXML;
    xml::Document ResXML;
    bool LoginState = false;

    static QString UrunToStr(TUrun Value);
    static QString UrunToBelgeTuru(TUrun Value);
    static QString BelgeTuruToStr(TBelgeTuru Value);

    void StartXML(TSerType SerType);
    void AddSection(const QString& ASectionName, bool AStartTagState);
    void AddValue(const QString& ANodeName, const QString& ANodeValue);
    void EndXML();
    // Posts ReqXML and reads the answer. False for an HTTP error status
    // whose body holds no fault; a fault or a refused result raises.
    bool Execute(const QString& ASendUrl, const QString& AMethodName);
    // True when the login was answered without an error.
    bool Login(const QString& AUrl = {});
    // Raises ESrvdException for a fault or a result code other than "AE00000".
    static void CheckAnswer(const QString& AMethodName, const QByteArray& AText);

    QString belgeGonder(const QString& AUrl, const TBelge& ABelge);
    QString belgeGonderExt(const QString& AUrl, const TBelge& ABelge);
    QString gidenBelgeDurumSorgula(const QString& AUrl, const QString& ABelgeOId);
    QString gidenBelgeDurumSorgulaEttn(const QString& AUrl, const QString& AETTN);
    QByteArray gidenBelgeleriIndirEttn(const QString& AUrl, const QString& AETTN, const QString& ABelgeFormati, TUrun AUrun);
    QByteArray gelenBelgeleriIndirExt(const QString& AUrl, const QString& AETTN, const QString& ABelgeFormati, TUrun AUrun);
    QString gelenBelgeleriListeleExt(const QString& AUrl, TUrun AUrun);
    QString gelenBelgeDurumSorgula(const QString& AUrl, const QString& AETTN, TUrun AUrun);
    QByteArray gelenBelgeXmlleriniAlExt(const QString& AUrl, TUrun AUrun);
    QString belgelerAlindi(const QString& AUrl, const QString& AETTN, TUrun AUrun);
    QString efaturaKullaniciBilgisi(const QString& AUrl, const QString& AVKN_TCKN);
    QByteArray kayitliKullaniciListeleExtendedTime(const QString& AUrl, TUrun AUrun, const QDate& ADate);
    // Stops with "QNB ERP kodu ayarlanmamış." before anything is sent when
    // ErpKodu of [QNB] is not three capital letters and five digits.
    QString earsiv_faturaOlustur(const QString& AUrl, const QString& AVeri, const QString& AUID, const QString& AFaturaNo,
                                 const QString& ASablonAdi, bool AXmlEklendi);
    QByteArray earsiv_faturaSorgula(const QString& AUrl, const QString& AUUID, int AFormat);

private:
    QString text(const QString& url, const QString& method);
    QByteArray bytes(const QString& url, const QString& method, const QStringList& path);
    QByteArray lastAnswer_;
};

// The node at the path of whole names (case ignored) below the document
// element; null when a step is missing.
xml::Node AnswerNode(const xml::Document& Doc, const QStringList& Path);
// The text of the first child of that name (case ignored); empty when none.
QString ChildText(const xml::Node& Parent, const QString& Name);

} // namespace qnb
