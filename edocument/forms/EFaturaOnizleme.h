#pragma once
// The invoice form's e-document preview and PDF: the UBL-TR text of an
// invoice not sent yet rendered to HTML by an XSLT view template (libxslt,
// without file or network access) and shown in the browser form, and the
// PDF of a sent document fetched once into the e-invoice PDF folder.
#include <QByteArray>
#include <QString>

// The XML rendered by the XSLT 1.0 template file; false with the reason in
// *Hata when the template cannot be read or run. The template reaches no
// file and no network (imports, document() and output documents refused).
bool XsltIleDonustur(const QByteArray& Xml, const QString& SablonDosyasi, QString& Html, QString* Hata = nullptr);
// The UBL text with the xml-stylesheet line of Sablon after its declaration.
QString StilSatiriEkle(const QString& Xml, const QString& Sablon);

// FaturaEBelge's preview and PDF members.
void EFaturaOnizlemeKaydet();
