// The dispatch-note data module: its datasets, the working set and the copy
// buffers, the rules of the detail datasets, the calculated fields, the
// header's lifecycle (new note, edit, load, cancel) and the calculation.
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/IrsaliyeIc.h"
#include "documents/trade/TicariIc.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeYasam.h"
#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "documents/common/BelgeHesapU.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/DataSetTablo.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QComboBox>
#include <QScopeGuard>

// Key of a note about to be opened. While it is not 0, moving through the lines refreshes neither
// serial numbers nor explanations, and edits to explanations do not put the header into edit. The
// two old keys are taken in the header's beforeEdit and set back to 0 after a cancel.
double AcilacakIrsaliyeKodu = 0, IrsEskiCariKodu = 0, IrsEskiCariHrKodu = 0;
// iptalOncesi sets IrsaliyeDurum to 1 when an edit is cancelled and to 0 when a new note is.
// IrsSatirSayaci restarts at 0 for each note and takes the count returned by the serial number
// loading when a stored note is shown.
int IrsaliyeDurum = 0, IrsSatirSayaci = 0;
// IrsEskiDegerlerAlindi is a latch: the old values are captured at the first edit and kept until a
// new note or a cancel clears it.
bool IrsEskiDegerlerAlindi = false, IrsToplamHesaplaniyor = false, IrsaliyeListesiAcik = false,
     EskiIrsaliyeSecimi = false, IrsSeriGirisAktif = false;
IIrsaliyeFormu* K_IrsaliyeF = nullptr;
TD_Irsaliye* D_Irsaliye = nullptr;

namespace irsaliye {

// Reads a setting for the current direction: yon("KDV_ORAN") asks for GLI_KDV_ORAN while
// IrsGelenGiden is true and for GDI_KDV_ORAN otherwise. IrsGelenGiden must therefore match the
// note before this is called.
QString yon(const char* Ad) { return ayar((QByteArray(IrsGelenGiden ? "GLI_" : "GDI_") + Ad).constData()); }

// Refuses an operation: the message comes first, then the focus moves to the named control, and
// the abort is last because nothing after it is meant to run. A null Kontrol leaves the focus
// where it is.
void reddet(const QString& Metin, const char* Kontrol, const char* Baslik) {
    kutu(Metin, Baslik, 0x40);
    if (Kontrol)
        if (IIrsaliyeFormu* k = form()) k->Odakla(QString::fromLatin1(Kontrol));
    db::Abort();
}

} // namespace irsaliye

using namespace irsaliye;

namespace {

using db::FieldKind;
using db::FieldType;
using ticari::metinler;
using ticari::sayilar;

// Column names separated by blanks, as sayilar takes them. They serve the working lines; the copy
// buffer has a shorter list of its own, so a new number column that must survive copying has to be
// added there too.
const char* const kSatirSayilari =
    "BLIHKODU BLIRKODU BLSTKODU BLSHKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT DVZ_ARATUTAR "
    "DVZ_TOPTUTAR ISK_ARATUTAR KDV_ORANI KDV_TUTAR SERI_NO_BSL SERI_NO_BTS BIRIM_CARPAN CARI_ISK_ORAN CARI_ISK_TUTAR "
    "ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR MAX_STOK MIN_STOK "
    "SIP_MIN SIP_MAX BLSRKODU DVZ_ISK_ARATUTAR DVZ_CARI_ISK_TUTAR DVZ_ISK_TUTAR1 DVZ_ISK_TUTAR2 DVZ_STOK_ISK_TUTAR "
    "DVZ_ISK_TUTAR3";
// Text columns with their widths, shared by the working lines and the line copy buffer, so a
// change here alters both tables alike.
const std::initializer_list<std::pair<const char*, int>> kSatirMetinleri{
    {"STOKKODU", 30}, {"CINSI", 50},     {"BIRIMI", 15},       {"BIRIM2", 15},    {"DVZBRM", 4},     {"GRUBU", 15},
    {"ALTGRUBU", 15}, {"DEPOADI", 30},   {"DVZKUL", 1},        {"DEPOKUL", 1},    {"UYARI", 1},      {"SONKUL_UYARI", 1},
    {"SIP_EKLE", 1},  {"BARKODU", 30},   {"OZEL_KODU", 15},    {"EKBILGI_1", 30}, {"EKBILGI_2", 30}, {"EKBILGI_3", 30},
    {"EKBILGI_4", 30}};

// One layout for all the serial number tables: every serial of the note, those of the current
// line, and the copy buffer. Keeping them in one place means a column cannot be present in one and
// absent from another.
void seriAlanlari(TZtMemoryData& t, const char* ad) {
    t.name = QString::fromLatin1(ad);
    sayilar(t, "BLIHKODU BLIRKODU");
    metinler(t, {{"IS_TURU", 1}, {"SERINO", 40}, {"CARIKODU", 30}});
    t.addField(QStringLiteral("TARIHI"), FieldType::Date);
    metinler(t, {{"OZEL_KODU", 30}, {"KONTROL", 1}});
    sayilar(t, "DONUSUM");
    metinler(t, {{"ACIKLAMA", 60}});
    t.addField(QStringLiteral("GRN_TRH"), FieldType::Date);
    metinler(t, {{"STOKKODU", 30}, {"ANASERINO", 40}, {"MARKASI", 40}, {"MODELI", 40}, {"STOK_ADI", 50}});
}

// The columns of the lists: all but the foreign discount totals and the long
// description; the second one also without the delivery date, the discount
// percent and the roundings.
const char* const kAraKolonlari =
    "BLIRKODU, BLCRKODU, BLCHKODU1, BLCHKODU2, TARIHI, SAATI, ADISOYADI, UNVANI, VERGI_NO, VERGI_DAIRE, FAT_TARIHI, "
    "FAT_NO, VADE, ISK_KUL, IADE_IRSALIYESI, DIPNOP_KUL, ACIKLAMA, TOPLAM_ARA, TOPLAM_ISK_OZ, TOPLAM_ISK_ST, "
    "TOPLAM_IS_ALT, TOPLAM_ISKONTO, TOPLAM_KDV, TOPLAM_GENEL, GELEN_GIDEN, YENI, KDVDH, KDV_ORAN, OZEL_KODU, GRUBU, "
    "CARIKODU, CROZELKODU, DVZKUL, DVZBRM, CRDVZKUL, CRGRUBU, CRALTGRUP, CARIHR_ISLE, STOKHR_ISLE, NOT1, NOT2, "
    "KAYDEDEN, DUZENLEYEN, ONAY_KODU, TOPLAM, TOPLAM_DOVIZ, TOPLAM_ISK_YZ, ISK_ORANI, CARI_ISK_KUL, CARI_ISK_ORAN, "
    "STOK_ISK_KUL, ISK_KUL1, ISK_KUL2, ISK_KUL3, ISK_ORAN1, ISK_ORAN2, ISK_ORAN3, DVZ_HSISLE_ST, DVZ_HSISLE_CR, "
    "TPL_CR_ISK, TPL_ISK1, TPL_ISK2, TPL_ISK3, TPL_ST_ISK, IRSALIYE_NO, FATURALANDI, KPBDVZ_CR, KPBDVZ_ST, "
    "DVZ_TOPLAM, DVZ_TOPISK, DVZ_TOPARA, DVZ_TOPKDV, ADRES1, IL1, ILCE1, TEL1, FAX, STOK_FIYAT, SEVK_ADRESI, "
    "SEVK_ILI, SEVK_ILCESI, IRSALIYE_KESILDI, MIKTAR1_TOPLAM, MIKTAR2_TOPLAM, SEVK_TARIHI, TOPLAM_ISKYUZDESI, "
    "YUVARLAMA, YUVARLAMA_DVZ ";

// Builds a list query by splitting the column text into names. simplified() also drops the
// trailing blank; with it the last name would be "YUVARLAMA_DVZ " and the removal below would not
// match it. Whole names are compared, so removing YUVARLAMA does not touch YUVARLAMA_DVZ by
// itself.
QString listeSorgusu(bool Ikinci) {
    QStringList k = QString::fromLatin1(kAraKolonlari).simplified().split(QStringLiteral(", "));
    if (Ikinci)
        for (const char* n : {"SEVK_TARIHI", "TOPLAM_ISKYUZDESI", "YUVARLAMA", "YUVARLAMA_DVZ"}) k.removeAll(QLatin1String(n));
    return QStringLiteral("SELECT ") + k.join(QStringLiteral(", ")) + QStringLiteral(" FROM IRSALIYE");
}

using fatura::belgeAyarlari;
using ticari::indirimVar;

} // namespace

// The set-up steps run from data to behaviour: queries and tables get their fields first, the
// event rules that use those fields follow.
TD_Irsaliye::TD_Irsaliye()
    : belge::BelgeModulu(belge::Irsaliye, IBSQL1), Irsaliye_Ds(D_Genel->Lumora_DB), IrsaliyeHr_Ds(D_Genel->Lumora_DB), IrsKur_Ds(D_Genel->Lumora_DB),
      IrsKDV_Ds(D_Genel->Lumora_DB), IrsGrup_Ds(D_Genel->Lumora_DB), IrsSeri_Ds(D_Genel->Lumora_DB),
      Aciklama_Ds(D_Genel->Lumora_DB), Irsaliye_Ara_Ds(D_Genel->Lumora_DB), Irsaliye_Ara2_Ds(D_Genel->Lumora_DB),
      IrsNo_SQL(D_Genel->Lumora_DB), IBSQL1(D_Genel->Lumora_DB), Seri_Q(D_Genel->Lumora_DB),
      Birim_Q(D_Genel->Lumora_DB) {
    D_Irsaliye = this;
    adliVeriler({&Irsaliye_Ds, &IrsaliyeHr_Ds, &IrsKur_Ds, &IrsKDV_Ds, &IrsGrup_Ds, &IrsSeri_Ds, &Aciklama_Ds,
                 &Irsaliye_Ara_Ds, &Irsaliye_Ara2_Ds, &IrsaliyeHr_T, &IrsKur_T, &KDV_T, &Seri_T, &SeriHr_T, &Aciklama_T,
                 &CIrs_T, &CIrsHr_T, &CIrsKur_T, &CIrsSeri_T});
    veriKumeleri();
    calismaSeti();
    kopyaTamponlari();
    hesapAlanlari();
    detayKurallari();
    baslikKurallari();
    calismaSetiKurallari();
    // Registration comes last, when the datasets have their fields and handlers.
    belge::modulKaydet(*this, belge::Irsaliye, IrsGrup_S);
}

// Takes the module down in the opposite direction: it is unregistered first, then the save and
// delete helpers are let go, and the datasets are closed after that.
TD_Irsaliye::~TD_Irsaliye() {
    belge::modulSil(belge::Irsaliye);
    kayit_.reset();
    silme_.birak();
    belge::veriKumeleriniKapat({&Irsaliye_Ds, &IrsaliyeHr_Ds, &IrsKur_Ds, &IrsKDV_Ds, &IrsGrup_Ds, &IrsSeri_Ds,
                                &Aciklama_Ds, &Irsaliye_Ara_Ds, &Irsaliye_Ara2_Ds, &IrsNo_SQL, &IBSQL1, &Seri_Q,
                                &Birim_Q});
    // The global is cleared only if it still points here, so a module created in the meantime
    // keeps its pointer.
    if (D_Irsaliye == this) D_Irsaliye = nullptr;
}

// Gives each dataset its name, its source where one exists, and a starting query. The detail
// queries here have no condition; detaylariAc replaces them with ones bound to the current note.
void TD_Irsaliye::veriKumeleri() {
    sorgu(Irsaliye_Ds, &Irsaliye_S, "Irsaliye_Ds", "SELECT * FROM IRSALIYE");
    sorgu(IrsaliyeHr_Ds, &IrsaliyeHr_S, "IrsaliyeHr_Ds", "SELECT * FROM IRSALIYEHR");
    sorgu(IrsKur_Ds, nullptr, "IrsKur_Ds", "SELECT * FROM IRSALIYEKUR");
    sorgu(IrsKDV_Ds, nullptr, "IrsKDV_Ds", "SELECT * FROM IRSALIYE_KDV");
    sorgu(IrsGrup_Ds, &IrsGrup_S, "IrsGrup_Ds", "SELECT * FROM IRSALIYEGRUP");
    sorgu(IrsSeri_Ds, nullptr, "IrsSeri_Ds", "SELECT * FROM SERINO_IRSALIYE");
    sorgu(Aciklama_Ds, nullptr, "Aciklama_Ds", "SELECT * FROM HRK_ACIKLAMA");
    // the lists leave out the foreign discount totals and the long description
    sorgu(Irsaliye_Ara_Ds, &Irsaliye_Ara_S, "Irsaliye_Ara_Ds", nullptr);
    Irsaliye_Ara_Ds.setSql(listeSorgusu(false));
    sorgu(Irsaliye_Ara2_Ds, &Irsaliye_Ara2_S, "Irsaliye_Ara2_Ds", nullptr);
    Irsaliye_Ara2_Ds.setSql(listeSorgusu(true));
    for (auto [q, ad] : {std::pair{&IrsNo_SQL, "IrsNo_SQL"}, std::pair{&IBSQL1, "IBSQL1"}, std::pair{&Seri_Q, "Seri_Q"},
                         std::pair{&Birim_Q, "Birim_Q"}})
        sorgu(*q, nullptr, ad, nullptr);
}

// Defines the tables in memory that hold the note while it is worked on. The stored rows are
// copied into them after a scroll, and calculation and line rules work on these copies rather than
// on the database rows.
void TD_Irsaliye::calismaSeti() {
    IrsaliyeHr_T.name = QStringLiteral("IrsaliyeHr_T");
    sayilar(IrsaliyeHr_T, kSatirSayilari);
    metinler(IrsaliyeHr_T, kSatirMetinleri);
    IrsaliyeHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    // the quantity as printed, with the decimals of its unit
    IrsaliyeHr_T.addField(QStringLiteral("MIKTAR_BRM"), FieldType::String, 25);
    // These are filled by onCalcFields of the line table, and only when the note has a discount;
    // without one they stay unset.
    for (const char* n : {"KPB_IND_FIYAT", "KPB_IND_TUTAR", "DVZ_IND_FIYAT", "DVZ_IND_TUTAR", "ISK_SNTT_CR",
                          "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3", "ISK_SNTT_ST", "DVZ_ISK_SNTT_CR",
                          "DVZ_ISK_SNTT_ISK1", "DVZ_ISK_SNTT_ISK2", "DVZ_ISK_SNTT_ISK3", "DVZ_ISK_SNTT_ST"})
        IrsaliyeHr_T.addField(QString::fromLatin1(n), FieldType::Float, 0, FieldKind::Calculated);
    IrsaliyeHr_T.addField(QStringLiteral("DEPOKUL2"), FieldType::Boolean, 0, FieldKind::Calculated);
    IrsaliyeHr_TS.setDataSet(&IrsaliyeHr_T);

    IrsKur_T.name = QStringLiteral("IrsKur_T");
    sayilar(IrsKur_T, "BLIKKODU BLIRKODU");
    metinler(IrsKur_T, {{"DVZBRM", 4}});
    sayilar(IrsKur_T, "DVZ_ALIS DVZ_SATIS");
    IrsKur_TS.setDataSet(&IrsKur_T);
    KDV_T.name = QStringLiteral("KDV_T");
    sayilar(KDV_T, "BLKDVKODU BLIRKODU KDV_ORANI KDV_MATRAHI KDV_TUTARI");
    KDV_S.setDataSet(&KDV_T);
    seriAlanlari(Seri_T, "Seri_T");
    seriAlanlari(SeriHr_T, "SeriHr_T");
    SeriHr_S.setDataSet(&SeriHr_T);
    Aciklama_T.name = QStringLiteral("Aciklama_T");
    // Holds the BLSRKODU of the line the explanation belongs to, not its stored key, so that
    // explanations can be tied to lines that have not been saved yet.
    Aciklama_T.addField(QStringLiteral("BLHRKODU"), FieldType::Float);
    metinler(Aciklama_T, {{"ACIKLAMA", 100}});
    Aciklama_S.setDataSet(&Aciklama_T);
}

// Defines the buffers that carry a note over to another document. The header buffer has no
// BLIRKODU and the line buffer neither BLIHKODU nor BLIRKODU, so copied rows do not bring the
// identity of the stored note with them.
void TD_Irsaliye::kopyaTamponlari() {
    CIrs_T.name = QStringLiteral("CIrs_T");
    sayilar(CIrs_T,
            "BLCRKODU KDV_ORAN TOPLAM_ISK_YZ ISK_ORANI CARI_ISK_ORAN ISK_ORAN1 ISK_ORAN2 ISK_ORAN3 MIKTAR1_TOPLAM "
            "MIKTAR2_TOPLAM TOPLAM_ISK_OZ");
    CIrs_T.addField(QStringLiteral("VADE"), FieldType::Date);
    CIrs_T.addField(QStringLiteral("STOK_FIYAT"), FieldType::Integer);
    metinler(CIrs_T, {{"ADISOYADI", 30}, {"UNVANI", 75},   {"VERGI_NO", 20},     {"VERGI_DAIRE", 20}, {"ISK_KUL", 1},
                      {"DIPNOP_KUL", 1}, {"KDVDH", 1},     {"OZEL_KODU", 15},    {"CARIKODU", 30},    {"CROZELKODU", 15},
                      {"DVZKUL", 1},     {"DVZBRM", 4},    {"CRDVZKUL", 1},      {"CRGRUBU", 15},     {"NOT1", 30},
                      {"NOT2", 50},      {"CARI_ISK_KUL", 1}, {"STOK_ISK_KUL", 1}, {"ISK_KUL1", 1},   {"ISK_KUL2", 1},
                      {"ISK_KUL3", 1},   {"KPBDVZ_ST", 1}, {"ADRES1", 120},      {"IL1", 15},         {"ILCE1", 15},
                      {"TEL1", 20},      {"FAX", 20},      {"SEVK_ADRESI", 120}, {"SEVK_ILI", 15},    {"SEVK_ILCESI", 15},
                      {"CRALTGRUP", 15}});
    CIrsHr_T.name = QStringLiteral("CIrsHr_T");
    sayilar(CIrsHr_T,
            "BLSTKODU MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT DVZ_ARATUTAR DVZ_TOPTUTAR "
            "ISK_ARATUTAR KDV_ORANI KDV_TUTAR BIRIM_CARPAN CARI_ISK_ORAN CARI_ISK_TUTAR ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 "
            "ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN STOK_ISK_TUTAR MAX_STOK MIN_STOK SIP_MIN SIP_MAX BLSSNKODU");
    metinler(CIrsHr_T, kSatirMetinleri);
    CIrsHr_T.addField(QStringLiteral("SONKUL_TARIHI"), FieldType::Date);
    CIrsKur_T.name = QStringLiteral("CIrsKur_T");
    metinler(CIrsKur_T, {{"DVZBRM", 4}});
    sayilar(CIrsKur_T, "DVZ_ALIS DVZ_SATIS");
    seriAlanlari(CIrsSeri_T, "CIrsSeri_T");
    // The line buffer has the same column. It is what can tie a copied serial number to its line,
    // since the stored line keys are not among the line buffer's columns.
    sayilar(CIrsSeri_T, "BLSSNKODU");
}

void TD_Irsaliye::hesapAlanlari() {
    db::DataSet& h = Irsaliye_Ds;
    belge::dipnotAlanlari(h, "GLI_", "GDI_");
    // Adds calculated Boolean fields. They turn flags stored as text, such as "1" and "0" in
    // GELEN_GIDEN, into values a check column can show.
    auto liste = [](db::DataSet& a, std::initializer_list<const char*> alanlar) {
        for (const char* n : alanlar) a.addField(QString::fromLatin1(n), FieldType::Boolean, 0, FieldKind::Calculated);
    };
    liste(Irsaliye_Ara_Ds, {"GELEN_GIDEN2", "DVZKUL2", "KPBDVZ2", "FATURALANDI2"});
    Irsaliye_Ara_Ds.onCalcFields = [](db::DataSet& d) {
        F(d, "GELEN_GIDEN2").setValue(bir(d, "GELEN_GIDEN"));
        F(d, "DVZKUL2").setValue(bir(d, "DVZKUL"));
        // Follows KPBDVZ_CR, not KPBDVZ_ST, although the calculated name carries neither ending.
        F(d, "KPBDVZ2").setValue(bir(d, "KPBDVZ_CR"));
    };
    liste(Irsaliye_Ara2_Ds, {"GELEN_GIDEN2", "FATURALANDI2"});
    Irsaliye_Ara2_Ds.onCalcFields = [](db::DataSet& d) {
        F(d, "GELEN_GIDEN2").setValue(bir(d, "GELEN_GIDEN"));
        F(d, "FATURALANDI2").setValue(bir(d, "FATURALANDI"));
    };
}

// ---- rules of the detail datasets

void TD_Irsaliye::detayKurallari() {
    auto commit = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
    auto rollback = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    // Links a detail row to its header. While the header is being edited its key is assigned
    // first, since a new note may not have one yet. A BLIRKODU already present in the row is kept.
    auto baslikAnahtari = [this](db::DataSet& d) {
        if (Irsaliye_Ds.editing()) anahtarAta(F(Irsaliye_Ds, "BLIRKODU"), "IRSALIYE_GEN");
        if (F(d, "BLIRKODU").isNull() && Irsaliye_Ds.active()) F(d, "BLIRKODU").setValue(F(Irsaliye_Ds, "BLIRKODU").value());
    };
    IrsaliyeHr_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        baslikAnahtari(d);
        anahtarAta(F(d, "BLIHKODU"), "IRSALIYEHR_GEN");
    };
    IrsKur_Ds.beforePost = [baslikAnahtari](db::DataSet& d) {
        anahtarAta(F(d, "BLIKKODU"), "IRSALIYE_IRSKUR_GENGEN");
        baslikAnahtari(d);
    };
    // VAT and serial number rows get just their own key here. Whoever adds them must fill in
    // BLIRKODU, as the header link above is not applied to them.
    IrsKDV_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLKDVKODU"), "IRSALIYE_KDV_GEN"); };
    IrsSeri_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLKODU"), "SERINO_IRSALIYE_GEN"); };
    // the explanation table's one generator, shared with invoices
    Aciklama_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLKODU"), "HRK_ACIKLAMA_GEN"); };
    // Lines and rates commit after each post or delete. The VAT, serial number and explanation
    // datasets get no such handlers here.
    for (TZtAdQuery* q : {&IrsaliyeHr_Ds, &IrsKur_Ds}) {
        q->afterPost = commit;
        q->afterDelete = commit;
        q->afterCancel = rollback;
    }
    IrsGrup_Ds.beforeInsert = [](db::DataSet& d) {
        if ((GrupKartiAcik || GrupAraKartiAcik) && ZtGenel1) ZtGenel1->SetFocus(GrupAdiKutusu(d));
    };
    IrsGrup_Ds.beforePost = [](db::DataSet& d) { anahtarAta(F(d, "BLFTKODU"), "IRSGRUP_GEN"); };
    IrsGrup_Ds.afterPost = commit;
    IrsGrup_Ds.afterDelete = commit;
    IrsGrup_Ds.afterCancel = rollback;
    // Anything but a yes stops the deletion. Without ZtGenel1 there is no question and the row is
    // deleted.
    IrsGrup_Ds.beforeDelete = [](db::DataSet&) {
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
    IrsGrup_Ds.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    Irsaliye_Ara_Ds.afterPost = commit;
    Irsaliye_Ara2_Ds.afterPost = commit;
}

// ---- the header's lifecycle

void TD_Irsaliye::baslikKurallari() {
    db::DataSet& h = Irsaliye_Ds;
    // With the form open the source is switched off before the insert, so the bound controls do
    // not react to each default being written. yeniIrsaliyeVarsayilanlari switches it on again.
    h.beforeInsert = [this](db::DataSet&) {
        if (IrsaliyeFormAcik) Irsaliye_S.enabled = false;
    };
    h.afterInsert = [this](db::DataSet& d) { yeniIrsaliyeVarsayilanlari(d); };
    h.afterOpen = [this](db::DataSet&) { KaydedilenIrsaliyeBlKodu = 0; };
    h.afterScroll = [this](db::DataSet& d) { Irsaliye_DsAfterScroll(d); };
    // An invoiced note can be edited only after a confirmation. The question comes before the
    // capture below, so a refusal leaves the old values untouched.
    h.beforeEdit = [](db::DataSet& d) {
        if (bir(d, "FATURALANDI") &&
            !evet(T("Dikkat : Bu irsaliye faturalanmış.") + QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?"),
                  true))
            db::Abort();
        // Taken once per edit, because a second capture could pick up values already changed. A
        // new note has no earlier state and is left out. IrsGelenGiden follows the note so that
        // yon() reads the settings of its direction.
        if (!IrsEskiDegerlerAlindi && d.state() != db::DataSetState::Insert) {
            IrsEskiDegerlerAlindi = true;
            IrsGelenGiden = bir(d, "GELEN_GIDEN");
            IrsEskiCariKodu = sayi(d, "BLCRKODU");
            IrsEskiCariHrKodu = sayi(d, "BLCHKODU1");
        }
    };
    belge::baslikYasami(*this, belge::Irsaliye, h, Irsaliye_S, [] { return form(); });
    h.afterClose = [this](db::DataSet&) {
        IrsaliyeHr_Ds.close();
        IrsSeri_Ds.close();
    };
}

// Fills a new note from the user, the clock and the settings of the current direction, and clears
// what the previous note left in the working set.
void TD_Irsaliye::yeniIrsaliyeVarsayilanlari(db::DataSet& d) {
    // Turns the source back on however the function is left, including by an exception; otherwise
    // the form would stay detached after a failed default.
    struct Ac {
        db::DataSource& s;
        ~Ac() { s.enabled = true; }
    } ac_{Irsaliye_S};
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    F(d, "KAYDEDEN").setValue(AktifKullanici);
    IrsEskiDegerlerAlindi = false;
    F(d, "GELEN_GIDEN").setValue(IrsGelenGiden ? bir_ : sifir);
    // The clock is read once, so time, date and due date belong to the same moment even around
    // midnight.
    const QDateTime simdi = platform::now();
    F(d, "SAATI").setValue(simdi.time());
    F(d, "TARIHI").setValue(simdi.date());
    F(d, "FATURALANDI").setValue(sifir);
    F(d, "IRSALIYE_KESILDI").setValue(sifir);
    F(d, "CARIHR_ISLE").setValue(ayar("IRS_CRHRK_ISLE"));
    F(d, "STOKHR_ISLE").setValue(ayar("IRS_STHRK_ISLE"));
    calismaSetiniBosalt();
    F(d, "KDV_ORAN").setValue(yon("KDV_ORAN").isEmpty() ? QVariant() : QVariant(yon("KDV_ORAN").toDouble()));
    F(d, "KDVDH").setValue(yon("KDV_DAHIL"));
    F(d, "ISK_KUL").setValue(yon("IRSALT_ISK_K"));
    if (!yon("IRSALT_ISK_O").isEmpty()) F(d, "ISK_ORANI").setValue(yon("IRSALT_ISK_O").toDouble());
    F(d, "IADE_IRSALIYESI").setValue(yon("IADE_IRS"));
    F(d, "DIPNOP_KUL").setValue(yon("ALT_BILGI"));
    F(d, "STOK_ISK_KUL").setValue(yon("STOK_ISK_KUL"));
    if (yon("OTOVADE") == bir_) F(d, "VADE").setValue(vadeTarihi(simdi.date()));
    // Switched on here and not left to the guard, so that the control receiving the focus is
    // already connected to its data.
    Irsaliye_S.enabled = true;
    if (IIrsaliyeFormu* k = form()) k->Odakla(QStringLiteral("DBEditTIC_UNVANI"));
    IrsSatirSayaci = 0;
}

// Opens the detail datasets for the current note. With no note, or one still being inserted, they
// are opened on a NULL key: they are then active but have no rows, so callers need not treat a new
// note separately.
void TD_Irsaliye::detaylariAc() {
    db::DataSet& h = Irsaliye_Ds;
    const bool yok = !h.active() || h.state() == db::DataSetState::Insert || h.isEmpty();
    const QVariant k = yok ? QVariant() : F(h, "BLIRKODU").value();
    const QString kosul = yok ? QStringLiteral("WHERE BLIRKODU IS NULL") : QStringLiteral("WHERE BLIRKODU=:K");
    const QVariantList p = yok ? QVariantList{} : QVariantList{k};
    ac(IrsaliyeHr_Ds, QStringLiteral("SELECT * FROM IRSALIYEHR\n") + kosul + QStringLiteral("\nORDER BY BLIHKODU"), p);
    ac(IrsKur_Ds, QStringLiteral("SELECT * FROM IRSALIYEKUR\n") + kosul, p);
    ac(IrsKDV_Ds, QStringLiteral("SELECT * FROM IRSALIYE_KDV\n") + kosul + QStringLiteral("\nORDER BY KDV_ORANI"), p);
    // This query already has its WHERE, so mid(6) cuts the first six characters: "WHERE
    // BLIRKODU=:K" becomes "BLIRKODU=:K".
    ac(IrsSeri_Ds, QStringLiteral("SELECT * FROM SERINO_IRSALIYE WHERE  ") + kosul.mid(6), p);
    if (yok)
        ac(Aciklama_Ds, QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLKODU IS NULL"));
    else
        ac(Aciklama_Ds, QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"), {mdKodu(k.toDouble())});
}

// Brings everything into line with the note the header now stands on: details are opened first,
// then copied into the working set, and the form is adjusted last. During a locate it does
// nothing, so passing over notes does not load them.
void TD_Irsaliye::Irsaliye_DsAfterScroll(db::DataSet& DataSet) {
    if (LocateAktif) return;
    IrsSatirSayaci = 0;
    if (!Seri_T.active()) Seri_T.open();
    Seri_T.emptyDataSet();
    detaylariAc();
    if (!Aciklama_T.active()) Aciklama_T.open();
    if (DataSet.state() == db::DataSetState::Insert || DataSet.isEmpty()) {
        Aciklama_T.emptyDataSet();
    } else {
        // Serial numbers are loaded before the lines, and the returned count becomes the line
        // counter.
        IrsSatirSayaci = belge::seriSatirlariniYukle(Seri_Q, "IRSALIYEHR", "BLIRKODU", F(DataSet, "BLIRKODU").value(),
                                                     IrsSeri_Ds, Seri_T, yukleniyor_);
        // the working set follows the stored note
        IrsaliyeHrAktar();
        IrsaliyeKDVAktar();
        IrsaliyeAciklamaAktar();
        IrsaliyeKurYukle();
        IrsaliyeHr_T.first();
        // Called directly because the line table's own scroll handler returns early while
        // AcilacakIrsaliyeKodu is set, and first() would then show no serial numbers.
        seriHrDoldur();
    }
    if (IIrsaliyeFormu* k = form()) {
        IrsaliyeDovizObjAyar();
        k->IskontoGridAyarla();
    }
}

// Asks before a cancel and prepares what follows. A refusal aborts before any flag has changed, so
// the note stays in its present state.
void TD_Irsaliye::iptalOncesi(db::DataSet& d) {
    if (d.state() == db::DataSetState::Edit) {
        if (!evet(T("Irsaliyede yapılan değişiklikler iptal edilecektir. Emin misiniz?"), false)) db::Abort();
        IrsaliyeDurum = 1;
        // Read by iptalSonrasi, which reloads the stored note. For a new note it is false, as
        // there is nothing stored to return to and the working set is emptied here instead.
        iptalYukle_ = true;
        return;  // the after-cancel reload brings the stored note back
    }
    if (!evet(T("Irsaliyeyi iptal etmek istediğinizden emin misiniz?"), false)) db::Abort();
    IrsaliyeDurum = 0;
    iptalYukle_ = false;
    if (IIrsaliyeFormu* k = form()) k->IrsButonayarla(0);
    calismaSetiniBosalt();
}

// Rolls back before reloading, so the reload does not read rows of the abandoned transaction.
// Clearing the latch lets the next edit capture its old values afresh.
void TD_Irsaliye::iptalSonrasi() {
    VeriModuluRollback(D_Genel->Lumora_DB);
    IrsEskiDegerlerAlindi = false;
    IrsEskiCariKodu = IrsEskiCariHrKodu = 0;
    // The scroll handler is called by hand, since the working set has to be rebuilt although the
    // header stays on the same note.
    if (iptalYukle_) Irsaliye_DsAfterScroll(Irsaliye_Ds);
    iptalYukle_ = false;
}

void TD_Irsaliye::IrsaliyeDovizObjAyar() {
    IIrsaliyeFormu* k = form();
    if (!k) return;
    // The general setting and the account's flag must both be on. The note's own DVZKUL is passed
    // on separately, so an account can allow foreign currency while this note does not use it.
    const bool cari = ayarBir("DVZKUL") && bir(Irsaliye_Ds, "CRDVZKUL");
    belge::dovizSekmeleri(*k, cari, cari && bir(Irsaliye_Ds, "DVZKUL"), true);
    const bool dk = IrsaliyeDovizKullan();
    for (const char* n : {"DBText78", "DBText79", "DBText82", "DBText80", "DBText81", "DBText83"})
        k->KontrolGorunur(QString::fromLatin1(n), dk);
    k->IskontoKutulari();
}

// ---- calculation

bool TD_Irsaliye::IrsaliyeDovizKullan() {
    // Foreign currency counts only if the general setting, the note and its account all say so.
    // The check for an open header stands before the field reads, so a closed one simply gives
    // false.
    return ayarBir("DVZKUL") && Irsaliye_Ds.active() && bir(Irsaliye_Ds, "DVZKUL") && bir(Irsaliye_Ds, "CRDVZKUL");
}

// Totals the note, handing over the line calculation as a callback. The callback holds Kolon by
// reference, so it is valid only until this call returns.
void TD_Irsaliye::IrsaliyeHareketTopla(const QString& Kolon) {
    belge::belgeToplamlari(Irsaliye_Ds, IrsaliyeHr_T, IrsKur_T, KDV_T, IrsToplamHesaplaniyor, IrsaliyeDovizKullan(),
                           btIrsaliye, [this, &Kolon] { IrsHrkIslemleri(Kolon); }, bir(Irsaliye_Ds, "KPBDVZ_CR"),
                           bir(Irsaliye_Ds, "DVZ_HSISLE_CR"));
}

// Recalculates the current line in a fixed order: the rate is brought to the line, the second
// quantity is worked out, and the amounts are computed last because they rest on both.
void TD_Irsaliye::IrsHrkIslemleri(const QString& Kolon) {
    const BelgeAyarlari a = belgeAyarlari();
    DataSetTablo baslik(Irsaliye_Ds), satir(IrsaliyeHr_T), kur(IrsKur_T), kdv(KDV_T);
    const bool doviz = IrsaliyeDovizKullan();
    const bool stDvz = bir(Irsaliye_Ds, "DVZ_HSISLE_ST"), stKpb = bir(Irsaliye_Ds, "KPBDVZ_ST");
    BelgeHrKurAktar(a, baslik, satir, kur, doviz, stKpb, stDvz);
    db::DataSet& l = IrsaliyeHr_T;
    // The second quantity is written straight into the line, which must be in edit state for that.
    if (!l.editing()) l.edit();
    // Kolon tells which column was changed. If it is empty the form's selected column is used, and
    // with no form it stays empty.
    belge::ikinciBirimMiktari(l, Kolon.isEmpty() ? (form() ? form()->SeciliKolon() : QString()) : Kolon);
    BelgeHrkIslemleri(a, baslik, satir, kur, kdv, doviz, stKpb, stDvz, btIrsaliye);
}

// ---- the working set's own rules

void TD_Irsaliye::calismaSetiKurallari() {
    IrsaliyeHr_T.onCalcFields = [this](db::DataSet& d) {
        // Set before the early returns, so it is right for lines without a discount as well.
        F(d, "DEPOKUL2").setValue(bir(d, "DEPOKUL"));
        if (!Irsaliye_Ds.active() || Irsaliye_Ds.isEmpty()) return;
        // During loading the answer found once for the header is used, which saves asking again
        // for every row; at other times the header is asked live.
        if (!(yuklemedeIndirim_ ? *yuklemedeIndirim_ : indirimVar(Irsaliye_Ds))) return;
        DataSetTablo baslik(Irsaliye_Ds), satir(d), kur(IrsKur_T);
        BelgeHrHesaplananAlanlar(baslik, satir, kur, IrsKur_T.active() && IrsaliyeDovizKullan());
    };
    satirKurallari();
    // each move of the line table shows that line's serial numbers and explanations
    IrsaliyeHr_T.afterScroll = [this](db::DataSet& d) {
        if (IrsaliyeFormAcik) IrsEskiStokKodu = d.isEmpty() ? QString() : Metin(d, "STOKKODU");
        // While a note is being opened or loaded this would run for row after row;
        // Irsaliye_DsAfterScroll does it once at the end.
        if (AcilacakIrsaliyeKodu != 0 || yukleniyor_) return;
        seriHrDoldur();
        aciklamaSuz();
    };
    // With the form open, the explanations of the current line alone pass: on a line with BLSRKODU
    // 3, the rows with BLHRKODU 3. If there are no lines none pass. With the form closed all rows
    // pass, so code can walk through the whole note.
    Aciklama_T.onFilterRecord = [this](db::DataSet& d, bool& kabul) {
        kabul = !IrsaliyeFormAcik || (IrsaliyeHr_T.active() && !IrsaliyeHr_T.isEmpty() &&
                                      F(d, "BLHRKODU").asFloat() == F(IrsaliyeHr_T, "BLSRKODU").asFloat());
    };
    // Without this link the filter above would hide the new row at once.
    Aciklama_T.afterInsert = [this](db::DataSet& d) {
        if (IrsaliyeHr_T.active() && !IrsaliyeHr_T.isEmpty())
            F(d, "BLHRKODU").setValue(F(IrsaliyeHr_T, "BLSRKODU").value());
    };
    // Changing an explanation counts as changing the note, so the header goes into edit and the
    // usual save or cancel covers it. Loading must not do this, or merely viewing a note would
    // start an edit.
    auto baslikDuzenle = [this](db::DataSet&) {
        if (AcilacakIrsaliyeKodu == 0 && !yukleniyor_ && Irsaliye_Ds.active() && !Irsaliye_Ds.editing()) Irsaliye_Ds.edit();
    };
    Aciklama_T.beforeInsert = baslikDuzenle;
    Aciklama_T.beforeEdit = baslikDuzenle;
    Aciklama_T.beforeDelete = [this](db::DataSet&) {
        // With SilmeOnayiSor off the row goes without a question, and the header is not put into
        // edit either.
        if (!SilmeOnayiSor) return;
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
        // Comes after the question, so a refused deletion does not leave the header in edit.
        if (Irsaliye_Ds.active() && !Irsaliye_Ds.editing()) Irsaliye_Ds.edit();
    };

    // the serial numbers of outgoing goods carry the warranty
    belge::seriKurallari({Seri_T, SeriHr_T, IrsaliyeHr_T, "BLSRKODU", "BLIHKODU", yukleniyor_, IrsSeriGirisAktif},
                         KopyaFisVar, [](const char* Mesaj) { reddet(T(Mesaj), nullptr, "Bilgi"); }, Irsaliye_Ds,
                         "GELEN_GIDEN", {"BLIRKODU", "CARIKODU", "TARIHI", "OZEL_KODU", "ACIKLAMA"});
}

// The filter depends on the current row of another table, a change Aciklama_T cannot notice
// itself, so it has to be applied again after each line move.
void TD_Irsaliye::aciklamaSuz() { belge::aciklamalariSuz(Aciklama_T); }

void TD_Irsaliye::seriHrDoldur() {
    // The tables, link columns and flags are the same as in calismaSetiKurallari and SeriHrKaydet;
    // a change to one must be made in all three, or showing and storing would use different links.
    belge::seriSatirlariniGoster({Seri_T, SeriHr_T, IrsaliyeHr_T, "BLSRKODU", "BLIHKODU", yukleniyor_,
                                 IrsSeriGirisAktif});
}

// ---- loading the working set from the stored rows

void TD_Irsaliye::IrsaliyeHrAktar() {
    // Marks the copying as loading, so the handlers for user changes stay quiet, while the form's
    // lines are detached to avoid a redraw per row.
    Bayrak b(yukleniyor_, true);
    if (IIrsaliyeFormu* k = form()) k->SatirlarAyrik(true);
    {
        yuklemedeIndirim_ = Irsaliye_Ds.active() && !Irsaliye_Ds.isEmpty() && indirimVar(Irsaliye_Ds);
        // Drops the remembered answer even if copying fails. The block ends before the lines are
        // attached again, so from then on the calculated fields follow the live header.
        const auto birak = qScopeGuard([this] { yuklemedeIndirim_.reset(); });
        satirlariKopyala(IrsaliyeHr_Ds, IrsaliyeHr_T);
    }
    if (IIrsaliyeFormu* k = form()) k->SatirlarAyrik(false);
}

void TD_Irsaliye::IrsaliyeKDVAktar() { fatura::tabloyaYukle(IrsKDV_Ds, KDV_T, yukleniyor_); }
// Passing yukleniyor_ matters here: without it the inserts would trigger the rule that puts the
// header into edit.
void TD_Irsaliye::IrsaliyeAciklamaAktar() { fatura::tabloyaYukle(Aciklama_Ds, Aciklama_T, yukleniyor_); }
void TD_Irsaliye::IrsaliyeKurYukle() { fatura::tabloyaYukle(IrsKur_Ds, IrsKur_T, yukleniyor_); }
// Empties the working set and leaves every table open for new rows. A half-typed row is cancelled
// first so it cannot be posted on the way. The copy buffers are not touched, so a copied note
// survives the start of a new one.
void TD_Irsaliye::calismaSetiniBosalt() {
    Bayrak b(yukleniyor_, true);
    for (TZtMemoryData* t : {&IrsaliyeHr_T, &IrsKur_T, &KDV_T, &Seri_T, &SeriHr_T, &Aciklama_T}) {
        if (t->editing()) t->cancel();
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
}

// ---- groups and registration

void ComboIrsaliyeGrupAktar(QComboBox& Combo) {
    // Without the module a null dataset is passed, so the combo box can be filled before any
    // dispatch note has been opened.
    belge::grupAdlariniDoldur(Combo, D_Irsaliye ? &D_Irsaliye->IrsGrup_Ds : nullptr, "IRSALIYEGRUP");
}

void IrsaliyeModulKaydet() {
    // Registers a factory, so the module is not built here. The shared_ptr<void> still destroys it
    // as a TD_Irsaliye, because the deleter is fixed by make_shared.
    anaf::ModulKaydet(QStringLiteral("D_Irsaliye"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Irsaliye>()); });
}

// Counterpart of seriHrDoldur: it hands the serial numbers edited for the current line in SeriHr_T
// to the note's full set in Seri_T, so it has to run while the line table still stands on that
// line.
void TD_Irsaliye::SeriHrKaydet() {
    belge::seriSatirlariniSakla({Seri_T, SeriHr_T, IrsaliyeHr_T, "BLSRKODU", "BLIHKODU", yukleniyor_,
                                IrsSeriGirisAktif});
}
