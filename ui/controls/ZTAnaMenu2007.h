#pragma once
// The main menu as a keyboard-driven list on a scrolling panel: a column of
// menu entries and a column of report entries, numbered, with type-ahead by
// number or text, Home/End, Left/Right between the columns and Tab to a
// companion control. Choosing an entry runs its menu item through the
// general component's window after the current event.
#include "ui/controls/ZtTypeAhead.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class TZtGenelCmp;
class TZtImageList;
class TZTAnaMenu2007;

class TZTAnaMenu2007Item : public QWidget {
    Q_OBJECT
public:
    TZTAnaMenu2007Item(TZTAnaMenu2007* Panel, QWidget* parent);
    QPointer<QAction> FMenuItem;
    bool FMenuItemMi = true;  // menu column; false: report column
    bool Root = false;        // built from a top-level item
    QList<TZTAnaMenu2007Item*>* Liste = nullptr;
    QString Text;
    // Sets the item: its column, width and left.
    void SetMenuItem(QAction* Item);
    // The click: the menu item's handler, deferred through the general component's window.
    void Click();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TZTAnaMenu2007* panel_;
};

class TZTAnaMenu2007 : public QScrollArea {
    Q_OBJECT
public:
    explicit TZTAnaMenu2007(QWidget* parent = nullptr);
    ~TZTAnaMenu2007() override;
    static QString About() { return QStringLiteral("s1.02.01"); }

    int FLabelTop = 0, FMenuLeft = 0, FRaporLeft = 0, FRaporTag = 0;
    QFont FMenuFont, FRaporFont, FSelectedFont;
    QColor FSelectedColor = QColor(0, 0, 255);
    std::function<void(QObject* Sender)> FSelectItem;  // OnSelectItem
    TZtImageList* FImageList = nullptr;
    int FMenuTop = 0, FRaporTop = 0;
    QList<TZTAnaMenu2007Item*> FMenuList, FRaporList;
    QPointer<QWidget> FTreeVieW;  // Tab and Enter move here
    QImage FMenuImage;
    TZtTypeAhead TypeAhead;
    TZtGenelCmp* ZtGenel = nullptr;
    QPointer<TZTAnaMenu2007Item> LastItem, LastItemMenu;
    QWidget* Icerik = nullptr;  // the entries' parent

    void SetMenuFont(const QFont& f);
    void SetRaporFont(const QFont& f);
    void SetSelectedFont(const QFont& f);
    void SetSelectedColor(const QColor& c);

    // Builds from MenuItem's children, or from MainMenu's top-level items when
    // MenuItem is null. The images: the main menu's property "Images", or the
    // panel owner's child "imagelist16" for the top level.
    void MenuOlustur(QMenuBar* MainMenu, QMenu* MenuItem, QWidget* TreeView);
    void MenuTemizle(bool VisibleChange);
    int GetItemHeight() const;
    // Every entry in creation order.
    QList<TZTAnaMenu2007Item*> Ogeler() const;
    // A typed character (Enter excluded): the type-ahead.
    void TusBasildi(QChar c);
    // Enter on the panel: the companion gets the focus.
    void EnterBasildi();
    void Kaydir(int Delta);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ilerle(bool Rapor);
    void altMenu(QMenu* m);
    TZTAnaMenu2007Item* olustur(QAction* a, bool numarali);
    void boyutla();
    bool ustSeviye_ = false;
};
