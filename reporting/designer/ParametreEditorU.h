#pragma once
// "Parametre Editörü": picks the report parameter a design element shows.
// FOK tells that the user confirmed (a pick, or clearing the parameter).
#include <QDialog>
#include <QStringList>

class QTableWidget;
class QPushButton;

namespace rapor {

class TParametreEditorF : public QDialog {
    Q_OBJECT
public:
    explicit TParametreEditorF(QWidget* Parent = nullptr);
    QStringList ParametreList; // "name|text" lines
    QString FParametre;
    bool FOK = false;
    QTableWidget* RxParam; // PARAMORG, PARAMTEXT
    QPushButton *Button1, *Button2, *Button3;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace rapor
