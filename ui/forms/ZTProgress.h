#pragma once
// A flicker-free progress bar: a floating-point position, an optional caption
// ("Statement") and the percentage drawn inverted (XOR) over the bar, optional
// pictures for the empty and the filled part, and a hook for the text.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

// ztVertical fills from left to right along the width; ztHorizontal fills from
// the bottom up along the height (the names are the stored ones).
enum TOreiention { ztHorizontal, ztVertical };
enum TZtBorderStyle { bsNone, bsSingle };
using TProgressChangeText = std::function<void(QObject* Sender, QString& Txt)>;

class TZTProgress : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Position READ Position WRITE SetPosition)
    Q_PROPERTY(double Max READ Max WRITE SetMax)
    Q_PROPERTY(QString Statement READ Statement WRITE SetStatement)
public:
    explicit TZTProgress(QWidget* parent = nullptr);

    QColor BackColor() const { return FBackColor; }
    void SetBackColor(const QColor& Value);
    QColor ForeColor() const { return FForeColor; }
    void SetForeColor(const QColor& Value);
    TZtBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TZtBorderStyle Value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    double Position() const { return FPosition; }
    // Ignored when equal or negative; stored only when not above Max; a visible
    // bar is painted at once in any case.
    void SetPosition(double Value);
    double Max() const { return FMax; }
    void SetMax(double Value);
    double Min() const { return FMin; }
    void SetMin(double Value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value);
    bool ShowPosition() const { return FShowPosition; }
    void SetShowPosition(bool Value);
    QString Statement() const { return FStatement; }
    void SetStatement(const QString& Value);
    TOreiention Oriention() const { return FOriention; }
    // A change resets the position to 0.
    void SetOriention(TOreiention Value);
    // Used only when both are set.
    const QImage& BackImage() const { return FBackImage; }
    void SetBackImage(const QImage& Value);
    const QImage& ForeImage() const { return FForeImage; }
    void SetForeImage(const QImage& Value);
    QString About() const { return QStringLiteral("s1.03"); }
    void SetAbout(const QString&) {}
    TProgressChangeText OnProgressChangeText;

    // The last computed percentage, rounded.
    int GetPosition() const;
    // The text drawn over the bar (after OnProgressChangeText).
    QString ProgressText();
    // The whole bar as painted (the off-screen image).
    QImage Render();

    QSize sizeHint() const override { return {100, 35}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void changed();
    TOreiention FOriention = ztVertical;
    QColor FBackColor = Qt::white;
    QColor FForeColor = Qt::blue;
    TZtBorderStyle FBorderStyle = bsSingle;
    bool FCtl3D = true;
    double FPosition = 0, FMax = 100, FMin = 0, FPercent = 0;
    bool FShowText = true, FShowPosition = false;
    QString FStatement;
    QImage FBackImage, FForeImage;
};
