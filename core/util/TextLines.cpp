#include "core/util/TextLines.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace textlines {

QStringList split(QByteArray utf8) {
    if (utf8.startsWith("\xEF\xBB\xBF")) utf8.remove(0, 3);
    QString text = QString::fromUtf8(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList read(const QString& fileName, bool* ok) {
    QFile f(fileName);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok) *ok = opened;
    return opened ? split(f.readAll()) : QStringList();
}

// Unbuffered, so that a write failing midway (a full disk) shows in what
// write() returns: a buffered one fails at commit's flush, which QSaveFile
// does not notice, and the cut file takes the old one's place.
void write(const QString& fileName, const QStringList& lines, bool bom) {
    QByteArray data = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& l : lines) data += l.toUtf8() + "\r\n";
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Cannot create file %1: %2").arg(fileName, f.errorString()).toStdString());
}

QStringList readAnsi(const QString& fileName, bool* ok) {
    QFile f(fileName);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok) *ok = opened;
    if (!opened) return {};
    QStringDecoder dec("windows-1254");
    const QByteArray raw = f.readAll();
    return split(QString(dec.isValid() ? dec(raw) : QString::fromLatin1(raw)).toUtf8());
}

void writeAnsi(const QString& fileName, const QStringList& lines) {
    QStringEncoder enc("windows-1254");
    QByteArray data;
    for (const QString& l : lines) data += (enc.isValid() ? QByteArray(enc(l)) : l.toLatin1()) + "\r\n";
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(
            QStringLiteral("%1 dosyası yazılamadı: %2").arg(fileName, f.errorString()).toUtf8().toStdString());
}

} // namespace textlines
