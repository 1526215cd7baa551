#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <exception>

namespace {

bool belgeAktariliyor = false;
TBelgeAktarimi* enIcteki = nullptr;
quint64 sonKimlik = 0;

void commitEt(db::Connection& c) {
    if (ZtGenel1) ZtGenel1->TrsCommit(c);
    else if (c.connected() && c.defaultTransaction().active()) c.defaultTransaction().commitRetaining();
}

void geriAl(db::Connection& c) {
    if (ZtGenel1) ZtGenel1->TrsRollBack(c);
    else if (c.connected() && c.defaultTransaction().active()) c.defaultTransaction().rollbackRetaining();
}

TMesajFormuArayuzu& mesajFormu() {
    static TMesajFormuArayuzu f;
    return f;
}

// The lines into the message form, shown when Goster; without a form one
// information message.
void mesajlariVer(const QStringList& lines, bool goster) {
    if (lines.isEmpty()) return;
    const TMesajFormuArayuzu& f = mesajFormu();
    if (!f.SatirEkle) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(lines.join(QLatin1Char('\n')));
        return;
    }
    for (const QString& l : lines) f.SatirEkle(l);
    if (goster && f.Goster) f.Goster();
}

} // namespace

const bool& BelgeAktariliyor = belgeAktariliyor;

TBelgeAktarimi::TBelgeAktarimi(db::Connection& Connection, bool BelgeModulu)
    : conn_(Connection), onceki_(enIcteki), oncekiDeger_(belgeAktariliyor), belge_(BelgeModulu) {
    enIcteki = this;
    belgeAktariliyor = oncekiDeger_ || BelgeModulu;
    if (EnDistaki()) {
        kimlik_ = ++sonKimlik;
        oncekiIzleyici_ = db::DataSet::setWatcher(this);
    }
}

TBelgeAktarimi::~TBelgeAktarimi() {
    if (bitti_) return;
    if (!EnDistaki()) {
        bitir();
        return;
    }
    try {
        Rollback();
    } catch (...) {
        // on the way out of a failure: the rollback's own error adds nothing
    }
    if (!bitti_) bitir();
}

TBelgeAktarimi* TBelgeAktarimi::distaki() {
    TBelgeAktarimi* h = enIcteki;
    while (h && h->onceki_) h = h->onceki_;
    return h;
}

bool TBelgeAktarimi::Tutuluyor() { return enIcteki != nullptr; }

void TBelgeAktarimi::bitir() {
    bitti_ = true;
    enIcteki = onceki_;
    belgeAktariliyor = oncekiDeger_;
    if (EnDistaki()) db::DataSet::setWatcher(oncekiIzleyici_);
}

void TBelgeAktarimi::Commit() {
    if (!EnDistaki() || bitti_) return;
    // still under the hold: the steps write into the save's transaction
    while (!once_.empty()) {
        auto steps = std::move(once_);
        once_.clear();
        for (auto& s : steps) s();
    }
    commitEt(conn_);
    bitir();
    // The steps after the commit write and commit on their own.
    auto steps = std::move(sonra_);
    const QStringList lines = std::move(mesajlar_);
    yazanlar_.clear();
    for (auto& s : steps) s();
    // a document shows the form itself once its after-post is done
    mesajlariVer(lines, !belge_);
}

void TBelgeAktarimi::Rollback() {
    if (!EnDistaki() || bitti_) return;
    std::vector<db::DataSet*> yazanlar = std::move(yazanlar_);
    std::vector<db::DataSet*> calisilanlar = std::move(calisilanlar_);
    once_.clear();
    sonra_.clear();
    mesajlar_.clear();
    if (toplu_) {
        // A run's edit left standing would post alone at the next move. Still
        // under the hold, so the rules' own rollbacks after a cancel do nothing.
        for (db::DataSet* d : yazanlar)
            if (std::find(calisilanlar.begin(), calisilanlar.end(), d) == calisilanlar.end()) calisilanlar.push_back(d);
        for (db::DataSet* d : calisilanlar) {
            try {
                if (d->active() && d->editing()) d->cancel();
            } catch (...) {
                // the next one still goes; what could not be cancelled is not read again below
            }
        }
        yazanlar = std::move(calisilanlar);
    }
    bitir();
    geriAl(conn_);
    // What they show was never stored: read it again. The saved dataset of
    // one save is back in insert or edit and keeps its typed values.
    std::exception_ptr ilk;
    for (db::DataSet* d : yazanlar) {
        if (!d->active() || d->state() != db::DataSetState::Browse) continue;
        try {
            d->refresh();
        } catch (...) {
            if (!ilk) ilk = std::current_exception();
        }
    }
    if (ilk) std::rethrow_exception(ilk);
}

void TBelgeAktarimi::Sonra(std::function<void()> Step) {
    if (TBelgeAktarimi* h = distaki()) h->sonra_.push_back(std::move(Step));
    else Step();
}

void TBelgeAktarimi::CommitOncesi(std::function<void()> Step) {
    if (TBelgeAktarimi* h = distaki()) h->once_.push_back(std::move(Step));
    else Step();
}

quint64 TBelgeAktarimi::Kimlik() {
    const TBelgeAktarimi* h = distaki();
    return h ? h->kimlik_ : 0;
}

void TBelgeAktarimi::MesajEkle(const QString& Line) {
    if (TBelgeAktarimi* h = distaki()) h->mesajlar_ << Line;
    else mesajlariVer({Line}, true);
}

void TBelgeAktarimi::wrote(db::DataSet& d) {
    if (std::find(yazanlar_.begin(), yazanlar_.end(), &d) == yazanlar_.end()) yazanlar_.push_back(&d);
}

void TBelgeAktarimi::ended(db::DataSet& d) {
    std::erase(yazanlar_, &d);
    std::erase(calisilanlar_, &d);
}

void TBelgeAktarimi::Toplu(std::initializer_list<db::DataSet*> Veriler) {
    toplu_ = true;
    for (db::DataSet* d : Veriler)
        if (d && std::find(calisilanlar_.begin(), calisilanlar_.end(), d) == calisilanlar_.end())
            calisilanlar_.push_back(d);
}

void MesajFormuArayuzuKaydet(TMesajFormuArayuzu Arayuz) { mesajFormu() = std::move(Arayuz); }

void VeriModuluCommit(db::Connection& Connection) {
    if (!TBelgeAktarimi::Tutuluyor()) commitEt(Connection);
}

void VeriModuluRollback(db::Connection& Connection) {
    if (!TBelgeAktarimi::Tutuluyor()) geriAl(Connection);
}
