#pragma once
// A run of consecutive serial numbers for one stock item: the typed serial
// number's last four characters are the first number, the rest the prefix.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
}

namespace toplusn {

// The serial-row dataset the bulk entry writes into when an account is
// preset (a document's serial lines); the caller sets it before the form.
extern db::DataSet* SeriNoHedef;

// The serial numbers of the run; a non-empty result is the message that
// refuses it (nothing was made).
QString Uret(const QString& SeriNo, int Miktar, QStringList& SeriNolar);

struct Alanlar {
    QString AnaSeriNo, Markasi, Modeli, OzelKodu, Aciklama;
    double Donusum = 0;
    QString CariKodu, StokKodu, StokAdi, IsTuru;
};

// A row per serial number appended to Hedef and posted; the special code
// and the description only when not empty.
void HedefeEkle(db::DataSet& Hedef, const QStringList& SeriNolar, const Alanlar& A);
// The rows into D_Stok->SeriNo_Ds in one transaction: all or none. Ilerle
// hears each posted row. An error rolls back, reloads the dataset and
// reaches the caller.
void SeriNoIsle(const QStringList& SeriNolar, const Alanlar& A, const std::function<void()>& Ilerle = {});

} // namespace toplusn
