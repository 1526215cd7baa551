/*
 * Checks the body of a barcode, fills EAN and UPC bodies with zeros to their length and adds the
 * check digit or character of the kind. BarkodOlustur changes Barkod only after the checks have
 * passed, so a refused body comes back as it was. The EAN and UPC check functions need a body
 * already padded, since their weights go by position.
 */
#include "stock/Barkod.h"

#include "core/general/ZtGenel.h"

namespace {

// A character's place is its value in the modulo-43 sum, so the order must stay.
const QString kCode39 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

bool rakamlar(const QString& s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool hata(const char* mesaj) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(QString::fromUtf8(mesaj)));
    return false;
}

// Weights 3 and 1 from the left: Ilk3 says whether the first digit weighs 3.
QChar agirlikli(const QString& d, bool ilk3) {
    int sum = 0;
    for (int i = 0; i < d.size(); ++i) {
        const int v = d[i].digitValue();
        sum += ((i % 2 == 0) == ilk3) ? 3 * v : v;
    }
    // 123456789012 as EAN sums to 26 + 3 * 22 = 92 and gives 8; the outer remainder turns a 10
    // into 0.
    return QChar('0' + (10 - sum % 10) % 10);
}

} // namespace

// EAN: positions 2, 4 ... (even, counted from 1) weigh 3.
QChar Ean13CheckDigit(const QString& d) { return agirlikli(d, false); }
// UPC-A: positions 1, 3 ... weigh 3.
QChar UpcACheckDigit(const QString& d) { return agirlikli(d, true); }

QChar Code39CheckChar(const QString& t) {
    int sum = 0;
    for (const QChar c : t) {
        const qsizetype v = kCode39.indexOf(c);
        if (v < 0) return {};
        sum += int(v);
    }
    // AB gives 10 + 11 = 21, the letter L.
    return kCode39[sum % 43];
}

bool BarkodOlustur(qint16 Tur, const QString& UlkeKodu, QString& Barkod, bool CheckDigit) {
    switch (Tur) {
    case 0: return true;
    case 1: {
        if (Barkod.size() + UlkeKodu.size() > 12) return hata("EAN maximum 12 karakterden oluşabilir!...");
        // The prefix goes into the digits too: with a check digit asked, a
        // letter there would give no check digit at all.
        if (!rakamlar(Barkod) || (CheckDigit && !rakamlar(UlkeKodu)))
            return hata("EAN barkod sistemi sadece nümerik olarak kullanılabilir.");
        // The zeros go between prefix and body: 869 and 123 give 869000000123.
        QString govde = UlkeKodu + QString(12 - UlkeKodu.size() - Barkod.size(), QLatin1Char('0')) + Barkod;
        if (CheckDigit) {
            // The digit is computed from all 12 digits before the leading zero goes; dropping it
            // first would shift the weights. 123 without a prefix ends as 000000001236, 12
            // characters.
            const QChar c = Ean13CheckDigit(govde);
            if (govde.startsWith(QLatin1Char('0'))) govde.remove(0, 1);
            govde += c;
        }
        Barkod = govde;
        return true;
    }
    case 2: {
        if (Barkod.size() > 11) return hata("UPC maximum 11 karakterden oluşabilir!...");
        if (!rakamlar(Barkod)) return hata("UPC barkod sistemi sadece nümerik olarak kullanılabilir.");
        QString govde = QString(11 - Barkod.size(), QLatin1Char('0')) + Barkod;
        if (CheckDigit) govde += UpcACheckDigit(govde);
        Barkod = govde;
        return true;
    }
    case 3: {
        if (!CheckDigit) return true;
        const QChar c = Code39CheckChar(Barkod);
        if (c.isNull()) return hata("Code39 barkod sisteminde kullanılamayan karakter var.");
        Barkod += c;
        return true;
    }
    default: return false;
    }
}
