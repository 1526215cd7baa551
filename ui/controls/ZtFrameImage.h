#pragma once
// An image that composes its picture from a stretched background and a
// collection of pictures and text labels, each anchored to one of nine places
// of the frame or placed freely; of two overlapping items the earlier is drawn.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QString>
#include <functional>
#include <memory>

enum TZtImageAlign {
    aiaSolAsagi, aiaSolOrta, aiaSolYukari, aiaOrta, aiaOrtaYukari, aiaOrtaAsagi, aiaSagAsagi, aiaSagOrta,
    aiaSagYukari, aiaCustom
};
QString ImageAlignName(TZtImageAlign a);

// The shadow drawn under a text item (offset by Distance when active).
struct TZtShadow {
    bool Active = false;
    QColor Color = Qt::black;
    int Distance = 2;
};

class TZtFrameImage;

class TPictureItem {
public:
    QString Name;
    QImage Picture;
    TZtImageAlign Align = aiaOrta;
    QMargins Margin;
    QFont Font;
    QColor FontColor = Qt::black;
    TZtShadow Shadow;
    bool Visible = true;
    int Left = 0, Top = 0;

    QString StoredText() const { return FText; }
    void SetText(const QString& t) { FText = t; }
    // The stored text translated by the default general component.
    QString Text() const;
    // The text's measured size (font and shadow) or the picture's.
    QSize MeasuredSize() const;
    QString Size() const; // "<width>x<height>"
    QString DisplayName() const;

private:
    QString FText;
};

class TPictureItems {
public:
    TPictureItem& Add();
    TPictureItem& Insert(int Index);
    TPictureItem* FindItem(const QString& AName) const; // the last of that name (case-sensitive)
    int Count() const { return int(items_.size()); }
    TPictureItem& operator[](int i) const { return *items_[i]; }
    void Clear() { items_.clear(); }
    void Assign(const TPictureItems& Other);

private:
    QList<std::shared_ptr<TPictureItem>> items_;
};

class TZtFrameImage : public QLabel {
    Q_OBJECT
public:
    explicit TZtFrameImage(QWidget* parent = nullptr);

    QImage Zt_Background;
    bool Zt_Active() const { return FAktif; }
    void SetZt_Active(bool Value); // a change recomposes
    TPictureItems Zt_Pictures;
    std::function<void(QImage& Bitmap)> OnAfterPaint;
    std::function<void(TPictureItem& Item)> OnAfterLoadImage;
    std::function<void(int& ALeft, int& ATop, TPictureItem& Item)> OnImagePositionChange;

    // Marks the component loaded and composes (runs by itself when it first shows).
    void Loaded();
    // Recomposes and shows the picture; nothing before loading or while inactive.
    void RefreshImage();
    // The composition at that size.
    QImage GetBitmap(int AWidth, int AHeight);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool CompLoaded = false;
    bool FAktif = true;
};
