#include "accessories/YedekIslemleri.h"

#include "core/util/DosyaBul.h"
#include "core/util/TextLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace yedek {

namespace {
std::runtime_error hata(const QString& m) { return std::runtime_error(m.toStdString()); }
QString dizin(QString d) {
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
    return d;
}
} // namespace

QString VeritabaniKlasoru(const QString& SirketKodu, const QString& VeriyoluKul, const QString& Veriyolu,
                          const QString& VeriDizini, int Yil) {
    QString kok = VeriyoluKul == QLatin1String("1") && !Veriyolu.trimmed().isEmpty() ? Veriyolu : VeriDizini;
    kok.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    return kok + SirketKodu + QLatin1Char('/') + QString::number(Yil);
}

QString VeritabaniDosyasi(const QString& Klasor, const QString& Ad) { return DosyaBul(Klasor, Ad.toUpper()); }

QString ZamanDamgasi(const QDate& Tarih, const QTime& Saat) {
    return Tarih.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("ZtGenel._") +
           Saat.toString(QStringLiteral("HHmm"));
}

QString YedekKlasoru(const QString& Hedef, const QString& SirketKodu, int Yil, const QDate& Tarih,
                     const QTime& Saat) {
    return dizin(QString(Hedef).replace(QLatin1Char('\\'), QLatin1Char('/'))) + QLatin1Char('/') + SirketKodu +
           QLatin1Char('/') + QString::number(Yil) + QLatin1Char('/') + ZamanDamgasi(Tarih, Saat);
}

void ProjeYaz(const QString& Dosya, const TYedekProjesi& P) {
    QStringList l{P.Ad, P.Konum, ProjeAciklamaBasi};
    l << P.Aciklama << ProjeAciklamaSonu;
    l << (P.Sirket ? QStringLiteral("SIRKET_YEDEKLEME = EVET") : QStringLiteral("SIRKET_YEDEKLEME = HAYIR"));
    l << (P.Resim ? QStringLiteral("RESIM_YEDEKLEME = EVET") : QStringLiteral("RESIM_YEDEKLEME = HAYIR"));
    if (!P.Surum.isEmpty()) l << P.Surum;
    textlines::writeAnsi(Dosya, l);
}

TYedekProjesi ProjeOku(const QString& Dosya) {
    bool ok = false;
    const QStringList l = textlines::readAnsi(Dosya, &ok);
    if (!ok) throw hata(QStringLiteral("%1 adlı proje dosyası okunamadı.").arg(Dosya));
    const qsizetype son = l.indexOf(ProjeAciklamaSonu);
    if (son < 2) throw hata(QStringLiteral("%1 geçerli bir yedekleme projesi değil.").arg(Dosya));
    TYedekProjesi p;
    p.Ad = l.value(0);
    p.Konum = l.value(1);
    for (qsizetype i = 2; i < son; ++i)
        if (!l[i].contains(QStringLiteral("*****-"))) p.Aciklama << l[i];
    p.Sirket = l.value(son + 1) == QLatin1String("SIRKET_YEDEKLEME = EVET");
    p.Resim = l.value(son + 2) == QLatin1String("RESIM_YEDEKLEME = EVET");
    if (l.size() > 7) p.Surum = l.value(son + 3);
    return p;
}

void DamgaYaz(const QString& VeritabaniKlasoru, const QString& Tarih, const QString& Saat) {
    textlines::writeAnsi(VeritabaniKlasoru + QLatin1Char('/') + DamgaDosyasi,
                         {QStringLiteral("SonYedekTarihi=") + Tarih, QStringLiteral("SonYedekSaati=") + Saat});
}

void ServisAyarla(db::ServiceManager& S, const db::Connection& Baglanti) {
    const QString sunucu = Baglanti.param(QStringLiteral("Server")).trimmed();
    const QString port = Baglanti.param(QStringLiteral("Port")).trimmed();
    S.server = sunucu.isEmpty() || port.isEmpty() ? sunucu : sunucu + QLatin1Char('/') + port;
    const QString k = Baglanti.param(QStringLiteral("User_Name"));
    S.user = k.isEmpty() ? QStringLiteral("SYSDBA") : k;
    S.password = Baglanti.param(QStringLiteral("Password"));
}

void YedekAl(db::ServiceManager& S, const QString& DbKlasoru, const QString& YedekKlasoru, bool Sirket, bool Resim,
             const std::function<void(const QString&)>& Satir) {
    const QString yil = VeritabaniDosyasi(DbKlasoru, YilDosyasi), resim = VeritabaniDosyasi(DbKlasoru, ResimDosyasi);
    if (Sirket && !QFileInfo::exists(yil))
        throw hata(DbKlasoru + QStringLiteral("/Lumora.FDB adlı veritabanı bulunamadı"));
    if (Resim && !QFileInfo::exists(resim))
        throw hata(DbKlasoru + QStringLiteral("/Resim.FDB adlı veritabanı bulunamadı"));
    if (QFileInfo::exists(YedekKlasoru)) throw hata(QStringLiteral("Hedef dizin mevcut."));
    if (!QDir().mkpath(YedekKlasoru)) throw hata(YedekKlasoru + QStringLiteral(" dizini oluşturulamadı."));
    auto onceki = S.onLine;
    S.onLine = Satir;
    db::BackupOptions o;
    o.verbose = false;
    try {
        if (Sirket) S.backup(yil, YedekKlasoru + QLatin1Char('/') + YilYedegi, o);
        if (Resim) S.backup(resim, YedekKlasoru + QLatin1Char('/') + ResimYedegi, o);
    } catch (...) {
        S.onLine = onceki;
        QDir(YedekKlasoru).removeRecursively();
        throw;
    }
    S.onLine = onceki;
}

void GeriYukle(db::ServiceManager& S, const QString& YedekKlasoru, const QString& DbKlasoru, bool Sirket, bool Resim,
               const QString& FixFssCharSet) {
    std::vector<db::ServiceManager::RestoreJob> isler;
    if (Sirket) isler.push_back({DosyaBul(YedekKlasoru, YilYedegi), VeritabaniDosyasi(DbKlasoru, YilDosyasi)});
    if (Resim) isler.push_back({DosyaBul(YedekKlasoru, ResimYedegi), VeritabaniDosyasi(DbKlasoru, ResimDosyasi)});
    db::RestoreOptions o;
    o.fixFssCharSet = FixFssCharSet;
    S.restoreReplacing(isler, o);
}

} // namespace yedek
