#pragma once
// The program made as at start (main window, general data module) over a
// fresh year database, with the messages answered and recorded and the
// exceptions the handler would report collected.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace anafx {

class AnaFTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        eskiHata = platform::setExceptionHandler(
            [this](std::exception_ptr e) { hatalar << QString::fromUtf8(platform::exceptionMessage(e)); });
    }
    void TearDown() override {
        platform::setExceptionHandler(eskiHata);
        p.reset();
        AktifKullanici.clear();
        testdb::restoreHome();
    }
    // A statement on the year database, committed.
    void yil(const QString& sql) {
        D_Genel->Lumora_DB.execute(sql);
        D_Genel->Lumora_DB.Transaction().commit();
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    QStringList mesajlar, hatalar;
    int cevap = mrYes;
    platform::ExceptionHandler eskiHata;
};

} // namespace anafx
