#pragma once
// The running program on a fresh year database: the main window made as the
// program makes it, the year database of the build's templates, a settings
// row with currencies off and "TL" as the local money, messages recorded and
// answered with Cevap. A test adds its rows through Calistir and registers
// the forms it needs; the menu's registrations go at the end.
#include "core/data/ZtAdQuery.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testdb {

class ProgramYilTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = mesajKaydi(mesajlar, &Cevap);
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        a.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        a.fieldByName(QStringLiteral("PARA_SIMGE")).setValue(QStringLiteral("TL"));
        a.post();
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = 2;
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        liste::secimler() = {};
        p.reset();
        AktifKullanici.clear();
        restoreHome();
    }
    // Statements run and committed, in order.
    void Calistir(std::initializer_list<const char*> Sql) {
        for (const char* s : Sql) D_Genel->Lumora_DB.execute(QString::fromUtf8(s));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

    int Cevap = mrYes;
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    QStringList mesajlar;
};

} // namespace testdb
