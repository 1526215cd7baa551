#pragma once
// The general script host: compiles a script of declarations and routines
// after its own directives ({$FilePath}, {$fileexists(...)}, {$CompFinder
// form, component, class[, variable]}), gives it the host's variables, the
// widget, data and list classes and the host's function library, and keeps
// the program loaded so that its procedures can be called by name: as event
// handlers, from timers, through the host's message window and as message
// receivers between hosts. Hosts share one key/value store and one log window.
//
// The message window is a plain QObject in a process table of handles:
// SendMessage and PostMessage reach only windows of that table. Posted calls,
// timers and freeing the base component go through the event loop and never
// reach a destroyed host.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TZtGenelCmp;
struct QMetaObject;
namespace pscript {
class Engine;
struct Value;
struct Routine;
} // namespace pscript

namespace zps {

enum TVType { VtObject, VtString, VtInteger, VtInt64, VtExtended, VtPointer };

struct TVariable {
    QString Name;
    TVType VariableType = VtString;
    QVariant DefValue;
    QPointer<QObject> DefValueObject;
    QString ObjectClassName;
    void* Data = nullptr;
    quint8 PointerDataType = 0;
};

enum TPSOpT { opConst, opVar, opProcedure, opFunction, opType };
struct TPSOperation {
    TPSOpT OpType = opConst;
    QString ConstName, ConstType, FClassName, VarName, VarType, MethodName, MethodParams, ResultType;
};

struct TZtFormVariable {
    QString FullText, FormName, CompName, VarName, CompClassName;
    int ID = 0;
};

struct TGlobalStore {
    QVariant StoreKey, StoreValue;
    QPointer<QObject> StoreObject;
};

struct TCompileResult {
    bool Compile = false;
    QString HataMsg;
    quint32 Pos = 0, Row = 0, Col = 0;
};

class TZtScriptPencere;

class TZtPascalScript : public QObject {
public:
    explicit TZtPascalScript(QObject* owner = nullptr);
    ~TZtPascalScript() override;

    std::function<void(TZtPascalScript& Sender, pscript::Engine& Compiler)> OnScriptCompImport;
    std::function<void(TZtPascalScript& Sender, pscript::Engine& Executer)> OnScriptExecImport;
    std::function<void(const QString& AExceptText)> OnException;
    std::function<void(int AValue)> WMessage;

    // The engine of the current program: every Compile starts a new one, so
    // what the last program issued or left goes with it.
    pscript::Engine& PSScript() { return *engine_; }
    bool RegisterAllClass = false;
    bool DebugMode = false;
    QStringList AllClassListHash;
    void SetAllClassListHash(const QStringList& l) { AllClassListHash = l; }
    QString UniqueID() const { return FUniqueID; }
    void SetUniqueID(const QString& v);
    // Classes exposed besides the standard ones (by their meta-object).
    QList<const QMetaObject*> RegisterClassList;
    const std::vector<std::unique_ptr<TPSOperation>>& OperationList() const { return FOperationList; }
    const std::vector<std::unique_ptr<TZtFormVariable>>& ZtFormVariableList() const { return FZtFormVariableList; }
    const std::vector<std::unique_ptr<TVariable>>& VariableList() const { return FVariableList; }
    TZtGenelCmp* ZtGenel() const { return FZtGenel; }
    QObject* BaseComponent() const { return FBaseComponent; }
    // The message window's number in the process table.
    int Handle() const;

    void SetComponent(TZtGenelCmp* AZtGenel, QObject* ABaseComponent);
    TCompileResult Compile(const QString& AScript);
    TVariable* AddVariable(const QString& AName, TVType AType, const QVariant& ADefValue);
    TVariable* AddVariableObject(const QString& AName, const QString& AObjectClassName, QObject* ADefValue);
    TVariable* AddVariablePointer(const QString& AName, void* AData, quint8 APointerDataType);
    void ClearVariable();
    void DefaultVaraibleYukle();
    QObject* ComponentToGlobalVariable(QObject* AComponent, const QString& ACompName);
    void AddLogScr(const QString& ALogType, const QString& ALogMsg);

    // Calls into the program (also script-callable).
    void SetEventMethod(QObject* AObject, const QString& AEventName, const QString& AMethod);
    bool ExecNotifyEvent(QObject* AObject, const QString& AMethodName);
    // Calls the program's procedure of that name; false when it has none or it failed.
    bool CallProc(const QString& AName, std::vector<pscript::Value> AArgs, pscript::Value* AResult = nullptr);
    bool HasProc(const QString& AName) const;
    void ExecTimerEvent(int AInterval, const QString& AEventName);
    void PostMessageCalcEvent(const QString& AEventName, QObject* ASender);
    void FreeMessageBaseComponent();
    int SendScriptMessage(const QString& AReceiverClassName, const QString& AMessage, qint64 AParam, QObject* AObject);

    // The store shared by all hosts.
    static bool GlobalStoreExists(const QVariant& AKey);
    static QVariant GlobalStoreGetValue(const QVariant& AKey);
    static QObject* GlobalStoreGetObject(const QVariant& AKey);
    static bool GlobalStoreDelete(const QVariant& AKey);
    static int GlobalStoreAdd(const QVariant& AKey, const QVariant& AValue, QObject* AObject);
    static void GlobalStoreClear();
    static int GlobalStoreCount();
    // The hosts alive now, in creation order.
    static QList<TZtPascalScript*> Hosts();

    // Whether the script may touch a path: below the program, data and
    // temporary folders, links resolved ({$fileexists} too).
    bool YolIzinli(const QString& Path) const;
    // Starting programs (ShellExec, ShellExecAndWait and their second forms)
    // is off unless the company's setting lists the programs a script may
    // start (absolute paths); the login fills this from the setting.
    static inline QStringList IzinliProgramlar;
    // The resolved program is one of the list.
    static bool ProgramIzinli(const QString& FileName);

    // Message 5142 as the window takes it (1 frees the base component,
    // 2 runs a posted call, 3 calls WMessage); the other messages give 0.
    static constexpr unsigned ScriptMessageNo = 5142;
    // A message to a window of the process table; 0 when the handle is not one.
    static qint64 SendMessageTo(qint64 AHandle, unsigned AMsg, qint64 AWParam, qint64 ALParam);
    static qint64 PostMessageTo(qint64 AHandle, unsigned AMsg, qint64 AWParam, qint64 ALParam);

private:
    friend class TZtScriptPencere;
    friend struct Kutuphane;
    void PSScriptCompImport(pscript::Engine& e);
    void RegisterLibrary(pscript::Engine& e);
    void declareVariables(pscript::Engine& e);
    void setVariables(pscript::Engine& e);
    void storeBackPointers(pscript::Engine& e);
    QString applyDirectives(const QString& AScript);
    bool runGuarded(const std::function<bool()>& f);
    void handleMessage(qint64 wParam, qint64 lParam);
    void fillOperations(pscript::Engine& e);
    void convertClassList();

    std::unique_ptr<pscript::Engine> engine_;
    TZtGenelCmp* FZtGenel = nullptr;
    QPointer<QObject> FBaseComponent;
    QString FUniqueID;
    TZtScriptPencere* FHWnd = nullptr;
    const pscript::Routine* ScriptMessage = nullptr;
    std::vector<std::unique_ptr<TVariable>> FDefVariableList, FVariableList;
    std::vector<std::unique_ptr<TPSOperation>> FOperationList;
    std::vector<std::unique_ptr<TZtFormVariable>> FZtFormVariableList;
    std::vector<QString> usedTypes_;
    struct Kutu; // handles the library issues to scripts
    std::unique_ptr<Kutu> kutu_;
};

} // namespace zps
