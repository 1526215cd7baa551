/*
 * Backs up one or both databases of a company's year into a new folder, can prove the result by a
 * trial restore, and restores over the databases or into new files. The path helpers turn company,
 * year and time into folders, and YedekAl writes a manifest of sizes and digests that BilgiDenetle
 * later compares with the files. The restores do not call BilgiDenetle, so a caller that wants the
 * check runs it first. Progress goes through the service manager's onLine handler, which YedekAl
 * replaces for a while and has to put back. Failures found here are thrown as runtime errors with
 * a message for the user.
 */
#include "accessories/YedekIslemleri.h"

#include "core/util/DosyaBul.h"
#include "core/util/DosyaKopya.h"
#include "core/util/TextLines.h"
#include "platform/db/Connection.h"
#include "platform/db/ContentDigest.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <memory>
#include <tuple>
#include <stdexcept>

namespace yedek {

// Turns an engine line into the user's text: "gbak:writing table STOK" becomes "STOK tablosu
// yedekleniyor". A line that fits no rule gives an empty string, which YedekAl does not show.
QString ServisSatiri(const QString& Satir) {
    QString s = Satir.trimmed();
    if (s.startsWith(QLatin1String("gbak:"))) s = s.mid(5).trimmed();
    struct Kural {
        const char* desen;
        const char* metin;
    };
    // The first matching rule wins. The anchored patterns count on the prefix and the blanks being
    // cut off before. Further groups must stay non-capturing, as in the index rule, because only
    // group 1 goes into the text.
    static const Kural kurallar[] = {
        {R"(^writing table (\S+))", "%1 tablosu yedekleniyor"},
        {R"(^(\d+) records? written)", "%1 kayıt yedeklendi"},
        {R"(^restoring data for table (\S+))", "%1 tablosu geri yükleniyor"},
        {R"(^(\d+) records? restored)", "%1 kayıt geri yüklendi"},
        {R"(^(?:activating and creating deferred index|restoring index) (\S+))", "%1 dizini oluşturuluyor"},
        {R"(going home|closing file)", "Yedek dosyası kapatılıyor"},
    };
    for (const Kural& k : kurallar) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(k.desen)).match(s);
        if (!m.hasMatch()) continue;
        QString t = QString::fromUtf8(k.metin);
        // The closing rule has no group and its text no %1, so it is returned unchanged.
        return m.lastCapturedIndex() >= 1 ? t.arg(m.captured(1)) : t;
    }
    return {};
}

namespace {
std::runtime_error hata(const QString& m) { return std::runtime_error(m.toStdString()); }
// Cuts trailing slashes, so "D:/Yedek//" gives "D:/Yedek", but leaves a lone "/" as the root.
QString dizin(QString d) {
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
    return d;
}
} // namespace

// The company's own path counts only when VeriyoluKul is "1" and the path is not blank; otherwise
// VeriDizini is the root. For example "D:\Veri" with company 001 and year 2024 gives
// "D:/Veri/001/2024".
QString VeritabaniKlasoru(const QString& SirketKodu, const QString& VeriyoluKul, const QString& Veriyolu,
                          const QString& VeriDizini, int Yil) {
    QString kok = VeriyoluKul == QLatin1String("1") && !Veriyolu.trimmed().isEmpty() ? Veriyolu : VeriDizini;
    kok.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    return kok + SirketKodu + QLatin1Char('/') + QString::number(Yil);
}

QString VeritabaniDosyasi(const QString& Klasor, const QString& Ad) { return DosyaBul(Klasor, Ad.toUpper()); }

// The middle text is joined on outside the format strings, so its letters are not read as date or
// time fields. 5 March 2024, 14:07 gives "20240305ZtGenel._1407". Two backups within one minute
// get the same name, and YedekAl refuses the second because its folder exists.
QString ZamanDamgasi(const QDate& Tarih, const QTime& Saat) {
    return Tarih.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("ZtGenel._") +
           Saat.toString(QStringLiteral("HHmm"));
}

QString YedekKlasoru(const QString& Hedef, const QString& SirketKodu, int Yil, const QDate& Tarih,
                     const QTime& Saat) {
    return dizin(QString(Hedef).replace(QLatin1Char('\\'), QLatin1Char('/'))) + QLatin1Char('/') + SirketKodu +
           QLatin1Char('/') + QString::number(Yil) + QLatin1Char('/') + ZamanDamgasi(Tarih, Saat);
}

// The order of the lines is the file format: ProjeOku finds the end marker of the description and
// reads what follows by its distance from it. A new line can therefore only go at the end.
void ProjeYaz(const QString& Dosya, const TYedekProjesi& P) {
    QStringList l{P.Ad, P.Konum, ProjeAciklamaBasi};
    l << P.Aciklama << ProjeAciklamaSonu;
    l << (P.Sirket ? QStringLiteral("SIRKET_YEDEKLEME = EVET") : QStringLiteral("SIRKET_YEDEKLEME = HAYIR"));
    l << (P.Resim ? QStringLiteral("RESIM_YEDEKLEME = EVET") : QStringLiteral("RESIM_YEDEKLEME = HAYIR"));
    if (!P.Surum.isEmpty()) l << P.Surum;
    textlines::writeAnsi(Dosya, l);
}

// With one description line the end marker is at index 4, the two choices at 5 and 6 and the
// version at 7.
TYedekProjesi ProjeOku(const QString& Dosya) {
    bool ok = false;
    const QStringList l = textlines::readAnsi(Dosya, &ok);
    if (!ok) throw hata(QStringLiteral("%1 adlı proje dosyası okunamadı.").arg(Dosya));
    const qsizetype son = l.indexOf(ProjeAciklamaSonu);
    // Catches a file without the marker (-1) and one where the marker comes too early to leave
    // room for name and location.
    if (son < 2) throw hata(QStringLiteral("%1 geçerli bir yedekleme projesi değil.").arg(Dosya));
    TYedekProjesi p;
    p.Ad = l.value(0);
    p.Konum = l.value(1);
    for (qsizetype i = 2; i < son; ++i)
        if (!l[i].contains(QStringLiteral("*****-"))) p.Aciklama << l[i];
    // Only the exact text counts as yes. value() gives an empty string past the end, so a
    // shortened file reads as no.
    p.Sirket = l.value(son + 1) == QLatin1String("SIRKET_YEDEKLEME = EVET");
    p.Resim = l.value(son + 2) == QLatin1String("RESIM_YEDEKLEME = EVET");
    if (l.size() > 7) p.Surum = l.value(son + 3);
    return p;
}

// Date and time are written as the caller gives them, so their format is the caller's choice.
void DamgaYaz(const QString& VeritabaniKlasoru, const QString& Tarih, const QString& Saat) {
    textlines::writeAnsi(VeritabaniKlasoru + QLatin1Char('/') + DamgaDosyasi,
                         {QStringLiteral("SonYedekTarihi=") + Tarih, QStringLiteral("SonYedekSaati=") + Saat});
}

// Server "srv" with port "3050" becomes "srv/3050"; without a port it stays "srv", and without a
// server it stays empty even if a port is set. An empty user name becomes SYSDBA.
void ServisAyarla(db::ServiceManager& S, const db::Connection& Baglanti) {
    const QString sunucu = Baglanti.param(QStringLiteral("Server")).trimmed();
    const QString port = Baglanti.param(QStringLiteral("Port")).trimmed();
    S.server = sunucu.isEmpty() || port.isEmpty() ? sunucu : sunucu + QLatin1Char('/') + port;
    const QString k = Baglanti.param(QStringLiteral("User_Name"));
    S.user = k.isEmpty() ? QStringLiteral("SYSDBA") : k;
    S.password = Baglanti.param(QStringLiteral("Password"));
}

namespace {

// The ODS of a database as the engine's header statistics give it ("12.0").
QString odsSurumu(db::ServiceManager& S, const QString& Veritabani) {
    auto onceki = S.onLine;
    // The statistics lines are not progress, so the handler is taken off while they are read. An
    // engine error leaves the version empty and does not stop the backup.
    S.onLine = {};
    QString ods;
    try {
        for (const QString& l : S.databaseStatistics(Veritabani))
            if (l.contains(QStringLiteral("ODS version"))) ods = l.section(QStringLiteral("ODS version"), 1).trimmed();
    } catch (const db::Error&) {
    }
    S.onLine = onceki;
    return ods;
}

// The transaction is declared after the connection it uses, so it is destroyed first. Both
// pointers stay null when no verification is asked for.
struct Kaynak {
    QString dosya, yedek;
    std::unique_ptr<db::Connection> baglanti;
    std::unique_ptr<db::Transaction> an;  // the source as the backup begins
};

} // namespace

// Works in three passes: back up each database, verify each backup against its source, then close
// the sources and write the manifest. On failure the whole target folder is removed and the
// exception goes on to the caller.
void YedekAl(db::ServiceManager& S, const QString& DbKlasoru, const QString& YedekKlasoru, bool Sirket, bool Resim,
             const std::function<void(const QString&)>& Satir, const QString& ProgramSurumu, bool Dogrula) {
    const QString yil = VeritabaniDosyasi(DbKlasoru, YilDosyasi), resim = VeritabaniDosyasi(DbKlasoru, ResimDosyasi);
    if (Sirket && !QFileInfo::exists(yil))
        throw hata(DbKlasoru + QStringLiteral("/Lumora.FDB adlı veritabanı bulunamadı"));
    if (Resim && !QFileInfo::exists(resim))
        throw hata(DbKlasoru + QStringLiteral("/Resim.FDB adlı veritabanı bulunamadı"));
    // The folder has to be new, because the handler below deletes it with all its contents. For
    // that reason these checks stand before the try block.
    if (QFileInfo::exists(YedekKlasoru)) throw hata(QStringLiteral("Hedef dizin mevcut."));
    if (!QDir().mkpath(YedekKlasoru)) throw hata(YedekKlasoru + QStringLiteral(" dizini oluşturulamadı."));
    std::vector<Kaynak> kaynaklar;
    if (Sirket) kaynaklar.push_back({yil, YedekKlasoru + QLatin1Char('/') + YilYedegi, nullptr, nullptr});
    if (Resim) kaynaklar.push_back({resim, YedekKlasoru + QLatin1Char('/') + ResimYedegi, nullptr, nullptr});
    auto onceki = S.onLine;
    db::BackupOptions o;
    o.verbose = false;
    try {
        QStringList bilgi{QStringLiteral("Lumora yedek bilgisi"), QStringLiteral("Program\t") + ProgramSurumu};
        // A server that does not tell its version only costs the manifest this line.
        try {
            bilgi << QStringLiteral("Sunucu\t") + S.serverVersion();
        } catch (const db::Error&) {
        }
        for (Kaynak& k : kaynaklar) {
            // The snapshot starts before the backup and stays open until verification, so the
            // digest taken later still describes the source as it was at this point.
            if (Dogrula) {
                k.baglanti = std::make_unique<db::Connection>();
                S.openDatabase(*k.baglanti, k.dosya);
                db::TransactionOptions so;
                so.isolation = db::TransactionOptions::Snapshot;
                so.readOnly = true;
                k.an = std::make_unique<db::Transaction>(*k.baglanti, so);
                k.an->start();
            }
            // the engine's lines as the user reads them; the routine's own lines go to Satir as they are
            S.onLine = [&Satir](const QString& l) {
                if (const QString t = ServisSatiri(l); Satir && !t.isEmpty()) Satir(t);
            };
            S.backup(k.dosya, k.yedek, o);
            // The handler above refers to the Satir parameter, so it must not stay in the service
            // manager after this function ends.
            S.onLine = onceki;
            // a server on another computer writes where this one may not read: no manifest then
            if (S.remote() && !QFileInfo(k.yedek).isReadable()) {
                // From here on an empty list means no manifest: entries already collected are
                // dropped, later files add none, and nothing is written at the end.
                bilgi.clear();
                continue;
            }
            const QByteArray ozet = DosyaOzeti(k.yedek);
            if (ozet.isEmpty()) throw hata(k.yedek + QStringLiteral(" yedek dosyası okunamadı."));
            if (bilgi.isEmpty()) continue;
            // Tab-separated columns: the word Dosya, file name, size in bytes, digest in hex, ODS.
            // BilgiDenetle reads the first four by position.
            bilgi << QStringList{QStringLiteral("Dosya"), QFileInfo(k.yedek).fileName(),
                                 QString::number(QFileInfo(k.yedek).size()), QString::fromLatin1(ozet.toHex()),
                                 odsSurumu(S, k.dosya)}
                         .join(QLatin1Char('\t'));
        }
        for (Kaynak& k : kaynaklar) {
            if (!Dogrula) break;
            if (Satir) Satir(QStringLiteral("Yedek doğrulanıyor: ") + k.yedek);
            const auto kaynakta = db::contentDigest(*k.baglanti, k.an.get());
            // The trial copy lies in the backup folder. A leftover is removed first because the
            // restore may not replace a file, and the copy is deleted again after success and
            // after an engine error; other exceptions remove it together with the folder.
            const QString deneme = k.yedek + QStringLiteral(".dogrula");
            QFile::remove(deneme);
            std::map<QString, QByteArray> yedekte;
            try {
                db::RestoreOptions ro;
                ro.replace = false;
                ro.verbose = false;
                S.restore(k.yedek, deneme, ro);
                db::Connection c;
                S.openDatabase(c, deneme);
                yedekte = db::contentDigest(c);
                // The copy is closed before its file is deleted below.
                c.disconnect();
            } catch (const db::Error&) {
                QFile::remove(deneme);
                throw hata(k.yedek + QStringLiteral(" yedeği doğrulanamadı: yedek geri yüklenemiyor."));
            }
            QFile::remove(deneme);
            QStringList fark = db::contentDifferences(kaynakta, yedekte);
            if (!fark.isEmpty()) {
                // a change committed between this snapshot and the backup's own shows as a difference
                // of data: only a database that did not change meanwhile is held to every row
                db::Transaction simdi(*k.baglanti);
                simdi.start();
                // Compares the snapshot with the source as it is now. Any difference means that
                // others wrote meanwhile, and the stricter comparison is given up for this
                // database.
                const bool degisti = !db::contentDifferences(kaynakta, db::contentDigest(*k.baglanti, &simdi)).isEmpty();
                simdi.commit();
                if (degisti) {
                    // Procedures, triggers and entries found on one side only still count as
                    // failures. A table present in both with different rows is let through, while
                    // a table absent from the copy is not.
                    QStringList yapisal;
                    for (const QString& f : fark)
                        if (f.startsWith(QLatin1String("PROCEDURE ")) || f.startsWith(QLatin1String("TRIGGER ")) ||
                            !kaynakta.count(f) || !yedekte.count(f))
                            yapisal << f;
                    fark = yapisal;
                }
            }
            // The message names at most five differences and ends with an ellipsis when there are
            // more.
            if (!fark.isEmpty())
                throw hata(k.yedek + QStringLiteral(" yedeği doğrulanamadı: geri yüklenen kopya veritabanından farklı (") +
                           fark.mid(0, 5).join(QStringLiteral(", ")) + (fark.size() > 5 ? QStringLiteral(", …)") : QStringLiteral(")")));
        }
        for (Kaynak& k : kaynaklar) {
            // The transaction ends before its connection is closed.
            if (k.an && k.an->active()) k.an->commit();
            if (k.baglanti) k.baglanti->disconnect();
        }
        // Written last, so a manifest appears only after the backups, and the verification if
        // asked for, have succeeded.
        if (!bilgi.isEmpty()) textlines::write(YedekKlasoru + QLatin1Char('/') + BilgiDosyasi, bilgi);
    } catch (...) {
        // Also reached by exceptions from the Satir callback. Errors while closing the sources are
        // swallowed, so that the first exception is the one passed on.
        S.onLine = onceki;
        for (Kaynak& k : kaynaklar) {
            try {
                if (k.an && k.an->active()) k.an->rollback();
                if (k.baglanti) k.baglanti->disconnect();
            } catch (...) {
            }
        }
        QDir(YedekKlasoru).removeRecursively();
        throw;
    }
}

// Returns false when the folder has no manifest, so there is nothing to compare, and true when
// each requested file matches it. Any mismatch throws.
bool BilgiDenetle(const QString& YedekKlasoru, bool Sirket, bool Resim) {
    const QString dosya = DosyaBul(YedekKlasoru, BilgiDosyasi);
    if (!QFileInfo::exists(dosya)) return false;
    bool ok = false;
    const QStringList satirlar = textlines::read(dosya, &ok);
    if (!ok || satirlar.value(0) != QLatin1String("Lumora yedek bilgisi"))
        throw hata(QStringLiteral("Yedek dosyası bozuk: %1 okunamadı.").arg(dosya));
    QMap<QString, QStringList> dosyalar;
    for (const QString& l : satirlar) {
        const QStringList a = l.split(QLatin1Char('\t'));
        // The minimum of four columns is what allows b[2] and b[3] to be read below. Names are
        // keyed in upper case, so the case of a file name does not matter.
        if (a.value(0) == QLatin1String("Dosya") && a.size() >= 4) dosyalar.insert(a[1].toUpper(), a);
    }
    for (const auto& [iste, ad] : {std::pair{Sirket, YilYedegi}, std::pair{Resim, ResimYedegi}}) {
        if (!iste) continue;
        const QString f = DosyaBul(YedekKlasoru, ad);
        const QStringList b = dosyalar.value(ad.toUpper());
        if (b.isEmpty()) throw hata(QStringLiteral("Yedek dosyası bozuk: %1 yedek bilgisinde yok.").arg(f));
        if (!QFileInfo::exists(f)) throw hata(QStringLiteral("Yedek dosyası bozuk: %1 bulunamadı.").arg(f));
        // The size is compared first because it finds a shortened file without reading all of it.
        if (QFileInfo(f).size() != b[2].toLongLong())
            throw hata(QStringLiteral("Yedek dosyası bozuk: %1 dosyasının boyu %2 bayt, yedek alındığında %3 bayttı.")
                           .arg(f)
                           .arg(QFileInfo(f).size())
                           .arg(b[2]));
        if (QString::fromLatin1(DosyaOzeti(f).toHex()) != b[3].toLower())
            throw hata(QStringLiteral("Yedek dosyası bozuk: %1 dosyasının içeriği yedek alındığından beri değişmiş.").arg(f));
    }
    return true;
}

// Both databases go into one restoreReplacing call as a single list of jobs, not as two separate
// restores.
QString GeriYukle(db::ServiceManager& S, const QString& YedekKlasoru, const QString& DbKlasoru, bool Sirket, bool Resim,
                  const QString& FixFssCharSet) {
    std::vector<db::ServiceManager::RestoreJob> isler;
    if (Sirket) isler.push_back({DosyaBul(YedekKlasoru, YilYedegi), VeritabaniDosyasi(DbKlasoru, YilDosyasi)});
    if (Resim) isler.push_back({DosyaBul(YedekKlasoru, ResimYedegi), VeritabaniDosyasi(DbKlasoru, ResimDosyasi)});
    db::RestoreOptions o;
    o.fixFssCharSet = FixFssCharSet;
    return S.restoreReplacing(isler, o);
}

// "/veri/2024/ANA.FDB" with "deneme" gives "/veri/2024/ANA_deneme.FDB". Only the last suffix is
// split off, so other dots in the name stay.
QString YeniDosyaAdi(const QString& Veritabani, const QString& Ek) {
    const QFileInfo f(Veritabani);
    return f.path() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('_') + Ek + QLatin1Char('.') + f.suffix();
}

// Restores beside the existing databases and returns the new paths, the year database before the
// pictures.
QStringList YeniDosyayaGeriYukle(db::ServiceManager& S, const QString& YedekKlasoru, const QString& DbKlasoru,
                                 bool Sirket, bool Resim, const QString& Ek, const QString& FixFssCharSet) {
    QStringList yeni;
    db::RestoreOptions o;
    o.replace = false;  // never over a file of the server
    o.fixFssCharSet = FixFssCharSet;
    for (const auto& [iste, yedekAdi, dbAdi] :
         {std::tuple{Sirket, YilYedegi, YilDosyasi}, std::tuple{Resim, ResimYedegi, ResimDosyasi}}) {
        if (!iste) continue;
        const QString hedef = YeniDosyaAdi(VeritabaniDosyasi(DbKlasoru, dbAdi), Ek);
        const QStringList satirlar = S.restore(DosyaBul(YedekKlasoru, yedekAdi), hedef, o);
        // The engine's closing line is taken as proof that the backup was read to its end, so this
        // check needs the restore to return its output lines.
        if (satirlar.filter(QStringLiteral("going home")).isEmpty())
            throw hata(DosyaBul(YedekKlasoru, yedekAdi) + QStringLiteral(" yedek dosyası sonuna kadar okunamadı."));
        yeni << hedef;
    }
    return yeni;
}

} // namespace yedek
