#pragma once
// Data-aware edits with an embedded button at their right edge: the base
// (the button keeps the text from running under it) and the button edit
// whose button opens, mostly, a search form.
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtDBControls.h"

#include <functional>

enum TGlyphKind { gkDefault, gkCustom };

// The edit's button; gkDefault gives it the shared "OPENDIR" glyph.
class TZtEditButton : public TsBitBtnZT {
    Q_OBJECT
public:
    explicit TZtEditButton(QWidget* parent = nullptr);
    TGlyphKind GlyphKind() const { return glyph_; }
    void SetGlyphKind(TGlyphKind k);
    // The folder glyph, drawn once for the process.
    static QPixmap OpenDirGlyph();

private:
    TGlyphKind glyph_ = gkCustom;
};

class TZtDBCustomEdit : public TsDBEdit {
    Q_OBJECT
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
public:
    explicit TZtDBCustomEdit(QWidget* parent = nullptr);
    TZtEditButton* ZtWinButton() const { return FButton; }
    int ButtonWidth() const { return FButtonWidth; }
    // Shown only above 1; the text stops before the button.
    void SetButtonWidth(int w);
    bool AutoSelect = true;
    // Clipboard text over the selection without line breaks; the dataset goes into edit first.
    void Paste(const QString& Clip);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeButton();
    TZtEditButton* FButton;
    int FButtonWidth = 21;
};

class TZtDBBtnEdit : public TZtDBCustomEdit {
    Q_OBJECT
public:
    explicit TZtDBBtnEdit(QWidget* parent = nullptr);
    ~TZtDBBtnEdit() override;
    static QString About() { return QStringLiteral("s1.04"); }
    std::function<void(QObject* Sender)> OnBtnClick;
};
