/*
 * Edits the expense and income rows of the trip current in D_Nakliye->Sevk_Ds, with a list of them
 * and totals per currency. The first showEvent loads the rows and fills the combos; kapanabilir
 * closes the rows and lets the next show load again. Field changes come back through Izleyici to
 * alanDegisti, which either adjusts the currency controls (DovizObjAyar) or converts between home
 * and foreign amount (KurlaCarp). Since a conversion writes the very fields being watched, the
 * flag NakHarKurlaCarpSerbest blocks it from starting itself again. AlttoplamHesapla rebuilds the
 * totals from the database, so it sees posted rows only.
 */
#include "service/nakliye/forms/K_NakHarcamaU.h"

#include "accessories/ZTOzelAlan.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/FinansKur.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"
#include "service/nakliye/forms/SevkListeOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtGridRow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

// True while a change of an amount may start a conversion. Serbest switches it off for as long as
// KurlaCarp or KurAktar write fields themselves.
bool NakHarKurlaCarpSerbest = true;

namespace {

constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

db::DataSet& h() { return D_Nakliye->NakHarcama_Ds; }
// Both tests check D_Nakliye before h() dereferences it; h() itself does not, so call it directly
// only where the data module is known to exist.
bool duzenleniyor() { return D_Nakliye && h().active() && h().editing(); }
// A row being edited counts even if the set reports empty, which covers the first row of a trip
// while it is still being entered.
bool satirVar() { return D_Nakliye && h().active() && (h().editing() || !h().isEmpty()); }
bool bir(const char* Alan) { return Metin(h(), Alan) == QLatin1String("1"); }
double deger(const char* Alan) { return F(h(), Alan).asFloat(); }
void yaz(const char* Alan, const QVariant& v) { F(h(), Alan).setValue(v); }

// Number of decimals from a setting; text that is not a number, including an empty one, gives 2.
int ondalik(const char* Ayar) {
    bool ok = false;
    const int d = finans::Ayar(Ayar).toInt(&ok);
    return ok ? d : 2;
}
double yuvarla(double v, const char* Ayar) { return double(SayiYuvarla(v, ondalik(Ayar), sydOtomatik)); }

// The pending value of a bound control reaches its field now.
void kontrolYaz(TZtDBKontrol* k) {
    // A click handler can run before the control has passed its value on, and the code after it
    // reads the field, so the value is pushed down first.
    if (k->FDataLink.isModified()) k->FDataLink.updateRecord();
}

// The destructor reopens conversion even when a write throws. It sets the flag to true rather than
// restoring the earlier value, so two of these must not be nested: the inner one would lift the
// block of the outer.
struct Serbest {
    Serbest() { NakHarKurlaCarpSerbest = false; }
    ~Serbest() { NakHarKurlaCarpSerbest = true; }
};

} // namespace

// Hears every field change of the row shown.
struct TK_NakHarcamaF::Izleyici : db::DataLink {
    // An empty name passed to alanDegisti means that the whole row may have changed, as after a
    // scroll or a reload.
    explicit Izleyici(TK_NakHarcamaF& F) : f(F) {}
    TK_NakHarcamaF& f;
    void recordChanged(db::Field* a) override { f.alanDegisti(a ? a->name() : QString()); }
    void dataSetChanged() override { f.alanDegisti({}); }
    void dataSetScrolled() override { f.alanDegisti({}); }
};

// Builds the widgets and binds them to the shared source NakHarcama_S, but loads no rows; that
// waits for showEvent, when the current trip is known.
TK_NakHarcamaF::TK_NakHarcamaF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_NakHarcamaF"));
    resize(820, 600);
    Alt_T.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 4);
    Alt_T.addField(QStringLiteral("GIDER"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("GELIR"), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("COUNT"), db::FieldType::Integer);
    Alt_T.addField(QStringLiteral("DVZBRM_STR"), db::FieldType::String, 20, db::FieldKind::Calculated);
    Alt_T.addField(QStringLiteral("BAKIYE"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    Alt_T.addField(QStringLiteral("BTR"), db::FieldType::String, 10, db::FieldKind::Calculated);
    Alt_T.onCalcFields = [](db::DataSet& d) {
        const QString s = Metin(d, "DVZBRM");
        // An empty currency stands for the home currency and is shown with its configured symbol.
        F(d, "DVZBRM_STR").setValue(s.isEmpty() ? finans::Ayar("PARA_SIMGE") : s);
        const double gelir = F(d, "GELIR").asFloat(), gider = F(d, "GIDER").asFloat();
        // The balance is shown without a sign, and BTR tells the side. Income 300 and expense 450
        // give 150 here.
        F(d, "BAKIYE").setValue(std::fabs(gelir - gider));
        const int ond = ondalik("PRBRHASSAS");
        F(d, "BTR").setValue(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(gelir, gider, ond, T("Borç"), T("Alacak"))
                                      : QString());
    };

    // The source belongs to the data module and outlives the form, so the link added at the end of
    // the constructor has to be taken off again in the destructor.
    db::DataSource* s = &D_Nakliye->NakHarcama_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Yazdir = adli(new QToolButton(arac), "Yazdir");
    Yazdir->setText(T("Yazdır"));
    Yazdir->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(Yazdir);
    const char* const ogeler[] = {"Yazdır", "Önizleme", "Listeden Seç", "Ayarlar"};
    // Four entries but three modes: "Listeden Seç" and "Ayarlar" both arrive as 2.
    for (int i = 0; i < 4; ++i)
        connect(menu->addAction(T(ogeler[i])), &QAction::triggered, this, sinirda([this, i] { Yazdir1(std::min(i, 2)); }));
    Yazdir->setMenu(menu);
    arac->addWidget(Yazdir);
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Sevk Güzergah Detay ve Harcamaları");
    ana->addWidget(ZTFormHeader1);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Genel Bilgiler");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Özel Tanımlar");
    TabSheet3 = SayfaEkle(PageControl1, "TabSheet3", "Güzergah Detay Listesi");
    auto* g = new QGridLayout(TabSheet1);
    // Object names are built from the field, for example DBEditEVRAK_NO. The temporary byte array
    // lives until the full expression ends, so constData() stays valid during the call.
    const auto edit = [this, s](const char* Alan) {
        return bagla(new TsDBEdit(TabSheet1), QByteArray("DBEdit").append(Alan).constData(), s, Alan);
    };
    const auto sayi = [this, s](const char* Alan) {
        return bagla(new TJvDBCalcEdit(TabSheet1), QByteArray("Rx").append(Alan).constData(), s, Alan);
    };
    DBEditEVRAK_NO = edit("EVRAK_NO");
    DBEditOZELKOD1 = edit("OZELKOD1");
    DBEditOZELKOD2 = edit("OZELKOD2");
    DBDateEditTARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateEditTARIHI", s, "TARIHI");
    DBTimeEditSAATI = bagla(new TZtDBTimeEdit(TabSheet1), "DBTimeEditSAATI", s, "SAATI");
    DBRadioTUTAR_TURU = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioTUTAR_TURU", s, "TUTAR_TURU");
    // Values and items pair up by position: "1" is Gider and "0" is Gelir. The totals query and
    // the row colours depend on the same codes.
    DBRadioTUTAR_TURU->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioTUTAR_TURU->SetItems({T("Gider"), T("Gelir")});
    RxTUTAR = sayi("TUTAR");
    RxAKTIF_KM = sayi("AKTIF_KM");
    DBComboGURUBU = bagla(new TsDBComboBox(TabSheet1), "DBComboGURUBU", s, "GURUBU");
    DBComboGURUBU->setEditable(true);
    RxALINAN_YAKIT = sayi("ALINAN_YAKIT");
    RxALINAN_YAKIT->SetDisplayFormat(QStringLiteral(",0.###"));
    DBEditDURAK_YERI = edit("DURAK_YERI");
    DBEditHARCAMA_ADI = edit("HARCAMA_ADI");
    DBEditACIKLAMA1 = edit("ACIKLAMA1");
    DBEditACIKLAMA2 = edit("ACIKLAMA2");
    int r = 0;
    // Each call takes the next grid line. The counter r is captured by reference, and its final
    // value is later the row span of the currency and cash desk column.
    const auto satir = [&](const char* Baslik, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(T(Baslik), TabSheet1), r, 0);
        g->addWidget(a, r, 1);
        if (b) g->addWidget(b, r, 2);
        ++r;
    };
    satir("Evrak No", DBEditEVRAK_NO);
    satir("Özel Kod-1", DBEditOZELKOD1);
    satir("Özel Kod-2", DBEditOZELKOD2);
    satir("Tarih - Saat", DBDateEditTARIHI, DBTimeEditSAATI);
    satir("İşlem Türü", DBRadioTUTAR_TURU);
    satir("İşlem Tutarı", RxTUTAR);
    satir("Aktif Km", RxAKTIF_KM);
    satir("Grubu", DBComboGURUBU);
    satir("Alınan Yakıt (lt)", RxALINAN_YAKIT);
    satir("Duraklama Yeri", DBEditDURAK_YERI);
    satir("Detay / Harcama Adı", DBEditHARCAMA_ADI);
    satir("Açıklama-1", DBEditACIKLAMA1);
    satir("Açıklama-2", DBEditACIKLAMA2);

    // currency and cash desk
    auto* sag = new QVBoxLayout;
    DBCheckDVZKUL = bagla(new TsDBCheckBox(TabSheet1), "DBCheckDVZKUL", s, "DVZKUL");
    DBCheckDVZKUL->setText(T("Döviz işlemi"));
    DBCheckDVZKUL->ValueChecked = QStringLiteral("1");
    DBCheckDVZKUL->ValueUnchecked = QStringLiteral("0");
    sag->addWidget(DBCheckDVZKUL);
    DBRadioKPBDVZ = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioKPBDVZ", s, "KPBDVZ");
    // "1" means the home amount is entered and the foreign one follows; "0" is the reverse.
    // DovizObjAyar and KurlaCarp both go by this.
    DBRadioKPBDVZ->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioKPBDVZ->SetItems({T("KPB"), T("Döviz")});
    DBRadioKPBDVZ->setToolTip(T("İşlemin Döviz mi Kendi para Biriminiz mi  olduğunu belirleyiniz."));
    sag->addWidget(DBRadioKPBDVZ);
    GroupDOVIZ = adli(new QGroupBox(TabSheet1), "GroupDOVIZ");
    auto* dl = new QGridLayout(GroupDOVIZ);
    // Not bound to the data: the activated handler writes DVZBRM, and DovizObjAyar sets the
    // selection from the field.
    ComboDVZBRM = adli(new QComboBox(GroupDOVIZ), "ComboDVZBRM");
    RxDVZ_TUTAR = bagla(new TJvDBCalcEdit(GroupDOVIZ), "RxDVZ_TUTAR", s, "DVZ_TUTAR");
    SpeedKur = adli(new QToolButton(GroupDOVIZ), "SpeedKur");
    SpeedKur->setText(T("Kurlar"));
    SpeedKur->setToolTip(T("Cari hareket için geçerli döviz kurları"));
    SpeedDovizKayit = adli(new QToolButton(GroupDOVIZ), "SpeedDovizKayit");
    SpeedDovizKayit->setText(T("Döviz Birim Kayıt"));
    dl->addWidget(new QLabel(T("Döviz Birimi"), GroupDOVIZ), 0, 0);
    dl->addWidget(ComboDVZBRM, 0, 1);
    dl->addWidget(SpeedKur, 0, 2);
    dl->addWidget(SpeedDovizKayit, 0, 3);
    dl->addWidget(new QLabel(T("Döviz Tutarı"), GroupDOVIZ), 1, 0);
    dl->addWidget(RxDVZ_TUTAR, 1, 1, 1, 3);
    sag->addWidget(GroupDOVIZ);
    GroupKASA = adli(new QGroupBox(T(" Kasa Seçimi "), TabSheet1), "GroupKASA");
    auto* kl = new QHBoxLayout(GroupKASA);
    DBComboKASA = bagla(new TsDBComboBox(GroupKASA), "DBComboKASA", s, "KASA_ADI");
    DBComboKASA->setToolTip(T("Kasaya hareket kaydı için kasa seçimi yapınız") + QLatin1Char('\n') +
                            T("Kasa bağlantısını kaldırmak için Delete tuşuna basınız"));
    DBComboKASA->installEventFilter(this);
    SpeedKasaKayit = adli(new QToolButton(GroupKASA), "SpeedKasaKayit");
    SpeedKasaKayit->setText(T("Kasa Kart Kaydı"));
    kl->addWidget(DBComboKASA, 1);
    kl->addWidget(SpeedKasaKayit);
    sag->addWidget(GroupKASA);
    sag->addStretch(1);
    g->addLayout(sag, 0, 3, r, 1);

    ZTOzelAlan1 = adli(new TZTOzelAlan(TabSheet2), "ZTOzelAlan1");
    (new QVBoxLayout(TabSheet2))->addWidget(ZTOzelAlan1);

    auto* liste = new QVBoxLayout(TabSheet3);
    auto* bol = new QSplitter(Qt::Vertical, TabSheet3);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(bol), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    // The list shares the card's source, so moving in the grid also changes the row shown on the
    // first tab.
    ZTRXDBGrid1->SetDataSource(s);
    QList<std::pair<QString, QString>> kolonlar;
    for (auto [a, b] : {std::pair{"TARIHI", "Tarih"}, std::pair{"SAATI", "Saati"}, std::pair{"GURUBU", "Gurubu"},
                        std::pair{"DURAK_YERI", "Durak Yeri"}, std::pair{"HARCAMA_ADI", "Harcama Adı"},
                        std::pair{"TUTAR", "Tutarı"}, std::pair{"DVZ_TUTAR", "Döviz Tutarı"},
                        std::pair{"DVZBRM", "Doviz"}, std::pair{"TUTAR_TURU_STR", "Tutar Türü"},
                        std::pair{"AKTIF_KM", "Aktif Km"}, std::pair{"EVRAK_NO", "Evrak No"},
                        std::pair{"OZELKOD1", "Özel Kod-1"}, std::pair{"OZELKOD2", "Özel Kod-2"}})
        kolonlar.append({QString::fromLatin1(a), T(b)});
    ZTRXDBGrid1->SetColumns(kolonlar);
    for (const char* a : {"DVZ_TUTAR", "DVZBRM"}) ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    // The colour comes from the row being painted, not from the current record, which stays the
    // same while the grid draws all its lines. Selected cells keep their own colours.
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& gr, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;
        const std::optional<TZtGridRow> satir = TZtGridRow::Painted(gr);
        if (!satir) return;
        p.Background = ztcolor::fromQColor(satir->AsString("TUTAR_TURU") == QLatin1String("1") ? QColor(0xF2, 0xF5, 0xB4)
                                                                                              : QColor(0xAE, 0xFF, 0xD7));
    };
    ZTRXDBGrid2 = adli(new TZTRXDBGrid(bol), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    ZTRXDBGrid2->SetColumns({{QStringLiteral("DVZBRM_STR"), T("Para Birimi")},
                             {QStringLiteral("GELIR"), T("Gelir Toplamlari")},
                             {QStringLiteral("GIDER"), T("Gider Toplamlari")},
                             {QStringLiteral("BAKIYE"), T("Bakiye")},
                             {QStringLiteral("BTR"), T("B / A / S")},
                             {QStringLiteral("COUNT"), T("Kayit Sayisi")}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("DVZBRM_STR")).TitleFontColor = kOlive;
    bol->addWidget(ZTRXDBGrid1);
    bol->addWidget(ZTRXDBGrid2);
    bol->setStretchFactor(0, 3);
    bol->setStretchFactor(1, 1);
    liste->addWidget(bol);
    ana->addWidget(PageControl1, 1);

    auto* alt = new QHBoxLayout;
    ZtWinButtonKayitSayisi = KartDugmesi(this, "ZtWinButtonKayitSayisi", "Kayıt Sayısı ?");
    alt->addStretch(1);
    alt->addWidget(ZtWinButtonKayitSayisi);
    ana->addLayout(alt);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    StatusPanel1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    StatusPanel3 = adli(new QLabel(T("Toplam Harcanan Km"), StatusBar1), "StatusPanel3");
    StatusPanel4 = adli(new QLabel(StatusBar1), "StatusPanel4");
    StatusBar1->addWidget(StatusPanel1, 1);
    StatusBar1->addWidget(StatusPanel3);
    StatusBar1->addWidget(StatusPanel4);
    ana->addWidget(StatusBar1);

    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] {
                StatusPanel1->setText(QString::number(h().active() ? h().recordCount() : 0));
            }));
    // The signal comes only from a choice by the user, not from setCurrentIndex in DovizObjAyar,
    // so the two do not trigger each other. The rates for the new currency must be in the row
    // before KurlaCarp converts with them.
    connect(ComboDVZBRM, &QComboBox::activated, this, sinirda([this] {
                if (duzenleniyor()) yaz("DVZBRM", ComboDVZBRM->currentText());
                KurAktar();
                KurlaCarp();
            }));
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, sinirda([this] {
                kontrolYaz(DBCheckDVZKUL);
                if (duzenleniyor()) {
                    yaz("DVZKUL", DBCheckDVZKUL->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
                    // Ticking the box starts with the first currency of the list and its rates, so
                    // that the conversion below has something to work with. After unticking,
                    // KurlaCarp clears the currency fields instead.
                    if (DBCheckDVZKUL->isChecked() && ComboDVZBRM->count() > 0) {
                        yaz("DVZBRM", ComboDVZBRM->itemText(0));
                        KurAktar();
                    }
                }
                DovizObjAyar();
                if (duzenleniyor()) KurlaCarp();
            }));
    // The control's value has to reach KPBDVZ first, because both calls below decide from that
    // field which amount leads.
    connect(DBRadioKPBDVZ, &TsDBRadioGroup::Secildi, this, sinirda([this] {
                kontrolYaz(DBRadioKPBDVZ);
                DovizObjAyar();
                KurlaCarp();
            }));
    connect(SpeedKur, &QToolButton::clicked, this, sinirda([this] {
                if (!satirVar()) return;
                KurGoster(D_Nakliye->NakHarcama_S, [] {});
                KurlaCarp();
            }));
    // Rebuilding the list loses the selection, so DovizObjAyar picks the row's currency again at
    // the end.
    connect(SpeedDovizKayit, &QToolButton::clicked, this, sinirda([this] {
                DvizSabitleri1Click();
                ComboDVZBRM->clear();
                if (DovizKullan()) ComboDovizAktar(*ComboDVZBRM);
                DovizObjAyar();
            }));
    connect(SpeedKasaKayit, &QToolButton::clicked, this, sinirda([this] {
                anamenu::FormuAc(QStringLiteral("TK_KasaF"));
                ComboKasaAktar(*DBComboKASA);
                // Refilling the combo can change the text it shows; the reset brings it back to
                // the value of the field.
                DBComboKASA->FDataLink.reset();
            }));

    KartKisayollari(this, D_Nakliye->NakHarcama_Ds);
    const QList<QWidget*> metinler{DBEditEVRAK_NO,    DBEditOZELKOD1,  DBEditOZELKOD2, DBEditDURAK_YERI,
                                   DBEditHARCAMA_ADI, DBEditACIKLAMA1, DBEditACIKLAMA2};
    tusfiltre::GenelFiltre(this, metinler);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Attached after the controls exist, because alanDegisti works on them. Until the first show
    // it returns at once anyway.
    izleyici_ = std::make_unique<Izleyici>(*this);
    s->addLink(izleyici_.get());
    K_NakHarcamaF = this;
}

TK_NakHarcamaF::~TK_NakHarcamaF() {
    // Cleared only if it still points here, since a later card may have taken the pointer over.
    if (K_NakHarcamaF == this) K_NakHarcamaF = nullptr;
    // At shutdown the data module may already be gone, and its source with it.
    if (D_Nakliye) D_Nakliye->NakHarcama_S.removeLink(izleyici_.get());
}

void TK_NakHarcamaF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Qt sends a show event each time the card becomes visible again, for instance after being
    // minimised. Loading then would throw away the user's place and pending edits, so it runs once
    // until kapanabilir resets the mark.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    K_NakHarcamaF = this;
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &D_Nakliye->NakHarcama_S, QStringLiteral("NAK_HARCAMA"),
                          QStringLiteral("NAKHARCAMA"));
    if (TsBitBtnZT* b = ZTOzelAlan1->ZtWinButton()) b->setText(T("Ayar"));
    TZtAdQuery& sevk = D_Nakliye->Sevk_Ds;
    // Without a current trip the key is -1, so the card opens with no trip's rows instead of
    // failing.
    const double kod = sevk.active() && !sevk.isEmpty() ? finans::Kod(sevk, "BLNK_SVKODU") : -1;
    finans::Ac(D_Nakliye->NakHarcama_Ds, QStringLiteral("SELECT * FROM NAK_HARCAMA WHERE BLNK_SVKODU=:P1"), {kod});
    for (const char* a : {"GELIR", "GIDER", "BAKIYE"}) Alt_T.fieldByName(QLatin1String(a)).displayFormat = KpbDisplayFormat;
    RxTUTAR->SetDecimalPlaces(KpbHassasiyeti);
    RxTUTAR->SetDisplayFormat(KpbDisplayFormat);
    RxDVZ_TUTAR->SetDecimalPlaces(DvzHassasiyeti);
    RxDVZ_TUTAR->SetDisplayFormat(DvzDisplayFormat);
    ComboDVZBRM->clear();
    if (!Alt_T.active()) Alt_T.open();
    // Without foreign currency the combo stays empty and the currency columns are hidden in both
    // grids.
    if (DovizKullan()) {
        ComboDovizAktar(*ComboDVZBRM);
    } else {
        DovizKolonGizle(*ZTRXDBGrid1);
        DovizKolonGizle(*ZTRXDBGrid2);
    }
    // Filling an empty QComboBox selects its first item, so the currency combo is set back to the
    // row's own currency here.
    DovizObjAyar();
    PageControl1->setCurrentWidget(TabSheet1);
    DBEditEVRAK_NO->setFocus();
    AlttoplamHesapla();
    QStringList gruplar;
    anaf::NakHarComboGrup(gruplar);
    gruplar.sort();
    DBComboGURUBU->clear();
    DBComboGURUBU->addItems(gruplar);
    ComboKasaAktar(*DBComboKASA);
    // The same automatic selection hits the two bound combos while their lists are filled, so both
    // are reset to their fields once the lists are complete.
    DBComboGURUBU->FDataLink.reset();
    DBComboKASA->FDataLink.reset();
}

// Row changes and the currency fields only affect what is visible and enabled. The two amounts
// start a conversion, except while KurlaCarp or KurAktar is writing them.
void TK_NakHarcamaF::alanDegisti(const QString& Alan) {
    if (!gosterildi_ || !D_Nakliye) return;
    if (Alan.isEmpty() || Alan == QLatin1String("DVZKUL") || Alan == QLatin1String("KPBDVZ") ||
        Alan == QLatin1String("DVZBRM")) {
        DovizObjAyar();
    } else if ((Alan == QLatin1String("TUTAR") || Alan == QLatin1String("DVZ_TUTAR")) && NakHarKurlaCarpSerbest) {
        KurlaCarp();
    }
}

// Clears and refills the status line and Alt_T for the current trip, so it can be called again
// after each change. It borrows the shared query Genel_Q and closes it after each of its two
// statements.
void TK_NakHarcamaF::AlttoplamHesapla() {
    if (!D_Nakliye) return;
    TZtAdQuery& sevk = D_Nakliye->Sevk_Ds;
    const double k = sevk.active() && !sevk.isEmpty() ? finans::Kod(sevk, "BLNK_SVKODU") : -1;
    TZtAdQuery& q = D_Nakliye->Genel_Q;
    finans::Ac(q, QStringLiteral("SELECT COUNT(BLHARKODU), MIN(AKTIF_KM), MAX(AKTIF_KM) FROM NAK_HARCAMA WHERE BLNK_SVKODU=:P1"),
               {k});
    StatusPanel1->setText(QString::number(q.field(0).asInteger()));
    // Distance from the lowest to the highest reading: 12000 and 12450 give 450, and a single
    // reading gives 0.
    const double km = q.field(2).asFloat() - q.field(1).asFloat();
    StatusPanel4->setText(db::formatFloat(QStringLiteral(",0.##"), km));
    q.close();
    if (!Alt_T.active()) Alt_T.open();
    Alt_T.emptyDataSet();
    const bool dovizli = DovizKullan();
    // With foreign currency there is one result row per DVZBRM. GIDER and GELIR are the home sums
    // over rows whose DVZBRM is NULL, and they repeat in every group; DVZ_GIDER and DVZ_GELIR
    // belong to the group's own currency. In the NULL group the comparison with N0.DVZBRM never
    // holds, so its DVZ sums are NULL. Without foreign currency one ungrouped row sums TUTAR over
    // all rows of the trip.
    if (dovizli)
        finans::Ac(q, QStringLiteral("SELECT COUNT(BLHARKODU), "
                                     "(SELECT SUM(N1.TUTAR) FROM NAK_HARCAMA N1 WHERE N1.TUTAR_TURU='1' AND N1.DVZBRM IS NULL "
                                     "AND N1.BLNK_SVKODU=:P1) AS GIDER, "
                                     "(SELECT SUM(N2.TUTAR) FROM NAK_HARCAMA N2 WHERE N2.TUTAR_TURU='0' AND N2.DVZBRM IS NULL "
                                     "AND N2.BLNK_SVKODU=:P2) AS GELIR, DVZBRM, "
                                     "(SELECT SUM(N3.DVZ_TUTAR) FROM NAK_HARCAMA N3 WHERE N3.TUTAR_TURU='1' "
                                     "AND N3.DVZBRM=N0.DVZBRM AND N3.BLNK_SVKODU=:P3) AS DVZ_GIDER, "
                                     "(SELECT SUM(N4.DVZ_TUTAR) FROM NAK_HARCAMA N4 WHERE N4.TUTAR_TURU='0' "
                                     "AND N4.DVZBRM=N0.DVZBRM AND N4.BLNK_SVKODU=:P4) AS DVZ_GELIR "
                                     "FROM NAK_HARCAMA N0 WHERE BLNK_SVKODU=:P5 GROUP BY DVZBRM"),
                   {k, k, k, k, k});
    else
        finans::Ac(q, QStringLiteral("SELECT COUNT(BLHARKODU), "
                                     "(SELECT SUM(N1.TUTAR) FROM NAK_HARCAMA N1 WHERE N1.TUTAR_TURU='1' "
                                     "AND N1.BLNK_SVKODU=:P1) AS GIDER, "
                                     "(SELECT SUM(N2.TUTAR) FROM NAK_HARCAMA N2 WHERE N2.TUTAR_TURU='0' "
                                     "AND N2.BLNK_SVKODU=:P2) AS GELIR "
                                     "FROM NAK_HARCAMA N0 WHERE BLNK_SVKODU=:P3"),
                   {k, k, k});
    for (q.first(); !q.eof(); q.next()) {
        // A grouped result gives each currency its own line. The ungrouped one goes into a single
        // line, which exists even for a trip without rows, because an aggregate without GROUP BY
        // always returns one row.
        if (dovizli || Alt_T.isEmpty()) Alt_T.append();
        else Alt_T.edit();
        const QString simge = dovizli ? Metin(q, "DVZBRM") : QString();
        F(Alt_T, "COUNT").setValue(F(Alt_T, "COUNT").asInteger() + q.field(0).asInteger());
        // The empty currency reads the home columns and a named one reads the DVZ columns. Reading
        // GIDER for a named currency would count the home amounts once more in each group.
        if (simge.isEmpty()) {
            F(Alt_T, "DVZBRM").setValue(finans::Ayar("PARA_SIMGE"));
            F(Alt_T, "GIDER").setValue(F(Alt_T, "GIDER").asFloat() + F(q, "GIDER").asFloat());
            F(Alt_T, "GELIR").setValue(F(Alt_T, "GELIR").asFloat() + F(q, "GELIR").asFloat());
        } else {
            F(Alt_T, "DVZBRM").setValue(simge);
            F(Alt_T, "GIDER").setValue(F(Alt_T, "GIDER").asFloat() + F(q, "DVZ_GIDER").asFloat());
            F(Alt_T, "GELIR").setValue(F(Alt_T, "GELIR").asFloat() + F(q, "DVZ_GELIR").asFloat());
        }
        Alt_T.post();
    }
    q.close();
    Alt_T.first();
}

QString TK_NakHarcamaF::KmMetni() const { return StatusPanel4 ? StatusPanel4->text() : QString(); }

void TK_NakHarcamaF::Odakla(const QString& Alan) {
    // The fields that can take the focus sit on this tab, so it is brought forward first. A name
    // without a branch of its own ends on the date.
    PageControl1->setCurrentWidget(TabSheet1);
    if (Alan == QLatin1String("DURAK_YERI")) DBEditDURAK_YERI->setFocus();
    else if (Alan == QLatin1String("HARCAMA_ADI")) DBEditHARCAMA_ADI->setFocus();
    else if (Alan == QLatin1String("KASA_ADI")) DBComboKASA->setFocus();
    else DBDateEditTARIHI->setFocus();
}

// Changes controls only and writes no field, so it is safe to call from a field change. The
// currency group appears only if foreign currency is in use, a row exists and its DVZKUL is "1".
void TK_NakHarcamaF::DovizObjAyar() {
    const bool dovizli = DovizKullan();
    const bool satirDovizli = dovizli && satirVar() && bir("DVZKUL");
    DBCheckDVZKUL->setVisible(dovizli);
    DBRadioKPBDVZ->setVisible(satirDovizli);
    GroupDOVIZ->setVisible(satirDovizli);
    // The amount that is entered stays enabled, and the one KurlaCarp calculates is locked.
    const bool dovizle = satirDovizli && Metin(h(), "KPBDVZ") == QLatin1String("0");
    RxTUTAR->setEnabled(!dovizle);
    RxDVZ_TUTAR->setEnabled(dovizle);
    const QString simge = satirVar() ? Metin(h(), "DVZBRM") : QString();
    // A currency missing from the list gives -1, which leaves the combo without a selection rather
    // than showing a wrong one.
    ComboDVZBRM->setCurrentIndex(ComboDVZBRM->findText(simge));
}

// Calculates the amount that follows from the one that leads, within the row being edited. It does
// nothing outside edit mode or while another conversion is writing.
void TK_NakHarcamaF::KurlaCarp() {
    if (!duzenleniyor() || !NakHarKurlaCarpSerbest) return;
    Serbest koruma;
    // A row without foreign currency is brought to one fixed state. DVZBRM must become NULL and
    // not just empty, since AlttoplamHesapla finds the home rows by IS NULL. Fields that already
    // have the right value are not written again.
    if (!DovizKullan() || !bir("DVZKUL")) {
        if (!bir("KPBDVZ")) yaz("KPBDVZ", QStringLiteral("1"));
        if (!F(h(), "DVZBRM").isNull()) F(h(), "DVZBRM").clear();
        if (deger("DVZ_TUTAR") != 0) yaz("DVZ_TUTAR", 0.0);
        return;
    }
    // The foreign amount leads: 100 at a rate of 32.5 writes 3250 into TUTAR. A missing rate or
    // amount writes 0.
    if (!bir("KPBDVZ")) {
        const double kur = DovizIslemKuru(3, deger("DVZ_ALIS"), deger("DVZ_SATIS"));
        const double v = kur == 0 || deger("DVZ_TUTAR") == 0 ? 0.0 : deger("DVZ_TUTAR") * kur;
        yaz("TUTAR", v > 0 ? yuvarla(v, "PRBRHASSAS") : v);
    } else {
        const double kur = DovizIslemKuru(2, deger("DVZ_ALIS"), deger("DVZ_SATIS"));
        // The home amount leads: 3250 at 32.5 writes 100 into DVZ_TUTAR. The zero test comes first
        // because the rate is the divisor here.
        const double v = kur == 0 || deger("TUTAR") == 0 ? 0.0 : deger("TUTAR") / kur;
        yaz("DVZ_TUTAR", v > 0 ? yuvarla(v, "DVZHASSAS") : v);
    }
}

// Copies the rates of the row's currency for its date into the row. It converts nothing itself;
// callers that need new amounts run KurlaCarp afterwards.
void TK_NakHarcamaF::KurAktar() {
    if (!duzenleniyor()) return;
    Serbest koruma;
    // Rates are looked up by day, so without a date the user is told, both amounts are set to 0
    // and the rates stay as they are.
    if (F(h(), "TARIHI").isNull()) {
        finans::Bilgi(T("Öncelikle İşlem Tarihini Girmelisiniz"), "Dikkat", finans::mbUyari);
        yaz("TUTAR", 0.0);
        yaz("DVZ_TUTAR", 0.0);
        PageControl1->setCurrentWidget(TabSheet1);
        return;
    }
    double alis = deger("DVZ_ALIS"), satis = deger("DVZ_SATIS");
    if (finans::GununKurlari(Metin(h(), "DVZBRM"), F(h(), "TARIHI").asDate(), alis, satis)) {
        yaz("DVZ_ALIS", alis);
        yaz("DVZ_SATIS", satis);
        return;
    }
    // No rates were found for that day. A rate that is not above 0 is written as 0, otherwise the
    // row keeps the one it has, and the user is warned.
    if (!(alis > 0)) yaz("DVZ_ALIS", 0.0);
    if (!(satis > 0)) yaz("DVZ_SATIS", 0.0);
    finans::Bilgi(T("Bu hareket için gerekli olan para birimi bulunamadı.\rİşlem problemlerine yolaçabilir."), "Dikkat",
                  finans::mbUyari);
}

void TK_NakHarcamaF::Yazdir1(int Oge) {
    nakliyef::zrpYazdir(QStringLiteral("NakHarcamaFormu.ini"), QStringLiteral("NakHarcama.zrp"), Oge);
}

bool TK_NakHarcamaF::eventFilter(QObject* o, QEvent* e) {
    if (o == DBComboKASA && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The cash desk can only be chosen, not typed. The keys for moving through the list and
        // between fields go on to the combo, Delete removes the link, and other keys are
        // swallowed.
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Delete:
            platform::runAtBoundary([this] {
                if (!satirVar()) return true;
                // A field can be changed only in edit mode, so the row is opened first if it was
                // merely being viewed. It stays open afterwards; nothing is posted here.
                if (!h().editing()) h().edit();
                F(h(), "KASA_ADI").clear();
                DBComboKASA->FDataLink.reset();
                return true;
            });
            return true;
        default:
            return true;
        }
    }
    return TKartF::eventFilter(o, e);
}

// Decides whether the card may close. If KayitKapanisi refuses, the card and its rows stay as they
// are. Otherwise the rows are closed and the mark is reset, so the next show loads those of the
// trip that is current then.
bool TK_NakHarcamaF::kapanabilir() {
    TZtAdQuery& d = D_Nakliye->NakHarcama_Ds;
    if (!KayitKapanisi(d)) return false;
    d.close();
    if (K_NakHarcamaF == this) K_NakHarcamaF = nullptr;
    gosterildi_ = false;
    return true;
}
