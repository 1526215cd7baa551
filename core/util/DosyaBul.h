#pragma once
#include <QString>

// A path below folder with its last component looked up without regard to
// case (data files are spelt in more than one way); the path as given when
// no file matches.
QString DosyaBul(const QString& folder, const QString& name);
