/*
 * Builds and runs the card for cheques and notes held or given as security, plus a small dialog
 * that records a payment against one of them. The card reuses the inherited controls and fits them
 * on each show to the kind code in CekSenTuru: title, image, state list and visible boxes. Its
 * fields work on the module's CekSen_Ds, which the state, currency and party handlers read and
 * write as well, so D_CekSen must exist before the card is built. The payment dialog works on the
 * row current in CekSen_Ara_Ds instead, and posts one movement through D_Cari's datasets.
 */
#include "finance/forms/K_TemCekSenU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "finance/D_CekSen.h"
#include "finance/FinansKur.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

namespace {

TZtAdQuery& cs() { return D_CekSen->CekSen_Ds; }

// One row per guarantee kind: kod is compared with CekSenTuru, baslik and resim go to the form
// header, and durumlar fills the state combo in the order given here.
struct TeminatTuru {
    const char* kod;
    const char* baslik;
    int resim;
    const char* durumlar[2];
};
const TeminatTuru kTurler[] = {{"MTC", "Alınan Teminat Çekleri", 179, {"Portföy", "İade Edildi"}},
                               {"MTS", "Alınan Teminat Senetleri", 181, {"Portföy", "İade Edildi"}},
                               {"KTC", "Verilen Teminat Çekleri", 180, {"Teminatta", "Geri Alındı"}},
                               {"KTS", "Verilen Teminat Senetleri", 182, {"Teminatta", "Geri Alındı"}}};

// Returns a pointer into the static table, so the caller must not free it. An unknown or empty
// code gives nullptr, and formShow then leaves title, image and state list unfilled.
const TeminatTuru* tur(const QString& Kod) {
    for (const TeminatTuru& t : kTurler)
        if (Kod == QLatin1String(t.kod)) return &t;
    return nullptr;
}

// The side is read from the stored EVRAK_TURU text, not from CekSenTuru. An empty text belongs to
// neither side, so with no open record both tests fail and the groups depending on them stay
// hidden.
bool verilen(const QString& EvrakTuru) { return EvrakTuru.contains(QStringLiteral("Verilen")); }
bool alinan(const QString& EvrakTuru) { return EvrakTuru.contains(QString::fromUtf8("Alınan")); }

// The party box of the guarantee: the account key, code, title and names,
// without the document link of the cheque card, and its "Cari Bul" button.
QPushButton* tarafKutusu(QGroupBox* Kutu, db::DataSource* s, const char* Onek, const char* Dugme) {
    // The box must already carry a form layout, because f is used below without a test.
    auto* f = qobject_cast<QFormLayout*>(Kutu->layout());
    if (QWidget* bag = Kutu->findChild<QWidget*>(QStringLiteral("DBText%1_EVRAKNO").arg(QLatin1String(Onek))))
        f->setRowVisible(bag, false);
    // Both boxes bind their key label to the same BLCRKODU field: a guarantee has one account,
    // whichever box is on show. Only the object name differs, by Onek, for example
    // DBTextGL_BLCRKODU.
    auto* kod = bagla(new TsDBText(Kutu), (QByteArray("DBText") + Onek + "BLCRKODU").constData(), s, "BLCRKODU");
    f->insertRow(0, T("Bl.Cr.Kodu"), kod);
    auto* b = adli(new QPushButton(T("Cari Bul"), Kutu), Dugme);
    // Without this, Enter in a field of the dialog could press the search button.
    b->setAutoDefault(false);
    f->addRow(b);
    return b;
}

} // namespace

// Runs after the cheque card's constructor, which must have created the group boxes and the
// navigator used here.
TK_TemCekSenF::TK_TemCekSenF(QWidget* owner) : TK_CekSenF(owner) {
    setObjectName(QStringLiteral("K_TemCekSenF"));
    K_TemCekSenF = this;
    db::DataSource* s = &D_CekSen->CekSen_S;
    BtnGLCariBul = tarafKutusu(GroupBoxGL, s, "GL_", "BtnGLCariBul");
    BtnGDCariBul = tarafKutusu(GroupBoxGD, s, "GD_", "BtnGDCariBul");
    connect(BtnGLCariBul, &QPushButton::clicked, this, sinirda([this] { CariBul(true); }));
    connect(BtnGDCariBul, &QPushButton::clicked, this, sinirda([this] { CariBul(false); }));
    DBNavigator1->SetVisibleButtons({nbInsert, nbDelete, nbPost, nbCancel});
    // no three-zeros key on this card
    removeAction(UcSifir);
    // Removing the action from the card takes away its shortcut; disabling it also stops any
    // button or menu that still holds it.
    UcSifir->setEnabled(false);
    DBRGKPBDVZ->setEnabled(true);
    // The handler looks at the KPBDVZ field and not at the radio's index, so the amount boxes
    // follow the record.
    connect(DBRGKPBDVZ, &TsDBRadioGroup::IndexDegisti, this, sinirda([this] { DovizOBJAyar(); }));
}

// The two globals are cleared only while they still point here, so destroying an old card can't
// unregister a newer one.
TK_TemCekSenF::~TK_TemCekSenF() {
    if (TemCekSenKarti == this) TemCekSenKarti = nullptr;
    if (K_TemCekSenF == this) K_TemCekSenF = nullptr;
    // the cheque card's open flags are not this card's
    gosterildi_ = false;
}

void TK_TemCekSenF::formShow() {
    // 1.
    baslikAl(this);
    // Registers the card as the one the cheque module talks to; kapanabilir takes it back once
    // closing is agreed.
    TemCekSenKarti = this;
    ComboBankaAktar(*DBComboBANKA);
    ComboKasaAktar(*DBComboKASA);
    // The states are appended further down, so a second show without this clear would list them
    // twice.
    DBComboEVRDRM->clear();
    // 2. from the menu the card starts empty; the list has prepared its row
    if (!TemCekSenListesi) finans::Ac(cs(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU IS NULL"));
    // 3.
    IlkSayfa();
    if (DovizKullan()) ComboDovizAktar(*DBComboDOVIZ);
    // 4. title, image, states and boxes by the kind
    const QString kod = CekSenTuru;
    if (const TeminatTuru* t = tur(kod)) {
        ZTFormHeader1->SetTitle(T(t->baslik));
        ZTFormHeader1->SetImageIndex(t->resim);
        for (const char* d : t->durumlar) DBComboEVRDRM->addItem(T(d));
    }
    // Each box is hidden by naming the kinds that don't use it, so an unknown code leaves them all
    // visible. For KTC the second tab, GroupBoxGL and GroupBoxCIRO go while GroupBoxGD stays; for
    // MTS only GroupBoxGD goes.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), kod != QLatin1String("KTC"));
    GroupBoxGL->setVisible(kod != QLatin1String("KTC") && kod != QLatin1String("KTS"));
    GroupBoxGD->setVisible(kod != QLatin1String("MTC") && kod != QLatin1String("MTS"));
    GroupBoxCIRO->setVisible(kod != QLatin1String("KTC") && kod != QLatin1String("KTS"));
    GroupBoxOK->setVisible(kod != QLatin1String("KTS"));
    GroupBoxKEF->setVisible(kod != QLatin1String("MTC"));
    // Codes ending in S are the notes, which show a court place where cheques show the place of
    // drawing.
    LabelKESIDE->setText(kod.endsWith(QLatin1Char('S')) ? T("Mahkeme Yeri") : T("Keşide Yeri"));
    // Done after the lists and states have been refilled, and before the state handler at the end
    // reads the combo's text.
    for (TsDBComboBox* c : {DBComboEVRDRM, DBComboKASA, DBComboBANKA, DBComboDOVIZ}) c->FDataLink.reset();
    // 5.
    DovizOBJAyar();
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // 6. the bank card only with the bank right
    SpeedButton1->setVisible(anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
    SpeedButton1->setEnabled(anamenu::Kayitli(QStringLiteral("TK_BankaF")));
    // 7.
    DBComboEVRDRMChange();
}

// With the module already gone there is no record to settle, so closing is allowed. If
// KayitKapanisi refuses, the card stays registered and open; it is unregistered only after the
// record is settled.
bool TK_TemCekSenF::kapanabilir() {
    if (!D_CekSen) return true;
    if (!KayitKapanisi(cs())) return false;
    if (TemCekSenKarti == this) TemCekSenKarti = nullptr;
    gosterildi_ = false;
    return true;
}

// isHidden reports the group's own hide flag. isVisible would also be false whenever the tab page
// or the whole card isn't on screen, and would give the module a wrong answer.
bool TK_TemCekSenF::KasaGrubuGorunur() const { return !GroupKASA->isHidden(); }

bool TK_TemCekSenF::BankaGrubuGorunur() const { return !GroupBoxBANKA1->isHidden(); }

void TK_TemCekSenF::CariOdakla() {
    // The page is switched first because a button on a hidden page can't take the focus at once.
    PageControl1->setCurrentWidget(TabSheet1);
    (GroupBoxGL->isHidden() ? BtnGDCariBul : BtnGLCariBul)->setFocus();
}

// Entering a paid or collected state proposes the default cash desk from the settings, but only
// when the record is already being edited, so merely showing a row never changes it. The group
// visibility is refreshed in either case.
void TK_TemCekSenF::DBComboEVRDRMChange() {
    TZtAdQuery& d = cs();
    if (!d.active()) return;
    const QString evrak = Metin(d, "EVRAK_TURU"), durum = DBComboEVRDRM->currentText();
    if (d.editing() && ((verilen(evrak) && durum == T("Ödendi")) || (alinan(evrak) && durum == T("Tahsil Edildi"))))
        F(d, "KASA_ADI").setValue(finans::Ayar("KASA_ADI"));
    ObjAyarla();
}

// Bank and cash groups depend on side and state together: a state text belonging to the other side
// shows neither group.
void TK_TemCekSenF::ObjAyarla() {
    const QString evrak = cs().active() ? Metin(cs(), "EVRAK_TURU") : QString();
    const QString durum = DBComboEVRDRM->currentText();
    GroupBoxBANKA1->setVisible((verilen(evrak) && durum == T("Banka İşlemli")) ||
                               (alinan(evrak) && durum == T("Bankada")));
    GroupKASA->setVisible((verilen(evrak) && durum == T("Ödendi")) || (alinan(evrak) && durum == T("Tahsil Edildi")));
}

// KPBDVZ "0" means foreign money: the foreign box is then shown and enabled while the local box
// stays visible but locked. Any other value, or no open record, gives the local layout. With
// foreign money switched off, the radio disappears too.
void TK_TemCekSenF::DovizOBJAyar() {
    if (!DovizKullan()) {
        DBRGKPBDVZ->setVisible(false);
        GroupBoxDVZ->setVisible(false);
        GroupBoxKPB->setEnabled(true);
        return;
    }
    DBRGKPBDVZ->setVisible(true);
    const bool doviz = cs().active() && Metin(cs(), "KPBDVZ") == QLatin1String("0");
    GroupBoxDVZ->setVisible(doviz);
    GroupBoxDVZ->setEnabled(doviz);
    GroupBoxKPB->setEnabled(!doviz);
}

void TK_TemCekSenF::CariBul(bool Gelen) {
    if (!liste::secimler().CariAra) {
        finans::Bilgi(T("Cari arama formu bu kurulumda bulunmuyor."));
        return;
    }
    const liste::Secim secim = liste::secimler().CariAra({});
    // A key of -1 means nothing was chosen, and the record stays untouched.
    if (secim.Anahtar == -1) return;
    TZtAdQuery& cari = D_Cari->Cari_Ds;
    finans::Ac(cari, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {secim.Anahtar});
    if (cari.isEmpty()) return;
    TZtAdQuery& d = cs();
    // The edit starts only after an account has been found. The values are left unposted, so the
    // user can still cancel them.
    if (!d.editing()) d.edit();
    F(d, "BLCRKODU").setValue(F(cari, "BLCRKODU").value());
    const QString onek = Gelen ? QStringLiteral("GL_") : QStringLiteral("GD_");
    for (const char* a : {"CRKODU", "UNVANI", "ADI", "SOYADI"}) {
        // The account table calls its code CARIKODU while the guarantee row has CRKODU; the other
        // three names match. With Gelen true, GL_CRKODU takes CARIKODU and GL_UNVANI takes UNVANI.
        const QString kaynak = qstrcmp(a, "CRKODU") == 0 ? QStringLiteral("CARIKODU") : QString::fromLatin1(a);
        finans::MetinYaz(d.fieldByName(onek + QString::fromLatin1(a)), cari.fieldByName(kaynak).asString());
    }
}

// ---- quick payment

TK_TeminatOdemeF::TK_TeminatOdemeF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_TeminatOdemeF"));
    setWindowTitle(T("Hızlı Ödeme"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(KartBasligi(this, "Hızlı Ödeme"));
    auto* f = new QFormLayout;
    RxCalcTUTAR = adli(new TJvCalcEdit(this), "RxCalcTUTAR");
    TZtGenelCmp::JvCalcHassAyarla({RxCalcTUTAR}, KpbHassasiyeti, KpbDisplayFormat);
    LabelDVZBRM = adli(new QLabel(this), "LabelDVZBRM");
    auto* tutar = new QHBoxLayout;
    tutar->addWidget(RxCalcTUTAR, 1);
    tutar->addWidget(LabelDVZBRM);
    f->addRow(T("Ödeme Tutarı"), tutar);
    EditACIKLAMA = adli(new QLineEdit(this), "EditACIKLAMA");
    f->addRow(T("Açıklama"), EditACIKLAMA);
    DateODEME = tarihKutusu(this, "DateODEME");
    tarihYaz(DateODEME, finans::Bugun());
    f->addRow(T("Ödeme Tarihi"), DateODEME);
    ana->addLayout(f);
    auto* d = new QHBoxLayout;
    BtnKaydet = adli(new QPushButton(T("Kaydet"), this), "BtnKaydet");
    BtnIptal = adli(new QPushButton(T("İptal"), this), "BtnIptal");
    for (QPushButton* b : {BtnKaydet, BtnIptal}) {
        b->setAutoDefault(false);
        d->addWidget(b);
    }
    ana->addLayout(d);
    // Shows the guarantee's currency beside the amount; without an open list the label stays
    // empty.
    if (D_CekSen && D_CekSen->CekSen_Ara_Ds.active())
        LabelDVZBRM->setText(Metin(D_CekSen->CekSen_Ara_Ds, "DVZBRM"));
    tusfiltre::EnterIleGec(this, {RxCalcTUTAR, EditACIKLAMA, DateODEME});
    // The dialog is accepted only when Kaydet returns true, so a failed check or an exception
    // leaves it open with its entries.
    connect(BtnKaydet, &QPushButton::clicked, this, sinirda([this] {
                if (Kaydet()) accept();
            }));
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Both checks come before any dataset is touched, so returning false leaves nothing to undo.
bool TK_TeminatOdemeF::Kaydet() {
    // 1.
    const QDate tarih = finansform::tarih(DateODEME);
    if (!tarih.isValid()) {
        finans::Bilgi(T("Ödeme Tarihini girmelisiniz..."));
        DateODEME->setFocus();
        return false;
    }
    const double tutar = RxCalcTUTAR->Value();
    // Written as a negated comparison, so zero, negative amounts and NaN are all refused.
    if (!(tutar > 0)) {
        finans::Bilgi(T("Ödeme Tutarını girmelisiniz..."));
        RxCalcTUTAR->setFocus();
        return false;
    }
    TZtAdQuery& g = D_CekSen->CekSen_Ara_Ds;
    // 2.
    finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {finans::Kod(g, "BLCRKODU")});
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    if (!hr.active()) hr.open();
    hr.insert();
    try {
        // 3.
        F(hr, "TARIHI").setValue(tarih);
        F(hr, "VADE").setValue(tarih);
        F(hr, "TUTAR_TURU").setValue(QStringLiteral("0"));
        finans::MetinYaz(F(hr, "ACIKLAMA"), EditACIKLAMA->text());
        // 4. a foreign guarantee is paid in its money at the payment date's rate
        if (Metin(g, "KPBDVZ") != QLatin1String("1")) {
            // The helpers at the end of this branch get no arguments, so the date, currency and
            // DOVIZ must be in the row before they run. The local branch writes TUTAR directly and
            // needs no rate.
            F(hr, "KPBDVZ").setValue(F(g, "KPBDVZ").value());
            F(hr, "DVZKUL").setValue(QStringLiteral("1"));
            F(hr, "DVZBRM").setValue(F(g, "DVZBRM").value());
            F(hr, "DOVIZ").setValue(tutar);
            D_Cari->KurAktar();
            D_Cari->KurlaCarp();
        } else {
            F(hr, "DVZKUL").setValue(QStringLiteral("0"));
            F(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            F(hr, "DVZBRM").clear();
            F(hr, "TUTAR").setValue(tutar);
        }
        // 5.
        F(hr, "DVZ_HSISLE").setValue(QStringLiteral("0"));
        F(hr, "IS_TURU").setValue(QStringLiteral("Nakit"));
        finans::MetinYaz(F(hr, "KASA_ADI"), finans::Ayar("KASA_ADI"));
        // Ties the movement to the guarantee by its own key, BLCSKODU, and not by the account key.
        F(hr, "TEMINAT_BLKODU").setValue(F(g, "BLCSKODU").value());
        hr.post();
    } catch (...) {
        // the rules' refusal keeps the dialog and its values
        if (hr.editing()) hr.cancel();
        throw;
    }
    // 6.
    D_Cari->Cari_Ds.close();
    hr.close();
    finans::Bilgi(T("Ödeme işlemi tamamlandı..."));
    return true;
}
