#include "tests/shell/AnaFFixture.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtImageList.h"
#include "company/KartYardim.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/ZtFormBaseU.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "ui/designer/ZTRTDesigner.h"
#include "core/general/FileSearch.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/K_SQLMonitorWU.h"
#include "tests/support/Modal.h"
#include "platform/db/DataSource.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"
#include "ui/controls/Simgeler.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A module form standing in for the real one: records what it sees when it
// is shown (its registered name, the mode globals, its fields), then closes.
class SahteF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool YeniKayit MEMBER YeniKayit)
    Q_PROPERTY(int RaporDurumu MEMBER RaporDurumu)
    Q_PROPERTY(QString KZDurum MEMBER KZDurum)
public:
    // The extra button is made for one form name and starts hidden. The mode test can then tell
    // whether the menu item turned it on: it reads true for AyrntlHareketRaporu1 and false for
    // forms that have no such button.
    SahteF(const QString& ad, QWidget* owner) : QDialog(owner), Ad(ad) {
        ++Canli;
        if (ad == QLatin1String("TF_CarHarRapF")) {
            auto* b = new QToolButton(this);
            b->setObjectName(QStringLiteral("SpeedYazdir3"));
            b->setVisible(false);
        }
    }
    ~SahteF() override { --Canli; }
    // These fields are also meta-object properties, so code that knows the form just as a QWidget
    // can set them by name. The defaults matter to the tests: a value no one sets is seen as
    // false, 0 or empty.
    bool YeniKayit = false;
    int RaporDurumu = 0;
    QString KZDurum;
    QString Ad;
    static inline int Canli = 0;
    static inline std::function<void(SahteF&)> Gosterildi;

protected:
    // The callback runs after the base class has handled the show, so the form is already prepared
    // when its values are read. The reject is queued instead of called here: it then runs in the
    // event loop of the modal call, not in the middle of the show. With this as the timer's
    // context, a form destroyed earlier gets no late call.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (Gosterildi) Gosterildi(*this);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

TZtFormClass sahte(const QString& ad) {
    return {&SahteF::staticMetaObject, [ad](QWidget* o) -> QWidget* { return new SahteF(ad, o); }};
}

class AnaMenuTest : public anafx::AnaFTest {
protected:
    void SetUp() override {
        ArayuzKaydet();  // as the program starts
        anafx::AnaFTest::SetUp();
        // The name is recorded before the test's own hook runs, so acilan keeps the order of
        // showing even if the hook fails an expectation. The lambda captures this and must not
        // outlive the fixture object.
        SahteF::Gosterildi = [this](SahteF& f) {
            acilan << f.Ad;
            if (gosterilince) gosterilince(f);
        };
    }
    // Drops what points into the finished test before the base class takes the window down: the
    // callback holds this, and a denied-right hook may hold references to the test's local
    // variables. Clearing the registrations also lets the next test start with items whose forms
    // are absent.
    void TearDown() override {
        SahteF::Gosterildi = nullptr;
        anamenu::KayitlariTemizle();
        anamenu::YetkiRetMesaji = nullptr;
        anafx::AnaFTest::TearDown();
    }
    void kaydet(std::initializer_list<const char*> adlar) {
        for (const char* a : adlar) anamenu::FormKaydet(QString::fromLatin1(a), sahte(QString::fromLatin1(a)));
    }
    // Gives null for an unknown name, and most callers use the result at once, so a renamed item
    // shows up as a crash and not as a failed expectation. For a group this finds its menu action;
    // the QMenu itself carries the same name and is found with findChild<QMenu*>.
    QAction* item(const char* ad) { return p->Ana->menuBar()->findChild<QAction*>(QString::fromLatin1(ad)); }
    void sql(const QString& s) { yil(s); }
    // One row with the key 1, enough for a guard that asks whether there is any card at all.
    // Called from a form hook, it plays the user saving the card.
    void cariEkle() { sql(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (1, 'C1')")); }
    void stokEkle() { sql(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'S1', 'Kalem')")); }

    QStringList acilan;
    // Optional hook of a single test, called while the form is open. Values that are reset on
    // closing can be read just here.
    std::function<void(SahteF&)> gosterilince;
};

TEST_F(AnaMenuTest, TheTreeHasTheGroupsTagsShortcutsAndReportSubmenus) {
    // The two lists are filled in step, so they are compared by position: the sixth group,
    // eFaturaMenu, has Tag 0, and the 2 between the last zeros belongs to Notlar1.
    QStringList gruplar;
    QList<int> taglar;
    for (QAction* a : p->Ana->menuBar()->actions()) {
        gruplar << a->objectName();
        taglar << a->property("Tag").toInt();
    }
    EXPECT_EQ(gruplar, (QStringList{"Cari1", "Kasa1", "Stok1", "retim1", "Fatura1", "eFaturaMenu", "ekSenet1",
                                    "Banka1", "rsaliye1", "Teklif1", "Sipari1", "Servis1", "TaksitTakip3",
                                    "Nakliye1", "DvizTakip1", "SMS1", "Transfer1", "Raporlar1", "YetkiliKii1", "K2",
                                    "Aralar1", "Notlar1", "Yardm1"}));
    EXPECT_EQ(taglar, (QList<int>{2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(item("Aralar1")->text(), QStringLiteral("Ara&çlar"));
    EXPECT_TRUE(p->Ana->menuBar()->findChild<QMenu*>(QStringLiteral("Raporlar1"))->actions().isEmpty());
    const QList<std::pair<const char*, const char*>> kisayollar = {
        {"irketSeimi1", "F2"}, {"GenelMenArama1", "Ctrl+Space"}, {"HesapMakinesi1", "F11"},
        {"LumoraOnlineYardm1", "Ctrl+F1"}, {"k1", "Esc"}};
    // Compared as text, so the test fixes the written form of a key, such as "Ctrl+Space", as well
    // as the key itself.
    for (const auto& [ad, tus] : kisayollar)
        EXPECT_EQ(TZtGenelCmp::ShortCutToText(item(ad)->shortcut()), QString::fromLatin1(tus)) << ad;
    EXPECT_EQ(item("OturumuKapat1")->property("Tag").toInt(), -1);
    EXPECT_EQ(item("irketSeimi1")->property("Tag").toInt(), -1);
    EXPECT_FALSE(item("Oturumukapat")) << "the stand-in's name is gone";
    // every report submenu: caption "Raporlar", Tag 65, and so are its items
    int raporMenusu = 0;
    for (QMenu* m : p->Ana->menuBar()->findChildren<QMenu*>()) {
        // The Tag decides, not the caption: the top-level Raporlar1 has Tag 0 and therefore is not
        // among the 12 counted below.
        if (m->menuAction()->property("Tag").toInt() != 65) continue;
        ++raporMenusu;
        EXPECT_EQ(m->title(), QStringLiteral("Raporlar"));
        for (QAction* a : m->actions()) EXPECT_EQ(a->property("Tag").toInt(), 65) << a->objectName().toStdString();
    }
    EXPECT_EQ(raporMenusu, 12);
    for (const char* ad : {"EskiTesellmFileri1", "EskiTesellmFileriHareketli1", "EskiSevkKaytlar1",
                           "EskiSevkGzergahDetayveHarcamalar1"})
        EXPECT_EQ(item(ad)->property("Tag").toInt(), 65) << ad;
    EXPECT_EQ(item("esellmFii1")->property("Tag").toInt(), 0);
    EXPECT_EQ(item("HzlCariArama1")->property("Hint").toString(), QStringLiteral("Hz.Cr.Ar."));
    EXPECT_EQ(item("CariHareketGirii1")->property("Hint").toString(), QStringLiteral("Cr.Hr.Gr."));
    // the second items of shared handlers have names of their own; names are unique
    EXPECT_TRUE(item("Valr2") && item("TaksitValr1"));
    EXPECT_TRUE(item("CariYalandrmaRaporu1") && item("FaturaYalandrmaRaporu1"));
    // Names must be unique because items are looked up by name. With a duplicate, findChild would
    // hand back one of the two and the other could not be reached that way.
    QSet<QString> adlar;
    for (const anamenu::Satir& s : anamenu::Tablo()) {
        EXPECT_FALSE(adlar.contains(s.Ad)) << s.Ad.toStdString();
        adlar.insert(s.Ad);
    }
    auto* combo = p->Ana->findChild<QComboBox*>(QStringLiteral("ComboEVRAK"));
    ASSERT_TRUE(combo);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(combo->count(), 14);
    EXPECT_EQ(combo->itemText(13), QStringLiteral("Virman"));
}

// Each row's mode values and fields as the opened form sees them.
TEST_F(AnaMenuTest, PicturesOfTheImageListTheMenusAndTheCardButtonsComeFromTheIconTheme) {
    // every image index the forms use holds a picture; the others stay empty
    TZtImageList liste(nullptr, 32, 32);
    anamenu::ResimleriDoldur(liste);
    // The list runs from index 0 to the last picture index inclusive, hence the plus one. The loop
    // then checks both directions: a named index has a picture, an unnamed one has none.
    ASSERT_EQ(liste.Count(), simge::SonResim() + 1);
    for (int i = 0; i < liste.Count(); ++i)
        EXPECT_EQ(liste.Image(i).isNull(), simge::ResimAdi(i).isEmpty()) << i;
    for (int i : {0, 1, 2, 3, 70, 71, 72, 73, 74, 75, 112, 601, 602}) EXPECT_FALSE(liste.Image(i).isNull()) << i;
    // a submenu shows the folder picture
    QMenu* stok = p->Ana->menuBar()->findChild<QMenu*>(QStringLiteral("Stok1"));
    // Fatal, because the menu is dereferenced on the next line.
    ASSERT_TRUE(stok);
    EXPECT_FALSE(stok->menuAction()->icon().isNull());
    // a card button takes its picture by its name
    std::unique_ptr<QPushButton> b(KartDugmesi(nullptr, "BtnDovizKayit", "..."));
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(QIcon::themeName(), simge::TemaAdi);
}

// Every picture the menu definition names is its own icon of the theme, not
// a fallback, and the top-level groups differ from each other.
TEST(AnaMenuResimleri, EveryIndexTheMenuUsesIsAThemeIconAndNoTwoTopGroupsShareOne) {
    // This test has no fixture and no main window, so it has to set up the icon theme itself
    // before any theme lookup.
    simge::TemaKur();
    QHash<QString, QString> ustGruplar;  // icon -> group
    int gruplar = 0;
    for (const anamenu::Satir& s : anamenu::Tablo()) {
        // A separator shows no picture, so its index is not held to the rules below.
        if (s.desen == anamenu::Desen::Ayrac) continue;
        const QString ad = simge::ResimAdi(s.Resim);
        // Fatal, since an empty name would make the theme lookup and the sharing check below
        // meaningless.
        ASSERT_FALSE(ad.isEmpty()) << s.Ad.toStdString() << " index " << s.Resim;
        EXPECT_TRUE(QIcon::hasThemeIcon(ad)) << ad.toStdString();
        EXPECT_NE(s.Resim, 602) << s.Ad.toStdString() << ": the picture of an item without one";
        // From here on just groups without a parent count. Items and submenus may share pictures,
        // as an item takes the one of its group.
        if (s.desen != anamenu::Desen::Grup || !s.Ust.isEmpty()) continue;
        ++gruplar;
        EXPECT_NE(s.Resim, 601) << s.Ad.toStdString() << ": a top-level group shows the plain folder";
        EXPECT_FALSE(ustGruplar.contains(ad)) << s.Ad.toStdString() << " shares " << ad.toStdString() << " with "
                                              << ustGruplar.value(ad).toStdString();
        // The map keeps the group beside the icon name, so a later clash can say which group
        // already uses the picture.
        ustGruplar.insert(ad, s.Ad);
    }
    // A floor, so the checks above cannot pass merely because the table held few or no groups.
    EXPECT_GE(gruplar, 20);
    // an item takes its group's picture; a report its submenu's
    EXPECT_EQ(anamenu::SatirBul(QStringLiteral("CariKartArama1"))->Resim, anamenu::SatirBul(QStringLiteral("Cari1"))->Resim);
    EXPECT_EQ(anamenu::SatirBul(QStringLiteral("GnlkKasaRaporu1"))->Resim,
              anamenu::SatirBul(QStringLiteral("KasaRaporlar1"))->Resim);
    EXPECT_NE(anamenu::SatirBul(QStringLiteral("KasaRaporlar1"))->Resim, anamenu::SatirBul(QStringLiteral("Kasa1"))->Resim);
}

// The menu bar shows each group's caption beside its picture, with the
// caption as its tooltip; the shortcut bar shows each group with its own
// picture, not the folder.
TEST_F(AnaMenuTest, TheMenuBarAndTheShortcutBarShowEachGroupWithItsCaptionAndItsOwnPicture) {
    QMenuBar* bar = p->Ana->menuBar();
    // Wide enough for all captions in one row. A menu bar moves what does not fit into its
    // extension menu, and those entries would have no usable geometry to measure.
    p->Ana->resize(3000, 600);
    p->Ana->show();
    // Lets the show and the layout take effect before any geometry is read.
    QApplication::processEvents();
    int gorunen = 0;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || !a->menu()) continue;
        ++gorunen;
        // The mnemonic mark is not part of the visible caption: "Ara&çlar" is shown as "Araçlar",
        // and the tooltip has to match that.
        const QString baslik = QString(a->text()).remove(QLatin1Char('&'));
        EXPECT_EQ(a->toolTip(), baslik);
        EXPECT_FALSE(a->icon().isNull()) << baslik.toStdString();
        const QRect g = bar->actionGeometry(a);
        // The entry must be at least as wide as its caption plus one small icon. An entry showing
        // the picture alone or a cut caption would be narrower.
        EXPECT_GE(g.width(), bar->fontMetrics().horizontalAdvance(baslik) + bar->style()->pixelMetric(QStyle::PM_SmallIconSize))
            << baslik.toStdString() << ": the caption fits beside the picture";
    }
    EXPECT_GE(gorunen, 15);
    p->Ana->KisayolCubugu1Click();
    TK_PKFKisayolCubugu2F* kb = p->Ana->ZtPKF->K_KisayolCubugu2F;
    ASSERT_TRUE(kb);
    // The tree has one root, and its children are the menu groups.
    QTreeWidgetItem* kok = kb->TreeView1->topLevelItem(0);
    ASSERT_GT(kok->childCount(), 15);
    QStringList gorunusler;
    for (int i = 0; i < kok->childCount(); ++i) {
        // Pictures are compared by their pixels and not by icon name. The 16 by 16 image is turned
        // into a Base64 string so that removeDuplicates can find equal ones; two groups sharing a
        // picture would leave one string fewer than there are groups.
        const QImage im = kok->child(i)->icon(0).pixmap(16, 16).toImage();
        QByteArray b(reinterpret_cast<const char*>(im.constBits()), im.sizeInBytes());
        gorunusler << QString::fromLatin1(b.toBase64());
    }
    gorunusler.removeDuplicates();
    EXPECT_EQ(gorunusler.size(), kok->childCount()) << "every group its own picture";
}

TEST_F(AnaMenuTest, ItemsSetTheModeValuesAndFieldsTheFormSees) {
    cariEkle();
    stokEkle();
    // The forms must be registered before any item runs, since an item without its form is
    // disabled and opens nothing.
    kaydet({"TK_FaturaF", "TF_NakliyeF", "TF_FatKarZararF", "TF_CekSenAraF", "TF_CarHarRapF", "TK_KasaHrF",
            "TF_StoklarF", "TK_UretimF"});
    QString gorulen;
    gosterilince = [&](SahteF& f) {
        const QString cs = f.findChild<QComboBox*>(QStringLiteral("ComboEVRAK_TR"))
                               ? f.findChild<QComboBox*>(QStringLiteral("ComboEVRAK_TR"))->currentText()
                               : QString();
        auto b2 = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
        auto* b = f.findChild<QToolButton*>(QStringLiteral("SpeedYazdir3"));
        // The order is FatDurum, AlisTarafi, RaporDurumu, KZDurum, YeniKayit, the visibility of
        // the print button, StokListeTipi and UretimYap. So "3|true|0||false|false|" reads as
        // FatDurum 3, AlisTarafi true, RaporDurumu 0, an empty KZDurum, then two false values.
        gorulen = QStringList{QString::number(FatDurum), b2(AlisTarafi), QString::number(f.RaporDurumu), f.KZDurum,
                              b2(f.YeniKayit), b2(b && b->isVisibleTo(&f)), StokListeTipi, b2(UretimYap)}
                      .join(QLatin1Char('|')) +
                  cs;
    };
    // One row: the item to run, the form it must open, and the beginning of the string that form
    // has to see.
    struct Durum {
        const char* item;
        const char* form;
        QString gorulen;
    };
    // The order of the rows is part of the expectation, as the test resets no mode global between
    // them. The 4 and true first seen at YeniAlFaturas1 are seen in every later row too, and
    // retimYap1 still sees the STOK_FIYAT of the row before it.
    const QList<Durum> durumlar = {
        {"YurtiSat1", "TK_FaturaF", "0|false|0||false|false|"},
        {"YurtDSatade1", "TK_FaturaF", "3|true|0||false|false|"},
        {"AladeFaturas1", "TK_FaturaF", "5|false|0||false|false|"},
        {"YeniAlFaturas1", "TK_FaturaF", "4|true|0||false|false|"},
        {"EskiTesellmFileriHareketli1", "TF_NakliyeF", "4|true|2||false|false|"},
        {"FaturaBazndaKarZararRapHrk1", "TF_FatKarZararF", "4|true|0|Hrk|false|false|"},
        {"YeniKasaHareketi1", "TK_KasaHrF", "4|true|0||true|false|"},
        {"AyrntlHareketRaporu1", "TF_CarHarRapF", "4|true|0||false|true|"},
        {"FiyatDeitirmeFiyatListesi1", "TF_StoklarF", "4|true|0||false|false|STOK_FIYAT"},
        {"retimYap1", "TK_UretimF", "4|true|0||false|false|STOK_FIYAT|true"},
    };
    for (const Durum& d : durumlar) {
        // Both records are emptied for each row, so an item that opens nothing cannot pass on the
        // result of the previous one.
        acilan.clear();
        gorulen.clear();
        EXPECT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(d.item))) << d.item;
        EXPECT_EQ(acilan, QStringList{QString::fromLatin1(d.form)}) << d.item;
        // Compared from the start only, so a row may leave the tail open. A string that ends after
        // the sixth field says nothing about StokListeTipi and UretimYap.
        EXPECT_TRUE(gorulen.startsWith(d.gorulen)) << d.item << ": " << gorulen.toStdString();
    }
    EXPECT_EQ(SahteF::Canli, 0) << "every form freed";
    EXPECT_TRUE(AyrintiliCariRapor);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();

    // a while-open flag: true while the list is open, false after it closes
    kaydet({"TF_CariKartlarF"});
    bool acikken = false;
    // The flag has to be sampled while the list is shown; by the time MenuCalistir returns it is
    // false again. CariListeTipi, in contrast, keeps its value after the form has closed.
    gosterilince = [&](SahteF&) { acikken = CariListeSMS; };
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("CariKartlarListesinden1")));
    EXPECT_TRUE(acikken);
    EXPECT_FALSE(CariListeSMS);
    EXPECT_EQ(CariListeTipi, QStringLiteral("CARI_ARAMA"));
}

TEST_F(AnaMenuTest, AFormLackingAFieldOrFailingToOpenRaisesAndLeavesNoFlagSet) {
    kaydet({"TF_CekSenAraF"});
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("MreriEvraklar1")));
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("TF_CekSenAraF formunda ComboEVRAK_TR alanı yok.")});
    EXPECT_EQ(SahteF::Canli, 0) << "the prepared form is freed";
    EXPECT_TRUE(acilan.isEmpty());
    // a form that fails while it is made: the while-open flag is cleared all the same
    anamenu::FormKaydet(QStringLiteral("TF_CekSenAraF"),
                        {&SahteF::staticMetaObject, [](QWidget*) -> QWidget* { throw std::runtime_error("bozuk"); }});
    // The earlier error is removed so that the comparison below sees just the one thrown by the
    // new factory.
    hatalar.clear();
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("ekSenetlemleri1")));
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("bozuk")});
    // The while-open flag must be cleared on the failure path too, or later code would behave as
    // if the form were still open. A plain mode value is not wiped by the failure: CekSenAraTipi
    // holds 3 afterwards.
    EXPECT_FALSE(CekSenIslemleri);
    EXPECT_EQ(CekSenAraTipi, 3);
}

TEST_F(AnaMenuTest, AnUnregisteredItemIsDisabledAndInertUntilItsFormIsRegistered) {
    QAction* a = item("HzlCariArama1");
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->statusTip(), QStringLiteral("Hızlı Cari Arama bu kurulumda bulunmuyor."));
    EXPECT_FALSE(p->Ana->MenuCalistir(a));
    a->trigger();  // a disabled action does not fire
    kaydet({"TA_HizliCariF"});
    EXPECT_TRUE(a->isEnabled()) << "re-checked on registration";
    // The refused runs above are dropped, not kept for later: registering the form enables the
    // same action but opens nothing by itself.
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_TRUE(p->Ana->MenuCalistir(a));
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TA_HizliCariF")});
    // an item whose handler is not here yet stays disabled
    EXPECT_FALSE(item("Hakknda1")->isEnabled());
    // the items of this folder and below work now
    EXPECT_TRUE(item("OturumuKapat1")->isEnabled());
    EXPECT_TRUE(item("MBKurDownload1")->isEnabled());
    EXPECT_TRUE(item("SQLMonitr1")->isEnabled());
    EXPECT_TRUE(item("PersonelKayt1")->isEnabled() && item("Yeniirket1")->isEnabled());
}

TEST_F(AnaMenuTest, HiddenItemsAndHiddenParentsRunNothingAndARightsHideGetsItsMessage) {
    kaydet({"TA_HizliCariF"});
    QStringList reddedilen;
    // The hook refers to a local list, which is why TearDown has to reset it.
    anamenu::YetkiRetMesaji = [&](QAction* a) { reddedilen << a->objectName(); };
    QAction* grup = item("Cari1");
    // Only the group is hidden here; the item inside keeps its own state. The route therefore has
    // to look at the parents as well as at the item.
    grup->setVisible(false);
    // Qt itself still fires a hidden action inside a hidden menu
    item("HzlCariArama1")->trigger();
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("HzlCariArama1")));
    EXPECT_TRUE(reddedilen.isEmpty()) << "hidden, but not by a right";
    // The property marks the group as hidden by a right and not for some other reason. Only then
    // is the hook called, and it gets the hidden group, Cari1, not the item that was asked for.
    grup->setProperty(anamenu::YetkiGizliOzelligi, true);
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("HzlCariArama1")));
    EXPECT_EQ(reddedilen, QStringList{QStringLiteral("Cari1")});
    // Calistir finds the item by caption, but the route refuses it
    reddedilen.clear();
    p->Ana->Calistir(QStringLiteral("Hızlı Cari Arama"));
    EXPECT_EQ(reddedilen, QStringList{QStringLiteral("Cari1")});
    EXPECT_TRUE(acilan.isEmpty());
    // The property is still set at this point. A group that is visible again runs its items
    // regardless, so the mark counts just while something is hidden.
    grup->setVisible(true);
    p->Ana->Calistir(QStringLiteral("Hızlı Cari Arama"));
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TA_HizliCariF")});
    // An unknown caption and a caption without a handler are both passed over quietly, so the
    // count stays at the one form opened before.
    p->Ana->Calistir(QStringLiteral("Böyle bir menü yok"));
    p->Ana->Calistir(QStringLiteral("Raporlar"));  // a submenu has no handler
    EXPECT_EQ(acilan.size(), 1);
}

TEST_F(AnaMenuTest, AHiddenItemsShortcutIsInertAfterMainMenuIni) {
    kaydet({"TA_HizliCariF", "TF_StoklarF"});
    // Each line gives an item name and its key. The file has to be written before
    // KisayolAktarAnamenu is called, and the group is hidden before that call too, because the
    // visibility at that moment decides whether an item gets its key.
    textlines::write(ZtGenel1->KisayolDizini() + QStringLiteral("MainMenu.ini"),
                     {QStringLiteral("HzlCariArama1=Ctrl+F5"), QStringLiteral("EskiKartlar1=Ctrl+F6")});
    item("Cari1")->setVisible(false);
    ZtGenel1->KisayolAktarAnamenu(p->Ana->menuBar());
    EXPECT_TRUE(item("HzlCariArama1")->shortcut().isEmpty());
    EXPECT_EQ(TZtGenelCmp::ShortCutToText(item("EskiKartlar1")->shortcut()), QStringLiteral("Ctrl+F6"));
    p->Ana->show();
    p->Ana->activateWindow();
    // Shortcuts act in the active window only, so without this wait the key press could be lost
    // and the test would fail at random.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p->Ana.get()));
    QTest::keyClick(p->Ana.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TF_StoklarF")});
    // a shortcut left on an item inside a hidden group runs nothing either
    item("HzlCariArama1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    QTest::keyClick(p->Ana.get(), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(acilan.size(), 1);
}

TEST_F(AnaMenuTest, TheStockGuardsYesAndNoPaths) {
    kaydet({"TK_StokHrF", "TK_TopluStGr"});
    // No: the entry ends silently; the bulk entry does nothing
    cevap = mrNo;
    // The two results differ although no form opens in either case: the single entry breaks off
    // and gives false, while the bulk entry simply returns and counts as run. Breaking off is not
    // an error, so hatalar must stay empty.
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("YeniHareket2")));
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Stokta ürün bulunamadı.Ürün kaydetmek ister misiniz")});
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("opluStokHrkGirii1")));
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_TRUE(hatalar.isEmpty()) << "nothing reported";
    // Yes: the new stock card; closed without saving the question comes again,
    // saved the entry opens once
    cevap = mrYes;
    mesajlar.clear();
    kaydet({"TK_StokF"});
    // Counts the showings of the stock card. The first is closed with the table still empty, so
    // the question comes again; the second inserts the row, and the entry form follows. That makes
    // three forms and two messages.
    int kartlar = 0;
    gosterilince = [&](SahteF& f) {
        if (f.Ad == QLatin1String("TK_StokF") && ++kartlar == 2) stokEkle();
        if (f.Ad == QLatin1String("TK_StokHrF")) {
            EXPECT_FALSE(StokHrkKarttan);
        }
    };
    // Set wrongly on purpose: the entry form must see false, which proves that the item resets the
    // flag before opening and does not merely find it so.
    StokHrkKarttan = true;
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniHareket2")));
    EXPECT_EQ(acilan, (QStringList{"TK_StokF", "TK_StokF", "TK_StokHrF"}));
    EXPECT_EQ(mesajlar.size(), 2);
}

TEST_F(AnaMenuTest, TheInvoiceGuardAsksForACurrentAccountThenAStockCard) {
    kaydet({"TK_FaturaF", "TK_CariF", "TK_StokF"});
    bool yeniKayit = false;
    // The rows are inserted while the card is open, as a user would save them. When the card
    // closes, the guard finds what it asked for and goes on to its next check, so each card opens
    // just once.
    gosterilince = [&](SahteF& f) {
        if (f.Ad == QLatin1String("TK_CariF")) cariEkle(), yeniKayit = f.YeniKayit;
        if (f.Ad == QLatin1String("TK_StokF")) stokEkle();
    };
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniSatFaturas1")));
    EXPECT_EQ(acilan, (QStringList{"TK_CariF", "TK_StokF", "TK_FaturaF"}));
    EXPECT_EQ(mesajlar, (QStringList{"Cari kart bulunamadı. Cari kart kaydetmek ister misiniz?",
                                     "Stok kart bulunamadı. Stok kartı kaydetmek ister misiniz"}));
    EXPECT_TRUE(yeniKayit);
    // The mode values of the sales invoice must survive the two cards opened in between.
    EXPECT_EQ(FatDurum, 0);
    EXPECT_FALSE(AlisTarafi);
    // "Senet Kayıt" keeps its kind through the guard
    kaydet({"TK_CekSenHrkF"});
    acilan.clear();
    // Starts as true, so false afterwards can only come from the opened form's view of CekKaydi.
    // Both tables have a row by now, so the guard opens no card and acilan holds one form.
    bool cek = true;
    gosterilince = [&](SahteF&) { cek = CekKaydi; };
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("SenetKayt1")));
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TK_CekSenHrkF")});
    EXPECT_FALSE(cek);
}

TEST_F(AnaMenuTest, CardItemsNeedTheModuleRightButNeverForTheAdministrator) {
    kaydet({"TK_CariF", "TA_CariAraF"});
    // The source registered below returns the address of this local query, so menu items that load
    // a card may run only while it is alive.
    TZtAdQuery kart(D_Genel->Lumora_DB);
    anamenu::KartVeriKaydet(QStringLiteral("CARI"), [&kart] { return &kart; });
    cariEkle();
    // The key is 2^53 + 1, the first whole number a double cannot hold; it would be rounded to
    // 9007199254740992. A key passed on through floating point would therefore miss this row, and
    // the check for 'BUYUK' below would fail.
    sql(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (9007199254740993, 'BUYUK')"));
    // the rights row of a staff member without the current-account right
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    // Stands in for the rights row of the user. RDB$DATABASE is Firebird's system table with
    // exactly one row, so the query yields a single record in which CARI_GOR is '0'.
    D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('0' AS CHAR(1)) AS CARI_GOR FROM RDB$DATABASE"));
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    // A refusal counts as a handled run: the call gives true, a message appears and no form opens.
    // The old-card and the new-card item show the same text, hence the list of two equal messages.
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EskiCariKartlar1")));
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniKar1")));
    EXPECT_EQ(mesajlar, QStringList(2, QStringLiteral("Cari Modülü Yetkiniz olmadığı için Cari Kartı tanımlayamazsınız...")));
    EXPECT_TRUE(acilan.isEmpty());
    // the administrator: the search, then the chosen card loaded with its 64-bit key
    mesajlar.clear();
    // The rights row still says '0'. The administrator's name alone lets the item through.
    AktifKullanici = QStringLiteral("Yetkili");
    QString kod;
    bool yeni = true;
    gosterilince = [&](SahteF& f) {
        if (f.Ad == QLatin1String("TA_CariAraF")) f.setProperty("SeciliKod", qint64(9007199254740993LL));
        // Read while the card is being shown, which proves that the record was loaded before the
        // form opened. The value yeni starts as true, so the false expected below has to come from
        // the form.
        if (f.Ad == QLatin1String("TK_CariF")) kod = kart.fieldByName(QStringLiteral("CARIKODU")).asString(), yeni = f.YeniKayit;
    };
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EskiCariKartlar1")));
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(acilan, (QStringList{"TA_CariAraF", "TK_CariF"}));
    EXPECT_EQ(kod, QStringLiteral("BUYUK"));
    EXPECT_FALSE(yeni);
    // the search left without a choice opens no card
    acilan.clear();
    // Without the hook no form sets SeciliKod, which is how a cancelled search looks to the menu.
    gosterilince = nullptr;
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EskiCariKartlar1")));
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TA_CariAraF")});
}

TEST_F(AnaMenuTest, TheHiddenKeyOpensTheExportOnlyWithTheRight) {
    p->Ana->GizliTus();  // not registered: nothing
    kaydet({"TK_PalvorAktarF"});
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('0' AS CHAR(1)) AS CARI_GOR FROM RDB$DATABASE"));
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    p->Ana->GizliTus();
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_TRUE(mesajlar.isEmpty()) << "no message names the hidden key";
    // The query is closed before its text is changed and then opened again, so the next key press
    // sees the new right.
    D_Sirket->PerYetki_DS.close();
    D_Sirket->PerYetki_DS.setSql(QStringLiteral("SELECT CAST('1' AS CHAR(1)) AS CARI_GOR FROM RDB$DATABASE"));
    D_Sirket->PerYetki_DS.open();
    p->Ana->GizliTus();
    AktifKullanici = QStringLiteral("Yetkili");
    // The administrator needs no rights row: the export opens with the query closed. Together with
    // the run under the right '1', that makes the two openings expected below.
    D_Sirket->PerYetki_DS.close();
    p->Ana->GizliTus();
    EXPECT_EQ(acilan, (QStringList{"TK_PalvorAktarF", "TK_PalvorAktarF"}));
}

TEST_F(AnaMenuTest, TheMenuTypeSwitchSavesAndRecaptions) {
    QAction* a = item("KlasikMenu1");
    EXPECT_EQ(a->text(), QStringLiteral("Masaüstü Menüye Geç"));
    // Each click stores the other menu type and turns the caption round, so the caption offers
    // what the next click will do: after 0 is stored it reads "Klasik Menüye Geç".
    p->Ana->KlasikMenu1Click();
    EXPECT_EQ(p->Ana->FSAyar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 0);
    EXPECT_EQ(a->text(), QStringLiteral("Klasik Menüye Geç"));
    p->Ana->KlasikMenu1Click();
    EXPECT_EQ(p->Ana->FSAyar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt(), 1);
}

TEST_F(AnaMenuTest, GroupItemsOpenTheEditorOnTheirSourceWithTheSubLevelOnlyWhereItBelongs) {
    EXPECT_FALSE(item("FaturaGruplar1")->isEnabled()) << "no source registered";
    EXPECT_TRUE(item("mnUlkeTenimlar")->isEnabled()) << "the general module's own countries";
    // The source registered below points to these two locals. It has to be taken out again before
    // they go out of scope, which the last line of the test does.
    TZtAdQuery fgrup(D_Genel->Lumora_DB);
    fgrup.setSql(QStringLiteral("SELECT * FROM GRUP"));
    db::DataSource fgrupS(&fgrup);
    grup::KaynakKaydet({QStringLiteral("D_Fatura.FGrup_S"), &fgrupS, QStringLiteral("GRUP"), QStringLiteral("BLKODU"),
                        nullptr, {}, 0});
    // Works out the items' state again now that the source is there; the expectation right after
    // depends on it.
    p->Ana->MenuDurumYenile();
    EXPECT_TRUE(item("FaturaGruplar1")->isEnabled());
    QStringList gorulen;
    // Must be called before each opening: it queues one look, which runs in the editor's own event
    // loop. It notes the title, adds " +alt" if the sub-group action is visible, and rejects the
    // form so that MenuCalistir can return.
    auto bak = [&] {
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TK_GrupF*>(QApplication::activeModalWidget());
            if (f) gorulen << f->windowTitle() + (f->ActAltGrup->isVisible() ? QStringLiteral(" +alt") : QString());
            if (f) f->reject();
        });
    };
    bak();
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("FaturaGruplar1")));
    bak();
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("mnUlkeTenimlar")));
    EXPECT_EQ(gorulen, (QStringList{"Fatura Hareket Grupları", "Ülke Tanımları +alt"}));
    grup::KaynakSil(QStringLiteral("D_Fatura.FGrup_S"));
}

// Lists the entries under the root of the tree, which are the groups normally and the hits during
// a search. An empty tree gives an empty list.
QStringList sonuclar(TK_PKFKisayolCubugu2F& bar) {
    QStringList r;
    QTreeWidgetItem* kok = bar.TreeView1->topLevelItem(0);
    for (int i = 0; kok && i < kok->childCount(); ++i) r << kok->child(i)->text(0);
    return r;
}
// Lists the captions of one icon group of the view. A group number without a list gives an empty
// result, so a missing group fails the comparison instead of crashing.
QStringList grupOgeleri(TK_PKFKisayolCubugu2F& bar, int g) {
    QStringList r;
    for (int i = 0; bar.EasyListview1->Liste(g) && i < bar.EasyListview1->Liste(g)->count(); ++i)
        r << bar.EasyListview1->Liste(g)->item(i)->text();
    return r;
}

TEST_F(AnaMenuTest, TheBarsSearchFavouritesAndClickModes) {
    kaydet({"TA_HizliCariF", "TK_CariHrkF", "TK_StokHrF"});
    p->Ana->KisayolCubugu1Click();
    TK_PKFKisayolCubugu2F* bar = p->Ana->ZtPKF->K_KisayolCubugu2F;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->PanelBase->parentWidget(), p->Ana->PanelAnaF);
    // Changing the text only starts the timer, and the search happens when it fires. Calling its
    // handler directly keeps the test fast and independent of the delay.
    auto ara = [&](const QString& t) {
        bar->EditArama->setText(t);
        EXPECT_TRUE(bar->TimerMenuArama.isActive());
        bar->TimerMenuAramaTimer();  // the timer's work, without waiting for it
        return sonuclar(*bar);
    };
    // The short form takes the first letter of each word, so "Cari Hareket Girişi" becomes "CHG".
    // Typing "chg" then finds the item although those letters never stand together in its caption.
    EXPECT_EQ(TK_PKFKisayolCubugu2F::Kisaltma(QStringLiteral("Cari Hareket Girişi")), QStringLiteral("CHG"));
    EXPECT_TRUE(ara(QStringLiteral("chg")).contains(QStringLiteral("Cari Hareket Girişi - (Cari)")));
    // The star separates parts that must all occur, in any order: "seri" stands before "giriş" in
    // the caption that is found.
    EXPECT_EQ(ara(QStringLiteral("giriş*seri")), QStringList{QStringLiteral("Seri No Hareket Girişi - (Stok)")});
    // The hit list is cut at 48 entries, so a single letter does not fill the tree with the whole
    // menu.
    EXPECT_EQ(ara(QStringLiteral("a")).size(), 48) << "the first 48 in menu order";
    EXPECT_EQ(sonuclar(*bar).first(), QStringLiteral("Hızlı Cari Arama - (Cari)"));
    // a hidden item is neither in the tree nor found
    item("HzlCariArama1")->setVisible(false);
    // Emptying the search field brings back the full tree, and the list then reflects the
    // visibility changed just before.
    bar->EditArama->clear();
    EXPECT_FALSE(bar->SMenuList.contains(QStringLiteral("Hızlı Cari Arama - (Cari)")));
    EXPECT_TRUE(ara(QStringLiteral("hızlı cari")).isEmpty());
    item("HzlCariArama1")->setVisible(true);
    bar->EditArama->clear();
    // the default favourites of "Cari" (enabled ones only) on its level
    QTreeWidgetItem* cari = bar->TreeView1->topLevelItem(0)->child(0);
    // Choosing a tree entry fills the icon view for that level: group 0 holds its items and group
    // 1 the favourites.
    bar->TreeView1->setCurrentItem(cari);
    EXPECT_EQ(bar->EasyListview1->GrupBasligi(1), QStringLiteral("Sık Kullanılanlar"));
    EXPECT_EQ(grupOgeleri(*bar, 1), QStringList{QStringLiteral("Cari Hareket Girişi")});
    // quick access of an item, shown on the root level in its menu's group
    bar->EasyListview1->Sec(bar->EasyListview1->Liste(0)->item(0));  // "Hızlı Cari Arama"
    // Prepares the context menu for the selected icon, so a selection has to come first. An item
    // not yet in quick access is offered for adding and not for removal; further down, the same
    // call on the added entry offers the removal.
    ASSERT_TRUE(bar->PopupHazirla(false));
    EXPECT_TRUE(bar->HizliErisimeEkle->isVisible());
    EXPECT_FALSE(bar->KisayoluCikar->isVisible());
    bar->FavoriEkle(true, false);
    // Quick access is kept as one line per item, with the level it appears on after the equals
    // sign.
    EXPECT_TRUE(textlines::read(bar->SkListFileName).contains(QStringLiteral("HzlCariArama1=Root")));
    bar->TreeView1->setCurrentItem(bar->TreeView1->topLevelItem(0));
    EXPECT_EQ(bar->EasyListview1->GrupBasligi(1), QStringLiteral("Cari"));
    EXPECT_EQ(grupOgeleri(*bar, 1), QStringList{QStringLiteral("Hızlı Cari Arama")});
    // removing the last quick-access entry of a menu removes its group
    bar->EasyListview1->Sec(bar->EasyListview1->Liste(1)->item(0));
    ASSERT_TRUE(bar->PopupHazirla(false));
    EXPECT_TRUE(bar->KisayoluCikar->isVisible());
    bar->FavoriCikar();
    // Down from two groups to one: the "Cari" group had this single entry and goes with it, while
    // group 0 stays.
    EXPECT_EQ(bar->EasyListview1->GrupSayisi(), 1);
    EXPECT_FALSE(textlines::read(bar->SkListFileName).contains(QStringLiteral("HzlCariArama1=Root")));
    // single click: a found item runs and the full tree comes back
    bar->TikTuruAyarla(0);
    ara(QStringLiteral("hızlı cari"));
    QListWidget* l = bar->EasyListview1->Liste(0);
    ASSERT_EQ(l->count(), 1);
    // The position is in viewport coordinates, and the mouse events below go to the viewport as
    // well, because an item view receives its clicks there.
    const QPoint at = l->visualItemRect(l->item(0)).center();
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();  // deferred past the click, then the route
    EXPECT_EQ(acilan, QStringList{QStringLiteral("TA_HizliCariF")});
    EXPECT_TRUE(bar->EditArama->text().isEmpty());
    EXPECT_EQ(bar->TreeView1->topLevelItem(0)->text(0), QStringLiteral("Lumora 7"));
    // the option file
    TZtIniLines ini;
    ini.Load(ZtGenel1->IniDizini() + QStringLiteral("MenuAyar.ini"));
    bool var = false;
    // The flag var tells whether the key was really in the file. Without it, a "0" that is merely
    // a default could not be told from a saved one.
    EXPECT_EQ(ini.ReadString(TZtStorage::Section, QStringLiteral("TIKTURU"), &var), QStringLiteral("0"));
    EXPECT_TRUE(var);
    // the menu type switch frees the bar; back again it is rebuilt
    p->Ana->KlasikMenu1Click();
    EXPECT_FALSE(p->Ana->ZtPKF->K_KisayolCubugu2F);
    p->Ana->KlasikMenu1Click();
    ASSERT_TRUE(p->Ana->ZtPKF->K_KisayolCubugu2F);
    EXPECT_EQ(p->Ana->ZtPKF->K_KisayolCubugu2F->FSAyar.StoredValue1(QStringLiteral("TIKTURU")).toInt(), 0) << "kept per user";
}

// The SQL monitor of the menu: the record count off, maximised, the main
// image list with the close picture 295; a language file the translator of
// the hidden general form loads translates it as it opens.
TEST_F(AnaMenuTest, TheSqlMonitorOpensWithItsSettingsAndTheLanguageFileApplies) {
    ASSERT_TRUE(K_TessaroGenelFormF);
    EXPECT_EQ(ZtGenel1->FileSearch, K_TessaroGenelFormF->FileSearch1);
    // the layout designer in charge sits there too, without a folder: opened forms keep their layout
    EXPECT_EQ(AktifRTDesigner, K_TessaroGenelFormF->ZTRTDesigner1);
    EXPECT_TRUE(AktifRTDesigner->IniDizini().isEmpty());
    QDir().mkpath(dir.filePath(QStringLiteral("Language")));
    const QString lng = dir.filePath(QStringLiteral("Language/English.lng"));
    // A language file is a section named after the language, followed by lines with the source
    // text on the left and its translation on the right.
    textlines::write(lng, {QStringLiteral("[English]"), QString::fromUtf8("Sonuç(lar)=Result(s)"),
                           QStringLiteral("Table-Alanlar=Tables-Fields"),
                           QString::fromUtf8("Kayıt Sil=Delete Record")});
    // Has to come before the monitor opens, because its texts are translated during opening. The
    // next line checks that the file was taken in.
    K_TessaroGenelFormF->FileSearch1->SetFilename(lng);
    EXPECT_EQ(ZtGenel1->_(QString::fromUtf8("Kayıt Sil")), QStringLiteral("Delete Record"));

    // Set inside the callback and checked at the end. If the monitor never opened, the
    // expectations in there would not run and the test would otherwise pass without having checked
    // anything.
    bool goruldu = false;
    testmodal::whenOpen<TK_SQLMonitorWF>([&](TK_SQLMonitorWF* f) {
        goruldu = true;
        EXPECT_FALSE(f->KayitSayisiGosterilir());
        EXPECT_TRUE(f->FormMaximized());
        EXPECT_EQ(f->ImageList(), p->Ana->ImageList4);
        EXPECT_EQ(f->IconIndexKapat(), 295);
        QStringList basliklar;
        // The mnemonic mark is removed first, as it would spoil the comparison with the translated
        // title.
        for (auto* g : f->findChildren<QGroupBox*>()) basliklar << g->title().remove(QLatin1Char('&'));
        EXPECT_TRUE(basliklar.contains(QStringLiteral("Result(s)"))) << basliklar.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f->PageControl1->tabText(1).remove(QLatin1Char('&')), QStringLiteral("Tables-Fields"));
        // opening (and translating) it changes no SQL text, so closing asks nothing
        EXPECT_FALSE(f->SQLChange) << f->SynEdit1->toPlainText().toStdString();
        // Keeps a failed expectation above from turning into a hang: a changed SQL text would
        // bring a question on closing, with nobody there to answer it.
        f->SQLChange = false;
        testmodal::closeActive();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("SQLMonitr1")));
    EXPECT_TRUE(goruldu);
    K_TessaroGenelFormF->FileSearch1->SetFilename(QString());
}

// A form of the menu: its navigator takes the pictures of the hidden general
// form's template, the field-information key names the focused field, and a
// duplicate group name brings the exception handler's reaction: its message
// and the focus on the name of the open group editor.
TEST_F(AnaMenuTest, AnOpenGroupEditorGetsTheSharedPicturesTheFieldKeyAndTheHandlersFocus) {
    // Fatal, because all three pointers are used without a further check below.
    ASSERT_TRUE(K_TessaroGenelFormF && K_TessaroGenelFormF->Navigator16 && K_TessaroGenelFormF->Navigator32);
    EXPECT_EQ(ZtGenel1->DBNavigator16, K_TessaroGenelFormF->Navigator16);
    EXPECT_EQ(ZtGenel1->DBNavigator32, K_TessaroGenelFormF->Navigator32);
    for (int b = nbFirst; b <= nbRefresh; ++b) {
        EXPECT_FALSE(K_TessaroGenelFormF->Navigator16->Button(TNavigateBtn(b))->icon().isNull()) << b;
        EXPECT_FALSE(K_TessaroGenelFormF->Navigator32->Button(TNavigateBtn(b))->icon().isNull()) << b;
    }
    ASSERT_NE(ZtGenel1->ActionDBFieldStr, nullptr);
    EXPECT_TRUE(p->Ana->actions().contains(ZtGenel1->ActionDBFieldStr));
    // Puts a country named 'Almanya' in place before the editor opens, so the same name entered
    // below is a duplicate.
    sql(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1000, 'Almanya', 'de', 'ULKE')"));
    // Must be in place before the editor opens: the failed post below has to reach the handler
    // whose message and change of focus are checked.
    platform::setExceptionHandler(eskiHata);  // the main window's own handler
    bool goruldu = false;
    testmodal::whenOpen<TK_GrupF>([&](TK_GrupF* f) {
        goruldu = true;
        for (int b = nbFirst; b <= nbRefresh; ++b)
            EXPECT_FALSE(f->DBNavigator1->Button(TNavigateBtn(b))->icon().isNull()) << b;
        EXPECT_TRUE(f->actions().contains(ZtGenel1->ActionDBFieldStr));

        // Focus can only be given and read reliably in an active window, and both the field key
        // and the last focus check depend on it.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->DBEdit1->setFocus();
        mesajlar.clear();
        ZtGenel1->ActionDBFieldStr->trigger();
        // Just the first line of the message is compared. If no message came, value(0) gives an
        // empty string, so the expectation fails without an index error.
        EXPECT_EQ(mesajlar.value(0).section(QStringLiteral("\r\n"), 0, 0), QString::fromUtf8("Alan Adı : GRUP_ADI"));

        db::DataSet* ds = f->DBEdit1->DataSource()->dataSet();
        ds->insert();
        ds->fieldByName(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Almanya"));
        ds->fieldByName(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral("xx"));
        // Moves the focus away from the name field first. Finding it on DBEdit1 after the failed
        // post then proves that the handler put it there.
        f->DBEdit2->setFocus();
        mesajlar.clear();
        f->DBNavigator1->Button(nbPost)->click();
        EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Bu Grup Adı daha önceden kaydedilmiş!..")))
            << mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->DBEdit1) << "the reaction focuses the group name";
        // A post that fails leaves the record in edit state. It is dropped here so that the form
        // does not close with an unsaved record.
        if (ds->editing()) ds->cancel();
        testmodal::closeActive();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("mnUlkeTenimlar")));
    EXPECT_TRUE(goruldu);
}

// A list form's status bar keeps the save-criteria button 20 pixels and its
// width before its right edge as it is resized.
TEST_F(AnaMenuTest, AListFormsStatusBarKeepsItsSaveButtonAtTheRight) {
    // Builds a bare list form with a status bar and a save button 60 pixels wide. The object names
    // are set because the button is looked up by name below.
    const TZtFormClass sinif{&TZtFormBaseF::staticMetaObject, [](QWidget* o) -> QWidget* {
                                 auto* f = new TZtFormBaseF(o);
                                 f->setObjectName(QStringLiteral("f_Deneme"));
                                 auto* bar = new QStatusBar(f);
                                 bar->setObjectName(QStringLiteral("StatusBar1"));
                                 auto* b = new QPushButton(QStringLiteral("Kaydet"), bar);
                                 b->setObjectName(QStringLiteral("Button_FiltreKaydet"));
                                 b->setGeometry(0, 0, 60, 18);
                                 return f;
                             }};
    QWidget* f = nullptr;
    FormHazirla(sinif, f, false);
    ASSERT_NE(f, nullptr);
    // The form has no owner at this point, so the smart pointer frees it, also when an expectation
    // further down fails.
    std::unique_ptr<QWidget> sahip(f);
    auto* bar = f->findChild<QStatusBar*>();
    auto* b = f->findChild<QPushButton*>(QStringLiteral("Button_FiltreKaydet"));
    f->show();
    // The second width is smaller, so the button has to move back as well as out: at 400 it stands
    // at 400 - 20 - 60 = 320, at 250 at 170.
    for (int w : {400, 250}) {
        bar->resize(w, 22);
        // Delivers what the resize has posted, so the button's position is read after the move and
        // not before.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(b->x(), w - 20 - 60) << w;
    }
}

} // namespace

#include "AnaMenuTest.moc"

namespace {

// However small the main window, the icons of the bar's view stand above the
// logo in its lower right corner, never on it.
TEST_F(AnaMenuTest, TheLogoOfTheBarCoversNoIconOfASmallWindow) {
    kaydet({"TA_HizliCariF", "TK_CariHrkF", "TK_StokHrF"});
    p->Ana->KisayolCubugu1Click();
    p->Ana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->Ana.get()));
    // One size smaller and one larger, since the space left for icons beside the logo changes with
    // the window.
    for (const QSize boy : {QSize(560, 420), QSize(900, 700)}) {
        SCOPED_TRACE(boy.width());
        p->Ana->resize(boy);
        TK_PKFKisayolCubugu2F* bar = p->Ana->ZtPKF->K_KisayolCubugu2F;
        ASSERT_TRUE(bar);
        QTreeWidgetItem* kok = bar->TreeView1->topLevelItem(0);
        ASSERT_TRUE(kok);
        // A real click on the root brings up the root level for the current window size, as a user
        // would reach it.
        QTest::mouseClick(bar->TreeView1->viewport(), Qt::LeftButton, {}, bar->TreeView1->visualItemRect(kok).center());
        QCoreApplication::processEvents();
        // Fetched again after the events have run, so the checks look at the bar the window holds
        // now and not at a pointer from before the click.
        bar = p->Ana->ZtPKF->K_KisayolCubugu2F;
        ASSERT_TRUE(bar);
        TZtGrupluListe* v = bar->EasyListview1;
        ASSERT_TRUE(v);
        ASSERT_FALSE(v->Logo.isNull());
        QWidget* icerik = v->widget();
        ASSERT_TRUE(icerik);
        // The logo sits 5 pixels from the right and the bottom edge of the content. With a content
        // of 500 by 300 and a logo of 120 by 80, its top left corner is at 375, 215.
        const QRect logo(icerik->width() - v->Logo.width() - 5, icerik->height() - v->Logo.height() - 5,
                         v->Logo.width(), v->Logo.height());
        int ikon = 0;
        for (int g = 0; g < v->GrupSayisi(); ++g) {
            QListWidget* l = v->Liste(g);
            for (int i = 0; i < l->count(); ++i, ++ikon) {
                // An item's rectangle is relative to the viewport of its own list. It is mapped to
                // the content widget so that it can be compared with the logo, which is measured
                // there.
                const QRect r = l->visualItemRect(l->item(i)).translated(l->viewport()->mapTo(icerik, QPoint()));
                EXPECT_FALSE(r.intersects(logo)) << l->item(i)->text().toStdString();
            }
        }
        // Makes sure there were icons to compare; an empty view would pass the loop without a
        // single check.
        EXPECT_GT(ikon, 4);
    }
    p->Ana->hide();
}

TEST_F(AnaMenuTest, SeparatorsDrawAsLinesWithoutText) {
    int ayraclar = 0;
    for (QMenu* m : p->Ana->menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->isSeparator()) {
                ++ayraclar;
                // A separator that carries a text can be drawn by some styles as a section heading
                // instead of a line, so the text has to be empty.
                EXPECT_TRUE(a->text().isEmpty()) << a->objectName().toStdString();
            }
    // A floor against an empty pass: without separators in the menus the loop would have checked
    // nothing.
    EXPECT_GT(ayraclar, 10);
}

} // namespace
