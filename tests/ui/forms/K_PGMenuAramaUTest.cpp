/*
 * Types search texts into the menu search form and checks which menu items it lists and what Enter
 * then runs. The fixture builds a menu bar with matching, handlerless, hidden and numerous items
 * and hands it to the form that TGenelArama keeps. A search passes from the edit to Timer1, whose
 * handler walks the menus and fills the groups of EList; the tests call that handler directly
 * after setting the text. Menu actions record their captions in calisan, while results added by a
 * caller's callback are reported through a callback of their own.
 */
#include "ui/forms/K_PGMenuAramaU.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class MenuAramaTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = TGenelArama::Form();
        // Empty callbacks leave the menu walk as the only source of results until a test registers
        // its own.
        TGenelArama::AramaKisayolOlustur(nullptr, {}, {}, {});
        cari = bar.addMenu(QStringLiteral("&Cari"));
        for (const char* c : {"Cari Kart Arama", "Cari Hareket Girişi", "(Yeni) Kayıt", "Virman Girişi"}) ekle(cari, c);
        ekle(cari, "Handler Yok", false);
        gizli = bar.addMenu(QStringLiteral("Stok"));
        ekle(gizli, "Stok Kart Arama");
        gizli->menuAction()->setVisible(false);
        QMenu* cok = bar.addMenu(QStringLiteral("Kasa"));
        // Fifteen captions share one beginning, enough for a search to run into the result limit.
        for (int i = 0; i < 15; ++i) ekle(cok, QStringLiteral("Kasa Raporu %1").arg(i).toUtf8().constData());
        f->FMainMenu = &bar;
    }
    // The form holds a pointer to bar, a fixture member. TearDown runs before members are
    // destroyed, so the form is let go while the bar still exists.
    void TearDown() override { TGenelArama::FormuBirak(); }
    void ekle(QMenu* m, const char* baslik, bool handler = true) {
        QAction* a = m->addAction(QString::fromUtf8(baslik));
        if (handler) QObject::connect(a, &QAction::triggered, a, [this, a] { calisan << a->text(); });
    }
    // Sets the text, checks that this started the 150 ms delay, then searches at once. The rows of
    // all groups come back as one flat list in display order, without the group headings.
    QStringList ara(const QString& t) {
        f->EditGenelMenuArama->setText(t);
        EXPECT_TRUE(f->Timer1.isActive());
        EXPECT_EQ(f->Timer1.interval(), 150);
        f->Timer1Timer();  // what the timer does, without waiting for it
        QStringList r;
        for (int g = 0; g < f->EList->topLevelItemCount(); ++g)
            for (int i = 0; i < f->EList->topLevelItem(g)->childCount(); ++i)
                r << f->EList->topLevelItem(g)->child(i)->text(0);
        return r;
    }
    TK_PGMenuAramaF* f = nullptr;
    QMenuBar bar;
    QMenu *cari = nullptr, *gizli = nullptr;
    QStringList calisan;
};

TEST_F(MenuAramaTest, PiecesOfThreeLettersAndInitialsFindItems) {
    struct Durum {
        const char* metin;
        QStringList sonuc;
    };
    const QList<Durum> durumlar = {
        {"kart ara", {"Cari Kart Arama - (Cari)"}},           // spaces ignored
        {"ch", {"Cari Hareket Girişi - (Cari)"}},              // initials of two words
        {"ka", {"Cari Kart Arama - (Cari)"}},                  // two letters only as initials
        {"yk", {"(Yeni) Kayıt - (Cari)"}},                     // "(" passes to the next character
        {"qwe", {}},                                          // inside no caption
        {"handler", {}},                                      // no click handler
        {"stok kart", {}},                                    // under a hidden menu
    };
    for (const Durum& d : durumlar) EXPECT_EQ(ara(QString::fromUtf8(d.metin)), d.sonuc) << d.metin;
    // With spaces ignored, all fifteen "Kasa Raporu" captions contain the text, so the size shows
    // where the list is cut off.
    EXPECT_EQ(ara(QStringLiteral("kasa rap")).size(), TK_PGMenuAramaF::EnCokSonuc);
    // no result: the group is gone and nothing is selected
    ara(QStringLiteral("xyz"));
    EXPECT_EQ(f->EList->topLevelItemCount(), 0);
    EXPECT_EQ(f->Secili(), nullptr);
}

TEST_F(MenuAramaTest, EnterRunsTheFirstResultAndCallerGroupsTakeTheirOwnResults) {
    ara(QStringLiteral("virman"));
    f->EditGenelMenuArama->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f->EditGenelMenuArama, &enter);
    // No event loop runs in the test, so events posted to the form are delivered by hand before
    // calisan is read.
    QCoreApplication::sendPostedEvents(f);
    // The action's own caption is recorded, not the row text, which would end in " - (Cari)".
    EXPECT_EQ(calisan, QStringList{QStringLiteral("Virman Girişi")});
    // a caller's group, filled after the menu walk, runs through ItemExecute
    QStringList yurutulen;
    TGenelArama::AramaKisayolOlustur(
        nullptr,
        [](const QString&, TK_PGMenuAramaF* s) {
            s->ItemEkle(QStringLiteral("Müşteri 1"), QStringLiteral("CARI"), QStringLiteral("CARI"), -1, nullptr);
            // "YOK" is not a group in FGrupList, so ItemEkle adds nothing and returns null.
            EXPECT_EQ(s->ItemEkle(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("YOK"), -1, nullptr), nullptr);
        },
        [&](TAramaItem* a) { yurutulen << a->Prefix; }, {});
    // An entry is written as key=heading: ItemEkle names the group by "CARI" and the tree shows
    // "Cariler". It must be in place before the search runs the callback.
    f->FGrupList = {QStringLiteral("CARI=Cariler")};
    f->EditGenelMenuArama->setText(QStringLiteral("müşteri"));
    // With the caller's callbacks and group in place the delay is 350 ms, against 150 ms for the
    // menu alone.
    EXPECT_EQ(f->Timer1.interval(), 350);
    f->Timer1Timer();
    ASSERT_EQ(f->EList->topLevelItemCount(), 1) << "the empty menu group is gone";
    EXPECT_EQ(f->EList->topLevelItem(0)->text(0), QStringLiteral("Cariler"));
    QApplication::sendEvent(f->EditGenelMenuArama, &enter);
    QCoreApplication::sendPostedEvents(f);
    EXPECT_EQ(yurutulen, QStringList{QStringLiteral("CARI")});
}

} // namespace
