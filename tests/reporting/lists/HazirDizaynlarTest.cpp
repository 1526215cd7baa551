// The shipped layouts: every row of the table writes a file that reads back
// and names only table captions of the printer and fields of their lists.
#include "reporting/engine/AlanSozlugu.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The match is exact, letter case included: the table's caption bytes are decoded from UTF-8
// first, so Turkish letters compare as characters. A caption found here is one the printer can
// look up, whatever dataset stands behind it.
bool yaziciBasligi(const QString& b) {
    for (const TOzelRaporTablo& t : OzelRaporTablolari())
        if (QString::fromUtf8(t.Baslik) == b) return true;
    return false;
}

// The caption picks a field list, and each raw entry of that list is reduced by GirisAlani before
// the comparison, because an entry carries more than the bare field name. An unknown caption gives
// false, the same as an unknown field.
bool listede(const QString& tablo, const QString& alan) {
    const dizayn::AlanListesi* l = dizayn::AlanListesiBul(tablo);
    if (!l) return false;
    for (const QString& g : l->Alanlar)
        if (dizayn::GirisAlani(g) == alan) return true;
    return false;
}

TEST(HazirDizaynlar, EveryRowWritesAFileNamingOnlyKnownCaptionsAndFields) {
    // HazirDizaynlar() gives access to the shared table itself, so a row appended here is seen by
    // HazirDizaynlariYaz. The extra row shows that a table entry alone is enough to get a file.
    HazirDizaynlar() << HazirDizayn{QStringLiteral("Raporlar"), QStringLiteral("dDeneme.lrd"),
                                    QStringLiteral("Cari"), {0, 0, 0, 50, 0, 0, 0}, {}, false,
                                    {HazirOge{5, QStringLiteral("Cari"), QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")}}, {}};
    // Counted after the append, so the expected number includes the added row.
    const qsizetype rows = HazirDizaynlar().size();
    QTemporaryDir dir;
    const QStringList yazilan = HazirDizaynlariYaz(dir.path());
    // The row is taken out before the first assertion, so a failing ASSERT cannot leave it in the
    // shared table for later tests.
    HazirDizaynlar().removeLast();
    ASSERT_EQ(yazilan.size(), rows) << "every row writes its file";
    // Names are compared with their folder and their letter case. dMakbuz.lrd, for example, is
    // expected under both Raporlar and DefDizayn, and one does not stand for the other.
    for (const char* ad : {"Raporlar/dFatura.lrd", "Raporlar/dIrsaliye.lrd", "Raporlar/dTeklif.lrd",
                           "Raporlar/dSiparis.lrd", "Raporlar/dMakbuz.lrd", "DefDizayn/dMakbuz.lrd", "Raporlar/dNakliye.lrd", "Raporlar/dNakliyeListe.lrd", "DefDizayn/dNakliyeListe.lrd",
                           "DefDizayn/dFatura.lrd", "Raporlar/dDeneme.lrd", "DefDizayn/DCeksen.lrb",
                           "DefDizayn/dCeksenListe.lrd", "Raporlar/dCekCiro.lrd", "Raporlar/dCekTakas.lrd",
                           "DefDizayn/dCekCiro.lrd", "DefDizayn/dCekTakas.lrd", "DefDizayn/DCariHrAnalz.lrb",
                           "DefDizayn/dCariHrAnalz.lrd", "DefDizayn/DStHrAnalz.lrb", "DefDizayn/dStHrAnalz.lrd", "DefDizayn/GunSonu.lrd",
                           "DefDizayn/GenelBakiyeler.lrd",
                           "DefDizayn/DBanka.lrb", "DefDizayn/dBankaListe.lrd", "DefDizayn/dCekBordro.lrd",
                           "DefDizayn/DCariHr.lrb", "DefDizayn/dCariHr.lrd", "DefDizayn/DCrOzelHr.lrb", "DefDizayn/dCrOzelHr.lrd",
                           "Raporlar/dCariHrAyr.lrd", "DefDizayn/CariKartlar.lrd",
                           "DefDizayn/DepoEnvanteri.lrb", "DefDizayn/DStHar.lrb", "DefDizayn/DStHar2.lrb",
                           "DefDizayn/DStDnmRap.lrb", "DefDizayn/dDepoHrk.lrd", "DefDizayn/DFiyatListesi.lrd", "DefDizayn/dStokAra.lrd", "DefDizayn/DEnvanter.lrb",
                           "DefDizayn/DEnvanter2.lrb", "DefDizayn/DStGC.lrb", "DefDizayn/DStokKz.lrb",
                           "DefDizayn/CariYaslandirma.lrd", "DefDizayn/DBakiye.lrb", "DefDizayn/CariBakiyeHrk.lrb",
                           "DefDizayn/DCariIsTuru.lrb", "DefDizayn/DCariDnmBky.lrb", "DefDizayn/FaturaHrRaporu.lrb",
                           "DefDizayn/IrsaliyeHrRaporu.lrb", "DefDizayn/FaturaStokBazli1.lrd",
                           "DefDizayn/DFaturaKarZarar.lrb", "DefDizayn/DFaturaKarZararHrk.lrb",
                           "DefDizayn/DFaturaKarZararCari.lrb", "DefDizayn/DTeklif.lrb", "DefDizayn/DSiparis.lrb",
                           "DefDizayn/DSiparisTes.lrb", "DefDizayn/DSiparisTesHr.lrb",
                           "DefDizayn/DKasaRap.lrb",
                           "DefDizayn/dKasaRap.lrd", "DefDizayn/DKasaAnalz.lrb", "DefDizayn/dKasaAnalz.lrd",
                           "DefDizayn/DBankaBky.lrb", "DefDizayn/dBankaBky.lrd",
                           "DefDizayn/Dvalor.lrd", "DefDizayn/ValorCEKSENET.lrd", "DefDizayn/DKurara.lrb",
                           "DefDizayn/dKurara.lrd",
                           "DefDizayn/DTeminatCekSen.lrb", "DefDizayn/dTeminatCekSen.lrd", "DefDizayn/SeriNo.lrd",
                           "Raporlar/SeriNo.lrd", "Raporlar/dGaranti.lrd"})
        EXPECT_TRUE(yazilan.contains(dir.filePath(ad))) << ad;
    // a merged file names its parts, each written beside it
    const QStringList parcalar = dizayn::BirlesikDosyaOku(dir.filePath(QStringLiteral("DefDizayn/DCeksen.lrb")));
    // Stops here on an empty list, since first() needs at least one element.
    ASSERT_FALSE(parcalar.isEmpty());
    EXPECT_EQ(parcalar.first(), QStringLiteral("dCeksenListe.lrd"));
    for (const QString& f : yazilan) {
        // A .lrb file holds a list of part names and no design records, so the record checks below
        // do not apply to it.
        if (f.endsWith(QLatin1String(".lrb"))) continue;
        const QList<dizayn::TRaporKaydi> k = dizayn::RaporDosyasiOku(f);
        // A design is one page record, seven band records and then the items, so nine records mean
        // at least one item. The ASSERT also covers the fixed indexes used below.
        ASSERT_GE(k.size(), 9) << f.toStdString();
        EXPECT_TRUE(yaziciBasligi(k[0].InfoGroup)) << f.toStdString();
        // The sub-detail band names a table of its own. Its record sits one place after its band
        // number because record 0 is the page.
        if (k[0].Bantlar[dizayn::AltDetay]) {
            EXPECT_TRUE(yaziciBasligi(k[1 + dizayn::AltDetay].InfoGroup));
        }
        // Items start at index 8, after the page and the seven bands. Tag 2 marks a field item;
        // other tags have no field to look up.
        for (qsizetype i = 8; i < k.size(); ++i) {
            if (k[i].Tag != 2) continue;
            const QString alan = dizayn::AlanBul(k[i].Info);
            EXPECT_TRUE(yaziciBasligi(k[i].InfoGroup)) << f.toStdString() << " " << k[i].InfoGroup.toStdString();
            EXPECT_TRUE(listede(k[i].InfoGroup, alan))
                << f.toStdString() << " " << k[i].InfoGroup.toStdString() << " " << alan.toStdString();
        }
    }
}

// Walks the whole vocabulary and pins its size, so adding or removing a list, entry or caption
// means changing the numbers here. There are seven more captions than lists (128 against 121), as
// a list may answer to several captions.
TEST(HazirDizaynlar, TheVocabularyOffersEveryDesignerCaption) {
    int listeler = 0, girisler = 0, basliklar = 0;
    for (const dizayn::AlanListesi& l : dizayn::RaporAlanListeleri()) {
        ++listeler;
        girisler += int(l.Alanlar.size());
        basliklar += int(l.Basliklar.size());
        for (const QString& b : l.Basliklar) EXPECT_TRUE(yaziciBasligi(b)) << b.toStdString();
    }
    EXPECT_EQ(listeler, 121);
    EXPECT_EQ(girisler, 2274);
    EXPECT_EQ(basliklar, 128);
    // Compares pointers: both captions must lead to the same list object, not to two lists with
    // equal content.
    EXPECT_EQ(dizayn::AlanListesiBul(QStringLiteral("Çek Senet Takas")), dizayn::AlanListesiBul(QStringLiteral("Çek Senet")));
    // A comma does not separate the field from its title, so this entry comes back whole.
    EXPECT_EQ(dizayn::GirisAlani(QStringLiteral("CIRO4,Ciro4")), QStringLiteral("CIRO4,Ciro4"));
}

} // namespace
