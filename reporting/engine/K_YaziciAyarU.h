#pragma once
// The printer and copy-count settings: per kind of printed document the
// printer and the number of copies, and two printing options, all kept in the
// main settings store. Its creator gives the store, the report component and
// the main window's caption and placement.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class TZTFormHeader;
class TZtStorage;
namespace rapor {
class TZtRapor;
}

class TK_YaziciAyarF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_YaziciAyarF(QWidget* owner, TZtStorage& Ayar, rapor::TZtRapor* Rapor);

    // A row: its caption, the number of its keys (PrinterStrN, KopyaN) and
    // whether it has a copy count.
    struct Satir {
        const char* Baslik;
        int No;
        bool Kopya;
    };
    static const QList<Satir>& Satirlar();
    // The report mails' route setting of the store ("EMAIL_SUNUCU_SISTEMI").
    static bool SunucuSistemiAyari(const TZtStorage& Ayar);

    TZTFormHeader* ZTFormHeader1;
    QList<QComboBox*> Yazicilar;  // per row, named "ComboPrinterN"
    QList<QSpinBox*> Kopyalar;    // per row, "SpinKopyaN"; null on "Diğerleri"
    QCheckBox *CheckPOP3, *CheckFTStok;
    QPushButton *BtnKaydet, *BtnIptal, *BtnSifirla;
    QAction* Kapat;  // Esc
    QString AnaBaslik;  // the main window's caption, the form's when shown

    void AyarlariKaydetClick();
    void DegisiklikleriIptalClick();
    void AyarlariSifirlaClick();
    // The stored values into the fields.
    void DegerleriGoster();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TZtStorage& FAyar;
    rapor::TZtRapor* FRapor;
};
