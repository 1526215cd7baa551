#pragma once
// The program's pictures: every image index and button picture the forms use
// comes from the desktop icon theme that install-deps installs, through the
// one table in Simgeler.cpp.
#include <QIcon>
#include <QString>

class QAbstractButton;

namespace simge {

// The theme the pictures come from; set once before the first picture.
inline const QString TemaAdi = QStringLiteral("breeze");
void TemaKur();

// The theme icon name of an image index of the main image list; empty when
// the index shows no picture.
QString ResimAdi(int index);
// The highest image index of the main image list.
int SonResim();
// The picture of an image index; a null icon for none.
QIcon Resim(int index);

// The picture of a data navigator's button by its number (0 first ... 9
// refresh); a null icon for another number.
QIcon NavigatorResmi(int button);

// The theme icon name of a button (by its component name); empty for none.
QString DugmeAdi(const QString& buttonName);
// Gives a button its picture from the table, when it has one there.
void DugmeSimgesi(QAbstractButton& button);

} // namespace simge
