#pragma once
// The report script editor: a plain-text editor with Pascal highlighting, a
// line-number gutter sized to the line count, automatic indent, tabs turned
// into blanks, trailing blanks trimmed on each new line and a typing run
// undone as one step. "Kaydet" (Ctrl+S) hands the text over; closing after
// an edit asks whether to keep it.
#include <QDialog>
#include <QPlainTextEdit>
#include <functional>

namespace rapor {

class TScriptEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TScriptEdit(QWidget* Parent);
    int GutterWidth() const;
    QWidget* Gutter;
    void paintGutter(QPaintEvent* e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class TK_ScriptEditor : public QDialog {
    Q_OBJECT
public:
    explicit TK_ScriptEditor(QWidget* Parent = nullptr);
    TScriptEdit* ed;
    void SetText(const QString& Text);
    QString Text() const;
    void KaydetExecute();
    // The question on closing after an edit (QMessageBox's button); tests answer it.
    static inline std::function<int(const QString& Metin, const QString& Baslik)> Soru;

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace rapor
