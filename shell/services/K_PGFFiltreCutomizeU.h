#pragma once
// The customiser of one filter control: its value text, separator and
// comparison, and the two wildcard lists of the text comparisons
// ("SQLWildCard.Ini" and "SQLWildCard2.Ini" of the user's settings folder).
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TZtFiltreEdit;
class TZtProjeGenelForm;

class TK_PGFFiltreCutomizeF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PGFFiltreCutomizeF(QWidget* owner = nullptr);

    // The filter control Control is, or holds it; null when none.
    static QWidget* FiltreKontrolu(QWidget* Control);
    // Takes the control's values; false when it is no filter control with a comparison.
    bool KontrolAyarla(QWidget* Control);

    QPlainTextEdit* Memo1 = nullptr;  // the control's "Text"
    QLabel *LabelNot = nullptr, *LabelAciklama = nullptr;
    QComboBox *ComboAyirac = nullptr, *ComboKarsilastirma = nullptr;
    QPushButton *BtnJoker = nullptr, *BtnTamam = nullptr, *BtnIptal = nullptr;
    QGroupBox* PanelJoker = nullptr;  // "Joker Karakterler"
    QPlainTextEdit *MemoYok = nullptr, *MemoEsles = nullptr;
    QLabel *LabelEsles = nullptr, *LinkTurkce = nullptr, *LinkBilgi1 = nullptr, *LinkBilgi2 = nullptr;
    QPushButton* BtnJokerKapat = nullptr;
    TZtProjeGenelForm* ZtPGF = nullptr;

    // Whether the control is a text filter (the long list, separator and memo on).
    bool MetinFiltresi() const { return metin_ != nullptr; }
    void BtnJokerClick();
    // Closes the wildcard panel: the lists take the memos and are saved.
    void JokerPaneliKapat();
    // The twelve Turkish letter pairs into the bracket list's memo.
    void TurkceUyumSeti();
    // Writes the chosen values back to the control and closes.
    void BtnTamamClick();

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    void karsilastirmaDegisti(int Index);
    QWidget* kontrol_ = nullptr;
    TZtFiltreEdit* metin_ = nullptr;
    TFilterType* tip_ = nullptr;          // the text comparisons of an edit or value combo
    TDateFilterType* tarihTipi_ = nullptr;  // the number and date comparisons
    QChar* ayirac_ = nullptr;
};
