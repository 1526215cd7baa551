#pragma once
// The class recorder: describes QObject and gadget classes by their
// meta-object (own properties in order, invokable methods and public slots,
// Q_ENUM enumerations and Q_FLAG sets) in the class-description model and
// registers them, their parents and the classes their members use with a
// script engine. Every property is served by one generic reader and one
// generic writer that get the member's name. It also declares the recorder's
// fixed constants and types (cursors, message boxes, dialog options).
//
// Our engine binds at registration, so the compile-time and run-time
// registrations are one step; the run-time entries remain for the host.
#include "reporting/script/ZtPsClassesU.h"

#include <QStringList>

namespace pscript {
class Engine;
}

namespace zps {

// Asked before every generic member read (mode 1) or write (mode 0); unset here.
using TRecorderAccessHook = std::function<void(int Mode, QObject* Obj, bool& Allowed, const QString& Member)>;
inline TRecorderAccessHook RecorderAccessHook;

void RecorderRegisterCompile(pscript::Engine& e, const QStringList& AClassHashList, bool ADebug);
void RecorderRegisterExec(pscript::Engine& e, const QStringList& AClassHashList, bool ADebug);
void RecorderBaseDeclarations(pscript::Engine& e);
// Registers the class with its parents and what its members use; the script class.
const pscript::ClassDesc* RecorderCompileClass(pscript::Engine& e, TClass AClass, bool AGlobal);
const pscript::ClassDesc* RecorderExecClass(pscript::Engine& e, TClass AClass, bool AGlobal);
void RecorderRegisterDataTypes(pscript::Engine& e);
TClassInfo* RecorderDescribeClass(TClass AClass, bool AGlobal);
TClassInfo* RecorderFindClassInfo(TClass AClass);
TZtClass* RecorderFindZtClass(TClass AClass);
TZtClass* RecorderFindZtClassByHash(quint32 AHash);
void RecorderAddZtClasses(const QList<TClass>& AClasses, bool AGlobal);
// The registries (process-wide): described classes, registered classes, data types.
const std::vector<std::unique_ptr<TClassInfo>>& RecorderClassInfos();
const std::vector<std::unique_ptr<TZtClass>>& RecorderZtClasses();
const std::vector<std::unique_ptr<TDataType>>& RecorderDataTypes();
// The basic type name of a type name: lower-cased, kept only when it is one.
QString RecorderBasicTypeName(const QString& ATypeName);

} // namespace zps
