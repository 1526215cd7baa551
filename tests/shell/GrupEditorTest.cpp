// The group editors over the country tree, the group-source registry, the
// message form and the three-zeros key.
#include "tests/shell/DovizFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/services/HataYakala.h"
#include "shell/generaldata/K_AltGrupU.h"
#include "shell/generaldata/K_GrupAraU.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/MesajF.h"
#include "tests/support/Modal.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The literals hold Turkish letters in UTF-8; read as Latin-1, a letter such as "ü" would become
// two characters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Runs Action once a modal editor of class T shows (after the show handler).
template <class T> void acilinca(std::function<void(T&)> Action) {
    // Must be called just before the call that opens the editor. That call blocks in its modal
    // loop, and the loop fires this timer, so Action runs with the editor open and has to close it
    // for the opening call to return. Locals captured by reference stay alive because the test is
    // still waiting in that call.
    QTimer::singleShot(0, [Action] {
        if (T* f = testmodal::active<T>()) Action(*f);
        else ADD_FAILURE() << "the expected editor did not show";
    });
}

// The tests plan the work inside a modal editor with acilinca, open it with GrupAyarla and then
// check the tables with sql and say. cevap is the answer the next question gets, and mesajlar
// collects the texts shown.
class GrupEditorTest : public dovizfx::GenelTest {
protected:
    void TearDown() override {
        // This is a global that makes the country editor start with a new row; a name left over
        // would change how the editor opens in the next test.
        EklenecekGrupAdi.clear();
        dovizfx::GenelTest::TearDown();
    }
    // Adds a country through the dataset, opening it for the module ULKE if it is closed. The
    // dataset stays open afterwards, so tests that want the editor to open it themselves close it
    // first.
    void ulkeEkle(const char* ad, const char* kod) {
        TZtAdQuery& d = g->Grup_Ds;
        if (!d.active()) {
            d.paramByName(QStringLiteral("P1")).setValue(QStringLiteral("ULKE"));
            d.open();
        }
        d.append();
        d.fieldByName(QStringLiteral("GRUP_ADI")).setValue(U(ad));
        d.fieldByName(QStringLiteral("ACIKLAMA")).setValue(U(kod));
        d.post();
    }
    // Gives the first value of the query as a number; anything that is not a number becomes 0.
    int say(const char* s) { return sql(QString::fromUtf8(s)).toInt(); }
};

TEST_F(GrupEditorTest, TheRegistryKeepsTheOrderAndAnswersBySource) {
    db::DataSource cari, cari2, stok;
    // Stok is registered before Cari, yet the list below expects Cari first and the general
    // module's rows last. The order is thus neither that of registration nor the alphabet.
    grup::KaynakKaydet({QStringLiteral("D_Stok.StokGrup_S"), &stok, QStringLiteral("STOKGRUP"),
                        QStringLiteral("BLSGKODU"), nullptr, {}, 0});
    grup::KaynakKaydet({QStringLiteral("D_Cari.CariGrup_S"), &cari, QStringLiteral("CARIGRUP"),
                        QStringLiteral("BLCGKODU"), &cari2, U("Cari Alt Grupları"), 16314623});
    QStringList adlar;
    for (const TGrupKaynagi& k : grup::Kaynaklar()) adlar << k.Ad;
    EXPECT_EQ(adlar, (QStringList{"D_Cari.CariGrup_S", "D_Stok.StokGrup_S", "D_Genel.Grup_S", "D_Genel.GrupAra_S"}));
    ASSERT_NE(grup::KaynakBul(&cari), nullptr);
    EXPECT_EQ(grup::KaynakBul(&cari)->SayacAlani, QStringLiteral("BLCGKODU"));
    EXPECT_EQ(grup::KaynakBul(&g->GrupAra_S)->AltKaynak, &g->GrupAlt_S);
    EXPECT_EQ(grup::KaynakBul(&cari2), nullptr) << "a sub-level is not a source of its own";
    // a module made again replaces its row
    db::DataSource stokYeni;
    // Same name, new source: the row is replaced, so the old address finds nothing and the name
    // leads to the new source.
    grup::KaynakKaydet({QStringLiteral("D_Stok.StokGrup_S"), &stokYeni, QStringLiteral("STOKGRUP"),
                        QStringLiteral("BLSGKODU"), nullptr, {}, 0});
    EXPECT_EQ(grup::KaynakBul(&stok), nullptr);
    EXPECT_EQ(grup::KaynakAdiyla(QStringLiteral("D_Stok.StokGrup_S"))->Kaynak, &stokYeni);
    // The sources are locals of this test and the registry holds their addresses, so the rows are
    // taken out before the locals die. The name is then unknown, and opening by it throws.
    grup::KaynakSil(QStringLiteral("D_Stok.StokGrup_S"));
    grup::KaynakSil(QStringLiteral("D_Cari.CariGrup_S"));
    EXPECT_THROW(GrupAyarla(QStringLiteral("D_Stok.StokGrup_S"), U("Stok Grupları"), 0), std::runtime_error);
    // the general module's rows go with it
    g.reset();
    EXPECT_TRUE(grup::Kaynaklar().isEmpty());
}

TEST_F(GrupEditorTest, CountriesOpenWithTheirLabelsAndANewNameAsked) {
    ulkeEkle("Almanya", "de");
    g->Grup_Ds.close();
    // a row of another module is not shown
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (99, 'X', 'BASKA')"));
    // Set before the editor opens, which then starts in insert state with this name already filled
    // in.
    EklenecekGrupAdi = U("Türkiye");
    // Answers the save question that closing the editor raises while the new row is pending.
    cevap = mrYes;
    bool goruldu = false;
    acilinca<TK_GrupF>([&](TK_GrupF& f) {
        goruldu = true;
        EXPECT_TRUE(GrupKartiAcik);
        EXPECT_EQ(K_GrupF, &f);
        EXPECT_EQ(f.windowTitle(), U("Ülke Tanımları"));
        EXPECT_EQ(f.Label1->text(), U("Ülke Adı"));
        EXPECT_EQ(f.Label2->text(), U("Ülke Kodu"));
        EXPECT_TRUE(f.ActAltGrup->isVisible());
        EXPECT_EQ(f.ActAltGrup->text(), U("Şehir Kayıt"));
        ASSERT_NE(f.AciklamaButonu(), nullptr);
        EXPECT_EQ(f.AciklamaButonu()->ButtonWidth(), 21) << "the country-code button shows";
        EXPECT_EQ(g->Grup_Ds.state(), db::DataSetState::Insert) << "the asked name is being added";
        EXPECT_EQ(f.DBEdit1->text(), U("Türkiye"));
        // typed: an apostrophe is dropped
        f.DBEdit2->setFocus();
        f.DBEdit2->selectAll();
        QTest::keyClicks(f.DBEdit2, QStringLiteral("t'r"));
        EXPECT_EQ(f.DBEdit2->text(), QStringLiteral("tr"));
        // closing with the row pending asks; yes posts it
        f.reject();
    });
    // Returns only after the editor is closed, so the lines below see the final state: the open
    // flag cleared, the global form pointer null and the row posted.
    GrupAyarla(&g->Grup_S, U("Ülke Tanımları"), 0x00F8F0FF);
    EXPECT_TRUE(goruldu);
    EXPECT_FALSE(GrupKartiAcik);
    EXPECT_EQ(K_GrupF, nullptr);
    EXPECT_TRUE(mesajlar.contains(U("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?")));
    EXPECT_EQ(sql(QStringLiteral("SELECT ACIKLAMA FROM GRUP WHERE GRUP_ADI=?"), {U("Türkiye")}).toString(),
              QStringLiteral("tr"));
    // Almanya and Türkiye make 2; the row 'X' belongs to the module BASKA and is not counted.
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP WHERE MODUL='ULKE'"), 2);
}

TEST_F(GrupEditorTest, AnotherTitleLeavesTheCountriesAloneAndHidesTheSubLevel) {
    ulkeEkle("Almanya", "de");
    acilinca<TK_GrupF>([&](TK_GrupF& f) {
        EXPECT_FALSE(f.ActAltGrup->isVisible());
        EXPECT_EQ(f.Label1->text(), U("Grup Adı"));
        // F5 while hidden does nothing
        f.AltGrupClick();
        f.reject();
    });
    // Source and rows are the same as for the countries; only the title differs from "Ülke
    // Tanımları". The title alone therefore decides the labels and whether the sub-level shows.
    GrupAyarla(&g->Grup_S, U("Ülkeler"), 0);
    // False means no modal form was left to close.
    EXPECT_TRUE(testmodal::closeActive() == false);
}

TEST_F(GrupEditorTest, TheCloseQuestionKeepsTheFormOpenOnCancel) {
    ulkeEkle("Almanya", "de");
    g->Grup_Ds.close();
    int adim = 0;
    acilinca<TK_GrupF>([&](TK_GrupF& f) {
        // Puts the row in edit state with a changed value, which is what makes the closing ask.
        g->Grup_Ds.edit();
        g->Grup_Ds.fieldByName(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral("xx"));
        cevap = mrCancel;
        f.reject();
        EXPECT_TRUE(f.isVisible()) << "any other answer keeps the form";
        adim = 1;
        // Cancel kept both the form and the pending edit. No drops the edit and lets the form
        // close, so the code stays "de" in the table.
        cevap = mrNo;
        f.reject();
        EXPECT_FALSE(f.isVisible());
    });
    GrupAyarla(&g->Grup_S, U("Ülke Tanımları"), 0);
    // Stays 0 if the callback never ran, in which case the checks inside it would have been
    // skipped unnoticed.
    EXPECT_EQ(adim, 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT ACIKLAMA FROM GRUP")).toString(), QStringLiteral("de")) << "no cancelled it";
}

TEST_F(GrupEditorTest, TheSubLevelsOpenOnTheCurrentRowAndCount) {
    ulkeEkle("Almanya", "de");
    ulkeEkle("Türkiye", "tr");
    g->Grup_Ds.close();
    bool sehir = false, ilce = false;
    // The three editors nest: country, city, district. Each level queues the callback for the next
    // one right before the click that opens it, and closes itself with reject so that the level
    // above can go on.
    acilinca<TK_GrupF>([&](TK_GrupF& f) {
        // nothing to go under while a row is being edited
        g->Grup_Ds.edit();
        mesajlar.clear();
        f.AltGrupClick();
        EXPECT_EQ(mesajlar, QStringList{U("Önce Grup kaydını tamamlamalısınız")});
        // Ends the edit, because the sub-level opens only from a row that is not being changed.
        g->Grup_Ds.cancel();
        // The current row becomes the parent: the city editor has to show Türkiye as its country,
        // not Almanya.
        ASSERT_TRUE(g->Grup_Ds.locate(QStringLiteral("GRUP_ADI"), U("Türkiye")));
        f.KayitSayisiClick();
        EXPECT_EQ(f.KayitSayisiLabel->text(), QStringLiteral("2"));
        acilinca<TK_GrupAraF>([&](TK_GrupAraF& a) {
            sehir = true;
            EXPECT_TRUE(GrupKartiAcik && GrupAraKartiAcik);
            EXPECT_EQ(a.windowTitle(), U("Şehir Kayıtları"));
            EXPECT_EQ(a.Label1->text(), U("Şehir Adı"));
            EXPECT_EQ(a.Label3->text(), U("Ülke"));
            EXPECT_EQ(a.UstGrup->text(), U("Türkiye"));
            EXPECT_EQ(a.ActAltGrup->text(), U("İlçe Kayıt"));
            // no city yet
            mesajlar.clear();
            a.AltGrupClick();
            EXPECT_EQ(mesajlar, QStringList{U("Önce Grup kaydı yapmalısınız")});
            // an empty name names the editor's label
            a.ActEkle->trigger();
            // Saving without a name shows the message and then aborts by exception. The new row
            // stays in the dataset, so the name can be filled in below and the same row saved
            // again.
            EXPECT_THROW(a.ActKaydet->trigger(), db::SilentAbort);
            EXPECT_TRUE(mesajlar.contains(U("Eksik/Geçersiz bilgi girişi : Şehir Adı")));
            g->GrupAra_Ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Ankara"));
            a.ActKaydet->trigger();
            acilinca<TK_AltGrupF>([&](TK_AltGrupF& t) {
                ilce = true;
                EXPECT_TRUE(AltGrupKartiAcik);
                EXPECT_EQ(t.Label1->text(), U("İlçe Adı"));
                EXPECT_EQ(t.UstGrup->text(), QStringLiteral("Ankara"));
                t.ActEkle->trigger();
                g->GrupAlt_Ds.fieldByName(QStringLiteral("GRUP_ADI")).setValue(U("Çankaya"));
                t.ActKaydet->trigger();
                t.KayitSayisiClick();
                EXPECT_EQ(t.KayitSayisiLabel->text(), QStringLiteral("1"));
                t.reject();
            });
            // Now that Ankara is saved there is a row to go under; the same click was refused
            // while the city list was empty.
            a.AltGrupClick();
            EXPECT_FALSE(AltGrupKartiAcik);
            a.reject();
        });
        f.AltGrupClick();
        EXPECT_TRUE(GrupKartiAcik) << "the country editor still shows";
        EXPECT_FALSE(GrupAraKartiAcik);
        f.reject();
    });
    GrupAyarla(&g->Grup_S, U("Ülke Tanımları"), 0);
    EXPECT_TRUE(sehir && ilce);
    // A district keeps both ancestors, the city in UST_GRUP_ADI and the country in UST_GRUP_ADI2.
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ALT WHERE UST_GRUP_ADI='Ankara' AND UST_GRUP_ADI2='Türkiye'"), 1);
}

// ---- the default provinces and districts

TEST_F(GrupEditorTest, TheImportAddsTheOfficialListOnceUnderItsCountry) {
    EXPECT_EQ(VarsayilanIller().size(), 81);
    EXPECT_EQ(VarsayilanIller().first(), QStringLiteral("Adana"));
    EXPECT_EQ(VarsayilanIller().last(), U("Düzce"));
    const QStringList ilceler = VarsayilanIlceler();
    EXPECT_EQ(ilceler.size(), 973);
    EXPECT_TRUE(ilceler.contains(U("Ankara|Çankaya")));
    EXPECT_TRUE(ilceler.contains(U("Afyon|Merkez"))) << "the province's name as the city list has it";
    // every district's province is one of the list
    for (const QString& l : ilceler) ASSERT_TRUE(VarsayilanIller().contains(l.section(QLatin1Char('|'), 0, 0))) << l.toStdString();

    ulkeEkle("Türkiye", "tr");
    ulkeEkle("Kıbrıs", "cy");
    // Adana is entered beforehand, so the import has to recognise a city it finds and still add
    // the districts below it.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO GRUP_ARA (BLKODU, GRUP_ADI, MODUL, UST_GRUP_ADI) "
                                        "VALUES (GEN_ID(GRUP_ARA_GEN, 1), 'Adana', 'ULKE', 'Türkiye')"));
    g->Lumora_DB.Transaction().commitRetaining();
    // The result counts added rows of both levels: 81 cities less Adana are 80, plus 973
    // districts, 1053 in all.
    EXPECT_EQ(g->IlleriAktar(U("Türkiye")), 80 + 973) << "the city already there is kept";
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ARA WHERE UST_GRUP_ADI='Türkiye'"), 81);
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ALT WHERE UST_GRUP_ADI2='Türkiye' AND MODUL='ULKE'"), 973);
    EXPECT_EQ(g->IlleriAktar(U("Türkiye")), 0) << "a second run adds nothing";
    // Kıbrıs is a country as well but was not the one asked for, so it must get no cities.
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ARA WHERE UST_GRUP_ADI<>'Türkiye'"), 0);
}

TEST_F(GrupEditorTest, AFailingImportAddsNothing) {
    ulkeEkle("Türkiye", "tr");
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION E_T_RED 'red'"));
    // Refuses the single district Kozlu and lets the others through, so the import fails on one
    // row only. Zero rows in both tables then show that it is all or nothing, cities included.
    g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_RED FOR GRUP_ALT BEFORE INSERT AS BEGIN "
                                        "IF (NEW.GRUP_ADI = 'Kozlu') THEN EXCEPTION E_T_RED; END"));
    // Firebird puts new metadata into effect at commit; without this the trigger would not be
    // active during the import.
    g->Lumora_DB.Transaction().commitRetaining();
    EXPECT_THROW(g->IlleriAktar(U("Türkiye")), db::Error);
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ARA"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ALT"), 0);
}

TEST_F(GrupEditorTest, TheImportButtonShowsForTurkeyAndAsksFirst) {
    ulkeEkle("Almanya", "de");
    ulkeEkle("Türkiye", "TR");
    g->Grup_Ds.close();
    bool goruldu = false;
    acilinca<TK_GrupF>([&](TK_GrupF& f) {
        // The country editor stays open while the city editor is opened once for each country. The
        // callback takes ulke by value, and AltGrupClick returns only after that city editor has
        // closed.
        for (const char* ulke : {"Almanya", "Türkiye"}) {
            ASSERT_TRUE(g->Grup_Ds.locate(QStringLiteral("GRUP_ADI"), U(ulke)));
            acilinca<TK_GrupAraF>([&, ulke](TK_GrupAraF& a) {
                const bool tr = QString::fromUtf8(ulke) == U("Türkiye");
                EXPECT_EQ(a.IlAktar->isVisible(), tr) << ulke;
                if (tr) {
                    // Set only in the branch for Türkiye, so the check at the end proves that the
                    // import part really ran.
                    goruldu = true;
                    // No comes first, while the table is still empty, so the zero count belongs to
                    // the refusal; the same button then imports after yes.
                    cevap = mrNo;
                    a.IlAktarClick();
                    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ARA"), 0) << "no imports nothing";
                    cevap = mrYes;
                    a.IlAktarClick();
                    EXPECT_EQ(g->GrupAra_Ds.recordCount(), 81) << "the city list is read again";
                    EXPECT_EQ(a.KayitSayisiLabel->text(), QStringLiteral("81"));
                    EXPECT_TRUE(a.isEnabled()) << "the busy state ends";
                }
                a.reject();
            });
            f.AltGrupClick();
        }
        f.reject();
    });
    GrupAyarla(&g->Grup_S, U("Ülke Tanımları"), 0);
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(say("SELECT COUNT(*) FROM GRUP_ALT WHERE UST_GRUP_ADI2='Türkiye'"), 973);
}

// ---- the message form

TEST_F(GrupEditorTest, TheMessageFormShowsItsLinesOnceAndEmpties) {
    EXPECT_FALSE(MesajFGoster()) << "no lines, no form";
    // Lines pile up until the form is shown; two are added to check that they come out together.
    MesajSatirEkle(QStringLiteral("Stok eksiye düştü."));
    MesajSatirEkle(QStringLiteral("Limit aşıldı."));
    EXPECT_TRUE(MesajFormu().windowFlags() & Qt::WindowStaysOnTopHint);
    // a message hook answers in the form's place
    mesajlar.clear();
    // With a hook set, the waiting lines go out as one message joined by a line break, and the
    // list is emptied just as if the form had been closed.
    EXPECT_TRUE(MesajFGoster());
    EXPECT_EQ(mesajlar, QStringList{U("Stok eksiye düştü.\nLimit aşıldı.")});
    EXPECT_TRUE(MesajFormu().Bos());
    // without one the form shows; "Tamam" closes and empties it
    genel.FOnMessageHook = nullptr;
    MesajSatirEkle(QStringLiteral("Bir"));
    QStringList gorulen;
    // Fires inside the form's modal loop, notes the lines and clicks the button that ends the
    // loop. The lines have to be read before the click, since closing empties them.
    QTimer::singleShot(0, [&gorulen] {
        if (TMesajF* f = testmodal::active<TMesajF>()) {
            gorulen = f->Satirlar();
            f->BitBtn1->click();
        }
    });
    EXPECT_TRUE(MesajFGoster());
    EXPECT_EQ(gorulen, QStringList{QStringLiteral("Bir")});
    EXPECT_TRUE(MesajFormu().Bos());
    // Everything was shown once already, so a second call has nothing to show and returns false.
    EXPECT_FALSE(MesajFGoster());
}

// ---- the three-zeros key

TEST_F(GrupEditorTest, ThreeZerosOnlyForATaggedEditOverAnOpenDataset) {
    g->Doviz_Ds.open();
    g->Doviz_Ds.append();
    g->Doviz_Ds.fieldByName(QStringLiteral("SIMGE")).setValue(QStringLiteral("USD"));
    g->Doviz_Ds.fieldByName(QStringLiteral("DOVIZ")).setValue(QStringLiteral("Dolar"));
    g->Doviz_Ds.fieldByName(QStringLiteral("ALIS")).setValue(2.5);
    g->Doviz_Ds.post();
    db::DataSource src(&g->Doviz_Ds);
    TJvDBCalcEdit e;
    e.SetDataSource(&src);
    e.SetDataField(QStringLiteral("ALIS"));
    // The tag decides whether the key applies: UcSifirEkle acts only when the edit's tag is in the
    // list it is given.
    e.setProperty("Tag", 7);
    UcSifirEkle(e, {1, 2});
    EXPECT_DOUBLE_EQ(e.Value(), 2.5) << "a tag outside the list";
    EXPECT_EQ(g->Doviz_Ds.state(), db::DataSetState::Browse);
    // Now 7 is in the list: 2.5 times 1000 gives 2500. The dataset goes into edit state by itself,
    // and the cursor ends behind the last digit.
    UcSifirEkle(e, {1, 7});
    EXPECT_DOUBLE_EQ(e.Value(), 2500);
    EXPECT_EQ(g->Doviz_Ds.state(), db::DataSetState::Edit);
    EXPECT_EQ(e.cursorPosition(), e.text().length());
    // The new value sits in the pending edit until this post writes it to the row.
    g->Doviz_Ds.post();
    EXPECT_DOUBLE_EQ(alis("USD"), 2500) << "the value reaches the field";
    g->Doviz_Ds.close();
    // The tag matches, but the dataset is closed: the edit shows 0 and the key must leave it so.
    UcSifirEkle(e, {7});
    EXPECT_DOUBLE_EQ(e.Value(), 0);
}

} // namespace
