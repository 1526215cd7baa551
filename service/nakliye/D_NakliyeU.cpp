// The transport data module: its datasets, the line table of the card, the
// rules of every dataset, the fillers, and the invoice's links. The slip's
// save road and postings are in NakliyeKayit.cpp.
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/NakliyeIc.h"

#include "accessories/OzelAlanTanim.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "finance/D_Kasa.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Format.h"
#include "reporting/engine/DizaynAnaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"

#include <QComboBox>

// Puts the behaviour of the transport records into event handlers on the datasets, so a form that
// inserts, edits, posts or deletes gets its defaults, checks, keys and commits from here. The
// constructor defines datasets and calculated fields first, then attaches the rules, then wraps
// some of them, so that order counts. A slip's goods lines exist twice: NakHr_Ds holds the stored
// rows and NakHr_T the copy worked on at the card, refilled when a slip is opened or a change is
// cancelled. The flags TutarHesapAktar and LocateAktif are raised while code moves data itself,
// and the handlers that test them then stand aside.
double AcilacakNakliyeKodu = 0;
bool NakliyeListesiAcik = false, NakSoforSecildi = false;
QString YeniGrupAdi;
// The handlers below test a form pointer before using it, so the module also works with no form
// open: what needs a form, such as moving the focus or showing a total, is then skipped.
INakliyeKarti* K_NakliyeF = nullptr;
INakSevkKarti* K_NakSevkF = nullptr;
INakHarcamaKarti* K_NakHarcamaF = nullptr;
INakSofKarti* K_NakSofF = nullptr;
INakliyeListesi* F_NakliyeF = nullptr;
INakGrupEditoru* NakGrupEditoru = nullptr;
TD_Nakliye* D_Nakliye = nullptr;

namespace nakliye {

// Ends in db::Abort, so a caller's next line is not reached and the post under way stops there.
// Without a control name, or with no slip card open, only the message is shown and the focus stays
// where it is.
[[noreturn]] void reddet(const QString& Metin, const char* Kontrol) {
    finans::Bilgi(Metin);
    if (Kontrol)
        if (INakliyeKarti* k = kart()) k->Odakla(QString::fromLatin1(Kontrol));
    db::Abort();
}

// Sart is the fault, not the requirement: true refuses the record. The abort stands outside the
// ZtGenel1 test, so a missing general component costs the message but not the refusal.
void bilgiExit(bool Sart, const char* Metin) {
    if (!Sart) return;
    if (ZtGenel1) ZtGenel1->MesajBilgiExit(true, T(Metin), 1);
    db::Abort();
}

// With SilmeOnayiSor off the answer is yes without a question. With it on but no general component
// to ask through, the answer is no, so a delete is not taken as confirmed by accident.
bool silmeOnayi() { return !SilmeOnayiSor || (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes); }

void commit() { VeriModuluCommit(D_Genel->Lumora_DB); }
void rollback() { VeriModuluRollback(D_Genel->Lumora_DB); }

} // namespace nakliye

using namespace nakliye;

namespace {

using db::FieldKind;
using db::FieldType;

// s is null for queries that feed no data source here, and sql is null for those that get no
// statement at set-up.
void sorgu(TZtAdQuery& q, db::DataSource* s, const char* ad, const char* sql) {
    finans::Sorgu(q, ad, sql);
    if (s) s->setDataSet(&q);
}

// The two words of bicim stand for true and false in that order. For a slip whose BLFTKODU is 12,
// FATURALANDI_STR is true and reads "Evet"; with 0 it reads "Hayır".
db::Field& mantiksal(TZtAdQuery& q, const char* ad, const char* bicim) {
    db::Field& f = q.addField(QString::fromLatin1(ad), FieldType::Boolean, 0, FieldKind::Calculated);
    f.displayFormat = T(bicim);
    return f;
}

} // namespace

// D_Genel must exist first, since the queries are built on its Lumora_DB. Nakliye_Ds is not among
// the sets bound to tekIslem_: its save, its delete and their failures have handlers of their own.
// The functions handed to other modules in this body capture this, and the destructor takes them
// back.
TD_Nakliye::TD_Nakliye()
    : Nakliye_Ds(D_Genel->Lumora_DB), NakHr_Ds(D_Genel->Lumora_DB), NakAra_Ds(D_Genel->Lumora_DB),
      Sevk_Ds(D_Genel->Lumora_DB), NakHarcama_Ds(D_Genel->Lumora_DB), Sofor_Ds(D_Genel->Lumora_DB),
      Hatlar_Ds(D_Genel->Lumora_DB), Nokta_Ds(D_Genel->Lumora_DB), Grup_Ds(D_Genel->Lumora_DB),
      Irsaliye_Ds(D_Genel->Lumora_DB), OzelAlan_Q(D_Genel->Lumora_DB), OzelGrup_Q(D_Genel->Lumora_DB),
      Fis_SQL(D_Genel->Lumora_DB), Genel_Q(D_Genel->Lumora_DB), Nakliye_SQL(D_Genel->Lumora_DB),
      tekIslem_(std::make_unique<finans::TTekIslem>(D_Genel->Lumora_DB)) {
    D_Nakliye = this;
    veriKumeleri();
    hesapAlanlari();
    nakliyeKurallari();
    satirKurallari();
    araKurallari();
    sevkKurallari();
    harcamaKurallari();
    soforKurallari();
    hatKurallari();
    grupKurallari();
    irsaliyeKurallari();
    // one user action, one transaction
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&Sevk_Ds, &NakHarcama_Ds, &Sofor_Ds, &Hatlar_Ds,
                                                              &Nokta_Ds, &Grup_Ds, &Irsaliye_Ds})
        tekIslem_->Bagla(*d);
    // Must follow the rules and the binding above, because it keeps the handlers it finds on
    // NakHarcama_Ds and calls them from its own. A beforePost or onPostError assigned after this
    // point would drop the restoring of the cash movement key.
    harcamaHatasi();
    // Off until NakliyeAc finds a slip or YeniNakliye starts one. Other handlers read this flag as
    // "the card holds a slip": the line table puts the slip into edit, and a cancel reloads the
    // lines, only while it is on.
    Nakliye_S.enabled = false;
    hassasiyet::ModulKaydet(QStringLiteral("D_Nakliye"), [this](const QString& ad) { return DataSetBul(ad); });
    grup::KaynakKaydet({QStringLiteral("D_Nakliye.Grup_S"), &Grup_S, QStringLiteral("NAK_GRUP"),
                        QStringLiteral("BLNGKODU"), nullptr, {}, 0, GrupEditoru::Grup});
    // the transport report fields of the custom-field definitions, at every connect
    D_Genel->NakliyeAlanlariYenile = [] {
        if (D_Genel && AnaF && AnaF->ZtRapor1)
            ozelalan::NakliyeRaporAlanlari(AnaF->ZtRapor1->FieldList, D_Genel->Lumora_DB);
    };
    FaturaBaglari.NakliyeCoz = [this](double k) { NakliyeCoz(k); };
    FaturaBaglari.NakliyeBagla = [this](double k, const QList<double>& f) { NakliyeBagla(k, f); };
    // The open card wins over the slip list. Its lines are already in NakHr_T, so it hands over no
    // reload function, while the list adds one for its line query. An empty result means that
    // neither the card nor a usable list is there.
    FaturaBaglari.NakliyeFisleri = [this]() -> TNakliyeFisleri {
        if (kart()) return {&Nakliye_Ds, true, &NakHr_T, {}};
        // the slip list: its listed slips, the goods lines of the current one
        if (!NakliyeListesiAcik || !F_NakliyeF || !F_NakliyeF->Hrk_Q()) return {};
        TZtAdQuery* q = F_NakliyeF->Hrk_Q();
        // Reads the key at the moment of the call, so after a move in NakAra_Ds the lines are
        // those of the slip it then stands on, whatever the list's own detail settings are.
        return {&NakAra_Ds, false, q, [this, q] {
                    q->close();
                    q->paramByName(QStringLiteral("BLNKKODU")).setValue(qint64(sayi(NakAra_Ds, "BLNKKODU")));
                    q->open();
                }};
    };
}

// Withdraws the functions and registrations first, because they lead back into this object, and
// only then gives up the save and delete helpers and closes the datasets.
TD_Nakliye::~TD_Nakliye() {
    FaturaBaglari.NakliyeCoz = nullptr;
    FaturaBaglari.NakliyeBagla = nullptr;
    FaturaBaglari.NakliyeFisleri = nullptr;
    if (D_Genel) D_Genel->NakliyeAlanlariYenile = nullptr;
    grup::KaynakSil(QStringLiteral("D_Nakliye.Grup_S"));
    hassasiyet::ModulSil(QStringLiteral("D_Nakliye"));
    kayit_.reset();
    silme_.reset();
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{
             &Nakliye_Ds, &NakHr_Ds, &NakAra_Ds, &Sevk_Ds, &NakHarcama_Ds, &Sofor_Ds, &Hatlar_Ds, &Nokta_Ds, &Grup_Ds,
             &Irsaliye_Ds, &OzelAlan_Q, &OzelGrup_Q, &Fis_SQL, &Genel_Q, &Nakliye_SQL, &NakHr_T}) {
        // Cleared before the cancel and close below: afterCancel would otherwise roll back and
        // reload lines, and afterScroll would reopen detail sets, while the module is being taken
        // down.
        d->afterClose = nullptr;
        d->afterScroll = nullptr;
        d->afterCancel = nullptr;
        // An exception leaving a destructor would end the program, so a failure is swallowed here
        // and the loop goes on to the next dataset.
        try {
            if (d->editing()) d->cancel();
            d->close();
        } catch (...) {
        }
    }
    // Cleared only if it still names this object, so a module created in the meantime keeps its
    // pointer.
    if (D_Nakliye == this) D_Nakliye = nullptr;
}

void TD_Nakliye::veriKumeleri() {
    // These are starting statements. The loading code replaces them through ac with a text limited
    // by key, as NakliyeAc does for one slip.
    sorgu(Nakliye_Ds, &Nakliye_S, "Nakliye_Ds", "SELECT * FROM NAKLIYE");
    sorgu(NakHr_Ds, &NakHr_S, "NakHr_Ds", "SELECT * FROM NAK_HR");
    sorgu(NakAra_Ds, &NakAra_S, "NakAra_Ds", "SELECT * FROM NAKLIYE");
    sorgu(Sevk_Ds, &Sevk_S, "Sevk_Ds", "select * from NAK_SEVK");
    sorgu(NakHarcama_Ds, &NakHarcama_S, "NakHarcama_Ds", "select * from NAK_HARCAMA");
    sorgu(Sofor_Ds, &Sofor_S, "Sofor_Ds", "SELECT * FROM NAK_SOFOR");
    sorgu(Hatlar_Ds, &Hatlar_S, "Hatlar_Ds", "SELECT * FROM NAK_HAT");
    sorgu(Nokta_Ds, &Nokta_S, "Nokta_Ds", "SELECT * FROM NAK_NOKTA");
    sorgu(Grup_Ds, &Grup_S, "Grup_Ds", "SELECT * FROM NAK_GRUP");
    sorgu(Irsaliye_Ds, &Irsaliye_S, "Irsaliye_Ds", "select * from NAK_TOPLUTASIMA");
    sorgu(OzelAlan_Q, nullptr, "OzelAlan_Q", "SELECT * FROM OZELALANTANIM ORDER BY SIRALAMA");
    sorgu(OzelGrup_Q, nullptr, "OzelGrup_Q", "SELECT * FROM OZELALANGRUP ORDER BY SIRALAMA");
    sorgu(Fis_SQL, nullptr, "Fis_SQL", nullptr);
    sorgu(Genel_Q, nullptr, "Genel_Q", nullptr);
    sorgu(Nakliye_SQL, nullptr, "Nakliye_SQL", nullptr);

    // A memory table has no statement to take its fields from, so they are declared here. Each
    // name in kSatirAlanlari must be among them, because DBdenHareketAktar copies the stored lines
    // by those names.
    NakHr_T.name = QStringLiteral("NakHr_T");
    for (const char* n : {"BLNK_HRKODU", "BLNKKODU"}) NakHr_T.addField(QString::fromLatin1(n), FieldType::Float);
    NakHr_T.addField(QStringLiteral("CINSI"), FieldType::String, 50);
    NakHr_T.addField(QStringLiteral("BIRIMI"), FieldType::String, 15);
    for (const char* n : {"MIKTARI", "KILO", "FIYATI", "TUTARI"}) NakHr_T.addField(QString::fromLatin1(n), FieldType::Float);
    NakHr_TS.setDataSet(&NakHr_T);
}

// The comparison is exact, upper and lower case included. The helper queries, such as OzelAlan_Q
// and Fis_SQL, are not searched, and an unknown name gives null, which the caller has to expect.
db::DataSet* TD_Nakliye::DataSetBul(const QString& Ad) {
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&Nakliye_Ds, &NakHr_Ds, &NakAra_Ds, &Sevk_Ds,
                                                              &NakHarcama_Ds, &Sofor_Ds, &Hatlar_Ds, &Nokta_Ds,
                                                              &Grup_Ds, &Irsaliye_Ds, &NakHr_T})
        if (d->name == Ad) return d;
    return nullptr;
}

// ---- calculated fields

void TD_Nakliye::hesapAlanlari() {
    TZtAdQuery& n = Nakliye_Ds;
    n.addField(QStringLiteral("ODEME_STR"), FieldType::String, 100, FieldKind::Calculated);
    n.addField(QStringLiteral("MIKTAR_TOPLAM"), FieldType::Float, 0, FieldKind::Calculated);
    n.addField(QStringLiteral("ALC_NKUCR"), FieldType::Float, 0, FieldKind::Calculated);
    n.addField(QStringLiteral("GON_NKUCR"), FieldType::Float, 0, FieldKind::Calculated);
    mantiksal(n, "GON_ALAN2", "Alıcıdan;Gönderenden");
    mantiksal(n, "ODEME_YAPTI2", "Evet;Hayır");
    mantiksal(n, "FIS_DRM2", "Geldi;Gelmedi");
    mantiksal(n, "NAKIL2", "Gönderildi;Gönderilmedi");
    n.onCalcFields = [this](db::DataSet& d) {
        F(d, "GON_ALAN2").setValue(bir(d, "GON_ALAN"));
        F(d, "ODEME_YAPTI2").setValue(bir(d, "ODEME_YAPT"));
        F(d, "FIS_DRM2").setValue(bir(d, "FIS_DRM"));
        F(d, "NAKIL2").setValue(bir(d, "NAKIL"));
        // Comes from the member, not from the record: the total belongs to the lines in NakHr_T,
        // and miktarToplamYaz keeps it and has this handler run again.
        F(d, "MIKTAR_TOPLAM").setValue(MiktarToplam);
        // KPBDVZ2 chooses which paid amount is shown: kBir takes ODENEN_TUTAR with the currency
        // sign from the settings, another value takes ODENEN_TUTAR_DVZ with the unit stored on the
        // slip. A slip without payment leaves ODEME_STR unset.
        if (bir(d, "ODEME_YAPT")) {
            if (Metin(d, "KPBDVZ2") != kBir)
                F(d, "ODEME_STR").setValue(db::formatFloat(DvzParaFormati(), sayi(d, "ODENEN_TUTAR_DVZ")) +
                                           QLatin1Char(' ') + Metin(d, "DVZBRM") + T(" ödeme yapıldı."));
            else
                F(d, "ODEME_STR").setValue(db::formatFloat(ParaFormati(), sayi(d, "ODENEN_TUTAR")) + QLatin1Char(' ') +
                                           ayar("PARA_SIMGE") + T(" ödeme yapıldı."));
        }
        // in this direction: the receiver's side shows the fee when the sender pays
        const double top = sayi(d, "TOPL_NAKUCR");
        // The whole fee goes to one side and the other shows zero. A TOPL_NAKUCR of 500 with
        // GON_ALAN set gives GON_NKUCR 500 and ALC_NKUCR 0; with GON_ALAN unset the two change
        // places.
        const bool alici = bir(d, "GON_ALAN");
        F(d, "GON_NKUCR").setValue(alici ? top : 0.0);
        F(d, "ALC_NKUCR").setValue(alici ? 0.0 : top);
    };

    TZtAdQuery& a = NakAra_Ds;
    mantiksal(a, "FIS_DRM2", "Geldi;Gelmedi");
    mantiksal(a, "NAKIL2", "Gönderildi;Gönderilmedi");
    mantiksal(a, "GON_ALAN2", "Alıcıdan;Gönderenden");
    mantiksal(a, "ODEME_YAPTI2", "Evet;Hayır");
    mantiksal(a, "DVZKUL_STR", "Evet;Hayır");
    mantiksal(a, "KPBDVZ_STR", "KPB;Döviz");
    mantiksal(a, "DVZ_HSISLE_STR", "Döviz;KPB");
    mantiksal(a, "KPBDVZ2_STR", "KPB;Döviz");
    mantiksal(a, "FATURALANDI_STR", "Evet;Hayır");
    a.addField(QStringLiteral("IRSALIYE_NO"), FieldType::String, 30, FieldKind::Calculated);
    a.addField(QStringLiteral("IRSALIYE_TANIMI"), FieldType::String, 100, FieldKind::Calculated);
    a.addField(QStringLiteral("DUZENLEME_TAR"), FieldType::Date, 0, FieldKind::Calculated);
    a.addField(QStringLiteral("PLAKA_NO"), FieldType::String, 20, FieldKind::Calculated);
    a.addField(QStringLiteral("VD_NO"), FieldType::String, 20, FieldKind::Calculated);
    a.onCalcFields = [this](db::DataSet& d) {
        for (auto [h, k] : {std::pair{"FIS_DRM2", "FIS_DRM"}, std::pair{"NAKIL2", "NAKIL"},
                            std::pair{"GON_ALAN2", "GON_ALAN"}, std::pair{"ODEME_YAPTI2", "ODEME_YAPT"},
                            std::pair{"DVZKUL_STR", "DVZKUL"}, std::pair{"KPBDVZ_STR", "KPBDVZ"},
                            std::pair{"DVZ_HSISLE_STR", "DVZ_HSISLE"}, std::pair{"KPBDVZ2_STR", "KPBDVZ2"}})
            F(d, h).setValue(bir(d, k));
        F(d, "FATURALANDI_STR").setValue(sayi(d, "BLFTKODU") > 0);
        // These columns come from the current row of Irsaliye_Ds, not from a lookup by slip, and
        // stay unset while that set is closed or empty. Each text is cut to the size of its
        // calculated field.
        db::DataSet& i = Irsaliye_Ds;
        if (i.active() && !i.isEmpty()) {
            for (const char* n : {"IRSALIYE_NO", "IRSALIYE_TANIMI", "PLAKA_NO", "VD_NO"})
                F(d, n).setValue(Metin(i, n).left(F(d, n).size()));
            F(d, "DUZENLEME_TAR").setValue(F(i, "DUZENLEME_TAR").value());
        }
    };

    Sevk_Ds.addField(QStringLiteral("SOFOR_ADSOYAD_STR"), FieldType::String, 100, FieldKind::Calculated);
    Sevk_Ds.onCalcFields = [](db::DataSet& d) {
        // rows are worked out while they are read, before the set counts them
        if (!K_NakSevkF) return;
        // The name is asked from the trip card, which sevkSonrasi tells which driver to load. A
        // key of zero gives the text for a driver not yet chosen.
        F(d, "SOFOR_ADSOYAD_STR")
            .setValue(sayi(d, "BLNK_SFKODU") > 0 ? K_NakSevkF->SoforAdSoyad() : T("<Şoför Seçimi Yapılmadı>"));
    };

    NakHarcama_Ds.addField(QStringLiteral("TUTAR_TOPLAMLARI"), FieldType::Float, 0, FieldKind::Calculated);
    NakHarcama_Ds.addField(QStringLiteral("AKTIF_KMTOPLAMLARI"), FieldType::Float, 0, FieldKind::Calculated);
    mantiksal(NakHarcama_Ds, "TUTAR_TURU_STR", "Gider;Gelir");
    NakHarcama_Ds.onCalcFields = [](db::DataSet& d) {
        if (K_NakHarcamaF) {
            const QString km = K_NakHarcamaF->KmMetni();
            if (!km.isEmpty()) {
                bool tamam = false;
                // Dots are taken as thousands separators and removed before the conversion, so
                // "12.450" becomes 12450; left in, it would be read as 12.45. A text that does not
                // convert gives 0, and an empty one leaves the field unset.
                const double v = QString(km).remove(QLatin1Char('.')).toDouble(&tamam);
                F(d, "AKTIF_KMTOPLAMLARI").setValue(tamam ? v : 0.0);
            }
        }
        F(d, "TUTAR_TURU_STR").setValue(bir(d, "TUTAR_TURU"));
    };
}

// ---- the slip

void TD_Nakliye::nakliyeKurallari() {
    db::DataSet& n = Nakliye_Ds;
    n.afterInsert = [this](db::DataSet& d) {
        const QDateTime simdi = platform::now();
        F(d, "TARIHI").setValue(simdi.date());
        F(d, "SAATI").setValue(simdi.time());
        F(d, "GON_ALAN").setValue(kBir);
        F(d, "ISL_TURU").setValue(T("Nakit"));
        F(d, "ODEME_YAPT").setValue(kSifir);
        F(d, "KAYDEDEN").setValue(AktifKullanici.left(20));
        F(d, "NAKIL").setValue(kBir);
        F(d, "CARIHRK_ISLE").setValue(kSifir);
        F(d, "TOPL_NAKUCR").setValue(0.0);
        F(d, "DVZKUL").setValue(kSifir);
        F(d, "KPBDVZ").setValue(kBir);
        F(d, "KPBDVZ2").setValue(kBir);
        F(d, "DVZ_HSISLE").setValue(kSifir);
        F(d, "OTO_HESAP").setValue(ayar("NAKLIYE_OTO_HESAPLA").toInt());
        // MiktarToplam and NakHr_T are shared by whichever slip the card shows. Without clearing
        // both, a new slip would start with the goods and the total of the slip before it.
        MiktarToplam = 0;
        satirlariBosalt();
    };
    // Guards the goods lines as well: a change in NakHr_T calls edit() on the slip, lands here,
    // and the abort also stops the insert, edit or delete of the line.
    n.beforeEdit = [](db::DataSet& d) {
        if (faturaVar(sayi(d, "BLFTKODU"))) {
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Faturalandırılmış nakliye fişi üzerinde işlem yapamazsınız,\r\nÖncelikle "
                                       "fatura kaydını siliniz."));
            db::Abort();
        }
    };
    n.afterEdit = [](db::DataSet& d) { finans::DuzenleyenYaz(d); };
    n.beforePost = [this](db::DataSet& d) { kayitOncesi(d); };
    n.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { kayitBasarisiz(); };
    n.afterPost = [this](db::DataSet& d) { kayitSonrasi(d); };
    // Cancelling a new slip leaves nothing to show, so its lines go and the source is switched
    // off. The switch also tells afterCancel not to copy stored lines back.
    n.beforeCancel = [this](db::DataSet& d) {
        if (d.state() == db::DataSetState::Insert) {
            Nakliye_S.enabled = false;
            if (INakliyeKarti* k = kart()) k->FisButonAyarla();
            satirlariBosalt();
        }
    };
    // The order matters: the rollback drops unsaved changes, nakliyeSonrasi then reads the stored
    // lines into NakHr_Ds, and only after that can they be copied into the line table.
    n.afterCancel = [this](db::DataSet&) {
        rollback();
        nakliyeSonrasi();
        // the stored lines back into the line table
        if (Nakliye_S.enabled && Nakliye_Ds.active() && !Nakliye_Ds.isEmpty()) DBdenHareketAktar();
    };
    n.beforeDelete = [this](db::DataSet& d) { silmeOncesi(d); };
    n.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { silmeBasarisiz(); };
    n.afterDelete = [this](db::DataSet&) { silmeSonrasi(); };
    n.afterScroll = [this](db::DataSet&) { nakliyeSonrasi(); };
    n.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

// Keeps NakHr_Ds on the slip the cursor stands on, after each scroll and cancel. A new slip has no
// stored lines yet, so the set is closed, which DBdenHareketAktar takes as nothing to copy. While
// LocateAktif is raised nothing happens, so a search does not reopen the lines at each step.
void TD_Nakliye::nakliyeSonrasi() {
    if (LocateAktif) return;
    db::DataSet& n = Nakliye_Ds;
    if (!n.active() || n.state() == db::DataSetState::Insert || n.isEmpty()) {
        NakHr_Ds.close();
    } else {
        ac(NakHr_Ds, QStringLiteral("SELECT * FROM NAK_HR WHERE BLNKKODU=:K ORDER BY BLNK_HRKODU"),
           {F(n, "BLNKKODU").value()});
    }
    if (INakliyeKarti* k = kart()) {
        k->NKDovizObjAyar();
        k->DBCheckOTOHESAPClick();
    }
}

// The flag comes first so that clearing the table does not count as a change by the user and put
// the slip into edit. A line still being typed is cancelled, not posted.
void TD_Nakliye::satirlariBosalt() {
    Bayrak t(TutarHesapAktar, true);
    if (!NakHr_T.active()) NakHr_T.open();
    if (NakHr_T.editing()) NakHr_T.cancel();
    NakHr_T.emptyDataSet();
}

void TD_Nakliye::miktarToplamYaz(double Toplam) {
    MiktarToplam = Toplam;
    // the calculated fields follow the edit buffer: one write works them out again
    db::DataSet& n = Nakliye_Ds;
    // FIS_NO is written back to itself, so the record stays as it was and only the recalculation
    // takes place. Outside edit nothing is written: a display total is no reason to open the slip
    // for change.
    if (n.editing()) F(n, "FIS_NO").setValue(F(n, "FIS_NO").value());
}

// Drops an edit in progress without saving it, so a caller that wants it kept must post first.
// Opening the slip runs afterScroll, which loads NakHr_Ds, and the copy into the line table relies
// on that. A key without a row ends in an empty card with its source off.
void TD_Nakliye::NakliyeAc(double BlNkKodu) {
    if (Nakliye_Ds.editing()) Nakliye_Ds.cancel();
    ac(Nakliye_Ds, QStringLiteral("SELECT * FROM NAKLIYE WHERE BLNKKODU=:K"), {BlNkKodu});
    DBdenHareketAktar();
    Nakliye_S.enabled = !Nakliye_Ds.isEmpty();
    if (INakliyeKarti* k = kart()) k->FisButonAyarla();
}

void TD_Nakliye::YeniNakliye() {
    // Here the open edit is saved, not dropped as in NakliyeAc. If a rule refuses that post, the
    // abort leaves before the set is replaced and the user is still on the old slip.
    if (Nakliye_Ds.editing()) Nakliye_Ds.post();
    // a new slip goes into an empty set: what the card acts on is that slip alone
    ac(Nakliye_Ds, QStringLiteral("SELECT * FROM NAKLIYE WHERE BLNKKODU=-1"));
    Nakliye_S.enabled = true;
    Nakliye_Ds.append();
    if (INakliyeKarti* k = kart()) k->FisButonAyarla();
}

void TD_Nakliye::DBdenHareketAktar() {
    // With the flag up, the beforePost of NakHr_T does not work out TUTARI again, so stored
    // amounts arrive as they were saved, and the appends do not put the slip into edit.
    Bayrak t(TutarHesapAktar, true);
    if (!NakHr_T.active()) NakHr_T.open();
    if (NakHr_T.editing()) NakHr_T.cancel();
    INakliyeKarti* k = kart();
    if (k) k->SatirlarAyrik(true);
    NakHr_T.disableControls();
    // Puts the controls and the card's grid back on every way out, an exception in the copy loop
    // included. Without it a failed read would leave the card cut off from its lines.
    struct Geri {
        TZtMemoryData& t;
        INakliyeKarti* k;
        ~Geri() {
            t.enableControls();
            if (k) k->SatirlarAyrik(false);
        }
    } geri{NakHr_T, k};
    NakHr_T.emptyDataSet();
    if (!NakHr_Ds.active()) return;
    double toplam = 0;
    for (NakHr_Ds.first(); !NakHr_Ds.eof(); NakHr_Ds.next()) {
        NakHr_T.append();
        for (const char* a : kSatirAlanlari) F(NakHr_T, a).setValue(F(NakHr_Ds, a).value());
        NakHr_T.post();
        // Only positive quantities count: lines of 10, 5 and -2 give a total of 15.
        // AciklamaOlustur adds up by the same rule, so both lead to the same MIKTAR_TOPLAM.
        if (sayi(NakHr_Ds, "MIKTARI") > 0) toplam += sayi(NakHr_Ds, "MIKTARI");
    }
    NakHr_T.first();
    miktarToplamYaz(toplam);
}

void TD_Nakliye::AciklamaOlustur() {
    db::DataSet& n = Nakliye_Ds;
    if (!n.active()) return;
    if (!NakHr_T.active()) NakHr_T.open();
    // A line still being typed is posted before the flag goes up, so its TUTARI is worked out and
    // it takes part in the text and the sums below.
    if (NakHr_T.editing()) NakHr_T.post();
    QString metin;
    double tutar = 0, miktar = 0;
    {
        Bayrak t(TutarHesapAktar, true);
        // The loop moves the cursor, so the user's line is remembered and found again afterwards.
        // An empty table has no line to mark, hence the invalid bookmark.
        const db::Bookmark bm = NakHr_T.isEmpty() ? db::Bookmark{} : NakHr_T.bookmark();
        NakHr_T.disableControls();
        for (NakHr_T.first(); !NakHr_T.eof(); NakHr_T.next()) {
            const db::Field& m = F(NakHr_T, "MIKTARI");
            // Each line puts ", " in front of itself, and mid(2) below removes the first one: 10
            // Koli Cam and 2.5 Ton Demir give "10 Koli Cam, 2.5 Ton Demir". A quantity that is
            // null leaves its place empty, unlike a stored zero, which prints 0.
            metin += QStringLiteral(", ") + (m.isNull() ? QString() : QString::number(m.asFloat(), 'g', 15)) +
                     QLatin1Char(' ') + Metin(NakHr_T, "BIRIMI") + QLatin1Char(' ') + Metin(NakHr_T, "CINSI");
            // The amount needs a positive quantity and a positive price. A line of 10 at 4 adds 40
            // to the amount and 10 to the quantity; a line of 5 at price 0 adds only its quantity.
            if (m.asFloat() > 0 && sayi(NakHr_T, "FIYATI") > 0) tutar += sayi(NakHr_T, "TUTARI");
            if (m.asFloat() > 0) miktar += m.asFloat();
        }
        if (bm.valid() && NakHr_T.bookmarkValid(bm)) NakHr_T.gotoBookmark(bm);
        NakHr_T.enableControls();
    }
    metin = metin.mid(2);
    // Must come before miktarToplamYaz, which has the calculated fields worked out again only
    // while the slip is in edit. For an invoiced slip the abort in beforeEdit ends the method
    // here, with nothing written.
    if (!n.editing()) n.edit();
    miktarToplamYaz(miktar);
    // The text goes into the first empty one of the two description fields, cut to its size. When
    // both are filled it is dropped, so words typed by the user are not overwritten.
    if (Metin(n, "ACIKLAMA").isEmpty()) F(n, "ACIKLAMA").setValue(metin.left(F(n, "ACIKLAMA").size()));
    else if (Metin(n, "ACIKLAMA_2").isEmpty()) F(n, "ACIKLAMA_2").setValue(metin.left(F(n, "ACIKLAMA_2").size()));
    // With automatic calculation on, the sum of the lines replaces whatever fee was entered, and
    // KPBDVZ is set along with it. With it off, the fee is left alone.
    if (F(n, "OTO_HESAP").asInteger() == 1) {
        F(n, "KPBDVZ").setValue(kBir);
        F(n, "NAK_UCRETI").setValue(tutar);
    }
}

// ---- goods lines

void TD_Nakliye::satirKurallari() {
    // The line takes its slip's key from the open slip, so the slip must have its key before its
    // lines are posted. If it has none yet, BLNKKODU stays as the caller set it.
    NakHr_Ds.beforePost = [this](db::DataSet& d) {
        anahtarAta(F(d, "BLNK_HRKODU"), "NAK_HR_GEN");
        if (Nakliye_Ds.active() && !F(Nakliye_Ds, "BLNKKODU").isNull())
            F(d, "BLNKKODU").setValue(F(Nakliye_Ds, "BLNKKODU").value());
    };
    NakHr_Ds.afterDelete = [](db::DataSet&) {
        // While a document transfer runs, a commit here would store part of it before the rest is
        // written.
        if (!BelgeAktariliyor) commit();
    };
    NakHr_Ds.afterCancel = [](db::DataSet&) { rollback(); };

    db::DataSet& t = NakHr_T;
    // a line change is a change of the slip (refused for an invoiced slip)
    auto fisDuzenle = [this](db::DataSet&) {
        // Lines filled in by code, and any change while AcilacakNakliyeKodu is set, leave the slip
        // in browse. A slip already in edit needs no second call.
        if (TutarHesapAktar || AcilacakNakliyeKodu != 0) return;
        if (Nakliye_Ds.active() && !Nakliye_Ds.editing() && Nakliye_S.enabled) Nakliye_Ds.edit();
    };
    t.beforeInsert = fisDuzenle;
    t.beforeEdit = fisDuzenle;
    t.beforePost = [this](db::DataSet& d) {
        if (TutarHesapAktar) return;
        // Rounded to the number of decimals set for stock prices: with two decimals, 3 at 1.254
        // makes 3.762 and is kept as 3.76. A TUTARI entered by hand is replaced at each post.
        F(d, "TUTARI").setValue(yuvarla(sayi(d, "MIKTARI") * sayi(d, "FIYATI"), ayarSayi("STOKFIYAT_HAS")));
    };
    // The question comes before the slip is put into edit, so answering no leaves the slip
    // untouched.
    t.beforeDelete = [fisDuzenle](db::DataSet& d) {
        if (!silmeOnayi()) db::Abort();
        fisDuzenle(d);
    };
    auto sayiGoster = [](db::DataSet& d) {
        if (INakliyeKarti* k = kart()) k->SatirSayisiGoster(d.recordCount());
    };
    t.afterPost = sayiGoster;
    t.afterDelete = sayiGoster;
}

// ---- the slip list

void TD_Nakliye::araKurallari() {
    NakAra_Ds.afterPost = [](db::DataSet&) { commit(); };
    NakAra_Ds.afterScroll = [](db::DataSet& d) {
        if (!NakliyeListesiAcik || !F_NakliyeF) return;
        TZtAdQuery* q = F_NakliyeF->Hrk_Q();
        if (!q) return;
        // Closed at each row change, before the conditions are looked at, so the lines of the
        // previous slip cannot stay on show beside a row whose details are not loaded.
        q->close();
        if (F_NakliyeF->RaporDurumu() == 2 && sayi(d, "BLNKKODU") > 0 && !F_NakliyeF->DetaylariGizle()) {
            q->paramByName(QStringLiteral("BLNKKODU")).setValue(qint64(sayi(d, "BLNKKODU")));
            q->open();
        }
    };
    NakAra_Ds.afterClose = [](db::DataSet&) {
        if (!NakliyeListesiAcik || !F_NakliyeF) return;
        if (TZtAdQuery* q = F_NakliyeF->Hrk_Q()) q->close();
    };
}

// ---- trips and their expenses

void TD_Nakliye::sevkKurallari() {
    db::DataSet& s = Sevk_Ds;
    // The company's own address is offered as the loading place, its three address lines joined by
    // spaces. Without an open company record those fields stay empty and the trip can still be
    // entered.
    s.afterInsert = [](db::DataSet& d) {
        if (D_Sirket && D_Sirket->Sirket_Ds.active() && !D_Sirket->Sirket_Ds.isEmpty()) {
            db::DataSet& r = D_Sirket->Sirket_Ds;
            MetinYaz(F(d, "YUKLEME_ADR"), Metin(r, "ADRES1") + QLatin1Char(' ') + Metin(r, "ADRES2") +
                                              QLatin1Char(' ') + Metin(r, "ADRES3"));
            MetinYaz(F(d, "YUKLEME_IL"), Metin(r, "ILI"));
            MetinYaz(F(d, "YUKLEME_ILCE"), Metin(r, "ILCESI"));
            MetinYaz(F(d, "YUKLEME_TEL"), Metin(r, "TEL1"));
        }
        F(d, "KAYDEDEN").setValue(AktifKullanici.left(20));
        F(d, "TARIH").setValue(finans::Bugun());
    };
    s.afterEdit = [](db::DataSet& d) { F(d, "DUZENLEYEN").setValue(AktifKullanici.left(20)); };
    s.beforePost = [](db::DataSet& d) {
        // The checks stand before anahtarAta, so a refused trip draws no number from the
        // generator. The driver test is "less than 1", which turns away a zero key as well as a
        // negative one.
        bilgiExit(F(d, "TARIH").isNull(), "İşlem Tarihini boş geçemezsiniz !");
        bilgiExit(Metin(d, "SEVK_NO").isEmpty(), "Sevk Numarasını boş geçemezsiniz !");
        bilgiExit(sayi(d, "BLNK_SFKODU") < 1, "Şoför bilgisini boş geçemezsiniz !");
        anahtarAta(F(d, "BLNK_SVKODU"), "SEVK_GEN");
    };
    s.afterPost = [](db::DataSet&) { commit(); };
    s.afterCancel = [this](db::DataSet& d) {
        rollback();
        sevkSonrasi(d);
    };
    s.beforeDelete = [this](db::DataSet& d) {
        if (!silmeOnayi()) db::Abort();
        // the expenses go with the trip, each with its cash movement
        ac(NakHarcama_Ds, QStringLiteral("SELECT * FROM NAK_HARCAMA WHERE BLNK_SVKODU=:K"), {F(d, "BLNK_SVKODU").value()});
        // The expenses go through the dataset and not through one DELETE statement, because their
        // cash movements are removed in NakHarcama_Ds.beforeDelete, which a plain statement would
        // pass by.
        hepsiniSil(NakHarcama_Ds);
        NakHarcama_Ds.close();
    };
    s.afterDelete = [this](db::DataSet& d) {
        commit();
        sevkSonrasi(d);
    };
    s.afterScroll = [this](db::DataSet& d) { sevkSonrasi(d); };
    s.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

void TD_Nakliye::sevkSonrasi(db::DataSet& d) {
    if (!K_NakSevkF || !d.active()) return;
    // An empty set passes 0, so the card does not go on showing the driver of the trip last seen.
    K_NakSevkF->SoforAc(d.isEmpty() ? 0 : sayi(d, "BLNK_SFKODU"));
}

void TD_Nakliye::harcamaKurallari() {
    db::DataSet& h = NakHarcama_Ds;
    h.afterInsert = [this](db::DataSet& d) {
        if (Sevk_Ds.active() && !Sevk_Ds.isEmpty()) F(d, "BLNK_SVKODU").setValue(F(Sevk_Ds, "BLNK_SVKODU").value());
        F(d, "GURUBU").setValue(T("Genel"));
        F(d, "DVZKUL").setValue(kSifir);
        F(d, "KPBDVZ").setValue(kBir);
        F(d, "TUTAR_TURU").setValue(kBir);
    };
    h.beforePost = [this](db::DataSet& d) {
        // These checks need the expense card to show the fault on, so they run only while it is
        // open. An expense posted without the card goes straight to the cash movement.
        if (INakHarcamaKarti* k = K_NakHarcamaF) {
            auto eksik = [k](bool Sart, const char* Mesaj, const char* Alan) {
                if (!Sart) return;
                finans::Bilgi(T(Mesaj));
                k->Odakla(QString::fromLatin1(Alan));
                db::Abort();
            };
            eksik(F(d, "TARIHI").isNull(), "Detay veya Harcama Tarihini Girmelisiniz...", "TARIHI");
            eksik(Metin(d, "DURAK_YERI").isEmpty(), "Duraklama Yerini Girmelisiniz...", "DURAK_YERI");
            eksik(Metin(d, "HARCAMA_ADI").isEmpty(), "Detay veya Harcama Adını Girmelisiniz...", "HARCAMA_ADI");
            eksik(Metin(d, "KASA_ADI").isEmpty(), "Kasa Adını Girmelisiniz...", "KASA_ADI");
        }
        // Kept before kasaHareketi may change the key; harcamaHatasi puts this value back if the
        // save fails. The cash movement in turn must be written before the expense, since its key
        // is stored in the expense's own row.
        harcamaBlKh_ = F(d, "BLKHKODU").value();
        kasaHareketi(d);
        anahtarAta(F(d, "BLHARKODU"), "NAK_HAR_GEN");
    };
    h.afterPost = [](db::DataSet&) {
        commit();
        if (K_NakHarcamaF) K_NakHarcamaF->AlttoplamHesapla();
    };
    h.afterCancel = [](db::DataSet&) { rollback(); };
    h.beforeDelete = [](db::DataSet& d) {
        if (!silmeOnayi()) db::Abort();
        // An expense without a cash movement has nothing more to remove, so its delete simply goes
        // on.
        if (!(sayi(d, "BLKHKODU") > 0) || !D_Kasa) return;
        TZtAdQuery& k = D_Kasa->KasaHr_Ds;
        ac(k, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:K"), {F(d, "BLKHKODU").value()});
        if (!k.isEmpty()) {
            // The user has already answered for the expense, so its cash movement is removed
            // without a second question.
            SormadanSil s;
            k.remove();
        }
        k.close();
    };
    h.afterDelete = [](db::DataSet&) {
        commit();
        if (K_NakHarcamaF) K_NakHarcamaF->AlttoplamHesapla();
    };
    h.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

// Covers both ways a save can fail: an error from the database arrives in onPostError, an abort or
// exception from the rules in beforePost. Suppose an expense names movement 40 and its amount is
// set to 0: kasaHareketi removes the movement and clears the key. If the save then fails and is
// undone, movement 40 is there again, and without the restored key the next save would not find
// it.
void TD_Nakliye::harcamaHatasi() {
    // a failed save leaves the expense naming the movement it had before
    db::DataSet& h = NakHarcama_Ds;
    auto tek = h.onPostError;
    h.onPostError = [this, tek](db::DataSet& d, const db::Error& e, db::ErrorAction& a) {
        if (d.editing()) F(d, "BLKHKODU").setValue(harcamaBlKh_);
        if (tek) tek(d, e, a);
    };
    auto once = h.beforePost;
    h.beforePost = [this, once](db::DataSet& d) {
        try {
            once(d);
        } catch (...) {
            if (d.editing()) F(d, "BLKHKODU").setValue(harcamaBlKh_);
            throw;
        }
    };
}

// Brings the cash movement into line with the expense. With a positive amount and a cash name, the
// linked movement is changed, or a new one added if there is none; otherwise an existing movement
// is removed. Without the cash module it throws, so the expense is not stored without its
// movement.
void TD_Nakliye::kasaHareketi(db::DataSet& d) {
    if (!D_Kasa) throw db::Error(T("Kasa modülü yüklü değil: harcamanın kasa hareketi yazılamadı."));
    TZtAdQuery& k = D_Kasa->KasaHr_Ds;
    // KasaHr_Ds belongs to the cash module, so it is closed on every way out. Its own errors are
    // swallowed, because a second exception thrown while the first is under way would end the
    // program.
    struct Kapat {
        TZtAdQuery& q;
        ~Kapat() {
            try {
                if (q.editing()) q.cancel();
                q.close();
            } catch (...) {
            }
        }
    } kapat{k};
    // An expense without a movement asks for key -1, meant to match no row: the set opens empty,
    // and the code below then appends instead of editing.
    ac(k, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:K"), {F(d, "BLKHKODU").isNull() ? QVariant(-1.0) : F(d, "BLKHKODU").value()});
    const QString kasa = Metin(d, "KASA_ADI");
    if (kasa.isEmpty()) F(d, "BLKHKODU").clear();
    if (sayi(d, "TUTAR") > 0 && !kasa.isEmpty()) {
        if (k.isEmpty()) k.append();
        else k.edit();
        F(k, "EVRAK_NO").setValue(T("Nakliye Hareketi"));
        F(k, "TARIHI").setValue(F(d, "TARIHI").value());
        F(k, "IS_TURU").setValue(F(d, "TUTAR_TURU").value());
        for (const char* n : {"DVZKUL", "DVZBRM", "KPBDVZ", "KASA_ADI", "DVZ_ALIS", "DVZ_SATIS"})
            F(k, n).setValue(F(d, n).value());
        F(k, "KPB_TUTAR").setValue(F(d, "TUTAR").value());
        F(k, "DOVIZ_TUTAR").setValue(F(d, "DVZ_TUTAR").value());
        MetinYaz(F(k, "ACIKLAMA"), Metin(d, "DURAK_YERI") + QStringLiteral(" - ") + Metin(d, "HARCAMA_ADI") +
                                       QStringLiteral(" - ") + Metin(d, "ACIKLAMA1"));
        MetinYaz(F(k, "OZEL_KODU"), Metin(d, "OZELKOD1"));
        k.post();
        // Read after the post, when a new movement has its key. For a changed movement this writes
        // the same key again.
        F(d, "BLKHKODU").setValue(F(k, "BLKHKODU").value());
    } else if (!k.isEmpty()) {
        // Reached when, for example, an amount of 150 is changed to 0. The link is cleared so that
        // the expense does not go on naming a movement that is gone.
        F(d, "BLKHKODU").clear();
        SormadanSil s;
        k.remove();
    }
}

// ---- drivers

void TD_Nakliye::soforKurallari() {
    db::DataSet& s = Sofor_Ds;
    s.afterInsert = [](db::DataSet& d) { F(d, "KY_TARIHI").setValue(finans::Bugun()); };
    s.beforePost = [](db::DataSet& d) {
        // Stops at the first empty field, so the user gets one message at a time, in the order of
        // this list, with the focus on the field it speaks of.
        for (auto [alan, mesaj] : {std::pair{"ADI", "Şoförün Adını girmelisiniz..."},
                                   std::pair{"SOYADI", "Şoförün Soyadını girmelisiniz..."},
                                   std::pair{"PLAKA", "Plakayı girmelisiniz..."}})
            if (Metin(d, alan).isEmpty()) {
                finans::Bilgi(T(mesaj));
                if (K_NakSofF) K_NakSofF->Odakla(QString::fromLatin1(alan));
                db::Abort();
            }
        anahtarAta(F(d, "BLNK_SFKODU"), "NAK_SOFOR_GEN");
    };
    s.afterPost = [](db::DataSet&) { commit(); };
    s.afterCancel = [](db::DataSet&) { rollback(); };
    s.beforeDelete = [](db::DataSet&) {
        if (!silmeOnayi()) db::Abort();
    };
    s.afterDelete = [](db::DataSet&) { commit(); };
    s.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

// ---- lines and points

void TD_Nakliye::hatKurallari() {
    db::DataSet& h = Hatlar_Ds;
    h.beforePost = [this](db::DataSet& d) {
        if (Metin(d, "HAT").isEmpty()) reddet(T("Hat adını girmelisiniz..."));
        // A point still in edit is saved ahead of its line. If the point has no name, its own rule
        // aborts, and the line is not posted either.
        if (Nokta_Ds.active() && Nokta_Ds.editing()) Nokta_Ds.post();
        anahtarAta(F(d, "BLNK_HTKODU"), "NAK_HAT_GEN");
    };
    h.afterPost = [this](db::DataSet&) {
        commit();
        hatSonrasi();
    };
    h.afterCancel = [this](db::DataSet&) {
        rollback();
        hatSonrasi();
    };
    h.beforeDelete = [this](db::DataSet&) {
        if (!silmeOnayi()) db::Abort();
        // The points are loaded if they are not open yet and removed before the line, so none is
        // left naming a line that no longer exists.
        if (!Nokta_Ds.active()) hatSonrasi();
        if (Nokta_Ds.active()) hepsiniSil(Nokta_Ds);
    };
    h.afterDelete = [this](db::DataSet&) {
        commit();
        hatSonrasi();
    };
    h.afterScroll = [this](db::DataSet&) { hatSonrasi(); };
    h.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };

    db::DataSet& n = Nokta_Ds;
    // Changing a point also puts its line into edit, so the change ends with a post or cancel of
    // the line.
    n.beforeEdit = [this](db::DataSet&) {
        if (Hatlar_Ds.active() && !Hatlar_Ds.editing() && !Hatlar_Ds.isEmpty()) Hatlar_Ds.edit();
    };
    n.beforePost = [this](db::DataSet& d) {
        if (Metin(d, "NOKTA").isEmpty()) reddet(T("Nokta Adını girmelisiniz..."));
        anahtarAta(F(d, "BLNK_NKKODU"), "NAK_NOKTA_GEN");
        // Only a point without a line takes the current one; a point that already names a line
        // keeps it, wherever Hatlar_Ds stands.
        if (F(d, "BLNK_HTKODU").isNull() && Hatlar_Ds.active())
            F(d, "BLNK_HTKODU").setValue(F(Hatlar_Ds, "BLNK_HTKODU").value());
    };
    n.afterPost = [](db::DataSet&) { commit(); };
    n.afterCancel = [](db::DataSet&) { rollback(); };
    n.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };
    n.afterDelete = [](db::DataSet&) { commit(); };
}

// Keeps the points on the current line, closed for a new or missing one. ComboNoktaAktar raises
// LocateAktif to keep this away while it opens both sets itself.
void TD_Nakliye::hatSonrasi() {
    if (LocateAktif) return;
    db::DataSet& h = Hatlar_Ds;
    if (!h.active() || h.state() == db::DataSetState::Insert || h.isEmpty()) {
        Nokta_Ds.close();
        return;
    }
    ac(Nokta_Ds, QStringLiteral("SELECT * FROM NAK_NOKTA WHERE BLNK_HTKODU=:K"), {F(h, "BLNK_HTKODU").value()});
}

// ---- slip groups

void TD_Nakliye::grupKurallari() {
    db::DataSet& g = Grup_Ds;
    g.beforeInsert = [](db::DataSet&) {
        if (NakGrupEditoru) NakGrupEditoru->AdOdakla();
    };
    g.beforePost = [](db::DataSet& d) {
        // Spaces alone do not count as a name. The check comes before the key, so a refused group
        // draws no number.
        if (Metin(d, "GRUP_ADI").trimmed().isEmpty()) reddet(T("Grup adını girmelisiniz..."));
        anahtarAta(F(d, "BLNGKODU"), "NAK_GRUP_GEN");
    };
    g.afterPost = [](db::DataSet&) { commit(); };
    g.afterCancel = [](db::DataSet&) { rollback(); };
    g.beforeDelete = [](db::DataSet&) {
        if (!silmeOnayi()) db::Abort();
    };
    g.afterDelete = [](db::DataSet&) { commit(); };
    g.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

// ---- bulk-carriage documents

void TD_Nakliye::irsaliyeKurallari() {
    db::DataSet& i = Irsaliye_Ds;
    i.afterInsert = [](db::DataSet& d) {
        F(d, "KAYDEDEN").setValue(AktifKullanici.left(20));
        F(d, "DUZENLEME_TAR").setValue(finans::Bugun());
        F(d, "SEVK_TARIHI").setValue(finans::Bugun());
    };
    i.afterEdit = [](db::DataSet& d) { F(d, "DUZENLEYEN").setValue(AktifKullanici.left(20)); };
    i.beforePost = [](db::DataSet& d) {
        // All three checks must pass before a key is given. The two dates are filled in at insert,
        // so their checks speak up when the user has emptied them.
        bilgiExit(F(d, "DUZENLEME_TAR").isNull(), "Düzenleme Tarihini boş geçemezsiniz !");
        bilgiExit(F(d, "SEVK_TARIHI").isNull(), "Sevk Tarihini boş geçemezsiniz !");
        bilgiExit(Metin(d, "IRSALIYE_NO").trimmed().isEmpty(), "İrsaliye Numarasını boş geçemezsiniz !");
        anahtarAta(F(d, "BLKODU"), "NAK_TOPLUTASIMA_GEN");
    };
    i.afterPost = [](db::DataSet&) { commit(); };
    i.afterCancel = [](db::DataSet&) { rollback(); };
    i.beforeDelete = [](db::DataSet& d) {
        if (!silmeOnayi()) db::Abort();
        // the slips stay, free of the document
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE NAKLIYE SET BLIRSKODU=NULL WHERE BLIRSKODU=?"),
                                   {F(d, "BLKODU").value()});
    };
    i.afterDelete = [](db::DataSet&) { commit(); };
    i.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
}

// ---- the invoice's links

void TD_Nakliye::NakliyeBagla(double BlFtKodu, const QList<double>& Fisler) {
    // Written by statement and not through Nakliye_Ds, whose edit and save rules are meant for the
    // card. Nothing is committed here, so the links stand or fall with the caller's transaction.
    // An empty list changes no slip.
    for (double f : Fisler)
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE NAKLIYE SET BLFTKODU=? WHERE BLNKKODU=?"), {BlFtKodu, f});
    kartTazele();
}

void TD_Nakliye::NakliyeCoz(double BlFtKodu) {
    // An invoice without a key has no slips to free. Written as "not greater than zero", the test
    // also turns away a value that is not a number.
    if (!(BlFtKodu > 0)) return;
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE NAKLIYE SET BLFTKODU=NULL WHERE BLFTKODU=?"), {BlFtKodu});
    kartTazele();
}

void TD_Nakliye::kartTazele() {
    // an open slip not in edit shows the stored slip again after the commit
    if (!Nakliye_Ds.active() || Nakliye_Ds.isEmpty() || Nakliye_Ds.editing()) return;
    // Copied now because the reload runs later, when the set may stand elsewhere. By then the
    // module may be gone or the user may have begun an edit, so both are tested again; NakliyeAc
    // would cancel that edit.
    const double k = sayi(Nakliye_Ds, "BLNKKODU");
    TBelgeAktarimi::Sonra([k] {
        if (D_Nakliye && D_Nakliye->Nakliye_Ds.active() && !D_Nakliye->Nakliye_Ds.editing()) D_Nakliye->NakliyeAc(k);
    });
}

// ---- fillers

namespace {
void bosluk(QComboBox& Combo) {
    // A single space serves as the "nothing chosen" entry. A TsDBComboBox, recognised by its class
    // name, gets none.
    if (!Combo.inherits("TsDBComboBox")) Combo.addItem(QStringLiteral(" "));
}
// Borrows the module's own dataset and leaves it closed, so whatever was open in it before the
// call has to be opened again.
void doldur(QComboBox& Combo, TZtAdQuery& q, const char* Sql, const char* Alan) {
    Combo.clear();
    bosluk(Combo);
    ac(q, QString::fromLatin1(Sql));
    for (q.first(); !q.eof(); q.next()) Combo.addItem(Metin(q, Alan));
    q.close();
}
} // namespace

void ComboNakliyeGrupAktar(QComboBox& Combo) {
    if (!D_Nakliye) return;
    doldur(Combo, D_Nakliye->Grup_Ds, "SELECT * FROM NAK_GRUP", "GRUP_ADI");
}

void ComboHatAktar(QComboBox& Combo) {
    if (!D_Nakliye) return;
    doldur(Combo, D_Nakliye->Hatlar_Ds, "SELECT * FROM NAK_HAT", "HAT");
}

void ComboNoktaAktar(const QString& Hat, QComboBox& Combo) {
    // An empty name leaves the list as it was. A name that is not found still clears it, down to
    // the blank entry at most.
    if (Hat.isEmpty() || !D_Nakliye) return;
    Combo.clear();
    bosluk(Combo);
    TD_Nakliye& m = *D_Nakliye;
    // Without this flag, opening the line would run hatSonrasi, which loads the points on its own;
    // here they are opened once, by the code below.
    Bayrak la(LocateAktif, true);
    // Both sides are put into upper case, the column by UPPERTR and the text by ZtUpperCase, so a
    // name typed in small letters still finds its line.
    ac(m.Hatlar_Ds, QStringLiteral("SELECT * FROM NAK_HAT WHERE UPPERTR(HAT)=:H"), {TZtGenelCmp::ZtUpperCase(Hat)});
    if (!m.Hatlar_Ds.isEmpty()) {
        ac(m.Nokta_Ds, QStringLiteral("SELECT * FROM NAK_NOKTA WHERE BLNK_HTKODU=:K"), {F(m.Hatlar_Ds, "BLNK_HTKODU").value()});
        for (m.Nokta_Ds.first(); !m.Nokta_Ds.eof(); m.Nokta_Ds.next()) Combo.addItem(Metin(m.Nokta_Ds, "NOKTA"));
        m.Nokta_Ds.close();
    }
    m.Hatlar_Ds.close();
}

void NakliyeModulKaydet() {
    // Hands over a way to make the module, not the module itself. The shared pointer to void still
    // remembers the real type, so the destructor above runs when the last holder lets go.
    anaf::ModulKaydet(QStringLiteral("D_Nakliye"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Nakliye>()); });
}
