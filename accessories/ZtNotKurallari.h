#pragma once
// The rules of the desk notes without windows: the note file of keys and
// values, its name, the line-break coding, the alarm moment and the records
// of the old single notes file.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QTime>

namespace notlar {

inline const QString KisaTarih = QStringLiteral("dd.MM.yyyy");
inline const QString UzunSaat = QStringLiteral("HH:mm:ss");

// Every CR LF, CR and LF as the two characters "^M", and back as CR LF.
QString EncodeLineBreak(const QString& Value);
QString DecodeLineBreak(const QString& Value);

// "-1"/"True" true, "0"/"False" false, any other number by its value; a
// missing or unreadable value is true.
bool Mantiksal(const QString& Value);
// Date serial number (days since 30 December 1899) and back.
int TarihSeri(const QDate& Tarih);
QDate SeriTarih(int Seri);

// A new note's file name: "20240307_14050903_815.INI" for 7 March 2024
// 14:05:09.003 and the random number 815.
QString DosyaAdi(const QDateTime& Zaman, int Rastgele);

// One note file: "KEY=VALUE" lines in the system code page, no section.
class TNotDosyasi {
public:
    // Reads Dosya; false when it cannot be read (the values stay empty).
    bool Oku(const QString& Dosya);
    // Writes every line, CR LF ended; throws with a Turkish message.
    void Yaz(const QString& Dosya) const;
    bool Var(const QString& Anahtar) const;
    QString Deger(const QString& Anahtar) const;
    // A missing or unreadable number reads as Varsayilan.
    int Sayi(const QString& Anahtar, int Varsayilan = 0) const;
    bool Mantik(const QString& Anahtar) const { return Mantiksal(Deger(Anahtar)); }
    void Ata(const QString& Anahtar, const QString& Deger);

    QDate Tarih() const { return SeriTarih(Sayi(QStringLiteral("D_TARIH"))); }
    // "D_SAAT1":"D_SAAT2", a missing hour as 8.
    QTime Saat() const;

private:
    QList<QPair<QString, QString>> satirlar_;
};

// Whether a note of NotTarih and NotSaat fires at Bugun, Simdi: on or after
// its date and at or after its time of day. An invalid date counts as today,
// an invalid time never comes.
bool AlarmZamani(const QDate& Bugun, const QTime& Simdi, QDate NotTarih, const QTime& NotSaat);

// One 288-byte record of "not.dat".
struct TEskiNot {
    int Ust = 0, Sol = 0;
    double Tarih = 0, Saat = 0;
    bool Alarm = false;
    QString Not;
};
inline constexpr int EskiKayitBoyu = 288;
// The records of the old file; false when its length is no whole number of records.
bool EskiNotlariCoz(const QByteArray& Veri, QList<TEskiNot>& Notlar);

} // namespace notlar
