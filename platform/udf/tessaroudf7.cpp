// TessaroUDF7: protection of stored service passwords.
//
// ENDECRYPT(text, key): a positive key protects the text, the same key
// negated restores it. Protection is AES-256-GCM under a key derived (HMAC-
// SHA256) from the caller's integer key and a random secret kept in the key
// file beside this library, made on first use and readable only by its
// owner. The protected form is "1" + base64url(nonce | ciphertext | tag),
// so it fits the declared CSTRING(100) for texts of up to kMaxPlain bytes.
//
// Outcomes: an empty text stays empty either way; NULL gives NULL; a wrong
// key, a tampered or foreign text gives NULL. A text that is too long, a key
// of 0 or a missing secret cannot be protected: the function then returns a
// result longer than its declaration, which makes the engine fail the
// statement with a string truncation error instead of storing anything.
#include "udf_common.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxResult = 100;   // CSTRING(100)
constexpr std::size_t kNonce = 12, kTag = 16, kSecret = 32;
constexpr std::size_t kMaxPlain = 46;     // 1 + base64(12 + 46 + 16) = 100
constexpr char kVersion = '1';
constexpr const char* kKeyFileName = "TessaroUDF7.key";

using Secret = std::array<unsigned char, kSecret>;

// Folder of this library, from its own address.
std::string libraryFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&libraryFolder), &info) || !info.dli_fname) return {};
    std::string p = info.dli_fname;
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

bool readAll(int fd, unsigned char* buf, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, buf + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool writeAll(int fd, const unsigned char* buf, std::size_t n) {
    std::size_t put = 0;
    while (put < n) {
        ssize_t r = ::write(fd, buf + put, n - put);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        put += static_cast<std::size_t>(r);
    }
    return true;
}

bool readSecret(const std::string& path, Secret* out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              st.st_size == static_cast<off_t>(kSecret) && readAll(fd, out->data(), kSecret);
    ::close(fd);
    return ok;
}

// Makes the key file with a fresh random secret. The file is written under a
// temporary name and linked into place, so a concurrent first use by another
// process finds either no file or a whole one.
bool createSecret(const std::string& path) {
    Secret s;
    if (RAND_bytes(s.data(), static_cast<int>(s.size())) != 1) return false;
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = writeAll(fd, s.data(), s.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::link(tmp.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
    ::unlink(tmp.c_str());
    OPENSSL_cleanse(s.data(), s.size());
    return ok;
}

std::mutex secretMutex;
bool secretLoaded = false;
Secret secret;

bool loadSecret(Secret* out) {
    std::lock_guard<std::mutex> lock(secretMutex);
    if (!secretLoaded) {
        const std::string folder = libraryFolder();
        if (folder.empty()) return false;
        const std::string path = folder + "/" + kKeyFileName;
        if (!readSecret(path, &secret)) {
            if (errno != ENOENT || !createSecret(path) || !readSecret(path, &secret)) return false;
        }
        secretLoaded = true;
    }
    *out = secret;
    return true;
}

bool deriveKey(unsigned key, Secret* out) {
    Secret s;
    if (!loadSecret(&s)) return false;
    unsigned char msg[14] = {'E', 'N', 'D', 'E', 'C', 'R', 'Y', 'P', 'T', 0};
    msg[10] = static_cast<unsigned char>(key >> 24);
    msg[11] = static_cast<unsigned char>(key >> 16);
    msg[12] = static_cast<unsigned char>(key >> 8);
    msg[13] = static_cast<unsigned char>(key);
    unsigned len = 0;
    const bool ok = HMAC(EVP_sha256(), s.data(), static_cast<int>(s.size()), msg, sizeof msg, out->data(), &len) &&
                    len == kSecret;
    OPENSSL_cleanse(s.data(), s.size());
    return ok;
}

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string b64encode(const unsigned char* p, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; i += 3) {
        unsigned v = static_cast<unsigned>(p[i]) << 16;
        if (i + 1 < n) v |= static_cast<unsigned>(p[i + 1]) << 8;
        if (i + 2 < n) v |= p[i + 2];
        r += kB64[(v >> 18) & 63];
        r += kB64[(v >> 12) & 63];
        if (i + 1 < n) r += kB64[(v >> 6) & 63];
        if (i + 2 < n) r += kB64[v & 63];
    }
    return r;
}

bool b64decode(const char* s, std::size_t n, std::string* out) {
    if (n % 4 == 1) return false;
    unsigned v = 0;
    int bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char* f = std::strchr(kB64, s[i]);
        if (!s[i] || !f) return false;
        v = (v << 6) | static_cast<unsigned>(f - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out->push_back(static_cast<char>((v >> bits) & 0xFF));
        }
    }
    return (v & ((1u << bits) - 1)) == 0;   // no stray bits: one text per value
}

// A result the engine refuses: longer than the declared CSTRING(100).
char* refuse() {
    const std::string msg = "ENDECRYPT: the text cannot be protected (at most " + std::to_string(kMaxPlain) +
                            " characters and a key other than 0)";
    std::string r = msg;
    while (r.size() <= kMaxResult) r += " " + msg;
    return udf::allocText(r.data(), r.size());
}

char* protect(const unsigned char* plain, std::size_t n, unsigned key) {
    Secret k;
    if (!deriveKey(key, &k)) return refuse();
    unsigned char buf[kNonce + kMaxPlain + kTag];
    bool ok = RAND_bytes(buf, kNonce) == 1;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    const unsigned char aad = kVersion;
    ok = ok && ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k.data(), buf) == 1 &&
         EVP_EncryptUpdate(ctx, nullptr, &len, &aad, 1) == 1 &&
         EVP_EncryptUpdate(ctx, buf + kNonce, &len, plain, static_cast<int>(n)) == 1 &&
         EVP_EncryptFinal_ex(ctx, buf + kNonce + len, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, buf + kNonce + n) == 1;
    EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(k.data(), k.size());
    if (!ok) return refuse();
    const std::string r = kVersion + b64encode(buf, kNonce + n + kTag);
    return udf::allocText(r.data(), r.size());
}

char* restore(const char* text, std::size_t n, unsigned key) {
    std::string raw;
    if (n < 2 || text[0] != kVersion || !b64decode(text + 1, n - 1, &raw) || raw.size() < kNonce + kTag ||
        raw.size() > kNonce + kMaxPlain + kTag)
        return nullptr;
    Secret k;
    if (!deriveKey(key, &k)) return nullptr;
    const auto* p = reinterpret_cast<unsigned char*>(raw.data());
    const std::size_t m = raw.size() - kNonce - kTag;
    unsigned char plain[kMaxPlain + 16];
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    const unsigned char aad = kVersion;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k.data(), p) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, &aad, 1) == 1 &&
              EVP_DecryptUpdate(ctx, plain, &len, p + kNonce, static_cast<int>(m)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, const_cast<unsigned char*>(p + kNonce + m)) == 1 &&
              EVP_DecryptFinal_ex(ctx, plain + len, &fin) == 1;
    EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(k.data(), k.size());
    char* r = nullptr;
    if (ok && std::memchr(plain, 0, m) == nullptr) r = udf::allocText(reinterpret_cast<char*>(plain), m);
    OPENSSL_cleanse(plain, sizeof plain);
    return r;
}

} // namespace

UDF_EXPORT char* _ENDECRYPT(const char* text, const int* key) {
    if (!text || !key) return nullptr;
    const std::size_t n = std::strlen(text);
    if (*key == 0 || *key == INT_MIN) return n == 0 ? udf::allocText("", 0) : refuse();
    if (n == 0) return udf::allocText("", 0);
    if (*key > 0) {
        if (n > kMaxPlain) return refuse();
        return protect(reinterpret_cast<const unsigned char*>(text), n, static_cast<unsigned>(*key));
    }
    return restore(text, n, static_cast<unsigned>(-*key));
}
