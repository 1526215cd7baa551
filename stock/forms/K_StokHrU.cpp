/*
 * Lets the user enter and edit single stock movements for the stock card shown above them. Card
 * and movement live in D_Stok, and the controls are bound to its two data sources; the handlers
 * here write fields and then call the stok functions that recalculate. The data module reaches
 * back through the hooks in stok::formlar(), set on show and removed on close. Since the form can
 * be shown and closed repeatedly, kapanabilir must undo what showEvent sets up. Global flags such
 * as StokKartAcik and StokHrkKarttan tell it how it was opened.
 */
#include "stock/forms/K_StokHrU.h"

#include "finance/forms/K_KurGosterU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StFiyatU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TK_StokHrF* K_StokHrF = nullptr;

using stokform::U;
using namespace stok::detail;

namespace {

db::DataSet& hr() { return D_Stok->StokHr_Ds; }

void etkin(db::DataSource& s, bool on) { stokform::KaynakEtkin(s, on); }
// The guard in front of most direct field writes below. active() is tested first, so editing() is
// not asked of a closed dataset.
bool duzenleniyor() { return hr().active() && hr().editing(); }

// Opens a query on the one row with the given key, starting a transaction if none is active. With
// STOKHR and BLSHKODU the text becomes SELECT * FROM STOKHR WHERE BLSHKODU = :KOD. Table and
// column names cannot be bound as parameters, so they are put into the text and must come from
// constants in the code; the key is bound. A key without a row leaves an open, empty dataset.
void hrYukle(const QString& Tablo, const char* Kolon, TZtAdQuery& q, qint64 Kod) {
    if (!q.transaction().active()) q.transaction().start();
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :KOD").arg(Tablo, QString::fromLatin1(Kolon)));
    q.paramByName(QStringLiteral("KOD")).setAsLargeInt(Kod);
    q.open();
}

} // namespace

TK_StokHrF* StokHrFormu() {
    // The form's constructor fills K_StokHrF, which is why the pointer is read again after the
    // call.
    if (!K_StokHrF) anaf::GizliForm(QStringLiteral("TK_StokHrF"));
    return K_StokHrF;
}

void StokHrGoster() { anaf::GizliFormGoster(QStringLiteral("TK_StokHrF")); }

TK_StokHrF::TK_StokHrF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_StokHrF"));
    K_StokHrF = this;
    FormKonumAyarla(this);
    doviz::ListeYenileyiciEkle(this, [this] {
        // A hidden form skips the refill, as showEvent loads the same list when currency is in
        // use.
        if (!isVisible() || !DovizKullan()) return;
        ComboDovizAktar(*DBComboDOVIZ);
        DBComboDOVIZ->FDataLink.reset();
    });
    SiraliErisim = false;
    // D_Stok is dereferenced without a test, so the data module must exist before this form is
    // created.
    db::DataSource* K = &D_Stok->Stok_S;
    db::DataSource* H = &D_Stok->StokHr_S;
    auto* header = KartBasligi(this, "Yeni Stok Hareket Girişi");

    // The action pointer comes in by reference, so the helper fills the form's own members.
    auto eylem = [this](QAction*& a, const char* ad, const char* metin, QKeySequence k, const std::function<void()>& f) {
        a = stokform::FormEylemi(this, ad, metin, nullptr, k, f);
    };
    eylem(Bul, "Bul", "St.Kartı Bul", QKeySequence(Qt::Key_F6), [this] { BulClick(); });
    eylem(StokKarti, "StokKarti", "Stok Kartı", {}, [this] { StokKartiClick(); });
    eylem(CariBul, "CairBul", "Cari kodunu bul (F5)", QKeySequence(Qt::Key_F5), [this] { CariBulClick(); });
    eylem(Kur, "Kur", "Kur", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { KurClick(); });
    eylem(UcSifir, "UcSifir", "000", {}, [this] {
        if (!hr().active()) return;
        // Acts on the focused edit only if it is a calculator edit. The 555 is the tag that the
        // two price edits, RxDBKPB and RxDBDVZ, are created with; the other calculator edits here
        // get 0.
        if (auto* e = qobject_cast<TJvDBCalcEdit*>(focusWidget())) UcSifirEkle(*e, {555});
    });
    eylem(Kapat, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    for (QAction* a : {Bul, StokKarti, Kapat}) arac->addAction(a);
    KartKisayollari(this, hr());

    // the card
    auto* kartKutusu = new QGroupBox(U(" Stok Kart Bilgileri "), this);
    kartKutusu->setObjectName(QStringLiteral("GroupKart"));
    auto* kl = new QGridLayout(kartKutusu);
    const char* const kartlar[][2] = {{"BLSTKODU", "Bil.Kodu"}, {"GRUP_ADI", "Grubu"},   {"ALTGRUP", "Alt Grubu"},
                                      {"OZEL_KODU", "Özel Kodu"}, {"STOKKODU", "Stok Kodu"}, {"BARKODU", "Barkodu"},
                                      {"CINSI", "Stok Adı"},    {"BIRIMI", "Birimi"},    {"KDV", "KDV"}};
    // Three label and value pairs go on each row. STOKKODU has i = 4, so its label lands in row 1,
    // column 2 and its value in column 3. The limit 9 must match the length of the list above.
    for (int i = 0; i < 9; ++i) {
        auto* t = new TsDBText(kartKutusu);
        t->setObjectName(QStringLiteral("DBTextSTOK") + QString::fromLatin1(kartlar[i][0]));
        t->SetDataSource(K);
        t->SetDataField(QString::fromLatin1(kartlar[i][0]));
        // Collected so that StokBilgiTemizle can blank all card texts in one loop.
        kartAlanlari_ << t;
        kl->addWidget(new QLabel(U(kartlar[i][1]), kartKutusu), i / 3, (i % 3) * 2);
        kl->addWidget(t, i / 3, (i % 3) * 2 + 1);
    }
    LabelKartDoviz = new QLabel(kartKutusu);
    LabelKartDoviz->setObjectName(QStringLiteral("LabelKartDoviz"));
    auto* kd = new TsDBText(kartKutusu);
    // SHDovizObjAyar finds this text by its object name, so the two strings must change together.
    kd->setObjectName(QStringLiteral("DBTextSTOKDVZBRM"));
    kd->SetDataSource(K);
    kd->SetDataField(QStringLiteral("DVZBRM"));
    kartAlanlari_ << kd;
    kl->addWidget(LabelKartDoviz, 3, 0);
    kl->addWidget(kd, 3, 1);
    LabelKartDoviz->setText(U("Döviz"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Stok Hareket Bilgileri");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Stok Hareketleri");

    auto edit = [H](QWidget* p, const char* ad, const char* alan) { return stokform::DBEdit(p, ad, H, alan); };
    auto calc = [H](QWidget* p, const char* ad, const char* alan, int tag) { return stokform::DBCalc(p, ad, H, alan, tag); };
    auto kutu = [H](QWidget* p, const char* ad, const char* metin, const char* alan) {
        return stokform::DBKutu(p, ad, metin, H, alan);
    };
    auto radyo = [H](QWidget* p, const char* ad, const char* alan, const QStringList& items, const QStringList& values) {
        auto* r = new TsDBRadioGroup(p);
        r->setObjectName(QString::fromLatin1(ad));
        r->SetItems(items);
        r->Values = values;
        r->SetDataSource(H);
        r->SetDataField(QString::fromLatin1(alan));
        return r;
    };

    auto* sayfa = new QGridLayout(TabSheet1);
    auto* fl = new QFormLayout;
    auto* bl = new TsDBText(TabSheet1);
    bl->setObjectName(QStringLiteral("DBTextBLSHKODU"));
    bl->SetDataSource(H);
    bl->SetDataField(QStringLiteral("BLSHKODU"));
    fl->addRow(U("Bil.Kodu"), bl);
    DBDateEdit1 = new TsDBDateEdit(TabSheet1);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetDataSource(H);
    DBDateEdit1->SetDataField(QStringLiteral("TARIHI"));
    fl->addRow(U("İşlem Tarihi"), DBDateEdit1);
    DBEditEVRAK_NO = edit(TabSheet1, "DBEditEVRAK_NO", "EVRAK_NO");
    fl->addRow(U("Evrak No"), DBEditEVRAK_NO);
    DBEditOZEL_KODU = edit(TabSheet1, "DBEditOZEL_KODU", "OZEL_KODU");
    fl->addRow(U("Özel Kodu"), DBEditOZEL_KODU);
    // Captions and stored values pair up by position: index 0 is "Giriş" and stores 1, index 1 is
    // "Çıkış" and stores 0. FiyatListesi relies on this order when it compares the index with 1.
    DBRadioIS_TURU = radyo(TabSheet1, "DBRadioIS_TURU", "IS_TURU", {U("Giriş"), U("Çıkış")},
                           {QStringLiteral("1"), QStringLiteral("0")});
    fl->addRow(DBRadioIS_TURU);
    fl->addRow(kutu(TabSheet1, "DBCheckIADE", "İade", "IADE"));
    RxDBMik = calc(TabSheet1, "RxDBMik", "MIKTARI", 0);
    auto* birim = new TsDBText(TabSheet1);
    birim->setObjectName(QStringLiteral("DBTextBIRIMI"));
    birim->SetDataSource(H);
    birim->SetDataField(QStringLiteral("BIRIMI"));
    auto* ms = new QHBoxLayout;
    ms->addWidget(RxDBMik, 1);
    ms->addWidget(birim);
    fl->addRow(U("Miktarı"), ms);
    RxDBMik2 = calc(TabSheet1, "RxDBMik2", "MIKTAR2", 0);
    DBTextBIRIM2 = new TsDBText(TabSheet1);
    DBTextBIRIM2->setObjectName(QStringLiteral("DBTextBIRIM2"));
    DBTextBIRIM2->SetDataSource(H);
    DBTextBIRIM2->SetDataField(QStringLiteral("BIRIM2"));
    LabelBIRIM2 = new QLabel(U("Miktarı 2"), TabSheet1);
    LabelBIRIM2->setObjectName(QStringLiteral("LabelBIRIM2"));
    auto* m2 = new QHBoxLayout;
    m2->addWidget(RxDBMik2, 1);
    m2->addWidget(DBTextBIRIM2);
    fl->addRow(LabelBIRIM2, m2);
    // Here too the index runs opposite to the stored value: "Döviz" is index 1 but stores 0. That
    // is why the code tests KPBDVZ against "0" to recognise a price in currency.
    DBRadioKPBDVZ = radyo(TabSheet1, "DBRadioKPBDVZ", "KPBDVZ", {U("KPB"), U("Döviz")},
                          {QStringLiteral("1"), QStringLiteral("0")});
    fl->addRow(DBRadioKPBDVZ);
    RxDBKPB = calc(TabSheet1, "RxDBKPB", "KPB_FIYAT", 555);
    BtnKPBListe = KartDugmesi(TabSheet1, "BtnKPBListe", "v", "Stok KPB fiyatlarını göster");
    auto* ks = new QHBoxLayout;
    ks->addWidget(RxDBKPB, 1);
    ks->addWidget(BtnKPBListe);
    auto* para1 = new QLabel(TabSheet1);
    // showEvent looks up both currency symbol labels by name to write the symbol, so these names
    // must stay unique and unchanged.
    para1->setObjectName(QStringLiteral("LabelParaSimge1"));
    ks->addWidget(para1);
    fl->addRow(U("KPB Fiyatı"), ks);
    auto* kpbTutar = calc(TabSheet1, "RxDBKPBTUTAR", "KPB_TUTAR", 0);
    // The total is for display only; no handler listens to it.
    kpbTutar->setReadOnly(true);
    auto* kt = new QHBoxLayout;
    kt->addWidget(kpbTutar, 1);
    auto* para2 = new QLabel(TabSheet1);
    para2->setObjectName(QStringLiteral("LabelParaSimge2"));
    kt->addWidget(para2);
    fl->addRow(U("KPB Tutarı"), kt);
    sayfa->addLayout(fl, 0, 0);

    auto* sag = new QVBoxLayout;
    DBCheckDVZKUL = kutu(TabSheet1, "DBCheckDVZKUL", "Döviz işlemi", "DVZKUL");
    sag->addWidget(DBCheckDVZKUL);
    GroupDovizFiyat = new QGroupBox(U(" Döviz Fiyatı "), TabSheet1);
    GroupDovizFiyat->setObjectName(QStringLiteral("GroupDovizFiyat"));
    auto* dfl = new QFormLayout(GroupDovizFiyat);
    DBComboDOVIZ = new TsDBComboBox(GroupDovizFiyat);
    DBComboDOVIZ->setObjectName(QStringLiteral("DBComboDOVIZ"));
    DBComboDOVIZ->SetDataSource(H);
    DBComboDOVIZ->SetDataField(QStringLiteral("DVZBRM"));
    auto* dvzBtn = KartDugmesi(GroupDovizFiyat, "BtnDovizKayit", "...", "Döviz Birim Kayıt");
    auto* dc = new QHBoxLayout;
    dc->addWidget(DBComboDOVIZ, 1);
    dc->addWidget(dvzBtn);
    dfl->addRow(U("Para Birimi"), dc);
    DBCheckDVZ_HSISLE = kutu(GroupDovizFiyat, "DBCheckDVZ_HSISLE", "Döviz Hesabına işle", "DVZ_HSISLE");
    dfl->addRow(DBCheckDVZ_HSISLE);
    dfl->addRow(U("Alış Kuru"), calc(GroupDovizFiyat, "RxDBDVZ_ALIS", "DVZ_ALIS", 0));
    dfl->addRow(U("Satış Kuru"), calc(GroupDovizFiyat, "RxDBDVZ_SATIS", "DVZ_SATIS", 0));
    BitBtnKur = KartDugmesi(GroupDovizFiyat, "BitBtnKur", "Kur", "Kurları göster (Ctrl+K)");
    dfl->addRow(BitBtnKur);
    RxDBDVZ = calc(GroupDovizFiyat, "RxDBDVZ", "DOVIZ_FIYAT", 555);
    BtnDVZListe = KartDugmesi(GroupDovizFiyat, "BtnDVZListe", "v", "Stok Döviz fiyatlarını göster");
    auto* dfs = new QHBoxLayout;
    dfs->addWidget(RxDBDVZ, 1);
    dfs->addWidget(BtnDVZListe);
    dfl->addRow(U("Döviz Fiyatı"), dfs);
    sag->addWidget(GroupDovizFiyat);
    GroupDovizTutar = new QGroupBox(U(" Döviz Tutarı "), TabSheet1);
    GroupDovizTutar->setObjectName(QStringLiteral("GroupDovizTutar"));
    auto* dtl = new QHBoxLayout(GroupDovizTutar);
    auto* dvzTutar = calc(GroupDovizTutar, "RxDBDVZTUTAR", "DOVIZ_TUTAR", 0);
    dvzTutar->setReadOnly(true);
    dtl->addWidget(dvzTutar);
    sag->addWidget(GroupDovizTutar);
    DBCheckDEPOKUL = kutu(TabSheet1, "DBCheckDEPOKUL", "Depo Kullan", "DEPOKUL");
    sag->addWidget(DBCheckDEPOKUL);
    GroupDepo = new QGroupBox(U(" Depo "), TabSheet1);
    GroupDepo->setObjectName(QStringLiteral("GroupDepo"));
    auto* gdl = new QHBoxLayout(GroupDepo);
    DBComboDEPO = new TsDBComboBox(GroupDepo);
    DBComboDEPO->setObjectName(QStringLiteral("DBComboDEPO"));
    DBComboDEPO->SetDataSource(H);
    DBComboDEPO->SetDataField(QStringLiteral("DEPOADI"));
    gdl->addWidget(DBComboDEPO);
    sag->addWidget(GroupDepo);
    sag->addStretch();
    sayfa->addLayout(sag, 0, 1);

    GroupCari = new QGroupBox(U(" Cari Kart Bilgileri "), TabSheet1);
    GroupCari->setObjectName(QStringLiteral("GroupCari"));
    auto* cl = new QFormLayout(GroupCari);
    BtnCari = KartDugmesi(GroupCari, "BtnCari", "...", "Cari kodunu bul (F5)");
    auto* cs = new QHBoxLayout;
    cs->addWidget(edit(GroupCari, "DBEditCARIKODU", "CARIKODU"), 1);
    cs->addWidget(BtnCari);
    cl->addRow(U("Cari Kodu"), cs);
    cl->addRow(U("Özel Kodu"), edit(GroupCari, "DBEditCROZELKODU", "CROZELKODU"));
    cl->addRow(U("Unvanı"), edit(GroupCari, "DBEditCR_TICUNVANI", "CR_TICUNVANI"));
    sayfa->addWidget(GroupCari, 1, 0);
    auto* alt = new QFormLayout;
    alt->addRow(U("Açıklama"), edit(TabSheet1, "DBEditACIKLAMA", "ACIKLAMA"));
    auto* fatirs = new TsDBText(TabSheet1);
    fatirs->setObjectName(QStringLiteral("DBTextFATIRSSTR"));
    fatirs->SetDataSource(H);
    fatirs->SetDataField(QStringLiteral("FATIRSSTR"));
    alt->addRow(fatirs);
    sayfa->addLayout(alt, 1, 1);
    PanelSrErisim = stokform::SiraliErisimPaneli(TabSheet1, [this](int yon) { SiraliErisimClick(yon); });
    sayfa->addWidget(PanelSrErisim, 2, 0, 1, 2);

    // the navigator hooks its source before the grid, which the destructor frees first
    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(H);
    auto* gl = new QVBoxLayout(TabSheet2);
    DBGrid1 = SecimGridi(TabSheet2, "DBGrid1", H);
    GridKolonlari(*DBGrid1, {{"TARIHI", "İşlem Tarihi"}, {"MIKTARI", "Miktarı"}, {"KPB_FIYAT", "KPB Fiyatı"},
                             {"KPB_TUTAR", "KPB Tutarı"}, {"IS_TURU2", "G/Ç"}, {"DOVIZ_FIYAT", "Döviz Fiyatı"},
                             {"DOVIZ_TUTAR", "Döviz Tutarı"}, {"DVZBRM", "Simge"}, {"DEPOADI", "Depo Adı"},
                             {"EVRAK_NO", "Evrak No"}, {"OZEL_KODU", "Özel Kodu"}, {"ACIKLAMA", "Açıklama"},
                             {"BLSHKODU", "Bl.St.Hr.Kodu"}});
    // olive marks the currency columns that DovizKolonGizle hides
    for (const char* alan : {"DOVIZ_FIYAT", "DOVIZ_TUTAR", "DVZBRM"}) {
        TZtColumnStyle& st = DBGrid1->FieldStyle(QString::fromLatin1(alan));
        st.TitleFontColor = st.FontColor = static_cast<ztcolor::TColor>(0x008080);
    }
    // TColor keeps red in the lowest byte, so 0x000080 is dark red and not dark blue.
    DBGrid1->FieldStyle(QStringLiteral("DEPOADI")).TitleFontColor = static_cast<ztcolor::TColor>(0x000080);  // maroon
    gl->addWidget(DBGrid1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addWidget(kartKutusu);
    main->addWidget(PageControl1, 1);
    main->addWidget(nav);
    resize(760, 560);

    // handlers
    connect(BtnKPBListe, &QPushButton::clicked, this, [this] { Eylem([this] { FiyatListesi(false); }); });
    connect(BtnDVZListe, &QPushButton::clicked, this, [this] { Eylem([this] { FiyatListesi(true); }); });
    connect(BtnCari, &QPushButton::clicked, CariBul, &QAction::trigger);
    connect(BitBtnKur, &QPushButton::clicked, Kur, &QAction::trigger);
    connect(dvzBtn, &QPushButton::clicked, this, [this] {
        Eylem([this] {
            DvizSabitleri1Click();
            // The list is loaded again at once, so a currency just added can be chosen without
            // reopening the form.
            ComboDovizAktar(*DBComboDOVIZ);
        });
    });
    connect(RxDBMik, &TJvCalcEdit::ValueEntered, this, [this] { Eylem([this] { RxDBMikChange(RxDBMik); }); });
    connect(RxDBMik2, &TJvCalcEdit::ValueEntered, this, [this] { Eylem([this] { Miktar2Change(); }); });
    connect(RxDBKPB, &TJvCalcEdit::ValueEntered, this, [this] { Eylem([this] { FiyatChange(false); }); });
    connect(RxDBDVZ, &TJvCalcEdit::ValueEntered, this, [this] { Eylem([this] { FiyatChange(true); }); });
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, [this](bool on) { Eylem([this, on] { DovizIslemiClick(on); }); });
    connect(DBCheckDVZ_HSISLE, &QCheckBox::clicked, this,
            [this](bool on) { Eylem([this, on] { DovizHesabaClick(on); }); });
    connect(DBCheckDEPOKUL, &QCheckBox::clicked, this, [this](bool on) { Eylem([this, on] { DepoKullanClick(on); }); });
    connect(DBRadioIS_TURU, &TsDBRadioGroup::Secildi, this, [this] {
        Eylem([this] {
            // The selection is pushed into the record first, because the direction change and the
            // recalculation after it work on the record.
            DBRadioIS_TURU->FDataLink.updateRecord();
            D_Stok->HrYonDegisti();
            // from the fields: the price edit may still show the former price
            stok::Kurlacarp();
        });
    });
    connect(DBComboDOVIZ, &QComboBox::textActivated, this, [this] { Eylem([this] { DovizComboChange(); }); });
    // Listens to the inner buttons' clicked signal, which fires for user action and not when code
    // checks a button. Moving to another record therefore does not run KpbDvzChange.
    for (QWidget* w : DBRadioKPBDVZ->findChildren<QWidget*>())
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            connect(b, &QAbstractButton::clicked, this, [this] {
                Eylem([this] { KpbDvzChange(DBRadioKPBDVZ->ItemIndex() == 1); });
            });
    // Enter moves on; no apostrophe in the special code; currency and
    // warehouse only from their lists
    tusfiltre::EnterIleGec(this, {DBDateEdit1, DBEditEVRAK_NO, DBEditOZEL_KODU, RxDBMik, RxDBMik2, RxDBKPB, RxDBDVZ});
    tusfiltre::KesmeYok({DBEditOZEL_KODU});
    tusfiltre::SadeceListe(this, {DBComboDOVIZ, DBComboDEPO});

    // precisions of the calculator edits
    RxDBKPB->setHassasiyet(FiyatHassasiyeti, FiyatDisplayFormat);
    kpbTutar->setHassasiyet(KpbHassasiyeti, KpbDisplayFormat);
    RxDBDVZ->setHassasiyet(DvzHassasiyeti, DvzDisplayFormat);
    dvzTutar->setHassasiyet(DvzHassasiyeti, DvzDisplayFormat);
    RxDBMik->setHassasiyet(MiktarHassasiyeti, MiktarDisplayFormat);
    RxDBMik2->setHassasiyet(Birim2Hassasiyeti, Birim2DisplayFormat);
    Kur->setEnabled(anamenu::Kayitli(QStringLiteral("TK_KurGosterF")));
    // Both radio groups stay disabled while the form is not shown: showEvent enables them and
    // kapanabilir disables them again.
    DBRadioKPBDVZ->setEnabled(false);
    DBRadioIS_TURU->setEnabled(false);
}

TK_StokHrF::~TK_StokHrF() {
    // The hooks capture this, so they are removed before any member goes away.
    kancalar(false);
    if (K_StokHrF == this) K_StokHrF = nullptr;
    // Deleting the grid by hand takes it out of its parent's child list, so Qt does not delete it
    // a second time.
    delete DBGrid1;
}

// ---- the data module's calls

void TK_StokHrF::kancalar(bool Bagla) {
    // Installs or removes the four functions through which the data module drives this form. They
    // are shared, so the last form to install them receives the calls, and removal sets all four
    // to null.
    stok::Formlar& fm = stok::formlar();
    if (!Bagla) {
        fm.HrOdakla = nullptr;
        fm.SHDovizObjAyar = fm.SHDepoObjAyar = nullptr;
        fm.Birim2Gorunur = nullptr;
        return;
    }
    fm.HrOdakla = [this](const QString& ad) {
        // The name TabSheet1 switches the page; another name is looked up among the child widgets
        // and gets the focus, and an unknown name is ignored.
        if (ad == QLatin1String("TabSheet1")) PageControl1->setCurrentWidget(TabSheet1);
        else if (auto* w = findChild<QWidget*>(ad)) TZtGenelCmp::SetFocus(w);
    };
    fm.SHDovizObjAyar = [this] { SHDovizObjAyar(); };
    fm.SHDepoObjAyar = [this] { SHDepoObjAyar(); };
    fm.Birim2Gorunur = [this](bool on) { birim2Goster(on); };
}

void TK_StokHrF::birim2Goster(bool On) {
    LabelBIRIM2->setVisible(On);
    DBTextBIRIM2->setVisible(On);
    RxDBMik2->setVisible(On);
}

// ---- conversions

void TK_StokHrF::Kuraktar() { stok::Kuraktar(); }
// Recalculates the amounts from the unit price, and does nothing unless a movement is being
// edited.
void TK_StokHrF::Kurlacarp() {
    // the typed price: the enabled price edit's value
    if (!duzenleniyor()) return;
    // The currency price counts only when the currency state is 1 and the record stores KPBDVZ as
    // 0; in all other cases the local price is the source.
    const bool doviz = stok::HrDovizDurumu() == 1 && s(hr(), "KPBDVZ") == QLatin1String("0");
    // On a visible form the edit's value is passed, since the field may not hold it yet; a hidden
    // form lets the function work from the record.
    if (isVisible()) stok::Kurlacarp((doviz ? RxDBDVZ : RxDBKPB)->Value());
    else stok::Kurlacarp();
}

void TK_StokHrF::RxDBMikChange(QObject* Sender) {
    auto* e = qobject_cast<TJvCalcEdit*>(Sender);
    // The quantity comes from the edit when the form is visible, otherwise from the field MIKTARI,
    // and is 0 when no dataset is open.
    const double m = e && isVisible() ? e->Value() : (hr().active() ? f(hr(), "MIKTARI").asFloat() : 0.0);
    stok::RxDBMikChange(m);
}

void TK_StokHrF::Miktar2Change() { stok::Miktar2Change(RxDBMik2->Value()); }

void TK_StokHrF::FiyatChange(bool) {
    // The parameter has no name because Kurlacarp works out for itself which price applies.
    // KurHesapSerbest switches the recalculation off while it is false.
    if (KurHesapSerbest) Kurlacarp();
}

// ---- switches

void TK_StokHrF::KpbDvzChange(bool Doviz) {
    // Currency needs both the general setting and the card's own DVZKUL. If either is off, only
    // the local price edit is enabled and the record stays as it is.
    const bool doviz = ayarBir("DVZKUL") && D_Stok->Stok_Ds.active() && bir(D_Stok->Stok_Ds, "DVZKUL");
    if (!doviz) {
        RxDBKPB->setEnabled(true);
        return;
    }
    // Written before the recalculation at the end, which reads KPBDVZ to choose the price edit.
    // True stores 0 and false stores 1.
    if (duzenleniyor()) f(hr(), "KPBDVZ").setValue(Doviz ? QStringLiteral("0") : QStringLiteral("1"));
    // One side is opened as the other is locked, so a price can be typed or picked in one money
    // only.
    RxDBKPB->setEnabled(!Doviz);
    BtnKPBListe->setEnabled(!Doviz);
    RxDBDVZ->setEnabled(Doviz);
    BtnDVZListe->setEnabled(Doviz);
    Kurlacarp();
}

void TK_StokHrF::dovizAyarla() {
    if (!duzenleniyor()) return;
    SHDovizObjAyar();
    if (!bir(hr(), "DVZKUL")) {
        // Without currency the movement cannot be posted to the currency account, so that flag is
        // cleared along with it.
        f(hr(), "DVZ_HSISLE").setValue(QStringLiteral("0"));
    } else {
        // The card's currency is taken over only on a visible form. It must be in the record
        // before Kuraktar fetches the rates, and the rates before Kurlacarp uses them.
        if (isVisible()) f(hr(), "DVZBRM").setValue(f(D_Stok->Stok_Ds, "DVZBRM").value());
        Kuraktar();
    }
    Kurlacarp();
}

void TK_StokHrF::DovizIslemiClick(bool On) {
    // The field is written first because dovizAyarla reads DVZKUL back from the record to choose
    // its branch.
    if (duzenleniyor()) f(hr(), "DVZKUL").setValue(On ? QStringLiteral("1") : QStringLiteral("0"));
    dovizAyarla();
}

void TK_StokHrF::DovizHesabaClick(bool On) {
    if (duzenleniyor()) f(hr(), "DVZ_HSISLE").setValue(On ? QStringLiteral("1") : QStringLiteral("0"));
    Kurlacarp();
}

void TK_StokHrF::DovizComboChange() {
    // Rates first, then amounts; the other way round the amounts would still rest on the former
    // currency's rates.
    Kuraktar();
    Kurlacarp();
}

void TK_StokHrF::DepoKullanClick(bool On) {
    if (duzenleniyor()) f(hr(), "DEPOKUL").setValue(On ? QStringLiteral("1") : QStringLiteral("0"));
    SHDepoObjAyar();
}

void TK_StokHrF::SHDovizObjAyar() {
    // Hidden forms are skipped; showEvent calls this method itself once the form is up.
    if (!isVisible()) return;
    // State 3 hides all currency controls and state 1 shows them all. With another value the check
    // box stays visible, so currency can still be switched on, but the price, total and rate
    // controls are hidden.
    const int d = stok::HrDovizDurumu();
    const bool doviz = d == 1 && hr().active() && s(hr(), "KPBDVZ") == QLatin1String("0");
    RxDBKPB->setEnabled(!doviz);
    BtnKPBListe->setEnabled(!doviz);
    RxDBDVZ->setEnabled(doviz);
    BtnDVZListe->setEnabled(doviz);
    DBCheckDVZKUL->setVisible(d != 3);
    LabelKartDoviz->setVisible(d != 3);
    // The result of the lookup is used without a null test, so the text must keep the name given
    // in the constructor.
    findChild<QWidget*>(QStringLiteral("DBTextSTOKDVZBRM"))->setVisible(d != 3);
    DBRadioKPBDVZ->setVisible(d == 1);
    GroupDovizFiyat->setVisible(d == 1);
    GroupDovizTutar->setVisible(d == 1);
    BitBtnKur->setVisible(d == 1);
    DovizKolonGizle(*DBGrid1);
}

void TK_StokHrF::SHDepoObjAyar() {
    if (!isVisible()) return;
    // Follows the currency pattern: 3 hides the check box and the grid column, and 1 also shows
    // the warehouse group.
    const int d = stok::HrDepoDurumu();
    DBCheckDEPOKUL->setVisible(d != 3);
    GroupDepo->setVisible(d == 1);
    TZtGenelCmp::GriddeAlanSakla(DBGrid1, QStringLiteral("DEPOADI"), d != 3);
}

// ---- show and close

void TK_StokHrF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // without the currency card no currency can be added from here
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QStringLiteral("BtnDovizKayit")))
        b->setEnabled(static_cast<bool>(doviz::formlar().DovizKarti));
    setWindowTitle(AnaPencereBasligi());
    StokHrFormAcik = true;
    FormZinciriKapat = false;
    // Installed before afterScroll is called further down, so that a handler that uses the hooks
    // finds them in place.
    kancalar(true);
    PageControl1->setCurrentWidget(TabSheet1);
    DBEditOZEL_KODU->setFocus();
    for (const char* n : {"LabelParaSimge1", "LabelParaSimge2"})
        findChild<QLabel*>(QString::fromLatin1(n))->setText(ayar("PARA_SIMGE"));
    if (!ayarBir("DVZKUL")) DovizKolonGizle(*DBGrid1);
    else ComboDovizAktar(*DBComboDOVIZ);
    if (ayarBir("DEPOKUL")) DepoComboYukle(*DBComboDEPO);
    // Coming from the stock card, the movement on hand is shown with both sources on. Otherwise
    // the sources are switched off and the card texts blanked until BulClick picks a card.
    if (StokKartAcik || StokHrkKarttan) {
        etkin(D_Stok->Stok_S, true);
        etkin(D_Stok->StokHr_S, true);
        // The second quantity is shown only when the card has a conversion factor above 0; an
        // empty or closed card hides it.
        birim2Goster(D_Stok->Stok_Ds.active() && f(D_Stok->Stok_Ds, "BIRIM_CARPAN").asFloat() > 0);
        // The dataset may already stand on its row, so its scroll handler is called by hand to
        // bring the form into line.
        if (hr().active() && hr().afterScroll) hr().afterScroll(hr());
    } else {
        etkin(D_Stok->Stok_S, false);
        etkin(D_Stok->StokHr_S, false);
        StokBilgiTemizle();
    }
    SHDovizObjAyar();
    SHDepoObjAyar();
    DBRadioKPBDVZ->setEnabled(true);
    DBRadioIS_TURU->setEnabled(true);
    // An empty setting leaves the action's shortcut as it is.
    if (const QString k = ayar("UCSIFIR_HOTKEY"); !k.isEmpty()) UcSifir->setShortcut(QKeySequence(k));
    // The stepping buttons need both the open movement report and SiraliErisim. The constructor
    // and kapanabilir set that flag to false, so it has to be set again before each show.
    PanelSrErisim->setVisible(StokHarRapAcik && SiraliErisim);
    // without the card right the card stays closed, its key too
    StokKarti->setEnabled(anamenu::ModulYetkisi("STOK_GOR"));
}

bool TK_StokHrF::kapanabilir() {
    // A refusal returns before anything is changed, so the form stays fully usable.
    if (!KayitKapanisi(hr())) return false;
    DBRadioKPBDVZ->setEnabled(false);
    DBRadioIS_TURU->setEnabled(false);
    StokHrFormAcik = false;
    hr().close();
    // The sources belong to the data module, and showEvent may have switched them off; they are
    // switched on again so that the next user does not find them dead.
    etkin(D_Stok->Stok_S, true);
    etkin(D_Stok->StokHr_S, true);
    SiraliErisim = false;
    StokHrkKarttan = false;
    kancalar(false);
    return true;
}

void TK_StokHrF::StokBilgiTemizle() {
    // Empties the displayed texts only; the card record is not touched.
    for (TsDBText* t : kartAlanlari_) t->clear();
}

// ---- actions

void TK_StokHrF::BulClick() {
    // A movement still being edited has to be finished first, because the append below starts a
    // new one.
    if (duzenleniyor()) {
        stokform::Uyari(U("Lütfen stok hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (!StokAraSec(this)) return;
    // The sources go on before the append, so the bound controls follow the new movement.
    etkin(D_Stok->Stok_S, true);
    etkin(D_Stok->StokHr_S, true);
    SHDovizObjAyar();
    hr().append();
    // The factor is read from the new movement, whereas showEvent reads it from the card.
    birim2Goster(f(hr(), "BIRIM_CARPAN").asFloat() > 0);
}

void TK_StokHrF::CariBulClick() {
    // The enabled source serves as the sign that a card has been chosen, as showEvent turns it off
    // when the form opens without one.
    if (!D_Stok->StokHr_S.enabled) {
        stokform::Uyari(U("Öncelikle stok kartı seçmelisiniz."), "Dikkat");
        return;
    }
    if (!D_Cari) return;
    QWidget* f0 = nullptr;
    FormAc(ZtFormClassOf<TA_CariAraF>(), f0);
    // The search form leaves its choice in a global, where -1 means that nothing was picked.
    if (SecilenCariBlKodu == -1) return;
    TZtAdQuery& cari = D_Cari->Cari_Ds;
    hrYukle(QStringLiteral("CARI"), "BLCRKODU", cari, qint64(SecilenCariBlKodu));
    if (!hr().editing()) hr().edit();
    // Two of the three values change their field name on the way: UNVANI becomes CR_TICUNVANI and
    // OZEL_KOD becomes CROZELKODU.
    f(hr(), "CARIKODU").setValue(f(cari, "CARIKODU").value());
    f(hr(), "CR_TICUNVANI").setValue(f(cari, "UNVANI").value());
    f(hr(), "CROZELKODU").setValue(f(cari, "OZEL_KOD").value());
}

void TK_StokHrF::FiyatListesi(bool Doviz) {
    if (!hr().active() || !D_Stok->Stok_Ds.active()) return;
    int secilen = 0;
    {
        TK_StFiyatF fiyat(this);
        // Index 1 is "Çıkış", so 1 asks for the list of outgoing movements and 0 for incoming
        // ones, also when no direction is selected.
        const int gircik = DBRadioIS_TURU->ItemIndex() == 1 ? 1 : 0;
        if (Doviz) fiyat.DataSetAyarlaDVZ(gircik, DBComboDOVIZ->currentText());
        else fiyat.DataSetAyarlaKPB(gircik);
        fiyat.exec();
        // A chosen price of 0 counts as no choice. The answer is kept in a variable outside the
        // block, so the dialog is already destroyed when the focus moves and the record changes.
        secilen = SecilenFiyat != 0;
    }
    if (!secilen) return;
    TJvDBCalcEdit* e = Doviz ? RxDBDVZ : RxDBKPB;
    e->setFocus();
    if (!hr().editing()) hr().edit();
    f(hr(), Doviz ? "DOVIZ_FIYAT" : "KPB_FIYAT").setValue(SecilenFiyat);
    // The price is passed along explicitly, so the calculation does not depend on the edit having
    // caught up with the field.
    stok::Kurlacarp(SecilenFiyat);
}

void TK_StokHrF::KurClick() {
    // Ctrl+K works without the button, so its visibility is tested here to keep the rates closed
    // to movements without currency.
    if (!BitBtnKur->isVisible() || !anamenu::Kayitli(QStringLiteral("TK_KurGosterF"))) return;
    KurGoster(D_Stok->StokHr_S, [this] { Kuraktar(); });
    Kurlacarp();
}

void TK_StokHrF::StokKartiClick() {
    if (duzenleniyor()) {
        stokform::Uyari(U("Lütfen stok hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    TZtAdQuery& k = D_Stok->Stok_Ds;
    // The card's key is remembered, so that the end of the method can tell whether the user came
    // back with another card.
    const QVariant eski = k.active() && !k.isEmpty() ? f(k, "BLSTKODU").value() : QVariant();
    // If the card form is already open, this form only records the target and closes, instead of
    // opening the card a second time.
    if (StokKartAcik) {
        FormZinciriKapat = true;
        StokFormHedef = 21;
        close();
        return;
    }
    StokFormHedef = 22;
    etkin(D_Stok->Stok_S, true);
    etkin(D_Stok->StokHr_S, true);
    StokKartiGoster(false);
    // StokFormHedef was set to 22 before the card was shown. Another value together with
    // FormZinciriKapat means the user asked to go elsewhere, so this form closes as well.
    if (StokFormHedef != 22 && FormZinciriKapat) {
        close();
        return;
    }
    if (!hr().active()) return;
    FormZinciriKapat = false;
    PageControl1->setCurrentWidget(TabSheet1);
    if (!bir(hr(), "FATURA_STOK")) DBEditEVRAK_NO->setFocus();
    SHDovizObjAyar();
    // The question stands first in the condition, so it is asked even when no card is open; values
    // are copied only after a yes and with a card row present.
    if (evet(tr_("Yeni değerler aktarılsın mı?")) && k.active() && !k.isEmpty()) {
        if (!hr().editing()) hr().edit();
        for (const char* n : {"STOKKODU", "CINSI", "BIRIMI", "GRUP_ADI", "ALTGRUP", "DVZBRM", "UYARI", "MIN_STOK",
                              "MAX_STOK", "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE"})
            f(hr(), n).setValue(f(k, n).value());
        // These two fields are named differently on the card, so they cannot join the loop above,
        // which copies between equal names.
        f(hr(), "SIP_MIN").setValue(f(k, "SIP_MIN_ADET").value());
        f(hr(), "SIP_MAX").setValue(f(k, "SIP_EKLE_ADET").value());
    }
    const QVariant simdi = k.active() && !k.isEmpty() ? f(k, "BLSTKODU").value() : QVariant();
    // With card 12 before and after, the stepping panel stays as it was; coming back with card 15
    // hides it.
    if (simdi != eski) PanelSrErisim->setVisible(false);
}

void TK_StokHrF::SiraliErisimClick(int Yon) {
    if (!StokHarRapAcik) return;
    TZtAdQuery& l = D_Stok->StokHr_Ara_Ds;
    if (!l.active()) return;
    // Direction 0 goes to the first row, 1 to the previous, 2 to the next and 3 to the last. A
    // list already at its start or end only shows a message, and the loaded movement stays.
    if (Yon <= 1) {
        if (l.bof()) {
            stokform::Uyari(U("Şu an ilk kayıttasınız..."), "Bilgi");
            return;
        }
        if (Yon == 0) l.first();
        else l.prior();
    } else {
        if (l.eof()) {
            stokform::Uyari(U("Şu an son kayıttasınız..."), "Bilgi");
            return;
        }
        if (Yon == 3) l.last();
        else l.next();
    }
    // The report list supplies only the key; the full movement is then read into the dataset that
    // the form's controls are bound to.
    hrYukle(QStringLiteral("STOKHR"), "BLSHKODU", D_Stok->StokHr_Ds, f(l, "BLSHKODU").value().toLongLong());
}
