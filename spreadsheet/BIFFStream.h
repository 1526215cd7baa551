#pragma once
// Record stream of the workbook stream and its RC4 encryption: records move
// between a record object and the stream in 1024-byte blocks, each block
// enciphered with its own key derived from the password digest.
#include "spreadsheet/XLSBase.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace xls {

class TCFileStream;

using TMD5Digest = std::array<quint8, 16>;

struct TRC4Key {
    std::array<quint8, 256> State{};
    quint8 x = 0, y = 0;
};

void rc4Init(TRC4Key& key, const quint8* k, int len);
void rc4Apply(TRC4Key& key, quint8* data, int len);
TMD5Digest md5(const QByteArray& data);

// The password as one ready MD5 input block (raises beyond 15 characters).
QByteArray passwordToBlock(const QString& password);
TRC4Key deriveBlockKey(quint32 block, const TMD5Digest& digest);
void cipherBlock(const quint8* source, quint8* target, quint32 block, const TMD5Digest& digest);
TMD5Digest passwordDigest(const QString& password, const QByteArray& salt);

struct TRc4Verifier {
    QByteArray Salt, EncryptedVerifier, EncryptedVerifierHash; // 16 bytes each
    TMD5Digest Digest{};
};
TRc4Verifier makeRc4Verifier(const QString& password);
bool checkRc4Password(const QString& password, const QByteArray& salt, const QByteArray& encVerifier,
                      const QByteArray& encVerifierHash, TMD5Digest& digest);

// 16-bit verifier of a sheet or workbook protection password.
quint16 protectionPasswordHash(const QByteArray& password);

class TBIFFRecord {
public:
    quint16 RecNum = 0;
    EasyStream& data() { return data_; }
    int size() const { return int(data_.size()); }

private:
    EasyStream data_;
};

class TBIFFStream {
public:
    explicit TBIFFStream(TCFileStream* stream);
    TBIFFRecord& record() { return record_; }
    void reset();
    // False at the end of the records (end of data or the zero padding); also
    // when the record is cut off by the end of the stream, which recordCutOff() tells.
    bool readBIFFRecord();
    bool recordCutOff() const { return cutOff_; }
    // Offset in the stream of the record read last.
    quint32 recordStart() const { return recordStart_; }
    void writeBIFFRecord();
    void writeBIFFRecordFinal();
    void setBIFF8Encryption(const TMD5Digest& digest);
    void setBIFF8EncryptionForWrite(const TMD5Digest& digest);
    quint32 size() const;
    quint32 position() const;

private:
    bool loadBlock();
    bool takeRaw(char* out, int n, bool deciphered);
    void putByte(quint8 b, bool clear);
    void flushBlock();

    TCFileStream* stream_;
    TBIFFRecord record_;
    bool encryption_ = false;
    TMD5Digest digest_{};
    bool blockInProcess_ = false;
    static constexpr int kBlockSize = 1024;
    std::array<quint8, kBlockSize> raw_{}, crypt_{}, mask_{};
    qint32 blockNum_ = -1;
    int offset_ = 0;
    int valid_ = kBlockSize; // bytes of the loaded block that the stream holds
    bool cutOff_ = false;
    quint32 recordStart_ = 0;
    bool dirty_ = false;
};

} // namespace xls
