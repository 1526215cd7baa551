#pragma once
// A list's SMS request file handed to the sender program of the one SMS
// service (the sender of TZtGenelCmp::OtomatikSMSGonder).
#include <QString>
#include <QStringList>

namespace sms {

struct TopluSmsSonucu {
    QString Dosya;            // the request file's name, empty when it could not be written
    bool ProgramVar = false;  // the sender was found
    QString Hata;             // why the file could not be written or the sender not started
};

// Satirlar (line breaks of each made blanks) in the Windows code page with
// CR LF under "SMS/<yyyyMMddhhmmss>.txt" of SMSAppFolder, a suffix "_N" when
// that name is taken; the sender started with Baslangic and the file's name,
// without a shell and without waiting. The file stays when the sender is missing.
TopluSmsSonucu TopluSMSGonder(const QString& SMSAppFolder, const QStringList& Satirlar, const QString& Baslangic);

// Whether the sender program of the one SMS service is in SMSAppFolder.
bool SmsGondericiVar(const QString& SMSAppFolder);

// One recipient line: the fields joined by "|", a "|" or line break inside a
// field made a blank so that it adds no field and no recipient.
QString SmsAliciSatiri(const QStringList& Alanlar);

} // namespace sms
