/*
 * Registers how the cash, cheque, instalment and bank data modules are made, each under its name.
 * Nothing is built at registration: the factory creates the module when it is called, sets the
 * global pointer and offers the module's datasets by name to the precision lookup. The returned
 * shared pointer owns the module, and its deleter undoes the registrations before the object goes.
 */
#include "finance/FinansModulleri.h"

#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "finance/D_Taksit.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"

#include <initializer_list>

namespace {

db::DataSet* bul(std::initializer_list<db::DataSet*> list, const QString& ad) {
    for (db::DataSet* d : list)
        if (d->name == ad) return d;
    // An unlisted name gives null, so a dataset added to a module must also be added to its list
    // below to be found.
    return nullptr;
}

// Makes the module into its global; freeing it clears the global and its
// precision entry.
template <class M>
std::shared_ptr<void> modul(const QString& ad, M*& global, std::function<db::DataSet*(M&, const QString&)> veriSeti) {
    auto* m = new M;
    global = m;
    hassasiyet::ModulKaydet(ad, [m, veriSeti](const QString& d) { return veriSeti(*m, d); });
    // The precision entry goes first because its function holds the raw module pointer. The cast
    // restores the type, without which the destructor could not run.
    return std::shared_ptr<void>(m, [ad](void* p) {
        hassasiyet::ModulSil(ad);
        delete static_cast<M*>(p);
    });
}

} // namespace

void FinansModulleriniKaydet() {
    anaf::ModulKaydet(QStringLiteral("D_Kasa"), [] {
        auto m = modul<TD_Kasa>(QStringLiteral("D_Kasa"), D_Kasa, [](TD_Kasa& k, const QString& d) {
            return bul({&k.Kasa_Ds, &k.KasaHr_Ds, &k.KasaGrup_Ds, &k.KasaGrup2_Ds, &k.KasaHr_Ara_Ds}, d);
        });
        // the group editor's source: groups with their sub-groups
        TGrupKaynagi g;
        g.Ad = QStringLiteral("D_Kasa.KasaGrup_S");
        // The source points into the module, so D_Kasa must already be set by the call above.
        g.Kaynak = &D_Kasa->KasaGrup_S;
        g.Tablo = QStringLiteral("KASAGRUP");
        g.SayacAlani = QStringLiteral("BLKGKODU");
        g.AltKaynak = &D_Kasa->KasaGrup2_S;
        g.AltBaslik = QString::fromUtf8("Kasa Alt Grupları");
        g.AltRenk = 15658715;
        grup::KaynakKaydet(g);
        // Wraps the same object so that the group source is removed before the module it points
        // into. The captured m is the last owner, and resetting it runs the inner deleter.
        return std::shared_ptr<void>(m.get(), [m](void*) mutable {
            grup::KaynakSil(QStringLiteral("D_Kasa.KasaGrup_S"));
            m.reset();
        });
    });
    anaf::ModulKaydet(QStringLiteral("D_CekSen"), [] {
        return modul<TD_CekSen>(QStringLiteral("D_CekSen"), D_CekSen, [](TD_CekSen& c, const QString& d) {
            return bul({&c.CekSen_Ds, &c.CekSen_Ara_Ds, &c.CSHrk_Ara_Ds, &c.Valor_Ds}, d);
        });
    });
    anaf::ModulKaydet(QStringLiteral("D_Taksit"), [] {
        return modul<TD_Taksit>(QStringLiteral("D_Taksit"), D_Taksit, [](TD_Taksit& t, const QString& d) {
            return bul({&t.Taksit_Ds, &t.TaksitDt_Ds, &t.Taksit_Ara_Ds, &t.TaksitDtAra_Ds}, d);
        });
    });
    anaf::ModulKaydet(QStringLiteral("D_Banka"), [] {
        return modul<TD_Banka>(QStringLiteral("D_Banka"), D_Banka, [](TD_Banka& b, const QString& d) {
            return bul({&b.Banka_Ds, &b.BankaHr_Ds, &b.Banka_Ara_Ds, &b.BankaHr_Ara_Ds, &b.Slip_Ds, &b.KKarti_Ds,
                        &b.Tatil_Ds},
                       d);
        });
    });
}
