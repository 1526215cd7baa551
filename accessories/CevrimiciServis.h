#pragma once
// What the online services share: their addresses (empty by default, then no
// request goes), one bounded POST of text fields, and the answer's lines.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace cevrimici {

// The address of Yol below the base address of the setting Ayar; empty while the base is empty.
QString Adres(const QString& Ayar, const QString& Yol);
// The same below Taban when it is set (a component's own address).
QString Adres(const QString& Taban, const QString& Ayar, const QString& Yol);
// The installation's customer number (Kurulum.Ini "MusteriNo", empty by default).
QString MusteriNo();

inline constexpr int BaglantiSuresiMs = 10000;
inline constexpr int OkumaSuresiMs = 30000;
inline constexpr qint64 AyarSiniri = 64 * 1024;
inline constexpr qint64 HaberSiniri = 1024 * 1024;

struct TCevap {
    bool Istendi = false;  // a request went out
    bool Tamam = false;    // it came back whole with a 2xx status and within the bound
    QByteArray Govde;      // empty unless Tamam
};
// One multipart POST, every field a text part; an unsafe or empty address
// sends nothing. Redirects are followed.
TCevap FormGonder(const QString& Url, const QList<QPair<QByteArray, QByteArray>>& Alanlar, qint64 Sinir,
                  int OkumaMs = OkumaSuresiMs);
// "<br>" and "^M" (and carriage returns) as line breaks, trimmed.
QString SatirlariAc(const QString& Metin);
// Whether the bytes are text (UTF-8 without control characters other than tab and line breaks).
bool MetinMi(const QByteArray& Govde);

} // namespace cevrimici
