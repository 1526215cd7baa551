/*
 * Looks up the newest invoice line that holds the same account, stock and direction as the
 * document on screen, shows it in read-only boxes and copies a clicked price into the current
 * line. Bagla has to run before the first show, because FormShow leaves the boxes as they are when
 * a data set is missing. FormShow takes the account and direction from the header and the stock
 * from the current line. A mouse press on a price box passes through eventFilter to FiyatAktar,
 * which writes and posts that same line and then accepts the dialog.
 */
#include "documents/forms/K_FatStSonFyU.h"

#include "company/KartYardim.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using belgef::adli;

TK_FatStSonFyF::TK_FatStSonFyF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FatStSonFyF"));
    resize(560, 200);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Stok Satış Fiyatları");
    ana->addWidget(ZTFormHeader1);
    Label1 = adli(new QLabel(this), "Label1");
    ana->addWidget(Label1);
    auto* g = new QGridLayout;
    EditTARIHI = adli(new QLineEdit(this), "EditTARIHI");
    EditMIKTARI = adli(new TJvCalcEdit(this), "EditMIKTARI");
    EditKPB_FIYAT = adli(new TJvCalcEdit(this), "EditKPB_FIYAT");
    EditDVZ_FIYAT = adli(new TJvCalcEdit(this), "EditDVZ_FIYAT");
    EditDVZBRM = adli(new QLineEdit(this), "EditDVZBRM");
    const std::pair<const char*, QLineEdit*> kutular[] = {{"Fatura Tarihi", EditTARIHI},
                                                          {"Miktarı", EditMIKTARI},
                                                          {"KPB Fiyatı", EditKPB_FIYAT},
                                                          {"Döviz Fiyatı", EditDVZ_FIYAT},
                                                          {"Dvz.Brm.", EditDVZBRM}};
    int c = 0;
    for (auto [baslik, e] : kutular) {
        e->setReadOnly(true);
        auto* l = new QLabel(finans::T(baslik), this);
        // The label takes the box's object name plus "Label", for example EditDVZBRMLabel.
        // FormShow finds the labels by this name when it hides the currency columns, so the two
        // must change together.
        l->setObjectName(e->objectName() + QStringLiteral("Label"));
        g->addWidget(l, 0, c);
        g->addWidget(e, 1, c++);
    }
    ana->addLayout(g);
    ana->addWidget(new QLabel(finans::T(" Aktarmak istediğiniz Fiyatların üzerine tıklayınız.."), this));
    CheckDVZKUL = adli(new QCheckBox(this), "CheckDVZKUL");
    // A hidden check box that carries a flag instead of taking input. It starts unchecked, so the
    // currency columns stay hidden unless it is checked before the form is shown.
    CheckDVZKUL->hide();
    // The boxes are read-only and have no click signal of their own, so presses on them are caught
    // by an event filter.
    EditKPB_FIYAT->installEventFilter(this);
    EditDVZ_FIYAT->installEventFilter(this);
}

void TK_FatStSonFyF::Bagla(db::DataSet* Baslik, db::DataSet* Satirlar) {
    baslik_ = Baslik;
    satirlar_ = Satirlar;
}

void TK_FatStSonFyF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The query runs on the first show alone; showing the same form again keeps the earlier
    // figures.
    if (gosterildi_) return;
    gosterildi_ = true;
    finansform::baslikAl(this);
    FormShow();
}

void TK_FatStSonFyF::FormShow() {
    if (!baslik_ || !satirlar_) return;
    // "1" means purchase. Other values, an empty one included, count as sales and are searched as
    // "0" below.
    const bool alis = baslik_->fieldByName(QStringLiteral("ALIS_SATIS")).asString() == QLatin1String("1");
    Label1->setText(alis ? finans::T("Aktif Cari, Aktif Stoğun En Son Alış Bilgileri")
                         : finans::T(" Aktif Cari, Aktif Stoğa Ait En Son Satış Bilgileri"));
    TZtGenelCmp::JvCalcHassAyarla({EditKPB_FIYAT}, FiyatHassasiyeti, FiyatDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({EditDVZ_FIYAT}, DvzHassasiyeti, DvzDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({EditMIKTARI}, MiktarHassasiyeti, MiktarDisplayFormat);
    // without currencies the currency columns are hidden
    const bool dvz = CheckDVZKUL->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(EditDVZ_FIYAT), static_cast<QWidget*>(EditDVZBRM)}) {
        w->setVisible(dvz);
        if (QWidget* l = findChild<QWidget*>(w->objectName() + QStringLiteral("Label"))) l->setVisible(dvz);
    }
    if (!dvz) resize(305, height());
    TZtAdQuery q(D_Genel->Lumora_DB);
    // Newest date first, and within one date the highest BLFHKODU: of two lines of the same day
    // numbered 10 and 12, the one numbered 12 comes first. Just the first row is read.
    q.setSql(QStringLiteral("SELECT F.TARIHI, F.BLFTKODU, FH.MIKTARI, FH.KPB_FIYAT, FH.DVZ_FIYAT, FH.DVZBRM "
                            "FROM FATURA F, FATURAHR FH WHERE F.BLFTKODU=FH.BLFTKODU AND F.BLCRKODU=:CARI "
                            "AND FH.BLSTKODU=:STOK AND F.ALIS_SATIS=:YON ORDER BY F.TARIHI DESC, FH.BLFHKODU DESC"));
    q.paramByName(QStringLiteral("CARI")).setValue(baslik_->fieldByName(QStringLiteral("BLCRKODU")).value());
    q.paramByName(QStringLiteral("STOK")).setValue(satirlar_->fieldByName(QStringLiteral("BLSTKODU")).value());
    q.paramByName(QStringLiteral("YON")).setValue(alis ? QStringLiteral("1") : QStringLiteral("0"));
    q.open();
    const bool var = !q.isEmpty();
    EditTARIHI->setText(var ? q.fieldByName(QStringLiteral("TARIHI")).asDate().toString(QStringLiteral("dd.MM.yyyy"))
                            : QString());
    EditMIKTARI->SetValue(var ? q.fieldByName(QStringLiteral("MIKTARI")).asFloat() : 0.0);
    EditKPB_FIYAT->SetValue(var ? q.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat() : 0.0);
    EditDVZ_FIYAT->SetValue(var ? q.fieldByName(QStringLiteral("DVZ_FIYAT")).asFloat() : 0.0);
    EditDVZBRM->setText(var ? q.fieldByName(QStringLiteral("DVZBRM")).asString() : QString());
    q.close();
}

void TK_FatStSonFyF::FiyatAktar(bool Doviz) {
    // With no current line to write to, the method returns before accept, so the dialog stays
    // open.
    if (!satirlar_ || !satirlar_->active() || satirlar_->isEmpty()) return;
    db::DataSet& s = *satirlar_;
    if (!s.editing()) s.edit();
    if (Doviz) {
        // The foreign price goes in together with its currency, so the two cannot come from
        // different invoices. The local branch leaves both of these fields alone.
        s.fieldByName(QStringLiteral("DVZ_FIYAT")).setValue(EditDVZ_FIYAT->Value());
        s.fieldByName(QStringLiteral("DVZBRM")).setValue(EditDVZBRM->text());
    } else {
        s.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(EditKPB_FIYAT->Value());
    }
    // Posting comes before accept: if post throws, the dialog is not closed as accepted.
    s.post();
    accept();
}

bool TK_FatStSonFyF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && (o == EditKPB_FIYAT || o == EditDVZ_FIYAT)) {
        const bool doviz = o == EditDVZ_FIYAT;
        // Qt does not support exceptions leaving an event handler, so the write, which can fail in
        // the database, runs inside runAtBoundary.
        platform::runAtBoundary([&] {
            FiyatAktar(doviz);
            return true;
        });
        return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}
