// The service data module over a fresh year database: the save road read
// back table by table, edits, cancels and deletes, the numbering, the line
// and serial rules, the service kinds, the account transfer, the copies of a
// conversion, the slip reader, and failures injected at every table written.
#include "tests/service/servis/ServisFixture.h"

#include "documents/trade/ServisFisleri.h"

using namespace srvfx;

namespace {

using ServisKayit = ServisTest;

// ---- the save road

TEST_F(ServisKayit, NewSlipIsSavedInEveryTableWithItsDefaults) {
    // The defaults are read before any save, so they come from opening the slip, not from the save
    // road.
    yeni(c, QStringLiteral("S-1"));
    EXPECT_EQ(f(h(), "FIS_DURUM").asString(), U("İşleme Girdi"));
    EXPECT_EQ(f(h(), "GEL_TARIHI").asDate(), bugun);
    EXPECT_EQ(f(h(), "GEL_SAATI").value().toTime(), QTime(10, 0));
    // A line with a stock counts as parts, 2 x 100 = 200. The later one without a stock counts as
    // labour, 1 x 50, which gives the 250 expected in GEN_TOPLAM.
    satir(s1, 2, 100);
    // seriler() works on the line under the cursor, so the cursor goes back to the first line
    // before the serials are given, and to the end again before the next line.
    l().first();
    seriler({QStringLiteral("A1"), QStringLiteral("A2")});
    l().last();
    satir(0, 1, 50, U("İşçilik"));
    // a line without stock and name goes without a question
    satir(0, 1, 0, QStringLiteral("  "));
    kur("USD", 30, 32);
    mesajlar.clear();
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    // The key is read only after the save. A new slip has none until then, and all the child rows
    // below must carry this same value.
    const double k = f(h(), "BLSVKODU").asFloat();
    EXPECT_GT(k, 0);
    EXPECT_EQ(satirlar("SELECT FIS_NO, FIS_DURUM, MUHASEBELENDI, KAYDEDEN, GEL_TARIHI, PARCA_TOPLAM, ISCILIK_TOPLAM, "
                       "GEN_TOPLAM, CARIKODU FROM SERVIS"),
              QStringList{U("S-1,İşleme Girdi,0,ali,2026-12-16,200,50,250,C1")});
    // Two rows for three entered lines: the blank one is dropped and uses up no stored link
    // number. The gap between the commas in the second row is the missing stock key.
    EXPECT_EQ(satirlar("SELECT BLSRKODU, BLSNKODU, BLSTKODU, CINSI, MIKTARI, KPB_FIYAT, KPB_TOPTUTAR FROM SERVISHR "
                       "ORDER BY BLSNKODU"),
              (QStringList{QStringLiteral("%1,1,%2,Vida,2,100,200").arg(k).arg(s1), QStringLiteral("%1,2,,İşçilik,1,50,50").arg(k)}));
    EXPECT_EQ(satirlar("SELECT BLSRKODU, DVZBRM, DVZ_ALIS, DVZ_SATIS FROM SERVISKUR"),
              QStringList{QStringLiteral("%1,USD,30,32").arg(k)});
    // BLSHKODU in a serial row holds the line's link number (BLSNKODU), here 1, and not the key of
    // the SERVISHR row. The same column name in the lines table is the row's own key.
    EXPECT_EQ(satirlar("SELECT BLSVKODU, BLSHKODU, SERINO, SERVIS_NO, STOKKODU, CARIKODU FROM SERINO_SERVIS ORDER BY SERINO"),
              (QStringList{QStringLiteral("%1,1,A1,S-1,S1,C1").arg(k), QStringLiteral("%1,1,A2,S-1,S1,C1").arg(k)}));
    // the working set holds the stored keys now
    EXPECT_EQ(l().recordCount(), 2);
    // The lines need their stored keys in memory, because a later save of the same open slip has
    // to update these rows instead of adding them a second time.
    for (l().first(); !l().eof(); l().next()) EXPECT_GT(f(l(), "BLSHKODU").asFloat(), 0);
    EXPECT_GT(f(srv->SerKur_T, "BLSKKODU").asFloat(), 0);
    EXPECT_EQ(srv->KaydedilenServisBlKodu, k);
    EXPECT_FALSE(BelgeAktariliyor);
}

TEST_F(ServisKayit, ResaveAfterDeletingOneOfThreeLinesRemovesExactlyThatLine) {
    const double k = ucSatirliFis(QStringLiteral("S-2"));
    const QStringList anahtarlar = satirlar("SELECT BLSHKODU FROM SERVISHR ORDER BY BLSNKODU");
    ASSERT_EQ(anahtarlar.size(), 3);
    const QStringList eskiSeriler = satirlar("SELECT BLSSKODU FROM SERINO_SERVIS ORDER BY BLSSKODU");
    yukle(k);
    // The load leaves the line counter at 3, so the line added below becomes number 4. Numbering
    // from the rows left after the delete would give 3 again, and the serials of two lines could
    // no longer be told apart.
    EXPECT_EQ(ServisSatirNo, 3);
    ASSERT_EQ(l().recordCount(), 3);
    ASSERT_EQ(srv->Seri_T.recordCount(), 2);
    l().first();
    l().next();
    l().remove();
    // Nobody called h().edit(): removing a line is enough to put the header into Edit, which is
    // how a change made only in the lines reaches the save.
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    // a new line takes the next link number, past the deleted one
    satir(s2, 1, 5);
    EXPECT_EQ(f(l(), "BLSNKODU").asInteger(), 4);
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    const QStringList sonra = satirlar("SELECT BLSHKODU, BLSNKODU FROM SERVISHR ORDER BY BLSNKODU");
    ASSERT_EQ(sonra.size(), 3);
    // The kept lines must come back with the very keys they had, which tells an update from a
    // delete followed by a fresh insert. The gap at link number 2 is not closed.
    EXPECT_EQ(sonra[0], anahtarlar[0] + QStringLiteral(",1"));
    EXPECT_EQ(sonra[1], anahtarlar[2] + QStringLiteral(",3"));
    // The key of the added line is not known beforehand, so only its link number is compared.
    EXPECT_TRUE(sonra[2].endsWith(QStringLiteral(",4")));
    // the serials are written again under new keys, with the number
    const QStringList yeniSeriler = satirlar("SELECT BLSSKODU FROM SERINO_SERVIS ORDER BY BLSSKODU");
    ASSERT_EQ(yeniSeriler.size(), 2);
    for (const QString& s : yeniSeriler) EXPECT_FALSE(eskiSeriler.contains(s)) << s.toStdString();
    EXPECT_EQ(kalici("SERINO_SERVIS", "SERVIS_NO = 'S-2'"), 2);
    // The two kept lines bring 250 and the new one 1 x 5, so the stored total has to be worked out
    // again to 255.
    EXPECT_EQ(kaliciDeger("SELECT GEN_TOPLAM FROM SERVIS").toDouble(), 255);
    EXPECT_EQ(kalici("SERVISKUR"), 1);
}

TEST_F(ServisKayit, EditCancelledBringsTheStoredSlipBack) {
    const double k = ucSatirliFis(QStringLiteral("S-3"));
    yukle(k);
    // yazilanlar() gives one row count per table, so an equal string says that no row came or
    // went, but not that the values are the same. The changed price is therefore checked on the
    // line itself after the cancel.
    const QString once = yazilanlar();
    l().first();
    l().edit();
    f(l(), "KPB_FIYAT").setValue(999.0);
    l().post();
    satir(0, 1, 1, QStringLiteral("Ek"));
    // "No" keeps the edit
    cevap = mrNo;
    // Answering No leaves cancel() by an exception, so the code after it does not run and the
    // header stays in Edit with its changes.
    EXPECT_THROW(h().cancel(), db::SilentAbort);
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    cevap = mrYes;
    mesajlar.clear();
    h().cancel();
    EXPECT_TRUE(mesajlar.contains(U("Fiste yapılan değişiklikler iptal edilecektir. Emin misiniz?")));
    EXPECT_EQ(h().state(), db::DataSetState::Browse);
    // ServisDurum tells the two cancels apart: 1 when a stored slip is shown again, 0 further down
    // when a cancelled new slip leaves nothing to show.
    EXPECT_EQ(ServisDurum, 1);
    EXPECT_EQ(l().recordCount(), 3);
    l().first();
    EXPECT_EQ(f(l(), "KPB_FIYAT").asFloat(), 100);
    EXPECT_EQ(srv->Seri_T.recordCount(), 2);
    EXPECT_EQ(yazilanlar(), once);
    // a new slip cancelled leaves an empty working set
    yeni(c, QStringLiteral("S-4"));
    satir(s1, 1, 1);
    h().cancel();
    EXPECT_EQ(ServisDurum, 0);
    EXPECT_EQ(l().recordCount(), 0);
    EXPECT_EQ(yazilanlar(), once);
}

TEST_F(ServisKayit, DeleteRemovesLinesRatesSerialsAndWritesOneLogRow) {
    const double k = ucSatirliFis(QStringLiteral("S-5"));
    // The second slip has the same number of lines, rates and serials. Its counts must survive the
    // delete, which shows that every child table is filtered by the slip's key.
    ucSatirliFis(QStringLiteral("S-6"));
    // The working set still holds S-6, the slip made last, so S-5 has to be loaded before it can
    // be removed.
    yukle(k);
    cevap = mrNo;
    EXPECT_THROW(h().remove(), db::SilentAbort);
    EXPECT_EQ(kalici("SERVIS"), 2);
    cevap = mrYes;
    h().remove();
    EXPECT_EQ(yazilanlar(), QStringLiteral("SERVIS=1 SERVISHR=3 SERVISKUR=1 SERINO_SERVIS=2 DELETE_LOG=1"));
    EXPECT_EQ(kalici("SERVIS", "FIS_NO = 'S-6'"), 1);
    EXPECT_EQ(satirlar("SELECT MODULU, KODU, USERNAME FROM DELETE_LOG"), QStringList{QStringLiteral("Servis,S-5,ali")});
    EXPECT_EQ(ServisDurum, 0);
    // The remembered key of the last saved slip is dropped too, since it would otherwise name a
    // row that is gone.
    EXPECT_EQ(srv->KaydedilenServisBlKodu, 0);
    EXPECT_FALSE(BelgeAktariliyor);
}

// ---- numbers

TEST_F(ServisKayit, NumbersAreDrawnPaddedAndGiveWayToTypedOnes) {
    // The number is built from the prefix and the drawn value filled up with zeros to five digits:
    // SV and 42 give SV00042.
    ayar("SRBASEK", QStringLiteral("SV"));
    ayar("SRBASSAYI", U("5 Basamağa tamamla"));
    ayar("SRSONEK", QString());
    const struct {
        const char* otomatik;
        const char* yazilan;  // null: left empty
        const char* baskasinda;  // a number another slip already carries, or null
        const char* beklenen;
    } durumlar[] = {
        {"1", nullptr, nullptr, "SV00042"},
        {"1", "EL-7", nullptr, "EL-7"},
        // a drawn number typed on another slip takes the next value
        {"1", nullptr, "SV00042", "SV00043"},
        {"0", "EL-8", nullptr, "EL-8"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.beklenen);
        calistir(QStringLiteral("DELETE FROM SERVIS"));
        // The sequence is set back for every case, so the first value drawn is 42 each time and
        // the cases do not depend on their order. When SV00042 is already taken the next draw
        // gives 43.
        calistir(QStringLiteral("ALTER SEQUENCE SERVISNO_GEN RESTART WITH 41"));
        // The other slip is put straight into the table, past the module. Its negative key keeps
        // clear of the keys given by a save, which are above zero.
        if (d.baskasinda)
            calistir(QStringLiteral("INSERT INTO SERVIS (BLSVKODU, FIS_NO, BLCRKODU) VALUES (-5, ?, ?)"),
                     {QString::fromLatin1(d.baskasinda), c});
        // With 1 a number is drawn only if the field was left empty; a typed number wins, as EL-7
        // shows. With 0 the typed number is the only source.
        ayar("SROTONO", QString::fromLatin1(d.otomatik));
        yeni(c, d.yazilan ? QString::fromLatin1(d.yazilan) : QString());
        satir(s1, 1, 1);
        ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
        EXPECT_EQ(f(h(), "FIS_NO").asString(), QString::fromLatin1(d.beklenen));
        EXPECT_EQ(kalici("SERVIS", QStringLiteral("FIS_NO = '%1'").arg(QString::fromLatin1(d.beklenen))), 1);
        EXPECT_EQ(kalici("SERINO_SERVIS"), 0);
    }
}

TEST_F(ServisKayit, RefusedSavesWriteNothingAndKeepTheSlip) {
    ucSatirliFis(QStringLiteral("S-7"));
    const QString once = yazilanlar();
    // One row per reason for refusal: a number in use, no number, no account. Each must stop the
    // save before anything is written, with its own message.
    const struct {
        const char* no;
        bool hesap;
        const char* mesaj;
    } durumlar[] = {
        {"S-7", true, "Bu Fiş Numarası daha önce kaydedilmiş!.."},
        {"", true, "Fiş Numarasını girmelisiniz..."},
        {"S-8", false, "Cari Kart Bilgilerini Girmelisiniz!"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        yeni(d.hesap ? c : 0, QString::fromLatin1(d.no));
        // Only the account key is cleared here, so it is this key that the save looks at for the
        // missing account.
        if (!d.hesap) f(h(), "BLCRKODU").clear();
        satir(s1, 1, 10);
        kur("EUR", 1, 1);
        mesajlar.clear();
        EXPECT_FALSE(kaydet());
        EXPECT_TRUE(mesajlar.contains(U(d.mesaj))) << mesajlar.join('|').toStdString();
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(f(h(), "FIS_NO").asString(), QString::fromLatin1(d.no));
        // A refused new slip must not keep a key. With one left behind, the header would look like
        // a stored slip although SERVIS has no such row.
        EXPECT_TRUE(f(h(), "BLSVKODU").isNull());
        EXPECT_EQ(l().recordCount(), 1);
        EXPECT_EQ(srv->SerKur_T.recordCount(), 1);
        EXPECT_EQ(yazilanlar(), once);
        EXPECT_FALSE(BelgeAktariliyor);
        // The refused slip is still open with its line and rate, so it is dropped before the next
        // case starts a new one.
        h().cancel();
    }
    // saved again under its own number: accepted
    yukle(sql(QStringLiteral("SELECT BLSVKODU FROM SERVIS")).toDouble());
    h().edit();
    f(h(), "NOT1").setValue(QStringLiteral("tekrar"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(kalici("SERVIS", "NOT1 = 'tekrar'"), 1);
}

// ---- lines and totals

TEST_F(ServisKayit, LinePricesFollowTheRateAndTheBasis) {
    ayar("DVZKUL", QStringLiteral("1"));
    // Two decimals for the foreign price: in the last case 10 / 3 is stored as 3.33.
    ayar("DVZHASSAS", QStringLiteral("2"));
    ayar("STOKFIYAT_HAS", 2);
    const struct {
        const char* kpbdvz;
        double satis, kpbFiyat, dvzFiyat;
        double beklenenKpb, beklenenDvz;
    } durumlar[] = {
        {"0", 30, 0, 10, 300, 10},   // basis "Döviz": 30 x 10
        {"1", 0, 100, 7, 100, 0},    // basis "KPB", no rate: no foreign price
        {"1", 30, 300, 0, 300, 10},  // basis "KPB": 300 / 30
        {"1", 3, 10, 0, 10, 3.33},   // rounded to the foreign decimals
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.beklenenKpb);
        yeni(c, QStringLiteral("D-1"));
        for (const char* n : {"CRDVZKUL", "DVZKUL"}) f(h(), n).setValue(QStringLiteral("1"));
        f(h(), "DVZBRM").setValue(QStringLiteral("USD"));
        f(h(), "KPBDVZ").setValue(QString::fromLatin1(d.kpbdvz));
        // The buying rate is 1 on purpose different from the selling rate, so a mix-up shows: 30 x
        // 10 must give 300, while the buying rate would give 10. The rate is entered before the
        // line so that it is there when the line is posted.
        kur("USD", 1, d.satis);
        l().append();
        f(l(), "CINSI").setValue(QStringLiteral("Parça"));
        f(l(), "MIKTARI").setValue(2.0);
        // Both prices are set, though only the one named by the basis counts. In the second case
        // the typed foreign price 7 must be overwritten with 0, because there is no rate to derive
        // it from.
        f(l(), "KPB_FIYAT").setValue(d.kpbFiyat);
        f(l(), "DVZ_FIYAT").setValue(d.dvzFiyat);
        f(l(), "DVZBRM").setValue(QStringLiteral("USD"));
        l().post();
        l().first();
        EXPECT_DOUBLE_EQ(f(l(), "KPB_FIYAT").asFloat(), d.beklenenKpb);
        EXPECT_DOUBLE_EQ(f(l(), "DVZ_FIYAT").asFloat(), d.beklenenDvz);
        // With quantity 2 the first case gives 2 x 300 = 600, and the header total must follow the
        // derived price, not the typed 0.
        EXPECT_DOUBLE_EQ(f(l(), "KPB_TOPTUTAR").asFloat(), 2 * d.beklenenKpb);
        EXPECT_DOUBLE_EQ(f(h(), "GEN_TOPLAM").asFloat(), 2 * d.beklenenKpb);
        h().cancel();
    }
}

TEST_F(ServisKayit, PartsAndLabourAreTotalledApart) {
    yeni(c, QStringLiteral("T-1"));
    satir(s1, 2, 100);
    satir(0, 1, 50, U("İşçilik"));
    EXPECT_DOUBLE_EQ(f(h(), "PARCA_TOPLAM").asFloat(), 200);
    EXPECT_DOUBLE_EQ(f(h(), "ISCILIK_TOPLAM").asFloat(), 50);
    EXPECT_DOUBLE_EQ(f(h(), "GEN_TOPLAM").asFloat(), 250);
    l().first();
    // the line's delete asks; No keeps it
    cevap = mrNo;
    mesajlar.clear();
    EXPECT_THROW(l().remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Servis Fiş Hareketi Silinsin mi?")});
    EXPECT_EQ(l().recordCount(), 2);
    cevap = mrYes;
    l().remove();
    // Deleting the parts line takes its 200 out of the header at once, without a save, and leaves
    // the 50 of the labour line as the total.
    EXPECT_DOUBLE_EQ(f(h(), "PARCA_TOPLAM").asFloat(), 0);
    EXPECT_DOUBLE_EQ(f(h(), "GEN_TOPLAM").asFloat(), 50);
}

TEST_F(ServisKayit, SerialRowsTakeTheWarrantyAndStopAtTheQuantity) {
    // The warranty is one year, six months and ten days from the arrival date. 31.08.2024 becomes
    // 31.08.2025, then 28.02.2026 because February has no 31st, then 10.03.2026. Letting the
    // missing days run over into March would end on the 13th.
    ayar("SERI_YIL", 1);
    ayar("SERI_AY", 6);
    ayar("SERI_GUN", 10);
    yeni(c, QStringLiteral("G-1"));
    f(h(), "GEL_TARIHI").setValue(QDate(2024, 8, 31));
    f(h(), "OZEL_KODU").setValue(QStringLiteral("OK"));
    satir(s1, 2, 10);
    satir(s2, 1, 10);
    l().first();
    // SeriHr_T is a set for one line only and is filled for the line under the cursor, so the
    // cursor is placed first. ServSeriAcik stays up during the appends and goes down before the
    // rows are read.
    srv->SeriHrDoldur();
    ServSeriAcik = true;
    for (const char* n : {"A1", "A2"}) {
        srv->SeriHr_T.append();
        f(srv->SeriHr_T, "SERINO").setValue(QString::fromLatin1(n));
        srv->SeriHr_T.post();
    }
    mesajlar.clear();
    // The line's quantity is 2, so the third row is refused already at append(), before a serial
    // number could be typed.
    EXPECT_THROW(srv->SeriHr_T.append(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")});
    ServSeriAcik = false;
    srv->SeriHr_T.first();
    EXPECT_EQ(f(srv->SeriHr_T, "GRN_TRH").asDate(), QDate(2026, 3, 10));
    EXPECT_EQ(f(srv->SeriHr_T, "TARIHI").asDate(), QDate(2024, 8, 31));
    // The slip is not saved and the line has no key yet, so the serial row is tied to it by its
    // link number, 1.
    EXPECT_EQ(f(srv->SeriHr_T, "BLSHKODU").asInteger(), 1);
    EXPECT_EQ(f(srv->SeriHr_T, "IS_TURU").asString(), QStringLiteral("0"));
    EXPECT_EQ(f(srv->SeriHr_T, "CARIKODU").asString(), QStringLiteral("C1"));
    EXPECT_EQ(f(srv->SeriHr_T, "OZEL_KODU").asString(), QStringLiteral("OK"));
    EXPECT_EQ(f(srv->SeriHr_T, "STOKKODU").asString(), QStringLiteral("S1"));
    // The rows are handed back to the slip before the cursor moves, because SeriHr_T is filled
    // anew for each line. They must reappear on the return to the first line.
    srv->SeriHrKaydet();
    // the second line shows none of the first line's serials
    l().next();
    EXPECT_EQ(srv->SeriHr_T.recordCount(), 0);
    l().first();
    EXPECT_EQ(srv->SeriHr_T.recordCount(), 2);
}

// ---- service kinds

TEST_F(ServisKayit, AYearWithoutAKindGetsGeneralNamedByTheEmptySetting) {
    // The starting point matters: there is no kind at all, and the setting names one that does not
    // exist. Together they lead to the creation of Genel.
    EXPECT_EQ(sayi("SERVISCAP"), 0);
    EXPECT_EQ(f(g->Ayar_Ds, "SR_SERVISADI").asString(), QStringLiteral("Bilgisayar"));
    mesajlar.clear();
    srv->ServisCheckBaslikAktar(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(kalici("SERVISCAP"), 1);
    EXPECT_TRUE(f(g->Ayar_Ds, "SR_SERVISADI").asString().isEmpty());
    ASSERT_TRUE(srv->ServisCap_Ds.active());
    EXPECT_EQ(f(srv->ServisCap_Ds, "SERVIS_TURU").asString(), QStringLiteral("Genel"));
    QStringList b;
    for (const char* n : {"BILGIS1", "BILGIS2", "BILGIS3", "BILGIS4"}) b << f(srv->ServisCap_Ds, n).asString();
    EXPECT_EQ(b, (QStringList{U("Ürün"), QStringLiteral("Marka"), QStringLiteral("Model"), QStringLiteral("Ana Seri No")}));
    // read before the settings row (as at the login): the stored setting is emptied
    calistir(QStringLiteral("DELETE FROM SERVISCAP"));
    calistir(QStringLiteral("UPDATE AYAR SET SR_SERVISADI = 'Bilgisayar'"));
    // With the settings dataset closed, the setting can only be emptied in the table itself, which
    // is why the stored value is read below.
    g->Ayar_Ds.close();
    srv->ServisCapYenile();
    EXPECT_EQ(kalici("SERVISCAP", "SERVIS_TURU = 'Genel'"), 1);
    EXPECT_TRUE(kaliciDeger("SELECT SR_SERVISADI FROM AYAR").isNull());
    g->Ayar_Ds.open();
    EXPECT_EQ(TD_Servis::KullanilanServisTuru(), QStringLiteral("Genel"));
    // a setting that names no kind warns and closes the captions
    ayar("SR_SERVISADI", QStringLiteral("Yok"));
    srv->ServisCheckBaslikAktar(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(mesajlar.join('|').contains(U("Ayarlar bölümünde belirtilen Servis bölümü bulunamıyor..")));
    EXPECT_FALSE(srv->ServisCap_Ds.active());
    EXPECT_EQ(kalici("SERVISCAP"), 1);
}

TEST_F(ServisKayit, DeletingTheNamedKindMovesTheSetting) {
    // This call creates Genel in the empty table, so there are three kinds once Beyaz and Klima
    // are added.
    srv->ServisCheckBaslikAktar(nullptr, nullptr, nullptr, nullptr);
    db::DataSet& k = srv->ServisCap_Ds;
    for (const char* ad : {"Beyaz", "Klima"}) {
        k.append();
        f(k, "SERVIS_TURU").setValue(QString::fromLatin1(ad));
        k.post();
    }
    // The rows build on each other. Deleting Beyaz must leave the setting on Klima; deleting Klima
    // then moves it to Genel, the one kind left, which the last part of the test needs.
    const struct {
        const char* ayarda;
        const char* silinen;
        const char* sonra;
    } durumlar[] = {{"Klima", "Beyaz", "Klima"}, {"Klima", "Klima", "Genel"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.silinen);
        ayar("SR_SERVISADI", QString::fromLatin1(d.ayarda));
        ASSERT_TRUE(k.locate(QStringLiteral("SERVIS_TURU"), QString::fromLatin1(d.silinen)));
        k.remove();
        EXPECT_EQ(f(g->Ayar_Ds, "SR_SERVISADI").asString(), QString::fromLatin1(d.sonra));
        // The stored setting is compared besides the open dataset, since a change held only in
        // memory would leave the table naming a deleted kind.
        EXPECT_EQ(kaliciDeger("SELECT SR_SERVISADI FROM AYAR").toString(), QString::fromLatin1(d.sonra));
    }
    // the last kind stays
    ASSERT_EQ(k.recordCount(), 1);
    mesajlar.clear();
    EXPECT_THROW(k.remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("En az bir Servis Bölümü kaydı olmalıdır...")});
    EXPECT_EQ(kalici("SERVISCAP"), 1);
}

// ---- the account transfer

TEST_F(ServisKayit, AccountServiceInfoIsCopiedBySetting) {
    // 1 copies without a question, 2 asks and follows the answer, 3 does not copy. The unknown
    // value 9 behaves like 3: no question and no copy.
    const struct {
        const char* soru;
        int cevap;
        bool soruldu, aktarildi;
    } durumlar[] = {
        {"1", mrYes, false, true}, {"2", mrYes, true, true}, {"2", mrNo, true, false},
        {"3", mrYes, false, false}, {"9", mrYes, false, false},
    };
    // The transfer is given no account; it reads the one open in Cari_Ds, so that dataset has to
    // stand on the right row first.
    cari->Cari_Ds.close();
    cari->Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=%1").arg(c));
    cari->Cari_Ds.open();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.soru) + (d.cevap == mrYes ? " yes" : " no"));
        ayar("SERVIS_CRSORU", QString::fromLatin1(d.soru));
        yeni(c);
        // The code is emptied so that finding C1 again proves the transfer wrote it. Code, name
        // and basis are filled in every case; only the service information depends on the setting.
        f(h(), "CARIKODU").clear();
        mesajlar.clear();
        cevap = d.cevap;
        srv->CariBilgiServisAktar();
        // The answer goes back to Yes so that a question asked by the cancel below is not met with
        // No, which would throw.
        cevap = mrYes;
        EXPECT_EQ(mesajlar.contains(U("Cari Servis bilgileri aktarılsın mı?")), d.soruldu);
        EXPECT_EQ(f(h(), "BILGIS1").asString(), d.aktarildi ? U("Buzdolabı") : QString());
        EXPECT_EQ(f(h(), "CARIKODU").asString(), QStringLiteral("C1"));
        EXPECT_EQ(f(h(), "ADISOYADI").asString(), QStringLiteral("Ali Veli"));
        EXPECT_EQ(f(h(), "KPBDVZ").asString(), QStringLiteral("1"));
        h().cancel();
    }
}

// ---- the copies of a conversion

TEST_F(ServisKayit, ConversionCopiesCarryLinesRatesAndRelinkedSerials) {
    // The dispatch note module has to be alive before the copies are made:
    // IrsaliyeKopyasiHazirla() gets no argument and fills the sets of this object.
    TD_Irsaliye irs;
    yeni(c, QStringLiteral("K-1"));
    // This value has to come out again as KopyaPazarlamaciKodu after the copy.
    f(h(), "PERSONEL2K").setValue(77.0);
    satir(s1, 2, 10);
    l().first();
    seriler({QStringLiteral("A1"), QStringLiteral("A2")});
    l().last();
    satir(0, 1, 5, U("İşçilik"));
    satir(s2, 2, 10);
    l().last();
    seriler({QStringLiteral("C1"), QStringLiteral("C2")});
    kur("USD", 30, 32);
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    // the second line goes: link numbers 1 and 3 stay, the note numbers its lines 1 and 2
    l().first();
    l().next();
    l().remove();
    ASSERT_TRUE(kaydet()) << mesajlar.join('|').toStdString();

    const QString not1 = srv->FaturaKopyasiHazirla();
    EXPECT_EQ(not1, U("Servis Fiş No : K-1; Geliş Tarihi : 16.12.2026"));
    EXPECT_EQ(srv->CopySrv_T.recordCount(), 1);
    EXPECT_EQ(f(srv->CopySrv_T, "KPBDVZ_ST").asString(), QStringLiteral("1"));
    EXPECT_EQ(f(srv->CopySrv_T, "CARIKODU").asString(), QStringLiteral("C1"));
    QStringList hr;
    for (srv->CopySrvHr_T.first(); !srv->CopySrvHr_T.eof(); srv->CopySrvHr_T.next())
        hr << f(srv->CopySrvHr_T, "STOKKODU").asString() + QLatin1Char(':') + f(srv->CopySrvHr_T, "BLSNKODU").asString();
    // The invoice copy keeps the slip's own link numbers with the gap, 1 and 3, and its serials
    // point to the same numbers.
    EXPECT_EQ(hr, (QStringList{QStringLiteral("S1:1"), QStringLiteral("S2:3")}));
    EXPECT_EQ(srv->CopyKur_T.recordCount(), 1);
    QStringList sr;
    for (srv->CopySeri_T.first(); !srv->CopySeri_T.eof(); srv->CopySeri_T.next())
        sr << f(srv->CopySeri_T, "SERINO").asString() + QLatin1Char(':') + f(srv->CopySeri_T, "BLSHKODU").asString();
    sr.sort();
    EXPECT_EQ(sr, (QStringList{QStringLiteral("A1:1"), QStringLiteral("A2:1"), QStringLiteral("C1:3"), QStringLiteral("C2:3")}));
    EXPECT_EQ(KopyaCariKodu, QStringLiteral("C1"));
    EXPECT_EQ(KopyaPazarlamaciKodu, 77);
    EXPECT_TRUE(KopyaFisVar);
    EXPECT_EQ(KopyaKaynak, QStringLiteral("SERVIS"));

    // The flag is lowered by hand because the first copy has already raised it; the second copy
    // must raise it itself.
    KopyaFisVar = false;
    srv->IrsaliyeKopyasiHazirla();
    EXPECT_EQ(f(irs.CIrs_T, "CARIKODU").asString(), QStringLiteral("C1"));
    QStringList ihr, iseri;
    for (irs.CIrsHr_T.first(); !irs.CIrsHr_T.eof(); irs.CIrsHr_T.next())
        ihr << f(irs.CIrsHr_T, "STOKKODU").asString() + QLatin1Char(':') + f(irs.CIrsHr_T, "BLSSNKODU").asString();
    for (irs.CIrsSeri_T.first(); !irs.CIrsSeri_T.eof(); irs.CIrsSeri_T.next())
        iseri << f(irs.CIrsSeri_T, "SERINO").asString() + QLatin1Char(':') + f(irs.CIrsSeri_T, "BLSSNKODU").asString();
    iseri.sort();
    EXPECT_EQ(ihr, (QStringList{QStringLiteral("S1:1"), QStringLiteral("S2:2")}));
    EXPECT_EQ(iseri, (QStringList{QStringLiteral("A1:1"), QStringLiteral("A2:1"), QStringLiteral("C1:2"), QStringLiteral("C2:2")}));
    EXPECT_EQ(irs.CIrsKur_T.recordCount(), 1);
    EXPECT_TRUE(KopyaFisVar);
}

// ---- the slip reader of the dispatch note

TEST_F(ServisKayit, SlipReaderListsByFilterAndMarks) {
    const TServisFisArayuzu* a = ServisFisArayuzu();
    ASSERT_NE(a, nullptr);
    const double k1 = ucSatirliFis(QStringLiteral("R-1"));
    const double k2 = ucSatirliFis(QStringLiteral("R-2"));
    // R-2 gets another state and an earlier date, while R-1 keeps the defaults. This one
    // difference lets the state and the date filter each pick a single slip.
    calistir(QStringLiteral("UPDATE SERVIS SET FIS_DURUM = 'Muhasebelendi', GEL_TARIHI = '2026-12-01' WHERE BLSVKODU = ?"),
             {k2});
    // An empty date and an amount of 0 mean no limit. The account code matches in either case,
    // 10.12 as first date drops R-2 of 01.12, and an upper amount of 100 drops both slips. The
    // code with a quote is compared as plain text and finds no account.
    const struct {
        const char* cari;
        TServisFiltresi::Durum durum;
        QDate t1;
        double tutar2;
        const char* beklenen;
    } durumlar[] = {
        {"c1", TServisFiltresi::Muhasebelenmeyenler, {}, 0, "R-1"},
        {"C1", TServisFiltresi::Muhasebelenenler, {}, 0, "R-2"},
        {"C1", TServisFiltresi::Tumu, {}, 0, "R-2,R-1"},
        {"C1", TServisFiltresi::Tumu, QDate(2026, 12, 10), 0, "R-1"},
        {"C1", TServisFiltresi::Tumu, {}, 100, ""},
        {"X' OR 1=1 --", TServisFiltresi::Tumu, {}, 0, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.beklenen);
        // This local f hides the field helper f() inside the loop, which is why the list below is
        // read through fieldByName().
        TServisFiltresi f;
        f.CariKodu = QString::fromLatin1(d.cari);
        f.Durumu = d.durum;
        f.Tarih1 = d.t1;
        f.Tutar2 = d.tutar2;
        a->Listele(f);
        QStringList n;
        db::DataSet& li = a->Liste();
        for (li.first(); !li.eof(); li.next()) n << li.fieldByName(QStringLiteral("FIS_NO")).asString();
        EXPECT_EQ(n.join(','), QString::fromLatin1(d.beklenen));
    }
    EXPECT_EQ(a->Satirlar(k1)->recordCount(), 3);
    EXPECT_EQ(a->Kurlar(k1)->recordCount(), 1);
    EXPECT_EQ(a->Seriler(k1, 1)->recordCount(), 2);
    EXPECT_EQ(a->Seriler(k1, 2)->recordCount(), 0);
    a->Isaretle({k1});
    // The mark is committed here by the caller, after Isaretle(). The count of 2 is R-1 marked now
    // and R-2 marked by hand above.
    g->Lumora_DB.Transaction().commitRetaining();
    EXPECT_EQ(kalici("SERVIS", "FIS_DURUM = 'Muhasebelendi'"), 2);
    // The reader lives no longer than the service module. Once that is gone the lookup gives null,
    // and the pointer taken at the start must not be used again.
    srv.reset();
    EXPECT_EQ(ServisFisArayuzu(), nullptr);
}

// ---- one transaction under failures

class ServisHata : public ServisTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ServisHata, AFailureAtAnyTableLeavesNoRowAndOneRetrySavesOnce) {
    const QString tablo = QString::fromLatin1(GetParam());
    enjekteHazirla({tablo});
    // The second round edits the slip saved by the first, without loading it again, so the order
    // is fixed and the working set must be fit for use right after a save.
    for (int duzenleme = 0; duzenleme < 2; ++duzenleme) {
        SCOPED_TRACE(duzenleme ? "edited" : "new");
        if (duzenleme) {
            h().edit();
            l().first();
            l().next();
            l().remove();
            // The second line, 1 x 30, has gone and 4 x 7 = 28 comes in, so the total moves from
            // 200 + 30 + 50 = 280 to 278 while the number of lines stays 3.
            satir(s2, 4, 7);
            kur("EUR", 33, 34);
        } else {
            yeni(c, QStringLiteral("H-1"));
            satir(s1, 2, 100);
            l().first();
            seriler({QStringLiteral("A1"), QStringLiteral("A2")});
            satir(s2, 1, 30);
            satir(0, 1, 50, U("İşçilik"));
            kur("USD", 30, 32);
        }
        // the delete log is written by deletes only
        if (tablo != QLatin1String("DELETE_LOG")) {
            const QString once = yazilanlar();
            const int satirSayisi = l().recordCount(), kurSayisi = srv->SerKur_T.recordCount();
            // The key is taken before the failing save: null for the new slip, the stored key for
            // the edited one. Afterwards it must be the same, or the retry would take a new slip
            // for a stored one.
            const QVariant anahtar = f(h(), "BLSVKODU").value();
            enjekte(tablo, true);
            EXPECT_ANY_THROW(kaydet());
            EXPECT_EQ(yazilanlar(), once);
            EXPECT_EQ(h().state(), duzenleme ? db::DataSetState::Edit : db::DataSetState::Insert);
            EXPECT_EQ(f(h(), "FIS_NO").asString(), QStringLiteral("H-1"));
            EXPECT_EQ(f(h(), "BLSVKODU").value(), anahtar);
            EXPECT_EQ(l().recordCount(), satirSayisi);
            EXPECT_EQ(srv->SerKur_T.recordCount(), kurSayisi);
            EXPECT_EQ(srv->Seri_T.recordCount(), 2);
            EXPECT_FALSE(BelgeAktariliyor);
            enjekte(tablo, false);
        }
        // The retry runs on the slip as the failure left it, with nothing typed again. Exactly one
        // header and three lines show that the first attempt left no rows behind to be doubled.
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("SERVIS"), 1);
        EXPECT_EQ(kalici("SERVISHR"), 3);
        EXPECT_EQ(kalici("SERVISKUR"), duzenleme ? 2 : 1);
        EXPECT_EQ(kalici("SERINO_SERVIS"), 2);
        EXPECT_EQ(kaliciDeger("SELECT GEN_TOPLAM FROM SERVIS").toDouble(), duzenleme ? 278 : 280);
    }
    // a delete failing half-way removes nothing, and the card keeps the slip
    const QString once = yazilanlar();
    // A delete touches all five tables, the log included, so this part fails for every parameter,
    // also for DELETE_LOG, which the saves above passed by.
    enjekte(tablo, true);
    EXPECT_ANY_THROW(h().remove());
    EXPECT_EQ(yazilanlar(), once);
    EXPECT_FALSE(BelgeAktariliyor);
    EXPECT_EQ(l().recordCount(), 3);
    EXPECT_EQ(srv->Seri_T.recordCount(), 2);
    enjekte(tablo, false);
    h().remove();
    // The log holds a single row: the one from the failed delete was rolled back together with the
    // rest.
    EXPECT_EQ(yazilanlar(), QStringLiteral("SERVIS=0 SERVISHR=0 SERVISKUR=0 SERINO_SERVIS=0 DELETE_LOG=1"));
}

// The table name becomes the end of each test's name, so a failure names its table. Such names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tablolar, ServisHata,
                         ::testing::Values("SERVIS", "SERVISHR", "SERVISKUR", "SERINO_SERVIS", "DELETE_LOG"),
                         [](const auto& i) { return std::string(i.param); });

} // namespace
