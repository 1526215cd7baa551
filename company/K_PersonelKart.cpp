// The staff card's pages and actions (TK_PersonelF::KartiKur and what it
// wires): general and private data, the photo, the server user, the
// company rights grid with its module grid, and the grants applied.
#include "company/K_PersonelU.h"

#include "company/D_Sirket.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/SirketForm.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

db::Field& F(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// Blue for granted, red for refused; the selected row keeps its highlight.
void renkler(TZTRXDBGrid& g, const QStringList& alanlar) {
    // The handler keeps its own copy of the field names because it is called on painting, long
    // after this function has returned. TColor holds blue in its high byte, so 0xFF0000 is blue
    // and not the red of an RGB value.
    g.OnGetCellParams = [alanlar](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool highlight) {
        if (highlight || !f || !alanlar.contains(f->name())) return;
        p.FontColor = f->asBoolean() ? ztcolor::TColor(0xFF0000) : ztcolor::clRed;  // blue, red
    };
}

} // namespace

// Ties a row of the module grid to a column of PerYetki_DS: Kod identifies the row, Baslik is its
// caption and Alan the column, so CR stands for CARI_GOR. Codes must be unique, because
// RXdenYetkiAktar matches by them, and must fit the 10 characters of LSKODU, which YETKILIGOR
// already fills; captions have 50.
const QList<TK_PersonelF::ModulYetkisi>& TK_PersonelF::ModulYetkileri() {
    static const QList<ModulYetkisi> l{
        {"CR", "Cari Modülü", "CARI_GOR"},
        {"ST", "Stok Modülü", "STOK_GOR"},
        {"KS", "Kasa Modülü", "KASA_GOR"},
        {"FAT", "Fatura Modülü", "FATURA_GOR"},
        {"EFAT", "E-Fatura Modülü", "EFATURA_GOR"},
        {"IRS", "İrsaliye Modülü", "IRS_GOR"},
        {"CS", "Çek/Senet Modülü", "CS_GOR"},
        {"TAK", "Taksit Modülü", "TAKSIT_GOR"},
        {"TEK", "Teklif Modülü", "TEKLIF_GOR"},
        {"SIP", "Sipariş Modülü", "SIP_GOR"},
        {"BNK", "Banka Modülü", "BANKA_GOR"},
        {"SRV", "Servis Modülü", "SERVIS_GOR"},
        {"PAZ", "Pazarlama Modülü", "PAZ_GOR"},
        {"SERINO", "Seri No Modülü", "SERINO_GOR"},
        {"NAK", "Nakliye Modülü", "NAKLIYE_GOR"},
        {"URT", "Üretim Modülü", "URETIM_GOR"},
        {"TRANS", "Transfer Modülü", "TRANSFER_GOR"},
        {"GUNSN", "Gün Sonu Raporu", "GUNSONU_GOR"},
        {"YETKILIGOR", "Kaydeden / Düzenleyen / Onay Kodu Bilgileri", "YETKILI_GOR"},
        {"YETKILIONY", "Kayıtları Onayla", "YETKILI_ONAY"},
        {"STKODDGS", "Stok Kodunu Değiştirebilsin", "ST_KOD_DGS"},
        {"CRKODDGS", "Cari Kodunu Değiştirebilsin", "CR_KOD_DGS"},
    };
    return l;
}

// Builds the whole card and binds it to the data module. It has to run before the card is shown,
// and once per card, since it installs the window's layout and the other methods work through s_.
// The hooks into the data module are set later, in kartGosterildi.
void TK_PersonelF::KartiKur(TD_Sirket& Sirket) {
    s_ = &Sirket;
    setWindowTitle(U("Personel"));
    personelSrc_ = std::make_unique<db::DataSource>(&Sirket.Personel_Ds);
    perSirketSrc_ = std::make_unique<db::DataSource>(&Sirket.PerSirket_Ds);
    Yetki_T = std::make_unique<db::MemDataSet>();
    Yetki_T->addField(QStringLiteral("LSKODU"), db::FieldType::String, 10);
    Yetki_T->addField(QStringLiteral("MODUL"), db::FieldType::String, 50);
    Yetki_T->addField(QStringLiteral("YETKI"), db::FieldType::String, 1);
    Yetki_T->addField(QStringLiteral("YETKI2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    // YETKI2 is derived from YETKI, so the grid shows a true or false value while changes are
    // written to YETKI; text other than "1" counts as refused.
    Yetki_T->onCalcFields = [](db::DataSet& d) { F(d, "YETKI2").setValue(F(d, "YETKI").asString() == QLatin1String("1")); };
    // The grid is ordered by code and not by the order of ModulYetkileri, so row positions in the
    // two must not be equated.
    Yetki_T->setIndexFieldNames(QStringLiteral("LSKODU"));
    Yetki_T->open();
    yetkiSrc_ = std::make_unique<db::DataSource>(Yetki_T.get());
    db::DataSource* src = personelSrc_.get();

    TZTFormHeader* header = KartBasligi(this, "Personel Kartı");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabGenel = SayfaEkle(PageControl1, "TabGenel", "Genel Bilgiler");
    TabOzel = SayfaEkle(PageControl1, "TabOzel", "Özel Bilgiler");
    TabYetki = SayfaEkle(PageControl1, "TabYetki", "Şirket Yetkilendirme Servisi");

    // Genel Bilgiler
    auto* genel = new QHBoxLayout(TabGenel);
    auto* sol = new QWidget(TabGenel);
    auto* g = new QFormLayout(sol);
    auto* kod = new TsDBText(sol);
    kod->setObjectName(QStringLiteral("BLPRKODU"));
    kod->SetDataSource(src);
    kod->SetDataField(QStringLiteral("BLPRKODU"));
    g->addRow(U("Kodu"), kod);
    AlanlarEkle(g, src, {{"ADI", "Adı"}, {"SOYADI", "Soyadı"}, {"BABA_ADI", "Baba Adı"}, {"SICIL_NO", "Sicil No"},
                         {"OZELKODU", "Özel Kodu"}, {"TELEFONU", "Telefonu"}});
    auto* dog = new TsDBDateEdit(sol);
    dog->setObjectName(QStringLiteral("DOG_TARIHI"));
    dog->SetDataSource(src);
    dog->SetDataField(QStringLiteral("DOG_TARIHI"));
    g->addRow(U("Doğum Tarihi"), dog);
    AlanlarEkle(g, src, {{"DOG_YERI", "Doğum Yeri"}, {"ADRES1", "Adres"}, {"ADRES2", ""}});
    auto* sistem = new QGroupBox(U(" Sistem bilgileri "), sol);
    sistem->setObjectName(QStringLiteral("SistemBilgileri"));
    auto* sf = new QFormLayout(sistem);
    user = AlanEkle(sf, src, "USERNAME", "Kullanıcı Adı");
    user->setObjectName(QStringLiteral("user"));
    user->setMaxLength(KullaniciAdiUzunlugu);
    user->installEventFilter(this);
    pwd = new QLineEdit(sistem);
    pwd->setObjectName(QStringLiteral("pwd"));
    pwd->setEchoMode(QLineEdit::Password);
    pwd->installEventFilter(this);
    sf->addRow(U("Şifre"), pwd);
    // the stored password is sealed: a typed one replaces it
    connect(pwd, &QLineEdit::textEdited, this, [this](const QString& t) {
        Eylem([this, &t] {
            db::DataSet& p = s_->Personel_Ds;
            if (!p.editing()) p.edit();
            F(p, "USERPWD").setValue(t);
        });
    });
    sf->addRow(new QLabel(U("Not : Türkçe Karekter ve büyük harf kullanmayınız."), sistem));
    g->addRow(sistem);
    auto* sag = new QGroupBox(U("Fotoğraf"), TabGenel);
    sag->setObjectName(QStringLiteral("FotoPanel"));
    auto* fl = new QVBoxLayout(sag);
    Foto = new QLabel(sag);
    Foto->setObjectName(QStringLiteral("Foto"));
    Foto->setMinimumSize(140, 160);
    Foto->setAlignment(Qt::AlignCenter);
    fl->addWidget(Foto, 1);
    FotoEkleBtn = KartDugmesi(sag, "FotoEkleBtn", "Fotoğraf ekle");
    FotoKaldirBtn = KartDugmesi(sag, "FotoKaldirBtn", "Fotoğrafı kaldır");
    FotoGosterBtn = KartDugmesi(sag, "FotoGosterBtn", "Fotoğrafı orjinal boyutunda göster");
    for (QPushButton* b : {FotoEkleBtn, FotoKaldirBtn, FotoGosterBtn}) fl->addWidget(b);
    connect(FotoEkleBtn, &QPushButton::clicked, this, &TK_PersonelF::FotoEkleClick);
    connect(FotoKaldirBtn, &QPushButton::clicked, this, &TK_PersonelF::FotoKaldirClick);
    connect(FotoGosterBtn, &QPushButton::clicked, this, &TK_PersonelF::FotoGosterClick);
    genel->addWidget(sol, 1);
    genel->addWidget(sag);

    // Özel Bilgiler
    auto* o = new QFormLayout(TabOzel);
    AlanlarEkle(o, src, {{"CEP_TEL", "Cep Tel"}, {"E_MAIL", "E-Mail"}});
    MailYazBtn = KartDugmesi(TabOzel, "MailYazBtn", "Mail yaz");
    o->addRow(QString(), MailYazBtn);
    connect(MailYazBtn, &QPushButton::clicked, this, &TK_PersonelF::MailYazClick);
    AlanlarEkle(o, src, {{"BANKA_ADI", "Banka Adı"}, {"BANKA_NO", "Banka No"}, {"ACIKLAMA1", "Açıklama"},
                         {"ACIKLAMA2", ""}, {"ACIKLAMA3", ""}});

    // Şirket Yetkilendirme Servisi
    auto* y = new QVBoxLayout(TabYetki);
    RxDBGrid3 = SecimGridi(TabYetki, "RxDBGrid3", perSirketSrc_.get());
    GridKolonlari(*RxDBGrid3, {{"BLSRKODU", "Bil.Şir.K."}, {"KISAAD", "Şirket Kısa Adı"},
                               {"TICARIUNVANI", "Şirket Ticari Unvanı"}, {"YETKI_GORME2", "Görme Yetkisi"},
                               {"YETKI2", "Kullanma Yetkisi"}});
    renkler(*RxDBGrid3, {QStringLiteral("YETKI_GORME2"), QStringLiteral("YETKI2")});
    y->addWidget(RxDBGrid3, 1);
    auto* sb = new QHBoxLayout;
    YetkiKaldirBtn = KartDugmesi(TabYetki, "YetkiKaldirBtn", "Yetkileri Kl.", "Seçili şirketin yetkilerini iptal et");
    GormeYetBtn = KartDugmesi(TabYetki, "GormeYetBtn", "Görme Yet.", "Seçili şirkete görme yetkisi ver");
    KullanYetBtn = KartDugmesi(TabYetki, "KullanYetBtn", "Kullan.Yet.", "Seçili şirkete görme ve kullanma yetkisi ver");
    for (QPushButton* b : {YetkiKaldirBtn, GormeYetBtn, KullanYetBtn}) sb->addWidget(b);
    sb->addStretch();
    y->addLayout(sb);
    connect(YetkiKaldirBtn, &QPushButton::clicked, this, [this] { Eylem([this] { YetkileriKaldirClick(); }); });
    connect(GormeYetBtn, &QPushButton::clicked, this, [this] { Eylem([this] { GormeYetkisiClick(); }); });
    connect(KullanYetBtn, &QPushButton::clicked, this, [this] { Eylem([this] { KullanmaYetkisiClick(); }); });
    RxDBGrid2 = SecimGridi(TabYetki, "RxDBGrid2", yetkiSrc_.get());
    GridKolonlari(*RxDBGrid2, {{"MODUL", "Modül Adı"}, {"YETKI2", "Kullanma Yetkisi"}});
    renkler(*RxDBGrid2, {QStringLiteral("YETKI2")});
    // A click on the module name toggles nothing; only the right's own column does.
    connect(RxDBGrid2, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (RxDBGrid2->ColumnFieldName(i.column()) == QLatin1String("YETKI2")) Eylem([this] { YetkiDegistir(); });
    });
    y->addWidget(RxDBGrid2, 2);
    auto* yb = new QHBoxLayout;
    YetkileriDuzenleBtn = KartDugmesi(TabYetki, "YetkileriDuzenleBtn", "Yetkileri Düzenle");
    TumSirketlereBtn = KartDugmesi(TabYetki, "TumSirketlereBtn", "Bu Şirket Yetkilerini Tüm Şirketlere Aktar");
    yb->addWidget(YetkileriDuzenleBtn);
    yb->addWidget(TumSirketlereBtn);
    yb->addStretch();
    y->addLayout(yb);
    connect(YetkileriDuzenleBtn, &QPushButton::clicked, this, [this] { Eylem([this] { YetkileriDuzenleClick(); }); });
    connect(TumSirketlereBtn, &QPushButton::clicked, this, [this] { Eylem([this] { TumSirketlereAktarClick(); }); });
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFormat(U("Yetkiler Aktarılıyor... %p%"));
    ProgressBar1->hide();

    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("ZtDBNavigator1"));
    nav->SetDataSource(src);
    nav->SetVisibleButtons({TNavigateBtn::nbPost, TNavigateBtn::nbCancel});

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(header);
    main->addWidget(nav);
    main->addWidget(PageControl1, 1);
    main->addWidget(ProgressBar1);
    resize(820, 600);

    KartKisayollari(this, Sirket.Personel_Ds);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &TK_PersonelF::reject);
    // Installing the same filter again on user and pwd does no harm: Qt keeps one entry per filter
    // object, so a key is not handled twice.
    for (QLineEdit* l : findChildren<QLineEdit*>()) l->installEventFilter(this);

    // the state of the staff row: the user name only while inserting, the
    // rights page only for a stored member
    struct Durum : db::DataLink {
        std::function<void()> f;
        void activeChanged() override { f(); }
        void stateChanged() override { f(); }
        void dataSetChanged() override { f(); }
        void dataSetScrolled() override { f(); }
    };
    // durum_ owns the link while personelSrc_ is handed a plain pointer, so kartiBirak takes the
    // link off the source before freeing it.
    auto* d = new Durum;
    d->f = [this] { durumDegisti(); };
    durum_.reset(d);
    personelSrc_->addLink(d);
}

// Runs on each change or scroll of the staff row reported by the Durum link. Until kartGosterildi
// sets PersonelKartiAcik the calls return at once, which is why that method calls this one itself
// at its end.
void TK_PersonelF::durumDegisti() {
    if (!s_ || !PersonelKartiAcik) return;
    db::DataSet& p = s_->Personel_Ds;
    const bool ekleniyor = p.state() == db::DataSetState::Insert;
    user->setEnabled(ekleniyor);
    PageControl1->setTabVisible(PageControl1->indexOf(TabYetki), !ekleniyor && p.active() && !p.isEmpty());
    // Once the row is posted or cancelled the typed password has served its purpose; the empty
    // field then means that nothing new was entered.
    if (!p.editing()) pwd->clear();
}

// Connects the running card to the data module. The flag is set first because durumDegisti ignores
// calls without it. The callbacks capture this card, so they may stay in the module only until
// kartiBirak clears them.
void TK_PersonelF::kartGosterildi() {
    if (!s_) return;
    PersonelKartiAcik = true;
    setWindowTitle(AnaPencereBasligi());
    PageControl1->setCurrentIndex(0);
    // Moves the focus to the control of a named field. Controls are found by object name, which
    // equals the field name except for the two mapped here; a name without a control leaves the
    // focus where it is.
    s_->PersonelAlanaGit = [this](const QString& a) {
        PageControl1->setCurrentIndex(0);
        if (QWidget* w = findChild<QWidget*>(a == QLatin1String("USERNAME") ? QStringLiteral("user")
                                             : a == QLatin1String("USERPWD") ? QStringLiteral("pwd")
                                                                             : a))
            w->setFocus();
    };
    s_->PersonelEklendi = [this] { PageControl1->setCurrentIndex(0); };
    // The order matters: the module grid is first written to PerYetki_DS, and only then is the
    // company's right applied to its year databases.
    s_->PerSirketKaydediliyor = [this] {
        RXdenYetkiAktar();
        sirketYetkisiniUygula();
    };
    s_->PersonelGosterildi = [this] { fotoGoster(); };
    // the company rows follow the member; their rights rows the company row
    struct Izle : db::DataLink {
        std::function<void()> f;
        void activeChanged() override { f(); }
        void dataSetScrolled() override { f(); }
    };
    // Izle does not react to state changes. YetkiDegistir puts PerSirket_Ds into edit right after
    // a toggle, and a reload at that moment would replace the toggle with the stored value.
    auto* i = new Izle;
    i->f = [this] { DBdenYetkiAktar(); };
    izle_.reset(i);
    perSirketSrc_->addLink(i);
    // The member was already current when the card opened, so no scroll event is due; the handler
    // is called by hand to bring the dependent rows in line. A row still being inserted is left
    // out.
    if (s_->Personel_Ds.afterScroll && s_->Personel_Ds.state() != db::DataSetState::Insert)
        s_->Personel_Ds.afterScroll(s_->Personel_Ds);
    DBdenYetkiAktar();
    fotoGoster();
    durumDegisti();
    ADI()->setFocus();
}

// The edit is created by KartiKur from the field list and found here by its object name.
// kartGosterildi uses the result without a test, so the ADI row has to stay on the card.
QWidget* TK_PersonelF::ADI() const { return findChild<QWidget*>(QStringLiteral("ADI")); }

// Undoes the wiring of KartiKur and kartGosterildi before the card is destroyed. Members such as
// the data sources are destroyed before ~QWidget deletes the child controls, so controls still
// bound at that point would hold pointers to sources that are gone.
void TK_PersonelF::kartiBirak() {
    if (!s_) return;
    // izle_ exists only if the card was shown; a card that was merely built, as for a deletion,
    // has just durum_.
    if (izle_) perSirketSrc_->removeLink(izle_.get());
    if (durum_) personelSrc_->removeLink(durum_.get());
    izle_.reset();
    durum_.reset();
    s_->PersonelAlanaGit = nullptr;
    s_->PersonelEklendi = nullptr;
    s_->PerSirketKaydediliyor = nullptr;
    s_->PersonelGosterildi = nullptr;
    // The grids are deleted outright while their sources and Yetki_T still exist; the edits below
    // are only unbound and go with the window.
    delete RxDBGrid2;
    delete RxDBGrid3;
    RxDBGrid2 = RxDBGrid3 = nullptr;
    for (TZtDBKontrol* k : findChildren<TsDBEdit*>()) k->SetDataSource(nullptr);
    for (TZtDBKontrol* k : findChildren<TsDBDateEdit*>()) k->SetDataSource(nullptr);
    for (TZtDBKontrol* k : findChildren<TsDBText*>()) k->SetDataSource(nullptr);
    PersonelKartiAcik = false;
}

// Turns the one wide row of PerYetki_DS into one grid row per module. Toggles not yet written back
// are lost, since the table is emptied first. Without a rights row the grid stays empty, and
// RXdenYetkiAktar and YetkiDegistir then do nothing.
void TK_PersonelF::DBdenYetkiAktar() {
    if (!s_ || !Yetki_T) return;
    db::MemDataSet& t = *Yetki_T;
    t.disableControls();
    t.emptyDataSet();
    db::DataSet& y = s_->PerYetki_DS;
    if (y.active() && !y.isEmpty()) {
        for (const ModulYetkisi& m : ModulYetkileri()) {
            t.append();
            F(t, "LSKODU").setValue(QLatin1String(m.Kod));
            F(t, "MODUL").setValue(U(m.Baslik));
            // The value is normalised: "1" stays "1" and anything else, an empty field included,
            // becomes "0". With CARI_GOR "1" and STOK_GOR empty, row CR gets "1" and row ST gets
            // "0".
            F(t, "YETKI").setValue(F(y, m.Alan).asString() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
            t.post();
        }
    }
    t.first();
    t.enableControls();
}

// The reverse of DBdenYetkiAktar: it writes the grid rows back into the columns of the current
// PerYetki_DS row and posts them. An empty grid returns early, so it can't overwrite stored
// rights.
void TK_PersonelF::RXdenYetkiAktar() {
    if (!s_ || !Yetki_T || Yetki_T->isEmpty()) return;
    db::DataSet& y = s_->PerYetki_DS;
    if (!y.active() || y.isEmpty()) return;
    if (!y.editing()) y.edit();
    db::DataSet& t = *Yetki_T;
    // The walk moves the cursor of the table behind the grid; the bookmark returns the user to the
    // row that was selected.
    const db::Bookmark b = t.bookmark();
    t.disableControls();
    // Each row looks for its column by code, so the CR row sets CARI_GOR wherever the sorting has
    // placed it.
    for (t.first(); !t.eof(); t.next())
        for (const ModulYetkisi& m : ModulYetkileri())
            if (F(t, "LSKODU").asString() == QLatin1String(m.Kod)) F(y, m.Alan).setValue(F(t, "YETKI").asString());
    if (t.bookmarkValid(b)) t.gotoBookmark(b);
    t.enableControls();
    y.post();
}

// Flips the current module between "1" and "0" in memory only; PerYetki_DS is not touched yet.
void TK_PersonelF::YetkiDegistir() {
    if (!s_ || !Yetki_T || Yetki_T->isEmpty()) return;
    db::DataSet& t = *Yetki_T;
    t.edit();
    F(t, "YETKI").setValue(F(t, "YETKI").asString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    t.post();
    db::DataSet& ps = s_->PerSirket_Ds;
    // Putting the company row into edit marks the toggle as pending: YetkileriDuzenleClick and
    // TumSirketlereAktarClick test that state and post the row.
    if (ps.active() && !ps.isEmpty() && !ps.editing()) ps.edit();
}

namespace {

// Sets the rights of the current company row; a null argument leaves that field alone. The row
// stays in edit, so nothing is stored until it is posted. Starting from "0" and "0",
// GormeYetkisiClick gives YETKI "0" and YETKI_GORME "1", and KullanmaYetkisiClick gives "1" for
// both.
void sirketSatiri(db::DataSet& ps, const char* yetki, const char* gorme) {
    if (!ps.active() || ps.isEmpty()) return;
    if (!ps.editing()) ps.edit();
    if (yetki) F(ps, "YETKI").setValue(QLatin1String(yetki));
    if (gorme) F(ps, "YETKI_GORME").setValue(QLatin1String(gorme));
}

} // namespace

void TK_PersonelF::YetkileriKaldirClick() { sirketSatiri(s_->PerSirket_Ds, "0", "0"); }
void TK_PersonelF::GormeYetkisiClick() { sirketSatiri(s_->PerSirket_Ds, nullptr, "1"); }
void TK_PersonelF::KullanmaYetkisiClick() { sirketSatiri(s_->PerSirket_Ds, "1", "1"); }

void TK_PersonelF::sirketYetkisiniUygula() {
    db::DataSet& ps = s_->PerSirket_Ds;
    if (!ps.active() || ps.isEmpty()) return;
    yetkiYillari(F(ps, "BLSRKODU").asFloat(),
                 SirketYetkisiAl(F(ps, "YETKI").asString(), F(ps, "YETKI_GORME").asString()));
}

void TK_PersonelF::yetkiYillari(double Sirket, SirketYetkisi Yetki) {
    const QString ad = F(s_->Personel_Ds, "USERNAME").asString();
    // The bar counts the company's year files, so three files make a maximum of 3. At least 1 is
    // needed, because a QProgressBar whose minimum and maximum are both 0 shows a busy indicator
    // instead of progress.
    ProgressBar1->setMaximum(qMax(1, int(SirketYilDosyalari(s_->Sirket_DB, Sirket, s_->VeriDizini).size())));
    yetkiUygula(Sirket, ad, Yetki);
}

void TK_PersonelF::yetkiUygula(double Sirket, const QString& Ad, SirketYetkisi Yetki) {
    // The callback moves the bar one step and lets the window repaint. User input is excluded, so
    // no button can start a second grant or close the card while this one is running.
    SirketYillarinaYetkiVer(s_->Sirket_DB, Sirket, s_->VeriDizini, Ad, Yetki, [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

// Grants the member's database rights, for the current company alone or, with MultiCo, for all
// company rows after copying the current row's rights to them. Without a company row it returns
// before the bar appears and leaves YetkiDegisti as it was.
void TK_PersonelF::InterbaseYetkilendir(bool MultiCo) {
    if (!s_) return;
    db::DataSet& ps = s_->PerSirket_Ds;
    if (!ps.active() || ps.isEmpty()) return;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The destructor hides the bar on every way out, also when a grant throws.
    struct Gizle {
        QProgressBar* p;
        ~Gizle() { p->hide(); }
    } gizle{ProgressBar1};
    const QString ad = F(s_->Personel_Ds, "USERNAME").asString();
    if (!MultiCo) {
        yetkiYillari(F(ps, "BLSRKODU").asFloat(), SirketYetkisiAl(F(ps, "YETKI").asString(), F(ps, "YETKI_GORME").asString()));
    } else {
        // the current company row's rights, copied to every company row
        db::DataSet& y = s_->PerYetki_DS;
        // The source rights are copied out before the loop, because moving through the company
        // rows also changes the current rights row. BLPYKODU and BLPRKODU are skipped so that a
        // target row keeps its own keys.
        QMap<QString, QVariant> kaynak;
        if (y.active() && !y.isEmpty())
            for (const QString& n : y.fieldNames())
                if (n != QLatin1String("BLPYKODU") && n != QLatin1String("BLPRKODU")) kaynak[n] = y.fieldByName(n).value();
        const QString yetki = F(ps, "YETKI").asString(), gorme = F(ps, "YETKI_GORME").asString();
        // The count covers the years of all companies, because the bar is not reset from one
        // company to the next.
        ProgressBar1->setMaximum(qMax(1, s_->Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")).toInt()));
        const SirketYetkisi hak = SirketYetkisiAl(yetki, gorme);
        ps.disableControls();
        // Controls are switched on again by the destructor, so an exception in the loop can't
        // leave the grid frozen.
        struct Ac {
            db::DataSet& d;
            ~Ac() { d.enableControls(); }
        } ac{ps};
        for (ps.first(); !ps.eof(); ps.next()) {
            ps.edit();
            F(ps, "YETKI").setValue(yetki);
            F(ps, "YETKI_GORME").setValue(gorme);
            ps.post();
            // A company without a rights row gets no module rights copied, but the grant on its
            // year databases still follows.
            if (y.active() && !y.isEmpty() && !kaynak.isEmpty()) {
                y.edit();
                for (auto it = kaynak.cbegin(); it != kaynak.cend(); ++it) y.fieldByName(it.key()).setValue(it.value());
                y.post();
            }
            yetkiUygula(F(ps, "BLSRKODU").asFloat(), ad, hak);
        }
    }
    // Reached only when no grant has thrown; kapanabilir reads it on closing.
    YetkiDegisti = true;
}

// Saves the member first, then the rights. If a company row is pending, posting it ends the click;
// otherwise the rights as they stand are granted again for the current company.
void TK_PersonelF::YetkileriDuzenleClick() {
    db::DataSet& p = s_->Personel_Ds;
    if (!p.active() || p.isEmpty()) return;
    // post() needs a row in edit, so an unchanged member is put into edit first and the save runs
    // in either case.
    if (!p.editing()) p.edit();
    p.post();
    if (s_->PerSirket_Ds.editing()) {
        s_->PerSirket_Ds.post();
        return;
    }
    YetkiAktariliyor = false;
    InterbaseYetkilendir(false);
}

void TK_PersonelF::TumSirketlereAktarClick() {
    // The pending company row is stored first, so the rights passed on to the other companies are
    // the ones on the screen.
    if (s_->PerSirket_Ds.editing()) s_->PerSirket_Ds.post();
    YetkiAktariliyor = true;
    // The flag falls back to false even if the transfer throws.
    struct Bitir {
        ~Bitir() { YetkiAktariliyor = false; }
    } bitir;
    InterbaseYetkilendir(true);
}

void TK_PersonelF::fotoGoster() {
    if (!s_ || !Foto) return;
    db::DataSet& p = s_->Personel_Ds;
    QImage img;
    // A row being inserted shows no photo; the null image then replaces the one of the member
    // viewed before.
    if (p.active() && !p.isEmpty() && p.state() != db::DataSetState::Insert)
        img = ResimOku(resim_, F(p, "BLRSKODU").asFloat());
    ResimGoster(Foto, img);
}

void TK_PersonelF::FotoEkle(const QString& Dosya) {
    db::DataSet& p = s_->Personel_Ds;
    // Does nothing while the member is being edited, since the post below would store the
    // half-finished changes along with the photo.
    if (!p.active() || p.isEmpty() || p.editing() || Dosya.isEmpty() || !resim_.Connected()) return;
    Eylem([&] {
        // The picture is stored first because its key is what BLRSKODU has to hold; the member's
        // present key goes in with the call.
        const double kod = ResimKaydet(resim_, F(p, "BLRSKODU").asFloat(), Dosya);
        p.edit();
        F(p, "BLRSKODU").setValue(kod);
        p.post();
        fotoGoster();
    });
}

void TK_PersonelF::FotoEkleClick() {
    // A cancelled dialog returns an empty name, which FotoEkle ignores.
    FotoEkle(QFileDialog::getOpenFileName(this, QString(), QString(), U("Resimler (*.bmp *.jpg *.jpeg *.gif)")));
}

void TK_PersonelF::FotoKaldirClick() {
    db::DataSet& p = s_->Personel_Ds;
    if (!p.active() || p.isEmpty()) return;
    const double kod = F(p, "BLRSKODU").asFloat();
    // A key of 0 means no photo, the same value that is written below once the picture has been
    // removed.
    if (!(kod > 0)) {
        SirketMesaj(U("Resim eklenmemiş"), QStringLiteral("Dikkat"));
        return;
    }
    Eylem([&] {
        ResimSil(resim_, kod);
        if (!p.editing()) p.edit();
        F(p, "BLRSKODU").setValue(0);
        p.post();
        Foto->clear();
    });
}

void TK_PersonelF::FotoGosterClick() {
    // The picture is read from the database again and not taken from the label, which serves only
    // as the small preview.
    const QImage img = s_->Personel_Ds.active() && !s_->Personel_Ds.isEmpty()
                           ? ResimOku(resim_, F(s_->Personel_Ds, "BLRSKODU").asFloat())
                           : QImage();
    if (img.isNull()) {
        SirketMesaj(U("Resim eklenmemiş"), QStringLiteral("Dikkat"));
        return;
    }
    ResimTamBoy(this, img);
}

void TK_PersonelF::MailYazClick() {
    // Trimming makes an address of nothing but spaces count as empty.
    const QString a = F(s_->Personel_Ds, "E_MAIL").asString().trimmed();
    if (a.isEmpty()) {
        SirketMesaj(U("Mail adresi boş olduğu için E-mail atılamaz"), QStringLiteral("Dikkat"));
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(QStringLiteral("mailto:") + a);
}

// Checks keys before the edits see them: first the user name's rule, then the password's, and only
// then Enter as a step to the next control. A rejected key is swallowed by returning true.
bool TK_PersonelF::eventFilter(QObject* o, QEvent* e) {
    if (s_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == user && KodTusu(user, k, true)) return true;
        if (o == pwd) {
            const QString t = k->text();
            // Keys without printable text, such as Backspace, arrows or Enter, pass; of the
            // printable ones only 0-9 and a-z do. So "7" and "k" are accepted while "K" and "ş"
            // are not. The explicit range is needed because isLetter() would let Turkish letters
            // in.
            const bool izinli = t.isEmpty() || !t[0].isPrint() || (t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) ||
                                (t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z'));
            if (!izinli) return true;
        }
        if (qobject_cast<QLineEdit*>(o) && EnterIleriGit(static_cast<QWidget*>(o), k)) return true;
    }
    return TKartF::eventFilter(o, e);
}

bool TK_PersonelF::kapanabilir() {
    if (!s_) return true;
    db::DataSet& p = s_->Personel_Ds;
    // If the open record does not allow closing, the card stays as it is, with PersonelKartiAcik
    // still set.
    if (!KayitKapanisi(p)) return false;
    // From here on durumDegisti ignores the link's events, so later changes of the dataset no
    // longer touch the controls.
    PersonelKartiAcik = false;
    // the session's own connections were never switched: only the lists again
    if (YetkiDegisti) {
        YetkiDegisti = false;
        // Puts Sirket_Ds back on the company selected for the session.
        if (s_->Sirket_Ds.active()) s_->Sirket_Ds.locate(QStringLiteral("BLSIRKETKODU"), SeciliSirketKodu);
    }
    return true;
}
