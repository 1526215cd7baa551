/*
 * Turns one typed serial number into a run of consecutive ones and writes them as rows. Uret
 * checks the input and fills the list that HedefeEkle and SeriNoIsle take. HedefeEkle appends to
 * the dataset it is given and leaves transactions to its caller, while SeriNoIsle wraps its rows
 * in a transaction of its own. Both go through ortak for the columns they share.
 */
#include "stock/TopluSeriNo.h"

#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "stock/D_StokU.h"
#include "platform/db/Field.h"

namespace toplusn {

db::DataSet* SeriNoHedef = nullptr;

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// A column the dataset lacks is passed over without an error, so one set of writes fits datasets
// with different columns.
void alan(db::DataSet& Ds, const char* Ad, const QVariant& Deger) {
    if (db::Field* f = Ds.findField(QLatin1String(Ad))) f->setValue(Deger);
}

void ortak(db::DataSet& Ds, const QString& SeriNo, const Alanlar& A) {
    alan(Ds, "SERINO", SeriNo);
    alan(Ds, "ANASERINO", A.AnaSeriNo);
    alan(Ds, "MARKASI", A.Markasi);
    alan(Ds, "MODELI", A.Modeli);
    alan(Ds, "DONUSUM", A.Donusum);
}
} // namespace

QString Uret(const QString& SeriNo, int Miktar, QStringList& SeriNolar) {
    SeriNolar.clear();
    if (SeriNo.isEmpty()) return T("Seri No yu giriniz...");
    if (Miktar < 0) return T("İşlem miktarını giriniz...");
    // "AB0098" with a quantity of 3 splits into "AB" and 98 and gives AB0098, AB0099, AB0100. Text
    // under five characters is all number: "7" starts at 0007.
    const bool kisa = SeriNo.size() < 5;
    const QString sayi = kisa ? SeriNo : SeriNo.right(4);
    const QString onEk = kisa ? QString() : SeriNo.left(SeriNo.size() - 4);
    bool tamsayi = false;
    const int bas = sayi.toInt(&tamsayi);
    if (!tamsayi) return T("Seri Numarasının son 4 basamağında rakam olmalıdır.");
    // The last number made is bas + Miktar - 1: from 9998 a quantity of 2 passes and 3 is refused.
    // The 64-bit sum keeps a huge quantity from overflowing.
    if (qint64(Miktar) + bas - 1 > 9999)
        return T("Son dört basamak limiti aşmıştır. Daha az miktarda giriş yapınız veya \r\nmanuel olarak giriş yapınız.");
    for (int k = 0; k < Miktar; ++k) SeriNolar << onEk + QStringLiteral("%1").arg(bas + k, 4, 10, QLatin1Char('0'));
    return {};
}

void HedefeEkle(db::DataSet& Hedef, const QStringList& SeriNolar, const Alanlar& A) {
    for (const QString& s : SeriNolar) {
        Hedef.append();
        ortak(Hedef, s, A);
        if (!A.OzelKodu.isEmpty()) alan(Hedef, "OZEL_KODU", A.OzelKodu);
        if (!A.Aciklama.isEmpty()) alan(Hedef, "ACIKLAMA", A.Aciklama);
        Hedef.post();
    }
}

void SeriNoIsle(const QStringList& SeriNolar, const Alanlar& A, const std::function<void()>& Ilerle) {
    TZtAdQuery& ds = D_Stok->SeriNo_Ds;
    if (!ds.active()) {
        ds.setSql(QStringLiteral("SELECT * FROM SERINO WHERE BLSRKODU IS NULL"));
        ds.open();
    }
    // the rows' own commits wait for the run's one commit
    TBelgeAktarimi hold(D_Genel->Lumora_DB);
    hold.Toplu({&ds});
    ds.disableControls();
    // Switches the controls back on when the function returns and also when a row throws.
    struct Ac {
        db::DataSet& d;
        ~Ac() { d.enableControls(); }
    } ac{ds};
    try {
        for (const QString& s : SeriNolar) {
            ds.append();
            ortak(ds, s, A);
            alan(ds, "OZEL_KODU", A.OzelKodu);
            alan(ds, "ACIKLAMA", A.Aciklama);
            alan(ds, "CARIKODU", A.CariKodu);
            alan(ds, "STOKKODU", A.StokKodu);
            alan(ds, "STOK_ADI", A.StokAdi);
            alan(ds, "IS_TURU", A.IsTuru);
            ds.post();
            if (Ilerle) Ilerle();
        }
        hold.Commit();
    } catch (...) {
        // The row whose post failed is still being edited, so it is dropped before the rollback.
        if (ds.editing()) ds.cancel();
        hold.Rollback();
        throw;
    }
}

} // namespace toplusn
