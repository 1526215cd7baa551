#pragma once
// The report component: the report list files and their lookups (default
// report, printer, copies), the designers it routes a file to, the print lock,
// the field and parameter vocabulary and the events through which the host
// resolves data names, parameters, printers and copies.
#include "reporting/engine/RaporArayuzleri.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <vector>

class QPrinter;
class TZtAdConnection;
class TZtGenelCmp;

namespace report {
class CompositeReport;
class PageReport;
struct ReportItem;
} // namespace report

namespace rapor {

class TDizaynPreviewF;

class TZtRapor {
public:
    using TGetDataSetEvent = std::function<void(TZtRapor& Sender, const QString& DataStr, db::DataSet*& Gdataset)>;
    using TGetParamEvent =
        std::function<void(TZtRapor& Sender, QObject*& Component, const QString& ParamStr, QString& GValue)>;
    using TGetPrinterIndexEvent = std::function<void(TZtRapor& Sender, int& PrnIndex)>;
    using TGetPrinterCopies = std::function<void(TZtRapor& Sender, int& Copies)>;
    // The memo control of the design; the host may set its "Lines".
    using TGetSQLContent = std::function<void(TZtRapor& Sender, TRaporNesnesi& QrMemoComponent)>;
    using TGetMailAdres = std::function<void(TZtRapor& Sender, QString& MailAdress)>;
    using TGetSettingFileEvent = std::function<void(TZtRapor& Sender, QString& Filename)>;
    // The report, or the composite of several.
    using TBeforeReportPrint =
        std::function<void(TZtRapor& Sender, report::PageReport* Report, report::CompositeReport* Composite)>;
    using TsLabelPrint = std::function<void(TZtRapor& Sender, report::ReportItem& Label, QString& Value)>;
    using TScriptCompImport = std::function<void(TZtRapor& Sender, QObject* x)>;
    using TScriptExecImport = std::function<void(TZtRapor& Sender, QObject* se, QObject* x)>;

    TZtRapor();
    ~TZtRapor();
    TZtRapor(const TZtRapor&) = delete;
    TZtRapor& operator=(const TZtRapor&) = delete;

    // ---- published
    QStringList FieldList;
    QStringList ParametreList;
    QString Hassasiyet;
    TGetDataSetEvent OnGetDataSet;
    TGetParamEvent OnGetParam;
    TGetPrinterIndexEvent OnGetPrinterIndex;
    TGetPrinterCopies OnGetPrinterCopies;
    TGetSQLContent OnGetSQLContent;
    TGetMailAdres OnGetMailAdress;
    TBeforeReportPrint OnBeforeReportPrint;
    TsLabelPrint OnLabelPrint;
    TBeforeReportPrint OnAfterReportPrint;
    TScriptCompImport OnScriptCompImport;
    TScriptExecImport OnScriptExecImport;
    bool ScriptCompile = true;

    int PrinterPageCount() const { return FPrinterPageCount; }
    void SetPrinterPageCount(int n) { FPrinterPageCount = n; }

    // ---- public fields
    bool SunucuSistemi = false;
    TZtGenelCmp* ZtGenel = nullptr;
    QString DefaultSaveFileName;
    QString DefaultSaveDialogFileName;
    QString PrintingReportFile;
    QString PrintingReportSettingFile;
    IDBDosyaDeposu* ZtDBDosya = nullptr;
    QString ZtDbDosyaProgramTanimi;
    QString MailStorageFileName;
    // Numbered connections and file stores (from 1) of dynamic datasets and
    // store pictures; a host that has them fills them.
    std::vector<TZtAdConnection*> ZtDbConnAllComp;
    QStringList ZtDbConnAllName;
    std::vector<IDBDosyaDeposu*> ZtDbDosyaAllComp;
    QStringList ZtDbDosyaAllName;
    void SetAllDbConn(const std::vector<TZtAdConnection*>& Conns, const QStringList& Names);
    void SetAllDbDosya(const std::vector<IDBDosyaDeposu*>& Stores, const QStringList& Names);

    // ---- report list file lookups
    QString DefRaporBul(const QString& Dosya, const QString& Varsayilan, bool Dizayn);
    int DefPrinterBul(const QString& Dosya);
    int DefKopyaBul(const QString& Dosya);
    QString RaporSec(const QString& Dosya, const QString& Varsayilan);
    void Ayarla(const QString& Dosya, const QString& Varsayilan, bool aTasarimYapabilsin);

    // ---- runs: each makes a run-time report form for one run
    void Print(const QString& Dosya, int PrnIndex = -1);
    void Preview(const QString& Dosya, int PrnIndex = -1);
    void EMail(const QString& Dosya, const QString& APDFFileName);
    void Pdf(const QString& Dosya);
    void Txt(const QString& Dosya);
    void Qrp(const QString& Dosya);
    // AExportType: a run kind ("PDF", "QRP", ...); AExportFile the output.
    void ExportReport(const QString& AZrpFileName, const QString& AExportFile, const QString& AExportType);
    // Previews a saved prepared report.
    void OpenQrp(const QString& Dosya);
    // The program's printer (the main window's); null: each run its own.
    QPrinter* Yazici = nullptr;

    // ---- inspection of a design file
    // Whether the design has a text-mode report (any page name).
    bool IsFileZReport(const QString& RFileName);
    // The last text-mode report's height in lines less its column header; 0 without one.
    int GetDetailCount(const QString& Dosya);
    bool GetHasDetailHeader(const QString& Dosya);
    // The size of the first data-bound picture of a design; (0, 0) without one.
    QSize GetQrDBImageSize(const QString& Dosya);
    // A memo whose text, its "." read as line breaks, has the line
    // "Command=getpropvalue" then a form class, a component and a property:
    // when the active form is of that class, the property's text of that
    // component is added to the memo as a line. Errors are swallowed.
    void GetFormPropValue(TRaporNesnesi& aQRMemo);

    // ---- design
    void Dizayn(const QString& Dosya);
    // The designer open in this process, null otherwise.
    IRaporDizayner* DizaynForm() const { return FDizaynForm; }

    // A "database:" name fetched to the per-user temporary folder; other names
    // as they are (also when the store is absent or has no such file).
    QString VeritabaniDosyasi(const QString& Dosya);

    // ---- host events, called by the run
    void DoGetDataSet(const QString& DataStr, db::DataSet*& Gdataset);
    void DoGetParam(QObject*& Component, const QString& ParamStr, QString& GValue);
    void DoGetPrinter(int& PrnIndex);
    void DoGetPrinterCopies(int& Copies);
    void DoGetSqlContent(TRaporNesnesi& QrMemo);
    void DoGetMailAdress(QString& MailAdress);
    void DoBeforeReportPrint(report::PageReport* Report, report::CompositeReport* Composite = nullptr);
    void DoAfterReportPrint(report::PageReport* Report, report::CompositeReport* Composite = nullptr);
    void DoLabelPrint(report::ReportItem& Label, QString& Value);

    // The report-script engine; null while none is registered.
    IRaporBetik* PSScript() const { return FScript.get(); }
    // ---- report scripts and dynamic datasets, through the script engine.
    // Without one no script runs (CompileScript false unless ScriptCompile is
    // off) and there are no dynamic datasets (null).
    bool CompileScript(const QString& ScriptStr);
    db::DataSet* InternalGetDataSet(const QString& DataStr);
    db::DataSet* InternalQuery(const QString& Sql, const QString& ConnectionName);
    void PSScriptCompImport();
    void PSScriptExecImport();
    void PSScriptCompile();
    void PSScriptExecute();
    db::DataSet* DynamicDatasetAdd(const QString& ADb, const QString& AName, const QString& ASql,
                                   const QString& AMasterTable);
    db::DataSet* DynamicDatasetOpen(const QString& ADb, const QString& AName, const QString& ASql,
                                    const QString& AMasterTable);
    db::DataSet* DynamicDatasetFind(const QString& AName);
    void DynamicDatasetListClear();
    // The run-time report form of the run in progress; null between runs.
    TDizaynPreviewF* CalisanForm = nullptr;

    // The lock that serialises the runs reaching a printer or a file.
    std::recursive_mutex& PrintLock() { return FPrintCriticalSection; }

    // A message of the component (caption "Bilgi" unless given); tests replace it.
    void Mesaj(const QString& Metin, const QString& Baslik = {});
    static inline std::function<void(const QString& Metin, const QString& Baslik)> MesajGoster;
    // The screen's forms, the active one first, then the forms under it (each
    // window's parent), then the other visible windows, then the hidden ones.
    static QList<QWidget*> EkranFormlari();
    // The forms searched for "#Form.Component" parameters and by the designer
    // (default: EkranFormlari).
    static inline std::function<QList<QWidget*>()> Formlar;
    QString _(const QString& s) const;

private:
    void run(const QString& Dosya, const QString& Kind, int PrnIndex, bool Lock, const QString& Pdf = {});
    IRaporDizayner* FDizaynForm = nullptr;
    std::unique_ptr<ISablonDizayner> FSablonDizayner;
    std::unique_ptr<IRaporBetik> FScript;
    int FPrinterPageCount = 0;
    TGetSettingFileEvent FOnGetSettingFile; // declared, never called
    std::recursive_mutex FPrintCriticalSection;
};

} // namespace rapor
