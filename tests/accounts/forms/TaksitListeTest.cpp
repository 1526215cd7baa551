// The instalment movement list: the row values of instalments, the
// instalment filters, the colours, the carried-over and period totals, the
// running balance, the SMS list with its request file, and the rights that
// guard the SMS list and the approval.
#include "accounts/forms/F_TaksitHrkU.h"
#include "accounts/forms/K_CariVadeFarkiU.h"
#include "accounts/forms/K_TaksitOdemeU.h"
#include "core/general/ZtFormClass.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "ui/controls/JvCalcEdit.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QMenu>
#include <QAction>
#include <QDialog>
#include <QTimer>

namespace {

using carifx::CariFormTest;

// Taken once at program start, so the rows written and the values expected count from the same
// day.
const QDate bugun = QDate::currentDate();

// Fixture for the instalment list: two accounts, helpers that write instalments and ordinary
// movements, and a way to open the list in a given mode. A test first writes its rows, then calls
// ac with the steps to run while the list shows. The steps read D_Cari->CariHr_Ara_Ds, the query
// behind the list, and the form's own tables of totals. The mode travels in global variables,
// which TearDown resets.
class TaksitListe : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        // Two decimals for both currencies; the formatted texts expected below, such as "80,00"
        // and "350,50", depend on it.
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        // The "|" in the title is deliberate: it is also the field separator of the SMS request
        // file. The spaced phone number can be normalised, while B1's "1234" is too short to be
        // one.
        a = kart("A1", "Alfa|Ltd", {{"ADI", "Ali"}, {"CEPTEL", "0532 123 45 67"}});
        b = kart("B1", "Beta AŞ", {{"CEPTEL", "1234"}});
        c->Cari_Ds.close();
    }
    void TearDown() override {
        // These globals outlive the form and the test, so the next test would inherit the mode and
        // the formats. The base fixture is torn down last, after everything built on it.
        TaksitListeTipi.clear();
        TaksitListeSMS = false;
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // An instalment of the account: planned TK_TUTAR, paid Odenen on Odeme (open without a date).
    void taksit(double cari, const char* turu, double plan, QDate vade, QDate odeme = {}, double odenen = 0,
                const char* aciklama = "") {
        // The payment date alone decides whether the instalment is paid: a valid one gives ODEDI
        // '1'. The movement date is set one month before the due date. Any account other than a is
        // written with B1's code and title, so the helper serves these two accounts only.
        std::map<QString, QVariant> d = {{"IS_TURU", "Taksit"},          {"TAKSIT", "1"},
                                         {"ODEDI", odeme.isValid() ? "1" : "0"}, {"VADE", vade},
                                         {"TK_TUTAR", plan},             {"KPBDVZ", "1"},
                                         {"TARIHI", vade.addMonths(-1)}, {"CARIKODU", cari == a ? "A1" : "B1"},
                                         {"UNVANI", cari == a ? "Alfa|Ltd" : "Beta AŞ"},
                                         {"ADSOYAD", cari == a ? "Ali" : ""},
                                         {"ACIKLAMA", QString::fromUtf8(aciklama)}};
        // Left out for an open instalment, so the column stays null instead of holding an empty
        // date.
        if (odeme.isValid()) d["TAK_ODTRH"] = odeme;
        // A paid instalment books what was paid, an open one its plan. With a plan of 100 and 80
        // paid, TUTAR is 80 and TK_TUTAR stays 100, and the list derives the difference of 20 from
        // the two.
        hareket(cari, turu, odeme.isValid() ? odenen : plan, d);
    }
    // An ordinary movement: no instalment fields and no description, so it appears as an empty
    // text in aciklamalar().
    void duz(double cari, const char* turu, double tutar, const char* isTuru, QDate tarih) {
        hareket(cari, turu, tutar,
                {{"IS_TURU", QString::fromUtf8(isTuru)}, {"TARIHI", tarih}, {"KPBDVZ", "1"},
                 {"CARIKODU", cari == a ? "A1" : "B1"}});
    }
    // The list opened as its menu item opens it; Is runs on it while it shows.
    void ac(const char* mod, bool sms, std::function<void(TF_TaksitHrkF*)> Is) {
        // Both globals must be set before the form opens, since they select its mode.
        TaksitListeTipi = QString::fromLatin1(mod);
        TaksitListeSMS = sms;
        // Armed before FormuAc, which returns only when the list has been closed. Closing it here
        // spares each test from doing so; without it the call would not return.
        testmodal::whenOpen<TF_TaksitHrkF>([Is](TF_TaksitHrkF* l) {
            Is(l);
            l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_TaksitHrkF"));
        TaksitListeSMS = false;
    }
    // The listed descriptions, sorted so that the expectations do not depend on the list's order;
    // empty ones come first. The walk leaves the query at its end, so a caller has to locate a row
    // again before reading from it.
    static QStringList aciklamalar() {
        QStringList l;
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        for (d.first(); !d.eof(); d.next()) l << s(d, "ACIKLAMA");
        l.sort();
        return l;
    }
    // Joins the named fields with a space and the rows with " / ". One comparison thus checks the
    // values and also that the table has no further row.
    static QString toplam(db::DataSet& t, std::initializer_list<const char*> alanlar) {
        QStringList l;
        for (t.first(); !t.eof(); t.next()) {
            QStringList r;
            for (const char* n : alanlar) r << f(t, n).asString();
            l << r.join(QLatin1Char(' '));
        }
        return l.join(QStringLiteral(" / "));
    }
    // The keys of the two accounts as kart returns them; taksit and duz compare against a to
    // choose the code.
    double a = 0, b = 0;
};

TEST_F(TaksitListe, InstalmentRowsTheirValuesFiltersAndColours) {
    const QDate vade = bugun.addDays(-10);
    // Three paid and three open instalments, each made to differ in one respect: paid in full on
    // the due day, 20 short and two days late, 20 over and a day early; then due in five days,
    // overdue by one day, and due today.
    taksit(a, "1", 100, vade, vade, 100, "tam");
    taksit(a, "1", 100, vade, vade.addDays(2), 80, "eksik");
    taksit(a, "1", 100, vade, vade.addDays(-1), 120, "fazla");
    taksit(a, "1", 100, bugun.addDays(5), {}, 0, "ileri");
    taksit(a, "1", 100, bugun.addDays(-1), {}, 0, "gecikmis");
    taksit(a, "1", 100, bugun, {}, 0, "bugun");
    // An opening balance row. It must appear in no filter result, not even with both filters set
    // to everything, where only the "Evrak" row gives an empty description.
    duz(a, "1", 500, "Devir", {2026, 1, 1});
    duz(a, "1", 40, "Evrak", {2026, 1, 2});
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        EXPECT_TRUE(TaksitListesiAcik);
        EXPECT_FALSE(D_Cari->CariHr_Ara_Ds.active()) << "nothing listed before the first filter";
        EXPECT_FALSE(l->PanelSMS->isVisibleTo(l));
        EXPECT_FALSE(l->SeriSenet->isEnabled()) << "off while the serial-note form is not there";
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;

        const struct {
            // Positions in the two radio groups. In the first, 0 is every movement, 1 the ordinary
            // ones and 2 the instalments. In the second, 0 is every instalment, 1 paid, 2 open, 3
            // underpaid, 4 overpaid and 5 overdue.
            int hareketler, taksitler;
            QStringList satirlar;
        } cases[] = {
            {2, 2, {"bugun", "gecikmis", "ileri"}},  // the defaults: open instalments
            {2, 1, {"eksik", "fazla", "tam"}},
            {2, 3, {"eksik"}},
            {2, 4, {"fazla"}},
            {2, 5, {"gecikmis"}},  // one due today is not late
            {1, 0, {""}},          // ordinary movements only, never the carried-over opening row
            {0, 0, {"", "bugun", "eksik", "fazla", "gecikmis", "ileri", "tam"}},
        };
        for (const auto& c : cases) {
            // Both groups are set in each round, as the form keeps the choice of the round before.
            l->RadioGroupHR->SetItemIndex(c.hareketler);
            l->RadioGroupTH->SetItemIndex(c.taksitler);
            // Return in the account field runs the filter; the field is empty, so both accounts
            // qualify.
            QTest::keyClick(l->EditCARIKODU, Qt::Key_Return);
            EXPECT_EQ(aciklamalar(), c.satirlar) << c.hareketler << "/" << c.taksitler;
        }

        // the values of each instalment row
        const struct {
            const char* aciklama;
            // Due date minus payment date, or minus today while the instalment is open. Paid two
            // days late gives -2, a day early gives 1, and one due in five days gives 5.
            int gun;
            // kalan is the difference without its sign: 100 planned gives 20 both for 80 paid and
            // for 120 paid, and only durum tells the two apart. An open instalment shows 0 in both
            // columns, not its plan.
            double odenen, kalan;
            const char* durum;
            // Red is for open instalments past their due day. "eksik" was paid late and stays
            // uncoloured, and so does the one due today.
            bool kirmizi;
        } satirlar[] = {{"tam", 0, 100, 0, "Tam Ödendi", false},    {"eksik", -2, 80, 20, "Eksik Ödendi", false},
                        {"fazla", 1, 120, 20, "Fazla Ödendi", false}, {"ileri", 5, 0, 0, "", false},
                        {"gecikmis", -1, 0, 0, "", true},           {"bugun", 0, 0, 0, "", false}};
        for (const auto& r : satirlar) {
            // Works because the last filter round listed every instalment.
            ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QString::fromLatin1(r.aciklama))) << r.aciklama;
            EXPECT_EQ(f(d, "TAKSIT_GUN").asInteger(), r.gun) << r.aciklama;
            EXPECT_DOUBLE_EQ(f(d, "TK_TUTAR2").asFloat(), r.odenen) << r.aciklama;
            EXPECT_DOUBLE_EQ(f(d, "TK_KPBKALAN").asFloat(), r.kalan) << r.aciklama;
            EXPECT_EQ(f(d, "TK_KPBKALAN_STR").asString(), QString::fromUtf8(r.durum)) << r.aciklama;
            TZtCellParams p;
            // The handler is called directly, so the colour is checked without painting the grid.
            // The field passed in says which column is asked for.
            l->ZTRXDBGrid1->OnGetCellParams(*l->ZTRXDBGrid1, &f(d, "CARIKODU"), p, false);
            EXPECT_EQ(p.Background == carif::rgb(0xFF, 0, 0), r.kirmizi) << r.aciklama;
            TZtCellParams tur;
            l->ZTRXDBGrid1->OnGetCellParams(*l->ZTRXDBGrid1, &f(d, "IS_TURU"), tur, false);
            // The kind column keeps its own colour on every instalment, the overdue one included,
            // so it wins over the red of the row.
            EXPECT_EQ(tur.Background, carif::rgb(0x80, 0, 0x80)) << "the instalment kind's colour";
        }

        // "Hepsi" comes back to the stored defaults in one press
        l->Hepsi->trigger();
        EXPECT_EQ(aciklamalar(), (QStringList{"bugun", "gecikmis", "ileri"}));
        // no account typed: no running-balance table
        EXPECT_FALSE(l->RxBky_T.active() && !l->RxBky_T.isEmpty());
    });
    // The flag follows the form's life: set while the list is open, cleared when it has gone.
    EXPECT_FALSE(TaksitListesiAcik);
}

TEST_F(TaksitListe, CarriedOverAndPeriodTotalsAndTheRunningBalance) {
    // Two movements in January lie before the start date and are carried over: 100 debit less 40
    // credit leaves 60. The February rows form the period.
    duz(a, "1", 100, "Evrak", {2026, 1, 5});
    duz(a, "0", 40, "Nakit", {2026, 1, 6});
    duz(a, "1", 50, "Evrak", {2026, 2, 10});
    // A paid instalment on the credit side. It enters the totals, but in columns of its own.
    hareket(a, "0", 30,
            {{"IS_TURU", "Taksit"}, {"TAKSIT", "1"}, {"ODEDI", "1"}, {"TK_TUTAR", 30}, {"TARIHI", QDate(2026, 2, 15)},
             {"TAK_ODTRH", QDate(2026, 2, 15)}, {"VADE", QDate(2026, 2, 15)}, {"KPBDVZ", "1"}, {"CARIKODU", "A1"}});
    // An open instalment of 70 debit. It stays out of the totals until it is asked for.
    hareket(a, "1", 70,
            {{"IS_TURU", "Taksit"}, {"TAKSIT", "1"}, {"ODEDI", "0"}, {"TK_TUTAR", 70}, {"TARIHI", QDate(2026, 2, 20)},
             {"VADE", QDate(2026, 3, 20)}, {"KPBDVZ", "1"}, {"CARIKODU", "A1"}});
    // Inside the period but on the other account; the odd amount would show at once if the account
    // filter let it through.
    duz(b, "1", 999, "Evrak", {2026, 2, 11});
    ac("taksitrapor", false, [&](TF_TaksitHrkF* l) {
        l->RadioGroupHR->SetItemIndex(0);
        l->RadioGroupTH->SetItemIndex(0);
        // Entered in lower case although the code is "A1", so the filter has to match regardless
        // of case.
        l->EditCARIKODU->setText(QStringLiteral("a1"));
        l->DateEditTARIH1->SetDate({2026, 2, 1});
        l->Filtrele->trigger();
        EXPECT_TRUE(l->PanelDevir->isVisibleTo(l));
        // The carried-over part: 100 debit, 40 credit, balance 60 "Borç", with 0 from instalments.
        EXPECT_EQ(toplam(l->DvDetay_T, {"HESAP", "DEVIR_BRC", "DEVIR_ALC", "DEVIR_BKY", "DEVIR_BTR", "TK_BKY"}),
                  QString::fromUtf8("TL 100 40 60 Borç 0"));
        // Ordinary movements including the carry-over: 100 + 50 = 150 debit against 40 credit, so
        // 110. The paid instalment stands apart as 30 in T_ALCTPL, and the open 70 is missing from
        // T_BRCTPL.
        EXPECT_EQ(toplam(l->BkyDt_T, {"HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL", "T_BRCTPL", "T_ALCTPL"}),
                  QString::fromUtf8("TL 150 40 110 Borç 0 30"));
        // Both parts together: 150 debit, 40 + 30 = 70 credit, balance 80.
        EXPECT_EQ(toplam(l->Bky_T, {"HESAP", "TPLBRC", "TPLALC", "TPLBKY", "TPLBTR", "TPLBKY_STR"}),
                  QString::fromUtf8("TL 150 70 80 Borç 80,00"));
        // the running balance starts from the carried-over balance
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        QStringList bakiye;
        // Row by row from the carried 60: + 50 = 110, - 30 = 80, + 70 = 150. Unlike the totals
        // above, the running balance does include the open instalment, so its last value differs
        // from TPLBKY.
        for (d.first(); !d.eof(); d.next()) bakiye << f(d, "KTPLBKY").asString() + QLatin1Char(' ') + s(d, "KTPLBTR");
        EXPECT_EQ(bakiye, (QStringList{"110 Borç", "80 Borç", "150 Borç"}));

        // open instalments count with their planned amount only when asked
        l->CheckBoxTTE->setChecked(true);
        l->Filtrele->trigger();
        // The open 70 now joins the debit side: 150 + 70 = 220, less 70 credit leaves 150, the
        // same as the end of the running balance.
        EXPECT_EQ(toplam(l->Bky_T, {"TPLBRC", "TPLALC", "TPLBKY"}), QStringLiteral("220 70 150"));

        // without the carry-over: the period alone, and the top panel hidden
        l->CheckBoxTTE->setChecked(false);
        l->CheckBoxDV->setChecked(false);
        l->Filtrele->trigger();
        EXPECT_FALSE(l->PanelDevir->isVisibleTo(l));
        EXPECT_TRUE(l->DvDetay_T.isEmpty());
        // Only February's booked rows remain: 50 debit, 30 credit, balance 20.
        EXPECT_EQ(toplam(l->Bky_T, {"TPLBRC", "TPLALC", "TPLBKY", "TPLBTR"}), QString::fromUtf8("50 30 20 Borç"));

        // without a start date only the opening rows carry over, and no instalment
        l->CheckBoxDV->setChecked(true);
        l->DateEditTARIH1->clear();
        l->Filtrele->trigger();
        // With no start date there is no earlier period, and this account has no opening row, so
        // nothing is carried over.
        EXPECT_TRUE(l->DvDetay_T.isEmpty());
    });
}

TEST_F(TaksitListe, SmsListOfOpenInstalmentsAndItsRequestFile) {
    // A1 has 100 and 250.50 due by today, which add up to 350.50, and 900 that must stay out. B1
    // has one overdue instalment but no usable phone number.
    taksit(a, "1", 100, bugun.addDays(-3));
    taksit(a, "1", 250.5, bugun);
    taksit(a, "1", 900, bugun.addDays(3));  // not due yet
    taksit(b, "1", 40, bugun.addDays(-1));
    // The folder belongs to the program's directory, not to this test, so it is emptied first; the
    // check for exactly one file relies on that.
    const QString smsDir = TZtGenelCmp::ProgramDizini() + QStringLiteral("SMS/");
    QDir(smsDir).removeRecursively();
    ac("taksittakip", true, [&](TF_TaksitHrkF* l) {
        EXPECT_TRUE(l->PanelSMS->isVisibleTo(l));
        EXPECT_FALSE(l->ZTFormHeader1->isVisibleTo(l));
        // The SMS mode presets the end of the due-date range to today, and that is what keeps the
        // 900 due in three days out of the list.
        EXPECT_EQ(l->DateEditVADE2->Date(), bugun);
        l->Filtrele->trigger();
        // Three instalments are due, but they are grouped into one row for each of the two
        // accounts.
        ASSERT_EQ(l->RxSave.recordCount(), 2);
        ASSERT_TRUE(l->RxSave.locate(QStringLiteral("BLCRKODU"), int(a)));
        EXPECT_EQ(f(l->RxSave, "ACIKLAMA1").asString(), QStringLiteral("350,50")) << "one row per account, summed";
        // Spaces and the leading zero are dropped and the country code is put in front: "0532 123
        // 45 67" becomes 90-532-1234567.
        EXPECT_EQ(f(l->RxSave, "DUZGUNCEPTEL").asString(), QStringLiteral("90-532-1234567"));
        l->MemoMesajMetni->setPlainText(QStringLiteral("SAYIN #1\nBORCUNUZ #3"));
        // The sample is filled from the current row, A1's: #1 becomes the name and #3 the sum. It
        // follows the text as it changes, without a button press.
        EXPECT_EQ(l->MemoOrnekMesaj->toPlainText(), QStringLiteral("SAYIN Ali\nBORCUNUZ 350,50"));
        ASSERT_TRUE(l->RxSave.locate(QStringLiteral("BLCRKODU"), int(b)));
        TZtCellParams p;
        // No field is passed: the colour depends on the row, not on the column.
        l->ZTRXDBGrid5->OnGetCellParams(*l->ZTRXDBGrid5, nullptr, p, false);
        EXPECT_EQ(p.Background, carif::rgb(0xFF, 0xCA, 0xCA)) << "an invalid number is drawn red";
        mesajlar.clear();
        QTest::mouseClick(l->Gonder, Qt::LeftButton);
        // The sending program is not there, which is reported once. The request file has been
        // written all the same, as the checks after the list closes show.
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Telvira.exe programı bulunamadı."))) << mesajlar[0].toStdString();
    });
    const QStringList dosyalar = QDir(smsDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    QFile dosya(smsDir + dosyalar[0]);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    // the invalid number is left out; the "|" of a title adds no field
    EXPECT_EQ(dosya.readAll(),
              TUtils::ToAnsi(QStringLiteral("SAYIN #1 BORCUNUZ #3\r\n90-532-1234567|Ali Alfa Ltd|Ali|Alfa Ltd|350,50|0,00|\r\n")));
    // Removed again so that no request file is left in the program's folder.
    QDir(smsDir).removeRecursively();
}

TEST_F(TaksitListe, WithoutTheRightsTheSmsListShowsNothingAndApprovalDoesNothing) {
    taksit(a, "1", 100, bugun.addDays(-3));
    // Changed only after the rows are written, so that just the list runs under a user without the
    // rights.
    AktifKullanici = QStringLiteral("ali");
    ac("taksittakip", true, [&](TF_TaksitHrkF* l) {
        mesajlar.clear();
        l->Filtrele->trigger();
        // The refusal comes before the query is opened, so no instalment is loaded behind the
        // message.
        EXPECT_FALSE(D_Cari->CariHr_Ara_Ds.active());
        EXPECT_TRUE(!l->RxSave.active() || l->RxSave.isEmpty());
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_EQ(mesajlar[0], QStringLiteral("Taksitleri görme yetkiniz yok."));
    });
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        l->Filtrele->trigger();
        // The same user may see the ordinary list: the viewing right guards only the SMS mode, and
        // approving has a right of its own.
        ASSERT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 1);
        mesajlar.clear();
        QApplication::setActiveWindow(l);
        l->ZTRXDBGrid1->setFocus();
        // Ctrl+O on the grid asks for the approval; window and focus are set first so that the
        // shortcut reaches it.
        QTest::keyClick(l->ZTRXDBGrid1, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_EQ(mesajlar[0], QStringLiteral("Kayıtları onaylama yetkiniz yok."));
    });
    // The message alone would not prove the refusal, so the table is checked for approval codes
    // too.
    EXPECT_TRUE(sql("SELECT COUNT(*) FROM CARIHR WHERE ONAY_KODU IS NOT NULL").toInt() == 0);
}

// The road: a 1000 instalment paid 45 days late from the list writes its cash
// row and offers the penalty (2 % a month: 30.00, collected); the next one
// paid 1100 carries 100 to the one after.
TEST_F(TaksitListe, PayingFromTheListWithItsPenaltyAndItsCarriedDifference) {
    // Three open instalments of one group, due 45 and 15 days ago and in 15 days: t1 draws a
    // penalty, t2 is overpaid, and t3 takes the difference.
    for (int i = 0; i < 3; ++i)
        hareket(a, "0", 1000,
                {{"IS_TURU", "Taksit"}, {"TAKSIT", "1"}, {"ODEDI", "0"}, {"TK_TUTAR", 1000},
                 {"VADE", bugun.addDays(-45 + 30 * i)}, {"KPBDVZ", "1"}, {"CARIKODU", "A1"},
                 {"ACIKLAMA", QStringLiteral("t%1").arg(i + 1)}, {"TAKSIT_GRUP_NO", 3}});
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        l->Filtrele->trigger();
        ASSERT_EQ(d.recordCount(), 3);
        ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QStringLiteral("t1")));
        EXPECT_TRUE(l->GroupBoxTK2->isVisibleTo(l));
        EXPECT_FALSE(l->BitBtnTK->isEnabled()) << "only after Ödedi is toggled";
        // The toggle opens the payment fields, with the default cash desk and today as the payment
        // date.
        QTest::mouseClick(l->CheckODEDI, Qt::LeftButton);
        EXPECT_TRUE(l->BitBtnTK->isEnabled());
        EXPECT_TRUE(l->GroupBoxKASA->isVisibleTo(l));
        EXPECT_EQ(l->ComboKASA2->currentText(), QStringLiteral("MERKEZ"));
        EXPECT_EQ(l->DateODMTRH->Date(), bugun);

        // the refusals, each before anything is written
        const struct {
            const char* tur;
            const char* kasa;
            // Each case breaks a single rule: a blank cash desk, a zero amount, and a bank slip
            // without a bank. The other inputs are valid, so the message can come only from the
            // rule meant.
            double tutar;
            const char* mesaj;
        } red[] = {{"Nakit", " ", 1000, "Kasa Adını Giriniz..."},
                   {"Nakit", "MERKEZ", 0, "Ödeme Tutarı sıfır olamaz"},
                   {"Dekont", "MERKEZ", 1000, "Banka Adını belirtmelisiniz..."}};
        for (const auto& r : red) {
            l->ComboISTURU->setCurrentIndex(l->ComboISTURU->findText(QString::fromUtf8(r.tur)));
            l->ComboKASA2->setCurrentIndex(l->ComboKASA2->findText(QString::fromUtf8(r.kasa)));
            // Cleared in every round, so that the "Dekont" case really has no bank chosen.
            l->ComboBANKA2->setCurrentIndex(-1);
            l->RxCalcKPB->SetValue(r.tutar);
            mesajlar.clear();
            QTest::mouseClick(l->BitBtnTK, Qt::LeftButton);
            // The whole list is compared: one message, and no later check adds a second.
            EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8(r.mesaj)}) << r.mesaj;
        }
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE ODEDI='1'")).toInt(), 0);

        // paid in cash 45 days late: the penalty dialog
        l->ComboISTURU->setCurrentIndex(0);
        l->ComboKASA2->setCurrentIndex(l->ComboKASA2->findText(QStringLiteral("MERKEZ")));
        l->RxCalcKPB->SetValue(1000);
        bool ceza = false;
        // Armed before the pay button is clicked, as the penalty dialog opens inside that click.
        testmodal::whenOpen<TK_CariVadeFarkiF>([&](TK_CariVadeFarkiF* v) {
            ceza = true;
            EXPECT_DOUBLE_EQ(v->CalcGCGN->Value(), 45);
            v->CalcORAN->SetValue(2);
            // 2 % a month on 1000 is 20 for thirty days, so 45 days give 20 × 45 / 30 = 30.
            EXPECT_DOUBLE_EQ(v->CalcGCTUTAR->Value(), 30);
            v->ComboKASA->setCurrentIndex(v->ComboKASA->findText(QStringLiteral("MERKEZ")));
            QTest::mouseClick(v->ZtWinButton1, Qt::LeftButton);
        });
        mesajlar.clear();
        QTest::mouseClick(l->BitBtnTK, Qt::LeftButton);
        EXPECT_TRUE(ceza);
        EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Taksit ödeme işlem tamamlandı!.."))) << mesajlar.join('|').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KPB_TUTAR = 1000")).toInt(), 1);
        // Two rows of 30: the penalty charged to the account and its collection.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE OZEL_KOD = 'Gecikme Cezası' AND TUTAR = 30")).toInt(), 2);
        // Paying lists the instalments again under the same filter, and t1 is no longer open.
        EXPECT_EQ(d.recordCount(), 2) << "listed again: the open ones";

        // the next one paid 1100: "Uygula" carries 100 to the last
        ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QStringLiteral("t2")));
        QTest::mouseClick(l->CheckODEDI, Qt::LeftButton);
        // Paid on its due day, so no penalty dialog comes between and the overpayment is the only
        // question left.
        l->DateODMTRH->SetDate(bugun.addDays(-15));
        l->RxCalcKPB->SetValue(1100);
        bool aktarma = false;
        // Opens because 1100 differs from the planned 1000; its first button applies the
        // difference to the following instalment.
        testmodal::whenOpen<TK_TaksitOdemeF>([&](TK_TaksitOdemeF* o) {
            aktarma = true;
            QTest::mouseClick(o->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(l->BitBtnTK, Qt::LeftButton);
        EXPECT_TRUE(aktarma);
    });
    // The 100 paid too much on t2 lowers the plan of t3 from 1000 to 900, while t2 keeps the full
    // 1100 as its amount.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TK_TUTAR FROM CARIHR WHERE ACIKLAMA = 't3'")).toDouble(), 900);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE ACIKLAMA = 't2'")).toDouble(), 1100);
}

// A slip needs a bank with its POS settings, a card payment one with its card
// settings, and the bank's currency must be the row's; each refusal writes
// nothing, and a bank with both settings takes the slip.
TEST_F(TaksitListe, ASlipOrCardPaymentNeedsTheBanksPosOrCardSettings) {
    // One flag fills both the POS and the card column, so a bank has either both settings or
    // neither.
    auto banka = [&](int kod, const char* ad, const char* hesap, const char* ayarli) {
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, SUBESI, HESAP_NO, POS_KULLAN, "
                                "K_KARTI_KULLAN) VALUES (?, ?, ?, 'Merkez', '123', ?, ?)"),
                 {kod, QString::fromLatin1(ad), QString::fromLatin1(hesap), QString::fromLatin1(ayarli),
                  QString::fromLatin1(ayarli)});
    };
    // One bank for each outcome: no settings at all, settings but the wrong currency, and
    // everything in order.
    banka(1, "AYARSIZ", "TL", "0");
    banka(2, "DOLAR", "USD", "1");
    banka(3, "TAM", "TL", "1");
    // One instalment on each side, because the side decides what the second payment kind is
    // called: "Slip" for the credit row, "Kredi Kartı" for the debit row.
    taksit(a, "0", 500, bugun.addDays(10), {}, 0, "alacak");
    taksit(a, "1", 500, bugun.addDays(10), {}, 0, "borc");
    // the card kind, one step down from "Nakit" as the user picks it
    auto turSec = [](TF_TaksitHrkF* l) {
        QApplication::setActiveWindow(l);
        l->ComboISTURU->setFocus();
        // A key press makes the combo box report a choice by the user, which setCurrentIndex would
        // not, and the form shows the bank group in answer to it.
        QTest::keyClick(l->ComboISTURU, Qt::Key_Down);
        EXPECT_EQ(l->ComboISTURU->currentIndex(), 1);
    };
    static const char kDoviz[] = "Banka Hesap türü ile kullandığınız para birimi uyuşmuyor!..\r\nLütfen kontrol ediniz...";
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        l->Filtrele->trigger();
        ASSERT_EQ(d.recordCount(), 2);
        // The DOLAR bank has both settings, so its two cases get past that check and fail on the
        // currency alone. The rows alternate, so each round arrives on a different row and toggles
        // "Ödedi" afresh.
        const struct {
            const char* satir;
            const char* tur;
            const char* banka;
            const char* mesaj;
        } red[] = {{"alacak", "Slip", "AYARSIZ", "Bu Banka için Pos ayarları yapılmamış..."},
                   {"borc", "Kredi Kartı", "AYARSIZ", "Bu Banka için Kredi Kartı ayarları yapılmamış..."},
                   {"alacak", "Slip", "DOLAR", kDoviz},
                   {"borc", "Kredi Kartı", "DOLAR", kDoviz}};
        for (const auto& r : red) {
            // Names the row and the bank in a failure, as the same lines run for all the cases.
            SCOPED_TRACE(std::string(r.satir) + " " + r.banka);
            ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QString::fromLatin1(r.satir)));
            EXPECT_EQ(l->ComboISTURU->itemText(1), QString::fromUtf8(r.tur)) << "the row's side names the card kind";
            QTest::mouseClick(l->CheckODEDI, Qt::LeftButton);
            turSec(l);
            EXPECT_TRUE(l->GroupBANKA->isVisibleTo(l));
            l->ComboBANKA2->setCurrentIndex(l->ComboBANKA2->findText(QString::fromLatin1(r.banka)));
            l->RxCalcKPB->SetValue(500);
            mesajlar.clear();
            QTest::mouseClick(l->BitBtnTK, Qt::LeftButton);
            EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8(r.mesaj)});
        }
        // Checked on both sides: no instalment marked as paid and no bank movement left behind by
        // the refused attempts.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE ODEDI='1'")).toInt(), 0);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM BANKAHR")).toInt(), 0);

        ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QStringLiteral("alacak")));
        QTest::mouseClick(l->CheckODEDI, Qt::LeftButton);
        turSec(l);
        l->ComboBANKA2->setCurrentIndex(l->ComboBANKA2->findText(QStringLiteral("TAM")));
        l->RxCalcKPB->SetValue(500);
        mesajlar.clear();
        QTest::mouseClick(l->BitBtnTK, Qt::LeftButton);
        // Only asks that the success message is among those shown, as other messages may accompany
        // a payment.
        EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Taksit ödeme işlem tamamlandı!.."))) << mesajlar.join('|').toStdString();
    });
    // The paid row keeps the kind and the bank it was settled with; joined into one text, both are
    // checked by one query.
    EXPECT_EQ(sql(QStringLiteral("SELECT TAK_ODTURU || ' ' || BANKA_ADI FROM CARIHR WHERE ACIKLAMA = 'alacak' "
                                 "AND ODEDI = '1'")).toString(),
              QStringLiteral("Slip TAM"));
    // Exactly one bank movement, so the refusals before it added nothing here either.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM BANKAHR WHERE BANKA_ADI = 'TAM'")).toInt(), 1);
}

} // namespace

namespace {

// "Yazdır": print and preview hand the default layout of the list's choice
// file (the form's name and "OZR.ini" in the settings folder) to the layout
// printer, each by its own road; "Özel Rapor", off without the layout
// printer, drops the main window's shared menu on the same file.
TEST_F(TaksitListe, PrintAndPreviewTakeTheListsDefaultLayout) {
    const QString secim = ZtGenel1->IniDizini() + QStringLiteral("F_TaksitHrkFOZR.ini");
    // The default is the second of the two layouts, so a road that simply took the first entry
    // would be noticed.
    ozelrapor::ListeYaz(secim, {{QStringLiteral("/a/liste.lrd"), QStringLiteral("/a/taksit.lrd")},
                                QStringLiteral("/a/taksit.lrd")});
    QStringList yollar;
    // The two hooks record the path with a different prefix, which shows both which layout was
    // taken and by which road.
    ozelrapor::Kayit().Yukle = [&](const QString& d) { yollar << QStringLiteral("önizle ") + d; };
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { yollar << QStringLiteral("yaz ") + d; };
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        EXPECT_FALSE(l->OZelRapor->isEnabled()) << "no layout printer registered";
        ASSERT_TRUE(l->Yazdir->isEnabled());
        auto* b = l->findChild<QToolButton*>(QStringLiteral("BtnYazdir"));
        ASSERT_TRUE(b && b->menu());
        // "Deneme21" is the preview and "Deneme1" the print, in the order expected in yollar
        // below.
        for (const char* o : {"Deneme21", "Deneme1"})
            b->menu()->findChild<QAction*>(QString::fromLatin1(o))->trigger();
    });
    EXPECT_EQ(yollar, (QStringList{QString::fromUtf8("önizle /a/taksit.lrd"), QStringLiteral("yaz /a/taksit.lrd")}))
        << mesajlar.join('|').toStdString();

    yollar.clear();
    // Registering any form under this name is enough to switch "Özel Rapor" on. It has to happen
    // before the list opens again, as the action is checked right after opening.
    anamenu::FormKaydet(QStringLiteral("TOzelRaporF"), ZtFormClassOf<QDialog>());
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        ASSERT_TRUE(l->OZelRapor->isEnabled());
        auto* b = l->findChild<QToolButton*>(QStringLiteral("BtnOZelRapor"));
        ASSERT_TRUE(b);
        // The button shows the one menu shared by the program, not a copy of it.
        ASSERT_EQ(b->menu(), ozelrapor::OrtakYazdirMenusu());
        bool acildi = false;
        // The shared menu drops down as a popup that holds up the trigger below, so closing it has
        // to be queued beforehand. The timer also notes that the popup is the shared menu.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activePopupWidget()) {
                acildi = w == ozelrapor::OrtakYazdirMenusu();
                w->close();
            }
        });
        l->OZelRapor->trigger();
        EXPECT_TRUE(acildi);
        // The shared menu has to know whose button opened it, for its actions then work on that
        // list's choice file.
        EXPECT_EQ(ozelrapor::OrtakYazdirDugmesi(), b);
        b->menu()->findChild<QAction*>(QStringLiteral("OzrOnizle"))->trigger();
    });
    // The hooks refer to the local yollar and the registry outlives this test, so they are taken
    // out before it returns.
    ozelrapor::Kayit() = {};
    // One entry only: opening the menu loads nothing by itself, and its preview takes the same
    // default layout.
    EXPECT_EQ(yollar, QStringList{QString::fromUtf8("önizle /a/taksit.lrd")}) << mesajlar.join('|').toStdString();
}

} // namespace

namespace {

// "Makbuz Yz": refused with nothing listed, on an open instalment and on an
// ordinary movement; on a paid instalment the movement card shows on that
// movement, previews the receipt layout its choice file is seeded with and
// goes, and the list is listed again on the same row.
TEST_F(TaksitListe, MakbuzYzPreviewsAPaidInstalmentsReceiptThroughTheMovementCard) {
    // The receipt is made through the movement card, which is opened from the registry and so has
    // to be registered here.
    anamenu::FormKaydet(QStringLiteral("TK_TaksitHrkF"), ZtFormClassOf<TK_TaksitHrkF>());
    const QDate vade = bugun.addDays(-20);
    // Three paid instalments, one of them on the other account, against an open one and an
    // ordinary movement. The two accounts show that the card moves to the right account as well as
    // to the right row.
    taksit(a, "0", 300, vade, vade.addDays(2), 300, "odendi");
    taksit(a, "0", 300, bugun.addDays(-5), bugun, 300, "sonraki");
    taksit(a, "0", 300, bugun.addDays(10), {}, 0, "acik");
    hareket(a, "1", 40, {{"TARIHI", bugun}, {"KPBDVZ", "1"}, {"CARIKODU", "A1"}, {"ACIKLAMA", "duz"}});
    taksit(b, "0", 700, vade, vade, 700, "baska");
    const QString secim = ZtGenel1->IniDizini() + QStringLiteral("K_TaksitHrkFOZR.ini");
    // Any earlier choice file is removed, so its existence at the end proves that this run created
    // it.
    QFile::remove(secim);
    struct Onizleme {
        QString dosya, satir;
        // Whether the movement card was open at the moment of the preview.
        bool kartAcik;
    };
    std::vector<Onizleme> onizlemeler;
    ozelrapor::Kayit().Yukle = [&](const QString& d) {
        // Taken down during the call, because the card and its current row are gone once the
        // action returns.
        onizlemeler.push_back({d, s(D_Cari->CariHr_Ds, "ACIKLAMA"), TaksitHrkAcik});
    };
    // Should the receipt be printed instead of previewed, the entry's prefix makes the file
    // comparison fail.
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { onizlemeler.push_back({QStringLiteral("yaz ") + d, {}, false}); };
    ac("taksittakip", false, [&](TF_TaksitHrkF* l) {
        ASSERT_TRUE(l->MakbuzYaz->isEnabled());
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        mesajlar.clear();
        // No filter has run yet, so there is no current movement to make a receipt of.
        l->MakbuzYaz->trigger();
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Listelenmiş kayıt bulunamadı...")});
        // Everything is listed, so the open instalment and the ordinary movement can be chosen and
        // refused.
        l->RadioGroupHR->SetItemIndex(0);
        l->RadioGroupTH->SetItemIndex(0);
        l->Filtrele->trigger();
        ASSERT_EQ(d.recordCount(), 5);
        for (const char* r : {"acik", "duz"}) {
            ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QString::fromLatin1(r))) << r;
            mesajlar.clear();
            l->MakbuzYaz->trigger();
            EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Bu hareket taksit hareketi değil veya taksiti ödenmemiş...")})
                << r;
        }
        // Neither refusal got as far as loading a layout.
        EXPECT_TRUE(onizlemeler.empty());
        // Deliberately not in the order they were written, so a card that kept its previous
        // movement or always took the first would be caught.
        for (const char* r : {"sonraki", "odendi", "baska"}) {
            SCOPED_TRACE(r);
            onizlemeler.clear();
            ASSERT_TRUE(d.locate(QStringLiteral("ACIKLAMA"), QString::fromLatin1(r)));
            mesajlar.clear();
            l->MakbuzYaz->trigger();
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            ASSERT_EQ(onizlemeler.size(), 1u);
            EXPECT_EQ(onizlemeler[0].dosya, TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar/dMakbuz.lrd"));
            EXPECT_EQ(onizlemeler[0].satir, QString::fromLatin1(r)) << "the card stands on the list's movement";
            EXPECT_TRUE(onizlemeler[0].kartAcik);
            EXPECT_FALSE(TaksitHrkAcik) << "the card is gone";
            EXPECT_TRUE(l->isVisible());
            EXPECT_EQ(d.recordCount(), 5) << "listed again";
            // Listing again would normally start at the first row; the list has to find its way
            // back to the row the receipt was made for.
            EXPECT_EQ(s(d, "ACIKLAMA"), QString::fromLatin1(r)) << "on the same movement";
            // The targets that lead the card to its movement are global and must be back at 0, or
            // the next card opened would go to this movement.
            EXPECT_EQ(HedefCariHrBlKodu, 0);
            EXPECT_EQ(HedefCariBlKodu, 0);
        }
    });
    // The hooks refer to onizlemeler, a local, so they are cleared before it goes.
    ozelrapor::Kayit() = {};
    EXPECT_TRUE(QFile::exists(secim)) << "the receipt's choice file seeded";
}

} // namespace
