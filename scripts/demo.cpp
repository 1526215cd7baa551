// lumora-demo <data folder> <templates folder> [full|empty]: the demo data
// folder with one company and one working year (the current one), when it is
// not there yet; "full" (the default) writes the records of a small
// wholesaler into the year, "empty" leaves it without records. Prints the
// first login's user and password.
#include "company/DemoVeri.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "scripts/DemoKayitlari.h"
#include "shell/settings/AyarIni.h"
#include "shell/settings/AyarVarsayilan.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstdio>
#include <functional>
#include <stdexcept>

int main(int argc, char** argv) {
    // the data modules' rules run as in the program, without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TZtTessaroGenelCmp genel;
    ZtGenel1 = &genel;
    // nothing here asks; a message the rules show goes to the error output
    genel.FOnMessageHook = [](bool& accept, TMesajHookType, const QString& text, int& result) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        accept = true;
        result = mrNo;
    };
    const QStringList args = app.arguments();
    const QString tur = args.value(3, QStringLiteral("full"));
    if (args.size() < 3 || args.size() > 4 || (tur != QLatin1String("full") && tur != QLatin1String("empty"))) {
        std::fprintf(stderr, "usage: lumora-demo <data folder> <templates folder> [full|empty]\n");
        return 2;
    }
    try {
        const QString veri = QDir(args[1]).absolutePath();
        const QDate bugun = QDate::currentDate();
        TDemoSonucu r;
        const bool dolu = tur == QLatin1String("full");
        const auto kayitlar = [&](const QString& YilDosyasi) {
            TDemoSecenekleri s;
            s.Bugun = bugun;
            r = DemoKayitlariYaz(YilDosyasi, s);
        };
        if (DemoVerisiKur(veri, QDir(args[2]).absolutePath(), bugun.year(),
                          dolu ? std::function<void(const QString&)>(kayitlar) : nullptr)) {
            for (const QString& u : r.Uyarilar) std::fprintf(stderr, "%s\n", qPrintable(u));
            if (dolu)
                std::printf("Demo şirket: %d cari, %d stok kartı, %d fatura, %d irsaliye, %d cari hareket, %d çek/senet\n",
                            r.Cari, r.Stok, r.Fatura, r.Irsaliye, r.CariHareket, r.CekSenet);
            std::printf("Demo veri klasörü: %s\n", qPrintable(veri));
        }
        std::printf("İlk giriş: kullanıcı \"%s\", şifre \"%s\" (Yetkili > Ayarlar > Yetkili Şifresini Değiştir)\n",
                    qPrintable(YetkiliKullanici), qPrintable(ayarini::VarsayilanADPSW));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.describe()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
