/*
 * Shows long messages in two dialogs, one with a text and an optional yes/no question, the other
 * with a numbered table. MesajAyarla fills either window and belongs before it is shown. In
 * TK_PGFMesajF the mode is held by the panels: SoruModu asks whether PanelMESAJ is hidden, and
 * reject and keyPressEvent choose between closing and answering by it. Closing goes through done,
 * which resets the question state so that the window can be used again.
 */
#include "shell/services/K_PGFMesajU.h"

#include "company/SirketForm.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "ui/forms/ZTFormHeader.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

QPushButton* dugme(QWidget* owner, const char* ad, const char* metin) {
    auto* b = new QPushButton(U(metin), owner);
    b->setObjectName(QString::fromLatin1(ad));
    // Keeps QDialog from choosing a button for Enter on its own; in the message window
    // keyPressEvent decides what Enter does.
    b->setAutoDefault(false);
    return b;
}

QString ceviri(const TZtProjeGenelForm* pgf, const char* metin) {
    // Without a form set by the caller, the translation comes from the one returned by
    // ProjeGenelForm().
    return pgf ? pgf->Ceviri(U(metin)) : ProjeGenelForm().Ceviri(U(metin));
}

} // namespace

// ---- TK_PGFMesajF ----

TK_PGFMesajF::TK_PGFMesajF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PGFMesajF"));
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(U("Sistem Mesajları"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Holds the text to memoMax_ characters; 0 means no limit. With a limit of 5, "abcdefg"
    // becomes "abcde": the tail is cut, even when the new characters went in further forward. The
    // blocker is needed because setPlainText would fire textChanged again, and the cursor is moved
    // because setPlainText puts it at the start.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (memoMax_ <= 0 || Memo1->toPlainText().size() <= memoMax_) return;
        const QSignalBlocker b(Memo1);
        Memo1->setPlainText(Memo1->toPlainText().left(memoMax_));
        Memo1->moveCursor(QTextCursor::End);
    });

    PanelTAMAM = new QWidget(this);
    PanelTAMAM->setObjectName(QStringLiteral("PanelTAMAM"));
    BtnTAMAM = dugme(PanelTAMAM, "BtnTAMAM", "Tamam");
    auto* t = new QHBoxLayout(PanelTAMAM);
    t->addStretch();
    t->addWidget(BtnTAMAM);
    t->addStretch();
    connect(BtnTAMAM, &QPushButton::clicked, this, &TK_PGFMesajF::kapat);

    PanelMESAJ = new QWidget(this);
    PanelMESAJ->setObjectName(QStringLiteral("PanelMESAJ"));
    LabelMESAJ = new QLabel(PanelMESAJ);
    LabelMESAJ->setObjectName(QStringLiteral("LabelMESAJ"));
    LabelMESAJ->setWordWrap(true);
    BtnEVET = dugme(PanelMESAJ, "BtnEVET", "Evet");
    BtnHAYIR = dugme(PanelMESAJ, "BtnHAYIR", "Hayır");
    auto* m = new QHBoxLayout(PanelMESAJ);
    m->addWidget(LabelMESAJ, 1);
    m->addWidget(BtnEVET);
    m->addWidget(BtnHAYIR);
    // Calls done directly, so the modal loop returns 6 or 7 and not QDialog's own accepted or
    // rejected codes.
    connect(BtnEVET, &QPushButton::clicked, this, [this] { done(6); });
    connect(BtnHAYIR, &QPushButton::clicked, this, [this] { done(7); });
    PanelMESAJ->hide();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(ZTFormHeader1);
    main->addWidget(Memo1, 1);
    main->addWidget(PanelTAMAM);
    main->addWidget(PanelMESAJ);
    resize(520, 360);
}

void TK_PGFMesajF::MesajAyarla(const QString& Mesaj) {
    ZTFormHeader1->SetTitle(ceviri(ZtPGF1, "Sistem Mesajları"));
    PanelMESAJ->hide();
    PanelTAMAM->show();
    // Cleared before the text is set, otherwise the textChanged handler could cut the new message
    // to the limit of an earlier question.
    memoMax_ = 0;
    Memo1->setReadOnly(true);
    Memo1->clear();
    Memo1->setPlainText(Mesaj);
    AktifButons = 0;
    // Changing window flags hides a widget that is already visible, which is why the message is
    // prepared before the window is shown.
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
}

void TK_PGFMesajF::MesajAyarla(const QString& Caption, const QString& MemoText, const QString& SoruMesaj,
                               qint16 AktifButon, int MemoMax, const QString& BtnEvetCap, const QString& BtnHayirCap,
                               bool BtnEvetEnab, bool BtnHayirEnab) {
    ZTFormHeader1->SetTitle(Caption);
    // A negative MemoMax counts as 0, which means read-only and uncut. With 10, a text of 12
    // characters is cut to 10 before it reaches the memo, and the user can edit it.
    memoMax_ = qMax(0, MemoMax);
    Memo1->setReadOnly(memoMax_ == 0);
    Memo1->setPlainText(memoMax_ > 0 ? MemoText.left(memoMax_) : MemoText);
    LabelMESAJ->setText(SoruMesaj);
    BtnEVET->setText(BtnEvetCap.isEmpty() ? ceviri(ZtPGF1, "Evet") : BtnEvetCap);
    BtnHAYIR->setText(BtnHayirCap.isEmpty() ? ceviri(ZtPGF1, "Hayır") : BtnHayirCap);
    BtnEVET->setEnabled(BtnEvetEnab);
    BtnHAYIR->setEnabled(BtnHayirEnab);
    AktifButons = AktifButon;
    PanelTAMAM->hide();
    PanelMESAJ->show();
    setWindowFlag(Qt::WindowCloseButtonHint, BtnEvetEnab);
    setWindowFlag(Qt::WindowSystemMenuHint, BtnEvetEnab);
}

// isHidden reports whether the panel itself was hidden, so the answer is right even before the
// window is on screen, when isVisible would be false for both panels.
bool TK_PGFMesajF::SoruModu() const { return !PanelMESAJ->isHidden(); }

// Empties the memo, which the answers to a question do not.
void TK_PGFMesajF::kapat() {
    Memo1->clear();
    accept();
}

void TK_PGFMesajF::reject() {
    // Esc or the window's close: a question is answered "Hayır"
    if (SoruModu()) done(7);
    else kapat();
}

void TK_PGFMesajF::done(int r) {
    // Ends question mode for whichever way the window closes. The memo's text is left alone, so
    // the caller can still read what the user typed after "Evet" or "Hayır".
    PanelMESAJ->hide();
    AktifButons = 0;
    memoMax_ = 0;
    TZtFormBaseF::done(r);
}

void TK_PGFMesajF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    // Both panels are hidden when a question has ended and the window is shown again without a new
    // MesajAyarla; "Tamam" then gives it a button to close with.
    if (PanelTAMAM->isHidden() && PanelMESAJ->isHidden()) PanelTAMAM->show();
    if (!TranslatedLang) {
        TranslatedLang = true;
        if (TZtGenelCmp* g = ZtPGF1 ? ZtPGF1->Genel() : ProjeGenelForm().Genel()) g->ControlDilYukle(this);
    }
    TZtFormBaseF::showEvent(e);
    QWidget* odak = AktifButons == 1 ? static_cast<QWidget*>(BtnEVET)
                    : AktifButons == 2 ? static_cast<QWidget*>(BtnHAYIR)
                                       : static_cast<QWidget*>(Memo1);
    // A disabled button cannot take the focus, so with AktifButons 1 and "Evet" disabled the memo
    // gets it.
    if (!odak->isEnabled()) odak = Memo1;
    odak->setFocus();
}

void TK_PGFMesajF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // "Tamam" on Enter; a question waits for its buttons
        if (!SoruModu()) kapat();
        else if (QWidget* f = focusWidget(); f == BtnEVET || f == BtnHAYIR) static_cast<QPushButton*>(f)->click();
        // Returning here keeps Enter from QDialog's default-button handling. An editable memo uses
        // Enter as a line break itself, so that key press does not arrive here.
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}

// ---- TK_PGFMesajLVF ----

TK_PGFMesajLVF::TK_PGFMesajLVF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PGFMesajLVF"));
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(U("Sistem Mesajları"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setAlternatingRowColors(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PanelALT = new QWidget(this);
    PanelALT->setObjectName(QStringLiteral("PanelALT"));
    LabelMESAJ = new QLabel(PanelALT);
    LabelMESAJ->setObjectName(QStringLiteral("LabelMESAJ"));
    LabelMESAJ->setWordWrap(true);
    auto* a = new QHBoxLayout(PanelALT);
    a->addWidget(LabelMESAJ);
    PanelALT->hide();
    BtnTAMAM = dugme(this, "BtnTAMAM", "Tamam");
    connect(BtnTAMAM, &QPushButton::clicked, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(ZTFormHeader1);
    main->addWidget(ListView1, 1);
    main->addWidget(PanelALT);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BtnTAMAM);
    alt->addStretch();
    main->addLayout(alt);
    resize(560, 380);
}

void TK_PGFMesajLVF::MesajAyarla(const QString& Columns, const QString& Rows, const QString& Title,
                                 const QString& OtherMessage, const QString& ColumnBreak, const QString& LineBreak) {
    ListView1->clear();
    LabelMESAJ->setText(OtherMessage);
    PanelALT->setVisible(!OtherMessage.trimmed().isEmpty());
    ZTFormHeader1->SetTitle(Title.trimmed().isEmpty() ? ceviri(ZtPGF1, "Sistem Mesajları") : Title);
    BtnTAMAM->setText(ceviri(ZtPGF1, "Tamam"));
    // an empty break cuts nothing
    auto parcala = [](const QString& s, const QString& ayrac) {
        // QString::split with an empty separator would cut the text between its characters.
        return ayrac.isEmpty() ? QStringList{s} : s.split(ayrac);
    };
    QStringList basliklar{QStringLiteral("#")};
    basliklar += parcala(Columns, ColumnBreak);
    // Also brings the table back to its header width after an earlier call whose rows had widened
    // it.
    ListView1->setColumnCount(int(basliklar.size()));
    ListView1->setHeaderLabels(basliklar);
    // Splitting an empty text still yields one empty part, which would show up as a blank row
    // numbered 1.
    if (!Rows.isEmpty()) {
        int no = 0;
        for (const QString& satir : parcala(Rows, LineBreak)) {
            QStringList hucreler{QString::number(++no)};
            hucreler += parcala(satir, ColumnBreak);
            // A row may have more parts than there are headers. With Columns "A|B" cut at "|" the
            // table has 3 columns; a row "x|y|z" makes 4 cells and widens it to 4, so its last
            // cell stays visible.
            if (hucreler.size() > ListView1->columnCount()) ListView1->setColumnCount(int(hucreler.size()));
            new QTreeWidgetItem(ListView1, hucreler);
        }
    }
    ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would otherwise overwrite it. Only a
    // section that does not resize to its contents keeps the width set below.
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    ListView1->setColumnWidth(0, 25);
}

void TK_PGFMesajLVF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    TZtFormBaseF::showEvent(e);
}
