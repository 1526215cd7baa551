#pragma once
// The header query of a document form stands on the key of the stored
// document it shows: whenever the header is in browse on a row with a key
// (a new document's first save above all, whose query still reads "IS NULL"
// or the document shown before), its text becomes "SELECT * FROM <Tablo>
// WHERE <Anahtar>=:K" with that key, so every later refresh (the
// navigator's "Yenile", after a conversion or a marking) reads that
// document again and "Düzelt" edits it.
#include <QString>
#include <functional>

class QWidget;
namespace db {
class SqlQuery;
}
namespace belge {
struct Tanim;
}

namespace belgef {

// Hears Baslik as long as Form lives.
void baslikAnahtari(QWidget* Form, db::SqlQuery& Baslik, const char* Tablo, const char* Anahtar);

// The opening of a document form: its name, title and size, then Kur (the
// frame, the tabs, the grid, the command table, the form's global); once
// built, the header query Baslik (null without the data module) keyed on
// the kind's table and key.
void belgeFormuAc(QWidget* Form, const char* Ad, const QString& Baslik, const std::function<void()>& Kur,
                  db::SqlQuery* Sorgu, const belge::Tanim& Tur);

} // namespace belgef
