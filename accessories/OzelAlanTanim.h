#pragma once
// The rules of the custom-field definitions: the two definition datasets of
// a module, the columns that each definition owns in the module table (and in
// the further tables that carry the same columns), and the commit of every
// change with its DDL in the owner's transaction.
#include "core/data/ZtAdQuery.h"

#include "platform/db/Field.h"

#include <QString>
#include <QVariant>
#include <QStringList>
#include <memory>

class TZtAdConnection;
class TZtGenelCmp;
class TZtEvaluator;
namespace db {
class Connection;
class DataSet;
class Transaction;
}

namespace ozelalan {
// "OZELALANTANIM_" + key.
QString KolonAdi(qint64 Key);
// The column type of a field type; a blank collation reads PXW_TURK.
QString KolonTipi(int VeriTipi, int Uzunluk, const QString& Collation);
// Types 1, 7 and 8 carry a length.
inline bool Uzunluklu(int VeriTipi) { return VeriTipi == 1 || VeriTipi == 7 || VeriTipi == 8; }
QString EkleSQL(const QString& Table, qint64 Key, int VeriTipi, int Uzunluk, const QString& Collation);
QString GenisletSQL(const QString& Table, qint64 Key, int Uzunluk);
QString DusurSQL(const QString& Table, qint64 Key);
// The evaluator functions the options editor offers first.
const QStringList& FonksiyonListesi();

// A value the options of a field may refer to: another field's control.
struct Degisken {
    QString Ad;
    QVariant Deger;
    db::FieldType Tip = db::FieldType::String;
};
// The items of an options text: plain lines, CODE=ADDITEM(...) lines through
// the evaluator and CODE=QUERY(...) lines, whose statement runs in a
// read-only transaction of Connection (a failing one adds nothing). An
// evaluation error ends the list with the items found so far.
QStringList Secenekler(const QString& Text, TZtEvaluator& Ev, const QList<Degisken>& Vars, db::Connection* Connection);

// The report field list of a module: the module's custom-field lines of the
// given tables are replaced by one line per active field and group.
void OzelAlanRaporListesiGuncelle(QStringList& List, const QString& ModulKodu, const QStringList& Groups,
                                  const QStringList& Tables, db::DataSet& QueryGrup, db::DataSet& QueryAlan);
// The transport modules' custom fields in a report field list, from the
// definitions of Connection: the drivers, the shipments (list and card) and
// the expenses, each rewrite on its own; one that fails leaves its lines as
// they were.
void NakliyeRaporAlanlari(QStringList& List, TZtAdConnection& Connection);
} // namespace ozelalan

// Registers with the general data module the transport fields' refresh of the
// main window's report field list, run each time the year database connects.
void OzelAlanRaporlariKaydet();

// One entry of the options editor's completion list.
struct TOzelAlanTamamlama {
    QString Ekle;  // inserted text
    QString Gorunen; // shown text
};

class TOzelAlanAyarVeri {
public:
    TOzelAlanAyarVeri();
    virtual ~TOzelAlanAyarVeri();
    TOzelAlanAyarVeri(const TOzelAlanAyarVeri&) = delete;
    TOzelAlanAyarVeri& operator=(const TOzelAlanAyarVeri&) = delete;

    // The three queries on the owner's connection and transaction.
    void Bagla(TZtAdConnection& Connection, db::Transaction* Transaction = nullptr);

    bool OzelIslem = false;
    QString ModulKodu;
    db::DataSet* FDataSet = nullptr;
    bool DegisiklikVar = false;
    TZtGenelCmp* ZtGenel = nullptr;
    QStringList OtherTable;
    bool CokSecimliSil = false;

    std::unique_ptr<TZtAdQuery> OzelAlanGrup_Ds, OzelAlanTanim_Ds, ADQuery1;

    // Opens the categories of the module (hidden ones too in programmatic use).
    void KategorileriAc();
    bool TanimLocate(const QString& TanimAdi);
    void CreateField();
    QString MesajDilKontrol(const QString& Msg) const;
    QString Collation() const;
    // The options editor's completion list and highlighted keywords.
    QList<TOzelAlanTamamlama> TamamlamaListesi();
    QStringList AnahtarKelimeler();
    // "Örnek": the definition in edit with the sample number format.
    void OrnekFormat();
    // "Aktar" of the options editor.
    void SecenekleriAktar(const QString& Text);

protected:
    // The form is on the screen: the deletes ask their questions.
    virtual bool FormGorunur() const { return false; }

private:
    TZtAdConnection& conn() const;
    void tanimlariAc();
    void kategoriyiDuzenle();
    void commit(TZtAdQuery& Ds);
    void alanKaldir(const QString& Name);
    void tanimBeforePost();
    void tanimBeforeDelete();
    void grupBeforePost();
    void grupBeforeDelete();
    void grupBeforeCancel();
    TZtAdConnection* conn_ = nullptr;
};
