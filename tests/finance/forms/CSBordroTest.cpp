// The cheque/note entry slip from the main menu: rows typed into its grid for
// two accounts, posted in one transaction through the current-account and
// cheque rules, the previewed numbers, the subtotals and the bulk entry.
#include "finance/forms/FinansFormOrtak.h"
#include "accounts/D_CariU.h"
#include "platform/db/MemDataSet.h"
#include "finance/forms/K_CSBordroTkU.h"
#include "finance/forms/K_CSBordroU.h"
#include "reporting/frame/ListeFormu.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace finansfx;

// Works the entry slip as a user would: an account is chosen, rows are typed into the grid and F9
// posts them all. Rows live in the memory table CS_T until then; posting writes CARIHR and
// CEKSENET and fills the printout copy Ust_T, while Alt_T carries the subtotals. The account
// search is replaced by a function that returns the member secilen, so no dialog appears for it.
// Questions are answered from cevap and message texts gather in mesajlar. An account must be set
// before a row can be inserted, either by the search or by an open invoice.
class Bordro : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        // Account 3 has DVZKUL '0' and no currency, account 4 below has '1' and USD. The subtotal
        // test relies on this difference to get one TL line and one USD line.
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, OZEL_KOD, DVZKUL) VALUES "
                                "(3, 'M1', 'Acar Ltd', 'Ali', 'Acar', 'OK1', '0')"));
        calistir(U("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL, DVZBRM) VALUES (4, 'T1', 'Tedarik AŞ', '1', "
                   "'USD')"));
        ayar("DVZKUL", QStringLiteral("1"));
        ayar("CHOTONO", QStringLiteral("1"));
        // Prefix CS with a width of 4 turns 41 into CS0041.
        ayar("CHBASEK", QStringLiteral("CS"));
        ayar("CHBASSAYI", QStringLiteral("4"));
        ayar("CSB_OTONO", QStringLiteral("1"));
        // Prefix B- with a width of 3 gives the first slip the number B-001.
        ayar("CSB_BASEK", QStringLiteral("B-"));
        ayar("CSB_BASSAYI", QStringLiteral("3"));
        // The next value drawn is 41, which fixes every paper number expected below.
        calistir(QStringLiteral("ALTER SEQUENCE CARIHRKODU_GEN RESTART WITH 40"));
        // The lambda holds this fixture's pointer and reads secilen at the time of the call, so
        // one registration serves every later choice of account.
        liste::secimler().CariAra = [this](const QString&) { return liste::Secim{secilen, {}}; };
    }
    void TearDown() override {
        // The selectors are shared by the whole program; left in place, this one would point to a
        // destroyed fixture.
        liste::secimler() = {};
        FinansFormTest::TearDown();
    }
    // The slip opened from the menu; closed afterwards without being asked.
    void bordro(const std::function<void(TK_CSBordroF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TK_CSBordroF>([&](TK_CSBordroF* b) {
            QApplication::setActiveWindow(b);
            Is(b);
            kosdu = true;
            // Set only after the test's steps, so a test may answer No to a question of its own
            // and the slip still closes here.
            cevap = mrYes;
            if (b->isVisible()) b->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_CSBordroF"));
        EXPECT_TRUE(kosdu);
        EXPECT_EQ(CSBordro, nullptr) << "the slip is gone with its form";
    }
    // The code is stored before F5 is pressed, because the key press runs the search that reads
    // it.
    void cariSec(TK_CSBordroF* b, double kod) {
        secilen = kod;
        tus(b->RxDBGrid1, Qt::Key_F5);
    }
    // Where the grid's keys go: its cell editor once one is open.
    static QWidget* odak(TK_CSBordroF* b) {
        QWidget* w = QApplication::focusWidget();
        // With no focus, or with the focus outside the grid, the keys go to the grid itself.
        return w && (w == b->RxDBGrid1 || b->RxDBGrid1->isAncestorOf(w)) ? w : b->RxDBGrid1;
    }
    // Types the text one key at a time into the chosen column. The target is looked up again for
    // each key because the first one may open a cell editor that takes the focus. Only digits and
    // the period have a key here: "1000" is sent as 1, 0, 0, 0, while any other character goes out
    // as an unknown key. Tab then leaves the cell.
    static void hucre(TK_CSBordroF* b, const char* alan, const QString& metin) {
        ASSERT_TRUE(b->RxDBGrid1->SelectField(QString::fromLatin1(alan)));
        for (QChar c : metin) {
            const int k = c.isDigit() ? Qt::Key_0 + c.digitValue() : c == u'.' ? Qt::Key_Period : Qt::Key_unknown;
            QTest::keyClick(odak(b), Qt::Key(k), Qt::NoModifier);
        }
        QTest::keyClick(odak(b), Qt::Key_Tab);
    }
    // A row typed in: Ctrl+F2, the amount, the due date in days from today, then Alt+F2.
    void satir(TK_CSBordroF* b, int tutar, int gun = 0, bool alacak = false) {
        b->RxDBGrid1->setFocus();
        tus(odak(b), Qt::Key_F2, Qt::ControlModifier);
        // A failed ASSERT returns from this helper only and the calling test goes on, so the
        // messages collected so far are printed with it.
        ASSERT_EQ(b->CS_T.state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        hucre(b, "TUTAR", QString::number(tutar));
        // With 0 days the due date stays as the new row got it.
        if (gun) {
            // dates are typed as the cell editor shows them
            ASSERT_TRUE(b->RxDBGrid1->SelectField(QStringLiteral("VADE")));
            // The amount goes through the keyboard, but the date is set on the field directly, so
            // it doesn't depend on the editor's date format.
            f(b->CS_T, "VADE").setValue(bugun.addDays(gun));
        }
        // A new row starts on the debit side, '1'; F10 on this column turns it to credit, '0'.
        if (alacak) {
            ASSERT_TRUE(b->RxDBGrid1->SelectField(QStringLiteral("TUTAR_TURU_C")));
            tus(odak(b), Qt::Key_F10);
        }
        tus(odak(b), Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(b->CS_T.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    }
    // Reads one column of the committed movement with this paper number. The number must be unique
    // in CARIHR for the answer to mean one row.
    QVariant hr(const char* alan, const char* evrak) {
        return kaliciDeger(QStringLiteral("SELECT %1 FROM CARIHR WHERE EVRAKNO = '%2'")
                               .arg(QLatin1String(alan), QLatin1String(evrak)));
    }
    // Holds -1 until cariSec sets a code.
    double secilen = -1;
};

TEST_F(Bordro, ThreeRowsForTwoAccountsPostThreeMovementsWithTheirPapersOnce) {
    bordro([&](TK_CSBordroF* b) {
        EXPECT_EQ(b->ZTFormHeader1->Title(), U("Çek/Senet Bordrosu"));
        EXPECT_EQ(CSBordro, b);
        // no account yet: no row
        tus(b->RxDBGrid1, Qt::Key_F2, Qt::ControlModifier);
        // The refusal leaves the table in Browse, so no half-made row remains.
        EXPECT_EQ(mesajlar.value(0), U("Öncelikle Cari belirleyiniz..."));
        EXPECT_EQ(b->CS_T.state(), db::DataSetState::Browse);

        cariSec(b, 3);
        EXPECT_EQ(b->LabelUNVANI->text(), QStringLiteral("Acar Ltd"));
        satir(b, 1000, 30);
        satir(b, 500, 0, true);
        cariSec(b, 4);
        satir(b, 2000, 60, true);
        // a credit note is the customer's, turned to the debit side it is one's own
        b->CS_T.last();
        b->CS_T.edit();
        f(b->CS_T, "IS_TURU").setValue(QStringLiteral("Senet"));
        // The kind follows from the type of paper and the side. Debit gives "Kendi Çekim" or
        // "Kendi Senedim", credit "Müşteri Çeki" or "Müşteri Senedi"; here a credit row changes
        // from cheque to note.
        EXPECT_EQ(s(b->CS_T, "CEK_TIPI"), U("Müşteri Senedi"));
        b->CS_T.post();
        b->CS_T.first();
        EXPECT_EQ(s(b->CS_T, "CEK_TIPI"), U("Kendi Çekim"));
        // The special code and the joined first and last name are taken over from the account's
        // card.
        EXPECT_EQ(s(b->CS_T, "OZEL_KOD"), QStringLiteral("OK1"));
        EXPECT_EQ(s(b->CS_T, "ADSOYAD"), QStringLiteral("Ali Acar"));
        // the numbers are previews from the generator's next value
        QStringList onizleme;
        for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next()) onizleme << s(b->CS_T, "EVRAKNO");
        // Showing a preview draws nothing from the sequence: it still stands at 40, and the three
        // rows count on from there.
        EXPECT_EQ(onizleme, (QStringList{"CS0041", "CS0042", "CS0043"}));
        // another movement takes the first number meanwhile
        EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(CARIHRKODU_GEN, 1) FROM RDB$DATABASE")).toInt(), 41);

        mesajlar.clear();
        tus(odak(b), Qt::Key_F9);
        ASSERT_TRUE(b->BordroIslendi) << mesajlar.join('|').toStdString();
        // Only the beginning is compared, because the message may go on after this sentence.
        EXPECT_TRUE(mesajlar.last().startsWith(U("Çek/Senet Bordrosu giriş işlemi tamamlandı.")));
        EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 3);
        EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 3);
        // consecutive, none taken twice, each written back into its row
        QStringList numaralar;
        for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next()) {
            numaralar << s(b->CS_T, "EVRAKNO");
            // The link to the paper is filled in by posting; the failure test below expects it to
            // be null in unposted rows.
            EXPECT_GT(f(b->CS_T, "CEK_BAGNO").asFloat(), 0);
        }
        EXPECT_EQ(numaralar, (QStringList{"CS0042", "CS0043", "CS0044"}));
        // An increment of 0 reads the sequence without moving it. From 40, one number went to the
        // other movement and three to the rows, which gives 44, so none was lost.
        EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(CARIHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 44);
        // The kind appears twice because it is stored twice: tip is compared with CARIHR,
        // belgeTuru with the paper in CEKSENET.
        const struct {
            const char *evrak, *hesap, *taraf, *isTuru, *tip, *belgeTuru;
            double tutar;
        } satirlar[] = {{"CS0042", "M1", "1", "Çek", "Kendi Çekim", "Kendi Çekim", 1000},
                        {"CS0043", "M1", "0", "Çek", "Müşteri Çeki", "Müşteri Çeki", 500},
                        {"CS0044", "T1", "0", "Senet", "Müşteri Senedi", "Müşteri Senedi", 2000}};
        for (const auto& r : satirlar) {
            SCOPED_TRACE(r.evrak);
            EXPECT_EQ(hr("CARIKODU", r.evrak).toString(), QString::fromLatin1(r.hesap));
            EXPECT_EQ(hr("TUTAR_TURU", r.evrak).toString(), QString::fromLatin1(r.taraf));
            EXPECT_EQ(hr("IS_TURU", r.evrak).toString(), U(r.isTuru));
            EXPECT_EQ(hr("CEK_TIPI", r.evrak).toString(), U(r.tip));
            EXPECT_EQ(hr("TUTAR", r.evrak).toDouble(), r.tutar);
            // CEK_BAGNO in the movement is the key BLCSKODU of its paper, so this query proves
            // that each movement leads to the right one.
            const QVariant bag = hr("CEK_BAGNO", r.evrak);
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT EVRAK_TURU FROM CEKSENET WHERE BLCSKODU = %1").arg(bag.toLongLong()))
                          .toString(),
                      U(r.belgeTuru));
        }
        EXPECT_EQ(hr("VADE", "CS0044").toDate(), bugun.addDays(60));
        // the printout copy: one row per paper with its movement's account
        ASSERT_EQ(b->Ust_T.recordCount(), 3);
        b->Ust_T.last();
        EXPECT_EQ(s(b->Ust_T, "HR_CARIKODU"), QStringLiteral("T1"));
        EXPECT_EQ(f(b->Ust_T, "KPB_TUTAR").asFloat(), 2000);
        // The account is kept in USD, yet this paper was entered as a local amount, so the copy
        // names no currency.
        EXPECT_TRUE(f(b->Ust_T, "DVZBRM").isNull());
        EXPECT_EQ(b->EditBordroNo->text(), QStringLiteral("B-001"));
        // Must run before the slip number is read from RxOzelDeger, where the printout finds it.
        b->YazdirHazirla();
        EXPECT_EQ(s(D_Genel->RxOzelDeger, "CSB_BORDRO_NO"), QStringLiteral("B-001"));
        // This flag and the control lock on CariHr_Ds belong to the program, not to the slip.
        // Posting has to leave both released or other forms would inherit them.
        EXPECT_FALSE(CekSenHrkAcik);
        EXPECT_FALSE(D_Cari->CariHr_Ds.controlsDisabled());

        mesajlar.clear();
        tus(odak(b), Qt::Key_F9);
        // The second F9 gives exactly this one message and adds no movement.
        EXPECT_EQ(mesajlar, QStringList{U("Bu Hareketler daha önce işlenmiş...")});
        EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 3);
    });
}

TEST_F(Bordro, ARefusalAtTheSecondRowLeavesNothingAndARetryPostsEachRowOnce) {
    // Comes first because the trigger below names both T_ENJEKTE and T_ENJEKTE_HATA.
    testdb::GenelDbTest::enjekteHazirla(QStringList{});
    // The trigger refuses only the paper of 2000, and only while T_ENJEKTE has a row. That lets
    // enjekte switch the failure on for the first attempt and off for the retry.
    calistir(QStringLiteral("CREATE TRIGGER T_IKINCI FOR CEKSENET BEFORE INSERT AS BEGIN IF (NEW.KPB_TUTAR = 2000 AND "
                            "EXISTS(SELECT 1 FROM T_ENJEKTE)) THEN EXCEPTION T_ENJEKTE_HATA; END"));
    // boz breaks the slip before the first F9 and duzelt repairs it before the second. A null
    // mesaj means the wording of the refusal isn't checked.
    const struct {
        const char* ad;
        std::function<void(TK_CSBordroF*)> boz, duzelt;
        const char* mesaj;
    } cases[] = {
        {"the engine refuses the paper", [this](TK_CSBordroF*) { enjekte(QStringLiteral("CEKSENET"), true); },
         [this](TK_CSBordroF*) { enjekte(QStringLiteral("CEKSENET"), false); }, nullptr},
        {"a rate of 0 on a row held on the currency balance",
         [](TK_CSBordroF* b) {
             // Row 2 is the 2000 on the currency account, the middle one of three.
             b->CS_T.setRecNo(2);
             ASSERT_TRUE(b->RxDBGrid1->SelectField(QStringLiteral("DVZ_HSISLE_C")));
             tus(odak(b), Qt::Key_F10);
             f(b->CS_T, "DVZ_ALIS").setValue(0.0);
             f(b->CS_T, "DVZ_SATIS").setValue(0.0);
             b->CS_T.post();
             // The grid accepts a row at rate 0 and converts it to 0; the refusal comes only when
             // the slip is posted.
             EXPECT_EQ(f(b->CS_T, "DOVIZ").asFloat(), 0) << "converted at 0";
         },
         [](TK_CSBordroF* b) {
             b->CS_T.setRecNo(2);
             b->CS_T.edit();
             f(b->CS_T, "DVZ_SATIS").setValue(30.5);
             f(b->CS_T, "DVZ_ALIS").setValue(30.0);
             b->CS_T.post();
         },
         "kuru 0 olduğu için"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        // The previous case ended with three posted rows in each table, and the counts below are
        // absolute.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        bordro([&](TK_CSBordroF* b) {
            cariSec(b, 3);
            // The amounts place the failing row in the middle: 1000 goes before it and has to be
            // undone, 3000 comes after it.
            satir(b, 1000);
            cariSec(b, 4);
            satir(b, 2000, 0, true);
            cariSec(b, 3);
            satir(b, 3000);
            // The preview numbers are kept to compare with those shown after the failed posting.
            QStringList once;
            for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next()) once << s(b->CS_T, "EVRAKNO");
            c.boz(b);
            mesajlar.clear();
            tus(odak(b), Qt::Key_F9);
            EXPECT_FALSE(b->BordroIslendi);
            if (c.mesaj) {
                EXPECT_TRUE(mesajlar.join('|').contains(U(c.mesaj))) << mesajlar.join('|').toStdString();
            }
            EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 0);
            EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 0);
            // sayi is asked as well as kalici, so that rows still pending in the open transaction
            // would show up.
            EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0) << "rolled back, not only uncommitted";
            QStringList sonra;
            for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next()) {
                sonra << s(b->CS_T, "EVRAKNO");
                EXPECT_TRUE(f(b->CS_T, "CEK_BAGNO").isNull());
            }
            // The memory rows have to be restored along with the database. A number or link left
            // from the failed attempt would name a paper that no longer exists.
            EXPECT_EQ(sonra, once);
            EXPECT_EQ(b->Ust_T.recordCount(), 0);
            EXPECT_FALSE(CekSenHrkAcik);
            EXPECT_FALSE(D_Cari->CariHr_Ds.controlsDisabled());

            c.duzelt(b);
            // The retry uses the same open slip with the same rows, so it also shows that the
            // failure didn't mark the slip as posted.
            tus(odak(b), Qt::Key_F9);
            ASSERT_TRUE(b->BordroIslendi) << mesajlar.join('|').toStdString();
            EXPECT_EQ(kalici(QStringLiteral("CARIHR")), 3);
            EXPECT_EQ(kalici(QStringLiteral("CEKSENET")), 3);
            // The row that failed the first time is in the table once, not twice.
            EXPECT_EQ(kalici(QStringLiteral("CEKSENET"), QStringLiteral("KPB_TUTAR = 2000")), 1);
        });
    }
}

TEST_F(Bordro, SubtotalsPerCurrencyAndSideWithAmountWeightedValueDays) {
    bordro([&](TK_CSBordroF* b) {
        cariSec(b, 3);
        // These two rows share the TL line; the credit row for account 4 goes to the USD line.
        satir(b, 1000, 30);
        satir(b, 2000, 60);
        cariSec(b, 4);
        satir(b, 3050, 10, true);
        // the rates as the rate dialog's edits write them, then the amount in currency
        b->CS_T.last();
        b->CS_T.edit();
        f(b->CS_T, "DVZ_ALIS").setValue(30.0);
        f(b->CS_T, "DVZ_SATIS").setValue(30.0);
        // '0' makes the currency amount the leading one, so setting DOVIZ recalculates TUTAR. The
        // rates are set before it because the product needs them: 100 * 30 = 3000 replaces the
        // typed 3050.
        f(b->CS_T, "KPBDVZ").setValue(QStringLiteral("0"));
        f(b->CS_T, "DOVIZ").setValue(100.0);
        b->CS_T.post();
        EXPECT_EQ(f(b->CS_T, "TUTAR").asFloat(), 3000) << "100 USD at 30";
        TZtMemoryData& a = b->Alt_T;
        ASSERT_EQ(a.recordCount(), 2);
        a.first();
        EXPECT_EQ(s(a, "HESAP"), QStringLiteral("TL"));
        EXPECT_EQ(f(a, "B_TOPLAM").asFloat(), 3000);
        // Days are weighted by amount: (1000 * 30 + 2000 * 60) / 3000 = 50. A plain average would
        // give 45.
        EXPECT_EQ(f(a, "B_ORT_VALOR").asInteger(), 50);
        // The average due date is today plus those 50 days.
        EXPECT_EQ(f(a, "B_VADETARIHI").asDate(), bugun.addDays(50));
        EXPECT_TRUE(f(a, "A_TOPLAM").asFloat() == 0);
        a.next();
        EXPECT_EQ(s(a, "HESAP"), QStringLiteral("USD"));
        // The USD line adds up the currency amount, 100, not the 3000 it is worth.
        EXPECT_EQ(f(a, "A_TOPLAM").asFloat(), 100);
        EXPECT_EQ(f(a, "A_ORT_VALOR").asInteger(), 10);
        EXPECT_TRUE(f(a, "A_VADETARIHI").isNull()) << "no average due date in a currency";

        // F8 on the due date: every row takes the current one's
        b->CS_T.first();
        ASSERT_TRUE(b->RxDBGrid1->SelectField(QStringLiteral("VADE")));
        tus(odak(b), Qt::Key_F8);
        EXPECT_EQ(mesajlar.last(), U("Kopyalama İşlemi Tamamlandı.."));
        for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next()) EXPECT_EQ(f(b->CS_T, "VADE").asDate(), bugun.addDays(30));
        a.first();
        // The subtotals follow the copy: both TL rows are now due in 30 days, so the average drops
        // from 50 to 30.
        EXPECT_EQ(f(a, "B_ORT_VALOR").asInteger(), 30);

        // unposted rows: No keeps the slip open
        cevap = mrNo;
        mesajlar.clear();
        b->close();
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(mesajlar, QStringList{U("Hareketler İşlenmemiş. Çıkmak istiyor musunuz?")});
    });
}

TEST_F(Bordro, FromTheInvoiceTheSlipStartsOnItsAccountWithTheUnpaidBalance) {
    db::MemDataSet fat;
    // The order in which fields are added matters, because appendRecord below gives its values by
    // position.
    for (const char* a : {"DVZKUL", "CRDVZKUL", "DVZ_HSISLE_CR", "KAP_FATURA"}) fat.addField(QString::fromLatin1(a), db::FieldType::String, 1);
    fat.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 4);
    for (const char* a : {"BLCRKODU", "TOPLAM_GENEL", "KAPFAT_TUT_K", "TOPLAM_DOVIZ", "KAPFAT_TUT_D"})
        fat.addField(QString::fromLatin1(a), db::FieldType::Float);
    fat.open();
    // The unpaid balance is the total less what was already paid: 1180 - 180 = 1000 in local
    // currency.
    fat.appendRecord({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QString(), 4.0,
                      1180.0, 180.0, 0.0, 0.0});
    // The slip reads the invoice through this function, which hands out a pointer to a local
    // table. It is cleared at the end of the test, before that table is gone.
    CariFaturaOkuma.AcikFatura = [&fat] { return &fat; };
    const struct {
        const char* dvz;
        const char *bakiye, *para;
    } cases[] = {{"0", "1.000,00", "TL"}, {"1", "30,00", "USD"}};
    for (const auto& c : cases) {
        fat.edit();
        for (const char* a : {"DVZKUL", "CRDVZKUL", "DVZ_HSISLE_CR"}) f(fat, a).setValue(QString::fromLatin1(c.dvz));
        f(fat, "DVZBRM").setValue(QStringLiteral("USD"));
        // In currency the balance is 40 - 10 = 30, which the second case expects with USD.
        f(fat, "TOPLAM_DOVIZ").setValue(40.0);
        f(fat, "KAPFAT_TUT_D").setValue(10.0);
        fat.post();
        // Set before the slip opens, as the invoice group and the account are already expected in
        // its first steps.
        FaturaFormuAktif = true;
        bordro([&](TK_CSBordroF* b) {
            EXPECT_TRUE(b->GroupBoxFatura->isVisibleTo(b));
            EXPECT_EQ(b->LabelUNVANI->text(), U("Tedarik AŞ"));
            EXPECT_EQ(b->LabelFatBakiye->text(), U(c.bakiye));
            EXPECT_EQ(b->LabelFatPara->text(), QString::fromLatin1(c.para));
            // No account is chosen here: the row gets T1 from the invoice's BLCRKODU 4.
            satir(b, 100);
            EXPECT_EQ(s(b->CS_T, "CARIKODU"), QStringLiteral("T1"));
        });
    }
    // Both globals are reset, or a slip opened later would start from this invoice.
    FaturaFormuAktif = false;
    CariFaturaOkuma = {};
}

TEST_F(Bordro, TheBulkEntryStepsTheDueDatesByMonthsOrDays) {
    // The first due date is the one entered and the step applies from the second on: 15 January
    // plus 10 days is the 25th, plus 10 more is 4 February.
    const struct {
        int ay, gun;
        QList<QDate> vadeler;
    } cases[] = {{1, 0, {{2027, 1, 15}, {2027, 2, 15}, {2027, 3, 15}}}, {0, 10, {{2027, 1, 15}, {2027, 1, 25}, {2027, 2, 4}}}};
    for (const auto& c : cases)
        bordro([&](TK_CSBordroF* b) {
            mesajlar.clear();
            b->TopluGiris->trigger();
            // Without an account the action ends in this message. The dialog's steps are
            // registered only afterwards, for the second trigger.
            EXPECT_EQ(mesajlar, QStringList{U("Öncelikle cari kartı belirleyiniz.")});
            cariSec(b, 3);
            testmodal::whenOpen<TK_CSBordroTkF>([&](TK_CSBordroTkF* t) {
                EXPECT_EQ(t->ComboEVRAKTIPI->currentText(), U("Müşteri Çeki"));
                t->ComboISTURU->setCurrentIndex(1);
                EXPECT_EQ(t->ComboEVRAKTIPI->currentText(), U("Müşteri Senedi"));
                // Chosen after the paper type, because changing that type sets the kind anew.
                // Index 1 is "Kendi Senedim" for a note.
                t->ComboEVRAKTIPI->setCurrentIndex(1);
                finansform::tarihYaz(t->DateVADE, {2027, 1, 15});
                t->SpinAY->setValue(c.ay);
                t->SpinGUN->setValue(c.gun);
                t->SpinADET->setValue(3);
                mesajlar.clear();
                QTest::mouseClick(t->BtnUygula, Qt::LeftButton);
                // A missing amount is refused with the dialog still open, so the same button works
                // once 250 is entered.
                EXPECT_EQ(mesajlar, QStringList{U("İşlem Tutarını giriniz.")});
                t->CalcKPB->SetValue(250);
                QTest::mouseClick(t->BtnUygula, Qt::LeftButton);
            });
            b->TopluGiris->trigger();
            // One row for each of the 3 asked for in SpinADET.
            ASSERT_EQ(b->CS_T.recordCount(), 3);
            int i = 0;
            for (b->CS_T.first(); !b->CS_T.eof(); b->CS_T.next(), ++i) {
                EXPECT_EQ(f(b->CS_T, "VADE").asDate(), c.vadeler[i]) << i;
                EXPECT_EQ(s(b->CS_T, "CEK_TIPI"), QStringLiteral("Kendi Senedim"));
                // The debit side comes from the kind, one's own note; the dialog's steps never set
                // a side.
                EXPECT_EQ(s(b->CS_T, "TUTAR_TURU"), QStringLiteral("1"));
                EXPECT_EQ(f(b->CS_T, "TUTAR").asFloat(), 250);
            }
            EXPECT_EQ(mesajlar.last(), U("Toplu Çek/Senet İşlemi tamamlandı..."));
        });
}

} // namespace
