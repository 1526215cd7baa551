/*
 * Shows and edits the exchange rates stored with one document, next to the document's date.
 * BelgeKurlariGoster binds the dialog through Bagla before it is shown; showEvent then raises the
 * shared flag KurGosterAcik, and done or the destructor lowers it. Aktar zeroes the rates and has
 * the caller's function refill them. The rate entry and rate search commands go through
 * doviz::FormGecisi and close this dialog when it returns true.
 */
#include "documents/forms/K_FatKurGosU.h"

#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;

TK_FatKurGosF::TK_FatKurGosF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FatKurGosF"));
    resize(420, 320);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    Aktar = eylem(this, "Aktar", "v", K(Qt::CTRL | Qt::Key_A), "Tarihe göre kurları aktar (Ctrl+A)",
                  [this] { SpeedButton1Click(); });
    KurGir = eylem(this, "KurGir", "Kur Girişi", K(Qt::Key_F5), "Kur Girişi Yap", [this] { KurGirExecute(); });
    KurAra = eylem(this, "KurAra", "Kur Ara", K(Qt::Key_F2), "Kurlar", [this] { KurAraExecute(); });
    // Escape is an action here, and its reject() leads to done, so unsaved rates are still asked
    // about.
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { reject(); });
    for (QAction* a : {KurGir, KurAra, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Bu Faturaya ait Kurlar");
    ana->addWidget(ZTFormHeader1);
    auto* ust = new QHBoxLayout;
    DBDateEdit1 = adli(new TsDBDateEdit(this), "DBDateEdit1");
    SpeedButton1 = AracDugmesi(this, "SpeedButton1", "v");
    SpeedButton1->setToolTip(Aktar->toolTip());
    // The button triggers the action instead of the method, so a disabled Aktar also stops the
    // click.
    connect(SpeedButton1, &QToolButton::clicked, Aktar, &QAction::trigger);
    auto* f = new QFormLayout;
    f->addRow(finans::T("İşlem Tarihi"), DBDateEdit1);
    ust->addLayout(f, 1);
    ust->addWidget(SpeedButton1);
    ana->addLayout(ust);
    DBGrid1 = belgef::satirGridi(this, nullptr,
                                 {{QStringLiteral("DVZBRM"), finans::T("Döviz")},
                                  {QStringLiteral("DVZ_ALIS"), finans::T("Alış")},
                                  {QStringLiteral("DVZ_SATIS"), finans::T("Satış")}});
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ana->addWidget(DBGrid1, 1);
    // the navigator: previous, next, edit, post, cancel
    auto kurlar = [this]() -> db::DataSet* {
        return kurlar_ && kurlar_->dataSet() && kurlar_->dataSet()->active() ? kurlar_->dataSet() : nullptr;
    };
    Onceki = eylem(this, "Onceki", "<", {}, "Önceki kayıt", [kurlar] {
        if (db::DataSet* d = kurlar()) d->prior();
    });
    Sonraki = eylem(this, "Sonraki", ">", {}, "Sonraki kayıt", [kurlar] {
        if (db::DataSet* d = kurlar()) d->next();
    });
    Duzelt = eylem(this, "Duzelt", "Düzelt", {}, "Kayıtta düzeltme yap", [kurlar] {
        if (db::DataSet* d = kurlar(); d && !d->isEmpty() && !d->editing()) d->edit();
    });
    Kaydet = eylem(this, "Kaydet", "Kaydet", K(Qt::ALT | Qt::Key_F2), "Kaydet (Alt+F2)", [kurlar] {
        // A value still in the cell editor has to reach the record before the state is tested and
        // the record posted.
        belgef::odaktakiniYaz();
        if (db::DataSet* d = kurlar(); d && d->editing()) d->post();
    });
    Iptal = eylem(this, "Iptal", "İptal", K(Qt::Key_F3), "Değişiklikleri iptal et (F3)", [kurlar] {
        if (db::DataSet* d = kurlar(); d && d->editing()) d->cancel();
    });
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    belgef::gezgin(this, alt, {Onceki, Sonraki, Duzelt, Kaydet, Iptal});
    ana->addLayout(alt);
    // The search form is reached through a function that may not be registered; without it the
    // command stays grey.
    KurAra->setEnabled(bool(doviz::formlar().KurArama));
    FormKonumAyarla(this);
}

TK_FatKurGosF::~TK_FatKurGosF() {
    // Covers a dialog destroyed while still shown, without passing through done; otherwise the
    // flag would stay up.
    if (gosterildi_) KurGosterAcik = false;
}

void TK_FatKurGosF::Bagla(db::DataSource* Baslik, db::DataSource* Kurlar, std::function<bool()> KurAktar,
                          const QString& TarihAlani) {
    baslik_ = Baslik;
    tarihAlani_ = TarihAlani;
    kurlar_ = Kurlar;
    kurAktar_ = std::move(KurAktar);
    DBDateEdit1->SetDataSource(Baslik);
    DBDateEdit1->SetDataField(tarihAlani_);
    DBGrid1->SetDataSource(Kurlar);
    // A caller that passes no function gets a dialog whose rates can be edited but not refilled.
    Aktar->setEnabled(bool(kurAktar_));
    SpeedButton1->setEnabled(Aktar->isEnabled());
    if (Kurlar && Kurlar->dataSet())
        hassasiyet::AlanlaraUygula(*Kurlar->dataSet(), QStringLiteral("R:DVZ_ALIS,DVZ_SATIS"));
}

void TK_FatKurGosF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send further show events to an open window, for instance after it was minimised.
    // Without this guard they would move the focus and overwrite IlkTarih with a date changed
    // meanwhile.
    if (gosterildi_) return;
    gosterildi_ = true;
    finansform::baslikAl(this);
    KurGosterAcik = true;
    FormGecisIstendi = false;
    DBDateEdit1->setFocus();
    db::DataSet* b = baslik_ ? baslik_->dataSet() : nullptr;
    // The document's date as it stood on opening; a null date when the header is not open.
    IlkTarih = b && b->active() ? b->fieldByName(tarihAlani_).asDate() : QDate();
}

void TK_FatKurGosF::done(int r) {
    db::DataSet* d = kurlar_ ? kurlar_->dataSet() : nullptr;
    if (d && d->active() && d->editing()) {
        // Done before the question, so that a Yes also stores the value still being typed.
        belgef::odaktakiniYaz();
        const int c = belgef::kutu(finans::T("Kurları üzerinde yapılan değişiklik kaydedilsin mi?"), "Soru", 0x23);
        // Cancel returns before anything is changed: the dialog stays open and the row stays in
        // edit.
        if (c == mrCancel) return;
        const bool tamam = platform::runAtBoundary([&] {
            if (c == mrYes) d->post();
            else d->cancel();
            return true;
        });
        // A refused post keeps the dialog open with the row still in edit, and KurGosterAcik stays
        // set because the dialog is still there.
        if (!tamam || d->editing()) return;
    }
    if (gosterildi_) {
        // Reset so that a later show of the same dialog runs the first-show steps again.
        gosterildi_ = false;
        KurGosterAcik = false;
    }
    TZtFormBaseF::done(r);
}

void TK_FatKurGosF::SpeedButton1Click() {
    if (!kurAktar_ || !kurlar_ || !kurlar_->dataSet() || !kurlar_->dataSet()->active()) return;
    db::DataSet& k = *kurlar_->dataSet();
    // An open row is posted first, so the walk starts from a stored state.
    if (k.editing()) k.post();
    for (k.first(); !k.eof(); k.next()) {
        k.edit();
        // Every rate goes to 0 before the refill: a currency that kurAktar_ does not supply then
        // shows 0 instead of a rate from another date.
        k.fieldByName(QStringLiteral("DVZ_ALIS")).setValue(0.0);
        k.fieldByName(QStringLiteral("DVZ_SATIS")).setValue(0.0);
        k.post();
    }
    kurAktar_();
    k.first();
}

void TK_FatKurGosF::KurGirExecute() {
    // The globals are set inside the function, so they change only if FormGecisi runs it, and they
    // are in place before KurGirisAc. Even after a true result the dialog can stay open, because
    // done may ask about an edited row and be answered with Cancel.
    if (doviz::FormGecisi(54, 53, [] {
            KurGirisYeniKayit = true;
            YeniKurSimgesi.clear();
            doviz::KurGirisAc({});
        }))
        reject();
}

void TK_FatKurGosF::KurAraExecute() {
    // Tested again although the action is disabled without the function, so a direct call does
    // nothing either.
    if (!doviz::formlar().KurArama) return;
    if (doviz::FormGecisi(54, 52, [] { doviz::formlar().KurArama(); })) reject();
}

void BelgeKurlariGoster(db::DataSource& Baslik, db::DataSource& Kurlar, std::function<bool()> KurAktar,
                        const char* Baslik2, const std::function<void()>& Topla, const char* TarihAlani) {
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_FatKurGosF>(), w, [&](QWidget* f) {
        auto* k = qobject_cast<TK_FatKurGosF*>(f);
        // A null Baslik2 keeps the title set in the constructor, which speaks of an invoice.
        if (Baslik2) k->ZTFormHeader1->SetTitle(finans::T(Baslik2));
        k->Bagla(&Baslik, &Kurlar, std::move(KurAktar), QString::fromLatin1(TarihAlani));
    });
    // Runs however the dialog was closed: rates posted inside it are not taken back by reject, so
    // the totals may have to follow them in either case.
    if (Topla) Topla();
}
