/*
 * Builds unsaved trade documents of a fixed size and turns a database's contents into text that
 * can be compared. kartlariYaz puts in the cards and ayarla sets the kind's switches. Then
 * irsaliye, fatura, siparis or teklif opens an empty header through yeniBaslik, fills it, adds the
 * lines through satirlar and runs the module's own totalling; saving is left to the caller. A dump
 * from tablolariDok before the save and another after it go to degisenTablolar, which keeps the
 * tables that differ.
 */
#pragma once
// The 350-line documents the save benchmarks time and the dump tests hold
// against their stored rows: the cards they need (account C1, stocks
// S1..S350), the settings of each kind, a new document with its lines
// calculated but not saved, and a dump of every table's rows.
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_TeklifU.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <algorithm>

namespace kayitornegi {

constexpr int kSatir = 350;

enum class Tur { Irsaliye, Fatura, Siparis, Teklif };

inline db::Field& alan(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// Needs Ayar_Ds open on its row. The value is posted to the dataset, and no commit is issued here.
inline void ayarYaz(TD_Genel& g, const char* n, const QVariant& v) {
    g.Ayar_Ds.edit();
    alan(g.Ayar_Ds, n).setValue(v);
    g.Ayar_Ds.post();
}

// Account C1 and the stock cards S1..S350, committed.
inline void kartlariYaz(db::Connection& c) {
    // Key 1 and code C1 are the values the four document builders write into their headers, so
    // they must change together.
    c.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (1, 'C1', 'Alıcı', '0')"));
    db::Statement ins(c, &c.defaultTransaction());
    ins.prepare(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI) "
                               "VALUES (?, ?, ?, 'Adet', '0', '0', '0')"));
    for (int i = 1; i <= kSatir; ++i) {
        ins.setParams({double(i), QStringLiteral("S%1").arg(i), QStringLiteral("Stok %1").arg(i)});
        ins.execute();
    }
    // Firebird shows a row to other transactions only after a commit, and tablolariDok reads in a
    // transaction of its own.
    c.defaultTransaction().commitRetaining();
}

// The settings and globals of a kind's save: movements posted, numbers as given.
inline void ayarla(TD_Genel& g, Tur t) {
    // The globals and settings stay as set here; nothing puts them back, so call this again before
    // building another kind.
    switch (t) {
    case Tur::Irsaliye:
        IrsGelenGiden = false;
        ayarYaz(g, "IRS_CRHRK_ISLE", QStringLiteral("1"));
        ayarYaz(g, "IRS_STHRK_ISLE", QStringLiteral("1"));
        break;
    case Tur::Fatura:
        FatDurum = 0;
        AlisTarafi = false;
        break;
    case Tur::Siparis:
        SipGelenGiden = true;
        for (const char* n : {"ASP_SIPOTONO", "VSP_SIPOTONO", "ASP_OTOACKLM", "VSP_OTOACKLM"})
            ayarYaz(g, n, QStringLiteral("0"));
        break;
    case Tur::Teklif:
        AlinanTeklif = false;
        for (const char* n : {"ATK_TEKOTONO", "VTK_TEKOTONO"}) ayarYaz(g, n, QStringLiteral("0"));
        break;
    }
}

// The lines: stock i, quantity 1 + i % 5, price 10 + i % 7, 20 % VAT.
inline void satirlar(db::DataSet& l, bool seriKodu) {
    for (int i = 1; i <= kSatir; ++i) {
        l.append();
        alan(l, "BLSTKODU").setValue(double(i));
        alan(l, "STOKKODU").setValue(QStringLiteral("S%1").arg(i));
        alan(l, "CINSI").setValue(QStringLiteral("Stok %1").arg(i));
        alan(l, "MIKTARI").setValue(double(1 + i % 5));
        alan(l, "KPB_FIYAT").setValue(10.0 + i % 7);
        alan(l, "KDV_ORANI").setValue(20.0);
        // Only fatura asks for this column; it gets the line's own number.
        if (seriKodu) alan(l, "BLSRKODU").setValue(double(i));
        alan(l, "UYARI").setValue(QStringLiteral("0"));  // as the stock card gives it
        l.post();
    }
}

// The header's dataset opened empty (again after a save) and a new row inserted.
template <class Sorgu>
inline db::DataSet& yeniBaslik(Sorgu& h, const QString& bosSql) {
    // An active dataset in another state, such as one still inserting, is not reopened: its SQL
    // stays and only insert() is called on it.
    if (h.state() == db::DataSetState::Browse || !h.active()) {
        if (h.active()) h.close();
        // The callers' queries ask for key -1, so the set opens empty as long as no row has that
        // key, and rows of an earlier save are not loaded.
        h.setSql(bosSql);
        h.open();
    }
    h.insert();
    return h;
}

// Fills the header first, then the lines, and totals last, when each line is already posted. The
// header row is not posted here.
inline void irsaliye(TD_Irsaliye& m, const QString& no) {
    db::DataSet& h = yeniBaslik(m.Irsaliye_Ds, QStringLiteral("SELECT * FROM IRSALIYE WHERE BLIRKODU=-1"));
    alan(h, "BLCRKODU").setValue(1.0);
    alan(h, "CARIKODU").setValue(QStringLiteral("C1"));
    alan(h, "UNVANI").setValue(QStringLiteral("Alıcı"));
    alan(h, "IRSALIYE_NO").setValue(no);
    alan(h, "KPBDVZ_CR").setValue(QStringLiteral("1"));
    alan(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
    satirlar(m.IrsaliyeHr_T, false);
    m.IrsaliyeHareketTopla();
}

// Differs from irsaliye in its tables and in passing true to satirlar, which also fills BLSRKODU
// on the lines.
inline void fatura(TD_Fatura& m, const QString& no) {
    db::DataSet& h = yeniBaslik(m.Fatura_Ds, QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=-1"));
    alan(h, "BLCRKODU").setValue(1.0);
    alan(h, "CARIKODU").setValue(QStringLiteral("C1"));
    alan(h, "UNVANI").setValue(QStringLiteral("Alıcı"));
    alan(h, "FATURA_NO").setValue(no);
    alan(h, "KPBDVZ_CR").setValue(QStringLiteral("1"));
    alan(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
    satirlar(m.FaturaHr_T, true);
    m.FaturaHareketTopla();
}

// Here the header takes CRDVZKUL and DVZKUL as "0" and a single KPBDVZ, where irsaliye and fatura
// set KPBDVZ_CR and KPBDVZ_ST.
inline void siparis(TD_Siparis& m, const QString& no) {
    db::DataSet& h = yeniBaslik(m.Siparis_Ds, QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU=-1"));
    alan(h, "BLCRKODU").setValue(1.0);
    alan(h, "CARIKODU").setValue(QStringLiteral("C1"));
    alan(h, "UNVANI").setValue(QStringLiteral("Alıcı"));
    alan(h, "SIPARIS_NO").setValue(no);
    for (const char* n : {"CRDVZKUL", "DVZKUL"}) alan(h, n).setValue(QStringLiteral("0"));
    alan(h, "KPBDVZ").setValue(QStringLiteral("1"));
    satirlar(m.SiparisHr_T, false);
    m.SiparisHareketTopla();
}

// Same header fields as siparis, apart from the number's column, TEKLIF_NO.
inline void teklif(TD_Teklif& m, const QString& no) {
    db::DataSet& h = yeniBaslik(m.Teklif_Ds, QStringLiteral("SELECT * FROM TEKLIF WHERE BLTKKODU=-1"));
    alan(h, "BLCRKODU").setValue(1.0);
    alan(h, "CARIKODU").setValue(QStringLiteral("C1"));
    alan(h, "UNVANI").setValue(QStringLiteral("Alıcı"));
    alan(h, "TEKLIF_NO").setValue(no);
    for (const char* n : {"CRDVZKUL", "DVZKUL"}) alan(h, n).setValue(QStringLiteral("0"));
    alan(h, "KPBDVZ").setValue(QStringLiteral("1"));
    satirlar(m.TeklifHr_T, false);
    m.TeklifHareketTopla();
}

// A value as the dump writes it: exact doubles, dates in ISO form.
inline QString deger(const QVariant& v) {
    // Tested first, so that NULL and an empty text give different dumps.
    if (v.isNull()) return QStringLiteral("<null>");
    switch (v.typeId()) {
    // 17 significant digits tell any two doubles apart, as 9 do for floats, so even a change in
    // the last bit shows: 0.1 is written as 0.10000000000000001.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Float: return QString::number(v.toFloat(), 'g', 9);
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODateWithMs);
    // Hex keeps raw bytes from putting line breaks or separators into the row's line.
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

// Every user table's rows, a line each ("TABLE|COL=value|..."), the rows of
// a table sorted, the tables by name.
inline QStringList tablolariDok(db::Connection& c) {
    // One transaction of its own covers the list of tables and their rows.
    db::Transaction tr(c);
    tr.start();
    QStringList tablolar;
    {
        db::Statement st(c, &tr);
        // The system flag leaves out Firebird's own tables, with NULL counted as a user table, and
        // the RDB$VIEW_BLR test leaves out views. TRIM removes the blank padding of the name,
        // which would otherwise end up inside the quoted name below.
        st.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
        st.execute();
        while (st.fetch()) tablolar << st.value(0).toString();
    }
    QStringList r;
    for (const QString& t : tablolar) {
        db::Statement st(c, &tr);
        st.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(t));
        st.execute();
        QStringList satirlar;
        while (st.fetch()) {
            QString s = t;
            for (int i = 0; i < st.columnCount(); ++i) s += QLatin1Char('|') + st.column(i).alias + QLatin1Char('=') + deger(st.value(i));
            satirlar << s;
        }
        // The SELECT has no ORDER BY, so the engine promises no order; without the sort, equal
        // contents could compare as different.
        std::sort(satirlar.begin(), satirlar.end());
        r << satirlar;
    }
    tr.commit();
    return r;
}

// The lines of sonra whose table's rows differ from once: the tables a save wrote, whole.
inline QStringList degisenTablolar(const QStringList& once, const QStringList& sonra) {
    // The table's name is the text before the first bar: "T|A=1|B=<null>" belongs to T.
    auto tablo = [](const QString& s) { return s.left(s.indexOf(QLatin1Char('|'))); };
    auto satirlari = [&](const QStringList& d, const QString& t) {
        QStringList r;
        for (const QString& s : d)
            if (tablo(s) == t) r << s;
        return r;
    };
    QStringList adlar;
    // Names come from both dumps because a table without rows has no line: one filled by the save
    // is named only in sonra, one emptied by it only in once.
    for (const QStringList* d : {&once, &sonra})
        for (const QString& s : *d)
            if (!adlar.contains(tablo(s))) adlar << tablo(s);
    std::sort(adlar.begin(), adlar.end());
    QStringList r;
    for (const QString& t : adlar) {
        const QStringList a = satirlari(once, t), b = satirlari(sonra, t);
        // A changed table gives a heading with its row counts, then its rows from sonra. "#T 2 ->
        // 3" is followed by three lines, "#T 3 -> 0" by none. Equal counts can still differ in a
        // value.
        if (a != b) r << QStringLiteral("#%1 %2 -> %3").arg(t).arg(a.size()).arg(b.size()) << b;
    }
    return r;
}

} // namespace kayitornegi
