// What users type into filter controls, run against a real database through
// both query classes: the rows returned must be the rows the text matches.
#include "core/data/ZtIBQuery.h"
#include "core/general/ZtGenel.h"
#include "tests/ui/filter/FiltreFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <stdexcept>

namespace {

// The key is stored in both BLKODU and ADET, so the same numbers can also be filtered as an
// integer column. Rows 1 and 2 hold the same texts on purpose of the check: where "#001" is
// searched, a query that loses the form's own "BLKODU <> 2" returns key 2 as well.
struct Row {
    int key;
    QString adi, aciklama;
};

// Texts that hold what the dialect rewriting treats as markers.
const Row kRows[] = {
    {1, "#001", "#001"},
    {2, "#001", "#001"},
    {3, "a #001 b", "zz"},
    {4, "!001!Q", "#001#Q#001"},
    {5, "plain", "plain"},
    {6, "#003", "#003 x"},
    {7, "LEFT JOIN", "GEN_ID("},
    {8, "LEFT JOIN1", "!GEN_ID("},
    {9, "#3GEN_ID(", "#004 #004"},
    {10, "#001x#001", "x"},
    {11, "O'Brien", "x"},
    {12, "a*b", "y"},
    {13, "x", "y"},
    {14, "y", "x"},
    {15, "x,y", "y"},
    {16, "#004#004", "#002q#002"},
};

// Adds table H to the database fixture and sets two independent answers against each other: the
// keys the database returns for a control's condition, and the keys rowsWhere finds by testing the
// same rows in C++.
class TypedText : public FiltreDb {
protected:
    void SetUp() override {
        FiltreDb::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE H (BLKODU INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(60), "
                            "ACIKLAMA VARCHAR(60), ADET INTEGER)"));
        // Firebird does not let a table be filled in the transaction that created it, so the
        // CREATE is committed before the first INSERT.
        c.Transaction().commitRetaining();
        // The values are bound as parameters, so texts such as "#001" or "O'Brien" are not part of
        // the statement here and are stored without depending on the quoting the tests examine.
        for (const Row& r : kRows)
            DB_VERIFY(c.execute("INSERT INTO H (BLKODU, ADI, ACIKLAMA, ADET) VALUES (?, ?, ?, ?)",
                                {r.key, r.adi, r.aciklama, r.key}));
        c.Transaction().commitRetaining();
    }
    // The same list query through the plain Firebird query class.
    QList<int> keysIB(const QString& conditions) {
        TZtIBQuery q(c);
        return keysOf(q, conditions, QStringLiteral("H"));
    }
    // Keys come out in the order of kRows, which is ascending. QList equality also compares the
    // order, so a new row belongs at the end with a higher key.
    template <class Pred> static QList<int> rowsWhere(Pred p) {
        QList<int> out;
        for (const Row& r : kRows)
            if (p(r)) out << r.key;
        return out;
    }
};

struct TwoBoxes {
    const char* adi;      // typed into the name box (contains)
    const char* aciklama; // typed into the description box (contains)
};

} // namespace

TEST_F(TypedText, MarkerTextInTwoBoxesIsSearchedAsTyped) {
    // The first pair shows how the boxes narrow each other: "#001" is in the names of rows 1, 2, 3
    // and 10 and in the descriptions of 1, 2 and 4. Both together leave 1 and 2, and the form's
    // condition removes 2, so the answer is {1}.
    const TwoBoxes cases[] = {
        {"#001", "#001"},          {"#001x#001", ""},   {"!001!Q", "#001#Q#001"}, {"#003", "#003"},
        {"LEFT JOIN1", ""},        {"", "!GEN_ID("},    {"#3GEN_ID(", "#004 #004"}, {"#004#004", "#002q#002"},
        {"LEFT JOIN", "GEN_ID("},
    };
    for (const TwoBoxes& k : cases) {
        const QString a = QString::fromUtf8(k.adi), b = QString::fromUtf8(k.aciklama);
        SCOPED_TRACE((a + " | " + b).toStdString());
        QWidget form;
        auto* ea = filterEdit(&form, "ADI", ftLike2, a);
        auto* eb = filterEdit(&form, "ACIKLAMA", ftLike2, b);
        // A null separator makes each box hand over its text as one value; with a comma set, the
        // text would be split into alternatives.
        ea->F_Ayirac = eb->F_Ayirac = QChar();
        // The form's own condition stands between the two boxes.
        const QString sql = ea->GetFilterCode({}, {}) + "\n AND H.BLKODU <> 2\n" + eb->GetFilterCode({}, {});
        // An empty box must not restrict anything, hence the isEmpty() tests. Without them the
        // expectation would still hold for contains(""), but the rule would not be visible here.
        const QList<int> want = rowsWhere([&](const Row& r) {
            return r.key != 2 && (a.isEmpty() || r.adi.contains(a)) && (b.isEmpty() || r.aciklama.contains(b));
        });
        EXPECT_EQ(keys(sql, "H"), want) << sql.toStdString();
        EXPECT_EQ(keysIB(sql), want) << sql.toStdString();
    }
}

TEST_F(TypedText, OneBoxWhoseTemplateUsesTheTextTwice) {
    for (const QString& t : {QStringLiteral("#001"), QStringLiteral("#003"), QStringLiteral("!001!Q")}) {
        SCOPED_TRACE(t.toStdString());
        QWidget form;
        auto* e = filterEdit(&form, "ADI", ftEsit, t);
        // In '%%v%' the outer percent signs are LIKE wildcards and the middle %v is the
        // placeholder, so "#001" becomes '%#001%' in both literals. It is found in the names of 1,
        // 2, 3 and 10 and the descriptions of 1, 2 and 4, which gives {1, 3, 4, 10} once row 2 is
        // excluded.
        e->F_SQLCode = " AND (ADI LIKE '%%v%' OR ACIKLAMA LIKE '%%v%') AND H.BLKODU <> 2";
        const QString sql = e->GetFilterCode({}, {});
        const QList<int> want =
            rowsWhere([&](const Row& r) { return r.key != 2 && (r.adi.contains(t) || r.aciklama.contains(t)); });
        EXPECT_EQ(keys(sql, "H"), want);
        EXPECT_EQ(keysIB(sql), want);
    }
}

TEST_F(TypedText, MultiColumnSearchBesideAnotherBox) {
    // The search text may match in either column, while the other box always restricts the
    // description. "#002q#002" occurs only in the description of row 16, so that case fails if
    // just the first column is searched.
    const struct {
        const char* search;
        const char* other; // typed into the description box
    } cases[] = {{"!001!Q", "#001#Q#001"}, {"#001", ""}, {"#003", "#003"}, {"#002q#002", ""}};
    for (const auto& k : cases) {
        const QString s = QString::fromUtf8(k.search), o = QString::fromUtf8(k.other);
        SCOPED_TRACE((s + " | " + o).toStdString());
        ztfiltre::CokluAlanArama search;
        search.Text = s;
        search.Fields = QStringLiteral("ADI,ACIKLAMA");
        QWidget form;
        auto* other = filterEdit(&form, "ACIKLAMA", ftLike2, o);
        other->F_Ayirac = QChar();
        const QString sql =
            ztfiltre::CokluAlanFiltreKodu(search, {}) + "\n AND H.BLKODU <> 2\n" + other->GetFilterCode({}, {});
        const QList<int> want = rowsWhere([&](const Row& r) {
            return r.key != 2 && (r.adi.contains(s) || r.aciklama.contains(s)) && (o.isEmpty() || r.aciklama.contains(o));
        });
        EXPECT_EQ(keys(sql, "H"), want) << sql.toStdString();
        EXPECT_EQ(keysIB(sql), want) << sql.toStdString();
    }
}

namespace {
// Items and values are the same list, so the text shown for an entry equals the value compared in
// SQL, and ItemsText() can be checked directly against the value. The form owns the control.
TZtFiltreLangEdit* checkList(QWidget* f, const QStringList& values) {
    auto* e = new TZtFiltreLangEdit(f);
    e->ZT_FieldName = QStringLiteral("ADI");
    e->SetZT_Items(values);
    e->SetZT_Values(values);
    return e;
}
} // namespace

TEST_F(TypedText, CheckListKeepsEachCheckedValueWhole) {
    const QStringList values{"x,y", "O'Brien", "a*b", "#001"};
    // IN and equality must find the whole name, LIKE any name containing it. For "#001" that is
    // {1, 2} with the first two and {1, 2, 3, 10} with LIKE.
    for (const TZtFiltreLangEditSQLOperator op : {soprIN, soprEqual, soprLIKE}) {
        for (const QString& v : values) {
            SCOPED_TRACE((QString::number(op) + " " + v).toStdString());
            QWidget form;
            auto* e = checkList(&form, values);
            e->SetZT_SQLOperator(op);
            // Builds the stored form of one checked value: a comma inside it is written as a bar,
            // apostrophes are doubled, and the whole is quoted. "x,y" becomes 'x|y' and "O'Brien"
            // becomes 'O''Brien'. The copy is needed because replace() changes the string it is
            // called on.
            e->ZT_SetCheckedValue(QString(v).replace(',', '|').replace('\'', "''").prepend('\'').append('\''));
            // Stops here if the value was not recognised, since a control with nothing checked
            // would make the row comparison below meaningless.
            ASSERT_EQ(e->ItemsText(), v);
            const QList<int> want =
                rowsWhere([&](const Row& r) { return op == soprLIKE ? r.adi.contains(v) : r.adi == v; });
            EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), want) << e->GetFilterCode({}, {}).toStdString();
        }
    }
    // Two values checked, either matching.
    QWidget form;
    auto* e = checkList(&form, values);
    e->SetZT_SQLOperator(soprEqual);
    // The comma between the quoted parts separates two values, while the bar stands for the comma
    // inside the first. The rows are therefore 15 and 11; rows 13 and 14, named "x" and "y", must
    // stay out.
    e->ZT_SetCheckedValue("'x|y','O''Brien'");
    EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), (QList<int>{11, 15}));
    e->SetZT_SQLOperator(soprIN);
    EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), (QList<int>{11, 15}));
}

// A value holding "," or "|", checked in the list, stays checked when the
// drop-down opens again and when saved criteria are put back.
TEST_F(TypedText, CheckedValuesWithCommaOrBarSurviveReopenAndRestore) {
    // "x" is listed beside "x,y" so that a value cut at its comma would check the wrong entry. No
    // row is named "a|b", so its expected key list is empty and the check state and ItemsText()
    // carry that case.
    const QStringList values{"x,y", "a|b", "O'Brien", "x"};
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        QWidget form;
        auto* e = checkList(&form, values);
        e->SetZT_SQLOperator(soprEqual);
        e->DropDown();
        // The index in values is also the item's position, because checkList fills the control
        // from the same list.
        e->CheckList()->item(int(values.indexOf(v)))->setCheckState(Qt::Checked);
        const QList<int> want = rowsWhere([&](const Row& r) { return r.adi == v; });
        const QString saved = e->ZT_GetCheckedValue();
        e->PopupForm()->hide();
        e->DropDown();
        EXPECT_EQ(e->CheckList()->item(int(values.indexOf(v)))->checkState(), Qt::Checked);
        EXPECT_EQ(e->ItemsText(), v);
        EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), want);
        // Everything is unchecked first, so the text and rows checked afterwards can only come
        // from the saved string.
        e->ZT_CheckClearSelection();
        e->ZT_SetCheckedValue(saved);
        EXPECT_EQ(e->ItemsText(), v);
        EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), want) << saved.toStdString();
    }
}

// A NUL typed or pasted into a filter edit never reaches it; the edit keeps
// working and nothing is thrown out of the key event.
TEST_F(TypedText, HostileNulTypedIntoAFilterEditIsDropped) {
    QWidget form;
    auto* e = filterEdit(&form, "ADI", ftLike2, "x");
    e->setFocus();
    // The event's text is one character long, a NUL, and not an empty string.
    QKeyEvent nul(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0)));
    EXPECT_NO_THROW(QCoreApplication::sendEvent(e, &nul));
    // The edit starts with "x", so these two keys must complete it to "x,y"; that shows normal
    // typing still works after the dropped NUL.
    for (const char* t : {",", "y"}) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(t));
        QCoreApplication::sendEvent(e, &k);
    }
    // The string is joined from pieces because a C string literal would end at the NUL. The checks
    // fix only that no NUL remains and that "x,y" is kept, not what becomes of "a" and "b".
    e->insert(QString("a") + QChar(0) + "b");
    EXPECT_FALSE(e->text().contains(QChar(0))) << e->text().toStdString();
    EXPECT_TRUE(e->text().startsWith("x,y"));
    EXPECT_NO_THROW((void)e->GetFilterCode({}, {}));
}

TEST_F(TypedText, NoneSeparatorSplitsNothing) {
    QWidget form;
    auto* e = filterEdit(&form, "ADI", ftEsit, "x,y");
    e->F_Ayirac = QChar();
    // Unsplit, the text equals the name of row 15 only; the last check of this test gets rows 13
    // and 14 from the same text.
    EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), QList<int>{15});
    auto crit = e->GetFilterCodeEx({}, {});
    ASSERT_TRUE(crit);
    EXPECT_EQ(crit->Values, QStringList{"x,y"});
    // Not even at a NUL: the text is refused instead.
    e->setText(QString("x") + QChar(0) + "y");
    // setText() brings in a NUL that typing would have dropped, so GetFilterCode has to test the
    // text itself. The null separator is the same character and must not be taken as a place to
    // split.
    EXPECT_THROW(e->GetFilterCode({}, {}), std::invalid_argument);
    e->setText("x,y");
    e->F_Ayirac = QLatin1Char(',');
    EXPECT_EQ(keys(e->GetFilterCode({}, {}), "H"), (QList<int>{13, 14})) << "the comma still splits";
}

namespace {
struct Refusal {
    const char* name;
    QString text;
    TFilterType type;
    TZtFFieldType field;
    const char* says; // part of the message after the control's name
};
} // namespace

TEST_F(TypedText, TextTheEngineWouldRefuseIsRefusedNamingTheControl) {
    // The limit counts the literal with its wildcards: ftLike2 adds two percent signs, so a text
    // of limit - 1 characters becomes limit + 1 and is refused. In "12,a" the comma splits first,
    // and the one piece that is no integer refuses the whole filter.
    const Refusal cases[] = {
        {"NUL", QString("ab") + QChar(0) + "cd", ftLike2, FtString, "NUL"},
        {"NUL in an equal filter", QString("a") + QChar(0), ftEsit, FtString, "NUL"},
        {"over the literal limit", QString(ztfiltre::kMaxFilterLiteral + 1, 'a'), ftEsit, FtString, "çok uzun"},
        {"over the limit with the wildcards", QString(ztfiltre::kMaxFilterLiteral - 1, 'a'), ftLike2, FtString,
         "çok uzun"},
        {"emoji", QString::fromUtf8("ab \xF0\x9F\x98\x80"), ftLike2, FtString, "WIN1254"},
        {"letters outside the code page", QString::fromUtf8("\xD0\x96"), ftEsit, FtString, "WIN1254"},
        {"text in an integer LIKE", "1x", ftLike2, ftInteger, "tam sayı"},
        {"one bad piece in an integer LIKE", "12,a", ftLike1, ftInteger, "tam sayı"},
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.name);
        QWidget form;
        auto* e = filterEdit(&form, k.field == ftInteger ? "ADET" : "ADI", k.type, k.text, k.field);
        e->setObjectName("EditADI");
        auto* label = new QLabel(QStringLiteral("&Adı:"), &form);
        // Without a label the message starts with the object name; with one it starts with the
        // caption, less its "&" and with a single colon. The cast gives both list elements the
        // same type, which the braced list needs.
        for (QLabel* l : {static_cast<QLabel*>(nullptr), label}) {
            e->F_Label = l;
            const std::string who = l ? "Adı: " : "EditADI: ";
            try {
                (void)e->GetFilterCode({}, {});
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& x) {
                // rfind with position 0 can match only at the start, so this tests that the
                // message begins with the name.
                EXPECT_EQ(std::string(x.what()).rfind(who, 0), 0u) << x.what();
                EXPECT_NE(std::string(x.what()).find(k.says), std::string::npos) << x.what();
            }
            EXPECT_THROW(e->GetFilterCodeEx({}, {}), std::invalid_argument);
        }
        // The list walk stops before the statement is touched.
        TZtAdQuery q(c);
        q.setSql(QStringList{"SELECT H.BLKODU FROM H WHERE H.BLKODU > 0"});
        EXPECT_THROW(TZtGenelCmp().FFormSQLKodAktar(&q, &form, QString()), std::invalid_argument);
        // The statement still has its single line, so a refused control leaves no partly added
        // conditions behind.
        EXPECT_EQ(q.sql().size(), 1);
    }
    // What the engine takes runs and finds its rows.
    QWidget form;
    // The next three filters each build a literal of exactly the permitted length: the full text
    // with no wildcard, one character less with ftLike1's single wildcard, and two less with
    // ftLike2's pair. They must run, and no row matches.
    const QString longest(ztfiltre::kMaxFilterLiteral, 'a');
    EXPECT_EQ(keys(filterEdit(&form, "ADI", ftEsit, longest)->GetFilterCode({}, {}), "H"), QList<int>{});
    EXPECT_EQ(keys(filterEdit(&form, "ADI", ftLike1, longest.mid(1))->GetFilterCode({}, {}), "H"), QList<int>{});
    EXPECT_EQ(keys(filterEdit(&form, "ADI", ftLike2, longest.mid(2))->GetFilterCode({}, {}), "H"), QList<int>{});
    EXPECT_EQ(keys(filterEdit(&form, "ADI", ftEsit, QString::fromUtf8("Öğrenci şİ"))->GetFilterCode({}, {}), "H"),
              QList<int>{});
    // ADET equals the key, and LIKE '1%' compares its digits, so 1 and 10 to 16 match.
    EXPECT_EQ(keys(filterEdit(&form, "ADET", ftLike1, "1", ftInteger)->GetFilterCode({}, {}), "H"),
              (QList<int>{1, 10, 11, 12, 13, 14, 15, 16}));
    // Unlike the integer LIKE above, which throws for such text, equality gives no condition at
    // all, so all 16 rows come back.
    EXPECT_EQ(keys(filterEdit(&form, "ADET", ftEsit, "x", ftInteger)->GetFilterCode({}, {}), "H").size(), 16)
        << "an equal filter leaves a non-number out, as before";
}
