#pragma once
// What a SOAP call raises: a fault the service answered (plain or with a
// registered detail class), a transport failure, or an address or contract
// the client refuses. Every message is the user's (Turkish).
#include <QString>
#include <memory>
#include <stdexcept>

namespace soap {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

class Fault : public Error {
public:
    Fault(const QString& code, const QString& string, const QString& detail = {}, const QString& actor = {})
        : Error(string.isEmpty() ? code : string), code_(code), string_(string), detail_(detail), actor_(actor) {}
    const QString& code() const { return code_; }
    const QString& string() const { return string_; }
    const QString& detail() const { return detail_; } // the detail element's inner XML
    const QString& actor() const { return actor_; }

private:
    QString code_, string_, detail_, actor_;
};

// A fault whose detail is a registered class, read with its members.
template <class T>
class FaultOf : public Fault {
public:
    FaultOf(const Fault& f, std::shared_ptr<T> d) : Fault(f), detail_(std::move(d)) {}
    const T& object() const { return *detail_; }

private:
    std::shared_ptr<T> detail_;
};

// No SOAP answer: HTTP non-2xx without a fault, or the transfer failed.
class TransportError : public Error {
public:
    TransportError(const QString& message, int status, bool timedOut)
        : Error(message), status_(status), timedOut_(timedOut) {}
    int status() const { return status_; } // 0 when no HTTP answer came
    bool timedOut() const { return timedOut_; }

private:
    int status_;
    bool timedOut_;
};

// A value of an answer that its schema type cannot read.
class ValueError : public Error {
public:
    using Error::Error;
};

} // namespace soap
