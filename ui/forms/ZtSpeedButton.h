#pragma once
// Two speed buttons of the toolbars: TZtSpeedButton2 paints itself with a
// colour gradient per state when its colours are switched on (otherwise it is
// a plain tool button); TZtSpeedButton takes its glyph from an image list.
#include <QColor>
#include <QPointer>
#include <QToolButton>
#include <functional>

class TZtImageList;
class TZtSpeedButton2;

// The gradient colours of TZtSpeedButton2, per state (start at the top, end at the bottom).
class TColors {
public:
    explicit TColors(TZtSpeedButton2* owner) : FSpeedButton2(owner) {}
    bool ActiveColor() const { return FActiveColor; }
    void SetActiveColor(bool Value); // repaints the button
    QColor NormalStart = QColor(225, 225, 225), NormalEnd = QColor(225, 225, 225);
    QColor HotStart = QColor(229, 241, 251), HotEnd = QColor(229, 241, 251);
    QColor PressedStart = QColor(204, 228, 247), PressedEnd = QColor(204, 228, 247);
    QColor DisabledStart = QColor(204, 204, 204), DisabledEnd = QColor(204, 204, 204);

private:
    TZtSpeedButton2* FSpeedButton2;
    bool FActiveColor = false;
};

class TZtSpeedButton2 : public QToolButton {
    Q_OBJECT
public:
    explicit TZtSpeedButton2(QWidget* parent = nullptr);

    TColors& Colors() { return FColors; }
    // Draw the style's button under the gradient and inset the gradient by 2 pixels.
    bool ZtAcThemeServices = true;
    std::function<void(QObject* Sender)> OnPaint;
    // Called once with each button the first time it has a non-blank name.
    static std::function<void(TZtSpeedButton2*)> OnGlobalCreate;

    enum State { Normal, Hot, Pressed, Disabled };
    State PaintState() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void named();
    TColors FColors{this};
    bool FGlobalCreate = false;
};

class TZtSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TZtSpeedButton(QWidget* parent = nullptr);

    TZtImageList* ImageList() const { return FImageList; }
    void SetImageList(TZtImageList* Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

private:
    void glyphUpdate();
    QPointer<TZtImageList> FImageList;
    QMetaObject::Connection FImageChangeLink;
    int FImageIndex = -1;
};
