// The slip's save road and postings: the movements of each payment kind,
// a currency slip, a re-save, the intermediary, the delete, the numbers, the
// invoice lock, the refused cheque delete and failures at every table.
#include "tests/service/nakliye/NakliyeFixture.h"

#include "finance/D_CekSen.h"
#include "platform/db/Error.h"

namespace {

using nakfx::NakliyeTest;
using nakfx::U;

class NakliyeKayit : public NakliyeTest {
protected:
    // The fee movement and the payment movement of the stored slip, as committed.
    // The movement the current slip names by that link, as committed.
    QString hareket(const char* link, const char* alan) {
        return kaliciSql(QStringLiteral("SELECT H.%1 FROM CARIHR H JOIN NAKLIYE N ON H.BLCHKODU = N.%2 WHERE N.BLNKKODU = %3")
                             .arg(QString::fromLatin1(alan), QString::fromLatin1(link))
                             .arg(anahtar(), 0, 'f', 0))
            .toString();
    }
};

TEST_F(NakliyeKayit, EachPaymentKindPostsTheFeeThePaymentAndItsSide) {
    const struct {
        const char* Tur;
        const char* Kasa;
        const char* Banka;
        const char* CekTipi;
        int Kasahr, Bankahr, Cek;
        const char* CekTuru;
    } durumlar[] = {{"Nakit", "KASA1", nullptr, "", 1, 0, 0, ""},
                    {"Çek", nullptr, nullptr, "Müşteri Çeki", 0, 0, 1, "MC"},
                    {"Senet", nullptr, nullptr, "Müşteri Senedi", 0, 0, 1, "MS"},
                    {"Dekont", nullptr, "Ziraat", "", 0, 1, 0, ""}};
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tur);
        const int kasa = kalici("KASAHR"), bankahr = kalici("BANKAHR");
        const QString fisNo = QStringLiteral("P-%1").arg(++no);
        yeniFis({{"FIS_NO", fisNo}, {"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 40.0}, {"ISL_TURU", U(d.Tur)},
                 {"KASA_ADI", d.Kasa ? QVariant(d.Kasa) : QVariant()}, {"BANKA_ADI", d.Banka ? QVariant(d.Banka) : QVariant()}});
        satir(2, "Koli", "Kitap", 10);
        satir(1, "Adet", "Masa", 5);
        ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
        const QString k = QString::number(anahtar(), 'f', 0);
        EXPECT_EQ(kalici("NAKLIYE", "BLNKKODU=" + k), 1);
        EXPECT_EQ(kalici("NAK_HR", "BLNKKODU=" + k), 2);
        EXPECT_EQ(kaliciSql("SELECT SUM(TUTARI) FROM NAK_HR WHERE BLNKKODU=" + k).toDouble(), 25.0);
        const QString fark = QStringLiteral("EVRAKNO='%1'").arg(fisNo);
        EXPECT_EQ(kalici("CARIHR", fark + " AND NAKCARI='1' AND BLCRKODU=" + QString::number(alici)), 2);
        EXPECT_EQ(hareket("BLCHKODU1", "KPB_BTUT"), "100");
        EXPECT_EQ(hareket("BLCHKODU1", "IS_TURU"), "Fatura");
        EXPECT_EQ(hareket("BLCHKODU2", "KPB_ATUT"), "40");
        EXPECT_EQ(hareket("BLCHKODU2", "IS_TURU"), U(d.Tur));
        EXPECT_EQ(hareket("BLCHKODU2", "CEK_TIPI"), U(d.CekTipi));
        EXPECT_EQ(hareket("BLCHKODU1", "ACIKLAMA"), U("Gönderen AŞ - İzmir - 2 Koli Kitap"));
        EXPECT_EQ(kalici("KASAHR") - kasa, d.Kasahr);
        if (d.Kasahr) {
            EXPECT_EQ(kaliciSql("SELECT COUNT(*) FROM KASAHR K JOIN NAKLIYE N ON K.BLCHKODU = N.BLCHKODU2 WHERE "
                                "K.KPB_TUTAR = 40 AND K.IS_TURU = '0' AND K.KASA_ADI = 'KASA1' AND N.BLNKKODU = " + k)
                          .toInt(),
                      1);
        }
        EXPECT_EQ(kalici("BANKAHR") - bankahr, d.Bankahr);
        EXPECT_EQ(kalici("CEKSENET", QStringLiteral("GL_EVRAKNO='%1'").arg(fisNo)), d.Cek);
        if (d.Cek) {
            EXPECT_EQ(kaliciSql(QStringLiteral("SELECT EVRAK_TURU FROM CEKSENET WHERE GL_EVRAKNO='%1'").arg(fisNo)).toString(),
                      ceksen::TurMetni(QString::fromLatin1(d.CekTuru)));
        }
    }
}

TEST_F(NakliyeKayit, WhoPaysDecidesWhichAccountIsCharged) {
    const struct {
        const char* GonAlan;
        const char* Isle;
        double Ucret;
        int Hareket;     // fee and payment movements
        bool Gonderen;   // charged to the sender
        const char* Metin;
    } durumlar[] = {{"1", "0", 100, 0, false, ""},
                    {"1", "1", 100, 2, false, "Gönderen AŞ - İzmir - 2 Koli Kitap"},
                    {"2", "0", 100, 2, true, "Alıcı Ltd. - İzmir - 2 Koli Kitap"},
                    {"1", "1", 0, 0, false, ""}};
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(no);
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        yeniFis({{"FIS_NO", QStringLiteral("W-%1").arg(++no)}, {"GON_ALAN", d.GonAlan}, {"CARIHRK_ISLE", d.Isle},
                 {"TOPL_NAKUCR", d.Ucret}, {"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 30.0}, {"KASA_ADI", "KASA1"}});
        ASSERT_TRUE(kaydet());
        EXPECT_EQ(kalici("CARIHR"), d.Hareket);
        if (d.Hareket) {
            EXPECT_EQ(kalici("CARIHR", "BLCRKODU=" + QString::number(d.Gonderen ? gonderen : alici)), 2);
            EXPECT_EQ(hareket("BLCHKODU1", "ACIKLAMA"), U(d.Metin));
        }
    }
}

TEST_F(NakliyeKayit, ACurrencySlipPostsItsCurrencySide) {
    ayar("DVZKUL", QStringLiteral("1"));
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL='1', DVZBRM='USD' WHERE BLCRKODU=?"), {alici});
    yeniFis({{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"KPBDVZ", "0"}, {"DVZBRM", "USD"}, {"DVZ_ALIS", 30.0},
             {"DVZ_SATIS", 30.0}, {"DVZ_NAKUCR", 10.0}, {"DVZ_GENELTOP", 10.0}, {"NAK_UCRETI", 300.0},
             {"TOPL_NAKUCR", 300.0}});
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(hareket("BLCHKODU1", "KPB_BTUT"), "300");
    EXPECT_EQ(hareket("BLCHKODU1", "DVZ_BTUT"), "10");
    EXPECT_EQ(hareket("BLCHKODU1", "DVZBRM"), "USD");
    EXPECT_EQ(hareket("BLCHKODU1", "KPBDVZ"), "0");
}

TEST_F(NakliyeKayit, ACurrencySlipAtARateOfZeroIsRefusedAndKeptInEdit) {
    ayar("DVZKUL", QStringLiteral("1"));
    yeniFis({{"DVZKUL", "1"}, {"DVZ_HSISLE", "0"}, {"KPBDVZ", "0"}, {"DVZBRM", "USD"}, {"DVZ_ALIS", 0.0},
             {"DVZ_SATIS", 0.0}, {"DVZ_NAKUCR", 10.0}, {"DVZ_GENELTOP", 10.0}, {"TOPL_NAKUCR", 0.0}});
    satir(1, "Adet", "Masa", 5);
    EXPECT_FALSE(kaydet());
    ASSERT_FALSE(mesajlar.isEmpty());
    EXPECT_TRUE(mesajlar.last().startsWith(U("USD para biriminin 16.12.2026 tarihli kuru 0"))) << mesajlar.last().toStdString();
    EXPECT_EQ(n().state(), db::DataSetState::Insert);
    EXPECT_EQ(t().recordCount(), 1);
    EXPECT_EQ(yazilanlar(), "NAKLIYE=0 NAK_HR=0 CARIHR=0 KASAHR=0 BANKAHR=0 CEKSENET=0");
    // the same slip in local money posted to the local side needs no rate
    f(n(), "KPBDVZ").setValue("1");
    f(n(), "TOPL_NAKUCR").setValue(100.0);
    EXPECT_TRUE(kaydet());
    EXPECT_EQ(kalici("CARIHR", "KPB_BTUT=100"), 1);
}

TEST_F(NakliyeKayit, AResaveReplacesTheMovementsAndTheLines) {
    yeniFis({{"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 40.0}, {"KASA_ADI", "KASA1"}});
    satir(2, "Koli", "Kitap", 10);
    ASSERT_TRUE(kaydet());
    const double fee1 = f(n(), "BLCHKODU1").asFloat(), pay1 = f(n(), "BLCHKODU2").asFloat();
    duzenle({{"TOPL_NAKUCR", 150.0}, {"ODENEN_TUTAR", 50.0}});
    t().first();
    t().edit();
    f(t(), "MIKTARI").setValue(3);
    t().post();
    ASSERT_TRUE(kaydet());
    EXPECT_NE(f(n(), "BLCHKODU1").asFloat(), fee1);
    EXPECT_NE(f(n(), "BLCHKODU2").asFloat(), pay1);
    EXPECT_EQ(kalici("CARIHR"), 2);
    EXPECT_EQ(hareket("BLCHKODU1", "KPB_BTUT"), "150");
    EXPECT_EQ(hareket("BLCHKODU2", "KPB_ATUT"), "50");
    EXPECT_EQ(kalici("KASAHR"), 1);
    EXPECT_EQ(kalici("KASAHR", "KPB_TUTAR=50"), 1);
    EXPECT_EQ(kalici("NAK_HR"), 1);
    EXPECT_EQ(kalici("NAK_HR", "MIKTARI=3 AND TUTARI=30"), 1);
}

TEST_F(NakliyeKayit, AnIntermediaryClearedByAnotherDriverLosesItsMovement) {
    yeniFis({{"ARACIBLCRKODU", aracihesap}, {"ARACI_BEDELI", 25.0}});
    ASSERT_TRUE(kaydet());
    const double araci = f(n(), "ARACIBLCHKODU").asFloat();
    ASSERT_GT(araci, 0);
    EXPECT_EQ(kalici("CARIHR", QStringLiteral("BLCHKODU=%1 AND KPB_ATUT=25 AND BLCRKODU=%2 AND ACIKLAMA='%3'")
                                   .arg(araci, 0, 'f', 0)
                                   .arg(aracihesap)
                                   .arg(U("Aracı Bedeli..."))),
              1);
    // the driver search clears the intermediary and its link
    duzenle({{"ARACIBLCRKODU", QVariant()}, {"ARACIBLCHKODU", QVariant()}, {"SOFOR", U("Başka Şoför")}});
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("CARIHR", QStringLiteral("BLCHKODU=%1").arg(araci, 0, 'f', 0)), 0);
    EXPECT_EQ(kalici("CARIHR", "BLCRKODU=" + QString::number(aracihesap)), 0);
    EXPECT_EQ(kalici("CARIHR"), 1);
}

TEST_F(NakliyeKayit, TheDeleteRemovesMovementsAndLinesAndShowsNoSlip) {
    yeniFis({{"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 40.0}, {"KASA_ADI", "KASA1"}, {"ARACIBLCRKODU", aracihesap},
             {"ARACI_BEDELI", 25.0}});
    satir(2, "Koli", "Kitap", 10);
    ASSERT_TRUE(kaydet());
    ASSERT_EQ(yazilanlar(), "NAKLIYE=1 NAK_HR=1 CARIHR=3 KASAHR=1 BANKAHR=0 CEKSENET=0");
    cevaplar = {mrNo};
    EXPECT_THROW(n().remove(), db::SilentAbort);
    EXPECT_EQ(yazilanlar(), "NAKLIYE=1 NAK_HR=1 CARIHR=3 KASAHR=1 BANKAHR=0 CEKSENET=0");
    cevaplar = {mrYes};
    n().remove();
    EXPECT_EQ(yazilanlar(), "NAKLIYE=0 NAK_HR=0 CARIHR=0 KASAHR=0 BANKAHR=0 CEKSENET=0");
    EXPECT_FALSE(nak->Nakliye_S.enabled);
    EXPECT_EQ(t().recordCount(), 0);
}

TEST_F(NakliyeKayit, NumbersAreDrawnWhenEmptyAndComparedInTurkishCapitals) {
    ayar("NKOTONO", QStringLiteral("1"));
    ayar("NKBASEK", QStringLiteral("tf"));
    ayar("NKSONEK", QStringLiteral("-A"));
    const qint64 once = sql("SELECT GEN_ID(NAK_NO_GEN, 0) FROM RDB$DATABASE").toLongLong();
    yeniFis({{"FIS_NO", QVariant()}});
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(f(n(), "FIS_NO").asString(), QStringLiteral("tf%1-A").arg(once + 1, 5, 10, QLatin1Char('0')));
    const QString ilk = f(n(), "FIS_NO").asString();
    // an edit never draws, a typed number stays as typed
    duzenle({{"ACIKLAMA_2", "x"}});
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(f(n(), "FIS_NO").asString(), ilk);
    yeniFis({{"FIS_NO", U("Iş-7")}});
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(f(n(), "FIS_NO").asString(), U("Iş-7"));
    EXPECT_EQ(sql("SELECT GEN_ID(NAK_NO_GEN, 0) FROM RDB$DATABASE").toLongLong(), once + 1);
    // the same number in either case is refused, the slip's own number passes
    const struct {
        QString No;
        bool Kabul;
    } durumlar[] = {{ilk.toUpper(), false}, {U("IŞ-7"), false}, {U("ış-7"), false}, {U("iş-7"), true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.No.toStdString());
        mesajlar.clear();
        yeniFis({{"FIS_NO", d.No}});
        EXPECT_EQ(kaydet(), d.Kabul);
        EXPECT_EQ(mesajlar.contains(U("Bu fiş numarası daha önceden kaydedilmiş...")), !d.Kabul);
        if (!d.Kabul) n().cancel();
    }
    nak->NakliyeAc(sql("SELECT BLNKKODU FROM NAKLIYE WHERE FIS_NO=?", {U("Iş-7")}).toDouble());
    duzenle({{"ACIKLAMA_2", "y"}});
    EXPECT_TRUE(kaydet());
}

TEST_F(NakliyeKayit, AnInvoicedSlipIsLockedUntilItsInvoiceIsGone) {
    yeniFis();
    ASSERT_TRUE(kaydet());
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, FATURA_NO, BLCRKODU, TARIHI) VALUES (77, 'F-1', ?, ?)"), {alici, bugun});
    nak->NakliyeBagla(77, {anahtar()});
    calistir(QStringLiteral("UPDATE NAKLIYE SET BLFTKODU=BLFTKODU"));
    nak->NakliyeAc(anahtar());
    EXPECT_EQ(f(n(), "BLFTKODU").asFloat(), 77.0);
    EXPECT_THROW(n().edit(), db::SilentAbort);
    EXPECT_TRUE(mesajlar.contains(U("Faturalandırılmış nakliye fişi üzerinde işlem yapamazsınız,\r\nÖncelikle fatura "
                                    "kaydını siliniz.")));
    // a line change is refused with it
    EXPECT_THROW(t().append(), db::SilentAbort);
    EXPECT_EQ(n().state(), db::DataSetState::Browse);
    // an invoice that is gone locks nothing; the invoice's delete frees the slip
    calistir(QStringLiteral("DELETE FROM FATURA"));
    n().edit();
    n().cancel();
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, FATURA_NO, BLCRKODU, TARIHI) VALUES (77, 'F-1', ?, ?)"), {alici, bugun});
    nak->NakliyeCoz(77);
    calistir(QStringLiteral("DELETE FROM FATURA"));
    EXPECT_TRUE(sql("SELECT BLFTKODU FROM NAKLIYE").isNull());
}

TEST_F(NakliyeKayit, AnEndorsedOrReturnedChequeStopsTheResaveAndTheDeleteLeavingTheSlipAsStored) {
    const struct {
        const char* Durum;
        const char* Mesaj;
    } durumlar[] = {{"Ciro Edildi", "Bu Çek/Senet Hareketi önceden ciro edilmiş."},
                    {"İade Edildi", "Bu Çek/Senet Hareketi İade Edilmiş."}};
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Durum);
        const QString fisNo = QStringLiteral("C-%1").arg(++no);
        yeniFis({{"FIS_NO", fisNo}, {"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 40.0}, {"ISL_TURU", U("Çek")}});
        ASSERT_TRUE(kaydet());
        ASSERT_EQ(kalici("CEKSENET", QStringLiteral("GL_EVRAKNO='%1'").arg(fisNo)), 1);
        calistir(QStringLiteral("UPDATE CEKSENET SET EVRAK_DURUMU=? WHERE GL_EVRAKNO=?"), {U(d.Durum), fisNo});
        const QString once = yazilanlar();
        const double fee = f(n(), "BLCHKODU1").asFloat(), pay = f(n(), "BLCHKODU2").asFloat();
        duzenle({{"TOPL_NAKUCR", 120.0}});
        mesajlar.clear();
        EXPECT_FALSE(kaydet());
        ASSERT_FALSE(mesajlar.isEmpty());
        EXPECT_TRUE(mesajlar.last().startsWith(U(d.Mesaj)));
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(kalici("CARIHR", QStringLiteral("BLCHKODU=%1 OR BLCHKODU=%2").arg(fee, 0, 'f', 0).arg(pay, 0, 'f', 0)), 2);
        EXPECT_EQ(n().state(), db::DataSetState::Edit);
        EXPECT_EQ(f(n(), "TOPL_NAKUCR").asFloat(), 120.0);
        EXPECT_EQ(f(n(), "BLCHKODU1").asFloat(), fee);
        n().cancel();
        // nothing waits in the transaction for a later commit
        calistir(QStringLiteral("UPDATE AYAR SET NAK_MUDAHALE=NAK_MUDAHALE"));
        EXPECT_EQ(yazilanlar(), once);
        mesajlar.clear();
        EXPECT_THROW(n().remove(), db::SilentAbort);
        ASSERT_FALSE(mesajlar.isEmpty());
        EXPECT_TRUE(mesajlar.last().startsWith(U(d.Mesaj)));
        calistir(QStringLiteral("UPDATE AYAR SET NAK_MUDAHALE=NAK_MUDAHALE"));
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(n().recordCount(), 1);
    }
}

TEST_F(NakliyeKayit, AFailureAtAnyTableStoresNothingAndOneRetrySavesOnce) {
    enjekteHazirla({"NAKLIYE", "NAK_HR", "CARIHR", "KASAHR", "CEKSENET"});
    const struct {
        const char* Tablo;
        const char* Tur;
    } durumlar[] = {{"NAKLIYE", "Nakit"}, {"NAK_HR", "Nakit"}, {"CARIHR", "Nakit"}, {"KASAHR", "Nakit"}, {"CEKSENET", "Çek"}};
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tablo);
        const QString fisNo = QStringLiteral("E-%1").arg(++no);
        yeniFis({{"FIS_NO", fisNo}, {"ODEME_YAPT", "1"}, {"ODENEN_TUTAR", 40.0}, {"ISL_TURU", U(d.Tur)},
                 {"KASA_ADI", "KASA1"}});
        satir(2, "Koli", "Kitap", 10);
        const QString once = yazilanlar();
        enjekte(QString::fromLatin1(d.Tablo), true);
        EXPECT_ANY_THROW(n().post());
        enjekte({}, false);
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_EQ(n().state(), db::DataSetState::Insert);
        EXPECT_EQ(t().recordCount(), 1);
        ASSERT_TRUE(kaydet());
        const QString k = QString::number(anahtar(), 'f', 0);
        EXPECT_EQ(kalici("NAKLIYE", "BLNKKODU=" + k), 1);
        EXPECT_EQ(kalici("NAK_HR", "BLNKKODU=" + k), 1);
        EXPECT_EQ(kalici("CARIHR", QStringLiteral("EVRAKNO='%1'").arg(fisNo)), 2);
        EXPECT_EQ(hareket("BLCHKODU1", "KPB_BTUT"), "100");
    }
    // the same at a re-save and at the delete of the cheque slip: it stays as stored
    const QString once = yazilanlar();
    for (const char* tablo : {"NAKLIYE", "NAK_HR", "CARIHR", "CEKSENET"}) {
        SCOPED_TRACE(tablo);
        duzenle({{"TOPL_NAKUCR", 130.0}});
        enjekte(QString::fromLatin1(tablo), true);
        EXPECT_ANY_THROW(n().post());
        enjekte({}, false);
        EXPECT_EQ(yazilanlar(), once);
        n().cancel();
        enjekte(QString::fromLatin1(tablo), true);
        cevaplar = {mrYes};
        EXPECT_ANY_THROW(n().remove());
        enjekte({}, false);
        EXPECT_EQ(yazilanlar(), once);
    }
    duzenle({{"TOPL_NAKUCR", 130.0}});
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(hareket("BLCHKODU1", "KPB_BTUT"), "130");
    EXPECT_EQ(kalici("CARIHR", QStringLiteral("EVRAKNO='%1'").arg(QStringLiteral("E-%1").arg(no))), 2);
}

TEST_F(NakliyeKayit, TheOpenCardsChecksRefuseWithTheirMessageAndFocus) {
    nakfx::KartKancasi kart;
    K_NakliyeF = &kart;
    NakliyeKartAcik = true;
    const struct {
        const char* Alan;
        QVariant Deger;
        const char* Mesaj;
        const char* Odak;
    } durumlar[] = {{"ALC_BLCRKODU", QVariant(), "Malı Alacak Olan Bilgisini girmelisiniz...", "ALC_UNVANI"},
                    {"FIS_NO", QVariant(), "Fiş Numarasını Girmelisiniz...", "FIS_NO"},
                    {"HAT", QVariant(), "Hat ismini girmelisiniz...", "HAT"},
                    {"NOKTA", QVariant(), "Nokta ismini girmelisiniz...", "NOKTA"},
                    {"SOFOR", QVariant(), "Şoför ismini girmelisiniz...", "SOFOR"},
                    {"PLAKA", QVariant(), "Plakayı girmelisiniz...", "PLAKA"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Alan);
        mesajlar.clear();
        kart.odaklar.clear();
        yeniFis({{d.Alan, d.Deger}});
        EXPECT_FALSE(kaydet());
        EXPECT_EQ(mesajlar, QStringList{U(d.Mesaj)});
        EXPECT_EQ(kart.odaklar, QStringList{d.Odak});
        n().cancel();
    }
    EXPECT_EQ(kalici("NAKLIYE"), 0);
}

TEST_F(NakliyeKayit, TheDescriptionAndTheAutomaticFeeComeFromTheLines) {
    yeniFis({{"ACIKLAMA", QVariant()}, {"OTO_HESAP", 1}, {"KPBDVZ", "0"}});
    satir(2, "Koli", "Kitap", 10);
    satir(-1, "Adet", "Masa", 5);
    nak->AciklamaOlustur();
    EXPECT_EQ(f(n(), "ACIKLAMA").asString(), "2 Koli Kitap, -1 Adet Masa");
    EXPECT_EQ(f(n(), "NAK_UCRETI").asFloat(), 20.0);
    EXPECT_EQ(f(n(), "MIKTAR_TOPLAM").asFloat(), 2.0);
    EXPECT_EQ(f(n(), "KPBDVZ").asString(), "1");
    // filled descriptions stay; the fee still follows
    f(n(), "ACIKLAMA_2").setValue("elle");
    satir(1, "Balya", "Pamuk", 7);
    nak->AciklamaOlustur();
    EXPECT_EQ(f(n(), "ACIKLAMA").asString(), "2 Koli Kitap, -1 Adet Masa");
    EXPECT_EQ(f(n(), "ACIKLAMA_2").asString(), "elle");
    EXPECT_EQ(f(n(), "NAK_UCRETI").asFloat(), 27.0);
}

TEST_F(NakliyeKayit, ATransportMovementIsGuardedFromTheAccountSideWhileTheCardIsClosed) {
    yeniFis();
    ASSERT_TRUE(kaydet());
    const QString k = QString::number(f(n(), "BLCHKODU1").asFloat(), 'f', 0);
    const struct {
        const char* Mudahale;
        bool KartAcik;
        int Cevap;
        bool Duzenlenir;
        const char* Mesaj;
    } durumlar[] = {{"0", false, mrYes, false, "Yada Ayarlar bölümünden"},
                    {"1", false, mrNo, false, "Aksi taktirde hesaplarda problem olabilir"},
                    {"1", false, mrYes, true, "Aksi taktirde hesaplarda problem olabilir"},
                    {"0", true, mrYes, true, nullptr}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Mudahale + std::string(d.KartAcik ? " open" : " closed"));
        ayar("NAK_MUDAHALE", QString::fromLatin1(d.Mudahale));
        NakliyeKartAcik = d.KartAcik;
        mesajlar.clear();
        cevap = d.Cevap;
        TZtAdQuery& h = cari->CariHr_Ds;
        h.close();
        h.setSql("SELECT * FROM CARIHR WHERE BLCHKODU=" + k);
        h.open();
        bool duzenlendi = true;
        try {
            h.edit();
        } catch (const db::SilentAbort&) {
            duzenlendi = false;
        }
        EXPECT_EQ(duzenlendi, d.Duzenlenir);
        if (d.Mesaj) {
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_TRUE(mesajlar[0].startsWith(U("Bu Hareket Nakliye Hareketidir!")));
            EXPECT_TRUE(mesajlar[0].contains(U(d.Mesaj)));
        } else {
            EXPECT_TRUE(mesajlar.isEmpty());
        }
        if (h.editing()) h.cancel();
        h.close();
    }
    cevap = mrYes;
}

} // namespace

namespace {

TEST_F(NakliyeKayit, ALongTextIsCutInTheMovementAndKeptOnTheSlip) {
    const QString uzun = QString(40, QLatin1Char('a')) + QStringLiteral(" - ") + QString(30, QLatin1Char('b'));
    yeniFis({{"ACIKLAMA", uzun.left(50)}, {"GON_UNVANI", U("Gönderen Anonim Şirketi Uzun Ünvan")}});
    ASSERT_TRUE(kaydet());
    const QString metin = hareket("BLCHKODU1", "ACIKLAMA");
    EXPECT_EQ(metin.size(), 60);
    EXPECT_EQ(metin, (U("Gönderen Anonim Şirketi Uzun Ünvan - İzmir - ") + uzun).left(60));
    EXPECT_EQ(kaliciSql("SELECT ACIKLAMA FROM NAKLIYE").toString(), uzun.left(50));
}

TEST_F(NakliyeKayit, TheCalculatedFieldsFollowThePayerAndThePayment) {
    const struct {
        const char* GonAlan;
        const char* Kpb2;
        const char* Odeme;
        double Gon, Alc;
        const char* Metin;
    } durumlar[] = {{"1", "1", "1", 100, 0, "40,00 TL ödeme yapıldı."},
                    {"2", "1", "1", 0, 100, "40,00 TL ödeme yapıldı."},
                    {"1", "0", "1", 100, 0, "4,00 USD ödeme yapıldı."},
                    {"1", "1", "0", 100, 0, ""}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Metin);
        yeniFis({{"GON_ALAN", d.GonAlan}, {"KPBDVZ2", d.Kpb2}, {"ODEME_YAPT", d.Odeme}, {"ODENEN_TUTAR", 40.0},
                 {"ODENEN_TUTAR_DVZ", 4.0}, {"DVZBRM", "USD"}});
        EXPECT_EQ(f(n(), "GON_NKUCR").asFloat(), d.Gon);
        EXPECT_EQ(f(n(), "ALC_NKUCR").asFloat(), d.Alc);
        EXPECT_EQ(f(n(), "GON_ALAN2").asBoolean(), QLatin1String(d.GonAlan) == QLatin1String("1"));
        EXPECT_EQ(f(n(), "ODEME_STR").asString(), U(d.Metin));
        n().cancel();
    }
}

} // namespace
