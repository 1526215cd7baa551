/*
 * Builds and runs the stock search and hands the picked stock to the caller through
 * SecilenStokBlKodu and SecilenStokKodu. Filtrele turns the criteria into one parameterised query
 * on the shared dataset D_Stok->Stok_Ara1_Ds, which the grid displays. EnterIlk links the input to
 * the Enter key: a changed criterion sets it, a finished search clears it, and Tamam reads it to
 * choose between searching and picking. Hiding the form saves the choices and closes the dataset,
 * so Sec copies the key and code out before it closes the dialog. StokAraSec wraps the whole
 * sequence and loads the card.
 */
#include "stock/forms/A_StokAraU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

namespace {

QPushButton* dugme(QWidget* o, const char* ad, const char* metin, const char* ipucu) {
    auto* b = new QPushButton(U(metin), o);
    b->setObjectName(QString::fromLatin1(ad));
    if (ipucu) b->setToolTip(U(ipucu));
    // Inside a dialog a push button is auto-default and could be pressed by Enter; here Enter
    // belongs to eventFilter and Tamam.
    b->setAutoDefault(false);
    return b;
}

// A single space counts as no choice, because Filtrele and ComboBox1Exit put one into a group box
// that has no value.
bool bos(const QString& t) { return t.isEmpty() || t == QLatin1String(" "); }

// The remaining quantity of the row's stock: local and currency buckets,
// each row rounded to the quantity precision.
const char* const kKalan =
    "(SELECT COALESCE(SUM(SAYIYUVARLA(H.KPB_GMIK, :Q, 0)), 0) + COALESCE(SUM(SAYIYUVARLA(H.DVZ_GMIK, :Q, 0)), 0)"
    " - COALESCE(SUM(SAYIYUVARLA(H.KPB_CMIK, :Q, 0)), 0) - COALESCE(SUM(SAYIYUVARLA(H.DVZ_CMIK, :Q, 0)), 0)"
    " FROM STOKHR H WHERE H.BLSTKODU = S.BLSTKODU)";

// Exactly one row, found without fetching the rest; the first row stays current.
bool tekSatir(db::DataSet& ds) {
    if (!ds.active() || ds.isEmpty()) return false;
    ds.first();
    ds.next();
    // With one row, next() runs off the end and eof is true; with two or more it lands on the
    // second row and eof is false.
    const bool tek = ds.eof();
    ds.first();
    return tek;
}

} // namespace

TA_StokAraF::TA_StokAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_StokAraF"));
    FormKonumAyarla(this);
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Stok Arama"));

    RadioGroup1 = new QGroupBox(U("  Arama Kriteri         "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QHBoxLayout(RadioGroup1);
    auto radyo = [&](QRadioButton*& r, const char* ad, const char* metin) {
        r = new QRadioButton(U(metin), RadioGroup1);
        r->setObjectName(QString::fromLatin1(ad));
        rl->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of button fires toggled twice, once for the button going off and once for
            // the one coming on; reacting to the latter is enough. The next Enter then searches
            // again instead of picking from the old list.
            if (on) EnterIlk = true;
        });
    };
    radyo(RadioCINSI, "RadioCINSI", "Stok Cinsi");
    radyo(RadioSTOKKODU, "RadioSTOKKODU", "Stok Kodu");
    radyo(RadioBARKODU, "RadioBARKODU", "Barkodu");
    radyo(RadioOZELKODU, "RadioOZELKODU", "Özel Kodu");
    radyo(RadioACIKLAMA1, "RadioACIKLAMA1", "Açıklama -1");
    radyo(RadioHEPSI, "RadioHEPSI", "Hepsi");
    RadioCINSI->setChecked(true);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setMaxLength(15);
    ComboBoxALT = new QComboBox(this);
    ComboBoxALT->setObjectName(QStringLiteral("ComboBoxALT"));
    ComboBoxALT->setEditable(true);
    ComboBoxALT->lineEdit()->setMaxLength(15);
    EditMARKA = new QLineEdit(this);
    EditMARKA->setObjectName(QStringLiteral("EditMARKA"));
    for (QLineEdit* e : {Edit2, EditMARKA, ComboBox1->lineEdit(), ComboBoxALT->lineEdit()}) {
        e->installEventFilter(this);
        // textEdited reports typing but not setText or clear, so changes made by code leave
        // EnterIlk alone. Picking a list item in a combo is not typing either, which is why the
        // index signals are connected as well.
        connect(e, &QLineEdit::textEdited, this, [this] { EnterIlk = true; });
    }
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { EnterIlk = true; });
    connect(ComboBoxALT, &QComboBox::currentIndexChanged, this, [this] { EnterIlk = true; });
    // eventFilter swallows Enter in this edit, so the signal comes when the focus leaves it; the
    // subgroup list is then reloaded for the new group.
    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &TA_StokAraF::ComboBox1Exit);

    CheckBAKIYE = new QCheckBox(U("Bakiyeleri Otomatik Göster"), this);
    CheckBAKIYE->setObjectName(QStringLiteral("CheckBAKIYE"));
    CheckBAKIYESIZ = new QCheckBox(U("Bakiyesizleri gösterme"), this);
    CheckBAKIYESIZ->setObjectName(QStringLiteral("CheckBAKIYESIZ"));
    CheckDVZ = new QCheckBox(U("Döviz Satış -1 fiyatını göster"), this);
    CheckDVZ->setObjectName(QStringLiteral("CheckDVZ"));
    connect(CheckBAKIYE, &QCheckBox::toggled, this, &TA_StokAraF::BakiyeKutusuKurali);
    connect(CheckDVZ, &QCheckBox::toggled, this, &TA_StokAraF::BakiyeKutusuKurali);

    IQGrap1 = dugme(this, "IQGrap1", "Filtrele (F2)", nullptr);
    IQGrap3 = dugme(this, "IQGrap3", "Bakiyeyi Göster", "Stok Bakiyesini Göster (F8)");
    BtnTamam = dugme(this, "BtnTamam", "Tamam", "Tamam (Enter)");
    BtnVazgec = dugme(this, "BtnVazgec", "Vazgeç", "Vazgeç (Esc)");
    connect(IQGrap1, &QPushButton::clicked, this, &TA_StokAraF::Filtrele);
    connect(IQGrap3, &QPushButton::clicked, this, &TA_StokAraF::BakiyeGoster);
    connect(BtnTamam, &QPushButton::clicked, this, &TA_StokAraF::Sec);
    connect(BtnVazgec, &QPushButton::clicked, this, &TA_StokAraF::Vazgec);
    auto kisayol = [this](Qt::Key k, void (TA_StokAraF::*m)()) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, m);
    };
    kisayol(Qt::Key_F2, &TA_StokAraF::Filtrele);
    kisayol(Qt::Key_F8, &TA_StokAraF::BakiyeGoster);

    DBGrid1 = SecimGridi(this, "DBGrid1", &D_Stok->Stok_Ara1_S);
    GridKolonlari(*DBGrid1, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Cinsi"}, {"BARKODU", "Barkodu"},
                             {"MARKA", "Marka"}, {"MIKTAR_KALAN", "Kalan Miktar"}, {"BIRIMI", "Birimi"},
                             {"FIYAT_ALIS", "Alış Fiyatı"}, {"FIYAT_SATIS1", "Satış Fiyatı"},
                             {"DVZ_FIYAT_SATIS1", "Döviz Satış -1"}, {"KDV", "KDV"}, {"GRUP_ADI", "Grubu"},
                             {"ALTGRUP", "Alt Grubu"}, {"OZEL_KODU", "Özel Kodu"}, {"ACIKLAMA1", "Açıklama -1"}});
    // Lets Enter in the grid go through Tamam, as it does in the edits.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TA_StokAraF::Sec);

    auto* kriter = new QGridLayout;
    kriter->addWidget(RadioGroup1, 0, 0, 1, 4);
    kriter->addWidget(Edit2, 1, 0, 1, 4);
    kriter->addWidget(new QLabel(U("  Grubu                 "), this), 2, 0);
    kriter->addWidget(ComboBox1, 2, 1);
    kriter->addWidget(new QLabel(U("  Alt Grubu            "), this), 2, 2);
    kriter->addWidget(ComboBoxALT, 2, 3);
    kriter->addWidget(new QLabel(U(" Marka"), this), 3, 0);
    kriter->addWidget(EditMARKA, 3, 1);
    auto* kutular = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(CheckBAKIYE), static_cast<QWidget*>(CheckBAKIYESIZ),
                       static_cast<QWidget*>(CheckDVZ)})
        kutular->addWidget(w);
    auto* dugmeler = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(IQGrap1), static_cast<QWidget*>(IQGrap3)}) dugmeler->addWidget(w);
    dugmeler->addStretch();
    dugmeler->addWidget(BtnTamam);
    dugmeler->addWidget(BtnVazgec);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addLayout(kriter);
    main->addLayout(kutular);
    main->addWidget(DBGrid1, 1);
    main->addLayout(dugmeler);
    resize(760, 480);

    // the persisted criterion and boxes
    const QString r = stokform::SecimOku(this, QStringLiteral("Kriter"), QStringLiteral("0"));
    // The stored criterion is an index into this list, so its order must match the list in
    // secimleriYaz. Text that is no number becomes 0, and an index outside the list falls back to
    // RadioCINSI.
    const QList<QRadioButton*> radyolar{RadioCINSI, RadioSTOKKODU, RadioBARKODU, RadioOZELKODU, RadioACIKLAMA1, RadioHEPSI};
    radyolar.value(r.toInt(), RadioCINSI)->setChecked(true);
    CheckBAKIYE->setChecked(stokform::SecimOku(this, QStringLiteral("Bakiye"), QStringLiteral("0")) == QLatin1String("1"));
    CheckBAKIYESIZ->setChecked(stokform::SecimOku(this, QStringLiteral("Bakiyesiz"), QStringLiteral("0")) ==
                               QLatin1String("1"));
    CheckDVZ->setChecked(stokform::SecimOku(this, QStringLiteral("Doviz"), QStringLiteral("0")) == QLatin1String("1"));
    // The callback captures this form, so the destructor has to clear it; otherwise a later call
    // would reach a destroyed object.
    stok::formlar().AraDovizGoster = [this] { return CheckDVZ->isChecked(); };
}

TA_StokAraF::~TA_StokAraF() {
    stok::formlar().AraDovizGoster = nullptr;
    delete DBGrid1;
}

void TA_StokAraF::showEvent(QShowEvent* e) {
    StokAraAcik = true;
    setWindowTitle(AnaPencereBasligi());
    StokGrupComboYukle(*ComboBox1);
    // Starts from "nothing picked", -1 and an empty code, so that a stock from an earlier search
    // is not taken for the result of this one.
    SecilenStokBlKodu = -1;
    SecilenStokKodu.clear();
    SeciliKod = -1;
    Edit2->clear();
    EditMARKA->clear();
    // Clearing the edits above does not raise textEdited, so the flag is set by hand and the first
    // Enter searches.
    EnterIlk = true;
    const bool doviz = ayarBir("DVZKUL");
    CheckDVZ->setVisible(doviz);
    TZtGenelCmp::GriddeAlanSakla(DBGrid1, QStringLiteral("DVZ_FIYAT_SATIS1"), doviz);
    Edit2->setFocus();
    // Restoring an unchecked box as unchecked raises no toggled signal, so the rule is applied
    // here too; otherwise CheckBAKIYESIZ could stay enabled while CheckBAKIYE is off.
    BakiyeKutusuKurali();
    TZtFormBaseF::showEvent(e);
}

void TA_StokAraF::hideEvent(QHideEvent* e) {
    StokAraAcik = false;
    secimleriYaz();
    // The rows are gone from here on. accept() hides the form and so leads here, which is why Sec
    // takes its values first.
    D_Stok->Stok_Ara1_Ds.close();
    TZtFormBaseF::hideEvent(e);
}

void TA_StokAraF::secimleriYaz() {
    const QList<QRadioButton*> radyolar{RadioCINSI, RadioSTOKKODU, RadioBARKODU, RadioOZELKODU, RadioACIKLAMA1, RadioHEPSI};
    int i = 0;
    while (i < radyolar.size() && !radyolar[i]->isChecked()) ++i;
    // With no button checked the loop ends at 6, and 6 % 6 gives 0, the index of RadioCINSI, so a
    // valid index is stored.
    stokform::SecimYaz(this, QStringLiteral("Kriter"), QString::number(i % radyolar.size()));
    auto b = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    stokform::SecimYaz(this, QStringLiteral("Bakiye"), b(CheckBAKIYE));
    stokform::SecimYaz(this, QStringLiteral("Bakiyesiz"), b(CheckBAKIYESIZ));
    stokform::SecimYaz(this, QStringLiteral("Doviz"), b(CheckDVZ));
}

bool TA_StokAraF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        TZtAdQuery& ds = D_Stok->Stok_Ara1_Ds;
        // Up and Down in the edits move the row in the list. The key is consumed even with no list
        // open, so a combo does not change its item; the grid is left to handle its own arrows.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && o != DBGrid1) {
            if (ds.active()) {
                if (k->key() == Qt::Key_Up) ds.prior();
                else ds.next();
            }
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Tamam();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TA_StokAraF::ComboBox1Exit() {
    // Read before the reload, which may change the text. The old subgroup is kept if the new
    // group's list also has it; otherwise the box gets the single space that means no filter.
    const QString alt = ComboBoxALT->currentText();
    StokAltGrupComboYukle(*ComboBoxALT, ComboBox1->currentText());
    int i = ComboBoxALT->findText(alt);
    if (i < 0 || alt.isEmpty()) ComboBoxALT->setEditText(QStringLiteral(" "));
    else ComboBoxALT->setCurrentIndex(i);
}

void TA_StokAraF::BakiyeKutusuKurali() {
    CheckBAKIYESIZ->setEnabled(CheckBAKIYE->isChecked());
    // Unticked as well as disabled, so that neither the query nor the saved setting keeps a
    // condition on a balance that is not calculated.
    if (!CheckBAKIYE->isChecked()) CheckBAKIYESIZ->setChecked(false);
}

// Gives the column to search and sort by. An empty result stands for "Hepsi", where Filtrele
// searches five columns; the fixed names matter because they are inserted into the SQL text.
QString TA_StokAraF::AramaKolonu() const {
    if (RadioSTOKKODU->isChecked()) return QStringLiteral("STOKKODU");
    if (RadioBARKODU->isChecked()) return QStringLiteral("BARKODU");
    if (RadioOZELKODU->isChecked()) return QStringLiteral("OZEL_KODU");
    if (RadioACIKLAMA1->isChecked()) return QStringLiteral("ACIKLAMA1");
    if (RadioHEPSI->isChecked()) return {};
    return QStringLiteral("CINSI");
}

void TA_StokAraF::Filtrele() {
    // A text the engine would refuse (a NUL, a character outside WIN1254, too long) is refused here.
    for (QLineEdit* e : {Edit2, EditMARKA})
        if (const QString neden = ztfiltre::SearchTextProblem(QStringLiteral("Aranacak metin"), e->text());
            !neden.isEmpty()) {
            // Without ZtGenel1 the message is left out, but the search is still refused and the
            // focus goes to the offending edit.
            if (ZtGenel1) ZtGenel1->MesajBilgi(neden);
            e->setFocus();
            return;
        }
    if (ComboBox1->currentText().isEmpty()) ComboBox1->setEditText(QStringLiteral(" "));
    if (ComboBoxALT->currentText().isEmpty()) ComboBoxALT->setEditText(QStringLiteral(" "));
    const bool bakiye = CheckBAKIYE->isChecked();
    const QString kalan = QString::fromLatin1(kKalan);
    // MIKTAR_KALAN is in the result either way. When balances are off it is a typed NULL, so the
    // grid column keeps its field and the sum over STOKHR is not computed.
    QString sql = QStringLiteral("SELECT S.BLSTKODU, S.MARKA, S.CINSI, S.STOKKODU, S.BARKODU, S.FIYAT_ALIS, "
                                 "S.FIYAT_SATIS1, S.KDV, S.GRUP_ADI, S.ALTGRUP, S.DVZBRM, S.ACIKLAMA1, S.ACIKLAMA2, "
                                 "S.ACIKLAMA3, S.BIRIMI, S.OZEL_KODU, ") +
                  (bakiye ? kalan : QStringLiteral("CAST(NULL AS DOUBLE PRECISION)")) +
                  QStringLiteral(" AS MIKTAR_KALAN\nFROM STOK S\nWHERE S.BLSTKODU > 0");
    // every typed text is a parameter, upper-cased before it is bound
    QList<std::pair<QString, QVariant>> p;
    // The values are collected here and bound after setSql, when the parameters exist. :Q occurs
    // just in the balance subquery, so it is added under the same condition.
    if (bakiye) p << std::pair{QStringLiteral("Q"), QVariant(miktarOnd())};
    // Adds a condition together with its value; the name passed in must be the one written after
    // the colon in the condition.
    auto ekle = [&](const QString& kosul, const char* ad, const QString& metin) {
        sql += QStringLiteral("\nAND ") + kosul;
        p << std::pair{QString::fromLatin1(ad), QVariant(TZtGenelCmp::ZtUpperCase(metin))};
    };
    const QString grup = ComboBox1->currentText(), alt = ComboBoxALT->currentText();
    // Groups match by their beginning: "boya" is bound as "BOYA" and also finds "BOYA MALZEMESI".
    // Brand and search text below match anywhere in the column.
    if (!bos(grup)) ekle(QStringLiteral("UPPERTR(S.GRUP_ADI) STARTING WITH :GRUP"), "GRUP", grup);
    if (!bos(alt)) ekle(QStringLiteral("UPPERTR(S.ALTGRUP) STARTING WITH :ALTGRUP"), "ALTGRUP", alt);
    // The subquery is repeated because WHERE cannot refer to the alias MIKTAR_KALAN. The test
    // drops negative balances as well as zero ones.
    if (bakiye && CheckBAKIYESIZ->isChecked()) sql += QStringLiteral("\nAND ") + kalan + QStringLiteral(" > 0");
    const QString marka = EditMARKA->text();
    if (!marka.isEmpty()) ekle(QStringLiteral("POSITION(:MARKA IN UPPERTR(S.MARKA)) > 0"), "MARKA", marka);
    const QString kolon = AramaKolonu(), metin = Edit2->text();
    if (!metin.isEmpty()) {
        if (!kolon.isEmpty()) {
            ekle(QStringLiteral("POSITION(:ARA IN UPPERTR(S.%1)) > 0").arg(kolon), "ARA", metin);
        } else {
            QStringList k;
            for (const char* c : {"CINSI", "STOKKODU", "BARKODU", "OZEL_KODU", "ACIKLAMA1"})
                k << QStringLiteral("POSITION(:ARA IN UPPERTR(S.%1)) > 0").arg(QString::fromLatin1(c));
            // The brackets keep the five alternatives together. AND binds tighter than OR, so
            // without them a match in one column would bypass the group, brand and balance
            // conditions.
            ekle(QLatin1Char('(') + k.join(QStringLiteral(" OR ")) + QLatin1Char(')'), "ARA", metin);
        }
    }
    // Sorts by the searched column, or by the key when five columns were searched.
    sql += QStringLiteral("\nORDER BY S.") + (kolon.isEmpty() ? QStringLiteral("BLSTKODU") : kolon);
    TZtAdQuery& ds = D_Stok->Stok_Ara1_Ds;
    ds.close();
    ds.setSql(sql);
    for (const auto& [ad, v] : p) ds.paramByName(ad).setValue(v);
    ds.open();
    // Reached after a successful open; a refused text or a failing query leaves the flag set, so
    // the next Enter searches again.
    EnterIlk = false;
}

// Gives Enter two stages. After a changed criterion it searches, and a single hit is picked at
// once; with three hits the list stays open, the user moves to a row and the second Enter picks
// it.
void TA_StokAraF::Tamam() {
    if (EnterIlk) {
        Filtrele();
        if (tekSatir(D_Stok->Stok_Ara1_Ds)) Sec();
        return;
    }
    Sec();
}

void TA_StokAraF::Sec() {
    TZtAdQuery& ds = D_Stok->Stok_Ara1_Ds;
    // An empty or closed list still closes the dialog, but with -1 and an empty code, the same
    // outcome as Vazgec.
    if (ds.active() && !ds.isEmpty()) {
        SecilenStokBlKodu = f(ds, "BLSTKODU").asFloat();
        SecilenStokKodu = s(ds, "STOKKODU");
        SeciliKod = qint64(SecilenStokBlKodu);
    } else {
        SecilenStokBlKodu = -1;
        SecilenStokKodu.clear();
        SeciliKod = -1;
    }
    accept();
}

// Resets the selection before closing, so that StokAraSec sees -1 and returns false.
void TA_StokAraF::Vazgec() {
    SecilenStokBlKodu = -1;
    SecilenStokKodu.clear();
    SeciliKod = -1;
    TZtFormBaseF::reject();
}

void TA_StokAraF::BakiyeGoster() {
    // While the quick stock window is already open a second one is refused, with a notice to the
    // user.
    if (HizliStokAcik) {
        stokform::Uyari(U("Stok Bakiye penceresi arka tarafta çalışmaktadır..."), "Bilgi");
        return;
    }
    TZtAdQuery& ds = D_Stok->Stok_Ara1_Ds;
    // With no current row the quick window opens with an empty code. The code is set before exec,
    // so it is in place when the window appears.
    const QString kod = ds.active() && !ds.isEmpty() ? s(ds, "STOKKODU") : QString();
    // the search's row stays where it is
    TA_HizliStokF hizli(this);
    hizli.EditSTOKKODU()->setText(kod);
    hizli.exec();
}

// Runs the search and loads the picked stock as a card; false means that nothing was picked and no
// card was loaded.
bool StokAraSec(QWidget* Owner) {
    {
        // The inner block destroys the dialog before the card is loaded, so its callback is
        // cleared by then; the result outlives it in SecilenStokBlKodu.
        TA_StokAraF ara(Owner);
        ara.exec();
    }
    if (SecilenStokBlKodu == -1) return false;
    stok::KartYukle(SecilenStokBlKodu);
    return true;
}
