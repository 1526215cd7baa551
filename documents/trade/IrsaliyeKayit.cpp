// The save road of a dispatch note: the checks, the number, the rewrite of
// lines, movements, VAT, explanation and serial rows, the header and the
// rates, all in one transaction to the commit in kayitSonrasi; the delete in
// one transaction; the postings into the account and stock modules; the
// description builder; the marking by an invoice.
//
// Held from the first write to the commit: kayit_ (TBelgeAktarimi, which
// sets BelgeAktariliyor and keeps every data module from committing) and
// IrsaliyeYaziliyor (the account, stock and serial rules let the note's own
// rows through). Any refusal or error before the commit ends in
// kayitBasarisiz(): one rollback, the link keys back to their stored values,
// the detail datasets read again; the header stays in insert or edit with
// its typed values and the working set.
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/IrsaliyeIc.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeRutin.h"
#include "finance/FinansKur.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "stock/D_StokU.h"

#include <QHash>
#include <QSet>
#include <cmath>

using namespace irsaliye;
using fatura::kurBul;

namespace {

void ekleBirKez(QStringList& l, double v) {
    const QString s = anahtarMetni(v);
    if (!l.contains(s)) l << s;
}

// The same over many keys: what is in the list is looked up in a set.
void ekleBirKez(QStringList& l, QSet<QString>& var, double v) {
    QString s = anahtarMetni(v);
    if (var.contains(s)) return;
    var.insert(s);
    l << std::move(s);
}

// The movement form's automatic rate conversion is off while the note writes.
struct KurlaCarpmaz {
    KurlaCarpmaz() { KurlaCarpAktif = false; }
    ~KurlaCarpmaz() { KurlaCarpAktif = true; }
};

} // namespace

// ---- the description

void TD_Irsaliye::Aciklamaduzenle(int AcDrm) {
    db::DataSet& h = Irsaliye_Ds;
    if (AcDrm == 1 && (!Metin(h, "ACIKLAMA").isEmpty() || yon("OTOACKLM") != QLatin1String("1"))) return;
    const int n = IrsaliyeHr_T.active() ? IrsaliyeHr_T.recordCount() : 0;
    // a half goes to the even neighbour
    const int boy = n == 0 ? 50 : int(std::nearbyint(50.0 / n));
    belge::aciklamaDuzenle(h, IrsaliyeHr_T, boy, yon("OTOACADET").toInt(), yon("ACIKBSL").toInt(), yukleniyor_);
}

// ---- the save

void TD_Irsaliye::Irsaliye_StokKilitle() {
    IrsSListCR.clear();
    IrsSListCH.clear();
    IrsSListST.clear();
    IrsSListSH.clear();
    db::DataSet& h = Irsaliye_Ds;
    IrsSListCR << anahtarMetni(sayi(h, "BLCRKODU"));
    if (IrsEskiCariKodu > 0) ekleBirKez(IrsSListCR, IrsEskiCariKodu);
    for (const char* n : {"BLCHKODU1", "BLCHKODU2"})
        if (sayi(h, n) > 0) IrsSListCH << anahtarMetni(sayi(h, n));
    // the cards of the note's lines only, each found by key in the save
    {
        Bayrak y(yukleniyor_, true);
        QSet<QString> var;
        for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof(); IrsaliyeHr_T.next())
            if (sayi(IrsaliyeHr_T, "BLSTKODU") > 0) ekleBirKez(IrsSListST, var, sayi(IrsaliyeHr_T, "BLSTKODU"));
    }
    QSet<QString> var;
    for (IrsaliyeHr_Ds.first(); !IrsaliyeHr_Ds.eof(); IrsaliyeHr_Ds.next())
        if (sayi(IrsaliyeHr_Ds, "BLSHKODU") > 0) ekleBirKez(IrsSListSH, var, sayi(IrsaliyeHr_Ds, "BLSHKODU"));
}

void TD_Irsaliye::sifirKurKontrolu() {
    db::DataSet& h = Irsaliye_Ds;
    if (!IrsaliyeDovizKullan()) return;
    auto kurSifir = [this](const QVariant& dvz) {
        return !kurBul(IrsKur_T, dvz) ||
               finans::F(IrsKur_T, "DVZ_ALIS").asFloat() == 0 || finans::F(IrsKur_T, "DVZ_SATIS").asFloat() == 0;
    };
    auto refuse = [&h](const QString& dvz) {
        reddet(finans::SifirKurMesaji(dvz, F(h, "TARIHI").asDate()), nullptr, "Dikkat");
    };
    if (bir(h, "CARIHR_ISLE") && bir(h, "DVZ_HSISLE_CR") && kurSifir(F(h, "DVZBRM").value())) refuse(Metin(h, "DVZBRM"));
    if (!bir(h, "STOKHR_ISLE") || !bir(h, "DVZ_HSISLE_ST")) return;
    Bayrak y(yukleniyor_, true);
    for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof(); IrsaliyeHr_T.next())
        if (sayi(IrsaliyeHr_T, "BLSTKODU") > 0 && bir(IrsaliyeHr_T, "DVZKUL") &&
            !Metin(IrsaliyeHr_T, "DVZBRM").isEmpty() && kurSifir(F(IrsaliyeHr_T, "DVZBRM").value()))
            refuse(Metin(IrsaliyeHr_T, "DVZBRM"));
}

void TD_Irsaliye::kayitOncesi(db::DataSet& h) {
    const bool yeni = h.state() == db::DataSetState::Insert;
    IrsGelenGiden = bir(h, "GELEN_GIDEN");
    IIrsaliyeFormu* k = form();
    if (k) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
    if (IrsaliyeHr_T.editing()) IrsaliyeHr_T.post();
    // 1. the number, unless the direction draws it (a note in edit keeps an emptied number empty)
    if (Metin(h, "IRSALIYE_NO").trimmed().isEmpty() && yon("IRSOTONO") != QLatin1String("1")) {
        kutu(T("İrsaliye Numarasını girmelisiniz..."), "Dikkat", 0x40);
        if (k) {
            k->Odakla(QStringLiteral("TabSheet1"));
            k->Odakla(QStringLiteral("DBEditIRSALIYE_NO"));
        }
        db::Abort();
    }
    if (k) k->DBComboGRUBUExit();
    {
        // lines without a stock and without a text go
        SormadanSil s;
        Bayrak y(yukleniyor_, true);
        for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof();) {
            if (sayi(IrsaliyeHr_T, "BLSTKODU") < 1 && Metin(IrsaliyeHr_T, "CINSI").trimmed().isEmpty())
                IrsaliyeHr_T.remove();
            else
                IrsaliyeHr_T.next();
        }
    }
    Aciklamaduzenle(1);
    // from here to the commit: one transaction. Every attempt starts from the
    // stored link keys: those of a failed attempt name rolled-back rows.
    bag_ = {yeni ? QVariant() : F(h, "BLCHKODU1").oldValue(), {}};
    F(h, "BLCHKODU1").setValue(bag_.BLCHKODU1);
    {
        Bayrak y(yukleniyor_, true);
        for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof(); IrsaliyeHr_T.next())
            bag_.BLSHKODU.push_back(F(IrsaliyeHr_T, "BLSHKODU").value());
    }
    kayit_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    IrsaliyeYaziliyor = true;
    try {
        sifirKurKontrolu();
        Irsaliye_StokKilitle();
        if (!CariStokHrAktar()) db::Abort();
        anahtarAta(F(h, "BLIRKODU"), "IRSALIYE_GEN");
        IrsaliyeKurAktar();
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
}

bool TD_Irsaliye::CariStokHrAktar() {
    db::DataSet& h = Irsaliye_Ds;
    const bool duzenleme = h.state() == db::DataSetState::Edit;
    TZtAdQuery &c = D_Cari->Cari_Ds, &chr = D_Cari->CariHr_Ds;
    auto hesapAc = [&c](const QVariant& kod) {
        ac(c, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {kod});
        return !c.isEmpty();
    };
    // 1. the account
    if (!hesapAc(F(h, "BLCRKODU").value())) {
        kutu(T("Aktif Cari kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
        return false;
    }
    // 2. a typed number another note of either direction has
    if (!Metin(h, "IRSALIYE_NO").isEmpty()) {
        QString sql = QStringLiteral("SELECT IRSALIYE_NO FROM IRSALIYE WHERE IRSALIYE_NO=:N");
        QVariantList pr{F(h, "IRSALIYE_NO").value()};
        if (!F(h, "BLIRKODU").isNull()) {
            sql += QStringLiteral(" AND BLIRKODU<>:K");
            pr << F(h, "BLIRKODU").value();
        }
        ac(IrsNo_SQL, sql, pr);
        const bool var = !IrsNo_SQL.isEmpty();
        IrsNo_SQL.close();
        if (var) {
            kutu(T("Bu İrsaliye Numarası daha önce kaydedilmiş!.."), "Dikkat", 0x40);
            return false;
        }
    }
    // 3. the drawn number
    if (yon("IRSOTONO") == QLatin1String("1") && h.state() == db::DataSetState::Insert &&
        Metin(h, "IRSALIYE_NO").trimmed().isEmpty()) {
        QString hata;
        const QString gen = GelenIrsaliye ? QStringLiteral("IRSALIYEGLNO_GEN") : QStringLiteral("IRSALIYEGDNO_GEN");
        const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, gen, 1, &hata);
        if (n < 0) throw db::Error(T("İrsaliye numarası alınamadı:") + QLatin1Char(' ') + hata);
        F(h, "IRSALIYE_NO").setValue(yon("IRSBASEK") + NumaraSifirDoldur(QString::number(n), yon("IRSBASSAYI")) +
                                     yon("IRSSONEK"));
    }
    // 5. the previous account movement
    fatura::listeyleAc(c, QStringLiteral("SELECT * FROM CARI"), QStringLiteral("BLCRKODU"), IrsSListCR, false);
    fatura::listeyleAc(chr, QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("BLCHKODU"), IrsSListCH, true);
    if (duzenleme && !IrsSListCH.isEmpty()) {
        SormadanSil s;
        while (!chr.isEmpty()) chr.remove();
    }
    // a removed movement is named by nothing
    F(h, "BLCHKODU1").clear();
    if (!F(h, "BLCHKODU2").isNull() && duzenleme && !IrsSListCH.isEmpty()) F(h, "BLCHKODU2").clear();
    // 6. the account movement
    if (bir(h, "CARIHR_ISLE") && hesapAc(F(h, "BLCRKODU").value())) {
        Irsaliye_CariHrAktar();
        F(h, "BLCHKODU1").setValue(F(chr, "BLCHKODU").value());
    }
    // 7. the previous stock movements
    TZtAdQuery &st = D_Stok->Stok_Ds, &shr = D_Stok->StokHr_Ds;
    const bool stokIsle = bir(h, "STOKHR_ISLE");
    // the cards in blocks of the lines' keys, opened as the lines reach them:
    // one statement prepared once, and the engine tests each row against a
    // short list (with all keys in one list it tests each against all)
    constexpr int kKartBlogu = 25;
    QHash<double, int> kartSirasi, listeSirasi;
    for (int i = 0; i < IrsSListST.size(); ++i) listeSirasi.insert(IrsSListST[i].toDouble(), i);
    auto kartBlogunuAc = [&](int bas) {
        QStringList blok = IrsSListST.mid(bas, kKartBlogu);
        while (!blok.isEmpty() && blok.size() < kKartBlogu) blok << blok.last();
        fatura::listeyleAc(st, QStringLiteral("SELECT * FROM STOK"), QStringLiteral("BLSTKODU"), blok, false);
        kartSirasi.clear();
        const int kartAlani = F(st, "BLSTKODU").index();
        for (int i = st.recordCount() - 1; i >= 0; --i) kartSirasi.insert(st.valueAt(i, kartAlani).toDouble(), i);
    };
    kartBlogunuAc(0);
    fatura::listeyleAc(shr, QStringLiteral("SELECT * FROM STOKHR"), QStringLiteral("BLSHKODU"), IrsSListSH, true);
    const QVariant k0 = F(h, "BLIRKODU").value();
    if (duzenleme && !IrsSListSH.isEmpty()) {
        QStringList sql = shr.sql();
        sql[0] = QStringLiteral("DELETE FROM STOKHR");
        QVariantList pr;
        for (const QString& s : IrsSListSH) pr << s.toDouble();
        shr.close();
        calistir(sql.join(QLatin1Char('\n')), pr);
        shr.open();
    }
    // 8. the previous rows of the note
    if (duzenleme) {
        calistir(QStringLiteral("DELETE FROM IRSALIYEHR WHERE BLIRKODU=:K"), {k0});
        calistir(QStringLiteral("DELETE FROM IRSALIYE_KDV WHERE BLIRKODU=:K"), {k0});
        calistir(QStringLiteral("DELETE FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"), {mdKodu(k0.toDouble())});
        calistir(QStringLiteral("DELETE FROM SERINO_IRSALIYE WHERE BLIRKODU=:K"), {k0});
        calistir(QStringLiteral("DELETE FROM SERINO WHERE MODUL='IRS' AND BLFTKODU=:K"), {k0});
    }
    // the header key before the first row that carries it
    anahtarAta(F(h, "BLIRKODU"), "IRSALIYE_GEN");
    const QVariant k = F(h, "BLIRKODU").value();
    int stokSatiri = 0;
    if (stokIsle) {
        Bayrak y(yukleniyor_, true);
        for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof(); IrsaliyeHr_T.next())
            if (sayi(IrsaliyeHr_T, "BLSTKODU") > 0) ++stokSatiri;
    }
    // the keys of the lines and of their stock movements in one draw each
    const GenIdBlogu satirAnahtarlari(D_Genel->NewKodu_SQL, QStringLiteral("IRSALIYEHR_GEN"), IrsaliyeHr_T.recordCount());
    const GenIdBlogu stokAnahtarlari(D_Genel->NewKodu_SQL, QStringLiteral("STOKHR_GEN"), stokSatiri);
    // what IRSALIYEHR takes of a line: the same-named writable fields but the key
    std::vector<std::pair<db::Field*, const db::Field*>> satirAlanlari;
    for (int i = 0; i < IrsaliyeHr_T.fieldCount(); ++i) {
        const db::Field& s = IrsaliyeHr_T.field(i);
        if (!s.isData() || s.name() == QLatin1String("BLIHKODU")) continue;
        db::Field* t = IrsaliyeHr_Ds.findField(s.name());
        if (t && t->isData() && !t->readOnly) satirAlanlari.emplace_back(t, &s);
    }
    // the serial rows by line number, from Seri_T: what the serial dialog confirmed
    QHash<double, QList<int>> seriler;
    if (Seri_T.active())
        for (int i = 0; i < Seri_T.recordCount(); ++i)
            seriler[Seri_T.valueAt(i, F(Seri_T, "BLIHKODU").index()).toDouble()] << i;
    // 9. the lines
    TZtAdQuery& seri = D_Stok->SeriNo_Ds;
    QSet<double> satirNolari;
    Bayrak y(yukleniyor_, true);
    for (IrsaliyeHr_T.first(); !IrsaliyeHr_T.eof(); IrsaliyeHr_T.next()) {
        db::DataSet& l = IrsaliyeHr_T;
        satirNolari.insert(sayi(l, "BLSRKODU"));
        // the line's new movement goes into the stored row only: the working
        // set keeps the stored keys (a failed attempt restores nothing there)
        // and is read again after the commit
        QVariant hareket;
        const bool hareketli = stokIsle && sayi(l, "BLSTKODU") > 0;
        if (hareketli) {
            {
                Bayrak la(LocateAktif, true);
                const double kod = sayi(l, "BLSTKODU");
                auto it = kartSirasi.constFind(kod);
                if (it == kartSirasi.cend() && listeSirasi.contains(kod)) {
                    kartBlogunuAc(listeSirasi.value(kod));
                    it = kartSirasi.constFind(kod);
                }
                if (it != kartSirasi.cend()) st.setRecNo(*it + 1);
                else st.locate(QStringLiteral("BLSTKODU"), kod);
            }
            Irsaliye_StokHrAktar();
            hareket = F(shr, "BLSHKODU").value();
        }
        IrsaliyeHr_Ds.append();
        IrsaliyeHr_Ds.writeFields([&] {
            for (const auto& [t, s] : satirAlanlari) {
                const QVariant v = s->value();
                // an empty value into an empty field without handlers changes nothing
                if (v.isNull() && !t->onChange && !t->onValidate && t->isNull()) continue;
                t->setValue(v);
            }
            F(IrsaliyeHr_Ds, "BLIRKODU").setValue(k);
            if (hareketli) F(IrsaliyeHr_Ds, "BLSHKODU").setValue(hareket);
        });
        IrsaliyeHr_Ds.post();
        const QList<int> satirSerileri = seriler.value(sayi(l, "BLSRKODU"));
        if (satirSerileri.isEmpty()) continue;
        if (stokIsle) ac(seri, QStringLiteral("SELECT * FROM SERINO WHERE BLSRKODU IS NULL"));
        Bayrak sg(IrsSeriGirisAktif, false);
        for (int i : satirSerileri) {
            Seri_T.setRecNo(i + 1);
            Seri_T.edit();
            for (const char* n : {"CARIKODU", "TARIHI", "OZEL_KODU"}) F(Seri_T, n).setValue(F(h, n).value());
            F(Seri_T, "STOKKODU").setValue(F(l, "STOKKODU").value());
            F(Seri_T, "STOK_ADI").setValue(F(l, "CINSI").value());
            F(Seri_T, "BLIRKODU").setValue(k);
            Seri_T.post();
            IrsSeri_Ds.append();
            TZtGenelCmp::AssignDsRecord(Seri_T, IrsSeri_Ds, {QStringLiteral("BLKODU")});
            IrsSeri_Ds.post();
            if (stokIsle) {
                seri.append();
                TZtGenelCmp::AssignDsRecord(Seri_T, seri, {QStringLiteral("BLSRKODU")});
                F(seri, "BLFTKODU").setValue(k);
                F(seri, "FATURA_NO").setValue(F(h, "IRSALIYE_NO").value());
                F(seri, "MODUL").setValue(QStringLiteral("IRS"));
                F(seri, "IS_TURU").setValue(GelenIrsaliye ? QStringLiteral("1") : QStringLiteral("0"));
                seri.post();
            }
        }
        seri.close();
    }
    // the explanations of the lines that stay
    if (Aciklama_T.active()) {
        const bool suzgec = Aciklama_T.filtered();
        Aciklama_T.setFiltered(false);
        const QString md = mdKodu(k.toDouble());
        for (Aciklama_T.first(); !Aciklama_T.eof(); Aciklama_T.next()) {
            if (!satirNolari.contains(sayi(Aciklama_T, "BLHRKODU"))) continue;
            Aciklama_Ds.append();
            F(Aciklama_Ds, "BLHRKODU").setValue(F(Aciklama_T, "BLHRKODU").value());
            F(Aciklama_Ds, "BLMDKODU").setValue(md);
            F(Aciklama_Ds, "ACIKLAMA").setValue(F(Aciklama_T, "ACIKLAMA").value());
            Aciklama_Ds.post();
        }
        Aciklama_T.setFiltered(suzgec);
    }
    // 10. VAT rows
    if (KDV_T.active())
        for (KDV_T.first(); !KDV_T.eof(); KDV_T.next()) {
            IrsKDV_Ds.append();
            TZtGenelCmp::AssignDsRecord(KDV_T, IrsKDV_Ds, {QStringLiteral("BLKDVKODU")});
            F(IrsKDV_Ds, "BLIRKODU").setValue(k);
            IrsKDV_Ds.post();
        }
    // 11.
    c.close();
    chr.close();
    shr.close();
    st.close();
    if (IrsaliyeHr_Ds.editing()) IrsaliyeHr_Ds.post();
    return true;
}

void TD_Irsaliye::IrsaliyeKurAktar() {
    if (!IrsKur_T.active()) return;
    const QVariant k = F(Irsaliye_Ds, "BLIRKODU").value();
    if (!IrsKur_Ds.active()) ac(IrsKur_Ds, QStringLiteral("SELECT * FROM IRSALIYEKUR\nWHERE BLIRKODU=:K"), {k});
    Bayrak y(yukleniyor_, true);
    for (IrsKur_T.first(); !IrsKur_T.eof(); IrsKur_T.next()) {
        const double anahtar = sayi(IrsKur_T, "BLIKKODU");
        if (anahtar > 0 && IrsKur_Ds.locate(QStringLiteral("BLIKKODU"), anahtar)) IrsKur_Ds.edit();
        else IrsKur_Ds.append();
        if (anahtar > 0) F(IrsKur_Ds, "BLIKKODU").setValue(anahtar);
        F(IrsKur_Ds, "BLIRKODU").setValue(k);
        for (const char* n : {"DVZBRM", "DVZ_ALIS", "DVZ_SATIS"}) F(IrsKur_Ds, n).setValue(F(IrsKur_T, n).value());
        IrsKur_Ds.post();
    }
}

void TD_Irsaliye::kayitBasarisiz() {
    IrsaliyeYaziliyor = false;
    if (auto t = std::move(kayit_)) t->Rollback();
    db::DataSet& h = Irsaliye_Ds;
    if (!h.editing()) return;
    // the keys of the rolled-back rows name nothing: the stored ones come back
    F(h, "BLCHKODU1").setValue(bag_.BLCHKODU1);
    Bayrak y(yukleniyor_, true);
    belge::baglariGeriYaz(IrsaliyeHr_T, bag_.BLSHKODU);
    try {
        detaylariAc();
    } catch (...) {
        // the failure that brought us here is the one to report
    }
}

void TD_Irsaliye::kayitSonrasi(db::DataSet& h) {
    try {
        IrsaliyeYaziliyor = false;
        if (auto t = std::move(kayit_)) t->Commit();
        else VeriModuluCommit(D_Genel->Lumora_DB);
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
    IrsEskiDegerlerAlindi = false;
    IrsEskiCariKodu = IrsEskiCariHrKodu = 0;
    {
        const double onceki = AcilacakIrsaliyeKodu;
        AcilacakIrsaliyeKodu = 1;
        struct Geri {
            double v;
            ~Geri() { AcilacakIrsaliyeKodu = v; }
        } geri{onceki};
        Irsaliye_DsAfterScroll(h);
    }
    // the warnings of the stock and account rules, shown once after the commit
    MesajFGoster();
    KaydedilenIrsaliyeBlKodu = sayi(h, "BLIRKODU");
}

// ---- postings

void TD_Irsaliye::Irsaliye_CariHrAktar() {
    db::DataSet &h = Irsaliye_Ds, &c = D_Cari->Cari_Ds, &m = D_Cari->CariHr_Ds;
    m.append();
    F(m, "IS_TURU").setValue(T("İrsaliye"));
    F(m, "TUTAR_TURU").setValue(GelenIrsaliye ? QStringLiteral("0") : QStringLiteral("1"));
    F(m, "IRSCARI").setValue(QStringLiteral("1"));
    belge::cariHrBaslikAlanlari(m, h, "IRSALIYE_NO");
    F(m, "GRUBU").setValue(F(h, "GRUBU").value());
    F(m, "BLCRKODU").setValue(F(c, "BLCRKODU").value());
    // the note currency's rates; without them 0, never another currency's
    const bool kur = kurBul(IrsKur_T, F(h, "DVZBRM").value());
    F(m, "DVZ_ALIS").setValue(kur ? sayi(IrsKur_T, "DVZ_ALIS") : 0.0);
    F(m, "DVZ_SATIS").setValue(kur ? sayi(IrsKur_T, "DVZ_SATIS") : 0.0);
    F(m, "DVZBRM").setValue(F(h, "DVZBRM").value());
    F(m, "DVZKUL").setValue(F(h, "DVZKUL").value());
    F(m, "KPBDVZ").setValue(F(h, "KPBDVZ_CR").value());
    F(m, "DVZ_HSISLE").setValue(F(h, "DVZ_HSISLE_CR").value());
    KurlaCarpmaz kc;
    F(m, "TUTAR").setValue(yuvarla(sayi(h, "TOPLAM_GENEL"), KpbHassasiyeti));
    F(m, "DOVIZ").setValue(yuvarla(sayi(h, "TOPLAM_DOVIZ"), DvzHassasiyeti));
    m.post();
}

void TD_Irsaliye::Irsaliye_StokHrAktar() {
    db::DataSet &h = Irsaliye_Ds, &l = IrsaliyeHr_T, &s = D_Stok->StokHr_Ds;
    s.append();
    s.writeFields([&] {
        fatura::stokHrAlanlari(h, l, s, IrsKur_T, "IRSALIYE_NO", "IADE_IRSALIYESI", "IRSSTOK", GelenIrsaliye);
        const int fiyatHas = std::min(FiyatHassasiyeti, 7), dvzHas = std::min(DvzHassasiyeti, 5);
        if (bir(h, "STOK_ISK_KUL") || bir(h, "CARI_ISK_KUL") || bir(h, "ISK_KUL1") || bir(h, "ISK_KUL2") ||
            bir(h, "ISK_KUL3")) {
            F(s, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KPB_IND_FIYAT"), fiyatHas));
            F(s, "KPB_TUTAR").setValue(yuvarla(sayi(l, "KPB_IND_TUTAR"), KpbHassasiyeti));
            F(s, "DOVIZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_IND_FIYAT"), dvzHas));
            F(s, "DOVIZ_TUTAR").setValue(yuvarla(sayi(l, "DVZ_IND_TUTAR"), dvzHas));
        } else {
            const double bolen = bir(h, "KDVDH") ? 1 + sayi(l, "KDV_ORANI") / 100 : 1;
            F(s, "KPB_FIYAT").setValue(yuvarla(sayi(l, "KPB_FIYAT") / bolen, fiyatHas));
            F(s, "DOVIZ_FIYAT").setValue(yuvarla(sayi(l, "DVZ_FIYAT") / bolen, dvzHas));
            F(s, "KPB_TUTAR").setValue(yuvarla(sayi(l, "KPB_ARATUTAR"), KpbHassasiyeti));
            F(s, "DOVIZ_TUTAR").setValue(yuvarla(sayi(l, "DVZ_ARATUTAR"), dvzHas));
        }
    });
    s.post();
}

// ---- the delete

void TD_Irsaliye::silmeOncesi(db::DataSet& d) {
    if (bir(d, "FATURALANDI") &&
        !evet(T("Dikkat : Bu irsaliye faturalanmış.") + QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?"), true))
        db::Abort();
    if (d.editing()) reddet(T("Lütfen İrsaliye kaydını tamamlayınız!.."), nullptr, "Bilgi");
    if (SilmeOnayiSor && ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    silme_.yaz(
        true,
        [&] {
            IrsaliyeYaziliyor = true;
            const double k = silmeyeBasla(d, IrsaliyeFormAcik, IrsaliyeHr_T).toDouble();
            SormadanSil s;
            TZtAdQuery& shr = D_Stok->StokHr_Ds;
            for (IrsaliyeHr_Ds.first(); !IrsaliyeHr_Ds.isEmpty();) {
                if (sayi(IrsaliyeHr_Ds, "BLSHKODU") > 0) {
                    ac(shr, QStringLiteral("SELECT * FROM STOKHR WHERE  BLSHKODU=:K"),
                       {F(IrsaliyeHr_Ds, "BLSHKODU").value()});
                    if (!shr.isEmpty()) shr.remove();
                }
                IrsaliyeHr_Ds.remove();
            }
            D_Stok->Stok_Ds.close();
            shr.close();
            if (sayi(d, "BLCHKODU1") > 0) {
                TZtAdQuery &c = D_Cari->Cari_Ds, &chr = D_Cari->CariHr_Ds;
                ac(c, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {F(d, "BLCRKODU").value()});
                ac(chr, QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=:K"), {F(d, "BLCHKODU1").value()});
                if (!chr.isEmpty()) chr.remove();
                c.close();
                chr.close();
            }
            calistir(QStringLiteral("DELETE FROM SERINO_IRSALIYE WHERE BLIRKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM SERINO WHERE MODUL='IRS' AND BLFTKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM IRSALIYEKUR WHERE BLIRKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM IRSALIYE_KDV WHERE BLIRKODU=:K"), {k});
            calistir(QStringLiteral("DELETE FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"), {mdKodu(k)});
        },
        [this] { silmeBasarisiz(); });
}

void TD_Irsaliye::silmeBasarisiz() {
    IrsaliyeYaziliyor = false;
    silme_.geriAl([this] { detaylariAc(); });
}

void TD_Irsaliye::silmeSonrasi() {
    IrsaliyeYaziliyor = false;
    silme_.onayla([this] { silmeBasarisiz(); });
    IrsaliyeDurum = 0;
    IrsEskiDegerlerAlindi = false;
    if (IIrsaliyeFormu* k = form()) k->IrsButonayarla(0);
    KaydedilenIrsaliyeBlKodu = 0;
    calismaSetiniBosalt();
}

// ---- the marking by an invoice

void IrsaliyeFaturaIsaretle(const QString& IrsaliyeNo, const QString& FaturaNo, const QDate& Tarih) {
    db::Connection& c = D_Genel->Lumora_DB;
    c.execute(QStringLiteral("UPDATE IRSALIYE SET FATURALANDI='1', FAT_NO=?, FAT_TARIHI=? WHERE IRSALIYE_NO=?"),
              {FaturaNo, Tarih, IrsaliyeNo});
    // an open form not in edit shows the stored note again
    if (D_Irsaliye && IrsaliyeFormAcik && D_Irsaliye->Irsaliye_Ds.active() && !D_Irsaliye->Irsaliye_Ds.editing() &&
        !D_Irsaliye->Irsaliye_Ds.isEmpty())
        TBelgeAktarimi::Sonra([] {
            if (D_Irsaliye && D_Irsaliye->Irsaliye_Ds.active() && !D_Irsaliye->Irsaliye_Ds.editing())
                D_Irsaliye->Irsaliye_Ds.refresh();
        });
}
