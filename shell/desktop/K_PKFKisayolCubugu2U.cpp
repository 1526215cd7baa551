/*
 * Offers a menu bar's commands as a searchable tree beside a grouped icon view that also shows the
 * user's favourites. agacKur turns the QMenuBar into tree nodes and search lists, ListeDoldur
 * fills the icon view from one node, and ara replaces the tree with matches taken from those
 * lists. Items carry a QAction or a pointer to a tree node; MenuItemOf resolves both, and calistir
 * hands the command to AnaF. Rebuilding deletes nodes and items, so what the view's clicks and
 * keys trigger is queued to the event loop. Favourites are text lines "command=key" in SkKulList,
 * while FSAyar keeps click mode and item order.
 */
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/ZtProjeKisayolForm.h"

#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtImageList.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/GenelRutinler.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>


namespace {

// A picture of the main image list; none without the list.
QIcon listeResmi(const TZtImageList* liste, int index) { return liste ? QIcon(liste->Image(index)) : QIcon(); }

// The item's own image index when the list has a picture there, else yok.
int kendiResmi(const TZtImageList* liste, const QAction* a, int yok) {
    // Only a null action starts at -1; an action on which the property was not set reads as 0.
    const int r = a ? a->property("ImageIndex").toInt() : -1;
    return r >= 0 && liste && !liste->Image(r).isNull() ? r : yok;
}
// A node with sub-nodes: its menu group's own picture, the folder when the
// group has none of its own.
int klasorResmi(const TZtImageList* liste, const QAction* a, int klasor) { return kendiResmi(liste, a, klasor); }
// Pixel sizes: a square grid cell of kHucre, a list row of kSatir. kEnCokSonuc caps the results of
// one search.
constexpr int kHucre = 100, kSatir = 40, kEnCokSonuc = 48;
// This role holds what an item stands for. The icon view also uses kVeri + 1, for the picture
// index by which PopupHazirla recognises a folder.
const int kVeri = Qt::UserRole;

// Blanks inside the caption stay, unlike in normal(), because this text is shown: " &Stok Kart"
// becomes "Stok Kart".
QString temizBaslik(const QString& s) { return QString(s).remove(QLatin1Char('&')).trimmed(); }

// Upper case, no blanks, no "&".
QString normal(const QString& s) {
    // Applied to the typed text and to the entries alike, so "stok k" finds "Stok Kart": STOKK is
    // contained in STOKKART.
    QString r = TZtGenelCmp::ZtUpperCase(s);
    r.remove(QLatin1Char('&'));
    r.remove(QRegularExpression(QStringLiteral("\\s")));
    return r;
}

// Climbs until UstEylem gives no parent. An action without a parent is its own top level, and null
// stays null. The object name of the result is the key under which favourites are filed.
QAction* ustSeviye(QAction* a, QMenuBar*) {
    QAction* ust = a;
    for (QAction* u = a; u; u = anamenu::UstEylem(u)) ust = u;
    return ust;
}
} // namespace

// ---- The grouped icon view ----

namespace {
// The background: the user's photo lower left, the logo lower right, fading in.
class ArkaPlan : public QWidget {
public:
    explicit ArkaPlan(TZtGrupluListe* l) : QWidget(l), liste(l) {}
    TZtGrupluListe* liste;

protected:
    void paintEvent(QPaintEvent*) override {
        // Nothing is painted before the first Timer1Timer call sets AnimBasladi.
        if (!liste->AnimBasladi) return;
        QPainter p(this);
        // Opaklik counts up to 255, while QPainter expects 0 to 1.
        p.setOpacity(liste->Opaklik / 255.0);
        if (!liste->Foto.isNull()) p.drawImage(5, height() - liste->Foto.height() - 5, liste->Foto);
        if (!liste->Logo.isNull())
            p.drawImage(width() - liste->Logo.width() - 5, height() - liste->Logo.height() - 5, liste->Logo);
    }
};
} // namespace

TZtGrupluListe::TZtGrupluListe(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("EasyListview1"));
    setWidgetResizable(true);
    icerik_ = new ArkaPlan(this);
    yerlesim_ = new QVBoxLayout(icerik_);
    yerlesim_->setContentsMargins(15, 0, 15, 0);
    // The stretch stays last in the layout, as GrupEkle inserts in front of it; it takes the spare
    // height and keeps the groups at the top.
    yerlesim_->addStretch(1);
    setWidget(icerik_);
}

void TZtGrupluListe::SetLogo(const QImage& Resim) {
    Logo = Resim;
    altBosluk();
}

void TZtGrupluListe::SetFoto(const QImage& Resim) {
    Foto = Resim;
    altBosluk();
}

// Reserves room under the last group for the taller picture plus 10 pixels, so that the groups do
// not cover it. Heights of 120 and 80 give a margin of 130; without any picture the margin is 0.
void TZtGrupluListe::altBosluk() {
    const int h = std::max(Logo.isNull() ? 0 : Logo.height(), Foto.isNull() ? 0 : Foto.height());
    yerlesim_->setContentsMargins(15, 0, 15, h > 0 ? h + 10 : 0);
    icerik_->update();
}

void TZtGrupluListe::Temizle() {
    while (!gruplar_.isEmpty()) GrupSil(0);
}

// Returns the new group's index. Group g occupies layout places 2g and 2g + 1, so the third group
// (g = 2) gets 4 and 5. This holds because GrupSil deletes heading and view together, which takes
// both out of the layout.
int TZtGrupluListe::GrupEkle(const QString& Baslik) {
    auto* b = new QLabel(Baslik, icerik_);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("color: #676667; margin-top: 35px; border-bottom: 1px solid #c07f00;"));
    auto* l = new QListWidget(icerik_);
    l->setFrameShape(QFrame::NoFrame);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setIconSize(QSize(32, 32));
    l->setWordWrap(true);
    l->setMovement(QListView::Static);
    l->setResizeMode(QListView::Adjust);
    // Both objects need the filter: mouse events arrive at the viewport, key events at the list
    // itself.
    l->viewport()->installEventFilter(this);
    l->installEventFilter(this);
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    const int g = int(gruplar_.size());
    yerlesim_->insertWidget(2 * g, b);
    yerlesim_->insertWidget(2 * g + 1, l);
    gruplar_.append({b, l});
    connect(l, &QListWidget::itemSelectionChanged, this, [this, l] {
        // Clearing the other views below makes them emit this signal too, with nothing selected;
        // returning here ends that chain and leaves one SecimDegisti per choice.
        if (l->selectedItems().isEmpty()) return;
        for (const Grup& x : std::as_const(gruplar_))
            if (x.Liste != l) x.Liste->clearSelection();
        emit SecimDegisti();
    });
    // Gives the new view the current mode and, through boyutla, its height.
    SiraTuruAyarla(siraTuru_);
    return g;
}

QString TZtGrupluListe::GrupBasligi(int g) const { return g >= 0 && g < GrupSayisi() ? gruplar_[g].Baslik->text() : QString(); }
void TZtGrupluListe::GrupBasligiAyarla(int g, const QString& Baslik) {
    if (g >= 0 && g < GrupSayisi()) gruplar_[g].Baslik->setText(Baslik);
}
// Deletes at once, including the items the list owns, and moves later groups down by one index. It
// must not run inside an event of that list, and pointers to its items are invalid afterwards.
void TZtGrupluListe::GrupSil(int g) {
    if (g < 0 || g >= GrupSayisi()) return;
    Grup x = gruplar_.takeAt(g);
    delete x.Baslik;
    delete x.Liste;
}
QListWidget* TZtGrupluListe::Liste(int g) const { return g >= 0 && g < GrupSayisi() ? gruplar_[g].Liste : nullptr; }

// g must name an existing group; its view then owns the new item. The heights are recomputed after
// each item because the views do not scroll themselves.
QListWidgetItem* TZtGrupluListe::OgeEkle(int g, const QString& Baslik, const QIcon& Ikon, const QVariant& Veri) {
    auto* o = new QListWidgetItem(Ikon, Baslik, Liste(g));
    o->setData(kVeri, Veri);
    o->setTextAlignment(siraTuru_ == 0 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    boyutla();
    return o;
}

// The selection handler leaves at most one group with a selection, so the first one found is the
// answer.
QListWidgetItem* TZtGrupluListe::Secili() const {
    for (const Grup& x : gruplar_)
        if (!x.Liste->selectedItems().isEmpty()) return x.Liste->selectedItems().first();
    return nullptr;
}
int TZtGrupluListe::SeciliGrup() const {
    for (int g = 0; g < GrupSayisi(); ++g)
        if (!gruplar_[g].Liste->selectedItems().isEmpty()) return g;
    return -1;
}
// Selecting fires itemSelectionChanged, which clears the selection in the other groups.
void TZtGrupluListe::Sec(QListWidgetItem* Oge) {
    if (!Oge) return;
    Oge->listWidget()->setCurrentItem(Oge);
    Oge->setSelected(true);
}

// Tur 0 is a wrapping grid filled from left to right; any other value is one item per row. The
// heights depend on the mode, hence boyutla at the end.
void TZtGrupluListe::SiraTuruAyarla(int Tur) {
    siraTuru_ = Tur;
    for (const Grup& x : std::as_const(gruplar_)) {
        if (Tur == 0) {
            x.Liste->setViewMode(QListView::IconMode);
            x.Liste->setFlow(QListView::LeftToRight);
            x.Liste->setGridSize(QSize(kHucre, kHucre));
        } else {
            x.Liste->setViewMode(QListView::ListMode);
            x.Liste->setFlow(QListView::TopToBottom);
            x.Liste->setGridSize(QSize(4 * kHucre, kSatir));
        }
        x.Liste->setWrapping(Tur == 0);
    }
    boyutla();
}

// Each view as high as its items need, so the groups stack without inner scrolling.
void TZtGrupluListe::boyutla() {
    // The 30 pixels are the layout's left and right margins of 15 each. At least one cell is
    // assumed, even before the widget has a real width.
    const int genislik = qMax(kHucre, viewport()->width() - 30);
    for (const Grup& x : std::as_const(gruplar_)) {
        const int n = x.Liste->count();
        int h = 0;
        if (siraTuru_ == 0) {
            const int satirBasi = qMax(1, genislik / kHucre);
            // Division rounded up to whole rows: a width of 450 gives 4 cells per row, so 9 items
            // need (9 + 3) / 4 = 3 rows, or 300 pixels.
            h = ((n + satirBasi - 1) / satirBasi) * kHucre;
        } else {
            h = n * kSatir;
        }
        // An empty group still gets these 4 pixels, so its view never has height 0.
        x.Liste->setFixedHeight(h + 4);
    }
}

void TZtGrupluListe::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // A new width changes the number of cells per row and with it the height of each grid.
    boyutla();
}

// The neighbouring group's first (bastan) or last item, skipping empty groups.
void TZtGrupluListe::komsuyaGec(int g, int yon, bool bastan) {
    // yon is 1 or -1. The search does not wrap around: with no filled group in that direction,
    // focus and selection stay where they are.
    for (int k = g + yon; k >= 0 && k < GrupSayisi(); k += yon) {
        QListWidget* l = gruplar_[k].Liste;
        if (!l->count()) continue;
        QListWidgetItem* o = l->item(bastan ? 0 : l->count() - 1);
        l->setFocus();
        Sec(o);
        ensureWidgetVisible(l);
        return;
    }
}

// Makes the separate lists behave like one view: arrows cross group borders, and clicks and
// opening keys leave as signals that carry no group number. Returning true keeps the event from
// the list.
bool TZtGrupluListe::eventFilter(QObject* o, QEvent* e) {
    int g = -1;
    for (int i = 0; i < GrupSayisi(); ++i)
        if (gruplar_[i].Liste == o || gruplar_[i].Liste->viewport() == o) g = i;
    // Events of objects that are not a group's list or viewport go to the scroll area.
    if (g < 0) return QScrollArea::eventFilter(o, e);
    QListWidget* l = gruplar_[g].Liste;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const int at = l->currentRow();
        const int satirBasi = siraTuru_ == 0 ? qMax(1, l->viewport()->width() / kHucre) : 1;
        // The last row holds (count - 1) % satirBasi + 1 items. With 4 per row, 9 items leave 1,
        // so the row starts at index 8; 8 items leave 4, so it starts at index 4.
        const bool ilkSatir = at < satirBasi, sonSatir = at >= l->count() - ((l->count() - 1) % satirBasi + 1);
        if ((k->key() == Qt::Key_Down && sonSatir) || (k->key() == Qt::Key_Right && at == l->count() - 1)) {
            komsuyaGec(g, 1, true);
            return true;
        }
        // Going back enters the previous group at its last item, the mirror of going forward,
        // which enters at the first.
        if ((k->key() == Qt::Key_Up && ilkSatir) || (k->key() == Qt::Key_Left && at == 0)) {
            komsuyaGec(g, -1, false);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Backspace) {
            emit Anahtar(k->key());
            return true;
        }
        // Movement inside the group is left to the list.
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // Item positions are in viewport coordinates, so mouse events of the list frame are left
        // alone.
        if (o != l->viewport()) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        QListWidgetItem* oge = l->itemAt(m->position().toPoint());
        // The press is consumed below and the list never sees it, so the selection is made here.
        // That holds for every button, so a right click selects the item its popup menu will act
        // on.
        if (e->type() == QEvent::MouseButtonPress && oge) Sec(oge);
        // oge is null when the click hit empty space; receivers must check it.
        if (e->type() == QEvent::MouseButtonDblClick) emit Tiklandi(oge, m->button(), true);
        if (e->type() == QEvent::MouseButtonPress) emit Tiklandi(oge, m->button(), false);
        if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) emit Birakildi(oge);
        return e->type() != QEvent::MouseButtonRelease;
    }
    default: return false;
    }
}

// ---- The bar ----

TK_PKFKisayolCubugu2F::TK_PKFKisayolCubugu2F(QWidget* owner, QMenuBar* MainMenu)
    : QWidget(owner), menu_(MainMenu) {
    setObjectName(QStringLiteral("K_PKFKisayolCubugu2F"));
    setWindowFlag(Qt::Window, false);
    setVisible(false);
    ZtPKF1 = TZtProjeKisayolForm::Bul();
    // Registers this bar with the shortcut form; the destructor takes the entry back.
    if (ZtPKF1) ZtPKF1->K_KisayolCubugu2F = this;
    PanelBase = new QWidget(this);
    PanelBase->setObjectName(QStringLiteral("PanelBase"));
    auto* ana = new QHBoxLayout(PanelBase);
    ana->setContentsMargins(0, 0, 0, 0);
    auto* bolucu = new QSplitter(PanelBase);
    ana->addWidget(bolucu);
    PanelSol = new QWidget(bolucu);
    PanelSol->setObjectName(QStringLiteral("PanelSol"));
    auto* sol = new QVBoxLayout(PanelSol);
    sol->setContentsMargins(0, 0, 0, 0);
    EditArama = new QLineEdit(PanelSol);
    EditArama->setObjectName(QStringLiteral("EditArama"));
    EditArama->setPlaceholderText(ZtGenel1 ? ZtGenel1->_(QStringLiteral("Arama...")) : QStringLiteral("Arama..."));
    EditArama->setClearButtonEnabled(true);
    TreeView1 = new QTreeWidget(PanelSol);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(20);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The font is set only where it is installed; otherwise the tree keeps the application's font.
    if (QFontDatabase::families().contains(QStringLiteral("Calibri"))) TreeView1->setFont(QFont(QStringLiteral("Calibri")));
    sol->addWidget(EditArama);
    sol->addWidget(TreeView1);
    EasyListview1 = new TZtGrupluListe(bolucu);
    // The icon view takes the extra width when the window grows, and the tree keeps its own.
    bolucu->setStretchFactor(1, 1);
    PanelSol->resize(250, PanelSol->height());

    PopupMenuEL = new QMenu(this);
    PopupMenuEL->setObjectName(QStringLiteral("PopupMenuEL"));
    auto ekle = [this](const char* ad, const char* baslik) {
        QAction* a = PopupMenuEL->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    // The order of the entries matters: PopupHazirla reaches separators by position, counting
    // separators as actions, so N1 is 2 and N3 is 7.
    HizliErisimeEkle = ekle("HizliErisimeEkle", "Hızlı Erişime Ekle");
    SkKullanilanlaraEkle = ekle("SkKullanilanlaraEkle", "Sık Kullanılanlara Ekle");
    PopupMenuEL->addSeparator()->setObjectName(QStringLiteral("N1"));
    KisayoluCikar = ekle("KisayoluCikar", "Kısayolu Çıkar");
    PopupMenuEL->addSeparator()->setObjectName(QStringLiteral("N2"));
    TekTiklama = ekle("TekTiklama", "Tek Tıklama");
    CiftTiklama = ekle("CiftTiklama", "Çift Tıklama");
    PopupMenuEL->addSeparator()->setObjectName(QStringLiteral("N3"));
    SoldanSaga = ekle("SoldanSaga", "Soldan Sağa Sıralama");
    YukaridanAsagi = ekle("YukaridanAsagi", "Yukarıdan Aşağıya Sıralama");
    for (QAction* a : {TekTiklama, CiftTiklama, SoldanSaga, YukaridanAsagi}) a->setCheckable(true);
    // PopupHazirla stores in "agac" whether the menu was opened over the tree, so one entry can
    // serve both views.
    connect(HizliErisimeEkle, &QAction::triggered, this, [this] { FavoriEkle(true, PopupMenuEL->property("agac").toBool()); });
    connect(SkKullanilanlaraEkle, &QAction::triggered, this,
            [this] { FavoriEkle(false, PopupMenuEL->property("agac").toBool()); });
    connect(KisayoluCikar, &QAction::triggered, this, &TK_PKFKisayolCubugu2F::FavoriCikar);
    connect(TekTiklama, &QAction::triggered, this, [this] { TikTuruAyarla(0); });
    connect(CiftTiklama, &QAction::triggered, this, [this] { TikTuruAyarla(1); });
    connect(SoldanSaga, &QAction::triggered, this, [this] { SiraTuruAyarla(0); });
    connect(YukaridanAsagi, &QAction::triggered, this, [this] { SiraTuruAyarla(1); });
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    EasyListview1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A false result from PopupHazirla means there is nothing to offer here, and no menu opens.
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (PopupHazirla(true)) PopupMenuEL->popup(TreeView1->viewport()->mapToGlobal(at));
    });
    connect(EasyListview1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (PopupHazirla(false)) PopupMenuEL->popup(EasyListview1->mapToGlobal(at));
    });

    // files of the user
    const QString dizin = ZtGenel1 ? ZtGenel1->IniDizini() : QString();
    SkListFileName = dizin + QStringLiteral("SkKullanilanlar.ini");
    if (QFileInfo::exists(SkListFileName)) SkKulList = textlines::read(SkListFileName);
    // Sets the starting values before the file is read: double click (1) and ordering from left to
    // right (0).
    for (const char* n : {"TIKTURU", "SIRATUR"}) {
        TStoredValue& v = FSAyar.StoredValues.Add();
        v.Name = QString::fromLatin1(n);
        v.Value = QLatin1String(n) == QLatin1String("TIKTURU") ? QStringLiteral("1") : QStringLiteral("0");
    }
    FSAyar.SetFileName(dizin + QStringLiteral("MenuAyar.ini"));
    FSAyar.Loaded();
    {
        TZtIniLines ini;
        ini.Load(dizin + QStringLiteral("K_PKFKisayolCubugu2F.ini"));
        bool var = false;
        const int w = ini.ReadString(objectName(), QStringLiteral("PanelSol.Width"), &var).toInt();
        // Only a stored positive width is used. QSplitter spreads surplus or lack over the panes,
        // so 1000 need not match the real width of the icon view.
        if (var && w > 0) bolucu->setSizes({w, 1000});
    }
    // Both setters also write the value back through FSAyar, so a stored click mode other than 0
    // is saved as 1 from here on.
    SiraTuruAyarla(FSAyar.StoredValue1(QStringLiteral("SIRATUR")).toInt());
    TikTuruAyarla(FSAyar.StoredValue1(QStringLiteral("TIKTURU")).toInt() == 0 ? 0 : 1);

    // the search
    TimerMenuArama.setInterval(250);
    // Each keystroke restarts the timer, so the search runs once, 250 ms after the last one.
    TimerMenuArama.setSingleShot(true);
    connect(&TimerMenuArama, &QTimer::timeout, this, &TK_PKFKisayolCubugu2F::TimerMenuAramaTimer);
    connect(EditArama, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Set while the click handler below empties the box; that handler rebuilds the tree
        // itself, and without this check it would be built twice.
        if (programTemizliyor_) return;
        if (t.isEmpty()) {  // the clear button: the full tree without a search
            TimerMenuArama.stop();
            TimerIslemDurum = true;
            agacKur();
            return;
        }
        // False marks a search that is still pending; Enter in the box then runs it at once.
        TimerIslemDurum = false;
        TimerMenuArama.start();
    });
    EditArama->installEventFilter(this);
    TreeView1->installEventFilter(this);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
        // During a search the view keeps the results' list while the user moves through the tree.
        // n is null when the tree has no current item.
        if (n && EditArama->text().isEmpty()) ListeDoldur(n);
    });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) {
        // The root has no parent and stands for no command. Groups need no check here, as calistir
        // ignores actions that have a submenu.
        if (n && n->parent()) calistir(MenuItemOf(n));
    });
    connect(EasyListview1, &TZtGrupluListe::Tiklandi, this, [this](QListWidgetItem* o, Qt::MouseButton b, bool cift) {
        // Remembers a left press on an item for the release that follows. The double click resets
        // it, so in single-click mode the second release of a quick double click does not open the
        // item again.
        MDown = o && !cift && b == Qt::LeftButton;
        if (cift && o && b == Qt::LeftButton && FSAyar.StoredValue1(QStringLiteral("TIKTURU")).toInt() == 1)
            sonraAc(o);
    });
    connect(EasyListview1, &TZtGrupluListe::Birakildi, this, [this](QListWidgetItem* o) {
        const bool basildi = MDown;
        MDown = false;
        // Opening on release needs a press that began on an item, and click mode 0; mode 1 is
        // served by the double click above.
        if (!basildi || !o || FSAyar.StoredValue1(QStringLiteral("TIKTURU")).toInt() != 0) return;
        sonraAc(o);
        // After a result was opened, the search ends and the full tree returns. Deferred like the
        // opening itself, because agacKur deletes the item whose event is still running.
        if (!EditArama->text().isEmpty())
            QTimer::singleShot(0, this, [this] {
                programTemizliyor_ = true;
                EditArama->clear();
                programTemizliyor_ = false;
                agacKur();
            });
    });
    connect(EasyListview1, &TZtGrupluListe::Anahtar, this, [this](int k) {
        if (k == Qt::Key_Backspace) {
            QTimer::singleShot(0, this, [this] {
                // Backspace goes up one level; at the root, or at the root of a search, it does
                // nothing.
                if (FSelectedNode && FSelectedNode->parent()) {
                    QTreeWidgetItem* ust = FSelectedNode->parent();
                    TreeView1->setCurrentItem(ust);
                    ListeDoldur(ust);
                }
            });
            return;
        }
        // Secili may return null, which sonraAc ignores.
        sonraAc(EasyListview1->Secili());
    });
    // the logo fades in
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, &TK_PKFKisayolCubugu2F::Timer1Timer);
    QImage logo(QStringLiteral(":/ui_forms/splash.png"));
    // Scaled to a width of 200 with its proportions kept; SetUserPhoto derives the photo's size
    // from the result.
    if (!logo.isNull()) logo = logo.scaledToWidth(200, Qt::SmoothTransformation);
    EasyListview1->SetLogo(logo);
    Timer1.start();
    // Does the first fade step now instead of waiting for the event loop.
    Timer1Timer();
}

// One fade step. The counter grows by 8, so from 0 it takes 32 steps: 31 reach 248, the next would
// be 256 and is cut to 255, which also stops the timer.
void TK_PKFKisayolCubugu2F::Timer1Timer() {
    EasyListview1->AnimBasladi = true;
    EasyListview1->Opaklik += 8;
    if (EasyListview1->Opaklik > 254) {
        EasyListview1->Opaklik = 255;
        Timer1.stop();
    }
    EasyListview1->widget()->update();
}

TK_PKFKisayolCubugu2F::~TK_PKFKisayolCubugu2F() {
    // Must happen here, while PanelSol still exists; child widgets are deleted after this body.
    PanelGenisligiKaydet();
    // Cleared only if it still points here, so another bar that registered later is not dropped.
    if (ZtPKF1 && ZtPKF1->K_KisayolCubugu2F == this) ZtPKF1->K_KisayolCubugu2F = nullptr;
}

void TK_PKFKisayolCubugu2F::PanelGenisligiKaydet() {
    if (!ZtGenel1) return;
    // Also called from the destructor, which no exception may leave.
    try {
        const QString f = ZtGenel1->IniDizini() + QStringLiteral("K_PKFKisayolCubugu2F.ini");
        TZtIniLines ini;
        // The file is read first so that its other entries survive the save.
        ini.Load(f);
        ini.WriteString(objectName(), QStringLiteral("PanelSol.Width"), QString::number(PanelSol->width()));
        ini.Save(f);
    } catch (const std::exception&) {
        // the width is a convenience
    }
}

QIcon TK_PKFKisayolCubugu2F::ikon(int Index) const {
    return resimler_ ? QIcon(resimler_->Image(Index)) : QIcon();
}

// Picture list and root caption both show in the tree, so it is rebuilt. The constructor builds
// none. The last parameter is not used.
void TK_PKFKisayolCubugu2F::SetComponent(TZtImageList* ImageList, const QString& AProgramAdi, int) {
    resimler_ = ImageList;
    ProgramAdi = AProgramAdi;
    agacKur();
}

// Takes the first usable character of each word: "Stok Hareket (Giris)" gives "SHG", as the
// bracket is skipped and the word start waits for G. Only a blank begins a word, so "A/B Raporu"
// gives "AR".
QString TK_PKFKisayolCubugu2F::Kisaltma(const QString& Baslik) {
    const QString s = temizBaslik(Baslik);
    static const QString atla = QStringLiteral(" &()*-/?_");
    QString r;
    bool kelimeBasi = true;
    for (QChar c : s) {
        if (c == QLatin1Char(' ')) {
            kelimeBasi = true;
            continue;
        }
        if (kelimeBasi && !atla.contains(c)) {
            r += c;
            kelimeBasi = false;
        }
    }
    return r;
}

// Null for no node and for the root, which carries no action.
QAction* TK_PKFKisayolCubugu2F::MenuItemOf(QTreeWidgetItem* Node) const {
    return Node ? qobject_cast<QAction*>(Node->data(0, kVeri).value<QObject*>()) : nullptr;
}
QAction* TK_PKFKisayolCubugu2F::MenuItemOf(QListWidgetItem* Oge) const {
    if (!Oge) return nullptr;
    const QVariant v = Oge->data(kVeri);
    // Items made from tree nodes hold a void* to the node; favourites hold the action as a
    // QObject* and are resolved below.
    if (auto* n = static_cast<QTreeWidgetItem*>(v.value<void*>())) return MenuItemOf(n);
    return qobject_cast<QAction*>(v.value<QObject*>());
}

void TK_PKFKisayolCubugu2F::agacKur() {
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    NodeList.clear();
    // The node it pointed to was just deleted. The same goes for NodeList above.
    FSelectedNode = nullptr;
    // These three lists run in step: index i is the same command in each, so they must be filled
    // together. ara reads them and leaves them unchanged, so one search can follow another without
    // the full tree.
    SMenuList.clear();
    SMenuListKisaltma.clear();
    SMenuItems.clear();
    auto resim = [this](int index) { return listeResmi(resimler_, index); };
    auto* kok = new QTreeWidgetItem(TreeView1, {ProgramAdi});
    kok->setIcon(0, resim(MenuItem_FoldoerIconIndex));
    // Adds a menu's entries below ust. tepe is the top-level action, carried down unchanged so
    // that an entry found deep in the menus is still labelled with its main menu, as in "Fatura -
    // (Satis)".
    std::function<void(QTreeWidgetItem*, QMenu*, QAction*)> ekle = [&](QTreeWidgetItem* ust, QMenu* m, QAction* tepe) {
        for (QAction* a : m->actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text() == QLatin1String("-")) continue;
            auto* n = new QTreeWidgetItem(ust, {temizBaslik(a->text())});
            n->setData(0, kVeri, QVariant::fromValue<QObject*>(a));
            NodeList.insert(a, n);
            QAction* t = tepe ? tepe : a;
            // The submenu comes first, because childCount below decides between a folder and a
            // searchable entry.
            if (a->menu()) ekle(n, a->menu(), t);
            if (n->childCount() == 0) {
                n->setIcon(0, resim(kendiResmi(resimler_, a, MenuItem_NoneImageIndex)));
                SMenuList << QStringLiteral("%1 - (%2)").arg(temizBaslik(a->text()), temizBaslik(t->text()));
                SMenuListKisaltma << Kisaltma(a->text());
                SMenuItems << a;
            } else {
                n->setIcon(0, resim(klasorResmi(resimler_, a, MenuItem_FoldoerIconIndex)));
            }
        }
    };
    for (QAction* a : menu_->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        auto* n = new QTreeWidgetItem(kok, {temizBaslik(a->text())});
        n->setData(0, kVeri, QVariant::fromValue<QObject*>(a));
        NodeList.insert(a, n);
        if (a->menu()) ekle(n, a->menu(), a);
        n->setIcon(0, resim(n->childCount() ? klasorResmi(resimler_, a, MenuItem_FoldoerIconIndex)
                                            : kendiResmi(resimler_, a, MenuItem_NoneImageIndex)));
        // A command placed directly on the menu bar is searchable too and names itself as its
        // group. A top-level menu whose entries are all hidden is not.
        if (!n->childCount() && !a->menu()) {
            SMenuList << QStringLiteral("%1 - (%2)").arg(temizBaslik(a->text()), temizBaslik(a->text()));
            SMenuListKisaltma << Kisaltma(a->text());
            SMenuItems << a;
        }
    }
    kok->setExpanded(true);
    TreeView1->setUpdatesEnabled(true);
    TreeView1->setCurrentItem(kok);
    // Needed besides setCurrentItem: while the search box holds text, the handler of that signal
    // does not fill the view.
    ListeDoldur(kok);
}

void TK_PKFKisayolCubugu2F::ChanegeMenu() {
    // Remembered as an action, since every node dies in agacKur. It must be copied first, because
    // filling the view for the root resets SelectedMenuItem.
    QAction* secili = SelectedMenuItem;
    bool acik = false;
    if (secili && NodeList.contains(secili)) acik = NodeList.value(secili)->isExpanded();
    agacKur();
    // If the action is no longer in the menu, the root chosen by agacKur stays selected.
    if (secili && NodeList.contains(secili)) {
        QTreeWidgetItem* n = NodeList.value(secili);
        n->setExpanded(acik);
        TreeView1->setCurrentItem(n);
        ListeDoldur(n);
    }
}

// Node and action are set together so that ChanegeMenu can find the place again after the node is
// gone.
void TK_PKFKisayolCubugu2F::SetSelectedNode(QTreeWidgetItem* Value) {
    FSelectedNode = Value;
    SelectedMenuItem = MenuItemOf(Value);
}

void TK_PKFKisayolCubugu2F::ListeDoldur(QTreeWidgetItem* Node) {
    if (!Node) return;
    // A command has no content of its own, so the view shows the group it belongs to. A root
    // without children stays itself.
    if (Node->childCount() == 0 && Node->parent()) Node = Node->parent();
    TZtGrupluListe* v = EasyListview1;
    v->setUpdatesEnabled(false);
    v->Temizle();
    // Group 0 holds the node's children. Below the root, group 1 holds the favourites; at the
    // root, favorileriDoldur adds one group per main menu instead.
    v->GrupEkle(Node->text(0));
    if (Node->parent()) v->GrupEkle(ZtGenel1 ? ZtGenel1->_(QStringLiteral("Sık Kullanılanlar")) : QStringLiteral("Sık Kullanılanlar"));
    favorileriDoldur(Node);
    for (int i = 0; i < Node->childCount(); ++i) {
        QTreeWidgetItem* c = Node->child(i);
        // the stored index marks a folder; the picture is the group's own when it has one
        int resim = MenuItem_FoldoerIconIndex, gorunen = resim;
        QAction* a = MenuItemOf(c);
        if (!c->childCount()) {
            resim = a ? a->property("ImageIndex").toInt() : -1;
            if (resim < 0) resim = MenuItem_NoneImageIndex;
            gorunen = resim;
        } else {
            gorunen = klasorResmi(resimler_, a, MenuItem_FoldoerIconIndex);
        }
        // Stores the tree node, not the action, so that opening a folder can move through the
        // tree. acVeri checks that the node still exists.
        QListWidgetItem* o = v->OgeEkle(0, c->text(0), ikon(gorunen), QVariant::fromValue<void*>(c));
        o->setData(kVeri + 1, resim);
    }
    // With a first item selected, the Enter key has something to open.
    if (v->Liste(0)->count()) v->Sec(v->Liste(0)->item(0));
    v->setUpdatesEnabled(true);
}

void TK_PKFKisayolCubugu2F::favorileriDoldur(QTreeWidgetItem* Node) {
    // Done before the early return, because the selected node must be right even without
    // favourites.
    SetSelectedNode(Node);
    if (SkKulList.isEmpty()) return;
    TZtGrupluListe* v = EasyListview1;
    QAction* a = MenuItemOf(Node);
    QString anahtar;
    if (a) {
        // The key is the main menu, not the submenu, so each submenu of one main menu shows the
        // same favourites.
        anahtar = ustSeviye(a, menu_)->objectName();
        if (v->GrupSayisi() < 2) v->GrupEkle(ZtGenel1->_(QStringLiteral("Sık Kullanılanlar")));
        v->Liste(1)->clear();
    } else {
        anahtar = QStringLiteral("Root");
        while (v->GrupSayisi() > 1) v->GrupSil(1);
    }
    QHash<QString, int> gruplar;  // top-level name -> group
    QList<std::pair<int, QAction*>> bulunan;
    std::function<void(QWidget*)> gez = [&](QWidget* m) {
        for (QAction* x : m->actions()) {
            if (x->isSeparator()) continue;
            if (x->menu()) {
                gez(x->menu());
                continue;
            }
            if (!TZtGenelCmp::MenuItemParentKontrol(x)) continue;
            bool etkin = true;
            // An entry inside a disabled menu counts as disabled, even if it is enabled itself.
            for (QAction* u = x; u; u = anamenu::UstEylem(u)) etkin = etkin && u->isEnabled();
            if (!etkin) continue;
            if (!SkKulList.contains(x->objectName() + QLatin1Char('=') + anahtar)) continue;
            int g = 1;
            if (anahtar == QLatin1String("Root")) {
                QAction* tepe = ustSeviye(x, menu_);
                // The group is created at its first favourite, so main menus without one get no
                // heading.
                if (!gruplar.contains(tepe->objectName()))
                    gruplar.insert(tepe->objectName(), v->GrupEkle(temizBaslik(tepe->text())));
                g = gruplar.value(tepe->objectName());
            }
            bulunan.append({g, x});
        }
    };
    gez(menu_);
    // Collected first and sorted afterwards, as OgeEkle only appends: by group, then by caption in
    // the user's locale.
    std::stable_sort(bulunan.begin(), bulunan.end(), [](const auto& l, const auto& r) {
        return l.first != r.first ? l.first < r.first
                                  : QString::localeAwareCompare(temizBaslik(l.second->text()), temizBaslik(r.second->text())) < 0;
    });
    for (const auto& [g, x] : bulunan) {
        const int resim = x->property("ImageIndex").toInt();
        // Holds the action itself, so the favourite can be opened without a tree node.
        v->OgeEkle(g, temizBaslik(x->text()), ikon(resim < 0 ? MenuItem_NoneImageIndex : resim),
                   QVariant::fromValue<QObject*>(x));
    }
}

void TK_PKFKisayolCubugu2F::calistir(QAction* Item) {
    // Null, a missing main window and entries that only open a submenu are ignored.
    if (Item && AnaF && !Item->menu()) AnaF->MenuCalistirErtele(Item);
}

// The view's own events must end before its lists are rebuilt.
void TK_PKFKisayolCubugu2F::sonraAc(QListWidgetItem* Oge) {
    if (!Oge) return;
    // The data is copied because the item may be deleted before the timer fires.
    const QVariant v = Oge->data(kVeri);
    QTimer::singleShot(0, this, [this, v] { acVeri(v); });
}

// Opens at once, without the delay of sonraAc, so it must not be called from an event of the icon
// view: a folder replaces its lists.
void TK_PKFKisayolCubugu2F::Ac(QListWidgetItem* Oge) {
    if (Oge) acVeri(Oge->data(kVeri));
}

void TK_PKFKisayolCubugu2F::acVeri(const QVariant& v) {
    if (auto* n = static_cast<QTreeWidgetItem*>(v.value<void*>())) {
        bool var = false;  // a node of a tree rebuilt since is gone
        // Compares addresses only and does not touch n, which may already be deleted.
        for (QTreeWidgetItemIterator it(TreeView1); *it && !var; ++it) var = *it == n;
        if (!var) return;
        // A folder is opened in tree and view; anything else is run as a command.
        if (n->childCount()) {
            n->setExpanded(true);
            TreeView1->setCurrentItem(n);
            ListeDoldur(n);
            return;
        }
        calistir(MenuItemOf(n));
        return;
    }
    calistir(qobject_cast<QAction*>(v.value<QObject*>()));
}

void TK_PKFKisayolCubugu2F::TimerMenuAramaTimer() {
    // Enter calls this directly while the timer may still be running; stopping it prevents a
    // second search.
    TimerMenuArama.stop();
    const QString t = EditArama->text();
    if (t.trimmed().isEmpty())
        agacKur();
    else
        ara(t);
    TimerIslemDurum = true;
}

// Replaces the tree with a flat list of matches below one root node. An entry matches by its text,
// by its initials, or by all parts around "*".
void TK_PKFKisayolCubugu2F::ara(const QString& Metin) {
    try {
        const QString aranan = normal(Metin);
        QStringList parcalar;
        // The parts may occur in any order: "rapor*stok" finds "Stok Raporu". A lone "*" leaves no
        // parts and matches only an entry that contains that character.
        if (aranan.contains(QLatin1Char('*'))) parcalar = aranan.split(QLatin1Char('*'), Qt::SkipEmptyParts);
        TreeView1->setUpdatesEnabled(false);
        TreeView1->clear();
        NodeList.clear();
        FSelectedNode = nullptr;
        auto* kok = new QTreeWidgetItem(TreeView1, {QStringLiteral("Arama")});
        kok->setIcon(0, listeResmi(resimler_, MenuItem_FoldoerIconIndex));
        for (int i = 0; i < SMenuList.size() && kok->childCount() < kEnCokSonuc; ++i) {
            const QString giris = normal(SMenuList[i]);
            // The initials let "sh" find "Stok Hareket". Text that normalises to nothing, such as
            // "&", matches every entry up to the cap.
            bool eslesti = giris.contains(aranan) || normal(SMenuListKisaltma.value(i)).contains(aranan);
            if (!eslesti && !parcalar.isEmpty()) {
                eslesti = true;
                for (const QString& p : parcalar) eslesti = eslesti && giris.contains(p);
            }
            // An entry whose action has become null is passed over.
            if (!eslesti || !SMenuItems[i]) continue;
            auto* n = new QTreeWidgetItem(kok, {QString(SMenuList[i]).remove(QLatin1Char('&'))});
            n->setIcon(0, listeResmi(resimler_, kendiResmi(resimler_, SMenuItems[i].data(), MenuItem_NoneImageIndex)));
            n->setData(0, kVeri, QVariant::fromValue<QObject*>(SMenuItems[i].data()));
        }
        kok->setExpanded(true);
        TreeView1->setUpdatesEnabled(true);
        TreeView1->setCurrentItem(kok);
        // Called directly, as the current-item handler does nothing while the box holds text.
        ListeDoldur(kok);
    } catch (const std::exception&) {
        TreeView1->setUpdatesEnabled(true);  // a failed search leaves what is shown
    }
}

// Joins search box and tree into one keyboard path: Down leaves the box for the tree, Up on the
// root returns, Enter runs a command.
bool TK_PKFKisayolCubugu2F::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    QTreeWidgetItem* kok = TreeView1->topLevelItemCount() ? TreeView1->topLevelItem(0) : nullptr;
    const bool sonucVar = kok && kok->childCount();
    if (o == EditArama) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // A pending search runs now, so Enter acts on the text as typed and not on earlier
            // results.
            if (!TimerIslemDurum) TimerMenuAramaTimer();
            // Read again, because the search has just replaced the tree.
            kok = TreeView1->topLevelItemCount() ? TreeView1->topLevelItem(0) : nullptr;
            if (!EditArama->text().trimmed().isEmpty() && kok && kok->childCount()) {
                // After a search the root is current and has no action, so Enter runs the first
                // result.
                QAction* a = MenuItemOf(TreeView1->currentItem());
                calistir(a ? a : MenuItemOf(kok->child(0)));
            } else if (kok && kok->childCount()) {
                TreeView1->setFocus();
            }
            return true;
        }
        if (k->key() == Qt::Key_Down && sonucVar) {
            TreeView1->setFocus();
            return true;
        }
        return false;
    }
    if (o == TreeView1) {
        QTreeWidgetItem* n = TreeView1->currentItem();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (n && n->parent()) calistir(MenuItemOf(n));
            return true;
        }
        if (k->key() == Qt::Key_Up && n == kok) {
            EditArama->setFocus();
            return true;
        }
        // arrows move; every other key typed in the tree is consumed
        const bool gezinti = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_Left ||
                             k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End ||
                             k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_Tab;
        // True swallows the key; navigation keys go on to the tree.
        return !gezinti;
    }
    return QWidget::eventFilter(o, e);
}

// Chooses the popup's entries for the place it opens at and ticks the current settings. False
// means no menu.
bool TK_PKFKisayolCubugu2F::PopupHazirla(bool AgacUzerinde) {
    PopupMenuEL->setProperty("agac", AgacUzerinde);
    TekTiklama->setChecked(FSAyar.StoredValue1(QStringLiteral("TIKTURU")).toInt() == 0);
    CiftTiklama->setChecked(!TekTiklama->isChecked());
    SoldanSaga->setChecked(FSAyar.StoredValue1(QStringLiteral("SIRATUR")).toInt() == 0);
    YukaridanAsagi->setChecked(!SoldanSaga->isChecked());
    const QList<QAction*> hepsi = PopupMenuEL->actions();
    auto goster = [&](const QList<QAction*>& gorunen) {
        for (QAction* a : hepsi) a->setVisible(gorunen.contains(a));
    };
    // With nothing selected, the menu offers the click mode and the order, divided by N3.
    QList<QAction*> siralama = {TekTiklama, CiftTiklama, hepsi[7], SoldanSaga, YukaridanAsagi};
    if (AgacUzerinde) {
        QAction* a = MenuItemOf(TreeView1->currentItem());
        if (!a || a->menu()) return false;
        goster({HizliErisimeEkle, SkKullanilanlaraEkle});
        return true;
    }
    QListWidgetItem* o = EasyListview1->Secili();
    if (!o) {
        goster(siralama);
        return true;
    }
    // Folders cannot be favourites; their items carry the folder index in the second role.
    if (o->data(kVeri + 1).toInt() == MenuItem_FoldoerIconIndex) return false;
    // Group 0 lists the menu's own entries, which can be added; every other group lists
    // favourites, which can be removed.
    if (EasyListview1->SeciliGrup() == 0)
        goster({HizliErisimeEkle, SkKullanilanlaraEkle, hepsi[2]});
    else
        goster({KisayoluCikar});
    return true;
}

void TK_PKFKisayolCubugu2F::favoriYaz() { textlines::write(SkListFileName, SkKulList); }

// Files the command under "Root" for quick access, or under its main menu. One command may have
// both lines, but each line is kept once.
void TK_PKFKisayolCubugu2F::FavoriEkle(bool HizliErisim, bool AgacUzerinde) {
    QAction* a = AgacUzerinde ? MenuItemOf(TreeView1->currentItem()) : MenuItemOf(EasyListview1->Secili());
    if (!a) return;
    const QString satir =
        a->objectName() + QLatin1Char('=') + (HizliErisim ? QStringLiteral("Root") : ustSeviye(a, menu_)->objectName());
    if (!SkKulList.contains(satir)) SkKulList << satir;
    favoriYaz();
    QTreeWidgetItem* n = FSelectedNode;
    ListeDoldur(n);
}

void TK_PKFKisayolCubugu2F::FavoriCikar() {
    QListWidgetItem* o = EasyListview1->Secili();
    QAction* a = MenuItemOf(o);
    QTreeWidgetItem* kok = TreeView1->topLevelItemCount() ? TreeView1->topLevelItem(0) : nullptr;
    const bool kokte = TreeView1->currentItem() == kok || FSelectedNode == kok;
    QAction* secili = MenuItemOf(FSelectedNode);
    // Must build the same key as favorileriDoldur, or the line would not be found.
    const QString anahtar = kokte || !secili ? QStringLiteral("Root") : ustSeviye(secili, menu_)->objectName();
    if (a && SkKulList.removeAll(a->objectName() + QLatin1Char('=') + anahtar)) {
        QListWidget* l = o->listWidget();
        // Deleting the item also takes it out of its list; the view is not refilled.
        delete o;
        // At the root, groups left empty disappear. Counting down keeps the remaining indexes
        // valid, and group 0 is spared.
        if (kokte)
            for (int g = EasyListview1->GrupSayisi() - 1; g >= 1; --g)
                if (!EasyListview1->Liste(g)->count()) EasyListview1->GrupSil(g);
        Q_UNUSED(l);
    }
    favoriYaz();
}

void TK_PKFKisayolCubugu2F::AddDefaultMenu(const QList<QAction*>& Items) {
    // Defaults count only while no favourites file exists. They are not written here, so they are
    // added again at each start until the user's first change writes the file.
    if (QFileInfo::exists(SkListFileName)) return;
    for (QAction* a : Items) {
        if (!a) continue;
        const QString satir = a->objectName() + QLatin1Char('=') + ustSeviye(a, menu_)->objectName();
        if (!SkKulList.contains(satir)) SkKulList << satir;
    }
    if (FSelectedNode) ListeDoldur(FSelectedNode);
}

// 0 opens on a single click, 1 on a double click. The click handlers read the value from FSAyar
// each time, so a change works at once.
void TK_PKFKisayolCubugu2F::TikTuruAyarla(int Tur) {
    FSAyar.SetStoredValue(QStringLiteral("TIKTURU"), Tur);
    FSAyar.SaveValues();
}

void TK_PKFKisayolCubugu2F::SiraTuruAyarla(int Tur) {
    FSAyar.SetStoredValue(QStringLiteral("SIRATUR"), Tur);
    FSAyar.SaveValues();
    EasyListview1->SiraTuruAyarla(Tur);
}

void TK_PKFKisayolCubugu2F::SetUserPhoto(const QImage& AGraphic) {
    if (AGraphic.isNull()) return;
    // The photo is 100 pixels smaller than the logo each way, but at least 16: a logo of 200 x 150
    // gives 100 x 50. Without a logo it is 100 x 100.
    const QSize boy = EasyListview1->Logo.isNull() ? QSize(100, 100)
                                                  : (EasyListview1->Logo.size() - QSize(100, 100)).expandedTo(QSize(16, 16));
    QImage foto(boy, QImage::Format_ARGB32_Premultiplied);
    foto.fill(Qt::transparent);
    QPainter p(&foto);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath elips;
    elips.addEllipse(QRectF(QPointF(0, 0), QSizeF(boy)));
    // Cuts the photo to an ellipse; the transparent fill keeps the corners clear.
    p.setClipPath(elips);
    // About half transparent; the fade in paintEvent multiplies with this.
    p.setOpacity(130 / 255.0);
    // The picture is stretched to the target size, so its proportions may change.
    p.drawImage(QRect(QPoint(0, 0), boy), AGraphic.scaled(boy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The painter is finished before the image is handed on.
    p.end();
    EasyListview1->SetFoto(foto);
}
