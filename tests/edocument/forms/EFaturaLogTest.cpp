// The e-document log list opened from its menu item, filtered, counted and
// purged as a user does it, read back from the company list.
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/forms/F_EFaturaLogU.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Fixture whose tests share one pattern: seed EFATURA_LOG in a fresh company database, open the
// list through the main menu, drive it by keys and clicks inside the modal loop, then compare what
// the form lists with what the table holds. The checks on the form run in a callback while the
// menu call is still blocked; those after it see the state left once the form has closed.
class EFaturaLogTest : public anafx::AnaFTest {
protected:
    void SetUp() override {
        AnaFTest::SetUp();
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        EFaturaFormlariniKaydet();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    // Committing makes the rows visible to the form's queries and puts DDL into effect. The
    // retaining form keeps the transaction context alive, so a row can be written while the list
    // is open.
    void sql(const QString& s, const QVariantList& v = {}) {
        D_Sirket->Sirket_DB.execute(s, v);
        D_Sirket->Sirket_DB.Transaction().commitRetaining();
    }
    // The message text comes from the key, so key 3 stores "olay 3". MODUL is fixed at 4.
    void satir(int Kod, const QDateTime& Tarih, int Tip) {
        sql(QStringLiteral("INSERT INTO EFATURA_LOG (BLKODU, TARIHI, LOG_TIPI, MODUL, MESAJ) VALUES (?, ?, ?, 4, ?)"),
            {Kod, Tarih, Tip, QStringLiteral("olay %1").arg(Kod)});
    }
    // Rows Adet of type Tip from key Ilk on, in one statement.
    void cokSatir(int Ilk, int Adet, int Tip) {
        // arg() fills the lowest numbered marker first, whatever its position in the text: Ilk
        // goes to %1, Adet to %2, Tip to %3. With 5001, 3, 3 the loop writes keys 5001 to 5003,
        // all of type 3.
        sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %2) DO BEGIN "
                           "INSERT INTO EFATURA_LOG (BLKODU, TARIHI, LOG_TIPI, MODUL, MESAJ) "
                           "VALUES (%1 + :I, CURRENT_TIMESTAMP, %3, 4, 'toplu'); I = I + 1; END END")
                .arg(Ilk)
                .arg(Adet)
                .arg(Tip));
    }
    int sayi() { return D_Sirket->Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM EFATURA_LOG")).toInt(); }
    // The zero timer must be queued before MenuCalistir, which blocks in the form's modal loop;
    // that loop then fires it. The result is true only if the menu call succeeded and the form was
    // seen open. A failed ASSERT inside f leaves f alone, so the Escape is still sent and the form
    // doesn't hang the test.
    bool menuden(std::function<void(TF_EFaturaLogF&)> f) {
        bool acildi = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* r = testmodal::active<TF_EFaturaLogF>();
            if (!r) return;
            acildi = true;
            // Key handling depends on the active window, so the form is made active before f sends
            // its keys.
            QApplication::setActiveWindow(r);
            f(*r);
            QTest::keyClick(r, Qt::Key_Escape);
        });
        return p->Ana->MenuCalistir(QStringLiteral("SistemLoglar1")) && acildi;
    }
    // Reads the keys by walking the form's own query, which leaves the cursor at the end. Sorting
    // makes the result independent of the list's order; it is a text sort, which matches number
    // order here as long as the keys have one digit.
    static QStringList anahtarlar(TF_EFaturaLogF& f) {
        QStringList l;
        if (!f.Rapor_Q->active()) return l;
        for (f.Rapor_Q->first(); !f.Rapor_Q->eof(); f.Rapor_Q->next()) l << f.Rapor_Q->fieldByName("BLKODU").asString();
        l.sort();
        return l;
    }
};

// Rows 2 and 3 sit at the edges of their days, 23:59:30 and 00:00, so a filter that dropped either
// end day would lose them. Row 6 has a type outside 1-3 and shows up only without a type filter.
// Row -1 is expected in no result, although its day and type would pass several of the filters.
TEST_F(EFaturaLogTest, FiltersByTypeAndDayBothEndsIncludedAndCounts) {
    const QDate bugun = QDate::currentDate();
    satir(1, QDateTime(bugun, QTime(8, 0)), 1);
    satir(2, QDateTime(bugun, QTime(23, 59, 30)), 3);
    satir(3, QDateTime(bugun.addDays(-1), QTime(0, 0)), 3);
    satir(4, QDateTime(bugun.addDays(-2), QTime(12, 0)), 3);
    satir(5, QDateTime(bugun, QTime(9, 0)), 2);
    satir(6, QDateTime(bugun, QTime(10, 0)), 7);
    satir(-1, QDateTime(bugun, QTime(10, 0)), 1);
    ASSERT_TRUE(menuden([&](TF_EFaturaLogF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), QString::fromUtf8("Sistem Logları"));
        EXPECT_FALSE(f.Rapor_Q->active()) << "nothing is listed at opening";
        // An empty type list means no type filter, and a null date leaves that side open. For type
        // 3 with no start and an end two days ago, rows 2 and 3 are too late, which leaves row 4.
        const struct {
            const char* tipler;
            QDate ilk, son;
            QStringList rows;
        } durumlar[] = {
            {"", {}, {}, {"1", "2", "3", "4", "5", "6"}},
            {"", bugun.addDays(-1), bugun.addDays(-1), {"3"}},
            {"3", bugun.addDays(-1), bugun, {"2", "3"}},
            {"3", {}, bugun.addDays(-2), {"4"}},
            {"1,2", bugun, bugun, {"1", "5"}},
        };
        for (const auto& d : durumlar) {
            // All three filters are set in every round, so nothing carries over from the case
            // before.
            f.ComboTIPI->ZT_SetCheckedValue(QString::fromLatin1(d.tipler));
            f.DateTARIH1->SetDate(d.ilk);
            f.DateTARIH2->SetDate(d.son);
            QTest::keyClick(&f, Qt::Key_F2);
            EXPECT_EQ(anahtarlar(f), d.rows) << d.tipler;
            EXPECT_EQ(f.StatusPanel[1]->text(), QString::number(d.rows.size())) << d.tipler;
        }
        // F3 clears every filter
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(f.ComboTIPI->ZT_GetCheckedValue().isEmpty());
        EXPECT_FALSE(f.DateTARIH1->Date().isValid());
        EXPECT_FALSE(f.DateTARIH2->Date().isValid());
        // "Hata" and "Bilgi" checked in the drop-down list by keys
        f.ComboTIPI->DropDown();
        QListWidget* liste = f.ComboTIPI->CheckList();
        // List row i stands for type i + 1, so rows 2 and 0 check types 3 and 1. They are checked
        // in reverse to show that the combo's text follows list order, not the order of checking.
        for (int i : {2, 0}) {
            liste->setCurrentRow(i);
            QTest::keyClick(liste, Qt::Key_Space);
        }
        // Escape goes to the drop-down list, not the form, so it closes the list and the form
        // stays open. The form has to be made active again before it gets F2.
        QTest::keyClick(liste, Qt::Key_Escape);
        ASSERT_FALSE(liste->isVisible());
        QApplication::setActiveWindow(&f);
        EXPECT_EQ(f.ComboTIPI->text(), "Bilgi,Hata");
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(anahtarlar(f), (QStringList{"1", "2", "3", "4"}));
        // the type's text; none outside 1-3
        QTest::mouseClick(f.IQGrap3, Qt::LeftButton);
        EXPECT_TRUE(f.ComboTIPI->ZT_GetCheckedValue().isEmpty());
        EXPECT_FALSE(f.DateTARIH1->Date().isValid());
        // The last list held types 1 and 3 only. With the filters cleared, this click lists every
        // type again, which the lookups of keys 5 and 6 below need.
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        const struct {
            int kod;
            const char* metin;
        } tipler[] = {{1, "Bilgi"}, {5, "Uyarı"}, {2, "Hata"}, {6, ""}};
        for (const auto& t : tipler) {
            ASSERT_TRUE(f.Rapor_Q->locate("BLKODU", t.kod));
            EXPECT_EQ(f.Rapor_Q->fieldByName("LOG_TIPI").displayText(), QString::fromUtf8(t.metin)) << t.kod;
            // The stored module is 4 in these rows, yet its display text is expected to be empty.
            EXPECT_EQ(f.Rapor_Q->fieldByName("MODUL").displayText(), QString());
        }
    }));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// 1234 rows of type 1 and three of type 3 make 1237. The filter lists the first group, so the type
// 3 rows must outlive the deletion.
TEST_F(EFaturaLogTest, DeletesEveryListedRowAndOnlyThose) {
    cokSatir(1, 1234, 1);
    cokSatir(5001, 3, 3);
    ASSERT_TRUE(menuden([&](TF_EFaturaLogF& f) {
        // Nothing has been listed yet, so the button must answer with a message instead of asking
        // for confirmation.
        QTest::mouseClick(f.sBitBtnZT1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Listelenmiş kayıt bulunamadı."));
        f.ComboTIPI->ZT_SetCheckedValue(QStringLiteral("1"));
        QTest::keyClick(&f, Qt::Key_F2);
        ASSERT_EQ(f.Rapor_Q->recordCount(), 1234);
        // a no keeps the list
        cevap = mrNo;
        mesajlar.clear();
        QTest::mouseClick(f.sBitBtnZT1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0),
                  QString::fromUtf8("Listelenmiş tüm kayıtlar silinecektir.\r\nDevam etmek istiyor musunuz?"));
        EXPECT_EQ(sayi(), 1237);
        EXPECT_EQ(f.Rapor_Q->recordCount(), 1234);
        // a row written after the filter is not listed, so it stays
        satir(9000, QDateTime::currentDateTime(), 1);
        // Row 9000 matches the filter but came after the listing, so a deletion that ran the
        // filter again would take it too. With a yes, message 0 is the question and message 1 the
        // completion note.
        cevap = mrYes;
        mesajlar.clear();
        QTest::mouseClick(f.sBitBtnZT1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(1), QString::fromUtf8("İşlem tamamlandı."));
        EXPECT_EQ(anahtarlar(f), QStringList{"9000"}) << "the same filter lists only the new row";
    }));
    // Three rows of type 3 plus row 9000.
    EXPECT_EQ(sayi(), 4);
    EXPECT_EQ(D_Sirket->Sirket_DB.scalar("SELECT LIST(K) FROM (SELECT CAST(BLKODU AS INTEGER) K FROM EFATURA_LOG ORDER BY 1)")
                  .toString(),
              "5001,5002,5003,9000");
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The trigger refuses key 1100 out of 1234, so many rows may already be gone when the error comes.
// A count of 1234 afterwards shows that the whole deletion was rolled back, not just the failing
// part.
TEST_F(EFaturaLogTest, AFailingDeletionKeepsEveryRowAndTheFormUsable) {
    cokSatir(1, 1234, 2);
    // a row late in the walk refuses to go
    sql(QStringLiteral("CREATE EXCEPTION LOG_KORU 'korunuyor'"));
    sql(QStringLiteral("CREATE TRIGGER LOG_KORU_T FOR EFATURA_LOG BEFORE DELETE AS "
                       "BEGIN IF (OLD.BLKODU = 1100) THEN EXCEPTION LOG_KORU; END"));
    ASSERT_TRUE(menuden([&](TF_EFaturaLogF& f) {
        QTest::keyClick(&f, Qt::Key_F2);
        ASSERT_EQ(f.Rapor_Q->recordCount(), 1234);
        QTest::mouseClick(f.sBitBtnZT1, Qt::LeftButton);
        EXPECT_EQ(sayi(), 1234) << "no batch stayed deleted";
        // The database's own exception text has to reach the user, once, and the completion
        // message must not follow it.
        ASSERT_EQ(hatalar.size(), 1);
        EXPECT_TRUE(hatalar[0].contains("korunuyor")) << hatalar[0].toStdString();
        EXPECT_FALSE(mesajlar.contains(QString::fromUtf8("İşlem tamamlandı.")));
        // the list still works
        EXPECT_TRUE(f.Filtrele->isEnabled());
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(f.Rapor_Q->recordCount(), 1234);
    }));
}

} // namespace
