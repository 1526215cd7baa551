#include "KartFixture.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A card form: the control under test and a second edit to move the focus to.
struct Kart {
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
    e->selectAll();
    QTest::keyClicks(e, "Armut");
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    e->DoExit();
    EXPECT_EQ(q->fieldByName("ADI").asString(), QStringLiteral("Armut"));
    q->post();
    EXPECT_EQ(stored("ADI").toString(), QStringLiteral("Armut"));
    q->next();
    EXPECT_EQ(e->text(), QString());
}

TEST_F(DBControlsTest, ARefusedWriteKeepsTheFocusWithTheTextSelected) {
    auto* e = new TsDBEdit;
    e->SetDataSource(&src);
    e->SetDataField(QStringLiteral("TUR"));
    Kart k(e);
    QApplication::processEvents();
    q->fieldByName("TUR").onValidate = [](db::Field& f) {
        if (f.asInteger() > 9) throw db::Error(QStringLiteral("TUR 0..9"));
    };
    e->selectAll();
    QTest::keyClicks(e, "12");
    // the focus leaving runs the write; the error goes on to the event boundary
    EXPECT_THROW(k.other->setFocus(), db::Error);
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
    check2->ValueChecked = "1";
    check2->ValueUnchecked = "0";
    check2->SetDataSource(&src);
    check2->SetDataField(QStringLiteral("EVET"));
    QWidget form;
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
    emit combo->activated(1);
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    combo->DoExit();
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
    TsDBDateEdit::Bugun = [] { return QDate(2025, 7, 20); };
    auto* d = new TsDBDateEdit;
    d->SetDataSource(&src);
    d->SetDataField(QStringLiteral("ZAMAN"));
    Kart k(d);
    EXPECT_EQ(d->Date(), QDate(2024, 3, 5));
    struct Case {
        const char* typed;
        QDate result;
    } cases[] = {{"07", QDate(2025, 7, 7)}, {"0802", QDate(2025, 2, 8)}, {"080224", QDate(2024, 2, 8)},
                 {"08021999", QDate(1999, 2, 8)}};
    for (const Case& c : cases) {
        d->setFocus();
        d->selectAll();
        QTest::keyClick(d, Qt::Key_Delete);
        d->setCursorPosition(0);
        QTest::keyClicks(d, c.typed);
        d->DoExit();
        EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), QDateTime(c.result, QTime(0, 0))) << c.typed;
    }
    d->selectAll();
    QTest::keyClicks(d, "3102");
    EXPECT_THROW(k.other->setFocus(), db::Error);
    QApplication::processEvents();
    EXPECT_TRUE(d->hasFocus());
    EXPECT_EQ(d->selectedText(), d->displayText());
    d->selectAll();
    QTest::keyClick(d, Qt::Key_Delete);
    d->DoExit();
    EXPECT_TRUE(q->fieldByName("ZAMAN").isNull());
    TsDBDateEdit::Bugun = [] { return QDate::currentDate(); };
}

TEST(CalcEditTest, DecimalPlacesDisplayFormatAndZeroEmptyGiveTheText) {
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
    TZtGenelCmp::JvCalcHassAyarla({c}, 3, QStringLiteral(",0.000"));
    EXPECT_EQ(c->DecimalPlaces(), 3);
    EXPECT_EQ(c->text(), QStringLiteral("12,500"));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, "7.12345");
    c->DoExit();
    EXPECT_DOUBLE_EQ(q->fieldByName("TUTAR").asFloat(), 7.123);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    c->DoExit();
    EXPECT_TRUE(q->fieldByName("TUTAR").isNull());
}

} // namespace
