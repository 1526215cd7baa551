#pragma once
// The takeover of the data folder of the previous version (or of the
// sibling personnel program) as the program's own data folder; the old one
// is kept as "Data_Yedek" (the next free "Data_Yedek2", … when that is taken)
// and comes back when the takeover fails.
#include "ui/forms/ZtFormBaseU.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZtStorage;

class TK_UpgradeF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_UpgradeF(QWidget* Owner = nullptr);

    QRadioButton *RbFennic, *RbLumora6;  // "Kaynak Program", items 0 and 1
    QGroupBox* GrpDizin;
    QLineEdit* EdtDizin;
    QPushButton* BtnBasla;
    // The program folder (with its trailing "/") and the settings store.
    QString ProgramDizini;
    TZtStorage* Ayar = nullptr;
    void KaynakDegisti();
    void Basla();

    // A recursive copy of Kaynak as Hedef (which must not exist); false on
    // the first failure (what was copied stays).
    static bool KlasorKopyala(const QString& Kaynak, const QString& Hedef);
};
