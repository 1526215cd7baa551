// The 350-line save of each document kind, as the save benchmarks make it,
// writes exactly the rows stored in the kind's dump: every table the save
// changed, every row and value.
#include "accounts/D_CariU.h"
#include "platform/Clock.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/KayitOrnegi.h"

#include <QFile>
#include <QTextStream>
#include <memory>

namespace {

using kayitornegi::Tur;

// One document kind with its short name, which serves both as the dump's file name and as the
// ending of the test's name.
struct Durum {
    Tur tur;
    const char* ad;
};

class KayitDokumu : public testdb::GenelDbTest,
                    protected testdb::FinansModulleri,
                    public ::testing::WithParamInterface<Durum> {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        // User name and clock are fixed so that values taken from them are the same on each run;
        // the dumps are compared as text and would otherwise differ.
        AktifKullanici = QStringLiteral("bench");
        platform::setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        // The cards are written before the test takes its first picture of the tables, so they do
        // not count as rows of the save.
        kayitornegi::kartlariYaz(g->Lumora_DB);
        kayitornegi::ayarla(*g, GetParam().tur);
    }
    void TearDown() override {
        // Only the module of the tested kind was created; resetting the other pointers does
        // nothing. The documents go before the stock module and the shared ones.
        irs.reset();
        fat.reset();
        sip.reset();
        tek.reset();
        stok.reset();
        modulleriBirak();
        IrsGelenGiden = SipGelenGiden = AlinanTeklif = AlisTarafi = false;
        FatDurum = 0;
        platform::setClock({});
        GenelDbTest::TearDown();
    }
    // The document made and saved as the benchmark saves it.
    void kaydet() {
        const QString no = QStringLiteral("B1");
        // The sample call fills the document and the post on its header set saves it. Nothing is
        // caught here, so a refused save ends the test with its exception.
        switch (GetParam().tur) {
        case Tur::Irsaliye:
            irs = std::make_unique<TD_Irsaliye>();
            kayitornegi::irsaliye(*irs, no);
            irs->Irsaliye_Ds.post();
            break;
        case Tur::Fatura:
            fat = std::make_unique<TD_Fatura>();
            kayitornegi::fatura(*fat, no);
            fat->Fatura_Ds.post();
            break;
        case Tur::Siparis:
            sip = std::make_unique<TD_Siparis>();
            kayitornegi::siparis(*sip, no);
            sip->Siparis_Ds.post();
            break;
        case Tur::Teklif:
            tek = std::make_unique<TD_Teklif>();
            kayitornegi::teklif(*tek, no);
            tek->Teklif_Ds.post();
            break;
        }
    }

    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Fatura> fat;
    std::unique_ptr<TD_Siparis> sip;
    std::unique_ptr<TD_Teklif> tek;
};

// Dumps the tables before and after the save, keeps what changed, and compares it line by line
// with the stored text of the kind.
TEST_P(KayitDokumu, TheSaveStoresTheRowsOfItsDump) {
    const QStringList once = kayitornegi::tablolariDok(g->Lumora_DB);
    kaydet();
    const QStringList yazilan = kayitornegi::degisenTablolar(once, kayitornegi::tablolariDok(g->Lumora_DB));
    // Each document has kSatir lines, so a full save must give more dump lines than that. This
    // stands before the write branch and keeps the dump of a failed save from being stored as the
    // expected one.
    ASSERT_GT(yazilan.size(), kayitornegi::kSatir) << mesajlar.join('\n').toStdString();

    const QString yol = QStringLiteral(KAYIT_DOKUMLERI "/%1.txt").arg(QLatin1String(GetParam().ad));
    // It is enough that the variable exists, whatever its value. The run then replaces the dump
    // and ends as skipped, so a run that compared nothing is not counted as passed.
    if (qEnvironmentVariableIsSet("KAYIT_DOKUMU_YAZ")) {
        QFile out(yol);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((yazilan.join('\n') + '\n').toUtf8());
        GTEST_SKIP() << "written " << yol.toStdString();
    }
    QFile in(yol);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << yol.toStdString();
    // Skipping empty parts drops the piece after the final line break that the write branch adds.
    const QStringList beklenen = QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts);
    // Runs to the end of the shorter list and stops at the first difference, so the message names
    // that line, counted from 1. Missing or extra rows at the end are caught by the size check
    // below.
    for (qsizetype i = 0; i < std::min(beklenen.size(), yazilan.size()); ++i)
        ASSERT_EQ(yazilan[i].toStdString(), beklenen[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(yazilan.size(), beklenen.size());
}

INSTANTIATE_TEST_SUITE_P(Turler, KayitDokumu,
                         ::testing::Values(Durum{Tur::Irsaliye, "irsaliye"}, Durum{Tur::Fatura, "fatura"},
                                           Durum{Tur::Siparis, "siparis"}, Durum{Tur::Teklif, "teklif"}),
                         [](const auto& i) { return std::string(i.param.ad); });

} // namespace
