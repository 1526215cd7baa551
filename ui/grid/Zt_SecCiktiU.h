#pragma once
// The grid's selected-columns print: choose fields of the grid's dataset and
// preview a plain list report of them.
#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;
class TZTRXDBGrid;
class TZtGenelCmp;
namespace report {
class ListReport;
}

class TZt_SecCiktiF : public QDialog {
    Q_OBJECT
public:
    TZt_SecCiktiF(TZTRXDBGrid& grid, TZtGenelCmp* genel, QWidget* parent = nullptr);
    TZTRXDBGrid& Grid;
    TZtGenelCmp* ZtGenel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton *BtnEkle, *BtnHepsiniEkle, *BtnCikar, *BtnHepsiniCikar, *BtnKapat, *BtnOnizleme;
    void Move(QListWidget* from, QListWidget* to, bool all);
    void UpdateButtons();
    // "Ön İzleme": the list report of the chosen fields; false (and the message) when none is chosen.
    bool Onizleme();
    // The report of the chosen fields over all records of the dataset.
    void BuildReport(report::ListReport& r);
    // The preview; tests put their own.
    static inline std::function<void(const report::ListReport&)> PreviewHook;
    static void Execute(TZTRXDBGrid& grid);
};
