#pragma once
// The design surface: an A4 page at screen resolution with rulers, four
// margin markers, the band container and the design items; what the mouse
// and the keys do on it, the item commands, and the page as file records.
//
// The items are one list in creation order (the order save, naming and the
// arrow keys walk), whatever their parent (the page or one band). An item
// is selected exactly when its colour is lime. The property panel's subject
// is 0 the page, 1..7 one band, 8 text items, 9 data items (or both kinds).
// Every finished change (a drag released, a command, an edit) becomes one
// undo step through Isle.
#include "designers/EtiketU.h"
#include "designers/FaturaText.h"
#include "reporting/engine/RaporKaydi.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QUndoStack;

namespace tasarim {

class TYORLRuler;
class TShapeSizeable;
class TZTBands;
class TInspectorF;

struct TSayfa {
    int SolBosluk = 0, SagBosluk = 0, UstBosluk = 0, AltBosluk = 0;
    quint32 CizgiRengi = 0;
    int CizgiGenisligi = 1;
    QString Dataset;
    bool NakliYekun = false;
};

enum class TAracModu { Sec, Metin, Veri };

// The page; a press on it (or on its background picture) is a page click.
class TSayfaPaneli : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(const QPoint&)> OnTikla;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class TRaporF : public QWidget {
    Q_OBJECT
public:
    // Etiket: the label designer's surface: the page is one label of the
    // sheet in ESayfa, with its shadow Panel3; no bands, markers, picture,
    // context menu or copy buffer; records are the label design file's.
    explicit TRaporF(QWidget* parent = nullptr, bool Etiket = false);
    ~TRaporF() override;

    QScrollArea* ScrollBox1;
    QWidget* Panel2;
    TYORLRuler *YORLRuler1, *YORLRuler2;
    TSayfaPaneli* Panel1;
    TShapeSizeable *ShapeSizeable1, *ShapeSizeable2, *ShapeSizeable3, *ShapeSizeable4;  // top, left, bottom, right
    QLabel* Image1;
    TZTBands* ZTBands1;
    QWidget* PanelGauge;
    QProgressBar* Gauge1;
    QMenu* PopupMenu1;
    QAction *Sil, *Inspector, *Kopyala, *Yapistir, *neGetir1;
    QUndoStack* Geri;
    QWidget* Panel3 = nullptr;  // the label's shadow

    const bool Etiket;
    TEtiketSayfasi ESayfa;
    // After an Enter in a sheet row the preview rounds the column spacing to
    // whole millimetres; a design opened or started anew keeps it as stored.
    bool EAralikYuvarla = false;
    // The label page takes the sheet's label size; the shadow follows it.
    void EtiketBoyu();

    TSayfa Sayfa;
    int Konu = 1;
    TInspectorF* InspectorF = nullptr;
    TFaturaText* SonOge = nullptr;  // the item pressed last
    // Sets the design's modified flag (unless change tracking is off).
    std::function<void()> OnDegisti;
    bool DegisiklikIzle = true;

    TAracModu Mod() const { return FMod; }
    void setMod(TAracModu m);
    std::function<void(TAracModu)> OnModDegisti;

    QList<TFaturaText*> Ogeler() const;

    void FormShow();
    void Panel1Click(const QPoint& p);
    void ZTBands1BandClick();
    void ZTBands1BandResize();
    void FaturaTextMouseDown(TFaturaText* o, QMouseEvent* e);
    void FaturaTextMouseMove(TFaturaText* o, QMouseEvent* e);
    void FaturaTextMouseUp(TFaturaText* o, QMouseEvent* e);
    void FaturaTextResizing(TFaturaText* o);
    void ShapeSizeable2Resizing();
    void SecimKaldir();
    bool Multiselect();
    int SeciliSayisi() const { return FSecili; }

    TFaturaText* VeriOlustur(QWidget* Control, int VeriTipi, const QPoint& p);
    QString NumaraBul(const QString& Str) const;
    void SilExecute();
    void KopyalaExecute();
    void YapistirExecute();
    void InspectorExecute();
    void neGetir1Click();
    // The arrow keys on the selected items; false when they do not apply.
    bool OkTusu(int Tus, Qt::KeyboardModifiers m);

    // Page geometry: size, frame and markers stretched over it.
    void SayfaBoyutu(int w, int h);
    // Markers from the margins, then the band container between them.
    void IsaretleriYerlestir();
    void BantlariYerlestir();
    // Destroys every item and empties the object list.
    void Temizle();
    // The page as file records (page, seven bands, the items), and back.
    QList<dizayn::TRaporKaydi> Kayitlar();
    void Kur(const QList<dizayn::TRaporKaydi>& k, const QList<int>& Kimlikler = {});
    // The page's parent code of an item: 1 the page, 2..8 the bands.
    int SahipKodu(const TFaturaText* o) const;
    // Closes the running change as one undo step (nothing when nothing changed).
    void Isle(const QString& Ad);
    // The present state becomes the undo baseline; the history is cleared.
    void GecmisiSifirla();
    void DurumKur(const QByteArray& d);
    QByteArray Durum();

    // Rows shown per case.
    static QList<int> SayfaSatirlari();
    static QList<int> BantSatirlari(int Bant);
    static QList<int> MetinSatirlari(bool Bantta);
    static QList<int> VeriSatirlari(bool Bantta);
    static QList<int> KarisikSatirlar();
    static QList<int> EtiketSayfaSatirlari();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void degisti();
    // An item made by the tool mode "Metin" or "Veri"; false in mode "Seç".
    bool aracla(QWidget* Control, const QPoint& p, bool Bantta);
    void ogeBagla(TFaturaText* o, bool Menu);
    void ogeleriKur(const QList<dizayn::TRaporKaydi>& l, qsizetype Ilk, const QList<int>& Kimlikler);
    void sayfaSatirlariniDoldur();
    void ogeSatirlariniDoldur(TFaturaText* o);
    void alanListesiniDoldur(const QString& Tablo);
    QWidget* sahipBul(int Kod) const;
    TFaturaText* kimlikBul(int k) const;

    QList<QPointer<TFaturaText>> FOgeler;
    QList<int> FTampon;  // the copy buffer: identities of the items copied
    TAracModu FMod = TAracModu::Sec;
    bool FGrup = false;
    int FSecili = 0;
    int FSonKimlik = 0;
    QByteArray FSonDurum;
    bool FKuruluyor = false;
};

} // namespace tasarim
