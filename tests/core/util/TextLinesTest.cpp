#include "core/util/TextLines.h"
#include "tests/support/DosyaSiniri.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QByteArray oku(const QString& Dosya) {
    QFile f(Dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// A write that fails midway (past the process's file-size limit, as on a
// full disk) raises and leaves the old file as it was, in every encoding.
TEST(TextLines, AWriteThatFailsMidwayRaisesAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("ayar.ini"));
    const QStringList yeni{QStringLiteral("[Bölüm]"), QStringLiteral("ANAHTAR=uzunca bir değer, sınırı aşan"),
                           QStringLiteral("İKİNCİ=satır")};
    const struct {
        const char* ne;
        std::function<void()> yaz;
        QByteArray beklenen;
    } durumlar[] = {
        {"UTF-8", [&] { textlines::write(dosya, yeni); }, yeni.join("\r\n").toUtf8() + "\r\n"},
        {"UTF-8 with a byte-order mark", [&] { textlines::write(dosya, yeni, true); },
         "\xEF\xBB\xBF" + yeni.join("\r\n").toUtf8() + "\r\n"},
        {"Windows-1254", [&] { textlines::writeAnsi(dosya, yeni); },
         "[B\xF6l\xFCm]\r\nANAHTAR=uzunca bir de\xF0" "er, s\xFDn\xFDr\xFD a\xFE" "an\r\n\xDDK\xDDNC\xDD=sat\xFDr\r\n"},
    };
    const QByteArray eski("ESKI=1\r\n");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(eski);
        f.close();
        {
            const DosyaSiniri sinir(16);
            EXPECT_THROW(d.yaz(), std::runtime_error);
        }
        EXPECT_EQ(oku(dosya), eski);
        d.yaz();
        EXPECT_EQ(oku(dosya), d.beklenen);
    }
}

} // namespace
