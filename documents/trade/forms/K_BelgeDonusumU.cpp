/*
 * Turns one or more quotations, orders or service slips of one account into a single invoice or
 * dispatch note. Five small classes at the end pass a TDonusumKaynagi record to the shared form,
 * and that record chooses the tables, columns, captions and branches. SpeedButton1Click lists the
 * source documents; DFWEncartaButton1Click copies the selected ones into in-memory buffers, sets
 * the Kopya globals, opens the target form and marks the sources if a saved key comes back. The
 * buffers and globals have to be complete before the target opens and are reset after it returns.
 */
#include "documents/trade/forms/K_BelgeDonusumU.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/DonusumTamponu.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/FaturaAktarim.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/D_TeklifU.h"
#include "documents/trade/ServisFisleri.h"
#include "platform/db/DataSource.h"
#include "ui/grid/ZtGridRow.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "platform/Clock.h"
#include "shell/services/Klasor.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <cmath>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {

// Texts with Turkish letters go through here, since it reads UTF-8; without ZtGenel1 they stay
// untranslated.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// Reads Latin-1, so it suits only plain ASCII such as column, table and object names.
QString L(const char* s) { return QString::fromLatin1(s); }
db::Field& F(const db::DataSet& d, const char* n) { return d.fieldByName(L(n)); }

// One member of the family per source and target.
constexpr TDonusumKaynagi teklifden(const char* Form, const char* Baslik, bool Fatura) {
    // Anahtar is used three times: as the key of the header table and as the link column in the
    // line and rate tables. HrSira only sorts the lines. Fatura decides the target, an invoice
    // when true and a dispatch note when false.
    return {.FormAdi = Form, .Baslik = Baslik, .Tablo = "TEKLIF", .Anahtar = "BLTKKODU", .NoKolonu = "TEKLIF_NO",
            .NoEdit = "EditTEKNO", .NoBaslik = "Teklif No", .TurRadyo = "RadioTEKTUR", .TurBaslik = " Teklif Türü ",
            .HrTablo = "TEKLIFHR",
            .HrSira = "BLTHKODU", .KurTablo = "TEKLIFKUR", .DurumIlk = "Teklifte ve Onaylandı", .Belge = "Teklif",
            .BelgeEki = "teklifi", .NotIlk = "Teklif No : Teklif Tarihi; ", .DurumBaslik = "Teklif Durumu",
            .TarihBaslik = "Tek.Tarihi", .Kaynak = "TEKLIF", .Siparis = false, .Fatura = Fatura, .Servis = false};
}
constexpr TDonusumKaynagi siparisten(const char* Form, const char* Baslik, bool Fatura) {
    // Siparis switches on what only orders have here: the average term and the swapped direction
    // of the target. Together with Fatura it also adds the group filter, the due date column and
    // the salesperson.
    return {.FormAdi = Form, .Baslik = Baslik, .Tablo = "SIPARIS", .Anahtar = "BLSPKODU", .NoKolonu = "SIPARIS_NO",
            .NoEdit = "EditSIPNO", .NoBaslik = "Sipariş No", .TurRadyo = "RadioSIPTUR", .TurBaslik = " Sipariş Türü ",
            .HrTablo = "SIPARISHR",
            .HrSira = "BLSHKODU", .KurTablo = "SIPARISKUR", .DurumIlk = "Siparişte ve Onaylandı", .Belge = "Sipariş",
            .BelgeEki = "siparişi", .NotIlk = "Sipariş No : Sipariş Tarihi; ", .DurumBaslik = "Sipariş Durumu",
            .TarihBaslik = "Sip.Tarihi", .Kaynak = "SIPARIS", .Siparis = true, .Fatura = Fatura, .Servis = false};
}
const TDonusumKaynagi kTeklifFat = teklifden("K_TeklifFatF", "Teklif Faturalandır", true);
const TDonusumKaynagi kTeklifIrs = teklifden("K_TeklifIrsF", "Teklif İrsaliyelendir", false);
const TDonusumKaynagi kSiparisFat = siparisten("K_SiparisFatF", "Sipariş Faturalandır", true);
const TDonusumKaynagi kSiparisIrs = siparisten("K_SiparisIrsF", "Sipariş İrsaliyelendir", false);
// The null entries belong to controls and a column that are built only for quotations and orders,
// so they are not read for slips.
const TDonusumKaynagi kServisIrs = {.FormAdi = "K_ServisIrsF", .Baslik = "Servis İrsaliyelendir", .Tablo = "SERVIS",
                                    .Anahtar = "BLSVKODU", .NoKolonu = "FIS_NO", .NoEdit = "EditSRVNO",
                                    .NoBaslik = "Fiş No", .TurRadyo = nullptr, .TurBaslik = nullptr, .HrTablo = "SERVISHR",
                                    .HrSira = "BLSHKODU", .KurTablo = "SERVISKUR", .DurumIlk = "Tümü",
                                    .Belge = "Servis Fişi", .BelgeEki = "irsaliyeyi", .NotIlk = "", .DurumBaslik = nullptr,
                                    .TarihBaslik = "Gel.Tarihi", .Kaynak = "SERVIS", .Siparis = false, .Fatura = false,
                                    .Servis = true};
// The file is named after the form, so orders into invoices and orders into dispatch notes keep
// separate settings.
QString ayarDosyasi(const TDonusumKaynagi& k) { return VeriIniDizini() + L(k.FormAdi) + QStringLiteral(".ini"); }

// Returns the global itself, so the caller writes straight into it. Slips do not come through
// here; their caller takes KopyaServisNotu1 instead.
QString& notu(const TDonusumKaynagi& k) {
    if (k.Fatura) return k.Siparis ? KopyaFatSiparisNotu : KopyaFatTeklifNotu;
    return k.Siparis ? KopyaSiparisNotu : KopyaTeklifNotu;
}

} // namespace

// The three queries read the lines, rates and serials and are reused for each converted document.
// They are built on D_Genel's connection, so D_Genel has to exist before this form.
TK_BelgeDonusumF::TK_BelgeDonusumF(const TDonusumKaynagi& Kaynak, QWidget* owner)
    : TZtFormBaseF(owner), k_(Kaynak), hr_(std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB)),
      kur_(std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB)), seri_(std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB)) {
    setObjectName(L(k_.FormAdi));
    resize(820, 560);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T(k_.Baslik));
    ana->addWidget(ZTFormHeader1);

    auto* filtre = adli(new QGroupBox(this), "GroupBox1");
    auto* g = new QGridLayout(filtre);
    EditCARIKODU = adli(new QLineEdit(filtre), "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    SpeedButton3 = adli(new QToolButton(filtre), "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(T("Cari kodu cari arama kartından bul (F5)"));
    EditNO = adli(new QLineEdit(filtre), k_.NoEdit);
    EditNO->setMaxLength(20);
    g->addWidget(new QLabel(T("Cari Kodu"), filtre), 0, 0);
    g->addWidget(EditCARIKODU, 0, 1);
    g->addWidget(SpeedButton3, 0, 2);
    g->addWidget(new QLabel(T(k_.NoBaslik), filtre), 1, 0);
    g->addWidget(EditNO, 1, 1, 1, 2);
    auto* tarih = adli(new QGroupBox(T(" Tarih "), filtre), "GroupBoxTARIH");
    auto* tl = new QGridLayout(tarih);
    DateTARIHI1 = adli(new TsDBDateEdit(tarih), "DateTARIHI1");
    DateTARIHI2 = adli(new TsDBDateEdit(tarih), "DateTARIHI2");
    tl->addWidget(new QLabel(T("Tarihinden"), tarih), 0, 0);
    tl->addWidget(DateTARIHI1, 0, 1);
    tl->addWidget(new QLabel(T("Tarihine"), tarih), 1, 0);
    tl->addWidget(DateTARIHI2, 1, 1);
    g->addWidget(tarih, 0, 3, 2, 1);
    // Builds one amount range and hands its two edits back through the reference parameters. The
    // box is returned so that it can be hidden as a whole.
    auto tutar = [&](const char* baslik, const char* ad, TJvCalcEdit*& bir, const char* a1, TJvCalcEdit*& iki,
                     const char* a2, int sutun) {
        auto* k = adli(new QGroupBox(T(baslik), filtre), ad);
        auto* l = new QGridLayout(k);
        bir = adli(new TJvCalcEdit(k), a1);
        iki = adli(new TJvCalcEdit(k), a2);
        l->addWidget(new QLabel(T("Tutarından"), k), 0, 0);
        l->addWidget(bir, 0, 1);
        l->addWidget(new QLabel(T("Tutarına"), k), 1, 0);
        l->addWidget(iki, 1, 1);
        g->addWidget(k, 0, sutun, 2, 1);
        return k;
    };
    tutar(" Genel Toplam ", "GroupBoxKPB", RxCalcKPB1, "RxCalcKPB1", RxCalcKPB2, "RxCalcKPB2", 4);
    // slips have no foreign-money total and no kind
    if (!k_.Servis) {
        // For slips these members stay null. Later code tests the pointers or has left the slip
        // path before it uses them.
        GroupBoxDVZ = tutar(" Döviz Toplamı ", "GroupBoxDVZ", RxCalcDVZ1, "RxCalcDVZ1", RxCalcDVZ2, "RxCalcDVZ2", 5);
        RadioTUR = adli(new TRadyoGrubu(filtre), k_.TurRadyo);
        RadioTUR->setTitle(T(k_.TurBaslik));
        // The order of the items matters: SpeedButton1Click and the target mapping below work with
        // the index, where 0 is received and 1 is given.
        RadioTUR->SetItems({T("Alınan"), T("Verilen")});
        g->addWidget(RadioTUR, 2, 0, 1, 2);
    }
    RadioDurum = adli(new TRadyoGrubu(filtre), k_.Fatura || k_.Servis ? "RadioFAT" : "RadioIRS");
    if (k_.Servis) {
        RadioDurum->setTitle(T(" Fiş Durumu "));
        // The index is cast directly to TServisFiltresi::Durum when the list is filtered, so the
        // items have to stay in the order of that enum.
        RadioDurum->SetItems({T("Tümü"), T("Muhasebelenenler"), T("Muhasebelenmeyenler")});
    } else {
        RadioDurum->SetItems({T(k_.DurumIlk), T("Muhasebelenmeyenler"), T("Tümü")});
    }
    g->addWidget(RadioDurum, 2, 3, 1, 3);
    // ComboGRUBU exists only for orders into an invoice; elsewhere it stays null, and its users
    // test for that.
    if (k_.Siparis && k_.Fatura) {
        ComboGRUBU = adli(new QComboBox(filtre), "ComboGRUBU");
        ComboGRUBU->setEditable(true);
        g->addWidget(new QLabel(T("Grubu"), filtre), 3, 0);
        g->addWidget(ComboGRUBU, 3, 1, 1, 2);
    }
    ana->addWidget(filtre);

    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* metin) {
        auto* b = adli(new QPushButton(T(metin), this), ad);
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    QPushButton* filtrele = dugme("SpeedButton1", "Filtrele");
    QPushButton* temizle = dugme("SpeedButton4", "Temizle");
    dugmeler->addStretch(1);
    ana->addLayout(dugmeler);

    // orders into an invoice also show the due date and the salesperson
    const bool sipFat = k_.Siparis && k_.Fatura;
    QList<belgef::SatirKolonu> kolonlar;
    db::DataSource* kaynak = nullptr;
    if (k_.Servis) {
        kolonlar = {{"CARIKODU", "Cari Kodu"}, {"UNVANI", "Tic.Unvanı"}, {"ADISOYADI", "Adı Soyadı"},
                    {"FIS_NO", "Fiş No"}, {"GEL_TARIHI", "Gel.Tarihi"}, {"GEN_TOPLAM", "Genel Toplam"}};
        // Without a registered reader the data source gets no data set. The grid then stays empty,
        // and servisYok uses this to lock the form.
        const TServisFisArayuzu* a = ServisFisArayuzu();
        servis_ = std::make_unique<db::DataSource>(a ? &a->Liste() : nullptr);
        kaynak = servis_.get();
    } else {
        kolonlar = {{"FATURALANDI2", k_.DurumBaslik}, {"CARIKODU", "Cari Kodu"}, {"UNVANI", "Tic.Unvanı"},
                    {"ADISOYADI", "Adı Soyadı"},      {"GELEN_GIDEN2", "Vrl.Aln."}, {k_.NoKolonu, k_.NoBaslik},
                    {"TARIHI", k_.TarihBaslik}};
        if (sipFat) kolonlar.append(belgef::SatirKolonu{"VADESI", "Vadesi"});
        kolonlar.append(belgef::SatirKolonu{"TOPLAM_GENEL", "Genel Toplam"});
        kolonlar.append(belgef::SatirKolonu{"TOPLAM_DOVIZ", "Dv.Toplamı", belgef::kDoviz});
        if (sipFat) kolonlar.append(belgef::SatirKolonu{"PAZ_PERSONELK", "Pazarlamacı Kodu"});
        // The grid has to show the same data set that liste() returns, because the rows selected
        // in it are later used as record numbers there.
        kaynak = k_.Siparis ? &D_Siparis->SiparisAra2_S : &D_Teklif->TeklifAra2_S;
    }
    ZTRXDBGrid1 = belgef::satirGridi(this, kaynak, kolonlar);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetMultiSelect(true);
    // blue, green, red from the high byte down
    if (k_.Servis)
        belgef::fisRenkleri(*ZTRXDBGrid1);
    else
        ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool secili) {
            // Selected cells keep their own colours. In 0x99FB84 blue is 0x99, green 0xFB and red
            // 0x84, which gives the status column a stronger green than the other cells.
            if (secili || !f) return;
            p.Background = f->name() == QLatin1String("FATURALANDI2") ? 0x99FB84 : 0xD7FFAE;
        };
    ana->addWidget(ZTRXDBGrid1, 1);
    ana->addWidget(new QLabel(T(" Birden fazla seçim yapmak istiyorsanız Ctrl tuşuna basarak mouse ile seçiniz."), this));
    if (k_.Servis) {
        LabelSERVISYOK = adli(new QLabel(T("Servis fişleri bu programda okunamıyor: servis fişlerinden irsaliye "
                                           "oluşturulamaz."),
                                         this),
                              "LabelSERVISYOK");
        LabelSERVISYOK->setStyleSheet(QStringLiteral("color: #B00000; font-weight: bold;"));
        ana->addWidget(LabelSERVISYOK);
    }

    auto* alt = new QHBoxLayout;
    // The chosen index goes to satirAktar as the mode in which source lines enter the buffer.
    RadioGroup1 = belgef::birlesimSecenekleri(this);
    RadioTip = adli(new TRadyoGrubu(this), k_.Fatura ? "RadioGroupFATTIP" : "RadioGroupIRSTIP");
    RadioTip->setTitle(k_.Fatura ? T(" Fatura Tipi ") : T(" İrsaliye Tipi "));
    RadioTip->SetItems(k_.Fatura ? QStringList{T("Alış"), T("Satış")} : QStringList{T("Gelen"), T("Giden")});
    alt->addWidget(RadioGroup1, 1);
    alt->addWidget(RadioTip);
    if (k_.Siparis) {
        auto* v = adli(new QGroupBox(T(" Ortalama Valör "), this), "GroupBoxORTVAL");
        GroupBoxORTVAL = v;
        auto* vl = new QGridLayout(v);
        CheckORTVAL = adli(new QCheckBox(T("Ortalama Valör Kullan"), v), "CheckORTVAL");
        RadioORTVAL = adli(new TRadyoGrubu(v), "RadioORTVAL");
        RadioORTVAL->setTitle(T(" Valör Tipi "));
        // Index 0 counts the days from the order's own date, index 1 from the date in DateBUGUN;
        // the conversion relies on this order.
        RadioORTVAL->SetItems(k_.Fatura ? QStringList{T("Fat.Trh.+(Sip.Vds.-Sip.Trh.)"), T("Fat.Trh.+(Sip.Vds.-Bugün)")}
                                        : QStringList{T("Sipariş Tarihi - Vade"), T("Bugün - Vade")});
        LabelBUGUN = adli(new QLabel(T("Bugün"), v), "LabelBUGUN");
        DateBUGUN = adli(new TsDBDateEdit(v), "DateBUGUN");
        vl->addWidget(CheckORTVAL, 0, 0, 1, 2);
        vl->addWidget(RadioORTVAL, 1, 0, 1, 2);
        vl->addWidget(LabelBUGUN, 2, 0);
        vl->addWidget(DateBUGUN, 2, 1);
        alt->addWidget(v);
        // The saved choices are loaded before the signals are connected, so loading them starts no
        // handler, and valorGoster is called once by hand afterwards. done() writes them back.
        QSettings ini(ayarDosyasi(k_), QSettings::IniFormat);
        CheckORTVAL->setChecked(ini.value(QStringLiteral("ORTVAL/Kullan"), false).toBool());
        RadioORTVAL->SetItemIndex(ini.value(QStringLiteral("ORTVAL/Tip"), 0).toInt());
        connect(CheckORTVAL, &QCheckBox::toggled, this, [this] { valorGoster(); });
        connect(RadioORTVAL, &TRadyoGrubu::IndexDegisti, this, [this] { valorGoster(); });
        valorGoster();
    }
    auto* sag = new QVBoxLayout;
    const char* donustur = k_.Fatura ? "Faturalandır" : "İrsaliyelendir";
    DFWEncartaButton1 = adli(new QPushButton(T(donustur), this), "DFWEncartaButton1");
    DFWEncartaButton2 = adli(new QPushButton(T("İptal"), this), "DFWEncartaButton2");
    for (QPushButton* b : {DFWEncartaButton1, DFWEncartaButton2}) {
        b->setAutoDefault(false);
        sag->addWidget(b);
    }
    alt->addLayout(sag);
    ana->addLayout(alt);

    // quotations: the target follows the kind; orders: a received order goes out
    const auto hedef = [this](int Tur) { return k_.Siparis ? (Tur == 0 ? 1 : 0) : Tur; };
    if (RadioTUR) {
        // The two radio groups drive each other. As hedef undoes itself, the change that comes
        // back asks for the index that is already set.
        connect(RadioTUR, &TRadyoGrubu::IndexDegisti, this, [this, hedef](int i) {
            RadioTip->SetItemIndex(hedef(i));
            // Changing the kind lists again at once, except while Temizle is moving the radios;
            // then the account is empty and the filter would ask for one.
            if (!temizleniyor_) belgef::sinirda([this] { SpeedButton1Click(); })();
        });
        // Changing the target type moves the kind, whose handler above then refreshes the list.
        connect(RadioTip, &TRadyoGrubu::IndexDegisti, this, [this, hedef](int i) { RadioTUR->SetItemIndex(hedef(i)); });
    } else {
        // slips always go out
        RadioTip->SetItemIndex(1);
        RadioTip->setEnabled(false);
    }
    connect(filtrele, &QPushButton::clicked, this, belgef::sinirda([this] { SpeedButton1Click(); }));
    connect(temizle, &QPushButton::clicked, this, [this] { Temizle(); });
    connect(SpeedButton3, &QToolButton::clicked, this, belgef::sinirda([this] { SpeedButton3Click(); }));
    connect(DFWEncartaButton1, &QPushButton::clicked, this, belgef::sinirda([this] { DFWEncartaButton1Click(); }));
    connect(DFWEncartaButton2, &QPushButton::clicked, this, [this] { close(); });

    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    caribul = eylem(this, "caribul", "Cari Bul", K(Qt::Key_F5), nullptr, [this] { SpeedButton3Click(); });
    Filtrele = eylem(this, "Filtrele", "Filtrele", K(Qt::Key_F2), nullptr, [this] { SpeedButton1Click(); });
    Temizle1 = eylem(this, "Temizle1", "Temizle", K(Qt::ALT | Qt::Key_T), nullptr, [this] { Temizle(); });
    Faturalandir = eylem(this, k_.Servis ? "Irsaliyelendir" : "Faturalandir", donustur, K(Qt::Key_F8), nullptr,
                         [this] { DFWEncartaButton1Click(); });
    Kapat = eylem(this, "Kapat", "İptal", K(Qt::Key_Escape), nullptr, [this] { close(); });
    Hepsi = eylem(this, "Hepsi", "Hepsi", K(Qt::Key_F3), nullptr, [] {});
    if (k_.Servis) {
        // no reader of the slips: nothing can be listed or converted
        const bool var = !servisYok();
        LabelSERVISYOK->setVisible(!var);
        // Clearing and cancelling remain usable, so the form can still be closed in the ordinary
        // way.
        for (QWidget* w : std::initializer_list<QWidget*>{filtrele, SpeedButton3, DFWEncartaButton1}) w->setEnabled(var);
        for (QAction* a : {caribul, Filtrele, Faturalandir}) a->setEnabled(var);
    }
}

// Defined here because destroying the unique_ptr members needs their complete types.
TK_BelgeDonusumF::~TK_BelgeDonusumF() = default;

// Uses controls that are built only for orders, so it may be called only when k_.Siparis is set;
// its calls all lie inside that block of the constructor.
void TK_BelgeDonusumF::valorGoster() {
    RadioORTVAL->setVisible(CheckORTVAL->isChecked());
    // The reference date matters only when terms are counted from it, that is with the average
    // term on and index 1 chosen.
    const bool bugun = CheckORTVAL->isChecked() && RadioORTVAL->ItemIndex() == 1;
    LabelBUGUN->setVisible(bugun);
    DateBUGUN->setVisible(bugun);
}

// For slips the result can be null, so callers check servisYok() or the pointer first. The order
// and quotation lists belong to their data modules and are shared with them.
db::DataSet* TK_BelgeDonusumF::liste() const {
    if (k_.Servis) return servis_->dataSet();
    return k_.Siparis ? static_cast<db::DataSet*>(&D_Siparis->SiparisAra2_Ds) : &D_Teklif->TeklifAra2_Ds;
}

// Slips are unavailable when no reader is registered now, or when the form was built without a
// list to show.
bool TK_BelgeDonusumF::servisYok() const { return k_.Servis && (!ServisFisArayuzu() || !servis_->dataSet()); }

void TK_BelgeDonusumF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The set-up runs on the first show only; a later show would otherwise clear the filter the
    // user has entered.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    const bool doviz = DovizKullan();
    if (GroupBoxDVZ) {
        GroupBoxDVZ->setVisible(doviz);
        belgef::dovizKolonlari(*ZTRXDBGrid1, doviz);
    }
    // the amount ranges in the local and foreign money's precision
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKPB1, RxCalcKPB2}, KpbHassasiyeti, KpbDisplayFormat);
    if (RxCalcDVZ1) TZtGenelCmp::JvCalcHassAyarla({RxCalcDVZ1, RxCalcDVZ2}, DvzHassasiyeti, DvzDisplayFormat);
    if (ComboGRUBU) {
        ComboSiparisGrupAktar(*ComboGRUBU);
        // Filling an empty combo box makes its first entry current, and that would act as a group
        // filter. The index and the text are both cleared so that the form starts without one.
        ComboGRUBU->setCurrentIndex(-1);
        ComboGRUBU->clearEditText();
    }
    Temizle();
    // Temizle empties the account edit, so the account handed over in CariKodu has to be set after
    // it.
    EditCARIKODU->setText(CariKodu);
}

// Closes the shared list, so its rows do not stay open behind the form, and saves the average term
// choices for the next time.
void TK_BelgeDonusumF::done(int r) {
    if (db::DataSet* d = liste()) d->close();
    if (CheckORTVAL) {
        QSettings ini(ayarDosyasi(k_), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ORTVAL/Kullan"), CheckORTVAL->isChecked());
        ini.setValue(QStringLiteral("ORTVAL/Tip"), RadioORTVAL->ItemIndex());
    }
    TZtFormBaseF::done(r);
}

void TK_BelgeDonusumF::Temizle() {
    // Holds back the automatic listing while RadioTUR changes.
    temizleniyor_ = true;
    EditCARIKODU->clear();
    EditNO->clear();
    if (RadioTUR) RadioTUR->SetItemIndex(1);
    // Matches what hedef gives for kind 1: target 0 for orders, target 1 for quotations. Slips are
    // fixed to 1 as well, so the two groups agree after clearing.
    RadioTip->SetItemIndex(k_.Siparis ? 0 : 1);
    temizleniyor_ = false;
    RadioDurum->SetItemIndex(k_.Servis ? TServisFiltresi::Muhasebelenmeyenler : 0);
    DateTARIHI1->clear();
    DateTARIHI2->clear();
    // The two foreign amount edits are null for slips.
    for (TJvCalcEdit* c : {RxCalcKPB1, RxCalcKPB2, RxCalcDVZ1, RxCalcDVZ2})
        if (c) c->SetValue(0);
    // This date is set to today instead of being cleared, because the conversion refuses an
    // invalid date when terms count from it.
    if (DateBUGUN) DateBUGUN->SetDate(platform::now().date());
}

void TK_BelgeDonusumF::SpeedButton3Click() {
    // A successful pick lists the account's documents at once.
    if (belgef::cariSec(*EditCARIKODU)) SpeedButton1Click();
}

// Lists the documents of one account. If the account is empty, the search opens, and a pick there
// calls this method again through SpeedButton3Click, so the outer call has nothing left to do and
// returns.
void TK_BelgeDonusumF::SpeedButton1Click() {
    if (servisYok()) return;
    if (EditCARIKODU->text().trimmed().isEmpty()) {
        belgef::kutu(T("Öncelikle Cari Kodunu seçmelisiniz!.."), "Bilgi", 0x40);
        SpeedButton3Click();
        return;
    }
    ZTRXDBGrid1->setFocus();
    db::DataSet& d = *liste();
    d.disableControls();
    // Enables the controls again on every way out, including the early return for slips and an
    // exception while opening the query.
    struct Ac {
        db::DataSet& d;
        ~Ac() { d.enableControls(); }
    } ac{d};
    if (ZtGenel1) ZtGenel1->FFormFiltreBasla(this, nullptr);
    // Declared after Ac and so destroyed before it: the filter display ends first, and only then
    // is the grid connected again.
    struct Bitir {
        QWidget* f;
        ~Bitir() {
            if (ZtGenel1) ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this};
    // Slips are not read with SQL here. The edits are packed into a filter record, and the
    // registered reader does the listing.
    if (k_.Servis) {
        TServisFiltresi f;
        f.CariKodu = EditCARIKODU->text();
        f.FisNo = EditNO->text();
        f.Durumu = TServisFiltresi::Durum(RadioDurum->ItemIndex());
        f.Tarih1 = DateTARIHI1->Date();
        f.Tarih2 = DateTARIHI2->Date();
        f.Tutar1 = RxCalcKPB1->Value();
        f.Tutar2 = RxCalcKPB2->Value();
        ServisFisArayuzu()->Listele(f);
        return;
    }
    liste::TKosullar k;
    k.Esit(L("CARIKODU"), EditCARIKODU->text());
    k.Esit(L(k_.NoKolonu), EditNO->text());
    // Slips have returned above, so RadioTUR exists here. Index 0, received, stands for
    // GELEN_GIDEN '1' in the table.
    k.Sabit(RadioTUR->ItemIndex() == 0 ? L(" AND GELEN_GIDEN = '1'") : L(" AND GELEN_GIDEN = '0'"));
    // isaretle sets FATURALANDI to '1', so a converted document drops out of this choice the next
    // time the list is filtered.
    if (RadioDurum->ItemIndex() == 0) k.Sabit(L(" AND FATURALANDI IN ('0', '2')"));
    if (RadioDurum->ItemIndex() == 1) k.Sabit(L(" AND FATURALANDI = '1'"));
    if (ComboGRUBU) {
        // one blank: every group
        if (ComboGRUBU->currentText().isEmpty()) ComboGRUBU->setEditText(QStringLiteral(" "));
        if (ComboGRUBU->currentText() != QLatin1String(" ")) k.Esit(L("GRUBU"), ComboGRUBU->currentText());
    }
    k.TarihAraligi(L("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    k.TutarAraligi(L("TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    k.TutarAraligi(L("TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    // The key test supplies the WHERE, so the condition lines that follow can begin with AND.
    QStringList sql{QStringLiteral("SELECT * FROM %1").arg(L(k_.Tablo)), QStringLiteral("WHERE %1 > 0").arg(L(k_.Anahtar))};
    sql << k.Satirlar();
    // The cast holds for the order and quotation lists only; the slip list comes from the reader
    // and has left the method earlier.
    liste::SorguAc(static_cast<TZtAdQuery&>(d), sql, k, false);
    TListeFormF::TutarBicimleri(d, {"TOPLAM_GENEL"}, {"TOPLAM_DOVIZ"});
}

// The copy buffers of the target: a dispatch note's own (also of slips), an invoice's for
// quotations, the order module's lines, rates and serials for orders into an
// invoice. A new buffer line gets the running number in SatirNo (none for
// quotations into an invoice); a serial row links to it by SeriBag.
struct TK_BelgeDonusumF::Tamponlar {
    // These pointers are borrowed from the data modules and are not freed here. Seri is null when
    // the conversion carries no serials.
    TZtMemoryData *Baslik, *Satir, *Kur, *Seri;
    const char *SatirNo, *SeriBag;
    QList<TZtMemoryData*> Bosalt;  // emptied before the conversion
};

TK_BelgeDonusumF::Tamponlar TK_BelgeDonusumF::tamponlar() const {
    if (!k_.Fatura) {
        TD_Irsaliye& m = *D_Irsaliye;
        // The values are given by position, so they have to follow the member order of the struct.
        // Here the line and its serials use the same column name for the link.
        return {&m.CIrs_T, &m.CIrsHr_T, &m.CIrsKur_T, &m.CIrsSeri_T, "BLSSNKODU", "BLSSNKODU",
                {&m.CIrs_T, &m.CIrsHr_T, &m.CIrsKur_T, &m.CIrsSeri_T}};
    }
    TD_Fatura& f = *D_Fatura;
    // Quotations into an invoice fill neither serials nor the last two tables, yet CFatSeri_T and
    // CFatAck_T are emptied too, so rows of an earlier copy cannot end up in this invoice.
    if (!k_.Siparis)
        return {&f.CFat_T, &f.CFatHr_T, &f.CFatKur_T, nullptr, nullptr, nullptr,
                {&f.CFat_T, &f.CFatHr_T, &f.CFatKur_T, &f.CFatSeri_T, &f.CFatAck_T}};
    TD_Siparis& s = *D_Siparis;
    // Here the link has two names: the number in the line's BLSNKODU is written to BLSHKODU of its
    // serials. The header still goes to the invoice module's CFat_T.
    return {&f.CFat_T, &s.CopySipHr_T, &s.CopyKur_T, &s.CopySeri_T, "BLSNKODU", "BLSHKODU",
            {&f.CFat_T, &s.CopySipHr_T, &s.CopyKur_T, &s.CopySeri_T}};
}

// Copies the lines of one document, with their serials, and returns how many source lines were
// read, whatever satirAktar made of them. Sayac belongs to the caller and runs on over all
// documents, so line numbers stay unique in the shared buffer.
int TK_BelgeDonusumF::satirlariAktar(const Tamponlar& B, double Kod, int& Sayac) {
    TZtMemoryData& t = *B.Satir;
    // a slip's lines come from the registered reader
    std::unique_ptr<db::DataSet> servis;
    if (k_.Servis) {
        servis = ServisFisArayuzu()->Satirlar(Kod);
    } else {
        hr_->close();
        hr_->setSql(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = :K ORDER BY %3").arg(L(k_.HrTablo), L(k_.Anahtar), L(k_.HrSira)));
        hr_->paramByName(QStringLiteral("K")).setAsFloat(Kod);
        hr_->open();
    }
    // From here on both sources are handled alike. The reader's data set is owned by servis and
    // freed on return; hr_ is kept for the next document.
    db::DataSet& hr = servis ? *servis : *hr_;
    belgef::TSatirAktarimi A;
    A.Mod = RadioGroup1->ItemIndex();
    A.SatirNo = B.SatirNo;
    // a slip's lines part by their local price only; their own numbers stay behind
    A.DovizFiyati = !k_.Servis;
    if (k_.Servis) A.Haric << L("BLSNKODU");
    A.Miktarlar = {L("MIKTARI2")};
    A.Tutarlar = {L("KPB_ARATUTAR"), L("DVZ_ARATUTAR"), L("KPB_TOPTUTAR"), L("DVZ_TOPTUTAR")};
    int adet = 0;
    for (hr.first(); !hr.eof(); hr.next()) {
        ++adet;
        // The result identifies the buffer line that took this source line, and its serials are
        // tied to it below.
        const double bag = belgef::satirAktar(t, hr, A, Sayac);
        // Quotation lines bring no serials, even into a dispatch note, whose buffer does have a
        // table for them.
        if ((k_.Siparis || k_.Servis) && B.Seri) {
            // an order line's serials: by its line key, else those without one; a slip line's by its key
            const double satir = F(hr, "BLSNKODU").asFloat();
            std::unique_ptr<db::DataSet> servisSeri;
            if (k_.Servis) {
                servisSeri = ServisFisArayuzu()->Seriler(Kod, satir);
            } else {
                seri_->close();
                seri_->setSql(satir > 0
                                  ? QStringLiteral("SELECT * FROM SERINO_SIPARIS WHERE BLSPKODU = :K AND BLSHKODU = :S")
                                  : QStringLiteral("SELECT * FROM SERINO_SIPARIS WHERE BLSPKODU = :K AND BLSHKODU IS NULL"));
                seri_->paramByName(QStringLiteral("K")).setAsFloat(Kod);
                // The parameter S is in the SQL only when the line has a key, so this test has to
                // match the one that chose the text.
                if (satir > 0) seri_->paramByName(QStringLiteral("S")).setAsFloat(satir);
                seri_->open();
            }
            db::DataSet& sr = servisSeri ? *servisSeri : *seri_;
            for (sr.first(); !sr.eof(); sr.next()) {
                B.Seri->append();
                TZtGenelCmp::AssignDsRecord(sr, *B.Seri, {});
                // Written after the copy, because the copied record still carries the link of its
                // source; without this the serial would not point to the new buffer line.
                F(*B.Seri, B.SeriBag).setValue(bag);
                B.Seri->post();
            }
            sr.close();
        }
    }
    hr.close();
    return adet;
}

// Runs once for each converted document on the same target table, so the rates of several sources
// meet in one buffer.
void TK_BelgeDonusumF::kurlariAktar(TZtMemoryData& t, double Kod) {
    std::unique_ptr<db::DataSet> servis;
    if (k_.Servis) {
        servis = ServisFisArayuzu()->Kurlar(Kod);
    } else {
        kur_->close();
        kur_->setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(L(k_.KurTablo), L(k_.Anahtar)));
        kur_->paramByName(QStringLiteral("K")).setAsFloat(Kod);
        kur_->open();
    }
    db::DataSet& kur = servis ? *servis : *kur_;
    // The qualifier is needed: without it the name would find this member function instead of the
    // helper.
    belgef::kurlariAktar(t, kur);
    kur.close();
}

// Marks the converted sources and passes on the target's text and the document numbers. Slips go
// to the reader in one call; quotations and orders get one update per key.
bool TK_BelgeDonusumF::isaretle(const QList<double>& Kodlar, const QStringList& Numaralar, const QString& Hedef) {
    return belgef::kaynaklariIsaretle(
        [&] {
            if (k_.Servis)
                ServisFisArayuzu()->Isaretle(Kodlar);
            else
                for (double kod : Kodlar)
                    D_Genel->Lumora_DB.execute(
                        QStringLiteral("UPDATE %1 SET FATURALANDI = '1' WHERE %2 = ?").arg(L(k_.Tablo), L(k_.Anahtar)), {kod});
        },
        Hedef, Numaralar);
}

// The checks up to the account test return before any buffer or global is touched, so a refused
// conversion leaves them as they were. After that point the method runs on to the reset at its
// end.
void TK_BelgeDonusumF::DFWEncartaButton1Click() {
    if (servisYok()) return;
    db::DataSet& d = *liste();
    const QList<int> satirlar = belgef::secilenSatirlar(&d, *ZTRXDBGrid1);
    if (satirlar.isEmpty()) return;
    const bool valor = CheckORTVAL && CheckORTVAL->isChecked();
    // True only if CheckORTVAL exists, so the date test below cannot meet a null DateBUGUN on the
    // quotation and slip forms.
    const bool bugunden = valor && RadioORTVAL->ItemIndex() == 1;
    if (bugunden && !DateBUGUN->Date().isValid()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bugünün tarihini giriniz..."));
        return;
    }
    // the account handed over is the edit's: every selected row must be its
    const QString cari = EditCARIKODU->text().trimmed();
    if (!belgef::secilenlerCarinin(d, satirlar, cari)) return;
    const Tamponlar B = tamponlar();
    KopyaCariKodu = cari;
    for (TZtMemoryData* t : B.Bosalt) {
        // A buffer may not have been opened yet, so it is opened before it is emptied.
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    if (satirlar.size() == 1) {
        // The selected rows count from 0, record numbers from 1: grid row 0 is record 1.
        d.setRecNo(satirlar.first() + 1);
        B.Baslik->append();
        // The header is copied only for a single document, since several have no common one. For
        // an invoice four settings are left out of the copy.
        TZtGenelCmp::AssignDsRecord(d, *B.Baslik,
                                    k_.Fatura ? QStringList{L("KPBDVZ_CR"), L("KPBDVZ_ST"), L("DVZ_HSISLE_CR"),
                                                            L("DVZ_HSISLE_ST")}
                                              : QStringList{});
        // Not each source has to carry KPBDVZ, so the field is looked for before it is read. It is
        // stored under another name, after the copy, so that the copy cannot replace it.
        if (d.findField(L("KPBDVZ"))) F(*B.Baslik, "KPBDVZ_ST").setValue(F(d, "KPBDVZ").value());
        B.Baslik->post();
    }
    // The reference is bound to the one global note for this source and target; what is added to
    // nt below is what the target finds there.
    QString& nt = k_.Servis ? KopyaServisNotu1 : notu(k_);
    nt = T(k_.NotIlk);
    KopyaServisNotu2.clear();
    // The line counter starts once for the whole conversion and not per document, because all
    // lines share one buffer.
    int sayac = 0, gun = 0;
    double toplam = 0, agirlik = 0;
    // orders into an invoice hand over the salesperson they share
    bool pazarlamaci = k_.Siparis && k_.Fatura;
    KopyaPazarlamaciKodu = 0;
    QList<double> kodlar;
    QStringList numaralar;
    for (int s : satirlar) {
        d.setRecNo(s + 1);
        const QString no = F(d, k_.NoKolonu).asString();
        // Slips show by their status text that they were converted before, the other sources by
        // FATURALANDI '1'.
        const bool donmus = k_.Servis ? belgef::muhasebelendi(F(d, "FIS_DURUM").asString())
                                      : F(d, "FATURALANDI").asString() == QLatin1String("1");
        // Answering no skips only this document: its lines, note entry and later marking are left
        // out, and the loop goes on with the next.
        if (donmus &&
            belgef::kutu(no + T(" Nolu ") + T(k_.Belge) + T(" daha önceden muhasebelenmiş...") + QStringLiteral("\r\n") +
                             T("Bu ") + T(k_.BelgeEki) + T(" yeniden muhasebelendirmek istiyor musunuz?"),
                         "Dikkat", 0x24) != mrYes)
            continue;
        // Orders without a salesperson do not count. Salespersons 7, 0, 7 hand over 7; with 7, 0,
        // 9 the message appears and 0 is handed over. Clearing pazarlamaci keeps the message from
        // repeating and stops a later order from setting a salesperson again.
        if (pazarlamaci) {
            const double p = F(d, "PAZ_PERSONELK").asFloat();
            if (p > 0 && KopyaPazarlamaciKodu != 0 && KopyaPazarlamaciKodu != p) {
                if (ZtGenel1)
                    ZtGenel1->MesajBilgi(T("Dikkat : Seçmiş olduğunuz siparişlerde farklı pazarlamacılar") +
                                         QStringLiteral("\r\n") + T("bulunduğu için pazarlamacı personel aktarılmayacaktır."));
                KopyaPazarlamaciKodu = 0;
                pazarlamaci = false;
            } else if (p > 0) {
                KopyaPazarlamaciKodu = p;
            }
        }
        const double kod = F(d, k_.Anahtar).asFloat();
        const int adet = satirlariAktar(B, kod, sayac);
        kurlariAktar(*B.Kur, kod);
        // Only documents that were really copied get here, so only these are marked as converted
        // at the end.
        kodlar << kod;
        numaralar << no;
        // the average term, weighted by the orders' totals
        if (valor && !F(d, "VADESI").isNull()) {
            const double tutar = F(d, "TOPLAM_GENEL").asFloat();
            const QDate vade = F(d, "VADESI").asDate();
            toplam += tutar;
            agirlik += tutar * double((bugunden ? DateBUGUN->Date() : F(d, "TARIHI").asDate()).daysTo(vade));
        }
        // The test avoids dividing by zero when no order with a due date has brought an amount;
        // the term is then 0 days.
        if (valor) gun = toplam > 0 ? int(std::nearbyint(agirlik / toplam)) : 0;
        if (k_.Servis) {
            // a part goes in only while the note stays below 250 characters
            belgef::notaEkle(KopyaServisNotu1, no);
            // The arrival date is left out only for the first selected slip, and only if that slip
            // had no lines.
            if (adet > 0 || s != satirlar.first()) belgef::notaEkle(KopyaServisNotu2, F(d, "GEL_TARIHI").displayText());
            // Slips keep numbers and dates in two separate notes, so they skip the combined text
            // below.
            continue;
        }
        const QString tarih = F(d, "TARIHI").displayText();
        nt += k_.Siparis ? no + QStringLiteral(", ") + tarih + QStringLiteral(": ")
                         : QStringLiteral(" ") + no + QStringLiteral(", ") + tarih + QStringLiteral(": ");
    }
    // Each target has its own global for the term, and the one that is not used keeps its value
    // until the reset.
    if (k_.Fatura) KopyaFatVadeGunu = gun;
    else KopyaVadeGunu = gun;
    // Raised last, when the buffers and the other handed-over values are complete.
    KopyaFisVar = true;
    KopyaKaynak = L(k_.Kaynak);
    // the target opened as a new document of its kind; its key once saved
    double kaydedilen = 0;
    QString hedef;
    if (k_.Fatura) {
        TD_Fatura& f = *D_Fatura;
        // Set to 0 first, so a key found after the call can only come from this conversion.
        // Reading it directly afterwards counts on the target form being finished when
        // MenuCalistir returns.
        f.KaydedilenFaturaBlKodu = 0;
        if (AnaF) AnaF->MenuCalistir(RadioTip->ItemIndex() == 1 ? L("YeniSatFaturas1") : L("YeniAlFaturas1"));
        kaydedilen = f.KaydedilenFaturaBlKodu;
        // Taken once and cleared, so the key is not left in the module for a later reader.
        f.KaydedilenFaturaBlKodu = 0;
        if (kaydedilen > 0) hedef = belgef::kaydedilenFatura(kaydedilen);
    } else {
        TD_Irsaliye& m = *D_Irsaliye;
        m.KaydedilenIrsaliyeBlKodu = 0;
        if (k_.Servis) {
            if (AnaF) AnaF->MenuCalistir(L("Gidenrsaliye1"));
        } else {
            // Index 0 is the incoming note and sets the flag to true, the same meaning
            // IrsaliyeFormlari.cpp gives it. IrsaliyeGiris takes no argument, so the flag has to
            // be set before the call.
            IrsGelenGiden = RadioTip->ItemIndex() == 0;
            if (AnaF) AnaF->IrsaliyeGiris();
        }
        kaydedilen = m.KaydedilenIrsaliyeBlKodu;
        m.KaydedilenIrsaliyeBlKodu = 0;
        if (kaydedilen > 0)
            hedef = D_Genel->Lumora_DB
                        .scalar(QStringLiteral("SELECT IRSALIYE_NO FROM IRSALIYE WHERE BLIRKODU = ?"), {kaydedilen})
                        .toString() +
                    T(" Nolu irsaliye kaydedildi");
    }
    // the sources are marked once the target was saved, all in one transaction
    if (kaydedilen > 0 && !kodlar.isEmpty()) isaretle(kodlar, numaralar, hedef);
    // a conversion the target could not take waits for no later document
    KopyaFisVar = false;
    KopyaKaynak.clear();
    KopyaCariKodu.clear();
    KopyaVadeGunu = 0;
    KopyaFatVadeGunu = 0;
    KopyaPazarlamaciKodu = 0;
    // Through the reference this resets the global note that was used, back to its opening text,
    // which is empty for slips.
    nt = T(k_.NotIlk);
    KopyaServisNotu2.clear();
    close();
}

// The five classes add nothing but their record. As they are separate types, each can be
// registered and opened under its own name.
TK_TeklifFatF::TK_TeklifFatF(QWidget* owner) : TK_BelgeDonusumF(kTeklifFat, owner) {}
TK_TeklifIrsF::TK_TeklifIrsF(QWidget* owner) : TK_BelgeDonusumF(kTeklifIrs, owner) {}
TK_SiparisFatF::TK_SiparisFatF(QWidget* owner) : TK_BelgeDonusumF(kSiparisFat, owner) {}
TK_SiparisIrsF::TK_SiparisIrsF(QWidget* owner) : TK_BelgeDonusumF(kSiparisIrs, owner) {}
TK_ServisIrsF::TK_ServisIrsF(QWidget* owner) : TK_BelgeDonusumF(kServisIrs, owner) {}

// Makes the five forms known twice under the same names: to the menu, which can create them, and
// to the error handling, which can ask whether one is open.
void DonusumFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_TeklifFatF"), ZtFormClassOf<TK_TeklifFatF>());
    anamenu::FormKaydet(QStringLiteral("TK_TeklifIrsF"), ZtFormClassOf<TK_TeklifIrsF>());
    anamenu::FormKaydet(QStringLiteral("TK_SiparisFatF"), ZtFormClassOf<TK_SiparisFatF>());
    anamenu::FormKaydet(QStringLiteral("TK_SiparisIrsF"), ZtFormClassOf<TK_SiparisIrsF>());
    anamenu::FormKaydet(QStringLiteral("TK_ServisIrsF"), ZtFormClassOf<TK_ServisIrsF>());
    for (const char* ad : {"TK_TeklifFatF", "TK_TeklifIrsF", "TK_SiparisFatF", "TK_SiparisIrsF", "TK_ServisIrsF"}) {
        const QString sinif = L(ad);
        hata::FormKaydi k;
        // The name is captured by value, because the callback is kept after this pass of the loop
        // has ended.
        k.Acik = [sinif] {
            // A form counts as open only while a visible top-level window carries its name in the
            // FormAdiOzelligi property; a hidden one does not.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->property(anamenu::FormAdiOzelligi).toString() == sinif) return true;
            return false;
        };
        hata::FormKaydet(sinif, std::move(k));
    }
}
