/*
 * Presents one account's movements as a read-only list plus bound edit controls, and lets the user
 * mark instalment rows as paid. The constructor only builds and wires the controls; the first show
 * event runs FormShow, which decides on the account and passes through hesapSecildi to switch the
 * shared D_Cari sources on or off. After that TaksitObjAyarla re-reads the current record whenever
 * something changes and shows just the payment controls that fit it. While the card is open its
 * hooks are published through the global K_TaksitHrkF, and closing has to withdraw them and
 * re-enable the shared sources.
 */
#include "finance/forms/K_TaksitHrkU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/CariHrDoviz.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "finance/forms/K_TaksitU.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

namespace {

// Payment fields that are emptied when the "Ödedi" tick is removed. ODEDI is written separately,
// just before this list is walked.
const char* const kOdemeAlanlari[] = {"TAK_ODTRH", "TAK_ODTURU", "KASA_ADI", "BANKA_ADI", "SLIP_DETAY", "KKARTI_DETAY"};

} // namespace

// No account is chosen here: every control is bound to D_Cari's movement source, and the data is
// settled in FormShow. Lambdas may name members that are created further down, since they read
// them only when they run.
TK_TaksitHrkF::TK_TaksitHrkF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_TaksitHrkF"));
    resize(960, 560);
    db::DataSource* s = &D_Cari->CariHr_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cr.Kart Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    CrAc = eylem(this, "CrAc", "Cari Kartı", {}, [this] { CrAcExecute(); });
    Taksit = eylem(this, "Taksit", "Tk.Planı", QKeySequence(Qt::Key_F8), [this] { TaksitExecute(); });
    // The toolbar button exists only after the action has been added to the toolbar, so it is
    // looked up when the action runs and not captured here.
    MAkbuzYaz = eylem(this, "MAkbuzYaz", "Makbuz Yaz", {}, [arac, this] {
        if (auto* b = qobject_cast<QToolButton*>(arac->widgetForAction(MAkbuzYaz))) b->showMenu();
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Kur is left out of the toolbar loop below, so its key is the way to it from this card. Doviz
    // is still null at this point and is set before the action can run.
    Kur = eylem(this, "Kur", "Kur", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { Doviz->KurGoster(); });
    // Stays off until hesapSecildi confirms an account; makbuz tests this same state before it
    // does anything.
    MAkbuzYaz->setEnabled(false);
    for (QAction* a : {Bul, CrAc, Taksit, MAkbuzYaz, Kapat}) arac->addAction(a);
    // the receipt's drop-down; its keys work on the whole card
    Ozryaz = eylem(this, "Ozryaz", "Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { OzryazClick(); });
    OzrOnizle = eylem(this, "OzrOnizle", "Önizleme Yap", QKeySequence(Qt::Key_F4), [this] { OzrOnizleClick(); });
    OzrListe = eylem(this, "OzrListe", "Listeden Seç", {}, [this] { OzrListeClick(); });
    OzrAyarlar = eylem(this, "OzrAyarlar", "Ayarlar", {}, [this] { OzrListeClick(); });
    auto* makbuz = new QMenu(this);
    makbuz->setObjectName(QStringLiteral("MakbuzMenu"));
    makbuz->addActions({Ozryaz, OzrOnizle, OzrListe});
    makbuz->addSeparator();
    makbuz->addAction(OzrAyarlar);
    // widgetForAction finds a button only for an action already in the toolbar, so this must
    // follow the loop that adds them.
    if (auto* b = qobject_cast<QToolButton*>(arac->widgetForAction(MAkbuzYaz))) {
        b->setMenu(makbuz);
        b->setPopupMode(QToolButton::InstantPopup);
    }
    ana->addWidget(arac);
    ana->addWidget(KartBasligi(this, "Taksit Hareket Girişi"));
    auto* baslik = new QHBoxLayout;
    LabelCARIKODU = adli(new QLabel(this), "LabelCARIKODU");
    LabelUNVANI = adli(new QLabel(this), "LabelUNVANI");
    baslik->addWidget(LabelCARIKODU);
    baslik->addWidget(LabelUNVANI, 1);
    ana->addLayout(baslik);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    QWidget* liste = SayfaEkle(PageControl1, "TabListe", "Taksit Hareketleri");
    auto* lv = new QVBoxLayout(liste);
    DBGrid1 = adli(new TZTRXDBGrid(liste), "DBGrid1");
    // Rows are not typed into the grid. Changes go through the bound controls in the panel below
    // it and on the second tab.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(s);
    DBGrid1->SetColumns({{QStringLiteral("TARIHI"), T("İşlem Tarihi")},
                         {QStringLiteral("VADE"), T("Vadesi")},
                         {QStringLiteral("IS_TURU"), T("İşlem Türü")},
                         {QStringLiteral("EVRAKNO"), T("Evrak No")},
                         {QStringLiteral("TUTAR_TURU"), T("B/A")},
                         {QStringLiteral("TK_TUTAR"), T("İşl. Tutarı")},
                         {QStringLiteral("TUTAR"), T("Ödenen Miktar KPB")},
                         {QStringLiteral("DVZBRM"), T("Brm")},
                         {QStringLiteral("TK_DOVIZ"), T("Döviz")},
                         {QStringLiteral("OZEL_KOD"), T("Özel Kod")},
                         {QStringLiteral("ACIKLAMA"), T("Açıklama")},
                         {QStringLiteral("BLCHKODU"), T("Cr.Hr.Kodu")}});
    // the foreign columns carry the olive title that the currency rule hides
    for (const char* n : {"DVZBRM", "TK_DOVIZ"}) DBGrid1->FieldStyle(QString::fromLatin1(n)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    lv->addWidget(DBGrid1, 1);

    PanelTAKSIT = adli(new QWidget(liste), "PanelTAKSIT");
    auto* tp = new QHBoxLayout(PanelTAKSIT);
    tp->addWidget(new QLabel(T("Taksit Bilgileri"), PanelTAKSIT));
    DBCheckODEDI = bagla(new TsDBCheckBox(PanelTAKSIT), "DBCheckODEDI", s, "ODEDI");
    DBCheckODEDI->setText(T("Ödedi"));
    // The "1" and "0" texts are what TaksitObjAyarla and the click handler compare and write, so
    // all three places have to agree.
    DBCheckODEDI->ValueChecked = QStringLiteral("1");
    DBCheckODEDI->ValueUnchecked = QStringLiteral("0");
    DBComboISTURU = bagla(new TsDBComboBox(PanelTAKSIT), "DBComboISTURU", s, "TAK_ODTURU");
    DBComboISTURU->addItems({T("Evrak"), T("Nakit"), T("Slip"), T("Dekont")});
    DBDateODTRH = bagla(new TsDBDateEdit(PanelTAKSIT), "DBDateODTRH", s, "TAK_ODTRH");
    // The label and its list share one container, so that TaksitObjAyarla can show or hide the
    // pair with a single call. The bank box works the same way.
    GroupBoxKASA = adli(new QWidget(PanelTAKSIT), "GroupBoxKASA");
    auto* kb = new QHBoxLayout(GroupBoxKASA);
    kb->addWidget(new QLabel(T("Kasa Adı"), GroupBoxKASA));
    DBComboKASA = bagla(new TsDBComboBox(GroupBoxKASA), "DBComboKASA", s, "KASA_ADI");
    kb->addWidget(DBComboKASA);
    GroupBoxBANKA = adli(new QWidget(PanelTAKSIT), "GroupBoxBANKA");
    auto* bb = new QHBoxLayout(GroupBoxBANKA);
    bb->addWidget(new QLabel(T("Banka Adı"), GroupBoxBANKA));
    DBComboBANKA = bagla(new TsDBComboBox(GroupBoxBANKA), "DBComboBANKA", s, "BANKA_ADI");
    bb->addWidget(DBComboBANKA);
    // The two amount boxes stand behind one caption: TUTAR for the local amount, DOVIZ for the
    // foreign one. TaksitObjAyarla never shows both at once.
    RxDBODENEN = bagla(new TJvDBCalcEdit(PanelTAKSIT), "RxDBODENEN", s, "TUTAR");
    RxDBODENENDVZ = bagla(new TJvDBCalcEdit(PanelTAKSIT), "RxDBODENENDVZ", s, "DOVIZ");
    for (QWidget* w : std::initializer_list<QWidget*>{DBCheckODEDI, DBComboISTURU, DBDateODTRH, GroupBoxKASA,
                                                      GroupBoxBANKA})
        tp->addWidget(w);
    tp->addWidget(new QLabel(T("Ödenen Miktar"), PanelTAKSIT));
    tp->addWidget(RxDBODENEN);
    tp->addWidget(RxDBODENENDVZ);
    lv->addWidget(PanelTAKSIT);

    QWidget* satir = SayfaEkle(PageControl1, "TabSatir", "Taksit Hareket Bilgileri");
    auto* sf = new QFormLayout(satir);
    DBDateTARIHI = bagla(new TsDBDateEdit(satir), "DBDateTARIHI", s, "TARIHI");
    DBDateVADE = bagla(new TsDBDateEdit(satir), "DBDateVADE", s, "VADE");
    DBEditEVRAKNO = bagla(new TsDBEdit(satir), "DBEditEVRAKNO", s, "EVRAKNO");
    DBEditOZELKOD = bagla(new TsDBEdit(satir), "DBEditOZELKOD", s, "OZEL_KOD");
    DBComboBox1 = bagla(new TsDBComboBox(satir), "DBComboBox1", s, "IS_TURU");
    DBComboBox1->addItems({T("Evrak"), T("Fatura")});
    DBEditACIKLAMA = bagla(new TsDBEdit(satir), "DBEditACIKLAMA", s, "ACIKLAMA");
    DBRadioTUTARTURU = bagla(new TsDBRadioGroup(satir), "DBRadioTUTARTURU", s, "TUTAR_TURU");
    DBRadioTUTARTURU->setTitle(T("Tutar Türü"));
    DBRadioTUTARTURU->SetItems({T("Borç"), T("Alacak")});
    DBRadioTUTARTURU->Values = {QStringLiteral("1"), QStringLiteral("0")};
    RxDBTKTUTAR = bagla(new TJvDBCalcEdit(satir), "RxDBTKTUTAR", s, "TK_TUTAR");
    // The helper gets the foreign field's name and the local amount box, and supplies the matching
    // foreign box itself. The card's own steps are handed to it as the callbacks below, so the
    // helper needs no knowledge of this class.
    Doviz = new TCariHrDoviz(this, "TK_DOVIZ", RxDBTKTUTAR);
    Doviz->Cevir = [this] { KurlaCarp(); };
    Doviz->TarihIste = [this] {
        // The date box lives on the second tab, so that page has to come forward before the box
        // can take the focus.
        PageControl1->setCurrentIndex(1);
        DBDateTARIHI->setFocus();
    };
    // The helper learns from the global flag whether the card is open; FormShow raises it and
    // kapanabilir lowers it.
    Doviz->Acik = [] { return TaksitHrkAcik; };
    Doviz->RadyoSonrasi = [this] { TaksitObjAyarla(); };
    // RxDBTKDOVIZ is another name for the helper's box, not a second control. Its object name is
    // changed to match the member.
    RxDBTKDOVIZ = Doviz->RxDBDVZ;
    RxDBTKDOVIZ->setObjectName(QStringLiteral("RxDBTKDOVIZ"));
    sf->addRow(T("İşlem Tarihi"), DBDateTARIHI);
    sf->addRow(T("Vadesi"), DBDateVADE);
    sf->addRow(T("Evrak No"), DBEditEVRAKNO);
    sf->addRow(T("Özel Kod"), DBEditOZELKOD);
    sf->addRow(T("İşlem Türü"), DBComboBox1);
    sf->addRow(T("Açıklama"), DBEditACIKLAMA);
    sf->addRow(DBRadioTUTARTURU);
    sf->addRow(T("İşlem Tutarı"), RxDBTKTUTAR);
    sf->addRow(T("Cari Döviz"), Doviz->LabelCariDVZ);
    sf->addRow(Doviz->DBCheckDVZKUL);
    sf->addRow(Doviz->DBRadioGroup1);
    sf->addRow(Doviz->GroupBoxDOVIZ);
    ana->addWidget(PageControl1, 1);

    // unticking "Ödedi" empties the payment; "Nakit" takes the default cash desk
    connect(DBCheckODEDI, &QCheckBox::clicked, this, [this](bool odedi) {
        // The clicked signal comes from the user's action and not from a programmatic change of
        // the tick, so moving to an unpaid row cannot clear that row's payment fields.
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        if (h.editing()) {
            // The field is written here at once because TaksitObjAyarla, called at the end, reads
            // ODEDI from the record and not from the check box.
            finans::F(h, "ODEDI").setValue(odedi ? QStringLiteral("1") : QStringLiteral("0"));
            if (!odedi)
                for (const char* a : kOdemeAlanlari) finans::F(h, a).clear();
        }
        // Runs even when the row is not being edited, so the panel again matches what the record
        // holds.
        TaksitObjAyarla();
    });
    connect(DBComboISTURU, &QComboBox::activated, this, [this] {
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        if (h.editing()) {
            // The field must be set before TaksitObjAyarla runs, because that method puts the list
            // back to the record's text. With "Nakit" stored and "Slip" just picked, the pick
            // would otherwise jump back to "Nakit".
            finans::F(h, "TAK_ODTURU").setValue(DBComboISTURU->currentText());
            if (DBComboISTURU->currentText() == QLatin1String("Nakit"))
                finans::F(h, "KASA_ADI").setValue(finans::Ayar("KASA_ADI"));
        }
        TaksitObjAyarla();
    });
    // editingFinished fires on Enter or when the box loses focus, so the conversion does not run
    // on each keystroke. KurlaCarpAktif can switch it off altogether.
    for (TJvDBCalcEdit* e : {RxDBTKTUTAR, RxDBTKDOVIZ, RxDBODENEN, RxDBODENENDVZ})
        connect(e, &QLineEdit::editingFinished, this, sinirda([this] {
                    if (KurlaCarpAktif) KurlaCarp();
                }));
    tusfiltre::EnterIleGec(this, {DBDateTARIHI, DBDateVADE, DBEditEVRAKNO, DBEditOZELKOD, DBEditACIKLAMA, RxDBTKTUTAR,
                                  RxDBTKDOVIZ, DBDateODTRH, RxDBODENEN, RxDBODENENDVZ});
    // the payment's kind, cash desk and bank come from their lists only
    tusfiltre::TusAlmaz({DBComboISTURU, DBComboKASA, DBComboBANKA});
    tusfiltre::SadeceListe(this, {DBComboBox1, Doviz->DBComboDoviz});

    // The hooks are filled here but reach other code only once FormShow publishes kanca_. The
    // refresh hook does more than the method of the same name: it updates the currency controls
    // first and the instalment panel after them.
    kanca_.Form = this;
    kanca_.TaksitObjAyarla = [this] {
        CSDovizObjAyar();
        TaksitObjAyarla();
    };
    kanca_.OzrOnizle = [this] { OzrOnizleClick(); };
    KartKisayollari(this, D_Cari->CariHr_Ds);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Repeats the release done in kapanabilir for a card that is destroyed without being closed. The
// shared pointer and the open flag are touched only if this card still holds them, and D_Cari is
// tested because it may already be gone.
TK_TaksitHrkF::~TK_TaksitHrkF() {
    DBGrid1->SetDataSource(nullptr);
    if (::K_TaksitHrkF == &kanca_) ::K_TaksitHrkF = nullptr;
    if (gosterildi_) TaksitHrkAcik = false;
    if (D_Cari) {
        D_Cari->Cari_S.enabled = true;
        D_Cari->CariHr_S.enabled = true;
    }
}

// A window can receive several show events during one opening, so FormShow runs only on the first.
// kapanabilir resets the mark, and the next opening starts afresh.
void TK_TaksitHrkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    FormShow();
}

void TK_TaksitHrkF::FormShow() {
    baslikAl(this);
    TaksitHrkAcik = true;
    ::K_TaksitHrkF = &kanca_;
    FormZinciriKapat = false;
    PageControl1->setCurrentIndex(0);
    // Without the permission the action is hidden, and CrAcExecute tests that visibility as well.
    CrAc->setVisible(anamenu::ModulYetkisi(QStringLiteral("CARI_GOR")));
    // Both lists are refilled at each opening, not in the constructor, so a card that is reused
    // does not keep old entries.
    ComboKasaAktar(*DBComboKASA);
    ComboBankaAktar(*DBComboBANKA);
    Doviz->Hazirla();
    TZtGenelCmp::JvCalcHassAyarla({RxDBTKTUTAR, RxDBODENEN}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBTKDOVIZ, RxDBODENENDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // the instalment list or the movement report hands over the account and the row to stand on
    TZtAdQuery& c = D_Cari->Cari_Ds;
    // hedefli means a caller has named the account and row to show; karttan means an account was
    // already chosen elsewhere. Both can hold together, and then the named account wins. A target
    // code of 0 means none was given.
    const bool hedefli = TaksitListesiAcik || CariHarRapAcik;
    const bool karttan = CariKartAcik || CariHrCariSecili;
    const QString sql = QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1");
    if (hedefli && HedefCariBlKodu != 0)
        finans::Ac(c, sql, {qint64(HedefCariBlKodu)});
    else if (karttan && c.active() && !c.isEmpty())
        finans::Ac(c, sql, {finans::F(c, "BLCRKODU").value()});
    // An account row merely left behind in Cari_Ds does not count as chosen; one of the karttan
    // flags must be up too.
    const bool secili = karttan && c.active() && !c.isEmpty();
    hesapSecildi(secili);
    // The row is looked up only after hesapSecildi has enabled the sources. A code of 0 leaves the
    // position as it is.
    if (secili && hedefli && HedefCariHrBlKodu != 0 && D_Cari->CariHr_Ds.active())
        D_Cari->CariHr_Ds.locate(QStringLiteral("BLCHKODU"), qint64(HedefCariHrBlKodu));
}

// Every change of account ends here. The sources are switched first because basligiYaz and
// TaksitObjAyarla test their enabled state to decide whether there is anything to show; called
// earlier, they would still follow the previous account.
void TK_TaksitHrkF::hesapSecildi(bool Secili) {
    D_Cari->Cari_S.enabled = Secili;
    D_Cari->CariHr_S.enabled = Secili;
    Taksit->setEnabled(Secili);
    CSDovizObjAyar();
    MAkbuzYaz->setEnabled(Secili);
    // Two of the drop-down actions have keys of their own, so disabling the toolbar entry alone
    // would leave F4 and Ctrl+F4 working without an account.
    for (QAction* a : {Ozryaz, OzrOnizle, OzrListe, OzrAyarlar}) a->setEnabled(Secili);
    basligiYaz();
    TaksitObjAyarla();
}

// The two labels are plain, not data-bound, so this has to be called after each change of account.
// Without a chosen account they are emptied.
void TK_TaksitHrkF::basligiYaz() {
    TZtAdQuery& c = D_Cari->Cari_Ds;
    const bool var = D_Cari->Cari_S.enabled && c.active() && !c.isEmpty();
    LabelCARIKODU->setText(var ? finans::Metin(c, "CARIKODU") : QString());
    LabelUNVANI->setText(var ? finans::Metin(c, "UNVANI") : QString());
}

void TK_TaksitHrkF::BulExecute() {
    // Choosing another account while a movement is still being edited is refused, so the user has
    // to post or cancel that row first.
    if (D_Cari->CariHr_Ds.active() && D_Cari->CariHr_Ds.editing()) {
        finans::Kutu(T("Lütfen cari hareket kaydını tamamlayınız"), "Dikkat", finans::mbBilgi);
        return;
    }
    // The search form is a callback that need not be registered, hence the test before the call.
    if (!liste::secimler().CariAra) {
        finans::Bilgi(T("Cari arama formu bu kurulumda bulunmuyor."));
        return;
    }
    const liste::Secim secim = liste::secimler().CariAra({});
    // A negative key means nothing was picked, and the present account stays.
    if (secim.Anahtar < 0) return;
    finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {secim.Anahtar});
    // If the key finds no record, the card goes back to its state without an account. Taksit is
    // then disabled and the plan card below is not opened.
    hesapSecildi(!D_Cari->Cari_Ds.isEmpty());
    if (Taksit->isEnabled()) TaksitExecute();
}

// The account card: back down the chain when the card lies beneath, else
// opened over this one; on return the row may take the account's values.
void TK_TaksitHrkF::CrAcExecute() {
    TZtAdQuery& c = D_Cari->Cari_Ds;
    if (!CrAc->isVisible() || !D_Cari->Cari_S.enabled || !c.active() || c.isEmpty()) return;
    TZtAdQuery& h = D_Cari->CariHr_Ds;
    if (h.active() && h.editing()) {
        finans::Kutu(T("Lütfen Taksit hareket kaydını tamamlayınız"), "Dikkat", finans::mbBilgi);
        return;
    }
    // The callback selects the account again on the way back. A false result ends the method
    // before the row is touched.
    if (!CariKartinaGec(this, h, [this] { hesapSecildi(true); })) return;
    PageControl1->setCurrentIndex(1);
    if (h.active() && finans::Metin(h, "FATCARI") != QLatin1String("1")) DBEditEVRAKNO->setFocus();
    basligiYaz();
    // The question comes up only when there is a row to fill, and any answer but yes leaves the
    // row unchanged.
    if (!h.active() || h.isEmpty() || !ZtGenel1 || ZtGenel1->MesajYESNO(T("Yeni değerler aktarılsın mı?")) != mrYes) {
        TaksitObjAyarla();
        return;
    }
    // The row is put into edit but not posted, so the user can still look over the copied values
    // and save or cancel them.
    if (!h.editing()) h.edit();
    // The two name fields are joined with one blank: "ADA" and "KAYA" become "ADA KAYA".
    finans::F(h, "ADSOYAD").setValue(finans::Metin(c, "ADI") + QLatin1Char(' ') + finans::Metin(c, "SOYADI"));
    for (const char* n : {"UNVANI", "GRUBU", "CARIKODU", "OZEL_KOD"}) finans::F(h, n).setValue(finans::F(c, n).value());
    TaksitObjAyarla();
}

void TK_TaksitHrkF::TaksitExecute() {
    if (!Taksit->isEnabled()) return;
    // The destructor lowers the flag however this method is left, so the plan card cannot later
    // open in apply mode by accident.
    struct Bayrak {
        ~Bayrak() { TaksitBelgeModu = false; }
    } bayrak;
    // Must be up before the card opens, because TK_TaksitF::FormShow reads it to decide whether
    // the panel with the dates and apply buttons is shown.
    TaksitBelgeModu = true;
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_TaksitF>(), w);
    // the movements the plan wrote
    finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"),
               {finans::F(D_Cari->Cari_Ds, "BLCRKODU").value()});
    TaksitObjAyarla();
}

void TK_TaksitHrkF::CSDovizObjAyar() {
    Doviz->ObjAyar();
    // Only state 3 hides the foreign columns; every other state shows them again, so the grid
    // recovers when the account changes.
    if (D_Cari->HareketDovizDurumu() == 3) DovizKolonGizle(*DBGrid1);
    else DovizKolonGoster(*DBGrid1);
}

// Runs with the guard down, only on a row in edit or insert (TaksitKurlaCarp).
void TK_TaksitHrkF::KurlaCarp() {
    if (!isVisible()) return;
    D_Cari->TaksitKurlaCarp();
}

// Decides from the stored record, never from what the controls show, so callers must write their
// field values first. Without an enabled source, an open set and a row marked TAKSIT "1", the
// whole panel disappears.
void TK_TaksitHrkF::TaksitObjAyarla() {
    TZtAdQuery& h = D_Cari->CariHr_Ds;
    const bool satir = D_Cari->CariHr_S.enabled && h.active() && !h.isEmpty();
    const bool taksit = satir && finans::Metin(h, "TAKSIT") == QLatin1String("1");
    PanelTAKSIT->setVisible(taksit);
    // The inner controls may keep their old state here, since their hidden parent covers them and
    // the next instalment row sets each one again.
    if (!taksit) return;
    const bool odendi = finans::Metin(h, "ODEDI") == QLatin1String("1");
    const QString tur = finans::Metin(h, "TAK_ODTURU");
    // the row was shown before its side renamed the third kind
    if (DBComboISTURU->currentText() != tur) DBComboISTURU->setCurrentIndex(DBComboISTURU->findText(tur));
    DBComboISTURU->setVisible(odendi);
    DBDateODTRH->setVisible(odendi);
    // A paid "Nakit" row shows the cash desk and no bank, a paid "Dekont" row the bank and no cash
    // desk, and a paid "Evrak" row neither. An unpaid row shows none of them.
    GroupBoxKASA->setVisible(odendi && tur == QLatin1String("Nakit"));
    GroupBoxBANKA->setVisible(odendi && (tur == T("Slip") || tur == T("Kredi Kartı") || tur == T("Dekont")));
    // The foreign amount is used only if the row is in foreign currency (KPBDVZ "0") and both the
    // general setting and the account allow it. If one of the three fails, the local amount box is
    // shown.
    const bool dvz = finans::Metin(h, "KPBDVZ") == QLatin1String("0") && finans::AyarAcik("DVZKUL") &&
                     finans::Metin(D_Cari->Cari_Ds, "DVZKUL") == QLatin1String("1");
    RxDBODENEN->setVisible(odendi && !dvz);
    RxDBODENENDVZ->setVisible(odendi && dvz);
}

// Oge is passed on to raporYazdir: 0 for "Yazdır", 1 for "Önizleme Yap", 2 for "Listeden Seç".
// "Ayarlar" also arrives as 2.
void TK_TaksitHrkF::makbuz(int Oge) {
    // The preview hook can call in without going through an action, so the enabled state has to be
    // tested here too.
    if (!MAkbuzYaz->isEnabled()) return;
    if (D_Cari->CariHr_Ds.active() && D_Cari->CariHr_Ds.editing()) {
        finans::Bilgi(T("Öncelikle hareket kaydınızı tamamlamalısınız"));
        return;
    }
    // The layout file is derived from the form's object name, so renaming the object in the
    // constructor would also change which file is looked up.
    finansform::raporYazdir(ozelrapor::OzrDosyasi(objectName()), QStringLiteral("taksitmakbuz.ini"),
                            QStringLiteral("DefDizayn/taksitmakbuz.zrp"), Oge);
}

void TK_TaksitHrkF::OzryazClick() { makbuz(0); }
void TK_TaksitHrkF::OzrOnizleClick() { makbuz(1); }
void TK_TaksitHrkF::OzrListeClick() { makbuz(2); }

// If KayitKapanisi refuses, nothing has been released yet and the card stays usable. Otherwise the
// hooks are withdrawn before the movements are closed, so nothing set off by the close can reach
// this card through them.
bool TK_TaksitHrkF::kapanabilir() {
    if (D_Cari->CariHr_Ds.active() && !KayitKapanisi(D_Cari->CariHr_Ds)) return false;
    TaksitHrkAcik = false;
    if (::K_TaksitHrkF == &kanca_) ::K_TaksitHrkF = nullptr;
    D_Cari->CariHr_Ds.close();
    // Other forms use the same two sources, so they must not stay disabled after a visit without
    // an account.
    D_Cari->Cari_S.enabled = true;
    D_Cari->CariHr_S.enabled = true;
    gosterildi_ = false;
    return true;
}
