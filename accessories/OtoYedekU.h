#pragma once
// The automatic backup: the current company's databases backed up without
// questions into the settings' backup folder, once per showing; then the
// form closes by itself. A failure is logged and ends the program.
#include "accessories/YedekOrtami.h"
#include "ui/forms/ZtFormBaseU.h"

class QDateEdit;
class QLabel;
class QListWidget;
class QTimer;

class TOtoYedekF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TOtoYedekF(QWidget* Owner = nullptr, TYedekOrtami Ortam = ProgramYedekOrtami());

    QLabel *Label1, *LblDurum;
    QDateEdit* DtTarih;  // hidden
    QListWidget* ListeCikti;
    QTimer* KapanmaTimer;
    // The folder of the last run ("" before one).
    QString YedekKlasoru() const { return klasor_; }
    bool Calisti() const { return calisti_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void yedekle();
    TYedekOrtami o_;
    QString klasor_;
    bool calisti_ = false, calisiyor_ = false;
};
