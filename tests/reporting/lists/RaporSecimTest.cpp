// The main window's layout road: report choice files read and written as
// Windows-1254 lines, their seeds by the open entry form, the real chooser and
// the file picker driven by keys and buttons, and the print, preview, mail and
// label dispatch of the chosen layout (entry points recorded).
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/AppException.h"
#include "reporting/engine/K_RaporDosyaSecU.h"
#include "reporting/lists/K_RAPORSECU.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/services/HataYakala.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ozelrapor::RaporSec;

// Runs the layout choice on a list file in a temporary home and checks which entry point the
// chosen layout reaches. A test writes the list with yaz, calls RaporSec, then compares the file
// through oku, the messages in mesajlar and the calls in cagri, where recording lambdas stand in
// for the real entry points. RaporSec may open a modal window and return when it closes, so the
// keys and clicks have to be queued with sonra before the call. The registries, flags and open
// forms are shared globals, which SetUp and TearDown put back.
class RaporSecimTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", QFile::encodeName(dir.path()));
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        // QFile::open makes no folders, so yaz would fail on the list file without this.
        QDir().mkpath(genel.IniDizini());
        ozelrapor::SeciliRapor.clear();
        ozelrapor::Girisler& g = ozelrapor::Kayit();
        g.Yukle = [this](const QString& d) { cagri << "Yukle " + d; };
        g.YukleYaz = [this](const QString& d) { cagri << "YukleYaz " + d; };
        g.YukleEMail = [this](const QString& d) { cagri << "YukleEMail " + d; };
        RaporSecKaydet();
    }
    void TearDown() override {
        // The lambdas in Kayit hold this fixture's pointer, so they are dropped before the fixture
        // is destroyed.
        ozelrapor::Kayit() = {};
        ozelrapor::EtiketListeleri().clear();
        ozelrapor::EtiketKaynagi.clear();
        ozelrapor::CariListeAnaPopup = ozelrapor::StokListeAnaPopup = false;
        hata::FormKayitlariniTemizle();
        ZtGenel1 = nullptr;
        testdb::restoreHome();
    }
    QString ozr() const { return genel.IniDizini() + "K_DenemeFOZR.ini"; }
    // Writes the bytes with no line-end conversion. On a failed open ASSERT_TRUE leaves this
    // helper alone, and the test body runs on.
    void yaz(const QByteArray& icerik) {
        QFile f(ozr());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    // A file that cannot be opened reads as "(yok)", so a missing list is not taken for an empty
    // one.
    QByteArray oku() const {
        QFile f(ozr());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
    }
    void acik(const char* form) {
        hata::FormKaydet(QLatin1String(form), {[] { return true; }, {}, {}, {}});
    }
    // Acts on the modal window of class W once it opens.
    template <class W>
    void sonra(std::function<void(W&)> f) {
        // A zero timer fires once an event loop runs, here the loop of the modal window RaporSec
        // opens. f is copied into the lambda because sonra has returned by then.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w) << "the window did not open";
            f(*w);
            // A window still open after f is closed here, or its loop would go on and RaporSec
            // would not return.
            if (w->isVisible()) w->reject();
        });
    }
    static void sec(TK_RaporSecF& f, const QString& giris) {
        const auto l = f.ListBox1->findItems(giris, Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1) << giris.toStdString();
        f.ListBox1->setCurrentItem(l.first());
    }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar, cagri;
};

TEST_F(RaporSecimTest, TheListFileIsWindows1254LinesWithOneMarkedDefault) {
    const QString a = QString::fromUtf8("/r/Şirket Faturası.lrd"), b = "/r/b.lrb";
    ozelrapor::ListeYaz(ozr(), {{a, b}, b});
    // In Windows-1254 the byte DE is Ş and FD is ı. The star marks the default line b, which keeps
    // its place in the list.
    EXPECT_EQ(oku(), QByteArray("/r/\xDEirket Fatur\x61s\xFD.lrd\r\n*/r/b.lrb\r\n"));
    struct Durum {
        QByteArray icerik;
        QStringList satirlar;
        QString varsayilan;
    };
    // The second case has bare LF line ends and none after the last path; both layouts are still
    // read, and the star is stripped from the paths returned.
    const QList<Durum> durumlar = {
        {"*\r\n/r/a.lrd\r\n/r/b.lrd\r\n", {"/r/a.lrd", "/r/b.lrd"}, ""},  // a lone mark is dropped
        {"/r/a.lrd\n*/r/b.lrd", {"/r/a.lrd", "/r/b.lrd"}, "/r/b.lrd"},
        {"*/r/a.lrd\r\n*/r/b.lrd\r\n", {"/r/a.lrd", "/r/b.lrd"}, "/r/b.lrd"},  // two marks: the last is the default
    };
    for (const Durum& d : durumlar) {
        yaz(d.icerik);
        const ozelrapor::Secim s = ozelrapor::ListeOku(ozr());
        EXPECT_EQ(s.Satirlar, d.satirlar) << d.icerik.toStdString();
        EXPECT_EQ(s.Varsayilan, d.varsayilan) << d.icerik.toStdString();
    }
    EXPECT_EQ(ozelrapor::DosyaAdiParcasi("C:\\Prg\\Raporlar\\dFatura.lrd"), "dFatura.lrd");
    EXPECT_EQ(ozelrapor::DosyaAdiParcasi("/prg/Raporlar/x.lrd"), "x.lrd");
    ozelrapor::ListeYaz(ozr(), {});
    EXPECT_FALSE(QFile::exists(ozr())) << "an empty list deletes the file";
}

// The first flag of RaporSec chooses printing (YukleYaz) over preview (Yukle), the second asks for
// the chooser window.
TEST_F(RaporSecimTest, AMissingListIsSeededByTheFirstOpenEntryFormAndItsDefaultPrints) {
    const QString prg = TZtGenelCmp::ProgramDizini();
    // nothing open: no file, and without a default the message
    RaporSec(ozr(), true, false);
    EXPECT_FALSE(QFile::exists(ozr()));
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Varsayılan özel rapor dosyası tanımlanmamış.")});
    EXPECT_TRUE(cagri.isEmpty());
    acik("TK_CariHrkF");
    acik("TK_TeklifF");
    // The invoice form is registered last and still wins, so the seed follows a fixed rank of
    // forms and not the order of opening.
    acik("TK_FaturaF");
    RaporSec(ozr(), true, false);
    EXPECT_EQ(oku(), ("*" + prg + "Raporlar/dFatura.lrd\r\n").toUtf8()) << "the invoice comes first";
    EXPECT_EQ(cagri, QStringList{"YukleYaz " + prg + "Raporlar/dFatura.lrd"}) << "printed without a question";
    hata::FormKayitlariniTemizle();
    // With the seeded file gone the seed is chosen anew: now the quotation, although the account
    // movement form is registered first.
    QFile::remove(ozr());
    acik("TK_CariHrkF");
    acik("TK_TeklifF");
    RaporSec(ozr(), false, false);
    EXPECT_EQ(cagri.last(), "Yukle " + prg + "Raporlar/dTeklif.lrd");
}

TEST_F(RaporSecimTest, WithoutADefaultTwoLayoutsOpenThePickerAndOneGivesTheMessage) {
    // Neither line has a star, so there is no default to fall back on: Down moves from row 0 to
    // row 1, and Return takes /r/b.lrd.
    yaz("/r/a.lrd\r\n/r/b.lrd\r\n");
    // Enter takes the line; the first is selected when it opens
    sonra<TK_RaporDosyaSecF>([](TK_RaporDosyaSecF& f) {
        EXPECT_EQ(f.ListBoxDosya->currentRow(), 0);
        QTest::keyClick(f.ListBoxDosya, Qt::Key_Down);
        QTest::keyClick(f.ListBoxDosya, Qt::Key_Return);
    });
    RaporSec(ozr(), true, false);
    EXPECT_EQ(cagri, QStringList{"YukleYaz /r/b.lrd"});
    // no line selected: the message and the picker stays; Esc takes nothing
    sonra<TK_RaporDosyaSecF>([this](TK_RaporDosyaSecF& f) {
        // clearSelection leaves the current row in place, so the button has to go by the selection
        // to find nothing chosen.
        f.ListBoxDosya->clearSelection();
        QTest::mouseClick(f.BitBtnTamam, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Seçilmiş rapor dosyası yok")});
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    RaporSec(ozr(), false, false);
    EXPECT_EQ(cagri.size(), 1) << "nothing previewed";
    EXPECT_EQ(oku(), QByteArray("/r/a.lrd\r\n/r/b.lrd\r\n")) << "not rewritten without the chooser";
    yaz("/r/a.lrd\r\n");
    mesajlar.clear();
    RaporSec(ozr(), true, false);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Varsayılan özel rapor dosyası tanımlanmamış.")});
    EXPECT_EQ(cagri.size(), 1);
}

TEST_F(RaporSecimTest, TheChooserSavesItsListWhateverClosedItAndMailsTheSelectedLine) {
    yaz("*/r/a.lrd\r\n/r/b.lrd\r\n");
    // "Varsayılan Yap" on the second line, then "Vazgeç": the mark moves, nothing prints
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) {
        EXPECT_EQ(f.ListBox1->currentItem()->text(), "/r/a.lrd") << "the default is selected";
        sec(f, "/r/b.lrd");
        QTest::mouseClick(f.Button6, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
    });
    RaporSec(ozr(), false, true);
    EXPECT_EQ(oku(), QByteArray("/r/a.lrd\r\n*/r/b.lrd\r\n"));
    // Cancel leaves this text instead of a path, and no entry point is called.
    EXPECT_EQ(ozelrapor::SeciliRapor, QString::fromUtf8("BOŞ"));
    EXPECT_TRUE(cagri.isEmpty());
    // "E-Mail" mails the selected line, not the default
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) {
        sec(f, "/r/a.lrd");
        QTest::mouseClick(f.BitBtn6, Qt::LeftButton);
    });
    RaporSec(ozr(), false, true);
    EXPECT_EQ(cagri, QStringList{"YukleEMail /r/a.lrd"});
    // "Yazdır" of the chooser previews when called to preview, "Tamam" prints nothing
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) {
        sec(f, "/r/a.lrd");
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
    });
    RaporSec(ozr(), false, true);
    EXPECT_EQ(cagri.last(), "Yukle /r/a.lrd");
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) { QTest::mouseClick(f.BitBtn7, Qt::LeftButton); });
    RaporSec(ozr(), false, true);
    EXPECT_EQ(cagri.size(), 2);
    // every line removed: the file goes
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) {
        // Each click has to take out row 0, as the loop ends at a count of zero.
        while (f.ListBox1->count()) {
            f.ListBox1->setCurrentRow(0);
            QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        }
        QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    });
    RaporSec(ozr(), false, true);
    EXPECT_FALSE(QFile::exists(ozr()));
}

TEST_F(RaporSecimTest, LabelListsTakeTheLayoutWhileTheirOwnLabelMenuCalled) {
    yaz("*/r/etiket.lrd\r\n");
    QStringList etiket;
    // etiket is shared by reference and the form name copied, as the lambdas outlive this call. A
    // record reads form, kind, path and the bool as 1 or 0.
    auto kaydet = [&](const char* form) {
        ozelrapor::EtiketYukleyici e;
        const QString f = QString::fromLatin1(form);
        e.DBEtiketYukle = [&etiket, f](const QString& d, bool y) { etiket << QStringLiteral("%1 DB %2 %3").arg(f, d).arg(y); };
        e.SeriEtiketYukle = [&etiket, f](const QString& d, bool y) { etiket << QStringLiteral("%1 SERI %2 %3").arg(f, d).arg(y); };
        ozelrapor::EtiketListeleri()[f] = e;
    };
    kaydet("TF_CariKartlarF");
    kaydet("TF_StoklarF");
    kaydet("TF_RehberF");
    struct Durum {
        const char* ad;
        std::function<void()> kur;
        QString etiket, cagri;
    };
    // The cases build on one another, so their order matters: forms stay open and EtiketKaynagi
    // keeps its value. The third sets CariListeAnaPopup, which takes the account list out; that is
    // why the fourth reaches the stock list with the account list still open. The last adds the
    // address book, which goes ahead of both.
    const QList<Durum> durumlar = {
        {"account list, its own label menu, DB", [&] { acik("TF_CariKartlarF"), ozelrapor::EtiketKaynagi = "DB"; },
         "TF_CariKartlarF DB /r/etiket.lrd 1", ""},
        {"account list, SERI", [&] { ozelrapor::EtiketKaynagi = "SERI"; }, "TF_CariKartlarF SERI /r/etiket.lrd 1", ""},
        {"account list through the shared menu: the layout", [&] { ozelrapor::CariListeAnaPopup = true; }, "",
         "YukleYaz /r/etiket.lrd"},
        {"stock list, its own label menu", [&] { acik("TF_StoklarF"), ozelrapor::EtiketKaynagi = "DB"; },
         "TF_StoklarF DB /r/etiket.lrd 1", ""},
        {"address book first", [&] { acik("TF_RehberF"); }, "TF_RehberF DB /r/etiket.lrd 1", ""},
    };
    for (const Durum& d : durumlar) {
        d.kur();
        etiket.clear();
        cagri.clear();
        RaporSec(ozr(), true, false);
        EXPECT_EQ(etiket.join(""), d.etiket) << d.ad;
        EXPECT_EQ(cagri.join(""), d.cagri) << d.ad;
    }
    // a list without its label printing registered says so
    ozelrapor::EtiketListeleri().clear();
    etiket.clear();
    RaporSec(ozr(), false, false);
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(cagri.isEmpty());
}

TEST_F(RaporSecimTest, ASettingsFolderThatCannotBeWrittenNamesTheFileAndKeepsTheOldOne) {
    yaz("*/r/a.lrd\r\n/r/b.lrd\r\n");
    const QString klasor = genel.IniDizini();
    // An immutable folder refuses new, renamed and removed entries, yet an existing file in it
    // could still be overwritten in place. The expected error and the kept list therefore need the
    // save to go through a new file. Setting the flag takes rights and file system support, hence
    // the skip.
    if (QProcess::execute("chattr", {"+i", klasor}) != 0) GTEST_SKIP() << "chattr is not available here";
    // Takes the flag off on each way out of the test; otherwise the temporary folder could not be
    // deleted.
    struct Geri {
        QString k;
        ~Geri() { QProcess::execute("chattr", {"-i", k}); }
    } geri{klasor};
    sonra<TK_RaporSecF>([](TK_RaporSecF& f) {
        sec(f, "/r/b.lrd");
        QTest::mouseClick(f.Button6, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    });
    QString hata;
    try {
        RaporSec(ozr(), false, true);
    } catch (const std::exception& e) {
        hata = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(hata.contains(ozr())) << hata.toStdString();
    EXPECT_EQ(oku(), QByteArray("*/r/a.lrd\r\n/r/b.lrd\r\n"));
    // The string hata hides the namespace of that name, but a name before :: is looked up among
    // namespaces and types, so this still finds the function.
    const hata::Tepki t = hata::TepkiBul(hata, 0);
    EXPECT_EQ(t.Ne, hata::Eylem::Yok) << "the year database stays connected";
    EXPECT_TRUE(t.Metin.contains(ozr())) << t.Metin.toStdString();
}

} // namespace
