/*
 * Runs the card on which an instalment plan is entered, split into lines and, in apply mode, put
 * onto an account or document. The records and the arithmetic belong to D_Taksit; the card binds
 * controls to its two sets and hangs handlers on the plan's fields, so a changed value
 * recalculates the split or refreshes what is visible. FormShow opens the sets and then either
 * prepares the plan from the caller's document or appends an empty one. In the other direction the
 * rules reach the card through TaksitKarti, to move the focus, show totals or ask which lists are
 * visible.
 */
#include "finance/forms/K_TaksitU.h"
#include "finance/forms/K_TaksitBirlestirU.h"
#include "finance/forms/A_TaksitAra2U.h"

#include "documents/common/BelgeRutin.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "shell/generaldata/Doviz.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

// Set by the constructor and cleared by the destructor. The field handlers go through this pointer
// and test it, because they hang on sets that are not owned by the card.
TK_TaksitF* K_TaksitF = nullptr;
// Apply mode. The caller raises it before the card opens; FormShow uses it to show the lower
// panel, and F8 and F9 do nothing without it.
bool TaksitBelgeModu = false;

namespace {

// Both ends are included: sayilar(0, 3) gives "0", "1", "2", "3". If ilk is greater than son the
// list is empty.
QStringList sayilar(int ilk, int son) {
    QStringList r;
    for (int i = ilk; i <= son; ++i) r << QString::number(i);
    return r;
}

// Both texts stand for the same card payment: "Slip" on the sales side and "Kredi Kartı" on the
// purchase side. A test against just one would miss plans of the other side.
bool kartTuru(const QString& tur) { return tur == T("Slip") || tur == T("Kredi Kartı"); }

} // namespace

// Both sources are built on D_Taksit's sets, so that module must exist before the card is created.
TK_TaksitF::TK_TaksitF(QWidget* owner)
    : TKartF(owner), Taksit_S(&D_Taksit->Taksit_Ds), TaksitDt_S(&D_Taksit->TaksitDt_Ds) {
    setObjectName(QStringLiteral("K_TaksitF"));
    K_TaksitF = this;
    resize(900, 520);
    db::DataSource* s = &Taksit_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    TaksitAra = eylem(this, "TaksitAra", "Taksit Ara", QKeySequence(Qt::Key_F5), [this] {
        if (PlanAra(this)) PlanGorunumu();
    });
    Taksitlendir1 = eylem(this, "Taksitlendir1", "Tk.Oluştur", QKeySequence(Qt::Key_F7), [this] { Taksitlendir1Execute(); });
    Taksitlendir2 = eylem(this, "Taksitlendir2", "Yeni Taksitlendirme (F8)", QKeySequence(Qt::Key_F8),
                          [this] { IQGrap2Click(); });
    TkBirlestir = eylem(this, "TkBirlestir", "Taksit Birleştirme (F9)", QKeySequence(Qt::Key_F9), [this] {
        // The key can arrive while the button is out of sight, so the action checks for itself.
        // isHidden is tested because it reports the button's own hiding, which FormShow does for a
        // "Teklif" document.
        if (!TaksitBelgeModu || TkBirlestirBtn->isHidden()) return;
        // Copies the date boxes into D_Taksit first; the next call would otherwise pass on the
        // previous transaction date.
        tarihleriAl();
        TaksitBirlestirmeAc(this, D_Taksit->IslemTarihi);
    });
    SenetBsm = eylem(this, "SenetBsm", "Senet Bsm.", {}, [this] { SenetBsmExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (D_Taksit->Taksit_Ds.active()) ucSifirUygula();
    });
    // The two apply actions are not on the toolbar. Their buttons sit in PanelBELGE, which is seen
    // only in apply mode.
    for (QAction* a : {TaksitAra, Taksitlendir1, SenetBsm, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ana->addWidget(KartBasligi(this, "Taksitlendirme Plan Kaydı"));

    auto* govde = new QHBoxLayout;
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    QWidget* plan = SayfaEkle(PageControl1, "TabPlan", "Taksit Planı");
    auto* pf = new QFormLayout(plan);
    PLAN_ADI = bagla(new TsDBEdit(plan), "PLAN_ADI", s, "TAKSIT_ADI");
    // Sends the key presses of the plan name through eventFilter, which turns small letters into
    // capitals.
    PLAN_ADI->installEventFilter(this);
    DBEditTOPLAM = bagla(new TJvDBCalcEdit(plan), "DBEditTOPLAM", s, "TOPLAM");
    DBComboKUSURAT = bagla(new TsDBComboBox(plan), "DBComboKUSURAT", s, "TPL_KUSURAT");
    // The entries are only suggestions; another rounding step can be typed in. The instalment
    // count below is open in the same way.
    DBComboKUSURAT->setEditable(true);
    DBComboKUSURAT->addItems({"0,00", "0,01", "0,10", "0,50", "1,00", "5,00", "10,00", "25,00", "50,00", "100,00",
                              "250,00", "500,00", "1000,00"});
    DBComboADET = bagla(new TsDBComboBox(plan), "DBComboADET", s, "TAKSIT_ADEDI");
    DBComboADET->setEditable(true);
    DBComboADET->addItems(sayilar(1, 99));
    DBEditTAKSIT = bagla(new TsDBEdit(plan), "DBEditTAKSIT", s, "TPL_TAKSIT");
    DBEditKSTMIK = bagla(new TsDBEdit(plan), "DBEditKSTMIK", s, "TPL_KSTMIK");
    // These two show results of the split and take no input.
    for (TsDBEdit* e : {DBEditTAKSIT, DBEditKSTMIK}) e->SetReadOnly(true);
    pf->addRow(T("Plan Adı"), PLAN_ADI);
    pf->addRow(T("Toplam Tutar"), DBEditTOPLAM);
    pf->addRow(T("Minimum Küsürat"), DBComboKUSURAT);
    pf->addRow(T("Taksit Adedi"), DBComboADET);
    pf->addRow(T("Taksit Tutarı"), DBEditTAKSIT);
    pf->addRow(T("Küsürat"), DBEditKSTMIK);
    DBEditPESINAT = bagla(new TJvDBCalcEdit(plan), "DBEditPESINAT", s, "PESINAT");
    DBComboKASA = bagla(new TsDBComboBox(plan), "DBComboKASA", s, "KASA_ADI");
    LabelKASA = adli(new QLabel(T("Kasa"), plan), "LabelKASA");
    pf->addRow(T("Peşinat"), DBEditPESINAT);
    pf->addRow(LabelKASA, DBComboKASA);
    ucSifirEtiketi({DBEditTOPLAM, DBEditPESINAT});

    QWidget* detay = SayfaEkle(PageControl1, "TabDetay", "Taksit Plan Detayı");
    auto* df = new QFormLayout(detay);
    DBComboISTURU = bagla(new TsDBComboBox(detay), "DBComboISTURU", s, "TAKSIT_IS_TURU");
    // PlanGorunumu rewrites the entry at index 1 according to the side, so the card payment must
    // stay in second place.
    DBComboISTURU->addItems({T("Taksit"), T("Slip")});
    DBEditACIKLAMA = bagla(new TsDBEdit(detay), "DBEditACIKLAMA", s, "ACIKLAMA");
    DBEditOZELKOD = bagla(new TsDBEdit(detay), "DBEditOZELKOD", s, "OZEL_KODU");
    DBRadioTUTARTURU = bagla(new TsDBRadioGroup(detay), "DBRadioTUTARTURU", s, "TUTAR_TURU");
    DBRadioTUTARTURU->setTitle(T("Taksitlendirme İşlemi"));
    DBRadioTUTARTURU->SetItems({T("Satış"), T("Alış")});
    // PlanGorunumu takes "0" as a purchase and anything else as a sale, so these stored values
    // cannot be swapped here alone.
    DBRadioTUTARTURU->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBComboBANKA = bagla(new TsDBComboBox(detay), "DBComboBANKA", s, "BANKA_ADI");
    LabelBANKA = adli(new QLabel(T("Banka"), detay), "LabelBANKA");
    GroupBoxDOVIZ = adli(new QWidget(detay), "GroupBoxDOVIZ");
    auto* dv = new QHBoxLayout(GroupBoxDOVIZ);
    DBRadioKPBDVZ = bagla(new TsDBRadioGroup(GroupBoxDOVIZ), "DBRadioKPBDVZ", s, "KPBDVZ");
    DBRadioKPBDVZ->setTitle(T("Taksit Para Birimi"));
    DBRadioKPBDVZ->SetItems({T("KPB Taksitlendir"), T("Döviz Taksitlendir")});
    // "0" stands for foreign currency, and it is the value for which PlanGorunumu shows the
    // currency list.
    DBRadioKPBDVZ->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBComboDOVIZ = bagla(new TsDBComboBox(GroupBoxDOVIZ), "DBComboDOVIZ", s, "DVZBRM");
    dv->addWidget(DBRadioKPBDVZ);
    dv->addWidget(DBComboDOVIZ);
    DBCheckBRCLNDR = bagla(new TsDBCheckBox(detay), "DBCheckBRCLNDR", s, "TUTARI_BRCLNDR");
    DBCheckBRCLNDR->setText(T("Toplam tutarı borçlandır"));
    DBCheckBRCLNDR->ValueChecked = QStringLiteral("1");
    DBCheckBRCLNDR->ValueUnchecked = QStringLiteral("0");
    DBComboAY = bagla(new TsDBComboBox(detay), "DBComboAY", s, "TAKSIT_AY");
    DBComboAY->addItems(sayilar(0, 3));
    DBComboGUN = bagla(new TsDBComboBox(detay), "DBComboGUN", s, "TAKSIT_GUN");
    DBComboGUN->addItems({"0", "5", "7", "10", "15", "20", "25"});
    DBRadioKSTEKLE = bagla(new TsDBRadioGroup(detay), "DBRadioKSTEKLE", s, "TAKSIT_KSTEKLE");
    DBRadioKSTEKLE->setTitle(T("Taksit Küsüratını"));
    DBRadioKSTEKLE->SetItems({T("İlk aya ekle"), T("Son aya ekle")});
    DBRadioKSTEKLE->Values = {QStringLiteral("1"), QStringLiteral("0")};
    df->addRow(T("İşlem Türü"), DBComboISTURU);
    df->addRow(T("Açıklama"), DBEditACIKLAMA);
    df->addRow(T("Özel Kodu"), DBEditOZELKOD);
    df->addRow(DBRadioTUTARTURU);
    df->addRow(LabelBANKA, DBComboBANKA);
    df->addRow(GroupBoxDOVIZ);
    df->addRow(DBCheckBRCLNDR);
    df->addRow(T("Ay"), DBComboAY);
    df->addRow(T("Gün"), DBComboGUN);
    df->addRow(DBRadioKSTEKLE);
    govde->addWidget(PageControl1, 1);

    auto* sag = new QVBoxLayout;
    DBGrid1 = adli(new TZTRXDBGrid(this), "DBGrid1");
    // The grid is left editable, as the note beneath it tells the user: single instalment amounts
    // may be corrected after the lines have been made.
    DBGrid1->SetDataSource(&TaksitDt_S);
    DBGrid1->SetColumns({{QStringLiteral("IS_TURU"), T("İşlem Türü")},
                         {QStringLiteral("TUTAR_TURU"), T("Tks.Tt.Türü")},
                         {QStringLiteral("TUTAR"), T("İşlem Tutarı")},
                         {QStringLiteral("HESAP"), T("Hesap")}});
    sag->addWidget(DBGrid1, 1);
    auto* toplam = new QHBoxLayout;
    toplam->addWidget(new QLabel(T("Taksit Toplamı"), this));
    LabelTOPLAM = adli(new QLabel(QStringLiteral("..."), this), "LabelTOPLAM");
    LabelBIRIM = adli(new QLabel(QStringLiteral(".."), this), "LabelBIRIM");
    toplam->addWidget(LabelTOPLAM);
    toplam->addWidget(LabelBIRIM);
    sag->addLayout(toplam);
    sag->addWidget(new QLabel(T("Not : Değiştirmek istediğiniz taksit tutarlarını yukarıdan değiştirebilirsiniz."), this));
    govde->addLayout(sag, 1);
    ana->addLayout(govde, 1);

    PanelBELGE = adli(new QWidget(this), "PanelBELGE");
    auto* alt = new QHBoxLayout(PanelBELGE);
    DateILKTAKSIT = tarihKutusu(PanelBELGE, "DateILKTAKSIT");
    DateISLEM = tarihKutusu(PanelBELGE, "DateISLEM");
    Taksitlendir2Btn = adli(new QPushButton(T("Yeni Taksitlendirme (F8)"), PanelBELGE), "IQGrap2");
    TkBirlestirBtn = adli(new QPushButton(T("Taksit Birleştirme (F9)"), PanelBELGE), "IQGrap3");
    // The buttons trigger the actions and do not call the methods, so a click and its key pass
    // through the same checks.
    connect(TkBirlestirBtn, &QPushButton::clicked, this, [this] { TkBirlestir->trigger(); });
    connect(Taksitlendir2Btn, &QPushButton::clicked, this, [this] { Taksitlendir2->trigger(); });
    alt->addWidget(new QLabel(T("İlk Taksit Tarihi"), PanelBELGE));
    alt->addWidget(DateILKTAKSIT);
    alt->addWidget(new QLabel(T("İşlem Tarihi"), PanelBELGE));
    alt->addWidget(DateISLEM);
    alt->addWidget(Taksitlendir2Btn);
    alt->addWidget(TkBirlestirBtn);
    ana->addWidget(PanelBELGE);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(&TaksitDt_S);
    ana->addWidget(DBNavigator1);

    // the split follows every change of the values it is made of
    TZtAdQuery& p = D_Taksit->Taksit_Ds;
    // The handlers are put on at every opening of the set, so a reopened plan has them too. They
    // capture nothing and find the card through K_TaksitF, which keeps them from holding a pointer
    // to a destroyed form.
    p.afterOpen = [](db::DataSet& ds) {
        for (const char* a : {"TOPLAM", "PESINAT", "TAKSIT_ADEDI", "TPL_KUSURAT"})
            finans::F(ds, a).onChange = [](db::Field&) { D_Taksit->TaksitAyarla(); };
        // The kind, the side and the currency choice do not enter the split from here; they only
        // change which controls and texts are shown.
        finans::F(ds, "TAKSIT_IS_TURU").onChange = [](db::Field&) {
            if (K_TaksitF) K_TaksitF->PlanGorunumu();
        };
        finans::F(ds, "TUTAR_TURU").onChange = finans::F(ds, "TAKSIT_IS_TURU").onChange;
        finans::F(ds, "KPBDVZ").onChange = finans::F(ds, "TAKSIT_IS_TURU").onChange;
        // This replaces the handler the loop above gave PESINAT, as a field holds one handler. It
        // therefore has to recalculate the split itself, and it also refreshes the view because
        // the cash desk depends on the down payment.
        finans::F(ds, "PESINAT").onChange = [](db::Field&) {
            D_Taksit->TaksitAyarla();
            if (K_TaksitF) K_TaksitF->PlanGorunumu();
        };
    };
    KartKisayollari(this, p);
    const QList<QWidget*> kutular = {PLAN_ADI, DBEditTOPLAM, DBComboKUSURAT, DBComboADET, DBEditPESINAT, DBComboKASA};
    tusfiltre::EnterIleGec(this, kutular);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The grid and the navigator are child widgets, deleted by the base class after the member
// TaksitDt_S is gone, so they must let go of it here. The afterOpen handler is removed as well,
// since the set can outlive the card.
TK_TaksitF::~TK_TaksitF() {
    DBGrid1->SetDataSource(nullptr);
    DBNavigator1->SetDataSource(nullptr);
    if (D_Taksit) D_Taksit->Taksit_Ds.afterOpen = nullptr;
    // The shared pointers are cleared only if they still point here, so a newer card keeps its
    // registration.
    if (TaksitKarti == this) TaksitKarti = nullptr;
    if (gosterildi_) TaksitPlanAcik = false;
    if (K_TaksitF == this) K_TaksitF = nullptr;
}

void TK_TaksitF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    FormShow();
}

// The order matters: date, lists and TaksitKarti are ready before PlanAc opens the sets, because
// the rules may call on the card from then on. PlanGorunumu comes last, when there is a record to
// judge by.
void TK_TaksitF::FormShow() {
    baslikAl(this);
    PanelBELGE->setVisible(TaksitBelgeModu);
    // Each opening starts with today as the transaction date, whatever the previous one left in
    // D_Taksit.
    D_Taksit->IslemTarihi = finans::Bugun();
    if (anamenu::Kayitli(QStringLiteral("TK_SeriSenetF")))
        D_Taksit->SeriSenetAc = [] { anamenu::FormuAc(QStringLiteral("TK_SeriSenetF")); };
    else
        D_Taksit->SeriSenetAc = nullptr;
    // The button follows the callback just set, so it is enabled only where the note form is
    // registered.
    SenetBsm->setEnabled(bool(D_Taksit->SeriSenetAc));
    tarihYaz(DateISLEM, D_Taksit->IslemTarihi);
    TaksitKarti = this;
    TaksitPlanAcik = true;
    ComboKasaAktar(*DBComboKASA);
    ComboBankaAktar(*DBComboBANKA);
    // Cleared first so that a reopened card does not collect entries twice, and left empty when
    // foreign currency is switched off.
    DBComboDOVIZ->clear();
    if (finans::AyarAcik("DVZKUL")) ComboDovizAktar(*DBComboDOVIZ);
    ucSifir(UcSifir);
    D_Taksit->PlanAc();
    // Both the callback and the document it returns may be missing. In either case the card starts
    // on a new, empty plan.
    if (const TTaksitBelgesi* b = TaksitBelgesi ? TaksitBelgesi() : nullptr) {
        D_Taksit->BelgePlaniHazirla(*b);
        TkBirlestirBtn->setVisible(!b->Teklif);
    } else {
        D_Taksit->Taksit_Ds.append();
    }
    PlanGorunumu();
}

bool TK_TaksitF::kapanabilir() {
    // Asks about the plan record before anything is closed; a refusal leaves both sets open and
    // the card as it was.
    if (!KayitKapanisi(D_Taksit->Taksit_Ds)) return false;
    D_Taksit->TaksitDt_Ds.close();
    D_Taksit->Taksit_Ds.close();
    TaksitPlanAcik = false;
    if (TaksitKarti == this) TaksitKarti = nullptr;
    gosterildi_ = false;
    return true;
}

// The date boxes are not data-bound, so whatever uses the dates in D_Taksit has to call this
// first. PlanGorunumu carries the first instalment date the other way, from D_Taksit to its box.
void TK_TaksitF::tarihleriAl() {
    D_Taksit->IlkTaksitTarihi = tarih(DateILKTAKSIT);
    D_Taksit->IslemTarihi = tarih(DateISLEM);
}

void TK_TaksitF::Taksitlendir1Execute() { D_Taksit->DetayOlustur(); }

void TK_TaksitF::SenetBsmExecute() {
    TZtAdQuery& p = D_Taksit->Taksit_Ds;
    // Notes are made from a finished plan only: a plan still in edit is refused, and so is one
    // without instalment lines.
    if (p.active() && p.editing()) {
        finans::Bilgi(T("Öncellikle taksit kaydını tamamlayınız..."));
        return;
    }
    if (!D_Taksit->TaksitDt_Ds.active() || D_Taksit->TaksitDt_Ds.isEmpty()) {
        finans::Bilgi(T("Taksit hareketi tanımlanmamış. Lütfen kontrol ediniz..."));
        return;
    }
    tarihleriAl();
    // The first date is required only in apply mode, since its box is hidden otherwise and the
    // user could not fill it in.
    if (TaksitBelgeModu && !D_Taksit->IlkTaksitTarihi.isValid()) {
        finans::Bilgi(T("İlk Taksit Tarihini giriniz..."));
        DateILKTAKSIT->setFocus();
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_SeriSenetF"));
}

void TK_TaksitF::IQGrap2Click() {
    // The F8 key is not tied to the button, so it may arrive while the panel is hidden.
    if (!TaksitBelgeModu) return;
    tarihleriAl();
    // The card closes only when the plan has been applied; on failure it stays open with its
    // values for another try.
    if (D_Taksit->PlanUygula()) close();
}

// Plan names are typed in Turkish capitals.
bool TK_TaksitF::eventFilter(QObject* o, QEvent* e) {
    // The flag lets the replacement key press sent below pass through this filter untouched.
    if (o == PLAN_ADI && e->type() == QEvent::KeyPress && !buyukHarfYaziyor_) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString metin = k->text();
        // Only a single letter is converted. Digits, control keys and longer texts take the normal
        // way.
        if (metin.size() == 1 && metin[0].isLetter()) {
            const QString buyuk(TRBuyukHarf(metin[0]));
            // A letter that is already a capital needs no replacement: "A" goes straight on, "a"
            // is sent again as "A".
            if (buyuk != metin) {
                QKeyEvent yeni(QEvent::KeyPress, k->key(), k->modifiers(), buyuk, k->isAutoRepeat(), k->count());
                buyukHarfYaziyor_ = true;
                // sendEvent delivers before it returns and does not take ownership, so the event
                // may live on the stack.
                QApplication::sendEvent(PLAN_ADI, &yeni);
                buyukHarfYaziyor_ = false;
                // Swallows the original key press; otherwise the small letter would be typed after
                // the capital.
                return true;
            }
        }
    }
    return TKartF::eventFilter(o, e);
}

// ---- what the rules ask of the card

void TK_TaksitF::Odakla(int Sayfa, const QString& Alan) {
    // The tab is changed before the focus is set, because the wanted box may be on the other page.
    // A negative Sayfa leaves the tab alone.
    if (Sayfa >= 0) PageControl1->setCurrentIndex(Sayfa);
    // Maps the field names used by the rules to object names given in the constructor. If a
    // control is renamed there and not here, the search finds nothing and the focus silently stays
    // where it was.
    static const QHash<QString, const char*> kutu = {
        {"TAKSIT_ADI", "PLAN_ADI"},         {"TOPLAM", "DBEditTOPLAM"},     {"TPL_KUSURAT", "DBComboKUSURAT"},
        {"TAKSIT_ADEDI", "DBComboADET"},    {"TAKSIT_AY", "DBComboAY"},     {"TAKSIT_GUN", "DBComboGUN"},
        {"DVZBRM", "DBComboDOVIZ"},         {"TAKSIT_IS_TURU", "DBComboISTURU"}, {"KASA_ADI", "DBComboKASA"},
        {"PESINAT", "DBEditPESINAT"},       {"BANKA_ADI", "DBComboBANKA"},  {"ILK_TAKSIT", "DateILKTAKSIT"},
        {"ISLEM_TARIHI", "DateISLEM"}};
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(kutu.value(Alan, "")))) w->setFocus();
}

// Can be called at any time: with the set closed or empty, the tests on the plan's fields are
// skipped and the controls that depend on them are hidden.
void TK_TaksitF::PlanGorunumu() {
    TZtAdQuery& p = D_Taksit->Taksit_Ds;
    const bool acik = p.active() && !p.isEmpty();
    const bool alis = acik && finans::Metin(p, "TUTAR_TURU") == QLatin1String("0");
    DBCheckBRCLNDR->setText(alis ? T("Toplam tutarı alacaklandır") : T("Toplam tutarı borçlandır"));
    const QString kart = alis ? T("Kredi Kartı") : T("Slip");
    // Only the text of the entry changes, and only when it differs.
    if (DBComboISTURU->itemText(1) != kart) DBComboISTURU->setItemText(1, kart);
    // Renames a stored card payment to suit the side: a "Slip" plan switched to "Alış" becomes
    // "Kredi Kartı", while "Taksit" is left alone. Setting the value fires the field's handler and
    // enters this method again; that inner call finds the texts equal and goes no deeper. A record
    // not in edit is never changed.
    if (acik && p.editing() && kartTuru(finans::Metin(p, "TAKSIT_IS_TURU")) && finans::Metin(p, "TAKSIT_IS_TURU") != kart)
        finans::F(p, "TAKSIT_IS_TURU").setValue(kart);
    const bool banka = acik && kartTuru(finans::Metin(p, "TAKSIT_IS_TURU"));
    LabelBANKA->setVisible(banka);
    DBComboBANKA->setVisible(banka);
    // A down payment of 0 needs no cash desk; from any amount above it, the list and its label
    // appear.
    const bool kasa = acik && finans::F(p, "PESINAT").asFloat() > 0;
    LabelKASA->setVisible(kasa);
    DBComboKASA->setVisible(kasa);
    GroupBoxDOVIZ->setVisible(finans::AyarAcik("DVZKUL"));
    // The currency list sits inside GroupBoxDOVIZ, so it is seen only if the general setting is on
    // as well.
    DBComboDOVIZ->setVisible(acik && finans::Metin(p, "KPBDVZ") == QLatin1String("0"));
    tarihYaz(DateILKTAKSIT, D_Taksit->IlkTaksitTarihi);
}

// Neither label is bound to a field; they keep the last texts given here until the next call.
void TK_TaksitF::ToplamGoster(const QString& Toplam, const QString& Birim) {
    LabelTOPLAM->setText(Toplam);
    LabelBIRIM->setText(Birim);
}

// Visibility is asked relative to the card, so the answer does not turn false merely because the
// card itself is not on screen yet. The bank list below is asked in the same way.
bool TK_TaksitF::KasaGorunur() const { return DBComboKASA->isVisibleTo(const_cast<TK_TaksitF*>(this)); }
bool TK_TaksitF::BankaGorunur() const { return DBComboBANKA->isVisibleTo(const_cast<TK_TaksitF*>(this)); }
