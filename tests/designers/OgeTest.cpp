// The design item, the bands, the ruler and the margin markers under the mouse.
#include "Tasarimci.h"

#include "designers/Olcu.h"
#include "designers/ShapeSizeable.h"
#include "designers/YORLRuler.h"

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

using tasarimtest::Tasarimci;

// Each row gets its own designer and a new item, so no drag starts from the result of another.
TEST(TasarimOgesi, DragsMoveOrResizeByTheZonePressed) {
    struct Durum {
        const char* ad;
        QPoint bas;  // press point from the item's bottom-right corner when negative
        QPoint fark;
        // The QRect only holds four numbers: width() and height() return what was passed in, -80
        // included.
        QRect beklenen;  // change of x, y, width, height
    };
    // The item is 100 x 17 with a minimum of 20 x 10.
    const Durum durumlar[] = {
        {"within 5 px", {50, 8}, {5, -5}, {0, 0, 0, 0}},
        {"hand moves", {50, 8}, {20, 30}, {20, 30, 0, 0}},
        {"bottom rows", {50, -2}, {7, 15}, {0, 0, 0, 15}},
        {"right columns", {-2, 8}, {25, 9}, {0, 0, 25, 0}},
        {"corner follows the pointer", {-2, -2}, {10, 12}, {0, 0, 8, 10}},
        {"minimum height", {50, -2}, {0, -60}, {0, 0, 0, -7}},
        {"minimum width", {-2, 8}, {-150, 0}, {0, 0, -80, 0}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Tasarimci t;
        tasarim::TFaturaText* o = t.Yap(false, {100, 200});
        ASSERT_NE(o, nullptr);
        const QRect once = o->geometry();
        ASSERT_EQ(once.size(), QSize(100, 17));
        // A negative coordinate counts from the far edge: -2 on a width of 100 gives 98. In the
        // corner row the pointer goes from (98, 15) to (108, 27) and the item becomes 108 x 27, a
        // growth of 8 and 10.
        const QPoint bas(d.bas.x() < 0 ? o->width() + d.bas.x() : d.bas.x(),
                         d.bas.y() < 0 ? o->height() + d.bas.y() : d.bas.y());
        Tasarimci::Surukle(o, bas, d.fark);
        const QRect g = o->geometry();
        EXPECT_EQ(g.x() - once.x(), d.beklenen.x());
        EXPECT_EQ(g.y() - once.y(), d.beklenen.y());
        EXPECT_EQ(g.width() - once.width(), d.beklenen.width());
        EXPECT_EQ(g.height() - once.height(), d.beklenen.height());
        EXPECT_EQ(t.L(12), tasarim::MmMetni(g.x()));
        EXPECT_EQ(t.L(17), tasarim::MmMetni(g.height()));
    }
}

TEST(TasarimOgesi, RightPressSelectsWithoutMovingOrRaising) {
    Tasarimci t;
    tasarim::TFaturaText* a = t.Yap(false, {100, 200});
    tasarim::TFaturaText* b = t.Yap(false, {120, 205});  // made later: on top of a
    // A click on the empty page clears the selection, so that a's selection further down can only
    // come from the right press.
    t.Tikla(t.Sayfa(), {600, 900});
    ASSERT_FALSE(a->Secili());
    const QPoint once = a->pos();
    // The target is kept in screen coordinates: if a did move, its own coordinates would move with
    // it.
    const QPoint g0 = a->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(a, Qt::RightButton, {}, {5, 5});
    QTest::mouseMove(a, a->mapFromGlobal(g0 + QPoint(40, 40)));
    QTest::mouseRelease(a, Qt::RightButton, {}, a->mapFromGlobal(g0 + QPoint(40, 40)));
    t.R()->PopupMenu1->close();
    EXPECT_EQ(a->pos(), once);
    EXPECT_TRUE(a->Secili());
    EXPECT_FALSE(b->Secili());
    // Qt keeps children() in stacking order and raise() moves a widget to the end, so a standing
    // before b means that a still lies under b.
    const QObjectList& k = a->parentWidget()->children();
    EXPECT_LT(k.indexOf(a), k.indexOf(b));
    EXPECT_EQ(t.R()->Konu, 8);
}

TEST(RaporBantlari, SummaryAloneGivesAContainerOf56) {
    Tasarimci t;
    tasarim::TZTBands* z = t.R()->ZTBands1;
    EXPECT_FALSE(z->isVisible());
    t.BantAc(6);
    EXPECT_TRUE(z->isVisible());
    // The summary band opens at 50 pixels and the six hidden bands still count 1 pixel each: 50 +
    // 6 = 56.
    EXPECT_EQ(z->height(), 56);
    EXPECT_EQ(t.L(6), QStringLiteral("Var"));
    t.BantAc(6, false);
    EXPECT_FALSE(z->isVisible());
    // a band click while every band is hidden does nothing
    t.R()->Konu = 0;
    // Tag carries the number of the band pressed. It is set by hand and the handler called
    // directly because a hidden container receives no mouse click.
    z->Tag = 6;
    t.R()->ZTBands1BandClick();
    EXPECT_EQ(t.R()->Konu, 0);
}

TEST(RaporBantlari, EdgeDragStopsAtSevenAndOnePixelBandsDoNotResize) {
    Tasarimci t;
    t.BantAc(4);
    tasarim::TZTBands* z = t.R()->ZTBands1;
    tasarim::TBandPanel* detay = z->Band(4);
    tasarim::TBandPanel* baslik = z->Band(1);
    ASSERT_EQ(baslik->height(), 1);
    QTest::mouseMove(baslik, {50, 0});
    EXPECT_NE(baslik->cursor().shape(), Qt::SizeVerCursor);
    QTest::mouseMove(detay, {50, 48});
    EXPECT_EQ(detay->cursor().shape(), Qt::SizeVerCursor);
    Tasarimci::Surukle(detay, {50, 48}, {0, 30});
    EXPECT_EQ(detay->Yukseklik(), 80);
    EXPECT_EQ(z->height(), 86);
    EXPECT_EQ(t.R()->Konu, 4);
    EXPECT_EQ(t.L(17), tasarim::MmMetni(80));
    // The edge is now at 80, so the press is at 78. The drag asks for 80 - 200 = -120 and the
    // height stops at 7.
    Tasarimci::Surukle(detay, {50, 78}, {0, -200});
    EXPECT_EQ(detay->Yukseklik(), 7);
    EXPECT_EQ(t.L(17), tasarim::MmMetni(7));
    // a right press makes the band the subject as well
    t.Tikla(t.Sayfa(), {700, 1100});
    EXPECT_EQ(t.R()->Konu, 0);
    t.Tikla(detay, {30, 3}, {}, Qt::RightButton);
    EXPECT_EQ(z->Tag, 4);
    EXPECT_EQ(t.R()->Konu, 4);
    EXPECT_TRUE(t.I()->SatirGorunur(17));
    EXPECT_FALSE(t.I()->SatirGorunur(1));
}

namespace {
// The columns of the ruler's marks (short, long) read from its painting.
std::pair<QList<int>, QList<int>> isaretler(tasarim::TYORLRuler* r, int kadar) {
    const QImage im = r->grab().toImage();
    const int H = im.height();
    auto kara = [&](int x, int y) {
        const QRgb c = im.pixel(x, y);
        return qAlpha(c) > 128 && qGray(c) < 128;
    };
    QList<int> kisa, uzun;
    for (int x = 0; x < kadar; ++x) {
        bool m = true;
        // A mark must be dark in the four rows H - 5 to H - 2; the bottom row is not looked at. A
        // long mark also reaches row H - 9.
        for (int y = H - 5; y < H - 1; ++y) m = m && kara(x, y);
        if (!m) continue;
        (kara(x, H - 9) ? uzun : kisa) << x;
    }
    return {kisa, uzun};
}
} // namespace

TEST(Cetvel, MarksStandWhereTheFactorRoundsThem) {
    Tasarimci t;
    tasarim::TYORLRuler* r = t.R()->YORLRuler2;
    EXPECT_DOUBLE_EQ(r->Faktor(), dizayn::PikselMm);
    r->setStatrtMM(0);
    auto [kisa, uzun] = isaretler(r, 120);
    EXPECT_EQ(kisa + uzun, QList<int>({19, 57, 95}) + QList<int>({0, 38, 76, 113}));
    EXPECT_EQ(uzun, QList<int>({0, 38, 76, 113}));
    // Marks stand every 5 mm, long ones every 10. At 96 / 25.4 = 3.7795 pixels per mm the 25 mm
    // mark falls at 94.49 and rounds to 94, while the default factor puts it at 95; the other
    // marks below 120 agree.
    r->setFaktor(96 / 25.4);
    std::tie(kisa, uzun) = isaretler(r, 120);
    EXPECT_EQ(kisa, QList<int>({19, 57, 94}));
    EXPECT_EQ(uzun, QList<int>({0, 38, 76, 113}));
}

TEST(KenarBoslugu, LeftMarkerDraggedTo36GivesTheMarginInTheLocale) {
    for (const QLocale& dil : {QLocale::c(), QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        SCOPED_TRACE(dil.name().toStdString());
        // A default constructed QLocale copies the current default. It is put back once the inner
        // block has destroyed the designer.
        const QLocale eski;
        QLocale::setDefault(dil);
        {
            Tasarimci t;
            tasarim::TFaturaText* o = t.Yap(false, {200, 300});
            ASSERT_EQ(t.R()->Konu, 8);
            tasarim::TShapeSizeable* m = t.R()->ShapeSizeable2;
            // The marker starts at 36, the default margin of 38 less 2, so it is first dragged
            // away; otherwise the 36 checked below would hold without any move.
            Tasarimci::Surukle(m, {1, 400}, {60, 0});
            EXPECT_EQ(t.R()->Konu, 0);
            EXPECT_FALSE(o->Secili());
            EXPECT_GT(m->x(), 80);
            const QPoint hedef = t.Sayfa()->mapToGlobal(QPoint(36, 400));
            Tasarimci::Surukle(m, {1, 400}, hedef - m->mapToGlobal(QPoint(1, 400)));
            EXPECT_EQ(m->x(), 36);
            // Margin and marker differ by 2 pixels: 36 + 2 = 38, which at about 3.78 pixels per mm
            // is 10.05 and shows as 10.1.
            EXPECT_EQ(t.R()->Sayfa.SolBosluk, 38);
            EXPECT_EQ(t.L(12), dil.language() == QLocale::Turkish ? QStringLiteral("10,1") : QStringLiteral("10.1"));
            EXPECT_EQ(t.R()->ZTBands1->x(), 39);
            // the right marker is held 5 pixels inside the page
            tasarim::TShapeSizeable* sag = t.R()->ShapeSizeable4;
            Tasarimci::Surukle(sag, {1, 400}, {500, 0});
            EXPECT_EQ(sag->x(), 794 - 5);
            EXPECT_EQ(t.R()->Sayfa.SagBosluk, 794 - 789 - 2);
        }
        QLocale::setDefault(eski);
    }
}
