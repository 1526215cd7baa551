#pragma once
// What the update program applies: the update steps of the three kinds of
// database, each recorded by a marker column of TEMPUPDATE, and the texts of
// procedure blocks that re-create the procedures at every visit.
#include "company/SemaGuncelle.h"

#include <QList>
#include <QString>
#include <QStringList>

class TZtAdConnection;

namespace dbupd {

// The kinds of database; the numbers are the step runner's.
enum TVeritabaniTuru { vtSirket = 0, vtYil = 1, vtResim = 2 };

// The steps, in the order they are applied.
const TSemaAdimi& RichSIRKET70201();
// The members' company-list reads move to the views of their own rows.
const TSemaAdimi& SirketUyeOkumasi();
// The programs a company's scripts may start.
const TSemaAdimi& SirketBetikProgramlari();
const QList<TSemaAdimi>& YilAdimlari();  // UPDATE60206 … UPDATE70204, UPDATE70206 (search indexes), UPDATE70207 (code indexes), UPDATE70208 (stock report procedures), UPDATE70209 (explanation keys), UPDATE70212 (instalment plans), UPDATE70213 (date indexes), UPDATE70214 (slip numbers), UPDATE70219 (carry-over index), UPDATE70218 (production tag index), UPDATE70220 (e-document optional fields), UPDATE70221 (address book), UPDATE70222 (e-despatch users), UPDATE70223 (integrator passwords sealed), UPDATE70224 (service slips), UPDATE70225 (transport slips)
const TSemaAdimi& RichRESIM70201();
// Held with the others and not applied: the login applies the same statements.
const TSemaAdimi& RichUPD70205();
// The steps of a kind.
QList<TSemaAdimi> Adimlar(TVeritabaniTuru Tur);

// The markers a database of the kind carries when it is current.
QStringList Isaretler(TVeritabaniTuru Tur);

// The texts of procedure blocks: each item is lines where "|*" opens a block
// and "*|" closes it. They are made from the schema scripts that the login
// re-runs, one block a statement.
QStringList StrSirket_Proc_FB();
QStringList StrAna_Proc_FB();
QStringList StrResim_Proc_FB();
QStringList ProsedurMetinleri(TVeritabaniTuru Tur);
// One text of blocks from a script: each statement as the script runner
// splits it (SET TERM included) between "|*" and "*|".
QString BlokMetni(const QString& Script);

// Changes a column's type through a new column: add Column + "2", copy, check
// every row copied with its value equal, drop keys and indexes on the old
// column, drop it, rename the new one. NotNull and Anahtar (primary key)
// come after the rename. Nothing is dropped until the copy is verified; on
// any failure the old column keeps its values and db::Error is raised. A
// column already of the type only gets NotNull and the key; a missing table
// or column is left alone.
void SutunTuruDegistir(TZtAdConnection& C, const QString& Tablo, const QString& Sutun, const QString& Tur,
                       bool NotNull = false, bool Anahtar = false);
// Widens a text column to Uzunluk characters; a column already as wide, a
// missing table or column is left alone.
// The key file the integrator passwords are sealed under (beside the company
// list); set before the year steps run.
QString& SifreAnahtarDosyasi();
void SutunGenislet(TZtAdConnection& C, const QString& Tablo, const QString& Sutun, int Uzunluk,
                   const QString& KarakterSeti = {});

} // namespace dbupd
