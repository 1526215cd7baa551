#pragma once
// The seven report bands stacked in one container between the page margins.
// A band shown is 50 pixels high at first (at least 7); a hidden one is 1.
#include <QFrame>

#include <functional>

class QLabel;

namespace tasarim {

class TZTBands;

class TBandPanel : public QFrame {
    Q_OBJECT
public:
    TBandPanel(TZTBands* owner, const QString& BandCaption, int Numara);

    bool TopLine = false, BottomLine = false, LeftLine = false, RightLine = false;
    int LineWidth = 1;
    quint32 LineColor = 0;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QString DataSet;
    int Tag = 0;
    std::function<void()> OnResizing;

    int Yukseklik() const { return FYukseklik; }
    // Bounded by the band's minimum height.
    void setYukseklik(int h);
    int MinYukseklik() const { return FMin; }
    void setMinYukseklik(int m) { FMin = m; }
    quint32 Renk() const { return FRenk; }
    void setRenk(quint32 r);
    // Where the last press fell, in band coordinates.
    QPoint BasmaNoktasi;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool boyutBolgesi(int y) const;
    TZTBands* FOwner;
    QLabel* FEtiket;
    int FYukseklik = 1, FMin = 0, FOfset = 0;
    quint32 FRenk = 0x00FFFFFF;
    bool FBoyut = false;
};

class TZTBands : public QFrame {
    Q_OBJECT
public:
    explicit TZTBands(QWidget* parent = nullptr);

    // Bands by number 1..7: page header, title, detail header, detail,
    // sub-detail, summary, page footer.
    TBandPanel* Band(int n) const { return FBantlar[n - 1]; }
    bool Gorunur(int n) const { return FGorunur[n - 1]; }
    void setGorunur(int n, bool g);

    bool LeftLine = false, RightLine = false, TopLine = false, BottomLine = false;
    int Tag = 0;  // the band pressed last
    std::function<void()> OnBandClick, OnBandResize, OnBandBirak;  // Birak: a press released
    std::function<QString(const QString&)> CeviriMetni;
    void DilCevir();

    void DoBandClick();
    void DoBandResize();
    // Stacks the bands, sets the container's height to their sum and its look.
    void Yerlestir();
    int ToplamYukseklik() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TBandPanel* FBantlar[7] = {};
    bool FGorunur[7] = {};
    QString FBasliklar[7];
};

} // namespace tasarim
