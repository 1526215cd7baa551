#pragma once
// What a data grid shows: the titles of its visible columns in their shown
// order, and the texts of one row under those titles.
#include "ui/grid/ZTRXDBGrid.h"

#include <QMap>
#include <QStringList>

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

} // namespace gridfx
