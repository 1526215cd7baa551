/*
 * Builds a small committed table and turns filter conditions into the list of row keys they
 * select, so a test can compare rows as well as SQL text. SetUp fills the table before each test;
 * keys opens a new query on the fixture's connection and hands it to keysOf, which also accepts a
 * query object from the caller. Conditions must start with AND, because they are appended to a
 * WHERE clause that is already there. A database error becomes a test failure instead of leaving
 * the function.
 */
#pragma once
// A year database with a small table F that filter conditions run against
// through the query class, as a list form runs them.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "tests/support/AdDbTest.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QList>

class FiltreDb : public testdb::AdDbTest {
protected:
    void SetUp() override {
        testdb::AdDbTest::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE F (BLKODU INTEGER NOT NULL PRIMARY KEY, CARIADI VARCHAR(60), "
                            "ADET INTEGER, TUTAR NUMERIC(15,2), TARIH TIMESTAMP, DURUM SMALLINT)"));
        // The table is committed before the inserts use it, since Firebird does not let a
        // transaction work with the rows of a table it has just created and not committed.
        c.Transaction().commitRetaining();
        // Picked for the edges: row 2 is one minute before midnight of 5 March, row 5 exactly at
        // that midnight, row 4 holds NULLs and row 7 an empty text.
        const char* rows[] = {
            "1, 'ab ltd', 5, 1.5, '2024-03-05 09:05:00', 1",
            "2, 'cd ve ab', 3, 0, '2024-03-04 23:59:00', 0",
            "3, 'Ali''nin dükkanı', 10, 7.25, '2024-03-06 08:00:00', 1",
            "4, NULL, NULL, NULL, NULL, 0",
            "5, 'x -- y', 1, 2, '2024-03-05 00:00:00', 1",
            "6, 'GEN_ID(GEN_X, 1)', 2, 3, '2024-02-01 12:00:00', 0",
            "7, '', 4, 4, '2024-03-05 10:00:00', 1",
        };
        for (const char* r : rows)
            DB_VERIFY(c.execute(QStringLiteral("INSERT INTO F (BLKODU, CARIADI, ADET, TUTAR, TARIH, DURUM) VALUES (%1)")
                                    .arg(QString::fromUtf8(r))));
        c.Transaction().commitRetaining();
    }
    // The keys the list query selects with the condition lines appended.
    QList<int> keys(const QString& conditions, const QString& table = QStringLiteral("F")) {
        TZtAdQuery q(c);
        return keysOf(q, conditions, table);
    }
    // The same through any query class.
    static QList<int> keysOf(db::SqlQuery& q, const QString& conditions, const QString& table) {
        // True for all the rows, as their keys start at 1. It is there so that condition lines can
        // begin with AND.
        QStringList sql{QStringLiteral("SELECT %1.BLKODU FROM %1").arg(table),
                        QStringLiteral("WHERE %1.BLKODU > 0").arg(table)};
        // Conditions may span several lines; blank ones are dropped, so an empty condition selects
        // the whole table.
        for (const QString& l : conditions.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) sql << l;
        sql << QStringLiteral("ORDER BY 1");
        q.setSql(sql);
        QList<int> out;
        // After an error the rows read so far are returned, often none. ADD_FAILURE keeps a test
        // that expects an empty list from passing by accident.
        try {
            q.open();
            for (q.first(); !q.eof(); q.next()) out << q.fieldByName("BLKODU").asInteger();
        } catch (const db::Error& e) {
            ADD_FAILURE() << e.describe().toStdString();
        }
        return out;
    }
};

// A text filter edit on parent holding text.
inline TZtFiltreEdit* filterEdit(QWidget* parent, const QString& col, TFilterType t, const QString& text,
                                 TZtFFieldType ft = FtString, const QString& group = {}) {
    // The parent owns the edit. No object name is set here; a test that saves or looks up the
    // control has to set one.
    auto* e = new TZtFiltreEdit(parent);
    e->F_FieldName = col;
    e->F_FilterType = t;
    e->F_FieldType = ft;
    e->F_FiltreGrubu = group;
    e->setText(text);
    return e;
}
