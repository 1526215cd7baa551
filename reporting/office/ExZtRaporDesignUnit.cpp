/*
 * Shows a report's groups, tables and fields in a modeless window and puts keys such as
 * [TABLE.FIELD] on the clipboard, to be pasted into a Word or OpenOffice Writer template opened
 * beside it. TSablonDizayner::Goster drives it: SetZtRaporCmp loads the dictionary into three
 * memory tables, then SetFileName creates the template if needed and opens it. The group's row
 * filters the table list, and both together filter the field list from which the keys are built.
 * The component must be set before the file name, because messages and the opening of the file go
 * through it.
 */
#include "reporting/office/ExZtRaporDesignUnit.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporSecU.h"
#include "reporting/office/DatabaseEditorU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace rapor {

namespace {

// A QPointer turns null by itself when the window is deleted; closeEvent() clears it earlier
// still.
QPointer<TExZtRaporDesign_F> acik; // the one window of the run

// These must equal the field names given to alanlar() in the constructor; grids, sorting, lookups
// and filters all address the fields through them.
const QString kGrup = QStringLiteral("GRUPADIORG"), kGrupText = QStringLiteral("GRUPADITEXT"),
              kTablo = QStringLiteral("TABLEADIORG"), kTabloText = QStringLiteral("TABLEADITEXT"),
              kAlan = QStringLiteral("FIELDADIORG"), kAlanText = QStringLiteral("FIELDADITEXT");

// In the key patterns "~" is a placeholder for one of the marks listed below them. The marks @, #
// and $ are the ones the menu handlers put into a key.
QString yardimMetni() {
    const QString bell = QString(QChar(7));
    return QStringList{
        QString(),
        bell + QStringLiteral("  Anahtar Deseni"),
        QStringLiteral("     Anahtarlar [ ] arasına aşağıdaki gibi yazılır. (~ yerine desen işareti konulur.)"),
        QStringLiteral("     [TABLOADI.ALANADI] veya "),
        QStringLiteral("     [~TABLOADI.ALANADI] veya "),
        QStringLiteral("     [~TABLOADI.*]"),
        QStringLiteral("     [~TABLOADI.ALANADI1,ALANADI2,ALANADI3] "),
        QString(),
        bell + QStringLiteral("  Desen İşaretleri"),
        QStringLiteral("      Kayıt desenleri tablo olarak çıktı üretmek amacıyla kullanılır. Desen"),
        QStringLiteral("      içeren anahtar başlangıç hücresine (sütüna/kolona) yazılır."),
        QString(),
        QStringLiteral("      ~ işaretinin olduğu yere aşağıdaki desenlerden biri yazılabilir."),
        QString(),
        QStringLiteral("      @ Satır tekrarı işareti. Bulunduğu satırdan itibaren tüm satırları tekrarlar,"),
        QStringLiteral("      geçerli tablonun tüm kayıtlarını listeler. "),
        QString(),
        QStringLiteral("       # Detay tablo işareti. @ ile birlikte kullanılır. Ana tabloya bağlı detay tablo"),
        QStringLiteral("       kayıtlarının tümünü listeler. "),
        QString(),
        QStringLiteral("      $  TABLOADI ile verilen tablonun tüm kayıtlarını listeler."),
        QString(),
        QStringLiteral("     { } Sayfa Sonuna Ekle işareti. {} arasındakini tüm döküm bittikten sonra"),
        QStringLiteral("     en son sayfaya ekler. (Open Office Writer ile kullanılır.)"),
        QString(),
        QStringLiteral("     & Sayfa Sonuna Ekle işareti. & işaretinden sonraki bölümü döküm bittikten"),
        QStringLiteral("     sonra en son sayfaya ekler. (MS-Word ile kullanılır.)"),
    }
        .join(QLatin1Char('\n'));
}

// Each field is a string of size 50, and the fields are defined before the table is opened.
void alanlar(db::MemDataSet& d, const char* name, std::initializer_list<const char*> l) {
    d.name = QString::fromLatin1(name);
    for (const char* f : l) d.addField(QString::fromLatin1(f), db::FieldType::String, 50);
    d.open();
}

// Gives an empty string for a closed or empty table, so the filters and keys can be built without
// further checks.
QString deger(db::DataSet& d, const QString& alan) {
    return d.active() && !d.isEmpty() ? d.fieldByName(alan).asString() : QString();
}

// The filter of a list switched on again, so that its handler reads the new criterion.
void yenidenSuz(db::DataSet& d) {
    if (d.filtered()) d.setFiltered(false);
    d.setFiltered(true);
}

QToolButton* dugme(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Null when no window is open, and also once the open one has begun to close.
TExZtRaporDesign_F* TExZtRaporDesign_F::Acik() { return acik; }

TExZtRaporDesign_F::TExZtRaporDesign_F(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("ExZtRaporDesign_F"));
    // Closing deletes the window, so it has to be created with new, as Goster does.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order of the names matters: AlanEkle() appends records by position, so a field moved or
    // added here needs the same change there.
    alanlar(RxGrup, "RxGrup", {"GRUPADIORG", "GRUPADITEXT"});
    alanlar(RxTable, "RxTable", {"GRUPADIORG", "TABLEADIORG", "TABLEADITEXT"});
    alanlar(RxT, "RxT", {"GRUPADIORG", "GRUPADITEXT", "TABLEADIORG", "TABLEADITEXT", "FIELDADIORG", "FIELDADITEXT"});
    RxGrup_S = std::make_unique<db::DataSource>(&RxGrup);
    RxTable_S = std::make_unique<db::DataSource>(&RxTable);
    RxT_S = std::make_unique<db::DataSource>(&RxT);
    // The lists are sorted by the displayed, already translated text, not by the internal name.
    RxGrup.setIndexFieldNames(kGrupText);
    RxTable.setIndexFieldNames(kTabloText);
    RxT.setIndexFieldNames(kAlanText);
    // Comes after the data sources, because the grids built in kur() are bound to them.
    kur();
    acik = this;
}

// The tables and sources are members and die before the child grids, which the base class deletes
// later, so the grids let go of them here. The scroll handlers are dropped as well, since they
// call back into this window.
TExZtRaporDesign_F::~TExZtRaporDesign_F() {
    for (TZTRXDBGrid* g : {ZTRXDBGridGrup, ZTRXDBGridTablo, ZTRXDBGrid1}) g->SetDataSource(nullptr);
    RxGrup.afterScroll = nullptr;
    RxTable.afterScroll = nullptr;
}

void TExZtRaporDesign_F::kur() {
    setWindowTitle(QStringLiteral("Rapor Tasarımı - Veri Tabanı, Tablo ve Alan Seçimi"));
    setMinimumWidth(230);
    resize(434, 467);
    // Matches the starting state of the bottom bar, where the button that ends staying on top is
    // visible and its counterpart is hidden.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->setSizeConstraint(QLayout::SetNoConstraint); // the size button makes it small
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ana->addWidget(PageControl1, 1);

    // ---- "Rapor"
    TabRapor = new QWidget;
    TabRapor->setObjectName(QStringLiteral("TabRapor"));
    auto* rapor = new QVBoxLayout(TabRapor);
    rapor->setContentsMargins(2, 2, 2, 2);
    PanelUst = new QWidget(TabRapor);
    PanelUst->setObjectName(QStringLiteral("PanelUst"));
    PanelUst->setFixedHeight(205);
    auto* ust = new QHBoxLayout(PanelUst);
    ust->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, PanelUst);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    auto grid = [](QWidget* parent, const char* name, db::DataSource* s,
                   const QList<std::pair<QString, QString>>& cols) {
        auto* g = new TZTRXDBGrid(parent);
        g->setObjectName(QString::fromLatin1(name));
        g->SetReadOnly(true);
        g->DefaultPopupMenu = false;
        g->SetColumns(cols);
        g->SetDataSource(s);
        return g;
    };
    ZTRXDBGridGrup = grid(Splitter1, "ZTRXDBGridGrup", RxGrup_S.get(), {{kGrupText, QStringLiteral("Rapor Grubu")}});
    ZTRXDBGridGrup->FieldStyle(kGrupText).Width = 201;
    ZTRXDBGridGrup->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGridTablo = grid(Splitter1, "ZTRXDBGridTablo", RxTable_S.get(), {{kTabloText, QStringLiteral("Rapor Adı")}});
    ZTRXDBGridTablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    Splitter1->addWidget(ZTRXDBGridGrup);
    Splitter1->addWidget(ZTRXDBGridTablo);
    ust->addWidget(Splitter1);
    rapor->addWidget(PanelUst);

    auto* arac = new QHBoxLayout;
    btnCopy = dugme(TabRapor, "btnCopy", QStringLiteral("K"), QStringLiteral("Kopyala"));
    btnPaste = dugme(TabRapor, "btnPaste", QStringLiteral("Y"), QStringLiteral("Yapıştır"));
    btnPaste->hide();
    btnSecimiKaldir = dugme(TabRapor, "btnSecimiKaldir", QStringLiteral("-"), QStringLiteral("Hiçbirini seçme"));
    btnHepsiniSec = dugme(TabRapor, "btnHepsiniSec", QStringLiteral("+"), QStringLiteral("Hepsini seç"));
    btnSecilenleriGonder =
        dugme(TabRapor, "btnSecilenleriGonder", QStringLiteral(">"), QStringLiteral("Seçilenleri gönder"));
    btnDuzen = dugme(TabRapor, "btnDuzen", QStringLiteral("Düzen"), QString());
    btnDuzen->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton* b : {btnCopy, btnPaste, btnSecimiKaldir, btnHepsiniSec, btnSecilenleriGonder, btnDuzen})
        arac->addWidget(b);
    arac->addStretch();
    rapor->addLayout(arac);
    LabelIpucu = new QLabel(QStringLiteral("Çift Tıklama = Kopyala, Ctrl+V = Yapıştır"), TabRapor);
    LabelIpucu->setObjectName(QStringLiteral("LabelIpucu"));
    rapor->addWidget(LabelIpucu);
    ZTRXDBGrid1 = grid(TabRapor, "ZTRXDBGrid1", RxT_S.get(),
                       {{kAlanText, QStringLiteral("Rapor Alanı")}, {kAlan, QStringLiteral("Alan Adı")}});
    // Only sending the selected rows uses the multiple selection; the other copy commands take the
    // current record.
    ZTRXDBGrid1->SetMultiSelect(true);
    rapor->addWidget(ZTRXDBGrid1, 1);
    PageControl1->addTab(TabRapor, QStringLiteral("Rapor"));

    // ---- the menu "Düzen"
    PopupDuzen = new QMenu(this);
    PopupDuzen->setObjectName(QStringLiteral("PopupDuzen"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = PopupDuzen->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    K1 = item("K1", QStringLiteral("Kopyala"));
    Y1 = item("Y1", QStringLiteral("Yapıştır"));
    Y1->setVisible(false);
    PopupDuzen->addSeparator();
    T1 = item("T1", QStringLiteral("Tümünü Seç"));
    H1 = item("H1", QStringLiteral("Hiçbirini Seçme"));
    PopupDuzen->addSeparator();
    S3 = item("S3", QStringLiteral("Seçilenleri Kopyala"));
    PopupDuzen->addSeparator();
    S1 = item("S1", QStringLiteral("Satır Kopyala  - @"));
    D1 = item("D1", QStringLiteral("Detay Satırı - #"));
    T2 = item("T2", QStringLiteral("Tüm Kayıtlar - $"));
    // hidden, and nothing behind it: the window holds no document to paste into
    S2 = item("S2", QStringLiteral("Sayfa Altı Bilgisi"));
    S2->setVisible(false);
    btnDuzen->setMenu(PopupDuzen);

    // ---- "Yardım": the help panel
    TabYardim = new QWidget;
    TabYardim->setObjectName(QStringLiteral("TabYardim"));
    auto* yardimL = new QVBoxLayout(TabYardim);
    PanelYardim = new QWidget(TabYardim);
    PanelYardim->setObjectName(QStringLiteral("PanelYardim"));
    // The panel gets a size of its own because btnHelpClick() shows it apart from this tab, which
    // stays hidden.
    PanelYardim->resize(560, 420);
    auto* panel = new QVBoxLayout(PanelYardim);
    LabelYardimBaslik = new QLabel(QStringLiteral("MS-WORD / OPEN OFFICE WRITER DOSYASI OLUŞTURMAK"), PanelYardim);
    LabelYardimBaslik->setObjectName(QStringLiteral("LabelYardimBaslik"));
    LabelYardimBaslik->setStyleSheet(QStringLiteral("background-color: #004C8D; color: white; font-weight: bold;"));
    panel->addWidget(LabelYardimBaslik);
    MemoYardim = new QPlainTextEdit(PanelYardim);
    MemoYardim->setObjectName(QStringLiteral("MemoYardim"));
    MemoYardim->setReadOnly(true);
    MemoYardim->setPlainText(yardimMetni());
    panel->addWidget(MemoYardim, 1);
    auto* betaSatiri = new QHBoxLayout;
    auto* beta = new QLabel(QStringLiteral("BETA aşamasındadır."), PanelYardim);
    beta->setObjectName(QStringLiteral("LabelBetaYardim"));
    betaSatiri->addWidget(beta);
    betaSatiri->addStretch();
    sButton2 = new QPushButton(QStringLiteral("Tamam"), PanelYardim);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    sButton2->setProperty("ModalResult", int(mrOK));
    betaSatiri->addWidget(sButton2);
    panel->addLayout(betaSatiri);
    yardimL->addWidget(PanelYardim);
    PageControl1->addTab(TabYardim, QStringLiteral("Yardım"));

    // ---- "Programcı": the texts on their way to the clipboard
    TabProgramci = new QWidget;
    TabProgramci->setObjectName(QStringLiteral("TabProgramci"));
    auto* prog = new QVBoxLayout(TabProgramci);
    Edit1 = new QLineEdit(TabProgramci);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = new QPlainTextEdit(TabProgramci);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    prog->addWidget(Edit1);
    prog->addWidget(Memo1, 1);
    PageControl1->addTab(TabProgramci, QStringLiteral("Programcı"));
    // The indexes follow the order of the addTab() calls. Hiding the two pages does not put their
    // widgets out of use: PanelYardim serves the help button, and Edit1 and Memo1 serve the
    // clipboard.
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabVisible(2, false);
    PageControl1->setCurrentIndex(0);

    // ---- the bottom bar, laid out from the stay-on-top button
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("PanelAlt"));
    auto* altL = new QHBoxLayout(alt);
    altL->setContentsMargins(2, 2, 2, 2);
    altL->setSpacing(5);
    btnUstteTut = dugme(alt, "btnUstteTut", QStringLiteral("Ü"), QStringLiteral("Pencereyi üstte tut"));
    // Tag carries the choice the button stands for: 1 keeps the window on top, 0 does not.
    // UstteAlttaTutClick() reads it from the button it is given, and only one of the pair is
    // visible at a time.
    btnUstteTut->setProperty("Tag", 1);
    btnUstteTut->hide();
    btnAlttaTut = dugme(alt, "btnAlttaTut", QStringLiteral("A"), QStringLiteral("Pencereyi Altta Tut"));
    btnAlttaTut->setProperty("Tag", 0);
    btnKisaGorunum = dugme(alt, "btnKisaGorunum", QStringLiteral("<"), QStringLiteral("Kısa Görünüm"));
    // The same scheme for the width: 0 asks for the short view, 1 for the wide one.
    btnKisaGorunum->setProperty("Tag", 0);
    btnGenisGorunum = dugme(alt, "btnGenisGorunum", QStringLiteral(">"), QStringLiteral("Geniş Görünüm"));
    btnGenisGorunum->setProperty("Tag", 1);
    btnGenisGorunum->hide();
    btnKucult = dugme(alt, "btnKucult", QStringLiteral("_"), QString());
    // Here Tag is a state that changes with each click: 0 while the window has its normal size, 1
    // while it is small.
    btnKucult->setProperty("Tag", 0);
    btnHelp = dugme(alt, "btnHelp", QStringLiteral("?"), QString());
    LabelBeta = new QLabel(QStringLiteral("   (BETA)      "), alt);
    LabelBeta->setObjectName(QStringLiteral("LabelBeta"));
    sButton1 = new QPushButton(QStringLiteral("Kapat"), alt);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnUstteTut, btnAlttaTut, btnKisaGorunum, btnGenisGorunum,
                                                      btnKucult, btnHelp, LabelBeta})
        altL->addWidget(w);
    altL->addStretch();
    altL->addWidget(sButton1);
    ana->addWidget(alt);

    // ---- handlers
    connect(btnCopy, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnCopyClick);
    connect(K1, &QAction::triggered, this, &TExZtRaporDesign_F::btnCopyClick);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, &TExZtRaporDesign_F::btnCopyClick);
    connect(S1, &QAction::triggered, this, &TExZtRaporDesign_F::S1Click);
    connect(D1, &QAction::triggered, this, &TExZtRaporDesign_F::D1Click);
    connect(T2, &QAction::triggered, this, &TExZtRaporDesign_F::T2Click);
    connect(btnSecilenleriGonder, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnSecilenleriGonderClick);
    connect(S3, &QAction::triggered, this, &TExZtRaporDesign_F::btnSecilenleriGonderClick);
    connect(btnHepsiniSec, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnHepsiniSecClick);
    connect(T1, &QAction::triggered, this, &TExZtRaporDesign_F::btnHepsiniSecClick);
    connect(btnSecimiKaldir, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnSecimiKaldirClick);
    connect(H1, &QAction::triggered, this, &TExZtRaporDesign_F::btnSecimiKaldirClick);
    // The button is passed along because the handler serves both buttons and tells them apart by
    // Tag.
    connect(btnKisaGorunum, &QToolButton::clicked, this, [this] { GorunumSecClick(btnKisaGorunum); });
    connect(btnGenisGorunum, &QToolButton::clicked, this, [this] { GorunumSecClick(btnGenisGorunum); });
    connect(btnKucult, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnKucultClick);
    connect(btnUstteTut, &QToolButton::clicked, this, [this] { UstteAlttaTutClick(btnUstteTut); });
    connect(btnAlttaTut, &QToolButton::clicked, this, [this] { UstteAlttaTutClick(btnAlttaTut); });
    connect(btnHelp, &QToolButton::clicked, this, &TExZtRaporDesign_F::btnHelpClick);
    connect(sButton1, &QPushButton::clicked, this, &QWidget::close);
    // From here on a move in the group list refilters the tables, and a move in the table list
    // refilters the fields. AlanTanimlariniYukle() takes these handlers off during a load and sets
    // equal ones afterwards.
    RxGrup.afterScroll = [this](db::DataSet&) { RxGrupAfterScroll(); };
    RxTable.afterScroll = [this](db::DataSet&) { RxTableAfterScroll(); };
}

// Without a general component the text comes back untranslated.
QString TExZtRaporDesign_F::_(const QString& s) const { return FZtGenelCmp ? FZtGenelCmp->_(s) : s; }

QString TExZtRaporDesign_F::DilCevir(const QString& Text) const {
    // Used for dictionary texts; unlike _() it also needs a report component to be set.
    return FZtRaporCmp && FZtGenelCmp ? FZtGenelCmp->_(Text) : Text;
}

void TExZtRaporDesign_F::mesaj(const QString& Metin) {
    // Without a general component the message is dropped silently.
    if (FZtGenelCmp) FZtGenelCmp->MesajBilgi(Metin);
}

// ---- the component and the definitions

void TExZtRaporDesign_F::SetZtRaporCmp(TZtRapor* Value) {
    // The pointer is kept, not owned. Null only forgets the report: the lists and the general
    // component stay as they were.
    FZtRaporCmp = Value;
    if (!Value) return;
    if (Value->ZtGenel) {
        FZtGenelCmp = Value->ZtGenel;
        FZtGenelCmp->setProperty("Tag", 0);
    } else {
        // A report without a general component gets one owned by this window. It is created once
        // and reused for later reports that bring none either.
        if (!ownGenel_) {
            ownGenel_ = std::make_unique<TZtGenelCmp>();
            ownGenel_->setProperty("Tag", 9999);
        }
        FZtGenelCmp = ownGenel_.get();
    }
    // Loads anew on each call, even for the same report, so changes in its FieldList show up.
    AlanTanimlariniYukle();
}

void TExZtRaporDesign_F::AlanEkle(const QString& Grup, const QString& GrupText, const QString& AlanText,
                                  const QString& Alan, const QString& TabloText, const QString& Tablo) {
    // Mind the parameter order: for field and table the text comes before the name, unlike in
    // SozlukTanimi. The three inserts are independent. Two lines for different fields of one table
    // add one group, one table and two field rows; a line without a field still adds its group and
    // table.
    if (!Grup.trimmed().isEmpty() && !GrupText.trimmed().isEmpty() &&
        !RxGrup.lookup(kGrup, {Grup}, kGrup).isValid())
        RxGrup.appendRecord({Grup, DilCevir(GrupText)});
    // The lookup uses group and table together, so the same table can be listed under several
    // groups.
    if (!Grup.trimmed().isEmpty() && !GrupText.trimmed().isEmpty() && !Tablo.trimmed().isEmpty() &&
        !TabloText.trimmed().isEmpty() && !RxTable.lookup(kGrup + QLatin1Char(';') + kTablo, {Grup, Tablo}, kTablo).isValid())
        RxTable.appendRecord({Grup, Tablo, DilCevir(TabloText)});
    // Field rows are not checked for duplicates; a definition given twice is listed twice.
    if (!Alan.trimmed().isEmpty() && !AlanText.trimmed().isEmpty())
        RxT.appendRecord({Grup, DilCevir(GrupText), Tablo, DilCevir(TabloText), Alan, DilCevir(AlanText)});
}

void TExZtRaporDesign_F::AlanTanimlariniYukle() {
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The handlers are off during the load, or clearing, appending and moving to the first row
        // could each refilter the lists half-filled.
        RxGrup.afterScroll = nullptr;
        RxTable.afterScroll = nullptr;
        for (db::MemDataSet* d : {&RxGrup, &RxTable, &RxT}) d->disableControls();
        struct Geri { // also when the load fails
            TExZtRaporDesign_F* f;
            ~Geri() {
                // Fresh handlers are set rather than saved ones, with the same bodies as at the
                // end of kur().
                f->RxGrup.afterScroll = [w = f](db::DataSet&) { w->RxGrupAfterScroll(); };
                f->RxTable.afterScroll = [w = f](db::DataSet&) { w->RxTableAfterScroll(); };
                for (db::MemDataSet* d : {&f->RxGrup, &f->RxTable, &f->RxT}) d->enableControls();
                QApplication::restoreOverrideCursor();
            }
        } geri{this};
        for (db::MemDataSet* d : {&RxGrup, &RxTable, &RxT}) {
            // The last selection's filter is removed before the table is emptied, so that none is
            // on while AlanEkle() appends and looks up rows.
            d->setFiltered(false);
            d->onFilterRecord = nullptr;
            d->emptyDataSet();
        }
        if (FZtRaporCmp)
            for (const QString& l : FZtRaporCmp->FieldList)
                for (const SozlukTanimi& t : SozlukSatiri(l))
                    AlanEkle(t.Grup, t.GrupText, t.AlanText, t.Alan, t.TabloText, t.Tablo);
        RxGrup.first();
    }
    // Stands outside the block on purpose: by then Geri has put the handlers back and switched the
    // controls on. The move to the first row ran without a handler, so the dependent lists have to
    // be filled by this call.
    RxGrupAfterScroll(); // the lists of the first group
}

void TExZtRaporDesign_F::RxGrupAfterScroll() {
    // The table handler is taken out while the filter changes and the cursor moves, so the field
    // list is not refiltered for each step. Geri then restores it and runs RxTableAfterScroll()
    // exactly once, after the cursor stands on the first table of the new group.
    auto handler = std::move(RxTable.afterScroll);
    // A moved-from std::function has no specified content, so it is cleared explicitly.
    RxTable.afterScroll = nullptr;
    RxTable.disableControls();
    struct Geri {
        TExZtRaporDesign_F* f;
        std::function<void(db::DataSet&)> h;
        ~Geri() {
            f->RxTable.first();
            f->RxTable.enableControls();
            f->RxTable.afterScroll = std::move(h);
            f->RxTableAfterScroll();
        }
    } geri{this, std::move(handler)};
    const QString grup = deger(RxGrup, kGrup);
    // The group is captured by value, so the filter stays on this group until the next scroll
    // replaces it. With no group row the value is empty and no table passes, since AlanEkle() adds
    // no table without a group.
    RxTable.onFilterRecord = [grup](db::DataSet& d, bool& accept) { accept = d.fieldByName(kGrup).asString() == grup; };
    yenidenSuz(RxTable);
}

void TExZtRaporDesign_F::RxTableAfterScroll() {
    // Both names are compared, because a table of the same name may belong to another group. If
    // the group has no table, the name is empty and only fields without a table name pass.
    const QString grup = deger(RxGrup, kGrup), tablo = deger(RxTable, kTablo);
    RxT.onFilterRecord = [grup, tablo](db::DataSet& d, bool& accept) {
        accept = d.fieldByName(kTablo).asString() == tablo && d.fieldByName(kGrup).asString() == grup;
    };
    yenidenSuz(RxT);
    RxT.first();
}

// ---- keys

QString TExZtRaporDesign_F::AnahtarOlustur(const QString& Isaret) {
    // With the mark "@" the current row gives [@TABLOADI.ALANADI], with an empty mark
    // [TABLOADI.ALANADI]. A closed table gives a message and an empty string, which
    // anahtarKopyala() takes as nothing to copy.
    if (!RxT.active()) {
        mesaj(_(QStringLiteral("Rapor Alan Tanımları Tablosu Kapalı")));
        return {};
    }
    return QLatin1Char('[') + Isaret + deger(RxT, kTablo) + QLatin1Char('.') + deger(RxT, kAlan) + QLatin1Char(']');
}

void TExZtRaporDesign_F::PanoyaKopyala(const QString& Text) {
    // The line edit does the copying: copy() takes only the selected text, so selectAll() has to
    // come first. This works although the page holding Edit1 is hidden.
    Edit1->setText(Text.trimmed());
    Edit1->selectAll();
    Edit1->copy();
}

void TExZtRaporDesign_F::anahtarKopyala(const QString& Isaret) {
    // An open but empty field list would otherwise produce the key "[.]".
    if (RxT.active() && RxT.isEmpty()) return; // no field row
    const QString k = AnahtarOlustur(Isaret);
    if (!k.isEmpty()) PanoyaKopyala(k);
}

// The empty mark gives the plain key of a single field.
void TExZtRaporDesign_F::btnCopyClick() { anahtarKopyala(QString()); }
void TExZtRaporDesign_F::S1Click() { anahtarKopyala(QStringLiteral("@")); }
void TExZtRaporDesign_F::D1Click() { anahtarKopyala(QStringLiteral("#")); }
void TExZtRaporDesign_F::T2Click() { anahtarKopyala(QStringLiteral("$")); }

QStringList TExZtRaporDesign_F::SecilenAnahtarlar() {
    QList<int> rows;
    // selectedRows() returns only rows selected across all their columns; a row with a single
    // marked cell does not count.
    for (const QModelIndex& i : ZTRXDBGrid1->selectionModel()->selectedRows()) rows << i.row();
    if (rows.isEmpty()) {
        mesaj(_(QStringLiteral("Seçili Alan Yok")));
        return {};
    }
    // The selection comes in no guaranteed order; sorting puts the keys in the order of the grid
    // from top to bottom.
    std::sort(rows.begin(), rows.end());
    const int tablo = RxT.fieldByName(kTablo).index(), alan = RxT.fieldByName(kAlan).index();
    QStringList l;
    RxT.disableControls();
    // The grid's row numbers serve directly as positions in RxT, so both must show the same filter
    // and sorting. These keys carry no mark.
    for (int r : rows)
        l << QLatin1Char('[') + RxT.valueAt(r, tablo).toString() + QLatin1Char('.') + RxT.valueAt(r, alan).toString() +
                 QLatin1Char(']');
    RxT.enableControls();
    return l;
}

void TExZtRaporDesign_F::btnSecilenleriGonderClick() {
    const QStringList l = SecilenAnahtarlar();
    // SecilenAnahtarlar() has already told the user that nothing is selected, and the clipboard
    // keeps its content.
    if (l.isEmpty()) return;
    // Goes through the multi-line Memo1 instead of Edit1, because the text holds one key per line.
    Memo1->setPlainText(l.join(QLatin1Char('\n')));
    Memo1->selectAll();
    Memo1->copy();
}

// Takes in the fields of the current table only, since the grid shows RxT filtered.
void TExZtRaporDesign_F::btnHepsiniSecClick() { ZTRXDBGrid1->selectAll(); }
void TExZtRaporDesign_F::btnSecimiKaldirClick() { ZTRXDBGrid1->clearSelection(); }

// ---- views

void TExZtRaporDesign_F::GorunumSecClick(QToolButton* Sender) {
    // The short view shrinks the upper panel with the group and table lists to a height of 1 and
    // the window to a width of 230; the wide view sets 205 and 450. The window's height stays, and
    // the clicked button gives way to its counterpart.
    const bool kisa = Sender->property("Tag").toInt() == 0;
    btnKisaGorunum->setVisible(!kisa);
    btnGenisGorunum->setVisible(kisa);
    PanelUst->setFixedHeight(kisa ? 1 : 205);
    resize(kisa ? 230 : 450, height());
}

void TExZtRaporDesign_F::btnKucultClick() {
    // The first click finds Tag 0, stores 1 and makes the window small; the second finds 1, stores
    // 0 and enlarges it to 450 by 505, whatever size it had before.
    const bool kucuk = btnKucult->property("Tag").toInt() == 0;
    btnKucult->setProperty("Tag", kucuk ? 1 : 0);
    if (kucuk) resize(185, 110);
    else resize(450, 505);
}

void TExZtRaporDesign_F::UstteAlttaTutClick(QToolButton* Sender) {
    const bool ustte = Sender->property("Tag").toInt() == 1;
    // Read before the flag changes, because afterwards the window counts as hidden and would not
    // be shown again.
    const bool gorunur = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, ustte);
    if (gorunur) show(); // a change of the flags hides the window
    Sender->hide();
    (ustte ? btnAlttaTut : btnUstteTut)->show();
}

void TExZtRaporDesign_F::btnHelpClick() {
    // The panel is shown through the general component, so without one the button does nothing.
    if (!FZtGenelCmp) return;
    FZtGenelCmp->PanelFormGoster(PanelYardim, QStringLiteral("MS-WORD VEYA OPEN OFFICE WRITER DOSYASI OLUŞTURMAK"),
                                 true, false, false);
}

// ---- the file

bool TExZtRaporDesign_F::yeniSablon(const QString& Dosya) {
    // For "rapor~1~.odt" the target is "rapor.odt" and the kind OpenOffice Writer; ".ODT" counts
    // the same, and any other extension gives a Word file.
    const QString hedef = QString(Dosya).remove(QStringLiteral("~1~"));
    // the kind by the extension, as the engine chooses it (opening the
    // missing file through the engine would report it missing)
    FWordTip = QFileInfo(Dosya).suffix().compare(QLatin1String("odt"), Qt::CaseInsensitive) == 0 ? wtOOWord : wtMSWord;
    bool ok = false;
    if (FWordTip == wtOOWord) {
        TZtOOWordExport d;
        // Saving is tried only if the page could be added; a failure of either step leads to the
        // message below.
        ok = d.AddPage() && d.SaveAs(hedef);
    } else {
        TZtMSWordExport d;
        ok = d.AddPage() && d.SaveAs(hedef);
    }
    if (!ok) mesaj(_(QStringLiteral("%1 şablonu oluşturulamadı.")).arg(QFileInfo(hedef).fileName()));
    return ok;
}

void TExZtRaporDesign_F::SetFileName(const QString& Value) {
    // "~1~" in the name asks for a new template. "rapor~1~.odt" becomes "rapor.odt": if that file
    // exists it is opened with a notice, otherwise it is created first, and if the creation fails
    // nothing is opened. A name without the mark is opened as it stands.
    FFileName = Value;
    if (Value.isEmpty()) return;
    KilitDosyaSil(Value, true);
    if (Value.contains(QStringLiteral("~1~"))) {
        FFileName = QString(Value).remove(QStringLiteral("~1~"));
        if (QFileInfo::exists(FFileName))
            // an existing template is kept, never written over
            mesaj(_(QStringLiteral("%1 zaten var; mevcut şablon açıldı.")).arg(QFileInfo(FFileName).fileName()));
        else if (!yeniSablon(Value))
            return;
    }
    // A missing file is neither opened nor shown in the title, and no message appears here.
    if (!QFileInfo::exists(FFileName)) return;
    if (FZtGenelCmp) FZtGenelCmp->ShellExecute(FFileName, QString());
    setWindowTitle(QFileInfo(FFileName).fileName() + QStringLiteral(" - Tasarımı"));
}

// ---- the window

void TExZtRaporDesign_F::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show centres the window. UstteAlttaTutClick() shows it again after changing
    // the flags, and it should then stay where the user has moved it.
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen() ? screen() : QApplication::primaryScreen()) {
            QRect g = frameGeometry();
            g.moveCenter(s->availableGeometry().center());
            move(g.topLeft());
        }
    }
    // the report list that asked for the design goes
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<TRaporSecF*>(w); l && l->isVisible()) l->reject();
    // Waits for the show event because it needs the native window handle, which may not exist
    // earlier.
    ModalFormYaninda();
}

void TExZtRaporDesign_F::ModalFormYaninda() {
    // a modal form still open (the one that printed) would block the window
    // all the while: it stands beside that form as its transient window
    QWidget* modal = QApplication::activeModalWidget();
    // Does nothing without a modal form, when this window is that form, or while either of them
    // has no native handle.
    if (modal && modal != this && windowHandle() && modal->windowHandle())
        windowHandle()->setTransientParent(modal->windowHandle());
}

void TExZtRaporDesign_F::closeEvent(QCloseEvent* e) {
    // WA_DeleteOnClose deletes the window only later, from the event loop. Clearing the pointer
    // now keeps Goster() from reusing a window that is on its way out; the comparison leaves
    // another window's entry alone.
    if (acik == this) acik = nullptr;
    QWidget::closeEvent(e);
}

// ---- the registration

void TSablonDizayner::Goster(TZtRapor& Rapor, const QString& Dosya) {
    // An open window is reused and loaded with the new report and file, so a run has no more than
    // one.
    TExZtRaporDesign_F* f = TExZtRaporDesign_F::Acik();
    if (!f) f = new TExZtRaporDesign_F;
    f->SetZtRaporCmp(&Rapor);
    f->SetFileName(Dosya);
    // show() on a window already visible sends no show event, so the modal form is handled here; a
    // hidden window gets this from showEvent().
    if (f->isVisible()) f->ModalFormYaninda();
    f->show();
    f->raise();
    f->activateWindow();
}

void SablonDizaynerKaydet() {
    // The factory's object holds no state and does not own the window, which lives on until the
    // user closes it.
    Kayit().SablonDizayner = [] { return std::make_unique<TSablonDizayner>(); };
}

} // namespace rapor
