#pragma once
// The title band at the top of the program's forms: a title in a large font,
// an image (from an image list or a menu item) or a round dot before it, over a
// left-to-right colour gradient while no skin is active.
#include "core/util/ZtImageList.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <functional>

class QAction;

class TZTFormHeader : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor StartColor READ StartColor WRITE SetStartColor)
    Q_PROPERTY(QColor EndColor READ EndColor WRITE SetEndColor)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QFont TitleFont READ TitleFont WRITE SetTitleFont)
    Q_PROPERTY(QColor TitleColor READ TitleColor WRITE SetTitleColor)
    Q_PROPERTY(QString About READ About WRITE SetAbout)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QString SkinSection MEMBER SkinSection)
public:
    explicit TZTFormHeader(QWidget* owner = nullptr);

    QColor StartColor() const { return FStartColor; }
    void SetStartColor(const QColor& c);
    QColor EndColor() const { return FEndColor; }
    void SetEndColor(const QColor& c);
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    QFont TitleFont() const { return FTitleFont; }
    QColor TitleColor() const { return FTitleColor; }
    void SetTitleFont(const QFont& Value);
    void SetTitleColor(const QColor& c);
    static QString About() { return QStringLiteral("s1.02"); }
    void SetAbout(const QString&) {}
    TZtImageList* ImageList() const { return FImageList; }
    void SetImageList(TZtImageList* Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // The item's "ImageIndex" property and its text without "&" become the header's.
    QAction* MenuItem() const { return FMenuItem; }
    void SetMenuItem(QAction* Value);
    bool ElipsCiz() const { return FElipsCiz; }
    void SetElipsCiz(bool Value);

    std::function<void(QObject*)> OnTitleChange;
    std::function<void(QObject*)> OnImageIndexChange;

    void AssignComponent(const TZTFormHeader& AHeader, bool ImageAktar);
    QString GetTanim() const { return QStringLiteral("TZTFormHeader ") + About(); }

    // Whether a skin manager paints the header (then no gradient is drawn and the
    // title takes the skin's font colour).
    QColor SkinFontColor;
    bool SkinActive() const { return SkinFontColor.isValid(); }
    QString SkinSection;

    // Where the title and the image go (for painting and tests).
    QPoint TitlePos() const;
    bool DrawsImage() const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Loaded();
    void alignTop();
    int effectiveImageIndex() const;
    QColor FStartColor{99, 147, 206};
    QColor FEndColor{229, 239, 255};
    QString FTitle;
    QFont FTitleFont;
    QColor FTitleColor{Qt::white};
    QPointer<TZtImageList> FImageList;
    QMetaObject::Connection FImageChangeLink;
    int FImageIndex = -1;
    QPointer<QAction> FMenuItem;
    bool FElipsCiz = false;
    bool loaded_ = false;
};

// Makes the general component's panel window use this header (called once at start-up).
void RegisterFormHeader();
