#pragma once
// The taxpayer-list update: a worker that asks the integrator for the
// registered e-invoice users changed since the last update, stores them in
// EFATURA_FIRMA of every e-invoice company's latest year database and marks
// the matching current accounts. It owns its connections and never touches
// those of the forms.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
class TThreadStringList;
class TZtTessaroGenelCmp;
namespace db {
class Connection;
}

namespace gib {

// The parameters of one run; the run owns and frees them.
struct TThGibParams {
    bool ForceUpdate = false;
    QString ProgramDizini;  // program folder, "/" at the end
    QString SirketDB;       // the company list's database, as the login attached it
    QString VeriDizini;     // the data folder of the companies' default year folders
    QString EDevletDizini;  // the shipped taxpayer list ("EFatura.FDB", "Ayarlar.ini")
};

// One user of the integrator's list: Silindi 2 new or changed, 1 deleted.
struct TMukellef {
    QString VergiNo, Unvan, PostaKutusu;
    QDateTime Olusturma;
    int Silindi = 2;
};

// The integrator's side of the download, brought by the e-document wave.
class TMukellefKaynagi {
public:
    virtual ~TMukellefKaynagi() = default;
    virtual QString Ad() const = 0;
    // The login data is complete.
    virtual bool CheckUserInfo() = 0;
    virtual bool Connect() = 0;
    // The users changed between the two dates; an error throws.
    virtual QList<TMukellef> GetCustomerList2(const QDate& Baslangic, const QDate& Bitis) = 0;
};
// Makes the source for integrator 1 (DTP), 2 (EDM) or 3 (IZIBIZ) on the
// donor's year connection; empty until registered.
using KaynakFabrikasi = std::function<std::unique_ptr<TMukellefKaynagi>(int Entegrator, db::Connection& Yil)>;
extern KaynakFabrikasi MukellefKaynagi;

// The e-document log row; the worker passes its own company-list connection.
extern std::function<void(const QString& Mesaj, int Seviye, db::Connection* Baglanti)> LogYaz;
// "Lumora", the program code and the text on the debug channel.
void Iz(const QString& Metin);

// The merge statement into Tablo of the target connection from the same
// table of the source database. Its three input parameters take the source
// path, user and password (bound, so no secret stands in the statement).
// SilindiIle adds the SILINDI column (the per-company merge).
QString BirlestirmeSQL(const QString& Tablo, const QString& Kosul, const QString& Sira, bool SilindiIle);
// Runs it on Hedef from Kaynak (the path as the engine attaches it); the
// trace shows the password masked.
void Birlestir(db::Connection& Hedef, const QString& Kaynak, const QString& Kosul, const QString& Sira,
               bool SilindiIle);

// The run of the thread (steps of the update); the worker calls it with its
// own connections. The time of its last start; 0 forces the next run.
extern std::atomic<qint64> CheckLastGIBApi;  // msecs since epoch on the program clock
void Calistir(TThGibParams Params, TThreadStringList& SourceDBParams, TThreadStringList& StrParams,
              TZtTessaroGenelCmp& Genel);

// The one worker of the main window: exclusive, frees itself when done.
class TJvThreadGIB {
public:
    ~TJvThreadGIB();
    bool Terminated() const;
    // Starts a run on a new thread; false when one still runs.
    bool Execute(TThGibParams Params);
    // Waits for the running one (close, tests).
    void WaitFor();
    // What the run does; tests may hold it.
    std::function<void(TThGibParams)> OnExecute;

private:
    QThread* thread_ = nullptr;
};

} // namespace gib
