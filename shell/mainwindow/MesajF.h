#pragma once
// The shared message form: lines collected while a document is saved
// (MesajSatirEkle), shown together afterwards (MesajFGoster). Closing the
// form empties it, so every save starts with no lines.
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class TZTFormHeader;

class TMesajF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TMesajF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Tamam"

    void SatirEkle(const QString& Satir);
    QStringList Satirlar() const;
    bool Bos() const;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Made by the main block; MesajFormu() makes it on first use when no main
// block did (a module used on its own, the tests).
extern TMesajF* MesajF;
TMesajF& MesajFormu();

// Adds Metin as one line to the message form's memo.
void MesajSatirEkle(const QString& Metin);
// After a document's save: shows the form modally when its memo holds lines
// and empties it when it closes; true when there were lines. A message hook
// of the general component that accepts the lines (as an information
// message, joined by line breaks) answers in the form's place.
bool MesajFGoster();

// Registers the form as the one a save's collected lines go to
// (company/BelgeAktarimi.h); the main block calls it at start-up.
void MesajFormuKaydet();
