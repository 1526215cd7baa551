#pragma once
// The report component's script engine: compiles and starts the script of a
// design run, keeps the procedures the run calls (ReportBeforePrint,
// StartScript, EndScript), offers scripts GetDataSet and Query, and makes,
// opens and frees the dynamic datasets of sub-detail bands.
//
// Every Query and every dynamic dataset runs in a read-only transaction of
// its own, so a design's script or SQL cannot change the database.
#include "reporting/engine/RaporArayuzleri.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TZtAdConnection;
class TZtAdQuery;
namespace db {
class Transaction;
}
namespace pscript {
class Engine;
struct Routine;
} // namespace pscript
namespace betik {
class RaporBaglami;
}

namespace rapor {

class TZtRaporBetik : public IRaporBetik {
public:
    TZtRaporBetik();
    ~TZtRaporBetik() override;

    bool CompileScript(TZtRapor& Rapor, const QString& ScriptStr) override;
    bool HasProc(const QString& Name) const override;
    void StartScript() override;
    void EndScript() override;
    void ReportBeforePrint(report::PageReport* Report, bool& Go) override;
    db::DataSet* DynamicDatasetAdd(TZtRapor& Rapor, const QString& ADb, const QString& AName, const QString& ASql,
                                   const QString& AMasterTable) override;
    db::DataSet* DynamicDatasetOpen(TZtRapor& Rapor, const QString& ADb, const QString& AName, const QString& ASql,
                                    const QString& AMasterTable) override;
    db::DataSet* DynamicDatasetFind(const QString& AName) override;
    void DynamicDatasetListClear() override;
    void Kuruldu() override;

    // Published to scripts as GetDataSet and Query.
    db::DataSet* InternalGetDataSet(const QString& DataStr);
    db::DataSet* InternalQuery(const QString& Sql, const QString& ConnectionName);

    // The engine's hooks.
    void PSScriptCompImport();
    void PSScriptExecImport();
    void PSScriptCompile();
    void PSScriptExecute();

    pscript::Engine& PSScript() { return *engine_; }
    int DynamicDatasetCount() const { return static_cast<int>(DynamicDatasetList.size()); }

    // Connections by name for Query ("Lumora_DB" ...); the main window fills it.
    static inline std::function<TZtAdConnection*(const QString& Name)> BaglantiBul;
    // Whether a report script may touch a path: the program folder, the data
    // folder and the per-user temporary folder, after resolving ".." and links.
    static bool YolIzinli(const QString& Path, const QStringList& Klasorler);

private:
    struct Sorgu; // a query in a read-only transaction of its own
    std::unique_ptr<Sorgu> newQuery(TZtAdConnection& c);
    void callProc(const pscript::Routine* r, const QString& name);
    void report(const QString& text);

    std::unique_ptr<pscript::Engine> engine_;
    std::unique_ptr<betik::RaporBaglami> baglam_; // the report's objects for scripts
    TZtRapor* rapor_ = nullptr; // the component of the compiled script
    const pscript::Routine* FReportBeforePrint = nullptr;
    const pscript::Routine* FStartScript = nullptr;
    const pscript::Routine* FEndScript = nullptr;
    std::vector<std::unique_ptr<Sorgu>> DynamicDatasetList;
};

// Registers the engine on the report component's interface.
void RaporBetikKaydet();

} // namespace rapor
