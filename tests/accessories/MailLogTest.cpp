// The sent-mail log opened from its menu item: the lines of "MailLog.Ini"
// listed, sorted by a header click, counted and cleared.
#include "accessories/AksesuarFormlari.h"
#include "accessories/K_MailLogU.h"
#include "accessories/MailLog.h"
#include "shell/menu/AnaMenu.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class MailLogYolu : public anafx::AnaFTest {
protected:
    void SetUp() override {
        AnaFTest::SetUp();
        AksesuarFormlariniKaydet();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    bool menuden(std::function<void(TK_MailLogF&)> f) {
        bool acildi = false;
        QTimer::singleShot(0, qApp, [&] {
            TK_MailLogF* r = testmodal::active<TK_MailLogF>();
            if (!r) return;
            acildi = true;
            f(*r);
            r->reject();
        });
        return p->Ana->MenuCalistir(QStringLiteral("GnderilenMailLoglar1")) && acildi;
    }
    static QStringList kolon(TK_MailLogF& f, int k) {
        QStringList l;
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) l << f.ListView1->topLevelItem(i)->text(k);
        return l;
    }
};

TEST_F(MailLogYolu, LinesAreListedSortedAsTextCountedAndCleared) {
    const QString dosya = maillog::Dosya();
    QFile::remove(dosya);
    const QDate d1(2026, 3, 2), d2(2026, 1, 15);
    ASSERT_TRUE(maillog::Yaz(dosya, d1, "a@ornek.com; b@ornek.com", "Fatura | Şubat"));
    ASSERT_TRUE(maillog::Yaz(dosya, d2, "c@ornek.com", "Ekstre\r\nBcc: x"));
    ASSERT_TRUE(maillog::Yaz(dosya, d1, "ç@ornek.com", "ödeme"));
    const QString t1 = QLocale().toString(d1, QLocale::ShortFormat), t2 = QLocale().toString(d2, QLocale::ShortFormat);
    ASSERT_TRUE(menuden([&](TK_MailLogF& f) {
        EXPECT_EQ(kolon(f, 0), (QStringList{t1, t2, t1}));
        EXPECT_EQ(kolon(f, 1), (QStringList{"a@ornek.com; b@ornek.com", "c@ornek.com", "ç@ornek.com"}));
        EXPECT_EQ(kolon(f, 2), (QStringList{"Fatura | Şubat", "Ekstre Bcc: x", "ödeme"}));
        QHeaderView* h = f.ListView1->header();
        auto tikla = [&](int k) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(k) + 5, 5));
        };
        tikla(2);
        EXPECT_EQ(kolon(f, 2), (QStringList{"Ekstre Bcc: x", "Fatura | Şubat", "ödeme"}));
        tikla(1);
        EXPECT_EQ(kolon(f, 1), (QStringList{"a@ornek.com; b@ornek.com", "c@ornek.com", "ç@ornek.com"}));
        QTest::mouseClick(f.BtnKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(f.StatusPanel[1]->text(), "3");
        cevap = mrNo;
        QTest::mouseClick(f.BtnTemizle, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(dosya));
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 3);
        cevap = mrYes;
        QTest::mouseClick(f.BtnTemizle, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(dosya));
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    }));
    EXPECT_EQ(mesajlar.value(0), "Listelenmiş tüm loglar temizlenecektir. emin misiniz?");
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

TEST_F(MailLogYolu, TheDateColumnSortsByItsText) {
    QFile f(maillog::Dosya());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("15.01.2026|a@ornek.com|bir\r\n02.03.2026|B@ornek.com|iki\r\n10.02.2025|c@ornek.com|üç\r\n");
    f.close();
    ASSERT_TRUE(menuden([&](TK_MailLogF& f) {
        QHeaderView* h = f.ListView1->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        EXPECT_EQ(kolon(f, 0), (QStringList{"02.03.2026", "10.02.2025", "15.01.2026"}));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        EXPECT_EQ(kolon(f, 1), (QStringList{"a@ornek.com", "B@ornek.com", "c@ornek.com"})) << "case-insensitive";
    }));
}

TEST_F(MailLogYolu, AMissingFileIsAnEmptyList) {
    QFile::remove(maillog::Dosya());
    ASSERT_TRUE(menuden([&](TK_MailLogF& f) { EXPECT_EQ(f.ListView1->topLevelItemCount(), 0); }));
}

} // namespace
