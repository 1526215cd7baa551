#pragma once
// The routines every integrator adapter shares: integrator keys, endpoints
// and their settings, the SOAP client's time-outs, the temporary folder and
// its copies, small file routines, digests and encodings, value texts and
// readers, the receiver postbox lookup, the state-code maps, the UBL
// signature block, and the XML node helpers and code-list loader.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QIODevice;
class TZtGenelCmp;
class TZtAdConnection;
class TZtMemoryData;

// ---- integrator keys and endpoints ----

// "DTP" … "SUPER"; IT_None leaves Text as it was.
void GetIntegratorTypeToStr(TEF_IntegratorType Value, QString& Text);
// The service kinds and their override files beside the program.
enum TServisTuru { ST_EFatura = 0, ST_EIrsaliye = 1, ST_EMustahsil = 2, ST_EArsiv = 3, ST_EAuth = 4, ST_EUserList = 5, ST_EAdisyon = 6 };
QString ServerFileName(int Kind);
// The override address of the file's line for the integrator's key (keys
// compared without case); empty without file, line or for IT_None.
QString GetIntegratorServerUrl(TEF_IntegratorType Value, int Kind);

// The settings of the integrators: "EEntegrator.ini" in the data folder's
// Ini, one section per integrator key: Host_<kind> (efatura, earsiv, eauth,
// euserlist), NS_<role>, Test (1: the integrator's published test system),
// and keys of their own (EDM's application key, QNB's ERP code).
QString EntegratorAyarDosyasi();
QString EntegratorAyari(TEF_IntegratorType Value, const QString& Key, const QString& Default = {});
// The host of a kind: the setting, else the integrator's published
// production (or, with Test set, test) address where known; else empty.
QString EntegratorHost(TEF_IntegratorType Value, int Kind);
// The address of an endpoint: an override line replaces it whole; else the
// host and the built-in path. Raises soap::Error "Entegratör servis adresi
// ayarlanmamış: <anahtar>" without a host, "Güvensiz servis adresi: <adres>"
// for an address that is neither https nor http on the loopback interface.
QString EndpointAddress(TEF_IntegratorType Value, int Kind, const QString& DefaultPath);
// A namespace role's URI: NS_<name> of the integrator's section, else the
// default, else the integrator's published one (a role is "<KEY>.<name>":
// "IZIBIZ.wsdl", "IZIBIZ.archive", "IZIBIZ.common", "IZIBIZ.entity").
QString EntegratorNamespace(const QString& Role, const QString& Default);
// The role's URI as EntegratorNamespace gives it; raises soap::Error
// "Entegratör servis ad alanı ayarlanmamış: <KEY> (NS_<name>)" when empty.
QString RequiredNamespace(const QString& Role, const QString& Default = {});
// Sets every namespace role of the integrator the client may use from the settings.
void ApplyNamespaceSettings(soap::Client& Rio, TEF_IntegratorType Value);

// ---- the SOAP client ----

std::unique_ptr<soap::Client> NewHTTPRIO(const QString& PortName);
// Login: send and receive 0 (the transport's default); else 60 s for mode
// 1, 300 s otherwise; connect always 2147483647 ms.
void SetRioTimeouts(bool Login, soap::Client& Rio, int Mode);

// ---- the temporary folder and its copies ----

// The user's own temporary folder (mode 0700), with a trailing "/".
QString GetETempFolder();
// The XML text with the content of every element of these local names as "*****".
QByteArray MaskElements(const QByteArray& Xml, const QStringList& Names);
// Writes a copy into the temporary folder: masked, mode 0600, replaced
// whole or not at all; errors swallowed.
void SaveTempCopy(const QString& FileName, const QByteArray& Content, const QStringList& MaskedElements = {});

// ---- files ----

QString FirstFileInFolder(const QString& Folder);
bool RemoveFolder(const QString& Folder);
// Both raise std::runtime_error (Turkish) when the file cannot be written.
void BytesToFile(const QByteArray& Bytes, const QString& FileName);
void Base64TextToFile(const QString& Text, const QString& FileName);
// Extracts every entry into the target folder (made when missing); an entry
// that leaves the folder refuses the whole archive (std::runtime_error).
// List gets the zip's folder and each entry's stored name.
void UnzipFile(const QString& ZipFile, const QString& TargetFolder, QStringList* List = nullptr);
void StreamToBytes(QIODevice& Stream, QByteArray& Bytes);
// UTF-8 text with every search text replaced by its replacement (in array
// order), rewritten without byte-order mark, CR LF after every line.
void ReplaceInUtf8Stream(QByteArray& Stream, const QStringList& Search, const QStringList& Replace);

// ---- digests, encodings, identifiers ----

QString Md5HexUtf8(const QString& Text);
// base64 of the text in code page 1254, CR LF after every 76 characters.
QString Base64EncodeStr(const QString& Text);
QString NewGUIDStr();

// ---- values as text ----

QString XMLDateStr(const QDateTime& Value);
QString XMLTimeStr(const QDateTime& Value);
QString XMLFloatStr(double Value);
QString DateTimeStamp(const QDateTime& Value, bool WithTime);
// "yyyymmddhhnnss"; any conversion error gives a null date-time.
QDateTime CompactTextToDateTime(const QString& Text);
// The schema's texts as the SOAP runtime reads them; raise soap::ValueError.
QDate XSDateToDate(const QString& Text);
QDateTime XSDateTimeToDateTime(const QString& Text);
QTime XSTimeToTime(const QString& Text);
QString VarToStrOrEmpty(const QVariant& Value);
// Mode 0 normal, 1 down, 2 up.
double RoundValue(int Mode, double Value, double Decimals);
bool StrInList(const QString& Text, const QStringList& List);
template <class List>
void FreeListObjects(List& L) {
    while (!L.empty()) L.pop_back();
}
bool IsSessionNotFoundText(const QString& A, const QString& B);

// ---- receiver postbox ----

// Kind 0: e-invoice users (EFATURA_FIRMA), 1: e-despatch users (EIRSALIYE_FIRMA).
void GetPostBoxAlias(int Kind, TZtGenelCmp& Genel, TZtAdConnection& Connection, QString& Alias, const QString& TaxNo);

// ---- state codes ----

int StatusTextToStateCode(const QString& Text);
int ArchiveStatusCodeToStateCode(const QString& Text);
int StatusKeyToStateCode(const QString& Text);
int StatusNumberToStateCode(const QString& Text);
int MixedStatusToStateCode(const QString& Text);
int ArchiveStateToStateCode(int Ordinal);

QString BuildSignatureBlock(const QString& TaxNo);

// ---- value readers ----

void CurrencyCodeToStr(int Ordinal, QString& Text);
double DotTextToFloat(const QString& Text, double Default);
// "hh:mm:ss[.fraction][zone]": the digits after "." are a fraction of a
// second, a zone suffix is skipped; a null time for a blank text. Raises
// soap::ValueError for a part that is not a number or out of range.
QTime TimeTextToTime(const QString& Text);
// A date, a time or both joined by "T"; a time alone lies on 30.12.1899.
QDateTime DateTimeTextToDateTime(const QString& Text);
QDateTime TextToDateTimeOrZero(const QString& Text);
QDateTime XSDateTimeOrZero(const soap::Opt<QDateTime>& Value);
QDateTime XSDateTimeOrZero(const QDateTime* Value);
QChar FoldTurkishChar(QChar C);
QString FoldTurkishUpper(const QString& Text);

// ---- XML node helpers ----

using TNodeList = QList<xml::NodeList>;
using TNodeList1 = QList<xml::Node>;

bool UblNameMatches(const QString& NodeName, const QString& Wanted);
xml::NodeList FindChildNodes(const xml::NodeList& L, const QString& Wanted);
xml::NodeList FindChildNodesByName(const xml::NodeList& L, const QString& Wanted);
TNodeList GetChildNodeLists(const xml::NodeList& L, const QString& Wanted);
TNodeList1 GetChildNodesByName(const xml::NodeList& L, const QString& Wanted);
// Each step the child of that local name; none as soon as one is missing.
xml::Node NodeByPath(const xml::Node& Start, const QStringList& Names);
QVariant GetNodeValue(const xml::NodeList& L, const QString& Name, const QVariant& Default, bool Number);
QVariant GetNodeValueByName(const xml::NodeList& L, const QString& Name, const QVariant& Default);
QVariant GetNodeAttribute(const xml::NodeList& L, const QString& ElementName, const QString& AttributeName,
                          const QVariant& Default);
QDateTime GetNodeDateTime(const xml::NodeList& L, const QString& Name, const QDateTime& Default);

// Loads the list ListName under the group GroupName of FileName into Table;
// the answer is "<file>_<group>_<list>", empty when ListName is empty or the
// group or list is missing. A missing file raises the bilingual message;
// every later error is swallowed, the table left open.
QString LoadCodeListFromXML(xml::Document& Document, const QString& FileName, TZtMemoryData& Table, const QString& GroupName,
                            const QString& ListName);
