#include "accessories/F_RehberU.h"

#include "accessories/D_RehberU.h"
#include "accessories/K_RehberU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariListeOrtak.h"
#include "accounts/forms/EtiketListesi.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "reporting/engine/prn_etiketU.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using carif::adli;
using carif::eylem;
using carif::Karsilastir;

bool RehberListeAcik = false;

namespace {

QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// A warning titled "Dikkat"; the general component's message hook answers it first.
void dikkat(const char* s) { finans::Kutu(T(s), "Dikkat", finans::mbUyari); }

QLineEdit* edit(QWidget* sahip, const char* ad, int boy) {
    auto* e = adli(new QLineEdit(sahip), ad);
    e->setMaxLength(boy);
    return e;
}

// the label menus' custom-print flag: this list has no custom print of its own
bool ozelYazdirmaYok = false;

} // namespace

const QStringList& TF_RehberF::HarfListesi() {
    static const QStringList l = QString::fromUtf8("A B C E D Ç J İ I H G F Ö O N M L K P R U T S Z Y V Ü Ş").split(' ');
    return l;
}

TF_RehberF::TF_RehberF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("F_RehberF"));
    resize(1100, 680);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QWidget(this), "ToolBar1");
    auto* aracL = new QHBoxLayout(arac);
    aracL->setContentsMargins(0, 0, 0, 0);
    Filtrele = eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { SpeedButton1Click(); });
    Hepsi = eylem(this, "Hepsi", "Hepsi", QKeySequence(Qt::Key_F3), [this] {
        Temizle();
        SpeedButton1Click();
    });
    Clear = eylem(this, "Clear", "Temizle (Alt+T)", QKeySequence(Qt::ALT | Qt::Key_T), [this] { Temizle(); });
    Kayitlar = eylem(this, "Kayitlar", "Kayıtlar", QKeySequence(Qt::Key_F8), [this] { KayitlarExecute(false); });
    Kayitlar->setToolTip(T("Kartını aç"));
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    for (QAction* a : {Filtrele, Hepsi, Clear, Kayitlar}) aracL->addWidget(carif::aracDugmesi(arac, a));
    const struct {
        QToolButton*& b;
        QMenu*& m;
        const char *ad, *metin, *ipucu, *liste, *kaynak;
    } etiketler[] = {{ButtonEtiketYaz, EtiketMenusu, "ButtonEtiketYaz", "Etiket Yaz", "Listeye göre etiket yaz",
                      "RehberDBEtiket", "DB"},
                     {ButtonSeriEtiketYaz, SeriEtiketMenusu, "ButtonSeriEtiketYaz", "Seri Etk. Yaz", "Seri etiket yaz",
                      "RehberSeriEtiket", "SERI"}};
    for (const auto& e : etiketler) {
        e.b = adli(new QToolButton(arac), e.ad);
        e.b->setText(T(e.metin));
        e.b->setToolTip(T(e.ipucu));
        e.m = etiket::SecimMenusu(this, QLatin1String(e.liste), QLatin1String(e.kaynak), ozelYazdirmaYok);
        aracL->addWidget(e.b);
    }
    connect(ButtonEtiketYaz, &QToolButton::clicked, this, [this] {
        if (bos()) {
            dikkat("Listelenmiş kayıt bulunamadı.");
            return;
        }
        EtiketMenusu->popup(ButtonEtiketYaz->mapToGlobal(QPoint(0, ButtonEtiketYaz->height())));
    });
    connect(ButtonSeriEtiketYaz, &QToolButton::clicked, this, [this] {
        SeriEtiketMenusu->popup(ButtonSeriEtiketYaz->mapToGlobal(QPoint(0, ButtonSeriEtiketYaz->height())));
    });
    aracL->addWidget(carif::aracDugmesi(arac, Kapat));
    aracL->addStretch();
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Telefon-Adres Defteri"));
    ana->addWidget(ZTFormHeader1);

    auto* govde = new QSplitter(Qt::Horizontal, this);
    ana->addWidget(govde, 1);
    PageKriter = adli(new QTabWidget(govde), "PageKriter");
    TabFiltre = adli(new QWidget, "TabFiltre");
    TabAralik = adli(new QWidget, "TabAralik");
    TabSira = adli(new QWidget, "TabSira");
    PageKriter->addTab(TabFiltre, T("Filtreleme"));
    PageKriter->addTab(TabAralik, T("Aralıklar"));
    PageKriter->addTab(TabSira, T("Sıralama"));

    auto* fl = new QFormLayout(TabFiltre);
    EditADI = edit(TabFiltre, "EditADI", 20);
    EditSOYADI = edit(TabFiltre, "EditSOYADI", 20);
    EditMESLEGI = edit(TabFiltre, "EditMESLEGI", 30);
    EditTIC_UNVANI = edit(TabFiltre, "EditTIC_UNVANI", 75);
    EditHATIRLATMA = edit(TabFiltre, "EditHATIRLATMA", 15);
    EditOZEL_KOD1 = edit(TabFiltre, "EditOZEL_KOD1", 15);
    EditOZEL_KOD2 = edit(TabFiltre, "EditOZEL_KOD2", 15);
    EditOZEL_KOD3 = edit(TabFiltre, "EditOZEL_KOD3", 15);
    EditO_SEHIR = edit(TabFiltre, "EditO_SEHIR", 20);
    EditT_SEHIR = edit(TabFiltre, "EditT_SEHIR", 30);
    fl->addRow(T("Adı "), EditADI);
    fl->addRow(T("Soyadı "), EditSOYADI);
    fl->addRow(T("Mesleği "), EditMESLEGI);
    fl->addRow(T("Tic. Ünvanı "), EditTIC_UNVANI);
    fl->addRow(T("Hatırlatma "), EditHATIRLATMA);
    fl->addRow(T("Özel Kod1 "), EditOZEL_KOD1);
    fl->addRow(T("Özel Kod2 "), EditOZEL_KOD2);
    fl->addRow(T("Özel Kod3 "), EditOZEL_KOD3);
    fl->addRow(T("Şehir (Ev) "), EditO_SEHIR);
    fl->addRow(T("Şehir (İş) "), EditT_SEHIR);
    ComboETIKET = adli(new QComboBox(TabFiltre), "ComboETIKET");
    ComboETIKET->addItems({T("Var"), T("Yok"), QStringLiteral("---")});
    fl->addRow(T("Etiket "), ComboETIKET);
    EditKOD1 = carif::rakamEdit(TabFiltre, "EditKOD1", 9);
    EditKOD2 = carif::rakamEdit(TabFiltre, "EditKOD2", 9);
    auto* kl = new QHBoxLayout;
    kl->addWidget(EditKOD1);
    kl->addWidget(new QLabel(T("ile"), TabFiltre));
    kl->addWidget(EditKOD2);
    fl->addRow(T("Müşt.Kodu"), kl);
    auto* hl = new QGridLayout;
    for (int i = 0; i < HarfListesi().size(); ++i) {
        const QString h = HarfListesi()[i];
        auto* b = new QPushButton(h, TabFiltre);
        b->setObjectName(QStringLiteral("Harf%1").arg(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(28);
        connect(b, &QPushButton::clicked, this, [this, h] {
            platform::runAtBoundary([&] {
                HarfClick(h);
                return true;
            });
        });
        hl->addWidget(b, i / 7, i % 7);
        Harfler << b;
    }
    fl->addRow(hl);
    auto* al = new QFormLayout(TabAralik);
    DateEdit1 = adli(new TsDBDateEdit(TabAralik), "DateEdit1");
    DateEdit2 = adli(new TsDBDateEdit(TabAralik), "DateEdit2");
    al->addRow(T("Kayıt Tarihi"), new QWidget(TabAralik));
    al->addRow(T("Tarihinden"), DateEdit1);
    al->addRow(T("Tarihine"), DateEdit2);
    carif::siralamaSekmesi(TabSira, ComboSIRA, CheckTERS);

    ZTRXDBGrid1 = adli(new TZTRXDBGrid(govde), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetColumns({{"ADI", T("Adı")},
                             {"SOYADI", T("Soyadı")},
                             {"TIC_UNVANI", T("Tic. Ünvanı")},
                             {"MESLEGI", T("Mesleği")},
                             {"T_TEL1", T("İş Tel 1")},
                             {"T_TEL2", T("İş Tel 2")},
                             {"T_FAX", T("Fax")},
                             {"O_EV_TEL", T("Ev Tel")},
                             {"O_CEP_TEL", T("Cep Tel")},
                             {"T_EMAIL", T("E-Mail")},
                             {"T_SEHIR", T("Şehir (İş)")},
                             {"O_SEHIR", T("Şehir (Ev)")},
                             {"HATIRLATMA", T("Hatırlatma")},
                             {"OZEL_KOD1", T("Özel Kod1")},
                             {"OZEL_KOD2", T("Özel Kod2")},
                             {"OZEL_KOD3", T("Özel Kod3")},
                             {"KAYIT_TARIH", T("Kayıt Tarihi")},
                             {"BLRHKODU", T("Müşt.Kodu")}});
    govde->setStretchFactor(1, 1);

    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            KayitSayisiClick();
            return true;
        });
    });
    // a double click also on an empty grid
    ZTRXDBGrid1->viewport()->installEventFilter(this);
    for (QWidget* w : TabFiltre->findChildren<QLineEdit*>()) w->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2),
                       static_cast<QWidget*>(ComboETIKET)})
        w->installEventFilter(this);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    // the sort combos take the list's columns
    TZtAdQuery& q = D_Rehber->RehberAra_Ds;
    if (q.connection().connected()) D_Rehber->AraAlanlari();
    if (ZtGenel1) ZtGenel1->FFormAyarYukle(this, {QString()}, {QString()}, &q, {}, QStringLiteral("REHBER"));
}

TF_RehberF::~TF_RehberF() {
    if (gosterildi_) RehberListeAcik = false;
}

bool TF_RehberF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && o == ZTRXDBGrid1->viewport()) {
        platform::runAtBoundary([this] {
            KayitlarExecute(true);
            return true;
        });
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Filtrele->trigger();
            return true;
        }
        // the two characters a filter never takes
        if (k->text() == QLatin1String("^") || k->text() == QLatin1String("'")) return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TF_RehberF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    RehberListeAcik = true;
    PageKriter->setCurrentWidget(TabFiltre);
    EditTIC_UNVANI->setFocus();
    Temizle();
    // the grid waits for the first filter run
    ZTRXDBGrid1->SetDataSource(nullptr);
    D_Rehber->RehberAra_Ds.close();
    ButtonEtiketYaz->show();
    ButtonSeriEtiketYaz->show();
}

void TF_RehberF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        RehberListeAcik = false;
        ZTRXDBGrid1->SetDataSource(nullptr);
        if (D_Rehber) D_Rehber->RehberAra_Ds.close();
        if (ZtGenel1) ZtGenel1->FFormAyarKaydet(this, QStringLiteral("REHBER"));
    }
    TZtFormBaseF::done(r);
}

void TF_RehberF::Temizle() {
    for (QLineEdit* e : TabFiltre->findChildren<QLineEdit*>()) e->clear();
    ComboETIKET->setCurrentIndex(2);
    DateEdit1->clear();
    DateEdit2->clear();
}

bool TF_RehberF::bos() const {
    TZtAdQuery& q = D_Rehber->RehberAra_Ds;
    return !q.active() || q.isEmpty();
}

void TF_RehberF::SpeedButton1Click() {
    if (!ZtGenel1) return;
    TZtAdQuery& q = D_Rehber->RehberAra_Ds;
    ZTRXDBGrid1->SetDataSource(nullptr);
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    struct Bitir {
        TF_RehberF* f;
        ~Bitir() {
            f->ZTRXDBGrid1->SetDataSource(&D_Rehber->RehberAra_S);
            ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this};
    TCariHrKosul k;
    carif::KosulYazici y{k};
    y.aralik(EditKOD1, EditKOD2, "BLRHKODU");
    y.metin(EditADI, "ADI", Karsilastir::Baslar);
    y.metin(EditSOYADI, "SOYADI", Karsilastir::Baslar);
    y.metin(EditMESLEGI, "MESLEGI", Karsilastir::Baslar);
    y.metin(EditTIC_UNVANI, "TIC_UNVANI", Karsilastir::Icerir);
    y.metin(EditHATIRLATMA, "HATIRLATMA", Karsilastir::Baslar);
    y.metin(EditOZEL_KOD1, "OZEL_KOD1", Karsilastir::Baslar);
    y.metin(EditOZEL_KOD2, "OZEL_KOD2", Karsilastir::Baslar);
    y.metin(EditOZEL_KOD3, "OZEL_KOD3", Karsilastir::Baslar);
    y.metin(EditO_SEHIR, "O_SEHIR", Karsilastir::Baslar);
    y.metin(EditT_SEHIR, "T_SEHIR", Karsilastir::Baslar);
    if (ComboETIKET->currentIndex() == 0) y.sabit(QStringLiteral(" AND ETIKET_VAR = '1'"));
    else if (ComboETIKET->currentIndex() == 1) y.sabit(QStringLiteral(" AND ETIKET_VAR = '0'"));
    y.tarih(DateEdit1, DateEdit2, "KAYIT_TARIH");
    q.close();
    q.sql() = QStringList{TD_Rehber::AraSorgu(), QStringLiteral("WHERE BLRHKODU > 0")} + k.Satirlar;
    ZtGenel1->FFormSiralamaSQLAktar(this, &q, QString());
    carif::parametreler(q, k.Degerler);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
}

void TF_RehberF::HarfClick(const QString& Harf) {
    EditADI->setText(Harf);
    SpeedButton1Click();
}

void TF_RehberF::KayitlarExecute(bool CiftTik) {
    TZtAdQuery& r = D_Rehber->Rehber_Ds;
    if (bos()) {
        if (CiftTik) {
            dikkat("Listelenmiş kayıt bulunamadı.");
            return;
        }
    }
    if (!r.active()) {
        if (!r.transaction().active()) r.transaction().start();
        r.open();
    }
    if (!bos()) {
        const QVariant kod = D_Rehber->RehberAra_Ds.fieldByName(QStringLiteral("BLRHKODU")).value();
        r.locate(QStringLiteral("BLRHKODU"), kod);
    }
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_RehberF>(), w, true);
    SpeedButton1Click();
}

void TF_RehberF::KayitSayisiClick() {
    if (!ZtGenel1) return;
    StatusPanel2->setText(QString::number(
        ZtGenel1->KayitSayisiAl1(D_Rehber->RehberAra_Ds, QStringLiteral("REHBER"), QStringLiteral("BLRHKODU"))));
}

void TF_RehberF::etiketTablosu() {
    if (RxMemoryData1.fieldCount() > 0) return;
    D_Rehber->AraAlanlari();
    TZtAdQuery& q = D_Rehber->RehberAra_Ds;
    // the list's 50 columns in their order, ADISOYADI a column of its own
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field& f = q.field(i);
        RxMemoryData1.addField(f.name(), f.dataType(), f.size()).setPrecision(f.precision());
    }
    RxMemoryData1.name = QStringLiteral("RxMemoryData1");
    RxMemoryData1.open();
}

bool TF_RehberF::Ac(const QString& Dosya) {
    std::unique_ptr<rapor::Tprn_etiketF> kendi;
    rapor::Tprn_etiketF* sayfa = rapor::prn_etiketF;
    if (!sayfa) {
        kendi = std::make_unique<rapor::Tprn_etiketF>();
        sayfa = kendi.get();
    }
    const bool ok = sayfa->Ac(Dosya, carif::ayarMetni("YAZICI_ZEMIN") == QLatin1String("1"));
    sayfa->Temizle();
    return ok;
}

void TF_RehberF::etiketYazdir(const QString& Dosya, bool Yazdir, bool Seri) {
    if (bos()) {
        dikkat("Filtrelenmiş kayıt bulunamadı.");
        return;
    }
    etiketTablosu();
    TZtAdQuery& q = D_Rehber->RehberAra_Ds;
    for (QWidget* w : {static_cast<QWidget*>(ZTRXDBGrid1), static_cast<QWidget*>(PageKriter)}) w->setEnabled(false);
    struct Ac {
        TF_RehberF* f;
        ~Ac() {
            for (QWidget* w : {static_cast<QWidget*>(f->ZTRXDBGrid1), static_cast<QWidget*>(f->PageKriter)})
                w->setEnabled(true);
        }
    } ac{this};
    etiket::ListeEtiketleri(Dosya, Yazdir, windowTitle(), q, RxMemoryData1, Seri);
}

void TF_RehberF::DBEtiketYukle(const QString& Dosya, bool Yazdir) { etiketYazdir(Dosya, Yazdir, false); }

void TF_RehberF::SeriEtiketYukle(const QString& Dosya, bool Yazdir) { etiketYazdir(Dosya, Yazdir, true); }
