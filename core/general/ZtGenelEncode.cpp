// Encodings and text ciphers: web and URL encodings, the one-line form of
// multi-line texts, the complement scrambling, the database's scrambling
// function, pass-phrase encryption, colours and barcode pictures.
#include "core/general/ZtGenel.h"

#include "core/data/ZtAdConnection.h"
#include "core/util/TUtils.h"
#include "platform/db/Statement.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QStringConverter>
#include <QWidget>

#include <cstring>


namespace {

QByteArray toAnsi(const QString& s) { return TUtils::ToAnsi(s); }
QString fromAnsi(const QByteArray& b) { return TUtils::FromAnsi(b); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XY" to a byte and, when plusIsBlank, "+" to a blank; a "%" without two
// hex digits stays as it is.
QByteArray percentDecode(const QByteArray& in, bool plusIsBlank) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '+' && plusIsBlank) {
            out += ' ';
        } else if (c == '%' && i + 2 < in.size() && hexValue(in[i + 1]) >= 0 && hexValue(in[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(in[i + 1]) * 16 + hexValue(in[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray percentEncode(const QByteArray& in, const char* keep, bool blankAsPlus) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (char ch : in) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            (c != 0 && std::strchr(keep, c))) {
            out += static_cast<char>(c);
        } else if (c == ' ' && blankAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

QString TZtGenelCmp::BytesToString(const QByteArray& AValue, const char* AByteEncoding) {
    // Without an encoding the HTTP client's default applies: UTF-8.
    QStringDecoder dec(AByteEncoding ? AByteEncoding : "UTF-8");
    if (!dec.isValid()) dec = QStringDecoder(QStringDecoder::Utf8);
    return dec.decode(AValue);
}

QString TZtGenelCmp::HttpEncode(const QString& Text) {
    return fromAnsi(percentEncode(toAnsi(Text), "!$'()*-.@_", true));
}

QString TZtGenelCmp::HttpDecode(const QString& Text) {
    return fromAnsi(percentDecode(toAnsi(Text), true));
}

QString TZtGenelCmp::UrlEncode(const QString& Text) {
    return QString::fromLatin1(percentEncode(Text.toUtf8(), ".", false));
}

QString TZtGenelCmp::UrlDecode(const QString& Text) {
    QByteArray b = percentDecode(Text.toUtf8(), true);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString s = utf8.decode(b);
    if (!utf8.hasError()) return s;
    return fromAnsi(b);
}

QString TZtGenelCmp::EncodeLineBreak(const QString& Value, const QString& Seperator) {
    return TUtils::EncodeLineBreak(Value, Seperator);
}

QString TZtGenelCmp::DecodeLineBreak(const QString& Value, const QString& Seperator) {
    return TUtils::DecodeLineBreak(Value, Seperator);
}

QString TZtGenelCmp::EnDeCrypt(const QString& Value) {
    QString r = Value;
    for (QChar& c : r) c = QChar(static_cast<char16_t>(0xFFFF - c.unicode()));
    return r;
}

QString TZtGenelCmp::EnDeCryptDB(TZtAdConnection& Connection, const QByteArray& Value, int Index) {
    const QString sql =
        QStringLiteral("SELECT ENDECRYPT(%1,%2) FROM RDB$DATABASE").arg(db::quoteLiteral(fromAnsi(Value))).arg(Index);
    return SQLCalistir1(Connection, sql, QString()).toString();
}

QString TZtGenelCmp::ColorToHTML(quint32 aColor) {
    // The colour value holds blue, green, red from the high byte down.
    const unsigned r = aColor & 0xFF, g = (aColor >> 8) & 0xFF, b = (aColor >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3").arg(r, 2, 16, QChar('0')).arg(g, 2, 16, QChar('0')).arg(b, 2, 16, QChar('0')).toUpper();
}

QString TZtGenelCmp::StBarCodeToBase64(QWidget& AStBarCode) {
    QImage img(AStBarCode.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    AStBarCode.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    const QByteArray b64 = png.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        if (i) out += "\r\n";
        out += b64.mid(i, 76);
    }
    return QString::fromLatin1(out);
}

