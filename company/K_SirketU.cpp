/*
 * Builds the company card and runs its actions. Two data sources tie the controls to Sirket_Ds and
 * SYil_Ds, so values travel between fields and controls through the bindings, and the click
 * handlers mostly read the datasets. The constructor wires everything once; showEvent then hooks
 * the card into the shared TD_Sirket and notes the data path switch, and kapanabilir compares that
 * note on leaving to tell the session whether it must react. The hooks hold a pointer to the card
 * and the controls point at its sources, so the destructor has to undo both.
 */
#include "company/K_SirketU.h"

#include "company/A_SirketAraU.h"
#include "company/D_Sirket.h"
#include "company/K_CalismaYilDvU.h"
#include "company/K_CalismaYilU.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/SirketForm.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// showEvent writes the first flag, EFaturaClick raises the second, and kapanabilir combines both
// into the third when it allows the close. A close that changes nothing therefore sets
// SirketAyariDegisti back to false.
bool IlkVeriYoluKul = false, EFaturaSecimiDegisti = false, SirketAyariDegisti = false;
// QCoreApplication::exit asks the running event loop to end and then returns, so kapanabilir
// carries on after this call. A replacement function must be able to return as well, or be empty,
// which kapanabilir tests for.
std::function<void()> ProgramiBitir = [] { QCoreApplication::exit(0); };

// A null Ayar, a missing value and a value of blanks all lead to the default page, because the
// text is trimmed before it is tested.
QString SirketYardimAdresi(const TZtStorage* Ayar) {
    const QString a = Ayar ? Ayar->StoredValue1(QStringLiteral("YARDIMADRESI")).toString().trimmed() : QString();
    return a.isEmpty() ? QStringLiteral("https://www.dravosen.com/yardim/lumora/sirket-islemleri") : a;
}

namespace {

// The literals carry Turkish letters as UTF-8 bytes. Read as Latin-1, a letter such as "Ş" would
// turn into two wrong characters.
QString U(const char* t) { return QString::fromUtf8(t); }

// Names are read as Latin-1, so they must stay plain ASCII. Callers check that the dataset is
// active or being edited before they ask for a field.
db::Field& F(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// The layout installs itself on w, so w must not have a layout yet.
QFormLayout* form(QWidget* w) {
    auto* f = new QFormLayout(w);
    f->setLabelAlignment(Qt::AlignRight);
    return f;
}

// The box stands for the texts "1" and "0", and showEvent and kapanabilir compare VERIYOLU_KUL
// with "1"; a change of these values has to be made there too. The field name doubles as object
// name, which lets alanaGit find the box.
TsDBCheckBox* onay(QWidget* owner, db::DataSource* src, const char* alan, const char* text) {
    auto* c = new TsDBCheckBox(owner);
    c->setObjectName(QString::fromLatin1(alan));
    c->setText(U(text));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->SetDataSource(src);
    c->SetDataField(QString::fromLatin1(alan));
    return c;
}

} // namespace

// Both data sources are created in the initialiser list, before a control can be bound to them.
// Sirket is kept by reference and is still written to in the destructor, so it must outlive the
// card. Resim may be null; the logo methods test for it.
TK_SirketF::TK_SirketF(TD_Sirket& Sirket, TZtAdConnection* Resim, const QString& YardimAdresi, QWidget* owner)
    : TKartF(owner), s_(Sirket), resim_(Resim), yardim_(YardimAdresi),
      sirketSrc_(std::make_unique<db::DataSource>(&Sirket.Sirket_Ds)),
      yilSrc_(std::make_unique<db::DataSource>(&Sirket.SYil_Ds)) {
    setObjectName(QStringLiteral("K_SirketF"));
    TZTFormHeader* header = KartBasligi(this, "Şirket İşlemleri");
    db::DataSource* src = sirketSrc_.get();

    SirketBulBtn = AracDugmesi(this, "SirketBulBtn", "Şirket Bul");
    YardimBtn = AracDugmesi(this, "YardimBtn", "Yardım");
    KapatBtn = AracDugmesi(this, "KapatBtn", "Kapat");
    connect(SirketBulBtn, &QToolButton::clicked, this, [this] { Eylem([this] { SirketBulClick(); }); });
    connect(YardimBtn, &QToolButton::clicked, this, &TK_SirketF::YardimClick);
    connect(KapatBtn, &QToolButton::clicked, this, &TK_SirketF::reject);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabGenel = SayfaEkle(PageControl1, "TabGenel", "Genel Bilgiler");
    TabOzel = SayfaEkle(PageControl1, "TabOzel", "Özel Bilgiler");
    TabNufus = SayfaEkle(PageControl1, "TabNufus", "Nüfus Bilgileri");
    TabYillar = SayfaEkle(PageControl1, "TabYillar", "Çalışma Yılları");
    TabEDevlet = SayfaEkle(PageControl1, "TabEDevlet", "e-Devlet");

    // Genel Bilgiler
    auto* genel = new QHBoxLayout(TabGenel);
    auto* sol = new QWidget(TabGenel);
    QFormLayout* g = form(sol);
    SIRKETKODU = AlanEkle(g, src, "SIRKETKODU", "Şirket Kodu (Klasör İsmi)");
    SIRKETKODU->installEventFilter(this);
    // An empty label marks a further line of the field above it, as ADRES2 and ADRES3 continue the
    // address.
    AlanlarEkle(g, src, {{"KISAAD", "Kısa Adı"}, {"TICARIUNVAN", "Ticari Ünvanı"}, {"YETKILI", "Yetkili"},
                         {"VERGIDAIRESI", "Vergi Dairesi"}, {"VDAIRE_KODU", "V.Daire Kodu"},
                         {"VERGINUMARASI", "Vergi Numarası"}, {"TICARI_SICIL_NO", "Ticari Sicil No"},
                         {"MERSIS_NO", "Mersis No"}, {"ADRES1", "Adres"}, {"ADRES2", ""}, {"ADRES3", ""},
                         {"ILI", "İli"}, {"ILCESI", "İlçesi"}, {"ULKESI", "Ülkesi"}});
    auto* sag = new QWidget(TabGenel);
    QFormLayout* g2 = form(sag);
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces that follow cannot supply one.
    for (const auto& [alan, label] : {std::pair{"KURULUSTARIH", "Kuruluş Tarihi"}, {"KAYITTARIHI", "Kayıt Tarihi"}}) {
        auto* d = new TsDBDateEdit(sag);
        d->setObjectName(QString::fromLatin1(alan));
        d->SetDataSource(src);
        d->SetDataField(QString::fromLatin1(alan));
        g2->addRow(U(label), d);
    }
    AlanlarEkle(g2, src, {{"TEL1", "Telefon 1"}, {"TEL2", "Telefon 2"}, {"TEL3", "Telefon 3"}, {"FAX", "Fax"},
                          {"NOT1", "Not"}, {"NOT2", ""}, {"NOT3", ""}});
    VeriYoluKul = onay(sag, src, "VERIYOLU_KUL", "Veri Yolu Kullan");
    g2->addRow(QString(), VeriYoluKul);
    VERIYOLU = AlanEkle(g2, src, "VERIYOLU", "Veri Yolu");
    VERIYOLU->setToolTip(U("Örnek : D:\\DRAVOSEN\\LUMORA7\\DATA\\"));
    // clicked comes from the user alone. A box set through setChecked does not emit it, so code
    // that fills the box does not run the handler.
    connect(VeriYoluKul, &QCheckBox::clicked, this, &TK_SirketF::VeriYoluClick);
    LogoPanel = new QGroupBox(U("Logo"), sag);
    LogoPanel->setObjectName(QStringLiteral("LogoPanel"));
    auto* lp = new QVBoxLayout(LogoPanel);
    Logo = new QLabel(LogoPanel);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setMinimumSize(120, 90);
    Logo->setAlignment(Qt::AlignCenter);
    lp->addWidget(Logo);
    auto* lb = new QHBoxLayout;
    LogoEkleBtn = KartDugmesi(LogoPanel, "LogoEkleBtn", "Logo ekle");
    LogoKaldirBtn = KartDugmesi(LogoPanel, "LogoKaldirBtn", "Logoyu kaldır");
    LogoGosterBtn = KartDugmesi(LogoPanel, "LogoGosterBtn", "Orjinal boyutunda göster");
    for (QPushButton* b : {LogoEkleBtn, LogoKaldirBtn, LogoGosterBtn}) lb->addWidget(b);
    lp->addLayout(lb);
    connect(LogoEkleBtn, &QPushButton::clicked, this, &TK_SirketF::LogoEkleClick);
    connect(LogoKaldirBtn, &QPushButton::clicked, this, &TK_SirketF::LogoKaldirClick);
    connect(LogoGosterBtn, &QPushButton::clicked, this, &TK_SirketF::LogoGosterClick);
    g2->addRow(LogoPanel);
    genel->addWidget(sol, 1);
    genel->addWidget(sag, 1);

    // Özel Bilgiler
    QFormLayout* o = form(TabOzel);
    AlanEkle(o, src, "EMAIL", "E-Mail");
    MailYazBtn = KartDugmesi(TabOzel, "MailYazBtn", "Mail yaz");
    o->addRow(QString(), MailYazBtn);
    AlanlarEkle(o, src, {{"BANKA1", "Banka 1"}, {"BANKA2", "Banka 2"}, {"BANKA3", "Banka 3"}, {"WEB", "Web"}});
    WebBtn = KartDugmesi(TabOzel, "WebBtn", "Web sayfasını aç");
    o->addRow(QString(), WebBtn);
    // the programs the company's scripts may start: the administrator's alone
    BetikProgramlari = new TsDBMemo(TabOzel);
    BetikProgramlari->setObjectName(QStringLiteral("BETIK_PROGRAMLARI"));
    BetikProgramlari->setToolTip(U("Her satıra bir program, tam yoluyla. Boş: betikler program çalıştıramaz."));
    // Tab would otherwise be typed into the memo as a character instead of moving to the next
    // control.
    BetikProgramlari->setTabChangesFocus(true);
    BetikProgramlari->setMaximumHeight(90);
    BetikProgramlari->SetDataSource(src);
    BetikProgramlari->SetDataField(QStringLiteral("BETIK_PROGRAMLARI"));
    // The role is asked once, while the card is built, so a card that is already open does not
    // follow a later change of role. Both the data link and the widget are set to read-only: the
    // widget refuses typing, and the link carries the same rule for the bound field.
    if (!SirketYoneticisi(Sirket.Sirket_DB)) {
        BetikProgramlari->FDataLink.setReadOnly(true);
        BetikProgramlari->setReadOnly(true);
    }
    o->addRow(U("Betiklerin çalıştırabileceği programlar"), BetikProgramlari);
    connect(MailYazBtn, &QPushButton::clicked, this, &TK_SirketF::MailYazClick);
    connect(WebBtn, &QPushButton::clicked, this, &TK_SirketF::WebClick);

    // Nüfus Bilgileri
    auto* nufus = new QHBoxLayout(TabNufus);
    auto* n1 = new QWidget(TabNufus);
    auto* n2 = new QWidget(TabNufus);
    AlanlarEkle(form(n1), src, {{"TCKIMLIK", "T.C. Kimlik No"}, {"SERI", "Seri"}, {"S_NO", "No"}, {"ADI", "Adı"},
                                {"SOYADI", "Soyadı"}, {"BABA_ADI", "Baba Adı"}, {"ANA_ADI", "Ana Adı"},
                                {"DOG_YERI", "Doğum Yeri"}, {"DOG_TARIH", "Doğum Tarihi"}, {"MDN_HALI", "Medeni Hali"}});
    AlanlarEkle(form(n2), src, {{"DINI", "Dini"}, {"IL", "İl"}, {"ILCE", "İlçe"}, {"MH_KOY", "Mahalle/Köy"},
                                {"CILT_NO", "Cilt No"}, {"AILE_SNO", "Aile Sıra No"}, {"SIRA_NO", "Sıra No"},
                                {"VER_YER", "Verildiği Yer"}, {"VER_NDN", "Veriliş Nedeni"}});
    nufus->addWidget(n1, 1);
    nufus->addWidget(n2, 1);

    // Çalışma Yılları
    auto* yl = new QVBoxLayout(TabYillar);
    YilGrid = SecimGridi(TabYillar, "YilGrid", yilSrc_.get());
    GridKolonlari(*YilGrid, {{"CYILI", "Çalışma Yılı"}, {"YOL", "Klasör"}});
    yl->addWidget(YilGrid, 1);
    auto* yb = new QHBoxLayout;
    YilOlusturBtn = KartDugmesi(TabYillar, "YilOlusturBtn", "Çalışma Yılı Oluştur (F8)");
    YilSilBtn = KartDugmesi(TabYillar, "YilSilBtn", "Çalışma Yılı Sil (Shift+F3)");
    yb->addWidget(YilOlusturBtn);
    yb->addWidget(YilSilBtn);
    yb->addStretch();
    yl->addLayout(yb);
    connect(YilOlusturBtn, &QPushButton::clicked, this, &TK_SirketF::YilOlusturClick);
    connect(YilSilBtn, &QPushButton::clicked, this, &TK_SirketF::YilSilClick);

    // e-Devlet
    auto* e = new QVBoxLayout(TabEDevlet);
    EFaturaKullan = onay(TabEDevlet, src, "EFATURA_KULLAN", "e-Fatura Sistemi Kullan");
    EArsivKullan = onay(TabEDevlet, src, "EARSIV_KULLAN", "e-Arşiv Sistemi Kullan");
    connect(EFaturaKullan, &QCheckBox::clicked, this, &TK_SirketF::EFaturaClick);
    e->addWidget(EFaturaKullan);
    e->addWidget(EArsivKullan);
    EAdres = new QGroupBox(U("e-Adres"), TabEDevlet);
    EAdres->setObjectName(QStringLiteral("EAdres"));
    QFormLayout* ea = form(EAdres);
    AlanlarEkle(ea, src, {{"ADR_CADDE", "Cadde"}, {"ADR_MAHALLE", "Mahalle"}, {"ADR_KOY", "Köy"},
                          {"ADR_BINA_ADI", "Bina Adı"}, {"ADR_BLOK_ADI", "Blok Adı"}, {"ADR_BINA_NO", "Dış Kapı No"},
                          {"ADR_KAPI_NO", "İç Kapı No"}, {"ADR_DIGER", "Diğer"}});
    // the province and district of the general page, here too
    for (const auto& [alan, label] : {std::pair{"ILCESI", "İlçesi"}, {"ILI", "İli"}}) {
        TsDBEdit* d = AlanEkle(ea, src, alan, label);
        // The prefix tells these second editors apart from the general page's editors of the same
        // fields, since alanaGit looks a widget up by its object name.
        d->setObjectName(QStringLiteral("EAdres_") + QLatin1String(alan));
    }
    AlanEkle(ea, src, "POSTA_KODU", "Posta Kodu");
    e->addWidget(EAdres);
    e->addStretch();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(header);
    auto* araclar = new QHBoxLayout;
    for (QToolButton* b : {SirketBulBtn, YardimBtn, KapatBtn}) araclar->addWidget(b);
    araclar->addStretch();
    main->addLayout(araclar);
    main->addWidget(PageControl1, 1);
    // new, delete, save and cancel on screen as well as on their keys
    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("ZtDBNavigator1"));
    nav->SetDataSource(src);
    nav->SetVisibleButtons({nbInsert, nbDelete, nbPost, nbCancel});
    main->addWidget(nav);
    resize(900, 560);

    // keys of the card
    auto kisayol = [this](const QKeySequence& k, void (TK_SirketF::*f)()) {
        auto* s = new QShortcut(k, this);
        connect(s, &QShortcut::activated, this, [this, f] { Eylem([this, f] { (this->*f)(); }); });
    };
    kisayol(QKeySequence(Qt::Key_F5), &TK_SirketF::SirketBulClick);
    kisayol(QKeySequence(Qt::Key_F1), &TK_SirketF::YardimClick);
    kisayol(QKeySequence(Qt::Key_F8), &TK_SirketF::YilOlusturClick);
    kisayol(QKeySequence(Qt::SHIFT | Qt::Key_F3), &TK_SirketF::YilSilClick);
    KartKisayollari(this, s_.Sirket_Ds);
    // Enter moves on in every field
    for (QLineEdit* l : findChildren<QLineEdit*>()) l->installEventFilter(this);
}

// Members such as sirketSrc_ are destroyed before the QWidget base deletes the child controls.
// Without the steps below, controls would still point at dead sources during that last stage, and
// the hooks in s_ would call into a card that is gone.
TK_SirketF::~TK_SirketF() {
    if (s_.SirketGosterildi) s_.SirketGosterildi = nullptr;
    s_.SirketAlanaGit = nullptr;
    SirketKartiAcik = false;
    // The grid hangs on yilSrc_ and is deleted outright, while that source still exists. Deleting
    // a child also takes it off its parent's list, so it is not deleted again later.
    delete YilGrid;
    YilGrid = nullptr;
    // the controls let go of the sources before they go
    for (TZtDBKontrol* k : findChildren<TsDBEdit*>()) k->SetDataSource(nullptr);
    for (TZtDBKontrol* k : findChildren<TsDBDateEdit*>()) k->SetDataSource(nullptr);
    for (TZtDBKontrol* k : findChildren<TsDBCheckBox*>()) k->SetDataSource(nullptr);
    BetikProgramlari->SetDataSource(nullptr);
    for (TZtDBNavigator* n : findChildren<TZtDBNavigator*>()) n->SetDataSource(nullptr);
}

// The hooks go in before afterScroll is called by hand: showing the card moves no cursor, so the
// current company would otherwise not be announced to them. VeriYoluClick and EFaturaClick are
// called directly to bring the enabled states in line with the boxes.
void TK_SirketF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    SirketKartiAcik = true;
    PageControl1->setCurrentIndex(0);
    s_.SirketGosterildi = [this] { logoGoster(); };
    s_.SirketAlanaGit = [this](const QString& a) { alanaGit(a); };
    if (s_.Sirket_Ds.afterScroll && s_.Sirket_Ds.active()) s_.Sirket_Ds.afterScroll(s_.Sirket_Ds);
    VeriYoluClick();
    // This is the starting value for the comparison in kapanabilir; with no company open it counts
    // as off. For example, "0" here and "1" on leaving reports a changed setting.
    IlkVeriYoluKul = s_.Sirket_Ds.active() && !s_.Sirket_Ds.isEmpty() && F(s_.Sirket_Ds, "VERIYOLU_KUL").asString() == QLatin1String("1");
    EFaturaClick();
    LogoPanel->setVisible(resim_ && resim_->Connected());
    TKartF::showEvent(e);
}

// Brings the named field into view and focuses it. The search climbs from the widget through its
// parents until the tab control recognises one as a page, however deeply the field is nested:
// BETIK_PROGRAMLARI ends on "Özel Bilgiler". The page is switched before the focus is set, as a
// widget on a hidden page cannot take it. An unknown name leaves the first page showing.
void TK_SirketF::alanaGit(const QString& Alan) {
    PageControl1->setCurrentIndex(0);
    if (QWidget* w = findChild<QWidget*>(Alan)) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (PageControl1->indexOf(p) >= 0) PageControl1->setCurrentWidget(p);
        w->setFocus();
    }
}

bool TK_SirketF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == SIRKETKODU) {
            // the code names a folder: typed only while a new company is entered
            if (s_.Sirket_Ds.state() != db::DataSetState::Insert) {
                // Keys that change the text are recognised by the text they carry: "A" is
                // swallowed, while an arrow key carries none and still moves the cursor.
                // Backspace, Delete, paste and cut are named because their text cannot be relied
                // on. Return, Enter and Tab do carry text and are let through below, so that the
                // field can be left.
                const bool duzenleme = !k->text().isEmpty() || k->key() == Qt::Key_Backspace ||
                                       k->key() == Qt::Key_Delete || k->matches(QKeySequence::Paste) ||
                                       k->matches(QKeySequence::Cut);
                if (duzenleme && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Tab)
                    return true;
            } else if (KodTusu(SIRKETKODU, k, false)) {
                return true;
            }
        }
        // This comes after the rules for the code field, so a key refused there does not move the
        // focus.
        if (qobject_cast<QLineEdit*>(o) && EnterIleriGit(static_cast<QWidget*>(o), k)) return true;
    }
    return TKartF::eventFilter(o, e);
}

void TK_SirketF::VeriYoluClick() {
    // sender() tells a real click from the direct call in showEvent. The latter just refreshes the
    // enabled state and leaves the record alone.
    if (s_.Sirket_Ds.editing() && sender() == VeriYoluKul) VeriYoluKul->DoExit();
    VERIYOLU->setEnabled(VeriYoluKul->isChecked());
}

// Switching e-invoice off also writes 0 to EARSIV_KULLAN, because its box is disabled at the same
// moment and the user could no longer clear it. The flag notes that the switch was clicked during
// an edit, not the net result: on and off again still counts as a change in kapanabilir.
void TK_SirketF::EFaturaClick() {
    const bool acik = EFaturaKullan->isChecked();
    EArsivKullan->setEnabled(acik);
    EAdres->setEnabled(acik);
    if (s_.Sirket_Ds.editing() && sender() == EFaturaKullan) {
        EFaturaKullan->DoExit();
        EFaturaSecimiDegisti = true;
        if (!acik) F(s_.Sirket_Ds, "EARSIV_KULLAN").setValue(0);
    }
}

void TK_SirketF::SirketBulClick() {
    // Reset first, so that a search closed without a choice leaves 0 and the cursor stays where it
    // is, instead of jumping to the company of an earlier search.
    SirketAraKodu = 0;
    TA_SirketAraF ara(s_, this);
    ara.exec();
    if (SirketAraKodu > 0) s_.Sirket_Ds.locate(QStringLiteral("BLSIRKETKODU"), SirketAraKodu);
}

void TK_SirketF::YardimClick() {
    if (ZtGenel1) ZtGenel1->WebTo(yardim_);
}

// A company still being edited has to be completed first. Then the form depends on what exists:
// with no year yet, or from the login screen, TK_CalismaYilF opens; a running session whose
// company already has a year gets TK_CalismaYilDvF.
void TK_SirketF::YilOlusturClick() {
    if (s_.Sirket_Ds.editing()) {
        SirketMesaj(U("Lütfen Şirket kaydını tamamlayınız..."), QStringLiteral("Bilgi"));
        return;
    }
    if (!s_.Sirket_Ds.active() || s_.Sirket_Ds.isEmpty()) return;
    if (s_.SYil_Ds.isEmpty() || GirisEkraniAcik) {
        TK_CalismaYilF f(s_, this);
        f.exec();
        return;
    }
    TK_CalismaYilDvF f(s_, this);
    f.exec();
}

// Removes the year the grid stands on; an empty list is ignored. The button calls this directly,
// hence the Eylem inside, which the shortcut then enters a second time.
void TK_SirketF::YilSilClick() {
    Eylem([this] {
        if (s_.SYil_Ds.active() && !s_.SYil_Ds.isEmpty()) s_.SYil_Ds.remove();
    });
}

// The address is taken from the record, not from the edit control. A closed dataset is treated
// like a blank address and ends in the same message.
void TK_SirketF::MailYazClick() {
    const QString a = s_.Sirket_Ds.active() ? F(s_.Sirket_Ds, "EMAIL").asString().trimmed() : QString();
    if (a.isEmpty()) {
        SirketMesaj(U("Mail adresi boş olduğu için E-mail atılamaz"), QStringLiteral("Dikkat"));
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(QStringLiteral("mailto:") + a);
}

void TK_SirketF::WebClick() {
    const QString a = s_.Sirket_Ds.active() ? F(s_.Sirket_Ds, "WEB").asString().trimmed() : QString();
    if (a.isEmpty()) {
        SirketMesaj(U("Kaydın web adresi girilmemiş"), QStringLiteral("Dikkat"));
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(a);
}

// Runs through SirketGosterildi and after LogoEkle. ResimGoster is called even when there is
// nothing to read, with a null image, so that moving to a company without a logo is passed on to
// the label. A row being inserted is left out, since it has no stored picture yet.
void TK_SirketF::logoGoster() {
    QImage img;
    if (resim_ && resim_->Connected() && s_.Sirket_Ds.active() && !s_.Sirket_Ds.isEmpty() &&
        s_.Sirket_Ds.state() != db::DataSetState::Insert)
        img = ResimOku(*resim_, F(s_.Sirket_Ds, "BLRSKODU").asFloat());
    ResimGoster(Logo, img);
}

// The method opens and posts its own edit, so it refuses while the user has one open, which it
// would otherwise post half finished. The picture is stored first because its key is needed for
// BLRSKODU; if storing throws, the company record has not been touched. An empty Dosya is what a
// cancelled file dialog returns.
void TK_SirketF::LogoEkle(const QString& Dosya) {
    db::DataSet& d = s_.Sirket_Ds;
    if (!resim_ || !resim_->Connected() || !d.active() || d.isEmpty() || d.editing() || Dosya.isEmpty()) return;
    Eylem([&] {
        const double kod = ResimKaydet(*resim_, F(d, "BLRSKODU").asFloat(), Dosya);
        d.edit();
        F(d, "BLRSKODU").setValue(kod);
        d.post();
        logoGoster();
    });
}

void TK_SirketF::LogoEkleClick() {
    LogoEkle(QFileDialog::getOpenFileName(this, QString(), QString(),
                                          U("Resimler (*.bmp *.jpg *.jpeg *.gif *.png)")));
}

// A key of 0 means no logo. Unlike LogoEkle this also works during an open edit, and the post then
// writes the user's other pending changes too. The key is read beforehand, as the field is reset
// after the picture is removed.
void TK_SirketF::LogoKaldirClick() {
    db::DataSet& d = s_.Sirket_Ds;
    if (!resim_ || !d.active() || d.isEmpty()) return;
    const double kod = F(d, "BLRSKODU").asFloat();
    if (!(kod > 0)) {
        SirketMesaj(U("Resim eklenmemiş"), QStringLiteral("Bilgi"));
        return;
    }
    Eylem([&] {
        ResimSil(*resim_, kod);
        if (!d.editing()) d.edit();
        F(d, "BLRSKODU").setValue(0);
        d.post();
        Logo->clear();
    });
}

void TK_SirketF::LogoGosterClick() {
    const QImage img = resim_ && s_.Sirket_Ds.active() && !s_.Sirket_Ds.isEmpty()
                           ? ResimOku(*resim_, F(s_.Sirket_Ds, "BLRSKODU").asFloat())
                           : QImage();
    if (img.isNull()) {
        SirketMesaj(U("Resim eklenmemiş"), QStringLiteral("Bilgi"));
        return;
    }
    ResimTamBoy(this, img);
}

// Decides whether the card may close, and settles the session on the way out. A pending edit is
// dealt with first, as the checks below look at stored data. With no company at all, leaving means
// ending the program, after a question if ZtGenel1 can ask it. At the login screen a company
// without a year keeps the card open on the years page.
bool TK_SirketF::kapanabilir() {
    db::DataSet& d = s_.Sirket_Ds;
    if (!KayitKapanisi(d)) return false;
    if (!d.active() || d.isEmpty()) {
        const bool cik = !ZtGenel1 || ZtGenel1->MesajYESNO(ZtGenel1->_(
                                          U("Şirket kaydı yapılmadığı için program kapatılacak. Programdan çıkmak "
                                            "istiyor musunuz"))) == mrYes;
        if (!cik) return false;
        if (ProgramiBitir) ProgramiBitir();
    } else if (GirisEkraniAcik && s_.SYil_Ds.isEmpty()) {
        SirketMesaj(U("Bu şirket için Çalışma Yılı kaydedilmemiş. Lütfen kontrol ediniz..."), QStringLiteral("Bilgi"));
        PageControl1->setCurrentWidget(TabYillar);
        return false;
    } else if (!GirisEkraniAcik) {
        // Browsing in the card moved the cursor of datasets the session shares, so both are put
        // back on the session's company.
        if (s_.PerSirket_Ds.active()) s_.PerSirket_Ds.locate(QStringLiteral("BLSRKODU"), SeciliSirketKodu);
        d.locate(QStringLiteral("BLSIRKETKODU"), SeciliSirketKodu);
    }
    // Read after the cursor was put back, so in a running session this is the value of the
    // session's company, not of the one last looked at.
    const bool kul = d.active() && !d.isEmpty() && F(d, "VERIYOLU_KUL").asString() == QLatin1String("1");
    SirketAyariDegisti = kul != IlkVeriYoluKul || EFaturaSecimiDegisti;
    SirketKartiAcik = false;
    // Cleared after its use above, so the next showing starts without an old click.
    EFaturaSecimiDegisti = false;
    return true;
}
