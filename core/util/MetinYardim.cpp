#include "core/util/MetinYardim.h"

#include "core/util/AnalizGunKey.h"
#include "core/util/SayiYazi.h"
#include "core/util/TrCase.h"

#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace yardim {

namespace {

const char* const kAylar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};

QString ay2(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

QString donem(int n, const Ceviri& tr) {
    return QStringLiteral(" - %1.").arg(n) + cevir(tr, QString::fromUtf8("Dönem"));
}

bool sayi(const QString& s, int* out) {
    bool ok = false;
    *out = s.toInt(&ok);
    return ok && !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

QString ayAdi(const QString& s, const Ceviri& tr) {
    int m = 0;
    if (!sayi(s, &m) || m < 1 || m > 12) return {};
    return cevir(tr, QString::fromUtf8(kAylar[m - 1]));
}

// Lines of a text as a string list splits them: CR, LF or CR LF; a final
// line break ends the last line.
QStringList satirlar(const QString& text) {
    QStringList r;
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            r << cur;
            cur.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) r << cur;
    return r;
}

QString metin(const QStringList& lines) {
    QString r;
    for (const QString& l : lines) r += l + QStringLiteral("\r\n");
    return r;
}

qsizetype satirBul(const QStringList& lines, const QString& marker) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).compare(marker, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString basIsaret(const QString& n) { return QStringLiteral("<[") + n + QStringLiteral("]>"); }
QString sonIsaret(const QString& n) { return QStringLiteral("</[") + n + QStringLiteral("]>"); }

QStringList blokSil(const QString& Value, const QString& BlockName) {
    QStringList lines = satirlar(Value);
    const qsizetype b = satirBul(lines, basIsaret(BlockName)), e = satirBul(lines, sonIsaret(BlockName));
    if (b >= 0 && e >= 0 && b < e) lines.remove(b, e - b + 1);
    return lines;
}

QString sadeceRakam(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

} // namespace

QString AnalizGunBul(int Analiz, const QDate& Tarih, QDate& YilSira, const Ceviri& tr) {
    if (!Tarih.isValid() || Tarih <= QDate(1899, 12, 30) || Analiz < 0 || Analiz > 5) return {};
    const int y = Tarih.year(), m = Tarih.month();
    const QString Y = QString::number(y);
    switch (Analiz) {
    case 0:
        YilSira = Tarih;
        return QLocale().toString(Tarih, QLocale::ShortFormat);
    case 1: {
        analizgun::Tarih thu;
        const int w = analizgun::isoHafta({y, m, Tarih.day()}, &thu);
        YilSira = Tarih.addDays((6 - Tarih.dayOfWeek() + 7) % 7);   // the Saturday on or after
        return QString::number(thu.yil) + QLatin1Char('-') + ay2(thu.ay) + QLatin1Char('-') + QString::number(w) +
               QLatin1Char('.') + cevir(tr, QStringLiteral("Hafta"));
    }
    case 2:
        YilSira = QDate(y, m, Tarih.daysInMonth());
        return Y + QLatin1Char('-') + ay2(m);
    case 3: {
        const int q = (m - 1) / 3 + 1;
        YilSira = QDate(y, q * 3, 1);
        YilSira = QDate(y, q * 3, YilSira.daysInMonth());
        return Y + donem(q, tr);
    }
    case 4: {
        const int h = m <= 6 ? 1 : 2;
        YilSira = h == 1 ? QDate(y, 6, 30) : QDate(y, 12, 31);
        return Y + donem(h, tr);
    }
    default:
        YilSira = QDate(y, 12, 31);
        return Y;
    }
}

QString AnalizGunBulDB(const QString& Value, const Ceviri& tr) {
    if (Value.isEmpty()) return {};
    const QString yil = Value.mid(1, 4);
    switch (Value.at(0).unicode()) {
    case '0': {
        int y = 0, m = 0, d = 0;
        if (!sayi(yil, &y) || !sayi(Value.mid(5, 2), &m)) return {};
        if (!sayi(Value.mid(7, 2), &d)) d = 1;
        const QDate date(y, m, d);
        if (!date.isValid()) return {};
        return QLocale().toString(date, QStringLiteral("dd.MM.yyyy dddd"));
    }
    case '1': {
        const QString ay = ayAdi(Value.mid(7, 2), tr);
        if (ay.isEmpty()) return {};
        return QStringLiteral("%1-%2-%3.%4").arg(yil, ay, Value.mid(5, 2), cevir(tr, QStringLiteral("Hafta")));
    }
    case '2': {
        const QString ay = ayAdi(Value.mid(5, 2), tr);
        if (ay.isEmpty()) return {};
        return QStringLiteral("%1-%2").arg(yil, ay);
    }
    case '3':
    case '4': {
        const int son = Value.at(0) == QLatin1Char('3') ? 4 : 2;
        int n = 0;
        if (!sayi(Value.mid(5, 1), &n) || n < 1 || n > son) return {};
        return QStringLiteral("%1 - %2").arg(yil, cevir(tr, QString::number(n) + QString::fromUtf8(".Dönem")));
    }
    case '5':
        return yil;
    default:
        return {};
    }
}

namespace {
// The overlap's start and end, by the cases in their order; false when the
// intervals do not meet.
template <typename T>
bool kesisim(const T& b1, const T& e1, const T& b2, const T& e2, T* s, T* e) {
    if (b2 <= b1 && e2 >= b1 && e2 <= e1) { *s = b1; *e = e2; return true; }
    if (b2 >= b1 && e2 <= e1) { *s = b2; *e = e2; return true; }
    if (b2 >= b1 && b2 <= e1 && e2 >= e1) { *s = b2; *e = e1; return true; }
    if (b1 >= b2 && e1 <= e2) { *s = b1; *e = e1; return true; }
    return false;
}
} // namespace

long double KesisenSureExt(long double Baslangic1, long double Bitis1, long double Baslangic2, long double Bitis2) {
    long double s = 0, e = 0;
    if (!kesisim(Baslangic1, Bitis1, Baslangic2, Bitis2, &s, &e)) return 0;
    return std::fabs(e - s);
}

int KesisenSureInt(const QDateTime& Baslangic1, const QDateTime& Bitis1, const QDateTime& Baslangic2,
                   const QDateTime& Bitis2) {
    QDateTime s, e;
    if (!kesisim(Baslangic1, Bitis1, Baslangic2, Bitis2, &s, &e)) return 0;
    const qint64 ms = s.msecsTo(e);
    const qint64 sn = (std::llabs(ms) + 1) / 1000;
    return static_cast<int>(sn / 60);
}

bool IsNumeric(const QString& AValue) {
    qsizetype i = 0;
    const qsizetype n = AValue.size();
    while (i < n && AValue.at(i) == QLatin1Char(' ')) ++i;
    bool neg = false;
    if (i < n && (AValue.at(i) == QLatin1Char('+') || AValue.at(i) == QLatin1Char('-'))) {
        neg = AValue.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && AValue.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && AValue.at(i) == QLatin1Char('0') &&
               (AValue.at(i + 1) == QLatin1Char('x') || AValue.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    const QString digits = AValue.mid(i);
    if (digits.isEmpty()) return false;
    bool ok = false;
    if (base == 16) {
        digits.toULongLong(&ok, 16);   // hexadecimal may fill all 64 bits
    } else {
        const qint64 v = (neg ? QStringLiteral("-") + digits : digits).toLongLong(&ok, 10);
        Q_UNUSED(v);
    }
    return ok && std::all_of(digits.begin(), digits.end(), [base](QChar c) {
               return base == 16 ? QStringLiteral("0123456789abcdefABCDEF").contains(c) : c.isDigit();
           });
}

bool StrToBoolean(const QString& Str, const QString& TrueStr, const QString& FalseStr, bool Default) {
    if (Str == TrueStr) return true;
    if (Str == FalseStr) return false;
    return Default;
}

QString BooleanToStr(bool Bool, const QString& TrueStr, const QString& FalseStr) { return Bool ? TrueStr : FalseStr; }
int BooleanToInt(bool Bool, int TrueValue, int FalseValue) { return Bool ? TrueValue : FalseValue; }

bool IntToBoolean(int Bool, int TrueValue, int FalseValue, bool Default) {
    if (Bool == TrueValue) return true;
    if (Bool == FalseValue) return false;
    return Default;
}

bool StringEmpty(const QString& Text) {
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() <= ' '; });
}

QStringList SplitString(const QString& S, const QString& Delimiters) {
    if (S.isEmpty()) return {};
    QStringList r;
    QString cur;
    for (QChar c : S) {
        if (Delimiters.contains(c)) {
            r << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    r << cur;
    return r;
}

void StringListExtendedSort(QStringList& SList) {
    const QLocale loc;
    QList<std::pair<double, QString>> v;
    for (const QString& s : SList) {
        bool ok = false;
        const double d = loc.toDouble(s.trimmed(), &ok);
        if (!ok) throw DonusumHatasi("'" + s.toStdString() + "' is not a valid floating point value");
        v.append({d, s});
    }
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SList.clear();
    for (const auto& p : v) SList << p.second;
}

void SetStringArrayYuz(QString (&Dizi)[100], const QStringList& Degerler, bool Temizle) {
    if (Temizle)
        for (QString& s : Dizi) s.clear();
    for (const QString& d : Degerler) {
        for (QString& s : Dizi) {
            if (s.isEmpty()) {
                s = d;
                break;
            }
        }
    }
}

QString AdSoyadAyir(const QString& Str, qint16 DonusTipi) {
    const qsizetype p = Str.lastIndexOf(QLatin1Char(' '));
    if (p < 0) return {};
    return DonusTipi == 1 ? Str.left(p) : Str.mid(p + 1);
}

QString StringGetPart(const QString& Value, const QString& BlockName) {
    const QStringList lines = satirlar(Value);
    const qsizetype b = satirBul(lines, basIsaret(BlockName)), e = satirBul(lines, sonIsaret(BlockName));
    if (e < 0 || e < b) return {};
    return lines.mid(b + 1, e - b - 1).join(QStringLiteral("\r\n"));
}

QString StringDeletePart(const QString& Value, const QString& BlockName) { return metin(blokSil(Value, BlockName)); }

QString StringSetPart(const QString& OldValue, const QString& BlockName, const QString& BlockValue) {
    QStringList lines = blokSil(OldValue, BlockName);
    lines << basIsaret(BlockName) << BlockValue << sonIsaret(BlockName);
    return metin(lines);
}

void StringSaveToFile(const QString& Str, const QString& FileName) {
    QStringEncoder enc("windows-1254");
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + FileName + ": " + f.errorString()).toStdString());
    QByteArray data = enc.isValid() ? QByteArray(enc(metin(satirlar(Str)))) : metin(satirlar(Str)).toLatin1();
    if (f.write(data) != data.size())
        throw std::runtime_error(("cannot write " + FileName + ": " + f.errorString()).toStdString());
}

bool CheckTCNoA(const QString& TCNo) {
    if (TCNo.size() != 11 || !IsNumeric(TCNo)) return false;
    int d[12] = {0};
    for (int i = 0; i < 11; ++i) d[i + 1] = TCNo.at(i).isDigit() ? TCNo.at(i).digitValue() : 0;
    const int c10 = ((7 * (d[1] + d[3] + d[5] + d[7] + d[9]) - (d[2] + d[4] + d[6] + d[8])) % 10 + 10) % 10;
    int sum = 0;
    for (int i = 1; i <= 10; ++i) sum += d[i];
    return d[10] == c10 && d[11] == sum % 10;
}

QString CheckTCNoMesaji() {
    return QString::fromUtf8("Girilen TC No geçerli değildir.^M(Bu kontrol internet üzerinde yapılmamıştır.)");
}

QString CepTelHarfDuzelt(const QString& AStr) {
    static const QString from = QString::fromUtf8("ÇÖÜĞİŞçöüğış");
    static const QString to = QStringLiteral("COUGIScougis");
    QString s;
    for (QChar c : AStr) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') ||
            c == QLatin1Char('>'))
            c = QLatin1Char(' ');
        const qsizetype k = from.indexOf(c);
        s += k >= 0 ? to.at(k) : c;
    }
    static const QString amp = QStringLiteral("&#38;");
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) != QLatin1Char('&')) {
            r += s.at(i);
        } else if (s.mid(i, amp.size()) == amp) {
            r += amp;
            i += amp.size() - 1;
        } else {
            r += amp;
        }
    }
    return r;
}

QString CepTelKontrol(const QString& CepTel, bool TurkceAraYuz) {
    const QString gecersiz(12, QLatin1Char('?'));
    QString bosluksuz = CepTel;
    bosluksuz.remove(QLatin1Char(' '));
    if (bosluksuz.isEmpty()) return gecersiz;
    QString s = sadeceRakam(CepTel);
    if (!TurkceAraYuz) return s.isEmpty() ? gecersiz : s;
    if (s.size() > 5 && s.startsWith(QLatin1Char('5'))) s.prepend(QLatin1Char('0'));
    if (s.size() == 11 && s.startsWith(QLatin1String("05"))) {
        s = QLatin1Char('9') + s;
        return s.left(2) + QLatin1Char('-') + s.mid(2, 3) + QLatin1Char('-') + s.mid(5);
    }
    if (s.size() == 12 && s.startsWith(QLatin1String("905")))
        return s.left(2) + QLatin1Char('-') + s.mid(2, 3) + QLatin1Char('-') + s.mid(5);
    return gecersiz;
}

QString CepTelKontrolInt(const QString& aCepTel, const QString& aUlkeKodu) {
    QString bosluksuz = aCepTel;
    bosluksuz.remove(QLatin1Char(' '));
    if (bosluksuz.isEmpty()) return aCepTel;
    QString s = sadeceRakam(aCepTel);
    if (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return aUlkeKodu + s;
}

bool ValidateEMail(const QString& aMail) {
    QStringList adresler = aMail.split(QLatin1Char(';'));
    if (adresler.size() > 1 && adresler.last().trimmed().isEmpty()) adresler.removeLast();
    static const QString yasak = QString::fromUtf8(" äöüßşç[]():ğ");
    for (const QString& ham : adresler) {
        const QString a = ham.trimmed();
        if (a.isEmpty()) return false;
        const QString kucuk = a.toLower();
        if (std::any_of(yasak.begin(), yasak.end(), [&](QChar c) { return kucuk.contains(c); })) return false;
        if (a.contains(QChar(0x0131))) return false;
        const qsizetype at = a.indexOf(QLatin1Char('@'));
        if (at <= 0 || at == a.size() - 1 || a.indexOf(QLatin1Char('@'), at + 1) >= 0) return false;
        const QString alan = a.mid(at + 1);
        const qsizetype dot = alan.indexOf(QLatin1Char('.'));
        if (alan.size() <= 1 || dot <= 0 || dot == alan.size() - 1) return false;
    }
    return true;
}

long double StringSearchScoreBase(const QString& aSourceStr, const QString& aSearchStr) {
    const qsizetype n = aSearchStr.size();
    if (n == 0) return 100;
    qsizetype p = 0;       // next source index to look at (0-based)
    qsizetype prev = -1;   // 1-based position of the previous match; -1: none yet
    long double sum = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        const QChar c = aSearchStr.at(i - 1);
        const qsizetype found = aSourceStr.indexOf(c, p);
        if (found < 0) continue;
        const qsizetype j = found + 1;
        if (prev < 0) prev = j - 1;
        sum += c == QLatin1Char(' ') ? 1.0L : 1.0L / static_cast<long double>(j - prev);
        if ((i > 1 && aSearchStr.at(i - 2) == QLatin1Char(' ')) || (j > 1 && aSourceStr.at(j - 2) == QLatin1Char(' ')) ||
            (i == 1 && j == 1))
            sum += 1;
        prev = j;
        p = j;
    }
    return sum * 100 / n;
}

void StringSearchScoreList(const QStringList& aSourceList, QStringList& aDestList, const QString& aSearchSt,
                           long double aMinScore, int aFirstLine, QList<int>* kaynakSira) {
    aDestList.clear();
    if (kaynakSira) kaynakSira->clear();
    const QString search = trcase::upper(aSearchSt);
    struct Satir {
        int index;
        long double score;
    };
    QList<Satir> v;
    long double best = 0;
    for (int i = 0; i < aSourceList.size(); ++i) {
        // The score travels as its shortest text, as the list stores it.
        const QByteArray t = kisaMetin(StringSearchScoreBase(trcase::upper(aSourceList.at(i)), search)).toLatin1();
        long double sc = 0;
        std::from_chars(t.constData(), t.constData() + t.size(), sc);
        v.append({i, sc});
        best = std::max(best, sc);
    }
    if (aMinScore > 0) {
        const long double esik = aMinScore * std::max(best, 100.0L) / 100;
        v.removeIf([esik](const Satir& s) { return s.score < esik; });
    }
    std::stable_sort(v.begin(), v.end(), [](const Satir& a, const Satir& b) { return a.score > b.score; });
    if (aFirstLine > 0 && v.size() > aFirstLine) v.resize(aFirstLine);
    for (const Satir& s : v) {
        QString line = aSourceList.at(s.index);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0) line.truncate(eq);
        aDestList << line;
        if (kaynakSira) kaynakSira->append(s.index);
    }
}

} // namespace yardim
