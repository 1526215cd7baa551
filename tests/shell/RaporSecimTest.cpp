// The main window's report parts: the report component's printer and copies
// by the open document in both modes, the folders of the layout and choice
// files after the program folder moved, the shared print menu, and the
// remembered radio-group and check-box choices.
#include "tests/shell/AnaFFixture.h"

#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/Field.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace pp = platform::printers;

// Starts with GELISMISRAPOR '0', where printer and copies come from the stored settings. A test
// changes the mode with gelismis.
class RaporSecimAnaF : public anafx::AnaFTest {
protected:
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        yil(QStringLiteral("INSERT INTO AYAR (BLAYKODU, GELISMISRAPOR) VALUES (1, '0')"));
        D_Genel->Ayar_Ds.open();
        // The tests write choice files straight into this folder, so it has to exist first.
        QDir().mkpath(ZtGenel1->IniDizini());
    }
    // The registries are shared by the whole process and hold callbacks that refer to local
    // variables of a test. They are emptied before the next test can reach them.
    void TearDown() override {
        pp::RemoveStandIns();
        hata::FormKayitlariniTemizle();
        ozelrapor::Kayit() = {};
        anafx::AnaFTest::TearDown();
    }
    void ini(const QString& ad, const QString& deger) { p->Ana->FSAyar.SetStoredValue(ad, deger); }
    void gelismis(const char* v) {
        yil(QStringLiteral("UPDATE AYAR SET GELISMISRAPOR = '%1'").arg(QLatin1String(v)));
        // Ayar_Ds keeps the row it read at the open, so the new mode is not seen until the
        // refresh.
        D_Genel->Ayar_Ds.refresh();
    }
};

TEST_F(RaporSecimAnaF, TheReportComponentsPrinterAndCopiesFollowTheOpenDocumentInBothModes) {
    QTemporaryDir out;
    // The answers below are positions in this list: Lazer 0, Nokta 1, Fis 2.
    pp::InstallStandIns({{"Lazer", out.filePath("l")}, {"Nokta", out.filePath("n")}, {"Fis", out.filePath("f")}});
    rapor::TZtRapor& z = *p->Ana->ZtRapor1;
    // The number at the end is the document kind: 1 invoice, 2 dispatch note, 3 offer, 18
    // instalment card. KOPYA3 is left unset, and the offer then gets one copy.
    ini("PRINTERSTR1", "Nokta");
    ini("KOPYA1", "3");
    ini("PRINTERSTR18", "Fis");
    ini("KOPYA18", "2");
    ini("PRINTERSTR2", "");
    ini("KOPYA2", "4");
    ini("PRINTERSTR3", "Kurulu Olmayan");
    bool fatura = false, irsaliye = false, teklif = false, taksit = false;
    // The first callback tells whether the form is open. It reads the flag by reference, so
    // flipping the flag later opens or closes the form for the component.
    hata::FormKaydet("TK_FaturaF", {[&] { return fatura; }, {}, {}, {}});
    hata::FormKaydet("TK_IrsaliyeF", {[&] { return irsaliye; }, {}, {}, {}});
    hata::FormKaydet("TK_TeklifF", {[&] { return teklif; }, {}, {}, {}});
    hata::FormKaydet("TK_TaksitHrkF", {[&] { return taksit; }, {}, {}, {}});
    auto sor = [&] {
        // 7 and 9 match none of the stored values, so a result that still holds them was not
        // answered.
        int yazici = 7, kopya = 9;
        z.DoGetPrinter(yazici);
        z.DoGetPrinterCopies(kopya);
        return std::pair{yazici, kopya};
    };
    struct Durum {
        const char* ad;
        std::function<void()> kur;
        std::pair<int, int> beklenen;
    };
    // Each step builds on the flags left by the one before. The instalment card stays open from
    // the second row on, so invoice, dispatch note and offer are each shown to win over it.
    const QList<Durum> durumlar = {
        {"none open: both as passed", [] {}, {7, 9}},
        {"instalment card: kind 18", [&] { taksit = true; }, {2, 2}},
        {"invoice first", [&] { fatura = true; }, {1, 3}},
        {"dispatch note with an empty printer: the printer as passed", [&] { fatura = false, irsaliye = true; }, {7, 4}},
        {"a printer no longer installed: -1", [&] { irsaliye = false, teklif = true; }, {-1, 1}},
    };
    for (const Durum& d : durumlar) {
        d.kur();
        EXPECT_EQ(sor(), d.beklenen) << d.ad;
    }
    // GELISMISRAPOR "1": the component's own printer file of the kind
    gelismis("1");
    teklif = false;
    fatura = true;
    // The file now decides: Fis is position 2 and COPY gives 5, while the stored Nokta and 3
    // copies no longer count.
    textlines::writeAnsi(ZtGenel1->IniDizini() + "faturayeni.ini", {"[*]PRINTER=Fis", "[*]COPY=5"});
    EXPECT_EQ(sor(), std::make_pair(2, 5));
    fatura = false;
    taksit = true;
    EXPECT_EQ(sor(), std::make_pair(pp::CurrentIndex(), 1)) << "no taksitmakbuz.ini: the current printer, one copy";
}

// Old paths keep their file name and get the present folder: C:\Eski\DefDizayn\bir.lrd becomes
// DefDizayn/bir.lrd under the program folder. Both kinds of slash must be understood.
TEST_F(RaporSecimAnaF, AMovedProgramFolderIsWrittenBackIntoEveryListAndMergedFile) {
    const QString prg = TZtGenelCmp::ProgramDizini();
    QDir(prg).mkpath("Defdizayn/alt");
    QDir(prg).mkpath("Raporlar");
    // This list lies in a subfolder, so the search has to go down the tree. Its blank lines must
    // stay where they are, the last one included.
    textlines::writeAnsi(prg + "Defdizayn/alt/a.lrb", {"C:\\Eski\\DefDizayn\\bir.lrd", "", "/eski/yer/iki.lrd", ""});
    // The extension is in capitals, so the match must not depend on case.
    textlines::writeAnsi(prg + "Raporlar/b.LRB", {"C:\\Eski\\Raporlar\\uc.lrd"});
    const QString ini = ZtGenel1->IniDizini();
    // The star in front of a path is a mark, not a part of it. It has to stay in front of the
    // rewritten path.
    textlines::writeAnsi(ini + "K_FaturaFOZR.ini", {"*C:\\Eski\\Raporlar\\dFatura.lrd", "/eski/Raporlar/ozel.lrb"});
    textlines::writeAnsi(ini + "Ayar.txt", {"C:\\Eski\\x.lrd"});
    p->Ana->RaporDizinAyarla();
    EXPECT_EQ(textlines::readAnsi(prg + "Defdizayn/alt/a.lrb"),
              (QStringList{prg + "DefDizayn/bir.lrd", "", prg + "DefDizayn/iki.lrd", ""}));
    EXPECT_EQ(textlines::readAnsi(prg + "Raporlar/b.LRB"), QStringList{prg + "Raporlar/uc.lrd"});
    EXPECT_EQ(textlines::readAnsi(ini + "K_FaturaFOZR.ini"),
              (QStringList{"*" + prg + "Raporlar/dFatura.lrd", prg + "Raporlar/ozel.lrb"}));
    EXPECT_EQ(textlines::readAnsi(ini + "Ayar.txt"), QStringList{"C:\\Eski\\x.lrd"}) << "only the choice files";
}

// A small list form with the three controls the tests need. Its object name is the key for what is
// remembered: it gives the choice file F_DenemeListeFOZR.ini and the name in the saved records.
class ListeF : public TZtFormBaseF {
public:
    explicit ListeF(QWidget* o = nullptr) : TZtFormBaseF(o) {
        setObjectName("F_DenemeListeF");
        Dugme = new QToolButton(this);
        Dugme->setObjectName("OzelRapor");
        Grup = new TsDBRadioGroup(this);
        Grup->setObjectName("RadioSira");
        Grup->resize(200, 80);
        Grup->SetItems({"Kod", "Ad", "Tarih"});
        Kutu = new QCheckBox(this);
    }
    // The form is the Qt parent of these controls and deletes them with itself.
    QToolButton* Dugme;
    TsDBRadioGroup* Grup;
    QCheckBox* Kutu;
};

TEST_F(RaporSecimAnaF, TheSharedPrintMenuWorksOnTheChoiceFileOfTheButtonsForm) {
    QStringList cagri;
    // The callbacks just note which action was asked for and with which design.
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { cagri << "YukleYaz " + d; };
    ozelrapor::Kayit().Yukle = [&](const QString& d) { cagri << "Yukle " + d; };
    // The starred line is the chosen design. The star is gone by the time the path reaches a
    // callback.
    textlines::writeAnsi(ZtGenel1->IniDizini() + "F_DenemeListeFOZR.ini", {"*/r/liste.lrd"});
    ListeF f;
    ozelrapor::OrtakYazdirMenusuBagla(f.Dugme);
    QMenu* m = f.Dugme->menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->objectName(), "PopupMenu3");
    QStringList basliklar;
    for (QAction* a : m->actions()) basliklar << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(basliklar, (QStringList{QString::fromUtf8("Yazdır"), QString::fromUtf8("Önizleme Yap"),
                                      QString::fromUtf8("Listeden Seç"), "-", "Ayarlar"}));
    f.show();
    // Cleared first, so that finding them true afterwards proves the click set them.
    ozelrapor::CariListeAnaPopup = ozelrapor::StokListeAnaPopup = false;
    // the first item, "Yazdır", once the menu is up; whatever is left open is closed
    QTimer::singleShot(50, [m] {
        m->setActiveAction(m->actions().first());
        QTest::keyClick(m, Qt::Key_Return);
        if (m->isVisible()) m->close();
    });
    // An open menu runs its own event loop and this call returns once it is closed, so the timer
    // had to be started before it.
    QTest::mouseClick(f.Dugme, Qt::LeftButton);
    EXPECT_EQ(ozelrapor::OrtakYazdirDugmesi(), f.Dugme);
    EXPECT_EQ(cagri, QStringList{"YukleYaz /r/liste.lrd"});
    EXPECT_TRUE(ozelrapor::CariListeAnaPopup && ozelrapor::StokListeAnaPopup);
    // The call names no button, so the preview has to use the one remembered from the last click.
    p->Ana->OzrOnizleClick();
    EXPECT_EQ(cagri.last(), "Yukle /r/liste.lrd");
}

TEST_F(RaporSecimAnaF, RadioAndCheckChoicesAreRememberedPerFormAndTheSharedButtonOutlivesAForm) {
    auto* f = new ListeF;
    f->show();
    // the radio group: the shared button on it, a choice saved with it, restored on the next show
    p->Ana->PopupButton(f->Grup);
    EXPECT_EQ(p->Ana->BitBtn1->parentWidget(), f->Grup);
    // The group is 200 wide, so the button sits at x 170 and y 10.
    EXPECT_EQ(p->Ana->BitBtn1->pos(), QPoint(f->Grup->width() - 30, 10));
    f->Grup->SetItemIndex(2);
    QApplication::setActiveWindow(f);
    p->Ana->BitBtn1Click();
    EXPECT_EQ(p->Ana->BitBtn1->parentWidget(), p->Ana.get());
    EXPECT_FALSE(p->Ana->BitBtn1->isVisible());
    // Moved away from the saved value, so that the 2 read back can only come from the file.
    f->Grup->SetItemIndex(0);
    p->Ana->RadioGrYukle(f, f->Grup);
    EXPECT_EQ(f->Grup->ItemIndex(), 2);
    QFile r(ZtGenel1->IniDizini() + "RadioItem.Ini");
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QByteArray kayit = r.readAll();
    // One record: a length byte, the name and its padding fill 32 bytes, then the index follows in
    // 4 bytes, low byte first. The name has 14 letters, hence the leading 0x0E.
    ASSERT_EQ(kayit.size(), 36);
    EXPECT_EQ(kayit.mid(0, 15), QByteArray("\x0E" "F_DenemeListeF"));
    EXPECT_EQ(kayit.mid(32), QByteArray("\x02\x00\x00\x00", 4));
    r.close();
    // the check box, two forms: one record each, saved again in place
    f->Kutu->setChecked(true);
    p->Ana->CheckSiraKaydet(f, f->Kutu);
    ListeF g;
    g.setObjectName("F_BaskaF");
    p->Ana->CheckSiraKaydet(&g, g.Kutu);
    f->Kutu->setChecked(false);
    p->Ana->CheckSiraKaydet(f, f->Kutu);
    // Three saves for two forms leave two records of 32 bytes, so the third save replaced the
    // first form's record.
    EXPECT_EQ(QFileInfo(ZtGenel1->IniDizini() + "CheckSira.Ini").size(), 64);
    f->Kutu->setChecked(true);
    p->Ana->CheckSiraYukle(f, f->Kutu);
    EXPECT_FALSE(f->Kutu->isChecked());
    // a name of 31 characters is cut when written and never found again
    ListeF uzun;
    uzun.setObjectName(QString(31, 'U'));
    uzun.Kutu->setChecked(true);
    p->Ana->CheckSiraKaydet(&uzun, uzun.Kutu);
    p->Ana->CheckSiraKaydet(&uzun, uzun.Kutu);
    // The full name never equals the shortened one in the file, so both saves add a record: 64 + 2
    // * 32 = 128.
    EXPECT_EQ(QFileInfo(ZtGenel1->IniDizini() + "CheckSira.Ini").size(), 128);
    // a form freed with the button on it, without BitBtnControl: the main window still has one
    p->Ana->PopupButton(f->Grup);
    // A QPointer turns null when its object is deleted, which proves that the old button went with
    // the form and the main window's is a new one.
    QPointer<QToolButton> eski = p->Ana->BitBtn1;
    delete f;
    EXPECT_TRUE(eski.isNull());
    ASSERT_TRUE(p->Ana->BitBtn1);
    EXPECT_EQ(p->Ana->BitBtn1->parentWidget(), p->Ana.get());
    EXPECT_FALSE(p->Ana->BitBtn1->isVisible());
}

} // namespace
