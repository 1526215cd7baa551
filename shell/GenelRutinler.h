#pragma once
// Small services of the general data module's unit that many forms call.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class DataSet; }
class TJvDBCalcEdit;

// Plays an event sound when AYAR.SES_KULLAN is "1", Bayrak is "1" and the
// file exists; a failure is not reported.
void SesCal(const QString& Bayrak, const QString& Dosya);
// The player SesCal uses (the main window's; empty: no sound).
extern std::function<bool(const QString& Dosya)> SesOynatici;

// The value in the shortest general format, with "." as decimal separator.
QString NoktaliSayiYaz(double Deger);
QString TurkceKarakterCevir(const QString& Metin);
// As TurkceKarakterCevir, with tab, '"', '\'', '<' and '>' made blanks.
QString SMSKarakterDuzelt(const QString& Metin);
QString KisayolHarfiSil(const QString& Baslik);
bool NTPlatformu();
// UNVANI, else ADI + " " + SOYADI; two lines when both are filled and IkiSatir.
QString UnvanAdSoyad(db::DataSet& Ds, bool IkiSatir);
// Display and edit masks of N decimals (at most 5 in the masks).
void FormatMaskeHazirla(QString& DisplayFormat, QString& EditFormat, int& Ondalik, int N);
// The conditions of the record-information tab of a list form: the texts
// of the recorded-by, edited-by and approval combos and the code-differs
// box (Gorunur: whether it is shown; Isaretli: ticked). One line per
// condition, to be added to the list query's SQL.
QString KayitBilgiFiltresi(QString Kaydeden, QString Duzenleyen, QString Onay, bool KutuGorunur, bool KutuIsaretli);
// The three-zeros key: when the edit's "Tag" is one of Taglar and its
// dataset is open, the dataset goes into edit and the edit's value is
// multiplied by 1000, the caret at the end of its text.
void UcSifirEkle(TJvDBCalcEdit& Edit, const QList<int>& Taglar);
