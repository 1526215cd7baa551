#pragma once
// A sheet as an HTML page with one table, or as comma- or tab-separated text,
// in the ANSI code page. These files are not read back.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSCoords.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace xls {

class TSheet;

// A text that a program opening separated text would take for a formula ("=",
// "+", "-" or "@" first) as the formula that shows it as text: ="text".
QString separatedTextCell(const QString& text);

class TXLSWriterHTML {
public:
    explicit TXLSWriterHTML(TSheet& sheet) : sheet_(sheet) {}
    void save(const QString& fileName, const TRangeRect& rect);
    void saveToStream(QIODevice& stream, const TRangeRect& rect);

private:
    QByteArray styleText(int row, int col);
    TSheet& sheet_;
};

class TXLSWriterTXT {
public:
    explicit TXLSWriterTXT(TSheet& sheet) : sheet_(sheet) {}
    void save(const QString& fileName, TTXTFileType type, const TRangeRect& rect);
    void saveToStream(QIODevice& stream, TTXTFileType type, const TRangeRect& rect);

private:
    TSheet& sheet_;
};

} // namespace xls
