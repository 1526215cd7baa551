#pragma once
// The file object a program holds to make, open and save a spreadsheet file: it
// owns the workbook, keeps the reading options and sets the library's text settings.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSWorkbook.h"

#include <QString>
#include <memory>

class QIODevice;

namespace xls {

class TXLSFile {
public:
    TXLSFile();
    ~TXLSFile();
    TWorkbook& workbook() { return *workbook_; }
    TProgressEvent OnProgress;
    bool dataFromFile() const { return dataFromFile_; }
    int codePage() const { return codePage_; }
    void setCodePage(int cp);
    char listSeparator() const { return listSeparator_; }
    void setListSeparator(char sep);
    TReaderOptions ReaderOptions;
    bool readEmptyCells() const { return ReaderOptions.ReadEmptyCells; }
    void setReadEmptyCells(bool v) { ReaderOptions.ReadEmptyCells = v; }
    bool readRowFormats() const { return ReaderOptions.ReadRowFormats; }
    void setReadRowFormats(bool v) { ReaderOptions.ReadRowFormats = v; }
    bool readColumnFormats() const { return ReaderOptions.ReadColumnFormats; }
    void setReadColumnFormats(bool v) { ReaderOptions.ReadColumnFormats = v; }
    bool readFormulas() const { return ReaderOptions.ReadFormulas; }
    void setReadFormulas(bool v) { ReaderOptions.ReadFormulas = v; }
    bool raiseErrorOnReadUnknownFormula() const { return ReaderOptions.RaiseErrorOnReadUnknownFormula; }
    void setRaiseErrorOnReadUnknownFormula(bool v) { ReaderOptions.RaiseErrorOnReadUnknownFormula = v; }
    bool readDrawings() const { return ReaderOptions.ReadDrawings; }
    void setReadDrawings(bool v) { ReaderOptions.ReadDrawings = v; }

    void saveAs(const QString& fileName) { saveAsProtected(fileName, {}); }
    void saveAsProtected(const QString& fileName, const QString& password);
    void saveToStream(QIODevice& stream) { saveToStreamProtected(stream, {}); }
    void saveToStreamProtected(QIODevice& stream, const QString& password);
    // Opening clears the object first; a failed open leaves it cleared.
    void openFile(const QString& fileName) { openProtectedFile(fileName, {}); }
    void openProtectedFile(const QString& fileName, const QString& password);
    void openStream(QIODevice* stream) { openProtectedStream(stream, {}); }
    void openProtectedStream(QIODevice* stream, const QString& password);
    void clear();

private:
    template <class Read>
    void open(Read read);
    std::unique_ptr<TWorkbook> workbook_;
    bool dataFromFile_ = false;
    int codePage_ = 0;
    char listSeparator_ = ',';
};

// The password that enciphers a protected workbook saved without a password of
// its own (the value readers of the format try by themselves).
void setDefaultWorkbookPassword(const QString& password);

} // namespace xls
