#pragma once
// The mail of a report: the recipient dialog, the recipient rule for Outlook
// 2010, the unsent mail file (a MIME message with "X-Unsent: 1") and the three
// routes: the system's bulk mailer, the system's mail program
// ("xdg-email --attach"), or the unsent mail file opened with the shell.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TZtAppIniFileStorage;
class TZtFormStorage;

namespace rapor {

class TZtRapor;

class TMailSorF : public QDialog {
    Q_OBJECT
public:
    // Storage: the file keeping the two boxes (empty: not kept).
    TMailSorF(const QString& Storage, QWidget* parent = nullptr);
    ~TMailSorF() override;
    QLineEdit* EditEmail;
    QCheckBox* CheckBoxOotlook2010;
    QCheckBox* chkCheckBoxAlternatifSistem;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TZtAppIniFileStorage* storage_ = nullptr;
    TZtFormStorage* form_ = nullptr;
};

// "smtp:" before each address (split at ";", trimmed), for Outlook 2010.
QString Outlook2010Alici(const QString& Alici);

// Writes the unsent mail file; true unless it raises.
bool SaveToEmlFile(const QString& fileName, const QString& destEMailAddress, const QString& theSubject,
                   const QString& theBody, const QString& aryAttachmentFilenames);

// Mails a report as a PDF: the dialog, the PDF written by PdfYaz, then the route.
void RaporMailGonder(TZtRapor& Rapor, const QString& Pdf, const std::function<void(const QString&)>& PdfYaz);

// Seams: the system's mail program and the shell's opening of a file.
inline std::function<bool(const QString& Program, const QStringList& Args)> MailProgramiCalistir;
inline std::function<bool(const QString& File)> DosyaAc;

} // namespace rapor
