#pragma once
// Binary workbook reader: fills the workbook model from the "Workbook" stream of
// a compound file, record by record, deciphering an RC4-protected stream.
//
// The file is outside input: every length, count, index and offset it holds is
// checked before use. A record cut off by the end of the stream, a string longer
// than its records, a cell outside the sheet or a stream that ends before its
// last sheet stops the read with EXLS_DAMAGEDFILE naming the file, the sheet and
// the cell where known; the workbook is then not handed back as read.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSValue.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace xls {

class TBIFFStream;
class TCFile;
class TCFileStream;
class TCell;
class TMSOData;
class TPtgParser;
class TSheet;
class TWorkbook;
class TXLSFile;
class TXLSLinkTable;
class TXLSSharedFormulas;

class TXLSReader {
public:
    explicit TXLSReader(TXLSFile& file);
    ~TXLSReader();
    TProgressEvent OnProgress;

    void readFromFile(const QString& fileName, const QString& password, const TReaderOptions& options);
    // A null stream does nothing.
    void readFromStream(QIODevice* stream, const QString& password, const TReaderOptions& options);

    // 8 for a compound file with a "Workbook" stream, else 0.
    static int getFileVersion(const QString& fileName);
    // 0 unprotected or RC4 with the default password, 10 RC4 with a password of
    // its own, -1 another protection.
    static int getFileProtectionMethod(const QString& fileName);

private:
    struct SstEntry {
        XLSValue Value;
        QByteArray RichFormat;
    };
    struct FormulaEntry {
        int Sheet, Row, Col;
        quint16 Options;
        QByteArray Tokens;
    };

    void read(TCFile& cfile, const QString& password);
    void recordPass(TCFileStream& stream);
    bool nextRecord();
    bool fetch();
    bool peekContinue(bool drawingGroup = false);
    void dispatch();
    void finish();

    // Handlers.
    void readBoundSheet();
    void readFilePass();
    void readFont();
    void readFormat();
    void readXF();
    void readPalette();
    void readSST();
    void readLabelSST();
    void readLabel();
    void readRK();
    void readMulRK();
    void readNumber();
    void readBoolErr();
    void readBlank(bool multiple);
    void readFormula();
    void readString();
    void readRow();
    void readColInfo();
    void readMergedCells();
    void readPageSetup();
    void readHeaderFooter(bool header);
    void readHlink();
    void readDrawingGroup();
    void finishDrawings();

    // Record access.
    const QByteArray& body() const;
    void need(int bytes, const char* what) const;
    [[noreturn]] void damaged(const QString& detail) const;
    QString context() const;
    // Characters of a string whose text may go on in CONTINUE records (each
    // CONTINUE starting with a new option byte); `at` moves past them.
    QString continuedChars(int count, bool wide, int& at, bool* anyWide = nullptr);
    // Bytes that may go on in CONTINUE records without option bytes.
    QByteArray continuedBytes(qint64 count, int& at, bool keep);
    QString recordString(int& at, int countBytes);
    static XLSValue textValue(const QString& text, bool wide);

    TSheet* sheet() const;
    TCell* cellAt(int row, int col);
    void setCell(TCell* cell, const XLSValue& value, int xf);
    bool dateFormat(int xf);
    void chargeCells(qint64 cells);

    TXLSFile& file_;
    TWorkbook& wbk_;
    TXLSLinkTable& linkTable_;
    TReaderOptions options_;
    QString password_, name_;
    std::unique_ptr<TBIFFStream> biff_;
    int bofEofCounter_ = 0;
    bool globalsRead_ = false;
    int sheetIndex_ = -1;
    bool processed_ = true, redelivered_ = false;
    bool fontsSeen_ = false, xfsSeen_ = false;
    bool date1904_ = false;
    bool complete_ = false;
    int pendingRow_ = -1, pendingCol_ = -1, pendingXF_ = -1; // a FORMULA's text result, waiting for its STRING
    int cacheXF_ = -1;
    bool cacheDate_ = false;
    int curRow_ = -1, curCol_ = -1;
    enum class Continued { None, Obj, Txo } continued_ = Continued::None;
    int txoPart_ = 0;
    qint64 cellBudget_ = 0;
    std::vector<SstEntry> sst_;
    std::vector<FormulaEntry> formulas_;
    std::unique_ptr<TXLSSharedFormulas> shared_;
    std::unique_ptr<TMSOData> mso_;
};

} // namespace xls
