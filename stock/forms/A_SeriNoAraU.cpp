/*
 * Searches the SERINO table for the stock code of the card held in D_Stok->Stok_Ds. The checked
 * radio button decides, through Kolon, both the column that Filtrele compares and the sort order;
 * Filtrele rebuilds the SQL and Ara_S carries the rows to the grid. Tamam and Vazgec close the
 * dialog and leave the outcome in the global SecimYapildi. Ara_Ds stays open after that, so a
 * caller has to read the chosen row while the form object still exists.
 */
#include "stock/forms/A_SeriNoAraU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

bool SecimYapildi = false;

using stokform::U;
using namespace stok::detail;

TA_SeriNoAraF::TA_SeriNoAraF(QWidget* owner) : TZtFormBaseF(owner), Ara_Ds(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("A_SeriNoAraF"));
    FormKonumAyarla(this);
    Ara_S.setDataSet(&Ara_Ds);
    // IS_TURU2 mirrors IS_TURU as a Boolean so that the grid can show it as text through the
    // display format set in Filtrele.
    Ara_Ds.onCalcFields = [](db::DataSet& ds) { f(ds, "IS_TURU2").setValue(bir(ds, "IS_TURU")); };
    auto* header = KartBasligi(this, "Seri No Arama");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    auto* kutu = new QGroupBox(this);
    kutu->setObjectName(QStringLiteral("RadioGroup1"));
    auto* kl = new QHBoxLayout(kutu);
    auto radyo = [kutu, kl](QRadioButton*& r, const char* ad, const char* metin) {
        r = new QRadioButton(U(metin), kutu);
        r->setObjectName(QString::fromLatin1(ad));
        kl->addWidget(r);
    };
    radyo(RadioSERINO, "RadioSERINO", "Seri No");
    radyo(RadioANASERINO, "RadioANASERINO", "Ana Seri No");
    radyo(RadioMARKASI, "RadioMARKASI", "Markası");
    radyo(RadioMODELI, "RadioMODELI", "Modeli");
    // the choice is kept per user
    const QString secim = stokform::SecimOku(this, QStringLiteral("Radio"), QStringLiteral("SERINO"));
    (secim == QLatin1String("ANASERINO") ? RadioANASERINO
     : secim == QLatin1String("MARKASI") ? RadioMARKASI
     : secim == QLatin1String("MODELI")  ? RadioMODELI
                                         : RadioSERINO)
        ->setChecked(true);
    BtnFiltre = KartDugmesi(this, "BtnFiltre", "Filtrele (F2)");
    connect(BtnFiltre, &QPushButton::clicked, this, [this] { Eylem([this] { Filtrele(); }); });
    stokform::FormEylemi(this, "Filtre", "Filtrele", nullptr, QKeySequence(Qt::Key_F2), [this] { Filtrele(); });
    DBGrid1 = SecimGridi(this, "DBGrid1", &Ara_S);
    GridKolonlari(*DBGrid1, {{"SERINO", "Seri No"}, {"ANASERINO", "Ana Seri No"}, {"MARKASI", "Markası"},
                             {"MODELI", "Modeli"}, {"IS_TURU2", "İşlem Türü"}});
    DBGrid1->OnGetCellParams = [this](TZTRXDBGrid&, db::Field*, TZtCellParams& p, bool highlight) {
        // The highlighted row keeps its own colours. The other two tests must come before the read
        // of IS_TURU, which needs a current row.
        if (highlight || !Ara_Ds.active() || Ara_Ds.isEmpty()) return;
        p.Background = static_cast<ztcolor::TColor>(bir(Ara_Ds, "IS_TURU") ? 11859442 : 14155694);
    };
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Tamam(); });
    BtnTamam = KartDugmesi(this, "BtnTamam", "Tamam");
    BtnVazgec = KartDugmesi(this, "BtnVazgec", "Vazgeç");
    connect(BtnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(BtnVazgec, &QPushButton::clicked, this, [this] { Vazgec(); });
    const TKayitSayisiCubugu cubuk = KayitSayisiCubugu(this);
    KayitSayisi = cubuk.Sayi;
    connect(cubuk.Buton, &QPushButton::clicked, this, [this] {
        Eylem([this] {
            if (!Ara_Ds.active() || !ZtGenel1) return;
            KayitSayisi->setText(QString::number(ZtGenel1->KayitSayisiAl1(Ara_Ds, QStringLiteral("SERINO"),
                                                                          QStringLiteral("BLSRKODU"))));
        });
    });
    stokform::AramaDuzeni(this, header, Edit1, BtnFiltre, kutu, DBGrid1, BtnTamam, BtnVazgec, cubuk.Bar);
    resize(560, 420);
}

TA_SeriNoAraF::~TA_SeriNoAraF() {
    // The grid is a child widget, so Qt would delete it only in the base destructor, after the
    // members Ara_S and Ara_Ds are gone. Deleting it here ends its use of them first.
    delete DBGrid1;
    Ara_Ds.close();
}

// The result is pasted into the SQL text, so it has to stay one of these fixed column names.
// SERINO is also the answer when no button is checked.
QString TA_SeriNoAraF::Kolon() const {
    return RadioANASERINO->isChecked() ? QStringLiteral("ANASERINO")
           : RadioMARKASI->isChecked() ? QStringLiteral("MARKASI")
           : RadioMODELI->isChecked()  ? QStringLiteral("MODELI")
                                       : QStringLiteral("SERINO");
}

void TA_SeriNoAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    SecimYapildi = false;
    Edit1->clear();
    Edit1->setFocus();
    // The first show fills the list at once; Edit1 has just been cleared, so no text condition is
    // added. Later shows skip this and wait for the user to filter.
    if (std::exchange(ilk_, false)) Eylem([this] { Filtrele(); });
}

void TA_SeriNoAraF::hideEvent(QHideEvent* e) {
    // Stores the column name itself, the same word the constructor compares when it restores the
    // button; an unknown word there falls back to SERINO.
    stokform::SecimYaz(this, QStringLiteral("Radio"), Kolon());
    TZtFormBaseF::hideEvent(e);
}

void TA_SeriNoAraF::Filtrele() {
    const QString kolon = Kolon();
    const QString metin = Edit1->text();
    QString sql = QStringLiteral("SELECT BLSRKODU, IS_TURU, SERINO, ANASERINO, MARKASI, MODELI FROM SERINO\n"
                                 "WHERE BLSRKODU > 0 AND UPPERTR(STOKKODU) = :STOKKODU");
    // A column name cannot be a parameter, so it is inserted as text while the typed words are
    // bound. With Markası checked and "abc" typed this adds UPPERTR(MARKASI) STARTING WITH :METIN,
    // bound as "ABC", which finds brands that begin with it.
    if (!metin.isEmpty()) sql += QStringLiteral(" AND UPPERTR(%1) STARTING WITH :METIN").arg(kolon);
    sql += QStringLiteral("\nORDER BY ") + kolon;
    Ara_Ds.close();
    // The dataset is kept between searches, so the calculated field is added on the first run and
    // found on later ones. This happens after the close and before the open.
    if (Ara_Ds.fieldCount() == 0 || !Ara_Ds.findField(QStringLiteral("IS_TURU2"))) {
        Ara_Ds.addField(QStringLiteral("IS_TURU2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
        f(Ara_Ds, "IS_TURU2").displayFormat = U("Giriş;Çıkış");
    }
    Ara_Ds.setSql(sql);
    TZtAdQuery& k = D_Stok->Stok_Ds;
    // With no card open the code is bound as an empty string, so the parameter still has a value.
    Ara_Ds.paramByName(QStringLiteral("STOKKODU"))
        .setValue(TZtGenelCmp::ZtUpperCase(k.active() && !k.isEmpty() ? s(k, "STOKKODU") : QString()));
    // Must use the same test as the line that adds the condition, because :METIN exists in the SQL
    // just for a non-empty text.
    if (!metin.isEmpty()) Ara_Ds.paramByName(QStringLiteral("METIN")).setValue(TZtGenelCmp::ZtUpperCase(metin));
    Ara_Ds.open();
    Edit1->selectAll();
}

void TA_SeriNoAraF::Tamam() {
    // The dialog closes even when the list is empty; SecimYapildi is then false and tells the
    // caller that there is no row to read.
    SecimYapildi = Ara_Ds.active() && !Ara_Ds.isEmpty();
    accept();
}

void TA_SeriNoAraF::Vazgec() {
    SecimYapildi = false;
    // Names QDialog::reject explicitly because this class overrides reject() to call Vazgec; a
    // plain reject() would recurse without end.
    QDialog::reject();
}

bool TA_SeriNoAraF::eventFilter(QObject* o, QEvent* e) {
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Tamam();
            return true;
        }
        // Moves the current row while the focus stays in the edit, so the user can type, step
        // through the list and press Enter without leaving it.
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && Ara_Ds.active()) {
            Eylem([this, k] {
                if (k == Qt::Key_Up) Ara_Ds.prior();
                else Ara_Ds.next();
            });
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
