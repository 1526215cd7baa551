#pragma once
// The bulk mailer: opens the bulk mail form modally, either for one message
// to typed addresses (SrkMail) or for one message per record of a dataset.
#include "accessories/MailFormU.h"

#include <QObject>
#include <QString>

class TZtGenelCmp;
class TZtLangComboBox;
namespace db {
class DataSet;
}

class TZtMailer : public QObject {
    Q_OBJECT
public:
    explicit TZtMailer(QObject* Owner = nullptr) : QObject(Owner) {}

    TZtGenelCmp* ZtGenel = nullptr;
    QObject* ZtTSG = nullptr;
    QString AliciMail;        // ";" between addresses
    QString Konu;
    QString EklenecekDosya;   // attached when it exists
    QString OcxPath;          // kept; the editor is built in
    QString StorageFileName;  // the form's settings; empty: neither read nor written
    TBittiEvent OnBitti;
    TBeforeMailDosya BeforeMailDosya;

    // Made and shown modally; the form is freed afterwards. False when the
    // mail library could not be bound.
    bool Execute(TZtLangComboBox* Combo, db::DataSet* DataSet, const QString& EMailFieldName, int EKayitSayisi,
                 bool SrkMail);
    void SirketMailAyarla(TMailFormF& Form);
    static QString ProgramDizini();
    // The user's temporary folder of the general component.
    QString TempDizini() const;
};

// Fills the report engine's bulk-mail registration with this mailer.
void ZtMailerKaydet();
