// The layout chooser driven by its buttons: results, the list it hands back,
// adding, restoring shipped layouts and starting stand-in designer programs
// that record their arguments.
#include "core/general/ZtGenel.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/lists/K_RAPORSECU.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/services/HataYakala.h"
#include "tests/support/DosyaSiniri.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class RaporSecTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", QFile::encodeName(dir.path()));
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        QDir(dir.path()).mkpath("Raporlar");
        QDir(dir.path()).mkpath("DefDizayn");
        ozelrapor::SeciliRapor.clear();
    }
    void TearDown() override {
        TK_RaporSecF::DosyaSec = nullptr;
        hata::FormKayitlariniTemizle();
        ozelrapor::StokListeAnaPopup = false;
        ZtGenel1 = nullptr;
        testdb::restoreHome();
    }
    QString yol(const QString& a) const { return dir.filePath(a); }
    QString dosya(const QString& a, const QByteArray& icerik = "x") const {
        QFile f(yol(a));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol(a);
    }
    // A designer program that writes its arguments, one a line, to <name>.args.
    void programYaz(const char* ad) {
        const QString p = yol(QString::fromLatin1(ad));
        dosya(QString::fromLatin1(ad), "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\necho son >> \"$0.args\"\n");
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList argumanlar(const char* ad) {
        QFile f(yol(QString::fromLatin1(ad)) + ".args");
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (f.open(QIODevice::ReadOnly)) {
                const QStringList l = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
                f.close();
                if (l.contains("son")) return l.mid(0, l.size() - 1);
            }
            QTest::qWait(50);
        }
        return {"(çalışmadı)"};
    }
    static QByteArray oku(const QString& f) {
        QFile d(f);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("(yok)");
    }
    void sec(TK_RaporSecF& f, const QString& giris) {
        const auto l = f.ListBox1->findItems(giris, Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1) << giris.toStdString();
        f.ListBox1->setCurrentItem(l.first());
    }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    int cevap = 6;
};

TEST_F(RaporSecTest, ButtonsLeaveTheirResultAndTheListAsTheUserLeftIt) {
    const QString a = yol("Raporlar/a.lrd"), b = yol("Raporlar/b.lrd");
    struct Durum {
        const char* dugme;
        QString secili, beklenen;
    };
    const QList<Durum> durumlar = {{"BitBtn5", a, a},
                                   {"BitBtn6", b, "#####" + b},
                                   {"BitBtn5", QString(), QString()},  // nothing selected: stays open
                                   {"BitBtn7", a, "Tamam"},
                                   {"BitBtn8", a, QString::fromUtf8("BOŞ")}};
    for (const Durum& d : durumlar) {
        ozelrapor::SeciliRapor.clear();
        TK_RaporSecF f;
        f.ListeYukle({a, b}, b);
        EXPECT_EQ(f.ListBox1->currentItem()->text(), b) << "the default is selected";
        if (d.secili.isEmpty()) f.ListBox1->clearSelection();
        else sec(f, d.secili);
        f.show();
        QTest::mouseClick(f.findChild<QPushButton*>(QString::fromLatin1(d.dugme)), Qt::LeftButton);
        EXPECT_EQ(ozelrapor::SeciliRapor, d.beklenen) << d.dugme;
        EXPECT_EQ(f.isVisible(), d.beklenen.isEmpty()) << d.dugme;
    }
    // Esc cancels; a removed entry and a new default go back to the caller
    QStringList liste{a, b};
    QString varsayilan = b;
    ozelrapor::Kayit().Sec = nullptr;
    RaporSecKaydet();
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TK_RaporSecF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        sec(*f, a);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        sec(*f, b);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    ozelrapor::Kayit().Sec(liste, varsayilan);
    EXPECT_EQ(ozelrapor::SeciliRapor, QString::fromUtf8("BOŞ"));
    EXPECT_EQ(liste, QStringList{a});
    EXPECT_EQ(varsayilan, a);
    ozelrapor::Kayit().Sec = nullptr;
}

TEST_F(RaporSecTest, AddTakesExistingNewFilesAndTheMissingPartsOfAMergedFile) {
    const QString a = dosya("Raporlar/a.lrd"), b = dosya("Raporlar/b.lrd"), c = dosya("Raporlar/c.lrd");
    const QString m = yol("Raporlar/m.lrb"), n = yol("Raporlar/n.LRB");
    dizayn::BirlesikDosyaYaz(m, {"a.lrd", "b.lrd"});
    dizayn::BirlesikDosyaYaz(n, {"c.lrd", "a.lrd"});
    QString klasor;
    TK_RaporSecF::DosyaSec = [&](QWidget*, const QString& k) {
        klasor = k;
        return QStringList{b, yol("Raporlar/yok.lrd"), a, m, n};
    };
    TK_RaporSecF f;
    f.ListeYukle({a}, QString());
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(klasor, yol("Raporlar"));
    EXPECT_EQ(f.Liste(), (QStringList{a, b, m, n, c})) << "m's parts are listed already; n's c.lrd is added";
    EXPECT_EQ(mesajlar.size(), 2) << "one note per merged file, in any letter case";
}

TEST_F(RaporSecTest, EditAndNewStartTheDesignerOfTheContextWithTheEntryAlone) {
    programYaz("LumoraDesign7");
    programYaz("LumoraEtiket7");
    const QString a = dosya("Raporlar/a b.lrd");  // a blank stays inside the one argument
    const QString m = yol("Raporlar/M.LRB");
    dizayn::BirlesikDosyaYaz(m, {"a b.lrd", "", "c.lrd"});
    TK_RaporSecF f;
    f.ListeYukle({a, m}, QString());
    sec(f, a);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(argumanlar("LumoraDesign7"), QStringList{a});

    // a merged entry in capitals: its parts are named, no program starts
    QFile::remove(yol("LumoraDesign7.args"));
    sec(f, m);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains("a b.lrd\r\n\r\nc.lrd")) << mesajlar[0].toStdString();
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(yol("LumoraDesign7.args")));

    // the stocks list open from the main window's custom-report command
    bool stok = true;
    hata::FormKaydet("TF_StoklarF", {[&] { return stok; }, {}, {}, {}});
    ozelrapor::StokListeAnaPopup = true;
    f.show();
    EXPECT_EQ(f.BitBtn4->text(), "Yeni Dizayn");
    QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(argumanlar("LumoraEtiket7"), QStringList{}) << "a new label design, no argument";
    sec(f, a);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(argumanlar("LumoraDesign7"), QStringList{a}) << "editing from the custom-report command: the form designer";

    // a designer that is not there says so
    QFile::remove(yol("LumoraDesign7"));
    mesajlar.clear();
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{yol("LumoraDesign7") + QString::fromUtf8(" bulunamadı")});
}

TEST_F(RaporSecTest, CopyRestoresShippedLayoutsAndNamesWhatItCouldNot) {
    const QString a = dosya("Raporlar/a.lrd", "benim");
    dosya("DefDizayn/a.lrd", "gelen");
    const QString b = dosya("Raporlar/b.lrd", "benim");
    const QString m = yol("Raporlar/m.LrB");
    dizayn::BirlesikDosyaYaz(m, {"a.lrd", "b.lrd"});
    TK_RaporSecF f;
    f.ListeYukle({a, b, m}, QString());
    f.ListBox1->clearSelection();
    QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{"Kopyalamak için rapor seçiniz..."});

    mesajlar.clear();
    sec(f, a);
    cevap = 7;
    QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
    EXPECT_EQ(QFile(a).size(), 5) << "answered no";
    cevap = 6;
    QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
    QFile r(a);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(r.readAll(), "gelen");
    ASSERT_EQ(mesajlar.size(), 3);
    EXPECT_EQ(mesajlar[0], yol("DefDizayn/a.lrd") + QString::fromUtf8(" bu dosyayı kopyalamak istediğinizden emin misiniz?"));
    EXPECT_EQ(mesajlar[2], QString::fromUtf8("Kopyalama işlemi tamamlandı.."));

    mesajlar.clear();
    sec(f, b);
    QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{yol("DefDizayn/b.lrd") + QString::fromUtf8(" dosyası bulunamadı...")});

    mesajlar.clear();
    sec(f, m);
    QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
    ASSERT_EQ(mesajlar.size(), 2);
    EXPECT_EQ(mesajlar[1], QString::fromUtf8("Kopyalanamayan dosyalar:\r\n") + b) << "b.lrd has no shipped copy";
    EXPECT_EQ(oku(b), "benim") << "a layout without a shipped original stays the user's";
    EXPECT_EQ(oku(a), "gelen");
}

TEST_F(RaporSecTest, ACopyThatCannotBeWrittenLeavesTheUsersLayout) {
    const QString a = dosya("Raporlar/a.lrd", "benim");
    dosya("DefDizayn/a.lrd", QByteArray(64 * 1024, 'g'));
    const QString m = yol("Raporlar/m.lrb");
    dizayn::BirlesikDosyaYaz(m, {"a.lrd"});
    TK_RaporSecF f;
    f.ListeYukle({a, m}, QString());
    for (const QString& e : {a, m}) {
        SCOPED_TRACE(e.toStdString());
        mesajlar.clear();
        sec(f, e);
        {
            DosyaSiniri sinir(4096);  // the disk fills up midway
            QTest::mouseClick(f.ZtWinButton1, Qt::LeftButton);
        }
        EXPECT_EQ(oku(a), "benim");
        EXPECT_EQ(QDir(yol("Raporlar")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file stays";
        ASSERT_FALSE(mesajlar.isEmpty());
        EXPECT_FALSE(mesajlar.last().contains(QString::fromUtf8("tamamlandı"))) << mesajlar.last().toStdString();
    }
}

} // namespace
