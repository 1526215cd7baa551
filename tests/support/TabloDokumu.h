#pragma once
// Row-by-row dumps of a database's own tables, for tests that compare what a
// run stored with a dump kept as test data. A row is "COLUMN=value|..." in
// column order; a table's rows are sorted, so the order of reading is moot.
// With LUMORA_DOKUM_YAZ set in the environment the dump is written to the
// data file instead of compared (after a deliberate change of stored data).
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStringList>
#include <QSysInfo>
#include <QTime>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace dokumfx {

using Dokum = std::map<QString, QStringList>;

inline QString deger(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("<null>");
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case QMetaType::QByteArray: return QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().toHex());
    default:
        // the machine's name (a log row's) differs from machine to machine
        if (v.toString() == QSysInfo::machineHostName()) return QStringLiteral("<machine>");
        return v.toString().replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    }
}

// Every row of every table of the database's own (no system tables, no views).
inline Dokum al(db::Connection& c) {
    Dokum d;
    db::Transaction tr(c);
    QStringList tablolar;
    {
        db::Statement s(c, &tr);
        s.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
        s.execute();
        while (s.fetch()) tablolar << s.value(0).toString();
    }
    for (const QString& t : tablolar) {
        db::Statement s(c, &tr);
        s.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(t), false);
        s.execute();
        QStringList& satirlar = d[t];
        while (s.fetch()) {
            QStringList alanlar;
            for (int i = 0; i < s.columnCount(); ++i) alanlar << s.column(i).name + QLatin1Char('=') + deger(s.value(i));
            satirlar << alanlar.join(QLatin1Char('|'));
        }
        std::sort(satirlar.begin(), satirlar.end());
    }
    tr.commit();
    return d;
}

// The tables whose rows differ between the two dumps.
inline QStringList farkli(const Dokum& once, const Dokum& simdi) {
    QStringList r;
    for (const auto& [t, satirlar] : simdi) {
        const auto o = once.find(t);
        if (o == once.end() || o->second != satirlar) r << t;
    }
    return r;
}

// The named tables of the dump as text, under a heading.
inline QString metin(const QString& baslik, const Dokum& d, const QStringList& tablolar) {
    QString r = QStringLiteral("## ") + baslik + QLatin1Char('\n');
    QStringList sirali = tablolar;
    sirali.sort();
    for (const QString& t : sirali) {
        const auto i = d.find(t);
        const QStringList satirlar = i == d.end() ? QStringList() : i->second;
        r += QStringLiteral("# %1 (%2)\n").arg(t).arg(satirlar.size());
        for (const QString& s : satirlar) r += s + QLatin1Char('\n');
    }
    return r;
}

// Compares the text with the data file; a difference is shown line by line.
inline void karsilastir(const QString& Dosya, const QString& Metin) {
    if (qEnvironmentVariableIsSet("LUMORA_DOKUM_YAZ")) {
        QDir().mkpath(QFileInfo(Dosya).absolutePath());
        QFile f(Dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Dosya.toStdString();
        f.write(Metin.toUtf8());
        return;
    }
    QFile f(Dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no dump at " << Dosya.toStdString();
    const QStringList beklenen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList olan = Metin.split(QLatin1Char('\n'));
    int farklar = 0;
    for (qsizetype i = 0; i < std::max(beklenen.size(), olan.size()) && farklar < 20; ++i) {
        const QString b = beklenen.value(i, QStringLiteral("<end>")), o = olan.value(i, QStringLiteral("<end>"));
        if (b == o) continue;
        ++farklar;
        ADD_FAILURE() << "line " << i + 1 << "\n  stored: " << b.toStdString() << "\n  now:    " << o.toStdString();
    }
    EXPECT_EQ(beklenen.size(), olan.size());
}

// Takes dumps step by step: each step shows every table that any step so far
// has changed against the dump taken at the start.
struct Adimlar {
    explicit Adimlar(db::Connection& C) : c(C), ilk(al(C)) {}
    db::Connection& c;
    Dokum ilk;
    QStringList degisen;
    QString yazi;
    void adim(const QString& Ad) {
        const Dokum d = al(c);
        for (const QString& t : farkli(ilk, d))
            if (!degisen.contains(t)) degisen << t;
        yazi += metin(Ad, d, degisen);
    }
};

} // namespace dokumfx
