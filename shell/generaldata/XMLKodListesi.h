#pragma once
// The XML code lists of the installation ("INT_UNIT_CODE.XML"): one list
// read into a memory table whose text fields come from the list's data.
#include <QList>
#include <QPair>
#include <QString>

class QDomDocument;
class TZtGenelCmp;
namespace db { class MemDataSet; }

// Reads the list ListeAdi under the element UstAdi (the document element's
// child of that name, or the document element itself) of DosyaAdi into
// Tablo: one text field per field name in order of first appearance, as wide
// as its longest text; one row per code with any text. Returns the list's key
// (file name, "_", UstAdi, "_", ListeAdi); empty, with Tablo closed and
// without fields, when the parent or the list is missing. A missing file
// raises "Gerekli XML dosyası bulunamadı." with the file name.
QString XMLKodListesiYukle(TZtGenelCmp& Genel, QDomDocument& Belge, const QString& DosyaAdi, const QString& ListeAdi,
                           const QString& UstAdi, db::MemDataSet& Tablo);

// One code of a list: its elements' names and texts, in order.
using XMLKod = QList<QPair<QString, QString>>;
// The shared core of the code-list loaders: one text field per element name
// in order of first appearance, as wide as its longest text, then one row
// per code (only codes with any text when BosKodlarAtlanir). An error while
// adding rows keeps what was added; the table ends open at its first row.
void XMLKodListesiDoldur(const QList<XMLKod>& Kodlar, db::MemDataSet& Tablo, bool BosKodlarAtlanir);
