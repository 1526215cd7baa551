// The quotation data module without a window: what a save writes, the
// re-save of an edited quotation, the number rules, footnotes and list
// texts, cancel and delete, and one transaction under failures.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "documents/trade/D_TeklifU.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/support/GenelDbTest.h"

#include <QComboBox>
#include <memory>

namespace {

// Drives the TD_Teklif data module against a test database and compares what ends up stored with
// what was entered. A test starts a header with yeni, adds lines, rates and payments, then calls
// kaydet, which totals the lines and posts the header; that one post writes the header and its
// four detail tables. The header has to come first, because a new quotation starts with an empty
// rate table and takes defaults that depend on its direction. Results are read back from the
// database or from the working set itself. Global flags such as AlinanTeklif and SilmeOnayiSor
// steer the module, so the fixture resets them after each test.
QString U(const char* s) { return QString::fromUtf8(s); }

class TeklifKayit : public testdb::GenelDbTest {
protected:
    // The settings and the fixed clock are in place before the module is created, so nothing it
    // reads while starting up can come from the real date or from another test. Tests that need
    // other settings overwrite them later.
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        // Automatic numbering is off for both directions, so a quotation needs the number that
        // yeni types in unless a test turns numbering on.
        for (const char* n : {"ATK_TEKOTONO", "VTK_TEKOTONO"}) ayar(n, QStringLiteral("0"));
        platform::setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        tek = std::make_unique<TD_Teklif>();
        gorenBagla();
    }
    // The module goes first, while the database of the base class is still open. The flags are
    // globals that outlive the fixture, and K_TeklifF may hold the address of a form local to a
    // test body, so leaving them set would carry one test's state into the next.
    void TearDown() override {
        tek.reset();
        for (bool* b : {&TeklifFormAcik, &TeklifListesiAcik, &LocateAktif, &AlinanTeklif}) *b = false;
        SilmeOnayiSor = true;
        K_TeklifF = nullptr;
        TeklifDurum = 0;
        AcilacakTeklifKodu = 0;
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& h() { return tek->Teklif_Ds; }
    db::DataSet& l() { return tek->TeklifHr_T; }

    // Sets the direction before the insert, because the insert already fills GELEN_GIDEN, the VAT
    // rate and other defaults from it. Passing a null string as the number leaves TEKLIF_NO
    // untouched, which is how a test asks for an automatic number.
    void yeni(bool alinan, const QString& no = QStringLiteral("T-1")) {
        AlinanTeklif = alinan;
        if (!h().active()) {
            // The key -1 matches no quotation, so the set opens empty and the insert has no
            // earlier record beneath it. A set that is already open is kept, which lets a test
            // start a second quotation on top of the first.
            tek->Teklif_Ds.setSql(QStringLiteral("SELECT * FROM TEKLIF WHERE BLTKKODU=-1"));
            h().open();
        }
        h().insert();
        f(h(), "BLCRKODU").setValue(501.0);
        f(h(), "CARIKODU").setValue(QStringLiteral("C1"));
        f(h(), "UNVANI").setValue(U("Alıcı"));
        f(h(), "CRDVZKUL").setValue(QStringLiteral("0"));
        f(h(), "DVZKUL").setValue(QStringLiteral("0"));
        f(h(), "KPBDVZ").setValue(QStringLiteral("1"));
        if (!no.isNull()) f(h(), "TEKLIF_NO").setValue(no);
    }
    // Posts one line at a fixed VAT rate of 20 %. A stock key of 0 gives a line without a stock
    // code, which is how free-text and blank lines are made.
    void satir(double stok, double miktar, double fiyat, const QString& cinsi) {
        l().append();
        f(l(), "BLSTKODU").setValue(stok);
        if (stok > 0) f(l(), "STOKKODU").setValue(QStringLiteral("S%1").arg(stok));
        f(l(), "CINSI").setValue(cinsi);
        f(l(), "MIKTARI").setValue(miktar);
        f(l(), "KPB_FIYAT").setValue(fiyat);
        f(l(), "KDV_ORANI").setValue(20.0);
        l().post();
    }
    void kur(const char* dvz, double alis) {
        tek->TekKur_T.append();
        f(tek->TekKur_T, "DVZBRM").setValue(QString::fromLatin1(dvz));
        f(tek->TekKur_T, "DVZ_ALIS").setValue(alis);
        // The selling rate is derived from the buying rate: kur("USD", 30) stores 30 and 31.
        f(tek->TekKur_T, "DVZ_SATIS").setValue(alis + 1);
        tek->TekKur_T.post();
    }
    void odeme(const QDate& vade, double tutar) {
        tek->Odeme_T.append();
        f(tek->Odeme_T, "VADE").setValue(vade);
        f(tek->Odeme_T, "KPB_FIYATI").setValue(tutar);
        f(tek->Odeme_T, "TURU").setValue(QStringLiteral("Taksit"));
        tek->Odeme_T.post();
    }
    // A given quotation: 2 × 50 and 1 × 10 at 20 %, a free-text line, an empty line, a rate and a payment.
    void verilenTeklif() {
        yeni(false);
        satir(701, 2, 50, QStringLiteral("Vida"));
        satir(702, 1, 10, QStringLiteral("Somun"));
        satir(0, 0, 0, QStringLiteral("Montaj dahil"));
        satir(0, 0, 0, QStringLiteral("   "));
        kur("USD", 30);
        // The lines come to 2 × 50 + 1 × 10 = 110, VAT at 20 % adds 22, and the payment of 132
        // covers that total exactly.
        odeme(QDate(2027, 1, 16), 132);
    }
    // Returns false just for SilentAbort, the exception of a refused save. A database error passes
    // through to the caller, and the failure tests depend on that to tell a broken write from a
    // refusal.
    bool kaydet() {
        // The totals must be in the header before it is posted, because the post stores the header
        // row with them.
        tek->TeklifHareketTopla();
        try {
            h().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    void yukle(double kod) {
        h().close();
        // The format 'f' with no decimals writes the key as plain digits. The default format of
        // arg could turn a large double into exponent notation, such as 1e+06.
        tek->Teklif_Ds.setSql(QStringLiteral("SELECT * FROM TEKLIF WHERE BLTKKODU=%1").arg(kod, 0, 'f', 0));
        h().open();
    }
    // One text with the row counts of the six tables, so a single comparison shows that a refused
    // or failed operation left all of them as they were.
    QString yazilanlar() {
        QStringList r;
        for (const char* t : {"TEKLIF", "TEKLIFHR", "TEKLIFKUR", "TEKLIF_KDV", "TEKLIF_ODEME", "DELETE_LOG"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(t)).arg(kalici(QString::fromLatin1(t)));
        return r.join(' ');
    }
    // Joins the keys of a table with commas in the order the rows are read. Comparing the text
    // before and after a save tells rows that were kept from rows that were deleted and written
    // again, which a row count can't show.
    QString anahtarlar(const char* tablo, const char* kolon) {
        return kaliciDeger(QStringLiteral("SELECT LIST(CAST(%1 AS INTEGER), ',') FROM %2").arg(kolon, tablo)).toString();
    }

    std::unique_ptr<TD_Teklif> tek;
};

TEST_F(TeklifKayit, AGivenQuotationWritesItsFiveTablesInOneCommitAndTheWorkingSetTakesTheKeys) {
    verilenTeklif();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    const double k = tek->KaydedilenTeklifBlKodu;
    ASSERT_GT(k, 0);
    // The two zeros stand for a given quotation in its first state, ali is the user the save
    // records, and 132 is the net 110 plus 22 VAT. The cast keeps decimals out of the compared
    // text.
    EXPECT_EQ(kaliciDeger("SELECT TEKLIF_NO || '/' || GELEN_GIDEN || '/' || FATURALANDI || '/' || KAYDEDEN || '/' || "
                          "CAST(TOPLAM_GENEL AS INTEGER) FROM TEKLIF")
                  .toString(),
              QStringLiteral("T-1/0/0/ali/132"));
    EXPECT_EQ(kalici("TEKLIFHR"), 3) << "the empty line is dropped, the free-text line kept";
    EXPECT_EQ(kalici("TEKLIFHR", QStringLiteral("BLTKKODU = %1").arg(k)), 3);
    EXPECT_EQ(kalici("TEKLIFHR", "CINSI = 'Montaj dahil' AND BLSTKODU < 1"), 1);
    // Both stock lines share the rate of 20 %, so they fall into one VAT row: base 100 + 10 = 110,
    // tax 22.
    EXPECT_EQ(kaliciDeger("SELECT CAST(KDV_MATRAHI AS INTEGER) || '/' || CAST(KDV_TUTARI AS INTEGER) FROM TEKLIF_KDV")
                  .toString(),
              QStringLiteral("110/22"));
    EXPECT_EQ(kaliciDeger("SELECT DVZBRM || '/' || CAST(DVZ_ALIS AS INTEGER) FROM TEKLIFKUR").toString(), QStringLiteral("USD/30"));
    EXPECT_EQ(kaliciDeger("SELECT TURU || '/' || VADE || '/' || CAST(KPB_FIYATI AS INTEGER) FROM TEKLIF_ODEME").toString(),
              QStringLiteral("Taksit/2027-01-16/132"));
    for (const char* t : {"TEKLIFKUR", "TEKLIF_KDV", "TEKLIF_ODEME"})
        EXPECT_EQ(kalici(QString::fromLatin1(t), QStringLiteral("BLTKKODU = %1").arg(k)), 1) << t;
    // the working set carries the stored keys
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    // Four lines were entered. The blank one has to leave the working set as well as the table,
    // otherwise the grid and the stored quotation would differ.
    ASSERT_EQ(l().recordCount(), 3);
    l().first();
    // A key above zero shows that the line now knows its stored row. A later save needs it to
    // update that row instead of inserting a second one.
    EXPECT_GT(f(l(), "BLTHKODU").asFloat(), 0);
    tek->TekKur_T.first();
    EXPECT_GT(f(tek->TekKur_T, "BLTHKODU").asFloat(), 0);
    EXPECT_EQ(tek->Odeme_T.recordCount(), 1);
    EXPECT_EQ(tek->KDV_T.recordCount(), 1);
}

TEST_F(TeklifKayit, AnEditedQuotationDropsRemovedLinesKeepsRemovedRatesAndRewritesPaymentsAndVat) {
    verilenTeklif();
    ASSERT_TRUE(kaydet());
    // The keys are noted before the edit, because afterwards the row counts alone would look the
    // same for a rewritten payment or VAT row.
    const QString odemeOnce = anahtarlar("TEKLIF_ODEME", "BLTK_ODKODU"), kdvOnce = anahtarlar("TEKLIF_KDV", "BLKDVKODU");
    const QString satirOnce = anahtarlar("TEKLIFHR", "BLTHKODU");
    // Writes the approval code behind the module's back, so the quotation has to be loaded again
    // before the edit can see it. Starting the edit is then enough to replace OK1, even before
    // anything is changed.
    calistir(QStringLiteral("UPDATE TEKLIF SET ONAY_KODU = 'OK1'"));
    yukle(tek->KaydedilenTeklifBlKodu);
    // Switching the user makes the editor differ from ali, who created the quotation, so
    // DUZENLEYEN can't pass by holding the creator's name.
    AktifKullanici = QStringLiteral("veli");
    h().edit();
    EXPECT_EQ(f(h(), "ONAY_KODU").asString(), U("Değişti"));
    // Moves to the second line, the 1 × 10 one, and removes it. What remains is 2 × 50 = 100 net,
    // hence the total of 120 and the VAT base of 100 expected below.
    l().first();
    l().next();
    l().remove();
    tek->TekKur_T.first();
    tek->TekKur_T.remove();
    kur("EUR", 35);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("TEKLIF"), 1);
    EXPECT_EQ(kalici("TEKLIFHR"), 2);
    EXPECT_EQ(kalici("TEKLIFHR", "CINSI = 'Somun'"), 0);
    // Three keys were stored; s[1] belonged to the removed line, so the first and the third must
    // survive unchanged.
    const QStringList s = satirOnce.split(',');
    EXPECT_EQ(anahtarlar("TEKLIFHR", "BLTHKODU"), s[0] + ',' + s[2]) << "kept lines keep their keys";
    // The stored USD row plus the new EUR row make two.
    EXPECT_EQ(kalici("TEKLIFKUR"), 2) << "a rate row removed in the form stays stored";
    EXPECT_EQ(kaliciDeger("SELECT ONAY_KODU || '/' || DUZENLEYEN || '/' || CAST(TOPLAM_GENEL AS INTEGER) FROM TEKLIF").toString(),
              U("Değişti/veli/120"));
    EXPECT_EQ(kalici("TEKLIF_ODEME"), 1);
    EXPECT_EQ(kalici("TEKLIF_KDV"), 1);
    EXPECT_NE(anahtarlar("TEKLIF_ODEME", "BLTK_ODKODU"), odemeOnce) << "payment rows written anew";
    EXPECT_NE(anahtarlar("TEKLIF_KDV", "BLKDVKODU"), kdvOnce) << "VAT rows written anew";
    EXPECT_EQ(kaliciDeger("SELECT CAST(KDV_MATRAHI AS INTEGER) FROM TEKLIF_KDV").toInt(), 100);
}

// Settings with the prefix ATK_ apply to received quotations and those with VTK_ to given ones. A
// drawn number is the text before it, the counter, and the text after it, with a separate sequence
// for each direction.
TEST_F(TeklifKayit, NumbersAreDrawnPaddedPerDirectionTypedOnesStayAndAnEditNeverRenumbers) {
    ayar("ATK_TEKOTONO", QStringLiteral("1"));
    ayar("VTK_TEKOTONO", QStringLiteral("1"));
    ayar("ATK_TEKBASEK", QStringLiteral("AT"));
    // Five is the width the counter is padded to, so 7 becomes 00007. The 0 set for the given
    // direction leaves 41 as it is.
    ayar("ATK_TEKBASSAYI", QStringLiteral("5"));
    ayar("ATK_TEKSONEK", QStringLiteral("/26"));
    ayar("VTK_TEKBASEK", QStringLiteral("V"));
    ayar("VTK_TEKBASSAYI", QStringLiteral("0"));
    // The first number drawn is one above the restart value: 6 leads to AT00007/26, and 40 on the
    // other sequence leads to V41.
    calistir(QStringLiteral("ALTER SEQUENCE TEKLIFGLNO_GEN RESTART WITH 6"));
    calistir(QStringLiteral("ALTER SEQUENCE TEKLIFGDNO_GEN RESTART WITH 40"));
    // The typed EL-9 stands between two automatic received numbers on purpose. The last case still
    // gets 8, which shows that a typed number uses up nothing from the sequence.
    const struct {
        bool alinan;
        const char* yazilan;
        const char* beklenen;
    } durumlar[] = {{true, nullptr, "AT00007/26"}, {false, nullptr, "V41"}, {true, "EL-9", "EL-9"}, {true, nullptr, "AT00008/26"}};
    for (const auto& d : durumlar) {
        yeni(d.alinan, d.yazilan ? QString::fromLatin1(d.yazilan) : QString());
        satir(701, 1, 1, QStringLiteral("Vida"));
        ASSERT_TRUE(kaydet()) << d.beklenen << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT TEKLIF_NO FROM TEKLIF WHERE BLTKKODU = %1").arg(tek->KaydedilenTeklifBlKodu))
                      .toString(),
                  QString::fromLatin1(d.beklenen));
    }
    // an edit keeps the number; duplicate numbers are accepted
    h().edit();
    f(h(), "NOT1").setValue(QStringLiteral("x"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("TEKLIF", "TEKLIF_NO = 'AT00008/26'"), 1);
    // A step of 0 reads the sequence without moving it. It still stands at 8 after the edit, so
    // saving an existing quotation drew no new number.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(TEKLIFGLNO_GEN, 0) FROM RDB$DATABASE")).toInt(), 8);
    yeni(false, QStringLiteral("EL-9"));
    EXPECT_TRUE(kaydet());
    EXPECT_EQ(kalici("TEKLIF", "TEKLIF_NO = 'EL-9'"), 2);
}

TEST_F(TeklifKayit, AMissingNumberWithoutAutomaticNumberingIsRefusedAndNothingIsWritten) {
    verilenTeklif();
    // Clears the number yeni had typed. With automatic numbering off the save has nothing to put
    // there and must refuse.
    f(h(), "TEKLIF_NO").setValue(QString());
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(U("Teklif Numarasını girmelisiniz...")));
    EXPECT_EQ(yazilanlar(), QStringLiteral("TEKLIF=0 TEKLIFHR=0 TEKLIFKUR=0 TEKLIF_KDV=0 TEKLIF_ODEME=0 DELETE_LOG=0"));
    // The header stays in insert state with its lines, so the user can type a number and save the
    // same quotation without entering it again.
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    f(h(), "TEKLIF_NO").setValue(QStringLiteral("T-2"));
    EXPECT_TRUE(kaydet());
}

TEST_F(TeklifKayit, DefaultsAndFootnotesFollowTheDirection) {
    for (const char* p : {"ATK_", "VTK_"}) {
        // The first letter tells the directions apart: ATK_ gets 8 %, VAT included and its own
        // footnote, VTK_ gets 18 %, VAT excluded and another one. Mixed-up settings would show in
        // at least one column of the table below.
        const bool a = p[0] == 'A';
        ayar((QByteArray(p) + "KDV_ORAN").constData(), a ? 8.0 : 18.0);
        ayar((QByteArray(p) + "KDV_DAHIL").constData(), a ? QStringLiteral("1") : QStringLiteral("0"));
        ayar((QByteArray(p) + "ALT_BILGI").constData(), QStringLiteral("1"));
        ayar((QByteArray(p) + "DIPNOT1").constData(), a ? QStringLiteral("alınan dipnot") : QStringLiteral("verilen dipnot"));
    }
    // The third case repeats the given direction with DIPNOP_KUL at 0: the footnote must stay
    // empty although the setting holds a text.
    const struct {
        bool alinan;
        const char* dipnotKul;
        const char* dipnot;
        double kdv;
        const char* kdvdh;
    } durumlar[] = {{true, "1", "alınan dipnot", 8, "1"}, {false, "1", "verilen dipnot", 18, "0"}, {false, "0", "", 18, "0"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dipnot);
        yeni(d.alinan);
        EXPECT_EQ(f(h(), "GELEN_GIDEN").asString(), d.alinan ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(f(h(), "KDV_ORAN").asFloat(), d.kdv);
        EXPECT_EQ(f(h(), "KDVDH").asString(), QString::fromLatin1(d.kdvdh));
        EXPECT_EQ(f(h(), "TARIHI").asDate(), QDate(2026, 12, 16));
        // Set after the insert, so the footnote is checked once the save has run with the final
        // choice.
        f(h(), "DIPNOP_KUL").setValue(QString::fromLatin1(d.dipnotKul));
        satir(701, 1, 1, QStringLiteral("Vida"));
        ASSERT_TRUE(kaydet());
        EXPECT_EQ(f(h(), "DIPNOT1").asString(), U(d.dipnot));
    }
}

TEST_F(TeklifKayit, TheListsShowTheStateTexts) {
    const char* durumlar[][2] = {{"0", "Teklifte"}, {"1", "Muhasebelendi"}, {"2", "Onaylandı"}, {"3", "Arşivde"}, {"7", ""}};
    for (auto& d : durumlar) {
        // The state digit doubles as the quotation number. Sorting by TEKLIF_NO therefore returns
        // the rows in the order of the table, and row i can be compared with entry i. State 1
        // alone is saved as received, and the unknown state 7 must give an empty text.
        yeni(d[0][0] == '1', QString::fromLatin1(d[0]));
        f(h(), "FATURALANDI").setValue(QString::fromLatin1(d[0]));
        satir(701, 1, 1, QStringLiteral("Vida"));
        ASSERT_TRUE(kaydet());
    }
    TeklifListesiAcik = true;
    for (TZtAdQuery* q : {&tek->Teklif_Ara_Ds, &tek->TeklifAra2_Ds}) {
        // Adds the sort order to the query's own text, which works as long as that text does not
        // already end in an ORDER BY.
        q->setSql(q->sql().join('\n') + QStringLiteral(" ORDER BY TEKLIF_NO"));
        q->open();
        const char* alan = q == &tek->Teklif_Ara_Ds ? "FATURALANDI_C" : "FATURALANDI2";
        int i = 0;
        for (q->first(); !q->eof(); q->next(), ++i) {
            EXPECT_EQ(f(*q, alan).asString(), U(durumlar[i][1])) << durumlar[i][0];
            EXPECT_EQ(f(*q, "GELEN_GIDEN2").asBoolean(), i == 1);
        }
        EXPECT_EQ(q->findField(QStringLiteral("TPL_ISK1_DVZ")), nullptr) << "no foreign discount totals";
        q->close();
    }
}

TEST_F(TeklifKayit, CancellingAnEditBringsBackLinesPaymentsVatAndRates) {
    verilenTeklif();
    ASSERT_TRUE(kaydet());
    h().edit();
    // Posting the changed rate puts 99 in the working set; the stored row still holds 30. The
    // header's cancel has to undo this posted change too, together with the removed line and
    // payment.
    tek->TekKur_T.first();
    tek->TekKur_T.edit();
    f(tek->TekKur_T, "DVZ_ALIS").setValue(99.0);
    tek->TekKur_T.post();
    l().first();
    l().remove();
    tek->Odeme_T.first();
    // The confirmation is turned off for this one removal and back on straight after.
    SilmeOnayiSor = false;
    tek->Odeme_T.remove();
    SilmeOnayiSor = true;
    h().cancel();
    EXPECT_EQ(l().recordCount(), 3);
    EXPECT_EQ(tek->Odeme_T.recordCount(), 1);
    tek->TekKur_T.first();
    EXPECT_EQ(f(tek->TekKur_T, "DVZ_ALIS").asFloat(), 30) << "the cancelled rate change is gone";
    // the next edit does not store it
    h().edit();
    f(h(), "NOT1").setValue(QStringLiteral("y"));
    ASSERT_TRUE(kaydet());
    // If the cancelled 99 had survived in some list of pending changes, this unrelated edit would
    // have written it.
    EXPECT_EQ(kaliciDeger("SELECT CAST(DVZ_ALIS AS INTEGER) FROM TEKLIFKUR").toInt(), 30);
}

TEST_F(TeklifKayit, ANewQuotationTakesNoRatesOrKeysOfTheOneShownBefore) {
    verilenTeklif();
    ASSERT_TRUE(kaydet());
    const double ilk = tek->KaydedilenTeklifBlKodu;
    // The comma operator moves to the first line before its key is read, so the value is taken
    // from a known row.
    const QVariant eskiSatir = (l().first(), f(l(), "BLTHKODU").value());
    yeni(false, QStringLiteral("T-2"));
    EXPECT_EQ(tek->TekKur_T.recordCount(), 0);
    // a line that still carries another quotation's key (as a copied one does) is a new row
    satir(701, 1, 5, QStringLiteral("Vida"));
    l().edit();
    // Plants the key of a line that belongs to the first quotation. If the save trusted it, it
    // would update that stored row and the first quotation would lose a line: 3 + 1 = 4 rows in
    // total would become 3.
    f(l(), "BLTHKODU").setValue(eskiSatir);
    l().post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("TEKLIFHR"), 4);
    EXPECT_EQ(kalici("TEKLIFHR", QStringLiteral("BLTKKODU = %1").arg(ilk)), 3);
    EXPECT_EQ(kalici("TEKLIFKUR", QStringLiteral("BLTKKODU = %1").arg(ilk)), 1);
}

TEST_F(TeklifKayit, ADeleteRemovesEveryRowAndLeavesOneLogRow) {
    verilenTeklif();
    ASSERT_TRUE(kaydet());
    // declined
    cevap = mrNo;
    // Answering No aborts the delete with SilentAbort before any row is touched.
    EXPECT_THROW(h().remove(), db::SilentAbort);
    EXPECT_EQ(kalici("TEKLIF"), 1);
    cevap = mrYes;
    h().remove();
    EXPECT_EQ(yazilanlar(), QStringLiteral("TEKLIF=0 TEKLIFHR=0 TEKLIFKUR=0 TEKLIF_KDV=0 TEKLIF_ODEME=0 DELETE_LOG=1"));
    // The first ten characters are exactly "Teklif/T-1", which leaves the wording of the
    // description out of the comparison.
    EXPECT_EQ(kaliciDeger("SELECT MODULU || '/' || KODU || '/' || TRIM(ACIKLAMA) FROM DELETE_LOG").toString().left(10),
              QStringLiteral("Teklif/T-1"));
    EXPECT_EQ(TeklifDurum, 0);
    EXPECT_EQ(l().recordCount(), 0);
}

TEST_F(TeklifKayit, ThePackageFactorConvertsTheQuantitiesOfTheEditedColumn) {
    ayar("MIKTAR_HAS", 2);
    ayar("BIRIM2_HAS", 2);
    yeni(false);
    satir(701, 1, 10, QStringLiteral("Vida"));
    // With a factor of 3, editing the second quantity gives 2 × 3 = 6, and editing the first gives
    // 7 / 3. Any other column must leave both quantities alone, even when they don't match the
    // factor, as with 5 and 9.
    const struct {
        const char* kolon;
        double miktar, miktar2, beklenenMiktar, beklenenMiktar2;
    } durumlar[] = {{"MIKTARI2", 0, 2, 6, 2}, {"MIKTARI", 7, 0, 7, 7.0 / 3}, {"CINSI", 5, 9, 5, 9}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kolon);
        l().edit();
        f(l(), "BIRIM_CARPAN").setValue(3.0);
        f(l(), "MIKTARI").setValue(d.miktar);
        f(l(), "MIKTARI2").setValue(d.miktar2);
        // Checked before the post, so the result is the bare conversion: 7 / 3 is compared
        // unrounded although two decimals are set.
        tek->TeklifHrkIslemleri(QString::fromLatin1(d.kolon));
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), d.beklenenMiktar);
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI2").asFloat(), d.beklenenMiktar2);
        l().post();
    }
    tek->TeklifHareketTopla();
    // The last case left MIKTARI at 5, so the sum is 5 × 10 = 50. The second quantity of 9 plays
    // no part in it.
    EXPECT_DOUBLE_EQ(f(h(), "TOPLAM_ARA").asFloat(), 50);
}

TEST_F(TeklifKayit, AQuantityIsRoundedWhenItsLineIsPostedFromItsOwnColumn) {
    ayar("MIKTAR_HAS", 2);
    ayar("BIRIM2_HAS", 1);
    // Stands in for the window and answers which column is selected, as the rounding at post
    // depends on it.
    struct Form : ITeklifFormu {
        QString kolon;
        QString SeciliKolon() const override { return kolon; }
    } form;
    K_TeklifF = &form;
    TeklifFormAcik = true;
    yeni(false);
    // Two decimals apply to MIKTARI and one to MIKTARI2. With MIKTARI selected 1.23456 becomes
    // 1.23 and 2.3456 stays; with MIKTARI2 selected 2.3456 becomes 2.3 and the other stays; with
    // CINSI selected neither changes.
    const struct {
        const char* kolon;
        double miktar, miktar2, beklenenMiktar, beklenenMiktar2;
    } durumlar[] = {{"MIKTARI", 1.23456, 2.3456, 1.23, 2.3456},
                    {"MIKTARI2", 1.23456, 2.3456, 1.23456, 2.3},
                    {"CINSI", 1.23456, 2.3456, 1.23456, 2.3456}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kolon);
        form.kolon = QString::fromLatin1(d.kolon);
        l().append();
        f(l(), "CINSI").setValue(QStringLiteral("Vida"));
        f(l(), "MIKTARI").setValue(d.miktar);
        f(l(), "MIKTARI2").setValue(d.miktar2);
        l().post();
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), d.beklenenMiktar);
        EXPECT_DOUBLE_EQ(f(l(), "MIKTARI2").asFloat(), d.beklenenMiktar2);
    }
}

TEST_F(TeklifKayit, ALocatedQuotationLoadsItsWorkingSetAndTheGroupsFillACombo) {
    for (const char* g : {"PROJE", "BAKIM"})
        satirYaz(QStringLiteral("TEKLIF_GRUP"), {QStringLiteral("BLTGKODU"), QStringLiteral("GRUP_ADI")},
                 {g[0] == 'P' ? 1 : 2, QString::fromLatin1(g)}, {});
    verilenTeklif();
    ASSERT_TRUE(kaydet());
    yeni(true, QStringLiteral("T-2"));
    satir(701, 1, 1, QStringLiteral("Vida"));
    ASSERT_TRUE(kaydet());
    h().close();
    // Selects both quotations, so the locate has to move between records. T-2 has one line and no
    // payment; the counts 3 and 1 prove that the details followed the header to T-1.
    tek->Teklif_Ds.setSql(QStringLiteral("SELECT * FROM TEKLIF"));
    EXPECT_TRUE(tek->TeklifLocate(QStringLiteral("TEKLIF_NO"), QStringLiteral("T-1")));
    EXPECT_EQ(l().recordCount(), 3);
    EXPECT_EQ(tek->Odeme_T.recordCount(), 1);
    EXPECT_FALSE(LocateAktif);
    QComboBox combo;
    // An entry from an earlier fill must disappear, otherwise the count below would be 3.
    combo.addItem(QStringLiteral("eski"));
    ComboTeklifGrupAktar(combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("PROJE"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("BAKIM"));
}

TEST_F(TeklifKayit, AnEmptyDescriptionIsBuiltFromPiecesOfTheLineNamesAtSave) {
    ayar("VTK_OTOACKLM", QStringLiteral("1"));
    ayar("VTK_OTOACADET", 10.0);
    ayar("VTK_ACIKBSL", 2);
    // The leading dash is skipped because VTK_ACIKBSL is 2: a piece starts at the second
    // character, which is index 1 in mid.
    const QString ad = QStringLiteral("-abcdefghijklmnopqrstuvwxyz0123456789");
    const struct {
        int satirlar;
        int parca;
    } durumlar[] = {{2, 25}, {10, 10}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satirlar);
        yeni(false, QStringLiteral("A%1").arg(d.satirlar));
        for (int i = 0; i < d.satirlar; ++i) satir(701, 1, 1, ad);
        ASSERT_TRUE(kaydet());
        // Two pieces of 25 and a comma make 51 characters, ten pieces of 10 with nine commas make
        // 109. Both are cut to 50, so the limit is exercised in each case.
        const QStringList parcalar(d.satirlar, ad.mid(1, d.parca));
        EXPECT_EQ(f(h(), "ACIKLAMA").asString(), parcalar.join(',').left(50));
    }
    // a typed description stays
    yeni(false, QStringLiteral("A3"));
    f(h(), "ACIKLAMA").setValue(QStringLiteral("elle"));
    satir(701, 1, 1, ad);
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(f(h(), "ACIKLAMA").asString(), QStringLiteral("elle"));
}

// ---- one transaction under failures

class TeklifHata : public TeklifKayit, public ::testing::WithParamInterface<const char*> {};

TEST_P(TeklifHata, AFailureAtAnyTableLeavesNoRowAndOneRetrySavesOnce) {
    const QString tablo = QString::fromLatin1(GetParam());
    enjekteHazirla({tablo});
    // the save writes no log row: that table fails the delete only
    const int kayitlar = tablo == QLatin1String("DELETE_LOG") ? 0 : 2;
    // For DELETE_LOG the loop below runs zero times, so a quotation is saved here to give the
    // delete something to remove.
    if (!kayitlar) {
        verilenTeklif();
        ASSERT_TRUE(kaydet());
    }
    // Round 0 saves a new quotation and round 1 edits that same one, so inserts and updates are
    // both interrupted at the chosen table.
    for (int duzenleme = 0; duzenleme < kayitlar; ++duzenleme) {
        SCOPED_TRACE(duzenleme ? "edited" : "new");
        if (duzenleme) {
            h().edit();
            // The edit adds a line and a payment and changes the rate, so the injected table has
            // something to write in this round too.
            satir(703, 3, 7, QStringLiteral("Pul"));
            tek->TekKur_T.first();
            tek->TekKur_T.edit();
            f(tek->TekKur_T, "DVZ_SATIS").setValue(33.0);
            tek->TekKur_T.post();
            odeme(QDate(2027, 2, 16), 10);
        } else {
            verilenTeklif();
        }
        // Taken before the failure is switched on. In round 0 it holds zeros, in round 1 the rows
        // of the first save.
        const QString once = yazilanlar();
        enjekte(tablo, true);
        EXPECT_ANY_THROW(kaydet());
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(h().state(), duzenleme ? db::DataSetState::Edit : db::DataSetState::Insert);
        EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
        // The new quotation is down to three lines because the blank one is already gone, although
        // the save failed. The edited one has its three plus the added line.
        EXPECT_EQ(l().recordCount(), duzenleme ? 4 : 3) << "the working set is kept";
        enjekte(tablo, false);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("TEKLIF"), 1);
        EXPECT_EQ(kalici("TEKLIFHR"), duzenleme ? 4 : 3);
        // A retry that forgot the failed attempt was rolled back could skip or double a row. The
        // edit changes the rate in place, so the count stays 1 in both rounds.
        EXPECT_EQ(kalici("TEKLIFKUR"), 1);
        EXPECT_EQ(kalici("TEKLIF_ODEME"), duzenleme ? 2 : 1);
        EXPECT_EQ(kalici("TEKLIF_KDV"), 1);
        if (duzenleme) {
            EXPECT_EQ(kaliciDeger("SELECT CAST(DVZ_SATIS AS INTEGER) FROM TEKLIFKUR").toInt(), 33);
        }
    }
    // a delete failing half-way removes nothing and writes no log row
    const QString once = yazilanlar();
    enjekte(tablo, true);
    EXPECT_ANY_THROW(h().remove());
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    enjekte(tablo, false);
    h().remove();
    EXPECT_EQ(yazilanlar(), QStringLiteral("TEKLIF=0 TEKLIFHR=0 TEKLIFKUR=0 TEKLIF_KDV=0 TEKLIF_ODEME=0 DELETE_LOG=1"));
}

// The table name becomes the end of the test name, which GoogleTest accepts because it holds just
// letters and underscores.
INSTANTIATE_TEST_SUITE_P(Tablolar, TeklifHata,
                         ::testing::Values("TEKLIF", "TEKLIFHR", "TEKLIFKUR", "TEKLIF_KDV", "TEKLIF_ODEME", "DELETE_LOG"),
                         [](const auto& i) { return std::string(i.param); });

} // namespace
