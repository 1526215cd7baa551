/*
 * Lists account and instalment movements, totals them per money and lets the current instalment be
 * paid, or turns the same selection into an SMS list by account. The first show fills the combos
 * and calls Temizle, which picks the page by smsModu. A filter run goes from SpeedButton1Click to
 * liste, where devirTopla sums the carry-over, CariHr_Ara_Ds opens, donemTopla totals the period
 * and hrBkTopla walks the rows. That order is needed: the last two start from the tables
 * devirTopla writes. CariHr_Ara_Ds belongs to D_Cari, and the row actions and payment panel work
 * on its current row.
 */
#include "accounts/forms/F_TaksitHrkU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "company/Oturum.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/FinansOrtak.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <cmath>
#include <vector>

using namespace cari;
using carif::adli;
using carif::bosSec;
using carif::eylem;
using carif::Karsilastir;
using carif::KosulYazici;
using carif::parametreler;
using carif::rakamEdit;
using carif::rgb;

namespace {

// Compared with UPPERTR(IS_TURU), so it has to stay in Turkish capitals, dotted İ included.
// Kosullar leaves these rows out of the list and devirTopla picks them up as the carry-over.
const QString kDevir = QStringLiteral("DEVİR");

// Both amounts are rounded to KpbHassasiyeti before they are compared, so a difference below that
// precision does not pick a side: at two digits 10.001 and 10.004 both go in as 10.00. Without
// ZtGenel1 the text is empty.
QString yanMetni(long double borc, long double alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(SayiYuvarla(borc, KpbHassasiyeti), SayiYuvarla(alacak, KpbHassasiyeti),
                                                  KpbHassasiyeti)
                    : QString();
}

QString bicim(long double v, bool kpb) { return db::formatFloat(kpb ? KpbDisplayFormat : DvzDisplayFormat, double(v)); }

// Adds the fields in the given order and then names the table. The third number is the length of a
// text field; the number fields pass 0.
void alanlar(TZtMemoryData& t, const char* ad, std::initializer_list<std::tuple<const char*, db::FieldType, int>> l) {
    for (const auto& [n, tip, boy] : l) t.addField(QString::fromLatin1(n), tip, boy);
    t.name = QString::fromLatin1(ad);
}

constexpr auto Str = db::FieldType::String;
constexpr auto Flt = db::FieldType::Float;

// Blocks the controls of the datasets for a scope and lets them go on every way out.
struct KontrolBirak {
    std::vector<db::DataSet*> l;
    explicit KontrolBirak(std::initializer_list<db::DataSet*> d) : l(d) {
        for (db::DataSet* x : l) x->disableControls();
    }
    ~KontrolBirak() {
        for (db::DataSet* x : l) x->enableControls();
    }
};

// The position is the meaning: Kosullar switches on the index of the radio group built from this
// array, and Temizle selects 2, the unpaid ones. The texts are also translation keys, so the blank
// at the end of the third is part of its key.
const char* const kTaksitHareketleri[] = {"Tüm Hareketleri",        "Ödenen Taksitler",       "Ödenmeyen Taksitler ",
                                          "Eksik Ödenen Taksitler", "Fazla Ödenen Taksitler", "Geciken Taksitler"};

} // namespace

// Finds the entry of a money or appends an empty one, so a money takes its place in the order it
// first turns up. tablolaraYaz writes its rows in that order. Callers use the returned reference
// at once, before another call can append to the list.
TF_TaksitHrkF::Hesap& TF_TaksitHrkF::Hesaplar::al(const QString& ad) {
    for (Hesap& h : l)
        if (h.Ad == ad) return h;
    l.push_back(Hesap{ad});
    return l.back();
}

// Builds the form; the lists that depend on the session are filled later by formShow. The actions
// come first because the toolbars are made from them and the side buttons trigger them, so a key,
// a toolbar button and a side button all run the same code.
TF_TaksitHrkF::TF_TaksitHrkF(QWidget* owner) : TZtFormBaseF(owner), IBQuery1(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("F_TaksitHrkF"));
    resize(1100, 700);
    // The callbacks capture this form. They are reachable from outside only while F_TaksitHrkF
    // points at hooks_, which formShow sets and done or the destructor takes back.
    hooks_.Form = this;
    hooks_.RxBky_T = &RxBky_T;
    hooks_.OdemePaneliDoldur = [this] { OdemePaneliDoldur(); };
    hooks_.TaksitObjAyarla = [this] { TaksitObjAyarla(); };
    // Answers the running balance of one movement from the values hrBkTopla stored: local balance,
    // its side, currency balance, its side. For a movement it did not walk, and after liste has
    // cleared the store, it returns false and leaves Degerler as it was.
    hooks_.Bakiye = [this](double BlChKodu, QVariantList& Degerler) {
        const auto it = bakiyeSirasi_.constFind(qint64(BlChKodu));
        if (it == bakiyeSirasi_.constEnd()) return false;
        Degerler = bakiyeler_[size_t(*it)];
        return true;
    };
    // Without D_Cari the form still builds; the list grid then simply gets no source.
    db::DataSource* listeS = D_Cari ? &D_Cari->CariHr_Ara_S : nullptr;

    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { SpeedButton1Click(); });
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] { SpeedButton2Click(); });
    Clear = eylem(this, "Clear", "Temizle (Alt+T)", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    Arama = eylem(this, "Arama", "Cari bul (F5)", QKeySequence(Qt::Key_F5), [this] { IQGrap5Click(); });
    HarAc = eylem(this, "HarAc", "Hrkt.Aç", QKeySequence(Qt::Key_F8), [this] { HarAcExecute(); });
    Kartac = eylem(this, "Kartac", "Cr.Krt.Aç", QKeySequence(Qt::Key_F9), [this] { KartacExecute(); });
    Onay = eylem(this, "Onay", "Filtrelenmiş kayıtları onayla", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnayExecute(); });
    // The forms here are opened by class name. formShow disables this action and some of the
    // following ones when the named class is not registered.
    YeniTkHr = eylem(this, "YeniTkHr", "Yeni Tk.Hr", QKeySequence(Qt::Key_F6),
                     [] { anamenu::FormuAc(QStringLiteral("TK_TaksitHrkF")); });
    TPKayit = eylem(this, "TPKayit", "Tk.Pl.Kyd", QKeySequence(Qt::Key_F7),
                    [] { anamenu::FormuAc(QStringLiteral("TK_TaksitF")); });
    CariHr = eylem(this, "CariHr", "Cr.Hr.Gr.", {}, [] { carif::CariHrkGoster(); });
    SeriSenet = eylem(this, "SeriSenet", "Seri Senet", {}, [] { anamenu::FormuAc(QStringLiteral("TK_SeriSenetF")); });
    // The button is looked up when the action runs, because the toolbar that holds it is only
    // built further down.
    Yazdir = eylem(this, "Yazdir", "Yazdır", {}, [this] {
        if (auto* b = findChild<QToolButton*>(QStringLiteral("BtnYazdir"))) b->showMenu();
    });
    OZelRapor = eylem(this, "OZelRapor", "Özel Rapor", {}, [this] {
        if (auto* b = findChild<QToolButton*>(QStringLiteral("BtnOZelRapor")); b && OZelRapor->isEnabled())
            ozelrapor::OrtakYazdirMenusuAc(b);
    });
    MakbuzYaz = eylem(this, "MakbuzYaz", "Makbuz Yz", {}, [this] { MakbuzYazExecute(); });
    // Works on the current row of RxSave, the SMS list, whereas Kartac takes its account from the
    // movement list.
    CrKrtAc = eylem(this, "CrKrtAc", "Cr. Krt. Aç", {}, [this] {
        if (!RxSave.active() || RxSave.isEmpty()) return;
        carif::ListedenKartAc(f(RxSave, "BLCRKODU").asFloat(), QString(), [this] { close(); },
                              [this] { zincirDonus(); });
    });
    HepsIsaret = eylem(this, "HepsIsaret", "Hepsini İşaretle", {}, [this] { Isaretle(true); });
    HepsKaldir = eylem(this, "HepsKaldir", "Hepsini Kaldır", {}, [this] { Isaretle(false); });
    MsjSablon = eylem(this, "MsjSablon", "Mesaj Şablonları", {}, [] { anamenu::FormuAc(QStringLiteral("TK_MesajSablonF")); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });

    auto* ana = new QVBoxLayout(this);
    auto aracSatiri = [&](const char* ad, std::initializer_list<QAction*> l) {
        auto* w = adli(new QWidget(this), ad);
        auto* hl = new QHBoxLayout(w);
        hl->setContentsMargins(0, 0, 0, 0);
        for (QAction* a : l) hl->addWidget(carif::aracDugmesi(w, a));
        hl->addStretch();
        ana->addWidget(w);
        return w;
    };
    ToolBarListe = aracSatiri("ToolBarListe", {Kartac, HarAc, YeniTkHr, TPKayit, CariHr, SeriSenet, Yazdir, OZelRapor,
                                               MakbuzYaz, Kapat});
    // the list's printout: the layout chooser, or the report component's list
    if (auto* b = ToolBarListe->findChild<QToolButton*>(QStringLiteral("BtnYazdir")))
        finansform::raporMenusu(b, [this](int Oge) {
            finansform::raporYazdir(ozelrapor::OzrDosyasi(objectName()), QStringLiteral("taksithareket.ini"),
                                    QStringLiteral("DefDizayn/taksithareket.zrp"), Oge);
        });
    // "Özel Rapor": the main window's shared layout menu on this list's choice file
    if (auto* b = ToolBarListe->findChild<QToolButton*>(QStringLiteral("BtnOZelRapor")))
        ozelrapor::OrtakYazdirMenusuBagla(b);
    ToolBarSMS = aracSatiri("ToolBarSMS", {CrKrtAc, HepsIsaret, HepsKaldir, MsjSablon, Kapat});
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader2 = adli(new TZTFormHeader(this), "ZTFormHeader2");
    ZTFormHeader2->SetTitle(T("Taksit/Cari Hareket Raporları"));
    ana->addWidget(ZTFormHeader1);
    ana->addWidget(ZTFormHeader2);

    auto* govde = new QSplitter(Qt::Horizontal, this);
    ana->addWidget(govde, 1);
    auto* yan = new QWidget(govde);
    auto* yl = new QVBoxLayout(yan);
    PageKriter = adli(new QTabWidget(yan), "PageKriter");
    yl->addWidget(PageKriter, 1);
    auto sekme = [&](const char* ad, const char* baslik) {
        auto* w = adli(new QWidget, ad);
        PageKriter->addTab(w, T(baslik));
        return w;
    };
    TabCari = sekme("TabCari", "Cari");
    TabCrHr = sekme("TabCrHr", "Cr. Hr.");
    TabTaksit = sekme("TabTaksit", "Taksit");
    TabAralik1 = sekme("TabAralik1", "Aralık-1");
    TabAralik2 = sekme("TabAralik2", "Aralık-2");
    TabSira = sekme("TabSira", "Sıralama");
    TabYetkili = sekme("TabYetkili", "Yetkili");
    auto cift = [](QFormLayout* fl, const QString& baslik, QWidget* x, QWidget* y, const QString& ara = {}) {
        auto* l = new QHBoxLayout;
        l->addWidget(x);
        if (!ara.isEmpty()) l->addWidget(new QLabel(ara));
        l->addWidget(y);
        fl->addRow(baslik, l);
    };

    // "Cari"
    auto* c = new QFormLayout(TabCari);
    EditBLCRKODU1 = rakamEdit(TabCari, "EditBLCRKODU1", 9);
    EditBLCRKODU2 = rakamEdit(TabCari, "EditBLCRKODU2", 9);
    cift(c, T("Bil.Cr.Kod"), EditBLCRKODU1, EditBLCRKODU2, T("ile"));
    EditCARIKODU = adli(new QLineEdit(TabCari), "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    IQGrap5 = adli(new QPushButton(QStringLiteral("..."), TabCari), "IQGrap5");
    IQGrap5->setToolTip(T("Cari bul (F5)"));
    cift(c, T("Cari Kodu"), EditCARIKODU, IQGrap5);
    EditCOZEL_KOD = adli(new QLineEdit(TabCari), "EditCOZEL_KOD");
    EditCOZEL_KOD->setMaxLength(15);
    c->addRow(T("Özel Kodu"), EditCOZEL_KOD);
    ComboGRUBU = carif::kriterCombo(TabCari, "ComboGRUBU", 15);
    ComboALTGRUP = carif::kriterCombo(TabCari, "ComboALTGRUP", 15);
    c->addRow(T("Grubu"), ComboGRUBU);
    c->addRow(T("Alt Grubu"), ComboALTGRUP);
    GroupBoxDV = adli(new QWidget(TabCari), "GroupBoxDV");
    auto* dvl = new QVBoxLayout(GroupBoxDV);
    CheckBoxDV = adli(new QCheckBox(T("Devirleri alt toplama ekle"), GroupBoxDV), "CheckBoxDV");
    CheckBoxKPBDVZ = adli(new QCheckBox(T("KPB ve Döviz hareketleri toplamlarını ayır"), GroupBoxDV), "CheckBoxKPBDVZ");
    dvl->addWidget(CheckBoxDV);
    dvl->addWidget(CheckBoxKPBDVZ);
    c->addRow(GroupBoxDV);

    // "Cr. Hr."
    auto* h = new QFormLayout(TabCrHr);
    EditBLCHKODU1 = rakamEdit(TabCrHr, "EditBLCHKODU1", 9);
    EditBLCHKODU2 = rakamEdit(TabCrHr, "EditBLCHKODU2", 9);
    cift(h, T("Bil.Cr.Hr.Kod"), EditBLCHKODU1, EditBLCHKODU2, T("ile"));
    EditOZEL_KOD2 = adli(new QLineEdit(TabCrHr), "EditOZEL_KOD2");
    EditEVRAKNO = adli(new QLineEdit(TabCrHr), "EditEVRAKNO");
    for (QLineEdit* e : {EditOZEL_KOD2, EditEVRAKNO}) e->setMaxLength(15);
    h->addRow(T("Özel Kodu"), EditOZEL_KOD2);
    h->addRow(T("Evrak No"), EditEVRAKNO);
    ComboTUTAR_TURU = carif::kriterCombo(TabCrHr, "ComboTUTAR_TURU");
    // Kosullar compares the chosen text with T("Borç") and T("Alacak"), so both places need the
    // same keys. The blank first entry matches neither and adds no condition.
    ComboTUTAR_TURU->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    h->addRow(T("Tutar Türü"), ComboTUTAR_TURU);
    ComboIS_TURU = carif::kriterCombo(TabCrHr, "ComboIS_TURU", 12);
    h->addRow(T("İşlem Türü"), ComboIS_TURU);
    EditCEK_BAGNO1 = rakamEdit(TabCrHr, "EditCEK_BAGNO1", 15);
    EditCEK_BAGNO2 = rakamEdit(TabCrHr, "EditCEK_BAGNO2", 15);
    cift(h, T("Bağ.No"), EditCEK_BAGNO1, EditCEK_BAGNO2, T("ile"));
    PanelDoviz = adli(new QWidget(TabCrHr), "PanelDoviz");
    ComboDOVIZ = carif::kriterCombo(PanelDoviz, "ComboDOVIZ", 4);
    (new QHBoxLayout(PanelDoviz))->addWidget(ComboDOVIZ);
    h->addRow(T("Döviz Brm."), PanelDoviz);
    ComboKASA = carif::kriterCombo(TabCrHr, "ComboKASA");
    h->addRow(T("Kasa Adı"), ComboKASA);
    RadioGroupKPBDVZ = adli(new TsDBRadioGroup(TabCrHr), "RadioGroupKPBDVZ");
    // Kosullar reads the index: 1 keeps rows with KPBDVZ '1', 2 those with '0', and 0 adds no
    // condition.
    RadioGroupKPBDVZ->SetItems({T("Tümü"), T("KPB"), T("Döviz")});
    RadioGroupKPBDVZ->SetItemIndex(0);
    h->addRow(T(" Hareketin Türü "), RadioGroupKPBDVZ);

    // "Taksit"
    auto* tk = new QVBoxLayout(TabTaksit);
    CheckBoxTTE = adli(new QCheckBox(T("Ödenmeyen Taksitleri Toplamlara Ekle"), TabTaksit), "CheckBoxTTE");
    tk->addWidget(CheckBoxTTE);
    RadioGroupHR = adli(new TsDBRadioGroup(TabTaksit), "RadioGroupHR");
    // Read by index as well: 1 asks for TAKSIT '0', 2 for TAKSIT '1', and the first entry leaves
    // both in.
    RadioGroupHR->SetItems({T("Tüm Hareketler"), T("Cari Hareketler"), T("Taksit Hareketleri")});
    tk->addWidget(new QLabel(T("Hareketler"), TabTaksit));
    tk->addWidget(RadioGroupHR);
    RadioGroupTH = adli(new TsDBRadioGroup(TabTaksit), "RadioGroupTH");
    QStringList th;
    for (const char* x : kTaksitHareketleri) th << T(x);
    RadioGroupTH->SetItems(th);
    tk->addWidget(new QLabel(T(" Taksit Hareketleri "), TabTaksit));
    tk->addWidget(RadioGroupTH);
    tk->addStretch();

    // "Aralık-1"
    auto* a1 = new QFormLayout(TabAralik1);
    RxCalcEditKPB1 = adli(new TJvCalcEdit(TabAralik1), "RxCalcEditKPB1");
    RxCalcEditKPB2 = adli(new TJvCalcEdit(TabAralik1), "RxCalcEditKPB2");
    cift(a1, T(" KPB İşlem Tutarı "), RxCalcEditKPB1, RxCalcEditKPB2);
    GroupDVZTutar = adli(new QWidget(TabAralik1), "GroupDVZTutar");
    auto* gd = new QHBoxLayout(GroupDVZTutar);
    RxCalcEditDVZ1 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ1");
    RxCalcEditDVZ2 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ2");
    gd->addWidget(RxCalcEditDVZ1);
    gd->addWidget(RxCalcEditDVZ2);
    a1->addRow(T(" Döviz İşlem Tutarı "), GroupDVZTutar);

    // "Aralık-2"
    auto* a2 = new QFormLayout(TabAralik2);
    auto tarih = [&](const char* ad) { return adli(new TsDBDateEdit(TabAralik2), ad); };
    DateEditTARIH1 = tarih("DateEditTARIH1");
    DateEditTARIH2 = tarih("DateEditTARIH2");
    DateEditVADE1 = tarih("DateEditVADE1");
    DateEditVADE2 = tarih("DateEditVADE2");
    DateODEME1 = tarih("DateODEME1");
    DateODEME2 = tarih("DateODEME2");
    cift(a2, T(" İşlem Tarihi "), DateEditTARIH1, DateEditTARIH2);
    cift(a2, T(" Vade Tarihi "), DateEditVADE1, DateEditVADE2);
    cift(a2, T(" Ödeme Tarihi "), DateODEME1, DateODEME2);

    carif::siralamaSekmesi(TabSira, ComboSIRA, CheckTERS);
    const carif::YetkiliSekmesi yt = carif::yetkiliSekmesi(TabYetkili, "IQGrap6");
    ComboKAYDEDEN = yt.Kaydeden;
    ComboDUZENLEYEN = yt.Duzenleyen;
    ComboONAY = yt.Onay;
    CheckBoxONAY = yt.OnayKutusu;
    IQGrap6 = yt.OnayDugmesi;

    auto* dl = new QHBoxLayout;
    IQGrap1 = adli(new QPushButton(T("Filtrele"), yan), "IQGrap1");
    IQGrap2 = adli(new QPushButton(T("Hepsi"), yan), "IQGrap2");
    IQGrap3 = adli(new QPushButton(T("Temizle (Alt+T)"), yan), "IQGrap3");
    for (QPushButton* b : {IQGrap1, IQGrap2, IQGrap3}) {
        // Keeps Enter from pressing one of these buttons by itself. In the criteria edits Enter is
        // handled by eventFilter, which triggers Filtrele.
        b->setAutoDefault(false);
        dl->addWidget(b);
    }
    yl->addLayout(dl);

    // the list with its totals, or the SMS panel
    Sayfalar = adli(new QStackedWidget(govde), "Sayfalar");
    govde->setStretchFactor(1, 1);
    PanelListe = adli(new QWidget(Sayfalar), "PanelListe");
    auto* ll = new QVBoxLayout(PanelListe);
    auto* dikey = new QSplitter(Qt::Vertical, PanelListe);
    ll->addWidget(dikey);
    PanelDevir = adli(new QWidget(dikey), "PanelDevir");
    PageDevir = adli(new QTabWidget(PanelDevir), "PageDevir");
    (new QVBoxLayout(PanelDevir))->addWidget(PageDevir);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(dikey), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (listeS) ZTRXDBGrid1->SetDataSource(listeS);
    ZTRXDBGrid1->SetColumns(
        {{"CARIKODU", T("Cr. Kodu")},          {"ADSOYAD", T("Yetkilisi")},
         {"TARIHI", T("İşl.Tarihi")},          {"VADE", T("Vadesi")},
         {"TAKSIT_GUN", T("Vade Günü")},       {"TAKSIT2", T("Taksit")},
         {"TK_TUTAR", T("Taksit Tutarı")},     {"TUTAR_TURU2", T("B/A")},
         {"ODEDI2", T("Ödedi")},               {"TAK_ODTRH", T("Ödeme Trh.")},
         {"IS_TURU", T("İşl.Türü")},           {"TK_TUTAR2", T("Ödenen Miktar (KPB)")},
         {"TK_KPBKALAN", T("Kalan Miktar")},   {"TK_KPBKALAN_STR", T("Ödeme Durumu")},
         {"KASA_ADI", T("Kasa Adı")},          {"UNVANI", T("Ticari Ünvan")},
         {"ACIKLAMA", T("Açıklaması")},        {"TK_DOVIZ", T("Döviz Tutarı")},
         {"TK_DOVIZ2", T("Ödenen Miktar Dvz")}, {"TK_DVZKALAN", T("Kalan Miktar")},
         {"TK_DVZKALAN_STR", T("Ödeme Durumu")}, {"DVZBRM", T("Brm")},
         {"DVZKUL2", T("Dvz Kul.")},           {"KPBDVZ2", T("İşlem")},
         {"DVZ_HSISLE2", T("Hesap")},          {"KTPLBKY", T("KPB Hareket Bk.")},
         {"KTPLBTR", T("KPB B/A/S")},          {"DTPLBKY", T("Döviz Hareket Bk")},
         {"DTPLBTR", T("Döviz B/A/S")},        {"EVRAKNO", T("Evrak No")},
         {"GRUBU", T("Grubu")},                {"ALTGRUP", T("Alt Grubu")},
         {"OZEL_KOD", T("Crh.Özel Kodu")},     {"BLCRKODU", T("Bil.Cr.Kodu")},
         {"BLCHKODU", T("Bil.Crh.Kodu")},      {"KAYDEDEN", T("Kaydeden")},
         {"DUZENLEYEN", T("Düzenleyen")},      {"ONAY_KODU", T("Onay Kodu")}});
    // A QSplitter places its children in the order they are created, so calling this here puts the
    // payment box between the list and the totals. The list grid is the second child, the one at
    // index 1 that gets the stretch below.
    odemePaneliKur(dikey);
    PageToplam = adli(new QTabWidget(dikey), "PageToplam");
    dikey->setStretchFactor(1, 1);
    Sayfalar->addWidget(PanelListe);

    alanlar(RxBky_T, "RxBky_T", {{"BLCHKODU", Flt, 0}, {"KPB_HRK_BKY", Flt, 0}, {"DVZ_HRK_BKY", Flt, 0},
                                 {"DVZ_HRK_BTR", Str, 6}, {"KPB_HRK_BTR", Str, 6}});
    // tablolaraYaz finds the text field of an amount by adding "_STR" to its name. Every debit,
    // credit and balance field in the four totals tables therefore needs a partner of that name,
    // or the lookup has nothing to write to.
    alanlar(DvDetay_T, "DvDetay_T",
            {{"HESAP", Str, 4},        {"DEVIR_BRC", Flt, 0},     {"DEVIR_ALC", Flt, 0},     {"DEVIR_BKY", Flt, 0},
             {"DEVIR_BTR", Str, 6},    {"DEVIR_BRC_STR", Str, 20}, {"DEVIR_ALC_STR", Str, 20}, {"DEVIR_BKY_STR", Str, 20},
             {"TK_BRC", Flt, 0},       {"TK_ALC", Flt, 0},        {"TK_BKY", Flt, 0},        {"TK_BTR", Str, 6},
             {"TK_BRC_STR", Str, 20},  {"TK_ALC_STR", Str, 20},   {"TK_BKY_STR", Str, 20}});
    alanlar(Devir_T, "Devir_T",
            {{"HESAP", Str, 4}, {"BRCTPL", Flt, 0}, {"ALCTPL", Flt, 0}, {"BKYTPL", Flt, 0}, {"BTRTPL", Str, 6},
             {"BRCTPL_STR", Str, 25}, {"ALCTPL_STR", Str, 25}, {"BKYTPL_STR", Str, 25}});
    alanlar(BkyDt_T, "BkyDt_T",
            {{"HESAP", Str, 4},          {"BRCTPL", Flt, 0},        {"ALCTPL", Flt, 0},        {"BKYTPL", Flt, 0},
             {"BTRTPL", Str, 6},         {"T_BRCTPL", Flt, 0},      {"T_ALCTPL", Flt, 0},      {"T_BKYTPL", Flt, 0},
             {"T_BTRTPL", Str, 6},       {"BRCTPL_STR", Str, 25},   {"ALCTPL_STR", Str, 25},   {"BKYTPL_STR", Str, 25},
             {"T_BRCTPL_STR", Str, 25},  {"T_ALCTPL_STR", Str, 25}, {"T_BKYTPL_STR", Str, 25}});
    alanlar(Bky_T, "Bky_T",
            {{"HESAP", Str, 4}, {"TPLBRC", Flt, 0}, {"TPLALC", Flt, 0}, {"TPLBKY", Flt, 0}, {"TPLBTR", Str, 6},
             {"TPLBRC_STR", Str, 25}, {"TPLALC_STR", Str, 25}, {"TPLBKY_STR", Str, 25}});
    IBQuery1.name = QStringLiteral("IBQuery1");
    RxBky_S.setDataSet(&RxBky_T);
    DvDetay_S.setDataSet(&DvDetay_T);
    Devir_S.setDataSet(&Devir_T);
    BkyDt_S.setDataSet(&BkyDt_T);
    Bky_S.setDataSet(&Bky_T);
    auto toplamGrid = [&](QTabWidget* sayfa, const char* ad, const char* baslik, db::DataSource* k,
                          const QList<std::pair<QString, QString>>& kolonlar) {
        auto* g = adli(new TZTRXDBGrid(sayfa), ad);
        g->SetReadOnly(true);
        g->SetDataSource(k);
        g->SetColumns(kolonlar);
        sayfa->addTab(g, T(baslik));
        return g;
    };
    RxDBGrid1 = toplamGrid(PageDevir, "RxDBGrid1", "Bakiyeler", &Devir_S,
                           {{"HESAP", T("Hesap")}, {"BRCTPL_STR", T("Toplam Borç")}, {"ALCTPL_STR", T("Toplam Alacak")},
                            {"BKYTPL_STR", T("Toplam Bakiye")}, {"BTRTPL", T("B/A/S")}});
    RxDBGrid2 = toplamGrid(PageDevir, "RxDBGrid2", "Detaylar", &DvDetay_S,
                           {{"HESAP", T("Hesap")}, {"DEVIR_BRC_STR", T("Devir Borç")}, {"DEVIR_ALC_STR", T("Devir Alacak")},
                            {"DEVIR_BKY_STR", T("Devir Bakiye")}, {"DEVIR_BTR", T("B/A/S")}, {"TK_BRC_STR", T("Taksit Borç")},
                            {"TK_ALC_STR", T("Taksit Alacak")}, {"TK_BKY_STR", T("Taksit Bakiye")}, {"TK_BTR", T("B/A/S")}});
    RxDBGrid3 = toplamGrid(PageToplam, "RxDBGrid3", "Bakiyeler", &Bky_S,
                           {{"HESAP", T("Hesap")}, {"TPLBRC_STR", T("Toplam Borç")}, {"TPLALC_STR", T("Toplam Alacak")},
                            {"TPLBKY_STR", T("Toplam Bakiye")}, {"TPLBTR", T("B/A/S")}});
    RxDBGrid4 = toplamGrid(PageToplam, "RxDBGrid4", "Detaylar", &BkyDt_S,
                           {{"HESAP", T("Hesap")}, {"BRCTPL_STR", T("Hrk.Borç")}, {"ALCTPL_STR", T("Hrk.Alacak")},
                            {"BKYTPL_STR", T("Hrk.Bakiye")}, {"BTRTPL", T("B/A/S")}, {"T_BRCTPL_STR", T("Taksit Borç")},
                            {"T_ALCTPL_STR", T("Taksit Alacak")}, {"T_BKYTPL_STR", T("Taksit Bakiye")},
                            {"T_BTRTPL", T("B/A/S")}});
    RxDBGrid3->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili || !g.DataSet()) return;
        const QString y = g.DataSet()->fieldByName(QStringLiteral("TPLBTR")).asString();
        p.Background = y == T("Borç") ? rgb(0xDA, 0xDE, 0xFE) : y == T("Alacak") ? rgb(0xCE, 0xFF, 0xE8) : rgb(0xFF, 0xF3, 0xCE);
    };
    // rows by side; an overdue open instalment red; the kind cell by kind
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* alan, TZtCellParams& p, bool secili) {
        if (secili || !g.DataSet()) return;
        db::DataSet& d = *g.DataSet();
        p.Background = s(d, "TUTAR_TURU") == QLatin1String("0") ? rgb(0xF2, 0xF5, 0xB4) : rgb(0xAE, 0xFF, 0xD7);
        const QDate vade = f(d, "VADE").asDate();
        // An instalment turns red when it is unpaid and its due date is before today; one due
        // today keeps its side colour. The validity test matters because an empty date would
        // otherwise compare as earlier than today.
        if (bir(d, "TAKSIT") && s(d, "ODEDI") == QLatin1String("0") && vade.isValid() && vade < QDate::currentDate()) {
            p.Background = rgb(0xFF, 0, 0);
            p.FontColor = ztcolor::clWhite;
        }
        if (alan && alan->name() == QLatin1String("IS_TURU")) carif::IslemTuruRengi(alan->asString(), p, false);
    };
    // Repeats the hiding that formShow does for the currency columns and the record details, so
    // the grid's own customising does not bring them back.
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid& g) {
        if (!DovizKullan()) DovizKolonGizle(g);
        KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap6, ZTRXDBGrid1);
    };

    // the SMS panel
    const carif::SmsPaneli sp = carif::smsPaneli(Sayfalar, "ZTRXDBGrid5", RxSave, RxSave_S,
                                                 {{"ADISOYADI", T("Adı Soyadı (#1)")},
                                                  {"TICARIUNVANI", T("Ticari Ünvanı (#2)")},
                                                  {"ACIKLAMA1", T("KPB Bakiyesi (#3)")},
                                                  {"ACIKLAMA2", T("Döviz Bakiyesi [#4)")},
                                                  {"DVZBRM", T("Döviz Birimi (#5)")},
                                                  {"GSM", T("Cep Telefonu")},
                                                  {"DUZGUNCEPTEL", T("Düzeltilmiş Cep Telefonu")}});
    PanelSMS = sp.Panel;
    ZTRXDBGrid5 = sp.Grid;
    MemoMesajMetni = sp.Mesaj;
    MemoOrnekMesaj = sp.Ornek;
    LabelMesajUzunlugu = sp.Sayac;
    LabelMesajUzunlugu2 = sp.Sayac2;
    Gonder = sp.Gonder;
    Sayfalar->addWidget(PanelSMS);

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);

    // Wraps a handler in platform::runAtBoundary, since an exception must not leave a slot and
    // pass through Qt's event loop. The wrapped function has to return a value, hence the constant
    // true.
    auto sinirda = [this](std::function<void()> is) {
        return [is] {
            platform::runAtBoundary([&] {
                is();
                return true;
            });
        };
    };
    connect(IQGrap1, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(IQGrap2, &QPushButton::clicked, Hepsi, &QAction::trigger);
    connect(IQGrap3, &QPushButton::clicked, Clear, &QAction::trigger);
    connect(IQGrap5, &QPushButton::clicked, Arama, &QAction::trigger);
    connect(IQGrap6, &QPushButton::clicked, Onay, &QAction::trigger);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] { KayitSayisiClick(); }));
    connect(Gonder, &QPushButton::clicked, this, sinirda([this] { GonderClick(); }));
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, HarAc, &QAction::trigger);
    carif::SmsPaneliBagla(sms(), RxSave, 5, [this] { CrKrtAc->trigger(); });
    // Runs after the tabs are filled, because findChildren sees only widgets that exist. The
    // payment box lies outside PageKriter, so Enter in its fields does not start a filter run
    // through this event filter.
    for (QWidget* w : PageKriter->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
            w->installEventFilter(this);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Comes last, when the controls and the grid exist. done saves through the matching
    // FFormAyarKaydet.
    if (ZtGenel1 && D_Cari)
        ZtGenel1->FFormAyarYukle(this, {QStringLiteral("CARIHR")}, {QString()}, &D_Cari->CariHr_Ara_Ds, {}, QString());
}

// Covers a form destroyed without passing through done. hooks_ dies with the form, so the global
// pointer must not keep its address; the comparison leaves the pointer alone when another form has
// put its own hooks there.
TF_TaksitHrkF::~TF_TaksitHrkF() {
    if (gosterildi_) TaksitListesiAcik = false;
    if (F_TaksitHrkF == &hooks_) F_TaksitHrkF = nullptr;
}

// The mode is a global read afresh at each call and is not stored in the form.
bool TF_TaksitHrkF::smsModu() const { return TaksitListeSMS; }

// Covers a null D_Cari, a closed query and an empty one. Callers rely on this: after a false
// result they use D_Cari and the current row without further tests.
bool TF_TaksitHrkF::listeBos() const {
    return !D_Cari || !D_Cari->CariHr_Ara_Ds.active() || D_Cari->CariHr_Ara_Ds.isEmpty();
}

db::DataSet* TF_TaksitHrkF::Veri(const QString& Ad) {
    return carif::AdliVeri({&Devir_T, &DvDetay_T, &BkyDt_T, &Bky_T, &RxBky_T, &RxSave}, Ad);
}

bool TF_TaksitHrkF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter is consumed here, so it does not travel on to the form after it has started
            // the filter.
            Filtrele->trigger();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// A window can be shown again without having been closed, after minimising for instance, and that
// must not wipe the criteria. The flag therefore lets formShow run once per opening, and done
// resets it for the next one.
void TF_TaksitHrkF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// Prepares each opening: publishes the form through the globals, applies rights, precisions and
// currency use, refills the combos and ends with Temizle. The combos are cleared before they are
// filled because this can run more than once on the same object.
void TF_TaksitHrkF::formShow() {
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    TaksitListesiAcik = true;
    F_TaksitHrkF = &hooks_;
    FormZinciriKapat = false;
    // The user "Yetkili" passes without a check; others need the CARI_GOR right to see the card
    // button.
    if (AktifKullanici != QLatin1String("Yetkili") && !anamenu::ModulYetkisi(QStringLiteral("CARI_GOR")))
        if (QWidget* b = ToolBarListe->findChild<QWidget*>(QStringLiteral("BtnKartac"))) b->hide();
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditKPB1, RxCalcEditKPB2}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditDVZ1, RxCalcEditDVZ2}, DvzHassasiyeti, DvzDisplayFormat);
    PageKriter->setCurrentWidget(TabCari);
    EditBLCRKODU1->setFocus();
    ComboIS_TURU->clear();
    ComboIS_TURU->addItems(carif::CariHareketTurleri());
    KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap6, ZTRXDBGrid1);
    if (!DovizKullan()) {
        for (QWidget* w : {PanelDoviz, static_cast<QWidget*>(RadioGroupKPBDVZ), GroupDVZTutar,
                           static_cast<QWidget*>(CheckBoxKPBDVZ)})
            w->hide();
        // Hiding the box is not enough: hrBkTopla reads its tick without asking DovizKullan, so a
        // tick that stayed on would still take rows out of the local balance.
        CheckBoxKPBDVZ->setChecked(false);
        DovizKolonGizle(*ZTRXDBGrid1);
    } else {
        ComboDOVIZ->clear();
        ComboDovizAktarBos(*ComboDOVIZ);
    }
    ComboKASA->clear();
    ComboKasaAktar(*ComboKASA);
    // The blank entry at the front stands for no cash box as a criterion. The payment combo below
    // gets one too, and BitBtnTKClick refuses a cash payment while it is chosen.
    ComboKASA->insertItem(0, QStringLiteral(" "));
    ComboKASA2->clear();
    ComboKASA2->addItem(QStringLiteral(" "));
    ComboKasaAktar(*ComboKASA2);
    ComboBANKA2->clear();
    ComboBankaAktar(*ComboBANKA2);
    // The payment bank has no blank entry to choose. An instalment without a known bank shows
    // nothing instead, because OdemePaneliDoldur then sets the index to -1.
    if (ComboBANKA2->count() && ComboBANKA2->itemText(0).trimmed().isEmpty()) ComboBANKA2->removeItem(0);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // the instalment cards, the receipt (through the movement card) and the
    // layout printer work once their forms are there
    for (auto [a, sinif] : {std::pair{YeniTkHr, "TK_TaksitHrkF"}, std::pair{TPKayit, "TK_TaksitF"},
                            std::pair{SeriSenet, "TK_SeriSenetF"}, std::pair{MakbuzYaz, "TK_TaksitHrkF"},
                            std::pair{OZelRapor, "TOzelRaporF"}}) {
        a->setEnabled(anamenu::Kayitli(QString::fromLatin1(sinif)));
        if (!a->isEnabled()) a->setToolTip(T("Bu işlem bu kurulumda bulunmuyor."));
    }
    // The same type also hides the payment box in TaksitObjAyarla, so the report form of this list
    // cannot take a payment there.
    ZTFormHeader1->SetTitle(TaksitListeTipi == QLatin1String("taksitrapor") ? T("Taksit Raporları") : T("Taksit Takip"));
    CariGrupComboYukle(*ComboGRUBU);
    // The query is shared and may still hold rows from earlier use. Closed before Temizle, it
    // makes TaksitObjAyarla find no row and hide the payment box.
    if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
    Temizle();
}

// Undoes what formShow published and closes the shared query. The flag keeps this to one pass per
// opening, even if done is called again.
void TF_TaksitHrkF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
        TaksitListesiAcik = false;
        if (F_TaksitHrkF == &hooks_) F_TaksitHrkF = nullptr;
        if (ZtGenel1) ZtGenel1->FFormAyarKaydet(this, QString());
    }
    TZtFormBaseF::done(r);
}

// Puts the criteria back to their defaults and shows the page of the current mode. The defaults
// ask for unpaid instalments, not for everything, with the carry-over included.
void TF_TaksitHrkF::Temizle() {
    CheckBoxDV->setChecked(true);
    QString kod;
    // When the list was opened from an account card, the first call takes over that account's
    // code. The flag is used up here, so the next call empties the field.
    if (KarttanAcildi && D_Cari && D_Cari->Cari_Ds.active()) {
        kod = s(D_Cari->Cari_Ds, "CARIKODU");
        KarttanAcildi = false;
    }
    EditCARIKODU->setText(kod);
    for (QLineEdit* e : {EditBLCRKODU1, EditBLCRKODU2, EditCOZEL_KOD, EditBLCHKODU1, EditBLCHKODU2, EditOZEL_KOD2,
                         EditEVRAKNO, EditCEK_BAGNO1, EditCEK_BAGNO2})
        e->clear();
    for (QComboBox* x : {ComboGRUBU, ComboALTGRUP, ComboTUTAR_TURU, ComboIS_TURU, ComboDOVIZ, ComboKASA, ComboKAYDEDEN,
                         ComboDUZENLEYEN, ComboONAY})
        bosSec(x);
    for (TJvCalcEdit* e : {RxCalcEditKPB1, RxCalcEditKPB2, RxCalcEditDVZ1, RxCalcEditDVZ2}) e->SetValue(0);
    for (TsDBDateEdit* e : {DateEditTARIH1, DateEditTARIH2, DateEditVADE1, DateEditVADE2, DateODEME1, DateODEME2})
        e->clear();
    CheckBoxONAY->setChecked(false);
    CheckBoxTTE->setChecked(false);
    // Index 2 in both groups: instalment movements, and of those the unpaid ones.
    RadioGroupHR->SetItemIndex(2);
    RadioGroupTH->SetItemIndex(2);
    const bool sms = smsModu();
    Sayfalar->setCurrentWidget(sms ? PanelSMS : PanelListe);
    ToolBarListe->setVisible(!sms);
    ToolBarSMS->setVisible(sms);
    ZTFormHeader1->setVisible(!sms);
    ZTFormHeader2->setVisible(sms);
    // The SMS list starts with the due-date range ending today, so it is meant for instalments
    // already due.
    if (sms) DateEditVADE2->SetDate(QDate::currentDate());
    TaksitObjAyarla();
}

// Runs with the defaults of Temizle, which means unpaid instalments and not every movement. The
// local or currency choice is reset here because Temizle leaves it alone.
void TF_TaksitHrkF::SpeedButton2Click() {
    Temizle();
    RadioGroupKPBDVZ->SetItemIndex(0);
    SpeedButton1Click();
}

// Turns the controls into condition lines and their named values. The lines follow "WHERE BLCHKODU
// >0", so each fixed one begins with AND. Liste leaves the carry-over rows out; Tarihli adds the
// movement date range. liste passes true for both, while the carry-over is built with false for
// both, because devirTopla sets its own date limit and needs the carry-over rows.
TCariHrKosul TF_TaksitHrkF::Kosullar(bool Liste, bool Tarihli) {
    TCariHrKosul k;
    KosulYazici y{k};
    if (Liste) y.ekle(QStringLiteral(" AND UPPERTR(IS_TURU) <> ?"), kDevir);
    if (RadioGroupKPBDVZ->ItemIndex() == 1) y.sabit(QStringLiteral(" AND KPBDVZ='1'"));
    else if (RadioGroupKPBDVZ->ItemIndex() == 2) y.sabit(QStringLiteral(" AND KPBDVZ='0'"));
    y.aralik(EditBLCRKODU1, EditBLCRKODU2, "BLCRKODU");
    y.metin(EditCARIKODU, "CARIKODU", Karsilastir::Esit);
    y.metin(EditCOZEL_KOD, "CROZELKODU", Karsilastir::Baslar);
    y.combo(ComboGRUBU, "GRUBU");
    y.combo(ComboALTGRUP, "ALTGRUP");
    y.aralik(EditBLCHKODU1, EditBLCHKODU2, "BLCHKODU");
    y.aralik(EditCEK_BAGNO1, EditCEK_BAGNO2, "CEK_BAGNO");
    y.metin(EditOZEL_KOD2, "OZEL_KOD", Karsilastir::Baslar);
    y.metin(EditEVRAKNO, "EVRAKNO", Karsilastir::Baslar);
    y.metin(ComboIS_TURU->currentText(), "IS_TURU", Karsilastir::Baslar);
    if (ComboTUTAR_TURU->currentText() == T("Borç")) y.sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    else if (ComboTUTAR_TURU->currentText() == T("Alacak")) y.sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    y.metin(ComboDOVIZ->currentText(), "DVZBRM", Karsilastir::Esit);
    y.combo(ComboKASA, "KASA_ADI");
    // The shortfall and excess cases compare what was paid with what was planned, and a difference
    // in either money is enough: 80 paid on a planned 100 meets case 3, 120 meets case 4. The late
    // case sets TAKSIT itself, so it holds whatever RadioGroupHR says, and an instalment due today
    // is not late.
    switch (RadioGroupTH->ItemIndex()) {
    case 1: y.sabit(QStringLiteral(" AND ODEDI='1'")); break;
    case 2: y.sabit(QStringLiteral(" AND ODEDI='0'")); break;
    case 3: y.sabit(QStringLiteral(" AND (TUTAR < TK_TUTAR OR DOVIZ < TK_DOVIZ)")); break;
    case 4: y.sabit(QStringLiteral(" AND (TUTAR > TK_TUTAR OR DOVIZ > TK_DOVIZ)")); break;
    case 5: y.ekle(QStringLiteral(" AND TAKSIT='1' AND ODEDI='0' AND VADE < ?"), QDate::currentDate()); break;
    default: break;
    }
    if (RadioGroupHR->ItemIndex() == 1) y.sabit(QStringLiteral(" AND TAKSIT='0'"));
    else if (RadioGroupHR->ItemIndex() == 2) y.sabit(QStringLiteral(" AND TAKSIT='1'"));
    // An empty combo is passed on as a single blank, the same text a chosen blank entry gives.
    auto metin = [](QComboBox* x) { return x->currentText().isEmpty() ? QStringLiteral(" ") : x->currentText(); };
    // isVisibleTo asks whether the box is hidden within its own tab. Plain isVisible would also be
    // false whenever another criteria tab is in front, and the answer would then depend on the
    // open tab.
    const QString kayit = KayitBilgiFiltresi(metin(ComboKAYDEDEN), metin(ComboDUZENLEYEN), metin(ComboONAY),
                                             CheckBoxONAY->isVisibleTo(TabYetkili), CheckBoxONAY->isChecked());
    // The filter comes back as one text with a condition on each line; they are added one by one
    // and empty lines dropped.
    for (const QString& l : kayit.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) y.sabit(l);
    y.tutar(RxCalcEditKPB1, RxCalcEditKPB2, "TUTAR");
    y.tutar(RxCalcEditDVZ1, RxCalcEditDVZ2, "DOVIZ");
    y.tarih(DateEditVADE1, DateEditVADE2, "VADE");
    y.tarih(DateODEME1, DateODEME2, "TAK_ODTRH");
    if (Tarihli) y.tarih(DateEditTARIH1, DateEditTARIH2, "TARIHI");
    return k;
}

void TF_TaksitHrkF::SpeedButton1Click() {
    if (!D_Cari || !ZtGenel1) return;
    // The focus leaves the criteria while the form is still enabled. In SMS mode the list panel is
    // hidden and the step is skipped.
    if (PanelListe->isVisible()) ZTRXDBGrid1->setFocus();
    setEnabled(false);
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    // the form comes back usable on every way out, a database error included
    struct Bitir {
        TF_TaksitHrkF* f;
        ~Bitir() {
            f->setEnabled(true);
            ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this};
    liste();
}

// One filter run from the rights check to the totals. The carry-over is summed before the list
// opens because both later steps start from it, and the running balance comes after the open
// because it walks the rows in their sorted order.
void TF_TaksitHrkF::liste() {
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    // the instalment list is open to those who may see instalments
    if (smsModu() && AktifKullanici != QLatin1String("Yetkili") && !anamenu::ModulYetkisi(QStringLiteral("TAKSIT_GOR"))) {
        // Both lists are emptied first, so rows from an earlier run do not stay on screen for a
        // user without the right.
        l.close();
        if (RxSave.active()) RxSave.emptyDataSet();
        kutu(T("Taksitleri görme yetkiniz yok."), "Bilgi", 0x40);
        return;
    }
    // Keeps the bound grids quiet while the tables are emptied and refilled, also on the early
    // return at the SMS limit below. RxBky_T is not among them; hrBkTopla blocks it itself.
    KontrolBirak birak{&l, &Devir_T, &DvDetay_T, &BkyDt_T, &Bky_T};
    for (QComboBox* x : {ComboKASA, ComboGRUBU, ComboALTGRUP, ComboTUTAR_TURU, ComboIS_TURU, ComboDOVIZ})
        if (x->currentText().isEmpty()) bosSec(x);
    // A running balance means something for one account only, and one in currency needs a single
    // currency as well. The first flag also decides whether hrBkTopla runs, so these columns and
    // the values behind them go together.
    const bool hesap = !EditCARIKODU->text().trimmed().isEmpty();
    const bool doviz = !ComboDOVIZ->currentText().trimmed().isEmpty();
    TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("KTPLBKY"), QStringLiteral("KTPLBTR")}, hesap);
    TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DTPLBKY"), QStringLiteral("DTPLBTR")}, hesap && doviz);
    const bool devir = CheckBoxDV->isChecked();
    PanelDevir->setVisible(devir);
    // Emptied even when the carry-over is switched off, so that no amounts of an earlier run
    // remain in them.
    for (TZtMemoryData* t : {&DvDetay_T, &Devir_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    // No date range and no exclusion of carry-over rows here, since devirTopla needs the rows
    // before the period.
    if (devir) devirTopla(Kosullar(false, false));
    const TCariHrKosul k = Kosullar(true, true);
    l.close();
    // the running-balance columns stay empty until the walk is done
    RxBky_T.close();
    // With the store empty hooks_.Bakiye answers false for any movement, so old balances cannot
    // show up on the new rows.
    bakiyeler_.clear();
    bakiyeSirasi_.clear();
    // The condition on BLCHKODU gives the statement a WHERE, so the optional lines can all begin
    // with AND.
    l.sql() = QStringList{QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCHKODU >0")} + k.Satirlar;
    // The sort is added before the values are bound, while the text may still change. It also sets
    // the order in which hrBkTopla adds up the rows.
    ZtGenel1->FFormSiralamaSQLAktar(this, &l, QString());
    parametreler(l, k.Degerler);
    if (!l.transaction().active()) l.transaction().start();
    l.open();
    donemTopla(k);
    if (hesap) hrBkTopla();
    if (smsModu()) {
        // 3000 rows still go over and 3001 do not. The list and its totals stay as filtered; only
        // the transfer is skipped.
        if (l.recordCount() > 3000) {
            kutu(T("Bir kerede maximum 3000 hareket SMS listesine aktarılabilir."), "Bilgi", 0x40);
            return;
        }
        SMSListeAktar();
    }
}

// Runs one summing statement over CARIHR and hands each result row to Is. Ek holds further
// condition lines, some of which may be empty, and Grup an optional GROUP BY. All calls share
// IBQuery1, so Is must read from the row and not start another topla, which would close the query
// under it.
void TF_TaksitHrkF::topla(const TCariHrKosul& k, const QString& Secim, const QStringList& Ek, const QString& Grup,
                          const std::function<void(TZtAdQuery&)>& Is) {
    TZtAdQuery& q = IBQuery1;
    q.close();
    q.sql() = QStringList{QStringLiteral("SELECT ") + Secim + QStringLiteral(" FROM CARIHR"),
                          QStringLiteral("WHERE BLCHKODU >0")} +
              k.Satirlar + Ek;
    if (!Grup.isEmpty()) q.sql() << QStringLiteral("GROUP BY ") + Grup;
    // the values of the parameters this statement names
    const QString metin = q.sql().join(QLatin1Char('\n'));
    // A value is bound only if the text names it: devirTopla adds both DEVIR and BASTARIH, but its
    // instalment statements use :BASTARIH alone. The \b at the end keeps a short name from
    // matching the start of a longer one, as :P1 would in :P10.
    for (auto it = k.Degerler.begin(); it != k.Degerler.end(); ++it)
        if (metin.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(it.key()))))
            q.paramByName(it.key()).setValue(it.value());
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    for (q.first(); !q.eof(); q.next()) Is(q);
    q.close();
}

// Collects debit and credit per money into hs with up to six statements: ordinary movements, paid
// instalments and the planned amounts of open ones, first in local money and then by currency.
// Pencere limits the ordinary rows and TaksitPenceresi the instalments. Without currency use it
// stops after the local half. YerelHep keeps the local entry even when its sums are zero.
void TF_TaksitHrkF::bloklar(const TCariHrKosul& k, Hesaplar& hs, const QString& Pencere, const QString& TaksitPenceresi,
                            bool Taksitler, bool YerelHep) {
    const bool dvz = DovizKullan();
    // When the split is ticked, rows kept on the currency account (both flags '1') leave the local
    // sums. Unticked, such a row counts in local money and in its currency. COALESCE is needed
    // because a comparison with NULL is not true in SQL, so rows with an empty flag would drop
    // out.
    const QString ayir = CheckBoxKPBDVZ->isChecked() && dvz
                             ? QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')")
                             : QString();
    const QString dvzHesap = QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'");
    const QString odenen = QStringLiteral(" AND TAKSIT='1' AND ODEDI='1'"), acik = QStringLiteral(" AND TAKSIT='1' AND ODEDI='0'");
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    // Each row is rounded before the sum, so the total agrees with rows shown at that precision:
    // at two digits three rows of 0.004 add up to 0.00 and not 0.01.
    const QString kpbSum = QStringLiteral("SUM(SAYIYUVARLA(KPB_BTUT,%1,0)) AS BRC, SUM(SAYIYUVARLA(KPB_ATUT,%1,0)) AS ALC")
                               .arg(KpbHassasiyeti);
    const QString dvzSum = QStringLiteral("DVZBRM, SUM(SAYIYUVARLA(DVZ_BTUT,%1,0)) AS BRC, SUM(SAYIYUVARLA(DVZ_ATUT,%1,0)) AS ALC")
                               .arg(DvzHassasiyeti);
    const bool acikTaksit = Taksitler && CheckBoxTTE->isChecked();
    // debit and credit of a row into the money's ordinary or instalment amounts
    auto cift = [&](const QString& ad, bool taksit, bool hep) {
        // An empty ad means the money is taken from each row's DVZBRM. A SUM without GROUP BY
        // returns one row even if nothing matched; with hep false that row of zeros is dropped and
        // does not create an entry for the money.
        return [&hs, ad, taksit, hep](TZtAdQuery& q) {
            const long double b = f(q, "BRC").asFloat(), a = f(q, "ALC").asFloat();
            if (!hep && b <= 0 && a <= 0) return;
            Hesap& h = hs.al(ad.isEmpty() ? s(q, "DVZBRM") : ad);
            (taksit ? h.TBrc : h.Brc) += b;
            (taksit ? h.TAlc : h.Alc) += a;
        };
    };
    // an open instalment's planned amount on the side of its movement
    auto plan = [&](const QString& ad) {
        // TUTAR_TURU '1' is the debit side, so an open debit instalment of 100 adds 100 to TBrc.
        // The planned amount is used because nothing has been paid on it yet.
        return [&hs, ad](TZtAdQuery& q) {
            Hesap& h = hs.al(ad.isEmpty() ? s(q, "DVZBRM") : ad);
            (bir(q, "TUTAR_TURU") ? h.TBrc : h.TAlc) += f(q, "TPL").asFloat();
        };
    };
    topla(k, kpbSum, {QStringLiteral(" AND TAKSIT='0'"), Pencere, ayir}, {}, cift(yerel, false, YerelHep));
    if (Taksitler) topla(k, kpbSum, {odenen, ayir, TaksitPenceresi}, {}, cift(yerel, true, false));
    if (acikTaksit)
        topla(k, QStringLiteral("TUTAR_TURU, SUM(SAYIYUVARLA(TK_TUTAR,%1,0)) AS TPL").arg(KpbHassasiyeti),
              {acik, ayir, TaksitPenceresi}, QStringLiteral("TUTAR_TURU"), plan(yerel));
    if (!dvz) return;
    topla(k, dvzSum, {QStringLiteral(" AND TAKSIT='0'"), dvzHesap, Pencere}, QStringLiteral("DVZBRM"),
          cift({}, false, true));
    if (Taksitler)
        topla(k, dvzSum, {odenen, dvzHesap, TaksitPenceresi}, QStringLiteral("DVZBRM"), cift({}, true, true));
    if (acikTaksit)
        topla(k, QStringLiteral("TUTAR_TURU, DVZBRM, SUM(SAYIYUVARLA(TK_DOVIZ,%1,0)) AS TPL").arg(DvzHassasiyeti),
              {acik, dvzHesap, TaksitPenceresi}, QStringLiteral("TUTAR_TURU, DVZBRM"), plan({}));
}

// Sums what came before the period. k is taken by value because two values are added that the
// other statements do not know.
void TF_TaksitHrkF::devirTopla(TCariHrKosul k) {
    const QDate bas = DateEditTARIH1->Date();
    k.Degerler.insert(QStringLiteral("DEVIR"), kDevir);
    // Without a start date the carry-over consists of the DEVIR rows alone. The instalment
    // statements, the ones that need :BASTARIH without an alternative, are then switched off by
    // the fourth argument of bloklar.
    if (bas.isValid()) k.Degerler.insert(QStringLiteral("BASTARIH"), bas);
    Hesaplar hs;
    // Movements before the start date join the DEVIR rows; one on the start date itself belongs to
    // the period. The last argument is false, so a local carry-over of zero leaves no row.
    bloklar(k, hs,
            bas.isValid() ? QStringLiteral(" AND (UPPERTR(IS_TURU) = :DEVIR OR TARIHI < :BASTARIH)")
                          : QStringLiteral(" AND UPPERTR(IS_TURU) = :DEVIR"),
            QStringLiteral(" AND TARIHI < :BASTARIH"), bas.isValid(), false);
    tablolaraYaz(hs, DvDetay_T, {"DEVIR_BRC", "DEVIR_ALC", "DEVIR_BKY", "DEVIR_BTR", "TK_BRC", "TK_ALC", "TK_BKY", "TK_BTR"},
                 Devir_T, {"BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL"});
}

// Adds the period to the carry-over. k comes from Kosullar(true, true), which has left the DEVIR
// rows out and already holds the date range. So the carry-over is not counted twice, and the
// windows given to bloklar can be empty.
void TF_TaksitHrkF::donemTopla(const TCariHrKosul& k) {
    Hesaplar hs;
    // the carried-over amounts start the period totals
    if (CheckBoxDV->isChecked() && DvDetay_T.active())
        for (DvDetay_T.first(); !DvDetay_T.eof(); DvDetay_T.next()) {
            // A carried debit of 500 and a period debit of 200 end up as Brc 700 in the same
            // entry, because bloklar finds the money by this name.
            Hesap& h = hs.al(s(DvDetay_T, "HESAP"));
            h.Brc += f(DvDetay_T, "DEVIR_BRC").asFloat();
            h.Alc += f(DvDetay_T, "DEVIR_ALC").asFloat();
            h.TBrc += f(DvDetay_T, "TK_BRC").asFloat();
            h.TAlc += f(DvDetay_T, "TK_ALC").asFloat();
        }
    hs.al(carif::ayarMetni("PARA_SIMGE"));  // the local row always comes
    bloklar(k, hs, {}, {}, true, true);
    tablolaraYaz(hs, BkyDt_T, {"BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL", "T_BRCTPL", "T_ALCTPL", "T_BKYTPL", "T_BTRTPL"},
                 Bky_T, {"TPLBRC", "TPLALC", "TPLBKY", "TPLBTR"});
}

// Writes one row per money into each table. Detay keeps ordinary and instalment amounts apart, and
// Toplam holds their sum. d names four fields for the first group and four for the second, both in
// the order debit, credit, balance, side. With 700 and 200 ordinary and 0 and 100 instalment,
// Detay shows balances 500 and 100 and Toplam shows 700, 300 and 400.
void TF_TaksitHrkF::tablolaraYaz(const Hesaplar& hs, TZtMemoryData& Detay, const std::array<const char*, 8>& d,
                                 TZtMemoryData& Toplam, const std::array<const char*, 4>& t) {
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    // debit, credit, balance and side with the display texts ("<field>_STR")
    auto yaz = [](TZtMemoryData& x, const char* const* n, long double b, long double a, bool kpb) {
        // The balance is stored without a sign; the fourth field says which side it is on.
        const long double bky = std::fabs(b - a);
        const long double v[] = {b, a, bky};
        for (int i = 0; i < 3; ++i) {
            f(x, n[i]).setValue(double(v[i]));
            f(x, (QByteArray(n[i]) + "_STR").constData()).setValue(bicim(v[i], kpb));
        }
        f(x, n[3]).setValue(yanMetni(b, a));
    };
    for (TZtMemoryData* x : {&Detay, &Toplam}) {
        if (!x->active()) x->open();
        x->emptyDataSet();
    }
    for (const Hesap& h : hs.l) {
        // Only the local money takes the local display format, and it is recognised by the
        // PARA_SIMGE name that bloklar used for the entry.
        const bool kpb = h.Ad == yerel;
        Detay.append();
        f(Detay, "HESAP").setValue(h.Ad);
        yaz(Detay, d.data(), h.Brc, h.Alc, kpb);
        yaz(Detay, d.data() + 4, h.TBrc, h.TAlc, kpb);
        Detay.post();
        Toplam.append();
        f(Toplam, "HESAP").setValue(h.Ad);
        yaz(Toplam, t.data(), h.Brc + h.TBrc, h.Alc + h.TAlc, kpb);
        Toplam.post();
    }
    Detay.first();
    Toplam.first();
}

// Works out the balance after each listed row, in list order, and keeps it twice: in RxBky_T, and
// in bakiyeler_ for quick answers to hooks_.Bakiye. The rows are read by position with valueAt, so
// the walk does not need to move the current row.
void TF_TaksitHrkF::hrBkTopla() {
    auto& d = D_Cari->CariHr_Ara_Ds;
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    const QString doviz = ComboDOVIZ->currentText().trimmed();
    const bool ayir = CheckBoxKPBDVZ->isChecked();
    const bool devir = CheckBoxDV->isChecked();
    // the carried-over balance of a money: debit, credit
    auto devirBakiye = [&](const QString& h, long double& b, long double& a) {
        // BKYTPL has no sign, so BTRTPL decides which side it is added to. A money without a row
        // in Devir_T yields no pair and nothing is added; neither does a balance that is on
        // neither side.
        const QVariant v = Devir_T.active() ? Devir_T.lookup(QStringLiteral("HESAP"), {h}, QStringLiteral("BKYTPL;BTRTPL"))
                                            : QVariant();
        const QVariantList l = v.toList();
        if (l.size() != 2) return;
        if (l[1].toString() == T("Borç")) b += l[0].toDouble();
        else if (l[1].toString() == T("Alacak")) a += l[0].toDouble();
    };
    if (!RxBky_T.active()) RxBky_T.open();
    RxBky_T.emptyDataSet();
    bakiyeler_.clear();
    bakiyeSirasi_.clear();
    long double kb = 0, ka = 0, db_ = 0, da = 0;
    const int n = d.recordCount();
    bakiyeler_.reserve(size_t(n));
    bakiyeSirasi_.reserve(n);
    // The column positions are looked up once, not by name for each row of the list.
    const int bl = f(d, "BLCHKODU").index(), tutar = f(d, "TUTAR").index(), dvz = f(d, "DOVIZ").index(),
              tur = f(d, "TUTAR_TURU").index(), dvzkul = f(d, "DVZKUL").index(), hsisle = f(d, "DVZ_HSISLE").index();
    const QString evet = QStringLiteral("1");
    RxBky_T.disableControls();
    for (int i = 0; i < n; ++i) {
        // The same two flags as the dvzHesap condition in bloklar. Both have to agree, or the last
        // running balance would part from the totals below the list.
        const bool dvzHesap = d.valueAt(i, dvzkul).toString() == evet && d.valueAt(i, hsisle).toString() == evet;
        const bool borc = d.valueAt(i, tur).toString() == evet;
        if (!(ayir && dvzHesap)) {
            (borc ? kb : ka) += d.valueAt(i, tutar).toDouble();
            if (i == 0 && devir) devirBakiye(yerel, kb, ka);
        }
        // A currency balance is kept only when one currency is chosen as a criterion; adding up
        // different currencies would mean nothing.
        if (!doviz.isEmpty() && dvzHesap) {
            (borc ? db_ : da) += d.valueAt(i, dvz).toDouble();
            if (i == 0 && devir) devirBakiye(doviz, db_, da);
        }
        // These four values are what hooks_.Bakiye hands out, so their order is fixed. A debit of
        // 150 followed by a credit of 200 gives 150 on the debit side and then 50 on the credit
        // side.
        const QVariantList v = {double(std::fabs(kb - ka)), yanMetni(kb, ka), double(std::fabs(db_ - da)),
                                yanMetni(db_, da)};
        const double anahtar = d.valueAt(i, bl).toDouble();
        RxBky_T.append();
        f(RxBky_T, "BLCHKODU").setValue(anahtar);
        f(RxBky_T, "KPB_HRK_BKY").setValue(v[0]);
        f(RxBky_T, "KPB_HRK_BTR").setValue(v[1]);
        f(RxBky_T, "DVZ_HRK_BKY").setValue(v[2]);
        f(RxBky_T, "DVZ_HRK_BTR").setValue(v[3]);
        RxBky_T.post();
        // The index is stored before the push, when the size is still the position the new entry
        // will get: 0 for the first row.
        bakiyeSirasi_.insert(qint64(anahtar), int(bakiyeler_.size()));
        bakiyeler_.push_back(v);
    }
    RxBky_T.enableControls();
    // Has to follow the loop: calculated columns that ask hooks_.Bakiye would find an empty or
    // partly filled store before that.
    d.HesaplariYenile();
    d.first();
}

void TF_TaksitHrkF::IQGrap5Click() {
    // The list is filtered at once when the search reports an account; otherwise it stays as it
    // is.
    if (carif::ListeCariAra(PageKriter, TabCari, EditCARIKODU)) SpeedButton1Click();
}

// ---- the actions on a listed row

bool TF_TaksitHrkF::zincirDonus() { return carif::ListeZincirDonus(this, ComboDOVIZ, ComboGRUBU); }

// Opens the form that fits the kind of the current movement: cheque or note, instalment, or the
// general movement form. The user "Yetkili" passes the rights checks. Each branch sets the target
// globals before it opens or closes a form, because they tell the other side which movement is
// meant.
void TF_TaksitHrkF::HarAcExecute() {
    if (listeBos()) {
        kutu(T("Listelenmiş Kayıt Bulunamadı..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    const QString tur = s(l, "IS_TURU");
    // Copied out first, because the forms opened below can change or close the shared query.
    const double hr = f(l, "BLCHKODU").asFloat(), cr = f(l, "BLCRKODU").asFloat();
    HedefCariHrBlKodu = hr;
    HedefCariBlKodu = cr;
    const bool yonetici = AktifKullanici == QLatin1String("Yetkili");
    if (tur == T("Çek") || tur == T("Senet")) {
        if (!yonetici && !anamenu::ModulYetkisi(QStringLiteral("CS_GOR"))) {
            kutu(T("Çek/Senet Modülünü görme yetkiniz olmadığından bu hareket açamazsınız!.."), "Bilgi", 0x40);
            return;
        }
        if (!anamenu::Kayitli(QStringLiteral("TK_CekSenHrkF"))) {
            kutu(T("Çek/senet hareket kartı bu kurulumda bulunmuyor."), "Bilgi", 0x40);
            return;
        }
        CariFormHedef = 15;
        anamenu::FormuAc(QStringLiteral("TK_CekSenHrkF"));
    } else if (tur == T("Taksit")) {
        // When the instalment form is already open, no second one is started. This list closes
        // with FormZinciriKapat set and leaves the rest to the form that is there. The general
        // movement form further down is handled the same way.
        if (TaksitHrkAcik) {
            FormZinciriKapat = true;
            CariFormHedef = 12;
            close();
            return;
        }
        if (!carif::CariYukle(cr)) return;
        CariFormHedef = 15;
        CariHrkKarttan = true;
        // Takes the flag back when FormuAc returns or throws, so it holds for this one opening.
        struct Birak {
            ~Birak() { CariHrkKarttan = false; }
        } birak;
        anamenu::FormuAc(QStringLiteral("TK_TaksitHrkF"));
    } else {
        if (!yonetici && !anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"))) {
            kutu(T("Cari Modülünü görme yetkiniz olmadığından bu hareket açamazsınız!.."), "Bilgi", 0x40);
            return;
        }
        if (CariHrFormAcik) {
            FormZinciriKapat = true;
            CariFormHedef = 12;
            close();
            return;
        }
        if (!carif::CariYukle(cr)) return;
        CariFormHedef = 15;
        carif::CariHrkGoster();
    }
    // A true result means the return has been dealt with and this form does nothing more.
    // Otherwise the user is asked, since the movement may have changed while its form was open.
    if (zincirDonus()) return;
    if (kutu(T("Yeniden filtreleme yapılsın mı?"), "Soru", 0x124) == mrYes) SpeedButton1Click();
}

// Previews the receipt of the current instalment by opening its card for a moment, and then
// filters again and returns to the row.
void TF_TaksitHrkF::MakbuzYazExecute() {
    if (!MakbuzYaz->isEnabled()) return;
    if (listeBos()) {
        kutu(T("Listelenmiş kayıt bulunamadı..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    // All three have to hold: the row is of the instalment kind, is marked as an instalment and is
    // paid.
    if (s(l, "IS_TURU") != T("Taksit") || s(l, "TAKSIT") != QLatin1String("1") || s(l, "ODEDI") != QLatin1String("1")) {
        kutu(T("Bu hareket taksit hareketi değil veya taksiti ödenmemiş..."), "Bilgi", 0x40);
        return;
    }
    const double hr = f(l, "BLCHKODU").asFloat(), cr = f(l, "BLCRKODU").asFloat();
    HedefCariHrBlKodu = hr;
    HedefCariBlKodu = cr;
    // Zeroes both targets on every return below, so a later form does not pick up this movement by
    // mistake.
    struct Sifirla {
        ~Sifirla() { HedefCariHrBlKodu = HedefCariBlKodu = 0; }
    } sifirla;
    if (TaksitHrkAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 12;
        close();
        return;
    }
    const TZtFormClass* sinif = anamenu::FormSinifi(QStringLiteral("TK_TaksitHrkF"));
    if (!sinif || !carif::CariYukle(cr)) return;
    CariFormHedef = 15;
    {
        // The flag has to hold for the card's whole life. birak is declared before kart, and
        // locals are destroyed in reverse order, so the card goes first and the flag drops after
        // it.
        ListedenAcildi = true;
        struct Birak {
            ~Birak() { ListedenAcildi = false; }
        } birak;
        // the card shows on the row, previews its receipt and goes
        std::unique_ptr<QWidget> kart(sinif->Create(this));
        kart->setProperty(anamenu::FormAdiOzelligi, QStringLiteral("TK_TaksitHrkF"));
        kart->show();
        // K_TaksitHrkF is global, so its Form is compared with this card first; hooks of another
        // card would preview another movement.
        if (K_TaksitHrkF && K_TaksitHrkF->Form == kart.get() && K_TaksitHrkF->OzrOnizle) K_TaksitHrkF->OzrOnizle();
        kart->close();
    }
    if (zincirDonus()) return;
    SpeedButton1Click();
    // The new query starts at its own first row, so the movement is searched by its key. If the
    // list came back empty there is nothing to search.
    if (!listeBos()) l.locate(QStringLiteral("BLCHKODU"), qint64(hr));
}

void TF_TaksitHrkF::KartacExecute() {
    // With no listed row -1 is passed, and the typed account code goes along as the second
    // argument.
    const double bl = listeBos() ? -1 : f(D_Cari->CariHr_Ara_Ds, "BLCRKODU").asFloat();
    carif::ListedenKartAc(bl, EditCARIKODU->text().trimmed(), [this] { close(); }, [this] {
        if (zincirDonus()) return;
        if (kutu(T("Yeniden filtreleme yapılsın mı?"), "Soru", 0x124) == mrYes) SpeedButton1Click();
    });
}

void TF_TaksitHrkF::OnayExecute() {
    // The refresh is handed over as a callback, so the approval routine decides when the list is
    // filtered again.
    if (D_Cari) carif::OnayKoduVerListe([this] { SpeedButton1Click(); }, D_Cari->CariHr_Ara_Ds);
}

void TF_TaksitHrkF::KayitSayisiClick() {
    if (!ZtGenel1 || listeBos()) {
        StatusPanel2->setText(QStringLiteral("0"));
        return;
    }
    StatusPanel2->setText(QString::number(D_Cari->CariHr_Ara_Ds.recordCount()));
}

// ---- the payment of the current instalment row

void TF_TaksitHrkF::odemePaneliKur(QWidget* Sahip) {
    // Sahip is the vertical splitter, and making the box its child also places it there. Which
    // parts show is decided later by TaksitObjAyarla.
    auto* g = new QGroupBox(T(" Taksit Bilgileri "), Sahip);
    GroupBoxTK2 = adli(g, "GroupBoxTK2");
    auto* l = new QHBoxLayout(g);
    LabelODEMEDRM = adli(new QLabel(g), "LabelODEMEDRM");
    CheckODEDI = adli(new QCheckBox(T("Ödedi"), g), "CheckODEDI");
    ComboISTURU = adli(new QComboBox(g), "ComboISTURU");
    // The second entry changes with the row: OdemePaneliDoldur writes "Slip" or "Kredi Kartı"
    // there. The other code compares by text, so an index alone does not identify the kind.
    ComboISTURU->addItems({T("Nakit"), T("Slip"), T("Evrak"), T("Dekont")});
    // This local name hides the message function kutu inside this method.
    auto kutu = [&](const char* ad, const QString& baslik, QWidget* ic) {
        auto* k = adli(new QGroupBox(baslik, g), ad);
        (new QHBoxLayout(k))->addWidget(ic);
        l->addWidget(k);
        return k;
    };
    RxCalcKPB = adli(new TJvCalcEdit(g), "RxCalcKPB");
    RxCalcDVZ = adli(new TJvCalcEdit(g), "RxCalcDVZ");
    DateODMTRH = adli(new TsDBDateEdit(g), "DateODMTRH");
    ComboKASA2 = adli(new QComboBox(g), "ComboKASA2");
    ComboBANKA2 = adli(new QComboBox(g), "ComboBANKA2");
    BitBtnTK = adli(new QPushButton(T("İşlemi Onayla"), g), "BitBtnTK");
    l->addWidget(LabelODEMEDRM);
    l->addWidget(CheckODEDI);
    l->addWidget(new QLabel(T("İşlem Türü"), g));
    l->addWidget(ComboISTURU);
    GroupBoxTKPB = kutu("GroupBoxTKPB", T(" Ödenen Miktar "), RxCalcKPB);
    GroupBoxTDVZ = kutu("GroupBoxTDVZ", T(" Ödenen Miktar "), RxCalcDVZ);
    l->addWidget(DateODMTRH);
    GroupBoxKASA = kutu("GroupBoxKASA", T("Kasa Adı"), ComboKASA2);
    GroupBANKA = kutu("GroupBANKA", T("Banka Adı"), ComboBANKA2);
    l->addWidget(BitBtnTK);
    l->addStretch();
    // clicked is sent for the user's clicks and not for setChecked. Filling the panel from a row
    // therefore does not enable the button; only a change by the user does.
    connect(CheckODEDI, &QCheckBox::clicked, this, [this] {
        TaksitObjAyarla();
        BitBtnTK->setEnabled(true);
    });
    connect(ComboISTURU, &QComboBox::activated, this, [this] { TaksitObjAyarla(); });
    connect(BitBtnTK, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            BitBtnTKClick();
            return true;
        });
    });
}

// Loads the payment fields from the current list row. TaksitObjAyarla comes after the values
// because it reads the tick and the kind chosen here.
void TF_TaksitHrkF::OdemePaneliDoldur() {
    if (listeBos()) {
        TaksitObjAyarla();
        return;
    }
    db::DataSet& d = D_Cari->CariHr_Ara_Ds;
    // Credit rows, TUTAR_TURU '0', offer a slip and debit rows a credit card. This has to happen
    // before the findText below, or a stored "Kredi Kartı" could not be found in the combo.
    ComboISTURU->setItemText(1, s(d, "TUTAR_TURU") == QLatin1String("0") ? T("Slip") : T("Kredi Kartı"));
    CheckODEDI->setChecked(bir(d, "ODEDI"));
    RxCalcKPB->SetValue(f(d, "TUTAR").asFloat());
    RxCalcDVZ->SetValue(f(d, "DOVIZ").asFloat());
    DateODMTRH->SetDate(f(d, "TAK_ODTRH").asDate());
    const int tur = ComboISTURU->findText(s(d, "TAK_ODTURU"));
    // An empty or unknown kind falls back to the first entry, cash.
    ComboISTURU->setCurrentIndex(tur >= 0 ? tur : 0);
    // A row without a cash box proposes the one from the settings. If that is not in the combo
    // either, the blank first entry is chosen.
    const QString kasa = s(d, "KASA_ADI").isEmpty() ? carif::ayarMetni("KASA_ADI") : s(d, "KASA_ADI");
    ComboKASA2->setCurrentIndex(std::max(0, ComboKASA2->findText(kasa)));
    ComboBANKA2->setCurrentIndex(ComboBANKA2->findText(s(d, "BANKA_ADI")));
    TaksitObjAyarla();
    LabelODEMEDRM->setText(s(d, "KPBDVZ") != QLatin1String("1") ? s(d, "TK_DVZKALAN_STR") : s(d, "TK_KPBKALAN_STR"));
    // Freshly loaded values need no saving, so the button waits until the user clicks the paid
    // box.
    BitBtnTK->setEnabled(false);
}

// Shows the parts of the payment box that fit the row and the current choices. The whole box is
// hidden when there is no instalment row, in the report type and in SMS mode. Without an
// instalment row it stops there, as the code below reads that row.
void TF_TaksitHrkF::TaksitObjAyarla() {
    const bool satir = !listeBos() && bir(D_Cari->CariHr_Ara_Ds, "TAKSIT");
    GroupBoxTK2->setVisible(satir && TaksitListeTipi != QLatin1String("taksitrapor") && !smsModu());
    if (!satir) return;
    db::DataSet& d = D_Cari->CariHr_Ara_Ds;
    const bool odedi = CheckODEDI->isChecked();
    // Without currency use the local amount is shown whatever KPBDVZ says, so there is always one
    // amount to enter.
    const bool yerel = s(d, "KPBDVZ") != QLatin1String("0") || !DovizKullan();
    const QString tur = ComboISTURU->currentText();
    GroupBoxTKPB->setVisible(odedi && yerel);
    GroupBoxTDVZ->setVisible(odedi && !yerel);
    DateODMTRH->setVisible(odedi);
    // Proposes today when no date is set; a stored date is kept.
    if (odedi && !DateODMTRH->Date().isValid()) DateODMTRH->SetDate(QDate::currentDate());
    ComboISTURU->setVisible(odedi);
    // Cash asks for a cash box, and slip, card and bank receipt ask for a bank; "Evrak" shows
    // neither.
    GroupBoxKASA->setVisible(odedi && tur == T("Nakit"));
    GroupBANKA->setVisible(odedi && (tur == T("Slip") || tur == T("Kredi Kartı") || tur == T("Dekont")));
}

// Checks the payment entries, then writes them to the movement itself through CariHr_Ds and not
// through the listed query. The list is filtered again at the end to show the result. A failed
// check returns before anything is edited.
void TF_TaksitHrkF::BitBtnTKClick() {
    if (listeBos()) return;
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    const bool odedi = CheckODEDI->isChecked();
    const QString tur = ComboISTURU->currentText();
    const bool yerel = s(l, "KPBDVZ") == QLatin1String("1");
    // 1., 2.
    if (odedi && tur == T("Nakit") && ComboKASA2->currentText().trimmed().isEmpty())
        return void(kutu(T("Kasa Adını Giriniz..."), "Bilgi", 0x40));
    // The amount comes from the box that is offered to the user, so the hidden one cannot let a
    // zero through. isVisibleTo asks for the box's own state up to this form.
    if (odedi && (GroupBoxTKPB->isVisibleTo(this) ? RxCalcKPB->Value() : RxCalcDVZ->Value()) == 0)
        return void(kutu(T("Ödeme Tutarı sıfır olamaz"), "Bilgi", 0x40));
    // 3. the bank of a card, slip or bank payment
    const bool bankali = tur == T("Kredi Kartı") || tur == T("Slip") || tur == T("Dekont");
    if (bankali) {
        const QString banka = ComboBANKA2->currentText().trimmed();
        if (banka.isEmpty()) return void(kutu(T("Banka Adını belirtmelisiniz..."), "Bilgi", 0x40));
        // A mismatch ends the action without a further message from here.
        if (!BankaParaBirimiKontrol(banka, s(l, "DVZBRM"), s(l, "KPBDVZ"))) return;
        // The card and POS settings are read from the current row of Banka_Ds, and only if that
        // dataset is open and has rows.
        if (D_Banka && D_Banka->Banka_Ds.active() && !D_Banka->Banka_Ds.isEmpty()) {
            db::DataSet& b = D_Banka->Banka_Ds;
            if (tur == T("Kredi Kartı") && !bir(b, "K_KARTI_KULLAN"))
                return void(kutu(T("Bu Banka için Kredi Kartı ayarları yapılmamış..."), "Bilgi", 0x40));
            if (tur == T("Slip") && !bir(b, "POS_KULLAN"))
                return void(kutu(T("Bu Banka için Pos ayarları yapılmamış..."), "Bilgi", 0x40));
        }
    }
    // 4.
    const double hr = f(l, "BLCHKODU").asFloat();
    // The account is loaded first, because the movement is then searched in CariHr_Ds. Either can
    // have been deleted since the list was filled, so both steps are checked.
    if (!carif::CariYukle(f(l, "BLCRKODU").asFloat()))
        return void(kutu(T("Cari Kartı Bulunamadı. Silinmiş olabilir!.."), "Dikkat", 0x30));
    TZtAdQuery& h = D_Cari->CariHr_Ds;
    if (!h.active() || !h.locate(QStringLiteral("BLCHKODU"), hr))
        return void(kutu(T("Cari Hareketi Bulunamadı. Silinmiş olabilir!.."), "Dikkat", 0x30));
    // 5., 6.
    h.edit();
    if (odedi) {
        f(h, "ODEDI").setValue(QStringLiteral("1"));
        f(h, "TAK_ODTRH").setValue(DateODMTRH->Date());
        f(h, "TAK_ODTURU").setValue(tur);
        // Both are emptied before the new one is set, so a payment changed from cash to bank does
        // not keep its old cash box.
        f(h, "KASA_ADI").clear();
        f(h, "BANKA_ADI").clear();
        // Only the amount of the movement's own money is written; the other one is left as it is.
        if (yerel) f(h, "TUTAR").setValue(RxCalcKPB->Value());
        else f(h, "DOVIZ").setValue(RxCalcDVZ->Value());
        if (tur == T("Nakit") && !ComboKASA2->currentText().trimmed().isEmpty())
            f(h, "KASA_ADI").setValue(ComboKASA2->currentText());
        if (bankali) f(h, "BANKA_ADI").setValue(ComboBANKA2->currentText());
    } else {
        // Taking a payment back marks the instalment as open and clears the date, kind, cash box
        // and bank.
        f(h, "ODEDI").setValue(QStringLiteral("0"));
        for (const char* n : {"TAK_ODTRH", "KASA_ADI", "BANKA_ADI", "TAK_ODTURU"}) f(h, n).clear();
    }
    h.post();
    // 7.
    kutu(odedi ? T("Taksit ödeme işlem tamamlandı!..") : T("Taksit ödeme işlemi iptal edildi."), "Bilgi", 0x40);
    SpeedButton1Click();
    // Returns to the movement just saved. With the default criteria a paid instalment no longer
    // belongs to the list, and the search then finds nothing.
    D_Cari->CariHr_Ara_Ds.locate(QStringLiteral("BLCHKODU"), hr);
}

// ---- the SMS list

void TF_TaksitHrkF::SMSListeAktar() {
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    // Fetches the remaining rows first, so that recordCount gives the full number for the progress
    // bar.
    l.fetchAll();
    QProgressBar bar;
    bar.setFormat(T("SMS Listesine Aktarılıyor...") + QStringLiteral(" %p%"));
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows an endless
    // busy state.
    bar.setMaximum(std::max(l.recordCount(), 1));
    // The bar is a local object. Although the status bar becomes its parent, it is destroyed at
    // the end of this method and takes itself out.
    StatusBar1->addWidget(&bar, 1);
    bar.show();
    if (!RxSave.active()) RxSave.open();
    RxSave.emptyDataSet();
    struct Toplam {
        long double kpb = 0, dvz = 0;
    };
    // The sums are kept outside the table: sira maps an account to its position here. Accounts A,
    // B, A give positions 0, 1 and 0 again, so RxSave gets one row for each account however many
    // movements it has.
    std::vector<Toplam> toplamlar;
    QHash<qint64, int> sira;
    RxSave.disableControls();
    for (l.first(); !l.eof(); l.next()) {
        const qint64 cr = qint64(f(l, "BLCRKODU").asFloat());
        auto it = sira.constFind(cr);
        int i;
        if (it != sira.constEnd()) {
            i = *it;
            // An account met before needs its row made current again, since the currency
            // comparison below reads DVZBRM from it.
            RxSave.locate(QStringLiteral("BLCRKODU"), int(cr));
        } else {
            i = int(toplamlar.size());
            sira.insert(cr, i);
            toplamlar.push_back({});
            RxSave.append();
            f(RxSave, "ADISOYADI").setValue(s(l, "ADSOYAD"));
            f(RxSave, "TICARIUNVANI").setValue(s(l, "UNVANI"));
            f(RxSave, "BLCRKODU").setValue(int(cr));
            f(RxSave, "SMSGONDER").setValue(true);
            // The phone and currency come from the account card, read once when the account first
            // turns up. If the card is gone, both stay empty and the row is still added.
            TZtAdQuery kart(D_Genel->Lumora_DB);
            kart.sql() = {QStringLiteral("SELECT DVZBRM, CEPTEL FROM CARI WHERE BLCRKODU = :K")};
            kart.paramByName(QStringLiteral("K")).setValue(cr);
            if (!kart.transaction().active()) kart.transaction().start();
            kart.open();
            const QString tel = kart.isEmpty() ? QString() : s(kart, "CEPTEL");
            f(RxSave, "DVZBRM").setValue(kart.isEmpty() ? QString() : s(kart, "DVZBRM"));
            f(RxSave, "GSM").setValue(tel);
            f(RxSave, "DUZGUNCEPTEL").setValue(ZtGenel1 ? ZtGenel1->CepTelKontrol(tel) : QString());
            RxSave.post();
        }
        // A row not kept on the currency account adds its TUTAR to the local sum. One that is adds
        // its DOVIZ to the currency sum, but only if its money is the one of the card, because
        // amounts in different currencies cannot be added.
        if (!bir(l, "DVZ_HSISLE")) toplamlar[size_t(i)].kpb += f(l, "TUTAR").asFloat();
        else if (s(l, "DVZBRM") == s(RxSave, "DVZBRM")) toplamlar[size_t(i)].dvz += f(l, "DOVIZ").asFloat();
        bar.setValue(bar.value() + 1);
    }
    // The texts are written in a second pass, once the sums are complete. Each row here was
    // entered in sira when it was appended, so the lookup finds its position.
    for (RxSave.first(); !RxSave.eof(); RxSave.next()) {
        const Toplam& t = toplamlar[size_t(sira.value(f(RxSave, "BLCRKODU").asInteger()))];
        RxSave.edit();
        f(RxSave, "ACIKLAMA1").setValue(bicim(t.kpb, true));
        f(RxSave, "ACIKLAMA2").setValue(bicim(t.dvz, false));
        RxSave.post();
    }
    RxSave.enableControls();
    RxSave.first();
    l.first();
    // Refreshes the sample message, now that the first row of the new list is current.
    mesajDegisti();
}

void TF_TaksitHrkF::Isaretle(bool Hepsi) { carif::SmsIsaretle(RxSave, Hepsi); }

QString TF_TaksitHrkF::OzelMesajOlustur(const QString& Mesaj) { return carif::SmsKisiselMesaj(RxSave, Mesaj, 5); }

void TF_TaksitHrkF::mesajDegisti() { carif::SmsOrnekGoster(sms(), RxSave, 5); }

carif::SmsPaneli TF_TaksitHrkF::sms() const {
    // Collects the panel's widgets again from the members, in the field order of SmsPaneli, for
    // the shared helpers that take the panel as a whole.
    return {PanelSMS, ZTRXDBGrid5, MemoMesajMetni, MemoOrnekMesaj, LabelMesajUzunlugu, LabelMesajUzunlugu2, Gonder};
}

void TF_TaksitHrkF::GonderClick() {
    carif::SmsListesiGonder(RxSave, MemoMesajMetni->toPlainText(), [](db::DataSet& r) {
        const QString ad = s(r, "ADISOYADI"), unvan = s(r, "TICARIUNVANI");
        // The number used is DUZGUNCEPTEL, the form returned by CepTelKontrol, and not the GSM
        // text as entered on the card.
        return QStringList{s(r, "DUZGUNCEPTEL"), ad + QLatin1Char(' ') + unvan, ad,
                           unvan,                s(r, "ACIKLAMA1"),           s(r, "ACIKLAMA2"),
                           s(r, "DVZBRM")};
    });
}
