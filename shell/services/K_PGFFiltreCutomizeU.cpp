/*
 * Dialog that edits the text, separator and comparison type of one filter control. KontrolAyarla
 * finds the control, keeps pointers to its settings and fills the widgets; BtnTamamClick later
 * writes through those same pointers, so the control has to stay alive in between. Whether metin_
 * is set decides everything downstream: string edits use the full comparison list, the others a
 * shorter one whose entries are translated through kSayiMetin. The wildcard panel is separate: it
 * edits the lists shared through ztfiltre and stores them when it closes, even if the dialog is
 * cancelled.
 */
#include "shell/services/K_PGFFiltreCutomizeU.h"

#include "company/SirketForm.h"
#include "platform/AppException.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// Each entry has to be a single character, since BtnTamamClick stores only the first one in the
// control.
const char* const kAyiraclar[] = {",", "=", "-", "*", "."};
// The position in this list is the TFilterType value itself: it is cast both ways without a table,
// so reordering or inserting an entry changes the meaning of filters.
const char* const kMetinKarsilastirma[] = {"=",         "<",          ">",       "<>",          "<=",
                                           ">=",        "LIKE %",     "NOT LIKE %", "LIKE %%", "NOT LIKE %%",
                                           "IS NULL",   "IS NOT NULL", "NULL AND EMPTY"};
// Runs parallel to kSayiMetin. For controls with a TDateFilterType the position here is the stored
// value, so IS NULL is 6 for them, while a TFilterType control stores 10 for it.
const char* const kSayiKarsilastirma[] = {"=", "<", ">", "<>", "<=", ">=", "IS NULL", "IS NOT NULL", "NULL AND ZERO"};
// The text comparison each entry of the number list stands for.
constexpr int kSayiMetin[] = {0, 1, 2, 3, 4, 5, 10, 11, 12};
// Indexed by the text comparison, one entry for each of kMetinKarsilastirma; number list positions
// go through kSayiMetin first.
const char* const kAciklamalar[] = {
    "Kriter değerine eşit olanları filtreler",
    "Kriter değerinden küçük olanları filtreler",
    "Kriter değerinden büyük olanları filtreler",
    "Kriter değerine eşit olmayanları filtreler",
    "Kriter değerinden küçük ve eşit olanları filtreler",
    "Kriter değerinden büyük ve eşit olanları filtreler",
    "Kriter değeri ile başlayanları filtreler",
    "Kriter değeri ile başlamayanları filtreler",
    "Veri değerinin herhangi bir yerinde olanları filtreler",
    "Veri değerinin herhangi bir yerinde olmayanları filtreler",
    "Veri değeri boş olanları filtreler",
    "Veri değeri boş olmayanları filtreler",
    "Veri değeri null ve boş olanlar",
};
// Each entry becomes one line of the bracket list, with the comma as part of the line.
const char* const kTurkceCiftler[] = {"İ,I", "i,ı", "O,Ö", "o,ö", "U,Ü", "u,ü",
                                      "S,Ş", "s,ş", "C,Ç", "c,ç", "G,Ğ", "g,ğ"};

// The dummy href is what makes QLabel emit linkActivated; the caller connects the action. The text
// is escaped because the label is rendered as rich text.
QLabel* baglanti(QWidget* owner, const char* ad, const char* metin) {
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(U(metin).toHtmlEscaped()), owner);
    l->setObjectName(QString::fromLatin1(ad));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

// Lines come back trimmed, and blank ones are dropped, so stray empty lines never become empty
// criteria or wildcard entries.
QStringList satirlar(const QPlainTextEdit* m) {
    QStringList r;
    for (const QString& s : m->toPlainText().split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty()) r << s.trimmed();
    return r;
}

} // namespace

// Builds the widgets only; the comparison list stays empty until KontrolAyarla knows which kind of
// control is edited.
TK_PGFFiltreCutomizeF::TK_PGFFiltreCutomizeF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PGFFiltreCutomizeF"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    LabelNot = new QLabel(U("Not : Diğer Kriterleri girerken değerler arasına ayıraç karakteri ile eklemelisiniz. "
                            "Örnek : Ahmet,Mehmet"),
                          this);
    LabelNot->setObjectName(QStringLiteral("LabelNot"));
    LabelNot->setWordWrap(true);
    ComboAyirac = new QComboBox(this);
    ComboAyirac->setObjectName(QStringLiteral("ComboAyirac"));
    for (const char* a : kAyiraclar) ComboAyirac->addItem(QString::fromLatin1(a));
    ComboKarsilastirma = new QComboBox(this);
    ComboKarsilastirma->setObjectName(QStringLiteral("ComboKarsilastirma"));
    LabelAciklama = new QLabel(QStringLiteral("..."), this);
    LabelAciklama->setObjectName(QStringLiteral("LabelAciklama"));
    connect(ComboKarsilastirma, &QComboBox::currentIndexChanged, this, &TK_PGFFiltreCutomizeF::karsilastirmaDegisti);
    BtnJoker = new QPushButton(QStringLiteral("Joker Karakter Sistemi"), this);
    BtnJoker->setObjectName(QStringLiteral("BtnJoker"));
    // Push buttons in a QDialog are auto-default, so Enter in another field could press one; this
    // is switched off for each button here.
    BtnJoker->setAutoDefault(false);
    connect(BtnJoker, &QPushButton::clicked, this, &TK_PGFFiltreCutomizeF::BtnJokerClick);
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnTamam->setAutoDefault(false);
    connect(BtnTamam, &QPushButton::clicked, this, &TK_PGFFiltreCutomizeF::BtnTamamClick);
    BtnIptal = new QPushButton(U("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setAutoDefault(false);
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);

    PanelJoker = new QGroupBox(QStringLiteral("Joker Karakterler"), this);
    PanelJoker->setObjectName(QStringLiteral("PanelJoker"));
    MemoYok = new QPlainTextEdit(PanelJoker);
    MemoYok->setObjectName(QStringLiteral("MemoYok"));
    MemoEsles = new QPlainTextEdit(PanelJoker);
    MemoEsles->setObjectName(QStringLiteral("MemoEsles"));
    LabelEsles = new QLabel(U("Eşleştirilecek Karakterler"), PanelJoker);
    LinkTurkce = baglanti(PanelJoker, "LinkTurkce", "Türkçe Uyum Seti");
    connect(LinkTurkce, &QLabel::linkActivated, this, &TK_PGFFiltreCutomizeF::TurkceUyumSeti);
    LinkBilgi1 = baglanti(PanelJoker, "LinkBilgi1", "Detaylı Bilgi için Tıklayınız...");
    LinkBilgi2 = baglanti(PanelJoker, "LinkBilgi2", "Detaylı Bilgi için Tıklayınız...");
    for (QLabel* l : {LinkBilgi1, LinkBilgi2})
        connect(l, &QLabel::linkActivated, this, [] {
            // ZtGenel1 is looked up at the click, not when the form is built, and without it the
            // link does nothing.
            if (ZtGenel1) ZtGenel1->WebTo(anamenu::WebAdresi(QStringLiteral("WEB_YARDIM")));
        });
    BtnJokerKapat = new QPushButton(QStringLiteral("Kapat"), PanelJoker);
    BtnJokerKapat->setObjectName(QStringLiteral("BtnJokerKapat"));
    BtnJokerKapat->setAutoDefault(false);
    connect(BtnJokerKapat, &QPushButton::clicked, this, &TK_PGFFiltreCutomizeF::JokerPaneliKapat);
    auto* j = new QGridLayout(PanelJoker);
    j->addWidget(new QLabel(U("Yok Sayılacak Karakterler"), PanelJoker), 0, 0);
    j->addWidget(LabelEsles, 0, 1);
    j->addWidget(MemoYok, 1, 0);
    j->addWidget(MemoEsles, 1, 1);
    j->addWidget(LinkBilgi1, 2, 0);
    auto* sag = new QHBoxLayout;
    sag->addWidget(LinkTurkce);
    sag->addStretch();
    sag->addWidget(LinkBilgi2);
    j->addLayout(sag, 2, 1);
    j->addWidget(BtnJokerKapat, 3, 1, Qt::AlignRight);
    // The explicit hide keeps the panel closed when the dialog is shown, as Qt would otherwise
    // show it along with its parent. JokerPaneliKapat also relies on this state.
    PanelJoker->hide();

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(U("Ayıraç"), this), 0, 0);
    form->addWidget(ComboAyirac, 0, 1);
    form->addWidget(new QLabel(U("Karşılaştırma"), this), 1, 0);
    form->addWidget(ComboKarsilastirma, 1, 1);
    form->addWidget(LabelAciklama, 2, 0, 1, 2);
    form->addWidget(BtnJoker, 3, 0, 1, 2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Memo1, 1);
    main->addWidget(LabelNot);
    main->addLayout(form);
    main->addWidget(PanelJoker, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BtnTamam);
    alt->addWidget(BtnIptal);
    main->addLayout(alt);
    resize(420, 360);
}

// Climbs from the given widget, which may be an inner part of a filter control, to the nearest
// filter control. Null in, or none found, gives null.
QWidget* TK_PGFFiltreCutomizeF::FiltreKontrolu(QWidget* Control) {
    for (QWidget* w = Control; w; w = w->parentWidget()) {
        if (qobject_cast<TZtFiltreEdit*>(w) || qobject_cast<TZtFiltreComboBox*>(w) ||
            qobject_cast<TZtFiltreLangCombo*>(w) || qobject_cast<TZtFiltreDateEdit*>(w) ||
            qobject_cast<TZtFiltreTimeEdit*>(w) || qobject_cast<TZtFiltreCalcEdit*>(w))
            return w;
        // The window itself has been tested by now; going further would search the window that
        // owns it.
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Binds the dialog to a control and returns false when there is none. At most one of tip_ and
// tarihTipi_ is set; ayirac_ comes only with tip_, and metin_ only for an edit whose field type is
// FtString.
bool TK_PGFFiltreCutomizeF::KontrolAyarla(QWidget* Control) {
    QWidget* c = FiltreKontrolu(Control);
    kontrol_ = c;
    // All pointers are cleared before the search result is checked, so a failed call leaves
    // nothing pointing at an earlier control.
    metin_ = nullptr;
    tip_ = nullptr;
    tarihTipi_ = nullptr;
    ayirac_ = nullptr;
    if (!c) return false;
    if (auto* e = qobject_cast<TZtFiltreEdit*>(c)) {
        tip_ = &e->F_FilterType;
        ayirac_ = &e->F_Ayirac;
        if (e->F_FieldType == FtString) metin_ = e;
    } else if (auto* cb = qobject_cast<TZtFiltreComboBox*>(c)) {
        tip_ = &cb->F_FilterType;
        ayirac_ = &cb->F_Ayirac;
    } else if (auto* lc = qobject_cast<TZtFiltreLangCombo*>(c)) {
        tarihTipi_ = &lc->F_FilterType;
    } else if (auto* d = qobject_cast<TZtFiltreDateEdit*>(c)) {
        tarihTipi_ = &d->F_FilterType;
    } else if (auto* t = qobject_cast<TZtFiltreTimeEdit*>(c)) {
        tarihTipi_ = &t->F_FilterType;
    } else if (auto* k = qobject_cast<TZtFiltreCalcEdit*>(c)) {
        tarihTipi_ = &k->F_FilterType;
    }
    // property() returns an invalid QVariant for a name the class lacks, so controls without
    // "text" are read through "currentText".
    QVariant text = c->property("text");
    if (!text.isValid()) text = c->property("currentText");
    Memo1->setPlainText(text.toString());
    // Clearing and refilling would fire currentIndexChanged for passing selections; the signal
    // stays blocked and karsilastirmaDegisti is called once by hand at the end.
    const QSignalBlocker b(ComboKarsilastirma);
    ComboKarsilastirma->clear();
    int secili = -1;
    if (metin_) {
        for (const char* k : kMetinKarsilastirma) ComboKarsilastirma->addItem(QString::fromLatin1(k));
        // A stored value beyond the list leaves nothing selected, and Tamam then keeps it as it
        // is.
        if (int(*tip_) < ComboKarsilastirma->count()) secili = int(*tip_);
    } else {
        for (const char* k : kSayiKarsilastirma) ComboKarsilastirma->addItem(QString::fromLatin1(k));
        // TFilterType values are matched through kSayiMetin, date types by position. A stored 11
        // selects entry 7, IS NOT NULL; a stored 6, LIKE %, has no counterpart in the number list
        // and selects nothing.
        const int deger = tip_ ? int(*tip_) : int(*tarihTipi_);
        for (int i = 0; i < int(std::size(kSayiMetin)); ++i)
            if ((tip_ ? kSayiMetin[i] : i) == deger) secili = i;
    }
    ComboKarsilastirma->setCurrentIndex(secili);
    // A separator outside the offered five gives -1, which BtnTamamClick takes as "keep the
    // present one".
    ComboAyirac->setCurrentIndex(ayirac_ ? int(ComboAyirac->findText(QString(*ayirac_))) : -1);
    ComboAyirac->setEnabled(metin_ != nullptr);
    Memo1->setEnabled(metin_ != nullptr);
    karsilastirmaDegisti(secili);
    return true;
}

// Turns the list position into a text comparison to pick the explanation: in the number list,
// position 8 becomes 12, the last one. metin_ must already match the filled list, because it
// decides how Index is read.
void TK_PGFFiltreCutomizeF::karsilastirmaDegisti(int Index) {
    int metinSirasi = -1;
    if (Index >= 0) metinSirasi = metin_ ? Index : kSayiMetin[Index];
    LabelAciklama->setText(metinSirasi >= 0 && metinSirasi < int(std::size(kAciklamalar))
                               ? U(kAciklamalar[metinSirasi])
                               : QStringLiteral("..."));
    // Index can be compared with the TFilterType names directly because metin_ implies the text
    // list, whose positions are those values.
    BtnJoker->setEnabled(metin_ && (Index == ftLike1 || Index == ftLike2));
}

// Reloads both memos from the shared lists on every click, so unsaved edits in an already open
// panel are replaced.
void TK_PGFFiltreCutomizeF::BtnJokerClick() {
    MemoYok->setPlainText(ztfiltre::SubstitutionList().join(QLatin1Char('\n')));
    MemoEsles->setPlainText(ztfiltre::BracketList().join(QLatin1Char('\n')));
    // the bracket list matters on SQL Server only
    TZtGenelCmp* g = (ZtPGF ? *ZtPGF : ProjeGenelForm()).Genel();
    // Without a general component the database counts as not SQL Server. The hidden memo is still
    // filled, so closing the panel writes its list back instead of emptying it.
    const bool sqlServer = g && g->DatabaseType == dbtSQLServer;
    for (QWidget* w : {static_cast<QWidget*>(MemoEsles), static_cast<QWidget*>(LabelEsles),
                       static_cast<QWidget*>(LinkTurkce)})
        w->setVisible(sqlServer);
    PanelJoker->show();
    MemoYok->setFocus();
}

void TK_PGFFiltreCutomizeF::JokerPaneliKapat() {
    // Guards the lists: the memos of a panel that was never opened are empty and would overwrite
    // them. isHidden tests the panel's own state, so it doesn't depend on the dialog being
    // visible.
    if (PanelJoker->isHidden()) return;
    PanelJoker->hide();
    ztfiltre::SubstitutionList() = satirlar(MemoYok);
    ztfiltre::BracketList() = satirlar(MemoEsles);
    TZtGenelCmp* g = (ZtPGF ? *ZtPGF : ProjeGenelForm()).Genel();
    // a file that cannot be written is reported; the lists stay in memory
    if (g) platform::runAtBoundary([g] {
        ztfiltre::SaveWildCardLists(g->IniDizini());
        return true;
    });
}

// Replaces whatever the memo holds; the shared list changes only when the panel closes.
void TK_PGFFiltreCutomizeF::TurkceUyumSeti() {
    QStringList l;
    for (const char* c : kTurkceCiftler) l << U(c);
    MemoEsles->setPlainText(l.join(QLatin1Char('\n')));
}

// Writes the choices back to the control, then closes; with no control bound it just accepts.
void TK_PGFFiltreCutomizeF::BtnTamamClick() {
    if (kontrol_) {
        if (metin_) {
            // Memo lines are joined into one text: "Ahmet", a blank line and " Mehmet " with ","
            // give "Ahmet,Mehmet". ayirac_ can be read here because metin_ is never set without
            // it.
            const QString ayrac = ComboAyirac->currentIndex() >= 0 ? ComboAyirac->currentText() : QString(*ayirac_);
            metin_->setText(satirlar(Memo1).join(ayrac));
        }
        const int i = ComboKarsilastirma->currentIndex();
        if (i >= 0) {
            // Reverse of the selection in KontrolAyarla: for a number control entry 6 is stored as
            // 10, for a date type as 6.
            if (tip_) *tip_ = TFilterType(metin_ ? i : kSayiMetin[i]);
            else if (tarihTipi_) *tarihTipi_ = TDateFilterType(i);
        }
        if (ayirac_ && ComboAyirac->currentIndex() >= 0) *ayirac_ = ComboAyirac->currentText().at(0);
    }
    accept();
}

void TK_PGFFiltreCutomizeF::done(int r) {
    // the wildcard lists are kept however the form closes
    JokerPaneliKapat();
    TZtFormBaseF::done(r);
}

// The title is taken from the main window again at each show, so it follows changes made since the
// form was built.
void TK_PGFFiltreCutomizeF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    TZtFormBaseF::showEvent(e);
}
