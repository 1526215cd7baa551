/*
 * Builds and runs a window in which a Firebird query is typed or loaded from a file, opened, and
 * shown in a grid. SetComponent has to come before the query commands, since it creates the
 * queries, the read-only transaction and the data source they share. Ac sends the editor text
 * through result_ to the grid, while Calistir sends it through statement_, outside that
 * transaction, and commits. SQLChange follows edits and decides whether Yeni, closing or Esc first
 * asks to save. An application-wide event filter feeds key presses to the completion popup and to
 * the typed word that reveals the execute action.
 */
#include "ui/grid/K_SQLMonitorWU.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/util/TDownload.h"
#include "core/util/ZtKurulum.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Transaction.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QStringListModel>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the highlighter and the completer, so a word added here is both coloured and offered.
// Entries must be upper case, because the highlighter upper-cases each word before looking it up.
const QStringList& sqlKelimeleri() {
    static const QStringList words{
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "NULL", "IS", "IN", "LIKE", "CONTAINING", "STARTING", "BETWEEN",
        "ORDER", "BY", "GROUP", "HAVING", "UNION", "ALL", "DISTINCT", "FIRST", "SKIP", "ROWS", "AS", "JOIN", "LEFT",
        "RIGHT", "INNER", "OUTER", "FULL", "ON", "CASE", "WHEN", "THEN", "ELSE", "END", "CAST", "COALESCE", "COUNT",
        "SUM", "MIN", "MAX", "AVG", "UPPER", "LOWER", "UPPERTR", "EXISTS", "ASC", "DESC", "WITH", "INSERT", "UPDATE",
        "DELETE", "INTO", "VALUES", "SET", "EXECUTE", "PROCEDURE", "CURRENT_DATE", "CURRENT_TIMESTAMP"};
    return words;
}

class SqlHighlighter : public QSyntaxHighlighter {
public:
    explicit SqlHighlighter(QTextDocument* d) : QSyntaxHighlighter(d) {}
    // Table names to colour, compared in upper case. tablolariYukle fills the list and then has to
    // call rehighlight, since assigning it repaints nothing by itself.
    QStringList tables;

protected:
    // Qt calls this for one text block, that is one line, at a time. No state is carried to the
    // next block, so a literal is recognised only when both of its quotes stand on the same line.
    void highlightBlock(const QString& text) override {
        static const QRegularExpression word(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
        QTextCharFormat kw, tb, str;
        kw.setFontWeight(QFont::Bold);
        kw.setForeground(Qt::darkBlue);
        tb.setForeground(Qt::darkMagenta);
        str.setForeground(Qt::darkRed);
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const QString w = m.captured().toUpper();
            if (sqlKelimeleri().contains(w))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), kw);
            else if (tables.contains(w))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), tb);
        }
        // Literals are coloured after the words so that their format replaces that of a keyword
        // inside the quotes: in 'from here' the word from ends up red, not blue. A doubled quote
        // needs no special case, as 'O''Brien' simply matches twice, as 'O' and as 'Brien', and
        // the whole literal is covered.
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), str);
        }
    }
};

// Restores the grid, the controls and the cursor whichever way an open ends.
struct AcmaKoruma {
    // The three pointers are borrowed from the form, which must outlive the guard. Ac creates it
    // in an inner block for that reason.
    TZTRXDBGrid* grid;
    db::DataSource* source;
    TZtAdQuery* query;
    ~AcmaKoruma() {
        // Runs on a normal end and on an exception alike. The controls are enabled until no
        // disable is left, and only then is the grid attached again, so it meets the query in its
        // final state.
        QApplication::restoreOverrideCursor();
        while (query->controlsDisabled()) query->enableControls();
        grid->SetDataSource(source);
    }
};

} // namespace

// Creates the widgets and connects them, but no query or transaction; those come with
// SetComponent. The object names matter beyond debugging: ActionCalistir is looked up by name in
// showEvent and tusEkle.
TK_SQLMonitorWF::TK_SQLMonitorWF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SQLMonitorWF"));
    setWindowTitle(QStringLiteral("SQL Monitör"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    header_ = new TZTFormHeader(this);
    header_->setObjectName(QStringLiteral("ZtFormHeader1"));
    header_->SetTitle(QStringLiteral("SQL Monitör"));
    kapat_ = new QToolButton(this);
    kapat_->setObjectName(QStringLiteral("BtnKapat"));
    kapat_->setText(QStringLiteral("Kapat"));
    connect(kapat_, &QToolButton::clicked, this, [this] { close(); });
    top->addWidget(header_, 1);
    top->addWidget(kapat_);
    root->addLayout(top);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1, 1);

    // page "SQL"
    auto* sql = new QWidget(PageControl1);
    sql->setObjectName(QStringLiteral("TabSheetSQL"));
    auto* sl = new QVBoxLayout(sql);
    auto* bar = new QToolBar(sql);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    // Makes a tool bar action for a command that returns nothing. The commands that return bool,
    // Kaydet and FarkliKaydet, are wired by hand below because runAtBoundary takes their result
    // directly.
    auto addCmd = [&](const char* name, const QString& hint, const QKeySequence& key, auto fn) {
        auto* a = new QAction(hint, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // The commands report failures by throwing, for instance when a file cannot be opened.
        // runAtBoundary stands between them and Qt's signal delivery, through which an exception
        // must not pass.
        connect(a, &QAction::triggered, this, [this, fn] { platform::runAtBoundary([&] { (this->*fn)(); return true; }); });
        bar->addAction(a);
        // Adding the action to the form as well lets actions() find it later and keeps its
        // shortcut tied to the window, not just to the tool bar.
        addAction(a);
        return a;
    };
    addCmd("ActionYukle", QStringLiteral("SQL cümleciği yükle"), {}, &TK_SQLMonitorWF::Yukle);
    auto* aSave = new QAction(QStringLiteral("SQL cümlesini kaydet (Alt+F2)"), this);
    aSave->setObjectName(QStringLiteral("ActionKaydet"));
    aSave->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F2));
    connect(aSave, &QAction::triggered, this, [this] { platform::runAtBoundary([this] { return Kaydet(); }); });
    bar->addAction(aSave);
    addAction(aSave);
    auto* aSaveAs = new QAction(QStringLiteral("SQL cümlesini farklı kaydet"), this);
    aSaveAs->setObjectName(QStringLiteral("ActionFarkliKaydet"));
    connect(aSaveAs, &QAction::triggered, this, [this] { platform::runAtBoundary([this] { return FarkliKaydet(); }); });
    bar->addAction(aSaveAs);
    addCmd("ActionYeni", QStringLiteral("Yeni SQL cümlesi (Ctrl+F2)"), QKeySequence(Qt::CTRL | Qt::Key_F2), &TK_SQLMonitorWF::Yeni);
    addCmd("ActionTemizle", QStringLiteral("Sorguyu sil (Alt+T)"), QKeySequence(Qt::ALT | Qt::Key_T), &TK_SQLMonitorWF::Temizle);
    addCmd("ActionAc", QStringLiteral("SQL sorgusunu aç (F2)"), QKeySequence(Qt::Key_F2), &TK_SQLMonitorWF::Ac);
    QAction* exec = addCmd("ActionCalistir", QStringLiteral("SQL komutunu çalıştır"), {}, &TK_SQLMonitorWF::Calistir);
    BtnCalistir = qobject_cast<QToolButton*>(bar->widgetForAction(exec));
    if (BtnCalistir) BtnCalistir->setObjectName(QStringLiteral("BtnCalistir"));
    // The action starts hidden and is shown by tusEkle once the access word has been typed and
    // confirmed with Enter.
    exec->setVisible(false);
    sl->addWidget(bar);
    LabelDosya = new QLabel(QStringLiteral("..."), sql);
    LabelDosya->setObjectName(QStringLiteral("LabelDosya"));
    sl->addWidget(LabelDosya);
    auto* split = new QSplitter(Qt::Vertical, sql);
    split->setObjectName(QStringLiteral("Splitter1"));
    auto* edBox = new QWidget(split);
    auto* el = new QVBoxLayout(edBox);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(new QLabel(QStringLiteral("SQL Cümlesi"), edBox));
    SynEdit1 = new QPlainTextEdit(edBox);
    SynEdit1->setObjectName(QStringLiteral("SynEdit1"));
    SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(SynEdit1);
        m.addAction(QStringLiteral("Kopyala"), QKeySequence::Copy, SynEdit1, &QPlainTextEdit::copy);
        m.addAction(QStringLiteral("Kes"), QKeySequence::Cut, SynEdit1, &QPlainTextEdit::cut);
        m.addAction(QStringLiteral("Yapıştır"), QKeySequence::Paste, SynEdit1, &QPlainTextEdit::paste);
        m.addAction(QStringLiteral("Sil"), QKeySequence::Delete, SynEdit1, [this] { SynEdit1->textCursor().removeSelectedText(); });
        m.addAction(QStringLiteral("Tümünü Seç"), QKeySequence::SelectAll, SynEdit1, &QPlainTextEdit::selectAll);
        m.addAction(QStringLiteral("Geri Al"), QKeySequence::Undo, SynEdit1, &QPlainTextEdit::undo);
        m.exec(SynEdit1->mapToGlobal(p));
    });
    // Fires for changes made by code too, not only for typing. Methods that replace the text
    // therefore reset SQLChange after doing so, never before.
    connect(SynEdit1, &QPlainTextEdit::textChanged, this, [this] { SQLChange = true; });
    el->addWidget(SynEdit1);
    new SqlHighlighter(SynEdit1->document());
    completer_ = new QCompleter(new QStringListModel(sqlKelimeleri(), this), this);
    completer_->setObjectName(QStringLiteral("SQLKelimeleri"));
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setWidget(SynEdit1);
    completer_->popup()->setWindowTitle(QStringLiteral("SQL Kelimeleri"));
    // The chosen word replaces the whole word under the cursor instead of being appended to it:
    // with SEL typed, picking SELECT gives SELECT and not SELSELECT.
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& w) {
        QTextCursor c = SynEdit1->textCursor();
        c.select(QTextCursor::WordUnderCursor);
        c.insertText(w);
    });
    auto* res = new QGroupBox(QStringLiteral("Sonuç(lar)"), split);
    auto* rl = new QVBoxLayout(res);
    Grid = new TZTRXDBGrid(res);
    Grid->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    Grid->SetReadOnly(true);
    rl->addWidget(Grid);
    split->addWidget(edBox);
    split->addWidget(res);
    sl->addWidget(split, 1);
    PageControl1->addTab(sql, QStringLiteral("SQL"));

    // page "Table-Alanlar"
    auto* tp = new QWidget(PageControl1);
    tp->setObjectName(QStringLiteral("TabSheetTable"));
    auto* tl = new QVBoxLayout(tp);
    auto* lists = new QHBoxLayout();
    ListBoxTable = new QListWidget(tp);
    ListBoxTable->setObjectName(QStringLiteral("ListBoxTable"));
    ListBoxField = new QListWidget(tp);
    ListBoxField->setObjectName(QStringLiteral("ListBoxField"));
    lists->addWidget(ListBoxTable);
    lists->addWidget(ListBoxField);
    tl->addLayout(lists, 1);
    tl->addWidget(new QLabel(
        QStringLiteral("Not : Table veya Alan isimlerini hafızaya (clipboard) almak için üzerinde çift tıklayınız."), tp));
    PageControl1->addTab(tp, QStringLiteral("Table-Alanlar"));
    // A single click loads the fields of the clicked table; the double click connected below
    // copies the name to the clipboard.
    connect(ListBoxTable, &QListWidget::itemClicked, this, [this] { alanlariYukle(); });
    for (QListWidget* l : {ListBoxTable, ListBoxField}) {
        connect(l, &QListWidget::itemDoubleClicked, this,
                [](QListWidgetItem* i) { QApplication::clipboard()->setText(i->text()); });
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this, [this, l](const QPoint& p) {
            // A reference to the mode of the list that was clicked, so the same handler serves
            // both lists.
            int& mode = l == ListBoxTable ? TableSira : FieldSira;
            QMenu m(l);
            QAction* asc = m.addAction(QStringLiteral("Artan Sırala"));
            QAction* desc = m.addAction(QStringLiteral("Azalan Sırala"));
            QAction* def = l == ListBoxField ? m.addAction(QStringLiteral("Varsayılan Sıralama")) : nullptr;
            // Mode 1 ticks ascending and mode 2 descending. Mode 0 ticks the default entry, which
            // only the field list has; def is null for the table list and ascending is ticked
            // instead.
            for (QAction* a : {asc, desc, def})
                if (a) a->setCheckable(true);
            (mode == 1 ? asc : mode == 2 ? desc : def ? def : asc)->setChecked(true);
            QAction* chosen = m.exec(l->mapToGlobal(p));
            // Closing the menu without a choice gives null and leaves the order alone. Otherwise
            // the entry is turned back into the mode number, with 0 for the default entry.
            if (chosen) ListeSirala(l, chosen == asc ? 1 : chosen == desc ? 2 : 0);
        });
    }

    // status bar
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->addWidget(new QLabel(QStringLiteral(" Listelenen Kayıt Sayısı"), status));
    LabelKayitSayisi = new QLabel(status);
    LabelKayitSayisi->setObjectName(QStringLiteral("LabelKayitSayisi"));
    status->addWidget(LabelKayitSayisi, 1);
    BtnKayitSayisi = new QToolButton(status);
    BtnKayitSayisi->setObjectName(QStringLiteral("BtnKayitSayisi"));
    BtnKayitSayisi->setText(QStringLiteral("?"));
    BtnKayitSayisi->setToolTip(QStringLiteral("Listelenen kayıt sayısını göster"));
    connect(BtnKayitSayisi, &QToolButton::clicked, this, [this] { platform::runAtBoundary([this] { KayitSayisiGoster(); return true; }); });
    status->addPermanentWidget(BtnKayitSayisi);
    root->addWidget(status);

    // The default file picker. It returns true only with a path filled in, so a cancelled dialog
    // looks the same to Yukle and FarkliKaydet as a refusal by a replacement function.
    OnDosyaSec = [this](bool kaydet, QString& path) {
        const QString filtre = QStringLiteral("SQL dosyaları (*.sql)");
        if (kaydet) {
            QFileDialog d(this, QString(), dosyaKlasoru(), filtre);
            d.setAcceptMode(QFileDialog::AcceptSave);
            // Added when the name is typed without an extension, so rapor is saved as rapor.SQL.
            d.setDefaultSuffix(QStringLiteral("SQL"));
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
            path = d.selectedFiles().first();
        } else {
            path = QFileDialog::getOpenFileName(this, QString(), dosyaKlasoru(), filtre);
        }
        return !path.isEmpty();
    };
    lastKey_ = TThreadRec::Saat().Now();
    // Installed on the application and not on the editor, because the access word may be typed
    // while any widget of the form has the focus. The destructor takes the filter off again.
    qApp->installEventFilter(this);
    // The component named "ZtGenel1" of the main form is the default general component.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = w->findChild<TZtGenelCmp*>(QStringLiteral("ZtGenel1"))) {
            genel_ = g;
            genel_->FormBoyutlandir(this, genel_->FormGosterimTipi, true);
            break;
        }
    // Last in the constructor, so that nothing done to the editor during set-up counts as an edit
    // by the user.
    SQLChange = false;
}

// The order follows who uses whom: the grid lets go of the source, the source goes before the
// query it reads, and the queries go before the transaction they run in is committed. The grid is
// a child widget and is destroyed only after this body, so it must not keep a pointer to source_.
TK_SQLMonitorWF::~TK_SQLMonitorWF() {
    qApp->removeEventFilter(this);
    if (Grid) Grid->SetDataSource(nullptr);
    source_.reset();
    result_.reset();
    statement_.reset();
    table_.reset();
    if (okuma_ && okuma_->active()) okuma_->commit();
}

// Binds the form to a connection and creates the database objects. AConnection must not be null,
// as it is dereferenced at once, and both it and ZtGenel2 are kept as plain pointers, so they have
// to outlive their use here.
void TK_SQLMonitorWF::SetComponent(TZtGenelCmp* ZtGenel2, TZtAdConnection* AConnection, const QString& AParaHasDs,
                                   bool KayitSayisiGosterA, bool FormMaximizedA, TZtImageList* ImageList,
                                   int IconIndexKapat, int IconIndexFormHeader) {
    genel_ = ZtGenel2;
    conn_ = AConnection;
    paraFormat_ = AParaHasDs;
    kayitSayisiGoster_ = KayitSayisiGosterA;
    formMaximized_ = FormMaximizedA;
    imageList_ = ImageList;
    iconKapat_ = IconIndexKapat;
    db::TransactionOptions o;
    // result_ and table_ are both created on this read-only transaction, so whatever text Ac is
    // given runs without the right to change data.
    o.readOnly = true;
    okuma_ = std::make_unique<db::Transaction>(*conn_, o);
    if (Grid) Grid->SetDataSource(nullptr);
    source_.reset();
    result_ = std::make_unique<TZtAdQuery>(*conn_, okuma_.get());
    result_->name = QStringLiteral("SonucQuery");
    // Created without okuma_, since a statement run by Calistir may have to write. Its work is
    // committed through TrsCommit instead.
    statement_ = std::make_unique<TZtAdQuery>(*conn_);
    statement_->name = QStringLiteral("KomutQuery");
    table_ = std::make_unique<TZtAdQuery>(*conn_, okuma_.get());
    table_->name = QStringLiteral("TableQuery");
    source_ = std::make_unique<db::DataSource>(result_.get());
    Grid->SetDataSource(source_.get());
    // A count belongs to one opened result, so it is wiped as soon as that result closes, also
    // when Ac closes it to open the next one.
    result_->afterClose = [this](db::DataSet&) { LabelKayitSayisi->clear(); };
    tablolariYukle();
    if (ImageList) {
        kapat_->setIcon(ImageList->Image(IconIndexKapat));
        header_->SetImageList(ImageList);
        header_->SetImageIndex(IconIndexFormHeader);
    }
}

QString TK_SQLMonitorWF::dosyaKlasoru() const {
    // The folder is appended without a separator, so both directory functions are expected to
    // return a path that ends in one. mkpath creates missing folders and does nothing when they
    // exist.
    const QString d = (genel_ ? genel_->IniDizini() : TZtGenelCmp::ProgramDizini()) + QStringLiteral("SQL/");
    QDir().mkpath(d);
    return d;
}

// Reads the user tables and hands their names to three places: the list box, the completer and the
// highlighter. Without a connection or general component both lists are just left empty.
void TK_SQLMonitorWF::tablolariYukle() {
    ListBoxField->clear();
    ListBoxTable->clear();
    if (!conn_ || !genel_) return;
    table_->close();
    // The system flag may be null for user relations, and COALESCE counts that as 0. Firebird
    // keeps views in the same system table, so they are listed too.
    table_->setSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                  "ORDER BY RDB$RELATION_NAME"));
    table_->open();
    QStringList names;
    for (table_->first(); !table_->eof(); table_->next()) names << table_->field(0).asString().trimmed();
    table_->close();
    ListBoxTable->addItems(names);
    ListeSirala(ListBoxTable, TableSira);
    // The cast holds because the constructor gives the completer a QStringListModel; another model
    // type there would need a change here. Keywords stay in front of the table names.
    auto* model = static_cast<QStringListModel*>(completer_->model());
    model->setStringList(sqlKelimeleri() + names);
    for (auto* h : SynEdit1->document()->findChildren<SqlHighlighter*>()) h->tables = names;
    // recolouring the text for the new table names is no change of the SQL
    const bool degisti = SQLChange;
    // Applying formats makes the document report a change, which would set SQLChange through
    // textChanged; the flag is saved before and put back after.
    if (auto* h = SynEdit1->document()->findChild<QSyntaxHighlighter*>()) h->rehighlight();
    SQLChange = degisti;
}

void TK_SQLMonitorWF::alanlariYukle() {
    ListBoxField->clear();
    QListWidgetItem* t = ListBoxTable->currentItem();
    if (!t || !conn_) return;
    table_->close();
    // The table name is bound as a parameter, so it needs no quoting whatever characters it holds.
    // Rows come in the order of the columns within the table.
    table_->setSql(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
                                  "ORDER BY RDB$FIELD_POSITION"));
    table_->paramByName(QStringLiteral("T")).setAsString(t->text());
    table_->open();
    for (table_->first(); !table_->eof(); table_->next()) ListBoxField->addItem(table_->field(0).asString().trimmed());
    table_->close();
    ListeSirala(ListBoxField, FieldSira);
}

// The mode is stored before the sorting, so that the context menu can tick it and tablolariYukle
// can apply it again after reloading the tables.
void TK_SQLMonitorWF::ListeSirala(QListWidget* List, int Mode) {
    if (List == ListBoxTable && Mode == 0) Mode = 1; // the table list's default is ascending
    (List == ListBoxTable ? TableSira : FieldSira) = Mode;
    if (Mode == 0) {
        List->setSortingEnabled(false);
        if (List == ListBoxField) alanlariYukle();
        return;
    }
    List->setSortingEnabled(false);
    // Sorts the present items once. Automatic sorting stays off, so items added later keep the
    // order in which they are added until the next call.
    List->sortItems(Mode == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TK_SQLMonitorWF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Hides the execute command on each show, so the access word has to be typed again after the
    // form was hidden.
    if (BtnCalistir) BtnCalistir->setVisible(false);
    for (QAction* a : actions())
        if (a->objectName() == QLatin1String("ActionCalistir")) a->setVisible(false);
    SynEdit1->setFocus();
}

// Opens the editor text as a query and shows its rows. An exception from the open leaves through
// the guard below, which gives the grid, controls and cursor back before the caller sees it.
void TK_SQLMonitorWF::Ac() {
    TZtGenelCmp& g = *genel_;
    const QString text = SynEdit1->toPlainText();
    // A message hook may answer the refusal without its abort: stop here all the same.
    if (text.trimmed().isEmpty()) {
        g.MesajBilgiExit(true, g._(QStringLiteral("Eksik/Geçersiz bilgi girişi : ")) + g._(QStringLiteral("SQL Cümlesi")),
                         g.MesajTipi, SynEdit1);
        return;
    }
    // A plain substring test on the upper-cased text, made to answer with a clear message before
    // the server is asked. It looks at the whole text, including literals and names: a query that
    // filters on 'INSERT' is refused too.
    const QString up = text.toUpper();
    if (up.contains(QLatin1String("UPDATE")) || up.contains(QLatin1String("DELETE")) || up.contains(QLatin1String("INSERT"))) {
        g.MesajBilgiExit(true, g._(QStringLiteral("SQL Monitör bölümünden sadece sorgulama yapabilirsiniz.")), g.MesajTipi,
                         SynEdit1);
        return;
    }
    {
        // The grid is detached and the controls are disabled while the query closes and reopens,
        // so the grid does not react to each intermediate state or to a change of columns.
        Grid->SetDataSource(nullptr);
        result_->disableControls();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        AcmaKoruma koruma{Grid, source_.get(), result_.get()};
        // The old result is closed before the commit because its rows were read in that
        // transaction. Without the commit the next query would go on seeing the data as it was
        // when the transaction began.
        result_->close();
        if (okuma_->active()) okuma_->commit(); // a fresh read-only snapshot
        result_->setSql(SynEdit1->toPlainText());
        result_->open();
        for (int i = 0; i < result_->fieldCount(); ++i) {
            db::Field& f = result_->field(i);
            // A failed translation costs only the label: the field keeps its previous one and the
            // loop goes on to the number format.
            try {
                if (!f.origin.isEmpty()) f.setDisplayLabel(g._(f.origin));
            } catch (...) {
            }
            if (f.dataType() == db::FieldType::Float || f.dataType() == db::FieldType::Currency ||
                f.dataType() == db::FieldType::BCD)
                f.displayFormat = paraFormat_;
        }
    }
    if (kayitSayisiGoster_)
        KayitSayisiGoster();
    else
        LabelKayitSayisi->clear();
}

// Fetches all the rows before counting, so the figure covers those the user has not scrolled to.
// On a large result that may take long, which is why Ac calls this only when SetComponent asked
// for it.
void TK_SQLMonitorWF::KayitSayisiGoster() {
    if (!result_ || !result_->active()) {
        genel_->MesajBilgi(genel_->_(QStringLiteral("Listelenmiş kayıt bulunamadı.")), genel_->MesajTipi, BtnKayitSayisi);
        return;
    }
    result_->fetchAll();
    LabelKayitSayisi->setText(QString::number(result_->recordCount()));
}

// Runs the text as a command after a yes. It skips the keyword test of Ac on purpose of its role:
// this is the path for statements that change data.
void TK_SQLMonitorWF::Calistir() {
    TZtGenelCmp& g = *genel_;
    const QString text = SynEdit1->toPlainText();
    if (text.trimmed().isEmpty()) {
        g.MesajBilgiExit(true, g._(QStringLiteral("Eksik/Geçersiz bilgi girişi : ")) + g._(QStringLiteral("SQL Cümlesi")),
                         g.MesajTipi, SynEdit1);
        return;
    }
    if (g.MesajYESNO(g._(QStringLiteral("Devam etmek istiyor musunuz?"))) != mrYes) return;
    statement_->close();
    statement_->setSql(text);
    statement_->execSql();
    // Reached only when execSql returned normally; if it throws, nothing is committed here.
    g.TrsCommit(*conn_);
}

// Returns true when the caller may go on. A hook can answer in place of the dialog by setting
// accepted, and then its answer is used as it is. Answers other than yes and no count as cancel.
// Example: yes on an unnamed text leads to the save dialog; cancelling that makes Kaydet return
// false, and the text stays open.
bool TK_SQLMonitorWF::DegisiklikKontrol() {
    if (!SQLChange) return true;
    TZtGenelCmp& g = *genel_;
    const QString text = g._(QStringLiteral("Değişikliği kaydetmek istiyor musunuz?"));
    bool accepted = false;
    int answer = 0;
    if (g.FOnMessageHook) g.FOnMessageHook(accepted, mhtMesajYesNo, text, answer);
    if (!accepted) answer = g.MessageBox(text, g._(QStringLiteral("Soru")), 3 | 0x20);
    g.Cevap = quint16(answer);
    if (answer == mrYes) return Kaydet() && !AcikDosya.isEmpty();
    return answer == mrNo;
}

// Replaces the file's content with the text as UTF-8, the encoding Yukle reads. A file that cannot
// be opened raises an exception before SQLChange is reset, so the text still counts as unsaved.
void TK_SQLMonitorWF::dosyaYaz(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()).toStdString());
    f.write(SynEdit1->toPlainText().toUtf8());
    SQLChange = false;
}

bool TK_SQLMonitorWF::Kaydet() {
    if (AcikDosya.isEmpty()) return FarkliKaydet();
    dosyaYaz(AcikDosya);
    return true;
}

bool TK_SQLMonitorWF::FarkliKaydet() {
    QString path;
    if (!OnDosyaSec || !OnDosyaSec(true, path) || path.isEmpty()) return false;
    dosyaYaz(path);
    // Set after the write, so a file that could not be opened leaves the former name in force for
    // the next Kaydet.
    AcikDosya = path;
    LabelDosya->setText(QFileInfo(path).fileName());
    return true;
}

void TK_SQLMonitorWF::Yukle() {
    QString path;
    if (!OnDosyaSec || !OnDosyaSec(false, path) || path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()).toStdString());
    // Setting the text fires textChanged, hence the reset of SQLChange at the end. The file is
    // opened first, so a failure leaves the editor and AcikDosya untouched.
    SynEdit1->setPlainText(QString::fromUtf8(f.readAll()));
    AcikDosya = path;
    LabelDosya->setText(QFileInfo(path).fileName());
    SQLChange = false;
}

// Forgetting the file name makes the next Kaydet ask for one, so the new text cannot overwrite the
// file that was open before.
void TK_SQLMonitorWF::Yeni() {
    if (!DegisiklikKontrol()) return;
    SynEdit1->clear();
    AcikDosya.clear();
    LabelDosya->setText(QStringLiteral("..."));
    SQLChange = false;
}

// Unlike Yeni this asks nothing and keeps AcikDosya: a following Kaydet writes to the same file.
void TK_SQLMonitorWF::Temizle() { SynEdit1->clear(); }

void TK_SQLMonitorWF::closeEvent(QCloseEvent* e) {
    if (!closing_ && !DegisiklikKontrol()) {
        e->ignore();
        return;
    }
    // Set before the base class runs, since closing a dialog can lead to reject and the save
    // question would otherwise come up a second time.
    closing_ = true;
    if (genel_ && genel_->BalloonHint) genel_->BalloonHint->hide();
    TZtFormBaseF::closeEvent(e);
}

void TK_SQLMonitorWF::reject() {
    // With the completion list open, Esc closes just the list; a second Esc closes the form.
    if (completer_->popup()->isVisible()) {
        completer_->popup()->hide();
        return;
    }
    if (!closing_ && !DegisiklikKontrol()) return;
    closing_ = true;
    TZtFormBaseF::reject();
}

// Collects typed characters in keys_ and compares them with the access word on Enter. yut is set
// only on a match, and tells the filter to swallow that Enter.
void TK_SQLMonitorWF::tusEkle(QKeyEvent* k, bool& yut) {
    const QDateTime now = TThreadRec::Saat().Now();
    // A pause of a second or more starts afresh: ab, a wait of 1200 ms and then c leaves only c in
    // keys_.
    if (lastKey_.msecsTo(now) >= 1000) keys_.clear();
    lastKey_ = now;
    if (k->key() == Qt::Key_Backspace) {
        keys_.chop(1);
        return;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (keys_.toLower() == kurulum::sqlMonitorKelimesi().toLower()) {
            for (QAction* a : actions())
                if (a->objectName() == QLatin1String("ActionCalistir")) a->setVisible(true);
            yut = true;
        }
        keys_.clear();
        return;
    }
    // Keys without text, such as Shift, add nothing here, though they do restart the one-second
    // wait.
    keys_ += k->text();
}

bool TK_SQLMonitorWF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // Key events also pass through objects that are not widgets, such as the window object;
        // the cast gives null for them and they are ignored.
        auto* w = qobject_cast<QWidget*>(o);
        // One key reaches the form's widgets once, however far it propagates.
        auto* last = qobject_cast<QWidget*>(lastReceiver_.data());
        // Qt offers an unaccepted key to the parents in turn with the same event object. If the
        // editor got it first, its parents are ancestors of the last receiver and are skipped. The
        // address alone would not do, since a later event can reuse it; but that one arrives at
        // the focus widget again, where w equals last, and is counted.
        const bool propagated = e == lastEvent_ && last && w && w != last && w->isAncestorOf(last);
        if (w && (w == this || isAncestorOf(w)) && !propagated) {
            lastEvent_ = e;
            lastReceiver_ = o;
            auto* k = static_cast<QKeyEvent*>(e);
            // Shift+Space opens the completion list for the word under the cursor. Returning true
            // keeps the space out of the text.
            if (k->key() == Qt::Key_Space && (k->modifiers() & Qt::ShiftModifier) && o == SynEdit1) {
                QTextCursor c = SynEdit1->textCursor();
                c.select(QTextCursor::WordUnderCursor);
                completer_->setCompletionPrefix(c.selectedText());
                completer_->complete();
                return true;
            }
            bool yut = false;
            tusEkle(k, yut);
            if (yut) return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
