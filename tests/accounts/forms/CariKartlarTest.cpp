// The card list: its filters, the hand-over to the bulk entry and its
// limit, the SMS list with corrected numbers, and the card right that the
// SMS mode needs before it lists anyone.
#include "accounts/forms/F_CariKartlarU.h"
#include "accounts/forms/K_TopluCrGrU.h"
#include "shell/generaldata/GenelRutinler.h"
#include "core/util/TUtils.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "reporting/engine/prn_etiketU.h"
#include "shell/mainwindow/RaporSecim.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Drives the card list form through its real menu entry and compares what it lists, hands over,
// writes and prints with three seeded cards. The mode is chosen by the globals CariListeTipi and
// CariListeSMS, set before the form opens; a callback queued with whenOpen then works the modal
// form and closes it. Listed cards are read back from the shared D_Cari->Cari_Ara2_Ds or from the
// form's own RxSave. The label tests swap in global hooks for questions and printer output, and
// take them out again at the end.
class CariKartlar : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        ayar("CH_IS_TURU", "Evrak");
        // The seeds are built to tell near misses apart. A1 and C1 are both born on a 29th but in
        // different months, "A10" begins with "A1" while B1's "XA1" merely contains it, and just
        // C1 carries due terms.
        kart("A1", "Alfa Ltd", {{"ADI", "Ali"}, {"SOYADI", "Kaya"}, {"OZEL_KOD", "A10"}, {"CEPTEL", "0532 123 45 67"},
                                {"DOGUM_TARIHI", QDate(1996, 2, 29)}});
        kart("B1", "BETA LTD ŞTİ", {{"OZEL_KOD", "XA1"}, {"CEPTEL", "1234"}});
        kart("C1", "Gama AŞ", {{"DOGUM_TARIHI", QDate(1990, 3, 29)}, {"VADE_KUL", "1"}, {"VADE_AY", 1}, {"VADE_GUN", 2}});
        c->Cari_Ds.close();
    }
    // The list mode lives in globals that outlast the form, so it is cleared here; otherwise the
    // next test would open the list in this test's mode.
    void TearDown() override {
        CariListeTipi.clear();
        CariListeSMS = false;
        CariFormTest::TearDown();
    }
    // Opens the list in search mode, runs the given steps on it and closes it. The callback must
    // be queued before FormuAc, which does not return until the modal form closes. A failed ASSERT
    // inside the steps leaves just that lambda, so the close still runs.
    void ac(bool sms, std::function<void(TF_CariKartlarF*)> Is) {
        CariListeTipi = QStringLiteral("CARI_ARAMA");
        CariListeSMS = sms;
        testmodal::whenOpen<TF_CariKartlarF>([Is](TF_CariKartlarF* l) {
            Is(l);
            l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_CariKartlarF"));
        CariListeSMS = false;
    }
    // Walks the shared query and leaves it at its end. The codes are sorted, so expectations do
    // not depend on the order of the list.
    static QStringList kodlar() {
        QStringList l;
        TZtAdQuery& d = D_Cari->Cari_Ara2_Ds;
        for (d.first(); !d.eof(); d.next()) l << s(d, "CARIKODU");
        l.sort();
        return l;
    }
};

TEST_F(CariKartlar, FiltersFindTheCards) {
    ac(false, [&](TF_CariKartlarF* l) {
        EXPECT_TRUE(CariKartlarAcik);
        // Opening the form must not run the query; cards appear once a filter is applied.
        EXPECT_FALSE(D_Cari->Cari_Ara2_Ds.active());
        EXPECT_FALSE(l->CheckBoxCep->isVisibleTo(l));
        const struct {
            QLineEdit* e;
            const char* metin;
            QStringList beklenen;
        } cases[] = {
            {l->EditUNVAN, "ltd", {"A1", "B1"}},        // contains, any letter case
            {l->EditOZELKOD, "A1", {"A1"}},             // begins with
            {l->EditCARIKODU, "c1", {"C1"}},            // equal in Turkish upper case
            {l->EditCRKODU1, "2", {"B1", "C1"}},        // key from
            {l->EditUNVAN, "", {"A1", "B1", "C1"}},     // no filter: every card
        };
        for (const auto& k : cases) {
            // Clears the previous case's filter first, since filters left in other fields would
            // narrow this result as well.
            l->Temizle();
            k.e->setText(QString::fromUtf8(k.metin));
            QTest::keyClick(k.e, Qt::Key_Return);
            EXPECT_EQ(kodlar(), k.beklenen) << k.metin;
        }
        // born on 29 February of any year
        l->Temizle();
        // The combo index equals the day or month number. Day 29 alone would match A1 (29
        // February) and C1 (29 March); month 2 leaves A1.
        l->ComboDGGUN->setCurrentIndex(29);
        l->ComboDGAY->setCurrentIndex(2);
        l->Filtrele->trigger();
        EXPECT_EQ(kodlar(), QStringList{"A1"});
    });
    EXPECT_FALSE(CariKartlarAcik);
}

TEST_F(CariKartlar, CtrlTHandsTheListedCardsToTheBulkEntry) {
    // Starts at -1 so that a bulk entry that never opens fails the count check below instead of
    // passing unnoticed.
    int satir = -1;
    QDate vade;
    ac(false, [&](TF_CariKartlarF* l) {
        l->Hepsi->trigger();
        // The limit is checked against the count shown in this panel, so writing 3001 there
        // reaches the refusal without creating that many cards.
        l->StatusPanel2->setText(QStringLiteral("3001"));
        mesajlar.clear();
        l->TopluHar->trigger();
        EXPECT_EQ(mesajlar, QStringList{"Toplu Cari Hareketine maximum 3000 cari aktarabilirsiniz."});
        // Recounts the cards, replacing the faked 3001 with the true 3; otherwise the hand-over
        // below would be refused again.
        l->KayitSayisiClick();
        EXPECT_EQ(l->SayilanKayit(), 3);
        // Queued before the key press because the bulk entry opens modally from within it.
        testmodal::whenOpen<TK_TopluCrGr>([&](TK_TopluCrGr* t) {
            satir = t->CH_T.recordCount();
            t->CH_T.locate(QStringLiteral("CARIKODU"), QStringLiteral("C1"));
            // C1 has terms of 1 month and 2 days. The month is added first, which matters at month
            // ends: 30 January gives 28 February and then 2 March in a common year, while days
            // first would give 1 March.
            vade = t->CH_T.fieldByName(QStringLiteral("VADE")).asDate();
            // Deleting rows normally asks for confirmation; the question is switched off while the
            // table is emptied, then switched on again because the flag is global.
            SilmeOnayiSor = false;
            while (!t->CH_T.isEmpty()) t->CH_T.remove();
            SilmeOnayiSor = true;
            t->close();
        });
        // The shortcut arrives as a key event, so the list must be the active window and its grid
        // must hold the focus.
        QApplication::setActiveWindow(l);
        l->ZTRXDBGrid1->setFocus();
        QTest::keyClick(l->ZTRXDBGrid1, Qt::Key_T, Qt::ControlModifier);
    });
    EXPECT_EQ(satir, 3);
    // each row takes its own card's due terms
    EXPECT_EQ(vade, QDate::currentDate().addMonths(1).addDays(2));
}

TEST_F(CariKartlar, SmsListCorrectsTheNumbersAndNeedsTheCardRight) {
    ac(true, [&](TF_CariKartlarF* l) {
        EXPECT_TRUE(l->PanelSMS->isVisibleTo(l));
        EXPECT_TRUE(l->Gonder->isEnabled());
        l->Hepsi->trigger();
        ASSERT_EQ(l->RxSave.recordCount(), 3);
        ASSERT_TRUE(l->RxSave.locate(QStringLiteral("TICARIUNVANI"), QStringLiteral("Alfa Ltd")));
        // "0532 123 45 67" loses its blanks and leading 0, gains the country code 90 and is
        // grouped as 90, 532 and 1234567.
        EXPECT_EQ(l->RxSave.fieldByName(QStringLiteral("DUZGUNCEPTEL")).asString(), QStringLiteral("90-532-1234567"));
        // The preview fills in the current row, here the A1 row located above: #1 becomes the
        // person's name and #2 the title. "<" and ">" turn into blanks, hence the two spaces
        // before "Alfa Ltd" and the one after it.
        l->MemoMesajMetni->setPlainText(QStringLiteral("SAYIN #1 <#2>"));
        EXPECT_EQ(l->MemoOrnekMesaj->toPlainText(), QStringLiteral("SAYIN Ali Kaya  Alfa Ltd "));
        // Shows the characters left of 160, counted on the template and not on the filled preview:
        // "SAYIN #1 <#2>" has 13 characters, and 160 - 13 = 147.
        EXPECT_EQ(l->LabelMesajUzunlugu->text(), QStringLiteral("147/160"));
        ASSERT_TRUE(l->RxSave.locate(QStringLiteral("TICARIUNVANI"), QString::fromUtf8("BETA LTD ŞTİ")));
        // "1234" cannot be made into a mobile number, so the field is filled with question marks
        // and the row stays out of the file written below.
        EXPECT_EQ(l->RxSave.fieldByName(QStringLiteral("DUZGUNCEPTEL")).asString(), QStringLiteral("????????????"));
        // "Gonder": marked rows with a valid number, a "|" or line break of a title made a blank
        ASSERT_TRUE(l->RxSave.locate(QStringLiteral("TICARIUNVANI"), QStringLiteral("Alfa Ltd")));
        // "|" separates the fields of the SMS file and a line break ends a recipient, so either
        // one inside a title would break the row apart.
        l->RxSave.edit();
        l->RxSave.fieldByName(QStringLiteral("TICARIUNVANI")).setValue(QString::fromUtf8("Alfa|Ltd\nŞti"));
        l->RxSave.post();
        const QString smsDir = TZtGenelCmp::ProgramDizini() + QStringLiteral("SMS/");
        // Emptied first so that the single file found after the click is certain to come from it.
        QDir(smsDir).removeRecursively();
        mesajlar.clear();
        QTest::mouseClick(l->Gonder, Qt::LeftButton);
        const QStringList dosyalar = QDir(smsDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
        ASSERT_EQ(dosyalar.size(), 1) << "the file stays without the sender";
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Telvira.exe programı bulunamadı."))) << mesajlar[0].toStdString();
        QFile dosya(smsDir + dosyalar[0]);
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
        // The first line is the raw template with its placeholders and angle brackets. The one
        // recipient line holds number, name with title, name, and title. B1 and C1 are absent,
        // having no valid number. The comparison is on ANSI bytes, so the encoding of "Ş" is
        // checked too.
        EXPECT_EQ(dosya.readAll(), TUtils::ToAnsi(QString::fromUtf8("SAYIN #1 <#2>\r\n"
                                                                     "90-532-1234567|Ali Kaya Alfa Ltd Şti|Ali Kaya|Alfa Ltd Şti\r\n")));
        QDir(smsDir).removeRecursively();
        l->Isaretle(false);
        int isaretli = 0;
        for (l->RxSave.first(); !l->RxSave.eof(); l->RxSave.next())
            isaretli += l->RxSave.fieldByName(QStringLiteral("SMSGONDER")).asBoolean();
        EXPECT_EQ(isaretli, 0);
    });
    // without the card right nobody is listed
    AktifKullanici = QStringLiteral("ali");
    // The same steps as a user without the card right: the query stays closed, no rows reach the
    // SMS table and exactly one message appears.
    ac(true, [&](TF_CariKartlarF* l) {
        mesajlar.clear();
        l->Hepsi->trigger();
        EXPECT_FALSE(D_Cari->Cari_Ara2_Ds.active());
        EXPECT_TRUE(!l->RxSave.active() || l->RxSave.isEmpty());
        EXPECT_EQ(mesajlar.size(), 1);
    });
}

} // namespace

namespace {

// Calls the static text builder directly on an in-memory table, so neither a form nor a database
// is involved. A copy of the template is repeated until the labels are used up, and each
// placeholder occurrence takes the next label's value for that field.
TEST(CariEtiketPrn, CopiesPlaceholdersAndSplits) {
    const struct {
        const char* sablon;
        // Length of the parts that numbered placeholders such as [UNVANI-2] pick out; 0 in the
        // cases without such parts. With 3, "ABCDEFG" gives "ABC" for part 1 and "DEF" for part 2.
        int bolme;
        QList<std::pair<const char*, const char*>> satirlar;  // UNVANI, CARIKODU
        const char* beklenen;
    } cases[] = {
        {"<[UNVANI]|[CARIKODU]>\n", 0, {{"Alfa", "A1"}, {"Beta", "B1"}}, "<Alfa|A1>\n<Beta|B1>\n"},
        // two positions a copy: three labels need two copies, the leftover stays as it is
        {"[UNVANI] [UNVANI]\n", 0, {{"X", ""}, {"Y", ""}, {"Z", ""}}, "X Y\nZ [UNVANI]\n"},
        // split into parts of three characters, then the whole value
        {"[UNVANI-1]/[UNVANI-2]/[UNVANI]\n", 3, {{"ABCDEFG", ""}}, "ABC/DEF/ABCDEFG\n"},
        // a "[" in a value neither stops the copies nor is filled later
        {"[UNVANI]\n", 0, {{"A[B", ""}, {"C", ""}}, "A[B\nC\n"},
        {"[UNVANI] [CARIKODU]\n", 0, {{"[CARIKODU]", "X"}}, "[CARIKODU] X\n"},
        // Turkish letters and line breaks of a value
        {"[UNVANI];", 0, {{"Şık\r\nİş", ""}}, "SikIs;"},
        // no placeholder: one copy a label
        {"BOS\n", 0, {{"a", ""}, {"b", ""}}, "BOS\nBOS\n"},
    };
    for (const auto& k : cases) {
        // A new table for each case, so labels of the previous one cannot leak into the next text.
        TZtMemoryData t;
        t.addField(QStringLiteral("UNVANI"), db::FieldType::String, 75);
        t.addField(QStringLiteral("CARIKODU"), db::FieldType::String, 30);
        t.open();
        for (const auto& [u, c] : k.satirlar) {
            t.append();
            t.fieldByName(QStringLiteral("UNVANI")).setValue(QString::fromUtf8(u));
            t.fieldByName(QStringLiteral("CARIKODU")).setValue(QString::fromUtf8(c));
            t.post();
        }
        EXPECT_EQ(TF_CariKartlarF::PrnMetni(QString::fromUtf8(k.sablon), t, k.bolme), QString::fromUtf8(k.beklenen))
            << k.sablon;
    }
}

TEST_F(CariKartlar, LabelsFromTheListToTheBarcodePrinter) {
    QString gonderilen, yazici;
    auto onceki = YaziciyaGonderici;
    // Stands in for the printer. The file is read during the call, so the check does not depend on
    // it existing afterwards, and Latin-1 maps each byte to one character, keeping the content
    // comparable byte for byte.
    YaziciyaGonderici = [&](const QString& d, const QString& y) {
        QFile f(d);
        f.open(QIODevice::ReadOnly);
        gonderilen = QString::fromLatin1(f.readAll());
        yazici = y;
        return 0;
    };
    // Answers the question for the number of labels, which is why one click on BtnEkle adds two
    // rows.
    genel.OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("2");
        return true;
    };
    const QString prn = dir.filePath(QStringLiteral("etiket.prn"));
    {
        // The inner block closes the file, flushing the template to disk before the form reads it.
        QFile f(prn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("N\r\nA[CARIKODU]\r\nP1\r\n");
    }
    // Set directly instead of going through ac(), which would select the search mode; the label
    // panel belongs to this mode.
    CariListeTipi = QStringLiteral("CARI_KARTOTEKS");
    testmodal::whenOpen<TF_CariKartlarF>([&](TF_CariKartlarF* l) {
        EXPECT_TRUE(l->PanelEtiket->isVisibleTo(l));
        l->EditCARIKODU->setText(QStringLiteral("A1"));
        l->Filtrele->trigger();
        l->BtnEkle->click();  // the current card twice
        EXPECT_EQ(l->Etiket_T.recordCount(), 2);
        mesajlar.clear();
        // With no printer chosen the form must stop at the message; the printer is added and
        // selected afterwards.
        l->BtnPRNYazdir->click();
        EXPECT_EQ(mesajlar, QStringList{"Lütfen barkod yazıcısını belirtiniz"});
        l->ComboYazici->addItem(QStringLiteral("Zebra"));
        l->ComboYazici->setCurrentIndex(l->ComboYazici->count() - 1);
        l->FilenamePRN->setText(prn);
        l->BtnPRNYazdir->click();
        l->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_CariKartlarF"));
    // The hook captures locals of this test by reference, so it must be taken out before they go
    // out of scope.
    YaziciyaGonderici = onceki;
    genel.OnInputQuery = {};
    EXPECT_EQ(yazici, QStringLiteral("Zebra"));
    // The first "A" of "AA1" is template text and "A1" is the card code. The template has one
    // placeholder, so two labels give two full copies.
    EXPECT_EQ(gonderilen, QStringLiteral("N\r\nAA1\r\nP1\r\nN\r\nAA1\r\nP1\r\n"));
}

// The label menus: the report choice hands the chosen design to the list,
// which prints its labels on the label sheet from the start position asked.
TEST_F(CariKartlar, LabelMenusPrintTheDesignOnTheLabelSheet) {
    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    // The 2 is the design's own label count. The serial menu follows it and prints the current
    // card twice, while the list menu prints each listed card once.
    testetiket::Secimler(dir.filePath(QStringLiteral("adres.lrd")), {QStringLiteral("UNVANI"), QStringLiteral("ADISOYADI")},
                         2, {QStringLiteral("CariDBEtiket"), QStringLiteral("CariSeriEtiket")});
    struct Durum {
        const char* ad;
        bool seri;
        const char* baslangic;  // the answer; null cancels
        int sayin;              // the labels printed
        QStringList unvanlar;   // each title as often as it prints
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"every listed card from position 2", false, "2", 3, {"Alfa Ltd", "BETA LTD ŞTİ", "Gama AŞ"}, nullptr},
        {"the current card as often as the design says", true, "1", 2, {"Alfa Ltd", "Alfa Ltd"}, nullptr},
        {"a start that is not a number", false, "iki", 0, {}, "Lütfen tam sayi giriniz."},
        {"the start question cancelled", false, nullptr, 0, {}, nullptr},
    };
    CariListeTipi = QStringLiteral("CARI_KARTOTEKS");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The job list keeps growing across the cases, so each case compares with the count taken
        // before it.
        const int onceki = int(testetiket::Yazici::Jobs().size());
        QString soru;
        genel.OnInputQuery = [&](const QString&, const QString& p, QString& v) {
            // Keeps the prompt before deciding on the answer, so the check after closing proves
            // the question was asked even when it is cancelled.
            soru = p;
            if (!d.baslangic) return false;
            v = QString::fromUtf8(d.baslangic);
            return true;
        };
        mesajlar.clear();
        testmodal::whenOpen<TF_CariKartlarF>([&](TF_CariKartlarF* l) {
            EXPECT_TRUE(l->ButtonEtiketYaz->isEnabled());
            l->Filtrele->trigger();  // every card, Alfa first
            QMenu* m = (d.seri ? l->ButtonSeriEtiketYaz : l->ButtonEtiketYaz)->menu();
            ASSERT_TRUE(m);
            ASSERT_EQ(m->actions().size(), 4);
            EXPECT_EQ(m->actions()[0]->text(), QStringLiteral("Yazdır"));
            m->actions()[0]->trigger();
            l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_CariKartlarF"));
        EXPECT_EQ(soru, QStringLiteral("Kaçıncı etiketten başlanacak?"));
        // The chosen source is handed over through a global; it must be empty again after
        // printing, after a refusal and after a cancel.
        EXPECT_TRUE(ozelrapor::EtiketKaynagi.isEmpty());
        EXPECT_EQ(rapor::prn_etiketF, nullptr) << "the report choice frees its sheet";
        EXPECT_EQ(mesajlar, d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
        const QStringList jobs = testetiket::Yazici::Jobs();
        // A refused or cancelled start must not create a print job, so there is no PDF to read in
        // these cases.
        if (!d.sayin) {
            EXPECT_EQ(jobs.size(), onceki);
            continue;
        }
        ASSERT_EQ(jobs.size(), onceki + 1);
        const QString text = pdftest::pages(jobs.last()).join(QString());
        // The design prints "SAYIN" once on a label, so counting it over all pages joined together
        // gives the number of labels.
        EXPECT_EQ(text.count(QStringLiteral("SAYIN")), d.sayin);
        for (const QString& u : d.unvanlar) EXPECT_EQ(text.count(u), d.unvanlar.count(u)) << u.toStdString();
        // Just A1 has a person's name, so it must appear as often as its title: once in the list
        // run, twice in the serial run.
        EXPECT_EQ(text.count(QStringLiteral("Ali Kaya")), d.unvanlar.count(QStringLiteral("Alfa Ltd")));
    }
    genel.OnInputQuery = {};
}

} // namespace
