#pragma once
// The data names and fields the main window's report component offers
// (FieldList, ParametreList), and the answers of its data and parameter
// events: which dataset stands behind a data name of a running design, and
// the value of the transport list's footer parameter.
//
// A field line: group | group caption | data name | data caption | field |
// field caption | ("//" lines are comments, blank lines part the blocks).
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace db {
class DataSet;
}
namespace rapor {
class TZtRapor;
}

namespace ozelrapor {

struct RaporVeriSeti {
    QString Grup, GrupBaslik, Ad, Baslik;
    QStringList Alanlar;   // the active fields, in list order
    QStringList Kapali;    // fields listed but switched off ("//" lines)
};
// The data names of the field list, in list order.
const QList<RaporVeriSeti>& RaporVeriSetleri();
QStringList RaporAlanListesi();
QStringList RaporParametreListesi();

// The dataset behind DataStr (exact, case-sensitive); stays null for an
// unknown name or a closed owner. Module datasets through the modules'
// registry, form datasets through the open forms' registry.
void ZtRapor1GetDataSet(rapor::TZtRapor& Sender, const QString& DataStr, db::DataSet*& Gdataset);
// Only "NAKLIYEALTBILGI" while the transport list is shown: a blank and the
// text of its footer memo; the value stays as passed otherwise.
void ZtRapor1GetParam(rapor::TZtRapor& Sender, QObject*& Component, const QString& ParamStr, QString& GValue);

} // namespace ozelrapor
