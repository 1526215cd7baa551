#pragma once
// Compound file storage: one compound file with its storages and streams, on
// disk or in memory, over libgsf. Streams are kept in memory while the file is
// open and handed to libgsf when it is closed, so a failed save leaves no file
// behind and an existing file untouched.
#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace xls {

enum TCFileErrorCode {
    ECFILE_CREATE_DOCFILE = 0,
    ECFILE_CREATE_STREAM,
    ECFILE_CREATE_STORAGE,
    ECFILE_OPEN_DOCFILE,
    ECFILE_OPEN_STREAM,
    ECFILE_OPEN_STORAGE,
    ECFILE_STREAM_SETPOSITION,
    ECFILE_COMMIT_STORAGE,
};

class ECFileError : public std::runtime_error {
public:
    explicit ECFileError(TCFileErrorCode code);
    TCFileErrorCode code() const { return code_; }
    static QString messageOf(TCFileErrorCode code);

private:
    TCFileErrorCode code_;
};

enum TCFileCreateMode { cfCreateNew = 0, cfCreateFromFile = 1, cfCreateNewInMemory = 2 };

class TCFileItem {
public:
    explicit TCFileItem(QByteArray name) : name_(std::move(name)) {}
    virtual ~TCFileItem() = default;
    const QByteArray& name() const { return name_; }
    virtual bool isStorage() const = 0;

private:
    QByteArray name_;
};

class TCFileStream : public TCFileItem {
public:
    explicit TCFileStream(QByteArray name, QByteArray data = {}, bool readOnly = false)
        : TCFileItem(std::move(name)), data_(std::move(data)), readOnly_(readOnly) {}
    bool isStorage() const override { return false; }

    qint64 read(char* buffer, qint64 count);
    qint64 write(const char* buffer, qint64 count);
    quint32 seek(qint64 offset, int origin); // 0 start, 1 current, 2 end
    quint32 size() const { return quint32(data_.size()); }
    quint32 position() const { return quint32(pos_); }
    void setPosition(quint32 pos);
    void reserve(qint64 size) { data_.reserve(size); }

    bool writeByte(quint8 v);
    bool writeWord(quint16 v);
    bool writeDWord(quint32 v);
    bool writeBytes(const char* buffer, qint64 size);
    bool readWord(quint16* v);
    bool readDWord(quint32* v);
    bool readBytes(char* buffer, qint64 size);

    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
    qint64 pos_ = 0;
    bool readOnly_;
};

class TCFileStorage : public TCFileItem {
public:
    explicit TCFileStorage(QByteArray name) : TCFileItem(std::move(name)) {}
    bool isStorage() const override { return true; }
    TCFileStorage* addNewStorage(const QByteArray& name);
    TCFileStream* addNewStream(const QByteArray& name);
    TCFileItem* findItem(const QByteArray& name) const;
    int count() const { return int(items_.size()); }
    TCFileItem* item(int i) const { return items_.at(size_t(i)).get(); }
    void addItem(std::unique_ptr<TCFileItem> item) { items_.push_back(std::move(item)); }

private:
    void replace(const QByteArray& name);
    std::vector<std::unique_ptr<TCFileItem>> items_;
};

class TCFile {
public:
    TCFile(TCFileCreateMode mode, const QString& fileName);
    // Opens a compound file held in a stream (read-only).
    static std::unique_ptr<TCFile> createFromStream(QIODevice& source);
    ~TCFile(); // without close() a file being written is discarded
    TCFile(const TCFile&) = delete;
    TCFile& operator=(const TCFile&) = delete;

    const QString& name() const { return name_; }
    TCFileStorage* root() const { return root_.get(); }
    // Writes the compound file out (to disk, or to the memory block).
    void close();
    // In-memory mode: closes and copies the compound file to the target.
    void saveLockBytesToStream(QIODevice& target);
    const QByteArray& lockBytes() const { return lockBytes_; }

private:
    TCFile() = default;
    void fillFromBytes(const QByteArray& bytes);
    QString name_;
    TCFileCreateMode mode_ = cfCreateNew;
    std::unique_ptr<TCFileStorage> root_;
    void* output_ = nullptr; // GsfOutput of a file being written
    bool closed_ = false;
    QByteArray lockBytes_;
};

} // namespace xls
