// Selection, group moves, the tool modes and the item commands on the design
// surface, with the mouse and the keys; undo and redo of each change.
#include "Tasarimci.h"

#include "designers/Olcu.h"
#include "reporting/engine/RaporKaydi.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tasarim::TFaturaText;
using tasarimtest::Tasarimci;

namespace {
// Keeps the order of the list, so one comparison checks names, count and order together.
QStringList adlar(const QList<TFaturaText*>& l) {
    QStringList s;
    for (auto* o : l) s << o->Caption();
    return s;
}
// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Three items are selected by a click and two Shift clicks, then dragged by one of them. The
// fourth stays unselected and shows that a group move leaves other items where they are.
TEST(TasarimYuzeyi, GroupDragKeepsEveryOffset) {
    Tasarimci t;
    TFaturaText* a = t.Yap(false, {100, 100});
    TFaturaText* b = t.Yap(true, {300, 160});
    TFaturaText* c = t.Yap(false, {150, 400});
    TFaturaText* d = t.Yap(false, {500, 500});
    Tasarimci::Tikla(a, {40, 5});
    Tasarimci::Tikla(b, {40, 5}, Qt::ShiftModifier);
    Tasarimci::Tikla(c, {40, 5}, Qt::ShiftModifier);
    ASSERT_TRUE(a->Secili() && b->Secili() && c->Secili());
    EXPECT_FALSE(d->Secili());
    EXPECT_EQ(t.R()->Konu, 9);  // text and data items together
    // Row 24 holds a text item's wording, rows 18 and 19 a data item's table and field. None of
    // them fits a mixed selection, so they are hidden, while the rows listed next stay visible.
    for (int r : {24, 18, 19}) EXPECT_FALSE(t.I()->SatirGorunur(r)) << r;
    for (int r : {8, 12, 16, 20, 25, 26}) EXPECT_TRUE(t.I()->SatirGorunur(r)) << r;
    // The drag starts without Shift on an item that is already selected, and the group stays
    // together. Each member moves by the same (33, 47): a goes from (100, 100) to (133, 147).
    Tasarimci::Surukle(b, {40, 5}, {33, 47});
    EXPECT_EQ(a->pos(), QPoint(133, 147));
    EXPECT_EQ(b->pos(), QPoint(333, 207));
    EXPECT_EQ(c->pos(), QPoint(183, 447));
    EXPECT_EQ(d->pos(), QPoint(500, 500));
    // an unselected item clicked without Shift is selected alone
    Tasarimci::Tikla(d, {40, 5});
    EXPECT_TRUE(d->Secili());
    EXPECT_FALSE(a->Secili() || b->Secili() || c->Secili());
    // With a single text item as the subject Konu is 8, against 9 for the mixed group above.
    EXPECT_EQ(t.R()->Konu, 8);
    EXPECT_EQ(t.I()->ComboBox1->currentText(), d->Caption());
    // Shift on the only selected item: nothing selected, the page is the subject
    Tasarimci::Tikla(d, {40, 5}, Qt::ShiftModifier);
    EXPECT_FALSE(d->Secili());
    EXPECT_EQ(t.R()->Konu, 0);
    EXPECT_TRUE(t.I()->SatirGorunur(1));
    EXPECT_FALSE(t.I()->ComboBox1->isEnabled());
}

// Follows the tools through one session: making items, how they are numbered, deleting them and
// making one in a band. The steps build on each other, so the item counts and the numbers in the
// captions depend on their order.
TEST(TasarimYuzeyi, ToolModesAndNames) {
    Tasarimci t;
    t.w->MetinButon->trigger();
    Tasarimci::Tikla(t.Sayfa(), {80, 90});
    ASSERT_EQ(t.Ogeler().size(), 1);
    TFaturaText* m = t.Ogeler()[0];
    EXPECT_EQ(m->Caption(), QStringLiteral("Metin-1"));
    EXPECT_EQ(m->pos(), QPoint(80, 90));
    EXPECT_TRUE(m->Secili());
    EXPECT_EQ(t.R()->Konu, 8);
    // Making an item switches the tool back to selection. That is why the next click on the empty
    // page adds nothing and only drops the selection.
    EXPECT_TRUE(t.w->SecButon->isChecked());
    EXPECT_EQ(t.L(24), QStringLiteral("Metin-1"));
    Tasarimci::Tikla(t.Sayfa(), {400, 90});
    EXPECT_EQ(t.Ogeler().size(), 1);
    EXPECT_EQ(t.R()->Konu, 0);

    TFaturaText* v = t.Yap(true, {80, 200});
    EXPECT_EQ(v->Caption(), QStringLiteral("Veri Alanı-1"));
    EXPECT_EQ(t.R()->Konu, 9);
    EXPECT_TRUE(t.I()->SatirGorunur(19));
    EXPECT_FALSE(t.I()->SatirGorunur(26));  // made on the page
    // in mode "Metin" a press on an item selects it and the mode stays
    t.w->MetinButon->trigger();
    Tasarimci::Tikla(m, {40, 5});
    EXPECT_TRUE(m->Secili());
    EXPECT_TRUE(t.w->MetinButon->isChecked());
    // The press fell on an existing item, so no third one was made although the text tool was
    // active.
    EXPECT_EQ(t.Ogeler().size(), 2);
    // The tool stayed on text after that press, so selection is set again by hand.
    t.w->SecButon->trigger();

    TFaturaText* m2 = t.Yap(false, {80, 300});
    EXPECT_EQ(m2->Caption(), QStringLiteral("Metin-2"));
    Tasarimci::Tikla(m, {40, 5});
    QTest::keyClick(m, Qt::Key_Delete);
    EXPECT_EQ(adlar(t.Ogeler()), QStringList({QStringLiteral("Veri Alanı-1"), QStringLiteral("Metin-2")}));
    // A deleted item also has to leave the inspector's list, or the list would offer an item that
    // is gone.
    EXPECT_EQ(t.I()->ComboBox1->findText(QStringLiteral("Metin-1")), -1);
    EXPECT_EQ(t.R()->Konu, 0);
    // "Metin-2" still exists, yet the new item gets number 1: a number freed by a deletion is
    // given out again.
    EXPECT_EQ(t.Yap(false, {80, 400})->Caption(), QStringLiteral("Metin-1"));

    // Delete with nothing selected only makes the page the subject
    Tasarimci::Tikla(t.Sayfa(), {600, 900});
    // Konu is set to 8 by hand while nothing is selected. Without that it would be 0 already, and
    // the key's effect on it could not be seen.
    t.R()->Konu = 8;
    t.Sayfa()->setFocus();
    QTest::keyClick(t.Sayfa(), Qt::Key_Delete);
    EXPECT_EQ(t.Ogeler().size(), 3);
    EXPECT_EQ(t.R()->Konu, 0);

    // an item made in a band has it as parent and shows the alignment row
    t.BantAc(4);
    TFaturaText* b = t.Yap(false, {10, 10}, 4);
    EXPECT_EQ(b->parentWidget(), t.R()->ZTBands1->Band(4));
    // The position counts from the band's corner, not from the page's.
    EXPECT_EQ(b->pos(), QPoint(10, 10));
    EXPECT_TRUE(t.I()->SatirGorunur(26));
    // Band 4 gives owner code 5, the number a saved item record carries to name its band.
    EXPECT_EQ(t.R()->SahipKodu(b), 5);
}

// Copies a text item and a data item together, pastes twice, then tries two special sources: a
// data item without a field and one that is deleted between copy and paste.
TEST(TasarimYuzeyi, CopyAndPaste) {
    Tasarimci t;
    TFaturaText* a = t.Yap(false, {100, 100});
    TFaturaText* v = t.Yap(true, {300, 100});
    // Info names the field, and the name of a pasted data item is made from it: "ADI-Adı" becomes
    // "ADI-Adı_2".
    v->Info = QStringLiteral("ADI-Adı");
    v->setCaption(QStringLiteral("ADI-Adı-1"));
    v->LeftLine = true;
    v->CizgiGenisligi = 3;
    TFaturaText* bos = t.Yap(true, {500, 100});
    Tasarimci::Tikla(a, {40, 5});
    Tasarimci::Tikla(v, {40, 5}, Qt::ShiftModifier);
    QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_V, Qt::ControlModifier);
    const QList<TFaturaText*> l = t.Ogeler();
    // Three items plus two pastes of two copies each make seven.
    ASSERT_EQ(l.size(), 7);
    // the buffer holds the selection last first; copies lie 10 pixels off their sources
    EXPECT_EQ(adlar(l.mid(3)), QStringList({QStringLiteral("ADI-Adı_2"), QStringLiteral("Metin-1"),
                                            QStringLiteral("ADI-Adı_2"), QStringLiteral("Metin-1")}));
    EXPECT_EQ(l[3]->pos(), QPoint(310, 110));
    EXPECT_EQ(l[4]->pos(), QPoint(110, 110));
    // The offset counts from the source and not from the last copy, so the second paste lies
    // exactly on the first. The names repeat in the same way, as the list above shows.
    EXPECT_EQ(l[5]->pos(), l[3]->pos());
    EXPECT_EQ(l[6]->pos(), l[4]->pos());
    EXPECT_TRUE(l[3]->LeftLine);
    EXPECT_EQ(l[3]->CizgiGenisligi, 3);
    EXPECT_EQ(l[3]->minimumSize(), QSize(5, 5));
    // After a paste the newest copies are the selection; the sources and the earlier copies are
    // dropped from it.
    EXPECT_TRUE(l[5]->Secili() && l[6]->Secili());
    EXPECT_FALSE(l[3]->Secili() || a->Secili());
    // Copies with equal captions still get an entry each, so the list has as many entries as there
    // are items.
    EXPECT_EQ(t.I()->ComboBox1->count(), 7);

    // a data item without a field, and a source deleted after the copy
    Tasarimci::Tikla(bos, {40, 5});
    QTest::keyClick(bos, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(bos, Qt::Key_V, Qt::ControlModifier);
    // With no field to name it, the copy falls back on the general caption and takes the same "_2"
    // ending.
    EXPECT_EQ(t.Ogeler().last()->Caption(), QStringLiteral("Veri Alanı_2"));
    Tasarimci::Tikla(bos, {40, 5});
    QTest::keyClick(bos, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(bos, Qt::Key_Delete);
    // Counted after the deletion, so a difference could come from the paste alone. The key goes to
    // the page because the item that had the focus no longer exists.
    const qsizetype kalan = t.Ogeler().size();
    t.Sayfa()->setFocus();
    QTest::keyClick(t.Sayfa(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.Ogeler().size(), kalan);
}

// Two of three items are selected, and the key is sent to b. Both have to change by the same
// amount while c keeps its geometry.
TEST(TasarimYuzeyi, ArrowKeys) {
    struct Durum {
        int tus;
        Qt::KeyboardModifiers m;
        // Four differences packed into a rectangle, not a place on the page; negative values mean
        // left, up or smaller.
        QRect fark;  // x, y, width, height
    };
    // Shift with Ctrl moves by 5 pixels, a plain arrow or Ctrl alone by 1, and Shift alone changes
    // the size by 1.
    const Durum durumlar[] = {
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, {5, 0, 0, 0}},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, {0, -5, 0, 0}},
        {Qt::Key_Left, Qt::NoModifier, {-1, 0, 0, 0}},
        {Qt::Key_Down, Qt::ControlModifier, {0, 1, 0, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, {0, 0, 1, 0}},
        {Qt::Key_Up, Qt::ShiftModifier, {0, 0, 0, -1}},
    };
    Tasarimci t;
    TFaturaText* a = t.Yap(false, {100, 100});
    TFaturaText* b = t.Yap(false, {300, 200});
    TFaturaText* c = t.Yap(false, {300, 400});
    Tasarimci::Tikla(a, {40, 5});
    Tasarimci::Tikla(b, {40, 5}, Qt::ShiftModifier);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tus);
        // The changes add up from case to case, so each one is measured against the geometry taken
        // just before its key.
        const QRect ga = a->geometry(), gb = b->geometry(), gc = c->geometry();
        QTest::keyClick(b, Qt::Key(d.tus), d.m);
        for (auto [o, g] : {std::pair{a, ga}, std::pair{b, gb}}) {
            EXPECT_EQ(o->x() - g.x(), d.fark.x());
            EXPECT_EQ(o->y() - g.y(), d.fark.y());
            EXPECT_EQ(o->width() - g.width(), d.fark.width());
            EXPECT_EQ(o->height() - g.height(), d.fark.height());
        }
        EXPECT_EQ(c->geometry(), gc);
        // The inspector's row 12 has to follow b's left edge after each key, including the keys
        // that change only the size.
        EXPECT_EQ(t.L(12), tasarim::MmMetni(b->x()));
    }
    // while the page is the subject the keys move nothing
    Tasarimci::Tikla(t.Sayfa(), {700, 1000});
    a->setColor(tasarim::Lime);
    const QRect ga = a->geometry();
    QTest::keyClick(t.Sayfa(), Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(a->geometry(), ga);
}

TEST(TasarimYuzeyi, SendToBack) {
    Tasarimci t;
    TFaturaText* a = t.Yap(false, {100, 100});
    TFaturaText* b = t.Yap(false, {110, 105});
    // Qt keeps sibling widgets in stacking order, the topmost last. The list is held by reference,
    // so the same name shows the new order after the command.
    const QObjectList& k = t.Sayfa()->children();
    ASSERT_GT(k.indexOf(b), k.indexOf(a));
    Tasarimci::Tikla(b, {40, 5}, {}, Qt::RightButton);
    // The menu request is sent as an event of its own, at the point of the right click, and the
    // click before it makes b the item concerned.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(40, 5), b->mapToGlobal(QPoint(40, 5)));
    QApplication::sendEvent(b, &e);
    ASSERT_TRUE(t.R()->PopupMenu1->isVisible());
    t.R()->neGetir1->trigger();
    t.R()->PopupMenu1->close();
    EXPECT_LT(k.indexOf(b), k.indexOf(a));
}

// Designs are compared by the bytes of their saved files, so a property that is saved but not
// restored would show up, whatever it is. Undo runs through its action and redo through the keys.
TEST(GeriAl, EachChangeUndoneAndRedoneGivesTheSameFile) {
    QTemporaryDir dir;
    Tasarimci t;
    t.BantAc(4);
    TFaturaText* a = t.Yap(false, {100, 100});
    t.Yap(true, {20, 10}, 4);
    const QString yol = dir.filePath(QStringLiteral("g.lrd"));
    // Each save goes to a name of its own. Saves also happen between undo and redo, so saving must
    // neither add an undo step nor drop the steps waiting for redo.
    auto kaydet = [&](const QString& ad) {
        t.Dosyalar << dir.filePath(ad);
        t.w->FarkliKaydet->trigger();
        return icerik(dir.filePath(ad));
    };
    struct Adim {
        const char* ad;
        std::function<void()> yap;
    };
    // Each step starts from the state the redo before it left, so their order counts: "delete"
    // needs the second item, and "paste" then works on the one that remains. The items are looked
    // up when a step runs, because undo and redo may have put other objects in the list.
    const Adim adimlar[] = {
        {"drag", [&] { Tasarimci::Surukle(t.Ogeler()[0], {40, 5}, {50, 60}); }},
        {"resize", [&] { Tasarimci::Surukle(t.Ogeler()[0], {t.Ogeler()[0]->width() - 2, 5}, {40, 0}); }},
        {"band edge", [&] { Tasarimci::Surukle(t.R()->ZTBands1->Band(4), {60, 48}, {0, 20}); }},
        {"delete", [&] {
             Tasarimci::Tikla(t.Ogeler()[1], {40, 5});
             QTest::keyClick(t.Ogeler()[1], Qt::Key_Delete);
         }},
        {"paste", [&] {
             Tasarimci::Tikla(t.Ogeler()[0], {40, 5});
             QTest::keyClick(t.Ogeler()[0], Qt::Key_C, Qt::ControlModifier);
             QTest::keyClick(t.Ogeler()[0], Qt::Key_V, Qt::ControlModifier);
         }},
    };
    (void)a;
    int n = 0;
    for (const Adim& s : adimlar) {
        SCOPED_TRACE(s.ad);
        const QByteArray once = kaydet(QStringLiteral("once%1.lrd").arg(n));
        s.yap();
        const QByteArray sonra = kaydet(QStringLiteral("sonra%1.lrd").arg(n));
        // A step that changed nothing would make the undo check below meaningless.
        ASSERT_NE(once, sonra);
        t.w->GeriAl->trigger();
        // The file saved last holds the changed design, so after undo the design differs from it
        // and counts as modified.
        EXPECT_TRUE(t.w->Degisti());
        EXPECT_EQ(kaydet(QStringLiteral("geri%1.lrd").arg(n)), once);
        t.Sayfa()->setFocus();
        QTest::keyClick(t.w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(kaydet(QStringLiteral("ileri%1.lrd").arg(n)), sonra);
        ++n;
    }
    (void)yol;
}
