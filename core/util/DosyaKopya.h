#pragma once
// Copies that never leave a target half written.
#include <QByteArray>
#include <QString>

// Copies Kaynak over Hedef through a temporary file beside Hedef, renamed
// over it only when every byte is written; on any failure Hedef stays as it
// was and false is returned.
bool DosyaYerineKopyala(const QString& Kaynak, const QString& Hedef);

// The SHA-256 of a file's content (raw 32 bytes); empty when it cannot be read.
QByteArray DosyaOzeti(const QString& Dosya);
