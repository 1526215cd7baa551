// Macro names of the main-menu commands: the table, its two files, the
// definition form and the macro search window.
#include "tests/shell/ProgramFixture.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/desktop/K_PKFMakroBulU.h"
#include "shell/desktop/K_PKFMakroTanimU.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/GridMetni.h"
#include "tests/support/MesajKaydi.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MakroTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        menu = p->Ana->menuBar()->addMenu(QStringLiteral("Deneme"));
        menu->menuAction()->setObjectName(QStringLiteral("Deneme1"));
        oge("KasaToplu1", "&Kasa Giriş-Çıkış (Toplu)", "Zqx Hint");
        oge("Kisayollar1", "Kısayol Listesi", "Kısa");
        oge("Kucuk1", "aaa deneme işi", "");
        oge("Buyuk1", "AAB DENEME İŞİ", "");
        oge("Gizli1", "Gizli Deneme", "")->setVisible(false);
        auto* tiksiz = menu->addAction(QStringLiteral("Tıklanmaz Deneme"));
        tiksiz->setObjectName(QStringLiteral("Tiksiz1"));
    }
    QAction* oge(const char* ad, const char* baslik, const char* ipucu) {
        QAction* a = ProgramFixture::oge(menu, ad, baslik);
        a->setProperty("Hint", QString::fromUtf8(ipucu));
        return a;
    }
    QString dosya(const char* ad) const { return ZtGenel1->KisayolDizini() + QLatin1String(ad); }
    db::MemDataSet& tablo() const { return pkf->K_PKFGenelF->Makro_T; }
    // MAKRO_ADI|SPDBTN_CAPTION of a row; "-" when there is none
    QString satir(const char* ad) const {
        if (!tablo().locate(QStringLiteral("NAME"), QLatin1String(ad))) return QStringLiteral("-");
        return tablo().fieldByName(QStringLiteral("MAKRO_ADI")).asString() + QLatin1Char('|') +
               tablo().fieldByName(QStringLiteral("SPDBTN_CAPTION")).asString();
    }
    void degistir(const char* ad, const char* alan, const char* deger) {
        ASSERT_TRUE(tablo().locate(QStringLiteral("NAME"), QLatin1String(ad)));
        tablo().edit();
        tablo().fieldByName(QLatin1String(alan)).setValue(QString::fromUtf8(deger));
        tablo().post();
    }
    static QByteArray oku(const QString& f) {
        QFile x(f);
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }
    // The search window over the main window, shown.
    TK_PKFMakroBulF* aramaAc() {
        auto* f = qobject_cast<TK_PKFMakroBulF*>(pkf->MakroBulAc());
        EXPECT_TRUE(f);
        QApplication::setActiveWindow(f);
        f->EditMakro->setFocus();
        return f;
    }

    QMenu* menu = nullptr;
};

TEST(MakroAdi, TheDefaultIsTheUpperCasedInitialsOfTheCaptionsWords) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"Kasa Giriş-Çıkış (Toplu)", "KGÇT"}, {"Cari/Stok Düzenleme", "CSD"}, {"ithalat işlemleri", "İİ"},
        {"  şube   listesi ", "ŞL"},           {"a-b(c)d", "ABCD"},          {"", ""}, {"()-/", ""}};
    for (const auto& [baslik, makro] : durumlar)
        EXPECT_EQ(TK_PKFMakroTanimF::VarsayilanMakroAdi(QString::fromUtf8(baslik)), QString::fromUtf8(makro)) << baslik;
}

TEST_F(MakroTest, TheTableTakesTheRunnableVisibleItemsWithTheirFilesOrDefaults) {
    // no files: default names and the hints; hidden and handler-less items are left out
    pkf->MakroYukle();
    EXPECT_EQ(satir("KasaToplu1"), QStringLiteral("KGÇT|Zqx Hint"));
    EXPECT_EQ(satir("Kisayollar1"), QStringLiteral("KL|Kısa"));
    EXPECT_EQ(satir("Gizli1"), QStringLiteral("-"));
    EXPECT_EQ(satir("Tiksiz1"), QStringLiteral("-"));
    EXPECT_EQ(satir("Deneme1"), QStringLiteral("-"));
    // the caption without "&"; sorted by caption without regard to case
    ASSERT_TRUE(tablo().locate(QStringLiteral("NAME"), QStringLiteral("KasaToplu1")));
    EXPECT_EQ(tablo().fieldByName(QStringLiteral("CAPTION")).asString(), QStringLiteral("Kasa Giriş-Çıkış (Toplu)"));
    ASSERT_TRUE(tablo().locate(QStringLiteral("NAME"), QStringLiteral("Kucuk1")));
    const int kucuk = tablo().recNo();
    ASSERT_TRUE(tablo().locate(QStringLiteral("NAME"), QStringLiteral("Buyuk1")));
    EXPECT_EQ(tablo().recNo(), kucuk + 1);
    EXPECT_GT(tablo().recordCount(), 100);  // the program's own menu is there too

    // a code-page file and a UTF-8 file with its mark; names matched without case
    QFile ansi(dosya("MainMenu_Macro.ini"));
    ASSERT_TRUE(ansi.open(QIODevice::WriteOnly));
    ansi.write(QByteArray("KASATOPLU1=K\xDE\r\nKisayollar1=   \r\nYok1=ZZ\r\n"));  // "KŞ" in Windows-1254
    ansi.close();
    textlines::write(dosya("MainMenu_SpdBtnCaption.ini"), {"kisayollar1=Kısa Düğme", "KasaToplu1=  "}, true);
    pkf->MakroYukle();
    EXPECT_EQ(satir("KasaToplu1"), QStringLiteral("KŞ|Zqx Hint"));
    EXPECT_EQ(satir("Kisayollar1"), QStringLiteral("KL|Kısa Düğme"));
    EXPECT_EQ(satir("Yok1"), QStringLiteral("-"));
}

TEST_F(MakroTest, TheDefinitionFormFiltersEditsAndWritesBothFiles) {
    pkf->MakroYukle();
    TK_PKFMakroTanimF f(p->Ana.get(), pkf);
    f.show();
    EXPECT_EQ(f.windowTitle(), p->Ana->windowTitle());
    EXPECT_EQ(gridfx::basliklar(*f.DBGrid1),
              (QStringList{"Menü", "Makro Tanımı", "Buton Başlığı (10 Karakter)"}));
    const int hepsi = tablo().recordCount();
    // the user adds no rows
    EXPECT_THROW(tablo().append(), db::SilentAbort);
    EXPECT_EQ(tablo().recordCount(), hepsi);
    // the initial text does not filter; a typed text matches any field in upper case
    EXPECT_EQ(f.EditArama->text(), QStringLiteral("Arama"));
    EXPECT_FALSE(tablo().filtered());
    f.EditArama->clear();
    EXPECT_EQ(tablo().recordCount(), hepsi);
    QTest::keyClicks(f.EditArama, QStringLiteral("zqx hint"));
    EXPECT_EQ(tablo().recordCount(), 1);  // by its hint
    f.EditArama->setText(QStringLiteral("kgçt"));
    EXPECT_EQ(tablo().recordCount(), 1);
    f.EditArama->setText(QStringLiteral("deneme işi"));
    EXPECT_EQ(tablo().recordCount(), 2);
    f.EditArama->clear();
    EXPECT_FALSE(tablo().filtered());

    // typed into the macro column, "i" and "ş" arrive upper-cased
    ASSERT_TRUE(tablo().locate(QStringLiteral("NAME"), QStringLiteral("Kucuk1")));
    QApplication::setActiveWindow(&f);
    f.DBGrid1->setFocus();
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(tablo().recNo() - 1,
                                                         f.DBGrid1->ColumnByFieldName(QStringLiteral("MAKRO_ADI"))));
    gridfx::yaz(f.DBGrid1, QStringLiteral("işx"));
    gridfx::tus(f.DBGrid1, Qt::Key_Return);
    if (tablo().editing()) tablo().post();
    EXPECT_EQ(satir("Kucuk1"), QStringLiteral("İŞX|"));

    // emptied names are not written; the filter hides no row from the save
    degistir("KasaToplu1", "MAKRO_ADI", "");
    degistir("Kisayollar1", "SPDBTN_CAPTION", "");
    degistir("Buyuk1", "SPDBTN_CAPTION", "Düğme");
    f.accept();
    EXPECT_FALSE(tablo().filtered());
    const QByteArray makro = oku(dosya("MainMenu_Macro.ini")), buton = oku(dosya("MainMenu_SpdBtnCaption.ini"));
    ASSERT_TRUE(makro.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(buton.startsWith("\xEF\xBB\xBF"));
    const QStringList m = textlines::read(dosya("MainMenu_Macro.ini"));
    EXPECT_TRUE(m.contains(QStringLiteral("Kucuk1=İŞX")));
    EXPECT_TRUE(m.contains(QStringLiteral("Kisayollar1=KL")));
    EXPECT_FALSE(makro.contains("KasaToplu1="));
    EXPECT_EQ(m.size(), hepsi - 1);
    const QStringList b = textlines::read(dosya("MainMenu_SpdBtnCaption.ini"));
    EXPECT_TRUE(b.contains(QStringLiteral("Buyuk1=Düğme")));
    EXPECT_TRUE(b.contains(QStringLiteral("KasaToplu1=Zqx Hint")));
    EXPECT_FALSE(buton.contains("Kisayollar1="));
    EXPECT_FALSE(buton.contains("Kucuk1="));  // no hint, nothing typed

    // the next load gives the emptied ones their defaults again
    pkf->MakroYukle();
    EXPECT_EQ(satir("KasaToplu1"), QStringLiteral("KGÇT|Zqx Hint"));
    EXPECT_EQ(satir("Kisayollar1"), QStringLiteral("KL|Kısa"));
    EXPECT_EQ(satir("Kucuk1"), QStringLiteral("İŞX|"));
}

TEST_F(MakroTest, LoadingTheDefaultsDeletesBothFilesOnlyWhenAsked) {
    pkf->MakroYukle();
    degistir("KasaToplu1", "MAKRO_ADI", "ÖZEL");
    TK_PKFMakroTanimF f(p->Ana.get(), pkf);
    f.show();
    f.accept();
    ASSERT_TRUE(QFile::exists(dosya("MainMenu_Macro.ini")));
    for (int yanit : {mrNo, mrYes}) {
        cevap = yanit;
        mesajlar.clear();
        TK_PKFMakroTanimF g(p->Ana.get(), pkf);
        g.show();
        QTest::mouseClick(g.BtnVarsayilan, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{"Varsayılan kısayollar yüklensin mi?"});
        EXPECT_EQ(QFile::exists(dosya("MainMenu_Macro.ini")), yanit == mrNo);
        EXPECT_EQ(QFile::exists(dosya("MainMenu_SpdBtnCaption.ini")), yanit == mrNo);
        EXPECT_EQ(satir("KasaToplu1"), yanit == mrNo ? QStringLiteral("ÖZEL|Zqx Hint") : QStringLiteral("KGÇT|Zqx Hint"));
        g.accept();
    }
    // a closed table is not saved
    QFile::remove(dosya("MainMenu_Macro.ini"));
    tablo().close();
    TK_PKFMakroTanimF h(p->Ana.get(), pkf);
    h.show();
    h.accept();
    EXPECT_FALSE(QFile::exists(dosya("MainMenu_Macro.ini")));
}

TEST_F(MakroTest, TheSearchRunsAMacroOrAListedCommand) {
    pkf->MakroYukle();
    degistir("Kucuk1", "MAKRO_ADI", "KGÇT");  // two rows with one name: the first by caption wins
    TK_PKFMakroBulF* f = aramaAc();
    EXPECT_EQ(pkf->K_MakroBulF, f);
    EXPECT_TRUE(f->isVisible());
    // typed lower case, shown upper case; the label names the command
    gridfx::yaz(f->EditMakro, QStringLiteral("kgçt"));
    EXPECT_EQ(f->EditMakro->text(), QStringLiteral("KGÇT"));
    EXPECT_TRUE(f->LabelMenu->isVisibleTo(f));
    EXPECT_EQ(f->LabelMenu->text(), QStringLiteral("aaa deneme işi"));
    EXPECT_FALSE(f->PopupAcik());
    QTest::keyClick(f->EditMakro, Qt::Key_Return);
    EXPECT_EQ(calisan, QStringList{"Kucuk1"});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pkf->K_MakroBulF);  // closed and freed

    // no macro of that name: the menu search lists matching commands, sorted
    f = aramaAc();
    gridfx::yaz(f->EditMakro, QStringLiteral("deneme i"));
    EXPECT_FALSE(f->LabelMenu->isVisibleTo(f));
    ASSERT_TRUE(f->PopupAcik());
    QStringList liste;
    for (int i = 0; i < f->ListMenu->count(); ++i) liste << f->ListMenu->item(i)->text();
    EXPECT_EQ(liste, (QStringList{"AAB DENEME İŞİ", "aaa deneme işi"}));  // the hidden one is not there
    EXPECT_EQ(f->ListMenu->currentRow(), 0);
    // Up and Down stay within the list
    QTest::keyClick(f->EditMakro, Qt::Key_Up);
    EXPECT_EQ(f->ListMenu->currentRow(), 0);
    QTest::keyClick(f->EditMakro, Qt::Key_Down);
    QTest::keyClick(f->EditMakro, Qt::Key_Down);
    EXPECT_EQ(f->ListMenu->currentRow(), 1);
    QTest::keyClick(f->EditMakro, Qt::Key_Return);
    EXPECT_EQ(calisan, (QStringList{"Kucuk1", "Kucuk1"}));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pkf->K_MakroBulF);

    // a macro whose item is disabled runs nothing; one whose item is gone keeps the form
    f = aramaAc();
    p->Ana->findChild<QAction*>(QStringLiteral("KasaToplu1"))->setEnabled(false);
    degistir("Kucuk1", "MAKRO_ADI", "YOKOLAN");
    degistir("Kucuk1", "NAME", "Silinmis1");
    QTest::keyClicks(f->EditMakro, QStringLiteral("YOKOLAN"));
    QTest::keyClick(f->EditMakro, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(pkf->K_MakroBulF);
    f->EditMakro->clear();
    gridfx::yaz(f->EditMakro, QStringLiteral("KGÇT"));
    QTest::keyClick(f->EditMakro, Qt::Key_Return);
    EXPECT_EQ(calisan.size(), 2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pkf->K_MakroBulF);
    // Esc closes it
    f = aramaAc();
    QTest::keyClick(f->EditMakro, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pkf->K_MakroBulF);
}

TEST_F(MakroTest, TheDemonstrationsTypeTheSampleAndRunItKeepingTheForm) {
    pkf->MakroYukle();
    degistir("Kisayollar1", "MAKRO_ADI", "ŞQİ");
    TK_PKFMakroBulF* f = aramaAc();
    struct Durum {
        bool makro;
        int ilk;
    } const durumlar[] = {{true, 6000}, {false, 4000}};
    for (const Durum& d : durumlar) {
        calisan.clear();
        mesajlar.clear();
        f->EditMakro->setText(QStringLiteral("x"));
        if (d.makro) f->EditButonu->trigger();
        else QTest::mouseClick(f->BtnYardim, Qt::LeftButton);
        EXPECT_TRUE(f->EditMakro->text().isEmpty());
        EXPECT_TRUE(f->Timer1.isActive());
        EXPECT_EQ(f->Timer1.interval(), d.ilk);
        ASSERT_EQ(mesajlar.size(), 1);
        // the translation shows "^M" as a line break
        if (d.makro) {
            EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Öncelikle Yetkili->Kullanıcıya Özel Tanımlar->Makro Tanımları")));
            EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("bölümünden gerekli düzenlemeleri yapmalısınız.\n")));
            EXPECT_TRUE(mesajlar[0].endsWith(QStringLiteral("\nDaha sonra makro tanımını giriniz.")));
        } else {
            EXPECT_EQ(mesajlar[0], QStringLiteral("Bu alana aramak istediğiniz menünün adını giriniz."));
        }
        const QString ornek = d.makro ? QStringLiteral("ŞQİ") : QStringLiteral("Kısayol Listesi");
        QString yazilan;
        for (int i = 0; i < ornek.size(); ++i) {
            f->Timer1Timer();
            QApplication::processEvents();
            EXPECT_EQ(f->Timer1.interval(), 700);
            yazilan += ornek[i];
            EXPECT_EQ(f->EditMakro->text(), d.makro ? yazilan.toUpper() : yazilan);
        }
        f->Timer1Timer();  // one idle tick
        EXPECT_TRUE(calisan.isEmpty());
        f->Timer1Timer();  // the second runs it, keeps the form and clears the edit
        EXPECT_FALSE(f->Timer1.isActive());
        EXPECT_EQ(calisan, QStringList{"Kisayollar1"});
        EXPECT_TRUE(f->FormKapat);
        EXPECT_TRUE(f->EditMakro->text().isEmpty());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(pkf->K_MakroBulF, f);
        EXPECT_TRUE(f->isVisible());
    }
    // no "Kisayollar1" row: nothing is typed, nothing runs
    degistir("Kisayollar1", "NAME", "Baska1");
    calisan.clear();
    f->EditButonu->trigger();
    f->Timer1Timer();
    EXPECT_TRUE(f->EditMakro->text().isEmpty());
    f->Timer1Timer();
    EXPECT_FALSE(f->Timer1.isActive());
    EXPECT_TRUE(calisan.isEmpty());
    f->close();
}

} // namespace
