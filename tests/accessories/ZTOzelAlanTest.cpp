/*
 * Exercises the custom-field pages of TZTOzelAlan, the settings form TOzelAlanAyarF and the static
 * column creators against the fixture's database. Most tests define fields through the settings
 * object a, then call ac(), which releases a and builds a dialog with a grid and the pages in
 * record, filter or update mode. Controls are then looked up by object name, a prefix for the
 * control kind followed by the column name from KolonAdi. Results are checked in the controls, in
 * the generated SQL text and in the tables themselves. Prompts are answered from cevaplar and
 * logged in mesajlar.
 */
#include "accessories/OzelAlanAyarU.h"
#include "accessories/ZTOzelAlan.h"
#include "tests/accessories/OzelAlanFixture.h"
#include "tests/support/Modal.h"

#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtCheckListBox.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/forms/F_CCMenuU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// A card over GRUP with its own fields and the custom-field pages under it.
class Kart : public testoa::OzelAlanDb {
protected:
    void SetUp() override {
        OzelAlanDb::SetUp();
        a = ayar();
        genel_ = kategori(*a, "Genel");
        gizli_ = kategori(*a, "#Gizli", 5);
        // Puts the category cursor back on Genel after gizli_ was created. alan() adds its field
        // under the current category, so a test that wants a field in the hidden one has to move
        // this cursor first.
        a->OzelAlanGrup_Ds->locate("BLKODU", genel_);
    }
    void TearDown() override {
        // The form goes first because it owns the grid and the pages, which still refer to the
        // queries below. The queries go before the base teardown, since they were built on
        // g->Lumora_DB.
        form.reset();
        kayit.reset();
        qg.reset();
        qa.reset();
        a.reset();
        OzelAlanDb::TearDown();
    }
    void ac(TZtOzelAlanTip tip, QSize boyut = {700, 420}) {
        // Every definition a test needs has to be made before this call: a is null afterwards, and
        // qg and qa read the definition tables when they are opened below.
        a.reset();
        kayit = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        kayit->setSql("SELECT * FROM GRUP WHERE BLKODU=:BLKODU");
        // Just the three fixed columns are declared. The custom columns that the tests find in
        // this dataset and in the grid are not listed here.
        kayit->addField("BLKODU", db::FieldType::LargeInt);
        kayit->addField("GRUP_ADI", db::FieldType::String, 35);
        kayit->addField("MODUL", db::FieldType::String, 10);
        // The record query is bound to key 1, so tests that insert a record through it also give
        // it BLKODU 1.
        kayit->paramByName("BLKODU").setValue(1);
        src = std::make_unique<db::DataSource>(kayit.get());
        qg = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        qg->setSql("SELECT * FROM OZELALANGRUP ORDER BY SIRALAMA");
        qa = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        qa->setSql("SELECT * FROM OZELALANTANIM ORDER BY SIRALAMA");
        qg->open();
        qa->open();
        form = std::make_unique<QDialog>();
        form->resize(boyut);
        grid = new TZTRXDBGrid(form.get());
        grid->setObjectName("DBGrid1");
        grid->SetDataSource(src.get());
        oa = new TZTOzelAlan(form.get());
        oa->setGeometry(0, 0, boyut.width(), boyut.height());
        oa->DataSource = src.get();
        oa->ModulKodu = "GRUP";
        oa->OzelAlanTipi = tip;
        oa->QueryGrup = qg.get();
        oa->QueryAlan = qa.get();
        // A second table that carries the same custom columns: a field added to GRUP through the
        // pages must show up in GRUP_ALT too.
        oa->OtherTable = {"GRUP_ALT"};
        // The group key under which the filter text is later asked for, both from GetSQLCode and
        // from FFormSQLKodAktar.
        oa->FiltreGrubu = "F";
        oa->SetZtGenel(&genel);
        // Activation comes after all the properties are set, because it builds the pages from
        // them. The record query is opened only after that, so the pages are built on a closed
        // dataset.
        oa->SetActive(true);
        kayit->open();
    }
    // Searches the whole form by object name and gives null when the name is missing or the
    // control is of another type, so a wrong control kind fails the same way as a missing one.
    template <class T = QWidget> T* bul(const QString& ad) { return form->findChild<T*>(ad); }
    // Null once ac() has run.
    std::unique_ptr<TOzelAlanAyarVeri> a;
    qint64 genel_ = 0, gizli_ = 0;
    std::unique_ptr<TZtAdQuery> kayit, qg, qa;
    std::unique_ptr<db::DataSource> src;
    std::unique_ptr<QDialog> form;
    // The grid and the pages are children of form and are deleted with it, so these two plain
    // pointers are valid only while form lives.
    TZTRXDBGrid* grid = nullptr;
    TZTOzelAlan* oa = nullptr;
};

// Makes an option list with one option per line: on(3) gives S1, S2 and S3 joined by newlines,
// without a trailing one.
QString on(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("S%1").arg(i);
    return l.join('\n');
}

TEST_F(Kart, RecordModeLayoutAndHiddenCategory) {
    // Both this field and the next are of type 1. The length decides the control: 300 gives a
    // memo, 100 a single-line edit.
    const qint64 memo = alan(*a, "Açıklama", 1, 300);
    const qint64 edit = alan(*a, "Kısa", 1, 100);
    const qint64 cok = alan(*a, "Renk", 8, 100, on(15));
    const qint64 az = alan(*a, "Boy", 8, 100, on(3));
    ASSERT_TRUE(a->OzelAlanGrup_Ds->locate("BLKODU", gizli_));
    const qint64 g1 = alan(*a, "Gizli", 2);
    ac(aotKayit);
    ASSERT_EQ(oa->count(), 1) << "no page for the # category";
    EXPECT_EQ(oa->tabText(0), "Genel");
    EXPECT_TRUE(oa->property("ztOzelAlan").toBool());
    auto* m = bul<TsDBMemo>("sDBMemo_" + ozelalan::KolonAdi(memo));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->height(), 160);
    EXPECT_EQ(m->width(), 250);
    EXPECT_TRUE(bul<TsDBEdit>("sDBEdit_" + ozelalan::KolonAdi(edit)));
    auto* l15 = bul<TZtDbCheckListBox>("ZtDbCheckListBox_" + ozelalan::KolonAdi(cok));
    auto* l3 = bul<TZtDbCheckListBox>("ZtDbCheckListBox_" + ozelalan::KolonAdi(az));
    ASSERT_TRUE(l15 && l3);
    // The list height follows the number of options up to a limit: 15 options get 10 rows, while 3
    // options get 4, one row more than there are options.
    EXPECT_EQ(l15->height(), 10 * TZTOzelAlan::ListeSatirYuksekligi(l15));
    EXPECT_EQ(l3->height(), 4 * TZTOzelAlan::ListeSatirYuksekligi(l3));
    // The name is passed in lower case to show that the lookup ignores case.
    EXPECT_EQ(oa->ZtFindComp(ozelalan::KolonAdi(memo).toLower()), m);
    EXPECT_EQ(oa->ZtFindCompLabel(ozelalan::KolonAdi(memo))->objectName(), "CBZtFiltreEdit_" + ozelalan::KolonAdi(memo));
    // the hidden category's field still reaches the dataset and the grid
    EXPECT_TRUE(kayit->findField(ozelalan::KolonAdi(g1)));
    EXPECT_EQ(kayit->fieldByName(ozelalan::KolonAdi(g1)).displayLabel(), "Gizli");
    QStringList cols;
    for (int i = 0; i < grid->KolonSayisi(); ++i) cols << grid->KolonAlani(i);
    EXPECT_TRUE(cols.contains(ozelalan::KolonAdi(g1)));
    EXPECT_TRUE(cols.contains(ozelalan::KolonAdi(memo)));
}

// The source and the two queries going before the pages: the pages forget
// them and build again, nothing left pointing at them.
TEST_F(Kart, TheSourceAndQueriesEndingFirstAreForgotten) {
    ac(aotKayit);
    ASSERT_GT(oa->count(), 0);
    // The pages still hold both queries here. Their properties have to turn null by themselves
    // when the queries are destroyed.
    qg.reset();
    qa.reset();
    EXPECT_EQ(static_cast<TZtAdQuery*>(oa->QueryGrup), nullptr);
    EXPECT_EQ(static_cast<TZtAdQuery*>(oa->QueryAlan), nullptr);
    EXPECT_EQ(static_cast<db::DataSource*>(oa->DataSource), src.get());
    // The grid is detached by hand, so what follows tests only how the pages react to the source
    // going away.
    grid->SetDataSource(nullptr);
    src.reset();
    EXPECT_EQ(static_cast<db::DataSource*>(oa->DataSource), nullptr);
    // built again on nothing
    oa->SetActive(false);
    oa->SetActive(true);
    EXPECT_TRUE(oa->Active());
}

TEST_F(Kart, ThePagesEditsGetTheInputStyleMenuAndTheirStoredStyle) {
    const qint64 edit = alan(*a, "Kısa", 1, 100);
    const qint64 memo = alan(*a, "Açıklama", 1, 300);
    QFile st(genel.IniDizini() + "InputStyle.ini");
    ASSERT_TRUE(st.open(QIODevice::WriteOnly));
    // The section name is the class name TZTOzelAlan, an underscore and the control's object name.
    // COLOR holds red in its lowest byte, so 255 is pure red, as the palette check below expects.
    st.write(QStringLiteral("[TZTOzelAlan_sDBEdit_%1]\r\nCOLOR=255\r\n").arg(ozelalan::KolonAdi(edit)).toUtf8());
    // Closing flushes the file, so the stored style is on disk before ac() builds the edits that
    // take it.
    st.close();
    TCustomContextMenu::Initalize();
    ac(aotKayit);
    auto* e = bul<TsDBEdit>("sDBEdit_" + ozelalan::KolonAdi(edit));
    auto* m = bul<TsDBMemo>("sDBMemo_" + ozelalan::KolonAdi(memo));
    ASSERT_TRUE(e && m);
    EXPECT_EQ(e->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(m->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 0, 0));
    // a right click pops the shared menu up for that edit
    emit e->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(TCustomContextMenu::MenuForm()->CustomPopupMenu->isVisible());
    EXPECT_EQ(TCustomContextMenu::MenuForm()->SectionName, "TZTOzelAlan_sDBEdit_" + ozelalan::KolonAdi(edit));
    TCustomContextMenu::MenuForm()->CustomPopupMenu->close();
    // The menu is shared static state, so the test that initialised it also ends it.
    TCustomContextMenu::Finalize();
}

TEST_F(Kart, ValuesAreStoredByType) {
    // One field for each type code: 1 text, 2 whole number, 3 decimal, 4 date, 6 yes/no, 7 single
    // choice, 8 multiple choice. The last number is the length, and choice types take their
    // options as lines of text.
    const qint64 metin = alan(*a, "Metin", 1, 20);
    const qint64 sayi = alan(*a, "Sayı", 2);
    const qint64 ond = alan(*a, "Ondalık", 3);
    const qint64 tarih = alan(*a, "Tarih", 4);
    const qint64 evet = alan(*a, "Var", 6);
    const qint64 secim = alan(*a, "Şehir", 7, 30, "KONYA\nANKARA");
    const qint64 cok = alan(*a, "Renk", 8, 30, "A\nB\nC");
    ac(aotKayit);
    form->show();
    // Qt gives keyboard focus only within the active window, and this test depends on real focus
    // changes to enter and leave the controls.
    QApplication::setActiveWindow(form.get());
    kayit->insert();
    kayit->fieldByName("BLKODU").setValue(1);
    kayit->fieldByName("GRUP_ADI").setValue("G1");
    auto tip = [&](QWidget* w, const QString& text) {
        // ASSERT_TRUE returns from the lambda only: with a missing control the typing is skipped
        // and the test runs on, marked as failed.
        ASSERT_TRUE(w);
        w->setFocus();
        QTest::keyClicks(w, text);
    };
    tip(bul("sDBEdit_" + ozelalan::KolonAdi(metin)), "merhaba");
    tip(bul("JvDBCalcEdit_" + ozelalan::KolonAdi(sayi)), "42");
    // The decimal separator is typed as a comma; the value read back below is 2.5.
    tip(bul("JvDBCalcEdit_" + ozelalan::KolonAdi(ond)), "2,5");
    auto* tarihEdit = bul<TsDBDateEdit>("sDBDateEdit_" + ozelalan::KolonAdi(tarih));
    ASSERT_TRUE(tarihEdit);
    tarihEdit->setFocus();
    // The digits have to fill the date from its first position: 05032024 is day 05, month 03, year
    // 2024.
    tarihEdit->setCursorPosition(0);
    QTest::keyClicks(tarihEdit, "05032024");
    auto* cb = bul<TsDBCheckBox>("sDBCheckBox_" + ozelalan::KolonAdi(evet));
    ASSERT_TRUE(cb);
    // A yes/no field has its label object, but the label is hidden. isVisibleTo asks about the
    // label's own state relative to the form, not whether the form is on screen.
    EXPECT_FALSE(bul<QLabel>("CBZtFiltreEdit_" + ozelalan::KolonAdi(evet))->isVisibleTo(form.get()));
    auto* combo = bul<TZtDBComboBox>("ZtDBComboBox_" + ozelalan::KolonAdi(secim));
    ASSERT_TRUE(combo);
    combo->setFocus();
    EXPECT_EQ(combo->count(), 2) << "items come on entering";
    auto* liste = bul<TZtDbCheckListBox>("ZtDbCheckListBox_" + ozelalan::KolonAdi(cok));
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Space);
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), "ANKARA");
    liste->setFocus();
    liste->SetCheckedItem(0, true);
    liste->SetCheckedItem(2, true);
    // Focus moves off the list before the post, so the last control used is left just as the
    // earlier ones were.
    bul("sDBEdit_" + ozelalan::KolonAdi(metin))->setFocus();
    kayit->post();
    // Makes the posted row visible to other transactions while this one stays open.
    kayit->transaction().commitRetaining();
    auto oku = [&](qint64 k) { return sql(QStringLiteral("SELECT %1 FROM GRUP WHERE BLKODU=1").arg(ozelalan::KolonAdi(k))); };
    EXPECT_EQ(oku(metin).toString(), "merhaba");
    EXPECT_EQ(oku(sayi).toInt(), 42);
    EXPECT_DOUBLE_EQ(oku(ond).toDouble(), 2.5);
    EXPECT_EQ(oku(tarih).toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(oku(evet).toInt(), 1);
    EXPECT_EQ(oku(secim).toString(), "ANKARA");
    // Items 0 and 2 of A, B, C were checked. The choices are stored in one text value with a bar
    // before, between and after them.
    EXPECT_EQ(oku(cok).toString(), "|A|C|");
}

TEST_F(Kart, FilterModeNarrowsTheListThroughTheListFilter) {
    const qint64 evet = alan(*a, "Var", 6);
    const qint64 metin = alan(*a, "Bölge", 1);
    alan(*a, "Gizlenen", 1);
    // The flag is changed before ac(), since the pages take the definitions from qa, which is
    // opened there.
    calistir(QStringLiteral("UPDATE OZELALANTANIM SET FILTRELEMEAKTIF=0 WHERE BASLIK='Gizlenen'"));
    const QString ke = ozelalan::KolonAdi(evet), km = ozelalan::KolonAdi(metin);
    // The three rows cover the cases of the yes/no field: 1 in row 1, NULL in row 2 and 0 in row
    // 3. Row 3 also leaves the text field NULL.
    calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL, %1, %2) VALUES (1, 'a', 'M', 1, 'Konya Merkez')").arg(ke, km));
    calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL, %1, %2) VALUES (2, 'b', 'M', NULL, 'Ankara')").arg(ke, km));
    calistir(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL, %1) VALUES (3, 'c', 'M', 0)").arg(ke));
    ac(aotFiltre);
    EXPECT_EQ(oa->findChildren<QLabel*>().size(), 2) << "the field not offered as a filter has no control";
    auto* yn = bul<TZtFiltreLangCombo>("ZtFiltreEdit_" + ke);
    ASSERT_TRUE(yn);
    EXPECT_EQ(yn->itemText(0), QString::fromUtf8("Tümü"));
    EXPECT_EQ(yn->F_FieldName, "COALESCE(" + ke + ",0)");
    // Runs the generated condition the way a list screen would and returns the matching keys. The
    // 1=1 lets the text be appended directly, even when no filter is set and it adds no
    // restriction.
    auto liste = [&] {
        const QString kosul = genel.FFormSQLKodAktar(nullptr, form.get(), "F");
        TZtAdQuery q(g->Lumora_DB);
        q.setSql("SELECT BLKODU FROM GRUP WHERE 1=1 " + kosul + " ORDER BY BLKODU");
        q.open();
        QStringList r;
        for (; !q.eof(); q.next()) r << q.field(0).asString();
        return r.join(',');
    };
    EXPECT_EQ(liste(), "1,2,3");
    yn->setCurrentIndex(2);  // Hayır: the empty value counts as 0
    // Row 2 passes because COALESCE turns its NULL into 0, row 3 because it holds 0. Row 1 holds 1
    // and drops out.
    EXPECT_EQ(liste(), "2,3");
    yn->setCurrentIndex(0);
    QTest::keyClicks(bul("ZtFiltreEdit_" + km), "Konya");
    // With the yes/no filter back on its first entry, only the text counts. Part of the value is
    // enough: Konya finds Konya Merkez, while Ankara and the NULL of row 3 do not match.
    EXPECT_EQ(liste(), "1");
    // GetSQLCode gives the same condition without line breaks, hence their removal before
    // comparing.
    EXPECT_EQ(oa->GetSQLCode("F"), genel.FFormSQLKodAktar(nullptr, form.get(), "F").remove('\n'));
}

TEST_F(Kart, UpdateModeGivesTheCheckedFieldsAsASetList) {
    const qint64 metin = alan(*a, "Bölge", 1);
    const qint64 sayi = alan(*a, "Adet", 2);
    const qint64 cok = alan(*a, "Renk", 8, 30, "A\nB\nC");
    // Switches filtering off for all fields, to show that update mode offers them regardless.
    calistir(QStringLiteral("UPDATE OZELALANTANIM SET FILTRELEMEAKTIF=0"));
    ac(aotGuncelleme);
    const auto kutular = oa->findChildren<QCheckBox*>(QRegularExpression("^CB"));
    EXPECT_EQ(kutular.size(), 3) << "every active field, filterable or not";
    QTest::keyClicks(bul("ZtFiltreEdit_" + ozelalan::KolonAdi(metin)), "O'Neil");
    auto* l = bul<TZtCheckListBox>("ZtFiltreEdit_" + ozelalan::KolonAdi(cok));
    ASSERT_TRUE(l);
    l->SetCheckedItem(1, true);
    l->SetCheckedItem(2, true);
    // Values alone change nothing: a field enters the list only when its check box is ticked.
    EXPECT_EQ(oa->GetUpdateCode(), "");
    bul<QCheckBox>("CBZtFiltreEdit_" + ozelalan::KolonAdi(metin))->setChecked(true);
    bul<QCheckBox>("CBZtFiltreEdit_" + ozelalan::KolonAdi(cok))->setChecked(true);
    // The list starts with a comma so that it can follow a fixed assignment, as in the UPDATE
    // below. The quote in O'Neil is doubled for SQL, and the number field is absent because its
    // box was never ticked.
    EXPECT_EQ(oa->GetUpdateCode(), "," + ozelalan::KolonAdi(metin) + "='O''Neil'," + ozelalan::KolonAdi(cok) + "='|B|C'");
    calistir("INSERT INTO GRUP (BLKODU, GRUP_ADI) VALUES (1, 'x')");
    calistir("UPDATE GRUP SET GRUP_ADI='y'" + oa->GetUpdateCode());
    EXPECT_EQ(sql("SELECT " + ozelalan::KolonAdi(metin) + " FROM GRUP").toString(), "O'Neil");
    (void)sayi;
}

TEST_F(Kart, ChoiceItemsFollowAnotherFieldOnEntering) {
    const qint64 sehir = alan(*a, "Şehir", 1);
    // The first option line is computed: ADDITEM tests the city field of the current record and
    // offers its second argument when the test holds. The second line is a fixed option.
    const qint64 ilce = alan(*a, "İlçe", 7, 30,
                             QStringLiteral("CODE=ADDITEM(DB.%1='KONYA','MERAM','')\nSABİT").arg(ozelalan::KolonAdi(sehir)));
    ac(aotKayit);
    form->show();
    QApplication::setActiveWindow(form.get());
    kayit->insert();
    kayit->fieldByName("BLKODU").setValue(1);
    auto* e = bul("sDBEdit_" + ozelalan::KolonAdi(sehir));
    e->setFocus();
    QTest::keyClicks(e, "KONYA");
    auto* c = bul<TZtDBComboBox>("ZtDBComboBox_" + ozelalan::KolonAdi(ilce));
    // Entering the combo does two things: the city edit is left, and the options are worked out
    // from the record. With KONYA typed, the list is MERAM followed by the fixed entry.
    c->setFocus();
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    EXPECT_EQ(items, (QStringList{"MERAM", QString::fromUtf8("SABİT")}));
    kayit->cancel();
}

TEST_F(Kart, ProgrammaticMaintenanceAsksNothing) {
    ac(aotKayit);
    oa->GrupEkle("GRUP", "Yeni");
    // Adding a category under an existing title must not make a second row.
    oa->GrupEkle("GRUP", "Yeni");
    EXPECT_EQ(sayi("OZELALANGRUP", "BASLIK='Yeni'"), 1);
    // The category does not exist, so no column is made and the returned name is empty.
    EXPECT_EQ(oa->AlanEkle("GRUP", "Yok", "X", "1", 20, 1, 1), "");
    const QString kolon = oa->AlanEkle("GRUP", "Yeni", "Plaka", "1", 20, 1, 0);
    ASSERT_FALSE(kolon.isEmpty());
    EXPECT_TRUE(testoa::kolonVar(*g, "GRUP", kolon));
    EXPECT_TRUE(testoa::kolonVar(*g, "GRUP_ALT", kolon));
    oa->AlanAdiDegistir("GRUP", "Yeni", kolon, "Plaka No");
    // The column name is a 14-character prefix followed by the definition's BLKODU, so mid(14)
    // leaves the key of the row to read.
    EXPECT_EQ(sql("SELECT BASLIK FROM OZELALANTANIM WHERE BLKODU=" + kolon.mid(14)).toString(), "Plaka No");
    oa->GrupSil("GRUP", "Yeni");
    EXPECT_EQ(sayi("OZELALANGRUP", "BASLIK='Yeni'"), 1) << "a category with fields stays";
    // The record query selects all columns of GRUP, so it is closed before AlanSil drops one of
    // them.
    kayit->close();
    calistir("INSERT INTO GRUP (BLKODU, " + kolon + ") VALUES (7, 'dolu')");
    oa->AlanSil("GRUP", "Yeni", kolon);
    // The dropped column held data, which makes the settings form ask first. Here the log must
    // still be empty after all the calls so far.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_FALSE(testoa::kolonVar(*g, "GRUP", kolon));
    oa->GrupSil("GRUP", "Yeni");
    EXPECT_EQ(sayi("OZELALANGRUP", "BASLIK='Yeni'"), 0);
    // the hidden category is found by the programmatic operations
    EXPECT_FALSE(oa->AlanEkle("GRUP", "#Gizli", "Y", "2", 0, 1, 1).isEmpty());
}

TEST_F(Kart, SettingsButtonRebuildsThePages) {
    ac(aotKayit);
    oa->SetAyarButonVisible(true);
    form->show();
    QApplication::setActiveWindow(form.get());
    // No field is defined yet, so there are no labels; the count of 1 further down comes from the
    // field added in the settings form.
    EXPECT_EQ(oa->findChildren<QLabel*>().size(), 0);
    // refused while the record is being edited
    kayit->insert();
    QTest::mouseClick(oa->ZtWinButton(), Qt::LeftButton);
    EXPECT_EQ(mesajlar.last(), QString::fromUtf8("Öncelikle kaydı tamamlayınız."));
    kayit->cancel();
    int yenilendi = 0;
    oa->OnDBYenilendi = [&](QObject*) { ++yenilendi; };
    bool goruldu = false;
    // Registered before the click because the settings form is modal: the click does not return
    // until the form closes, so the callback has to fill it in and press the button that ends it.
    testmodal::whenOpen<TOzelAlanAyarF>([&](TOzelAlanAyarF* f) {
        goruldu = true;
        EXPECT_TRUE(f->CokSecimliSil) << "the card's grid shows the same source";
        auto& t = *f->OzelAlanTanim_Ds;
        t.append();
        t.fieldByName("BASLIK").setAsString("Plaka");
        t.fieldByName("VERITIPI").setAsInteger(1);
        t.post();
        QTest::mouseClick(f->findChild<QPushButton*>("ZtWinButtonTamam"), Qt::LeftButton);
    });
    QTest::mouseClick(oa->ZtWinButton(), Qt::LeftButton);
    // Without this check the test could not tell that the callback, and the expectations inside
    // it, ran at all.
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(yenilendi, 1);
    EXPECT_EQ(oa->findChildren<QLabel*>().size(), 1);
    EXPECT_TRUE(kayit->active()) << "the record dataset is back";
    // The rebuild has to keep the parameter as well, or the reopened query would no longer show
    // the same record.
    EXPECT_EQ(kayit->paramByName("BLKODU").value().toInt(), 1);
}

TEST_F(Kart, DefinitionFormAsksBeforeDeletingAFilledField) {
    const qint64 k = alan(*a, "Bölge", 1);
    calistir("INSERT INTO GRUP (BLKODU, " + ozelalan::KolonAdi(k) + ") VALUES (7, 'dolu')");
    TOzelAlanAyarF f;
    f.Bagla(g->Lumora_DB);
    f.ZtGenel = &genel;
    f.ModulKodu = "GRUP";
    f.FormShow();
    f.show();
    ASSERT_TRUE(f.OzelAlanTanim_Ds->locate("BLKODU", k));
    // Answers are used in the order of the prompts: yes to deleting a field that holds data, then
    // no to the general confirmation. That single no is enough to cancel the delete.
    cevaplar = {mrYes, mrNo};
    // A refusal ends the delete with a silent abort, so the definition and its column both stay.
    EXPECT_THROW(f.OzelAlanTanim_Ds->remove(), db::SilentAbort);
    EXPECT_EQ(mesajlar, (QStringList{QString::fromUtf8("Bu alana daha önce veri girilmiş. Yine de silmek istiyor musunuz?"),
                                     QString::fromUtf8("Bu kaydı silmek istediğinizden emin misiniz?")}));
    EXPECT_TRUE(testoa::kolonVar(*g, "GRUP", ozelalan::KolonAdi(k)));
    // the type choice shows the controls of the type
    f.OzelAlanTanim_Ds->edit();
    f.OzelAlanTanim_Ds->fieldByName("VERITIPI").setAsInteger(2);
    // Called directly after the type is set in code. For type 2 the length edit gives way to the
    // sample button, and the label changes from length to display format.
    f.DBRadioGroup1Change();
    EXPECT_TRUE(f.findChild<QWidget*>("SpeedButtonOrnek")->isVisible());
    EXPECT_FALSE(f.findChild<QWidget*>("DBEditUzunluk")->isVisible());
    EXPECT_EQ(f.findChild<QLabel*>("LabelUzunluk")->text(), QString::fromUtf8("Gösterim Formatı"));
    f.OzelAlanTanim_Ds->cancel();
    f.OzelAlanGrup_Ds->cancel();
    f.hide();
}

} // namespace

namespace {

TEST_F(Kart, ColumnsAreAddedAgainWhereTheyAreMissing) {
    const qint64 k = alan(*a, "Plaka", 1, 20);
    const QString kolon = ozelalan::KolonAdi(k);
    calistir("ALTER TABLE GRUP_ALT DROP " + kolon);
    calistir("ALTER TABLE GRUP DROP " + kolon);
    ASSERT_FALSE(testoa::kolonVar(*g, "GRUP", kolon));
    // This call handles only the extra tables passed to it, so GRUP_ALT gets its column back while
    // GRUP still lacks it. CreateAllFieldA below then restores the one in GRUP.
    TZTOzelAlan::CreateAllFieldB(genel, g->Lumora_DB, "GRUP", {"GRUP_ALT"});
    EXPECT_TRUE(testoa::kolonVar(*g, "GRUP_ALT", kolon));
    EXPECT_FALSE(testoa::kolonVar(*g, "GRUP", kolon));
    TZTOzelAlan::CreateAllFieldA(genel, g->Lumora_DB);
    EXPECT_TRUE(testoa::kolonVar(*g, "GRUP", kolon));
    // a column that is there already stays as it is
    EXPECT_NO_THROW(TZTOzelAlan::CreateAllFieldA(genel, g->Lumora_DB));
}

TEST_F(Kart, TheOptionsEditorStoresItsText) {
    alan(*a, "Şehir", 7, 30, "A");
    a.reset();
    TOzelAlanAyarF f;
    f.Bagla(g->Lumora_DB);
    f.ZtGenel = &genel;
    f.ModulKodu = "GRUP";
    f.FormShow();
    ASSERT_FALSE(f.OzelAlanTanim_Ds->isEmpty());
    // Set up before SpeedButtonKodlamaClick, which opens the editor as a modal dialog and returns
    // only after ButtonAktar has closed it.
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        auto* e = f.SecenekEditoru();
        // Confirms that the editor the form hands out sits inside the dialog now open.
        ASSERT_TRUE(e && d->isAncestorOf(e));
        e->setPlainText("A\nB\nCODE=QUERY(SELECT 1 FROM RDB$DATABASE)");
        QTest::mouseClick(d->findChild<QPushButton*>("ButtonAktar"), Qt::LeftButton);
    });
    f.SpeedButtonKodlamaClick();
    // At this point the text is only in the edited record. The posts below write it, and the query
    // after them reads it back from the table.
    EXPECT_EQ(f.OzelAlanTanim_Ds->fieldByName("SECENEKLER").asString(), "A\nB\nCODE=QUERY(SELECT 1 FROM RDB$DATABASE)");
    f.OzelAlanTanim_Ds->post();
    f.OzelAlanGrup_Ds->post();
    // The cast returns the options as plain text; 100 characters are ample for the string stored
    // here. No WHERE is needed because the test defines a single field.
    EXPECT_EQ(sql("SELECT CAST(SECENEKLER AS VARCHAR(100)) FROM OZELALANTANIM").toString(),
              "A\nB\nCODE=QUERY(SELECT 1 FROM RDB$DATABASE)");
}

} // namespace
