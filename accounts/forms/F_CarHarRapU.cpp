/*
 * Runs the account movement report: the criteria become SQL conditions on CARIHR, the rows open in
 * D_Cari's shared CariHr_Ara_Ds and the sums go into memory tables. SpeedButton1Click drives a
 * listing in a fixed order, namely carry-over, list, unbilled dispatch notes, grand totals and
 * running balances, because the later steps read the tables filled by the earlier ones. The
 * running balances are also kept by movement key and offered through the hooks_ object published
 * in F_CarHarRapF. The same form serves the old-movements mode, the detailed mode and the
 * dealer-balance export, for which GunSayilari repeats the listing per account and the form then
 * closes.
 */
#include "accounts/forms/F_CarHarRapU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "accounts/forms/CariListeOrtak.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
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
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

using namespace cari;
using carif::adli;
using carif::eylem;
using carif::bosSec;
using carif::Karsilastir;
using carif::KosulYazici;
using carif::parametreler;
using carif::rakamEdit;
using carif::rgb;

namespace {

// Compared with UPPERTR(IS_TURU) in the statements, so it has to stay in Turkish capitals, with
// the dotted İ.
const QString kDevir = QStringLiteral("DEVİR");

// The side text for a debit and credit pair, empty while ZtGenel1 does not exist. The colouring,
// the running sums and the day counts compare such texts with T("Borç") and T("Alacak").
QString yanMetni(long double borc, long double alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(borc, alacak, KpbHassasiyeti) : QString();
}

QString bicim(double v, bool kpb) { return db::formatFloat(kpb ? KpbDisplayFormat : DvzDisplayFormat, v); }

// One total per money, in the order the moneys first came.
struct Toplam {
    QString Hesap;
    long double Borc = 0, Alacak = 0;
};
// A plain vector with a linear search keeps the first-come order, which becomes the row order of
// the totals grids.
struct Toplamlar {
    std::vector<Toplam> satirlar;
    // Finds the total of a money or creates it. With basa a new one goes to the front, but one
    // that exists already is not moved. The reference points into the vector, so a later call that
    // adds an entry can invalidate it; use it up before calling again.
    Toplam& al(const QString& hesap, bool basa = false) {
        for (Toplam& t : satirlar)
            if (t.Hesap == hesap) return t;
        if (basa) return *satirlar.insert(satirlar.begin(), Toplam{hesap});
        satirlar.push_back(Toplam{hesap});
        return satirlar.back();
    }
    // Looks up without creating; null means that no sum was filed under this money.
    const Toplam* bul(const QString& hesap) const {
        for (const Toplam& t : satirlar)
            if (t.Hesap == hesap) return &t;
        return nullptr;
    }
};

// The third value is the text length; numbers and booleans pass 0.
void alanlar(TZtMemoryData& t, std::initializer_list<std::tuple<const char*, db::FieldType, int>> l) {
    for (const auto& [ad, tip, boy] : l) t.addField(QString::fromLatin1(ad), tip, boy);
}

// A totals table filled from Toplamlar: the local money first, then the
// others in their order.
void tabloyaYaz(TZtMemoryData& t, const Toplamlar& tp, const char* hesap, const char* brc, const char* alc,
                const char* bky, const char* btr, const char* kpbmi) {
    // The currency symbol from the settings doubles as the key of the local total. The methods
    // that gather sums file local money under this same text, and comparing with it is how the
    // local row is recognised here.
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    if (!t.active()) t.open();
    t.emptyDataSet();
    // Pointers into tp's vector, valid because tp is const and does not grow while they are in
    // use.
    std::vector<const Toplam*> sira;
    if (const Toplam* y = tp.bul(yerel)) sira.push_back(y);
    for (const Toplam& x : tp.satirlar)
        if (x.Hesap != yerel) sira.push_back(&x);
    for (const Toplam* x : sira) {
        const bool kpb = x->Hesap == yerel;
        const int ond = kpb ? KpbHassasiyeti : DvzHassasiyeti;
        // Only the side is decided on rounded sums; the number fields keep the raw ones. With two
        // decimals, 100.004 debit against 100.00 credit are equal for the side text, while BKYTPL
        // still stores 0.004.
        const long double b = SayiYuvarla(x->Borc, ond), a = SayiYuvarla(x->Alacak, ond);
        t.append();
        f(t, hesap).setValue(x->Hesap);
        f(t, brc).setValue(double(x->Borc));
        f(t, alc).setValue(double(x->Alacak));
        // The balance is stored without a sign and the side text tells its direction: 300 debit
        // and 500 credit give 200 on the credit side.
        f(t, bky).setValue(double(std::fabs(x->Borc - x->Alacak)));
        f(t, btr).setValue(yanMetni(b, a));
        // These three names are the same in each totals table, so they are not parameters. The
        // grids show these texts because one column mixes local and currency rows, which need
        // different formats.
        f(t, "BRCTPL_STR").setValue(bicim(double(x->Borc), kpb));
        f(t, "ALCTPL_STR").setValue(bicim(double(x->Alacak), kpb));
        f(t, "BKYTPL_STR").setValue(bicim(double(std::fabs(x->Borc - x->Alacak)), kpb));
        // Null for UstTop_T, which has no such field.
        if (kpbmi) f(t, kpbmi).setValue(kpb);
        t.post();
    }
    t.first();
}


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

} // namespace

// Builds the widgets, tables and connections once. What depends on the settings or the mode, such
// as combo contents and hidden controls, is left to formShow, which runs again for each opening.
TF_CarHarRapF::TF_CarHarRapF(QWidget* owner)
    : TZtFormBaseF(owner), Irsaliye_Q(D_Genel->Lumora_DB), Temp_Q(D_Genel->Lumora_DB), IBQuery1(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("F_CarHarRapF"));
    resize(1100, 700);
    // Copied because done lowers the global flag again; the form goes by its own copy for the rest
    // of its life.
    ayrintili_ = AyrintiliCariRapor;
    hooks_.Form = this;
    hooks_.RxBky_T = &RxBky_T;
    // Answers with the running balance of one movement: local balance, its side, currency balance,
    // its side. The key comes as a double and is cast to qint64 just as in hrBkTopla. For an
    // unknown movement it returns false and leaves Degerler untouched.
    hooks_.Bakiye = [this](double BlChKodu, QVariantList& Degerler) {
        const auto it = bakiyeSirasi_.constFind(qint64(BlChKodu));
        if (it == bakiyeSirasi_.constEnd()) return false;
        Degerler = bakiyeler_[size_t(*it)];
        return true;
    };
    F_CarHarRapF = &hooks_;
    // Without the data module the movement grid is left with no source.
    db::DataSource* liste = D_Cari ? &D_Cari->CariHr_Ara_S : nullptr;

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QWidget(this), "ToolBar1");
    auto* aracL = new QHBoxLayout(arac);
    aracL->setContentsMargins(0, 0, 0, 0);
    // A null action leaves the button without a click handler; the two buttons made that way get a
    // menu instead.
    auto dugme = [&](const char* ad, const char* baslik, const char* ipucu, QAction* a) {
        auto* b = adli(new QToolButton(this), ad);
        b->setText(T(baslik));
        b->setToolTip(T(ipucu));
        if (a) connect(b, &QToolButton::clicked, a, &QAction::trigger);
        aracL->addWidget(b);
        return b;
    };
    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { SpeedButton1Click(); });
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] { SpeedButton2Click(); });
    Yaz = eylem(this, "Yaz", "Yazdır", QKeySequence(Qt::Key_F4), [this] { YazExecute(); });
    Arama = eylem(this, "Arama", "Cari bul", QKeySequence(Qt::Key_F5), [this] { IQGrap5Click(); });
    HarAc = eylem(this, "HarAc", "Cr.Hrk.Aç", QKeySequence(Qt::Key_F8), [this] { HarAcExecute(); });
    Kartac = eylem(this, "Kartac", "Cr.Kart Aç", QKeySequence(Qt::Key_F9), [this] { KartacExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    Clear = eylem(this, "Clear", "Temizle", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    DetayYaz = eylem(this, "DetayYaz", "Önizleme Yap", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { DetayliYaz(false, false); });
    Onay = eylem(this, "Onay", "Filtrelenmiş kayıtları onayla", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OnayExecute(); });
    FaturaIrs = eylem(this, "FaturaIrs", "Ft.İrs.Aç", {}, [this] { FaturaIrsExecute(); });
    CrOzelYaz = eylem(this, "CrOzelYaz", "Cr.Özel Yaz", {}, [this] { CrOzelYazExecute(); });
    SpeedKrtAc = dugme("SpeedKrtAc", "Cr.Kart Aç", "Cari kartını aç", Kartac);
    SpeedHrkAc = dugme("SpeedHrkAc", "Cr.Hrk.Aç", "Cari hareketi aç / Cari hareket girişi yap", HarAc);
    SpeedItem2 = dugme("SpeedItem2", "Ft.İrs.Aç", "Bu Hareketin Fatura/İrsaliye Hareketini Aç", FaturaIrs);
    SpeedYazdirOzel = dugme("SpeedYazdirOzel", "Özel Rapor", "", nullptr);
    SpeedYazdir2 = dugme("SpeedYazdir2", "Cr.Özel Yaz", "Bir cari karta ait hareketleri yazar", CrOzelYaz);
    SpeedYazdir = dugme("SpeedYazdir", "Yazdır", "Cari hareketi yazdır", Yaz);
    SpeedYazdir3 = dugme("SpeedYazdir3", "Detaylı Yaz", "Cari hareketi ayrıntılı yazdır", nullptr);
    ozelrapor::OrtakYazdirMenusuBagla(SpeedYazdirOzel);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // One row per menu entry with the two flags passed on to DetayliYaz; a null name makes a
    // separator. Picking from the list and the settings entry pass the same flags.
    const struct {
        const char* ad;
        const char* metin;
        bool yazdir, goster;
    } ayrintili[] = {{"Ozryaz", "Yazdır", true, false},
                     {"OzrOnizle", "Önizleme Yap", false, false},
                     {"OzrListe", "Listeden Seç", false, true},
                     {nullptr, nullptr, false, false},
                     {"OzrAyarlar", "Ayarlar", false, true}};
    for (const auto& o : ayrintili) {
        if (!o.ad) {
            PopupMenu3->addSeparator();
            continue;
        }
        QAction* a = PopupMenu3->addAction(T(o.metin));
        a->setObjectName(QLatin1String(o.ad));
        // Copied for the lambda, which runs long after the local table and the loop variable are
        // gone.
        const bool yazdir = o.yazdir, goster = o.goster;
        connect(a, &QAction::triggered, this, [this, yazdir, goster] {
            platform::runAtBoundary([&] {
                DetayliYaz(yazdir, goster);
                return true;
            });
        });
    }
    SpeedYazdir3->setMenu(PopupMenu3);
    SpeedYazdir3->setPopupMode(QToolButton::InstantPopup);
    aracL->addWidget(carif::aracDugmesi(arac, Kapat));
    aracL->addStretch();
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Cari Hareket Raporları"));
    ana->addWidget(ZTFormHeader1);

    auto* govde = new QSplitter(Qt::Horizontal, this);
    ana->addWidget(govde, 1);
    auto* yan = new QWidget(govde);
    auto* yl = new QVBoxLayout(yan);
    PageKriter = adli(new QTabWidget(yan), "PageKriter");
    yl->addWidget(PageKriter, 1);
    // The pages are created without a parent; addTab gives them one, and with it an owner.
    TabCari = adli(new QWidget, "TabCari");
    TabCrHr = adli(new QWidget, "TabCrHr");
    TabAralik = adli(new QWidget, "TabAralik");
    TabSira = adli(new QWidget, "TabSira");
    TabYetkili = adli(new QWidget, "TabYetkili");
    PageKriter->addTab(TabCari, T("Cari"));
    PageKriter->addTab(TabCrHr, T("Cr. Hr."));
    PageKriter->addTab(TabAralik, T("Aralıklar"));
    PageKriter->addTab(TabSira, T("Sıralama"));
    PageKriter->addTab(TabYetkili, T("Yetkili"));

    // "Cari"
    auto* c = new QFormLayout(TabCari);
    EditBLCRKODU1 = rakamEdit(TabCari, "EditBLCRKODU1", 9);
    EditBLCRKODU2 = rakamEdit(TabCari, "EditBLCRKODU2", 9);
    auto* bl = new QHBoxLayout;
    bl->addWidget(EditBLCRKODU1);
    bl->addWidget(new QLabel(T("ile"), TabCari));
    bl->addWidget(EditBLCRKODU2);
    c->addRow(T("Bil.Cr.Kodu"), bl);
    EditCARIKODU = adli(new QLineEdit(TabCari), "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    IQGrap5 = adli(new QPushButton(QStringLiteral("..."), TabCari), "IQGrap5");
    IQGrap5->setToolTip(T("Cari bul (F5)"));
    auto* kl = new QHBoxLayout;
    kl->addWidget(EditCARIKODU, 1);
    kl->addWidget(IQGrap5);
    c->addRow(T("Cari Kodu"), kl);
    EditCOZEL_KOD = adli(new QLineEdit(TabCari), "EditCOZEL_KOD");
    EditCOZEL_KOD->setMaxLength(15);
    c->addRow(T("Özel Kodu"), EditCOZEL_KOD);
    ComboGRUBU = carif::kriterCombo(TabCari, "ComboGRUBU", 15);
    ComboGRUPALT = carif::kriterCombo(TabCari, "ComboGRUPALT", 15);
    c->addRow(T("Grubu"), ComboGRUBU);
    c->addRow(T("Alt Grubu"), ComboGRUPALT);
    EditUNVANI = adli(new QLineEdit(TabCari), "EditUNVANI");
    EditYETKILI = adli(new QLineEdit(TabCari), "EditYETKILI");
    for (QLineEdit* e : {EditUNVANI, EditYETKILI}) e->setMaxLength(15);
    c->addRow(T("Ticari Ünvanı"), EditUNVANI);
    c->addRow(T("Yetkilisi"), EditYETKILI);
    GroupBoxDV = adli(new QWidget(TabCari), "GroupBoxDV");
    auto* dvl = new QVBoxLayout(GroupBoxDV);
    CheckBoxDV = adli(new QCheckBox(T("Devirleri alt toplama ekle"), GroupBoxDV), "CheckBoxDV");
    CheckKPBDVZ = adli(new QCheckBox(T("KPB ve Döviz hareketleri toplamlarını ayır"), GroupBoxDV), "CheckKPBDVZ");
    CheckIRSALIYE = adli(new QCheckBox(T("Faturalanmamış İrsaliyeleri Toplamlara Ekle"), GroupBoxDV), "CheckIRSALIYE");
    for (QCheckBox* x : {CheckBoxDV, CheckKPBDVZ, CheckIRSALIYE}) dvl->addWidget(x);
    c->addRow(GroupBoxDV);

    // "Cr. Hr."
    auto* h = new QFormLayout(TabCrHr);
    PanelDoviz = adli(new QWidget(TabCrHr), "PanelDoviz");
    ComboDOVIZ = carif::kriterCombo(PanelDoviz, "ComboDOVIZ", 4);
    (new QHBoxLayout(PanelDoviz))->addWidget(ComboDOVIZ);
    h->addRow(T("Döviz Brm."), PanelDoviz);
    ComboBANKA = carif::kriterCombo(TabCrHr, "ComboBANKA");
    ComboKASA = carif::kriterCombo(TabCrHr, "ComboKASA");
    h->addRow(T("Banka Adı"), ComboBANKA);
    h->addRow(T("Kasa Adı"), ComboKASA);
    ComboTUTAR_TURU = carif::kriterCombo(TabCrHr, "ComboTUTAR_TURU");
    // ListeKosullari and DevirKosullari compare the chosen text with T("Alacak") and T("Borç"), so
    // these entries must go through the same translation.
    ComboTUTAR_TURU->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    h->addRow(T("Tutar Türü"), ComboTUTAR_TURU);
    ComboIS_TURU = carif::kriterCombo(TabCrHr, "ComboIS_TURU", 12);
    h->addRow(T("İşlem Türü"), ComboIS_TURU);
    EditEVRAKNO = adli(new QLineEdit(TabCrHr), "EditEVRAKNO");
    EditOZEL_KOD2 = adli(new QLineEdit(TabCrHr), "EditOZEL_KOD2");
    for (QLineEdit* e : {EditEVRAKNO, EditOZEL_KOD2}) e->setMaxLength(15);
    h->addRow(T("Evrak No"), EditEVRAKNO);
    h->addRow(T("Hrk.Özel Kodu"), EditOZEL_KOD2);
    EditCEK_BAGNO1 = rakamEdit(TabCrHr, "EditCEK_BAGNO1", 15);
    EditCEK_BAGNO2 = rakamEdit(TabCrHr, "EditCEK_BAGNO2", 15);
    auto* cb = new QHBoxLayout;
    cb->addWidget(EditCEK_BAGNO1);
    cb->addWidget(EditCEK_BAGNO2);
    h->addRow(T("Bağ.No"), cb);
    EditBLCHKODU1 = rakamEdit(TabCrHr, "EditBLCHKODU1", 9);
    EditBLCHKODU2 = rakamEdit(TabCrHr, "EditBLCHKODU2", 9);
    auto* hb = new QHBoxLayout;
    hb->addWidget(EditBLCHKODU1);
    hb->addWidget(EditBLCHKODU2);
    h->addRow(T("Bil.Crh.Kodu"), hb);

    // "Aralıklar"
    auto* a = new QFormLayout(TabAralik);
    DateEditTARIH1 = adli(new TsDBDateEdit(TabAralik), "DateEditTARIH1");
    DateEditTARIH2 = adli(new TsDBDateEdit(TabAralik), "DateEditTARIH2");
    DateEditVADE1 = adli(new TsDBDateEdit(TabAralik), "DateEditVADE1");
    DateEditVADE2 = adli(new TsDBDateEdit(TabAralik), "DateEditVADE2");
    auto cift = [&](const char* baslik, QWidget* x, QWidget* y) {
        auto* l = new QHBoxLayout;
        l->addWidget(x);
        l->addWidget(y);
        a->addRow(T(baslik), l);
    };
    cift("İşlem Tarihi", DateEditTARIH1, DateEditTARIH2);
    cift("Vade Tarihi", DateEditVADE1, DateEditVADE2);
    RxCalcEditKPB1 = adli(new TJvCalcEdit(TabAralik), "RxCalcEditKPB1");
    RxCalcEditKPB2 = adli(new TJvCalcEdit(TabAralik), "RxCalcEditKPB2");
    cift("KPB Tutar", RxCalcEditKPB1, RxCalcEditKPB2);
    GroupDVZTutar = adli(new QWidget(TabAralik), "GroupDVZTutar");
    auto* gd = new QHBoxLayout(GroupDVZTutar);
    RxCalcEditDVZ1 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ1");
    RxCalcEditDVZ2 = adli(new TJvCalcEdit(GroupDVZTutar), "RxCalcEditDVZ2");
    gd->addWidget(RxCalcEditDVZ1);
    gd->addWidget(RxCalcEditDVZ2);
    a->addRow(T("Döviz Tutar"), GroupDVZTutar);
    RadioGroupKPBDVZ = adli(new TsDBRadioGroup(TabAralik), "RadioGroupKPBDVZ");
    // The condition builders test the index: 1 becomes KPBDVZ='1', 2 becomes KPBDVZ='0' and 0 adds
    // no condition.
    RadioGroupKPBDVZ->SetItems({T("Tüm Hareketler"), T("KPB Hareketleri"), T("Döviz Hareketleri")});
    RadioGroupKPBDVZ->SetItemIndex(0);
    a->addRow(RadioGroupKPBDVZ);
    CheckDVZ = adli(new QCheckBox(T("Döviz hesabına işlenenler"), TabAralik), "CheckDVZ");
    a->addRow(CheckDVZ);

    // "Sıralama"
    carif::siralamaSekmesi(TabSira, ComboSIRA, CheckTERS);

    // "Yetkili"
    const carif::YetkiliSekmesi yt = carif::yetkiliSekmesi(TabYetkili, "IQGrap4");
    ComboKAYDEDEN = yt.Kaydeden;
    ComboDUZENLEYEN = yt.Duzenleyen;
    ComboONAY = yt.Onay;
    CheckBoxONAY = yt.OnayKutusu;
    IQGrap4 = yt.OnayDugmesi;

    auto* db = new QHBoxLayout;
    IQGrap1 = adli(new QPushButton(T("Filtrele"), yan), "IQGrap1");
    IQGrap1->setToolTip(T("Filtrele (F2)"));
    IQGrap2 = adli(new QPushButton(T("Hepsi"), yan), "IQGrap2");
    IQGrap2->setToolTip(T("Kayıtları göster (F3)"));
    IQGrap3 = adli(new QPushButton(T("Temizle"), yan), "IQGrap3");
    IQGrap3->setToolTip(T("Temizle (Alt+T)"));
    for (QPushButton* b : {IQGrap1, IQGrap2, IQGrap3}) {
        // Push buttons in a QDialog are auto-default and would react to Enter, which in this form
        // belongs to the filter.
        b->setAutoDefault(false);
        db->addWidget(b);
    }
    yl->addLayout(db);

    // the pages
    PageControl1 = adli(new QTabWidget(govde), "PageControl1");
    TabHRK = adli(new QWidget, "TabHRK");
    TabIRS = adli(new QWidget, "TabIRS");
    PageControl1->addTab(TabHRK, T("Cari Hareketleri"));
    PageControl1->addTab(TabIRS, T("Faturalanmamış İrsaliyeler"));
    govde->setStretchFactor(1, 1);
    auto* hl = new QHBoxLayout(TabHRK);
    auto* ic = new QSplitter(Qt::Horizontal, TabHRK);
    hl->addWidget(ic);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(ic), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (liste) ZTRXDBGrid1->SetDataSource(liste);
    // KTPLBKY and KTPLBTR are the running local balance and its side, DTPLBKY and DTPLBTR the same
    // in currency. SpeedButton1Click ties these columns to a single account, and the currency pair
    // also to a single currency.
    ZTRXDBGrid1->SetColumns({{"KAYDEDEN", T("Kaydeden")},         {"DUZENLEYEN", T("Düzenleyen")},
                             {"ONAY_KODU", T("Onay Kodu")},       {"CARIKODU", T("Cr. Kodu")},
                             {"UNVANI", T("Ticari Ünvan")},       {"ADSOYAD", T("Yetkilisi")},
                             {"TARIHI", T("İşl.Tarihi")},         {"KASA_ADI", T("Kasa Adı")},
                             {"IS_TURU", T("İşl.Türü")},          {"KPB_BTUT", T("Borç Tutarı")},
                             {"KPB_ATUT", T("Alacak Tutarı")},    {"KTPLBKY", T("KPB Hareket Bk.")},
                             {"KTPLBTR", T("KPB B/A/S")},         {"KPBDVZ2", T("İşlem")},
                             {"DVZ_HSISLE2", T("Hesap")},         {"DVZKUL2", T("Dvz Kul.")},
                             {"DVZBRM", T("Brm")},                {"DVZ_BTUT", T("Dvz.Borç Tut.")},
                             {"DVZ_ATUT", T("Dvz.Alc.Tut.")},     {"DTPLBKY", T("Döviz Hareket Bk")},
                             {"DTPLBTR", T("Döviz B/A/S")},       {"BANKA_ADI", T("Banka Adı")},
                             {"ACIKLAMA", T("Açıklaması")},       {"EVRAKNO", T("Evrak No")},
                             {"VADE", T("Vadesi")},               {"GRUBU", T("Grubu")},
                             {"ALTGRUP", T("Alt Grubu")},         {"OZEL_KOD", T("Crh.Özel Kodu")},
                             {"BLCRKODU", T("Bil.Cr.Kodu")},      {"BLCHKODU", T("Bil.Crh.Kodu")}});
    for (const char* n : {"KAYDEDEN", "DUZENLEYEN", "ONAY_KODU"}) {
        TZtColumnStyle& st = ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n));
        st.TitleFontColor = ztcolor::clRed;
        st.Color = rgb(0xFF, 0xFB, 0xF0);
    }
    for (const char* n : {"KPBDVZ2", "DVZ_HSISLE2", "DVZKUL2", "DVZBRM", "DVZ_BTUT", "DVZ_ATUT", "DTPLBKY", "DTPLBTR"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    auto* toplamlar = new QWidget(ic);
    auto* tl = new QVBoxLayout(toplamlar);
    Panel6 = adli(new QWidget(toplamlar), "Panel6");
    Panel3 = adli(new QWidget(toplamlar), "Panel3");
    tl->addWidget(Panel6);
    tl->addWidget(Panel3);
    ic->setStretchFactor(0, 3);

    // tabloyaYaz writes these fields by name, so a renamed field must be changed in its calls too.
    // The 4 characters for the money match the VARCHAR(4) casts in altToplamAl, and 6 characters
    // just hold "Alacak".
    alanlar(UstTop_T, {{"HESAP", db::FieldType::String, 4}, {"BRCTPL", db::FieldType::Float, 0},
                       {"ALCTPL", db::FieldType::Float, 0}, {"BKYTPL", db::FieldType::Float, 0},
                       {"BTRTPL", db::FieldType::String, 6}, {"BRCTPL_STR", db::FieldType::String, 25},
                       {"ALCTPL_STR", db::FieldType::String, 25}, {"BKYTPL_STR", db::FieldType::String, 25}});
    alanlar(AltTop_T, {{"HESAP2", db::FieldType::String, 4}, {"BRCTPL2", db::FieldType::Float, 0},
                       {"ALCTPL2", db::FieldType::Float, 0}, {"BKYTPL2", db::FieldType::Float, 0},
                       {"BTRTPL2", db::FieldType::String, 6}, {"BRCTPL_STR", db::FieldType::String, 25},
                       {"ALCTPL_STR", db::FieldType::String, 25}, {"BKYTPL_STR", db::FieldType::String, 25},
                       {"KPBMI", db::FieldType::Boolean, 0}});
    // One row per listed movement, in list order. GunSayilari relies on that order when it steps
    // through this table and the list together.
    alanlar(RxBky_T, {{"BLCHKODU", db::FieldType::Float, 0}, {"KPB_HRK_BKY", db::FieldType::Float, 0},
                      {"DVZ_HRK_BKY", db::FieldType::Float, 0}, {"KPB_HRK_BTR", db::FieldType::String, 6},
                      {"DVZ_HRK_BTR", db::FieldType::String, 6}});
    alanlar(IrsTop_T, {{"HESAP", db::FieldType::String, 4}, {"BRCTPL", db::FieldType::Float, 0},
                       {"ALCTPL", db::FieldType::Float, 0}, {"BKYTPL", db::FieldType::Float, 0},
                       {"BRCTPL_STR", db::FieldType::String, 20}, {"ALCTPL_STR", db::FieldType::String, 20},
                       {"BKYTPL_STR", db::FieldType::String, 20}, {"BTR", db::FieldType::String, 6},
                       {"KPBMI", db::FieldType::Boolean, 0}});
    // The names serve Veri, through which the layout printing asks for a table by name.
    UstTop_T.name = QStringLiteral("UstTop_T");
    AltTop_T.name = QStringLiteral("AltTop_T");
    RxBky_T.name = QStringLiteral("RxBky_T");
    IrsTop_T.name = QStringLiteral("IrsTop_T");
    Irsaliye_Q.name = QStringLiteral("Irsaliye_Q");
    Temp_Q.name = QStringLiteral("Temp_Q");
    IBQuery1.name = QStringLiteral("IBQuery1");
    UstTop_S.setDataSet(&UstTop_T);
    AltTop_S.setDataSet(&AltTop_T);
    RxBky_S.setDataSet(&RxBky_T);
    IrsTop_S.setDataSet(&IrsTop_T);
    Irsaliye_S.setDataSet(&Irsaliye_Q);
    const QList<std::pair<QString, QString>> toplamKolonlari = {{QStringLiteral("BRCTPL_STR"), T("Toplam Borç")},
                                                                {QStringLiteral("ALCTPL_STR"), T("Toplam Alacak")},
                                                                {QStringLiteral("BKYTPL_STR"), T("Toplam Bakiye")}};
    // The totals grids differ in their source, their money column and their side column; the three
    // amount columns between them are shared.
    auto toplamGrid = [&](QWidget* sahip, const char* ad, db::DataSource* k, const char* hesap, const char* btr) {
        auto* g = adli(new TZTRXDBGrid(sahip), ad);
        g->SetReadOnly(true);
        g->SetDataSource(k);
        auto l = toplamKolonlari;
        l.prepend({QString::fromLatin1(hesap), T("Hesap")});
        l.append({QString::fromLatin1(btr), T("B/A/S")});
        g->SetColumns(l);
        // totals by side
        const QString yanAlani = QString::fromLatin1(btr);
        // The side field's name is captured by value because the handler outlives this
        // constructor.
        g->OnGetCellParams = [yanAlani](TZTRXDBGrid& gr, db::Field*, TZtCellParams& p, bool secili) {
            if (secili || !gr.DataSource() || !gr.DataSource()->dataSet()) return;
            const QString y = gr.DataSource()->dataSet()->fieldByName(yanAlani).asString();
            // Debit and credit have their own colours; any other side text, an empty one included,
            // takes the third.
            p.Background = y == T("Borç") ? rgb(0xDA, 0xDE, 0xFE) : y == T("Alacak") ? rgb(0xCE, 0xFF, 0xE8) : rgb(0xFF, 0xF3, 0xCE);
        };
        return g;
    };
    ZTRXDBGrid2 = toplamGrid(Panel6, "ZTRXDBGrid2", &UstTop_S, "HESAP", "BTRTPL");
    ZTRXDBGrid3 = toplamGrid(Panel3, "ZTRXDBGrid3", &AltTop_S, "HESAP2", "BTRTPL2");
    (new QVBoxLayout(Panel6))->addWidget(ZTRXDBGrid2);
    (new QVBoxLayout(Panel3))->addWidget(ZTRXDBGrid3);
    auto* il = new QVBoxLayout(TabIRS);
    ZTRXDBGridIRS = adli(new TZTRXDBGrid(TabIRS), "ZTRXDBGridIRS");
    ZTRXDBGridIRS->SetReadOnly(true);
    ZTRXDBGridIRS->SetDataSource(&Irsaliye_S);
    ZTRXDBGridIRS->SetColumns({{"GELEN_GIDEN2", T("Gelen/Giden")}, {"TARIHI", T("Tarihi")},
                               {"IRSALIYE_NO", T("İrsaliye No")},  {"TOPLAM_GENEL", T("Toplam Tutar")},
                               {"TOPLAM_DOVIZ", T("Döviz Tutarı")}, {"DVZBRM", T("Simge")},
                               {"HESAP", T("Hesap")}});
    ZTRXDBGrid4 = toplamGrid(TabIRS, "ZTRXDBGrid4", &IrsTop_S, "HESAP", "BTR");
    il->addWidget(ZTRXDBGridIRS, 2);
    il->addWidget(ZTRXDBGrid4, 1);

    // movement rows by side, the type cell by type
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* alan, TZtCellParams& p, bool secili) {
        if (secili || !g.DataSource() || !g.DataSource()->dataSet()) return;
        db::DataSet& d = *g.DataSource()->dataSet();
        // TUTAR_TURU '0' is credit and '1' debit, as in the conditions of ListeKosullari. The type
        // cell is coloured after this, so its own colour replaces the row's.
        p.Background = s(d, "TUTAR_TURU") == QLatin1String("0") ? rgb(0xF2, 0xF5, 0xB4) : rgb(0xAE, 0xFF, 0xD7);
        if (alan && alan->name() == QLatin1String("IS_TURU")) carif::IslemTuruRengi(alan->asString(), p, true);
    };
    ZTRXDBGridIRS->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili || !g.DataSource() || !g.DataSource()->dataSet()) return;
        const bool gelen = s(*g.DataSource()->dataSet(), "GELEN_GIDEN") == QLatin1String("1");
        p.Background = gelen ? rgb(0xAE, 0xFF, 0xD7) : rgb(0xF2, 0xF5, 0xB4);
    };
    // Hides the currency columns again after the columns were customised while currency use is
    // off, and applies the record-info settings anew.
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid& g) {
        if (!dovizKullan()) DovizKolonGizle(g);
        KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap4, ZTRXDBGrid1);
    };

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);

    connect(IQGrap1, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(IQGrap2, &QPushButton::clicked, Hepsi, &QAction::trigger);
    connect(IQGrap3, &QPushButton::clicked, Clear, &QAction::trigger);
    connect(IQGrap4, &QPushButton::clicked, Onay, &QAction::trigger);
    connect(IQGrap5, &QPushButton::clicked, Arama, &QAction::trigger);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            KayitSayisiClick();
            return true;
        });
    });
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, HarAc, &QAction::trigger);
    // Choosing a kind of movement lists again at once, without a press on "Filtrele".
    connect(RadioGroupKPBDVZ, &TsDBRadioGroup::Secildi, Filtrele, &QAction::trigger);
    // Enter in a criterion runs the filter
    for (QWidget* w : PageKriter->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);
    // Keys and focus of an editable combo go to its inner line edit, so eventFilter has to watch
    // that object too. Installing the same filter twice does not make Qt call it twice.
    ComboGRUBU->lineEdit()->installEventFilter(this);

    // FormCreate
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Stays true until the first show, where it decides whether the day counts of the export may
    // start.
    FormIlk = true;
    if (ZtGenel1 && D_Cari)
        ZtGenel1->FFormAyarYukle(this, {QString()}, {QString()}, &D_Cari->CariHr_Ara_Ds, {}, QString());
}

TF_CarHarRapF::~TF_CarHarRapF() {
    // Covers a form destroyed while shown without passing through done, which would otherwise
    // leave the flag saying that the report is open.
    if (gosterildi_) CariHarRapAcik = false;
    // Withdrawn only while it is still ours, since a newer form may have published its own hooks
    // in the meantime.
    if (F_CarHarRapF == &hooks_) F_CarHarRapF = nullptr;
}

// Read from the global on each call, so the mode is not frozen at construction as ayrintili_ is.
bool TF_CarHarRapF::eskihar() const { return CariHarRapTipi == QLatin1String("eskihar"); }
bool TF_CarHarRapF::dovizKullan() const { return DovizKullan(); }
// Also true without the data module or with a closed list, so a row action needs just this one
// test before it reads fields.
bool TF_CarHarRapF::listeBos() const {
    return !D_Cari || !D_Cari->CariHr_Ara_Ds.active() || D_Cari->CariHr_Ara_Ds.isEmpty();
}

bool TF_CarHarRapF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter leaves the focus in the group box, so no FocusOut has refreshed the sub-groups
            // yet; that is done here before the filter reads them.
            if (o == ComboGRUBU || o == ComboGRUBU->lineEdit()) grupAltComboDoldur();
            Filtrele->trigger();
            // The key is consumed, so neither the edit nor the dialog reacts to it a second time.
            return true;
        }
    }
    // Leaving the group box reloads the sub-groups, but the event itself goes on to the base
    // class.
    if (e->type() == QEvent::FocusOut && (o == ComboGRUBU || o == ComboGRUBU->lineEdit())) grupAltComboDoldur();
    return TZtFormBaseF::eventFilter(o, e);
}

// Reloads the sub-groups of the typed group and keeps the present choice if the new list still has
// it. Otherwise the box goes blank, so a sub-group of another group cannot stay behind as a hidden
// condition.
void TF_CarHarRapF::grupAltComboDoldur() {
    const QString alt = ComboGRUPALT->currentText();
    CariAltGrupComboYukle(*ComboGRUPALT, ComboGRUBU->currentText());
    ComboGRUPALT->setEditText(ComboGRUPALT->findText(alt) >= 0 ? alt : QStringLiteral(" "));
}

void TF_CarHarRapF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A show event also comes when a window is shown again without having been closed. Only done
    // lowers the flag, so the preparation runs once per opening.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
    // the first activation: the dealer-balance export's day counts
    if (FormIlk && K_PalvorAktarF && K_PalvorAktarF->Quorin_T && !eskihar()) {
        FormIlk = false;
        // Delayed by a zero timer so that the show event returns first. The close stands after the
        // boundary call, and the timer is bound to this form, so it does not fire once the form is
        // destroyed.
        QTimer::singleShot(0, this, [this] {
            platform::runAtBoundary([this] {
                GunSayilari();
                return true;
            });
            close();
        });
    }
    // Only the first show after construction can start the day counts; a later opening is an
    // ordinary report.
    FormIlk = false;
}

// Brings the form to its opening state for the present settings and mode. The combos are filled
// before Temizle runs, because clearing sets them to their blank entry.
void TF_CarHarRapF::formShow() {
    // 1.
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    CariHarRapAcik = true;
    // HarAcExecute raises this flag when it closes the form in favour of one already open; a fresh
    // opening starts without it.
    FormZinciriKapat = false;
    // 2.
    KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap4, ZTRXDBGrid1);
    // 3.
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditKPB1, RxCalcEditKPB2}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditDVZ1, RxCalcEditDVZ2}, DvzHassasiyeti, DvzDisplayFormat);
    // 4.
    SpeedYazdir3->setVisible(ayrintili_);
    // 5.
    PageKriter->setCurrentWidget(TabCari);
    EditBLCRKODU1->setFocus();
    // 6.
    ComboIS_TURU->clear();
    // ListeKosullari leaves the carry-over rows out except in the old-movements mode, so offering
    // "Devir" elsewhere would give a choice that lists nothing.
    for (const QString& t : carif::CariHareketTurleri())
        if (eskihar() || t != T("Devir")) ComboIS_TURU->addItem(t);
    // 7.
    if (!dovizKullan()) {
        // Hidden controls still feed the condition builders; Temizle, called further below, resets
        // them to values that add no condition.
        for (QWidget* w : {PanelDoviz, static_cast<QWidget*>(RadioGroupKPBDVZ), static_cast<QWidget*>(CheckDVZ),
                           GroupDVZTutar, static_cast<QWidget*>(CheckKPBDVZ)})
            w->hide();
        DovizKolonGizle(*ZTRXDBGrid1);
        DovizKolonGizle(*ZTRXDBGridIRS);
    } else {
        ComboDOVIZ->clear();
        ComboDovizAktarBos(*ComboDOVIZ);
    }
    // 8.
    ComboKASA->clear();
    ComboKasaAktar(*ComboKASA);
    ComboKASA->insertItem(0, QStringLiteral(" "));
    ComboBANKA->clear();
    ComboBankaAktar(*ComboBANKA);
    ComboBANKA->insertItem(0, QStringLiteral(" "));
    // 9.
    KayitBilgiSekmesiAyarla(ComboKAYDEDEN, ComboDUZENLEYEN, TabYetkili, IQGrap4, ZTRXDBGrid1);
    CariGrupComboYukle(*ComboGRUBU);
    // 10.
    ZTFormHeader1->SetTitle(eskihar() ? T("Cari Eski Hareketler")
                            : ayrintili_ ? T("Cari Ayrıntılı Hareket Raporu")
                                         : T("Cari Hareket Raporları"));
    // 11.
    if (eskihar())
        for (QWidget* w : {Panel6, Panel3, GroupBoxDV, static_cast<QWidget*>(SpeedYazdir),
                           static_cast<QWidget*>(SpeedYazdir2), static_cast<QWidget*>(SpeedYazdirOzel)})
            w->hide();
    // the unbilled dispatch notes need the dispatch-note table
    irsaliyeVar_ = D_Genel->Lumora_DB
                       .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME='IRSALIYE'"))
                       .toInt() > 0;
    // SpeedButton1Click and altToplamAl test irsaliyeVar_ as well, so the notes are not queried in
    // a database without that table even if the box were ticked.
    CheckIRSALIYE->setEnabled(irsaliyeVar_);
    if (!irsaliyeVar_) CheckIRSALIYE->setToolTip(T("İrsaliye modülü bu kurulumda bulunmuyor."));
    PageControl1->setTabEnabled(PageControl1->indexOf(TabIRS), irsaliyeVar_);
    // the layouts print while the layout printer is there; the source documents open once their forms are
    const bool yazici = anamenu::Kayitli(QStringLiteral("TOzelRaporF"));
    for (QAction* a : {Yaz, CrOzelYaz}) a->setEnabled(yazici);
    SpeedYazdir->setEnabled(yazici);
    SpeedYazdir2->setEnabled(yazici);
    // One opener is enough to enable the action. FaturaIrsExecute then checks for the one that the
    // row's document needs.
    FaturaIrs->setEnabled(static_cast<bool>(CariBelgeAcicilari.Fatura) || static_cast<bool>(CariBelgeAcicilari.Irsaliye));
    SpeedItem2->setEnabled(FaturaIrs->isEnabled());
    // 12.
    if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
    Temizle();
    // 13.
    PageControl1->setCurrentWidget(TabHRK);
}

void TF_CarHarRapF::done(int r) {
    // Makes the cleanup run once per opening, even if done is called again or the form was never
    // shown.
    if (gosterildi_) {
        gosterildi_ = false;
        if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
        // Lowered for the next opening, which must ask for the detailed mode itself.
        AyrintiliCariRapor = false;
        CariHarRapAcik = false;
        if (ZtGenel1) ZtGenel1->FFormAyarKaydet(this, QString());
    }
    TZtFormBaseF::done(r);
}

void TF_CarHarRapF::Temizle() {
    // 1.
    CheckBoxDV->setChecked(true);
    // 2.
    QString kod;
    // The card the form was opened from comes first, and its flag is used up here, so a second
    // clearing no longer brings the card's account back. While a balances list is open, its
    // current row supplies the code on each clearing, so "Hepsi" from there still shows that one
    // account.
    if (KarttanAcildi && D_Cari && D_Cari->Cari_Ds.active()) {
        kod = s(D_Cari->Cari_Ds, "CARIKODU");
        KarttanAcildi = false;
    } else if ((BakiyeListesiAcik || BakiyeHrkListesiAcik) && BakiyeListeSonucu && BakiyeListeSonucu->active() &&
               !BakiyeListeSonucu->isEmpty())
        kod = s(*BakiyeListeSonucu, "CARIKODU");
    EditCARIKODU->setText(kod);
    // 3.
    for (QLineEdit* e : {EditBLCRKODU1, EditBLCRKODU2, EditCOZEL_KOD, EditUNVANI, EditYETKILI, EditEVRAKNO, EditOZEL_KOD2,
                         EditCEK_BAGNO1, EditCEK_BAGNO2, EditBLCHKODU1, EditBLCHKODU2})
        e->clear();
    for (QComboBox* c : {ComboGRUBU, ComboGRUPALT, ComboTUTAR_TURU, ComboDOVIZ, ComboKASA, ComboBANKA, ComboKAYDEDEN,
                         ComboDUZENLEYEN, ComboONAY})
        bosSec(c);
    for (TJvCalcEdit* e : {RxCalcEditKPB1, RxCalcEditKPB2, RxCalcEditDVZ1, RxCalcEditDVZ2}) e->SetValue(0);
    DateEditVADE1->clear();
    DateEditVADE2->clear();
    RadioGroupKPBDVZ->SetItemIndex(0);
    CheckDVZ->setChecked(false);
    CheckBoxONAY->setChecked(false);
    // 4.
    CheckKPBDVZ->setChecked(dovizKullan() && carif::ayarMetni("CRTOPKD") == QLatin1String("1"));
    // 5.
    bosSec(ComboIS_TURU);
    DateEditTARIH1->clear();
    DateEditTARIH2->clear();
    // 6.
    CheckIRSALIYE->setChecked(false);
}

// Clears the criteria and lists. Temizle may fill in an account code again, so the result is not
// necessarily the whole table.
void TF_CarHarRapF::SpeedButton2Click() {
    Temizle();
    if (RadioGroupKPBDVZ->ItemIndex() != 0) RadioGroupKPBDVZ->SetItemIndex(0);
    SpeedButton1Click();
}

// Builds the condition lines and their values, shared by the list and by altToplamAl so that the
// grand totals cover the same rows as the list. The lines begin with AND and are appended to
// "WHERE BLCHKODU > 0", which gives them something to attach to when no criterion is set.
TCariHrKosul TF_CarHarRapF::ListeKosullari() {
    TCariHrKosul k;
    KosulYazici y{k};
    // Carry-over rows are summed apart by devirTopla and would otherwise be counted twice in the
    // grand totals. The old-movements mode has no such sums and lists them.
    if (!eskihar()) y.ekle(QStringLiteral(" AND UPPERTR(IS_TURU) <> ?"), kDevir);
    // An instalment counts once it is paid: TAKSIT='1' with ODEDI='0' is left out, TAKSIT='0'
    // passes whatever ODEDI says. A NULL in TAKSIT meets neither side.
    y.sabit(QStringLiteral(" AND ((TAKSIT='1' AND ODEDI='1') OR TAKSIT='0')"));
    if (RadioGroupKPBDVZ->ItemIndex() == 1) y.sabit(QStringLiteral(" AND KPBDVZ='1'"));
    else if (RadioGroupKPBDVZ->ItemIndex() == 2) y.sabit(QStringLiteral(" AND KPBDVZ='0'"));
    y.aralik(EditBLCRKODU1, EditBLCRKODU2, "BLCRKODU");
    y.metin(EditCARIKODU, "CARIKODU", Karsilastir::Esit);
    y.metin(EditCOZEL_KOD, "CROZELKODU", Karsilastir::Baslar);
    y.combo(ComboGRUBU, "GRUBU");
    y.combo(ComboGRUPALT, "ALTGRUP");
    y.metin(EditUNVANI, "UNVANI", Karsilastir::Icerir);
    y.metin(EditYETKILI, "ADSOYAD", Karsilastir::Icerir);
    y.aralik(EditBLCHKODU1, EditBLCHKODU2, "BLCHKODU");
    y.aralik(EditCEK_BAGNO1, EditCEK_BAGNO2, "CEK_BAGNO");
    y.metin(EditOZEL_KOD2, "OZEL_KOD", Karsilastir::Baslar);
    y.metin(EditEVRAKNO, "EVRAKNO", Karsilastir::Baslar);
    y.combo(ComboIS_TURU, "IS_TURU");
    if (ComboTUTAR_TURU->currentText() == T("Borç")) y.sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    else if (ComboTUTAR_TURU->currentText() == T("Alacak")) y.sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    if (!ComboDOVIZ->currentText().trimmed().isEmpty()) y.ekle(QStringLiteral(" AND DVZBRM = ?"), ComboDOVIZ->currentText());
    y.combo(ComboKASA, "KASA_ADI");
    y.combo(ComboBANKA, "BANKA_ADI");
    // KayitBilgiFiltresi gets the blank entry " " for an empty box, the same text as when the
    // blank entry is chosen.
    auto metin = [](QComboBox* c) { return c->currentText().isEmpty() ? QStringLiteral(" ") : c->currentText(); };
    // isVisibleTo tells whether the check box is hidden itself. A plain isVisible would be false
    // whenever another criteria tab is in front, and the filter would then depend on the open tab.
    const QString kayit = KayitBilgiFiltresi(metin(ComboKAYDEDEN), metin(ComboDUZENLEYEN), metin(ComboONAY),
                                             CheckBoxONAY->isVisibleTo(TabYetkili), CheckBoxONAY->isChecked());
    // The filter comes as finished text, several conditions parted by line breaks, so its lines
    // are added without values.
    for (const QString& l : kayit.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) y.sabit(l);
    y.tutar(RxCalcEditKPB1, RxCalcEditKPB2, "TUTAR");
    y.tutar(RxCalcEditDVZ1, RxCalcEditDVZ2, "DOVIZ");
    if (CheckDVZ->isChecked()) y.sabit(QStringLiteral(" AND DVZ_HSISLE='1'"));
    y.tarih(DateEditTARIH1, DateEditTARIH2, "TARIHI");
    y.tarih(DateEditVADE1, DateEditVADE2, "VADE");
    return k;
}

// The same criteria for the carry-over, without the movement date, cash, bank, record-info and
// DVZ_HSISLE conditions and without excluding the "Devir" rows; devirTopla adds the type and the
// date limit itself. A criterion added to ListeKosullari has to be weighed here too, or the
// carry-over covers other rows than the list.
TCariHrKosul TF_CarHarRapF::DevirKosullari() {
    TCariHrKosul k;
    KosulYazici y{k};
    y.sabit(QStringLiteral(" AND ((TAKSIT='1' AND ODEDI='1') OR TAKSIT='0')"));
    if (RadioGroupKPBDVZ->ItemIndex() == 1) y.sabit(QStringLiteral(" AND KPBDVZ='1'"));
    else if (RadioGroupKPBDVZ->ItemIndex() == 2) y.sabit(QStringLiteral(" AND KPBDVZ='0'"));
    y.aralik(EditBLCRKODU1, EditBLCRKODU2, "BLCRKODU");
    y.metin(EditCARIKODU, "CARIKODU", Karsilastir::Esit);
    y.metin(EditCOZEL_KOD, "CROZELKODU", Karsilastir::Baslar);
    y.combo(ComboGRUBU, "GRUBU");
    y.combo(ComboGRUPALT, "ALTGRUP");
    y.metin(EditUNVANI, "UNVANI", Karsilastir::Icerir);
    y.metin(EditYETKILI, "ADSOYAD", Karsilastir::Icerir);
    y.aralik(EditBLCHKODU1, EditBLCHKODU2, "BLCHKODU");
    y.aralik(EditCEK_BAGNO1, EditCEK_BAGNO2, "CEK_BAGNO");
    y.metin(EditOZEL_KOD2, "OZEL_KOD", Karsilastir::Baslar);
    y.metin(EditEVRAKNO, "EVRAKNO", Karsilastir::Baslar);
    // Matches the beginning of the type here, while the list goes through the combo condition.
    if (!ComboIS_TURU->currentText().trimmed().isEmpty()) y.metin(ComboIS_TURU->currentText(), "IS_TURU", Karsilastir::Baslar);
    if (ComboTUTAR_TURU->currentText() == T("Borç")) y.sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    else if (ComboTUTAR_TURU->currentText() == T("Alacak")) y.sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    if (!ComboDOVIZ->currentText().trimmed().isEmpty()) y.ekle(QStringLiteral(" AND DVZBRM = ?"), ComboDOVIZ->currentText());
    y.tutar(RxCalcEditKPB1, RxCalcEditKPB2, "TUTAR");
    y.tutar(RxCalcEditDVZ1, RxCalcEditDVZ2, "DOVIZ");
    y.tarih(DateEditVADE1, DateEditVADE2, "VADE");
    return k;
}

// Runs one listing from the criteria on the form. Besides the button and F2 it is called by
// "Hepsi", the account search, the return from an opened form and once per account by GunSayilari,
// so it must not expect a user at the keyboard.
void TF_CarHarRapF::SpeedButton1Click() {
    if (!D_Cari || !ZtGenel1) return;
    TZtAdQuery& liste = D_Cari->CariHr_Ara_Ds;
    // 1.
    PageControl1->setCurrentWidget(TabHRK);
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    // Ends what FFormFiltreBasla began on every way out, an exception from a query included.
    struct Bitir {
        TF_CarHarRapF* f;
        ~Bitir() { ZtGenel1->FFormFiltreBitir(f, nullptr); }
    } bitir{this};
    ZTRXDBGrid1->setFocus();
    // Keeps the grids still while their tables are emptied and refilled. Declared after bitir, so
    // it is undone first and the controls are live again before FFormFiltreBitir runs.
    KontrolBirak birak{&liste, &AltTop_T, &UstTop_T, &IrsTop_T};
    // 2.
    for (QComboBox* c : {ComboKASA, ComboGRUBU, ComboGRUPALT, ComboTUTAR_TURU, ComboIS_TURU, ComboDOVIZ, ComboBANKA})
        if (c->currentText().isEmpty()) bosSec(c);
    // 3.
    const bool hesap = !EditCARIKODU->text().isEmpty();
    // The currency sums of hrBkTopla follow one chosen currency; with a blank box there is nothing
    // to run them in.
    const bool doviz = !ComboDOVIZ->currentText().trimmed().isEmpty();
    // A running balance has a meaning for one account only. hrBkTopla is therefore run when an
    // account code is given, and the columns follow the same condition.
    TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("KTPLBKY"), QStringLiteral("KTPLBTR")}, hesap);
    TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DTPLBKY"), QStringLiteral("DTPLBTR")}, hesap && doviz);
    // 4.
    if (IrsTop_T.active()) IrsTop_T.emptyDataSet();
    // Cleared in any case, so notes of the previous account do not stay on their page when this
    // listing loads none.
    Irsaliye_Q.close();
    // 5.
    const bool devir = CheckBoxDV->isChecked() && !eskihar();
    // Shown first and judged afterwards: devirTopla hides the panel again when no carry-over came
    // out.
    Panel6->setVisible(devir);
    // Has to come before altToplamAl and hrBkTopla, which both read UstTop_T. Without the
    // carry-over the table is emptied instead, so old sums cannot reach them.
    if (devir) devirTopla(true);
    else if (UstTop_T.active()) UstTop_T.emptyDataSet();
    // 6.
    const TCariHrKosul k = ListeKosullari();
    liste.close();
    liste.sql() = QStringList{QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCHKODU > 0")} + k.Satirlar;
    // The sorting goes behind the conditions, where SQL expects it, and the values are bound once
    // the text is complete.
    ZtGenel1->FFormSiralamaSQLAktar(this, &liste, QString());
    parametreler(liste, k.Degerler);
    if (!liste.transaction().active()) liste.transaction().start();
    {
        // the running-balance columns stay empty until the walk is done
        RxBky_T.close();
        // Emptied before the list opens. A movement that was also in the previous listing would
        // otherwise be answered by the Bakiye hook with its old running balance.
        bakiyeler_.clear();
        bakiyeSirasi_.clear();
        liste.open();
    }
    // 7.
    if (irsaliyeVar_ && CheckIRSALIYE->isChecked() && hesap) irsaliyeFiltrele();
    // 8., 9.
    if (!eskihar()) {
        // Reads the carry-over and the dispatch-note totals, so both have to be ready by now.
        altToplamAl();
        // Comes last because it walks the rows of the open list and starts from the carry-over.
        if (hesap) hrBkTopla();
    } else if (AltTop_T.active())
        AltTop_T.emptyDataSet();
}

// Fills UstTop_T with what stood before the listed period: "Devir" rows of any date and, with a
// start date, other rows dated before it. Starting on 1 March, a sale of 28 February goes into the
// carry-over and one of 1 March does not, since the comparison is strictly less than. Without a
// start date only the "Devir" rows are summed.
void TF_CarHarRapF::devirTopla(bool) {
    const TCariHrKosul k = DevirKosullari();
    const QDate bas = DateEditTARIH1->Date();
    // With the split on, rows posted to a currency account are kept out of the local sum and
    // appear under their currency only. COALESCE is needed because NULL <> '1' is not true in SQL,
    // and rows with an empty flag would drop out of both.
    const QString ayir = CheckKPBDVZ->isChecked() ? QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')")
                                                  : QString();
    // Builds WHERE ... AND ((type is DEVIR1 ...) OR (type is not DEVIR2 ... AND date before
    // start)). The criteria and ek are repeated inside each branch, since placed in one branch
    // they would not limit the other.
    auto dallar = [&](const QString& ek) {
        QStringList l = {QStringLiteral("WHERE BLCHKODU > 0 AND ((UPPERTR(IS_TURU) = :DEVIR1")};
        l << k.Satirlar << ek << QStringLiteral(")");
        if (bas.isValid()) l << QStringLiteral(" OR (UPPERTR(IS_TURU) <> :DEVIR2") << k.Satirlar
                             << QStringLiteral(" AND TARIHI < :BASTARIH") << ek << QStringLiteral(")");
        l << QStringLiteral(")");
        return l;
    };
    auto ac = [&](TZtAdQuery& q) {
        parametreler(q, k.Degerler);
        q.paramByName(QStringLiteral("DEVIR1")).setValue(kDevir);
        // These two parameters exist only if dallar wrote the second branch, so both places have
        // to test the same date.
        if (bas.isValid()) {
            q.paramByName(QStringLiteral("DEVIR2")).setValue(kDevir);
            q.paramByName(QStringLiteral("BASTARIH")).setValue(bas);
        }
        if (!q.transaction().active()) q.transaction().start();
        q.open();
    };
    Toplamlar tp;
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    TZtAdQuery& t = D_Cari->Cari_Topla;
    // 1. local money
    t.close();
    // The amounts are rounded row by row before they are summed. hrBkTopla does the same in its
    // loop, so totals and running balances rest on the same figures.
    t.sql() = QStringList{QStringLiteral("SELECT SUM(SAYIYUVARLA(KPB_BTUT,%1,0)) AS BRC, SUM(SAYIYUVARLA(KPB_ATUT,%1,0)) AS ALC "
                                         "FROM CARIHR")
                              .arg(KpbHassasiyeti)} +
              dallar(ayir);
    ac(t);
    // A SUM without GROUP BY returns a row even when nothing matched, so this test does not tell
    // whether there was a carry-over.
    if (!t.isEmpty()) {
        const double b = f(t, "BRC").asFloat(), a = f(t, "ALC").asFloat();
        // A zero sum creates no entry. That is what lets UstTop_T stay empty, and the panel
        // hidden, when there is nothing to carry over.
        if (b > 0) tp.al(yerel, true).Borc += b;
        if (a > 0) tp.al(yerel, true).Alacak += a;
    }
    t.close();
    // 2. currencies
    if (dovizKullan()) {
        // A currency total takes rows that are in currency and also posted to the currency
        // account, exactly those that ayir removes from the local sum.
        t.sql() = QStringList{QStringLiteral("SELECT DVZBRM, SUM(SAYIYUVARLA(DVZ_BTUT,%1,0)) AS BRC, "
                                             "SUM(SAYIYUVARLA(DVZ_ATUT,%1,0)) AS ALC FROM CARIHR")
                                  .arg(DvzHassasiyeti)} +
                  dallar(QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'")) << QStringLiteral("GROUP BY DVZBRM");
        ac(t);
        for (t.first(); !t.eof(); t.next()) {
            const double b = f(t, "BRC").asFloat(), a = f(t, "ALC").asFloat();
            const QString h = s(t, "DVZBRM");
            if (b > 0) tp.al(h).Borc += b;
            if (a > 0) tp.al(h).Alacak += a;
        }
        t.close();
    }
    // 3.
    tabloyaYaz(UstTop_T, tp, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL", nullptr);
    // 4.
    if (UstTop_T.isEmpty()) Panel6->hide();
    ZTRXDBGrid2->setToolTip(bas.isValid() ? DateEditTARIH1->text() + T(" Tarihine kadar olan toplamlar") : QString());
}

// Adds up the grand totals per money from up to three sources: the carry-over, the listed rows and
// the unbilled dispatch notes. The rows are summed by the database under the list's own
// conditions, so the open list need not be walked.
void TF_CarHarRapF::altToplamAl() {
    const TCariHrKosul k = ListeKosullari();
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    Toplamlar tp;
    // the carry-over first, when it is included
    if (CheckBoxDV->isChecked() && UstTop_T.active())
        for (UstTop_T.first(); !UstTop_T.eof(); UstTop_T.next()) {
            // Debit and credit are added separately, so the grand total keeps both turnovers.
            // hrBkTopla starts from the net balance instead.
            Toplam& x = tp.al(s(UstTop_T, "HESAP"));
            x.Borc += f(UstTop_T, "BRCTPL").asFloat();
            x.Alacak += f(UstTop_T, "ALCTPL").asFloat();
        }
    TZtAdQuery& q = IBQuery1;
    q.close();
    // The placeholder in the select list becomes the named :YEREL, so its value can be set apart
    // from those of the conditions. The cast gives the parameter a type and the same VARCHAR(4) as
    // the currency half of the union.
    QStringList sql = {QStringLiteral("SELECT CAST(? AS VARCHAR(4)) AS HESAP, SUM(SAYIYUVARLA(KPB_BTUT,%1,0)) AS BRC, "
                                      "SUM(SAYIYUVARLA(KPB_ATUT,%1,0)) AS ALC FROM CARIHR")
                           .arg(KpbHassasiyeti)
                           .replace(QStringLiteral("?"), QStringLiteral(":YEREL")),
                       QStringLiteral("WHERE BLCHKODU > 0")};
    sql << k.Satirlar;
    // The same exclusion as in devirTopla, so the split treats the carry-over and the listed rows
    // alike.
    if (CheckKPBDVZ->isChecked()) sql << QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')");
    if (dovizKullan()) {
        // UNION ALL keeps both halves as they are; a plain UNION would drop a row that happened to
        // equal another.
        sql << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT CAST(DVZBRM AS VARCHAR(4)), SUM(SAYIYUVARLA(DVZ_BTUT,%1,0)), SUM(SAYIYUVARLA(DVZ_ATUT,%1,0)) "
                              "FROM CARIHR")
                   .arg(DvzHassasiyeti)
            << QStringLiteral("WHERE BLCHKODU > 0") << k.Satirlar
            << QStringLiteral(" AND (DVZKUL='1' OR DVZ_HSISLE='1')") << QStringLiteral("GROUP BY DVZBRM");
    }
    q.sql() = sql;
    parametreler(q, k.Degerler);
    q.paramByName(QStringLiteral("YEREL")).setValue(yerel);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    tp.al(yerel, true);  // the local row always comes
    for (q.first(); !q.eof(); q.next()) {
        Toplam& x = tp.al(s(q, "HESAP"));
        x.Borc += q.field(1).asFloat();
        x.Alacak += q.field(2).asFloat();
    }
    q.close();
    // The same conditions under which SpeedButton1Click calls irsaliyeFiltrele, so the notes are
    // added only when this listing has loaded them.
    if (irsaliyeVar_ && CheckIRSALIYE->isChecked() && !EditCARIKODU->text().isEmpty() && IrsTop_T.active())
        for (IrsTop_T.first(); !IrsTop_T.eof(); IrsTop_T.next()) {
            Toplam& x = tp.al(s(IrsTop_T, "HESAP"));
            x.Borc += f(IrsTop_T, "BRCTPL").asFloat();
            x.Alacak += f(IrsTop_T, "ALCTPL").asFloat();
        }
    tabloyaYaz(AltTop_T, tp, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2", "KPBMI");
}

// Loads the account's dispatch notes that are neither invoiced nor posted as a movement. Both
// conditions are needed, since a note meeting either would already be in the movement totals and
// be counted twice.
void TF_CarHarRapF::irsaliyeFiltrele() {
    TZtAdQuery& q = Irsaliye_Q;
    q.close();
    q.sql() = {QStringLiteral("SELECT * FROM IRSALIYE"),
               QStringLiteral("WHERE FATURALANDI = 0 AND CARIHR_ISLE = 0 AND UPPERTR(CARIKODU) = :CARIKODU")};
    q.paramByName(QStringLiteral("CARIKODU")).setValue(TZtGenelCmp::ZtUpperCase(EditCARIKODU->text()));
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    Toplamlar tp;
    for (q.first(); !q.eof(); q.next()) {
        // Both flags have to be set for the currency amount to count; a note in currency that is
        // not posted to the currency account goes in with its local total.
        const bool dvzHesap = s(q, "DVZKUL") == QLatin1String("1") && s(q, "DVZ_HSISLE_CR") == QLatin1String("1");
        const QString h = dvzHesap ? s(q, "DVZBRM") : yerel;
        const double tutar = double(SayiYuvarla(f(q, dvzHesap ? "TOPLAM_DOVIZ" : "TOPLAM_GENEL").asFloat(),
                                                dvzHesap ? DvzHassasiyeti : KpbHassasiyeti));
        Toplam& x = tp.al(h);
        // Outgoing notes ('0') are debit and the rest credit. An outgoing note of 250 and an
        // incoming one of 100 give 250 debit, 100 credit and a balance of 150.
        if (s(q, "GELEN_GIDEN") != QLatin1String("0")) x.Alacak += tutar;
        else x.Borc += tutar;
    }
    q.first();
    tabloyaYaz(IrsTop_T, tp, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTR", "KPBMI");
}

// Walks the open list in its present order and stores the balance after each row, in RxBky_T and
// in the lookup behind the Bakiye hook. The figures depend on the sorting: rows listed newest
// first are also summed newest first.
void TF_CarHarRapF::hrBkTopla() {
    TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
    const QString yerel = carif::ayarMetni("PARA_SIMGE");
    const QString doviz = ComboDOVIZ->currentText().trimmed();
    const bool ayir = CheckKPBDVZ->isChecked();
    // Debit and credit run separately, kb and ka in local money, db and da in the chosen currency.
    // The variable db does not hide the namespace below, as a name in front of :: is looked up
    // among namespaces and types only.
    long double kb = 0, ka = 0, db = 0, da = 0;
    // the carry-over opens the running sums
    if (CheckBoxDV->isChecked() && UstTop_T.active())
        for (UstTop_T.first(); !UstTop_T.eof(); UstTop_T.next()) {
            const QString h = s(UstTop_T, "HESAP"), y = s(UstTop_T, "BTRTPL");
            const bool kpb = h == yerel;
            // Local money is always carried on; of the currencies only the chosen one, since a
            // single currency balance is kept.
            if (!kpb && (doviz.isEmpty() || h != doviz)) continue;
            // Starts from the net balance on its own side: a carry-over of 300 debit and 500
            // credit enters as 200 credit. The difference, and so the balances shown, is the same
            // as with both turnovers.
            const long double v = SayiYuvarla(f(UstTop_T, "BKYTPL").asFloat(), kpb ? KpbHassasiyeti : DvzHassasiyeti);
            long double& borc = kpb ? kb : db;
            long double& alacak = kpb ? ka : da;
            if (y == T("Borç")) borc += v;
            else if (y == T("Alacak")) alacak += v;
        }
    if (!RxBky_T.active()) RxBky_T.open();
    RxBky_T.emptyDataSet();
    bakiyeler_.clear();
    bakiyeSirasi_.clear();
    // the rows as read, without moving through them
    const int n = d.recordCount();
    bakiyeler_.reserve(size_t(n));
    bakiyeSirasi_.reserve(n);
    // Column positions are looked up once, so the loop reads by row and column number without
    // searching a name per row.
    const int bl = f(d, "BLCHKODU").index(), tutar = f(d, "TUTAR").index(), dvz = f(d, "DOVIZ").index(),
              tur = f(d, "TUTAR_TURU").index(), dvzkul = f(d, "DVZKUL").index(), hsisle = f(d, "DVZ_HSISLE").index();
    db::Field &rbl = f(RxBky_T, "BLCHKODU"), &rkb = f(RxBky_T, "KPB_HRK_BKY"), &rkt = f(RxBky_T, "KPB_HRK_BTR"),
              &rdb = f(RxBky_T, "DVZ_HRK_BKY"), &rdt = f(RxBky_T, "DVZ_HRK_BTR");
    const QString evet = QStringLiteral("1");
    RxBky_T.disableControls();
    for (int i = 0; i < n; ++i) {
        const bool dvzHesap = d.valueAt(i, dvzkul).toString() == evet && d.valueAt(i, hsisle).toString() == evet;
        const bool borc = d.valueAt(i, tur).toString() == evet;
        // Without a carry-over, rows of 1000 debit, 400 credit and 900 credit give 1000 "Borç",
        // 600 "Borç" and 300 "Alacak". With the split on, a currency-account row leaves the local
        // sums unchanged but still gets its line, which keeps RxBky_T in step with the list.
        if (!(ayir && dvzHesap)) (borc ? kb : ka) += SayiYuvarla(d.valueAt(i, tutar).toDouble(), KpbHassasiyeti);
        if (!doviz.isEmpty() && dvzHesap) (borc ? db : da) += SayiYuvarla(d.valueAt(i, dvz).toDouble(), DvzHassasiyeti);
        // The order is part of the contract with the Bakiye hook, which hands this list out as it
        // is; the setValue calls below use the same positions.
        const QVariantList v = {double(std::fabs(kb - ka)), yanMetni(kb, ka), double(std::fabs(db - da)), yanMetni(db, da)};
        // The key is a whole number kept in a double, which is exact up to 2^53, so the cast to
        // qint64 is a reliable lookup key in that range.
        const double anahtar = d.valueAt(i, bl).toDouble();
        RxBky_T.append();
        rbl.setValue(anahtar);
        rkb.setValue(v[0]);
        rkt.setValue(v[1]);
        rdb.setValue(v[2]);
        rdt.setValue(v[3]);
        RxBky_T.post();
        // The size before push_back is the position the new entry is about to take, so this line
        // has to stand before it.
        bakiyeSirasi_.insert(qint64(anahtar), int(bakiyeler_.size()));
        bakiyeler_.push_back(v);
    }
    RxBky_T.enableControls();
    // the listed rows show their running balances now
    D_Cari->CariHr_Ara_Ds.HesaplariYenile();
    d.first();
}

void TF_CarHarRapF::IQGrap5Click() {
    // Lists again only if an account was chosen; a cancelled search leaves the present list alone.
    if (carif::ListeCariAra(PageKriter, TabCari, EditCARIKODU)) SpeedButton1Click();
}

// ---- the actions on a listed row

bool TF_CarHarRapF::zincirDonus() {
    // When the chain takes the return over, no question is asked. Otherwise the user decides about
    // a new listing, since the form just left may have changed rows shown here.
    if (carif::ListeZincirDonus(this, ComboDOVIZ, ComboGRUBU)) return true;
    if (kutu(T("Yeniden filtreleme yapılsın mı?"), "Soru", 0x124) == mrYes) SpeedButton1Click();
    return false;
}

// Opens the current movement in the form its type belongs to: cheque or note, instalment, or the
// general movement form. The target keys travel in globals, so they are set before a form is
// opened or this one closes.
void TF_CarHarRapF::HarAcExecute() {
    if (listeBos()) {
        kutu(T("Listelenmiş Kayıt Bulunamadı..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    const QString tur = s(l, "IS_TURU");
    const double hr = f(l, "BLCHKODU").asFloat(), cr = f(l, "BLCRKODU").asFloat();
    HedefCariHrBlKodu = hr;
    HedefCariBlKodu = cr;
    const bool yonetici = AktifKullanici == QLatin1String("Yetkili");
    // Goes to the form of another module. If that form is open already, this one closes and raises
    // the chain flag instead of opening a second copy; otherwise it opens the form and deals with
    // the return through zincirDonus.
    auto modulFormu = [&](const char* sinif, bool acik) {
        if (acik) {
            FormZinciriKapat = true;
            CariFormHedef = 12;
            close();
            return;
        }
        if (!anamenu::Kayitli(QString::fromLatin1(sinif))) {
            kutu(T("Bu hareketin formu bu kurulumda bulunmuyor."), "Bilgi", 0x40);
            return;
        }
        CariFormHedef = 15;
        CariHrCariSecili = true;
        anamenu::FormuAc(QString::fromLatin1(sinif));
        zincirDonus();
    };
    if (tur == T("Çek") || tur == T("Senet")) {
        if (!yonetici && !anamenu::ModulYetkisi(QStringLiteral("CS_GOR"))) {
            kutu(T("Çek/Senet Modülünü görme yetkiniz olmadığından bu hareket açamazsınız!.."), "Bilgi", 0x40);
            // Reset on refusal, so a form opened later does not jump to a movement the user was
            // not allowed to see.
            HedefCekSenHrBlKodu = 0;
            HedefCariBlKodu = 0;
            return;
        }
        HedefCekSenHrBlKodu = hr;
        CekSecili = tur == T("Çek");
        modulFormu("TK_CekSenHrkF", CekSenHrkAcik);
        // Still visible means that this form did not give way, so the keys have served their
        // purpose. If it closed in favour of the open form, they are left for that form.
        if (isVisible()) HedefCekSenHrBlKodu = HedefCariBlKodu = 0;
        return;
    }
    if (tur == T("Taksit")) {
        if (!yonetici && !anamenu::ModulYetkisi(QStringLiteral("TAKSIT_GOR"))) {
            kutu(T("Taksit Modülünü görme yetkiniz olmadığından bu hareket açamazsınız!.."), "Bilgi", 0x40);
            return;
        }
        modulFormu("TK_TaksitHrkF", TaksitHrkAcik);
        HedefCariHrBlKodu = HedefCariBlKodu = 0;
        return;
    }
    // The movement form works on the loaded account, so that account is loaded first and its
    // movements are then placed on the chosen row.
    if (!carif::CariYukle(cr)) return;
    TZtAdQuery& h = D_Cari->CariHr_Ds;
    if (h.active()) h.locate(QStringLiteral("BLCHKODU"), hr);
    // The same hand-over as in modulFormu, for the general movement form.
    if (CariHrFormAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 12;
        close();
        return;
    }
    CariFormHedef = 15;
    CariHrCariSecili = true;
    carif::CariHrkGoster();
    zincirDonus();
}

void TF_CarHarRapF::KartacExecute() {
    // -1 stands for no listed row; the typed account code goes along for that case. The two
    // callbacks close this form or handle the return to it.
    carif::ListedenKartAc(listeBos() ? -1 : f(D_Cari->CariHr_Ara_Ds, "BLCRKODU").asFloat(), EditCARIKODU->text(),
                          [this] { close(); }, [this] { zincirDonus(); });
}

void TF_CarHarRapF::FaturaIrsExecute() {
    if (listeBos() || !FaturaIrs->isEnabled()) return;
    TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
    const QString tur = s(l, "IS_TURU");
    const double hr = f(l, "BLCHKODU").asFloat();
    // The stored type is compared with the translated caption, so the texts here must match those
    // under which the movements are saved.
    if (tur != T("Fatura") && tur != T("İrsaliye")) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bu hareket geçerli bir Fatura/İrsaliye hareketi değil..."));
        return;
    }
    const bool fatura = tur == T("Fatura");
    if (fatura && !bir(l, "FATCARI")) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bu bölümde sadece ön muhasebeden kesilen Faturalar açılabilir."));
        return;
    }
    // The action is enabled when either opener exists, so the one for this document can still be
    // missing.
    const auto& acici = fatura ? CariBelgeAcicilari.Fatura : CariBelgeAcicilari.Irsaliye;
    if (!acici) {
        kutu(T("Bu belgenin formu bu kurulumda bulunmuyor."), "Bilgi", 0x40);
        return;
    }
    // An invoice can own up to three movements and a dispatch note two, so the key is searched in
    // that many columns and bound once per placeholder.
    const QString sql = fatura ? QStringLiteral("SELECT FIRST 1 BLFTKODU FROM FATURA WHERE BLCHKODU1=? OR BLCHKODU2=? OR BLCHKODU3=?")
                               : QStringLiteral("SELECT FIRST 1 BLIRKODU FROM IRSALIYE WHERE BLCHKODU1=? OR BLCHKODU2=?");
    const QVariant key = fatura ? D_Genel->Lumora_DB.scalar(sql, {hr, hr, hr}) : D_Genel->Lumora_DB.scalar(sql, {hr, hr});
    // An opener that returns false is reported like a missing document. The null test stands
    // first, so no opener is called without a key.
    if (key.isNull() || !acici(key.toDouble())) {
        const char* ad = fatura ? "Fatura" : "İrsaliye";
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T(fatura ? "Bu harekete bağlı Fatura bulanamıyor.." : "Bu harekete bağlı İrsaliye bulanamıyor..") +
                                 QStringLiteral("\r\n") +
                                 T("Uyarı : Bu hareketin Evrak No su kullanıcı tarafından değiştirilmiş olabilir.") +
                                 QStringLiteral("\r\n") +
                                 T(fatura ? "Faturaya bağlantılı hareketlerin Evrak No su değiştirilmemelidir."
                                          : "İrsaliyeye bağlantılı hareketlerin Evrak No su değiştirilmemelidir."));
        Q_UNUSED(ad);
    }
}

// ---- printing

db::DataSet* TF_CarHarRapF::Veri(const QString& Ad) {
    return carif::AdliVeri({&UstTop_T, &AltTop_T, &IrsTop_T, &RxBky_T}, Ad);
}

// Makes sure that one account is chosen and loaded before a print that concerns a single account.
// It returns false when no code was given, also after the search was offered.
bool TF_CarHarRapF::hesapAdimi() {
    if (EditCARIKODU->text().trimmed().isEmpty()) {
        PageKriter->setCurrentWidget(TabCari);
        EditCARIKODU->setFocus();
        kutu(T("Cari kart belirleyiniz."), "Dikkat", 0x30);
        // The search may fill the edit, and also lists again when it does, so the code is read
        // anew below.
        IQGrap5Click();
    }
    const QString kod = EditCARIKODU->text().trimmed();
    if (kod.isEmpty() || !D_Cari) return false;
    TZtAdQuery& c = D_Cari->Cari_Ds;
    // The account already loaded is kept. This comparison minds the letter case while the query
    // does not, so a code typed in another case merely costs a reload.
    if (c.active() && !c.isEmpty() && s(c, "CARIKODU") == kod) return true;
    const QVariant key = D_Genel->Lumora_DB.scalar(
        QStringLiteral("SELECT FIRST 1 BLCRKODU FROM CARI WHERE UPPERTR(CARIKODU) = ?"), {TZtGenelCmp::ZtUpperCase(kod)});
    if (!key.isNull()) carif::CariYukle(key.toDouble());  // a failed load leaves the previous account
    return true;
}

void TF_CarHarRapF::YazExecute() {
    // F4 can reach this action without the button. The button is hidden in the old-movements mode,
    // so its visibility is tested along with the action's state.
    if (!Yaz->isEnabled() || !SpeedYazdir->isVisibleTo(this)) return;
    ozelrapor::DizaynOnizle(QStringLiteral("DCariHr.lrb"));
}

void TF_CarHarRapF::CrOzelYazExecute() {
    if (!CrOzelYaz->isEnabled() || !SpeedYazdir2->isVisibleTo(this) || eskihar()) return;
    if (hesapAdimi()) ozelrapor::DizaynOnizle(QStringLiteral("DCrOzelHr.lrb"));
}

void TF_CarHarRapF::DetayliYaz(bool Yazdir, bool Goster) {
    if (!SpeedYazdir3->isVisibleTo(this) || !hesapAdimi()) return;
    // the movement rows posted by invoices carry their invoice's kind meanwhile
    AyrintiliYazdirma = true;
    // Lowers the flag on each way out; if it stayed up after an exception, invoice movements would
    // go on being treated as for a detailed print.
    const struct Geri {
        ~Geri() { AyrintiliYazdirma = false; }
    } geri;
    // the current row's invoice too: the print starts on it without a scroll
    if (D_Cari && D_Cari->CariHr_Ara_Ds.active() && !D_Cari->CariHr_Ara_Ds.isEmpty())
        D_Cari->CariHr_Ara_DsAfterScroll(D_Cari->CariHr_Ara_Ds);
    ozelrapor::RaporSec(ozelrapor::OzrDosyasi(QStringLiteral("F_CarHarRapFAyr")), Yazdir, Goster);
}

void TF_CarHarRapF::OnayExecute() {
    // The listing is passed as a callback, so the rows can be read again after the approval codes
    // have been written.
    if (D_Cari) carif::OnayKoduVerListe([this] { SpeedButton1Click(); }, D_Cari->CariHr_Ara_Ds);
}

void TF_CarHarRapF::KayitSayisiClick() {
    if (!D_Cari || !ZtGenel1) return;
    const int n = ZtGenel1->KayitSayisiAl1(D_Cari->CariHr_Ara_Ds, QStringLiteral("CARIHR"), QStringLiteral("BLCHKODU"));
    StatusPanel2->setText(QString::number(n));
}

// For each account of the export table, counts the days its balance stood in debit and in credit
// from the start date to today. It works through the form itself by setting criteria and calling
// SpeedButton1Click, so it depends on formShow having cleared the other criteria and ticked the
// carry-over box.
void TF_CarHarRapF::GunSayilari() {
    db::DataSet& q = *K_PalvorAktarF->Quorin_T;
    // Both callbacks are optional: without them there is no common start date and the base balance
    // is 0.
    const QDate bas = K_PalvorAktarF->BaslangicTarihi ? K_PalvorAktarF->BaslangicTarihi() : QDate();
    const double taban = K_PalvorAktarF->TabanBakiye ? K_PalvorAktarF->TabanBakiye() : 0;
    const QDate bugun = QDate::currentDate();
    const QString borcYan = T("Borç"), alacakYan = T("Alacak");
    for (q.first(); !q.eof(); q.next()) {
        // 1.
        QDate tarih = bas;
        const QDate aktif = f(q, "BBAKTIFLIK_TARIHI").asDate();
        // The later of the two dates wins: with a common start of 1 January and an activation on
        // 15 March the count starts on 15 March. If only one of them is valid, that one is used.
        if (aktif.isValid() && (!tarih.isValid() || aktif > tarih)) tarih = aktif;
        DateEditTARIH1->SetDate(tarih);
        EditCARIKODU->setText(s(q, "CARIKODU"));
        // Limits the listing to local-money movements, as the walk below judges the local running
        // balance.
        RadioGroupKPBDVZ->SetItemIndex(1);
        SpeedButton1Click();
        // 2., 3.
        bool tamsayi = false;
        // A text that is not a whole number leaves tamsayi false, which makes the threshold 0.
        const int carpan = s(q, "OZEL_KODU2").trimmed().toInt(&tamsayi);
        // A debit smaller than this is counted as credit. Multiplier 3 and base 500 give 1500: a
        // debit of 1499 counts as credit, one of exactly 1500 as debit.
        const double esik = (tamsayi ? carpan : 0) * taban;
        int borcGun = 0, alacakGun = 0;
        // Yok means that no side is known yet; the first row then sets a side without closing a
        // period.
        enum { Yok, Borc, Alacak } durum = Yok;
        QDate beri;
        // 4.
        if (UstTop_T.active() && !UstTop_T.isEmpty()) {
            UstTop_T.first();
            beri = tarih;
            // The condition of the ?: is the whole || expression: a carry-over that is not in
            // debit, or a debit below the threshold, opens on the credit side. tabloyaYaz puts
            // local money first, so the row read here is the local one when there is one.
            durum = s(UstTop_T, "BTRTPL") != borcYan || esik > f(UstTop_T, "BKYTPL").asFloat() ? Alacak : Borc;
        }
        // 5. the running balances in list order
        TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
        if (RxBky_T.active()) {
            RxBky_T.first();
            // The two tables are walked in step; row n of RxBky_T belongs to row n of the list
            // because hrBkTopla added them in that order.
            for (l.first(); !l.eof() && !RxBky_T.eof(); l.next(), RxBky_T.next()) {
                const QDate gun = f(l, "TARIHI").asDate();
                const bool borclu = s(RxBky_T, "KPB_HRK_BTR") == borcYan && !(esik > f(RxBky_T, "KPB_HRK_BKY").asFloat());
                if (borclu) {
                    // Days are added when the side changes, and beri moves only then, so rows on
                    // the same side extend the period. Opening in debit on 1 January and turning
                    // to credit on the 11th adds 10 debit days; with today the 31st, the closing
                    // step adds 20 credit days.
                    if (durum == Alacak && beri.isValid()) {
                        alacakGun += int(beri.daysTo(gun));
                        beri = gun;
                    }
                    durum = Borc;
                } else {
                    if (durum == Borc && beri.isValid()) {
                        borcGun += int(beri.daysTo(gun));
                        beri = gun;
                    }
                    durum = Alacak;
                }
                // Without a carry-over the count starts at the first listed movement, not at the
                // start date.
                if (!beri.isValid()) beri = gun;
            }
        }
        // 6.
        if (beri.isValid()) (durum == Borc ? borcGun : alacakGun) += int(beri.daysTo(bugun));
        Q_UNUSED(alacakYan);
        // 7.
        q.edit();
        f(q, "BORC_SAYI").setValue(borcGun);
        f(q, "ALACAK_SAYI").setValue(alacakGun);
        q.post();
    }
}
