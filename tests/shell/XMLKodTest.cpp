// The code lists: the loader over small files of our own, the picker by keys
// and the country-code button of the country card.
#include "tests/shell/DovizFixture.h"

#include "platform/ProgramFolder.h"
#include "platform/db/Error.h"
#include "platform/db/MemDataSet.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "shell/generaldata/XMLKodListesi.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class XMLKodTest : public dovizfx::GenelTest {
protected:
    // The file is closed when f goes out of scope, so its content is on disk before the caller
    // loads it. EXPECT is used because ASSERT needs a function that returns void.
    QString yaz(const QString& ad, const char* icerik) {
        const QString yol = dir.path() + QLatin1Char('/') + ad;
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol;
    }
    // The shared data folder's code-list file.
    void ortakListe(const char* icerik) {
        // The folder name is appended without a separator, so programFolder() has to end in one.
        // Opening for writing empties the file, so a second call replaces the list.
        const QString d = platform::programFolder() + QStringLiteral("CommonData");
        QDir().mkpath(d);
        QFile f(d + QStringLiteral("/INT_UNIT_CODE.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    // Gives each field as "name/size" in table order, so one comparison checks names, sizes and
    // order.
    QStringList alanlar(db::DataSet& t) {
        QStringList r;
        for (int i = 0; i < t.fieldCount(); ++i) r << QStringLiteral("%1/%2").arg(t.field(i).name()).arg(t.field(i).size());
        return r;
    }
    // The document and the table are reused by successive loads in a test, which shows whether a
    // load clears what the last one left.
    QDomDocument belge;
    db::MemDataSet tablo;
};

// Field c first appears in the third code, after a row has already been read without it, and the
// second code has only empty values.
const char* const kListe = R"(<?xml version="1.0" encoding="UTF-8"?>
<kok><kodlar>
 <liste>
  <kod><a>1</a><b>xy</b></kod>
  <kod><a></a><b></b></kod>
  <kod><a>22</a><c>yeni</c></kod>
 </liste>
</kodlar></kok>)";

TEST_F(XMLKodTest, ALaterFieldIsAddedAtTheEndAndAnAllEmptyCodeGivesNoRow) {
    const QString yol = yaz(QStringLiteral("liste.xml"), kListe);
    // The result joins file name, parent and list with underscores; an empty result means the list
    // was not found.
    EXPECT_EQ(XMLKodListesiYukle(genel, belge, yol, QStringLiteral("liste"), QStringLiteral("kodlar"), tablo),
              QStringLiteral("liste.xml_kodlar_liste"));
    ASSERT_TRUE(tablo.active());
    // The size is that of the longest value: "22" gives a/2, "xy" gives b/2 and "yeni" gives c/4.
    EXPECT_EQ(alanlar(tablo), (QStringList{"a/2", "b/2", "c/4"}));
    ASSERT_EQ(tablo.recordCount(), 2);
    tablo.first();
    EXPECT_EQ(tablo.fieldByName(QStringLiteral("b")).asString(), QStringLiteral("xy"));
    // The first code has no c element, and the field added later reads as empty there.
    EXPECT_EQ(tablo.fieldByName(QStringLiteral("c")).asString(), QString());
    tablo.next();
    EXPECT_EQ(tablo.fieldByName(QStringLiteral("a")).asString(), QStringLiteral("22"));
    EXPECT_EQ(tablo.fieldByName(QStringLiteral("b")).asString(), QString());
    // a document element named "kodlar" serves as the parent itself
    const QString kok = yaz(QStringLiteral("kok.xml"), "<kodlar><liste><k><a>5</a></k></liste></kodlar>");
    EXPECT_FALSE(XMLKodListesiYukle(genel, belge, kok, QStringLiteral("liste"), QStringLiteral("kodlar"), tablo).isEmpty());
    // One row, not three: the second load replaces the two rows of the first.
    EXPECT_EQ(tablo.recordCount(), 1);
}

TEST_F(XMLKodTest, AMissingListOrParentLeavesTheTableClosedAndAMissingFileIsAnError) {
    const QString yol = yaz(QStringLiteral("liste.xml"), kListe);
    // First a list that is absent under the right parent, then an existing list asked for under a
    // parent that is absent.
    for (auto [liste, ust] : {std::pair{"yok", "kodlar"}, std::pair{"liste", "baska"}}) {
        // A good load opens the table in each round, so the checks below prove that the failed
        // load closed it and removed its fields.
        ASSERT_FALSE(XMLKodListesiYukle(genel, belge, yol, QStringLiteral("liste"), QStringLiteral("kodlar"), tablo).isEmpty());
        EXPECT_TRUE(XMLKodListesiYukle(genel, belge, yol, QString::fromLatin1(liste), QString::fromLatin1(ust), tablo)
                        .isEmpty())
            << liste << " " << ust;
        EXPECT_FALSE(tablo.active());
        EXPECT_EQ(tablo.fieldCount(), 0);
    }
    // A file that is not there throws, unlike a missing list, and the message ends with the quoted
    // path.
    try {
        XMLKodListesiYukle(genel, belge, dir.path() + QStringLiteral("/YOK.XML"), QStringLiteral("liste"),
                           QStringLiteral("kodlar"), tablo);
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(U("Gerekli XML dosyası bulunamadı.\r\nRequired XML file not found.\r\n\"")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("/YOK.XML\"")));
    }
}

TEST_F(XMLKodTest, ThePickerStandsOnTheCurrentCodeSearchesInTurkishCapitalsAndEnterChooses) {
    ortakListe(R"(<k><kodlar><ulkeler>
      <u><ulkekodu>TR</ulkekodu><ad>İzmir</ad></u>
      <u><ulkekodu>AN</ulkekodu><ad>Ankara</ad></u>
      <u><ulkekodu>IL</ulkekodu><ad>Ilgaz</ad></u>
    </ulkeler></kodlar></k>)");
    const QString yol = platform::programFolder() + QStringLiteral("CommonData/INT_UNIT_CODE.XML");
    // Record numbers start at 1: AN is the second entry, while the unknown XX leaves the picker on
    // the first.
    for (auto [secili, satir] : {std::pair{"AN", 2}, std::pair{"XX", 1}}) {
        TK_XMLKodSecF f;
        f.DurumAyarla(yol, QStringLiteral("kodlar"), QStringLiteral("ulkeler"), QString::fromLatin1(secili));
        EXPECT_EQ(f.XMLMem_T.recNo(), satir) << secili;
    }
    // "i" finds the dotted capital, not the dotless one
    QString secilen;
    // Queued before XMLKodSec, whose own event loop runs it once the picker is open.
    QTimer::singleShot(0, [] {
        auto* f = testmodal::active<TK_XMLKodSecF>();
        if (!f) return;
        QApplication::setActiveWindow(f);
        QTest::keyClicks(f->EditARAMA, QStringLiteral("i"));
        // Plain capitals would turn "i" into "I" and also leave one row, Ilgaz, so the check of
        // the chosen name below is what tells the two apart.
        EXPECT_EQ(f->XMLMem_T.recordCount(), 1);
        QTest::keyClick(f->EditARAMA, Qt::Key_Return);
    });
    // Only the file name is passed and the shared folder is found by the call. The callback gets
    // the data set standing on the chosen row.
    EXPECT_TRUE(XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("ulkeler"), {},
                          [&](db::DataSet& x) { secilen = x.fieldByName(QStringLiteral("ad")).asString(); }));
    EXPECT_EQ(secilen, U("İzmir"));
    // Esc chooses nothing; a missing list says which and where
    QTimer::singleShot(0, [] {
        if (auto* f = testmodal::active<TK_XMLKodSecF>()) QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("ulkeler"), {},
                           [](db::DataSet&) { ADD_FAILURE(); }));
    // Cleared so that the count below covers only the missing list. No timer is queued for that
    // call, as it has to return without a picker to close.
    mesajlar.clear();
    EXPECT_FALSE(XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("birimler"), {},
                           [](db::DataSet&) { ADD_FAILURE(); }));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("\"birimler\"")) && mesajlar[0].contains(yol)) << mesajlar[0].toStdString();
}

TEST_F(XMLKodTest, TheCountryCardPicksItsCodeAndANameWhenNoneIsTyped) {
    ortakListe(R"(<k><kodlar><ulkekodlistesi>
      <u><ulkekodu>TR</ulkekodu><ulketurkceadi>Türkiye</ulketurkceadi></u>
      <u><ulkekodu>DE</ulkekodu><ulketurkceadi>Almanya</ulketurkceadi></u>
    </ulkekodlistesi></kodlar></k>)");
    // Set beforehand, as the question comes up inside the reject() call below.
    cevap = mrYes;
    bool goruldu = false;
    QTimer::singleShot(0, [&] {
        auto* f = testmodal::active<TK_GrupF>();
        if (!f) return;
        goruldu = true;
        ASSERT_NE(f->AciklamaButonu(), nullptr);
        EXPECT_TRUE(f->AciklamaButonu()->ZtWinButton()->isEnabled());
        // Queued before the click, because the click returns only when the picker is closed. The
        // picker starts on TR, so one next() reaches DE.
        QTimer::singleShot(0, [] {
            auto* s = testmodal::active<TK_XMLKodSecF>();
            if (!s) return;
            s->XMLMem_T.next();
            s->BtnSec->click();
        });
        f->AciklamaButonu()->ZtWinButton()->click();
        // The card was empty, so the pick fills both the code and the name.
        EXPECT_EQ(f->DBEdit2->text(), QStringLiteral("DE"));
        EXPECT_EQ(f->DBEdit1->text(), U("Almanya"));
        f->reject();  // the question: Yes saves
    });
    GrupAyarla(&g->Grup_S, U("Ülke Tanımları"), 0x00F8F0FF);
    // The callback leaves early if no card is active, so this proves that its checks were reached.
    EXPECT_TRUE(goruldu);
    // The card keeps the country code in ACIKLAMA and the name in GRUP_ADI.
    EXPECT_EQ(sql(QStringLiteral("SELECT ACIKLAMA FROM GRUP WHERE GRUP_ADI=?"), {U("Almanya")}).toString(),
              QStringLiteral("DE"));
}

} // namespace
