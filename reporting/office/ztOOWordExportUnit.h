#pragma once
// Writer documents (.odt, also .docx) made, searched, filled and printed
// directly on the document model, with Writer's rules: finds of whole words
// ignoring case, replacing every occurrence, tables and cells counted from 0
// and named like B3, the view cursor, and the office commands as operations
// of the model (the clipboard holds document fragments in the process).
#include "platform/office/WordDocument.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class DataSet;
class Field;
}

struct TCellAdresRec {
    int Col = 0;
    int Row = 0;
};

// A named argument of an office command.
struct TPropertyValue {
    QString Name;
    QVariant Value;
};

struct TWriterTable {
    quint64 id = 0;
    bool assigned() const { return id != 0; }
};
struct TWriterCursor {
    int pos = -1;
    bool assigned() const { return pos >= 0; }
};
struct TWriterRows {
    TWriterTable table;
};
struct TWriterRow {
    TWriterTable table;
    int row = -1;
};

using TOnGetDataEventOO = std::function<void(db::DataSet& DataSet, db::Field& Field, QString& Value)>;

class TZtOOWordExport {
public:
    TZtOOWordExport();
    ~TZtOOWordExport();
    TZtOOWordExport(const TZtOOWordExport&) = delete;
    TZtOOWordExport& operator=(const TZtOOWordExport&) = delete;

    // ---- state
    office::Document* OfficeDocument() const { return doc_.get(); }
    TOnGetDataEventOO OnGetData;
    bool Visible() const { return FVisible; }
    // Kept; with a file loaded by Open, the file is loaded again.
    void setVisible(bool v);
    bool Connect();
    static TPropertyValue MakePropertyValue(const QString& PropName, const QVariant& PropValue);
    // The view cursor and the selection in the text form.
    int ViewCursor() const { return cur_; }
    int SelectionStart() const { return selStart_; }
    int SelectionEnd() const { return selEnd_; }

    // ---- the operations the Word wrapper also has
    bool Open(const QString& aFileName);
    office::Document* AddPage();
    bool SaveAs(const QString& aFileName);
    void Print();
    void CloseDocument();
    QString GetContent() const;
    bool Search(const QString& Kelime);
    bool Replace(const QString& Kelime, const QString& Degistir);
    void Replace(const QStringList& Arananlar, const QStringList& Degistirilenler);
    void Write(const QString& aText);
    bool DeleteWord();
    void Paste();
    TWriterTable AddTable(int iRow, int iCol, double iLeftMargin, const QString& tblName);
    bool SetCellValue(int iRow, int iCol, const QString& aValue);
    bool SetCellValue(const TWriterTable& objTable, int iRow, int iCol, const QString& aValue);
    TWriterTable GetTable(int TableNo);
    int GetTableCount();
    bool DataSetExport(db::DataSet& DataSet, bool AddFieldTitle, bool AllFields, const QStringList& AlanList);

    // ---- office commands
    // Runs a command (".uno:GoToCell", ...) on the document with its arguments.
    QVariant Dispatch(const QString& Command, const std::vector<TPropertyValue>& Args = {});
    void JumpNextCell();
    void SelectAll();
    void CellColor(qint64 color);
    void SelectRange(const QString& Cell);
    void DeleteRows();
    void CutSelection();
    void CopySelection();
    void InsertFile(const QString& aFileName);
    void SplitCell(bool IsDikey, int aAmount);
    bool InsertTable(int icol, int iRow, const QString& TabloAdi);
    void InsertText(const QString& text);

    // ---- text, bookmarks and tables
    void InsertTextWriter(const QString& text);
    void InsertBookmarkWriter(const QString& BookmarkName, const QString& Text);
    void GotoCell(const TWriterTable& aTable, const QString& CellName);
    TWriterCursor InsertIntoCell(const QString& strCellName, const QString& strText, const TWriterTable& objTable);
    TWriterCursor AddTextToCell(const QString& aCellName, const QString& aValue, const TWriterTable& oTable);
    void InsertColumnsInTable(const TWriterTable& aTable, int iColCount, int iInsertColumn);
    void InsertRowsInTable(const TWriterTable& aTable, int iRowCount, int iInsertRow);
    int GetTableRowCount(const TWriterTable& aTable);
    int GetTableColCount(const TWriterTable& aTable);
    TWriterRows GetTableRows(const TWriterTable& oTable);
    TWriterRow GoTableRow(const TWriterRows& oObjRows, int iRow);
    QStringList GetCellsNames(const TWriterTable& aTable);
    int CellCount(const TWriterTable& oTable);
    static TCellAdresRec CellNameToCR(const QString& CellName);
    // True with the column (1 to 4) and row of the first listed cell of
    // columns A to D holding exactly aText; false when none does or on failure.
    bool GetTextInTablePosition(const TWriterTable& aTable, const QString& aText, const QStringList& CellNames, int& aCol,
                                int& aRow);
    void AddRowAndColumn(const TWriterTable& aTable, const QString& startHarf, int iStartRow, int iStartCol, int iColCount,
                         int iRowCount);
    int GetPageNo();
    void GotoFirstPage();
    void GotoLastPage();
    int GetPageCount();
    void SaveDocument(const QString& FileName, const QString& Format);
    void SaveToCsv(const QString& FileName);
    // A relative name lies in the user's documents folder.
    static QString DosyaURL(const QString& aFileName);

private:
    office::Document& need(const QString& guard = {});
    office::Table& tableOf(const TWriterTable& t);
    int numberOf(const TWriterTable& t) const;
    TWriterTable currentTable() const;
    int pageOf(int pos) const;
    void insertAt(int pos, const QString& text, bool paragraphBreak);
    void splitCell(office::Table& t, int row, int col, bool rows, int amount);

    bool FConnected = false;
    bool FDocumentOpened = false;
    QString FLastFile;
    bool FVisible = true;
    TWriterTable FOTable;
    std::unique_ptr<office::Document> doc_;
    int cur_ = 0, selStart_ = 0, selEnd_ = 0;
    // The cells selected with GoToCell, of the table cellTable_ (0-based, inclusive).
    TWriterTable cellTable_;
    int r1_ = -1, c1_ = -1, r2_ = -1, c2_ = -1;
    int page_ = 0; // the page the view cursor jumped to; 0: where it stands
};
