#pragma once
// The report list file of a document kind: report lines ("[def]" marks the
// default; file "|" description), each followed by its settings lines keyed by
// the report's hash, then the chooser marker and the default printer and
// copies. Windows-1254 text, lines ended by CR LF.
#include <QList>
#include <QString>
#include <QStringList>

namespace rapor {

// The key of a report: MD5 over the file name's Windows-1254 bytes, exactly as
// written in the list, in 32 upper-case hexadecimal digits.
QString RaporHash(const QString& Dosya);

struct RaporSatiri {
    QString Dosya, Aciklama;
    bool Varsayilan = false;
    QString Yazici, Kopya, DataGrup, DataTable, DataField; // empty: not written
};

class TRaporListesi {
public:
    QStringList Satirlar;

    // false when the file does not exist or cannot be read.
    bool Yukle(const QString& Dosya);
    // Writes the lines; throws std::runtime_error when the file cannot be written.
    void Kaydet(const QString& Dosya) const;

    // The value of the first "Anahtar=value" line; empty when none.
    QString Deger(const QString& Anahtar) const;
    // Sets the first "Anahtar=" line, or appends one; an empty value removes it.
    void DegerYaz(const QString& Anahtar, const QString& Deger);
    // "[*]RAPORSECENEKLERINIGOSTER" anywhere in the text.
    bool SecenekleriGoster() const;
    // The file of the first "[def]" line (the text before "|"); empty when none.
    QString VarsayilanRapor() const;
    QList<RaporSatiri> Raporlar() const;

    // The lines of a list as the editor writes them.
    static TRaporListesi Yap(const QList<RaporSatiri>& Raporlar, bool SecenekleriGoster, const QString& Yazici,
                             const QString& Kopya);
};

} // namespace rapor
