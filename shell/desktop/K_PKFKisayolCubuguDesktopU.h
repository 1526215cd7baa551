#pragma once
// The first desktop menu: icon shortcuts to main-menu items at free pixel
// positions on a panel over the main window's background. The user adds them
// from a list of menu items, drags them about, deletes them and opens them
// by double click or Enter; each user's positions live in one INI file in
// Windows-1254. No folders, no grid, no display settings: the grouped
// desktop is its successor.
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "ui/controls/ZtTypeAhead.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMimeData;
class QPushButton;
class TZTRXDBGrid;
class TZtGenelCmp;
class TZtImageList;
class TZtProjeKisayolForm;

namespace ilkmasaustu {

class TZTAnaMenuDesktop;

// One shortcut: takes the keyboard focus itself; its size follows its caption.
class TZTAnaMenuDesktopItem : public QWidget {
    Q_OBJECT
public:
    TZTAnaMenuDesktopItem(TZTAnaMenuDesktop* Desktop, QAction* AMenuItem);
    QPointer<QAction> FMenuItem;
    bool LeftButtonDown = false;
    QAction* MenuItem() const { return FMenuItem; }
    // The menu item's caption without its first "&".
    QString Caption() const;
    // Width: the item width, or the caption's word-wrapped width when larger;
    // height: the caption's height, the icon's and 5.
    void Boyutla();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TZTAnaMenuDesktop* desk_;
};

// The hidden panel form: the desktop's context menu and the add-shortcut panel.
class TK_ZtAnaMenuDeskGenelF : public QWidget {
    Q_OBJECT
public:
    explicit TK_ZtAnaMenuDeskGenelF(TZTAnaMenuDesktop* Desktop);
    QMenu* PopupMenu1 = nullptr;
    QAction *YeniKisayolEkle1 = nullptr, *KisayoluSil1 = nullptr;  // the second hidden, without action
    QWidget* PanelMENU = nullptr;
    QLabel* LabelAra = nullptr;
    QLineEdit* EditAra = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;  // read-only, the one column "Menüler"
    QPushButton *BtnEkle = nullptr, *BtnIptal = nullptr;
    db::MemDataSet MainMenuT;  // MenuName, MenuCaption, MenuCaption_UP
    db::DataSource MainMenuS;
    QTimer TimerArama;         // 200 ms
    QPoint Pnt;                // where the context menu opened (screen)
    QString EdiTextUP;

    // "Yeni Kısayol Ekle": the offered items in the modal window, then the
    // chosen one added where the context menu opened.
    void YeniKisayolEkle();
    // The offered items: visible with all their parents, with a click
    // handler, not on the desktop; sorted by caption.
    void MenuDoldur();
    void Filtrele();
    // Closes the window with OK when the current row names a menu item.
    void Tamam();

private:
    TZTAnaMenuDesktop* desk_;
};

class TZTAnaMenuDesktop : public QWidget {
    Q_OBJECT
public:
    explicit TZTAnaMenuDesktop(QWidget* parent = nullptr);
    ~TZTAnaMenuDesktop() override;

    static QString About() { return QStringLiteral("s1.02.01"); }
    QImage FMenuImage, FBitmap;
    TZtImageList* FImageList = nullptr;
    QList<TZTAnaMenuDesktopItem*> FItemList;
    QString FFileName;
    int FItemWidth = 75;
    TK_ZtAnaMenuDeskGenelF* K_ZtAnaMenuDeskGenelF = nullptr;
    TZtGenelCmp* FZtGenel = nullptr;
    QMenuBar* FMainMenu = nullptr;
    TDesktopScaleMode FScaleMode = smStrect;
    QPoint DragPoint, GPoint;
    QPointer<TZTAnaMenuDesktopItem> LastItem;
    TZtTypeAhead TypeAhead;  // its clock is the tests' to set

    void SetZtGenel(TZtGenelCmp* g);
    void SetZt_MenuImage(const QImage& i);
    void SetZt_ImageList(TZtImageList* l);
    void SetZt_MainMenu(QMenuBar* m) { FMainMenu = m; }
    // Unchanged: nothing; else removes all items and loads the file.
    void SetZt_FileName(const QString& Value);
    void SetZt_ItemWidth(int Value);
    void SetZT_SoaleMode(TDesktopScaleMode Value);

    void MenuTemizle();
    // Only for a visible menu item with a click handler; null otherwise.
    TZTAnaMenuDesktopItem* AddShortCut(QAction* AMenuItem, int ALeft, int ATop);
    // Asks "Kısayol silinsin mi?" first.
    void DeleteShortCut(TZTAnaMenuDesktopItem* AItem);
    void SaveToFile();
    void LoadFromFile();
    static void CreateStartMenu(QMenuBar* MainMenu, QMenu* StartMenu);
    TZTAnaMenuDesktopItem* FindItem(const QString& ItemName) const;
    int ItemCount() const { return int(FItemList.size()); }
    TZTAnaMenuDesktopItem* Item(int ItemIndex) const { return FItemList.value(ItemIndex); }
    TZTAnaMenuDesktopItem* SelectedItem() const;
    static QString GetTanim();
    void SetBitmap();
    void FirstStartMessage();
    // The desktop font; Renk gets the active skin's text colour (unless
    // fuchsia), else white.
    QFont GetSkinFont(QColor* Renk = nullptr) const;
    static QString IsaretKaldir(const QString& MenuCaption);
    // Keeps the item wholly inside the panel; Left and Top never below 0. A
    // panel without a size yet leaves it where it is.
    void ItemKonumSinirAyarla(TZTAnaMenuDesktopItem* Item);
    // Whether Alan lies inside the panel and meets no item other than Except.
    bool KonumBos(const QRect& Alan, const TZTAnaMenuDesktopItem* Except) const;
    QAction* MenuItemBul(const QString& Name) const;

    // ---- drag and drop: moving only
    static const QString MimeItem;
    QMimeData* SurukleVerisi(TZTAnaMenuDesktopItem* Item, const QPoint& ADragPoint);
    // Target null: the panel. Pos in the target's coordinates. Drop false: only asks.
    bool Birak(const QMimeData* Data, TZTAnaMenuDesktopItem* Target, const QPoint& Pos, bool Drop);

    // ---- keyboard (the panel or a focused item); all items count, shown or not
    void TusBasildi(QKeyEvent* e, TZTAnaMenuDesktopItem* Focused);
    // A tools-menu entry runs at once, any other item after the current event.
    void Ac(TZTAnaMenuDesktopItem* Item);
    void MenuAc(const QPoint& GlobalPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

} // namespace ilkmasaustu

// The host form: never shown, sized by the general component's display kind.
// Whoever shows the desktop moves it onto its own panel before SetComponent,
// since loading keeps items inside its size.
class TK_PKFKisayolCubuguDesktopF : public QWidget {
    Q_OBJECT
public:
    explicit TK_PKFKisayolCubuguDesktopF(QWidget* owner);
    ~TK_PKFKisayolCubuguDesktopF() override;
    QPointer<TZtProjeKisayolForm> ZtPKF1;
    ilkmasaustu::TZTAnaMenuDesktop* ZTAnaMenuDesktop1 = nullptr;
    // The file: the per-user settings folder, "MainMenuDesktop", the suffix, ".Ini".
    void SetComponent(TZtImageList* ImageList, const QImage& BackImage, QMenuBar* MainMenu,
                      const QString& FileNameSuffix, bool AStretch);
};
