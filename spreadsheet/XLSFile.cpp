/*
 * Owns a workbook together with its reading options, and opens, saves and clears it. Each save or
 * open makes a short-lived writer or reader that works on this object and reports through its
 * OnProgress. The unprotected calls pass an empty password, for which the protected saves choose
 * the plain path.
 */
#include "spreadsheet/XLSFile.h"

#include "spreadsheet/XLSReader.h"
#include "spreadsheet/XLSWriter.h"

namespace xls {

TXLSFile::TXLSFile() : workbook_(std::make_unique<TWorkbook>(1)) {
    setCodePage(systemAnsiCodePage());
    setListSeparator(localeListSeparator());
}

TXLSFile::~TXLSFile() = default;

// The value goes to the library as well as this object, and the constructor does this too, so
// making another TXLSFile resets the library's setting.
void TXLSFile::setCodePage(int cp) {
    codePage_ = cp;
    xls::setCodePage(cp);
}

void TXLSFile::setListSeparator(char sep) {
    listSeparator_ = sep;
    xls::setListSeparator(sep);
}

void TXLSFile::saveAsProtected(const QString& fileName, const QString& password) {
    TXLSWriter w(*this);
    w.OnProgress = OnProgress;
    if (!password.isEmpty()) w.saveAsProtected(fileName, password);
    else w.saveAs(fileName);
}

void TXLSFile::saveToStreamProtected(QIODevice& stream, const QString& password) {
    TXLSWriter w(*this);
    w.OnProgress = OnProgress;
    if (!password.isEmpty()) w.saveToStreamProtected(stream, password);
    else w.saveToStream(stream);
}

template <class Read>
void TXLSFile::open(Read read) {
    TXLSReader r(*this);
    r.OnProgress = OnProgress;
    try {
        read(r);
    } catch (...) {
        clear(); // what was read so far is no workbook
        throw;
    }
    dataFromFile_ = true;
}

void TXLSFile::openProtectedFile(const QString& fileName, const QString& password) {
    open([&](TXLSReader& r) { r.readFromFile(fileName, password, ReaderOptions); });
}

void TXLSFile::openProtectedStream(QIODevice* stream, const QString& password) {
    open([&](TXLSReader& r) { r.readFromStream(stream, password, ReaderOptions); });
}

void TXLSFile::clear() {
    workbook_->clear();
    dataFromFile_ = false;
}

} // namespace xls
