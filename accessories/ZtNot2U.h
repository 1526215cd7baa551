#pragma once
// Entering or editing one desk note ("Not Kayıt").
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class TZTFormHeader;
class TZtNot;

class TZtNot2F : public TZtFormBaseF {
    Q_OBJECT
public:
    // Dosya: the note's file; empty for a new note, whose name comes from Yeni.
    TZtNot2F(QWidget* Owner, TZtNot* Not, const QString& Dosya, const QString& Yeni);

    TZTFormHeader* ZTFormHeader1;
    QPlainTextEdit* MemoNot;
    QDateEdit* DateTarih;
    QComboBox *ComboSaat, *ComboDakika;
    QCheckBox *CheckAlarm, *CheckGoster;
    QPushButton *BtnKaydet, *BtnVazgec;
    QString Dosya;
    bool Yeni;
    void Kaydet();

private:
    TZtNot* not_;
};
