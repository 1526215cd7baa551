/*
 * Calculates and records currency purchases and sales at a counter. The amount, side and rates
 * feed KurlaCarp, which works out the local equivalent and, with automatic rounding, the amount
 * due; it ends in Hesapla, which derives the change. Both write into boxes whose change signals
 * would call them back, so serbest_ is lowered during such writes. showEvent prepares lists and
 * number formats before ZtWinButton1Click resets the input and Kuraktar loads the rates.
 * BitBtn1Click checks the input and passes the rows to dvzburo::Yaz, while OzelRaporAyarla copies
 * the boxes into Buro_T for printing.
 */
#include "finance/forms/K_DvzBuro2U.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/BuroKurlari.h"
#include "finance/forms/DovizBurosu.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::T;

// Set when the form is shown, not when it is built, and reset by done or the destructor if it
// still points at that form.
TK_DvzBuro2F* K_DvzBuro2F = nullptr;

namespace {

TJvCalcEdit* hesap(QWidget* Ust, const char* Ad, bool UcSifir = false) {
    auto* e = adli(new TJvCalcEdit(Ust), Ad);
    if (UcSifir) ucSifirEtiketi({e});
    return e;
}

// Returns void so that a void method can warn and leave in one statement, as BitBtn1Click does.
void dikkat(const char* Mesaj) { finans::Kutu(T(Mesaj), "Dikkat", finans::mbUyari); }

} // namespace

TK_DvzBuro2F::TK_DvzBuro2F(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_DvzBuro2F"));
    resize(640, 520);
    Buro_T.name = QStringLiteral("Buro_T");
    // The fields are declared before the table is first opened. OzelRaporAyarla finds them by
    // these names, so a rename has to be made in both places.
    Buro_T.addField(QStringLiteral("ISLEM_TURU"), db::FieldType::String, 20);
    Buro_T.addField(QStringLiteral("CIKAN_KASA"), db::FieldType::String, 30);
    Buro_T.addField(QStringLiteral("GIREN_KASA"), db::FieldType::String, 30);
    Buro_T.addField(QStringLiteral("ISLEM_TARIHI"), db::FieldType::Date);
    // The longer of the two labels written here, "Satış", has exactly 5 characters and just fits;
    // a longer label needs a wider field.
    Buro_T.addField(QStringLiteral("ALIS_SATIS"), db::FieldType::String, 5);
    for (const char* a : {"KPB_TUTAR", "DOVIZ_TUTAR"}) Buro_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    Buro_T.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 20);
    for (const char* a : {"YUVARLAMA", "ALINACAK", "ALINAN", "PARA_USTU", "KUR"})
        Buro_T.addField(QString::fromLatin1(a), db::FieldType::Float);

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    KasaKayit = eylem(this, "KasaKayit", "Kasa Kaydı", {}, [this] { KasaKayitExecute(); }, "Yeni Kasa Kaydı");
    KasaRap = eylem(this, "KasaRap", "Kasa Rap.", QKeySequence(Qt::Key_F5), [this] { KasaRapExecute(); },
                    "Kasa Raporları");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    YeniIslem = eylem(this, "YeniIslem", "Yeni İşlem (F2)", QKeySequence(Qt::Key_F2), [this] { ZtWinButton1Click(); });
    IslemUygula = eylem(this, "IslemUygula", "İşlemi Uygula (F3)", QKeySequence(Qt::Key_F3), [this] { BitBtn1Click(); });
    // A second action gives the same command another key, next to F3 on IslemUygula.
    auto* altD = eylem(this, "UygulaAltD", "İşlemi Uygula", QKeySequence(Qt::ALT | Qt::Key_D), [this] { BitBtn1Click(); });
    (void)altD;
    KurAc = eylem(this, "KurAc", "Kurlar", QKeySequence(Qt::ALT | Qt::Key_K), [this] { BitBtnKurClick(); });
    arac->addAction(KasaKayit);
    // "Yazdır" drops its menu; each item fills the print row first
    SpeedYazdir = adli(new QToolButton(arac), "SpeedYazdir");
    SpeedYazdir->setText(T("Yazdır"));
    SpeedYazdir->setToolTip(T("Yazdır"));
    YazdirOgeleri = ozelRaporMenusu(SpeedYazdir, objectName() + QStringLiteral("_SATIS_OZR.ini"), [this] {
        OzelRaporAyarla();
        return true;
    });
    // The items are picked by position, so this depends on the menu listing print first and
    // preview second.
    Yazdir = YazdirOgeleri[0];
    Onizleme = YazdirOgeleri[1];
    Yazdir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    Onizleme->setShortcut(QKeySequence(Qt::Key_F4));
    // Adding the two actions to the form itself ties their shortcuts to its window, so the keys do
    // not depend on the drop-down menu being open.
    for (QAction* a : {Yazdir, Onizleme}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    arac->addWidget(SpeedYazdir);
    arac->addAction(KasaRap);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Döviz Bürosu"));
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    ana->addWidget(PageControl1, 1);

    TabSheet1 = adli(new QWidget(PageControl1), "TabSheet1");
    PageControl1->addTab(TabSheet1, T("Normal İşlem"));
    auto* s1 = new QFormLayout(TabSheet1);
    DateEdit1 = tarihKutusu(TabSheet1, "DateEdit1");
    ComboKASAC = adli(new QComboBox(TabSheet1), "ComboKASAC");
    ComboKASAG = adli(new QComboBox(TabSheet1), "ComboKASAG");
    s1->addRow(T("İşlem Tarihi"), DateEdit1);
    s1->addRow(T("Çıkan Kasa "), ComboKASAC);
    s1->addRow(T("Giren Kasa  "), ComboKASAG);
    auto* als = adli(new QGroupBox(T(" Alış / Satış "), TabSheet1), "RadioALSAT");
    auto* alsl = new QHBoxLayout(als);
    RadioALIS = adli(new QRadioButton(T("Alış"), als), "RadioALIS");
    RadioSATIS = adli(new QRadioButton(T("Satış"), als), "RadioSATIS");
    alsl->addWidget(RadioALIS);
    alsl->addWidget(RadioSATIS);
    s1->addRow(als);
    auto* gd = adli(new QGroupBox(T(" Döviz İşlem Tutarı "), TabSheet1), "GroupDVZ");
    auto* gdl = new QHBoxLayout(gd);
    ComboBoxSIMGE = adli(new QComboBox(gd), "ComboBoxSIMGE");
    RxCalcEditDVZ = hesap(gd, "RxCalcEditDVZ", true);
    RxCalcEditALIS = hesap(gd, "RxCalcEditALIS", true);
    RxCalcEditSATIS = hesap(gd, "RxCalcEditSATIS", true);
    BitBtnKur = adli(new QPushButton(T("Kurlar"), gd), "BitBtnKur");
    BitBtnKur->setToolTip(T("Döviz Hareketi için geçerli döviz kurları (Alt+K)"));
    gdl->addWidget(ComboBoxSIMGE);
    gdl->addWidget(RxCalcEditDVZ);
    gdl->addWidget(new QLabel(T("ALIŞ"), gd));
    gdl->addWidget(RxCalcEditALIS);
    gdl->addWidget(new QLabel(T("SATIŞ"), gd));
    gdl->addWidget(RxCalcEditSATIS);
    gdl->addWidget(BitBtnKur);
    s1->addRow(gd);
    auto* gk = adli(new QGroupBox(T(" KPB Karşılığı "), TabSheet1), "GroupKPB");
    auto* gkl = new QHBoxLayout(gk);
    RxCalcEditKPB = hesap(gk, "RxCalcEditKPB");
    // Pure output: KurlaCarp writes the equivalent here, and Hesapla repeats it in CalcKPB.
    RxCalcEditKPB->setEnabled(false);
    gkl->addWidget(RxCalcEditKPB);
    s1->addRow(gk);
    auto* gi = adli(new QGroupBox(T(" İşlemler "), TabSheet1), "GroupISLEM");
    auto* gil = new QFormLayout(gi);
    CalcKPB = hesap(gi, "CalcKPB");
    CalcKPB->setReadOnly(true);
    CalcYUV = hesap(gi, "CalcYUV");
    LabelYUV = adli(new QLabel(QStringLiteral("   "), gi), "LabelYUV");
    CalcALINACAK = hesap(gi, "CalcALINACAK");
    CalcALINAN = hesap(gi, "CalcALINAN");
    CalcPARAUSTU = hesap(gi, "CalcPARAUSTU");
    CalcPARAUSTU->setReadOnly(true);
    gil->addRow(T("KPB Karşılığı"), CalcKPB);
    auto* yuv = new QHBoxLayout;
    yuv->addWidget(CalcYUV);
    yuv->addWidget(LabelYUV);
    gil->addRow(T("Yuvarlama"), yuv);
    gil->addRow(T("Alınacak"), CalcALINACAK);
    gil->addRow(T("Alınan"), CalcALINAN);
    gil->addRow(T("Para Üstü"), CalcPARAUSTU);
    s1->addRow(gi);
    CheckTEKLIF = adli(new QCheckBox(T("Teklif İşlemi"), TabSheet1), "CheckTEKLIF");
    s1->addRow(CheckTEKLIF);
    auto* dug = new QHBoxLayout;
    ZtWinButton1 = adli(new QPushButton(T("Yeni İşlem (F2)"), TabSheet1), "ZtWinButton1");
    BitBtn1 = adli(new QPushButton(T("İşlemi Uygula (F3)"), TabSheet1), "BitBtn1");
    dug->addWidget(ZtWinButton1);
    dug->addWidget(BitBtn1);
    s1->addRow(dug);

    TabSheet2 = adli(new QWidget(PageControl1), "TabSheet2");
    PageControl1->addTab(TabSheet2, T("Sabitler"));
    auto* s2 = new QFormLayout(TabSheet2);
    ComboSKASAC = adli(new QComboBox(TabSheet2), "ComboSKASAC");
    ComboSKASAG = adli(new QComboBox(TabSheet2), "ComboSKASAG");
    CalcENKUCUK = hesap(TabSheet2, "CalcENKUCUK");
    s2->addRow(T("Çıkan Kasa "), ComboSKASAC);
    s2->addRow(T("Giren Kasa "), ComboSKASAG);
    s2->addRow(T("Yuvarlanacak en küçük Para"), CalcENKUCUK);
    auto* yt = adli(new QGroupBox(T(" Yuvarlama Tipi "), TabSheet2), "RadioYUVTIP");
    auto* ytl = new QVBoxLayout(yt);
    RadioOTO = adli(new QRadioButton(T("Otomatik Yuvarla"), yt), "RadioOTO");
    RadioASAGI = adli(new QRadioButton(T("Aşağı Yuvarla"), yt), "RadioASAGI");
    RadioYUKARI = adli(new QRadioButton(T("Yukarı Yuvarla"), yt), "RadioYUKARI");
    // Gives the group a starting choice, which YuvarlamaTipi reports as 0.
    RadioOTO->setChecked(true);
    for (QRadioButton* r : {RadioOTO, RadioASAGI, RadioYUKARI}) ytl->addWidget(r);
    s2->addRow(yt);
    CheckOTOYUV = adli(new QCheckBox(T("Otomatik Yuvarlamayı Kullan"), TabSheet2), "CheckOTOYUV");
    s2->addRow(CheckOTOYUV);

    // The rate object works on this form's own date and rate boxes and asks for the symbol through
    // a callback, so it sees the current choice. The last callback clears both rates before
    // reloading, because Kuraktar passes the box contents to KurlariAl as starting values and old
    // rates would otherwise go in.
    kurlar_ = std::make_unique<TBuroKurlari>(
        DateEdit1, RxCalcEditALIS, RxCalcEditSATIS, [this] { return ComboBoxSIMGE->currentText().trimmed(); },
        [this] {
            RxCalcEditALIS->SetValue(0);
            RxCalcEditSATIS->SetValue(0);
            Kuraktar();
            KurlaCarp();
        });

    // ---- handlers
    for (TJvCalcEdit* e : {RxCalcEditDVZ, RxCalcEditKPB, RxCalcEditALIS, RxCalcEditSATIS, CalcKPB, CalcALINACAK, CalcENKUCUK})
        connect(e, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                    if (serbest_) KurlaCarp();
                }));
    // Switching sides or rounding types toggles two buttons, so this runs twice; the second run
    // works from the same boxes and gives the same result. gosterildi_ holds back toggles that
    // happen while the form is not shown.
    for (QRadioButton* r : {RadioOTO, RadioASAGI, RadioYUKARI, RadioALIS, RadioSATIS})
        connect(r, &QRadioButton::toggled, this, sinirda([this] {
                    if (serbest_ && gosterildi_) KurlaCarp();
                }));
    // These boxes do not affect the equivalent, so the amount due and the change are enough to
    // recompute.
    for (TJvCalcEdit* e : {CalcYUV, CalcALINAN, CalcPARAUSTU})
        connect(e, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                    if (serbest_) Hesapla();
                }));
    // The rates of the previous currency are cleared first, so that they cannot serve as starting
    // values for the new one in Kuraktar.
    connect(ComboBoxSIMGE, &QComboBox::currentIndexChanged, this, sinirda([this] {
                if (!serbest_ || !gosterildi_) return;
                RxCalcEditALIS->SetValue(0);
                RxCalcEditSATIS->SetValue(0);
                Kuraktar();
                KurlaCarp();
            }));
    // The clicked signal does not fire when code sets the check box, which is why showEvent calls
    // CheckOTOYUVClick itself.
    connect(CheckOTOYUV, &QCheckBox::clicked, this, sinirda([this] { CheckOTOYUVClick(); }));
    // The buttons trigger the actions instead of calling the methods, so button and shortcut share
    // one path.
    connect(ZtWinButton1, &QPushButton::clicked, YeniIslem, &QAction::trigger);
    connect(BitBtn1, &QPushButton::clicked, IslemUygula, &QAction::trigger);
    connect(BitBtnKur, &QPushButton::clicked, KurAc, &QAction::trigger);
    tusfiltre::SadeceListe(this, {ComboKASAC, ComboKASAG, ComboBoxSIMGE, ComboSKASAC, ComboSKASAG});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // the defaults of "Sabitler" per user
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    // Each entry is a control's object name, a dot and a property. Renaming a control means
    // changing its entry here as well.
    JvFormStorage1->StoredProps << QStringLiteral("ComboSKASAC.currentText") << QStringLiteral("ComboSKASAG.currentText")
                                << QStringLiteral("CalcENKUCUK.Value") << QStringLiteral("RadioOTO.checked")
                                << QStringLiteral("RadioASAGI.checked") << QStringLiteral("RadioYUKARI.checked")
                                << QStringLiteral("CheckOTOYUV.checked");
}

TK_DvzBuro2F::~TK_DvzBuro2F() {
    if (K_DvzBuro2F == this) K_DvzBuro2F = nullptr;
}

bool TK_DvzBuro2F::Satis() const { return RadioSATIS->isChecked(); }

// Gives dvzburo::Yuvarla its mode: 1 for down, 2 for up, and 0 for automatic, which is also the
// answer when no button is checked.
int TK_DvzBuro2F::YuvarlamaTipi() const { return RadioASAGI->isChecked() ? 1 : RadioYUKARI->isChecked() ? 2 : 0; }

// Refills the four cash desk lists, at first show and again after KasaKayitExecute. The two
// default choices are read beforehand because the refill can change them.
void TK_DvzBuro2F::kasalariDoldur() {
    // the defaults stay as stored when they are in the list
    const QString c = ComboSKASAC->currentText(), g = ComboSKASAG->currentText();
    for (QComboBox* k : {ComboKASAC, ComboKASAG, ComboSKASAC, ComboSKASAG}) {
        // Keeps the refill from sending index changes to listeners.
        const QSignalBlocker b(k);
        ComboKasaAktar(*k);
        // A blank first entry is dropped, so the fallback to index 0 below lands on a real desk.
        if (k->count() > 0 && k->itemText(0).trimmed().isEmpty()) k->removeItem(0);
    }
    // findText gives -1 for a desk that is no longer listed, and max turns that into 0, the first
    // desk. On an empty list, index 0 selects nothing.
    ComboSKASAC->setCurrentIndex(std::max(0, ComboSKASAC->findText(c)));
    ComboSKASAG->setCurrentIndex(std::max(0, ComboSKASAG->findText(g)));
}

// Prepares the form once per opening; done lowers the flag so that a reused form is prepared
// again. The desk lists must be filled before ZtWinButton1Click, which copies the defaults from
// them.
void TK_DvzBuro2F::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    K_DvzBuro2F = this;
    baslikAl(this);
    PageControl1->setCurrentIndex(0);
    {
        const QSignalBlocker b(ComboBoxSIMGE);
        ComboDovizAktar(*ComboBoxSIMGE);
        if (ComboBoxSIMGE->count() > 0 && ComboBoxSIMGE->itemText(0).trimmed().isEmpty()) ComboBoxSIMGE->removeItem(0);
    }
    kasalariDoldur();
    TZtGenelCmp::JvCalcHassAyarla({CalcYUV, CalcALINAN, CalcENKUCUK}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditKPB, CalcKPB, CalcALINACAK, CalcPARAUSTU}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditALIS, RxCalcEditSATIS}, KurHassasiyeti, KurDisplayFormat);
    // Raised before the two calls at the end, so the handlers that test it are live from here on.
    gosterildi_ = true;
    // the layouts print through the layout printer
    SpeedYazdir->setEnabled(anamenu::Kayitli(QStringLiteral("TOzelRaporF")));
    // The items are switched off along with the button, since their shortcuts belong to the form
    // and would still work with the button alone disabled.
    for (QAction* a : YazdirOgeleri) a->setEnabled(SpeedYazdir->isEnabled());
    CheckOTOYUVClick();
    ZtWinButton1Click();
}

// Lowering gosterildi_ makes the next show load the lists and start a fresh transaction.
void TK_DvzBuro2F::done(int r) {
    gosterildi_ = false;
    if (K_DvzBuro2F == this) K_DvzBuro2F = nullptr;
    TZtFormBaseF::done(r);
}

// Switches between computed and typed rounding. With automatic rounding on, the smallest coin and
// the type can be set and CalcYUV is read-only; with it off, CalcYUV takes the clerk's figure. The
// recalculation at the end brings the amounts in line with the chosen mode.
void TK_DvzBuro2F::CheckOTOYUVClick() {
    const bool oto = CheckOTOYUV->isChecked();
    CalcENKUCUK->setEnabled(oto);
    for (QRadioButton* r : {RadioOTO, RadioASAGI, RadioYUKARI}) r->setEnabled(oto);
    CalcYUV->setReadOnly(oto);
    QPalette p = CalcYUV->palette();
    // The background colour shows which mode holds: one for a computed rounding, the other for a
    // box open to typing.
    p.setColor(QPalette::Base, oto ? QColor(0xFF, 0xB9, 0x9B) : QColor(0x80, 0xFF, 0xFF));
    CalcYUV->setPalette(p);
    KurlaCarp();
}

// Starts a new transaction with the default desks, today's date, the selling side, no offer and
// the first currency. serbest_ is lowered while the boxes are set, so that half-filled input is
// not calculated, and KurlaCarp at the end works from the finished state.
void TK_DvzBuro2F::ZtWinButton1Click() {
    serbest_ = false;
    for (auto [k, s] : {std::pair{ComboKASAC, ComboSKASAC}, std::pair{ComboKASAG, ComboSKASAG}}) {
        // A default that is not in the working list leaves the present desk selected.
        const int i = k->findText(s->currentText());
        if (i >= 0) k->setCurrentIndex(i);
    }
    tarihYaz(DateEdit1, finans::Bugun());
    RadioSATIS->setChecked(true);
    CheckTEKLIF->setChecked(false);
    // The currency handler returns early while serbest_ is down, so the rates are cleared and
    // loaded explicitly below.
    ComboBoxSIMGE->setCurrentIndex(0);
    RxCalcEditALIS->SetValue(0);
    RxCalcEditSATIS->SetValue(0);
    serbest_ = true;
    Kuraktar();
    // Lowers the repeat question of BitBtn1Click for the new transaction.
    yapildi_ = false;
    serbest_ = false;
    for (TJvCalcEdit* e : {RxCalcEditDVZ, CalcYUV, CalcALINAN}) e->SetValue(0);
    serbest_ = true;
    KurlaCarp();
    // The print table has to be open before it is emptied; this drops the row of the previous
    // transaction.
    if (!Buro_T.active()) Buro_T.open();
    Buro_T.emptyDataSet();
}

// Loads the rates for the chosen currency and date. The shared currency dataset is refreshed
// first, so that rates saved elsewhere are seen. The box values go in as starting values, which is
// why callers that want fresh rates set both boxes to zero beforehand.
void TK_DvzBuro2F::Kuraktar() {
    if (D_Genel && D_Genel->Doviz_Ds.active()) D_Genel->Doviz_Ds.refresh();
    double a = RxCalcEditALIS->Value(), s = RxCalcEditSATIS->Value();
    // Without rates the amount is cleared, so BitBtn1Click will refuse to record, while the rate
    // boxes keep what they held.
    if (!dvzburo::KurlariAl(ComboBoxSIMGE->currentText().trimmed(), tarih(DateEdit1), a, s)) {
        RxCalcEditKPB->SetValue(0);
        RxCalcEditDVZ->SetValue(0);
        return;
    }
    RxCalcEditALIS->SetValue(a);
    RxCalcEditSATIS->SetValue(s);
}

// Recomputes everything that follows from the foreign amount. The rollback object puts serbest_
// back to its earlier value on every way out, an exception included.
void TK_DvzBuro2F::KurlaCarp() {
    const QScopedValueRollback<bool> kilit(serbest_, false);
    const double d = RxCalcEditDVZ->Value();
    // The side is the office's: when it sells, the selling rate applies, otherwise the buying
    // rate.
    const double kur = Satis() ? RxCalcEditSATIS->Value() : RxCalcEditALIS->Value();
    // The result is kept in the member as well as in the boxes, because the checks and the print
    // row read it from there. A zero amount gives zero without using the rate.
    kpbKarsiligi_ = d == 0 ? 0 : finans::KurluTutar(d, kur, true);
    RxCalcEditKPB->SetValue(kpbKarsiligi_);
    // These values must be written before Hesapla runs, since it takes the change from
    // CalcALINACAK. With automatic rounding off, Hesapla sets the amount due itself.
    if (CheckOTOYUV->isChecked()) {
        const dvzburo::Yuvarlama y = dvzburo::Yuvarla(kpbKarsiligi_, CalcENKUCUK->Value(), YuvarlamaTipi());
        CalcALINACAK->SetValue(y.Alinacak);
        CalcYUV->SetValue(y.Fark);
        LabelYUV->setText(y.Isaret);
    }
    Hesapla();
}

// Works out the amount due for typed rounding, and the change. KurlaCarp calls it with serbest_
// already down, so the old value is restored at the end; simply raising the flag would let signals
// through too early.
void TK_DvzBuro2F::Hesapla() {
    const bool eski = serbest_;
    serbest_ = false;
    CalcKPB->SetValue(kpbKarsiligi_);
    // a rounding typed by hand is taken off
    if (!CheckOTOYUV->isChecked()) CalcALINACAK->SetValue(CalcKPB->Value() - CalcYUV->Value());
    // With an equivalent of 4003 and a typed rounding of 3 the amount due is 4000, and 5000 handed
    // over gives 1000 change. Handing over 3000 shows -1000, the sum still missing, while 0 means
    // nothing entered yet and shows 0.
    const double alinan = CalcALINAN->Value();
    CalcPARAUSTU->SetValue(alinan > 0 ? alinan - CalcALINACAK->Value() : 0);
    serbest_ = eski;
}

void TK_DvzBuro2F::BitBtnKurClick() {
    KurGoster(*kurlar_);
    // The rates may have changed in the rate window, so the amounts are recomputed whatever
    // happened there.
    KurlaCarp();
}

// Records the transaction. The checks run in order and the first failure ends the method with a
// message, so nothing is written until all of them pass.
void TK_DvzBuro2F::BitBtn1Click() {
    // The flag stays up until ZtWinButton1Click, so a second run asks even when the amount has
    // been changed in between.
    if (yapildi_ &&
        !finans::Evet(T("Aynı tutarla aynı işlemi ikinci defa yapmak üzeresiniz. Devam etmek istiyor musunuz"), "Dikkat",
                      finans::mbUyari))
        return;
    const QString cikan = ComboKASAC->currentText().trimmed(), giren = ComboKASAG->currentText().trimmed();
    if (cikan.isEmpty()) return dikkat("Çıkan Kasa yı belirtmelisiniz!..");
    if (giren.isEmpty()) return dikkat("Giren Kasa yı belirtmelisiniz!..");
    const double alis = RxCalcEditALIS->Value(), satis = RxCalcEditSATIS->Value();
    // Only the rate of the chosen side has to be positive. The negated comparison refuses zero and
    // negative values, and also a value that is not a number.
    if (!((Satis() ? satis : alis) > 0)) return dikkat("Döviz kurlarını kontrol ediniz");
    const double dvz = RxCalcEditDVZ->Value();
    if (!(kpbKarsiligi_ > 0) || !(dvz > 0)) return dikkat("Lütfen işlenecek tutarı giriniz");
    const QDate t = tarih(DateEdit1);
    if (!t.isValid()) return dikkat("Lütfen işlem tarihini giriniz");
    // The local amount handed on is the rounded amount due and not the exact equivalent: in the
    // case of 4003 rounded by 3, it is 4000.
    dvzburo::Yaz(t, dvzburo::BuroSatirlari(Satis(), cikan, giren, ComboBoxSIMGE->currentText().trimmed(),
                                           CalcALINACAK->Value(), dvz, alis, satis));
    finans::Bilgi(T("İşlem tamamlandı!..."));
    // Set after the write, so an exception from Yaz leaves the flag down and a retry is not
    // questioned.
    yapildi_ = true;
}

// Fills the print row from the boxes as they stand, so printing also works before the transaction
// is applied. Emptying the table first keeps it at exactly one row.
void TK_DvzBuro2F::OzelRaporAyarla() {
    if (!Buro_T.active()) Buro_T.open();
    Buro_T.emptyDataSet();
    Buro_T.append();
    // In the print row the offer mark changes the ISLEM_TURU text alone; the amounts are the same
    // either way.
    const bool teklif = CheckTEKLIF->isChecked();
    F(Buro_T, "ISLEM_TURU").setValue(Satis() ? (teklif ? T("SATIM TEKLİFİ") : T("SATIM İŞLEMİ"))
                                             : (teklif ? T("ALIM TEKLİFİ") : T("ALIM İŞLEMİ")));
    F(Buro_T, "ALIS_SATIS").setValue(Satis() ? T("Satış") : T("Alış"));
    F(Buro_T, "KUR").setValue(Satis() ? RxCalcEditSATIS->Value() : RxCalcEditALIS->Value());
    F(Buro_T, "CIKAN_KASA").setValue(ComboKASAC->currentText());
    F(Buro_T, "GIREN_KASA").setValue(ComboKASAG->currentText());
    F(Buro_T, "ISLEM_TARIHI").setValue(tarih(DateEdit1));
    // This is the exact equivalent; the rounding and the rounded amount due go into fields of
    // their own below.
    F(Buro_T, "KPB_TUTAR").setValue(kpbKarsiligi_);
    F(Buro_T, "DOVIZ_TUTAR").setValue(RxCalcEditDVZ->Value());
    F(Buro_T, "DVZBRM").setValue(ComboBoxSIMGE->currentText());
    F(Buro_T, "YUVARLAMA").setValue(CalcYUV->Value());
    F(Buro_T, "ALINACAK").setValue(CalcALINACAK->Value());
    F(Buro_T, "ALINAN").setValue(CalcALINAN->Value());
    F(Buro_T, "PARA_USTU").setValue(CalcPARAUSTU->Value());
    Buro_T.post();
}

// Does nothing when the cash desk form is not registered. The lists are refilled once FormuAc
// returns, so that a desk added there can appear in them.
void TK_DvzBuro2F::KasaKayitExecute() {
    if (!anamenu::Kayitli(QStringLiteral("TK_KasaF"))) return;
    anamenu::FormuAc(QStringLiteral("TK_KasaF"));
    kasalariDoldur();
}

void TK_DvzBuro2F::KasaRapExecute() {
    // The method is public, so it tests the action's state itself as well as the registration of
    // the report form.
    if (!KasaRap->isEnabled() || !anamenu::Kayitli(QStringLiteral("TF_DvzBuroKasaF"))) return;
    anamenu::FormuAc(QStringLiteral("TF_DvzBuroKasaF"));
}
