/*
 * Builds and runs the account card, a dialog that edits one CARI record of D_Cari's dataset
 * through bound controls on tabbed pages. The constructor makes and binds the controls once;
 * formShow then loads the lists, rights and visibility that depend on the current record, and done
 * refuses to close while that record cannot be left. The data module calls back through hooks_,
 * published as K_CariF, so the exit checks run both when an edit loses the focus and inside a
 * save; kayitta_ tells the two apart. Other account forms are reached through ZincirAc, which
 * shares the open-form flags and CariFormHedef with them.
 */
#include "accounts/forms/K_CariU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariGrupCombo.h"
#include "company/Oturum.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/common/EFaturaMukellef.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBDegisim.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;
using carif::eylem;
namespace { QString ayar(const char* n) { return carif::ayarMetni(n); } }

namespace {

// The delivery address has no country box of its own, so its city and district lists are filled
// with this country.
const QString kTurkiye = QString::fromUtf8("TÜRKİYE");

// The fields a copy leaves out: the key, the code and the picture, and what
// belongs to the original alone (who made and changed it, its approval, its
// point-of-sale purchases and points).
const QStringList kKopyaDisi = {QStringLiteral("BLCRKODU"),        QStringLiteral("CARIKODU"),
                                QStringLiteral("BLRSKODU"),        QStringLiteral("KAYDEDEN"),
                                QStringLiteral("DUZENLEYEN"),      QStringLiteral("ONAY_KODU"),
                                QStringLiteral("TOPLAMALISVERIS"), QStringLiteral("TOPLAMPUAN")};

} // namespace

// Makes the controls without reading the record; what depends on the record is left to formShow.
// The data source is taken from D_Cari once, here, so D_Cari has to exist before the card for the
// fields to be bound.
TK_CariF::TK_CariF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CariF"));
    resize(820, 600);
    hooks_.Form = this;
    hooks_.PazObjAyar = [this] { PazObjAyar(); };
    hooks_.DBCheckVADEClick = [this] { DBCheckVADEClick(); };
    hooks_.DBComboEFATDataChange = [this] { DBComboEFATDataChange(); };
    hooks_.DBComboBox1Exit = [this] { DBComboBox1Exit(); };
    // the data module's save runs these: the check asks, the save goes on
    auto kayitIcinde = [this](void (TK_CariF::*h)()) {
        // Wraps an exit handler for use by the data module. While it runs kayitta_ is true, so
        // numaraCikis checks the number but does not post a record that is already being saved.
        return [this, h] {
            kayitta_ = true;
            // The flag is cleared by a destructor because a refused check leaves the handler
            // through db::Abort. A plain assignment after the call would be skipped, and later
            // focus exits would then be ignored by eventFilter.
            struct Bitir {
                bool& b;
                ~Bitir() { b = false; }
            } bitir{kayitta_};
            (this->*h)();
        };
    };
    hooks_.DBEdit7Exit = kayitIcinde(&TK_CariF::DBEdit7Exit);
    // Needs no wrapper: DBEdit16Exit checks the code and does not post, so kayitta_ makes no
    // difference to it.
    hooks_.DBEdit16Exit = [this] { DBEdit16Exit(); };
    hooks_.sDBEdit1Exit = kayitIcinde(&TK_CariF::sDBEdit1Exit);
    hooks_.BakiyeTemizle = [this] { BakiyeTemizle(); };
    // Publishes the address of a member, so the pointer is good only while this card lives; the
    // destructor takes it back.
    K_CariF = &hooks_;
    db::DataSource* cs = D_Cari ? &D_Cari->Cari_S : nullptr;
    // Returns the control it has bound, so that creating, naming, binding and storing it fit in
    // one expression.
    auto bagla = [cs](auto* k, const char* alan) {
        k->SetDataSource(cs);
        k->SetDataField(QString::fromLatin1(alan));
        return k;
    };

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cr.Kart Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    // The numbers given to ZincirAc name the target form: 12 the movement entry, 13 the card list,
    // 14 the balance list, 15 the movement report. 11 stands for this card.
    CariKartlar = eylem(this, "CariKartlar", "Cari Kartlar", {}, [this] { ZincirAc(13); });
    CariHrGiris = eylem(this, "CariHrGiris", "Cr.Hrk.Grş.", {}, [this] { ZincirAc(12); });
    CariHrleri = eylem(this, "CariHrleri", "Cr.Hrk.leri", {}, [this] { ZincirAc(15); });
    Bakiyeler = eylem(this, "Bakiyeler", "Baky.List.", QKeySequence(Qt::ALT | Qt::Key_B), [this] { ZincirAc(14); });
    Kopyala = eylem(this, "Kopyala", "Kopyala", {}, [this] { KopyalaExecute(); });
    Kopyala->setToolTip(T("Aktif Kaydı Kopyala"));
    // Works on the calculator edit that has the focus, and does nothing when another kind of
    // control has it. The action is not put on the toolbar; formShow gives it its shortcut from
    // the UCSIFIR_HOTKEY setting.
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (!D_Cari || !D_Cari->Cari_Ds.active()) return;
        if (auto* e = qobject_cast<TJvDBCalcEdit*>(QApplication::focusWidget())) UcSifirEkle(*e, {555});
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // inside a save the focused edit's own exit check runs in the save, not a second save of its own
    const carif::VeriEylemleri v = carif::veriEylemleri(
        this, [] { return D_Cari ? &D_Cari->Cari_Ds : nullptr; },
        [this] {
            // Set before ControlExitMessage, because a focus exit handled with the flag clear
            // would run DBEdit7Exit or sDBEdit1Exit as an ordinary exit, and those post the record
            // themselves.
            kayitta_ = true;
            if (ZtGenel1) ZtGenel1->ControlExitMessage();
        });
    Ekle = v.Ekle, Sil = v.Sil, Kaydet = v.Kaydet, Iptal = v.Iptal;
    // Qt calls slots in the order of their connection, so this has to stay after veriEylemleri: a
    // save slot connected in there runs first, and the flag falls when the save is over.
    connect(Kaydet, &QAction::triggered, this, [this] { kayitta_ = false; });
    for (QAction* a : {Bul, CariKartlar, CariHrGiris, CariHrleri, Bakiyeler, Kopyala, Ekle, Sil, Kaydet, Iptal, Kapat})
        arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Cari Bilgi Kartı"));
    ana->addWidget(ZTFormHeader1);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = adli(new QWidget, "TabSheet1");
    TabSheet2 = adli(new QWidget, "TabSheet2");
    TabSheet3 = adli(new QWidget, "TabSheet3");
    TabSheet4 = adli(new QWidget, "TabSheet4");
    TabSheetPOS = adli(new QWidget, "TabSheetPOS");
    TabDOVIZ = adli(new QWidget, "TabDOVIZ");
    TabAdres = adli(new QWidget, "TabAdres");
    PageControl1->addTab(TabSheet1, T("Genel Bilgiler"));
    PageControl1->addTab(TabSheet2, T("Hesap Bilgileri"));
    PageControl1->addTab(TabSheet3, T("Özel Bilgiler 1"));
    PageControl1->addTab(TabSheet4, T("Özel Bilgiler 2"));
    PageControl1->addTab(TabSheetPOS, T("POS-Yazarkasa"));
    bakiyeSayfasiKur();
    // The service page is made by a function that may not be set. TabServis is not assigned then,
    // and formShow tests it before touching the page.
    if (CariServisSayfasi) {
        TabServis = adli(CariServisSayfasi(PageControl1), "TabServis");
        PageControl1->addTab(TabServis, T("Servis Bilg."));
    }
    ana->addWidget(PageControl1, 1);

    // ---- "Genel Bilgiler"
    auto* g1 = new QGridLayout(TabSheet1);
    // The row counter r lives inside the lambda, hence mutable: the first call fills row 0, the
    // second row 1. The caption goes to column 0, the control to column 1 and an optional button
    // to column 2.
    auto satir1 = [&, r = 0](const char* baslik, QWidget* w, QWidget* yan = nullptr) mutable {
        g1->addWidget(new QLabel(T(baslik), TabSheet1), r, 0);
        g1->addWidget(w, r, 1);
        if (yan) g1->addWidget(yan, r, 2);
        ++r;
    };
    DBTextBLCRKODU = bagla(adli(new TsDBText(TabSheet1), "DBTextBLCRKODU"), "BLCRKODU");
    DBEdit16 = bagla(adli(new TsDBEdit(TabSheet1), "DBEdit16"), "CARIKODU");
    DBEditOZELKOD1 = bagla(adli(new TsDBEdit(TabSheet1), "DBEditOZELKOD1"), "OZEL_KOD");
    DBEditOZELKOD2 = bagla(adli(new TsDBEdit(TabSheet1), "DBEditOZELKOD2"), "OZEL_KODU2");
    DBEditOZELKOD3 = bagla(adli(new TsDBEdit(TabSheet1), "DBEditOZELKOD3"), "OZEL_KODU3");
    DBDateKAYIT = bagla(adli(new TsDBDateEdit(TabSheet1), "DBDateKAYIT"), "KAYIT_TARIHI");
    DBEdit3 = bagla(adli(new TsDBEdit(TabSheet1), "DBEdit3"), "UNVANI");
    BtnUnvanGIB = adli(new QToolButton(TabSheet1), "BtnUnvanGIB");
    BtnUnvanGIB->setText(T("Ticari Unvanı GIB den al"));
    DBEditADI = bagla(adli(new TsDBEdit(TabSheet1), "DBEditADI"), "ADI");
    DBEditSOYADI = bagla(adli(new TsDBEdit(TabSheet1), "DBEditSOYADI"), "SOYADI");
    DBEditVERGIDR = bagla(adli(new TsDBEdit(TabSheet1), "DBEditVERGIDR"), "VERGI_DR");
    DBEdit7 = bagla(adli(new TsDBEdit(TabSheet1), "DBEdit7"), "VERGI_NO");
    sDBEdit1 = bagla(adli(new TsDBEdit(TabSheet1), "sDBEdit1"), "TC_KIMLIK_NO");
    DBComboBox1 = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboBox1"), "GRUBU");
    // Editable, so that a group not yet in the list can be typed; DBComboBox1Exit then offers to
    // add it. It must also come before the event filters are installed below, since
    // QComboBox::lineEdit() is null for a box that is not editable.
    DBComboBox1->setEditable(true);
    BtnGrupKaydi = adli(new QToolButton(TabSheet1), "BtnGrupKaydi");
    BtnGrupKaydi->setText(QStringLiteral("..."));
    BtnGrupKaydi->setToolTip(T("Cari grup kaydı"));
    DBComboALT = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboALT"), "ALTGRUP");
    DBEditTEL1 = bagla(adli(new TsDBEdit(TabSheet1), "DBEditTEL1"), "TEL1");
    DBMemoADRES1 = bagla(adli(new TsDBMemo(TabSheet1), "DBMemoADRES1"), "ADRES1");
    DBMemoADRES1->setMaximumHeight(60);
    DBComboULKE = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboULKE"), "ULKESI_1");
    BtnUlke = adli(new QToolButton(TabSheet1), "BtnUlke");
    BtnUlke->setText(QStringLiteral("..."));
    DBComboIL = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboIL"), "IL1");
    DBComboILCE = bagla(adli(new TsDBComboBox(TabSheet1), "DBComboILCE"), "ILCE1");
    for (TsDBComboBox* c : {DBComboULKE, DBComboIL, DBComboILCE}) c->setEditable(true);
    satir1("Bil.Kodu", DBTextBLCRKODU);
    satir1("Cari Kodu", DBEdit16);
    satir1("Özel Kod 1", DBEditOZELKOD1);
    satir1("Özel Kod 2", DBEditOZELKOD2);
    satir1("Özel Kod 3", DBEditOZELKOD3);
    satir1("K.Tarih", DBDateKAYIT);
    satir1("T.Ünvan", DBEdit3, BtnUnvanGIB);
    satir1("Adı", DBEditADI);
    satir1("Soyadı", DBEditSOYADI);
    satir1("V.Dairesi", DBEditVERGIDR);
    satir1("Vergi No", DBEdit7);
    satir1("T.C. Kimlik No", sDBEdit1);
    satir1("Cari Grubu", DBComboBox1, BtnGrupKaydi);
    satir1("Alt Grubu", DBComboALT);
    satir1("Telefon1", DBEditTEL1);
    satir1("Adres", DBMemoADRES1);
    satir1("Ülkesi", DBComboULKE, BtnUlke);
    satir1("İli", DBComboIL);
    satir1("İlçesi", DBComboILCE);
    Image1 = adli(new QLabel(TabSheet1), "Image1");
    Image1->setFixedSize(120, 120);
    g1->addWidget(Image1, 0, 3, 4, 1);

    // ---- "Hesap Bilgileri"
    auto* g2 = new QGridLayout(TabSheet2);
    // The row in use. The last control of a row advances it: DBCheckISKONTO and DBEditISKORAN
    // share row 0, and the ++ on the second makes DBCheckKLIMUYAR start row 1. After the last row
    // it is 11, which is used as the row span of the right-hand column.
    int r2 = 0;
    DBCheckISKONTO = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckISKONTO"), "ISKONTO");
    DBCheckISKONTO->setText(T("Özel İskonto %"));
    DBEditISKORAN = bagla(adli(new TJvDBCalcEdit(TabSheet2), "DBEditISKORAN"), "ISK_ORAN");
    DBCheckKLIMUYAR = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckKLIMUYAR"), "KPB_KLIMUYAR");
    DBCheckKLIMUYAR->setText(T("Kredi Limiti aşımında uyar"));
    RxDBKLIM = bagla(adli(new TJvDBCalcEdit(TabSheet2), "RxDBKLIM"), "KPB_KLIM");
    // The same number that the "000" action passes to UcSifirEkle.
    RxDBKLIM->setProperty("Tag", 555);
    LabelKLIMSimge = adli(new QLabel(TabSheet2), "LabelKLIMSimge");
    DBCheckKLIMCEKSEN = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckKLIMCEKSEN"), "KLIM_CEKSEN");
    DBCheckKLIMCEKSEN->setText(T("Ödenmemiş Çek/Senetleri limit toplamına dahil etme"));
    RxDBVADEORAN = bagla(adli(new TJvDBCalcEdit(TabSheet2), "RxDBVADEORAN"), "VADE_ORAN");
    DBComboSTOKFIYATI = bagla(adli(new TZtDBComboBox(TabSheet2), "DBComboSTOKFIYATI"), "STOK_FIYATI");
    DBComboSTOKFIYATI->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    DBCheckDVZKUL = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckDVZKUL"), "DVZKUL");
    DBCheckDVZKUL->setText(T("Döviz Hesabı Kullan"));
    GroupBox1 = adli(new QGroupBox(T(" Döviz "), TabSheet2), "GroupBox1");
    DBComboDOVIZ = bagla(adli(new TsDBComboBox(GroupBox1), "DBComboDOVIZ"), "DVZBRM");
    BtnDovizKayit = adli(new QToolButton(GroupBox1), "BtnDovizKayit");
    BtnDovizKayit->setText(QStringLiteral("..."));
    BtnDovizKayit->setToolTip(T("Döviz Birim Kayıt"));
    auto* gb1 = new QHBoxLayout(GroupBox1);
    gb1->addWidget(new QLabel(T("Varsayılan Döviz Birimi"), GroupBox1));
    gb1->addWidget(DBComboDOVIZ, 1);
    gb1->addWidget(BtnDovizKayit);
    DBCheckVADE = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckVADE"), "VADE_KUL");
    DBCheckVADE->setText(T("Vade Kullan"));
    DBEditVADEAY = bagla(adli(new TsDBEdit(TabSheet2), "DBEditVADEAY"), "VADE_AY");
    DBEditVADEGUN = bagla(adli(new TsDBEdit(TabSheet2), "DBEditVADEGUN"), "VADE_GUN");
    DBRadioYASLANDIRMA = bagla(adli(new TsDBRadioGroup(TabSheet2), "DBRadioYASLANDIRMA"), "YASLANDIRMA_ALST");
    DBRadioYASLANDIRMA->setTitle(T(" Yaşlandırma Grubu "));
    DBRadioYASLANDIRMA->SetItems({T("Alıcı"), T("Satıcı")});
    // Values pairs with the items by position: the first choice is stored as "1", the second as
    // "2". Reordering one list without the other would change what stored records mean.
    DBRadioYASLANDIRMA->Values = {QStringLiteral("1"), QStringLiteral("2")};
    DBCheckRISKLI = bagla(adli(new TsDBCheckBox(TabSheet2), "DBCheckRISKLI"), "RISKLI_MUSTERI");
    DBCheckRISKLI->setText(T("Riskli Müşteri (Kara Liste)"));
    DBMemoRISKNOTU = bagla(adli(new TsDBMemo(TabSheet2), "DBMemoRISKNOTU"), "RISK_NOTU");
    DBMemoRISKNOTU->setMaximumHeight(50);
    // These flags are stored as the texts "1" and "0", the same ones the click handlers below
    // write straight into DVZKUL.
    for (TsDBCheckBox* c : {DBCheckISKONTO, DBCheckKLIMUYAR, DBCheckKLIMCEKSEN, DBCheckDVZKUL, DBCheckVADE, DBCheckRISKLI}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    g2->addWidget(DBCheckISKONTO, r2, 0);
    g2->addWidget(DBEditISKORAN, r2++, 1);
    g2->addWidget(DBCheckKLIMUYAR, r2, 0);
    g2->addWidget(RxDBKLIM, r2, 1);
    g2->addWidget(LabelKLIMSimge, r2++, 2);
    g2->addWidget(DBCheckKLIMCEKSEN, r2++, 0, 1, 3);
    g2->addWidget(new QLabel(T("Vade Oranı (Ft.İrs vb. Modüllerde Fiyat Artırma)"), TabSheet2), r2, 0);
    g2->addWidget(RxDBVADEORAN, r2++, 1);
    g2->addWidget(new QLabel(T("Kullanılacak Stok Fiyatı"), TabSheet2), r2, 0);
    g2->addWidget(DBComboSTOKFIYATI, r2++, 1);
    g2->addWidget(DBCheckDVZKUL, r2++, 0);
    g2->addWidget(GroupBox1, r2++, 0, 1, 3);
    g2->addWidget(DBCheckVADE, r2, 0);
    auto* vade = new QHBoxLayout;
    vade->addWidget(new QLabel(T("Ay"), TabSheet2));
    vade->addWidget(DBEditVADEAY);
    vade->addWidget(new QLabel(T("Gün"), TabSheet2));
    vade->addWidget(DBEditVADEGUN);
    g2->addLayout(vade, r2++, 1, 1, 2);
    g2->addWidget(DBRadioYASLANDIRMA, r2++, 0, 1, 3);
    g2->addWidget(DBCheckRISKLI, r2, 0);
    g2->addWidget(new QLabel(T("Risk Notları"), TabSheet2), r2++, 1);
    g2->addWidget(DBMemoRISKNOTU, r2++, 0, 1, 3);
    // e-invoice group
    GroupBoxEFATURA = adli(new QGroupBox(T("E-Fatura"), TabSheet2), "GroupBoxEFATURA");
    auto* ef = new QFormLayout(GroupBoxEFATURA);
    // No items are added here. Whether the third choice exists depends on EArsivKullan, so
    // formShow fills the box and its values at each opening.
    DBComboEFAT = bagla(adli(new TZtDBComboBox(GroupBoxEFATURA), "DBComboEFAT"), "EFATURA_KULLAN");
    DBComboSENARYO = bagla(adli(new TZtDBComboBox(GroupBoxEFATURA), "DBComboSENARYO"), "EFATURA_SENARYO");
    DBComboSENARYO->addItems({T("Temel Fatura"), T("Ticari Fatura")});
    DBComboSENARYO->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    DBComboGONDTIPI = bagla(adli(new TZtDBComboBox(GroupBoxEFATURA), "DBComboGONDTIPI"), "EFATURA_GONDTIPI");
    DBComboGONDTIPI->addItems({T("Kağıt"), T("Elektronik")});
    DBComboGONDTIPI->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    // Filled by formShow as well, because its second entry depends on DovizKullan().
    DBComboHESAP = bagla(adli(new TZtDBComboBox(GroupBoxEFATURA), "DBComboHESAP"), "EFATURA_HESAP");
    DBCheckGERCEKKISI = bagla(adli(new TsDBCheckBox(GroupBoxEFATURA), "DBCheckGERCEKKISI"), "EFATURA_GERCEK_KISI");
    DBCheckGERCEKKISI->setText(T("Gerçek Kişi"));
    DBCheckGERCEKKISI->ValueChecked = QStringLiteral("1");
    DBCheckGERCEKKISI->ValueUnchecked = QStringLiteral("0");
    DBComboPOSTAKUTUSU = bagla(adli(new TsDBComboBox(GroupBoxEFATURA), "DBComboPOSTAKUTUSU"), "EFATURA_POSTA_KUTUSU");
    DBComboPOSTAKUTUSU->setEditable(true);
    BtnPostaKutusu = adli(new QToolButton(GroupBoxEFATURA), "BtnPostaKutusu");
    BtnPostaKutusu->setArrowType(Qt::DownArrow);
    BtnEFatAdres = adli(new QToolButton(GroupBoxEFATURA), "BtnEFatAdres");
    BtnEFatAdres->setText(T("E-Fatura Adres"));
    for (TZtDBComboBox* c : {DBComboEFAT, DBComboSENARYO, DBComboGONDTIPI, DBComboHESAP}) c->SetEnableValues(true);
    ef->addRow(T("E-Fatura Kullan"), DBComboEFAT);
    ef->addRow(T("Senaryo"), DBComboSENARYO);
    ef->addRow(T("Gönderim Tipi"), DBComboGONDTIPI);
    ef->addRow(T("Hesap"), DBComboHESAP);
    ef->addRow(DBCheckGERCEKKISI);
    auto* pk = new QHBoxLayout;
    pk->addWidget(DBComboPOSTAKUTUSU, 1);
    pk->addWidget(BtnPostaKutusu);
    ef->addRow(T("Posta Kutusu"), pk);
    ef->addRow(BtnEFatAdres);
    GroupBoxEDEVLET = adli(new QGroupBox(T("e-Devlet 2"), TabSheet2), "GroupBoxEDEVLET");
    DBComboKAMU = bagla(adli(new TZtDBComboBox(GroupBoxEDEVLET), "DBComboKAMU"), "KAMU_KURUMU");
    DBComboKAMU->addItems({T("Hayır"), T("Evet")});
    DBComboKAMU->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    DBComboKAMU->SetEnableValues(true);
    auto* ed = new QFormLayout(GroupBoxEDEVLET);
    ed->addRow(T("Kamu Kurumu"), DBComboKAMU);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(TabSheet2), "ZTRXDBGrid1");
    // With no data module the grid stays without a source, and the handlers below test D_Cari
    // again for the same reason.
    if (D_Cari) ZTRXDBGrid1->SetDataSource(&D_Cari->CariBk_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("DOVIZ_SIMGE"), T("Simge")}, {QStringLiteral("KR_LIMUYAR2"), T("Kr.Aş.Uyar")},
                             {QStringLiteral("KR_LIMITI"), T("Kredi Limiti")}});
    ZTRXDBGrid1->installEventFilter(this);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // the edit button of "Kr.Aş.Uyar" toggles the warning flag
        if (!D_Cari || ZTRXDBGrid1->ColumnFieldName(i.column()) != QLatin1String("KR_LIMUYAR2")) return;
        TZtAdQuery& bk = D_Cari->CariBk_Ds;
        if (!bk.active() || bk.isEmpty()) return;
        if (!bk.editing()) bk.edit();
        // The clicked column is KR_LIMUYAR2, but the flag itself is kept in KR_LIMUYAR. "1" turns
        // into "0", and a value that does not count as set, turns into "1". The row is left in
        // edit; nothing here posts it.
        f(bk, "KR_LIMUYAR").setValue(bir(bk, "KR_LIMUYAR") ? QStringLiteral("0") : QStringLiteral("1"));
    });
    auto* sagKol = new QVBoxLayout;
    sagKol->addWidget(GroupBoxEFATURA);
    sagKol->addWidget(GroupBoxEDEVLET);
    auto* limit = adli(new QGroupBox(T(" Döviz Kredi Limitleri "), TabSheet2), "GroupBoxLIMIT");
    (new QVBoxLayout(limit))->addWidget(ZTRXDBGrid1);
    sagKol->addWidget(limit, 1);
    // Placed last because the span needs the final row count: column 3, from row 0 down over all
    // the rows of the left side.
    g2->addLayout(sagKol, 0, 3, r2, 1);

    // ---- "Özel Bilgiler 1"
    auto* g3 = new QFormLayout(TabSheet3);
    // Makes a caption the user can rename. The label must be in DegisenBasliklar for eventFilter
    // to react to a click, and its object name, such as LabelCEPTEL, is the key under which its
    // text is stored, so renaming the object would lose the saved caption.
    const auto degisen = [this](const char* alan, const char* baslik) {
        auto* l = adli(new QLabel(T(baslik), TabSheet3), (QByteArray("Label") + alan).constData());
        l->setStyleSheet(QStringLiteral("QLabel { background-color: #FFFFC0; }"));
        // NOT2 and NOT3 start with an empty caption; the minimum width leaves them an area that
        // can be clicked.
        l->setMinimumWidth(60);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        DegisenBasliklar << l;
        return l;
    };
    for (auto [alan, baslik] :
         {std::pair{"CEPTEL", "Cep Tel."}, std::pair{"EMAIL", "E-Mail"}, std::pair{"WEB", "Web"},
          std::pair{"TEL2", "Telefon2"}, std::pair{"EVTEL", "Ev Tel."}, std::pair{"ICQ", "ICQ No"},
          std::pair{"FAX", "Fax"}, std::pair{"K_KARTI1", "K.Kartı1"}, std::pair{"K_KARTI2", "K.Kartı2"},
          std::pair{"TAK_KARTI", "Tks.Kart"}, std::pair{"NOT1", "Not"}, std::pair{"NOT2", ""}, std::pair{"NOT3", ""}}) {
        auto* e = bagla(adli(new TsDBEdit(TabSheet3), (QByteArray("DBEdit") + alan).constData()), alan);
        // E-Mail and Web keep fixed captions. They get a plain label, which is neither clickable
        // nor stored.
        const bool sabit = QLatin1String(alan) == QLatin1String("EMAIL") || QLatin1String(alan) == QLatin1String("WEB");
        // Replaces the name DBEditEMAIL that the line above would give, so the object carries the
        // same name as its member.
        if (QLatin1String(alan) == QLatin1String("EMAIL")) e->setObjectName(QStringLiteral("DBEdit11"));
        if (sabit) g3->addRow(T(baslik), e);
        else g3->addRow(degisen(alan, baslik), e);
        if (QLatin1String(alan) == QLatin1String("EMAIL")) DBEdit11 = e;
        if (QLatin1String(alan) == QLatin1String("CEPTEL")) DBEditCEPTEL = e;
    }
    g3->addRow(degisen("TARIH_1", "Tarih"), bagla(adli(new TsDBDateEdit(TabSheet3), "DBDateTARIH1"), "TARIH_1"));
    g3->addRow(T("Doğum Tarihi"), bagla(adli(new TsDBDateEdit(TabSheet3), "DBDateDOGUM"), "DOGUM_TARIHI"));
    g3->addRow(new QLabel(T("Yukarıdaki renklendirilmiş alanların üzerine tıklayarak başlıkları değiştirebilirsiniz"),
                          TabSheet3));
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    // Has to follow the last call of degisen, the one for TARIH_1: a label made after this loop
    // could be renamed but would not be listed for storing. For the mobile number the entry is
    // "LabelCEPTEL.text".
    for (QLabel* l : DegisenBasliklar) JvFormStorage1->StoredProps << l->objectName() + QStringLiteral(".text");
    araclarKur();

    // ---- "Özel Bilgiler 2"
    auto* g4 = new QFormLayout(TabSheet4);
    DBMemoADRES2 = bagla(adli(new TsDBMemo(TabSheet4), "DBMemoADRES2"), "ADRES2");
    DBMemoADRES2->setMaximumHeight(60);
    DBComboIL2 = bagla(adli(new TsDBComboBox(TabSheet4), "DBComboIL2"), "IL2");
    DBComboILCE2 = bagla(adli(new TsDBComboBox(TabSheet4), "DBComboILCE2"), "ILCE2");
    for (TsDBComboBox* c : {DBComboIL2, DBComboILCE2}) c->setEditable(true);
    g4->addRow(T("Sevk Adresi "), DBMemoADRES2);
    g4->addRow(T("Sevk İli"), DBComboIL2);
    g4->addRow(T("Sevk İlçesi"), DBComboILCE2);
    GroupBoxKEFIL = adli(new QGroupBox(T(" Kefil Bilgileri "), TabSheet4), "GroupBoxKEFIL");
    auto* kf = new QFormLayout(GroupBoxKEFIL);
    kf->addRow(T("Adı Soyadı"), bagla(adli(new TsDBEdit(GroupBoxKEFIL), "DBEditKEFILAD"), "KEFIL_ADISOYADI"));
    kf->addRow(T("Telefonu 1"), bagla(adli(new TsDBEdit(GroupBoxKEFIL), "DBEditKEFILTEL1"), "KEFIL_TEL1"));
    kf->addRow(T("Telefonu 2"), bagla(adli(new TsDBEdit(GroupBoxKEFIL), "DBEditKEFILTEL2"), "KEFIL_TEL2"));
    kf->addRow(T("Adresi"), bagla(adli(new TsDBEdit(GroupBoxKEFIL), "DBEditKEFILADRES"), "KEFIL_ADRES"));
    g4->addRow(GroupBoxKEFIL);
    DBCheckPAZ = bagla(adli(new TsDBCheckBox(TabSheet4), "DBCheckPAZ"), "PAZ_KULLAN");
    DBCheckPAZ->setText(T("Pazarlama sistemi kullan"));
    DBCheckPAZ->ValueChecked = QStringLiteral("1");
    DBCheckPAZ->ValueUnchecked = QStringLiteral("0");
    GroupBoxPAZ = adli(new QGroupBox(TabSheet4), "GroupBoxPAZ");
    auto* pz = new QFormLayout(GroupBoxPAZ);
    RxDBPAZURUN = bagla(adli(new TJvDBCalcEdit(GroupBoxPAZ), "RxDBPAZURUN"), "PAZ_URUN");
    RxDBPAZISCILIK = bagla(adli(new TJvDBCalcEdit(GroupBoxPAZ), "RxDBPAZISCILIK"), "PAZ_ISCILIK");
    // A plain edit on purpose, not bound to PDASIFRE: a bound one would load the stored value. The
    // typed text is written to the field by the textEdited handler further down.
    EditPDASIFRE = adli(new QLineEdit(GroupBoxPAZ), "EditPDASIFRE");
    EditPDASIFRE->setEchoMode(QLineEdit::Password);
    EditPDASIFRE->setMaxLength(20);
    pz->addRow(T("Üründen alacağı yüzde"), RxDBPAZURUN);
    pz->addRow(T("İşçilikten alacağı yüzde"), RxDBPAZISCILIK);
    pz->addRow(T("PDA Şifresi"), EditPDASIFRE);
    g4->addRow(DBCheckPAZ);
    g4->addRow(GroupBoxPAZ);

    // ---- "POS-Yazarkasa"
    auto* g5 = new QFormLayout(TabSheetPOS);
    RxDBTOPLAMALISVERIS = bagla(adli(new TJvDBCalcEdit(TabSheetPOS), "RxDBTOPLAMALISVERIS"), "TOPLAMALISVERIS");
    RxDBTOPLAMPUAN = bagla(adli(new TJvDBCalcEdit(TabSheetPOS), "RxDBTOPLAMPUAN"), "TOPLAMPUAN");
    // Both the data link and the edit are made read-only, so neither typing nor an update through
    // the link changes these totals.
    for (TJvDBCalcEdit* e : {RxDBTOPLAMALISVERIS, RxDBTOPLAMPUAN}) e->FDataLink.setReadOnly(true), e->setReadOnly(true);
    g5->addRow(T("Toplam Alışveriş"), RxDBTOPLAMALISVERIS);
    g5->addRow(T("Toplam Puan"), RxDBTOPLAMPUAN);

    // ---- the e-invoice address panel (shown as a dialog)
    auto* g6 = new QFormLayout(TabAdres);
    for (auto [alan, baslik] :
         {std::pair{"EFATURA_ADR_CADDE", "Cadde"}, std::pair{"EFATURA_ADR_KOY", "Köy"},
          std::pair{"EFATURA_ADR_BINAADI", "Bina Adı"}, std::pair{"EFATURA_ADR_MAHALLE", "Mahalle"},
          std::pair{"EFATURA_ADR_BLOKADI", "Blok Adı"}, std::pair{"EFATURA_ADR_DISNO", "Dış Kapı No"},
          std::pair{"EFATURA_ADR_ICNO", "İç Kapı No"}, std::pair{"EFATURA_ADR_PKODU", "Posta Kodu"},
          std::pair{"EFATURA_ADR_ID", "Adres Kodu"}}) {
        auto* e = bagla(adli(new TsDBEdit(TabAdres), (QByteArray("DBEdit") + alan).constData()), alan);
        tusfiltre::GenelFiltre(this, {e});
        const char* not_ = QLatin1String(alan) == QLatin1String("EFATURA_ADR_CADDE")     ? "Meydan/bulvar/cadde/sokak/küme evler/site adı bilgileri"
                           : QLatin1String(alan) == QLatin1String("EFATURA_ADR_KOY")     ? "Kasaba/köy/mezra/mevkii bilgileri"
                           : QLatin1String(alan) == QLatin1String("EFATURA_ADR_BINAADI") ? "Bina ve/veya blok adı bilgileri"
                           : QLatin1String(alan) == QLatin1String("EFATURA_ADR_ID")      ? "Yetkili makamlarca verilmiş adres kodu"
                                                                                        : nullptr;
        // Fields without a help text get a plain row; the others get a "?" button next to the
        // edit.
        if (!not_) {
            g6->addRow(T(baslik), e);
            continue;
        }
        auto* satir = new QHBoxLayout;
        auto* b = adli(new QToolButton(TabAdres), (QByteArray("BtnNot") + alan).constData());
        b->setText(QStringLiteral("?"));
        // e and not_ are captured by value because both are variables of the loop and are gone
        // when the button is clicked. The texts are string literals, so the copied pointer stays
        // valid.
        connect(b, &QToolButton::clicked, this, [e, not_] {
            if (ZtGenel1) ZtGenel1->MesajBilgiB(T(not_), e);
        });
        satir->addWidget(e, 1);
        satir->addWidget(b);
        g6->addRow(T(baslik), satir);
    }

    // ---- sequential access and code change
    auto* alt = new QHBoxLayout;
    PanelSiraliErisim = adli(new QWidget(this), "PanelSiraliErisim");
    auto* sl = new QHBoxLayout(PanelSiraliErisim);
    // Counts the four buttons in the order SiraliErisim expects: 0 first, 1 previous, 2 next, 3
    // last. Changing the order of the list changes what the buttons do.
    int yon = 0;
    for (auto [ad, ipucu, ok] : {std::tuple{"BtnIlk", "İlk Kayıt (Sıralı Erişim)", "|<"},
                                std::tuple{"BtnOnceki", "Önceki Kayıt (Sıralı Erişim)", "<"},
                                std::tuple{"BtnSonraki", "Sonraki Kayıt (Sıralı Erişim)", ">"},
                                std::tuple{"BtnSon", "Son Kayıt (Sıralı Erişim)", ">|"}}) {
        auto* b = adli(new QToolButton(PanelSiraliErisim), ad);
        b->setText(QString::fromLatin1(ok));
        b->setToolTip(T(ipucu));
        sl->addWidget(b);
        // y takes a copy of the present number. Capturing yon by reference would leave the slots
        // reading a variable that ends with the constructor.
        connect(b, &QToolButton::clicked, this, [this, y = yon] { SiraliErisim(y); });
        (yon == 0 ? BtnIlk : yon == 1 ? BtnOnceki : yon == 2 ? BtnSonraki : BtnSon) = b;
        ++yon;
    }
    BtnKodDegistir = adli(new QPushButton(T("Cari kodunu değiştir"), this), "BtnKodDegistir");
    // Otherwise Enter pressed in an edit of the dialog could trigger this button, while Enter is
    // meant to move on to the next edit.
    BtnKodDegistir->setAutoDefault(false);
    alt->addWidget(PanelSiraliErisim);
    alt->addStretch();
    alt->addWidget(BtnKodDegistir);
    ana->addLayout(alt);
    connect(BtnKodDegistir, &QPushButton::clicked, this, [this] { KodDegistir(); });

    // ---- keys
    QList<QWidget*> editler;
    // The edits are found by a search of the children, so this must stay after the pages are
    // built; one added to the form later would not be in the list.
    for (TsDBEdit* e : findChildren<TsDBEdit*>()) editler << e;
    tusfiltre::EnterIleGec(this, editler);
    tusfiltre::KesmeYok({DBEditADI, DBComboIL, DBComboIL2});
    tusfiltre::SadeceListe(this, {DBComboDOVIZ, DBComboALT});
    tusfiltre::GenelFiltre(this, {DBComboEFAT, DBComboSENARYO, DBComboGONDTIPI, DBComboHESAP, DBComboPOSTAKUTUSU});
    // the code's letters become Turkish capitals as they are typed
    connect(DBEdit16, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString b = TZtGenelCmp::ZtUpperCase(t);
        if (b == t) return;
        // setText moves the cursor to the end, which would disturb typing in the middle of a code,
        // so the position is put back. setText does not emit textEdited, so the slot does not call
        // itself.
        const int p = DBEdit16->cursorPosition();
        DBEdit16->setText(b);
        DBEdit16->setCursorPosition(p);
    });

    // ---- handlers
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit7, sDBEdit1, DBEdit16, DBComboBox1, DBComboBox1->lineEdit(),
                                                     DBComboDOVIZ, DBComboIL, DBComboILCE, DBComboILCE2})
        w->installEventFilter(this);
    // clicked comes from the user and not from setChecked, so showing another record does not run
    // this. The flag is passed to the field first, then the rate edit follows the box.
    connect(DBCheckISKONTO, &QCheckBox::clicked, this, [this] {
        DBCheckISKONTO->FDataLink.updateRecord();
        DBEditISKORAN->setVisible(DBCheckISKONTO->isChecked());
    });
    connect(DBCheckKLIMUYAR, &QCheckBox::clicked, this, [this] {
        DBCheckKLIMUYAR->FDataLink.updateRecord();
        RxDBKLIM->setVisible(DBCheckKLIMUYAR->isChecked());
        LabelKLIMSimge->setVisible(DBCheckKLIMUYAR->isChecked());
    });
    // The new value must be in the field before CrDovizObjAyar arranges the currency controls for
    // the record.
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, [this] {
        if (D_Cari && D_Cari->Cari_Ds.editing())
            f(D_Cari->Cari_Ds, "DVZKUL").setValue(DBCheckDVZKUL->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        if (D_Cari) D_Cari->CrDovizObjAyar();
    });
    // updateRecord comes first because DBCheckVADEClick looks at VADE_KUL in the dataset, not at
    // the box.
    connect(DBCheckVADE, &QCheckBox::clicked, this, [this] {
        DBCheckVADE->FDataLink.updateRecord();
        DBCheckVADEClick();
    });
    // PazObjAyar reads PAZ_KULLAN from the dataset, so the field is written first. With the record
    // not in edit nothing is written, and the group follows the stored value.
    connect(DBCheckPAZ, &QCheckBox::clicked, this, [this] {
        if (D_Cari && D_Cari->Cari_Ds.editing())
            f(D_Cari->Cari_Ds, "PAZ_KULLAN").setValue(DBCheckPAZ->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        PazObjAyar();
    });
    for (TJvDBCalcEdit* e : {RxDBPAZURUN, RxDBPAZISCILIK})
        connect(e, &QLineEdit::textEdited, this, [e] {
            bool ok = false;
            // A percentage above 100 is cut to 100: 150 becomes "100", while 100 itself stays.
            // Text that does not parse is left alone, so a half-typed number is not replaced.
            if (TJvCalcEdit::ParseText(e->text(), &ok) > 100 && ok) e->setText(QStringLiteral("100"));
        });
    // textEdited is emitted for typing but not for the clear() in PazObjAyar, so showing another
    // account does not write here. Empty text is skipped too, which means the field cannot be
    // blanked from this box.
    connect(EditPDASIFRE, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!D_Cari || t.isEmpty()) return;
        TZtAdQuery& d = D_Cari->Cari_Ds;
        if (!d.active()) return;
        if (!d.editing()) d.edit();
        f(d, "PDASIFRE").setValue(t);
    });
    DegisimBagla(DBComboEFAT, [this] { DBComboEFATDataChange(); });
    connect(BtnUnvanGIB, &QToolButton::clicked, this, [this] { UnvanGIBdenAl(); });
    // The list is filled again at each click, since it depends on the tax number the record has at
    // that moment.
    connect(BtnPostaKutusu, &QToolButton::clicked, this, [this] {
        PostaKutusuDoldur();
        DBComboPOSTAKUTUSU->showPopup();
    });
    connect(BtnEFatAdres, &QToolButton::clicked, this, [this] {
        if (ZtGenel1) ZtGenel1->PanelFormGoster(TabAdres, T("Adres Bilgileri"), false, true, false);
    });
    // The group form may have changed the table behind the list, so the box is loaded again when
    // it returns.
    connect(BtnGrupKaydi, &QToolButton::clicked, this, [this] {
        GrupAyarla(QStringLiteral("D_Cari.CariGrup_S"), T("Cari Grupları"), ztcolor::TColor(0x00F8F0FF));
        CariGrupComboYukle(*DBComboBox1);
    });
    connect(BtnUlke, &QToolButton::clicked, this, [this] {
        GrupAyarla(QStringLiteral("D_Genel.Grup_S"), T("Ülke Tanımları"), ztcolor::TColor(0x00F8F0FF));
        ComboUlkeAktar(*DBComboULKE);
        // Grup_Ds is closed after the countries have been copied into the box, which no longer
        // needs it.
        if (D_Genel) D_Genel->Grup_Ds.close();
    });
    connect(BtnDovizKayit, &QToolButton::clicked, this, [this] {
        DvizSabitleri1Click();
        if (DovizKullan()) ComboDovizAktar(*DBComboDOVIZ);
    });

    // FormCreate
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // the currency card's close reloads the currency box while the card is shown
    doviz::ListeYenileyiciEkle(this, [this] {
        // A hidden card can skip this, because formShow loads the currency list again at the next
        // opening.
        if (!isVisible() || !DovizKullan()) return;
        ComboDovizAktar(*DBComboDOVIZ);
        // Refilling the list can change the text shown; the reset makes the box show the record's
        // own value again.
        DBComboDOVIZ->FDataLink.reset();
    });
    YeniKayit = false;
    PageControl1->setTabVisible(PageControl1->indexOf(TabAdres), false);
}

TK_CariF::~TK_CariF() {
    // done has already cleared the flag on a normal close. This covers a card destroyed while it
    // is still shown, after which the other forms would take it for open.
    if (gosterildi_) CariKartAcik = false;
    // Takes the pointer back only if it is still this card's. If a second card has published its
    // own callbacks since, they stay in place.
    if (K_CariF == &hooks_) K_CariF = nullptr;
}

// Serves the clickable captions, the limit grid and the edits that need work on gaining or losing
// the focus. Returning true swallows the event, which is done for caption clicks and the grid's
// row keys; focus events go on to the base class in any case.
bool TK_CariF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        if (auto* l = qobject_cast<QLabel*>(o); l && DegisenBasliklar.contains(l)) {
            // An exception must not travel through Qt's event delivery, so the work is run inside
            // runAtBoundary.
            platform::runAtBoundary([&] {
                BaslikDegistir(l);
                return true;
            });
            return true;
        }
    if (o == ZTRXDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers are tested as bits, so the keys are also caught when a further modifier is
        // held down.
        if ((k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) ||
            (k->key() == Qt::Key_Insert && (k->modifiers() & Qt::ShiftModifier)))
            return true;  // no row deleted or inserted from the grid
    }
    if (e->type() == QEvent::FocusIn) {
        // A list depends on the box before it, whose text may have changed since formShow, so it
        // is filled again on entry. DBComboIL2 is not watched: its country is the constant
        // kTurkiye, and its list stays as formShow filled it.
        if (o == DBComboIL) ComboSehirAktar(*DBComboIL, DBComboULKE->currentText()), DBComboIL->FDataLink.reset();
        else if (o == DBComboILCE)
            ComboIlceAktar(*DBComboILCE, DBComboIL->currentText(), DBComboULKE->currentText()), DBComboILCE->FDataLink.reset();
        else if (o == DBComboILCE2)
            ComboIlceAktar(*DBComboILCE2, DBComboIL2->currentText(), kTurkiye), DBComboILCE2->FDataLink.reset();
    }
    // Inside a save the data module calls the same checks through hooks_, so a focus exit caused
    // by the save must not run them again.
    if (e->type() == QEvent::FocusOut && !kayitta_) {
        QWidget* yeni = QApplication::focusWidget();
        // Moving from a combo box to its own line edit is not leaving it, hence the test for child
        // widgets. When no widget has the focus afterwards, yeni is null and the edit counts as
        // left.
        const auto ayrildi = [&](QWidget* w) { return !(yeni && (yeni == w || w->isAncestorOf(yeni))); };
        bool tamam = true;
        // tamam turns false when h does not get to the end, as when a declined duplicate question
        // ends in db::Abort.
        const auto calistir = [&](const std::function<void()>& h) {
            tamam = platform::runAtBoundary([&] {
                h();
                return true;
            });
        };
        if (o == DBEdit7 && ayrildi(DBEdit7)) calistir([this] { DBEdit7Exit(); });
        else if (o == sDBEdit1 && ayrildi(sDBEdit1)) calistir([this] { sDBEdit1Exit(); });
        else if (o == DBEdit16 && ayrildi(DBEdit16)) calistir([this] { DBEdit16Exit(); });
        else if ((o == DBComboBox1 || o == DBComboBox1->lineEdit()) && ayrildi(DBComboBox1))
            calistir([this] { DBComboBox1Exit(); });
        else if (o == DBComboDOVIZ && ayrildi(DBComboDOVIZ))
            calistir([this] {
                // the card's own box decides; an empty code is the save's to refuse, and a
                // declined question lets the focus go (the save asks again)
                const QString kod = DBComboDOVIZ->currentText().trimmed();
                if (DovizKullan() && DBCheckDVZKUL->isChecked() && !kod.isEmpty()) Doviz_BirimKontrol(kod);
            });
        // The focus change is still under way here, so the focus is given back from the event
        // loop. The widget is also the timer's context object, so nothing runs if it has been
        // destroyed by then.
        if (!tamam) QTimer::singleShot(0, static_cast<QWidget*>(o), [w = static_cast<QWidget*>(o)] { w->setFocus(); });
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// ---- duplicates

bool TK_CariF::mukerrer(const char* Alan, bool TCariKartFormu::*Bayrak, const char* Mesaj) {
    // True lets the caller go on, false stops it. Without a data module, or with no record in
    // edit, there is nothing to check, so the answer is true.
    if (!D_Cari) return true;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (!d.active() || !d.editing()) return true;
    // the focused edit's pending text first
    if (auto* k = dynamic_cast<TZtDBKontrol*>(QApplication::focusWidget());
        k && k->FDataLink.isModified() && k->DataField() == QLatin1String(Alan))
        k->FDataLink.updateRecord();
    const QString deger = s(d, Alan);
    // The flag arms the check. It is cleared before the query, so leaving the edit again does not
    // repeat the question until the flag is set again; an empty value keeps it armed.
    if (deger.isEmpty() || !(hooks_.*Bayrak)) return true;
    hooks_.*Bayrak = false;
    // a new account has no key yet: comparing with a null key would find nothing
    const bool anahtarli = !f(d, "BLCRKODU").isNull();
    // A column name cannot be a query parameter, so it is put into the text; it comes from the
    // literals in the exit methods below. The typed value goes in as a parameter.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM CARI WHERE %1=?").arg(QLatin1String(Alan));
    QVariantList p = {deger};
    // A stored account must not count itself: account 57 that keeps its own number finds 0 rows,
    // and 1 or more only if another account has that number too.
    if (anahtarli) sql += QStringLiteral(" AND BLCRKODU<>?"), p << f(d, "BLCRKODU").value();
    const int n = D_Genel->Lumora_DB.scalar(sql, p).toInt();
    if (n <= 0) return true;
    // Reached when another account has the value. The answer yes continues; without ZtGenel1
    // nobody can be asked, so the duplicate is refused.
    return ZtGenel1 && ZtGenel1->MesajYESNO(T(Mesaj) + T("Devam etmek istiyor musunuz?")) == mrYes;
}

// Shared by the tax number and identity number exits: check first, then save the account if the
// check was due. In a save the post is left out, because the save that called it goes on by
// itself.
void TK_CariF::numaraCikis(const char* Alan, bool TCariKartFormu::*Bayrak, const char* Mesaj) {
    // Read before mukerrer, which clears the flag. Armed and free of duplicates, the exit posts;
    // on the next exit the flag is false and leaving the edit no longer saves.
    const bool sor = hooks_.*Bayrak;
    if (!mukerrer(Alan, Bayrak, Mesaj)) db::Abort();
    // outside a save, leaving the edit after its check saves the account
    if (sor && !kayitta_ && D_Cari && D_Cari->Cari_Ds.editing()) D_Cari->Cari_Ds.post();
}

void TK_CariF::DBEdit7Exit() {
    numaraCikis("VERGI_NO", &TCariKartFormu::VergiNoKontrol, "Bu vergi nolu cari daha önce kaydedilmiş.\r\n");
}
void TK_CariF::sDBEdit1Exit() {
    numaraCikis("TC_KIMLIK_NO", &TCariKartFormu::TCNoKontrol, "Bu T.C. Kimlik No sistemde kayıtlıdır.\r\n");
}
// Unlike the two number checks, a code that passes is not followed by a post; the record stays in
// edit.
void TK_CariF::DBEdit16Exit() {
    if (!mukerrer("CARIKODU", &TCariKartFormu::CariKoduKontrol, "Bu cari kodu ile daha önce bir kayıt yapılmış.\r\n"))
        db::Abort();
}

// ---- group

void TK_CariF::DBComboBox1Exit() {
    // Checks the typed group against CARIGRUP, offers to add a missing one, then brings the
    // sub-group in line. The data module runs it through hooks_ as well, so it must work without a
    // focus change.
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    // The typed text may not have reached GRUBU yet, and the check below reads the field.
    if (DBComboBox1->FDataLink.isModified()) DBComboBox1->FDataLink.updateRecord();
    const QString grup = d.active() ? s(d, "GRUBU") : DBComboBox1->currentText();
    if (!grup.trimmed().isEmpty()) {
        // Both sides are put in capitals, the column by UPPERTR and the typed name by ZtUpperCase,
        // so a group typed in another case is found.
        const int n = D_Genel->Lumora_DB
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM CARIGRUP WHERE UPPERTR(GRUP_ADI)=?"),
                                  {TZtGenelCmp::ZtUpperCase(grup)})
                          .toInt();
        if (n == 0) {
            if (evetMi(T("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?"), "Soru")) {
                // Hands the typed name over to the group form through a shared variable.
                EklenecekGrupAdi = grup;
                // Clears the shared name even if the group form ends with an exception; otherwise
                // a later opening would find this group's name there.
                struct Temizle {
                    ~Temizle() { EklenecekGrupAdi.clear(); }
                } temizle;
                GrupAyarla(QStringLiteral("D_Cari.CariGrup_S"), T("Cari Grupları"), ztcolor::TColor(0x00F8F0FF));
                CariGrupComboYukle(*DBComboBox1);
                // Cleared already here, because the guard acts only after the repeated check below
                // has returned.
                EklenecekGrupAdi.clear();
                PageControl1->setCurrentWidget(TabSheet1);
                // Checks again after the group form. If the group now exists the count is above 0
                // and the sub-group part runs; if it was closed without adding it, the question
                // comes again, and answering no ends the round.
                DBComboBox1Exit();
                return;
            }
            // A declined group is taken out of the record and the focus goes back to the box.
            if (d.editing()) f(d, "GRUBU").setValue(QString());
            PageControl1->setCurrentWidget(TabSheet1);
            DBComboBox1->setFocus();
        }
    }
    CariAltGrupComboYukle(*DBComboALT, DBComboBox1->currentText());
    const QString alt = d.active() ? s(d, "ALTGRUP") : QString();
    // A sub-group that the chosen group's list does not contain is replaced by a single space.
    // findText compares exactly, so a difference in case also counts as missing. Outside edit the
    // stored value is left as it is.
    if (DBComboALT->findText(alt) < 0 && d.editing()) f(d, "ALTGRUP").setValue(QStringLiteral(" "));
    DBComboALT->FDataLink.reset();
}

// ---- arrangements

void TK_CariF::BaslikDegistir(QLabel* Etiket) {
    // v goes in as the present caption and comes back as the new one. A false answer leaves both
    // the label and the stored captions unchanged.
    QString v = Etiket->text();
    if (!ZtGenel1 || !ZtGenel1->InputQuery(T("Giriş"), T("Yeni başlık adını giriniz"), v)) return;
    Etiket->setText(v);
    JvFormStorage1->SaveProps();
    if (JvFormStorage1->AppStorage) JvFormStorage1->AppStorage->Flush();
}

// The marketing group needs two things: the PAZ_GOR right, which also shows the check box, and
// PAZ_KULLAN in the record. With no open dataset the group is hidden.
void TK_CariF::PazObjAyar() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    const bool yetki = anamenu::ModulYetkisi(QStringLiteral("PAZ_GOR"));
    DBCheckPAZ->setVisible(yetki);
    GroupBoxPAZ->setVisible(yetki && d.active() && bir(d, "PAZ_KULLAN"));
    EditPDASIFRE->clear();  // the stored value is never shown
}

// Asks the field and not the check box, so it also fits when a record has just been loaded.
// Without an open record both edits are disabled.
void TK_CariF::DBCheckVADEClick() {
    const bool on = D_Cari && D_Cari->Cari_Ds.active() && bir(D_Cari->Cari_Ds, "VADE_KUL");
    DBEditVADEAY->setEnabled(on);
    DBEditVADEGUN->setEnabled(on);
}

// EFATURA_KULLAN decides which controls apply: 1 enables the scenario and the address button, 2
// the sending type, 0 none of them. A closed dataset counts as 0.
void TK_CariF::DBComboEFATDataChange() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    const int kullan = d.active() ? f(d, "EFATURA_KULLAN").asInteger() : 0;
    DBComboSENARYO->setEnabled(kullan == 1);
    BtnEFatAdres->setEnabled(kullan == 1);
    DBComboGONDTIPI->setEnabled(kullan == 2);
    // A record switched to 1 gets the first scenario if it has none: null reads as 0 and becomes
    // 1, while a chosen 2 stays. Written only in edit, so browsing does not change records.
    if (kullan == 1 && d.editing() && !(f(d, "EFATURA_SENARYO").asInteger() > 0)) f(d, "EFATURA_SENARYO").setValue(1);
}

// The tax number comes first, the identity number stands in when it is blank, and the result is
// empty when both are. D_Cari is used without a test; both callers check it and the open dataset
// beforehand.
QString TK_CariF::vergiKimlikNo() const {
    TZtAdQuery& d = D_Cari->Cari_Ds;
    const QString v = s(d, "VERGI_NO").trimmed();
    return v.isEmpty() ? s(d, "TC_KIMLIK_NO").trimmed() : v;
}

// Looks up the trade name by the record's number, from the query service when it is active and
// otherwise from the local EFATURA_FIRMA table, and puts it into UNVANI.
void TK_CariF::UnvanGIBdenAl() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || !ZtGenel1) return;
    // The button can be pressed while a number is still only typed, so the pending text is moved
    // into its field before the number is read.
    if (auto* k = dynamic_cast<TZtDBKontrol*>(QApplication::focusWidget()); k && k->FDataLink.isModified())
        k->FDataLink.updateRecord();
    TZtAdQuery& d = D_Cari->Cari_Ds;
    const QString no = vergiKimlikNo();
    if (no.isEmpty()) {
        ZtGenel1->MesajBilgiB(T("Vergi No/TC Kimlik No alanlarından birisi girilmelidir!"), BtnUnvanGIB);
        return;
    }
    QString unvan;
    if (MukellefSorguAktif() && EBelgeServisleri.MukellefUnvani) {
        unvan = EBelgeServisleri.MukellefUnvani(0, no);
    } else {
        // The local table has one number column for both kinds, so it is compared with the tax
        // number and with the identity number; the first row found is taken.
        unvan = D_Genel->Lumora_DB
                    .scalar(QStringLiteral("SELECT FIRST 1 TICARI_UNVANI FROM EFATURA_FIRMA WHERE VERGI_NO=? OR VERGI_NO=?"),
                            {s(d, "VERGI_NO").trimmed(), s(d, "TC_KIMLIK_NO").trimmed()})
                    .toString();
    }
    if (!unvan.isEmpty()) {
        // The record is put into edit and left there: the user sees the new name and decides
        // whether to save.
        if (!d.editing()) d.edit();
        f(d, "UNVANI").setValue(unvan);
        ZtGenel1->MesajBilgiB(T("Ticari Unvanı GIB'ten aktarıldı!."), BtnUnvanGIB);
    } else
        ZtGenel1->MesajBilgiB(QLatin1Char('"') + no + QLatin1Char('"') + T(" nolu firma GIB kayıtlarında bulunamadı!"),
                              BtnUnvanGIB);
}

void TK_CariF::PostaKutusuDoldur() {
    if (!D_Cari || !D_Cari->Cari_Ds.active()) return;
    // clear() also empties the edit text of the box, so the address shown is kept here and put
    // back at the end.
    const QString metin = DBComboPOSTAKUTUSU->currentText();
    // Keeps the refill from being reported as a change made by the user; signals are let through
    // again after the text is restored.
    DBComboPOSTAKUTUSU->blockSignals(true);
    DBComboPOSTAKUTUSU->clear();
    const QString no = vergiKimlikNo();
    if (MukellefSorguAktif() && EBelgeServisleri.EntegratorMukellefKontrol) {
        QList<TMukellefPostaKutusu> kutular;
        EBelgeServisleri.EntegratorMukellefKontrol(no, kutular);
        for (const TMukellefPostaKutusu& k : kutular) DBComboPOSTAKUTUSU->addItem(k.Alias);
    } else {
        // A query object that belongs to the data module, so it is closed before its text is
        // replaced and closed again after reading.
        TZtAdQuery& tq = D_Cari->Cari_Q;
        tq.close();
        tq.setSql(QStringLiteral("SELECT POSTA_KUTUSU FROM EFATURA_FIRMA WHERE VERGI_NO=:VERGI_NO"));
        tq.paramByName(QStringLiteral("VERGI_NO")).setValue(no);
        tq.open();
        for (tq.first(); !tq.eof(); tq.next()) DBComboPOSTAKUTUSU->addItem(s(tq, "POSTA_KUTUSU"));
        tq.close();
    }
    // Inserted after the lookup so that it stands first whichever source filled the list, and is
    // there even when no mailbox was found.
    DBComboPOSTAKUTUSU->insertItem(0, T("Varsayılan"));
    DBComboPOSTAKUTUSU->setEditText(metin);
    DBComboPOSTAKUTUSU->blockSignals(false);
}

// ---- navigation

void TK_CariF::BulExecute() {
    if (!D_Cari) return;
    // Loading another account would replace the record being edited, so the search is refused
    // until it is saved or cancelled.
    if (D_Cari->Cari_Ds.editing()) {
        kutu(T("Lütfen cari kart kaydını tamamlayınız"), "Dikkat", 0x30);
        return;
    }
    // The search leaves its result in SecilenCariBlKodu; -1 means that nothing was chosen, and the
    // present account stays.
    carif::CariAra();
    if (SecilenCariBlKodu != -1) carif::CariYukle(SecilenCariBlKodu);
}

// Starts a new account filled from the current one. It refuses while a record is in edit, since
// append would leave that record, and when there is nothing to copy from.
void TK_CariF::KopyalaExecute() {
    if (!D_Cari || !ZtGenel1) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (d.editing()) {
        ZtGenel1->MesajBilgi(T("Öncelikle Cari Kaydını tamamlayınız..."));
        return;
    }
    if (!d.active() || d.isEmpty()) {
        ZtGenel1->MesajBilgi(T("Öncelikle Cari kaydı yapmalısınız..."));
        return;
    }
    // The original is read with a query of its own, because append moves the card's dataset to the
    // new, empty row and the values could no longer be taken from it.
    TZtAdQuery kaynak(D_Genel->Lumora_DB);
    kaynak.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:BLCRKODU"));
    kaynak.paramByName(QStringLiteral("BLCRKODU")).setAsLargeInt(f(d, "BLCRKODU").asLargeInt());
    kaynak.open();
    const QString kod = s(kaynak, "CARIKODU");
    d.append();
    // The copy is left in edit and not posted. The fields in kKopyaDisi keep what append gave
    // them, so the copy still needs a code of its own.
    TZtGenelCmp::AssignDsRecord(kaynak, d, kKopyaDisi);
    ZtGenel1->MesajBilgi(kod + T(" Cari kaydı yeni bir kayıt olarak kopyalandı.") + QStringLiteral("\r\n") +
                         T("Şu anda kopya cari üzerindesiniz, düzenlemeleri yapıp kaydediniz."));
}

// The list the card steps through. An open balance list wins over the card list if it has a
// result; without one the card list is kept, and null means there is nothing to step through.
db::DataSet* TK_CariF::siraliKaynak() const {
    db::DataSet* ds = nullptr;
    if (CariListesiAcik && D_Cari) ds = &D_Cari->Cari_Ara2_Ds;
    if (BakiyeListesiAcik || BakiyeHrkListesiAcik)
        if (BakiyeListeSonucu) ds = BakiyeListeSonucu;
    return ds;
}

// Moves the cursor of the list the card was opened from and loads the account it lands on, so the
// list follows the card.
void TK_CariF::SiraliErisim(int Yon) {
    db::DataSet* l = siraliKaynak();
    if (!l || !l->active() || !ZtGenel1) return;
    // 0 and 1 go backwards and need a row before the cursor; 2 and 3 go forwards and are tested
    // against the end below.
    if (Yon <= 1 && l->bof()) {
        ZtGenel1->MesajBilgi(T("Şu an ilk kayıttasınız..."));
        return;
    }
    if (Yon >= 2 && l->eof()) {
        ZtGenel1->MesajBilgi(T("Şu an son kayıttasınız..."));
        return;
    }
    switch (Yon) {
    case 0: l->first(); break;
    case 1: l->prior(); break;
    case 2: l->next(); break;
    default: l->last(); break;
    }
    carif::CariYukle(l->fieldByName(QStringLiteral("BLCRKODU")).asFloat());
}

// Goes from the card to another account form without opening the same form twice. A form that is
// already open is reached by closing the card; otherwise it is opened from here, and on return
// CariFormHedef and FormZinciriKapat tell whether the card stays.
void TK_CariF::ZincirAc(int Hedef) {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (d.editing()) {
        kutu(T(Hedef == 12 || Hedef == 14 ? "Lütfen Cari kart kaydını tamamlayınız" : "Lütfen cari kart kaydını tamamlayınız"),
             "Dikkat", 0x30);
        return;
    }
    if (!d.active() || d.isEmpty()) {
        kutu(T("Öncelikle Cari kart kaydetmelisiniz."), "Dikkat", 0x30);
        return;
    }
    // Picks the open flag that belongs to the target; 13, the card list, is the remaining case.
    const bool acik = Hedef == 12 ? CariHrFormAcik : Hedef == 15 ? CariHarRapAcik : Hedef == 14 ? BakiyeListesiAcik : CariListesiAcik;
    if (acik) {
        // The target waits somewhere behind this card. The two variables tell the forms in between
        // where the chain is heading, and each closes in turn.
        FormZinciriKapat = true;
        CariFormHedef = Hedef;
        close();
        return;
    }
    // Names this card as the place to return to before the next form opens; that form can put
    // another number here when it closes the chain.
    CariFormHedef = 11;
    switch (Hedef) {
    case 12:
        CariHrCariSecili = true;
        carif::CariHrkGoster();
        break;
    case 15:
        CariHarRapTipi = QStringLiteral("harrap");
        KarttanAcildi = true;
        anamenu::FormuAc(QStringLiteral("TF_CarHarRapF"));
        break;
    case 14:
        BakiyeListeTipi = QStringLiteral("Bakiye");
        anamenu::FormuAc(QStringLiteral("TF_BakiyeF"));
        break;
    default: anamenu::FormuAc(QStringLiteral("TF_CariKartlarF")); break;
    }
    // Two cases keep the card: the chain ends at 11, or the form was simply closed. For example,
    // 13 with FormZinciriKapat set means the user asked for the card list, so the card closes too;
    // otherwise formShow refreshes it, since the record may have changed meanwhile.
    if (CariFormHedef == 11 || !FormZinciriKapat) {
        FormZinciriKapat = false;
        formShow();
    } else
        close();
}

// Opens the code change form for the current account. It is refused in edit, because the dataset
// is read again afterwards.
void TK_CariF::KodDegistir() {
    if (!D_Cari || !ZtGenel1) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (d.editing()) {
        ZtGenel1->MesajBilgi(T("Öncelikle kaydı tamamlayınız."));
        return;
    }
    if (!d.active() || d.isEmpty()) return;
    const QString kod = s(d, "CARIKODU");
    const qint64 bl = f(d, "BLCRKODU").asLargeInt();
    // The form is made through the registry by name and its class is not known here, so CariAyarla
    // is called by name. It must be invokable there with two QString arguments; the key is
    // therefore passed as text.
    anamenu::FormuAc(QStringLiteral("TK_KartKoduDegistirF"), [&](QWidget* w) {
        QMetaObject::invokeMethod(w, "CariAyarla", Q_ARG(QString, kod), Q_ARG(QString, QString::number(bl)));
    });
    // The change is made outside this dataset, so the record is read again to show the new code.
    ZtGenel1->DataSetYenile(d);
}

// ---- life cycle

void TK_CariF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // without the currency card no currency can be added from here
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QStringLiteral("BtnDovizKayit")))
        b->setEnabled(static_cast<bool>(doviz::formlar().DovizKarti));
    // Qt can send a show event again without a new opening, for instance after the window was
    // minimised. The flag keeps formShow to one run per opening, and done clears it.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

// Prepares the card for the current record at each opening and again when ZincirAc returns to it.
// The order matters: the record is opened or created first, because the visibility, the lists and
// the title below are taken from it.
void TK_CariF::formShow() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    // 1.
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    CariKartAcik = true;
    FormZinciriKapat = false;
    if (TabServis) PageControl1->setTabVisible(PageControl1->indexOf(TabServis), anamenu::ModulYetkisi(QStringLiteral("SERVIS_GOR")));
    // 2.
    GroupBoxEFATURA->setVisible(false);
    // Money fields take the precision and format of the main currency, while points are shown as
    // whole numbers.
    TZtGenelCmp::JvCalcHassAyarla({RxDBKLIM, RxDBTOPLAMALISVERIS}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBTOPLAMPUAN}, 0, QStringLiteral("0"));
    // 3.
    if (EFaturaKullan) {
        GroupBoxEFATURA->setVisible(true);
        ComboEFaturaAktar(true, EArsivKullan, DBComboEFAT, false, false);
        // The values must match the entries just added, in number and order: three with e-archive
        // in use, two without it.
        DBComboEFAT->SetValues(EArsivKullan ? QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}
                                            : QStringList{QStringLiteral("0"), QStringLiteral("1")});
        DBComboHESAP->clear();
        DBComboHESAP->addItem(T("KPB"));
        QStringList v = {QStringLiteral("1")};
        if (DovizKullan()) DBComboHESAP->addItem(T("Döviz")), v << QStringLiteral("2");
        DBComboHESAP->SetValues(v);
        // The lists and values have just been replaced, so the boxes take the record's value
        // again.
        for (TZtDBComboBox* c : {DBComboEFAT, DBComboSENARYO, DBComboGONDTIPI, DBComboHESAP}) c->RefreshData();
    }
    // 4.
    if (!d.transaction().active()) d.transaction().start();
    // A new account was asked for. The condition on the key finds no stored row, so the dataset
    // opens empty but with all its fields, and insert starts the new record in it. The flag is
    // dropped at once: a later formShow after ZincirAc would otherwise start yet another account.
    if (YeniKayit) {
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM CARI WHERE  BLCRKODU IS NULL"));
        d.open();
        d.insert();
        YeniKayit = false;
    } else
        D_Cari->Cari_DsAfterScroll(d);
    // If the source was switched off, it is turned on now that the record is in place, and the
    // controls are told to read it.
    if (!D_Cari->Cari_S.enabled) {
        D_Cari->Cari_S.enabled = true;
        D_Cari->Cari_S.notifyDataSetChanged();
    }
    // 6.
    DBEditISKORAN->setVisible(d.active() && bir(d, "ISKONTO"));
    RxDBKLIM->setVisible(d.active() && bir(d, "KPB_KLIMUYAR"));
    // isVisibleTo is used because this page is usually not the current one, and isVisible() would
    // then be false even for a control that is meant to be seen.
    LabelKLIMSimge->setVisible(RxDBKLIM->isVisibleTo(this));
    LabelKLIMSimge->setText(ayar("PARA_SIMGE"));
    GroupBoxEDEVLET->setVisible(EFaturaKullan);
    D_Cari->CrDovizObjAyar();
    PazObjAyar();
    DBCheckVADEClick();
    // 7.
    if (DovizKullan()) ComboDovizAktar(*DBComboDOVIZ);
    CariGrupComboYukle(*DBComboBox1);
    CariAltGrupComboYukle(*DBComboALT, d.active() ? s(d, "GRUBU") : QString());
    // Country, city, district: each list is filtered by the text of the box before it, so the
    // calls cannot change places.
    ComboUlkeAktar(*DBComboULKE);
    ComboSehirAktar(*DBComboIL, DBComboULKE->currentText());
    ComboIlceAktar(*DBComboILCE, DBComboIL->currentText(), DBComboULKE->currentText());
    ComboSehirAktar(*DBComboIL2, kTurkiye);
    ComboIlceAktar(*DBComboILCE2, DBComboIL2->currentText(), kTurkiye);
    // After all the lists are filled, the boxes go back to the values of the record.
    for (TsDBComboBox* c : findChildren<TsDBComboBox*>()) c->FDataLink.reset();
    // 8.
    PageControl1->setCurrentWidget(TabSheet1);
    DBEdit3->setFocus();
    // 9.
    UcSifir->setShortcut(QKeySequence(ayar("UCSIFIR_HOTKEY")));
    // Stepping needs a list to step through; these are the same flags siraliKaynak goes by.
    PanelSiraliErisim->setVisible(CariListesiAcik || BakiyeListesiAcik || BakiyeHrkListesiAcik);
    BtnKodDegistir->setVisible(YetkiliGiris || anamenu::ModulYetkisi(QStringLiteral("CR_KOD_DGS")));
    // forms of other parts open through the registry; an unregistered one leaves its action off
    BtnKodDegistir->setEnabled(anamenu::Kayitli(QStringLiteral("TK_KartKoduDegistirF")));
    // An open target is enough here, because ZincirAc then closes the card to get back to it and
    // does not need the registry.
    CariKartlar->setEnabled(CariListesiAcik || anamenu::Kayitli(QStringLiteral("TF_CariKartlarF")));
    CariHrleri->setEnabled(CariHarRapAcik || anamenu::Kayitli(QStringLiteral("TF_CarHarRapF")));
    Bakiyeler->setEnabled(BakiyeListesiAcik || anamenu::Kayitli(QStringLiteral("TF_BakiyeF")));
    // a new card (or one without a name yet) keeps the card's own title
    const QString ad = d.active() && !d.isEmpty()
                           ? (s(d, "UNVANI") + QLatin1Char(' ') + s(d, "ADI") + QLatin1Char(' ') + s(d, "SOYADI")).trimmed()
                           : QString();
    ZTFormHeader1->SetTitle(ad.isEmpty() ? T("Cari Bilgi Kartı") : ad);
}

// All ways of closing the dialog end here. Returning without the base call keeps the card open
// when kapanabilir does not let the record go. Otherwise gosterildi_ is cleared, so the next
// opening runs formShow again, and CariKartAcik tells the other forms that the card is gone.
void TK_CariF::done(int r) {
    if (gosterildi_ && D_Cari) {
        if (!carif::kapanabilir(D_Cari->Cari_Ds)) return;
        gosterildi_ = false;
        if (hooks_.BakiyeTemizle) hooks_.BakiyeTemizle();
        CariKartAcik = false;
    }
    TZtFormBaseF::done(r);
}
