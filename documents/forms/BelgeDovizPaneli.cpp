/*
 * Keeps a document header's currency columns and the totals that depend on them in step with the
 * controls. Data flows two ways: a link on the header's source calls Goster, which puts DVZBRM
 * into the combo, while user actions write a column through the data set that duzenlenen returns
 * and then call the document's routines. Those routines are optional, and each is tested before
 * its call. IslemTuru decides at construction whether one money column or the account and stock
 * columns with their postings get controls; the controls of the other layout stay null.
 */
#include "documents/forms/BelgeDovizPaneli.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace belgef {

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

} // namespace

// Repeats the header's currency in the combo whenever the source opens, reloads or scrolls,
// because ComboDOVIZ is a plain QComboBox with no data binding of its own.
struct TBelgeDovizPaneli::Baglanti : db::DataLink {
    TBelgeDovizPaneli& p;
    explicit Baglanti(TBelgeDovizPaneli& P) : p(P) {}
    void activeChanged() override { p.Goster(); }
    void dataSetChanged() override { p.Goster(); }
    void dataSetScrolled() override { p.Goster(); }
    void recordChanged(db::Field* f) override {
        // A null field counts as a change of the whole record; edits of other columns are skipped,
        // as they cannot alter the combo.
        if (!f || f->name() == QLatin1String("DVZBRM")) p.Goster();
    }
};

TBelgeDovizPaneli::~TBelgeDovizPaneli() {
    // The source was given a raw pointer to the link, so the link is taken off before baglanti_
    // frees it. The source must therefore outlive the panel.
    if (baglanti_ && kaynak_) kaynak_->removeLink(baglanti_.get());
}

TBelgeDovizPaneli::TBelgeDovizPaneli(QWidget* Ust, db::DataSource* Baslik, DovizPaneliIslemleri Islemler)
    : QWidget(Ust), kaynak_(Baslik), is_(std::move(Islemler)) {
    setObjectName(QStringLiteral("BelgeDovizPaneli"));
    auto bagla = [Baslik](auto* k, const char* ad, const char* alan) { return bagli(k, ad, Baslik, alan); };
    auto kutu = [Baslik](QWidget* u, const char* ad, const char* alan, const char* metin) {
        return evetHayirKutusu(u, ad, Baslik, alan, metin);
    };
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto radyo = [&](const char* ad, const char* alan, const char* baslik) {
        auto* r = alan ? bagla(new TsDBRadioGroup(GroupBox4), ad, alan) : adli(new TsDBRadioGroup(GroupBox4), ad);
        r->setTitle(T(baslik));
        r->SetItems({T("KPB"), T("Döviz")});
        // The values pair with the items by position: "KPB" stores 1 and "Döviz" stores 0, the
        // same 1 that DBCheckDVZKULClick writes when it returns a document to local money.
        r->Values = {QStringLiteral("1"), QStringLiteral("0")};
        return r;
    };
    DBCheckDVZKUL = kutu(this, "DBCheckDVZKUL", "DVZKUL", "Döviz işlemi");
    ComboDOVIZ = new QComboBox(GroupBox4);
    ComboDOVIZ->setObjectName(QStringLiteral("ComboDOVIZ"));
    ComboDOVIZ->setEditable(false);
    SpeedButton12 = new QToolButton(GroupBox4);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton12->setText(QStringLiteral("..."));
    SpeedButton12->setToolTip(T("Döviz Birim Kayıt"));
    if (is_.IslemTuru) {
        DBRadioKPBDVZ = radyo("DBRadioKPBDVZ", "KPBDVZ", is_.IslemTuruBasligi);
    } else {
        DBRadioKPBDVZ_CR = radyo("DBRadioKPBDVZ_CR", "KPBDVZ_CR", " Kul. Cari Fiyatı ");
        DBRadioKPBDVZ_ST = radyo("DBRadioKPBDVZ_ST", "KPBDVZ_ST", " Kul. Stok Fiyatı ");
        GroupBoxDVZHS = new QGroupBox(T("Döviz Hesabına İşle "), GroupBox4);
        GroupBoxDVZHS->setObjectName(QStringLiteral("GroupBoxDVZHS"));
        DBCheckDVZ_HSISLE_CR = kutu(GroupBoxDVZHS, "DBCheckDVZ_HSISLE_CR", "DVZ_HSISLE_CR", "Cari Kartına");
        DBCheckDVZ_HSISLE_ST = kutu(GroupBoxDVZHS, "DBCheckDVZ_HSISLE_ST", "DVZ_HSISLE_ST", "Stok Kartına");
        auto* gh = new QVBoxLayout(GroupBoxDVZHS);
        gh->addWidget(DBCheckDVZ_HSISLE_CR);
        gh->addWidget(DBCheckDVZ_HSISLE_ST);
    }
    BitBtnKur = new QPushButton(T("Kurlar"), GroupBox4);
    BitBtnKur->setObjectName(QStringLiteral("BitBtnKur"));
    BitBtnKur->setToolTip(T("Fatura hareketi için geçerli döviz kurları"));
    BitBtnKur->setAutoDefault(false);
    BitBtnKur->setEnabled(bool(is_.KurGoster));

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(DBCheckDVZKUL);
    ana->addWidget(GroupBox4, 1);
    auto* g = new QGridLayout(GroupBox4);
    g->addWidget(new QLabel(T("Birimi"), GroupBox4), 1, 0);
    g->addWidget(ComboDOVIZ, 1, 1);
    g->addWidget(SpeedButton12, 1, 2);
    g->addWidget(BitBtnKur, 2, 0, 1, 3);
    if (is_.IslemTuru) {
        g->addWidget(DBRadioKPBDVZ, 0, 3, 3, 1);
        connect(DBRadioKPBDVZ, &TsDBRadioGroup::Secildi, this, sinirda([this] { DBRadioKPBDVZChange(); }));
    } else {
        g->addWidget(DBRadioKPBDVZ_CR, 0, 3, 3, 1);
        g->addWidget(DBRadioKPBDVZ_ST, 0, 4, 3, 1);
        g->addWidget(GroupBoxDVZHS, 0, 5, 3, 1);
        connect(DBRadioKPBDVZ_CR, &TsDBRadioGroup::Secildi, this, sinirda([this] { DBRadioKPBDVZ_CRChange(); }));
        connect(DBRadioKPBDVZ_ST, &TsDBRadioGroup::Secildi, this, sinirda([this] { DBRadioKPBDVZ_STChange(); }));
        connect(DBCheckDVZ_HSISLE_CR, &QCheckBox::clicked, this, sinirda([this] { DBCheckDVZ_HSISLE_CRClick(); }));
        connect(DBCheckDVZ_HSISLE_ST, &QCheckBox::clicked, this, sinirda([this] { DBCheckDVZ_HSISLE_STClick(); }));
    }

    tusfiltre::SadeceListe(Ust ? Ust->window() : this, {ComboDOVIZ});
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, sinirda([this] { DBCheckDVZKULClick(); }));
    // activated reports only the user's own choice, so the setCurrentIndex in Goster does not come
    // back here and write to the header.
    connect(ComboDOVIZ, &QComboBox::activated, this, sinirda([this] { ComboDOVIZChange(); }));
    connect(SpeedButton12, &QToolButton::clicked, this, sinirda([this] { SpeedButton12Click(); }));
    connect(BitBtnKur, &QPushButton::clicked, this, sinirda([this] { BitBtnKurClick(); }));
    SpeedButton12->setEnabled(bool(doviz::formlar().DovizKarti));
    if (kaynak_) {
        baglanti_ = std::make_unique<Baglanti>(*this);
        kaynak_->addLink(baglanti_.get());
    }
    DovizleriYukle();
}

db::DataSet* TBelgeDovizPaneli::duzenlenen() {
    db::DataSet* d = kaynak_ ? kaynak_->dataSet() : nullptr;
    return d && d->active() && d->editing() ? d : nullptr;
}

void TBelgeDovizPaneli::DovizleriYukle() {
    // The flag keeps ComboDOVIZChange from writing a half-filled combo's text into the header; it
    // drops before Goster picks the entry.
    gosteriyor_ = true;
    ComboDOVIZ->clear();
    if (DovizKullan()) ComboDovizAktar(*ComboDOVIZ);
    gosteriyor_ = false;
    Goster();
}

void TBelgeDovizPaneli::Goster() {
    db::DataSet* d = kaynak_ ? kaynak_->dataSet() : nullptr;
    const db::Field* f = d && d->active() ? d->findField(QStringLiteral("DVZBRM")) : nullptr;
    const QString s = f ? f->asString() : QString();
    // A currency that is not in the list gives -1 from findText, which leaves the combo with
    // nothing chosen instead of a wrong currency.
    ComboDOVIZ->setCurrentIndex(ComboDOVIZ->findText(s));
}

// Switching on takes the account's currency and fills the rates; switching off empties DVZBRM and
// sets the money columns back to local. Either way the columns are complete before Topla runs, so
// the totals are taken once, at the end.
void TBelgeDovizPaneli::DBCheckDVZKULClick() {
    db::DataSet* d = duzenlenen();
    if (!d) return;
    auto f = [d](const char* n) -> db::Field& { return d->fieldByName(QString::fromLatin1(n)); };
    const bool secili = DBCheckDVZKUL->isChecked();
    f("DVZKUL").setValue(secili ? QStringLiteral("1") : QStringLiteral("0"));
    // At this call DVZKUL already has its new value while DVZBRM still holds the old one.
    if (is_.DovizObjAyar) is_.DovizObjAyar();
    if (secili) {
        if (is_.CariDovizi) {
            f("DVZBRM").setValue(is_.CariDovizi());
        } else {
            // the account read again: its currency may have changed since the pick
            const QVariant v = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT DVZBRM FROM CARI WHERE BLCRKODU=?"),
                                                         {f("BLCRKODU").value()});
            // A null result, as for an account with no currency, is stored as empty text.
            f("DVZBRM").setValue(v.isNull() ? QString() : v.toString());
        }
        if (is_.KurAktar) is_.KurAktar();
    } else {
        f("DVZBRM").setValue(QString());
        if (is_.IslemTuru) {
            f("KPBDVZ").setValue(QStringLiteral("1"));
        } else {
            // Both sides go back to KPB and neither posting stays on, so no currency setting is
            // left behind in a document without currency.
            for (const char* n : {"KPBDVZ_CR", "KPBDVZ_ST"}) f(n).setValue(QStringLiteral("1"));
            for (const char* n : {"DVZ_HSISLE_CR", "DVZ_HSISLE_ST"}) f(n).setValue(QStringLiteral("0"));
        }
    }
    Goster();
    if (is_.Topla) is_.Topla();
}

void TBelgeDovizPaneli::ComboDOVIZChange() {
    db::DataSet* d = duzenlenen();
    if (gosteriyor_) return;
    // Outside edit the header cannot take the choice, so the combo is put back to the stored
    // currency.
    if (!d) return Goster();
    d->fieldByName(QStringLiteral("DVZBRM")).setValue(ComboDOVIZ->currentText());
    // The rates come first, since the conversion and the totals after them are to work with those
    // of the new currency.
    if (is_.KurAktar) is_.KurAktar();
    if (is_.KurlaCarp) is_.KurlaCarp();
    if (is_.Topla) is_.Topla();
}

void TBelgeDovizPaneli::DBRadioKPBDVZ_CRChange() {
    db::DataSet* d = duzenlenen();
    if (!d) return;
    d->fieldByName(QStringLiteral("KPBDVZ_CR")).setValue(DBRadioKPBDVZ_CR->Value());
    if (is_.Topla) is_.Topla();
    if (is_.CariFiyatDegisti) is_.CariFiyatDegisti();
}

void TBelgeDovizPaneli::DBRadioKPBDVZ_STChange() {
    db::DataSet* d = duzenlenen();
    if (!d) return;
    d->fieldByName(QStringLiteral("KPBDVZ_ST")).setValue(DBRadioKPBDVZ_ST->Value());
    if (is_.Topla) is_.Topla();
    if (is_.StokFiyatDegisti) is_.StokFiyatDegisti();
}

void TBelgeDovizPaneli::DBRadioKPBDVZChange() {
    db::DataSet* d = duzenlenen();
    if (!d) return;
    d->fieldByName(QStringLiteral("KPBDVZ")).setValue(DBRadioKPBDVZ->Value());
    if (is_.Topla) is_.Topla();
    if (is_.CariFiyatDegisti) is_.CariFiyatDegisti();
}

void TBelgeDovizPaneli::kutuYaz(TsDBCheckBox* Kutu, const char* Alan) {
    db::DataSet* d = duzenlenen();
    if (!d) return;
    d->fieldByName(QString::fromLatin1(Alan)).setValue(Kutu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (is_.Topla) is_.Topla();
}

void TBelgeDovizPaneli::DBCheckDVZ_HSISLE_CRClick() { kutuYaz(DBCheckDVZ_HSISLE_CR, "DVZ_HSISLE_CR"); }
void TBelgeDovizPaneli::DBCheckDVZ_HSISLE_STClick() { kutuYaz(DBCheckDVZ_HSISLE_ST, "DVZ_HSISLE_ST"); }

void TBelgeDovizPaneli::SpeedButton12Click() {
    if (!doviz::formlar().DovizKarti) return;
    doviz::DovizKartiAc();
    // The card may have added, renamed or removed currencies, so the list is read again and the
    // header's one chosen afresh.
    DovizleriYukle();
}

void TBelgeDovizPaneli::BitBtnKurClick() {
    if (!is_.KurGoster) return;
    is_.KurGoster();
    // The rate dialog can also be opened on a header that is only being viewed; its totals are
    // then left as they are.
    if (is_.Topla && duzenlenen()) is_.Topla();
}

} // namespace belgef
