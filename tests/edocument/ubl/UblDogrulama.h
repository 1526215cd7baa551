#pragma once
// Checks of built UBL-TR documents: the OASIS UBL 2.1 schema through
// libxml2, and the tax administration's schematron through Saxon.
#include "shell/mainwindow/EFaturaArayuz.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ubltest {

// Schema messages of the document against maindoc/<xsd> ("line: message");
// empty when it is valid.
QStringList SemaHatalari(const QByteArray& Xml, const QString& Xsd);
// The copy whose empty ExtensionContent holds one element of a foreign
// namespace, where the integrator's signature goes.
QByteArray ImzaYeriDolu(const QByteArray& Xml);
// The copy without the integrator's deviations from the schema: DTP's
// "Withholding" and "Options" elements and its tax scheme's form, QNB's
// second ID (the invoice number No after the profile).
QByteArray Sapmasiz(const QByteArray& Xml, TEF_IntegratorType Tip, const QString& No);
// Runs the compiled rules once over a folder of the documents with the
// type parameter; the failed assertions' texts per document name. Fails the
// test (throws) when the rules or Saxon are missing.
QMap<QString, QStringList> KuralHatalari(const QMap<QString, QByteArray>& Belgeler, const QString& Tip);

} // namespace ubltest
