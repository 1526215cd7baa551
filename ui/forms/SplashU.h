#pragma once
// The start-up picture: a frameless, screen-centred, translucent window with a
// picture of per-pixel transparency and, over it, the product name and the
// version in anti-aliased text with a shadow.
#include <QImage>
#include <QString>
#include <QWidget>

class TSplashF : public QWidget {
    Q_OBJECT
public:
    TSplashF(const QString& ProductName, const QString& Version, QWidget* parent = nullptr);

    // The picture premultiplied by its alpha (a x c div 255 for every colour byte).
    static QImage Premultiply(const QImage& Picture);
    // The window's content: the premultiplied picture with both texts.
    QImage Render() const;
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;

private:
    QString product_, version_;
    QImage picture_;   // the 750 x 637 picture with alpha
    QImage rendered_;  // made when the window shows
};
