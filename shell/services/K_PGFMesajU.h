#pragma once
// The long-message window "Sistem Mesajları" (a text to read, or a text with
// a yes/no question) and the list-view message window (rows under columns).
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TZTFormHeader;
class TZtProjeGenelForm;

class TK_PGFMesajF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PGFMesajF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget *PanelTAMAM = nullptr, *PanelMESAJ = nullptr;
    QPushButton *BtnTAMAM = nullptr, *BtnEVET = nullptr, *BtnHAYIR = nullptr;
    QLabel* LabelMESAJ = nullptr;
    bool TranslatedLang = false;      // translated on its first show
    TZtProjeGenelForm* ZtPGF1 = nullptr;
    qint16 AktifButons = 0;           // the focus on show: 0 memo, 1 "Evet", 2 "Hayır"

    // A text to read: "Tamam", Esc or Enter close it.
    void MesajAyarla(const QString& Mesaj);
    // A text with a question: "Evet" ends the modal loop with 6, "Hayır" and
    // Esc with 7. MemoMax 0: the memo is read-only; otherwise it takes at most
    // MemoMax characters. Blank button captions are "Evet" and "Hayır".
    void MesajAyarla(const QString& Caption, const QString& MemoText, const QString& SoruMesaj, qint16 AktifButon,
                     int MemoMax, const QString& BtnEvetCap, const QString& BtnHayirCap, bool BtnEvetEnab,
                     bool BtnHayirEnab);
    bool SoruModu() const;
    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void kapat();
    int memoMax_ = 0;
};

class TK_PGFMesajLVF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PGFMesajLVF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QWidget* PanelALT = nullptr;       // the other message, shown when it is not blank
    QLabel* LabelMESAJ = nullptr;
    QPushButton* BtnTAMAM = nullptr;  // closes with cancel
    TZtProjeGenelForm* ZtPGF1 = nullptr;

    // Columns and every row's parts are cut at ColumnBreak, the rows at
    // LineBreak; a first column "#" numbers the rows from 1.
    void MesajAyarla(const QString& Columns, const QString& Rows, const QString& Title, const QString& OtherMessage,
                     const QString& ColumnBreak, const QString& LineBreak);

protected:
    void showEvent(QShowEvent* e) override;
};
