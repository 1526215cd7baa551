// The further control classes scripts see and create: TGraphicControl,
// TCustomControl, TListBox, TScrollBar, TScrollBox and the extended controls
// TShape, TImage, TPaintBox, TBevel, TTimer, TPanel, TNotebook, THeader and
// TRadioGroup, over Qt widgets. A paint box's OnPaint draws through its
// Canvas on a bitmap the size of the box, shown by the box.
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikGrafik.h"
#include "reporting/script/BetikKontrol.h"

#include <QButtonGroup>
#include <QChildEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// Saturates the script's 64-bit number before narrowing it to int, so an oversized value can't
// wrap into a small or negative one: 5,000,000,000 arrives as 1,000,000,000.
int tamsayi(const Value& v) { return int(std::clamp<qint64>(pscript::toInt(v), -1'000'000'000, 1'000'000'000)); }

// Raises EListError in the script and does not return, so callers use it as a plain guard and
// index right after it.
[[noreturn]] void siraHatasi(qint64 i) {
    pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
}

// A property of controls of class W.
template <class W>
void uye(Engine& e, pscript::ClassDesc* c, const char* baslik, std::function<Value(W*)> oku,
         std::function<void(W*, const Value&)> yaz = {}) {
    // Without yaz the setter stays empty and the property is registered with a reader only. The
    // lambdas capture oku and yaz by value because they are kept and called long after this
    // function has returned.
    pscript::Setter s;
    if (yaz)
        s = [yaz](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { yaz(NesneAl<W>(h, n), v); };
    // NesneAl runs first, so an object of another type ends in UyeYok with the property's name
    // before oku sees a pointer.
    e.addProperty(
        c, QLatin1String(baslik), [oku](Engine&, ObjectHandle& h, const QString& n, A, int) { return oku(NesneAl<W>(h, n)); },
        std::move(s));
}

// "constructor Create(AOwner: TComponent)": a control is placed on an owner
// that is a control (Parent moves it); without one, or with an owner that is
// no object of ours, the engine owns it until Free.
void yapici(Engine& e, pscript::ClassDesc* c, std::function<QObject*(QWidget* sahip, QObject* sahipNesne)> yap) {
    e.addConstructor(c, QStringLiteral("constructor Create(AOwner: TComponent);"),
                     [yap](Engine& x, const pscript::ClassDesc& k, A a, int) {
                         QObject* so = SahipNesnesi(*a[0]);
                         // Passes the owner twice: as a widget, null when it is something else,
                         // and as the plain object. Controls use the first as their parent, while
                         // a timer can hang on the second.
                         QObject* o = yap(qobject_cast<QWidget*>(so), so);
                         // Qt keeps a child hidden when it is added to a parent already on screen,
                         // so it is shown here. A control without a parent is left alone, as
                         // showing it would open a window of its own.
                         if (auto* w = qobject_cast<QWidget*>(o); w && w->parentWidget()) w->show();
                         // Exactly one side owns the object: the last argument is true only when
                         // there is no Qt parent to delete it.
                         return x.wrapQObject(o, &k, o->parent() == nullptr);
                     });
}

// For controls that need no set-up beyond W(QWidget*). An owner that is not a widget counts as
// none here, so the engine owns the control.
template <class W> void widgetYapici(Engine& e, pscript::ClassDesc* c) {
    yapici(e, c, [](QWidget* sahip, QObject*) -> QObject* { return new W(sahip); });
}

// ---- our own widgets

class Sekil : public QWidget {
public:
    // A shape drawn from its pen and brush, starting with a white brush. gosteren ties both tools
    // to this widget as the one that shows them.
    explicit Sekil(QWidget* p) : QWidget(p) {
        setProperty(kBetikSinifi, QStringLiteral("TShape"));
        kalem.gosteren = this;
        firca.gosteren = this;
        firca.renk = Qt::white;
        resize(65, 65);
    }
    Arac kalem, firca;
    int tur = 0; // TShapeType

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only the shapes with curves, from 2 up, are smoothed; the straight edges of rectangle
        // and square stay sharp.
        p.setRenderHint(QPainter::Antialiasing, tur >= 2);
        p.setPen(kalem.kalem());
        p.setBrush(firca.firca());
        // Qt centers a stroke on its path, so the outline is pulled in by half the pen width to
        // stay inside the widget. A 65 by 65 shape with a pen of 3 gives a 62 by 62 path inset by
        // 1.5. Pen style 5 takes no inset, and a width of 0 counts as 1.
        const qreal k = kalem.stil == 5 ? 0 : std::max(1, kalem.genislik);
        QRectF r = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
        if (tur == 1 || tur == 3 || tur == 5) { // square, round square, circle
            // The odd kinds use the shorter side for both dimensions and stay centered: a path of
            // 97 by 62 in a 100 by 65 widget becomes 62 by 62 starting at x = 50 - 31 = 19.
            const qreal a = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - a / 2, r.center().y() - a / 2, a, a);
        }
        if (tur == 2 || tur == 3) {
            // The corner radius is a quarter of the shorter side, 15.5 for a side of 62.
            const qreal y = std::min(r.width(), r.height()) / 4;
            p.drawRoundedRect(r, y, y);
        } else if (tur == 4 || tur == 5) {
            p.drawEllipse(r);
        } else {
            p.drawRect(r);
        }
    }
};

// Shows the bitmap of tablo, which the script reaches as Picture or Canvas. The three flags affect
// only how it is placed in paintEvent; the bitmap itself is not rescaled.
class ResimKutusu : public QWidget {
public:
    explicit ResimKutusu(QWidget* p) : QWidget(p) {
        setProperty(kBetikSinifi, QStringLiteral("TImage"));
        tablo.bmp->gosteren = this;
        resize(105, 105);
    }
    Tablo tablo;
    bool esnet = false, ortala = false, oranli = false;

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage& i = tablo.bmp->img;
        // With no picture nothing is painted, and what lies behind the control stays visible.
        if (i.isNull()) return;
        QRect r(QPoint(0, 0), i.size());
        // esnet fits the picture to the box in both directions, while oranli alone only shrinks
        // one that is too large. Together they also enlarge, keeping the ratio. In a 105 by 105
        // box a 210 by 105 picture with oranli is drawn 105 by 52.
        if (esnet || (oranli && (i.width() > width() || i.height() > height())))
            r.setSize(oranli ? i.size().scaled(size(), Qt::KeepAspectRatio) : size());
        // Centering follows the scaling because it needs the final size. A picture larger than the
        // box gets a negative origin and is cut evenly on both sides.
        if (ortala) r.moveCenter(rect().center());
        QPainter p(this);
        p.drawImage(r, i);
    }
};

// OnPaint runs with Canvas on the box's bitmap, then the box shows it. With
// no OnPaint the bitmap keeps what was drawn on it.
class BoyamaKutusu : public QWidget {
public:
    explicit BoyamaKutusu(QWidget* p) : QWidget(p) {
        setProperty(kBetikSinifi, QStringLiteral("TPaintBox"));
        // Lists OnPaint, in upper case, among the events the control fires itself; paintEvent is
        // where that happens.
        setProperty(kBetikOlaylari, QStringList{QStringLiteral("ONPAINT")});
        yuzey.gosteren = this;
        resize(105, 105);
    }
    Resim yuzey;
    qint64 renk = -1; // Color; none: the parent shows through

protected:
    void paintEvent(QPaintEvent*) override {
        yuzey.gosteren = nullptr; // drawing now must not ask for another paint
        // Fits the bitmap to the box at every paint, so a resized box is covered before the script
        // draws.
        yuzey.boyut(width(), height());
        const pscript::ProcData* d = Olay(this, QStringLiteral("OnPaint")).proc();
        if (d && d->routine && !yuzey.img.isNull()) {
            // Each run of OnPaint starts on a freshly filled bitmap, otherwise drawings of earlier
            // paints would pile up under the new one.
            yuzey.img.fill(renk < 0 ? QColor(Qt::transparent) : RenkQt(renk));
            OlayCagir(this, QStringLiteral("OnPaint"));
        }
        // Restored once the routine has run, so that later drawing through Canvas can again make
        // the box repaint.
        yuzey.gosteren = this;
        QPainter p(this);
        // With no event value the color goes under the bitmap instead of into it, so drawings kept
        // there survive a change of color.
        if (!d && renk >= 0) p.fillRect(rect(), RenkQt(renk));
        if (!yuzey.img.isNull()) p.drawImage(0, 0, yuzey.img);
    }
};

// Draws a one pixel edge just inside r, dark at the top and left when cukur is set, light there
// otherwise. The bottom and right lines come second and therefore own the two corners they share
// with the first pair.
void kabartma(QPainter& p, QRect r, bool cukur, const QPalette& pal) {
    const QColor ust = cukur ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor alt = cukur ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    p.setPen(ust);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(alt);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Draws lines in the palette's dark and light colors and fills nothing, so its surroundings show
// through. sekil picks the lines and stil swaps the two colors.
class Oyuk : public QWidget {
public:
    explicit Oyuk(QWidget* p) : QWidget(p) {
        setProperty(kBetikSinifi, QStringLiteral("TBevel"));
        resize(50, 50);
    }
    int sekil = 0; // TBevelShape
    int stil = 0;  // TBevelStyle: bsLowered, bsRaised

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool cukur = stil == 0;
        const QColor koyu = palette().color(QPalette::Dark), acik = palette().color(QPalette::Light);
        const QColor bir = cukur ? koyu : acik, iki = cukur ? acik : koyu;
        const QRect r = rect();
        // Draws a line in the first color and a copy shifted by kay in the second, which together
        // look like a groove or a ridge.
        auto cift = [&](QPoint a, QPoint b, QPoint kay) {
            p.setPen(bir);
            p.drawLine(a, b);
            p.setPen(iki);
            p.drawLine(a + kay, b + kay);
        };
        switch (sekil) {
        case 0: kabartma(p, r, cukur, palette()); break;
        case 1:
            kabartma(p, r, cukur, palette());
            // The inner edge, one pixel further in, has its relief reversed, so the two edges
            // together read as an engraved or a raised frame.
            kabartma(p, r.adjusted(1, 1, -1, -1), !cukur, palette());
            break;
        case 2: cift(r.topLeft(), r.topRight(), {0, 1}); break;
        // Starts one pixel up so that the shifted second line still falls inside the widget: at a
        // height of 50 the pair takes rows 48 and 49. The right line below is moved in for the
        // same reason.
        case 3: cift(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), {0, 1}); break;
        case 4: cift(r.topLeft(), r.bottomLeft(), {1, 0}); break;
        case 5: cift(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), {1, 0}); break;
        default: break; // bsSpacer
        }
    }
};

// A panel whose caption is its window title, drawn inside up to two nested edges. renk of -1
// leaves the background unpainted.
class Pano : public QWidget {
public:
    explicit Pano(QWidget* p) : QWidget(p) {
        setProperty(kBetikSinifi, QStringLiteral("TPanel"));
        resize(185, 41);
    }
    int dis = 2, ic = 0; // TPanelBevel: bvNone, bvLowered, bvRaised, bvSpace
    int hiza = 2;        // TAlignment
    qint64 renk = -1;

protected:
    void changeEvent(QEvent* ev) override {
        // The caption is painted by hand from the window title, so a change of title has to ask
        // for a repaint.
        if (ev->type() == QEvent::WindowTitleChange) update();
        QWidget::changeEvent(ev);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (renk >= 0) p.fillRect(rect(), RenkQt(renk));
        QRect r = rect();
        // Works from the outside in. 1 and 2 draw an edge, 3 only leaves a one pixel gap, and 0
        // takes no room. With the defaults 2 and 0 a panel of 185 by 41 leaves 183 by 39 for the
        // text.
        for (int b : {dis, ic}) {
            if (b == 1 || b == 2) kabartma(p, r, b == 1, palette());
            if (b != 0) r.adjust(1, 1, -1, -1);
        }
        // 0 aligns left, 1 right, and the remaining value 2 centers.
        const Qt::Alignment h = hiza == 0 ? Qt::AlignLeft : hiza == 1 ? Qt::AlignRight : Qt::AlignHCenter;
        p.setPen(palette().color(foregroundRole()));
        p.drawText(r, int(h | Qt::AlignVCenter | Qt::TextSingleLine), windowTitle());
    }
};

// The content of a scroll box grows with the controls placed on it.
class KaydirmaIcerigi : public QWidget {
public:
    // Takes no parent here; setWidget of the scroll area adopts it. alan is kept because the
    // viewport sets the smallest size of the content.
    explicit KaydirmaIcerigi(QScrollArea* a) : alan(a) {}
    QScrollArea* alan;
    // Sizes the content to the union of the viewport and its children that are not hidden. With a
    // viewport of 185 by 41, a child at (10, 100) of 80 by 20 gives 185 by 120, and the area
    // offers vertical scrolling.
    void uydur() {
        QRect r(QPoint(0, 0), alan->viewport()->size());
        // isHidden, unlike a test for visibility, still counts children while the box itself is
        // not on screen yet.
        for (QObject* c : children())
            if (auto* w = qobject_cast<QWidget*>(c); w && !w->isHidden()) r |= w->geometry();
        if (r.size() != size()) resize(r.size());
    }

protected:
    void childEvent(QChildEvent* ev) override {
        // Watching each child is what lets the content follow later moves, resizes and changes of
        // visibility, which send no child event.
        if (ev->added() && ev->child()->isWidgetType()) ev->child()->installEventFilter(this);
        // Measuring waits for the event loop, because a child may be announced before it is fully
        // built or placed. With this as context the call is dropped if the content is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { uydur(); });
        QWidget::childEvent(ev);
    }
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() == QEvent::Move || ev->type() == QEvent::Resize || ev->type() == QEvent::Show || ev->type() == QEvent::Hide)
            uydur();
        // The filter only observes; the event still goes on to the child.
        return QWidget::eventFilter(o, ev);
    }
};

class KaydirmaKutusu : public QScrollArea {
public:
    explicit KaydirmaKutusu(QWidget* p) : QScrollArea(p) {
        // icerik has to be set before any resize event arrives, since resizeEvent uses it
        // unchecked. setWidget then passes its ownership to the scroll area.
        icerik = new KaydirmaIcerigi(this);
        setWidget(icerik);
        resize(185, 41);
    }
    KaydirmaIcerigi* icerik;

protected:
    void resizeEvent(QResizeEvent* ev) override {
        QScrollArea::resizeEvent(ev);
        // Runs after the base class has laid out the viewport, whose new size is the lower limit
        // for the content.
        icerik->uydur();
    }
};

// Pages are widgets named after the lines of Pages.
class Defter : public QStackedWidget, public SatirKaynagi {
public:
    explicit Defter(QWidget* p) : QStackedWidget(p) {
        // A new notebook already has one page, so there is a current page to place controls on.
        SatirlariYaz({QStringLiteral("Default")});
        resize(150, 150);
    }
    QStringList Satirlar() const override {
        QStringList r;
        // The page name lives in a dynamic property of the page widget, so order and names have no
        // second list to keep in step.
        for (int i = 0; i < count(); ++i) r << widget(i)->property("SayfaAdi").toString();
        return r;
    }
    void SatirlariYaz(const QStringList& l) override {
        // Pages are matched by position, not by name. Surplus ones go from the end together with
        // the controls on them, and the rest take their new names by index.
        while (count() > l.size()) {
            QWidget* w = widget(count() - 1);
            removeWidget(w);
            // removeWidget only takes the page out of the stack, so it must be deleted separately.
            delete w;
        }
        while (count() < l.size()) addWidget(new QWidget);
        for (int i = 0; i < l.size(); ++i) widget(i)->setProperty("SayfaAdi", l[i]);
    }
};

class Baslik : public QHeaderView, public SatirKaynagi {
public:
    // A header used without a table, over an empty model whose columns are its sections. The model
    // is a member with the header as QObject parent; members are destroyed before the base deletes
    // its children, so it isn't freed twice.
    explicit Baslik(QWidget* p) : QHeaderView(Qt::Horizontal, p), model(this) {
        setModel(&model);
        setSectionResizeMode(QHeaderView::Interactive);
        setSectionsClickable(true);
        resize(250, 25);
    }
    QStandardItemModel model;
    QStringList Satirlar() const override {
        QStringList r;
        for (int i = 0; i < model.columnCount(); ++i) r << model.headerData(i, Qt::Horizontal).toString();
        return r;
    }
    void SatirlariYaz(const QStringList& l) override {
        // The count is set first because setting labels can add columns but never removes surplus
        // ones.
        model.setColumnCount(int(l.size()));
        model.setHorizontalHeaderLabels(l);
    }
};

// Keeps the texts in ogeler and rebuilds its radio buttons from them. A button's id in the group
// equals its index in ogeler, which is what ItemIndex reads and writes.
class RadyoGrubu : public QGroupBox, public SatirKaynagi {
public:
    explicit RadyoGrubu(QWidget* p) : QGroupBox(p), grup(this) {
        setProperty(kBetikSinifi, QStringLiteral("TRadioGroup"));
        // The grid becomes the box's layout, and diz relies on that in its cast.
        new QGridLayout(this);
        // idClicked reports clicks but not setChecked, so setting ItemIndex from a script does not
        // run OnClick.
        QObject::connect(&grup, &QButtonGroup::idClicked, this, [this](int) { OlayCagir(this, QStringLiteral("OnClick")); });
        resize(185, 105);
    }
    QButtonGroup grup;
    QStringList ogeler;
    int sutun = 1;
    QStringList Satirlar() const override { return ogeler; }
    void SatirlariYaz(const QStringList& l) override {
        const int secili = grup.checkedId();
        ogeler = l;
        // The selection is kept by index, not by text. If item 2 was selected and only two lines
        // remain, nothing is selected afterwards.
        diz(secili < l.size() ? secili : -1);
    }
    void sutunYaz(int n) {
        // At least one column is needed because diz divides by this number.
        sutun = std::clamp(n, 1, 16);
        diz(grup.checkedId());
    }
    void sec(int i) {
        if (QAbstractButton* b = grup.button(i)) {
            b->setChecked(true);
            return;
        }
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // the selection is cleared. An index without a button, such as -1, ends up here.
        grup.setExclusive(false);
        for (QAbstractButton* b : grup.buttons()) b->setChecked(false);
        grup.setExclusive(true);
    }

private:
    void diz(int secili) {
        // buttons() returns a copy of the list, so buttons can be removed and deleted while
        // walking it.
        for (QAbstractButton* b : grup.buttons()) {
            grup.removeButton(b);
            delete b;
        }
        auto* g = static_cast<QGridLayout*>(layout());
        // Rounds the rows up and then fills column by column. Five items in two columns give (5 +
        // 1) / 2 = 3 rows: items 0 to 2 stand in the first column, and item 4 goes to row 1 of the
        // second.
        const int satir = (int(ogeler.size()) + sutun - 1) / sutun;
        for (int i = 0; i < ogeler.size(); ++i) {
            auto* b = new QRadioButton(ogeler[i], this);
            grup.addButton(b, i);
            g->addWidget(b, satir ? i % satir : 0, satir ? i / satir : 0);
        }
        // The new buttons start unchecked, so the selection has to be applied again after every
        // rebuild.
        sec(secili);
    }
};

// A number or enumeration our control keeps in a member, 0 to ust; it repaints.
template <class W> void sayiUyesi(Engine& e, pscript::ClassDesc* c, const char* baslik, int W::*alan, int ust) {
    // One reader and writer pair serves many properties through a pointer to the member.
    uye<W>(
        e, c, baslik, [alan](W* w) { return Value::fromInt(w->*alan); },
        [alan, ust](W* w, const Value& v) {
            // An out of range value is pulled to the nearest limit instead of raising an error, so
            // Shape := 9 on a TShape stores 5 and painting only meets known kinds.
            w->*alan = std::clamp(tamsayi(v), 0, ust);
            w->update();
        });
}

// Color of our controls that keep it in renk (-1: none, read as clDefault).
template <class W> void renkUyesi(Engine& e, pscript::ClassDesc* c) {
    uye<W>(
        e, c, "property Color: TColor", [](W* w) { return Value::fromInt(w->renk < 0 ? 0x20000000 : w->renk); },
        [](W* w, const Value& v) {
            const qint64 r = pscript::toInt(v);
            // Anything outside 24 bits means no color. The value read for -1, 0x20000000, falls in
            // that group too, so assigning a color that was read back changes nothing.
            w->renk = r < 0 || r > 0xFFFFFF ? -1 : r;
            w->update();
        });
}

} // namespace

void EkKontrolleriKaydet(Engine& e) {
    // TGraphicControl is registered by this function, so finding it means the work is done and a
    // second call on the same engine adds nothing twice.
    if (e.findClass(QStringLiteral("TGraphicControl"))) return;
    // The types must be known before the properties that name them. Their order matters as well:
    // each name's position is the number the widgets store and compare, stCircle being 5 in Sekil.
    e.addDeclarations(QStringLiteral(
        "type TShapeType = (stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);"
        "TBevelShape = (bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);"
        "TBevelStyle = (bsLowered, bsRaised);"
        "TPanelBevel = (bvNone, bvLowered, bvRaised, bvSpace);"
        "TScrollBarKind = (sbHorizontal, sbVertical);"));
    // the graphics classes their members name, in their place (the host adds their members)
    for (const char* ad : {"TCanvas", "TPicture"}) e.addClass(QLatin1String(ad), QStringLiteral("TPersistent"));
    pscript::ClassDesc* gc = e.addClass(QStringLiteral("TGraphicControl"), QStringLiteral("TControl"));
    pscript::ClassDesc* cc = e.addClass(QStringLiteral("TCustomControl"), QStringLiteral("TWinControl"));
    // TListBox
    pscript::ClassDesc* lb = e.addClass(QStringLiteral("TListBox"), QStringLiteral("TWinControl"));
    widgetYapici<QListWidget>(e, lb);
    e.addProperty(lb, QStringLiteral("property Items: TMemoLines"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return SatirlarDegeri(x, NesneAl<QListWidget>(h, n));
    });
    uye<QListWidget>(
        e, lb, "property ItemIndex: Integer", [](QListWidget* l) { return Value::fromInt(l->currentRow()); },
        [](QListWidget* l, const Value& v) {
            const int i = tamsayi(v);
            // -1 is accepted and means no current item; in an empty list it is the only valid
            // value.
            if (i < -1 || i >= l->count()) siraHatasi(i);
            l->setCurrentRow(i);
        });
    uye<QListWidget>(
        e, lb, "property Sorted: Boolean", [](QListWidget* l) { return Value::fromBool(l->isSortingEnabled()); },
        [](QListWidget* l, const Value& v) {
            l->setSortingEnabled(pscript::toBool(v));
            // The flag governs items inserted later, so those already in the list are sorted here.
            // Switching it off keeps the present order.
            if (l->isSortingEnabled()) l->sortItems();
        });
    uye<QListWidget>(
        e, lb, "property MultiSelect: Boolean",
        [](QListWidget* l) { return Value::fromBool(l->selectionMode() == QAbstractItemView::ExtendedSelection); },
        [](QListWidget* l, const Value& v) {
            l->setSelectionMode(pscript::toBool(v) ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        });
    uye<QListWidget>(e, lb, "property SelCount: Integer", [](QListWidget* l) { return Value::fromInt(l->selectedItems().size()); });
    e.addProperty(
        lb, QStringLiteral("property Selected[Index: Integer]: Boolean"),
        [](Engine&, ObjectHandle& h, const QString& n, A a, int) {
            QListWidget* l = NesneAl<QListWidget>(h, n);
            // The index stays 64-bit until it has been checked, so a huge number can't wrap into a
            // valid row in the cast below.
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= l->count()) siraHatasi(i);
            return Value::fromBool(l->item(int(i))->isSelected());
        },
        [](Engine&, ObjectHandle& h, const QString& n, A a, int, const Value& v) {
            QListWidget* l = NesneAl<QListWidget>(h, n);
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= l->count()) siraHatasi(i);
            l->item(int(i))->setSelected(pscript::toBool(v));
        });
    e.addMethod(lb, QStringLiteral("procedure Clear;"), [](Engine&, ObjectHandle& h, A, int) {
        NesneAl<QListWidget>(h, QStringLiteral("Clear"))->clear();
        return Value();
    });

    // TScrollBar
    pscript::ClassDesc* sb = e.addClass(QStringLiteral("TScrollBar"), QStringLiteral("TWinControl"));
    yapici(e, sb, [](QWidget* sahip, QObject*) -> QObject* {
        // Range and page step are set explicitly because Qt starts with 0 to 99 and a page step of
        // 10.
        auto* s = new QScrollBar(Qt::Horizontal, sahip);
        s->setRange(0, 100);
        s->setPageStep(1);
        s->resize(121, 17);
        return s;
    });
    uye<QScrollBar>(
        e, sb, "property Kind: TScrollBarKind",
        [](QScrollBar* s) { return Value::fromInt(s->orientation() == Qt::Horizontal ? 0 : 1); },
        [](QScrollBar* s, const Value& v) {
            const Qt::Orientation o = pscript::toInt(v) == 1 ? Qt::Vertical : Qt::Horizontal;
            // Width and height are exchanged only on a real change, so 121 by 17 becomes 17 by 121
            // once, and assigning the same kind again leaves the size alone.
            if (o != s->orientation()) {
                s->setOrientation(o);
                s->resize(s->height(), s->width());
            }
        });
    struct Sayi {
        const char* baslik;
        int (QAbstractSlider::*oku)() const;
        void (QAbstractSlider::*yaz)(int);
    };
    // These properties differ only in the Qt getter and setter they call. The member pointers are
    // copied into the lambdas, as the table is gone after the loop.
    for (const Sayi& u : {Sayi{"property Min: Integer", &QAbstractSlider::minimum, &QAbstractSlider::setMinimum},
                          Sayi{"property Max: Integer", &QAbstractSlider::maximum, &QAbstractSlider::setMaximum},
                          Sayi{"property Position: Integer", &QAbstractSlider::value, &QAbstractSlider::setValue},
                          Sayi{"property SmallChange: Integer", &QAbstractSlider::singleStep, &QAbstractSlider::setSingleStep},
                          Sayi{"property LargeChange: Integer", &QAbstractSlider::pageStep, &QAbstractSlider::setPageStep}})
        uye<QScrollBar>(
            e, sb, u.baslik, [f = u.oku](QScrollBar* s) { return Value::fromInt((s->*f)()); },
            [f = u.yaz](QScrollBar* s, const Value& v) { (s->*f)(tamsayi(v)); });
    OlayOzelligi(e, sb, "OnChange");
    e.addMethod(sb, QStringLiteral("procedure SetParams(APosition, AMin, AMax: Integer);"), [](Engine&, ObjectHandle& h, A a, int) {
        QScrollBar* s = NesneAl<QScrollBar>(h, QStringLiteral("SetParams"));
        // The range goes first, since setValue is limited by it: from 0 to 100, SetParams(150, 0,
        // 200) would otherwise stop at 100. A maximum below the minimum is raised to it.
        s->setRange(tamsayi(*a[1]), std::max(tamsayi(*a[1]), tamsayi(*a[2])));
        s->setValue(tamsayi(*a[0]));
        return Value();
    });

    // TScrollBox
    pscript::ClassDesc* sx = e.addClass(QStringLiteral("TScrollBox"), QStringLiteral("TWinControl"));
    widgetYapici<KaydirmaKutusu>(e, sx);
    for (auto [baslik, yatay] : {std::pair{"property HorzScrollBar: TScrollBar", true}, std::pair{"property VertScrollBar: TScrollBar", false}})
        e.addProperty(sx, QLatin1String(baslik), [yatay = yatay](Engine& x, ObjectHandle& h, const QString& n, A, int) {
            QScrollArea* a = NesneAl<QScrollArea>(h, n);
            // The bar belongs to the scroll area, and the returned value does not own it.
            return NesneDegeri(x, yatay ? a->horizontalScrollBar() : a->verticalScrollBar());
        });
    uye<QScrollArea>(
        e, sx, "property AutoScroll: Boolean",
        [](QScrollArea* a) { return Value::fromBool(a->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff); },
        [](QScrollArea* a, const Value& v) {
            const Qt::ScrollBarPolicy p = pscript::toBool(v) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            a->setHorizontalScrollBarPolicy(p);
            a->setVerticalScrollBarPolicy(p);
        });
    e.addMethod(sx, QStringLiteral("procedure ScrollInView(AControl: TControl);"), [](Engine&, ObjectHandle& h, A a, int) {
        QScrollArea* s = NesneAl<QScrollArea>(h, QStringLiteral("ScrollInView"));
        ObjectHandle* c = a[0]->obj();
        // nil does nothing, whereas an object that is no widget raises the member error.
        QWidget* w = c ? NesneAl<QWidget>(*c, QStringLiteral("ScrollInView")) : nullptr;
        // The content normally measures itself later, from the event loop. Doing it now lets a
        // control placed earlier in the same script run be scrolled to.
        if (auto* k = dynamic_cast<KaydirmaKutusu*>(s)) k->icerik->uydur();
        if (w && s->widget() && s->widget()->isAncestorOf(w)) s->ensureWidgetVisible(w, 0, 0);
        return Value();
    });

    // TShape
    pscript::ClassDesc* sh = e.addClass(QStringLiteral("TShape"), QStringLiteral("TGraphicControl"));
    widgetYapici<Sekil>(e, sh);
    sayiUyesi<Sekil>(e, sh, "property Shape: TShapeType", &Sekil::tur, 5);
    for (auto [baslik, kalem] : {std::pair{"property Pen: TPen", true}, std::pair{"property Brush: TBrush", false}})
        e.addProperty(sh, QLatin1String(baslik), [kalem = kalem](Engine& x, ObjectHandle& h, const QString& n, A, int) {
            Sekil* s = NesneAl<Sekil>(h, n);
            // Hands out the shape's own pen or brush, the same members paintEvent reads, with h as
            // the object they belong to.
            return AltNesne(x, h, static_cast<CizimAraci*>(kalem ? &s->kalem : &s->firca), kalem ? "TPen" : "TBrush");
        });

    // TImage
    pscript::ClassDesc* im = e.addClass(QStringLiteral("TImage"), QStringLiteral("TGraphicControl"));
    widgetYapici<ResimKutusu>(e, im);
    e.addProperty(im, QStringLiteral("property Picture: TPicture"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return TabloDegeri(x, h, NesneAl<ResimKutusu>(h, n)->tablo);
    });
    e.addProperty(im, QStringLiteral("property Canvas: TCanvas"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        ResimKutusu* r = NesneAl<ResimKutusu>(h, n);
        Resim& b = *r->tablo.bmp;
        // An image without a picture gets a bitmap of the control's size to draw on; an existing
        // picture keeps its own size.
        if (b.img.isNull()) b.boyut(r->width(), r->height());
        return TuvalDegeri(x, h, b);
    });
    struct Bayrak {
        const char* baslik;
        bool ResimKutusu::*alan;
    };
    for (const Bayrak& b : {Bayrak{"property Stretch: Boolean", &ResimKutusu::esnet}, Bayrak{"property Center: Boolean", &ResimKutusu::ortala},
                            Bayrak{"property Proportional: Boolean", &ResimKutusu::oranli}})
        uye<ResimKutusu>(
            e, im, b.baslik, [a = b.alan](ResimKutusu* r) { return Value::fromBool(r->*a); },
            [a = b.alan](ResimKutusu* r, const Value& v) {
                r->*a = pscript::toBool(v);
                r->update();
            });

    // TPaintBox
    pscript::ClassDesc* pb = e.addClass(QStringLiteral("TPaintBox"), QStringLiteral("TGraphicControl"));
    widgetYapici<BoyamaKutusu>(e, pb);
    e.addProperty(pb, QStringLiteral("property Canvas: TCanvas"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        BoyamaKutusu* b = NesneAl<BoyamaKutusu>(h, n);
        // Lets a script draw before the box has been painted for the first time, when no bitmap
        // exists yet.
        if (b->yuzey.img.isNull()) b->yuzey.boyut(b->width(), b->height());
        return TuvalDegeri(x, h, b->yuzey);
    });
    renkUyesi<BoyamaKutusu>(e, pb);
    e.addProperty(
        pb, QStringLiteral("property OnPaint: TNotifyEvent"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return Olay(NesneAl<BoyamaKutusu>(h, n), QStringLiteral("OnPaint")); },
        [](Engine& x, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            BoyamaKutusu* b = NesneAl<BoyamaKutusu>(h, n);
            OlayAta(x, b, QStringLiteral("OnPaint"), v);
            // Assigning the event asks for a repaint, so a new routine draws without waiting for
            // another cause.
            b->update();
        });

    // TBevel
    pscript::ClassDesc* bv = e.addClass(QStringLiteral("TBevel"), QStringLiteral("TGraphicControl"));
    widgetYapici<Oyuk>(e, bv);
    sayiUyesi<Oyuk>(e, bv, "property Shape: TBevelShape", &Oyuk::sekil, 6);
    sayiUyesi<Oyuk>(e, bv, "property Style: TBevelStyle", &Oyuk::stil, 1);

    // TTimer: runs from its creation (Interval 1000); OnTimer never runs
    // after the engine is gone
    pscript::ClassDesc* tm = e.addClass(QStringLiteral("TTimer"), QStringLiteral("TComponent"));
    yapici(e, tm, [](QWidget*, QObject* sahip) -> QObject* {
        // The parent may be any object, not just a widget; without one the engine owns the timer.
        auto* t = new QTimer(sahip);
        t->setInterval(1000);
        t->start();
        return t;
    });
    uye<QTimer>(e, tm, "property Enabled: Boolean", [](QTimer* t) { return Value::fromBool(t->isActive()); },
                [](QTimer* t, const Value& v) {
                    // A Qt timer with interval 0 would fire on every pass of the event loop, so
                    // enabling has no effect while the interval is 0.
                    if (pscript::toBool(v) && t->interval() > 0) t->start();
                    else t->stop();
                });
    uye<QTimer>(e, tm, "property Interval: Integer", [](QTimer* t) { return Value::fromInt(t->interval()); },
                [](QTimer* t, const Value& v) {
                    // Negative intervals count as 0, and 0 stops the timer.
                    const int i = std::max(0, tamsayi(v));
                    t->setInterval(i);
                    if (i == 0) t->stop();
                });
    OlayOzelligi(e, tm, "OnTimer");

    // TPanel
    pscript::ClassDesc* pn = e.addClass(QStringLiteral("TPanel"), QStringLiteral("TCustomControl"));
    widgetYapici<Pano>(e, pn);
    sayiUyesi<Pano>(e, pn, "property BevelOuter: TPanelBevel", &Pano::dis, 3);
    sayiUyesi<Pano>(e, pn, "property BevelInner: TPanelBevel", &Pano::ic, 3);
    sayiUyesi<Pano>(e, pn, "property Alignment: TAlignment", &Pano::hiza, 2);
    renkUyesi<Pano>(e, pn);

    // TNotebook
    pscript::ClassDesc* nb = e.addClass(QStringLiteral("TNotebook"), QStringLiteral("TCustomControl"));
    widgetYapici<Defter>(e, nb);
    e.addProperty(nb, QStringLiteral("property Pages: TMemoLines"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return SatirlarDegeri(x, NesneAl<Defter>(h, n));
    });
    uye<QStackedWidget>(
        e, nb, "property PageIndex: Integer", [](QStackedWidget* d) { return Value::fromInt(d->currentIndex()); },
        [](QStackedWidget* d, const Value& v) {
            const int i = tamsayi(v);
            // Unlike the list box's ItemIndex, -1 is refused: a script can't leave the notebook
            // without a current page this way.
            if (i < 0 || i >= d->count()) siraHatasi(i);
            d->setCurrentIndex(i);
        });
    uye<Defter>(
        e, nb, "property ActivePage: string",
        [](Defter* d) { return Value::fromStr(d->currentIndex() < 0 ? QString() : d->Satirlar().value(d->currentIndex())); },
        [](Defter* d, const Value& v) {
            const QStringList l = d->Satirlar();
            for (int i = 0; i < l.size(); ++i)
                if (l[i].compare(pscript::toStr(v), Qt::CaseInsensitive) == 0) return d->setCurrentIndex(i);
            pscript::fail(QStringLiteral("Sayfa bulunamadı: %1").arg(pscript::toStr(v)), QStringLiteral("EListError"));
        });
    OlayOzelligi(e, nb, "OnPageChanged");

    // THeader
    pscript::ClassDesc* hd = e.addClass(QStringLiteral("THeader"), QStringLiteral("TCustomControl"));
    widgetYapici<Baslik>(e, hd);
    e.addProperty(hd, QStringLiteral("property Sections: TMemoLines"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return SatirlarDegeri(x, NesneAl<Baslik>(h, n));
    });
    e.addProperty(
        hd, QStringLiteral("property SectionWidth[X: Integer]: Integer"),
        [](Engine&, ObjectHandle& h, const QString& n, A a, int) {
            Baslik* b = NesneAl<Baslik>(h, n);
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= b->count()) siraHatasi(i);
            return Value::fromInt(b->sectionSize(int(i)));
        },
        [](Engine&, ObjectHandle& h, const QString& n, A a, int, const Value& v) {
            Baslik* b = NesneAl<Baslik>(h, n);
            const qint64 i = pscript::toInt(*a[0]);
            if (i < 0 || i >= b->count()) siraHatasi(i);
            // Too small or too large widths are limited to 0 and 100000, while a wrong section
            // index is an error.
            b->resizeSection(int(i), std::clamp(tamsayi(v), 0, 100000));
        });
    uye<Baslik>(
        e, hd, "property AllowResize: Boolean",
        [](Baslik* b) { return Value::fromBool(b->count() == 0 || b->sectionResizeMode(0) == QHeaderView::Interactive); },
        [](Baslik* b, const Value& v) {
            b->setSectionResizeMode(pscript::toBool(v) ? QHeaderView::Interactive : QHeaderView::Fixed);
        });

    // TRadioGroup
    pscript::ClassDesc* rg = e.addClass(QStringLiteral("TRadioGroup"), QStringLiteral("TGroupBox"));
    widgetYapici<RadyoGrubu>(e, rg);
    e.addProperty(rg, QStringLiteral("property Items: TMemoLines"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return SatirlarDegeri(x, NesneAl<RadyoGrubu>(h, n));
    });
    uye<RadyoGrubu>(
        e, rg, "property ItemIndex: Integer", [](RadyoGrubu* r) { return Value::fromInt(r->grup.checkedId()); },
        [](RadyoGrubu* r, const Value& v) {
            const int i = tamsayi(v);
            // -1 is allowed and clears the selection through sec.
            if (i < -1 || i >= r->ogeler.size()) siraHatasi(i);
            r->sec(i);
        });
    uye<RadyoGrubu>(e, rg, "property Columns: Integer", [](RadyoGrubu* r) { return Value::fromInt(r->sutun); },
                    [](RadyoGrubu* r, const Value& v) { r->sutunYaz(tamsayi(v)); });
    (void)gc;
    (void)cc;
}

} // namespace betik
