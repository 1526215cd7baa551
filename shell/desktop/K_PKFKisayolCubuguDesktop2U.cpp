/*
 * Puts a desktop of movable icons behind the main window, where shortcuts to menu actions and
 * folders of them can be arranged by drag and drop. The host hands the desktop its image list,
 * picture, menu and file name, and the file name triggers loading. Icons pass mouse, key and drag
 * events to the desktop, which owns the item list, the membership lines and the sizes. A hidden
 * panel form holds the context menus and the panels shown in popups, and calls back into the
 * desktop. Layout and memberships live in memory until the desktop is destroyed; display settings
 * are written as they change.
 */
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "platform/NumberRange.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtStorage.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDrag>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rounding to the nearest integer, halves to even; a NaN gives 0 and the
// ends of the int range hold what lies past them.
int yuvarla(double v) {
    // NaN is tested first because no comparison in a clamp would catch it. With the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(v) ? 0 : num::clampInt<int>(std::nearbyint(v), INT_MIN, INT_MAX);
}

// Positions read from a layout file lie within this many pixels; icon and
// font sizes within the ranges of their track bars.
constexpr int kEnBuyukKonum = 65535;
// The two sliders in the panel form repeat these bounds as literals in setRange, so a change here
// has to be made there as well.
constexpr int kEnKucukBoyut = 70, kEnBuyukBoyut = 140, kEnKucukYazi = 8, kEnBuyukYazi = 40;
// The most shortcuts and folders a layout file may hold.
constexpr int kEnCokOge = 10000;

// Without the general component the Turkish source text itself is returned, so labels still appear
// before SetZtGenel has been called.
QString ceviri(TZtGenelCmp* g, const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// An item is identified by the object name of its action. The result is empty for a null item or
// one whose action is gone, and SaveToFile leaves such items out.
QString ogeAdi(const TZTAnaMenuDesktopItem* i) { return i && i->FMenuItem ? i->FMenuItem->objectName() : QString(); }

// Accepts leaf actions alone: separators and submenu headings cannot become shortcuts.
bool sunulur(QAction* a) {
    return a && !a->isSeparator() && !a->menu() && TZtGenelCmp::MenuItemTiklanir(a);
}

// 60 folder icons of 32 pixels, one hue each.
void klasorSimgeleri(TZtImageList& l) {
    for (int i = 0; i < 60; ++i) {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The hue moves 42 degrees per icon and wraps at 360, which gives 60 different hues before
        // it repeats. For i = 9 the hue is 378 - 360 = 18, the saturation 150 and the value 230 -
        // 20 = 210.
        const QColor c = QColor::fromHsv((i * 6 * 7) % 360, 150 + (i % 3) * 40, 230 - (i % 4) * 20);
        p.setPen(c.darker(160));
        p.setBrush(c.darker(115));
        p.drawRoundedRect(QRectF(2, 6, 12, 6), 2, 2);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(2, 9, 28, 19), 3, 3);
        l.Add(QPixmap::fromImage(img));
    }
}

// The folder contents list: its entries drag out with their menu item's name.
class KlasorListesi : public QListWidget {
public:
    // Holds a reference to the caller's pointer, not a copy, so a drag names the folder that is
    // open at that moment and not the one open at construction.
    KlasorListesi(QWidget* parent, QPointer<TZTAnaMenuDesktopItem>& Klasor) : QListWidget(parent), klasor_(Klasor) {}

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        // A null result means that no drag starts. Of several selected entries the first one alone
        // is carried.
        if (items.isEmpty()) return nullptr;
        return TZTAnaMenuDesktop2::KlasorOgesiVerisi(items.first()->data(Qt::UserRole).toString(), ogeAdi(klasor_));
    }
    QStringList mimeTypes() const override { return {TZTAnaMenuDesktop2::MimeFolderEntry}; }

private:
    QPointer<TZTAnaMenuDesktopItem>& klasor_;
};

} // namespace

// Scales once so that painting need not start from the full picture. Stretching ignores the
// proportions; otherwise 1600x900 prepared for 800x800 becomes 800x450. A null picture stays null,
// which ResimCiz takes as nothing to draw.
QImage masaustu::ResimHazirla(const QImage& Resim, QSize Alan, TDesktopScaleMode Kip) {
    if (Resim.isNull()) return {};
    return Resim.convertToFormat(QImage::Format_ARGB32)
        .scaled(Alan, Kip == smStrect ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void masaustu::ResimCiz(QPainter& p, const QRect& Alan, const QImage& Hazir, TDesktopScaleMode Kip) {
    if (Hazir.isNull()) return;
    if (Kip == smStrect) {
        p.drawImage(Alan, Hazir);
        return;
    }
    p.fillRect(Alan, Qt::black);
    // Fits the picture inside the area and centres it on the black ground. A 400x200 picture in an
    // 800x600 area grows to 800x400 and is drawn 100 pixels down, leaving a black band above and
    // below.
    const QSize s = Hazir.size().scaled(Alan.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(Alan.topLeft() + QPoint((Alan.width() - s.width()) / 2, (Alan.height() - s.height()) / 2), s), Hazir);
}

// Picks the next widget for an arrow key. A candidate must lie strictly beyond the focused one in
// the key's direction; the nearest wins, and null means there is none. Positions are relative to
// the parent, so the widgets must share one, and Odak must not be null.
QWidget* masaustu::YondekiEnYakin(const QList<QWidget*>& Ogeler, const QWidget* Odak, int Tus) {
    QWidget* en = nullptr;
    int enUzak = 0;
    for (QWidget* i : Ogeler) {
        if (i == Odak) continue;
        const bool aday = (Tus == Qt::Key_Down && i->y() > Odak->y()) || (Tus == Qt::Key_Up && i->y() < Odak->y()) ||
                          (Tus == Qt::Key_Right && i->x() > Odak->x()) || (Tus == Qt::Key_Left && i->x() < Odak->x());
        if (!aday) continue;
        // Half the sum of both offsets. With the focus at (20,20) and Key_Down, a widget at
        // (20,110) scores 45 and one at (110,30) scores 50, so the first is taken. On equal scores
        // the earlier one in the list stays.
        const int uzak = (std::abs(i->y() - Odak->y()) + std::abs(i->x() - Odak->x())) / 2;
        if (!en || uzak < enUzak) en = i, enUzak = uzak;
    }
    return en;
}

void masaustu::SurukleBaslat(QWidget* Oge, QMimeData* Veri, const QPixmap& Resim, const QPoint& HotSpot,
                             TZtGenelCmp* Genel) {
    // The drag takes over the mime data, and Qt disposes of the drag object itself once the
    // operation ends, so neither is deleted here.
    auto* drag = new QDrag(Oge);
    drag->setMimeData(Veri);
    if (Resim.isNull()) {
        if (Genel) Genel->MesajBilgi(QStringLiteral("Dragmage add failed"));
    } else {
        drag->setPixmap(Resim);
        drag->setHotSpot(HotSpot);
    }
    // Blocks in an event loop of its own until the drop or cancel; the drop handlers have already
    // run when it returns.
    drag->exec(Qt::MoveAction);
}

// Gives the same answer for enter, move and drop events, so the cursor shows during the drag
// whether a drop there would be taken.
void masaustu::Yanitla(QDropEvent* e, bool Kabul) {
    if (Kabul) e->acceptProposedAction();
    else e->ignore();
}

// The two payloads Birak understands. An item drag carries the item's index in FItemList as
// decimal text; a folder entry drag carries "menu name=folder name" in UTF-8.
const QString TZTAnaMenuDesktop2::MimeItem = QStringLiteral("application/x-lumora-desktop-item");
const QString TZTAnaMenuDesktop2::MimeFolderEntry = QStringLiteral("application/x-lumora-folder-entry");

// ---------------------------------------------------------------- the item

TZTAnaMenuDesktopItem::TZTAnaMenuDesktopItem(TZTAnaMenuDesktop2* Desktop, QWidget* parent)
    : QWidget(parent), desk_(Desktop) {
    // Keyboard focus doubles as the selection: SelectedItem looks for the item that has focus, and
    // the painting colours that item blue. An item that could not take focus could not be
    // selected.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TZTAnaMenuDesktopItem::SetCaption(const QString& Value) {
    FCaption = Value;
    update();
}

// Does nothing unless this item is a folder with a live action, because the membership line is
// keyed by that action's name.
void TZTAnaMenuDesktopItem::ItemEkle(const QString& AMenuName) {
    if (FItemType == itFolder && FMenuItem) desk_->UyelikEkle(AMenuName, FMenuItem->objectName());
}

void TZTAnaMenuDesktopItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int IW = width(), IH = height();
    QString metin = TZTAnaMenuDesktop2::IsaretKaldir(FCaption);
    while (metin.contains(QLatin1String("  "))) metin.replace(QLatin1String("  "), QLatin1String(" "));
    metin = metin.trimmed();
    QFont f = font();
    f.setPointSize(desk_->FontSize);
    p.setFont(f);
    const int genislik = p.fontMetrics().horizontalAdvance(metin);
    // Estimates how many lines the caption needs. At a width of 90 a 150 pixel caption fails for n
    // = 1 (160) and fits for n = 2 (85). The limit of 100 ends the loop for very narrow items,
    // where the 10 pixel margin alone could exceed the width.
    int n = 1;
    while (!(IW > double(genislik) / n + 10) && n < 100) ++n;
    // With a one-line caption the icon and the text both move down 8 pixels; longer captions get
    // that room for text.
    const int ofset = n == 1 ? 8 : 0;
    // This branch serves the picture grabbed for a drag: an opaque box in place of the translucent
    // one.
    if (TasimaIsl) {
        p.fillRect(rect(), QColor(Qt::lightGray));
    } else {
        p.setOpacity(102.0 / 255.0);
        p.setPen(QColor(0x51, 0x51, 0x51));
        p.setBrush(hasFocus() ? QColor(0x00, 0x80, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // Opacity goes back to full before the icon and the caption, which would otherwise be as
        // faint as the box behind them.
        p.setOpacity(1);
    }
    // Stands in for the icon height when there is no image list or no action, so that the caption
    // keeps its place below an empty icon area.
    int ikonY = 32;
    QPixmap ikon;
    if (FItemType == itFolder) {
        TZtImageList* l = desk_->K_ZtAnaMenuDeskGenel2F->FolderIcons;
        if (FFolderIconIndex >= 0 && FFolderIconIndex < l->Count()) ikon = l->Image(FFolderIconIndex);
        ikonY = l->Height;
    } else if (desk_->FImageList && FMenuItem) {
        const int i = FMenuItem->property("ImageIndex").toInt();
        if (i >= 0 && i < desk_->FImageList->Count()) ikon = desk_->FImageList->Image(i);
        ikonY = desk_->FImageList->Height;
    }
    if (!ikon.isNull()) p.drawPixmap((IW - ikon.width()) / 2, ofset + 2, ikon);
    p.setPen(desk_->FontColor);
    const QRect r(QPoint(5, ikonY + ofset + 5), QPoint(IW - 5, IH - 5));
    // Shortens the caption to the room of all the lines that fit. For a 90x90 item with 32 pixel
    // icons and a wrapped caption, r is 81 wide and 49 high; at a line height of 16 that is 3
    // lines, so the limit is 243 pixels. The inner maximum prevents a division by zero, the outer
    // one keeps at least one line.
    const QString kisa = p.fontMetrics().elidedText(metin, Qt::ElideRight, r.width() * std::max(1, r.height() / std::max(1, p.fontMetrics().height())));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, kisa);
}

void TZTAnaMenuDesktopItem::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    // focusing keeps the desktop's scroll position
    const int y = desk_->verticalScrollBar()->value(), x = desk_->horizontalScrollBar()->value();
    setFocus(Qt::MouseFocusReason);
    desk_->verticalScrollBar()->setValue(y);
    desk_->horizontalScrollBar()->setValue(x);
    // The press point, in item coordinates, is the origin from which mouseMoveEvent measures; the
    // flag set next arms the drag.
    desk_->GPoint = e->position().toPoint();
    LeftButtonDown = true;
}

void TZTAnaMenuDesktopItem::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (!LeftButtonDown || at == desk_->GPoint) return;
    // One pixel sideways is a distance of 1 and still counts as a click; one pixel in both
    // directions gives 2 and starts the drag.
    if ((at - desk_->GPoint).manhattanLength() < 2) return;
    // Disarmed before the drag begins, because its event loop can deliver further mouse events to
    // this item and they must not start a second drag.
    LeftButtonDown = false;
    // This call also stores the grab point in DragPoint, which serves below as the hot spot, so it
    // has to come before SurukleBaslat.
    QMimeData* veri = desk_->SurukleVerisi(this, at);
    // grab() runs paintEvent at once, so the flag needs to be set just for that call. The update()
    // after it asks for a normal repaint.
    TasimaIsl = true;
    const QPixmap resim = grab();
    TasimaIsl = false;
    update();
    // Stays the last statement: the drop may hand this very item to DeleteShortCut while the call
    // is running.
    masaustu::SurukleBaslat(this, veri, resim, desk_->DragPoint, desk_->FZtGenel);
}

void TZTAnaMenuDesktopItem::mouseReleaseEvent(QMouseEvent* e) {
    LeftButtonDown = false;
    QWidget::mouseReleaseEvent(e);
}

void TZTAnaMenuDesktopItem::mouseDoubleClickEvent(QMouseEvent* e) {
    // Deferred, so that the window or folder opens after this mouse event has been dealt with.
    if (e->button() == Qt::LeftButton) desk_->Ac(this, true);
}

void TZTAnaMenuDesktopItem::keyPressEvent(QKeyEvent* e) { desk_->TusBasildi(e, this); }

void TZTAnaMenuDesktopItem::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void TZTAnaMenuDesktopItem::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    desk_->LastItem = this;
    update();
}

void TZTAnaMenuDesktopItem::contextMenuEvent(QContextMenuEvent* e) {
    setFocus(Qt::PopupFocusReason);
    TK_ZtAnaMenuDeskGenel2F* g = desk_->K_ZtAnaMenuDeskGenel2F;
    // The menu is shared by shortcuts and folders; the properties entry and the separator above it
    // make sense for a folder alone.
    g->OzelliklerAyrac->setVisible(FItemType == itFolder);
    g->Ozellikler->setVisible(FItemType == itFolder);
    // popup() returns without waiting for a choice, so the clicked item is left on the menu as a
    // property. The action handlers read it back through the hedef lambda.
    g->PopupMenuItem->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
    g->PopupMenuItem->popup(e->globalPos());
}

void TZTAnaMenuDesktopItem::dragEnterEvent(QDragEnterEvent* e) {
    // With false Birak merely tests whether a drop would be accepted; dropEvent passes true and
    // carries it out. Both answers come from the same code, so they follow the same rules.
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), false));
}

void TZTAnaMenuDesktopItem::dragMoveEvent(QDragMoveEvent* e) {
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), false));
}

void TZTAnaMenuDesktopItem::dropEvent(QDropEvent* e) {
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), true));
}

// ---------------------------------------------------------------- the panel form

TK_ZtAnaMenuDeskGenel2F::TK_ZtAnaMenuDeskGenel2F(TZTAnaMenuDesktop2* Desktop) : desk_(Desktop) {
    setObjectName(QStringLiteral("K_ZtAnaMenuDeskGenel2F"));
    setVisible(false);
    Popup = new TZtPopup(this);
    FolderIcons = new TZtImageList(this, 32, 32);
    klasorSimgeleri(*FolderIcons);
    const auto menuOgesi = [](QMenu* m, const char* ad, const char* baslik) {
        QAction* a = m->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    YeniKisayolEkle = menuOgesi(PopupMenu1, "YeniKisayolEkle1", "Yeni Kısayol Ekle");
    PopupMenu1->addSeparator();
    YeniGrupEkle = menuOgesi(PopupMenu1, "YeniGrupEkle1", "Yeni Grup Ekle");
    PopupMenu1->addSeparator();
    Ayarlar = menuOgesi(PopupMenu1, "Ayarlar1", "Ayarlar");
    PopupMenuItem = new QMenu(this);
    PopupMenuItem->setObjectName(QStringLiteral("PopupMenuItem"));
    Ac = menuOgesi(PopupMenuItem, "Ac1", "Aç");
    PopupMenuItem->addSeparator();
    Kaldir = menuOgesi(PopupMenuItem, "Kaldir1", "Kaldır");
    // The separator is kept in a field so that the item's context menu can hide it together with
    // the entry below it.
    OzelliklerAyrac = PopupMenuItem->addSeparator();
    Ozellikler = menuOgesi(PopupMenuItem, "Ozellikler1", "Özellikler");
    PopupMenuFolderItem = new QMenu(this);
    PopupMenuFolderItem->setObjectName(QStringLiteral("PopupMenuFolderItem"));
    KlasorKaldir = menuOgesi(PopupMenuFolderItem, "KlasorKaldir1", "Kaldır");

    const auto buton = [](QWidget* p, const char* ad, const char* baslik) {
        auto* b = new QPushButton(QString::fromUtf8(baslik), p);
        b->setObjectName(QString::fromLatin1(ad));
        b->setAutoDefault(false);
        return b;
    };
    // the add-shortcut window's content
    PanelMENU = new QWidget(this);
    PanelMENU->setObjectName(QStringLiteral("PanelMENU"));
    auto* v = new QVBoxLayout(PanelMENU);
    EditArama = new QLineEdit(PanelMENU);
    EditArama->setObjectName(QStringLiteral("EditArama"));
    EditArama->setPlaceholderText(QStringLiteral("Arama"));
    EditArama->setToolTip(QStringLiteral("Arama"));
    ListMenu = new QListWidget(PanelMENU);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ListMenu->setIconSize(QSize(32, 32));
    auto* alt = new QHBoxLayout;
    BtnEkle = buton(PanelMENU, "BtnEkle", "Ekle");
    BtnKapat = buton(PanelMENU, "BtnKapat", "Kapat");
    alt->addStretch();
    alt->addWidget(BtnEkle);
    alt->addWidget(BtnKapat);
    v->addWidget(EditArama);
    v->addWidget(ListMenu);
    v->addLayout(alt);
    // The order of these fields must match the values that MenuEklemeAc passes to appendRecord,
    // since they are matched by position.
    MainMenuT.addField(QStringLiteral("MenuName"), db::FieldType::String, 60);
    MainMenuT.addField(QStringLiteral("MenuCaption"), db::FieldType::String, 60);
    MainMenuT.addField(QStringLiteral("MenuCaption_UP"), db::FieldType::String, 60);
    MainMenuT.addField(QStringLiteral("IMAGEINDEX"), db::FieldType::Integer);
    TimerArama.setSingleShot(true);
    // The single-shot timer restarts with each change of the text, so the list is filtered 200 ms
    // after the last keystroke and not for each letter.
    TimerArama.setInterval(200);

    // folder contents
    PanelFolder = new QWidget(this);
    PanelFolder->setObjectName(QStringLiteral("PanelFolder"));
    auto* vf = new QVBoxLayout(PanelFolder);
    // The list receives AcikKlasor by reference, so KlasorAc need only set that field before the
    // user drags an entry.
    ListFolder = new KlasorListesi(PanelFolder, AcikKlasor);
    ListFolder->setObjectName(QStringLiteral("ListFolder"));
    ListFolder->setViewMode(QListView::IconMode);
    ListFolder->setIconSize(QSize(32, 32));
    ListFolder->setDragEnabled(true);
    // Entries can be dragged out, but the list takes no drops; putting something into a folder is
    // done by dropping on its icon.
    ListFolder->setDragDropMode(QAbstractItemView::DragOnly);
    ListFolder->setContextMenuPolicy(Qt::CustomContextMenu);
    LabelBos = new QLabel(QStringLiteral("Klasör Boş"), PanelFolder);
    LabelBos->setObjectName(QStringLiteral("LabelBos"));
    LabelBos->setAlignment(Qt::AlignCenter);
    vf->addWidget(ListFolder);
    vf->addWidget(LabelBos);
    PanelFolder->resize(360, 240);

    // folder properties
    PanelFolderSettings = new QWidget(this);
    PanelFolderSettings->setObjectName(QStringLiteral("PanelFolderSettings"));
    auto* vs = new QVBoxLayout(PanelFolderSettings);
    vs->addWidget(new QLabel(QStringLiteral("Klasör Adı"), PanelFolderSettings));
    EditKlasorAdi = new QLineEdit(PanelFolderSettings);
    EditKlasorAdi->setObjectName(QStringLiteral("EditKlasorAdi"));
    vs->addWidget(EditKlasorAdi);
    vs->addWidget(new QLabel(QStringLiteral("Klasör Simgesi"), PanelFolderSettings));
    ListSimge = new QListWidget(PanelFolderSettings);
    ListSimge->setObjectName(QStringLiteral("ListSimge"));
    ListSimge->setViewMode(QListView::IconMode);
    ListSimge->setIconSize(QSize(32, 32));
    for (int i = 0; i < FolderIcons->Count(); ++i) {
        auto* o = new QListWidgetItem(QIcon(FolderIcons->Image(i)), QString(), ListSimge);
        // Row number and icon index are the same here. KlasorOzellikAc relies on this when it
        // selects a row by FFolderIconIndex, while KlasorOzellikTamam reads the index from this
        // role.
        o->setData(Qt::UserRole, i);
    }
    vs->addWidget(ListSimge);
    BtnTamam = buton(PanelFolderSettings, "BtnTamam", "Tamam");
    vs->addWidget(BtnTamam, 0, Qt::AlignRight);
    PanelFolderSettings->resize(320, 300);

    // display settings
    PanelSimgeSize = new QWidget(this);
    PanelSimgeSize->setObjectName(QStringLiteral("PanelSimgeSize"));
    auto* vz = new QVBoxLayout(PanelSimgeSize);
    auto* g1 = new QGroupBox(QStringLiteral("Simge Boyutu"), PanelSimgeSize);
    TrackBarSize = new QSlider(Qt::Horizontal, g1);
    TrackBarSize->setObjectName(QStringLiteral("TrackBarSize"));
    TrackBarSize->setRange(70, 140);
    (new QVBoxLayout(g1))->addWidget(TrackBarSize);
    auto* g2 = new QGroupBox(QStringLiteral("Yazı Boyutu"), PanelSimgeSize);
    TrackBarFont = new QSlider(Qt::Horizontal, g2);
    TrackBarFont->setObjectName(QStringLiteral("TrackBarFont"));
    TrackBarFont->setRange(8, 40);
    (new QVBoxLayout(g2))->addWidget(TrackBarFont);
    BtnRenk = buton(PanelSimgeSize, "BtnRenk", "Yazı Rengi");
    vz->addWidget(g1);
    vz->addWidget(g2);
    vz->addWidget(BtnRenk);
    PanelSimgeSize->resize(260, 200);
    for (QWidget* p : {PanelMENU, PanelFolder, PanelFolderSettings, PanelSimgeSize}) p->setVisible(false);

    TZTAnaMenuDesktop2* d = desk_;
    // Evaluated when an action fires, not when it is connected, so it yields the item of the
    // latest context menu, or null when none was recorded.
    const auto hedef = [this]() -> TZTAnaMenuDesktopItem* {
        return qobject_cast<TZTAnaMenuDesktopItem*>(PopupMenuItem->property("PopupComponent").value<QObject*>());
    };
    // Pnt is the global position at which the menu opened. New shortcuts, new groups and the
    // settings popup are placed there later, when the mouse has long moved on to a menu entry.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { Pnt = QCursor::pos(); });
    connect(YeniKisayolEkle, &QAction::triggered, this, &TK_ZtAnaMenuDeskGenel2F::MenuEklemeAc);
    connect(YeniGrupEkle, &QAction::triggered, this, [this, d] {
        const QPoint p = d->Canvas->mapFromGlobal(Pnt);
        // The empty name makes KlasorOlustur generate one. The properties panel opens straight
        // away so the user can replace the default caption.
        TZTAnaMenuDesktopItem* k = d->KlasorOlustur(QString(), ceviri(d->FZtGenel, "Yeni Grup"), p.x(), p.y(), 53);
        if (!k) return;
        k->setFocus();
        KlasorOzellikAc(k);
    });
    connect(Ayarlar, &QAction::triggered, this, &TK_ZtAnaMenuDeskGenel2F::AyarlarAc);
    connect(Ac, &QAction::triggered, this, [d, hedef] { d->Ac(hedef(), false); });
    connect(Kaldir, &QAction::triggered, this, [d, hedef] {
        if (TZTAnaMenuDesktopItem* i = hedef()) d->DeleteShortCut(i, true);
    });
    connect(Ozellikler, &QAction::triggered, this, [this, hedef] { KlasorOzellikAc(hedef()); });
    connect(EditArama, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The search text goes through the same two steps as the MenuCaption_UP field, uppercasing
        // and removal of spaces. Change one side alone and matches are lost.
        EdiTextUP = TZtGenelCmp::ZtUpperCase(t).remove(QLatin1Char(' '));
        TimerArama.start();
    });
    connect(&TimerArama, &QTimer::timeout, this, &TK_ZtAnaMenuDeskGenel2F::AramaUygula);
    connect(EditArama, &QLineEdit::returnPressed, this, &TK_ZtAnaMenuDeskGenel2F::SeciliyiEkle);
    connect(BtnEkle, &QPushButton::clicked, this, &TK_ZtAnaMenuDeskGenel2F::SeciliyiEkle);
    connect(ListMenu, &QListWidget::itemDoubleClicked, this, &TK_ZtAnaMenuDeskGenel2F::SeciliyiEkle);
    connect(BtnKapat, &QPushButton::clicked, this, [this] {
        if (FormMenuEkleme) FormMenuEkleme->close();
    });
    connect(ListFolder, &QListWidget::itemDoubleClicked, this, &TK_ZtAnaMenuDeskGenel2F::KlasorOgesiAc);
    connect(ListFolder, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (ListFolder->itemAt(p)) PopupMenuFolderItem->popup(ListFolder->viewport()->mapToGlobal(p));
    });
    connect(KlasorKaldir, &QAction::triggered, this, [this] { KlasorOgesiSil(ListFolder->currentItem()); });
    connect(BtnTamam, &QPushButton::clicked, this, &TK_ZtAnaMenuDeskGenel2F::KlasorOzellikTamam);
    connect(ListSimge, &QListWidget::itemDoubleClicked, this, &TK_ZtAnaMenuDeskGenel2F::KlasorOzellikTamam);
    connect(EditKlasorAdi, &QLineEdit::returnPressed, this, &TK_ZtAnaMenuDeskGenel2F::KlasorOzellikTamam);
    connect(TrackBarSize, &QSlider::valueChanged, this, &TK_ZtAnaMenuDeskGenel2F::AyarDegisti);
    connect(TrackBarFont, &QSlider::valueChanged, this, &TK_ZtAnaMenuDeskGenel2F::AyarDegisti);
    connect(BtnRenk, &QPushButton::clicked, this, [this, d] {
        // the popup stays open while the colour dialog is
        Popup->NotClosePopup = true;
        const QColor c = QColorDialog::getColor(d->FontColor, PanelSimgeSize);
        // Reset before the validity check, so that a cancelled dialog does not leave the popup
        // unable to close.
        Popup->NotClosePopup = false;
        if (!c.isValid()) return;
        d->FontColor = c;
        AyarDegisti();
    });
    ListMenu->installEventFilter(this);
    ListFolder->installEventFilter(this);
}

// The add-shortcut window has no parent and must be deleted by hand. PanelMENU became its child
// when the window was made and goes with it; if the window was never opened, the pointer is null
// and the panel is still a child of this form.
TK_ZtAnaMenuDeskGenel2F::~TK_ZtAnaMenuDeskGenel2F() { delete FormMenuEkleme; }

bool TK_ZtAnaMenuDeskGenel2F::eventFilter(QObject* o, QEvent* e) {
    // Returning false lets the list handle the event as usual; the keys handled below return true
    // so that the list does not act on them as well.
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (o == ListMenu && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        SeciliyiEkle();
        return true;
    }
    if (o == ListFolder) {
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            KlasorOgesiAc(ListFolder->currentItem());
            return true;
        }
        if (k == Qt::Key_Delete) {
            KlasorOgesiSil(ListFolder->currentItem());
            return true;
        }
    }
    return false;
}

void TK_ZtAnaMenuDeskGenel2F::MenuEklemeAc() {
    EditArama->clear();
    // Clearing a filled edit emits textChanged and starts the timer. Stopping it avoids a second,
    // pointless search after the one made directly further down.
    TimerArama.stop();
    EdiTextUP.clear();
    MainMenuT.close();
    // The index is switched off while records are appended and set again afterwards, so the
    // sorting by caption applies to the finished set.
    MainMenuT.setIndexFieldNames(QString());
    MainMenuT.open();
    if (desk_->FMainMenu) {
        // Walks the menu tree to the leaves. The caption of the top menu is handed down unchanged,
        // so an item "Liste" under "Stok", "Raporlar" is listed as "Liste - (Stok)". A hidden
        // submenu drops its whole branch. Items already on the desktop or in a folder are left
        // out, so a menu item is offered once.
        std::function<void(QWidget*, const QString&)> gez = [&](QWidget* m, const QString& ust) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                if (a->menu()) {
                    if (a->isVisible()) gez(a->menu(), ust.isEmpty() ? TZTAnaMenuDesktop2::IsaretKaldir(a->text()) : ust);
                    continue;
                }
                if (!a->isVisible() || !sunulur(a) || !TZtGenelCmp::MenuItemParentKontrol(a) ||
                    desk_->FindItem(a->objectName()) || !desk_->KlasorunuBul(a->objectName()).isEmpty())
                    continue;
                const QString baslik =
                    QStringLiteral("%1 - (%2)").arg(TZTAnaMenuDesktop2::IsaretKaldir(a->text()), ust);
                MainMenuT.appendRecord({a->objectName(), baslik,
                                        TZtGenelCmp::ZtUpperCase(baslik).remove(QLatin1Char(' ')),
                                        a->property("ImageIndex").toInt()});
            }
        };
        gez(desk_->FMainMenu, QString());
    }
    MainMenuT.setIndexFieldNames(QStringLiteral("MenuCaption"));
    AramaUygula();
    // The window is built on first use and kept; closing it later just hides it, and the next
    // opening refreshes its list above.
    if (!FormMenuEkleme) {
        FormMenuEkleme = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        FormMenuEkleme->setObjectName(QStringLiteral("FormMenuEkleme"));
        FormMenuEkleme->setWindowTitle(ceviri(desk_->FZtGenel, "Yeni Kısayol"));
        (new QVBoxLayout(FormMenuEkleme))->addWidget(PanelMENU);
        PanelMENU->setVisible(true);
        FormMenuEkleme->setWindowOpacity(230 / 255.0);
        QPalette beyaz = FormMenuEkleme->palette();
        beyaz.setColor(QPalette::Window, Qt::white);
        FormMenuEkleme->setPalette(beyaz);
        FormMenuEkleme->setAutoFillBackground(true);
        const QRect ekran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        FormMenuEkleme->setGeometry(ekran.width() / 2 - 175, ekran.height() / 2 - 200, 400, 350);
    }
    FormMenuEkleme->show();
    FormMenuEkleme->raise();
}

void TK_ZtAnaMenuDeskGenel2F::AramaUygula() {
    ListMenu->clear();
    if (!MainMenuT.active()) return;
    for (MainMenuT.first(); !MainMenuT.eof(); MainMenuT.next()) {
        // An empty search text is contained in any caption, so the full list appears when nothing
        // has been typed.
        if (!MainMenuT.fieldByName(QStringLiteral("MenuCaption_UP")).asString().contains(EdiTextUP)) continue;
        const int resim = MainMenuT.fieldByName(QStringLiteral("IMAGEINDEX")).asInteger();
        QIcon ikon;
        if (desk_->FImageList && resim >= 0 && resim < desk_->FImageList->Count())
            ikon = QIcon(desk_->FImageList->Image(resim));
        auto* o = new QListWidgetItem(ikon, MainMenuT.fieldByName(QStringLiteral("MenuCaption")).asString(), ListMenu);
        // The object name travels with the row, because the caption shown is neither unique nor
        // usable for finding the action again.
        o->setData(Qt::UserRole, MainMenuT.fieldByName(QStringLiteral("MenuName")).asString());
        o->setSizeHint(QSize(0, 40));
    }
    // Preselecting the first match lets Return in the search box add it directly.
    if (ListMenu->count() > 0) ListMenu->setCurrentRow(0);
}

void TK_ZtAnaMenuDeskGenel2F::SeciliyiEkle() {
    QListWidgetItem* o = ListMenu->currentItem();
    QAction* a = o ? desk_->MenuItemBul(o->data(Qt::UserRole).toString()) : nullptr;
    if (!a) return;
    const QPoint p = desk_->Canvas->mapFromGlobal(Pnt);
    // The row is removed only when the shortcut was really made, since the item is then no longer
    // available. The window stays open for further additions.
    if (desk_->AddShortCut(a, p.x(), p.y(), itMenuItem)) delete o;
}

void TK_ZtAnaMenuDeskGenel2F::PopupGoster(QWidget* Panel, const QPoint& At, int Kose) {
    Popup->ShowPopup(Panel, At);
    // Styling needs the window the panel landed in and its final size, so it follows ShowPopup. If
    // the panel has no window around it, it is left as it is.
    QWidget* w = Panel->window();
    if (!w || w == Panel) return;
    QPainterPath yol;
    yol.addRoundedRect(QRectF(w->rect()), Kose, Kose);
    w->setMask(QRegion(yol.toFillPolygon().toPolygon()));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setWindowOpacity(230 / 255.0);
}

// Shows the members of a folder, looked up by name each time it opens. Members whose menu item is
// missing, disabled or refused by MenuItemParentKontrol are left out of the view, yet their
// membership lines stay, so they reappear once the item is available again.
void TK_ZtAnaMenuDeskGenel2F::KlasorAc(TZTAnaMenuDesktopItem* Folder) {
    if (!Folder || Folder->FItemType != itFolder) return;
    AcikKlasor = Folder;
    ListFolder->clear();
    for (const QString& ad : desk_->KlasorUyeleri(ogeAdi(Folder))) {
        QAction* a = desk_->MenuItemBul(ad);
        if (!a || !TZtGenelCmp::MenuItemParentKontrol(a) || !a->isEnabled()) continue;
        const int resim = a->property("ImageIndex").toInt();
        QIcon ikon;
        if (desk_->FImageList && resim >= 0 && resim < desk_->FImageList->Count())
            ikon = QIcon(desk_->FImageList->Image(resim));
        auto* o = new QListWidgetItem(ikon, TZTAnaMenuDesktop2::IsaretKaldir(a->text()), ListFolder);
        o->setData(Qt::UserRole, ad);
    }
    const bool bos = ListFolder->count() == 0;
    ListFolder->setVisible(!bos);
    LabelBos->setVisible(bos);
    if (!bos) ListFolder->setCurrentRow(0);
    // Asks for a place 2 pixels below the folder icon, aligned with its left edge.
    PopupGoster(PanelFolder, TZtPopup::PositionTasmaAyarla(Folder->mapToGlobal(QPoint(0, Folder->height() + 2)), PanelFolder), 20);
}

void TK_ZtAnaMenuDeskGenel2F::KlasorOgesiAc(QListWidgetItem* Oge) {
    if (!Oge) return;
    if (QAction* a = desk_->MenuItemBul(Oge->data(Qt::UserRole).toString()))
        if (AnaF) AnaF->MenuCalistir(a);
}

// Takes an entry out of its folder without putting it on the desktop. Only the membership line
// goes, so the add-shortcut window offers the menu item again.
void TK_ZtAnaMenuDeskGenel2F::KlasorOgesiSil(QListWidgetItem* Oge) {
    if (!Oge) return;
    TZtGenelCmp* g = desk_->FZtGenel;
    // The question box would otherwise count as a reason to close the popup whose list is being
    // edited. Without the general component no question is asked and the entry is removed.
    Popup->NotClosePopup = true;
    const bool evet = !g || g->MesajYESNO(g->_(QStringLiteral("Kısayol silinsin mi?"))) == mrYes;
    Popup->NotClosePopup = false;
    if (!evet) return;
    desk_->UyelikSil(Oge->data(Qt::UserRole).toString());
    delete Oge;
    const bool bos = ListFolder->count() == 0;
    ListFolder->setVisible(!bos);
    LabelBos->setVisible(bos);
}

void TK_ZtAnaMenuDeskGenel2F::KlasorOzellikAc(TZTAnaMenuDesktopItem* Folder) {
    if (!Folder || Folder->FItemType != itFolder) return;
    AcikKlasor = Folder;
    EditKlasorAdi->setText(Folder->Caption());
    // An index of -1 clears the selection, and confirming without a choice stores -1 again;
    // paintEvent then draws the folder without an icon.
    ListSimge->setCurrentRow(Folder->FFolderIconIndex);
    PopupGoster(PanelFolderSettings,
                TZtPopup::PositionTasmaAyarla(Folder->mapToGlobal(QPoint(0, Folder->height() + 2)), PanelFolderSettings),
                20);
}

void TK_ZtAnaMenuDeskGenel2F::KlasorOzellikTamam() {
    // The tracked pointer is null if the folder was deleted while its properties were open, and
    // nothing is applied then.
    TZTAnaMenuDesktopItem* k = AcikKlasor;
    if (!k) return;
    const QString ad = EditKlasorAdi->text().trimmed();
    // A blank name keeps the old caption, while the icon choice below is still applied.
    if (!ad.isEmpty()) {
        k->SetCaption(ad);
        if (k->FMenuItem) k->FMenuItem->setText(ad);
    }
    QListWidgetItem* s = ListSimge->currentItem();
    k->FFolderIconIndex = s ? s->data(Qt::UserRole).toInt() : -1;
    k->update();
    k->setFocus();
    Popup->FormPopupClose();
}

void TK_ZtAnaMenuDeskGenel2F::AyarlarAc() {
    // setValue emits valueChanged, and AyarDegisti reads both sliders. Without this flag, setting
    // the size first would copy the font slider's old value, say 8, over a FontSize of 12 and save
    // it.
    ayarYukleniyor_ = true;
    TrackBarSize->setValue(desk_->FItem_Width);
    TrackBarFont->setValue(desk_->FontSize);
    ayarYukleniyor_ = false;
    PopupGoster(PanelSimgeSize, TZtPopup::PositionTasmaAyarla(Pnt, PanelSimgeSize), 10);
}

void TK_ZtAnaMenuDeskGenel2F::AyarDegisti() {
    if (ayarYukleniyor_) return;
    // Items are square, so one slider sets both sides. Each step resizes the icons at once and
    // writes the settings file.
    desk_->FItem_Width = desk_->FItem_Height = TrackBarSize->value();
    desk_->FontSize = TrackBarFont->value();
    desk_->RefreshSize();
    desk_->SaveSetting();
}

// ---------------------------------------------------------------- the desktop

TZTAnaMenuDesktop2::TZTAnaMenuDesktop2(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ZTAnaMenuDesktop1"));
    setFrameShape(QFrame::NoFrame);
    // The canvas is sized by icerikBoyutla, which lets it grow below the viewport; automatic
    // resizing would undo that.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    Canvas = new QWidget;
    Canvas->setObjectName(QStringLiteral("Canvas"));
    Canvas->setAcceptDrops(true);
    Canvas->setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette p = Canvas->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    Canvas->setPalette(p);
    setWidget(Canvas);
    // Painting of the background, drops and the context menu on empty space arrive at the canvas
    // and are handled in this class's eventFilter.
    Canvas->installEventFilter(this);
    K_ZtAnaMenuDeskGenel2F = new TK_ZtAnaMenuDeskGenel2F(this);
    K_ZtAnaMenuDeskGenel2F->setParent(this);
    K_ZtAnaMenuDeskGenel2F->setVisible(false);
    icerikBoyutla();
}

TZTAnaMenuDesktop2::~TZTAnaMenuDesktop2() {
    // an open popup gives its panel back while the panel form still stands
    K_ZtAnaMenuDeskGenel2F->Popup->FormPopupClose();
    // Moving, adding or removing shortcuts changes memory alone; here the layout and the
    // memberships are written together. A desktop that was given no general component writes
    // neither file.
    if (FZtGenel)
        platform::runAtBoundary([this] {
            SaveToFile();
            if (!FFileNameFolder.isEmpty()) textlines::write(FFileNameFolder, FFolderItemList);
            return true;
        });
    // Must come after saving: it empties FItemList, and saving afterwards would write a layout
    // without items.
    MenuTemizle(false);
}

void TZTAnaMenuDesktop2::SetZtGenel(TZtGenelCmp* g) {
    FZtGenel = g;
    if (g) g->ControlDilYukle(K_ZtAnaMenuDeskGenel2F);
}

void TZTAnaMenuDesktop2::SetMenuImage(const QImage& i) {
    FMenuImage = i;
    SetBitmap();
}

void TZTAnaMenuDesktop2::SetBitmap() {
    if (FMenuImage.isNull()) {
        FBitmap = QImage();
        return;
    }
    // Scaling starts from the original FMenuImage each time, so repeated resizing does not wear
    // down the quality. Before the viewport has a size, the picture's own size is used.
    FBitmap = masaustu::ResimHazirla(FMenuImage, viewport()->size().isEmpty() ? FMenuImage.size() : viewport()->size(),
                                     FScaleMode);
    Canvas->update();
}

void TZTAnaMenuDesktop2::SetZt_FileName(const QString& Base) {
    // The same base again is ignored, so changes not yet written are not replaced by the state on
    // disk.
    if (Base + QStringLiteral(".ini") == FFileName) return;
    // A base ending in "MainMenuDesktop,X" yields three files: "X.ini" for positions,
    // "XFolder.ini" for memberships and "XSettings.ini" for sizes and colour.
    FFileNameFolder = Base + QStringLiteral("Folder.ini");
    FFileName = Base + QStringLiteral(".ini");
    FSettingsFileName = Base + QStringLiteral("Settings.ini");
    MenuTemizle(false);
    // Memberships and settings are read before the layout: LoadFromFile needs the memberships to
    // know which items stay inside folders, and new items take the loaded size.
    FFolderItemList = QFile::exists(FFileNameFolder) ? textlines::read(FFileNameFolder) : QStringList();
    FFolderItemList.removeAll(QString());
    LoadSettings();
    LoadFromFile();
}

void TZTAnaMenuDesktop2::MenuTemizle(bool VisibleChange) {
    if (VisibleChange) hide();
    while (!FItemList.isEmpty()) {
        TZTAnaMenuDesktopItem* i = FItemList.takeLast();
        // A folder's action was created by KlasorOlustur for that folder and dies with it. The
        // action of an ordinary shortcut belongs to the main menu and must be left alone.
        if (i->FItemType == itFolder) delete i->FMenuItem.data();
        delete i;
    }
    if (VisibleChange) show();
}

int TZTAnaMenuDesktop2::Sutunlar() const {
    // Counts columns with 10 pixels between items and 40 for the margins. A viewport of 1000 with
    // items of 90 gives 960 / 100 = 9.6, so 10 columns; the minimum is 1, which also keeps
    // PayWidth from dividing by zero.
    return std::max(1, yuvarla(double(viewport()->width() - 40) / (FItem_Width + 10)));
}
int TZTAnaMenuDesktop2::Satirlar() const {
    return std::max(1, yuvarla(double(viewport()->height() - 40) / (FItem_Height + 10)));
}
int TZTAnaMenuDesktop2::PayWidth() const {
    const int c = Sutunlar();
    // Spreads the remaining width over the columns: for 1000 pixels and 10 items of 90 it is (1000
    // - 900 - 40) / 10 = 6. Because Sutunlar can round up, the gap may be negative: a width of 195
    // gives 2 columns and -12.
    return yuvarla(double(viewport()->width() - FItem_Width * c - 40) / c);
}
int TZTAnaMenuDesktop2::PayHeight() const {
    const int r = Satirlar();
    return yuvarla(double(viewport()->height() - FItem_Height * r - 40) / r);
}

QPoint TZTAnaMenuDesktop2::Yasla(int x, int y) const {
    // The gap may be negative, so the step is held at 1 or more to keep the division below valid.
    const int sx = std::max(1, PayWidth() + FItem_Width), sy = std::max(1, PayHeight() + FItem_Height);
    // Layout files may hold any number; limiting it first keeps the products below within int.
    x = std::clamp(x, 0, kEnBuyukKonum);
    y = std::clamp(y, 0, kEnBuyukKonum);
    return {std::max(20, sx * yuvarla(double(x) / sx) + 20), std::max(20, sy * yuvarla(double(y) / sy) + 20)};
}

// Pushes an item back inside the viewport, on the chosen axes. The calls in this class limit the
// horizontal axis alone, because the canvas scrolls vertically and items may lie below the visible
// part.
void TZTAnaMenuDesktop2::ItemKonumSinirAyarla(TZTAnaMenuDesktopItem* Item, bool ALeft, bool ATop) {
    if (!Item) return;
    QPoint p = Item->pos();
    if (ALeft) {
        if (p.x() < 0) p.setX(0);
        if (p.x() + Item->width() > viewport()->width()) p.setX(viewport()->width() - Item->width());
    }
    if (ATop) {
        if (p.y() < 0) p.setY(0);
        if (p.y() + Item->height() > viewport()->height()) p.setY(viewport()->height() - Item->height());
    }
    Item->move(p);
}

// True when a whole item fits on the canvas at this place without touching another. Hidden items
// count too, since they keep their place; Except is the item being moved, which would otherwise
// block its own old spot.
bool TZTAnaMenuDesktop2::KonumBos(const QPoint& TopLeft, const TZTAnaMenuDesktopItem* Except) const {
    const QRect r(TopLeft, QSize(FItem_Width, FItem_Height));
    if (!Canvas->rect().contains(r)) return false;
    for (const TZTAnaMenuDesktopItem* i : FItemList)
        if (i != Except && i->geometry().intersects(r)) return false;
    return true;
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop2::AddShortCut(QAction* AMenuItem, int ALeft, int ATop, TDesktopItemType AItemType) {
    if (!AMenuItem || !TZtGenelCmp::MenuItemTiklanir(AMenuItem)) return nullptr;
    auto* i = new TZTAnaMenuDesktopItem(this, Canvas);
    i->FItemType = AItemType;
    i->FMenuItem = AMenuItem;
    i->resize(FItem_Width, FItem_Height);
    i->setToolTip(IsaretKaldir(AMenuItem->text()));
    i->SetCaption(IsaretKaldir(AMenuItem->text()));
    i->move(Yasla(ALeft, ATop));
    ItemKonumSinirAyarla(i, true, false);
    // An item the user may not run is hidden but stays in FItemList, so its position is saved and
    // returns when it becomes available. Folders are shown in any case.
    i->setVisible(AItemType == itFolder || TZtGenelCmp::MenuItemParentKontrol(AMenuItem));
    FItemList << i;
    // A new item only lengthens the canvas.
    if (i->geometry().bottom() + 21 > Canvas->height()) Canvas->resize(viewport()->width(), i->geometry().bottom() + 21);
    return i;
}

// A folder is represented by an action of its own, so it can go through the same paths as a menu
// shortcut. A name read from the layout file is kept, because membership lines refer to it; a
// blank one is replaced by a new name.
TZTAnaMenuDesktopItem* TZTAnaMenuDesktop2::KlasorOlustur(const QString& AName, const QString& ACaption, int ALeft,
                                                         int ATop, int AIconIndex) {
    auto* a = new QAction(ACaption, this);
    a->setObjectName(AName.trimmed().isEmpty() ? GetNewFolderName() : AName);
    a->setProperty("ImageIndex", -1);
    TZTAnaMenuDesktopItem* i = nullptr;
    // The item does not exist yet when this is connected, so the handler searches for it when
    // triggered.
    connect(a, &QAction::triggered, this, [this, a] {
        for (TZTAnaMenuDesktopItem* k : FItemList)
            if (k->FMenuItem == a) return K_ZtAnaMenuDeskGenel2F->KlasorAc(k);
    });
    i = AddShortCut(a, ALeft, ATop, itFolder);
    if (!i) return nullptr;
    i->FFolderIconIndex = AIconIndex;
    i->update();
    return i;
}

// Removes an item from the desktop, after a question if asked for and the general component is
// there. Deleting a folder also drops its membership lines, which makes its members available
// again in the add-shortcut window.
void TZTAnaMenuDesktop2::DeleteShortCut(TZTAnaMenuDesktopItem* AItem, bool ASoruSor) {
    if (!AItem || !FItemList.contains(AItem)) return;
    if (ASoruSor && FZtGenel && FZtGenel->MesajYESNO(FZtGenel->_(QStringLiteral("Kısayol silinsin mi?"))) != mrYes)
        return;
    if (AItem->FItemType == itFolder) {
        const QString klasor = ogeAdi(AItem);
        // Runs backwards so that removing a line does not shift the ones still to be checked.
        for (int k = FFolderItemList.size() - 1; k >= 0; --k)
            if (FFolderItemList[k].section(QLatin1Char('='), 1) == klasor) FFolderItemList.removeAt(k);
        if (AItem->FMenuItem) AItem->FMenuItem->deleteLater();
    }
    FItemList.removeAll(AItem);
    // The deletion waits for the event loop, so the item is hidden now to disappear at once.
    AItem->hide();
    AItem->deleteLater();  // its own event may be running
}

// Membership lines have the form "menu name=folder name". The part before the first equals sign is
// the menu item, the whole rest is the folder. An empty result means the item is in no folder.
QString TZTAnaMenuDesktop2::KlasorunuBul(const QString& MenuName) const {
    for (const QString& l : FFolderItemList)
        if (l.section(QLatin1Char('='), 0, 0) == MenuName) return l.section(QLatin1Char('='), 1);
    return {};
}

QStringList TZTAnaMenuDesktop2::KlasorUyeleri(const QString& FolderName) const {
    QStringList r;
    // Members come in line order, which is also the order in the folder's popup.
    for (const QString& l : FFolderItemList)
        if (l.section(QLatin1Char('='), 1) == FolderName) r << l.section(QLatin1Char('='), 0, 0);
    return r;
}

void TZTAnaMenuDesktop2::UyelikSil(const QString& MenuName) {
    for (int k = FFolderItemList.size() - 1; k >= 0; --k)
        if (FFolderItemList[k].section(QLatin1Char('='), 0, 0) == MenuName) FFolderItemList.removeAt(k);
}

void TZTAnaMenuDesktop2::UyelikEkle(const QString& MenuName, const QString& FolderName) {
    UyelikSil(MenuName);  // a menu item belongs to one folder at most
    // Appending makes the item the last member, even if it was in this folder before.
    FFolderItemList << MenuName + QLatin1Char('=') + FolderName;
}

QAction* TZTAnaMenuDesktop2::MenuItemBul(const QString& Name) const {
    // The search covers all submenus. An empty name finds nothing, so an unnamed action cannot be
    // picked by accident.
    return FMainMenu && !Name.isEmpty() ? FMainMenu->findChild<QAction*>(Name) : nullptr;
}

void TZTAnaMenuDesktop2::SaveToFile() {
    if (FFileName.trimmed().isEmpty()) return;
    TZtIniLines ini;  // a new file, written whole; the old one stays when the write fails
    QSet<QString> yazilan;
    for (const TZTAnaMenuDesktopItem* i : FItemList) {
        const QString b = ogeAdi(i);
        // Names are compared without case, and the first item with a name wins, so the file gets
        // one section per name.
        if (b.isEmpty() || yazilan.contains(b.toCaseFolded())) continue;
        yazilan.insert(b.toCaseFolded());
        QList<QPair<QString, QString>> l{{QStringLiteral("LEFT"), QString::number(i->x())},
                                         {QStringLiteral("TOP"), QString::number(i->y())}};
        // Folders also store caption and icon, as no menu item exists from which these could be
        // read back. Shortcuts take theirs from the menu.
        if (i->FItemType == itFolder)
            l << QPair{QStringLiteral("CAPTION"), i->Caption()}
              << QPair{QStringLiteral("ICONINDEX"), QString::number(i->FFolderIconIndex)};
        ini.AppendSection(b, l);
    }
    ini.Save(FFileName);
}

// One pass over the file: each section once (a repeated one adds nothing),
// folders first, then the shortcuts outside them.
void TZTAnaMenuDesktop2::LoadFromFile() {
    if (FFileName.isEmpty() || !QFile::exists(FFileName)) return;
    TZtIniLines ini;
    ini.Load(FFileName);
    const auto bolumler = ini.AllSections();
    // The limit is checked before any item is created, so an oversized file is refused as a whole
    // and not cut off.
    if (bolumler.size() > kEnCokOge) {
        if (FZtGenel)
            FZtGenel->MesajBilgi(FZtGenel->_(QStringLiteral("Masaüstü düzeni okunamadı: \"%1\" %2 öğeden fazlasını "
                                                            "tutuyor.")
                                                 .arg(FFileName)
                                                 .arg(kEnCokOge)));
        return;
    }
    using Anahtarlar = QList<QPair<QString, QString>>;
    // The first matching key counts, without regard to case. The flag tells a key that is present
    // but empty from one that is missing.
    const auto oku = [](const Anahtarlar& l, const char* k, bool* var) {
        for (const auto& [a, d] : l)
            if (a.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) {
                *var = true;
                return d;
            }
        *var = false;
        return QString();
    };
    // A missing or non-numeric value gives the default: "LEFT=abc" becomes 0, and a folder without
    // ICONINDEX gets icon 53.
    const auto sayi = [&oku](const Anahtarlar& l, const char* k, int v) {
        bool var = false, ok = false;
        const int n = oku(l, k, &var).toInt(&ok);
        return var && ok ? n : v;
    };
    // Menu items by name and folder memberships, found once.
    QHash<QString, QAction*> menuOgeleri;
    if (FMainMenu)
        for (QAction* a : FMainMenu->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !menuOgeleri.contains(a->objectName())) menuOgeleri.insert(a->objectName(), a);
    QHash<QString, QString> uyelik;
    for (const QString& l : FFolderItemList) {
        const QString ad = l.section(QLatin1Char('='), 0, 0);
        // The first line for a name counts, the same rule KlasorunuBul follows.
        if (!uyelik.contains(ad)) uyelik.insert(ad, l.section(QLatin1Char('='), 1));
    }
    QSet<QString> klasorler;
    for (const auto& [b, l] : bolumler) {
        // The prefix from GetNewFolderName is what marks a section as a folder. A menu item whose
        // object name contained it would be read as a folder.
        if (!b.contains(QLatin1String("FOLDER_"))) continue;
        bool var = false;
        const QString baslik = oku(l, "CAPTION", &var);
        if (KlasorOlustur(b, baslik, sayi(l, "LEFT", 0), sayi(l, "TOP", 0), sayi(l, "ICONINDEX", 53))) klasorler << b;
    }
    for (const auto& [b, l] : bolumler) {
        if (b.contains(QLatin1String("FOLDER_"))) continue;
        const auto u = uyelik.constFind(b);
        // Skips a menu item whose folder was really loaded, since it is shown inside. If the
        // folder is missing, the shortcut appears on the desktop instead of being lost. Items in
        // no folder look up an empty name, which cannot be in the set because its names contain
        // the prefix.
        if (klasorler.contains(u == uyelik.constEnd() ? QString() : *u)) continue;
        // A section whose menu item no longer exists is passed over.
        if (QAction* a = menuOgeleri.value(b)) AddShortCut(a, sayi(l, "LEFT", 0), sayi(l, "TOP", 0), itMenuItem);
    }
}

void TZTAnaMenuDesktop2::LoadSettings() {
    if (FSettingsFileName.isEmpty() || !QFile::exists(FSettingsFileName)) return;
    FSettingsList = textlines::read(FSettingsFileName);
    const auto deger = [this](const char* k, int v) {
        for (const QString& l : FSettingsList)
            if (l.section(QLatin1Char('='), 0, 0).trimmed().compare(QLatin1String(k), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const int n = l.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
                return ok ? n : v;
            }
        return v;
    };
    // A missing or unreadable entry keeps the current value, and others are brought into range:
    // SIZE=500 becomes 140.
    FItem_Width = FItem_Height = std::clamp(deger("SIZE", FItem_Width), kEnKucukBoyut, kEnBuyukBoyut);
    FontSize = std::clamp(deger("FONT_SIZE", FontSize), kEnKucukYazi, kEnBuyukYazi);
    FontColor = ztcolor::toQColor(ztcolor::TColor(deger("FONT_COLOR", int(ztcolor::fromQColor(FontColor)))));
    RefreshSize();
}

void TZTAnaMenuDesktop2::SaveSetting() {
    // The list is rebuilt from the current values, so other lines read from the file are not
    // carried over.
    FSettingsList = {QStringLiteral("SIZE=%1").arg(FItem_Width), QStringLiteral("FONT_SIZE=%1").arg(FontSize),
                     QStringLiteral("FONT_COLOR=%1").arg(int(ztcolor::fromQColor(FontColor)))};
    if (!FSettingsFileName.isEmpty()) textlines::write(FSettingsFileName, FSettingsList);
}

void TZTAnaMenuDesktop2::RefreshSize() {
    for (TZTAnaMenuDesktopItem* i : FItemList) {
        // Items change size in place and are not snapped to the new grid; each one aligns when it
        // is next moved.
        i->resize(FItem_Width, FItem_Height);
        i->update();
    }
    icerikBoyutla();
}

// Copies the tree of the menu bar into another menu. Names get an "S" at the end, so "Fatura1"
// becomes "Fatura1S" and both can be told apart. Texts and check marks are taken once; later
// changes of the originals are not followed.
void TZTAnaMenuDesktop2::CreateStartMenu(QMenuBar* MainMenu, QMenu* StartMenu) {
    if (!MainMenu || !StartMenu) return;
    std::function<void(QWidget*, QMenu*)> kopyala = [&](QWidget* kaynak, QMenu* hedef) {
        for (QAction* a : kaynak->actions()) {
            if (a->isSeparator()) {
                hedef->addSeparator();
                continue;
            }
            QAction* b = nullptr;
            if (a->menu()) {
                QMenu* alt = hedef->addMenu(a->text());
                alt->setObjectName(a->menu()->objectName() + QLatin1Char('S'));
                kopyala(a->menu(), alt);
                b = alt->menuAction();
            } else {
                b = hedef->addAction(a->text());
                // the same handler: the original item, through its own route
                QPointer<QAction> asil = a;
                // The original is held by a tracking pointer, so an entry of the copy does nothing
                // if its original has been deleted.
                connect(b, &QAction::triggered, b, [asil] {
                    if (asil) asil->trigger();
                });
            }
            b->setObjectName(a->objectName() + QLatin1Char('S'));
            // Has to come before setChecked, which has no effect on an action that is not
            // checkable.
            b->setCheckable(a->isCheckable());
            b->setChecked(a->isChecked());
            b->setToolTip(a->toolTip());
            b->setStatusTip(a->statusTip());
            b->setProperty("ImageIndex", a->property("ImageIndex"));
            b->setProperty("RadioItem", a->actionGroup() && a->actionGroup()->isExclusive());
            b->setShortcut(a->shortcut());
        }
    };
    kopyala(MainMenu, StartMenu);
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop2::FindItem(const QString& ItemName) const {
    for (TZTAnaMenuDesktopItem* i : FItemList)
        if (ogeAdi(i) == ItemName) return i;
    return nullptr;
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop2::SelectedItem() const {
    for (TZTAnaMenuDesktopItem* i : FItemList)
        if (i->hasFocus()) return i;
    return nullptr;
}

QString TZTAnaMenuDesktop2::GetTanim() {
    return QStringLiteral("Ana menü öğelerine kısayollar ve klasörler taşıyan masaüstü menüsü.");
}

void TZTAnaMenuDesktop2::FirstStartMessage() { IlkAcilisMesaji(FZtGenel, this); }

void TZTAnaMenuDesktop2::IlkAcilisMesaji(TZtGenelCmp* Genel, QWidget* Desktop) {
    if (Genel)
        Genel->MesajBilgi(Genel->_(QStringLiteral("Kısayolları özelleştirmek için sağ tıklayınız.^MKısayolları "
                                                   "istediğiniz konuma sürükleyip bırakabilirsiniz.")),
                          2, Desktop);
}

QString TZTAnaMenuDesktop2::GetNewFolderName() {
    // The time down to the millisecond, 17 digits, makes the name unique among folders created one
    // after another. The prefix must stay, since LoadFromFile recognises folders by it.
    return QStringLiteral("FOLDER_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

QString TZTAnaMenuDesktop2::IsaretKaldir(const QString& MenuCaption) {
    QString r = MenuCaption;
    // Removes the first ampersand only. "Ka&ydet" becomes "Kaydet", and "A && B", where the pair
    // stands for a literal sign, becomes "A & B".
    const int i = r.indexOf(QLatin1Char('&'));
    if (i >= 0) r.remove(i, 1);
    return r;
}

void TZTAnaMenuDesktop2::icerikBoyutla() {
    int alt = viewport()->height();
    // bottom() is the last pixel row inside the item, so adding 21 leaves 20 free pixels under it:
    // top 500 and height 90 give 589 and a canvas of 610. Unlike AddShortCut, this can also shrink
    // the canvas, though not below the viewport.
    for (const TZTAnaMenuDesktopItem* i : FItemList) alt = std::max(alt, i->geometry().bottom() + 21);
    Canvas->resize(viewport()->width(), alt);
}

void TZTAnaMenuDesktop2::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    icerikBoyutla();
    if (!FMenuImage.isNull() && FBitmap.size() != viewport()->size()) SetBitmap();
}

void TZTAnaMenuDesktop2::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // The background stands still while the icons scroll. Scrolling would shift the pixels already
    // drawn, so the whole canvas is repainted.
    Canvas->update();
}

bool TZTAnaMenuDesktop2::eventFilter(QObject* o, QEvent* e) {
    if (o != Canvas) return QScrollArea::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::Paint: {
        if (FBitmap.isNull()) return false;
        QPainter p(Canvas);
        // The canvas position is negative when scrolled, so its opposite is the visible corner:
        // scrolled down by 150, the picture is drawn from y = 150. Returning false afterwards lets
        // the canvas finish its own painting on top.
        masaustu::ResimCiz(p, QRect(-Canvas->pos(), viewport()->size()), FBitmap, FScaleMode);
        return false;
    }
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        K_ZtAnaMenuDeskGenel2F->Pnt = c->globalPos();
        K_ZtAnaMenuDeskGenel2F->PopupMenu1->popup(c->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress:
        // A click on empty space moves the focus off the items and so clears the selection.
        setFocus(Qt::MouseFocusReason);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* d = static_cast<QDragMoveEvent*>(e);
        masaustu::Yanitla(d, Birak(d->mimeData(), nullptr, d->position().toPoint(), false));
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        masaustu::Yanitla(d, Birak(d->mimeData(), nullptr, d->position().toPoint(), true));
        QCoreApplication::processEvents();
        Canvas->update();
        return true;
    }
    default:
        return false;
    }
}

void TZTAnaMenuDesktop2::keyPressEvent(QKeyEvent* e) { TusBasildi(e, SelectedItem()); }

QMimeData* TZTAnaMenuDesktop2::SurukleVerisi(TZTAnaMenuDesktopItem* Item, const QPoint& ADragPoint) {
    DragPoint = ADragPoint;
    auto* m = new QMimeData;
    // The index holds only while FItemList stays as it is, which is enough for the length of one
    // drag. The third item is sent as "2".
    m->setData(MimeItem, QByteArray::number(FItemList.indexOf(Item)));
    return m;
}

QMimeData* TZTAnaMenuDesktop2::KlasorOgesiVerisi(const QString& MenuName, const QString& FolderName) {
    auto* m = new QMimeData;
    m->setData(MimeFolderEntry, (MenuName + QLatin1Char('=') + FolderName).toUtf8());
    return m;
}

void TZTAnaMenuDesktop2::yeniGrup(TZTAnaMenuDesktopItem* Target, const QStringList& Members,
                                  const QList<TZTAnaMenuDesktopItem*>& Sil) {
    // The group takes the target's place, so the position is read before the target is deleted
    // below.
    TZTAnaMenuDesktopItem* k = KlasorOlustur(QString(), ceviri(FZtGenel, "Yeni Grup"), Target->x(), Target->y(), 53);
    for (const QString& m : Members) UyelikEkle(m, ogeAdi(k));
    for (TZTAnaMenuDesktopItem* s : Sil) DeleteShortCut(s, false);
    // A folder popup may still be open when an entry was dragged out of it; it is closed before
    // the properties panel appears.
    K_ZtAnaMenuDeskGenel2F->Popup->FormPopupClose();
    if (k) K_ZtAnaMenuDeskGenel2F->KlasorOzellikAc(k);
}

// Decides about a drag and, with Drop set, carries it out. Pos is relative to Target, or to the
// canvas when Target is null. The result tells whether the place is accepted.
bool TZTAnaMenuDesktop2::Birak(const QMimeData* Data, TZTAnaMenuDesktopItem* Target, const QPoint& Pos, bool Drop) {
    if (!Data) return false;
    if (Data->hasFormat(MimeItem)) {
        bool ok = false;
        // An index outside the list gives null. Text that is no number converts to 0, which is why
        // ok is checked as well.
        TZTAnaMenuDesktopItem* src = FItemList.value(Data->data(MimeItem).toInt(&ok));
        if (!ok || !src) return false;
        if (!Target || Target == src) {
            // Dropping an item on itself is a short move, so its point is first converted to the
            // canvas. Subtracting the grab point gives the top left corner: grabbed at (30,20) and
            // dropped at (330,220), the item belongs at (300,200).
            const QPoint p = (Target ? Target->mapTo(Canvas, Pos) : Pos) - DragPoint;
            if (!KonumBos(p, src)) return false;
            if (Drop) {
                src->move(Yasla(p.x(), p.y()));
                ItemKonumSinirAyarla(src, true, false);
                icerikBoyutla();
            }
            return true;
        }
        // Folders cannot be put into folders or merged with a shortcut.
        if (src->FItemType == itFolder) return false;
        if (Drop) {
            if (Target->FItemType == itFolder) {
                // Membership is entered first, while the source still has its name. Deleting the
                // shortcut afterwards leaves the new line alone, as DeleteShortCut clears lines
                // for folders only.
                UyelikEkle(ogeAdi(src), ogeAdi(Target));
                DeleteShortCut(src, false);
                Target->setFocus();
            } else {
                // Dropping one shortcut on another replaces both with a new group that contains
                // them.
                yeniGrup(Target, {ogeAdi(Target), ogeAdi(src)}, {Target, src});
            }
        }
        return true;
    }
    if (!Data->hasFormat(MimeFolderEntry)) return false;
    const QString satir = QString::fromUtf8(Data->data(MimeFolderEntry));
    const QString ad = satir.section(QLatin1Char('='), 0, 0);
    QAction* a = MenuItemBul(ad);
    if (!a) return false;
    if (!Drop) return true;
    // Takes the entry out of the open folder's list as well, which is a separate copy of the
    // membership lines.
    const auto listedenCikar = [this, &ad] {
        QListWidget* l = K_ZtAnaMenuDeskGenel2F->ListFolder;
        for (int r = l->count() - 1; r >= 0; --r)
            if (l->item(r)->data(Qt::UserRole).toString() == ad) delete l->takeItem(r);
    };
    UyelikSil(ad);
    if (!Target) {
        // Centres the new shortcut under the pointer before it is snapped: with items of 90, a
        // drop at (300,200) asks for (255,155).
        AddShortCut(a, Pos.x() - yuvarla(FItem_Width / 2.0), Pos.y() - yuvarla(FItem_Height / 2.0), itMenuItem);
    } else if (Target->FItemType == itFolder) {
        UyelikEkle(ad, ogeAdi(Target));
    } else {
        // Done before yeniGrup, which closes the folder popup and opens the properties of the new
        // group.
        listedenCikar();
        yeniGrup(Target, {ogeAdi(Target), ad}, {Target});
        return true;
    }
    listedenCikar();
    return true;
}

void TZTAnaMenuDesktop2::Ac(TZTAnaMenuDesktopItem* Item, bool Ertele) {
    if (!Item || !Item->FMenuItem) return;
    // A tracked copy of the action outlives the item, so a deferred opening still works if the
    // item is deleted first and does nothing if the action itself is gone.
    QPointer<QAction> a = Item->FMenuItem;
    if (Item->FItemType == itFolder) {
        // after the mouse or key event
        if (Ertele) QTimer::singleShot(0, this, [a] { if (a) a->trigger(); });
        else a->trigger();
        return;
    }
    if (!AnaF) return;
    // Menu items run through the main window and not by triggering the action directly; without a
    // main window nothing happens.
    if (Ertele) AnaF->MenuCalistirErtele(a);
    else AnaF->MenuCalistir(a);
}

void TZTAnaMenuDesktop2::TusBasildi(QKeyEvent* e, TZTAnaMenuDesktopItem* Focused) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Focused) return Ac(Focused, true);
    if (k == Qt::Key_Delete && Focused) return DeleteShortCut(Focused, true);
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right) {
        // Arrow keys are used up even when no item has focus, so they do not scroll the area.
        if (!Focused) return;
        QList<QWidget*> gorunen;
        for (TZTAnaMenuDesktopItem* i : FItemList)
            if (i->isVisible()) gorunen << i;
        if (QWidget* en = masaustu::YondekiEnYakin(gorunen, Focused, k)) en->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString t = e->text();
    // Printable characters and backspace (code 8) feed the type-ahead search; other keys go to the
    // scroll area.
    if (t.isEmpty() || !(t[0].isPrint() || t[0].unicode() == 8)) return QScrollArea::keyPressEvent(e);
    if (!TypeAhead.Tus(t[0])) return;
    QList<TZTAnaMenuDesktopItem*> gorunen;
    QStringList basliklar;
    // Both lists are filled in step and skip hidden items, so the index found among the captions
    // also fits the items.
    for (TZTAnaMenuDesktopItem* i : FItemList)
        if (i->isVisible()) gorunen << i, basliklar << i->Caption();
    const int n = TypeAhead.Bul(basliklar);
    if (n >= 0) gorunen[n]->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- the host

TK_PKFKisayolCubuguDesktop2F::TK_PKFKisayolCubuguDesktop2F(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("K_PKFKisayolCubuguDesktop2F"));
    setWindowFlag(Qt::Window, false);
    setVisible(false);
    ZtPKF1 = TZtProjeKisayolForm::Bul();
    // The shortcut form object, if there is one, gets a pointer back to this host, which the
    // destructor has to withdraw.
    if (ZtPKF1) ZtPKF1->K_KisayolCubuguDesk2F = this;
    ZTAnaMenuDesktop1 = new TZTAnaMenuDesktop2(this);
}

TK_PKFKisayolCubuguDesktop2F::~TK_PKFKisayolCubuguDesktop2F() {
    // Deleted here and not left to the child cleanup, so the files are written while this object
    // and its links are still whole.
    delete ZTAnaMenuDesktop1;  // writes the layout and membership files
    // Cleared only if it still points here, so that a host registered later keeps its entry.
    if (ZtPKF1 && ZtPKF1->K_KisayolCubuguDesk2F == this) ZtPKF1->K_KisayolCubuguDesk2F = nullptr;
}

void TK_PKFKisayolCubuguDesktop2F::SetComponent(TZtImageList* ImageList, const QImage& BackImage, QMenuBar* MainMenu,
                                                const QString& FileNameSuffix, bool AStretch) {
    TZTAnaMenuDesktop2* d = ZTAnaMenuDesktop1;
    // The mode is set before the picture, because SetMenuImage scales at once according to it.
    d->FScaleMode = AStretch ? smStrect : smProportinal;
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    d->SetZtGenel(g);
    d->SetImageList(ImageList);
    d->SetMenuImage(BackImage);
    d->SetMainMenu(MainMenu);
    // Comes after the menu, the image list and the general component, because it loads the layout
    // right away: shortcuts are found in the menu, and the directory comes from the component.
    d->SetZt_FileName((g ? g->IniDizini() : QString()) + QStringLiteral("MainMenuDesktop,") + FileNameSuffix);
    d->setFocus();
    // Focusing the first item gives the arrow keys a starting point; an empty desktop keeps the
    // focus itself.
    if (d->ItemCount() > 0) d->Item(0)->setFocus();
}
