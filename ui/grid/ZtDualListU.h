#pragma once
// The two-list chooser: items move between an "available" list and a
// "chosen" one, both kept in Turkish alphabetical order.
#include <QDialog>
#include <QObject>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TZTFormHeader;
class TZtGenelCmp;

class TZtDualListDialog : public QObject {
    Q_OBJECT
public:
    explicit TZtDualListDialog(QObject* owner = nullptr) : QObject(owner) {}
    QStringList List1, List2;
    QString Label1Caption, Label2Caption;
    QString Caption_BtnOK = QStringLiteral("Tamam");
    QString Caption_BtnCnc = QStringLiteral("Iptal");
    QString Title;
    TZtGenelCmp* ZtGenel = nullptr;
    // Shows the form modally; on OK the lists take the form's items. True on OK.
    bool Execute();
};

class TZtDualListBoxF : public QDialog {
    Q_OBJECT
public:
    explicit TZtDualListBoxF(TZtDualListDialog& dialog, QWidget* parent = nullptr);
    TZTFormHeader* ZtFormHeader1;
    QLabel *Label1, *Label2;
    QListWidget *ListBox1, *ListBox2;
    QPushButton *BtnSag, *BtnTumSag, *BtnSol, *BtnTumSol, *BtnOK, *BtnCancel;
    QStringList Items(QListWidget* list) const;
    // Moves the selected items of From into To (sorted) and selects the item
    // now at the first moved place of From (or its last).
    void Tasi(QListWidget* From, QListWidget* To);
    void TumunuTasi(QListWidget* From, QListWidget* To);
    void ButonlariGuncelle();
    // Adds an item at its place in the Turkish alphabetical order.
    static void SiraliEkle(QListWidget* List, const QString& Text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Registers the full-screen grid and the dual list with the general component; once at start-up.
void RegisterGridForms();
