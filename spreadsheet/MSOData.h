#pragma once
// Drawing layer: the pictures (BLIPs) and shapes (pictures and comment boxes)
// of one save, turned into the drawing group of the globals and the drawing of
// each sheet. Also the picture loading and kind detection used by sheet pictures.
#include "spreadsheet/XLSBase.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace xls {

enum BlipType { blipNone = 0, blipEMF = 2, blipWMF = 3, blipJPEG = 5, blipPNG = 6, blipDIB = 7 };

int detectBlipType(const QByteArray& first10);
// Writes picture bytes (as kept by the drawing layer) to a file of its kind.
void savePicture(const QByteArray& bytes, const QString& fileName, int type);

struct TMSOClientAnchor {
    quint32 ColumnFrom = 0, ColumnFromAddition = 0, RowFrom = 0, RowFromAddition = 0;
    quint32 ColumnTo = 0, ColumnToAddition = 0, RowTo = 0, RowToAddition = 0;
};

struct TMSOBLIP {
    EasyStream ImageData;
    QString FileName;
    int RefCount = 0;
    int OriginalWidthPx = 0, OriginalHeightPx = 0;
    quint8 BLIPType = 0;
    quint32 BLIPID = 0;
    bool IsEmpty = false;
};

struct TMSOShape {
    virtual ~TMSOShape() = default;
    int SheetIndex = 0;
    TMSOClientAnchor Anchor;
    int ObjectID = -1;
    int SPID = 0;
    virtual bool isComment() const { return false; }
};

struct TMSOShapeImage : TMSOShape {
    int BLIPID = 0;
};

struct TMSOShapeComment : TMSOShape {
    bool isComment() const override { return true; }
    int LinkedToRow = 0, LinkedToColumn = 0;
    QString Text, Author;
    QByteArray RichFormat; // text-object run bytes
};

class TMSOData {
public:
    // Loads a picture (from the file when a name is given, else from the bytes);
    // returns its index in the picture list and its size in pixels.
    int addBLIPData(const QString& fileName, const QByteArray& imageData, int& widthPx, int& heightPx);
    void addShapeImage(int sheetIndex, int blipIndex, const TMSOClientAnchor& anchor);
    void addShapeComment(int sheetIndex, int row, int column, const QString& text, const QString& author,
                         const QByteArray& richFormat, const TMSOClientAnchor& anchor);
    void prepareWriteMSOData();
    QByteArray writeMSODataGlobal() const;
    QByteArray writeMSODataSheet(int sheetIndex) const;
    // Reading a file's drawing records back into pictures and shapes.
    void addMSODrawingGroupData(const QByteArray& data);
    void addMSODrawingData(const QByteArray& data, int sheetIndex);
    void addDescribesObjectData(const QByteArray& data, int sheetIndex);
    void addTextObjectData(const QByteArray& data, int sheetIndex, int continueNumber);
    void addCommentData(const QByteArray& data, int sheetIndex);
    void deleteUnconfirmedShapes();
    int lastObjectType() const { return lastObj_; }

    int blipCount() const { return int(blips_.size()); }
    int shapesCount() const { return int(shapes_.size()); }
    const TMSOBLIP& blip(int i) const { return *blips_.at(size_t(i)); }
    const TMSOShape& shape(int i) const { return *shapes_.at(size_t(i)); }
    int maxSPID() const { return maxSPID_; }

private:
    std::vector<std::unique_ptr<TMSOBLIP>> blips_;
    std::vector<std::unique_ptr<TMSOShape>> shapes_;
    std::vector<std::vector<TMSOShape*>> clusters_; // by sheet
    int maxSPID_ = 0;
    int maxSheetIndex_ = -1;
    int lastObj_ = -1;
};

} // namespace xls
