#include "core/util/SayiYazi.h"

#include "core/util/TrCase.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace yardim {

namespace {

long double readNumber(const QString& s, bool* ok = nullptr) {
    const QByteArray b = s.toLatin1();
    long double v = 0;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), v);
    const bool good = r.ec == std::errc() && r.ptr == b.constData() + b.size() && !b.isEmpty();
    if (ok) *ok = good;
    return good ? v : 0;
}

long double pow10(int n) {
    long double p = 1;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) p *= 10;
    return n < 0 ? 1 / p : p;
}

// The digits after the point of the shortest text of a, cut (not rounded) to
// ParaOran digits; empty when a has no fraction.
QString altBirim(long double a, int ParaOran) {
    const QString s = kisaMetin(a);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot < 0 || ParaOran <= 0) return {};
    const long double f = readNumber(QStringLiteral("0") + s.mid(dot));
    QString k = kisaMetin(f * pow10(ParaOran)).left(ParaOran);
    if (k.endsWith(QLatin1Char('.'))) k.chop(1);
    return k;
}

QString duzRakamlar(long double a) {
    const QString d = kisaMetin(std::truncl(a));
    for (QChar c : d)
        if (!c.isDigit()) throw DonusumHatasi("amount too large for words: " + d.toStdString());
    return d;
}

int rakam(const QString& s, int i) { return i < s.size() ? s.at(i).digitValue() : 0; }

// Digit text to words: groups of three from the lowest; grup(text, index)
// gives a group's words, birlestir joins a group's words to what is built.
template <typename Grup, typename Birlestir>
QString gruplar(const QString& digits, Grup grup, Birlestir birlestir) {
    QString rev = digits;
    std::reverse(rev.begin(), rev.end());
    QString sonuc;
    for (qsizetype i = 0; i * 3 < rev.size(); ++i) {
        const QString g = rev.mid(i * 3, 3);
        sonuc = birlestir(grup(g, static_cast<int>(i)), sonuc);
    }
    return sonuc;
}

const char* const trBirler[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
const char* const trOnlar[] = {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
const char* const trBasamak[] = {"", "bin", "milyon", "milyar", "trilyon", "katrilyon"};

QString trKelimeler(const QString& digits, const Ceviri& tr) {
    auto w = [&](const char* s) { return *s ? cevir(tr, QString::fromUtf8(s)) : QString(); };
    auto grup = [&](const QString& g, int i) {
        const int u = rakam(g, 0), t = rakam(g, 1), h = rakam(g, 2);
        QString yuz;
        if (h == 1) yuz = w("yüz");
        else if (h > 1) yuz = w(trBirler[h]) + w("yüz");
        QString text = yuz + w(trOnlar[t]) + w(trBirler[u]);
        if (i > 0 && !text.isEmpty()) {
            if (text == QLatin1String("bir") && i == 1) text = w("bin");
            else if (i <= 5) text += w(trBasamak[i]);
        }
        return text;
    };
    auto birlestir = [](const QString& g, const QString& acc) {
        QString r = g + acc;
        if (!r.isEmpty()) r = trcase::upper(r.left(1)) + r.mid(1);
        return r;
    };
    return gruplar(digits, grup, birlestir);
}

const char* const azBirler[] = {"", " bir", " iki", " üç", " dörd", " beş", " altı", " yeddi", " s|kkiz", " doqquz"};
const char* const azOnlar[] = {"", " on", " iyirmi", " otuz", " qırx", " |lli", " altmış", " yetmiş", " s|ks|n", " doxsan"};
const char* const azBasamak[] = {"", " min", " milyon", " milyard", " trilyon", " katrilyon"};

QString azKelimeler(const QString& digits) {
    auto grup = [](const QString& g, int i) {
        const int u = rakam(g, 0), t = rakam(g, 1), h = rakam(g, 2);
        QString yuz;
        if (h == 1) yuz = QStringLiteral(" yüz ");
        else if (h > 1) yuz = QString::fromUtf8(azBirler[h]) + QStringLiteral(" yüz ");
        QString text = yuz + QString::fromUtf8(azOnlar[t]) + QString::fromUtf8(azBirler[u]);
        if (i > 0 && !text.isEmpty()) {
            if (text.trimmed() == QLatin1String("bir") && i == 1) text = QStringLiteral(" min ");
            else if (i <= 5) text += QLatin1Char(' ') + QString::fromUtf8(azBasamak[i]);
        }
        return text;
    };
    return gruplar(digits, grup, [](const QString& g, const QString& acc) { return g + acc; });
}

const char* const enUnits[] = {"zero ", "one ", "two ", "three ", "four ", "five ", "six ", "seven ", "eight ", "nine ",
                               "ten ", "eleven ", "twelve ", "thirteen ", "fourteen ", "fifteen ", "sixteen ",
                               "seventeen ", "eighteen ", "nineteen "};
const char* const enTens[] = {"", "", "twenty ", "thirty ", "forty ", "fifty ", "sixty ", "seventy ", "eighty ", "ninety "};
const char* const enScale[] = {"hundred ", "thousand, ", "million, ", "billion, ", "trillion, ", "quadrillion, "};

QString enGrup(QString g) {
    while (g.size() < 3) g.prepend(QLatin1Char('0'));
    const int h = g.at(0).digitValue(), t = g.at(1).digitValue(), u = g.at(2).digitValue();
    QString r;
    if (h > 0) {
        r += QLatin1String(enUnits[h]) + QLatin1String(enScale[0]);
        if (t != 0 || u != 0) r += QLatin1String("and ");
    }
    if (t == 1) return r + QLatin1String(enUnits[10 + u]);
    if (t >= 2) r += QLatin1String(enTens[t]);
    if (u > 0) r += QLatin1String(enUnits[u]);
    return r;
}

} // namespace

QString kisaMetin(long double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return QString::fromLatin1(buf, r.ptr - buf);
}

long double KDVTutariHesapla(long double Matrah, long double KDVOrani, int Ondalik) {
    return SayiYuvarla((Matrah / 100) * KDVOrani, Ondalik);
}

long double TevkifatHesaplaAlis(long double KDVTutari, int Tev1, int Tev2, int Ondalik) {
    if (Tev2 <= 0) return 0;
    return SayiYuvarla(KDVTutari * (static_cast<long double>(Tev1) / Tev2), Ondalik);
}

long double TevkifatHesaplaSatis(long double KDVTutari, int Tev1, int Tev2, int Ondalik) {
    if (Tev2 <= 0) return 0;
    return SayiYuvarla(KDVTutari * (1 - static_cast<long double>(Tev1) / Tev2), Ondalik);
}

void StringToTevkifat(const QString& Str, int& Tev1, int& Tev2) {
    auto oku = [](const QString& s) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    const qsizetype slash = Str.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        Tev1 = 0;
        Tev2 = oku(Str);
    } else {
        Tev1 = oku(Str.left(slash));
        Tev2 = oku(Str.mid(slash + 1));
    }
}

QString BorcAlacakHesapla(long double Deg1, long double Deg2, int Ondalik, const QString& BorcStr,
                          const QString& AlacakStr, const QString& SifirStr, const Ceviri& tr) {
    const long double a = SayiYuvarla(Deg1, Ondalik) - SayiYuvarla(Deg2, Ondalik);
    if (a < 0) return AlacakStr.isEmpty() ? cevir(tr, QStringLiteral("Alacak")) : AlacakStr;
    if (a > 0) return BorcStr.isEmpty() ? cevir(tr, QString::fromUtf8("Borç")) : BorcStr;
    return SifirStr.isEmpty() ? cevir(tr, QString::fromUtf8("Sıfır")) : SifirStr;
}

long double ZtABS(long double Value, int Ondalik) { return std::fabs(SayiYuvarla(Value, Ondalik)); }

long double ZtMin(long double Value1, long double Value2, bool ZeroCnt) {
    if (ZeroCnt && (Value1 == 0 || Value2 == 0)) return Value1 > Value2 ? Value1 : Value2;
    return Value1 < Value2 ? Value1 : Value2;
}

long double ZtFrac(long double Value) {
    const long double v = Value >= 0 ? Value + 0.0000000001L : Value - 0.0000000001L;
    const QString s = kisaMetin(v);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    QString f = s.mid(dot);
    const qsizetype e = f.indexOf(QLatin1Char('e'));
    if (e >= 0) f.truncate(e);
    return readNumber(QStringLiteral("0") + f);
}

QVariant ZtIfThenV(bool AValue, const QVariant& ATrue, const QVariant& AFalse) { return AValue ? ATrue : AFalse; }

bool ZtIn(const QString& Value, const QStringList& Values) { return Values.contains(Value, Qt::CaseSensitive); }

long double VarToFloat(const QVariant& Value, long double Default) {
    if (Value.isNull() || !Value.isValid()) return Default;
    bool ok = false;
    double d = 0;
    if (Value.metaType().id() == QMetaType::QString) {
        const QString s = Value.toString().trimmed();
        d = QLocale().toDouble(s, &ok);
        if (!ok) d = s.toDouble(&ok);
    } else {
        d = Value.toDouble(&ok);
    }
    return ok ? d : Default;
}

namespace {
qint64 varToInt64(const QVariant& Value) {
    bool ok = false;
    qint64 r = 0;
    switch (Value.metaType().id()) {
    case QMetaType::Double: case QMetaType::Float: {
        const double d = Value.toDouble();
        ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
        r = ok ? static_cast<qint64>(std::nearbyint(d)) : 0;   // ties to even
        break;
    }
    case QMetaType::Bool: return Value.toBool() ? -1 : 0;
    default:
        r = Value.toString().trimmed().toLongLong(&ok);
    }
    if (!ok) throw DonusumHatasi("'" + Value.toString().toStdString() + "' is not a valid integer value");
    return r;
}
} // namespace

int VarToInteger(const QVariant& Value, int Default) {
    if (Value.isNull() || !Value.isValid() || Value.toString().trimmed().isEmpty()) return Default;
    const qint64 r = varToInt64(Value);
    if (r < INT_MIN || r > INT_MAX)
        throw DonusumHatasi("'" + Value.toString().toStdString() + "' is not a valid integer value");
    return static_cast<int>(r);
}

qint64 VarToLargeint(const QVariant& Value, qint64 Default) {
    if (Value.isNull() || !Value.isValid()) return Default;
    return varToInt64(Value);
}

void HassasiyetBul(QString& DispVar, QString& EditVar, qint16& DecimalVar, int BasamakSayisi) {
    const QString z = QStringLiteral("0000000000").left(qMax(0, BasamakSayisi));
    DispVar = QStringLiteral(",0.") + z + QStringLiteral(";-,0.") + z;
    EditVar = QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
    DecimalVar = static_cast<qint16>(BasamakSayisi);
}

QString SayiyiYaziyaCevir(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge,
                          const Ceviri& tr) {
    const long double a = std::fabs(Sayi);
    QString r = trKelimeler(duzRakamlar(a), tr);
    if (!r.isEmpty()) r += QStringLiteral(" . ") + ParaSimge + QLatin1Char(' ');
    const QString k = trKelimeler(altBirim(a, ParaOran), tr);
    if (!k.isEmpty()) r += k + QStringLiteral(" . ") + KurusSimge + QLatin1Char(' ');
    return r;
}

QString SayiyiYaziyaCevirAzr(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge) {
    const long double a = std::fabs(Sayi);
    QString r = azKelimeler(duzRakamlar(a));
    if (!r.isEmpty()) r += QLatin1Char(' ') + ParaSimge + QLatin1Char(' ');
    const QString k = azKelimeler(altBirim(a, ParaOran));
    if (!k.isEmpty()) r += k + QLatin1Char(' ') + KurusSimge + QLatin1Char(' ');
    r.replace(QLatin1Char('|'), QChar(0x0259));
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    return r.trimmed();
}

QString SayiyiYaziyaCevirEng(long double Sayi, int ParaOran, const QString& ParaSimge, const QString& KurusSimge) {
    const bool negative = Sayi < 0;
    const long double abs = std::fabs(Sayi);
    if (!(abs < 9223372036854775807.0L)) return QStringLiteral("ERROR:");
    const QLocale loc;
    const qint64 n = static_cast<qint64>(std::truncl(abs));
    const QString sep = loc.groupSeparator();
    const QString W = n == 0 ? QString() : loc.toString(n);
    // Fraction to at most nine digits, without trailing zeros.
    QString E;
    {
        const long double f = abs - std::truncl(abs);
        const long long nine = std::llroundl(f * 1e9L);
        if (nine > 0 && nine < 1000000000LL) {
            E = QStringLiteral("%1").arg(nine, 9, 10, QLatin1Char('0'));
            while (E.endsWith(QLatin1Char('0'))) E.chop(1);
        }
    }
    QString r;
    if (!W.isEmpty()) {
        const QStringList groups = W.size() <= 3 ? QStringList{W} : W.split(sep);
        const int last = static_cast<int>(groups.size()) - 1;
        r = enGrup(groups.at(last));
        for (int i = 1; i <= last && i <= 5; ++i) {
            const QString words = enGrup(groups.at(last - i));
            if (!words.isEmpty()) r = words + QLatin1String(enScale[i]) + r;
        }
    }
    const QString dec = loc.decimalPoint();
    const qsizetype pos = dec.isEmpty() ? -1 : r.lastIndexOf(dec);
    if (pos >= 0 && pos == r.size() - 2) r.remove(pos, dec.size());
    const bool dollar = ParaSimge.toLower() == QLatin1String("dollar");
    if (!r.isEmpty()) {
        r += ParaSimge;
        if (dollar && std::truncl(Sayi) > 1) r += QLatin1Char('s');
    }
    if (!E.isEmpty()) {
        if (!r.isEmpty()) r += QLatin1String(" and ");
        if (E.size() == 1) E += QLatin1Char('0');
        r += enGrup(E.left(2)) + KurusSimge;
        if (dollar && (Sayi - std::truncl(Sayi)) * pow10(ParaOran) > 1) r += QLatin1Char('s');
    }
    r += QLatin1Char('.');
    if (negative) r.prepend(QLatin1String("minus "));
    return r;
}

QString SureyiYaziyaCevir(int aSaniye, const Ceviri& tr) {
    const int gun = aSaniye / 86400, saat = (aSaniye % 86400) / 3600, dk = (aSaniye % 86400 % 3600) / 60;
    QString r;
    if (gun > 0) r += QString::number(gun) + QLatin1Char(' ') + cevir(tr, QString::fromUtf8("Gün")) + QLatin1Char(' ');
    if (saat > 0) r += QString::number(saat) + QLatin1Char(' ') + cevir(tr, QStringLiteral("Saat")) + QLatin1Char(' ');
    r += (dk > 0 ? QString::number(dk) : QStringLiteral("0")) + QLatin1Char(' ') + cevir(tr, QStringLiteral("Dk."));
    return r;
}

} // namespace yardim
