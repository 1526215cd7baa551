#include "reporting/designer/K_ScriptEditorU.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

namespace rapor {

namespace {
class PascalVurgu : public QSyntaxHighlighter {
public:
    explicit PascalVurgu(QTextDocument* d) : QSyntaxHighlighter(d) {}

protected:
    void highlightBlock(const QString& text) override {
        static const QRegularExpression word(QStringLiteral(
            "\\b(program|begin|end|var|const|procedure|function|if|then|else|for|to|downto|do|while|repeat|until|"
            "case|of|and|or|not|div|mod|try|except|finally|with|uses|type|record|array|nil|true|false)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), bold);
        }
        static const QRegularExpression str(QStringLiteral("'[^']*'"));
        QTextCharFormat s;
        s.setForeground(Qt::darkBlue);
        for (auto it = str.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), s);
        }
        const qsizetype c = text.indexOf(QLatin1String("//"));
        if (c >= 0) {
            QTextCharFormat f;
            f.setForeground(Qt::darkGreen);
            setFormat(int(c), int(text.size() - c), f);
        }
    }
};

class Gutter : public QWidget {
public:
    explicit Gutter(TScriptEdit* e) : QWidget(e), ed(e) {}
    TScriptEdit* ed;

protected:
    void paintEvent(QPaintEvent* e) override { ed->paintGutter(e); }
};
} // namespace

TScriptEdit::TScriptEdit(QWidget* Parent) : QPlainTextEdit(Parent) {
    setObjectName(QStringLiteral("ed"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    setFont(f);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    Gutter = new rapor::Gutter(this);
    new PascalVurgu(document());
    auto fit = [this] { setViewportMargins(GutterWidth(), 0, 0, 0); };
    connect(this, &QPlainTextEdit::blockCountChanged, this, fit);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
        if (dy) Gutter->scroll(0, dy);
        else Gutter->update(0, r.y(), Gutter->width(), r.height());
    });
    fit();
}

int TScriptEdit::GutterWidth() const {
    int digits = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void TScriptEdit::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    const QRect cr = contentsRect();
    Gutter->setGeometry(cr.left(), cr.top(), GutterWidth(), cr.height());
}

void TScriptEdit::paintGutter(QPaintEvent* e) {
    QPainter p(Gutter);
    p.fillRect(e->rect(), palette().color(QPalette::Button));
    QTextBlock b = firstVisibleBlock();
    int top = int(blockBoundingGeometry(b).translated(contentOffset()).top());
    while (b.isValid() && top <= e->rect().bottom()) {
        if (b.isVisible())
            p.drawText(0, top, Gutter->width() - 4, fontMetrics().height(), Qt::AlignRight, QString::number(b.blockNumber() + 1));
        top += int(blockBoundingRect(b).height());
        b = b.next();
    }
}

void TScriptEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && !(e->modifiers() & Qt::ControlModifier)) {
        e->ignore(); // context help is on Ctrl+F1
        return;
    }
    if (e->key() == Qt::Key_Tab && !e->modifiers()) {
        // tabs become blanks up to the next indent of the line above (smart tabs), else two
        QTextCursor c = textCursor();
        const QString above = c.block().previous().isValid() ? c.block().previous().text() : QString();
        const int col = c.positionInBlock();
        int to = col + 2;
        for (int i = col; i < above.size(); ++i)
            if (above[i] != QLatin1Char(' ') && (i == 0 || above[i - 1] == QLatin1Char(' '))) {
                to = i;
                break;
            }
        if (to <= col) to = col + 2;
        c.insertText(QString(to - col, QLatin1Char(' ')));
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QTextCursor c = textCursor();
        c.beginEditBlock();
        // trailing blanks of the line left go; the new line takes its indent
        const QString line = c.block().text();
        qsizetype keep = line.size();
        while (keep > 0 && line[keep - 1] == QLatin1Char(' ')) --keep;
        if (c.positionInBlock() >= keep && keep < line.size()) {
            c.movePosition(QTextCursor::EndOfBlock);
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(line.size() - keep));
            c.removeSelectedText();
        }
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' ')) ++indent;
        c.insertText(QStringLiteral("\n") + QString(std::min(indent, keep), QLatin1Char(' ')));
        c.endEditBlock();
        setTextCursor(c);
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

TK_ScriptEditor::TK_ScriptEditor(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("K_ScriptEditor"));
    resize(939, 624);
    setWindowTitle(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString());
    auto* lay = new QVBoxLayout(this);
    auto* notice = new QLabel(QStringLiteral("BU BÖLÜM TEST AŞAMASINDADIR. SON KULLANICILAR TARAFINDAN DEĞİŞTİRİLMESİ UYGUN DEĞİLDİR."), this);
    notice->setAlignment(Qt::AlignCenter);
    lay->addWidget(notice);
    ed = new TScriptEdit(this);
    ed->setPlainText(QStringLiteral("Program Report;\nbegin\nend."));
    lay->addWidget(ed, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("BtnKaydet"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    row->addWidget(kaydet);
    row->addWidget(kapat);
    lay->addLayout(row);
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("Kaydet"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, &TK_ScriptEditor::KaydetExecute);
    connect(kaydet, &QPushButton::clicked, this, &TK_ScriptEditor::KaydetExecute);
    connect(kapat, &QPushButton::clicked, this, [this] {
        setResult(QDialog::Rejected);
        close();
    });
}

void TK_ScriptEditor::SetText(const QString& Text) {
    ed->setPlainText(QString(Text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ed->document()->setModified(false);
}

QString TK_ScriptEditor::Text() const { return ed->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

void TK_ScriptEditor::KaydetExecute() {
    ed->document()->setModified(false);
    accept();
}

void TK_ScriptEditor::closeEvent(QCloseEvent* e) {
    if (!ed->document()->isModified()) {
        QDialog::closeEvent(e);
        return;
    }
    const QString q = QStringLiteral("Yaptığınız değişiklikleri kaydetmek istiyor musunuz ?");
    const int a = Soru ? Soru(q, windowTitle())
                       : QMessageBox::question(this, windowTitle(), q, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (a == QMessageBox::Cancel) {
        e->ignore();
        return;
    }
    if (a == QMessageBox::Yes) {
        KaydetExecute();
        e->accept();
        return;
    }
    ed->document()->setModified(false);
    QDialog::closeEvent(e);
}

} // namespace rapor
