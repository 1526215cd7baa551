/*
 * Edits the explanation rows that belong to one document line. SatirIcinAc checks the line, opens
 * the explanations when needed and shows the dialog, while DurumAyarla binds the controls to
 * sources owned elsewhere. Closing goes through done, which first posts a row still being edited
 * and keeps the dialog open when that fails.
 */
#include "documents/forms/K_FatHrAciklamaU.h"

#include "accounts/forms/CariFormOrtak.h"
#include "company/KartYardim.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using belgef::adli;

TK_FatHrAciklamaF::TK_FatHrAciklamaF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FatHrAciklamaF"));
    resize(520, 320);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Hareket Açıklaması");
    ana->addWidget(ZTFormHeader1);
    DBTextSTOKKODU = adli(new TsDBText(this), "DBTextSTOKKODU");
    DBTextCINSI = adli(new TsDBText(this), "DBTextCINSI");
    auto* f = new QFormLayout;
    f->addRow(finans::T("Stok Kodu"), DBTextSTOKKODU);
    f->addRow(finans::T("Stok Adı"), DBTextCINSI);
    ana->addLayout(f);
    DBGrid1 = belgef::satirGridi(this, nullptr, {{QStringLiteral("ACIKLAMA"), finans::T("Açıklama")}});
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ana->addWidget(DBGrid1, 1);
    // The commands ask for the dataset through this function each time, because aciklama_ is still
    // null here and is set only by DurumAyarla.
    const carif::VeriEylemleri v = carif::veriEylemleri(
        this, [this]() -> db::DataSet* { return aciklama_ ? aciklama_->dataSet() : nullptr; });
    Ekle = v.Ekle;
    Sil = v.Sil;
    Kaydet = v.Kaydet;
    Iptal = v.Iptal;
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    belgef::gezgin(this, alt, {Ekle, Sil, Kaydet, Iptal});
    ana->addLayout(alt);
}

// The source comes from outside and can outlive the dialog, so the grid lets go of it before it is
// destroyed.
TK_FatHrAciklamaF::~TK_FatHrAciklamaF() { DBGrid1->SetDataSource(nullptr); }

void TK_FatHrAciklamaF::DurumAyarla(db::DataSource* Satir, db::DataSource* Aciklama) {
    aciklama_ = Aciklama;
    for (auto [t, alan] : {std::pair{DBTextSTOKKODU, "STOKKODU"}, std::pair{DBTextCINSI, "CINSI"}}) {
        t->SetDataSource(Satir);
        t->SetDataField(QString::fromLatin1(alan));
    }
    DBGrid1->SetDataSource(Aciklama);
}

void TK_FatHrAciklamaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    finansform::baslikAl(this);
    DBGrid1->setFocus();
}

void TK_FatHrAciklamaF::done(int r) {
    // a row being written is posted; a refused one keeps the dialog
    db::DataSet* d = aciklama_ ? aciklama_->dataSet() : nullptr;
    // accept and reject both arrive here in Qt, so Escape posts an open row just as a normal close
    // does.
    if (d && d->active() && d->editing()) {
        belgef::odaktakiniYaz();
        // Two things keep the dialog open: a post that fails inside runAtBoundary, and one that
        // returns but leaves the dataset in edit state.
        if (!platform::runAtBoundary([d] {
                d->post();
                return true;
            }) ||
            d->editing())
            return;
    }
    TZtFormBaseF::done(r);
}

void TK_FatHrAciklamaF::SatirIcinAc(db::DataSource& Satir, db::DataSource& Aciklama, QWidget*& Acik) {
    db::DataSet* l = Satir.dataSet();
    // A line still being inserted has no stored record for explanations to belong to. One being
    // edited does, so it is let through.
    if (!l || !l->active() || l->isEmpty() || l->state() == db::DataSetState::Insert) {
        belgef::kutu(finans::T("Öncelikle hareket kaydetmelisiniz."), "Bilgi", 0x40);
        db::Abort();
    }
    if (db::DataSet* a = Aciklama.dataSet(); a && !a->active()) a->open();
    QWidget* w = nullptr;
    // Clears Acik on every way out, an exception included, so the caller never keeps a pointer to
    // a closed dialog.
    struct Birak {
        QWidget*& a;
        ~Birak() { a = nullptr; }
    } birak{Acik};
    FormHazirlaGoster(ZtFormClassOf<TK_FatHrAciklamaF>(), w, [&](QWidget* f) {
        // Set before the dialog is shown, so Acik is already valid while it runs.
        Acik = f;
        qobject_cast<TK_FatHrAciklamaF*>(f)->DurumAyarla(&Satir, &Aciklama);
    });
}
