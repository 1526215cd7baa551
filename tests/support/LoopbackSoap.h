#pragma once
// A SOAP service stand-in on 127.0.0.1 over LoopbackHttp: WSDLs that name its
// own address, answers scripted per path and operation (a queue whose last
// answer repeats, or a handler), and every request recorded with checks of
// its version, action, body element and content (XPath), and against the
// contract of a WSDL file. Writers for the endpoint files tests set up.
#include "platform/soap/Registry.h"
#include "platform/xml/Dom.h"
#include "tests/support/LoopbackHttp.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace testdb {

class LoopbackSoap {
public:
    struct Answer {
        QByteArray body;          // the Body's content
        QByteArray header;        // the Header's content; none when empty
        bool fault = false;       // a fault of faultCode, faultString and faultDetail (the detail's content)
        QByteArray faultCode = "soap:Server";
        QString faultString;
        QByteArray faultDetail;
        int status = 0;           // 0: 200, or 500 for a fault
        QByteArray raw;           // the whole HTTP body instead of an envelope
        int delayMs = 0;
        bool hold = false;        // held open, never answered
        bool drop = false;        // closed without an answer
    };
    struct Request {
        QByteArray path, headers, body;
        xml::Document envelope;   // null when the body did not read
        QByteArray header(const QByteArray& name) const;
        soap::Version version() const;
        QString action() const;   // SOAPAction, or the action of a 1.2 content type
        xml::Node bodyElement() const;
        // The string values of an XPath over the envelope, with prefixes
        // bound ("s" is always the request's envelope namespace).
        QStringList xpath(const QString& expr, const QMap<QString, QString>& prefixes = {}) const;
    };

    LoopbackSoap();
    QString url(const QByteArray& path) const { return http_.url(path); }
    // Writes a WSDL naming this server's path for service/port (binding of
    // the version, document/literal, the operations with their actions) and
    // serves it at path + "?wsdl" (or "?singleWsdl") too; gives the file's path.
    QString writeWsdl(const QString& folder, const QString& service, const QString& port, const QByteArray& path,
                      soap::Version v, const QMap<QString, QString>& actions = {});
    QString wsdlUrl(const QByteArray& path) const { return url(path + "?wsdl"); }
    // How many times a WSDL was fetched.
    int wsdlFetches() const;
    // operation: the body element's local name (wrapped calls: the operation).
    void answer(const QByteArray& path, const QByteArray& operation, const Answer& a);
    void handle(const QByteArray& path, const QByteArray& operation, std::function<Answer(const Request&)> h);
    QList<Request> requests() const;
    Request last() const;
    // An envelope of an answer as this server writes it.
    static QByteArray envelope(soap::Version v, const Answer& a);

    // Checks on a request.
    static ::testing::AssertionResult isVersion(const Request& r, soap::Version v);
    static ::testing::AssertionResult bodyIs(const Request& r, const QString& localName, const QString& ns);
    // The request fits operation of the WSDL file: the binding's SOAP
    // version and document style, the operation's action, and its input
    // message's element as the body element (name and namespace).
    static ::testing::AssertionResult fitsWsdl(const Request& r, const QString& wsdlFile, const QString& operation);

    // Files tests set up: "efatura_server.txt" and its siblings (lines
    // "KEY=URL") and an "EEntegrator.ini" section.
    static void writeOverride(const QString& folder, const QString& fileName, const QList<QPair<QString, QString>>& lines);
    static void writeEntegratorIni(const QString& folder, const QString& section,
                                   const QList<QPair<QString, QString>>& keys);

private:
    LoopbackHttp http_;
    mutable std::mutex m_;
    QMap<QByteArray, QList<Answer>> queues_;
    QMap<QByteArray, std::function<Answer(const Request&)>> handlers_;
    QMap<QByteArray, QByteArray> wsdls_;
    QList<Request> seen_;
    int wsdlFetches_ = 0;
};

// No file below folder holds any of the texts (in UTF-8).
::testing::AssertionResult NoSecret(const QString& folder, const QStringList& texts);

} // namespace testdb
