#pragma once
// The window switcher "Pencere Yöneticisi": the child windows of the main
// window's document area by their header titles; Alt+A and Alt+Z move the
// choice, releasing Alt activates the chosen window.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QPointer>

class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class TZtImageList;

class TK_PGFTaskMenuF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Lists the children of Area that have a form header; the pictures come
    // from their headers, else the last picture of Resimler.
    TK_PGFTaskMenuF(QMdiArea* Area, TZtImageList* Resimler, QWidget* owner = nullptr);

    QListWidget* ListBox1 = nullptr;
    QList<QPointer<QMdiSubWindow>> Pencereler;  // in the order of the list

    // +1 the next entry, -1 the previous one, both wrapping.
    void Sec(int Yon);
    // Activates the chosen window (restored when minimised) and closes.
    void Bitir();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
