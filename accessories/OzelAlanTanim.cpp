/*
 * Keeps user-defined fields as rows in OZELALANGRUP and OZELALANTANIM and gives each field a real
 * column in the module's tables. The free functions build column names, DDL, option lists and
 * report lines; the class hangs its rules on the events of a category dataset and a dependent
 * field dataset. Saving a field first alters the tables, then posts the row, then commits, so a
 * refused ALTER also stops the row. Bagla must run before the rest, and KategorileriAc then opens
 * the data. ModulKodu is both the category filter and the name of the main table.
 */
#include "accessories/OzelAlanTanim.h"

#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/script/ZtEvaluator.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"

#include <QRegularExpression>
#include <algorithm>

namespace ozelalan {

// The single source of column names, shared by the DDL, the locate, the report lines and the
// script completions. It depends on the key alone, so key 42 stays OZELALANTANIM_42 when the title
// changes.
QString KolonAdi(qint64 Key) { return QStringLiteral("OZELALANTANIM_") + QString::number(Key); }

// Maps the stored type number to a column type. Text and both choice types share VARCHAR, date and
// time share TIMESTAMP, and a blank collation falls back to PXW_TURK: type 1 with length 30 gives
// "VARCHAR(30) COLLATE PXW_TURK". Uzunluk and Collation are ignored for the other types.
QString KolonTipi(int VeriTipi, int Uzunluk, const QString& Collation) {
    const QString coll = Collation.trimmed().isEmpty() ? QStringLiteral("PXW_TURK") : Collation.trimmed();
    switch (VeriTipi) {
    case 1:
    case 7:
    case 8: return QStringLiteral("VARCHAR(%1) COLLATE %2").arg(Uzunluk).arg(coll);
    case 2: return QStringLiteral("INTEGER");
    case 3: return QStringLiteral("DOUBLE PRECISION");
    case 4:
    case 5: return QStringLiteral("TIMESTAMP");
    case 6: return QStringLiteral("SMALLINT");
    }
    // An unknown type gives an empty string, which would leave the ALTER without a type;
    // tanimBeforePost refuses numbers outside 1 to 8 before it gets that far.
    return {};
}

// Key 12 with type 2 on table T gives "ALTER TABLE T ADD OZELALANTANIM_12 INTEGER;". Callers here
// pass the text through komut, which takes the ";" off before execution.
QString EkleSQL(const QString& Table, qint64 Key, int VeriTipi, int Uzunluk, const QString& Collation) {
    return QStringLiteral("ALTER TABLE ") + Table + QStringLiteral(" ADD ") + KolonAdi(Key) + QLatin1Char(' ') +
           KolonTipi(VeriTipi, Uzunluk, Collation) + QLatin1Char(';');
}

// The type is fixed to VARCHAR, so it suits only columns that were created as text;
// tanimBeforePost checks Uzunluklu before using it.
QString GenisletSQL(const QString& Table, qint64 Key, int Uzunluk) {
    return QStringLiteral("ALTER TABLE ") + Table + QStringLiteral(" ALTER COLUMN ") + KolonAdi(Key) +
           QStringLiteral(" TYPE VARCHAR(") + QString::number(Uzunluk) + QStringLiteral(");");
}

QString DusurSQL(const QString& Table, qint64 Key) {
    return QStringLiteral("ALTER TABLE ") + Table + QStringLiteral(" DROP ") + KolonAdi(Key) + QLatin1Char(';');
}

// TamamlamaListesi puts these names first and AnahtarKelimeler skips exactly as many entries, so
// both follow when a function is added here.
const QStringList& FonksiyonListesi() {
    static const QStringList l{QStringLiteral("IIF"),   QStringLiteral("Power"), QStringLiteral("Sqrt"),
                               QStringLiteral("ABS"),   QStringLiteral("Mod"),   QStringLiteral("Min"),
                               QStringLiteral("Max"),   QStringLiteral("Ceil"),  QStringLiteral("Floor"),
                               QStringLiteral("Trunc"), QStringLiteral("Frac"),  QStringLiteral("Exp"),
                               QStringLiteral("Round"), QStringLiteral("SayiYuvarla")};
    return l;
}

namespace {
// Apostrophes are dropped, not doubled, so that a value cannot end its own literal: A'B becomes
// 'AB'.
QString quoted(const QString& v) {
    QString t = v;
    t.remove(QLatin1Char('\''));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
} // namespace

// Turns the options text into the list offered to the user. An ordinary line is an option as it
// stands, an ADDITEM line adds one option if its condition yields text, and a QUERY line adds the
// first column of its rows. Names in Vars come without the "DB." prefix: ADDITEM strips it from
// the script, and QUERY puts it in front of the name when searching.
QStringList Secenekler(const QString& Text, TZtEvaluator& Ev, const QList<Degisken>& Vars, db::Connection* Connection) {
    // Values left from an earlier call are removed first, so an expression sees only the current
    // Vars.
    Ev.ValueClear();
    for (const Degisken& d : Vars) Ev.AddValue(d.Ad, d.Deger, d.Tip);
    QStringList items;
    const QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // An error that reaches this outer try, such as a failing ADDITEM expression, ends the loop,
    // and the options gathered so far are returned. A failing query is caught further in and costs
    // only its own line.
    try {
        for (const QString& line : lines) {
            if (!line.trimmed().startsWith(QLatin1String("code="), Qt::CaseInsensitive)) {
                // Blank lines give no option; other lines keep their own leading and trailing
                // spaces, since trimming is used only for the test.
                if (!line.trimmed().isEmpty()) items << line;
                continue;
            }
            QString rest = line.trimmed().mid(5).trimmed();
            if (rest.contains(QLatin1String("additem("), Qt::CaseInsensitive)) {
                // ADDITEM(DB.OZELALANTANIM_1='KONYA','MERAM','') becomes
                // IIF(OZELALANTANIM_1='KONYA'|'MERAM'|''). With KONYA in that field the option
                // MERAM is added; otherwise the result is empty and nothing is.
                rest.remove(QStringLiteral("DB."), Qt::CaseInsensitive);
                rest.remove(QStringLiteral("ADDITEM("), Qt::CaseInsensitive);
                rest = rest.trimmed();
                // Takes off the closing bracket of ADDITEM. The trim before it matters, because a
                // trailing blank would be cut in its place.
                rest.chop(1);
                rest.replace(QLatin1Char(','), QLatin1Char('|'));
                const QString r = Ev.Evaluate(QStringLiteral("IIF(") + rest + QLatin1Char(')'), QString(), false);
                if (!r.trimmed().isEmpty()) items << r;
            } else if (rest.contains(QLatin1String("query("), Qt::CaseInsensitive)) {
                rest.remove(QStringLiteral("QUERY("), Qt::CaseInsensitive);
                rest = rest.trimmed();
                rest.chop(1);
                // longer names first, so that _1 does not eat into _12
                QList<Degisken> sorted = Vars;
                std::sort(sorted.begin(), sorted.end(),
                          [](const Degisken& a, const Degisken& b) { return a.Ad.size() > b.Ad.size(); });
                // Puts the current values into the statement as quoted text: with KONYA in field
                // 1, SEHIR=DB.OZELALANTANIM_1 becomes SEHIR='KONYA'. Numbers are quoted in the
                // same way.
                for (const Degisken& d : sorted)
                    rest.replace(QStringLiteral("DB.") + d.Ad, quoted(d.Deger.toString()), Qt::CaseInsensitive);
                // Without a connection only the query lines are left out; plain and ADDITEM lines
                // still work.
                if (!Connection) continue;
                try {
                    // whoever edits a definition must not write through every user's connection
                    db::TransactionOptions o;
                    o.readOnly = true;
                    // The query gets its own transaction, so ending it does not touch work that is
                    // open elsewhere on the connection.
                    db::Transaction tr(*Connection, o);
                    tr.start();
                    db::SqlQuery q(*Connection, &tr);
                    q.setSql(rest);
                    q.open();
                    // Rows are gathered apart and joined to items only after the query has been
                    // read and closed, so one that fails halfway adds none of its rows.
                    QStringList found;
                    for (q.first(); !q.eof(); q.next())
                        if (q.fieldCount() && !q.field(0).asString().trimmed().isEmpty()) found << q.field(0).asString();
                    q.close();
                    tr.rollback();
                    items += found;
                } catch (const std::exception&) {
                }
            }
        }
    } catch (const std::exception&) {
    }
    return items;
}

// Replaces the report lines of one module: old lines for the given tables go, then one line per
// table and active field is added, so repeated calls do not pile up duplicates. Both datasets must
// be open and are read in their own order. The work is done on a copy, so an exception leaves List
// as it was.
void OzelAlanRaporListesiGuncelle(QStringList& List, const QString& ModulKodu, const QStringList& Groups,
                                  const QStringList& Tables, db::DataSet& QueryGrup, db::DataSet& QueryAlan) {
    QStringList copy = List;
    // Runs backwards so that a removal does not shift the entries still to be visited.
    for (qsizetype i = copy.size() - 1; i >= 0; --i) {
        const QString& l = copy[i];
        if (!l.contains(QLatin1String("OZELALANTANIM_"))) continue;
        // The closing tag is matched with its brackets, so table NAKSEVK does not catch lines of
        // NAKSEVKLIST. After a removal the inner loop must stop, because l refers to the removed
        // entry.
        for (const QString& t : Tables)
            if (l.contains(QLatin1Char('[') + t + QLatin1Char('_') + ModulKodu + QLatin1Char(']'))) {
                copy.removeAt(i);
                break;
            }
    }
    // Groups and Tables run in parallel by index; a group without a matching table gets an empty
    // table name.
    for (qsizetype i = 0; i < Groups.size(); ++i) {
        const QString t = i < Tables.size() ? Tables[i] : QString();
        for (QueryGrup.first(); !QueryGrup.eof(); QueryGrup.next()) {
            if (QueryGrup.fieldByName(QStringLiteral("MODUL")).asString() != ModulKodu ||
                QueryGrup.fieldByName(QStringLiteral("AKTIF")).asString() != QLatin1String("1"))
                continue;
            const qint64 grup = QueryGrup.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
            // The field dataset is rewound for every category and matched by BLGRUPKODU here,
            // since it holds the fields of all categories.
            for (QueryAlan.first(); !QueryAlan.eof(); QueryAlan.next()) {
                if (QueryAlan.fieldByName(QStringLiteral("BLGRUPKODU")).asLargeInt() != grup ||
                    QueryAlan.fieldByName(QStringLiteral("AKTIF")).asString() != QLatin1String("1"))
                    continue;
                // A result looks like
                // "NAKLIYE||NAKSEVK||OZELALANTANIM_7|Title|[NAKSEVK_NAK_SEVK]". The bracketed tag
                // at the end is what the removal pass above looks for, so the two must keep the
                // same form.
                copy << Groups[i] + QStringLiteral("||") + t + QStringLiteral("||") +
                            KolonAdi(QueryAlan.fieldByName(QStringLiteral("BLKODU")).asLargeInt()) + QLatin1Char('|') +
                            QueryAlan.fieldByName(QStringLiteral("BASLIK")).asString() + QStringLiteral("|[") + t +
                            QLatin1Char('_') + ModulKodu + QLatin1Char(']');
            }
        }
    }
    List = copy;
}

// Opens both definition tables once, unfiltered, and reuses them for each module, because the
// callee does the filtering. SIRALAMA sets the order of the lines. An error while opening goes to
// the caller.
void NakliyeRaporAlanlari(QStringList& List, TZtAdConnection& Connection) {
    TZtAdQuery grup(Connection), alan(Connection);
    grup.setSql(QStringLiteral("SELECT * FROM OZELALANGRUP ORDER BY SIRALAMA"));
    alan.setSql(QStringLiteral("SELECT * FROM OZELALANTANIM ORDER BY SIRALAMA"));
    grup.open();
    alan.open();
    const QString nakliye = QStringLiteral("NAKLIYE");
    const struct {
        const char* Modul;
        QStringList Tablolar;
    } moduller[] = {{"NAK_SOFOR", {QStringLiteral("NAKSEVKSOFOR")}},
                    {"NAK_SEVK", {QStringLiteral("NAKSEVKLIST"), QStringLiteral("NAKSEVK")}},
                    {"NAK_HARCAMA", {QStringLiteral("NAKHARCAMA")}}};
    for (const auto& m : moduller) {
        // The try is inside the loop, so a module that fails keeps its old lines and the next ones
        // are still refreshed.
        try {
            // The group name is repeated to the length of the table list: NAK_SEVK has two tables
            // and so passes NAKLIYE twice.
            OzelAlanRaporListesiGuncelle(List, QString::fromLatin1(m.Modul), QStringList(m.Tablolar.size(), nakliye),
                                         m.Tablolar, grup, alan);
        } catch (const std::exception&) {
        }
    }
}

} // namespace ozelalan

// Installs the hook that refreshes the transport report fields. The lambda captures nothing and
// reads the globals when it is called, so it may be installed before they exist; if one of them is
// still null, the call does nothing.
void OzelAlanRaporlariKaydet() {
    TD_Genel::NakliyeAlanKaydi = [] {
        if (D_Genel && AnaF && AnaF->ZtRapor1) ozelalan::NakliyeRaporAlanlari(AnaF->ZtRapor1->FieldList, D_Genel->Lumora_DB);
    };
}

namespace {
db::Field& F(TZtAdQuery& q, const char* n) { return q.fieldByName(QString::fromLatin1(n)); }
// The statement text without the trailing ";" the DDL texts end with.
QString komut(QString s) {
    if (s.endsWith(QLatin1Char(';'))) s.chop(1);
    return s;
}
} // namespace

TOzelAlanAyarVeri::TOzelAlanAyarVeri() = default;
TOzelAlanAyarVeri::~TOzelAlanAyarVeri() = default;

// Turns use before Bagla into a clear error instead of a null dereference.
TZtAdConnection& TOzelAlanAyarVeri::conn() const {
    if (!conn_) throw db::Error(QStringLiteral("Özel alan tanımları bir veritabanına bağlanmadı."));
    return *conn_;
}

// Creates the three queries on one connection and transaction and attaches the rules to their
// events. Only a pointer to Connection is kept, so it must outlive this object. The handlers
// capture this, so the object must stay at its address.
void TOzelAlanAyarVeri::Bagla(TZtAdConnection& Connection, db::Transaction* Transaction) {
    conn_ = &Connection;
    OzelAlanGrup_Ds = std::make_unique<TZtAdQuery>(Connection, Transaction);
    OzelAlanTanim_Ds = std::make_unique<TZtAdQuery>(Connection, Transaction);
    ADQuery1 = std::make_unique<TZtAdQuery>(Connection, Transaction);
    auto& g = *OzelAlanGrup_Ds;
    auto& t = *OzelAlanTanim_Ds;
    // With cached updates a post or delete stays in the dataset's cache, which is why the
    // afterPost and afterDelete handlers both call commit.
    g.setCachedUpdates(true);
    t.setCachedUpdates(true);
    g.updateTable = QStringLiteral("OZELALANGRUP");
    g.keyFields = QStringLiteral("BLKODU");
    t.updateTable = QStringLiteral("OZELALANTANIM");
    t.keyFields = QStringLiteral("BLKODU");

    g.afterScroll = [this](db::DataSet&) { tanimlariAc(); };
    // The new category takes the current module, without which the filter in KategorileriAc would
    // not find it again.
    g.onNewRecord = [this](db::DataSet&) {
        F(*OzelAlanGrup_Ds, "AKTIF").setAsInteger(1);
        F(*OzelAlanGrup_Ds, "MODUL").setAsString(ModulKodu);
    };
    g.beforePost = [this](db::DataSet&) { grupBeforePost(); };
    // The field list is closed while a category is being inserted, so it is opened again once the
    // key is stored. A field change reaches DegisiklikVar by this way too, since it puts the
    // category into edit mode and so leads to this post.
    g.afterPost = [this](db::DataSet&) {
        commit(*OzelAlanGrup_Ds);
        tanimlariAc();
        DegisiklikVar = true;
    };
    g.beforeDelete = [this](db::DataSet&) { grupBeforeDelete(); };
    g.afterDelete = [this](db::DataSet&) {
        commit(*OzelAlanGrup_Ds);
        tanimlariAc();
        DegisiklikVar = true;
    };
    g.beforeCancel = [this](db::DataSet&) { grupBeforeCancel(); };
    // By now the pending field edit has been cancelled in beforeCancel; the fields are then read
    // again to show what is stored.
    g.afterCancel = [this](db::DataSet&) {
        ZtGenel->TrsRollbackA({OzelAlanGrup_Ds.get()});
        tanimlariAc();
    };

    // Inserting or editing a field puts the category into edit mode, so code that looks only at
    // the category notices the change.
    t.beforeInsert = [this](db::DataSet&) { kategoriyiDuzenle(); };
    t.beforeEdit = [this](db::DataSet&) { kategoriyiDuzenle(); };
    t.onNewRecord = [this](db::DataSet&) {
        auto& gk = F(*OzelAlanGrup_Ds, "BLKODU");
        // The category's key is seen to before it is copied into BLGRUPKODU below, since the new
        // field is tied to its category by that value.
        ZtGenel->NewKoduField(conn(), gk, QStringLiteral("OZELALANGRUP_GEN"));
        F(*OzelAlanTanim_Ds, "AKTIF").setAsInteger(1);
        F(*OzelAlanTanim_Ds, "FILTRELEMEAKTIF").setAsInteger(1);
        F(*OzelAlanTanim_Ds, "UZUNLUK").setAsInteger(30);
        F(*OzelAlanTanim_Ds, "COMBO_READONLY").setAsInteger(0);
        F(*OzelAlanTanim_Ds, "BLGRUPKODU").setAsLargeInt(gk.asLargeInt());
    };
    t.beforePost = [this](db::DataSet&) { tanimBeforePost(); };
    t.afterPost = [this](db::DataSet&) { commit(*OzelAlanTanim_Ds); };
    t.beforeDelete = [this](db::DataSet&) { tanimBeforeDelete(); };
    t.afterDelete = [this](db::DataSet&) { commit(*OzelAlanTanim_Ds); };
}

QString TOzelAlanAyarVeri::MesajDilKontrol(const QString& Msg) const { return ZtGenel ? ZtGenel->_(Msg) : Msg; }

QString TOzelAlanAyarVeri::Collation() const {
    return ZtGenel && !ZtGenel->DBCollate.trimmed().isEmpty() ? ZtGenel->DBCollate.trimmed() : QStringLiteral("PXW_TURK");
}

// Reopens the categories of ModulKodu. Unless OzelIslem is set, titles that start with "#" are
// left out; in SQL a null title fails the NOT LIKE test as well.
void TOzelAlanAyarVeri::KategorileriAc() {
    auto& g = *OzelAlanGrup_Ds;
    g.close();
    g.setSql(QStringLiteral("SELECT * FROM OZELALANGRUP WHERE MODUL=:MODUL") +
             (OzelIslem ? QString() : QStringLiteral(" AND BASLIK NOT LIKE '#%'")) + QStringLiteral(" ORDER BY SIRALAMA"));
    g.paramByName(QStringLiteral("MODUL")).setValue(ModulKodu);
    g.open();
    // Called outright, so that an empty result also closes the fields of the previous module
    // without depending on a scroll event.
    tanimlariAc();
}

// Shows the fields of the current category. The list is closed first in every case, so it stays
// closed when there is no open, non-empty category list or the category is still being inserted.
void TOzelAlanAyarVeri::tanimlariAc() {
    auto& g = *OzelAlanGrup_Ds;
    auto& t = *OzelAlanTanim_Ds;
    t.close();
    if (!g.active() || g.state() == db::DataSetState::Insert || g.isEmpty()) return;
    t.setSql(QStringLiteral("SELECT * FROM OZELALANTANIM WHERE BLGRUPKODU=:GRUP ORDER BY SIRALAMA"));
    t.paramByName(QStringLiteral("GRUP")).setValue(F(g, "BLKODU").asLargeInt());
    t.open();
}

void TOzelAlanAyarVeri::kategoriyiDuzenle() {
    auto& g = *OzelAlanGrup_Ds;
    // Only a category in Browse is switched; one already being edited or inserted keeps its state,
    // and an empty list has nothing to edit.
    if (g.state() == db::DataSetState::Browse && !g.isEmpty()) g.edit();
}

void TOzelAlanAyarVeri::commit(TZtAdQuery& Ds) { ZtGenel->TrsCommitA(conn(), {&Ds}, {}); }

// The data set in use still describes a column that has just been resized or dropped, so its field
// is taken out. Without a data set, or when the field is not in it, nothing happens.
void TOzelAlanAyarVeri::alanKaldir(const QString& Name) {
    if (FDataSet && FDataSet->findField(Name)) FDataSet->removeField(Name);
}

// Searches by column name and leaves the cursor on the match, so the caller can read that
// definition next. When nothing matches, the cursor has moved to the end.
bool TOzelAlanAyarVeri::TanimLocate(const QString& TanimAdi) {
    auto& t = *OzelAlanTanim_Ds;
    if (!t.active()) return false;
    for (t.first(); !t.eof(); t.next())
        if (ozelalan::KolonAdi(F(t, "BLKODU").asLargeInt()) == TanimAdi) return true;
    return false;
}

// Adds the column to the module's table and then to each one in OtherTable. The key must already
// be set, because it is part of the column name.
void TOzelAlanAyarVeri::CreateField() {
    auto& t = *OzelAlanTanim_Ds;
    const qint64 key = F(t, "BLKODU").asLargeInt();
    const int tip = F(t, "VERITIPI").asInteger();
    const int len = F(t, "UZUNLUK").asInteger();
    QStringList tables{ModulKodu};
    tables += OtherTable;
    try {
        for (const QString& tb : tables) {
            ADQuery1->setSql(komut(ozelalan::EkleSQL(tb, key, tip, len, Collation())));
            ADQuery1->execSql();
        }
    } catch (...) {
        // the columns already added go with the failed definition
        ZtGenel->TrsRollBack(conn());
        // Thrown on so that beforePost fails and no definition is stored without its columns.
        throw;
    }
}

// Checks the record and brings the tables into line before it is stored; Abort ends the post. A
// new definition creates its columns. A saved one may change its length but not its type, because
// the columns already exist with that type.
void TOzelAlanAyarVeri::tanimBeforePost() {
    auto& t = *OzelAlanTanim_Ds;
    auto& g = *ZtGenel;
    if (F(t, "VERITIPI").isNull() || F(t, "VERITIPI").asInteger() < 1 || F(t, "VERITIPI").asInteger() > 8) {
        g.MesajBilgi(g._(QStringLiteral("Veri tipini seçmelisiniz!")), 2);
        db::Abort();
    }
    if (F(t, "BASLIK").asString().trimmed().isEmpty()) {
        g.MesajBilgi(g._(QStringLiteral("Alan tanımını girmelisiniz.")), 2);
        db::Abort();
    }
    // The key has to be there before CreateField names the column with it. Fields draw from the
    // same generator as categories.
    g.NewKoduField(conn(), F(t, "BLKODU"), QStringLiteral("OZELALANGRUP_GEN"));
    if (t.state() == db::DataSetState::Insert) {
        CreateField();
        return;
    }
    const QVariant eskiTip = F(t, "VERITIPI").oldValue();
    const int tip = F(t, "VERITIPI").asInteger();
    if (!eskiTip.isNull() && eskiTip.toInt() != tip) {
        g.MesajBilgi(g._(QStringLiteral("Daha önce kaydedilmiş bir tanımın veri tipini değiştiremezsiniz.")), 2);
        db::Abort();
    }
    const QVariant eskiUzunluk = F(t, "UZUNLUK").oldValue();
    const int len = F(t, "UZUNLUK").asInteger();
    // Only types that use a length lead to an ALTER. Going from 30 to 50 sends "TYPE VARCHAR(50)"
    // to the main table, where an error stops the post, and then to the other tables, where a
    // database error is passed over.
    if (ozelalan::Uzunluklu(tip) && !eskiUzunluk.isNull() && eskiUzunluk.toInt() != len) {
        const qint64 key = F(t, "BLKODU").asLargeInt();
        ADQuery1->setSql(komut(ozelalan::GenisletSQL(ModulKodu, key, len)));
        ADQuery1->execSql();
        for (const QString& tb : OtherTable) {
            try {
                ADQuery1->setSql(komut(ozelalan::GenisletSQL(tb, key, len)));
                ADQuery1->execSql();
            } catch (const db::Error&) {
            }
        }
        alanKaldir(ozelalan::KolonAdi(key));
    }
}

// Drops the columns before the definition row is deleted; an Abort or an error on the main table
// leaves the row in place. Database errors on the other tables do not stop the deletion.
void TOzelAlanAyarVeri::tanimBeforeDelete() {
    auto& t = *OzelAlanTanim_Ds;
    auto& g = *ZtGenel;
    const qint64 key = F(t, "BLKODU").asLargeInt();
    const QString kolon = ozelalan::KolonAdi(key);
    // Questions are asked only while the form is visible. The first appears when at least one row
    // has a value in the column, the general confirmation in every case, and both come before any
    // column is dropped.
    if (FormGorunur()) {
        ADQuery1->setSql(QStringLiteral("SELECT COUNT(") + kolon + QStringLiteral(") FROM ") + ModulKodu +
                         QStringLiteral(" WHERE ") + kolon + QStringLiteral(" IS NOT NULL"));
        ADQuery1->open();
        const qint64 n = ADQuery1->fieldCount() ? ADQuery1->field(0).asLargeInt() : 0;
        ADQuery1->close();
        if (n > 0 &&
            g.MesajYESNO(g._(QStringLiteral("Bu alana daha önce veri girilmiş. Yine de silmek istiyor musunuz?"))) != mrYes)
            db::Abort();
        if (g.MesajGosterONAY(mtKayitSil, 256) != mrYes) db::Abort();
    }
    ADQuery1->setSql(komut(ozelalan::DusurSQL(ModulKodu, key)));
    ADQuery1->execSql();
    for (const QString& tb : OtherTable) {
        try {
            ADQuery1->setSql(komut(ozelalan::DusurSQL(tb, key)));
            ADQuery1->execSql();
        } catch (const db::Error&) {
        }
    }
    alanKaldir(kolon);
    // After a deletion the category goes into edit mode, so the form treats it as a pending
    // change.
    if (FormGorunur()) kategoriyiDuzenle();
}

// Posts a pending field before its category. The field runs through its own checks, ALTER and
// commit, and if it is refused the exception stops the category's post too.
void TOzelAlanAyarVeri::grupBeforePost() {
    auto& g = *OzelAlanGrup_Ds;
    ZtGenel->NewKoduField(conn(), F(g, "BLKODU"), QStringLiteral("OZELALANGRUP_GEN"));
    if (OzelAlanTanim_Ds->active() && OzelAlanTanim_Ds->editing()) OzelAlanTanim_Ds->post();
}

// Counts the fields in the database, not in the open list, and refuses before asking for
// confirmation. A category must be emptied first, because deleting a field is also what drops its
// columns.
void TOzelAlanAyarVeri::grupBeforeDelete() {
    auto& g = *ZtGenel;
    ADQuery1->setSql(QStringLiteral("SELECT COUNT(*) FROM OZELALANTANIM WHERE BLGRUPKODU=:GRUP"));
    ADQuery1->paramByName(QStringLiteral("GRUP")).setValue(F(*OzelAlanGrup_Ds, "BLKODU").asLargeInt());
    ADQuery1->open();
    const qint64 n = ADQuery1->field(0).asLargeInt();
    ADQuery1->close();
    if (n > 0) {
        g.MesajBilgi(g._(QStringLiteral("Önce özel alan tanımlarını silmelisiniz.")), 2);
        db::Abort();
    }
    if (FormGorunur() && g.MesajGosterONAY(mtKayitSil, 256) != mrYes) db::Abort();
}

// Ends a pending field edit first, so that it is not still open when afterCancel rolls back and
// reads the fields again.
void TOzelAlanAyarVeri::grupBeforeCancel() {
    if (OzelAlanTanim_Ds->active() && OzelAlanTanim_Ds->editing()) OzelAlanTanim_Ds->cancel();
}

void TOzelAlanAyarVeri::OrnekFormat() {
    auto& t = *OzelAlanTanim_Ds;
    // The record must be in edit mode before a value is set. Calling edit also fires beforeEdit,
    // which puts the category into edit mode; SecenekleriAktar relies on the same.
    if (!t.editing()) t.edit();
    F(t, "DISPLAYFORMAT").setAsString(QStringLiteral(",0.00"));
}

void TOzelAlanAyarVeri::SecenekleriAktar(const QString& Text) {
    auto& t = *OzelAlanTanim_Ds;
    if (!t.editing()) t.edit();
    F(t, "SECENEKLER").setAsString(Text);
}

// Lists what the script editor can insert: functions first, then the three script words, then the
// module's fields. AnahtarKelimeler depends on the functions standing at the front. Fields of
// inactive categories are included, as the query does not test AKTIF.
QList<TOzelAlanTamamlama> TOzelAlanAyarVeri::TamamlamaListesi() {
    QList<TOzelAlanTamamlama> l;
    for (const QString& f : ozelalan::FonksiyonListesi()) l.append({f, f});
    l.append({QStringLiteral("CODE="), QStringLiteral("CODE")});
    l.append({QStringLiteral("ADDITEM()"), QStringLiteral("ADDITEM")});
    l.append({QStringLiteral("QUERY()"), QStringLiteral("QUERY")});
    // A separate query leaves the cursors of the form's datasets alone, and sharing their
    // transaction lets it see the same state of the data.
    TZtAdQuery q(conn(), &OzelAlanGrup_Ds->transaction());
    q.setSql(QStringLiteral("SELECT OZELALANTANIM.BLKODU, OZELALANTANIM.BASLIK  FROM OZELALANGRUP\n"
                            "LEFT JOIN OZELALANTANIM ON (OZELALANTANIM.BLGRUPKODU=OZELALANGRUP.BLKODU)\n"
                            "WHERE OZELALANGRUP.MODUL=:MODUL\nORDER BY OZELALANTANIM.SIRALAMA"));
    q.paramByName(QStringLiteral("MODUL")).setValue(ModulKodu);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        // The LEFT JOIN returns one row with a null key for a category without fields; it has no
        // column to offer.
        if (F(q, "BLKODU").isNull()) continue;
        l.append({QStringLiteral("DB.") + ozelalan::KolonAdi(F(q, "BLKODU").asLargeInt()),
                  QLatin1Char('[') + F(q, "BASLIK").asString() + QLatin1Char(']')});
    }
    return l;
}

// Starts after the function names, at index 14 with the present list, and adds the bare script
// words at the end so that they count as keywords without "=" or brackets.
QStringList TOzelAlanAyarVeri::AnahtarKelimeler() {
    QStringList k;
    const auto l = TamamlamaListesi();
    for (qsizetype i = ozelalan::FonksiyonListesi().size(); i < l.size(); ++i) k << l[i].Ekle;
    k << QStringLiteral("DB") << QStringLiteral("CODE") << QStringLiteral("ADDITEM") << QStringLiteral("QUERY");
    return k;
}
