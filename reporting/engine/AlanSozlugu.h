#pragma once
// The field vocabulary shared by the report form designer and the layout
// printer: the designer's field lists, each offered under one or more table
// captions, with the field names of its entries. The printer maps a caption
// back to a dataset and reads the field name of an entry (the text before
// its first hyphen).
#include <QList>
#include <QString>
#include <QStringList>

namespace dizayn {

struct AlanListesi {
    QStringList Basliklar;  // the captions that offer the list
    QString Ad;             // the designer's list box
    QStringList Alanlar;    // field names ("Özel Değerler": whole entries, name, hyphen, caption)
};
const QList<AlanListesi>& RaporAlanListeleri();
// The list a caption offers; null for a caption the designer does not offer.
const AlanListesi* AlanListesiBul(const QString& Baslik);
// The label designer's lists ("Cari Kartlar", "Stok Kartları", "Tel. Adres
// Rehberi"), read by the label printing too; their fields are whole entries.
const QList<AlanListesi>& EtiketAlanListeleri();
const AlanListesi* EtiketAlanListesiBul(const QString& Baslik);
// The field name of a list's entry: the text before its first hyphen, or the whole entry.
QString GirisAlani(const QString& Giris);

} // namespace dizayn
