/*
 * Runs the list window of old delivery slips: it turns the filter tabs into one NAKLIYE query,
 * shows the rows with a totals grid below, and starts invoicing, dispatch documents and printing
 * from the same rows. listeSql builds the conditions, FiltreUygula passes them first to
 * AltToplamAl2 for the totals and then to the list query, which belongs to D_Nakliye and not to
 * the form. Commands hand their choice to other forms through globals that have to be set before
 * the call. Printing first asks for a dispatch document, which is linked to the slips listed, and
 * the detailed report is then fed from RxTopluTasima.
 */
#include "service/nakliye/forms/F_NakliyeU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"

#include "accessories/ZTOzelAlan.h"
#include "company/BelgeAktarimi.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/K_NakliyeU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// Set while an instance exists, from constructor to destructor, whereas F_NakliyeF is set when the
// window is first shown in GosterIlk. The destructor clears both, and just when they still point
// to the form being destroyed, so a newer instance keeps its pointer.
TF_NakliyeF* F_NakliyeListesi = nullptr;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Falls back to the untranslated text when ZtGenel1 is null, so the form can be built without it.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }
double S(db::DataSet& d, const char* n) { return F(d, n).asFloat(); }
// Sets the object name and returns the widget, so creation and naming fit in one expression. The
// name matters beyond styling: FormStorage1 refers to the two check boxes by it, as in
// "CheckDETAY.checked", so a renamed box loses its stored state.
template <class W>
W* adli(W* w, const char* ad) {
    w->setObjectName(QLatin1String(ad));
    return w;
}
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
const QColor kFaturali{0xDC, 0xE4, 0x34}, kToplamSatiri{0xEA, 0xF0, 0xFB};
// Used twice, to create the fields of AltToplam_T in tabloKur and to set their display format in
// GosterIlk, so a name added here gets both.
const char* const kAltAlanlar[] = {"GENEL_TPL", "HAVALE_TPL", "ALICIDAN", "PESIN_ODENEN", "ODENEN_TUTAR"};
// The slip columns of the report rows, in table order; from BLNKKODU to
// CARIHRK_ISLE they are masked on the follow-up rows of a slip.
const char* const kFisKolonlari[] = {
    "BLNKKODU",      "FIS_NO",        "BLCHKODU1",     "BLCHKODU2",     "TARIHI",        "SAATI",
    "ALC_BLCRKODU",  "ALC_ADISOYADI", "ALC_UNVANI",    "ALC_VERGI_DR",  "ALC_VERGI_NO",  "ALC_ADRES",
    "ALC_CARIKODU",  "ALC_CROZELKODU", "ALC_GRUBU",    "ALC_ALTGRUBU",  "GON_BLCRKODU",  "GON_ADISOYADI",
    "GON_UNVANI",    "GON_VERGI_DR",  "GON_VERGI_NO",  "GON_ADRES",     "GON_CARIKODU",  "GON_CROZELKODU",
    "GON_GRUBU",     "GON_ALTGRUBU",  "ACIKLAMA",      "OZEL_KODU",     "GRUBU",         "SOFOR",
    "HAT",           "NOKTA",         "GON_ALAN",      "NAK_UCRETI",    "ODENEN_TUTAR",  "HAVALE_TUTARI",
    "ODEME_YAPT",    "ISL_TURU",      "PLAKA",         "KAYDEDEN",      "DUZENLEYEN",    "ONAY_KODU",
    "ALC_ILI",       "ALC_ILCESI",    "GON_ILI",       "GON_ILCESI",    "FIS_DRM",       "NAKIL",
    "KASA_ADI",      "BANKA_ADI",     "ACIKLAMA_2",    "CARIHRK_ISLE"};
} // namespace

// The build order matters: tabloKur creates the fields before Toplam_T is handed to the frame and
// the grids, the filter controls exist before the signals that use them are connected, and
// FormStorage1 gets its property list before FormHazirla runs.
TF_NakliyeF::TF_NakliyeF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_NakliyeF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Toplam_S(&Toplam_T), hrk_(D_Genel->Lumora_DB) {
    F_NakliyeListesi = this;
    IBQuery1.name = QStringLiteral("IBQuery1");
    hrk_.name = QStringLiteral("Hrk_Q");
    hrk_.setSql({QStringLiteral("SELECT * FROM NAK_HR"), QStringLiteral("WHERE BLNKKODU = :BLNKKODU")});
    tabloKur();
    KayitBilgisiVar = true;
    // The list query lives in the data module and outlives the form. This is why the destructor
    // closes it explicitly, and why the invoicing and dispatch code can reach the listed slips
    // through D_Nakliye.
    TZtAdQuery& q = D_Nakliye->NakAra_Ds;
    ListeSorgusuAta(&q);
    ToplamTablosu = &Toplam_T;
    AnaTablolar = {QStringLiteral("NAKLIYE")};
    AlanSql = QStringLiteral("SELECT * FROM NAKLIYE");
    SayimTablosu = QStringLiteral("NAKLIYE");
    SayimAnahtari = QStringLiteral("BLNKKODU");
    ZTFormHeader1->SetTitle(T("Eski Tesellüm Fişleri"));

    QWidget* f1 = Sekme("TabSheet1", "Filtre 1");
    EditBLNKKODU1 = SayiEdit(f1, "EditBLNKKODU1");
    EditBLNKKODU2 = SayiEdit(f1, "EditBLNKKODU2");
    Satir(f1, "Bil.Fiş Kodu", EditBLNKKODU1, EditBLNKKODU2);
    EditARACI1 = SayiEdit(f1, "EditARACI1");
    EditARACI2 = SayiEdit(f1, "EditARACI2");
    Satir(f1, "Aracı Bil.Kod", EditARACI1, EditARACI2);
    EditGON_CARIKODU = MetinEdit(f1, "EditGON_CARIKODU");
    Satir(f1, "G.Cari Kodu", EditGON_CARIKODU);
    EditALC_CARIKODU = MetinEdit(f1, "EditALC_CARIKODU");
    Satir(f1, "A.Cari Kodu", EditALC_CARIKODU);
    EditGON_ADISOYADI = MetinEdit(f1, "EditGON_ADISOYADI");
    Satir(f1, "G. Yetkili", EditGON_ADISOYADI);
    EditALC_ADISOYADI = MetinEdit(f1, "EditALC_ADISOYADI");
    Satir(f1, "A. Yetkili", EditALC_ADISOYADI);
    EditGON_UNVANI = MetinEdit(f1, "EditGON_UNVANI");
    Satir(f1, "G. Unvanı", EditGON_UNVANI);
    EditALC_UNVANI = MetinEdit(f1, "EditALC_UNVANI");
    Satir(f1, "A. Unvanı", EditALC_UNVANI);
    EditFIS_NO = MetinEdit(f1, "EditFIS_NO");
    Satir(f1, "Fiş No", EditFIS_NO);
    EditOZEL_KODU = MetinEdit(f1, "EditOZEL_KODU");
    Satir(f1, "Özel Kodu", EditOZEL_KODU);
    ComboHAT = ComboYap(f1, "ComboHAT");
    Satir(f1, "Hat", ComboHAT);
    ComboNOKTA = ComboYap(f1, "ComboNOKTA");
    Satir(f1, "Nokta", ComboNOKTA);
    EditSOFOR = MetinEdit(f1, "EditSOFOR");
    BtnSofor = adli(new QPushButton(QStringLiteral("..."), f1), "BtnSofor");
    BtnAraci = adli(new QPushButton(T("Aracı Şoför Bul"), f1), "BtnAraci");
    {
        auto* w = new QWidget(f1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EditSOFOR, 1);
        h->addWidget(BtnSofor);
        h->addWidget(BtnAraci);
        Satir(f1, "Şoför", w);
    }
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Fiş Grubu", ComboGRUBU);

    QWidget* f2 = Sekme("TabSheet2", "Filtre 2");
    ComboDOVIZ = ComboYap(f2, "ComboDOVIZ");
    // Created by hand instead of through Satir because the label itself is needed for
    // DovizKontrolleri, where it stands beside its combo box.
    auto* labelDoviz = new QLabel(T("Döviz Brm."), f2);
    if (auto* l = qobject_cast<QFormLayout*>(f2->layout())) l->addRow(labelDoviz, ComboDOVIZ);
    CheckDVZHSISLE = Kutu(f2, "CheckDVZHSISLE", "Döviz hesabına işlenenler", false);
    Satir(f2, "", CheckDVZHSISLE);
    // Here "all" is index 0, unlike the three radio groups further down, where it is index 2.
    // listeSql tests 1 and 2, so index 0 adds no condition.
    RadioKPBDVZ = Radyo(f2, "RadioKPBDVZ", " Hareketin Türü ",
                        {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    Satir(f2, "", RadioKPBDVZ);
    DovizKontrolleri << labelDoviz << ComboDOVIZ << CheckDVZHSISLE << RadioKPBDVZ;
    ComboFISDRM = ComboYap(f2, "ComboFISDRM");
    // The entries are stored translated, and listeSql compares the chosen text with the same
    // T(...) calls. Both places have to use the same source strings, otherwise the choice silently
    // adds no condition. The leading blank entry stands for no filter.
    ComboFISDRM->addItems({QStringLiteral(" "), T("Geldi"), T("Gelmedi")});
    Satir(f2, "Fiş Durumu", ComboFISDRM);
    ComboNAKIL = ComboYap(f2, "ComboNAKIL");
    ComboNAKIL->addItems({QStringLiteral(" "), T("Gönderildi"), T("Gönderilmedi")});
    Satir(f2, "Nakil Durumu", ComboNAKIL);
    EditPLAKA = MetinEdit(f2, "EditPLAKA");
    BtnPlaka = adli(new QPushButton(QStringLiteral("..."), f2), "BtnPlaka");
    {
        auto* w = new QWidget(f2);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EditPLAKA, 1);
        h->addWidget(BtnPlaka);
        Satir(f2, "Plaka", w);
    }
    // The order of the items is part of the logic, here and in the next two groups: listeSql reads
    // index 0 and 1 as conditions, while the starting index 2 adds none. FaturalandirExecute also
    // sets RadioFATURA to 1 by number.
    RadioUCRET = Radyo(f2, "RadioUCRET", " Ücret ", {U("Alıcıdan"), U("Gönderenden"), U("Hepsi")}, 2);
    Satir(f2, "", RadioUCRET);
    RadioODEME = Radyo(f2, "RadioODEME", " Ödeme ", {U("Yaptı"), U("Yapmadı"), U("Hepsi")}, 2);
    Satir(f2, "", RadioODEME);
    RadioFATURA = Radyo(f2, "RadioFATURA", "Fatura Durumu", {U("Faturalandı"), U("Faturalanmadı"), U("Hepsi")}, 2);
    Satir(f2, "", RadioFATURA);

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    DateTARIHI1 = TarihEdit(ar, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(ar, "DateTARIHI2");
    AralikKutusu(ar, "GroupBoxTARIH", " Fiş Tarihi ", DateTARIHI1, DateTARIHI2);
    RxNAKUCR1 = TutarEdit(ar, "RxNAKUCR1", false);
    RxNAKUCR2 = TutarEdit(ar, "RxNAKUCR2", false);
    AralikKutusu(ar, "GroupBoxNAKUCR", " Nakliye Ücreti ", RxNAKUCR1, RxNAKUCR2);
    RxHAVALE1 = TutarEdit(ar, "RxHAVALE1", false);
    RxHAVALE2 = TutarEdit(ar, "RxHAVALE2", false);
    AralikKutusu(ar, "GroupBoxHAVALE", " Havale Ücreti ", RxHAVALE1, RxHAVALE2);
    RxDVZTOP1 = TutarEdit(ar, "RxDVZTOP1", true);
    RxDVZTOP2 = TutarEdit(ar, "RxDVZTOP2", true);
    DovizKontrolleri << AralikKutusu(ar, "GroupBoxDVZTOP", "Dvz.Toplam Nakliye Ücreti", RxDVZTOP1, RxDVZTOP2);

    QWidget* tt = Sekme("TabSheetTT", "T.T.İrsaliyesi");
    EditIRSNO = MetinEdit(tt, "EditIRSNO");
    Satir(tt, "İrsaliye No", EditIRSNO);
    EditIRSTANIM = MetinEdit(tt, "EditIRSTANIM");
    Satir(tt, "Tanımı", EditIRSTANIM);
    EditIRSPLAKA = MetinEdit(tt, "EditIRSPLAKA");
    Satir(tt, "Plaka No", EditIRSPLAKA);
    EditIRSVDNO = MetinEdit(tt, "EditIRSVDNO");
    Satir(tt, "V.D. No", EditIRSVDNO);
    DateDUZENLEME1 = TarihEdit(tt, "DateDUZENLEME1");
    DateDUZENLEME2 = TarihEdit(tt, "DateDUZENLEME2");
    AralikKutusu(tt, "GroupBoxDUZENLEME", " Düzenleme Tarihi", DateDUZENLEME1, DateDUZENLEME2);
    DateSEVK1 = TarihEdit(tt, "DateSEVK1");
    DateSEVK2 = TarihEdit(tt, "DateSEVK2");
    AralikKutusu(tt, "GroupBoxSEVK", " Sevk Tarihi", DateSEVK1, DateSEVK2);

    QWidget* oz = Sekme("TabSheetOzel", "Özel Alanlar");
    ZTOzelAlan1 = adli(new TZTOzelAlan(oz), "ZTOzelAlan1");
    ZTOzelAlan1->OzelAlanTipi = aotFiltre;
    Satir(oz, "", ZTOzelAlan1);

    QWidget* ab = Sekme("TabSheetALTBILGI", "Alt Bilgi");
    MemoALTBILGI = adli(new QPlainTextEdit(ab), "MemoALTBILGI");
    Satir(ab, "Tesellüm Fişi İçin Alt Bilgi Notu", MemoALTBILGI);
    // at most 300 characters
    connect(MemoALTBILGI, &QPlainTextEdit::textChanged, this, [this] {
        // The limit matches the 300 characters of ALT_BILGI in AltToplam_T. The signal blocker is
        // needed because setPlainText emits textChanged again; the cursor goes to the end since
        // replacing the text resets it. Text pasted at 320 characters keeps its first 300.
        const QString t = MemoALTBILGI->toPlainText();
        if (t.size() <= 300) return;
        const QSignalBlocker b(MemoALTBILGI);
        MemoALTBILGI->setPlainText(t.left(300));
        MemoALTBILGI->moveCursor(QTextCursor::End);
    });

    CheckHAVALEDUS = adli(new QCheckBox(T("Alt toplamlarda, havale ücretini nakliye ücretinden düş"), Panel1),
                          "CheckHAVALEDUS");
    CheckDETAY = adli(new QCheckBox(T("Detayları Gizle"), Panel1), "CheckDETAY");
    BtnFaturalandir = adli(new QPushButton(T("Filtrelenmiş kayıtları Faturalandır"), Panel1), "BtnFaturalandir");
    BtnFaturalandir->setAutoDefault(false);
    if (auto* l = qobject_cast<QVBoxLayout*>(Panel1->layout())) {
        l->addWidget(CheckHAVALEDUS);
        l->addWidget(CheckDETAY);
        l->addWidget(BtnFaturalandir);
    }

    ZTRXDBGrid1->SetDataSource(&D_Nakliye->NakAra_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},          {"DUZENLEYEN", "Düzenleyen"},       {"ONAY_KODU", "Onay Kodu"},
              {"GON_CARIKODU", "G.Cari Kodu"},   {"GON_UNVANI", "G.Unvanı"},         {"GON_ADISOYADI", "G.Yetkili"},
              {"FIS_NO", "Fiş No"},              {"HAT", "Hat"},                     {"NOKTA", "Nokta"},
              {"OZEL_KODU", "Özel Kodu"},        {"TARIHI", "Fiş Tarihi"},           {"NAK_UCRETI", "Nakliye Ücreti"},
              {"ISK_TUT", "İskonto"},            {"TOPL_NAKUCR", "Topl.Nak.Ücr."},   {"HAVALE_TUTARI", "Havale Ücreti"},
              {"ODENEN_TUTAR", "Ödenen Tutar"},  {"DVZKUL_STR", "Dvz.Kul."},         {"DVZ_HSISLE_STR", "Hesap"},
              {"DVZ_NAKUCR", "Dvz.Nak.Ücr."},    {"DVZ_ISK", "Dvz.İsk."},            {"DVZ_GENELTOP", "Dvz.Top.Nak.Ücr."},
              {"DVZ_HAVALE", "Dvz.Havale"},      {"KPBDVZ_STR", "İşlem"},            {"ODENEN_TUTAR_DVZ", "Dvz.Ödenen"},
              {"KPBDVZ2_STR", "Ödeme İşlem"},    {"DVZBRM", "Dvz.Birimi"},           {"GON_ALAN2", "Ücret Kimden"},
              {"ALC_CARIKODU", "A.Cari Kodu"},   {"ALC_UNVANI", "A.Unvanı"},         {"ALC_ADISOYADI", "A.Yetkili"},
              {"ALC_VERGI_DR", "A.Vergi Dr."},   {"ALC_VERGI_NO", "A.Vergi No"},     {"GRUBU", "Fiş Grubu"},
              {"SOFOR", "Şoför"},                {"PLAKA", "Plakası"},               {"FIS_DRM2", "Fiş Geldimi? F9"},
              {"NAKIL2", "Gönderildi mi? F9"},   {"BLNKKODU", "Bil.Kodu"},           {"FATURALANDI_STR", "Faturalandı"}});
    for (const char* a : {"DVZKUL_STR", "DVZ_HSISLE_STR", "DVZ_NAKUCR", "DVZ_ISK", "DVZ_GENELTOP", "DVZ_HAVALE",
                          "KPBDVZ_STR", "ODENEN_TUTAR_DVZ", "KPBDVZ2_STR", "DVZBRM"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    // The order of the tests decides: an invoiced slip, with BLFTKODU above 0, takes the invoice
    // colour whoever pays. Only the others are told apart by payer, yellow when GON_ALAN is "1"
    // and green for any other value.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        if (s.AsFloat("BLFTKODU") > 0) return kFaturali;
        return s.AsString("GON_ALAN") == QLatin1String("1") ? liste::RenkSari : liste::RenkYesil;
    });

    ZTRXDBGrid2 = adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"},
                           {"NAK_UCRETI", "Nakliye Ücreti"},
                           {"ISK_TUT", "İskonto"},
                           {"TOPL_NAKUCR", "Topl.Nakl.Ücr."},
                           {"HAVALE_UCRETI", "Havale Ücreti"},
                           {"ODEME", "Ödenen Ücret"},
                           {"COUNT", "Kayıt Sayısı"},
                           {"PARABIRIMI", "Para Brm."},
                           {"MIKTAR_TOPLAM", "Toplam Miktar"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("PARABIRIMI")).TitleFontColor = kOlive;
    // Compares with the untranslated text on purpose, because AltToplamAl2 stores "Toplamlar"
    // through U and not through T. Translating one side alone would lose the highlight.
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) {
        return s.AsString("HESAP") == U("Toplamlar") ? liste::RenkSari : kToplamSatiri;
    });
    Splitter1->addWidget(ZTRXDBGrid2);
    DovizGridleri = {ZTRXDBGrid1, ZTRXDBGrid2};
    connect(CheckDETAY, &QCheckBox::toggled, this, [this](bool on) { ZTRXDBGrid2->setVisible(!on); });

    // the list's own actions beside the frame's
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                  QStringLiteral("KartAc"), QStringLiteral("Onay"), QStringLiteral("Kapat")});
    KartAc->setText(T("Fişi Aç"));
    CrArama = eylem("CrArama", "Cari bul (F5)", QKeySequence(Qt::Key_F5), [this] { cariAra(EditGON_CARIKODU); });
    CrArama2 = eylem("CrArama2", "Cari bul (F6)", QKeySequence(Qt::Key_F6), [this] { cariAra(EditALC_CARIKODU); });
    DBDegistir = eylem("DBDegistir", "Durum Değiştir", QKeySequence(Qt::Key_F9), [this] { DBDegistirExecute(); });
    Fatura = eylem("Fatura", "Faturayı Aç", {}, [this] { FaturaExecute(); });
    YazTT = eylem("YazTT", "Toplu Taşıma İrsaliyesi Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { Yazdir(0); });
    OnIzleme = eylem("OnIzleme", "Toplu Taşıma İrsaliyesi Önizleme", QKeySequence(Qt::Key_F4), [this] { Yazdir(1); });
    ListedenSec = eylem("ListedenSec", "Listeden Seç", {}, [this] { Yazdir(2); });
    Ayarlar = eylem("Ayarlar", "Ayarlar", {}, [this] { Yazdir(3); });
    // CariAra is a replaceable function that may be unset. The two search actions depend on it
    // being there, and cariAra tests it again before the call.
    EylemKosullari[CrArama] = [] { return bool(liste::secimler().CariAra); };
    EylemKosullari[CrArama2] = [] { return bool(liste::secimler().CariAra); };
    // Finds the toolbar action that carries the close button so the two new buttons go in front of
    // it. If it is not found, kapat stays null and Qt appends the buttons at the end.
    QAction* kapat = nullptr;
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == SpeedKapat) kapat = a;
    SpeedFatura = adli(new QToolButton(ToolBar1), "SpeedFatura");
    SpeedFatura->setDefaultAction(Fatura);
    ToolBar1->insertWidget(kapat, SpeedFatura);
    SpeedYazdirTT = adli(new QToolButton(ToolBar1), "actYazdir");
    SpeedYazdirTT->setText(T("Yazdır"));
    SpeedYazdirTT->setPopupMode(QToolButton::InstantPopup);
    auto* menu = adli(new QMenu(SpeedYazdirTT), "PopupYazdir");
    for (QAction* a : {YazTT, OnIzleme, ListedenSec}) menu->addAction(a);
    menu->addSeparator();
    menu->addAction(Ayarlar);
    SpeedYazdirTT->setMenu(menu);
    ToolBar1->insertWidget(kapat, SpeedYazdirTT);
    connect(BtnFaturalandir, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            FaturalandirExecute();
            return true;
        });
    });
    // Runs a button's work inside runAtBoundary, so an exception from a search or a query is not
    // thrown straight into Qt's signal delivery. The function is moved into the connection, which
    // keeps it alive after the constructor returns.
    const auto sinirda = [this](QPushButton* b, std::function<void()> is) {
        connect(b, &QPushButton::clicked, this, [is = std::move(is)] {
            platform::runAtBoundary([&] {
                is();
                return true;
            });
        });
    };
    sinirda(BtnSofor, [this] { soforAra(false); });
    sinirda(BtnPlaka, [this] { soforAra(true); });
    sinirda(BtnAraci, [this] { araciAra(); });
    // the points follow the line chosen
    connect(ComboHAT, &QComboBox::currentTextChanged, this, [this](const QString& hat) {
        if (hat.trimmed().isEmpty()) return;
        const QString eski = ComboNOKTA->currentText();
        ComboNoktaAktar(hat, *ComboNOKTA);
        ComboNOKTA->setEditText(eski.isEmpty() ? QStringLiteral(" ") : eski);
    });

    panelKur();
    // the two boxes are kept between openings
    FormStorage1 = adli(new TZtFormStorage(this), "FormStorage1");
    FormStorage1->StoredProps << QStringLiteral("CheckHAVALEDUS.checked") << QStringLiteral("CheckDETAY.checked");
    FormHazirla();
    // the custom-field filters of the slips
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &D_Nakliye->NakAra_S, QStringLiteral("NAKLIYE"),
                          QStringList{QStringLiteral("TOPLUTASIMA")}, false);
}

// Detaches the grids before the queries they display are closed. The test of D_Nakliye allows for
// the data module being gone already.
TF_NakliyeF::~TF_NakliyeF() {
    GridleriBirak();
    hrk_.close();
    if (F_NakliyeF == this) F_NakliyeF = nullptr;
    if (F_NakliyeListesi == this) F_NakliyeListesi = nullptr;
    NakliyeListesiAcik = false;
    if (D_Nakliye) D_Nakliye->NakAra_Ds.close();
}

// Defines the three in-memory tables by hand: Toplam_T for the totals grid, AltToplam_T for the
// report footer and RxTopluTasima for the detailed report. The field names are a contract with the
// code that fills them, since the values are set by name.
void TF_NakliyeF::tabloKur() {
    using db::FieldType;
    Toplam_T.name = QStringLiteral("Toplam_T");
    Toplam_T.addField(QStringLiteral("HESAP"), FieldType::String, 20);
    for (const char* a : {"NAK_UCRETI", "HAVALE_UCRETI", "ODEME", "COUNT", "ISK_TUT", "TOPL_NAKUCR", "MIKTAR_TOPLAM",
                          "ARACI_BEDELI_TOPLAM"})
        Toplam_T.addField(QLatin1String(a), FieldType::Float);
    Toplam_T.addField(QStringLiteral("PARABIRIMI"), FieldType::String, 20);
    Toplam_T.addField(QStringLiteral("DVZ_HSISLE"), FieldType::String, 1);
    Toplam_T.addField(QStringLiteral("SIRA"), FieldType::Integer);
    Toplam_T.addField(QStringLiteral("HS"), FieldType::String, 1);
    Toplam_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"NAK_UCRETI", "HAVALE_UCRETI", "ARACI_BEDELI_TOPLAM", "ODEME"}) F(d, a).setValue(0.0);
    };

    AltToplam_T.name = QStringLiteral("AltToplam_T");
    for (const char* a : kAltAlanlar) AltToplam_T.addField(QLatin1String(a), FieldType::Float);
    AltToplam_T.addField(QStringLiteral("ALT_BILGI"), FieldType::String, 300);
    AltToplam_T.open();

    RxTopluTasima.name = QStringLiteral("RxTopluTasima");
    // the slip's columns with the types of NAKLIYE
    db::MemDataSet alanlar;
    // Derives the type from the column name: names beginning with BL, names ending in BLCRKODU and
    // the three amounts become numbers, TARIHI a date and SAATI a time. The rest are texts of 100
    // characters, or 250 for addresses and descriptions. ALC_BLCRKODU is thus a number and
    // GON_ADRES a text of 250. A new numeric column outside these patterns would turn into text
    // unless it is added to the test.
    for (const char* a : kFisKolonlari) {
        const QString ad = QLatin1String(a);
        FieldType t = FieldType::String;
        int boy = 100;
        if (ad.startsWith(QLatin1String("BL")) || ad.endsWith(QLatin1String("BLCRKODU")) || ad == "NAK_UCRETI" ||
            ad == "ODENEN_TUTAR" || ad == "HAVALE_TUTARI")
            t = FieldType::Float;
        else if (ad == "TARIHI")
            t = FieldType::Date;
        else if (ad == "SAATI")
            t = FieldType::Time;
        else if (ad.endsWith(QLatin1String("ADRES")) || ad.startsWith(QLatin1String("ACIKLAMA")))
            boy = 250;
        RxTopluTasima.addField(ad, t, t == FieldType::String ? boy : 0);
    }
    RxTopluTasima.addField(QStringLiteral("BLNK_HRKODU"), FieldType::Float);
    // A second copy of the slip code, taken from the goods line. It keeps the link to the slip on
    // follow-up rows, where BLNKKODU itself is cleared.
    RxTopluTasima.addField(QStringLiteral("BLNKKODU1"), FieldType::Float);
    RxTopluTasima.addField(QStringLiteral("CINSI"), FieldType::String, 250);
    RxTopluTasima.addField(QStringLiteral("BIRIMI"), FieldType::String, 15);
    for (const char* a : {"MIKTARI", "KILO", "ALICIDANODENEN", "GONDERENDENODENEN", "TOPL_NAKUCR", "ISK_TUT"})
        RxTopluTasima.addField(QLatin1String(a), FieldType::Float);
    RxTopluTasima.addField(QStringLiteral("IRSALIYE_NO"), FieldType::String, 30);
    RxTopluTasima.addField(QStringLiteral("DUZENLEME_TAR"), FieldType::Date);
    RxTopluTasima.addField(QStringLiteral("IRSALIYE_TANIMI"), FieldType::String, 150);
    RxTopluTasima.addField(QStringLiteral("NAVLUNCU_UCRETI"), FieldType::Float);
    RxTopluTasima.addField(QStringLiteral("VD_NO"), FieldType::String, 30);
}

// Builds the hidden dispatch panel that IrsaliyeBilgiGir later shows in a frame of its own. Its
// fields are bound to Irsaliye_S and write straight into the open record, except the document
// number: EditIRSALIYE_NO is a plain edit because it also serves as the search key, and
// IrsaliyeKaydet copies it to the record.
void TF_NakliyeF::panelKur() {
    TD_Nakliye& m = *D_Nakliye;
    PanelIRSALIYE = adli(new QWidget(this), "PanelIRSALIYE");
    PanelIRSALIYE->hide();
    PanelIRSALIYE->resize(460, 260);
    auto* v = new QVBoxLayout(PanelIRSALIYE);
    auto* g = new QFormLayout;
    v->addLayout(g);
    EditIRSALIYE_NO = adli(new QLineEdit(PanelIRSALIYE), "EditIRSALIYE_NO");
    BtnIrsBul = adli(new QPushButton(QStringLiteral("..."), PanelIRSALIYE), "BtnIrsBul");
    // In a dialog an auto-default button is pressed by Enter. Turning that off, here and for the
    // two buttons below, leaves Enter in the number field to its own returnPressed, which starts
    // the search.
    BtnIrsBul->setAutoDefault(false);
    auto* no = new QHBoxLayout;
    no->addWidget(EditIRSALIYE_NO, 1);
    no->addWidget(BtnIrsBul);
    g->addRow(T("İrsaliye No"), no);
    // Works for the different data-aware controls because the parameter is generic, and returns
    // the same type it received, so the result can be assigned to the member without a cast.
    const auto bagla = [&](auto* w, const char* ad, const char* alan) {
        w->setObjectName(QLatin1String(ad));
        w->SetDataSource(&m.Irsaliye_S);
        w->SetDataField(QLatin1String(alan));
        return w;
    };
    DBEditIRSALIYE_TANIMI = bagla(new TsDBEdit(PanelIRSALIYE), "DBEditIRSALIYE_TANIMI", "IRSALIYE_TANIMI");
    DBDateDUZENLEME_TAR = bagla(new TsDBDateEdit(PanelIRSALIYE), "DBDateDUZENLEME_TAR", "DUZENLEME_TAR");
    DBDateSEVK_TARIHI = bagla(new TsDBDateEdit(PanelIRSALIYE), "DBDateSEVK_TARIHI", "SEVK_TARIHI");
    RxNAVLUNCU_UCRETI = bagla(new TJvDBCalcEdit(PanelIRSALIYE), "RxNAVLUNCU_UCRETI", "NAVLUNCU_UCRETI");
    DBEditPLAKA_NO = bagla(new TsDBEdit(PanelIRSALIYE), "DBEditPLAKA_NO", "PLAKA_NO");
    DBEditVD_NO = bagla(new TsDBEdit(PanelIRSALIYE), "DBEditVD_NO", "VD_NO");
    g->addRow(T("İrsaliye Tanımı"), DBEditIRSALIYE_TANIMI);
    g->addRow(T("Düzenleme Tarihi"), DBDateDUZENLEME_TAR);
    g->addRow(T("Sevk Tarihi"), DBDateSEVK_TARIHI);
    g->addRow(T("Navluncu Ücreti"), RxNAVLUNCU_UCRETI);
    g->addRow(T("Plaka No"), DBEditPLAKA_NO);
    g->addRow(T("V.D. No"), DBEditVD_NO);
    auto* b = new QHBoxLayout;
    BtnIrsTamam = adli(new QPushButton(T("Tamam"), PanelIRSALIYE), "BtnIrsTamam");
    BtnIrsIptal = adli(new QPushButton(T("İptal"), PanelIRSALIYE), "BtnIrsIptal");
    for (QPushButton* d : {BtnIrsTamam, BtnIrsIptal}) {
        d->setAutoDefault(false);
        b->addWidget(d);
    }
    v->addLayout(b);
    const auto sinirda = [this](QObject* o, auto sinyal, std::function<void()> is) {
        // The sender comes in as a plain QObject, while connect needs the class that owns the
        // signal. That class is taken from the type of the member pointer, which lets one helper
        // serve both buttons and line edits. It relies on a QtPrivate template, so look here first
        // if a Qt upgrade breaks the build.
        connect(static_cast<typename QtPrivate::FunctionPointer<decltype(sinyal)>::Object*>(o), sinyal, this,
                [is = std::move(is)] {
                    platform::runAtBoundary([&] {
                        is();
                        return true;
                    });
                });
    };
    sinirda(BtnIrsBul, &QPushButton::clicked, [this] { IrsaliyeBul(); });
    sinirda(EditIRSALIYE_NO, &QLineEdit::returnPressed, [this] { IrsaliyeBul(); });
    // The frame closes only when IrsaliyeKaydet returns true. If saving throws, close is not
    // reached and the panel stays open with the input. window() is asked at click time, because
    // the panel is not shown inside this form but in the frame opened for it.
    sinirda(BtnIrsTamam, &QPushButton::clicked, [this] {
        if (IrsaliyeKaydet()) PanelIRSALIYE->window()->close();
    });
    sinirda(BtnIrsIptal, &QPushButton::clicked, [this] { PanelIRSALIYE->window()->close(); });
}

// Also false before the check box has been created. Besides hiding the totals grid, the answer
// makes FiltreUygula skip the totals query and TopluTasimaSatirlari write one row per slip.
bool TF_NakliyeF::DetaylariGizle() const { return CheckDETAY && CheckDETAY->isChecked(); }

// ------------------------------------------------------------------ show and close

void TF_NakliyeF::GosterIlk() {
    F_NakliyeF = this;
    NakliyeListesiAcik = true;
    const bool detayli = raporDurumu_ == 2;
    ZTFormHeader1->SetTitle(T(detayli ? "Eski Tesellüm Fişleri (Detaylı)" : "Eski Tesellüm Fişleri"));
    if (detayli) ZTFormHeader1->SetImageIndex(222);
    CheckDETAY->setVisible(detayli);
    ZTRXDBGrid2->setVisible(!DetaylariGizle());
    // invoicing only where the main menu offers invoices
    const bool fatura = anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR"));
    BtnFaturalandir->setVisible(fatura);
    Fatura->setVisible(fatura);
    Fatura->setEnabled(fatura);
    ComboHatAktar(*ComboHAT);
    ComboNakliyeGrupAktar(*ComboGRUBU);
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    for (const char* a : {"NAK_UCRETI", "HAVALE_UCRETI", "ODEME", "ISK_TUT", "TOPL_NAKUCR", "ARACI_BEDELI_TOPLAM"})
        F(Toplam_T, a).displayFormat = KpbDisplayFormat;
    for (const char* a : kAltAlanlar) F(AltToplam_T, a).displayFormat = KpbDisplayFormat;
    D_Nakliye->NakAra_Ds.close();
    // a tab's letter that an action's Alt key holds (Alt+T "Temizle") moves on
    QString alt;
    // Collects the letters taken by shortcuts whose modifier is exactly Alt; combinations such as
    // Ctrl+Alt are left out.
    for (QAction* a : actions())
        if (const QKeySequence k = a->shortcut(); !k.isEmpty() && (k[0].keyboardModifiers() == Qt::AltModifier))
            alt += QChar(k[0].key()).toLower();
    // Moves a tab's mnemonic to the next free letter after its old place. With Alt+T taken, a tab
    // "&Tanım" first becomes "Tanım" and then "T&anım". If no later letter is free, the tab keeps
    // its text without a mnemonic. Tabs without a marker, or with one not in conflict, are
    // skipped.
    for (int i = 0; i < PageControl1->count(); ++i) {
        QString t = PageControl1->tabText(i);
        const qsizetype p = t.indexOf(QLatin1Char('&'));
        if (p < 0 || p + 1 >= t.size() || !alt.contains(t[p + 1].toLower())) continue;
        t.remove(p, 1);
        for (qsizetype j = p + 1; j < t.size(); ++j)
            if (t[j].isLetter() && !alt.contains(t[j].toLower())) {
                t.insert(j, QLatin1Char('&'));
                break;
            }
        PageControl1->setTabText(i, t);
    }
    PageControl1->setCurrentIndex(0);
    EditBLNKKODU1->setFocus();
}

// The placement is saved while the window is still visible, before the base class closes it. The
// goods line query is closed here as well, so a later opening starts without its old rows.
void TF_NakliyeF::done(int r) {
    if (isVisible()) FormStorage1->SaveFormPlacement();
    hrk_.close();
    NakliyeListesiAcik = false;
    TListeFormF::done(r);
}

// ------------------------------------------------------------------ filter

QStringList TF_NakliyeF::listeSql(liste::TKosullar& K, bool Siralama) {
    K.KodAraligi(QStringLiteral("BLNKKODU"), EditBLNKKODU1->text(), EditBLNKKODU2->text());
    K.KodAraligi(QStringLiteral("ARACIBLCRKODU"), EditARACI1->text(), EditARACI2->text());
    K.Esit(QStringLiteral("GON_CARIKODU"), EditGON_CARIKODU->text());
    K.Esit(QStringLiteral("ALC_CARIKODU"), EditALC_CARIKODU->text());
    K.Icerir(QStringLiteral("GON_ADISOYADI"), EditGON_ADISOYADI->text());
    K.Icerir(QStringLiteral("ALC_ADISOYADI"), EditALC_ADISOYADI->text());
    K.Icerir(QStringLiteral("GON_UNVANI"), EditGON_UNVANI->text());
    K.Icerir(QStringLiteral("ALC_UNVANI"), EditALC_UNVANI->text());
    K.Esit(QStringLiteral("FIS_NO"), EditFIS_NO->text());
    K.Esit(QStringLiteral("OZEL_KODU"), EditOZEL_KODU->text());
    K.Combo(QStringLiteral("HAT"), ComboHAT->currentText());
    K.Combo(QStringLiteral("NOKTA"), ComboNOKTA->currentText());
    K.Esit(QStringLiteral("SOFOR"), EditSOFOR->text());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText());
    K.TutarAraligi(QStringLiteral("DVZ_GENELTOP"), RxDVZTOP1->Value(), RxDVZTOP2->Value());
    if (CheckDVZHSISLE->isChecked()) K.Sabit(QStringLiteral(" AND DVZ_HSISLE = '1'"));
    if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND KPBDVZ = '1'"));
    if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND KPBDVZ = '0'"));
    const QString fis = ComboFISDRM->currentText(), nakil = ComboNAKIL->currentText();
    if (fis == T("Geldi")) K.Sabit(QStringLiteral(" AND UPPERTR(FIS_DRM) = '1'"));
    else if (fis == T("Gelmedi")) K.Sabit(QStringLiteral(" AND COALESCE(FIS_DRM,0)=0"));
    if (nakil == T("Gönderildi")) K.Sabit(QStringLiteral(" AND UPPERTR(NAKIL) = '1'"));
    else if (nakil == T("Gönderilmedi")) K.Sabit(QStringLiteral(" AND UPPERTR(NAKIL) = '0'"));
    K.Esit(QStringLiteral("PLAKA"), EditPLAKA->text());
    if (RadioUCRET->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND UPPERTR(GON_ALAN) = '1'"));
    if (RadioUCRET->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND UPPERTR(GON_ALAN) = '2'"));
    if (RadioODEME->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND UPPERTR(ODEME_YAPT) = '1'"));
    if (RadioODEME->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND UPPERTR(ODEME_YAPT) = '0'"));
    // COALESCE makes a slip whose invoice code is null count as not invoiced; without it the
    // comparison would yield null and the row would drop out of both choices.
    if (RadioFATURA->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND COALESCE(BLFTKODU,0)>0"));
    if (RadioFATURA->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND COALESCE(BLFTKODU,0)<1"));
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    K.TutarAraligi(QStringLiteral("NAK_UCRETI"), RxNAKUCR1->Value(), RxNAKUCR2->Value());
    K.TutarAraligi(QStringLiteral("HAVALE_TUTARI"), RxHAVALE1->Value(), RxHAVALE2->Value());
    // the bulk carriage document: its texts compared in Turkish capitals, bound
    liste::TKosullar alt(QStringLiteral("T"));
    // Text made of blanks alone counts as empty. Otherwise a stray space would produce a condition
    // and bring in the sub-select below.
    const auto dolu = [](QLineEdit* e) { return e->text().trimmed().isEmpty() ? QString() : e->text(); };
    alt.Esit(QStringLiteral("IRSALIYE_NO"), dolu(EditIRSNO));
    alt.Esit(QStringLiteral("IRSALIYE_TANIMI"), dolu(EditIRSTANIM));
    alt.Esit(QStringLiteral("PLAKA_NO"), dolu(EditIRSPLAKA));
    alt.Esit(QStringLiteral("VD_NO"), dolu(EditIRSVDNO));
    alt.TarihAraligi(QStringLiteral("DUZENLEME_TAR"), DateDUZENLEME1->Date(), DateDUZENLEME2->Date());
    alt.TarihAraligi(QStringLiteral("SEVK_TARIHI"), DateSEVK1->Date(), DateSEVK2->Date());
    // The sub-select is added only when one of the document filters is used. Adding it regardless
    // would drop the slips that have no dispatch document, since their BLIRSKODU matches nothing
    // in NAK_TOPLUTASIMA.
    if (!alt.Bos()) {
        K.Sabit(QStringLiteral(" AND BLIRSKODU IN (SELECT BLKODU FROM NAK_TOPLUTASIMA WHERE BLKODU>0 ") +
                alt.Satirlar().join(QLatin1Char(' ')) + QStringLiteral(")"));
        // The text of the inner conditions is now part of the outer statement, so their values
        // have to go along under the same names. Leaving them behind would leave parameters
        // without a value.
        for (const auto& [ad, v] : alt.Degerler()) K.Deger(ad, v);
    }
    KayitBilgiKosullari(K);
    if (ZtGenel1 && ZTOzelAlan1->Active())
        K.Sabit(ZtGenel1->FFormSQLKodAktar(nullptr, ZTOzelAlan1, ZTOzelAlan1->FiltreGrubu));
    QStringList sql{QStringLiteral("SELECT * FROM NAKLIYE"), QStringLiteral("WHERE BLNKKODU > 0")};
    sql << K.Satirlar();
    if (Siralama) {
        const QString sira = SiralamaSatiri();
        if (!sira.isEmpty()) sql << sira;
    }
    return sql;
}

// Takes the conditions once and uses them for both queries, so that totals and list cover the same
// slips. The totals get the statement without its sort line; the list gets it added. The SQL must
// be set before Bagla, because the parameters belong to the statement. Hidden details save the
// totals query altogether.
void TF_NakliyeF::FiltreUygula() {
    TZtAdQuery& q = D_Nakliye->NakAra_Ds;
    liste::TKosullar k;
    const QStringList kosullu = listeSql(k, false);
    if (!DetaylariGizle()) AltToplamAl2(kosullu, k);
    QStringList sql = kosullu;
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    sonSql_ = sql;
    q.setSql(sql);
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    Toplam_T.first();
}

// Sets the number formats on the result fields, local amounts in the first list and foreign
// currency amounts in the second.
void TF_NakliyeF::FiltreSonrasi() {
    TutarBicimleri(D_Nakliye->NakAra_Ds, {"NAK_UCRETI", "ISK_TUT", "TOPL_NAKUCR", "HAVALE_TUTARI", "ODENEN_TUTAR"},
                   {"DVZ_NAKUCR", "DVZ_ISK", "DVZ_GENELTOP", "DVZ_HAVALE", "ODENEN_TUTAR_DVZ"});
}

// Custom fields are not among the form's ordinary filter controls and are cleared through
// ZtGenel1, under the same test of Active that listeSql uses when it reads them.
void TF_NakliyeF::TemizleEk() {
    if (ZtGenel1 && ZTOzelAlan1->Active()) ZtGenel1->FFormTemizle(ZTOzelAlan1, ZTOzelAlan1->FiltreGrubu);
}

// ------------------------------------------------------------------ totals

void TF_NakliyeF::AltToplamAl2(const QStringList& Sql, const liste::TKosullar& K) {
    const int n = KpbHassasiyeti;
    // Applies SAYIYUVARLA to each slip's value inside the SUM, with the local currency precision,
    // so the total agrees with the sum of the treated single values rather than with a treated
    // sum. The alias repeats the column name, which lets the loop read the result under the name
    // of the column.
    const auto yuv = [n](const char* a) {
        return QStringLiteral("SUM(SAYIYUVARLA(%1, %2, 0)) AS %3").arg(QLatin1String(a)).arg(n).arg(QLatin1String(a));
    };
    const QString ilk =
        QStringLiteral("SELECT GON_ALAN, ") + yuv("NAK_UCRETI") + QStringLiteral(", ") + yuv("HAVALE_TUTARI") +
        QStringLiteral(", ") + yuv("ODENEN_TUTAR") + QStringLiteral(", COUNT(BLNKKODU) AS SAYI, ") + yuv("ISK_TUT") +
        QStringLiteral(", ") + yuv("TOPL_NAKUCR") + QStringLiteral(", ") + yuv("DVZ_NAKUCR") + QStringLiteral(", ") +
        yuv("DVZ_HAVALE") + QStringLiteral(", ") + yuv("ODENEN_TUTAR_DVZ") + QStringLiteral(", ") + yuv("DVZ_ISK") +
        QStringLiteral(", ") + yuv("DVZ_GENELTOP") + QStringLiteral(", DVZ_HSISLE, DVZBRM, ") +
        QStringLiteral("SUM(SAYIYUVARLA((SELECT SUM(MIKTARI) FROM NAK_HR WHERE NAK_HR.BLNKKODU=NAKLIYE.BLNKKODU), "
                       "%1, 0)) AS MIKTAR, ")
            .arg(n) +
        yuv("ARACI_BEDELI") + QStringLiteral(", ") + yuv("ARACI_BEDELI_DVZ") + QStringLiteral(" FROM NAKLIYE");
    IBQuery1.close();
    // Reuses the conditions of the list statement under the new select list and adds the grouping.
    // The columns selected without an aggregate have to be the ones in GROUP BY.
    IBQuery1.setSql(liste::TuretilmisSql(
        Sql, ilk, {QStringLiteral("GROUP BY DVZ_HSISLE,GON_ALAN,DVZBRM"), QStringLiteral("ORDER BY DVZBRM ASC")}));
    K.Bagla(IBQuery1);
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    IBQuery1.open();

    // One line of the totals grid while it is being built. Hs is "1" for the receiver and "2" for
    // the sender, and empty on a totals row. DvzHs is filled only when currencies are in use. Sira
    // numbers the rows in order of creation and settles ties when sorting.
    struct Satir {
        QString Hesap, Para, DvzHs, Hs;
        double Ucret = 0, Havale = 0, Odeme = 0, Sayi = 0, Isk = 0, Topl = 0, Miktar = 0, Araci = 0;
        int Sira = 0;
    };
    QList<Satir> satirlar;
    const bool dovizli = DovizKullan();
    const bool havaleDus = CheckHAVALEDUS->isChecked();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    int sira = 0;
    for (; !IBQuery1.eof(); IBQuery1.next()) {
        db::DataSet& r = IBQuery1;
        const QString gonAlan = M(r, "GON_ALAN"), dvzHs = M(r, "DVZ_HSISLE"), dvzBrm = M(r, "DVZBRM");
        const QString s = dvzBrm.isEmpty() ? yerel : dvzBrm;
        // Anything other than "1" counts as paid by the sender, an empty GON_ALAN included, in
        // line with the row label below.
        const QString hs = gonAlan == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
        Satir* bulunan = nullptr;
        // With currencies off, rows are joined by payer alone. With currencies on, flag "0" joins
        // by payer whatever the currency, and flag "1" also needs the same currency. Two receiver
        // groups in USD and EUR thus share one row under "0" but get two rows under "1". Any other
        // flag value is not looked up, so such a group gets a row of its own.
        const bool ara = !dovizli || dvzHs == QLatin1String("0") || dvzHs == QLatin1String("1");
        if (ara)
            for (Satir& x : satirlar) {
                if (x.Hs != hs) continue;
                if (dovizli && x.DvzHs != dvzHs) continue;
                if (dovizli && dvzHs == QLatin1String("1") && x.Para != s) continue;
                bulunan = &x;
                break;
            }
        // The foreign currency columns are used only for a slip group that is kept in currency and
        // names one. In all other cases the local columns are added up, which keeps local and
        // foreign amounts out of the same row.
        const bool dvz = dovizli && dvzHs == QLatin1String("1") && !dvzBrm.isEmpty();
        const double ucret = S(r, dvz ? "DVZ_NAKUCR" : "NAK_UCRETI"), havale = S(r, dvz ? "DVZ_HAVALE" : "HAVALE_TUTARI"),
                     odeme = S(r, dvz ? "ODENEN_TUTAR_DVZ" : "ODENEN_TUTAR"), isk = S(r, dvz ? "DVZ_ISK" : "ISK_TUT"),
                     topl = S(r, dvz ? "DVZ_GENELTOP" : "TOPL_NAKUCR"),
                     araci = S(r, dvz ? "ARACI_BEDELI_DVZ" : "ARACI_BEDELI");
        if (!bulunan) {
            Satir yeni;
            yeni.Hesap = gonAlan == QLatin1String("1") ? U("Alıcıdan") : U("Gönderenden");
            yeni.Hs = hs;
            // A row flagged "0" holds local amounts, so it is labelled with the local symbol even
            // if its slips name a currency.
            yeni.Para = dovizli && dvzHs != QLatin1String("0") ? s : yerel;
            if (dovizli) yeni.DvzHs = dvzHs;
            yeni.Sira = ++sira;
            satirlar.append(yeni);
            // The pointer is taken after the append because growing the list may move its
            // elements. It is valid for this pass only.
            bulunan = &satirlar.last();
        }
        // With the option set, the transfer fee is taken off the freight column and still shown in
        // its own: a fee of 100 with a transfer of 15 gives 85 and 15. TOPL_NAKUCR is not reduced.
        // The totals rows inherit this, as they add up these rows.
        bulunan->Ucret += ucret - (havaleDus ? havale : 0);
        bulunan->Havale += havale;
        bulunan->Odeme += odeme;
        bulunan->Isk += isk;
        bulunan->Topl += topl;
        bulunan->Araci += araci;
        bulunan->Sayi += S(r, "SAYI");
        bulunan->Miktar += S(r, "MIKTAR");
    }
    IBQuery1.close();

    // one "Toplamlar" row per currency
    QList<Satir> toplamlar;
    // Adds the rows up per currency, ignoring case. Receiver 100 and sender 50 in the local
    // currency plus 20 in USD give two totals rows, 150 and 20. The number of slips and the
    // quantity are added in the same way.
    for (const Satir& x : satirlar) {
        auto it = std::find_if(toplamlar.begin(), toplamlar.end(),
                               [&](const Satir& t) { return t.Para.compare(x.Para, Qt::CaseInsensitive) == 0; });
        if (it == toplamlar.end()) {
            Satir t;
            t.Hesap = U("Toplamlar");
            t.Para = x.Para;
            toplamlar.append(t);
            it = toplamlar.end() - 1;
        }
        it->Ucret += x.Ucret;
        it->Havale += x.Havale;
        it->Odeme += x.Odeme;
        it->Sayi += x.Sayi;
        it->Isk += x.Isk;
        it->Topl += x.Topl;
        it->Miktar += x.Miktar;
        it->Araci += x.Araci;
    }
    // With no slips there is still one totals row, with zeros and no currency, so the grid is not
    // left blank.
    if (satirlar.isEmpty()) toplamlar.append(Satir{U("Toplamlar"), {}, {}, {}});
    // The numbering goes on after the detail rows, so with currencies off a totals row has a
    // higher Sira than the rows it sums.
    for (Satir& t : toplamlar) t.Sira = ++sira;
    satirlar << toplamlar;
    const auto para = [](const Satir& a, const Satir& b) { return a.Para.compare(b.Para, Qt::CaseInsensitive); };
    if (!dovizli)
        // one currency: by payer, the totals last
        std::stable_sort(satirlar.begin(), satirlar.end(), [&](const Satir& a, const Satir& b) {
            if (const int c = para(a, b)) return c < 0;
            // An empty Hs marks a totals row. Reading it as "9" puts it behind payers "1" and "2"
            // of the same currency.
            const QString ha = a.Hs.isEmpty() ? QStringLiteral("9") : a.Hs, hb = b.Hs.isEmpty() ? QStringLiteral("9") : b.Hs;
            if (ha != hb) return ha < hb;
            return a.Sira < b.Sira;
        });
    else
        std::stable_sort(satirlar.begin(), satirlar.end(), [&](const Satir& a, const Satir& b) {
            if (const int c = para(a, b)) return c > 0;
            if (a.DvzHs != b.DvzHs) return a.DvzHs > b.DvzHs;
            return a.Sira > b.Sira;
        });
    // The table must be open before it can be emptied. Emptying it first keeps the totals of the
    // previous filter from staying above the new ones.
    if (!Toplam_T.active()) Toplam_T.open();
    Toplam_T.emptyDataSet();
    for (const Satir& x : satirlar) {
        Toplam_T.append();
        F(Toplam_T, "HESAP").setValue(x.Hesap);
        F(Toplam_T, "NAK_UCRETI").setValue(x.Ucret);
        F(Toplam_T, "HAVALE_UCRETI").setValue(x.Havale);
        F(Toplam_T, "ODEME").setValue(x.Odeme);
        F(Toplam_T, "COUNT").setValue(x.Sayi);
        F(Toplam_T, "ISK_TUT").setValue(x.Isk);
        F(Toplam_T, "TOPL_NAKUCR").setValue(x.Topl);
        F(Toplam_T, "MIKTAR_TOPLAM").setValue(x.Miktar);
        F(Toplam_T, "ARACI_BEDELI_TOPLAM").setValue(x.Araci);
        // Empty texts are not written, so currency, flag and payer stay null on rows that have
        // none.
        if (!x.Para.isEmpty()) F(Toplam_T, "PARABIRIMI").setValue(x.Para);
        if (!x.DvzHs.isEmpty()) F(Toplam_T, "DVZ_HSISLE").setValue(x.DvzHs);
        if (!x.Hs.isEmpty()) F(Toplam_T, "HS").setValue(x.Hs);
        F(Toplam_T, "SIRA").setValue(x.Sira);
        Toplam_T.post();
    }
    Toplam_T.first();
}

// ------------------------------------------------------------------ commands

void TF_NakliyeF::KartAcIslem() {
    AcilacakNakliyeKodu = S(D_Nakliye->NakAra_Ds, "BLNKKODU");
    // opened from the slip card: it shows the slip
    if (K_NakliyeF) {
        accept();
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_NakliyeF"));
}

// F9 acts on the selected column, and only on the two status columns. These are display columns,
// so the change goes to the field behind them. "1" becomes "0" and everything else, null included,
// becomes "1", so the first press on an unset status sets it. The change is posted at once,
// without a question.
void TF_NakliyeF::DBDegistirExecute() {
    if (!KayitVar()) return;
    const QString kolon = ZTRXDBGrid1->SelectedFieldName();
    const char* alan = kolon == QLatin1String("FIS_DRM2") ? "FIS_DRM" : kolon == QLatin1String("NAKIL2") ? "NAKIL" : nullptr;
    if (!alan) return;
    db::DataSet& d = D_Nakliye->NakAra_Ds;
    const bool bir = M(d, alan) == QLatin1String("1");
    d.edit();
    F(d, alan).setValue(bir ? QStringLiteral("0") : QStringLiteral("1"));
    d.post();
}

// Invoices the filtered slips in one run. It forces the filter to slips not yet invoiced, sorts
// them by receiver, checks that at least one qualifies, asks, and then starts the invoice entry,
// which is told of its task through the globals.
void TF_NakliyeF::FaturalandirExecute() {
    if (!BtnFaturalandir->isVisible() || !BtnFaturalandir->isEnabled()) return;
    RadioFATURA->SetItemIndex(1);
    FiltreleExecute();
    // the slips of one receiver follow each other
    TZtAdQuery& q = D_Nakliye->NakAra_Ds;
    QStringList sql = q.sql();
    // Replaces the user's sort line, or adds one if there is none. Conditions stay as they were,
    // so the same slips come back in another order. sonSql_ is not touched and keeps the statement
    // of the last filter.
    const auto it = std::find_if(sql.begin(), sql.end(), [](const QString& s) { return s.contains(QLatin1String("ORDER BY")); });
    if (it != sql.end()) *it = QStringLiteral("ORDER BY ALC_BLCRKODU");
    else sql << QStringLiteral("ORDER BY ALC_BLCRKODU");
    // Names and values are copied out before the statement is replaced, because setting new SQL
    // means new parameters. They are put back by name, not by position.
    const QList<QPair<QString, QVariant>> degerler = [&] {
        QList<QPair<QString, QVariant>> r;
        for (int i = 0; i < q.params().count(); ++i) r.append({q.params().at(i).name(), q.params().at(i).value()});
        return r;
    }();
    q.close();
    q.setSql(sql);
    for (const auto& [ad, v] : degerler) q.paramByName(ad).setValue(v);
    q.open();
    bool var = false;
    // A single slip that is paid by the receiver and has no invoice is enough to go on; the search
    // stops there. Without one the message explains the rule and the list stays in receiver order.
    for (q.first(); !q.eof(); q.next())
        if (M(q, "GON_ALAN") == QLatin1String("1") && S(q, "BLFTKODU") < 1) {
            var = true;
            break;
        }
    if (!var) {
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T("Faturalandırma işlemi sadece Ücret tipi Alıcıdan olan ve faturalanmayan fişler "
                                   "için geçerlidir..."));
        return;
    }
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Filtrelenen Nakliye fişlerini faturalandırmak istediğinizden eminmisiniz ?")) !=
                         mrYes)
        return;
    FatDurum = 0;
    AlisTarafi = false;
    NakliyeFaturalama = true;
    // Lowers the flag when the scope is left, also if the invoice entry throws. A flag left up
    // would make a later ordinary invoice entry look like freight invoicing.
    struct Bitir {
        ~Bitir() { NakliyeFaturalama = false; }
    } bitir;
    if (AnaF) AnaF->FaturaGiris();
    // Lowered here already, before the list is read again, so the refresh does not run with the
    // flag still up.
    NakliyeFaturalama = false;
    // Reads the list again with the same conditions. As these ask for slips without an invoice,
    // the slips just invoiced drop out of it.
    q.close();
    q.open();
}

// Opens the invoice of the current slip by putting its code in AcilacakFaturaKodu before the
// invoice entry starts. The struct resets both globals on every way out, exceptions included, so
// the code does not carry over to the next invoice opened. A slip with BLFTKODU below 1 has no
// invoice and gets a message instead.
void TF_NakliyeF::FaturaExecute() {
    if (!Fatura->isVisible() || !KayitVar()) return;
    db::DataSet& d = D_Nakliye->NakAra_Ds;
    if (S(d, "BLFTKODU") < 1) {
        if (ZtGenel1) ZtGenel1->MesajBilgiExit(true, T("Aktif nakliye fişi faturalandırılmamış !"));
        return;
    }
    AcilacakFaturaKodu = S(d, "BLFTKODU");
    FatDurum = 0;
    AlisTarafi = false;
    NakliyeFaturalama = true;
    struct Bitir {
        ~Bitir() {
            NakliyeFaturalama = false;
            AcilacakFaturaKodu = 0;
        }
    } bitir;
    if (AnaF) AnaF->FaturaGiris();
}

// Shared by F5 for the sender and F6 for the receiver, which differ only in the target field. A
// key of -1 means nothing was chosen and leaves the filter untouched; any other result fills the
// field and runs the filter at once.
void TF_NakliyeF::cariAra(QLineEdit* Hedef) {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(QString());
    if (s.Anahtar == -1) return;
    Hedef->setText(s.Kod);
    PageControl1->setCurrentIndex(0);
    Hedef->setFocus();
    FiltreleExecute();
}

// The search form reports its result through globals. The flag is therefore lowered before the
// form opens; otherwise closing it without a choice would bring back the driver selected last
// time. One form serves both buttons: Plaka picks the plate, else first and last name joined by a
// space.
void TF_NakliyeF::soforAra(bool Plaka) {
    if (!anamenu::Kayitli(QStringLiteral("TA_NakliyeSoforAraF"))) return;
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    if (Plaka) EditPLAKA->setText(SecilenSoforPlakasi);
    else EditSOFOR->setText(SecilenSoforAdi + QLatin1Char(' ') + SecilenSoforSoyadi);
}

// Fills both ends of the code range with the same value, so exactly one carrier matches, and puts
// that carrier's name in the driver filter, which narrows the list further. Unlike cariAra it does
// not run the filter itself.
void TF_NakliyeF::araciAra() {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(QString());
    if (!(s.Anahtar > 0)) return;
    // The key is a floating-point number. Without the cast QString::number would use six
    // significant digits and turn 1234567 into "1.23457e+06", which is useless as a code.
    const QString k = QString::number(qint64(s.Anahtar));
    EditARACI1->setText(k);
    EditARACI2->setText(k);
    // In SQL, joining with a null gives null, so a missing first or last name would empty the
    // whole text without COALESCE.
    const QVariant ad = D_Genel->Lumora_DB.scalar(
        QStringLiteral("SELECT COALESCE(ADI,'') || ' ' || COALESCE(SOYADI,'') FROM CARI WHERE BLCRKODU=?"), {s.Anahtar});
    EditSOFOR->setText(ad.toString());
}

// ------------------------------------------------------------------ the dispatch panel

bool TF_NakliyeF::IrsaliyeBilgiGir() {
    TD_Nakliye& m = *D_Nakliye;
    // The condition BLKODU<0 is there to fetch the columns without existing documents, so that a
    // new record can be appended for the bound controls.
    finans::Ac(m.Irsaliye_Ds, QStringLiteral("SELECT * FROM NAK_TOPLUTASIMA WHERE BLKODU<0"));
    m.Irsaliye_Ds.append();
    EditIRSALIYE_NO->clear();
    TZtGenelCmp::JvCalcHassAyarla({RxNAVLUNCU_UCRETI}, KpbHassasiyeti, KpbDisplayFormat);
    sonTamam_ = false;
    // "Tamam" closes the frame only after the slips were linked
    if (ZtGenel1) ZtGenel1->PanelFormGoster(PanelIRSALIYE, T("Toplu Taşıma İrsaliye Bilgileri"), true, true, false);
    const bool tamam = sonTamam_;
    sonTamam_ = false;
    // the close box counts as "İptal"
    if (!tamam) IrsaliyeIptal();
    IrsaliyeBilgi = tamam;
    return tamam;
}

// Loads an existing document by the number typed. An edit still pending is cancelled first, since
// the query is about to be replaced; what was entered in the other fields is lost then. Both sides
// are compared in Turkish capitals. If nothing is found, a new record is opened, so the number
// typed can be used for a new document.
void TF_NakliyeF::IrsaliyeBul() {
    const QString no = EditIRSALIYE_NO->text().trimmed();
    if (no.isEmpty()) return;
    TD_Nakliye& m = *D_Nakliye;
    if (m.Irsaliye_Ds.editing()) m.Irsaliye_Ds.cancel();
    finans::Ac(m.Irsaliye_Ds, QStringLiteral("SELECT * FROM NAK_TOPLUTASIMA WHERE UPPERTR(IRSALIYE_NO) = :P1"),
               {TZtGenelCmp::ZtUpperCase(EditIRSALIYE_NO->text())});
    DBEditIRSALIYE_TANIMI->setFocus();
    if (m.Irsaliye_Ds.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Toplu taşıma irsaliyesi bulunamadı !"));
        // a new document instead
        m.Irsaliye_Ds.append();
    }
}

// Saves the document and writes its key into all slips of the current list, replacing an earlier
// link. Both belong to one unit of work: either the document and all links are written, or none of
// it. Errors are thrown on to the caller after the input has been restored.
bool TF_NakliyeF::IrsaliyeKaydet() {
    TD_Nakliye& m = *D_Nakliye;
    db::DataSet& i = m.Irsaliye_Ds;
    db::DataSet& n = m.NakAra_Ds;
    // what was typed, given back to the panel when the save fails
    QList<QPair<QString, QVariant>> yazilan;
    for (int k = 0; k < i.fieldCount(); ++k)
        if (i.field(k).name() != QLatin1String("BLKODU")) yazilan.append({i.field(k).name(), i.field(k).value()});
    // Noted before posting, since the state of the record changes with it. The error path needs to
    // know whether to append or to edit.
    const bool yeni = i.isEmpty() || i.state() == db::DataSetState::Insert;
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu({&i, &n});
    try {
        const QString no = EditIRSALIYE_NO->text();
        // Covers a found document that was not edited: if the number differs, the record is put
        // into edit mode so it can be changed. A found document with an unchanged number and no
        // edits is not written at all and is just linked to the slips.
        if (no != M(i, "IRSALIYE_NO") && !i.editing()) {
            if (i.isEmpty()) i.append();
            else i.edit();
        }
        if (i.editing()) {
            F(i, "IRSALIYE_NO").setValue(no);
            i.post();
        }
        // Read after the post, so that a newly added document already has its stored record behind
        // the key that goes into the slips.
        const QVariant belge = F(i, "BLKODU").value();
        if (n.active())
            for (n.first(); !n.eof(); n.next()) {
                n.edit();
                F(n, "BLIRSKODU").setValue(belge);
                n.post();
            }
        tut.Commit();
    } catch (...) {
        tut.Rollback();
        // nothing was written: the document as it was typed, for another try
        if (!i.active()) i.open();
        if (yeni || i.isEmpty()) i.append();
        else i.edit();
        // Only stored fields get their value back; calculated ones cannot be set. BLKODU was left
        // out when collecting, so the failed key is not reused.
        for (const auto& [ad, v] : yazilan)
            if (i.fieldByName(ad).kind() == db::FieldKind::Data) i.fieldByName(ad).setValue(v);
        throw;
    }
    sonTamam_ = true;
    return true;
}

// Drops just what has not been posted. A document already saved stays, and calling this with
// nothing pending does nothing.
void TF_NakliyeF::IrsaliyeIptal() {
    db::DataSet& i = D_Nakliye->Irsaliye_Ds;
    if (i.active() && i.editing()) i.cancel();
}

// ------------------------------------------------------------------ printing

void TF_NakliyeF::Yazdir(int Oge) {
    if (Oge != 3 && !IrsaliyeBilgiGir()) return;
    if (raporDurumu_ == 2) {
        rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
        if (!r) return;
        const QString liste = (ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + QStringLiteral("toplutasimayeni.ini");
        const QString varsayilan = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/toplutasima.zrp"));
        if (Oge >= 2) {
            // The company data and the report rows are loaded before the report list opens, so a
            // report started from there already finds its data.
            D_Genel->SirketRaporAktar();
            TopluTasimaSatirlari();
            r->Ayarla(liste, varsayilan, true);
            return;
        }
        // An empty result means there is no report to use, and the command ends before any rows
        // are prepared.
        const QString dosya = r->DefRaporBul(liste, varsayilan, false);
        if (dosya.isEmpty()) return;
        D_Genel->SirketRaporAktar();
        TopluTasimaSatirlari();
        if (Oge == 0) r->Print(dosya);
        else r->Preview(dosya);
        return;
    }
    const QString dosya = ozelrapor::OzrDosyasi(objectName());
    if (Oge < 2) ozelrapor::RaporSec(dosya, Oge == 0, false);
    else ozelrapor::RaporSec(dosya, false, true);
}

// Fills the report table from the listed slips, walking the same query the grid shows. The
// detailed form has a row per goods line, the short form a row per slip. It ends on the first
// slip, so the user's place in the list is not kept.
void TF_NakliyeF::TopluTasimaSatirlari() {
    TZtMemoryData& r = RxTopluTasima;
    if (!r.active()) r.open();
    r.emptyDataSet();
    for (const char* a : {"NAK_UCRETI", "ODENEN_TUTAR", "HAVALE_TUTARI", "TOPL_NAKUCR", "ISK_TUT", "NAVLUNCU_UCRETI",
                          "ALICIDANODENEN", "GONDERENDENODENEN"})
        F(r, a).displayFormat = KpbDisplayFormat;
    db::DataSet& n = D_Nakliye->NakAra_Ds;
    if (!n.active()) return;
    db::DataSet& irs = D_Nakliye->Irsaliye_Ds;
    // Repeats the dispatch document on the report row being written, so a report can print it from
    // any row. Without an open document the fields stay null.
    const auto belge = [&] {
        if (!irs.active() || irs.isEmpty()) return;
        for (const char* a : {"IRSALIYE_NO", "DUZENLEME_TAR", "IRSALIYE_TANIMI", "NAVLUNCU_UCRETI", "VD_NO"})
            F(r, a).setValue(F(irs, a).value());
    };
    // Puts the freight total into the column of whoever pays and 0 into the other: a slip with
    // GON_ALAN "1" and a total of 120 gives 120 for the receiver and 0 for the sender. It reads
    // the report row itself, so it has to run after fisKolonlari and before GON_ALAN is masked.
    const auto odenen = [&] {
        const double top = S(r, "TOPL_NAKUCR");
        const bool alici = M(r, "GON_ALAN") == QLatin1String("1");
        F(r, "ALICIDANODENEN").setValue(alici ? top : 0.0);
        F(r, "GONDERENDENODENEN").setValue(alici ? 0.0 : top);
    };
    const auto fisKolonlari = [&] {
        // Copies by matching names, so a report column that the slip also has is filled without
        // further code. CINSI is left out because it comes from the slip's description or from the
        // goods line, depending on the form.
        for (int i = 0; i < r.fieldCount(); ++i) {
            db::Field& h = r.field(i);
            if (const db::Field* k = n.findField(h.name()); k && h.name() != QLatin1String("CINSI")) h.setValue(k->value());
        }
    };
    for (n.first(); !n.eof(); n.next()) {
        if (DetaylariGizle() || raporDurumu_ != 2) {
            r.append();
            fisKolonlari();
            F(r, "CINSI").setValue(M(n, "ACIKLAMA"));
            belge();
            odenen();
            r.post();
            continue;
        }
        if (!hrk_.active()) {
            hrk_.paramByName(QStringLiteral("BLNKKODU")).setValue(qint64(S(n, "BLNKKODU")));
            hrk_.open();
        }
        bool ilk = true;
        for (hrk_.first(); !hrk_.eof(); hrk_.next()) {
            r.append();
            fisKolonlari();
            belge();
            odenen();
            // On rows after the first the slip's own columns are masked: texts become "//" and
            // numbers are cleared, so a report summing NAK_UCRETI counts a slip's fee once.
            // Driver, line, point and plate stay readable. Date and time are neither text nor
            // number and keep their values.
            if (!ilk)
                for (const char* a : kFisKolonlari) {
                    const QString ad = QLatin1String(a);
                    if (ad == "SOFOR" || ad == "HAT" || ad == "NOKTA" || ad == "PLAKA") continue;
                    db::Field& f = r.fieldByName(ad);
                    if (f.dataType() == db::FieldType::String) {
                        if (f.size() > 1) f.setValue(QStringLiteral("//"));
                    } else if (f.dataType() == db::FieldType::Float)
                        f.clear();
                }
            for (const char* a : {"BLNK_HRKODU", "CINSI", "BIRIMI", "MIKTARI", "KILO"})
                F(r, a).setValue(F(hrk_, a).value());
            F(r, "BLNKKODU1").setValue(F(hrk_, "BLNKKODU").value());
            r.post();
            ilk = false;
        }
    }
    n.first();
}
