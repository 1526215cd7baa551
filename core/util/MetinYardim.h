#pragma once
// Date, text and validation helpers: period labels, interval overlaps,
// conversions, named text blocks, identity-number, phone and e-mail checks,
// and the fuzzy search score.
#include "core/util/YardimFn.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace yardim {

// Period label of a date for Analiz 0 day, 1 ISO week, 2 month, 3 quarter,
// 4 half year, 5 year; YilSira gets the period's ordering date. A date that
// is not after 30.12.1899 or an unknown kind gives the empty text and leaves
// YilSira alone.
QString AnalizGunBul(int Analiz, const QDate& Tarih, QDate& YilSira, const Ceviri& tr = {});
// Label of a period key of the database function ANALIZGUNBUL.
QString AnalizGunBulDB(const QString& Value, const Ceviri& tr = {});

long double KesisenSureExt(long double Baslangic1, long double Bitis1, long double Baslangic2, long double Bitis2);
int KesisenSureInt(const QDateTime& Baslangic1, const QDateTime& Bitis1, const QDateTime& Baslangic2,
                   const QDateTime& Bitis2);

bool IsNumeric(const QString& AValue);
bool StrToBoolean(const QString& Str, const QString& TrueStr, const QString& FalseStr, bool Default);
QString BooleanToStr(bool Bool, const QString& TrueStr, const QString& FalseStr);
int BooleanToInt(bool Bool, int TrueValue, int FalseValue);
bool IntToBoolean(int Bool, int TrueValue, int FalseValue, bool Default);
bool StringEmpty(const QString& Text);
QStringList SplitString(const QString& S, const QString& Delimiters);
void StringListExtendedSort(QStringList& SList);   // raises DonusumHatasi (SayiYazi.h)
void SetStringArrayYuz(QString (&Dizi)[100], const QStringList& Degerler, bool Temizle);
QString AdSoyadAyir(const QString& Str, qint16 DonusTipi);

// Named blocks: "<[N]>" line, content lines, "</[N]>" line.
QString StringGetPart(const QString& Value, const QString& BlockName);
QString StringSetPart(const QString& OldValue, const QString& BlockName, const QString& BlockValue);
QString StringDeletePart(const QString& Value, const QString& BlockName);
// Writes the text as Windows-1254 lines ended by CR LF; throws
// std::runtime_error when the file cannot be written.
void StringSaveToFile(const QString& Str, const QString& FileName);

bool CheckTCNoA(const QString& TCNo);
// The message CheckTCNoB shows for a number that fails the check.
QString CheckTCNoMesaji();

QString CepTelHarfDuzelt(const QString& AStr);
// Turkish mobile number as "90-5xx-xxxxxxx", or twelve "?" when invalid;
// outside the Turkish interface only the digits.
QString CepTelKontrol(const QString& CepTel, bool TurkceAraYuz);
QString CepTelKontrolInt(const QString& aCepTel, const QString& aUlkeKodu);
bool ValidateEMail(const QString& aMail);

long double StringSearchScoreBase(const QString& aSourceStr, const QString& aSearchStr);
// Fills aDestList with the source lines that match, best first; kaynakSira,
// when given, receives the source index of every line (the line's object).
void StringSearchScoreList(const QStringList& aSourceList, QStringList& aDestList, const QString& aSearchSt,
                           long double aMinScore, int aFirstLine, QList<int>* kaynakSira = nullptr);

} // namespace yardim
