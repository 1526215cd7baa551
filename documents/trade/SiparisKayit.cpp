// The save road of an order: the checks, the number, the rewrite of lines,
// rates, VAT and serial rows and the waiting changes of the stock-to-order
// list, all in one transaction to the commit in kayitSonrasi; the delete in
// one transaction; the line routines that fill a line from a stock.
//
// Held from the first write to the commit: kayit_ (TBelgeAktarimi, which
// keeps every data module from committing). Any refusal or error before the
// commit ends in kayitBasarisiz(): one rollback, the detail datasets read
// again; the header stays in insert or edit with its typed values and the
// working set, whose new lines still have no key, so a retry writes each row
// once.
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/SiparisIc.h"

#include "company/BelgeAktarimi.h"
#include "documents/common/BelgeCalisma.h"
#include "company/GenId.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/mainwindow/MesajF.h"
#include "stock/D_StokU.h"

#include <QSet>
#include <cmath>

using namespace siparis;

// ---- the description

void TD_Siparis::Aciklamaduzenle(int AcDrm) {
    // With AcDrm 1, which the save passes, a typed description is left alone and nothing happens
    // unless the OTOACKLM setting is "1"; any other value rebuilds the text regardless.
    db::DataSet& h = Siparis_Ds;
    // Set before the first yon() call, because yon() picks the ASP_ or VSP_ settings by this flag.
    AlinanSiparis = Metin(h, "GELEN_GIDEN") != QLatin1String("0");
    if (AcDrm == 1 && (!Metin(h, "ACIKLAMA").isEmpty() || yon("OTOACKLM") != QLatin1String("1"))) return;
    const int n = SiparisHr_T.active() ? SiparisHr_T.recordCount() : 0;
    // 50 is shared among the lines by whole-number division: 4 lines give 12, 60 lines give 0. The
    // test for n == 0 keeps an order without lines from dividing by zero.
    belge::aciklamaDuzenle(h, SiparisHr_T, n == 0 ? 50 : 50 / n, yon("OTOACADET").toInt(), yon("ACIKBSL").toInt(),
                           yukleniyor_);
}

// ---- lines from stocks

bool TD_Siparis::StokBul(const char* Alan, const QString& Deger) {
    // A found card stays open in D_Stok->Stok_Ds, where StokBilgiSipAktar reads it, so a search
    // has to come directly before the fill. Alan becomes part of the statement's text and must be
    // a fixed column name; Deger is bound as a parameter.
    if (!D_Stok) return false;
    // both sides in Turkish capitals: a barcode or code typed in lower case finds its card
    ac(D_Stok->Stok_Ds, QStringLiteral("SELECT * FROM STOK WHERE UPPER(%1)=:K").arg(QString::fromLatin1(Alan)),
       {TZtGenelCmp::ZtUpperCase(Deger)});
    return !D_Stok->Stok_Ds.isEmpty();
}

// Fills the current order line from the card open in Stok_Ds. The caller chooses the target: after
// append() it is the new line, otherwise the current line is overwritten, and an empty list gets
// its first line here.
void TD_Siparis::StokBilgiSipAktar() {
    if (!D_Stok) return;
    db::DataSet& l = SiparisHr_T;
    db::DataSet& s = D_Stok->Stok_Ds;
    db::DataSet& h = Siparis_Ds;
    if (!l.active()) l.open();
    // The old code has to be kept before the copy below replaces STOKKODU; an empty table outside
    // insert or edit has no row to read it from.
    SipEskiStokKodu = l.isEmpty() && !l.editing() ? QString() : Metin(l, "STOKKODU");
    if (!l.editing()) {
        if (l.isEmpty()) l.append();
        else l.edit();
    }
    // These columns have the same name in the card and in the line. The five after the loop differ
    // in name and are copied one by one.
    for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU", "CINSI", "OZEL_KODU", "BIRIMI", "BIRIM_CARPAN", "UYARI",
                          "MIN_STOK", "MAX_STOK", "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE", "DVZBRM"})
        F(l, n).setValue(F(s, n).value());
    F(l, "BIRIM2").setValue(F(s, "BIRIM_2").value());
    F(l, "SIP_MIN").setValue(F(s, "SIP_MIN_ADET").value());
    F(l, "SIP_MAX").setValue(F(s, "SIP_EKLE_ADET").value());
    F(l, "ALTGRUBU").setValue(F(s, "ALTGRUP").value());
    F(l, "GRUBU").setValue(F(s, "GRUP_ADI").value());
    // A received order takes the card's sales discount and a given one its purchase discount. The
    // rate counts only while the card's own switch for it is on; otherwise the line gets 0.
    const bool alinan = Metin(h, "GELEN_GIDEN") != QLatin1String("0");
    const char* kul = alinan ? "SATIS_ISK_KUL" : "ALIS_ISK_KUL";
    const char* oran = alinan ? "SATIS_ISK_ORANI" : "ALIS_ISK_ORANI";
    F(l, "STOK_ISK_ORAN").setValue(bir(s, kul) ? sayi(s, oran) : 0.0);
    // Only a quantity of 0 becomes 1, so changing the stock of an existing line keeps its
    // quantity.
    if (sayi(l, "MIKTARI") == 0) F(l, "MIKTARI").setValue(1.0);
    // The quantity in the second unit: 24 pieces with a BIRIM_CARPAN of 12 give 2, rounded by the
    // BIRIM2_HAS setting. Without a positive factor the field is left as it is, which also avoids
    // dividing by zero.
    const double carpan = sayi(l, "BIRIM_CARPAN");
    if (carpan > 0 && sayi(l, "MIKTARI") > 0)
        F(l, "MIKTARI2").setValue(yuvarla(sayi(l, "MIKTARI") / carpan, ayarSayi("BIRIM2_HAS")));
    // The card's VAT rate wins only above 0; a card with 0 takes the header's rate.
    F(l, "KDV_ORANI").setValue(sayi(s, "KDV") > 0 ? F(s, "KDV").value() : F(h, "KDV_ORAN").value());
    // a received order sells by the account's price list, a given one buys
    belge::kartFiyati(l, h, s, D_Stok->StokDvz_Ds, !alinan, "KPBDVZ");
    // a new line is posted first: the totals walk comes back to the posted row
    if (l.state() == db::DataSetState::Insert) l.post();
    SiparisHareketTopla();
    if (l.editing()) l.post();
}

// ---- the stock-to-order list

int TD_Siparis::SipListesindenEkle(const std::vector<double>& BlSsKodlari, bool Sil) {
    // Returns the number of lines really added. A code whose list row is gone is passed over
    // silently, one whose stock card is gone with a message, and neither leaves a waiting change
    // in stokSip_.
    if (!D_Stok || BlSsKodlari.empty()) return 0;
    TZtAdQuery q(D_Genel->Lumora_DB);
    int eklenen = 0;
    for (double kod : BlSsKodlari) {
        ac(q, QStringLiteral("SELECT BLSTKODU, STOKKODU, MIKTARI FROM STOKSIP WHERE BLSSKODU=:K"), {kod});
        if (q.isEmpty()) continue;
        const QVariant stok = F(q, "BLSTKODU").value();
        const QString stokKodu = Metin(q, "STOKKODU");
        const QVariant miktar = F(q, "MIKTARI").value();
        // The three values were copied out above because q is closed here and reopened for the
        // next code.
        q.close();
        ac(D_Stok->Stok_Ds, QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=:K"), {stok});
        if (D_Stok->Stok_Ds.isEmpty()) {
            kutu(stokKodu + T(" Nolu Stok Kartı bulunamıyor. Silinmiş olabilir!.."), "Dikkat", 0x30);
            continue;
        }
        // The append comes first so that StokBilgiSipAktar fills a new line and not the current
        // one. That routine posts the line with quantity 1, hence the edit() after it before the
        // list's quantity goes in and the totals are worked out again.
        SiparisHr_T.append();
        StokBilgiSipAktar();
        SiparisHr_T.edit();
        F(SiparisHr_T, "MIKTARI").setValue(miktar);
        SiparisHareketTopla(QStringLiteral("MIKTARI"));
        if (SiparisHr_T.editing()) SiparisHr_T.post();
        // written with the order's save
        stokSip_[kod] = Sil ? 2 : 1;
        ++eklenen;
    }
    if (eklenen && StokSip_Ds.active()) {
        // the list shows the held changes at once: its rows read again
        StokSip_Ds.close();
        StokSip_Ds.setFiltered(true);
        StokSip_Ds.open();
    }
    // An order that was only being viewed goes into edit, so that there is a save to write the
    // waiting list changes with.
    if (eklenen && Siparis_Ds.active() && !Siparis_Ds.editing()) Siparis_Ds.edit();
    return eklenen;
}

// 0 means nothing is waiting for the row, 1 that the save will mark it as added, 2 that the save
// will delete it.
int TD_Siparis::StokSipBekleyen(double BlSsKodu) const {
    const auto it = stokSip_.find(BlSsKodu);
    return it == stokSip_.end() ? 0 : it->second;
}

void TD_Siparis::StokSipListele(const StokSipSuzgeci& s) {
    // This condition is present in each case, so the WHERE clause is never empty when no filter is
    // given.
    QStringList kosul{QStringLiteral("BLSSKODU > 0")};
    QVariantList deger;
    auto ekle = [&](const char* k, const QVariant& v) {
        deger << v;
        // The value is added before the name is built, so the size of the list numbers the
        // parameters in order: a stock code and a start date become :P1 and :P2.
        kosul << QString::fromLatin1(k).replace(QLatin1Char('?'), QStringLiteral(":P%1").arg(deger.size()));
    };
    if (!s.StokKodu.isEmpty()) ekle("UPPERTR(STOKKODU) = ?", TZtGenelCmp::ZtUpperCase(s.StokKodu));
    // The name is matched from its beginning: "kalem" is searched as KALEM%. The code above has to
    // match as a whole.
    if (!s.StokAdi.isEmpty()) ekle("UPPERTR(CINSI) LIKE ?", TZtGenelCmp::ZtUpperCase(s.StokAdi) + QLatin1Char('%'));
    if (s.Eklenme == 1) kosul << QStringLiteral("EKLENDI = '1'");
    if (s.Eklenme == 2) kosul << QStringLiteral("EKLENDI = '0'");
    if (s.EkTarihi1.isValid()) ekle("EK_TARIHI >= ?", s.EkTarihi1);
    if (s.EkTarihi2.isValid()) ekle("EK_TARIHI <= ?", s.EkTarihi2);
    if (s.SipTarihi1.isValid()) ekle("SIP_TARIHI >= ?", s.SipTarihi1);
    if (s.SipTarihi2.isValid()) ekle("SIP_TARIHI <= ?", s.SipTarihi2);
    // The quantity limits are tested for being given, not for their value, so a limit of 0 filters
    // too.
    if (s.MiktarEnAz) ekle("MIKTARI >= ?", *s.MiktarEnAz);
    if (s.MiktarEnCok) ekle("MIKTARI <= ?", *s.MiktarEnCok);
    StokSip_Ds.setFiltered(false);
    ac(StokSip_Ds, QStringLiteral("SELECT * FROM STOKSIP\nWHERE ") + kosul.join(QStringLiteral(" AND ")), deger);
    StokSip_Ds.setFiltered(!stokSip_.empty());
}

// Works on the list row directly and not through stokSip_. SIP_TARIHI follows the switch: today's
// date when the row becomes added, null when it is taken back.
void TD_Siparis::StokSipDurumDegistir() {
    db::DataSet& d = StokSip_Ds;
    if (!d.active() || d.isEmpty()) return;
    d.edit();
    const bool eklendi = bir(d, "EKLENDI");
    F(d, "EKLENDI").setValue(eklendi ? QStringLiteral("0") : QStringLiteral("1"));
    F(d, "SIP_TARIHI").setValue(eklendi ? QVariant() : QVariant(platform::now().date()));
    d.post();
}

// Must run inside the save's transaction. It leaves stokSip_ filled, so that a save that fails
// afterwards still has the changes for its next try; kayitSonrasi empties it.
void TD_Siparis::stokSipYaz() {
    const QDate bugun = platform::now().date();
    for (const auto& [kod, degisiklik] : stokSip_) {
        if (degisiklik == 2) calistir(QStringLiteral("DELETE FROM STOKSIP WHERE BLSSKODU=:K"), {kod});
        else calistir(QStringLiteral("UPDATE STOKSIP SET EKLENDI='1', SIP_TARIHI=:T WHERE BLSSKODU=:K"), {bugun, kod});
    }
}

// ---- the save

void TD_Siparis::kayitOncesi(db::DataSet& h) {
    // The check for a missing number stands before kayit_.yaz, so its Abort comes before the first
    // write. The state is noted here because only an order being inserted may draw a number
    // further down.
    const bool yeni = h.state() == db::DataSetState::Insert;
    AlinanSiparis = Metin(h, "GELEN_GIDEN") != QLatin1String("0");
    ISiparisFormu* k = form();
    if (k) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
    // a number to type when none is drawn
    if (yon("SIPOTONO") != QLatin1String("1") && Metin(h, "SIPARIS_NO").trimmed().isEmpty()) {
        kutu(T("Sipariş Numarasını girmelisiniz..."), "Dikkat", 0x40);
        belge::ilkSayfadaOdakla(k, "DBEditSIPARIS_NO");
        db::Abort();
    }
    satirlariHazirla(k, SiparisHr_T);
    Aciklamaduzenle(1);
    kayit_.yaz(
        true,
        [&] {
            // The key comes first, since the routines below copy BLSPKODU from the header into
            // their rows. An order that already has its key keeps it.
            anahtarAta(F(h, "BLSPKODU"), "SIPARIS_GEN");
            // Drawn only for a new order whose number is blank, so a typed number stays and an
            // edited order is not renumbered. Received and given orders count on separate
            // generators.
            if (yon("SIPOTONO") == QLatin1String("1") && yeni && Metin(h, "SIPARIS_NO").trimmed().isEmpty())
                F(h, "SIPARIS_NO").setValue(belge::numaraUret(
                    AlinanSiparis ? QStringLiteral("SIPARISGLNO_GEN") : QStringLiteral("SIPARISGDNO_GEN"),
                    yon("SIPBASEK"), yon("SIPBASSAYI"), yon("SIPSONEK"), "Sipariş numarası alınamadı:"));
            SiparisHrAktar();
            SiparisKurAktar();
            SiparisKDVAktar();
            SeriNoAktar();
            stokSipYaz();
        },
        [this] { kayitBasarisiz(); });
}

// Brings the stored lines into step with the working lines by key. With 5, 6 and 7 stored and 5, 7
// and one line without a key in the working set, 6 is removed, 5 and 7 are edited and one row is
// appended.
void TD_Siparis::SiparisHrAktar() {
    db::DataSet& h = Siparis_Ds;
    const QVariant k = F(h, "BLSPKODU").value();
    QSet<double> kalan;
    int yeni = 0;
    {
        Bayrak y(yukleniyor_, true);
        for (SiparisHr_T.first(); !SiparisHr_T.eof(); SiparisHr_T.next())
            if (!F(SiparisHr_T, "BLSHKODU").isNull()) kalan.insert(sayi(SiparisHr_T, "BLSHKODU"));
            else ++yeni;
    }
    // the keys of the new lines in one draw
    const GenIdBlogu satirAnahtarlari(D_Genel->NewKodu_SQL, QStringLiteral("SIPARISHR_GEN"), yeni);
    if (!SiparisHr_Ds.active()) detaylariAc();
    // Only an edited order can have stored lines that the user has taken out; a new one has
    // nothing to remove.
    if (h.state() == db::DataSetState::Edit) {
        SormadanSil s;
        // The loop has no step of its own: after remove() the next row is already the current one,
        // and a next() there would skip it.
        for (SiparisHr_Ds.first(); !SiparisHr_Ds.eof();) {
            if (!kalan.contains(sayi(SiparisHr_Ds, "BLSHKODU"))) SiparisHr_Ds.remove();
            else SiparisHr_Ds.next();
        }
    }
    Bayrak y(yukleniyor_, true);
    for (SiparisHr_T.first(); !SiparisHr_T.eof(); SiparisHr_T.next()) {
        const QVariant anahtar = F(SiparisHr_T, "BLSHKODU").value();
        // A line whose key is no longer among the stored rows is appended, so it is not lost.
        if (!anahtar.isNull() && SiparisHr_Ds.locate(QStringLiteral("BLSHKODU"), anahtar)) SiparisHr_Ds.edit();
        else SiparisHr_Ds.append();
        // The two key columns are exceptions to the copy: the line's key must not be overwritten
        // by the empty one of a new working line, and the order's key comes from the header.
        TZtGenelCmp::AssignDsRecord(SiparisHr_T, SiparisHr_Ds, {QStringLiteral("BLSHKODU"), QStringLiteral("BLSPKODU")});
        F(SiparisHr_Ds, "BLSPKODU").setValue(k);
        SiparisHr_Ds.post();
    }
}

// Rate rows are edited or appended by BLSKKODU, but unlike the order lines none is removed here.
void TD_Siparis::SiparisKurAktar() {
    if (!SipKur_T.active()) return;
    const QVariant k = F(Siparis_Ds, "BLSPKODU").value();
    if (!SipKur_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    for (SipKur_T.first(); !SipKur_T.eof(); SipKur_T.next()) {
        const QVariant anahtar = F(SipKur_T, "BLSKKODU").value();
        if (!anahtar.isNull() && SipKur_Ds.locate(QStringLiteral("BLSKKODU"), anahtar)) SipKur_Ds.edit();
        else SipKur_Ds.append();
        F(SipKur_Ds, "BLSPKODU").setValue(k);
        for (const char* n : {"DVZBRM", "DVZ_ALIS", "DVZ_SATIS"}) F(SipKur_Ds, n).setValue(F(SipKur_T, n).value());
        SipKur_Ds.post();
    }
}

// VAT rows are not matched one by one: the stored ones are deleted and the working ones written
// anew. The delete comes before the check of KDV_T and before SipKDV_Ds is opened, so that dataset
// starts without rows.
void TD_Siparis::SiparisKDVAktar() {
    const QVariant k = F(Siparis_Ds, "BLSPKODU").value();
    calistir(QStringLiteral("DELETE FROM SIPARIS_KDV WHERE BLSPKODU=:K"), {k});
    if (!KDV_T.active()) return;
    ac(SipKDV_Ds, QStringLiteral("SELECT * FROM SIPARIS_KDV\nWHERE BLSPKODU=:K\nORDER BY KDV_ORANI"), {k});
    for (KDV_T.first(); !KDV_T.eof(); KDV_T.next()) {
        SipKDV_Ds.append();
        TZtGenelCmp::AssignDsRecord(KDV_T, SipKDV_Ds, {QStringLiteral("BLKDVKODU")});
        F(SipKDV_Ds, "BLSPKODU").setValue(k);
        SipKDV_Ds.post();
    }
}

// Serial rows are replaced as a whole like the VAT rows, but the delete is needed only for an
// edited order, as a new one has none stored.
void TD_Siparis::SeriNoAktar() {
    const QVariant k = F(Siparis_Ds, "BLSPKODU").value();
    if (Siparis_Ds.state() == db::DataSetState::Edit)
        calistir(QStringLiteral("DELETE FROM SERINO_SIPARIS WHERE BLSPKODU=:K"), {k});
    if (!Seri_T.active()) return;
    ac(SeriNo_Ds, QStringLiteral("SELECT * FROM SERINO_SIPARIS\nWHERE BLSPKODU=:K"), {k});
    Bayrak y(yukleniyor_, true);
    for (Seri_T.first(); !Seri_T.eof(); Seri_T.next()) {
        SeriNo_Ds.append();
        TZtGenelCmp::AssignDsRecord(Seri_T, SeriNo_Ds, {QStringLiteral("BLSSKODU")});
        F(SeriNo_Ds, "BLSPKODU").setValue(k);
        SeriNo_Ds.post();
    }
}

// The commit comes first. Only then may the waiting list changes be forgotten, since stokSipYaz
// wrote them in that same transaction.
void TD_Siparis::kayitSonrasi(db::DataSet& h) {
    kayit_.onayla([this] { kayitBasarisiz(); });
    stokSip_.clear();
    {
        // the working set follows the stored order
        calismaSetiniBosalt();
        Siparis_DsAfterScroll(h);
    }
    MesajFGoster();
    KaydedilenSiparisBlKodu = sayi(h, "BLSPKODU");
}

// ---- the delete

void TD_Siparis::silmeOncesi(db::DataSet& d) {
    // The questions come before silme_.yaz, so a refusal or a "no" ends the delete before anything
    // is written.
    ticari::silmeSorulari(d, "Lütfen Sipariş kaydını tamamlayınız!..", "Bilgi");
    silme_.yaz(
        true,
        [&] {
            // The key is taken while the order is still there; the two statements below need it
            // after the line and serial rows are gone.
            const QVariant k = silmeyeBasla(d, SiparisFormAcik, SiparisHr_T);
            SormadanSil s;
            while (!SiparisHr_Ds.isEmpty()) SiparisHr_Ds.remove();
            while (!SeriNo_Ds.isEmpty()) SeriNo_Ds.remove();
            calistir(QStringLiteral("DELETE FROM SIPARISKUR WHERE BLSPKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM SIPARIS_KDV WHERE BLSPKODU=:K"), {k});
        },
        [this] { silmeBasarisiz(); });
}

// The waiting list changes are dropped without being written, so the rows of STOKSIP stay as they
// were before the order was filled from them.
void TD_Siparis::silmeSonrasi() {
    silme_.onayla([this] { silmeBasarisiz(); });
    SiparisDurum = 0;
    if (ISiparisFormu* k = form()) k->SiparisButonayarla(0);
    KaydedilenSiparisBlKodu = 0;
    stokSip_.clear();
    calismaSetiniBosalt();
}
