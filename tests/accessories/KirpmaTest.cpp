#include "accessories/ZtImageCrop.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/Modal.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(Kirpma, RatioAndSourceRectangle) {
    EXPECT_DOUBLE_EQ(kirpma::Oran({2000, 1000}, {500, 500}), 0.25);
    EXPECT_DOUBLE_EQ(kirpma::Oran({100, 50}, {500, 500}), 1.0);
    EXPECT_EQ(kirpma::KaynakAlani({10, 20, 50, 25}, 0.25), QRect(40, 80, 200, 100));
}

TEST(Kirpma, FrameDragsAtEachGripAndPastEachBorder) {
    const QSize ekran(400, 300);
    const QRect c(100, 100, 100, 100);
    const struct {
        int grip;
        QPoint p1, nokta;
        QRect sonuc;
    } durumlar[] = {
        {2, {95, 50}, {150, 150}, {100, 100, 55, 100}},    // right edge in
        {2, {95, 50}, {0, 150}, {100, 100, 32, 100}},      // right edge past the left: 32 wide
        {2, {95, 50}, {900, 150}, {100, 100, 300, 100}},   // right edge past the display
        {8, {5, 50}, {-50, 150}, {0, 100, 200, 100}},      // left edge past the border
        {8, {5, 50}, {900, 150}, {168, 100, 32, 100}},     // left edge past the right one
        {4, {50, 5}, {150, -9}, {100, 0, 100, 200}},       // top edge past the border
        {1, {50, 95}, {150, 999}, {100, 100, 100, 200}},   // bottom edge past the display
        {12, {5, 5}, {-5, -5}, {0, 0, 200, 200}},          // top-left corner
        {3, {95, 95}, {500, 500}, {100, 100, 300, 200}},   // bottom-right corner
        {0, {50, 50}, {160, 170}, {110, 120, 100, 100}},   // the body moves
        {0, {50, 50}, {-100, 170}, {0, 120, 100, 100}},    // the body past the left border
        {0, {50, 50}, {160, 999}, {110, 200, 100, 100}},   // the body past the bottom
        {0, {50, 50}, {999, -99}, {300, 0, 100, 100}},     // the body past the right and top
    };
    for (const auto& d : durumlar) {
        const QPoint p2(c.width() - d.p1.x(), c.height() - d.p1.y());
        EXPECT_EQ(kirpma::Surukle(c, d.grip, d.p1, p2, d.nokta, ekran), d.sonuc) << d.grip << " " << d.nokta.x();
    }
    EXPECT_EQ(kirpma::GripBul(c, {101, 101}), 12);
    EXPECT_EQ(kirpma::GripBul(c, {150, 195}), 1);
    EXPECT_EQ(kirpma::GripBul(c, {150, 150}), 0);
    EXPECT_EQ(kirpma::GripAlani(c, 2), QRect(188, 144, 12, 12));
}

class KirpmaFormu : public testdb::GenelDbTest {
protected:
    QString resim(const QString& ad, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        for (int x = 0; x < w / 2; ++x) img.setPixel(x, 0, qRgb(255, 0, 0));  // a red mark top-left
        const QString p = dir.filePath(ad);
        img.save(p);
        return p;
    }
    // Runs the dialog on the file; adim acts on it, then "Tamam".
    QString calistir(const QString& f, std::function<void(TK_ImageCropFormF&)> adim, bool tamam = true) {
        testmodal::whenOpen<TK_ImageCropFormF>([adim, tamam](TK_ImageCropFormF* d) {
            d->Panel->setFixedSize(500, 500);
            d->ActiveImageSettingSet();
            adim(*d);
            QTest::mouseClick(d->findChild<QPushButton*>(tamam ? "BtnTamam" : "BtnIptal"), Qt::LeftButton);
            if (d->isVisible()) d->reject();
        });
        return TZtImageCrop::Execute(genel, f);
    }
    static QByteArray oku(const QString& f) {
        QFile x(f);
        x.open(QIODevice::ReadOnly);
        return x.readAll();
    }
};

TEST_F(KirpmaFormu, DisplayCutAndFormats) {
    const QString png = resim("buyuk.png", 2000, 1000);
    QString sonuc = calistir(png, [](TK_ImageCropFormF& d) {
        EXPECT_DOUBLE_EQ(d.Oran(), 0.25);
        EXPECT_EQ(d.Ekran->size(), QSize(500, 250));
        // the right grip dragged 100 display pixels to the left with the mouse
        const QPoint grip = d.Cerceve->GetGripConnectPoint(2);
        QTest::mousePress(d.Cerceve, Qt::LeftButton, {}, d.Cerceve->mapFromParent(grip));
        QTest::mouseMove(d.Cerceve, d.Cerceve->mapFromParent(grip - QPoint(100, 0)));
        QTest::mouseRelease(d.Cerceve, Qt::LeftButton, {}, d.Cerceve->mapFromParent(grip - QPoint(100, 0)));
    });
    ASSERT_NE(sonuc, png);
    QImageReader r(sonuc);
    EXPECT_EQ(r.format(), "png") << "a cut PNG stays a PNG";
    EXPECT_EQ(r.size(), QSize(1600, 1000));
    // "İptal" keeps the source file; another type passes unchanged
    EXPECT_EQ(calistir(png, [](TK_ImageCropFormF&) {}, false), png);
    EXPECT_EQ(TZtImageCrop::Execute(genel, dir.filePath("a.gif")), dir.filePath("a.gif"));
    const QString jpg = resim("k.jpg", 40, 20);
    sonuc = calistir(jpg, [](TK_ImageCropFormF& d) { d.Cerceve->setGeometry(0, 0, 20, 10); });
    EXPECT_EQ(QImageReader(sonuc).format(), "jpeg");
    EXPECT_EQ(QImage(sonuc).size(), QSize(20, 10));
}

TEST_F(KirpmaFormu, RotationRoundTrips) {
    const QString png = resim("r.png", 40, 20);
    QString sonuc = calistir(png, [](TK_ImageCropFormF& d) {
        d.SagaDondur();
        d.SagaDondur();
        d.SolaDondur();
        d.SolaDondur();
    });
    EXPECT_EQ(oku(sonuc), oku(png)) << "no net turn: a copy of the source";
    sonuc = calistir(png, [](TK_ImageCropFormF& d) { QTest::mouseClick(d.findChild<QPushButton*>("BtnSagaDondur"), Qt::LeftButton); });
    const QImage donuk(sonuc);
    EXPECT_EQ(QImageReader(sonuc).format(), "png");
    ASSERT_EQ(donuk.size(), QSize(20, 40));
    EXPECT_EQ(QColor(donuk.pixel(19, 0)), QColor(255, 0, 0)) << "turned clockwise: the top-left mark goes top-right";
}

} // namespace
