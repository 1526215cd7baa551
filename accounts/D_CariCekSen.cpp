// The cheque or note that a current-account movement carries: written or
// linked by the movement's save, undone or refused by its delete.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"

#include "finance/D_CekSen.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"

using namespace cari;

namespace {

// Throws instead of returning null, so the callers below use the reference without a check of
// their own.
TD_CekSen& cekSen() {
    if (!D_CekSen) throw db::Error(T("Çek/Senet modülü yüklenmemiş; çek/senet yazılamadı."));
    return *D_CekSen;
}

// Leaves the query open whether or not the row is found; CekSenKaydet relies on this to append to
// the empty result.
bool belgeAc(TZtAdQuery& q, double key) {
    q.close();
    q.sql() = {QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1")};
    q.paramByName(QStringLiteral("P1")).setValue(key);
    q.open();
    return !q.isEmpty();
}

} // namespace

bool TD_Cari::CekSenKaydet() {
    db::DataSet& h = CariHr_Ds;
    const QString tur = s(h, "IS_TURU"), tip = s(h, "CEK_TIPI");
    const bool cek = tur == QString::fromUtf8("Çek");
    if (!cek && tur != QLatin1String("Senet")) return true;
    const bool borc = bir(h, "TUTAR_TURU");
    // Debit movements count as own documents only with "Kendi Çekim" or "Kendi Senedim"; every
    // credit counts. A debit with "Müşteri Çeki" is therefore only linked below, and no document
    // is written for it.
    const bool kendi = (borc && tip == QString::fromUtf8("Kendi Çekim")) || tip == QLatin1String("Kendi Senedim") || !borc;
    if (!kendi) {
        // a customer's document given on: it exists already, the movement only links it
        if ((tip == QString::fromUtf8("Müşteri Çeki") || tip == QString::fromUtf8("Müşteri Senedi")) &&
            !(f(h, "CEK_BAGNO").asFloat() > 0))
            bilgiKutusu("Çek/Senet Bağlantısını yapılmamış", "Bilgi");
        return true;
    }
    TZtAdQuery& cs = cekSen().CekSen_Ds;
    const double bag = f(h, "CEK_BAGNO").asFloat();
    // belgeAc stands first in the test because it must run even for key 0: append needs the open
    // query as much as edit does.
    if (belgeAc(cs, bag) && bag > 0) cs.edit();
    else cs.append();
    // A debit cheque gives KC and a credit note gives MS.
    CekSenTuru = borc ? (cek ? QStringLiteral("KC") : QStringLiteral("KS")) : (cek ? QStringLiteral("MC") : QStringLiteral("MS"));
    CariHrBilgiAktar(h, Cari_Ds);
    f(cs, borc ? "GD_EVRAKNO" : "GL_EVRAKNO").setValue(f(h, "EVRAKNO").value());
    cs.post();
    // The key is taken after the post and before the close. The movement is still unposted here,
    // so the link is stored with it.
    f(h, "CEK_BAGNO").setValue(f(cs, "BLCSKODU").value());
    if (!CSBordro) cs.close();
    return true;
}

void TD_Cari::CekSenSilmeKontrol() {
    db::DataSet& h = CariHr_Ds;
    const double bag = f(h, "CEK_BAGNO").asFloat();
    if (!(bag > 0) || !(CekSenHrkAcik || NakliyeKartAcik)) return;
    TZtAdQuery& cs = cekSen().CekSen_Ds;
    // Closes the query on each way out, the aborts included.
    struct Kapat {
        TZtAdQuery& q;
        ~Kapat() { q.close(); }
    } kapat{cs};
    if (!belgeAc(cs, bag)) return;
    const QString durum = s(cs, "EVRAK_DURUMU");
    const bool ciro = durum == QLatin1String("Ciro Edildi"), iade = durum == QString::fromUtf8("İade Edildi");
    // A movement flagged CS_CIROLANDI made the endorsement itself, so it goes to CiroCoz and
    // returns before cs.remove(). Without the flag, the same document states stop the delete.
    if (bir(h, "CS_CIROLANDI") && (ciro || iade)) {
        CiroCoz();
        return;
    }
    if (ciro) {
        bilgiKutusu("Bu Çek/Senet Hareketi önceden ciro edilmiş.\r\nHareketi silmek için ciro hareketini silmeniz "
                    "gerekmektedir.",
                    "Bilgi");
        db::Abort();
    }
    if (iade) {
        bilgiKutusu("Bu Çek/Senet Hareketi İade Edilmiş.\r\nHareketi silmek için iade hareketini silmeniz gerekmektedir.",
                    "Bilgi");
        db::Abort();
    }
    // The delete was already confirmed for the movement, so the document goes without a second
    // question.
    SormadanSil sormadan;
    cs.remove();
}

void TD_Cari::teminatBagla(db::DataSet& d) {
    if (!TemCekSenListesi || !D_CekSen) return;
    db::DataSet& a = D_CekSen->CekSen_Ara_Ds;
    if (a.active() && !a.isEmpty()) f(d, "TEMINAT_BLKODU").setValue(f(a, "BLCSKODU").value());
}
