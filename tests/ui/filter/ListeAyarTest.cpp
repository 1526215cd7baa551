// List-form settings: custom filter boxes on real queries, their files, the
// operators of custom controls, and criteria sets saved and loaded per user.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Abort.h"
#include "tests/ui/filter/FiltreFixture.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/filter/ZtOzelFiltre.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// The class name matters: it is the section name in the expected settings files. FormPrefix and
// the loaded flag are Qt properties, so code that knows just a QWidget can reach them by name.
class TK_StokListeF : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString FormPrefix MEMBER FormPrefix)
    Q_PROPERTY(bool NesneOzellestirmeYuklendi MEMBER Yuklendi)
public:
    using QWidget::QWidget;
    QString FormPrefix;
    bool Yuklendi = false;
};

// The saved-criteria popup as form creation sees it.
class KriterPopup : public QMenu {
    Q_OBJECT
public:
    // Invokable, so it can be called by name on a plain QMenu pointer. It records its callers'
    // forms, which lets a test see both that it ran and how often.
    Q_INVOKABLE void SetDefaultFormValue(QWidget* f) { forms << f; }
    QList<QWidget*> forms;
};

// A list form without the FormPrefix and loaded-flag properties, so the settings code also has to
// work on a form that lacks them.
class TK_CariListeF : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// One column for each type the custom boxes have to tell apart. The inserts give no column list,
// so a change of the column order here must be made in the rows too.
const char* kStokDDL =
    "CREATE TABLE STK (BLKODU INTEGER NOT NULL PRIMARY KEY, STOKADI VARCHAR(40), DURUM SMALLINT, "
    "ADET INTEGER, MIKTAR BIGINT, FIYAT DOUBLE PRECISION, TUTAR NUMERIC(15,2), TARIH DATE, SAAT TIME, "
    "ZAMAN TIMESTAMP)";

// Adds the table STK, a settings directory and a fresh settings object to the filter fixture. The
// object is a member, so rights and user names changed by one test do not reach the next.
class AyarDb : public FiltreDb {
protected:
    void SetUp() override {
        FiltreDb::SetUp();
        // Set before a test asks for the settings path, so that reads and writes go to the
        // fixture's directory. TearDown undoes it before the base class cleans up.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ali");
        genel.DBCollate = QStringLiteral("PXW_TURK");
        // Custom boxes can't be made before this registration; FFormOzelFiltreCreate throws
        // std::logic_error without it.
        RegisterFiltreAyar();
        DB_VERIFY(c.execute(kStokDDL));
        c.Transaction().commitRetaining();
        const char* rows[] = {
            "1, 'kalem', 1, 5, 50, 1.5, 2.25, '2024-03-05', '09:00:00', '2024-03-05 09:00:00'",
            "2, 'silgi', 0, 12, 7, 3.75, 4, '2024-03-08', '14:30:00', '2024-03-08 14:30:00'",
            "3, 'defter kalem', 1, 20, 9, 10, 10, '2024-04-01', '18:00:00', '2024-04-01 18:00:00'",
        };
        for (const char* r : rows)
            DB_VERIFY(c.execute(QStringLiteral("INSERT INTO STK VALUES (%1)").arg(QString::fromUtf8(r))));
        c.Transaction().commitRetaining();
    }
    void TearDown() override {
        testdb::restoreHome();
        FiltreDb::TearDown();
    }
    // The list query of the stock form, open.
    std::unique_ptr<TZtAdQuery> liste(const QString& columns) {
        // The caller owns the query and must let go of it before the fixture's connection ends.
        // The columns are pasted into the SELECT as they are, so 'STK.ADET' works as well as
        // 'ADET'.
        auto q = std::make_unique<TZtAdQuery>(c);
        q->setSql({QStringLiteral("SELECT %1 FROM STK").arg(columns)});
        q->open();
        return q;
    }
    // Drops the byte order mark but keeps the CR LF line ends, which the expected texts spell out.
    // A file that can't be opened reads as an empty string, the same as an empty file.
    QString fileText(const QString& name) {
        QFile f(genel.IniDizini() + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)) : QString();
    }
    TZtGenelCmp genel;
};

// A list form with the custom-box scroll box and the five sort combos.
struct ListeForm {
    // Creates its widgets as children of the form, which owns them. ListeForm itself holds bare
    // pointers and must not be used after the form is gone.
    explicit ListeForm(QWidget* form) : form(form) {
        form->resize(400, 600);
        scroll = new QScrollArea(form);
        scroll->setObjectName(QStringLiteral("SCRL_OZEL"));
        // The box geometry is worked out from this width: with 240 the usual control is 240 - 40 =
        // 200 wide.
        scroll->setGeometry(0, 0, 240, 500);
        // The sort combos and their check boxes are found by these names, so the numbers must run
        // from 1 to 5.
        for (int i = 1; i <= 5; ++i) {
            auto* c = new TZtLangComboBox(form);
            c->setObjectName(QStringLiteral("ComboSIRA%1").arg(i));
            auto* t = new QCheckBox(QStringLiteral("Ters"), form);
            t->setObjectName(QStringLiteral("CheckTERS%1").arg(i));
        }
    }
    // Custom boxes are told from other group boxes by the Tag 1111. The search goes through the
    // scroll box as well, and the tests rely on creation order, taking last() as the newest box.
    QList<QGroupBox*> boxes() const {
        QList<QGroupBox*> r;
        for (QGroupBox* b : form->findChildren<QGroupBox*>())
            if (b->property("Tag").toInt() == 1111) r << b;
        return r;
    }
    template <class T>
    T* find(const QString& name) const {
        // Null when no child has the name or when the child is of another class, so a wrong
        // control type shows up as a missing one.
        return form->findChild<T*>(name);
    }
    TZtLangComboBox* sira1() const { return find<TZtLangComboBox>(QStringLiteral("ComboSIRA1")); }
    QWidget* form;
    QScrollArea* scroll;
};

// The expected look of one custom box. A row with no names and a null className stands for a box
// that is made without any named control inside.
struct KutuBeklenen {
    const char* column;        // a column of STOK
    int height;                // of the box
    QStringList names;         // the controls in order; the first one is tagged 1112
    const char* className;     // of the first control
    int width;                 // of the first control
};

} // namespace

// Makes one box per column from the types a live query reports, checks the geometry and defaults,
// then lets the boxes filter the same table.
TEST_F(AyarDb, CustomBoxesFollowTheColumnTypesOfARealQuery) {
    // Set before the boxes are made, because the date edits take their field type from it; tarih1
    // is checked for that below.
    genel.DBDateType = dtDateOrTime;
    TK_StokListeF f;
    ListeForm lf(&f);
    const int W = lf.scroll->width();
    auto q = liste(QStringLiteral("STOKADI, DURUM, ADET, MIKTAR, FIYAT, TUTAR, TARIH, SAAT, ZAMAN"));
    const KutuBeklenen table[] = {
        {"STOKADI", 45, {"ZtFiltre_STK_STOKADI"}, "TZtFiltreEdit", W - 40},
        {"DURUM", 45, {"ZtFiltre_STK_DURUM"}, "TZtFiltreEdit", W - 40},
        {"ADET", 63, {"ZtFiltreCalc_STK_ADET_1", "ZtFiltreCalc_STK_ADET_2"}, "TZtFiltreCalcEdit", W - 40},
        {"MIKTAR", 63, {"ZtFiltreCalc_STK_MIKTAR_1", "ZtFiltreCalc_STK_MIKTAR_2"}, "TZtFiltreCalcEdit", W - 40},
        {"FIYAT", 63, {"ZtFiltreCalc_STK_FIYAT_1", "ZtFiltreCalc_STK_FIYAT_2"}, "TZtFiltreCalcEdit", W - 40},
        {"TUTAR", 45, {}, nullptr, 0},   // decimal: the box alone
        {"TARIH", 63, {"ZtFiltreD_STK_TARIH_1", "ZtFiltreD_STK_TARIH_2"}, "TZtFiltreDateEdit", W - 40},
        {"SAAT", 63, {"ZtFiltreT_STK_SAAT_1", "ZtFiltreT_STK_SAAT_2"}, "TZtFiltreTimeEdit", W - 45},
    };
    // a TIMESTAMP column is a timestamp field: its box is the linked date and time pair tested below
    EXPECT_EQ(q->fieldByName(QStringLiteral("ZAMAN")).dataType(), db::FieldType::Timestamp);
    // Counts the boxes made so far. Each round must add exactly one, or last() below would be the
    // box of an earlier column.
    int n = 0;
    for (const KutuBeklenen& k : table) {
        SCOPED_TRACE(k.column);
        const db::Field& fld = q->fieldByName(QString::fromLatin1(k.column));
        // The column name with its table goes in as 'STK.ADET' and comes back in control names as
        // 'STK_ADET', with '_1' and '_2' where a column has a lower and an upper control.
        genel.FFormOzelFiltreCreate(QStringLiteral("Başlık ") + k.column, QStringLiteral("STK.") + k.column,
                                    fld.dataType(), lf.scroll, {}, QStringLiteral("G"));
        ASSERT_EQ(lf.boxes().size(), ++n);
        QGroupBox* box = lf.boxes().last();
        EXPECT_EQ(box->title(), QStringLiteral("Başlık ") + k.column);
        EXPECT_EQ(box->height(), k.height);
        EXPECT_TRUE(box->font().bold());
        // Children without an object name are left out, so helper widgets inside the box don't
        // disturb the count.
        QList<QWidget*> controls;
        for (QObject* o : box->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty()) controls << w;
        ASSERT_EQ(controls.size(), k.names.size());
        for (int i = 0; i < controls.size(); ++i) {
            QWidget* w = controls[i];
            EXPECT_EQ(w->objectName(), k.names[i]);
            EXPECT_EQ(w->x(), 10);
            // One row of controls sits at 15 and a second at 38, which is why the boxes are 45 or
            // 63 high.
            EXPECT_EQ(w->y(), i == 0 ? 15 : 38);
            EXPECT_EQ(w->width(), k.width);
            // The first control alone carries 1112. It is also the one control per box that shows
            // up in FilterCustField.ini in the settings test.
            EXPECT_EQ(w->property("Tag").toInt(), i == 0 ? 1112 : 0);
            EXPECT_EQ(w->property("F_FiltreGrubu").toString(), QStringLiteral("G"));
            EXPECT_TRUE(TZtGenelCmp::ZtFiltreCompCustomized(w));
            // Qt passes a parent's font on to its children, so under the bold box title the
            // controls need their own font to stay plain.
            EXPECT_FALSE(w->font().bold());
        }
        if (k.className) {
            EXPECT_STREQ(controls[0]->metaObject()->className(), k.className);
        }
    }
    auto* durum = lf.find<TZtFiltreEdit>(QStringLiteral("ZtFiltre_STK_DURUM"));
    // DURUM is a SMALLINT: it gets the text edit class like STOKADI, but with an integer field
    // type and right alignment.
    EXPECT_EQ(durum->F_FieldType, ftInteger);
    EXPECT_TRUE(durum->alignment() & Qt::AlignRight);
    EXPECT_EQ(lf.find<TZtFiltreEdit>(QStringLiteral("ZtFiltre_STK_STOKADI"))->F_Collate, QStringLiteral("PXW_TURK"));
    // The same class serves both number kinds; the DOUBLE column allows two decimals, the INTEGER
    // column none.
    EXPECT_EQ(lf.find<TZtFiltreCalcEdit>(QStringLiteral("ZtFiltreCalc_STK_FIYAT_1"))->decimals(), 2);
    EXPECT_EQ(lf.find<TZtFiltreCalcEdit>(QStringLiteral("ZtFiltreCalc_STK_ADET_2"))->decimals(), 0);
    auto* tarih1 = lf.find<TZtFiltreDateEdit>(QStringLiteral("ZtFiltreD_STK_TARIH_1"));
    EXPECT_EQ(tarih1->F_FieldType, dtDateOrTime);
    // A new date edit starts empty, so an untouched box adds no date limit. The checks of the key
    // list below depend on that.
    EXPECT_FALSE(tarih1->Date().isValid());
    EXPECT_EQ(lf.find<TZtFiltreTimeEdit>(QStringLiteral("ZtFiltreT_STK_SAAT_2"))->Time(), 1.0);

    // the boxes filter the list: name contains "kalem", 5 <= ADET <= 12, date from 6.3.2024
    auto* ad = lf.find<TZtFiltreEdit>(QStringLiteral("ZtFiltre_STK_STOKADI"));
    ad->F_FilterType = ftLike2;
    ad->setText(QStringLiteral("kalem"));
    lf.find<TZtFiltreCalcEdit>(QStringLiteral("ZtFiltreCalc_STK_ADET_1"))->setValue(5);
    lf.find<TZtFiltreCalcEdit>(QStringLiteral("ZtFiltreCalc_STK_ADET_2"))->setValue(20);
    // Rows 1 and 3 hold 'kalem' and have ADET 5 and 20, exactly the two limits, so both limits are
    // inclusive. Row 2 falls out by its name.
    EXPECT_EQ(keys(genel.FFormSQLKodAktar(nullptr, &f, QStringLiteral("G")), "STK"), (QList<int>{1, 3}));
    tarih1->SetDate(QDate(2024, 3, 6));
    lf.find<TZtFiltreTimeEdit>(QStringLiteral("ZtFiltreT_STK_SAAT_2"))->SetTimeOfDay(QTime(17, 0));
    // Row 1 is dated 5 March and drops out through the date. Row 3 stays in by date, but its SAAT
    // 18:00 lies after 17:00, so nothing is left. Moving the limit to 18:00 below brings row 3
    // back.
    EXPECT_EQ(keys(genel.FFormSQLKodAktar(nullptr, &f, QStringLiteral("G")), "STK"), QList<int>{});
    lf.find<TZtFiltreTimeEdit>(QStringLiteral("ZtFiltreT_STK_SAAT_2"))->SetTimeOfDay(QTime(18, 0));
    EXPECT_EQ(keys(genel.FFormSQLKodAktar(nullptr, &f, QStringLiteral("G")), "STK"), QList<int>{3});

    // No event loop runs between this call and the checks, so the boxes must be out of the form by
    // the time it returns.
    TZtGenelCmp::FFormFiltreFree(&f);
    EXPECT_TRUE(lf.boxes().isEmpty());
    EXPECT_EQ(lf.find<QWidget>(QStringLiteral("ZtFiltre_STK_STOKADI")), nullptr);
}

// Checks the paired controls of a timestamp column, then that a column can't get a second box, and
// last what happens when the controls are not registered.
TEST_F(AyarDb, TimestampBoxHasLinkedDateAndTimeEditsAndDuplicatesAreRefused) {
    TK_StokListeF f;
    ListeForm lf(&f);
    const int W = lf.scroll->width();
    genel.FFormOzelFiltreCreate("Zaman", "S.ZAMAN", db::FieldType::Timestamp, lf.scroll, {}, {});
    ASSERT_EQ(lf.boxes().size(), 1);
    EXPECT_EQ(lf.boxes()[0]->height(), 63);
    for (int row = 1; row <= 2; ++row) {
        auto* d = lf.find<TZtFiltreDateEdit>(QStringLiteral("ZtFiltreD_S_ZAMAN_%1").arg(row));
        auto* t = lf.find<TZtFiltreTimeEdit>(QStringLiteral("ZtFiltreT_S_ZAMAN_%1").arg(row));
        ASSERT_TRUE(d && t);
        // With W = 240 the date edit covers 10 to 160 and the time edit starts at 165 and ends at
        // 210, so the two share a row with a gap of 5.
        EXPECT_EQ(d->geometry(), QRect(10, row == 1 ? 15 : 38, W - 90, d->height()));
        EXPECT_EQ(t->geometry(), QRect(W - 75, row == 1 ? 15 : 38, 45, t->height()));
        // The link goes both ways, so either edit can reach its partner when the two make up one
        // timestamp. It pairs edits of the same row, never the lower with the upper.
        EXPECT_EQ(d->F_ZtFltTimeEdit, t);
        EXPECT_EQ(t->F_ZtFltDateEdit, d);
        // Row 1 is the lower limit (greater or equal), row 2 the upper one (less or equal).
        EXPECT_EQ(d->F_FilterType, row == 1 ? dftBuyukEsit : dftKucukEsit);
        EXPECT_EQ(d->property("Tag").toInt(), row == 1 ? 1112 : 0);
    }
    // a second box for a column that has one does nothing, for every kind with names
    genel.FFormOzelFiltreCreate("Zaman", "S.ZAMAN", db::FieldType::Timestamp, lf.scroll, {}, {});
    // Of these five calls two add a box. The second time box is refused, and the three S.AD calls
    // all lead to the name ZtFiltre_S_AD, so the later two are refused although their types
    // differ. With the timestamp box that makes 3.
    genel.FFormOzelFiltreCreate("Saat", "S.SAAT", db::FieldType::Time, lf.scroll, {}, {});
    genel.FFormOzelFiltreCreate("Saat", "S.SAAT", db::FieldType::Time, lf.scroll, {}, {});
    genel.FFormOzelFiltreCreate("Ad", "S.AD", db::FieldType::WideString, lf.scroll, {}, {});
    genel.FFormOzelFiltreCreate("Ad", "S.AD", db::FieldType::String, lf.scroll, {}, {});
    genel.FFormOzelFiltreCreate("Ad", "S.AD", db::FieldType::SmallInt, lf.scroll, {}, {});
    EXPECT_EQ(lf.boxes().size(), 3);
    EXPECT_EQ(lf.boxes()[1]->height(), 63) << "a time column has two rows";

    // This changes state that is shared by the whole program. EXPECT_THROW lets the test go on
    // after a failure, so the registration below is always put back.
    SetZtFiltreAyar(nullptr); // a program that did not register the filter controls
    EXPECT_THROW(genel.FFormOzelFiltreCreate("B", "S.B", db::FieldType::String, lf.scroll, {}, {}), std::logic_error);
    RegisterFiltreAyar();
}

// The handler given at creation sees a typed character before the edit does and can swallow it.
TEST_F(AyarDb, CustomControlsPassTypedKeysThroughTheFormHandler) {
    TK_StokListeF f;
    ListeForm lf(&f);
    QString seen;
    // The character comes in by reference. Setting it to a null QChar cancels the key, as done
    // here for the apostrophe.
    const TKeyPressEvent keys = [&](QObject* s, QChar& k) {
        seen += s->objectName() + QLatin1Char(':') + k;
        if (k == QLatin1Char('\'')) k = QChar();
    };
    genel.FFormOzelFiltreCreate("Ad", "S.AD", db::FieldType::String, lf.scroll, keys, {});
    auto* e = lf.find<TZtFiltreEdit>("ZtFiltre_S_AD");
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent apos(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, "'");
    // sendEvent delivers at once and doesn't take ownership, so the events may live on the stack.
    QCoreApplication::sendEvent(e, &a);
    QCoreApplication::sendEvent(e, &apos);
    // The handler was asked for both keys, but just the 'a' reached the text.
    EXPECT_EQ(seen, "ZtFiltre_S_AD:aZtFiltre_S_AD:'");
    EXPECT_EQ(e->text(), "a");
}

// Saves the settings of one form and loads them into new ones. Each part works on a form of its
// own, so what comes back can have come from the files alone.
TEST_F(AyarDb, SettingsOfAListFormComeBackOnTheNextCreation) {
    const QString cols = QStringLiteral("STK.STOKADI, STK.ADET, STK.TARIH");
    {
        TK_StokListeF f;
        ListeForm lf(&f);
        auto q = liste(cols);
        // No settings file exists yet: the call fills the sort combos from the query's columns and
        // makes no boxes.
        genel.FFormAyarYukle(&f, {QStringLiteral("STK")}, {QStringLiteral("G")}, q.get(), {}, {});
        ASSERT_EQ(lf.sira1()->FieldList.size(), 4); // "Yok" and three columns
        EXPECT_TRUE(lf.boxes().isEmpty());
        // Chosen by column name, since the position in the combo's list depends on how that list
        // is ordered.
        lf.sira1()->setCurrentIndex(int(lf.sira1()->FieldList.indexOf(QStringLiteral("STK.ADET"))));
        genel.FFormOzelFiltreCreate("Stok Adı", "STK.STOKADI", db::FieldType::String, lf.scroll, {}, {});
        genel.FFormOzelFiltreCreate("Adet", "STK.ADET", db::FieldType::Integer, lf.scroll, {}, {});
        genel.FFormOzelFiltreCreate("Tarih", "STK.TARIH", db::FieldType::Date, lf.scroll, {}, {});
        auto* ad = lf.find<TZtFiltreEdit>("ZtFiltre_STK_STOKADI");
        // Operator and separator are both moved off their starting values, so the later checks can
        // tell a restored value from a fresh one.
        ad->F_FilterType = ftLike2;
        ad->F_Ayirac = QLatin1Char(';');
        lf.find<TZtFiltreDateEdit>("ZtFiltreD_STK_TARIH_2")->F_FilterType = dftIsNull; // never restored
        auto* fixed = new TZtFiltreEdit(&f); // not custom: only its separator is kept
        fixed->setObjectName("ZtFiltreKOD");
        fixed->F_FilterType = ftLike1;
        genel.FFormAyarKaydet(&f, {});
        EXPECT_TRUE(lf.boxes().isEmpty()) << "the boxes are freed after the save";
    }
    // One line per box, under the name of its first control. The value is the column as passed at
    // creation, which is what the next load needs to build the box again.
    EXPECT_EQ(fileText("FilterCustField.ini"), "[TK_StokListeF]\r\nZtFiltre_STK_STOKADI=STK.STOKADI\r\n"
                                               "ZtFiltreCalc_STK_ADET_1=STK.ADET\r\n"
                                               "ZtFiltreD_STK_TARIH_1=STK.TARIH\r\n");
    // Operators are stored as numbers and separators as character codes: 59 is ';' and 44 is ','.
    // ZtFiltreKOD appears just in the separator section because it is not a custom control, and
    // the number and date edits appear just in the operator section.
    EXPECT_EQ(fileText("FilterCustCriter.ini"),
              "[TK_StokListeF]\r\nZtFiltre_STK_STOKADI=8\r\nZtFiltreCalc_STK_ADET_1=5\r\n"
              "ZtFiltreCalc_STK_ADET_2=4\r\nZtFiltreD_STK_TARIH_1=5\r\nZtFiltreD_STK_TARIH_2=6\r\n"
              "[TK_StokListeF_Ayirac]\r\nZtFiltre_STK_STOKADI=59\r\nZtFiltreKOD=44\r\n");

    // Both rounds read the same files, as the loop frees the boxes with FFormFiltreFree and never
    // saves. With the right off, the stored ftLike2 comes back as ftLike1.
    for (bool likeRight : {true, false}) {
        SCOPED_TRACE(likeRight);
        genel.Yetki_SQLLikeYY = likeRight;
        TK_StokListeF f;
        ListeForm lf(&f);
        bool temizlendi = false;
        // Watches that loading the settings does not trigger TemizleA; loading a criteria set
        // does, as a later test shows.
        auto* temizle = new QAction(&f);
        temizle->setObjectName("TemizleA");
        QObject::connect(temizle, &QAction::triggered, [&] { temizlendi = true; });
        auto q = liste(cols);
        // The two lists run in parallel: 'STK' is second among the prefixes, so its boxes get the
        // second group, 'G'.
        genel.FFormAyarYukle(&f, {QStringLiteral("X"), QStringLiteral("STK")}, {QStringLiteral("A"), QStringLiteral("G")},
                             q.get(), {}, {});
        EXPECT_FALSE(temizlendi);
        EXPECT_EQ(lf.sira1()->currentText(), "STK.ADET");
        ASSERT_EQ(lf.boxes().size(), 3);
        EXPECT_EQ(lf.boxes()[0]->title(), "STK.STOKADI") << "the sort combo's text names the box";
        auto* ad = lf.find<TZtFiltreEdit>("ZtFiltre_STK_STOKADI");
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->F_FiltreGrubu, "G") << "the prefix before the first full stop picks the group";
        EXPECT_EQ(ad->F_FilterType, likeRight ? ftLike2 : ftLike1);
        EXPECT_EQ(ad->F_Ayirac, QLatin1Char(';'));
        EXPECT_EQ(lf.find<TZtFiltreCalcEdit>("ZtFiltreCalc_STK_ADET_2")->F_FilterType, dftKucukEsit);
        // The file holds dftIsNull for this edit, but it comes back with the usual operator of an
        // upper limit.
        EXPECT_EQ(lf.find<TZtFiltreDateEdit>("ZtFiltreD_STK_TARIH_2")->F_FilterType, dftKucukEsit);
        genel.FFormFiltreFree(&f);
    }
    // The loop ends with the right switched off, so it is put back for the part below.
    genel.Yetki_SQLLikeYY = true;

    // ADET left the list query: its box is not made again and its line goes at the next save
    {
        TK_StokListeF f;
        ListeForm lf(&f);
        // The same saved boxes meet a query without ADET. The check needs the files of the first
        // part, so the order of the parts matters.
        auto q = liste(QStringLiteral("STK.STOKADI, STK.TARIH"));
        genel.FFormAyarYukle(&f, {}, {}, q.get(), {}, {});
        ASSERT_EQ(lf.boxes().size(), 2);
        EXPECT_EQ(lf.find<QWidget>("ZtFiltreCalc_STK_ADET_1"), nullptr);
        // No prefixes were passed, so the box falls back to the empty group.
        EXPECT_EQ(lf.find<TZtFiltreEdit>("ZtFiltre_STK_STOKADI")->F_FiltreGrubu, "");
        // The save writes the boxes that exist now, which is how the line of ADET disappears.
        genel.FFormAyarKaydet(&f, {});
    }
    EXPECT_EQ(fileText("FilterCustField.ini"),
              "[TK_StokListeF]\r\nZtFiltre_STK_STOKADI=STK.STOKADI\r\nZtFiltreD_STK_TARIH_1=STK.TARIH\r\n");
}

// The ComboOZEL choice is stored by column name and found again on the next creation.
TEST_F(AyarDb, ExtraColumnComboKeepsItsChoice) {
    // One life of the form: create, load, maybe choose, save. It returns the index the load
    // produced, and a negative choose leaves that index alone.
    auto run = [&](int choose) {
        TK_CariListeF f;
        auto* sira = new TZtLangComboBox(&f);
        sira->setObjectName("ComboSIRA1");
        auto* ozel = new TZtLangComboBox(&f);
        ozel->setObjectName("ComboOZEL");
        int changes = 0;
        // Connected before the load, so events raised while the list is being filled would be
        // counted too.
        QObject::connect(ozel, &QComboBox::currentIndexChanged, [&] { ++changes; });
        auto q = liste(QStringLiteral("STK.STOKADI, STK.ADET"));
        genel.FFormAyarYukle(&f, {}, {}, q.get(), {}, {});
        // The list is in name order, not query order: the query gives STOKADI first, the combo
        // ADET.
        EXPECT_EQ(ozel->FieldList, (QStringList{"STK.ADET", "STK.STOKADI"})) << "without \"Yok\"";
        EXPECT_EQ(ozel->count(), 2);
        EXPECT_EQ(changes, 1) << "the change event fires once";
        // Read before the choice below changes it.
        const int loaded = ozel->currentIndex();
        if (choose >= 0) ozel->setCurrentIndex(choose);
        genel.FFormAyarKaydet(&f, {});
        return loaded;
    };
    // Nothing is stored yet, so the first run loads -1. It then picks index 1, STK.STOKADI, and
    // the second run must load that index without choosing anything.
    EXPECT_EQ(run(1), -1);
    EXPECT_EQ(fileText("FilterCustCriter.ini"), "[TK_CariListeF]\r\nValue=STK.STOKADI\r\n");
    EXPECT_EQ(run(-1), 1);
}

namespace {

// A form with one filter control of every kind a criteria set keeps.
struct KriterForm {
    // The order of creation is the order of the lines in the saved set, so a control added in the
    // middle also changes the expected file text. The form owns the controls.
    explicit KriterForm(TK_StokListeF* f) : form(f) {
        edit = filterEdit(f, "STOKADI", ftLike2, {});
        edit->setObjectName("ZtFiltreAD");
        // Never filled by fill(), so it stands for a blank text that must stay out of the file.
        bos = filterEdit(f, "KOD", ftEsit, {});
        bos->setObjectName("ZtFiltreKOD");
        btn = new TZtFiltreBtnEdit(f);
        btn->setObjectName("ZtFiltreBtn");
        liste = new TZtFiltreComboBox(f);
        liste->setObjectName("ComboListe");
        liste->addItems({"a", "b", "c"});
        yazili = new TZtFiltreComboBox(f);
        yazili->setObjectName("ComboYazili");
        // Being editable makes the difference: this combo is saved by its text, the plain one
        // above by its index.
        yazili->setEditable(true);
        deger = new TZtFiltreLangCombo(f);
        deger->setObjectName("ComboDeger");
        deger->addItems({"Hepsi", "Açık", "Kapalı"});
        radio = new TZtFiltreRadioGroup(f);
        radio->setObjectName("RadioDurum");
        radio->SetItems({"x", "y", "z"});
        check = new TZtFiltreCheckBox(f);
        check->setObjectName("CheckAktif");
        check->setTristate(true);
        sayi = new TZtFiltreCalcEdit(f);
        sayi->setObjectName("CalcTutar");
        sifir = new TZtFiltreCalcEdit(f);
        sifir->setObjectName("CalcAdet");
        tarih = new TZtFiltreDateEdit(f);
        tarih->setObjectName("DateBas");
        bosTarih = new TZtFiltreDateEdit(f);
        bosTarih->setObjectName("DateBit");
        lang = new TZtFiltreLangEdit(f);
        lang->setObjectName("LangBirim");
        lang->SetZT_Items({"Adet", "Kg", "Lt"});
        lang->SetZT_Values({"AD", "KG", "LT"});
        // a frame and a custom-fields panel (pages and their controls) are walked into
        auto* frame = new QFrame(f);
        // Marks the frame as one whose controls belong to the criteria set. The walk goes by this
        // property, not by the widget class.
        frame->setProperty("ztFrame", true);
        cerceve = filterEdit(frame, "GRUP", ftEsit, {});
        cerceve->setObjectName("ZtFiltreGRUP");
        auto* panel = new QTabWidget(f);
        panel->setProperty("ztOzelAlan", true);
        panel->addTab(new QWidget, "1");
        // Created without a parent; addTab hands the page to the tab widget. The edit sits on the
        // second page to show that pages which are not current are saved as well.
        auto* page2 = new QWidget;
        panel->addTab(page2, "2");
        ozelAlan = filterEdit(page2, "OZEL1", ftEsit, {});
        ozelAlan->setObjectName("ZtFiltreOZEL1");
        // Gets no object name on purpose. The file is keyed by name, so this edit can't be stored.
        adsiz = filterEdit(f, "ADSIZ", ftEsit, {});
        temizle = new QAction(f);
        temizle->setObjectName("TemizleA");
        // Clears the form the way a real clear action would and counts the runs. The lambda holds
        // this, so the KriterForm must still exist whenever the action fires.
        QObject::connect(temizle, &QAction::triggered, [this] {
            ++temizlendi;
            TZtGenelCmp::FFormTemizle(form, {});
        });
    }
    void fill() {
        edit->setText("kalem, silgi");
        btn->setText("B1");
        liste->setCurrentIndex(2);
        yazili->setEditText("serbest");
        deger->setCurrentIndex(1);
        radio->SetItemIndex(2);
        // Qt numbers the partly checked state 1, but the saved set writes 2 for it, so the file
        // does not use Qt's own values.
        check->setCheckState(Qt::PartiallyChecked);
        sayi->setValue(12.5);
        // A zero counts as blank and is left out of the file.
        sifir->setValue(0);
        // This date stands for 'today': it is saved as the word 'Date' and comes back as the
        // current day, so a saved set moves along with the calendar.
        tarih->setDate(QDate(1111, 11, 11));
        // The control takes and returns quoted values, while the file keeps them without quotes as
        // KG,LT.
        lang->ZT_SetCheckedValue("'KG','LT'");
        cerceve->setText("G1");
        ozelAlan->setText("O1");
        adsiz->setText("kaydedilmez");
    }
    TK_StokListeF* form;
    TZtFiltreEdit *edit, *bos, *cerceve, *ozelAlan, *adsiz;
    TZtFiltreBtnEdit* btn;
    TZtFiltreComboBox *liste, *yazili;
    TZtFiltreLangCombo* deger;
    TZtFiltreRadioGroup* radio;
    TZtFiltreCheckBox* check;
    TZtFiltreCalcEdit *sayi, *sifir;
    TZtFiltreDateEdit *tarih, *bosTarih;
    TZtFiltreLangEdit* lang;
    QAction* temizle;
    int temizlendi = 0;
};

} // namespace

// Follows one set through save, clear, load and a change of user, comparing both the files and the
// controls.
TEST_F(AyarDb, CriteriaSetsAreSavedAndLoadedPerUser) {
    const QString file = genel.IniDizini() + "FFormKriter_ali.ini";
    QStringList asked;
    genel.MainForm = nullptr;
    // Answers the name question in place of a dialog and records the caption and prompt. Returning
    // true means the name was accepted.
    genel.OnInputQuery = [&](const QString& caption, const QString& prompt, QString& v) {
        asked << caption + "/" + prompt;
        v = QStringLiteral("Günlük");
        return true;
    };
    TK_StokListeF f;
    // The prefix goes into two places: the set's section becomes TK_StokListeF2|Günlük and the
    // operator file FilterCustCriter2.ini, whose own section name stays without it.
    f.FormPrefix = "2";
    KriterForm k(&f);
    k.fill();
    // Operators are written for customized controls alone, so this flag is what brings
    // ZtFiltreAD=9 into the operator file.
    k.edit->F_Customized = true;
    k.edit->F_FilterType = ftNotLike2;
    // The empty last argument means a new set, so the name is asked for. With the key of an
    // existing set the question is a different one, as the next test shows.
    genel.FFormPopupKriteriKaydet(&f, file, {});
    EXPECT_EQ(asked, QStringList{QGuiApplication::applicationDisplayName() + "/Kayıt Adı"});
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(in.readAll()).remove(QChar(0xFEFF)),
              "[TK_StokListeF2|Günlük]\r\nZtFiltreAD=kalem, silgi\r\nZtFiltreBtn=B1\r\nComboListe=2\r\n"
              "ComboYazili=serbest\r\nComboDeger=1\r\nRadioDurum=2\r\nCheckAktif=2\r\nCalcTutar=12.5\r\n"
              "DateBas=Date\r\nDateBit=0\r\nLangBirim=KG,LT\r\nZtFiltreGRUP=G1\r\nZtFiltreOZEL1=O1\r\n")
        << "blank texts, a zero number and an unnamed control are not kept; 2 is the greyed state";
    // The save of the set also writes the operators and separators. The separator section lists
    // text edits and combos even when their text is blank, as ZtFiltreKOD is.
    EXPECT_EQ(fileText("FilterCustCriter2.ini"), "[TK_StokListeF]\r\nZtFiltreAD=9\r\n[TK_StokListeF_Ayirac]\r\n"
                                                 "ZtFiltreAD=44\r\nZtFiltreKOD=44\r\nZtFiltreBtn=44\r\n"
                                                 "ComboListe=44\r\nComboYazili=44\r\nZtFiltreGRUP=44\r\n"
                                                 "ZtFiltreOZEL1=44\r\n");

    // another set of the user: a controls' other values; loading runs TemizleA first
    k.bos->setText("yalnız bu");
    // The set has no line for this control, so it can't overwrite the 3. The 0 checked below comes
    // from the clear that runs first.
    k.sifir->setValue(3);
    // Differs from the saved operator, so the later check proves that loading the set brings the
    // operator back too.
    k.edit->F_FilterType = ftEsit;
    k.tarih->SetDate(QDate(2024, 1, 1));
    // The key is the section name: class name with prefix, a bar, then the name of the set.
    genel.FFormPopupKriteriYukle(&f, file, "TK_StokListeF2|Günlük");
    EXPECT_EQ(k.temizlendi, 1);
    EXPECT_EQ(k.edit->text(), "kalem, silgi");
    EXPECT_EQ(k.bos->text(), "") << "cleared by TemizleA, not in the set";
    EXPECT_EQ(k.sifir->value(), 0);
    EXPECT_EQ(k.btn->text(), "B1");
    EXPECT_EQ(k.liste->currentIndex(), 2);
    EXPECT_EQ(k.yazili->currentText(), "serbest");
    EXPECT_EQ(k.deger->currentIndex(), 1);
    EXPECT_EQ(k.radio->ItemIndex(), 2);
    EXPECT_EQ(k.check->checkState(), Qt::PartiallyChecked);
    EXPECT_DOUBLE_EQ(k.sayi->value(), 12.5);
    EXPECT_EQ(k.tarih->Date(), QDate::currentDate()) << "\"Date\" is today";
    EXPECT_FALSE(k.bosTarih->Date().isValid());
    EXPECT_EQ(k.lang->ZT_GetCheckedValue(), "'KG','LT'");
    EXPECT_EQ(k.cerceve->text(), "G1");
    EXPECT_EQ(k.ozelAlan->text(), "O1");
    EXPECT_EQ(k.edit->F_FilterType, ftNotLike2) << "the operator of the set's operator file";
    EXPECT_TRUE(f.Yuklendi);

    // with a set loaded the close-time operator save is skipped
    k.edit->F_FilterType = ftEsit;
    // The operator is now ftEsit, so a save would replace the 9. The file still holding
    // ZtFiltreAD=9 shows that the loaded flag stopped it.
    genel.FFormOzellestirmeKaydet(&f, "2");
    EXPECT_TRUE(fileText("FilterCustCriter2.ini").contains("ZtFiltreAD=9"));

    // another user's file does not hold ali's sets
    genel.LoginUserName = "veli";
    const QString veli = genel.IniDizini() + "FFormKriter_veli.ini";
    // Read at this point, before anything is saved for veli, so the section can't be there yet.
    TZtIniLines ini;
    ini.Load(veli);
    EXPECT_FALSE(ini.SectionExists("TK_StokListeF2|Günlük"));
    k.fill();
    f.Yuklendi = false;
    genel.FFormPopupKriteriKaydet(&f, veli, {});
    TK_StokListeF g;
    KriterForm v(&g);
    // This key has no section in the file, because the set was saved from a form with the prefix
    // 2.
    genel.FFormPopupKriteriYukle(&g, veli, "TK_StokListeF|Günlük");
    EXPECT_EQ(v.edit->text(), "") << "g has no prefix: its section is another one";
    // The load goes by the key it is given, so a form without a prefix can read a set saved with
    // one.
    genel.FFormPopupKriteriYukle(&g, veli, "TK_StokListeF2|Günlük");
    EXPECT_EQ(v.edit->text(), "kalem, silgi");
    // Two loads, two clears: TemizleA ran even for the key that was not found.
    EXPECT_EQ(v.temizlendi, 2);
}

// Goes through the answers a user can give when saving: blank name, cancel, a new name, and No or
// Yes to replacing a set.
TEST_F(AyarDb, CriteriaSetQuestionsAndNames) {
    const QString file = genel.IniDizini() + "FFormKriter_ali.ini";
    QStringList shown;
    int answer = mrNo;
    // Stands in for the message boxes: it records the texts of the messages it accepts and answers
    // yes/no questions with the current value of answer. Both it and the name handler refer to
    // local variables, so the test steers them by changing those.
    genel.FOnMessageHook = [&](bool& accept, TMesajHookType kind, const QString& text, int& result) {
        accept = kind != mhtMesajBilgiExit; // the box shows, then the silent abort
        if (accept) shown << text;
        if (kind == mhtMesajYesNo) result = answer;
    };
    QString name = "  ";
    bool accepted = true;
    genel.OnInputQuery = [&](const QString&, const QString&, QString& v) {
        v = name;
        return accepted;
    };
    TK_CariListeF f;
    auto* e = filterEdit(&f, "CARIADI", ftEsit, "ilk");
    e->setObjectName("ZtFiltreCARI");
    // A name of spaces counts as blank. The message is shown, then the save ends by exception
    // before a file is made.
    EXPECT_THROW(genel.FFormPopupKriteriKaydet(&f, file, {}), db::SilentAbort);
    EXPECT_EQ(shown, QStringList{"Geçersiz kayıt adı."});
    EXPECT_FALSE(QFile::exists(file));
    // Cancel is not an error: the call returns normally and writes nothing, though a usable name
    // was given.
    accepted = false;
    name = "Ad";
    genel.FFormPopupKriteriKaydet(&f, file, {});
    EXPECT_FALSE(QFile::exists(file)) << "cancelled";

    accepted = true;
    genel.FFormPopupKriteriKaydet(&f, file, {});
    e->setText("ikinci");
    shown.clear();
    // Passing the key of an existing set asks whether to replace it. After No the file must still
    // hold 'ilk', which the load below proves.
    genel.FFormPopupKriteriKaydet(&f, file, "TK_CariListeF|Ad"); // answered No
    EXPECT_EQ(shown, QStringList{"Seçilen kayıt değiştirilsin mi?"});
    genel.FFormPopupKriteriYukle(&f, file, "TK_CariListeF|Ad");
    EXPECT_EQ(e->text(), "ilk");
    answer = mrYes;
    e->setText("ikinci");
    genel.FFormPopupKriteriKaydet(&f, file, "TK_CariListeF|Ad");
    // Emptied first, so that 'ikinci' can have come just from the file.
    e->setText("");
    genel.FFormPopupKriteriYukle(&f, file, "TK_CariListeF|Ad");
    EXPECT_EQ(e->text(), "ikinci");
    genel.FFormPopupKriteriYukle(&f, file, "TK_CariListeF|Yok");
    EXPECT_EQ(e->text(), "ikinci") << "a missing set changes nothing";
}

// A set with unusable values must still load, leaving each control at its default.
TEST_F(AyarDb, StoredValuesThatDoNotReadFallBackToTheDefaults) {
    const QString file = genel.IniDizini() + "FFormKriter_ali.ini";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Written by hand, since a normal save would not produce these lines. Bilinmeyen names no
    // control on the form and has to be passed over.
    out.write("[TK_StokListeF|Bozuk]\r\nComboListe=x\r\nComboDeger=?\r\nRadioDurum=\r\nCheckAktif=7\r\n"
              "CalcTutar=1,5\r\nDateBas=abc\r\nBilinmeyen=1\r\nLangBirim=\r\n");
    out.close();
    TK_StokListeF f;
    KriterForm k(&f);
    // Filled first, so a control that simply kept its old value would fail the checks. The load
    // also runs TemizleA, so the checks see the result of the clear and the load together.
    k.fill();
    // These two controls carry their own default index, so they must fall back to 2 and 1 and not
    // to 0 like the plain combo.
    k.deger->F_ItemIndex = 2;
    k.radio->F_DefaultIndex = 1;
    genel.FFormPopupKriteriYukle(&f, file, "TK_StokListeF|Bozuk");
    EXPECT_EQ(k.liste->currentIndex(), 0);
    EXPECT_EQ(k.deger->currentIndex(), 2);
    EXPECT_EQ(k.radio->ItemIndex(), 1);
    // 7 is none of the three states, so the box ends up unchecked.
    EXPECT_EQ(k.check->checkState(), Qt::Unchecked);
    // '1,5' does not read as a number: the file uses a full stop, as the saved 12.5 shows.
    EXPECT_EQ(k.sayi->value(), 0);
    EXPECT_FALSE(k.tarih->Date().isValid());
    EXPECT_EQ(k.lang->ZT_GetCheckedValue(), "");
}

// Shows which stored operators are refused: those for controls that are not custom, the null tests
// and numbers outside the known range.
TEST_F(AyarDb, OperatorsAreRestoredOnlyForCustomControlsAndKnownTypes) {
    TK_CariListeF f;
    auto* a = filterEdit(&f, "A", ftEsit, {});
    a->setObjectName("A");
    a->F_Customized = true;
    auto* b = filterEdit(&f, "B", ftEsit, {});
    b->setObjectName("B");
    b->F_Customized = true;
    // Not customized, so neither the operator nor the separator that the file holds for it may be
    // applied.
    auto* fixed = filterEdit(&f, "C", ftEsit, {});
    fixed->setObjectName("C");
    auto* d = new TZtFiltreDateEdit(&f);
    d->setObjectName("D");
    d->F_Customized = true;
    auto* n = new TZtFiltreCalcEdit(&f);
    n->setObjectName("N");
    n->F_Customized = true;
    QFile out(genel.IniDizini() + "FilterCustCriter.ini");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A=10 and D=7 are the null tests, B=99 is out of range, C belongs to a fixed control, and N=2
    // is the one operator that may be applied. The codes 124 and 59 are '|' and ';'.
    out.write("[TK_CariListeF]\r\nA=10\r\nB=99\r\nC=3\r\nD=7\r\nN=2\r\n[TK_CariListeF_Ayirac]\r\nA=124\r\nC=59\r\n");
    out.close();
    genel.FFormOzellestirmeYukle(&f, {});
    EXPECT_EQ(a->F_FilterType, ftEsit) << "ftIsNull is not restored";
    // Operator and separator are judged apart: the 10 is refused, yet the separator of the same
    // control is taken.
    EXPECT_EQ(a->F_Ayirac, QLatin1Char('|'));
    EXPECT_EQ(b->F_FilterType, ftEsit) << "out of range";
    EXPECT_EQ(fixed->F_FilterType, ftEsit);
    EXPECT_EQ(fixed->F_Ayirac, QLatin1Char(','));
    EXPECT_EQ(d->F_FilterType, dftEsit) << "dftIsNotNull is not restored";
    EXPECT_EQ(n->F_FilterType, dftBuyuk);
}

// Number and date vary between runs, so they are checked by range; the other controls get fixed
// values.
TEST_F(AyarDb, SampleValuesFillTheFilterControls) {
    TK_StokListeF f;
    KriterForm k(&f);
    TZtGenelCmp::FFormRasgeleVeriDoldur(&f);
    EXPECT_EQ(k.edit->text(), "123");
    EXPECT_EQ(k.btn->text(), "123");
    EXPECT_EQ(k.radio->ItemIndex(), 1);
    EXPECT_EQ(k.liste->currentIndex(), 1);
    EXPECT_EQ(k.yazili->currentText(), "123");
    // The first two of the three values are ticked.
    EXPECT_EQ(k.lang->ZT_GetCheckedValue(), "'AD','KG'");
    EXPECT_GE(k.sayi->value(), 1);
    EXPECT_LE(k.sayi->value(), 99);
    // Equal to its own floor means a whole number, here from 1 to 99.
    EXPECT_EQ(k.sayi->value(), std::floor(k.sayi->value()));
    EXPECT_LE(k.tarih->Date(), QDate::currentDate());
    // Today back to 99 days ago; a date exactly 100 days back would fail.
    EXPECT_GT(k.tarih->Date(), QDate::currentDate().addDays(-100));
    EXPECT_EQ(k.check->checkState(), Qt::Checked);
    // The walk stops at a frame here, unlike the save of a criteria set, which goes into it.
    EXPECT_EQ(k.cerceve->text(), "") << "a frame's controls are its own";
}

TEST_F(AyarDb, FormCreationLoadsTheDefaultCriteriaSetOfThePopup) {
    TK_CariListeF f;
    // Without a popup the call simply goes through, and so it does with a null query.
    genel.FFormAyarYukle(&f, {}, {}, nullptr, {}, {});
    KriterPopup popup;
    genel.FZtFFormExtPopup = &popup;
    genel.FFormAyarYukle(&f, {}, {}, nullptr, {}, {});
    // One entry proves that the popup was called once and got the form being created.
    EXPECT_EQ(popup.forms, QList<QWidget*>{&f});
    QMenu plain;
    genel.FZtFFormExtPopup = &plain;
    // A plain QMenu has no SetDefaultFormValue to call.
    EXPECT_THROW(genel.FFormAyarYukle(&f, {}, {}, nullptr, {}, {}), std::logic_error)
        << "a popup that cannot load the default set is a fault, never skipped";
    // Both popups are locals of this test while genel lives on in the fixture, so the pointer is
    // taken back before they are destroyed.
    genel.FZtFFormExtPopup = nullptr;
}

// Yetki_KaydDegs decides about the page and the audit columns, Yetki_VT_Islem about the buttons;
// the cases show that the two don't affect each other.
TEST_F(AyarDb, AuditRightsShowThePageTheColumnsAndTheDataButtons) {
    TZtAdQuery q(c);
    // F has no audit columns, so existing ones are selected again under those names. The grid code
    // goes by the field names.
    q.setSql(QStringList{QStringLiteral("SELECT BLKODU, CARIADI, CARIADI AS KAYDEDEN, TARIH AS KAYIT_TARIHI, "
                                        "CARIADI AS DEGISTIREN, TARIH AS DEGISTIRME_TARIHI FROM F")});
    q.open();
    db::DataSource src(&q);
    struct Case {
        bool kaydDegs, vtIslem, sil;
    };
    // The third member picks which of the two functions is called.
    for (const Case& k : {Case{false, false, false}, Case{false, true, true}, Case{true, false, false},
                          Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << k.kaydDegs << k.vtIslem << k.sil);
        // All the cases share one query, so columns switched off in an earlier round must be
        // turned on again before the new grid reads them.
        for (int i = 0; i < q.fieldCount(); ++i) q.field(i).visible = true;
        TK_CariListeF f;
        auto* tabs = new QTabWidget(&f);
        tabs->addTab(new QWidget, "Genel");
        auto* yet = new QWidget;
        tabs->addTab(yet, "Kayıt");
        QWidget* buttons[3];
        const char* names[3] = {"CheckSHOWDELETE", "ZtBtnYET1", "ZtBtnYET2"};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QCheckBox(yet);
            buttons[i]->setObjectName(names[i]);
        }
        auto* grid = new TZTRXDBGrid(&f);
        grid->SetDataSource(&src);
        ASSERT_EQ(grid->model()->columnCount(), 6);
        f.show();
        genel.Yetki_KaydDegs = k.kaydDegs;
        genel.Yetki_VT_Islem = k.vtIslem;
        // Both hide the audit columns when the right is missing; the A variant takes them out of
        // the grid's model altogether.
        if (k.sil) genel.FFormYetkiliDuzenleA(yet, grid);
        else genel.FFormYetkiliDuzenle(yet, grid);
        EXPECT_EQ(tabs->isTabVisible(1), k.kaydDegs);
        // Asked relative to the page, so a button counts as shown even while the page itself is
        // hidden by the other right.
        for (QWidget* b : buttons) EXPECT_EQ(b->isVisibleTo(yet), k.vtIslem) << b->objectName().toStdString();
        QStringList shown;
        for (int col = 0; col < grid->model()->columnCount(); ++col)
            if (!grid->isColumnHidden(col)) shown << grid->ColumnFieldName(col);
        const QStringList all{"BLKODU", "CARIADI", "KAYDEDEN", "KAYIT_TARIHI", "DEGISTIREN", "DEGISTIRME_TARIHI"};
        const QStringList kept{"BLKODU", "CARIADI"};
        EXPECT_EQ(shown, k.kaydDegs ? all : kept);
        // The second case, without the right and with sil, leaves 6 - 4 = 2 columns. The first
        // hides the same four but still has 6 in the model.
        EXPECT_EQ(grid->model()->columnCount(), k.sil && !k.kaydDegs ? 2 : 6) << "removed, not hidden";
    }
}

#include "ListeAyarTest.moc"
