// The save road of an invoice: the checks in their order, the number, the
// rewrite of lines, movements, VAT, explanation, serial and withholding
// rows, the header, the dispatch-note marking and the rates, all in one
// transaction from the cheque record to the commit.
//
// Held from the cheque step to the commit: kayit_ (TBelgeAktarimi, which
// sets BelgeAktariliyor and keeps every data module from committing),
// FaturaYaziliyor (the account and stock rules let the invoice's own rows
// through) and anahtar_ (the key queries draw in the save's transaction, so
// a draw costs no transaction of its own). Any refusal or error before the
// commit ends in kayitBasarisiz(): one rollback, the link keys back to
// the values the attempt started from, the detail datasets read again; the header stays in
// insert or edit with its typed values and the working set.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/common/EFaturaMukellef.h"
#include "finance/D_Banka.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"
#include "stock/StokKartlari.h"

using namespace fatura;

namespace fatura {

void listeyleAc(TZtAdQuery& q, const QString& bas, const QString& kolon, const QStringList& liste, bool eksiBir) {
    QStringList sql{bas};
    QVariantList p;
    int i = 0;
    // This condition already brings the WHERE, so with eksiBir every key below joins by OR, and an
    // empty list still gives a complete statement.
    if (eksiBir) sql << QStringLiteral("WHERE %1=-1").arg(kolon);
    for (const QString& k : liste) {
        sql << QStringLiteral("%1 %2=:K%3").arg(i == 0 && !eksiBir ? QStringLiteral("WHERE") : QStringLiteral(" OR"), kolon)
                   .arg(i);
        // Values go in as numbers in list order. Each parameter has its own name, so value j
        // belongs to parameter j.
        p << k.toDouble();
        ++i;
    }
    // Without this condition an empty list would open the whole table.
    if (liste.isEmpty() && !eksiBir) sql << QStringLiteral("WHERE %1 IS NULL").arg(kolon);
    q.close();
    q.setSql(sql);
    db::Params& ps = q.params();
    for (int j = 0; j < p.size(); ++j) ps.at(j).setValue(p[j]);
    q.open();
}

} // namespace fatura

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Keys are compared as the text the statements use, so two values written alike count as one key.
void ekleBirKez(QStringList& l, double v) {
    const QString s = anahtarMetni(v);
    if (!l.contains(s)) l << s;
}

} // namespace

// Gathers the keys of the rows this save opens or replaces: accounts, account movements, stock
// cards and stock movements. It has to run before CariStokHrAktar, which empties BLCHKODU1-3 and
// deletes by these lists.
void TD_Fatura::Fatura_StokKilitle() {
    FtSListCR.clear();
    FtSListCH.clear();
    FtSListST.clear();
    FtSListSH.clear();
    db::DataSet& h = Fatura_Ds;
    FtSListCR << anahtarMetni(sayi(h, "BLCRKODU"));
    // The account and the salesperson from before the edit are listed too. An invoice moved from
    // account 10 to account 12 gives the keys 12 and 10, so both cards are open while the old
    // movements are removed.
    if (EskiFaturaDegerleri.BLCRKODU > 0) ekleBirKez(FtSListCR, EskiFaturaDegerleri.BLCRKODU);
    if (sayi(h, "PAZ_PERSONELK") > 0) ekleBirKez(FtSListCR, sayi(h, "PAZ_PERSONELK"));
    if (EskiFaturaDegerleri.PAZ_PERSONELK > 0) ekleBirKez(FtSListCR, EskiFaturaDegerleri.PAZ_PERSONELK);
    for (const char* n : {"BLCHKODU1", "BLCHKODU2", "BLCHKODU3"})
        if (sayi(h, n) > 0) FtSListCH << anahtarMetni(sayi(h, n));
    // The walk below moves the line cursor; the bookmark puts it back where the user left it,
    // still under yukleniyor_.
    const db::Bookmark b = FaturaHr_T.bookmark();
    {
        Bayrak y(yukleniyor_, true);
        for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next())
            if (sayi(FaturaHr_T, "BLSTKODU") > 0) FtSListST << anahtarMetni(sayi(FaturaHr_T, "BLSTKODU"));
        if (b.valid() && FaturaHr_T.bookmarkValid(b)) FaturaHr_T.gotoBookmark(b);
    }
    // Taken from the stored lines, not the working ones: a line the user deleted from the working
    // set still has a stored movement that must go.
    for (FaturaHr_Ds.first(); !FaturaHr_Ds.eof(); FaturaHr_Ds.next())
        if (sayi(FaturaHr_Ds, "BLSHKODU") > 0) ekleBirKez(FtSListSH, sayi(FaturaHr_Ds, "BLSHKODU"));
}

// Compares, line by line, the rows SeriHr_T holds with the quantity. A quantity of 5 with 5
// serials passes silently, with 3 it asks about the mismatch, with none it asks about the missing
// entry. The first No ends the walk and refuses the save.
bool TD_Fatura::SeriNoKontrol() {
    for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next()) {
        // Lines without a stock card carry no serial duty and are passed over.
        if (!(sayi(FaturaHr_T, "BLSTKODU") > 0)) continue;
        const int n = SeriHr_T.recordCount();
        const QString kod = Metin(FaturaHr_T, "STOKKODU");
        QString soru;
        // The count is compared as a decimal number, so a quantity of 2.5 asks whenever serials
        // are present.
        if (n > 0 && double(n) != sayi(FaturaHr_T, "MIKTARI"))
            soru = kod + T(" kodlu stoğa ait miktar ile seri no kayıt sayısı uyuşmuyor.");
        else if (n == 0)
            soru = kod + T(" kodlu stoğa ait seri no kaydı yapılmamış.");
        if (!soru.isEmpty() && !evet(soru + kCRLF + T("Devam etmek istiyor musunuz?"), true)) return false;
    }
    return true;
}

// Runs ahead of the header's own write. Refusals above the transaction only abort; those inside
// the try pass through the catch, which rolls back. The order matters: cheque and e-document
// checks first, then the key lists, then the rows, then whatever needs the invoice number.
void TD_Fatura::kayitOncesi(db::DataSet& h) {
    const bool yeni = h.state() == db::DataSetState::Insert;
    const bool iptal = bir(h, "IPTAL");
    // 1-8: the checks of the open form
    if (IFaturaFormu* k = form()) {
        if (k->BaslikGorunur()) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
        const bool oto = ayarBir(AlisTarafi ? "AF_FTOTONO" : "SF_FTOTONO");
        // An empty number passes only for a new invoice with automatic numbering, because
        // CariStokHrAktar draws a number only in that case. An edited invoice with its number
        // wiped is refused even when the setting is on.
        if (Metin(h, "FATURA_NO").trimmed().isEmpty() && (!oto || !yeni)) {
            kutu(T("Fatura Numarasını girmelisiniz..."), "Dikkat", 0x40);
            k->Odakla(QStringLiteral("TabSheet1"));
            k->Odakla(QStringLiteral("DBEditFATURA_NO"));
            db::Abort();
        }
        {
            // Lines with neither a stock card nor a name are dropped before anything is counted or
            // written; a line with only a name stays. remove() already brings the following row
            // under the cursor, so next() is called only for a kept line.
            SormadanSil s;
            Bayrak y(yukleniyor_, true);
            for (FaturaHr_T.first(); !FaturaHr_T.eof();) {
                if (sayi(FaturaHr_T, "BLSTKODU") < 1 && Metin(FaturaHr_T, "CINSI").trimmed().isEmpty())
                    FaturaHr_T.remove();
                else
                    FaturaHr_T.next();
            }
        }
        // Written as "not above 0", so a negative total asks as well. The default answer here is
        // Yes, while cancelling an invoice below defaults to No.
        if (!(sayi(h, "TOPLAM_GENEL") > 0) &&
            !evet(T("Fatura tutarı sıfır!.") + kCRLF + T("Devam etmek istiyor musunuz?"), false))
            db::Abort();
        k->DBComboGRUBUExit();
        k->Aciklamaduzenle(1);
        if (ayarBir("SERINO_FATKONT") && !iptal && !SeriNoKontrol()) db::Abort();
        if (iptal && !evet(T("Fatura iptal edilecektir emin misiniz?"), true)) db::Abort();
    }
    // a movement or payment converted at a rate of 0 would leave a currency balance wrong
    sifirKurKontrolu();
    // from here to the commit: one transaction. The link keys as the attempt
    // finds them (a failed attempt gives them back, so they are the stored
    // ones or what the form set: an endorsed document, an unlinked one).
    auto simdiki = [&h](const char* n) { return F(h, n).value(); };
    // Must be read before CariStokHrAktar clears these fields, since kayitBasarisiz writes them
    // back from here. The last member, the lines' keys, is filled just below, after the blank
    // lines are gone, with one entry per remaining line in table order.
    bag_ = {simdiki("BLCHKODU1"), simdiki("BLCHKODU2"), simdiki("BLCHKODU3"), simdiki("BLCSKODU"), {}};
    {
        Bayrak y(yukleniyor_, true);
        for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next())
            bag_.BLSHKODU.push_back(F(FaturaHr_T, "BLSHKODU").value());
    }
    // The key holder comes second and leaves first: both ways out reset anahtar_ before kayit_
    // commits or rolls back, so the general key query is handed back before this transaction ends.
    kayit_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    anahtar_ = std::make_unique<AnahtarIslemi>(D_Genel->Lumora_DB.defaultTransaction(), D_Genel->NewKodu_SQL);
    FaturaYaziliyor = true;
    try {
        // A cancelled invoice skips both the bank account check and the cheque step.
        if (bir(h, "KAP_FATURA") && !iptal && !BankaHesapKontrol()) db::Abort();
        if (!iptal && !CekSenKaydet()) db::Abort();
        if (FatDurum == 0 || FatDurum == 2 || FatDurum == 5) {
            const QString vn = Metin(h, "VERGI_NO");
            // The type becomes 1 when the taxpayer query says yes and 2 otherwise; the tax number
            // excluded above keeps the type it has. It must be settled here, as the template
            // choice below and the send offer after the commit both read it.
            if (vn != QLatin1String("2222222222") && ZtGenel1)
                F(h, "EFATURA_TURU").setValue(EFaturaMukellefKontrol(*ZtGenel1, D_Genel->Lumora_DB, 0, vn, true, false) ? 1 : 2);
        }
        const bool ebelge = eBelgeKullan();
        if (ebelge) {
            Bayrak y(yukleniyor_, true);
            for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next())
                if (!OranListedeMi({0, 1, 4, 5, 8, 10, 18, 20}, sayi(FaturaHr_T, "KDV_ORANI")))
                    reddet(T("e-Fatura/e-Arşiv gönderimlerinde \"KDV\" 0-1-4-8-10-18-20 dışında olamaz."));
        }
        if (ebelge && F(h, "EFATURA_KULLAN").asInteger() > 0 && Metin(h, "EFATURA_TIPI") == QLatin1String("IADE") &&
            ETevkifatIade_T.recordCount() == 0)
            reddet(T("E-Fatura detaylarında fatura bilgilerini doldurmalısınız."), "btnEFATURA");
        IFaturaFormu* k = form();
        // Without an open form the checks run as well; an open form can switch them off only by
        // not showing its e-invoice box.
        if (ebelge && F(h, "EFATURA_KULLAN").asInteger() == 1 && (!k || k->EFaturaKutusuGorunur())) {
            if (FaturaHr_T.recordCount() == 0)
                reddet(T("E-Fatura için en az bir tane hareket girilmelidir."), "ZTRXDBGrid1");
            db::DataSet& c = D_Cari->Cari_Ds;
            // The card is read afresh because the same dataset is handed to the builder's check
            // further down.
            ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {F(h, "BLCRKODU").value()});
            if (!c.isEmpty() && !Metin(c, "VERGI_NO").trimmed().isEmpty() && !Metin(c, "TC_KIMLIK_NO").trimmed().isEmpty())
                reddet(T("e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilemez."));
            // Type 1 takes the e-invoice template and any other type the e-archive one.
            F(h, "EFATURA_SABLONKODU")
                .setValue(eBelgeAyar(F(h, "EFATURA_TURU").asInteger() == 1 ? "EFATURA_SABLONKODU" : "EARSIV_SABLONKODU"));
            // The two rates are compared after rounding to the program's rate decimals. With 4
            // decimals, 32.12341 and 32.12344 both become 32.1234 and pass.
            if (FaturaDovizKullan() && F(h, "EFATURA_HESAP").asInteger() == 2) {
                if (FatKur_T.locate(QStringLiteral("DVZBRM"), F(h, "DVZBRM").value()) &&
                    yuvarla(sayi(FatKur_T, "DVZ_ALIS"), DvzHassasiyeti) != yuvarla(sayi(FatKur_T, "DVZ_SATIS"), DvzHassasiyeti))
                    reddet(T("E-Fatura için döviz alış ve satış kuru aynı olmalıdır!"));
                Bayrak y(yukleniyor_, true);
                for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next())
                    if (Metin(FaturaHr_T, "DVZBRM") != Metin(h, "DVZBRM"))
                        reddet(T("Dövizli e-Fatura için fatura hareketlerindeki döviz birimleri ve kurları fatura ile aynı "
                                 "olmalıdır."),
                               "ZTRXDBGrid1");
            }
            // An integrator function that was not set counts as number 0 and is refused like an
            // unset integrator.
            const int entegrator = FaturaEBelge.EntegratorNo ? FaturaEBelge.EntegratorNo() : 0;
            if (entegrator == 0) reddet(T("e-Fatura Entegrator Bilgilerini giriniz!..."), nullptr, "Dikkat", 0);
            // a company using e-documents is never passed without the builder's check
            if (!FaturaEBelge.Kontrol)
                reddet(T("e-Belge denetimi kurulu değil; e-Fatura kaydedilemez."), nullptr, "Dikkat", 0x30);
            // the check sees what this save writes: the working set's rates and VAT rows
            const QStringList hatalar = FaturaEBelge.Kontrol(
                {D_Sirket ? &D_Sirket->Sirket_Ds : nullptr, &h, &FatKur_T, &D_Cari->Cari_Ds, &KDV_T, &FaturaHr_T});
            // The missing items are shown together in one message, one per line, so the user can
            // complete them in one go.
            if (!hatalar.isEmpty()) {
                if (ZtGenel1)
                    ZtGenel1->MesajBilgi(T("Aşağıda listelenen bilgiler eksiktir. Lütfen Kontrol Ediniz.") + kCRLF + kCRLF +
                                         hatalar.join(kCRLF));
                db::Abort();
            }
            // Only an empty status is set: saving an invoice again keeps the status it has
            // reached.
            if (F(h, "EFATURA_DURUM").isNull()) F(h, "EFATURA_DURUM").setValue(1);
        }
        Fatura_StokKilitle();
        // A false answer, such as a No to the duplicate number question, becomes an abort, so
        // whatever was written by then is rolled back.
        if (!CariStokHrAktar()) db::Abort();
        // the header key, also for an invoice without lines
        AnahtarAta(F(h, "BLFTKODU"), "FATURA_GEN");
        // dispatch notes named on the invoice, single blanks apart, and the
        // rates: in the same transaction, before the header's own write
        const QString irs = Metin(h, "IRS_NO");
        // "A12  A13" marks two notes; the empty piece between the two blanks is skipped. The
        // marking carries the invoice number, which CariStokHrAktar may only just have drawn.
        for (const QString& s : irs.split(QLatin1Char(' ')))
            if (!s.isEmpty()) IrsaliyeFaturaIsaretle(s, Metin(h, "FATURA_NO"), F(h, "TARIHI").asDate());
        FaturaKurAktar();
        // the linked cheque's change the form asked for, with the invoice
        bekleyenCekSenYaz();
    } catch (...) {
        HareketlerYaziliyor = false;
        kayitBasarisiz();
        // Passing the error on keeps the header's own write from going ahead after the rollback.
        throw;
    }
}

// Replaces the stored rows instead of comparing them: old movements and lines are deleted and the
// working set is written anew under the header's key. The header itself is not posted here; its
// number and link keys are only set, for the write that follows. False means the account is gone
// or the user said No.
bool TD_Fatura::CariStokHrAktar() {
    db::DataSet& h = Fatura_Ds;
    const bool duzenleme = h.state() == db::DataSetState::Edit;
    const bool iptal = bir(h, "IPTAL");
    TZtAdQuery &c = D_Cari->Cari_Ds, &chr = D_Cari->CariHr_Ds;
    // Puts the shared account query on a single card. It is called again before each group of
    // movements, because the list opened in between replaces the card.
    auto hesapAc = [&c](const QVariant& kod) {
        ac(c, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {kod});
        return !c.isEmpty();
    };
    // 1. the account
    if (!hesapAc(F(h, "BLCRKODU").value())) {
        kutu(T("Aktif Cari kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
        return false;
    }
    // 2. the number
    const char* p = AlisTarafi ? "AF_" : "SF_";
    // The prefix picks the purchase or sales setting: FTBASEK is read as AF_FTBASEK or SF_FTBASEK.
    // The joined name is a temporary that lives until the call to ayar returns.
    auto a = [p](const char* n) { return ayar((QByteArray(p) + n).constData()); };
    if (a("FTOTONO") == QLatin1String("1") && h.state() == db::DataSetState::Insert &&
        Metin(h, "FATURA_NO").trimmed().isEmpty()) {
        QString hata;
        const QString gen = AlisTarafi ? QStringLiteral("FATURANOAF") : QStringLiteral("FATURANOSF");
        // A negative answer means the draw failed. A draw is not undone by the rollback, but the
        // number stays in the header after a failed save, so the next attempt finds it filled and
        // draws no other.
        const qint64 n = GenIdAl(AnahtarSorgusu(gen), gen, 1, &hata);
        if (n < 0) throw db::Error(T("Fatura numarası alınamadı:") + QLatin1Char(' ') + hata);
        F(h, "FATURA_NO").setValue(a("FTBASEK") + NumaraSifirDoldur(QString::number(n), a("FTBASSAYI")) + a("FTSONEK"));
    }
    // 3. a number another invoice has
    {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO=:N");
        QVariantList pr{F(h, "FATURA_NO").value()};
        // The invoice's own row is left out only when it has a key. Comparing with a null key
        // would match no row in SQL and hide every duplicate.
        if (!F(h, "BLFTKODU").isNull()) {
            sql += QStringLiteral(" AND BLFTKODU<>:K");
            pr << F(h, "BLFTKODU").value();
        }
        ac(FatNo_SQL, sql, pr);
        const bool var = FatNo_SQL.field(0).asInteger() > 0;
        FatNo_SQL.close();
        if (var && !evet(T("Bu fatura numarası daha önce kaydedilmiş.") + kCRLF + T("Devam etmek istiyor musunuz?"), true))
            return false;
    }
    // 4-5. the previous movements
    listeyleAc(c, QStringLiteral("SELECT * FROM CARI"), QStringLiteral("BLCRKODU"), FtSListCR, false);
    // Opened with the -1 condition because a new invoice has no old movements, yet the query must
    // be open to take the new ones.
    listeyleAc(chr, QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("BLCHKODU"), FtSListCH, true);
    if (duzenleme && !FtSListCH.isEmpty()) {
        // Rows are removed one at a time through the dataset, not by a statement, and without the
        // delete question.
        SormadanSil s;
        while (!chr.isEmpty()) chr.remove();
    }
    // Emptied first, so an invoice that is cancelled or no longer posts to accounts ends up with
    // no links.
    for (const char* n : {"BLCHKODU1", "BLCHKODU2", "BLCHKODU3"}) F(h, n).clear();
    // 6. the account movements
    if (bir(h, "CARIHR_ISLE") && !iptal) {
        if (hesapAc(F(h, "BLCRKODU").value())) {
            Fatura_CariHrAktar(1);
            // The key is read from the movement just written, on which chr still stands, so it
            // must be taken before the next movement is added.
            F(h, "BLCHKODU1").setValue(F(chr, "BLCHKODU").value());
            if (bir(h, "KAP_FATURA")) {
                Fatura_CariHrAktar(2);
                F(h, "BLCHKODU2").setValue(F(chr, "BLCHKODU").value());
            }
        }
        if (bir(h, "PAZ_KULLAN") && sayi(h, "PAZ_PERSONELK") > 0 && hesapAc(F(h, "PAZ_PERSONELK").value())) {
            Fatura_CariHrAktar2();
            F(h, "BLCHKODU3").setValue(F(chr, "BLCHKODU").value());
        }
    }
    // 7-12. the previous stock movements, serial numbers and rows
    HareketlerYaziliyor = true;
    TZtAdQuery &st = D_Stok->Stok_Ds, &shr = D_Stok->StokHr_Ds;
    stok::KartBloklari kartlar(st, FtSListST);
    listeyleAc(shr, QStringLiteral("SELECT * FROM STOKHR"), QStringLiteral("BLSHKODU"), FtSListSH, true);
    // Runs a statement that returns no rows, binding the values by position.
    auto calistir = [this](const QString& sql, const QVariantList& pr) {
        IBSQL1.close();
        IBSQL1.setSql(sql);
        for (int i = 0; i < pr.size(); ++i) IBSQL1.params().at(i).setValue(pr[i]);
        IBSQL1.execSql();
    };
    const QVariant k0 = F(h, "BLFTKODU").value();
    if (duzenleme && !FtSListSH.isEmpty()) {
        if (!ayarBir("STOKHR_ALISFYDEG")) {
            QStringList sql = shr.sql();
            sql[0] = QStringLiteral("DELETE FROM STOKHR");
            QVariantList pr;
            for (const QString& s : FtSListSH) pr << s.toDouble();
            shr.close();
            calistir(sql.join(QLatin1Char('\n')), pr);
        } else {
            SormadanSil s;
            while (!shr.isEmpty()) shr.remove();
        }
    }
    if (duzenleme) {
        calistir(QStringLiteral("DELETE FROM SERINO_FATURA\nWHERE BLFTKODU=:K"), {k0});
        // The serial register is narrowed by MODUL as well, so only rows this module wrote are
        // deleted.
        calistir(QStringLiteral("DELETE FROM SERINO WHERE MODUL='FAT' AND BLFTKODU=:K"), {k0});
    }
    // The single DELETE closed the query. Its own SELECT was never changed, only a copy, so it
    // reopens ready for the new movements.
    if (!shr.active()) shr.open();
    if (duzenleme) {
        calistir(QStringLiteral("DELETE FROM FATURAHR\nWHERE BLFTKODU=:K"), {k0});
        calistir(QStringLiteral("DELETE FROM FATURA_KDV\nWHERE BLFTKODU=:K"), {k0});
        // Explanations are tied to the document by text: key 125 gives FAT_125, the same form the
        // new rows get below.
        calistir(QStringLiteral("DELETE FROM HRK_ACIKLAMA\nWHERE BLMDKODU=:M"),
                 {QStringLiteral("FAT_") + anahtarMetni(k0.toDouble())});
    }
    // the header key before the first row that carries it
    AnahtarAta(F(h, "BLFTKODU"), "FATURA_GEN");
    const QVariant k = F(h, "BLFTKODU").value();
    const QString mdKodu = QStringLiteral("FAT_") + anahtarMetni(k.toDouble());
    const bool stokIsle = bir(h, "STOKHR_ISLE");
    // the lines' keys and their stock movements' keys in one draw each
    int stokSatiri = 0;
    // Counts just the lines that will get a movement, so the block drawn below matches the number
    // of keys needed.
    if (stokIsle && !iptal) {
        Bayrak y(yukleniyor_, true);
        for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next())
            if (sayi(FaturaHr_T, "BLSTKODU") > 0) ++stokSatiri;
    }
    auto blok = [this](const char* gen, int n) {
        const QString g = QString::fromLatin1(gen);
        return std::make_unique<GenIdBlogu>(AnahtarSorgusu(g), g, n);
    };
    // Neither block is named again; they have to stay in scope until the last line and movement
    // are written.
    const auto satirAnahtarlari = blok("FATURAHR_GEN", FaturaHr_T.recordCount());
    const auto stokAnahtarlari = blok("STOKHR_GEN", stokSatiri);
    // what FATURAHR takes of a line: the same-named writable fields
    std::vector<std::pair<db::Field*, const db::Field*>> satirAlanlari;
    // The field pairs are looked up once here, so copying each line needs no search by name.
    // Target fields that are read-only or hold no stored data are left out.
    for (int i = 0; i < FaturaHr_T.fieldCount(); ++i) {
        const db::Field& s = FaturaHr_T.field(i);
        if (s.tag == 610 || !s.isData()) continue;
        db::Field* t = FaturaHr_Ds.findField(s.name());
        if (t && t->isData() && !t->readOnly) satirAlanlari.emplace_back(t, &s);
    }
    // 13. the lines
    TZtAdQuery& seri = D_Stok->SeriNo_Ds;
    // Within a line the movement comes first, because the stored row carries its key; the
    // explanations and serials follow.
    for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next()) {
        db::DataSet& l = FaturaHr_T;
        // the line's new movement goes into the stored row only: the working
        // set keeps the stored keys and is read again after the commit
        QVariant hareket;
        const bool hareketli = stokIsle && !iptal && sayi(l, "BLSTKODU") > 0;
        if (hareketli) {
            {
                // The stock query has to stand on the line's card before Fatura_StokHrAktar writes
                // the movement.
                Bayrak la(LocateAktif, true);
                kartlar.Konumla(sayi(l, "BLSTKODU"));
            }
            Fatura_StokHrAktar();
            hareket = F(shr, "BLSHKODU").value();
        }
        FaturaHr_Ds.append();
        // The copy runs first and the new keys are set over it; the other way round, the working
        // set's old keys would overwrite them.
        FaturaHr_Ds.writeFields([&] {
            for (const auto& [t, s] : satirAlanlari) t->setValue(s->value());
            F(FaturaHr_Ds, "BLFTKODU").setValue(k);
            if (hareketli) F(FaturaHr_Ds, "BLSHKODU").setValue(hareket);
        });
        FaturaHr_Ds.post();
        // Narrows the explanations to the current line; otherwise each line would write all of
        // them again.
        aciklamaSuz();
        for (Aciklama_T.first(); !Aciklama_T.eof(); Aciklama_T.next()) {
            Aciklama_Ds.append();
            F(Aciklama_Ds, "BLHRKODU").setValue(F(Aciklama_T, "BLHRKODU").value());
            F(Aciklama_Ds, "BLMDKODU").setValue(mdKodu);
            F(Aciklama_Ds, "ACIKLAMA").setValue(F(Aciklama_T, "ACIKLAMA").value());
            Aciklama_Ds.post();
        }
        // the serial register opens only for a line that has serial numbers
        if (stokIsle && !SeriHr_T.isEmpty()) ac(seri, QStringLiteral("SELECT * FROM SERINO WHERE BLSRKODU IS NULL"));
        Bayrak sg(SeriGirisAktif, false);
        for (SeriHr_T.first(); !SeriHr_T.eof(); SeriHr_T.next()) {
            // The working serial row is completed from the header and the line first, then serves
            // as the source of both stored copies.
            SeriHr_T.edit();
            for (const char* n : {"CARIKODU", "TARIHI", "OZEL_KODU"}) F(SeriHr_T, n).setValue(F(h, n).value());
            F(SeriHr_T, "STOKKODU").setValue(F(l, "STOKKODU").value());
            F(SeriHr_T, "STOK_ADI").setValue(F(l, "CINSI").value());
            SeriHr_T.post();
            FatSeri_Ds.append();
            TZtGenelCmp::AssignDsRecord(SeriHr_T, FatSeri_Ds, {QStringLiteral("BLKODU")});
            F(FatSeri_Ds, "BLFTKODU").setValue(k);
            FatSeri_Ds.post();
            // The invoice keeps its own serial rows even when cancelled; the stock register gets
            // them only when stock is posted and the invoice stands.
            if (stokIsle && !iptal) {
                seri.append();
                TZtGenelCmp::AssignDsRecord(SeriHr_T, seri, {QStringLiteral("BLSRKODU")});
                F(seri, "BLFTKODU").setValue(k);
                F(seri, "FATURA_NO").setValue(F(h, "FATURA_NO").value());
                F(seri, "MODUL").setValue(QStringLiteral("FAT"));
                seri.post();
            }
        }
        seri.close();
    }
    // 14-15. VAT and withholding-return rows
    for (KDV_T.first(); !KDV_T.eof(); KDV_T.next()) {
        FatKDV_Ds.append();
        TZtGenelCmp::AssignDsRecord(KDV_T, FatKDV_Ds, {QStringLiteral("BLKDVKODU")});
        F(FatKDV_Ds, "BLFTKODU").setValue(k);
        FatKDV_Ds.post();
    }
    {
        // a stored row taken out of the working set goes with this save
        SormadanSil s;
        // Unlike the lines, these rows are merged by BLKODU. With 4 and 5 stored and 5 plus a new
        // row in the working set, 4 is deleted here, then 5 is edited and the new one appended
        // below.
        Bayrak y(yukleniyor_, true);
        for (ETevkifatIade_Ds.first(); !ETevkifatIade_Ds.eof();) {
            if (ETevkifatIade_T.locate(QStringLiteral("BLKODU"), F(ETevkifatIade_Ds, "BLKODU").value())) ETevkifatIade_Ds.next();
            else ETevkifatIade_Ds.remove();
        }
    }
    for (ETevkifatIade_T.first(); !ETevkifatIade_T.eof(); ETevkifatIade_T.next()) {
        if (ETevkifatIade_Ds.locate(QStringLiteral("BLKODU"), F(ETevkifatIade_T, "BLKODU").value())) ETevkifatIade_Ds.edit();
        else ETevkifatIade_Ds.append();
        TZtGenelCmp::AssignDsRecord(ETevkifatIade_T, ETevkifatIade_Ds, {QStringLiteral("BLFTKODU")});
        F(ETevkifatIade_Ds, "BLFTKODU").setValue(qint64(k.toDouble()));
        ETevkifatIade_Ds.post();
    }
    // 16.
    HareketlerYaziliyor = false;
    shr.close();
    st.close();
    if (D_Banka) D_Banka->Banka_Ds.close();
    if (D_Kasa) {
        D_Kasa->Kasa_Ds.close();
        D_Kasa->KasaHr_Ds.close();
    }
    if (FaturaHr_Ds.editing()) FaturaHr_Ds.post();
    return true;
}

// Used by both halves of the save, before and after the header's write. The flags and the key
// holder go first, then the rollback, and only then are the fields and detail datasets restored.
void TD_Fatura::kayitBasarisiz() {
    FaturaYaziliyor = false;
    HareketlerYaziliyor = false;
    anahtar_.reset();
    // Moving the pointer out empties kayit_ before the rollback runs, so a second call finds
    // nothing to roll back.
    if (auto h = std::move(kayit_)) h->Rollback();
    db::DataSet& f = Fatura_Ds;
    // Fields can be written only in insert or edit; a header that has left that state is not
    // touched.
    if (!f.editing()) return;
    // the keys of the rolled-back rows name nothing: the stored ones come back
    F(f, "BLCHKODU1").setValue(bag_.BLCHKODU1);
    F(f, "BLCHKODU2").setValue(bag_.BLCHKODU2);
    F(f, "BLCHKODU3").setValue(bag_.BLCHKODU3);
    F(f, "BLCSKODU").setValue(bag_.BLCSKODU);
    Bayrak y(yukleniyor_, true);
    belge::baglariGeriYaz(FaturaHr_T, bag_.BLSHKODU);
    try {
        detaylariAc();
    } catch (...) {
        // the failure that brought us here is the one to report
    }
}

// The second half of the save, run once the header is written. The pending lists are cleared only
// after the commit, so a failed attempt still has them for the next try.
void TD_Fatura::kayitSonrasi(db::DataSet& h) {
    try {
        FaturaYaziliyor = false;
        anahtar_.reset();
        // the transport slips go with the invoice or not at all
        if (!BekleyenNakliyeFisleri.isEmpty() && FaturaBaglari.NakliyeBagla)
            FaturaBaglari.NakliyeBagla(sayi(h, "BLFTKODU"), BekleyenNakliyeFisleri);
        // Without a transfer object, the module's ordinary commit is used. If Commit throws,
        // kayit_ is already empty and kayitBasarisiz goes on to the fields.
        if (auto t = std::move(kayit_)) t->Commit();
        else VeriModuluCommit(D_Genel->Lumora_DB);
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
    bekleyenCekSen_.clear();
    BekleyenNakliyeFisleri.clear();
    DuzenlemeKaydedildi = false;
    EskiFaturaDegerleri = {};
    {
        // Held at 1 just for this call, which reads the working set again with the keys now
        // stored; the former value comes back on an error too.
        const double onceki = AcilacakFaturaKodu;
        AcilacakFaturaKodu = 1;
        try {
            Fatura_DsAfterScroll(h);
        } catch (...) {
            AcilacakFaturaKodu = onceki;
            throw;
        }
        AcilacakFaturaKodu = onceki;
    }
    if (IFaturaFormu* k = form()) k->CekSenComboAyarla();
    // the warnings of the stock and account rules, given to the form at the commit
    MesajFGoster();
    KaydedilenFaturaBlKodu = sayi(h, "BLFTKODU");
    // Comes last, when the invoice is already committed, so a No or a failed send cannot undo the
    // save.
    EBelgeGonderimTeklifi();
}

// Offers to send the saved e-document. Cancelled invoices, companies without e-documents, invoices
// not marked for it and those with status 2 leave at once.
void TD_Fatura::EBelgeGonderimTeklifi() {
    db::DataSet& h = Fatura_Ds;
    if (F(h, "IPTAL").asInteger() == 1 || !eBelgeKullan() || FatDurum == 4 || F(h, "EFATURA_KULLAN").asInteger() != 1 ||
        F(h, "EFATURA_DURUM").asInteger() == 2)
        return;
    const int tur = F(h, "EFATURA_TURU").asInteger();
    if (tur == 1) {
        // Each type has its own setting. A missing or empty one converts to 0, so no offer is
        // made.
        if (eBelgeAyar("OTMGONDER_EFATURA").toInt() != 1) return;
    } else if (tur == 2) {
        if (eBelgeAyar("OTMGONDER_EARSIV").toInt() != 1) return;
    } else {
        return;
    }
    if (FatDurum == 1 || FatDurum == 3) return;
    QString ad;
    EBelgeTuruAdi(tur, ad);
    if (!evet(QStringLiteral("%1 %2").arg(ad, T("gönderimi yapılsın mı?")), false)) return;
    if (FaturaEBelge.Gonder) FaturaEBelge.Gonder(Metin(h, "FATURA_NO"), qint64(sayi(h, "BLFTKODU")));
    // Tells FatDuzenle which invoice to open again after the send; it goes back to 0 so that later
    // openings do not pick up this key.
    AcilacakFaturaKodu = sayi(h, "BLFTKODU");
    if (IFaturaFormu* k = form()) k->FatDuzenle();
    AcilacakFaturaKodu = 0;
}
