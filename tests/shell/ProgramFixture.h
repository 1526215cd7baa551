#pragma once
// The program with its main window on a fresh program folder, its messages
// recorded and answered; menu items of a test menu record their runs.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        pkf = p->Ana->ZtPKF;
    }
    void TearDown() override {
        p.reset();
        testdb::restoreHome();
    }
    // A runnable item of Menu; its runs are recorded in calisan.
    QAction* oge(QMenu* Menu, const char* Ad, const char* Baslik) {
        QAction* a = Menu->addAction(QString::fromUtf8(Baslik));
        a->setObjectName(QLatin1String(Ad));
        QObject::connect(a, &QAction::triggered, a, [this, a] { calisan << a->objectName(); });
        return a;
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    TZtProjeKisayolForm* pkf = nullptr;
    QStringList mesajlar, calisan;
    int cevap = mrYes;
};
