/*
 * Models links in layers: documents own sheet names and defined names, XTI entries pair a document
 * with a range of its sheets, and link parameters carry one resolved reference. parseLinkText
 * fills those parameters and may extend the table, while compileLinkText only reads it. The layers
 * refer to each other by plain positions, and 0xFFFF stands for a missing one.
 */
#pragma once
// Names and external references: the documents a workbook refers to (itself,
// other workbooks, the add-in pseudo-document), their sheets and names, and the
// XTI entries by which formula tokens address sheets.
#include "spreadsheet/XLSCoords.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace xls {

// The kind decides which link parameters count: local kinds use rows and columns, the 3d kinds add
// ExternSheetIndex, tlName uses NameIndex, and tlExternalName uses both indexes.
enum TXLSLinkType {
    tlUnknown, tlLocalRef, tlLocalRect, tl3dRef, tl3dRefMsheet, tl3dRect, tlSheet, tlName, tlExternalName,
    tlExternal3dRef, tlExternal3dRect
};

// Values lie one above the codes stored in records, which leaves 0 for an ordinary name. Their
// order also indexes the list in builtInNameText.
enum TXLSBuiltInName {
    binNoName, binConsolidateArea, binAutoOpen, binAutoClose, binExtract, binDatabase, binCriteria, binPrintArea,
    binPrintTitles, binRecorder, binDataForm, binAutoActivate, binAutoDeactivate, binSheetTitle,
    binFilterDatabase
};
QString builtInNameText(TXLSBuiltInName n);

struct TXLSLinkParameters {
    QString LinkText;
    TXLSLinkType LinkType = tlUnknown;
    // Position of an XTI entry, not of a sheet.
    quint16 ExternSheetIndex = 0;
    quint16 RowFrom = 0, RowTo = 0;
    quint8 ColumnFrom = 0, ColumnTo = 0;
    bool RowFromIsAbsolute = false, RowToIsAbsolute = false, ColumnFromIsAbsolute = false,
         ColumnToIsAbsolute = false;
    // parseLinkText stores it one-based, while compileLinkText reads it as a zero-based position,
    // so the two uses differ by one.
    quint16 NameIndex = 0;
};

struct TXLSLinkName {
    QString Name;
    quint16 SheetIndex = 0;
    TRangeRects Area;
    TXLSBuiltInName BuiltInName = binNoName;
    QByteArray RawData;
};

class TXLSLinkDocument {
public:
    QString DocumentName;
    bool IsLocal = false, IsAddin = false;
    // Body of the record the document was read from; when present, supbookData returns it
    // unchanged.
    QByteArray RawData;
    bool isExternal() const { return !IsLocal && !IsAddin; }
    void addSheetName(const QString& name);
    quint16 getSheetIndex(const QString& name) const;
    quint16 getNameIndex(const QString& name) const;
    void addName(const QString& name, const TRangeRects& area, quint16 sheetIndex, TXLSBuiltInName builtIn);
    int sheetsCount() const { return int(sheetNames_.size()); }
    QString sheetName(int i) const;
    int namesCount() const { return int(names_.size()); }
    TXLSLinkName* name(int i) const { return names_.at(size_t(i)).get(); }
    void clear() { sheetNames_.clear(); names_.clear(); }
    void addNameItem(std::unique_ptr<TXLSLinkName> n) { names_.push_back(std::move(n)); }

private:
    std::vector<QByteArray> sheetNames_; // raw UTF-16 bytes, compared exactly
    std::vector<std::unique_ptr<TXLSLinkName>> names_;
};

class TXLSLinkTable {
public:
    // The table starts with its local document in place, so localDocument() is not null on a new
    // table.
    TXLSLinkTable() { clear(); }
    void clear();
    void clearLocalDocumentData();
    TXLSLinkDocument* localDocument() const { return local_; }
    quint16 localDocumentIndex() const;
    int documentsCount() const { return int(docs_.size()); }
    TXLSLinkDocument* document(int i) const { return docs_.at(size_t(i)).get(); }
    int itemsCount() const { return int(items_.size()); }
    std::array<quint16, 3> item(int i) const { return items_.at(size_t(i)); }
    void addLocalSheetIndexes();
    // Position of the XTI entry (document, first, last); 0xFFFF when absent and not added.
    quint16 xtiIndex(quint16 doc, quint16 first, quint16 last, bool add);

    bool parseLinkText(TXLSLinkParameters& p);
    QString compileLinkText(const TXLSLinkParameters& p) const;

    QByteArray supbookData(int doc) const;
    QByteArray externalNameData(int doc, int name) const;
    QByteArray externsheetData() const;
    // Not const, because it may add the XTI entry its formula needs.
    QByteArray nameData(int name);

    // Rebuilding the table from the records of a file.
    void addSupbook(const QByteArray& body);
    void addExternname(const QByteArray& body);
    void addExternsheet(const QByteArray& body);
    void addName(const QByteArray& body);

private:
    int findOrAddDocument(const QString& name);
    std::vector<std::unique_ptr<TXLSLinkDocument>> docs_;
    std::vector<std::array<quint16, 3>> items_;
    // Points to one of the documents owned by docs_.
    TXLSLinkDocument* local_ = nullptr;
};

QString encodeDocumentName(const QString& name);
QString decodeDocumentName(const QString& encoded);

} // namespace xls
