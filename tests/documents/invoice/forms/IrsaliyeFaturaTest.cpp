// The invoice from dispatch notes, opened by the dispatch-note list's
// "Faturalandır": the account's notes filtered, rows selected with the mouse,
// F8 opening the invoice of the matching kind, which takes the lines (merged
// by the option, with serial numbers and explanations), the header buffer,
// the note numbers and dates; a saved invoice marks the notes in one
// transaction, a cancelled one leaves them open.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/invoice/forms/F_IrsaliyeU.h"
#include "documents/invoice/forms/K_IrsaliyeFatU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

using namespace faturaformfx;

// Shared ground for the conversion tests. A test writes its notes with irsaliye, satir and kur,
// opens the conversion form through donusum, and inside that step calls faturalandir to select
// notes and work on the invoice. The forms nest, list over conversion over invoice, so the checks
// run in callbacks while the forms are open, and the database is read once they have closed.
class IrsaliyeFatura : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        IrsaliyeFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        cevap = mrYes;
    }
    // Undoes SetUp in reverse: an open modal goes first, then the data module, then the globals,
    // and the base fixture last. The flags, pointers and codes reset here are not members of the
    // fixture, so a value left in them would reach the next test.
    void TearDown() override {
        testmodal::closeActive();
        irs.reset();
        IrsaliyeFormAcik = IrsGelenGiden = IrsaliyeListesiAcik = false;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        KopyaKaynak.clear();
        FaturaFormTest::TearDown();
    }
    // Writes one note header for the fixture's account; diger holds the columns a test wants
    // different from the defaults. The date follows the code, so note 1 is dated 11 January 2026,
    // and a code above 21 would give an invalid date.
    void irsaliye(int kod, std::map<QString, QVariant> diger = {}) {
        satirYaz(QStringLiteral("IRSALIYE"),
                 {"BLIRKODU", "BLCRKODU", "CARIKODU", "UNVANI", "IRSALIYE_NO", "TARIHI", "GELEN_GIDEN", "TOPLAM_GENEL",
                  "DVZKUL", "CARIHR_ISLE", "STOKHR_ISLE"},
                 {kod, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("I-%1").arg(kod),
                  QDate(2026, 1, 10 + kod), "0", 100.0, "0", "0", "0"},
                 diger);
    }
    // A line of note Not with a serial number and an explanation of its own.
    void satir(int Not, int Sira, double Miktar, double Fiyat) {
        const int k = Not * 10 + Sira;
        satirYaz(QStringLiteral("IRSALIYEHR"),
                 {"BLIHKODU", "BLIRKODU", "BLSRKODU", "BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "MIKTARI",
                  "KPB_FIYAT", "DVZ_FIYAT", "KDV_ORANI", "DVZKUL", "DEPOKUL"},
                 {k, Not, Sira, ilkStok, QStringLiteral("KALEM"), QStringLiteral("Kalem"), QStringLiteral("Adet"),
                  Miktar, Fiyat, 0.0, 20.0, "0", "0"},
                 {});
        // Here BLIHKODU takes the line's order number, the value the line row keeps in BLSRKODU,
        // and not the key k that the line row has under the same column name.
        satirYaz(QStringLiteral("SERINO_IRSALIYE"), {"BLKODU", "BLIRKODU", "BLIHKODU", "SERINO", "IS_TURU"},
                 {k, Not, Sira, QStringLiteral("SN-%1").arg(k), "0"}, {});
        // The explanation finds its line through the text "IRS_" plus the note code and the order
        // number, for example "IRS_2" and 1.
        satirYaz(QStringLiteral("HRK_ACIKLAMA"), {"BLKODU", "BLMDKODU", "BLHRKODU", "ACIKLAMA"},
                 {k, QStringLiteral("IRS_%1").arg(Not), Sira, QStringLiteral("not %1").arg(k)}, {});
    }
    // Writes one exchange rate of a note, the same for buying and selling. The key is built from
    // the note and the whole part of the rate, 231 for note 2 at 31, so two currencies of one note
    // need different whole rates, below 100.
    void kur(int Not, const char* Doviz, double Satis) {
        satirYaz(QStringLiteral("IRSALIYEKUR"), {"BLIKKODU", "BLIRKODU", "DVZBRM", "DVZ_ALIS", "DVZ_SATIS"},
                 {Not * 100 + int(Satis), Not, QString::fromLatin1(Doviz), Satis, Satis}, {});
    }
    // Gives "-" while the note has no mark, so the results for two notes can be joined and
    // compared at once: "--" for both open, "11" for both invoiced.
    QString fatMi(int Not) {
        return sql(QStringLiteral("SELECT COALESCE(FATURALANDI, '-') FROM IRSALIYE WHERE BLIRKODU=?"), {Not}).toString();
    }

    // The conversion form from the dispatch-note list's F9, on the account
    // of the list's current note.
    void donusum(std::function<void(TK_IrsaliyeFatF&)> Adim) {
        // Lists the notes with F2 first, because F9 takes the account from the list's current row.
        // The callback is set up before F9 is sent, since acildi is checked as soon as the key
        // click returns and the form has to have come and gone by then.
        listedeAc<TF_IrsaliyeF>("rsaliyeDkm1", [&](TF_IrsaliyeF& l) {
            QTest::keyClick(&l, Qt::Key_F2);
            bool acildi = false;
            acilinca<TK_IrsaliyeFatF>([&](TK_IrsaliyeFatF* f) {
                // A null form means it never appeared. Whatever modal stands there instead is
                // closed so that the key click can return, and the collected messages go into the
                // failure.
                if (!f) {
                    testmodal::closeActive();
                    ADD_FAILURE() << "no conversion form " << mesajlar.join('|').toStdString();
                    return;
                }
                acildi = true;
                QApplication::setActiveWindow(f);
                Adim(*f);
                // Also reached when an ASSERT leaves Adim early, so the form does not stay open
                // and hold up the F9 click. A step may have closed the form itself, hence the
                // check.
                if (f->isVisible()) f->reject();
            });
            QTest::keyClick(&l, Qt::Key_F9);
            QApplication::setActiveWindow(&l);
            // Without this a form that never opened could pass unnoticed, because the expectations
            // inside Adim would simply not run.
            EXPECT_TRUE(acildi);
        });
    }
    // Clicks the rows of these notes in this order, then F8; Fatura runs on
    // the invoice form, which is then closed (a pending invoice given up).
    void faturalandir(TK_IrsaliyeFatF& f, const QList<int>& Notlar, std::function<void(TK_FaturaF&)> Fatura) {
        // The row is looked up by note code, so a test need not know the order of the list. Filter
        // the form before calling this, as the search walks the filtered query.
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        db::DataSet& q = D_Irsaliye->Irsaliye_Ara2_Ds;
        for (int n : Notlar) {
            int satir = -1;
            // recNo counts from 1 and the model's rows from 0, hence the subtraction. A note
            // missing from the list leaves satir at -1.
            for (q.first(); !q.eof(); q.next())
                if (q.fieldByName(QStringLiteral("BLIRKODU")).asInteger() == n) satir = q.recNo() - 1;
            // A failure here returns from this helper only; the calling step goes on with whatever
            // follows it.
            ASSERT_GE(satir, 0) << "note " << n << " not listed";
            const QModelIndex i = g->model()->index(satir, 2);
            // The rectangle is taken after scrolling, because a row outside the viewport would
            // give a point the click cannot hit. The longer lists need this.
            g->scrollTo(i);
            const QRect r = g->visualRect(i);
            // Control keeps the rows clicked before. The order of the clicks matters, as the
            // invoice takes its lines and rates in that order.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
        }
        bool acildi = false;
        acilinca<TK_FaturaF>([&](TK_FaturaF* k) {
            if (!k) {
                testmodal::closeActive();
                ADD_FAILURE() << "no invoice form " << mesajlar.join('|').toStdString();
                return;
            }
            acildi = true;
            QApplication::setActiveWindow(k);
            Fatura(*k);
            // Fatura may have closed the form already.
            if (!k->isVisible()) return;
            // An invoice still being entered is given up with two queued answers, No and then Yes.
            // A saved one is no longer in edit state, so nothing is queued that a later message
            // could pick up.
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            k->close();
        });
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(acildi);
    }
    static QString hd(const char* n) { return h().fieldByName(QString::fromLatin1(n)).asString(); }
    // Owned here but released in TearDown, ahead of the base fixture's own clean-up, and not left
    // to the destructor.
    std::unique_ptr<TD_Irsaliye> irs;
};

// Note 1 has 2 pieces at 10 and note 2 has 3 pieces at the price of the case. Note 2 is clicked
// first, so separate lines read 3, 2 and a merged line reads 5.
TEST_F(IrsaliyeFatura, TheMergeOptionsGiveLinesWithBothNotesSerialsAndExplanations) {
    struct Durum {
        // Item index in the form's merge option group.
        int secenek;
        // Price of note 2's line; note 1 stays at 10, so 12 makes the prices differ.
        double ikinciFiyat;
        QList<double> miktarlar;  // the invoice lines
    };
    const Durum durumlar[] = {
        {0, 10.0, {3, 2}},  // every line apart, in selection order
        {1, 10.0, {5}},     // same stock, same price: one line
        {1, 12.0, {3, 2}},  // a different price stays apart
        {2, 12.0, {5}},     // same stock: one line whatever the price
    };
    for (const Durum& d : durumlar) {
        // Joins option and price into one number for the failure text: option 1 at price 12 shows
        // as 112.
        SCOPED_TRACE(d.secenek * 100 + d.ikinciFiyat);
        for (const char* t : {"IRSALIYE", "IRSALIYEHR", "SERINO_IRSALIYE", "HRK_ACIKLAMA", "IRSALIYEKUR"})
            calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        irsaliye(1);
        satir(1, 1, 2, 10.0);
        kur(1, "USD", 30.0);
        irsaliye(2);
        satir(2, 1, 3, d.ikinciFiyat);
        kur(2, "USD", 31.0);
        kur(2, "EUR", 35.0);
        donusum([&](TK_IrsaliyeFatF& f) {
            EXPECT_EQ(f.EditCARIKODU->text(), QStringLiteral("ALICI")) << "the list's account";
            EXPECT_FALSE(D_Irsaliye->Irsaliye_Ara2_Ds.active()) << "nothing listed before the first filter";
            f.RadioGroup1->SetItemIndex(d.secenek);
            QTest::keyClick(&f, Qt::Key_F2);
            faturalandir(f, {2, 1}, [&](TK_FaturaF&) {
                db::DataSet& l = D_Fatura->FaturaHr_T;
                QList<double> m;
                for (l.first(); !l.eof(); l.next()) m << l.fieldByName(QStringLiteral("MIKTARI")).asFloat();
                EXPECT_EQ(m, d.miktarlar) << mesajlar.join('|').toStdString();
                // every serial number and explanation sits on the line its note line went to
                db::DataSet& s = D_Fatura->Seri_T;
                EXPECT_EQ(s.recordCount(), 2);
                for (s.first(); !s.eof(); s.next()) {
                    // "SN-21" without its first three characters is 21, and the integer division
                    // leaves note 2.
                    const double n = s.fieldByName(QStringLiteral("SERINO")).asString().mid(3).toInt() / 10;
                    const double beklenen = d.miktarlar.size() == 1 ? 1 : n == 2 ? 1 : 2;  // note 2 selected first
                    EXPECT_EQ(s.fieldByName(QStringLiteral("BLFHKODU")).asFloat(), beklenen);
                }
                db::DataSet& a = D_Fatura->Aciklama_T;
                // The filter is lifted so that the count covers the explanations of all lines and
                // not just those it lets through.
                a.setFiltered(false);
                EXPECT_EQ(a.recordCount(), 2);
                for (a.first(); !a.eof(); a.next()) {
                    const int n = a.fieldByName(QStringLiteral("ACIKLAMA")).asString().mid(4).toInt() / 10;
                    EXPECT_EQ(a.fieldByName(QStringLiteral("BLHRKODU")).asFloat(), d.miktarlar.size() == 1 ? 1 : n == 2 ? 1 : 2);
                }
                // one rate per currency, the first selected note's
                db::DataSet& k = D_Fatura->FatKur_T;
                // Three rate rows were written, USD 30, USD 31 and EUR 35. The two USD rows become
                // one, and 31 wins because note 2 was selected first.
                EXPECT_EQ(k.recordCount(), 2);
                ASSERT_TRUE(k.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")));
                EXPECT_EQ(k.fieldByName(QStringLiteral("DVZ_SATIS")).asFloat(), 31.0);
                EXPECT_EQ(h().state(), db::DataSetState::Insert);
            });
        });
        // Read after both forms have closed, so marks written at any point of the conversion would
        // show.
        EXPECT_EQ(fatMi(1) + fatMi(2), QStringLiteral("--")) << "a cancelled invoice marks nothing";
    }
}

// The conversion shows as a button beside "İptal" (not only as F8); after
// the account's notes are listed a click on it opens the invoice.
TEST_F(IrsaliyeFatura, TheFaturalandirButtonShowsAndInvoicesTheSelectedNote) {
    irsaliye(1);
    satir(1, 1, 2, 10.0);
    irsaliye(2, {{"GELEN_GIDEN", "1"}});  // an incoming note: not on a sales conversion
    donusum([&](TK_IrsaliyeFatF& f) {
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);  // "Filtrele"
        db::DataSet& q = D_Irsaliye->Irsaliye_Ara2_Ds;
        ASSERT_TRUE(q.active()) << mesajlar.join('|').toStdString();
        EXPECT_EQ(q.recordCount(), 1);
        // Looked up by object name, which gives null if there is no such button; the assertion
        // stops the step before b is used.
        auto* b = f.findChild<QToolButton*>(QStringLiteral("SpeedFaturalandir"));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->text(), U("Faturalandır"));
        EXPECT_TRUE(f.SpeedKapat->isVisible());
        ekran(f, "irsaliye-faturalandir");
        // The incoming note is filtered out, so row 0 is note 1 and a plain click is enough to
        // select it.
        const QModelIndex i = f.ZTRXDBGrid1->model()->index(0, 2);
        QTest::mouseClick(f.ZTRXDBGrid1->viewport(), Qt::LeftButton, {}, f.ZTRXDBGrid1->visualRect(i).center());
        bool acildi = false;
        acilinca<TK_FaturaF>([&](TK_FaturaF* k) {
            if (!k) {
                ADD_FAILURE() << "no invoice form " << mesajlar.join('|').toStdString();
                return;
            }
            acildi = true;
            EXPECT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1);
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            k->close();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(acildi);
    });
}

// The first half invoices one note that has posted to both account and stock; the second selects
// eleven notes to fill the number list to its limit.
TEST_F(IrsaliyeFatura, OneNoteFillsTheHeaderBufferSeveralDoNotAndTheNumberListStaysWithin250) {
    irsaliye(1, {{"NOT1", QStringLiteral("birinci")}, {"CARIHR_ISLE", "1"}, {"STOKHR_ISLE", "1"}});
    satir(1, 1, 1, 10.0);
    donusum([&](TK_IrsaliyeFatF& f) {
        // Both boxes are ticked because the list shows notes whose posting state matches them, and
        // this note has posted both ways.
        f.CheckCRHRKISLE->click();
        f.CheckSTHRKISLE->click();
        QTest::keyClick(&f, Qt::Key_F2);
        faturalandir(f, {1}, [&](TK_FaturaF&) {
            EXPECT_EQ(D_Fatura->CFat_T.recordCount(), 1);
            EXPECT_EQ(hd("NOT1"), QStringLiteral("birinci")) << "the header buffer's value";
            // A number keeps one space behind it even when it stands alone; the date list in NOT2
            // does the same.
            EXPECT_EQ(hd("IRS_NO"), QStringLiteral("I-1 "));
            EXPECT_EQ(hd("NOT2"), QStringLiteral("11.01.2026 "));
            EXPECT_EQ(h().fieldByName(QStringLiteral("IRS_TARIHI")).asDate(), QDate(2026, 1, 11));
            EXPECT_EQ(hd("CARIHR_ISLE") + hd("STOKHR_ISLE"), QStringLiteral("00")) << "the notes posted already";
        });
    });
    // Only the headers go. The line of note 1 stays in its table under the same note code, and
    // notes 2 to 11 have no lines.
    calistir(QStringLiteral("DELETE FROM IRSALIYE"));
    // eight numbers of 28 characters fill 240; a ninth of that length does not fit, a short one does
    QList<int> notlar;
    for (int i = 1; i <= 10; ++i) {
        // Notes 1 to 9 get their code padded with zeros to 28 digits, and note 10 gets the short
        // "S-10".
        irsaliye(i, {{"IRSALIYE_NO", i == 10 ? QStringLiteral("S-10") : QStringLiteral("%1").arg(i, 28, 10, QLatin1Char('0'))}});
        notlar << i;
    }
    irsaliye(11, {{"FATURALANDI", "1"}, {"IRSALIYE_NO", QStringLiteral("ESKI")}});
    donusum([&](TK_IrsaliyeFatF& f) {
        // Note 11 is already invoiced and still has to be listed, or faturalandir could not click
        // it.
        f.RadioFAT->SetItemIndex(0);
        QTest::keyClick(&f, Qt::Key_F2);
        // Queued before F8, since the question comes up while that key is handled. With No, note
        // 11 is left out and the other ten go on.
        cevaplar = {mrNo};  // the invoiced note is not invoiced again
        faturalandir(f, notlar + QList<int>{11}, [&](TK_FaturaF&) {
            EXPECT_EQ(D_Fatura->CFat_T.recordCount(), 0) << "several notes: the account and the defaults";
            EXPECT_TRUE(mesajlar.contains(QStringLiteral("ESKI") + U(" Nolu İrsaliye daha önceden faturalanmış...") +
                                          QStringLiteral("\r\n") +
                                          U("Bu irsaliyeyi yeniden faturalandırmak istiyor musunuz?")));
            const QString no = hd("IRS_NO");
            // Each number is followed by two spaces: eight long ones take 8 * 30 = 240, and "S-10"
            // with its spaces makes 246. One space is dropped at the end, which leaves 245. The
            // ninth long number would have reached 270.
            EXPECT_EQ(no.size(), 8 * 30 + 6 - 1);
            EXPECT_TRUE(no.endsWith(QStringLiteral("  S-10 "))) << no.toStdString();
            EXPECT_FALSE(no.contains(QStringLiteral("ESKI")));
            // Ten digits ending in 9 occur in note 9's number alone. It is skipped without ending
            // the list, as note 10 still gets in.
            EXPECT_FALSE(no.contains(QStringLiteral("0000000009")));
        });
    });
}

TEST_F(IrsaliyeFatura, TheKindFollowsTheInvoiceTypeAndAReturnNoteAndTheBoxesFilterTheNotes) {
    struct Durum {
        // The first two fields are written into the note as they stand; the last two are the
        // invoice type to click and the kind expected for note 1.
        const char* gelenGiden;
        const char* iade;
        int fatTipi;  // " Fatura Tipi ": 0 Alış, 1 Satış
        int fatDurum;
    };
    // Outgoing notes give kind 0 and incoming ones 4, and a return note adds 1 to either.
    const Durum durumlar[] = {{"0", "0", 1, 0}, {"0", "1", 1, 1}, {"1", "0", 0, 4}, {"1", "1", 0, 5}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.fatDurum);
        calistir(QStringLiteral("DELETE FROM IRSALIYE"));
        // Note 1 has posted nothing and carries the return flag of the case. Note 2 has posted to
        // the account and is never a return, so the box setting decides which of them is listed.
        irsaliye(1, {{"GELEN_GIDEN", d.gelenGiden}, {"IADE_IRSALIYESI", d.iade}});
        irsaliye(2, {{"GELEN_GIDEN", d.gelenGiden}, {"CARIHR_ISLE", "1"}});
        donusum([&](TK_IrsaliyeFatF& f) {
            // choosing the invoice type sets the note direction
            f.RadioGroupFATTIP->findChildren<QRadioButton*>().at(d.fatTipi)->click();
            EXPECT_EQ(f.RadioIRSTUR->ItemIndex(), d.fatTipi);
            QTest::keyClick(&f, Qt::Key_F2);
            ASSERT_EQ(D_Irsaliye->Irsaliye_Ara2_Ds.recordCount(), 1) << "unticked: the notes that did not post";
            f.CheckCRHRKISLE->click();
            // a changed box filters before invoicing: the earlier selection is gone
            QTest::keyClick(&f, Qt::Key_F8);
            EXPECT_TRUE(mesajlar.contains(U("En az bir kayıt seçmelisiniz!..")));
            // Still one row, but now it is note 2: ticking the box swaps the posted notes in and
            // does not add them to the others.
            ASSERT_EQ(D_Irsaliye->Irsaliye_Ara2_Ds.recordCount(), 1);
            EXPECT_EQ(D_Irsaliye->Irsaliye_Ara2_Ds.fieldByName(QStringLiteral("BLIRKODU")).asInteger(), 2);
            faturalandir(f, {2}, [&](TK_FaturaF&) {
                // Note 2 is not a return, so the plain kind is expected even in the return cases.
                EXPECT_EQ(FatDurum, d.fatTipi == 1 ? 0 : 4);
                // The account flag is off because the note has posted there, while stock is still
                // left for the invoice to post.
                EXPECT_EQ(hd("CARIHR_ISLE") + hd("STOKHR_ISLE"), QStringLiteral("01")) << "posted by the note already";
            });
        });
        // A fresh form starts with the box unticked, so note 1 is listed again. The first invoice
        // was given up and marked nothing.
        donusum([&](TK_IrsaliyeFatF& f) {
            f.RadioGroupFATTIP->findChildren<QRadioButton*>().at(d.fatTipi)->click();
            QTest::keyClick(&f, Qt::Key_F2);
            faturalandir(f, {1}, [&](TK_FaturaF&) {
                EXPECT_EQ(FatDurum, d.fatDurum);
                EXPECT_EQ(hd("IADE_FATURASI"), QString::fromLatin1(d.iade));
            });
        });
    }
}

// Runs once as it should and once with a trigger that refuses the update of note 2. The invoice
// itself must be stored both times.
TEST_F(IrsaliyeFatura, ASavedInvoiceMarksAllNotesInOneTransactionAndAFailureMarksNoneAndSaysSo) {
    for (bool hata : {false, true}) {
        SCOPED_TRACE(hata);
        // The second pass saves under the same number F7 and counts exactly one invoice, so the
        // first pass's rows have to go.
        calistir(QStringLiteral("DELETE FROM FATURAHR"));
        calistir(QStringLiteral("DELETE FROM FATURA"));
        for (const char* t : {"IRSALIYE", "IRSALIYEHR", "SERINO_IRSALIYE", "HRK_ACIKLAMA"})
            calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        irsaliye(1);
        satir(1, 1, 1, 10.0);
        irsaliye(2);
        if (hata) {
            // Only note 2 is blocked. Note 1 could be updated on its own, so finding it unmarked
            // as well shows that both updates were undone together.
            calistir(QStringLiteral("CREATE EXCEPTION E_KILIT 'kilitli'"));
            calistir(QStringLiteral("CREATE TRIGGER T_KILIT FOR IRSALIYE BEFORE UPDATE AS BEGIN "
                                    "IF (NEW.BLIRKODU = 2) THEN EXCEPTION E_KILIT; END"));
        }
        // The message check looks through the whole list, so texts from the first pass must not
        // remain.
        mesajlar.clear();
        donusum([&](TK_IrsaliyeFatF& f) {
            QTest::keyClick(&f, Qt::Key_F2);
            faturalandir(f, {1, 2}, [&](TK_FaturaF& k) {
                // the numbers leave the invoice, so only the conversion marks the notes
                k.DBEditIRS_NO->setFocus();
                k.DBEditIRS_NO->selectAll();
                QTest::keyClick(k.DBEditIRS_NO, Qt::Key_Delete);
                k.DBEditFATURA_NO->setFocus();
                QTest::keyClicks(k.DBEditFATURA_NO, QStringLiteral("F7"));
                QTest::keyClick(&k, Qt::Key_F2, Qt::AltModifier);
                EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            });
        });
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO='F7' AND COALESCE(IRS_NO, '') = ''")).toInt(), 1);
        EXPECT_EQ(fatMi(1) + fatMi(2), hata ? QStringLiteral("--") : QStringLiteral("11"));
        // Both notes are named although the trigger stops only the second, since neither keeps its
        // mark.
        const QString ileti = U("F7 Nolu fatura kaydedildi, ancak şu irsaliyeler faturalandı olarak işaretlenemedi: I-1, I-2");
        EXPECT_EQ(std::any_of(mesajlar.begin(), mesajlar.end(), [&](const QString& s) { return s.startsWith(ileti); }), hata);
        if (hata) {
            // The trigger uses the exception, so it has to be dropped first.
            calistir(QStringLiteral("DROP TRIGGER T_KILIT"));
            calistir(QStringLiteral("DROP EXCEPTION E_KILIT"));
        }
    }
}

TEST_F(IrsaliyeFatura, NoAccountAsksForOneAndNoListOrNoSelectionIsRefused) {
    irsaliye(1);
    donusum([&](TK_IrsaliyeFatF& f) {
        f.EditCARIKODU->clear();
        // Scheduled before F2, because the account search is modal and the key click does not
        // return until it is closed.
        sonra([] {  // the account search, left without a pick
            if (auto* a = qobject_cast<TA_CariAraF*>(QApplication::activeModalWidget())) a->reject();
        });
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_TRUE(mesajlar.contains(U("Öncelikle Cari Kodunu seçmelisiniz!..")));
        EXPECT_FALSE(D_Irsaliye->Irsaliye_Ara2_Ds.active());
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı!..")));
        // typed in small Turkish letters
        f.EditCARIKODU->setFocus();
        // The dotless ı is not in Latin-1, so QTest::keyClicks cannot type it; each character is
        // sent as the text of a key event of its own.
        for (QChar c : U("alıcı")) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f.EditCARIKODU, &k);
        }
        ASSERT_EQ(f.EditCARIKODU->text(), U("alıcı"));
        QTest::keyClick(&f, Qt::Key_F2);
        // The edit keeps "alıcı" as typed, and the note stored under "ALICI" is found all the
        // same.
        EXPECT_EQ(D_Irsaliye->Irsaliye_Ara2_Ds.recordCount(), 1) << "the code compared in Turkish capitals";
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("En az bir kayıt seçmelisiniz!..")));
        // A refusal leaves the conversion form open and in front, with no invoice over it.
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
    });
}

} // namespace
