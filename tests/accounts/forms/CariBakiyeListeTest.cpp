// The balances list from the menu: local and currency balances, sides and
// valors from the balance procedures, the general totals per currency, the
// current card's currency balances, the balance conditions and the
// precision boxes, driven by keys.
#include "accounts/forms/F_BakiyeU.h"
#include "accounts/forms/K_CariU.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <map>

namespace {

using carifx::CariFormTest;

// Runs the balance list over four cards: K1 with 100 debit, K2 with 100 credit, K3 with nothing
// but an open instalment, and K4 with 300 local credit and 10 USD debit. ac() sets the list type,
// opens the form from the menu, runs the test's steps in it and closes it. After a filter run the
// tests read Bky_Q for the card rows, Alt_T for the totals and RxDVZ for the current card's
// currencies, mostly as strings. SetUp writes the settings and formats before a form is opened.
class CariBakiyeListe : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        ayar("DVZKUL", "1");
        ayar("CRTOPKD", "1");
        ayar("PRBRHASSAS", "2");
        ayar("DVZHASSAS", "2");
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        bugun = QDate::currentDate();
        k1 = kart("K1", "Bir Ltd");
        k2 = kart("K2", "İki Ltd");
        k3 = kart("K3", "Üç Ltd");
        k4 = kart("K4", "D'Or Ltd", {{"DVZBRM", "USD"}});
        c->Cari_Ds.close();
        hareket(k1, "1", 100, {{"TARIHI", bugun}, {"VADE", bugun}});
        hareket(k2, "0", 100, {{"TARIHI", bugun}, {"VADE", bugun}});
        hareket(k3, "1", 50, {{"TARIHI", bugun}, {"VADE", bugun}, {"TAKSIT", "1"}, {"ODEDI", "0"}});  // open instalment
        hareket(k4, "0", 300, {{"TARIHI", bugun}, {"VADE", bugun}});
        // The same movement has a local value of 300 and a currency value of 10 USD. With currency
        // use on it counts as USD only, so K4 keeps its local credit of 300 instead of coming to
        // 0.
        hareket(k4, "1", 300,
                {{"TARIHI", bugun}, {"VADE", bugun}, {"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"},
                 {"DVZ_BTUT", 10.0}, {"DVZ_ATUT", 0.0}});
    }
    void TearDown() override {
        // The forms are steered by these globals, so a value left behind would open the next
        // test's list as another type or with the SMS panel.
        BakiyeListeTipi.clear();
        BakiyeListeSMS = false;
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // The steps run as a function of their own: a failed ASSERT inside returns from them alone,
    // and the form is still closed, which lets FormuAc return. The callback may hold references to
    // the test's locals because ac() comes back after the form has closed.
    void ac(const char* tip, std::function<void(TF_BakiyeF*)> Is) {
        BakiyeListeTipi = QString::fromLatin1(tip);
        testmodal::whenOpen<TF_BakiyeF>([Is](TF_BakiyeF* r) {
            Is(r);
            r->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_BakiyeF"));
    }
    // code, debit, credit, balance, side, valor; currency balance, symbol, side
    static QStringList satirlar(db::DataSet& q) {
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6 | %7 %8 %9")
                     .arg(s(q, "CARIKODU"))
                     .arg(f(q, "TPL_BRC").asFloat())
                     .arg(f(q, "TPL_ALC").asFloat())
                     .arg(f(q, "TPL_BKY").asFloat())
                     .arg(s(q, "TPL_BTR"))
                     .arg(f(q, "KPB_VALOR").asFloat())
                     .arg(f(q, "DVZ_BAKIYE").asFloat())
                     .arg(s(q, "DVZBRM1"))
                     .arg(s(q, "DVZ_BTR"));
        // Back to the first row, so the form's current-card data afterwards belongs to the first
        // card and not to wherever the walk ended.
        q.first();
        return l;
    }
    static QStringList kodlar(db::DataSet& q) {
        QStringList l;
        for (q.first(); !q.eof(); q.next()) l << s(q, "CARIKODU");
        q.first();
        return l;
    }
    static QStringList toplamlar(db::DataSet& t) {
        QStringList l;
        // CARI_BORC and CARI_ALACAK add up movements, TPL_BRC and TPL_ALC the cards' balances by
        // side. The cursor stays at the end, so a caller reading a row goes to the first one
        // again.
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(s(t, "HESAP_TURU"))
                     .arg(f(t, "CARI_BORC").asFloat())
                     .arg(f(t, "CARI_ALACAK").asFloat())
                     .arg(f(t, "TPL_BRC").asFloat())
                     .arg(f(t, "TPL_ALC").asFloat())
                     .arg(f(t, "TPL_BKY").asFloat())
                     .arg(s(t, "TPL_BTR"));
        return l;
    }
    QDate bugun;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
};

TEST_F(CariBakiyeListe, BalancesValorsTotalsAndTheCurrencyBreakdown) {
    ac("Bakiye", [&](TF_BakiyeF* r) {
        EXPECT_TRUE(BakiyeAcik);
        EXPECT_EQ(BakiyeListeSonucu, &r->Bky_Q);
        EXPECT_TRUE(r->CheckPAZ->isHidden());
        EXPECT_TRUE(r->CheckKPBDVZ->isChecked());
        EXPECT_EQ(r->ComboDVBKY->currentText(), QString::fromUtf8("Varsayılan"));
        // The payment date starts 60 days ahead and the movements fall due today, which is where
        // the valors of 60 come from: plus for a debit balance, minus for a credit one.
        EXPECT_EQ(r->DateBUGUN->Date(), bugun.addDays(60));
        QTest::keyClick(r->EditBLCRKODU1, Qt::Key_Return);
        EXPECT_EQ(satirlar(r->Bky_Q), (QStringList{"K1 100 0 100 Borç 60 | 0  Sıfır", "K2 0 100 100 Alacak -60 | 0  Sıfır",
                                                   "K3 0 0 0 Sıfır 0 | 0  Sıfır", "K4 0 300 300 Alacak -60 | 10 USD Borç"}));
        // TL takes 100 debit from K1 and 100 + 300 credit from K2 and K4, leaving 300 credit; USD
        // has a row of its own, since amounts of two currencies are not added.
        EXPECT_EQ(toplamlar(r->Alt_T), (QStringList{"TL 100 400 100 400 300 Alacak", "USD 10 0 10 0 10 Borç"}));
        r->Alt_T.first();
        EXPECT_EQ(s(r->Alt_T, "TPL_BKY_STR"), QStringLiteral("300,00"));
        EXPECT_FALSE(r->RxDVZ.active() && !r->RxDVZ.isEmpty());  // K1 has no currency rows
        r->Bky_Q.last();
        EXPECT_EQ(s(r->RxDVZ, "SIMGE"), QStringLiteral("USD"));
        EXPECT_EQ(f(r->RxDVZ, "TPL_BKY").asFloat(), 10);
        EXPECT_EQ(f(r->RxDVZ, "VALOR").asFloat(), 60);
        EXPECT_TRUE(r->LabelSTATE->text().contains(QStringLiteral("D'Or Ltd")));

        // USD shown for every card; movements after the last balance date ignored
        r->ComboDVBKY->setCurrentIndex(r->ComboDVBKY->findText(QStringLiteral("USD")));
        // With yesterday as the last date, all of today's movements drop out. The cards stay
        // listed with zeros, and the chosen USD is shown even for those without currency
        // movements; the totals keep the TL row alone.
        r->DateSONTRH->SetDate(bugun.addDays(-1));
        r->Filtrele->trigger();
        EXPECT_EQ(satirlar(r->Bky_Q), (QStringList{"K1 0 0 0 Sıfır 0 | 0 USD Sıfır", "K2 0 0 0 Sıfır 0 | 0 USD Sıfır",
                                                   "K3 0 0 0 Sıfır 0 | 0 USD Sıfır", "K4 0 0 0 Sıfır 0 | 0 USD Sıfır"}));
        EXPECT_EQ(toplamlar(r->Alt_T), QStringList{"TL 0 0 0 0 0 Sıfır"});

        // without a payment date nothing is listed
        r->Hepsi->trigger();
        // A null date is refused with a message, and the dataset ends up closed, so the rows of
        // the run before are not left on show.
        r->DateBUGUN->SetDate(QDate());
        mesajlar.clear();
        r->Filtrele->trigger();
        EXPECT_FALSE(r->Bky_Q.active());
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Bakiye ödeme tarihini giriniz")});
    });
}

// The footer's movement totals are the sums of the list's debit and credit
// columns, its balance totals the sums of each side's balances; both ways of
// reading them.
TEST_F(CariBakiyeListe, BulkMailComesOnForListedRowsWithAddresses) {
    calistir(QStringLiteral("UPDATE CARI SET EMAIL = 'k1@ornek.com' WHERE CARIKODU = 'K1'"));
    QStringList cagrilar;
    // Takes the place of the real mailing and notes the dataset, the address field, the key field
    // and the rows it was given. It holds a reference to cagrilar, so it has to be reset before
    // that list goes.
    BakiyeTopluMail = [&](db::DataSet& d, const QString& m, const QString& k) {
        cagrilar << QStringLiteral("%1 %2 %3").arg(d.name, m, k) << kodlar(d).join(',');
    };
    ac("Bakiye", [&](TF_BakiyeF* r) {
        EXPECT_FALSE(r->ZtWinButton1->isEnabled());
        r->Filtrele->trigger();
        EXPECT_FALSE(r->ZtWinButton1->isEnabled()) << "rows, but the box is clear";
        r->CheckMAIL->setChecked(true);
        r->Filtrele->trigger();
        // Needs the box, a new run and at least one row; with the box checked the list holds just
        // the cards with an address, here K1.
        ASSERT_TRUE(r->ZtWinButton1->isEnabled());
        QTest::mouseClick(r->ZtWinButton1, Qt::LeftButton);
        // no card left with an address: off again
        calistir(QStringLiteral("UPDATE CARI SET EMAIL = NULL"));
        r->Filtrele->trigger();
        EXPECT_FALSE(r->ZtWinButton1->isEnabled());
    });
    BakiyeTopluMail = nullptr;
    EXPECT_EQ(cagrilar, (QStringList{"Bky_Q EMAIL CARIKODU", "K1"}));
}

TEST_F(CariBakiyeListe, TheGeneralTotalsAreTheSumsOfTheColumns) {
    // Debits become 100 + 467 + 300 = 867 and credits 100 + 300 + 300 = 700. K3 gets 300 on both
    // sides, which raises the movement totals but leaves its balance at 0, so the two kinds of
    // total cannot be mistaken for each other.
    hareket(k1, "1", 467, {{"TARIHI", bugun}, {"VADE", bugun}});
    hareket(k3, "1", 300, {{"TARIHI", bugun}, {"VADE", bugun}});
    hareket(k3, "0", 300, {{"TARIHI", bugun}, {"VADE", bugun}});
    const auto bak = [&](TF_BakiyeF* r, double Borc, const QString& BorcYazi) {
        // The same figures are expected from the balance procedures and from the grouped
        // statements; GrupluYol picks the way for the next run.
        for (const bool gruplu : {false, true}) {
            SCOPED_TRACE(gruplu ? "grouped" : "procedures");
            r->GrupluYol = gruplu;
            r->Filtrele->trigger();
            double borc = 0, alacak = 0, bBorc = 0, bAlacak = 0;
            // The expected totals are added up from the listed rows. A card with the side Sıfır
            // falls to the credit sum, where its balance of 0 changes nothing.
            for (r->Bky_Q.first(); !r->Bky_Q.eof(); r->Bky_Q.next()) {
                borc += f(r->Bky_Q, "TPL_BRC").asFloat();
                alacak += f(r->Bky_Q, "TPL_ALC").asFloat();
                (s(r->Bky_Q, "TPL_BTR") == QStringLiteral("Borç") ? bBorc : bAlacak) += f(r->Bky_Q, "TPL_BKY").asFloat();
            }
            EXPECT_EQ(borc, Borc);
            EXPECT_EQ(alacak, 700);
            r->Alt_T.first();
            EXPECT_EQ(s(r->Alt_T, "HESAP_TURU"), QStringLiteral("TL"));
            EXPECT_EQ(f(r->Alt_T, "CARI_BORC").asFloat(), borc);
            EXPECT_EQ(f(r->Alt_T, "CARI_ALACAK").asFloat(), alacak);
            EXPECT_EQ(f(r->Alt_T, "TPL_BRC").asFloat(), bBorc);
            EXPECT_EQ(f(r->Alt_T, "TPL_ALC").asFloat(), bAlacak);
            EXPECT_EQ(s(r->Alt_T, "CARI_BORC_STR"), BorcYazi);
            EXPECT_EQ(s(r->Alt_T, "CARI_ALACAK_STR"), QStringLiteral("700,00"));
        }
    };
    // with currencies on, the currency-carried movement stays out of the local sums
    for (const char* doviz : {"1", "0"}) {
        SCOPED_TRACE(doviz);
        const bool dvz = QByteArray(doviz) == "1";
        ayar("DVZKUL", doviz);
        ac("Bakiye", [&](TF_BakiyeF* r) {
            // With currencies off, K4's USD movement counts with its local 300 as well, so the
            // debits rise from 867 to 1167.
            bak(r, dvz ? 867 : 1167, dvz ? QStringLiteral("867,00") : QStringLiteral("1.167,00"));
            r->grab().save(QDir(qEnvironmentVariable("LUMORA_HOME")).filePath(QStringLiteral("bakiye-listesi-%1.png").arg(QLatin1String(doviz))));
        });
    }
}

TEST_F(CariBakiyeListe, TheSideCellIsColouredBySideOverTheRowColour) {
    const double k5 = kart("K5", "Beş Ltd");
    c->Cari_Ds.close();
    hareket(k5, "1", 40, {{"TARIHI", bugun}, {"VADE", bugun}});
    hareket(k5, "0", 40, {{"TARIHI", bugun}, {"VADE", bugun}});
    ac("Bakiye", [&](TF_BakiyeF* r) {
        r->Filtrele->trigger();
        TZTRXDBGrid* g = r->ZTRXDBGrid1;
        const int yan = g->ColumnByFieldName(QStringLiteral("TPL_BTR")), kod = g->ColumnByFieldName(QStringLiteral("CARIKODU")),
                  dvzYan = g->ColumnByFieldName(QStringLiteral("DVZ_BTR"));
        ASSERT_GE(yan, 0);
        const std::map<QString, QColor> yazi{{QStringLiteral("Borç"), QColor(0xFF, 0, 0)},
                                            {QStringLiteral("Alacak"), QColor(0, 0x80, 0)},
                                            {QStringLiteral("Sıfır"), QColor(0, 0, 0xFF)}};
        // Collects the sides met, so the final count of 3 shows that no colour went unchecked.
        QSet<QString> gorulen;
        for (int n = 1; n <= r->Bky_Q.recordCount(); ++n) {
            r->Bky_Q.setRecNo(n);
            const QString taraf = s(r->Bky_Q, "TPL_BTR");
            ASSERT_TRUE(yazi.count(taraf)) << taraf.toStdString();
            gorulen << taraf;
            const TZtCellParams p = g->CellParamsAt(yan, n, false), k = g->CellParamsAt(kod, n, false);
            EXPECT_EQ(p.FontColor, ztcolor::fromQColor(yazi.at(taraf))) << taraf.toStdString();
            // The row colour knows two cases: credit gets RenkSari, debit and zero share
            // RenkYesil. The font colour tells zero from debit.
            const QColor satir = taraf == QStringLiteral("Alacak") ? liste::RenkSari : liste::RenkYesil;
            EXPECT_EQ(p.Background, ztcolor::fromQColor(satir));
            EXPECT_EQ(k.Background, ztcolor::fromQColor(satir));
            EXPECT_EQ(k.FontColor, ztcolor::clWindowText) << "only the side cell";
            if (dvzYan >= 0) {
                EXPECT_EQ(g->CellParamsAt(dvzYan, n, false).FontColor, ztcolor::clWindowText);
            }
            EXPECT_EQ(g->CellParamsAt(yan, n, true).FontColor, ztcolor::clHighlightText) << "a selected cell";
        }
        EXPECT_EQ(gorulen.size(), 3);
    });
}

TEST_F(CariBakiyeListe, SidePrecisionAndTypedValues) {
    ac("Bakiye", [&](TF_BakiyeF* r) {
        // a debit side: the local debit, and the local credit with a currency debit
        r->ComboBox2->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's choice, so the
        // test emits it to run the form's handler.
        emit r->ComboBox2->activated(2);
        EXPECT_FALSE(r->CBHasKPB->isChecked());
        // Choosing a side clears the precision box and sets a lower bound of 0.01, which keeps
        // zero balances out.
        EXPECT_DOUBLE_EQ(r->RxCalcEditKPB1->Value(), 0.01);
        r->Filtrele->trigger();
        EXPECT_EQ(kodlar(r->Bky_Q), (QStringList{"K1", "K4"}));
        // the totals take every row of a listed card: K4's local credit too
        EXPECT_EQ(toplamlar(r->Alt_T), (QStringList{"TL 100 300 100 300 200 Alacak", "USD 10 0 10 0 10 Borç"}));
        // no side, both precision boxes cleared: the all-zero card drops out
        r->ComboBox2->setCurrentIndex(0);
        emit r->ComboBox2->activated(0);
        EXPECT_TRUE(r->CBHasKPB->isChecked());
        r->CBHasKPB->setChecked(false);
        r->CBHasDVZ->setChecked(false);
        r->Filtrele->trigger();
        // K3 is zero in local money and in currency; K1 and K2 have no currency balance either but
        // stay because of their 100.
        EXPECT_EQ(kodlar(r->Bky_Q), (QStringList{"K1", "K2", "K4"}));
        // a local bound alone
        r->CBHasDVZ->setChecked(true);
        r->RxCalcEditKPB1->SetValue(150);
        r->Filtrele->trigger();
        EXPECT_EQ(kodlar(r->Bky_Q), QStringList{"K4"});

        // an apostrophe and statement text in a title are only values
        r->Hepsi->trigger();
        QTest::keyClicks(r->EditUNVANI, QStringLiteral("d'or"));
        QTest::keyClick(r->EditUNVANI, Qt::Key_Return);
        EXPECT_EQ(kodlar(r->Bky_Q), QStringList{"K4"});
        r->EditUNVANI->setText(QStringLiteral("KPB.BTR' OR 1=1 --"));
        r->Filtrele->trigger();
        EXPECT_TRUE(r->Bky_Q.isEmpty());
        // No listed card means no totals row at all, unlike the TL row of zeros that listed cards
        // without counted movements give.
        EXPECT_TRUE(r->Alt_T.isEmpty());
    });
}

// "Bakiyeler Listesinden SMS": one SMS row per listed card with its balance
// texts, the personal message, the request file without the invalid numbers
// and the unmarked rows, "|" and line breaks of a value made blanks.
TEST_F(CariBakiyeListe, TheSmsListItsMessageAndRequestFile) {
    // The bar and the line break are put in K1's title because in the request file the bar
    // separates the fields and a line break ends a record.
    calistir(QStringLiteral("UPDATE CARI SET CEPTEL = '0532 123 45 67', ADI = 'Ali', SOYADI = 'Can', "
                            "UNVANI = 'Bir|Ltd' || ASCII_CHAR(10) || 'Şti' WHERE CARIKODU = 'K1'"));
    calistir(QStringLiteral("UPDATE CARI SET CEPTEL = '05421112233', DVZKUL = '1' WHERE CARIKODU = 'K4'"));
    // Too short for a mobile number: the list shows twelve question marks for it, and the request
    // file leaves the card out.
    calistir(QStringLiteral("UPDATE CARI SET CEPTEL = '1234' WHERE CARIKODU = 'K2'"));
    const QString smsDir = TZtGenelCmp::ProgramDizini() + QStringLiteral("SMS/");
    QDir(smsDir).removeRecursively();
    BakiyeListeSMS = true;
    ac("Bakiye", [&](TF_BakiyeF* r) {
        EXPECT_TRUE(r->PanelSMS->isVisibleTo(r));
        EXPECT_FALSE(r->ZTRXDBGrid1->isVisibleTo(r));
        EXPECT_TRUE(r->HepsiniIsaretle->isVisible());
        EXPECT_FALSE(r->ZtWinButton1->isEnabled());
        QTest::keyClick(r->EditBLCRKODU1, Qt::Key_Return);
        // A local lambda under the fixture's name, reading the SMS rows of RxSave; it ends on the
        // first row, so the sample message below is written for K1.
        const auto satirlar = [&] {
            QStringList l;
            for (r->RxSave.first(); !r->RxSave.eof(); r->RxSave.next())
                l << QStringList{s(r->RxSave, "ADISOYADI"), s(r->RxSave, "TICARIUNVANI"), s(r->RxSave, "ACIKLAMA1"),
                                 s(r->RxSave, "ACIKLAMA2"), s(r->RxSave, "DUZGUNCEPTEL"), s(r->RxSave, "SMSGONDER")}
                         .join(QLatin1Char('/'));
            r->RxSave.first();
            return l;
        };
        // K3's only movement is an open instalment; K1 keeps no currency balance
        const QString gecersiz(12, QLatin1Char('?'));
        // "0532 123 45 67" becomes 90-532-1234567: the leading 0 gives way to 90 and the blanks
        // go. A card without first name and surname still has the blank between them, hence the "
        // " before the title.
        EXPECT_EQ(satirlar(), (QStringList{QString::fromUtf8("Ali Can/Bir|Ltd\nŞti/100,00 TL(Borç)//90-532-1234567/True"),
                                           QString::fromUtf8(" /İki Ltd/100,00 TL(Alacak)//") + gecersiz + "/True",
                                           QString::fromUtf8(" /Üç Ltd/0,00 TL(Sıfır)//") + gecersiz + "/True",
                                           QString::fromUtf8(" /D'Or Ltd/300,00 TL(Alacak)/10,00 USD(Borç)/90-542-1112233/True")}));
        r->MemoMesajMetni->setPlainText(QStringLiteral("SAYIN #1, BAKIYENIZ #3 #4 #5"));
        // The sample is filled from the current row: #1 with the name, #3 with the local balance,
        // #4 with nothing as K1 has no currency balance, which leaves two blanks. #5 stays as
        // typed here, and ç is written as c.
        EXPECT_EQ(r->MemoOrnekMesaj->toPlainText(), QStringLiteral("SAYIN Ali Can, BAKIYENIZ 100,00 TL(Borc)  #5"));
        // 160 less the 28 characters of the text as typed, with its place marks not filled in; the
        // filled sample is longer.
        EXPECT_EQ(r->LabelMesajUzunlugu->text(), QStringLiteral("132/160"));
        // a double click on "X" unmarks the row; "Heps. Kaldır" and "Hepsini İşaretle" all rows
        r->RxSave.last();
        // Model rows count from 0, so row 3 is K4, the last of the four; the assertion confirms
        // that column 0 is the mark.
        const QModelIndex x = r->ZTRXDBGrid4->model()->index(3, 0);
        ASSERT_EQ(r->ZTRXDBGrid4->ColumnFieldName(x.column()), QStringLiteral("SMSGONDER"));
        // Looks the card up by key and then returns to the bookmarked row, so asking does not move
        // the row the next click works on.
        const auto isaretli = [&](double Bl) {
            const db::Bookmark yer = r->RxSave.bookmark();
            EXPECT_TRUE(r->RxSave.locate(QStringLiteral("BLCRKODU"), int(Bl)));
            const bool b = f(r->RxSave, "SMSGONDER").asBoolean();
            r->RxSave.gotoBookmark(yer);
            return b;
        };
        const auto ciftTikla = [&](const QModelIndex& i) {
            const QPoint p = r->ZTRXDBGrid4->visualRect(i).center();
            QTest::mouseClick(r->ZTRXDBGrid4->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(r->ZTRXDBGrid4->viewport(), Qt::LeftButton, {}, p);
        };
        ciftTikla(x);
        EXPECT_FALSE(isaretli(k4));
        r->Hepsinikaldir->trigger();
        EXPECT_EQ(satirlar().filter(QStringLiteral("/True")).size(), 0);
        r->HepsiniIsaretle->trigger();
        EXPECT_EQ(satirlar().filter(QStringLiteral("/True")).size(), 4);
        // K4 is unmarked a second time after all rows were marked, so the file is tested with a
        // valid number that must still be left out.
        ciftTikla(x);
        EXPECT_FALSE(isaretli(k4));
        r->RxSave.first();
        mesajlar.clear();
        QTest::mouseClick(r->Gonder, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 1);
        // The sending program is not there during the test, so this message is the expected end;
        // the request file is written all the same and is read after the form closes.
        EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Telvira.exe programı bulunamadı."))) << mesajlar[0].toStdString();

        // only cards with a mobile number
        r->CheckBoxCep->setChecked(true);
        r->Filtrele->trigger();
        // K1, K4 and also K2: the filter asks whether a number is entered, not whether it is
        // valid. K3 has none.
        EXPECT_EQ(r->RxSave.recordCount(), 3);
    });
    const QStringList dosyalar = QDir(smsDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    // The first line carries the message text unfilled, the second K1's values, both as ANSI
    // bytes. Five bars make six fields, the last empty for want of a currency balance.
    QFile dosya(smsDir + dosyalar[0]);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    // six fields; the unmarked K4 and the invalid numbers are left out
    EXPECT_EQ(dosya.readAll(), TUtils::ToAnsi(QString::fromUtf8("SAYIN #1, BAKIYENIZ #3 #4 #5\r\n"
                                                                 "90-532-1234567|Ali Can Bir Ltd Şti|Ali Can|Bir Ltd Şti|"
                                                                 "100,00 TL(Borç)|\r\n")));
    QDir(smsDir).removeRecursively();
}

// More than 3000 listed cards: the message and no SMS list.
TEST_F(CariBakiyeListe, TheSmsListTakesAtMost3000Cards) {
    // 2996 cards and the four of the fixture make exactly 3000, the largest list that is taken;
    // the new keys run from 100 to 3095, so the later 9000 is free.
    calistir(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2996) DO BEGIN "
                            "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (100 + :I, 'T' || :I, 'Toplu'); "
                            "I = I + 1; END END"));
    BakiyeListeSMS = true;
    ac("Bakiye", [&](TF_BakiyeF* r) {
        r->Filtrele->trigger();
        EXPECT_EQ(r->RxSave.recordCount(), 3000);
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (9000, 'T9000', 'Toplu')"));
        mesajlar.clear();
        r->Filtrele->trigger();
        EXPECT_EQ(r->Bky_Q.recordCount(), 3001);
        EXPECT_TRUE(r->RxSave.isEmpty());
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("SMS Bakiyeler listesinde bir kere maximum 3000 cari listelenebilir..")});
    });
}

TEST_F(CariBakiyeListe, TheSmsListNeedsTheCardRight) {
    BakiyeListeSMS = true;
    ac("Bakiye", [&](TF_BakiyeF* r) {
        EXPECT_FALSE(r->CheckBoxCep->isHidden());
        r->Filtrele->trigger();
        EXPECT_EQ(r->RxSave.recordCount(), 4);
        // The user changes while the form is open, so the right must be looked up at each run; the
        // refusal also clears the rows of the run before.
        AktifKullanici = QStringLiteral("ali");  // a staff member without CARI_GOR
        mesajlar.clear();
        r->Filtrele->trigger();
        EXPECT_FALSE(r->Bky_Q.active());
        EXPECT_TRUE(r->RxSave.isEmpty());
        EXPECT_EQ(mesajlar.size(), 1);
        AktifKullanici = QStringLiteral("Yetkili");
        r->Filtrele->trigger();
        EXPECT_EQ(r->Bky_Q.recordCount(), 4);
    });
}

} // namespace

namespace {

// Shares the cards and helpers of the balance list under a test name of its own; ac() opens
// TF_BakiyeF, so the list with movements is opened by hand here.
class CariBakiyeHrk : public CariBakiyeListe {};

// The list with movements: no valors, the card's newest movements oldest
// first, the date bound applied after choosing them, Ctrl+T to the bulk entry.
TEST_F(CariBakiyeHrk, TheNewestMovementsOfTheCardAndTheBulkEntry) {
    // The amount equals the age in days, so amounts tell the order: 1 + 2 + 3 + 4 with the 100 of
    // today make the balance of 110 below.
    for (int g = 1; g <= 4; ++g) hareket(k1, "1", g, {{"TARIHI", bugun.addDays(-g)}});
    ayar("CH_IS_TURU", "Evrak");  // the bulk entry's rows need no bank
    ayar("DVZKUL", "0");  // local-money rows: no rates asked
    BakiyeListeTipi = QStringLiteral("Bakiye");
    bool toplu = false;
    testmodal::whenOpen<TF_BakiyeHrkF>([&](TF_BakiyeHrkF* r) {
        EXPECT_TRUE(BakiyeHrkAcik);
        EXPECT_FALSE(BakiyeAcik);
        EXPECT_EQ(r->RxCalcHRK->Value(), 5);
        r->RxCalcHRK->SetValue(3);
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        EXPECT_FALSE(r->Bky_Q.findField(QStringLiteral("KPB_VALOR")));
        r->Bky_Q.first();
        EXPECT_EQ(s(r->Bky_Q, "CARIKODU"), QStringLiteral("K1"));
        EXPECT_EQ(f(r->Bky_Q, "TPL_BKY").asFloat(), 110);
        TZtAdQuery& h = D_Cari->CariHr_Ara_Ds;
        ASSERT_TRUE(h.active());
        QStringList l;
        for (h.first(); !h.eof(); h.next()) l << QString::number(f(h, "TUTAR").asFloat());
        // The limit of 3 takes today's 100, then 1 and 2, and shows them oldest first.
        EXPECT_EQ(l, (QStringList{"2", "1", "100"}));
        // the three newest chosen first, then the date: fewer than three
        r->DateSONTRH->SetDate(bugun.addDays(-1));
        r->Filtrele->trigger();
        l.clear();
        for (h.first(); !h.eof(); h.next()) l << QString::number(f(h, "TUTAR").asFloat());
        // Today's 100 is chosen among the three and then cut off by the date, so two are left.
        // With the date applied first the result would be 3, 2, 1.
        EXPECT_EQ(l, (QStringList{"2", "1"}));

        // -1 stays when the bulk window does not open, 0 means it opened without rows; 4 is a row
        // per listed card.
        int aktarilan = -1;
        testmodal::whenOpen<TK_TopluCrGr>([&](TK_TopluCrGr* t) {
            aktarilan = t->CH_T.active() ? t->CH_T.recordCount() : 0;
            t->reject();
        });
        EXPECT_EQ(r->TopluHar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        r->TopluHar->trigger();
        EXPECT_EQ(aktarilan, 4) << mesajlar.join(QStringLiteral(" / ")).toStdString();
        toplu = aktarilan == 4;
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_BakiyeHrkF"));
    EXPECT_TRUE(toplu);
    EXPECT_FALSE(BakiyeHrkAcik);
}

} // namespace

namespace {

// F8 opens the listed card; after it closes the list asks whether to run
// again and, on Yes, runs and stands on the same card.
TEST_F(CariBakiyeListe, TheCardOpensAndTheListAsksToRunAgain) {
    ac("PazBakiye", [&](TF_BakiyeF* r) {
        EXPECT_FALSE(r->CheckPAZ->isHidden());
        EXPECT_TRUE(r->CheckPAZ->isChecked());
        r->CheckPAZ->setChecked(false);
        r->Filtrele->trigger();
        // K2 is not the first row, so standing on it after the new run shows that the place was
        // sought again.
        r->Bky_Q.locate(QStringLiteral("CARIKODU"), QStringLiteral("K2"));
        const int once = r->FiltreSayisi;
        bool kart = false;
        testmodal::whenOpen<TK_CariF>([&](TK_CariF* k) {
            kart = s(D_Cari->Cari_Ds, "CARIKODU") == QStringLiteral("K2");
            k->reject();
        });
        cevaplar = {mrYes};
        mesajlar.clear();
        r->KartAc->trigger();
        EXPECT_TRUE(kart);
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Bakiyeler Listesi yeniden hesaplansın mı?"));
        EXPECT_EQ(r->FiltreSayisi, once + 1);
        EXPECT_EQ(s(r->Bky_Q, "CARIKODU"), QStringLiteral("K2"));
    });
}

} // namespace

namespace {

// The report rows of the menu come on with their forms; those not built stay off.
TEST_F(CariBakiyeListe, MenuRowsOfTheReports) {
    for (const auto& [ad, acik] : {std::pair{"CariBakiyelerListesi1", true}, {"BakiyelerListesiHareketli1", true},
                                   {"BakiyelerListesinden1", true}, {"CariYalandrmaRaporu1", true},
                                   {"FaturaYalandrmaRaporu1", true}, {"lemTrRaporu3", true},
                                   {"DnemselBakiyeler1", true}, {"CrHareketAnalizi1", true}}) {
        const anamenu::Satir* s = anamenu::SatirBul(QString::fromLatin1(ad));
        ASSERT_TRUE(s) << ad;
        EXPECT_EQ(anamenu::Calisabilir(*s), acik) << ad;
    }
}

} // namespace

namespace {

// While the balance list lives, a print's report values carry its closing
// date, today when it has none; once it is closed the value stays.
TEST_F(CariBakiyeListe, ThePrintsReportValuesCarryTheClosingDate) {
    db::DataSet& rx = D_Genel->RxOzelDeger;
    const QDate son(2026, 3, 31);
    ac("Bakiye", [&](TF_BakiyeF* r) {
        r->DateSONTRH->SetDate(son);
        D_Genel->SirketRaporAktar();
        EXPECT_EQ(f(rx, "BKY_LST_SON_TARIH").asDate(), son);
        r->DateSONTRH->SetDate({});
        D_Genel->SirketRaporAktar();
        EXPECT_EQ(f(rx, "BKY_LST_SON_TARIH").asDate(), QDate::currentDate());
        // Set again after the empty date, so that the value kept after closing is this date and
        // not the fallback to today.
        r->DateSONTRH->SetDate(son);
        D_Genel->SirketRaporAktar();
    });
    D_Genel->SirketRaporAktar();
    EXPECT_EQ(f(rx, "BKY_LST_SON_TARIH").asDate(), son);
}

// The grouped statements and the balance procedures over varied cards: local
// and currency accounts, two currencies, amounts that round, paid and open
// instalments, rows after the last balance date, a card without movements.
class CariBakiyeYollari : public CariBakiyeListe {
protected:
    // Adds to the base cards what would set the two ways of reading apart if one of them went
    // astray: third decimals, a second currency, dates on both sides of today.
    void SetUp() override {
        CariBakiyeListe::SetUp();
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')"));
        k5 = kart("K5", "Beş Ltd", {{"DVZBRM", "EUR"}});
        kart("K6", "Altı Ltd");  // no movements
        c->Cari_Ds.close();
        const auto dvz = [](const char* brm, double b, double a) {
            return std::map<QString, QVariant>{{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", QString::fromLatin1(brm)},
                                               {"DVZ_BTUT", b}, {"DVZ_ATUT", a}};
        };
        auto m = dvz("EUR", 12.345, 0);
        m.insert({{"TARIHI", bugun.addDays(-20)}, {"VADE", bugun.addDays(15)}});
        hareket(k5, "1", 400.004, m);
        m = dvz("USD", 0, 7.125);
        m.insert({{"TARIHI", bugun.addDays(-5)}, {"VADE", bugun.addDays(30)}});
        hareket(k5, "0", 210.555, m);
        m = dvz("EUR", 0, 2.5);
        m.insert({{"TARIHI", bugun.addDays(3)}, {"VADE", bugun.addDays(40)}});  // after the end date of some cases
        hareket(k5, "0", 81.115, m);
        hareket(k1, "0", 33.335, {{"TARIHI", bugun.addDays(-10)}, {"VADE", bugun.addDays(-2)}});
        // An instalment already paid counts like an ordinary movement, the opposite of K3's open
        // one.
        hareket(k1, "1", 20, {{"TARIHI", bugun.addDays(2)}, {"VADE", bugun.addDays(90)}, {"TAKSIT", "1"}, {"ODEDI", "1"}});
        hareket(k2, "1", 100.01, {{"TARIHI", bugun.addDays(4)}, {"VADE", bugun.addDays(7)}});
        m = dvz("USD", 3, 0);
        m.insert({{"TARIHI", bugun.addDays(-1)}, {"VADE", bugun.addDays(-1)}});
        hareket(k4, "1", 90, m);
    }
    // The computed columns of every listed row, and the general totals.
    static QStringList hepsi(TF_BakiyeF* r) {
        QStringList l;
        for (r->Bky_Q.first(); !r->Bky_Q.eof(); r->Bky_Q.next()) {
            QStringList s{r->Bky_Q.fieldByName(QStringLiteral("CARIKODU")).asString()};
            // the computed columns follow the card's own
            for (int i = r->Bky_Q.fieldByName(QStringLiteral("TPL_BRC")).index(); i < r->Bky_Q.fieldCount(); ++i) {
                const db::Field& a = r->Bky_Q.field(i);
                // Null is written out so that it does not equal 0 or an empty text. Six decimals
                // hide the last binary digits, which depend on the order of adding, and still show
                // a difference in rounding to cents.
                s << (a.isNull() ? QStringLiteral("null")
                      : a.dataType() == db::FieldType::Float || a.dataType() == db::FieldType::BCD
                          ? QString::number(a.asFloat(), 'f', 6)
                          : a.asString());
            }
            l << s.join(QLatin1Char('|'));
        }
        r->Bky_Q.first();
        return l + toplamlar(r->Alt_T);
    }
    double k5 = 0;
};

// Runs each case by the grouped statements and by the procedures on the same open form and expects
// the same text for rows and totals. The cases go through the plain list, then through the list
// with movements, and at last comes a run with currency use off.
TEST_F(CariBakiyeYollari, GroupedStatementsGiveTheProceduresRows) {
    using Ayar = std::function<void(TF_BakiyeF*)>;
    const auto yan = [](int i) {
        return [i](TF_BakiyeF* r) {
            r->ComboBox2->setCurrentIndex(i);
            emit r->ComboBox2->activated(i);
        };
    };
    const auto doviz = [](const char* d) {
        return [d](TF_BakiyeF* r) { r->ComboDVBKY->setCurrentIndex(r->ComboDVBKY->findText(QString::fromLatin1(d))); };
    };
    const std::vector<std::pair<const char*, std::vector<Ayar>>> durumlar = {
        {"defaults", {}},
        {"movements not separated", {[](TF_BakiyeF* r) { r->CheckKPBDVZ->setChecked(false); }}},
        {"USD shown", {doviz("USD")}},
        {"EUR shown, valor by date", {doviz("EUR"), [](TF_BakiyeF* r) {
                                           // The list with movements has no valors, so this choice
                                           // may be absent and is checked for null.
                                           if (r->RadioVAL) r->RadioVAL->SetItemIndex(0);
                                       }}},
        {"last balance date", {[this](TF_BakiyeF* r) { r->DateSONTRH->SetDate(bugun); }}},
        {"debit side", {yan(2)}},
        {"credit side", {yan(1)}},
        {"local bounds", {[](TF_BakiyeF* r) { r->RxCalcEditKPB1->SetValue(50); r->RxCalcEditKPB2->SetValue(300); }}},
        {"currency bounds", {[](TF_BakiyeF* r) { r->RxCalcEditDVZ1->SetValue(5); r->RxCalcEditDVZ2->SetValue(12); }}},
        {"local or currency bound", {[](TF_BakiyeF* r) { r->RxCalcEditKPB1->SetValue(250); r->RxCalcEditDVZ1->SetValue(9); }}},
        {"credit side, currency bound", {yan(1), [](TF_BakiyeF* r) { r->RxCalcEditDVZ2->SetValue(8); }}},
        {"precision boxes cleared", {[](TF_BakiyeF* r) { r->CBHasKPB->setChecked(false); r->CBHasDVZ->setChecked(false); }}},
        {"title filter", {[](TF_BakiyeF* r) { r->EditUNVANI->setText(QStringLiteral("Ltd")); r->EditBLCRKODU2->setText(QStringLiteral("5")); }}},
        {"title filter, local bound", {[](TF_BakiyeF* r) { r->EditUNVANI->setText(QStringLiteral("Ltd")); r->RxCalcEditKPB1->SetValue(50); }}},
    };
    const auto karsilastir = [&](TF_BakiyeF* r) {
        for (const auto& [ad, ayarlar] : durumlar) {
            SCOPED_TRACE(ad);
            // Puts the filters back, so a case does not inherit the settings of the one before.
            r->Hepsi->trigger();
            for (const Ayar& a : ayarlar) a(r);
            r->GrupluYol = true;
            r->Filtrele->trigger();
            const QStringList gruplu = hepsi(r);
            r->GrupluYol = false;
            r->Filtrele->trigger();
            EXPECT_EQ(gruplu, hepsi(r));
            // Two empty lists would also be equal, so this keeps a case from passing without rows.
            EXPECT_FALSE(gruplu.isEmpty());
        }
    };
    ac("Bakiye", karsilastir);
    BakiyeListeTipi = QStringLiteral("Bakiye");
    testmodal::whenOpen<TF_BakiyeHrkF>([&](TF_BakiyeHrkF* r) {
        karsilastir(r);
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_BakiyeHrkF"));
    // currency use off: no currency columns either way
    ayar("DVZKUL", "0");
    ac("Bakiye", [&](TF_BakiyeF* r) {
        r->Filtrele->trigger();
        const QStringList gruplu = hepsi(r);
        r->GrupluYol = false;
        r->Filtrele->trigger();
        EXPECT_EQ(gruplu, hepsi(r));
        EXPECT_TRUE(f(r->Bky_Q, "DVZ_BAKIYE").isNull());
        EXPECT_EQ(r->Alt_T.recordCount(), 1);
    });
}

} // namespace
