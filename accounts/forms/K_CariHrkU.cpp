/*
 * Builds the entry form for one account movement and drives it over D_Cari->CariHr_Ds, a dataset
 * shared with other forms. The constructor creates and binds the controls once; formShow then
 * prepares each opening, deciding from shared flags such as CariKartAcik and TemCekSenListesi how
 * the form was reached, and done closes the dataset and resets the state for the next opening. A
 * change of direction or payment kind flows into the record and from there into which cash, bank,
 * POS and card groups show. Typed amounts go through KurlaCarp to the data module for conversion.
 * The actions mostly refuse to run while a movement is still being edited.
 */
#include "accounts/forms/K_CariHrkU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansSecimleri.h"
#include "finance/forms/CariHrDoviz.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/RaporSecim.h"
#include "ui/controls/JvCalcEdit.h"
#include <QAbstractButton>
#include <QPlainTextEdit>
#include "finance/D_CekSen.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBDegisim.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace cari;
using carif::adli;
using carif::eylem;
namespace { QString ayar(const char* n) { return carif::ayarMetni(n); } }

// Set by the constructor to the newest form and cleared by the destructor only while it still
// points to the form being destroyed.
TK_CariHrkF* K_CariHrkFormu = nullptr;

namespace {

void kaynakAc(db::DataSource& s, bool acik) { s.setEnabled(acik); }

// The combo's items become Liste, keeping the text it shows.
void listeyiKoy(QComboBox* c, const QStringList& liste) {
    // The text is read before clear() and looked up again afterwards. If the new list lacks it,
    // findText gives -1 and the combo has no selection. Signals are blocked so that the swap does
    // not run the change handlers halfway through.
    const QString t = c->currentText();
    c->blockSignals(true);
    c->clear();
    c->addItems(liste);
    c->setCurrentIndex(c->findText(t));
    c->blockSignals(false);
}

} // namespace

// D_Cari may still be null here; the controls then get a null source, and the handlers that use
// the data module test D_Cari themselves before touching it.
TK_CariHrkF::TK_CariHrkF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CariHrkF"));
    resize(760, 560);
    K_CariHrkFormu = this;
    // Code elsewhere reaches the form through these callbacks rather than through its class.
    // hooks_ is a member, so the global K_CariHrkF is valid only as long as this form lives.
    hooks_.Form = this;
    hooks_.CHDovizObjAyar = [this] { CHDovizObjAyar(); };
    hooks_.DBComboBox1DataChange = [this] { DBComboBox1DataChange(); };
    hooks_.DBComboBANKAChange = [this] { DBComboBANKAChange(); };
    K_CariHrkF = &hooks_;
    db::DataSource* hr = D_Cari ? &D_Cari->CariHr_S : nullptr;
    db::DataSource* cr = D_Cari ? &D_Cari->Cari_S : nullptr;
    // Returns the control it was given, so creating, naming and binding can be chained in one
    // expression that keeps the concrete type.
    auto bagla = [](auto* k, db::DataSource* s, const char* alan) {
        k->SetDataSource(s);
        k->SetDataField(QString::fromLatin1(alan));
        return k;
    };

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cr.Kart Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    CariKarti = eylem(this, "CariKarti", "Cari Kartı", {}, [this] { CariKartiExecute(); });
    Bakiye = eylem(this, "Bakiye", "Cr.Bky.Gst.", QKeySequence(Qt::Key_F9), [this] { BakiyeExecute(); });
    Aktar = eylem(this, "Aktar", "Bky.Aktar", {}, [this] { AktarExecute(); });
    Yaz = eylem(this, "Yaz", "Makbuz Önizle", QKeySequence(Qt::Key_F4), [this] { YazExecute(); });
    Kur = eylem(this, "Kur", "Kur", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { BitBtnKurClick(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [this] { UcSifirExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // The lambda looks D_Cari up when it is called, not now, so the actions follow the data module
    // even if it is created or replaced later.
    const carif::VeriEylemleri v = carif::veriEylemleri(this, [] { return D_Cari ? &D_Cari->CariHr_Ds : nullptr; });
    Ekle = v.Ekle, Sil = v.Sil, Kaydet = v.Kaydet, Iptal = v.Iptal;
    for (QAction* a : {Bul, CariKarti, Bakiye, Aktar}) arac->addAction(a);
    SpeedYazdir = adli(new QToolButton(this), "SpeedYazdir");
    SpeedYazdir->setText(T("Makbuz Yaz"));
    SpeedYazdir->setPopupMode(QToolButton::InstantPopup);
    YazdirMenu = new QMenu(SpeedYazdir);
    Yazdir1 = adli(YazdirMenu->addAction(T("Yazdır")), "Yazdir1");
    Onizleme1 = adli(YazdirMenu->addAction(T("Önizleme Yap")), "Onizleme1");
    ListedenSec1 = adli(YazdirMenu->addAction(T("Listeden Seç")), "ListedenSec1");
    Ayarlar1 = adli(YazdirMenu->addAction(T("Ayarlar")), "Ayarlar1");
    SpeedYazdir->setMenu(YazdirMenu);
    arac->addWidget(SpeedYazdir);
    for (QAction* a : {Ekle, Sil, Kaydet, Iptal, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Yeni Cari Hareket Girişi"));
    ana->addWidget(ZTFormHeader1);

    GroupBoxCari = adli(new QGroupBox(T(" Cari Kart Bilgileri "), this), "GroupBoxCari");
    auto* cg = new QGridLayout(GroupBoxCari);
    int sutun = 0;
    // Four fields per band, with the caption row above the value row. ADI has index 5, so its
    // caption goes to row 5 / 4 * 2 = 2, column 5 % 4 = 1, and its value to row 3 of the same
    // column.
    for (auto [alan, baslik] : {std::pair{"CARIKODU", "Cari Kodu"}, std::pair{"BLCRKODU", "Bil.Kodu"},
                                std::pair{"OZEL_KOD", "Özel Kod"}, std::pair{"GRUBU", "Grubu"},
                                std::pair{"ALTGRUP", "Alt Grubu"}, std::pair{"ADI", "Adı"},
                                std::pair{"SOYADI", "Soyadı"}, std::pair{"UNVANI", "Ünvanı"}}) {
        auto* t = bagla(adli(new TsDBText(GroupBoxCari), (QByteArray("DBTextCari") + alan).constData()), cr, alan);
        cg->addWidget(new QLabel(T(baslik), GroupBoxCari), sutun / 4 * 2, sutun % 4);
        cg->addWidget(t, sutun / 4 * 2 + 1, sutun % 4);
        ++sutun;
    }
    ana->addWidget(GroupBoxCari);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = adli(new QWidget, "TabSheet1");
    TabSheet2 = adli(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, T("Hareket Bilgileri"));
    PageControl1->addTab(TabSheet2, T("Cari Hareketler"));
    ana->addWidget(PageControl1, 1);

    auto* sol = new QFormLayout;
    DBTextBLCHKODU = bagla(adli(new TsDBText(TabSheet1), "DBTextBLCHKODU"), hr, "BLCHKODU");
    DBDateEdit1 = bagla(adli(new TsDBDateEdit(TabSheet1), "DBDateEdit1"), hr, "TARIHI");
    DBDateEdit2 = bagla(adli(new TsDBDateEdit(TabSheet1), "DBDateEdit2"), hr, "VADE");
    DBEditEVRAKNO = bagla(adli(new TsDBEdit(TabSheet1), "DBEditEVRAKNO"), hr, "EVRAKNO");
    DBEditOZELKOD = bagla(adli(new TsDBEdit(TabSheet1), "DBEditOZELKOD"), hr, "OZEL_KOD");
    DBEditACIKLAMA = bagla(adli(new TsDBEdit(TabSheet1), "DBEditACIKLAMA"), hr, "ACIKLAMA");
    DBComboBox1 = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboBox1"), hr, "IS_TURU");
    DBComboBox1->addItems({QStringLiteral("Nakit"), QString::fromUtf8("Kredi Kartı"), QStringLiteral("Slip"),
                           QStringLiteral("Havale"), QStringLiteral("Dekont")});
    DBRadioGroup2 = bagla(adli(new TsDBRadioGroup(TabSheet1), "DBRadioGroup2"), hr, "TUTAR_TURU");
    DBRadioGroup2->setTitle(T("Tutar Türü"));
    DBRadioGroup2->SetItems({T("Borç"), T("Alacak")});
    // The stored values run against the item index: the first item, "Borç", stores "1" and the
    // second, "Alacak", stores "0". DBRadioGroup2Change, AktarExecute and formShow rely on these
    // stored values, not on the index.
    DBRadioGroup2->Values = {QStringLiteral("1"), QStringLiteral("0")};
    RxDBKPB = bagla(adli(new TJvDBCalcEdit(TabSheet1), "RxDBKPB"), hr, "TUTAR");
    LabelParaSimge = adli(new QLabel(TabSheet1), "LabelParaSimge");
    DBTextFATIRS = bagla(adli(new TsDBText(TabSheet1), "DBTextFATIRS"), hr, "FATIRS");
    sol->addRow(T("Hareket Kodu"), DBTextBLCHKODU);
    sol->addRow(T("İşlem Tarihi"), DBDateEdit1);
    sol->addRow(T("Vadesi"), DBDateEdit2);
    sol->addRow(T("Evrak No"), DBEditEVRAKNO);
    sol->addRow(T("Özel Kod"), DBEditOZELKOD);
    sol->addRow(T("Açıklama"), DBEditACIKLAMA);
    sol->addRow(T("İşlem Türü"), DBComboBox1);
    sol->addRow(DBRadioGroup2);
    auto* tutar = new QHBoxLayout;
    tutar->addWidget(RxDBKPB);
    tutar->addWidget(LabelParaSimge);
    sol->addRow(T("Tutar"), tutar);
    sol->addRow(DBTextFATIRS);

    // the currency controls, shared with the other movement cards
    Doviz = new finansform::TCariHrDoviz(this, "DOVIZ", RxDBKPB);
    // Doviz owns the currency controls, but the conversion stays with the form, because only the
    // form knows both amount edits and which one is being typed into.
    Doviz->Cevir = [this] { KurlaCarp(); };
    Doviz->TarihIste = [this] {
        // The date field sits on the first page, so that page has to be in front before the user
        // can be sent to it.
        if (CariHrFormAcik) PageControl1->setCurrentWidget(TabSheet1);
    };
    Doviz->Acik = [] { return CariHrFormAcik; };
    // These members are second names for the controls created by Doviz, so the form can use them
    // directly; they must not be created or bound again here.
    LabelCariDVZ = Doviz->LabelCariDVZ;
    DBCheckDVZKUL = Doviz->DBCheckDVZKUL;
    DBRadioGroup1 = Doviz->DBRadioGroup1;
    GroupBoxDOVIZ = Doviz->GroupBoxDOVIZ;
    RxDBDVZ = Doviz->RxDBDVZ;
    DBComboDoviz = Doviz->DBComboDoviz;
    DBCheckDVZHSISLE = Doviz->DBCheckDVZHSISLE;
    BitBtnKur = Doviz->BitBtnKur;
    BtnDovizKayit = Doviz->BtnDovizKayit;
    // Column 4 lies to the right of the four field columns (0 to 3), and row 3 is the value row of
    // the second band.
    cg->addWidget(LabelCariDVZ, 3, 4);
    auto* sag = new QVBoxLayout;
    GroupBoxKASA = adli(new QGroupBox(T(" Kasa Seçimi "), TabSheet1), "GroupBoxKASA");
    DBComboKASA = bagla(adli(new TsDBComboBox(GroupBoxKASA), "DBComboKASA"), hr, "KASA_ADI");
    (new QVBoxLayout(GroupBoxKASA))->addWidget(DBComboKASA);
    GroupBoxBANKA = adli(new QGroupBox(T("Banka Seçimi"), TabSheet1), "GroupBoxBANKA");
    DBComboBANKA = bagla(adli(new TsDBComboBox(GroupBoxBANKA), "DBComboBANKA"), hr, "BANKA_ADI");
    BtnBankaKaydi = adli(new QToolButton(GroupBoxBANKA), "BtnBankaKaydi");
    BtnBankaKaydi->setText(QStringLiteral("..."));
    BtnBankaKaydi->setToolTip(T("Banka Kaydı"));
    auto* bl = new QHBoxLayout(GroupBoxBANKA);
    bl->addWidget(DBComboBANKA, 1);
    bl->addWidget(BtnBankaKaydi);
    GroupBoxSLT = adli(new QGroupBox(T(" Pos Tanımı "), TabSheet1), "GroupBoxSLT");
    DBComboSLT = bagla(adli(new TsDBComboBox(GroupBoxSLT), "DBComboSLT"), hr, "SLIP_DETAY");
    (new QVBoxLayout(GroupBoxSLT))->addWidget(DBComboSLT);
    GroupBoxKKT = adli(new QGroupBox(T(" Kredi Kartı Tanımı "), TabSheet1), "GroupBoxKKT");
    DBComboKKT = bagla(adli(new TsDBComboBox(GroupBoxKKT), "DBComboKKT"), hr, "KKARTI_DETAY");
    (new QVBoxLayout(GroupBoxKKT))->addWidget(DBComboKKT);
    sag->addWidget(DBCheckDVZKUL);
    sag->addWidget(DBRadioGroup1);
    sag->addWidget(GroupBoxDOVIZ);
    // the cash and the bank group share one place, and so do the POS and card groups
    sag->addWidget(GroupBoxKASA);
    sag->addWidget(GroupBoxBANKA);
    sag->addWidget(GroupBoxSLT);
    sag->addWidget(GroupBoxKKT);
    sag->addStretch();
    auto* sayfa = new QHBoxLayout(TabSheet1);
    sayfa->addLayout(sol, 1);
    sayfa->addLayout(sag, 1);
    ComboKK = adli(new QComboBox(TabSheet1), "ComboKK");
    ComboSLIP = adli(new QComboBox(TabSheet1), "ComboSLIP");
    ComboKK->addItems(CariBorcIslemTurleri());
    ComboSLIP->addItems(CariAlacakIslemTurleri());
    ComboKK->hide();
    ComboSLIP->hide();

    auto* gl = new QVBoxLayout(TabSheet2);
    RxDBGrid1 = adli(new TZTRXDBGrid(TabSheet2), "RxDBGrid1");
    // The grid shows the same dataset as the entry fields, so it is only for looking and moving;
    // values are entered on the first page.
    RxDBGrid1->SetReadOnly(true);
    if (hr) RxDBGrid1->SetDataSource(hr);
    RxDBGrid1->SetColumns({{QStringLiteral("TARIHI"), T("İşlem Tarihi")}, {QStringLiteral("VADE"), T("Vadesi")},
                           {QStringLiteral("IS_TURU"), T("İşlem Türü")}, {QStringLiteral("EVRAKNO"), T("Evrak No")},
                           {QStringLiteral("TUTAR"), T("İşl. Tutarı")}, {QStringLiteral("TUTAR_TURU2"), T("B/A")},
                           {QStringLiteral("DOVIZ"), T("Döviz")}, {QStringLiteral("DVZBRM"), T("Brm")},
                           {QStringLiteral("OZEL_KOD"), T("Özel Kod")}, {QStringLiteral("ACIKLAMA"), T("Açıklama")},
                           {QStringLiteral("BLCHKODU"), T("Cr.Hr.Kodu")}});
    // olive marks the currency columns that DovizKolonGizle hides
    for (const char* alan : {"DOVIZ", "DVZBRM"})
        RxDBGrid1->FieldStyle(QString::fromLatin1(alan)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    DBNavigator1 = adli(new TZtDBNavigator(TabSheet2), "DBNavigator1");
    if (hr) DBNavigator1->SetDataSource(hr);
    gl->addWidget(RxDBGrid1, 1);
    gl->addWidget(DBNavigator1);

    QWidget::setTabOrder(DBDateEdit1, DBDateEdit2);
    QWidget::setTabOrder(DBDateEdit2, DBEditEVRAKNO);
    QWidget::setTabOrder(DBEditEVRAKNO, DBEditOZELKOD);
    QWidget::setTabOrder(DBEditOZELKOD, DBEditACIKLAMA);
    QWidget::setTabOrder(DBEditACIKLAMA, DBComboBox1);
    QWidget::setTabOrder(DBComboBox1, RxDBKPB);

    // keys
    tusfiltre::EnterIleGec(this, {DBDateEdit1, DBDateEdit2, RxDBKPB, RxDBDVZ, DBEditEVRAKNO, DBCheckDVZKUL,
                                  DBCheckDVZHSISLE, DBEditACIKLAMA});
    tusfiltre::GenelFiltre(this, {DBEditOZELKOD});
    tusfiltre::SadeceListe(this, {DBComboDoviz, DBComboKASA, DBComboBANKA, DBComboBox1, DBComboSLT, DBComboKKT});

    // handlers
    DegisimBagla(DBRadioGroup2, [this] { DBRadioGroup2Change(); });
    DegisimBagla(DBComboBox1, [this] { DBComboBox1DataChange(); });
    // activated fires only when the user picks an item, not when code changes the combo. Code that
    // refills the list or changes the bank has to call DBComboBANKAChange itself, as
    // BankaKaydiClick does.
    connect(DBComboBANKA, &QComboBox::activated, this, [this] { DBComboBANKAChange(); });
    // textEdited fires for typing but not for setText, so an amount written back by the conversion
    // does not start another conversion.
    connect(RxDBKPB, &QLineEdit::textEdited, this, [this] { RxDBKPBChange(RxDBKPB); });
    connect(RxDBDVZ, &QLineEdit::textEdited, this, [this] { RxDBKPBChange(RxDBDVZ); });
    connect(BtnBankaKaydi, &QToolButton::clicked, this, [this] { BankaKaydiClick(); });
    // the receipt's layouts, through the main window's layout road
    const struct {
        QAction* a;
        bool yazdir, goster;
    } yazdirma[] = {{Yazdir1, true, false}, {Onizleme1, false, false}, {ListedenSec1, false, true}, {Ayarlar1, false, true}};
    // The lambda takes y by copy because the array is local to the constructor and is gone when
    // the menu is used.
    for (const auto& y : yazdirma)
        connect(y.a, &QAction::triggered, this, [y] {
            platform::runAtBoundary([&] {
                ozelrapor::RaporSec(MakbuzListesi(), y.yazdir, y.goster);
                return true;
            });
        });

    // FormCreate
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Refills the currency combo when the currency list is refreshed. A hidden form skips this,
    // since formShow prepares the currency controls again at the next opening.
    doviz::ListeYenileyiciEkle(this, [this] {
        if (!isVisible() || !DovizKullan()) return;
        ComboDovizAktar(*DBComboDoviz);
        DBComboDoviz->FDataLink.reset();
    });
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // The same 555 is passed to UcSifirEkle in UcSifirExecute; a change to one must be made in the
    // other, and in both edits.
    RxDBKPB->setProperty("Tag", 555);
    RxDBDVZ->setProperty("Tag", 555);
}

TK_CariHrkF::~TK_CariHrkF() {
    // gosterildi_ is still true only if the form is destroyed without having gone through an
    // accepted done(); the open flag would otherwise stay set with no form behind it.
    if (gosterildi_) CariHrFormAcik = false;
    // A newer form may have taken over both globals already, so each is cleared only if it still
    // refers to this one.
    if (K_CariHrkF == &hooks_) K_CariHrkF = nullptr;
    if (K_CariHrkFormu == this) K_CariHrkFormu = nullptr;
}

bool TK_CariHrkF::hareketDuzenleniyor() const { return D_Cari && D_Cari->CariHr_Ds.editing(); }

void TK_CariHrkF::uyar(const char* Mesaj) { kutu(T(Mesaj), "Dikkat", 0x30); }

void TK_CariHrkF::kaynaklar(bool Acik) {
    if (!D_Cari) return;
    kaynakAc(D_Cari->Cari_S, Acik);
    kaynakAc(D_Cari->CariHr_S, Acik);
    // Printing needs an open dataset with no pending edit. The state is sampled at this call only;
    // it does not follow later changes of the dataset by itself.
    SpeedYazdir->setEnabled(Acik && D_Cari->CariHr_Ds.active() && !D_Cari->CariHr_Ds.editing());
}

QString TK_CariHrkF::MakbuzListesi() {
    if (!ZtGenel1) return {};
    const QString dosya = ozelrapor::OzrDosyasi(QStringLiteral("K_CariHrkF"));
    // The list file is created only when absent, so an existing choice of layouts is kept. A new
    // list holds the single layout dMakbuz.lrd from the Raporlar folder under the program
    // directory.
    if (!QFile::exists(dosya)) {
        const QString makbuz = TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar/dMakbuz.lrd");
        ozelrapor::ListeYaz(dosya, {{makbuz}, makbuz});
    }
    return dosya;
}

void TK_CariHrkF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // without the currency card no currency can be added from here
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QStringLiteral("BtnDovizKayit")))
        b->setEnabled(static_cast<bool>(doviz::formlar().DovizKarti));
    // Qt also sends show events when a minimised window is restored. The flag limits formShow to
    // one run per opening, and done() clears it so that the same form object can be opened again.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
    // the first activation: the first turn of the event loop after showing
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) platform::runAtBoundary([this] {
            ilkAktivasyon();
            return true;
        });
    });
}

void TK_CariHrkF::formShow() {
    if (!D_Cari) return;
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // 1.
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    // Must be set before step 6: CHDovizObjAyar and KasaObjAyarla return at once while this flag
    // is false.
    CariHrFormAcik = true;
    FormZinciriKapat = false;
    PageControl1->setCurrentWidget(TabSheet1);
    DBEditOZELKOD->setFocus();
    // 2. pending changes posted when modified, dropped otherwise
    if (hr.editing()) {
        if (hr.modified()) hr.post();
        else hr.cancel();
    }
    // 3.
    if (!DovizKullan()) DovizKolonGizle(*RxDBGrid1);
    else Doviz->Hazirla();
    // 4.
    ComboKasaAktar(*DBComboKASA);
    ComboBankaAktar(*DBComboBANKA);
    // 5.
    anaMenudan_ = !(CariKartAcik || CariHrCariSecili || TemCekSenListesi);
    if (!anaMenudan_) {
        kaynaklar(true);
        // Coming from the quick account window the user wants to enter something new, so a
        // movement is inserted at once unless one is already pending.
        if (HizliCariAcik && !hr.editing()) {
            if (!hr.active()) hr.open();
            hr.insert();
        }
    } else
        kaynaklar(false);
    // 6.
    CHDovizObjAyar();
    DBComboBox1DataChange();
    // done() leaves both radio groups disabled and the guarantee branch below disables more, so a
    // form shown again must first get its controls back.
    DBRadioGroup1->setEnabled(true);
    DBRadioGroup2->setEnabled(true);
    // 7. the guarantee cheque list prepares a credit movement for the guarantee
    for (QWidget* w : std::initializer_list<QWidget*>{DBRadioGroup1, DBComboDoviz, DBCheckDVZKUL, DBRadioGroup2})
        w->setEnabled(true);
    for (QAction* a : {CariKarti, Bul, Aktar}) a->setEnabled(true);
    if (TemCekSenListesi && D_CekSen) {
        // A pending movement is reused; only without one is a new one inserted.
        if (!hr.editing()) yeniHareket();
        // "0" is the credit side. The direction is stored before DBRadioGroup2Change is called,
        // because that method reads it from the record to choose the payment kinds.
        f(hr, "TUTAR_TURU").setValue(QStringLiteral("0"));
        DBRadioGroup2Change();
        TZtAdQuery& cs = D_CekSen->CekSen_Ara_Ds;
        // KPBDVZ is true for local money, so this branch handles a cheque in foreign currency. The
        // currency flag and unit go into the movement first and the conversion runs last, since
        // KurlaCarp picks its source edit by KPBDVZ. The other branch stores local money and an
        // empty unit.
        if (cs.active() && !bir(cs, "KPBDVZ")) {
            f(hr, "KPBDVZ").setValue(f(cs, "KPBDVZ").value());
            f(hr, "DVZKUL").setValue(QStringLiteral("1"));
            f(hr, "DVZBRM").setValue(f(cs, "DVZBRM").value());
            Doviz->ComboDegisti();
            RxDBKPBChange(RxDBDVZ);
        } else {
            f(hr, "DVZKUL").setValue(QStringLiteral("0"));
            f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            f(hr, "DVZBRM").setValue(QString());
        }
        // Direction and currency were set for the guarantee and must not be changed by hand, nor
        // may another account or balance be brought in.
        for (QWidget* w : std::initializer_list<QWidget*>{DBRadioGroup1, DBComboDoviz, DBCheckDVZKUL, DBRadioGroup2})
            w->setEnabled(false);
        for (QAction* a : {CariKarti, Bul, Aktar}) a->setEnabled(false);
    }
    // 8.
    LabelParaSimge->setText(ayar("PARA_SIMGE"));
    // Read at every opening, so a changed shortcut setting takes effect without building the form
    // again.
    UcSifir->setShortcut(QKeySequence(ayar("UCSIFIR_HOTKEY")));
    // without the card right the card action is off (and takes no shortcut)
    if (!anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"))) CariKarti->setEnabled(false);
    // forms of other parts open through the registry; an unregistered one leaves its action off
    Yaz->setEnabled(anamenu::Kayitli(QStringLiteral("TOzelRaporF")));
    Kur->setEnabled(anamenu::Kayitli(QStringLiteral("TK_KurGosterF")));
    BitBtnKur->setEnabled(Kur->isEnabled());
    BtnBankaKaydi->setEnabled(anamenu::Kayitli(QStringLiteral("TK_BankaF")));
    BtnDovizKayit->setEnabled(doviz::formlar().DovizKarti != nullptr);
    // Arms ilkAktivasyon, which the timer in showEvent runs after this method has returned.
    FormIlk = true;
    DBRadioGroup2Change();
    // Repeats the constructor's setup so that a form object opened again uses the current
    // precision and display format.
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    platform::runAtBoundary([] {
        // Makes sure the layout list exists before the print menu is used; the returned path is
        // not needed here.
        MakbuzListesi();
        return true;
    });
}

void TK_CariHrkF::ilkAktivasyon() {
    if (!FormIlk) return;
    // Cleared before the search starts, so that a second call during the search returns at once.
    FormIlk = false;
    if (!anaMenudan_) return;
    // Paints the form now, so that it is fully drawn behind the search window.
    repaint();
    BulExecute();
}

void TK_CariHrkF::done(int r) {
    if (gosterildi_ && D_Cari) {
        TZtAdQuery& hr = D_Cari->CariHr_Ds;
        // When the movement cannot be closed, returning without calling the base done() keeps the
        // form open and its state untouched.
        if (!carif::kapanabilir(hr)) return;
        gosterildi_ = false;
        CariHrFormAcik = false;
        DBRadioGroup1->setEnabled(false);
        DBRadioGroup2->setEnabled(false);
        hr.close();
        // The sources are shared, so they are switched on again for other forms even if this one
        // had switched them off. The dataset is closed by now, which leaves the print button
        // disabled.
        kaynaklar(true);
        // The account card works on the same Cari_Ds, so the dataset stays open while that card is
        // open.
        if (!CariKartAcik) D_Cari->Cari_Ds.close();
    }
    TZtFormBaseF::done(r);
}

// ---- currency

void TK_CariHrkF::KurlaCarp() {
    if (!D_Cari) return;
    // the edit being typed into is the source
    const bool dvz = !bir(D_Cari->CariHr_Ds, "KPBDVZ");
    // KPBDVZ decides the source: true takes the local amount edit, false the currency amount edit.
    TJvDBCalcEdit* e = dvz ? RxDBDVZ : RxDBKPB;
    // Stays empty unless the edit holds a changed text that parses as a number. While the user
    // types, the text can be ahead of the field, so the typed amount is passed on explicitly.
    std::optional<double> girilen;
    if (e->FDataLink.isModified()) {
        bool ok = false;
        const double v = TJvCalcEdit::ParseText(e->text(), &ok);
        if (ok) girilen = v;
    }
    D_Cari->KurlaCarp(girilen);
}

void TK_CariHrkF::RxDBKPBChange(QObject*) {
    // Either edit may call this; the sender is ignored because KurlaCarp finds the source itself.
    // While CariKurHesapSerbest is false, typing converts nothing.
    if (CariKurHesapSerbest) KurlaCarp();
}

void TK_CariHrkF::CHDovizObjAyar() {
    if (!CariHrFormAcik || !D_Cari) return;
    Doviz->ObjAyar();
    if (ZtGenel1)
        ZtGenel1->GriddeAlanSaklaA(RxDBGrid1, {QStringLiteral("DOVIZ"), QStringLiteral("DVZBRM")},
                                   D_Cari->HareketDovizDurumu() == 1);
}

// ---- payment kinds

void TK_CariHrkF::DBRadioGroup2Change() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->CariHr_Ds;
    // Offers the payment kinds that suit the direction; a closed dataset counts as debit. "Kredi
    // Kartı" and "Slip" are each other's counterpart: a debit by "Kredi Kartı" switched to
    // "Alacak" becomes "Slip", and switching back restores "Kredi Kartı". The record is changed
    // only while it is being edited.
    const bool duzenle = d.active() && d.editing();
    // Read before the list is swapped, so the comparison uses the kind stored in the record and
    // not what the combo shows afterwards.
    const QString tur = d.active() ? s(d, "IS_TURU") : QString();
    if (d.active() && s(d, "TUTAR_TURU") == QLatin1String("0")) {
        listeyiKoy(DBComboBox1, CariAlacakIslemTurleri());
        if (duzenle && tur == QString::fromUtf8("Kredi Kartı")) f(d, "IS_TURU").setValue(QStringLiteral("Slip"));
    } else {
        listeyiKoy(DBComboBox1, CariBorcIslemTurleri());
        if (duzenle && tur == QLatin1String("Slip")) f(d, "IS_TURU").setValue(QString::fromUtf8("Kredi Kartı"));
    }
    DBComboBox1->FDataLink.reset();
    // Comes last because BankaObjAyar judges by the text in the combo, which the list swap and the
    // reset may have changed.
    BankaObjAyar();
}

void TK_CariHrkF::DBComboBox1DataChange() {
    KasaObjAyarla();
    BankaObjAyar();
}

void TK_CariHrkF::KasaObjAyarla() {
    // A cash movement carries the cash name from the settings, and other kinds carry none. Each
    // write is preceded by a comparison, so a record that is already right is not marked as
    // modified; formShow decides by modified() whether to post or cancel.
    if (!CariHrFormAcik || !D_Cari) return;
    TZtAdQuery& d = D_Cari->CariHr_Ds;
    const bool duzenle = d.active() && d.editing();
    if (DBComboBox1->currentText() == QLatin1String("Nakit")) {
        if (duzenle && s(d, "KASA_ADI") != ayar("KASA_ADI")) f(d, "KASA_ADI").setValue(ayar("KASA_ADI"));
        GroupBoxKASA->setVisible(true);
    } else {
        if (duzenle && !f(d, "KASA_ADI").isNull()) f(d, "KASA_ADI").setValue(QString());
        GroupBoxKASA->setVisible(false);
    }
}

void TK_CariHrkF::BankaObjAyar() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->CariHr_Ds;
    // Judged by the combo's text, not by the stored IS_TURU, so it also works while the dataset is
    // closed.
    const QString tur = DBComboBox1->currentText();
    const bool banka = QStringList{QString::fromUtf8("Kredi Kartı"), QStringLiteral("Slip"), QStringLiteral("EFT"),
                                   QStringLiteral("Havale"), QStringLiteral("Dekont")}
                           .contains(tur);
    if (banka) {
        GroupBoxBANKA->setVisible(true);
        BtnBankaKaydi->setVisible(anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
    } else {
        GroupBoxBANKA->setVisible(false);
        // A kind without a bank must not keep the name of a bank chosen earlier, for example after
        // a change from "Havale" to "Nakit". Records that are only being viewed are left alone.
        if (!DBComboBANKA->currentText().isEmpty() && d.active() && d.editing()) f(d, "BANKA_ADI").setValue(QString());
    }
    GroupBoxKKT->setVisible(tur == QString::fromUtf8("Kredi Kartı"));
    GroupBoxSLT->setVisible(tur == QLatin1String("Slip"));
}

void TK_CariHrkF::DBComboBANKAChange() {
    if (!D_Cari || !D_Banka) return;
    TZtAdQuery& d = D_Cari->CariHr_Ds;
    if (d.active() && d.editing()) {
        // The chosen name is stored here because the lookup below reads the bank from the record,
        // not from the combo.
        if (s(d, "BANKA_ADI") != DBComboBANKA->currentText()) f(d, "BANKA_ADI").setValue(DBComboBANKA->currentText());
        // The POS and card definitions belong to the previous bank, so both are emptied before the
        // new bank's lists are offered.
        f(d, "SLIP_DETAY").setValue(QString());
        f(d, "KKARTI_DETAY").setValue(QString());
    }
    DBComboSLT->clear();
    DBComboKKT->clear();
    const QString ad = d.active() ? s(d, "BANKA_ADI") : QString();
    // Without a bank name, or with a closed movement dataset, both lists stay empty; the same
    // holds below when no bank has that name.
    if (ad.isEmpty()) return;
    TZtAdQuery& b = D_Banka->Banka_Ds;
    b.close();
    b.setSql(QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:BANKA_ADI"));
    b.paramByName(QStringLiteral("BANKA_ADI")).setValue(ad);
    // The bank query needs a running transaction; one that is already active is used as it is.
    if (!b.transaction().active()) b.transaction().start();
    b.open();
    if (b.isEmpty()) return;
    // POS terms are offered only if the bank uses POS and its POS_DURUMU is "0". The list starts
    // with the default entry, so it has one item even when Slip_Ds is closed or empty.
    if (bir(b, "POS_KULLAN") && s(b, "POS_DURUMU") == QLatin1String("0")) {
        DBComboSLT->addItem(T("Varsayılan"));
        TZtAdQuery& sl = D_Banka->Slip_Ds;
        if (sl.active())
            for (sl.first(); !sl.eof(); sl.next()) DBComboSLT->addItem(s(sl, "VADE_TANIMI"));
    }
    if (bir(b, "K_KARTI_KULLAN")) {
        DBComboKKT->addItem(T("Varsayılan"));
        TZtAdQuery& kk = D_Banka->KKarti_Ds;
        if (kk.active())
            for (kk.first(); !kk.eof(); kk.next()) DBComboKKT->addItem(s(kk, "TANIMI"));
    }
    DBComboSLT->FDataLink.reset();
    DBComboKKT->FDataLink.reset();
}

void TK_CariHrkF::BankaKaydiClick() {
    if (!D_Banka) return;
    D_Banka->Banka_Ds.close();
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
    // Banks may have been added or changed in the bank form, so the names are read again, then the
    // POS and card lists. On a movement being edited this also empties its POS and card
    // definitions.
    ComboBankaAktar(*DBComboBANKA);
    DBComboBANKAChange();
}

// ---- actions

void TK_CariHrkF::yeniHareket() {
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // insert() needs an open dataset. Callers must have checked D_Cari, as this method does not.
    if (!hr.active()) hr.open();
    hr.insert();
}

void TK_CariHrkF::BulExecute() {
    // ilkAktivasyon calls this method directly, which bypasses the action's own enabled check, so
    // it is tested here.
    if (!D_Cari || !Bul->isEnabled()) return;
    if (hareketDuzenleniyor()) {
        uyar("Lütfen cari hareket kaydını tamamlayınız");
        return;
    }
    carif::CariAra();
    // -1 means that no account was picked. Then, or when loading fails, the method stops before
    // touching the sources or the movement.
    if (SecilenCariBlKodu == -1 || !carif::CariYukle(SecilenCariBlKodu)) return;
    // The sources are switched on before the insert, as a form opened from the main menu still has
    // them off at this point.
    kaynaklar(true);
    CHDovizObjAyar();
    yeniHareket();
    // The message window is shared, so text left from an earlier use is removed before the risk
    // warning is added.
    MesajFormu().Memo1->clear();
    TZtAdQuery& c = D_Cari->Cari_Ds;
    if (bir(c, "RISKLI_MUSTERI")) {
        MesajSatirEkle(T("Dikkat : Bu Cari ") + QLatin1Char('"') + T("Riskli Müşteri (Kara Liste)") + QLatin1Char('"') +
                       T(" ler listesine alınmış."));
        MesajSatirEkle(T("Risk Notu : ") + QLatin1Char('\n') + s(c, "RISK_NOTU"));
        MesajFGoster();
    }
}

void TK_CariHrkF::AktarExecute() {
    if (!D_Cari || !Aktar->isEnabled()) return;
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // Only a stored movement under edit is refused. One that is still being inserted is allowed,
    // and its amount is filled in below.
    if (hr.state() == db::DataSetState::Edit) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle kaydı tamamlayınız..."));
        return;
    }
    if (!D_Cari->Cari_S.enabled || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) {
        kutu(T("Cari Kart belirleyiniz..."), "Bilgi", 0x40);
        return;
    }
    D_Cari->CariHareketTopla(true, f(D_Cari->Cari_Ds, "BLCRKODU").asFloat(), QString(), 1, QString());
    TZtAdQuery& t = D_Cari->Cari_Topla;
    // No totals row counts as zero on both sides. The values are copied out here because the query
    // is closed right after.
    const double borc = t.isEmpty() ? 0 : f(t, "KPB_BTUT").asFloat(), alacak = t.isEmpty() ? 0 : f(t, "KPB_ATUT").asFloat();
    t.close();
    if (borc == alacak) {
        kutu(T("Bu Cari kartının bakiyesi yok.."), "Bilgi", 0x40);
        return;
    }
    // A movement already being inserted is kept, with the fields the user has filled in so far.
    if (hr.state() != db::DataSetState::Insert) yeniHareket();
    // The totals are in local money, so the movement is set to local money before the amount is
    // written.
    f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
    f(hr, "TUTAR").setValue(std::fabs(borc - alacak));
    // The movement balances the account by going to the weaker side. Debit 500 and credit 300 give
    // 200 with "0", a credit; debit 300 and credit 500 give 200 with "1", a debit. Equal totals
    // have already returned above.
    f(hr, "TUTAR_TURU").setValue(alacak >= borc ? QStringLiteral("1") : QStringLiteral("0"));
}

void TK_CariHrkF::CariKartiExecute() {
    if (!D_Cari || !CariKarti->isEnabled()) return;
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    if (hr.state() == db::DataSetState::Edit) {
        uyar("Lütfen cari hareket kaydını tamamlayınız");
        return;
    }
    // The account card is already open in the chain of forms, so no second one is opened: the
    // target is stored and this form closes to let the user return to it.
    if (CariKartAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 11;
        close();
        return;
    }
    // 12 stands for this form staying the target. If the card comes back with the chain flag set
    // and a different target, this form closes too.
    CariFormHedef = 12;
    kaynaklar(true);
    // The card works on the shared datasets and may move or reload the movements, so the current
    // key is remembered and looked up again afterwards.
    const QVariant kod = hr.active() && !hr.isEmpty() ? f(hr, "BLCHKODU").value() : QVariant();
    if (!carif::CariKartiAc()) return;
    if (hr.active() && kod.isValid()) hr.locate(QStringLiteral("BLCHKODU"), kod);
    if (FormZinciriKapat && CariFormHedef != 12) {
        close();
        return;
    }
    ZTFormHeader1->SetTitle(T("Yeni Cari Hareket Girişi"));
    FormZinciriKapat = false;
    PageControl1->setCurrentWidget(TabSheet1);
    CHDovizObjAyar();
    // From here on the movement is changed, so a refusal, or a missing ZtGenel1, leaves it as it
    // was.
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Yeni değerler aktarılsın mı?")) != mrYes) return;
    if (!hr.active()) {
        // Gives the closed dataset a statement to open with; if it returns no row, the next step
        // inserts a movement instead of editing one.
        hr.setSql(QStringLiteral("SELECT * FROM CARIHR WHERE  BLCHKODU=0"));
        hr.open();
    }
    if (hr.isEmpty()) hr.insert();
    else if (!hr.editing()) hr.edit();
    TZtAdQuery& c = D_Cari->Cari_Ds;
    // The name is stored as first name, one space, surname; an empty surname leaves the space at
    // the end. These are copies, so a later change on the account card does not reach the
    // movement.
    f(hr, "ADSOYAD").setValue(s(c, "ADI") + QLatin1Char(' ') + s(c, "SOYADI"));
    for (const char* n : {"UNVANI", "GRUBU", "CARIKODU", "OZEL_KOD"}) f(hr, n).setValue(f(c, n).value());
}

void TK_CariHrkF::BakiyeExecute() {
    if (!D_Cari) return;
    if (hareketDuzenleniyor()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle Hareket kaydını tamamlayınız..."));
        return;
    }
    // Without a loaded account the code stays empty and the quick account window is opened with
    // that.
    const QString kod = D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty() ? s(D_Cari->Cari_Ds, "CARIKODU") : QString();
    HizliCariGoster(kod);
}

void TK_CariHrkF::YazExecute() {
    // The print button's state doubles as the test for an open movement dataset with nothing
    // pending, as set in kaynaklar. Yaz itself is off when the report form is not registered.
    if (!SpeedYazdir->isEnabled() || !Yaz->isEnabled()) return;
    ozelrapor::DizaynOnizle(QStringLiteral("dMakbuz.lrd"));
}

void TK_CariHrkF::BitBtnKurClick() {
    if (Kur->isEnabled()) Doviz->KurGoster();
}

void TK_CariHrkF::UcSifirExecute() {
    if (!D_Cari || !D_Cari->CariHr_Ds.active()) return;
    // The focused widget is asked because the action can come from its shortcut. When the focus is
    // elsewhere, or nowhere, the cast gives null and nothing happens.
    if (auto* e = qobject_cast<TJvDBCalcEdit*>(QApplication::focusWidget())) UcSifirEkle(*e, {555});
}
