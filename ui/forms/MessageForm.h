#pragma once
// A message dialog built in code: an icon, a word-wrapped message and a row of
// buttons whose captions and results the caller chooses. Closing it without a
// button gives -1.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;

enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

class TMessageForm : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget* owner = nullptr);

    QLabel* Message = nullptr;
    int StoredResult() const { return storedResult_; }
    // The dialog as text: caption, message and button captions between lines of minus signs.
    QString DialogText() const;

    void reject() override; // the close box: the stored result

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend TMessageForm* OzelDiyalogOlustur(int, const QString&, const QString&, int, const QList<int>&,
                                            const QStringList&);
    void buttonClicked();
    int storedResult_ = -1;
};

// Builds the dialog (shown by the caller with exec() and freed afterwards).
// Button i has Captions[i] and Results[i]; the button of DefaultResult is the default.
TMessageForm* OzelDiyalogOlustur(int DialogType, const QString& Caption, const QString& Message, int DefaultResult,
                                 const QList<int>& Results, const QStringList& Captions);

// Makes the general component's OzelDiyalog show this dialog (called once at start-up).
void RegisterMessageForm();
