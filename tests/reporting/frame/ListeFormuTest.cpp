// The list frame: the widget-free conditions of every filter kind, and a
// small list over FATURA driven as a user drives it (keys, buttons) on a
// fresh year database: no statement before the first filter, a refused
// statement that leaves a usable form, remembered sorts, hidden columns,
// approval with one code, its refusals and its rollback; rows coloured by
// their own values.
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/AppException.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/generaldata/GenelRutinler.h"
#include "tests/support/GenelDbTest.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtGridRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

namespace {

// For literals with Turkish letters, whose bytes must be read as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }

// The Turkish upper-case comparison the builder writes: UPPER() first, UPPERTR where it matches.
QString tr(const char* Kolon, const char* Islec, int Uzunluk) {
    // The CASE has no ELSE, so where the UPPER() comparison fails it gives NULL, and a comparison
    // with NULL drops the row. UPPERTR therefore runs only for rows that passed the first test.
    // The length is that of the bound text: O'BR gives VARCHAR(4), %ISI% with its two signs
    // VARCHAR(5).
    return QStringLiteral(" AND CASE WHEN UPPER(%1) %2 CAST(:P1 AS VARCHAR(%3) CHARACTER SET WIN1254) "
                          "THEN UPPERTR(%1) END %2 :P1")
        .arg(QLatin1String(Kolon), QLatin1String(Islec), QString::number(Uzunluk));
}

// ---- the conditions, without a widget

struct KosulDurumu {
    // One call on the builder with the lines and the bound values it must leave. Both lists empty
    // means the filter counts as not filled in.
    const char* ad;
    std::function<void(liste::TKosullar&)> ekle;
    QStringList satirlar;
    QVariantList degerler;
};

TEST(ListeKosullari, EveryKindAddsItsLineOnlyWhenFilledAndBindsTheTypedValue) {
    // Typed text is bound and never written into the statement, so the quote in o'br needs no
    // doubling. The code range binds the numbers 5 and 12; compared as text, "12" would sort
    // before "5". A blank combo, an amount of 0 and an invalid date add nothing.
    const QList<KosulDurumu> durumlar = {
        {"code range empty", [](auto& k) { k.KodAraligi("B", "", ""); }, {}, {}},
        {"code range", [](auto& k) { k.KodAraligi("B", "5", "12"); }, {" AND B >= :P1", " AND B <= :P2"}, {5.0, 12.0}},
        {"exact with a quote", [](auto& k) { k.Esit("C", "o'br"); }, {tr("C", "=", 4)}, {"O'BR"}},
        {"dotted i", [](auto& k) { k.Esit("C", "istanbul"); }, {tr("C", "=", 8)}, {U("İSTANBUL")}},
        {"dotless i", [](auto& k) { k.Icerir("C", U("ısı")); }, {tr("C", "LIKE", 5)}, {"%ISI%"}},
        {"beginning", [](auto& k) { k.BaslarIle("C", "tk"); }, {tr("C", "LIKE", 3)}, {"TK%"}},
        {"combo blank", [](auto& k) { k.Combo("G", " "); }, {}, {}},
        {"combo emptied", [](auto& k) { k.Combo("G", ""); }, {}, {}},
        {"combo", [](auto& k) { k.Combo("G", "toptan"); }, {tr("G", "=", 6)}, {"TOPTAN"}},
        {"a capital UPPER() does not make", [](auto& k) { k.Esit("C", U("şœ")); }, {" AND UPPERTR(C) = :P1"}, {U("ŞŒ")}},
        {"vat", [](auto& k) { k.Sayi("KDV_ORAN", "18"); }, {" AND KDV_ORAN = :P1"}, {18.0}},
        {"vat empty", [](auto& k) { k.Sayi("KDV_ORAN", ""); }, {}, {}},
        {"no date", [](auto& k) { k.TarihAraligi("T", QDate(), QDate()); }, {}, {}},
        {"dates", [](auto& k) { k.TarihAraligi("T", QDate(2026, 1, 1), QDate()); }, {" AND T >= :P1"}, {QDate(2026, 1, 1)}},
        {"amount 0", [](auto& k) { k.TutarAraligi("A", 0, 0); }, {}, {}},
        {"amount", [](auto& k) { k.TutarAraligi("A", 0, 99.5); }, {" AND A <= :P1"}, {99.5}},
        {"text range", [](auto& k) { k.MetinAraligi("N", "a100", ""); }, {" AND UPPERTR(N) >= :P1"}, {"A100"}},
        {"fixed", [](auto& k) { k.Sabit("\r\n AND X = '1'\r\n"); }, {" AND X = '1'"}, {}},
    };
    for (const KosulDurumu& d : durumlar) {
        // A new builder per case, so the parameter numbers start at :P1 each time.
        liste::TKosullar k;
        d.ekle(k);
        EXPECT_EQ(k.Satirlar(), d.satirlar) << d.ad;
        QVariantList v;
        // Compares values without their names; the names are already covered by the lines, which
        // contain them.
        for (const auto& [ad, deger] : k.Degerler()) v << deger;
        EXPECT_EQ(v, d.degerler) << d.ad;
    }
}

TEST(ListeKosullari, DerivedStatementsKeepTheLinesAndAliasesReplaceWholeNames) {
    // The sort takes two lines here, "ORDER BY" and " DESC", and both must go from the derived
    // statement.
    const QStringList liste = {"SELECT F.* FROM FATURA F", "WHERE F.BLFTKODU > 0", " AND F.CARIKODU = :P1",
                               "ORDER BY F.TARIHI", " DESC"};
    // The first line is replaced, everything from WHERE up to ORDER BY is kept, and the extra
    // lines come last. A count built this way filters exactly like the list.
    EXPECT_EQ(liste::TuretilmisSql(liste, "SELECT COUNT(*) FROM FATURA F", {"GROUP BY 1"}),
              (QStringList{"SELECT COUNT(*) FROM FATURA F", "WHERE F.BLFTKODU > 0", " AND F.CARIKODU = :P1", "GROUP BY 1"}));
    // FATURAHR must become FH and not FHR, and XFATURA.A must stay, so a table name may not be
    // replaced inside a longer one.
    EXPECT_EQ(liste::SiralamaAlias("ORDER BY FATURA.TARIHI DESC, FATURAHR.STOKKODU, XFATURA.A", {"FATURA", "FATURAHR"},
                                   {"F", "FH"}),
              "ORDER BY F.TARIHI DESC, FH.STOKKODU, XFATURA.A");
}

// The Turkish upper-case conditions select the rows UPPERTR alone selects:
// GRUP_ADI holds every character of the database's code page alone and
// between small and capital letters; each kind of condition, for typed texts
// with and without the letters where UPPER() and UPPERTR differ, lists the
// same keys as the plain UPPERTR comparison.
class BuyukHarfKosulu : public testdb::GenelDbTest {
protected:
    // Runs a condition over GRUP and returns the keys of its rows. ORDER BY makes two results
    // comparable as lists.
    QList<qint64> anahtarlar(const QString& Kosul, const QList<QPair<QString, QVariant>>& Degerler) {
        TZtAdQuery q(g->Lumora_DB);
        // The fixed BLKODU > 0 supplies the WHERE, so a condition can be appended with the leading
        // AND it is built with.
        q.setSql(QStringLiteral("SELECT BLKODU FROM GRUP WHERE BLKODU > 0") + Kosul + QStringLiteral(" ORDER BY BLKODU"));
        for (const auto& [ad, deger] : Degerler) q.paramByName(ad).setValue(deger);
        q.open();
        QList<qint64> r;
        for (; !q.eof(); q.next()) r << q.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
        return r;
    }
};

TEST_F(BuyukHarfKosulu, ListsTheRowsUppertrAloneLists) {
    // the texts are made in the database, byte by byte, so that every code of the page is there;
    // not the seven codes the page leaves undefined, which no text the program writes can hold
    g->Lumora_DB.execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE B INTEGER = 0; DECLARE C VARCHAR(1) CHARACTER SET WIN1254; BEGIN "
        "WHILE (B < 255) DO BEGIN B = B + 1; IF (B IN (129, 141, 142, 143, 144, 157, 158)) THEN CONTINUE; "
        "C = CAST(ASCII_CHAR(B) AS VARCHAR(1) CHARACTER SET WIN1254); "
        "INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (:B, :C, 'A' || :B); "
        "INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (:B + 1000, 'x' || :C || 'Y', 'B' || :B); "
        "INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (:B + 2000, :C || 'i' || :C, 'C' || :B); "
        "END END"));
    // The last two texts hold the LIKE wildcards _ and %. They are not escaped on either side of
    // the comparison, so both queries have to treat them alike.
    const QStringList metinler = {"i",  U("ı"), U("İ"), "I",   "y",    "Y",     U("ÿ"), U("Ÿ"),  U("š"),
                                  U("Š"), U("œ"), U("Œ"), U("ø"), U("Ø"), U("ş"), U("ğ"), U("ü"), U("é"),
                                  U("ß"), "x",  "xy",  U("xÿy"), U("xŸ"), U("iİi"), U("şiş"), "_",  "a%"};
    using Ekle = void (liste::TKosullar::*)(const QString&, const QString&);
    // Pairs each builder method with the operator and the wildcards it is expected to use. The
    // method is held as a member pointer, so one loop runs all four.
    const struct {
        const char* ad;
        Ekle ekle;
        const char* islec;
        const char* once;
        const char* sonra;
    } turler[] = {{"equal", &liste::TKosullar::Esit, "=", "", ""},
                  {"combo", &liste::TKosullar::Combo, "=", "", ""},
                  {"contains", &liste::TKosullar::Icerir, "LIKE", "%", "%"},
                  {"begins", &liste::TKosullar::BaslarIle, "LIKE", "", "%"}};
    int bulunan = 0;
    for (const auto& t : turler)
        for (const QString& m : metinler) {
            liste::TKosullar k;
            (k.*t.ekle)(QStringLiteral("GRUP_ADI"), m);
            ASSERT_EQ(k.Satirlar().size(), 1);
            // The reference value is built independently of the builder: upper-cased by the
            // program, then wrapped. For "contains", xy becomes %XY%.
            const QString deger = QLatin1String(t.once) + TZtGenelCmp::ZtUpperCase(m) + QLatin1String(t.sonra);
            const QList<qint64> beklenen =
                anahtarlar(QStringLiteral(" AND UPPERTR(GRUP_ADI) %1 :V").arg(QLatin1String(t.islec)),
                           {{QStringLiteral("V"), deger}});
            // The builder's line, with its UPPER() test in front, must find the same keys as
            // UPPERTR alone. A key missing here would mean that UPPER() shut out a row UPPERTR
            // accepts.
            EXPECT_EQ(anahtarlar(k.Satirlar().first(), k.Degerler()), beklenen) << t.ad << " " << m.toStdString();
            bulunan += int(beklenen.size());
        }
    // Two empty lists are equal too, so the sum makes sure that the comparisons had rows to
    // compare.
    EXPECT_GT(bulunan, 1000) << "the cases find rows";
    // a text longer than the column is no error, as with UPPERTR alone
    liste::TKosullar k;
    // Sixty letters must give no rows rather than a conversion error from the database.
    k.Esit(QStringLiteral("GRUP_ADI"), QString(60, QLatin1Char('a')));
    EXPECT_TRUE(anahtarlar(k.Satirlar().first(), k.Degerler()).isEmpty());
}

// ---- a small list over FATURA

constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

// A small but complete list form: a query for the list, one for its total, a memory table that
// shows the total, and five filter fields. The base class drives it and calls the two overrides
// for filtering and for opening a card.
class TF_DenemeF : public TListeFormF {
public:
    // The data sources are given addresses of members declared before them, so the order of the
    // member declarations matters.
    explicit TF_DenemeF(Aile Tur = Aile::SiralamaSekmesi, QStringList Ek = {})
        : TListeFormF(QStringLiteral("F_DenemeF"), Tur), Liste_Q(D_Genel->Lumora_DB), Toplam_Q(D_Genel->Lumora_DB),
          Liste_S(&Liste_Q), Alt_S(&Alt_T) {
        // Switches on the record information part, whose conditions FiltreUygula adds through
        // KayitBilgiKosullari. Like the other settings here, it is made before FormHazirla.
        KayitBilgisiVar = true;
        ListeSorgusuAta(&Liste_Q);
        Alt_T.addField(QStringLiteral("TOPLAM"), db::FieldType::Float);
        ToplamTablosu = &Alt_T;
        // The table whose fields are offered for sorting, which is why a choice reads
        // FATURA.TARIHI with the table in front.
        AnaTablolar = {QStringLiteral("FATURA")};
        AlanSql = QStringLiteral("SELECT * FROM FATURA");
        // The record count is taken over this table and key, with the conditions of the list's
        // last statement.
        SayimTablosu = QStringLiteral("FATURA");
        SayimAnahtari = QStringLiteral("BLFTKODU");
        QWidget* s = Sekme("TabSheet1", "Filtre1");
        EditCARIKODU = MetinEdit(s, "EditCARIKODU");
        EditUNVAN = MetinEdit(s, "EditUNVAN");
        ComboGRUBU = ComboYap(s, "ComboGRUBU");
        Tarih1 = TarihEdit(s, "DateTARIHI1");
        Tutar1 = TutarEdit(s, "RxCalcKPB1", false);
        for (QWidget* w : std::initializer_list<QWidget*>{EditCARIKODU, EditUNVAN, ComboGRUBU, Tarih1, Tutar1})
            Satir(s, "", w);
        ZTRXDBGrid1->SetDataSource(&Liste_S);
        ZTRXDBGrid1->SetColumns({{"CARIKODU", "Cari Kodu"}, {"TOPLAM_DOVIZ", U("Döviz")}, {"KAYDEDEN", "Kaydeden"},
                                 {"DUZENLEYEN", U("Düzenleyen")}, {"ONAY_KODU", "Onay Kodu"}});
        // TOPLAM_DOVIZ is the one column with this title colour in a grid named in DovizGridleri.
        // The tests set DVZKUL to 0 and expect it hidden.
        ZTRXDBGrid1->FieldStyle(QStringLiteral("TOPLAM_DOVIZ")).TitleFontColor = kOlive;
        DovizGridleri = {ZTRXDBGrid1};
        EylemleriSec(QStringList{"Filtrele", "Hepsi", "Clear", "KartAc", "Onay", "Kapat"} + Ek);
        // Comes last, as it works on the tabs, grids, tables and actions set up above.
        FormHazirla();
    }
    // The grid belongs to the base class and would outlive the queries and data sources, which are
    // members of this one. It has to let go of them before they are destroyed.
    ~TF_DenemeF() override { GridleriBirak(); }
    TZtAdQuery Liste_Q, Toplam_Q;
    TZtMemoryData Alt_T;
    db::DataSource Liste_S, Alt_S;
    QLineEdit *EditCARIKODU, *EditUNVAN;
    QComboBox* ComboGRUBU;
    TsDBDateEdit* Tarih1;
    TJvCalcEdit* Tutar1;
    // Makes the next filter name a column that does not exist, so that the database refuses the
    // statement.
    bool Bozuk = false;
    int Acilan = 0;

    // Builds the conditions once and uses them for two statements, first the total and then the
    // list. An exception from either leaves the method at once, and handling it is the caller's
    // work.
    void FiltreUygula() override {
        liste::TKosullar k;
        k.Esit("CARIKODU", EditCARIKODU->text());
        k.Icerir("UNVANI", EditUNVAN->text());
        k.Combo("GRUBU", ComboGRUBU->currentText());
        k.TarihAraligi("TARIHI", Tarih1->Date(), QDate());
        k.TutarAraligi("TOPLAM_GENEL", Tutar1->Value(), 0);
        // Adds the conditions on who saved a record and on its approval code, read from the fields
        // of the base form.
        KayitBilgiKosullari(k);
        QStringList sql{"SELECT * FROM FATURA", Bozuk ? "WHERE YOK_BOYLE > 0" : "WHERE BLFTKODU > 0"};
        sql << k.Satirlar();
        // the totals over the same lines and values
        Toplam_Q.close();
        // Derived before the sort line is added, so the total carries the same conditions and no
        // ORDER BY.
        Toplam_Q.setSql(liste::TuretilmisSql(sql, "SELECT SUM(TOPLAM_GENEL) AS TOPLAM FROM FATURA"));
        // The same builder binds both queries, which is what keeps the parameter values of the
        // total and the list alike.
        k.Bagla(Toplam_Q);
        Toplam_Q.open();
        // Reached only if the total's statement ran. After a refusal no new row is added, and the
        // tests then expect an empty table.
        Alt_T.append();
        Alt_T.fieldByName("TOPLAM").setValue(Toplam_Q.fieldByName("TOPLAM").asFloat());
        Alt_T.post();
        // Without a chosen sort the line is empty and is left out.
        if (const QString s = SiralamaSatiri(); !s.isEmpty()) sql << s;
        Liste_Q.setSql(sql);
        k.Bagla(Liste_Q);
        Liste_Q.open();
    }
    // Counts instead of opening a card, so a test can see whether the base let the call through.
    void KartAcIslem() override { ++Acilan; }
};

// Runs each test on three invoices in a fresh database, with errors collected instead of shown. A
// company database is added only where personel is called.
class ListeFormu : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", "0");
        // Exceptions from actions and key presses end up here instead of in the test body, so a
        // test that expects none has to look at the list.
        eskiIsleyici = platform::setExceptionHandler([this](std::exception_ptr e) {
            hatalar << QString::fromUtf8(platform::exceptionMessage(e));
        });
        // This user needs no entry of rights. personel switches to another name, for whom the
        // rights table counts.
        AktifKullanici = QStringLiteral("Yetkili");
        // Rows 1 and 3 share the customer code Ahmet, with totals of 100 and 0; row 2 has the code
        // ist and 250. The counts and sums in the tests follow from these values.
        fatura(1, "A1", "Ahmet", U("İstanbul O'Brien Ltd"), "TOPTAN", 100);
        fatura(2, "B2", "ist", "Veli", "PERAKENDE", 250);
        fatura(3, "A1", "Ahmet", "Deniz", " ", 0);
    }
    // The handler refers to this object, so it is taken out first. The global pointer is cleared
    // before the company module it points to is destroyed.
    void TearDown() override {
        platform::setExceptionHandler(eskiIsleyici);
        D_Sirket = nullptr;
        sirket.reset();
        GenelDbTest::TearDown();
    }
    void fatura(int kod, const char* no, const char* cari, const QString& unvan, const char* grup, double toplam) {
        // The key doubles as the day in March 2026, so sorting by date and by key gives the same
        // order.
        satirYaz("FATURA",
                 {"BLFTKODU", "BLCRKODU", "TARIHI", "FATURA_NO", "CARIKODU", "UNVANI", "GRUBU", "TOPLAM_GENEL", "ALIS_SATIS"},
                 {kod, 1, QDate(2026, 3, kod), no, cari, unvan, grup, toplam, "0"}, {});
    }
    // A staff member of the company with these rights.
    void personel(const char* gor, const char* onay) {
        // The test object owns the module; the global pointer only refers to it and is cleared in
        // TearDown.
        sirket = std::make_unique<TD_Sirket>();
        D_Sirket = sirket.get();
        sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        sirket->Sirket_DB.connect();
        sirket->Sirket_DB.execute(
            QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, YETKILI_GOR, YETKILI_ONAY) VALUES (1, ?, ?)"),
            {QString::fromLatin1(gor), QString::fromLatin1(onay)});
        // The query is closed before its text is changed and opened again, so that it holds the
        // row just written.
        sirket->PerYetki_DS.close();
        sirket->PerYetki_DS.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI"));
        sirket->PerYetki_DS.open();
        AktifKullanici = QStringLiteral("ali");
    }
    // -1 tells a closed list from an open one without rows.
    int listelenen(TF_DenemeF& f) { return f.Liste_Q.active() ? f.Liste_Q.recordCount() : -1; }
    // Reads the codes straight from the table in key order, with "-" for a missing one, so the
    // result does not depend on what the form shows.
    QStringList kodlar() {
        QStringList r;
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT COALESCE(ONAY_KODU, '-') AS K FROM FATURA ORDER BY BLFTKODU"));
        q.open();
        for (; !q.eof(); q.next()) r << q.fieldByName("K").asString();
        return r;
    }

    platform::ExceptionHandler eskiIsleyici;
    QStringList hatalar;
    std::unique_ptr<TD_Sirket> sirket;
};

TEST_F(ListeFormu, NothingIsReadUntilTheUserFiltersAndClosingUnfilteredRunsNoStatement) {
    {
        // The inner block destroys the form before the errors are checked, so a statement run
        // while closing would be noticed too.
        TF_DenemeF f;
        f.show();
        EXPECT_EQ(f.FiltreSayisi, 0);
        EXPECT_FALSE(f.Liste_Q.active());
        f.reject();
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

TEST_F(ListeFormu, TypedTextsFilterByKeysAndTheTotalsAndCountCarryTheSameValues) {
    TF_DenemeF f;
    f.show();
    // Shortcuts and focus work only in the active window, and a window that was just shown need
    // not be active yet.
    QApplication::setActiveWindow(&f);
    // a quote and a dotted capital in the typed text, Enter filters
    QTest::keyClicks(f.EditUNVAN, QStringLiteral("istanbul o'b"));
    QTest::keyClick(f.EditUNVAN, Qt::Key_Return);
    // The text becomes %İSTANBUL O'B% and finds row 1 alone, so the total is its 100.
    EXPECT_EQ(listelenen(f), 1);
    EXPECT_DOUBLE_EQ(f.Alt_T.fieldByName("TOPLAM").asFloat(), 100);
    f.ZtWinButtonKayitSayisi->click();
    // Parameters have to be bound for the count as well; it would fail or differ if it took over
    // the lines without their values.
    EXPECT_EQ(f.StatusPanel[1]->text(), "1");
    // a text that would end the literal matches nothing and changes nothing
    f.EditUNVAN->setText(QStringLiteral("x' OR '1'='1"));
    QTest::keyClick(f.EditUNVAN, Qt::Key_F2);
    // The whole input is compared as text, quotes included, and no title contains it.
    EXPECT_EQ(listelenen(f), 0);
    // SUM over no rows is NULL in SQL, so an empty field and a 0 are both right.
    EXPECT_TRUE(f.Alt_T.fieldByName("TOPLAM").isNull() || f.Alt_T.fieldByName("TOPLAM").asFloat() == 0);
    // an exact code, a zero amount, no date and an emptied combo
    f.EditUNVAN->clear();
    f.EditCARIKODU->setText(QStringLiteral("ahmet"));
    f.Tutar1->SetValue(0);  // no bound
    f.Tarih1->SetDate(QDate());
    f.ComboGRUBU->setEditText(QString());  // emptied by the user
    f.Filtrele->trigger();
    // The form puts the blank entry back into a combo the user emptied, so the screen shows the
    // choice that means no filter.
    EXPECT_EQ(f.ComboGRUBU->currentText(), " ");
    // The code matches rows 1 and 3. Row 3 has a total of 0 and is listed only because an amount
    // of 0 sets no lower bound.
    EXPECT_EQ(listelenen(f), 2);
    f.Tutar1->SetValue(50);
    f.Filtrele->trigger();
    // A lower bound of 50 keeps row 1 with 100 and drops row 3 with 0.
    EXPECT_EQ(listelenen(f), 1);
    f.ZtWinButtonKayitSayisi->click();
    EXPECT_EQ(f.StatusPanel[1]->text(), "1");
    // Hepsi clears (the amount back to 0) and lists every saved record
    QTest::keyClick(&f, Qt::Key_F3);
    // F3 clears the fields first and then filters, so the statement carries no condition from
    // them.
    EXPECT_EQ(f.Tutar1->Value(), 0);
    EXPECT_EQ(f.EditCARIKODU->text(), "");
    EXPECT_EQ(listelenen(f), 3);
    // 100 + 250 + 0 over all three rows.
    EXPECT_DOUBLE_EQ(f.Alt_T.fieldByName("TOPLAM").asFloat(), 350);
    // Alt+T clears without filtering
    f.EditCARIKODU->setText("B2");
    const int once = f.FiltreSayisi;
    QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(f.EditCARIKODU->text(), "");
    // The fields are empty but the filter count has not moved, so the earlier list stays as it is.
    EXPECT_EQ(f.FiltreSayisi, once);
    f.reject();
}

TEST_F(ListeFormu, ARefusedStatementLeavesAClosedListNoTotalsAndAUsableForm) {
    TF_DenemeF f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Filtrele->trigger();
    // A list with rows has to be there first, or the closed query below would prove nothing about
    // the refusal.
    ASSERT_EQ(listelenen(f), 3);
    f.Bozuk = true;
    f.Filtrele->trigger();
    ASSERT_EQ(hatalar.size(), 1) << "the refusal reaches the exception handler";
    // The total's statement has the same unknown column and fails first; even so, the earlier list
    // is closed and no total from the earlier filter stays on the screen.
    EXPECT_FALSE(f.Liste_Q.active());
    EXPECT_TRUE(f.Alt_T.isEmpty());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.Filtrele->isEnabled());
    // The panel shown while filtering must be gone after a refusal too, or it would stay over the
    // form.
    EXPECT_EQ(f.findChild<QWidget*>("PanelFILTRE"), nullptr);
    f.Bozuk = false;
    f.Filtrele->trigger();
    // The next good statement works without reopening the form.
    EXPECT_EQ(listelenen(f), 3);
    // the card of an empty list: the message and nothing else
    f.EditCARIKODU->setText("YOK");
    f.Filtrele->trigger();
    f.KartAc->trigger();
    // The check for an empty list is made by the base, before the override is called.
    EXPECT_EQ(f.Acilan, 0);
    EXPECT_EQ(mesajlar.last(), U("Listelenmiş kayıt bulunamadı..."));
    f.reject();
}

TEST_F(ListeFormu, TheSortChoicesComeBackWhenTheListIsOpenedAgain) {
    int secilen = -1;
    {
        TF_DenemeF f;
        f.show();
        ASSERT_GT(f.ComboSIRA[0]->count(), 3);
        // Looks the entry up by its field name, so the test does not depend on where the column
        // stands in the table.
        secilen = int(f.ComboSIRA[0]->FieldList.indexOf("FATURA.TARIHI"));
        ASSERT_GT(secilen, 0);
        f.ComboSIRA[0]->setCurrentIndex(secilen);
        f.CheckTERS[0]->setChecked(true);
        f.Filtrele->trigger();
        // The sort is the last line of the statement, and simplified() removes differences in
        // spacing.
        EXPECT_EQ(f.Liste_Q.sql().last().simplified(), "ORDER BY FATURA.TARIHI DESC");
        // Descending by date puts the invoice of 3 March, key 3, on the first row.
        EXPECT_EQ(f.Liste_Q.fieldByName("BLFTKODU").asInteger(), 3);
        f.reject();
    }
    // The first form is destroyed by now, so both settings must come from where they were stored.
    // They are there right after construction, without show or a filter.
    TF_DenemeF f;
    EXPECT_EQ(f.ComboSIRA[0]->currentIndex(), secilen);
    EXPECT_TRUE(f.CheckTERS[0]->isChecked());
}

TEST_F(ListeFormu, TheRadioSortIsRememberedThroughTheMainWindowsServices) {
    struct Sifirla {
        // The services are global and refer to the maps of this test. The destructor empties them
        // even when an assertion leaves the test early.
        ~Sifirla() { liste::secimler() = {}; }
    } sifirla;
    std::map<QString, int> radyo;
    std::map<QString, bool> kutu;
    auto& s = liste::secimler();
    s.RadioGrYukle = [&](QWidget* f, TRadyoGrubu* r) {
        if (radyo.count(f->objectName())) r->SetItemIndex(radyo[f->objectName()]);
    };
    s.CheckSiraYukle = [&](QWidget* f, QCheckBox* c) {
        if (kutu.count(f->objectName())) c->setChecked(kutu[f->objectName()]);
    };
    s.CheckSiraKaydet = [&](QWidget* f, QCheckBox* c) { kutu[f->objectName()] = c->isChecked(); };
    // Called for the group when the user picks an item, and finds the form through the group's
    // window.
    s.PopupButton = [&](TRadyoGrubu* r) { radyo[r->window()->objectName()] = r->ItemIndex(); };
    {
        TF_DenemeF f(TListeFormF::Aile::RadyoSiralama);
        f.RadioGroupSIRA->SetItems({"Kod", "Ad"});
        f.RadioGroupSIRA->SetItemIndex(0);
        f.show();
        // the user clicks the second item, then the check box
        f.RadioGroupSIRA->findChildren<QRadioButton*>().at(1)->click();
        f.CheckSIRA->click();
        f.reject();
    }
    TF_DenemeF f(TListeFormF::Aile::RadyoSiralama);
    f.RadioGroupSIRA->SetItems({"Kod", "Ad"});
    // Set back to the first item before show, so the 1 expected below can come only from the
    // loading service.
    f.RadioGroupSIRA->SetItemIndex(0);
    f.show();
    EXPECT_EQ(f.RadioGroupSIRA->ItemIndex(), 1);
    EXPECT_TRUE(f.CheckSIRA->isChecked());
    f.reject();
}

// "Özel Rapor" drops the main window's print menu, off while no layout
// printer is registered; its items work on the list's own choice file.
TEST_F(ListeFormu, TheCustomReportButtonDropsTheSharedPrintMenuOnTheListsChoiceFile) {
    struct Sifirla {
        // Empties the register of the print menu when the test ends, as its functions refer to a
        // local list.
        ~Sifirla() { ozelrapor::Kayit() = {}; }
    } sifirla;
    {
        TF_DenemeF f(TListeFormF::Aile::SiralamaSekmesi, {"OzelRapor"});
        // No layout printer is registered in this block, so the action must be off from
        // construction.
        EXPECT_FALSE(f.OzelRapor->isEnabled());
    }
    QStringList cagri;
    // Both functions are set before the form is made, since the form decides then whether the
    // button is on.
    ozelrapor::Kayit().YukleYaz = [&](const QString& d) { cagri << "YukleYaz " + d; };
    ozelrapor::Kayit().Yukle = [&](const QString& d) { cagri << "Yukle " + d; };
    TF_DenemeF f(TListeFormF::Aile::SiralamaSekmesi, {"OzelRapor"});
    ASSERT_TRUE(f.OzelRapor->isEnabled());
    // The form uses the program's one menu and does not make its own, so the menu has to learn
    // which button it was opened from.
    EXPECT_EQ(f.SpeedYazdirOzel->menu(), ozelrapor::OrtakYazdirMenusu());
    QDir().mkpath(ZtGenel1->IniDizini());
    // The file name is the form's object name with OZR.ini. The star marks the chosen layout: the
    // calls below receive /r/liste.lrd without it, not the first line.
    textlines::writeAnsi(ZtGenel1->IniDizini() + f.objectName() + "OZR.ini", {"/r/a.lrd", "*/r/liste.lrd"});
    f.show();
    QMenu* m = ozelrapor::OrtakYazdirMenusu();
    for (int i : {0, 1}) {
        // the item once the menu is up; whatever is left open is closed
        QTimer::singleShot(50, [m, i] {
            // The timer is set before the menu opens, as the opening calls return only after it
            // has closed. Selecting the item and pressing Return is what a user would do.
            m->setActiveAction(m->actions().at(i));
            QTest::keyClick(m, Qt::Key_Return);
            if (m->isVisible()) m->close();
        });
        // First by a mouse click on the button, then through the action; both ways have to open
        // the same menu for this button.
        if (i == 0) QTest::mouseClick(f.SpeedYazdirOzel, Qt::LeftButton);
        else f.OzelRapor->trigger();
        EXPECT_EQ(ozelrapor::OrtakYazdirDugmesi(), f.SpeedYazdirOzel);
    }
    // Item 0 leads to one function and item 1 to the other, each called once with the chosen
    // layout.
    EXPECT_EQ(cagri, (QStringList{"YukleYaz /r/liste.lrd", "Yukle /r/liste.lrd"}));
    f.reject();
}

TEST_F(ListeFormu, ColumnsAUserMayNotSeeStayHiddenAfterCustomising) {
    // The user and the rights are set before the form is created, which reads them while it is
    // being prepared.
    personel("0", "0");
    TF_DenemeF f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Filtrele->trigger();
    auto gizli = [&](const char* alan) {
        // A column the grid does not have counts as hidden, because the user cannot see it either
        // way.
        const int c = f.ZTRXDBGrid1->ColumnByFieldName(QLatin1String(alan));
        return c < 0 || f.ZTRXDBGrid1->isColumnHidden(c);
    };
    for (const char* a : {"TOPLAM_DOVIZ", "KAYDEDEN", "DUZENLEYEN", "ONAY_KODU"}) EXPECT_TRUE(gizli(a)) << a;
    EXPECT_FALSE(gizli("CARIKODU"));
    // Without the right to see record information the whole tab is hidden, not just its fields.
    EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetYetkili)));
    // the user shows every column in the customisation; the rules run again
    for (int c = 0; c < f.ZTRXDBGrid1->ColumnCount(); ++c) f.ZTRXDBGrid1->setColumnHidden(c, false);
    // Called by hand, as the grid does when the user leaves the customisation. The handler has to
    // hide the columns again that the loop above has just shown.
    f.ZTRXDBGrid1->OnCustomize(*f.ZTRXDBGrid1);
    for (const char* a : {"TOPLAM_DOVIZ", "KAYDEDEN", "DUZENLEYEN", "ONAY_KODU"}) EXPECT_TRUE(gizli(a)) << a;
    f.Filtrele->trigger();
    // Filtering opens the query again, and that must not bring the columns back either.
    for (const char* a : {"TOPLAM_DOVIZ", "KAYDEDEN", "ONAY_KODU"}) EXPECT_TRUE(gizli(a)) << a;
    f.reject();
}

TEST_F(ListeFormu, ApprovalGivesEveryListedRowOneCodeAfterTheWarning) {
    TF_DenemeF f;
    f.show();
    QApplication::setActiveWindow(&f);
    // No to the warning changes nothing and filters nothing
    cevap = mrNo;
    // Ctrl+O starts the approval, which asks before it does anything. A No therefore leaves both
    // the filter count and the table untouched.
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.FiltreSayisi, 0);
    EXPECT_EQ(kodlar(), (QStringList{"-", "-", "-"}));
    EXPECT_TRUE(mesajlar.last().startsWith(U("Bu işlemi yapmadan önce")));
    // an empty list: the message after the warning
    cevap = mrYes;
    f.EditCARIKODU->setText("YOK");
    f.IQGrap6->click();
    // The warning was accepted and the filter ran, but it found nothing to give a code to.
    EXPECT_EQ(mesajlar.last(), U("Listelenmiş Kayıt Bulunamadı..."));
    // two listed rows get one code, the third none
    f.EditCARIKODU->setText("ahmet");
    // The new text was not filtered by hand; the approval runs the filter itself, so it works on
    // what the fields say now.
    f.Onay->trigger();
    EXPECT_EQ(mesajlar.last(), U("Onay Kodu verme işlemi tamamlandı..."));
    const QStringList k = kodlar();
    EXPECT_NE(k[0], "-");
    // Rows 1 and 3 are the listed ones and share one code. Row 2 has another customer code and
    // stays without.
    EXPECT_EQ(k[0], k[2]);
    EXPECT_EQ(k[1], "-");
    gorenBagla();
    EXPECT_EQ(kalici("FATURA", QStringLiteral("ONAY_KODU = '%1'").arg(k[0])), 2) << "committed";
    // "Elle Kod Gir" finds them again by the typed code
    f.EditCARIKODU->clear();
    // The typed code must work as a filter although it was created after the form was built.
    f.ComboONAY->setEditText(k[0]);
    f.Filtrele->trigger();
    EXPECT_EQ(listelenen(f), 2);
    f.CheckBoxONAY->setChecked(true);
    f.Filtrele->trigger();
    // The check box turns the condition round. Rows 1 and 3 have the code and drop out; for row 2
    // the code is NULL, and NULL <> 'x' is not true, so it is not listed either.
    EXPECT_EQ(listelenen(f), 0) << "rows without a code are not different from it in SQL";
    f.reject();
}

TEST_F(ListeFormu, AFailedApprovalRollsBackEveryRowAndShowsTheError) {
    // Prepares the database exception that the trigger below raises.
    enjekteHazirla({"FATURA"});
    TF_DenemeF f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.EditCARIKODU->setText("ahmet");
    f.Filtrele->trigger();
    ASSERT_EQ(listelenen(f), 2);
    // the second row's write fails
    calistir("CREATE TRIGGER T_IKINCI FOR FATURA BEFORE UPDATE AS BEGIN IF (NEW.BLFTKODU = 3) THEN "
             "EXCEPTION T_ENJEKTE_HATA; END");
    f.Onay->trigger();
    EXPECT_EQ(hatalar.size(), 1);
    EXPECT_FALSE(mesajlar.contains(U("Onay Kodu verme işlemi tamamlandı...")));
    // Row 1 could be written before row 3 was refused. It has no code either, so all writes belong
    // to one transaction that is rolled back as a whole.
    EXPECT_EQ(kodlar(), (QStringList{"-", "-", "-"}));
    gorenBagla();
    // The same question put through the second view of the database, where a code that had been
    // committed would be found.
    EXPECT_EQ(kalici("FATURA", "ONAY_KODU IS NOT NULL"), 0);
    // The form is locked while approval runs and has to be released on the error path too.
    EXPECT_TRUE(f.isEnabled());
    f.reject();
}

TEST_F(ListeFormu, ApprovalNeedsItsOwnRightNotOnlyTheVisibleTab) {
    // May see the record information but may not approve, so the tab and the approval button must
    // part ways.
    personel("1", "0");
    EXPECT_TRUE(KayitBilgisiYetkisi());
    EXPECT_FALSE(OnayYetkisi());
    TF_DenemeF f;
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetYetkili)));
    // isHidden asks about the button itself. isVisible would also be false when merely another tab
    // is in front.
    EXPECT_TRUE(f.IQGrap6->isHidden());
    // Hiding the button is not enough, as the shortcut reaches the action without it. No warning
    // may appear and no filter may run.
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.FiltreSayisi, 0);
    EXPECT_FALSE(mesajlar.join('\n').contains(U("Bu işlemi yapmadan önce")));
    EXPECT_EQ(kodlar(), (QStringList{"-", "-", "-"}));
    f.reject();
}

// Rows coloured by their own values: the form's grid over FATURA, then a
// memory table with a row in edit, one being inserted and a filter.
TEST_F(ListeFormu, EveryPaintedRowTakesItsColourFromItsOwnValuesWithoutMovingTheList) {
    // Works out the expected colour from a customer code: yellow for Ahmet, green for the rest.
    const auto renk = [](const QString& cari) {
        return ztcolor::fromQColor(cari == QLatin1String("Ahmet") ? liste::RenkSari : liste::RenkYesil);
    };
    // Sets the same rule on both grids. It reads the row it is given, not the dataset's current
    // record.
    const auto renklendir = [](TZTRXDBGrid* g) {
        TListeFormF::SatirRenklendir(g, [](const TZtGridRow& s) {
            return s.AsString("CARIKODU") == QLatin1String("Ahmet") ? liste::RenkSari : liste::RenkYesil;
        });
    };
    TF_DenemeF f;
    renklendir(f.ZTRXDBGrid1);
    f.show();
    f.Filtrele->trigger();
    ASSERT_EQ(listelenen(f), 3);
    db::DataSet& d = f.Liste_Q;
    d.first();
    int kaydirma = 0;
    // Counts moves of the current record. A grid that scrolled the dataset to read each row would
    // be noticed here.
    d.afterScroll = [&](db::DataSet&) { ++kaydirma; };
    // Rendering into a pixmap runs the paint code even when the window is not drawn on a screen.
    f.ZTRXDBGrid1->viewport()->grab();  // painted
    const int cari = d.fieldByName("CARIKODU").index();
    QSet<ztcolor::TColor> renkler;
    for (int r = 0; r < 3; ++r) {
        // Asks for the colour by model index and then by grid coordinates, where the row number is
        // one higher. Both must agree with the row's own value.
        const ztcolor::TColor c = f.ZTRXDBGrid1->CellParams(f.ZTRXDBGrid1->model()->index(r, 0), false).Background;
        EXPECT_EQ(c, renk(d.valueAt(r, cari).toString())) << "row " << r;
        EXPECT_EQ(f.ZTRXDBGrid1->CellParamsAt(1, r + 1, false).Background, c) << "row " << r;
        renkler << c;
    }
    // With yellow, green and yellow there are two colours. If all rows took the current one's
    // colour there would be one.
    EXPECT_EQ(renkler.size(), 2) << "the rows have different codes";
    EXPECT_EQ(d.recNo(), 1);
    EXPECT_EQ(kaydirma, 0) << "painting does not move the list";
    // The counter is destroyed before the form, so the callback is taken off while both still
    // exist.
    d.afterScroll = nullptr;

    TZtMemoryData m;
    m.addField(QStringLiteral("KOD"), db::FieldType::Integer);
    m.addField(QStringLiteral("CARIKODU"), db::FieldType::String, 10);
    m.open();
    m.appendRecord({1, "Ahmet"});
    m.appendRecord({2, "ist"});
    m.appendRecord({3, "Ahmet"});
    // Table, data source and grid are declared in this order so that they are destroyed in
    // reverse, the grid first.
    db::DataSource ms(&m);
    TZTRXDBGrid g;
    g.SetDataSource(&ms);
    renklendir(&g);
    // Adds 1 to pass over the title row, so boya(0) is the first record.
    const auto boya = [&](int r) { return g.CellParamsAt(0, r + 1, false).Background; };
    const auto sari = renk("Ahmet"), yesil = renk("ist");
    m.first();
    EXPECT_EQ(QList<ztcolor::TColor>({boya(0), boya(1), boya(2)}), QList<ztcolor::TColor>({sari, yesil, sari}));
    // the current row shows its edit buffer
    m.edit();
    m.fieldByName("CARIKODU").setValue("ist");
    // Row 1 was changed to ist but not posted. Its colour follows the buffer at once, while the
    // third row, still Ahmet, stays yellow.
    EXPECT_EQ(QList<ztcolor::TColor>({boya(0), boya(1), boya(2)}), QList<ztcolor::TColor>({yesil, yesil, sari}));
    m.cancel();
    // a record being inserted before the second: its buffer at its place, the others their own
    m.next();
    // The current record is the second, so the new one takes its place and the later ones move
    // down by one.
    m.insert();
    m.fieldByName("CARIKODU").setValue("Ahmet");
    // In order: Ahmet, the new Ahmet, ist, Ahmet. An offset missed after the inserted row would
    // give the third or fourth the wrong colour.
    EXPECT_EQ(QList<ztcolor::TColor>({boya(0), boya(1), boya(2), boya(3)}),
              QList<ztcolor::TColor>({sari, sari, yesil, sari}));
    m.cancel();
    // filtered: the visible rows
    m.setFilter(QStringLiteral("KOD > 1"));
    m.setFiltered(true);
    m.first();
    // KOD > 1 leaves ist and Ahmet, so grid row 0 is now the second stored record. Counting stored
    // rows instead of visible ones would give yellow first.
    EXPECT_EQ(QList<ztcolor::TColor>({boya(0), boya(1)}), QList<ztcolor::TColor>({yesil, sari}));
    // The record number counts visible rows too, and asking for colours has not moved it.
    EXPECT_EQ(m.recNo(), 1);
    f.reject();
}

} // namespace
