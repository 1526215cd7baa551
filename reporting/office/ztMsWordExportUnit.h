#pragma once
// Word documents (.docx) made, searched, filled and printed directly on the
// document model, with Word's cursor rules: a selection, the range of the
// last search, tables numbered from 1 and Word's text form (paragraphs end
// with CR, table cells with CR and code 7).
#include "platform/office/WordDocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class DataSet;
class Field;
}
class QTableWidget;

enum TSayfaYonu { syDikey, syYatay };

struct TMSWordPozisyon {
    int theStart = -1;
    int theEnd = -1;
};

// A table of the document, by its handle; empty when none.
struct TWordTable {
    quint64 id = 0;
    bool assigned() const { return id != 0; }
};

// A range of the document's text form; unassigned until one is taken.
struct TWordRange {
    int Start = -1, End = -1;
    bool assigned() const { return Start >= 0; }
};

using TOnGetDataEvent = std::function<void(db::DataSet& DataSet, db::Field& Field, QString& Value)>;

class TZtMSWordExport {
public:
    TZtMSWordExport();
    ~TZtMSWordExport();
    TZtMSWordExport(const TZtMSWordExport&) = delete;
    TZtMSWordExport& operator=(const TZtMSWordExport&) = delete;

    // ---- properties
    bool Visible() const { return FVisible; }
    void setVisible(bool v) { FVisible = v; } // no window: kept only
    TSayfaYonu SayfaYonu() const { return FSayfaYonu; }
    void setSayfaYonu(TSayfaYonu v);
    double TopMargin() const { return FTopMargin; }
    double BottomMargin() const { return FBottomMargin; }
    double LeftMargin() const { return FLeftMargin; }
    double RightMargin() const { return FRightMargin; }
    void setTopMargin(double v);
    void setBottomMargin(double v);
    void setLeftMargin(double v);
    void setRightMargin(double v);
    TWordTable WordTable;
    TOnGetDataEvent OnGetData;
    TWordRange Range() const { return FRange; }
    // The document; null before Open or AddPage and after CloseDocument.
    office::Document* Document() const { return doc_.get(); }
    // The current selection.
    TWordRange Selection() const { return {selStart_, selEnd_}; }

    // ---- documents, files and page setup
    bool Open(const QString& aFileName);
    office::Document* AddPage();
    bool SaveAs(const QString& aFileName);
    void Print();
    void CloseDocument();
    QString GetContent() const;

    // ---- search and replace (case ignored, from the beginning)
    bool Search(const QString& Aranan, bool Select);
    TMSWordPozisyon GetPozisyon(const QString& Aranan, bool Select);
    bool Replace(const QString& Kelime, const QString& ileDegistir);
    // Every occurrence of each text (case kept), inside the runs: tables and
    // formatting stay. False, with a message, when it fails.
    bool Replace(const QStringList& Arananlar, const QStringList& Degistirilenler);
    bool DeleteWord(const QString& Aranan);

    // ---- tables (1-based)
    TWordTable AddTable(int RowCount, int ColCount);
    bool SetCellValue(int iRow, int iCol, const QString& Value);
    TWordTable GetTable(int aTableNo);
    int GetTableCount();
    int GetRowCount(int aTableNo);
    int GetColCount(int aTableNo);
    int GetColCount(const TWordTable& Table);
    TWordTable GetCurrentTable();
    int GetCurrentTableNo(const QString& BookMarkName);
    int GetCurrentTableIndex();
    int GetCurrentParagraphsIndex();
    int GetCurrentSectionsIndex();
    int GetCurrentRowIndex();
    void SelectRow(const TWordTable& aTable, int RowFrom, int RowTO);
    void CutRow(const TWordTable& aTable, int RowFrom, int RowTO);
    void CopyRow(const TWordTable& aTable, int RowFrom, int RowTO);
    void SelectColumn(const TWordTable& aTable, int RowFrom, int RowTO, int ColumnFrom, int ColumnTO);
    void LoadTableToStringGrid(int aTableNo, QTableWidget& StringGrid);

    // ---- selection and text
    void Cut();
    void Paste();
    void MoveDown(int aCount);
    void SelectParagraf(int aCount);
    void GotoLine(int Satir);
    void AddParagraf();
    void Write(const QString& aText);
    void InsertParagraphAfter();
    void InsertParagraphBefore();
    void InsertDateTime(const QString& aFormat);
    bool InsertPicture(const QString& aPictureFileName);
    void AddBookMark(const QString& BMarkName);
    int GetParagrafCount() const;
    TWordRange GetRange() const;
    TWordRange GetRange(int SayfaIndex);

    // ---- exports
    bool DataSetExport(db::DataSet& DataSet, bool AddFieldTitle, bool AllFields, const QStringList& AlanList);
    bool StringGridExport(QTableWidget& aStringGrid);

private:
    office::Document& need();
    office::Table& tableOf(const TWordTable& t);
    void SayfaAyarUygula();
    void typeText(const QString& t);
    void typeParagraph();
    bool find(const QString& what, int& s, int& e) const;
    int paragraphIndexAt(int pos) const;

    bool FVisible = true;
    TSayfaYonu FSayfaYonu = syDikey;
    double FTopMargin = 43, FBottomMargin = 43, FLeftMargin = 43, FRightMargin = 43;
    TWordRange FRange;
    bool FNewDoc = false; // a document was made or opened
    std::unique_ptr<office::Document> doc_;
    int selStart_ = 0, selEnd_ = 0;
};
