/*
 * Runs a modal search for a stock package: the typed text and the chosen radio button become a
 * query on STOK_PAKET in D_Stok->Paket_Ds, which the grid shows. The dataset is shared, so the row
 * it stands on at closing is the pick, and PaketSecildi tells the caller whether it counts.
 * EnterIlk decides what Enter does: true means the text still has to be filtered, false means the
 * listed row can be taken.
 */
#include "stock/forms/A_StokPkAraU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

using stokform::U;

TA_StokPkAraF::TA_StokPkAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_StokPkAraF"));
    auto* header = KartBasligi(this, "Stok Paket Arama");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(U("Arama Bilgisi"));
    // An edited text no longer matches the listed rows, so the next Enter has to filter again
    // before it may pick.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { EnterIlk = true; });
    auto* kutu = new QGroupBox(this);
    kutu->setObjectName(QStringLiteral("RadioGroup1"));
    auto* kl = new QHBoxLayout(kutu);
    auto radyo = [kutu, kl](QRadioButton*& r, const char* ad, const char* metin) {
        r = new QRadioButton(U(metin), kutu);
        r->setObjectName(QString::fromLatin1(ad));
        kl->addWidget(r);
    };
    radyo(RadioKODU, "RadioKODU", "Paket Kodu");
    radyo(RadioADI, "RadioADI", "Paket Adı");
    radyo(RadioBARKODU, "RadioBARKODU", "Barkodu");
    // Reads back what hideEvent stored under the same "Radio" name; a text other than ADI or
    // BARKODU selects RadioKODU.
    const QString secim = stokform::SecimOku(this, QStringLiteral("Radio"), QStringLiteral("KODU"));
    (secim == QLatin1String("ADI") ? RadioADI : secim == QLatin1String("BARKODU") ? RadioBARKODU : RadioKODU)
        ->setChecked(true);
    BtnFiltre = KartDugmesi(this, "BtnFiltre", "Filtrele (F2)");
    connect(BtnFiltre, &QPushButton::clicked, this, [this] { Eylem([this] { Filtrele(); }); });
    stokform::FormEylemi(this, "Filtre", "Filtrele", nullptr, QKeySequence(Qt::Key_F2), [this] { Filtrele(); });
    DBGrid1 = SecimGridi(this, "DBGrid1", D_Stok ? &D_Stok->Paket_S : nullptr);
    DBGrid1->setToolTip(U("Kayıt Listesi"));
    GridKolonlari(*DBGrid1, {{"KODU", "Paket Kodu"}, {"ADI", "Paket Adı"}, {"BARKODU", "Barkodu"}});
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Sec(); });
    DBGrid1->installEventFilter(this);
    Edit1->installEventFilter(this);
    BtnTamam = KartDugmesi(this, "BtnTamam", "Tamam");
    BtnVazgec = KartDugmesi(this, "BtnVazgec", "Vazgeç");
    connect(BtnTamam, &QPushButton::clicked, this, [this] { Sec(); });
    connect(BtnVazgec, &QPushButton::clicked, this, [this] { Vazgec(); });
    const TKayitSayisiCubugu cubuk = KayitSayisiCubugu(this);
    KayitSayisi = cubuk.Sayi;
    connect(cubuk.Buton, &QPushButton::clicked, this, [this] {
        Eylem([this] {
            if (!D_Stok || !D_Stok->Paket_Ds.active() || !ZtGenel1) return;
            KayitSayisi->setText(QString::number(
                ZtGenel1->KayitSayisiAl1(D_Stok->Paket_Ds, QStringLiteral("STOK_PAKET"), QStringLiteral("BLST_PKKODU"))));
        });
    });
    stokform::AramaDuzeni(this, header, Edit1, BtnFiltre, kutu, DBGrid1, BtnTamam, BtnVazgec, cubuk.Bar);
    resize(560, 420);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The grid is deleted here, while the form that serves as its event filter is still whole, and not
// later with the other child widgets.
TA_StokPkAraF::~TA_StokPkAraF() { delete DBGrid1; }

QString TA_StokPkAraF::Kolon() const {
    return RadioADI->isChecked() ? QStringLiteral("ADI") : RadioBARKODU->isChecked() ? QStringLiteral("BARKODU")
                                                                                      : QStringLiteral("KODU");
}

// Starts each showing with an empty text and the full list. EnterIlk is set after Filtrele, which
// clears it, so the first Enter filters instead of picking the top row.
void TA_StokPkAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    Edit1->clear();
    Eylem([this] {
        if (!D_Stok) return;
        D_Stok->Paket_Ds.close();
        Filtrele();
    });
    PaketSecildi = false;
    EnterIlk = true;
    if (AnaF) AnaF->BitBtnControl();
    Edit1->setFocus();
}

void TA_StokPkAraF::hideEvent(QHideEvent* e) {
    stokform::SecimYaz(this, QStringLiteral("Radio"), Kolon());
    if (AnaF) AnaF->BitBtnControl();
    TZtFormBaseF::hideEvent(e);
}

// Without a text the statement has no METIN parameter and lists the packages with a positive key.
// The column name can go into the SQL because Kolon returns one of three literals; the typed text
// is bound as a parameter. For "ab" the pattern is "AB%" on KODU and "%AB%" on ADI or BARKODU.
void TA_StokPkAraF::Filtrele() {
    if (!D_Stok) return;
    EnterIlk = false;
    const QString kolon = Kolon(), metin = Edit1->text();
    QString sql = QStringLiteral("SELECT * FROM STOK_PAKET\nWHERE BLST_PKKODU > 0");
    if (!metin.isEmpty()) sql += QStringLiteral(" AND UPPERTR(%1) LIKE :METIN").arg(kolon);
    sql += QStringLiteral("\nORDER BY ") + kolon;
    TZtAdQuery& d = D_Stok->Paket_Ds;
    d.close();
    d.setSql(sql);
    if (!metin.isEmpty()) {
        // the pattern's own wildcard characters are matched as they are typed
        QString m = TZtGenelCmp::ZtUpperCase(metin);
        d.paramByName(QStringLiteral("METIN"))
            .setValue(kolon == QLatin1String("KODU") ? m + QLatin1Char('%') : QLatin1Char('%') + m + QLatin1Char('%'));
    }
    d.open();
    // Selecting does not change the text, so EnterIlk stays false, and the next key typed replaces
    // the old search.
    Edit1->selectAll();
}

// The first Enter filters and goes on to pick only when exactly one package is found; with none or
// several the dialog stays open, and a second Enter takes the current row.
void TA_StokPkAraF::Enter() {
    if (EnterIlk) {
        Filtrele();
        if (!D_Stok || D_Stok->Paket_Ds.recordCount() != 1) return;
    }
    Sec();
}

// The dialog is accepted even without a row, so a caller has to look at PaketSecildi and not at
// the dialog result.
void TA_StokPkAraF::Sec() {
    PaketSecildi = D_Stok && D_Stok->Paket_Ds.active() && !D_Stok->Paket_Ds.isEmpty();
    accept();
}

void TA_StokPkAraF::Vazgec() {
    PaketSecildi = false;
    // Names QDialog's version because this class's reject() calls Vazgec, and a plain call would
    // recurse.
    QDialog::reject();
}

// Enter is consumed so that it does not also reach the dialog's default button. Up and Down move
// the dataset's row, which lets the user walk the list while the cursor stays in the text.
bool TA_StokPkAraF::eventFilter(QObject* o, QEvent* e) {
    if ((o == Edit1 || o == DBGrid1) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Eylem([this] { Enter(); });
            return true;
        }
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && D_Stok && D_Stok->Paket_Ds.active()) {
            Eylem([this, k] {
                if (k == Qt::Key_Up) D_Stok->Paket_Ds.prior();
                else D_Stok->Paket_Ds.next();
            });
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
