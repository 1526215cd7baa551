#pragma once
// The desk calculator component: one calculator window at a time.
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QFont>
#include <QPointer>

#include "accessories/ZtCalcMainU.h"

class TZtCalc : public TZtCalcArayuz {
public:
    explicit TZtCalc(QObject* Owner = nullptr);
    // A calculator still open goes with its component.
    ~TZtCalc() override;

    QString CalcCaption = QStringLiteral("Hesap Makinesi");
    QFont CalcFont;  // kept, not applied
    bool ClipBoardCopy = true;
    bool NewWindow = true;    // a top-level window of its own; false: modal
    bool CloseDialog = false; // ask before closing
    static QString About() { return QStringLiteral("s1.06"); }
    TZtGenelCmp* ZtGenel = nullptr;

    void Execute() override;
    bool Executing() const { return FExecuting; }
    TZtCalcMainF* Pencere() const { return pencere_; }

private:
    bool FExecuting = false;
    QPointer<TZtCalcMainF> pencere_;
};
