/*
 * Seals small byte strings with AES-256-GCM under a key kept in a file. Both protect() and
 * unprotect() get the key through userKey(), which reads the file or makes it on first use. The
 * sealed form is nonce, ciphertext, tag, and both directions rely on these lengths. Trouble with
 * the key file throws, while data that fails the check gives nullopt.
 */
#include "platform/UserProtect.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace userprotect {

namespace {

constexpr int kKeyLen = 32;
constexpr int kNonceLen = 12;
constexpr int kTagLen = 16;

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// An empty result means the file could not be opened, which userKey() takes as not made yet; a
// file that opens but is unfit throws instead, so it is never replaced by a new key.
QByteArray readKey(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    int fd = ::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    // Checked on the open descriptor rather than the path, so the file checked is the file read.
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(QStringLiteral("key file %1 does not belong to the user").arg(path));
    }
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600); // never leave it readable by others
    QByteArray key(kKeyLen, Qt::Uninitialized);
    const ssize_t n = ::read(fd, key.data(), kKeyLen);
    ::close(fd);
    if (n != kKeyLen) fail(QStringLiteral("key file %1 is damaged").arg(path));
    return key;
}

QByteArray makeKey(const QString& path) {
    const QString dir = QFileInfo(path).absolutePath();
    // a folder made here is the user's alone; an existing one (a data folder
    // a server shares) keeps its mode
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir)) fail(QStringLiteral("cannot create %1").arg(dir));
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    QByteArray key(kKeyLen, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyLen) != 1) fail(QStringLiteral("no random bytes"));
    const QByteArray p = QFile::encodeName(path);
    // O_EXCL lets only one of several simultaneous callers create the file, and the mode applies
    // from the start, with no moment at which others could read it.
    int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return readKey(path); // made by someone else meanwhile
    const bool ok = ::write(fd, key.constData(), kKeyLen) == kKeyLen;
    ::close(fd);
    // A partly written file is removed, else later calls would find it damaged.
    if (!ok) {
        ::unlink(p.constData());
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    return key;
}

QByteArray userKey(const QString& path) {
    QByteArray key = readKey(path);
    return key.isEmpty() ? makeKey(path) : key;
}

// Frees the context on each way out, also when fail() throws; EVP_CIPHER_CTX_free() accepts null.
struct Ctx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~Ctx() { EVP_CIPHER_CTX_free(p); }
};

auto uc(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
auto uc(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

} // namespace

QString keyFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumora/user.key");
}

QByteArray protect(const QByteArray& plain) { return protect(plain, keyFilePath()); }

std::optional<QByteArray> unprotect(const QByteArray& sealed) { return unprotect(sealed, keyFilePath()); }

QByteArray protect(const QByteArray& plain, const QString& keyFile) {
    const QByteArray key = userKey(keyFile);
    // GCM does not pad, so the output is 28 bytes longer than the input: 5 bytes become 33.
    QByteArray out(kNonceLen + plain.size() + kTagLen, Qt::Uninitialized);
    // A new nonce for each call: GCM loses its protection when one repeats under the same key.
    if (RAND_bytes(uc(out), kNonceLen) != 1) fail(QStringLiteral("no random bytes"));
    Ctx c;
    int len = 0;
    // The order matters: the tag exists only after the final step.
    if (!c.p || EVP_EncryptInit_ex(c.p, EVP_aes_256_gcm(), nullptr, uc(key), uc(out)) != 1 ||
        EVP_EncryptUpdate(c.p, uc(out) + kNonceLen, &len, uc(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(c.p, uc(out) + kNonceLen + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.p, EVP_CTRL_GCM_GET_TAG, kTagLen, uc(out) + kNonceLen + plain.size()) != 1)
        fail(QStringLiteral("encryption failed"));
    return out;
}

std::optional<QByteArray> unprotect(const QByteArray& sealed, const QString& keyFile) {
    // Even empty data seals to 28 bytes, so anything shorter cannot come from protect().
    if (sealed.size() < kNonceLen + kTagLen) return std::nullopt;
    const QByteArray key = userKey(keyFile);
    const qsizetype n = sealed.size() - kNonceLen - kTagLen;
    QByteArray plain(n, Qt::Uninitialized);
    QByteArray tag = sealed.right(kTagLen);
    Ctx c;
    int len = 0;
    // The tag must be set before the final step, which compares it. Until that succeeds the bytes
    // in plain are unverified, so a failure returns none of them.
    if (!c.p || EVP_DecryptInit_ex(c.p, EVP_aes_256_gcm(), nullptr, uc(key), uc(sealed)) != 1 ||
        EVP_DecryptUpdate(c.p, uc(plain), &len, uc(sealed) + kNonceLen, int(n)) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.p, EVP_CTRL_GCM_SET_TAG, kTagLen, uc(tag)) != 1 ||
        EVP_DecryptFinal_ex(c.p, uc(plain) + len, &len) != 1)
        return std::nullopt;
    return plain;
}

} // namespace userprotect
