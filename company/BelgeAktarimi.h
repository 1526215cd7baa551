#pragma once
// One save, one transaction.
//
// A save that writes into several data modules takes the hold
// (TBelgeAktarimi) at the start of its before-post and drops it at its
// commit or at its failure. While any hold stands:
//   - the data modules' own commits and rollbacks (VeriModuluCommit,
//     VeriModuluRollback) do nothing: only the outermost holder commits or
//     rolls back (TBelgeAktarimi::Commit, Rollback);
//   - the steps a save puts after its commit and the message lines its rules
//     collect (Sonra, MesajEkle) wait for the outermost commit and are
//     dropped by a rollback; at the commit the lines go into the message
//     form, which a document module shows itself at the end of its
//     after-post and any other holder shows at once;
//   - `BelgeAktariliyor` (company/D_Sirket.h) is true only while a document module (invoice,
//     dispatch note, transport slip) holds: the rules that skip their reloads
//     or their message window read that.
// Holds nest: each one restores, when it ends, what it found when it began.
// An outermost hold that ends with neither a commit nor a rollback (an
// exception on its way out) rolls back.
#include "platform/db/DataSet.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace db { class Connection; }

class TBelgeAktarimi : private db::DataSetWatcher {
public:
    explicit TBelgeAktarimi(db::Connection& Connection, bool BelgeModulu = false);
    ~TBelgeAktarimi();
    TBelgeAktarimi(const TBelgeAktarimi&) = delete;
    TBelgeAktarimi& operator=(const TBelgeAktarimi&) = delete;

    // A hold stands (of any kind).
    static bool Tutuluyor();
    bool EnDistaki() const { return onceki_ == nullptr; }

    // The outermost holder commits (retaining), then runs the waiting steps
    // and hands the collected message lines to the message form (shown here
    // unless a document module holds); a nested one does nothing.
    void Commit();
    // The outermost holder rolls back (retaining), drops the waiting steps
    // and lines and reloads the datasets that wrote in the meantime; a
    // nested one does nothing (its failure reaches the outer one).
    void Rollback();
    // The hold of a run over many rows (not of one save whose form keeps
    // what was typed): its rollback first cancels the edit or insert left in
    // each dataset the run works on (Veriler) and in each that wrote, then
    // reads them all again, so nothing of the run shows or posts later. Set
    // on the outermost hold, before the run writes.
    void Toplu(std::initializer_list<db::DataSet*> Veriler = {});

    // Runs Step after the outermost commit, or now when no hold stands.
    static void Sonra(std::function<void()> Step);
    // Runs Step on the save's transaction just before the outermost commit,
    // in the order the steps came (a step may add more), or now when no hold
    // stands. A failing step fails the commit, which then rolls back; a
    // rollback drops the waiting steps.
    static void CommitOncesi(std::function<void()> Step);
    // The number of the outermost hold that stands (0: none): a data module
    // that gathers what its commit step writes tells one save from the next.
    static quint64 Kimlik();
    // A line for the message form, given to it after the outermost commit
    // (at once, and shown, when no hold stands).
    static void MesajEkle(const QString& Line);

private:
    void wrote(db::DataSet& d) override;
    void ended(db::DataSet& d) override;
    void bitir();
    static TBelgeAktarimi* distaki();

    db::Connection& conn_;
    TBelgeAktarimi* onceki_;
    bool oncekiDeger_;
    bool belge_;
    bool bitti_ = false;
    bool toplu_ = false;
    db::DataSetWatcher* oncekiIzleyici_ = nullptr;
    // Only on the outermost hold.
    quint64 kimlik_ = 0;
    std::vector<std::function<void()>> once_, sonra_;
    QStringList mesajlar_;
    std::vector<db::DataSet*> yazanlar_;
    std::vector<db::DataSet*> calisilanlar_;  // only for a run
};

// The message form that shows the lines the rules collect (shell/ registers
// it at start-up). Unregistered, the lines show as one information message.
struct TMesajFormuArayuzu {
    std::function<void(const QString& Satir)> SatirEkle;
    // Shows the form modally when it holds lines.
    std::function<void()> Goster;
};
void MesajFormuArayuzuKaydet(TMesajFormuArayuzu Arayuz);

// The commit and rollback of a data module's rules: the connection's
// transaction, retaining; nothing while a hold stands.
void VeriModuluCommit(db::Connection& Connection);
void VeriModuluRollback(db::Connection& Connection);
