#pragma once
// Small routines the documents and the record-keeping modules share: key
// generators, document GUIDs and numbers, Turkish upper-casing of typed keys,
// approval codes, price changes by percent, list-query rebuilding and exact
// lookups in datasets and grids.
#include "company/GenId.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TZtAdQuery;
class TZtGenelCmp;
class TZTRXDBGrid;
namespace db {
class Connection;
class DataSet;
class Field;
class SqlQuery;
class Transaction;
} // namespace db

// ---- open document forms

// Set while the invoice form, the dispatch-note form and the current-account
// movement entry are open; the record-keeping modules read them to pick what
// they load and which checks run.
extern bool FaturaFormuAktif, IrsaliyeFormAcik, CariHrFormAcik;
// The invoice module saves or deletes an invoice: the movements it owns may
// be deleted and written by it without an open invoice form.
extern bool FaturaYaziliyor;
// The same for the dispatch-note module saving or deleting a note.
extern bool IrsaliyeYaziliyor;

// ---- keys

// GenIdSiradaki (company/GenId.h) on the general module's key query.
QString GenIdSiradaki(const QString& GeneratorName);

// ---- document keys and texts

// A new GUID, upper case, 36 characters, without braces.
QString GUIDOlustur();
// The document's GUID in Column of Table (row BLFTKODU = Key); a new one is
// made and stored when the column is empty. Works on Transaction and
// commits nothing.
QString BelgeGUIDAl(db::Connection& Connection, db::Transaction& Transaction, const QString& Table, qint64 Key,
                    const QString& Column);
// 1 "e-Fatura", 2 "e-Arşiv"; another kind leaves Text alone.
void EBelgeTuruAdi(int Kind, QString& Text);
// Number padded on the left with zeros to the width the first letter of
// DigitSetting gives (0 or no digit: unchanged). A longer number is kept whole.
QString NumaraSifirDoldur(const QString& Number, const QString& DigitSetting);
// A six-digit approval code (seven for a draw of 0).
QString OnayKoduUret();
// One new code, drawn once, into ONAY_KODU of every row, first to last, in
// one run of the query's transaction: committed (retaining) when every row
// is written, rolled back whole when one fails (the error goes on). Progress
// gets the number of rows done; the dataset's controls are off meanwhile.
void OnayKoduVer(db::DataSet& Query, const std::function<void(int Done)>& Progress = {});

// ---- texts

// Turkish capital of a typed key; other keys unchanged.
QChar TRBuyukHarf(QChar Key);
// Plain Latin capital of a typed key; a key outside the allowed set gives
// the null code.
QChar TRHarfAsciiBuyuk(QChar Key);
// Amount every letter code moves in MetinKaydir. It only hides a value from
// a glance: never store a password with it.
extern int MetinKaydirMiktari;
QString MetinKaydir(const QString& Text, bool Forward);
// Splits at the last blank into Name and Surname; without a blank neither changes.
void AdSoyadAlanaAyir(const QString& FullName, db::Field& Name, db::Field& Surname);
// "||'prefix'||''''||'value'||''''" (quoted) or "||'prefixvalue'".
QString SQLBirlestirIfadesi(bool Quoted, const QString& Prefix, const QString& Value);

// ---- datasets, grids, fields

// Reopens Query and locates the row whose field equals Value exactly, with
// LocateAktif set around the locate; then runs the after-scroll handler.
bool DsYenileKonumlan(db::SqlQuery& Query, const QString& FieldName, const QVariant& Value);
// Walks from the first row to the first whose field equals Value; when none
// does, goes back to the row that was current.
bool DsSiraliAra(db::DataSet& DataSet, const QString& FieldName, const QVariant& Value);
// Query takes Source's SQL without its first ORDER BY and DESC lines, FirstLine
// as its first line, then Line5 and Line4 when given, and the values of
// Source's parameters, and opens.
void SorguYenidenKur(db::SqlQuery& Query, db::SqlQuery* Source, const QString& FirstLine,
                     const QString& Line4, const QString& Line5);
void AlanFormatAyarla(const QList<db::Field*>& Fields, const QString& DisplayFormat, const QString& EditFormat);
// The first column of Grid showing FieldName; -1 when none.
int GridKolonBul(const TZTRXDBGrid& Grid, const QString& FieldName);
// Value lies in [n, n + 0.99] for some n of List.
bool OranListedeMi(const QList<int>& List, double Value);

// ---- document actions

// Raises (Direction 0) or lowers (1) every line's KPB_FIYAT (Money 0) or
// DVZ_FIYAT by the percent in PercentText, then sets PercentText to "0".
// Text that is not a number above 0 changes nothing. Returns whether prices changed.
bool FiyatYuzdeDegistir(TZtGenelCmp& Genel, QString& PercentText, db::DataSet& Lines, int Direction, int Money);
// Adds a stock package to the document's lines: asks the package quantity
// (Caption titles the question), settles the line being edited, then per
// detail row (STOKKODU, CINSI, MIKTARI, FIYATI) edits the line of the same
// stock when Merge is on or appends one filled by StokDoldur from the stock
// card Stok stands on; an unknown stock gets a line of the detail's own texts.
// Quantities round to Decimals places.
void PaketStokAktar(TZtGenelCmp& Genel, const QString& Caption, db::DataSet& Lines, db::SqlQuery& Stok,
                    db::DataSet& Details, bool Merge, int Decimals,
                    const std::function<void(db::DataSet& Lines, db::DataSet& Stok)>& StokDoldur);
// The invoice and dispatch postings' column copy to movement rows: does nothing.
inline void HareketAlanGuncelle() {}
