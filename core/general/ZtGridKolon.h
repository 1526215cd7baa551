#pragma once
// What the general component's grid helpers need of a data grid's columns.
// Columns are numbered by their place in the grid, from 0. The data grid of
// the user-interface library implements it.
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;
namespace db {
class DataSet;
}

class TZtGridKolonlari {
public:
    virtual ~TZtGridKolonlari() = default;
    virtual QWidget* GridWidget() = 0;
    virtual db::DataSet* DataSet() const = 0;
    virtual int KolonSayisi() const = 0;
    // The field name of the column at place i; empty when it has none.
    virtual QString KolonAlani(int i) const = 0;
    virtual bool KolonGorunur(int i) const = 0;
    virtual void KolonGorunurYap(int i, bool on) = 0;
    // Removed from the grid's own columns: not shown, saved, exported or
    // offered, and still gone after the dataset re-opens; the field stays.
    virtual void KolonSil(int i) = 0;
    virtual QStringList KolonPickList(int i) const = 0;
    virtual void KolonPickListYap(int i, const QStringList& items) = 0;
    // The current cell in the grid's own coordinates.
    virtual QRect AktifHucre() const = 0;
    virtual int RowsHeight() const = 0;
    // Whether the user's layout lets the field's column show.
    virtual bool GetUserColVisible(const QString& field) const = 0;
    // A column for the field at the end; returns its place.
    virtual int KolonEkle(const QString& field, const QString& title, int width, int dropDownRows,
                          const QStringList& pickList) = 0;
};

// One column: the grid and the column's place; no grid when there is none.
struct TZtGridKolon {
    TZtGridKolonlari* Grid = nullptr;
    int Index = -1;
    explicit operator bool() const { return Grid && Index >= 0; }
};
