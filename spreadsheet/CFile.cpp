/*
 * Holds a compound file as an in-memory tree of storages and streams and converts it from and to
 * the file format through libgsf. Opening parses all bytes at once into read-only streams;
 * creating starts from an empty root that callers fill, and close() walks the tree into the output
 * which the constructor opened. TCFile owns the root and each storage owns its items, so item
 * pointers given out are borrowed. closed_ tells close() and the destructor whether an output
 * still has to be finished.
 */
#include "spreadsheet/CFile.h"

#include "spreadsheet/XLSBase.h"

#include <QFile>
#include <QIODevice>
#include <cstring>
#include <gsf/gsf.h>

namespace xls {

QString ECFileError::messageOf(TCFileErrorCode code) {
    switch (code) {
    case ECFILE_CREATE_DOCFILE: return "Can not create a file";
    case ECFILE_CREATE_STREAM: return "Can not create a stream";
    case ECFILE_CREATE_STORAGE: return "Can not create a storage";
    case ECFILE_OPEN_DOCFILE: return "Can not open a file (probably it is already opened or does not exist)";
    case ECFILE_OPEN_STREAM: return "Can not open a stream";
    case ECFILE_OPEN_STORAGE: return "Can not open a storage";
    case ECFILE_STREAM_SETPOSITION: return "Can not set stream position";
    case ECFILE_COMMIT_STORAGE: return "Can not commit a storage";
    }
    // Reached only by a value outside the enumeration, which gets an empty text.
    return {};
}

ECFileError::ECFileError(TCFileErrorCode code) : std::runtime_error(messageOf(code).toStdString()), code_(code) {}

namespace {
void ensureGsf() {
    // Initialising a local static runs the lambda once per process, even when several threads
    // arrive together.
    static bool done = [] {
        gsf_init();
        return true;
    }();
    (void)done;
}

// Element names of the format are at most 31 characters.
QByteArray elementName(const QByteArray& ansi) { return ansiToWide(ansi).left(31).toUtf8(); }

// Works depth first: a child is filled and closed before its next sibling is created. Failing to
// create a child and failing to write or close it raise different codes.
void writeTree(GsfOutfile* parent, const TCFileStorage& storage) {
    for (int i = 0; i < storage.count(); ++i) {
        TCFileItem* item = storage.item(i);
        GsfOutput* child = gsf_outfile_new_child(parent, elementName(item->name()).constData(), item->isStorage());
        if (!child) throw ECFileError(item->isStorage() ? ECFILE_CREATE_STORAGE : ECFILE_CREATE_STREAM);
        bool ok = true;
        if (item->isStorage()) {
            writeTree(GSF_OUTFILE(child), *static_cast<TCFileStorage*>(item));
        } else {
            const QByteArray& d = static_cast<TCFileStream*>(item)->data();
            // An empty stream skips the write but still exists in the file, because its child has
            // already been created.
            ok = d.isEmpty() || gsf_output_write(child, size_t(d.size()), reinterpret_cast<const guint8*>(d.constData()));
        }
        // The close stands first in the expression so that it also runs after a failed write; the
        // other order would skip it.
        ok = gsf_output_close(child) && ok;
        g_object_unref(child);
        if (!ok) throw ECFileError(ECFILE_COMMIT_STORAGE);
    }
}

// Copies every stream's bytes into the tree, so nothing in the result depends on the libgsf
// objects after the return.
void fillTree(GsfInfile* in, TCFileStorage& storage) {
    int n = gsf_infile_num_children(in);
    for (int i = 0; i < n; ++i) {
        const char* nm = gsf_infile_name_by_index(in, i);
        GsfInput* child = gsf_infile_child_by_index(in, i);
        QByteArray name = wideToAnsi(QString::fromUtf8(nm ? nm : ""));
        // The type test alone is not enough, as a plain stream can be a GsfInfile too; libgsf
        // reports -1 children for one that cannot have any.
        bool isDir = child && GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0;
        if (!child) throw ECFileError(ECFILE_OPEN_STREAM);
        if (isDir) {
            auto sub = std::make_unique<TCFileStorage>(name);
            fillTree(GSF_INFILE(child), *sub);
            storage.addItem(std::move(sub));
        } else {
            gsf_off_t size = gsf_input_size(child);
            QByteArray data;
            data.resize(qsizetype(size));
            // The stream is read in a single call, so one that cannot deliver its stated size
            // fails the whole load.
            if (size > 0 && !gsf_input_read(child, size_t(size), reinterpret_cast<guint8*>(data.data()))) {
                g_object_unref(child);
                throw ECFileError(ECFILE_OPEN_STREAM);
            }
            storage.addItem(std::make_unique<TCFileStream>(name, data, true));
        }
        g_object_unref(child);
    }
}
} // namespace

// ---------------------------------------------------------------- stream
qint64 TCFileStream::read(char* buffer, qint64 count) {
    // Limits the remaining bytes to 0..count: with 10 bytes, position 7 and count 5 this reads 3.
    // A position beyond the end reads 0.
    qint64 n = qBound<qint64>(0, data_.size() - pos_, count);
    if (n > 0) std::memcpy(buffer, data_.constData() + pos_, size_t(n));
    pos_ += n;
    return n;
}

qint64 TCFileStream::write(const char* buffer, qint64 count) {
    if (readOnly_ || count <= 0) return 0;
    if (pos_ == data_.size()) data_.append(buffer, count);
    else {
        // Overwrites in place and grows only for the part past the end: size 10, position 8 and
        // count 5 give size 13.
        if (pos_ + count > data_.size()) data_.resize(pos_ + count, '\0');
        std::memcpy(data_.data() + pos_, buffer, size_t(count));
    }
    pos_ += count;
    return count;
}

// Any origin other than 0 or 1 counts from the end, and a target before the start becomes 0.
quint32 TCFileStream::seek(qint64 offset, int origin) {
    qint64 base = origin == 0 ? 0 : origin == 1 ? pos_ : data_.size();
    qint64 p = base + offset;
    if (p < 0) p = 0;
    // A writable stream is filled with zeros up to the target, so write() never starts beyond the
    // end. A read-only one keeps its size, and reads there return nothing.
    if (p > data_.size() && !readOnly_) data_.resize(p, '\0');
    pos_ = p;
    return quint32(p & 0xFFFFFFFF);
}

void TCFileStream::setPosition(quint32 pos) {
    if (seek(pos, 0) != pos) throw ECFileError(ECFILE_STREAM_SETPOSITION);
}

bool TCFileStream::writeByte(quint8 v) { return write(reinterpret_cast<const char*>(&v), 1) == 1; }
bool TCFileStream::writeWord(quint16 v) {
    char b[2] = {char(v & 0xFF), char(v >> 8)};
    return write(b, 2) == 2;
}
// Bytes go out low first whatever the host's byte order, matching readDWord.
bool TCFileStream::writeDWord(quint32 v) {
    char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    return write(b, 4) == 4;
}
bool TCFileStream::writeBytes(const char* buffer, qint64 size) { return buffer && write(buffer, size) == size; }
bool TCFileStream::readWord(quint16* v) {
    if (!v) return false;
    char b[2];
    if (read(b, 2) != 2) return false;
    *v = quint16(uchar(b[0]) | (uchar(b[1]) << 8));
    return true;
}
bool TCFileStream::readDWord(quint32* v) {
    if (!v) return false;
    QByteArray b(4, '\0');
    if (read(b.data(), 4) != 4) return false;
    *v = getDWord(b, 0);
    return true;
}
// True as soon as one byte arrives, unlike readWord, which needs its full count; a caller that
// needs all bytes has to check the size itself.
bool TCFileStream::readBytes(char* buffer, qint64 size) { return buffer && read(buffer, size) > 0; }

// ---------------------------------------------------------------- storage
void TCFileStorage::replace(const QByteArray& name) {
    // Names are compared without regard to case, as in findItem. Removing an item destroys it with
    // everything below it, so pointers to it become invalid.
    std::erase_if(items_, [&](const auto& it) { return ansiUpper(it->name()) == ansiUpper(name); });
}

// An item of the same name, stream or storage, is replaced. The returned pointer belongs to this
// storage and survives later additions, because the vector moves only the owning pointers.
TCFileStorage* TCFileStorage::addNewStorage(const QByteArray& name) {
    if (name.isEmpty()) throw ECFileError(ECFILE_CREATE_STORAGE);
    replace(name);
    auto s = std::make_unique<TCFileStorage>(name);
    auto* raw = s.get();
    items_.push_back(std::move(s));
    return raw;
}

TCFileStream* TCFileStorage::addNewStream(const QByteArray& name) {
    if (name.isEmpty()) throw ECFileError(ECFILE_CREATE_STREAM);
    replace(name);
    auto s = std::make_unique<TCFileStream>(name);
    auto* raw = s.get();
    items_.push_back(std::move(s));
    return raw;
}

// Searches this level only, not the storages below it, and returns null when nothing matches.
TCFileItem* TCFileStorage::findItem(const QByteArray& name) const {
    const QByteArray up = ansiUpper(name);
    for (const auto& it : items_)
        if (ansiUpper(it->name()) == up) return it.get();
    return nullptr;
}

// ---------------------------------------------------------------- file
TCFile::TCFile(TCFileCreateMode mode, const QString& fileName) : name_(fileName), mode_(mode) {
    ensureGsf();
    root_ = std::make_unique<TCFileStorage>("Root Entry");
    if (fileName.size() > 259 && mode != cfCreateNewInMemory)
        throw ECFileError(mode == cfCreateFromFile ? ECFILE_OPEN_DOCFILE : ECFILE_CREATE_DOCFILE);
    switch (mode) {
    // The output is opened here rather than in close(), so a path that cannot be written fails
    // before any content is built.
    case cfCreateNew: {
        GError* err = nullptr;
        GsfOutput* out = gsf_output_stdio_new(QFile::encodeName(fileName).constData(), &err);
        if (err) g_error_free(err);
        if (!out) throw ECFileError(ECFILE_CREATE_DOCFILE);
        // This holds the only reference to the output until close() or the destructor releases it.
        output_ = out;
        break;
    }
    case cfCreateNewInMemory: {
        GsfOutput* out = gsf_output_memory_new();
        if (!out) throw ECFileError(ECFILE_CREATE_DOCFILE);
        output_ = out;
        break;
    }
    case cfCreateFromFile: {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) throw ECFileError(ECFILE_OPEN_DOCFILE);
        QByteArray bytes = f.readAll();
        // Nothing is to be written in this mode, so close() has to return at once.
        closed_ = true;
        try {
            fillFromBytes(bytes);
        } catch (const ECFileError& e) {
            // fillFromBytes reports bytes that are no compound file with the creation code; here
            // that becomes an opening error, while other codes pass unchanged.
            if (e.code() == ECFILE_CREATE_DOCFILE) throw ECFileError(ECFILE_OPEN_DOCFILE);
            throw;
        }
        break;
    }
    }
}

void TCFile::fillFromBytes(const QByteArray& bytes) {
    // FALSE leaves the buffer with the caller, so bytes must outlive the libgsf objects; they are
    // released before this method returns.
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    if (!input) throw ECFileError(ECFILE_CREATE_DOCFILE);
    GError* err = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(input, &err);
    if (err) g_error_free(err);
    // The reader holds its own reference to the input, so this one can go whether or not opening
    // succeeded.
    g_object_unref(input);
    if (!ole) throw ECFileError(ECFILE_CREATE_DOCFILE);
    try {
        fillTree(ole, *root_);
    } catch (...) {
        g_object_unref(ole);
        throw;
    }
    g_object_unref(ole);
}

std::unique_ptr<TCFile> TCFile::createFromStream(QIODevice& source) {
    ensureGsf();
    // Plain new is used because the default constructor is private and out of reach for
    // make_unique.
    std::unique_ptr<TCFile> f(new TCFile());
    f->mode_ = cfCreateFromFile;
    f->closed_ = true;
    f->root_ = std::make_unique<TCFileStorage>("Root Entry");
    source.seek(0);
    QByteArray bytes;
    QByteArray chunk;
    while (!(chunk = source.read(100000)).isEmpty()) bytes += chunk;
    f->lockBytes_ = bytes;
    f->fillFromBytes(bytes);
    return f;
}

void TCFile::close() {
    if (closed_) return;
    // Set before any work, so a second call does nothing even when the first one threw.
    closed_ = true;
    auto* out = static_cast<GsfOutput*>(output_);
    // Ownership passes to the local pointer, which keeps the destructor from releasing the output
    // again.
    output_ = nullptr;
    GsfOutfile* ole = gsf_outfile_msole_new(out);
    bool ok = ole != nullptr;
    try {
        if (ole) writeTree(ole, *root_);
    } catch (...) {
        // The error must be set before closing: libgsf then drops its temporary file instead of
        // moving it over the target.
        gsf_output_set_error(out, 0, "write failed");
        if (ole) {
            gsf_output_close(GSF_OUTPUT(ole));
            g_object_unref(ole);
        }
        if (!gsf_output_is_closed(out)) gsf_output_close(out);
        g_object_unref(out);
        throw;
    }
    if (ole) {
        // Closing the compound file is a writing step too, so its result counts towards success.
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        g_object_unref(ole);
    }
    if (mode_ == cfCreateNewInMemory && ok) {
        // The bytes belong to the output object and must be copied before it is released below.
        const guint8* b = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(out));
        lockBytes_ = QByteArray(reinterpret_cast<const char*>(b), qsizetype(gsf_output_size(out)));
    }
    // Closing the compound file closes its sink as well.
    if (!gsf_output_is_closed(out)) ok = gsf_output_close(out) && ok;
    g_object_unref(out);
    // Thrown last, when both libgsf objects have been released.
    if (!ok) throw ECFileError(ECFILE_COMMIT_STORAGE);
}

void TCFile::saveLockBytesToStream(QIODevice& target) {
    if (mode_ != cfCreateNewInMemory) return;
    // lockBytes_ is filled only by close(); if that has already happened the call returns at once
    // and the kept bytes are used.
    close();
    // Writes in pieces of at most 100000 bytes: 250000 bytes go out as 100000, 100000 and 50000.
    for (qsizetype at = 0; at < lockBytes_.size(); at += 100000)
        target.write(lockBytes_.constData() + at, qMin<qsizetype>(100000, lockBytes_.size() - at));
}

TCFile::~TCFile() {
    if (!closed_ && output_) {
        // Never completed: discard what was written.
        auto* out = static_cast<GsfOutput*>(output_);
        // Without the error mark, closing would complete the output as if it had been saved.
        gsf_output_set_error(out, 0, "discarded");
        gsf_output_close(out);
        g_object_unref(out);
    }
}

} // namespace xls
