/*
 * Asks for a recipient, has the report written as a PDF and passes it to one of three mail routes.
 * RaporMailGonder runs the sequence: it prepares the settings file, shows TMailSorF, writes the
 * PDF and then picks the bulk mailer, the system's mail program or the unsent mail file, in that
 * order of preference. TMailSorF loads its two boxes when built and saves them when destroyed.
 */
#include "reporting/engine/MailSorU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "platform/net/MimeYazici.h"
#include "reporting/engine/DizaynAnaU.h"
#include "ui/forms/AcikFormlar.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

namespace rapor {

TMailSorF::TMailSorF(const QString& Storage, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MailSorF"));
    setWindowTitle(QStringLiteral("Mail Adresi"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Alıcının mail adresini giriniz."), this));
    EditEmail = new QLineEdit(this);
    EditEmail->setObjectName(QStringLiteral("EditEmail"));
    lay->addWidget(EditEmail);
    CheckBoxOotlook2010 = new QCheckBox(QStringLiteral("Gönderirken Outlook 2010 düzeltmesi yap"), this);
    CheckBoxOotlook2010->setObjectName(QStringLiteral("CheckBoxOotlook2010"));
    chkCheckBoxAlternatifSistem = new QCheckBox(QStringLiteral("Alternatif Gönderim Sistemi Kullan"), this);
    chkCheckBoxAlternatifSistem->setObjectName(QStringLiteral("chkCheckBoxAlternatifSistem"));
    lay->addWidget(CheckBoxOotlook2010);
    lay->addWidget(chkCheckBoxAlternatifSistem);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(QStringLiteral("Tamam"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    lay->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // With an empty name form_ and storage_ stay null, and the destructor then saves nothing.
    if (!Storage.isEmpty()) {
        storage_ = new TZtAppIniFileStorage(this);
        storage_->FileName = Storage;
        storage_->Reload();
        form_ = new TZtFormStorage(this);
        form_->AppStorage = storage_;
        form_->AppStoragePath = QStringLiteral("MailSorF\\");
        form_->StoredProps = {QStringLiteral("CheckBoxOotlook2010.checked"),
                              QStringLiteral("chkCheckBoxAlternatifSistem.checked")};
        form_->RestoreProps();
    }
}

void TMailSorF::showEvent(QShowEvent* e) {
    acikform::Kaydet(this);
    QDialog::showEvent(e);
    EditEmail->setFocus();
}

// Saves the boxes however the dialog was closed, cancelled too. The child widgets still exist
// here, as QObject deletes them only after this body has run; SaveProps comes first so that Flush
// has the new states to write.
TMailSorF::~TMailSorF() {
    if (form_) {
        form_->SaveProps();
        storage_->Flush();
    }
}

// With several addresses each part is trimmed and prefixed: "A; B" gives "smtp:A;smtp:B". A text
// without a semicolon just gets the prefix.
QString Outlook2010Alici(const QString& Alici) {
    if (!Alici.contains(QLatin1Char(';'))) return QStringLiteral("smtp:") + Alici;
    QStringList parts;
    for (const QString& p : Alici.split(QLatin1Char(';'))) parts << QStringLiteral("smtp:") + p.trimmed();
    return parts.join(QLatin1Char(';'));
}

bool SaveToEmlFile(const QString& fileName, const QString& destEMailAddress, const QString& theSubject,
                   const QString& theBody, const QString& aryAttachmentFilenames) {
    net::MailIcerigi icerik;
    // This header marks the message as a draft, so a mail program that knows it opens the file for
    // editing and sending.
    icerik.ekBasliklar << "X-Unsent: 1";
    icerik.alicilar << destEMailAddress;
    icerik.konu = theSubject;
    icerik.html = theBody;
    if (!aryAttachmentFilenames.isEmpty()) icerik.ekler << aryAttachmentFilenames;
    const QByteArray m = net::mesajYaz(icerik);
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile f(fileName);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves no half-written mail behind; a failure at any of the three steps raises.
    if (!f.open(QIODevice::WriteOnly) || f.write(m) != m.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(fileName).toStdString());
    return true;
}

void RaporMailGonder(TZtRapor& Rapor, const QString& Pdf, const std::function<void(const QString&)>& PdfYaz) {
    QString adres;
    Rapor.DoGetMailAdress(adres);
    // the boxes are kept with the user's settings; the copy an earlier version
    // kept in the temporary folder is taken over once
    const QString storage =
        Rapor.ZtGenel ? QDir(Rapor.ZtGenel->FormAyarDizini()).filePath(QStringLiteral("TMailSorF.ini")) : QString();
    // The copy must come before the dialog is built, as its constructor reads the file.
    if (Rapor.ZtGenel && !QFile::exists(storage)) {
        const QString earlier = QDir(Rapor.ZtGenel->TempDizini()).filePath(QStringLiteral("MailSorF.ini"));
        if (QFile::exists(earlier)) QFile::copy(earlier, storage);
    }
    TMailSorF dlg(storage);
    dlg.EditEmail->setText(adres);
    // Cancelling or a blank address ends here, before the PDF is written.
    if (dlg.exec() != QDialog::Accepted || dlg.EditEmail->text().trimmed().isEmpty()) return;
    QString alici = dlg.EditEmail->text();
    if (dlg.CheckBoxOotlook2010->isChecked()) alici = Outlook2010Alici(alici);
    QDir().mkpath(QFileInfo(Pdf).absolutePath());
    PdfYaz(Pdf);
    // The report's own setting goes before the dialog's box: with it on, the alternative box is
    // ignored, and a mailer that cannot be had ends in a message, not in another route.
    if (Rapor.SunucuSistemi) {
        std::unique_ptr<ITopluPosta> posta = Kayit().TopluPosta ? Kayit().TopluPosta() : nullptr;
        if (!posta || !Rapor.ZtGenel) {
            Rapor.Mesaj(QStringLiteral("\"ZtMail.DLL\" Bulunamadı"));
            return;
        }
        posta->SetStorageFileName(Rapor.MailStorageFileName);
        posta->Gonder(alici, QString(), Pdf);
        return;
    }
    if (dlg.chkCheckBoxAlternatifSistem->isChecked()) {
        // the system's mail program, its arguments a list (no shell)
        const QStringList args{QStringLiteral("--attach"), Pdf, alici};
        // startDetached tells only whether the program could be started, not whether a mail was
        // sent.
        const bool ok = MailProgramiCalistir ? MailProgramiCalistir(QStringLiteral("xdg-email"), args)
                                             : QProcess::startDetached(QStringLiteral("xdg-email"), args);
        if (!ok)
            Rapor.Mesaj(QStringLiteral("Alternatif mail sistemi desteklenmemektedir.\nAlternatif mail sistemini kullanmadan "
                                       "tekrar deneyiniz."));
        return;
    }
    // SendMail is appended directly to this text, so it has to end in a separator;
    // QDir::tempPath() gives none and gets one added.
    const QString dir = Rapor.ZtGenel ? Rapor.ZtGenel->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    // The time down to the millisecond in the name keeps one mail's file apart from the next,
    // which a mail program may still have open.
    const QString eml = QDir(dir + QStringLiteral("SendMail")).filePath(
        QStringLiteral("mail") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmsszzz")) +
        QStringLiteral(".eml"));
    if (SaveToEmlFile(eml, alici, QString(), QString(), Pdf)) {
        if (DosyaAc) DosyaAc(eml);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(eml));
    }
}

} // namespace rapor
