#pragma once
// The design item: a framed text that stands for fixed text (Tag 1) or a
// data field (Tag 2) and carries the print attributes the design files keep.
// It moves and resizes itself under the mouse:
//   idle --left press, hand zone--> armed --moved more than 5 px--> moving
//   idle --left press, bottom / right / corner zone--> resizing
//   any --release--> idle
// The owner's mouse handlers run on every press and release; its move
// handler runs after the item's own step, so a group follows the item.
#include "reporting/engine/RaporKaydi.h"

#include <QLabel>

#include <functional>

class QMouseEvent;

namespace tasarim {

class TFaturaText : public QLabel {
    Q_OBJECT
public:
    explicit TFaturaText(QWidget* parent = nullptr);

    QString InfoGroup, Info, TopParent;
    bool WWrap = false;
    int Karakter = 0;
    bool Dikey = false;
    bool LeftLine = false, RightLine = false, TopLine = false, BottomLine = false;
    int CizgiGenisligi = 0;
    quint32 CizgiRengi = 0;
    quint32 Color2 = 0;  // the item's own background colour
    int XMultiselect = 0, YMultiselect = 0;
    int Tag = 0;         // 1 fixed text, 2 data field
    int Kimlik = 0;      // the surface's identity of the item, kept across undo
    int YetimKodu = 0;   // the parent code read for an item left without a parent

    QString About() const { return QStringLiteral("s1.01"); }
    static QString GetTanim();

    // The colour shown: lime while selected, else Color2.
    quint32 Color() const { return FColor; }
    void setColor(quint32 c);
    bool Secili() const;
    // 0 left, 1 right, 2 centre.
    int Hizalama() const { return FHizalama; }
    void setHizalama(int h);
    QString Caption() const { return text(); }
    void setCaption(const QString& c);

    std::function<void(TFaturaText*, QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void(TFaturaText*)> OnResizing;
    std::function<void(TFaturaText*, const QPoint&)> OnContextMenu;

    enum Bolge { El, DikeyBoy, YatayBoy, Kose };
    // The hit zone of a point in item coordinates.
    Bolge BolgeBul(const QPoint& p) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void imlecAyarla(const QPoint& p);
    quint32 FColor = 0;
    int FHizalama = 0;
    bool FMoving = false, FYatay = false, FDikey = false, FKose = false;
    QPoint FTutma;
};

// An item as a design file record (all but its parent code), and an item set
// from one; both designers keep their items this way.
dizayn::TRaporKaydi OgeKaydi(const TFaturaText* o);
void OgeKur(TFaturaText* o, const dizayn::TRaporKaydi& k);

} // namespace tasarim
