// The script host's function library: the class library's routines, the file
// routines, the general component's routines (forwarded to the host's general
// component) and the host's own routines, each declared by its header text.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/SQLHelper.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikAkis.h"
#include "reporting/script/BetikGrafik.h"
#include "reporting/script/BetikJson.h"
#include "reporting/script/BetikKoleksiyon.h"
#include "reporting/script/BetikKontrol.h"
#include "reporting/script/BetikVeri.h"
#include "reporting/script/ZtPascalScriptKutu.h"
#include "reporting/script/ZtPascalScriptU.h"
#include "reporting/script/ZtPsClassesU.h"
#include "reporting/script/ZtPsHelperU.h"
#include "reporting/script/ZtRaporBetik.h"
#include "ui/forms/AcikFormlar.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <chrono>
#include <cmath>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;
using pscript::VK;

namespace zps {

namespace {

using A = Value* const*;

// Short readers for a native routine's argument array: each converts argument i with the engine's
// own conversion. Nothing here checks i against the argument count, so an index must match the
// parameter order in the header text the routine is registered with.
QString S(A a, int i) { return pscript::toStr(*a[i]); }
qint64 I(A a, int i) { return pscript::toInt(*a[i]); }
long double F(A a, int i) { return pscript::toFloat(*a[i]); }
bool B(A a, int i) { return pscript::toBool(*a[i]); }
Value str(const QString& s) { return Value::fromStr(s); }
Value num(qint64 v) { return Value::fromInt(v); }
Value flt(long double v) { return Value::fromFloat(v); }
Value yes(bool v) { return Value::fromBool(v); }

// Gives the object handle inside a value, or null when the value holds no object. For a freed
// object it calls get() purely for the error that raises, so callers may read h->ptr afterwards
// without testing alive() themselves.
ObjectHandle* nesneH(const Value& v) {
    ObjectHandle* h = v.obj();
    if (h && !h->alive()) h->get(); // a freed object is an error here
    return h;
}
// The handle's pointer is untyped, so the isQObject flag has to be tested before the cast. Script
// objects that are not QObjects, such as TList or TColumn instances, give null here just as nil
// does.
QObject* QO(const Value& v) {
    ObjectHandle* h = nesneH(v);
    return h && h->isQObject ? static_cast<QObject*>(h->ptr) : nullptr;
}
// Null for nil and also for a QObject that is no widget. Callers therefore cannot tell the two
// apart and must treat null as having no control.
QWidget* W(const Value& v) { return qobject_cast<QWidget*>(QO(v)); }
// Tests the script class of a handle, not the C++ type. A null handle answers false, which is why
// callers that accept nil test for it before calling this. The name is upper-cased before it is
// compared.
bool sinifi(const ObjectHandle* h, const char* ad) { return h && h->cls && h->cls->inherits(QString::fromLatin1(ad).toUpper()); }

// Demands a connection: nil fails with the same error as an object of another class, because
// sinifi answers false for a null handle. Use baglantiYa where the script may pass nil.
TZtAdConnection& baglanti(const Value& v) {
    ObjectHandle* h = nesneH(v);
    if (!sinifi(h, "TAdCustomConnection")) pscript::fail(QStringLiteral("Veritabanı bağlantısı bekleniyordu."));
    return *static_cast<TZtAdConnection*>(h->ptr);
}
// Optional form of baglanti: nil becomes a null pointer, while an object of the wrong class still
// raises.
TZtAdConnection* baglantiYa(const Value& v) { return nesneH(v) ? &baglanti(v) : nullptr; }
// Nil gives null and a non-dataset raises, so a caller that needs a dataset has to test the result
// itself, as DataSetClone and CreateField do.
db::DataSet* veri(const Value& v) {
    ObjectHandle* h = nesneH(v);
    if (!h) return nullptr;
    if (!sinifi(h, "TDataSet")) pscript::fail(QStringLiteral("Veri kümesi bekleniyordu."));
    return static_cast<db::DataSet*>(h->ptr);
}
// Narrows a dataset to a query. The dynamic_cast of a null pointer is null, so nil ends in the
// same error as a dataset that is not a query, and the returned reference is always usable.
TZtAdQuery& sorgu(const Value& v) {
    auto* q = dynamic_cast<TZtAdQuery*>(veri(v));
    if (!q) pscript::fail(QStringLiteral("Sorgu bekleniyordu."));
    return *q;
}
// Same contract as veri, for string lists: null for nil, an error for another class. The pointer
// leads to the script object's own list, so changes made through it are seen by the script.
QStringList* liste(const Value& v) {
    ObjectHandle* h = nesneH(v);
    if (!h) return nullptr;
    if (!sinifi(h, "TStrings")) pscript::fail(QStringLiteral("Metin listesi bekleniyordu."));
    return static_cast<QStringList*>(h->ptr);
}
// Returns a copy of the elements, so callers may change the result without touching the script's
// array. A value that is not an array gives an empty vector instead of an error.
std::vector<Value> dizi(const Value& v) { return v.arr() ? v.arr()->items : std::vector<Value>{}; }
QStringList metinler(const Value& v) {
    QStringList r;
    for (const Value& x : dizi(v)) r << pscript::toStr(x);
    return r;
}

// Splits the script's date number into calendar and clock parts with the engine's decoders and
// builds a local QDateTime. It is the counterpart of seri; both go down to milliseconds.
QDateTime tarihSaat(long double t) {
    int y, m, d, h, n, s, ms;
    pscript::decodeDate(t, y, m, d);
    pscript::decodeTime(t, h, n, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms));
}
// The date number is the sum of the encoded day and the encoded time of day. An invalid date
// becomes 0, so a script sees the number 0 and not an error.
long double seri(const QDateTime& t) {
    if (!t.isValid()) return 0;
    return pscript::encodeDate(t.date().year(), t.date().month(), t.date().day()) +
           pscript::encodeTime(t.time().hour(), t.time().minute(), t.time().second(), t.time().msec());
}

// Data-layer failures reach the script as its own exceptions.
template <class Fn>
Value veriIslemi(Fn f) {
    // The callback runs inside the try block, so argument conversions written within it, such as
    // baglanti(*a[0]), are covered as well. Work placed before the call to veriIslemi is not
    // translated.
    try {
        return f();
    } catch (const pscript::RunError&) {
        // Script errors pass through unchanged and keep their own exception class and fatal flag.
        // This handler has to stand before the general one, which would turn a matching error into
        // EDatabaseError.
        throw;
    } catch (const std::exception& e) {
        pscript::fail(QString::fromUtf8(e.what()), QStringLiteral("EDatabaseError"));
    }
}

// The script's list object.
struct ListeNesnesi {
    // Elements are script values of whatever kind was added, not object pointers. Items declares
    // TObject, but the store itself does not check the kind.
    std::vector<Value> items;
};

// A grid column as a script object.
struct Kolon {
    // A guarded pointer: it turns null when the grid widget is destroyed, which lets g() report a
    // stale column object instead of touching freed memory.
    QPointer<QWidget> grid;
    // The column is remembered by position, not by field. After the grid's columns are replaced,
    // the same script object stands for whatever column now has this index.
    int index = -1;
    // Called on each property access, so the grid and the index are checked again every time. With
    // 3 columns, index 2 passes and index 3 raises, as happens when columns were removed after the
    // object was made.
    TZTRXDBGrid* g() const {
        auto* x = qobject_cast<TZTRXDBGrid*>(grid.data());
        if (!x || index < 0 || index >= x->ColumnCount()) pscript::fail(QStringLiteral("Kolon artık yok."));
        return x;
    }
};

// Makes a new script object for a column. The handle owns the Kolon record and deletes it through
// the callback, but not the grid. A null grid or a negative index, the usual result of a failed
// search, gives nil.
Value kolonDegeri(Engine& e, QWidget* grid, int index) {
    if (!grid || index < 0) return Value::nil();
    return e.wrap(new Kolon{grid, index}, e.findClass(QStringLiteral("TColumn")), [](void* p) { delete static_cast<Kolon*>(p); });
}

// Wraps a vector as a script TList that the handle owns. Both the script's constructor and
// routines that return lists come through here, so Items, Add and Delete can rely on the pointer
// being a ListeNesnesi.
Value listeDegeri(Engine& e, std::vector<Value> items) {
    return e.wrap(new ListeNesnesi{std::move(items)}, e.findClass(QStringLiteral("TList")),
                  [](void* p) { delete static_cast<ListeNesnesi*>(p); });
}

// Registers the classes and the type alias that the routine headers refer to, so it has to run
// before those headers are added. Parents are registered before their children because a child
// names its parent.
void siniflar(Engine& e) {
    auto sinif = [&e](const char* ad, const char* ust) {
        // A class the engine already knows is reused with its existing parent, and the second name
        // is then ignored. Properties and methods added below go to that existing class.
        if (pscript::ClassDesc* c = e.findClass(QLatin1String(ad))) return c;
        return e.addClass(QLatin1String(ad), QLatin1String(ust));
    };
    // The NewKodu header uses LargeInt as its result type, so the alias must be declared before
    // the functions are registered.
    e.addDeclarations(QStringLiteral("type LargeInt = Int64;"));
    sinif("TAdCustomConnection", "TComponent");
    sinif("TZtAdConnection", "TAdCustomConnection");
    pscript::ClassDesc* clip = sinif("TClipboard", "TPersistent");
    // Reader and writer go straight to the application's clipboard and ignore the handle, since
    // there is one clipboard per program.
    e.addProperty(
        clip, QStringLiteral("property AsText: string"),
        [](Engine&, ObjectHandle&, const QString&, A, int) { return str(QApplication::clipboard()->text()); },
        [](Engine&, ObjectHandle&, const QString&, A, int, const Value& v) { QApplication::clipboard()->setText(pscript::toStr(v)); });
    e.addMethod(clip, QStringLiteral("procedure Clear;"), [](Engine&, ObjectHandle&, A, int) {
        QApplication::clipboard()->clear();
        return Value();
    });
    pscript::ClassDesc* grid = sinif("TDBGrid", "TWinControl");
    sinif("TZtRxDBGrid", "TDBGrid"); // TZTRXDBGrid too: names are compared without regard to case
    (void)grid;
    pscript::ClassDesc* kol = sinif("TColumn", "TPersistent");
    // Uses get(), which raises for a freed object, whereas reading the raw pointer would not. The
    // cast holds because TColumn objects made by kolonDegeri carry a Kolon.
    auto k = [](ObjectHandle& h) -> Kolon& { return *static_cast<Kolon*>(h.get()); };
    e.addProperty(kol, QStringLiteral("property FieldName: string"), [k](Engine&, ObjectHandle& h, const QString&, A, int) {
        return str(k(h).g()->ColumnFieldName(k(h).index));
    });
    e.addProperty(
        kol, QStringLiteral("property Width: Integer"),
        [k](Engine&, ObjectHandle& h, const QString&, A, int) { return num(k(h).g()->columnWidth(k(h).index)); },
        [k](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            TZTRXDBGrid* g = k(h).g();
            // The width is written twice on purpose: into the style kept for the field name and
            // into the live column at this index. Changing one alone would leave the stored style
            // and the visible grid with different widths.
            g->FieldStyle(g->ColumnFieldName(k(h).index)).Width = static_cast<int>(pscript::toInt(v));
            g->setColumnWidth(k(h).index, static_cast<int>(pscript::toInt(v)));
        });
    e.addProperty(
        kol, QStringLiteral("property Caption: string"),
        [k](Engine&, ObjectHandle& h, const QString&, A, int) { return str(k(h).g()->ColumnTitle(k(h).index)); },
        [k](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            TZTRXDBGrid* g = k(h).g();
            // The caption is kept in the style of the field, and the viewport is then asked to
            // repaint so that the new title shows.
            g->FieldStyle(g->ColumnFieldName(k(h).index)).TitleCaption = pscript::toStr(v);
            g->viewport()->update();
        });

    pscript::ClassDesc* lst = sinif("TList", "TObject");
    // Returns a reference to the list's own vector, so assignments and erasures in the members
    // below change the script object directly. Do not keep the reference across a call that may
    // change the list.
    auto L = [](ObjectHandle& h) -> std::vector<Value>& { return static_cast<ListeNesnesi*>(h.get())->items; };
    e.addConstructor(lst, QStringLiteral("constructor Create;"),
                     [](Engine& x, const pscript::ClassDesc&, A, int) { return listeDegeri(x, {}); });
    e.addProperty(lst, QStringLiteral("property Count: Integer"),
                  [L](Engine&, ObjectHandle& h, const QString&, A, int) { return num(static_cast<qint64>(L(h).size())); });
    e.addProperty(
        lst, QStringLiteral("property Items[Index: Integer]: TObject default"),
        [L](Engine&, ObjectHandle& h, const QString&, A a, int) {
            // Valid indexes run from 0 to Count - 1. The index stays a signed 64-bit number until
            // it is checked, so -1 is refused here and does not turn into a huge unsigned
            // position.
            const qint64 i = I(a, 0);
            if (i < 0 || i >= static_cast<qint64>(L(h).size()))
                pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
            return L(h)[static_cast<size_t>(i)];
        },
        [L](Engine&, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            const qint64 i = I(a, 0);
            if (i < 0 || i >= static_cast<qint64>(L(h).size()))
                pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
            L(h)[static_cast<size_t>(i)] = v;
        });
    e.addMethod(lst, QStringLiteral("function Add(Item: TObject): Integer;"), [L](Engine& x, ObjectHandle& h, A a, int) {
        // The engine's array check is called with the size the list would have after the addition,
        // before the list changes. If it raises, the list keeps its old content.
        x.checkArray(static_cast<qint64>(L(h).size()) + 1);
        L(h).push_back(*a[0]);
        // Gives the zero-based position of the new item: the first Add on an empty list returns 0.
        return num(static_cast<qint64>(L(h).size()) - 1);
    });
    e.addMethod(lst, QStringLiteral("procedure Clear;"), [L](Engine&, ObjectHandle& h, A, int) {
        L(h).clear();
        return Value();
    });
    e.addMethod(lst, QStringLiteral("procedure Delete(Index: Integer);"), [L](Engine&, ObjectHandle& h, A a, int) {
        const qint64 i = I(a, 0);
        if (i < 0 || i >= static_cast<qint64>(L(h).size()))
            pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
        L(h).erase(L(h).begin() + i);
        return Value();
    });
}

// A program and its arguments without a shell.
bool baslat(const QString& dosya, const QString& params, bool bekle) {
    // Shared by the ShellExec routines. The name is trimmed and an empty one simply gives False; a
    // program outside the permitted list raises an error instead. The two outcomes are kept apart
    // so a script can notice a forbidden call.
    const QString f = dosya.trimmed();
    if (f.isEmpty()) return false;
    if (!TZtPascalScript::ProgramIzinli(f)) pscript::fail(QStringLiteral("Betiklerde program çalıştırma kapalı."), QStringLiteral("EInOutError"));
    // Splits the parameter text into separate arguments and honours double quotes: the text a "b
    // c" gives the two arguments a and b c. No shell sees the text, so wildcards, pipes and
    // redirections have no special meaning.
    const QStringList args = QProcess::splitCommand(params);
    const QFileInfo fi(f);
    // An existing file that cannot be executed, such as a document, is handed to the desktop's
    // default program. The parameters are not used on this path. When the caller wants to wait,
    // the file is started as a process in either case.
    if (!bekle && fi.exists() && !fi.isExecutable())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
    if (!bekle) return QProcess::startDetached(f, args);
    QProcess p;
    p.start(f, args);
    // Gives the program up to 5000 milliseconds to start. A failed start returns False before the
    // event loop is entered, which would otherwise have no finished signal to end it.
    if (!p.waitForStarted(5000)) return false;
    // Waiting in a local event loop keeps windows painting and timers running. It also means that
    // other events, including script handlers, can run before this call returns.
    QEventLoop dongu;
    QObject::connect(&p, &QProcess::finished, &dongu, &QEventLoop::quit);
    // The process may already have ended by the time the signal is connected. Without the state
    // test the loop would then wait for a signal that has already gone by. The result is True
    // whatever the exit code was.
    if (p.state() != QProcess::NotRunning) dongu.exec();
    return true;
}

// Only folders and plain files below kaynak: a link (it could lead out of
// the allowed folders), a FIFO or a device refuses the whole copy.
bool yalnizDosyalar(const QString& kaynak, int derinlik = 0) {
    // Limits the recursion. The starting folder has depth 0, so folders down to depth 64 are
    // examined and one at depth 65 refuses the copy.
    if (derinlik > 64) return false;
    // The System flag is needed to see FIFOs, sockets and devices, and Hidden to see dot files.
    // Without them such entries would be missing from the listing and could not cause a refusal.
    for (const QFileInfo& fi : QDir(kaynak).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Links must be tested first, because isDir and isFile follow a link and would describe
        // its target.
        if (fi.isSymLink()) return false;
        if (fi.isDir()) {
            if (!yalnizDosyalar(fi.filePath(), derinlik + 1)) return false;
        } else if (!fi.isFile()) {
            return false;
        }
    }
    return true;
}

// Copies one level and calls itself for subfolders; empty folders are created too. It makes no
// checks of its own and relies on klasorKopyala having examined the source tree first.
bool klasorKopyalaIc(const QString& kaynak, const QString& hedef) {
    if (!QDir().mkpath(hedef)) return false;
    for (const QFileInfo& fi : QDir(kaynak).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString t = QDir(hedef).filePath(fi.fileName());
        // QFile::copy does not overwrite, so a file already present in the target makes the copy
        // fail. Work stops at the first failure and what was copied until then stays in place.
        if (fi.isDir() ? !klasorKopyalaIc(fi.filePath(), t) : !QFile::copy(fi.filePath(), t)) return false;
    }
    return true;
}

bool klasorKopyala(const QString& kaynak, const QString& hedef) {
    const QFileInfo k(kaynak);
    // The whole tree is examined before anything is written, so a refusal for a link or a special
    // file leaves no partial target behind. The source itself must be a real folder, not a link to
    // one.
    if (k.isSymLink() || !k.isDir() || !yalnizDosyalar(kaynak)) return false;
    return klasorKopyalaIc(kaynak, hedef);
}

// The class library's shortcut value: the key's virtual code with 0x2000
// Shift, 0x4000 Ctrl and 0x8000 Alt.
int kisayolDegeri(const QKeySequence& ks) {
    // Turns the first key combination of a sequence into the number; later combinations are
    // ignored. Ctrl+S gives 0x53 + 0x4000 = 0x4053, and Shift+F5 gives 0x74 + 0x2000 = 0x2074. An
    // empty sequence gives 0.
    if (ks.isEmpty()) return 0;
    const QKeyCombination kc = ks[0];
    const int key = kc.key();
    int vk = 0;
    // For letters and digits Qt's key code equals the virtual code, so it is taken over directly.
    // Function keys are counted from F1: F5 is 0x70 + 4 = 0x74.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) vk = key;
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F24) vk = 0x70 + (key - Qt::Key_F1);
    else {
        static const QHash<int, int> t = {{Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D}, {Qt::Key_Escape, 0x1B},
                                          {Qt::Key_Delete, 0x2E}, {Qt::Key_Insert, 0x2D}, {Qt::Key_Home, 0x24},
                                          {Qt::Key_End, 0x23},    {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
                                          {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},     {Qt::Key_Right, 0x27},
                                          {Qt::Key_Down, 0x28},   {Qt::Key_Tab, 0x09},    {Qt::Key_Backspace, 0x08},
                                          {Qt::Key_Space, 0x20}};
        // Keys outside the table give 0, and the test below then returns 0 for the whole shortcut.
        // Modifiers are added only after that test, so a result never consists of modifier bits
        // alone.
        vk = t.value(key, 0);
    }
    if (!vk) return 0;
    const Qt::KeyboardModifiers m = kc.keyboardModifiers();
    if (m & Qt::ShiftModifier) vk |= 0x2000;
    if (m & Qt::ControlModifier) vk |= 0x4000;
    if (m & Qt::AltModifier) vk |= 0x8000;
    return vk;
}

} // namespace

bool TZtPascalScript::YolIzinli(const QString& Path) const {
    // The program folder is always part of the list. The data and temporary folders come from the
    // host's own general component or, failing that, the default one; with neither, the program
    // folder is the only one. The list is built on each call, so a component assigned later takes
    // effect.
    QStringList k{TZtGenelCmp::ProgramDizini()};
    if (TZtGenelCmp* g = FZtGenel ? FZtGenel : VarsayilanGenelCmp) k << g->DataDizini() << g->TempDizini();
    return rapor::TZtRaporBetik::YolIzinli(Path, k);
}

bool TZtPascalScript::ProgramIzinli(const QString& FileName) {
    // With an empty permission list no program may start. A name with an embedded null character
    // is refused because system calls would end the name there and act on a different file than
    // the one compared.
    if (IzinliProgramlar.isEmpty() || FileName.contains(QChar(0))) return false;
    // the program as it would start: a bare name is not looked up on PATH here
    const QString gercek = QFileInfo(FileName).canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist, so missing programs are refused. A
    // relative name is refused too, as what it means depends on the current folder or on the
    // search path.
    if (gercek.isEmpty() || !QFileInfo(FileName).isAbsolute()) return false;
    // Both sides are compared after links are resolved, so a listed link permits its target and
    // the reverse. The whole path has to match: listing a folder does not permit the programs in
    // it. Blank entries are skipped.
    for (const QString& p : IzinliProgramlar)
        if (!p.trimmed().isEmpty() && QFileInfo(p.trimmed()).canonicalFilePath() == gercek) return true;
    return false;
}

// Fills an engine with the library. Classes come first, then the file, stream, collection, parser,
// graphics, JSON and input dialog parts, and last the single routines through the local helper r.
// Many callbacks keep this pointer, so the host has to outlive the use of the engine it registered
// into.
void TZtPascalScript::RegisterLibrary(Engine& e) {
    siniflar(e);
    // Finds the general component when a routine is called, not at registration, so it may be
    // assigned or changed afterwards. The host's own component wins over the default one; with
    // neither, the script gets an error at the call.
    auto G = [this]() -> TZtGenelCmp& {
        if (FZtGenel) return *FZtGenel;
        if (VarsayilanGenelCmp) return *VarsayilanGenelCmp;
        pscript::fail(QStringLiteral("Betiğin genel bileşeni atanmamış."));
    };
    // files only below the program, data and temporary folders
    auto izinli = [this](const QString& yol) { return YolIzinli(yol); };
    // Built from the same rule that is passed to the file, stream, graphics and JSON
    // registrations, so that the routines below and those parts agree on which folders are open to
    // a script.
    auto yolDenetle = betik::YolDenetimi(izinli);
    pscript::registerFileRoutines(e, izinli);
    betik::AkisSiniflariKaydet(e, izinli);
    betik::KoleksiyonSiniflariKaydet(e);
    betik::AyristiriciKaydet(e);
    betik::GrafikSiniflariKaydet(e, izinli);
    betik::JsonSinifiKaydet(e, izinli);
    betik::GirdiDiyaloglariKaydet(e, [this] { return FZtGenel ? FZtGenel : VarsayilanGenelCmp; });
    // a name the engine has already (the system library, FreeAndNil) keeps that meaning
    auto r = [&e](const char* header, pscript::NativeFn fn) {
        const QString h = QString::fromUtf8(header);
        // Cuts the routine's name out of the header: it starts after the first space and runs
        // while letters, digits or underscores follow. In "function Ceil(const X..." it starts at
        // 9 and ends before the bracket at 13, giving Ceil. A header therefore needs exactly one
        // space before its name.
        const qsizetype a = h.indexOf(QLatin1Char(' ')) + 1;
        qsizetype b = a;
        while (b < h.size() && (h[b].isLetterOrNumber() || h[b] == QLatin1Char('_'))) ++b;
        // The first registration of a name wins, also among the headers below. Moving a block in
        // this method can therefore change which implementation a script gets.
        if (e.hasFunction(h.mid(a, b - a))) return;
        e.addFunction(h, std::move(fn));
    };

    // ---- the class library
    r("function GetParentForm(Control: TControl; TopForm: Boolean): TCustomForm;", [](Engine& x, A a, int) {
        QWidget* w = W(*a[0]);
        if (!w) return Value::nil();
        QWidget* f = w->window();
        if (!B(a, 1)) {
            // With TopForm False the search starts at the parent, so a control that is itself a
            // window yields the window around it. If there is none, the window found above stays
            // the result.
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (p->isWindow()) {
                    f = p;
                    break;
                }
        }
        return betik::NesneDegeri(x, f);
    });
    // Ceil and Floor differ on both sides of zero: for -1.5 they give -1 and -2. The rounding
    // happens in floating point first, and truncInt then only converts a whole number.
    r("function Ceil(const X:Extended):Integer;", [](Engine&, A a, int) { return num(pscript::truncInt(std::ceil(F(a, 0)))); });
    r("function Floor(const X:Extended):Integer;", [](Engine&, A a, int) { return num(pscript::truncInt(std::floor(F(a, 0)))); });
    // The fraction keeps the sign of its argument: Frac(-1.5) is -0.5 and Int(-1.5) is -1, so the
    // two always add up to the input.
    r("function Frac(const X:Extended):Extended;", [](Engine&, A a, int) { return flt(F(a, 0) - std::trunc(F(a, 0))); });
    r("function Exp(const X:Extended):Extended;", [](Engine&, A a, int) { return flt(std::exp(F(a, 0))); });
    r("function Int(const X:Extended):Extended;", [](Engine&, A a, int) { return flt(std::trunc(F(a, 0))); });
    r("function Power(const Base, Exponent:Extended):Extended; overload;", [](Engine&, A a, int) { return flt(std::pow(F(a, 0), F(a, 1))); });
    r("function Sqrt(const X:Extended):Extended;", [](Engine&, A a, int) { return flt(std::sqrt(F(a, 0))); });
    r("function IfThen(AValue:Boolean; const ATrue:Integer; const AFalse:Integer):Integer;",
      [](Engine&, A a, int) { return num(B(a, 0) ? I(a, 1) : I(a, 2)); });
    r("function IfThenStr(AValue: Boolean; const ATrue: string;  AFalse: string): string;",
      [](Engine&, A a, int) { return str(B(a, 0) ? S(a, 1) : S(a, 2)); });
    r("procedure Abort;", [](Engine&, A, int) -> Value { pscript::fail(QStringLiteral("İşlem iptal edildi"), QStringLiteral("EAbort")); });
    r("procedure SetPropValue(Instance:TObject; const PropName:string; const Value:Variant);", [](Engine& x, A a, int) {
        // UyeYaz reports an unknown member by returning false, and that is turned into an
        // exception here so that a misspelt property name does not pass unnoticed.
        if (!UyeYaz(x, *a[0], S(a, 1), *a[2]))
            pscript::fail(QStringLiteral("Özellik bulunamadı: %1").arg(S(a, 1)), QStringLiteral("EPropertyError"));
        return Value();
    });
    r("function GetPropValue(Instance:TObject; const PropName:string; PreferStrings:Boolean):Variant;", [](Engine& x, A a, int) {
        Value v;
        if (!UyeOku(x, *a[0], S(a, 1), v))
            pscript::fail(QStringLiteral("Özellik bulunamadı: %1").arg(S(a, 1)), QStringLiteral("EPropertyError"));
        // An object cannot be handed over as a Variant here, so an object property reads as an
        // empty value without an error. PreferStrings changes booleans alone, into True or False
        // as text; other kinds come back as they were read.
        if (v.k == VK::Obj) return Value();
        if (B(a, 2) && v.k == VK::Bool) return str(v.b ? QStringLiteral("True") : QStringLiteral("False"));
        return v;
    });
    r("function VarArrayOf(const Values: array of Variant): Variant;", [](Engine&, A a, int) {
        Value v;
        v.k = VK::Arr;
        // A fresh array is made and filled from a copy of the elements, so the Variant does not
        // share its storage with the open array argument.
        auto d = std::make_shared<pscript::ArrayData>();
        d->items = dizi(*a[0]);
        v.p = d;
        return v;
    });
    r("function GetTickCount: Cardinal;", [](Engine&, A, int) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        // The count is cut to 32 bits to fit Cardinal and so starts again from 0 after 2^32
        // milliseconds, about 49.7 days. Its starting point is arbitrary, so only differences
        // between two calls mean something.
        return num(static_cast<qint64>(static_cast<quint32>(ms.count())));
    });
    // Makes one callback per date part, so the eight routines below share the decoding of the date
    // number. The week is the ISO week: 1 January 2021 gives 53, because it belongs to the last
    // week of 2020.
    auto parca = [](int kind) {
        return [kind](Engine&, A a, int) {
            const QDateTime t = tarihSaat(F(a, 0));
            switch (kind) {
            case 0: return num(t.date().year());
            case 1: return num(t.date().month());
            case 2: return num(t.date().weekNumber());
            case 3: return num(t.date().day());
            case 4: return num(t.time().hour());
            case 5: return num(t.time().minute());
            case 6: return num(t.time().second());
            default: return num(t.time().msec());
            }
        };
    };
    r("function YearOf(const AValue: TDateTime): Word;", parca(0));
    r("function MonthOf(const AValue: TDateTime): Word;", parca(1));
    r("function WeekOf(const AValue: TDateTime): Word;", parca(2));
    r("function DayOf(const AValue: TDateTime): Word;", parca(3));
    r("function HourOf(const AValue: TDateTime): Word;", parca(4));
    r("function MinuteOf(const AValue: TDateTime): Word;", parca(5));
    r("function SecondOf(const AValue: TDateTime): Word;", parca(6));
    r("function MilliSecondOf(const AValue: TDateTime): Word;", parca(7));
    r("function Clipboard: TClipboard;", [](Engine& x, A, int) { return betik::NesneDegeri(x, QApplication::clipboard()); });

    // ---- files (only the three folders)
    r("function CopyDirectory(ExistingDirectoryName, NewDirectoryName: string): Boolean;", [yolDenetle](Engine&, A a, int) {
        // Both paths are checked before anything is touched on disk. The folder routines below
        // follow the same order; keep the checks ahead of the first file operation.
        yolDenetle(S(a, 0));
        yolDenetle(S(a, 1));
        return yes(klasorKopyala(S(a, 0), S(a, 1)));
    });
    r("function MoveDirectory(ExistingDirectoryName, NewDirectoryName: string): Boolean;", [yolDenetle](Engine&, A a, int) {
        yolDenetle(S(a, 0));
        yolDenetle(S(a, 1));
        // A rename is tried first, as it is quick and moves the folder in one step. It can fail
        // between file systems, and then the folder is copied and the source is removed only after
        // a complete copy. False can thus also mean that the copy exists but the source could not
        // be removed entirely.
        if (QDir().rename(S(a, 0), S(a, 1))) return yes(true);
        return yes(klasorKopyala(S(a, 0), S(a, 1)) && QDir(S(a, 0)).removeRecursively());
    });
    r("function DeleteDirectory(const DirectoryName: string; MoveToRecycleBin: Boolean): Boolean;", [yolDenetle](Engine&, A a, int) {
        yolDenetle(S(a, 0));
        if (B(a, 1)) return yes(QFile::moveToTrash(S(a, 0)));
        // removeRecursively reports success for a folder that does not exist, so existence is
        // tested first to give False in that case.
        return yes(QDir(S(a, 0)).exists() && QDir(S(a, 0)).removeRecursively());
    });
    r("function PathExtractPathDepth(const Path: string; Depth: Integer): string;", [](Engine&, A a, int) {
        const QString p = QDir::fromNativeSeparators(S(a, 0));
        const QStringList l = p.split(QLatin1Char('/'));
        const bool kok = p.startsWith(QLatin1Char('/'));
        QStringList r;
        // Depth counts named parts and ignores empty ones from doubled slashes. For /a/b/c with
        // depth 2 the counter goes 2, 1, 0, so a and b are kept and the result is /a/b. Depth 0
        // gives / for an absolute path and an empty text for a relative one.
        qint64 n = I(a, 1);
        for (const QString& x : l) {
            if (x.isEmpty()) continue;
            if (n-- <= 0) break;
            r << x;
        }
        return str((kok ? QStringLiteral("/") : QString()) + r.join(QLatin1Char('/')));
    });
    r("function PathGetDepth(const Path: string): Integer;", [](Engine&, A a, int) {
        // Counts the non-empty parts, in step with PathExtractPathDepth: /a/b/c has depth 3, and
        // the root alone has depth 0.
        return num(QDir::fromNativeSeparators(S(a, 0)).split(QLatin1Char('/'), Qt::SkipEmptyParts).size());
    });
    r("function FileCopy(const ExistingFileName, NewFileName: string; ReplaceExisting: Boolean): Boolean;", [yolDenetle](Engine&, A a, int) {
        yolDenetle(S(a, 0));
        yolDenetle(S(a, 1));
        if (QFile::exists(S(a, 1))) {
            if (!B(a, 2)) return yes(false);
            // QFile::copy refuses an existing target, so the old file has to be removed first.
            // Without ReplaceExisting the routine has already returned False and the file is left
            // alone.
            QFile::remove(S(a, 1));
        }
        return yes(QFile::copy(S(a, 0), S(a, 1)));
    });

    // ---- the general component
    r("Function ZtFrac(Value:Extended):Extended;", [](Engine&, A a, int) { return flt(TZtGenelCmp::ZtFrac(F(a, 0))); });
    r("Function GetServerDate(Connection:TObject):TDateTime;", [G](Engine&, A a, int) {
        // The result is converted inside the callback, so a failed query raises EDatabaseError,
        // while an invalid date from the server becomes 0.
        return veriIslemi([&] { return Value::fromFloat(seri(G().GetServerDate(&baglanti(*a[0])))); });
    });
    r("Function SQLSayiCevir(Value:Extended):String;", [](Engine&, A a, int) { return str(TZtGenelCmp::SQLSayiCevir(F(a, 0))); });
    r("Function IsNumeric(aValue:String):Boolean;", [](Engine&, A a, int) { return yes(TZtGenelCmp::IsNumeric(S(a, 0))); });
    r("Function KesisenSureInt(Baslangic1, Bitis1, Baslangic2, Bitis2:TDateTime):Integer;", [](Engine&, A a, int) {
        return num(TZtGenelCmp::KesisenSureInt(tarihSaat(F(a, 0)), tarihSaat(F(a, 1)), tarihSaat(F(a, 2)), tarihSaat(F(a, 3))));
    });
    r("Function KesisenSureExt(Baslangic1, Bitis1, Baslangic2, Bitis2:Extended):Extended;",
      [](Engine&, A a, int) { return flt(TZtGenelCmp::KesisenSureExt(F(a, 0), F(a, 1), F(a, 2), F(a, 3))); });
    r("Function ZtIfThenV(AValue:Boolean; Const ATrue,AFalse:Variant):Variant;",
      [](Engine&, A a, int) { return B(a, 0) ? *a[1] : *a[2]; });
    r("Procedure WebTo(Adress:String);", [G](Engine&, A a, int) {
        G().WebTo(S(a, 0));
        return Value();
    });
    r("Procedure MailTo(Adress:String);", [G](Engine&, A a, int) {
        G().MailTo(S(a, 0));
        return Value();
    });
    r("Procedure SetFocus(Comp:TControl);", [](Engine&, A a, int) {
        TZtGenelCmp::SetFocus(W(*a[0]));
        return Value();
    });
    r("Function ShellExec(FileName,Params:String):Boolean;", [](Engine&, A a, int) { return yes(baslat(S(a, 0), S(a, 1), false)); });
    r("Function GetMachine:String;", [](Engine&, A, int) { return str(TZtGenelCmp::GetMachine()); });
    r("Function NumaraUret(Numara:Extended;BasSay:Integer):String;", [](Engine&, A a, int) {
        // The number arrives as Extended, and its fraction is dropped before numbering: 12.9
        // counts as 12.
        return str(TZtGenelCmp::NumaraUret(pscript::truncInt(F(a, 0)), static_cast<int>(I(a, 1))));
    });
    r("Function FUPEng(AStr:String):String;", [](Engine&, A a, int) { return str(TZtGenelCmp::FUPEng(S(a, 0))); });
    r("Procedure StringSaveToFile(Str, FileName:String);", [yolDenetle](Engine&, A a, int) {
        yolDenetle(S(a, 1));
        TZtGenelCmp::StringSaveToFile(S(a, 0), S(a, 1));
        return Value();
    });
    r("Function SayiyiYaziyaCevir(Sayi:Extended; ParaOran:Integer; ParaSimge, KurusSimge:String):String;", [G](Engine&, A a, int) {
        return str(G().SayiyiYaziyaCevir(F(a, 0), static_cast<int>(I(a, 1)), S(a, 2), S(a, 3)));
    });
    r("Function SayiyiYaziyaCevirEng(Sayi:Extended; ParaOran:Integer;ParaSimge,KurusSimge:String):String;", [](Engine&, A a, int) {
        return str(TZtGenelCmp::SayiyiYaziyaCevirEng(F(a, 0), static_cast<int>(I(a, 1)), S(a, 2), S(a, 3)));
    });
    r("Function SureyiYaziyaCevir(aSaniye:Integer):String;", [G](Engine&, A a, int) { return str(G().SureyiYaziyaCevir(static_cast<int>(I(a, 0)))); });
    r("Function AnalizGunBulDB(Value:String):String;", [G](Engine&, A a, int) { return str(G().AnalizGunBulDB(S(a, 0))); });
    r("Function ZtUpperCase(Value:String):String;", [](Engine&, A a, int) { return str(TZtGenelCmp::ZtUpperCase(S(a, 0))); });
    r("Function MadSifrele(DataStr:AnsiString;PasswordStr:AnsiString):AnsiString;", [](Engine&, A a, int) {
        // The encrypted bytes are put into a text one to one: Latin-1 maps each byte 0 to 255 to
        // the character with the same code. MadSifreCoz reverses this with toLatin1, so the two
        // must keep using the same mapping; passing the result through another encoding would
        // destroy it.
        return str(QString::fromLatin1(TUtils::MadSifrele(TUtils::ToAnsi(S(a, 0)), TUtils::ToAnsi(S(a, 1)))));
    });
    r("Function MadSifreCoz(DataStr:AnsiString;PasswordStr:AnsiString):AnsiString;", [](Engine&, A a, int) {
        return str(TUtils::FromAnsi(TUtils::MadSifreCoz(S(a, 0).toLatin1(), TUtils::ToAnsi(S(a, 1)))));
    });
    r("Function YetkilimiFunc:Boolean;", [G](Engine&, A, int) { return yes(G().YetkilimiFunc()); });
    r("Function _(Value:String):String;", [G](Engine&, A a, int) { return str(G()._(S(a, 0))); });
    r("Function AdSoyadAyir(Str:String; DonusTipi:SmallInt):String;",
      [](Engine&, A a, int) { return str(TZtGenelCmp::AdSoyadAyir(S(a, 0), static_cast<qint16>(I(a, 1)))); });
    r("Function CheckTCNoA(TCNo:String):Boolean;", [](Engine&, A a, int) { return yes(TZtGenelCmp::CheckTCNoA(S(a, 0))); });
    r("Function ProgramDizini:String;", [](Engine&, A, int) { return str(TZtGenelCmp::ProgramDizini()); });
    r("Function DataDizini:String;", [G](Engine&, A, int) { return str(G().DataDizini()); });
    r("Function WindowsTempDizini:String;", [](Engine&, A, int) { return str(TZtGenelCmp::WindowsTempDizini()); });
    r("Function TempDizini:String;", [G](Engine&, A, int) { return str(G().TempDizini()); });
    r("Function TempFileDizini:String;", [G](Engine&, A, int) { return str(G().TempFileDizini()); });
    r("Function IniDizini:String;", [G](Engine&, A, int) { return str(G().IniDizini()); });
    r("Function UtilsDizini:String;", [](Engine&, A, int) { return str(TZtGenelCmp::UtilsDizini()); });
    r("Function FormAyarDizini:String;", [G](Engine&, A, int) { return str(G().FormAyarDizini()); });
    r("Function KisayolDizini:String;", [G](Engine&, A, int) { return str(G().KisayolDizini()); });
    r("Function RaporDizini:String;", [](Engine&, A, int) { return str(TZtGenelCmp::RaporDizini()); });
    r("Function GridDizini:String;", [G](Engine&, A, int) { return str(G().GridDizini()); });
    r("Function RaporIniDizini:String;", [G](Engine&, A, int) { return str(G().RaporIniDizini()); });
    r("Function DefDizaynDizini:String;", [](Engine&, A, int) { return str(TZtGenelCmp::DefDizaynDizini()); });
    r("Function CepTelKontrol(CepTel: String): String;", [G](Engine&, A a, int) { return str(G().CepTelKontrol(S(a, 0))); });
    r("Function CepTelHarfDuzelt(AStr: String): String;", [](Engine&, A a, int) { return str(TZtGenelCmp::CepTelHarfDuzelt(S(a, 0))); });
    r("Function OtomatikSMSGonder(SMSAppFolder, Alici, Mesaj : String) : String;",
      [G](Engine&, A a, int) { return str(G().OtomatikSMSGonder(S(a, 0), S(a, 1), S(a, 2))); });
    r("Procedure FFormTemizle(Form: TControl; FiltreGrubu: String);", [](Engine&, A a, int) {
        TZtGenelCmp::FFormTemizle(QO(*a[0]), S(a, 1));
        return Value();
    });
    r("Function FFormSQLKodAktar(Ds: TDataSet; Form: TForm;  FiltreGrubu: String): String;",
      [G](Engine&, A a, int) { return str(G().FFormSQLKodAktar(veri(*a[0]), QO(*a[1]), S(a, 2))); });
    r("function GetValueItems(AValue: String; ItemIndex: Integer; AAyrac: String): String;",
      [](Engine&, A a, int) { return str(TZtGenelCmp::GetValueItems(S(a, 0), static_cast<int>(I(a, 1)), S(a, 2))); });
    r("function NewKodu(Connection: TObject;  GeneratorName: String; Step: Integer): LargeInt;", [G](Engine&, A a, int) {
        return veriIslemi([&] { return num(G().NewKodu(baglanti(*a[0]), S(a, 1), static_cast<int>(I(a, 2)))); });
    });
    r("procedure NewKoduField(Connection: TAdCustomConnection; Field: TField; GeneratorName: String);", [G](Engine&, A a, int) {
        ObjectHandle* fh = nesneH(*a[1]);
        // The field is checked before the database work starts, so nil or a wrong object is
        // reported as a plain argument error and not as EDatabaseError.
        if (!sinifi(fh, "TField")) pscript::fail(QStringLiteral("Alan bekleniyordu."));
        return veriIslemi([&] {
            G().NewKoduField(baglanti(*a[0]), *static_cast<db::Field*>(fh->ptr), S(a, 2));
            return Value();
        });
    });
    r("procedure ExecProc(Query:TDataSet);", [G](Engine&, A a, int) {
        return veriIslemi([&] {
            G().ExecProc(sorgu(*a[0]));
            return Value();
        });
    });
    r("function ZtIn(Value: String; InValue: Array Of String): Boolean;",
      [](Engine&, A a, int) { return yes(TZtGenelCmp::ZtIn(S(a, 0), metinler(*a[1]))); });
    r("Function GriddeAlanBulCol(Grid: TDBGrid; FieldName: String): TColumn;", [](Engine& x, A a, int) {
        const TZtGridKolon k = TZtGenelCmp::GriddeAlanBulCol(QO(*a[0]), S(a, 1));
        return k ? kolonDegeri(x, W(*a[0]), k.Index) : Value::nil();
    });
    // Lenient by design of the test: nil and objects that are not fields are left out of the list,
    // though a freed object still raises. Compare sorgular, where one unsuitable element stops the
    // whole call.
    auto alanlar = [](const Value& v) {
        QList<db::Field*> r;
        for (const Value& x : dizi(v))
            if (ObjectHandle* h = nesneH(x); sinifi(h, "TField")) r << static_cast<db::Field*>(h->ptr);
        return r;
    };
    r("procedure FieldHassAyarla(Field: array of TField;DisplayFormat, EditFormat: String);", [alanlar](Engine&, A a, int) {
        TZtGenelCmp::FieldHassAyarla(alanlar(*a[0]), S(a, 1), S(a, 2));
        return Value();
    });
    // Strict: an element that is nil or not a query raises, so a transaction routine is not called
    // with part of its queries.
    auto sorgular = [](const Value& v) {
        QList<TZtAdQuery*> r;
        for (const Value& x : dizi(v)) r << &sorgu(x);
        return r;
    };
    // Nil entries are dropped, but an object of another class raises. The result can therefore be
    // shorter than the array, and positions do not match it.
    auto listeler = [](const Value& v) {
        QList<QStringList*> r;
        for (const Value& x : dizi(v))
            if (QStringList* l = liste(x)) r << l;
        return r;
    };
    r("Procedure TrsCommitB(Connection:TObject;  Query: Array Of TDataSet; SQLList: Array Of TStringList; MhConnection : TObject; MhList : TStringList);",
      [G, sorgular, listeler](Engine&, A a, int) {
          return veriIslemi([&] {
              // Connection, queries and lists are converted inside the callback and before the
              // call, so a wrong argument raises before TrsCommitB begins. The second connection
              // and its list may be nil and arrive as null pointers.
              G().TrsCommitB(baglanti(*a[0]), sorgular(*a[1]), listeler(*a[2]), baglantiYa(*a[3]), liste(*a[4]));
              return Value();
          });
      });
    r("Procedure TrsRollbackA(Query: Array Of TDataSet);", [G, sorgular](Engine&, A a, int) {
        return veriIslemi([&] {
            G().TrsRollbackA(sorgular(*a[0]));
            return Value();
        });
    });
    r("function DataSetAcInt(Ds: TDataSet; ParamValue: Array Of Variant): Boolean;", [G](Engine&, A a, int) {
        // Parameter values keep their order from the script array, since they are appended one by
        // one to the list that is passed on.
        QVariantList v;
        for (const Value& x : dizi(*a[1])) v << pscript::toVariant(x);
        return veriIslemi([&] { return yes(G().DataSetAcInt(sorgu(*a[0]), v)); });
    });
    r("function SQLCalistirScr(Connection:TObject; List:TStringList; Commit:Boolean; CommandEndChar:String; CursorChange:Boolean):Boolean;",
      [G](Engine&, A a, int) {
          QList<QStringList*> l;
          if (QStringList* x = liste(*a[1])) l << x;
          return veriIslemi([&] { return yes(G().SQLCalistirScr(baglanti(*a[0]), l, B(a, 2), S(a, 3), B(a, 4))); });
      });
    r("function SayiYuvarla(GelSayi, Hassasiyet:Extended; YuvarlamaTuru:Integer):Extended;", [](Engine&, A a, int) {
        const qint64 t = I(a, 2);
        // 1 rounds down and 2 rounds up; every other number, 0 included, selects the automatic
        // mode, so an unknown value raises no error.
        const TSayiYuvarlaDrmA tur = t == 1 ? sydAsagi : t == 2 ? sydYukari : sydOtomatik;
        return flt(TZtGenelCmp::SayiYuvarla(F(a, 0), F(a, 1), tur));
    });
    r("function AnalizGunBul(Analiz:Integer; Tarih, YilSira:TDateTime):String;", [G](Engine&, A a, int) {
        // Cuts the time of day off before the conversion: 45000.75 becomes 45000. The other date
        // below is treated in the same way.
        QDate sira = tarihSaat(std::trunc(F(a, 2))).date();
        return str(G().AnalizGunBul(static_cast<int>(I(a, 0)), tarihSaat(std::trunc(F(a, 1))).date(), sira));
    });
    r("function QueryCreate(Connection:TObject; Sql:String):TDataSet;", [G](Engine& x, A a, int) {
        return veriIslemi([&] {
            // The query is held by a unique_ptr until it is released to the script handle, whose
            // callback deletes it. From then on the script object owns it, so nothing on the C++
            // side may delete it as well.
            std::unique_ptr<TZtAdQuery> q = G().QueryCreate(baglanti(*a[0]), S(a, 1), false);
            return x.wrap(q.release(), x.findClass(QStringLiteral("TDataSet")), [](void* p) { delete static_cast<TZtAdQuery*>(p); });
        });
    });
    r("Function SQLCalistir1(Connection:TObject; SQLStr:String; DefaultValue:Variant):Variant;", [G](Engine&, A a, int) {
        const QString sql = S(a, 1).trimmed();
        // The statement kind is judged by its first word, after trimming and without regard to
        // case. A statement starting with WITH counts as one that returns rows, like SELECT; the
        // opposite of this flag goes to SQLCalistir1 as its last argument.
        const bool ac = sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
                        sql.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
        return veriIslemi([&] { return pscript::fromVariant(G().SQLCalistir1(baglanti(*a[0]), sql, pscript::toVariant(*a[2]), true, !ac)); });
    });
    r("procedure StringsVeriAktar(Connection:TObject; SqlStr:String; Strings:TStrings; BosSatir:Boolean);", [G](Engine&, A a, int) {
        QStringList* l = liste(*a[2]);
        if (!l) return Value();
        return veriIslemi([&] {
            // The list is emptied before the query runs, so if the query fails the script's list
            // is left empty and not with its former lines. A nil list ends the call before any
            // database work.
            l->clear();
            G().StringsVeriAktar(baglanti(*a[0]), S(a, 1), B(a, 3), {l});
            return Value();
        });
    });
    r("procedure TrsCommitA(Connection:TObject; Query:TDataSet; SQLList:TStringList; CursorChange, Commit:Boolean);",
      [G](Engine&, A a, int) {
          QList<TZtAdQuery*> q;
          // The query is optional here: nil leaves the list empty, whereas sorgu itself would
          // raise for nil.
          if (a[1]->obj()) q << &sorgu(*a[1]);
          QList<QStringList*> l;
          if (QStringList* x = liste(*a[2])) l << x;
          return veriIslemi([&] {
              G().TrsCommitA(baglanti(*a[0]), q, l, B(a, 3), B(a, 4));
              return Value();
          });
      });
    r("procedure TrsCommitScr(Query: array of TDataSet);", [G, sorgular](Engine&, A a, int) {
        const QList<TZtAdQuery*> q = sorgular(*a[0]);
        // The connection is taken from the first query, so an empty array has to end the call
        // here; first() on an empty list is not allowed. The whole set is committed over that one
        // connection.
        if (q.isEmpty()) return Value();
        return veriIslemi([&] {
            G().TrsCommitB(q.first()->AdConnection(), q, {}, nullptr, nullptr);
            return Value();
        });
    });
    r("Procedure MesajBilgi(Mesaj : String; Control: TControl);", [G](Engine&, A a, int) {
        G().MesajBilgi(S(a, 0), G().MesajTipi, W(*a[1]));
        return Value();
    });
    r("Procedure MesajBilgiExit(Sart : Boolean; Mesaj : String; Control: TControl);", [G](Engine&, A a, int) {
        G().MesajBilgiExit(B(a, 0), S(a, 1), G().MesajTipi, W(*a[2]));
        return Value();
    });
    r("Function MesajYESNO(Mesaj:String; Pos:Integer; Iconx:Integer): Integer;", [G](Engine&, A a, int) {
        const qint64 p = I(a, 1), i = I(a, 2);
        // Zero or a negative number means the caller has no preference, and 256 and 32 are used
        // instead.
        return num(G().MesajYESNO(S(a, 0), p <= 0 ? 256 : static_cast<int>(p), i <= 0 ? 32 : static_cast<int>(i)));
    });
    r("Procedure FFormFiltreBasla(Form: TForm; Mesaj: String);", [G](Engine&, A a, int) {
        G().FFormFiltreBasla(W(*a[0]), nullptr, S(a, 1));
        return Value();
    });
    r("Procedure FFormFiltreBitir(Form: TForm);", [G](Engine&, A a, int) {
        G().FFormFiltreBitir(W(*a[0]), nullptr);
        return Value();
    });
    r("function PanelFormGoster(Panel:TObject; Title:String; OldWH,FormHeaderVisible:Boolean):Integer;",
      [G](Engine&, A a, int) { return num(G().PanelFormGoster(W(*a[0]), S(a, 1), B(a, 2), B(a, 3), true)); });
    r("function YetkiKontrol(YetkiAdi: String; YetkiliyiDahilEt : Boolean): Boolean;",
      [G](Engine&, A a, int) {
          auto* t = dynamic_cast<TZtTessaroGenelCmp*>(&G());
          return yes(!t || t->YetkiKontrol(S(a, 0), B(a, 1)));
      });
    r("function DataSetClone(ASourceDS, ATargetDS: TDataSet; AllRecord, AutoPost: Boolean; ANotFields: Array of String): TDataSet;",
      [](Engine& x, A a, int) {
          db::DataSet* kaynak = veri(*a[0]);
          if (!kaynak) pscript::fail(QStringLiteral("Kaynak veri kümesi bekleniyordu."));
          db::DataSet* hedef = veri(*a[1]);
          return veriIslemi([&] {
              db::DataSet* d = TZtGenelCmp::DataSetClone(*kaynak, hedef, {}, {}, metinler(*a[4]), B(a, 3), B(a, 2));
              // When the clone went into the dataset the script supplied, the script's own value
              // is returned. Wrapping the pointer again would create a second handle that deletes
              // the same dataset.
              if (d == hedef) return *a[1];
              // a new memory table: the script owns it
              return x.wrap(d, x.findClass(QStringLiteral("TDataSet")), [](void* p) { delete static_cast<db::DataSet*>(p); });
          });
      });

    // ---- the host's own routines
    r("function Min(const A, B:Extended):Extended;", [](Engine&, A a, int) { return flt(std::min(F(a, 0), F(a, 1))); });
    r("function Max(const A, B:Extended):Extended;", [](Engine&, A a, int) { return flt(std::max(F(a, 0), F(a, 1))); });
    r("function ShellExec2(filename, params: string;ShowCommand: Integer): boolean;",
      [](Engine&, A a, int) { return yes(baslat(S(a, 0), S(a, 1), false)); });
    r("Function ShellExecAndWait(FileName,Params:String):Boolean;", [](Engine&, A a, int) { return yes(baslat(S(a, 0), S(a, 1), true)); });
    r("function ShellExecAndWait2(filename, params: string;ShowCommand: Integer): boolean;",
      [](Engine&, A a, int) { return yes(baslat(S(a, 0), S(a, 1), true)); });
    // The result lies between 0 and ARange - 1. Zero or a negative range gives 0, because the
    // generator needs a positive bound.
    r("function Random(const ARange:Integer):Integer;",
      [](Engine&, A a, int) { return num(I(a, 0) <= 0 ? 0 : QRandomGenerator::global()->bounded(I(a, 0))); });
    r("function RandomRange(const AFrom,ATo:Integer):Integer;", [](Engine&, A a, int) {
        // The bounds may come in either order. The upper one is excluded: RandomRange(1, 6) and
        // RandomRange(6, 1) both give 1 to 5. Equal bounds return that number without asking the
        // generator, whose range would be empty.
        const qint64 lo = std::min(I(a, 0), I(a, 1)), hi = std::max(I(a, 0), I(a, 1));
        return num(lo == hi ? lo : QRandomGenerator::global()->bounded(lo, hi));
    });
    // Nothing to do: Qt's global generator is seeded by the system. The name is registered so that
    // scripts calling it still compile.
    r("procedure Randomize;", [](Engine&, A, int) { return Value(); });
    r("Function MessageBox(const Text, Caption: String; Flags: Longint): Integer;",
      [G](Engine&, A a, int) { return num(G().MessageBox(S(a, 0), S(a, 1), static_cast<int>(I(a, 2)))); });
    r("Procedure StringSaveToFileUTF8(Str, FileName:String);", [yolDenetle](Engine&, A a, int) {
        yolDenetle(S(a, 1));
        QFile f(S(a, 1));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            pscript::fail(QStringLiteral("Dosya yazılamadı: %1").arg(S(a, 1)), QStringLiteral("EFCreateError"));
        QString t = S(a, 0);
        // Line ends are unified to a single line feed before splitting, so texts with either
        // style, or a mix, give the same lines and no stray carriage return is doubled when the
        // file is written.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList satirlar = t.split(QLatin1Char('\n'));
        // A closing line break leaves one empty piece after the split, which is dropped because
        // each line gets its own break below. The texts a, LF, b and a, LF, b, LF thus give the
        // same file. An empty text writes the byte order mark alone.
        if (!satirlar.isEmpty() && satirlar.last().isEmpty()) satirlar.removeLast();
        QByteArray b("\xEF\xBB\xBF");
        for (const QString& s : satirlar) b += s.toUtf8() + "\r\n";
        f.write(b);
        return Value();
    });
    r("function CreateField(ADataSet: TDataSet; AFielTypeName, AFieldName: String; ASize: Integer; ACalcField: Boolean): TField;",
      [](Engine& x, A a, int) {
          db::DataSet* d = veri(*a[0]);
          if (!d) pscript::fail(QStringLiteral("Veri kümesi bekleniyordu."));
          const std::optional<TFieldClass> c = TZtGenelCmp::StrToFieldClass(S(a, 1));
          if (!c) pscript::fail(QStringLiteral("Bilinmeyen alan sınıfı: %1").arg(S(a, 1)));
          using FT = db::FieldType;
          FT t = FT::String;
          // Despite its name this flag means that the type takes no size. It stays true for
          // numbers, booleans and dates, whose size is passed as 0, and is cleared for text, memo
          // and binary fields, which use ASize.
          bool sayisal = true;
          switch (*c) {
          case TFieldClass::TStringField: t = FT::String; sayisal = false; break;
          case TFieldClass::TWideStringField: t = FT::WideString; sayisal = false; break;
          case TFieldClass::TSmallintField:
          case TFieldClass::TShortintField:
          case TFieldClass::TByteField: t = FT::SmallInt; break;
          case TFieldClass::TIntegerField:
          case TFieldClass::TWordField:
          case TFieldClass::TLongWordField: t = FT::Integer; break;
          case TFieldClass::TLargeIntField: t = FT::LargeInt; break;
          case TFieldClass::TAutoIncField: t = FT::AutoInc; break;
          case TFieldClass::TBooleanField: t = FT::Boolean; break;
          case TFieldClass::TFloatField:
          case TFieldClass::TExtendedField:
          case TFieldClass::TSingleField: t = FT::Float; break;
          case TFieldClass::TCurrencyField: t = FT::Currency; break;
          case TFieldClass::TBCDField:
          case TFieldClass::TFMTBcdField: t = FT::BCD; break;
          case TFieldClass::TDateField: t = FT::Date; break;
          case TFieldClass::TTimeField: t = FT::Time; break;
          case TFieldClass::TDateTimeField: t = FT::DateTime; break;
          case TFieldClass::TSQLTimeStampField:
          case TFieldClass::TSQLTimeStampOffsetField: t = FT::Timestamp; break;
          case TFieldClass::TMemoField: t = FT::Memo; sayisal = false; break;
          case TFieldClass::TWideMemoField: t = FT::WideMemo; sayisal = false; break;
          case TFieldClass::TBlobField:
          case TFieldClass::TGraphicField:
          case TFieldClass::TBytesField:
          case TFieldClass::TVarBytesField: t = FT::Blob; sayisal = false; break;
          // A class name that StrToFieldClass recognises can still end here if no field type is
          // assigned to it above. An unknown name was already refused with a different message.
          default: pscript::fail(QStringLiteral("Bu alan sınıfı oluşturulamaz: %1").arg(S(a, 1)));
          }
          // The field list must not change while the dataset is open, so this is tested before
          // addField.
          if (d->active()) pscript::fail(QStringLiteral("Açık veri kümesine alan eklenemez: %1").arg(S(a, 2)), QStringLiteral("EDatabaseError"));
          return veriIslemi([&] {
              db::Field& f = d->addField(S(a, 2), t, sayisal ? 0 : static_cast<int>(I(a, 3)),
                                         B(a, 4) ? db::FieldKind::Calculated : db::FieldKind::Data);
              return betik::FieldDegeri(x, &f);
          });
      });
    r("function ToolButtonAdd(AToolBar: TObject; AOnClickMethodName: string; ACaption: String): TObject;", [](Engine& x, A a, int) {
        auto* tb = qobject_cast<QToolBar*>(QO(*a[0]));
        if (!tb) return Value::nil();
        // The toolbar is the parent and so owns the button, which is destroyed with it. The script
        // receives a reference to it at the end.
        auto* b = new QToolButton(tb);
        b->setText(S(a, 2));
        tb->addWidget(b);
        // A blank method name, or one with no matching script routine, leaves the button without a
        // click handler; no error is raised for that.
        if (!S(a, 1).trimmed().isEmpty())
            if (const pscript::Routine* rt = x.findRoutine(S(a, 1).trimmed())) betik::OlayAta(x, b, QStringLiteral("OnClick"), x.procValue(rt));
        return betik::NesneDegeri(x, b);
    });
    // numbers the host issues instead of addresses
    r("function _Pobject(AObject: TObject): Integer;", [this](Engine&, A a, int) {
        // Called for its check alone: a freed object raises here, before a number is issued for
        // it. Nil is accepted and gets a box as well.
        nesneH(*a[0]);
        // Each call issues a new number, even for the same object; the first number a host issues
        // is 0x10001. The box stays until _PobjectFree or PDispose removes it or ExecEvent uses it
        // as an argument.
        return num(kutu_->ver({Kutu::Kutusu, *a[0], {}}));
    });
    r("function _PobjectToObj(AValue: Integer): TObject;", [this](Engine&, A a, int) {
        // Reading does not use up the box, so the same number can be read again. Numbers of
        // another kind, such as those of _Integer, give nil.
        const Kutu::Kayit* k = kutu_->bul(I(a, 0), Kutu::Kutusu);
        return k ? k->deger : Value::nil();
    });
    r("procedure _PobjectFree(AValue: Integer);", [this](Engine&, A a, int) {
        if (kutu_->bul(I(a, 0), Kutu::Kutusu)) kutu_->kayitlar.remove(I(a, 0));
        return Value();
    });
    r("function _Integer(AObject: TObject): Integer;", [this](Engine&, A a, int) {
        ObjectHandle* h = nesneH(*a[0]);
        if (!h) return num(0);
        // Looks for an earlier entry with the same handle, so repeated calls give the same number
        // and a script can compare objects by it. The search goes through all entries and takes
        // longer as more are issued. Nil is 0 and takes no entry.
        for (auto it = kutu_->kayitlar.constBegin(); it != kutu_->kayitlar.constEnd(); ++it)
            if (it->tur == Kutu::Nesne && it->deger.obj() == h) return num(it.key());
        return num(kutu_->ver({Kutu::Nesne, *a[0], {}}));
    });
    r("function _IntegerToObject(AValue: Integer): TObject;", [this](Engine&, A a, int) {
        const Kutu::Kayit* k = kutu_->bul(I(a, 0), Kutu::Nesne);
        return k ? k->deger : Value::nil();
    });
    auto metinOku = [this](qint64 no) {
        const Kutu::Kayit* k = kutu_->bul(no, Kutu::Metin);
        return k ? k->metin : QString();
    };
    r("function PCharToStr(AValue: Integer): String;", [metinOku](Engine&, A a, int) { return str(metinOku(I(a, 0))); });
    r("function PStringToStr(AValue: Integer): String;", [metinOku](Engine&, A a, int) { return str(metinOku(I(a, 0))); });
    r("function PStringToStrAndDispose(AValue: Integer): String;", [this, metinOku](Engine&, A a, int) {
        // The text is copied out before its cell is removed, because the removal destroys the
        // stored string. An unknown number gives an empty text.
        const QString s = metinOku(I(a, 0));
        if (kutu_->bul(I(a, 0), Kutu::Metin)) kutu_->kayitlar.remove(I(a, 0));
        return str(s);
    });
    r("procedure PDispose(AValue: Integer);", [this](Engine&, A a, int) {
        // Frees text cells and boxes, but not the numbers of _Integer, which have to stay the same
        // for an object.
        if (kutu_->bul(I(a, 0), Kutu::Metin) || kutu_->bul(I(a, 0), Kutu::Kutusu)) kutu_->kayitlar.remove(I(a, 0));
        return Value();
    });
    r("function StrToPString(AMemAdress: Integer; AValue: String): Integer;", [this](Engine& x, A a, int) {
        const qint64 no = I(a, 0);
        // The new text is checked before either branch stores it, so a refused text leaves an
        // existing cell as it was.
        x.checkText(S(a, 1).size());
        // Zero or a negative address asks for a new cell. A positive one overwrites the existing
        // cell and returns the same number, so other holders of that number see the new text; a
        // number of another kind gives 0.
        if (no <= 0) return num(kutu_->ver({Kutu::Metin, {}, S(a, 1)}));
        auto it = kutu_->kayitlar.find(no);
        if (it == kutu_->kayitlar.end() || it->tur != Kutu::Metin) return num(0); // not a cell the host issued
        it->metin = S(a, 1);
        return num(no);
    });
    r("function CollItem(ACollList: TObject; AIndex: Integer): TObject;", [](Engine& x, A a, int) {
        ObjectHandle* h = nesneH(*a[0]);
        if (!h) return Value::nil();
        // Tries the three collection names in this order and takes the first readable property
        // with exactly one index. A property that lacks a getter or has more indexes is passed
        // over, and the next name is tried.
        for (const char* p : {"ITEMS", "OBJECTS", "COMPONENTS"})
            if (const pscript::PropDef* d = h->cls ? h->cls->findProp(QLatin1String(p)) : nullptr; d && d->get && d->index.size() == 1) {
                try {
                    // Passing a + 1 skips the object argument, so AIndex becomes the getter's
                    // first index. An ordinary script error, such as an index out of range, ends
                    // as nil; a fatal one is passed on so that it still stops the script.
                    return d->get(x, *h, d->name, a + 1, 1);
                } catch (const pscript::RunError& er) {
                    if (er.fatal) throw;
                    return Value::nil();
                }
            }
        return Value::nil();
    });
    r("function Base64Encode(const Input : AnsiString) : AnsiString;",
      [](Engine&, A a, int) { return str(QString::fromLatin1(S(a, 0).toUtf8().toBase64())); });
    r("function Base64Decode(const Input : AnsiString) : AnsiString;", [](Engine&, A a, int) {
        QString s = S(a, 0);
        // Encoded text is often broken into lines, so line ends are removed before decoding.
        s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return str(QString::fromUtf8(QByteArray::fromBase64(s.toLatin1())));
    });
    // Returns the object unchanged; the result type in the header is what lets the script use it
    // as THelper.
    r("function Helper(AObject: TObject): THelper;", [](Engine&, A a, int) { return *a[0]; });
    r("function SendMessage(hWnd: HWND; Msg: Cardinal;  wParam, lParam: Integer): Integer;", [](Engine&, A a, int) {
        return num(SendMessageTo(I(a, 0), static_cast<unsigned>(I(a, 1)), I(a, 2), I(a, 3)));
    });
    r("function PostMessage(hWnd: HWND; Msg: Cardinal;  wParam, lParam: Integer): Integer;", [](Engine&, A a, int) {
        return num(PostMessageTo(I(a, 0), static_cast<unsigned>(I(a, 1)), I(a, 2), I(a, 3)));
    });
    r("function FindWindowMessage(AWindowTitle: String; AMsg: Cardinal): Boolean;", [](Engine&, A a, int) {
        // this program's own top-level windows only; 16 closes the window
        QWidget* w = nullptr;
        const QString baslik = S(a, 0).trimmed();
        // An empty title means the active window. Otherwise the first visible window whose title
        // matches exactly, with case, is taken.
        if (baslik.isEmpty()) w = QApplication::activeWindow();
        else
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->windowTitle() == baslik) {
                    w = t;
                    break;
                }
        if (!w) return yes(false);
        // The close request is queued, so it takes effect after control returns to the event loop
        // and not in the middle of the running script. For other message numbers nothing is sent,
        // and True just says that the window was found.
        if (I(a, 1) == 16) QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
        return yes(true);
    });
    // FreeAndNil is the engine's own: it frees the object and sets the variable to nil
    r("function GetActiveMonitorNumber:Integer;", [](Engine&, A, int) {
        QScreen* s = QGuiApplication::screenAt(QCursor::pos());
        // Screens are counted from 0 in Qt's order. If the pointer lies on no screen, 0 is
        // returned.
        return num(s ? QGuiApplication::screens().indexOf(s) : 0);
    });
    // Reads the present columns as field and title pairs. SetColumns takes a full list, so
    // GridColumnAdd has to pass the existing columns along with the new one.
    auto kolonlar = [](TZTRXDBGrid* g) {
        QList<std::pair<QString, QString>> l;
        for (int i = 0; i < g->ColumnCount(); ++i) l.append({g->ColumnFieldName(i), g->ColumnTitle(i)});
        return l;
    };
    r("procedure GridColumnsCreate(AGrid: TObject; AFieldName: Array of String; ACaption: Array of String; AWidth: Array of Integer);",
      [](Engine&, A a, int) {
          auto* g = qobject_cast<TZTRXDBGrid*>(QO(*a[0]));
          if (!g) pscript::fail(QStringLiteral("Izgara bekleniyordu."));
          const QStringList f = metinler(*a[1]), c = metinler(*a[2]);
          const std::vector<Value> w = dizi(*a[3]);
          // Captions and widths are matched to the fields by position, so both arrays must be at
          // least as long; surplus entries are ignored. The check comes before the first style is
          // changed, so a mismatch leaves the grid untouched.
          if (c.size() < f.size() || static_cast<qsizetype>(w.size()) < f.size())
              pscript::fail(QStringLiteral("Başlık ve genişlik dizileri alan dizisinden kısa."), QStringLiteral("ERangeError"));
          QList<std::pair<QString, QString>> l;
          for (qsizetype i = 0; i < f.size(); ++i) {
              l.append({f[i], c[i]});
              g->FieldStyle(f[i]).Width = static_cast<int>(pscript::toInt(w[static_cast<size_t>(i)]));
          }
          g->SetColumns(l);
          return Value();
      });
    r("function GridColumnAdd(AGrid: TObject; AFieldName: String;  ACaption: String; AWidth: Integer): TColumn;",
      [kolonlar](Engine& x, A a, int) {
          auto* g = qobject_cast<TZTRXDBGrid*>(QO(*a[0]));
          if (!g) pscript::fail(QStringLiteral("Izgara bekleniyordu."));
          QList<std::pair<QString, QString>> l = kolonlar(g);
          l.append({S(a, 1), S(a, 2)});
          g->FieldStyle(S(a, 1)).Width = static_cast<int>(I(a, 3));
          g->SetColumns(l);
          // The column is looked up again by field name after SetColumns, since its position is
          // known to the grid only then. If it is not found, the negative index gives nil.
          return kolonDegeri(x, g, g->ColumnByFieldName(S(a, 1)));
      });
    r("function StringToLineText(AValue: Array of String): String;",
      [](Engine&, A a, int) { return str(metinler(*a[0]).join(QStringLiteral("\r\n"))); });
    r("procedure FieldHassAyarla1(ADataSet: TDataSet; AFields: array of String; DisplayFormat, EditFormat: String);",
      [](Engine&, A a, int) {
          db::DataSet* d = veri(*a[0]);
          if (!d) return Value();
          // Names that are not found and fields that are not numeric are skipped without an error,
          // so a mixed list can be passed. The formats are written straight to the fields.
          for (const QString& ad : metinler(*a[1]))
              if (db::Field* f = d->findField(ad); f && f->isNumeric()) {
                  f->displayFormat = S(a, 2);
                  f->editFormat = S(a, 3);
              }
          return Value();
      });
    r("function GetFindForm(aClassName: String; aFormDurumKodu: Integer): TForm;", [](Engine& x, A a, int) {
        for (QWidget* f : acikform::Hepsi()) {
            if (QString::fromLatin1(f->metaObject()->className()).compare(S(a, 0), Qt::CaseInsensitive) != 0) continue;
            // A negative code accepts a form in whatever state. With a code of 0, forms without
            // the FormDurumKodu property match as well, because an absent property reads as 0.
            if (I(a, 1) >= 0 && f->property("FormDurumKodu").toInt() != I(a, 1)) continue;
            return betik::NesneDegeri(x, f);
        }
        return Value::nil();
    });
    r("procedure ExecSQL(Connection:TObject; ASqlStr:String);", [G](Engine&, A a, int) {
        return veriIslemi([&] {
            TZtAdConnection& c = baglanti(*a[0]);
            // The query is created without text and filled afterwards. It belongs to this block,
            // so it is destroyed whether the statement succeeds or throws. After a throw the
            // commit below is not reached.
            std::unique_ptr<TZtAdQuery> q = G().QueryCreate(c, QString(), false);
            q->setSql(S(a, 1));
            q->execSql();
            G().TrsCommit(c);
            return Value();
        });
    });
    r("function FindClassToCompList(AComponent: TComponent; AClassName: String): TList;", [](Engine& x, A a, int) {
        // The class is looked up before the search, so a misspelt name raises instead of returning
        // an empty list, which would look like no matches.
        const pscript::ClassDesc* c = x.findClass(S(a, 1).trimmed());
        if (!c) pscript::fail(QStringLiteral("Sınıf bulunamadı: %1").arg(S(a, 1)), QStringLiteral("EClassNotFound"));
        std::vector<Value> l;
        if (QObject* o = QO(*a[0]))
            for (QObject* k : o->findChildren<QObject*>())
                if (const pscript::ClassDesc* kc = betik::NesneSinifi(x, k); kc && kc->inherits(c) && !k->objectName().isEmpty())
                    l.push_back(betik::NesneDegeri(x, k));
        return listeDegeri(x, std::move(l));
    });
    // The number is cut to 16 bits: 65 gives A, and so does 65601, which is 65536 + 65.
    r("function OrdToChar(AKeyVal: Integer): Char;", [](Engine&, A a, int) { return str(QString(QChar(static_cast<char16_t>(I(a, 0))))); });
    r("function Point(AX, AY: Integer): TPoint;", [](Engine&, A a, int) {
        Value v;
        v.k = VK::Rec;
        auto d = std::make_shared<pscript::ArrayData>();
        // The order of the items is the order of the record's fields, X first and then Y.
        d->items = {num(I(a, 0)), num(I(a, 1))};
        v.p = d;
        return v;
    });
    r("procedure BarcodePaintQrImage(ABarcodeObj:TControl;AQrImageObj:TWinControl);", [](Engine&, A a, int) {
        QWidget* kod = W(*a[0]);
        auto* resim = qobject_cast<QLabel*>(W(*a[1]));
        if (!kod || !resim) return Value();
        // Takes a picture of the code control as it is drawn and stretches it to the label's inner
        // area. Proportions are not kept, so a label that is not square distorts a square code.
        resim->setPixmap(kod->grab().scaled(resim->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return Value();
    });
    r("function TextToShortCut(Text: string): Integer;",
      [](Engine&, A a, int) { return num(kisayolDegeri(TZtGenelCmp::TextToShortCut(S(a, 0)))); });
    r("function Handle: Integer;", [this](Engine&, A, int) { return num(Handle()); });

    // ---- calls into the program, the global store and the log
    r("procedure SetEventMethod(AObject:TObject; AEventName, AMethod:String);", [this](Engine&, A a, int) {
        SetEventMethod(QO(*a[0]), S(a, 1), S(a, 2));
        return Value();
    });
    r("function ExecNotifyEvent(AObject: TObject; AMethodName: string): Boolean;",
      [this](Engine&, A a, int) { return yes(ExecNotifyEvent(QO(*a[0]), S(a, 1))); });
    // Common path of ExecEvent and ExecEvent1. An event holder is tried first, then a script event
    // assigned to the object, then a method of the object; with no object, a script routine of
    // that name. The arguments are passed by value, so replacing boxes does not alter the script's
    // array.
    auto calistir = [this](Engine& x, const Value& obj, const QString& ad, std::vector<Value> args) {
        for (Value& v : args)
            if (v.k == VK::Int)
                if (const Kutu::Kayit* k = kutu_->bul(v.i, Kutu::Kutusu)) {
                    const qint64 no = v.i;
                    v = k->deger;
                    kutu_->kayitlar.remove(no);
                }
        Value r;
        try {
            if (OlayTutucuCagir(x, obj, args, r)) return r;
            if (ObjectHandle* h = obj.obj()) {
                // A freed object gives an empty result here. Other routines raise in this case,
                // because they go through nesneH.
                if (!h->alive()) return Value();
                QObject* o = h->isQObject ? static_cast<QObject*>(h->ptr) : nullptr;
                const Value y = betik::Olay(o, ad);
                // The handler is called only if its parameter count equals the number of arguments
                // given; otherwise the name is tried as a method of the object.
                if (y.proc() && y.proc()->routine && Engine::paramCount(y.proc()->routine) == static_cast<int>(args.size()))
                    x.callProc(y, args, &r);
                else MetotCagir(x, obj, ad, args, r);
                return r;
            }
            const pscript::Routine* rt = x.findRoutine(ad.trimmed());
            // A missing routine or a wrong number of arguments leaves the result empty and raises
            // nothing, so a script cannot tell this from a routine that returned nothing.
            if (rt && Engine::paramCount(rt) == static_cast<int>(args.size())) x.call(rt, args, &r);
        } catch (const pscript::RunError& er) {
            // Ordinary errors inside the called event are dropped and give an empty result. Fatal
            // ones must be passed on, otherwise the engine could not stop the script from within a
            // nested call.
            if (er.fatal) throw;
            return Value();
        }
        return r;
    };
    r("function ExecEvent(AObject: TObject; AMethodName: string; AParams: Array of Variant): Variant;",
      [calistir](Engine& x, A a, int) { return calistir(x, *a[0], S(a, 1), dizi(*a[2])); });
    r("function ExecEvent1(AObject: TObject; AMethodName: string;  AParams: array of Variant; AReturnTypeKind: TTypeKind): Variant;",
      [calistir](Engine& x, A a, int) {
          const Value v = calistir(x, *a[0], S(a, 1), dizi(*a[2]));
          // An enumeration result is returned as a boolean, so every nonzero ordinal becomes True.
          // Results of other kinds are passed through unchanged.
          if (I(a, 3) == tkEnumeration) return yes(pscript::toBool(v));
          return v;
      });
    r("function GetEvent(AObject: TObject; AMethodName: string): TObject;", [](Engine& x, A a, int) {
        const QString ad = S(a, 1).trimmed();
        // Wraps the present script handler of an object's event in a holder, which ExecEvent can
        // call and RestoreEvent can put back. An event without a script routine gives nil. For a
        // nil object the name is looked up among the script's own routines.
        if (ObjectHandle* h = nesneH(*a[0])) {
            const Value y = betik::Olay(h->isQObject ? static_cast<QObject*>(h->ptr) : nullptr, ad);
            if (!y.proc() || !y.proc()->routine) return Value::nil();
            return OlayTutucuYap(x, *a[0], ad, vtEvent, y);
        }
        const pscript::Routine* rt = x.findRoutine(ad);
        return rt ? OlayTutucuYap(x, Value::nil(), ad, vtEvent, x.procValue(rt)) : Value::nil();
    });
    r("procedure RestoreEvent(AZtCalcHelperEvent: TObject);", [](Engine& x, A a, int) {
        OlayTutucuGeriKoy(x, *a[0]);
        return Value();
    });
    r("procedure ExecTimerEvent(AInterval: Integer; AEventName: String);", [this](Engine&, A a, int) {
        ExecTimerEvent(static_cast<int>(I(a, 0)), S(a, 1));
        return Value();
    });
    r("procedure PostMessageCalcEvent(AEventName: String; ASender: TObject);", [this](Engine&, A a, int) {
        PostMessageCalcEvent(S(a, 0), QO(*a[1]));
        return Value();
    });
    r("procedure FreeMessageBaseComponent;", [this](Engine&, A, int) {
        FreeMessageBaseComponent();
        return Value();
    });
    r("function SendScriptMessage(AReceiverClassName: String; AMessage: String; AParam:Integer; AObject: TObject): Integer;",
      [this](Engine&, A a, int) { return num(SendScriptMessage(S(a, 0), S(a, 1), I(a, 2), QO(*a[3]))); });
    r("function ComponentToGlobalVariable(AComponent: TComponent; ACompName: String): TComponent;", [this](Engine&, A a, int) {
        // The component is returned as it came in, so the call can be used within an assignment.
        ComponentToGlobalVariable(QO(*a[0]), S(a, 1));
        return *a[0];
    });
    // All store routines turn their keys into a QVariant through this one conversion, so a key
    // added by GlobalStoreAdd is found again by the others. The store functions need no host
    // instance, so its entries are shared between hosts.
    auto anahtar = [](const Value& v) { return pscript::toVariant(v); };
    r("function GlobalStoreExists(AKey: Variant): Boolean;", [anahtar](Engine&, A a, int) { return yes(GlobalStoreExists(anahtar(*a[0]))); });
    r("function GlobalStoreGetValue(AKey: Variant): Variant;",
      [anahtar](Engine&, A a, int) {
          // empty when absent
          return GlobalStoreExists(anahtar(*a[0])) ? pscript::fromVariant(GlobalStoreGetValue(anahtar(*a[0]))) : Value();
      });
    r("function GlobalStoreGetObject(AKey: Variant): TObject;",
      [anahtar](Engine& x, A a, int) { return betik::NesneDegeri(x, GlobalStoreGetObject(anahtar(*a[0]))); });
    r("function GlobalStoreDelete(AKey: Variant): Boolean;", [anahtar](Engine&, A a, int) { return yes(GlobalStoreDelete(anahtar(*a[0]))); });
    r("function GlobalStoreAdd(AKey: Variant; AValue: Variant; AObject: TObject): Integer;", [anahtar](Engine&, A a, int) {
        return num(GlobalStoreAdd(anahtar(*a[0]), pscript::toVariant(*a[1]), QO(*a[2])));
    });
    r("procedure GlobalStoreClear;", [](Engine&, A, int) {
        GlobalStoreClear();
        return Value();
    });
    r("procedure AddLogScr(Const ALogType, ALogMsg: String);", [this](Engine&, A a, int) {
        AddLogScr(S(a, 0), S(a, 1));
        return Value();
    });
}

} // namespace zps
