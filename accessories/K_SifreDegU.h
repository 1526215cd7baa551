#pragma once
// The administrator's password change: checked against the stored hash;
// a server on this machine gets the new SYSDBA password first, then the
// hash is replaced (the server gets the old one back when that fails).
#include "ui/forms/ZtFormBaseU.h"

class QLineEdit;
class QPushButton;

class TK_SifreDegF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SifreDegF(QWidget* Owner = nullptr);

    QLineEdit *EdtEski, *EdtYeni, *EdtTekrar;
    QPushButton *BtnTamam, *BtnIptal;
    // The data folder holding the hash file (default: the program's).
    QString VeriDizini;
    void Tamam();
};
