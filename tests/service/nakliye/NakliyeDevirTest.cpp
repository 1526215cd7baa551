// The transport tables in a new working year: groups, lines, points and
// drivers go over, slips, trips and bulk documents stay behind, and the slip
// number counter starts again.
#include "tests/company/DevirFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using devirfx::U;

class NakliyeDevir : public devirfx::DevirTest {};

TEST_F(NakliyeDevir, DefinitionsGoOverAndTheSlipCounterStartsAgain) {
    for (const char* s : {"INSERT INTO NAK_GRUP (BLNGKODU, GRUP_ADI) VALUES (1, 'Yurtiçi')",
                          "INSERT INTO NAK_HAT (BLNK_HTKODU, HAT) VALUES (1, 'Ege')",
                          "INSERT INTO NAK_NOKTA (BLNK_NKKODU, BLNK_HTKODU, NOKTA) VALUES (1, 1, 'İzmir')",
                          "INSERT INTO NAK_SOFOR (BLNK_SFKODU, ADI, SOYADI, PLAKA) VALUES (1, 'Veli', 'Yıldız', '35 AB 12')",
                          "INSERT INTO NAKLIYE (BLNKKODU, FIS_NO, TARIHI) VALUES (1, 'TF00007', '2025-06-01')",
                          "INSERT INTO NAK_HR (BLNK_HRKODU, BLNKKODU, CINSI) VALUES (1, 1, 'Kitap')",
                          "INSERT INTO NAK_SEVK (BLNK_SVKODU, BLNK_SFKODU, SEVK_NO) VALUES (1, 1, 'S-1')",
                          "INSERT INTO NAK_HARCAMA (BLHARKODU, BLNK_SVKODU, TUTAR) VALUES (1, 1, 50)",
                          "INSERT INTO NAK_TOPLUTASIMA (BLKODU, IRSALIYE_NO) VALUES (1, 'T-1')",
                          "SET GENERATOR NAK_NO_GEN TO 7"})
        calistir(U(s));
    ayar("NKNO", 8.0);
    auto f = std::make_unique<TK_CalismaYilDvF>(*s);
    f->show();
    f->Edit1->setText(QStringLiteral("2026"));
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d != f.get()) d->accept();
    });
    t.start();
    QTest::mouseClick(f->IQGrap1, Qt::LeftButton);
    t.stop();
    ASSERT_EQ(mesajlar.filter(U("Çalışma yılı oluşturuldu...")).size(), 1) << mesajlar.join('\n').toStdString();
    auto y = yeni();
    for (const char* k : {"NAK_GRUP", "NAK_HAT", "NAK_NOKTA", "NAK_SOFOR"}) EXPECT_EQ(y->sayi(k), 1) << k;
    for (const char* b : {"NAKLIYE", "NAK_HR", "NAK_SEVK", "NAK_HARCAMA", "NAK_TOPLUTASIMA"}) EXPECT_EQ(y->sayi(b), 0) << b;
    EXPECT_EQ((*y)(QStringLiteral("SELECT NOKTA FROM NAK_NOKTA WHERE BLNK_HTKODU=1")).toString(), U("İzmir"));
    EXPECT_EQ((*y)(QStringLiteral("SELECT GEN_ID(NAK_NO_GEN, 0) FROM RDB$DATABASE")).toInt(), 0);
    EXPECT_EQ((*y)(QStringLiteral("SELECT NKNO FROM AYAR")).toInt(), 1);
    // the source year keeps its slips and its counter
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NAKLIYE")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(NAK_NO_GEN, 0) FROM RDB$DATABASE")).toInt(), 7);
}

} // namespace
