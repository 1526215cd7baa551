#pragma once
// What a data grid shows: the titles of its visible columns in their shown
// order, and the texts of one row under those titles; keys typed into it as
// a user types them.
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QStringList>
#include <QTest>

namespace gridfx {

inline QList<int> gorunenler(const TZTRXDBGrid& g) {
    QList<int> l;
    for (int p = 0; p < g.ColumnCount(); ++p)
        if (const int c = g.ColumnAtPosition(p); !g.isColumnHidden(c)) l << c;
    return l;
}

inline QStringList basliklar(const TZTRXDBGrid& g) {
    QStringList l;
    for (int c : gorunenler(g)) l << g.model()->headerData(c, Qt::Horizontal).toString();
    return l;
}

// Title -> shown text of a row.
inline QMap<QString, QString> satir(const TZTRXDBGrid& g, int row) {
    QMap<QString, QString> m;
    for (int c : gorunenler(g))
        m.insert(g.model()->headerData(c, Qt::Horizontal).toString(), g.model()->index(row, c).data().toString());
    return m;
}

// Where a key typed into the grid goes: its cell editor once it opens.
inline QWidget* odak(QWidget* Grid) {
    QWidget* w = QApplication::focusWidget();
    return w && (w == Grid || Grid->isAncestorOf(w)) ? w : Grid;
}
// Characters typed into the grid.
inline void yaz(QWidget* Grid, const QString& t) {
    for (QChar c : t) {
        const int k = c.isDigit() ? Qt::Key_0 + c.digitValue()
                      : c.unicode() < 128 && c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                                          : Qt::Key_unknown;
        QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(odak(Grid), &p);
        QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(odak(Grid), &r);
    }
}
inline void tus(QWidget* Grid, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(odak(Grid), k, m);
    QApplication::processEvents();
}

} // namespace gridfx
