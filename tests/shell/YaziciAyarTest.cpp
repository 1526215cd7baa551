// "Yazıcı ve Rapor Ayarları" from the main menu with two stand-in printers:
// what it shows, saves, takes back and resets in Ayar.Ini, the report
// component's mail setting on close, and the saved invoice printer and
// copies taking the next invoice print; the report-file chooser known to the
// exception handler.
#include "tests/shell/AnaFFixture.h"

#include "core/util/ZtStorage.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/K_RaporDosyaSecU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/K_EtiketU.h"
#include "reporting/engine/K_YaziciAyarU.h"
#include "reporting/engine/MailSorU.h"
#include "reporting/engine/PrintOptU.h"
#include "reporting/engine/RaporSecU.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/services/HataYakala.h"
#include "tests/support/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

namespace pp = platform::printers;

class YaziciAyar : public anafx::AnaFTest {
protected:
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        pp::InstallStandIns({{"Lazer", dir.filePath("l")}, {"Nokta", dir.filePath("n")}});
    }
    void TearDown() override {
        pp::RemoveStandIns();
        hata::FormKayitlariniTemizle();
        anafx::AnaFTest::TearDown();
    }
    // A key as Ayar.Ini holds it now.
    QString dosyada(const QString& ad) {
        TZtIniLines ini;
        ini.Load(p->Ana->FSAyar.FileName());
        bool var = false;
        return ini.ReadString(TZtStorage::Section, ad, &var);
    }
    // Opens the form from the menu and runs act on it; the form is closed by Esc after.
    void ac(std::function<void(TK_YaziciAyarF&)> act) {
        bool calisti = false;
        testmodal::whenOpen<TK_YaziciAyarF>([&](TK_YaziciAyarF* f) {
            calisti = true;
            act(*f);
            QTest::keyClick(f, Qt::Key_Escape);
        });
        EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YazcAyarlar1")));
        EXPECT_TRUE(calisti);
    }
    static int satir(int No) {
        for (qsizetype i = 0; i < TK_YaziciAyarF::Satirlar().size(); ++i)
            if (TK_YaziciAyarF::Satirlar()[i].No == No) return int(i);
        return -1;
    }
    static void kopyaYaz(QSpinBox* s, const char* n) {
        s->setFocus();
        QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s, QLatin1String(n));
    }
};

TEST_F(YaziciAyar, ShowsSavesTakesBackAndResetsTheRowsThroughTheMenu) {
    TZtStorage& a = p->Ana->FSAyar;
    a.SetStoredValue(QStringLiteral("PrinterStr13"), QStringLiteral("Kaldırılmış Yazıcı"));
    a.SaveValues();
    p->Ana->ZtRapor1->SunucuSistemi = false;
    ac([&](TK_YaziciAyarF& f) {
        EXPECT_EQ(f.windowTitle(), p->Ana->windowTitle());
        ASSERT_EQ(f.Yazicilar.size(), 13);
        for (qsizetype i = 0; i < f.Yazicilar.size(); ++i) {
            EXPECT_EQ(f.Yazicilar[i]->count(), 2);
            EXPECT_EQ(f.Yazicilar[i]->currentIndex(), -1) << i << ": no printer (a name no printer has as well)";
            if (f.Kopyalar[i]) {
                EXPECT_EQ(f.Kopyalar[i]->value(), 1) << i;
            }
        }
        EXPECT_EQ(f.Kopyalar[satir(10)], nullptr) << "\"Diğerleri\" has no copy count";
        EXPECT_FALSE(f.CheckPOP3->isChecked());
        EXPECT_FALSE(f.CheckFTStok->isChecked());

        f.Yazicilar[satir(1)]->setFocus();
        QTest::keyClicks(f.Yazicilar[satir(1)], QStringLiteral("Nokta"));
        kopyaYaz(f.Kopyalar[satir(1)], "2");
        kopyaYaz(f.Kopyalar[satir(12)], "3");
        f.CheckPOP3->setFocus();
        QTest::keyClick(f.CheckPOP3, Qt::Key_Space);
        QTest::mouseClick(f.BtnKaydet, Qt::LeftButton);
        EXPECT_EQ(dosyada("PrinterStr1"), "Nokta");
        EXPECT_EQ(dosyada("Kopya1"), "2");
        EXPECT_EQ(dosyada("Kopya12"), "3");
        EXPECT_EQ(dosyada("PrinterStr13"), "") << "the unknown name is saved empty";
        EXPECT_EQ(dosyada("EMAIL_SUNUCU_SISTEMI"), "True");
        EXPECT_EQ(dosyada("FT_STOK"), "False");

        // changes not saved go back to the file's values
        kopyaYaz(f.Kopyalar[satir(12)], "5");
        QTest::keyClick(f.CheckPOP3, Qt::Key_Space);
        QTest::mouseClick(f.BtnIptal, Qt::LeftButton);
        EXPECT_EQ(f.Kopyalar[satir(12)]->value(), 3);
        EXPECT_TRUE(f.CheckPOP3->isChecked());
        EXPECT_EQ(f.Yazicilar[satir(1)]->currentText(), "Nokta");
        // unchecked and closed without saving: the report component takes the stored value
        QTest::keyClick(f.CheckPOP3, Qt::Key_Space);
    });
    EXPECT_TRUE(p->Ana->ZtRapor1->SunucuSistemi);

    // the saved invoice printer and copies take an invoice's print
    hata::FormKaydet("TK_FaturaF", {[] { return true; }, {}, {}, {}});
    int yazici = -1, kopya = 0;
    p->Ana->ZtRapor1->DoGetPrinter(yazici);
    p->Ana->ZtRapor1->DoGetPrinterCopies(kopya);
    EXPECT_EQ(yazici, pp::Index(QStringLiteral("Nokta")));
    EXPECT_EQ(kopya, 2);

    ac([&](TK_YaziciAyarF& f) {
        EXPECT_EQ(f.Kopyalar[satir(12)]->value(), 3);
        QTest::mouseClick(f.BtnSifirla, Qt::LeftButton);
        EXPECT_EQ(f.Yazicilar[satir(1)]->currentIndex(), -1);
    });
    for (const auto& s : TK_YaziciAyarF::Satirlar()) {
        EXPECT_EQ(dosyada(QStringLiteral("PrinterStr%1").arg(s.No)), "") << s.No;
        if (s.Kopya) {
            EXPECT_EQ(dosyada(QStringLiteral("Kopya%1").arg(s.No)), "1") << s.No;
        }
    }
    EXPECT_EQ(dosyada("EMAIL_SUNUCU_SISTEMI"), "False");
    EXPECT_FALSE(p->Ana->ZtRapor1->SunucuSistemi);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// The report-file chooser is known to the exception handler: open while it
// asks, and closed by it like a user's "Vazgeç".
TEST_F(YaziciAyar, TheExceptionHandlerFindsAndClosesTheReportFileChooser) {
    ASSERT_TRUE(hata::FormBul(QStringLiteral("TK_RaporDosyaSecF")));
    ASSERT_TRUE(hata::FormBul(QStringLiteral("TK_YaziciAyarF")));
    QStringList yazilan;
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { yazilan << d; };
    const QString dosya = ZtGenel1->IniDizini() + QStringLiteral("F_DenemeOZR.ini");
    QDir().mkpath(ZtGenel1->IniDizini());
    textlines::writeAnsi(dosya, {"/r/a.lrd", "/r/b.lrd"});
    EXPECT_FALSE(hata::FormAcik(QStringLiteral("TK_RaporDosyaSecF")));
    bool acikti = false;
    testmodal::whenOpen<TK_RaporDosyaSecF>([&](TK_RaporDosyaSecF* f) {
        acikti = hata::FormAcik(QStringLiteral("TK_RaporDosyaSecF"));
        EXPECT_EQ(f->ListBoxDosya->currentRow(), 0);
        hata::FormKapat(QStringLiteral("TK_RaporDosyaSecF"));
    });
    p->Ana->RaporSec(dosya, true, false);
    EXPECT_TRUE(acikti);
    EXPECT_TRUE(yazilan.isEmpty()) << "closed without a choice prints nothing";
    EXPECT_FALSE(hata::FormAcik(QStringLiteral("TK_RaporDosyaSecF")));
    ozelrapor::Kayit() = {};
}

} // namespace

namespace {

// At start the main window gives its report component the general
// component, the program's printer and the mail route of Ayar.Ini.
TEST_F(YaziciAyar, TheMainWindowGivesTheReportComponentItsServicesAndMailRoute) {
    rapor::TZtRapor& r = *p->Ana->ZtRapor1;
    EXPECT_EQ(r.ZtGenel, ZtGenel1);
    EXPECT_EQ(r.Yazici, &p->Ana->Yazici());
    EXPECT_FALSE(r.SunucuSistemi);
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("EMAIL_SUNUCU_SISTEMI"), QStringLiteral("True"));
    p->Ana->FSAyar.SaveValues();
    p.reset();
    p = std::make_unique<TProgram>();
    ProgramOlustur(*p, {QStringLiteral("-sp")});
    EXPECT_TRUE(p->Ana->ZtRapor1->SunucuSistemi);
}

// The report engine's dialogs are known to the exception handler: open
// while they ask, and closed by it like a user's "Vazgeç".
TEST_F(YaziciAyar, TheExceptionHandlerFindsAndClosesTheEngineDialogs) {
    rapor::TZtRapor& r = *p->Ana->ZtRapor1;
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"TRaporSecF", [&] { return std::make_unique<rapor::TRaporSecF>(&r, false); }},
        {"TPrintOptF", [&] { return std::make_unique<rapor::TPrintOptF>(&r); }},
        {"TMailSorF", [] { return std::make_unique<rapor::TMailSorF>(QString()); }},
        {"TK_EtiketF", [&] { return std::make_unique<rapor::TK_EtiketF>(nullptr, &r); }},
        {"TFaturaAyarF", [&] { return std::make_unique<rapor::TFaturaAyarF>(nullptr, &r); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(hata::FormBul(QLatin1String(name)));
        std::unique_ptr<QDialog> d = make();
        EXPECT_FALSE(hata::FormAcik(QLatin1String(name)));
        bool open = false;
        testmodal::whenOpen<QDialog>([&](QDialog*) {
            open = hata::FormAcik(QLatin1String(name));
            hata::FormKapat(QLatin1String(name));
        });
        EXPECT_EQ(d->exec(), QDialog::Rejected);
        EXPECT_TRUE(open);
        EXPECT_FALSE(hata::FormAcik(QLatin1String(name)));
    }
}

} // namespace
