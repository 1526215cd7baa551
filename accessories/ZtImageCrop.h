#pragma once
// The crop dialog a picture passes before it is stored: quarter turns and a
// rectangle cut out of it, written in the format of the source file.
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class TZtGenelCmp;

namespace kirpma {
// The display ratio of a picture in a panel: at most 1.
double Oran(QSize Resim, QSize Panel);
// The picture's rectangle under a frame of the display (each side divided by r, rounded).
QRect KaynakAlani(const QRect& Cerceve, double r);
// Writes the picture in the format of Ext (".bmp", ".jpg"/".jpeg" quality 100
// progressive, ".png"); false when it cannot.
bool Yaz(const QImage& Resim, const QString& Dosya, const QString& Ext);
// Grip codes of the frame: 8 left, 4 top, 2 right, 1 bottom, their corners, 0 the body.
QRect GripAlani(const QRect& Cerceve, int Grip);
int GripBul(const QRect& Cerceve, QPoint Nokta);
// The frame after the pointer moved to Nokta while Grip was dragged from the
// press point P1 (inside the frame) with P2 (to the right and bottom edges).
QRect Surukle(const QRect& Cerceve, int Grip, QPoint P1, QPoint P2, QPoint Nokta, QSize Ekran);
} // namespace kirpma

// The frame over the displayed picture.
class TWorkFlowShape : public QWidget {
    Q_OBJECT
public:
    explicit TWorkFlowShape(QWidget* parent);
    QRect GetGripRect(int AGripCode) const;
    QPoint GetGripConnectPoint(int AGripCode) const;
    // The display the frame may not leave.
    QSize Ekran;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    bool basili_ = false;
    QPoint p1_, p2_;
    int grip_ = 0;
};

class TK_ImageCropFormF : public QDialog {
    Q_OBJECT
public:
    explicit TK_ImageCropFormF(QWidget* parent = nullptr);
    void SetState(TZtGenelCmp* aCrop, const QString& aOriginalFileName, const QString& aTempFileName);
    void ActiveImageSettingSet();
    void SagaDondur() { dondur(90); }
    void SolaDondur() { dondur(-90); }
    void Tamam();

    QWidget* Panel = nullptr;
    QLabel* Ekran = nullptr;
    TWorkFlowShape* Cerceve = nullptr;
    double Oran() const { return oran_; }
    const QImage& Resim() const { return resim_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void dondur(int aci);
    QString kaynak_, gecici_, ext_;
    QImage resim_;
    double oran_ = 1;
    int aci_ = 0;
};

class TZtImageCrop {
public:
    // The file to store: aFileName, or the cut or turned copy in the
    // temporary folder when the dialog closed with "Tamam".
    static QString Execute(TZtGenelCmp& Genel, const QString& aFileName);
};
