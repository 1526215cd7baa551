#include "core/util/DosyaKopya.h"

#include <QFile>
#include <QSaveFile>
#include <openssl/evp.h>
#include <memory>

bool DosyaYerineKopyala(const QString& Kaynak, const QString& Hedef) {
    QFile k(Kaynak);
    if (!k.open(QIODevice::ReadOnly)) return false;
    QSaveFile h(Hedef);
    // unbuffered: a write failing midway (a full disk) shows at once
    if (!h.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    QByteArray parca;
    while (!(parca = k.read(1 << 20)).isEmpty()) {
        if (h.write(parca) != parca.size()) {
            h.cancelWriting();
            return false;
        }
    }
    if (k.error() != QFileDevice::NoError) {
        h.cancelWriting();
        return false;
    }
    return h.commit();
}

QByteArray DosyaOzeti(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> c(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!c || EVP_DigestInit_ex(c.get(), EVP_sha256(), nullptr) != 1) return {};
    QByteArray parca;
    while (!(parca = f.read(1 << 20)).isEmpty())
        if (EVP_DigestUpdate(c.get(), parca.constData(), static_cast<size_t>(parca.size())) != 1) return {};
    if (f.error() != QFileDevice::NoError) return {};
    unsigned char o[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(c.get(), o, &n) != 1) return {};
    return QByteArray(reinterpret_cast<const char*>(o), static_cast<int>(n));
}
