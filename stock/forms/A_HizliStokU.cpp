/*
 * Looks up one stock by code, barcode or the search form and shows its remaining quantity, prices
 * and currency prices. The lookups work on the shared D_Stok->Stok_Ds: ara opens it there, then
 * goster fills the form from it, or temizle closes it and resets the form. The page tabs follow
 * the result, with the price pages hidden until a stock is found. Global flags such as StokAraAcik
 * and StokKartAcik coordinate this form with the others that use the same card.
 */
#include "stock/forms/A_HizliStokU.h"

#include "shell/services/FiyatListesiAdlari.h"
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Format.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

namespace {
// The order is shared with kFiyatBasliklari and with the Fiyatlar edits, which are matched by
// index alone. A price added or moved here has to be changed there too, along with the loops that
// count to 8.
const char* const kFiyatlar[] = {"FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4",
                                 "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
const char* const kFiyatBasliklari[] = {"Alış Fiyatı -1",   "Alış Fiyatı -2",   "Alış Fiyatı -3",
                                        "Alış Fiyatı -4",   "Satış Fiyatı - 1", "Satış Fiyatı - 2",
                                        "Satış Fiyatı - 3", "Satış Fiyatı - 4"};

QToolButton* arac(QWidget* o, const char* ad, const char* metin, const char* ipucu) {
    auto* b = new QToolButton(o);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(U(metin));
    if (ipucu) b->setToolTip(U(ipucu));
    return b;
}
} // namespace

TA_HizliStokF::TA_HizliStokF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_HizliStokF"));
    FormKonumAyarla(this);
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Hızlı Stok Arama"));
    BtnKartAc = arac(this, "BtnKartAc", "Kartını Aç", "Stok Kartını Aç ");
    BtnKapat = arac(this, "BtnKapat", "Kapat", nullptr);
    connect(BtnKartAc, &QToolButton::clicked, this, &TA_HizliStokF::KartiniAc);
    connect(BtnKapat, &QToolButton::clicked, this, &TA_HizliStokF::reject);
    auto kisayol = [this](Qt::Key k, const std::function<void()>& m) {
        auto* s = new QShortcut(QKeySequence(k), this);
        connect(s, &QShortcut::activated, this, m);
    };
    // The shortcut works independently of the button, so it has to test for itself whether the
    // button is shown and enabled.
    kisayol(Qt::Key_F8, [this] {
        if (BtnKartAc->isVisible() && BtnKartAc->isEnabled()) KartiniAc();
    });
    kisayol(Qt::Key_F6, [this] { StokBul(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, U("Stok"));
    PageControl1->addTab(TabSheet2, U("KPB Ayrıntı"));
    PageControl1->addTab(TabSheet3, U("Döviz Ayrıntı"));

    auto* f1 = new QFormLayout(TabSheet1);
    EditSTOKKODU_ = new QLineEdit(TabSheet1);
    EditSTOKKODU_->setObjectName(QStringLiteral("EditSTOKKODU"));
    EditBARKODU = new QLineEdit(TabSheet1);
    EditBARKODU->setObjectName(QStringLiteral("EditBARKODU"));
    BtnBul = arac(TabSheet1, "BtnBul", "...", "Stok bul (F6)");
    connect(BtnBul, &QToolButton::clicked, this, &TA_HizliStokF::StokBul);
    auto* kodSatiri = new QHBoxLayout;
    kodSatiri->addWidget(EditSTOKKODU_, 1);
    kodSatiri->addWidget(BtnBul);
    f1->addRow(U("Stok Kodu "), kodSatiri);
    f1->addRow(U("Barkodu "), EditBARKODU);
    LabelCINSI = new QLabel(TabSheet1);
    LabelCINSI->setObjectName(QStringLiteral("LabelCINSI"));
    f1->addRow(U("Stok Adı "), LabelCINSI);
    LabelBIRIMI = new QLabel(TabSheet1);
    LabelBIRIMI->setObjectName(QStringLiteral("LabelBIRIMI"));
    LabelKALAN = new QLabel(QStringLiteral("..."), TabSheet1);
    LabelKALAN->setObjectName(QStringLiteral("LabelKALAN"));
    LabelSTOKYOK = new QLabel(U("Stok Yok!"), TabSheet1);
    LabelSTOKYOK->setObjectName(QStringLiteral("LabelSTOKYOK"));
    LabelSTOKYOK->setVisible(false);
    auto* kalan = new QHBoxLayout;
    kalan->addWidget(LabelKALAN);
    kalan->addWidget(LabelBIRIMI);
    kalan->addWidget(LabelSTOKYOK);
    kalan->addStretch();
    f1->addRow(U("Kalan Miktar "), kalan);
    // Enter in these two edits is caught by eventFilter, which starts the matching search.
    for (QLineEdit* e : {EditSTOKKODU_, EditBARKODU}) e->installEventFilter(this);

    auto* f2 = new QFormLayout(TabSheet2);
    QStringList basliklar;
    for (const char* b : kFiyatBasliklari) basliklar << U(b);
    // The default titles go in and the titles to display come out; the loop below indexes the
    // result, so it needs an entry for each of the eight prices.
    basliklar = FiyatListesiAdlari(basliklar);
    for (int i = 0; i < 8; ++i) {
        auto* e = new TJvCalcEdit(TabSheet2);
        e->setObjectName(QStringLiteral("Calc") + QString::fromLatin1(kFiyatlar[i]));
        e->setReadOnly(true);
        e->SetShowButton(false);
        Fiyatlar << e;
        auto* satir = new QHBoxLayout;
        satir->addWidget(e, 1);
        auto* simge = new QLabel(TabSheet2);
        // showEvent finds these labels again by this name, LabelSimge1 to LabelSimge8, so both
        // places must use the same pattern.
        simge->setObjectName(QStringLiteral("LabelSimge%1").arg(i + 1));
        satir->addWidget(simge);
        f2->addRow(basliklar[i], satir);
    }
    auto* l3 = new QVBoxLayout(TabSheet3);
    DBGrid1 = SecimGridi(TabSheet3, "DBGrid1", &D_Stok->StokDvz_S);
    GridKolonlari(*DBGrid1, {{"SIMGE", "Simge"}, {"FIYAT_ALIS", "Alış -1"}, {"FIYAT_ALIS2", "Alış -2"},
                             {"FIYAT_ALIS3", "Alış -3"}, {"FIYAT_ALIS4", "Alış -4"}, {"FIYAT_SATIS1", "Satış -1"},
                             {"FIYAT_SATIS2", "Satış -2"}, {"FIYAT_SATIS3", "Satış -3"}, {"FIYAT_SATIS4", "Satış -4"}});
    l3->addWidget(DBGrid1);

    auto* arac1 = new QHBoxLayout;
    arac1->addWidget(BtnKartAc);
    arac1->addStretch();
    arac1->addWidget(BtnKapat);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addLayout(arac1);
    main->addWidget(PageControl1, 1);
    resize(460, 340);
    EditSTOKKODU_->clear();
}

// The grid is bound to a data source in D_Stok that does not belong to this form. Deleting it here
// takes it down before the base class clears the remaining children; a deleted QObject leaves its
// parent's list, so it is not freed twice.
TA_HizliStokF::~TA_HizliStokF() { delete DBGrid1; }

bool TA_HizliStokF::SayfaGorunur(int i) const { return PageControl1->isTabVisible(i); }

// Starts each showing from an empty form. A code already standing in the edit, set beforehand or
// left from the last use, is searched again, so the figures are read afresh.
void TA_HizliStokF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    HizliStokAcik = true;
    const QString kod = EditSTOKKODU_->text();
    temizle();
    EditBARKODU->setFocus();
    // Number format and currency symbol are applied at each showing, so changed settings take
    // effect without building the form again.
    for (int i = 0; i < Fiyatlar.size(); ++i) {
        Fiyatlar[i]->SetDisplayFormat(FiyatDisplayFormat);
        if (auto* l = findChild<QLabel*>(QStringLiteral("LabelSimge%1").arg(i + 1))) l->setText(ayar("PARA_SIMGE"));
    }
    BtnKartAc->setVisible(anamenu::ModulYetkisi("STOK_GOR"));
    // While the stock search form is open, the card button is off, and F8 with it.
    BtnKartAc->setEnabled(!StokAraAcik);
    if (!kod.isEmpty()) {
        EditSTOKKODU_->setText(kod);
        KodAra();
    }
    TZtFormBaseF::showEvent(e);
}

void TA_HizliStokF::hideEvent(QHideEvent* e) {
    HizliStokAcik = false;
    // The stock card form works on the same dataset, so it is closed only when that form is not
    // open.
    if (!StokKartAcik) D_Stok->Stok_Ds.close();
    TZtFormBaseF::hideEvent(e);
}

bool TA_HizliStokF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == EditSTOKKODU_) KodAra();
            else if (o == EditBARKODU) BarkodAra();
            // Enter is consumed here, so it does not travel on to the dialog, where it could press
            // a default button.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// Kolon becomes part of the SQL text, so it has to be a constant name; the typed text is bound as
// a parameter. The result tells KartiniAc whether there is a card to open.
bool TA_HizliStokF::ara(const char* kolon, const QString& deger) {
    TZtAdQuery& k = D_Stok->Stok_Ds;
    // A transaction that is already running is used as it is; a new one starts only when there is
    // none.
    if (!k.transaction().active()) k.transaction().start();
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE UPPER(%1) = :DEGER").arg(QString::fromLatin1(kolon)));
    k.paramByName(QStringLiteral("DEGER")).setValue(TZtGenelCmp::ZtUpperCase(deger));
    k.open();
    const bool var = !k.isEmpty();
    if (var) goster();
    else temizle();
    LabelSTOKYOK->setVisible(!var);
    return var;
}

bool TA_HizliStokF::KodAra() { return ara("STOKKODU", EditSTOKKODU_->text()); }
bool TA_HizliStokF::BarkodAra() { return ara("BARKODU", EditBARKODU->text()); }

// The search form is not opened a second time while it is already in use. When a stock is chosen,
// goster reads it from Stok_Ds, so StokAraSec must return true only with that dataset on the
// chosen card.
void TA_HizliStokF::StokBul() {
    if (StokAraAcik) {
        stokform::Uyari(U("Stok Arama penceresi arka tarafta çalışmaktadır.."), "Bilgi");
        return;
    }
    if (StokAraSec(this)) {
        goster();
        LabelSTOKYOK->setVisible(false);
    } else {
        temizle();
        LabelSTOKYOK->setVisible(true);
    }
    EditSTOKKODU_->setFocus();
}

void TA_HizliStokF::KartiniAc() {
    if (!BtnKartAc->isVisible() || !BtnKartAc->isEnabled()) return;
    if (EditSTOKKODU_->text().isEmpty()) {
        stokform::Uyari(U("Stok kodunu giriniz."), "Dikkat");
        return;
    }
    // The code may have been retyped since the last search, so the card is looked up again before
    // it is opened. An unknown code stops here with the "Stok Yok!" label showing.
    if (!KodAra()) return;
    StokKartiGoster(false);
    // The fields are filled again after the card call, provided Stok_Ds still holds a row.
    if (D_Stok->Stok_Ds.active() && !D_Stok->Stok_Ds.isEmpty()) goster();
}

// Needs Stok_Ds open on a row. It also rewrites both edits, so a search by barcode fills in the
// stock code and the other way round.
void TA_HizliStokF::goster() {
    TZtAdQuery& k = D_Stok->Stok_Ds;
    const double key = f(k, "BLSTKODU").asFloat();
    D_Stok->StokHareketTopla(key, 1, QDate());
    TZtAdQuery& t = D_Stok->StokHr_Topla;
    // What remains is the total in minus the total out: 12 in and 4.5 out leave 7.5. Rounding
    // removes binary remainders, such as 0.3 - 0.1 coming out slightly below 0.2.
    const double kalan = double(TZtGenelCmp::SayiYuvarla(f(t, "TPLGIREN").asFloat() - f(t, "TPLCIKAN").asFloat(),
                                                         miktarOnd(), sydOtomatik));
    t.close();
    LabelKALAN->setText(db::formatFloat(MiktarDisplayFormat, kalan));
    LabelCINSI->setText(s(k, "CINSI"));
    LabelBIRIMI->setText(s(k, "BIRIMI"));
    EditSTOKKODU_->setText(s(k, "STOKKODU"));
    EditBARKODU->setText(s(k, "BARKODU"));
    for (int i = 0; i < 8; ++i) Fiyatlar[i]->SetValue(f(k, kFiyatlar[i]).asFloat());
    PageControl1->setTabVisible(1, true);
    // The currency page appears only if both the stock card and the company setting use currency.
    const bool doviz = bir(k, "DVZKUL") && ayarBir("DVZKUL");
    PageControl1->setTabVisible(2, doviz);
    if (doviz) {
        if (!D_Stok->StokDvz_Ds.active()) detayAc(D_Stok->StokDvz_Ds, "STOKDVZ", "BLSTKODU", key);
        // Puts the grid on the card's own currency to begin with.
        D_Stok->StokDvz_Ds.locate(QStringLiteral("SIMGE"), f(k, "DVZBRM").value());
    }
}

// The typed code and barcode are left in place so that a failed search can be corrected. The price
// edits keep their old numbers too, but their page stays hidden until goster fills them again.
void TA_HizliStokF::temizle() {
    D_Stok->Stok_Ds.close();
    // The first page is selected before the others are hidden, so the current page is not one that
    // disappears.
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabVisible(2, false);
    LabelKALAN->setText(QStringLiteral("..."));
    LabelCINSI->clear();
    LabelBIRIMI->clear();
}
