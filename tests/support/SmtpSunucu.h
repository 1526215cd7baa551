/*
 * Runs a Python SMTP stub as a child process for as long as the object lives. The constructor
 * waits for the stub's READY line to learn its port, so a client can connect only after that. The
 * stub is handed the temporary folder, and the test reads the numbered JSON files and ca.pem from
 * that same folder.
 */
#pragma once
// tests/core/general/smtp_stub.py in one of its modes, on 127.0.0.1; each
// message it takes comes back parsed by Python's email package.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#ifndef LUMORA_SOURCE_DIR
#error "the test target defines LUMORA_SOURCE_DIR"
#endif

class SmtpSunucu {
public:
    SmtpSunucu(const QString& mode, const QString& user = {}, const QString& pass = {}) {
        proc.start("/usr/bin/python3",
                   {QStringLiteral(LUMORA_SOURCE_DIR "/tests/core/general/smtp_stub.py"), dir.path(), mode, user, pass});
        proc.waitForReadyRead(20000);
        const QByteArray line = proc.readLine().trimmed();
        // "READY 2525" gives 2525; another first line, or none within 20 seconds, leaves port at
        // 0.
        if (line.startsWith("READY ")) port = line.mid(6).toInt();
    }
    ~SmtpSunucu() {
        // Closes the stub's standard input and gives it 5 seconds to end by itself before the
        // kill; the last wait collects a killed process.
        proc.closeWriteChannel();
        if (!proc.waitForFinished(5000)) proc.kill();
        proc.waitForFinished(2000);
    }
    QString ca() const { return dir.filePath("ca.pem"); }
    QJsonObject mail(int n) const {
        QFile f(dir.filePath(QString("mail-%1.json").arg(n)));
        // A number with no file yet gives an empty object, not an error.
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    int mailSayisi() const { return int(QDir(dir.path()).entryList({"mail-*.json"}, QDir::Files).size()); }
    // The header's values in the order they came.
    static QStringList header(const QJsonObject& m, const QString& name) {
        QStringList out;
        for (const QJsonValue& h : m["headers"].toArray())
            if (h.toArray()[0].toString().compare(name, Qt::CaseInsensitive) == 0) out << h.toArray()[1].toString();
        return out;
    }
    QTemporaryDir dir;
    QProcess proc;
    int port = 0;
};
