#pragma once
// The grouped desktop menu: large icon shortcuts to main-menu items on a grid
// over the main window's background, arranged by drag and drop, gathered into
// folders, opened by double click or Enter. Each user's layout lives in three
// files: the item layout, the folder membership and the display settings.
#include "platform/db/MemDataSet.h"
#include "ui/controls/ZtTypeAhead.h"

#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QMimeData;
class QPainter;
class QDropEvent;
class QPixmap;
class QPushButton;
class QSlider;
class TZtGenelCmp;
class TZtImageList;
class TZtPopup;
class TZtProjeKisayolForm;
class TZTAnaMenuDesktop2;

// The kinds of a desktop item (TItemType names the menu search's result kinds).
enum TDesktopItemType { itMenuItem, itFolder };
enum TDesktopScaleMode { smStrect, smProportinal };

// What both generations of the desktop share.
namespace masaustu {
// The background picture prepared for a client area of size Alan: stretched
// (smStrect) or the largest size with its proportions that fits.
QImage ResimHazirla(const QImage& Resim, QSize Alan, TDesktopScaleMode Kip);
// Draws the prepared picture over Alan: stretched, or centred on black.
void ResimCiz(QPainter& p, const QRect& Alan, const QImage& Hazir, TDesktopScaleMode Kip);
// The nearest of Ogeler strictly below (Down), above (Up), right or left of
// Odak, comparing Top for Up and Down and Left for Left and Right; the
// distance is (|dTop| + |dLeft|) div 2 and the earlier item wins a tie; null
// when there is none.
QWidget* YondekiEnYakin(const QList<QWidget*>& Ogeler, const QWidget* Odak, int Tus);
// Drags Oge carrying Veri, showing Resim with HotSpot inside it; without a
// picture it says "Dragmage add failed" and the drag goes on without one.
void SurukleBaslat(QWidget* Oge, QMimeData* Veri, const QPixmap& Resim, const QPoint& HotSpot, TZtGenelCmp* Genel);
// Accepts the drag or drop event when Kabul, else refuses it.
void Yanitla(QDropEvent* e, bool Kabul);
} // namespace masaustu

// One shortcut: takes the keyboard focus itself, paints a rounded tile.
class TZTAnaMenuDesktopItem : public QWidget {
    Q_OBJECT
public:
    TZTAnaMenuDesktopItem(TZTAnaMenuDesktop2* Desktop, QWidget* parent);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    QPointer<QAction> FMenuItem;
    TDesktopItemType FItemType = itMenuItem;
    int FFolderIconIndex = 53;
    bool TasimaIsl = false;  // while its drag image is taken
    bool LeftButtonDown = false;
    // A folder: adds the membership line of AMenuName to this folder.
    void ItemEkle(const QString& AMenuName);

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
    TZTAnaMenuDesktop2* desk_;
    QString FCaption;
};

// The hidden panel form: the desktop's context menus and the panels it shows
// as popups, the add-shortcut window and its memory table.
class TK_ZtAnaMenuDeskGenel2F : public QWidget {
    Q_OBJECT
public:
    explicit TK_ZtAnaMenuDeskGenel2F(TZTAnaMenuDesktop2* Desktop);
    ~TK_ZtAnaMenuDeskGenel2F() override;
    QMenu *PopupMenu1 = nullptr, *PopupMenuItem = nullptr, *PopupMenuFolderItem = nullptr;
    QAction *YeniKisayolEkle = nullptr, *YeniGrupEkle = nullptr, *Ayarlar = nullptr;
    QAction *Ac = nullptr, *Kaldir = nullptr, *OzelliklerAyrac = nullptr, *Ozellikler = nullptr, *KlasorKaldir = nullptr;
    QWidget *PanelMENU = nullptr, *PanelFolder = nullptr, *PanelFolderSettings = nullptr, *PanelSimgeSize = nullptr;
    QLineEdit* EditArama = nullptr;
    QListWidget* ListMenu = nullptr;  // the add-shortcut list, sorted by text
    QPushButton *BtnEkle = nullptr, *BtnKapat = nullptr;
    QListWidget* ListFolder = nullptr;  // the folder's contents
    QLabel* LabelBos = nullptr;         // "Klasör Boş"
    QLineEdit* EditKlasorAdi = nullptr;
    QListWidget* ListSimge = nullptr;   // the 60 folder icons
    QPushButton* BtnTamam = nullptr;
    QSlider *TrackBarSize = nullptr, *TrackBarFont = nullptr;
    QPushButton* BtnRenk = nullptr;     // "Yazı Rengi"
    db::MemDataSet MainMenuT;           // MenuName, MenuCaption, MenuCaption_UP, IMAGEINDEX
    QTimer TimerArama;                  // 200 ms
    QPoint Pnt;                         // where the last context menu opened (screen)
    QString EdiTextUP;
    QWidget* FormMenuEkleme = nullptr;  // the add-shortcut window, made once
    TZtPopup* Popup = nullptr;
    QPointer<TZTAnaMenuDesktopItem> AcikKlasor;  // the folder whose popup is open
    TZtImageList* FolderIcons = nullptr;  // 60 folder icons of 32 pixels

    // "Yeni Kısayol Ekle": the offered items, then the window.
    void MenuEklemeAc();
    void AramaUygula();
    // Adds the selected row at Pnt.
    void SeciliyiEkle();
    void KlasorAc(TZTAnaMenuDesktopItem* Folder);
    void KlasorOzellikAc(TZTAnaMenuDesktopItem* Folder);
    void KlasorOzellikTamam();
    void AyarlarAc();
    void AyarDegisti();
    void KlasorOgesiAc(QListWidgetItem* Oge);
    void KlasorOgesiSil(QListWidgetItem* Oge);
    // A panel as a popup at a screen point: rounded corners, white, opacity 230.
    void PopupGoster(QWidget* Panel, const QPoint& At, int Kose);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TZTAnaMenuDesktop2* desk_;
    bool ayarYukleniyor_ = false;
};

class TZTAnaMenuDesktop2 : public QScrollArea {
    Q_OBJECT
public:
    explicit TZTAnaMenuDesktop2(QWidget* parent = nullptr);
    ~TZTAnaMenuDesktop2() override;

    static QString About() { return QStringLiteral("s1.02.01"); }
    QWidget* Canvas = nullptr;  // the items' parent; its coordinates are the desktop's
    TZtImageList* FImageList = nullptr;
    QImage FMenuImage, FBitmap;
    TDesktopScaleMode FScaleMode = smStrect;
    QMenuBar* FMainMenu = nullptr;
    TZtGenelCmp* FZtGenel = nullptr;
    QList<TZTAnaMenuDesktopItem*> FItemList;
    QString FFileName, FFileNameFolder, FSettingsFileName;
    int FItem_Width = 70, FItem_Height = 70;
    QPoint DragPoint, GPoint;
    QPointer<TZTAnaMenuDesktopItem> LastItem;
    QStringList FFolderItemList, FSettingsList;
    TK_ZtAnaMenuDeskGenel2F* K_ZtAnaMenuDeskGenel2F = nullptr;
    TZtTypeAhead TypeAhead;  // its clock is the tests' to set
    QColor FontColor = Qt::white;
    int FontSize = 9;
    // Runs a menu item (the one route of the main window); a folder's own item opens its popup.
    std::function<void(QAction*)> MenuCalistir;

    void SetZtGenel(TZtGenelCmp* g);
    void SetImageList(TZtImageList* l) { FImageList = l; }
    void SetMenuImage(const QImage& i);
    void SetMainMenu(QMenuBar* m) { FMainMenu = m; }
    // The file base: setting it removes all items and loads the three files.
    void SetZt_FileName(const QString& Base);

    void MenuTemizle(bool VisibleChange);
    TZTAnaMenuDesktopItem* AddShortCut(QAction* AMenuItem, int ALeft, int ATop, TDesktopItemType AItemType);
    TZTAnaMenuDesktopItem* KlasorOlustur(const QString& AName, const QString& ACaption, int ALeft, int ATop,
                                          int AIconIndex);
    void DeleteShortCut(TZTAnaMenuDesktopItem* AItem, bool ASoruSor);
    void SaveToFile();
    void LoadFromFile();
    // Copies the whole item tree of a main menu into a popup menu (names with "S").
    static void CreateStartMenu(QMenuBar* MainMenu, QMenu* StartMenu);
    TZTAnaMenuDesktopItem* FindItem(const QString& ItemName) const;
    int ItemCount() const { return int(FItemList.size()); }
    TZTAnaMenuDesktopItem* Item(int ItemIndex) const { return FItemList.value(ItemIndex); }
    TZTAnaMenuDesktopItem* SelectedItem() const;
    static QString GetTanim();
    void SetBitmap();
    void FirstStartMessage();
    // The first-start hint of both desktops, shown at Desktop (message type 2).
    static void IlkAcilisMesaji(TZtGenelCmp* Genel, QWidget* Desktop);
    void RefreshSize();
    void LoadSettings();
    void SaveSetting();
    int Sutunlar() const;
    int Satirlar() const;
    int PayWidth() const;
    int PayHeight() const;
    static QString GetNewFolderName();
    static QString IsaretKaldir(const QString& MenuCaption);
    void ItemKonumSinirAyarla(TZTAnaMenuDesktopItem* Item, bool ALeft, bool ATop);
    // The grid position nearest to (x, y).
    QPoint Yasla(int x, int y) const;
    // Whether an item of the current size fits at TopLeft inside the desktop
    // and meets no item other than Except.
    bool KonumBos(const QPoint& TopLeft, const TZTAnaMenuDesktopItem* Except) const;

    // ---- drag and drop: the item's data as a drag carries it
    static const QString MimeItem, MimeFolderEntry;
    QMimeData* SurukleVerisi(TZTAnaMenuDesktopItem* Item, const QPoint& ADragPoint);
    static QMimeData* KlasorOgesiVerisi(const QString& MenuName, const QString& FolderName);
    // Target null: the desktop. Pos in the target's coordinates. Drop false: only asks.
    bool Birak(const QMimeData* Data, TZTAnaMenuDesktopItem* Target, const QPoint& Pos, bool Drop);

    // ---- keyboard (the desktop or a focused item)
    void TusBasildi(QKeyEvent* e, TZTAnaMenuDesktopItem* Focused);
    void Ac(TZTAnaMenuDesktopItem* Item, bool Ertele);
    // Membership: the folder of a menu item name, or empty.
    QString KlasorunuBul(const QString& MenuName) const;
    QStringList KlasorUyeleri(const QString& FolderName) const;
    void UyelikSil(const QString& MenuName);
    void UyelikEkle(const QString& MenuName, const QString& FolderName);
    // Finds a main-window menu item by name.
    QAction* MenuItemBul(const QString& Name) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TZTAnaMenuDesktopItem;
    void icerikBoyutla();
    void yeniGrup(TZTAnaMenuDesktopItem* Target, const QStringList& Members, const QList<TZTAnaMenuDesktopItem*>& Sil);
};

// The host form: never shown; the main window moves its desktop onto its own panel.
class TK_PKFKisayolCubuguDesktop2F : public QWidget {
    Q_OBJECT
public:
    explicit TK_PKFKisayolCubuguDesktop2F(QWidget* owner);
    ~TK_PKFKisayolCubuguDesktop2F() override;
    QPointer<TZtProjeKisayolForm> ZtPKF1;
    TZTAnaMenuDesktop2* ZTAnaMenuDesktop1 = nullptr;
    void SetComponent(TZtImageList* ImageList, const QImage& BackImage, QMenuBar* MainMenu,
                      const QString& FileNameSuffix, bool AStretch);
};
