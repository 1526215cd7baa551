// Desk notes: the note files, their windows, the alarm, the list and the
// old single notes file.
#include "accessories/NotListeU.h"
#include "accessories/ZtNot.h"
#include "accessories/ZtNot1U.h"
#include "accessories/ZtNot2U.h"
#include "accessories/ZtNotKurallari.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class NotTest : public ::testing::Test {
protected:
    void SetUp() override {
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        n.ZtGenel = &genel;
        n.SetParentForm(&ana);
        n.SetNotDizini(dir.filePath("Notlar"));
        n.Rastgele = [] { return 815; };
        n.SesCal = [this](const QString& d) { sesler << d; };
        saat = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9, 3));
        platform::setClock([this] { return saat; });
    }
    void TearDown() override { platform::setClock({}); }
    // A note file of the given lines in the notes folder.
    QString dosya(const QString& Ad, const QStringList& Satirlar) {
        QDir().mkpath(n.NotDizini());
        const QString d = n.NotDizini() + Ad;
        QFile f(d);
        f.open(QIODevice::WriteOnly);
        f.write(Satirlar.join("\r\n").toLatin1() + "\r\n");
        return d;
    }
    QString alarmli(const QString& Ad, QDate Tarih, const char* Saat, const char* Goster = "-1") {
        const QStringList hm = QString(Saat).split(':');
        return dosya(Ad, {"D_UST=10", "D_SOL=10", QString("D_TARIH=%1").arg(notlar::TarihSeri(Tarih)),
                          "D_SAAT1=" + hm[0], "D_SAAT2=" + hm[1], "D_ALARM=-1", "D_NOT=x", QString("D_GOSTER=") + Goster});
    }
    QByteArray oku(const QString& d) {
        QFile f(d);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QWidget ana;
    TZtGenelCmp genel;
    TZtNot n;
    QTemporaryDir dir;
    QStringList mesajlar, sesler;
    int cevap = mrYes;
    QDateTime saat;
};

TEST(NotKurallari, FileNameBooleansAndLineBreaks) {
    EXPECT_EQ(notlar::DosyaAdi(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9, 3)), 815), "20240307_14050903_815.INI");
    EXPECT_EQ(notlar::DosyaAdi(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9, 123)), 7), "20240307_140509123_7.INI");
    const struct {
        const char* v;
        bool b;
    } mantik[] = {{"-1", true}, {"0", false}, {"True", true}, {"False", false}, {"", true}, {"x", true}, {"2", true}};
    for (const auto& m : mantik) EXPECT_EQ(notlar::Mantiksal(m.v), m.b) << m.v;
    EXPECT_EQ(notlar::EncodeLineBreak("a\r\nb\rc\nd"), "a^Mb^Mc^Md");
    EXPECT_EQ(notlar::DecodeLineBreak("a^Mb"), "a\r\nb");
    notlar::TNotDosyasi bos;
    EXPECT_EQ(bos.Saat(), QTime(8, 0)) << "a missing hour reads as 8";
    EXPECT_EQ(bos.Sayi("D_UST"), 0);
}

TEST(NotKurallari, AlarmMoment) {
    const QDate bugun(2024, 3, 7);
    EXPECT_FALSE(notlar::AlarmZamani(bugun, QTime(23, 59), bugun.addDays(1), QTime(0, 0))) << "tomorrow never";
    EXPECT_FALSE(notlar::AlarmZamani(bugun, QTime(14, 59), bugun.addDays(-2), QTime(15, 0)));
    EXPECT_TRUE(notlar::AlarmZamani(bugun, QTime(15, 0), bugun.addDays(-2), QTime(15, 0)));
    EXPECT_TRUE(notlar::AlarmZamani(bugun, QTime(15, 0), QDate(), QTime(15, 0))) << "no date: today";
    EXPECT_FALSE(notlar::AlarmZamani(bugun, QTime(23, 0), bugun, QTime())) << "no time: never";
}

TEST_F(NotTest, ANewNoteFromTheEntryFormGetsItsFileAndWindow) {
    testmodal::whenOpen<TZtNot2F>([](TZtNot2F* f) {
        EXPECT_FALSE(f->CheckGoster->isVisibleTo(f));
        EXPECT_EQ(f->ComboSaat->currentText(), "08");
        f->MemoNot->setFocus();
        QTest::keyClicks(f->MemoNot, "ilk");
        QTest::keyClick(f->MemoNot, Qt::Key_Return);
        QTest::keyClicks(f->MemoNot, "ikinci");
        f->CheckAlarm->setChecked(true);
        QTest::mouseClick(f->BtnKaydet, Qt::LeftButton);
    });
    n.YeniNotEkle(nullptr);
    const QString d = n.NotDizini() + "20240307_14050903_815.INI";
    ASSERT_TRUE(QFileInfo::exists(d));
    const QByteArray b = oku(d);
    EXPECT_TRUE(b.contains("D_NOT=ilk^Mikinci\r\n")) << b.constData();
    EXPECT_TRUE(b.contains("D_ALARM=-1\r\nD_NOT")) << b.constData();
    EXPECT_TRUE(b.contains("D_SAAT1=08\r\nD_SAAT2=00\r\n"));
    EXPECT_TRUE(b.startsWith("D_UST=0\r\nD_SOL=0\r\n"));
    ASSERT_EQ(n.Pencereler().size(), 1);
    TZtNot1F* p = n.Pencereler().first();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->pos(), QPoint(0, 0));
    EXPECT_EQ(p->LblNot->text(), "ilk\r\nikinci") << "CR LF back";
    EXPECT_EQ(p->LblTarih->text(), "07.03.2024");
    EXPECT_EQ(p->property("tag").toInt(), 115);
    EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(p->testAttribute(Qt::WA_ShowWithoutActivating));
    // an empty hour is refused
    testmodal::whenOpen<TZtNot2F>([this](TZtNot2F* f) {
        f->ComboSaat->setCurrentIndex(-1);
        QTest::mouseClick(f->BtnKaydet, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(mesajlar.value(0), "Geçersiz tarih girdiniz.");
        f->reject();
    });
    n.YeniNotEkle(nullptr);
    EXPECT_EQ(n.Pencereler().size(), 1);
}

TEST_F(NotTest, LoadingReadsBothBooleanFormsAndPullsBackInsideTheScreen) {
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    dosya("a.INI", {QString("D_UST=%1").arg(ekran.height() + 50), QString("D_SOL=%1").arg(ekran.width() + 50),
                    "D_TARIH=45358", "D_SAAT2=30", "D_ALARM=False", "D_NOT=x^My", "D_GOSTER=True"});
    dosya("b.INI", {"D_UST=5", "D_SOL=6", "D_ALARM=-1", "D_GOSTER=0"});
    n.NotlariYukle();
    TZtNot1F* a = n.Pencere(n.NotDizini() + "a.INI");
    TZtNot1F* b = n.Pencere(n.NotDizini() + "b.INI");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pos(), QPoint(ekran.width() - 140 - 5, ekran.height() - 160 - 5));
    EXPECT_EQ(a->LblSaat->text(), "08:30:00") << "missing hour 8";
    EXPECT_EQ(a->LblTarih->text(), "07.03.2024");
    EXPECT_FALSE(a->AlarmVar());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(b->pos(), QPoint(6, 5));
    EXPECT_TRUE(b->AlarmVar());
    EXPECT_FALSE(b->isVisible());
    // hide all, load again: still hidden; show all writes "True"
    n.NotlariGizle();
    EXPECT_TRUE(oku(n.NotDizini() + "a.INI").contains("D_GOSTER=False"));
    n.NotlariYukle();
    EXPECT_EQ(n.Pencereler().size(), 2);
    for (TZtNot1F* p : n.Pencereler()) EXPECT_FALSE(p->isVisible());
    n.NotlariGoster();
    EXPECT_TRUE(oku(n.NotDizini() + "b.INI").contains("D_GOSTER=True"));
    // positions saved
    n.Pencere(n.NotDizini() + "b.INI")->move(33, 44);
    n.TumNotlariKaydet();
    EXPECT_TRUE(oku(n.NotDizini() + "b.INI").startsWith("D_UST=44\r\nD_SOL=33\r\n"));
}

TEST_F(NotTest, AlarmsFireOnTimeBringHiddenNotesBackAndSoundOncePerCheck) {
    saat = QDateTime(QDate(2024, 3, 7), QTime(14, 59));
    alarmli("yarin.INI", QDate(2024, 3, 8), "00:00");
    alarmli("eski.INI", QDate(2024, 3, 5), "15:00", "0");
    alarmli("eski2.INI", QDate(2024, 3, 5), "15:00");
    n.NotlariYukle();
    n.SetActive(true);
    n.Kontrol();
    for (TZtNot1F* p : n.Pencereler()) EXPECT_FALSE(p->Yanip());
    EXPECT_TRUE(sesler.isEmpty());
    saat.setTime(QTime(15, 0));
    n.OturumKapali = [] { return true; };
    n.Kontrol();
    EXPECT_TRUE(sesler.isEmpty()) << "none while logged off";
    n.OturumKapali = [] { return false; };
    n.Kontrol();
    EXPECT_EQ(sesler, QStringList{":/sesler/NOTWAV.wav"}) << "one sound for two notes";
    TZtNot1F* eski = n.Pencere(n.NotDizini() + "eski.INI");
    EXPECT_TRUE(eski->isVisible());
    EXPECT_TRUE(eski->Yanip());
    EXPECT_TRUE(oku(eski->Dosya()).contains("D_GOSTER=True"));
    EXPECT_FALSE(n.Pencere(n.NotDizini() + "yarin.INI")->Yanip());
    // an edit switching the alarm off stops the blinking
    testmodal::whenOpen<TZtNot2F>([](TZtNot2F* f) {
        EXPECT_TRUE(f->CheckAlarm->isChecked());
        f->CheckAlarm->setChecked(false);
        QTest::mouseClick(f->BtnKaydet, Qt::LeftButton);
    });
    QTest::mouseClick(eski->BtnDuzenle, Qt::LeftButton);
    EXPECT_FALSE(eski->Yanip());
    EXPECT_FALSE(eski->AlarmVar());
    // a click on the alarm sign switches it off in the file
    TZtNot1F* e2 = n.Pencere(n.NotDizini() + "eski2.INI");
    QTest::mouseClick(e2, Qt::LeftButton, {}, e2->ImgAlarm->geometry().center());
    EXPECT_FALSE(e2->Yanip());
    EXPECT_TRUE(oku(e2->Dosya()).contains("D_ALARM=False"));
    // a sound file of the user's when set
    QFile s(dir.filePath("ses.wav"));
    s.open(QIODevice::WriteOnly);
    s.write("RIFF");
    s.close();
    n.NotifySoundFile = s.fileName();
    alarmli("yeni.INI", QDate(2024, 3, 7), "10:00");
    n.NotlariYukle();
    sesler.clear();
    n.Kontrol();
    EXPECT_EQ(sesler, QStringList{s.fileName()});
}

TEST_F(NotTest, DeletingAskesAndAMissingFileIsReported) {
    const QString d = alarmli("a.INI", QDate(2024, 3, 7), "10:00");
    n.NotlariYukle();
    TZtNot1F* p = n.Pencereler().first();
    cevap = mrNo;
    QTest::mouseClick(p->BtnSil, Qt::LeftButton);
    EXPECT_EQ(mesajlar.value(0), "Not silinsin mi?");
    EXPECT_TRUE(QFileInfo::exists(d));
    EXPECT_TRUE(p->isVisible());
    QFile::remove(d);
    mesajlar.clear();
    QTest::mouseClick(p->BtnDuzenle, Qt::LeftButton);
    QTest::mouseClick(p, Qt::LeftButton, {}, p->ImgAlarm->geometry().center());
    EXPECT_EQ(mesajlar, QStringList(2, "Not dosyası bulunamadı. Silinmiş olabilir!.."));
    alarmli("b.INI", QDate(2024, 3, 7), "10:00");
    n.NotlariYukle();
    cevap = mrYes;
    QPointer<TZtNot1F> b = n.Pencereler().first();
    QTest::mouseClick(b->BtnSil, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(n.NotDizini() + "b.INI"));
    EXPECT_TRUE(b.isNull());
}

TEST_F(NotTest, TheListSortsAndItsDoubleClicksWriteTheFile) {
    dosya("b.INI", {"D_TARIH=45358", "D_SAAT1=10", "D_SAAT2=00", "D_ALARM=0", "D_NOT=ikinci", "D_GOSTER=-1"});
    dosya("a.INI", {"D_TARIH=45358", "D_SAAT2=05", "D_ALARM=-1", "D_NOT=birinci", "D_GOSTER=-1"});
    n.NotlariYukle();
    bool acildi = false;
    testmodal::whenOpen<TNotListeF>([&](TNotListeF* f) {
        acildi = true;
        ASSERT_EQ(f->Grid->rowCount(), 2);
        EXPECT_EQ(f->Grid->item(0, TNotListeF::NOT)->text(), "birinci") << "08:05 before 10:00";
        EXPECT_EQ(f->Grid->item(0, TNotListeF::SAAT)->text(), "08:05");
        f->CiftTik(0, TNotListeF::GOSTER);
        f->CiftTik(0, TNotListeF::ALARM);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    n.NotlariListele(nullptr);
    EXPECT_TRUE(acildi);
    const QByteArray a = oku(n.NotDizini() + "a.INI");
    EXPECT_TRUE(a.contains("D_GOSTER=0")) << a.constData();
    EXPECT_TRUE(a.contains("D_ALARM=0"));
    TZtNot1F* p = n.Pencere(n.NotDizini() + "a.INI");
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(p->AlarmVar()) << "the window keeps its sign until the next load";
}

QByteArray eskiKayit(int Ust, int Sol, double Tarih, double Saat, bool Alarm, const QByteArray& Metin) {
    QByteArray r(notlar::EskiKayitBoyu, '\0');
    auto yaz = [&r](int at, auto v) {
        v = qToLittleEndian(v);
        std::memcpy(r.data() + at, &v, sizeof v);
    };
    yaz(0, quint16(Ust));
    yaz(2, quint16(Sol));
    yaz(8, Tarih);
    yaz(16, Saat);
    r[25] = Alarm;
    r[26] = char(Metin.size());
    std::memcpy(r.data() + 27, Metin.constData(), size_t(Metin.size()));
    return r;
}

TEST_F(NotTest, TheOldNotesFileBecomesNoteFilesOrStaysWhole) {
    const QString eski = dir.filePath("not.dat");
    QByteArray veri = eskiKayit(20, 30, 45358, 0.5 + 5.0 / 1440, true, "\xC7" "ay\r\nal") +  // "Çay" in the code page
                      eskiKayit(1, 2, 45359, 0.25, false, "iki") + eskiKayit(3, 4, 45360, 0, false, "");
    auto yaz = [&](const QByteArray& b) {
        QFile f(eski);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    };
    // a cut last record: nothing written, the old file kept
    yaz(veri + QByteArray(100, '\0'));
    n.EskiNotKaydet(eski);
    EXPECT_TRUE(QFileInfo::exists(eski));
    EXPECT_TRUE(QDir(n.NotDizini()).entryList(QDir::Files).isEmpty());
    // a notes folder that cannot be written: what was written goes again
    yaz(veri);
    QFile engel(dir.filePath("Notlar"));
    QDir(dir.filePath("Notlar")).removeRecursively();
    engel.open(QIODevice::WriteOnly);
    engel.close();
    n.EskiNotKaydet(eski);
    EXPECT_TRUE(QFileInfo::exists(eski));
    QFile::remove(engel.fileName());
    int no = 0;
    n.Rastgele = [&no] { return no++; };
    n.EskiNotKaydet(eski);
    EXPECT_FALSE(QFileInfo::exists(eski));
    const QStringList l = QDir(n.NotDizini()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(l.size(), 3);
    const QByteArray ilk = oku(n.NotDizini() + "20240307_14050903_0.INI");
    EXPECT_EQ(ilk, "D_UST=20\r\nD_SOL=30\r\nD_TARIH=45358\r\nD_SAAT1=12\r\nD_SAAT2=05\r\nD_ALARM=-1\r\nD_NOT=\xC7"
                   "ay^Mal\r\n");
    n.NotlariYukle();
    EXPECT_EQ(n.Pencereler().size(), 3);
}

TEST_F(NotTest, EveryOperationNeedsTheOwnerForm) {
    TZtNot bos;
    for (const auto& f : std::initializer_list<std::function<void()>>{
             [&] { bos.NotlariYukle(); }, [&] { bos.TumNotlariKaydet(); }, [&] { bos.NotlariGizle(); },
             [&] { bos.NotlariGoster(); }, [&] { bos.EskiNotKaydet("x"); }, [&] { bos.SetActive(true); },
             [&] { bos.YeniNotEkle(nullptr); }, [&] { bos.NotlariListele(nullptr); }}) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "ParentForm belirtilmemiş...");
        }
    }
    EXPECT_EQ(TZtNot::EncodeLineBreak("a\nb"), "a^Mb");
    bos.SetKontrolAraligi(1000);
    EXPECT_EQ(bos.KontrolAraligi(), 1000);
}

} // namespace
