#include "shell/GenelRutinler.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/D_Genel.h"
#include "ui/controls/JvCalcEdit.h"

#include <QFileInfo>

std::function<bool(const QString& Dosya)> SesOynatici;

namespace {

QString literal(const QString& s) {
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

} // namespace

void SesCal(const QString& Bayrak, const QString& Dosya) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return;
    const db::Field* kullan = D_Genel->Ayar_Ds.findField(QStringLiteral("SES_KULLAN"));
    if (!kullan || kullan->asString() != QLatin1String("1") || Bayrak != QLatin1String("1")) return;
    if (!QFileInfo::exists(Dosya) || !SesOynatici) return;
    try {
        SesOynatici(Dosya);
    } catch (...) {
        // playback errors are never reported
    }
}

QString NoktaliSayiYaz(double Deger) {
    // QString::number is locale-independent: "." whatever the system uses
    return QString::number(Deger, 'g', 15);
}

QString TurkceKarakterCevir(const QString& Metin) {
    static const QString tr = QString::fromUtf8("ÇÖÜĞİŞçöüğış"), lat = QStringLiteral("COUGIScougis");
    QString r = Metin;
    for (QChar& c : r)
        if (const qsizetype i = tr.indexOf(c); i >= 0) c = lat[i];
    return r;
}

QString SMSKarakterDuzelt(const QString& Metin) {
    QString r = TurkceKarakterCevir(Metin);
    for (QChar& c : r)
        if (c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') ||
            c == QLatin1Char('>'))
            c = QLatin1Char(' ');
    return r;
}

QString KisayolHarfiSil(const QString& Baslik) {
    QString r = Baslik;
    if (const qsizetype i = r.indexOf(QLatin1Char('&')); i >= 0) r.remove(i, 1);
    return r;
}

bool NTPlatformu() { return true; }

QString UnvanAdSoyad(db::DataSet& Ds, bool IkiSatir) {
    if (!Ds.active()) return {};
    auto v = [&Ds](const char* n) {
        const db::Field* f = Ds.findField(QString::fromLatin1(n));
        return f ? f->asString() : QString();
    };
    const QString unvan = v("UNVANI"), adi = v("ADI"), adSoyad = adi + QLatin1Char(' ') + v("SOYADI");
    if (IkiSatir && !unvan.isEmpty() && !adi.isEmpty()) return unvan + QStringLiteral("\r\n") + adSoyad;
    return unvan.isEmpty() ? adSoyad : unvan;
}

void FormatMaskeHazirla(QString& DisplayFormat, QString& EditFormat, int& Ondalik, int N) {
    Ondalik = N;
    const QString z = QStringLiteral("00000").left(qBound(0, N, 5));
    DisplayFormat = QStringLiteral(",0.") + z + QStringLiteral(";-,0.") + z;
    EditFormat = QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

QString KayitBilgiFiltresi(QString Kaydeden, QString Duzenleyen, QString Onay, bool KutuGorunur, bool KutuIsaretli) {
    for (QString* s : {&Kaydeden, &Duzenleyen, &Onay})
        if (s->isEmpty()) *s = QStringLiteral(" ");
    const QString bos = QStringLiteral(" ");
    QString r;
    if (Kaydeden != bos) r += QStringLiteral("\r\n AND UPPERTR(KAYDEDEN)=") + literal(TZtGenelCmp::ZtUpperCase(Kaydeden));
    if (Duzenleyen != bos)
        r += QStringLiteral("\r\n AND UPPERTR(DUZENLEYEN)=") + literal(TZtGenelCmp::ZtUpperCase(Duzenleyen));
    if (Onay != bos) {
        const QString degisti = QString::fromUtf8("Değişti");
        r += QStringLiteral("\r\n");
        if (KutuGorunur) r += (KutuIsaretli ? QStringLiteral(" AND ONAY_KODU<>") : QStringLiteral(" AND ONAY_KODU=")) + literal(Onay);
        else if (Onay == QLatin1String("Onaylananlar"))
            r += QStringLiteral(" AND ONAY_KODU IS NOT NULL AND ONAY_KODU<>") + literal(degisti);
        else if (Onay == QLatin1String("Onaylanmayanlar")) r += QStringLiteral(" AND ONAY_KODU IS NULL");
        else if (Onay == QString::fromUtf8("Değişenler")) r += QStringLiteral(" AND ONAY_KODU=") + literal(degisti);
        else if (Onay != QLatin1String("Elle Kod Gir")) r += QStringLiteral(" AND ONAY_KODU=") + literal(Onay);
    }
    return r;
}

void UcSifirEkle(TJvDBCalcEdit& Edit, const QList<int>& Taglar) {
    if (!Taglar.contains(Edit.property("Tag").toInt())) return;
    db::DataSet* ds = Edit.DataSource() ? Edit.DataSource()->dataSet() : nullptr;
    if (!ds || !ds->active()) return;
    if (!Edit.FDataLink.edit()) return;
    Edit.SetValue(Edit.Value() * 1000);
    Edit.FDataLink.modify();
    Edit.setCursorPosition(Edit.text().length());
}
