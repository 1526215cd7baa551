/*
 * Keeps a report list as text lines in Satirlar, which the methods search directly, without a
 * parsed copy. A report line is file|description, with [def] in front for a default; lines
 * starting with [*] are settings. A report's own settings are tied to it by a hash of its file
 * name in the key. Yukle or Yap fills the lines, and Kaydet stores them.
 */
#include "reporting/engine/RaporListesi.h"

#include "core/util/TUtils.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace rapor {

namespace {
// Parsing cuts this prefix with left(5) and mid(5), so its length must stay five.
const QString kDef = QStringLiteral("[def]");
const QString kKey = QStringLiteral("[*]");
const QString kSecenek = QStringLiteral("[*]RAPORSECENEKLERINIGOSTER");
} // namespace

// Yap and Raporlar must build the same suffix. Changing the hash, or a report's file name, leaves
// settings already saved under the old key unfound.
QString RaporHash(const QString& Dosya) { return TUtils::MD5(Dosya); }

// Old lines are dropped first, so a failed open returns false with an empty list. An empty file
// also gives no lines, but returns true.
bool TRaporListesi::Yukle(const QString& Dosya) {
    Satirlar.clear();
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString text = TUtils::FromAnsi(f.readAll());
    Satirlar = text.split(QLatin1Char('\n'));
    for (QString& l : Satirlar)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!Satirlar.isEmpty() && Satirlar.last().isEmpty()) Satirlar.removeLast();
    return true;
}

void TRaporListesi::Kaydet(const QString& Dosya) const {
    QByteArray out;
    for (const QString& l : Satirlar) out += TUtils::ToAnsi(l) + "\r\n";
    QSaveFile f(Dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(Dosya).toStdString());
}

// The first exact match wins, and the value may contain "=" itself. A missing key and an empty
// value both return an empty string.
QString TRaporListesi::Deger(const QString& Anahtar) const {
    for (const QString& l : Satirlar) {
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq) == Anahtar) return l.mid(eq + 1);
    }
    return {};
}

// Replaces the first match in place, keeping the line order; an empty value deletes the line.
// Later duplicates of the key stay.
void TRaporListesi::DegerYaz(const QString& Anahtar, const QString& Deger) {
    for (qsizetype i = 0; i < Satirlar.size(); ++i) {
        const qsizetype eq = Satirlar[i].indexOf(QLatin1Char('='));
        if (eq < 0 || Satirlar[i].left(eq) != Anahtar) continue;
        if (Deger.isEmpty()) Satirlar.removeAt(i);
        else Satirlar[i] = Anahtar + QLatin1Char('=') + Deger;
        return;
    }
    if (!Deger.isEmpty()) Satirlar << Anahtar + QLatin1Char('=') + Deger;
}

// The text counts wherever it occurs, even with more text after it on the line.
bool TRaporListesi::SecenekleriGoster() const { return Satirlar.join(QStringLiteral("\r\n")).contains(kSecenek); }

QString TRaporListesi::VarsayilanRapor() const {
    for (const QString& l : Satirlar)
        if (l.left(5) == kDef) {
            const QString rest = l.mid(5);
            const qsizetype bar = rest.indexOf(QLatin1Char('|'));
            return bar >= 0 ? rest.left(bar) : rest;
        }
    return {};
}

// Only the first bar separates: "a|b|c" gives file "a" and description "b|c". Every [def] line is
// flagged, while VarsayilanRapor returns just the first.
QList<RaporSatiri> TRaporListesi::Raporlar() const {
    QList<RaporSatiri> out;
    for (const QString& l : Satirlar) {
        if (l.startsWith(kKey) || l.isEmpty()) continue;
        RaporSatiri r;
        QString rest = l;
        if (rest.left(5) == kDef) {
            r.Varsayilan = true;
            rest = rest.mid(5);
        }
        const qsizetype bar = rest.indexOf(QLatin1Char('|'));
        r.Dosya = bar >= 0 ? rest.left(bar) : rest;
        r.Aciklama = bar >= 0 ? rest.mid(bar + 1) : QString();
        const QString h = RaporHash(r.Dosya);
        r.Yazici = Deger(QStringLiteral("[*]PRINTER_") + h);
        r.Kopya = Deger(QStringLiteral("[*]COPY_") + h);
        r.DataGrup = Deger(QStringLiteral("[*]DATA_GRUP_") + h);
        r.DataTable = Deger(QStringLiteral("[*]DATA_TABLE_") + h);
        r.DataField = Deger(QStringLiteral("[*]DATA_FIELD_") + h);
        out << r;
    }
    return out;
}

TRaporListesi TRaporListesi::Yap(const QList<RaporSatiri>& Raporlar, bool SecenekleriGoster, const QString& Yazici,
                                 const QString& Kopya) {
    TRaporListesi l;
    for (const RaporSatiri& r : Raporlar) {
        l.Satirlar << (r.Varsayilan ? kDef : QString()) + r.Dosya + QLatin1Char('|') + r.Aciklama;
        const QString h = RaporHash(r.Dosya);
        // A key added here must also be read in Raporlar, or the setting is lost on loading.
        const std::pair<const char*, const QString*> keys[] = {{"[*]PRINTER_", &r.Yazici},
                                                               {"[*]COPY_", &r.Kopya},
                                                               {"[*]DATA_GRUP_", &r.DataGrup},
                                                               {"[*]DATA_TABLE_", &r.DataTable},
                                                               {"[*]DATA_FIELD_", &r.DataField}};
        for (const auto& [key, value] : keys)
            if (!value->isEmpty()) l.Satirlar << QString::fromLatin1(key) + h + QLatin1Char('=') + *value;
    }
    if (SecenekleriGoster) l.Satirlar << kSecenek;
    // These two are written even when empty. Deger compares whole keys, so "[*]PRINTER" never
    // matches a report's "[*]PRINTER_" key.
    l.Satirlar << QStringLiteral("[*]PRINTER=") + Yazici << QStringLiteral("[*]COPY=") + Kopya;
    return l;
}

} // namespace rapor
