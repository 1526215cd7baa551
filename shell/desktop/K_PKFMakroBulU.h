#pragma once
// The macro search window over the main window: a macro name typed into its
// edit runs the main-menu command it stands for; any other text lists the
// menu commands whose caption holds it, to run one of them. Two buttons play
// a demonstration of either use.
#include "ui/forms/ZtFormBaseU.h"

#include <QTimer>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TZTFormHeader;
class TZtPopup;
class TZtProjeKisayolForm;

class TK_PKFMakroBulF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PKFMakroBulF(QWidget* AnaPencere);
    ~TK_PKFMakroBulF() override;

    TZtProjeKisayolForm* ZtPKF1 = nullptr;
    bool FormKapat = true;
    bool MakroHintMsj = false;
    bool TimerCalisiyor = false;
    QString OrnekStr;
    int Sayac = 1;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* EditMakro = nullptr;
    QAction* EditButonu = nullptr;       // the edit's own button: a macro demonstration
    QToolButton* BtnYardim = nullptr;    // "?": a menu-search demonstration
    QLabel* LabelMenu = nullptr;         // the caption of the macro typed
    QWidget* PanelListe = nullptr;
    QListWidget* ListMenu = nullptr;
    TZtPopup* ZtPopup1 = nullptr;
    QAction* ActKapat = nullptr;
    QTimer Timer1;

    // The change of the edit's text: a macro found, or the menu search.
    void EditMakroChange();
    // Enter in the edit.
    void EditMakroEnter();
    // Runs the selected entry of the list.
    void ListeCalistir();
    bool PopupAcik() const;
    void PopupKapat();
    // The demonstration of a macro (true) or of a menu search (false).
    void Ornek(bool Makro);
    // One tick of the demonstration.
    void Timer1Timer();
    // The menu item of a list entry.
    static QAction* Oge(const QListWidgetItem* Entry);

    // Esc as the dialog sees it: the close, as "Kapat".
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void konumla();
    void listeDoldur(const QString& Metin);
    void kapatExecute();
    QString makroAdi_;  // NAME of the macro found; empty when none
    bool konumlandi_ = false;
    bool kapaniyor_ = false;
};
