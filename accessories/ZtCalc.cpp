#include "accessories/ZtCalc.h"

#include "accessories/ZtCalcMainU.h"

#include <QEventLoop>

TZtCalc::TZtCalc(QObject* Owner) : TZtCalcArayuz(Owner) {
    CalcFont.setBold(true);
}

TZtCalc::~TZtCalc() { delete pencere_.data(); }

void TZtCalc::Execute() {
    if (FExecuting) {
        if (NewWindow && pencere_) {
            pencere_->showNormal();
            pencere_->raise();
            pencere_->activateWindow();
        }
        return;
    }
    FExecuting = true;
    auto* f = new TZtCalcMainF(nullptr, this);
    pencere_ = f;
    f->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(f, &QObject::destroyed, this, [this] { FExecuting = false; });
    if (NewWindow) {
        f->show();
        f->activateWindow();
        return;
    }
    f->setWindowModality(Qt::ApplicationModal);
    QEventLoop bekle;
    QObject::connect(f, &QObject::destroyed, &bekle, &QEventLoop::quit);
    f->show();
    bekle.exec();
}
