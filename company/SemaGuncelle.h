#pragma once
// The numbered schema steps that an administrator login applies to the
// company-list, year and picture databases. Each database keeps the number of
// its last applied step in the generator VERSION_ID_GEN.
#include <QList>
#include <QString>
#include <QStringList>

class TZtAdConnection;
class TZtGenelCmp;

struct TSemaAdimi {
    int No = 0;
    // One statement a line; "***" alone commits, "***" inside a line is the collation.
    QStringList Satirlar;
};

// The step lists of the three databases.
const QList<TSemaAdimi>& Str_Sirket();
const QList<TSemaAdimi>& Str_Nurv();
const QList<TSemaAdimi>& Str_Resim();
// The procedure lists: schema scripts re-run after a step was applied.
QStringList Proc_Sirket();
QStringList Proc_Nurv();
QStringList Proc_Resim();

struct TSemaSonuc {
    int Onceki = 0;        // the step number read at the start
    int Sonraki = 0;       // the step number recorded at the end
    bool AdimUygulandi = false;
    QStringList Hatalar;   // failures that were reported: "step: statement: message"
};

// Applies the steps above the database's number in order. A statement whose
// failure only says it was applied before counts as applied; any other
// failure is reported, its step is not recorded (the next administrator
// login tries it again) and the later steps wait. After an applied step the
// procedures are re-created and the EXECUTE grants of the year database's
// staff re-applied. Nothing is raised.
TSemaSonuc SemaGuncelle(TZtGenelCmp& Genel, TZtAdConnection& Connection, const QList<TSemaAdimi>& Adimlar,
                        const QStringList& Prosedurler, TZtAdConnection& YilDB);
