#pragma once
// A working year with empty databases for the company the company data
// module is on: copies of the installation's templates in DBBackup.
#include "ui/forms/ZtFormBaseU.h"

#include <functional>

class QFileInfo;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TD_Sirket;

// Makes the year: refuses a year the company has or a folder that exists;
// copies the two templates (found without regard to case) as "LUMORA.FDB"
// and "RESIM.FDB" into the new folder, with the owner and mode of the
// company's other year folders, and adds the year row. A missing template or
// a failed copy is reported with the file, takes back what it made and adds
// no row. The messages are shown; true when the year was made.
bool BosCalismaYiliOlustur(TD_Sirket& Sirket, const QString& Yil);

// The owner and mode of a reference path put on a new one; a change the
// process may not make leaves what it has.
void SahipVer(const QFileInfo& Ornek, const QString& Yol);
// A year folder of the company other than Haric (else the company folder
// itself): the model of a new year's folder and files.
QFileInfo OrnekYilKlasoru(const QString& SirketKlasoru, const QString& Haric);

// The year edit's keys: digits, Backspace and Tab pass, Enter runs Enter,
// every other printable key is dropped; true when the key was taken.
class QKeyEvent;
bool YilTusu(QKeyEvent* Tus, const std::function<void()>& Enter);

class TK_CalismaYilF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CalismaYilF(TD_Sirket& Sirket, QWidget* owner = nullptr);
    QLineEdit* Edit1 = nullptr;
    QPushButton* IQGrap1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    void IQGrap1Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TD_Sirket& s_;
};
