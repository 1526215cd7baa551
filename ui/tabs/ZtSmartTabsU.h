#pragma once
// A browser-like strip of tabs, one per open child window of the MDI main
// window: it follows the forms by itself (a tab comes when a form opens,
// takes its title, becomes active with it and goes when the form is freed);
// tabs are switched, closed (close mark or middle click), dragged, pinned to
// the left, scrolled when they no longer fit and picked from a list menu; a
// search box at the right end finds main-menu entries.
#include "ui/tabs/FormIzleme.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAction;
class QListWidget;
#include <QMenu>
#include <QMenuBar>
class QPainter;
#include "core/util/ZtImageList.h"
class TZtPopup;
class TZtSmartTabs;

enum TabState { stNormal, stHot, stSelected };

using TOnTabCloseEvent = std::function<void(QObject* Sender, int Index, bool& Close)>;
using TOnGetImageIndexEvent = std::function<void(QObject* Sender, int Tab, int& Index)>;
using TOnCustomDrawEvent =
    std::function<void(QObject* Sender, QPainter& ACanvas, const QRect& ARect, const QString& AText, TabState AState,
                       int AIndex)>;

// Keeps one form's tab in step with the form (owned by the form).
class TFormEventControl : public sekme::TFormIzleyici {
    Q_OBJECT
public:
    TFormEventControl(QWidget* Form, TZtSmartTabs* Strip);
    ~TFormEventControl() override;

protected:
    void Aktiflesti() override;
    void Gosterildi() override;
    void BaslikDegisti() override;
    void Kapandi(sekme::Kapanis k) override;

private:
    QPointer<TZtSmartTabs> FZtSmartTabs;
};

// The search box: upper-cases what is typed.
class TMyComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMyComboEdit(QWidget* parent = nullptr);
    bool ShowButton = false;
    std::function<void()> OnEnter, OnExit, OnClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Holds the result panel of the search (never shown itself).
class TF_SmartTabsF : public QWidget {
    Q_OBJECT
public:
    explicit TF_SmartTabsF(TZtSmartTabs* strip);
    QWidget* PanelPopupAramaSonuc = nullptr;
    QListWidget* JvImageListBox1 = nullptr;
    TZtSmartTabs* FZtSmartTabs = nullptr;
    // Runs the menu item queued by RunItem.
    void RunItem(QAction* Item);
};

class TZtSmartTabs : public QWidget {
    Q_OBJECT
public:
    explicit TZtSmartTabs(QWidget* owner = nullptr);
    ~TZtSmartTabs() override;

    // ---- the tab list
    QStringList Tabs() const;
    void SetTabs(const QStringList& Value);
    QObject* TabObject(int AIndex) const;
    int Count() const { return int(tabs_.size()); }
    int ActiveTab() const { return FActiveTab; }
    void SetActiveTab(int Value);

    void AddForm(QWidget* AForm);
    int AddObject(const QString& ATab, QObject* AObject);
    int AddTab(const QString& ATab) { return AddObject(ATab, nullptr); }
    void InsertObj(int AIndex, const QString& ATab, QObject* AObject);
    void InsertTab(int AIndex, const QString& ATab) { InsertObj(AIndex, ATab, nullptr); }
    void DeleteTab(int AIndex);
    bool DeleteTab(QObject* AObject);
    int FindTabIndex(QObject* AObject) const;
    bool ReplaceTitle(const QString& ATitle, QObject* AObject);
    bool ActiveTabObj(QObject* AObject);
    int GetTabAtXY(int X, int Y);
    QString GetTabName(int AIndex) const;
    void SetTabName(int AIndex, const QString& AName);
    bool TabPinned(int AIndex) const;
    void PinTab(int AIndex);
    void UnPinTab(int AIndex);
    static int MaxWidth() { return 150; }

    // ---- properties
    bool AllowTabDrag = true;
    bool AutoHideClose = false;
    bool AutoHideImages = false;
    bool ShowClose = true;
    bool ShowImages = false;
    bool ShowButton = false;
    bool GdiPlusText = false;
    bool Outline = false;
    bool SeeThruTabs = false;
    bool Transparent = true;
    int TabOffset = 0;
    QString PinnedStr = QStringLiteral("!");
    // Colours as class-library values (red in the low byte).
    int ColorBackground = 16777215;
    int ColorTxtActive = 0, ColorTxtHot = 2823424, ColorTxtInActive = 4802889;
    int ColorBrdActive = 0, ColorBrdHot = 38144, ColorBrdInActive = 7895160;
    int CloseBtnColor = 6974058;
    int LevelTabActive = 255, LevelTabHot = 192, LevelTabInActive = 224;
    QPointer<TZtImageList> Images;
    QMenuBar* Zt_MainMenu() const { return FMainMenu; }
    void SetZt_MainMenu(QMenuBar* Value);
    bool Zt_AramaVisible() const { return FAramaVisible; }
    void SetZt_AramaVisible(bool Value);
    TMyComboEdit* Zt_AramaBtnEdit() const { return FArama; }
    static QString About() { return QStringLiteral("TZtSmartTabs 1.0"); }
    bool InScrollMode() const { return FScrollMode; }
    int PopUpTab = -1;

    std::function<void(QObject*)> OnTabChange, OnAddClick, OnClick;
    TOnTabCloseEvent OnCloseTab;
    TOnGetImageIndexEvent OnGetImageIndex;
    TOnCustomDrawEvent OnCustomDraw;

    // ---- menu search
    void AramaDurumAyarla(bool AEnable);
    void RefreshData();
    bool AramaDurum() const { return FAramaDurum; }
    // Results of the last search: the menu items, best first.
    QList<QAction*> AramaSonuclari() const;
    QListWidget* SonucListesi() const;
    TF_SmartTabsF* SonucFormu() const { return FSonucF; }
    TZtPopup* AramaPopup() const { return FPopup; }
    QString IdleText() const;

    // ---- state, for painting and tests
    int TabWidth() const { return FTabWidth; }
    int ScrollOffset() const { return FScrollOffset; }
    int ScrollMax() const { return FScrollMax; }
    int HotTab() const { return FHotTab; }
    QRect CloseRect(int AIndex);
    QPolygon TabPolygon(int AIndex);
    QMenu* ListMenu() const { return FMenu; }
    bool HintShowing() const { return FHintShown; }
    QString HintText() const { return FHintText; }
    QRect addButtonRect();
    // The strip as painted (before the line across it).
    QImage Grab();
    // The strip's own context menu; the list menu opens when there is none.
    QPointer<QMenu> PopupMenu;
    // One tick of each timer (the timers call them).
    void ScrollTimerTick();
    void HintTimerTick();
    void AramaTimerTick();
    QTimer& ScrollTimer() { return FScrollTimer; }
    QTimer& HintTimer() { return FHintTimer; }
    QTimer& AramaTimer() { return FAramaTimer; }
    // Whether the application counts as active for the hint (offscreen tests set it).
    std::function<bool()> UygulamaAktif;

    // A menu item's code: its macro code, else the initials of its words.
    QString MenuKodu(QAction* Item) const;
    QStringList MacroList;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Tab {
        QString Text;
        QPointer<QObject> Obj;
    };
    void layoutTabs();
    void changed();
    void fire();
    void scrollIntoView(int AIndex);
    int pinnedCount() const;
    int tabLeft(int AIndex) const;
    int tabW(int AIndex) const;
    bool hasClose(int AIndex) const;
    bool inside(int AIndex, const QPoint& p);
    bool overCloseMark(int AIndex, const QPoint& p);
    int overArrow(const QPoint& p) const; // -1 left, 1 right, 0 none
    void keepPinnedOrder(int& AIndex);
    void moveTab(int From, int To);
    void openListMenu(const QPoint& Global);
    void listItemClick(QAction* Item);
    void bringForward(int AIndex);
    void drawTab(QPainter& p, int AIndex, int X0, TabState s, bool Scrolled);
    void paintStrip(QImage& img);
    void aramaYap();
    void aramaKurulum();
    void aramaCalistir();
    int aramaGenislik() const;
    void aramaKonumla();

    QList<Tab> tabs_;
    int FActiveTab = 0;
    int FHotTab = -1;
    bool FHotClose = false, FHotButton = false, FButtonPressed = false;
    int FTabX = -1;
    bool FClosePressed = false;
    Qt::MouseButton FCloseButton = Qt::NoButton;
    bool FDragging = false;
    int FDragTab = -1;
    QPoint FPressPoint{-1, -1};
    int FDragOffset = 0, FDragX = 0;
    bool FScrollMode = false;
    int FScrollOffset = 0, FScrollMax = 0, FScrollDir = 0;
    int BmPWidth = 0, BmTwidth = 0;
    int FTabWidth = 120;
    int FPinnedCount = 0;
    static constexpr int FTabOverLap = 20;
    static constexpr int FTabOffsetTop = 2;
    QPointer<QMenu> FMenu;
    QTimer FScrollTimer, FHintTimer, FAramaTimer;
    int FHintTab = -1, FHintTicks = 0;
    QPoint FHintPos;
    bool FHintShown = false;
    QString FHintText;
    QPoint lastMouse_;
    bool underMouse_ = false;
    QImage img_;
    bool FAramaDurum = true;
    bool FAramaVisible = true;
    QPointer<QMenuBar> FMainMenu;
    TMyComboEdit* FArama = nullptr;
    TF_SmartTabsF* FSonucF = nullptr;
    TZtPopup* FPopup = nullptr;
    friend class TF_SmartTabsF;
};
