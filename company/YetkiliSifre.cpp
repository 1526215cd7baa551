/*
 * Keeps one password as a salted PBKDF2 line in a file and checks entries against it.
 * SifreOzetiUret builds the line; ozetEslesir takes it apart and repeats the hash with the salt
 * and round count found in it. YetkiliSifreDogrula creates a missing file through YetkiliSifreYaz
 * before it reads, so the first check already runs against a stored line.
 */
#include "company/YetkiliSifre.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <cstdio>
#include <stdexcept>

namespace {

// Written into each new line, so a changed count leaves stored hashes usable: they are checked
// with their own. A changed kOzetBoyu would instead make every stored line count as damaged.
constexpr int kTur = 200000;
constexpr int kTuzBoyu = 16, kOzetBoyu = 32;
const QByteArray kBicim = "pbkdf2-sha256";

[[noreturn]] void hata(const QString& m) { throw std::runtime_error(m.toStdString()); }

QByteArray ozet(const QString& sifre, const QByteArray& tuz, int tur) {
    const QByteArray s = sifre.toUtf8();
    QByteArray o(kOzetBoyu, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(s.constData(), int(s.size()), reinterpret_cast<const unsigned char*>(tuz.constData()),
                          int(tuz.size()), tur, EVP_sha256(), kOzetBoyu,
                          reinterpret_cast<unsigned char*>(o.data())) != 1)
        hata(QStringLiteral("Şifre özeti hesaplanamadı."));
    return o;
}

} // namespace

QString YetkiliSifreDosyasi(const QString& VeriDizini) {
    QString d = VeriDizini;
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    return d + YetkiliSifreDosyaAdi;
}

QString SifreOzetiUret(const QString& Sifre) {
    QByteArray tuz(kTuzBoyu, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(tuz.data()), kTuzBoyu) != 1)
        hata(QStringLiteral("Rastgele tuz üretilemedi."));
    // Neither digits nor hex hold a colon, so splitting gives four parts back. The length is
    // 13+1+6+1+32+1+64 = 118.
    return QString::fromLatin1(kBicim + ':' + QByteArray::number(kTur) + ':' + tuz.toHex() + ':' +
                               ozet(Sifre, tuz, kTur).toHex());
}

namespace {
// -1: not a hash line; else whether it matches.
int ozetEslesir(const QByteArray& satir, const QString& Sifre) {
    const QList<QByteArray> p = satir.trimmed().split(':');
    bool ok = false;
    const int tur = p.size() == 4 ? p[1].toInt(&ok) : 0;
    const QByteArray tuz = p.size() == 4 ? QByteArray::fromHex(p[2]) : QByteArray();
    const QByteArray beklenen = p.size() == 4 ? QByteArray::fromHex(p[3]) : QByteArray();
    if (p.size() != 4 || p[0] != kBicim || !ok || tur < 1 || tuz.isEmpty() || beklenen.size() != kOzetBoyu)
        return -1;
    const QByteArray o = ozet(Sifre, tuz, tur);
    // The comparison takes the same time wherever the bytes differ; equal lengths were ensured
    // above.
    return CRYPTO_memcmp(o.constData(), beklenen.constData(), kOzetBoyu) == 0 ? 1 : 0;
}
} // namespace

bool SifreOzetiDogrula(const QString& Ozet, const QString& Sifre) { return ozetEslesir(Ozet.toLatin1(), Sifre) == 1; }

void YetkiliSifreYaz(const QString& Dosya, const QString& Sifre) {
    const QByteArray satir = SifreOzetiUret(Sifre).toLatin1() + '\n';
    // Made owner-only from the start, then moved over the old file in one step.
    const QString gecici = Dosya + QStringLiteral(".yeni");
    // NewOnly refuses an existing file, so a leftover of an interrupted write has to go first.
    QFile::remove(gecici);
    QFile f(gecici);
    const bool yazildi = f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                         f.write(satir) == satir.size() && f.flush();
    f.close();
    // rename replaces an existing target, which QFile::rename refuses to do. After a short write
    // it is not called, so the old file stays.
    if (!yazildi || ::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(Dosya).constData()) != 0) {
        QFile::remove(gecici);
        hata(QStringLiteral("Yetkili şifre dosyası yazılamadı: %1").arg(Dosya));
    }
}

bool YetkiliSifreDogrula(const QString& Dosya, const QString& Sifre, const QString& IlkSifre) {
    if (!QFile::exists(Dosya)) YetkiliSifreYaz(Dosya, IlkSifre);
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) hata(QStringLiteral("Yetkili şifre dosyası okunamadı: %1").arg(Dosya));
    const int e = ozetEslesir(f.readAll(), Sifre);
    // A damaged file is reported as an error, not as a wrong password, and is not replaced with
    // IlkSifre.
    if (e < 0) hata(QStringLiteral("Yetkili şifre dosyası bozuk: %1").arg(Dosya));
    return e == 1;
}
