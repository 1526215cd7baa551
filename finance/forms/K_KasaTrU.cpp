/*
 * Moves an amount from one cash desk to another, in local money or in a currency at the rates of
 * the chosen date. Ticking the currency box runs TrDovizObjAyar, which settles the amount that can
 * be typed, then KurAktar, which fetches rates into Alis and Satis, then KurlaCarp, which works
 * out the other amount from them. serbest_ is false while the code itself writes the amounts, so
 * that ValueChanged does not start another conversion. BitBtn1Click checks the input, has yaz
 * write the two linked rows, and readies the form for another transfer.
 */
#include "finance/forms/K_KasaTrU.h"

#include "company/BelgeAktarimi.h"
#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Kasa.h"
#include "finance/FinansKur.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::T;

// True from formShow until done or the destructor clears it.
bool KasaTrFAcik = false;

namespace {

// Refused with the message, the control focused.
bool ret(const char* mesaj, QWidget* odak) {
    finans::Kutu(T(mesaj), "Dikkat", finans::mbBilgi);
    if (odak) odak->setFocus();
    return false;
}

} // namespace

TK_KasaTrF::TK_KasaTrF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_KasaTrF"));
    resize(560, 420);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    SpeedKapat = eylem(this, "SpeedKapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { reject(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] { ucSifirUygula(); });
    arac->addAction(SpeedKapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Kasa Transferi");
    ana->addWidget(ZTFormHeader1);
    GroupBox1 = adli(new QGroupBox(T(" Transfer Bilgileri "), this), "GroupBox1");
    ana->addWidget(GroupBox1, 1);
    auto* form = new QFormLayout(GroupBox1);
    RxDateEdit1 = tarihKutusu(GroupBox1, "RxDateEdit1");
    ComboKAYNAK = adli(new QComboBox(GroupBox1), "ComboKAYNAK");
    ComboHEDEF = adli(new QComboBox(GroupBox1), "ComboHEDEF");
    EditEVRAKNO = adli(new QLineEdit(GroupBox1), "EditEVRAKNO");
    EditOZELKOD = adli(new QLineEdit(GroupBox1), "EditOZELKOD");
    EditACIKLAMA = adli(new QLineEdit(GroupBox1), "EditACIKLAMA");
    form->addRow(T("İşlem Tarihi"), RxDateEdit1);
    form->addRow(T("Kaynak Kasa"), ComboKAYNAK);
    form->addRow(T("Hedef Kasa"), ComboHEDEF);
    form->addRow(T("Evrak No"), EditEVRAKNO);
    form->addRow(T("Özel Kodu"), EditOZELKOD);
    form->addRow(T("Açıklama"), EditACIKLAMA);
    auto* tutar = adli(new QGroupBox(T(" İşlem Tutarı "), GroupBox1), "GroupBoxTUTAR");
    RxCalcKPB = adli(new TJvCalcEdit(tutar), "RxCalcKPB");
    LabelParaSimge = adli(new QLabel(tutar), "LabelParaSimge");
    auto* tl = new QHBoxLayout(tutar);
    tl->addWidget(RxCalcKPB, 1);
    tl->addWidget(LabelParaSimge);
    form->addRow(tutar);
    CheckDOVIZ = adli(new QCheckBox(T("Döviz işlemi"), GroupBox1), "CheckDOVIZ");
    form->addRow(CheckDOVIZ);
    RKPBDVZ = adli(new QGroupBox(GroupBox1), "RKPBDVZ");
    kpbDvz_ = new QButtonGroup(RKPBDVZ);
    auto* rl = new QHBoxLayout(RKPBDVZ);
    int i = 0;
    // The ids follow the order of this list, KPB 0 and Döviz 1, and KpbDvz() returns them;
    // reordering the captions would swap the direction of the conversion.
    for (const char* b : {"KPB", "Döviz"}) {
        auto* r = new QRadioButton(T(b), RKPBDVZ);
        kpbDvz_->addButton(r, i++);
        rl->addWidget(r);
    }
    kpbDvz_->button(0)->setChecked(true);
    form->addRow(RKPBDVZ);
    GroupBoxDOVIZ = adli(new QGroupBox(T(" Döviz "), GroupBox1), "GroupBoxDOVIZ");
    ComboDOVIZ = adli(new QComboBox(GroupBoxDOVIZ), "ComboDOVIZ");
    RxCalcDVZ = adli(new TJvCalcEdit(GroupBoxDOVIZ), "RxCalcDVZ");
    SpeedButton8 = AracDugmesi(GroupBoxDOVIZ, "SpeedButton8", "...");
    SpeedButton8->setToolTip(T("Döviz Birim Kayıt"));
    auto* dl = new QGridLayout(GroupBoxDOVIZ);
    dl->addWidget(ComboDOVIZ, 0, 0);
    dl->addWidget(SpeedButton8, 0, 1);
    dl->addWidget(RxCalcDVZ, 1, 0);
    form->addRow(GroupBoxDOVIZ);
    ucSifirEtiketi({RxCalcKPB, RxCalcDVZ});
    BitBtn1 = KartDugmesi(this, "BitBtn1", "Transferi Uygula", "Transfer hareketini gerçekleştir");
    ana->addWidget(BitBtn1);

    tusfiltre::SadeceListe(this, {ComboKAYNAK, ComboHEDEF, ComboDOVIZ});
    tusfiltre::GenelFiltre(this, {RxDateEdit1, EditEVRAKNO, EditOZELKOD, EditACIKLAMA, RxCalcKPB, RxCalcDVZ});
    // Qt does not support exceptions that leave a slot, and yaz rethrows its failures, so the
    // handlers connected below run inside platform::runAtBoundary. The handlers return nothing;
    // the wrapper supplies the true.
    auto sinir = [](auto f) {
        return [f] {
            platform::runAtBoundary([&] {
                f();
                return true;
            });
        };
    };
    connect(CheckDOVIZ, &QCheckBox::clicked, this, sinir([this] { CheckDOVIZClick(); }));
    // idClicked comes only from a user's click, so SetKpbDvz called from KurlaCarp does not come
    // back here.
    connect(kpbDvz_, &QButtonGroup::idClicked, this, sinir([this] {
                TrDovizObjAyar();
                if (serbest_) KurlaCarp();
            }));
    connect(ComboDOVIZ, &QComboBox::activated, this, sinir([this] { ComboDOVIZChange(); }));
    for (TJvCalcEdit* c : {RxCalcKPB, RxCalcDVZ})
        connect(c, &TJvCalcEdit::ValueChanged, this, sinir([this] {
                    if (serbest_) KurlaCarp();
                }));
    // dateChanged also fires when code sets the date, as formShow does; the test keeps that from
    // fetching rates before a currency is chosen.
    connect(RxDateEdit1, &QDateEdit::dateChanged, this, sinir([this] {
                if (CheckDOVIZ->isChecked() && !ComboDOVIZ->currentText().trimmed().isEmpty()) {
                    KurAktar();
                    KurlaCarp();
                }
            }));
    connect(SpeedButton8, &QToolButton::clicked, this, sinir([] { DvizSabitleri1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, sinir([this] { BitBtn1Click(); }));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_KasaTrF::~TK_KasaTrF() {
    // gosterildi_ is still true only if the form was shown and done has not run, so an instance
    // that was never shown leaves the flag alone.
    if (gosterildi_) KasaTrFAcik = false;
}

void TK_KasaTrF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send further show events to the same window, for instance when it is restored; the
    // lists and the date are filled on the first one only.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

void TK_KasaTrF::done(int r) {
    if (gosterildi_) {
        // Clearing the mark lets a later show run formShow again, with fresh lists and today's
        // date. The list refresher goes too, because its callback captures this form.
        gosterildi_ = false;
        KasaTrFAcik = false;
        doviz::ListeYenileyiciSil(this);
    }
    TZtFormBaseF::done(r);
}

void TK_KasaTrF::formShow() {
    baslikAl(this);
    KasaTrFAcik = true;
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    LabelParaSimge->setText(finans::Ayar("PARA_SIMGE"));
    // The refresher below fills the same list again when it is called, so both must use the same
    // source.
    if (DovizKullan()) ComboDovizAktar(*ComboDOVIZ);
    doviz::ListeYenileyiciEkle(this, [this] { ComboDovizAktar(*ComboDOVIZ); });
    ComboKasaAktar(*ComboKAYNAK);
    ComboKasaAktar(*ComboHEDEF);
    tarihYaz(RxDateEdit1, finans::Bugun());
    SpeedButton8->setEnabled(bool(doviz::formlar().DovizKarti));
    ucSifir(UcSifir);
    TrDovizObjAyar();
}

int TK_KasaTrF::KpbDvz() const { return kpbDvz_->checkedId(); }
// Index must be 0 or 1: QButtonGroup::button returns null for an id it does not hold.
void TK_KasaTrF::SetKpbDvz(int Index) { kpbDvz_->button(Index)->setChecked(true); }

void TK_KasaTrF::TrDovizObjAyar() {
    const bool ayar = DovizKullan(), secili = CheckDOVIZ->isChecked();
    CheckDOVIZ->setVisible(ayar);
    RKPBDVZ->setVisible(ayar && secili);
    GroupBoxDOVIZ->setVisible(ayar && secili);
    // Just one amount can be typed, the other is calculated. With currencies in use, the box
    // ticked and the radio on 1, RxCalcDVZ is open and RxCalcKPB closed; in the other cases
    // RxCalcKPB is the open one.
    const bool dvz = ayar && secili && KpbDvz() == 1;
    RxCalcKPB->setEnabled(!dvz);
    RxCalcDVZ->setEnabled(dvz);
}

void TK_KasaTrF::CheckDOVIZClick() {
    // setCurrentIndex does not emit activated, so ComboDOVIZChange is not run; the calls below do
    // that work. When the box was unticked, KurAktar returns early and KurlaCarp clears the
    // foreign amount.
    if (ComboDOVIZ->count() > 0) ComboDOVIZ->setCurrentIndex(0);
    TrDovizObjAyar();
    KurAktar();
    KurlaCarp();
}

void TK_KasaTrF::ComboDOVIZChange() {
    // KurAktar returns before touching the rates when no currency is chosen, so the rates of the
    // previous one are dropped here.
    if (ComboDOVIZ->currentText().trimmed().isEmpty()) Alis = Satis = 0;
    KurAktar();
    KurlaCarp();
}

void TK_KasaTrF::KurAktar() {
    const QDate t = tarih(RxDateEdit1);
    // The date is checked before the currency, so an invalid date clears both amounts even for a
    // transfer in local money. Alis and Satis keep their values on this path.
    if (!t.isValid()) {
        finans::Kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbBilgi);
        // Each SetValue could raise ValueChanged; with serbest_ false the handler ignores it.
        serbest_ = false;
        RxCalcKPB->SetValue(0);
        RxCalcDVZ->SetValue(0);
        serbest_ = true;
        RxDateEdit1->setFocus();
        return;
    }
    const QString simge = ComboDOVIZ->currentText().trimmed();
    if (!CheckDOVIZ->isChecked() || simge.isEmpty()) return;
    double alis = Alis, satis = Satis;
    if (!finans::GununKurlari(simge, t, alis, satis)) {
        // Written as a negated comparison so that NaN becomes 0 as well as a negative rate. The
        // warning does not stop the method: the rates are stored below all the same.
        if (!(alis > 0)) alis = 0;
        if (!(satis > 0)) satis = 0;
        finans::Kutu(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."),
                     "Dikkat", finans::mbUyari);
    }
    Alis = alis;
    Satis = satis;
}

void TK_KasaTrF::KurlaCarp() {
    serbest_ = false;
    // Sets serbest_ back to true on every way out, the early return and an exception included;
    // left false, typed amounts would no longer be converted.
    struct Serbest {
        bool& s;
        ~Serbest() { s = true; }
    } birak{serbest_};
    // Without a currency the radio goes back to 0 and the foreign amount to 0, while the typed
    // local amount stays.
    if (!DovizKullan() || !CheckDOVIZ->isChecked()) {
        SetKpbDvz(0);
        RxCalcDVZ->SetValue(0);
        return;
    }
    // The radio names the amount that is the input. With index 1 and 100 in RxCalcDVZ, RxCalcKPB
    // is overwritten with its local value; with index 0 RxCalcKPB is read and RxCalcDVZ
    // overwritten. A zero input clears the other side without needing a rate, and a zero rate
    // leaves the other side as it was.
    if (KpbDvz() == 1) {
        const double kur = DovizIslemKuru(3, Alis, Satis);
        if (RxCalcDVZ->Value() == 0) RxCalcKPB->SetValue(0);
        else if (kur != 0) RxCalcKPB->SetValue(finans::KurluTutar(RxCalcDVZ->Value(), kur, true));
    } else {
        const double kur = DovizIslemKuru(1, Alis, Satis);
        if (RxCalcKPB->Value() == 0) RxCalcDVZ->SetValue(0);
        else if (kur != 0) RxCalcDVZ->SetValue(finans::KurluTutar(RxCalcKPB->Value(), kur, false));
    }
}

void TK_KasaTrF::BitBtn1Click() {
    // Both edits are committed before the first check, since the checks and yaz read Value() and
    // not the text on screen.
    for (TJvCalcEdit* c : {RxCalcKPB, RxCalcDVZ}) c->Commit();
    const QString kaynak = ComboKAYNAK->currentText().trimmed(), hedef = ComboHEDEF->currentText().trimmed();
    const bool dvz = DovizKullan() && CheckDOVIZ->isChecked();
    if (!tarih(RxDateEdit1).isValid()) return void(ret("İşlem tarihini girmelisiniz!..", RxDateEdit1));
    if (kaynak.isEmpty()) return void(ret("Kaynak kasayı belirtmelisiniz!..", ComboKAYNAK));
    if (hedef.isEmpty()) return void(ret("Hedef kasayı belirtmelisiniz!..", ComboHEDEF));
    if (kaynak == hedef) {
        SesCal(finans::Ayar("SES_KASAUYARI1"), finans::Ayar("SES_YOLKASAUYARI1"));
        return void(ret("Kaynak ve hedef kasalar aynı olamaz!..", ComboHEDEF));
    }
    // Checking the local amount serves both directions, because KurlaCarp sets it to 0 when the
    // foreign input is 0.
    if (RxCalcKPB->Value() == 0) return void(ret("Miktarı belirtmelisiniz!..", RxCalcKPB));
    if (dvz && ComboDOVIZ->currentText().trimmed().isEmpty())
        return void(ret("Döviz birimini belirtmelisiniz!..", ComboDOVIZ));
    // converted at rate 0 the other amount would be stale or 0
    if (dvz && DovizIslemKuru(KpbDvz() == 1 ? 3 : 1, Alis, Satis) == 0) {
        finans::Kutu(finans::SifirKurMesaji(ComboDOVIZ->currentText().trimmed(), tarih(RxDateEdit1)), "Dikkat",
                     finans::mbUyari);
        ComboDOVIZ->setFocus();
        return;
    }
    if (!yaz()) return;
    SesCal(finans::Ayar("SES_KASATRSF"), finans::Ayar("SES_YOLKASATRSF"));
    finans::Kutu(T("Transfer işlemi yapıldı..."), "Bilgi", finans::mbBilgi);
    ComboKAYNAK->setCurrentIndex(0);
    ComboHEDEF->setCurrentIndex(0);
    // The two amounts are cleared as one step, without a conversion in between. Date, document
    // number, special code and description stay for the next transfer.
    serbest_ = false;
    RxCalcKPB->SetValue(0);
    RxCalcDVZ->SetValue(0);
    serbest_ = true;
    // setChecked does not emit clicked, so CheckDOVIZClick does not run and the currency controls
    // have to be hidden by the call below.
    CheckDOVIZ->setChecked(false);
    TrDovizObjAyar();
}

// Both halves and their links in one transaction: a failure anywhere leaves no row.
bool TK_KasaTrF::yaz() {
    // This is the dataset the movement card also works on; yaz reopens it with its own queries and
    // leaves it closed on success and on failure.
    TZtAdQuery& d = D_Kasa->KasaHr_Ds;
    const bool dvz = DovizKullan() && CheckDOVIZ->isChecked();
    const QString numara = EditEVRAKNO->text().trimmed().isEmpty() ? QString() : EditEVRAKNO->text();
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu({&d});
    // Inserts one half and returns its key, read after post. The two halves differ in desk and
    // IS_TURU, "1" for the source and "0" for the target.
    auto yari = [&](const QString& kasa, const char* isTuru) {
        d.insert();
        F(d, "IS_TURU").setValue(QString::fromLatin1(isTuru));
        F(d, "KASA_ADI").setValue(kasa);
        F(d, "TARIHI").setValue(tarih(RxDateEdit1));
        F(d, "DVZKUL").setValue(dvz ? QStringLiteral("1") : QStringLiteral("0"));
        F(d, "DVZBRM").setValue(dvz ? ComboDOVIZ->currentText().trimmed() : QString());
        // The stored value is the reverse of the radio index: index 1 in a currency transfer gives
        // "0", local input gives "1".
        F(d, "KPBDVZ").setValue(dvz && KpbDvz() == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        F(d, "KPB_TUTAR").setValue(RxCalcKPB->Value());
        F(d, "DOVIZ_TUTAR").setValue(dvz ? RxCalcDVZ->Value() : 0.0);
        F(d, "DVZ_ALIS").setValue(Alis);
        F(d, "DVZ_SATIS").setValue(Satis);
        finans::MetinYaz(F(d, "OZEL_KODU"), EditOZELKOD->text());
        finans::MetinYaz(F(d, "ACIKLAMA"), EditACIKLAMA->text());
        // A typed number goes into both rows. If it is blank, KHOTONO decides between a generated
        // number, with the counter called once for each half, and the fixed word Transfer.
        QString no = numara;
        if (no.isEmpty())
            no = finans::AyarAcik("KHOTONO")
                     ? finans::NumaraOlustur(finans::Ayar("KHBASEK"), finans::NumaraAl(QStringLiteral("KASAHRKODU_GEN")),
                                             finans::Ayar("KHBASSAYI"), finans::Ayar("KHSONEK"))
                     : QStringLiteral("Transfer");
        finans::MetinYaz(F(d, "EVRAK_NO"), no);
        d.post();
        return finans::Kod(d, "BLKHKODU");
    };
    // Opening by key replaces the result set of d, so linking can start only after both halves are
    // posted and their keys are held in k and h.
    auto bagla = [&](double kod, double diger) {
        finans::Ac(d, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {kod});
        d.edit();
        F(d, "TR_BLKHKODU").setValue(diger);
        d.post();
    };
    bool tamam = false;
    try {
        // No stored row has a null key, so this opens an empty set that still has the columns
        // needed for the inserts.
        finans::Ac(d, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU IS NULL"));
        const double k = yari(ComboKAYNAK->currentText().trimmed(), "1");
        const double h = yari(ComboHEDEF->currentText().trimmed(), "0");
        // Each row needs the other's key, which exists only after both inserts. With keys 41 and
        // 42, row 41 gets TR_BLKHKODU 42 and row 42 gets 41.
        bagla(k, h);
        bagla(h, k);
        d.close();
        tut.Commit();
        tamam = true;
    } catch (...) {
        // A half-filled row is cancelled before the rollback, so that closing d finds no pending
        // edit. The rethrow takes the error past the success message in BitBtn1Click.
        if (d.active() && d.editing()) d.cancel();
        tut.Rollback();
        d.close();
        throw;
    }
    return tamam;
}
