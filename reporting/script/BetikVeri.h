#pragma once
// The data classes scripts see: TDataSet and TField (with the typed field
// classes) over the data layer's datasets and fields, TStrings and
// TStringList over string lists, and TBits.
class QDateTime;
namespace db {
class DataSet;
class Field;
} // namespace db
namespace pscript {
class Engine;
struct Value;
} // namespace pscript

namespace betik {

void VeriSiniflariKaydet(pscript::Engine& e);
void ListeSiniflariKaydet(pscript::Engine& e);
// A dataset as a script value (not owned: the host keeps it).
pscript::Value DataSetDegeri(pscript::Engine& e, db::DataSet* ds);
pscript::Value FieldDegeri(pscript::Engine& e, db::Field* f);
// A script TDateTime as a date and time of the data layer.
QDateTime TarihSaat(const pscript::Value& v);

} // namespace betik
