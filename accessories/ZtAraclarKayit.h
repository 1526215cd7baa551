#pragma once
// The entries of the tools menu and their record file: 380-byte records of
// length-prefixed texts in the system code page, no header.
#include <QByteArray>
#include <QList>
#include <QString>

struct TAraclarItem {
    QString Caption, Hint;
    int ImageIndex = -1;
    QString ShortCut;  // as text, "F9"
    QString FileName;  // full path of the program
    // The caption, or "Item N" with the item's index when it is empty.
    QString DisplayName(int Index) const;
};
using TAraclarItems = QList<TAraclarItem>;

namespace araclar {

inline constexpr int KayitBoyu = 380;
QByteArray KayitYaz(const TAraclarItem& Item);
TAraclarItem KayitOku(const char* Kayit);

enum class Okuma { Yok, Tamam, Bozuk };
// Reads Dosya; a blank name or a missing file is Yok, a file that is not
// whole records or cannot be read Bozuk (Items untouched then).
Okuma DosyaOku(const QString& Dosya, TAraclarItems& Items);
// Replaces Dosya by one record per item; throws with a Turkish message.
void DosyaYaz(const QString& Dosya, const TAraclarItems& Items);

} // namespace araclar
