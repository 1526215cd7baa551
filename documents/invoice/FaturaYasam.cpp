// The lifecycle of the invoice header: the defaults of a new invoice, the
// loading of a stored one, the guards of an edit, the cancel, the delete in
// one transaction, the e-document guard and the form's currency set-up.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeYasam.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "documents/common/EFaturaMukellef.h"
#include "finance/D_CekSen.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"

using namespace fatura;

namespace {

QString yetki(const char* alan) {
    // Without open permission data the answer is empty, so a comparison with 1 denies the right.
    if (!D_Sirket || !D_Sirket->PerYetki_DS.active()) return {};
    const db::Field* f = D_Sirket->PerYetki_DS.findField(QLatin1String(alan));
    return f ? f->asString() : QString();
}

// Lets the data module run a step of the form and does nothing when no form is there, as when
// invoices are handled without one.
void cagir(void (IFaturaFormu::*adim)()) {
    if (IFaturaFormu* k = form()) (k->*adim)();
}

} // namespace

// An unset hook counts as e-documents being switched off.
bool TD_Fatura::eBelgeKullan() const { return FaturaEBelge.Kullan && FaturaEBelge.Kullan(); }

QVariant TD_Fatura::eBelgeAyar(const char* Kolon) const {
    return FaturaEBelge.Ayar ? FaturaEBelge.Ayar(QString::fromLatin1(Kolon)) : QVariant();
}

void TD_Fatura::baslikKurallari() {
    db::DataSet& h = Fatura_Ds;
    h.beforeInsert = [this](db::DataSet&) {
        // The data source is detached so the controls do not follow each default being written;
        // yeniFaturaVarsayilanlari attaches it again.
        if (FaturaFormuAktif) Fatura_S.enabled = false;
    };
    h.afterInsert = [this](db::DataSet& d) { yeniFaturaVarsayilanlari(d); };
    h.afterOpen = [this](db::DataSet& d) {
        // CFatKur_T is opened once and kept; the handlers are attached on every open because the
        // fields are new each time.
        if (!CFatKur_T.active()) CFatKur_T.open();
        KaydedilenFaturaBlKodu = 0;
        eBelgeAlanKurallari(d);
        odemeAlanKurallari(d);
    };
    h.afterScroll = [this](db::DataSet& d) { Fatura_DsAfterScroll(d); };
    // The cancelled-invoice question and the e-document guard come first, as either may abort.
    // Only an edit that goes ahead records the old values.
    h.beforeEdit = [](db::DataSet& d) {
        if (bir(d, "IPTAL") &&
            !evet(T("Dikkat : Bu fatura iptal edilmiş.") + QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?"),
                  true))
            db::Abort();
        if (D_Fatura) D_Fatura->EFaturaGonderildiKontrol();
        // Account and salesperson are recorded at the first edit only, so a later edit in the same
        // session cannot replace them with changed values. iptalSonrasi and silmeSonrasi lower the
        // flag again.
        if (!DuzenlemeKaydedildi && d.state() != db::DataSetState::Insert) {
            DuzenlemeKaydedildi = true;
            AlisTarafi = bir(d, "ALIS_SATIS");
            EskiFaturaDegerleri = {sayi(d, "BLCRKODU"), sayi(d, "PAZ_PERSONELK")};
        }
        auto matrah = [](db::DataSet& d, const char* tutar, const char* oran, long double& hedef) {
            const double t = sayi(d, tutar), o = sayi(d, oran);
            // Works the base back from amount and rate: 18 at 15 percent gives 120. If either is
            // not above 0 the former base stays, which also avoids a division by zero.
            if (t > 0 && o > 0) hedef = TZtGenelCmp::SayiYuvarla(t / o * 100, KpbHassasiyeti);
        };
        matrah(d, "PAZ_URUNTUTAR", "PAZ_URUNORAN", PazUrunMatrahi);
        matrah(d, "PAZ_ISCTUTAR", "PAZ_ISCORAN", PazIscilikMatrahi);
    };
    belge::baslikYasami(*this, belge::Fatura, h, Fatura_S, [] { return form(); });
    h.afterClose = [this](db::DataSet&) {
        FaturaHr_Ds.close();
        FatSeri_Ds.close();
        ETevkifatIade_Ds.close();
    };
}

// The e-document fields' change handlers; the fields come with each open.
void TD_Fatura::eBelgeAlanKurallari(db::DataSet& d) {
    if (db::Field* f = d.findField(QStringLiteral("EFATURA_SENARYO")))
        f->onChange = [](db::Field& fl) {
            const int v = fl.asInteger();
            // The type is forced only during an edit; a stored invoice that is merely shown keeps
            // the type it was saved with.
            if (fl.dataSet().editing() && (v == 3 || v == 4)) F(fl.dataSet(), "EFATURA_TIPI").setValue(QStringLiteral("ISTISNA"));
            if (IFaturaFormu* k = form()) {
                k->KontrolGorunur(QStringLiteral("DBCheckEFAT_BEDELSIZ"), v == 3);
                k->EFaturaOBJAyarla();
            }
        };
    if (db::Field* f = d.findField(QStringLiteral("EFATURA_TIPI")))
        f->onChange = [](db::Field& fl) {
            IFaturaFormu* k = form();
            if (!k) return;
            const QString v = fl.asString();
            k->KontrolGorunur(QStringLiteral("TabEFat_SGK"), v == QLatin1String("SGK"));
            k->KontrolGorunur(QStringLiteral("TabETevkifatIade"),
                              v == QLatin1String("IADE") || v == QLatin1String("TEVKIFATIADE"));
        };
    if (db::Field* f = d.findField(QStringLiteral("EFATURA_TURU")))
        f->onChange = [](db::Field&) {
            if (IFaturaFormu* k = form()) k->EFaturaOBJAyarla();
        };
}

// Runs in afterInsert with the header in insert state. Date and side are written before the steps
// that read them, and the e-document defaults come last.
void TD_Fatura::yeniFaturaVarsayilanlari(db::DataSet& d) {
    struct Ac {
        db::DataSource& s;
        // The destructor attaches the controls even when a default fails halfway; otherwise the
        // form would stay detached.
        ~Ac() { s.enabled = true; }
    } ac{Fatura_S};
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    F(d, "KAYDEDEN").setValue(AktifKullanici);
    DuzenlemeKaydedildi = false;
    for (const char* n : {"ISKONTO_OZELKUL", "FATURA_KESILDI", "IADE_FATURASI", "KONSINYE_FAT", "IPTAL"})
        F(d, n).setValue(sifir);
    F(d, "ALIS_SATIS").setValue(AlisTarafi ? bir_ : sifir);
    // A return is the side that does not match the kind: purchase side with FatDurum 1, or sales
    // side with FatDurum 5.
    if ((AlisTarafi && FatDurum == 1) || (!AlisTarafi && FatDurum == 5)) F(d, "IADE_FATURASI").setValue(bir_);
    F(d, "FATDURUM").setValue(FatDurum);
    // Time and date come from one reading, so they cannot fall on different sides of midnight.
    const QDateTime simdi = platform::now();
    F(d, "SAATI").setValue(simdi.time());
    F(d, "TARIHI").setValue(simdi.date());
    F(d, "OTV_KULLAN").setValue(sifir);
    if (KopyaKaynak == QLatin1String("IRSALIYE") && K_IrsaliyeFatF) {
        // what the notes posted already, the invoice does not post again
        F(d, "CARIHR_ISLE").setValue(K_IrsaliyeFatF->CariHrIsle() ? sifir : bir_);
        F(d, "STOKHR_ISLE").setValue(K_IrsaliyeFatF->StokHrIsle() ? sifir : bir_);
    } else {
        F(d, "CARIHR_ISLE").setValue(ayar("FAT_CRHRK_ISLE"));
        F(d, "STOKHR_ISLE").setValue(ayar("FAT_STHRK_ISLE"));
    }
    F(d, "CS_CIROLANDI").setValue(sifir);
    // The working set is emptied before the rates are fetched, and TARIHI is already set because
    // TarihKurlariniAl reads it. With false, rates already above 0 are kept.
    calismaSetiniBosalt();
    TarihKurlariniAl(false);
    // Purchase and sales have their own settings: KDV_ORAN is read as AF_KDV_ORAN or SF_KDV_ORAN.
    const char* p = AlisTarafi ? "AF_" : "SF_";
    auto a = [p](const char* n) { return ayar((QByteArray(p) + n).constData()); };
    // An empty setting leaves the rate null instead of turning it into a VAT rate of 0.
    F(d, "KDV_ORAN").setValue(a("KDV_ORAN").isEmpty() ? QVariant() : QVariant(a("KDV_ORAN").toDouble()));
    F(d, "KDVDH").setValue(a("KDV_DAHIL"));
    F(d, "ISK_KUL").setValue(a("FATALT_ISK_K"));
    if (!AlisTarafi && !a("FATALT_ISK_O").isEmpty()) F(d, "ISK_ORANI").setValue(a("FATALT_ISK_O").toDouble());
    F(d, "KAP_FATURA").setValue(a("KAP_FATURA"));
    F(d, "KAP_FATTUR").setValue(a("KAP_FATTUR"));
    F(d, "DIPNOP_KUL").setValue(a("ALT_BILGI"));
    F(d, "STOK_ISK_KUL").setValue(a("STOK_ISK_KUL"));
    // Months are added before days, and Qt holds a missing day at the month's end: 31 January plus
    // 1 month and 5 days is 5 March in a common year.
    if (a("OTOVADE") == bir_)
        F(d, "VADE").setValue(simdi.date().addMonths(a("OTOVADEAY").toInt()).addDays(a("OTOVADEGUN").toInt()));
    Fatura_S.enabled = true;
    // what was written while the controls were detached shows now (the posting boxes among it)
    Fatura_S.notifyDataSetChanged();
    if (IFaturaFormu* k = form()) {
        if (k->BaslikGorunur()) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
        k->CekSenComboAyarla();
    }
    PazUrunMatrahi = PazIscilikMatrahi = 0;
    // Numbering starts anew, so the first line typed gets BLSRKODU 1.
    SatirSayaci = 0;
    F(d, "EFATURA_KULLAN").setValue(0);
    F(d, "EFATURA_DURUM").setValue(1);
    if (eBelgeKullan()) {
        F(d, "EFATURA_TIPI").setValue(FatDurum == 5 ? QStringLiteral("IADE") : QStringLiteral("SATIS"));
        F(d, "EFATURA_ETICARET").setValue(0);
    }
}

// Opens the stored detail rows of the current invoice. For a new or empty header the queries ask
// for a null key, which leaves the sets open with their columns but normally without rows.
void TD_Fatura::detaylariAc() {
    db::DataSet& h = Fatura_Ds;
    const bool yok = !h.active() || h.state() == db::DataSetState::Insert || h.isEmpty();
    const QVariant k = yok ? QVariant() : F(h, "BLFTKODU").value();
    const QString kosul = yok ? QStringLiteral("WHERE BLFTKODU IS NULL") : QStringLiteral("WHERE BLFTKODU=:K");
    const QVariantList p = yok ? QVariantList{} : QVariantList{k};
    ac(FatKur_Ds, QStringLiteral("SELECT * FROM FATURAKUR\n") + kosul, p);
    ac(FatKDV_Ds, QStringLiteral("SELECT * FROM FATURA_KDV\n") + kosul + QStringLiteral("\nORDER BY KDV_ORANI"), p);
    ac(FaturaHr_Ds, QStringLiteral("SELECT * FROM FATURAHR\n") + kosul + QStringLiteral("\nORDER BY BLFHKODU"), p);
    ac(ETevkifatIade_Ds, QStringLiteral("SELECT * FROM FATURA_TEVKIFAT_IADE\n") + kosul + QStringLiteral("\nORDER BY BLKODU"),
       p);
    ac(FatSeri_Ds, QStringLiteral("SELECT * FROM SERINO_FATURA ") + kosul, p);
    // Explanations hang on a text key made of FAT_ and the invoice key, the same form the delete
    // uses; the two must not drift apart.
    if (yok)
        ac(Aciklama_Ds, QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLKODU IS NULL"));
    else
        ac(Aciklama_Ds, QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"),
           {QStringLiteral("FAT_") + anahtarMetni(k.toDouble())});
}

// Rebuilds the whole working set from the header the cursor stands on: first the stored sets, then
// their copies, and last the form. iptalSonrasi calls it directly to bring back the stored state.
void TD_Fatura::Fatura_DsAfterScroll(db::DataSet& DataSet) {
    // A search moves the cursor over headers nobody wants to see, so nothing is loaded for them.
    if (LocateAktif) return;
    SatirSayaci = 0;
    if (!Seri_T.active()) Seri_T.open();
    Seri_T.emptyDataSet();
    // the stored lines are read and copied under the header just loaded
    std::optional<Tablolar::IndirimSabit> indirim;
    // This must stand before detaylariAc and be released only after the copies are made, so that
    // all reads in between happen under it.
    if (DataSet.active() && !DataSet.isEmpty() && DataSet.state() != db::DataSetState::Insert) indirim.emplace(*tablolar_);
    detaylariAc();
    const bool yok = DataSet.state() == db::DataSetState::Insert || DataSet.isEmpty();
    if (yok) {
        if (!Aciklama_T.active()) Aciklama_T.open();
        Aciklama_T.emptyDataSet();
    } else {
        // Lines typed later continue from the number returned here, which keeps their BLSRKODU
        // apart from the loaded ones.
        SatirSayaci = belge::seriSatirlariniYukle(KdvSQL, "FATURAHR", "BLFTKODU", F(DataSet, "BLFTKODU").value(),
                                                  FatSeri_Ds, Seri_T, yukleniyor_);
        if (!Aciklama_T.active()) Aciklama_T.open();
        // the working set follows the stored invoice
        FaturaHrAktar();
        FaturaKDVAktar();
        FaturaAciklamaAktar();
        FaturaKurYukle();
        {
            // While the flag is up the change handlers keep quiet, so copying stored rows does not
            // count as an edit. The block ends it before the first line is selected.
            Bayrak b(yukleniyor_, true);
            if (!ETevkifatIade_T.active()) ETevkifatIade_T.open();
            ETevkifatIade_T.emptyDataSet();
            for (ETevkifatIade_Ds.first(); !ETevkifatIade_Ds.eof(); ETevkifatIade_Ds.next()) {
                ETevkifatIade_T.append();
                TZtGenelCmp::AssignDsRecord(ETevkifatIade_Ds, ETevkifatIade_T, {});
                ETevkifatIade_T.post();
            }
        }
        FaturaHr_T.first();
        seriHrDoldur();
    }
    // Released before the form is adjusted, as the form steps no longer belong to the load.
    indirim.reset();
    if (form()) {
        FaturaDovizObjAyar();
        cagir(&IFaturaFormu::PazObjAyar);
        cagir(&IFaturaFormu::IskontoGridAyarla);
        cagir(&IFaturaFormu::DBComboBANKAChange);
        cagir(&IFaturaFormu::OTVObjAyar);
    }
}

// Tells a cancelled edit from a dropped new invoice and leaves the answer in FaturaYuklu: 1 makes
// iptalSonrasi reload, 0 makes it close the header.
void TD_Fatura::iptalOncesi(db::DataSet& d) {
    if (d.state() == db::DataSetState::Edit) {
        if (!evet(T("Faturada yapılan değişiklikler iptal edilecektir. Emin misiniz?"), false)) db::Abort();
        FaturaYuklu = 1;
        return;  // the after-cancel reload brings the stored invoice back
    }
    // Transport invoicing drops its new invoices without asking.
    if (!NakliyeFaturalama && !evet(T("Faturayı iptal etmek istediğinizden emin misiniz?"), false)) db::Abort();
    FaturaYuklu = 0;
    if (IFaturaFormu* k = form()) {
        k->FatButonayarla(0);
        // The grid is detached while the lines are emptied and attached again right after,
        // provided the form is still there.
        k->SatirlarAyrik(true);
    }
    calismaSetiniBosalt();
    if (IFaturaFormu* k = form()) k->SatirlarAyrik(false);
}

void TD_Fatura::iptalSonrasi() {
    // The rollback comes before the reload, so that what is read back is the stored state.
    VeriModuluRollback(D_Genel->Lumora_DB);
    // Cheques and transport slips still waiting belonged to the dropped work; left in place, they
    // would reach the next invoice saved.
    bekleyenCekSen_.clear();
    BekleyenNakliyeFisleri.clear();
    DuzenlemeKaydedildi = false;
    cagir(&IFaturaFormu::CekSenComboAyarla);
    PazUrunMatrahi = PazIscilikMatrahi = 0;
    EskiFaturaDegerleri = {};
    if (FaturaYuklu == 1) Fatura_DsAfterScroll(Fatura_Ds);
    else Fatura_Ds.close();
}

// The list always begins with an empty entry, the default. Empty and repeated addresses are
// dropped.
QStringList TD_Fatura::PostaKutulari() {
    QStringList r{QString()};
    const QString vn = Fatura_Ds.active() ? Metin(Fatura_Ds, "VERGI_NO") : QString();
    auto ekle = [&r](const QString& a) {
        if (!a.isEmpty() && !r.contains(a)) r << a;
    };
    // With the online query active EFATURA_FIRMA is not read at all, even when the query fails;
    // the caller then gets what was collected before the failure.
    if (MukellefSorguAktif() && FaturaEBelge.PostaKutulari) {
        // a failing query leaves what it returned: at least the default
        try {
            for (const QString& a : FaturaEBelge.PostaKutulari(vn)) ekle(a);
        } catch (const std::exception& e) {
            kutu(QString::fromUtf8(e.what()), "Dikkat", 0x30);
        }
        return r;
    }
    ac(Genel_Q, QStringLiteral("SELECT POSTA_KUTUSU FROM EFATURA_FIRMA WHERE VERGI_NO=:V"), {vn});
    for (Genel_Q.first(); !Genel_Q.eof(); Genel_Q.next()) ekle(Metin(Genel_Q, "POSTA_KUTUSU"));
    Genel_Q.close();
    return r;
}

void TD_Fatura::EFaturaGonderildiKontrol() {
    db::DataSet& d = Fatura_Ds;
    // Only an e-invoice, EFATURA_KULLAN 1, in state 2 is guarded; every other one passes without a
    // question.
    if (!eBelgeKullan() || F(d, "EFATURA_KULLAN").asInteger() != 1 || F(d, "EFATURA_DURUM").asInteger() != 2) return;
    // Users with the right, or signed in with authority, may go on after a warning. For others the
    // edit or delete is aborted.
    if (yetki("EFATURA_GOR") == QLatin1String("1") || YetkiliGiris) {
        if (!evet(T("Dikkat : Bu fatura; E-Fatura sistemine gönderilmiş.") + QStringLiteral("\r\n") +
                      T("Fatura üzerinde yapacağınız işlemler resmiyet kazanmayacaktır.") + QStringLiteral("\r\n") +
                      T("Devam etmek istiyor musunuz?"),
                  true))
            db::Abort();
        return;
    }
    if (ZtGenel1) ZtGenel1->MesajBilgiExitB(true, T("GIB'e gönderilmiş faturalar üzerinde düzenleme yapılamaz!.."));
    db::Abort();
}

void TD_Fatura::FaturaDovizObjAyar() {
    IFaturaFormu* k = form();
    if (!k) return;
    // the form shows before its header opens
    const bool cari = ayarBir("DVZKUL") && Fatura_Ds.active() && bir(Fatura_Ds, "CRDVZKUL");
    // The invoice's own switch is asked only when cari holds, which also keeps a closed header
    // from being read here.
    belge::dovizSekmeleri(*k, cari, cari && bir(Fatura_Ds, "DVZKUL"), true);
    const bool dk = FaturaDovizKullan();
    for (const char* n : {"DBText78", "DBText79", "DBText82", "DBText80", "DBText81", "DBText83"})
        k->KontrolGorunur(QString::fromLatin1(n), dk);
    k->DBCheckCRISKClick();
    k->DBCheckFAISKClick();
}

// ---- the delete

void TD_Fatura::silmeOncesi(db::DataSet& d) {
    // All refusals and questions come before the transaction starts, so an abort up to silme_.yaz
    // has nothing to undo.
    if (d.editing()) {
        kutu(T("Lütfen Fatura kaydını tamamlayınız!.."), "Bilgi", 0x40);
        db::Abort();
    }
    EFaturaGonderildiKontrol();
    if (SilmeOnayiSor && ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    // The work runs inside the delete's transaction and is not yet committed when this handler
    // ends. silmeSonrasi commits once the header row itself is gone; a failure ends in
    // silmeBasarisiz.
    silme_.yaz(
        true,
        [&] {
            FaturaYaziliyor = true;
            const double k = sayi(d, "BLFTKODU");
            // the invoice's own cheque or note, whether or not the form is open
            if (sayi(d, "BLCSKODU") > 0) {
                TZtAdQuery& cs = D_CekSen->CekSen_Ds;
                ac(cs, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:K"), {F(d, "BLCSKODU").value()});
                // Closes the query on every way out, including the refusals below.
                struct Kapat {
                    TZtAdQuery& q;
                    ~Kapat() { q.close(); }
                } kapat{cs};
                if (!cs.isEmpty()) {
                    const QString durum = Metin(cs, "EVRAK_DURUMU");
                    const bool ciro = durum == QLatin1String("Ciro Edildi");
                    // An endorsement made by this invoice is undone with it. One made elsewhere,
                    // or a returned document, refuses the delete until that movement is removed.
                    // Any other state deletes the cheque or note.
                    if (bir(d, "CS_CIROLANDI") && ciro) {
                        CiroCoz();
                    } else if (ciro) {
                        reddet(T("Bu Çek/Senet Hareketi önceden ciro edilmiş.") + QStringLiteral("\r\n") +
                                   T("Hareketi silmek için ciro hareketini silmeniz gerekmektedir."),
                               nullptr, "Bilgi");
                    } else if (durum == U("İade Edildi")) {
                        reddet(T("Bu Çek/Senet Hareketi İade Edilmiş.") + QStringLiteral("\r\n") +
                                   T("Hareketi silmek için iade hareketini silmeniz gerekmektedir."),
                               nullptr, "Bilgi");
                    } else {
                        SormadanSil s;
                        cs.remove();
                    }
                }
            }
            // The log is written while the header and its lines can still be read.
            SilmeLoguYaz(QStringLiteral("FT"), d);
            {
                SormadanSil s;
                TZtAdQuery& shr = D_Stok->StokHr_Ds;
                // There is no next call: removing a row brings the following one under the cursor,
                // and the loop ends when the set is empty.
                for (FaturaHr_Ds.first(); !FaturaHr_Ds.isEmpty();) {
                    // The stock movement goes before its line, because the line holds the only key
                    // used to find it.
                    ac(shr, QStringLiteral("SELECT * FROM STOKHR WHERE  BLSHKODU=:K"),
                       {F(FaturaHr_Ds, "BLSHKODU").value()});
                    if (!shr.isEmpty()) shr.remove();
                    FaturaHr_Ds.remove();
                }
                D_Stok->Stok_Ds.close();
                shr.close();
                // the invoice's movements go by their keys, whether or not their account exists
                TZtAdQuery &c = D_Cari->Cari_Ds, &chr = D_Cari->CariHr_Ds;
                auto hareketSil = [&](const char* kolon, const char* hesap) {
                    // A key of 0 or null means that this movement was not posted, so there is
                    // nothing to look for.
                    if (!(sayi(d, kolon) > 0)) return;
                    ac(c, QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU=:K"), {F(d, hesap).value()});
                    ac(chr, QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=:K"), {F(d, kolon).value()});
                    if (!chr.isEmpty()) chr.remove();
                };
                hareketSil("BLCHKODU1", "BLCRKODU");
                hareketSil("BLCHKODU2", "BLCRKODU");
                // The third movement belongs to the salesperson's account, not to the customer's.
                hareketSil("BLCHKODU3", "PAZ_PERSONELK");
                c.close();
                chr.close();
            }
            auto sil = [this](const QString& sql, const QVariantList& p) {
                IBSQL1.close();
                IBSQL1.setSql(sql);
                // Values are bound by position, so the list must follow the order of the
                // parameters in the text.
                for (int i = 0; i < p.size(); ++i) IBSQL1.params().at(i).setValue(p[i]);
                IBSQL1.execSql();
            };
            sil(QStringLiteral("DELETE FROM SERINO_FATURA\nWHERE BLFTKODU=:K"), {k});
            // This table is narrowed by module and invoice number besides the key, leaving serial
            // rows of other modules alone.
            sil(QStringLiteral("DELETE FROM SERINO WHERE MODUL='FAT' AND BLFTKODU=:K AND FATURA_NO=:N"),
                {k, F(d, "FATURA_NO").value()});
            sil(QStringLiteral("DELETE FROM FATURAKUR\nWHERE BLFTKODU=:K"), {k});
            sil(QStringLiteral("DELETE FROM FATURA_KDV\nWHERE BLFTKODU=:K"), {k});
            sil(QStringLiteral("DELETE FROM FATURA_TEVKIFAT_IADE\nWHERE BLFTKODU=:K"), {qint64(k)});
            sil(QStringLiteral("DELETE FROM HRK_ACIKLAMA\nWHERE BLMDKODU=:M"),
                {QStringLiteral("FAT_") + anahtarMetni(k)});
            // The transport link is an optional hook; it runs inside the same transaction, so a
            // failure there takes back the whole delete.
            if (FaturaBaglari.NakliyeCoz) FaturaBaglari.NakliyeCoz(k);
        },
        [this] { silmeBasarisiz(); });
}

// Serves both a failed step and a failed commit. The flag must come down here, or the module would
// go on believing a write is under way.
void TD_Fatura::silmeBasarisiz() {
    FaturaYaziliyor = false;
    silme_.geriAl();
}

void TD_Fatura::silmeSonrasi() {
    FaturaYaziliyor = false;
    // The commit comes before the working set is emptied; if it fails, silmeBasarisiz rolls the
    // delete back.
    silme_.onayla([this] { silmeBasarisiz(); });
    FaturaYuklu = 0;
    DuzenlemeKaydedildi = false;
    if (IFaturaFormu* k = form()) k->FatButonayarla(0);
    KaydedilenFaturaBlKodu = 0;
    // The lines, rates and explanations of the deleted invoice leave the working set, so they
    // cannot slip into the next one.
    calismaSetiniBosalt();
}
