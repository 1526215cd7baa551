#pragma once
// The header query of a document form stands on the key of the stored
// document it shows: whenever the header is in browse on a row with a key
// (a new document's first save above all, whose query still reads "IS NULL"
// or the document shown before), its text becomes "SELECT * FROM <Tablo>
// WHERE <Anahtar>=:K" with that key, so every later refresh (the
// navigator's "Yenile", after a conversion or a marking) reads that
// document again and "Düzelt" edits it.
class QWidget;
namespace db {
class SqlQuery;
}

namespace belgef {

// Hears Baslik as long as Form lives.
void baslikAnahtari(QWidget* Form, db::SqlQuery& Baslik, const char* Tablo, const char* Anahtar);

} // namespace belgef
