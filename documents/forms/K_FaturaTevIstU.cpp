/*
 * Edits a document header's withholding rate, kept as two numbers, and its withholding code, and
 * fills the rate from a code list. The boxes are bound to the header through Bagla, which has to
 * be called before there is anything to edit. A code typed by hand is looked up when its box is
 * left, and the button opens the same list to pick from; both ways end in TevkifatOranlariniYaz.
 * Closing the dialog by the button or by reject goes through TamamClick, which first writes out
 * the value still being edited. Nothing here posts the header itself.
 */
#include "documents/forms/K_FaturaTevIstU.h"

#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "shell/services/Klasor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using belgef::adli;

namespace {
// The typed code and the picked code are both searched in this one list, so a code gives the same
// rates either way.
const QString kListe = QStringLiteral("ERP_kismiTevkifatUygulananIslemTurleri");
const QString kDosya = QStringLiteral("INT_UNIT_CODE.XML");
} // namespace

namespace belgef {

std::pair<QVariant, QVariant> TevkifatOranlari(const QString& Oran) {
    // Splits at the first slash: "4/10" has it at index 1 and gives 4 and 10. Without a slash,
    // "10" gives an empty first part and 10 as the second. A part that is not a whole number
    // becomes an empty value, not 0.
    const qsizetype b = Oran.indexOf(QLatin1Char('/'));
    auto sayi = [](const QString& s) -> QVariant {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    };
    if (b < 0) return {QVariant(), sayi(Oran)};
    return {sayi(Oran.left(b)), sayi(Oran.mid(b + 1))};
}

void TevkifatOranlariniYaz(db::DataSet& Baslik, const QString& Oran) {
    const auto [n, d] = TevkifatOranlari(Oran);
    // Opens the header for editing if needed and leaves it so; posting is up to the owner of the
    // header. An empty part of the rate clears its field instead of keeping the old number.
    if (!Baslik.editing()) Baslik.edit();
    Baslik.fieldByName(QStringLiteral("TEVKIFAT_ORANI_1")).setValue(n);
    Baslik.fieldByName(QStringLiteral("TEVKIFAT_ORANI_2")).setValue(d);
}

} // namespace belgef

TK_FaturaTevIstF::TK_FaturaTevIstF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FaturaTevIstF"));
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Tevkifat Bilgileri");
    ana->addWidget(ZTFormHeader1);
    auto* g = new QGridLayout;
    DBEditTEVKIFAT_ORANI_1 = adli(new TsDBEdit(this), "DBEditTEVKIFAT_ORANI_1");
    DBEditTEVKIFAT_ORANI_2 = adli(new TsDBEdit(this), "DBEditTEVKIFAT_ORANI_2");
    DBEditTEVKIFAT_KODU = adli(new TsDBEdit(this), "DBEditTEVKIFAT_KODU");
    BtnAKTAR = KartDugmesi(this, "BtnAKTAR", "...", "Tüm hareketlere aktar");
    g->addWidget(new QLabel(finans::T("Tevkifat Oranı"), this), 0, 0);
    g->addWidget(DBEditTEVKIFAT_ORANI_1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("/"), this), 0, 2);
    g->addWidget(DBEditTEVKIFAT_ORANI_2, 0, 3);
    g->addWidget(new QLabel(finans::T("Tevkifat Kodu"), this), 1, 0);
    g->addWidget(DBEditTEVKIFAT_KODU, 1, 1);
    g->addWidget(BtnAKTAR, 1, 3);
    ana->addLayout(g);
    BtnTamam = KartDugmesi(this, "BtnTamam", "Tamam");
    ana->addWidget(BtnTamam, 0, Qt::AlignRight);
    // digits only; Enter moves on
    for (TsDBEdit* e : {DBEditTEVKIFAT_ORANI_1, DBEditTEVKIFAT_ORANI_2, DBEditTEVKIFAT_KODU})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    tusfiltre::EnterIleGec(this, {DBEditTEVKIFAT_ORANI_1, DBEditTEVKIFAT_ORANI_2, DBEditTEVKIFAT_KODU});
    // Qt sends editingFinished on Enter and when the focus leaves, so the lookup can run more than
    // once for one entry; repeating it with the same code writes the same rates.
    connect(DBEditTEVKIFAT_KODU, &QLineEdit::editingFinished, this,
            belgef::sinirda([this] { DBEditTEVKIFAT_KODUExit(); }));
    connect(BtnAKTAR, &QPushButton::clicked, this, belgef::sinirda([this] { BtnAKTARClick(); }));
    connect(BtnTamam, &QPushButton::clicked, this, [this] { TamamClick(); });
}

void TK_FaturaTevIstF::Bagla(db::DataSource* Baslik) {
    kaynak_ = Baslik;
    DBEditTEVKIFAT_ORANI_1->SetDataSource(Baslik);
    DBEditTEVKIFAT_ORANI_1->SetDataField(QStringLiteral("TEVKIFAT_ORANI_1"));
    DBEditTEVKIFAT_ORANI_2->SetDataSource(Baslik);
    DBEditTEVKIFAT_ORANI_2->SetDataField(QStringLiteral("TEVKIFAT_ORANI_2"));
    DBEditTEVKIFAT_KODU->SetDataSource(Baslik);
    DBEditTEVKIFAT_KODU->SetDataField(QStringLiteral("TEVKIFAT_KODU"));
}

db::DataSet* TK_FaturaTevIstF::baslik() {
    db::DataSet* d = kaynak_ ? kaynak_->dataSet() : nullptr;
    // A closed data set is treated like a missing one, so callers need just one null check before
    // they touch fields.
    return d && d->active() ? d : nullptr;
}

void TK_FaturaTevIstF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    finansform::baslikAl(this);
    DBEditTEVKIFAT_ORANI_1->setFocus();
}

void TK_FaturaTevIstF::DBEditTEVKIFAT_KODUExit() {
    const QString kod = DBEditTEVKIFAT_KODU->text().trimmed();
    db::DataSet* b = baslik();
    if (kod.isEmpty() || !b || !ZtGenel1) return;
    TK_XMLKodSecF liste(this);
    liste.DurumAyarla(OrtakVeriDizini() + kDosya, QStringLiteral("kodlar"), kListe, kod);
    db::DataSet& t = liste.XMLMem_T;
    // an unknown code takes no rates: the list's first row is not its row
    if (!t.active() || t.isEmpty() || !t.findField(QStringLiteral("kod")) || !t.findField(QStringLiteral("oran")) ||
        t.fieldByName(QStringLiteral("kod")).asString() != kod)
        return;
    // Brings the typed code into the record before the rates are written, so that code and rates
    // change together.
    if (DBEditTEVKIFAT_KODU->FDataLink.isModified()) DBEditTEVKIFAT_KODU->FDataLink.updateRecord();
    belgef::TevkifatOranlariniYaz(*b, t.fieldByName(QStringLiteral("oran")).asString());
}

void TK_FaturaTevIstF::BtnAKTARClick() {
    db::DataSet* b = baslik();
    if (!b) return;
    const QString simdiki = b->fieldByName(QStringLiteral("TEVKIFAT_KODU")).asString();
    XMLKodSec(kDosya, QStringLiteral("kodlar"), kListe, simdiki, [b](db::DataSet& t) {
        const db::Field* kod = t.findField(QStringLiteral("kod"));
        const db::Field* oran = t.findField(QStringLiteral("oran"));
        // If the list lacks either column nothing is changed, so the code is not replaced while
        // the old rates remain.
        if (!kod || !oran) return;
        if (!b->editing()) b->edit();
        b->fieldByName(QStringLiteral("TEVKIFAT_KODU")).setValue(kod->asString());
        belgef::TevkifatOranlariniYaz(*b, oran->asString());
    });
}

void TK_FaturaTevIstF::TamamClick() {
    // the edited value is written before the focus goes to the button
    belgef::odaktakiniYaz();
    // Moving the focus away from the code box triggers its editingFinished, so a code just typed
    // still gets its rates before the dialog closes.
    BtnTamam->setFocus();
    // The base class is called by name because this class's own reject leads back here and would
    // recurse without end. The dialog therefore ends as rejected even after the Tamam button,
    // although the values are kept.
    TZtFormBaseF::reject();
}

// Esc in a Qt dialog ends up here, so it keeps the typed values just as the button does and does
// not undo them.
void TK_FaturaTevIstF::reject() { TamamClick(); }
