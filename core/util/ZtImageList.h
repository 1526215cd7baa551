#pragma once
// An image list: images of one size, by index.
#include <QList>
#include <QObject>
#include <QPixmap>

class TZtImageList : public QObject {
    Q_OBJECT
public:
    explicit TZtImageList(QObject* owner = nullptr, int width = 16, int height = 16)
        : QObject(owner), Width(width), Height(height) {}
    int Width, Height;
    int Count() const { return int(images_.size()); }
    QPixmap Image(int i) const { return i >= 0 && i < Count() ? images_[i] : QPixmap(); }
    int Add(const QPixmap& p);
    void Clear();
signals:
    void Changed();

private:
    QList<QPixmap> images_;
};
