#pragma once
// A speed bar: sections of speed items, of which the visible ones stand as
// buttons at their own place on the bar. The buttons are made from the items
// (InitSkinComponents) and taken away again while the items themselves are
// customised or their layout is saved, so the layout always describes the
// items. The customise dialog chooses the visible items.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QToolButton;
class TZtImageList;

class TZtSpeedItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString Caption;     // the menu caption without "&"
    QString BtnCaption;  // the text under the picture
    QString Hint;
    int ImageIndex = -1;
    QPointer<QAction> Action;  // the click handler: the item's menu item
    Qt::CursorShape Cursor = Qt::PointingHandCursor;
    bool Visible = false;
    int Left = 0, Top = 0;
    int Section = -1;
};

class TZtSpeedBar : public QWidget {
    Q_OBJECT
public:
    explicit TZtSpeedBar(QWidget* parent = nullptr);
    ~TZtSpeedBar() override;

    int BtnWidth = 60, BtnHeight = 55, BtnOffset = 4;
    // The bar's images; every button follows a change (ImageListChange).
    void SetImages(TZtImageList* Images);
    TZtImageList* Images() const { return images_; }

    int AddSection(const QString& Caption);
    void RemoveSections();
    int SectionCount() const { return int(sections_.size()); }
    QString SectionCaption(int Index) const { return sections_.value(Index); }
    // The item is owned by the bar; its name must be unique.
    TZtSpeedItem* AddItem(int Section, const QString& Name);
    TZtSpeedItem* FindItem(const QString& Name) const;
    QList<TZtSpeedItem*> Items() const { return items_; }

    // The layout of the visible items: "name=left,top" lines.
    QStringList SaveLayout();
    // Items not named are hidden; names that are no item are skipped.
    void LoadLayout(const QStringList& Lines);

    QList<QToolButton*> SkinComponents;
    QList<QPointer<TZtSpeedItem>> OriginalSpeedItems;
    bool SkinComponentsInstalled = false;
    void InitSkinComponents();
    void RestoreOriginal();
    // Takes the buttons away, runs the customise dialog, puts them back.
    void Customize2();
    void ImageListChange();
    // The customise dialog (modal): check the items to show. True when accepted.
    bool CustomizeDialog();
    // After the customise dialog was accepted.
    std::function<void()> OnCustomized;

private:
    QStringList sections_;
    QList<TZtSpeedItem*> items_;
    TZtImageList* images_ = nullptr;
};
