/*
 * Prepares a series of promissory notes and prints them. RxMData holds the instalment lines shown
 * in the grid, which bulk entry in TK_SeriSenetTkF fills through SenetEkle. Before printing,
 * SenetAyarla rebuilds Senet_T with one row per line, joining the amounts, the debtor boxes and
 * the stored note settings into finished texts. TSAyarF edits those settings through a reference
 * to the same storage. The debtor comes from the shared dataset D_Cari->Cari_Ds, and bulk entry
 * finds the main form through the global K_SeriSenetF.
 */
#include "finance/forms/K_SeriSenetU.h"
#include "finance/forms/A_TaksitAraU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/RaporSecim.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

bool SeriSenetAcik = false;
TK_SeriSenetF* K_SeriSenetF = nullptr;

namespace {

// The order counts: SenetAyarla pairs these names by index with the note fields they fill.
const char* const kAyarlar[] = {"SENET_TIPI", "ALACAKLI", "EMRUHAVALE", "ODEME_TURU", "BEDEL_TURU", "MAHKEME"};

int ayarSayi(const char* Alan) { return finans::Ayar(Alan).toInt(); }

double yuvarla(double v, int p) { return double(SayiYuvarla(v, p)); }

// A number as Delphi's plain text gives it: no grouping, the decimal comma.
QString duzMetin(double v) {
    // Zeros are trimmed only behind a decimal point, so whole numbers keep theirs. With a comma as
    // separator, 1250.5 becomes "1250.5000000000" and then "1250,5", while 1000 ends as "1000".
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s.replace(QLatin1Char('.'), db::formatSettings().decimalSeparator);
}

QString yaziIle(double Tutar, int Basamak, const QString& Simge, const QString& KurusSimge) {
    // Without ZtGenel1 the amount in words is left empty.
    return ZtGenel1 ? ZtGenel1->SayiyiYaziyaCevir(Tutar, Basamak, Simge, KurusSimge) : QString();
}

// For the debtor boxes and the note settings, Boy equals the size of the Senet_T field they fill,
// such as 25 for ADI and 60 for ALACAKLI. The limit also cuts text set from code.
QLineEdit* satir(QWidget* Sahip, const char* Ad, int Boy) {
    auto* e = adli(new QLineEdit(Sahip), Ad);
    e->setMaxLength(Boy);
    return e;
}

} // namespace

// ---- the texts of a note

QString senet::VadeYazi(const QDate& Tarih) {
    static const char* const aylar[] = {"Ocak",   "Şubat", "Mart",  "Nisan", "Mayıs", "Haziran",
                                         "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    // An invalid date has no month to look up and gives an empty text. 5 March 2024 becomes "5
    // Mart 2024", with no leading zero.
    if (!Tarih.isValid()) return {};
    return QStringLiteral("%1 %2 %3").arg(Tarih.day()).arg(T(aylar[Tarih.month() - 1])).arg(Tarih.year());
}

// The fraction of the amount as a whole number, in units set by the precision. 125.75 with 2
// decimals leaves 0.75, times 100 gives 75; 1.5 with 3 decimals gives 500. llround absorbs the
// small binary error of the subtraction, which a plain cast could turn into one unit less.
int senet::Kurus(double Tutar, int Hassasiyet) {
    const double y = yuvarla(Tutar, Hassasiyet);
    const double tam = std::trunc(y);
    return int(std::llround((y - tam) * std::pow(10.0, Hassasiyet)));
}

// The text must match exactly: "1/100" gives 2, and anything outside the four entries gives 0.
int senet::KurusBasamagi(const QString& PrOran) {
    static const char* const oranlar[] = {"1/10", "1/100", "1/1000", "1/10000"};
    for (int i = 0; i < 4; ++i)
        if (PrOran == QLatin1String(oranlar[i])) return i + 1;
    return 0;
}

// Here the digits are stored as a plain number, so " 2 " gives 2. An empty or non-numeric text
// falls back to 3.
int senet::DovizKurusBasamagi(const QString& Oran) {
    bool ok = false;
    const int n = Oran.trimmed().toInt(&ok);
    return ok ? n : 3;
}

// ---- the form

TK_SeriSenetF::TK_SeriSenetF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SeriSenetF"));
    // Bulk entry writes its lines into the form this pointer names.
    K_SeriSenetF = this;
    resize(960, 600);
    RxMData.name = QStringLiteral("RxMData");
    // The fields are defined in code and must be in place before the dataset is opened at the end
    // of the constructor. ADI to ADRES1 repeat the debtor on the line itself.
    for (auto [n, t, b] : {std::tuple{"KayitNo", db::FieldType::Float, 0}, std::tuple{"Tarih", db::FieldType::Date, 0},
                           std::tuple{"Miktar", db::FieldType::Float, 0}, std::tuple{"Kurus", db::FieldType::Float, 0},
                           std::tuple{"Doviz", db::FieldType::Float, 0}, std::tuple{"DvzBrm", db::FieldType::String, 5},
                           std::tuple{"Aciklama", db::FieldType::String, 150},
                           std::tuple{"YAZIILE", db::FieldType::String, 250}, std::tuple{"ADI", db::FieldType::String, 25},
                           std::tuple{"SOYADI", db::FieldType::String, 25}, std::tuple{"TELEFON", db::FieldType::String, 25},
                           std::tuple{"VERGINO", db::FieldType::String, 25}, std::tuple{"ADRES1", db::FieldType::String, 240}})
        RxMData.addField(QString::fromLatin1(n), t, b);
    RxMData.fieldByName(QStringLiteral("Miktar")).displayFormat = KpbDisplayFormat;
    RxMData.fieldByName(QStringLiteral("Doviz")).displayFormat = DvzDisplayFormat;
    // Runs on any post of a line, so amounts typed into the grid are rounded to the same precision
    // as generated ones. Kurus is left untouched.
    RxMData.beforePost = [](db::DataSet& ds) {
        F(ds, "Miktar").setValue(yuvarla(F(ds, "Miktar").asFloat(), ayarSayi("PRBRHASSAS")));
        F(ds, "Doviz").setValue(yuvarla(F(ds, "Doviz").asFloat(), ayarSayi("DVZHASSAS")));
    };
    Senet_T.name = QStringLiteral("Senet_T");
    // Apart from NO and VADESI these are text fields: SenetAyarla formats amounts, dates and words
    // beforehand, and the report receives finished strings.
    for (auto [n, t, b] :
         {std::tuple{"CARIKODU", db::FieldType::String, 30}, std::tuple{"ADI", db::FieldType::String, 25},
          std::tuple{"SOYADI", db::FieldType::String, 25}, std::tuple{"ADI_SOYADI", db::FieldType::String, 51},
          std::tuple{"TELEFON", db::FieldType::String, 20}, std::tuple{"VERGI_DR", db::FieldType::String, 50},
          std::tuple{"PARA_BIRIMI", db::FieldType::String, 5}, std::tuple{"ADRESI", db::FieldType::String, 200},
          std::tuple{"KEFIL", db::FieldType::String, 50}, std::tuple{"ACIKLAMA", db::FieldType::String, 100},
          std::tuple{"NO", db::FieldType::Integer, 0}, std::tuple{"VADESI", db::FieldType::Date, 0},
          std::tuple{"VADE_YAZI", db::FieldType::String, 35}, std::tuple{"TUTARI", db::FieldType::String, 30},
          std::tuple{"KURUS", db::FieldType::String, 20}, std::tuple{"YAZI_ILE", db::FieldType::String, 200},
          std::tuple{"YAZI_ILE2", db::FieldType::String, 30}, std::tuple{"SENET_TURU", db::FieldType::String, 10},
          std::tuple{"ALACAKLI", db::FieldType::String, 60}, std::tuple{"EMRUHAVALE", db::FieldType::String, 10},
          std::tuple{"ODEME_TIPI", db::FieldType::String, 4}, std::tuple{"BEDEL_TURU", db::FieldType::String, 20},
          std::tuple{"MAHKEME", db::FieldType::String, 50}})
        Senet_T.addField(QString::fromLatin1(n), t, b);
    // Worked out from its two parts in onCalcFields, so SenetAyarla does not write it.
    Senet_T.addField(QStringLiteral("YAZI_ILE_BIRLESIK"), db::FieldType::String, 200, db::FieldKind::Calculated);
    Senet_T.onCalcFields = [](db::DataSet& ds) {
        F(ds, "YAZI_ILE_BIRLESIK").setValue(Metin(ds, "YAZI_ILE") + QLatin1Char(' ') + Metin(ds, "YAZI_ILE2"));
    };
    // The names are registered first, then the file is set, and RestoreValues comes last, when it
    // has both the entries to fill and the place to read from.
    for (const char* a : kAyarlar) Ayarlar.StoredValues.Add().Name = QString::fromLatin1(a);
    if (ZtGenel1) Ayarlar.SetFileName(ZtGenel1->FormAyarDizini() + QStringLiteral("TK_SeriSenetF.ini"));
    Ayarlar.RestoreValues();

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    taksitlendir = eylem(this, "taksitlendir", "Plan Seç", QKeySequence(Qt::Key_F8), [this] { TaksitlendirExecute(); });
    TopluGiris = eylem(this, "TopluGiris", "Toplu Giriş", QKeySequence(Qt::Key_F7), [this] { TopluGirisExecute(); });
    CariBul = eylem(this, "CariBul", "Cari Kodu", QKeySequence(Qt::Key_F5), [this] { EditCRKODUBtnClick(false); });
    SenetAyari = eylem(this, "SenetAyari", "Senet Ayarı", {}, [this] { SenetAyarlariAc(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    BosYazdir = eylem(this, "BosYazdir", "Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { Yazdir(false, 0); });
    BosOnizle = eylem(this, "BosOnizle", "Önizleme Yap", QKeySequence(Qt::Key_F4), [this] { Yazdir(false, 1); });
    // The shortcut would still work while the toolbar button is hidden, so the visibility is
    // tested here. kompleEylemi_ is assigned further down, before the action can run.
    KompleYazdir = eylem(this, "KompleYazdir", "Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F6), [this] {
        if (kompleEylemi_->isVisible()) Yazdir(true, 0);
    });
    KompleOnizle = eylem(this, "KompleOnizle", "Önizleme Yap", QKeySequence(Qt::Key_F6), [this] {
        if (kompleEylemi_->isVisible()) Yazdir(true, 1);
    });
    arac->addAction(taksitlendir);
    arac->addAction(TopluGiris);
    BtnBosluk = adli(new QToolButton(arac), "BtnBosluk");
    BtnBosluk->setText(T("Boşluk Dldr."));
    BtnBosluk->setToolTip(T("Senedin sadece boşluklarını doldur."));
    raporMenusu(BtnBosluk, [this](int Oge) { Yazdir(false, Oge); });
    BtnKomple = adli(new QToolButton(arac), "BtnKomple");
    BtnKomple->setText(T("Komple Snt."));
    BtnKomple->setToolTip(T("Komple bir senet bas."));
    raporMenusu(BtnKomple, [this](int Oge) { Yazdir(true, Oge); });
    arac->addWidget(BtnBosluk);
    // A widget in a QToolBar is shown or hidden through the action that addWidget returns, so that
    // action is kept for FormShow.
    kompleEylemi_ = arac->addWidget(BtnKomple);
    arac->addAction(SenetAyari);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Senet Taksitlendirme"));
    ana->addWidget(baslik);

    auto* ust = new QGroupBox(this);
    auto* uf = new QFormLayout(ust);
    auto* kod = new QHBoxLayout;
    EditCRKODU = satir(ust, "EditCRKODU", 30);
    BtnCRKODU = adli(new QPushButton(QStringLiteral("..."), ust), "BtnCRKODU");
    BtnCRKODU->setToolTip(T("Cari bul (F5)"));
    BtnCRKODU->setAutoDefault(false);
    kod->addWidget(EditCRKODU);
    kod->addWidget(BtnCRKODU);
    uf->addRow(T("Cari Kodu"), kod);
    EditADI = satir(ust, "EditADI", 25);
    EditSOYADI = satir(ust, "EditSOYADI", 25);
    EditTELEFON = satir(ust, "EditTELEFON", 20);
    EditVERGI = satir(ust, "EditVERGI", 50);
    MemoADRES = adli(new QPlainTextEdit(ust), "MemoADRES");
    MemoADRES->setMaximumHeight(60);
    EditKEFIL = satir(ust, "EditKEFIL", 50);
    ComboDOVIZ = adli(new QComboBox(ust), "ComboDOVIZ");
    CheckONDALIK = adli(new QCheckBox(T("Ondalık Göster"), ust), "CheckONDALIK");
    CheckONDALIK->setChecked(true);
    uf->addRow(T("Adı "), EditADI);
    uf->addRow(T("Soyadı "), EditSOYADI);
    uf->addRow(T("Telefon "), EditTELEFON);
    uf->addRow(T("Vergi Da. No. "), EditVERGI);
    uf->addRow(T("Adres "), MemoADRES);
    uf->addRow(T("Kefilin Adı Soyadı"), EditKEFIL);
    uf->addRow(T("Para Birimi"), ComboDOVIZ);
    uf->addRow(CheckONDALIK);
    ana->addWidget(ust);
    connect(BtnCRKODU, &QPushButton::clicked, this, sinirda([this] { EditCRKODUBtnClick(false); }));

    DBGrid1 = adli(new TZTRXDBGrid(this), "DBGrid1");
    DBGrid1->SetDataSource(&RxMData_S);
    DBGrid1->SetColumns({{QStringLiteral("KayitNo"), T("No")},
                         {QStringLiteral("Tarih"), T("Tarih")},
                         {QStringLiteral("Miktar"), T("Miktar")},
                         {QStringLiteral("Doviz"), T("Döviz")},
                         {QStringLiteral("DvzBrm"), T("Dvz. Brm.")},
                         {QStringLiteral("Kurus"), T("Kuruş")},
                         {QStringLiteral("Aciklama"), T("Açıklama")}});
    // The currency unit of a line is set by bulk entry and is not typed in the grid.
    DBGrid1->FieldStyle(QStringLiteral("DvzBrm")).ReadOnly = true;
    ana->addWidget(DBGrid1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(&RxMData_S);
    ana->addWidget(DBNavigator1);
    RxMData.open();
    Senet_T.open();
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_SeriSenetF::~TK_SeriSenetF() {
    // Data members such as RxMData are destroyed before the base class deletes the child widgets.
    // The grid and the navigator are detached first, so they do not reach for data that is gone.
    DBGrid1->SetDataSource(nullptr);
    DBNavigator1->SetDataSource(nullptr);
    if (gosterildi_) SeriSenetAcik = false;
    if (K_SeriSenetF == this) K_SeriSenetF = nullptr;
}

void TK_SeriSenetF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    // An exception must not travel out of a Qt event handler, so the set-up runs inside the
    // boundary.
    platform::runAtBoundary([this] {
        FormShow();
        return true;
    });
}

void TK_SeriSenetF::closeEvent(QCloseEvent* e) {
    SeriSenetAcik = false;
    // Lets the next showing of the same instance run FormShow again.
    gosterildi_ = false;
    TZtFormBaseF::closeEvent(e);
}

QString TK_SeriSenetF::YerelSimge() const { return finans::Ayar("PARA_SIMGE"); }
// FormShow puts the local symbol in the list as item 0. A different choice means the notes are in
// foreign currency, and SenetAyarla then reads Doviz instead of Miktar.
bool TK_SeriSenetF::Dovizli() const { return ComboDOVIZ->currentText() != YerelSimge(); }

void TK_SeriSenetF::FormShow() {
    baslikAl(this);
    // one print button in the advanced report mode
    const bool gelismis = finans::AyarAcik("GELISMISRAPOR");
    kompleEylemi_->setVisible(!gelismis);
    BtnBosluk->setText(gelismis ? T("Yazdır") : T("Boşluk Dldr."));
    SeriSenetAcik = true;
    ComboDOVIZ->clear();
    ComboDovizAktarBos(*ComboDOVIZ);
    // setItemText does nothing for an index that does not exist, so an empty list first gets an
    // item to hold the local symbol.
    if (ComboDOVIZ->count() == 0) ComboDOVIZ->addItem(QString());
    ComboDOVIZ->setItemText(0, YerelSimge());
    ComboDOVIZ->setCurrentIndex(0);
    // The local currency has just been selected, so the two foreign currency columns start hidden.
    DovizKolonGizle(true);
    // A closed account dataset is opened without choosing an account. One that is already open
    // keeps its row, and with a key above 0 that row fills the debtor boxes at the end of this
    // method.
    if (D_Cari && !D_Cari->Cari_Ds.active())
        finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU IS NULL"));
    if (TaksitPlanAcik) {
        // The plan dialog is modal, so the debtor is read after it has ended.
        TaksitlendirExecute();
        if (TaksitHrkAcik) EditCRKODUBtnClick(true);
    }
    if (D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty() && finans::Kod(D_Cari->Cari_Ds, "BLCRKODU") > 0)
        EditCRKODUBtnClick(true);
}

void TK_SeriSenetF::DovizKolonGizle(bool Gizle) {
    for (const char* n : {"Doviz", "DvzBrm"}) {
        const int k = DBGrid1->ColumnByFieldName(QString::fromLatin1(n));
        // A negative index means the grid has no such column, and that name is passed over.
        if (k >= 0) DBGrid1->setColumnHidden(k, Gizle);
    }
}

// Kendi true takes the account already current in Cari_Ds. False runs the account search and
// reloads that shared dataset with the chosen key. In both cases an empty dataset leaves the boxes
// as they were.
void TK_SeriSenetF::EditCRKODUBtnClick(bool Kendi) {
    if (!D_Cari) return;
    TZtAdQuery& c = D_Cari->Cari_Ds;
    if (!Kendi) {
        if (!liste::secimler().CariAra) {
            finans::Bilgi(T("Cari arama formu bu kurulumda bulunmuyor."));
            return;
        }
        const liste::Secim s = liste::secimler().CariAra({});
        // A key of -1 means nothing was chosen; the dataset and the boxes stay unchanged.
        if (s.Anahtar == -1) return;
        finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {s.Anahtar});
    }
    if (!c.active() || c.isEmpty()) return;
    EditCRKODU->setText(Metin(c, "CARIKODU"));
    EditADI->setText(Metin(c, "ADI"));
    EditSOYADI->setText(Metin(c, "SOYADI"));
    EditTELEFON->setText(Metin(c, "TEL1"));
    // Tax office and number share one box, and SenetAyarla later stores the joined text in
    // VERGI_DR.
    EditVERGI->setText(Metin(c, "VERGI_DR") + QLatin1Char(' ') + Metin(c, "VERGI_NO"));
    MemoADRES->setPlainText(Metin(c, "ADRES1"));
    EditKEFIL->setText(Metin(c, "KEFIL_ADISOYADI"));
    // Lines entered earlier carry a copy of the debtor, so they have to follow the new choice.
    borcluSatirlara();
}

// Rewrites the debtor copy on the existing lines. The bookmark brings the user back to the same
// line, and the bound controls are switched off so the grid does not follow the loop. Posting also
// runs the rounding in beforePost.
void TK_SeriSenetF::borcluSatirlara() {
    if (RxMData.isEmpty()) return;
    const db::Bookmark yer = RxMData.bookmark();
    RxMData.disableControls();
    for (RxMData.first(); !RxMData.eof(); RxMData.next()) {
        RxMData.edit();
        finans::MetinYaz(F(RxMData, "ADI"), EditADI->text());
        finans::MetinYaz(F(RxMData, "SOYADI"), EditSOYADI->text());
        finans::MetinYaz(F(RxMData, "TELEFON"), EditTELEFON->text());
        finans::MetinYaz(F(RxMData, "VERGINO"), EditVERGI->text());
        finans::MetinYaz(F(RxMData, "ADRES1"), MemoADRES->toPlainText());
        RxMData.post();
    }
    RxMData.gotoBookmark(yer);
    RxMData.enableControls();
}

// Starts a new line and leaves it unposted: the caller must still set the amounts and call post,
// as UygulaClick does. The debtor is copied from the boxes as they stand at that moment.
void TK_SeriSenetF::SenetEkle(int No, const QDate& Tarih, const QString& Aciklama) {
    RxMData.append();
    F(RxMData, "KayitNo").setValue(No);
    F(RxMData, "Tarih").setValue(Tarih);
    finans::MetinYaz(F(RxMData, "Aciklama"), Aciklama);
    finans::MetinYaz(F(RxMData, "ADI"), EditADI->text());
    finans::MetinYaz(F(RxMData, "SOYADI"), EditSOYADI->text());
    finans::MetinYaz(F(RxMData, "TELEFON"), EditTELEFON->text());
    finans::MetinYaz(F(RxMData, "VERGINO"), EditVERGI->text());
    finans::MetinYaz(F(RxMData, "ADRES1"), MemoADRES->toPlainText());
}

void TK_SeriSenetF::TaksitlendirExecute() {
    TA_TaksitAraF f(this);
    f.exec();
}

void TK_SeriSenetF::TopluGirisExecute() {
    TK_SeriSenetTkF f(this);
    f.exec();
}

void TK_SeriSenetF::SenetAyarlariAc() {
    // The dialog works on the form's own storage by reference, so its changes apply from the next
    // SenetAyarla on.
    TSAyarF f(Ayarlar, this);
    f.exec();
}

// Rebuilds Senet_T from scratch, one row per instalment line, and leaves it on the first row.
// RxMData keeps its position.
void TK_SeriSenetF::SenetAyarla() {
    // A line still being typed is posted first, so that its values are part of the notes.
    if (RxMData.editing()) RxMData.post();
    Senet_T.disableControls();
    // Emptied on each run, so that printing twice does not double the notes.
    Senet_T.emptyDataSet();
    const bool dvz = Dovizli();
    const QString simge = ComboDOVIZ->currentText();
    const bool ondalik = CheckONDALIK->isChecked();
    // The settings of the local currency, where "1/100" gives 2 digits. For a foreign currency
    // both values are replaced below by those of its DOVIZ row.
    int basamak = senet::KurusBasamagi(finans::Ayar("PR_ORAN"));
    QString kurusSimge = finans::Ayar("PR_KCSIMGE");
    if (dvz) {
        const QVariantList p{simge};
        db::Connection& b = D_Genel->Lumora_DB;
        basamak = senet::DovizKurusBasamagi(b.scalar(QStringLiteral("SELECT ORAN FROM DOVIZ WHERE SIMGE=?"), p).toString());
        kurusSimge = b.scalar(QStringLiteral("SELECT KCSIMGE FROM DOVIZ WHERE SIMGE=?"), p).toString();
    }
    const QString adi = EditADI->text(), soyadi = EditSOYADI->text();
    const db::Bookmark yer = RxMData.bookmark();
    RxMData.disableControls();
    for (RxMData.first(); !RxMData.eof(); RxMData.next()) {
        const double tutar = F(RxMData, dvz ? "Doviz" : "Miktar").asFloat();
        const double kurus = F(RxMData, "Kurus").asFloat();
        // With decimals switched off the amount is rounded to a whole number, and the same value
        // is used for the figures and the words: 99.6 is written as 100 in both.
        const double yazilan = ondalik ? tutar : yuvarla(tutar, 0);
        QString tutari;
        // Local amounts are written without grouping; foreign ones go through a display format.
        if (!dvz) tutari = ondalik ? duzMetin(tutar) : duzMetin(yazilan);
        else tutari = db::formatFloat(ondalik ? DvzDisplayFormat : QStringLiteral(",0."), yazilan);
        Senet_T.append();
        const auto yaz = [this](const char* Alan, const QString& Deger) { finans::MetinYaz(F(Senet_T, Alan), Deger); };
        yaz("CARIKODU", EditCRKODU->text());
        yaz("ADI", adi);
        yaz("SOYADI", soyadi);
        yaz("ADI_SOYADI", adi + QLatin1Char(' ') + soyadi);
        yaz("TELEFON", EditTELEFON->text());
        yaz("VERGI_DR", EditVERGI->text());
        yaz("PARA_BIRIMI", simge);
        yaz("ADRESI", MemoADRES->toPlainText());
        yaz("KEFIL", EditKEFIL->text());
        yaz("ACIKLAMA", Metin(RxMData, "Aciklama"));
        F(Senet_T, "NO").setValue(F(RxMData, "KayitNo").asInteger());
        F(Senet_T, "VADESI").setValue(F(RxMData, "Tarih").value());
        yaz("VADE_YAZI", senet::VadeYazi(F(RxMData, "Tarih").asDate()));
        // The number and the symbol are enclosed in # signs: 1500 with the symbol TL gives
        // "#1500TL#".
        yaz("TUTARI", QLatin1Char('#') + tutari + simge + QLatin1Char('#'));
        // A line without a fraction shows dashes in this place instead of a 0.
        yaz("KURUS", kurus > 0 ? duzMetin(kurus) : QStringLiteral("-----"));
        yaz("YAZI_ILE", yaziIle(yazilan, basamak, simge, kurusSimge));
        // The fraction is a whole number in its own unit, so 75 is put into words with 0 digits
        // and the symbol of the small unit.
        yaz("YAZI_ILE2", yaziIle(kurus, 0, kurusSimge, QString()));
        const char* const alanlar[] = {"SENET_TURU", "ALACAKLI", "EMRUHAVALE", "ODEME_TIPI", "BEDEL_TURU", "MAHKEME"};
        // The two lists run in step, although the names differ at index 0 (SENET_TIPI fills
        // SENET_TURU) and index 3 (ODEME_TURU fills ODEME_TIPI).
        for (int i = 0; i < 6; ++i) yaz(alanlar[i], Ayarlar.StoredValue1(QString::fromLatin1(kAyarlar[i])).toString());
        Senet_T.post();
    }
    RxMData.gotoBookmark(yer);
    RxMData.enableControls();
    // The report starts from the first note, and the controls come back once the cursor is there.
    Senet_T.first();
    Senet_T.enableControls();
}

// The notes are rebuilt before each output, so it shows the lines, boxes and settings as they are
// now. Komple selects the report file of the complete note instead of the one that fills the
// blanks. The shortcut actions pass Oge 0 to print and 1 to preview.
void TK_SeriSenetF::Yazdir(bool Komple, int Oge) {
    SenetAyarla();
    raporYazdir(ozelrapor::OzrDosyasi(Komple ? QStringLiteral("SeriSenetKomple") : QStringLiteral("SeriSenetBos")),
                QStringLiteral("senetyeni.ini"), QStringLiteral("DefDizayn/senet.zrp"), Oge);
}

// ---- bulk entry

TK_SeriSenetTkF::TK_SeriSenetTkF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SeriSenetTkF"));
    setWindowTitle(T("Senet Taksitlendirme"));
    auto* f = new QFormLayout(this);
    DateILKTAKSIT = tarihKutusu(this, "DateILKTAKSIT");
    ComboAY = adli(new QComboBox(this), "ComboAY");
    // UygulaClick converts the item texts of these lists to numbers, so the items must stay plain
    // digits. The starting choice is one month, 0 days and one note.
    for (int i = 0; i <= 12; ++i) ComboAY->addItem(QString::number(i));
    ComboAY->setCurrentIndex(1);
    ComboGUN = adli(new QComboBox(this), "ComboGUN");
    for (int i = 0; i <= 30; ++i) ComboGUN->addItem(QString::number(i));
    ComboADET = adli(new QComboBox(this), "ComboADET");
    for (int i = 1; i <= 100; ++i) ComboADET->addItem(QString::number(i));
    CheckDOVIZ = adli(new QCheckBox(T("Döviz"), this), "CheckDOVIZ");
    EditTUTAR = adli(new TJvCalcEdit(this), "EditTUTAR");
    EditDOVIZ = adli(new TJvCalcEdit(this), "EditDOVIZ");
    ComboDOVIZ = adli(new QComboBox(this), "ComboDOVIZ");
    ComboDovizAktar(*ComboDOVIZ);
    // The currency of the current account is preselected when the list contains it; otherwise the
    // list keeps its own first choice.
    if (D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty())
        if (const int i = ComboDOVIZ->findText(Metin(D_Cari->Cari_Ds, "DVZBRM")); i >= 0) ComboDOVIZ->setCurrentIndex(i);
    EditACIKLAMA = satir(this, "EditACIKLAMA", 150);
    auto* vade = new QHBoxLayout;
    vade->addWidget(new QLabel(T("Ay"), this));
    vade->addWidget(ComboAY);
    vade->addWidget(new QLabel(T("Gün"), this));
    vade->addWidget(ComboGUN);
    f->addRow(T("İlk Taksit Tarihi"), DateILKTAKSIT);
    f->addRow(T("Vade Artımı"), vade);
    f->addRow(T("Adedi"), ComboADET);
    f->addRow(CheckDOVIZ);
    f->addRow(T("1 Taksit Tutarı"), EditTUTAR);
    f->addRow(T("Döviz"), EditDOVIZ);
    f->addRow(T("Döviz Birimi"), ComboDOVIZ);
    f->addRow(T("Açıklama"), EditACIKLAMA);
    auto* alt = new QHBoxLayout;
    BtnUygula = adli(new QPushButton(T("Uygula"), this), "BtnUygula");
    BtnIptal = adli(new QPushButton(T("İptal"), this), "BtnIptal");
    for (QPushButton* b : {BtnUygula, BtnIptal}) {
        // In a dialog an auto-default button may react to Enter pressed in another control.
        // Switched off, Enter in an edit does not apply or cancel the entry.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    f->addRow(alt);
    // While the setting is off the box is hidden and remains unchecked, so UygulaClick takes the
    // local currency path.
    CheckDOVIZ->setVisible(finans::AyarAcik("DVZKUL"));
    const auto gorunum = [this] {
        const bool d = CheckDOVIZ->isChecked();
        EditTUTAR->setEnabled(!d);
        EditDOVIZ->setEnabled(d);
        ComboDOVIZ->setEnabled(d);
    };
    connect(CheckDOVIZ, &QCheckBox::toggled, this, gorunum);
    // toggled fires on a change, so the starting state has to be applied by hand.
    gorunum();
    connect(BtnUygula, &QPushButton::clicked, this, sinirda([this] { UygulaClick(); }));
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    eylem(this, "Iptal", "İptal", QKeySequence(Qt::Key_Escape), [this] { reject(); });
}

// Replaces the main form's lines with a new series of equal instalments. Without an open main form
// nothing happens, and a failed check leaves the existing lines untouched.
void TK_SeriSenetTkF::UygulaClick() {
    TK_SeriSenetF* s = K_SeriSenetF;
    if (!s) return;
    const bool dvz = CheckDOVIZ->isChecked();
    const QDate ilk = tarih(DateILKTAKSIT);
    const double tutar = dvz ? EditDOVIZ->Value() : EditTUTAR->Value();
    // the last failing check gives the one message
    QString mesaj;
    if (!ilk.isValid()) mesaj = T("İlk Taksit Tarihini giriniz.");
    if (tutar <= 0) mesaj = T("İşlem Tutarını giriniz.");
    if (dvz && ComboDOVIZ->currentText().isEmpty()) mesaj = T("Döviz birimini giriniz.");
    if (!mesaj.isEmpty()) {
        finans::Bilgi(mesaj);
        return;
    }
    const QString birim = dvz ? ComboDOVIZ->currentText() : s->YerelSimge();
    // The main form's currency has to agree with the column filled below. SenetAyarla picks Doviz
    // or Miktar by this selection and would otherwise read the column holding 0.
    if (const int i = s->ComboDOVIZ->findText(birim); i >= 0) s->ComboDOVIZ->setCurrentIndex(i);
    s->DovizKolonGizle(!dvz);
    s->RxMData.emptyDataSet();
    const int pr = ayarSayi(dvz ? "DVZHASSAS" : "PRBRHASSAS");
    const int ay = ComboAY->currentText().toInt(), gun = ComboGUN->currentText().toInt();
    const int adet = ComboADET->currentText().toInt();
    // The instalments have equal amounts, so the words are worked out once for the whole series.
    const QString yazi = yaziIle(yuvarla(tutar, pr), 1, birim, QString());
    for (int i = 1; i <= adet; ++i) {
        // Each date is counted from the first one and not from the one before, so a short month
        // does not shift the rest. From 31 January 2024 with one month the dates are 29 February
        // and then 31 March. With 0 months and 15 days the third note falls 30 days after the
        // first.
        s->SenetEkle(i, ilk.addMonths(ay * (i - 1)).addDays(qint64(gun) * (i - 1)), EditACIKLAMA->text());
        db::DataSet& r = s->RxMData;
        if (dvz) {
            F(r, "Doviz").setValue(tutar);
            F(r, "Miktar").setValue(0.0);
            finans::MetinYaz(F(r, "DvzBrm"), birim);
        } else {
            const double yuvarli = yuvarla(tutar, pr);
            // A local amount is split over two fields: 125.75 at 2 decimals puts 125 in Miktar and
            // 75 in Kurus. A foreign amount stays whole in Doviz.
            F(r, "Miktar").setValue(std::trunc(yuvarli));
            F(r, "Kurus").setValue(senet::Kurus(yuvarli, pr));
            F(r, "Doviz").setValue(0.0);
        }
        finans::MetinYaz(F(r, "YAZIILE"), yazi);
        // Completes the line that SenetEkle began.
        r.post();
    }
    s->RxMData.first();
    finans::Bilgi(T("Senet Taksitlendirme İşlemi tamamlandı..."));
    accept();
}

// ---- note settings

TSAyarF::TSAyarF(TZtStorage& Ayarlar, QWidget* owner) : TZtFormBaseF(owner), ayarlar_(Ayarlar) {
    setObjectName(QStringLiteral("SAyarF"));
    setWindowTitle(T("Senet Ayarı"));
    auto* ana = new QVBoxLayout(this);
    auto* sayfa = new QGroupBox(T("İçerik Ayarları"), this);
    auto* g = new QGridLayout(sayfa);
    const auto secim = [sayfa](const char* Ad, QStringList Ogeler) {
        auto* c = adli(new QComboBox(sayfa), Ad);
        c->addItems(Ogeler);
        return c;
    };
    // The item text itself is stored and goes into the note. The single space is a real choice
    // that leaves the place blank, and it differs from an empty setting.
    ComboSENETTIPI = secim("ComboSENETTIPI", {QStringLiteral("in"), QStringLiteral("izin"), QStringLiteral(" ")});
    ComboEMRUHAVALE = secim("ComboEMRUHAVALE", {QStringLiteral("m"), QStringLiteral("miz"), QStringLiteral(" ")});
    ComboODEMETURU = secim("ComboODEMETURU", {QStringLiteral("m"), QStringLiteral("miz"), QStringLiteral(" ")});
    ComboBEDELTURU = secim("ComboBEDELTURU", {T("Nakten"), T("Malen"), QStringLiteral(" ")});
    EditALACAKLI = satir(sayfa, "EditALACAKLI", 60);
    EditMAHKEME = satir(sayfa, "EditMAHKEME", 50);
    const auto yazi = [sayfa](const char* m) { return new QLabel(T(m), sayfa); };
    // the fixed wording of a promissory note with the settings placed in it
    int r = 0;
    // The r++ in the last cell of a row moves the following calls to the next row, so a cell added
    // at a row's end must take it over.
    g->addWidget(yazi("No.          "), r, 0);
    g->addWidget(yazi("Ödeme Günü"), r, 1);
    g->addWidget(yazi("Türk Lirası"), r, 2);
    g->addWidget(yazi("Kuruş      "), r++, 3);
    g->addWidget(yazi("İş bu emre muharrer senedim"), r, 0);
    g->addWidget(ComboSENETTIPI, r, 1);
    g->addWidget(yazi("mukabilinde"), r, 2);
    g->addWidget(yazi("tarihinde"), r++, 3);
    g->addWidget(yazi("Bay"), r, 0);
    g->addWidget(EditALACAKLI, r, 1);
    g->addWidget(yazi("veyahut emrühavale"), r, 2);
    g->addWidget(ComboEMRUHAVALE, r++, 3);
    g->addWidget(yazi("yukarıda yazılı yalnız"), r, 0);
    g->addWidget(yazi("T.Lirası"), r, 1);
    g->addWidget(yazi("kuruş"), r, 2);
    g->addWidget(yazi("ödeyeceği"), r, 3);
    g->addWidget(ComboODEMETURU, r++, 4);
    g->addWidget(yazi("Bedeli"), r, 0);
    g->addWidget(ComboBEDELTURU, r, 1);
    g->addWidget(yazi("ahzolunmuştur.İş bu bono vadesinde ödenmediği"), r++, 2, 1, 3);
    g->addWidget(yazi("taktirde müteakip bonoların da mucceliyet kesbedeceğini , ihtilaf vukuunda "), r++, 0, 1, 5);
    g->addWidget(EditMAHKEME, r, 0, 1, 2);
    g->addWidget(yazi("mahkemelerinin selahiyetini şimdiden kabul eylerim."), r++, 2, 1, 3);
    g->addWidget(yazi("İsim"), r, 0);
    g->addWidget(yazi("Adresi"), r, 1);
    g->addWidget(yazi("Vergi Da. No."), r, 2);
    g->addWidget(yazi("KEFİL"), r++, 3);
    ana->addWidget(sayfa);
    auto* alt = new QHBoxLayout;
    BtnDefault = adli(new QPushButton(T("Default Ayarlar"), this), "BtnDefault");
    BtnDefault->setToolTip(T("Başlangıç ayarlarnı yükle"));
    BtnKapat = adli(new QPushButton(T("Kapat"), this), "BtnKapat");
    for (QPushButton* b : {BtnDefault, BtnKapat}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    ana->addLayout(alt);
    connect(BtnDefault, &QPushButton::clicked, this, [this] { VarsayilanAyarlar(); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::accept);
    const auto al = [this](const char* n) { return ayarlar_.StoredValue1(QString::fromLatin1(n)).toString(); };
    for (auto [c, n] : {std::pair{ComboSENETTIPI, "SENET_TIPI"}, std::pair{ComboEMRUHAVALE, "EMRUHAVALE"},
                        std::pair{ComboODEMETURU, "ODEME_TURU"}, std::pair{ComboBEDELTURU, "BEDEL_TURU"}}) {
        const QString v = al(n);
        // An empty setting selects nothing, and findText also gives -1 for a text that is not in
        // the list.
        c->setCurrentIndex(v.isEmpty() ? -1 : c->findText(v));
    }
    EditALACAKLI->setText(al("ALACAKLI"));
    EditMAHKEME->setText(al("MAHKEME"));
}

// Sets the four lists and leaves ALACAKLI and MAHKEME as typed. Nothing is stored until the dialog
// ends.
void TSAyarF::VarsayilanAyarlar() {
    ComboSENETTIPI->setCurrentText(QStringLiteral("in"));
    ComboEMRUHAVALE->setCurrentText(QStringLiteral("m"));
    ComboODEMETURU->setCurrentText(QStringLiteral("m"));
    ComboBEDELTURU->setCurrentText(T("Nakten"));
}

// Accepting and rejecting both pass through here, so closing with Escape saves the settings too.
// The values go into the storage shared with the main form first, and SaveValues then writes them
// out.
void TSAyarF::done(int r) {
    for (auto [c, n] : {std::pair{ComboSENETTIPI, "SENET_TIPI"}, std::pair{ComboEMRUHAVALE, "EMRUHAVALE"},
                        std::pair{ComboODEMETURU, "ODEME_TURU"}, std::pair{ComboBEDELTURU, "BEDEL_TURU"}})
        ayarlar_.SetStoredValue(QString::fromLatin1(n), c->currentText());
    ayarlar_.SetStoredValue(QStringLiteral("ALACAKLI"), EditALACAKLI->text());
    ayarlar_.SetStoredValue(QStringLiteral("MAHKEME"), EditMAHKEME->text());
    ayarlar_.SaveValues();
    TZtFormBaseF::done(r);
}
