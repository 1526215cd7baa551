#pragma once
// Barcodes of stock cards: the body checked, padded and given its check
// digit or check character by the barcode kind of the settings.
#include <QString>

// Kinds (AYAR.BARKOD_TIPI): 0 number only, 1 EAN, 2 UPC, 3 Code 39.
// True when Barkod holds the built barcode; false after a message (or for
// an unknown kind), with Barkod unchanged.
bool BarkodOlustur(qint16 Tur, const QString& UlkeKodu, QString& Barkod, bool CheckDigit);

// The EAN-13 check digit of 12 digits, the UPC-A one of 11; the Code 39
// modulo-43 check character of a text (a null character when the text
// holds one outside the 43).
QChar Ean13CheckDigit(const QString& OnIkiHane);
QChar UpcACheckDigit(const QString& OnBirHane);
QChar Code39CheckChar(const QString& Metin);
