#pragma once
// What the Word and Writer wrappers share: the open document with its
// selection, the in-process clipboard of document fragments, saving through
// a temporary file, printing and the texts of a dataset's fields.
#include "platform/office/WordDocument.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class DataSet;
class Field;
}
class QTableWidget;

namespace ofis {

// The clipboard of the wrappers: the last fragment cut or copied; its plain
// text also goes to the system clipboard.
void setClipboard(const office::Fragment& f);
const office::Fragment& clipboard();

// Writes beside the target, then puts the file in place; throws
// std::runtime_error with a message, leaving an existing file as it was.
void saveDocument(const office::Document& d, const QString& fileName);

// Prints on the program's current printer; throws when there is none.
void printDocument(const office::Document& d, const QString& title);

// Shows a failure through the general component's messages.
void showFailure(const QString& message);

// The field's text as an export writes it: Word's rules (user's short date,
// long time; the time left out at midnight) or the locale's conversion.
QString fieldText(const db::Field& f, bool wordRules);

// The columns a dataset export writes: all fields in order, or the named ones
// in list order (throws naming a field that is not there).
std::vector<db::Field*> exportFields(db::DataSet& ds, bool allFields, const QStringList& names);

// The page width between the margins, in points.
double textWidth(const office::PageSetup& p);

} // namespace ofis
