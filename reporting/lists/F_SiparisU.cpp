/*
 * Sets up the list of orders by handing the general document list TBelgeDokumF a definition with
 * the order's table, key, captions, shared variables and columns. Filtering and display are left
 * to that class; the only addition here is an action that opens the import form.
 */
#include "reporting/lists/F_SiparisU.h"

#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

TF_SiparisF* F_SiparisF = nullptr;

namespace {
const TBelgeDokumTanimi& siparisTanimi() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The values are matched by position: two swapped strings would still compile and
    // put a caption where a field name belongs.
    static const TBelgeDokumTanimi t{
        "SIPARIS", "BLSPKODU", "ESKI_SIPARIS", "Sipariş Dökümü", "Eski Siparişler", 5, "EditBLSPKODU", "Bil.Sip.Kodu",
        "Sip.Grubu", "EditSIPNO", "Sipariş No", "SIPARIS_NO", "RadioSIPTUR", " Sipariş Türü ", " Sipariş Durumu ",
        "Siparişte", " Sipariş Tarihi ", "DateTESTR", " Sipariş Teslim Tarihi ", "TES_TARIHI", " KPB Sipariş Tutarı ",
        " Döviz Sipariş Tutarı ", "Siparişi Aç", "Sipariş İrsaliyelendir", "DSiparis.lrb", "TK_SiparisF",
        "TK_SiparisFatF", "TK_SiparisIrsF", &SiparisListeTipi, &SiparisListesiAcik, &EskiSiparisSecimi, &AlinanSiparis,
        &AcilacakSiparisKodu, &ComboSiparisGrupAktar, &TAnaF::SiparisGiris,
        {{"GELEN_GIDEN2", "Verl./Aln."},   {"FATURALANDI_C", "Sipariş Durumu"}, {"CARIKODU", "Cari Kodu"},
         {"UNVANI", "Ticari Ünvanı"},      {"ADISOYADI", "Yetkilisi"},          {"IL1", "İli"},
         {"ILCE1", "İlçesi"},              {"SIPARIS_NO", "Sipariş No"},        {"TARIHI", "Sipariş Tarihi"},
         {"TES_TARIHI", "Teslim Trh."},    {"VADESI", "Vadesi"},                {"TOPLAM_GENEL", "Genel Toplam"},
         {"ACIKLAMA", "Açıklama"},         {"TOPLAM_KDV", "KDV Tutarı"},        {"TOPLAM_ARA", "KDV siz Toplam"},
         {"TOPLAM_DOVIZ", "Döviz Tutarı"}, {"DVZ_TOPKDV", "Dvz.Kdv Tutarı"},    {"DVZ_TOPARA", "Dvz.Kdv siz Tut."},
         {"DVZBRM", "Simge"},              {"DVZKUL2", "Dvz.Kul."},             {"KPBDVZ2", "İşlem"},
         {"GRUBU", "Grubu"},               {"VERGI_DAIRE", "Vergi Daire"},      {"VERGI_NO", "Vergi No"},
         {"OZEL_KODU", "Özel Kodu"},       {"KAYDEDEN", "Kaydeden"},            {"DUZENLEYEN", "Düzenleyen"},
         {"ONAY_KODU", "Onay Kodu"}}};
    return t;
}
} // namespace

// Takes the search dataset and its source from D_Siparis, which must therefore exist before the
// form is created.
TF_SiparisF::TF_SiparisF(QWidget* owner)
    : TBelgeDokumF(QStringLiteral("F_SiparisF"), siparisTanimi(), D_Siparis->Siparis_Ara_Ds, &D_Siparis->Siparis_Ara_S,
                   owner) {
    F_SiparisF = this;
    // the handheld-terminal import; the list is not filtered again after it
    VeriAl = eylem("VeriAl", "Veri Al", {}, [] { anamenu::FormuAc(QStringLiteral("TK_SipVeriAlF")); });
    VeriAl->setToolTip(ZtGenel1 ? ZtGenel1->_(QStringLiteral("El Terminalinden Veri Al"))
                                : QStringLiteral("El Terminalinden Veri Al"));
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QStringLiteral("SpeedVeriAl"));
    // The button takes its text, tooltip and enabled state from the action.
    b->setDefaultAction(VeriAl);
    ToolBar1->addWidget(b);
    // Tests the same form name that the action opens, so the two have to be changed together.
    EylemKosullari[VeriAl] = [] { return anamenu::Kayitli(QStringLiteral("TK_SipVeriAlF")); };
    FormHazirla();
}

TF_SiparisF::~TF_SiparisF() {
    // If a newer form has taken over the pointer, closing the older one leaves it alone.
    if (F_SiparisF == this) F_SiparisF = nullptr;
}
