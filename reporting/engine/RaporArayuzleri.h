#pragma once
// What the report engine needs of higher folders, declared here and
// registered by them at start-up: the report designer and its dialogs, the
// word-processor template engine and its designer, the report-script engine
// with its dynamic datasets, the data dictionary editor, the bulk mailer and
// the store of files kept in the database. While one is unregistered the
// feature it serves is off and says so; the run goes on where it can.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace report {
class PageReport;
}
namespace db {
class DataSet;
}
class QWidget;

namespace rapor {

class TZtRapor;
class TRaporNesnesi;

// The in-process report designer (one at a time).
class IRaporDizayner {
public:
    virtual ~IRaporDizayner() = default;
    // Opens the designer modally on a design file ("database:" names too).
    virtual void Dizayn(TZtRapor& Rapor, const QString& Dosya) = 0;
    // The file of the design being edited; a preview from the designer prints it.
    virtual QString AktifDosya() const = 0;
    // The report (TQuickRep or TZReport) on the designer's stage; null when none.
    virtual TRaporNesnesi* AktifRapor() { return nullptr; }
    // Turns design mode off and on again so that the stage redraws.
    virtual void TasarimYenile() {}
    // The field-dictionary tables the designer hosts for the database editor
    // ("RxT", "RxGrup", "RxTable", "RxField"); null for another name.
    virtual db::DataSet* SozlukTablosu(const QString& /*Ad*/) { return nullptr; }
    // The database editor is up (Hazir) and shows its field grid
    // (AlanlarGorunur): the group and table rows then refill the lists below.
    virtual void SozlukEditoruHazir(bool /*Hazir*/, bool /*AlanlarGorunur*/) {}
};

// The word-processor template designer (one window per program run).
class ISablonDizayner {
public:
    virtual ~ISablonDizayner() = default;
    virtual void Goster(TZtRapor& Rapor, const QString& Dosya) = 0; // shows without waiting
};

// The word-processor template engine: fills a ".doc" or ".odt" template.
class ISablonRapor {
public:
    virtual ~ISablonRapor() = default;
    // Fills Sablon into Cikti through the component's data and parameters;
    // false (after showing the mismatches) when the keys do not match.
    virtual bool Doldur(TZtRapor& Rapor, const QString& Sablon, const QString& Cikti) = 0;
};

// The report-script engine and the dynamic datasets of sub-detail bands.
class IRaporBetik {
public:
    virtual ~IRaporBetik() = default;
    // Compiles and starts a script; false (after its own message) on failure.
    virtual bool CompileScript(TZtRapor& Rapor, const QString& Script) = 0;
    virtual bool HasProc(const QString& Name) const = 0;
    virtual void StartScript() = 0;
    virtual void EndScript() = 0;
    // Go may be cleared to stop the run; Report is null for a text-mode design.
    virtual void ReportBeforePrint(report::PageReport* Report, bool& Go) = 0;
    // A dynamic dataset of a sub-detail band, opened for the current master row.
    virtual db::DataSet* DynamicDatasetAdd(TZtRapor& Rapor, const QString& ADb, const QString& AName,
                                           const QString& ASql, const QString& AMasterTable) = 0;
    virtual db::DataSet* DynamicDatasetOpen(TZtRapor& Rapor, const QString& ADb, const QString& AName,
                                            const QString& ASql, const QString& AMasterTable) = 0;
    virtual db::DataSet* DynamicDatasetFind(const QString& AName) = 0;
    virtual void DynamicDatasetListClear() = 0;
    // What scripts call as GetDataSet and Query; null where the engine has none.
    virtual db::DataSet* InternalGetDataSet(const QString& /*DataStr*/) { return nullptr; }
    virtual db::DataSet* InternalQuery(const QString& /*Sql*/, const QString& /*ConnectionName*/) { return nullptr; }
    // The engine's own hooks around a compile and a run.
    virtual void PSScriptCompImport() {}
    virtual void PSScriptExecImport() {}
    virtual void PSScriptCompile() {}
    virtual void PSScriptExecute() {}
    // The run-time form has built the pages' bands and controls of the run
    // (before StartScript): the script's event handlers can be attached.
    virtual void Kuruldu() {}
};

// The editor of the report data dictionary (FieldList).
class ISozlukEditoru {
public:
    virtual ~ISozlukEditoru() = default;
    virtual void Duzenle(TZtRapor& Rapor, QWidget* Parent) = 0;
    // The report designer's table and field rows: a group and table, or
    // (SadeceAlan) a field of the given table, picked with the designer as
    // host of the dictionary tables; false when cancelled.
    virtual bool DizaynVerisiSec(TZtRapor& /*Rapor*/, IRaporDizayner& /*Host*/, bool /*SadeceAlan*/,
                                 QString& /*Grup*/, QString& /*Tablo*/, QString& /*Alan*/) {
        return false;
    }
    // The label data of a report list: a group and table, or (SadeceAlan) a
    // field of the given table, picked from the dictionary; false when cancelled.
    virtual bool EtiketVerisiSec(TZtRapor& /*Rapor*/, QWidget* /*Parent*/, bool /*SadeceAlan*/, QString& /*Grup*/,
                                 QString& /*Tablo*/, QString& /*Alan*/) {
        return false;
    }
};

// The bulk mailer of the system's mail form.
class ITopluPosta {
public:
    virtual ~ITopluPosta() = default;
    virtual void SetStorageFileName(const QString& Name) = 0;
    // Sends the file to the address through the system's mail form.
    virtual bool Gonder(const QString& Adres, const QString& Konu, const QString& Dosya) = 0;
};

// The store of files kept in the database (table DOSYA).
class IDBDosyaDeposu {
public:
    virtual ~IDBDosyaDeposu() = default;
    // Positions on a link code; false when the store cannot.
    virtual bool FiltreKonumlan(const QString& BaglantiKodu) = 0;
    // Saves the row whose DOSYAADI is Ad to Hedef (unpacking a packed file);
    // false when there is no such row.
    virtual bool DosyaKaydet(const QString& Ad, const QString& Hedef) = 0;
    virtual QStringList Dosyalar() = 0;
    // Stores the file Kaynak into the row of the link code whose DOSYAADI is
    // Ad (packed); false when there is no such row. One transaction: a
    // failure rolls back whole and throws.
    virtual bool DosyaYaz(const QString& /*BaglantiKodu*/, const QString& /*Ad*/, const QString& /*Kaynak*/) {
        return false;
    }
    // The store's record form for a link code, adding, editing and deleting
    // allowed; true with the name of the file the user picked.
    virtual bool KayitFormu(const QString& /*Baslik*/, const QString& /*BaglantiKodu*/, QString& /*Secilen*/) {
        return false;
    }
    // The picture of the stored file with the key; null unless exactly one row has it.
    virtual QImage ResimAl(qint64 /*BlKodu*/) { return {}; }
    // The picture of the link code's first stored file with one of the
    // extensions (".png" ...); null when there is none.
    virtual QImage ResimAl(const QString& /*BagKodu*/, const QStringList& /*Uzantilar*/) { return {}; }
};

// The registrations: each a maker, empty while unregistered.
struct Kayitlar {
    std::function<std::unique_ptr<IRaporDizayner>()> Dizayner;
    std::function<std::unique_ptr<ISablonDizayner>()> SablonDizayner;
    std::function<std::unique_ptr<ISablonRapor>()> SablonRapor;
    std::function<std::unique_ptr<IRaporBetik>()> Betik;
    std::function<std::unique_ptr<ISozlukEditoru>()> SozlukEditoru;
    std::function<std::unique_ptr<ITopluPosta>()> TopluPosta;
};
Kayitlar& Kayit();

} // namespace rapor
