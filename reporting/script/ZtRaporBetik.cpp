/*
 * Runs a report's script and owns the datasets that the script and the report open by name. The
 * constructor fills one engine with classes and functions. CompileScript then compiles and runs
 * the text and keeps up to three routines, which StartScript, ReportBeforePrint and EndScript call
 * later. The registered functions read rapor_ when they are called, so until CompileScript or
 * DynamicDatasetAdd sets it they work without a report. Queries made by a script belong to the
 * engine, dynamic datasets to DynamicDatasetList, and both kinds get a read-only transaction of
 * their own from newQuery.
 */
#include "reporting/script/ZtRaporBetik.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/report/BandReport.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/script/BetikAkis.h"
#include "reporting/script/BetikDiyalog.h"
#include "reporting/script/BetikGrafik.h"
#include "reporting/script/BetikKontrol.h"
#include "reporting/script/BetikKoleksiyon.h"
#include "reporting/script/BetikMetinDegisken.h"
#include "reporting/script/BetikRapor.h"
#include "reporting/script/BetikVeri.h"
#include "reporting/script/BetikVeriYardimci.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace rapor {

// A query together with the transaction it reads through. The query holds a plain pointer to the
// transaction, so the destructor closes and frees the query first and gives up the transaction
// last.
struct TZtRaporBetik::Sorgu {
    std::unique_ptr<db::Transaction> tr;
    std::unique_ptr<TZtAdQuery> q;
    ~Sorgu() {
        // An exception leaving a destructor would end the program, so a failing close is swallowed
        // and the clean-up goes on.
        if (q && q->active()) {
            try {
                q->close();
            } catch (...) {
            }
        }
        q.reset();
        // newQuery starts the transaction read-only, so there is nothing to commit.
        if (tr && tr->active()) tr->abandon();
    }
};

namespace {

using A = Value* const*;

// The path as the system would reach it: every link followed, also a
// dangling one and links in the parts that do not exist yet ("." and ".."
// taken as the system takes them), so what is created lands where this says.
// Empty when the links loop.
QString resolved(const QString& path) {
    // The parts still to walk. A link puts the parts of its target in front of the rest, so links
    // inside targets are followed by the same loop.
    QStringList todo = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString cur; // "" is the root
    bool missing = false; // once a part is missing, the rest is text
    int links = 0;
    while (!todo.isEmpty()) {
        const QString part = todo.takeFirst();
        if (part == QLatin1String(".")) continue;
        // cur has its links already replaced, so cutting its last name gives the real parent. With
        // cur "/a" and a link to "../c", ".." leaves "" and the result is "/c". At the root
        // lastIndexOf gives -1 and the max keeps it at the root.
        if (part == QLatin1String("..")) {
            cur = cur.left(std::max<qsizetype>(0, cur.lastIndexOf(QLatin1Char('/'))));
            continue;
        }
        const QString next = cur + QLatin1Char('/') + part;
        if (!missing) {
            struct stat st;
            const QByteArray n = QFile::encodeName(next);
            if (::lstat(n.constData(), &st) != 0) {
                missing = true;
            } else if (S_ISLNK(st.st_mode)) {
                // The count runs over the whole path, not per part, so a loop such as a -> b -> a
                // ends at the 41st link. YolIzinli refuses the empty result.
                if (++links > 40) return {};
                QByteArray target(PATH_MAX, '\0');
                const ssize_t len = ::readlink(n.constData(), target.data(), target.size());
                if (len <= 0) return {};
                // readlink writes no closing NUL and tells only the length, so the buffer is cut
                // to it.
                target.truncate(len);
                QStringList t = QFile::decodeName(target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
                // An absolute target starts again from the root. A relative one goes on from the
                // folder holding the link, which is still cur because the link's own name was not
                // added. With cur "/d", a link to "x/y" and "f" left over, the result is
                // "/d/x/y/f".
                if (target.startsWith('/')) cur.clear();
                todo = t + todo;
                continue;
            }
        }
        cur = next;
    }
    return cur.isEmpty() ? QStringLiteral("/") : cur;
}

const QString kRefused = QStringLiteral("Betik bu klasöre erişemez: %1");

// What in a statement would move a generator: GEN_ID, NEXT VALUE FOR, the
// program's generator procedure, and an EXECUTE BLOCK that could run either
// from a text. Comments, texts and quoted names do not count.
QString generatorCall(const QString& sql) {
    QString bare;
    bare.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n')) ++i;
            bare += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // Stops on the closing slash, which the loop's own step then passes. A comment that is
            // never closed takes the rest of the text with it.
            i = end < 0 ? sql.size() : end + 1;
            bare += QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // a doubled quote stays inside
            for (++i; i < sql.size(); ++i)
                if (sql[i] == c) {
                    // In 'it''s' the second quote of the pair is skipped and the text goes on; a
                    // single quote ends it.
                    if (i + 1 < sql.size() && sql[i + 1] == c) ++i;
                    else break;
                }
            bare += QLatin1Char(' ');
        } else {
            bare += c;
        }
    }
    // The look-behind wants the start of a word, so MY_GEN_ID( does not match, and SP_GEN_ID needs
    // its own alternative for the same reason. GEN_ID counts only with a parenthesis after it,
    // which lets a plain column of that name through. The blanks between words may be line breaks.
    static const QRegularExpression moves(
        QStringLiteral(R"((?<![\w$])(GEN_ID\s*\(|NEXT\s+VALUE\s+FOR(?![\w$])|SP_GEN_ID(?![\w$])|EXECUTE\s+BLOCK(?![\w$])))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = moves.match(bare);
    // Gives the phrase in one form for the message: "gen_id (" becomes "GEN_ID". An empty result
    // means nothing was found, and the callers test for that.
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('(')).simplified().toUpper() : QString();
}

// A numeric field's value as an SQL number at the field's own scale: whole
// numbers as they are, exact decimals with their digits after the point, a
// floating-point number in its shortest form that reads back the same.
QString sqlNumber(const db::Field& f) {
    // QString::number writes a point and no group separators whatever the user's locale is, as SQL
    // needs. A BCD value 12.5 with precision 2 gives "12.50"; a Currency value without a precision
    // gets four digits, "12.5000".
    switch (f.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::AutoInc: return QString::number(f.asLargeInt());
    case db::FieldType::BCD: return QString::number(f.asFloat(), 'f', std::max(0, f.precision()));
    case db::FieldType::Currency: return QString::number(f.asFloat(), 'f', f.precision() > 0 ? f.precision() : 4);
    default: return QString::number(f.asFloat(), 'g', QLocale::FloatingPointShortest);
    }
}

const QString kGenerator = QStringLiteral("Betik sorgusu üreteç değerlerini değiştiremez: %1");

} // namespace

// True when the path is one of the folders or lies below one. Both sides go through resolved
// first, so the comparison is between real places and not between spellings.
bool TZtRaporBetik::YolIzinli(const QString& Path, const QStringList& Klasorler) {
    // a NUL ends the path the system sees; a backslash is no separator here
    if (Path.trimmed().isEmpty() || Path.contains(QChar(0)) || Path.contains(QLatin1Char('\\'))) return false;
    const QString p = resolved(Path);
    if (p.isEmpty()) return false;
    // what lies there must be a folder or a plain file: no FIFO, device or socket
    struct stat st;
    // A path that does not exist yet passes this test, because a script may be about to create the
    // file.
    if (::stat(QFile::encodeName(p).constData(), &st) == 0 && !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return false;
    for (const QString& k : Klasorler) {
        // Blank entries are left out before resolving: resolved answers "/" when no parts are
        // left, and every path lies below that.
        if (k.trimmed().isEmpty()) continue;
        const QString r = resolved(k);
        if (r.isEmpty()) continue;
        // The closing slash keeps "/data" from also admitting "/database". The root already ends
        // in one and gets no second.
        if (p == r || p.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'))) return true;
    }
    return false;
}

// baglam_ is built on the engine, so the engine has to exist first. Registration happens once here
// and serves each script compiled later by this object.
TZtRaporBetik::TZtRaporBetik()
    : engine_(std::make_unique<Engine>()), baglam_(std::make_unique<betik::RaporBaglami>(*engine_)) {
    baglam_->Hata = [this](const QString& m) { report(m); };
    PSScriptCompImport();
    PSScriptExecImport();
}

// The order matters: clearing the datasets still tells the engine about each one, and baglam_
// refers to the engine, so the engine goes last.
TZtRaporBetik::~TZtRaporBetik() {
    DynamicDatasetListClear();
    baglam_.reset();
    engine_.reset();
}

void TZtRaporBetik::report(const QString& text) {
    if (rapor_) rapor_->Mesaj(text);
}

// ---- the engine's hooks

void TZtRaporBetik::PSScriptCompImport() {
    Engine& e = *engine_;
    pscript::registerDateUtils(e);
    // base classes, controls and forms: Self is declared a form but is the
    // report component, which is no widget; its members other than a
    // component's are errors naming them
    betik::KontrolSiniflariKaydet(e);
    betik::ListeSiniflariKaydet(e);
    betik::VeriSiniflariKaydet(e);
    betik::VeriYardimciSiniflariKaydet(e);
    // Names TComponent as its parent, so it has to come after the base classes registered above.
    pscript::ClassDesc* app = e.addClass(QStringLiteral("TApplication"), QStringLiteral("TComponent"));
    e.addProperty(app, QStringLiteral("property Title: string"),
                  [](Engine&, ObjectHandle&, const QString&, A, int) { return Value::fromStr(QCoreApplication::applicationName()); });
    e.addProperty(app, QStringLiteral("property ExeName: string"), [](Engine&, ObjectHandle&, const QString&, A, int) {
        return Value::fromStr(QCoreApplication::applicationFilePath());
    });
    // the report, its bands and controls
    betik::RaporSiniflariKaydet(e, *baglam_);
    betik::MetinDegiskenSiniflariKaydet(e);
    // Fits an image into a target area, keeping its proportions and centring it. An image side of
    // zero or less gives the whole target.
    e.addFunction(QStringLiteral("Function DestProportionalRect( HedefWidth, HedefHeight, ResimWidth, ResimHeight : Integer) : TRect"),
                  [](Engine&, A a, int) {
                      const qint64 hw = pscript::toInt(*a[0]), hh = pscript::toInt(*a[1]);
                      const qint64 rw = pscript::toInt(*a[2]), rh = pscript::toInt(*a[3]);
                      qint64 w = hw, h = hh;
                      if (rw > 0 && rh > 0) {
                          // Compares the two proportions by cross-multiplying, so no fraction is
                          // lost. For a 200 x 100 target and a 100 x 100 image, 20000 > 10000, so
                          // the height rules and w = 100 * 100 / 100 = 100. The rectangle is then
                          // (50, 0, 150, 100).
                          if (hw * rh > hh * rw) w = hh * rw / rh;
                          else h = hw * rh / rw;
                      }
                      Value r;
                      // A record value keeps its fields as an item list in declaration order; for
                      // TRect that is left, top, right, bottom.
                      r.k = pscript::VK::Rec;
                      auto d = std::make_shared<pscript::ArrayData>();
                      const qint64 l = (hw - w) / 2, t = (hh - h) / 2;
                      d->items = {Value::fromInt(l), Value::fromInt(t), Value::fromInt(l + w), Value::fromInt(t + h)};
                      r.p = d;
                      return r;
                  });
    // dialogs through the message services
    betik::DiyaloglariKaydet(e, [this] { return rapor_ ? rapor_->ZtGenel : nullptr; }, [this](const QString& t) { report(t); });
    // files and file streams only below the program, data and temporary folders
    auto izinli = [this](const QString& p) {
        // The list is built on each call because rapor_ is not yet set when the functions are
        // registered. Without a report only the program folder is allowed.
        QStringList k{TZtGenelCmp::ProgramDizini()};
        if (rapor_ && rapor_->ZtGenel) k << rapor_->ZtGenel->DataDizini() << rapor_->ZtGenel->TempDizini();
        return YolIzinli(p, k);
    };
    pscript::registerFileRoutines(e, izinli);
    betik::AkisSiniflariKaydet(e, izinli);
    betik::KoleksiyonSiniflariKaydet(e);
    betik::AyristiriciKaydet(e);
    betik::GrafikSiniflariKaydet(e, izinli);
    betik::GirdiDiyaloglariKaydet(e, [this] { return rapor_ ? rapor_->ZtGenel : nullptr; });
    // Application and Self, GetDataSet and Query
    PSScriptCompile();
}

// Only declares the two variables; PSScriptExecute gives them their values before a script runs.
// TApplication, TForm and TDataset are used by name here, so this is called after all classes are
// registered.
void TZtRaporBetik::PSScriptCompile() {
    Engine& e = *engine_;
    e.addVariable(QStringLiteral("Application"), QStringLiteral("TApplication"));
    e.addVariable(QStringLiteral("Self"), QStringLiteral("TForm"));
    e.addFunction(QStringLiteral("function GetDataSet(const DataStr: String) : TDataset;"), [this](Engine& x, A a, int) {
        return betik::DataSetDegeri(x, InternalGetDataSet(pscript::toStr(*a[0])));
    });
    e.addFunction(QStringLiteral("function Query(const Sql: String;ConnectionName : String) : TDataset;"), [this](Engine& x, A a, int) {
        // the script owns the query it gets
        db::DataSet* q = InternalQuery(pscript::toStr(*a[0]), pscript::toStr(*a[1]));
        // No query was made, so the script gets nil and can test for it. A failed opening does not
        // come here: InternalQuery raises it as a script exception.
        if (!q) return Value::nil();
        return betik::DataSetDegeri(x, q);
    });
}

void TZtRaporBetik::PSScriptExecImport() {
    // the run-time side of the same groups is bound with their declarations
}

// Has to run after compiling and before execute, so that the script's main block already finds
// Application and Self filled.
void TZtRaporBetik::PSScriptExecute() {
    Engine& e = *engine_;
    if (QCoreApplication::instance())
        e.setVariable(QStringLiteral("Application"), e.wrapQObject(QCoreApplication::instance(), e.findClass(QStringLiteral("TApplication"))));
    e.setVariable(QStringLiteral("Self"), rapor_ ? e.wrap(rapor_, e.findClass(QStringLiteral("TForm"))) : Value::nil());
}

// ---- compiling and the kept procedures

bool TZtRaporBetik::CompileScript(TZtRapor& Rapor, const QString& ScriptStr) {
    // With ScriptCompile off nothing is touched: rapor_ and the kept routines stay as they were.
    if (!Rapor.ScriptCompile) return true;
    // Cleared before anything can fail. After an empty script, a compile error or a failed run
    // HasProc answers false and the calls to the three routines do nothing.
    FReportBeforePrint = FStartScript = FEndScript = nullptr;
    rapor_ = &Rapor;
    baglam_->FormAta(Rapor.CalisanForm);
    if (ScriptStr.trimmed().isEmpty()) return true;
    Engine& e = *engine_;
    // FindComponent finds the controls of the run-time form's design; without one it is unknown
    if (Rapor.CalisanForm)
        e.addFunction(QStringLiteral("function FindComponent(const AName: string): TComponent;"),
                      [this](Engine& x, A a, int) {
                          // The form's controls come first, so a control hides a text-mode
                          // variable of the same name.
                          const Value v = baglam_->Bul(pscript::toStr(*a[0]));
                          // then the variables of its text-mode reports, while the form is there
                          return v.obj() ? v : betik::MetinDegiskeniBul(x, rapor_ ? rapor_->CalisanForm : nullptr,
                                                                        pscript::toStr(*a[0]));
                      });
    else
        e.removeFunction(QStringLiteral("FindComponent"));
    // The host adds its own declarations here, before compiling, because the script may use them.
    // Its run-time hook follows after a successful compile and before the script runs.
    if (Rapor.OnScriptCompImport) Rapor.OnScriptCompImport(Rapor, nullptr);
    if (!e.compile(ScriptStr)) {
        QString m;
        for (const pscript::CompileMessage& c : e.messages()) m += QStringLiteral("\nDerlenen : ") + c.full();
        Rapor.Mesaj(m);
        return false;
    }
    if (Rapor.OnScriptExecImport) Rapor.OnScriptExecImport(Rapor, nullptr, nullptr);
    PSScriptExecute();
    // Runs the script's main block once. The routines are looked up only when it succeeds, so a
    // script that failed half-way is not called again later.
    if (!e.execute()) {
        Rapor.Mesaj(e.lastErrorText());
        return false;
    }
    FReportBeforePrint = e.findRoutine(QStringLiteral("ReportBeforePrint"));
    FStartScript = e.findRoutine(QStringLiteral("StartScript"));
    FEndScript = e.findRoutine(QStringLiteral("EndScript"));
    return true;
}

// Knows just the three kept names, in any letter case; any other name gives false even if the
// script has such a routine.
bool TZtRaporBetik::HasProc(const QString& Name) const {
    const QString n = Name.toUpper();
    if (n == QLatin1String("REPORTBEFOREPRINT")) return FReportBeforePrint;
    if (n == QLatin1String("STARTSCRIPT")) return FStartScript;
    if (n == QLatin1String("ENDSCRIPT")) return FEndScript;
    return false;
}

// A routine the script does not have is simply skipped. An error inside the routine is reported as
// a message and does not reach the caller.
void TZtRaporBetik::callProc(const pscript::Routine* r, const QString&) {
    if (!r) return;
    // called with no sender: every parameter nil
    std::vector<Value> args(static_cast<size_t>(Engine::paramCount(r)), Value::nil());
    if (!engine_->call(r, args)) report(engine_->lastErrorText());
}

void TZtRaporBetik::StartScript() { callProc(FStartScript, QStringLiteral("StartScript")); }
void TZtRaporBetik::EndScript() { callProc(FEndScript, QStringLiteral("EndScript")); }

// Calls the script with as many parameters as it declares: the report, then Go, then nil for the
// rest. A script with fewer than two parameters cannot change Go.
void TZtRaporBetik::ReportBeforePrint(report::PageReport* Report, bool& Go) {
    if (!FReportBeforePrint) return;
    Engine& e = *engine_;
    std::vector<Value> args;
    if (Engine::paramCount(FReportBeforePrint) >= 1)
        args.push_back(baglam_->RaporDegeri(Report));
    if (Engine::paramCount(FReportBeforePrint) >= 2) args.push_back(Value::fromBool(Go));
    while (static_cast<int>(args.size()) < Engine::paramCount(FReportBeforePrint)) args.push_back(Value::nil());
    // callRef leaves the parameters' final values in args, which is how the script's change to Go
    // comes back.
    const bool ok = e.callRef(FReportBeforePrint, args);
    // Done after a failed call too, before the error is reported.
    baglam_->FormsuzlariBirak();
    if (!ok) {
        report(e.lastErrorText());
        return;
    }
    // Reached only when the call succeeded, so after an error Go keeps the caller's value.
    if (args.size() >= 2) Go = pscript::toBool(args[1]);
}

void TZtRaporBetik::Kuruldu() { baglam_->Kuruldu(); }

// ---- GetDataSet and Query

db::DataSet* TZtRaporBetik::InternalGetDataSet(const QString& DataStr) {
    // DoGetDataSet hands its result back through this variable, so it stays null when there is no
    // report.
    db::DataSet* d = nullptr;
    if (rapor_) rapor_->DoGetDataSet(DataStr, d);
    return d;
}

// The transaction is made before the query, which takes a pointer to it. A transaction for each
// query lets one be closed and freed without touching the others.
std::unique_ptr<TZtRaporBetik::Sorgu> TZtRaporBetik::newQuery(TZtAdConnection& c) {
    auto s = std::make_unique<Sorgu>();
    db::TransactionOptions o;
    o.readOnly = true;
    s->tr = std::make_unique<db::Transaction>(c, o);
    s->q = std::make_unique<TZtAdQuery>(c, s->tr.get());
    return s;
}

// Fails in two ways: a missing report, connection name or connection gives null, which the script
// sees as nil, while a generator call or a failed opening becomes an EDatabaseError in the script.
db::DataSet* TZtRaporBetik::InternalQuery(const QString& Sql, const QString& ConnectionName) {
    if (ConnectionName.isEmpty() || !rapor_ || !rapor_->ZtGenel) return nullptr;
    if (Sql.contains(QLatin1String("DELETE")) || Sql.contains(QLatin1String("UPDATE")) || Sql.contains(QLatin1String("INSERT")))
        return nullptr;
    // Firebird generators work outside transaction control, so neither the read-only transaction
    // nor giving it up would undo a step. The text is therefore checked before it runs.
    if (const QString g = generatorCall(Sql); !g.isEmpty()) pscript::fail(kGenerator.arg(g), QStringLiteral("EDatabaseError"));
    TZtAdConnection* c = BaglantiBul ? BaglantiBul(ConnectionName) : nullptr;
    if (!c) return nullptr;
    // Stays in the unique_ptr until the engine takes it over, so a failed opening frees the query
    // and its transaction.
    std::unique_ptr<Sorgu> s = newQuery(*c);
    s->q->setSql(Sql);
    try {
        s->q->open();
    } catch (const std::exception& ex) {
        pscript::fail(QString::fromUtf8(ex.what()), QStringLiteral("EDatabaseError"));
    }
    // Taken now because the release below empties s; the wrapper's deleter owns the whole Sorgu
    // from then on.
    TZtAdQuery* q = s->q.get();
    // the engine owns it from here (freed by Free or with the engine)
    // (freed from a handler of its data source: deleted after the notification)
    engine_->wrap(q, engine_->findClass(QStringLiteral("TDataSet")), [e = engine_.get(), s = s.release()](void*) {
        if (betik::BildirimSuruyor(s->q.get())) e->later([s] { delete s; });
        else delete s;
    });
    return q;
}

// ---- dynamic datasets

db::DataSet* TZtRaporBetik::DynamicDatasetAdd(TZtRapor& Rapor, const QString& ADb, const QString& AName,
                                              const QString& ASql, const QString& AMasterTable) {
    rapor_ = &Rapor;
    if (!Rapor.ZtGenel) return nullptr;
    bool ok = false;
    // ADb is the connection's number as text, counted from 1: "2" means ZtDbConnAllComp[1]. Text
    // that is no number, a number out of range or an empty slot gives null.
    const int n = ADb.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > static_cast<int>(Rapor.ZtDbConnAllComp.size()) || !Rapor.ZtDbConnAllComp[n - 1]) return nullptr;
    std::unique_ptr<Sorgu> s = newQuery(*Rapor.ZtDbConnAllComp[n - 1]);
    // Names are stored in the form FUPEng gives, and the lookups convert the wanted name the same
    // way. Both sides have to keep doing so or nothing is found.
    s->q->name = TZtGenelCmp::FUPEng(AName);
    db::DataSet* q = s->q.get();
    // Enters the list before it is opened, because DynamicDatasetOpen looks it up there by name.
    DynamicDatasetList.push_back(std::move(s));
    if (!AMasterTable.trimmed().isEmpty()) {
        db::DataSet* m = nullptr;
        Rapor.DoGetDataSet(AMasterTable, m);
        // Without a current master row there is nothing to fill the GETVALUE markers with. The
        // query is returned unopened, and DynamicDatasetOpen can open it later by the same name.
        if (!m || !m->active() || m->isEmpty()) return q;
    }
    return DynamicDatasetOpen(Rapor, ADb, AName, ASql, AMasterTable);
}

// Fills the GETVALUE markers from the current rows of the named datasets and runs the result on
// the query that DynamicDatasetAdd made. With ID at 42, "WHERE ID = GETVALUE(Fatura.ID)" runs as
// "WHERE ID = 42".
db::DataSet* TZtRaporBetik::DynamicDatasetOpen(TZtRapor& Rapor, const QString&, const QString& AName, const QString& ASql,
                                               const QString&) {
    Sorgu* s = nullptr;
    const QString name = TZtGenelCmp::FUPEng(AName);
    // The first entry with the name is taken, as in DynamicDatasetFind.
    for (auto& d : DynamicDatasetList)
        if (d->q->name == name) {
            s = d.get();
            break;
        }
    if (!s || !Rapor.ZtGenel) return nullptr;
    QString sql = ASql;
    static const QRegularExpression marker(QStringLiteral(R"(GETVALUE\(([^)]*)\))"));
    QStringList done;
    // The markers are read from ASql, which stays unchanged, while the values go into sql, so
    // positions moved by a replacement do not disturb the search.
    for (auto it = marker.globalMatch(ASql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString whole = m.captured(0);
        // One pass below replaces each occurrence of the same marker, so a repeated one has
        // nothing left to do.
        if (done.contains(whole)) continue;
        done << whole;
        const QString inner = m.captured(1);
        const QString dataName = inner.section(QLatin1Char('.'), 0, 0);
        // Everything after the first point is the field name: "A.B.C" means field "B.C" of dataset
        // "A".
        const QString fieldName = inner.section(QLatin1Char('.'), 1);
        db::DataSet* d = nullptr;
        Rapor.DoGetDataSet(dataName, d);
        if (!d) continue; // an unknown data name stays as written
        db::Field* f = d->findField(fieldName);
        if (!f) continue;
        // each occurrence: inside a quoted literal the quotes are doubled;
        // outside one only a number enters the SQL
        qsizetype from = 0;
        for (;;) {
            const qsizetype p = sql.indexOf(whole, from);
            if (p < 0) break;
            // An odd number of quotes before the marker means it stands inside a literal. A
            // doubled quote flips the flag twice and so changes nothing, and values already put in
            // keep the count even.
            bool inLiteral = false;
            for (qsizetype i = 0; i < p; ++i)
                if (sql.at(i) == QLatin1Char('\'')) inLiteral = !inLiteral;
            QString value;
            if (inLiteral) {
                // With the field value Ali'nin, 'GETVALUE(C.AD)' becomes 'Ali''nin'; the
                // surrounding quotes are those of the statement.
                value = f->asString();
                value.replace(QLatin1Char('\''), QStringLiteral("''"));
            } else {
                const QVariant v = f->value();
                static const QRegularExpression number(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
                // A null numeric field does not come in here and has to pass the pattern like a
                // text. A text field holding "12.5" is accepted; "1,5" or "1e5" raises the error.
                if (f->isNumeric() && !f->isNull()) value = sqlNumber(*f);
                else if (number.match(v.toString().trimmed()).hasMatch()) value = v.toString().trimmed();
                else
                    throw db::Error(QStringLiteral("%1 değeri bir sayı değil; tırnak dışında yalnız sayı alınır.").arg(whole));
            }
            sql.replace(p, whole.size(), value);
            // Goes on behind the inserted value, so a value that contains the marker's own text is
            // not replaced again and the loop ends.
            from = p + value.size();
        }
    }
    // Checked after the markers are filled, so that the test sees the very text that will run.
    if (const QString g = generatorCall(sql); !g.isEmpty()) throw db::Error(kGenerator.arg(g));
    Rapor.ZtGenel->SQLCalistir2(*s->q, sql);
    return s->q.get();
}

// Also finds datasets that were added but not opened, so a caller has to check whether the result
// is active.
db::DataSet* TZtRaporBetik::DynamicDatasetFind(const QString& AName) {
    if (!rapor_ || !rapor_->ZtGenel || AName.trimmed().isEmpty()) return nullptr;
    const QString name = TZtGenelCmp::FUPEng(AName);
    for (auto& d : DynamicDatasetList)
        if (d->q->name == name) return d->q.get();
    return nullptr;
}

void TZtRaporBetik::DynamicDatasetListClear() {
    while (!DynamicDatasetList.empty()) {
        // The engine is told while the query still exists; only then does pop_back free it with
        // its transaction.
        if (engine_) engine_->released(DynamicDatasetList.back()->q.get());
        DynamicDatasetList.pop_back();
    }
}

// Registers a maker, not an object: each call gives a new script object with its own engine and
// datasets.
void RaporBetikKaydet() {
    Kayit().Betik = [] { return std::make_unique<TZtRaporBetik>(); };
}

} // namespace rapor
