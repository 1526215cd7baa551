/*
 * Binds edits, a memo, a combo, radio buttons, a label, check boxes, date edits and calculator
 * edits to one data source and follows a value both ways. A record change sets the control's text;
 * typing puts the dataset into edit or insert state; leaving the control, or a post, writes the
 * pending text to the field. A refused write throws, and the focus returns to the control. Field
 * values are read from the dataset q, while stored() is compared after a post. Focus matters
 * throughout, so many tests place the control on an active form beside a second edit.
 */
#include "KartFixture.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// A card form: the control under test and a second edit to move the focus to.
struct Kart {
    // Takes over the control by making it a child of the form, so tests create it with new and
    // never delete it. The focus is set last, after the window has become active, because a widget
    // in an inactive window does not hold the keyboard focus.
    explicit Kart(QWidget* control) : control(control) {
        auto* l = new QVBoxLayout(&form);
        control->setParent(&form);
        l->addWidget(control);
        l->addWidget(other);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        control->setFocus();
    }
    // Declared before the second edit, whose initializer takes this form as its parent; members
    // are built in the order of declaration.
    QWidget form;
    QWidget* control;
    QLineEdit* other = new QLineEdit(&form);
};

using DBControlsTest = KartTest;

TEST_F(DBControlsTest, EditShowsItsFieldAndWritesItOnLeaving) {
    auto* e = new TsDBEdit;
    e->setProperty("DataSource", QVariant::fromValue(&src));
    e->setProperty("DataField", QStringLiteral("ADI"));
    Kart k(e);
    EXPECT_EQ(e->text(), QStringLiteral("Elma"));
    // Selecting the whole text makes the typed characters replace it instead of adding to it.
    e->selectAll();
    QTest::keyClicks(e, "Armut");
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    // Typing has only opened the record for editing. The field gets the new text here, and the
    // table gets it at the post.
    e->DoExit();
    EXPECT_EQ(q->fieldByName("ADI").asString(), QStringLiteral("Armut"));
    q->post();
    EXPECT_EQ(stored("ADI").toString(), QStringLiteral("Armut"));
    // The next record has no name, so the edit goes empty.
    q->next();
    EXPECT_EQ(e->text(), QString());
}

// A bound edit or memo told of its record again keeps the text it already
// shows, untouched; one the user changed, selected in or holds the focus of
// is set anew.
TEST_F(DBControlsTest, AnEditShowingItsValueIsLeftAsItIsUnlessTheUserHoldsIt) {
    auto* e = new TsDBEdit;
    e->setProperty("DataSource", QVariant::fromValue(&src));
    e->setProperty("DataField", QStringLiteral("ADI"));
    auto* m = new TsDBMemo;
    m->setProperty("DataSource", QVariant::fromValue(&src));
    m->setProperty("DataField", QStringLiteral("ADI"));
    Kart k(e);
    m->setParent(&k.form);
    m->show();
    k.other->setFocus();
    EXPECT_EQ(e->maxLength(), 40);
    // The caret serves as the probe. Setting the text of a line edit moves its caret to the end,
    // so a caret still at 2 in the four letters of "Elma" shows that the text was not set again.
    e->setCursorPosition(2);
    QTextCursor c = m->textCursor();
    c.setPosition(1);
    m->setTextCursor(c);
    src.notifyDataSetChanged();
    EXPECT_EQ(e->cursorPosition(), 2);
    EXPECT_EQ(m->textCursor().position(), 1);
    EXPECT_EQ(e->text(), QStringLiteral("Elma"));
    // Setting the text resets the modified flag, so a cleared flag after the next notification
    // shows that the text was set anew.
    e->setModified(true);
    m->document()->setModified(true);
    src.notifyDataSetChanged();
    EXPECT_FALSE(e->isModified());
    EXPECT_FALSE(m->document()->isModified());
    e->setSelection(0, 2);
    src.notifyDataSetChanged();
    EXPECT_FALSE(e->hasSelectedText());
    e->setFocus();
    e->setCursorPosition(1);
    src.notifyDataSetChanged();
    // With the focus in the edit the same notification sets the text, and the caret goes from 1 to
    // the end of "Elma", which is 4.
    EXPECT_EQ(e->cursorPosition(), 4);
    q->next();
    EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(m->toPlainText(), QString());
}

// A dataset opened again on another statement takes its bound edit from the
// old record to the new one at once: an edit showing the same text is not
// set at all, one on a changed value is set once.
TEST_F(DBControlsTest, AReopenedDataSetSetsItsEditsOnceOrNotAtAll) {
    auto* e = new TsDBEdit;
    e->SetDataSource(&src);
    e->SetDataField(QStringLiteral("ADI"));
    Kart k(e);
    k.other->setFocus();
    QStringList shown;
    // Records each text the edit passes through. Had the reopening emptied the edit before showing
    // the new record, an extra empty string would stand in this list.
    QObject::connect(e, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    // Changes the statement inside the callback of reopen, so that closing, changing and opening
    // count as one step for the bound edit.
    const auto kart = [&](int id) {
        q->reopen([&] { q->setSql("SELECT * FROM T_KART WHERE ID = " + QString::number(id)); });
    };
    kart(1);
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(e->text(), QStringLiteral("Elma"));
    kart(2);
    // Record 2 has an empty name, so this single entry is its value and not a trace of the
    // closing.
    EXPECT_EQ(shown, QStringList({QString()}));
    kart(1);
    EXPECT_EQ(shown, QStringList({QString(), QStringLiteral("Elma")}));
    q->close();
    // A plain close, unlike a reopen, does empty the edit.
    EXPECT_EQ(e->text(), QString());
}

TEST_F(DBControlsTest, ARefusedWriteKeepsTheFocusWithTheTextSelected) {
    auto* e = new TsDBEdit;
    e->SetDataSource(&src);
    e->SetDataField(QStringLiteral("TUR"));
    Kart k(e);
    QApplication::processEvents();
    // The validator throws before the value is taken: 12 is above 9, so the field still holds 1 at
    // the end while the edit keeps showing 12.
    q->fieldByName("TUR").onValidate = [](db::Field& f) {
        if (f.asInteger() > 9) throw db::Error(QStringLiteral("TUR 0..9"));
    };
    e->selectAll();
    QTest::keyClicks(e, "12");
    // the focus leaving runs the write; the error goes on to the event boundary
    EXPECT_THROW(k.other->setFocus(), db::Error);
    // Runs the events still waiting, so the focus and the selection are checked in their final
    // state.
    QApplication::processEvents();
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(q->fieldByName("TUR").asInteger(), 1);
}

TEST_F(DBControlsTest, MemoComboRadioTextAndCheckBoxBindTheirFields) {
    auto* memo = new TsDBMemo;
    memo->SetDataSource(&src);
    memo->SetDataField(QStringLiteral("ADI"));
    auto* combo = new TsDBComboBox;
    combo->addItems({"Elma", "Armut"});
    combo->SetDataSource(&src);
    combo->SetDataField(QStringLiteral("ADI"));
    auto* radio = new TsDBRadioGroup;
    // Values and items are paired by position: the field holds 1, which is the second value, so
    // the button at index 1 is checked.
    radio->Values = {"0", "1", "2"};
    radio->SetItems({"Nakit", "Kredi", "Çek"});
    radio->SetDataSource(&src);
    radio->SetDataField(QStringLiteral("TUR"));
    auto* text = new TsDBText;
    text->SetDataSource(&src);
    text->SetDataField(QStringLiteral("ADI"));
    auto* check = new TsDBCheckBox;
    check->SetDataSource(&src);
    check->SetDataField(QStringLiteral("AKTIF"));
    auto* check2 = new TsDBCheckBox;
    // This box is bound to a field that holds "1" or "0" as text, so it is told which text stands
    // for which state. The box above works on a boolean field without them.
    check2->ValueChecked = "1";
    check2->ValueUnchecked = "0";
    check2->SetDataSource(&src);
    check2->SetDataField(QStringLiteral("EVET"));
    QWidget form;
    // Adding a widget to this layout makes it a child of the form, which deletes it at the end of
    // the test.
    auto* l = new QVBoxLayout(&form);
    for (QWidget* w : {(QWidget*)memo, (QWidget*)combo, (QWidget*)radio, (QWidget*)text, (QWidget*)check, (QWidget*)check2})
        l->addWidget(w);
    form.show();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Elma"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(radio->ItemIndex(), 1);
    EXPECT_EQ(text->text(), QStringLiteral("Elma"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(check2->isChecked());

    combo->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // emits it to play the user's part.
    emit combo->activated(1);
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    combo->DoExit();
    // The third button carries the value "2", which is what the table holds after the post.
    radio->findChildren<QRadioButton*>().at(2)->click();
    check->click();
    check2->click();
    q->post();  // the pending values go in before the post
    EXPECT_EQ(stored("ADI").toString(), QStringLiteral("Armut"));
    EXPECT_EQ(stored("TUR").toInt(), 2);
    EXPECT_FALSE(stored("AKTIF").toBool());
    EXPECT_EQ(stored("EVET").toString(), QStringLiteral("0"));
    EXPECT_EQ(text->text(), QStringLiteral("Armut"));
    q->close();
    EXPECT_EQ(text->text(), QString());
}

TEST_F(DBControlsTest, DateEditCompletesAPartialDateAndClearsAnEmptyOne) {
    // Fixes today's date, from which missing parts of a typed date are filled in. The hook is
    // static and so shared with the other tests, which is why the last line puts the real clock
    // back.
    TsDBDateEdit::Bugun = [] { return QDate(2025, 7, 20); };
    auto* d = new TsDBDateEdit;
    d->SetDataSource(&src);
    d->SetDataField(QStringLiteral("ZAMAN"));
    Kart k(d);
    EXPECT_EQ(d->Date(), QDate(2024, 3, 5));
    // With today at 20 July 2025, "07" is a day and takes month and year from today. "0802" is day
    // and month, 8 February, and takes the year. In "080224" the two-digit year becomes 2024, and
    // "08021999" is taken as it stands.
    struct Case {
        const char* typed;
        QDate result;
    } cases[] = {{"07", QDate(2025, 7, 7)}, {"0802", QDate(2025, 2, 8)}, {"080224", QDate(2024, 2, 8)},
                 {"08021999", QDate(1999, 2, 8)}};
    for (const Case& c : cases) {
        d->setFocus();
        d->selectAll();
        QTest::keyClick(d, Qt::Key_Delete);
        // The digits fill the edit from the left, so the caret goes to the start before they are
        // typed.
        d->setCursorPosition(0);
        QTest::keyClicks(d, c.typed);
        d->DoExit();
        // The write stores midnight with the date, so the time part the field held before is not
        // kept.
        EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), QDateTime(c.result, QTime(0, 0))) << c.typed;
    }
    d->selectAll();
    // 31 February does not exist, so the completed date is refused: the write throws, the focus
    // comes back and the whole text is selected for typing over.
    QTest::keyClicks(d, "3102");
    EXPECT_THROW(k.other->setFocus(), db::Error);
    QApplication::processEvents();
    EXPECT_TRUE(d->hasFocus());
    EXPECT_EQ(d->selectedText(), d->displayText());
    d->selectAll();
    QTest::keyClick(d, Qt::Key_Delete);
    d->DoExit();
    // An emptied date is written as null, not as some default day.
    EXPECT_TRUE(q->fieldByName("ZAMAN").isNull());
    TsDBDateEdit::Bugun = [] { return QDate::currentDate(); };
}

// A date edit bound to no field (the date filters of the lists) takes typed
// dates and completes them as a bound one does.
TEST_F(DBControlsTest, ADateEditWithoutAFieldTakesTypedDates) {
    TsDBDateEdit::Bugun = [] { return QDate(2025, 7, 20); };
    auto* d = new TsDBDateEdit;
    Kart k(d);
    // The last case types nothing after the deletion and expects an invalid QDate, so an empty
    // edit is not completed to today.
    const struct {
        const char* typed;
        QDate result;
    } cases[] = {{"05012026", QDate(2026, 1, 5)}, {"07", QDate(2025, 7, 7)}, {"", QDate()}};
    for (const auto& c : cases) {
        d->setFocus();
        d->selectAll();
        QTest::keyClick(d, Qt::Key_Delete);
        d->setCursorPosition(0);
        QTest::keyClicks(d, c.typed);
        // Moves the real focus instead of calling DoExit, so the completion is shown to run on an
        // ordinary focus change.
        k.other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(d->Date(), c.result) << c.typed;
    }
    TsDBDateEdit::Bugun = [] { return QDate::currentDate(); };
}

TEST(CalcEditTest, DecimalPlacesDisplayFormatAndZeroEmptyGiveTheText) {
    // A value is rounded to the decimal places first: 1234.567 at 2 gives 1.234,57, and 2.5 at 0
    // gives 3. A "#" place drops a trailing zero unless the places are always shown, so 1234.5 is
    // 1.234,5 or 1.234,50. The decimal places win over the format: 1.005 at 1 gives 1,0 although
    // the format has two. Zero gives an empty text when zeroEmpty is set.
    struct Case {
        double value;
        int decimals;
        const char* format;
        bool zeroEmpty, always;
        const char* text;
    } cases[] = {
        {1234.567, 2, ",0.##", true, false, "1.234,57"}, {1234.5, 2, ",0.##", true, false, "1.234,5"},
        {1234.5, 2, ",0.##", true, true, "1.234,50"},   {0, 2, ",0.##", true, false, ""},
        {0, 2, ",0.##", false, false, "0"},              {0, 2, ",0.##", false, true, "0,00"},
        {2.5, 0, ",0.##", true, false, "3"},             {-7.125, 3, "0.000 TL", true, false, "-7,125 TL"},
        {5, 2, "", true, true, "5,00"},                  {1.005, 1, ",0.00", true, true, "1,0"},
    };
    for (const Case& c : cases) {
        TJvCalcEdit e;
        e.SetDecimalPlaces(c.decimals);
        e.SetDisplayFormat(QString::fromLatin1(c.format));
        e.SetZeroEmpty(c.zeroEmpty);
        e.SetDecimalPlacesAlwaysShown(c.always);
        e.SetValue(c.value);
        EXPECT_EQ(e.text(), QString::fromUtf8(c.text)) << c.value << " " << c.format;
    }
}

TEST_F(DBControlsTest, BoundCalcEditTakesItsDecimalsFromJvCalcHassAyarla) {
    auto* c = new TJvDBCalcEdit;
    c->SetDataSource(&src);
    c->SetDataField(QStringLiteral("TUTAR"));
    Kart k(c);
    k.other->setFocus();
    EXPECT_EQ(c->text(), QStringLiteral("12,5"));
    // Changes decimals and format on a control that is already bound and showing; its text follows
    // at once, from 12,5 to 12,500.
    TZtGenelCmp::JvCalcHassAyarla({c}, 3, QStringLiteral(",0.000"));
    EXPECT_EQ(c->DecimalPlaces(), 3);
    EXPECT_EQ(c->text(), QStringLiteral("12,500"));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, "7.12345");
    c->DoExit();
    // The typed point is taken as the decimal separator, and the value is cut to the three places
    // set above: 7.12345 is stored as 7.123.
    EXPECT_DOUBLE_EQ(q->fieldByName("TUTAR").asFloat(), 7.123);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    c->DoExit();
    // A deleted amount becomes null and not zero.
    EXPECT_TRUE(q->fieldByName("TUTAR").isNull());
}

} // namespace

namespace {

// A card of two bound controls over an empty table: the dataset's insert
// rule focuses the second one, as a card's "new record" handler does.
class EmptyCardTest : public KartTest {
protected:
    // No record has a negative ID, so the query opens empty and the first keystroke has to insert.
    // The insert hook moves the focus in the middle of that keystroke, as long as a target is set.
    void SetUp() override {
        KartTest::SetUp();
        q->close();
        q->setSql("SELECT * FROM T_KART WHERE ID < 0");
        q->open();
        q->beforeInsert = [this](db::DataSet&) {
            if (next) next->setFocus();
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the base class takes the dataset
        // down.
        q->beforeInsert = nullptr;
        KartTest::TearDown();
    }
    // Null except while keys are being typed, which keeps the hook from moving the focus at other
    // times.
    QWidget* next = nullptr;
};

TEST_F(EmptyCardTest, TheFirstKeystrokeStartsTheRecordAndEveryCharacterStaysInTheFieldTypedInto) {
    struct Case {
        const char* name;
        // A factory rather than a finished control, because each control is built in its own round
        // and deleted with that round's form.
        std::function<QLineEdit*()> make;
        const char* keys;
        QString shown;
    };
    const Case cases[] = {
        {"edit",
         [this] {
             auto* e = new TsDBEdit;
             e->SetDataSource(&src);
             e->SetDataField(QStringLiteral("ADI"));
             return e;
         },
         "STK002", QStringLiteral("STK002")},
        {"date edit",
         [this] {
             auto* e = new TsDBDateEdit;
             e->SetDataSource(&src);
             e->SetDataField(QStringLiteral("ZAMAN"));
             return e;
         },
         "15032024", QStringLiteral("15.03.2024")},
        {"calculator edit",
         [this] {
             auto* e = new TJvDBCalcEdit;
             e->SetDataSource(&src);
             e->SetDataField(QStringLiteral("TUTAR"));
             return e;
         },
         "100", QStringLiteral("100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left its inserted record open. Without the cancel the dataset would
        // already be in insert state, and the first key would not start a record.
        if (q->editing()) q->cancel();
        QLineEdit* first = c.make();
        Kart k(first);
        next = k.other;
        first->setCursorPosition(0);
        QTest::keyClicks(first, c.keys);
        // The first key has started the insert, and the hook has sent the focus to the second
        // edit. The checks below require it to be back in the first, with the full text there and
        // nothing in the second.
        EXPECT_EQ(q->state(), db::DataSetState::Insert);
        EXPECT_TRUE(first->hasFocus());
        EXPECT_EQ(first->text(), c.shown);
        EXPECT_EQ(k.other->text(), QString());
        // The second edit dies with the form at the end of this round, so the pointer is dropped
        // before that.
        next = nullptr;
    }
}

TEST_F(DBControlsTest, ACalculatorEditWritesItsFieldBeforeItsHandlersHearOfIt) {
    // a derived amount (TUR := TUTAR * 2) computed by the entry handler, as the
    // stock movement computes its total from the quantity
    auto* c = new TJvDBCalcEdit;
    c->SetDataSource(&src);
    c->SetDataField(QStringLiteral("TUTAR"));
    Kart k(c);
    double gordu = -1, bitti = -1;
    // The handler reads the field and not the control, which shows that the write came first. It
    // then sets a second field from the value, as in 100 giving 200.
    QObject::connect(c, &TJvCalcEdit::ValueEntered, c, [&] {
        gordu = q->fieldByName("TUTAR").asFloat();
        q->fieldByName("TUR").setAsFloat(c->Value() * 2);
    });
    QObject::connect(c, &QLineEdit::editingFinished, c, [&] { bitti = q->fieldByName("TUTAR").asFloat(); });
    struct Case {
        const char* name;
        const char* typed;
        std::function<void()> leave;
        double value;
        QString shown;
    };
    // Three cases leave the control by key or mouse. The last one posts with the focus still
    // inside, so the pending text has to reach the field and the handler before the record is
    // saved.
    const Case cases[] = {
        {"Tab", "100", [&] { QTest::keyClick(c, Qt::Key_Tab); }, 100, QStringLiteral("100")},
        {"a click elsewhere", "40", [&] { QTest::mouseClick(k.other, Qt::LeftButton); }, 40, QStringLiteral("40")},
        {"Enter", "7", [&] { QTest::keyClick(c, Qt::Key_Return); }, 7, QStringLiteral("7")},
        {"a save while in the field", "55", [&] { q->post(); }, 55, QStringLiteral("55")},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        c->setFocus();
        c->selectAll();
        // The value -1 marks a handler that has not run, since no case types it.
        gordu = bitti = -1;
        QTest::keyClicks(c, t.typed);
        t.leave();
        EXPECT_DOUBLE_EQ(gordu, t.value);
        EXPECT_DOUBLE_EQ(q->fieldByName("TUTAR").asFloat(), t.value);
        EXPECT_EQ(q->fieldByName("TUR").asInteger(), int(t.value * 2));
        // Accepts the amount with or without decimals, such as "100" or "100,00".
        EXPECT_TRUE(c->text() == t.shown || c->text().startsWith(t.shown + QLatin1Char(','))) << c->text().toStdString();
        // The end-of-editing signal is not demanded of every way out, but where it came, the field
        // had to be written already.
        if (bitti != -1) {
            EXPECT_DOUBLE_EQ(bitti, t.value);
        }
    }
    // The last case is the one that posts, so the table holds its 55 and the derived 55 * 2 = 110.
    EXPECT_DOUBLE_EQ(stored("TUTAR").toDouble(), 55);
    EXPECT_EQ(stored("TUR").toInt(), 110);
}

TEST_F(DBControlsTest, EveryEditsFieldHoldsWhatItShowedWhenTheFocusLeft) {
    struct Case {
        const char* name;
        QLineEdit* edit;
        const char* typed;
        const char* field;
        const char* column;
        QString stored;
    };
    // Generic because the binding methods belong to the control classes and not to QLineEdit. It
    // returns the control so that the table below can be filled in place.
    auto bind = [this](auto* e, const char* field) {
        e->SetDataSource(&src);
        e->SetDataField(QString::fromLatin1(field));
        return e;
    };
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    const Case cases[] = {
        {"edit", bind(new TsDBEdit(&form), "ADI"), "Armut", "ADI", "ADI", QStringLiteral("Armut")},
        {"date edit", bind(new TsDBDateEdit(&form), "ZAMAN"), "07082025", "ZAMAN", "CAST(ZAMAN AS DATE)",
         QStringLiteral("2025-08-07")},
        {"calculator edit", bind(new TJvDBCalcEdit(&form), "TUTAR"), "3,5", "TUTAR", "TUTAR", QStringLiteral("3.5")},
    };
    for (const Case& c : cases) l->addWidget(c.edit);
    // Gives the Tab out of the last bound control a plain edit to land on.
    l->addWidget(new QLineEdit(&form));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Field& f = q->fieldByName(QString::fromLatin1(c.field));
        QVariant gorulen;
        bool duyuldu = false;
        // The handler captures variables of this round by reference, so it is disconnected before
        // the round ends; a later signal would otherwise reach dead variables.
        QObject::connect(c.edit, &QLineEdit::editingFinished, c.edit, [&] {
            duyuldu = true;
            gorulen = f.value();
        });
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClicks(c.edit, c.typed);
        QTest::keyClick(c.edit, Qt::Key_Tab);
        EXPECT_FALSE(c.edit->hasFocus());
        EXPECT_TRUE(duyuldu);
        EXPECT_EQ(gorulen, f.value()) << "the end of the entry is reported with the field written";
        QObject::disconnect(c.edit, &QLineEdit::editingFinished, nullptr, nullptr);
    }
    q->post();
    // Compared as text after one post for the three fields: the typed "3,5" comes back as "3.5",
    // and the timestamp is cast to a date so that its time does not count.
    for (const Case& c : cases) EXPECT_EQ(stored(QString::fromLatin1(c.column)).toString(), c.stored) << c.name;
}

} // namespace
