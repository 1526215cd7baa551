#pragma once
// The file object a program holds to make and save a spreadsheet file: it owns
// the workbook and sets the library's text settings.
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

    void saveAs(const QString& fileName) { saveAsProtected(fileName, {}); }
    void saveAsProtected(const QString& fileName, const QString& password);
    void saveToStream(QIODevice& stream) { saveToStreamProtected(stream, {}); }
    void saveToStreamProtected(QIODevice& stream, const QString& password);
    void clear();

private:
    std::unique_ptr<TWorkbook> workbook_;
    bool dataFromFile_ = false;
    int codePage_ = 0;
    char listSeparator_ = ',';
};

// The password that enciphers a protected workbook saved without a password of
// its own (the value readers of the format try by themselves).
void setDefaultWorkbookPassword(const QString& password);

} // namespace xls
