#pragma once
// A dotted margin line the user drags; held inside its parent, no nearer
// than 5 pixels to the parent's right and bottom edges.
#include <QWidget>

#include <functional>

namespace tasarim {

class TShapeSizeable : public QWidget {
    Q_OBJECT
public:
    // Vertical: a horizontal line moving up and down; Horizontal: a vertical line moving sideways.
    enum TSizebleShapeStyle { Vertical, Horizontal };
    explicit TShapeSizeable(QWidget* parent = nullptr);

    TSizebleShapeStyle ResizeStyle() const { return FStyle; }
    void setResizeStyle(TSizebleShapeStyle s);
    QString About() const { return QStringLiteral("s1.01"); }
    static QString GetTanim();

    std::function<void(TShapeSizeable*)> OnMouseDown, OnMouseUp, OnResizing;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TSizebleShapeStyle FStyle = Vertical;
    bool FSurukle = false;
};

} // namespace tasarim
