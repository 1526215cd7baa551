/*
 * Edits exchange rate rows on the shared dataset D_Genel->DovizHr_Ds, which the controls reach
 * through the form's own data source. Showing the form opens the dataset if it is closed and
 * appends a row when KurGirisYeniKayit was set beforehand. Leaving the currency box checks the
 * symbol and copies that currency's rates from Doviz_Ds into the row. F8 or the button posts the
 * row and closes, and kapanabilir has the last word on closing. The globals KurGirisiAcik and
 * FormGecisIstendi carry the form's state to other code.
 */
#include "finance/forms/K_KurGirU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::T;

TK_KurGirF* K_KurGirF = nullptr;

// D_Genel must exist before the form is built: the data source takes the address of its dataset
// here, while the dataset itself may still be closed.
TK_KurGirF::TK_KurGirF(QWidget* owner) : TKartF(owner), DovizHr_S(&D_Genel->DovizHr_Ds) {
    setObjectName(QStringLiteral("K_KurGirF"));
    K_KurGirF = this;
    resize(460, 380);
    db::DataSource* s = &DovizHr_S;
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    ParaBrm = eylem(this, "ParaBrm", "Para Brm.leri", QKeySequence(Qt::Key_F5), [this] { ParaBrmExecute(); },
                    "Para Birimleri");
    Ara = eylem(this, "Ara", "Kur Ara", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { AraExecute(); }, "Kur arama");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (D_Genel->DovizHr_Ds.active()) ucSifirUygula();
    });
    Gecerli = eylem(this, "Gecerli", "Bu Kurlar Geçerli", QKeySequence(Qt::Key_F8), [this] { BitBtn1Click(); });
    for (QAction* a : {ParaBrm, Ara, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Döviz Birimleri");
    ana->addWidget(ZTFormHeader1);

    auto* kart = new QFormLayout;
    DBComboDOVIZ = bagla(new TsDBComboBox(this), "DBComboDOVIZ", s, "SIMGE");
    DBComboDOVIZ->setEditable(true);
    DBTextDOVIZ = bagla(new TsDBText(this), "DBTextDOVIZ", s, "DOVIZ");
    auto* birim = new QHBoxLayout;
    birim->addWidget(new QLabel(QStringLiteral("1"), this));
    birim->addWidget(DBComboDOVIZ);
    birim->addWidget(DBTextDOVIZ, 1);
    kart->addRow(T("Döviz"), birim);
    DBDateEdit1 = bagla(new TsDBDateEdit(this), "DBDateEdit1", s, "TARIH");
    DBTimeSAAT = bagla(new TZtDBTimeEdit(this), "DBTimeSAAT", s, "SAAT");
    RxDBALIS = bagla(new TJvDBCalcEdit(this), "RxDBALIS", s, "ALIS");
    RxDBSATIS = bagla(new TJvDBCalcEdit(this), "RxDBSATIS", s, "SATIS");
    ucSifirEtiketi({RxDBALIS, RxDBSATIS});
    DBEditOZEL = bagla(new TsDBEdit(this), "DBEditOZEL", s, "OZEL_KODU");
    DBEditACIKLAMA = bagla(new TsDBEdit(this), "DBEditACIKLAMA", s, "ACIKLAMA");
    const QString simge = finans::Ayar("PARA_SIMGE");
    kart->addRow(T("Tarih"), DBDateEdit1);
    kart->addRow(T("Saat"), DBTimeSAAT);
    kart->addRow(T("Alış") + QStringLiteral(" (") + simge + QLatin1Char(')'), RxDBALIS);
    kart->addRow(T("Satış") + QStringLiteral(" (") + simge + QLatin1Char(')'), RxDBSATIS);
    kart->addRow(T("Özel Kod"), DBEditOZEL);
    kart->addRow(T("Açıklama"), DBEditACIKLAMA);
    CheckGECERLI = adli(new QCheckBox(T("Geçerli kurlara aktar"), this), "CheckGECERLI");
    kart->addRow(CheckGECERLI);
    BitBtn1 = adli(new QPushButton(T("   Bu Kurlar Geçerli"), this), "BitBtn1");
    BitBtn1->setToolTip(T("Bu tarih için bu kurları kullan (F8)"));
    BitBtn1->setAutoDefault(false);
    kart->addRow(BitBtn1);
    ana->addLayout(kart, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    DBNavigator1->SetVisibleButtons({nbPrior, nbNext, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh});
    if (QToolButton* b = DBNavigator1->Button(nbRefresh)) b->setToolTip(T("Bilgi Yenileme"));
    ana->addWidget(DBNavigator1);
    // The button triggers the action, so a click and F8 take the same path.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Gecerli->trigger(); });

    KartKisayollari(this, hr, [] { sil(D_Genel->DovizHr_Ds, "Öncelikle Kur Girişini tamamlayınız..."); });
    // the currency box: its text is checked when it is left or on Enter
    DBComboDOVIZ->installEventFilter(this);
    // The inner line edit gets the same filter, so the key rules of eventFilter hold whichever of
    // the two widgets receives the key. The check on losing focus still answers to the box itself.
    if (DBComboDOVIZ->lineEdit()) DBComboDOVIZ->lineEdit()->installEventFilter(this);
    const QList<QWidget*> kutular = {DBDateEdit1, DBTimeSAAT, RxDBALIS, RxDBSATIS, DBEditOZEL, DBEditACIKLAMA};
    tusfiltre::GenelFiltre(this, kutular);
    Ara->setEnabled(bool(doviz::formlar().KurArama));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_KurGirF::~TK_KurGirF() {
    // kapanabilir has already reset gosterildi_ after a normal close. This covers a form destroyed
    // while it is still shown.
    if (gosterildi_) KurGirisiAcik = false;
    // The pointer is cleared when it still names this instance, so destroying an older form does
    // not drop a newer one.
    if (K_KurGirF == this) K_KurGirF = nullptr;
}

void TK_KurGirF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // A show event can come more than once per opening. FormShow runs on the first, and
    // kapanabilir resets the flag for the next opening.
    if (gosterildi_) return;
    gosterildi_ = true;
    FormShow();
}

void TK_KurGirF::FormShow() {
    baslikAl(this);
    KurGirisiAcik = true;
    BitBtn1->setFocus();
    CheckGECERLI->setChecked(true);
    FormGecisIstendi = false;
    ComboDovizAktar(*DBComboDOVIZ);
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    // A dataset that is already open is left alone, so its current row and selection survive.
    if (!hr.active()) {
        hr.setSql(QStringLiteral("SELECT * FROM DOVIZHR"));
        hr.open();
    }
    TZtGenelCmp::JvCalcHassAyarla({RxDBALIS, RxDBSATIS}, KurHassasiyeti, KurDisplayFormat);
    // A one-time request: the flag is cleared before the append, so the next opening does not add
    // another row unless it is asked for again.
    if (KurGirisYeniKayit) {
        KurGirisYeniKayit = false;
        hr.append();
        if (KurTarihi.isValid()) F(hr, "TARIH").setValue(KurTarihi);
    }
    ucSifir(UcSifir);
}

// A false from KayitKapanisi keeps the form open with its flags unchanged. Resetting gosterildi_
// lets the same instance run FormShow again when it is next shown.
bool TK_KurGirF::kapanabilir() {
    if (!KayitKapanisi(D_Genel->DovizHr_Ds)) return false;
    KurGirisiAcik = false;
    gosterildi_ = false;
    return true;
}

bool TK_KurGirF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && o == DBComboDOVIZ) {
        platform::runAtBoundary([this] {
            DBComboDOVIZExit();
            return true;
        });
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The apostrophe is swallowed here, so it cannot be typed into the currency box.
        if (k->text() == QLatin1String("'")) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // gecti stays false when Abort cuts DBComboDOVIZExit short, so a refused symbol keeps
            // the focus. Enter is consumed in both cases.
            bool gecti = false;
            platform::runAtBoundary([&] {
                DBComboDOVIZExit();
                gecti = true;
                return true;
            });
            // Moving on makes the box lose focus, which runs DBComboDOVIZExit again. The row then
            // already holds the symbol, and with a buying rate above 0 that second run changes
            // nothing.
            if (gecti) focusNextChild();
            return true;
        }
    }
    return TKartF::eventFilter(o, e);
}

// An empty box, a closed dataset or a symbol not found in Doviz_Ds leaves the row as it is. A
// symbol refused by Doviz_BirimKontrol takes the focus back and aborts the caller.
void TK_KurGirF::DBComboDOVIZExit() {
    const QString simge = DBComboDOVIZ->currentText().trimmed();
    if (simge.isEmpty()) return;
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    if (!hr.active()) return;
    if (!Doviz_BirimKontrol(simge)) {
        DBComboDOVIZ->setFocus();
        db::Abort();
    }
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (!d.active()) d.open();
    if (!d.locate(QStringLiteral("SIMGE"), simge)) return;
    // the same currency already on the row keeps the rates typed for it
    if (hr.editing() && F(hr, "SIMGE").asString() == simge && F(hr, "ALIS").asFloat() > 0) return;
    // Also reached for an unchanged symbol whose buying rate is still 0, so such a row gets its
    // rates filled in.
    if (!hr.editing()) hr.edit();
    // Both datasets use the same four field names, so one loop copies from the row located above.
    for (const char* n : {"DOVIZ", "SIMGE", "ALIS", "SATIS"}) F(hr, n).setValue(F(d, n).value());
}

void TK_KurGirF::BitBtn1Click() {
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    if (hr.editing()) {
        // F8 does not move the focus, so text still being typed has not reached the row. It is
        // written first, or the post would miss it.
        if (auto* k = dynamic_cast<TZtDBKontrol*>(focusWidget()); k && k->FDataLink.isModified())
            k->FDataLink.updateRecord();
        hr.post();
    }
    close();
}

void TK_KurGirF::ParaBrmExecute() {
    if (D_Genel->DovizHr_Ds.editing()) {
        finans::Kutu(T("Lütfen Kur Girişini tamamlayınız"), "Dikkat", finans::mbBilgi);
        return;
    }
    // A true result closes this form to make way for the other one. Otherwise the form stays, and
    // the currency list is filled again.
    if (doviz::FormGecisi(53, 51, [] { doviz::DovizKartiAc(); })) close();
    else ComboDovizAktar(*DBComboDOVIZ);
}

void TK_KurGirF::AraExecute() {
    // The method is public, so the enabled state is tested here too for callers that bypass the
    // action.
    if (!Ara->isEnabled()) return;
    if (D_Genel->DovizHr_Ds.editing()) {
        finans::Kutu(T("Lütfen Kur Girişini tamamlayınız"), "Dikkat", finans::mbBilgi);
        return;
    }
    if (doviz::FormGecisi(53, 52, [] { Kurarama1Click(); })) close();
}

// A name other than SIMGE or ALIS ends at the selling rate.
void TK_KurGirF::Odakla(const QString& Alan) {
    QWidget* w = Alan == QLatin1String("SIMGE")  ? static_cast<QWidget*>(DBComboDOVIZ)
                 : Alan == QLatin1String("ALIS") ? static_cast<QWidget*>(RxDBALIS)
                                                 : static_cast<QWidget*>(RxDBSATIS);
    w->setFocus();
}
