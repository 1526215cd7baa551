// A stock's opening balance for the working year: one carry-over movement
// (DEVIR "1") through the movement rules.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "core/general/ZtGenel.h"

using namespace stok::detail;

void TD_Stok::StokDevirYaz(bool Doviz, const QString& Simge, double Tutar, double Miktar) {
    if (!StokHr_Ds.active()) detayAc(StokHr_Ds, "STOKHR", "BLSTKODU", f(Stok_Ds, "BLSTKODU").value());
    StokHr_Ds.append();
    db::DataSet& h = StokHr_Ds;
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    f(h, "DVZKUL").setValue(Doviz ? bir_ : sifir);
    f(h, "KPBDVZ").setValue(Doviz ? sifir : bir_);
    if (Doviz) f(h, "DVZBRM").setValue(Simge);
    else f(h, "DVZBRM").clear();
    f(h, "DVZ_HSISLE").setValue(Doviz ? bir_ : sifir);
    f(h, "IS_TURU").setValue(bir_);
    f(h, "DEVIR").setValue(bir_);
    const double fiyat = double(TZtGenelCmp::SayiYuvarla(Tutar / Miktar, Doviz ? dvzOnd() : fiyatOnd(), sydOtomatik));
    f(h, Doviz ? "DOVIZ_FIYAT" : "KPB_FIYAT").setValue(fiyat);
    // a currency carry-over keeps the local price the insert rule left, which
    // may be none: the column takes no null
    if (f(h, "KPB_FIYAT").isNull()) f(h, "KPB_FIYAT").setValue(0.0);
    stok::RxDBMikChange(Miktar);
    try {
        h.post();
    } catch (...) {
        // a refused row is not left behind in insert
        if (h.editing()) h.cancel();
        throw;
    }
}
