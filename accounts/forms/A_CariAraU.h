#pragma once
// The current-account search: the modal pick of one account by title,
// name, surname, code or special code, narrowed by group and sub-group.
// The pick comes back in SecilenCariBlKodu and SecilenCariKodu (and in the
// form's property "SeciliKod" for the menu's existing-card path).
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QLabel;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

class TA_CariAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_CariAraF(QWidget* owner = nullptr);
    ~TA_CariAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBoxALT = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton6 = nullptr, *RadioButton5 = nullptr;
    QPushButton *DFWAOLButton1 = nullptr, *IQGrap2 = nullptr, *IQGrap1 = nullptr, *IQGrap3 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;  // the status bar's second panel
    QAction *Kapat = nullptr, *Filtrele = nullptr, *Tamam = nullptr, *CariBakiye = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;

    // The criteria changed since the last search: Enter searches before it picks.
    bool EnterIlk = true;
    // One extra condition line beginning with "AND", set between creation and showing.
    QString EkSartSQL;

    // The search statement for the criteria now on the form (its parameters:
    // GRUP, ALTGRUP, ARA, each present only when used).
    QStringList AramaSQL() const;
    void DFWAOLButton1Click();
    void TamamExecute();
    void IQGrap2Click();
    void IQGrap1Click();
    void IQGrap3Click();
    void ZtWinButtonKayitSayisiClick();
    void ComboBox1Exit();
    void Edit2Change();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void secimYap();
    void kolonlar();
    bool gosterildi_ = false;
};

extern TA_CariAraF* A_CariAraF;
