/*
 * Turns the invoice open in the entry form into a new, unsaved one of another kind. The dialog
 * first copies the header, lines and rates into its own memory tables, then inserts a new header
 * into the same dataset and writes the values back from those tables. The detour is needed because
 * the insert moves the header dataset off the source record. The side and kind travel through the
 * globals AlisTarafi and FatDurum, which are set before the form is rearranged. Line explanations
 * are read from the database by the source's key and attached to the new line keys.
 */
#include "documents/invoice/forms/K_FatKopyalaU.h"

#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/AnaF.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace faturaf;

namespace {

// The header and line columns a copy carries.
const char* const kBaslik =
    "BLCRKODU ADISOYADI UNVANI VERGI_NO VERGI_DAIRE ADRES1 IRS_TARIHI VADE ISK_KUL DIPNOP_KUL ACIKLAMA TOPLAM_ARA "
    "TOPLAM_ISK_OZ TOPLAM_ISK_ST TOPLAM_IS_ALT TOPLAM_ISKONTO TOPLAM_KDV TOPLAM_GENEL YENI KDVDH KDV_ORAN OZEL_KODU "
    "GRUBU CARIKODU CROZELKODU DVZKUL DVZBRM CRDVZKUL CRGRUBU CARIHR_ISLE STOKHR_ISLE NOT1 TOPLAM TOPLAM_DOVIZ "
    "TOPLAM_ISK_YZ ISK_ORANI CARI_ISK_KUL CARI_ISK_ORAN STOK_ISK_KUL ISK_KUL1 ISK_ORAN1 ISK_KUL2 ISK_ORAN2 ISK_KUL3 "
    "ISK_ORAN3 DVZ_HSISLE_ST DVZ_HSISLE_CR TPL_CR_ISK TPL_ISK1 TPL_ISK2 TPL_ISK3 TPL_ST_ISK IRS_NO NOT2 KPBDVZ_CR "
    "KPBDVZ_ST PAZ_KULLAN PAZ_PERSONEL PAZ_URUNTUTAR PAZ_URUNORAN PAZ_ISCORAN PAZ_ISCTUTAR DVZ_TOPLAM DVZ_TOPISK "
    "DVZ_TOPARA DVZ_TOPKDV IL1 ILCE1 TEL1 FAX";
// BLSRKODU is carried so that each copied line can still be matched with its explanations; it is
// left out when the line is written to the new invoice.
const char* const kSatir =
    "STOKKODU BLSTKODU CINSI BIRIMI BIRIM2 MIKTARI MIKTARI2 KPB_FIYAT KPB_ARATUTAR KPB_TOPTUTAR DVZ_FIYAT "
    "DVZ_ARATUTAR DVZ_TOPTUTAR DVZBRM ISK_ARATUTAR KDV_ORANI KDV_TUTAR GRUBU SERI_NO_BSL SERI_NO_BTS BIRIM_CARPAN "
    "CARI_ISK_ORAN CARI_ISK_TUTAR ISK_ORAN_1 ISK_TUTAR1 ISK_ORAN_2 ISK_TUTAR2 ISK_ORAN_3 ISK_TUTAR3 STOK_ISK_ORAN "
    "STOK_ISK_TUTAR DEPOADI DVZKUL DEPOKUL UYARI MAX_STOK MIN_STOK SONKUL_TARIHI SONKUL_UYARI SIP_EKLE SIP_MIN "
    "SIP_MAX ALTGRUBU OZEL_KODU BARKODU EKBILGI_1 EKBILGI_2 EKBILGI_3 EKBILGI_4 BLSRKODU";

// A memory table of these columns, each with the type and width of the source's.
void tabloKur(TZtMemoryData& Tablo, const char* Ad, db::DataSet& Kaynak, const char* Kolonlar) {
    // The table is closed and stripped of its fields first, so the dialog can copy more than once
    // without adding a column twice. A listed column that the source lacks is skipped without an
    // error.
    Tablo.close();
    Tablo.clearFields();
    Tablo.name = QString::fromLatin1(Ad);
    for (const QString& n : QString::fromLatin1(Kolonlar).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (db::Field* f = Kaynak.findField(n)) Tablo.addField(n, f->dataType(), f->size());
    Tablo.open();
}

// One kind the copy can take: its caption, the purchase side or not, and the value for FatDurum.
struct Tur {
    const char* Baslik;
    bool Alis;
    int Durum;
};
// The position here is the radio group's item index, so both must keep the same order. Item 2, for
// example, gives the purchase side and FatDurum 4.
const Tur kTurler[] = {{"Satış Faturası", false, 0}, {"Satıştan İade", true, 1}, {"Alış Faturası", true, 4}, {"Alıştan İade", false, 5}};

} // namespace

TK_FatKopyalaF::TK_FatKopyalaF(QWidget* owner) : TZtFormBaseF(owner), IBQuery1(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("K_FatKopyalaF"));
    IBQuery1.name = QStringLiteral("IBQuery1");
    auto* ana = new QVBoxLayout(this);
    RadioFAT = new TRadyoGrubu(this);
    RadioFAT->setObjectName(QStringLiteral("RadioFAT"));
    RadioFAT->setTitle(T(" Kopyalanma Şeklini Seçiniz "));
    QStringList ogeler;
    for (const Tur& t : kTurler) ogeler << T(t.Baslik);
    RadioFAT->SetItems(ogeler);
    RadioFAT->SetItemIndex(0);
    ana->addWidget(RadioFAT);
    auto* alt = new QHBoxLayout;
    BitBtn1 = new QPushButton(T("Kopyala"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(T("İptal"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtn2);
    ana->addLayout(alt);
    // The button and F8 both run this action, so there is a single path into the copy; closing
    // works the same way through Kapat.
    Kopyala = belgef::eylem(this, "Kopyala", "Kopyala", QKeySequence(Qt::Key_F8), nullptr, [this] { BitBtn1Click(); });
    Kapat = belgef::eylem(this, "Kapat", "İptal", QKeySequence(Qt::Key_Escape), nullptr, [this] { reject(); });
    connect(BitBtn1, &QPushButton::clicked, Kopyala, &QAction::trigger);
    connect(BitBtn2, &QPushButton::clicked, Kapat, &QAction::trigger);
}

// Cleared here as well as in done, so the flag cannot stay set when the dialog is destroyed
// without having been closed through done.
TK_FatKopyalaF::~TK_FatKopyalaF() { KopyalamaDialoguAcik = false; }

void TK_FatKopyalaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    KopyalamaDialoguAcik = true;
}

void TK_FatKopyalaF::done(int r) {
    KopyalamaDialoguAcik = false;
    TZtFormBaseF::done(r);
}

void TK_FatKopyalaF::BitBtn1Click() {
    auto* form = dynamic_cast<TK_FaturaF*>(K_FaturaF);
    TD_Fatura& m = *D_Fatura;
    db::DataSet& h = m.Fatura_Ds;
    // The copy starts from a stored record: with no invoice form, an empty dataset or an edit in
    // progress it returns silently and the dialog stays open.
    if (!form || !h.active() || h.isEmpty() || h.editing()) return;
    // 1.-3. the source's number and title, then the form set up for the new kind
    const QString no = M(h, "FATURA_NO"), eskiBaslik = form->ZTFormHeader1->Title();
    // The key, number and title are read now because the steps below replace both the current
    // record and the form's title.
    const double kaynak = F(h, "BLFTKODU").asFloat();
    // The bound turns an index of -1, no item selected, into 0, the sales invoice.
    const Tur& tur = kTurler[qBound(0, RadioFAT->ItemIndex(), 3)];
    AlisTarafi = tur.Alis;
    FatDurum = tur.Durum;
    // FatDuzenle takes no arguments, so the two globals above have to be set before it.
    form->FatDuzenle();
    // 4.-7. the source's values into the dialog's tables
    tabloKur(Fatura_T, "Fatura_T", h, kBaslik);
    // The tables are built from the open source datasets, because the type and width of each
    // column come from there.
    tabloKur(FaturaHr_T, "FaturaHr_T", m.FaturaHr_Ds, kSatir);
    tabloKur(FatKur_T, "FatKur_T", m.FatKur_Ds, "DVZBRM DVZ_ALIS DVZ_SATIS");
    form->FatButonayarla(1);
    Fatura_T.append();
    TZtGenelCmp::AssignDsRecord(h, Fatura_T, {});
    Fatura_T.post();
    for (m.FaturaHr_Ds.first(); !m.FaturaHr_Ds.eof(); m.FaturaHr_Ds.next()) {
        FaturaHr_T.append();
        TZtGenelCmp::AssignDsRecord(m.FaturaHr_Ds, FaturaHr_T, {});
        FaturaHr_T.post();
    }
    for (m.FatKur_Ds.first(); !m.FatKur_Ds.eof(); m.FatKur_Ds.next()) {
        FatKur_T.append();
        TZtGenelCmp::AssignDsRecord(m.FatKur_Ds, FatKur_T, {});
        FatKur_T.post();
    }
    // 8. a new header of the chosen kind, then the carried values
    h.insert();
    // FATURA_NO and TARIHI are not among the carried columns, so the copy does not take over the
    // source's number or date.
    TZtGenelCmp::AssignDsRecord(Fatura_T, h, {});
    // 9.-10. the lines, numbered afresh, each with its explanations
    IBQuery1.close();
    IBQuery1.setSql(QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"));
    // The key is written without exponent or decimals: 1234567 gives FAT_1234567, where the
    // default number format would give 1.23457e+06 and match nothing.
    IBQuery1.paramByName(QStringLiteral("M")).setValue(QStringLiteral("FAT_") + QString::number(kaynak, 'f', 0));
    IBQuery1.open();
    db::DataSet& l = m.FaturaHr_T;
    if (!l.active()) l.open();
    if (!m.Aciklama_T.active()) m.Aciklama_T.open();
    for (FaturaHr_T.first(); !FaturaHr_T.eof(); FaturaHr_T.next()) {
        l.append();
        // BLSRKODU is excluded so the source line's key does not overwrite the new line's own.
        TZtGenelCmp::AssignDsRecord(FaturaHr_T, l, {QStringLiteral("BLSRKODU")});
        l.post();
        const double eski = F(FaturaHr_T, "BLSRKODU").asFloat(), yeni = F(l, "BLSRKODU").asFloat();
        // The query is rewound for each line, since it holds the explanations of the whole invoice
        // in no particular order.
        for (IBQuery1.first(); !IBQuery1.eof(); IBQuery1.next()) {
            if (F(IBQuery1, "BLHRKODU").asFloat() != eski) continue;
            m.Aciklama_T.append();
            F(m.Aciklama_T, "BLHRKODU").setValue(yeni);
            F(m.Aciklama_T, "ACIKLAMA").setValue(F(IBQuery1, "ACIKLAMA").value());
            m.Aciklama_T.post();
        }
    }
    IBQuery1.close();
    // 11. the rates of the source
    if (!m.FatKur_T.active()) m.FatKur_T.open();
    // Rates already in the form's table are dropped first, so that those of the source are not
    // added beside them.
    m.FatKur_T.emptyDataSet();
    for (FatKur_T.first(); !FatKur_T.eof(); FatKur_T.next()) {
        m.FatKur_T.append();
        TZtGenelCmp::AssignDsRecord(FatKur_T, m.FatKur_T, {});
        m.FatKur_T.post();
    }
    // 12.-13. loaded; the totals and VAT rows worked out afresh
    FaturaYuklu = 1;
    // The dialog's tables are closed once their rows have been handed over; from here on the work
    // is on the form's own tables.
    for (TZtMemoryData* t : {&Fatura_T, &FaturaHr_T, &FatKur_T}) t->close();
    if (l.active() && !l.isEmpty()) l.first();
    m.FaturaDovizObjAyar();
    // Recalculated after the lines and rates are in place, because it works from them and not from
    // the carried totals alone.
    m.FaturaHareketTopla();
    belgef::kutu(no + T(" Nolu ") + eskiBaslik + T(" Kaydı ") + form->ZTFormHeader1->Title() + T(" olarak kopyalandı.") +
                     QStringLiteral("\r") + T("Şu anda kopya kayıt üzerindesiniz, düzenlemeleri yapıp kaydediniz."),
                 "Bilgi", 0x40);
    // Accepting ends in done, which clears KopyalamaDialoguAcik.
    accept();
}
