/*
 * Holds the design surface: a page with seven bands and margin markers, or a single label, with
 * text and data items on it. User events select or change items, set Konu (0 page, 1 to 7 a band,
 * 8 text, 9 data) and fill the property panel if there is one. A finished change goes to Isle,
 * which compares the whole design as bytes and pushes an undo step if they differ. Undo goes
 * through DurumKur and Kur, which build the items anew, so code that must find an item later keeps
 * its id, not its pointer.
 */
#include "designers/RaporU.h"

#include "designers/InspectorU.h"
#include "designers/Olcu.h"
#include "designers/ShapeSizeable.h"
#include "designers/YORLRuler.h"
#include "designers/ZTBands.h"
#include "designers/AlanBasliklari.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QUndoStack>
#include <QVBoxLayout>

namespace tasarim {

void TSayfaPaneli::mousePressEvent(QMouseEvent* e) {
    if (OnTikla) OnTikla(e->position().toPoint());
}

namespace {

// One undo step: the design before and after it.
class DurumKomutu : public QUndoCommand {
public:
    DurumKomutu(TRaporF* f, QByteArray once, QByteArray sonra, const QString& ad)
        : QUndoCommand(ad), FF(f), FOnce(std::move(once)), FSonra(std::move(sonra)) {}
    void undo() override { FF->DurumKur(FOnce); }
    // QUndoStack calls redo as soon as a step is pushed. The surface already shows that state
    // then, so the first call does nothing; rebuilding would replace every item and lose the
    // selection in the middle of an edit.
    void redo() override {
        if (FIlk) FIlk = false;
        else FF->DurumKur(FSonra);
    }

private:
    TRaporF* FF;
    QByteArray FOnce, FSonra;
    bool FIlk = true;
};

void ekle(QList<int>& l, std::initializer_list<int> s) { l.append(QList<int>(s)); }
QString vy(bool v) { return v ? QStringLiteral("Var") : QStringLiteral("Yok"); }

} // namespace

// Builds the same widgets for both modes. For labels the bands, picture and markers are hidden
// instead of left out, so shared code can use their pointers without a test; Panel3 exists in
// label mode alone.
TRaporF::TRaporF(QWidget* parent, bool etiket) : QWidget(parent), Etiket(etiket) {
    setObjectName(QStringLiteral("RaporF"));
    setWindowTitle(Etiket ? QStringLiteral("Etiket") : QStringLiteral("Rapor"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    lay->addWidget(ScrollBox1, 1);
    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    ScrollBox1->setWidget(Panel2);
    YORLRuler2 = new TYORLRuler(Panel2);
    YORLRuler2->setObjectName(QStringLiteral("YORLRuler2"));
    YORLRuler2->setOrientation(TYORLRuler::Horizontal);
    YORLRuler2->setStatrtMM(30);
    YORLRuler1 = new TYORLRuler(Panel2);
    YORLRuler1->setObjectName(QStringLiteral("YORLRuler1"));
    YORLRuler1->setOrientation(TYORLRuler::Vertical);
    if (Etiket) {
        Panel3 = new QWidget(Panel2);
        Panel3->setObjectName(QStringLiteral("Panel3"));
        Panel3->setAutoFillBackground(true);
        QPalette sp = Panel3->palette();
        sp.setColor(QPalette::Window, Qt::black);
        Panel3->setPalette(sp);
        // A black shadow. It is made before Panel1 and so lies under it. With a page w wide,
        // Panel1 ends at 31 + w and this panel at 39 + w + 10, which leaves a strip of 18 pixels
        // at the right and, in the same way, at the bottom.
        Panel3->move(39, 39);
    }
    Panel1 = new TSayfaPaneli(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    Panel1->setFocusPolicy(Qt::ClickFocus);
    // The rulers take the first 30 pixels at the top and left, so the page starts just past them.
    Panel1->move(31, 31);
    Panel1->OnTikla = [this](const QPoint& p) { Panel1Click(p); };
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Lets clicks on the picture through to the page, so the page can still be selected and items
    // placed there.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->move(0, 0);
    Image1->hide();
    ZTBands1 = new TZTBands(Panel1);
    ZTBands1->setObjectName(QStringLiteral("ZTBands1"));
    ZTBands1->OnBandClick = [this] { ZTBands1BandClick(); };
    ZTBands1->OnBandResize = [this] { ZTBands1BandResize(); };
    ZTBands1->OnBandBirak = [this] { Isle(QStringLiteral("Bant yüksekliği")); };
    auto marker = [this](const char* ad, TShapeSizeable::TSizebleShapeStyle s) {
        auto* m = new TShapeSizeable(Panel1);
        m->setObjectName(QLatin1String(ad));
        m->setResizeStyle(s);
        // A press on a marker counts as a click on the page. The position is mapped to Panel1
        // because an active tool places its item in page coordinates.
        m->OnMouseDown = [this](TShapeSizeable* k) { Panel1Click(k->mapTo(Panel1, QPoint(0, 0))); };
        m->OnResizing = [this](TShapeSizeable*) { ShapeSizeable2Resizing(); };
        // The step is recorded on release, so one drag gives one undo step however many resize
        // events it sends.
        m->OnMouseUp = [this](TShapeSizeable*) { Isle(QStringLiteral("Kenar boşluğu")); };
        return m;
    };
    ShapeSizeable1 = marker("ShapeSizeable1", TShapeSizeable::Vertical);
    ShapeSizeable3 = marker("ShapeSizeable3", TShapeSizeable::Vertical);
    ShapeSizeable2 = marker("ShapeSizeable2", TShapeSizeable::Horizontal);
    ShapeSizeable4 = marker("ShapeSizeable4", TShapeSizeable::Horizontal);
    PanelGauge = new QWidget(this);
    PanelGauge->setObjectName(QStringLiteral("PanelGauge"));
    auto* gl = new QVBoxLayout(PanelGauge);
    gl->setContentsMargins(2, 2, 2, 2);
    Gauge1 = new QProgressBar(PanelGauge);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    gl->addWidget(Gauge1);
    lay->addWidget(PanelGauge);
    PanelGauge->hide();

    auto eylem = [this](const char* ad, const QString& baslik, const QKeySequence& tus) {
        auto* a = new QAction(baslik, this);
        a->setObjectName(QLatin1String(ad));
        if (!tus.isEmpty()) a->setShortcut(tus);
        // Delete, copy and paste act while the focus is in the surface or its children. The
        // property panel is docked outside it, so Delete in one of its editors does not remove
        // items. F11 is widened to the whole window further down.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    Sil = eylem("Sil", QStringLiteral("Sil"), QKeySequence(Qt::Key_Delete));
    Inspector = eylem("Inspector", QString(), QKeySequence(Qt::Key_F11));
    Inspector->setShortcutContext(Qt::WindowShortcut);
    Kopyala = eylem("Kopyala", QStringLiteral("Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Yapistir = eylem("Yapistir", QStringLiteral("Yapistir"), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(Sil, &QAction::triggered, this, [this] { SilExecute(); });
    connect(Inspector, &QAction::triggered, this, [this] { InspectorExecute(); });
    connect(Kopyala, &QAction::triggered, this, [this] { KopyalaExecute(); });
    connect(Yapistir, &QAction::triggered, this, [this] { YapistirExecute(); });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    neGetir1 = PopupMenu1->addAction(QStringLiteral("Arkaya Gönder"));
    neGetir1->setObjectName(QStringLiteral("neGetir1"));
    connect(neGetir1, &QAction::triggered, this, [this] { neGetir1Click(); });

    if (Etiket) {
        for (QWidget* w : {static_cast<QWidget*>(ZTBands1), static_cast<QWidget*>(Image1),
                           static_cast<QWidget*>(ShapeSizeable1), static_cast<QWidget*>(ShapeSizeable2),
                           static_cast<QWidget*>(ShapeSizeable3), static_cast<QWidget*>(ShapeSizeable4)})
            w->hide();
        Kopyala->setEnabled(false);
        Yapistir->setEnabled(false);
        ESayfa = TEtiketSayfasi::Varsayilan();
    }
    Geri = new QUndoStack(this);
    // The scroll area would use the arrow keys for scrolling; the filter sees them first and can
    // move the selected items instead.
    ScrollBox1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
}

TRaporF::~TRaporF() {
    for (auto* o : Ogeler())
        if (!o->parentWidget()) delete o;  // not owned by the page
}

void TRaporF::setMod(TAracModu m) {
    FMod = m;
    if (OnModDegisti) OnModDegisti(m);
}

// Reports a change while tracking is on; the main window switches tracking off for its own resets.
void TRaporF::degisti() {
    if (DegisiklikIzle && OnDegisti) OnDegisti();
}

// Returns a separate list without null entries, in FOgeler's order. Callers can delete items or
// change FOgeler while they walk through it, as SilExecute and Temizle do.
QList<TFaturaText*> TRaporF::Ogeler() const {
    QList<TFaturaText*> l;
    for (const auto& o : FOgeler)
        if (o) l << o.data();
    return l;
}

// Null when no item has the id, for example after the item was deleted. Ids survive an undo,
// because Durum stores them and ogeleriKur gives them back; item pointers do not.
TFaturaText* TRaporF::kimlikBul(int k) const {
    for (const auto& o : FOgeler)
        if (o && o->Kimlik == k) return o.data();
    return nullptr;
}

// Rows: 1..7 bands, 8..11 lines, 12..15 margins, 16 width, 17 height, 18 table,
// 19 field, 20 font, 21 colour, 22 line colour, 23 line width, 24 text, 25 wrap, 26 alignment.
QList<int> TRaporF::SayfaSatirlari() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23}; }
// Row 18, the table, is listed for band 5 alone; Kur likewise reads a data set back for that band
// only.
QList<int> TRaporF::BantSatirlari(int Bant) {
    QList<int> l{8, 9, 10, 11, 17};
    if (Bant == 5) l << 18;
    ekle(l, {21, 22, 23});
    return l;
}
QList<int> TRaporF::MetinSatirlari(bool Bantta) {
    QList<int> l{8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 24, 25};
    if (Bantta) l << 26;
    return l;
}
QList<int> TRaporF::VeriSatirlari(bool Bantta) {
    QList<int> l{8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25};
    if (Bantta) l << 26;
    return l;
}
QList<int> TRaporF::EtiketSayfaSatirlari() { return {12, 13, 14, 15, 16, 17, 27, 28, 29, 30, 31}; }
QList<int> TRaporF::KarisikSatirlar() { return {8, 9, 10, 11, 12, 15, 16, 17, 20, 21, 22, 23, 25, 26}; }

// A size of zero or less is raised to 1 pixel. Panel2 is 100 pixels larger than the label: 31 lie
// before it and 69 after it, which leaves room for the shadow.
void TRaporF::EtiketBoyu() {
    Panel1->resize(std::max(1, ESayfa.EtiketGenisligi()), std::max(1, ESayfa.EYukseklik));
    Panel3->resize(Panel1->width() + 10, Panel1->height() + 10);
    Panel2->resize(Panel1->width() + 100, Panel1->height() + 100);
    YORLRuler2->setGeometry(0, 0, Panel2->width(), 30);
    YORLRuler1->setGeometry(0, 30, 30, Panel2->height() - 30);
}

void TRaporF::FormShow() {
    if (Etiket) EtiketBoyu();
    else SayfaBoyutu(794, 1123);
    YORLRuler1->setFaktor(F);
    YORLRuler2->setFaktor(F);
    Panel1Click(QPoint());
    // FSonDurum is still empty on the first call, so this stores the base state and pushes no
    // step.
    Isle(QString());
}

// Sets the sizes of page, rulers and markers but leaves the markers where they were. When the page
// size changes, IsaretleriYerlestir has to follow, since the right and bottom markers are placed
// from the far edges.
void TRaporF::SayfaBoyutu(int w, int h) {
    Panel1->resize(w, h);
    Panel2->resize(w + 100, h + 100);
    YORLRuler2->setGeometry(0, 0, Panel2->width(), 30);
    YORLRuler1->setGeometry(0, 30, 30, Panel2->height() - 30);
    ShapeSizeable1->setGeometry(0, ShapeSizeable1->y(), w, 3);
    ShapeSizeable3->setGeometry(0, ShapeSizeable3->y(), w, 3);
    ShapeSizeable2->setGeometry(ShapeSizeable2->x(), 0, 3, h);
    ShapeSizeable4->setGeometry(ShapeSizeable4->x(), 0, 3, h);
}

// Places the markers from the margins. Each is 3 pixels thick and starts 2 before the margin line:
// on a page 794 wide, a right margin of 40 puts ShapeSizeable4 at 794 - 40 - 2 = 752.
// ShapeSizeable2Resizing does the reverse, so the offset must be the same in both.
void TRaporF::IsaretleriYerlestir() {
    const int w = Panel1->width(), h = Panel1->height();
    ShapeSizeable1->setGeometry(0, Sayfa.UstBosluk - 2, w, 3);
    ShapeSizeable2->setGeometry(Sayfa.SolBosluk - 2, 0, 3, h);
    ShapeSizeable3->setGeometry(0, h - Sayfa.AltBosluk - 2, w, 3);
    ShapeSizeable4->setGeometry(w - Sayfa.SagBosluk - 2, 0, 3, h);
    BantlariYerlestir();
}

// The band block follows the markers, so it has to be laid out again whenever a marker or a band
// height changes. The markers are raised last, or the bands would cover them and they could not be
// dragged.
void TRaporF::BantlariYerlestir() {
    ZTBands1->setGeometry(ShapeSizeable2->x() + 3, ShapeSizeable1->y() + 4, ShapeSizeable4->x() - ShapeSizeable2->x(),
                          ZTBands1->ToplamYukseklik());
    ZTBands1->Yerlestir();
    for (auto* m : {ShapeSizeable1, ShapeSizeable2, ShapeSizeable3, ShapeSizeable4}) m->raise();
}

// Reads the margins back from the markers during a drag: with the right marker at 752 on a page
// 794 wide, 794 - 752 - 2 gives 40. The bands follow at once; the undo step waits for the release.
void TRaporF::ShapeSizeable2Resizing() {
    Sayfa.SolBosluk = ShapeSizeable2->x() + 2;
    Sayfa.UstBosluk = ShapeSizeable1->y() + 2;
    Sayfa.SagBosluk = Panel1->width() - ShapeSizeable4->x() - 2;
    Sayfa.AltBosluk = Panel1->height() - ShapeSizeable3->y() - 2;
    if (InspectorF) {
        InspectorF->Deger(12, MmMetni(Sayfa.SolBosluk));
        InspectorF->Deger(15, MmMetni(Sayfa.UstBosluk));
        InspectorF->Deger(13, MmMetni(Sayfa.SagBosluk));
        InspectorF->Deger(14, MmMetni(Sayfa.AltBosluk));
        InspectorF->LabelEdit();
    }
    BantlariYerlestir();
}

// Being selected means having the selection colour, and Color2 keeps the item's own one. Every
// item is set from Color2, selected or not, so code that gives an item a colour must keep Color2
// up to date or the colour is lost here.
void TRaporF::SecimKaldir() {
    for (auto* o : Ogeler()) o->setColor(o->Color2);
}

// Also refreshes FSecili, and FaturaTextMouseDown calls it a second time just for that count. The
// result is true from two selected items on.
bool TRaporF::Multiselect() {
    FSecili = 0;
    for (auto* o : Ogeler())
        if (o->Secili()) ++FSecili;
    return FSecili > 1;
}

void TRaporF::sayfaSatirlariniDoldur() {
    if (!InspectorF) return;
    if (Etiket) {
        InspectorF->Deger(16, MmMetni(ESayfa.Genislik));
        InspectorF->Deger(17, MmMetni(ESayfa.Yukseklik));
        InspectorF->Deger(12, MmMetni(ESayfa.SolBosluk));
        InspectorF->Deger(13, MmMetni(ESayfa.SagBosluk));
        InspectorF->Deger(14, MmMetni(ESayfa.AltBosluk));
        InspectorF->Deger(15, MmMetni(ESayfa.UstBosluk));
        InspectorF->Deger(27, MmMetni(ESayfa.EYatayAralik));
        InspectorF->Deger(28, MmMetni(ESayfa.EDikeyAralik));
        InspectorF->Deger(29, MmMetni(ESayfa.EYukseklik));
        InspectorF->Deger(30, QString::number(ESayfa.SutunSayisi));
        InspectorF->Deger(31, QString::number(ESayfa.EtiketSayi));
        InspectorF->LabelCombo();
        InspectorF->LabelEdit();
        return;
    }
    for (int n = 1; n <= 7; ++n) InspectorF->Deger(n, vy(ZTBands1->Gorunur(n)));
    InspectorF->Deger(8, vy(ZTBands1->LeftLine));
    InspectorF->Deger(9, vy(ZTBands1->RightLine));
    InspectorF->Deger(10, vy(ZTBands1->BottomLine));
    InspectorF->Deger(11, vy(ZTBands1->TopLine));
    InspectorF->Deger(16, MmMetni(Panel1->width()));
    InspectorF->Deger(17, MmMetni(Panel1->height()));
    InspectorF->Deger(12, MmMetni(Sayfa.SolBosluk));
    InspectorF->Deger(13, MmMetni(Sayfa.SagBosluk));
    InspectorF->Deger(14, MmMetni(Sayfa.AltBosluk));
    InspectorF->Deger(15, MmMetni(Sayfa.UstBosluk));
    InspectorF->Deger(23, QString::number(Sayfa.CizgiGenisligi));
    InspectorF->Deger(18, Sayfa.Dataset);
    InspectorF->LabelCombo();
    InspectorF->LabelEdit();
}

// Uses up the click if a tool is active and returns true, so the caller stops there. The mode goes
// back to select after one item, and this is why each further item needs the tool to be chosen
// again. p is in Control's coordinates, and Control becomes the item's parent.
bool TRaporF::aracla(QWidget* Control, const QPoint& p, bool Bantta) {
    if (FMod == TAracModu::Sec) return false;
    const bool metin = FMod == TAracModu::Metin;
    VeriOlustur(Control, metin ? 1 : 2, p);
    setMod(TAracModu::Sec);
    if (InspectorF) {
        QList<int> l = metin || Etiket ? MetinSatirlari(Bantta) : VeriSatirlari(Bantta);
        if (!metin && Etiket) ekle(l, {18, 19});  // a new data item on the label: a text item's rows and the field's
        InspectorF->InspectorAyarla(l);
    }
    Konu = metin ? 8 : 9;
    Isle(metin ? QStringLiteral("Metin ekle") : QStringLiteral("Veri ekle"));
    return true;
}

void TRaporF::Panel1Click(const QPoint& p) {
    SecimKaldir();
    degisti();
    if (aracla(Panel1, p, Etiket)) return;
    // The rows are rebuilt when the subject was something other than the page. DurumKur sets Konu
    // to 1 beforehand to force this.
    if (InspectorF && Konu != 0) InspectorF->InspectorAyarla(Etiket ? EtiketSayfaSatirlari() : SayfaSatirlari());
    Konu = 0;
    if (InspectorF) InspectorF->NesneListesiKapat();
    sayfaSatirlariniDoldur();
}

// Tag holds the number of the band that was clicked. With no band visible or a number outside 1 to
// 7 the click is ignored, and the selection stays as it was.
void TRaporF::ZTBands1BandClick() {
    bool biri = false;
    for (int n = 1; n <= 7; ++n) biri = biri || ZTBands1->Gorunur(n);
    if (!biri) return;
    const int n = ZTBands1->Tag;
    if (n < 1 || n > 7) return;
    TBandPanel* b = ZTBands1->Band(n);
    SecimKaldir();
    if (aracla(b, b->BasmaNoktasi, true)) return;
    if (!InspectorF) {
        Konu = n;
        return;
    }
    InspectorF->NesneListesiKapat();
    Konu = n;
    InspectorF->InspectorAyarla(BantSatirlari(n));
    InspectorF->Deger(8, vy(b->LeftLine));
    InspectorF->Deger(9, vy(b->RightLine));
    InspectorF->Deger(10, vy(b->BottomLine));
    InspectorF->Deger(11, vy(b->TopLine));
    InspectorF->Deger(17, MmMetni(b->Yukseklik()));
    InspectorF->Deger(23, QString::number(b->LineWidth));
    if (n == 5) InspectorF->Deger(18, b->DataSet);
    InspectorF->LabelCombo();
    InspectorF->LabelEdit();
}

// Runs during the drag: shows the new height and moves the band block along. OnBandBirak records
// the step at the end.
void TRaporF::ZTBands1BandResize() {
    const int n = ZTBands1->Tag;
    if (InspectorF && n >= 1 && n <= 7) {
        InspectorF->Deger(17, MmMetni(ZTBands1->Band(n)->Yukseklik()));
        InspectorF->LabelEdit();
    }
    BantlariYerlestir();
}

// Fills rows for both kinds of item, whether they are listed or not. A text item gets values for
// 18 and 19 although MetinSatirlari leaves these rows out.
void TRaporF::ogeSatirlariniDoldur(TFaturaText* o) {
    if (!InspectorF) return;
    InspectorF->Deger(8, vy(o->LeftLine));
    InspectorF->Deger(9, vy(o->RightLine));
    InspectorF->Deger(10, vy(o->BottomLine));
    InspectorF->Deger(11, vy(o->TopLine));
    InspectorF->Deger(25, vy(o->WWrap));
    InspectorF->Deger(16, MmMetni(o->width()));
    InspectorF->Deger(17, MmMetni(o->height()));
    InspectorF->Deger(12, MmMetni(o->x()));
    InspectorF->Deger(15, MmMetni(o->y()));
    InspectorF->Deger(23, QString::number(o->CizgiGenisligi));
    InspectorF->Deger(24, o->Caption());
    InspectorF->Deger(18, o->InfoGroup);
    InspectorF->Deger(19, o->Info);
    InspectorF->Deger(26, TInspectorF::HizalamaMetni(o->Hizalama()));
}

void TRaporF::alanListesiniDoldur(const QString& Tablo) {
    if (InspectorF) InspectorF->AlanListesiniDoldur(Tablo);
}

// Without Shift, a press on an item outside the selection selects it alone, while a press on one
// of several selected items keeps them all, so the group can be dragged. With A and B selected,
// pressing B keeps both and pressing C leaves C alone. Shift adds an item or takes it out. The
// panel then shows the values of the pressed item, even for a group.
void TRaporF::FaturaTextMouseDown(TFaturaText* o, QMouseEvent* e) {
    FGrup = true;
    degisti();
    SonOge = o;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (!shift) {
        if (!Multiselect()) SecimKaldir();
        else if (!o->Secili()) SecimKaldir();
    }
    if (InspectorF) InspectorF->NesneGoster(o->Caption());
    // The colour is saved while the item is unselected; saved later, it would be the selection
    // colour, and the item's own would be lost.
    if (!o->Secili()) o->Color2 = o->Color();
    if (shift && o->Secili()) o->setColor(o->Color2);
    else o->setColor(Lime);
    Multiselect();
    // Shift on the last selected item leaves nothing selected, so the page becomes the subject.
    // FMod is set directly for the click: an active tool would otherwise place an item, and setMod
    // would change the tool buttons.
    if (FSecili == 0) {
        const TAracModu m = FMod;
        FMod = TAracModu::Sec;
        Panel1Click(QPoint());
        FMod = m;
        return;
    }
    bool metin = false, veri = false;
    for (auto* i : Ogeler()) {
        // The distance from each item to the pressed one, fixed before the drag. With the pressed
        // item at 100 and another at 130 it is -30; dragged to 120, the other goes to 120 + 30 =
        // 150.
        i->XMultiselect = o->x() - i->x();
        i->YMultiselect = o->y() - i->y();
        if (i->Secili()) {
            if (i->Tag == 1) metin = true;
            if (i->Tag == 2) veri = true;
        }
    }
    if (InspectorF) {
        InspectorF->NesneListesiAc();
        // For several items the rows depend on the kinds among them: a mix gets KarisikSatirlar,
        // which leaves out table, field and text, and counts as data with Konu 9.
        if (FSecili > 1) {
            if (metin && veri) InspectorF->InspectorAyarla(KarisikSatirlar()), Konu = 9;
            else if (metin) InspectorF->InspectorAyarla(MetinSatirlari(true)), Konu = 8;
            else InspectorF->InspectorAyarla(VeriSatirlari(true)), Konu = 9;
        } else if (o->Tag == 2) {
            InspectorF->InspectorAyarla(VeriSatirlari(true));
            Konu = 9;
        } else {
            InspectorF->InspectorAyarla(MetinSatirlari(true));
            Konu = 8;
        }
        ogeSatirlariniDoldur(o);
        alanListesiniDoldur(o->InfoGroup);
        InspectorF->LabelCombo();
        InspectorF->LabelEdit();
    } else {
        Konu = (FSecili > 1 ? veri : o->Tag == 2) ? 9 : 8;
    }
}

// FGrup is true between press and release. The pressed item is skipped here because its position
// is the one the others follow. Offsets are differences of positions within each parent, so items
// on different bands keep their distances too.
void TRaporF::FaturaTextMouseMove(TFaturaText* o, QMouseEvent*) {
    if (!FGrup) return;
    for (auto* i : Ogeler())
        if (i != o && i->Secili()) i->move(o->x() - i->XMultiselect, o->y() - i->YMultiselect);
}

// Runs after a plain click as well; Isle adds a step if the design's bytes have changed.
void TRaporF::FaturaTextMouseUp(TFaturaText*, QMouseEvent*) {
    FGrup = false;
    Isle(QStringLiteral("Taşı"));
}

void TRaporF::FaturaTextResizing(TFaturaText* o) {
    if (!InspectorF) return;
    InspectorF->Deger(12, MmMetni(o->x()));
    InspectorF->Deger(15, MmMetni(o->y()));
    InspectorF->Deger(16, MmMetni(o->width()));
    InspectorF->Deger(17, MmMetni(o->height()));
    InspectorF->LabelEdit();
}

// Every item needs this after it is created, or it takes no part in selection, dragging and undo.
// The menu handler sets SonOge before the popup because neGetir1Click gets no item and works on
// SonOge.
void TRaporF::ogeBagla(TFaturaText* o, bool Menu) {
    o->OnMouseDown = [this](TFaturaText* t, QMouseEvent* e) { FaturaTextMouseDown(t, e); };
    o->OnMouseMove = [this](TFaturaText* t, QMouseEvent* e) { FaturaTextMouseMove(t, e); };
    o->OnMouseUp = [this](TFaturaText* t, QMouseEvent* e) { FaturaTextMouseUp(t, e); };
    o->OnResizing = [this](TFaturaText* t) { FaturaTextResizing(t); };
    if (Menu)
        o->OnContextMenu = [this](TFaturaText* t, const QPoint& g) {
            SonOge = t;
            PopupMenu1->popup(g);
        };
}

// Gives the lowest number whose caption is free: with Metin-1 and Metin-3 present the answer is 2.
// The loop ends because a finite list cannot hold every number.
QString TRaporF::NumaraBul(const QString& Str) const {
    const QList<TFaturaText*> l = Ogeler();
    for (int n = 1;; ++n) {
        const QString ad = Str + QLatin1Char('-') + QString::number(n);
        bool var = false;
        for (auto* o : l)
            if (o->Caption() == ad) var = true;
        if (!var) return QString::number(n);
    }
}

// Creates an item of type 1 (text) or 2 (data), makes it the sole selection and shows its starting
// values in the panel. It records no undo step; aracla does that once the mode and Konu are set.
TFaturaText* TRaporF::VeriOlustur(QWidget* Control, int VeriTipi, const QPoint& p) {
    SecimKaldir();
    auto* o = new TFaturaText(Control);
    o->Kimlik = ++FSonKimlik;
    o->move(p);
    o->setFrameShape(QFrame::Box);
    o->setCursor(Qt::PointingHandCursor);
    // The own colour goes into Color2 before the item is coloured as selected below, so that
    // SecimKaldir can bring it back.
    o->Color2 = 0x00FFFFFF;
    o->setColor(0x00FFFFFF);
    o->setFont(QFont(QStringLiteral("Tahoma"), 8));
    o->setMinimumSize(20, 10);
    o->resize(100, 17);
    o->WWrap = false;
    o->Tag = VeriTipi;
    o->setCaption(VeriTipi == 1 ? QStringLiteral("Metin-") + NumaraBul(QStringLiteral("Metin"))
                                : QStringLiteral("Veri Alanı-") + NumaraBul(QStringLiteral("Veri Alanı")));
    FOgeler << o;
    if (InspectorF) InspectorF->NesneEkle(o->Caption());
    o->setColor(Lime);
    o->CizgiGenisligi = 1;
    o->CizgiRengi = 0;
    ogeBagla(o, !Etiket);
    o->show();
    SonOge = o;
    if (InspectorF) {
        for (int r : {8, 9, 10, 11, 25}) InspectorF->Deger(r, QStringLiteral("Yok"));
        InspectorF->Deger(16, MmMetni(o->width()));
        InspectorF->Deger(17, MmMetni(o->height()));
        InspectorF->Deger(12, MmMetni(o->x()));
        InspectorF->Deger(15, MmMetni(o->y()));
        InspectorF->Deger(23, QStringLiteral("1"));
        InspectorF->Deger(24, o->Caption());
        InspectorF->Deger(18, QString());
        InspectorF->Deger(19, QString());
        InspectorF->Deger(26, QStringLiteral("Sola"));
        InspectorF->LabelCombo();
        InspectorF->LabelEdit();
        InspectorF->NesneListesiAc();
    }
    return o;
}

// The loop runs over a copy of the list. Each item leaves the panel, FOgeler and SonOge before it
// is deleted, so none of them still refers to it afterwards.
void TRaporF::SilExecute() {
    const QList<TFaturaText*> l = Ogeler();
    for (qsizetype i = l.size() - 1; i >= 0; --i) {
        TFaturaText* o = l[i];
        if (!o->Secili()) continue;
        if (InspectorF) InspectorF->NesneSil(o->Caption());
        FOgeler.removeAll(o);
        if (SonOge == o) SonOge = nullptr;
        delete o;
    }
    // Selects the page as after a click, with the mode held at select so that no item is placed;
    // the user's tool is kept.
    const TAracModu m = FMod;
    FMod = TAracModu::Sec;
    Panel1Click(QPoint());
    FMod = m;
    Isle(QStringLiteral("Sil"));
}

// Keeps ids, not contents. Values are read when pasting, so a change made to the source in between
// shows up in the copy, and a source that was deleted and brought back by undo is found again.
void TRaporF::KopyalaExecute() {
    FTampon.clear();
    const QList<TFaturaText*> l = Ogeler();
    for (qsizetype i = l.size() - 1; i >= 0; --i)
        if (l[i]->Secili()) FTampon << l[i]->Kimlik;
}

// Copies go to the source's parent, 10 pixels right and down, and end up selected together so they
// can be moved as a group. FTampon is not changed: a second paste starts from the same sources and
// lands in the same place.
void TRaporF::YapistirExecute() {
    SecimKaldir();
    bool biri = false;
    for (int k : FTampon) {
        TFaturaText* s = kimlikBul(k);
        if (!s) continue;  // deleted after the copy
        auto* o = new TFaturaText(s->parentWidget());
        o->Kimlik = ++FSonKimlik;
        o->move(s->x() + 10, s->y() + 10);
        o->setFrameShape(QFrame::Box);
        o->setCursor(Qt::PointingHandCursor);
        o->Color2 = s->Color2;
        o->setFont(s->font());
        o->setMinimumSize(5, 5);
        o->resize(s->size());
        o->WWrap = s->WWrap;
        o->Karakter = s->Karakter;
        o->Tag = s->Tag;
        o->InfoGroup = s->InfoGroup;
        o->Info = s->Info;
        o->setHizalama(s->Hizalama());
        o->LeftLine = s->LeftLine;
        o->RightLine = s->RightLine;
        o->TopLine = s->TopLine;
        o->BottomLine = s->BottomLine;
        o->CizgiGenisligi = s->CizgiGenisligi;
        o->CizgiRengi = s->CizgiRengi;
        QString ad;
        // A data item's caption is built from its field and a number, a text item's is taken over
        // as it is.
        if (s->Tag != 2) ad = s->Caption();
        else if (!s->Info.isEmpty()) ad = s->Info + QLatin1Char('_') + NumaraBul(s->Info);
        else ad = QStringLiteral("Veri Alanı_") + NumaraBul(QStringLiteral("Veri Alanı"));
        o->setCaption(ad);
        FOgeler << o;
        if (InspectorF) InspectorF->NesneEkle(ad);
        o->setColor(Lime);
        ogeBagla(o, false);
        o->show();
        biri = true;
    }
    if (biri) Isle(QStringLiteral("Yapıştır"));
}

void TRaporF::InspectorExecute() {
    if (InspectorF) {
        InspectorF->activateWindow();
        InspectorF->setFocus();
    }
}

void TRaporF::neGetir1Click() {
    if (!SonOge) return;
    SonOge->lower();
    // For items directly on the page the picture is a sibling and has to go below them again, or
    // it would cover the item just lowered. Items in a band have no such sibling.
    if (SonOge->parentWidget() == Panel1) Image1->lower();
    Isle(QStringLiteral("Arkaya gönder"));
}

// An arrow moves the selected items by 1 pixel and Shift resizes them by 1; Ctrl and Shift
// together move by 5 in the report designer but resize on labels. Shift and Right turn a width of
// 100 into 101, and the item's minimum size limits shrinking. False means the key was not used, so
// the scroll area may scroll.
bool TRaporF::OkTusu(int Tus, Qt::KeyboardModifiers m) {
    if (Konu != 8 && Konu != 9) return false;
    int dx = 0, dy = 0;
    switch (Tus) {
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    default: return false;
    }
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier;
    TFaturaText* son = nullptr;
    for (auto* o : Ogeler()) {
        if (!o->Secili()) continue;
        if (shift && ctrl && !Etiket) o->move(o->x() + 5 * dx, o->y() + 5 * dy);
        else if (shift) o->resize(o->width() + dx, o->height() + dy);
        else o->move(o->x() + dx, o->y() + dy);
        son = o;
    }
    if (!son) return false;
    FaturaTextResizing(son);
    degisti();
    Isle(QStringLiteral("Ok tuşu"));
    return true;
}

bool TRaporF::eventFilter(QObject* o, QEvent* e) {
    if ((o == ScrollBox1 || o == ScrollBox1->viewport()) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (OkTusu(k->key(), k->modifiers())) return true;
    }
    return QWidget::eventFilter(o, e);
}

// Deletes all items without recording a step; page and bands stay as they are. SonOge is cleared
// because its item is gone too.
void TRaporF::Temizle() {
    for (auto* o : Ogeler()) delete o;
    FOgeler.clear();
    SonOge = nullptr;
    if (InspectorF) InspectorF->NesneleriTemizle();
}

// Code 1 is the page and 2 to 8 are bands 1 to 7, so an item in band 3 gets 4. An item without a
// parent gives back the code it was read with. sahipBul is the reverse and returns null for other
// codes, so both must change together.
int TRaporF::SahipKodu(const TFaturaText* o) const {
    if (!o->parentWidget()) return o->YetimKodu;
    for (int n = 1; n <= 7; ++n)
        if (o->parentWidget() == ZTBands1->Band(n)) return n + 1;
    return 1;
}

QWidget* TRaporF::sahipBul(int Kod) const {
    if (Kod == 1) return Panel1;
    if (Kod >= 2 && Kod <= 8) return ZTBands1->Band(Kod - 1);
    return nullptr;
}

// The order is fixed, as Kur and Durum go by position: page, bands 1 to 7, then the items from
// index 8 on. Labels have one page record and their items from index 1.
QList<dizayn::TRaporKaydi> TRaporF::Kayitlar() {
    if (Etiket) {
        TEtiketTasarimi t;
        t.Sayfa = ESayfa;
        for (auto* o : Ogeler()) t.Ogeler << OgeKaydi(o);
        return t.Kayitlar();
    }
    QList<dizayn::TRaporKaydi> l;
    dizayn::TRaporKaydi s;
    s.Sol = Sayfa.SolBosluk;
    s.Ust = Sayfa.UstBosluk;
    s.Sag = Sayfa.SagBosluk;
    s.Alt = Sayfa.AltBosluk;
    s.Genislik = Panel1->width();
    s.Yukseklik = Panel1->height();
    s.Cizgiler[dizayn::SolCizgi] = ZTBands1->LeftLine;
    s.Cizgiler[dizayn::UstCizgi] = ZTBands1->TopLine;
    s.Cizgiler[dizayn::SagCizgi] = ZTBands1->RightLine;
    s.Cizgiler[dizayn::AltCizgi] = ZTBands1->BottomLine;
    for (int n = 1; n <= 7; ++n) s.Bantlar[n - 1] = ZTBands1->Gorunur(n);
    // The page record uses item fields for its own values: InfoGroup carries the data set and
    // WWrap carries NakliYekun. Kur reads them back from the same fields.
    s.InfoGroup = Sayfa.Dataset;
    s.CizgiGenisligi = Sayfa.CizgiGenisligi;
    s.CizgiRengi = Sayfa.CizgiRengi;
    s.WWrap = Sayfa.NakliYekun;
    l << s;
    for (int n = 1; n <= 7; ++n) {
        const TBandPanel* b = ZTBands1->Band(n);
        dizayn::TRaporKaydi k;
        k.Cizgiler[dizayn::SolCizgi] = b->LeftLine;
        k.Cizgiler[dizayn::SagCizgi] = b->RightLine;
        k.Cizgiler[dizayn::UstCizgi] = b->TopLine;
        k.Cizgiler[dizayn::AltCizgi] = b->BottomLine;
        k.Yukseklik = b->Yukseklik();
        k.CizgiRengi = b->LineColor;
        k.CizgiGenisligi = b->LineWidth;
        k.InfoGroup = b->DataSet;
        k.Renk = b->Renk();
        l << k;
    }
    for (auto* o : Ogeler()) {
        dizayn::TRaporKaydi k = OgeKaydi(o);
        k.Sahip = SahipKodu(o);
        l << k;
    }
    return l;
}

// Reverse of Kayitlar. It adds items to those already there, so Temizle has to come first. A
// report list with fewer than 8 records, lacking the page or a band, is ignored, as is an empty
// label list.
void TRaporF::Kur(const QList<dizayn::TRaporKaydi>& l, const QList<int>& Kimlikler) {
    if (Etiket) {
        if (l.isEmpty()) return;
        ESayfa = TEtiketSayfasi::Coz(l[0]);
        EAralikYuvarla = false;
        EtiketBoyu();
        ogeleriKur(l, 1, Kimlikler);
        return;
    }
    if (l.size() < 8) return;
    const dizayn::TRaporKaydi& s = l[0];
    for (int n = 1; n <= 7; ++n) ZTBands1->setGorunur(n, s.Bantlar[n - 1]);
    SayfaBoyutu(s.Genislik, s.Yukseklik);
    Sayfa.SolBosluk = s.Sol;
    Sayfa.UstBosluk = s.Ust;
    Sayfa.SagBosluk = s.Sag;
    Sayfa.AltBosluk = s.Alt;
    Sayfa.CizgiGenisligi = s.CizgiGenisligi;
    Sayfa.CizgiRengi = s.CizgiRengi;
    Sayfa.Dataset = s.InfoGroup;
    Sayfa.NakliYekun = s.WWrap;
    ZTBands1->LeftLine = s.Cizgiler[dizayn::SolCizgi];
    ZTBands1->RightLine = s.Cizgiler[dizayn::SagCizgi];
    ZTBands1->TopLine = s.Cizgiler[dizayn::UstCizgi];
    ZTBands1->BottomLine = s.Cizgiler[dizayn::AltCizgi];
    for (int n = 1; n <= 7; ++n) {
        const dizayn::TRaporKaydi& k = l[n];
        TBandPanel* b = ZTBands1->Band(n);
        b->LeftLine = k.Cizgiler[dizayn::SolCizgi];
        b->RightLine = k.Cizgiler[dizayn::SagCizgi];
        b->TopLine = k.Cizgiler[dizayn::UstCizgi];
        b->BottomLine = k.Cizgiler[dizayn::AltCizgi];
        b->setYukseklik(k.Yukseklik);
        b->LineWidth = k.CizgiGenisligi;
        b->LineColor = k.CizgiRengi;
        b->setRenk(k.Renk);
        if (n == 5) b->DataSet = k.InfoGroup;
    }
    // Has to follow the loop: the band block's height is a total over the bands, and the markers
    // need the new margins and page size.
    IsaretleriYerlestir();
    ogeleriKur(l, 8, Kimlikler);
}

// Builds the items from record Ilk on. Kimlikler runs parallel to them, so the first item takes
// entry 0; a missing entry reads as 0 and the item gets a new id.
void TRaporF::ogeleriKur(const QList<dizayn::TRaporKaydi>& l, qsizetype Ilk, const QList<int>& Kimlikler) {
    for (qsizetype i = Ilk; i < l.size(); ++i) {
        dizayn::TRaporKaydi k = l[i];
        // on the label, as the label file is written: inside it and at least 20 wide
        if (Etiket) EtiketeSigdir(k, ESayfa.EtiketGenisligi(), ESayfa.EYukseklik);
        auto* o = new TFaturaText(Etiket ? Panel1 : sahipBul(k.Sahip));
        o->YetimKodu = k.Sahip;  // an unknown code: no parent, and the code written back as read
        o->Kimlik = Kimlikler.value(i - Ilk, 0);
        if (o->Kimlik == 0) o->Kimlik = ++FSonKimlik;
        // Keeps the counter at the highest id in use: with the counter at 7 and a restored id of
        // 12 it becomes 12, and the next new item gets 13.
        FSonKimlik = std::max(FSonKimlik, o->Kimlik);
        OgeKur(o, k);
        if (Etiket) o->setMinimumSize(EnAzOgeGenisligi, 10);
        ogeBagla(o, !Etiket);
        FOgeler << o;
        if (InspectorF) InspectorF->NesneEkle(k.Metin);
        // An item without a parent stays hidden, since show would open it as a window of its own;
        // it is still kept in FOgeler and written back.
        if (o->parentWidget()) o->show();
    }
}

// The whole design as bytes: the record count, each record in a fixed-size buffer, then one id per
// item. Isle compares these bytes, so equal designs must give equal ones; the buffer is zeroed
// each time so that nothing of the record before it remains.
QByteArray TRaporF::Durum() {
    QByteArray d;
    QDataStream s(&d, QIODevice::WriteOnly);
    const QList<dizayn::TRaporKaydi> l = Kayitlar();
    s << qint32(l.size());
    const int boy = Etiket ? dizayn::EtiketKayitBoyu : dizayn::RaporKayitBoyu;
    QByteArray tampon(boy, '\0');
    for (qsizetype i = 0; i < l.size(); ++i) {
        tampon.fill('\0');
        const auto tur = i == 0                ? dizayn::KayitTuru::Sayfa
                         : !Etiket && i < 8 ? dizayn::KayitTuru::Bant
                                              : dizayn::KayitTuru::Oge;
        dizayn::KayitKodla(l[i], tur, tampon.data(), boy, Etiket);
        s << tampon;
    }
    for (auto* o : Ogeler()) s << qint32(o->Kimlik);
    return d;
}

// Reads in the order Durum wrote. Ids exist for items alone, so a report with 10 records has two,
// for records 8 and 9. The items are new objects afterwards, and nothing is selected.
void TRaporF::DurumKur(const QByteArray& d) {
    QDataStream s(d);
    qint32 n = 0;
    s >> n;
    QList<dizayn::TRaporKaydi> l;
    for (qint32 i = 0; i < n; ++i) {
        QByteArray b;
        s >> b;
        l << dizayn::KayitCoz(b.constData(), Etiket ? dizayn::EtiketKayitBoyu : dizayn::RaporKayitBoyu);
    }
    QList<int> kimlik;
    for (qint32 i = Etiket ? 1 : 8; i < n; ++i) {
        qint32 k = 0;
        s >> k;
        kimlik << k;
    }
    Temizle();
    Kur(l, kimlik);
    FSonDurum = d;
    const TAracModu m = FMod;
    FMod = TAracModu::Sec;
    // A value other than 0 makes the page click rebuild the panel's rows; the mode is held at
    // select meanwhile so that no item is placed.
    Konu = 1;
    Panel1Click(QPoint());
    FMod = m;
    // Taken from the rebuilt surface, which may differ from d, for instance where a label item was
    // fitted in. Otherwise the next Isle could record a step that nobody made.
    FSonDurum = Durum();
}

// Call it after a change is complete; calls without a change cost a comparison and add nothing.
// The first state has no predecessor and becomes the base without a step. The old bytes go into
// the step before FSonDurum is replaced.
void TRaporF::Isle(const QString& Ad) {
    const QByteArray d = Durum();
    if (d == FSonDurum) return;
    if (!FSonDurum.isEmpty()) Geri->push(new DurumKomutu(this, FSonDurum, d, Ad));
    FSonDurum = d;
}

// Needed after a design is loaded or started: without a new base, undoing the first edit would
// bring back the design that was open before.
void TRaporF::GecmisiSifirla() {
    Geri->clear();
    FSonDurum = Durum();
}

} // namespace tasarim
