// Dataset routines: state tests, post and cancel helpers, locate and refresh
// without the scroll event, card navigation, the close question, deleting
// through scripts, copying records and structures, number formats.
#include "core/general/ZtGenel.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace {

// Field names match without regard to case, as findField() finds them.
bool excluded(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

// Restores the hourglass cursor on every way out.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

bool TZtGenelCmp::DsKontrol(const db::DataSet& DataSet, TDsKontrolStateA KontrolDrm) {
    const db::DataSetState s = DataSet.state();
    switch (KontrolDrm) {
    case dksEditInsert: return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
    case dksEdit: return s == db::DataSetState::Edit;
    case dksInsert: return s == db::DataSetState::Insert;
    }
    return false;
}

void TZtGenelCmp::DsPost(db::DataSet& Ds) {
    if (DsKontrol(Ds, dksEditInsert)) Ds.post();
}

void TZtGenelCmp::DsCancel(db::DataSet& Ds) {
    if (DsKontrol(Ds, dksEditInsert)) Ds.cancel();
}

bool TZtGenelCmp::DsLocate(db::DataSet& Ds, const QString& KeyFields, bool Reopen, const QVariantList& Values) {
    db::DataSet::Event after = Ds.afterScroll;
    Ds.afterScroll = nullptr;
    bool found = false;
    try {
        if (Reopen) {
            Ds.close();
            Ds.open();
        }
        found = Ds.locate(KeyFields, Values);
    } catch (...) {
        Ds.afterScroll = after;
        throw;
    }
    Ds.afterScroll = after;
    if (after) after(Ds);
    return found;
}

void TZtGenelCmp::DataSetYenile(db::DataSet& UniDataSet) {
    if (UniDataSet.fieldCount() == 0) {
        UniDataSet.close();
        UniDataSet.open();
        return;
    }
    const QString key = UniDataSet.field(0).name();
    const QVariant value = UniDataSet.active() ? UniDataSet.field(0).value() : QVariant();
    DsLocate(UniDataSet, key, true, {value});
}

void TZtGenelCmp::DataSetFirstBasla(db::DataSet& Ds, bool IsNilAfterScroll) {
    Ds.disableControls();
    if (IsNilAfterScroll) Ds.afterScroll = nullptr;
    Ds.first();
}

void TZtGenelCmp::DataSetFirstBitir(db::DataSet& Ds, const std::function<void(db::DataSet&)>& OnAfterScroll, bool CallAfterScroll) {
    Ds.afterScroll = OnAfterScroll;
    if (OnAfterScroll && CallAfterScroll) OnAfterScroll(Ds);
    while (Ds.controlsDisabled()) Ds.enableControls();
}

bool TZtGenelCmp::DataSetDeleteEditKontrol(const db::DataSet& Ds, QWidget* Control) {
    if (DsKontrol(Ds, dksEdit)) {
        MesajBilgi(_(QStringLiteral("Öncelikle kaydı tamamlayınız.")), MesajTipi, Control);
        return false;
    }
    return true;
}

bool TZtGenelCmp::FormCloseSorulur(db::DataSet& Ds) {
    if (Ds.hasUserChanges()) return true;
    if (Ds.editing()) Ds.cancel();
    return false;
}

bool TZtGenelCmp::FormClose_DsKontrol(db::DataSet& Ds) {
    if (!FormCloseSorulur(Ds)) return true;
    Cevap = static_cast<quint16>(MesajGosterONAY(mtFormClose));
    if (Cevap == mrNo)
        Ds.cancel();
    else if (Cevap == mrYes)
        Ds.post();
    else
        db::Abort();
    return true;
}

bool TZtGenelCmp::FormClose_DsKontrolArray(const QList<db::DataSet*>& Queries) {
    for (db::DataSet* q : Queries)
        if (q && !FormClose_DsKontrol(*q)) return false;
    return true;
}

void TZtGenelCmp::DsPriorNext(db::DataSet* FilterDs, TZtAdQuery& Ds, QObject* Sender, QObject* DsFirst,
                              QObject* DsLast, QObject* DsPrior, QObject* DsNext, QWidget* BtnPrior,
                              QWidget* BtnNext, const QString& Table, const QString& BlKodu,
                              const QString& EkSart) {
    const QString ilk = _(QStringLiteral("Şu an ilk kayıttasınız."));
    const QString son = _(QStringLiteral("Şu an son kayıttasınız."));
    if (DsKontrol(Ds, dksEditInsert)) {
        MesajBilgi(_(QStringLiteral("Öncelikle kaydı tamamlayınız.")), MesajTipi, BtnPrior ? BtnPrior->window() : nullptr);
        return;
    }
    auto cardKey = [&]() -> qint64 {
        db::Field* f = Ds.active() ? Ds.findField(BlKodu) : nullptr;
        return (f && !Ds.isEmpty()) ? f->asLargeInt() : 0;
    };
    const qint64 K = cardKey();
    if (FilterDs && FilterDs->active()) {
        db::Field& listKey = FilterDs->fieldByName(BlKodu);
        auto openCard = [&](qint64 key) {
            DataSetAcInt(Ds, {key});
            return cardKey() > 0;
        };
        // Steps the list until a record opens the card; false at the end.
        auto step = [&](bool forward) {
            for (;;) {
                if (forward) {
                    FilterDs->next();
                    if (FilterDs->eof()) return false;
                } else {
                    FilterDs->prior();
                    if (FilterDs->bof()) return false;
                }
                if (openCard(listKey.asLargeInt())) return true;
            }
        };
        if (Sender == DsPrior) {
            if (FilterDs->bof() || FilterDs->recNo() <= 1 || !step(false)) MesajBilgi(ilk, MesajTipi, BtnPrior);
        } else if (Sender == DsNext) {
            if (FilterDs->eof() || FilterDs->recNo() >= FilterDs->recordCount() || !step(true))
                MesajBilgi(son, MesajTipi, BtnNext);
        } else if (Sender == DsFirst || Sender == DsLast) {
            if (Sender == DsFirst)
                FilterDs->first();
            else
                FilterDs->last();
            if (!FilterDs->isEmpty()) openCard(listKey.asLargeInt());
        }
        if (cardKey() <= 0 && K > 0) {
            FilterDs->locate(BlKodu, QVariant(K));
            openCard(K);
        }
        return;
    }
    QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(BlKodu, Table);
    const bool prior = Sender == DsPrior;
    if (Sender == DsFirst)
        sql += QStringLiteral(" WHERE 1=1 %1 ORDER BY %2 ").arg(EkSart, BlKodu);
    else if (Sender == DsLast)
        sql += QStringLiteral(" WHERE 1=1 %1 ORDER BY %2 DESC").arg(EkSart, BlKodu);
    else if (prior)
        sql += QStringLiteral(" WHERE %1<%2 %3").arg(BlKodu).arg(K).arg(EkSart) + QStringLiteral(" ORDER BY ") + BlKodu +
               QStringLiteral(" DESC");
    else
        sql += QStringLiteral(" WHERE %1>%2 %3").arg(BlKodu).arg(K).arg(EkSart) + QStringLiteral(" ORDER BY ") + BlKodu;
    const qint64 key = SQLCalistir1(Ds.AdConnection(), sql, 0).toLongLong();
    if (key > 0)
        DataSetAcInt(Ds, {key});
    else if (prior)
        MesajBilgi(ilk, MesajTipi, BtnPrior);
    else
        MesajBilgi(son, MesajTipi, BtnNext);
}

void TZtGenelCmp::DsKayitSil(TZtAdQuery& Ds, TZtAdConnection& ConDB1, TZtAdConnection* ConDB2,
                             QStringList& SQLListDB1, QStringList* SQLListDB2) {
    try {
        BusyCursor busy;
        SQLCalistirScr(ConDB1, {&SQLListDB1}, false, QStringLiteral(";"));
        if (ConDB2 && SQLListDB2) SQLCalistirScr(*ConDB2, {SQLListDB2}, false, QStringLiteral(";"));
        TrsCommit(ConDB1);
        if (ConDB2) TrsCommit(*ConDB2);
    } catch (const db::SilentAbort&) {
        TrsRollBack(ConDB1);
        if (ConDB2) TrsRollBack(*ConDB2);
        throw;
    } catch (const std::exception& e) {
        TrsRollBack(ConDB1);
        if (ConDB2) TrsRollBack(*ConDB2);
        const auto* de = dynamic_cast<const db::Error*>(&e);
        throw db::Error(de ? de->message() : QString::fromLocal8Bit(e.what()));
    }
    Ds.close();
}

void TZtGenelCmp::DetayDsTemizle(db::DataSet& Ds, bool SoruSorChange) {
    if (SoruSorChange) SoruSor = false;
    try {
        Ds.first();
        while (!Ds.isEmpty()) Ds.remove();
    } catch (...) {
        if (SoruSorChange) SoruSor = true;
        throw;
    }
    if (SoruSorChange) SoruSor = true;
}

void TZtGenelCmp::EmptyTempTable(TZtAdConnection& Connection, const QString& TableName, qint64 UserId) {
    if (UserId <= 0) return;
    const QString sql = DatabaseType == dbtSQLServer
                            ? QStringLiteral("DROP TABLE %1%2").arg(TableName, GetTableSuffix(UserId))
                            : QStringLiteral("DELETE FROM %1 WHERE USERID=%2").arg(TableName).arg(UserId);
    SQLCalistir1(Connection, sql, QVariant());
}

void TZtGenelCmp::AssignDsRecord(const db::DataSet& Source, db::DataSet& Target, const QStringList& Excluded) {
    const db::DataSetState s = Target.state();
    if (s != db::DataSetState::Edit && s != db::DataSetState::Insert && s != db::DataSetState::SetKey) return;
    for (int i = 0; i < Source.fieldCount(); ++i) {
        const db::Field& f = Source.field(i);
        if (excluded(Excluded, f.name())) continue;
        db::Field* t = Target.findField(f.name());
        if (!t || t->readOnly) continue;
        if (t->dataType() == db::FieldType::Timestamp) {
            const QDateTime v = f.asDateTime();
            if (v.isValid() && v.date() > QDate(1899, 12, 30)) t->setValue(v);
        } else {
            t->setValue(f.value());
        }
    }
}

db::DataSet* TZtGenelCmp::DataSetClone(db::DataSet& Source, db::DataSet* Target, const TDsCloneFilter& Filter,
                                       const TDsCloneAfterAppend& AfterAppend, const QStringList& Excluded,
                                       bool Post, bool AllRecords) {
    std::unique_ptr<db::MemDataSet> made;
    if (!Target) {
        made = std::make_unique<db::MemDataSet>();
        made->copyStructure(Source);
        for (const QString& n : Excluded)
            if (made->findField(n)) made->removeField(n);
        Target = made.get();
    }
    Source.disableControls();
    Target->disableControls();
    try {
        if (!Target->active()) Target->open();
        if (AllRecords) {
            const db::Bookmark here = Source.bookmark();
            for (Source.first(); !Source.eof(); Source.next()) {
                bool accept = true;
                if (Filter) Filter(accept, Source);
                if (!accept) continue;
                Target->append();
                AssignDsRecord(Source, *Target, Excluded);
                if (AfterAppend) AfterAppend(*Target);
                Target->post();
            }
            Target->first();
            if (Source.bookmarkValid(here)) Source.gotoBookmark(here);
        } else {
            const db::DataSetState s = Target->state();
            if (s != db::DataSetState::Edit && s != db::DataSetState::Insert && s != db::DataSetState::SetKey) {
                if (Target->isEmpty())
                    Target->insert();
                else
                    Target->edit();
            }
            AssignDsRecord(Source, *Target, Excluded);
            if (Post) Target->post();
        }
    } catch (...) {
        Source.enableControls();
        Target->enableControls();
        throw;
    }
    Source.enableControls();
    Target->enableControls();
    made.release();
    return Target;
}

void TZtGenelCmp::DuplicateDsRecord(db::DataSet& Ds, const QStringList& Excluded) {
    QVariantList values;
    for (int i = 0; i < Ds.fieldCount(); ++i) values << Ds.field(i).value();
    Ds.append();
    for (int i = 0; i < Ds.fieldCount(); ++i) {
        db::Field& f = Ds.field(i);
        if (!excluded(Excluded, f.name()) && !f.readOnly && f.isData()) f.setValue(values[i]);
    }
}

void TZtGenelCmp::ActiveAssignDsRecord(TZtAdConnection& Connection, db::DataSet& Ds, const QStringList& Excluded,
                                       const QString& Sql) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(Connection, Sql, false);
    Ds.append();
    AssignDsRecord(*q, Ds, Excluded);
}

int TZtGenelCmp::FieldOldValueInt(const db::Field& Field, int Default) {
    const QVariant old = Field.oldValue();
    if (!old.isNull()) return old.toInt();
    return Default == -1 ? Field.asInteger() : 0;
}

void TZtGenelCmp::FieldHassAyarla(const QList<db::Field*>& Fields, const QString& DisplayFormat,
                                  const QString& EditFormat) {
    for (db::Field* f : Fields) {
        if (!f || !f->isNumeric()) continue;
        f->displayFormat = DisplayFormat;
        f->editFormat = EditFormat;
    }
}

void TZtGenelCmp::GetActiveDBField(QObject* /*Sender*/) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    const QVariant field = w->property("DataField");
    if (!field.isValid()) return;
    const QString name = field.toString();
    QGuiApplication::clipboard()->setText(name);
    MesajBilgi(QStringLiteral("Alan Adı : ") + name + QStringLiteral("\r\n") +
                   _(QStringLiteral("Aktif alan adı hafızaya kopyalanmıştır.")),
               MesajTipi, w);
}

bool TZtGenelCmp::IsTerminalSession() {
    // A remote desktop session, or an X display reached over the network.
    if (qEnvironmentVariableIsSet("XRDP_SESSION")) return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    const int colon = display.indexOf(':');
    if (colon > 0 && display.left(colon) != QLatin1String("unix")) return true;
    return qEnvironmentVariableIsSet("SSH_CONNECTION") && !display.isEmpty();
}
