/*
 * Moves records between a record object and a byte stream through a 1024-byte block buffer, and
 * derives the RC4 keys that encipher those blocks. A password and salt become a digest, and
 * deriveBlockKey mixes that digest with a block number to key one block. Reading goes through
 * takeRaw, which loads blocks on demand and picks the raw or the deciphered copy; writing fills
 * the buffer until flushBlock stores it. Both directions share the block number, offset and
 * buffers, so the encryption setter must match the direction, and writeBIFFRecordFinal must follow
 * the last record written.
 */
#include "spreadsheet/BIFFStream.h"

#include "spreadsheet/CFile.h"

#include <QRandomGenerator>
#include <algorithm>
#include <openssl/evp.h>
#include <cstring>

namespace xls {

// The key bytes repeat through k[i % len], so len must be above zero; j wraps modulo 256 and stays
// a valid index.
void rc4Init(TRC4Key& key, const quint8* k, int len) {
    for (int i = 0; i < 256; ++i) key.State[size_t(i)] = quint8(i);
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        j = quint8(j + key.State[size_t(i)] + k[i % len]);
        std::swap(key.State[size_t(i)], key.State[j]);
    }
    key.x = key.y = 0;
}

// XORs a keystream in place, so the same call enciphers and deciphers. The key state carries over
// between calls: two calls of 16 bytes equal one of 32, and skipping bytes would shift everything
// after them.
void rc4Apply(TRC4Key& key, quint8* data, int len) {
    for (int n = 0; n < len; ++n) {
        key.x = quint8(key.x + 1);
        key.y = quint8(key.y + key.State[key.x]);
        std::swap(key.State[key.x], key.State[key.y]);
        data[n] ^= key.State[quint8(key.State[key.x] + key.State[key.y])];
    }
}

TMD5Digest md5(const QByteArray& data) {
    TMD5Digest d{};
    unsigned int len = 0;
    EVP_Digest(data.constData(), size_t(data.size()), d.data(), &len, EVP_md5(), nullptr);
    return d;
}

QByteArray passwordToBlock(const QString& password) {
    if (password.size() > 15) throw XLSPlainError("File protection password must have 0-15 characters.");
    QByteArray b = wideToBytes(password);
    b.append(char(0x80));
    b.resize(64, '\0');
    // The length counts 16 bits per character: for 3 characters the 0x80 mark lands at index 6 and
    // bits is 48, stored low byte first from index 56.
    quint32 bits = quint32(password.size() * 16);
    for (int i = 0; i < 4; ++i) b[56 + i] = char((bits >> (8 * i)) & 0xFF);
    return b;
}

namespace {
// MD5 of the password's UTF-16LE bytes (the block above is that digest's single input block).
TMD5Digest passwordHash(const QString& password) {
    passwordToBlock(password); // length check
    return md5(wideToBytes(password));
}
} // namespace

// Only 5 bytes of the password hash go in, repeated 16 times with the salt; a 16-byte salt gives
// 16 * 21 = 336 bytes to digest.
TMD5Digest passwordDigest(const QString& password, const QByteArray& salt) {
    TMD5Digest h0 = passwordHash(password);
    QByteArray buf;
    for (int i = 0; i < 16; ++i) {
        buf.append(reinterpret_cast<const char*>(h0.data()), 5);
        buf.append(salt.left(16));
    }
    return md5(buf);
}

// The block number is part of the hashed input, so each block has its own keystream and can be
// deciphered without the blocks before it.
TRC4Key deriveBlockKey(quint32 block, const TMD5Digest& digest) {
    QByteArray in(reinterpret_cast<const char*>(digest.data()), 5);
    putDWord(in, block);
    TMD5Digest k = md5(in);
    TRC4Key key;
    rc4Init(key, k.data(), 16);
    return key;
}

// Both buffers must hold 1024 bytes and must not overlap. The 16-byte steps continue a single
// keystream, because the key is set up once per block.
void cipherBlock(const quint8* source, quint8* target, quint32 block, const TMD5Digest& digest) {
    TRC4Key key = deriveBlockKey(block, digest);
    std::memcpy(target, source, 1024);
    for (int i = 0; i < 1024; i += 16) rc4Apply(key, target + i, 16);
}

TRc4Verifier makeRc4Verifier(const QString& password) {
    TRc4Verifier v;
    v.Salt.resize(16);
    for (int i = 0; i < 16; ++i) v.Salt[i] = char(QRandomGenerator::system()->bounded(256));
    v.Digest = passwordDigest(password, v.Salt);
    // The random salt bytes also serve as the enciphered verifier. Applying the key to a copy
    // yields the plain verifier, whose MD5 is then enciphered.
    v.EncryptedVerifier = v.Salt;
    TRC4Key key = deriveBlockKey(0, v.Digest);
    QByteArray copy = v.Salt;
    rc4Apply(key, reinterpret_cast<quint8*>(copy.data()), 16);
    TMD5Digest h = md5(copy);
    QByteArray hash(reinterpret_cast<const char*>(h.data()), 16);
    // The key is deliberately not set up again: the hash takes keystream bytes 16 to 31, as
    // checkRc4Password expects.
    rc4Apply(key, reinterpret_cast<quint8*>(hash.data()), 16);
    v.EncryptedVerifierHash = hash;
    return v;
}

bool checkRc4Password(const QString& password, const QByteArray& salt, const QByteArray& encVerifier,
                      const QByteArray& encVerifierHash, TMD5Digest& digest) {
    // The caller's digest is overwritten even when the check then fails, so it is meaningful only
    // after a true result.
    digest = passwordDigest(password, salt);
    TRC4Key key = deriveBlockKey(0, digest);
    QByteArray v = encVerifier.left(16), h = encVerifierHash.left(16);
    if (v.size() < 16 || h.size() < 16) return false;
    rc4Apply(key, reinterpret_cast<quint8*>(v.data()), 16);
    rc4Apply(key, reinterpret_cast<quint8*>(h.data()), 16);
    TMD5Digest m = md5(v);
    return std::memcmp(m.data(), h.constData(), 16) == 0;
}

quint16 protectionPasswordHash(const QByteArray& password) {
    if (password.size() > 15) throw XLSPlainError("Sheet protection password must have 0-15 characters.");
    quint32 acc = 0;
    for (int i = 1; i <= password.size(); ++i) {
        quint32 c = uchar(password[i - 1]);
        // Rotates the character left by its 1-based position within 15 bits. For the password "a",
        // 0x61 becomes 0xC2, and 0xC2 ^ 1 ^ 0xCE4B gives 0xCE88.
        quint32 v = ((c << i) & 0x7FFF) | (c >> (15 - i));
        acc ^= v;
    }
    return quint16((acc ^ quint32(password.size()) ^ 0xCE4B) & 0xFFFF);
}

// ---------------------------------------------------------------- stream
namespace {
// Records whose bodies the format never enciphers (BOF, FILEPASS, USREXCL,
// FILELOCK, INTERFACEHDR, RRDINFO, RRDHEAD).
bool alwaysClear(quint16 num) {
    switch (num) {
    case 0x0809: case 0x002F: case 0x0194: case 0x0195: case 0x00E1: case 0x0196: case 0x0138:
        return true;
    default:
        return false;
    }
}
} // namespace

TBIFFStream::TBIFFStream(TCFileStream* stream) : stream_(stream) {}

void TBIFFStream::reset() { stream_->setPosition(0); }
quint32 TBIFFStream::size() const { return stream_->size(); }
quint32 TBIFFStream::position() const { return stream_->position(); }

bool TBIFFStream::loadBlock() {
    // Zeroing first leaves a defined tail when the last block is short, since cipherBlock works on
    // all 1024 bytes.
    raw_.fill(0);
    qint64 n = stream_->read(reinterpret_cast<char*>(raw_.data()), kBlockSize);
    if (n <= 0) return false;
    ++blockNum_;
    offset_ = 0;
    valid_ = int(n);
    blockInProcess_ = true;
    // The whole block is deciphered, so a byte's keystream position equals its offset even where
    // neighbouring bytes are taken raw.
    if (encryption_) cipherBlock(raw_.data(), crypt_.data(), quint32(blockNum_), digest_);
    return true;
}

bool TBIFFStream::takeRaw(char* out, int n, bool deciphered) {
    for (int i = 0; i < n; ++i) {
        // A short block is the last one, so passing valid_ ends the data instead of handing out
        // the zero fill.
        if (blockInProcess_ && offset_ >= valid_ && valid_ < kBlockSize) return false;
        if (!blockInProcess_ || offset_ >= kBlockSize)
            if (!loadBlock()) return false;
        out[i] = char(deciphered && encryption_ ? crypt_[size_t(offset_)] : raw_[size_t(offset_)]);
        ++offset_;
    }
    return true;
}

bool TBIFFStream::readBIFFRecord() {
    cutOff_ = false;
    // With block 2 loaded and offset 10 this gives 2058. At offset 1024 the sum is already the
    // start of the next block, though that is not loaded yet.
    recordStart_ = blockInProcess_ ? quint32(blockNum_ * kBlockSize + offset_) : 0;
    char h[4];
    // The first byte is read alone to tell a regular end, where nothing is left, from a header
    // that breaks off.
    if (!takeRaw(h, 1, false)) return false;
    if (!takeRaw(h + 1, 3, false)) {
        cutOff_ = true;
        return false;
    }
    quint16 num = quint16(uchar(h[0]) | (uchar(h[1]) << 8));
    quint16 len = quint16(uchar(h[2]) | (uchar(h[3]) << 8));
    if (num == 0) return false;
    record_.RecNum = num;
    QByteArray body(len, '\0');
    if (len && !takeRaw(body.data(), len, !alwaysClear(num))) {
        cutOff_ = true;
        return false;
    }
    record_.data() = EasyStream(body);
    return true;
}

void TBIFFStream::setBIFF8Encryption(const TMD5Digest& digest) {
    digest_ = digest;
    encryption_ = true;
    // The block in the buffer was loaded before the digest was known, so its deciphered copy is
    // made now; loadBlock handles the later ones.
    if (blockInProcess_) cipherBlock(raw_.data(), crypt_.data(), quint32(blockNum_), digest_);
}

// Does not touch the buffer: flushBlock enciphers it later, and bytes buffered before this call
// keep their mask and stay clear.
void TBIFFStream::setBIFF8EncryptionForWrite(const TMD5Digest& digest) {
    digest_ = digest;
    encryption_ = true;
}

void TBIFFStream::flushBlock() {
    ++blockNum_;
    if (encryption_) {
        cipherBlock(raw_.data(), crypt_.data(), quint32(blockNum_), digest_);
        // Enciphering covers the whole block to keep the keystream aligned; the bytes marked clear
        // are then put back from raw_.
        for (int i = 0; i < kBlockSize; ++i)
            if (mask_[size_t(i)]) crypt_[size_t(i)] = raw_[size_t(i)];
        stream_->write(reinterpret_cast<const char*>(crypt_.data()), kBlockSize);
    } else {
        stream_->write(reinterpret_cast<const char*>(raw_.data()), kBlockSize);
    }
    raw_.fill(0);
    crypt_.fill(0);
    mask_.fill(0);
    offset_ = 0;
    dirty_ = false;
}

void TBIFFStream::putByte(quint8 b, bool clear) {
    raw_[size_t(offset_)] = b;
    mask_[size_t(offset_)] = clear ? 1 : 0;
    ++offset_;
    dirty_ = true;
    if (offset_ == kBlockSize) flushBlock();
}

void TBIFFStream::writeBIFFRecord() {
    const QByteArray& body = record_.data().data();
    const int len = int(body.size());
    putByte(quint8(record_.RecNum & 0xFF), true);
    putByte(quint8(record_.RecNum >> 8), true);
    putByte(quint8(len & 0xFF), true);
    putByte(quint8(len >> 8), true);
    if (!encryption_) {
        // Unenciphered: the body goes into the blocks as it is.
        for (int i = 0; i < len;) {
            const int n = std::min(len - i, kBlockSize - offset_);
            std::memcpy(raw_.data() + offset_, body.constData() + i, size_t(n));
            std::memset(mask_.data() + offset_, 1, size_t(n));
            offset_ += n;
            i += n;
            dirty_ = true;
            if (offset_ == kBlockSize) flushBlock();
        }
        return;
    }
    // Bytes go one at a time here because the clear flag can change within a body.
    for (int i = 0; i < len; ++i) {
        bool clear = alwaysClear(record_.RecNum) || (record_.RecNum == 133 && i < 4);
        putByte(quint8(body[i]), clear);
    }
}

void TBIFFStream::writeBIFFRecordFinal() {
    // Stores the partly filled block at full size. When the last record ended exactly on a block
    // boundary dirty_ is false and no extra block is written.
    if (dirty_) flushBlock();
}

} // namespace xls
