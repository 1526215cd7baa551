/*
 * Carries the open quotation or order through three memory tables into a new document of the
 * chosen kind. KopyalaClick picks the source by KopyaFormKaynagi, fills the buffers, sets the
 * direction flag and then opens or re-prepares the target form. That form's preparation finds the
 * dialog through TekSipKopyasi() and calls KopyaAktar. The buffers have to be complete before the
 * target is touched, because source and target can be the same datasets of one data module.
 */
#include "documents/trade/forms/K_TekSipKopU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_TeklifU.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// KopyalaClick compares this with "TEKLIF" alone; any other text, an empty one included, means the
// order form.
QString KopyaFormKaynagi;
bool KopyaFormAcik = false, KayitKopyalaniyor = false;

using belgef::adli;

namespace {

// Without ZtGenel1 the Turkish source text is returned untranslated.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// Set by the constructor and cleared by the destructor only if it still points to that dialog, so
// an older dialog destroyed late does not wipe out the pointer to a newer one.
TK_TekSipKopF* acik = nullptr;

// The header columns a copy carries. The source's keys, number, date, time,
// direction and state stay behind, and so do its recorder, editor and
// approval code: the copy is nobody's approved document yet.
const char* const kBaslik[] = {
    "BLCRKODU",      "ADISOYADI",     "UNVANI",        "VERGI_NO",      "VERGI_DAIRE",  "ADRES1",
    "ISK_KUL",       "DIPNOP_KUL",    "ACIKLAMA",      "TOPLAM_ARA",    "TOPLAM_ISK_OZ", "TOPLAM_ISK_ST",
    "TOPLAM_IS_ALT", "TOPLAM_ISKONTO", "TOPLAM_KDV",   "TOPLAM_GENEL",  "KDVDH",        "KDV_ORAN",
    "OZEL_KODU",     "GRUBU",         "CARIKODU",      "CROZELKODU",    "DVZKUL",       "KPBDVZ",
    "DVZBRM",        "CRDVZKUL",      "CRGRUBU",       "NOT1",          "NOT2",         "TOPLAM",
    "TOPLAM_DOVIZ",  "TOPLAM_ISK_YZ", "ISK_ORANI",     "CARI_ISK_KUL",  "CARI_ISK_ORAN", "STOK_ISK_KUL",
    "ISK_KUL1",      "ISK_ORAN1",     "ISK_KUL2",      "ISK_ORAN2",     "ISK_KUL3",     "ISK_ORAN3",
    "TPL_CR_ISK",    "TPL_ISK1",      "TPL_ISK2",      "TPL_ISK3",      "TPL_ST_ISK",   "IL1",
    "ILCE1",         "TEL1",          "FAX",           "STOK_FIYAT",    "VADESI",       "PAZ_PERSONEL",
    "PAZ_PERSONELK"};
// The line columns (no line keys).
const char* const kSatir[] = {
    "STOKKODU",      "BLSTKODU",      "CINSI",        "BIRIMI",      "BIRIM2",        "MIKTARI",     "MIKTARI2",
    "KPB_FIYAT",     "KPB_ARATUTAR",  "KPB_TOPTUTAR", "DVZ_FIYAT",   "DVZ_ARATUTAR",  "DVZ_TOPTUTAR", "DVZBRM",
    "ISK_ARATUTAR",  "KDV_ORANI",     "KDV_TUTAR",    "GRUBU",       "BIRIM_CARPAN",  "CARI_ISK_ORAN", "CARI_ISK_TUTAR",
    "ISK_ORAN_1",    "ISK_TUTAR1",    "ISK_ORAN_2",   "ISK_TUTAR2",  "ISK_ORAN_3",    "ISK_TUTAR3",  "STOK_ISK_ORAN",
    "STOK_ISK_TUTAR", "UYARI",        "MAX_STOK",     "MIN_STOK",    "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE",
    "SIP_MIN",       "SIP_MAX",       "ALTGRUBU",     "ACIKLAMA1",   "BARKODU",       "OZEL_KODU",   "EKBILGI_1",
    "EKBILGI_2",     "EKBILGI_3",     "EKBILGI_4"};
const char* const kKur[] = {"DVZBRM", "DVZ_ALIS", "DVZ_SATIS"};

// The buffer takes the source's definitions of the listed columns it has.
template <size_t N>
void yapiKur(TZtMemoryData& Tampon, const db::DataSet& Kaynak, const char* const (&Alanlar)[N]) {
    Tampon.close();
    // Fields are defined only while the buffer has none, so a further copy from the same dialog
    // keeps the first structure. A listed column the source lacks is passed over, which lets
    // quotations and orders share one list.
    if (Tampon.fieldCount() == 0)
        for (const char* a : Alanlar)
            if (const db::Field* f = Kaynak.findField(QLatin1StringView(a))) db::copyFieldDef(Tampon, *f);
    Tampon.open();
    // Rows of an earlier copy must not mix with the new ones.
    Tampon.emptyDataSet();
}

// Every row of Kaynak appended to Hedef with the same-named fields.
void satirlariEkle(db::DataSet& Kaynak, db::DataSet& Hedef) {
    if (!Kaynak.active()) return;
    // A line still being typed is posted first, so its values are in the copy. The loop then
    // leaves the source standing at its end, not on the row the user was on.
    if (Kaynak.editing()) Kaynak.post();
    for (Kaynak.first(); !Kaynak.eof(); Kaynak.next()) {
        Hedef.append();
        TZtGenelCmp::AssignDsRecord(Kaynak, Hedef, {});
        Hedef.post();
    }
}

// Keeps bound controls from following a row loop. The destructor pairs each disable with an enable
// even when an exception leaves the block.
struct Kontrolsuz {
    db::DataSet& d;
    explicit Kontrolsuz(db::DataSet& D) : d(D) { d.disableControls(); }
    ~Kontrolsuz() { d.enableControls(); }
};

} // namespace

TK_TekSipKopF* TekSipKopyasi() { return acik; }

TK_TekSipKopF::TK_TekSipKopF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_TekSipKopF"));
    setWindowTitle(T("Kayıt Kopyala"));
    Rx_T.name = QStringLiteral("Rx_T");
    RxHr_T.name = QStringLiteral("RxHr_T");
    RxKur_T.name = QStringLiteral("RxKur_T");
    auto* ana = new QVBoxLayout(this);
    RadioGroup1 = adli(new QGroupBox(T("Kopyalanma Şeklini Seçiniz"), this), "RadioGroup1");
    auto* rl = new QVBoxLayout(RadioGroup1);
    grup_ = new QButtonGroup(this);
    // The order counts: showEvent takes indexes 0 and 1 as the quotation choices and 2 and 3 as
    // the order choices. KopyalaClick reads the texts, so a translated choice must still contain
    // the translated "Teklif" and "Verilen".
    for (const char* s : {"Verilen Teklif olarak kopyala", "Alınan Teklif olarak kopyala",
                          "Verilen Sipariş olarak kopyala", "Alınan Sipariş olarak kopyala"}) {
        auto* r = new QRadioButton(T(s), RadioGroup1);
        rl->addWidget(r);
        grup_->addButton(r);
        Secenekler << r;
    }
    Secenekler.first()->setChecked(true);
    ana->addWidget(RadioGroup1);
    const belgef::KopyaDugmeleri d = belgef::kopyaDugmeleri(this, ana, [this] { KopyalaClick(); });
    BitBtn1 = d.Kopyala;
    BitBtn2 = d.Iptal;
    Kopyala = d.KopyalaEylemi;
    Kapat = d.Kapat;
    acik = this;
}

TK_TekSipKopF::~TK_TekSipKopF() {
    if (acik == this) acik = nullptr;
    KopyaFormAcik = false;
}

void TK_TekSipKopF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The removal below relies on the original indexes, so it runs on the first show alone: once
    // the quotation choices are gone, index 0 is an order.
    if (gosterildi_) return;
    gosterildi_ = true;
    KopyaFormAcik = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    // the choices of the modules the user may not use go
    const bool teklif = anamenu::ModulYetkisi(QStringLiteral("TEKLIF_GOR"));
    const bool siparis = anamenu::ModulYetkisi(QStringLiteral("SIP_GOR"));
    // Counted downwards so that takeAt does not shift the indexes still to come. Without the
    // quotation right, 1 and 0 go and the two order choices remain.
    for (int i = Secenekler.size() - 1; i >= 0; --i) {
        if (i < 2 ? teklif : siparis) continue;
        QRadioButton* r = Secenekler.takeAt(i);
        grup_->removeButton(r);
        delete r;
    }
    // The choice checked by the constructor may just have been deleted. With no choice left
    // nothing is checked, and KopyalaClick returns at once.
    if (!Secenekler.isEmpty()) Secenekler.first()->setChecked(true);
}

void TK_TekSipKopF::done(int r) {
    KopyaFormAcik = false;
    TZtFormBaseF::done(r);
}

void TK_TekSipKopF::KopyalaClick() {
    QRadioButton* secili = nullptr;
    for (QRadioButton* r : Secenekler)
        if (r->isChecked()) secili = r;
    if (!secili) return;
    const bool teklifden = KopyaFormKaynagi == QLatin1String("TEKLIF");
    if (teklifden ? !D_Teklif : !D_Siparis) return;
    db::DataSet& baslik = teklifden ? static_cast<db::DataSet&>(D_Teklif->Teklif_Ds) : D_Siparis->Siparis_Ds;
    db::DataSet& satirlar = teklifden ? static_cast<db::DataSet&>(D_Teklif->TeklifHr_T) : D_Siparis->SiparisHr_T;
    db::DataSet& kurlar = teklifden ? static_cast<db::DataSet&>(D_Teklif->TekKur_T) : D_Siparis->SipKur_T;
    yapiKur(Rx_T, baslik, kBaslik);
    yapiKur(RxHr_T, satirlar, kSatir);
    yapiKur(RxKur_T, kurlar, kKur);
    {
        // The guards end with this block, so the source's controls work again before the target
        // form is prepared.
        Kontrolsuz k1(satirlar), k2(kurlar);
        Rx_T.append();
        // The header's current record is read as it stands; unlike the lines and rates it is not
        // posted first.
        TZtGenelCmp::AssignDsRecord(baslik, Rx_T, {});
        Rx_T.post();
        satirlariEkle(satirlar, RxHr_T);
        satirlariEkle(kurlar, RxKur_T);
    }
    // the choice names the target: a quotation or an order, received unless given
    const QString metin = secili->text();
    // "Alınan Sipariş olarak kopyala" has no "Verilen", so alinan is true; it has no "Teklif"
    // either, so the order branch below runs.
    const bool alinan = !metin.contains(T("Verilen"));
    {
        // Raised before the target is prepared, since TeklifDuzenle takes the copy only while it
        // is set. Bitir lowers it even if the opening throws, so a later ordinary opening is not
        // mistaken for a copy.
        KayitKopyalaniyor = true;
        struct Bitir {
            ~Bitir() { KayitKopyalaniyor = false; }
        } bitir;
        if (metin.contains(T("Teklif"))) {
            AlinanTeklif = alinan;
            // An entry form already open is prepared again in place; otherwise the main window
            // opens one.
            if (auto* f = dynamic_cast<TK_TeklifF*>(K_TeklifF); f && TeklifFormAcik) f->TeklifDuzenle();
            else if (AnaF) AnaF->TeklifGiris();
        } else {
            AlinanSiparis = alinan;
            if (auto* f = dynamic_cast<TK_SiparisF*>(K_SiparisF); f && SiparisFormAcik) f->SiparisDuzenle();
            else if (AnaF) AnaF->SiparisGiris();
        }
    }
    accept();
    // Emptied only now, because KopyaAktar reads these buffers while the target form is being
    // prepared above.
    for (TZtMemoryData* t : {&Rx_T, &RxHr_T, &RxKur_T}) t->emptyDataSet();
    Rx_T.close();
    RxKur_T.close();
}

// Leaves Baslik in insert, so the new document can still be cancelled, while the lines and rates
// are already posted into their own tables.
void TK_TekSipKopF::KopyaAktar(db::DataSet& Baslik, db::DataSet& Satirlar, db::DataSet& Kurlar) {
    if (!Satirlar.active()) Satirlar.open();
    if (!Kurlar.active()) Kurlar.open();
    Kontrolsuz k1(Satirlar), k2(Kurlar);
    Baslik.insert();
    // the new document's defaults first, then what the source had
    if (Rx_T.active() && !Rx_T.isEmpty()) TZtGenelCmp::AssignDsRecord(Rx_T, Baslik, {});
    // The table may still hold the lines of the document shown before. Emptying works on a memory
    // table; a dataset of another kind keeps its rows and gets the copy added.
    if (auto* l = dynamic_cast<TZtMemoryData*>(&Satirlar)) l->emptyDataSet();
    satirlariEkle(RxHr_T, Satirlar);
    if (auto* k = dynamic_cast<TZtMemoryData*>(&Kurlar)) k->emptyDataSet();
    satirlariEkle(RxKur_T, Kurlar);
}
