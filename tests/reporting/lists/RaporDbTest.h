#pragma once
// What the report tests share: a fresh year database with the default
// settings, currencies off, "TL" as the local money, two decimals, and the
// exceptions of the frame recorded; and a table of filter cases run as a
// user runs them (Alt+T, the criterion, F2).
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "tests/support/GenelDbTest.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace testdb {

class RaporDbTest : public GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", "0");
        ayar("PARA_SIMGE", "TL");
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = 2;
        eski = platform::setExceptionHandler([this](std::exception_ptr e) {
            hatalar << QString::fromUtf8(platform::exceptionMessage(e));
        });
    }
    void TearDown() override {
        platform::setExceptionHandler(eski);
        GenelDbTest::TearDown();
    }
    template <class F>
    void goster(F& f) {
        f.show();
        QApplication::setActiveWindow(&f);
    }
    // One filter case: its name, what the user sets, what the list then holds.
    struct FiltreDurumu {
        const char* Ad;
        std::function<void()> Ayarla;
        const char* Beklenen;
    };
    // Each case from cleared filters; Liste tells what the list holds.
    void filtreDurumlari(TListeFormF& f, std::initializer_list<FiltreDurumu> Durumlar,
                         const std::function<QString()>& Liste) {
        for (const FiltreDurumu& d : Durumlar) {
            SCOPED_TRACE(d.Ad);
            QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
            d.Ayarla();
            QTest::keyClick(&f, Qt::Key_F2);
            ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
            EXPECT_EQ(Liste(), QLatin1String(d.Beklenen));
        }
    }

    platform::ExceptionHandler eski;
    QStringList hatalar;
};

} // namespace testdb
