#include "company/D_Sirket.h"
#include "company/DemoVeri.h"
#include "company/K_CalismaYilU.h"
#include "company/K_SirketU.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/YardimU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Sablonlar.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// Typed as a keyboard does, Turkish letters included.
void yaz(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
    }
}

// A data folder with the empty templates in DBBackup and a company list
// without companies.
class SirketKartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        s = std::make_unique<TD_Sirket>();
        D_Sirket = s.get();
        s->VeriDizini = dir.filePath(QStringLiteral("Data/"));
        s->YedekDizin = dir.filePath(QStringLiteral("Yedek"));
        QDir().mkpath(s->VeriDizini + QStringLiteral("DBBackup"));
        sablonLumora = testdb::freshDatabase(schema::DbKind::Year, s->VeriDizini + QStringLiteral("DBBackup"),
                                             QStringLiteral("Lumora.FDB"));
        testdb::freshDatabase(schema::DbKind::Picture, s->VeriDizini + QStringLiteral("DBBackup"),
                              QStringLiteral("Resim.FDB"));
        s->Sirket_DB.setParam(QStringLiteral("Database"),
                              testdb::freshDatabase(schema::DbKind::Company, s->VeriDizini, QStringLiteral("SIRKET.FDB")));
        s->Sirket_DB.connect();
        s->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
        s->Sirket_Ds.open();
        s->Personel_Ds.open();
        ProgramiBitir = [this] { ++bitir; };
    }
    void TearDown() override {
        s.reset();
        ZtGenel1 = nullptr;
        SeciliSirketKodu = 0;
        SeciliCalismaYili = 0;
        GirisEkraniAcik = false;
        SirketKartiAcik = false;
        EFaturaSecimiDegisti = SirketAyariDegisti = false;
    }
    // A company through the rules, as the card saves it.
    void sirket(const QString& kod) {
        auto& d = s->Sirket_Ds;
        d.append();
        for (const char* n : {"KISAAD", "TICARIUNVAN", "ILI", "ILCESI", "TEL1"})
            d.fieldByName(QString::fromLatin1(n)).setValue(kod + QLatin1Char('-') + QString::fromLatin1(n));
        d.fieldByName(QStringLiteral("SIRKETKODU")).setValue(kod);
        d.post();
    }
    int yilSayisi() { return s->Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM SIRKET_YIL")).toInt(); }
    QByteArray oku(const QString& f) {
        QFile x(f);
        x.open(QIODevice::ReadOnly);
        return x.readAll();
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Sirket> s;
    QStringList mesajlar;
    int cevap = 6, bitir = 0;
    QString sablonLumora;
};

} // namespace

TEST_F(SirketKartTest, ANewEmptyYearFromTheTemplates) {
    sirket(QStringLiteral("ACME"));
    const QString klasor = s->VeriDizini + QStringLiteral("ACME/");
    // an earlier year's folder: the new one takes its mode
    QDir().mkpath(klasor + QStringLiteral("2025"));
    QFile::setPermissions(klasor + QStringLiteral("2025"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                               QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup);
    mesajlar.clear();
    ASSERT_TRUE(BosCalismaYiliOlustur(*s, QStringLiteral("2026")));
    EXPECT_EQ(mesajlar, QStringList{U("2026 Çalışma yılı oluşturuldu...")});
    EXPECT_EQ(oku(klasor + QStringLiteral("2026/LUMORA.FDB")), oku(sablonLumora));
    EXPECT_TRUE(QFileInfo::exists(klasor + QStringLiteral("2026/RESIM.FDB")));
    EXPECT_EQ(QFileInfo(klasor + QStringLiteral("2026")).permissions(), QFileInfo(klasor + QStringLiteral("2025")).permissions());
    EXPECT_EQ(yilSayisi(), 1);
    EXPECT_EQ(s->SYil_Ds.fieldByName(QStringLiteral("YOL")).asString(), klasor + QStringLiteral("2026"));

    const struct {
        QString yil;
        QString mesaj;
    } red[] = {
        {QStringLiteral("2026"), U("Bu şirkete ait 2026 çalışma yılı daha önceden oluşturulmuş.")},
        {QStringLiteral("2025"), U("2025 Çalışma yılı sistemde mevcut. Lütfen kontrol ediniz..")},
        {QString(), U(" Çalışma yılı sistemde mevcut. Lütfen kontrol ediniz..")},
    };
    for (const auto& r : red) {
        SCOPED_TRACE(r.yil.toStdString());
        mesajlar.clear();
        EXPECT_FALSE(BosCalismaYiliOlustur(*s, r.yil));
        EXPECT_EQ(mesajlar, QStringList{r.mesaj});
        EXPECT_EQ(yilSayisi(), 1);
    }
}

TEST_F(SirketKartTest, AMissingTemplateOrAFailedCopyAddsNoYear) {
    sirket(QStringLiteral("ACME"));
    const QString resim = s->VeriDizini + QStringLiteral("DBBackup/Resim.FDB");
    QFile::rename(resim, resim + QStringLiteral(".x"));
    mesajlar.clear();
    EXPECT_FALSE(BosCalismaYiliOlustur(*s, QStringLiteral("2026")));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("Boş veritabanı şablonu bulunamadı: "))) << mesajlar[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(s->VeriDizini + QStringLiteral("ACME/2026"))) << "what it made is taken back";
    EXPECT_EQ(yilSayisi(), 0);
    // the templates' other spelling is found; a company with its own data folder
    QFile::rename(resim + QStringLiteral(".x"), s->VeriDizini + QStringLiteral("DBBackup/RESIM.fdb"));
    s->Sirket_Ds.edit();
    s->Sirket_Ds.fieldByName(QStringLiteral("VERIYOLU_KUL")).setValue(QStringLiteral("1"));
    s->Sirket_Ds.fieldByName(QStringLiteral("VERIYOLU")).setValue(dir.filePath(QStringLiteral("Baska")));
    s->Sirket_Ds.post();
    mesajlar.clear();
    ASSERT_TRUE(BosCalismaYiliOlustur(*s, QStringLiteral("26"))) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Baska/ACME/26/LUMORA.FDB"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Baska/ACME/26/RESIM.FDB"))));
}

TEST_F(SirketKartTest, TheCodeFieldKeepsLettersAndDigitsAndAPastedCodeIsRefused) {
    TK_SirketF kart(*s, nullptr, QStringLiteral("https://example.invalid/yardim"));
    kart.show();
    s->Sirket_Ds.append();
    kart.SIRKETKODU->setFocus();
    yaz(kart.SIRKETKODU, U("İz-Mİr/1"));
    EXPECT_EQ(kart.SIRKETKODU->text(), QStringLiteral("IzMIr1"));
    static_cast<TsDBEdit*>(kart.SIRKETKODU)->DoExit();
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).asString(), QStringLiteral("IzMIr1"));
    // a pasted code is refused on save
    for (const char* n : {"KISAAD", "TICARIUNVAN", "ILI", "ILCESI", "TEL1"})
        s->Sirket_Ds.fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("x"));
    s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).setValue(QStringLiteral("A-B"));
    mesajlar.clear();
    EXPECT_THROW(s->Sirket_Ds.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Eksik/Geçersiz bilgi girişi : Şirket Kodu")});
    EXPECT_EQ(kart.PageControl1->currentIndex(), 0);
    s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).setValue(QStringLiteral("IZMIR"));
    ASSERT_NO_THROW(s->Sirket_Ds.post());
    // once saved the code takes no keys
    yaz(kart.SIRKETKODU, QStringLiteral("X"));
    EXPECT_EQ(kart.SIRKETKODU->text(), QStringLiteral("IZMIR"));
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).asString(), QStringLiteral("IZMIR"));
    EXPECT_FALSE(s->Sirket_Ds.editing());
    kart.hide();
}

TEST_F(SirketKartTest, UntickingEInvoiceClearsEArchiveAndTheSettingChangeIsReported) {
    sirket(QStringLiteral("ACME"));
    SeciliSirketKodu = s->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    BosCalismaYiliOlustur(*s, QStringLiteral("2026"));
    TK_SirketF kart(*s, nullptr, QString());
    kart.show();
    EXPECT_FALSE(kart.EArsivKullan->isEnabled());
    s->Sirket_Ds.edit();
    kart.EFaturaKullan->click();
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("EFATURA_KULLAN")).asInteger(), 1);
    EXPECT_TRUE(kart.EArsivKullan->isEnabled());
    EXPECT_TRUE(kart.EAdres->isEnabled());
    s->Sirket_Ds.fieldByName(QStringLiteral("EARSIV_KULLAN")).setValue(1);
    kart.EFaturaKullan->click();
    EXPECT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("EARSIV_KULLAN")).asInteger(), 0);
    EXPECT_FALSE(kart.EArsivKullan->isEnabled());
    EXPECT_TRUE(EFaturaSecimiDegisti);
    s->Sirket_Ds.cancel();
    // closing with a pending edit asks; Yes saves
    s->Sirket_Ds.edit();
    kart.VeriYoluKul->click();
    EXPECT_TRUE(kart.VERIYOLU->isEnabled());
    s->Sirket_Ds.fieldByName(QStringLiteral("VERIYOLU")).setValue(dir.filePath(QStringLiteral("Baska")));
    mesajlar.clear();
    cevap = mrYes;
    kart.reject();
    EXPECT_FALSE(kart.isVisible());
    EXPECT_FALSE(s->Sirket_Ds.editing());
    EXPECT_TRUE(SirketAyariDegisti) << "the data folder rule of the active company changed";
    EXPECT_FALSE(SirketKartiAcik);
}

TEST_F(SirketKartTest, TheDemoCompanyOfAFreshFolderSavesItsFirstEdit) {
    const QString veri = dir.filePath(QStringLiteral("Demo/"));
    ASSERT_TRUE(DemoVeriKlasoruHazirla(veri, testdb::sablonKlasoru(dir.path()), 2026));
    s->Sirket_Ds.close();
    s->Sirket_DB.disconnect();
    s->Sirket_DB.setParam(QStringLiteral("Database"), veri + QStringLiteral("SIRKET.FDB"));
    s->Sirket_DB.connect();
    s->VeriDizini = veri;
    s->Sirket_Ds.open();
    ASSERT_EQ(s->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).asString(), DemoSirketKodu);
    TK_SirketF kart(*s, nullptr, QString());
    kart.show();
    auto* yetkili = kart.findChild<QLineEdit*>(QStringLiteral("YETKILI"));
    ASSERT_TRUE(yetkili);
    yetkili->setFocus();
    yetkili->selectAll();
    yaz(yetkili, U("Ayşe Yılmaz"));
    mesajlar.clear();
    // Alt+F2
    for (QShortcut* k : kart.findChildren<QShortcut*>())
        if (k->key() == QKeySequence(Qt::ALT | Qt::Key_F2)) emit k->activated();
    EXPECT_EQ(mesajlar, QStringList()) << "no required field is missing";
    EXPECT_FALSE(s->Sirket_Ds.editing());
    EXPECT_EQ(s->Sirket_DB.scalar(QStringLiteral("SELECT YETKILI FROM SIRKET")).toString(), U("Ayşe Yılmaz"));
    kart.hide();
}

TEST_F(SirketKartTest, CloseQuestionsOfACardWithoutACompanyOrAYear) {
    GirisEkraniAcik = true;
    {
        TK_SirketF kart(*s, nullptr, QString());
        kart.show();
        cevap = mrNo;
        kart.reject();
        EXPECT_TRUE(kart.isVisible()) << "No keeps the card open";
        EXPECT_EQ(mesajlar, QStringList{U("Şirket kaydı yapılmadığı için program kapatılacak. Programdan çıkmak istiyor musunuz")});
        EXPECT_EQ(bitir, 0);
        cevap = mrYes;
        kart.reject();
        EXPECT_FALSE(kart.isVisible());
        EXPECT_EQ(bitir, 1);
    }
    sirket(QStringLiteral("ACME"));
    TK_SirketF kart(*s, nullptr, QString());
    kart.show();
    mesajlar.clear();
    kart.reject();
    EXPECT_TRUE(kart.isVisible());
    EXPECT_EQ(mesajlar, QStringList{U("Bu şirket için Çalışma Yılı kaydedilmemiş. Lütfen kontrol ediniz...")});
    EXPECT_EQ(kart.PageControl1->currentWidget(), kart.TabYillar);
    // from the login the empty-year form makes the first year
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TK_CalismaYilF*>(QApplication::activeModalWidget());
        if (!f) {
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
            return;
        }
        f->Edit1->setText(QStringLiteral("2026"));
        f->IQGrap1Click();
    });
    kart.YilOlusturClick();
    EXPECT_EQ(yilSayisi(), 1);
    mesajlar.clear();
    kart.reject();
    EXPECT_FALSE(kart.isVisible());
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

TEST_F(SirketKartTest, TheHelpViewerWithAndWithoutItsFile) {
    TYardimF f;
    f.Yukle(dir.path());
    EXPECT_EQ(f.Memo1->toPlainText(), U("Yardım dosyası bulunamadı"));
    QFile k(dir.filePath(QStringLiteral("kurulum.txt")));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("Kurulum ad\xfdmlar\xfd\r\n\xdd" "kinci sat\xfdr");  // Windows-1254
    k.close();
    f.Yukle(dir.path());
    EXPECT_EQ(f.Memo1->toPlainText(), U("Kurulum adımları\nİkinci satır"));
    EXPECT_TRUE(f.Memo1->isReadOnly());
}

namespace {

TEST_F(SirketKartTest, TheCardShowsItsNewSaveAndCancelButtonsEnabledByTheRecordState) {
    TK_SirketF kart(*s, nullptr, QString());
    kart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kart));
    auto* nav = kart.findChild<TZtDBNavigator*>(QStringLiteral("ZtDBNavigator1"));
    ASSERT_TRUE(nav);
    EXPECT_GE(nav->height(), 20);
    for (TNavigateBtn b : {nbInsert, nbDelete, nbPost, nbCancel}) EXPECT_TRUE(nav->Button(b)->isVisible()) << b;
    EXPECT_FALSE(nav->Button(nbPost)->isEnabled());
    QTest::mouseClick(nav->Button(nbInsert), Qt::LeftButton);
    EXPECT_EQ(s->Sirket_Ds.state(), db::DataSetState::Insert);
    EXPECT_TRUE(nav->Button(nbPost)->isEnabled());
    EXPECT_TRUE(nav->Button(nbCancel)->isEnabled());
    QTest::mouseClick(nav->Button(nbCancel), Qt::LeftButton);
    EXPECT_FALSE(s->Sirket_Ds.editing());
    EXPECT_FALSE(nav->Button(nbCancel)->isEnabled());
    kart.hide();
}

} // namespace

namespace {

TEST_F(SirketKartTest, TheNewYearFieldTypesInALargeBoldFont) {
    TK_CalismaYilF f(*s, nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Edit1, Qt::LeftButton);
    QTest::keyClicks(f.Edit1, "2026");
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("2026"));
    const QFontInfo yil(f.Edit1->font()), form(f.font());
    EXPECT_TRUE(yil.bold());
    EXPECT_GE(yil.pointSizeF(), form.pointSizeF() + 5) << yil.pointSizeF() << " against " << form.pointSizeF();
    f.hide();
}

} // namespace

namespace {

// The company's program list: the administrator types it on the card and the
// save keeps only absolute paths; a member sees it and cannot change it.
TEST_F(SirketKartTest, OnlyTheAdministratorSetsTheProgramsScriptsMayStart) {
    // a member that may use every company, made before the company
    s->Sirket_DB.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (5, 'Ali', 'ALI', 'x')"));
    s->Sirket_DB.defaultTransaction().commit();
    sirket(QStringLiteral("ACME"));
    const double kod = s->Sirket_Ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    SeciliSirketKodu = kod;
    s->Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET YETKI = '1', YETKI_GORME = '1' WHERE BLPRKODU = 5"));
    s->Sirket_DB.defaultTransaction().commit();
    SirketYetkilendir(s->Sirket_DB, QStringLiteral("ALI"));
    auto kayitli = [this] {
        return s->Sirket_DB.scalar(QStringLiteral("SELECT BETIK_PROGRAMLARI FROM SIRKET")).toString();
    };
    auto kaydet = [](QWidget& kart) {
        for (QShortcut* k : kart.findChildren<QShortcut*>())
            if (k->key() == QKeySequence(Qt::ALT | Qt::Key_F2)) emit k->activated();
    };
    {
        TK_SirketF kart(*s, nullptr, QString());
        kart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kart));
        QTest::keyClick(kart.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(kart.PageControl1->currentWidget(), kart.TabOzel);
        auto* liste = kart.findChild<QPlainTextEdit*>(QStringLiteral("BETIK_PROGRAMLARI"));
        ASSERT_TRUE(liste);
        EXPECT_FALSE(liste->isReadOnly());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton);
        yaz(liste, QStringLiteral("/bin/true"));
        QTest::keyClick(liste, Qt::Key_Return);
        yaz(liste, QStringLiteral("bin/sh"));
        EXPECT_TRUE(s->Sirket_Ds.editing());
        mesajlar.clear();
        kaydet(kart);
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].contains(U("tam yoluyla yazılmalıdır: bin/sh"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(s->Sirket_Ds.editing()) << "the refused edit stays";
        EXPECT_TRUE(kayitli().isEmpty());
        // typed again with the second line absolute; a program that is no file is dropped when read
        QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
        for (const char* satir : {"/bin/true", "/bin/sh"}) {
            yaz(liste, QString::fromLatin1(satir));
            QTest::keyClick(liste, Qt::Key_Return);
        }
        yaz(liste, QStringLiteral("/yok/program"));
        mesajlar.clear();
        kaydet(kart);
        EXPECT_EQ(mesajlar, QStringList());
        EXPECT_FALSE(s->Sirket_Ds.editing());
        EXPECT_EQ(kayitli(), QStringLiteral("/bin/true\n/bin/sh\n/yok/program"));
        kart.hide();
    }
    const QStringList beklenen{QFileInfo(QStringLiteral("/bin/true")).canonicalFilePath(),
                               QFileInfo(QStringLiteral("/bin/sh")).canonicalFilePath()};
    EXPECT_EQ(SirketBetikProgramlari(s->Sirket_DB, kod), beklenen);

    // the member's session: the list shows, read-only, and the member reads it through its own view
    TD_Sirket uye;
    uye.VeriDizini = s->VeriDizini;
    uye.Sirket_DB.setParam(QStringLiteral("Database"), s->Sirket_DB.param(QStringLiteral("Database")));
    uye.Sirket_DB.setParam(QStringLiteral("User_Name"), QStringLiteral("ALI"));
    uye.Sirket_DB.connect();
    uye.Sirket_Ds.setSql(QStringLiteral("SELECT * FROM UYE_SIRKET"));
    uye.Sirket_Ds.open();
    D_Sirket = &uye;
    {
        TK_SirketF kart(uye, nullptr, QString());
        kart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kart));
        kart.PageControl1->setCurrentWidget(kart.TabOzel);
        auto* liste = kart.findChild<QPlainTextEdit*>(QStringLiteral("BETIK_PROGRAMLARI"));
        ASSERT_TRUE(liste);
        EXPECT_EQ(liste->toPlainText(), QStringLiteral("/bin/true\n/bin/sh\n/yok/program"));
        EXPECT_TRUE(liste->isReadOnly());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton);
        QTest::keyClick(liste, Qt::Key_End);
        yaz(liste, QStringLiteral("x"));
        QTest::keyClick(liste, Qt::Key_Return);
        EXPECT_FALSE(uye.Sirket_Ds.editing());
        EXPECT_EQ(liste->toPlainText(), QStringLiteral("/bin/true\n/bin/sh\n/yok/program"));
        kart.hide();
    }
    EXPECT_EQ(SirketBetikProgramlari(uye.Sirket_DB, kod), beklenen);
    D_Sirket = s.get();
    EXPECT_EQ(kayitli(), QStringLiteral("/bin/true\n/bin/sh\n/yok/program"));
}

} // namespace
