// The program settings form on a fresh year database, with the main window.
#include "tests/shell/AnaFFixture.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/FilterExpression.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/settings/K_OtoNoU.h"
#include "shell/settings/K_PrgAyarU.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "ui/forms/ZtFormBaseU.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtHotKey.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Works on the single settings row that the form and the tests share through D_Genel->Ayar_Ds.
// alan() reads that dataset, so it sees edits not yet saved, while db() asks the database for what
// was really stored. Many checks depend on this difference. ac() opens the form, and the tests
// then act on its controls or call its methods directly.
class PrgAyarTest : public anafx::AnaFTest {
protected:
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        // The form edits an existing row, so a fresh database gets an empty one first.
        if (a.isEmpty()) {
            a.append();
            a.post();
        }
    }
    void TearDown() override {
        // The form's controls are bound to the shared dataset, so it goes before the base class
        // takes that down.
        f.reset();
        anafx::AnaFTest::TearDown();
    }
    // The form opened as the menu shows it (not modal here).
    TK_PrgAyarF& ac() {
        // The assignment builds the new form before it destroys an old one, so tests that reopen
        // the form reset f first.
        f = std::make_unique<TK_PrgAyarF>(nullptr);
        f->show();
        QCoreApplication::processEvents();
        return *f;
    }
    db::Field& alan(const char* n) { return D_Genel->Ayar_Ds.fieldByName(QString::fromLatin1(n)); }
    // Stores a value as if it had been saved earlier. The post also stores any other edit pending
    // on the row.
    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
    }
    // The column name goes straight into the SQL text, so callers pass literal names only.
    QString db(const char* kolon) {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM AYAR").arg(QLatin1String(kolon))).toString();
    }
    // A missing control is reported here but null is still returned, and callers use the result
    // unchecked.
    template <class T = QWidget> T* k(const QString& ad) {
        T* w = f->findChild<T*>(ad);
        EXPECT_NE(w, nullptr) << ad.toStdString();
        return w;
    }
    void kaydet() { QTest::mouseClick(k<QPushButton>(QStringLiteral("BtnKaydet")), Qt::LeftButton); }
    // A step of 0 reads the generator without advancing it. RDB$DATABASE serves as a table with
    // exactly one row.
    qint64 gen(const char* g) {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(g)))
            .toLongLong();
    }
    void genAyarla(const char* g, qint64 v) {
        D_Genel->Lumora_DB.execute(QStringLiteral("SET GENERATOR %1 TO %2").arg(QLatin1String(g)).arg(v));
        D_Genel->Lumora_DB.Transaction().commit();
    }
    // Answers the next-number dialog: the entry, then Uygula (true) or İptal.
    void diyalog(const QString& giris, bool uygula, QString* etiket = nullptr, QString* onDeger = nullptr) {
        // Must be called before the action that opens the dialog. The timer fires inside the
        // dialog's own event loop, while the caller is blocked there. The two pointers are copied
        // into the closure, so their targets have to outlive the dialog.
        QTimer::singleShot(0, [=] {
            auto* d = testmodal::active<TK_OtoNoF>();
            if (!d) {
                ADD_FAILURE() << "no next-number dialog";
                return;
            }
            if (etiket) *etiket = d->Label1->text();
            if (onDeger) *onDeger = d->Edit1->text();
            // Text set this way is not typed, so entries that the keyboard would not allow can be
            // tried too.
            d->Edit1->setText(giris);
            (uygula ? d->BtnUygula : d->BtnIptal)->click();
        });
    }
    // i is the position of the button, not the stored value: in NAKLIYE_ISTURU position 1 stores
    // "2".
    void radyoSec(const char* kolon, int i) {
        auto* r = k<TsDBRadioGroup>(QString::fromLatin1(kolon));
        QList<QRadioButton*> b = r->findChildren<QRadioButton*>();
        b.at(i)->click();
    }

    std::unique_ptr<TK_PrgAyarF> f;
};

TEST_F(PrgAyarTest, EveryBoundControlNamesAColumnAndTheTreeChoosesPages) {
    ac();
    EXPECT_TRUE(PrgAyarAcik);
    int bagli = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        // TZtDBKontrol is reached by a cast from each widget, so plain labels and panels simply
        // drop out of the loop.
        auto* kontrol = dynamic_cast<TZtDBKontrol*>(w);
        if (!kontrol) continue;
        ++bagli;
        EXPECT_EQ(kontrol->DataSource(), &D_Genel->Ayar_S) << w->objectName().toStdString();
        // A null field means that the name in the control matches no column of the dataset.
        EXPECT_NE(kontrol->Field(), nullptr) << "no AYAR column " << kontrol->DataField().toStdString();
    }
    // Guards the loop above, which would also pass if it had found no bound controls.
    EXPECT_GT(bagli, 300);
    EXPECT_TRUE(hatalar.isEmpty());
    // Tree entries and notebook pages run in parallel, so entry 24 has to open page 24.
    ASSERT_EQ(f->TreeView1->topLevelItemCount(), 26);
    ASSERT_EQ(f->Notebook1->count(), 26);
    QTreeWidgetItem* n = f->TreeView1->topLevelItem(24);
    EXPECT_EQ(n->text(0), U("Ses Ayarları"));
    f->TreeView1->setCurrentItem(n);
    EXPECT_EQ(f->Notebook1->currentIndex(), 24);
    EXPECT_EQ(f->ZTFormHeader1->Title(), U("Ayarlar - Ses Ayarları"));
    // the twenty generator rows, each with its hint and label
    for (const TAyarUreteci& u : AyarUretecleri()) {
        EXPECT_EQ(k<QToolButton>(QStringLiteral("SpBtn_") + QLatin1String(u.Ad))->toolTip(), U(u.Ipucu));
        EXPECT_EQ(k<QLabel>(QStringLiteral("Lbl_") + QLatin1String(u.Ad))->text(), U(u.Etiket)) << u.Ad;
        // The edit shows the next number to be given, one above the generator's value: a generator
        // at 0 shows 1.
        EXPECT_EQ(k<QLineEdit>(QStringLiteral("Gen_") + QLatin1String(u.Ad))->text(),
                  QString::number(gen(u.Ad) + 1));
    }
}

TEST_F(PrgAyarTest, EachControlKindStoresItsValue) {
    ac();
    // check box "1"/"0"
    auto* kutu = k<TsDBCheckBox>(QStringLiteral("SF_KDV_DAHIL"));
    // Brought to unchecked first, so the click that follows surely ends in "1".
    if (kutu->isChecked()) kutu->click();
    kutu->click();
    // radio group with values, and one storing its option text
    radyoSec("BARKOD_TIPI", 2);
    // This group stores the text of the option, "1/1000", where the one before stores the value
    // "2".
    radyoSec("PR_ORAN", 2);
    // the zero-fill list stores its text; a number column its number
    auto* liste = k<TsDBComboBox>(QStringLiteral("CRBASSAYI"));
    liste->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated, the signal of a user's choice, so it is sent by
    // hand.
    emit liste->activated(3);
    radyoSec("NAKLIYE_ISTURU", 1);
    // the received-order page's description group
    auto* e = k<TsDBEdit>(QStringLiteral("ASP_ACIKBSL"));
    // Kept so that a control bound to the wrong one of the two similar columns would show.
    const QString vspOnce = db("VSP_ACIKBSL");
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("12"));
    k<TsDBCheckBox>(QStringLiteral("ASP_OTOACKLM"))->click();
    // One save for all the changes above; the values are then read from the database, not from the
    // controls.
    kaydet();
    EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
    EXPECT_EQ(db("SF_KDV_DAHIL"), QStringLiteral("1"));
    EXPECT_EQ(db("BARKOD_TIPI"), QStringLiteral("2"));
    EXPECT_EQ(db("PR_ORAN"), QStringLiteral("1/1000"));
    EXPECT_EQ(db("CRBASSAYI"), U("5 Basamağa tamamla"));
    EXPECT_EQ(db("NAKLIYE_ISTURU"), QStringLiteral("2"));
    EXPECT_EQ(db("ASP_ACIKBSL"), QStringLiteral("12"));
    EXPECT_EQ(db("ASP_OTOACKLM"), QStringLiteral("1"));
    EXPECT_EQ(db("VSP_ACIKBSL"), vspOnce);
    EXPECT_NE(db("VSP_OTOACKLM"), QStringLiteral("1"));
    // choose-only lists ignore keys; the transport page's zero fill does not
    liste->setFocus();
    // In an ordinary combo box this key would choose the next entry. Here it must neither change
    // the choice nor put the row into edit mode.
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentIndex(), 3);
    EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
}

TEST_F(PrgAyarTest, TheCurrencyGroupFollowsDvzkulThroughToTheMenu) {
    // Set before the form opens, so the group is hidden from the start.
    ayar("DVZKUL", QStringLiteral("0"));
    ac();
    QWidget* grup = k(QStringLiteral("GrpDovizDetay"));
    f->SayfaSec(6);
    // Asks for visibility relative to the page, so the answer does not depend on which page or
    // window is showing.
    EXPECT_FALSE(grup->isVisibleTo(f->Notebook1->widget(6)));
    k<TsDBCheckBox>(QStringLiteral("DVZKUL"))->click();
    EXPECT_TRUE(grup->isVisibleTo(f->Notebook1->widget(6)));
    QAction* takip = p->Ana->findChild<QAction*>(QStringLiteral("DvizTakip1"));
    ASSERT_NE(takip, nullptr);
    // Hidden by hand, so only the closing of the form can make it visible again.
    takip->setVisible(false);
    // Answers the question whether to save, which close() asks because the box was changed.
    cevap = mrYes;
    EXPECT_TRUE(f->close()) << mesajlar.join(QLatin1Char('|')).toStdString() << hatalar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db("DVZKUL"), QStringLiteral("1"));
    EXPECT_TRUE(takip->isVisible());
    EXPECT_FALSE(PrgAyarAcik);
}

TEST_F(PrgAyarTest, FieldRules) {
    ayar("CH_TUTAR_TURU", QStringLiteral("1"));
    ayar("CH_IS_TURU", U("Kredi Kartı"));
    ac();
    auto* tur = k<TsDBComboBox>(QStringLiteral("CH_IS_TURU"));
    EXPECT_EQ(tur->count(), CariBorcIslemTurleri().size());
    // 2: credit takes the credit kinds, Kredi Kartı becomes Slip
    radyoSec("CH_TUTAR_TURU", 1);
    // The kind is translated along with the list, as "Kredi Kartı" is not used on the credit side.
    // Going back to the first option translates it back.
    EXPECT_EQ(alan("CH_IS_TURU").asString(), QStringLiteral("Slip"));
    EXPECT_EQ(tur->findText(QStringLiteral("Slip")), CariAlacakIslemTurleri().indexOf(QStringLiteral("Slip")));
    radyoSec("CH_TUTAR_TURU", 0);
    EXPECT_EQ(alan("CH_IS_TURU").asString(), U("Kredi Kartı"));
    // 3, 4: the groups and the columns follow their boxes
    const struct {
        const char* kutu;
        const char* grup;
    } gruplar[] = {{"DEPOKUL", "GrpDepo"}, {"ST_OTOSIP", "GrpOtoSiparis"}, {"BARKOD_KUL", "GrpBarkod"}};
    for (const auto& g : gruplar) {
        auto* c = k<TsDBCheckBox>(QString::fromLatin1(g.kutu));
        const bool once = c->isChecked();
        c->click();
        // A box that was checked is unchecked by the click, so its group must now be hidden, and
        // the other way round. The check thus holds for either starting state.
        EXPECT_EQ(k(QString::fromLatin1(g.grup))->isHidden(), once) << g.kutu;
        if (QByteArray(g.kutu) != "BARKOD_KUL") {
            EXPECT_EQ(alan(g.kutu).asString(), once ? QStringLiteral("0") : QStringLiteral("1")) << g.kutu;
        }
    }
    // 5: the barcode type
    const struct {
        int tip;
        bool checksumAcik, eanAcik;
        const char* checksum;
    } tipler[] = {{0, false, false, "0"}, {1, false, true, "1"}, {2, false, false, "1"}, {3, true, false, "1"}};
    // The rows are tried in order on the same pending row. Type 0 sets the checksum to 0, type 1
    // to 1, and after types 2 and 3 it reads 1 as well. Only type 3 lets the user change it.
    for (const auto& t : tipler) {
        radyoSec("BARKOD_TIPI", t.tip);
        EXPECT_EQ(k(QStringLiteral("BARKOD_CHECKSUM"))->isEnabled(), t.checksumAcik) << t.tip;
        EXPECT_EQ(k(QStringLiteral("BARKOD_EANULKE"))->isEnabled(), t.eanAcik) << t.tip;
        EXPECT_EQ(alan("BARKOD_CHECKSUM").asString(), QLatin1String(t.checksum)) << t.tip;
    }
    // 6: quick sale makes the closed invoice the default
    alan("SF_KAP_FATURA").setValue(QStringLiteral("0"));
    auto* hizli = k<TsDBCheckBox>(QStringLiteral("SF_HIZLI_SATIS"));
    // With the column at 0 and the box brought to unchecked, the "1" below can only come from
    // ticking the box.
    if (hizli->isChecked()) hizli->click();
    hizli->click();
    EXPECT_EQ(alan("SF_KAP_FATURA").asString(), QStringLiteral("1"));
    // 7: the window size of the main form
    radyoSec("ANAFORM_STATE", 0);
    EXPECT_TRUE(k(QStringLiteral("GrpMenuBoyut"))->isHidden());
    radyoSec("ANAFORM_STATE", 1);
    EXPECT_FALSE(k(QStringLiteral("GrpMenuBoyut"))->isHidden());
    // Choosing this option fills the size fields with the main window's present size.
    EXPECT_EQ(alan("ANAFORM_WIDHT").asInteger(), p->Ana->width());
    EXPECT_EQ(alan("ANAFORM_HEIGHT").asInteger(), p->Ana->height());
    // 8: restart notices
    mesajlar.clear();
    radyoSec("FORM_STATE1", 1);
    radyoSec("KUR_HASS", 4);
    // Each of the two settings must give exactly one notice, in the order of the clicks.
    ASSERT_EQ(mesajlar.size(), 2);
    EXPECT_TRUE(mesajlar[0].startsWith(U("Bu özellik şuanda kısmi olarak çalışacaktır...")));
    EXPECT_EQ(mesajlar[1], U("Bu özelliğin aktif olması için\rProgramı kapatıp tekrar açmanız gerekmektedir."));
    // 9: the three-zeros key
    D_Genel->Ayar_Ds.cancel();
    ayar("UCSIFIR_HOTKEY", 16469);
    // 16469 is 0x4000 + 0x55, which is Ctrl with the key code of U. Shift counts 0x2000 and F5 is
    // 0x74, so Shift+F5 is stored as 8308. The control also follows a change made in the dataset,
    // without the form being reopened.
    EXPECT_EQ(f->HotKey1->HotKey(), QKeyCombination(Qt::ControlModifier, Qt::Key_U));
    QTest::keyClick(f->HotKey1, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(D_Genel->Ayar_Ds.editing());
    EXPECT_EQ(alan("UCSIFIR_HOTKEY").asInteger(), 0x2000 + 0x74);
    EXPECT_EQ(KisayolKodu(KisayolTusu(16469)), 16469);
}

TEST_F(PrgAyarTest, SearchFindsVisibleCaptionsAndJumps) {
    // Keeps the currency group hidden, so its captions must not be found below.
    ayar("DVZKUL", QStringLiteral("0"));
    ac();
    f->AyarAra(QStringLiteral("%kodu"));
    ASSERT_FALSE(AramaSonuclari.isEmpty());
    // The leading % asks for captions that end in the text. What follows " [" is the name of the
    // group, so it is cut off, and the rest is folded to plain capitals before the comparison.
    for (const TSearchObject& h : AramaSonuclari)
        EXPECT_TRUE(TZtGenelCmp::FUPEng(h.Caption).section(QStringLiteral(" ["), 0, 0).trimmed().endsWith(
            QStringLiteral("KODU")))
            << h.Caption.toStdString();
    f->AyarAra(U("döviz"));
    bool cariHareket = false;
    for (const TSearchObject& h : AramaSonuclari) {
        // The word occurs on several pages, so the page is checked together with the caption.
        if (h.Caption == U("Döviz İşlemi Kullan [ Döviz ]") && h.PageCap == U("Cari Hareket Ayarları"))
            cariHareket = true;
        EXPECT_NE(h.Caption, U("Döviz Bürosu Olarak Kullan")) << "in the hidden currency group";
    }
    EXPECT_TRUE(cariHareket);
    EXPECT_EQ(f->CdsAyarHeader->recordCount(), AramaSonuclari.size());
    // the table is in caption order
    QString onceki;
    for (f->CdsAyarHeader->first(); !f->CdsAyarHeader->eof(); f->CdsAyarHeader->next()) {
        const QString b = f->CdsAyarHeader->fieldByName(QStringLiteral("BASLIK")).asString();
        // Equal captions may follow each other; only a step backwards fails.
        EXPECT_LE(db::compareValues(onceki, b, false), 0);
        onceki = b;
    }
    f->AyarAra(QStringLiteral("   "));
    // A search for blanks clears the earlier hits instead of matching every caption.
    EXPECT_TRUE(AramaSonuclari.isEmpty());
    // The sound settings are switched on first, because captions in hidden groups are not found.
    D_Genel->Ayar_Ds.edit();
    alan("SES_KULLAN").setValue(QStringLiteral("1"));
    alan("SES_SORUKURGIRISI").setValue(QStringLiteral("1"));
    D_Genel->Ayar_Ds.post();
    f->AyarAra(U("Kur Girişlerinde"));
    ASSERT_EQ(AramaSonuclari.size(), 1);
    QWidget* hedef = AramaSonuclari[0].Control;
    f->AramaSonucunaGit(0);
    EXPECT_EQ(f->Notebook1->currentIndex(), 24);
    EXPECT_EQ(f->TreeView1->currentItem()->text(0), U("Ses Ayarları"));
    // The marker line is moved into the parent of the control it marks. Both then use the same
    // coordinates, and the line's y is the control's y plus its height.
    EXPECT_EQ(f->PnlLine->parentWidget(), hedef->parentWidget());
    EXPECT_EQ(f->PnlLine->y(), hedef->y() + hedef->height());
    EXPECT_TRUE(f->PnlLine->isVisibleTo(hedef->parentWidget()));
}

TEST_F(PrgAyarTest, GeneratorChanges) {
    ac();
    QString etiket, onDeger;
    // entering 1000 makes the next number 1000; pending edits are saved with it
    D_Genel->Ayar_Ds.edit();
    alan("CRBASEK").setValue(QStringLiteral("CR"));
    // Arranged before the click, since SpBtnCRClick returns only after the dialog has closed.
    diyalog(QStringLiteral("1000"), true, &etiket, &onDeger);
    f->SpBtnCRClick(QStringLiteral("CARIKODU_GEN"));
    EXPECT_EQ(etiket, U("Verilmeye Hazır Cari Kodu"));
    EXPECT_EQ(onDeger, QStringLiteral("1"));
    // The generator holds the last number given, so for 1000 to come next it is set to 999.
    EXPECT_EQ(gen("CARIKODU_GEN"), 999);
    EXPECT_EQ(f->UretecAlani(QStringLiteral("CARIKODU_GEN"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(db("CRBASEK"), QStringLiteral("CR"));
    EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
    // cancel changes nothing
    diyalog(QStringLiteral("5"), false);
    f->SpBtnCRClick(QStringLiteral("CARIKODU_GEN"));
    EXPECT_EQ(gen("CARIKODU_GEN"), 999);
    EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
    // a generator at 0 confirmed at 1 stays 0
    diyalog(QStringLiteral("1"), true);
    f->SpBtnCRClick(QStringLiteral("STOKKODU_GEN"));
    // Entering 1 sets the generator to 1 - 1 = 0, the value it had.
    EXPECT_EQ(gen("STOKKODU_GEN"), 0);
    // an oversized or empty number fails before any statement
    for (const char* giris : {"99999999999999999999", ""}) {
        diyalog(QLatin1String(giris), true);
        EXPECT_THROW(f->SpBtnCRClick(QStringLiteral("CARIKODU_GEN")), std::exception) << giris;
        EXPECT_EQ(gen("CARIKODU_GEN"), 999);
        EXPECT_EQ(f->UretecAlani(QStringLiteral("CARIKODU_GEN"))->text(), QStringLiteral("1000"));
        // Ends any edit that the failed attempt has left open, so the next entry starts from the
        // stored row.
        D_Genel->Ayar_Ds.cancel();
    }
    // a change whose post is refused, then dropped with Vazgec
    D_Genel->Ayar_Ds.edit();
    alan("BARKOD_EANULKE").setValue(QStringLiteral("8a"));
    diyalog(QStringLiteral("50"), true);
    // The country code takes digits only, so posting "8a" is refused and the generator change is
    // given up with it. The row stays in edit mode until the next button drops the edits.
    EXPECT_THROW(f->SpBtnCRClick(QStringLiteral("CARIKODU_GEN")), db::SilentAbort);
    EXPECT_TRUE(D_Genel->Ayar_Ds.editing());
    QTest::mouseClick(k<QPushButton>(QStringLiteral("BtnVazgec")), Qt::LeftButton);
    EXPECT_EQ(gen("CARIKODU_GEN"), 999);
    EXPECT_EQ(f->UretecAlani(QStringLiteral("CARIKODU_GEN"))->text(), QStringLiteral("1000"));
}

TEST_F(PrgAyarTest, BackupSettingsCheckSaveAndCancel) {
    ac();
    TZtStorage& s = p->Ana->FSAyar;
    // Every refused save below must leave this stored value as it is.
    const QString dizinOnce = s.StoredValue1(QStringLiteral("YEDEKDIZIN")).toString();
    f->ChkOtoYedek->setChecked(true);
    f->BgYedeklemeTipi->button(3)->click();
    f->EdtYedekAralik->setText(QStringLiteral("0"));
    f->ChkSirketYedek->setChecked(true);
    EXPECT_TRUE(f->EdtYedekAralik->isEnabled());
    mesajlar.clear();
    const struct {
        const char* dizin;
        const char* aralik;
        bool sirket;
        const char* mesaj;
    } durumlar[] = {{"", "5", true, "Yedekleme dizinini belirtmelisiniz"},
                    {"/yedek", "0", true, "Yedekleme aralığını belirtmelisiniz"},
                    {"/yedek", "5", false, "Yedeklenecek veritabanı dosyalarını seçiniz"}};
    // Each row lacks just one of the three requirements, so each message has a single cause. The
    // picture backup stays off, because the last message needs both choices of what to back up to
    // be empty.
    for (const auto& d : durumlar) {
        f->EdtYedekDizin->setText(QLatin1String(d.dizin));
        f->EdtYedekAralik->setText(QLatin1String(d.aralik));
        f->ChkSirketYedek->setChecked(d.sirket);
        f->ChkResimYedek->setChecked(false);
        mesajlar.clear();
        EXPECT_FALSE(f->BitBtn3Click());
        EXPECT_EQ(mesajlar, QStringList{U(d.mesaj)});
        EXPECT_EQ(s.StoredValue1(QStringLiteral("YEDEKDIZIN")).toString(), dizinOnce);
    }
    f->ChkOtoYedek->setChecked(false);
    EXPECT_FALSE(f->EdtYedekAralik->isEnabled());
    EXPECT_FALSE(f->RgYedeklemeTipi->isEnabled());
    f->ChkOtoYedek->setChecked(true);
    f->ChkSirketYedek->setChecked(true);
    f->EdtYedekAralik->setText(QStringLiteral("7"));
    EXPECT_TRUE(f->BitBtn3Click());
    // A second storage pointed at the same file reads back what was saved. The directory "/yedek"
    // is still in the edit from the last row of the table.
    TZtStorage okunan;
    okunan.StoredValues = s.StoredValues;
    okunan.SetFileName(s.FileName());
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("YEDEKDIZIN")).toString(), QStringLiteral("/yedek"));
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("YEDEKLEMEARALIK")).toString(), QStringLiteral("7"));
    EXPECT_EQ(okunan.StoredValue1(QStringLiteral("YEDEKLEMETIPI")).toString(), QStringLiteral("3"));
    // cancel reads the file again
    f->EdtYedekDizin->setText(QStringLiteral("/baska"));
    // The unsaved "/baska" is replaced by the directory from the last successful save.
    f->BitBtn4Click();
    EXPECT_EQ(f->EdtYedekDizin->text(), QStringLiteral("/yedek"));
}

TEST_F(PrgAyarTest, SoundDefaultsAndARefusedPath) {
    ac();
    const QString once = db("SES_YOLNOT");
    cevap = mrNo;
    // With the answer No, the row must not even enter edit mode.
    f->VarsayilanSesler();
    EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
    cevap = mrYes;
    f->VarsayilanSesler();
    // With Yes the default paths are only pending. They still need a save, and the cancel below
    // can take them back.
    ASSERT_TRUE(D_Genel->Ayar_Ds.editing());
    for (const TSesOlayi& o : SesOlaylari())
        EXPECT_TRUE(alan(o.Yol).asString().endsWith(QStringLiteral("Ses/") + QLatin1String(o.Dosya))) << o.Yol;
    D_Genel->Ayar_Ds.cancel();
    EXPECT_EQ(db("SES_YOLNOT"), once);
    // the browse dialog: a path the column cannot hold is refused
    const QString uzun = dir.path() + QLatin1Char('/') + QString(120, QLatin1Char('a')) + QStringLiteral(".wav");
    // The first path is too long with its 120 letters, the directory and the extension. The second
    // has letters that the Turkish code page 1254 lacks.
    for (const QString& yol : {uzun, dir.path() + U("/ses_ženský.wav")}) {
        // Stands in for the file dialog, which would otherwise wait for a user. The path is
        // captured by value, as the function outlives this round of the loop.
        f->SesDosyasiSec = [yol](QWidget*, const QString&) { return yol; };
        mesajlar.clear();
        // Entry 4 of the sound events is the one stored in SES_YOLNOT.
        f->SesSec(4);
        EXPECT_EQ(mesajlar.size(), 1);
        EXPECT_FALSE(D_Genel->Ayar_Ds.editing());
    }
    const QString iyi = dir.path() + U("/Çalış.wav");
    f->SesDosyasiSec = [iyi](QWidget*, const QString&) { return iyi; };
    f->SesSec(4);
    EXPECT_EQ(alan("SES_YOLNOT").asString(), iyi);
    // the path edits follow their boxes, the groups the sound switch
    auto* ses = k<TsDBCheckBox>(QStringLiteral("SES_KULLAN"));
    // The box is brought to off first, so the two checks see the group hidden and then shown.
    if (ses->isChecked()) ses->click();
    EXPECT_TRUE(k(QStringLiteral("GrpSesGenel"))->isHidden());
    ses->click();
    EXPECT_FALSE(k(QStringLiteral("GrpSesGenel"))->isHidden());
    auto* not_ = k<TsDBCheckBox>(QStringLiteral("SES_NOT"));
    // Compared with the box's present state, then again after a click, so both directions are
    // covered whatever the stored value was.
    EXPECT_EQ(k(QStringLiteral("SES_YOLNOT"))->isHidden(), !not_->isChecked());
    not_->click();
    EXPECT_EQ(k(QStringLiteral("SES_YOLNOT"))->isHidden(), !not_->isChecked());
}

TEST_F(PrgAyarTest, TheMailPasswordIsStoredProtected) {
    ayar("MAIL_PAS", QStringLiteral("eskiAcik"));  // an older clear value
    ac();
    EXPECT_EQ(f->EdtMailPas->text(), QStringLiteral("eskiAcik"));
    EXPECT_EQ(f->EdtMailPas->echoMode(), QLineEdit::Password);
    // Any unrelated change will do: saving the row also replaces the clear password with a
    // protected one.
    k<TsDBCheckBox>(QStringLiteral("TXTEXCEL"))->click();
    kaydet();
    EXPECT_NE(db("MAIL_PAS"), QStringLiteral("eskiAcik"));
    EXPECT_TRUE(MailSifresiKorumali(db("MAIL_PAS")));
    EXPECT_EQ(MailSifresi(), QStringLiteral("eskiAcik"));
    f->EdtMailPas->setFocus();
    f->EdtMailPas->selectAll();
    f->EdtMailPas->setText(U("Şifre-9"));
    // setText() does not emit textEdited, the signal for typing, so it is sent by hand; the row
    // enters edit mode.
    emit f->EdtMailPas->textEdited(f->EdtMailPas->text());
    EXPECT_TRUE(D_Genel->Ayar_Ds.editing());
    kaydet();
    const QString saklanan = db("MAIL_PAS");
    EXPECT_FALSE(saklanan.contains(U("Şifre")));
    EXPECT_EQ(MailSifresi(), U("Şifre-9"));
    EXPECT_EQ(f->EdtMailPas->text(), U("Şifre-9"));
    // a protected value that does not open is reported and left alone
    ayar("MAIL_PAS", QStringLiteral("1") + QString(60, QLatin1Char('A')));
    QString hata;
    // A failed opening gives an empty password and the reason in hata, and throws nothing.
    EXPECT_EQ(MailSifresi(&hata), QString());
    EXPECT_FALSE(hata.isEmpty());
    ayar("MAIL_PAS", QStringLiteral("1") + QString(60, QLatin1Char('A')));
    EXPECT_EQ(db("MAIL_PAS"), QStringLiteral("1") + QString(60, QLatin1Char('A')));
}

TEST_F(PrgAyarTest, CloseAsksAndARefusedPostKeepsTheFormOpen) {
    ac();
    const struct {
        int cevap;
        bool kapandi;
        const char* deger;
    } durumlar[] = {{mrCancel, false, nullptr}, {mrNo, true, "0"}, {mrYes, true, "1"}};
    for (const auto& d : durumlar) {
        // The round before has destroyed its form, so all but the first open a new one.
        if (!f) ac();
        // Stores "0" so that the click leaves "1" pending. Cancel then keeps the edit open, No
        // leaves "0" in the database, and Yes writes "1".
        ayar("TXTEXCEL", QStringLiteral("0"));
        k<TsDBCheckBox>(QStringLiteral("TXTEXCEL"))->click();
        cevap = d.cevap;
        mesajlar.clear();
        EXPECT_EQ(f->close(), d.kapandi) << d.cevap;
        EXPECT_EQ(mesajlar.value(0), U("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
        EXPECT_EQ(PrgAyarAcik, !d.kapandi);
        if (d.deger) {
            EXPECT_EQ(db("TXTEXCEL"), QLatin1String(d.deger));
        } else {
            EXPECT_TRUE(D_Genel->Ayar_Ds.editing());
        }
        // After Cancel the edit is still pending in the shared dataset and would run on into the
        // next round.
        if (!d.kapandi) D_Genel->Ayar_Ds.cancel();
        f.reset();
    }
    // the EAN check refuses the post: the form stays open with its edits
    ac();
    auto* ean = k<TsDBEdit>(QStringLiteral("BARKOD_EANULKE"));
    D_Genel->Ayar_Ds.edit();
    alan("BARKOD_EANULKE").setValue(QStringLiteral("86x"));
    cevap = mrYes;
    mesajlar.clear();
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    // Although the answer was Yes, the refused post stops the closing, and the text stays in the
    // edit to be corrected.
    EXPECT_TRUE(D_Genel->Ayar_Ds.editing());
    EXPECT_EQ(ean->text(), QStringLiteral("86x"));
    EXPECT_TRUE(mesajlar.contains(U("EAN Ülke kodu sadece nümerik olabilir...")));
    EXPECT_TRUE(PrgAyarAcik);
    D_Genel->Ayar_Ds.cancel();
    f.reset();
    // Destroying the form clears the flag too, even though close() did not succeed.
    EXPECT_FALSE(PrgAyarAcik);
}

TEST_F(PrgAyarTest, TheNextNumberDialogTakesOnlyDigits) {
    TK_OtoNoF d;
    d.show();
    d.Edit1->setFocus();
    QTest::keyClicks(d.Edit1, QStringLiteral("1a2-3 4."));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("1234"));
    // The filter on the keys must let editing keys through, not only digits.
    QTest::keyClick(d.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("123"));
    EXPECT_EQ(d.BtnUygula->toolTip(), U("Değişikliği Uygula"));
    EXPECT_EQ(d.BtnIptal->toolTip(), U("Değişikliği uygulamadan pencereyi kapat"));
    EXPECT_EQ(d.BtnUygula->text(), QStringLiteral("Uygula"));
    EXPECT_EQ(d.BtnIptal->text(), U("İptal"));
}

} // namespace

namespace {

TEST_F(PrgAyarTest, TheFormOpensWideEnoughForEveryPageAndTheSuggestionsSitUnderTheirEdit) {
    ayar("FORM_STATE1", 1);  // a normal window, not maximised
    ac();
    for (int i = 0; i < f->Notebook1->count(); ++i) {
        // Each page is shown in turn, and the events are processed so that its layout is done
        // before it is measured.
        f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(i));
        QCoreApplication::processEvents();
        auto* kaydirma = qobject_cast<QScrollArea*>(f->Notebook1->currentWidget());
        ASSERT_TRUE(kaydirma && kaydirma->widget());
        // A viewport narrower than the content's minimum would force scrolling sideways.
        EXPECT_GE(kaydirma->viewport()->width(), kaydirma->widget()->minimumSizeHint().width())
            << f->TreeView1->topLevelItem(i)->text(0).toStdString();
    }
    QWidget* sektor = k<QWidget>(QStringLiteral("SEKTOR"));
    QWidget* liste = k<QWidget>(QStringLiteral("SEKTOR_Liste"));
    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(0));
    // Looks for the page that holds SEKTOR by trying them all, because a control is visible only
    // while its page is current.
    for (int i = 0; i < f->Notebook1->count() && !sektor->isVisible(); ++i) {
        f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(i));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(sektor->isVisible());
    // The edit and its list may have different parents, so both positions are taken relative to
    // the form.
    const int x = sektor->mapTo(f.get(), QPoint()).x(), y = sektor->mapTo(f.get(), QPoint()).y();
    EXPECT_EQ(liste->mapTo(f.get(), QPoint()).x(), x) << "in the column of the edit";
    EXPECT_GT(liste->mapTo(f.get(), QPoint()).y(), y) << "under it";
}

} // namespace

// The four buttons of the stock module's forms: greyed until the forms are
// registered, then each opens its form, the movement-copy correction in the
// button's mode.
TEST_F(PrgAyarTest, StockFormButtonsOpenTheirForms) {
    const char* const dugmeler[] = {"BtnCariAktar", "BtnStokAktar", "BtnBarkodTipleri", "BtnSFBarkodTipleri"};
    ac();
    for (const char* d : dugmeler) EXPECT_FALSE(k<QPushButton>(QLatin1String(d))->isEnabled()) << d;
    // Closed before registering, because the buttons take their state when the form opens.
    f.reset();
    QStringList acilan;
    for (const char* sinif : {"TK_CrStHrDuzF", "TK_BarkodTipiF"})
        anamenu::FormKaydet(QLatin1String(sinif), {&TZtFormBaseF::staticMetaObject, [&acilan, sinif](QWidget* o) -> QWidget* {
                                                       auto* w = new TZtFormBaseF(o);
                                                       QTimer::singleShot(0, w, [w, &acilan, sinif] {
                                                           acilan << QLatin1String(sinif) + QLatin1Char(':') +
                                                                         w->property("StokModu").toString();
                                                           w->reject();
                                                       });
                                                       return w;
                                                   }});
    ac();
    for (const char* d : dugmeler) {
        QPushButton* b = k<QPushButton>(QLatin1String(d));
        ASSERT_TRUE(b->isEnabled()) << d;
        b->click();  // on a page not shown now
    }
    // The first two buttons open the same class and differ only in StokModu. The barcode forms get
    // no mode, so nothing follows their colon.
    EXPECT_EQ(acilan, (QStringList{"TK_CrStHrDuzF:false", "TK_CrStHrDuzF:true", "TK_BarkodTipiF:", "TK_BarkodTipiF:"}));
    // The registrations outlive the form and refer to the local list acilan, so they are removed
    // before the test ends.
    anamenu::KayitlariTemizle();
}
