/*
 * Builds and runs the dialog that moves an amount from one current account to another. tarafKur
 * makes the same controls for the source (KY) and the target (HD), and the methods that work on
 * one side take that side as a parameter. Picking an account loads its card and decides which
 * currency controls show; later changes of date, rate or amount go through KurAktar and KurlaCarp,
 * while hesapliyor_ keeps fields written by code from starting another calculation. BitBtn1Click
 * checks both sides and has hareketYaz write a row for each. Both sides share the D_Cari datasets,
 * so a side's card is loaded again before its row is written.
 */
#include "accounts/forms/K_CariVirmanU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

using namespace cari;
using carif::adli;
using carif::eylem;

namespace {

// The side's prefix goes between the two parts: "KY" with "Label" and "CRKD" gives LabelKYCRKD.
QByteArray ad(const QString& onek, const char* govde, const char* son) {
    return (QString::fromLatin1(govde) + onek + QString::fromLatin1(son)).toLatin1();
}

// Shows nothing while ZtGenel1 is unset; the checks that call it still return false.
void bilgi(const char* metin) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(metin));
}

} // namespace

TK_CariVirmanF::TK_CariVirmanF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CariVirmanF"));
    resize(820, 560);
    auto* ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Virman Girişi"));
    ana->addWidget(baslik);
    auto* ortak = new QFormLayout;
    DateEdit1 = adli(new TsDBDateEdit(this), "DateEdit1");
    EditACIKLM = adli(new QLineEdit(this), "EditACIKLM");
    EditACIKLM->setMaxLength(60);
    ortak->addRow(T("İşlem Tarihi"), DateEdit1);
    ortak->addRow(T("Açıklama"), EditACIKLM);
    ana->addLayout(ortak);
    auto* taraflar = new QHBoxLayout;
    // Both sides are built before the connections below, because their control pointers are null
    // until tarafKur has run.
    tarafKur(KY, "KY", "Kaynak Cari", false);
    tarafKur(HD, "HD", "Hedef Cari", true);
    taraflar->addWidget(KY.Kutu);
    taraflar->addWidget(HD.Kutu);
    ana->addLayout(taraflar, 1);
    BitBtn1 = adli(new QPushButton(T("Virmanı Uygula"), this), "BitBtn1");
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BitBtn1);
    ana->addLayout(alt);

    KaynakBul = eylem(this, "KaynakBul", "Kaynak Cari Bul (F5)", QKeySequence(Qt::Key_F5), [this] { ZtWinButton1Click(KY); });
    HedefBul = eylem(this, "HedefBul", "Hedef Cari Bul (F6)", QKeySequence(Qt::Key_F6), [this] { ZtWinButton1Click(HD); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            BitBtn1Click();
            return true;
        });
    });
    // Rates depend on the date, so a side that is a currency movement on a currency card looks
    // them up again and recalculates. A side in local money is left alone.
    connect(DateEdit1, &QLineEdit::editingFinished, this, [this] {
        for (TVirmanTarafi* t : {&KY, &HD})
            if (t->CheckCRDVZ->isChecked() && t->CheckDVZKUL->isChecked()) {
                KurAktar(*t);
                KurlaCarp(*t);
            }
    });
    // the target's side always opposes the source's
    connect(KY.RadioTTURU, &TsDBRadioGroup::IndexDegisti, this,
            [this](int i) { HD.RadioTTURU->SetItemIndex(i == 0 ? 1 : 0); });
    // This goes one way only: the target follows the source's choice, but its own radio group can
    // still be set differently afterwards.
    connect(KY.RKPBDVZ, &TsDBRadioGroup::IndexDegisti, this, [this](int i) { HD.RKPBDVZ->SetItemIndex(i); });
    // a changed source amount becomes the target's too
    connect(KY.RxCalcKPB, &TJvCalcEdit::ValueChanged, this, [this] {
        // The guard is up while KurAktar or KurlaCarp fills the fields, so amounts written by them
        // are not passed on to the target from here.
        if (hesapliyor_) return;
        HD.RxCalcKPB->SetValue(KY.RxCalcKPB->Value());
        KurlaCarp(HD);
    });

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Creates one side's controls, lays them out and connects them. The handlers are the same for both
// sides; hedef changes only the captions, some object names, the starting side of the entry and
// whether that side can be chosen.
void TK_CariVirmanF::tarafKur(TVirmanTarafi& t, const char* onek, const char* baslik, bool hedef) {
    t.Onek = QString::fromLatin1(onek);
    t.Kutu = new QGroupBox(T(baslik), this);
    t.Kutu->setObjectName(QStringLiteral("Group") + t.Onek);
    QWidget* k = t.Kutu;
    auto* g = new QFormLayout(k);
    auto isim = [&](QObject* o, const char* govde, const char* son = "") { o->setObjectName(QString::fromLatin1(ad(t.Onek, govde, son))); };
    t.LabelCRKD = new QLabel(QStringLiteral("...."), k);
    isim(t.LabelCRKD, "Label", "CRKD");
    t.LabelUNV = new QLabel(k);
    isim(t.LabelUNV, "Label", "UNV");
    t.LabelADSOY = new QLabel(k);
    isim(t.LabelADSOY, "Label", "ADSOY");
    t.Bul = new QPushButton(T(hedef ? "Hedef Cari Bul (F6)" : "Kaynak Cari Bul (F5)"), k);
    // The buttons have fixed names outside the prefix pattern, so a lookup by object name must use
    // these and not one built from Onek.
    t.Bul->setObjectName(QString::fromLatin1(hedef ? "ZtWinButton2" : "ZtWinButton1"));
    t.Bakiye = new QPushButton(T("Bakiyeyi Göster"), k);
    t.Bakiye->setObjectName(QString::fromLatin1(hedef ? "ZtWinButton4" : "ZtWinButton3"));
    t.RadioTTURU = new TsDBRadioGroup(k);
    isim(t.RadioTTURU, "Radio", "TTURU");
    t.RadioTTURU->setTitle(T("İşlem Türü"));
    t.RadioTTURU->SetItems({T("Borç"), T("Alacak")});
    // The source starts as "Borç" and the target as "Alacak". The target's group is disabled
    // because its value comes from the source's.
    t.RadioTTURU->SetItemIndex(hedef ? 1 : 0);
    t.RadioTTURU->setEnabled(!hedef);
    t.RxCalcKPB = new TJvCalcEdit(k);
    isim(t.RxCalcKPB, "RxCalc", "KPB");
    auto* simge = new QLabel(carif::ayarMetni("PARA_SIMGE"), k);
    simge->setObjectName(QStringLiteral("LabelParaSimge") + t.Onek);
    t.CheckDVZKUL = new QCheckBox(T("Döviz işlemi"), k);
    isim(t.CheckDVZKUL, "Check", "DVZKUL");
    t.RKPBDVZ = new TsDBRadioGroup(k);
    isim(t.RKPBDVZ, "R", "KPBDVZ");
    t.RKPBDVZ->SetItems({T("KPB"), T("Döviz")});
    t.RKPBDVZ->SetItemIndex(0);
    t.GroupDOVIZ = new QGroupBox(T(" Döviz "), k);
    isim(t.GroupDOVIZ, "Group", "DOVIZ");
    auto* dg = new QFormLayout(t.GroupDOVIZ);
    t.ComboDOVIZ = new QComboBox(t.GroupDOVIZ);
    isim(t.ComboDOVIZ, "Combo", "DOVIZ");
    t.DovizKayit = new QToolButton(t.GroupDOVIZ);
    t.DovizKayit->setObjectName(QString::fromLatin1(hedef ? "ZtWinButton7" : "SpeedButton8"));
    t.DovizKayit->setText(QStringLiteral("..."));
    t.DovizKayit->setToolTip(T("Döviz Birim Kayıt"));
    t.CheckDVZHSISLE = new QCheckBox(T("Döviz Hesabına işle"), t.GroupDOVIZ);
    isim(t.CheckDVZHSISLE, "Check", "DVZHSISLE");
    t.CalckAKUR = new TJvCalcEdit(t.GroupDOVIZ);
    t.CalckAKUR->setObjectName(QStringLiteral("Calck") + t.Onek + QStringLiteral("AKUR"));
    t.CalckSKUR = new TJvCalcEdit(t.GroupDOVIZ);
    t.CalckSKUR->setObjectName(QStringLiteral("Calck") + t.Onek + QStringLiteral("SKUR"));
    t.RxCalcDVZ = new TJvCalcEdit(t.GroupDOVIZ);
    isim(t.RxCalcDVZ, "RxCalc", "DVZ");
    t.CheckCRDVZ = new QCheckBox(k);
    isim(t.CheckCRDVZ, "Check", "CRDVZ");
    t.CheckCRDVZ->hide();
    auto* birim = new QHBoxLayout;
    birim->addWidget(t.ComboDOVIZ, 1);
    birim->addWidget(t.DovizKayit);
    dg->addRow(T("Döviz Birimi"), birim);
    dg->addRow(t.CheckDVZHSISLE);
    dg->addRow(T("Alış Kuru"), t.CalckAKUR);
    dg->addRow(T("Satış Kuru"), t.CalckSKUR);
    dg->addRow(T("Döviz Tutarı"), t.RxCalcDVZ);
    auto* bul = new QHBoxLayout;
    bul->addWidget(t.Bul);
    bul->addWidget(t.Bakiye);
    g->addRow(bul);
    g->addRow(T("Cari Kodu"), t.LabelCRKD);
    g->addRow(T("Ünvanı"), t.LabelUNV);
    g->addRow(T("Yet. Adı Soyadı"), t.LabelADSOY);
    g->addRow(t.RadioTTURU);
    auto* tutar = new QHBoxLayout;
    tutar->addWidget(t.RxCalcKPB, 1);
    tutar->addWidget(simge);
    g->addRow(T("İşlem Tutarı"), tutar);
    g->addRow(t.CheckDVZKUL);
    g->addRow(t.RKPBDVZ);
    g->addRow(t.GroupDOVIZ);

    TZtGenelCmp::JvCalcHassAyarla({t.RxCalcKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({t.RxCalcDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({t.CalckAKUR, t.CalckSKUR}, KurHassasiyeti, KurDisplayFormat);

    // The handlers keep this pointer after the method returns. That holds because t is the form's
    // own KY or HD member and lives as long as the form.
    TVirmanTarafi* p = &t;
    // Wraps a handler so that it runs inside runAtBoundary, which wants a result; the handlers
    // have none, so true is returned for them.
    auto sinirda = [this](std::function<void()> is) {
        return [is = std::move(is)] {
            platform::runAtBoundary([&] {
                is();
                return true;
            });
        };
    };
    connect(t.Bul, &QPushButton::clicked, this, sinirda([this, p] { ZtWinButton1Click(*p); }));
    connect(t.Bakiye, &QPushButton::clicked, this, sinirda([this, p] { ZtWinButton3Click(*p); }));
    connect(t.DovizKayit, &QToolButton::clicked, this, sinirda([this] {
                DvizSabitleri1Click();
                if (!DovizKullan()) return;
                // The currency list may have changed in the form just opened, so both sides are
                // refilled, not only the one whose button was pressed. The selection is restored
                // by text; a unit that is gone gives -1 and leaves nothing selected.
                for (TVirmanTarafi* x : {&KY, &HD}) {
                    const QString secili = x->ComboDOVIZ->currentText();
                    x->ComboDOVIZ->clear();
                    ComboDovizAktar(*x->ComboDOVIZ);
                    x->ComboDOVIZ->setCurrentIndex(x->ComboDOVIZ->findText(secili));
                }
            }));
    // activated comes only from the user's choice, so the setCurrentIndex calls in TarafSec and
    // KurlaCarp don't start a rate lookup.
    connect(t.ComboDOVIZ, &QComboBox::activated, this, sinirda([this, p] {
                // The rates are zeroed first because KurAktar keeps positive rates when it finds
                // none, and the old unit's rates would stay.
                if (p->ComboDOVIZ->currentText().isEmpty()) {
                    p->CalckAKUR->SetValue(0);
                    p->CalckSKUR->SetValue(0);
                }
                KurAktar(*p);
                KurlaCarp(*p);
            }));
    // clicked is not sent by setChecked, so TrDovizObjAyar can clear the switch without coming
    // back here.
    for (QCheckBox* c : {t.CheckDVZKUL, t.CheckDVZHSISLE})
        connect(c, &QCheckBox::clicked, this, sinirda([this, p] {
                    TrDovizObjAyar(*p);
                    KurAktar(*p);
                    KurlaCarp(*p);
                }));
    connect(t.RKPBDVZ, &TsDBRadioGroup::IndexDegisti, this, [this, p] {
        TrDovizObjAyar(*p);
        KurlaCarp(*p);
    });
    for (TJvCalcEdit* e : {t.CalckAKUR, t.CalckSKUR, t.RxCalcKPB, t.RxCalcDVZ})
        connect(e, &TJvCalcEdit::ValueChanged, this, [this, p] {
            if (!hesapliyor_) KurlaCarp(*p);
        });
}

void TK_CariVirmanF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The set-up below is for the first show only; showing the form again must not reset the date
    // the user has entered.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    if (DovizKullan())
        for (TVirmanTarafi* t : {&KY, &HD}) ComboDovizAktar(*t->ComboDOVIZ);
    DateEdit1->SetDate(QDate::currentDate());
    for (TVirmanTarafi* t : {&KY, &HD}) {
        t->DovizKayit->setEnabled(static_cast<bool>(doviz::formlar().DovizKarti));
        TrDovizObjAyar(*t);
    }
}

// The card's setting goes first: without currency use, or on a card without a currency balance,
// the result is 3 whatever CheckDVZKUL holds.
int TK_CariVirmanF::durum(const TVirmanTarafi& t) const {
    if (!DovizKullan() || !t.CheckCRDVZ->isChecked()) return 3;
    return t.CheckDVZKUL->isChecked() ? 1 : 2;
}

bool TK_CariVirmanF::dovizModu(const TVirmanTarafi& t) const { return t.RKPBDVZ->ItemIndex() == 1; }

// Fits the side's controls to durum. It has to run after anything that changes the card, the
// currency switch or the KPB/Döviz choice.
void TK_CariVirmanF::TrDovizObjAyar(TVirmanTarafi& t) {
    const int d = durum(t);
    // a hidden switch must not make the movement a currency one
    if (d == 3) t.CheckDVZKUL->setChecked(false);
    t.CheckDVZKUL->setVisible(d != 3);
    t.RKPBDVZ->setVisible(d == 1);
    t.GroupDOVIZ->setVisible(d == 1);
    t.RxCalcKPB->setVisible(true);
    // Just one of the two amounts can be typed, and KurlaCarp works out the other. With state 1
    // and "Döviz" chosen it is the currency amount, in every other case the local one.
    const bool dvz = d == 1 && dovizModu(t);
    t.RxCalcKPB->setEnabled(!dvz);
    t.RxCalcDVZ->setEnabled(dvz);
}

void TK_CariVirmanF::ZtWinButton1Click(TVirmanTarafi& Taraf) {
    carif::CariAra();
    // -1 means no account was picked; the side then keeps what it had.
    if (SecilenCariBlKodu == -1) return;
    TarafSec(Taraf, SecilenCariBlKodu);
}

// Only a key that loads changes the side; on failure the earlier account stays chosen.
bool TK_CariVirmanF::TarafSec(TVirmanTarafi& t, double BlCrKodu) {
    if (!carif::CariYukle(BlCrKodu)) return false;
    // The code and name are copied out because this dataset is shared: choosing the other side
    // puts another card in it.
    TZtAdQuery& c = D_Cari->Cari_Ds;
    t.BlCrKodu = BlCrKodu;
    t.CariKodu = s(c, "CARIKODU");
    t.AdSoyad = s(c, "ADI") + QLatin1Char(' ') + s(c, "SOYADI");
    t.LabelCRKD->setText(t.CariKodu);
    t.LabelUNV->setText(s(c, "UNVANI"));
    t.LabelADSOY->setText(t.AdSoyad);
    if (DovizKullan()) {
        const int i = t.ComboDOVIZ->findText(s(c, "DVZBRM"));
        // A card whose unit is not in the list leaves the current selection as it is.
        if (i >= 0) t.ComboDOVIZ->setCurrentIndex(i);
        t.CheckCRDVZ->setChecked(bir(c, "DVZKUL"));
    } else
        t.CheckCRDVZ->setChecked(false);
    TrDovizObjAyar(KY);
    TrDovizObjAyar(HD);
    return true;
}

void TK_CariVirmanF::ZtWinButton3Click(TVirmanTarafi& Taraf) { HizliCariGoster(Taraf.CariKodu); }

// Fetches the buying and selling rates for the side's unit on the chosen date. It ends by lowering
// hesapliyor_, so it must not be called from inside KurlaCarp; callers run it first and KurlaCarp
// after it.
void TK_CariVirmanF::KurAktar(TVirmanTarafi& t) {
    if (!DateEdit1->Date().isValid()) {
        kutu(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", 0x40);
        // Without a date there is no rate, so both amounts are cleared. The guard keeps the two
        // writes from setting off KurlaCarp.
        hesapliyor_ = true;
        t.RxCalcKPB->SetValue(0);
        t.RxCalcDVZ->SetValue(0);
        hesapliyor_ = false;
        DateEdit1->setFocus();
        return;
    }
    // The lookup starts from the values on screen and its results are used only when it reports a
    // hit.
    double alis = t.CalckAKUR->Value(), satis = t.CalckSKUR->Value();
    const bool bulundu = TD_Cari::KurBul(t.ComboDOVIZ->currentText(), DateEdit1->Date(), alis, satis);
    hesapliyor_ = true;
    if (bulundu) {
        t.CalckAKUR->SetValue(alis);
        t.CalckSKUR->SetValue(satis);
    } else {
        // With no rate found, positive rates typed by hand are kept and anything else becomes 0:
        // 34.5 and -1 turn into 34.5 and 0.
        for (TJvCalcEdit* e : {t.CalckAKUR, t.CalckSKUR})
            if (!(e->Value() > 0)) e->SetValue(0);
    }
    hesapliyor_ = false;
}

// Works out the amount that is not typed from the one that is. Writing a field sends ValueChanged,
// which leads back here, so a call made while another is running returns at once.
void TK_CariVirmanF::KurlaCarp(TVirmanTarafi& t) {
    if (hesapliyor_) return;
    hesapliyor_ = true;
    // Lowers the guard on each way out, including the early return and an exception; a guard left
    // up would stop all later recalculation.
    struct Bitir {
        bool& b;
        ~Bitir() { b = false; }
    } bitir{hesapliyor_};
    // A side without currency goes back to plain local money: "KPB" chosen, no unit and a zero
    // currency amount. The local amount is not touched.
    if (!DovizKullan() || !t.CheckCRDVZ->isChecked()) {
        t.RKPBDVZ->SetItemIndex(0);
        t.ComboDOVIZ->setCurrentIndex(-1);
        t.RxCalcDVZ->SetValue(0);
        return;
    }
    const double alis = t.CalckAKUR->Value(), satis = t.CalckSKUR->Value();
    if (dovizModu(t)) {
        // Mode 3 goes from currency to local money and mode 1 the other way. An empty result
        // leaves the other amount unchanged.
        if (const auto v = TD_Cari::KurlaCevir(t.RxCalcDVZ->Value(), 3, alis, satis)) t.RxCalcKPB->SetValue(*v);
    } else if (const auto v = TD_Cari::KurlaCevir(t.RxCalcKPB->Value(), 1, alis, satis))
        t.RxCalcDVZ->SetValue(*v);
}

// Writes one row for side t. karsi only supplies the other account's code and name for the
// description, and the returned key lets the caller link the pair.
double TK_CariVirmanF::hareketYaz(TVirmanTarafi& t, const TVirmanTarafi& karsi, const char* ek, double BlTrKodu) {
    // The row gets no account key here, so the shared card must be this side's when the insert is
    // made. If it can't be loaded, the user is told and the write is aborted before a row is
    // added.
    if (!carif::CariYukle(t.BlCrKodu)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(QLatin1Char('"') + t.CariKodu + QLatin1Char('"') + T(" kodlu cari kaydı bulunamadı..."));
        db::Abort();
    }
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    if (!hr.active()) hr.open();
    hr.insert();
    const bool dvz = dovizModu(t);
    f(hr, "TARIHI").setValue(DateEdit1->Date());
    // The stored value is the reverse of the radio index: "Borç" is index 0 and stored as "1",
    // "Alacak" is index 1 and stored as "0".
    f(hr, "TUTAR_TURU").setValue(t.RadioTTURU->ItemIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    f(hr, "IS_TURU").setValue(QStringLiteral("Virman"));
    const QString aciklama = EditACIKLM->text() + QStringLiteral(" \"") + karsi.CariKodu + QLatin1Char('-') + karsi.AdSoyad +
                             QLatin1Char('"') + T(ek);
    // The typed text comes first, so the cut falls on the account note. With 50 typed characters
    // 10 remain: a space, a quote and the first 8 characters of the code and name.
    f(hr, "ACIKLAMA").setValue(aciklama.left(60));
    f(hr, "DVZKUL").setValue(t.CheckDVZKUL->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Also reversed against the radio group: "1" marks a local amount and "0" a currency one.
    f(hr, "KPBDVZ").setValue(dvz ? QStringLiteral("0") : QStringLiteral("1"));
    f(hr, "DVZBRM").setValue(t.ComboDOVIZ->currentText());
    f(hr, "DVZ_HSISLE").setValue(t.CheckDVZHSISLE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    f(hr, "DVZ_ALIS").setValue(t.CalckAKUR->Value());
    f(hr, "DVZ_SATIS").setValue(t.CalckSKUR->Value());
    // only the typed amount; the movement's recalculation fills the other
    if (dvz) f(hr, "DOVIZ").setValue(t.RxCalcDVZ->Value());
    else f(hr, "TUTAR").setValue(t.RxCalcKPB->Value());
    // Called once the unit, the rates and the typed amount are in the row, since it works from
    // them.
    D_Cari->RxDBKPBChange();
    // The source row is written first, when its twin has no key yet; it passes 0 and gets the link
    // later.
    if (BlTrKodu > 0) f(hr, "BLTRKODU").setValue(BlTrKodu);
    hr.post();
    return f(hr, "BLCHKODU").asFloat();
}

bool TK_CariVirmanF::BitBtn1Click() {
    if (!D_Cari) return false;
    // The first failed check gives its message and ends the call before anything is written.
    if (!KY.Secili()) return bilgi("Kaynak Cari Kodunu giriniz..."), false;
    if (!HD.Secili()) return bilgi("Hedef Cari Kodunu giriniz..."), false;
    if (KY.CariKodu == HD.CariKodu) return bilgi("Hedef ve Kaynak Cariler aynı olamaz."), false;
    if (!DateEdit1->Date().isValid()) return bilgi("İşlem Tarihini giriniz..."), false;
    // Written as a negated comparison so that zero, negative and not-a-number amounts are all
    // refused.
    if (!(KY.RxCalcKPB->Value() > 0)) return bilgi("Kaynak Cari İşlem Tutarını giriniz..."), false;
    if (KY.CheckDVZKUL->isChecked() && KY.ComboDOVIZ->currentText().trimmed().isEmpty())
        return bilgi("Kaynak Döviz birimini giriniz..."), false;
    if (!(HD.RxCalcKPB->Value() > 0)) return bilgi("Hedef Cari İşlem Tutarını giriniz..."), false;
    if (HD.CheckDVZKUL->isChecked() && HD.ComboDOVIZ->currentText().trimmed().isEmpty())
        return bilgi("Hedef Cari Döviz birimini giriniz..."), false;
    // The target's amount can be edited apart from the source's, so a difference is allowed but
    // has to be confirmed.
    if (KY.RxCalcKPB->Value() != HD.RxCalcKPB->Value() &&
        kutu(T("Dikkat : Kaynak ve Hedef KPB tutarları uyuşmuyor.\r\nDevam etmek istiyor musunuz?"), "Soru", 0x124) != mrYes)
        return false;

    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // the source row, its twin and the back-link commit together
    carif::tekIslemde(hr, [&] {
        const double kaynak = hareketYaz(KY, HD, " Carisine Virman", 0);
        const double hedef = hareketYaz(HD, KY, " Carisinden Virman", kaynak);
        // Writing the target left its card loaded. The source's card is loaded again before its
        // row is looked up; the exception leaves the transaction when the row is not there. For
        // example, with source row 101 and target row 102, the target already holds 101 and the
        // source now gets 102.
        if (!carif::CariYukle(KY.BlCrKodu) || !hr.locate(QStringLiteral("BLCHKODU"), kaynak))
            throw std::runtime_error(T("Virmanın kaynak hareketi bulunamadı.").toStdString());
        hr.edit();
        f(hr, "BLTRKODU").setValue(hedef);
        hr.post();
    });
    // The shared datasets are closed, so the cards and rows used here don't stay open for whoever
    // uses them next.
    D_Cari->Cari_Ds.close();
    hr.close();
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Virman işlemi tamamlandı..."));
    return true;
}
