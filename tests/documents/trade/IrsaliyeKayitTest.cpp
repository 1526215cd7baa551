// The dispatch-note save road without a window: what a save writes and
// posts, the re-save of an edited note, the number rules, the delete, the
// defaults of a new note, and one transaction under failures.
#include "tests/documents/trade/IrsaliyeFixture.h"

using namespace irsfx;

namespace {

class IrsaliyeKayit : public IrsaliyeTest {
protected:
    // An outgoing note of two stock lines (2 × 50 and 1 × 10 at 20 %) and a text line.
    void gidenIrsaliye(const QString& no = QStringLiteral("I-1")) {
        yeni(false, c);
        // A null number leaves the field untouched, which is how a test asks for automatic
        // numbering. The default "I-1" counts as typed.
        if (!no.isNull()) f(h(), "IRSALIYE_NO").setValue(no);
        satir(s1, 2, 50);
        satir(s2, 1, 10);
        // Stock key 0 makes this a text line: it adds a row to IRSALIYEHR but no stock movement
        // and nothing to the totals.
        satir(0, 0, 0, 0, QStringLiteral("Teslim: depo"));
    }
};

// Follows one full note into its tables. The lines give 2 × 50 + 1 × 10 = 110, VAT at 20 % is 22
// and the whole 132; these three numbers come back in the VAT row, the header and the account
// movement.
TEST_F(IrsaliyeKayit, AnOutgoingNoteWritesItsSixTablesAndPostsStockAndAccountInOneCommit) {
    gidenIrsaliye();
    // a serial number and an explanation on the first line
    l().first();
    // The cursor stands on the first line, so the serial and the explanation must come out under
    // line number 1 below. The flag is up just while the serial row is appended and posted, and
    // down again before SeriHrKaydet.
    IrsSeriGirisAktif = true;
    irs->SeriHr_T.append();
    f(irs->SeriHr_T, "SERINO").setValue(QStringLiteral("sn-1"));
    irs->SeriHr_T.post();
    IrsSeriGirisAktif = false;
    irs->SeriHrKaydet();
    irs->Aciklama_T.append();
    f(irs->Aciklama_T, "ACIKLAMA").setValue(QStringLiteral("kırmızı"));
    irs->Aciklama_T.post();
    irs->IrsKur_T.append();
    // The note itself is in home currency; the rate row is there to show that rates are stored
    // with the note even when its amounts do not use them.
    f(irs->IrsKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
    f(irs->IrsKur_T, "DVZ_ALIS").setValue(30.0);
    f(irs->IrsKur_T, "DVZ_SATIS").setValue(31.0);
    irs->IrsKur_T.post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // Both "in progress" globals must be down once the save has returned, or later code would
    // believe a transfer or a write was still running.
    EXPECT_FALSE(BelgeAktariliyor);
    EXPECT_FALSE(IrsaliyeYaziliyor);
    const double k = irs->KaydedilenIrsaliyeBlKodu;
    ASSERT_GT(k, 0);
    EXPECT_EQ(kalici("IRSALIYE"), 1);
    EXPECT_EQ(kalici("IRSALIYEHR"), 3);
    EXPECT_EQ(kalici("IRSALIYE_KDV"), 1) << "one VAT rate";
    // The casts to INTEGER make the amounts comparable as text; a difference in the decimals would
    // not show here.
    EXPECT_EQ(kaliciDeger("SELECT CAST(KDV_MATRAHI AS INTEGER) || '/' || CAST(KDV_TUTARI AS INTEGER) FROM IRSALIYE_KDV").toString(), QStringLiteral("110/22"));
    EXPECT_EQ(kalici("IRSALIYEKUR"), 1) << "rates stored in the same commit";
    EXPECT_EQ(kaliciDeger("SELECT TOPLAM_GENEL FROM IRSALIYE").toDouble(), 132);
    // the account movement of the whole note
    EXPECT_EQ(kaliciDeger("SELECT IS_TURU || '/' || TUTAR_TURU || '/' || IRSCARI || '/' || EVRAKNO || '/' || CAST(TUTAR AS INTEGER) "
                          "FROM CARIHR")
                  .toString(),
              U("İrsaliye/1/1/I-1/132"));
    // The link is kept on the note's side: BLCHKODU1 holds the key of its account movement.
    EXPECT_EQ(kaliciDeger("SELECT COUNT(*) FROM IRSALIYE I JOIN CARIHR C ON C.BLCHKODU = I.BLCHKODU1").toInt(), 1);
    // a stock movement per stock line, tied by BLSHKODU, outgoing
    EXPECT_EQ(kalici("STOKHR", "IRSSTOK = '1' AND IS_TURU = '0' AND EVRAK_NO = 'I-1'"), 2);
    // Two matches for three lines: the text line has no movement to join to.
    EXPECT_EQ(kaliciDeger("SELECT COUNT(*) FROM IRSALIYEHR H JOIN STOKHR S ON S.BLSHKODU = H.BLSHKODU").toInt(), 2);
    EXPECT_EQ(kaliciDeger("SELECT CAST(KPB_FIYAT AS INTEGER) || '/' || CAST(KPB_TUTAR AS INTEGER) FROM STOKHR WHERE STOKKODU = 'S1'").toString(),
              QStringLiteral("50/100"));
    // serials into both registers, explanations under the line number
    EXPECT_EQ(kaliciDeger("SELECT SERINO || '/' || STOKKODU || '/' || CARIKODU || '/' || CAST(BLIHKODU AS INTEGER) FROM SERINO_IRSALIYE")
                  .toString(),
              QStringLiteral("sn-1/S1/C1/1"));
    // SERINO is a register with a MODUL column, so the row is looked for by module, number,
    // direction and note key together.
    EXPECT_EQ(kalici("SERINO", QStringLiteral("MODUL = 'IRS' AND FATURA_NO = 'I-1' AND IS_TURU = '0' AND BLFTKODU = %1")
                                   .arg(k, 0, 'f', 0)),
              1);
    // The explanation's owner is a text key, "IRS_" followed by the note's key, and the line
    // number stands beside it.
    EXPECT_EQ(kaliciDeger("SELECT BLMDKODU || '/' || CAST(BLHRKODU AS INTEGER) || '/' || ACIKLAMA FROM HRK_ACIKLAMA").toString(),
              QStringLiteral("IRS_%1/1/kırmızı").arg(k, 0, 'f', 0));
    // the working set follows the stored note
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    // The counts are read from the open sets, not the database: after the save the module still
    // shows three lines and the one serial, ready for another edit.
    EXPECT_EQ(l().recordCount(), 3);
    EXPECT_EQ(irs->Seri_T.recordCount(), 1);
}

// Makes 60 lines for 60 cards plus three repeats, 63 in all. The joins count a movement only when
// its values agree with its own card, so one line that took a neighbour's card would bring the
// count below 63.
TEST_F(IrsaliyeKayit, EveryStockMovementTakesItsOwnCardOverManyLinesAndRepeatedCards) {
    // more cards than one read of the save brings, one of them again at the end
    // and one twice in a row: each movement carries its own card's special code
    std::vector<double> kartlar;
    for (int i = 1; i <= 60; ++i) {
        kartlar.push_back(stokKarti(QStringLiteral("K%1").arg(i), QStringLiteral("Kart %1").arg(i)));
        // Each card gets a different special code; with equal codes a mix-up between cards could
        // pass unseen.
        calistir(QStringLiteral("UPDATE STOK SET OZEL_KODU = ? WHERE BLSTKODU = ?"), {QStringLiteral("OK%1").arg(i), kartlar.back()});
    }
    yeni(false, c);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("I-60"));
    for (double k : kartlar) satir(k, 1, 10);
    // Index 1 is card K2, long since passed when it returns here after K60. Index 59 is K60
    // itself, twice in a row.
    satir(kartlar[1], 2, 10);
    satir(kartlar[59], 3, 10);
    satir(kartlar[59], 4, 10);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("STOKHR"), 63);
    EXPECT_EQ(kaliciDeger("SELECT COUNT(*) FROM STOKHR H JOIN STOK S ON S.BLSTKODU = H.BLSTKODU "
                          "WHERE H.STOZELKOD = S.OZEL_KODU AND H.STOKKODU = S.STOKKODU")
                  .toInt(),
              63);
    // K60 stands on three lines with quantities 1, 3 and 4, so its outgoing quantity sums to 8.
    EXPECT_EQ(kaliciDeger("SELECT CAST(SUM(KPB_CMIK) AS INTEGER) FROM STOKHR WHERE STOKKODU = 'K60'").toInt(), 8);
    // Checks the link from the line's side: the movement named by BLSHKODU must be of the same
    // card as the line.
    EXPECT_EQ(kaliciDeger("SELECT COUNT(*) FROM IRSALIYEHR I JOIN STOKHR H ON H.BLSHKODU = I.BLSHKODU "
                          "WHERE H.BLSTKODU = I.BLSTKODU")
                  .toInt(),
              63);
}

// The direction digits do not run the same way in the three tables. An incoming note has
// GELEN_GIDEN 1, TUTAR_TURU 0 and stock IS_TURU 1; an outgoing one has 0, 1 and 0.
TEST_F(IrsaliyeKayit, AnIncomingNoteIsCreditAndIncomingStock) {
    yeni(true, c);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("G-1"));
    satir(s1, 4, 5);
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kaliciDeger("SELECT GELEN_GIDEN FROM IRSALIYE").toString(), QStringLiteral("1"));
    EXPECT_EQ(kaliciDeger("SELECT TUTAR_TURU FROM CARIHR").toString(), QStringLiteral("0"));
    EXPECT_EQ(kalici("STOKHR", "IS_TURU = '1'"), 1);
    // the lists see it, without the long description and, in the second, the roundings
    for (TZtAdQuery* q : {&irs->Irsaliye_Ara_Ds, &irs->Irsaliye_Ara2_Ds}) {
        q->open();
        EXPECT_EQ(q->recordCount(), 1);
        EXPECT_TRUE(f(*q, "GELEN_GIDEN2").asBoolean());
        EXPECT_EQ(q->findField(QStringLiteral("ACIKLAMA_2")), nullptr);
        // Compares two truths: YUVARLAMA must be missing from the second list and present in the
        // first, so the line fails if either list is wrong.
        EXPECT_EQ(q->findField(QStringLiteral("YUVARLAMA")) == nullptr, q == &irs->Irsaliye_Ara2_Ds);
        q->close();
    }
}

// Saves a note, edits it to one line less and another account, and saves again. The counts must
// match the edited note alone, so rows of the first save that stayed behind would show as extra
// ones.
TEST_F(IrsaliyeKayit, AReSaveReplacesEverythingWithoutLeftovers) {
    gidenIrsaliye();
    ASSERT_TRUE(kaydet());
    const double k = irs->KaydedilenIrsaliyeBlKodu;
    // Remembered to prove that the account movement is written anew under a new key and not
    // changed in place.
    const double eskiCh = kaliciDeger("SELECT BLCHKODU FROM CARIHR").toDouble();
    // remove the second line, move the note to another account
    const double c2 = hesap("C2", "Diğer");
    h().edit();
    l().first();
    l().next();
    l().remove();
    f(h(), "BLCRKODU").setValue(c2);
    f(h(), "CARIKODU").setValue(QStringLiteral("C2"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("IRSALIYE"), 1);
    EXPECT_EQ(kalici("IRSALIYEHR"), 2);
    EXPECT_EQ(kalici("STOKHR"), 1);
    EXPECT_EQ(kalici("CARIHR"), 1);
    EXPECT_EQ(kalici("CARIHR", QStringLiteral("BLCRKODU = %1").arg(c2)), 1);
    EXPECT_NE(kaliciDeger("SELECT BLCHKODU FROM CARIHR").toDouble(), eskiCh);
    // The lines were numbered 1, 2 and 3; with the second removed, 1 and 3 remain. Serials and
    // explanations are stored under the line number, so renumbering would move them to another
    // line.
    EXPECT_EQ(kaliciDeger("SELECT MAX(BLSRKODU) FROM IRSALIYEHR").toInt(), 3) << "line numbers stay";
    EXPECT_EQ(kaliciDeger("SELECT BLIRKODU FROM IRSALIYE").toDouble(), k);
    // without account posting the movement goes and the note names none
    h().edit();
    f(h(), "CARIHR_ISLE").setValue(QStringLiteral("0"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("CARIHR"), 0);
    EXPECT_TRUE(kaliciDeger("SELECT BLCHKODU1 FROM IRSALIYE").isNull());
    // Stock posting does not hang on account posting: with the latter off, the one stock movement
    // is still there.
    EXPECT_EQ(kalici("STOKHR"), 1);
}

// Walks one pending note through three tries: a number already used by an outgoing note, no
// number, and then a free one. The refusals must leave the record open, since the last try posts
// the same record.
TEST_F(IrsaliyeKayit, TypedNumbersAreCheckedAcrossDirectionsAndAMissingOneIsRefused) {
    ayar("GLI_IRSOTONO", QStringLiteral("0"));
    gidenIrsaliye(QStringLiteral("A000057"));
    ASSERT_TRUE(kaydet());
    // an incoming note with the same number is refused, nothing written
    const QString once = yazilanlar();
    yeni(true, c);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("A000057"));
    satir(s1, 1, 1);
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(U("Bu İrsaliye Numarası daha önce kaydedilmiş!..")));
    EXPECT_EQ(yazilanlar(), once);
    // Still in Insert after the refusal: the user can correct the number and save again without
    // typing the note anew.
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    EXPECT_FALSE(BelgeAktariliyor);
    // a missing number without automatic numbering
    mesajlar.clear();
    f(h(), "IRSALIYE_NO").setValue(QString());
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(U("İrsaliye Numarasını girmelisiniz...")));
    // another text is another number, whatever its digits say
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("A57"));
    EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // The outgoing A000057 and the incoming A57. A check that compared the numeric part, 57 in
    // both, would have left one.
    EXPECT_EQ(kalici("IRSALIYE"), 2);
}

// With KDVDH at 1 the line price contains VAT: 118 at 18 % is 118 / 1.18 = 100, and that is the
// price the stock movement must carry.
TEST_F(IrsaliyeKayit, PricesWithVatReachTheStockWithoutItAndTheSecondUnitConvertsByTheFactor) {
    yeni(false, c);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("K-1"));
    f(h(), "KDVDH").setValue(QStringLiteral("1"));
    satir(s1, 1, 118, 18);
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT KPB_FIYAT FROM STOKHR").toDouble(), 100);
    // a package of 12: 2 packages are 24 units, 30 units 2.5 packages
    h().edit();
    l().first();
    l().edit();
    f(l(), "BIRIM_CARPAN").setValue(12.0);
    f(l(), "MIKTARI2").setValue(2.0);
    // The name passed is the field that was just changed, and the other quantity is worked out
    // from it: 2 × 12 = 24 here, 30 / 12 = 2.5 below. The value has to be set before the call.
    irs->IrsHrkIslemleri(QStringLiteral("MIKTARI2"));
    EXPECT_DOUBLE_EQ(f(l(), "MIKTARI").asFloat(), 24);
    f(l(), "MIKTARI").setValue(30.0);
    irs->IrsHrkIslemleri(QStringLiteral("MIKTARI"));
    EXPECT_DOUBLE_EQ(f(l(), "MIKTARI2").asFloat(), 2.5);
    l().post();
    ASSERT_TRUE(kaydet());
    // The stock movement takes the quantity in the first unit, 30, not the 2.5 packages.
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT MIKTARI FROM STOKHR").toDouble(), 30);
}

// With the sequence at 56 the first draw is 57, which six digits and the prefix turn into A000057.
// The next draw, with the digit count at 0, gives plain A58.
TEST_F(IrsaliyeKayit, ADrawnNumberIsPaddedAndADeletedAccountRefusesTheSave) {
    ayar("GDI_IRSOTONO", QStringLiteral("1"));
    ayar("GDI_IRSBASEK", QStringLiteral("A"));
    ayar("GDI_IRSBASSAYI", QStringLiteral("6"));
    calistir(QStringLiteral("ALTER SEQUENCE IRSALIYEGDNO_GEN RESTART WITH 56"));
    gidenIrsaliye(QString());
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kaliciDeger("SELECT IRSALIYE_NO FROM IRSALIYE").toString(), QStringLiteral("A000057"));
    ayar("GDI_IRSBASSAYI", QStringLiteral("0"));
    gidenIrsaliye(QString());
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("IRSALIYE", "IRSALIYE_NO = 'A58'"), 1) << "no padding for 0";
    // the account is gone
    const double c3 = hesap("C3", "Silinen");
    yeni(false, c3);
    f(h(), "IRSALIYE_NO").setValue(QStringLiteral("X"));
    // Deleted only after yeni, which reads the account's code and title from CARI. The note is
    // thus valid when made and loses its account before the save.
    calistir(QStringLiteral("DELETE FROM CARI WHERE BLCRKODU = ?"), {c3});
    const QString once = yazilanlar();
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(U("Aktif Cari kartı bulunamıyor. Silinmiş olabilir!")));
    EXPECT_EQ(yazilanlar(), once);
}

// With automatic numbering a note in edit whose number was emptied is saved
// with it empty: nothing is drawn for it, the movement carries no number.
TEST_F(IrsaliyeKayit, AnEditedNoteWithAnEmptiedNumberKeepsItEmptyUnderAutomaticNumbering) {
    ayar("GDI_IRSOTONO", QStringLiteral("1"));
    ayar("GDI_IRSBASEK", QStringLiteral("A"));
    ayar("GDI_IRSBASSAYI", QStringLiteral("0"));
    // The next draw gives 7, hence A7 for the first save; the sequence is read again at the end to
    // prove that the edit drew nothing.
    calistir(QStringLiteral("ALTER SEQUENCE IRSALIYEGDNO_GEN RESTART WITH 6"));
    gidenIrsaliye(QString());
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kaliciDeger("SELECT IRSALIYE_NO FROM IRSALIYE").toString(), QStringLiteral("A7"));
    h().edit();
    f(h(), "IRSALIYE_NO").setValue(QString());
    mesajlar.clear();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // The brackets make an empty text visible. In SQL a null would make the whole expression null,
    // so this also proves that the note stores an empty number; the movement's query below accepts
    // null as well.
    EXPECT_EQ(kaliciDeger("SELECT '[' || IRSALIYE_NO || ']' FROM IRSALIYE").toString(), QStringLiteral("[]"));
    EXPECT_EQ(kaliciDeger("SELECT '[' || COALESCE(EVRAKNO, '') || ']' FROM CARIHR").toString(), QStringLiteral("[]"));
    // GEN_ID with step 0 reads the sequence without moving it, so the check does not disturb what
    // it measures.
    EXPECT_EQ(kaliciDeger("SELECT GEN_ID(IRSALIYEGDNO_GEN, 0) FROM RDB$DATABASE").toInt(), 7) << "nothing drawn";
    // without automatic numbering the emptied number is refused
    ayar("GDI_IRSOTONO", QStringLiteral("0"));
    h().edit();
    // The number is already empty from the save before, so a different field is changed to give
    // the edit some content. The setting alone now decides that the save is refused.
    f(h(), "ACIKLAMA").setValue(QStringLiteral("x"));
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(U("İrsaliye Numarasını girmelisiniz...")));
}

// Saves notes of 3, 4 and 10 named lines plus an empty one. The empty line must not be stored, and
// the description must be the shortened names joined by commas.
TEST_F(IrsaliyeKayit, EmptyLinesGoAndTheDescriptionIsBuiltFromTheLineNames) {
    ayar("GDI_OTOACKLM", QStringLiteral("1"));
    ayar("GDI_ACIKBSL", 1);
    ayar("GDI_OTOACADET", 10);
    struct Durum {
        int satir;
        // The characters each name may give at that number of lines. Each name is 27 long, so all
        // of them are cut.
        int boy;
    };
    for (const Durum d : {Durum{3, 17}, Durum{4, 12}, Durum{10, 10}}) {
        SCOPED_TRACE(d.satir);
        yeni(false, c);
        f(h(), "IRSALIYE_NO").setValue(QStringLiteral("D%1").arg(d.satir));
        for (int i = 0; i < d.satir; ++i) satir(s1, 1, 1, 20, QStringLiteral("%1ABCDEFGHIJKLMNOPQRSTUVWXYZ").arg(i));
        l().append();  // an empty line
        l().post();
        ASSERT_TRUE(kaydet());
        const QString beklenen =
            [&] {
                QStringList p;
                for (int i = 0; i < d.satir; ++i) p << QStringLiteral("%1ABCDEFGHIJKLMNOPQRSTUVWXYZ").arg(i).left(d.boy);
                // The joined text is cut at 50. For 3 lines it is 3 × 17 + 2 commas = 53, for 4 it
                // is 4 × 12 + 3 = 51, for 10 it is 10 × 10 + 9 = 109, so the last cut matters in
                // all three cases.
                return p.join(',').left(50);
            }();
        EXPECT_EQ(f(h(), "ACIKLAMA").asString(), beklenen);
        EXPECT_EQ(kalici("IRSALIYEHR", QStringLiteral("BLIRKODU = %1").arg(f(h(), "BLIRKODU").asFloat())), d.satir);
    }
}

// Gives the two directions different VAT rates, and the automatic due date to the outgoing one, so
// a default taken from the wrong direction shows at once.
TEST_F(IrsaliyeKayit, ANewNoteTakesItsDirectionsDefaultsAndDueDate) {
    ayar("GDI_KDV_ORAN", 18);
    ayar("GDI_OTOVADE", QStringLiteral("1"));
    ayar("GDI_OTOVADEAY", 1);
    ayar("GDI_OTOVADEGUN", 0);
    ayar("GLI_KDV_ORAN", 8);
    struct Durum {
        QDate bugun, vade;
    };
    // One month after 31 January has no 31st, so the date falls back to the month's last day: 29
    // February in the leap year 2028, 28 February in 2027.
    for (const Durum d : {Durum{{2028, 1, 31}, {2028, 2, 29}}, Durum{{2027, 1, 31}, {2027, 2, 28}}}) {
        // Before yeni, because the due date is set as the record is inserted and the clock reads
        // bugun at that moment.
        bugun = d.bugun;
        yeni(false, c);
        EXPECT_EQ(f(h(), "VADE").asDate(), d.vade);
        EXPECT_EQ(f(h(), "KDV_ORAN").asFloat(), 18);
        EXPECT_EQ(f(h(), "GELEN_GIDEN").asString(), QStringLiteral("0"));
        EXPECT_EQ(f(h(), "KAYDEDEN").asString(), QStringLiteral("ali"));
        // Drops the record unsaved, so the next round begins with a fresh insert and its own
        // defaults.
        h().cancel();
    }
    yeni(true, c);
    EXPECT_EQ(f(h(), "KDV_ORAN").asFloat(), 8);
    EXPECT_TRUE(f(h(), "VADE").isNull());
}

// Gives the note a serial number as well, so that both serial registers have something to lose,
// then deletes it and expects zero in all nine tables.
TEST_F(IrsaliyeKayit, DeletingRemovesEveryRowOfTheNoteAndWritesOneLogRow) {
    gidenIrsaliye();
    l().first();
    IrsSeriGirisAktif = true;
    irs->SeriHr_T.append();
    f(irs->SeriHr_T, "SERINO").setValue(QStringLiteral("A1"));
    irs->SeriHr_T.post();
    IrsSeriGirisAktif = false;
    irs->SeriHrKaydet();
    ASSERT_TRUE(kaydet());
    // The log is compared by difference: the delete must add exactly one row to what was there
    // before.
    const int log = kalici("DELETE_LOG", U("MODULU = 'İrsaliye' AND KODU = 'I-1'"));
    h().remove();
    EXPECT_EQ(yazilanlar(), QStringLiteral("IRSALIYE=0 IRSALIYEHR=0 IRSALIYE_KDV=0 IRSALIYEKUR=0 HRK_ACIKLAMA=0 "
                                           "SERINO_IRSALIYE=0 SERINO=0 STOKHR=0 CARIHR=0"));
    EXPECT_EQ(kalici("DELETE_LOG", U("MODULU = 'İrsaliye' AND KODU = 'I-1'")), log + 1);
    EXPECT_FALSE(IrsaliyeYaziliyor);
}

TEST_F(IrsaliyeKayit, AnInvoicedNoteAsksBeforeAnEditOrADelete) {
    gidenIrsaliye();
    ASSERT_TRUE(kaydet());
    // The mark is written by plain SQL, behind the module's back; the open set knows nothing of it
    // until yukle reads the note again.
    calistir(QStringLiteral("UPDATE IRSALIYE SET FATURALANDI = '1'"));
    yukle(irs->KaydedilenIrsaliyeBlKodu);
    const QString once = yazilanlar();
    // The answer the fixture gives to the question. With No, both the edit and the delete must end
    // in SilentAbort before anything is changed.
    cevap = mrNo;
    EXPECT_THROW(h().edit(), db::SilentAbort);
    EXPECT_THROW(h().remove(), db::SilentAbort);
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_TRUE(mesajlar.join('|').contains(U("Dikkat : Bu irsaliye faturalanmış.")));
}

// Tries a dollar note first without a rate row and then, on the same pending record, with one. The
// refusal must write nothing and name the currency and the day, which comes from the fixture's
// clock.
TEST_F(IrsaliyeKayit, ACurrencyNoteWithoutARateIsRefusedNamingCurrencyAndDate) {
    ayar("DVZKUL", QStringLiteral("1"));
    gidenIrsaliye();
    // After gidenIrsaliye, because yeni writes these switches as 0 and would undo an earlier
    // setting.
    for (const char* n : {"DVZKUL", "CRDVZKUL", "DVZ_HSISLE_CR"}) f(h(), n).setValue(QStringLiteral("1"));
    f(h(), "DVZBRM").setValue(QStringLiteral("USD"));
    const QString once = yazilanlar();
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.join('|').contains(QStringLiteral("USD para biriminin 16.12.2026 tarihli kuru 0")))
        << mesajlar.join('|').toStdString();
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    irs->IrsKur_T.append();
    f(irs->IrsKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
    f(irs->IrsKur_T, "DVZ_ALIS").setValue(30.0);
    f(irs->IrsKur_T, "DVZ_SATIS").setValue(32.0);
    irs->IrsKur_T.post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // The outgoing movement carries the selling rate 32; the buying rate is 30, so a swap of the
    // two would show.
    EXPECT_EQ(kaliciDeger("SELECT DVZ_SATIS FROM CARIHR").toDouble(), 32);
}

// ---- one transaction under failures

class IrsaliyeHata : public IrsaliyeKayit, public ::testing::WithParamInterface<const char*> {};

// For the table of the parameter, makes the save fail twice, once on a new note and once on an
// edited one. Each time the row counts must stand as before, the record must still be open, and a
// second try without the failure must store the note once. A failing delete ends the test.
TEST_P(IrsaliyeHata, AFailureAtAnyTableLeavesNoRowAndOneRetrySavesOnce) {
    const QString tablo = QString::fromLatin1(GetParam());
    enjekteHazirla({tablo});
    for (int duzenleme = 0; duzenleme < 2; ++duzenleme) {
        SCOPED_TRACE(duzenleme ? "edited" : "new");
        if (duzenleme) {
            h().edit();
            satir(s1, 3, 7);
            // The rate is changed as well, so the second round has something to write to
            // IRSALIYEKUR.
            irs->IrsKur_T.first();
            irs->IrsKur_T.edit();
            f(irs->IrsKur_T, "DVZ_SATIS").setValue(33.0);
            irs->IrsKur_T.post();
        } else {
            gidenIrsaliye();
            l().first();
            IrsSeriGirisAktif = true;
            irs->SeriHr_T.append();
            f(irs->SeriHr_T, "SERINO").setValue(QStringLiteral("Z9"));
            irs->SeriHr_T.post();
            IrsSeriGirisAktif = false;
            irs->SeriHrKaydet();
            irs->Aciklama_T.append();
            f(irs->Aciklama_T, "ACIKLAMA").setValue(QStringLiteral("not"));
            irs->Aciklama_T.post();
            irs->IrsKur_T.append();
            f(irs->IrsKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
            irs->IrsKur_T.post();
        }
        const QString once = yazilanlar();
        // Read before the try. A failing save may already have put a new movement's key into the
        // open record; that key must not survive, as its row was rolled back.
        const QVariant bag1 = f(h(), "BLCHKODU1").value();
        enjekte(tablo, true);
        // An exception has to reach the test. A save that was merely refused would return false
        // from kaydet and fail here.
        EXPECT_ANY_THROW(kaydet());
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(h().state(), duzenleme ? db::DataSetState::Edit : db::DataSetState::Insert);
        EXPECT_FALSE(BelgeAktariliyor);
        EXPECT_FALSE(IrsaliyeYaziliyor);
        EXPECT_EQ(f(h(), "BLCHKODU1").value(), bag1) << "the link keys are the stored ones again";
        enjekte(tablo, false);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("IRSALIYE"), 1);
        // The edit adds one stock line to the first round's note: 4 lines after 3, and 3 stock
        // movements after 2. The other tables stay at one row, so a retry that wrote twice would
        // show.
        EXPECT_EQ(kalici("IRSALIYEHR"), duzenleme ? 4 : 3);
        EXPECT_EQ(kalici("STOKHR"), duzenleme ? 3 : 2);
        EXPECT_EQ(kalici("CARIHR"), 1);
        EXPECT_EQ(kalici("IRSALIYEKUR"), 1);
        EXPECT_EQ(kalici("SERINO_IRSALIYE"), 1);
        EXPECT_EQ(kalici("SERINO"), 1);
        EXPECT_EQ(kalici("HRK_ACIKLAMA"), 1);
        EXPECT_EQ(kalici("IRSALIYE_KDV"), 1);
    }
    // a delete failing half-way removes nothing
    const QString once = yazilanlar();
    // The same table now fails during the delete. Whichever it is, the tables handled before it
    // must get their rows back.
    enjekte(tablo, true);
    EXPECT_ANY_THROW(h().remove());
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_FALSE(IrsaliyeYaziliyor);
    enjekte(tablo, false);
}

// One run for each table a save writes, named after the table, so a failing test says where the
// failure was injected.
INSTANTIATE_TEST_SUITE_P(Tablolar, IrsaliyeHata,
                         ::testing::Values("IRSALIYE", "IRSALIYEHR", "IRSALIYE_KDV", "IRSALIYEKUR", "HRK_ACIKLAMA",
                                           "SERINO_IRSALIYE", "SERINO", "STOKHR", "CARIHR"),
                         [](const auto& i) { return std::string(i.param); });

} // namespace

namespace {

TEST_F(IrsaliyeKayit, AnInvoicesMarkingShowsInTheOpenNoteAfterItsCommitAndGoesWithItsRollback) {
    gidenIrsaliye();
    ASSERT_TRUE(kaydet());
    yukle(irs->KaydedilenIrsaliyeBlKodu);
    // Tells the program that a note is open on screen; the test then looks for the mark in the
    // open set without loading the note again.
    IrsaliyeFormAcik = true;
    // Rollback comes first, since it leaves the note unmarked for the second round; after a commit
    // the "0" check before the end of the transaction could not hold.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        TBelgeAktarimi tutma(g->Lumora_DB, true);
        IrsaliyeFaturaIsaretle(QStringLiteral("I-1"), QStringLiteral("F9"), QDate(2026, 12, 20));
        // Inside the transaction the open note must still show the old value. Otherwise a rollback
        // would leave a mark on screen that the database does not have.
        EXPECT_EQ(f(h(), "FATURALANDI").asString(), QStringLiteral("0")) << "not before the commit";
        if (commit) tutma.Commit();
        else tutma.Rollback();
        EXPECT_EQ(f(h(), "FATURALANDI").asString(), commit ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(kalici("IRSALIYE", "FATURALANDI = '1' AND FAT_NO = 'F9'"), commit ? 1 : 0);
    }
}

} // namespace
