// The save road of a transport slip: the checks, the number, the key, the
// current-account postings (CariHareketAyarla) and the goods lines
// (MemorydenDByeAktar), all in one transaction to the commit in
// kayitSonrasi; the delete in one transaction.
//
// Held from the first write to the commit: kayit_ (TBelgeAktarimi of the
// document kind, which sets BelgeAktariliyor and keeps every data module
// from committing). The slip's own movements go through the account rules as
// from the open card (NakliyeKartAcik): the transport protection lets them
// through and a cheque or note payment enters the portfolio. Any refusal or
// error before the commit ends in kayitBasarisiz(): one rollback, the link
// keys back to what they were when the attempt began; the slip stays in
// insert or edit with its typed values and NakHr_T.
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/NakliyeIc.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "documents/common/BelgeRutin.h"
#include "finance/FinansKur.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/MesajF.h"

using namespace nakliye;

namespace {

bool bos(db::DataSet& d, const char* n) { return Metin(d, n).trimmed().isEmpty(); }

// The movement the slip names by that key deleted, asking nothing (the
// account rules still refuse an endorsed or returned cheque).
void hareketSil(const QVariant& BlChKodu) {
    TZtAdQuery& chr = D_Cari->CariHr_Ds;
    ac(chr, QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=:K"), {BlChKodu});
    if (chr.isEmpty()) return;
    SormadanSil s;
    chr.remove();
}

} // namespace

// ---- checks

void TD_Nakliye::sifirKurKontrolu(db::DataSet& d) {
    // a currency slip converted at a rate of 0 would post 0 for the side
    // that was not typed: the local fee of one entered in currency, the
    // currency side of one entered in local money and posted there
    if (!ayarBir("DVZKUL") || !bir(d, "DVZKUL") || bos(d, "DVZBRM")) return;
    const bool yerel = bir(d, "KPBDVZ"), dvzHesap = bir(d, "DVZ_HSISLE");
    if (yerel && !dvzHesap) return;
    const int islem = yerel ? 1 : (dvzHesap ? 4 : 3);
    if (DovizIslemKuru(islem, sayi(d, "DVZ_ALIS"), sayi(d, "DVZ_SATIS")) != 0) return;
    finans::Kutu(finans::SifirKurMesaji(Metin(d, "DVZBRM"), F(d, "TARIHI").asDate()), "Dikkat", finans::mbUyari);
    if (INakliyeKarti* k = kart()) k->Odakla(QStringLiteral("DVZBRM"));
    db::Abort();
}

void TD_Nakliye::numaraKontrolu(db::DataSet& d) {
    // Turkish capitals on both sides: a number typed in small letters is the stored one in capitals
    ac(Fis_SQL, QStringLiteral("SELECT FIS_NO FROM NAKLIYE WHERE UPPERTR(FIS_NO)=UPPERTR(:N) AND BLNKKODU<>:K"),
       {F(d, "FIS_NO").value(), F(d, "BLNKKODU").value()});
    const bool var = !Fis_SQL.isEmpty();
    Fis_SQL.close();
    if (var) reddet(T("Bu fiş numarası daha önceden kaydedilmiş..."), "FIS_NO");
}

// ---- the save

void TD_Nakliye::kayitOncesi(db::DataSet& d) {
    const bool yeni = d.state() == db::DataSetState::Insert;
    if (INakliyeKarti* k = kart()) {
        if (sayi(d, "ALC_BLCRKODU") < 1) reddet(T("Malı Alacak Olan Bilgisini girmelisiniz..."), "ALC_UNVANI");
        if (!ayarBir("NKOTONO") && bos(d, "FIS_NO")) reddet(T("Fiş Numarasını Girmelisiniz..."), "FIS_NO");
        k->DBComboGRUBUExit();
        if (bos(d, "HAT")) reddet(T("Hat ismini girmelisiniz..."), "HAT");
        if (bos(d, "NOKTA")) reddet(T("Nokta ismini girmelisiniz..."), "NOKTA");
        if (bos(d, "SOFOR")) reddet(T("Şoför ismini girmelisiniz..."), "SOFOR");
        if (bos(d, "PLAKA")) reddet(T("Plakayı girmelisiniz..."), "PLAKA");
        if (bir(d, "ODEME_YAPT") && k->KasaGrubuGorunur() && bos(d, "KASA_ADI"))
            reddet(T("Kasa Adını Girmelisiniz..."), "KASA_ADI");
        if (bir(d, "ODEME_YAPT") && k->BankaGrubuGorunur() && bos(d, "BANKA_ADI"))
            reddet(T("Banka Adını Girmelisiniz..."), "BANKA_ADI");
    }
    if (NakHr_T.active() && NakHr_T.editing()) NakHr_T.post();
    if (INakliyeKarti* k = kart()) k->DBCheckOTOHESAPClick();
    for (const char* n : {"DVZKUL", "DVZ_HSISLE"})
        if (bos(d, n)) F(d, n).setValue(kSifir);
    sifirKurKontrolu(d);
    // from here to the commit: one transaction. Every attempt starts from the
    // stored link keys: those of a failed attempt name rolled-back rows.
    bag_ = {yeni ? QVariant() : F(d, "BLCHKODU1").oldValue(), yeni ? QVariant() : F(d, "BLCHKODU2").oldValue(),
            yeni ? QVariant() : F(d, "ARACIBLCHKODU").oldValue(), F(d, "ARACIBLCHKODU").value()};
    F(d, "BLCHKODU1").setValue(bag_.BLCHKODU1);
    F(d, "BLCHKODU2").setValue(bag_.BLCHKODU2);
    kayit_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    try {
        if (ayarBir("NKOTONO") && yeni && bos(d, "FIS_NO")) {
            QString hata;
            const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("NAK_NO_GEN"), 1, &hata);
            if (n < 0) throw db::Error(T("Nakliye fiş numarası alınamadı:") + QLatin1Char(' ') + hata);
            MetinYaz(F(d, "FIS_NO"), ayar("NKBASEK") + NumaraSifirDoldur(QString::number(n), ayar("NKBASSAYI")) +
                                         ayar("NKSONEK"));
        }
        // the column takes no empty number
        if (bos(d, "FIS_NO")) reddet(T("Fiş Numarasını Girmelisiniz..."), "FIS_NO");
        anahtarAta(F(d, "BLNKKODU"), "NAKLIYE_GEN");
        numaraKontrolu(d);
        CariHareketAyarla();
        MemorydenDByeAktar();
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
}

void TD_Nakliye::kayitBasarisiz() {
    if (auto t = std::move(kayit_)) t->Rollback();
    db::DataSet& d = Nakliye_Ds;
    if (!d.editing()) return;
    // the keys of the rolled-back movements name nothing: the stored ones come back
    F(d, "BLCHKODU1").setValue(bag_.BLCHKODU1);
    F(d, "BLCHKODU2").setValue(bag_.BLCHKODU2);
    F(d, "ARACIBLCHKODU").setValue(bag_.Araci);
    try {
        nakliyeSonrasi();
    } catch (...) {
        // the failure that brought us here is the one to report
    }
}

void TD_Nakliye::kayitSonrasi(db::DataSet&) {
    try {
        if (auto t = std::move(kayit_)) t->Commit();
        else commit();
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
    nakliyeSonrasi();
    // the warnings of the account rules, shown once after the commit
    MesajFGoster();
}

// ---- postings

void TD_Nakliye::CariHareketAyarla() {
    db::DataSet& n = Nakliye_Ds;
    TZtAdQuery &c = D_Cari->Cari_Ds, &chr = D_Cari->CariHr_Ds;
    Bayrak kartAcik(NakliyeKartAcik, true);
    Bayrak cevirme(CariKurHesapSerbest, false);
    struct Kapat {
        TZtAdQuery &c, &chr;
        ~Kapat() {
            try {
                if (chr.editing()) chr.cancel();
                chr.close();
                c.close();
            } catch (...) {
            }
        }
    } kapat{c, chr};
    auto hesapAc = [&c](const QVariant& k) {
        ac(c, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {k});
        return !c.isEmpty();
    };
    // 2. the movements of the previous save (the links keep their values)
    for (const char* l : {"BLCHKODU1", "BLCHKODU2"})
        if (sayi(n, l) > 0) hareketSil(F(n, l).value());
    chr.close();
    // 3. the fee and the payment on the paying account
    double odeyen = 0;
    if (Metin(n, "GON_ALAN") == kBir) {
        if (sayi(n, "ALC_BLCRKODU") > 0 && bir(n, "CARIHRK_ISLE")) odeyen = sayi(n, "ALC_BLCRKODU");
    } else if (Metin(n, "GON_ALAN") == QLatin1String("2")) {
        if (sayi(n, "GON_BLCRKODU") > 0) odeyen = sayi(n, "GON_BLCRKODU");
    }
    const bool evrak = ayar("NAKLIYE_ISTURU") != kBir;
    const QString isTuru = evrak ? T("Evrak") : T("Fatura");
    const QString islem = Metin(n, "ISL_TURU");
    const QString cekTipi = islem == T("Çek")     ? T("Müşteri Çeki")
                            : islem == T("Senet") ? T("Müşteri Senedi")
                                                  : QString();
    auto ortak = [&n](db::DataSet& m) {
        MetinYaz(F(m, "EVRAKNO"), Metin(n, "FIS_NO"));
        F(m, "TARIHI").setValue(F(n, "TARIHI").value());
        F(m, "VADE").setValue(F(n, "TARIHI").value());
        F(m, "NAKCARI").setValue(kBir);
        for (const char* a : {"DVZ_ALIS", "DVZ_SATIS", "DVZKUL", "DVZ_HSISLE", "DVZBRM"}) F(m, a).setValue(F(n, a).value());
    };
    auto odemeYeri = [&](db::DataSet& m) {
        F(m, "BANKA_ADI").setValue(F(n, "BANKA_ADI").value());
        F(m, "KASA_ADI").setValue(F(n, "KASA_ADI").value());
        F(m, "CEK_TIPI").setValue(cekTipi.isEmpty() ? QVariant() : QVariant(cekTipi));
    };
    const bool alici = Metin(n, "GON_ALAN") == kBir;
    QString karsi = alici ? Metin(n, "GON_UNVANI") : Metin(n, "ALC_UNVANI");
    if (karsi.isEmpty()) karsi = alici ? Metin(n, "GON_ADISOYADI") : Metin(n, "ALC_ADISOYADI");
    const QString metin = karsi + QStringLiteral(" - ") + Metin(n, "NOKTA") + QStringLiteral(" - ") + Metin(n, "ACIKLAMA");
    auto yeniHareket = [&chr] {
        if (!chr.active()) ac(chr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=-1"));
        if (!chr.editing()) chr.append();
    };
    if (odeyen > 0 && sayi(n, "TOPL_NAKUCR") > 0 && hesapAc(odeyen)) {
        yeniHareket();
        ortak(chr);
        F(chr, "TUTAR").setValue(sayi(n, "TOPL_NAKUCR"));
        F(chr, "TUTAR_TURU").setValue(kBir);
        F(chr, "DOVIZ").setValue(sayi(n, "DVZ_GENELTOP"));
        F(chr, "IS_TURU").setValue(isTuru);
        MetinYaz(F(chr, "ACIKLAMA"), metin);
        F(chr, "KPBDVZ").setValue(F(n, "KPBDVZ").value());
        chr.post();
        F(n, "BLCHKODU1").setValue(F(chr, "BLCHKODU").value());
        if (!c.isEmpty() && bir(n, "ODEME_YAPT") && sayi(n, "ODENEN_TUTAR") > 0) {
            chr.append();
            ortak(chr);
            F(chr, "TUTAR").setValue(sayi(n, "ODENEN_TUTAR"));
            F(chr, "TUTAR_TURU").setValue(kSifir);
            F(chr, "DOVIZ").setValue(sayi(n, "ODENEN_TUTAR_DVZ"));
            F(chr, "IS_TURU").setValue(islem);
            MetinYaz(F(chr, "ACIKLAMA"), metin);
            F(chr, "KPBDVZ").setValue(F(n, "KPBDVZ2").value());
            odemeYeri(chr);
            chr.post();
            F(n, "BLCHKODU2").setValue(F(chr, "BLCHKODU").value());
        }
    }
    c.close();
    chr.close();
    // 5. the previous intermediary movement, also when the card cleared its link
    QVariant eski = F(n, "ARACIBLCHKODU").value();
    if (!(eski.toDouble() >= 1)) eski = n.state() == db::DataSetState::Edit ? F(n, "ARACIBLCHKODU").oldValue() : QVariant();
    if (eski.toDouble() > 0) {
        ac(chr, QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=:K"), {eski});
        if (!chr.isEmpty()) {
            F(n, "ARACIBLCHKODU").clear();
            SormadanSil s;
            chr.remove();
        }
    }
    // 6. the intermediary fee, credited to the intermediary
    if (sayi(n, "ARACIBLCRKODU") > 0 && sayi(n, "ARACI_BEDELI") > 0 && hesapAc(F(n, "ARACIBLCRKODU").value())) {
        yeniHareket();
        ortak(chr);
        F(chr, "TUTAR").setValue(sayi(n, "ARACI_BEDELI"));
        F(chr, "TUTAR_TURU").setValue(kSifir);
        F(chr, "DOVIZ").setValue(sayi(n, "ARACI_BEDELI_DVZ"));
        F(chr, "IS_TURU").setValue(isTuru);
        MetinYaz(F(chr, "ACIKLAMA"), T("Aracı Bedeli..."));
        F(chr, "KPBDVZ").setValue(F(n, "KPBDVZ").value());
        odemeYeri(chr);
        chr.post();
        F(n, "ARACIBLCHKODU").setValue(F(chr, "BLCHKODU").value());
    }
}

void TD_Nakliye::MemorydenDByeAktar() {
    // lines not loaded are lines not changed
    if (!NakHr_T.active()) return;
    db::DataSet& n = Nakliye_Ds;
    if (NakHr_T.editing()) NakHr_T.post();
    ac(NakHr_Ds, QStringLiteral("SELECT * FROM NAK_HR WHERE BLNKKODU=:K ORDER BY BLNK_HRKODU"), {F(n, "BLNKKODU").value()});
    hepsiniSil(NakHr_Ds);
    double toplam = 0;
    Bayrak t(TutarHesapAktar, true);
    const db::Bookmark bm = NakHr_T.isEmpty() ? db::Bookmark{} : NakHr_T.bookmark();
    NakHr_T.disableControls();
    struct Geri {
        TZtMemoryData& t;
        const db::Bookmark& bm;
        ~Geri() {
            if (bm.valid() && t.bookmarkValid(bm)) t.gotoBookmark(bm);
            t.enableControls();
        }
    } geri{NakHr_T, bm};
    for (NakHr_T.first(); !NakHr_T.eof(); NakHr_T.next()) {
        NakHr_Ds.append();
        for (const char* a : kSatirAlanlari) F(NakHr_Ds, a).setValue(F(NakHr_T, a).value());
        NakHr_Ds.post();
        if (sayi(NakHr_T, "MIKTARI") > 0) toplam += sayi(NakHr_T, "MIKTARI");
    }
    miktarToplamYaz(toplam);
}

// ---- the delete

void TD_Nakliye::silmeOncesi(db::DataSet& d) {
    if (!silmeOnayi()) db::Abort();
    silme_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    try {
        {
            Bayrak kartAcik(NakliyeKartAcik, true);
            for (const char* l : {"BLCHKODU1", "BLCHKODU2", "ARACIBLCHKODU"})
                if (sayi(d, l) > 0) hareketSil(F(d, l).value());
            D_Cari->CariHr_Ds.close();
        }
        if (!NakHr_Ds.active())
            ac(NakHr_Ds, QStringLiteral("SELECT * FROM NAK_HR WHERE BLNKKODU=:K"), {F(d, "BLNKKODU").value()});
        hepsiniSil(NakHr_Ds);
    } catch (...) {
        D_Cari->CariHr_Ds.close();
        silmeBasarisiz();
        throw;
    }
}

void TD_Nakliye::silmeBasarisiz() {
    if (auto t = std::move(silme_)) t->Rollback();
    try {
        nakliyeSonrasi();
    } catch (...) {
    }
}

void TD_Nakliye::silmeSonrasi() {
    try {
        if (auto t = std::move(silme_)) t->Commit();
        else commit();
    } catch (...) {
        silmeBasarisiz();
        throw;
    }
    Nakliye_S.enabled = false;
    NakHr_Ds.close();
    if (INakliyeKarti* k = kart()) k->FisButonAyarla();
    satirlariBosalt();
    MesajFGoster();
}
