#pragma once
// Binary workbook writer: the workbook model as a compound file whose one
// stream "Workbook" holds the globals substream and one worksheet substream per
// sheet, padded and, with a password, enciphered.
#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/XLSBase.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

class QIODevice;

namespace xls {

class TCFile;
class TCFileStream;
class TMSOData;
class TSheet;
class TWorkbook;
class TXLSFile;
class TXLSFormulaParser;
class TXLSLinkTable;
struct TMSOClientAnchor;

// The password with which a protected workbook is enciphered when no user password is given.
QString defaultWorkbookPassword();

class TXLSWriter {
public:
    explicit TXLSWriter(TXLSFile& file);
    ~TXLSWriter();
    TProgressEvent OnProgress;

    void saveAs(const QString& fileName);
    void saveAsProtected(const QString& fileName, const QString& password);
    void saveToStream(QIODevice& stream);
    void saveToStreamProtected(QIODevice& stream, const QString& password);

private:
    void fillLinkTable();
    void writeAll();
    void buildSST();
    void collectDrawings();
    void writeGlobals();
    void writeSST();
    void writeSheet(int sheetIndex);
    void writeCell(TSheet& sheet, int cellIndex, int sheetIndex);
    void pad();
    void encrypt();
    void progress(double v);

    void putByte(quint8 v);
    void putWord(quint16 v);
    void putDWord(quint32 v);
    void putBytes(const QByteArray& b);
    void putBytes(const char* p, int n);
    void putRecord(quint16 num, const QByteArray& body);
    void putRecord(quint16 num, const char* body, int size);
    quint32 xfIndex(int modelIndex) const { return quint32(defaultXFCount_ + modelIndex); }
    void rowAt(TSheet& sheet, int firstRow, int offsetPx, quint32& row, quint32& fraction);
    void columnAt(TSheet& sheet, int firstColumn, int offsetPx, quint32& col, quint32& fraction);

    TXLSFile& file_;
    TWorkbook& wbk_;
    std::unique_ptr<TCFile> cfile_;
    TCFileStream* stream_ = nullptr;
    quint32 bytesWrote_ = 0;
    QString password_;
    TMD5Digest digest_{};
    std::vector<std::vector<quint32>> sstIndex_; // per sheet, of its string cells in cell order
    size_t sstNext_ = 0;
    std::vector<std::variant<QString, QByteArray>> sst_; // a plain text, or an entry's bytes
    qint64 sstTotal_ = 0;
    std::unique_ptr<TMSOData> mso_;
    std::vector<quint32> sheetOffsets_;
    std::unique_ptr<TXLSFormulaParser> parser_;
    TXLSLinkTable& linkTable_;
    double progressRate_ = 0, progressForOneCell_ = 0;
    int defaultXFCount_ = 21;
};

} // namespace xls
