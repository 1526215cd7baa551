/*
 * Builds and runs a modal search for one account. Showing the form resets the criteria and the
 * pick. A filter run turns the criteria into a parameterised SELECT on the Cari_Ara1_Ds query that
 * D_Cari shares, and the grid shows its rows. Accepting copies the current row's key and code into
 * globals before the query is closed, so a caller reads the globals and not the query.
 * CariAraPazarlamaci and EkSartSQL have to be set after construction and before the first search,
 * because the statement is put together from them at that moment.
 */
#include "accounts/forms/A_CariAraU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariGrupCombo.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

TA_CariAraF* A_CariAraF = nullptr;

using carif::adli;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Without ZtGenel1 the text is shown untranslated, so the form can still be built.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }

struct Kolon {
    const char* alan;
    const char* baslik;
};
// The order here is the grid's column order. Each alan has to appear in the SELECT list of
// AramaSQL to have data behind it. The captions go into the translation lookup as written, leading
// spaces included.
const Kolon kKolonlar[] = {{"UNVANI", " Ticari Ünvanı"}, {"ADI", " Adı"},          {"SOYADI", " Soyadı"},
                           {"CARIKODU", " Cari Kodu"},   {"TEL1", "Telefonu"},     {"GRUBU", "Grubu"},
                           {"ALTGRUP", "Alt Grubu"},     {"OZEL_KOD", "Özel Kodu"}, {"BLCRKODU", "Bil.Cr.Kod"},
                           {"ILCE1", "İlçesi"},          {"IL1", "İli"},           {"ADRES1", "Adresi"}};
} // namespace

TA_CariAraF::TA_CariAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_CariAraF"));
    setMinimumSize(527, 450);
    setMaximumSize(700, 570);
    resize(600, 480);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Cari Kart Arama"));
    ana->addWidget(ZTFormHeader1);

    auto* kriter = new QGridLayout;
    Edit2 = adli(new QLineEdit(this), "Edit2");
    Edit2->setToolTip(T("Arama Bilgisi"));
    ComboBox1 = adli(new QComboBox(this), "ComboBox1");
    ComboBoxALT = adli(new QComboBox(this), "ComboBoxALT");
    // A text of exactly one space stands for "no restriction" in both boxes. AramaSQL and
    // DFWAOLButton1Click compare against it, so a change of the marker has to be made in every
    // place that sets or tests it.
    for (QComboBox* c : {ComboBox1, ComboBoxALT}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(15);
        c->setEditText(QStringLiteral(" "));
    }
    kriter->addWidget(new QLabel(T("Arama"), this), 0, 0);
    kriter->addWidget(Edit2, 0, 1, 1, 3);
    kriter->addWidget(new QLabel(T("Grubu"), this), 1, 0);
    kriter->addWidget(ComboBox1, 1, 1);
    kriter->addWidget(new QLabel(T("Alt Grubu"), this), 1, 2);
    kriter->addWidget(ComboBoxALT, 1, 3);
    auto* radyo = new QHBoxLayout;
    RadioButton1 = adli(new QRadioButton(T("Tic. Ünvan"), this), "RadioButton1");
    RadioButton2 = adli(new QRadioButton(T("Ad"), this), "RadioButton2");
    RadioButton3 = adli(new QRadioButton(T("Soyad"), this), "RadioButton3");
    RadioButton4 = adli(new QRadioButton(T("Cari Kod"), this), "RadioButton4");
    RadioButton6 = adli(new QRadioButton(T("Özel Kodu"), this), "RadioButton6");
    RadioButton5 = adli(new QRadioButton(T("Hepsi"), this), "RadioButton5");
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton6, RadioButton5})
        radyo->addWidget(r);
    RadioButton1->setChecked(true);
    DFWAOLButton1 = adli(new QPushButton(T("Filtrele (F2)"), this), "DFWAOLButton1");
    radyo->addWidget(DFWAOLButton1);
    kriter->addLayout(radyo, 2, 0, 1, 4);
    ana->addLayout(kriter);

    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetMultiSelect(false);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ana->addWidget(ZTRXDBGrid1, 1);

    auto* butonlar = new QHBoxLayout;
    IQGrap3 = adli(new QPushButton(T("Bakiyeyi Göster"), this), "IQGrap3");
    IQGrap3->setToolTip(T("Cari Bakiyesini Göster (F8)"));
    IQGrap2 = adli(new QPushButton(T("Tamam"), this), "IQGrap2");
    IQGrap2->setToolTip(T("Tamam (Enter)"));
    IQGrap1 = adli(new QPushButton(T("Vazgeç"), this), "IQGrap1");
    IQGrap1->setToolTip(T("Vazgeç (Esc)"));
    butonlar->addWidget(IQGrap3);
    butonlar->addStretch();
    butonlar->addWidget(IQGrap2);
    butonlar->addWidget(IQGrap1);
    ana->addLayout(butonlar);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);
    // With auto-default on, the dialog could take Enter as a click on one of these buttons instead
    // of leaving it to the Tamam action. Without a focus policy, a click leaves the cursor where
    // the user was typing.
    for (QPushButton* b : {DFWAOLButton1, IQGrap1, IQGrap2, IQGrap3, ZtWinButtonKayitSayisi}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(Edit2, ComboBox1);
    setTabOrder(ComboBox1, ComboBoxALT);
    setTabOrder(ComboBoxALT, ZTRXDBGrid1);

    Kapat = carif::eylem(this, "Kapat", "Vazgeç", QKeySequence(Qt::Key_Escape), [this] { IQGrap1Click(); });
    Filtrele = carif::eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { DFWAOLButton1Click(); });
    Tamam = carif::eylem(this, "Tamam", "Tamam", QKeySequence(Qt::Key_Return), [this] { TamamExecute(); });
    // Return is the main key and Enter the one on the number pad. setShortcuts replaces the list,
    // so both are named.
    Tamam->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    CariBakiye = carif::eylem(this, "CariBakiye", "Bakiyeyi Göster", QKeySequence(Qt::Key_F8), [this] { IQGrap3Click(); });
    connect(DFWAOLButton1, &QPushButton::clicked, this, &TA_CariAraF::DFWAOLButton1Click);
    connect(IQGrap2, &QPushButton::clicked, this, &TA_CariAraF::IQGrap2Click);
    connect(IQGrap1, &QPushButton::clicked, this, &TA_CariAraF::IQGrap1Click);
    connect(IQGrap3, &QPushButton::clicked, this, &TA_CariAraF::IQGrap3Click);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, &TA_CariAraF::ZtWinButtonKayitSayisiClick);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, &TA_CariAraF::IQGrap2Click);
    // textEdited fires only for typing, so the clear() in showEvent does not pass through here.
    // editTextChanged, used for the boxes below, also fires when code changes the text, so
    // refilling the sub-groups can set EnterIlk as well.
    connect(Edit2, &QLineEdit::textEdited, this, &TA_CariAraF::Edit2Change);
    for (QComboBox* c : {ComboBox1, ComboBoxALT}) connect(c, &QComboBox::editTextChanged, this, &TA_CariAraF::Edit2Change);
    Edit2->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);

    // FormCreate
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"})
        JvFormStorage1->StoredProps << QString::fromLatin1(r) + QStringLiteral(".checked");
    // A new form starts without the PAZ_KULLAN restriction. Setting the flag before construction
    // has no effect, as it is overwritten here.
    CariAraPazarlamaci = false;
    EnterIlk = true;
    if (D_Cari) ZTRXDBGrid1->SetDataSource(&D_Cari->Cari_Ara1_S);
    kolonlar();
}

// The global pointer is cleared only if it still names this instance. CariAraAcik is released here
// only when the form dies while shown; after a normal end done() has already reset gosterildi_,
// and the flag is left alone.
TA_CariAraF::~TA_CariAraF() {
    if (A_CariAraF == this) A_CariAraF = nullptr;
    if (gosterildi_) CariAraAcik = false;
}

void TA_CariAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Show events can come again during one run, for example after minimising. Only the first one
    // resets the form, otherwise the typed criteria would be lost; done() arms it again for the
    // next run.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    CariAraAcik = true;
    // The "no pick" values are in place before the user can act, so a dialog closed by any other
    // way than a pick leaves -1 and an empty code.
    SecilenCariBlKodu = -1;
    SecilenCariKodu.clear();
    setProperty("SeciliKod", qint64(-1));
    CariGrupComboYukle(*ComboBox1);
    // Set after the load, so the group starts unrestricted whatever text the filling left in the
    // box.
    ComboBox1->setEditText(QStringLiteral(" "));
    Edit2->clear();
    if (D_Cari && !D_Cari->Cari_S.enabled) {
        D_Cari->Cari_S.enabled = true;
        D_Cari->Cari_S.notifyDataSetChanged();
    }
    Edit2->setFocus();
}

// accept() and reject() both end here. The result query is closed before exec() returns, which is
// why secimYap reads the row before it accepts. The gosterildi_ test keeps a second call from
// closing and saving again.
void TA_CariAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        CariAraAcik = false;
        if (D_Cari) D_Cari->Cari_Ara1_Ds.close();
        JvFormStorage1->SaveFormPlacement();  // a dialog's end sends no close event
    }
    TZtFormBaseF::done(r);
}

bool TA_CariAraF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == Edit2)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // the arrows walk the result while the search text has the focus
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && D_Cari && D_Cari->Cari_Ara1_Ds.active()) {
            TZtAdQuery& d = D_Cari->Cari_Ara1_Ds;
            if (k->key() == Qt::Key_Up) d.prior();
            else d.next();
            // The key is swallowed so the line edit does not handle it too. With no open result
            // the arrows fall through to the normal handling.
            return true;
        }
    }
    // Focus passing between the box and its inner line edit is not an exit. Only leaving the box
    // as a whole reloads the sub-groups, and both objects are watched because either may report
    // the loss.
    if (e->type() == QEvent::FocusOut && (o == ComboBox1 || o == ComboBox1->lineEdit()) &&
        !ComboBox1->isAncestorOf(QApplication::focusWidget()))
        ComboBox1Exit();
    return TZtFormBaseF::eventFilter(o, e);
}

void TA_CariAraF::Edit2Change() { EnterIlk = true; }

// The sub-group list depends on the group, so it is refilled when the group is left. The old text
// is saved first and survives only if the new list holds exactly the same entry. With "X" chosen,
// a new group whose list has no "X" puts the box back to the single space.
void TA_CariAraF::ComboBox1Exit() {
    const QString alt = ComboBoxALT->currentText();
    CariAltGrupComboYukle(*ComboBoxALT, ComboBox1->currentText());
    bool var = false;
    for (int i = 0; i < ComboBoxALT->count(); ++i)
        if (ComboBoxALT->itemText(i) == alt) var = true;
    ComboBoxALT->setEditText(var ? alt : QStringLiteral(" "));
}

QStringList TA_CariAraF::AramaSQL() const {
    // The condition on BLCRKODU gives the statement its WHERE, so every later line can begin with
    // "AND" whichever criteria are used. With Ad chosen, "ali" typed and both boxes at a space,
    // the lines added are the ADI condition and ORDER BY ADI.
    QStringList l = {QStringLiteral("SELECT BLCRKODU,ADI,SOYADI,UNVANI,CARIKODU,GRUBU,ALTGRUP,OZEL_KOD,TEL1,ADRES1,IL1,ILCE1 FROM CARI"),
                     QStringLiteral("WHERE BLCRKODU >0"), EkSartSQL};
    if (CariAraPazarlamaci) l << QStringLiteral("AND PAZ_KULLAN = '1'");
    if (ComboBox1->currentText() != QLatin1String(" ")) l << QStringLiteral("AND UPPERTR(GRUBU) LIKE :GRUP");
    if (ComboBoxALT->currentText() != QLatin1String(" ")) l << QStringLiteral("AND UPPERTR(ALTGRUP) LIKE :ALTGRUP");
    // A null kolon, the case of RadioButton5, searches five columns at once and sorts by BLCRKODU.
    // Column names are put into the text only from this fixed list; what the user typed travels as
    // a parameter.
    const char* kolon = RadioButton1->isChecked()   ? "UNVANI"
                        : RadioButton2->isChecked() ? "ADI"
                        : RadioButton3->isChecked() ? "SOYADI"
                        : RadioButton4->isChecked() ? "CARIKODU"
                        : RadioButton6->isChecked() ? "OZEL_KOD"
                                                    : nullptr;
    // The typed text is contained as it is: its "%" and "_" are plain characters.
    if (!Edit2->text().isEmpty()) {
        if (kolon) l << QStringLiteral("AND UPPERTR(%1) LIKE :ARA ESCAPE '\\'").arg(QLatin1String(kolon));
        else
            l << QStringLiteral("AND (UPPERTR(UNVANI) LIKE :ARA ESCAPE '\\' OR UPPERTR(ADI) LIKE :ARA ESCAPE '\\' "
                                "OR UPPERTR(SOYADI) LIKE :ARA ESCAPE '\\' OR UPPERTR(OZEL_KOD) LIKE :ARA ESCAPE '\\' "
                                "OR UPPERTR(CARIKODU) LIKE :ARA ESCAPE '\\')");
    }
    l << QStringLiteral("ORDER BY %1").arg(QLatin1String(kolon ? kolon : "BLCRKODU"));
    return l;
}

void TA_CariAraF::DFWAOLButton1Click() {
    if (!D_Cari) return;
    // A text the engine would refuse (a NUL, a character outside WIN1254, too long) is refused here.
    if (const QString neden = ztfiltre::SearchTextProblem(T("Aranacak metin"), Edit2->text()); !neden.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(neden);
        Edit2->setFocus();
        return;
    }
    // Cleared only after the text has passed the check, so a refused text still makes the next
    // Enter search again.
    EnterIlk = false;
    Edit2->setFocus();
    TZtAdQuery& d = D_Cari->Cari_Ara1_Ds;
    d.close();
    d.sql() = AramaSQL();
    // The values go through ZtUpperCase because the statement compares them with UPPERTR of the
    // columns. The boxes match a beginning and the search text matches anywhere: "ABC" becomes
    // "ABC%" for a group and "%ABC%" for the search.
    const auto buyuk = [](const QString& v) { return TZtGenelCmp::ZtUpperCase(v); };
    // These tests have to stay the same as those in AramaSQL: a parameter exists only when its
    // line was added, and each added line needs its value before open().
    if (ComboBox1->currentText() != QLatin1String(" "))
        d.paramByName(QStringLiteral("GRUP")).setValue(buyuk(ComboBox1->currentText()) + QLatin1Char('%'));
    if (ComboBoxALT->currentText() != QLatin1String(" "))
        d.paramByName(QStringLiteral("ALTGRUP")).setValue(buyuk(ComboBoxALT->currentText()) + QLatin1Char('%'));
    if (!Edit2->text().isEmpty())
        d.paramByName(QStringLiteral("ARA"))
            .setValue(QLatin1Char('%') + ztfiltre::LikeLiteral(buyuk(Edit2->text())) + QLatin1Char('%'));
    if (!d.transaction().active()) d.transaction().start();
    d.open();
    // The text is left selected, so the next typing replaces it and starts a new search.
    Edit2->selectAll();
}

// Only these columns, also while the search dataset holds another query's
// rows before the first search; kept across its reopening.
void TA_CariAraF::kolonlar() {
    QList<std::pair<QString, QString>> l;
    for (const Kolon& k : kKolonlar) l.append({QString::fromLatin1(k.alan), T(k.baslik)});
    ZTRXDBGrid1->SetColumns(l);
}

void TA_CariAraF::TamamExecute() {
    if (EnterIlk) {
        DFWAOLButton1Click();
        TZtAdQuery& d = D_Cari->Cari_Ara1_Ds;
        // Two rows are enough to tell a single hit from several. One hit is picked at once; none
        // or several leave the dialog open, and as the search cleared EnterIlk, the next Enter
        // picks the current row.
        d.fetchMore(2);
        if (d.fetchedCount() != 1) return;
    }
    IQGrap2Click();
}

void TA_CariAraF::IQGrap2Click() { secimYap(); }

// Takes the row the query stands on. Without a row the key keeps the -1 from showEvent and the
// code is emptied, yet the dialog is still accepted, so the key and not the dialog result tells
// whether something was picked. accept() comes last because it closes the query.
void TA_CariAraF::secimYap() {
    TZtAdQuery* d = D_Cari ? &D_Cari->Cari_Ara1_Ds : nullptr;
    const bool var = d && d->active() && !d->isEmpty();
    if (var) SecilenCariBlKodu = d->fieldByName(QStringLiteral("BLCRKODU")).asFloat();
    SecilenCariKodu = var ? d->fieldByName(QStringLiteral("CARIKODU")).asString() : QString();
    setProperty("SeciliKod", qint64(SecilenCariBlKodu));
    accept();
}

void TA_CariAraF::IQGrap1Click() {
    SecilenCariBlKodu = -1;
    SecilenCariKodu.clear();
    setProperty("SeciliKod", qint64(-1));
    reject();
}

void TA_CariAraF::IQGrap3Click() {
    // The balance window can itself open this search, so a second one is refused while it is up.
    // An empty code is allowed and opens it with no account loaded.
    if (HizliCariAcik) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Cari Bakiye penceresi arka tarafta çalışmaktadır.."));
        return;
    }
    TZtAdQuery* d = D_Cari ? &D_Cari->Cari_Ara1_Ds : nullptr;
    const QString kod = d && d->active() && !d->isEmpty() ? d->fieldByName(QStringLiteral("CARIKODU")).asString() : QString();
    HizliCariGoster(kod);
}

void TA_CariAraF::ZtWinButtonKayitSayisiClick() {
    if (!D_Cari || !ZtGenel1) return;
    // The count is taken on request only, not with each search.
    const int n = ZtGenel1->KayitSayisiAl1(D_Cari->Cari_Ara1_Ds, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"));
    StatusPanel2->setText(QString::number(n));
}
