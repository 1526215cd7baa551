#pragma once
// The title a preview window shows the user.
#include <QString>

namespace rapor {

// RaporBasligi when it is given; else the header title of the form the
// report is printed from (the modal window, the active one, then any form
// shown); else the name of the file Dosya without its folder and extension.
QString OnizlemeBasligi(const QString& RaporBasligi, const QString& Dosya);

} // namespace rapor
