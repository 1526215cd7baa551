#pragma once
// The maintenance of the current company's year: both databases rebuilt by
// a backup and the replacing restore, the date kept in "Bakim.ZTK".
#include "accessories/YedekOrtami.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QDate>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TK_VeriBakimF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_VeriBakimF(QWidget* Owner = nullptr, TYedekOrtami Ortam = ProgramYedekOrtami());

    QLabel *LblVeriTabani, *LblSonBakim;
    QPlainTextEdit* Memo1;
    QPushButton *BtnBasla, *BtnKapat;
    void IslemeBasla();
    // The label of the last maintenance read from "Bakim.ZTK" of Klasor.
    static QString SonBakimMetni(const QString& Klasor, const QDate& Bugun);
    // The day number of a date (days since 30 December 1899).
    static qint64 GunNumarasi(const QDate& Tarih);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TYedekOrtami o_;
};
