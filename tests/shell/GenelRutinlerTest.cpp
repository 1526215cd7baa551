// The general routines of the general data module over tables of cases.
#include "tests/shell/DovizFixture.h"

#include "company/D_Sirket.h"
#include "core/data/ZtMemoryData.h"
#include "platform/print/HamYazdir.h"
#include "platform/sound/SesCalici.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/services/KurDownloadU.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QSpinBox>
#include <QTabWidget>
#include <cups/ipp.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Covers the text and number helpers that need no database, so these are plain tests without the
// fixture.
TEST(GenelRutinler, TextsAndNumbers) {
    // A QLocale made without arguments is a copy of the current default. The default belongs to
    // the whole process, so it is put back once the numbers are checked.
    const QLocale eski;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(NoktaliSayiYaz(1234.5), QStringLiteral("1234.5")) << "a point under a comma locale";
    EXPECT_EQ(NoktaliSayiYaz(0.125), QStringLiteral("0.125"));
    EXPECT_EQ(NoktaliSayiYaz(-3), QStringLiteral("-3"));
    QLocale::setDefault(eski);

    // The sms column goes further than the turkce one: quotes, apostrophes, angle brackets and
    // tabs each become one blank, while the slash stays. So <b> turns into a b between two blanks
    // and the length does not change.
    const struct {
        const char *girdi, *turkce, *sms;
    } metinler[] = {
        {"Çağrı Öğüt Şişli İzmir", "Cagri Ogut Sisli Izmir", "Cagri Ogut Sisli Izmir"},
        {"<b>\"Işık\"</b>\t'ünlü'", "<b>\"Isik\"</b>\t'unlu'", " b  Isik  /b   unlu "},
        {"", "", ""},
    };
    for (const auto& m : metinler) {
        EXPECT_EQ(TurkceKarakterCevir(U(m.girdi)), U(m.turkce)) << m.girdi;
        EXPECT_EQ(SMSKarakterDuzelt(U(m.girdi)), U(m.sms)) << m.girdi;
        EXPECT_EQ(SMSKarakterDuzelt(U(m.girdi)).size(), U(m.girdi).size()) << "the length stays";
    }
    EXPECT_EQ(KisayolHarfiSil(QStringLiteral("&Dosya")), QStringLiteral("Dosya"));
    EXPECT_EQ(KisayolHarfiSil(QStringLiteral("Ara&&çlar")), QStringLiteral("Ara&çlar")) << "only the first";
    EXPECT_TRUE(NTPlatformu());

    // Shows that the decimal count and the masks part ways: for 7 the count comes back as 7, but
    // the masks stop at five zeros. For 0 the masks keep their decimal point, and the display mask
    // differs from the edit mask by its leading comma.
    const struct {
        int n, ondalik;
        const char *goster, *duzen;
    } maskeler[] = {{2, 2, ",0.00;-,0.00", "0.00;-0.00"}, {0, 0, ",0.;-,0.", "0.;-0."}, {7, 7, ",0.00000;-,0.00000", "0.00000;-0.00000"}};
    for (const auto& m : maskeler) {
        QString g, d;
        // Starts with a value that no case expects, so an output left unset is noticed.
        int o = -1;
        FormatMaskeHazirla(g, d, o, m.n);
        EXPECT_EQ(g, QLatin1String(m.goster));
        EXPECT_EQ(d, QLatin1String(m.duzen));
        EXPECT_EQ(o, m.ondalik);
    }
}

TEST(GenelRutinler, DisplayNames) {
    TZtMemoryData t;
    for (const char* n : {"UNVANI", "ADI", "SOYADI"}) t.addField(QLatin1String(n), db::FieldType::String, 60);
    EXPECT_EQ(UnvanAdSoyad(t, false), QString()) << "closed";
    t.open();
    // The column tek is the one-line form and iki the two-line form. With a title, the one-line
    // form leaves the person's name out; without one, both forms give the name, with no empty line
    // in front.
    const struct {
        const char *unvan, *ad, *soyad, *tek, *iki;
    } durumlar[] = {
        {"Acme Ltd", "Ali", "Kaya", "Acme Ltd", "Acme Ltd\nAli Kaya"},
        {"", "Ali", "Kaya", "Ali Kaya", "Ali Kaya"},
        {"Acme Ltd", "", "", "Acme Ltd", "Acme Ltd"},
    };
    for (const auto& d : durumlar) {
        // The rows pile up in the table, but the one just posted stays current, and that is the
        // one being read.
        t.append();
        t.fieldByName(QStringLiteral("UNVANI")).setValue(U(d.unvan));
        t.fieldByName(QStringLiteral("ADI")).setValue(U(d.ad));
        t.fieldByName(QStringLiteral("SOYADI")).setValue(U(d.soyad));
        t.post();
        EXPECT_EQ(UnvanAdSoyad(t, false), U(d.tek));
        // Both kinds of line break are accepted; only the division into lines is checked.
        EXPECT_EQ(UnvanAdSoyad(t, true).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), U(d.iki));
    }
}

// Clears the sound and printer hooks after each test, since their lambdas write into lists that
// live in the test body.
class RutinTest : public dovizfx::GenelTest {
protected:
    void TearDown() override {
        SesOynatici = nullptr;
        YaziciyaGonderici = nullptr;
        dovizfx::GenelTest::TearDown();
    }
};

TEST_F(RutinTest, TheRecordInformationFilterMatchesApostrophesAndBlanks) {
    doviz("USD", "Dolar");
    // Stored in lower case with an apostrophe, so that the first search below has to deal with
    // both at once.
    g->Doviz_Ds.edit();
    g->Doviz_Ds.fieldByName(QStringLiteral("KAYDEDEN")).setValue(QStringLiteral("o'brien"));
    g->Doviz_Ds.post();
    QComboBox kaydeden, duzenleyen, onay;
    for (QComboBox* c : {&kaydeden, &duzenleyen, &onay}) c->setEditable(true);
    QCheckBox kutu;
    // Builds the query from the same beginning on every call, so that conditions of an earlier
    // call do not add up. It returns the row count together with the SQL lines.
    auto say = [&] {
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT * FROM DOVIZ WHERE 1=1"));
        KayitBilgiFiltreEkle(&kaydeden, &duzenleyen, &onay, &kutu, q);
        q.open();
        return std::pair{q.recordCount(), q.sql()};
    };
    auto [n, sql] = say();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(sql.size(), 2) << "blank combos add one empty line";
    EXPECT_EQ(sql.last(), QString());
    // Matches only if both sides are brought to one case: the row holds o'brien.
    kaydeden.setEditText(QStringLiteral("O'Brien"));
    EXPECT_EQ(say().first, 1) << "upper-cased, the apostrophe doubled";
    // The approval choice is added to the name that is still set, so both conditions have to hold.
    // A row that was never approved counts here, but not among the changed ones below.
    onay.setEditText(QStringLiteral("Onaylanmayanlar"));
    EXPECT_EQ(say().first, 1);
    onay.setEditText(U("Değişenler"));
    EXPECT_EQ(say().first, 0);
    // With its apostrophes doubled the whole text is one name to look for, and no row has it.
    // Taken as SQL, its second half would be true for the row.
    kaydeden.setEditText(QStringLiteral("x' OR '1'='1"));
    // Emptied again, because the choice left from above would bring the count to 0 by itself.
    onay.setEditText(QString());
    EXPECT_EQ(say().first, 0) << "a quote ends no literal";
}

TEST_F(RutinTest, TheRecordInformationTabFollowsTheRights) {
    QTabWidget sekmeler;
    auto* sekme = new QWidget;
    // The page under test comes second, at index 1; the plain page before it stays whatever the
    // rights are.
    sekmeler.addTab(new QWidget, QStringLiteral("Liste"));
    sekmeler.addTab(sekme, U("Kayıt Bilgisi"));
    QWidget onay;
    QComboBox kaydeden, duzenleyen;
    AktifKullanici = YetkiliKullanici;
    KayitBilgiSekmesiAyarla(&kaydeden, &duzenleyen, sekme, &onay, nullptr);
    EXPECT_TRUE(sekmeler.isTabVisible(1));
    EXPECT_EQ(kaydeden.itemText(1), QStringLiteral("Yetkili"));
    // The widgets are never shown, so isVisible would be false in any case; isHidden tells whether
    // the routine hid this one.
    EXPECT_FALSE(onay.isHidden()) << "the administrator approves";
    // a user without rights (no rights row): the tab goes
    AktifKullanici = QStringLiteral("ali");
    KayitBilgiSekmesiAyarla(&kaydeden, &duzenleyen, sekme, &onay, nullptr);
    EXPECT_FALSE(sekmeler.isTabVisible(1));
}

TEST_F(RutinTest, RowsIntoAMemoryTableAndTheVatTotals) {
    doviz("USD", "Dolar", 30.5, 31);
    doviz("EUR", "Euro", 33, 34);
    TZtMemoryData m;
    m.addField(QStringLiteral("SIMGE"), db::FieldType::String, 4);
    m.addField(QStringLiteral("ALIS"), db::FieldType::Float);
    // Has no counterpart in the source, and must stay null instead of stopping the copy.
    m.addField(QStringLiteral("YOK"), db::FieldType::String, 4);
    m.open();
    // The single-row copy takes the row on which the source stands, so the position is fixed
    // first.
    g->Doviz_Ds.first();
    MemoryDataAktar(g->Doviz_Ds, m, false);
    EXPECT_EQ(m.recordCount(), 1) << "the current row only";
    // Adds to what is there: one row from before and the two currencies make three, the first
    // currency being in twice.
    MemoryDataAktar(g->Doviz_Ds, m, true);
    EXPECT_EQ(m.recordCount(), 3);
    m.last();
    EXPECT_EQ(m.fieldByName(QStringLiteral("SIMGE")).asString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(m.fieldByName(QStringLiteral("ALIS")).asFloat(), 33);
    EXPECT_TRUE(m.fieldByName(QStringLiteral("YOK")).isNull());

    TZtMemoryData kdv;
    for (const char* n : {"KDV_ORANI", "KDV_MATRAHI", "KDV_TUTARI"}) kdv.addField(QLatin1String(n), db::FieldType::Float);
    kdv.open();
    // One row per rate: 20 goes to the columns ending in _20 and 10 to those ending in _10. The
    // row with 7 checks that an unlisted rate does not end up under 1.
    for (const auto& [o, mt, t] : {std::tuple{20.0, 100.0, 20.0}, std::tuple{10.0, 50.0, 5.0}, std::tuple{7.0, 1.0, 1.0}}) {
        kdv.append();
        kdv.fieldByName(QStringLiteral("KDV_ORANI")).setValue(o);
        kdv.fieldByName(QStringLiteral("KDV_MATRAHI")).setValue(mt);
        kdv.fieldByName(QStringLiteral("KDV_TUTARI")).setValue(t);
        kdv.post();
    }
    db::DataSet& r = g->RxOzelDeger;
    // The row needs to be in an insert or edit state before a value can be set; an empty table has
    // none to edit.
    if (r.isEmpty()) r.append();
    else r.edit();
    // Planted so that the transfer has something old to clear: without the clearing, the 9 would
    // show up among this document's totals.
    r.fieldByName(QStringLiteral("KDV_MATRAHI_8")).setValue(9.0);  // a previous document's
    r.post();
    KDVToplamlariAktar(kdv);
    EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("KDV_MATRAHI_20")).asFloat(), 100);
    EXPECT_DOUBLE_EQ(r.fieldByName(QStringLiteral("KDV_TUTARI_10")).asFloat(), 5);
    EXPECT_TRUE(r.fieldByName(QStringLiteral("KDV_MATRAHI_8")).isNull()) << "a rate not in the document is cleared";
    EXPECT_TRUE(r.fieldByName(QStringLiteral("KDV_TUTARI_1")).isNull());
}

TEST_F(RutinTest, TheEDocumentKindsIntoTheListsOfEveryKindOfCombo) {
    TZtFiltreComboBox filtre;
    TZtDBComboBox deger;
    TZtFiltreLangEdit dil;
    QComboBox duz;
    // With true as the last argument the list starts with a blank entry and a blank value; with
    // false it starts with Hayır and the value 0. Entries and values are parallel lists, so they
    // have to keep the same length and order.
    ComboEFaturaAktar(true, true, &filtre, false, true);
    TFiltreListeleri l = FiltreListeleriAl(&filtre);
    EXPECT_EQ(l.Ogeler, (QStringList{QString(), QStringLiteral("E-Fatura"), U("E-Arşiv")}));
    EXPECT_EQ(l.Degerler, (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
    ComboEFaturaAktar(true, true, &deger, true, false);
    l = FiltreListeleriAl(&deger);
    EXPECT_EQ(l.Ogeler, (QStringList{U("Hayır"), QStringLiteral("E-Fatura"), U("E-Arşiv")}));
    EXPECT_EQ(l.Degerler, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // With false as the second argument the e-archive entry is left out and two entries remain.
    ComboEFaturaAktar(true, false, &dil, false, false);
    EXPECT_EQ(dil.ZT_Items(), (QStringList{U("Hayır"), QStringLiteral("E-Fatura")}));
    EXPECT_EQ(dil.ZT_Values(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    // The first argument switches the whole call. The three entries counted next are those of the
    // first call above, neither emptied nor refilled.
    ComboEFaturaAktar(false, false, &filtre, false, false);
    EXPECT_EQ(FiltreListeleriAl(&filtre).Ogeler.size(), 3) << "not enabled: left alone";
    EXPECT_FALSE(FiltreListeleriAl(&duz).Var) << "a plain combo has no value list";

    QAction a, b;
    MenuGorunurAyarla({&a, &b}, false);
    EXPECT_FALSE(a.isVisible() || b.isVisible());
    EXPECT_GT(PikselMmOraniHesapla(), 0);
}

TEST_F(RutinTest, SoundsPlayOnlyWhenSwitchedOnAndTheFileExists) {
    const QString wav = dir.filePath(QStringLiteral("a.wav"));
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the header contains zero bytes, at the first of which a plain C
    // string would end. The 44 bytes are a WAV header with no sound data after it.
    f.write(QByteArray("RIFF$\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\0\0\0\0", 44));
    // Closed here, so that the bytes are on disk before a player opens the file.
    f.close();
    QStringList calinan;
    SesOynatici = [&calinan](const QString& d) {
        calinan << d;
        return true;
    };
    // Each case after the first takes away one of the three conditions: the general setting, the
    // flag of the single sound, or the file itself.
    const struct {
        const char *kullan, *bayrak;
        bool dosya, calar;
    } durumlar[] = {{"1", "1", true, true}, {"0", "1", true, false}, {"1", "0", true, false}, {"1", "1", false, false}};
    for (const auto& d : durumlar) {
        ayar("SES_KULLAN", QLatin1String(d.kullan));
        calinan.clear();
        // Called through the hook, so the list shows whether the player was reached at all.
        SesCal(QLatin1String(d.bayrak), d.dosya ? wav : dir.filePath(QStringLiteral("yok.wav")));
        EXPECT_EQ(calinan.size(), d.calar ? 1 : 0) << d.kullan << d.bayrak << d.dosya;
    }
    // a failing player is not reported
    SesOynatici = [](const QString&) -> bool { throw std::runtime_error("ses aygıtı yok"); };
    // The exception thrown by the player ends inside SesCal; a caller does not have to guard
    // against it.
    EXPECT_NO_THROW(SesCal(QStringLiteral("1"), wav));
    // the real player: without an audio device nothing is heard, nothing fails
    platform::SesCalici p;
    // Used directly and not through SesCal: true for a file that exists, false for one that does
    // not.
    EXPECT_TRUE(p.cal(wav));
    EXPECT_EQ(p.calinan(), QFileInfo(wav).absoluteFilePath());
    EXPECT_FALSE(p.cal(dir.filePath(QStringLiteral("yok.wav"))));
}

TEST_F(RutinTest, APrintFileGoesToTheSpoolerAndItsErrorComesBack) {
    QStringList gonderilen;
    // Returns 0, the value for success, which the routine is expected to hand on unchanged.
    YaziciyaGonderici = [&gonderilen](const QString& d, const QString& y) {
        gonderilen << d + QLatin1Char('>') + y;
        return 0;
    };
    EXPECT_EQ(DosyayiYaziciyaGonder(QStringLiteral("/tmp/f.prn"), QStringLiteral("Etiket")), 0);
    EXPECT_EQ(gonderilen, QStringList{QStringLiteral("/tmp/f.prn>Etiket")});
    // Without a hook the routine goes to the print system itself.
    YaziciyaGonderici = nullptr;
    // the real spooler: a printer that does not exist, a file that does not exist
    const QString dosya = dir.filePath(QStringLiteral("f.prn"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("^XA^FDtest^FS^XZ");
    f.close();
    // Only checked for being different from 0, since the code depends on the machine, for example
    // on whether a print service is running.
    EXPECT_NE(DosyayiYaziciyaGonder(dosya, QStringLiteral("T_YOK_BOYLE_YAZICI")), 0);
    // The missing file has a definite code of its own, which comes back although the printer does
    // not exist either.
    EXPECT_EQ(DosyayiYaziciyaGonder(dir.filePath(QStringLiteral("yok.prn")), QStringLiteral("T_YOK")),
              int(IPP_STATUS_ERROR_DOCUMENT_ACCESS));
}

TEST_F(RutinTest, TheSessionStateAsAWordAndTheCurrencyPickListAndTheHiddenPage) {
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO PERSONEL_LOG (BLPLKODU, DURUM, USERNAME) VALUES (1, '1', 'ali')"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO PERSONEL_LOG (BLPLKODU, DURUM, USERNAME) VALUES (2, '0', 'ali')"));
    TZtAdQuery& p = g->PerLogAra_Ds;
    // Ordered by key, so that the opened session is read first and the closed one second.
    p.setSql(QStringLiteral("SELECT * FROM PERSONEL_LOG ORDER BY BLPLKODU"));
    p.open();
    // The table is filled through DURUM alone. DURUM2 gives the same state as a boolean whose
    // display text is a word: '1' shows as Açıldı and '0' as Kapandı.
    EXPECT_TRUE(p.fieldByName(QStringLiteral("DURUM2")).asBoolean());
    EXPECT_EQ(p.fieldByName(QStringLiteral("DURUM2")).displayText(), U("Açıldı"));
    EXPECT_EQ(p.fieldByName(QStringLiteral("USERNAME")).asString(), QStringLiteral("ali"));
    p.next();
    EXPECT_EQ(p.fieldByName(QStringLiteral("DURUM2")).displayText(), U("Kapandı"));
    p.close();

    doviz("USD", "Dolar");
    doviz("EUR", "Euro");
    TZtMemoryData t;
    t.addField(QStringLiteral("DOVIZ_BIRIMI"), db::FieldType::String, 4);
    t.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
    t.open();
    db::DataSource src(&t);
    TZTRXDBGrid grid;
    grid.SetDataSource(&src);
    // Fills the pick list of the column given by index, here the currency column. The entries keep
    // the order in which the currencies were added, and the amount column gets none.
    GridDovizAktar(grid, 0);
    EXPECT_EQ(grid.KolonPickList(0), (QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}));
    EXPECT_TRUE(grid.KolonPickList(1).isEmpty());
    grid.SetDataSource(nullptr);

    TKurDownloadF f;
    // The page exists, as its title shows, but its tab is hidden; so the controls on it can still
    // be filled and read below.
    EXPECT_FALSE(f.Sayfalar->isTabVisible(1));
    EXPECT_EQ(f.Sayfalar->tabText(1), QStringLiteral("Ayarlar"));
    // Has to run before the checks, which read the defaults out of the spin boxes. The start and
    // length boxes are separate arrays indexed by field.
    f.VarsayilaniYukle();
    EXPECT_EQ(f.AlanBaslangic[2]->value(), 38);
    EXPECT_EQ(f.AlanUzunluk[5]->value(), 11);
    EXPECT_EQ(f.AlanUzunluk[1]->value(), 4);
}

} // namespace
