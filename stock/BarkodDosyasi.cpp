/*
 * Builds the export lines from a dataset and writes them out in one go. BarkodSatirlari walks the
 * dataset and has BarkodSatiri format the current row; BarkodDosyasiYaz takes the finished lines,
 * so reading and writing do not mix.
 */
#include "stock/BarkodDosyasi.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace stok {

const char* const BarkodFiyatAlanlari[8] = {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4",
                                            "FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4"};

namespace {
QString alan(QString s) {
    for (QChar& c : s)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return s;
}
} // namespace

QString BarkodSatiri(db::DataSet& Liste, bool KontrolNo, int Fiyat, const QString& ParaSimge) {
    QString barkod = Liste.fieldByName(QStringLiteral("BARKODU")).asString();
    // An empty barcode stays empty here.
    if (KontrolNo) barkod.chop(1);
    QString satir = alan(barkod) + QLatin1Char('|') + alan(Liste.fieldByName(QStringLiteral("CINSI")).asString()) +
                    QLatin1Char('|');
    // An index outside 0 to 7 gives the short line of two fields.
    if (Fiyat >= 0 && Fiyat < 8)
        satir += alan(Liste.fieldByName(QLatin1String(BarkodFiyatAlanlari[Fiyat])).displayText()) + QLatin1Char('|') +
                 alan(ParaSimge) + QLatin1Char('|');
    return satir;
}

QStringList BarkodSatirlari(db::DataSet& Liste, bool KontrolNo, int Fiyat, const QString& ParaSimge,
                            const std::function<void(int)>& Adim) {
    QStringList r;
    // The walk moves the caller's cursor and leaves it at the end.
    for (Liste.first(); !Liste.eof(); Liste.next()) {
        r << BarkodSatiri(Liste, KontrolNo, Fiyat, ParaSimge);
        if (Adim) Adim(int(r.size()));
    }
    return r;
}

QString BarkodDosyasiYaz(const QString& Yol, const QStringList& Satirlar) {
    QStringEncoder kod("windows-1254");
    QByteArray veri;
    for (const QString& s : Satirlar) veri += kod(s + QStringLiteral("\r\n"));
    QSaveFile dosya(Yol);
    // A failed step skips commit, without which QSaveFile leaves the old file in place. The
    // question mark stands in for a missing reason, as an empty result would mean success.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit())
        return dosya.errorString().isEmpty() ? QStringLiteral("?") : dosya.errorString();
    return {};
}

} // namespace stok
