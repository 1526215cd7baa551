#pragma once
// The calculator window: display, tape, memory label, hint line, the
// on-screen keys and the in-window close question.
#include "accessories/ZtCalcMotor.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class TZtCalc;

class TZtCalcMainF : public QWidget {
    Q_OBJECT
public:
    TZtCalcMainF(QWidget* Owner, TZtCalc* Calc);
    ~TZtCalcMainF() override;

    TZtCalcMotor Motor;
    QLabel *LblBaslik, *LblEkran, *LblHafiza, *LblIpucu;
    QPlainTextEdit* MemoSerit;
    QFrame* PanelSoru;
    QPushButton *BtnSoruTamam, *BtnSoruIptal;
    // The on-screen key of a text ("7", "00", ".", "+", "=", "√", "←", "C", "CE").
    QPushButton* Tus(const QString& Metin) const;
    void Sifirla();
    void Yenile();
    bool SoruAcik() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tusla(const QString& Tus);
    bool kapatSor();
    void ipucuAc(bool Ac);
    TZtCalc* calc_;
    QHash<QString, QPushButton*> tuslar_;
    bool ilkAktif_ = true, kapaniyor_ = false, ipucuFiltre_ = false;
    int soruCevap_ = 0;
    QString ekSon_;  // a blank after the text with the digital font
};
