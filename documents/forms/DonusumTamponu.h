#pragma once
// What the conversions of several stored documents into one new document
// share: a source line put into the target's line buffer (merged by the
// chosen option), the rate rows (one per currency) and the marking of the
// sources once the target was saved.
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>

class QLineEdit;
namespace db { class DataSet; }
class QWidget;
class TRadyoGrubu;
class TZTRXDBGrid;

namespace belgef {

// The options of " Seçenekler ", in their order.
enum TBirlesimModu { bmAyri = 0, bmFiyatiFarkliAyri = 1, bmAyniSatir = 2 };

struct TSatirAktarimi {
    int Mod = bmAyri;
    QStringList Haric;              // fields of the source not copied
    const char* SatirNo = nullptr;  // the buffer's running line number; null: none
    bool DovizFiyati = true;        // under bmFiyatiFarkliAyri a foreign price of its own parts a line too
    QStringList Miktarlar;          // summed besides MIKTARI (MIKTARI2)
    QStringList Tutarlar;           // line amounts summed (KPB_TOPTUTAR, ...)
};

// The source's current line into Tampon, posted: merged into a line of the
// same stock card (of the same price under bmFiyatiFarkliAyri) or appended
// with the number ++Sayac. A line without a stock card (BLSTKODU 0) is never
// merged. A merged line sums its quantities and amounts, keeps its number and
// takes the other fields of the source; its prices are the summed amount
// divided by the summed quantity, in both currencies. Gives the buffer line's
// number (0 without SatirNo).
double satirAktar(db::DataSet& Tampon, const db::DataSet& Kaynak, const TSatirAktarimi& A, int& Sayac);

// The source's rate rows appended to Tampon, one row per currency: a
// currency already there keeps its rate.
void kurlariAktar(db::DataSet& Tampon, db::DataSet& Kaynak);

// Isaretle (the sources marked in the year database's open transaction)
// committed; on failure rolled back and told in one message: Hedef (the saved
// target), the numbers of the sources left unmarked, the engine's text.
bool kaynaklariIsaretle(const std::function<void()>& Isaretle, const QString& Hedef, const QStringList& Numaralar);

// The account search (TA_CariAraF): a chosen account's code into Edit, which
// takes the focus; false when none was chosen.
bool cariSec(QLineEdit& Edit);

// Whether every selected row (0-based, of Liste) is of that account (Turkish
// upper case); else the message and false.
bool secilenlerCarinin(db::DataSet& Liste, const QList<int>& Satirlar, const QString& Cari);

// Parca and two blanks appended while Parca stays shorter than 250 less the text.
void notaEkle(QString& Metin, const QString& Parca);

// Whether a service slip's state is "Muhasebelendi" (blanks and case aside).
bool muhasebelendi(const QString& Durum);

// The " Seçenekler " group "RadioGroup1" of the merge modes, in their order, on bmAyri.
TRadyoGrubu* birlesimSecenekleri(QWidget* Ust);

// A slip list's rows: converted slips light yellow, the others light green.
void fisRenkleri(TZTRXDBGrid& Grid);

// The selected rows (0-based, in order) of a listed Liste (null: nothing can
// be listed); empty, after its message, without a listed row or a selection.
QList<int> secilenSatirlar(db::DataSet* Liste, const TZTRXDBGrid& Grid);

// "<FATURA_NO> Nolu fatura kaydedildi" of that stored invoice.
QString kaydedilenFatura(double BLFTKODU);

} // namespace belgef
