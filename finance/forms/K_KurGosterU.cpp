/*
 * Shows the exchange rates of one movement and lets them be changed, in one of two modes.
 * SetKaynak binds Panel1 to the opener's data source, and a new fetch runs through the opener's
 * KurAktarici. SetBuro switches to Panel2, whose unbound edits are filled by buroOku and written
 * back through IDovizBurosuKurlari. The mode has to be set before the form is shown, because
 * showEvent chooses the focus and enables the fetch by it. The form keeps plain pointers to the
 * source and the exchange form, so both must outlive its use of them.
 */
#include "finance/forms/K_KurGosterU.h"

#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

bool KurGosterAcik = false;

namespace {

// The four edits of a panel: date, symbol, buying and selling rate.
QWidget* panel(QWidget* ust, const char* ad, QWidget* tarihK, QWidget* simge, QWidget* alis, QWidget* satis,
               QToolButton* aktar) {
    auto* p = adli(new QWidget(ust), ad);
    // Adding the controls to this layout makes p their parent, so hiding a panel hides its
    // controls with it.
    auto* f = new QFormLayout(p);
    f->addRow(T("İşlem Tarihi"), tarihK);
    auto* bir = new QHBoxLayout;
    bir->addWidget(new QLabel(QStringLiteral("1"), p));
    bir->addWidget(simge, 1);
    f->addRow(QString(), bir);
    f->addRow(T("Alış"), alis);
    f->addRow(T("Satış"), satis);
    f->addRow(aktar);
    return p;
}

} // namespace

TK_KurGosterF::TK_KurGosterF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_KurGosterF"));
    resize(320, 300);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Aktar = eylem(this, "Aktar", "v", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { SpeedButton1Click(); },
                  "Tarihe göre kurları aktar (Ctrl+A)");
    KurGir = eylem(this, "KurGir", "Kur Girişi", QKeySequence(Qt::Key_F5), [this] { KurGirExecute(); },
                   "Kur Girişi Yap");
    KurAra = eylem(this, "KurAra", "Kur Ara", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { KurAraExecute(); }, "Kurlar");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { KapatExecute(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] { ucSifirUygula(); });
    for (QAction* a : {KurGir, KurAra, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Bu Harekete Ait Kurlar");
    ana->addWidget(ZTFormHeader1);

    DBDateEdit1 = adli(new TsDBDateEdit(this), "DBDateEdit1");
    DBTextSIMGE = adli(new TsDBText(this), "DBTextSIMGE");
    RxDBALIS = adli(new TJvDBCalcEdit(this), "RxDBALIS");
    RxDBSATIS = adli(new TJvDBCalcEdit(this), "RxDBSATIS");
    SpeedButton1 = AracDugmesi(this, "SpeedButton1", "v");
    SpeedButton1->setToolTip(Aktar->toolTip());
    Panel1 = panel(this, "Panel1", DBDateEdit1, DBTextSIMGE, RxDBALIS, RxDBSATIS, SpeedButton1);
    RxDateEditTARIH = tarihKutusu(this, "RxDateEditTARIH");
    LabelSIMGE = adli(new QLabel(QStringLiteral("---"), this), "LabelSIMGE");
    CurrencyEditALIS = adli(new TJvCalcEdit(this), "CurrencyEditALIS");
    CurrencyEditSATIS = adli(new TJvCalcEdit(this), "CurrencyEditSATIS");
    SpeedButton2 = AracDugmesi(this, "SpeedButton2", "v");
    SpeedButton2->setToolTip(T("Tarihe göre kurları aktar"));
    Panel2 = panel(this, "Panel2", RxDateEditTARIH, LabelSIMGE, CurrencyEditALIS, CurrencyEditSATIS, SpeedButton2);
    // Movement mode is the starting state; SetBuro swaps the two panels.
    Panel2->hide();
    auto* yan = new QHBoxLayout;
    yan->addWidget(Panel2);
    yan->addWidget(Panel1);
    ana->addLayout(yan, 1);
    ucSifirEtiketi({RxDBALIS, RxDBSATIS, CurrencyEditALIS, CurrencyEditSATIS});

    connect(SpeedButton1, &QToolButton::clicked, Aktar, &QAction::trigger);
    // Aktar is disabled in exchange-office mode, so this button calls its method directly instead
    // of triggering the action.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            SpeedButton2Click();
            return true;
        });
    });
    // exchange-office edits write through to the exchange form
    connect(RxDateEditTARIH, &QDateEdit::dateChanged, this, [this] {
        // dateChanged also fires when buroOku sets the date. Without the okunuyor_ test, merely
        // showing the value would write it back to the exchange form.
        if (buro_ && !okunuyor_) buro_->TarihYaz(tarih(RxDateEditTARIH));
    });
    connect(CurrencyEditALIS, &TJvCalcEdit::ValueEntered, this, [this] {
        if (buro_ && !okunuyor_) buro_->AlisYaz(CurrencyEditALIS->Value());
    });
    connect(CurrencyEditSATIS, &TJvCalcEdit::ValueEntered, this, [this] {
        if (buro_ && !okunuyor_) buro_->SatisYaz(CurrencyEditSATIS->Value());
    });
    tusfiltre::EnterIleGec(this, {DBDateEdit1, RxDBALIS, RxDBSATIS});
    KurAra->setEnabled(bool(doviz::formlar().KurArama));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_KurGosterF::~TK_KurGosterF() {
    if (gosterildi_) KurGosterAcik = false;
}

void TK_KurGosterF::SetKaynak(db::DataSource* Kaynak) {
    kaynak_ = Kaynak;
    DBDateEdit1->SetDataSource(Kaynak);
    DBDateEdit1->SetDataField(QStringLiteral("TARIHI"));
    DBTextSIMGE->SetDataSource(Kaynak);
    DBTextSIMGE->SetDataField(QStringLiteral("DVZBRM"));
    RxDBALIS->SetDataSource(Kaynak);
    RxDBALIS->SetDataField(QStringLiteral("DVZ_ALIS"));
    RxDBSATIS->SetDataSource(Kaynak);
    RxDBSATIS->SetDataField(QStringLiteral("DVZ_SATIS"));
}

// Passing null goes back to Panel1 and reads nothing.
void TK_KurGosterF::SetBuro(IDovizBurosuKurlari* Buro) {
    buro_ = Buro;
    Panel1->setVisible(!Buro);
    Panel2->setVisible(Buro != nullptr);
    if (Buro) buroOku();
}

// buro_ must be set: it is used without a test, and both callers check it first. okunuyor_ stays
// true while the edits are filled, which holds back the write-through connections. An empty symbol
// is shown as "---".
void TK_KurGosterF::buroOku() {
    okunuyor_ = true;
    tarihYaz(RxDateEditTARIH, buro_->Tarih());
    CurrencyEditALIS->SetValue(buro_->Alis());
    CurrencyEditSATIS->SetValue(buro_->Satis());
    LabelSIMGE->setText(buro_->Simge().isEmpty() ? QStringLiteral("---") : buro_->Simge());
    okunuyor_ = false;
}

void TK_KurGosterF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The set-up below runs once per opening; done resets the flag.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    (buro_ ? static_cast<QWidget*>(RxDateEditTARIH) : static_cast<QWidget*>(DBDateEdit1))->setFocus();
    FormGecisIstendi = false;
    KurGosterAcik = true;
    TZtGenelCmp::JvCalcHassAyarla({RxDBALIS, RxDBSATIS, CurrencyEditALIS, CurrencyEditSATIS}, KurHassasiyeti,
                                  KurDisplayFormat);
    ucSifir(UcSifir);
    // A fetch by Aktar needs movement mode, a source and the opener's function. They are examined
    // here once, so setting them after the form is shown does not enable the button.
    Aktar->setEnabled(!buro_ && kaynak_ && KurAktarici);
    SpeedButton1->setEnabled(Aktar->isEnabled());
}

// Accepting and rejecting both end here. The test keeps a form that was not shown from clearing
// KurGosterAcik, and the reset lets the same instance set itself up again.
void TK_KurGosterF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        KurGosterAcik = false;
    }
    TZtFormBaseF::done(r);
}

void TK_KurGosterF::SpeedButton1Click() {
    if (buro_ || !kaynak_ || !KurAktarici || !kaynak_->dataSet()) return;
    db::DataSet& d = *kaynak_->dataSet();
    if (!d.active()) return;
    if (!d.editing()) d.edit();
    // Both rates go to 0 before the fetch, so if KurAktarici writes nothing the row shows 0 and
    // not the rates of the earlier date. The row is left in edit state, as nothing is posted here.
    finans::F(d, "DVZ_ALIS").setValue(0.0);
    finans::F(d, "DVZ_SATIS").setValue(0.0);
    KurAktarici();
}

void TK_KurGosterF::SpeedButton2Click() {
    if (!buro_) return;
    buro_->KurlariYenile();
    // The edits are unbound, so the renewed rates have to be read back into them.
    buroOku();
}

void TK_KurGosterF::KurGirExecute() {
    // The flag is set inside the callback, next to the call that opens the rate entry;
    // TK_KurGirF::FormShow consumes it and appends a row. This display closes when FormGecisi
    // returns true.
    if (doviz::FormGecisi(54, 53, [] {
            KurGirisYeniKayit = true;
            YeniKurSimgesi.clear();
            doviz::KurGirisAc({});
        }))
        KapatExecute();
}

void TK_KurGosterF::KurAraExecute() {
    if (!KurAra->isEnabled()) return;
    if (doviz::FormGecisi(54, 52, [] { Kurarama1Click(); })) KapatExecute();
}

// Escape closes without moving the focus first, so the focused edit may hold text that has not
// been handed on.
void TK_KurGosterF::KapatExecute() {
    // the value being typed is written first
    QWidget* odak = buro_ ? static_cast<QWidget*>(RxDateEditTARIH) : static_cast<QWidget*>(DBDateEdit1);
    if (auto* k = dynamic_cast<TZtDBKontrol*>(focusWidget()); k && k->FDataLink.isModified())
        k->FDataLink.updateRecord();
    // Bound edits were dealt with just above, so they are excluded here. For an unbound one, a
    // true Commit is followed by ValueEntered, which carries the number to AlisYaz or SatisYaz.
    if (auto* c = qobject_cast<TJvCalcEdit*>(focusWidget()); c && !dynamic_cast<TZtDBKontrol*>(c) && c->Commit())
        emit c->ValueEntered();
    // Moving the focus makes the edit that had it go through its normal exit before the dialog is
    // rejected.
    odak->setFocus();
    reject();
}

// KurAktar is moved into the form, so the set-up callback can serve a single form. Kaynak is kept
// by address.
void KurGoster(db::DataSource& Kaynak, std::function<void()> KurAktar) {
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_KurGosterF>(), w, [&](QWidget* f) {
        auto* k = qobject_cast<TK_KurGosterF*>(f);
        k->SetKaynak(&Kaynak);
        k->KurAktarici = std::move(KurAktar);
    });
}

// Buro is kept by address and has to stay alive while the display is in use.
void KurGoster(IDovizBurosuKurlari& Buro) {
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_KurGosterF>(), w,
                      [&](QWidget* f) { qobject_cast<TK_KurGosterF*>(f)->SetBuro(&Buro); });
}
