/*
 * Runs a two-page dialog that turns typed amounts and exchange rates into cash rows and hands them
 * to dvzburo::Yaz. Both pages follow the same path: a currency choice loads rates through kurAl, a
 * changed rate or amount recomputes the dependent amount, and the apply button checks the inputs
 * before writing. The computing methods write into edits that signal their own changes, so each
 * page has a lock flag (serbest1_, serbest2_) to stop re-entry. A done flag per page makes a
 * repeated apply ask first. showEvent prepares the form once per opening, and done() clears
 * gosterildi_ so that the next opening prepares it again.
 */
#include "finance/forms/K_DvzBuroU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/BuroKurlari.h"
#include "finance/forms/DovizBurosu.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

// True from the first show until done() or the destructor; constructing the form does not set it.
bool DvzBuroAcik = false;
TK_DvzBuroF* K_DvzBuroF = nullptr;

namespace {

// Boxes that change only with the mouse.
class TusYok : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key press before the box sees it, Tab included, so neither
    // arrows nor letters can change the choice. Action shortcuts still work, because Qt matches
    // them before the key press is delivered.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::KeyPress; }
};

// UcSifir decides whether the edit is handed to ucSifirEtiketi; the remainder box on page 2 is the
// one that passes false.
TJvCalcEdit* hesap(QWidget* Ust, const char* Ad, bool UcSifir = true) {
    auto* e = adli(new TJvCalcEdit(Ust), Ad);
    if (UcSifir) ucSifirEtiketi({e});
    return e;
}

QComboBox* kutu(QWidget* Ust, const char* Ad) { return adli(new QComboBox(Ust), Ad); }

// "Çıkan Para Birimi" written upwards, as beside the radio group.
QPixmap dikeyYazi(const QString& Metin, const QColor& Zemin) {
    // Width and height are swapped because the text is turned: the pixmap is as wide as the font
    // is high and as tall as the text is long, plus small margins.
    QFont f(QStringLiteral("Arial"), 10);
    const QFontMetrics m(f);
    QPixmap p(m.height() + 4, m.horizontalAdvance(Metin) + 8);
    // A new QPixmap has undefined content, so it must be filled before anything is painted on it.
    p.fill(Zemin);
    QPainter r(&p);
    r.setFont(f);
    // The origin moves near the bottom edge before the turn of -90 degrees, so the text then runs
    // upwards from there. The ascent puts the baseline far enough right that tall letters stay
    // inside the pixmap.
    r.translate(2 + m.ascent(), p.height() - 4);
    r.rotate(-90);
    r.drawText(0, 0, Metin);
    return p;
}

// Returns void so that a check in a void handler can warn and leave in one statement, as in
// "return dikkat(...)".
void dikkat(const char* Mesaj) { finans::Kutu(T(Mesaj), "Dikkat", finans::mbUyari); }

} // namespace

// Builds the controls first, then the two rate providers that point at them, and connects the
// signals last, so that no handler can run against a control that is still null. Lists, dates and
// rates are not loaded here but in showEvent.
TK_DvzBuroF::TK_DvzBuroF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_DvzBuroF"));
    K_DvzBuroF = this;
    resize(640, 460);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    YeniKasa = eylem(this, "YeniKasa", "Kasa Kaydı", {}, [this] { YeniKasaExecute(); }, "Yeni Kasa Kaydı");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // KurAc and Uygula are not put on the toolbar; BitBtnKur and BitBtn1 trigger them, so button
    // and shortcut take the same path.
    KurAc = eylem(this, "KurAc", "Kurlar", QKeySequence(Qt::ALT | Qt::Key_K), [this] { BitBtnKurClick(); });
    Uygula = eylem(this, "Uygula", "Uygula", QKeySequence(Qt::ALT | Qt::Key_D), [this] { BitBtn1Click(); });
    arac->addAction(YeniKasa);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Döviz Alış-Satış"));
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    ana->addWidget(PageControl1, 1);

    // ---- "Normal İşlem"
    TabSheet1 = adli(new QWidget(PageControl1), "TabSheet1");
    PageControl1->addTab(TabSheet1, T("Normal İşlem"));
    auto* s1 = new QFormLayout(TabSheet1);
    DateEdit1 = tarihKutusu(TabSheet1, "DateEdit1");
    ComboKASAC = kutu(TabSheet1, "ComboKASAC");
    ComboKASAG = kutu(TabSheet1, "ComboKASAG");
    s1->addRow(T("İşlem Tarihi"), DateEdit1);
    s1->addRow(T("Çıkan Kasa "), ComboKASAC);
    s1->addRow(T("Giren Kasa  "), ComboKASAG);
    auto* para = new QHBoxLayout;
    Image1 = adli(new QLabel(TabSheet1), "Image1");
    Image1->setPixmap(dikeyYazi(T("Çıkan Para Birimi"), palette().color(QPalette::Window)));
    para->addWidget(Image1);
    auto* radyo = new QVBoxLayout;
    RadioKPB = adli(new QRadioButton(TabSheet1), "RadioKPB");
    RadioDVZ = adli(new QRadioButton(TabSheet1), "RadioDVZ");
    GroupKPB = adli(new QGroupBox(TabSheet1), "GroupKPB");
    auto* gk = new QHBoxLayout(GroupKPB);
    RxCalcEditKPB = hesap(GroupKPB, "RxCalcEditKPB");
    gk->addWidget(RxCalcEditKPB);
    gk->addWidget(new QLabel(finans::Ayar("PARA_SIMGE"), GroupKPB));
    GroupDVZ = adli(new QGroupBox(TabSheet1), "GroupDVZ");
    auto* gd = new QHBoxLayout(GroupDVZ);
    ComboBoxSIMGE = kutu(GroupDVZ, "ComboBoxSIMGE");
    RxCalcEditDVZ = hesap(GroupDVZ, "RxCalcEditDVZ");
    BitBtnKur = adli(new QPushButton(T("Kurlar"), GroupDVZ), "BitBtnKur");
    BitBtnKur->setToolTip(T("Döviz Hareketi için geçerli döviz kurları (Alt+K)"));
    gd->addWidget(ComboBoxSIMGE);
    gd->addWidget(RxCalcEditDVZ);
    gd->addWidget(BitBtnKur);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(RadioKPB);
    r1->addWidget(GroupKPB, 1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(RadioDVZ);
    r2->addWidget(GroupDVZ, 1);
    radyo->addLayout(r1);
    radyo->addLayout(r2);
    para->addLayout(radyo, 1);
    s1->addRow(para);
    RxCalcEditALIS = hesap(TabSheet1, "RxCalcEditALIS");
    RxCalcEditSATIS = hesap(TabSheet1, "RxCalcEditSATIS");
    s1->addRow(T("ALIŞ"), RxCalcEditALIS);
    s1->addRow(T("SATIŞ"), RxCalcEditSATIS);
    BitBtn1 = adli(new QPushButton(T("Döviz Al"), TabSheet1), "BitBtn1");
    s1->addRow(BitBtn1);

    // ---- "Çapraz Kur"
    TabSheet2 = adli(new QWidget(PageControl1), "TabSheet2");
    PageControl1->addTab(TabSheet2, T("Çapraz Kur"));
    auto* s2 = new QFormLayout(TabSheet2);
    DateEdit2 = tarihKutusu(TabSheet2, "DateEdit2");
    ComboC_KASAC = kutu(TabSheet2, "ComboC_KASAC");
    ComboC_KASAG = kutu(TabSheet2, "ComboC_KASAG");
    s2->addRow(T("İşlem Tarihi"), DateEdit2);
    s2->addRow(T("Çıkan Kasa "), ComboC_KASAC);
    s2->addRow(T("Giren Kasa  "), ComboC_KASAG);
    auto* g1 = adli(new QGroupBox(T(" Bozdurulacak Döviz"), TabSheet2), "GroupBox1");
    auto* g1l = new QHBoxLayout(g1);
    ComboDVZ1 = kutu(g1, "ComboDVZ1");
    RxCalcDVZ1 = hesap(g1, "RxCalcDVZ1");
    RxCalcALIS1 = hesap(g1, "RxCalcALIS1");
    RxCalcSATIS1 = hesap(g1, "RxCalcSATIS1");
    // Hidden but not idle: KurAktar2 fills it, and BitBtn3Click refuses to write unless it is
    // above zero, then passes it on with the visible rates.
    RxCalcSATIS1->hide();
    BitBtn4 = adli(new QPushButton(T("Kurlar"), g1), "BitBtn4");
    g1l->addWidget(ComboDVZ1);
    g1l->addWidget(RxCalcDVZ1);
    g1l->addWidget(new QLabel(T("ALIŞ"), g1));
    g1l->addWidget(RxCalcALIS1);
    g1l->addWidget(BitBtn4);
    s2->addRow(g1);
    auto* g2 = adli(new QGroupBox(T(" Alınacak Döviz "), TabSheet2), "GroupBox2");
    auto* g2l = new QHBoxLayout(g2);
    ComboDVZ2 = kutu(g2, "ComboDVZ2");
    RxCalcDVZ2 = hesap(g2, "RxCalcDVZ2");
    RxCalcSATIS2 = hesap(g2, "RxCalcSATIS2");
    RxCalcALIS2 = hesap(g2, "RxCalcALIS2");
    // The counterpart on the taken side: the buying rate comes from KurAktar3, and BitBtn3Click
    // needs it as well.
    RxCalcALIS2->hide();
    BitBtn5 = adli(new QPushButton(T("Kurlar"), g2), "BitBtn5");
    g2l->addWidget(ComboDVZ2);
    g2l->addWidget(RxCalcDVZ2);
    g2l->addWidget(new QLabel(T("SATIŞ"), g2));
    g2l->addWidget(RxCalcSATIS2);
    g2l->addWidget(BitBtn5);
    s2->addRow(g2);
    RxCalcPARAUSTU = hesap(TabSheet2, "RxCalcPARAUSTU", false);
    s2->addRow(T("Para Üstü"), RxCalcPARAUSTU);
    s2->addRow(new QLabel(T("Para üstünü hareket olarak aktarmak istemiyorsanız tutarı sıfırlayınız."), TabSheet2));
    BitBtn3 = adli(new QPushButton(T("Çapraz Kur' u Uygula"), TabSheet2), "BitBtn3");
    s2->addRow(BitBtn3);

    // The provider calls back into this form: one function gives the current symbol, the other
    // fetches the rates again. The rates are zeroed before Kuraktar because kurAl leaves them as
    // they are when it finds none, and old figures would otherwise stay on show.
    sayfa1_ = std::make_unique<TBuroKurlari>(
        DateEdit1, RxCalcEditALIS, RxCalcEditSATIS, [this] { return ComboBoxSIMGE->currentText().trimmed(); },
        [this] {
            RxCalcEditALIS->SetValue(0);
            RxCalcEditSATIS->SetValue(0);
            Kuraktar();
            KurlaCarp();
        });
    // page 2 on its own date: the buying rate of the currency given up, the
    // selling rate of the one taken; "v" fetches both currencies again
    sayfa2_ = std::make_unique<TBuroKurlari>(DateEdit2, RxCalcALIS1, RxCalcSATIS2, [this] { return sayfa2Simge_; },
                                             [this] {
                                                 for (TJvCalcEdit* e : {RxCalcALIS1, RxCalcSATIS1, RxCalcALIS2, RxCalcSATIS2})
                                                     e->SetValue(0);
                                                 // Both fetches come before KurlaCarp2, which needs
                                                 // the buying rate of the first currency and the
                                                 // selling rate of the second at once.
                                                 KurAktar2();
                                                 KurAktar3();
                                                 KurlaCarp2();
                                             });

    // ---- handlers
    connect(RadioKPB, &QRadioButton::clicked, this, sinirda([this] { RadioGroup1Click(); }));
    connect(RadioDVZ, &QRadioButton::clicked, this, sinirda([this] { RadioGroup1Click(); }));
    for (TJvCalcEdit* e : {RxCalcEditKPB, RxCalcEditDVZ, RxCalcEditALIS, RxCalcEditSATIS, RxCalcPARAUSTU, RxCalcSATIS1,
                           RxCalcALIS2})
        connect(e, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                    // KurlaCarp holds serbest1_ at false while it writes the computed amount, so
                    // the ValueChanged that this causes ends here instead of starting another
                    // round.
                    if (serbest1_) KurlaCarp();
                }));
    connect(ComboBoxSIMGE, &QComboBox::currentIndexChanged, this, sinirda([this] {
                // gosterildi_ keeps the handler quiet until showEvent has set dates and lists, and
                // again after done().
                if (!serbest1_ || !gosterildi_) return;
                RxCalcEditALIS->SetValue(0);
                RxCalcEditSATIS->SetValue(0);
                Kuraktar();
                KurlaCarp();
            }));
    connect(ComboDVZ1, &QComboBox::currentIndexChanged, this, sinirda([this] {
                if (!serbest1_ || !gosterildi_) return;
                RxCalcALIS1->SetValue(0);
                RxCalcSATIS1->SetValue(0);
                KurAktar2();
                // Just one currency was fetched again, so the other side may still lack its rate;
                // the amounts are recomputed only when both rates the formula uses are there.
                if (RxCalcALIS1->Value() != 0 && RxCalcSATIS2->Value() != 0) KurlaCarp2();
            }));
    connect(ComboDVZ2, &QComboBox::currentIndexChanged, this, sinirda([this] {
                if (!serbest1_ || !gosterildi_) return;
                RxCalcALIS2->SetValue(0);
                RxCalcSATIS2->SetValue(0);
                KurAktar3();
                if (RxCalcALIS1->Value() != 0 && RxCalcSATIS2->Value() != 0) KurlaCarp2();
            }));
    for (TJvCalcEdit* e : {RxCalcALIS1, RxCalcSATIS2})
        connect(e, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                    if (serbest2_ && RxCalcALIS1->Value() != 0 && RxCalcSATIS2->Value() != 0) KurlaCarp2();
                }));
    connect(RxCalcDVZ1, &TJvCalcEdit::ValueChanged, this, sinirda([this] {
                // No rate check is needed here: KurlaCarp2 clears the result for a zero amount and
                // skips the division when a rate is missing.
                if (serbest2_) KurlaCarp2();
            }));
    // Typing the amount taken changes only the remainder, not the amount given up, so the user can
    // take less than the full value. With 100 given at 30 and a selling rate of 40, lowering 75 to
    // 70 leaves 3000 - 2800 = 200.
    connect(RxCalcDVZ2, &TJvCalcEdit::ValueChanged, this, sinirda([this] { ParaUstuHesapla(); }));
    // A typed remainder replaces the computed one in paraUstu_, which is what BitBtn3Click books.
    // It lasts until ParaUstuHesapla next runs, so a change of amount or rate can overwrite it.
    connect(RxCalcPARAUSTU, &TJvCalcEdit::ValueEntered, this, [this] { paraUstu_ = RxCalcPARAUSTU->Value(); });
    connect(BitBtnKur, &QPushButton::clicked, KurAc, &QAction::trigger);
    connect(BitBtn1, &QPushButton::clicked, Uygula, &QAction::trigger);
    connect(BitBtn4, &QPushButton::clicked, this, sinirda([this] { BitBtn4Click(false); }));
    connect(BitBtn5, &QPushButton::clicked, this, sinirda([this] { BitBtn4Click(true); }));
    connect(BitBtn3, &QPushButton::clicked, this, sinirda([this] { BitBtn3Click(); }));
    tusfiltre::SadeceListe(this, {ComboKASAC, ComboKASAG, ComboBoxSIMGE});
    // Each box gets its own filter with the box as parent, so the filter is deleted together with
    // it.
    for (QComboBox* c : {ComboC_KASAC, ComboC_KASAG, ComboDVZ1, ComboDVZ2}) c->installEventFilter(new TusYok(c));
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The global pointer is cleared only if it still names this object, as a later instance may have
// taken it over. gosterildi_ is still true here only when the form is destroyed without passing
// through done().
TK_DvzBuroF::~TK_DvzBuroF() {
    if (K_DvzBuroF == this) K_DvzBuroF = nullptr;
    if (gosterildi_) DvzBuroAcik = false;
}

// With neither button checked the answer is 0, the same as for local money.
int TK_DvzBuroF::RadioIndex() const { return RadioDVZ->isChecked() ? 1 : 0; }

// Fills the four desk lists and selects the default desk in each, so any choice made earlier is
// lost. Signals are blocked while the lists change.
void TK_DvzBuroF::kasalariDoldur() {
    const QString varsayilan = finans::Ayar("KASA_ADI");
    for (QComboBox* c : {ComboKASAC, ComboKASAG, ComboC_KASAC, ComboC_KASAG}) {
        const QSignalBlocker b(c);
        ComboKasaAktar(*c);
        // findText gives -1 for an unknown name, and max turns that into 0, the first desk. If the
        // list is empty the box stays without a selection, which the apply handlers catch as a
        // missing desk.
        c->setCurrentIndex(std::max(0, c->findText(varsayilan)));
    }
}

// A dialog can receive several show events while open, for instance after being hidden; only the
// first one after construction or done() sets it up.
void TK_DvzBuroF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    baslikAl(this);
    DvzBuroAcik = true;
    PageControl1->setCurrentIndex(0);
    // Without currency use the three currency lists stay empty, and both computing methods return
    // at once.
    if (DovizKullan())
        for (QComboBox* c : {ComboBoxSIMGE, ComboDVZ1, ComboDVZ2}) {
            const QSignalBlocker b(c);
            ComboDovizAktar(*c);
            c->setCurrentIndex(0);
        }
    kasalariDoldur();
    yapildi1_ = yapildi2_ = false;
    const QDate bugun = finans::Bugun();
    tarihYaz(DateEdit1, bugun);
    tarihYaz(DateEdit2, bugun);
    // setChecked does not emit clicked, so RadioGroup1Click is called by hand further down to
    // enable the right group.
    RadioKPB->setChecked(true);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditKPB, RxCalcPARAUSTU}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditDVZ, RxCalcDVZ1, RxCalcDVZ2}, DvzHassasiyeti, DvzDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcEditALIS, RxCalcEditSATIS, RxCalcALIS1, RxCalcSATIS2}, KurHassasiyeti,
                                  KurDisplayFormat);
    // Set before the first computation, once lists, dates and number formats are ready; from here
    // on the currency boxes react to changes.
    gosterildi_ = true;
    RadioGroup1Click();
    Kuraktar();
    KurlaCarp();
    KurAktar2();
    KurAktar3();
    KurlaCarp2();
}

// Clearing gosterildi_ here has two effects: the next show prepares the form again, and the
// destructor leaves DvzBuroAcik alone, which another instance may have set by then.
void TK_DvzBuroF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        DvzBuroAcik = false;
    }
    TZtFormBaseF::done(r);
}

// Only the side the user types in is enabled; the other shows the computed amount. Without
// currency use, only the local amount can be typed and KurlaCarp does nothing.
void TK_DvzBuroF::RadioGroup1Click() {
    if (!DovizKullan()) {
        GroupKPB->setEnabled(true);
        GroupDVZ->setEnabled(false);
    } else {
        const bool bozdur = RadioIndex() == 1;
        GroupDVZ->setEnabled(bozdur);
        GroupKPB->setEnabled(!bozdur);
        BitBtn1->setText(bozdur ? T("Döviz Bozdur") : T("Döviz Al"));
        BitBtn1->setToolTip(bozdur ? T("Döviz Bozdur (Alt + D)") : T("Döviz Al (Alt + D)"));
    }
    KurlaCarp();
}

// Works out the passive side of page 1: giving up currency uses the buying rate, giving up local
// money the selling rate. A zero source amount gives zero. In the local case, a missing selling
// rate leaves the currency amount as it was, since there is nothing to divide by.
void TK_DvzBuroF::KurlaCarp() {
    if (!DovizKullan()) return;
    // The rollback restores the earlier value on every way out, exceptions included, so the page
    // cannot stay locked.
    const QScopedValueRollback<bool> kilit(serbest1_, false);
    if (RadioIndex() == 1) {
        const double d = RxCalcEditDVZ->Value();
        RxCalcEditKPB->SetValue(d == 0 ? 0 : finans::KurluTutar(d, RxCalcEditALIS->Value(), true));
    } else {
        const double k = RxCalcEditKPB->Value(), satis = RxCalcEditSATIS->Value();
        if (k == 0) RxCalcEditDVZ->SetValue(0);
        else if (satis != 0) RxCalcEditDVZ->SetValue(finans::KurluTutar(k, satis, false));
    }
    // After a recomputation the next apply counts as a new transaction and does not ask about a
    // repeat.
    yapildi1_ = false;
}

// Passes the present rates to KurlariAl as start values and takes them back changed. When it
// reports failure, the amounts in Sifirla are zeroed and the rates are left alone, so callers
// wanting no old rate must zero it first.
void TK_DvzBuroF::kurAl(QComboBox* Simge, QDateEdit* Tarih, TJvCalcEdit* Alis, TJvCalcEdit* Satis,
                        const QList<TJvCalcEdit*>& Sifirla) {
    double a = Alis->Value(), s = Satis->Value();
    if (!dvzburo::KurlariAl(Simge->currentText().trimmed(), tarih(Tarih), a, s)) {
        for (TJvCalcEdit* e : Sifirla) e->SetValue(0);
        return;
    }
    Alis->SetValue(a);
    Satis->SetValue(s);
}

void TK_DvzBuroF::Kuraktar() {
    kurAl(ComboBoxSIMGE, DateEdit1, RxCalcEditALIS, RxCalcEditSATIS, {RxCalcEditKPB, RxCalcEditDVZ});
}

// Both page-2 fetches clear both amounts on failure, because the cross amount depends on the two
// currencies together.
void TK_DvzBuroF::KurAktar2() { kurAl(ComboDVZ1, DateEdit2, RxCalcALIS1, RxCalcSATIS1, {RxCalcDVZ1, RxCalcDVZ2}); }

void TK_DvzBuroF::KurAktar3() { kurAl(ComboDVZ2, DateEdit2, RxCalcALIS2, RxCalcSATIS2, {RxCalcDVZ1, RxCalcDVZ2}); }

// Goes through local money: 100 given at a buying rate of 30 is worth 3000, and at a selling rate
// of 40 that buys 75. A zero amount gives zero; with a rate missing, the amount taken stays as it
// is.
void TK_DvzBuroF::KurlaCarp2() {
    if (!DovizKullan()) return;
    const QScopedValueRollback<bool> kilit(serbest2_, false);
    const double t1 = RxCalcDVZ1->Value(), a1 = RxCalcALIS1->Value(), s2 = RxCalcSATIS2->Value();
    if (t1 == 0) RxCalcDVZ2->SetValue(0);
    // rounded to the local money's decimals, as the cross rate is
    else if (a1 != 0 && s2 != 0) RxCalcDVZ2->SetValue(finans::KurluTutar(t1 * a1 / s2, 1, true));
    // Called even when the amount taken did not change, since a new rate alone can alter the
    // remainder.
    ParaUstuHesapla();
    yapildi2_ = false;
}

// The remainder is the local value given minus the local value taken: 100 x 30 - 70 x 40 = 200. It
// is 0 while either amount is 0, and negative when too much is taken (80 x 40 gives -200), which
// BitBtn3Click refuses.
void TK_DvzBuroF::ParaUstuHesapla() {
    const double t1 = RxCalcDVZ1->Value(), t2 = RxCalcDVZ2->Value();
    // kept whole: the edit shows it at the local decimals
    paraUstu_ = t1 != 0 && t2 != 0 ? t1 * RxCalcALIS1->Value() - t2 * RxCalcSATIS2->Value() : 0;
    RxCalcPARAUSTU->SetValue(paraUstu_);
}

void TK_DvzBuroF::BitBtnKurClick() {
    KurGoster(*sayfa1_);
    KurlaCarp();
}

void TK_DvzBuroF::BitBtn4Click(bool Doviz2) {
    // on its own date and currencies; "v" there fetches both page-2 currencies again
    sayfa2Simge_ = (Doviz2 ? ComboDVZ2 : ComboDVZ1)->currentText().trimmed();
    KurGoster(*sayfa2_);
    if (RxCalcALIS1->Value() != 0 && RxCalcSATIS2->Value() != 0) KurlaCarp2();
}

// Checks run before anything is written, and the first failure ends the handler with its message.
void TK_DvzBuroF::BitBtn1Click() {
    if (yapildi1_ &&
        !finans::Evet(T("Aynı tutarlı işlemi ikinci defa yapmak üzeresiniz. Devam etmek istiyor musunuz"), "Dikkat",
                      finans::mbUyari))
        return;
    const QString cikan = ComboKASAC->currentText().trimmed(), giren = ComboKASAG->currentText().trimmed();
    if (cikan.isEmpty()) return dikkat("Çıkan Kasa yı belirtmelisiniz!..");
    if (giren.isEmpty()) return dikkat("Giren Kasa yı belirtmelisiniz!..");
    const double alis = RxCalcEditALIS->Value(), satis = RxCalcEditSATIS->Value();
    // Written as "not above zero" so that a NaN is refused too. Both rates are required although
    // the amount uses just one, because both go into the rows.
    if (!(alis > 0) || !(satis > 0)) return dikkat("Döviz kurlarını kontrol ediniz");
    const double kpb = RxCalcEditKPB->Value(), dvz = RxCalcEditDVZ->Value();
    if (!(kpb > 0) || !(dvz > 0)) return dikkat("Lütfen işlenecek tutarı giriniz");
    const QDate t = tarih(DateEdit1);
    if (!t.isValid()) return dikkat("Lütfen işlem tarihini giriniz");
    dvzburo::Yaz(t, dvzburo::NormalSatirlar(RadioIndex() == 1, cikan, giren, ComboBoxSIMGE->currentText().trimmed(),
                                            kpb, dvz, alis, satis));
    finans::Bilgi(T("İşlem tamamlandı!..."));
    // Reached only when Yaz returned normally; after an exception the flag stays false and a
    // second try is not taken for a repeat.
    yapildi1_ = true;
}

void TK_DvzBuroF::BitBtn3Click() {
    if (yapildi2_ &&
        !finans::Evet(T("Aynı tutarlı Çapraz Kur işlemini ikinci defa yapmak üzeresiniz. Devam etmek istiyor musunuz"),
                      "Dikkat", finans::mbUyari))
        return;
    const QString cikan = ComboC_KASAC->currentText().trimmed(), giren = ComboC_KASAG->currentText().trimmed();
    if (cikan.isEmpty()) return dikkat("Çıkan Kasa yı belirtmelisiniz!..");
    if (giren.isEmpty()) return dikkat("Giren Kasa yı belirtmelisiniz!..");
    // Brace initialisation fills the members in their declared order, so this list has to follow
    // the struct. The remainder comes from paraUstu_ and not from its edit, which may show fewer
    // decimals.
    dvzburo::Capraz c{ComboDVZ1->currentText().trimmed(), ComboDVZ2->currentText().trimmed(), RxCalcDVZ1->Value(),
                      RxCalcALIS1->Value(), RxCalcSATIS1->Value(), RxCalcDVZ2->Value(), RxCalcALIS2->Value(),
                      RxCalcSATIS2->Value(), paraUstu_};
    if (!(c.Alis1 > 0) || !(c.Alis2 > 0) || !(c.Satis1 > 0) || !(c.Satis2 > 0))
        return dikkat("Döviz kurlarını kontrol ediniz");
    if (!(c.Tutar1 > 0) || !(c.Tutar2 > 0)) return dikkat("Lütfen işlenecek tutarı giriniz");
    const QDate t = tarih(DateEdit2);
    if (!t.isValid()) return dikkat("Lütfen işlem tarihini giriniz");
    // Comes after the rate checks, so two empty symbols without rates are reported as a rate
    // problem first.
    if (c.Simge1 == c.Simge2) return dikkat("Aynı döviz birimi üzerinden çapraz kur değişimi yapılamaz!..");
    if (c.ParaUstu < 0) return dikkat("Çıkış tutarından fazla giriş yapılamaz!..");
    dvzburo::Yaz(t, dvzburo::CaprazSatirlar(cikan, giren, c));
    finans::Bilgi(T("İşlem tamamlandı!..."));
    yapildi2_ = true;
}

// Does nothing when the desk card is not registered. Refilling afterwards brings in new desks but
// also sets all four boxes back to the default desk.
void TK_DvzBuroF::YeniKasaExecute() {
    if (!anamenu::Kayitli(QStringLiteral("TK_KasaF"))) return;
    anamenu::FormuAc(QStringLiteral("TK_KasaF"));
    kasalariDoldur();
}
