// The save road: its checks in order, numbering, the rewrite of an edited
// invoice, the registrations it calls, and one transaction under failures.
#include "tests/documents/invoice/FaturaFixture.h"

#include "shell/mainwindow/MesajF.h"

#include <QPlainTextEdit>

using namespace faturafx;

namespace {

class FaturaKayit : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        c = hesap("C1", "Alıcı");
        s = stokKarti("S1", "Vida");
    }
    // A sales invoice of two stock lines (2 × 50 and 1 × 10, 20 % VAT).
    void satisFaturasi(const QString& no = QStringLiteral("F1")) {
        yeni(0, c);
        // A null number leaves the field untouched, so the save has to draw one. An empty but
        // non-null string would still be written to the field.
        if (!no.isNull()) f(h(), "FATURA_NO").setValue(no);
        satir(s, 2, 50);
        satir(s, 1, 10);
    }
    // Every row a save writes, as committed.
    QString yazilanlar() {
        // The row counts are joined into one text, so that a snapshot taken before a refused or
        // failed save can be compared with one taken after it. It shows added and lost rows, not
        // changed values, and it leaves out BANKAHR and IRSALIYE, which are checked separately
        // where they matter.
        QStringList r;
        for (const char* t : {"FATURA", "FATURAHR", "FATURA_KDV", "FATURAKUR", "HRK_ACIKLAMA", "SERINO_FATURA", "STOKHR",
                              "CARIHR", "KASAHR", "CEKSENET"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(t)).arg(kalici(QString::fromLatin1(t)));
        return r.join(' ');
    }
    double c = 0, s = 0;
    KayitliForm form;
};

} // namespace

// 2 × 50 + 1 × 10 = 110, with 20 % VAT 22, makes 132. Both lines share one rate, so they share one
// VAT row, while each has its own stock movement and the whole invoice has one account movement.
TEST_F(FaturaKayit, ASaleWritesHeaderLinesVatStockAndAccountInOneCommit) {
    satisFaturasi();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(yazilanlar(),
              "FATURA=1 FATURAHR=2 FATURA_KDV=1 FATURAKUR=0 HRK_ACIKLAMA=0 SERINO_FATURA=0 STOKHR=2 CARIHR=1 KASAHR=0 "
              "CEKSENET=0");
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT TOPLAM_GENEL FROM FATURA").toDouble(), 132.0);
    EXPECT_DOUBLE_EQ(kaliciDeger("SELECT KDV_TUTARI FROM FATURA_KDV").toDouble(), 22.0);
    // A line keeps the key of its stock movement, and the header that of its account movement;
    // both links must lead to rows that exist.
    EXPECT_EQ(kalici("FATURAHR", "BLSHKODU IN (SELECT BLSHKODU FROM STOKHR)"), 2);
    EXPECT_EQ(kalici("FATURA", "BLCHKODU1 IN (SELECT BLCHKODU FROM CARIHR)"), 1);
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    EXPECT_EQ(fatura->KaydedilenFaturaBlKodu, f(h(), "BLFTKODU").asFloat());
    EXPECT_FALSE(BelgeAktariliyor);
    EXPECT_FALSE(FaturaYaziliyor);
    // the keys were drawn in the save's transaction: the key transaction was
    // not used, and the general key query is back on it
    EXPECT_FALSE(g->NewKodu_Tr.active());
    EXPECT_EQ(&g->NewKodu_SQL.transaction(), &g->NewKodu_Tr);
    EXPECT_EQ(&fatura->AnahtarSorgusu("FATURA_GEN").transaction(), &g->NewKodu_Tr);
    // GEN_ID with a step of 0 reads the sequence without advancing it. A value of 2 means exactly
    // one key was taken for each of the two stock movements.
    EXPECT_EQ(kaliciDeger("SELECT GEN_ID(STOKHR_GEN, 0) FROM RDB$DATABASE").toInt(), 2) << "one block, both used";
}

// The steps run on one invoice that stays open: each step cures what stopped the one before and
// brings up the next complaint. Their order in the table is therefore part of the test, and a step
// cannot be moved or run alone.
TEST_F(FaturaKayit, TheFormsChecksRunInOrderWithTheirMessages) {
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    ayar("SF_FTOTONO", QStringLiteral("0"));
    ayar("SERINO_FATKONT", QStringLiteral("1"));
    struct Adim {
        const char* ad;
        std::function<void()> hazirla;
        // Answers for the questions of this save. The last step says yes because the missing
        // serial numbers are still asked about before the account check is reached.
        QList<int> cevaplar;
        const char* mesaj;
    } adimlar[] = {
        {"numara", [] {}, {}, "Fatura Numarasını girmelisiniz..."},
        {"sıfır", [this] { f(h(), "FATURA_NO").setValue(QStringLiteral("F1")); }, {mrNo}, "Fatura tutarı sıfır!."},
        {"seri", [this] { satir(s, 2, 10); }, {mrNo}, "S1 kodlu stoğa ait seri no kaydı yapılmamış."},
        {"iptal", [this] { f(h(), "IPTAL").setValue(QStringLiteral("1")); }, {mrNo}, "Fatura iptal edilecektir emin misiniz?"},
        {"hesap", [this] { f(h(), "IPTAL").setValue(QStringLiteral("0")); f(h(), "BLCRKODU").setValue(99999.0); },
         {mrYes}, "Aktif Cari kartı bulunamıyor. Silinmiş olabilir!"},
    };
    yeni(0, c);
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ad);
        a.hazirla();
        // The totals are brought up to date by hand before kaydetHesapsiz, so the zero-total check
        // sees the line added in the third step.
        fatura->FaturaHareketTopla();
        mesajlar.clear();
        cevaplar = a.cevaplar;
        EXPECT_FALSE(kaydetHesapsiz());
        EXPECT_TRUE(mesajlar.join('|').contains(U(a.mesaj))) << mesajlar.join('|').toStdString();
        // A refusal must leave the header in Insert, since the next step goes on with the same
        // record.
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(kalici("FATURA") + kalici("STOKHR") + kalici("CARIHR"), 0);
    }
    // The form's calls pile up over all the steps, so these look for single entries and say
    // nothing about their order.
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Odakla:DBEditFATURA_NO")));
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("DBComboGRUBUExit")));
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Aciklamaduzenle:1")));
}

// Two ordinary lines and one of the two added ones remain, which makes three. Neither added line
// has a stock card, so only price and description can tell them apart.
TEST_F(FaturaKayit, EmptyLinesGoAndADescriptionOnlyLineStays) {
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    satisFaturasi();
    // No stock, no price, and a description of blanks alone: this counts as empty and is removed.
    satir(0, 1, 0, 20, QStringLiteral("   "));
    // The description and price keep this line, but without a stock card it gets no stock movement
    // and its BLSHKODU stays null.
    satir(0, 1, 5, 20, QStringLiteral("işçilik"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("FATURAHR"), 3);
    EXPECT_EQ(kalici("FATURAHR", "CINSI='işçilik' AND BLSHKODU IS NULL"), 1);
}

TEST_F(FaturaKayit, NumbersArePrefixAndPaddedDrawsAndTypedNumbersStay) {
    ayar("SF_FTBASEK", QStringLiteral("A"));
    ayar("SF_FTBASSAYI", QStringLiteral("6 Basamağa tamamla"));
    // The sequence stands at 41, so the next draw is 42; padded to six digits and put after the
    // prefix it reads A000042.
    calistir(QStringLiteral("ALTER SEQUENCE FATURANOSF RESTART WITH 41"));
    satisFaturasi(QString());
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kaliciDeger("SELECT FATURA_NO FROM FATURA").toString(), QStringLiteral("A000042"));
    satisFaturasi(QStringLiteral("ELLE-1"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='ELLE-1'"), 1);
    // The step of 0 reads without drawing, so the check does not disturb the sequence it looks at.
    EXPECT_EQ(sql("SELECT GEN_ID(FATURANOSF, 0) FROM RDB$DATABASE").toInt(), 42) << "a typed number draws none";
    // editing an invoice and clearing its number is refused
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    // This reopens ELLE-1, the invoice saved last. Its cleared number has to be refused, not
    // replaced by a fresh draw.
    h().edit();
    f(h(), "FATURA_NO").clear();
    mesajlar.clear();
    EXPECT_FALSE(kaydetHesapsiz());
    EXPECT_EQ(mesajlar.value(0), U("Fatura Numarasını girmelisiniz..."));
    h().cancel();
}

// Two invoices may share a number, but only after a yes. A no leaves the new invoice open in
// Insert and the tables as they were, so the second kaydet saves that same record without typing
// it again.
TEST_F(FaturaKayit, ADuplicateNumberAsksAndNoWritesNothing) {
    satisFaturasi(QStringLiteral("F1"));
    ASSERT_TRUE(kaydet());
    const QString once = yazilanlar();
    satisFaturasi(QStringLiteral("F1"));
    mesajlar.clear();
    cevaplar = {mrNo};
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.value(0).startsWith(U("Bu fatura numarası daha önce kaydedilmiş.")));
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    EXPECT_EQ(yazilanlar(), once);
    cevaplar = {mrYes};
    EXPECT_TRUE(kaydet());
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='F1'"), 2);
}

// Each round removes the last line and adds two, so the count goes 2, 3, 4, which is 3 + tur after
// the save. The rounds differ in STOKHR_ALISFYDEG, and both settings must end with one stock
// movement per line and no row left from the earlier state.
TEST_F(FaturaKayit, AnEditIsRewrittenWithoutLeftovers) {
    satisFaturasi();
    // The description belongs to the first line. The rounds remove only the last one, so exactly
    // one description must outlive both rewrites.
    fatura->FaturaHr_T.first();
    fatura->Aciklama_T.append();
    f(fatura->Aciklama_T, "ACIKLAMA").setValue(QStringLiteral("a"));
    fatura->Aciklama_T.post();
    ASSERT_TRUE(kaydet());
    // The key of the first account movement. An edit replaces that movement with one under a new
    // key, so the count stays 1 while the key differs.
    const QVariant eskiHareket = kaliciDeger("SELECT BLCHKODU1 FROM FATURA");
    for (int tur = 0; tur < 2; ++tur) {
        ayar("STOKHR_ALISFYDEG", tur ? QStringLiteral("1") : QStringLiteral("0"));
        h().edit();
        fatura->FaturaHr_T.last();
        fatura->FaturaHr_T.remove();
        satir(s, 4, 5);
        satir(s, 1, 1);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("FATURAHR"), 3 + tur);
        EXPECT_EQ(kalici("STOKHR"), 3 + tur);
        EXPECT_EQ(kalici("FATURAHR", "BLSHKODU IN (SELECT BLSHKODU FROM STOKHR)"), 3 + tur);
        EXPECT_EQ(kalici("CARIHR"), 1);
        EXPECT_EQ(kalici("FATURA_KDV"), 1);
        EXPECT_EQ(kalici("HRK_ACIKLAMA"), 1);
        EXPECT_NE(kaliciDeger("SELECT BLCHKODU1 FROM FATURA"), eskiHareket);
    }
}

// Cancelling takes back the postings, not the document: lines and VAT row stay, the movements go,
// and the header's link is cleared so that it does not point to a deleted row.
TEST_F(FaturaKayit, ACancelledInvoiceDeletesItsMovementsAndWritesNone) {
    satisFaturasi();
    ASSERT_TRUE(kaydet());
    // Two stock movements and one account movement have to exist first, or the zero after the
    // cancellation would prove nothing.
    ASSERT_EQ(kalici("STOKHR") + kalici("CARIHR"), 3);
    h().edit();
    f(h(), "IPTAL").setValue(QStringLiteral("1"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("STOKHR") + kalici("CARIHR"), 0);
    EXPECT_EQ(kalici("FATURAHR"), 2);
    EXPECT_EQ(kalici("FATURA_KDV"), 1);
    EXPECT_TRUE(kaliciDeger("SELECT BLCHKODU1 FROM FATURA").isNull());
}

TEST_F(FaturaKayit, WithoutAccountPostingTheInvoiceKeepsNoMovementOfItsOwn) {
    satisFaturasi();
    // With the switch at "0" no account movement is written, and the header's link must stay null
    // as well.
    f(h(), "CARIHR_ISLE").setValue(QStringLiteral("0"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("CARIHR"), 0);
    EXPECT_TRUE(kaliciDeger("SELECT BLCHKODU1 FROM FATURA").isNull());
}

// The numbers in IRS_NO are split at blanks, and each named note receives the invoice's number and
// date. The third note is not named and has to stay unmarked.
TEST_F(FaturaKayit, DispatchNoteWordsMarkTheirNotesInsideTheTransaction) {
    for (int i = 1; i <= 3; ++i)
        calistir(QStringLiteral("INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, IRSALIYE_NO, FATURALANDI) VALUES (?, ?, ?, '0')"),
                 {i, c, QStringLiteral("I-%1").arg(i)});
    satisFaturasi();
    // Two blanks on purpose: the gap between them must not be taken for a note number of its own.
    f(h(), "IRS_NO").setValue(QStringLiteral("I-1  I-2"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kaliciDeger("SELECT LIST(IRSALIYE_NO || '/' || FAT_NO || '/' || FAT_TARIHI, ' ') FROM "
                          "(SELECT * FROM IRSALIYE WHERE FATURALANDI = '1' ORDER BY IRSALIYE_NO)")
                  .toString(),
              QStringLiteral("I-1/F1/2026-12-16 I-2/F1/2026-12-16"));
    EXPECT_EQ(kalici(QStringLiteral("IRSALIYE"), QStringLiteral("FATURALANDI = '0'")), 1);
}

// ---- e-documents

namespace {

// Stands in for the e-document hooks and records what the save hands to them. The hooks keep a
// pointer to this object, so it has to live as long as any save that may call them.
struct KayitliEBelge {
    QStringList kdv, kur;
    QStringList gonderilen;
    QList<qint64> gonderilenKodlar;
    int kontrol = 0;
    // What the check reports back. An empty list lets the save pass; a filled one stops it.
    QStringList hatalar;
    // Installs the hooks; a test calls it before its first save. The trailing underscore keeps the
    // name apart from the field kur.
    void kur_() {
        FaturaEBelge.Kullan = [] { return true; };
        FaturaEBelge.EntegratorNo = [] { return 3; };
        // Only two settings have a value; any other key gets an invalid QVariant.
        FaturaEBelge.Ayar = [](const QString& k) -> QVariant {
            if (k == QLatin1String("OTMGONDER_EARSIV")) return 1;
            if (k == QLatin1String("EARSIV_SABLONKODU")) return QStringLiteral("ARS");
            return {};
        };
        // Both datasets are walked while the save is running, so the lists show the rows as the
        // check sees them at that moment. They are cleared first and hold the last call only,
        // while kontrol counts all calls.
        FaturaEBelge.Kontrol = [this](const TFaturaEBelgeKontrolu& k) {
            ++kontrol;
            kdv.clear();
            kur.clear();
            for (k.KDV->first(); !k.KDV->eof(); k.KDV->next()) kdv << k.KDV->fieldByName("KDV_ORANI").asString();
            for (k.Kurlar->first(); !k.Kurlar->eof(); k.Kurlar->next()) kur << k.Kurlar->fieldByName("DVZBRM").asString();
            return hatalar;
        };
        FaturaEBelge.Gonder = [this](const QString& no, qint64 kod) {
            gonderilen << no;
            gonderilenKodlar << kod;
        };
    }
};

} // namespace

// The check has to see the VAT and currency rows of the save in progress, not those of the
// previous one. The edit proves it: the first line goes from 20 to 10, and the check must already
// report 10 and 20.
TEST_F(FaturaKayit, TheEDocumentCheckSeesWhatThisSaveWrites) {
    KayitliEBelge e;
    e.kur_();
    calistir(QStringLiteral("UPDATE CARI SET VERGI_NO='1111111111'"));
    satisFaturasi();
    f(h(), "VERGI_NO").setValue(QStringLiteral("1111111111"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    fatura->FatKur_T.append();
    f(fatura->FatKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
    fatura->FatKur_T.post();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(e.kontrol, 1);
    EXPECT_EQ(e.kdv, QStringList{"20"});
    EXPECT_EQ(e.kur, QStringList{"USD"});
    // The template code comes from the Ayar hook and is stored with the invoice.
    EXPECT_EQ(kaliciDeger("SELECT EFATURA_SABLONKODU FROM FATURA").toString(), QStringLiteral("ARS"));
    // e-archive sending offered, and sent on yes
    EXPECT_TRUE(mesajlar.contains(U("e-Arşiv gönderimi yapılsın mı?"))) << mesajlar.join('|').toStdString();
    EXPECT_EQ(e.gonderilen, QStringList{"F1"});
    EXPECT_EQ(e.gonderilenKodlar, QList<qint64>{qint64(f(h(), "BLFTKODU").asFloat())}) << "the key beside the number";
    // an edit is checked with its new rows
    h().edit();
    fatura->FaturaHr_T.first();
    fatura->FaturaHr_T.edit();
    f(fatura->FaturaHr_T, "KDV_ORANI").setValue(10.0);
    fatura->FaturaHr_T.post();
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(e.kdv, (QStringList{"10", "20"}));
    // a missing field stops the save with the list
    h().edit();
    e.hatalar = {QStringLiteral("Alıcı adresi")};
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.value(0).contains(U("Alıcı adresi")));
    h().cancel();
}

// Only the first line's rate changes; the second stays at 20, so the tested rate alone decides. It
// is not a question of range, as 18.5 passes and 19 does not.
TEST_F(FaturaKayit, VatRatesOfEDocumentsAndWhatIsNeverPassed) {
    KayitliEBelge e;
    e.kur_();
    const struct {
        double kdv;
        bool gecer;
    } oranlar[] = {{5, true}, {20, true}, {0, true}, {7, false}, {18.5, true}, {19, false}};
    for (const auto& o : oranlar) {
        SCOPED_TRACE(o.kdv);
        satisFaturasi(QStringLiteral("K%1").arg(o.kdv));
        fatura->FaturaHr_T.first();
        fatura->FaturaHr_T.edit();
        f(fatura->FaturaHr_T, "KDV_ORANI").setValue(o.kdv);
        fatura->FaturaHr_T.post();
        mesajlar.clear();
        EXPECT_EQ(kaydet(), o.gecer);
        if (!o.gecer) {
            EXPECT_TRUE(mesajlar.value(0).startsWith(U("e-Fatura/e-Arşiv gönderimlerinde")));
            // A refused invoice is still open and has to be dropped before the next round starts a
            // new one.
            h().cancel();
        }
    }
    // a company using e-documents without the builder's check is refused, never passed
    FaturaEBelge.Kontrol = nullptr;
    satisFaturasi(QStringLiteral("K-son"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    EXPECT_FALSE(mesajlar.isEmpty());
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='K-son'"), 0);
    h().cancel();
}

// The hooks are set up as in the test where sending is offered, so the return kind is what must
// keep the question away.
TEST_F(FaturaKayit, AReturnIsNeverOfferedForSending) {
    KayitliEBelge e;
    e.kur_();
    calistir(QStringLiteral("UPDATE CARI SET VERGI_NO='1111111111'"));
    yeni(1, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("IADE-1"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    f(h(), "EFATURA_TURU").setValue(2);
    satir(s, 1, 10);
    mesajlar.clear();
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    // Only the common ending of the question is searched for, so it is found whichever document
    // type it names.
    EXPECT_FALSE(mesajlar.join('|').contains(U("gönderimi yapılsın mı?")));
    EXPECT_TRUE(e.gonderilen.isEmpty());
}

// The lines the stock and account rules collect come out once, together, in
// the message form, after the commit.
TEST_F(FaturaKayit, TheWarningsOfTheSaveShowInTheMessageFormAfterTheCommit) {
    MesajFormuKaydet();
    // The message form is shared, so text left by an earlier test would mix with the warnings
    // collected here.
    MesajFormu().Memo1->clear();
    // A limit of 50 is exceeded by the invoice's 132, which brings the account warning. The stock
    // warning comes from selling three pieces of a card that has had no purchase.
    calistir(QStringLiteral("UPDATE CARI SET KPB_KLIMUYAR = '1', KPB_KLIM = 50 WHERE BLCRKODU = ?"), {c});
    satisFaturasi();
    db::DataSet& l = fatura->FaturaHr_T;
    for (l.first(); !l.eof(); l.next()) {
        l.edit();
        f(l, "UYARI").setValue(QStringLiteral("1"));
        l.post();
    }
    struct Gosterim {
        QString metin;
        int kayitli;
    };
    QList<Gosterim> formda;  // what the message form showed, and the invoices committed by then
    const TZtGenelCmp::TMesajHook kayit = genel.FOnMessageHook;
    // The hook notes a message only if its text equals the content of the message form, and counts
    // the committed invoices at that moment; a count of 1 shows that the commit came first. Each
    // message then goes on to the earlier hook, so mesajlar and the answers work as before.
    genel.FOnMessageHook = [&](bool& kabul, TMesajHookType t, const QString& m, int& sonuc) {
        if (!MesajFormu().Bos() && MesajFormu().Satirlar().join('\n') == m) formda.append({m, kalici("FATURA")});
        kayit(kabul, t, m, sonuc);
    };
    const bool kaydedildi = kaydet();
    // Undone before the first ASSERT, which would leave the test at once and keep the interface
    // registered.
    MesajFormuArayuzuKaydet({});
    ASSERT_TRUE(kaydedildi) << mesajlar.join('\n').toStdString();
    ASSERT_EQ(formda.size(), 1) << mesajlar.join('|').toStdString();
    EXPECT_EQ(formda[0].kayitli, 1);
    EXPECT_TRUE(formda[0].metin.contains(U("Dikkat: Bu cari kart için belirlenen KPB Kredi limitini aştınız.")));
    EXPECT_TRUE(formda[0].metin.contains(U("Vida Stoğunuz (-) eksiye düştü.")));
    EXPECT_EQ(mesajlar.size(), 1) << "nothing in a box of its own";
    EXPECT_TRUE(MesajFormu().Bos());
}

// A step after the account movement's save that fails inside the invoice's
// save (the limit check, on a balance too large to sum) rolls the whole
// invoice back.
TEST_F(FaturaKayit, AFailingStepAfterTheAccountMovementRollsTheInvoiceBack) {
    // The limit has to be switched on, since the failing sum belongs to the limit check.
    calistir(QStringLiteral("UPDATE CARI SET KPB_KLIMUYAR = '1', KPB_KLIM = 50 WHERE BLCRKODU = ?"), {c});
    // Each amount fits into a double, but 1e308 + 1e308 = 2e308 exceeds the largest value of about
    // 1.8e308, so adding up the balance fails.
    for (int i = 1; i <= 2; ++i)
        calistir(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, TUTAR_TURU, TUTAR, IS_TURU, TARIHI, KPB_BTUT, "
                                "KPB_ATUT, TAKSIT, ODEDI) VALUES (?, ?, '1', 1e308, 'Evrak', '2026-01-01', 1e308, 0, "
                                "'0', '1')"),
                 {1000 + i, c});
    satisFaturasi();
    // Taken after the two prepared movements were inserted, so they are part of the state that
    // must come back.
    const QString once = yazilanlar();
    EXPECT_ANY_THROW(kaydet());
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_EQ(h().state(), db::DataSetState::Insert);
    EXPECT_FALSE(BelgeAktariliyor);
}

// ---- one transaction under failures

namespace {

struct Asama {
    // Serves as the suffix of the test's name, which GoogleTest restricts to ASCII letters, digits
    // and underscores; "irsaliye" also selects the dispatch note stage.
    const char* ad;
    const char* tablo;  // the table whose write fails
    const char* odeme;  // payment kind of the closed invoice, or null
};

} // namespace

class FaturaHata : public FaturaKayit, public ::testing::WithParamInterface<Asama> {};

// Each stage runs twice on one invoice, first as new and then as edited. The save is made to fail
// at the chosen table, everything is compared with the state before it, and one plain retry must
// then succeed without doubling any row.
TEST_P(FaturaHata, AFailureAtAnyStageLeavesNoRowAndOneRetrySavesOnce) {
    const Asama a = GetParam();
    kasaEkle(QStringLiteral("Merkez"));
    calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, POS_DURUMU, POS_VADE1) "
                            "VALUES (1, 'Banka', 'TL', '1', '1', 30)"));
    // This stage fails on IRSALIYE instead of the table named in its entry.
    const bool irsaliye = QLatin1String(a.ad) == QLatin1String("irsaliye");
    enjekteHazirla(irsaliye ? QStringList{QStringLiteral("IRSALIYE")} : QStringList{QString::fromLatin1(a.tablo)});
    calistir(QStringLiteral("INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, IRSALIYE_NO, FATURALANDI) VALUES (1, ?, 'I-1', '0')"),
             {c});
    for (int duzenleme = 0; duzenleme < 2; ++duzenleme) {
        SCOPED_TRACE(duzenleme ? "edited" : "new");
        if (duzenleme) {
            h().edit();
            satir(s, 3, 7);
            fatura->FatKur_T.first();
            fatura->FatKur_T.edit();
            // A changed rate gives the currency table something to write in the edited round as
            // well.
            f(fatura->FatKur_T, "DVZ_SATIS").setValue(33.0);
            fatura->FatKur_T.post();
        } else {
            // No number is given, so the first save has to draw one, and the failure may come
            // before or after that draw.
            satisFaturasi(QString());
            f(h(), "IRS_NO").setValue(QStringLiteral("I-1"));
            if (a.odeme) {
                f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
                f(h(), "KAP_FATTUR").setValue(U(a.odeme));
                f(h(), "KASA_ADI").setValue(QStringLiteral("Merkez"));
                f(h(), "BANKA_ADI").setValue(QStringLiteral("Banka"));
            }
            fatura->FatKur_T.append();
            f(fatura->FatKur_T, "DVZBRM").setValue(QStringLiteral("USD"));
            fatura->FatKur_T.post();
        }
        const QString once = yazilanlar();
        // 0 in the first round and 1 in the second, where the note is already marked by the saved
        // invoice.
        const int isaretli = kalici(QStringLiteral("IRSALIYE"), QStringLiteral("FATURALANDI = '1'"));
        // The save replaces these keys in the open header. After a rollback the new ones would
        // point to rows that do not exist.
        const QVariant bag1 = f(h(), "BLCHKODU1").value(), bagCs = f(h(), "BLCSKODU").value();
        enjekte(QString::fromLatin1(irsaliye ? "IRSALIYE" : a.tablo), true);
        EXPECT_ANY_THROW(kaydet());
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(h().state(), duzenleme ? db::DataSetState::Edit : db::DataSetState::Insert);
        EXPECT_FALSE(BelgeAktariliyor);
        EXPECT_FALSE(FaturaYaziliyor);
        EXPECT_EQ(f(h(), "BLCHKODU1").value(), bag1) << "the link keys are the stored ones again";
        EXPECT_EQ(f(h(), "BLCSKODU").value(), bagCs);
        // a number drawn before the failure stays and is used again
        const QString numara = f(h(), "FATURA_NO").asString();
        EXPECT_EQ(kalici(QStringLiteral("IRSALIYE"), QStringLiteral("FATURALANDI = '1'")), isaretli)
            << "unmarked by the rollback";
        enjekte(QString::fromLatin1(a.tablo), false);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("FATURA"), 1);
        if (!numara.isEmpty()) {
            EXPECT_EQ(kaliciDeger("SELECT FATURA_NO FROM FATURA").toString(), numara);
        }
        // A sequence is not set back by a rollback, so a second draw, by the retry or by the edit,
        // would show as 2.
        EXPECT_EQ(sql("SELECT GEN_ID(FATURANOSF, 0) FROM RDB$DATABASE").toInt(), 1) << "one number drawn";
        // The edited round added one line, so lines and stock movements go from 2 to 3.
        EXPECT_EQ(kalici("FATURAHR"), duzenleme ? 3 : 2);
        EXPECT_EQ(kalici("STOKHR"), duzenleme ? 3 : 2);
        // A closed invoice has the payment's movement beside its own.
        EXPECT_EQ(kalici("CARIHR"), a.odeme ? 2 : 1);
        EXPECT_EQ(kalici("FATURAKUR"), 1);
        EXPECT_EQ(kalici(QStringLiteral("IRSALIYE"), QStringLiteral("FATURALANDI = '1'")), 1);
        // "Çek" is not ASCII and has to be compared as UTF-8; for the two plain names below
        // Latin-1 is enough.
        EXPECT_EQ(kalici("CEKSENET"), a.odeme && QString::fromUtf8(a.odeme) == U("Çek") ? 1 : 0);
        EXPECT_EQ(kalici("KASAHR"), a.odeme && QLatin1String(a.odeme) == QLatin1String("Nakit") ? 1 : 0);
        EXPECT_EQ(kalici("BANKAHR"), a.odeme && QLatin1String(a.odeme) == QLatin1String("Slip") ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Asamalar, FaturaHata,
                         ::testing::Values(Asama{"stok", "STOKHR", nullptr}, Asama{"cari", "CARIHR", nullptr},
                                           Asama{"kasa", "KASAHR", "Nakit"}, Asama{"banka", "BANKAHR", "Slip"},
                                           Asama{"cek", "CEKSENET", "Çek"}, Asama{"baslik", "FATURA", nullptr},
                                           Asama{"kur", "FATURAKUR", nullptr}, Asama{"irsaliye", "FATURA", nullptr}),
                         [](const auto& i) { return std::string(i.param.ad); });
