/*
 * Lists the stock-to-order records held by D_Siparis, narrows them by stock, added state, dates
 * and quantity, and hands the selected ones to the open order. The form keeps no rows itself:
 * SpeedButton1Click packs the boxes into a filter, StokSipListele applies it, and the grid shows
 * D_Siparis->StokSip_Ds. The filter, stock search and add commands can be reached by button and by
 * shortcut, both calling the same method. The first show only clears the filter, so rows wait for
 * a filter run, and done closes the dataset. D_Siparis may be null, so the handlers test it before
 * use.
 */
#include "documents/trade/forms/K_SipStokU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_SiparisU.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtColor.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {

// Falls back to the untranslated text while ZtGenel1 is null. The literals hold Turkish letters,
// hence the UTF-8 decoding.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// The empty date of the date boxes: their minimum, shown blank.
const QDate kBos(1899, 12, 30);

// Qt shows the special text whenever the box stands at its minimum, so minimum and start date must
// both be kBos for a box to look blank. The text is one space because an empty one would turn the
// feature off.
QDateEdit* tarihKutusu(QWidget* Ust, const char* Ad) {
    auto* d = adli(new QDateEdit(Ust), Ad);
    d->setMinimumDate(kBos);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setDate(kBos);
    return d;
}
// Turns the blank state into an invalid QDate, which stands for no limit in the filter. The
// comparison is strict: 30.12.1899 gives an invalid date, 31.12.1899 is already a real one.
QDate tarih(const QDateEdit* d) { return d->date() > kBos ? d->date() : QDate(); }

} // namespace

TK_SipStokF::TK_SipStokF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SipStokF"));
    resize(760, 520);
    kur();
    eylemler();
}

TK_SipStokF::~TK_SipStokF() = default;

// Builds the filter row, the button row and the grid, then connects them. The filter grid uses
// columns 0 to 2 for the stock boxes, 3 for the added state, 4 and 5 for the date ranges and 6 for
// the quantity.
void TK_SipStokF::kur() {
    auto* ana = new QVBoxLayout(this);
    auto* filtre = adli(new QGroupBox(this), "GroupBox1");
    auto* g = new QGridLayout(filtre);
    EditSTOKKODU = adli(new QLineEdit(filtre), "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    auto* bul = adli(new QToolButton(filtre), "SpeedButtonStok");
    bul->setText(QStringLiteral("..."));
    bul->setToolTip(T("Stok kodu stok arama kartından bul (F6)"));
    EditCINSI = adli(new QLineEdit(filtre), "EditCINSI");
    EditCINSI->setMaxLength(30);
    g->addWidget(new QLabel(T("Stok Kodu"), filtre), 0, 0);
    g->addWidget(EditSTOKKODU, 0, 1);
    g->addWidget(bul, 0, 2);
    g->addWidget(new QLabel(T("Stok Adı"), filtre), 1, 0);
    g->addWidget(EditCINSI, 1, 1, 1, 2);
    auto* eklenme = adli(new QGroupBox(T(" Eklenme "), filtre), "RadioGroup1");
    auto* eb = new QVBoxLayout(eklenme);
    RadioTumu = adli(new QRadioButton(T("Tümü"), eklenme), "RadioTumu");
    RadioEklenen = adli(new QRadioButton(T("Siparişe Eklenenler"), eklenme), "RadioEklenen");
    RadioEklenmeyen = adli(new QRadioButton(T("Siparişe Eklenmeyenler"), eklenme), "RadioEklenmeyen");
    // The three buttons share one parent, which makes them exclusive: checking one clears the
    // other two.
    for (QRadioButton* r : {RadioTumu, RadioEklenen, RadioEklenmeyen}) eb->addWidget(r);
    g->addWidget(eklenme, 0, 3, 3, 1);
    // The date boxes are passed as references to pointers, so the lambda fills the form's own
    // members; SpeedButton1Click and Temizle depend on them being set.
    auto aralik = [&](const char* baslik, const char* ad, QDateEdit*& bir, const char* a1, QDateEdit*& iki,
                      const char* a2, int sutun) {
        auto* k = adli(new QGroupBox(T(baslik), filtre), ad);
        auto* l = new QGridLayout(k);
        bir = tarihKutusu(k, a1);
        iki = tarihKutusu(k, a2);
        l->addWidget(new QLabel(T("Tarihinden"), k), 0, 0);
        l->addWidget(bir, 0, 1);
        l->addWidget(new QLabel(T("Tarihine"), k), 1, 0);
        l->addWidget(iki, 1, 1);
        g->addWidget(k, 0, sutun, 3, 1);
    };
    aralik(" Eklenme Tarihi ", "GroupBoxEK", DateEK1, "DateEK1", DateEK2, "DateEK2", 4);
    aralik(" Sipariş Tarihi ", "GroupBoxSIP", DateSIP1, "DateSIP1", DateSIP2, "DateSIP2", 5);
    auto* miktar = adli(new QGroupBox(T(" Miktar "), filtre), "GroupBoxMIKTAR");
    auto* ml = new QGridLayout(miktar);
    EditMIN = adli(new QLineEdit(miktar), "EditMIN");
    EditMAX = adli(new QLineEdit(miktar), "EditMAX");
    for (QLineEdit* e : {EditMIN, EditMAX}) e->setMaxLength(18);
    ml->addWidget(new QLabel(T("Minumum"), miktar), 0, 0);
    ml->addWidget(EditMIN, 0, 1);
    ml->addWidget(new QLabel(T("Maximum"), miktar), 1, 0);
    ml->addWidget(EditMAX, 1, 1);
    g->addWidget(miktar, 0, 6, 3, 1);
    ana->addWidget(filtre);

    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* metin, const char* ipucu) {
        auto* b = adli(new QPushButton(T(metin), this), ad);
        if (ipucu) b->setToolTip(T(ipucu));
        // Push buttons in a dialog are auto-default, so without this Enter in a filter box could
        // press one of them.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    QPushButton* filtreDugmesi = dugme("SpeedButton1", "Filtrele", nullptr);
    QPushButton* hepsi = dugme("SpeedButton2", "Hepsi", "Kayıtları göster (F3)");
    QPushButton* temizle = dugme("SpeedButton3", "Temizle", "Temizle (Alt+T)");
    CheckSIL = adli(new QCheckBox(T("Listeye eklenen Siparişi Sil"), this), "CheckSIL");
    dugmeler->addWidget(CheckSIL);
    dugmeler->addStretch(1);
    QPushButton* ekle = dugme("DFWEncartaButton1", "Listeye Ekle", "Seçilen Siparişleri Listeye Ekle (F8)");
    QPushButton* sil = dugme("SpeedButtonSil", "Siparişi Sil", nullptr);
    QPushButton* kapat = dugme("SpeedButtonKapat", "İptal", nullptr);
    ana->addLayout(dugmeler);

    // Without D_Siparis the grid gets a null source and the form can still be built.
    ZTRXDBGrid1 = belgef::satirGridi(this, D_Siparis ? &D_Siparis->StokSip_S : nullptr,
                                     QList<belgef::SatirKolonu>{{"EKLENDI2", "Eklenme", belgef::kDugme},
                                                                {"STOKKODU", "Stok Kodu"},
                                                                {"CINSI", "Stok Adı"},
                                                                {"EK_TARIHI", "Eklenme Tr."},
                                                                {"SIP_TARIHI", "Sipariş Tr."},
                                                                {"MIKTARI", "Miktarı"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    // Cells can't be typed into; the added state changes through the button column or F10 instead.
    // Multiple selection is what lets several rows go into the order at once.
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetMultiSelect(true);
    ana->addWidget(ZTRXDBGrid1, 1);
    ana->addWidget(new QLabel(T(" Birden fazla seçim yapmak istiyorsanız Ctrl tuşuna basarak mouse ile seçiniz."), this));
    ana->addWidget(new QLabel(T("Siparişlerin Eklendi/Eklenmedi Durumlarını değiştirmek için, işlem yapmak istediğiniz "
                                "satır üzerinde F10 Tuşuna basın."),
                              this));
    // rows shown "Eklendi" in one colour, the others in another
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool secili) {
        if (secili || !f) return;
        const bool eklendi = f->dataSet().fieldByName(QStringLiteral("EKLENDI2")).asBoolean();
        // For example 0xFFFF80 is blue FF, green FF, red 80, a light cyan for added rows; 0x99FB84
        // is blue 99, green FB, red 84, a light green for the rest. Selected rows returned earlier
        // and keep the selection colour.
        p.Background = eklendi ? 0xFFFF80 : 0x99FB84;  // blue, green, red from the high byte down
    };
    // sinirda returns a callable. The connections below hand it over to be run later, while here
    // it is called on the spot, hence the extra pair of parentheses.
    ZTRXDBGrid1->OnEditButtonClick = [this](TZTRXDBGrid&) { belgef::sinirda([this] { ZTRXDBGrid1EditButtonClick(); })(); };
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, belgef::sinirda([this] { DFWEncartaButton1Click(); }));
    connect(filtreDugmesi, &QPushButton::clicked, this, belgef::sinirda([this] { SpeedButton1Click(); }));
    // The order matters: the filter is read from the boxes, so they have to be emptied before the
    // listing runs.
    connect(hepsi, &QPushButton::clicked, this, belgef::sinirda([this] {
                Temizle();
                SpeedButton1Click();
            }));
    connect(temizle, &QPushButton::clicked, this, [this] { Temizle(); });
    connect(bul, &QToolButton::clicked, this, belgef::sinirda([this] { StokBulClick(); }));
    connect(ekle, &QPushButton::clicked, this, belgef::sinirda([this] { DFWEncartaButton1Click(); }));
    // Deletes the dataset's current record only, however many rows are selected. The test keeps
    // remove away from a closed or empty list.
    connect(sil, &QPushButton::clicked, this, belgef::sinirda([] {
                if (D_Siparis && D_Siparis->StokSip_Ds.active() && !D_Siparis->StokSip_Ds.isEmpty())
                    D_Siparis->StokSip_Ds.remove();
            }));
    connect(kapat, &QPushButton::clicked, this, [this] { close(); });
}

void TK_SipStokF::eylemler() {
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    Filtrele = eylem(this, "Filtrele", "Filtrele", K(Qt::Key_F2), nullptr, [this] { SpeedButton1Click(); });
    Hepsi = eylem(this, "Hepsi", "Hepsi", K(Qt::Key_F3), "Kayıtları göster (F3)", [this] {
        Temizle();
        SpeedButton1Click();
    });
    Temizle1 = eylem(this, "Temizle1", "Temizle", K(Qt::ALT | Qt::Key_T), "Temizle (Alt+T)", [this] { Temizle(); });
    stokbul = eylem(this, "stokbul", "Stok Bul", K(Qt::Key_F6), "Stok kodu stok arama kartından bul (F6)",
                    [this] { StokBulClick(); });
    Ekle = eylem(this, "Ekle", "Listeye Ekle", K(Qt::Key_F8), "Seçilen Siparişleri Listeye Ekle (F8)",
                 [this] { DFWEncartaButton1Click(); });
    EditButton = eylem(this, "EditButton", "Eklenme", K(Qt::Key_F10), nullptr, [this] { ZTRXDBGrid1EditButtonClick(); });
    // Repeats the rule of the delete button in its own handler, so a change to the conditions has
    // to be made in both places.
    DataSetDelete1 = eylem(this, "DataSetDelete1", "Siparişi Sil", K(Qt::CTRL | Qt::Key_F3), nullptr, [] {
        if (D_Siparis && D_Siparis->StokSip_Ds.active() && !D_Siparis->StokSip_Ds.isEmpty()) D_Siparis->StokSip_Ds.remove();
    });
    DataSetPrior1 = eylem(this, "DataSetPrior1", "Önceki", {}, nullptr, [] {
        if (D_Siparis && D_Siparis->StokSip_Ds.active()) D_Siparis->StokSip_Ds.prior();
    });
    DataSetNext1 = eylem(this, "DataSetNext1", "Sonraki", {}, nullptr, [] {
        if (D_Siparis && D_Siparis->StokSip_Ds.active()) D_Siparis->StokSip_Ds.next();
    });
    Kapat = eylem(this, "Kapat", "İptal", K(Qt::Key_Escape), nullptr, [this] { close(); });
}

void TK_SipStokF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Later shows of the same form object keep the filter the user left; only the first one clears
    // it.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    Temizle();
}

// Resets the filter boxes only. CheckSIL keeps its state, and the rows already listed stay until
// the filter is run again.
void TK_SipStokF::Temizle() {
    for (QLineEdit* e : {EditSTOKKODU, EditCINSI, EditMIN, EditMAX}) e->clear();
    RadioTumu->setChecked(true);
    for (QDateEdit* d : {DateEK1, DateEK2, DateSIP1, DateSIP2}) d->setDate(kBos);
}

// Reads all boxes into a local filter before touching the dataset, so an invalid quantity leaves
// the current list as it was.
void TK_SipStokF::SpeedButton1Click() {
    if (!D_Siparis) return;
    TD_Siparis::StokSipSuzgeci s;
    s.StokKodu = EditSTOKKODU->text().trimmed();
    s.StokAdi = EditCINSI->text().trimmed();
    // 1 stands for added, 2 for not added and 0 for no restriction.
    s.Eklenme = RadioEklenen->isChecked() ? 1 : RadioEklenmeyen->isChecked() ? 2 : 0;
    s.EkTarihi1 = tarih(DateEK1);
    s.EkTarihi2 = tarih(DateEK2);
    s.SipTarihi1 = tarih(DateSIP1);
    s.SipTarihi2 = tarih(DateSIP2);
    // a quantity that is no number lists nothing and names its box
    for (auto [e, ad, hedef] : {std::tuple{EditMIN, "Minumum", &s.MiktarEnAz}, std::tuple{EditMAX, "Maximum", &s.MiktarEnCok}}) {
        const QString t = e->text().trimmed();
        // An empty box leaves its limit in the filter untouched, so a minimum can be given without
        // a maximum.
        if (t.isEmpty()) continue;
        bool ok = false;
        // The user's locale is tried first, then the C locale. In a Turkish locale "12,5" gives
        // 12.5 at once and "12.5" gives it through the second try, but "1.500" is read as 1500
        // because the first parse already accepts the dot as a thousands separator.
        double v = QLocale().toDouble(t, &ok);
        if (!ok) v = QLocale::c().toDouble(t, &ok);
        if (!ok) {
            belgef::kutu(QStringLiteral("\"%1\" ").arg(T(ad)) + T("alanına bir sayı girmelisiniz..."), "Bilgi", 0x40);
            e->setFocus();
            return;
        }
        *hedef = v;
    }
    ZTRXDBGrid1->setFocus();
    db::DataSet& d = D_Siparis->StokSip_Ds;
    // The grid is detached while the rows are replaced. The guard's destructor attaches it again
    // even when StokSipListele throws; otherwise the list would stay frozen.
    d.disableControls();
    struct Ac {
        db::DataSet& d;
        ~Ac() { d.enableControls(); }
    } ac{d};
    D_Siparis->StokSipListele(s);
}

void TK_SipStokF::StokBulClick() {
    // The picker reports through globals. Setting -1 first keeps an earlier choice from passing
    // for a new one when the user leaves without choosing.
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1) return;
    EditSTOKKODU->setText(SecilenStokKodu);
    EditSTOKKODU->setFocus();
    // A chosen stock is filtered at once, together with whatever the other boxes hold.
    SpeedButton1Click();
}

void TK_SipStokF::DFWEncartaButton1Click() {
    if (!D_Siparis) return;
    db::DataSet& d = D_Siparis->StokSip_Ds;
    if (!d.active() || d.isEmpty()) {
        belgef::kutu(T("Listelenmiş kayıt bulunamadı!.."), "Bilgi", 0x40);
        return;
    }
    // The row numbers are taken before the loop, which moves the dataset's cursor.
    QList<int> satirlar = ZTRXDBGrid1->SelectedRowsInOrder();
    if (satirlar.isEmpty()) {
        belgef::kutu(T("En az bir kayıt seçmelisiniz!.."), "Bilgi", 0x40);
        return;
    }
    std::vector<double> kodlar;
    for (int satir : satirlar) {
        // Grid rows count from 0 and records from 1, so selected rows 0 and 3 visit records 1 and
        // 4.
        d.setRecNo(satir + 1);
        kodlar.push_back(d.fieldByName(QStringLiteral("BLSSKODU")).asFloat());
    }
    // The order gets record keys, not row positions, so it doesn't depend on where the cursor
    // stands. The box's state is passed along with them.
    D_Siparis->SipListesindenEkle(kodlar, CheckSIL->isChecked());
    ZTRXDBGrid1->clearSelection();
}

void TK_SipStokF::ZTRXDBGrid1EditButtonClick() {
    if (D_Siparis) D_Siparis->StokSipDurumDegistir();
}

void TK_SipStokF::done(int r) {
    // The dataset belongs to D_Siparis and outlives the form, so it has to be closed here
    // explicitly.
    if (D_Siparis) D_Siparis->StokSip_Ds.close();
    TZtFormBaseF::done(r);
}
