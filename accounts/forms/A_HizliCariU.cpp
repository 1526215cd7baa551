/*
 * Shows the balance of one account in a modal window. A code typed, picked or handed in loads the
 * account's row into D_Cari's shared Cari_Ds. Aktar then sums the movements and shows either one
 * set of totals or a row per currency in Dvz_T, which is valued with the rates in Kur_T. A failed
 * lookup goes through Bosalt, which empties the display and closes Cari_Ds, so the actions that
 * need an account find none. Other windows opened from here work on the same query, so the figures
 * are read again when they return.
 */
#include "accounts/forms/A_HizliCariU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

// Set by HizliCariGoster and cleared by the destructor.
TA_HizliCariF* A_HizliCariF = nullptr;

using carif::adli;

namespace {
QString ayar(const char* n) { return carif::ayarMetni(n); }
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Gives the text for the side on which a balance stands, worked out from both totals at
// KpbHassasiyeti. Without ZtGenel1 it is empty.
QString yan(double borc, double alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(borc, alacak, KpbHassasiyeti, T("Borç"), T("Alacak"))
                    : QString();
}
// A number under a display format.
QString para(double v, const QString& bicim) {
    // A throwaway data set with one field does the formatting, so the text follows the same rules
    // as a field shown with that display format.
    db::MemDataSet t;
    db::Field& alan = t.addField(QStringLiteral("X"), db::FieldType::Float);
    alan.displayFormat = bicim;
    return alan.formatValue(v, true);
}
} // namespace

TA_HizliCariF::TA_HizliCariF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_HizliCariF"));
    resize(464, 382);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Ac = carif::eylem(this, "Ac", "Kartını Aç", QKeySequence(Qt::Key_F8), [this] { AcExecute(); });
    CariHrk = carif::eylem(this, "CariHrk", "Cari Hr.Gr.", QKeySequence(Qt::Key_F9), [this] { CariHrkExecute(); });
    TaksitHrk = carif::eylem(this, "TaksitHrk", "Taksit Hr.", QKeySequence(Qt::Key_F10), [this] { TaksitHrkExecute(); });
    Cikis = carif::eylem(this, "Cikis", "Çıkış", QKeySequence(Qt::Key_Escape), [this] { CikisExecute(); });
    Bul = carif::eylem(this, "Bul", "Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    arac->addAction(Ac);
    arac->addAction(CariHrk);
    arac->addAction(TaksitHrk);
    arac->addAction(Cikis);
    ana->addWidget(arac);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabCari = adli(new QWidget, "TabCari");
    TabKur = adli(new QWidget, "TabKur");
    PageControl1->addTab(TabCari, T("Cari"));
    PageControl1->addTab(TabKur, T(" Döviz Kurları"));
    ana->addWidget(PageControl1, 1);

    auto* cl = new QVBoxLayout(TabCari);
    auto* ust = new QGridLayout;
    EditCARIKODU = adli(new QLineEdit(TabCari), "EditCARIKODU");
    BtnBul = adli(new QPushButton(T("Bul"), TabCari), "BtnBul");
    BtnBul->setAutoDefault(false);
    connect(BtnBul, &QPushButton::clicked, this, &TA_HizliCariF::BulExecute);
    LabelUNVANI = adli(new QLabel(TabCari), "LabelUNVANI");
    LabelYETKILI = adli(new QLabel(TabCari), "LabelYETKILI");
    LabelTEL = adli(new QLabel(TabCari), "LabelTEL");
    LabelCariYok = adli(new QLabel(T("Cari Yok!"), TabCari), "LabelCariYok");
    LabelCariYok->setStyleSheet(QStringLiteral("color: red"));
    LabelCariYok->setVisible(false);
    ust->addWidget(new QLabel(T("Cari Kodu :"), TabCari), 0, 0);
    ust->addWidget(EditCARIKODU, 0, 1);
    ust->addWidget(BtnBul, 0, 2);
    ust->addWidget(LabelCariYok, 0, 3);
    ust->addWidget(new QLabel(T("Ticari Ünvanı :"), TabCari), 1, 0);
    ust->addWidget(LabelUNVANI, 1, 1, 1, 3);
    ust->addWidget(new QLabel(T("Yetkilisi :"), TabCari), 2, 0);
    ust->addWidget(LabelYETKILI, 2, 1, 1, 3);
    ust->addWidget(new QLabel(T("Telefonu :"), TabCari), 3, 0);
    ust->addWidget(LabelTEL, 3, 1, 1, 3);
    cl->addLayout(ust);

    // Builds one box with three read-only amounts and hands the new widgets back through the
    // reference parameters. The loop pairs the address of each pointer with its caption, so that
    // it can fill the form's own members. The edits get no object names here; the caller sets
    // them.
    auto tutarGrubu = [&](const char* ad, const char* baslik, TJvCalcEdit*& b, TJvCalcEdit*& a, TJvCalcEdit*& k,
                          QLabel*& btr, const char* l1, const char* l2, const char* l3) {
        auto* g = adli(new QGroupBox(T(baslik), TabCari), ad);
        auto* gl = new QGridLayout(g);
        int satir = 0;
        for (auto [e, l] : {std::pair{&b, l1}, std::pair{&a, l2}, std::pair{&k, l3}}) {
            *e = new TJvCalcEdit(g);
            (*e)->setReadOnly(true);
            gl->addWidget(new QLabel(T(l), g), satir, 0);
            gl->addWidget(*e, satir, 1);
            // The row number moves on only in this last call, so caption, amount and currency sign
            // share one row.
            gl->addWidget(new QLabel(ayar("PARA_SIMGE"), g), satir++, 2);
        }
        btr = new QLabel(g);
        // Row 2 is the balance, so the side text stands next to it.
        gl->addWidget(btr, 2, 3);
        return g;
    };
    GroupKPB = tutarGrubu("GroupKPB", " KPB Hesap Bilgileri ", EditBorc, EditAlacak, EditBakiye, LabelBTR,
                          "Toplam Borç  : ", "Toplam Alacak : ", "Toplam Bakiye : ");
    EditBorc->setObjectName(QStringLiteral("EditBorc"));
    EditAlacak->setObjectName(QStringLiteral("EditAlacak"));
    EditBakiye->setObjectName(QStringLiteral("EditBakiye"));
    LabelBTR->setObjectName(QStringLiteral("LabelBTR"));
    GroupDVZ = adli(new QGroupBox(T(" Hesap Bakiyeleri "), TabCari), "GroupDVZ");
    auto* dl = new QVBoxLayout(GroupDVZ);
    GridDvz = adli(new TZTRXDBGrid(GroupDVZ), "GridDvz");
    GridDvz->SetReadOnly(true);
    dl->addWidget(GridDvz, 1);
    GroupGENEL = tutarGrubu("GroupGENEL", " Genel Bakiye ", EditGBorc, EditGAlacak, EditGBakiye, LabelGBTR,
                            "Toplam Borç", "Toplam Alacak", "Toplam Bakiye");
    // The helper creates every box under TabCari. This one belongs inside GroupDVZ and has to be
    // shown and hidden with it.
    GroupGENEL->setParent(GroupDVZ);
    EditGBorc->setObjectName(QStringLiteral("EditGBorc"));
    EditGAlacak->setObjectName(QStringLiteral("EditGAlacak"));
    EditGBakiye->setObjectName(QStringLiteral("EditGBakiye"));
    LabelGBTR->setObjectName(QStringLiteral("LabelGBTR"));
    dl->addWidget(GroupGENEL);
    cl->addWidget(GroupDVZ, 1);
    cl->addWidget(GroupKPB);

    auto* kl = new QVBoxLayout(TabKur);
    GridKur = adli(new TZTRXDBGrid(TabKur), "GridKur");
    kl->addWidget(GridKur, 1);
    auto* kb = new QHBoxLayout;
    ZtWinButton2 = adli(new QPushButton(T("Aktif Kurları Aktar"), TabKur), "ZtWinButton2");
    ZtWinButton3 = adli(new QPushButton(T("Yeniden Hesapla"), TabKur), "ZtWinButton3");
    auto* rg = adli(new QGroupBox(T(" Geçerli Döviz Kuru "), TabKur), "RadioGroup1");
    auto* rl = new QHBoxLayout(rg);
    RadioAlis = adli(new QRadioButton(T("Alış Kuru"), rg), "RadioAlis");
    RadioSatis = adli(new QRadioButton(T("Satış Kuru"), rg), "RadioSatis");
    RadioSatis->setChecked(true);
    rl->addWidget(RadioAlis);
    rl->addWidget(RadioSatis);
    for (QPushButton* b : {ZtWinButton2, ZtWinButton3}) b->setAutoDefault(false), kb->addWidget(b);
    kb->addWidget(rg);
    kl->addLayout(kb);
    connect(ZtWinButton2, &QPushButton::clicked, this, &TA_HizliCariF::ZtWinButton2Click);
    connect(ZtWinButton3, &QPushButton::clicked, this, &TA_HizliCariF::ZtWinButton3Click);

    using db::FieldType;
    // Dvz_T holds one row per currency and Kur_T one row per rate; SIMGE in the first is matched
    // with DVZBRM in the second. The fields are defined once here, and later code only opens,
    // empties and fills the tables.
    Dvz_T.addField(QStringLiteral("SIMGE"), FieldType::String, 4).setDisplayLabel(T("Simge"));
    Dvz_T.addField(QStringLiteral("TPL_BRC"), FieldType::Float).setDisplayLabel(T("Toplam Brç."));
    Dvz_T.addField(QStringLiteral("TPL_ALC"), FieldType::Float).setDisplayLabel(T("Toplam Alc."));
    Dvz_T.addField(QStringLiteral("TPL_BKY"), FieldType::Float).setDisplayLabel(T("Toplam Bky."));
    Dvz_T.addField(QStringLiteral("TPL_BTR"), FieldType::String, 6).setDisplayLabel(T("B/A/S"));
    Dvz_T.addField(QStringLiteral("KUR"), FieldType::Float).setDisplayLabel(T("Döviz Kuru"));
    Dvz_T.addField(QStringLiteral("KPB_KARS"), FieldType::Float).setDisplayLabel(T("KPB Karşılığı"));
    // the amounts' texts for the reports; the grid shows the seven columns above
    for (const char* n : {"BRC_STR", "ALC_STR", "BKY_STR"})
        Dvz_T.addField(QString::fromLatin1(n), FieldType::String, 25).visible = false;
    Kur_T.addField(QStringLiteral("DVZBRM"), FieldType::String, 4).setDisplayLabel(T("Simge"));
    Kur_T.addField(QStringLiteral("ALIS_KURU"), FieldType::Float).setDisplayLabel(T("Alış Kuru"));
    Kur_T.addField(QStringLiteral("SATIS_KURU"), FieldType::Float).setDisplayLabel(T("Satış Kuru"));
    // The sources have no parent, so the destructor deletes them.
    dvzS_ = new db::DataSource(&Dvz_T);
    kurS_ = new db::DataSource(&Kur_T);
    GridDvz->SetDataSource(dvzS_);
    GridKur->SetDataSource(kurS_);

    EditCARIKODU->installEventFilter(this);
    // FormCreate
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    EditCARIKODU->clear();
    LabelUNVANI->clear();
    LabelTEL->clear();
}

// The grids are child widgets and are destroyed only after this body has run. They are detached
// first, so that they do not hold sources that have been deleted.
TA_HizliCariF::~TA_HizliCariF() {
    if (A_HizliCariF == this) A_HizliCariF = nullptr;
    if (gosterildi_) HizliCariAcik = false;
    GridDvz->SetDataSource(nullptr);
    GridKur->SetDataSource(nullptr);
    delete dvzS_;
    delete kurS_;
}

bool TA_HizliCariF::eventFilter(QObject* o, QEvent* e) {
    if (o == EditCARIKODU && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EditCARIKODUKeyPress();
            // Enter is consumed here, so the dialog does not also treat it as its own default key.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TA_HizliCariF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The setup runs once per showing. A repeated show event would otherwise hide the loaded
    // account's figures and close its query.
    if (gosterildi_) return;
    gosterildi_ = true;
    HizliCariAcik = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    PageControl1->setCurrentWidget(TabCari);
    EditCARIKODU->setFocus();
    GroupKPB->setVisible(false);
    GroupDVZ->setVisible(false);
    for (TJvCalcEdit* c : {EditBorc, EditAlacak, EditBakiye, EditGBorc, EditGAlacak, EditGBakiye})
        c->setHassasiyet(KpbHassasiyeti, KpbDisplayFormat);
    f(Dvz_T, "KUR").displayFormat = KurDisplayFormat;
    f(Dvz_T, "KPB_KARS").displayFormat = KpbDisplayFormat;
    for (const char* n : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) f(Dvz_T, n).displayFormat = DvzDisplayFormat;
    const bool yetki = anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"));
    Ac->setVisible(yetki);
    CariHrk->setVisible(yetki);
    // The card is not offered while the account search or the movement form is open underneath,
    // and the movement list is not offered while its own form is open.
    Ac->setEnabled(yetki && !CariAraAcik && !CariHrFormAcik);
    CariHrk->setEnabled(yetki && !CariHrFormAcik);
    // the instalment card: its module's right and a card not already open behind
    const bool taksit = anamenu::Kayitli(QStringLiteral("TK_TaksitHrkF")) &&
                        anamenu::ModulYetkisi(QStringLiteral("TAKSIT_GOR"));
    TaksitHrk->setVisible(taksit);
    TaksitHrk->setEnabled(taksit && !TaksitHrkAcik);
    // A row left behind by another form must not pass for the account of this window;
    // CariHrkExecute and TaksitHrkExecute take an open Cari_Ds as "account chosen".
    if (D_Cari) D_Cari->Cari_Ds.close();
    // The rates page appears only when Aktar finds an account kept in foreign currency.
    PageControl1->setTabVisible(1, false);
    Kur_T.close();
    Kur_T.open();
    for (const char* n : {"ALIS_KURU", "SATIS_KURU"}) {
        f(Kur_T, n).displayFormat = KurDisplayFormat;
        f(Kur_T, n).editFormat = KurEditFormat;
    }
    // The rates have to be loaded before the lookup below, because Aktar values the currency rows
    // with whatever Kur_T holds by then.
    if (ayar("DVZKUL") == QLatin1String("1")) ZtWinButton2Click();
    // This is how a code placed in the field before exec() gets loaded without a key press.
    if (!EditCARIKODU->text().isEmpty()) EditCARIKODUKeyPress();
}

// Releases HizliCariAcik, which the search form tests before it opens this window. The gosterildi_
// test keeps the destructor from releasing it a second time.
void TA_HizliCariF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        HizliCariAcik = false;
    }
    TZtFormBaseF::done(r);
}

// Looks for an exact code, with both sides put through upper-casing. On a hit Cari_Ds stays open
// on the row, which is what Aktar reads. On a miss it stays open but empty, and the callers clear
// up with Bosalt.
bool TA_HizliCariF::koduBul(const QString& Kod) {
    if (!D_Cari) return false;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    d.close();
    d.setSql(QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU)=:KOD"));
    d.paramByName(QStringLiteral("KOD")).setValue(TZtGenelCmp::ZtUpperCase(Kod));
    if (!d.transaction().active()) d.transaction().start();
    d.open();
    return !d.isEmpty();
}

void TA_HizliCariF::EditCARIKODUKeyPress() {
    if (koduBul(EditCARIKODU->text())) {
        Aktar();
        LabelCariYok->setVisible(false);
    } else {
        Bosalt();
        LabelCariYok->setVisible(true);
    }
}

void TA_HizliCariF::BulExecute() {
    // This window may have been opened from the search form itself, and the search must not be
    // started a second time on top of it.
    if (CariAraAcik) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Cari Arama penceresi arka tarafta çalışmaktadır.."));
        return;
    }
    carif::CariAra();
    // The -1 is tested first, so nothing is loaded without a pick. A cancelled search is handled
    // like an unknown account: the previous account's figures are cleared.
    if (SecilenCariBlKodu != -1 && carif::CariYukle(SecilenCariBlKodu)) {
        EditCARIKODU->setText(f(D_Cari->Cari_Ds, "CARIKODU").asString());
        Aktar();
        LabelCariYok->setVisible(false);
    } else {
        Bosalt();
        LabelCariYok->setVisible(true);
        if (D_Cari) D_Cari->Cari_Ds.close();
    }
    PageControl1->setCurrentWidget(TabCari);
    EditCARIKODU->setFocus();
}

// Fills the window from the row Cari_Ds stands on, so the caller has to have loaded an account
// first. The sums are made in two passes through the shared Cari_Topla: one for the overall totals
// and, only for a foreign currency account, one for the totals per currency.
void TA_HizliCariF::Aktar() {
    if (!D_Cari) return;
    TZtAdQuery& c = D_Cari->Cari_Ds;
    LabelUNVANI->setText(f(c, "UNVANI").asString());
    LabelYETKILI->setText(f(c, "ADI").asString() + QLatin1Char(' ') + f(c, "SOYADI").asString());
    LabelTEL->setText(f(c, "TEL1").asString());
    const double kod = f(c, "BLCRKODU").asFloat();
    D_Cari->CariHareketTopla(true, kod, QString(), 1, QString());
    TZtAdQuery& t = D_Cari->Cari_Topla;
    // An account without movements may give no row, and both totals are then 0. The query is
    // closed right after reading, as the second pass uses it again.
    const double borc = t.isEmpty() ? 0 : f(t, "KPB_BTUT").asFloat(), alacak = t.isEmpty() ? 0 : f(t, "KPB_ATUT").asFloat();
    t.close();
    // The amount is shown without a sign and the side is given in words beside it. A debit of 300
    // and a credit of 500 show 200, with the side worked out from the two totals.
    const double bakiye = std::fabs(borc - alacak);
    EditBorc->SetValue(borc);
    EditAlacak->SetValue(alacak);
    EditBakiye->SetValue(bakiye);
    LabelBTR->setText(yan(borc, alacak));
    // Both the program setting and the account's own flag have to be "1" for the currency view.
    const bool doviz = ayar("DVZKUL") == QLatin1String("1") && f(c, "DVZKUL").asString() == QLatin1String("1");
    GroupKPB->setVisible(!doviz);
    if (!doviz) {
        // Closing the table drops the previous account's currency rows and turns ZtWinButton3Click
        // into a no-op.
        Dvz_T.close();
        GroupDVZ->setVisible(false);
        PageControl1->setTabVisible(1, false);
        return;
    }
    PageControl1->setTabVisible(1, true);
    Dvz_T.close();
    Dvz_T.open();
    Dvz_T.emptyDataSet();
    // Writes into the row that is being appended or edited; the caller opens the edit and posts
    // it. A kur of 0 means "leave the rate as it is", so an existing rate survives and a new row
    // waits for the one from Kur_T.
    auto satir = [&](const QString& simge, double b, double a, double kur, const QString& bicim) {
        f(Dvz_T, "SIMGE").setValue(simge);
        f(Dvz_T, "TPL_BRC").setValue(b);
        f(Dvz_T, "TPL_ALC").setValue(a);
        f(Dvz_T, "TPL_BKY").setValue(std::fabs(b - a));
        f(Dvz_T, "TPL_BTR").setValue(yan(b, a));
        if (kur != 0) f(Dvz_T, "KUR").setValue(kur);
        f(Dvz_T, "BRC_STR").setValue(para(b, bicim));
        f(Dvz_T, "ALC_STR").setValue(para(a, bicim));
        f(Dvz_T, "BKY_STR").setValue(para(std::fabs(b - a), bicim));
    };
    Dvz_T.append();
    // The first row carries the overall totals at rate 1, so its converted value equals its
    // balance unless Kur_T has a rate for the same symbol.
    satir(ayar("PARA_SIMGE"), borc, alacak, 1, KpbDisplayFormat);
    Dvz_T.post();
    D_Cari->CariHareketTopla(false, kod, QString(), 1, QString());
    for (t.first(); !t.eof(); t.next()) {
        const QString simge = f(t, "DVZBRM").asString();
        double b = f(t, "DVZ_BTUT").asFloat(), a = f(t, "DVZ_ATUT").asFloat();
        // A symbol that already has a row is added to it instead of appearing twice. A row with
        // 100 debit and 40 credit that meets 50 and 0 becomes 150 and 40, with a balance of 110.
        // The sums are formed before edit(), and satir then overwrites the totals.
        if (Dvz_T.locate(QStringLiteral("SIMGE"), simge)) {
            b += f(Dvz_T, "TPL_BRC").asFloat();
            a += f(Dvz_T, "TPL_ALC").asFloat();
            Dvz_T.edit();
        } else
            Dvz_T.append();
        satir(simge, b, a, 0, DvzDisplayFormat);
        Dvz_T.post();
    }
    t.close();
    // The converted amounts and the grand total are worked out before the group is made visible.
    ZtWinButton3Click();
    GroupDVZ->setVisible(true);
}

// The typed code is left in its field so that it can be corrected. Closing Cari_Ds is part of the
// job: it makes the movement and instalment actions ask for an account instead of using the old
// one.
void TA_HizliCariF::Bosalt() {
    LabelYETKILI->clear();
    LabelUNVANI->clear();
    LabelTEL->clear();
    GroupKPB->setVisible(false);
    GroupDVZ->setVisible(false);
    PageControl1->setTabVisible(1, false);
    if (D_Cari) D_Cari->Cari_Ds.close();
    Dvz_T.close();
}

// Replaces everything in Kur_T with the program's rates, including rates changed there by hand.
// The query is opened only if it is not already open, and the totals stay as they are until
// ZtWinButton3Click runs.
void TA_HizliCariF::ZtWinButton2Click() {
    if (!D_Genel) return;
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
        d.open();
    }
    if (!Kur_T.active()) Kur_T.open();
    Kur_T.emptyDataSet();
    for (d.first(); !d.eof(); d.next()) {
        Kur_T.append();
        f(Kur_T, "DVZBRM").setValue(f(d, "SIMGE").value());
        f(Kur_T, "ALIS_KURU").setValue(f(d, "ALIS").value());
        f(Kur_T, "SATIS_KURU").setValue(f(d, "SATIS").value());
        Kur_T.post();
    }
}

// Values each currency row at its rate and adds it to the debit or credit side of the grand total.
// A debit balance of 100 at rate 30 gives 3000 and a credit balance of 50 at rate 20 gives 1000,
// so the overall balance is 2000. The chosen radio button decides between the buying and the
// selling rate.
void TA_HizliCariF::ZtWinButton3Click() {
    if (!Dvz_T.active()) return;
    // A rate still being edited is posted first, so that the search below reads the new value.
    if (Kur_T.editing()) Kur_T.post();
    double gBorc = 0, gAlacak = 0;
    for (Dvz_T.first(); !Dvz_T.eof(); Dvz_T.next()) {
        Dvz_T.edit();
        // A symbol without an entry in Kur_T keeps the rate already in its row, which is how the
        // local currency row stays at 1.
        if (Kur_T.active() && Kur_T.locate(QStringLiteral("DVZBRM"), f(Dvz_T, "SIMGE").value()))
            f(Dvz_T, "KUR").setValue(f(Kur_T, RadioAlis->isChecked() ? "ALIS_KURU" : "SATIS_KURU").asFloat());
        const double kars = f(Dvz_T, "KUR").asFloat() * f(Dvz_T, "TPL_BKY").asFloat();
        f(Dvz_T, "KPB_KARS").setValue(kars);
        Dvz_T.post();
        const double b = f(Dvz_T, "TPL_BRC").asFloat(), a = f(Dvz_T, "TPL_ALC").asFloat();
        // TPL_BKY has no sign, so the side has to be found again from the two totals. Equal totals
        // have a balance of 0 and add to neither side.
        if (a < b) gBorc += kars;
        else if (a > b) gAlacak += kars;
    }
    Dvz_T.first();
    EditGBorc->SetValue(gBorc);
    EditGAlacak->SetValue(gAlacak);
    EditGBakiye->SetValue(std::fabs(gBorc - gAlacak));
    LabelGBTR->setText(yan(gBorc, gAlacak));
}

void TA_HizliCariF::AcExecute() {
    // Tested here as well, so that a direct call respects what showEvent decided.
    if (!Ac->isVisible() || !Ac->isEnabled()) return;
    const QString kod = EditCARIKODU->text();
    if (kod.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Cari kodunu giriniz."));
        return;
    }
    // The text may have been changed since the last load, so the account is looked up again and
    // the card opens for the code now in the field.
    if (!koduBul(kod)) {
        Bosalt();
        LabelCariYok->setVisible(true);
        if (D_Cari) D_Cari->Cari_Ds.close();
        return;
    }
    Aktar();
    if (!carif::CariKartiAc()) return;
    if (D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty()) {
        // The code may have been changed on the card. It is taken from the open row and the
        // account is then read afresh, so that the window shows the stored data.
        EditCARIKODU->setText(f(D_Cari->Cari_Ds, "CARIKODU").asString());
        if (koduBul(EditCARIKODU->text())) Aktar();
    }
}

void TA_HizliCariF::CariHrkExecute() {
    if (!D_Cari || !D_Cari->Cari_Ds.active()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle cariyi belirleyiniz."));
        return;
    }
    if (!CariHrk->isEnabled() || !CariHrk->isVisible()) return;
    ListedenAcildi = true;
    carif::CariHrkGoster();
    // Movements may have been added or changed in the meantime, so the totals are summed again,
    // provided the shared query still holds a row.
    if (D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty()) Aktar();
}

void TA_HizliCariF::TaksitHrkExecute() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle cariyi belirleyiniz."));
        return;
    }
    if (!TaksitHrk->isEnabled() || !TaksitHrk->isVisible()) return;
    CariHrCariSecili = true;
    // The flag must be on only while the form opened below is running. The destructor resets it on
    // every way out, an exception included.
    struct Birak {
        ~Birak() { CariHrCariSecili = false; }
    } birak;
    anamenu::FormuAc(QStringLiteral("TK_TaksitHrkF"));
    if (D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty()) Aktar();
}

void TA_HizliCariF::CikisExecute() { reject(); }

// Runs the window from creation to deletion and returns only after it is closed. The code has to
// be in the field before exec(), because showEvent looks it up. The form is deleted here, and its
// destructor clears A_HizliCariF. If no form of this type comes back, nothing is shown.
void HizliCariGoster(const QString& Kod) {
    QWidget* w = nullptr;
    FormHazirla(ZtFormClassOf<TA_HizliCariF>(), w, false);
    auto* h = qobject_cast<TA_HizliCariF*>(w);
    if (!h) return;
    A_HizliCariF = h;
    h->EditCARIKODU->setText(Kod);
    h->exec();
    delete h;
}
