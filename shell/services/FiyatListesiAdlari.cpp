#include "shell/services/FiyatListesiAdlari.h"

#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "core/util/ZtStorage.h"
#include "shell/services/Klasor.h"

#include <QComboBox>
#include <QFile>
#include <QStringDecoder>

QStringList FiyatListesiAdlari(const QStringList& Varsayilan) {
    QStringList adlar = Varsayilan;
    const QString dosya = DosyaBul(VeriIniDizini(), QStringLiteral("stkartozel.ini"));
    if (!QFile::exists(dosya)) return adlar;
    try {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) return adlar;
        // written by hand or by other programs: UTF-8 when it decodes as such, else Windows-1254
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(f.readAll()));
        f.close();
        TZtIniLines ini;
        if (utf8.hasError() ? !ini.LoadAnsi(dosya) : !ini.Load(dosya)) return adlar;
        QStringList anahtarlar;
        for (int i = 1; i <= 4; ++i) anahtarlar << QStringLiteral("LabelALIS%1_Caption").arg(i);
        for (int i = 1; i <= 4; ++i) anahtarlar << QStringLiteral("LabelSAT%1_Caption").arg(i);
        QList<bool> bulundu(anahtarlar.size(), false);
        for (const auto& [bolum, satirlar] : ini.AllSections())
            for (const auto& [anahtar, deger] : satirlar) {
                for (int i = 0; i < anahtarlar.size() && i < adlar.size(); ++i)
                    if (!bulundu[i] && !deger.isEmpty() && anahtar.compare(anahtarlar[i], Qt::CaseInsensitive) == 0) {
                        adlar[i] = deger;
                        bulundu[i] = true;
                    }
            }
    } catch (...) {
        // a file that cannot be read leaves the built-in names
        return Varsayilan;
    }
    return adlar;
}

void FiyatListesiAdlariniYaz(QComboBox& Combo) {
    // the built-in names, not the combo's: a form shown again loses a name the file no longer gives
    QStringList varsayilan;
    for (const char* a : {"Alış Fiyatı -1", "Alış Fiyatı -2", "Alış Fiyatı -3", "Alış Fiyatı -4", "Satış Fiyatı -1",
                          "Satış Fiyatı -2", "Satış Fiyatı -3", "Satış Fiyatı -4"}) {
        const QString m = QString::fromUtf8(a);
        varsayilan << (ZtGenel1 ? ZtGenel1->_(m) : m);
    }
    const QStringList adlar = FiyatListesiAdlari(varsayilan);
    for (int i = 0; i < adlar.size() && i < Combo.count(); ++i) Combo.setItemText(i, adlar[i]);
}
