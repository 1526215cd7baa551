#pragma once
// The plain mail form: one message to typed addresses, or one per record of a
// caller's dataset with its placeholders filled; every mail sent is logged
// in "MailLog.Ini". Server settings come from the settings row each time.
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace db {
class DataSet;
}

class TK_MailF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_MailF(QWidget* Owner = nullptr);

    bool TopluMail = false;
    db::DataSet* MailData = nullptr;
    QString MailField, KodField;
    // Files the caller attaches before showing (a layout's page pictures).
    QStringList Ekler;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EdtSunucu, *EdtPort, *EdtKullanici, *EdtParola, *EdtGonderen, *EdtDonus, *EdtKime, *EdtKonu;
    QPlainTextEdit *MemoMesaj, *MemoImza;
    QPushButton *BtnGonder, *BtnBasla, *BtnOrnek, *BtnYardim, *BtnBul, *BtnSablonKaydet, *BtnSablonAc;
    QLabel* LblKime = nullptr;
    QLabel* StatusBar = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStringList Gonderilemeyenler;

    void Temizle();
    bool MailGonder();
    bool MailGonder2(const QString& MesajMetni);
    QString MailMesajAyarla();
    void TopluGonder();
    // F5: an account's e-mail address into "Kime" (single mode only).
    void CariBul();
    // The message memo to and from a chosen ".LMS" file.
    void SablonKaydet();
    void SablonAc();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool dogrula();
    QString gonder(const QString& Kime, const QString& Metin);
    // A stage of the SMTP client, shown in Turkish.
    void durum(const char* Asama);
};
