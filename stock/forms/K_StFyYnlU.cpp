/*
 * Runs bulk price changes over the stocks of the filtered stock list from a five-tab dialog: raise
 * or lower prices, convert between local and foreign currency, copy the latest purchase prices to
 * the cards, derive sale prices from purchase prices, and adjust carried-over prices. Each run
 * handler checks its input, asks for confirmation through sor, and calls a stok function inside
 * calistir, which shows the progress. Handlers start through sinirda, so an exception skips the
 * success message and leaves the dialog open. showEvent hides the currency parts when that setting
 * is off, and several handlers read that visibility back.
 */
#include "stock/forms/K_StFyYnlU.h"

#include "stock/D_StokU.h"
#include "stock/FiyatYenile.h"
#include "stock/forms/F_StoklarU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using stokform::U;

namespace {

// Asks a yes/no question and returns true only for yes; without ZtGenel1 nobody can be asked, so
// the answer is no. When a message hook is set, or no title is given, the question goes through
// MesajYESNO and Baslik is dropped.
bool evet(const QString& Metin, const QString& Baslik, int Ikon) {
    if (!ZtGenel1) return false;
    if (ZtGenel1->FOnMessageHook || Baslik.isEmpty()) return ZtGenel1->MesajYESNO(Metin, 256, Ikon) == mrYes;
    return ZtGenel1->MessageBox(Metin, ZtGenel1->_(Baslik), 4 + Ikon + 256) == mrYes;
}
void bilgi(const QString& Metin) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(Metin);
}
// Names a new widget and returns the same pointer with its own type, so creating, naming and
// assigning fit in one expression.
template <class W> W* adli(W* w, const QString& Ad) {
    w->setObjectName(Ad);
    return w;
}
// Bicim may be empty: the amount edits are created that way and get their real format and decimals
// in showEvent.
TJvCalcEdit* hesap(QWidget* Ust, const QString& Ad, int Ond, const QString& Bicim) {
    auto* e = adli(new TJvCalcEdit(Ust), Ad);
    e->SetShowButton(false);
    e->SetDecimalPlaces(Ond);
    e->SetDisplayFormat(Bicim);
    return e;
}
// An entry made only of spaces counts as no currency chosen.
bool blank(QComboBox* c) { return c->currentText().trimmed().isEmpty(); }
// A run's error (it names the stock) goes to the exception handler; the form stays usable.
void sinirda(TK_StFyYnlF* f, void (TK_StFyYnlF::*Is)()) {
    platform::runAtBoundary([&] {
        (f->*Is)();
        return true;
    });
}

} // namespace

TK_StFyYnlF::TK_StFyYnlF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_StFyYnlF"));
    // The global points at the newest instance; the destructor clears it again.
    K_StFyYnlF = this;
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(U("Stok Fiyatlarının Yenilenmesi"));
    PageControl1 = adli(new QTabWidget(this), QStringLiteral("PageControl1"));
    // Adds one tab. The index i is zero-based while the object names count from 1, so i = 0 makes
    // TabSheet1 and ProgressBar1. calistir picks its bar by the same index, so the two must stay
    // in step. The bar is only created here; each tab puts it into its layout last, below the
    // buttons.
    const auto sekme = [this](QWidget*& S, int i, const char* Baslik) {
        S = adli(new QWidget(PageControl1), QStringLiteral("TabSheet%1").arg(i + 1));
        // The page gets its QVBoxLayout here; the later static_casts of TabSheet2 and TabSheet5
        // layouts rely on that exact type.
        new QVBoxLayout(S);
        PageControl1->addTab(S, U(Baslik));
        ProgressBar[i] = adli(new QProgressBar(S), QStringLiteral("ProgressBar%1").arg(i + 1));
        ProgressBar[i]->setVisible(false);
    };
    const auto radyo = [](QWidget* Ust, const char* Ad, const char* Baslik, const QStringList& Ogeler, int i) {
        auto* r = adli(new TRadyoGrubu(Ust), QLatin1String(Ad));
        r->setTitle(U(Baslik));
        r->SetItems(Ogeler);
        r->SetItemIndex(i);
        return r;
    };
    const auto kutu = [](QWidget* Ust, const QString& Ad, const QString& Metin) {
        return adli(new QCheckBox(Metin, Ust), Ad);
    };
    const auto dugme = [this](QWidget* Ust, const char* Ad, const char* Metin, void (TK_StFyYnlF::*Is)()) {
        QPushButton* b = KartDugmesi(Ust, Ad, Metin);
        // Is is captured by value because the click comes long after this lambda has returned.
        connect(b, &QPushButton::clicked, this, [this, Is] { sinirda(this, Is); });
        return b;
    };
    const QStringList alisOgeleri{U("Alış - 1 "), U("Alış - 2"), U("Alış - 3"), U("Alış - 4")};

    // "Fiyat Artırma"
    sekme(TabSheet1, 0, "Fiyat Artırma");
    // Builds one price box with four rows, writing each new widget into the member arrays passed
    // in. H is the letter inside the object names: with 'K' and n = 0 the row gets CheckBoxK1,
    // RadioButtonK11 for percent and RadioButtonK12 for amount. The check boxes start without
    // text, since basliklar writes it.
    const auto grup = [&](QGroupBox*& G, const char* Ad, const char* Baslik, TRadyoGrubu*& Tur, const char* TurAd,
                          char H, QCheckBox** Kutu, QRadioButton** Yuzde, TJvCalcEdit** YuzdeEd,
                          QRadioButton** Tutar, TJvCalcEdit** TutarEd, const char* TutarAd) {
        G = adli(new QGroupBox(U(Baslik), TabSheet1), QLatin1String(Ad));
        auto* l = new QGridLayout(G);
        Tur = radyo(G, TurAd, "", {U("Alış"), U("Satış")}, 1);
        l->addWidget(Tur, 0, 0, 1, 5);
        for (int n = 0; n < 4; ++n) {
            Kutu[n] = kutu(G, QStringLiteral("CheckBox%1%2").arg(QChar(H)).arg(n + 1), {});
            Yuzde[n] = adli(new QRadioButton(QStringLiteral("%"), G), QStringLiteral("RadioButton%1%2%3").arg(QChar(H)).arg(n + 1).arg(1));
            Yuzde[n]->setChecked(true);
            YuzdeEd[n] = hesap(G, QStringLiteral("CurrencyEdit%1%2").arg(QChar(H)).arg(n + 1), 5, QStringLiteral(",0.#####"));
            Tutar[n] = adli(new QRadioButton(U("Tutar"), G), QStringLiteral("RadioButton%1%2%3").arg(QChar(H)).arg(n + 1).arg(2));
            TutarEd[n] = hesap(G, QStringLiteral("%1%2").arg(QLatin1String(TutarAd)).arg(n + 1), 2, {});
            // Each row needs its own button group: the radio buttons share the parent G, and Qt
            // treats ungrouped siblings as one exclusive set. Without it, ticking percent in the
            // second row would clear it in the first.
            auto* b = new QButtonGroup(G);
            b->addButton(Yuzde[n]);
            b->addButton(Tutar[n]);
            l->addWidget(Kutu[n], n + 1, 0);
            l->addWidget(Yuzde[n], n + 1, 1);
            l->addWidget(YuzdeEd[n], n + 1, 2);
            l->addWidget(Tutar[n], n + 1, 3);
            l->addWidget(TutarEd[n], n + 1, 4);
        }
    };
    grup(GroupKPB, "GroupKPB", " Fiyatlar ", RadioFAKPB, "RadioFAKPB", 'K', CheckBoxK, RadioButtonK1, CurrencyEditK,
         RadioButtonK2, RxCalKPB, "RxCalKPB");
    grup(GroupDVZ, "GroupDVZ", " Döviz Fiyatları ", RadioFADVZ, "RadioFADVZ", 'D', CheckBoxD, RadioButtonD1,
         CurrencyEditD, RadioButtonD2, RxCalDVZ, "RxCalDVZ");
    ComboDOVIZ = adli(new QComboBox(GroupDVZ), QStringLiteral("ComboDOVIZ"));
    // The grid made by grup uses row 0 for the purchase/sale choice and rows 1 to 4 for the
    // prices, so rows 5 and 6 are free for the currency combo and its note.
    static_cast<QGridLayout*>(GroupDVZ->layout())->addWidget(ComboDOVIZ, 5, 0, 1, 5);
    static_cast<QGridLayout*>(GroupDVZ->layout())
        ->addWidget(new QLabel(U("Döviz birimi belirlenmez ise tüm döviz fiyatları değiştirilir."), GroupDVZ), 6, 0, 1, 5);
    RadioGroupAD = radyo(TabSheet1, "RadioGroupAD", "", {U("Fiyatları Artır"), U("Fiyatları Düşür")}, 0);
    BitBtn1 = dugme(TabSheet1, "BitBtn1", "Fiyatları Değiştir", &TK_StFyYnlF::BitBtn1Click);
    BitBtn1->setToolTip(U("Fiyat değişikliklerini yap (F2)"));
    QPushButton* iptal = KartDugmesi(TabSheet1, "BitBtn2", "İptal");
    iptal->setToolTip(U("Değişiklik yapmadan çık"));
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupKPB, GroupDVZ, RadioGroupAD, BitBtn1, iptal, ProgressBar[0]})
        TabSheet1->layout()->addWidget(w);
    // The rows serve purchase or sale prices depending on this choice, so their captions must
    // follow it.
    connect(RadioFAKPB, &TRadyoGrubu::IndexDegisti, this, [this] { basliklar(); });
    connect(RadioFADVZ, &TRadyoGrubu::IndexDegisti, this, [this] { basliklar(); });

    // "Fiyat Çevirme"
    sekme(TabSheet2, 1, "Fiyat Çevirme");
    RadioCVR = radyo(TabSheet2, "RadioCVR", "",
                     {U("KPB Fiyatlarını Dövize Çevir"), U("Döviz Fiyatlarını KPB ye Çevir")}, 0);
    ComboDVZCV = adli(new QComboBox(TabSheet2), QStringLiteral("ComboDVZCV"));
    RxDateEdit1 = adli(new TsDBDateEdit(TabSheet2), QStringLiteral("RxDateEdit1"));
    auto* cvr = adli(new QGroupBox(U(" Çevrim Yapılacak Fiyatlar "), TabSheet2), QStringLiteral("GroupCVR"));
    auto* cl = new QGridLayout(cvr);
    for (int n = 0; n < 4; ++n) {
        CheckALIS[n] = kutu(cvr, QStringLiteral("CheckALIS%1").arg(n + 1), U("Alış Fiyatı - %1").arg(n + 1));
        CheckST[n] = kutu(cvr, QStringLiteral("CheckST%1").arg(n + 1), U("Satış Fiyatı - %1").arg(n + 1));
        cl->addWidget(CheckALIS[n], n, 0);
        cl->addWidget(CheckST[n], n, 1);
    }
    auto* f2 = new QFormLayout;
    f2->addRow(U("Döviz Birimi"), ComboDVZCV);
    f2->addRow(U("Döviz Kur Tarihi"), RxDateEdit1);
    ZtWinButton1 = dugme(TabSheet2, "ZtWinButton1", "İşleme Başla", &TK_StFyYnlF::ZtWinButton1Click);
    auto* v2 = static_cast<QVBoxLayout*>(TabSheet2->layout());
    v2->addWidget(RadioCVR);
    v2->addLayout(f2);
    v2->addWidget(new QLabel(U("(Döviz birimi belirlenmez ise varsayılan döviz birimi işleme alınır.)"), TabSheet2));
    for (QWidget* w : std::initializer_list<QWidget*>{cvr, ZtWinButton1, ProgressBar[1]}) v2->addWidget(w);

    // "Alış Fiyatı Değiştirme"
    sekme(TabSheet3, 2, "Alış Fiyatı Değiştirme");
    RadioALIS = radyo(TabSheet3, "RadioALIS", " Hangi Alış Fiyatı Değiştirilecek ", alisOgeleri, 0);
    CheckDVZALIS = kutu(TabSheet3, QStringLiteral("CheckDVZALIS"), U("Döviz Alış Fiyatlarını da değiştir"));
    ComboALISDVZBRM = adli(new QComboBox(TabSheet3), QStringLiteral("ComboALISDVZBRM"));
    ComboALISDVZBRM->setVisible(false);
    // The combo starts hidden to match the unticked box; from then on the tick alone shows and
    // hides it.
    connect(CheckDVZALIS, &QCheckBox::toggled, ComboALISDVZBRM, &QWidget::setVisible);
    ZtWinButton2 = dugme(TabSheet3, "ZtWinButton2", "İşleme Başla", &TK_StFyYnlF::ZtWinButton2Click);
    auto* not3 = new QLabel(U(" Bu işlem en son alış fiyatlarınızı Stok Kart kayıtlarına aktarmak için kullanılır."), TabSheet3);
    for (QWidget* w :
         std::initializer_list<QWidget*>{not3, RadioALIS, CheckDVZALIS, ComboALISDVZBRM, ZtWinButton2, ProgressBar[2]})
        TabSheet3->layout()->addWidget(w);

    // "Alış Fiyatından Satış Fiyatı Oluşturma"
    sekme(TabSheet4, 3, "Alış Fiyatından Satış Fiyatı Oluşturma");
    RadioAS_ST = radyo(TabSheet4, "RadioAS_ST", " Hangi Alış Fiyatı Baz Alınacak ", alisOgeleri, 0);
    auto* ora = new QWidget(TabSheet4);
    auto* ol = new QGridLayout(ora);
    ol->addWidget(new QLabel(U("Artış Oranı"), ora), 0, 1);
    for (int n = 0; n < 4; ++n) {
        CheckAS_ST[n] = kutu(ora, QStringLiteral("CheckAS_ST%1").arg(n + 1), U("Satış - %1").arg(n + 1));
        CurrencyAS_OR[n] = hesap(ora, QStringLiteral("CurrencyAS_OR%1").arg(n + 1), 5, QStringLiteral(",0.#####"));
        ol->addWidget(CheckAS_ST[n], n + 1, 0);
        ol->addWidget(CurrencyAS_OR[n], n + 1, 1);
    }
    CheckAS_DVZ = kutu(TabSheet4, QStringLiteral("CheckAS_DVZ"), U("Döviz Alış Fiyatlarını da değiştir"));
    ZtWinButton3 = dugme(TabSheet4, "ZtWinButton3", "İşleme Başla", &TK_StFyYnlF::ZtWinButton3Click);
    auto* not4 = new QLabel(U("Bu işlem Stok Alış Fiyatlarının üzerine belirli bir yüzde konularak Satış Fiyatlarının "
                              "oluşturulması için kullanılır."),
                            TabSheet4);
    not4->setWordWrap(true);
    for (QWidget* w : std::initializer_list<QWidget*>{not4, RadioAS_ST, ora, CheckAS_DVZ, ZtWinButton3, ProgressBar[3]})
        TabSheet4->layout()->addWidget(w);

    // "Devir Fiyatlarını Değiştir"
    sekme(TabSheet5, 4, "Devir Fiyatlarını Değiştir");
    auto* not5 = new QLabel(U("Bu işlem Stok Devir Hareketlerinin Fiyatlarını belirli oranda artırmak için "
                              "kullanılır.\r\n(Örneğin Enflasyondan etkilendiği için)"),
                            TabSheet5);
    CurDFORAN = hesap(TabSheet5, QStringLiteral("CurDFORAN"), 5, QStringLiteral(",0.#####"));
    RadioDFISL = radyo(TabSheet5, "RadioDFISL", "", {U("Fiyatları Artır"), U("Fiyatları Düşür")}, 0);
    CheckDFDVZ = kutu(TabSheet5, QStringLiteral("CheckDFDVZ"), U("Döviz Devirlerini de değiştir"));
    ZtWinButton4 = dugme(TabSheet5, "ZtWinButton4", "İşleme Başla", &TK_StFyYnlF::ZtWinButton4Click);
    auto* f5 = new QFormLayout;
    f5->addRow(U("Artış Oranı %"), CurDFORAN);
    auto* v5 = static_cast<QVBoxLayout*>(TabSheet5->layout());
    v5->addWidget(not5);
    v5->addLayout(f5);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioDFISL, CheckDFDVZ, ZtWinButton4, ProgressBar[4]})
        v5->addWidget(w);

    // Kept as a member because calistir has to switch it off while a run has the form locked.
    Kapat = stokform::FormEylemi(this, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { reject(); });
    Degistir = stokform::FormEylemi(this, "Degistir", "Fiyatları Değiştir", nullptr, QKeySequence(Qt::Key_F2),
                                    [this] { sinirda(this, &TK_StFyYnlF::BitBtn1Click); });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ZTFormHeader1);
    l->addWidget(PageControl1, 1);
    // Gives the price check boxes their first captions; it has to come after both groups and their
    // radio groups exist.
    basliklar();
    resize(560, 520);
}

TK_StFyYnlF::~TK_StFyYnlF() {
    // Clears the global only if it still points here, so destroying an older instance does not
    // drop a newer one.
    if (K_StFyYnlF == this) K_StFyYnlF = nullptr;
}

void TK_StFyYnlF::basliklar() {
    for (int n = 0; n < 4; ++n) {
        // Index 0 means purchase, 1 sale; with sale chosen, n = 1 gives "Satış -2".
        CheckBoxK[n]->setText((RadioFAKPB->ItemIndex() == 0 ? U("Alış -%1") : U("Satış -%1")).arg(n + 1));
        CheckBoxD[n]->setText((RadioFADVZ->ItemIndex() == 0 ? U("Alış -%1") : U("Satış -%1")).arg(n + 1));
    }
}

void TK_StFyYnlF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    for (int n = 0; n < 4; ++n) {
        // Precision and format are taken from the global settings at each show, so a form that is
        // kept and shown again picks up their current values.
        RxCalKPB[n]->SetDecimalPlaces(FiyatHassasiyeti);
        RxCalKPB[n]->SetDisplayFormat(FiyatDisplayFormat);
        RxCalDVZ[n]->SetDecimalPlaces(DvzHassasiyeti);
        RxCalDVZ[n]->SetDisplayFormat(DvzDisplayFormat);
    }
    PageControl1->setCurrentIndex(0);
    RxDateEdit1->SetDate(QDate::currentDate());
    // With DVZKUL other than "1" the currency box, the conversion tab and the two currency check
    // boxes disappear. Their ticks are not cleared, which is why the handlers test visibility as
    // well.
    const bool dvz = liste::AyarMetni("DVZKUL") == QLatin1String("1");
    GroupDVZ->setVisible(dvz);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), dvz);
    CheckDVZALIS->setVisible(dvz);
    CheckAS_DVZ->setVisible(dvz);
    // Without currency use the combos are not filled here, and their text is not needed by the
    // remaining tabs.
    if (!dvz) return;
    ComboDovizAktarBos(*ComboDOVIZ);
    // The other two combos copy the items already loaded into ComboDOVIZ, so all three offer the
    // same currencies in the same order. They are cleared first because this runs at every show
    // and would otherwise pile up duplicates.
    for (QComboBox* c : {ComboDVZCV, ComboALISDVZBRM}) {
        c->clear();
        for (int i = 0; i < ComboDOVIZ->count(); ++i) c->addItem(ComboDOVIZ->itemText(i));
    }
    for (QComboBox* c : {ComboDOVIZ, ComboDVZCV, ComboALISDVZBRM}) c->setCurrentIndex(0);
    // Takes over the currency chosen in the open stock list. If that text is not among the items,
    // findText returns -1 and the combo is left with no selection.
    if (StokListeAcik && F_StoklarF && !blank(F_StoklarF->ComboDOVIZ))
        ComboDOVIZ->setCurrentIndex(ComboDOVIZ->findText(F_StoklarF->ComboDOVIZ->currentText()));
}

// Both questions must be answered yes, and a no to the first skips the second. The first names the
// operation and warns that it applies to the filtered stocks; the second warns about other
// connected users. Handlers call this after their input checks, so nobody confirms a run that
// cannot start.
bool TK_StFyYnlF::sor(const char* Islem) {
    if (!evet(U("Dikkat : %1 işlemi arka planda filtrelenmiş\r\nolan stoklara uygulanacaktır. Devam etmek istiyor "
                "musunuz?")
                  .arg(U(Islem)),
              {}, 32))
        return false;
    return evet(U("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi "
                  "taktirde problemle karşılaşabilirsiniz!...\r\nDevam etmek istiyor musunuz?"),
                QStringLiteral("Dikkat"), 48);
}

// The progress bar and the disabled form of one run, restored on every way out.
void TK_StFyYnlF::calistir(int Sekme, const std::function<void(const std::function<void(int)>&)>& Is) {
    QProgressBar* bar = ProgressBar[Sekme];
    bar->setValue(0);
    // The bar's range is the number of stocks in the list form. Without that form the maximum is
    // 0, which Qt draws as a busy indicator instead of a percentage.
    bar->setMaximum(F_StoklarF ? F_StoklarF->ListeSayisi() : 0);
    bar->setVisible(true);
    // The first tab runs with the form left enabled; the other four lock it. Kapat has its own
    // enabled state, so it is switched off separately to keep Escape from closing the form in the
    // middle of a run.
    const bool kilit = Sekme > 0;
    if (kilit) {
        setEnabled(false);
        Kapat->setEnabled(false);
    }
    // The destructor of this local does the restoring, so it also works when Is throws: the form
    // is usable again before the error reaches sinirda. It must be declared before Is is called.
    // The bar is hidden in both cases, the form unlocked only if it was locked.
    const struct Geri {
        TK_StFyYnlF* f;
        QProgressBar* b;
        bool k;
        ~Geri() {
            if (k) {
                f->setEnabled(true);
                f->Kapat->setEnabled(true);
            }
            b->setVisible(false);
        }
    } geri{this, bar, kilit};
    // The run reports its position through this callback, on the same scale as the maximum set
    // above.
    Is([bar](int n) { bar->setValue(n); });
}

void TK_StFyYnlF::BitBtn1Click() {
    bool secili = false;
    for (int n = 0; n < 4; ++n) secili = secili || CheckBoxK[n]->isChecked() || CheckBoxD[n]->isChecked();
    if (!secili) {
        bilgi(U("Değişiklik yapmak istediğiniz fiyatı işaretleyiniz."));
        return;
    }
    if (!sor("Yeniden fiyatlandırma")) return;
    stok::FiyatArtirma a;
    a.KpbAlis = RadioFAKPB->ItemIndex() == 0;
    a.DvzAlis = RadioFADVZ->ItemIndex() == 0;
    a.Dusur = RadioGroupAD->ItemIndex() == 1;
    for (int n = 0; n < 4; ++n) {
        // Each entry holds whether the row is ticked, whether it is an amount rather than a
        // percentage, and the number from the matching edit. A ticked row with percent and 10
        // gives {true, false, 10}; with "Tutar" and 2.5 it gives {true, true, 2.5}, whatever the
        // percent edit holds.
        a.Kpb[n] = {CheckBoxK[n]->isChecked(), RadioButtonK2[n]->isChecked(),
                    RadioButtonK2[n]->isChecked() ? RxCalKPB[n]->Value() : CurrencyEditK[n]->Value()};
        // A currency row counts only while its box is shown, so a tick left from an earlier show
        // has no effect once currency use is off.
        a.Dvz[n] = {GroupDVZ->isVisibleTo(this) && CheckBoxD[n]->isChecked(), RadioButtonD2[n]->isChecked(),
                    RadioButtonD2[n]->isChecked() ? RxCalDVZ[n]->Value() : CurrencyEditD[n]->Value()};
    }
    a.Doviz = ComboDOVIZ->currentText();
    // If the run throws, neither the message nor accept is reached, so the dialog closes only
    // after a completed run.
    calistir(0, [&](const auto& Adim) { stok::FiyatArtir(a, Adim); });
    bilgi(U("Fiyat Değiştirme işlemi tamamlandı."));
    accept();
}

void TK_StFyYnlF::ZtWinButton1Click() {
    const QDate tarih = RxDateEdit1->Date();
    if (!tarih.isValid()) {
        bilgi(U("Çevrim yapılacak Döviz Kur Tarihini giriniz..."));
        return;
    }
    // Starts false so that a list without a single named currency is refused too, not just one
    // with a failed rate check.
    bool kur = false;
    for (int i = 0; i < ComboDVZCV->count(); ++i) {
        const QString s = ComboDVZCV->itemText(i);
        if (s.trimmed().isEmpty()) continue;
        // The check covers every named currency in the list, not only the selected one, and stops
        // at the first that fails. For three currencies where the second fails, the third is not
        // checked and the conversion does not start.
        kur = Doviz_KurKontrol(s, tarih);
        if (!kur) break;
    }
    if (!kur) {
        bilgi(U("Kur girişlerini iptal edildi.\r\nBu işlemi devam edebilmeniz için, Kur girişlerini tamamlayınız..."));
        return;
    }
    stok::FiyatCevirme c;
    bool secili = false;
    for (int n = 0; n < 4; ++n) {
        c.Alis[n] = CheckALIS[n]->isChecked();
        c.Satis[n] = CheckST[n]->isChecked();
        secili = secili || c.Alis[n] || c.Satis[n];
    }
    if (!secili) {
        bilgi(U("Fiyat çevrimi için en az bir Fiyatı seçmelisiniz..."));
        return;
    }
    c.DovizeCevir = RadioCVR->ItemIndex() == 0;
    // Only the direction from currency to local money insists on a chosen currency. In the other
    // direction an empty choice is passed on, and the note on the tab says the default currency is
    // then used.
    if (!c.DovizeCevir && blank(ComboDVZCV)) {
        bilgi(U("Döviz Fiyatlarını KPB ye çevirirken Döviz birimi seçmelisiniz..."));
        return;
    }
    if (!sor("Fiyat Çevirme")) return;
    c.Doviz = ComboDVZCV->currentText().trimmed();
    c.Tarih = tarih;
    calistir(1, [&](const auto& Adim) { stok::FiyatCevir(c, Adim); });
    // Unlike the first tab, this one and those after it leave the dialog open, so further
    // operations can follow.
    bilgi(U("Fiyat Çevirme işlemi tamamlandı.."));
}

void TK_StFyYnlF::ZtWinButton2Click() {
    // isVisibleTo asks whether the box would show inside this form, so a tick on a box hidden by
    // showEvent counts as not set.
    const bool dvz = CheckDVZALIS->isVisibleTo(this) && CheckDVZALIS->isChecked();
    if (dvz && blank(ComboALISDVZBRM)) {
        bilgi(U("Döviz Birimini belirleyiniz..."));
        ComboALISDVZBRM->setFocus();
        return;
    }
    if (!sor("Alış Fiyatı Değiştirme")) return;
    const QString simge = dvz ? ComboALISDVZBRM->currentText().trimmed() : QString();
    // The radio index counts from 0 and the price number from 1, so "Alış - 3" has index 2 and is
    // passed as 3. An empty simge means the currency prices were not asked for.
    calistir(2, [&](const auto& Adim) { stok::AlisFiyatiAktar(RadioALIS->ItemIndex() + 1, simge, Adim); });
    bilgi(U("Stok Alış Fiyatı güncellemesi tamamlandı..."));
}

void TK_StFyYnlF::ZtWinButton3Click() {
    bool satis[4], secili = false;
    double oran[4];
    for (int n = 0; n < 4; ++n) {
        // satis and oran share the index n: the rate in oran[n] belongs to sale price n + 1. Rates
        // of unticked rows are copied too, and satis tells which ones were chosen.
        satis[n] = CheckAS_ST[n]->isChecked();
        oran[n] = CurrencyAS_OR[n]->Value();
        secili = secili || satis[n];
    }
    const bool dvz = CheckAS_DVZ->isVisibleTo(this) && CheckAS_DVZ->isChecked();
    // The currency box alone is enough to go on, even with no sale price ticked.
    if (!secili && !dvz) {
        bilgi(U("Bu işlemi uygulamak için Seçeneklerden birinin işaretlenmesi gerekir."));
        return;
    }
    if (!sor("Satış Fiyatı Oluşturma")) return;
    // Capturing the local arrays by reference works because calistir calls the function before it
    // returns.
    calistir(3, [&](const auto& Adim) { stok::SatisFiyatiOlustur(RadioAS_ST->ItemIndex() + 1, satis, oran, dvz, Adim); });
    bilgi(U("Alış Fiyatından Satış Fiyatı Oluşturma işlemi tamamlandı..."));
}

void TK_StFyYnlF::ZtWinButton4Click() {
    // Written as a negated comparison, so zero, negative values and NaN are all refused. A
    // decrease is chosen with the radio group, not with a minus sign: 5 with "Fiyatları Düşür" is
    // passed as 5 and true.
    if (!(CurDFORAN->Value() > 0)) {
        bilgi(U("Artış oranını giriniz."));
        return;
    }
    if (!sor("Devir Fiyatı Değiştirme")) return;
    calistir(4, [&](const auto& Adim) {
        stok::DevirFiyatiDegistir(CurDFORAN->Value(), RadioDFISL->ItemIndex() == 1, CheckDFDVZ->isChecked(), Adim);
    });
    bilgi(U("Devir Fiyatı güncellemesi tamamlandı..."));
}
