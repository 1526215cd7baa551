#pragma once
// The report design on the design stage: one widget per design object (a
// page, a band, a control, the hidden script memo) mirroring the object it
// shows. The objects stay the design's model; a widget's place and size are
// the object's millimetres (graphical pages, 96 dpi) or character cells (text
// pages) in pixels, and a move or resize on the stage is written back into
// the object. Controls paint through the report engine's item drawing, so the
// stage shows what prints.
#include "reporting/engine/ZrpDosya.h"
#include "ui/designer/DsnStage.h"

#include <QPoint>
#include <QWidget>
#include <functional>

namespace rapor {

inline constexpr double PikselMm = 96 / 25.4;

class TDsnOge : public QWidget {
    Q_OBJECT
public:
    enum Tur { Sayfa, MetinSayfa, Bant, Kontrol, MetinKontrol, Betik };
    TDsnOge(TRaporNesnesi* Nesne, QWidget* Parent);
    TRaporNesnesi* Nesne;
    Tur tur() const { return tur_; }
    bool Sayfami() const { return tur_ == Sayfa || tur_ == MetinSayfa; }
    bool Kapsayici() const { return Sayfami() || tur_ == Bant; }
    // The page widget this one lies on (itself for a page).
    TDsnOge* SayfaOgesi();
    bool Cetvel = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Tur tur_;
};

// The pixel size of a text page's character cell.
QSize KarakterHucresi();
// A page's size in pixels (graphical: its paper at 96 dpi; text: its cells).
QSize SayfaBoyu(const TRaporNesnesi& Sayfa);
// Band stacking order of a band's type on its page.
int BantSirasi(const TRaporNesnesi& Bant);

// Places every widget of the page from its objects (bands stacked in their
// order, the switched-off ones hidden).
void SayfaYerlestir(TDsnOge& Sayfa);
// Writes the widget's place and size into its object where they differ
// from what the object holds in pixels.
void GeriYaz(TDsnOge& Oge);

// Makes widgets for objects and the design's files and clipboard text. The
// design itself (the top-level objects) is Tasarim; FreshName gives a name no
// object has.
class TZrpAkisi : public TDsnStreamer {
public:
    TZrpAkisi(Nesneler& Tasarim, TDsnStage& Stage) : tasarim_(Tasarim), stage_(Stage) {}
    QByteArray Save(const QList<QWidget*>& Controls) override;
    QList<QWidget*> Load(const QByteArray& Data, QWidget* Parent, bool FreshNames) override;
    QWidget* CreateFrom(QWidget* Template, QWidget* Parent) override;
    void Delete(QWidget* Control) override {
        if (auto* o = qobject_cast<TDsnOge*>(Control)) Sil(*o);
    }
    // Widgets for an object and everything below it.
    TDsnOge* Kur(TRaporNesnesi& Nesne, QWidget* Parent);
    // The first free name of a prefix followed by a number.
    QString YeniAd(const QString& Onek) const;
    bool AdVar(const QString& Ad) const;
    // Takes an object out of the design with its widget.
    void Sil(TDsnOge& Oge);
    std::function<bool(const QString&)> AdKullaniliyor; // names the form holds besides the design

private:
    TDsnOge* ekle(std::unique_ptr<TRaporNesnesi> n, QWidget* Parent, bool FreshNames);
    Nesneler& tasarim_;
    TDsnStage& stage_;
};

} // namespace rapor
