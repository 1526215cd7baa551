#pragma once
// The list of every desk note ("Not Listesi"): double clicks switch a note's
// visibility or its alarm.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TZTFormHeader;
class TZtNot;

class TNotListeF : public TZtFormBaseF {
    Q_OBJECT
public:
    TNotListeF(QWidget* Owner, TZtNot* Not);

    enum Sutun { GOSTER, ALARM, TARIH, SAAT, NOT };
    TZTFormHeader* ZTFormHeader1;
    QTableWidget* Grid;
    QLabel* LblAciklama;
    QPushButton* BtnKapat;
    // Fills the table from every note file, by date and time.
    void Doldur();
    // The path of a row's note file.
    QString Yol(int Satir) const;
    void CiftTik(int Satir, int Sutun);

private:
    TZtNot* not_;
};
