#include "accessories/ZtNotKurallari.h"

#include "core/util/TextLines.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

namespace notlar {

QString EncodeLineBreak(const QString& Value) {
    QString s = Value;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("^M"));
    s.replace(QLatin1Char('\r'), QStringLiteral("^M"));
    s.replace(QLatin1Char('\n'), QStringLiteral("^M"));
    return s;
}

QString DecodeLineBreak(const QString& Value) {
    QString s = Value;
    return s.replace(QStringLiteral("^M"), QStringLiteral("\r\n"));
}

bool Mantiksal(const QString& Value) {
    const QString v = Value.trimmed();
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    const int n = v.toInt(&ok);
    return !ok || n != 0;
}

int TarihSeri(const QDate& Tarih) { return int(QDate(1899, 12, 30).daysTo(Tarih)); }
QDate SeriTarih(int Seri) { return QDate(1899, 12, 30).addDays(Seri); }

QString DosyaAdi(const QDateTime& Zaman, int Rastgele) {
    const int ms = Zaman.time().msec();
    return Zaman.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           (ms < 10 ? QStringLiteral("%1").arg(ms, 2, 10, QLatin1Char('0')) : QString::number(ms)) +
           QLatin1Char('_') + QString::number(Rastgele) + QStringLiteral(".INI");
}

bool TNotDosyasi::Oku(const QString& Dosya) {
    satirlar_.clear();
    bool ok = false;
    const QStringList l = textlines::readAnsi(Dosya, &ok);
    if (!ok) return false;
    for (const QString& s : l) {
        const qsizetype i = s.indexOf(QLatin1Char('='));
        if (i > 0) satirlar_.append({s.left(i), s.mid(i + 1)});
    }
    return true;
}

void TNotDosyasi::Yaz(const QString& Dosya) const {
    QStringList l;
    for (const auto& [a, d] : satirlar_) l << a + QLatin1Char('=') + d;
    textlines::writeAnsi(Dosya, l);
}

bool TNotDosyasi::Var(const QString& Anahtar) const {
    for (const auto& s : satirlar_)
        if (s.first.compare(Anahtar, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TNotDosyasi::Deger(const QString& Anahtar) const {
    for (const auto& s : satirlar_)
        if (s.first.compare(Anahtar, Qt::CaseInsensitive) == 0) return s.second;
    return {};
}

int TNotDosyasi::Sayi(const QString& Anahtar, int Varsayilan) const {
    bool ok = false;
    const int n = Deger(Anahtar).trimmed().toInt(&ok);
    return ok ? n : Varsayilan;
}

void TNotDosyasi::Ata(const QString& Anahtar, const QString& Deger) {
    for (auto& s : satirlar_)
        if (s.first.compare(Anahtar, Qt::CaseInsensitive) == 0) {
            s.second = Deger;
            return;
        }
    satirlar_.append({Anahtar, Deger});
}

QTime TNotDosyasi::Saat() const {
    return QTime(Sayi(QStringLiteral("D_SAAT1"), 8), Sayi(QStringLiteral("D_SAAT2")));
}

bool AlarmZamani(const QDate& Bugun, const QTime& Simdi, QDate NotTarih, const QTime& NotSaat) {
    if (!NotTarih.isValid()) NotTarih = Bugun;
    if (!NotSaat.isValid()) return false;
    return Bugun >= NotTarih && Simdi >= NotSaat;
}

namespace {
template <class T> T oku(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return qFromLittleEndian(v);
}
} // namespace

bool EskiNotlariCoz(const QByteArray& Veri, QList<TEskiNot>& Notlar) {
    Notlar.clear();
    if (Veri.size() % EskiKayitBoyu != 0) return false;
    QStringDecoder dec("windows-1254");
    for (qsizetype k = 0; k + EskiKayitBoyu <= Veri.size(); k += EskiKayitBoyu) {
        const char* r = Veri.constData() + k;
        TEskiNot n;
        n.Ust = oku<quint16>(r);
        n.Sol = oku<quint16>(r + 2);
        n.Tarih = oku<double>(r + 8);
        n.Saat = oku<double>(r + 16);
        n.Alarm = r[25] != 0;
        const int len = quint8(r[26]);
        n.Not = dec.decode(QByteArray(r + 27, len));
        Notlar << n;
    }
    return true;
}

} // namespace notlar
