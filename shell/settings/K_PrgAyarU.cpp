/*
 * Lets the user edit the program's settings on one form, where a tree picks a page and the pages'
 * controls work on a single settings row held by the D_Genel data module. Control signals write
 * into that row, data links carry its changes back to the controls, and Kaydet or Vazgec posts or
 * cancels it. Backup options take another path, through their own two buttons to a settings
 * storage, while number generators are set directly in the database. The rules are wired once the
 * pages exist, and showing the form then loads lists, backup values and next numbers.
 */
#include "shell/settings/K_PrgAyarU.h"

#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/db/MemDataSet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/settings/AyarIni.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/settings/K_OtoNoU.h"
#include "shell/services/Klasor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtHotKey.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <algorithm>
#include <array>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Hits of the last search, in the order in which the page walk found them. The INDEX field of the
// result rows is a position in this list, so it must not be reordered while those rows are in use.
// The entries hold plain widget pointers, which are valid only while the form's controls live.
QList<TSearchObject> AramaSonuclari;

namespace {

// The buttons that open forms of the stock module: class, and the mode of
// the movement-copy correction (0 accounts, 1 stock, -1 none).
struct StokFormDugmesi {
    // Object name of the button; it is looked up with findChild, and a name without a button is
    // skipped.
    const char* Dugme;
    // Class name handed to anamenu, which opens the form and also tells whether the class is
    // registered.
    const char* Sinif;
    // Becomes the StokModu property of the opened form: 0 gives false, 1 gives true, and -1 leaves
    // the property unset.
    int Stok;
};
const std::array<StokFormDugmesi, 4>& stokFormDugmeleri() {
    static const std::array<StokFormDugmesi, 4> d{{{"BtnCariAktar", "TK_CrStHrDuzF", 0},
                                                   {"BtnStokAktar", "TK_CrStHrDuzF", 1},
                                                   {"BtnBarkodTipleri", "TK_BarkodTipiF", -1},
                                                   {"BtnSFBarkodTipleri", "TK_BarkodTipiF", -1}}};
    return d;
}

QString U(const char* s) { return QString::fromUtf8(s); }

// Gives the shared data module, or throws when it is not open. Code that may run without the
// module, such as the destructor, tests D_Genel itself first.
TD_Genel& genel() {
    if (!D_Genel) throw std::logic_error(QStringLiteral("Genel veri modülü açık değil.").toStdString());
    return *D_Genel;
}
db::DataSet& ayar() { return genel().Ayar_Ds; }
db::Field& alan(const char* ad) { return ayar().fieldByName(QLatin1String(ad)); }
bool duzenleniyor() { return TZtGenelCmp::DsKontrol(ayar(), dksEditInsert); }
// Puts the settings row into edit state before a write. A row already being edited or inserted is
// left alone, so pending changes are kept.
void duzenle() {
    if (!duzenleniyor()) ayar().edit();
}
// Shows a message through ZtGenel1; without that object the call does nothing.
void bilgi(const QString& m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
}

// The text fits a WIN1254 column.
bool cp1254(const QString& s) {
    // The text is tested one character at a time, so that a "?" put in by the encoder can be told
    // from a "?" the user typed. The first character that does not convert ends the test, and an
    // empty text passes.
    QStringEncoder enc("windows-1254");
    for (QChar c : s) {
        const QByteArray b = enc.encode(QString(c));
        if (enc.hasError() || b.isEmpty() || (b == "?" && c != QLatin1Char('?'))) return false;
    }
    return true;
}

// A text that begins and ends with "%" occurs anywhere; "%x" ends the
// caption, "x%" begins it; any other text occurs anywhere.
bool aramaKalibiUyar(const QString& baslik, const QString& kalip) {
    // The size test keeps a lone "%" from counting as both the first and the last mark. For the
    // caption "STOK KODU", "STOK%" and "%KODU" match, "%OK KO%" matches inside, and "%STOK" does
    // not. A lone "%" leaves an empty text to compare, which matches every caption.
    const bool bas = kalip.startsWith(QLatin1Char('%')), son = kalip.size() > 1 && kalip.endsWith(QLatin1Char('%'));
    QString ic = kalip;
    if (bas) ic.remove(0, 1);
    if (son) ic.chop(1);
    if (bas && son) return baslik.contains(ic);
    if (bas) return baslik.endsWith(ic);
    if (son) return baslik.startsWith(ic);
    return baslik.contains(kalip);
}

// Reads the caption of the three widget kinds that baslikli accepts. The two functions have to
// name the same kinds: one that baslikli alone knew would give an empty caption here, and the
// search would drop it.
QString baslikAl(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}
bool baslikli(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
}

// Tells the form of every state change of the settings row.
class DurumLink : public db::DataLink {
public:
    // The callback usually captures the form, so the link has to be taken off its data source
    // before the form is gone; the form's destructor does this.
    explicit DurumLink(std::function<void()> f) : f_(std::move(f)) {}
    void stateChanged() override { f_(); }
    void activeChanged() override { f_(); }

private:
    std::function<void()> f_;
};

const char* const kMesajYeniden = "Bu özelliğin aktif olması için\rProgramı kapatıp tekrar açmanız gerekmektedir.";

} // namespace

// Page captions in page order, built once on first use. The position is the page number used by
// the tree, the stacked widget and the generator table, so a new caption in the middle shifts all
// later numbers. Captions must also stay unique, since a search hit finds its page again by
// caption.
const QStringList& AyarSayfalari() {
    static const QStringList l = [] {
        QStringList r;
        for (const char* s :
             {"Cari Kart Ayarları", "Cari Hareket Ayarları", "Stok Kart Ayarları", "Stok Hareket Ayarları",
              "Üretim Ayarları", "Kasa Ayarları", "Para Birimi Ayarları", "Satış Faturası Ayarları",
              "Alış Faturası Ayarları", "Giden İrsaliye Ayarları", "Gelen İrsaliye Ayarları",
              "Fatura/İrsaliye Sabitleri", "Çek/Senet Ayarları", "Verilen Teklif Ayarları", "Alınan Teklif Ayarları",
              "Verilen Sipariş Ayarları", "Alınan Sipariş Ayarları", "Sipariş Sabitleri", "Banka Ayarları",
              "Servis Sabitleri", "Nakliye Ayarları", "Yazıcı Ayarları", "Yedekleme", "Genel Ayarlar", "Ses Ayarları",
              "Mail Ayarları"})
            r << QString::fromUtf8(s);
        return r;
    }();
    return l;
}

// Generators with the page each belongs to; the number is a position in AyarSayfalari, so 2 is
// "Stok Kart Ayarları", which has two of them. The generator name is also part of object names:
// "Gen_" plus the name is the field showing the next number, and "Lbl_" plus the name is its
// label. UretecleriYukle uses that field without a null test, so an entry needs its control.
const QList<TAyarUreteci>& AyarUretecleri() {
    static const QList<TAyarUreteci> l{
        {0, "CARIKODU_GEN", "Verilmeye Hazır Cari Kodunu Değiştir", "Verilmeye Hazır Cari Kodu"},
        {1, "CARIHRKODU_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Verilmeye Hazır Evrak No"},
        {2, "STOKKODU_GEN", "Verilmeye Hazır Stok Kodunu Değiştir", "Verilmeye Hazır Stok Kodu"},
        {2, "BARKODNO_GEN", "Verilmeye Hazır Barkod Numarasını Değiştir", "Verilmeye Hazır Barkod No"},
        {3, "STOKHRKODU_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Verilmeye Hazır Evrak No"},
        {4, "URETIM_NO_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Verilmeye Hazır Üretim Kodu"},
        {5, "KASAHRKODU_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Verilmeye Hazır Evrak No"},
        {7, "FATURANOSF", "Basıma Hazır Fatura Numarasını Değiştir", "Basıma Hazır Fatura Kodu"},
        {8, "FATURANOAF", "Basıma Hazır Fatura Numarasını Değiştir", "Basıma Hazır Fatura Kodu"},
        {9, "IRSALIYEGDNO_GEN", "Basıma Hazır İrsaliye Numarasını Değiştir", "Basıma Hazır İrsaliye Kodu"},
        {10, "IRSALIYEGLNO_GEN", "Basıma Hazır İrsaliye Numarasını Değiştir", "Basıma Hazır İrsaliye Kodu"},
        {12, "CEKSENETNO_GEN", "Verilmeye Hazır Çek/Senet Kodunu Değiştir", "Verilmeye Hazır Çek/Senet Kodu"},
        {12, "CEKSENET_BORDRO_GEN", "Verilmeye Hazır Çek/Senet Kodunu Değiştir", "Verilm.Hazır Çek/Sn.Brd. Kodu"},
        {13, "TEKLIFGDNO_GEN", "Basıma Hazır Teklif Kodunu Değiştir", "Basıma Hazır Teklif Kodu"},
        {14, "TEKLIFGLNO_GEN", "Basıma Hazır Teklif Kodunu Değiştir", "Basıma Hazır Teklif Kodu"},
        {15, "SIPARISGDNO_GEN", "Basıma Hazır Sipariş Kodunu Değiştir", "Basıma Hazır Sipariş Kodu"},
        {16, "SIPARISGLNO_GEN", "Basıma Hazır Sipariş Kodunu Değiştir", "Basıma Hazır Sipariş Kodu"},
        {18, "BANKAHRNO_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Verilmeye Hazır Evrak Num."},
        {19, "SERVISNO_GEN", "Basıma Hazır Servis Fiş Kodunu Değiştir", "Basıma Hazır Fiş Kodu"},
        {20, "NAK_NO_GEN", "Verilmeye Hazır Evrak Numarasını Değiştir", "Basıma Hazır Fiş Kodu"},
    };
    return l;
}

// Sound events, as the flag field, the path field and the default file name. The field names
// double as control names: the flag's check box, the path's control and a button named "SesBtn_"
// plus the path field must exist, as sesGorunurluk uses them untested. SesSec takes a position in
// this list.
const QList<TSesOlayi>& SesOlaylari() {
    static const QList<TSesOlayi> l{
        {"SES_ACILIS", "SES_YOLACILIS", "Welcome.Wav"},
        {"SES_SORUDELETE", "SES_YOLSORUDELETE", "Question1.Wav"},
        {"SES_SORUKAYDET", "SES_YOLSORUKAYDET", "Question2.Wav"},
        {"SES_CARIKART1", "SES_YOLCARIKARTI", "Cari1.Wav"},
        {"SES_NOT", "SES_YOLNOT", "Not.Wav"},
        {"SES_SORUEXIT", "SES_YOLSORUEXIT", "Question4.Wav"},
        {"SES_STLIMIT", "SES_YOLSTLIMIT", "StLimit1.Wav"},
        {"SES_STLIMIT2", "SES_YOLSTLIMIT2", "StLimit2.Wav"},
        {"SES_KASAUYARI1", "SES_YOLKASAUYARI1", "WarningKasa1.Wav"},
        {"SES_KASATRSF", "SES_YOLKASATRSF", "KasaTrsf.Wav"},
        {"SES_SORUKURGIRISI", "SES_YOLSORUKURGIRIS", "Question3.Wav"},
    };
    return l;
}

// Builds the form in an order the later steps rely on: the pages come first, then the link to the
// settings row, then the rules, which look up page controls by name. The window size is worked out
// last, when the pages can tell how much room they want.
TK_PrgAyarF::TK_PrgAyarF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_PrgAyarF"));
    setWindowTitle(QStringLiteral("Genel Ayarlar"));
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Ayarlar");
    ana->addWidget(ZTFormHeader1);
    auto* bolme = new QSplitter(this);
    TreeView1 = new QTreeWidget(bolme);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Notebook1 = new QStackedWidget(bolme);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    bolme->setStretchFactor(1, 1);
    ana->addWidget(bolme, 1);
    sayfalariKur();
    for (int i = 0; i < AyarSayfalari().size(); ++i) {
        auto* n = new QTreeWidgetItem(TreeView1, {AyarSayfalari()[i]});
        n->setData(0, Qt::UserRole, i);  // the state index: the page number
    }
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("PnlAlt"));
    auto* al = new QHBoxLayout(alt);
    auto* uyari = new QLabel(U("Dikkat : Ayarlar bölümünden yapacağınız değişiklikler Diğer Kullanıcıları "
                               "etkileyeceğinden dolayı, işlemlerinizi yaparken diğer kullanıcıların işlem "
                               "yapmadıklarından emin olunuz."),
                             alt);
    uyari->setObjectName(QStringLiteral("LblUyari"));
    uyari->setWordWrap(true);
    al->addWidget(uyari, 1);
    BtnKaydet = KartDugmesi(alt, "BtnKaydet", "Kaydet");
    BtnVazgec = KartDugmesi(alt, "BtnVazgec", "Vazgec");
    BtnKapat = KartDugmesi(alt, "BtnKapat", "Kapat");
    for (QPushButton* b : {BtnKaydet, BtnVazgec, BtnKapat}) al->addWidget(b);
    ana->addWidget(alt);
    // Posting ends the edit state, and the state link created further down then turns both buttons
    // off, so nothing is switched here. Vazgec works the same way through cancel.
    connect(BtnKaydet, &QPushButton::clicked, this, [] { Eylem([] { ayar().post(); }); });
    connect(BtnVazgec, &QPushButton::clicked, this, [] { Eylem([] { ayar().cancel(); }); });
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);
    auto* ara = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), this);
    connect(ara, &QShortcut::activated, this, &TK_PrgAyarF::SearchExecute);

    // the search popup
    PnlAyarHeader = new QWidget(this);
    PnlAyarHeader->setObjectName(QStringLiteral("PnlAyarHeader"));
    PnlAyarHeader->resize(540, 250);
    PnlAyarHeader->hide();
    auto* pl = new QVBoxLayout(PnlAyarHeader);
    EdtSearh = new QLineEdit(PnlAyarHeader);
    EdtSearh->setObjectName(QStringLiteral("EdtSearh"));
    EdtSearh->setPlaceholderText(QStringLiteral("Arama..."));
    EdtSearh->installEventFilter(this);
    pl->addWidget(EdtSearh);
    // The search results live in a data set in memory, so that the grid can show them like any
    // other table. INDEX ties a row to its entry in AramaSonuclari and is hidden from the user.
    CdsAyarHeader = std::make_unique<db::MemDataSet>();
    CdsAyarHeader->addField(QStringLiteral("INDEX"), db::FieldType::Integer);
    CdsAyarHeader->addField(QStringLiteral("BASLIK"), db::FieldType::String, 300).setDisplayLabel(U("Başlık"));
    CdsAyarHeader->addField(QStringLiteral("PAGE_CAP"), db::FieldType::String, 150);
    CdsAyarHeader->open();
    CdsAyarHeader_S = std::make_unique<db::DataSource>(CdsAyarHeader.get());
    GrdAyarHeader = new QTableView(PnlAyarHeader);
    GrdAyarHeader->setObjectName(QStringLiteral("GrdAyarHeader"));
    GrdAyarHeader->setModel(new db::DataSetModel(CdsAyarHeader.get(), GrdAyarHeader));
    GrdAyarHeader->setColumnHidden(0, true);
    GrdAyarHeader->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdAyarHeader->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdAyarHeader->horizontalHeader()->setStretchLastSection(true);
    GrdAyarHeader->installEventFilter(this);
    // The hit is taken from the current record of the data set, not from the clicked model index.
    connect(GrdAyarHeader, &QTableView::doubleClicked, this, [this] {
        AramaSonucunaGit(CdsAyarHeader->fieldByName(QStringLiteral("INDEX")).asInteger());
    });
    pl->addWidget(GrdAyarHeader);
    AramaPopup = new TZtPopup(this);
    // A red line two pixels high that underlines the setting a search led to. It starts as a child
    // of the form and is moved to the parent of the found control.
    PnlLine = new QFrame(this);
    PnlLine->setObjectName(QStringLiteral("PnlLine"));
    PnlLine->setFixedHeight(2);
    PnlLine->setStyleSheet(QStringLiteral("background-color: red;"));
    PnlLine->hide();

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
        if (n) SayfaSec(n->data(0, Qt::UserRole).toInt());
    });
    // Runs whenever the row changes state or is opened or closed. Kaydet and Vazgec are enabled
    // only during editing. Once editing has ended, by a save or a cancel, the next numbers and the
    // mail password are read again; a hidden form skips this, since showEvent loads them.
    durumLink_ = std::make_unique<DurumLink>([this] {
        const bool e = D_Genel && duzenleniyor();
        BtnKaydet->setEnabled(e);
        BtnVazgec->setEnabled(e);
        if (D_Genel && ayar().active() && !e && isVisible()) {
            UretecleriYukle();
            mailSifresiGoster();
        }
    });
    genel().Ayar_S.addLink(durumLink_.get());
    BtnKaydet->setEnabled(false);
    BtnVazgec->setEnabled(false);
    kurallariBagla();
    yedekKurallari();
    // room for the widest page beside the tree (the layout alone gives a scroll area's small hint)
    int genis = 0, yuksek = 0;
    for (int i = 0; i < Notebook1->count(); ++i)
        if (auto* k = qobject_cast<QScrollArea*>(Notebook1->widget(i)); k && k->widget()) {
            genis = std::max(genis, k->widget()->sizeHint().width());
            yuksek = std::max(yuksek, k->widget()->sizeHint().height());
        }
    // The tree gets at least 180 pixels, or more if its own size hint asks for it.
    TreeView1->setMinimumWidth(std::max(180, TreeView1->sizeHint().width()));
    bolme->setSizes({TreeView1->minimumWidth(), genis + 24});
    // With a tree of 180, a widest page of 700 and a tallest of 500, the window becomes 940 by
    // 680. A page 900 high would ask for 1080, but the height stops at 760 and the scroll area
    // takes over; the lower limits are 860 by 560.
    resize(std::max(860, TreeView1->minimumWidth() + genis + 60), std::clamp(yuksek + 180, 560, 760));
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Refills the currency list when the currency definitions are refreshed. Nothing is done while
    // the form is hidden or currency use is off, because ListeleriDoldur fills the same list when
    // the form is shown.
    doviz::ListeYenileyiciEkle(this, [this] {
        if (!isVisible() || alan("DVZKUL").asString() != QLatin1String("1")) return;
        auto* c = findChild<TsDBComboBox*>(QStringLiteral("DVZBRM"));
        if (!c) return;
        ComboDovizAktar(*c);
        c->FDataLink.reset();
    });
}

// The refresh callback holds this form, so it is emptied before the form goes. D_Genel is tested
// because the data module may already be closed, and then there is no source to take the link
// from.
TK_PrgAyarF::~TK_PrgAyarF() {
    ayarliste::YenileKaydet({});
    if (D_Genel) D_Genel->Ayar_S.removeLink(durumLink_.get());
    PrgAyarAcik = false;
}

// Adds a scrollable page and returns the inner widget on which the controls are placed. No serves
// only for the object names; the place in Notebook1 follows from the order of the calls, so pages
// must be added in the order of AyarSayfalari.
QWidget* TK_PrgAyarF::sayfaEkle(int No) {
    auto* kaydirma = new QScrollArea(Notebook1);
    kaydirma->setObjectName(QStringLiteral("Sayfa%1").arg(No));
    kaydirma->setWidgetResizable(true);
    auto* sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("SayfaIc%1").arg(No));
    kaydirma->setWidget(sayfa);
    Notebook1->addWidget(kaydirma);
    return sayfa;
}

// Finds a control by object name at any depth below the form, or gives null. Many callers use the
// result without a test, so renaming a control breaks the rules that name it.
QWidget* TK_PrgAyarF::Kontrol(const QString& Ad) const { return findChild<QWidget*>(Ad); }

// Returns the storage that holds the backup options. The main window's storage is preferred at
// each call; the form's own one is created at most once, on the first call without a main window,
// and then kept. The const_cast allows this late creation inside a const method.
TZtStorage& TK_PrgAyarF::Ayarlar() const {
    if (AnaF) return AnaF->FSAyar;
    if (!kendiAyar_) {
        // without the main window (a tool or a test): Ayar.Ini of the program folder
        auto* self = const_cast<TK_PrgAyarF*>(this);
        self->kendiAyar_ = std::make_unique<TZtStorage>();
        ayarini::DegerleriTanimla(*self->kendiAyar_);
        self->kendiAyar_->SetFileName(VeriIniDizini() + QStringLiteral("Ayar.Ini"));
    }
    return *kendiAyar_;
}

// ---------------------------------------------------------------- rules

void TK_PrgAyarF::kurallariBagla() {
    auto kutu = [this](const char* ad) { return findChild<TsDBCheckBox*>(QString::fromLatin1(ad)); };
    auto radyo = [this](const char* ad) { return findChild<TsDBRadioGroup*>(QString::fromLatin1(ad)); };
    // Ties a group's visibility to a check box. Toggled also fires when data sets the box, so the
    // group follows a loaded row too; the last line sets the starting state, for which no signal
    // comes.
    auto gorunur = [this](const char* kutuAdi, const char* grup) {
        auto* k = findChild<QCheckBox*>(QString::fromLatin1(kutuAdi));
        QWidget* g = Kontrol(QString::fromLatin1(grup));
        connect(k, &QCheckBox::toggled, g, &QWidget::setVisible);
        g->setVisible(k->isChecked());
    };
    // 1, 3, 4, 5: groups that follow their check box
    gorunur("DVZKUL", "GrpDovizDetay");
    gorunur("DEPOKUL", "GrpDepo");
    gorunur("ST_OTOSIP", "GrpOtoSiparis");
    gorunur("BARKOD_KUL", "GrpBarkod");
    for (const char* ad : {"DEPOKUL", "ST_OTOSIP"}) {
        TsDBCheckBox* k = kutu(ad);
        // Clicked does not fire when code changes the box, so showing a record writes nothing. The
        // flag is stored as the text "1" or "0", the form that kapanabilir compares with for
        // DEPOKUL.
        connect(k, &QCheckBox::clicked, this, [k, ad](bool on) {
            if (duzenleniyor()) alan(ad).setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
            (void)k;
        });
    }
    // 2: the default movement kind follows the amount type
    TsDBRadioGroup* tutar = radyo("CH_TUTAR_TURU");
    // Swaps the one default that differs between the two lists, then refills the choices. With
    // index 1 a stored "Kredi Kartı" becomes "Slip", and with index 0 "Slip" turns back into
    // "Kredi Kartı"; other values stay. The row is changed only while it is being edited, and an
    // index below 0, meaning no choice, leaves everything as it is.
    auto tutarKurali = [this](int i) {
        auto* liste = findChild<TsDBComboBox*>(QStringLiteral("CH_IS_TURU"));
        if (i < 0) return;
        const bool alacak = i == 1;
        if (duzenleniyor()) {
            db::Field& f = alan("CH_IS_TURU");
            if (alacak && f.asString() == U("Kredi Kartı")) f.setValue(QStringLiteral("Slip"));
            if (!alacak && f.asString() == QLatin1String("Slip")) f.setValue(U("Kredi Kartı"));
        }
        ayarliste::Doldur(alacak ? ayarliste::Liste::CariAlacakTurleri : ayarliste::Liste::CariBorcTurleri, *liste);
    };
    connect(tutar, &TsDBRadioGroup::IndexDegisti, this, tutarKurali);
    connect(tutar, &TsDBRadioGroup::Secildi, this, tutarKurali);  // the row is editing only now
    // 5: the barcode type
    TsDBRadioGroup* tip = radyo("BARKOD_TIPI");
    // The checksum box can be used only with type 3 and the country field only with type 1. Since
    // signals report changes alone, the rule is also called once below for the type already set.
    auto tipDurum = [this](int i) {
        Kontrol(QStringLiteral("BARKOD_CHECKSUM"))->setEnabled(i == 3);
        Kontrol(QStringLiteral("BARKOD_EANULKE"))->setEnabled(i == 1);
    };
    connect(tip, &TsDBRadioGroup::IndexDegisti, this, tipDurum);
    tipDurum(tip->ItemIndex());
    // Types 0 to 2 fix the checksum flag: 0 stores "0", while 1 and 2 store "1". Type 3 writes
    // nothing, because there the user decides with the enabled box.
    connect(tip, &TsDBRadioGroup::Secildi, this, [](int i) {
        if (i == 0) alan("BARKOD_CHECKSUM").setValue(QStringLiteral("0"));
        else if (i == 1 || i == 2) alan("BARKOD_CHECKSUM").setValue(QStringLiteral("1"));
    });
    // 6: quick sale makes the closed sales invoice the default
    for (const char* ad : {"SF_HIZLI_SATIS", "ELKTERAZI_KUL", "SF_PETROLSIS"})
        connect(kutu(ad), &QCheckBox::clicked, this, [this] {
            // A click on any of the three boxes leads here, but only the state of SF_HIZLI_SATIS
            // counts. Unchecking it does not take SF_KAP_FATURA back.
            if (kutu_("SF_HIZLI_SATIS")->isChecked() && duzenleniyor()) alan("SF_KAP_FATURA").setValue(QStringLiteral("1"));
        });
    // 7: the main window's size
    TsDBRadioGroup* anaform = radyo("ANAFORM_STATE");
    connect(anaform, &TsDBRadioGroup::IndexDegisti, this,
            [this](int i) { Kontrol(QStringLiteral("GrpMenuBoyut"))->setVisible(i == 1); });
    Kontrol(QStringLiteral("GrpMenuBoyut"))->setVisible(anaform->ItemIndex() == 1);
    // Choosing the fixed size takes the main window's present height and width as the values to
    // store. Without a main window there is nothing to measure, and the fields keep what they
    // have.
    connect(anaform, &TsDBRadioGroup::Secildi, this, [](int i) {
        if (i != 1 || !AnaF) return;
        alan("ANAFORM_HEIGHT").setValue(AnaF->height());
        alan("ANAFORM_WIDHT").setValue(AnaF->width());
    });
    // 8: settings that take effect after a restart
    for (const char* ad : {"FORM_STATE1", "FORM_STATE2"})
        connect(radyo(ad), &TsDBRadioGroup::Secildi, this, [] {
            bilgi(U("Bu özellik şuanda kısmi olarak çalışacaktır...\rBu özelliğin programınızın tüm pencerelerinde "
                    "aktif olması için;\rProgramı kapatıp tekrar açmanız gerekmektedir."));
        });
    for (const char* ad : {"PRBRHASSAS", "DVZHASSAS", "KUR_HASS", "MIKTAR_HAS", "BIRIM2_HAS", "STOKFIYAT_HAS"})
        connect(radyo(ad), &TsDBRadioGroup::Secildi, this, [] { bilgi(U(kMesajYeniden)); });
    // 9: the three-zeros key
    hotKeyLink_ = std::make_unique<db::FieldDataLink>();
    // The handler is set before the link gets its source and field, so a change reported while
    // attaching already reaches it. A null field counts as 0.
    hotKeyLink_->onDataChange = [this] {
        db::Field* f = hotKeyLink_->field();
        HotKey1->SetHotKey(KisayolTusu(f && !f->isNull() ? f->asInteger() : 0));
    };
    hotKeyLink_->setDataSource(&genel().Ayar_S);
    hotKeyLink_->setFieldName(QStringLiteral("UCSIFIR_HOTKEY"));
    // The way back: a new key opens the row for editing if needed and is stored as the number that
    // KisayolTusu can read again.
    connect(HotKey1, &TZtHotKey::Degisti, this, [](QKeyCombination k) {
        duzenle();
        alan("UCSIFIR_HOTKEY").setValue(KisayolKodu(k));
    });
    // the price-log kind: the item index is the value
    logTuruLink_ = std::make_unique<db::FieldDataLink>();
    logTuruLink_->onDataChange = [this] {
        db::Field* f = logTuruLink_->field();
        // A null field gives -1, which leaves the combo box with nothing selected.
        CmbFiyatLogTuru->setCurrentIndex(f && !f->isNull() ? f->asInteger() : -1);
    };
    logTuruLink_->setDataSource(&genel().Ayar_S);
    logTuruLink_->setFieldName(QStringLiteral("STOK_FIYAT_LOG_TURU"));
    // Activated fires for a user's choice and not for setCurrentIndex, so showing the stored value
    // above does not put the row into edit state.
    connect(CmbFiyatLogTuru, &QComboBox::activated, this, [](int i) {
        duzenle();
        alan("STOK_FIYAT_LOG_TURU").setValue(i);
    });
    // the mail password: shown clear from its protected form, written clear
    // into the row, protected by the row's save rule
    mailLink_ = std::make_unique<db::FieldDataLink>();
    mailLink_->onDataChange = [this] {
        // While the row is being edited the field holds the text just typed, so the stored
        // password is not read over it. The flag covers the change that this form causes itself
        // when it writes the field below.
        if (!mailGosteriliyor_ && !duzenleniyor()) mailSifresiGoster();
    };
    mailLink_->setDataSource(&genel().Ayar_S);
    mailLink_->setFieldName(QStringLiteral("MAIL_PAS"));
    // TextEdited is not sent for setText, so showing the password does not count as a change. A
    // character that WIN1254 cannot hold is undone before it gets to the row.
    connect(EdtMailPas, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!cp1254(t)) {
            EdtMailPas->undo();
            return;
        }
        duzenle();
        // Setting the field reports a data change, which would call mailSifresiGoster and replace
        // the text under the user's cursor; the flag holds that off for the length of the write.
        mailGosteriliyor_ = true;
        alan("MAIL_PAS").setValue(t);
        mailGosteriliyor_ = false;
    });
    // 10: the currency definitions, as the main menu runs them
    auto* dvz = findChild<QPushButton*>(QStringLiteral("BtnDovizBirimKayit"));
    connect(dvz, &QPushButton::clicked, this, [] {
        if (AnaF) AnaF->MenuCalistir(QStringLiteral("DvizSabitleri1"));
    });
    // the stock module's forms: bulk correction of movement copies by mode, barcode types
    for (const auto& [dugme, sinif, stok] : stokFormDugmeleri())
        if (auto* b = findChild<QPushButton*>(QLatin1String(dugme)))
            connect(b, &QPushButton::clicked, this, [sinif = sinif, stok = stok] {
                Eylem([&] {
                    // The mode is handed over in the callback that receives the form. The text
                    // pointers captured here come from the static table, so they stay valid for
                    // later clicks.
                    anamenu::FormuAc(QLatin1String(sinif), [stok](QWidget* f) {
                        if (stok >= 0) f->setProperty("StokModu", stok == 1);
                    });
                });
            });
    // 11: lists that may only be chosen from; Enter moves on
    for (QWidget* w : SadeceSecim) w->installEventFilter(this);
    for (const char* ad : {"PARA_BIRIMI", "PARA_SIMGE"}) Kontrol(QString::fromLatin1(ad))->installEventFilter(this);
    GrdServisCap->installEventFilter(this);
    // sounds
    connect(kutu("SES_KULLAN"), &QCheckBox::toggled, this, [this] { sesGorunurluk(); });
    for (const TSesOlayi& o : SesOlaylari())
        connect(kutu(o.Bayrak), &QCheckBox::toggled, this, [this] { sesGorunurluk(); });
    connect(findChild<QPushButton*>(QStringLiteral("BtnVarsayilanSes")), &QPushButton::clicked, this,
            [this] { Eylem([this] { VarsayilanSesler(); }); });
    // The file chooser is a replaceable function, so SesSec does not depend on a dialog. It
    // returns an empty text when the user cancels.
    SesDosyasiSec = [](QWidget* parent, const QString& dizin) {
        return QFileDialog::getOpenFileName(parent, QString(), dizin, U("Ses Dosyaları (*.wav)"));
    };
    // printer
    connect(findChild<QPushButton*>(QStringLiteral("BtnYaziciAyar")), &QPushButton::clicked, this, [this] {
        if (!AnaF) return;
        // The dialog works on the main window's printer object, so the choice applies to whatever
        // prints through that object. Without a main window the button does nothing.
        QPrintDialog d(&AnaF->Yazici(), this);
        d.exec();
    });
}

TsDBCheckBox* TK_PrgAyarF::kutu_(const char* ad) const { return findChild<TsDBCheckBox*>(QString::fromLatin1(ad)); }

// Shows the sound groups only when sounds are in use, and the path and button of an event only
// when its own flag is set. The second rule is applied even if the groups are hidden, so the right
// controls appear as soon as sounds are turned on.
void TK_PrgAyarF::sesGorunurluk() {
    const bool kullan = kutu_("SES_KULLAN")->isChecked();
    for (const char* g : {"GrpSesGenel", "GrpSesStok", "GrpSesKasa", "GrpSesDoviz"})
        Kontrol(QString::fromLatin1(g))->setVisible(kullan);
    for (const TSesOlayi& o : SesOlaylari()) {
        const bool on = kutu_(o.Bayrak)->isChecked();
        Kontrol(QLatin1String(o.Yol))->setVisible(on);
        Kontrol(QStringLiteral("SesBtn_") + QLatin1String(o.Yol))->setVisible(on);
    }
}

// Lets the user pick a file for event i, a position in SesOlaylari. Both checks come before
// duzenle, so a cancelled or refused choice leaves the row as it was and does not start an edit.
void TK_PrgAyarF::SesSec(int i) {
    const TSesOlayi& o = SesOlaylari().at(i);
    const QString dosya = SesDosyasiSec ? SesDosyasiSec(this, SesDizini) : QString();
    if (dosya.isEmpty()) return;
    const QString yol = QFileInfo(dosya).absoluteFilePath();
    db::Field& f = alan(o.Yol);
    if (!cp1254(yol)) {
        bilgi(U("Seçilen ses dosyasının yolunda veritabanına yazılamayan karakterler var. Dosyayı adında ve "
                "klasöründe yalnız Türkçe ve Latin harfler olan bir yere koyup yeniden seçiniz."));
        return;
    }
    // Text that passed the WIN1254 test takes one byte a character, so the count can be held
    // against the field size. With a size of 100, a path of 101 characters is refused; a size of 0
    // means no limit is tested.
    if (f.size() > 0 && yol.size() > f.size()) {
        bilgi(U("Seçilen ses dosyasının yolu %1 karakterden uzun. Dosyayı daha kısa bir klasöre koyup yeniden "
                "seçiniz.").arg(f.size()));
        return;
    }
    duzenle();
    f.setValue(yol);
}

// Writes the default path of each event into the row after a yes from the user. The flags are not
// touched and the files are not looked for. The row stays in edit state, so Kaydet still has to
// store the paths and Vazgec can drop them.
void TK_PrgAyarF::VarsayilanSesler() {
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(U("1.Varsayılan sesler yüklesin mi?")) != mrYes) return;
    duzenle();
    // The folder name is joined on directly, so UygulamaDizini() has to end with a separator.
    const QString dizin = UygulamaDizini() + QStringLiteral("Ses/");
    for (const TSesOlayi& o : SesOlaylari()) alan(o.Yol).setValue(dizin + QLatin1String(o.Dosya));
}

// Puts the readable password into its field. MailSifresi reports a failure through hata; the
// message is held back while the form is not visible, so building the form does not bring up a
// box.
void TK_PrgAyarF::mailSifresiGoster() {
    if (!EdtMailPas || !D_Genel || !ayar().active()) return;
    QString hata;
    const QString s = MailSifresi(&hata);
    EdtMailPas->setText(s);
    if (!hata.isEmpty() && isVisible()) bilgi(hata);
}

// ---------------------------------------------------------------- keys

bool TK_PrgAyarF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == EdtSearh) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter starts the search here, so the search runs on request and not at each
                // typed letter; the Down key moves on to the results.
                AyarAra(EdtSearh->text());
                return true;
            }
            if (k->key() == Qt::Key_Down) {
                GrdAyarHeader->setFocus();
                return true;
            }
        } else if (o == GrdAyarHeader) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // With no results there is no record to read INDEX from, but Enter is still used
                // up.
                if (!CdsAyarHeader->isEmpty())
                    AramaSonucunaGit(CdsAyarHeader->fieldByName(QStringLiteral("INDEX")).asInteger());
                return true;
            }
        } else if (SadeceSecim.contains(static_cast<QWidget*>(o))) {
            // Everything but Tab and Backtab is swallowed, so the value cannot be typed over while
            // the user can still leave the control.
            if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return true;
        } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TKartF::eventFilter(o, e);
}

// ---------------------------------------------------------------- show, page, close

void TK_PrgAyarF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (e->spontaneous()) return;
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // Called directly as well, because the tree sends no change signal when its first item was
    // already the current one.
    SayfaSec(0);
    Kontrol(QStringLiteral("CROTONO"))->setFocus();
    PrgAyarAcik = true;
    ListeleriDoldur();
    // Asks for the lists to be refilled when their data changes while the form is open. The
    // callback is emptied again in kapanabilir and in the destructor.
    ayarliste::YenileKaydet([this] { ListeleriDoldur(); });
    Kontrol(QStringLiteral("CS_BANKA_ADI_Edit"))->hide();
    YedekAyarOku();
    sesGorunurluk();
    SesDizini = UygulamaDizini() + QStringLiteral("Ses");
    hotKeyLink_->reset();
    logTuruLink_->reset();
    UretecleriYukle();
    mailSifresiGoster();
}

// Fills the choice lists from the present data and settles which buttons can be used. It runs at
// each show and again on refresh, so its steps must bear being repeated.
void TK_PrgAyarF::ListeleriDoldur() {
    using ayarliste::Liste;
    auto liste = [this](const char* ad) { return findChild<TsDBComboBox*>(QString::fromLatin1(ad)); };
    if (alan("DVZKUL").asString() == QLatin1String("1")) {
        ComboDovizAktar(*liste("DVZBRM"));
        liste("DVZBRM")->FDataLink.reset();
    }
    ayarliste::Doldur(Liste::Depo, *liste("ST_DEPO"));
    ayarliste::Doldur(Liste::Kasa, *liste("KASA_ADI"));
    ayarliste::Doldur(Liste::Banka, *liste("CS_BANKA_ADI"));
    ayarliste::Doldur(Liste::ServisTuru, *liste("SR_SERVISADI"));
    ayarliste::Doldur(alan("CH_TUTAR_TURU").asString() == QLatin1String("0") ? Liste::CariAlacakTurleri
                                                                             : Liste::CariBorcTurleri,
                      *liste("CH_IS_TURU"));
    db::DataSource* servis = ayarliste::ServisCap();
    GrdServisCap->setEnabled(servis != nullptr);
    findChild<TZtDBNavigator*>(QStringLiteral("NavServisCap"))->setEnabled(servis != nullptr);
    // The column count tells whether the grid was set up before; without this test each refresh
    // would add the column once more. With no service source the grid and its navigator stay
    // disabled.
    if (servis && GrdServisCap->KolonSayisi() == 0) {
        GrdServisCap->SetDataSource(servis);
        GrdServisCap->KolonEkle(QStringLiteral("SERVIS_TURU"), U("Servis Bölümü"), 200, 0, {});
        findChild<TZtDBNavigator*>(QStringLiteral("NavServisCap"))->SetDataSource(servis);
    }
    // A button is usable only if the class it opens is registered with the menu, so a click cannot
    // ask for a form that is not there.
    for (const auto& [dugme, sinif, stok] : stokFormDugmeleri())
        if (auto* b = findChild<QPushButton*>(QLatin1String(dugme))) b->setEnabled(anamenu::Kayitli(QLatin1String(sinif)));
    if (auto* dvz = findChild<QPushButton*>(QStringLiteral("BtnDovizBirimKayit"))) {
        // The button follows the matching menu action, so what is disabled in the menu is disabled
        // here too. Without a main window it is off.
        QAction* a = AnaF ? AnaF->findChild<QAction*>(QStringLiteral("DvizSabitleri1")) : nullptr;
        dvz->setEnabled(a && a->isEnabled());
    }
}

// Shows a page and puts its caption in the header. One number picks both the stacked page and the
// caption, which works as long as both keep the same order; a number outside the pages is ignored.
void TK_PrgAyarF::SayfaSec(int Sayfa) {
    if (Sayfa < 0 || Sayfa >= Notebook1->count()) return;
    Notebook1->setCurrentIndex(Sayfa);
    Notebook1->currentWidget()->update();
    ZTFormHeader1->SetTitle(QStringLiteral("Ayarlar - ") + AyarSayfalari()[Sayfa]);
}

// Decides whether the form may close. An unfinished edit is settled first, and false keeps the
// form open with nothing else done. The two flags are read after that, so the main window's menu
// items follow the row as it stands once the edit is settled.
bool TK_PrgAyarF::kapanabilir() {
    if (!KayitKapanisi(ayar())) return false;
    const bool dvz = alan("DVZKUL").asString() == QLatin1String("1");
    const bool depo = alan("DEPOKUL").asString() == QLatin1String("1");
    if (AnaF) {
        if (QAction* a = AnaF->findChild<QAction*>(QStringLiteral("DvizTakip1"))) a->setVisible(dvz);
        AnaF->KisayolFormChange();
        if (QAction* a = AnaF->findChild<QAction*>(QStringLiteral("Depolar1"))) a->setVisible(depo);
    }
    ayarliste::YenileKaydet({});
    PrgAyarAcik = false;
    return true;
}

// ---------------------------------------------------------------- search

void TK_PrgAyarF::SearchExecute() {
    // Lines up the right edge of the popup with that of the header, just below it. With a header
    // 1000 wide and a popup 540 wide, the popup starts at x = 460.
    const QPoint p = ZTFormHeader1->mapToGlobal(QPoint(ZTFormHeader1->width() - PnlAyarHeader->width(),
                                                       ZTFormHeader1->height()));
    CdsAyarHeader->emptyDataSet();
    AramaSonuclari.clear();
    EdtSearh->setText(QStringLiteral("Arama..."));
    AramaPopup->ShowPopup(PnlAyarHeader, p);
    // The hint is real text in the field, so it is selected and the first key typed replaces it.
    EdtSearh->selectAll();
    EdtSearh->setFocus();
}

// Walks all pages and collects the labels, buttons and groups whose caption fits the pattern, then
// lists them by caption. Search text and captions go through the same FUPEng conversion, so they
// are compared in one form. Old hits are cleared first, and an empty text therefore leaves an
// empty list.
void TK_PrgAyarF::AyarAra(const QString& Metin) {
    AramaSonuclari.clear();
    CdsAyarHeader->emptyDataSet();
    const QString aranan = TZtGenelCmp::FUPEng(Metin.trimmed());
    if (aranan.isEmpty()) return;
    for (int s = 0; s < Notebook1->count(); ++s) {
        auto* kaydirma = static_cast<QScrollArea*>(Notebook1->widget(s));
        QWidget* sayfa = kaydirma->widget();
        // depth first, children before the control itself
        std::function<void(QWidget*)> tara = [&](QWidget* w) {
            for (QObject* c : w->children())
                if (auto* cw = qobject_cast<QWidget*>(c)) tara(cw);
            // IsHidden tells whether a widget was itself hidden, so controls on pages not shown at
            // the moment still count, which isVisible would rule out. A setting hidden by a rule
            // is left out.
            if (w == sayfa || !baslikli(w) || w->isHidden()) return;
            const QString baslik = TZtGenelCmp::FUPEng(baslikAl(w)).trimmed();
            if (baslik.isEmpty() || !aramaKalibiUyar(baslik, aranan)) return;
            QList<QWidget*> ustler;
            for (QWidget* u = w->parentWidget(); u && u != Notebook1; u = u->parentWidget()) {
                ustler << u;
                // One hidden parent on the way up drops the hit, for example a control inside
                // GrpDepo while DEPOKUL is off. The page, its scroll area and the viewport are
                // exempt, since the stacked widget hides the pages that are not in front.
                if (u != sayfa && u != kaydirma && u != kaydirma->viewport() && u->isHidden()) return;
            }
            QString goster = baslikAl(w).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                 .replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The title of the enclosing group is added in brackets, which tells apart equal
            // captions from different groups.
            if (auto* g = qobject_cast<QGroupBox*>(w->parentWidget())) goster += QStringLiteral(" [") + g->title() + QLatin1Char(']');
            AramaSonuclari.append({w, ustler, goster, AyarSayfalari()[s]});
        };
        tara(sayfa);
    }
    db::MemDataSet& t = *CdsAyarHeader;
    for (int i = 0; i < AramaSonuclari.size(); ++i) {
        t.append();
        t.fieldByName(QStringLiteral("INDEX")).setValue(i);
        // Cut to 300 characters, the size of the BASLIK field.
        t.fieldByName(QStringLiteral("BASLIK")).setValue(AramaSonuclari[i].Caption.left(300));
        t.fieldByName(QStringLiteral("PAGE_CAP")).setValue(AramaSonuclari[i].PageCap);
        t.post();
    }
    // Sorting moves only the rows. INDEX was stored beforehand and still points to the right
    // entry, so a row's place in the grid must not be used in its stead.
    t.setIndexFieldNames(QStringLiteral("BASLIK"));
    t.first();
}

// Goes to the control of one hit: closes the popup, selects the page, scrolls to the control and
// underlines it. An index outside the list is ignored.
void TK_PrgAyarF::AramaSonucunaGit(int Index) {
    if (Index < 0 || Index >= AramaSonuclari.size()) return;
    const TSearchObject& h = AramaSonuclari[Index];
    AramaPopup->FormPopupClose();
    PnlAyarHeader->hide();
    const int sayfa = AyarSayfalari().indexOf(h.PageCap);
    TreeView1->setCurrentItem(TreeView1->topLevelItem(sayfa));
    // Needed besides the tree selection, which sends no signal if the page is already the current
    // one.
    SayfaSec(sayfa);
    h.Control->show();
    auto* kaydirma = static_cast<QScrollArea*>(Notebook1->widget(sayfa));
    kaydirma->ensureWidgetVisible(h.Control);
    QWidget* ust = h.Control->parentWidget();
    // The line is placed in the coordinates of the control's parent, so it has to be a child of
    // that parent. A control at y = 40 with a height of 17 gets its line at y = 57. Changing the
    // parent hides a widget, which is why show follows, and raise puts the line above its
    // siblings.
    PnlLine->setParent(ust);
    PnlLine->setGeometry(h.Control->x(), h.Control->y() + h.Control->height(), h.Control->width(), 2);
    PnlLine->show();
    PnlLine->raise();
}

// ---------------------------------------------------------------- generators

QLineEdit* TK_PrgAyarF::UretecAlani(const QString& Uretec) const {
    return findChild<QLineEdit*>(QStringLiteral("Gen_") + Uretec);
}

void TK_PrgAyarF::UretecleriYukle() {
    for (const TAyarUreteci& u : AyarUretecleri())
        UretecAlani(QLatin1String(u.Ad))->setText(GenIdSiradaki(genel().NewKodu_SQL, QLatin1String(u.Ad)));
}

// Lets the user enter the next number of one generator and stores it. Cancelling the dialog
// changes nothing. After an accepted number the row is posted, the generator is set and committed,
// and the field shows what the database now gives.
void TK_PrgAyarF::SpBtnCRClick(const QString& Uretec) {
    QLineEdit* alanE = UretecAlani(Uretec);
    auto* etiket = findChild<QLabel*>(QStringLiteral("Lbl_") + Uretec);
    TK_OtoNoF dlg(this);
    dlg.Edit1->setText(GenIdSiradaki(genel().NewKodu_SQL, Uretec));
    dlg.Label1->setText(etiket->text());
    if (dlg.exec() != QDialog::Accepted) return;
    // The post further down needs a row in edit state, even if the user has changed no setting.
    duzenle();
    bool ok = false;
    const qint64 n = dlg.Edit1->text().toLongLong(&ok);
    // A text that is not a whole number, an empty one included, stops here, before the row is
    // posted or the generator touched.
    if (!ok) throw db::Error(QStringLiteral("'%1' geçerli bir tam sayı değil").arg(dlg.Edit1->text()));
    // The engine applies SET GENERATOR at once, whatever becomes of its
    // transaction: the row (with the form's pending edits) is saved first,
    // so that a refused save leaves the generator as it was.
    ayar().post();
    TZtAdQuery& q = genel().Personel_SQL;
    q.close();
    // A generator holds the last number given out, and a step of one yields the next. For 500 to
    // come next it is set to 499.
    q.setSql(QStringLiteral("SET GENERATOR %1 TO %2").arg(Uretec).arg(n - 1));
    try {
        q.execSql();
        q.close();
        VeriModuluCommit(genel().Lumora_DB);
    } catch (...) {
        q.close();
        // After a failure the field is read again, so it shows the real next number and not the
        // wanted one; the error then goes on to the caller.
        alanE->setText(GenIdSiradaki(genel().NewKodu_SQL, Uretec));
        throw;
    }
    alanE->setText(GenIdSiradaki(genel().NewKodu_SQL, Uretec));
}

// ---------------------------------------------------------------- backup

void TK_PrgAyarF::yedekKurallari() {
    auto degisti = [this] { yedekDegisti(); };
    connect(EdtYedekDizin, &QLineEdit::textEdited, this, degisti);
    connect(BgYedeklemeTipi, &QButtonGroup::idClicked, this, degisti);
    connect(ChkOtoYedek, &QCheckBox::clicked, this, degisti);
    connect(ChkOtoYedek, &QCheckBox::toggled, this, [this] { gorunurlukKurallari(); });
    connect(BgYedeklemeTipi, &QButtonGroup::idToggled, this, [this] { gorunurlukKurallari(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(false);
}

void TK_PrgAyarF::yedekDegisti() {
    BitBtn3->setEnabled(true);
    BitBtn4->setEnabled(true);
    gorunurlukKurallari();
}

// Sets what can be used, not what is visible: the backup type needs automatic backup, and the
// interval needs type 3 as well. The interval field also takes the button colour while it is off.
void TK_PrgAyarF::gorunurlukKurallari() {
    const bool oto = ChkOtoYedek->isChecked();
    const bool aralik = oto && BgYedeklemeTipi->checkedId() == 3;
    EdtYedekAralik->setEnabled(aralik);
    QPalette p = EdtYedekAralik->palette();
    p.setColor(QPalette::Base, aralik ? QColor(Qt::white) : palette().color(QPalette::Button));
    EdtYedekAralik->setPalette(p);
    RgYedeklemeTipi->setEnabled(oto);
}

// Copies the stored backup options to the controls. A key missing from the storage leaves its
// control as it is, so the defaults set on the page survive.
void TK_PrgAyarF::YedekAyarOku() {
    TZtStorage& s = Ayarlar();
    auto var = [&s](const char* ad) { return s.StoredValues.IndexOf(QString::fromLatin1(ad)) >= 0; };
    auto deger = [&s](const char* ad) { return s.StoredValue1(QString::fromLatin1(ad)).toString(); };
    // A flag counts as set when it is stored as "1" or as "true" in any case; other texts mean
    // off. BitBtn3Click writes "1" and "0".
    auto evet = [&](const char* ad) { return deger(ad) == QLatin1String("1") || deger(ad).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; };
    if (var("YEDEKDIZIN")) EdtYedekDizin->setText(deger("YEDEKDIZIN"));
    if (var("OTOYEDEK")) ChkOtoYedek->setChecked(evet("OTOYEDEK"));
    if (var("SIRKETYEDEKLE")) ChkSirketYedek->setChecked(evet("SIRKETYEDEKLE"));
    if (var("RESIMYEDEKLE")) ChkResimYedek->setChecked(evet("RESIMYEDEKLE"));
    if (var("YEDEKDOGRULA")) ChkYedekDogrula->setChecked(evet("YEDEKDOGRULA"));
    if (var("YEDEKLEMETIPI"))
        if (QAbstractButton* b = BgYedeklemeTipi->button(deger("YEDEKLEMETIPI").toInt())) b->setChecked(true);
    if (var("YEDEKLEMEARALIK")) EdtYedekAralik->setText(deger("YEDEKLEMEARALIK"));
    if (var("SONYEDEKTARIH") && !deger("SONYEDEKTARIH").isEmpty()) LblSonYedekTarih->setText(deger("SONYEDEKTARIH"));
    if (var("SONYEDEKSAAT") && !deger("SONYEDEKSAAT").isEmpty()) LblSonYedekSaat->setText(deger("SONYEDEKSAAT"));
    if (var("OTOISIMVER")) ChkOtoIsimVer->setChecked(evet("OTOISIMVER"));
    if (var("OTOISIM")) EdtOtoIsim->setText(deger("OTOISIM"));
    if (var("YEDEKLEMEANI"))
        if (QAbstractButton* b = BgYedeklemeAni->button(deger("YEDEKLEMEANI").toInt())) b->setChecked(true);
    gorunurlukKurallari();
}

// Checks the backup options and saves them to the storage. All checks come before the first write,
// so a refusal leaves the storage untouched; the result tells whether the values were saved.
bool TK_PrgAyarF::BitBtn3Click() {
    auto dur = [](const char* m) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(U(m));
        return false;
    };
    if (EdtYedekDizin->text().trimmed().isEmpty()) return dur("Yedekleme dizinini belirtmelisiniz");
    // The interval matters only for automatic backup of type 3. A text that is not a number is
    // read as 0 and so refused with the blank and negative ones.
    if (BgYedeklemeTipi->checkedId() == 3 && ChkOtoYedek->isChecked() && EdtYedekAralik->text().trimmed().toInt() <= 0)
        return dur("Yedekleme aralığını belirtmelisiniz");
    if (!ChkSirketYedek->isChecked() && !ChkResimYedek->isChecked())
        return dur("Yedeklenecek veritabanı dosyalarını seçiniz");
    TZtStorage& s = Ayarlar();
    auto b = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    s.SetStoredValue(QStringLiteral("YEDEKDIZIN"), EdtYedekDizin->text());
    s.SetStoredValue(QStringLiteral("OTOYEDEK"), b(ChkOtoYedek->isChecked()));
    // CheckedId is -1 when no button is chosen; qMax then stores 0.
    s.SetStoredValue(QStringLiteral("YEDEKLEMETIPI"), QString::number(qMax(0, BgYedeklemeTipi->checkedId())));
    s.SetStoredValue(QStringLiteral("YEDEKLEMEARALIK"), QString::number(EdtYedekAralik->text().trimmed().toInt()));
    s.SetStoredValue(QStringLiteral("SIRKETYEDEKLE"), b(ChkSirketYedek->isChecked()));
    s.SetStoredValue(QStringLiteral("RESIMYEDEKLE"), b(ChkResimYedek->isChecked()));
    s.SetStoredValue(QStringLiteral("YEDEKDOGRULA"), b(ChkYedekDogrula->isChecked()));
    s.SetStoredValue(QStringLiteral("OTOISIMVER"), b(ChkOtoIsimVer->isChecked()));
    s.SetStoredValue(QStringLiteral("OTOISIM"), EdtOtoIsim->text());
    s.SetStoredValue(QStringLiteral("YEDEKLEMEANI"), QString::number(qMax(0, BgYedeklemeAni->checkedId())));
    // The values set above are written out together here, and only then are the two buttons turned
    // off.
    s.SaveValues();
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(false);
    return true;
}

// Drops unsaved backup entries: the storage takes its saved values back first, and the controls
// are then filled from it. The other order would show the old state of the storage.
void TK_PrgAyarF::BitBtn4Click() {
    TZtStorage& s = Ayarlar();
    s.RestoreValues();
    YedekAyarOku();
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(false);
}
