/*
 * Builds the report designer window and runs it modally: it opens or starts a design, edits its
 * pages, bands and objects, and saves it to a file or into the database. The design exists as a
 * tree of TRaporNesnesi objects owned by tasarim_ and as TDsnOge widgets on DsnStage1, whose Nesne
 * points into that tree. Edits on the stage are followed by GeriYaz, edits on the tree by a new
 * layout with SayfaYerlestir. Callbacks set in kur carry moves, creation, deletion and selection
 * from the stage to the object list and the inspector. One of ActiveReport and ActiveZReport names
 * the current page, by design kind.
 */
#include "reporting/designer/DizaynAnaF.h"

#include "core/general/ZtGenel.h"
#include "reporting/designer/K_ScriptEditorU.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/K_EtiketU.h"
#include "reporting/engine/PrintOptU.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/ZtQuickHelpBtnU.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace rapor {

namespace {

// Being a QPointer, it turns null by itself when the form is destroyed, so the lambdas in
// RaporDizayneriKaydet can test it at any time.
QPointer<TDizaynAnaF> acik; // the one designer of the program

// Screen pixels to a millimetre string for report properties. QString::number ignores the locale,
// so the decimal sign is a dot on a Turkish system too, with four decimals kept.
QString mm(int pixels) { return QString::number(pixels / PikselMm, 'f', 4); }
// Tag -100 marks the palette's templates. Loops over pages and objects use this test to leave
// templates out, so a real object must not keep that tag.
bool sablonMu(const TRaporNesnesi& n) { return n.Tag() == -100; }

const QStringList kKagitlar{
    "Default", "Letter", "LetterSmall", "Tabloid", "Ledger", "Legal", "Statement", "Executive", "A3", "A4", "A4Small",
    "A5", "B4", "B5", "Folio", "Quarto", "qr10X14", "qr11X17", "Note", "Env9", "Env10", "Env11", "Env12", "Env14",
    "CSheet", "DSheet", "ESheet", "EnvDL", "EnvC5", "EnvC3", "EnvC4", "EnvC6", "EnvC65", "EnvB4", "EnvB5", "EnvB6",
    "EnvItaly", "EnvMonarch", "EnvPersonal", "FanfoldUSStd", "FanfoldGerStd", "FanfoldGerLegal", "B4ISO",
    "PostcardJap", "qr9X11", "qr10X11", "qr15X11", "EnvInvite", "Reserved1", "Reserved2", "LetterExtra",
    "LegalExtra", "TabloidExtra", "A4Extra", "LetterTrans", "A4Trans", "LetterExtraTrans", "SuperASuperAA4",
    "SuperBSuperBA3", "LetterPlus", "A4Plus", "A5Trans", "B5Trans", "A3Extra", "A5Extra", "B5Extra", "A2", "A3Trans",
    "A3ExtraTrans", "Custom"};

// Builds one hidden inspector editor. The object name is kept for lookup and the parent owns the
// widget, so nobody deletes it by hand.
QComboBox* liste(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->hide();
    return c;
}
QLineEdit* metin(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    return e;
}

} // namespace

// ---- the inspector's panel

TDsnPaintBox::TDsnPaintBox(TDizaynAnaF* Form, QWidget* Parent) : QWidget(Parent), form_(Form) {
    setObjectName(QStringLiteral("PaintBox1"));
    setMinimumWidth(230);
}

void TDsnPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!Bitmap.isNull()) p.drawImage(0, 0, Bitmap);
}

// The panel image depends on the widget's size, so it is drawn anew and the current row is
// selected again, which leaves FItemIndex as it was.
void TDsnPaintBox::resizeEvent(QResizeEvent*) {
    form_->DrawEmpty();
    form_->SetItemIndex(form_->FItemIndex);
}

// Rows are 20 pixels high and numbered from 1, so a press at y = 45 gives 45 / 20 + 1 = 3. The
// press also starts a drag that mouseMoveEvent follows.
void TDsnPaintBox::mousePressEvent(QMouseEvent* e) {
    drag_ = true;
    lastY_ = int(e->position().y());
    form_->SetItemIndex(lastY_ / 20 + 1);
}

void TDsnPaintBox::mouseMoveEvent(QMouseEvent* e) {
    const int y = int(e->position().y());
    // A drag changes the row only after 6 pixels of vertical travel since the last change, so a
    // slight tremble of the hand during a click does not leave the pressed row.
    if (drag_ && std::abs(y - lastY_) >= 6) {
        lastY_ = y;
        form_->SetItemIndex(y / 20 + 1);
    }
}

void TDsnPaintBox::mouseReleaseEvent(QMouseEvent*) { drag_ = false; }

// ---- the form

TDizaynAnaF::TDizaynAnaF(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("DizaynAnaF"));
    // The order matters: kur creates the stage, the streams and the palette row, sablonlar fills
    // that row and needs the stage for its buttons, and baslangicSayfasi builds a page through
    // akis_ and reads CetvelGoster.
    kur();
    sablonlar();
    baslangicSayfasi();
    sozlukKur();
}

// Sets up four in-memory tables for the data dictionary. RxT holds the full list of group, table
// and field rows, while RxGrup, RxTable and RxField are the three levels of choice. The two scroll
// handlers refill the lower levels from RxT when the row above changes.
void TDizaynAnaF::sozlukKur() {
    auto fields = [](db::MemDataSet& d, const char* name, std::initializer_list<const char*> l) {
        d.name = QString::fromLatin1(name);
        for (const char* f : l) d.addField(QString::fromLatin1(f), db::FieldType::String, 50);
        d.open();
    };
    fields(RxT, "RxT", {"GRUPADIORG", "GRUPADITEXT", "TABLEADIORG", "TABLEADITEXT", "FIELDADIORG", "FIELDADITEXT"});
    fields(RxGrup, "RxGrup", {"GRUPADIORG", "GRUPADITEXT"});
    fields(RxTable, "RxTable", {"TABLEADIORG", "TABLEADITEXT"});
    fields(RxField, "RxField", {"FIELDADIORG", "FIELDADITEXT"});
    RxGrup.afterScroll = [this](db::DataSet&) { RxGrupAfterScroll(); };
    RxTable.afterScroll = [this](db::DataSet&) { RxTableAfterScroll(); };
}

// Gives access to a dictionary table by its name, with exact letter case. The tables are members
// of the form, so the pointer is valid only while the form lives; an unknown name gives nullptr.
db::DataSet* TDizaynAnaF::SozlukTablosu(const QString& Ad) {
    if (Ad == QLatin1String("RxT")) return &RxT;
    if (Ad == QLatin1String("RxGrup")) return &RxGrup;
    if (Ad == QLatin1String("RxTable")) return &RxTable;
    if (Ad == QLatin1String("RxField")) return &RxField;
    return nullptr;
}

// Hazir switches the scroll handlers on; keep it false while the tables are being filled, or each
// scroll would start a refill. AlanlarGorunur decides whether the field list is refilled as well.
void TDizaynAnaF::SozlukEditoruHazir(bool Hazir, bool AlanlarGorunur) {
    DatabaseEditorHazir = Hazir;
    AlanGridiGorunur = AlanlarGorunur;
}

namespace {
// The rows, sorted by their text with letter case ignored, appended anew.
void sirali(db::MemDataSet& d, QList<QPair<QString, QString>> rows) {
    // A stable sort keeps rows with equal text in the order in which RxT delivered them, so the
    // list does not reshuffle between refills.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.second, b.second, Qt::CaseInsensitive) < 0;
    });
    d.emptyDataSet();
    for (const auto& [code, text] : rows) d.appendRecord({code, text});
    d.first();
}
} // namespace

// Refills RxTable with the tables of the current group. RxT has one row per field, so the same
// table code comes up many times and seen lets it through once: rows A, A, B give A and B.
void TDizaynAnaF::RxGrupAfterScroll() {
    if (!DatabaseEditorHazir || !RxGrup.active() || RxGrup.isEmpty()) return;
    // RxTableAfterScroll tests the same flag, so scroll events raised by RxTable during the refill
    // return at once instead of rebuilding the field list for each appended row.
    DatabaseEditorHazir = false; // refreshing off while the tables are refilled
    const QString group = RxGrup.fieldByName(QStringLiteral("GRUPADIORG")).asString();
    QList<QPair<QString, QString>> rows;
    QStringList seen;
    for (RxT.first(); !RxT.eof(); RxT.next()) {
        if (RxT.fieldByName(QStringLiteral("GRUPADIORG")).asString() != group) continue;
        const QString code = RxT.fieldByName(QStringLiteral("TABLEADIORG")).asString();
        if (seen.contains(code)) continue;
        seen << code;
        rows << qMakePair(code, RxT.fieldByName(QStringLiteral("TABLEADITEXT")).asString());
    }
    RxTable.disableControls();
    sirali(RxTable, rows);
    RxTable.enableControls();
    // The flag has to be up again before the call below, which otherwise returns without doing
    // anything and leaves the fields of the previous group on show.
    DatabaseEditorHazir = true;
    RxTableAfterScroll();
}

// Refills RxField with the fields whose group and table codes both match the current rows. An
// empty RxGrup or RxTable gives an empty code, so normally no row matches and the field list is
// emptied.
void TDizaynAnaF::RxTableAfterScroll() {
    if (!DatabaseEditorHazir || !AlanGridiGorunur) return;
    const QString group = RxGrup.active() && !RxGrup.isEmpty() ? RxGrup.fieldByName(QStringLiteral("GRUPADIORG")).asString() : QString();
    const QString table = RxTable.active() && !RxTable.isEmpty() ? RxTable.fieldByName(QStringLiteral("TABLEADIORG")).asString() : QString();
    QList<QPair<QString, QString>> rows;
    for (RxT.first(); !RxT.eof(); RxT.next())
        if (RxT.fieldByName(QStringLiteral("GRUPADIORG")).asString() == group &&
            RxT.fieldByName(QStringLiteral("TABLEADIORG")).asString() == table)
            rows << qMakePair(RxT.fieldByName(QStringLiteral("FIELDADIORG")).asString(),
                              RxT.fieldByName(QStringLiteral("FIELDADITEXT")).asString());
    sirali(RxField, rows);
}

// Lines for a choice list: an empty entry first, so that the property can be cleared, then the
// bands of the active report, then the report itself. A text report leaves ActiveReport null and
// yields just the empty entry.
QString TDizaynAnaF::ComboClassStr() const {
    QStringList l{QString()};
    if (ActiveReport) {
        for (const auto& c : ActiveReport->Children())
            if (!sablonMu(*c) && Oge(c->Name) && Oge(c->Name)->tur() == TDsnOge::Bant) l << c->Name;
        l << ActiveReport->Name;
    }
    return l.join(QLatin1Char('\n'));
}

QString TDizaynAnaF::ComboClassImageStr() const {
    QStringList l{QString()};
    if (ActiveReport)
        for (const auto& c : ActiveReport->Children())
            if (!sablonMu(*c) && c->ClassName() == QLatin1String("TQRImage")) l << c->Name;
    return l.join(QLatin1Char('\n'));
}

TDizaynAnaF::~TDizaynAnaF() {
    // The callbacks capture this and the streamer belongs to akis_, so they are detached before
    // the widgets go. The stage widgets are deleted here, while tasarim_ still exists, because
    // their Nesne pointers lead into it; left to QWidget's destructor they would outlive the
    // members.
    DsnStage1->Streamer = nullptr;
    DsnStage1->OnSelectionChange = nullptr;
    DsnStage1->OnUpdate = nullptr;
    DsnStage1->OnResize = nullptr;
    for (QWidget* w : DsnStage1->StageControls()) delete w;
    for (QObject* c : DsnDpsTsPanel->children()) delete c;
}

void TDizaynAnaF::kur() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QMenuBar(this);
    root->setMenuBar(bar);
    // Creates an action owned by the form. Adding it to the form as well as to menus makes its
    // shortcut work in the whole window, whether or not a menu or toolbar shows it.
    auto act = [this](const QString& text, const char* name, QKeySequence key = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        return a;
    };
    YeniRapor = act(QStringLiteral("Yeni Rapor"), "YeniRapor", QKeySequence(Qt::CTRL | Qt::Key_N));
    YeniTextRapor = act(QStringLiteral("Yeni Text Rapor"), "YeniTextRapor");
    YeniFatura = act(QStringLiteral("Yeni Fatura-Fiş"), "YeniFatura");
    YeniTextFatura = act(QStringLiteral("Yeni Text Fatura-Fiş"), "YeniTextFatura");
    DosyaAc = act(QStringLiteral("Dosya Aç"), "DosyaAc", QKeySequence(Qt::CTRL | Qt::Key_O));
    Kaydet = act(QStringLiteral("Kaydet"), "Kaydet", QKeySequence(Qt::CTRL | Qt::Key_S));
    FarkliKaydet = act(QStringLiteral("Farklı Kaydet"), "FarkliKaydet");
    Kapat = act(QStringLiteral("Kapat"), "Kapat");
    Kopyala = act(QStringLiteral("Kopyala"), "Kopyala");
    Kes = act(QStringLiteral("Kes"), "Kes");
    Yapistir = act(QStringLiteral("Yapıştır"), "Yapistir");
    Sil = act(QStringLiteral("Sil"), "Sil");
    ScriptDuzenle = act(QStringLiteral("Pascal Script Düzenleyici"), "ScriptDuzenle");
    Onizleme = act(QStringLiteral("Önizleme (Ctrl+P)"), "Onizleme", QKeySequence(Qt::CTRL | Qt::Key_P));
    CetvelGoster = act(QStringLiteral("Cetvel göster"), "CetvelGoster");
    KilavuzaHizala = act(QStringLiteral("Kılavuza hizala"), "KilavuzaHizala");
    YeniSayfa = act(QStringLiteral("Ye&ni Sayfa"), "YeniSayfa");
    SayfayiSil = act(QStringLiteral("Sayfayı &Sil"), "SayfayiSil");
    EtiketAyarla = act(QStringLiteral("&Etiket Ayarla"), "EtiketAyarla");
    OneGetir = act(QStringLiteral("Öne Getir"), "OneGetir");
    ArkayaGonder = act(QStringLiteral("Arkaya Gönder"), "ArkayaGonder");
    OtomatikKarakterNo = act(QStringLiteral("Otomatik Karakter No"), "OtomatikKarakterNo");
    CetvelGoster->setCheckable(true);
    CetvelGoster->setChecked(true);
    KilavuzaHizala->setCheckable(true);
    KilavuzaHizala->setChecked(true);
    QMenu* dosya = bar->addMenu(QStringLiteral("Dosya"));
    dosya->addActions({YeniRapor, YeniTextRapor, YeniFatura, YeniTextFatura, DosyaAc, Kaydet, FarkliKaydet, Kapat});
    QMenu* duzen = bar->addMenu(QStringLiteral("Düzen"));
    duzen->addActions({Kopyala, Kes, Yapistir, Sil});
    bar->addMenu(QStringLiteral("Script"))->addAction(ScriptDuzenle);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({OneGetir, ArkayaGonder});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({Kopyala, Kes, Yapistir});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Sil);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(OtomatikKarakterNo);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->addActions({YeniRapor, DosyaAc, Kaydet, Kapat, Kopyala, Kes, Yapistir, Onizleme, CetvelGoster,
                          KilavuzaHizala, YeniSayfa, SayfayiSil, EtiketAyarla});
    root->addWidget(ToolBar1);

    DsnPanel1 = new QWidget(this);
    DsnPanel1->setObjectName(QStringLiteral("DsnPanel1"));
    DsnPanel1->setFixedHeight(40);
    auto* pal = new QHBoxLayout(DsnPanel1);
    pal->setContentsMargins(2, 2, 2, 2);
    // One exclusive group holds the selection button and the template buttons, so exactly one mode
    // is checked: either selecting, or placing objects of one template.
    Palet = new QButtonGroup(this);
    Palet->setExclusive(true);
    SecmeModu = new QToolButton(DsnPanel1);
    SecmeModu->setObjectName(QStringLiteral("SecmeModu"));
    SecmeModu->setToolTip(QStringLiteral("Seçme modu"));
    SecmeModu->setText(QStringLiteral("↖"));
    SecmeModu->setCheckable(true);
    SecmeModu->setChecked(true);
    Palet->addButton(SecmeModu);
    pal->addWidget(SecmeModu);
    root->addWidget(DsnPanel1);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    root->addLayout(body, 1);
    auto* left = new QWidget(this);
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    Panel4 = new QWidget(left);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* p4 = new QHBoxLayout(Panel4);
    p4->setContentsMargins(5, 2, 5, 2);
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Panel4Text = new QLabel(Panel4);
    Panel4Text->setObjectName(QStringLiteral("Panel4Text"));
    Panel4Text->hide();
    p4->addWidget(ComboBox1);
    p4->addWidget(Panel4Text);
    leftLay->addWidget(Panel4);
    PaintBox1 = new TDsnPaintBox(this, left);
    leftLay->addWidget(PaintBox1, 1);
    body->addWidget(left);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(QStringLiteral("Sayfa 1"));
    centre->addWidget(TabControl1);
    auto* grid = new QHBoxLayout;
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setMinimumSize(400, 300);
    grid->addWidget(Panel5, 1);
    ScrollBar2 = new QScrollBar(Qt::Vertical, this);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    grid->addWidget(ScrollBar2);
    centre->addLayout(grid, 1);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    centre->addWidget(ScrollBar1);
    body->addLayout(centre, 1);
    ToolBarAlignment = new QToolBar(this);
    ToolBarAlignment->setObjectName(QStringLiteral("ToolBarAlignment"));
    ToolBarAlignment->setOrientation(Qt::Vertical);
    // The position in this list is the tool number that Hizala receives, and its table of minimum
    // counts uses it too. Inserting or reordering an entry means changing the switch in Hizala and
    // that table in step.
    const char* hints[] = {"Sol tarafa hizala",   "Yatay olarak hizala",          "Yatay olarak ortala",
                           "Yatay olarak eşit aralık ver", "Sağ tarafa hizala", "Aynı genişliği ver",
                           "Üst tarafa hizala",   "Dikey olarak hizala",          "Dikey olarak ortala",
                           "Dikey olarak eşit boşluk ver", "Alt tarafa hizala", "Aynı yüksekliği ver"};
    for (int i = 0; i < 12; ++i) {
        auto* b = new QToolButton(ToolBarAlignment);
        b->setObjectName(QStringLiteral("ToolButtonHiza%1").arg(i + 1));
        b->setToolTip(QString::fromUtf8(hints[i]));
        b->setText(QString::number(i + 1));
        ToolBarAlignment->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i] { Hizala(i); });
        HizaDugmeleri << b;
    }
    body->addWidget(ToolBarAlignment);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    root->addWidget(StatusBar1);

    // The stage is a child of Panel5, which serves as its viewport: the scroll bars move the stage
    // inside it. The size given here is provisional, since sahneBoyu fits the stage to the page.
    DsnStage1 = new TDsnStage(Panel5, QSize(836, 1150));
    DsnStage1->setObjectName(QStringLiteral("DsnStage1"));
    DsnStage1->CoverMenu = PopupMenu1;
    DsnStage1->MoveStepX = DsnStage1->MoveStepY = 8;
    DsnStage1->installEventFilter(this);
    // akis_ works on tasarim_, the real design, whereas sablonAkis_ further down works on sablon_,
    // so the palette's templates do not get into the design's list.
    akis_ = std::make_unique<TZrpAkisi>(tasarim_, *DsnStage1);
    DsnStage1->Streamer = akis_.get();
    DsnStage1->IsContainer = [](QWidget* w) {
        auto* o = qobject_cast<TDsnOge*>(w);
        return o && o->Kapsayici();
    };
    DsnStage1->OnMoveQuery = [](QWidget* w, bool& can) {
        auto* o = qobject_cast<TDsnOge*>(w);
        if (o && (o->Sayfami() || o->tur() == TDsnOge::Bant)) can = false; // pages and bands stay in place
    };
    // Decides whether a widget may be deleted. While SayfaKoruma is set, the active page is
    // refused; code that really wants to remove it, such as NewReport, lowers the flag first.
    // Widgets that are not TDsnOge are refused as well.
    DsnStage1->OnDeleteQuery = [this](QObject* w, bool& can) {
        auto* o = qobject_cast<TDsnOge*>(w);
        can = o && !(SayfaKoruma && (o->Nesne == ActiveReport || o->Nesne == ActiveZReport));
        // Queued, because the object still exists while the stage is asking. DeleteMessage
        // rebuilds the object list, and it has to do so after the deletion is over. SessizSil
        // suppresses it for deletions whose caller refreshes the form itself.
        if (!SessizSil) QMetaObject::invokeMethod(this, &TDizaynAnaF::DeleteMessage, Qt::QueuedConnection);
    };
    // Runs for an object newly created on the stage. A band is put in its place by a layout of the
    // whole page, another object keeps its position and goes through GeriYaz, and both are then
    // entered in the object list.
    DsnStage1->OnCreateObject = [this](QWidget* w) {
        auto* o = qobject_cast<TDsnOge*>(w);
        if (!o) return;
        // Copies of a template would carry its tag -100 and be passed over by sablonMu, so classes
        // other than TQRDBText get the tag 0 here.
        if (o->Nesne->ClassName() != QLatin1String("TQRDBText")) o->Nesne->Set(QStringLiteral("Tag"), QStringLiteral("0"));
        if (o->tur() == TDsnOge::Bant) {
            if (TDsnOge* p = o->SayfaOgesi()) SayfaYerlestir(*p); // bands stack on their page
        } else {
            GeriYaz(*o);
        }
        ComboBox1->addItem(o->Nesne->Name);
        if (DsnStage1->TargetsCount() == 1) DsnStage1->SetTargets({o});
        degisti();
    };
    // Checking the selection button after an object has been placed unchecks the template button
    // through the exclusive group, and its toggled handler clears PaletteTemplate. The next click
    // on the stage therefore selects.
    DsnStage1->OnPaletteDone = [this] { SecmeModu->setChecked(true); };
    DsnStage1->OnMoved = [this] { tasindi(); };
    DsnStage1->OnResize = [this] { ScrollBarDuzenle(); };
    DsnDpRegister1 = new TDsnDpRegister(this, DsnStage1, nullptr);
    DsnStage1->OnSelectionChange = [this] { secimDegisti(); };
    DsnSelect1 = new TDsnSelect(this, DsnDpRegister1);
    DsnDpsTsPanel = new QWidget(this);
    DsnDpsTsPanel->setObjectName(QStringLiteral("DsnDpsTsPanel"));
    DsnDpsTsPanel->hide();
    sablonAkis_ = std::make_unique<TZrpAkisi>(sablon_, *DsnStage1);

    // inspector editors
    Edit = metin(PaintBox1, "Edit");
    CEdit = metin(PaintBox1, "CEdit");
    CeInteger = metin(PaintBox1, "CeInteger");
    EditQrImage = metin(PaintBox1, "EditQrImage");
    EditDynamicSQL = metin(PaintBox1, "EditDynamicSQL");
    ComboAlignment = liste(PaintBox1, "ComboAlignment", {"Sola", "Sağa", "Ortaya"});
    ComboBoolean = liste(PaintBox1, "ComboBoolean", {"Yok", "Var"});
    ComboBrush = liste(PaintBox1, "ComboBrush", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
    ComboShape = liste(PaintBox1, "ComboShape", {"Dikdörtgen", "Çember", "Dikey Çizgi", "Yatay Çizgi", "Alt ve üst çizgi", "Sağ ve sol çizgi"});
    ComboPen = liste(PaintBox1, "ComboPen", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
    ComboOrientation = liste(PaintBox1, "ComboOrientation", {"Dikey", "Yatay"});
    ComboPaperSize = liste(PaintBox1, "ComboPaperSize", kKagitlar);
    ComboSysData = liste(PaintBox1, "ComboSysData", {"Rapor Saati", "Rapor Tarihi", "Rp. Tarih ve Saat", "Sayfa No", "Rapor Başlığı", "Satır Sayısı", "Satır No"});
    ComboClass = liste(PaintBox1, "ComboClass", {});
    ComboBarcode = liste(PaintBox1, "ComboBarcode", {"UPC_A", "UPC_E", "EAN_8", "EAN_13", "Interleaved2of5", "Codabar", "Code11", "Code39", "Code93", "Code128"});
    ComboQrBarcode = liste(PaintBox1, "ComboQrBarcode", {"QRCode", "DataMatrix"});
    ComboDosya = liste(PaintBox1, "ComboDosya", {});
    ComboDatabase = liste(PaintBox1, "ComboDatabase", {});
    BtnEdit = new QPushButton(PaintBox1);
    BtnEdit->setObjectName(QStringLiteral("BtnEdit"));
    BtnEdit->hide();
    connect(BtnEdit, &QPushButton::clicked, this, &TDizaynAnaF::BtnEditBtnClick);
    // The filter gives these editors their Up, Down and Enter behaviour in eventFilter. It
    // recognises them by their parent, so an inspector editor has to be a direct child of
    // PaintBox1.
    for (QLineEdit* e : {Edit, CEdit, CeInteger, EditQrImage, EditDynamicSQL}) e->installEventFilter(this);
    for (QComboBox* c : {ComboAlignment, ComboBoolean, ComboBrush, ComboShape, ComboPen, ComboOrientation, ComboPaperSize,
                         ComboSysData, ComboClass, ComboBarcode, ComboQrBarcode, ComboDosya, ComboDatabase}) {
        c->installEventFilter(this);
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // the inspector can fill and preset a list without writing a value into the property.
        connect(c, &QComboBox::activated, this, [this, c] { PropEditorChange(c); });
    }
    BtnEdit->installEventFilter(this);
    EditDynamicSQL->installEventFilter(this);
    HelpDynamicSQL = new TZtQuickHelpBtn(this);
    HelpDynamicSQL->setObjectName(QStringLiteral("HelpDynamicSQL"));
    HelpDynamicSQL->Zt_Title = QStringLiteral("SQL Sorgusu");
    HelpDynamicSQL->SetZt_Html({QStringLiteral("<b>SQL Sorgusu</b><br>"),
                                QStringLiteral("Format içerisinde %sb kullanılarak şirket bilg. kodu değeri alınabilir<br>"),
                                QStringLiteral("Format içerisinde GETVALUE kullanılarak bir datasetteki değer okunabilir<br>"),
                                QStringLiteral("Örnek: SELECT * FROM DOSYA WHERE BAGKODU='FATURA_%sb_'||GETVALUE(FATURA.BLKODU) "
                                               "AND (DOSYAADI LIKE '%.jpg' OR DOSYAADI LIKE '%.jpeg' OR DOSYAADI LIKE '%.png')")});
    HelpDynamicSQL->hide();
    HelpQrImage = new TZtQuickHelpBtn(this);
    HelpQrImage->setObjectName(QStringLiteral("HelpQrImage"));
    HelpQrImage->Zt_Title = QStringLiteral("Bağ Kodu İle Resim Bulma");
    HelpQrImage->SetZt_Html({QStringLiteral("<b>Bağ Kodu İle Resim Bulma</b><br>"),
                             QStringLiteral("Format içerisinde %sb kullanılarak şirket bilg. kodu değeri alınabilir<br>"),
                             QStringLiteral("Format içerisinde %ad kullanılarak seçilen tablo alan değeri alınabilir<br>"),
                             QStringLiteral("Örnek Stok Resim : STOK_%sb_%ad<br>Örnek Cari Resim : CARI_%sb_%ad<br>"
                                            "Örnek Fatura Dosyası : FATURA_%sb_%ad<br>"),
                             QStringLiteral("<b>Bilg. Kodu ile Resim Bulma</b><br>"),
                             QStringLiteral("Format içerisinde GETVALUE kullanılarak bir datasetteki değer okunabilir<br>"),
                             QStringLiteral("Örnek Stok Resim : BLKODU=GETVALUE(DATASET.ALANADI)")});
    HelpQrImage->hide();

    // commands
    connect(YeniRapor, &QAction::triggered, this, &TDizaynAnaF::YeniRaporClick);
    connect(YeniTextRapor, &QAction::triggered, this, &TDizaynAnaF::YeniTextRaporClick);
    connect(YeniFatura, &QAction::triggered, this, &TDizaynAnaF::YeniFaturaClick);
    connect(YeniTextFatura, &QAction::triggered, this, &TDizaynAnaF::YeniTextFaturaClick);
    connect(DosyaAc, &QAction::triggered, this, &TDizaynAnaF::DosyaAcClick);
    connect(Kaydet, &QAction::triggered, this, &TDizaynAnaF::KaydetClick);
    connect(FarkliKaydet, &QAction::triggered, this, &TDizaynAnaF::FarkliKaydetClick);
    connect(Kapat, &QAction::triggered, this, &QDialog::close);
    connect(Kopyala, &QAction::triggered, this, [this] { DsnStage1->CopyToClipboard(); });
    connect(Kes, &QAction::triggered, this, [this] { DsnStage1->CutToClipboard(); });
    // The list is rebuilt from the tree after pasting, so it also takes in objects that lie on a
    // pasted container.
    connect(Yapistir, &QAction::triggered, this, [this] {
        DsnStage1->PasteFromClipboard();
        AddComponentsCombo();
        degisti();
    });
    connect(Sil, &QAction::triggered, this, [this] { DsnStage1->DeleteSelected(); });
    connect(ScriptDuzenle, &QAction::triggered, this, &TDizaynAnaF::ScriptClick);
    connect(Onizleme, &QAction::triggered, this, &TDizaynAnaF::OnizlemeClick);
    connect(YeniSayfa, &QAction::triggered, this, &TDizaynAnaF::YeniSayfaClick);
    connect(SayfayiSil, &QAction::triggered, this, &TDizaynAnaF::SayfayiSilClick);
    connect(EtiketAyarla, &QAction::triggered, this, &TDizaynAnaF::EtiketAyarlaClick);
    connect(OneGetir, &QAction::triggered, this, [this] { OneGetirClick(true); });
    connect(ArkayaGonder, &QAction::triggered, this, [this] { OneGetirClick(false); });
    connect(OtomatikKarakterNo, &QAction::triggered, this, &TDizaynAnaF::OtomatikKarakterNoClick);
    connect(CetvelGoster, &QAction::toggled, this, [this](bool on) {
        if (TDsnOge* p = aktifSayfa()) {
            p->Cetvel = on;
            p->update();
        }
    });
    // With the grid on, the stage moves objects in steps of 8 pixels, otherwise pixel by pixel.
    // Objects already placed are not shifted.
    connect(KilavuzaHizala, &QAction::toggled, this, [this](bool on) {
        DsnStage1->MoveStepX = DsnStage1->MoveStepY = on ? 8 : 1;
    });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabChange(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (TDsnOge* o = Oge(ComboBox1->currentText())) DsnStage1->SetTargets({o});
    });
    // The bars shift the stage the opposite way: a value of 120 puts the stage at x = -120, which
    // brings the part 120 pixels further right into view. The other coordinate is left alone.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { DsnStage1->move(-p, DsnStage1->y()); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int p) { DsnStage1->move(DsnStage1->x(), -p); });
    Panel5->installEventFilter(this);
    resize(1200, 800);
}

// The palette's templates on the hidden panel, tagged -100.
void TDizaynAnaF::sablonlar() {
    RaporSiniflariniKaydet();
    // Makes one template object of the given class. The caller owns it until it is added to a
    // parent, and the tag set here is what sablonMu looks for.
    auto yap = [](const char* cls, const char* name) {
        auto n = SinifKaydi::Genel().Yap(QString::fromLatin1(cls));
        n->Name = QString::fromLatin1(name);
        n->Set(QStringLiteral("Tag"), QStringLiteral("-100"));
        return n;
    };
    auto qr = yap("TQuickRep", "Dpst_Rapor");
    auto& band = qr->Add(yap("TQRBand", "Dpst_Band"));
    // One palette entry: button hint, object name, class, size and preset properties. The size is
    // in pixels for graphic reports; with text set, w goes into Width unchanged, h is not used,
    // and the template is placed on the text report's band.
    struct S {
        const char* hint;
        const char* name;
        const char* cls;
        int w, h;
        std::vector<std::pair<const char*, const char*>> props;
        bool text;
    };
    // The three entries for text reports must stay at the end, because ZReportDuzenle tells the
    // two kinds apart by position: with 19 buttons, indexes 16 to 18 belong to text reports.
    const std::vector<S> list{
        {"Metin ekle", "Dpst_TQRLabel", "TQRLabel", 81, 13, {{"Font.Name", "Tahoma"}, {"Font.Size", "8"}, {"Transparent", "True"}, {"Caption", "Metin"}}, false},
        {"Dikey metin ekle", "Dpst_TQRLabelDikey", "TQRPLabel", 22, 100, {{"Degree", "900"}, {"Caption", "Dikey"}}, false},
        {"Veri alanı ekle", "Dpst_TQRDbText", "TQRDBText", 84, 13, {{"Font.Name", "Tahoma"}, {"Font.Size", "8"}, {"Transparent", "True"}}, false},
        {"DB bağlantılı dikey metin ekle", "Dpst_TQRPDBText", "TQRPDBText", 15, 98, {{"Degree", "900"}}, false},
        {"Expression ekle", "Dpst_TQRExpr", "TQRExpr", 89, 13, {{"Font.Name", "Tahoma"}, {"Font.Size", "8"}, {"Transparent", "True"}}, false},
        {"Sistem bilgisi ekle", "Dpst_TQRSysData", "TQRSysData", 89, 17, {{"Data", "qrsDate"}}, false},
        {"Çok satırlı metin ekle", "Dpst_TQRMemo", "TQRMemo", 105, 57, {{"Lines", "Memo"}, {"Transparent", "True"}}, false},
        {"Şekil ekle", "Dpst_TQRShape", "TQRShape", 65, 25, {}, false},
        {"Resim ekle", "Dpst_TQRResim", "TQRImage", 61, 62, {}, false},
        {"DB Resim ekle", "Dpst_TQRDBImage", "TQRDBImage", 105, 105, {}, false},
        {"Alt detay ekle", "Dpst_TQRSubDetail", "TQRSubDetail", 718, 40, {}, false},
        {"Band ekle", "Dpst_TQRBand", "TQRBand", 718, 40, {{"BandType", "rbTitle"}}, false},
        {"DB bağlantılı barkod ekle", "DpsT_StDbBarCode", "TStDbBarCode", 225, 75, {{"BarCodeType", "bcEAN_13"}, {"ShowCode", "True"}, {"TallGuardBars", "True"}, {"AddCheckChar", "True"}}, false},
        {"Barkod ekle", "DpsT_StBarCode", "TStBarCode", 161, 81, {{"BarCodeType", "bcEAN_13"}, {"Code", "123456789012"}}, false},
        {"Karekod ekle", "Dpst_TQrDataMatrixBarcode", "TQrDataMatrixBarcode", 81, 75, {{"QrBarcodeType", "qrDmQrCode"}, {"Module", "1"}}, false},
        {"DB bağlantılı karekod ekle", "Dpst_TQrDBDataMatrixBarcode", "TQrDBDataMatrixBarcode", 79, 75, {{"QrBarcodeType", "qrDmQrCode"}, {"Module", "1"}}, false},
        {"Data alanı veya metin ekle", "Dpst_TZrLabel", "TZRLabel", 14, 1, {}, true},
        {"Sistem bilgisi ekle", "Dpst_TZrSystemLabel", "TZRSystemLabel", 14, 1, {}, true},
        {"Toplam Değer Alanı Ekle", "Dpst_TlZRTotalLabel", "TZRTotalLabel", 11, 1, {}, true}};
    auto zr = yap("TZReport", "ZReport1");
    auto& zband = zr->Add(yap("TZRBand", "Dpst_ZBand"));
    for (const S& s : list) {
        auto n = yap(s.cls, s.name);
        for (const auto& [k, v] : s.props) n->Set(QString::fromLatin1(k), QString::fromUtf8(v));
        if (s.text) {
            // Width is written as it stands, so 14 stays 14; the pixel conversion of mm applies to
            // the graphic classes alone.
            n->Set(QStringLiteral("Width"), QString::number(s.w));
        } else if (n->Has(QStringLiteral("Left"))) {
            n->Set(QStringLiteral("Width"), mm(s.w));
            n->Set(QStringLiteral("Height"), mm(s.h));
        } else {
            // A class without a Left property, one that cannot be placed freely, takes only its
            // height from the table; the width given there has no effect.
            n->Set(QStringLiteral("Height"), mm(s.h));
        }
        TRaporNesnesi& placed = s.text ? zband.Add(std::move(n)) : band.Add(std::move(n));
        (void)placed;
    }
    // the rotated label no button names, and the barcode image the form keeps while it lives
    band.Add(yap("TZtQrLabel", "Dpst_TZtQrLabel"));
    band.Add(yap("TZtQrBarcodeImage", "ZtQrBarcodeImage1"));
    sablon_.push_back(std::move(qr));
    sablon_.push_back(std::move(zr));
    // The widgets are built once the trees are complete and owned by sablon_. Moving a unique_ptr
    // does not move the object behind it, so the references to the bands stay good throughout.
    TDsnOge* qw = sablonAkis_->Kur(*sablon_[0], DsnDpsTsPanel);
    TDsnOge* zw = sablonAkis_->Kur(*sablon_[1], DsnDpsTsPanel);
    for (const S& s : list) {
        // The widget is found by the name of its object, so names in the table have to be unique;
        // a duplicate would tie two buttons to the same template.
        TDsnOge* t = (s.text ? zw : qw)->findChild<TDsnOge*>(QString::fromLatin1(s.name));
        auto* b = new QToolButton(DsnPanel1);
        b->setObjectName(QStringLiteral("Btn") + QString::fromLatin1(s.name));
        b->setToolTip(QString::fromUtf8(s.hint));
        // Four letters of the class name after its first one serve as the caption: TQRLabel gives
        // QRLa.
        b->setText(QString::fromLatin1(s.cls).mid(1, 4));
        b->setCheckable(true);
        Palet->addButton(b);
        DsnPanel1->layout()->addWidget(b);
        PaletDugmeleri << b;
        // Only the switch to on is handled. The button that goes off at the same time does
        // nothing, so the order in which the exclusive group sends the two signals cannot clear a
        // template just chosen.
        connect(b, &QToolButton::toggled, this, [this, t](bool on) {
            if (on) DsnStage1->PaletteTemplate = t;
        });
    }
    connect(SecmeModu, &QToolButton::toggled, this, [this](bool on) {
        if (on) DsnStage1->PaletteTemplate = nullptr;
    });
    static_cast<QHBoxLayout*>(DsnPanel1->layout())->addStretch();
}

// Translates through the report component while one is attached. Without it, for example in the
// constructor before Dizayn has run, the text comes back unchanged.
QString TDizaynAnaF::_(const QString& Text) const { return FZtRaporComponent ? FZtRaporComponent->_(Text) : Text; }

// Three ways to show a message, in this order: the attached component, the global hook
// TZtRapor::MesajGoster, and a plain message box if neither is there.
void TDizaynAnaF::MesajBilgi(const QString& Mesaj) {
    if (FZtRaporComponent) FZtRaporComponent->Mesaj(Mesaj, _(QStringLiteral("Bilgi")));
    else if (TZtRapor::MesajGoster) TZtRapor::MesajGoster(Mesaj, QStringLiteral("Bilgi"));
    else QMessageBox::information(this, QStringLiteral("Bilgi"), Mesaj);
}

// Asks through the hook TDizaynAnaF::Soru if one is set, which lets the designer run without a
// dialog. The hook must answer with a QMessageBox button value, since callers compare the result
// with Yes or Cancel.
static int soru(QWidget* parent, const QString& text, const QString& title, int buttons) {
    if (TDizaynAnaF::Soru) return TDizaynAnaF::Soru(text, title, buttons);
    return QMessageBox::question(parent, title, text, QMessageBox::StandardButtons(buttons));
}

// Finds the widget of a report object by name, at any depth below the stage. Templates sit on
// DsnDpsTsPanel outside the stage and are not found. The search walks all widgets, so keep it out
// of tight loops; an empty or unknown name gives nullptr.
TDsnOge* TDizaynAnaF::Oge(const QString& Ad) const {
    if (Ad.isEmpty()) return nullptr;
    for (TDsnOge* o : DsnStage1->findChildren<TDsnOge*>())
        if (o->objectName() == Ad) return o;
    return nullptr;
}

// The order of the stage's target list is preserved. OtomatikKarakterNoClick numbers by it and
// OneGetirClick takes the first entry.
QList<TDsnOge*> TDizaynAnaF::Secili() const {
    QList<TDsnOge*> r;
    for (QWidget* w : DsnStage1->TargetList())
        if (auto* o = qobject_cast<TDsnOge*>(w)) r << o;
    return r;
}

// The widget of the current page. It is looked up by name each time instead of being stored, so no
// pointer to a deleted page is left behind; with no active report the result is nullptr.
TDsnOge* TDizaynAnaF::aktifSayfa() const {
    TRaporNesnesi* n = ActiveReport ? ActiveReport : ActiveZReport;
    return n ? Oge(n->Name) : nullptr;
}

TRaporNesnesi* TDizaynAnaF::AktifRapor() { return ActiveZReport ? ActiveZReport : ActiveReport; }

// Lays out the pages again from their objects and fits the stage to the active one. Code that
// changed the tree directly, such as the label settings, calls this to bring the widgets in line.
void TDizaynAnaF::TasarimYenile() {
    for (QWidget* w : DsnStage1->StageControls())
        if (auto* o = qobject_cast<TDsnOge*>(w); o && o->Sayfami()) SayfaYerlestir(*o);
    sahneBoyu();
    DsnStage1->UpdateControl();
}

// Selects one object in the list and on the stage. A name missing from the list gives findText -1,
// which shows no entry, while the stage selection still takes place. A null argument is ignored.
void TDizaynAnaF::sec(TDsnOge* o) {
    if (!o) return;
    ComboBox1->setCurrentIndex(ComboBox1->findText(o->Nesne->Name));
    DsnStage1->SetTargets({o});
}

// ---- pages

TDsnOge* TDizaynAnaF::yeniSayfa(bool Metin) {
    // Appends a page with one detail band to tasarim_, builds its widgets and makes it the active
    // one. Callers still have to refresh the tabs and the object list, and mark the design as
    // changed where that applies.
    DsnStage1->ClearTargets();
    const QString name = akis_->YeniAd(QStringLiteral("Report"));
    auto n = SinifKaydi::Genel().Yap(Metin ? QStringLiteral("TZReport") : QStringLiteral("TQuickRep"));
    n->Name = name;
    auto band = SinifKaydi::Genel().Yap(Metin ? QStringLiteral("TZRBand") : QStringLiteral("TQRBand"));
    band->Name = akis_->YeniAd(QStringLiteral("DetailBand"));
    if (Metin) {
        band->Set(QStringLiteral("BandType"), QStringLiteral("zbtDetail"));
        // The text band's height is written as a plain number, while the graphic band below gets
        // 38 pixels converted by mm.
        band->Set(QStringLiteral("Height"), QStringLiteral("10"));
        n->Set(QStringLiteral("Bands.HasDetail"), QStringLiteral("True"));
    } else {
        n->Set(QStringLiteral("Font.Name"), QStringLiteral("Arial"));
        n->Set(QStringLiteral("Bands.HasDetail"), QStringLiteral("True"));
        band->Set(QStringLiteral("Height"), mm(38));
    }
    n->Add(std::move(band));
    tasarim_.push_back(std::move(n));
    // By now n has been moved from and is empty, so the page is reached through tasarim_.back().
    TDsnOge* w = akis_->Kur(*tasarim_.back(), DsnStage1);
    w->move(0, 0);
    w->Cetvel = CetvelGoster->isChecked();
    SayfaYerlestir(*w);
    w->show();
    // Designing is switched off and on so that the widgets just added are taken in. If it was off,
    // it stays off; Dizayn turns it on later for the start page.
    if (DsnDpRegister1->Designing()) {
        DsnDpRegister1->SetDesigning(false);
        DsnDpRegister1->SetDesigning(true);
    }
    // Exactly one of the two pointers is set and the other cleared. aktifSayfa and AktifRapor test
    // them in opposite order and agree only as long as this holds.
    if (Metin) {
        ActiveZReport = w->Nesne;
        ActiveReport = nullptr;
    } else {
        ActiveReport = w->Nesne;
        ActiveZReport = nullptr;
    }
    return w;
}

void TDizaynAnaF::baslangicSayfasi() {
    yeniSayfa(false);
    TabControlDuzenle();
    AddComponentsCombo();
}

void TDizaynAnaF::NewReport(bool ZRpt) {
    // Counting down means that an entry removed from tasarim_ does not shift those still to be
    // visited. Templates and objects that are not pages, such as the script memo, are passed over
    // here.
    for (size_t i = tasarim_.size(); i-- > 0;) {
        TRaporNesnesi* n = tasarim_[i].get();
        if (sablonMu(*n) || (n->ClassName() != QLatin1String("TQuickRep") && n->ClassName() != QLatin1String("TZReport")))
            continue;
        if (TDsnOge* o = Oge(n->Name)) {
            // The active page is protected by OnDeleteQuery, so the protection is lowered for this
            // one deletion. SessizSil also holds back DeleteMessage, which would otherwise run for
            // each page after the new one is already in place.
            SayfaKoruma = false;
            SessizSil = true;
            DsnStage1->SetTargets({o});
            DsnStage1->DeleteSelected();
            SayfaKoruma = true;
            SessizSil = false;
        }
    }
    if (TDsnOge* s = Oge(QStringLiteral("ReportScript"))) {
        SayfaKoruma = false;
        DsnStage1->SetTargets({s});
        DsnStage1->DeleteSelected();
        SayfaKoruma = true;
    }
    ActiveReport = ActiveZReport = nullptr;
    yeniSayfa(ZRpt);
    TabControlDuzenle();
    AddComponentsCombo();
    TabControl1->setCurrentIndex(TabControl1->count() - 1);
    // Called directly because setCurrentIndex sends no signal when the index does not change: with
    // a single tab the current index is 0 already.
    TabChange();
}

// The save prompt, then an empty design of the kind; false when the prompt abandoned it.
bool TDizaynAnaF::yeniTasarim(bool ZRpt) {
    // The selection is dropped before the question, so no target is left when NewReport deletes
    // the pages.
    DsnStage1->ClearTargets();
    if (!kaydetSor()) return false;
    NewReport(ZRpt);
    Filename.clear();
    StatusBar1->clearMessage();
    return true;
}

// The end of a new invoice: the stage takes the bands, the page is selected
// and its invoice settings open at once.
void TDizaynAnaF::faturaBitir(TDsnOge* Sayfa) {
    // Designing is restarted first so that the added bands are laid out and taken in. The page
    // must be selected before row 1 is chosen, since BtnEditBtnClick acts on the current inspector
    // row of the selection.
    yenidenKaydet();
    AddComponentsCombo();
    TabControlDuzenle();
    sec(Sayfa);
    SetItemIndex(1);
    ZReportDuzenle();
    BtnEditBtnClick();
}

void TDizaynAnaF::YeniRaporClick() {
    if (yeniTasarim(false)) ZReportDuzenle();
}

void TDizaynAnaF::YeniTextRaporClick() {
    if (yeniTasarim(true)) ZReportDuzenle();
}

// Builds the page as an ordinary new report and then turns it into an invoice: custom paper,
// margins of 5, a header of 70 and a detail band of 200.
void TDizaynAnaF::YeniFaturaClick() {
    if (!yeniTasarim(false)) return;
    TRaporNesnesi* qr = ActiveReport;
    qr->Set(QStringLiteral("Page.PaperSize"), QStringLiteral("Custom"));
    for (const char* m : {"Page.TopMargin", "Page.LeftMargin", "Page.RightMargin", "Page.BottomMargin"})
        qr->Set(QString::fromLatin1(m), QStringLiteral("5"));
    qr->Set(QStringLiteral("Bands.HasPageHeader"), QStringLiteral("True"));
    auto header = SinifKaydi::Genel().Yap(QStringLiteral("TQRBand"));
    header->Name = akis_->YeniAd(QStringLiteral("PageHeaderBand"));
    header->Set(QStringLiteral("BandType"), QStringLiteral("rbPageHeader"));
    header->Set(QStringLiteral("Height"), QStringLiteral("70"));
    TDsnOge* page = aktifSayfa();
    // The object goes into the tree first, then its widget is built from it. A child widget added
    // to a page that is already visible stays hidden in Qt until show is called.
    akis_->Kur(qr->Add(std::move(header)), page)->show();
    for (const auto& c : qr->Children())
        if (c->Get(QStringLiteral("BandType")) == QLatin1String("rbDetail")) c->Set(QStringLiteral("Height"), QStringLiteral("200"));
    // The numbers match the layout above: the start of 75 is the top margin 5 plus the header 70,
    // and 200 is the detail band's height. The HAREKETSAYISI line is also what makes IsFatura
    // recognise the design, so it must not be dropped.
    qr->Set(QStringLiteral("Hint"), QStringLiteral("HAREKETBASLANGIC=75\nHAREKETALANIYUKSEKLIK=200\nHAREKETSAYISI=40"));
    faturaBitir(page);
}

void TDizaynAnaF::YeniTextFaturaClick() {
    if (!yeniTasarim(true)) return;
    TRaporNesnesi* zr = ActiveZReport;
    for (const char* m : {"Margins.Top", "Margins.Left", "Margins.Bottom", "Margins.Right"})
        zr->Set(QString::fromLatin1(m), QStringLiteral("1"));
    TDsnOge* page = aktifSayfa();
    // Adds one band to the page: the object is put into the tree, then its widget is built and
    // shown. The height is written without conversion, as with the other text bands.
    auto add = [&](const char* type, const char* name, int h) {
        auto b = SinifKaydi::Genel().Yap(QStringLiteral("TZRBand"));
        b->Name = akis_->YeniAd(QString::fromLatin1(name));
        b->Set(QStringLiteral("BandType"), QString::fromLatin1(type));
        b->Set(QStringLiteral("Height"), QString::number(h));
        akis_->Kur(zr->Add(std::move(b)), page)->show();
    };
    add("zbtColumnHeader", "ColumnHeaderBand", 15);
    add("zbtPageFooter", "PageFooterBand", 10);
    zr->Set(QStringLiteral("Bands.HasColumnHeader"), QStringLiteral("True"));
    zr->Set(QStringLiteral("Bands.HasPageFooter"), QStringLiteral("True"));
    for (const auto& c : zr->Children())
        if (c->Get(QStringLiteral("BandType")) == QLatin1String("zbtDetail")) c->Set(QStringLiteral("Height"), QStringLiteral("35"));
    // As in the graphic invoice, the start follows from the layout: top margin 1 plus column
    // header 15 gives 16, and 35 is the height of the detail band set above.
    zr->Set(QStringLiteral("Hint"), QStringLiteral("HAREKETBASLANGIC=16\nHAREKETALANIYUKSEKLIK=35\nHAREKETSAYISI=35"));
    faturaBitir(page);
}

void TDizaynAnaF::YeniSayfaClick() {
    // The new page takes the kind of the existing design, so text and graphic pages are not mixed;
    // TabControlDuzenle lists one kind only.
    TDsnOge* w = yeniSayfa(IsZReport());
    TabControlDuzenle();
    AddComponentsCombo();
    TabControl1->setCurrentIndex(TabControl1->count() - 1);
    for (int i = 0; i < TabControl1->count(); ++i)
        if (TabControl1->tabText(i) == w->Nesne->Name) TabControl1->setCurrentIndex(i);
    TabChange();
    ZReportDuzenle();
    degisti();
}

void TDizaynAnaF::SayfayiSilClick() {
    // The first tab cannot be deleted, so a design keeps at least one page. The tab's text is the
    // page's object name and leads to its widget.
    if (TabControl1->currentIndex() > 0) {
        TDsnOge* o = Oge(TabControl1->tabText(TabControl1->currentIndex()));
        if (o && soru(this, _(QStringLiteral("Bu sayfayı silmek istediğinizden emin misiniz?")), _(QStringLiteral("Soru")),
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            DsnDpRegister1->SetDesigning(false);
            // The active pointers lead into the object about to be removed, so they are cleared
            // first. TabChange sets one of them again from the tab that is current after the tabs
            // have been rebuilt.
            if (o->Nesne == ActiveReport) ActiveReport = nullptr;
            if (o->Nesne == ActiveZReport) ActiveZReport = nullptr;
            akis_->Sil(*o);
            degisti();
            TabControlDuzenle();
            AddComponentsCombo();
            DsnDpRegister1->SetDesigning(true);
            TabChange();
        }
    }
    ZReportDuzenle();
}

void TDizaynAnaF::TabControlDuzenle() {
    // Removing and adding tabs changes the current index, and without the blocker each step would
    // run TabChange on a half-built row. Callers that need the page switched call TabChange
    // themselves.
    const QSignalBlocker b(TabControl1);
    while (TabControl1->count()) TabControl1->removeTab(0);
    const bool text = IsZReport();
    for (const auto& n : tasarim_)
        if (!sablonMu(*n) && n->ClassName() == (text ? QLatin1String("TZReport") : QLatin1String("TQuickRep")))
            TabControl1->addTab(n->Name);
}

// Switches to the page of the current tab: all pages are hidden, then the chosen one is shown,
// made active and selected. If there is no tab or no widget of that name, the pages stay hidden
// and the active pointers are left as they were.
void TDizaynAnaF::TabChange() {
    DsnStage1->ClearTargets();
    const bool text = IsZReport();
    for (QWidget* w : DsnStage1->StageControls())
        if (auto* o = qobject_cast<TDsnOge*>(w); o && o->Sayfami()) o->hide();
    if (TabControl1->currentIndex() < 0) return;
    TDsnOge* o = Oge(TabControl1->tabText(TabControl1->currentIndex()));
    if (!o) return;
    o->show();
    if (text) ActiveZReport = o->Nesne;
    else ActiveReport = o->Nesne;
    // The ruler setting is applied when a page comes up, because the CetvelGoster action changes
    // only the page that is active at that moment. Text pages show no ruler.
    o->Cetvel = !text && CetvelGoster->isChecked();
    AddComponentsCombo();
    sec(o);
    sahneBoyu();
}

// The stage is 20 pixels larger than the page each way: a page of 800 by 1100 gives 820 by 1120.
// The scroll ranges depend on this size and are recomputed afterwards.
void TDizaynAnaF::sahneBoyu() {
    if (TDsnOge* p = aktifSayfa()) DsnStage1->resize(p->width() + 20, p->height() + 20);
    ScrollBarDuzenle();
}

// Fills the object list with the active report first and then its descendants. DeleteMessage
// relies on the page being entry 0. The blocker keeps the rebuilding from sending signals.
void TDizaynAnaF::AddComponentsCombo() {
    const QSignalBlocker b(ComboBox1);
    ComboBox1->clear();
    TRaporNesnesi* root = ActiveReport ? ActiveReport : ActiveZReport;
    if (!root) return;
    ComboBox1->addItem(root->Name);
    root->Walk([&](TRaporNesnesi& n) {
        if (&n == root || sablonMu(n)) return;
        // Visibility is asked relative to the stage, so the answer is right even before the dialog
        // itself is on screen, when isVisible would be false for everything.
        if (TDsnOge* o = Oge(n.Name); o && o->isVisibleTo(DsnStage1)) ComboBox1->addItem(n.Name);
    });
    ComboBox1->setFixedWidth(std::max(50, Panel4->width() - 10));
}

// Adapts commands and palette to the kind of design, T for a text report and F for an invoice. It
// has to run after the design or its kind has changed, since the state is not kept up by itself.
void TDizaynAnaF::ZReportDuzenle() {
    const bool T = IsZReport(), F = IsFatura();
    ToolBarAlignment->setVisible(!T);
    EtiketAyarla->setVisible(!T && !F);
    // The last three palette buttons are for text reports and the rest for graphic ones, which
    // ties this line to the order of the table in sablonlar.
    for (int i = 0; i < PaletDugmeleri.size(); ++i) PaletDugmeleri[i]->setEnabled(i >= PaletDugmeleri.size() - 3 ? T : !T);
    HizaDugmeleri[10]->setEnabled(!T);
    CetvelGoster->setEnabled(!T);
    KilavuzaHizala->setEnabled(!T);
    // Invoices work with a single page, so adding and deleting pages is taken off the toolbar for
    // them.
    YeniSayfa->setVisible(!F);
    SayfayiSil->setVisible(!F);
}

// Sets the scroll ranges to the part of the stage that does not fit: a stage of 836 in a panel of
// 700 gives a maximum of 136.
void TDizaynAnaF::ScrollBarDuzenle() {
    const int dw = DsnStage1->width() - Panel5->width(), dh = DsnStage1->height() - Panel5->height();
    if (dw > 0) {
        ScrollBar1->setMaximum(dw);
        ScrollBar1->show();
    } else {
        ScrollBar1->setMaximum(100);
        // Once the stage fits, it goes back to 0 in this direction. Otherwise it could stay
        // shifted with its bar hidden and no means to bring it back.
        DsnStage1->move(0, DsnStage1->y());
        ScrollBar1->hide();
    }
    if (dh > 0) {
        ScrollBar2->setMaximum(dh);
        ScrollBar2->show();
    } else {
        ScrollBar2->setMaximum(100);
        DsnStage1->move(DsnStage1->x(), 0);
        ScrollBar2->hide();
    }
}

void TDizaynAnaF::ParentBackGroundDuzenle() {
    for (TDsnOge* o : DsnStage1->findChildren<TDsnOge*>())
        if (o->Kapsayici()) o->update();
}

// A single text page makes the whole design a text design. The test looks at tasarim_ and not at
// the active pointers, so it also works while both are null, as during loading.
bool TDizaynAnaF::IsZReport() const {
    for (const auto& n : tasarim_)
        if (!sablonMu(*n) && n->ClassName() == QLatin1String("TZReport")) return true;
    return false;
}

// An invoice is recognised by a HAREKETSAYISI key in the page's Hint, which holds one key=value
// pair per line. The value plays no part: HAREKETSAYISI=40 and an empty value both count.
bool TDizaynAnaF::IsFatura() const {
    const TRaporNesnesi* r = IsZReport() ? ActiveZReport : ActiveReport;
    if (!r) return false;
    for (const QString& l : r->Get(QStringLiteral("Hint")).split(QLatin1Char('\n')))
        if (l.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("HAREKETSAYISI")) return true;
    return false;
}

QPoint TDizaynAnaF::GetZReportSize(const TRaporNesnesi* Report) const {
    if (!Report) return {0, 0};
    const QSize s = SayfaBoyu(*Report);
    return {s.width(), s.height()};
}

int TDizaynAnaF::QuickRepCount() const {
    int n = 0;
    for (const auto& o : tasarim_) n += !sablonMu(*o) && o->ClassName() == QLatin1String("TQuickRep");
    return n;
}

int TDizaynAnaF::ZRepCount() const {
    int n = 0;
    for (const auto& o : tasarim_) n += !sablonMu(*o) && o->ClassName() == QLatin1String("TZReport");
    return n;
}

// ---- opening, loading and saving

void TDizaynAnaF::Dizayn(TZtRapor& Rapor, const QString& Dosya) {
    // Runs the designer for one report and returns when the dialog is closed. Rapor is kept as a
    // plain pointer, so it must outlive the call; the translation and message helpers work through
    // it from here on.
    FZtRaporComponent = &Rapor;
    Filename = Dosya;
    acik = this;
    setWindowTitle(QApplication::activeWindow() && QApplication::activeWindow() != this
                       ? QApplication::activeWindow()->windowTitle()
                       : QStringLiteral("Rapor Tasarımı"));
    Kaydedilsinmi = QStringLiteral("Degisiklikler kaydedilsin mi?");
    if (Rapor.ZtGenel) {
        Rapor.ZtGenel->ControlDilYukle(this);
        Kaydedilsinmi = _(QStringLiteral("Değişiklikler kaydedilsin mi?"));
    }
    DsnDpRegister1->SetDesigning(true);
    // The page made in the constructor is the fallback design: if nothing is loaded below,
    // TabChange brings it up as it is.
    ActiveReport = tasarim_.empty() ? nullptr : tasarim_.front().get();
    ActiveZReport = nullptr;
    AddComponentsCombo();
    TabControlDuzenle();
    bool loaded = false;
    if (Filename.contains(QLatin1String("database:")) && Rapor.ZtDBDosya) {
        // For a design kept in the database a local file is opened instead. If the same name comes
        // back, there is no such file and loading is skipped. After a load, saving under another
        // name is hidden.
        const QString temp = Rapor.VeritabaniDosyasi(Filename);
        if (temp != Filename) {
            loaded = yukle(temp);
            FarkliKaydet->setVisible(false);
        }
    } else if (!Filename.isEmpty() && QFileInfo::exists(Filename)) {
        loaded = yukle(Filename);
        if (!loaded) Filename.clear(); // a damaged file: the start page, no name to write over
    }
    if (loaded) yuklendi();
    else TabChange();
    ZReportDuzenle();
    // Cleared last, because the steps above may have marked the design as changed, and merely
    // opening it must not lead to a save question on closing.
    Degisti = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Reports a failed read with a message and false instead of letting the exception through.
// Filename and Degisti are left to the caller, which updates them only when the file was read.
bool TDizaynAnaF::yukle(const QString& Dosya) {
    try {
        DsnStage1->LoadFromFile(Dosya); // reads the whole file before the stage changes
        return true;
    } catch (const std::exception&) {
        MesajBilgi(_(QStringLiteral("%1 okunamadı")).arg(QFileInfo(Dosya).fileName()));
        return false;
    }
}

// Brings the form in line with a freshly loaded design. The old active pointers are dropped first,
// since they may lead into the replaced tree; Report1 then decides which of the two is set, and
// TabChange settles the page on show.
void TDizaynAnaF::yuklendi() {
    ActiveReport = ActiveZReport = nullptr;
    if (TDsnOge* r = Oge(QStringLiteral("Report1"))) {
        if (r->tur() == TDsnOge::Sayfa) ActiveReport = r->Nesne;
        else if (r->tur() == TDsnOge::MetinSayfa) ActiveZReport = r->Nesne;
    }
    for (QWidget* w : DsnStage1->StageControls())
        if (auto* o = qobject_cast<TDsnOge*>(w)) {
            if (o->Sayfami()) SayfaYerlestir(*o);
            // The script memo is part of the design but has nothing to show on the stage, so it
            // stays hidden in the corner. Pages are made visible here, and TabChange then hides
            // all but the current one.
            o->setVisible(o->tur() != TDsnOge::Betik);
            if (o->tur() == TDsnOge::Betik) o->move(0, 0);
        }
    AddComponentsCombo();
    TabControlDuzenle();
    ParentBackGroundDuzenle();
    TabChange();
    StatusBar1->showMessage(Filename);
}

// Writes the design to a file and turns a failure into a message and false. GeriYaz runs over all
// designer widgets first, as it does after each move or resize, so that the objects agree with the
// stage.
bool TDizaynAnaF::yaz(const QString& Dosya) {
    for (TDsnOge* o : DsnStage1->findChildren<TDsnOge*>()) GeriYaz(*o);
    try {
        DsnStage1->SaveToFile(Dosya);
        return true;
    } catch (const std::exception&) {
        MesajBilgi(_(QStringLiteral("\"%1\" dosyası yazılamadı.")).arg(Dosya));
        return false;
    }
}

// Saves a database design in two steps: into a temporary file, then from there into the store.
// Filename must carry the database: prefix, and both FZtRaporComponent and its ZtDBDosya must be
// set, which kaydet checks before calling.
bool TDizaynAnaF::veritabaninaYaz() {
    TZtRapor& r = *FZtRaporComponent;
    const QString ad = QString(Filename).remove(QStringLiteral("database:"));
    // Backslashes become slashes first, because QFileInfo splits on them only under Windows. A
    // name like faturalar\a.zrp gives a.zrp for the temporary file, while ad keeps its form as the
    // name in the store.
    const QString base = QFileInfo(QString(ad).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const QString temp = QDir(r.ZtGenel ? r.ZtGenel->TempDizini() : QDir::tempPath()).filePath(base);
    if (!yaz(temp)) return false;
    try {
        if (!r.ZtDBDosya->DosyaYaz(r.ZtDbDosyaProgramTanimi + QStringLiteral("_1"), ad, temp)) {
            MesajBilgi(_(QStringLiteral("Veritabanında kayıtlı dizayn bulunamadı: %1")).arg(ad));
            // The design has no record to go to, so saving under another name is offered again; it
            // had been hidden when the design was opened.
            FarkliKaydet->setVisible(true);
            return false;
        }
    } catch (const std::exception&) {
        // the store rolled the row back: the old design stays in it
        MesajBilgi(_(QStringLiteral("Dizayn veritabanına kaydedilemedi: %1")).arg(ad));
        return false;
    }
    return true;
}

// Saves to where the design came from: the database, the known file, or a name asked for now.
// False means that it was cancelled or failed, and in both cases Degisti stays set, so the changes
// are asked about again.
bool TDizaynAnaF::kaydet() {
    if (!Filename.isEmpty() && Filename.contains(QLatin1String("database:")) && FZtRaporComponent &&
        FZtRaporComponent->ZtDBDosya) {
        if (!veritabaninaYaz()) return false;
    } else if (!Filename.isEmpty()) {
        if (!yaz(Filename)) return false;
    } else {
        const QString f = DosyaSor ? DosyaSor(this, true) : QFileDialog::getSaveFileName(this, {}, {}, QStringLiteral("DRAVOSEN Rapor Dosyasi (*.zrp)"));
        if (f.isEmpty()) return false;
        // The extension is added only when there is none at all: rapor becomes rapor.zrp, whereas
        // rapor.v2 already has a suffix and stays as it is.
        const QString name = QFileInfo(f).suffix().isEmpty() ? f + QStringLiteral(".zrp") : f;
        if (!yaz(name)) return false;
        // The name is taken over only after the write succeeded; a failed first save leaves the
        // design without a name, and the next attempt asks again.
        Filename = name;
        StatusBar1->showMessage(Filename);
    }
    Degisti = false;
    return true;
}

void TDizaynAnaF::KaydetClick() {
    kaydet();
    if (TabControl1->currentIndex() >= 0) sec(Oge(TabControl1->tabText(TabControl1->currentIndex())));
}

// Afterwards the new file is the design's own place, so later saves go there, even if it was
// opened from the database. Cancelling or a failed write changes neither the name nor Degisti.
void TDizaynAnaF::FarkliKaydetClick() {
    const QString f = DosyaSor ? DosyaSor(this, true) : QFileDialog::getSaveFileName(this, {}, {}, QStringLiteral("DRAVOSEN Rapor Dosyasi (*.zrp)"));
    if (f.isEmpty()) return;
    const QString name = QFileInfo(f).suffix().isEmpty() ? f + QStringLiteral(".zrp") : f;
    if (!yaz(name)) return;
    Filename = name;
    StatusBar1->showMessage(Filename);
    Degisti = false;
}

// True means that the caller may discard the current design: nothing was changed, the user said
// No, or the save succeeded. Cancel and a failed save both give false, so a write error cannot
// cost the user the changes.
bool TDizaynAnaF::kaydetSor() {
    if (!Degisti) return true;
    const int a = soru(this, Kaydedilsinmi, windowTitle(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (a == QMessageBox::Cancel) return false;
    if (a == QMessageBox::Yes) return kaydet();
    return true;
}

// Name and Degisti change only after the file has been read, so a damaged file leaves the current
// design under its old name. Filename is set before yuklendi, which shows it in the status bar.
void TDizaynAnaF::DosyaAcClick() {
    if (!kaydetSor()) return;
    const QString f = DosyaSor ? DosyaSor(this, false) : QFileDialog::getOpenFileName(this, {}, {}, QStringLiteral("DRAVOSEN Rapor Dosyasi (*.zrp)"));
    if (!f.isEmpty() && yukle(f)) {
        Filename = f;
        Degisti = false;
        FarkliKaydet->setVisible(true);
        yuklendi();
    }
    ZReportDuzenle();
}

// The one place where closing can be stopped: if the save question gives false, the event is
// ignored and the dialog stays open. Otherwise designing is switched off and editor_ is cleared
// before the base class ends the dialog.
void TDizaynAnaF::closeEvent(QCloseEvent* e) {
    if (!kaydetSor()) {
        e->ignore();
        return;
    }
    DsnDpRegister1->SetDesigning(false);
    editor_ = nullptr;
    Degisti = false;
    e->accept();
    QDialog::closeEvent(e);
}

void TDizaynAnaF::OnizlemeClick() {
    // The preview is handed the file name and not the design in memory, so unsaved changes would
    // not show up in it. Hence a name and a saved state are both required.
    if (Filename.isEmpty() || Degisti) {
        MesajBilgi(_(QStringLiteral("Öncelikle raporu kaydetmelisiniz.")));
        return;
    }
    TDizaynPreviewF p(FZtRaporComponent);
    p.FProcess = QStringLiteral("Preview");
    p.Filename = Filename;
    p.Button1Click();
}

void TDizaynAnaF::EtiketAyarlaClick() {
    TK_EtiketF d(this, FZtRaporComponent, this);
    if (d.exec() == QDialog::Accepted) degisti();
    // Done after a cancel too, so that the stage matches the objects however the dialog was left.
    TasarimYenile();
}

void TDizaynAnaF::ScriptClick() {
    TDsnOge* s = Oge(QStringLiteral("ReportScript"));
    // The script lives in a hidden TMemo named ReportScript next to the pages in tasarim_. It is
    // created on first use with an empty program as its text; the design is marked as changed only
    // when the editor is accepted.
    if (!s) {
        auto n = SinifKaydi::Genel().Yap(QStringLiteral("TMemo"));
        n->Name = QStringLiteral("ReportScript");
        n->Set(QStringLiteral("Visible"), QStringLiteral("False"));
        n->Set(QStringLiteral("Lines"), QStringLiteral("program Report;\r\n\r\nbegin\r\nend."));
        tasarim_.push_back(std::move(n));
        s = akis_->Kur(*tasarim_.back(), DsnStage1);
    }
    TK_ScriptEditor ed(this);
    ed.SetText(s->Nesne->Get(QStringLiteral("Lines")));
    if (ed.exec() == QDialog::Accepted) {
        s->Nesne->Set(QStringLiteral("Lines"), ed.Text());
        degisti();
    }
}

// ---- editing on the stage

void TDizaynAnaF::DeleteMessage() {
    // Runs from the event loop after a deletion that was not silent. Entry 0 of the rebuilt list
    // is the page, so the selection falls back to it and the inspector does not go on showing a
    // deleted object.
    degisti();
    AddComponentsCombo();
    if (ComboBox1->count()) {
        ComboBox1->setCurrentIndex(0);
        if (TDsnOge* o = Oge(ComboBox1->itemText(0))) DsnStage1->SetTargets({o});
    }
}

// Shows the name list for one selected object and a count for several. With nothing selected, the
// header and the inspector stay as they are; otherwise the same row is selected again, now for the
// new selection.
void TDizaynAnaF::secimDegisti() {
    const QList<TDsnOge*> l = Secili();
    if (l.size() == 1) {
        ComboBox1->show();
        Panel4Text->hide();
        ComboBox1->setCurrentIndex(ComboBox1->findText(l[0]->Nesne->Name));
    } else if (l.size() > 1) {
        ComboBox1->hide();
        Panel4Text->setText(QString::number(l.size()) + QStringLiteral(" adet nesne secili"));
        Panel4Text->show();
    }
    if (!l.isEmpty()) SetItemIndex(FItemIndex);
}

// GeriYaz has to come before the layout and the inspector so that both work with the new geometry.
// Bands are stacked on their page, so a change to one can shift the others and the whole page is
// laid out again.
void TDizaynAnaF::tasindi() {
    for (TDsnOge* o : Secili()) GeriYaz(*o);
    bool bands = false;
    for (TDsnOge* o : Secili()) bands |= o->tur() == TDsnOge::Bant;
    if (bands)
        if (TDsnOge* p = aktifSayfa()) SayfaYerlestir(*p);
    SetItemIndex(FItemIndex);
    degisti();
}

void TDizaynAnaF::yenidenKaydet() {
    DsnDpRegister1->SetDesigning(false);
    TasarimYenile();
    DsnDpRegister1->SetDesigning(true);
}

// Index of the last selected object, 3 for four objects. With no selection it is also 0, so check
// the count before using it as an index.
int TDizaynAnaF::TopSelected() const { return DsnStage1->TargetsCount() ? DsnStage1->TargetsCount() - 1 : 0; }

namespace {
template <class Key>
int enIyi(const QList<QWidget*>& l, Key key, bool smaller) {
    if (l.isEmpty()) return 0;
    // The search runs from the last entry down and replaces the best only on a strict difference,
    // so among equals the one selected last wins: with left edges 10, 10, 30 the result is 1. An
    // empty list gives 0, which is then not a valid index.
    int best = int(l.size()) - 1;
    for (int i = int(l.size()) - 1; i >= 0; --i)
        if (smaller ? key(l[i]) < key(l[best]) : key(l[i]) > key(l[best])) best = i;
    return best;
}
} // namespace

int TDizaynAnaF::GetLeftObject() const {
    return enIyi(DsnStage1->TargetList(), [](QWidget* w) { return w->x(); }, true);
}
int TDizaynAnaF::GetRightObject() const {
    return enIyi(DsnStage1->TargetList(), [](QWidget* w) { return w->x() + w->width(); }, false);
}
int TDizaynAnaF::GetTopObject() const {
    return enIyi(DsnStage1->TargetList(), [](QWidget* w) { return w->y(); }, true);
}
int TDizaynAnaF::GetBottomObject() const {
    return enIyi(DsnStage1->TargetList(), [](QWidget* w) { return w->y() + w->height(); }, false);
}

// Applies alignment tool 0 to 11 to the selection. The first selected object is the reference for
// aligning and for equal sizes and does not change itself; centring and spacing treat the group as
// a whole.
void TDizaynAnaF::Hizala(int Arac) {
    const QList<QWidget*> l = DsnStage1->TargetList();
    const int n = int(l.size());
    // Least number of selected objects per tool. Centring works with one, aligning needs a
    // reference and another object, and equal spacing needs three: two ends and something between
    // them. That also keeps the divisor n - 1 in esit above zero.
    static const int needs[] = {2, 2, 1, 3, 2, 2, 2, 2, 1, 3, 2, 2};
    if (n < needs[Arac]) return;
    QWidget* f = l[0];
    // Spaces the left or top edges evenly, not the gaps between objects. The two outer objects
    // stay put: for edges 0, 10 and 101 the step is 101 / 2 = 50 and the middle one goes to 50.
    // The remainder of the division stays in the last gap.
    auto esit = [&](bool yatay) {
        QList<QWidget*> s = l;
        std::stable_sort(s.begin(), s.end(), [&](QWidget* a, QWidget* b) { return yatay ? a->x() < b->x() : a->y() < b->y(); });
        const int first = yatay ? s.first()->x() : s.first()->y();
        const int step = ((yatay ? s.last()->x() : s.last()->y()) - first) / (n - 1);
        for (int k = 1; k <= n - 2; ++k)
            if (yatay) s[k]->move(first + k * step, s[k]->y());
            else s[k]->move(s[k]->x(), first + k * step);
    };
    // Centres the group in its parent and keeps the distances inside it. The parent is taken from
    // the outermost object, so the selected objects should share one.
    auto ortala = [&](bool yatay) {
        int L = INT_MAX, R = INT_MIN;
        for (QWidget* w : l) {
            L = std::min(L, yatay ? w->x() : w->y());
            R = std::max(R, yatay ? w->x() + w->width() : w->y() + w->height());
        }
        QWidget* edge = l[yatay ? GetRightObject() : GetBottomObject()];
        const int size = edge->parentWidget() ? (yatay ? edge->parentWidget()->width() : edge->parentWidget()->height()) : 0;
        // For a group from 10 to 60 in a parent 200 wide, the shift is 10 + (50 - 200) / 2 = -65.
        // Subtracting it moves the left edge to 75 and the right one to 125, with equal margins of
        // 75.
        const int shift = L + (R - L - size) / 2;
        for (QWidget* w : l)
            if (yatay) w->move(w->x() - shift, w->y());
            else w->move(w->x(), w->y() - shift);
    };
    switch (Arac) {
    case 0: for (QWidget* w : l) w->move(f->x(), w->y()); break;
    // Centres are matched with the reference: at x = 100 and 60 wide, an object 20 wide goes to
    // 100 + 30 - 10 = 120.
    case 1: for (QWidget* w : l) w->move(f->x() + f->width() / 2 - w->width() / 2, w->y()); break;
    case 2: ortala(true); break;
    case 3: esit(true); break;
    case 4: for (QWidget* w : l) w->move(f->x() + f->width() - w->width(), w->y()); break;
    case 5: for (QWidget* w : l) w->resize(f->width(), w->height()); break;
    case 6: for (QWidget* w : l) w->move(w->x(), f->y()); break;
    case 7: for (QWidget* w : l) w->move(w->x(), f->y() + f->height() / 2 - w->height() / 2); break;
    case 8: ortala(false); break;
    case 9: esit(false); break;
    case 10: for (QWidget* w : l) w->move(w->x(), f->y() + f->height() - w->height()); break;
    default: for (QWidget* w : l) w->resize(w->width(), f->height()); break;
    }
    // The widgets were moved directly, without the stage's own drag, so OnMoved does not do this
    // part: write back, mark as changed and redraw the stage.
    for (TDsnOge* o : Secili()) GeriYaz(*o);
    degisti();
    DsnStage1->UpdateControl();
}

// Moves the first selected object to the front or the back. The order of the children in the tree
// is changed along with the widgets' stacking, so that it is kept in the saved design. Pages have
// no Parent and are skipped.
void TDizaynAnaF::OneGetirClick(bool One) {
    TDsnOge* o = Secili().value(0);
    if (!o || !o->Nesne->Parent) return;
    TRaporNesnesi* parent = o->Nesne->Parent;
    auto n = parent->Remove(o->Nesne);
    TRaporNesnesi& placed = One ? parent->Add(std::move(n)) : parent->Insert(0, std::move(n));
    // Remove hands over ownership and Add or Insert returns the object at its new place, so the
    // widget's pointer is set again from that reference.
    o->Nesne = &placed;
    if (One) o->raise();
    else o->lower();
    degisti();
    DsnStage1->UpdateControl();
}

// Numbers the selected objects from 1 through their Tag, in the order of selection. With fewer
// than two objects nothing happens, so a single object's tag is not overwritten by accident.
void TDizaynAnaF::OtomatikKarakterNoClick() {
    const QList<TDsnOge*> l = Secili();
    if (l.size() < 2) return;
    for (int i = 0; i < l.size(); ++i) l[i]->Nesne->Set(QStringLiteral("Tag"), QString::number(i + 1));
    degisti();
}

// QDialog answers Esc with reject, which would end the designer; the key is swallowed here before
// it gets that far.
void TDizaynAnaF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return; // Esc belongs to the stage
    QDialog::keyPressEvent(e);
}

// One filter for the viewport's size, the wheel and keys on the stage, and the inspector's
// editors. True means that the event is used up; the size change of Panel5 is only noted and
// passed on.
bool TDizaynAnaF::eventFilter(QObject* o, QEvent* e) {
    if (o == Panel5 && e->type() == QEvent::Resize) ScrollBarDuzenle();
    if (e->type() == QEvent::MouseButtonDblClick && (o == EditDynamicSQL || o == EditQrImage)) {
        (o == EditDynamicSQL ? HelpDynamicSQL : HelpQrImage)->Execute();
        return true;
    }
    if (o == DsnStage1 && e->type() == QEvent::Wheel) {
        // A usual wheel notch counts 120, so it scrolls by 120 pixels; turning the wheel away from
        // the user lowers the value and moves the page down. The bar limits the value to its
        // range.
        ScrollBar2->setValue(ScrollBar2->value() - static_cast<QWheelEvent*>(e)->angleDelta().y());
        return true;
    }
    if (o == DsnStage1 && e->type() == QEvent::KeyPress && DsnStage1->TargetsCount()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        if (k->key() == Qt::Key_Escape) {
            // Esc selects the container of the first selected object, so repeated presses climb
            // from an object to its band and page. At the stage itself the selection stays as it
            // is.
            QWidget* p = DsnStage1->Targets(0)->parentWidget();
            if (p && p != DsnStage1 && DsnStage1->ControlOf(p)) DsnStage1->SetTargets({p});
            return true;
        }
        int dx = 0, dy = 0;
        switch (k->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: return false;
        }
        if (!m) return false; // left to the stage
        for (TDsnOge* w : Secili()) {
            // Shift with an arrow changes the size by one pixel, never below 1. Ctrl moves by one
            // pixel and Ctrl+Shift by five, regardless of the stage's grid step; pages and bands
            // do not move, as with the mouse.
            if (m == Qt::ShiftModifier) w->resize(std::max(1, w->width() + dx), std::max(1, w->height() + dy));
            else if (!w->Sayfami() && w->tur() != TDsnOge::Bant) {
                const int step = m == (Qt::ControlModifier | Qt::ShiftModifier) ? 5 : 1;
                w->move(w->x() + dx * step, w->y() + dy * step);
            }
            GeriYaz(*w);
        }
        // A size change can affect a band's height and with it the position of the bands below, so
        // the page is stacked again. Plain moves do not need this.
        if (m == Qt::ShiftModifier)
            if (TDsnOge* p = aktifSayfa()) SayfaYerlestir(*p);
        degisti();
        SetItemIndex(FItemIndex);
        DsnStage1->UpdateControl();
        return true;
    }
    // the inspector's editors: Up and Down move between rows, Enter applies
    if (e->type() == QEvent::KeyPress && o != DsnStage1 && qobject_cast<QWidget*>(o) &&
        static_cast<QWidget*>(o)->parentWidget() == PaintBox1) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Rows run from 1 to FPropCount. Up and Down are used up even at the ends, since a combo
        // box would otherwise take them as a change of its value.
        if (k->key() == Qt::Key_Up) {
            if (FItemIndex > 1) SetItemIndex(FItemIndex - 1);
            return true;
        }
        if (k->key() == Qt::Key_Down) {
            if (FItemIndex < FPropCount) SetItemIndex(FItemIndex + 1);
            return true;
        }
        // Enter applies the text of a line edit; combo boxes apply through their activated signal
        // and so are left out here.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o)) {
            PropEditorChange(o);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- the registration

namespace {
// Adapter between the report engine and the form. The form exists only while Dizayn runs; outside
// that time the queries give an empty name or null, and TasarimYenile does nothing.
class Dizayner : public IRaporDizayner {
public:
    void Dizayn(TZtRapor& Rapor, const QString& Dosya) override {
        // The form is held in a member and not on the stack, so that code called from inside the
        // dialog's event loop can reach the open design through the other methods.
        form_ = std::make_unique<TDizaynAnaF>(QApplication::activeWindow());
        form_->Dizayn(Rapor, Dosya);
        form_->FZtRaporComponent = nullptr;
        form_.reset();
    }
    QString AktifDosya() const override { return form_ ? form_->AktifDosya() : QString(); }
    TRaporNesnesi* AktifRapor() override { return form_ ? form_->AktifRapor() : nullptr; }
    void TasarimYenile() override {
        if (form_) form_->TasarimYenile();
    }

private:
    std::unique_ptr<TDizaynAnaF> form_;
};
} // namespace

void RaporDizayneriKaydet() {
    // Puts a factory into the registry, so that each request gets its own Dizayner and the engine
    // needs no direct tie to the form. This has to run before the first design is opened.
    Kayit().Dizayner = [] { return std::make_unique<Dizayner>(); };
    // Registers the form under its name with lambdas that go through acik: one tells whether the
    // designer is open and visible, the other ends its dialog with reject. Both cope with there
    // being no designer.
    hata::FormKaydet(QStringLiteral("TDizaynAnaF"), {[] { return !acik.isNull() && acik->isVisible(); }, {}, [] {
                                                         if (acik) acik->reject();
                                                     }, {}});
}

} // namespace rapor
