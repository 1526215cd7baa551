#pragma once
// The grid's Enter order: which columns Enter moves through, in which order.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class TZTRXDBGrid;

class TZTDG_TabOrderF : public QDialog {
    Q_OBJECT
public:
    TZTDG_TabOrderF(TZTRXDBGrid& grid, bool on, const QStringList& order, QWidget* parent = nullptr);
    TZTRXDBGrid& DBGrid;
    QCheckBox* CheckCUST;
    QGroupBox* GroupLIST;
    QListWidget* ListKaynak;
    QListWidget* ListHedef;
    QPushButton *BtnEkle, *BtnHepsiniEkle, *BtnCikar, *BtnHepsiniCikar, *BtnYukari, *BtnAsagi, *BtnTamam, *BtnIptal;
    QStringList Hedef() const;
    void UpdateButtons();
    // Moves the selected items (all with `all`) from one list to the end of the other.
    void Move(QListWidget* from, QListWidget* to, bool all);
    void MoveSelected(int delta);
    // The registered dialog of the grid: shows the form modally.
    static bool Execute(TZTRXDBGrid& grid, bool& on, QStringList& order);
};
