#pragma once
// The code change of one current-account card or one stock card: the caller
// prepares one page (CariAyarla, StokAyarla), shows the form modally and
// refreshes its card afterwards.
#include "ui/forms/ZtFormBaseU.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

class TK_KartKoduDegistirF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_KartKoduDegistirF(QWidget* owner = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabCari = nullptr, *TabStok = nullptr;
    QLineEdit *EditEskiCari = nullptr, *EditYeniCari = nullptr, *EditCariBl = nullptr;
    QLineEdit *EditEskiStok = nullptr, *EditYeniStok = nullptr, *EditStokBl = nullptr;
    QPushButton *BtnCari = nullptr, *BtnStok = nullptr;

    Q_INVOKABLE void CariAyarla(const QString& EskiKod, const QString& BlKodu);
    Q_INVOKABLE void StokAyarla(const QString& EskiKod, const QString& BlKodu);
    // The two buttons.
    void Degistir(bool Cari);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
